#include "varka/util/BackgroundDispatcher.h"

#include "core/object/GameStatic.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {
namespace {

std::mutex sharedMutex;
GameStatic<std::unique_ptr<BackgroundInvoker>> shared;

} // namespace

void VarkaSDKUtils::InvokeInBackground(std::function<void()> call) {
    const std::lock_guard lock(sharedMutex);
    std::unique_ptr<BackgroundInvoker>& invoker = shared;
    if (!invoker)
        invoker = std::make_unique<BackgroundInvoker>();
    invoker->Dispatch(std::move(call));
}

} // namespace Varka

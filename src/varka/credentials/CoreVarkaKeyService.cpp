/*
 * Forwards data-key calls to a key-management client that is created by name only when the first
 * call needs it. Every operation goes through WrappedClient, which creates, keeps or refuses the
 * client under `_wrappedClientLock`. The asynchronous forms do the same on a worker, so a failure
 * to create the client appears in the task. Dispose ends this for good: the kept client is
 * released and no new one is made.
 */
#include "varka/credentials/CoreVarkaKeyService.h"

#include "core/tasks/Workers.h"
#include "core/text/Format.h"
#include "varka/pipeline/ServiceClientHelpers.h"

namespace Varka {

// The existing client must not be null, since WrappedClient dereferences it when it creates the
// new one.
CoreVarkaKeyService::CoreVarkaKeyService(std::shared_ptr<const VarkaServiceClient> existingClient, std::string feature)
    : _existingClient(std::move(existingClient)), _feature(std::move(feature)) {}

CoreVarkaKeyService::~CoreVarkaKeyService() {
    // The qualified name fixes the call to this class's own Dispose, as virtual dispatch would do
    // in a destructor anyway.
    CoreVarkaKeyService::Dispose();
}

GenerateDataKeyResult CoreVarkaKeyService::GenerateDataKey(const std::string& keyId,
                                                           const EncryptionContext& encryptionContext,
                                                           const std::string& keySpec) {
    // The returned shared pointer lives until the end of this statement, so the client object
    // survives a Dispose on another thread during the call.
    return WrappedClient()->GenerateDataKey(keyId, encryptionContext, keySpec);
}

std::string CoreVarkaKeyService::Decrypt(const std::string& ciphertextBlob,
                                         const EncryptionContext& encryptionContext) {
    return WrappedClient()->Decrypt(ciphertextBlob, encryptionContext);
}

Task<GenerateDataKeyResult>
CoreVarkaKeyService::GenerateDataKeyAsync(std::string keyId, EncryptionContext encryptionContext, std::string keySpec) {
    // The arguments move into the closure, but `this` is captured as a bare pointer, so the
    // service must outlive the task.
    return Workers::Run([this, keyId = std::move(keyId), context = std::move(encryptionContext),
                         keySpec = std::move(keySpec)](const CancellationToken&) {
        return WrappedClient()->GenerateDataKeyAsync(keyId, context, keySpec).Result();
    });
}

Task<std::string> CoreVarkaKeyService::DecryptAsync(std::string ciphertextBlob, EncryptionContext encryptionContext) {
    return Workers::Run(
        [this, blob = std::move(ciphertextBlob), context = std::move(encryptionContext)](const CancellationToken&) {
            return WrappedClient()->DecryptAsync(blob, context).Result();
        });
}

void CoreVarkaKeyService::Dispose() {
    std::shared_ptr<ICoreVarkaKeyService> client;
    {
        const std::lock_guard lock(_wrappedClientLock);
        // Makes a second Dispose harmless, as when the destructor follows an explicit call.
        if (_disposed)
            return;
        _disposed = true;
        // The client is taken out under the lock but disposed after it is released, so other
        // callers needn't wait for that work and get ObjectDisposedException at once.
        client = std::move(_wrappedClient);
    }
    if (client)
        client->Dispose();
}

std::shared_ptr<ICoreVarkaKeyService> CoreVarkaKeyService::WrappedClient() {
    // Creation happens under this lock too, so simultaneous first calls end up with one client.
    const std::lock_guard lock(_wrappedClientLock);
    if (_disposed)
        throw ObjectDisposedException("CoreVarkaKeyService");
    if (_wrappedClient)
        return _wrappedClient;
    try {
        std::shared_ptr<VarkaServiceClient> client = ServiceClientHelpers::CreateServiceFromAssembly(
            std::string(AssemblyName), std::string(ClassName), *_existingClient);
        // The created client must also implement ICoreVarkaKeyService. If it doesn't, the cast
        // leaves `_wrappedClient` null, and the next call tries again.
        _wrappedClient = std::dynamic_pointer_cast<ICoreVarkaKeyService>(client);
        if (!_wrappedClient)
            throw InvalidCastException(Format("{0} does not offer the data-key operations.", ClassName));
        return _wrappedClient;
    } catch (const std::exception&) {
        // A failed cast also lands here. The original exception travels as the inner one, while
        // the disposed check stands outside the try block and keeps its own type.
        throw InvalidOperationException(
            Format("Error instantiating {0} from assembly {1}.  The assembly and class must be available at runtime in "
                   "order to use {2}.",
                   ClassName, AssemblyName, _feature),
            std::current_exception());
    }
}

} // namespace Varka

/*
 * Names a request after its type, as typeid reports it.
 */
#include "game/online/runtime/pipeline/WebService.h"

#include "game/online/runtime/util/TypeName.h"

namespace Varka {

std::string VarkaWebServiceRequest::RequestName() const {
    return TypeName(typeid(*this));
}

} // namespace Varka

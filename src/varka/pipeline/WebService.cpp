#include "varka/pipeline/WebService.h"

#include "varka/util/TypeName.h"

namespace Varka {

std::string VarkaWebServiceRequest::RequestName() const {
    return TypeName(typeid(*this));
}

} // namespace Varka

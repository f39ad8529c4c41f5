#include "varka/util/TypeName.h"

#include "core/text/Demangle.h"

namespace Varka {

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

} // namespace Varka

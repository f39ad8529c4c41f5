#pragma once

#include "varka/VarkaExceptions.h"

namespace Varka {

class JsonUnmarshallerContext;

namespace JsonErrorResponseUnmarshaller {

/// Reads an error answer from its headers and its body, which may be JSON, XML or neither. For the code the body
/// wins over the header, and for the message the header wins over the body.
ErrorResponse Unmarshall(JsonUnmarshallerContext& context, std::exception_ptr inner);

} // namespace JsonErrorResponseUnmarshaller
} // namespace Varka

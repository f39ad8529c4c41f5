#include "varka/transform/JsonErrorResponseUnmarshaller.h"

#include "core/text/Strings.h"
#include "varka/transform/JsonUnmarshallerContext.h"

namespace Varka {
namespace {

/// The text between the first tag of that name and its closing tag.
std::string_view XmlElement(std::string_view xml, const std::string& name) {
    const std::string opening = "<" + name + ">";
    const size_t start = xml.find(opening);
    const size_t end = xml.find("</" + name + ">", start);
    return end == std::string_view::npos ? "" : xml.substr(start + opening.size(), end - start - opening.size());
}

ErrorResponse ReadXml(std::string_view body) {
    const std::string_view element = XmlElement(body, "Error");
    const std::string_view type = XmlElement(element, "Type");
    ErrorResponse error;
    if (type == "Sender" || type == "Receiver")
        error.type = type == "Sender" ? ErrorType::Sender : ErrorType::Receiver;
    error.code = XmlElement(element, "Code");
    error.message = XmlElement(element, "Message");
    error.requestId = XmlElement(body, "RequestId");
    return error;
}

struct JsonErrorMembers {
    std::string type;
    std::string message;
    std::string code;
};

JsonErrorMembers ReadMembers(JsonUnmarshallerContext& context) {
    JsonErrorMembers members;
    try {
        while (context.Read()) {
            std::string* target = context.TestExpression("__type")    ? &members.type
                                  : context.TestExpression("message") ? &members.message
                                  : context.TestExpression("code")    ? &members.code
                                                                      : nullptr;
            if (target && (context.Peek(JsonToken::String) || context.Peek(JsonToken::Number)) && context.Read())
                *target = *context.ReadText();
        }
    } catch (const FormatError&) {
        // What came before the damage still describes the error.
    }
    return members;
}

ErrorResponse ReadJson(JsonUnmarshallerContext& context) {
    auto [type, message, code] = ReadMembers(context);
    const std::string typeHeader = context.HeaderValue("x-varka-ErrorType");
    const std::string messageHeader = context.HeaderValue("x-varka-error-message");
    if (type.empty())
        type = typeHeader.substr(0, typeHeader.find(':'));
    if (type.empty())
        type = code;
    return {.code = type.substr(type.rfind('#') + 1),
            .message = messageHeader.empty() ? message : messageHeader,
            .requestId = context.RequestId()};
}

std::string GenericMessage(const std::string& code, const std::string& body) {
    const std::string start = "The service returned an error";
    if (code.empty())
        return start + (body.empty() ? ". See inner exception for details." : " with HTTP Body: " + body);
    return start + " with Error Code " + code + (body.empty() ? "." : " and HTTP Body: " + body);
}

} // namespace

ErrorResponse JsonErrorResponseUnmarshaller::Unmarshall(JsonUnmarshallerContext& context, std::exception_ptr inner) {
    const HttpResponse& answer = context.ResponseData();
    ErrorResponse error = answer.body.starts_with('<') ? ReadXml(answer.body) : ReadJson(context);
    if (error.message.value_or("").empty())
        error.message = GenericMessage(error.code, context.ResponseBody());
    error.innerException = std::move(inner);
    error.statusCode = answer.status;
    return error;
}

} // namespace Varka

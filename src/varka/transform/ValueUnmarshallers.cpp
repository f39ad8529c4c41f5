#include "varka/transform/ValueUnmarshallers.h"

#include "core/crypto/Encoding.h"

namespace Varka {
namespace {

std::optional<std::string> NextText(JsonUnmarshallerContext& context) {
    if (!context.Read())
        throw FormatError("The answer ends where a value should be.");
    return context.ReadText();
}

template <typename T>
T NextParsed(JsonUnmarshallerContext& context, std::optional<T> (*parse)(std::string_view), const std::string& what) {
    const std::optional<std::string> text = NextText(context);
    const std::optional<T> value = text ? parse(*text) : T();
    if (!value)
        throw FormatError("The value is not " + what + ".");
    return *value;
}

/// Reads the opening token. False for a null.
bool Open(JsonUnmarshallerContext& context, JsonToken start, const std::string& what) {
    if (!context.Read() || (context.CurrentTokenType() != start && context.CurrentTokenType() != JsonToken::Null))
        throw FormatError("The value is not " + what + ".");
    return context.CurrentTokenType() == start;
}

} // namespace

void Unmarshall(JsonUnmarshallerContext& context, std::string& value) {
    value = NextText(context).value_or("");
}

void Unmarshall(JsonUnmarshallerContext& context, bool& value) {
    value = NextParsed(context, Strings::ParseBool, "true or false");
}

void Unmarshall(JsonUnmarshallerContext& context, uint8_t& value) {
    const int number = NextParsed(context, Strings::ParseInt, "a byte");
    if (!std::in_range<uint8_t>(number))
        throw OverflowException("The value is not a byte.");
    value = uint8_t(number);
}

void Unmarshall(JsonUnmarshallerContext& context, int& value) {
    value = NextParsed(context, Strings::ParseInt, "a 32-bit integer");
}

void Unmarshall(JsonUnmarshallerContext& context, int64_t& value) {
    value = NextParsed(context, Strings::ParseInt64, "a 64-bit integer");
}

void Unmarshall(JsonUnmarshallerContext& context, float& value) {
    value = NextParsed(context, Strings::ParseFloat, "a number");
}

void Unmarshall(JsonUnmarshallerContext& context, double& value) {
    value = NextParsed(context, Strings::ParseDouble, "a number");
}

void Unmarshall(JsonUnmarshallerContext& context, Decimal& value) {
    value = NextParsed(context, Decimal::Parse, "a decimal number");
}

void Unmarshall(JsonUnmarshallerContext& context, DateTime& value) {
    const std::optional<std::string> text = NextText(context);
    if (!text)
        value = {};
    else if (const std::optional<double> seconds = Strings::ParseDouble(*text))
        value = DateTime::UnixEpoch.AddSeconds(*seconds);
    else if (const std::optional<DateTime> date = DateTime::Parse(*text))
        value = *date;
    else
        throw VarkaDateTimeUnmarshallingException(context.Describe(), *text);
}

void UnmarshallEpochMilliseconds(JsonUnmarshallerContext& context, DateTime& value) {
    std::optional<double> milliseconds;
    Unmarshall(context, milliseconds);
    value = milliseconds ? DateTime::UnixEpoch.AddMilliseconds(*milliseconds) : DateTime();
}

void UnmarshallBytes(JsonUnmarshallerContext& context, std::string& bytes) {
    bytes = Encoding::FromBase64(NextText(context).value_or(""));
}

void Unmarshall(JsonUnmarshallerContext& context, ResponseMetadata& value) {
    value = {};
    ReadObject(context, [&](const std::string& name) {
        Unmarshall(context, Strings::EqualsIgnoreCase(name, "RequestId") ? value.requestId : value.metadata[name]);
    });
}

void ReadObject(JsonUnmarshallerContext& context, const std::function<void(const std::string&)>& readValue) {
    if (!Open(context, JsonToken::ObjectStart, "an object"))
        return;
    while (context.Read() && context.CurrentTokenType() == JsonToken::PropertyName)
        readValue(*context.ReadText());
}

void ReadArray(JsonUnmarshallerContext& context, const std::function<void()>& readItem) {
    if (!Open(context, JsonToken::ArrayStart, "an array"))
        return;
    // A body that ends early is a syntax error, which the item's own read throws.
    while (!context.Peek(JsonToken::ArrayEnd))
        readItem();
    context.Read();
}

} // namespace Varka

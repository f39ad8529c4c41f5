#pragma once

#include "core/maths/Decimal.h"
#include "core/time/DateTime.h"
#include "varka/pipeline/WebService.h"
#include "varka/transform/JsonUnmarshallerContext.h"
#include "varka/transform/Model.h"

#include <map>

// Each `Unmarshall` reads the next value into its second argument, and throws if the value does not fit it.
// A null gives the type's default: an unset member, an empty list, zero.
namespace Varka {

void Unmarshall(JsonUnmarshallerContext& context, std::string& value);
void Unmarshall(JsonUnmarshallerContext& context, bool& value);
void Unmarshall(JsonUnmarshallerContext& context, uint8_t& value);
void Unmarshall(JsonUnmarshallerContext& context, int& value);
void Unmarshall(JsonUnmarshallerContext& context, int64_t& value);
void Unmarshall(JsonUnmarshallerContext& context, float& value);
void Unmarshall(JsonUnmarshallerContext& context, double& value);
void Unmarshall(JsonUnmarshallerContext& context, Decimal& value);
/// From Unix seconds, or from ISO 8601 or RFC 822 text.
void Unmarshall(JsonUnmarshallerContext& context, DateTime& value);
void UnmarshallEpochMilliseconds(JsonUnmarshallerContext& context, DateTime& value);
/// Bytes, from Base64 text.
void UnmarshallBytes(JsonUnmarshallerContext& context, std::string& bytes);
void Unmarshall(JsonUnmarshallerContext& context, ResponseMetadata& value);

/// Reads an object or a null, and calls `readValue` with the name of each member to read or skip its value.
void ReadObject(JsonUnmarshallerContext& context, const std::function<void(const std::string&)>& readValue);
/// Reads an array or a null, and calls `readItem` for each item.
void ReadArray(JsonUnmarshallerContext& context, const std::function<void()>& readItem);

template <typename T>
void Unmarshall(JsonUnmarshallerContext& context, std::optional<T>& value) {
    value.reset();
    if (context.Peek(JsonToken::Null)) {
        context.Read();
    } else if constexpr (Constant<T>) {
        std::string text;
        Unmarshall(context, text);
        value = T::FindValue(text);
    } else {
        Unmarshall(context, value.emplace());
    }
}

template <typename T>
void Unmarshall(JsonUnmarshallerContext& context, std::vector<T>& list) {
    list.clear();
    ReadArray(context, [&] { Unmarshall(context, list.emplace_back()); });
}

template <typename T>
void Unmarshall(JsonUnmarshallerContext& context, std::map<std::string, T>& map) {
    map.clear();
    ReadObject(context, [&](const std::string& name) { Unmarshall(context, map[name]); });
}

/// Names match whatever their letter case, and members that the model lacks are skipped.
template <Model T>
void Unmarshall(JsonUnmarshallerContext& context, T& model) {
    ReadObject(context, [&](const std::string& name) {
        bool isKnown = false;
        T::Members(model, [&](std::string_view key, auto& member) {
            if (Strings::EqualsIgnoreCase(key, name)) {
                Unmarshall(context, member);
                isKnown = true;
            }
        });
        if (!isKnown)
            context.SkipValue();
    });
}

} // namespace Varka

#pragma once

#include "core/json/Json.h"
#include "core/reflection/Value.h"

/// Described classes as JSON objects, field by field. Maps are objects, other containers are arrays, enumerators are
/// numbers (names are read too), and dates are ISO 8601 texts. Fields marked `NotSaved` stay out.
namespace RecordJson {

/// Throws `NotSupportedException` for what JSON cannot hold, such as a reference to an object or a cycle.
Json ToJson(const Value& record);
std::string ToText(const Value& record);

/// Fills the instance that `record` holds. A missing member keeps its value and an unknown one is skipped.
/// Throws `InvalidDataException`, naming the member, for a value of the wrong type or for text that is not JSON.
void Fill(const Value& record, const Json& json);
void FillFromText(const Value& record, std::string_view text);

template <class T>
T FromJson(const Json& json) {
    T record{};
    Fill(Value(TypeOf<T>(), &record, nullptr), json);
    return record;
}

template <class T>
T FromText(std::string_view text) {
    T record{};
    FillFromText(Value(TypeOf<T>(), &record, nullptr), text);
    return record;
}

} // namespace RecordJson

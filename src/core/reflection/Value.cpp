/*
 * Carries a value of any described type as an address, its exact type, and either an owner or a
 * weak object reference that decides how long the address holds good. Readers go through Data(),
 * or through Type() and operator bool that rest on it, so a destroyed object reads as none. Text
 * and equality share one list of plain types and treat other types separately.
 */
#include "core/reflection/Value.h"

#include "core/maths/Color.h"
#include "core/maths/Decimal.h"
#include "core/maths/Geometry.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/time/DateTimeOffset.h"

namespace {

bool ReadColor(Color& color, std::string_view text) {
    const std::optional<Color> parsed = Color::Parse(text);
    color = parsed.value_or(color);
    return parsed.has_value();
}

/// Calls `visit` with the value if it is of one of these types, and says whether it was.
template <class... Types, class Visitor>
bool VisitAs(const Value& value, Visitor visit) {
    // The fold stops at the first match, and the comma operator makes that match count as true
    // whatever `visit` returns. None has a null type, so its data is never read.
    return ((value.Type() == &TypeOf<Types>() && (visit(*static_cast<const Types*>(value.Data())), true)) || ...);
}

/// The types that have a text and an equality of their own.
template <class Visitor>
bool VisitPlain(const Value& value, Visitor visit) {
    return VisitAs<int, float, bool, std::string, std::uint8_t, std::uint32_t, std::int64_t, double, Decimal, DateTime,
                   DateTimeOffset, TimeSpan, Color, Vector2, Vector3, Vector2Int>(value, visit);
}

} // namespace

DESCRIBE(Vector2).Named("Vector2").Uniform().Field("x", &Vector2::x).Field("y", &Vector2::y);
DESCRIBE(Vector2Int).Named("Vector2Int").Uniform().Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
DESCRIBE(Vector3).Named("Vector3").Uniform().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
DESCRIBE(Vector3Int)
    .Named("Vector3Int")
    .Uniform()
    .Field("x", &Vector3Int::x)
    .Field("y", &Vector3Int::y)
    .Field("z", &Vector3Int::z);
DESCRIBE(Vector4)
    .Named("Vector4")
    .Uniform()
    .Field("x", &Vector4::x)
    .Field("y", &Vector4::y)
    .Field("z", &Vector4::z)
    .Field("w", &Vector4::w);
DESCRIBE(Quaternion).Named("Quaternion");
DESCRIBE(Color)
    .FromText<&ReadColor>()
    .Field("r", &Color::r)
    .Field("g", &Color::g)
    .Field("b", &Color::b)
    .Field("a", &Color::a);
DESCRIBE(Rect).Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
DESCRIBE(RectInt)
    .Field("x", &RectInt::x)
    .Field("y", &RectInt::y)
    .Field("width", &RectInt::width)
    .Field("height", &RectInt::height);

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(const Value&) = default;
Value::~Value() = default;

// For a type that casts to Object, the weak reference makes Data() turn null once the object is
// destroyed.
Value::Value(const TypeInfo& type, void* data, std::shared_ptr<void> owner)
    : _type(&type),
      _data(data),
      _owner(std::move(owner)),
      _object(static_cast<const Object*>(type.Cast(data, TypeOf<Object>()))) {}

// The moved-from value keeps its type, but its null data makes it read as none.
Value::Value(Value&& other) noexcept
    : _type(other._type),
      _data(std::exchange(other._data, nullptr)),
      _owner(std::move(other._owner)),
      _object(std::move(other._object)) {}

// Copied first, because `other` may lie inside the record that this value is about to let go of.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    _type = other._type;
    _data = std::exchange(other._data, nullptr);
    _object = std::move(other._object);
    // Assigned last: dropping the old owner may destroy the record that `other` lies in, so
    // everything must have been taken out of it by then.
    _owner = std::move(other._owner);
    return *this;
}

void* Value::As(const TypeInfo& type) const {
    void* data = Data();
    return data ? _type->Cast(data, type) : nullptr;
}

std::vector<Value> Value::Elements() const {
    std::vector<Value> elements;
    if (!*this || !_type->IsContainer())
        return elements;
    _type->operations.forEach(_data, [&](const void* key, const void* element) {
        Value boxed = element ? _type->element().Box(element) : _type->key().Box(key);
        // An object that lies in the container itself lasts only as long as the container.
        const bool liesInside = boxed.Data() == (element ? element : key);
        // An embedded Object is boxed without an owner, so it borrows the container's. A vector of
        // ints 3 and 5 instead gives two copies at new addresses, each owning its int.
        elements.push_back(liesInside ? Value(*boxed._type, boxed._data, _owner) : std::move(boxed));
    });
    return elements;
}

std::string Value::ToString() const {
    return ToString({});
}

std::string Value::ToString(std::string_view format) const {
    if (!*this)
        return {};
    if (const Object* object = ToObject())
        return object->ToString();
    // An enumeration can be read as an int because MakeType admits only those of that size.
    if (_type->kind == TypeKind::Enum)
        return _type->NameOf(*static_cast<const int*>(_data));

    std::string text;
    if (VisitPlain(*this, [&](const auto& plain) { text = ToText(plain, format); }))
        return text;
    const MethodInfo* toString = _type->FindMethod("ToString", 0);
    return toString ? toString->Invoke(*this).ToString() : _type->FullName();
}

bool Value::operator==(const Value& other) const {
    if (Type() != other.Type())
        return false;
    // Two nones are equal, and so are two copies of one value, which share their data, even if it
    // is a NaN.
    if (!Type() || Data() == other.Data())
        return true;
    if (_type->kind == TypeKind::Enum)
        return *static_cast<const int*>(_data) == *static_cast<const int*>(other._data);

    bool equal = false;
    // The type check above lets `other` be read as the same T; an int 1 and a float 1.0 have
    // already been told apart there. An unlisted type leaves `equal` false.
    VisitPlain(*this, [&]<class T>(const T& plain) { equal = plain == *static_cast<const T*>(other._data); });
    return equal;
}

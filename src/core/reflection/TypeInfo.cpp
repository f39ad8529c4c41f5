/*
 * Keeps type descriptions in a process-wide registry and uses them to find types by name, walk
 * their bases, read and write properties and call methods. `TypeInfo::Of` makes a bare entry for a
 * class or an enumeration from the compiler's own type record, while the `Make...` functions add
 * the other kinds, such as pairs. `TypeBuilder` then marks an entry as described and fills it in.
 * Values pass `Accepts` before `Assign`, `Set` or `Invoke` touches an instance. `Fields` keeps the
 * list from its first call, so a class and its bases must have their fields added before then.
 */
#include "core/reflection/TypeInfo.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

/// Owns every description. Worker threads reach it when they format an enumerator, hence the lock.
struct Registry {
    // Made on first use, because descriptions register themselves during static initialization, in
    // no fixed order between source files.
    static Registry& Get() {
        // Never destroyed: static objects may still name their types while the process ends.
        static Registry& registry = *new Registry;
        return registry;
    }

    // Recursive, because `Find` calls `All` with the lock held, and `Of` comes back to itself
    // through `BasesOf`.
    std::recursive_mutex mutex;
    // A deque, because growing it at the end leaves earlier elements where they are. Pointers and
    // references to descriptions are handed out freely and must stay valid.
    std::deque<TypeInfo> types;
    std::unordered_map<const std::type_info*, TypeInfo*> byIdentity;
    /// Made on demand, and dropped whenever a description changes.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Without a separator, `find_last_of` gives `npos`, and adding 1 wraps it to 0, so the whole text
// is returned. The result is a view into `text`.
std::string_view AfterLast(std::string_view text, std::string_view separators) {
    return text.substr(text.find_last_of(separators) + 1);
}

// For "Stats.Outer+Inner" the short name is "Inner". It is taken before `fullName` is moved from.
// `codeName` keeps the C++ name.
void SetName(TypeInfo& type, std::string fullName) {
    type.name = AfterLast(fullName, ".+");
    type.fullName = std::move(fullName);
    Registry::Get().byName.clear();
}

// The compiler's own record of a class lists its bases, so no description has to repeat them.
std::vector<TypeInfo::Base> BasesOf(const std::type_info& type) {
    // The ABI uses this record for a class with a single public, non-virtual base at offset zero,
    // hence the fixed 0.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return {{&TypeInfo::Of(*single->__base_type), 0}};

    // A class without bases, or an enumeration, matches neither record and gets an empty list.
    std::vector<TypeInfo::Base> bases;
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(multiple->__base_info, multiple->__base_count)) {
            // A virtual base has no fixed place in the object: its recorded offset points into the
            // vtable instead. Such bases are left out, so `Is` and `Cast` do not see them.
            if (!base.__is_virtual_p())
                bases.push_back({&TypeInfo::Of(*base.__base_type), base.__offset()});
        }
    }
    return bases;
}

// Searches the bases depth first and adds up the offsets on the way: a base at 8 inside a direct
// base at 16 gives 24. If a base can be reached twice, the first path in declaration order counts.
std::optional<std::ptrdiff_t> OffsetOf(const TypeInfo& type, const TypeInfo& base) {
    if (&type == &base)
        return 0;
    for (const TypeInfo::Base& direct : type.bases) {
        if (const auto offset = OffsetOf(*direct.type, base))
            return direct.offset + *offset;
    }
    return std::nullopt;
}

const char* KindName(TypeKind kind) {
    static constexpr const char* Names[] = {"Boolean", "Byte",     "Int32",   "UInt32",   "Int64",          "Single",
                                            "Double",  "String",   "Decimal", "DateTime", "DateTimeOffset", "TimeSpan",
                                            "Enum",    "Class",    "List",    "Array",    "Queue",          "Set",
                                            "Map",     "Optional", "Pair",    "Shared",   "Reference",      "Value"};
    // Checks only the number of names. Their order must be kept in step with `TypeKind` by hand,
    // and `Any` must stay last.
    static_assert(std::size(Names) == static_cast<std::size_t>(TypeKind::Any) + 1);
    return Names[static_cast<int>(kind)];
}

// Adds an entry that is neither in `byIdentity` nor marked as described, so `All` and `Find` pass
// over it.
TypeInfo& AddType(TypeKind kind, const TypeOperations& operations, TypeGetter key, TypeGetter element) {
    const std::lock_guard lock(Registry::Get().mutex);
    TypeInfo& type = Registry::Get().types.emplace_back();
    type.kind = kind;
    type.name = type.fullName = KindName(kind);
    type.operations = operations;
    type.key = key;
    type.element = element;
    return type;
}

// A field offset or an `Invoker` is applied to the returned address without any further check of
// its class, so a target that does not fit has to be stopped here.
void* TargetOf(const Value& target, const TypeInfo& declaringType, const std::string& member) {
    void* instance = target.As(declaringType);
    if (!instance)
        throw InvalidCastException(Format("{0}.{1} needs a {0} as its target.", declaringType, member));
    return instance;
}

std::string TypeNameOf(const Value& value) {
    return value ? value.Type()->FullName() : "null";
}

} // namespace

TypeInfo& TypeInfo::Of(const std::type_info& identity) {
    Registry& registry = Registry::Get();
    const std::lock_guard lock(registry.mutex);
    if (const auto found = registry.byIdentity.find(&identity); found != registry.byIdentity.end())
        return *found->second;

    TypeInfo& type = registry.types.emplace_back();
    // Registered before its bases are looked up. `BasesOf` may add more entries to the registry
    // meanwhile, which leaves `type` valid.
    registry.byIdentity.emplace(&identity, &type);
    type.fullName = type.codeName = NameOf(identity);
    type.name = AfterLast(type.fullName, "+");
    type.bases = BasesOf(identity);
    return type;
}

std::string TypeInfo::NameOf(const std::type_info& type) {
    // `__cxa_demangle` returns memory from `malloc`, or null on failure, in which case the raw
    // name is used. "Shop::Item" ends up as "Shop+Item".
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = Strings::Replace(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    return Strings::Replace(name, "::", "+");
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    Registry& registry = Registry::Get();
    const std::lock_guard lock(registry.mutex);
    if (registry.byName.empty()) {
        for (const TypeInfo* type : All()) {
            // `emplace` keeps an existing entry and `insert_or_assign` replaces it, so a full name
            // wins over a shortened one. `All` is sorted, so of "A.Stat" and "B.Stat" the plain
            // "Stat" finds "A.Stat".
            registry.byName.emplace(AfterLast(type->fullName, "."), type);
            registry.byName.insert_or_assign(type->fullName, type);
        }
    }
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    const std::lock_guard lock(Registry::Get().mutex);
    std::vector<const TypeInfo*> all;
    for (const TypeInfo& type : Registry::Get().types) {
        if (type.isDescribed)
            all.push_back(&type);
    }
    std::ranges::sort(all, {}, &TypeInfo::fullName);
    return all;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    // Tests for a result and not for its value, since a base at offset 0 is a match too.
    return OffsetOf(*this, other).has_value();
}

bool TypeInfo::IsObject() const {
    return Is(TypeOf<Object>());
}

void* TypeInfo::Cast(void* instance, const TypeInfo& base) const {
    // Null has to stay null: with a base at offset 8, adding the offset would turn it into a
    // pointer that looks valid.
    const auto offset = instance ? OffsetOf(*this, base) : std::nullopt;
    return offset ? static_cast<char*>(instance) + *offset : nullptr;
}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
    if (_allFields)
        return *_allFields;

    std::vector<FieldInfo> fields;
    for (const Base& base : bases) {
        for (FieldInfo field : base.type->Fields()) {
            // `field` is a copy, so the base's own list stays as it is. A field at 8 in a base at
            // 16 becomes 24 here.
            field.offset += base.offset;
            fields.push_back(std::move(field));
        }
    }
    fields.insert(fields.end(), ownFields.begin(), ownFields.end());
    return _allFields.emplace(std::move(fields));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const std::vector<FieldInfo>& fields = Fields();
    // Runs backwards, so a class's own field is found before an inherited one of the same name.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        if (field->name == fieldName)
            return &*field;
    }
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
    // Newest first, which lets a property take the place of a field added earlier under the same
    // name. Bases are asked only when the class itself has no match.
    for (auto property = ownProperties.rbegin(); property != ownProperties.rend(); ++property) {
        if (property->name == propertyName)
            return &*property;
    }
    for (const Base& base : bases) {
        if (const PropertyInfo* property = base.type->FindProperty(propertyName))
            return property;
    }
    return nullptr;
}

// Overloads are told apart by argument count alone. With equal counts, the one described first is
// found, and a class's own method hides an inherited one only if the counts match.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, std::size_t argumentCount) const {
    for (const MethodInfo& method : ownMethods) {
        if (method.name == methodName && method.parameters.size() == argumentCount)
            return &method;
    }
    for (const Base& base : bases) {
        if (const MethodInfo* method = base.type->FindMethod(methodName, argumentCount))
            return method;
    }
    return nullptr;
}

std::string TypeInfo::NameOf(int enumerator) const {
    const auto found = std::ranges::find(enumerators, enumerator, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(enumerator) : found->name;
}

// Matches names only. The number that `NameOf` gives for an unnamed value is not read back.
std::optional<int> TypeInfo::ValueOf(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

Value TypeInfo::Create() const {
    if (!operations.create)
        throw InvalidOperationException(Format("A {0} cannot be made: it is abstract or has no description.", *this));
    void* instance = operations.create();
    // The owner needs `destroy` as its deleter, since a `void` pointer does not say how to delete
    // the instance.
    return {*this, instance, std::shared_ptr<void>(instance, operations.destroy)};
}

Value TypeInfo::Box(const void* instance) const {
    if (operations.getTarget)
        return operations.getTarget(instance);
    if (kind == TypeKind::Optional) {
        Value content;
        // Runs at most once. For an empty optional it does not run, and `content` stays an empty
        // value.
        operations.forEach(instance, [&](const void*, const void* value) { content = element().Box(value); });
        return content;
    }
    // Without both operations no copy can be made, so the box has no owner and points at the
    // instance itself. It must not be used after that instance is gone. Described `Object` classes
    // come this way, as `ClassBuilder` gives them no `copy`.
    if (!operations.copy || !operations.create)
        return {*this, const_cast<void*>(instance), nullptr};

    Value copy = Create();
    operations.copy(copy.Data(), instance);
    return copy;
}

bool TypeInfo::Accepts(const Value& value) const {
    switch (kind) {
    case TypeKind::Any: return true;
    case TypeKind::Optional: return !value || element().Accepts(value);
    case TypeKind::Reference: return !value || value.As(element());
    // Sharing needs an owner to share, so a value that merely points at an instance is refused.
    case TypeKind::Shared: return !value || (value.Owner() && value.As(element()));
    default: return value.As(*this) != nullptr;
    }
}

void TypeInfo::Assign(void* instance, const Value& value) const {
    // Tested before anything changes, so a refused value leaves the instance as it was.
    if (!Accepts(value) || !operations.copy)
        throw InvalidCastException(Format("A {0} cannot be stored as a {1}.", TypeNameOf(value), *this));

    if (operations.setTarget) {
        operations.setTarget(instance, value);
    } else if (kind == TypeKind::Optional) {
        // Emptied first, so an empty value leaves it empty. Otherwise `add` makes a default
        // element, with no key, and the value is assigned into that.
        operations.clear(instance);
        if (value)
            element().Assign(operations.add(instance, nullptr), value);
    } else {
        operations.copy(instance, value.As(*this));
    }
}

Value PropertyInfo::Get(const Value& target) const {
    void* instance = IsStatic() ? nullptr : TargetOf(target, *declaringType, name);
    return field ? type().Box(field->In(instance)) : getter.call(getter, instance, nullptr);
}

void PropertyInfo::Set(const Value& target, const Value& value) const {
    if (!CanWrite())
        throw InvalidOperationException(Format("{0}.{1} cannot be written.", declaringType, name));
    // The type is the getter's result type, so a setter has to take that same type.
    if (!type().Accepts(value))
        throw InvalidCastException(Format("{0}.{1} cannot take a {2}.", declaringType, name, TypeNameOf(value)));

    void* instance = IsStatic() ? nullptr : TargetOf(target, *declaringType, name);
    if (field)
        type().Assign(field->In(instance), value);
    else
        setter.call(setter, instance, &value);
}

Value MethodInfo::Invoke(const Value& target, std::span<const Value> arguments) const {
    // `Call` reads one argument for each parameter without looking at the count, so the two must
    // agree before the call.
    if (arguments.size() != parameters.size())
        throw ArgumentException(Format("{0}.{1} takes {2} arguments.", declaringType, name, parameters.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!parameters[i]().Accepts(arguments[i]))
            throw InvalidCastException(
                Format("{0}.{1} cannot take a {2}.", declaringType, name, TypeNameOf(arguments[i])));
    }
    return invoker.call(invoker, IsStatic() ? nullptr : TargetOf(target, *declaringType, name), arguments.data());
}

std::string EnumName(const std::type_info& type, long long value) {
    // `EnumBuilder` stores enumerators as `int` too, so both sides of the comparison are narrowed
    // alike.
    return TypeInfo::Of(type).NameOf(static_cast<int>(value));
}

const TypeInfo& Reflection::MakeType(TypeKind kind, const TypeOperations& operations, TypeGetter key,
                                     TypeGetter element, bool isWeak) {
    TypeInfo& type = AddType(kind, operations, key, element);
    type.isWeak = isWeak;
    return type;
}

const TypeInfo& Reflection::MakePairType(const TypeOperations& operations, TypeGetter key, TypeGetter element,
                                         std::ptrdiff_t secondOffset) {
    TypeInfo& type = AddType(TypeKind::Pair, operations, key, element);
    // With these two fields, code that walks `Fields` can treat a pair like a class. The first
    // member sits at 0, and the caller supplies the second's offset, which depends on alignment.
    type.ownFields = {{"key", key, 0}, {"value", element, secondOffset}};
    return type;
}

TypeInfo& Reflection::MakeEnumType(const std::type_info& identity) {
    TypeInfo& type = TypeInfo::Of(identity);
    type.kind = TypeKind::Enum;
    // Instances are handled as `int`, which relies on the enumeration having the size of one.
    type.operations = TypeOf<int>().operations;
    return type;
}

TypeBuilder::TypeBuilder(TypeInfo& type) : _type(type) {
    type.isDescribed = true;
    // An index built earlier lacks this type, so the next `Find` has to build it again.
    Registry::Get().byName.clear();
}

void TypeBuilder::SetNamespace(const char* name) {
    // Goes before the current full name, so a second call adds an outer namespace: "B", then "A",
    // gives "A.B.Item".
    SetName(_type, std::string(name) + "." + _type.fullName);
}

void TypeBuilder::SetFullName(const char* name) {
    SetName(_type, name);
}

void TypeBuilder::AddField(const char* name, TypeGetter type, std::ptrdiff_t offset, FieldFlags flags) {
    const FieldInfo& field = _type.ownFields.emplace_back(FieldInfo{name, type, offset, flags});
    // The same member is listed twice: `ownFields` serves loading and cloning, `ownProperties`
    // access by name. The property holds its own copy of the field, so `ownFields` may grow later.
    // Its empty getter makes it count as not static.
    _type.ownProperties.push_back({name, &_type, type, field, {}, {}});
}

void TypeBuilder::AddProperty(const char* name, TypeGetter type, const Invoker& getter, const Invoker& setter) {
    // Without a field, `Get` and `Set` go through the invokers. An empty setter makes the property
    // read-only.
    _type.ownProperties.push_back({name, &_type, type, std::nullopt, getter, setter});
}

void TypeBuilder::AddMethod(const char* name, std::span<const TypeGetter> parameters, const Invoker& invoker) {
    _type.ownMethods.push_back({name, &_type, {parameters.begin(), parameters.end()}, invoker});
}

void TypeBuilder::AddEnumerator(std::string_view& names, int value) {
    // Takes one name off the front for each call, so names and values must come in the same order.
    // From "Gold, Gems" the first call takes "Gold" and leaves " Gems", whose space is trimmed
    // next time. With no comma left, `comma` is the length of the text, and the second `min` keeps
    // `remove_prefix` within it.
    const std::size_t comma = std::min(names.find(','), names.size());
    _type.enumerators.push_back({Strings::Trim(names.substr(0, comma)), value});
    names.remove_prefix(std::min(comma + 1, names.size()));
}

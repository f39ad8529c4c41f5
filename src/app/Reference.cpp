/*
 * Writes a Markdown reference from the reflection data and the gathered `///` texts. `Nameable`
 * first works out which types content can reach, then a `Writer` gives each type a page, reads
 * field defaults from fresh instances, and builds the text of the pages in memory. `Write` puts
 * them on disk and removes pages that no longer belong. Links depend on the page table being
 * filled before text is written, which the `Writer` constructor sees to.
 */
#include "app/Reference.h"

#include "app/DocTexts.h"
#include "core/json/Json.h"
#include "core/maths/Color.h"
#include "core/maths/Decimal.h"
#include "core/maths/Maths.h"
#include "core/reflection/Value.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "engine/content/Asset.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace Reference {
namespace {

/// A default longer than this is cut short.
constexpr std::size_t LongestDefault = 60;

// The order counts: the values index `KindTitles`, and pages and index show their sections in this
// order.
enum class Kind { Component, Asset, Record, Enumeration };

constexpr const char* KindTitles[] = {"Components", "Assets", "Records", "Enumerations"};

/// "GenericView<Value>" as "GenericView": a template's texts stand on the template, whatever its arguments.
std::string WithoutArguments(const std::string& name) {
    // Text is kept only outside angle brackets. "Outer<A<B>>+Inner" counts up to 2 and back to 0,
    // and leaves "Outer+Inner". The last closing bracket already brings the count to 0, so it
    // needs its own test.
    std::string bare;
    int angles = 0;
    for (const char c : name) {
        angles += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (angles == 0 && c != '>')
            bare += c;
    }
    return bare;
}

// The gathered texts, indexed for lookup. A class entry holds its header where others hold a
// member name, so the header goes to a map of its own and the class text is stored under an empty
// name, which is what `Of` looks up by default. Of two entries with the same key, the first stays.
struct Texts {
    std::map<std::string, std::string, std::less<>> headers;
    std::map<std::tuple<char, std::string, std::string>, std::string, std::less<>> texts;

    Texts() {
        for (const DocText& text : DocTexts()) {
            const bool isClass = text.kind == 'c';
            if (isClass)
                headers.emplace(text.type, text.name);
            texts.emplace(std::tuple(text.kind, std::string(text.type), isClass ? "" : std::string(text.name)),
                          text.text);
        }
    }

    // Tries the exact name first, so that a text on one instantiation wins over that of its
    // template. Gives an empty string if neither has one.
    std::string Of(char kind, const TypeInfo& type, const std::string& name = "") const {
        auto found = texts.find(std::tuple(kind, type.codeName, name));
        if (found == texts.end())
            found = texts.find(std::tuple(kind, WithoutArguments(type.codeName), name));
        return found == texts.end() ? "" : found->second;
    }

    /// The header that declares the class, or null.
    const std::string* HeaderOf(const TypeInfo& type) const {
        auto found = headers.find(type.codeName);
        if (found == headers.end())
            found = headers.find(WithoutArguments(type.codeName));
        return found == headers.end() ? nullptr : &found->second;
    }
};

// Whatever is no enumeration, component or asset counts as a record, plain types such as numbers
// included. `Nameable` therefore starts from components and assets alone and reaches records
// through what holds them.
Kind KindOf(const TypeInfo& type) {
    if (type.kind == TypeKind::Enum)
        return Kind::Enumeration;
    if (type.Is(TypeOf<Component>()))
        return Kind::Component;
    return type.Is(TypeOf<Asset>()) ? Kind::Asset : Kind::Record;
}

/// The nearest described bases, past those that are not.
void DescribedBases(const TypeInfo& type, std::vector<const TypeInfo*>& bases) {
    // The walk stops at a described base and leaves that one's own bases to its own entry.
    for (const TypeInfo::Base& base : type.bases) {
        if (base.type->isDescribed)
            bases.push_back(base.type);
        else
            DescribedBases(*base.type, bases);
    }
}

/// What content can name: the components and assets it can make, what their fields and the arguments of their calls
/// hold, the classes that a `$type` may pick there, and the bases of all these.
std::set<const TypeInfo*> Nameable() {
    const std::vector<const TypeInfo*> all = TypeInfo::All();
    std::set<const TypeInfo*> found;
    std::vector<const TypeInfo*> pending;
    // A type is queued only when it is new to `found`, so classes that refer to each other do not
    // keep the loop below running for ever. Lists, maps and other holders are turned away here by
    // their kind; `addHeld` unpacks them.
    const auto add = [&](const TypeInfo& type) {
        if (type.isDescribed && (type.kind == TypeKind::Class || type.kind == TypeKind::Enum) &&
            &type != &TypeOf<Object>() && found.insert(&type).second)
            pending.push_back(&type);
    };
    // Unpacks nested types down to what they hold: a map from text to a list of records reaches
    // the record through two steps. The lambda is passed to itself because it cannot name itself
    // in its own body.
    const auto addHeld = [&](const TypeInfo& type, const auto& self) -> void {
        for (const TypeGetter part : {type.key, type.element}) {
            if (part)
                self(part(), self);
        }
        add(type);
        // A record held by pointer may be of any class derived from it.
        if (type.kind == TypeKind::Shared || (type.kind == TypeKind::Reference && !type.element().IsObject())) {
            // Only classes that can be made are added, since a `$type` has to yield an instance.
            // References to objects do not come here, so they bring in the named class but not
            // those derived from it.
            for (const TypeInfo* derived : all) {
                if (derived->Is(type.element()) && derived->operations.create)
                    add(*derived);
            }
        }
    };

    // The starting points are the components and assets that content can make; those that cannot
    // be made come in later as bases or held types.
    for (const TypeInfo* type : all) {
        const Kind kind = KindOf(*type);
        if ((kind == Kind::Component || kind == Kind::Asset) && type->operations.create)
            add(*type);
    }
    while (!pending.empty()) {
        const TypeInfo& type = *pending.back();
        pending.pop_back();
        std::vector<const TypeInfo*> bases;
        DescribedBases(type, bases);
        for (const TypeInfo* base : bases)
            add(*base);
        // Own members are enough here, since described bases are queued above and bring theirs
        // when their turn comes.
        for (const FieldInfo& field : type.ownFields)
            addHeld(field.type(), addHeld);
        for (const MethodInfo& method : type.ownMethods) {
            for (const TypeGetter parameter : method.parameters)
                addHeld(parameter(), addHeld);
        }
    }
    return found;
}

// Makes the anchor that `Link` puts after the "#": lower case, with all but letters, digits,
// hyphens and underscores dropped, so "GenericView<Value>" gives "genericviewvalue". It has to
// agree with the anchor a Markdown viewer derives from the heading in `WriteClass`.
std::string Slug(const std::string& name) {
    std::string slug;
    for (const char c : name) {
        // The cast is needed because `isalnum` and `tolower` are undefined for negative values,
        // which a plain `char` may hold.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return slug;
}

// Fits a text into a table cell: a bare pipe would start another column and a line break would end
// the row.
std::string Cell(std::string text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '|')
            escaped += '\\';
        escaped += c == '\n' ? ' ' : c;
    }
    return escaped;
}

/// The first sentence.
std::string Summary(const std::string& text) {
    // A full stop counts only with a space after it, so "1.5" does not end the sentence. The `+ 1`
    // keeps the stop itself: "Runs. Then rests." gives "Runs."
    const std::size_t end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

/// How content writes a value.
Json Written(const TypeInfo& type, const void* instance, int depth = 0) {
    // `instance` must point to a live value of exactly this type, as each case casts it unchecked.
    // `depth` grows with each step into a field, element or pointer, which is what stops records
    // that lead back to themselves.
    switch (type.kind) {
    case TypeKind::Bool: return *static_cast<const bool*>(instance);
    case TypeKind::Byte: return *static_cast<const std::uint8_t*>(instance);
    case TypeKind::Int32: return *static_cast<const std::int32_t*>(instance);
    case TypeKind::UInt32: return *static_cast<const std::uint32_t*>(instance);
    case TypeKind::Int64: return *static_cast<const std::int64_t*>(instance);
    case TypeKind::Float: return JsonFloat(*static_cast<const float*>(instance));
    case TypeKind::Double: return *static_cast<const double*>(instance);
    case TypeKind::String: return *static_cast<const std::string*>(instance);
    case TypeKind::Decimal: return static_cast<const Decimal*>(instance)->ToString();
    case TypeKind::DateTime: return static_cast<const DateTime*>(instance)->ToString("o");
    case TypeKind::DateTimeOffset: return static_cast<const DateTimeOffset*>(instance)->ToString("o");
    case TypeKind::TimeSpan: return static_cast<const TimeSpan*>(instance)->TotalSeconds();
    case TypeKind::Enum: {
        int value = 0;
        // Reads as many bytes as an `int` has, so the enumeration must be stored as one.
        std::memcpy(&value, instance, sizeof value);
        return type.NameOf(value);
    }
    case TypeKind::Reference:
    case TypeKind::Shared:
    case TypeKind::Any: {
        // Three outcomes: null if it holds nothing, the target's own text for an object or beyond
        // depth 3, and otherwise the target written out in full. Objects are named rather than
        // expanded, since content refers to them.
        const Value target = type.operations.getTarget(instance);
        if (!target)
            return nullptr;
        if (target.ToObject() || depth > 3)
            return target.ToString();
        return Written(*target.Type(), target.Data(), depth + 1);
    }
    case TypeKind::Class:
    case TypeKind::Pair: {
        // Content writes bound calls as lists: [target, method, argument].
        if (&type == &TypeOf<ActionList>())
            return Written(TypeOf<std::vector<BoundCall>>(), &static_cast<const ActionList*>(instance)->calls, depth);
        if (&type == &TypeOf<BoundCall>()) {
            const auto& call = *static_cast<const BoundCall*>(instance);
            // Two entries at least, with null for a missing target; the argument is appended only
            // if the call has one, so a list of two means a call without argument.
            Json written = Json::array({call.target ? Json(call.target->ToString()) : Json(), call.method});
            if (call.argument)
                written.push_back(Written(TypeOf<Value>(), &*call.argument, depth + 1));
            return written;
        }
        if (&type == &TypeOf<Color>())
            return static_cast<const Color*>(instance)->ToString();
        if (&type == &TypeOf<Quaternion>()) {
            // Content gives rotations as three angles, so the four stored numbers are converted.
            const Vector3 angles = Maths::EulerAngles(*static_cast<const Quaternion*>(instance));
            return Json::array({JsonFloat(angles.x), JsonFloat(angles.y), JsonFloat(angles.z)});
        }
        // A vector, like other uniform records, is written as a list.
        Json record = type.isUniform ? Json::array() : Json::object();
        for (const FieldInfo& field : type.Fields()) {
            // Beyond depth 3 the fields keep their names or places but are written as null, so the
            // shape of the record still shows.
            Json value = depth > 3 ? Json() : Written(field.type(), field.In(instance), depth + 1);
            // `void` gives both branches the same type, as `push_back` returns nothing while the
            // assignment returns a reference.
            type.isUniform ? record.push_back(std::move(value)) : void(record[field.name] = std::move(value));
        }
        return record;
    }
    default: {
        // An empty optional has to leave here, because the last line of this case takes the first
        // element.
        if (type.kind == TypeKind::Optional && type.operations.count(instance) == 0)
            return nullptr;
        Json elements = type.kind == TypeKind::Map ? Json::object() : Json::array();
        type.operations.forEach(instance, [&](const void* key, const void* element) {
            if (type.kind == TypeKind::Map) {
                const Json name = Written(type.key(), key, depth + 1);
                // JSON allows only text as a key, so any other key is turned into its JSON form:
                // the number 5 becomes "5".
                elements[name.is_string() ? name.get<std::string>() : WriteJson(name)] =
                    Written(type.element(), element, depth + 1);
            } else {
                // Outside a map, a key that is not null is itself the value to write, and a null
                // key means that the element is.
                elements.push_back(key ? Written(type.key(), key, depth + 1)
                                       : Written(type.element(), element, depth + 1));
            }
        });
        // An optional was gathered as a list of one, and is unwrapped here.
        return type.kind == TypeKind::Optional ? elements[0] : elements;
    }
    }
}

std::string DefaultText(const FieldInfo& field, const void* instance) {
    std::string text = WriteJson(Written(field.type(), field.In(instance)));
    // The limit counts bytes of the JSON text, quotes included: 60 stay whole, while 61 become the
    // first 60 and an ellipsis.
    if (text.size() > LongestDefault)
        text = text.substr(0, LongestDefault) + "…";
    return "`" + text + "`";
}

// Holds all that the pages draw on. The constructor chooses the types, gives each a page and then
// reads the defaults; after that nothing changes, and the methods that write text are const.
class Writer {
public:
    Writer() : _types(Nameable()) {
        for (const TypeInfo* type : _types)
            _pages[type] = PageOf(*type);
        ReadDefaults();
    }

    std::map<std::string, std::string> Pages() const {
        std::map<std::string, std::vector<const TypeInfo*>> byPage;
        for (const TypeInfo* type : _types)
            byPage[_pages.at(type)].push_back(type);

        std::map<std::string, std::string> pages;
        for (auto& [page, types] : byPage) {
            // Kind comes before name because `WritePage` opens a section whenever the kind
            // changes; sorted by name alone, the same heading would appear again and again.
            std::ranges::sort(types, [](const TypeInfo* a, const TypeInfo* b) {
                return std::tuple(KindOf(*a), a->FullName()) < std::tuple(KindOf(*b), b->FullName());
            });
            pages[page] = WritePage(page, types);
        }
        pages["README.md"] = WriteIndex();
        return pages;
    }

private:
    /// The page of the folder of its header: "game/kitchen/producers.md".
    std::string PageOf(const TypeInfo& type) const {
        const std::string* header = _texts.HeaderOf(type);
        if (!header)
            return "other.md";
        // A header without a folder shares "other.md" with the types that have no known header.
        const std::string folder = std::filesystem::path(*header).parent_path().generic_string();
        return (folder.empty() ? "other" : folder) + ".md";
    }

    std::string Link(const TypeInfo& type, const std::string& from) const {
        // A type outside the set has no page or anchor to point to, so its name is shown as code
        // instead.
        if (!_types.contains(&type))
            return "`" + type.FullName() + "`";
        const std::string& page = _pages.at(&type);
        // Paths are relative to the folder of the linking page: from "game/board/camera.md" to
        // "core/text.md" gives "../../core/text.md". On the same page the path is empty and only
        // the anchor remains.
        const std::string path = page == from ? ""
                                              : std::filesystem::path(page)
                                                    .lexically_relative(std::filesystem::path(from).parent_path())
                                                    .generic_string();
        return "[" + type.FullName() + "](" + path + "#" + Slug(type.FullName()) + ")";
    }

    // Builds the wording from the inside out, so nested types read as a phrase: "map of text to
    // list of int". `from` is the page the text will stand on, which the links inside need.
    std::string TypeText(const TypeInfo& type, const std::string& from) const {
        switch (type.kind) {
        case TypeKind::Bool: return "bool";
        case TypeKind::Byte: return "byte";
        case TypeKind::Int32: return "int";
        case TypeKind::UInt32: return "uint";
        case TypeKind::Int64: return "long";
        case TypeKind::Float: return "float";
        case TypeKind::Double: return "double";
        case TypeKind::String: return "text";
        case TypeKind::Decimal: return "price";
        case TypeKind::DateTime:
        case TypeKind::DateTimeOffset: return "date";
        case TypeKind::TimeSpan: return "time span";
        case TypeKind::Any: return "any value";
        case TypeKind::Enum:
        case TypeKind::Class: return Link(type, from);
        case TypeKind::List:
        case TypeKind::Array:
        case TypeKind::Queue: return "list of " + TypeText(type.element(), from);
        case TypeKind::Set: return "set of " + TypeText(type.key(), from);
        case TypeKind::Map: return "map of " + TypeText(type.key(), from) + " to " + TypeText(type.element(), from);
        case TypeKind::Optional: return TypeText(type.element(), from) + " or null";
        case TypeKind::Pair: return "pair of " + TypeText(type.key(), from) + " and " + TypeText(type.element(), from);
        case TypeKind::Shared: return TypeText(type.element(), from) + " or null";
        case TypeKind::Reference:
            // A reference to an asset reads as the asset itself; one to anything else is marked as
            // a reference.
            return type.element().Is(TypeOf<Asset>()) ? TypeText(type.element(), from)
                                                      : "reference to " + TypeText(type.element(), from);
        }
        return type.FullName();
    }

    /// The default of each field of each class, from a fresh instance. A class that cannot be made takes the
    /// default that all the classes made from it share.
    void ReadDefaults() {
        // For each field of a class that cannot be made, the different defaults found among the
        // classes based on it.
        std::map<std::pair<const TypeInfo*, std::string>, std::set<std::string>> seen;
        for (const TypeInfo* type : _types) {
            if (type->kind != TypeKind::Class || !type->operations.create)
                continue;
            const Value instance = type->Create();
            // Inherited fields are recorded too, since the loop below looks up a base's fields
            // under the derived class.
            for (const FieldInfo& field : type->Fields())
                _defaults[{type, field.name}] = DefaultText(field, instance.Data());
            for (const TypeInfo* base : _types) {
                if (base != type && !base->operations.create && type->Is(*base)) {
                    for (const FieldInfo& field : base->ownFields)
                        seen[{base, field.name}].insert(_defaults[{type, field.name}]);
                }
            }
        }
        // Two derived classes that both give `1` leave `1`, while `1` and `2` leave "differs". A
        // base from which nothing in the set can be made gets no entry, and its default cells stay
        // blank.
        for (const auto& [key, values] : seen)
            _defaults[key] = values.size() == 1 ? *values.begin() : "differs";
    }

    std::string WritePage(const std::string& page, const std::vector<const TypeInfo*>& types) const {
        // Drops the three characters of ".md", so the name must end in it.
        std::string text = "# " + page.substr(0, page.size() - 3) + "\n\n";
        text += "Made by `tarnia --describe docs/reference` from the code; edit the `///` comments there. "
                "[All classes](" +
                std::filesystem::path("README.md")
                    .lexically_relative(std::filesystem::path(page).parent_path())
                    .generic_string() +
                ")\n";
        std::optional<Kind> section;
        for (const TypeInfo* type : types) {
            // An empty `section` differs from every kind, so the first type also gets a heading.
            if (section != KindOf(*type)) {
                section = KindOf(*type);
                text += Format("\n## {0}\n", KindTitles[static_cast<int>(*section)]);
            }
            text += WriteClass(*type, page);
        }
        // One blank line between blocks, and a single newline at the end.
        for (std::size_t gap = text.find("\n\n\n"); gap != std::string::npos; gap = text.find("\n\n\n", gap))
            text.erase(gap, 1);
        while (text.ends_with("\n\n"))
            text.pop_back();
        return text;
    }

    std::string WriteClass(const TypeInfo& type, const std::string& page) const {
        std::string text = "\n### " + type.FullName() + "\n\n";
        if (const std::string about = _texts.Of('c', type); !about.empty())
            text += about + "\n\n";

        std::vector<const TypeInfo*> bases;
        DescribedBases(type, bases);
        // `Nameable` leaves `Object` out, so it has no page and would say nothing useful here.
        std::erase(bases, &TypeOf<Object>());
        if (!bases.empty()) {
            std::vector<std::string> links;
            for (const TypeInfo* base : bases)
                links.push_back(Link(*base, page));
            // `Fields` includes inherited ones, so a longer list than the class's own means that a
            // base adds some.
            const bool inherits = type.Fields().size() > type.ownFields.size();
            text += "Based on " + Strings::Join(links, ", ") + (inherits ? ", whose fields it has too.\n\n" : ".\n\n");
        }
        if (!type.operations.create && type.kind == TypeKind::Class)
            text += "Content cannot make one itself: it names a class based on it.\n\n";

        if (type.kind == TypeKind::Enum) {
            text += "| value | |\n|---|---|\n";
            for (const TypeInfo::Enumerator& enumerator : type.enumerators)
                text += "| `" + enumerator.name + "` | " + Cell(_texts.Of('e', type, enumerator.name)) + " |\n";
            return text;
        }

        if (!type.ownFields.empty()) {
            text += "| field | type | default | |\n|---|---|---|---|\n";
            for (const FieldInfo& field : type.ownFields) {
                const auto found = _defaults.find({&type, field.name});
                std::string about = _texts.Of('f', type, field.name);
                // Put in front of the text, so that it shows even for a field without one.
                if (field.flags == FieldFlags::Required)
                    about = about.empty() ? "Required." : "Required. " + about;
                text += Format("| `{0}` | {1} | {2} | {3} |\n", field.name, Cell(TypeText(field.type(), page)),
                               found == _defaults.end() ? "" : Cell(found->second), Cell(about));
            }
            text += "\n";
        }

        // Gathered before its heading, because the loop may skip every property and an empty table
        // should not appear.
        std::string properties;
        for (const PropertyInfo& property : type.ownProperties) {
            // A property tied to a field is left out here.
            if (property.field)
                continue;
            std::string about = _texts.Of('p', type, property.name);
            // Without a property text, one gathered for a field of the same name is used.
            if (about.empty() && !property.field)
                about = _texts.Of('f', type, property.name);
            properties += Format("| `{0}` | {1} | {2} | {3} |\n", property.name, Cell(TypeText(property.type(), page)),
                                 property.CanWrite() ? "read, write" : "read", Cell(about));
        }
        if (!properties.empty())
            text += "| property | type | | |\n|---|---|---|---|\n" + properties + "\n";

        if (!type.ownMethods.empty()) {
            text += "| method | |\n|---|---|\n";
            for (const MethodInfo& method : type.ownMethods) {
                std::vector<std::string> parameters;
                for (const TypeGetter parameter : method.parameters)
                    parameters.push_back(TypeText(parameter(), page));
                text += Format("| `{0}`({1}) | {2} |\n", method.name, Cell(Strings::Join(parameters, ", ")),
                               Cell(_texts.Of('m', type, method.name)));
            }
            text += "\n";
        }
        return text;
    }

    std::string WriteIndex() const {
        std::string text = "# Reference\n\n"
                           "Every class and enumeration that content can name, with its fields, their types and "
                           "defaults, and what a binding can call on it. Made by `tarnia --describe docs/reference` "
                           "from the code: the texts are the `///` comments on the members there.\n";
        for (int kind = 0; kind < static_cast<int>(std::size(KindTitles)); ++kind) {
            text += Format("\n## {0}\n", KindTitles[kind]);
            // Grouped afresh for each kind, so a page with both components and records is listed
            // under both headings.
            std::map<std::string, std::vector<const TypeInfo*>> byPage;
            for (const TypeInfo* type : _types) {
                if (static_cast<int>(KindOf(*type)) == kind)
                    byPage[_pages.at(type)].push_back(type);
            }
            for (auto& [page, types] : byPage) {
                std::ranges::sort(types, {}, &TypeInfo::FullName);
                // The index lies at the root of the reference, so a page's key serves as its link
                // unchanged.
                text += Format("\n[{0}]({1})\n\n| | |\n|---|---|\n", page.substr(0, page.size() - 3), page);
                for (const TypeInfo* type : types)
                    text += "| " + Link(*type, "README.md") + " | " + Cell(Summary(_texts.Of('c', *type))) + " |\n";
            }
        }
        return text;
    }

    Texts _texts;
    std::set<const TypeInfo*> _types;
    // Has an entry for every member of `_types`, which is why `at` can be used on it without a
    // check.
    std::map<const TypeInfo*, std::string> _pages;
    // By class and field name, ready for a table cell with the code marks included.
    std::map<std::pair<const TypeInfo*, std::string>, std::string> _defaults;
};

} // namespace

std::map<std::string, std::string> Pages() {
    // Each call gathers everything anew and touches no file.
    return Writer().Pages();
}

void Write(const std::filesystem::path& folder) {
    // The text is complete before the folder is touched, so a failure while building it leaves the
    // old pages as they were.
    const std::map<std::string, std::string> pages = Pages();
    // Collected first and removed afterwards, as deleting entries during the walk could upset the
    // iterator.
    std::vector<std::filesystem::path> stale;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string relative = entry.path().lexically_relative(folder).generic_string();
            // Any ".md" file at any depth that this run does not produce is deleted, hand-written
            // ones too, so the folder must be given over to the reference. Files with other
            // extensions stay. The generic form has forward slashes, as the page keys do.
            if (entry.path().extension() == ".md" && !pages.contains(relative))
                stale.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& page : stale)
        std::filesystem::remove(page);
    for (const auto& [path, text] : pages) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line breaks as they are, so the files have the same bytes on every
        // platform.
        std::ofstream(file, std::ios::binary) << text;
    }
}

} // namespace Reference

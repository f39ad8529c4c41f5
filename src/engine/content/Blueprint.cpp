/*
 * Turns JSON files into finished blueprints and asset fields, with inheritance, theme values and
 * references worked out. `ObjectAt` and `AssetAt` are the ways in: each looks in its cache, reads
 * the raw file through `Document`, copies the finished base, if there is one, and lays the file's
 * own values on top. `Resolve` runs on values before they are stored, so what a base hands on is
 * already resolved. The caches are `std::map`s, so references into them stay valid while more
 * files load. A `Place` travels along to name the spot in a fault and to count the depth for
 * references.
 */
#include "engine/content/Blueprint.h"

#include "core/containers/Ranges.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"

#include <cctype>

namespace {

constexpr int DeepestNesting = 64;
constexpr int LongestThemeChain = 8;
constexpr std::string_view Settings[] = {"name", "active", "layer", "tag", "position", "rotation", "scale"};

// Objects merge member by member: {a: 1, b: 2} under {b: 3} becomes {a: 1, b: 3}. Lists and plain
// values are replaced whole, and so is an object whose override brings its own "$type".
void Merge(Json& value, const Json& override) {
    if (!value.is_object() || !override.is_object() || override.contains("$type")) {
        value = override;
        return;
    }
    for (const auto& [key, member] : override.items())
        Merge(value[key], member);
}

Json Parse(const std::string& text, const std::string& path) {
    // The parser would let a repeated key replace the first without a word.
    std::vector<std::set<std::string>> keys;
    // There is one set of keys for each object still open, so a key may occur again in another
    // object but not in the same one.
    const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DeepestNesting)
            ThrowContentError(path, "", "is nested too deeply");
        if (event == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            ThrowContentError(path, parsed.get<std::string>(), "is given twice");
        return true;
    };

    try {
        return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed error code, which ends at the first space. Without a
        // space, npos + 1 wraps to 0 and the whole message stays.
        ThrowContentError(path, "", std::string(message.substr(message.find(' ') + 1)));
    }
}

bool IsThemeName(const std::string& text) {
    // A letter must follow the sign, so "$5" stays plain text. The cast is needed because
    // `isalpha` is undefined for negative characters.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

bool IsRootReference(const std::string& text) {
    return text.starts_with('@') && !text.starts_with("@.") && !text.starts_with("@@");
}

} // namespace

void ThrowContentError(const std::string& file, const std::string& where, const std::string& problem) {
    throw ContentError(Format(where.empty() ? "{0}.json: {2}" : "{0}.json: {1}: {2}", file, where, problem));
}

void FieldValues::Override(const Json& overrides, const std::string& from) {
    file = from;
    for (const auto& [field, value] : overrides.items()) {
        // A new field starts as null, which `Merge` replaces outright. The file is noted for the
        // whole field, even when only one member inside it was overridden.
        Merge(values[field], value);
        files[field] = from;
    }
}

const std::string& FieldValues::FileOf(const std::string& field) const {
    const auto found = files.find(field);
    return found == files.end() ? file : found->second;
}

/// Where in which file an object is described.
struct BlueprintShelf::Place {
    [[noreturn]] void Fail(const std::string& problem) const { ThrowContentError(file, where, problem); }
    Place At(const std::string& key) const { return {file, where.empty() ? key : where + " " + key, depth}; }
    // The field "size" of the root's child "Panel" is reported as "/Panel size": `Below` adds the
    // slash and `At` the space.
    Place Below(const std::string& child) const { return {file, where + "/" + child, depth + 1}; }

    std::string file;
    std::string where;
    /// How far below the file's root.
    int depth = 0;
};

/// Marks a file for as long as its inheritance is being worked out, which is how a cycle shows.
class BlueprintShelf::Expanding {
public:
    // The path must not be marked yet, or this destructor would take away the outer mark.
    // `BasePath` makes sure of that for bases. The mark also goes when a fault is thrown on the
    // way.
    Expanding(BlueprintShelf& shelf, const std::string& path)
        : _paths(shelf._expanding), _entry(_paths.insert(path).first) {}
    ~Expanding() { _paths.erase(_entry); }

private:
    std::set<std::string>& _paths;
    std::set<std::string>::iterator _entry;
};

const Json& BlueprintShelf::Document(const std::string& path) {
    if (const auto found = _documents.find(path); found != _documents.end())
        return found->second;
    Json document = Parse(_files.Read(path), path);
    if (!document.is_object())
        ThrowContentError(path, "", "expected an object");
    return _documents.emplace(path, std::move(document)).first->second;
}

bool BlueprintShelf::IsAsset(const std::string& path) {
    const Json& document = Document(path);
    return document.contains("$type") || document.contains("$extends");
}

bool BlueprintShelf::IsAbstract(const std::string& path) {
    const Json& document = Document(path);
    return document.contains("abstract") && document["abstract"] == true;
}

std::string BlueprintShelf::BasePath(const Json& value, const Place& place) {
    if (!value.is_string())
        place.Fail("expected a path");
    const std::string path = value.get<std::string>();
    if (_files.KindOf(path) != ContentFiles::Kind::Json)
        place.Fail(Format("there is no \"{0}\"", path));
    // If A extends B and B extends A, both are marked by the time B asks for A, so it fails here
    // and does not recurse without end.
    if (_expanding.contains(path))
        place.Fail(Format("a cycle: \"{0}\" is built from itself", path));
    return path;
}

const Blueprint& BlueprintShelf::ObjectAt(const std::string& path) {
    if (const auto found = _objects.find(path); found != _objects.end())
        return found->second;
    const Expanding expanding(*this, path);
    Blueprint object;
    object.key = path.substr(path.rfind('/') + 1);
    Apply(object, Document(path), {path});
    return _objects.emplace(path, std::move(object)).first->second;
}

const FieldValues& BlueprintShelf::AssetAt(const std::string& path) {
    if (const auto found = _assets.find(path); found != _assets.end())
        return found->second;
    const Expanding expanding(*this, path);
    const Place place{path};
    Json own = Resolve(Document(path), place);

    FieldValues asset;
    if (own.contains("$extends")) {
        asset = AssetAt(BasePath(own["$extends"], place.At("$extends")));
        // The name belongs to the base alone; an heir without its own must not pass under it.
        asset.values.erase("$name");
        own.erase("$extends");
    }
    asset.Override(own, path);
    return _assets.emplace(path, std::move(asset)).first->second;
}

void BlueprintShelf::Apply(Blueprint& object, const Json& description, const Place& place) {
    if (!description.is_object())
        place.Fail("expected an object");
    // The base replaces everything but the key, so it has to be laid down before the loop adds
    // this description's own members. A child that extends a template thereby drops what it had
    // inherited at this spot.
    if (description.contains("extends")) {
        std::string key = std::move(object.key);
        std::string base = BasePath(description["extends"], place.At("extends"));
        object = ObjectAt(base);
        object.key = std::move(key);
        object.base = std::move(base);
        object.settings.values.erase("name");
    }

    // The key decides: "/Panel" is a child, "Image" a component, and a lower-case key must be a
    // known setting. Besides "extends", the root may also have "abstract", and objects below it
    // "index".
    for (const auto& [key, value] : description.items()) {
        if (key.starts_with('/'))
            ApplyChild(object, key.substr(1), value, place);
        else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0])))
            ApplyComponent(object, key, value, place.At(key));
        else if (Contains(Settings, key))
            object.settings.Override(Json::object({{key, Resolve(value, place.At(key))}}), place.file);
        else if (key != "extends" && key != (place.depth == 0 ? "abstract" : "index"))
            place.At(key).Fail("is no setting, component or child");
    }
}

// Takes a path such as "Panel/Title" one step per call and applies the description at the last
// step. The steps before it must exist already; only the last may be new, and not when null asks
// for its removal.
void BlueprintShelf::ApplyChild(Blueprint& parent, const std::string& path, const Json& description,
                                const Place& parentPlace) {
    const std::size_t slash = path.find('/');
    const std::string key = path.substr(0, slash);
    const Place place = parentPlace.Below(key);
    std::vector<Blueprint>& children = parent.children;
    auto child = std::ranges::find(children, key, &Blueprint::key);
    if (child == children.end() && (slash != std::string::npos || description.is_null())) {
        if (parent.base.empty())
            place.Fail("there is no such child");
        const std::string owner = parentPlace.depth == 0 ? "this file" : parentPlace.where;
        // As the file writes it: a base with one "Shelf" has no "Shelf#2".
        place.Fail(Format("there is no such child: {0}, which {1} extends, has no \"{2}\"", parent.base, owner, key));
    }

    if (slash != std::string::npos)
        return ApplyChild(*child, path.substr(slash + 1), description, place);
    if (description.is_null()) {
        children.erase(child);
        return;
    }

    if (child == children.end())
        child = children.insert(children.end(), Blueprint{key});
    Apply(*child, description, place);
    if (!description.contains("index"))
        return;
    if (!description["index"].is_number_unsigned() || description["index"] >= children.size())
        place.At("index").Fail("expected a place among its siblings");
    // The bound above counts the child itself, so the last index is valid. With A, B, C, giving A
    // index 2 leaves B, C after the erase, and inserting at 2 makes B, C, A.
    Blueprint moved = std::move(*child);
    children.erase(child);
    children.insert(children.begin() + description["index"].get<int>(), std::move(moved));
}

// Null removes a component that is there. An object adds the component or changes just the fields
// it names, so inherited ones remain.
void BlueprintShelf::ApplyComponent(Blueprint& object, const std::string& key, const Json& fields, const Place& place) {
    auto component = std::ranges::find(object.components, key, &Blueprint::Part::key);
    if (fields.is_null()) {
        if (component == object.components.end())
            place.Fail("there is no such component to remove");
        object.components.erase(component);
        return;
    }

    const Json resolved = Resolve(fields, place);
    if (!resolved.is_object())
        place.Fail("expected an object of fields");
    if (component == object.components.end())
        component = object.components.insert(object.components.end(), Blueprint::Part{key});
    component->fields.Override(resolved, place.file);
}

// A value must pass through here only once: "$$gold" becomes "$gold", which a second pass would
// take for a theme name.
Json BlueprintShelf::Resolve(const Json& value, const Place& place, int themeDepth) {
    if (value.is_object()) {
        Json resolved = Json::object();
        for (const auto& [key, member] : value.items())
            resolved[key] =
                member.is_primitive() && !member.is_string() ? member : Resolve(member, place.At(key), themeDepth);
        return resolved;
    }
    if (value.is_array()) {
        Json resolved = Json::array();
        for (const Json& element : value)
            resolved.push_back(Resolve(element, place, themeDepth));
        return resolved;
    }
    if (!value.is_string())
        return value;

    const auto& text = value.get_ref<const std::string&>();
    if (IsThemeName(text))
        return ThemeValue(text.substr(1), place, themeDepth);
    if (text.starts_with("$$"))
        return text.substr(1);
    if (!IsRootReference(text))
        return value;
    // Made relative, a reference stays right wherever the template is placed.
    std::string relative = "@./";
    // One step up for each level below the root: at depth 2, "@Panel" becomes "@./../../Panel".
    for (int level = 0; level < place.depth; ++level)
        relative += "../";
    return relative + text.substr(1);
}

// Follows a dotted name such as "colors.gold" down through the theme. The value found may name
// another theme value, and each such step adds 1 to `themeDepth`, so the ninth name in a chain
// fails. References in it and faults go by the place that uses the value, not by the theme file.
Json BlueprintShelf::ThemeValue(const std::string& name, const Place& place, int themeDepth) {
    if (themeDepth == LongestThemeChain)
        place.Fail(Format("a cycle: the theme's \"{0}\" is built from itself", name));
    if (!_files.KindOf(ThemePath))
        place.Fail(Format("the theme has no \"{0}\"", name));
    const Json* value = &Document(ThemePath);
    for (const std::string& key : Strings::Split(name, '.')) {
        // `contains` is false for anything but an object, so a name that leads through a plain
        // value fails here too.
        if (!value->contains(key))
            place.Fail(Format("the theme has no \"{0}\"", name));
        value = &(*value)[key];
    }
    return Resolve(*value, place, themeDepth + 1);
}

#pragma once

#include "core/json/Json.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

class ContentFiles;

/// Field values in JSON, laid over each other by `extends`, that remember which file each came from.
struct FieldValues {
    void Override(const Json& overrides, const std::string& file);
    const std::string& FileOf(const std::string& field) const;

    Json values = Json::object();
    /// The last file that said anything here.
    std::string file;
    std::map<std::string, std::string> files;
};

/// An object of a template or a scene as its file and everything that it extends describe it.
/// Theme values are filled in, and every local reference is relative to the object that holds it.
struct Blueprint {
    struct Part {
        /// "Image" or "Image#2".
        std::string key;
        FieldValues fields;
    };

    /// A key without its "#2".
    static std::string NameOf(const std::string& key) { return key.substr(0, key.find('#')); }

    std::string key;
    FieldValues settings;
    std::vector<Part> components;
    std::vector<Blueprint> children;
    /// The template that the file extends here, for faults; empty where it extends none.
    std::string base;
};

/// Parses the content's files and works out their inheritance, each once. Faults are thrown as `ContentError`.
class BlueprintShelf {
public:
    static constexpr const char* ThemePath = "Theme";

    explicit BlueprintShelf(const ContentFiles& files) : _files(files) {}

    bool IsAsset(const std::string& path);
    bool IsAbstract(const std::string& path);
    const Blueprint& ObjectAt(const std::string& path);
    const FieldValues& AssetAt(const std::string& path);

private:
    struct Place;
    class Expanding;

    const Json& Document(const std::string& path);
    std::string BasePath(const Json& value, const Place& place);
    void Apply(Blueprint& object, const Json& description, const Place& place);
    void ApplyChild(Blueprint& parent, const std::string& path, const Json& description, const Place& parentPlace);
    void ApplyComponent(Blueprint& object, const std::string& key, const Json& fields, const Place& place);
    Json Resolve(const Json& value, const Place& place, int themeDepth = 0);
    Json ThemeValue(const std::string& name, const Place& place, int themeDepth);

    const ContentFiles& _files;
    std::map<std::string, Json> _documents;
    std::map<std::string, Blueprint> _objects;
    std::map<std::string, FieldValues> _assets;
    std::set<std::string> _expanding;
};

/// Throws "File.json: where: problem".
[[noreturn]] void ThrowContentError(const std::string& file, const std::string& where, const std::string& problem);

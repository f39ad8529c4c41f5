#pragma once

#include "core/json/Json.h"
#include "engine/content/Content.h"

#include <map>

class Asset;
class BlueprintShelf;
class ContentFiles;
class SceneObject;

/// Loads templates and assets on first use and owns them for the length of a game. A load that fails throws a
/// `ContentError` and leaves nothing half-read behind.
class ContentLibrary {
public:
    static constexpr std::string_view SceneFolder = "Scenes/";

    explicit ContentLibrary(const ContentFiles& files);
    ~ContentLibrary();

    /// The asset or the template's root; null if there is no such file, or only an abstract template.
    Object* Find(const std::string& path);
    std::vector<std::string> List(std::string_view folder);
    /// A fresh copy of a scene: the children of the result are its root objects.
    std::unique_ptr<SceneObject> BuildScene(std::string_view name);
    /// Loads every file and returns the faults, one line each.
    std::vector<std::string> CheckAll();

    /// Reads a value as content would give it, for a script's argument. `source` stands for the file in a fault.
    Value ReadValue(const TypeInfo& type, const Json& json, const std::string& source);

    /// The asset kept under `key`, if any.
    Object* FindLoaded(const std::string& key) const;
    /// Makes an asset that is still to be read. With a key it is found again, even by what it refers to.
    Asset& AddAsset(const TypeInfo& type, const std::string& key, const std::string& file);

private:
    struct Entry {
        std::string key;
        std::string file;
        Object* object;
        std::shared_ptr<void> owner;
    };

    void Load(FunctionRef<void()> read);
    void LoadFile(const std::string& path);
    static void FinishLoading(Entry entry);
    bool IsLoadable(const std::string& path);
    void Keep(Entry entry);

    const ContentFiles& _files;
    std::unique_ptr<BlueprintShelf> _blueprints;
    /// In the order of loading.
    std::vector<Entry> _entries;
    std::map<std::string, Object*> _byKey;
    bool _reading = false;
};

#pragma once

#include "core/json/Json.h"
#include "engine/content/Content.h"

#include <map>
#include <unordered_set>

class Asset;
class BlueprintShelf;
class ContentFiles;
class SceneObject;
class World;

/// Loads templates and assets on first use and owns them until they are released or the game ends. A load that
/// fails throws a `ContentError` and leaves nothing half-read behind.
class ContentLibrary {
public:
    static constexpr std::string_view SceneFolder = "Scenes/";

    explicit ContentLibrary(const ContentFiles& files);
    ~ContentLibrary();

    /// The asset or the template's root; null if there is no such file, or only an abstract template.
    Object* Find(const std::string& path);
    /// The same for code, which may hold an asset by plain pointer: the asset is never released.
    Object* Take(const std::string& path);
    std::vector<std::string> List(std::string_view folder);
    /// A fresh copy of a scene: the children of the result are its root objects.
    std::unique_ptr<SceneObject> BuildScene(std::string_view name);
    /// The loadable files that a scene names and that are not loaded yet, in the order it names them.
    std::vector<std::string> FilesReferredToBy(std::string_view sceneName);
    /// Loads a file ahead of the scene that needs it. A fault is left for that scene's load to report.
    void Preload(const std::string& path);
    /// Loads every file and returns the faults, one line each.
    std::vector<std::string> CheckAll();

    /// Reads a value as content would give it, for a script's argument. `source` stands for the file in a fault.
    Value ReadValue(const TypeInfo& type, const Json& json, const std::string& source);

    /// The asset kept under `key`, if any.
    Object* FindLoaded(const std::string& key) const;
    /// Makes an asset that is still to be read. With a key it is found again, even by what it refers to. `origin`,
    /// the key or else where the asset is written, brings back one that was released from there, to be read anew.
    Asset& AddAsset(const TypeInfo& type, const std::string& key, const std::string& file, std::string origin = {});

    /// Starts releasing what nothing uses, or gives the release under way when nothing was asked for after it.
    AsyncOperation ReleaseUnused(World& world);
    /// What nothing uses any more, given the objects of the world; what loaded last comes first.
    std::vector<Object*> FindUnused(const World& world) const;
    /// Releases one of what `FindUnused` gave. Only between frames.
    void Release(Object& unused);
    /// Lets go of the parsed files, which are read again when they are next needed.
    void ForgetParsedFiles();
    /// Calls every asset's `OnUnloaded`, what loaded last first, when the game ends in good order.
    void UnloadAll();

private:
    struct Entry {
        std::string key;
        std::string file;
        Object* object;
        std::shared_ptr<void> owner;
        std::string origin;
        /// Released before, and brought back by the load under way.
        bool revived = false;
    };

    void Load(FunctionRef<void()> read);
    void LoadFile(const std::string& path);
    static void FinishLoading(Entry entry);
    bool IsLoadable(const std::string& path);
    bool IsLoadableQuietly(const std::string& path);
    void Keep(Entry entry);

    const ContentFiles& _files;
    std::unique_ptr<BlueprintShelf> _blueprints;
    /// In the order of loading.
    std::vector<Entry> _entries;
    std::map<std::string, Object*> _byKey;
    /// Assets that code has asked for, which are never released.
    std::unordered_set<const Object*> _taken;
    /// Released assets by origin. Code may hold them still, so they last until the game ends, or come back.
    std::multimap<std::string, Entry> _released;
    AsyncOperation _releasing;
    bool _reading = false;
    bool _unloaded = false;
};

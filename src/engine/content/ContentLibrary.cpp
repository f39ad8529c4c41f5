/*
 * Loads templates and assets on demand, owns them, and later works out which of them nothing
 * reaches. A request goes from `Find` through `Load` to `LoadFile`, where a `ContentReader` fills
 * the object and may call `Find` again for what the file refers to; `Load` turns such a nest into
 * one transaction. `_entries` owns the loaded objects in loading order and `_byKey` finds them. A
 * release marks what is reachable from scenes, from code and from outside holders, then frees
 * unused templates and parks unused assets in `_released`, from where `AddAsset` can bring them
 * back.
 */
#include "engine/content/ContentLibrary.h"

#include "core/containers/Ranges.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/Engine.h"
#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ReferenceWalk.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/World.h"

#include <unordered_map>

DESCRIBE(Asset).Property("name", &Asset::Name);
DESCRIBE(TextAsset).Field("text", &TextAsset::text);

namespace {

/// A template's root and everything below it, components included.
void ForEachPart(const SceneObject& object, FunctionRef<void(const Object&)> visit) {
    visit(object);
    for (const Component* component : object.Components())
        visit(*component);
    for (const SceneObject* child : object.ChildrenView())
        ForEachPart(*child, visit);
}

/// Sets the described fields of an instance to those of a new one, where they can be copied.
void ResetFields(const TypeInfo& type, void* instance) {
    const Value fresh = type.Create();
    for (const FieldInfo& field : type.Fields()) {
        // A field whose type has no copy operation keeps the value it had before the release.
        if (const auto copy = field.type().operations.copy)
            copy(field.In(instance), field.In(fresh.Data()));
    }
}

/// Releases one unused entry a step. The world may change between frames, so each frame finds them afresh.
class Releasing {
public:
    float operator()() {
        ContentLibrary& content = Engine::Current().GetContent();
        const int frame = FrameClock::Current().frame;
        // Steps within one frame go on through the same list; the first step of another frame
        // builds a new one. `_frame` starts at -1 so that the first step builds one too.
        if (std::exchange(_frame, frame) != frame) {
            _unused = content.FindUnused(World::Current());
            _next = 0;
            // The total may grow when a later frame finds more, but does not shrink, as the
            // progress is measured against it.
            _total = std::max(_total, _released + _unused.size());
        }
        if (_next == _unused.size()) {
            content.ForgetParsedFiles();
            return 1;
        }
        content.Release(*_unused[_next++]);
        // The added one keeps the progress below 1 until the list is empty: three unused entries
        // give 1/4, 2/4 and 3/4, and the next step gives 1.
        return static_cast<float>(++_released) / static_cast<float>(_total + 1);
    }

private:
    std::vector<Object*> _unused;
    std::size_t _next = 0;
    std::size_t _released = 0;
    std::size_t _total = 0;
    int _frame = -1;
};

} // namespace

ContentLibrary::ContentLibrary(const ContentFiles& files)
    : _files(files), _blueprints(std::make_unique<BlueprintShelf>(files)) {}

ContentLibrary::~ContentLibrary() = default;

Object* ContentLibrary::Find(const std::string& path) {
    // The load registers its object under the path, so the second look-up finds it. An abstract
    // template, a scene or the theme is not loadable and ends as null.
    if (!FindLoaded(path) && IsLoadable(path))
        Load([&] { LoadFile(path); });
    return FindLoaded(path);
}

Object* ContentLibrary::Take(const std::string& path) {
    Object* found = Find(path);
    // Templates are not added, so asking for one from code does not keep it from being released.
    if (dynamic_cast<Asset*>(found))
        _taken.insert(found);
    return found;
}

Object* ContentLibrary::FindLoaded(const std::string& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second;
}

bool ContentLibrary::IsLoadableQuietly(const std::string& path) {
    try {
        return IsLoadable(path);
    } catch (const ContentError&) {
        return false;
    }
}

bool ContentLibrary::IsLoadable(const std::string& path) {
    const auto kind = _files.KindOf(path);
    // Scenes are built afresh by `BuildScene` and the theme is no object of its own, so neither
    // may be kept as an entry.
    if (!kind || path == BlueprintShelf::ThemePath || path.starts_with(SceneFolder))
        return false;
    return kind == ContentFiles::Kind::Text || !_blueprints->IsAbstract(path);
}

std::vector<std::string> ContentLibrary::List(std::string_view folder) {
    std::vector<std::string> paths = _files.List(folder);
    std::erase_if(paths, [&](const std::string& path) { return !IsLoadable(path); });
    return paths;
}

std::unique_ptr<SceneObject> ContentLibrary::BuildScene(std::string_view name) {
    const std::string path = std::string(SceneFolder).append(name);
    if (_files.KindOf(path) != ContentFiles::Kind::Json)
        throw ContentError(Format("There is no scene \"{0}\".", name));

    std::unique_ptr<SceneObject> roots = World::MakeTemplate({});
    // Reading inside `Load` means that a faulty scene also takes back the assets and templates it
    // had drawn in.
    Load([&] { ContentReader(*this, path).ReadObject(_blueprints->ObjectAt(path), *roots); });
    if (!roots->Components().empty())
        ThrowContentError(path, "", "a scene has root objects, and no components of its own");
    return roots;
}

std::vector<std::string> ContentLibrary::FilesReferredToBy(std::string_view sceneName) {
    const std::string path = std::string(SceneFolder).append(sceneName);
    if (_files.KindOf(path) != ContentFiles::Kind::Json)
        throw ContentError(Format("There is no scene \"{0}\".", sceneName));

    std::vector<std::string> files;
    // A lambda cannot name itself, so it is handed to itself as `visit`. Any text in the values is
    // tried as a path, and texts that are no loadable file drop out. The test for loadability
    // comes last because it may have to look into the file.
    const auto visitValue = [&](const Json& value, const auto& visit) -> void {
        if (value.is_structured()) {
            for (const Json& element : value)
                visit(element, visit);
        } else if (const auto* text = value.get_ptr<const std::string*>();
                   text && !FindLoaded(*text) && !Contains(files, *text) && IsLoadableQuietly(*text)) {
            files.push_back(*text);
        }
    };
    const auto visitObject = [&](const Blueprint& object, const auto& visit) -> void {
        visitValue(object.settings.values, visitValue);
        for (const Blueprint::Part& part : object.components)
            visitValue(part.fields.values, visitValue);
        for (const Blueprint& child : object.children)
            visit(child, visit);
    };
    visitObject(_blueprints->ObjectAt(path), visitObject);
    return files;
}

void ContentLibrary::Preload(const std::string& path) {
    try {
        Find(path);
    } catch (const ContentError&) {
    }
}

std::vector<std::string> ContentLibrary::CheckAll() {
    std::vector<std::string> faults;
    for (const std::string& path : _files.List("")) {
        try {
            if (path.starts_with(SceneFolder))
                BuildScene(path.substr(SceneFolder.size()));
            else if (!Find(path) && path != BlueprintShelf::ThemePath)
                _blueprints->ObjectAt(path);
        } catch (const ContentError& error) {
            // One faulty file can fail the load of several others with the same message, which is
            // listed once.
            if (!Contains(faults, error.what()))
                faults.emplace_back(error.what());
        }
    }
    return faults;
}

Value ContentLibrary::ReadValue(const TypeInfo& type, const Json& json, const std::string& source) {
    Value value;
    Load([&] { value = ContentReader(*this, source).ReadBoxed(type, json); });
    return value;
}

// Files refer to each other in circles, so everything that one load draws in stands or falls together.
void ContentLibrary::Load(FunctionRef<void()> read) {
    // A load inside a load just reads. Finishing and rolling back are left to the outermost one,
    // because the files may refer back to each other while half read.
    if (_reading)
        return read();

    // Entries from this index on belong to this load; a failure removes them and leaves the older
    // ones alone.
    const std::size_t first = _entries.size();
    try {
        _reading = true;
        read();
        // Cleared before the assets are finished, so that content asked for in an `OnLoaded` runs
        // as a load of its own and is finished there.
        _reading = false;
        // Last first, so that what an asset refers to is ready before it is.
        for (std::size_t i = _entries.size(); i-- > first;)
            FinishLoading(_entries[i]);
        // The marks stay until every asset is finished, since the rollback below needs them to
        // tell revived assets from new ones.
        for (std::size_t i = first; i < _entries.size(); ++i)
            _entries[i].revived = false;
    } catch (...) {
        // The fault may have come out of `read`, with the flag still set; left so, later loads
        // would count as nested and never be finished.
        _reading = false;
        for (; _entries.size() > first; _entries.pop_back()) {
            Entry& entry = _entries.back();
            _byKey.erase(entry.key);
            // One that came back may still be held, so it goes back among the released.
            if (std::exchange(entry.revived, false)) {
                static_cast<Asset*>(entry.object)->MarkDestroyed();
                _released.emplace(entry.origin, std::move(entry));
            }
        }
        throw;
    }
}

// The entry is taken by value because an `OnLoaded` that loads more content can make `_entries`
// grow, which would leave a reference to an element dangling.
void ContentLibrary::FinishLoading(Entry entry) {
    auto* asset = dynamic_cast<Asset*>(entry.object);
    if (!asset)
        return;
    try {
        asset->OnLoaded();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        // Other exceptions do not name the file, so they are turned into a `ContentError` that
        // does.
        ThrowContentError(entry.file, "", error.what());
    }
}

void ContentLibrary::LoadFile(const std::string& path) {
    if (_files.KindOf(path) == ContentFiles::Kind::Text) {
        static_cast<TextAsset&>(AddAsset(TypeOf<TextAsset>(), path, path)).text = _files.Read(path);
    } else if (_blueprints->IsAsset(path)) {
        ContentReader(*this, path).ReadAsset(_blueprints->AssetAt(path));
    } else {
        const Blueprint& blueprint = _blueprints->ObjectAt(path);
        const std::shared_ptr<SceneObject> root = World::MakeTemplate({});
        // The root is kept before it is read, so that a file that refers back to this one finds
        // the root instead of loading it again.
        Keep({path, path, root.get(), root});
        ContentReader(*this, path).ReadObject(blueprint, *root);
    }
}

Asset& ContentLibrary::AddAsset(const TypeInfo& type, const std::string& key, const std::string& file,
                                std::string origin) {
    // An asset without a key has to get its origin from the caller, as nothing else would tell it
    // apart.
    if (origin.empty())
        origin = key;
    // The same object comes back, so that whoever still holds it sees it loaded again.
    for (auto [released, end] = _released.equal_range(origin); released != end; ++released) {
        // The same place may now give another class, and an object cannot change its class, so
        // such an entry stays where it is.
        if (&released->second.object->GetType() != &type)
            continue;
        Entry entry = std::move(released->second);
        _released.erase(released);
        auto& asset = static_cast<Asset&>(*entry.object);
        asset.Revive();
        ResetFields(type, dynamic_cast<void*>(&asset));
        entry.revived = true;
        // "Items/Bread" gives "Bread". Without a slash, `npos + 1` wraps to 0 and the whole key is
        // the name.
        asset.SetName(key.substr(key.rfind('/') + 1));
        entry.key = key;
        entry.file = file;
        Keep(std::move(entry));
        return asset;
    }

    const Value made = type.Create();
    Asset& asset = *made.As<Asset>();
    asset.SetName(key.substr(key.rfind('/') + 1));
    // The entry shares ownership with `made`, so the asset outlives this call. Keeping it before
    // its fields are read lets circular references find it.
    Keep({key, file, &asset, made.Owner(), std::move(origin)});
    return asset;
}

// Each frame of a release looks at the world afresh, so one that is still to finish sees what a new one would. Joining
// it spares a walk over all content; but one that an unload or a load follows would look too early.
AsyncOperation ContentLibrary::ReleaseUnused(World& world) {
    if (_releasing.IsDone() || world.LastPending() != _releasing)
        _releasing = world.Defer(Releasing());
    return _releasing;
}

// Marks entries from their first users outward and returns the unmarked ones. `entryOf` maps each
// part of a template to the template's entry, so a reference to one child or component keeps the
// whole template.
std::vector<Object*> ContentLibrary::FindUnused(const World& world) const {
    std::unordered_map<const Object*, std::size_t> entryOf;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (const auto* root = dynamic_cast<const SceneObject*>(_entries[i].object))
            ForEachPart(*root, [&](const Object& part) { entryOf.emplace(&part, i); });
        else
            entryOf.emplace(_entries[i].object, i);
    }
    const auto walkEntry = [](ReferenceWalk& walk, const Entry& entry) {
        if (const auto* root = dynamic_cast<const SceneObject*>(entry.object))
            walk.WalkTree(*root);
        else if (entry.object)
            walk.Walk(*entry.object);
    };

    // A `Ref` from outside the content is a use that no walk can see, so count them all, then take away those
    // inside the content.
    std::vector<int> outerHolders(_entries.size(), 0);
    for (const auto& [part, i] : entryOf)
        outerHolders[i] += part->HolderCount();
    // Only references that hold are taken off. An asset with three holders, two of them in content
    // fields, is left with one and so counts as used.
    const auto countInner = [&](Object& target, bool holds) {
        if (const auto found = entryOf.find(&target); holds && found != entryOf.end())
            --outerHolders[found->second];
    };
    ReferenceWalk inner(countInner);
    for (const Entry& entry : _entries)
        walkEntry(inner, entry);
    // Released assets are still alive and their fields still hold others; if they were left out,
    // those holds would look like uses from outside.
    for (const auto& [origin, entry] : _released)
        walkEntry(inner, entry);

    std::vector<char> used(_entries.size(), false);
    std::vector<std::size_t> reached;
    const auto use = [&](std::size_t i) {
        // Each entry is queued once, so references in a circle come to an end.
        if (!std::exchange(used[i], true))
            reached.push_back(i);
    };
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (outerHolders[i] > 0 || _taken.contains(_entries[i].object))
            use(i);
    }
    // Here a reference counts whether it holds or not, since its target has to stay for whoever
    // follows it.
    const auto useReached = [&](Object& target, bool) {
        if (const auto found = entryOf.find(&target); found != entryOf.end())
            use(found->second);
    };
    ReferenceWalk live(useReached);
    for (const auto& scene : world.Scenes()) {
        for (const SceneObject* root : scene->RootObjects())
            live.WalkTree(*root);
    }
    // What a used entry refers to is used as well, so the walk goes on until no new entry turns
    // up.
    while (!reached.empty()) {
        const std::size_t i = reached.back();
        reached.pop_back();
        walkEntry(live, _entries[i]);
    }

    std::vector<Object*> unused;
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (!used[i])
            unused.push_back(_entries[i].object);
    }
    return unused;
}

void ContentLibrary::Release(Object& unused) {
    const auto place = std::ranges::find(_entries, &unused, &Entry::object);
    if (place == _entries.end())
        return;
    Entry entry = std::move(*place);
    _entries.erase(place);
    // `Keep` does not replace an existing key, so the key may belong to another object and must
    // then stay.
    if (const auto keyed = _byKey.find(entry.key); keyed != _byKey.end() && keyed->second == &unused)
        _byKey.erase(keyed);

    if (auto* root = dynamic_cast<SceneObject*>(&unused)) {
        // The template goes when `entry`, which owns it, leaves scope; marking it dead has to come
        // before that.
        World::MarkDead(*root);
        return;
    }
    auto& asset = static_cast<Asset&>(unused);
    RunGuarded([&] { asset.OnUnloaded(); }, &asset);
    asset.MarkDestroyed();
    // Moving the owner along keeps the asset's memory valid for code that still points to it. The
    // pair copies the origin before it moves the entry.
    _released.emplace(entry.origin, std::move(entry));
}

// Readers point into blueprints of the old shelf, so this must not run while a load is under way.
void ContentLibrary::ForgetParsedFiles() {
    _blueprints = std::make_unique<BlueprintShelf>(_files);
}

void ContentLibrary::UnloadAll() {
    if (std::exchange(_unloaded, true))
        return;
    // Released assets are no longer in `_entries`, so their `OnUnloaded` is not called a second
    // time.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (auto* asset = dynamic_cast<Asset*>(_entries[i].object))
            RunGuarded([&] { asset->OnUnloaded(); }, asset);
    }
}

void ContentLibrary::Keep(Entry entry) {
    // Without a key the object is owned but cannot be looked up. With a key already taken, the
    // earlier object stays the one that is found.
    if (!entry.key.empty())
        _byKey.emplace(entry.key, entry.object);
    _entries.push_back(std::move(entry));
}

Value Content::Find(std::string_view path, const TypeInfo& type) {
    return SelectAs(Engine::Current().GetContent().Take(std::string(path)), type);
}

AsyncOperation Content::ReleaseUnused() {
    return Engine::Current().GetContent().ReleaseUnused(World::Current());
}

std::vector<std::string> Content::List(std::string_view folder) {
    return Engine::Current().GetContent().List(folder);
}

void Content::ThrowNotFound(std::string_view path, const TypeInfo& type) {
    throw ContentError(Format("There is no {0} at \"{1}\".", type.Name(), path));
}

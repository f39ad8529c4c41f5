#include "engine/content/ContentLibrary.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/Engine.h"
#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/World.h"

DESCRIBE(Asset).Property("name", &Asset::Name);
DESCRIBE(TextAsset).Field("text", &TextAsset::text);

ContentLibrary::ContentLibrary(const ContentFiles& files)
    : _files(files), _blueprints(std::make_unique<BlueprintShelf>(files)) {}

ContentLibrary::~ContentLibrary() = default;

Object* ContentLibrary::Find(const std::string& path) {
    if (!FindLoaded(path) && IsLoadable(path))
        Load([&] { LoadFile(path); });
    return FindLoaded(path);
}

Object* ContentLibrary::FindLoaded(const std::string& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second;
}

bool ContentLibrary::IsLoadable(const std::string& path) {
    const auto kind = _files.KindOf(path);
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
    Load([&] { ContentReader(*this, path).ReadObject(_blueprints->ObjectAt(path), *roots); });
    if (!roots->Components().empty())
        ThrowContentError(path, "", "a scene has root objects, and no components of its own");
    return roots;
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
    if (_reading)
        return read();

    const std::size_t first = _entries.size();
    try {
        _reading = true;
        read();
        _reading = false;
        // Last first, so that what an asset refers to is ready before it is.
        for (std::size_t i = _entries.size(); i-- > first;)
            FinishLoading(_entries[i]);
    } catch (...) {
        _reading = false;
        for (; _entries.size() > first; _entries.pop_back())
            _byKey.erase(_entries.back().key);
        throw;
    }
}

void ContentLibrary::FinishLoading(Entry entry) {
    auto* asset = dynamic_cast<Asset*>(entry.object);
    if (!asset)
        return;
    try {
        asset->OnLoaded();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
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
        Keep({path, path, root.get(), root});
        ContentReader(*this, path).ReadObject(blueprint, *root);
    }
}

Asset& ContentLibrary::AddAsset(const TypeInfo& type, const std::string& key, const std::string& file) {
    const Value made = type.Create();
    Asset& asset = *made.As<Asset>();
    asset.SetName(key.substr(key.rfind('/') + 1));
    Keep({key, file, &asset, made.Owner()});
    return asset;
}

void ContentLibrary::Keep(Entry entry) {
    if (!entry.key.empty())
        _byKey.emplace(entry.key, entry.object);
    _entries.push_back(std::move(entry));
}

Value Content::Find(std::string_view path, const TypeInfo& type) {
    return SelectAs(Engine::Current().GetContent().Find(std::string(path)), type);
}

std::vector<std::string> Content::List(std::string_view folder) {
    return Engine::Current().GetContent().List(folder);
}

void Content::ThrowNotFound(std::string_view path, const TypeInfo& type) {
    throw ContentError(Format("There is no {0} at \"{1}\".", type.Name(), path));
}

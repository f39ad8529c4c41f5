/*
 * Keeps a map from item id to template object, filled from the content folder on first use, and
 * answers lookups and item creation from it. Reads go through ItemPrefabs, which loads the map
 * while it is empty. Creation finds the template, swaps a placeholder for a real item, then
 * instantiates and sets up the copy. A load also hands the templates to ObtainingAndUsageInfo, so
 * their links are rebuilt with it.
 */
#include "game/board/items/ItemFactory.h"

#include "core/log/Log.h"
#include "engine/content/Content.h"
#include "engine/text/InlineSprites.h"
#include "game/board/items/DummyItem.h"
#include "game/board/items/ObtainingAndUsageInfo.h"

#include <charconv>

namespace {

constexpr std::string_view TemplateFolder = "ItemPrefabs";

GameStatic<OrderedMap<int, Ref<SceneObject>>> prefabs;

} // namespace

void ItemFactory::SetupFactory(bool ignoreDuplicates) {
    prefabs.Clear();
    for (const BaseItemScript* item : Content::LoadAll<BaseItemScript>(TemplateFolder)) {
        Ref<SceneObject>& entry = prefabs[item->uniqueId];
        // The flag silences the report only. In either case the template loaded last keeps the id.
        if (entry && !ignoreDuplicates)
            Log::Error("duplicate items for id {0}! {1} and {2}", item->uniqueId, item->Owner().Name(), entry->Name());
        entry = item->Owner();
    }

    InlineSprites::SetResolver(&ItemFactory::IconBySpriteName);
    // AllItems loads the map when it is empty, so without this check an empty folder would make
    // the two call each other without end.
    if (!prefabs.empty())
        ObtainingAndUsageInfo::SetupObtainingAndUsageInfos(AllItems());
}

void ItemFactory::EnsurePrefabMapExists(bool ignoreDuplicates) {
    if (prefabs.empty())
        SetupFactory(ignoreDuplicates);
}

const OrderedMap<int, Ref<SceneObject>>& ItemFactory::ItemPrefabs() {
    EnsurePrefabMapExists(true);
    return prefabs;
}

std::vector<SceneObject*> ItemFactory::AllItemPrefabs() {
    const std::vector<Ref<SceneObject>> all = ItemPrefabs().Values();
    return {all.begin(), all.end()};
}

std::vector<BaseItemScript*> ItemFactory::AllItems() {
    std::vector<BaseItemScript*> items;
    for (const auto& [id, prefab] : ItemPrefabs())
        items.push_back(&prefab->RequireComponent<BaseItemScript>());
    return items;
}

SceneObject* ItemFactory::GetItemPrefab(int id) {
    SceneObject* prefab = ItemPrefabs().GetOr(id);
    if (!prefab)
        Log::Error("trying to get item with id: {0} that doesn't exist!", id);
    return prefab;
}

BaseItemScript* ItemFactory::GetPrefabBaseItem(int id) {
    const SceneObject* prefab = ItemPrefabs().GetOr(id);
    return prefab ? prefab->GetComponent<BaseItemScript>() : nullptr;
}

const Sprite* ItemFactory::IconBySpriteName(std::string_view name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "12" gives id 12, while "12a" leaves a rest and gives null.
    const bool isId = error == std::errc() && end == name.data() + name.size();
    const BaseItemScript* item = isId ? GetPrefabBaseItem(id) : nullptr;
    return item ? item->Icon() : nullptr;
}

BaseItemScript* ItemFactory::ResolvePlaceholders(BaseItemScript* itemTemplate) {
    // A placeholder may yield another placeholder, hence the loop. A null ends it, as the cast of
    // null is null.
    while (const auto* placeholder = dynamic_cast<DummyItem*>(itemTemplate))
        itemTemplate = placeholder->GetRealItem();
    return itemTemplate;
}

BaseItemScript* ItemFactory::CreateItem(int id, SceneObject* parent) {
    BaseItemScript* requested = GetPrefabBaseItem(id);
    if (!requested) {
        Log::Error("trying to create item with id: {0} that doesn't exist!", id);
        return nullptr;
    }

    const BaseItemScript* real = ResolvePlaceholders(requested);
    if (!real)
        return nullptr;
    BaseItemScript* item = Instantiate(real, parent);
    item->Owner().SetName(requested->Owner().Name());
    item->Setup();
    return item;
}

void ItemFactory::RegisterNewItem(BaseItemScript& item) {
    // The templates must load first, because a single entry in an empty map would make it count as
    // filled.
    EnsurePrefabMapExists(true);
    prefabs[item.uniqueId] = item.Owner();
}

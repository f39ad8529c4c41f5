#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/scene/SceneObject.h"

class BaseItemScript;
class Sprite;

/// The item templates by item id. It fills itself on first use.
namespace ItemFactory {

/// Loads the templates afresh and works out how each item is obtained and used.
void SetupFactory(bool ignoreDuplicates);
void EnsurePrefabMapExists(bool ignoreDuplicates);

const OrderedMap<int, Ref<SceneObject>>& ItemPrefabs();
std::vector<SceneObject*> AllItemPrefabs();
/// The same templates, as items.
std::vector<BaseItemScript*> AllItems();

/// Logs an error and gives null for an unknown id.
SceneObject* GetItemPrefab(int id);
/// Null for an unknown id.
BaseItemScript* GetPrefabBaseItem(int id);
/// The icon of the item whose id is written in the name, as `BaseItemScript::SpriteTag` does; null for any other name.
/// Labels ask it for their inline sprites.
const Sprite* IconBySpriteName(std::string_view name);
/// The template itself, or what a placeholder stands for this time, which may be nothing.
BaseItemScript* ResolvePlaceholders(BaseItemScript* itemTemplate);

/// A new item that is in no level yet. Null for an unknown id and for a placeholder that yields nothing.
BaseItemScript* CreateItem(int id, SceneObject* parent);
/// Replaces any template with the same id.
void RegisterNewItem(BaseItemScript& item);

} // namespace ItemFactory

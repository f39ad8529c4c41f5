/*
 * Lists the game's items in a debug menu, filtered by kind and by a search text. At the start the
 * items are sorted into kinds, then one view per item is created and shared by the kinds it
 * belongs to. After that the toggles, the All and None buttons and the search field only switch
 * views on and off through UpdateUI. A tap on a view is passed on through ItemClicked, so the list
 * itself doesn't decide what happens to the item.
 */
#include "game/menus/debug/DebugMenuItemList.h"

#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/customers/NPCTrader.h"

#include <unordered_map>

DESCRIBE(DebugMenuItemList::ItemType).Field("toggle", &DebugMenuItemList::ItemType::toggle);

DESCRIBE(DebugMenuItemList)
    .Field("itemViewParent", &DebugMenuItemList::itemViewParent, FieldFlags::Required)
    .Field("itemViewPrefab", &DebugMenuItemList::itemViewPrefab, FieldFlags::Required)
    .Field("inputField", &DebugMenuItemList::inputField, FieldFlags::Required)
    .Field("allButton", &DebugMenuItemList::allButton, FieldFlags::Required)
    .Field("noneButton", &DebugMenuItemList::noneButton, FieldFlags::Required)
    .Field("ingredients", &DebugMenuItemList::ingredients)
    .Field("food", &DebugMenuItemList::food)
    .Field("harvestables", &DebugMenuItemList::harvestables)
    .Field("trucks", &DebugMenuItemList::trucks)
    .Field("ribbons", &DebugMenuItemList::ribbons)
    .Field("decorations", &DebugMenuItemList::decorations)
    .Field("npcs", &DebugMenuItemList::npcs)
    .Field("tools", &DebugMenuItemList::tools)
    .Field("repairables", &DebugMenuItemList::repairables)
    .Field("clearables", &DebugMenuItemList::clearables)
    .Field("others", &DebugMenuItemList::others);

// Views are created in this order, so an item takes its place in the list from the first kind it
// belongs to. A new kind needs an entry here and a larger array size.
std::array<DebugMenuItemList::ItemType*, 11> DebugMenuItemList::ItemTypes() {
    return {&ingredients, &food,  &harvestables, &trucks,     &ribbons, &decorations,
            &npcs,        &tools, &repairables,  &clearables, &others};
}

void DebugMenuItemList::OnStart() {
    allButton->onClick.Subscribe(this, [this] { SetAllOn(true); });
    noneButton->onClick.Subscribe(this, [this] { SetAllOn(false); });
    inputField->EditEnded.Subscribe(this, &DebugMenuItemList::UpdateUI);
    for (ItemType* kind : ItemTypes())
        kind->toggle->ValueChanged.Subscribe(this, &DebugMenuItemList::UpdateUI);
    // Must be finished before CreateSlots, which reads the Items lists filled here.
    for (BaseItemScript* item : ItemFactory::AllItems())
        ClassifyItem(*item);
    CreateSlots();
    // Starts with every kind off, so the list stays empty until a toggle or the All button is
    // used.
    SetAllOn(false);
}

void DebugMenuItemList::ClassifyItem(BaseItemScript& item) {
    // Most rules look at the last item of the merge chain, so that the earlier steps of a chain
    // land in the same kinds as its end.
    const BaseItemScript& last = *item.LastItemInMergeChain();
    const auto& info = item.ObtainingUsage();
    const auto& lastInfo = last.ObtainingUsage();
    const std::string& name = last.Owner().Name();
    const bool isRibbon = Strings::ContainsIgnoreCase(name, "ribbon") || Strings::ContainsIgnoreCase(name, "keyitem");
    const Consumable* consumable = last.GetComponent<Consumable>();

    // An item joins every kind whose rule holds, not just the first. Food is the exception that
    // asks about the item itself, so one step of a chain can be food while another is not. A
    // ribbon never counts as a decoration, even with that component.
    const std::pair<ItemType*, bool> rules[] = {
        {&ingredients, lastInfo && !lastInfo->CraftableTo.empty()},
        {&food, info && !info->CraftableFrom.empty()},
        {&harvestables, lastInfo && lastInfo->HarvestableTo},
        {&trucks, last.GetComponent<ApplianceScript>() != nullptr},
        {&ribbons, isRibbon},
        {&decorations, !isRibbon && last.GetComponent<Decoration>()},
        {&npcs, last.GetComponent<NPCTrader>() != nullptr},
        {&tools, lastInfo && !lastInfo->RepairWithThis.empty()},
        {&repairables, lastInfo && lastInfo->RepairableWith},
        {&clearables, consumable && consumable->energyToConsume > 0},
    };
    bool joinedAny = false;
    for (const auto& [kind, joins] : rules) {
        if (joins)
            kind->Items.emplace_back(&item);
        joinedAny |= joins;
    }
    // Catches what no rule took, for example an item whose chain ends in a consumable with an
    // energy cost of 0 and that fits nothing else.
    if (!joinedAny)
        others.Items.emplace_back(&item);
}

void DebugMenuItemList::CreateSlots() {
    std::unordered_map<int, CraftingItemView*> slots;
    for (ItemType* kind : ItemTypes()) {
        for (const Ref<BaseItemScript>& item : kind->Items) {
            // A reference into the map: a new id starts as null, and assigning the view below
            // stores it for the next kind with the same item.
            CraftingItemView*& slot = slots[item->uniqueId];
            if (!slot) {
                slot = Instantiate(itemViewPrefab, itemViewParent);
                slot->Populate(item.Get(), 1, {.expandDummies = false});
                slot->Clicked.Subscribe(this, [this](BaseItemScript* picked) { ItemClicked.Raise(picked); });
            }
            // Added for each kind even when the view already exists: an item that is both food and
            // a tool has one view, listed twice.
            kind->ItemViews.emplace_back(slot);
        }
    }
}

void DebugMenuItemList::SetAllOn(bool value) {
    // Set without notifying, as each toggle's change would otherwise refresh the whole list; one
    // refresh afterwards is enough.
    for (ItemType* kind : ItemTypes())
        kind->toggle->SetIsOnWithoutNotify(value);
    UpdateUI();
}

void DebugMenuItemList::UpdateUI() {
    const std::string search = Strings::ToLower(inputField->GetText());
    // Text that is not a number becomes -1, which SearchMatch never accepts as an id.
    const int searchId = Strings::ParseInt(search).value_or(-1);
    // The kinds that are on come last, so that they decide for a slot that is of several.
    for (const bool isOn : {false, true}) {
        for (const ItemType* kind : ItemTypes()) {
            if (kind->toggle->IsOn() != isOn)
                continue;
            // For a view in food (on) and tools (off), the first pass hides it through tools and
            // the second shows it through food if the search matches.
            for (const Ref<CraftingItemView>& slot : kind->ItemViews)
                slot->Owner().SetActive(isOn && SearchMatch(search, searchId, *slot->item));
        }
    }
}

// An id must match in full, while names match in part: "12" finds the item with id 12 but not 120,
// unless its object name or display name contains "12". An empty search matches everything.
bool DebugMenuItemList::SearchMatch(const std::string& search, int searchId, const BaseItemScript& item) {
    return search.empty() || (searchId >= 0 && searchId == item.uniqueId) ||
           Strings::ContainsIgnoreCase(item.Owner().Name(), search) ||
           Strings::ContainsIgnoreCase(item.displayName, search);
}

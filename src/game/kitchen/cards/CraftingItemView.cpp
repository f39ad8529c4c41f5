/*
 * Fills one item slot with an icon, an amount and a name. Populate stores the item first, because
 * ShowAmount and ShowName read it from the field; SetFilled then switches between the empty and
 * the filled look. PopulateCurrency shows an icon without an item and keeps the name labels off.
 * SetTextWithAmountNeeded overwrites the amount label, so it has to come after either of them.
 */
#include "game/kitchen/cards/CraftingItemView.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"

// Only image is marked Required, and both populating methods use it without a null test. The other
// parts that the code below touches are tested first, so a template may leave them out.
DESCRIBE(CraftingItemView)
    .Field("image", &CraftingItemView::image, FieldFlags::Required)
    .Field("text", &CraftingItemView::text)
    .Field("nameText", &CraftingItemView::nameText)
    .Field("nameTextTMP", &CraftingItemView::nameTextTMP)
    .Field("nameTextFormat", &CraftingItemView::nameTextFormat)
    .Field("item", &CraftingItemView::item)
    .Field("textValidColor", &CraftingItemView::textValidColor)
    .Field("textInvalidColor", &CraftingItemView::textInvalidColor)
    .Field("emptySlot", &CraftingItemView::emptySlot)
    .Field("notEmptySlot", &CraftingItemView::notEmptySlot)
    .Field("background", &CraftingItemView::background)
    .Field("hideBackground", &CraftingItemView::hideBackground)
    .Field("usePrefabName", &CraftingItemView::usePrefabName)
    .Field("button", &CraftingItemView::button)
    .Field("buttonText", &CraftingItemView::buttonText)
    .Field("rareText", &CraftingItemView::rareText)
    .Field("rareItemBackgroundColor", &CraftingItemView::rareItemBackgroundColor)
    .Method("ButtonClicked", &CraftingItemView::ButtonClicked);

void CraftingItemView::OnUpdate() {
    // Applied on each update, so a direct SetActive on the background lasts only if hideBackground
    // agrees with it.
    if (background)
        background->SetActive(!hideBackground);
}

void CraftingItemView::Populate(BaseItemScript* shownItem, int amount, const ItemSlotOptions& options) {
    // The field holds the resolved item, so ButtonClicked raises that one and not the placeholder.
    item = options.expandDummies ? ItemFactory::ResolvePlaceholders(shownItem) : shownItem;

    Sprite* itemIcon = item ? item->Icon() : nullptr;
    image->sprite = options.overrideIcon ? options.overrideIcon : itemIcon;
    image->SetEnabled(item || options.overrideIcon);
    ShowAmount(amount, options);
    ShowName();
    SetFilled(static_cast<bool>(item));
    if (options.isRareItem)
        ShowRareLook();
}

void CraftingItemView::PopulateCurrency(Sprite* icon, int amount) {
    image->sprite = icon;
    image->SetEnabled(true);
    // The icon is passed as overrideIcon too, since ShowAmount hides the label when there is
    // neither an item nor such an icon.
    ShowAmount(amount, {.showQtyOne = true, .overrideIcon = icon});
    SetNameEnabled(false);
    SetFilled(true);
}

void CraftingItemView::SetTextWithAmountNeeded(int amount, int needed, bool color) {
    if (!text)
        return;
    text->SetText(Format("{0}/{1}", amount, needed));
    if (color)
        text->color = amount < needed ? textInvalidColor : textValidColor;
    // Populate may have switched the label off, as it does for a single item.
    text->SetEnabled(true);
}

void CraftingItemView::SetNameText(const std::string& newText) {
    for (Text* label : {nameText.Get(), nameTextTMP.Get()}) {
        if (label)
            label->SetText(newText);
    }
}

void CraftingItemView::ShowAmount(int amount, const ItemSlotOptions& options) {
    if (!text)
        return;
    const std::string prefix = options.amountPrefix.empty() ? "x" : options.amountPrefix;
    text->SetText(options.amountText.value_or(Format("{0}{1}", prefix, amount)));

    // An empty amountText does not force the label on. With the default options an amount of 3
    // shows "x3" and an amount of 1 is hidden.
    const bool hasOwnText = options.amountText && !options.amountText->empty();
    text->SetEnabled((item || options.overrideIcon) && (amount > 1 || options.showQtyOne || hasOwnText));
}

void CraftingItemView::ShowName() {
    SetNameEnabled(static_cast<bool>(item));
    if (!item) {
        SetNameText({});
        return;
    }
    const std::string& name = usePrefabName ? item->Owner().Name() : item->displayName;
    SetNameText(nameTextFormat.empty() ? name : Format(nameTextFormat, name));
}

void CraftingItemView::SetNameEnabled(bool enabled) {
    for (Text* label : {nameText.Get(), nameTextTMP.Get()}) {
        if (label)
            label->SetEnabled(enabled);
    }
}

void CraftingItemView::SetFilled(bool filled) {
    if (emptySlot)
        emptySlot->SetActive(!filled);
    if (notEmptySlot)
        notEmptySlot->SetActive(filled);
}

void CraftingItemView::ShowRareLook() {
    if (rareText)
        rareText->Owner().SetActive(true);
    if (Image* panel = background ? background->GetComponent<Image>() : nullptr)
        panel->color = rareItemBackgroundColor;
}

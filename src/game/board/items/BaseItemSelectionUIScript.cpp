/*
 * Drives the overlay that belongs to an item: OnCreated fits its parts to the item once, and the
 * other methods move or switch single parts on request. They write straight to the scene objects,
 * so what is shown is whatever was set last.
 */
#include "game/board/items/BaseItemSelectionUIScript.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/board/items/BaseItemScript.h"

// Every part but rangeIndicator is Required, which is why the methods use the others without a
// null check.
DESCRIBE(BaseItemSelectionUIScript)
    .Field("ArrowRight", &BaseItemSelectionUIScript::ArrowRight, FieldFlags::Required)
    .Field("ArrowLeft", &BaseItemSelectionUIScript::ArrowLeft, FieldFlags::Required)
    .Field("ArrowTop", &BaseItemSelectionUIScript::ArrowTop, FieldFlags::Required)
    .Field("ArrowBottom", &BaseItemSelectionUIScript::ArrowBottom, FieldFlags::Required)
    .Field("ItemInfoContainer", &BaseItemSelectionUIScript::ItemInfoContainer, FieldFlags::Required)
    .Field("NameLabel", &BaseItemSelectionUIScript::NameLabel, FieldFlags::Required)
    .Field("NameLabelShadow", &BaseItemSelectionUIScript::NameLabelShadow, FieldFlags::Required)
    .Field("InfoLabel", &BaseItemSelectionUIScript::InfoLabel, FieldFlags::Required)
    .Field("InfoLabelShadow", &BaseItemSelectionUIScript::InfoLabelShadow, FieldFlags::Required)
    .Field("Grid", &BaseItemSelectionUIScript::Grid, FieldFlags::Required)
    .Field("GridGreen", &BaseItemSelectionUIScript::GridGreen, FieldFlags::Required)
    .Field("GridRed", &BaseItemSelectionUIScript::GridRed, FieldFlags::Required)
    .Field("rangeIndicator", &BaseItemSelectionUIScript::rangeIndicator);

void BaseItemSelectionUIScript::OnCreated() {
    const Ref<BaseItemScript> item = GetComponentInParent<BaseItemScript>();
    const Vector3 size = item->GetSize();

    // The overlay grows with its item, and dividing cancels that: at a width of 2, a scale of 1
    // becomes 0.5 and shows as 1 again. The width must not be zero.
    for (SceneObject* part : {ArrowRight, ArrowLeft, ArrowTop, ArrowBottom, ItemInfoContainer})
        part->SetLocalScale(part->LocalScale() / size.x);
    NameLabel->text = NameLabelShadow->text = item->Owner().Name();
    InfoLabel->text = InfoLabelShadow->text = "";
    // The footprint lies flat, so the sprite's second dimension is the item's z.
    Grid->size = {size.x, size.z};
}

void BaseItemSelectionUIScript::SetGridToPosition(Vector3 newPosition) {
    SceneObject& grid = Grid->Owner();
    grid.SetPosition({newPosition.x, grid.Position().y, newPosition.z});
}

void BaseItemSelectionUIScript::SetGridColor(Color color) {
    if (color == Color::Green)
        Grid->sprite = GridGreen;
    else if (color == Color::Red)
        Grid->sprite = GridRed;
}

void BaseItemSelectionUIScript::SetRangeVisibility(bool isTrue) {
    if (rangeIndicator)
        rangeIndicator->SetActive(isTrue);
}

void BaseItemSelectionUIScript::ShowGrid(bool isTrue) {
    Grid->Owner().SetActive(isTrue);
}

void BaseItemSelectionUIScript::ShowInfoLabel(bool isTrue, const std::string& text) {
    for (WorldText* label : {InfoLabel, InfoLabelShadow}) {
        label->Owner().SetActive(isTrue);
        // The text is replaced even when the label is being hidden, so the old text does not come
        // back later.
        label->text = text;
    }
}

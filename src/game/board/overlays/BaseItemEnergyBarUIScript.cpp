/*
 * Draws a progress bar whose main fill jumps to a new value while a second fill waits and then
 * slides after it. SetProgress sets the target width and restarts both timers, and OnUpdate spends
 * first the hold timer and then the slide timer. A width of NoWidth means that no slide is
 * pending.
 */
#include "game/board/overlays/BaseItemEnergyBarUIScript.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(BaseItemEnergyBarUIScript)
    .Field("ProgressContainer", &BaseItemEnergyBarUIScript::ProgressContainer, FieldFlags::Required)
    .Field("ProgressFiller", &BaseItemEnergyBarUIScript::ProgressFiller, FieldFlags::Required)
    .Field("BurnInFiller", &BaseItemEnergyBarUIScript::BurnInFiller, FieldFlags::Required)
    .Field("shouldChangeColor", &BaseItemEnergyBarUIScript::shouldChangeColor)
    .Field("burnInHoldTime", &BaseItemEnergyBarUIScript::burnInHoldTime)
    .Field("burnInTickdownTime", &BaseItemEnergyBarUIScript::burnInTickdownTime)
    .Method("SetProgress", &BaseItemEnergyBarUIScript::SetProgress)
    .Method("SetHeight", &BaseItemEnergyBarUIScript::SetHeight)
    .Method("SetFillerColor", &BaseItemEnergyBarUIScript::SetFillerColor)
    .Method("ShouldDoGradientColors", &BaseItemEnergyBarUIScript::ShouldDoGradientColors);

namespace {

constexpr float GreenFrom = 0.8f;
constexpr float YellowFrom = 0.5f;
constexpr Color BarYellow{1, 235 / 255.0f, 4 / 255.0f};

// Both thresholds are inclusive: 0.8 is green, 0.79 and 0.5 are yellow, and 0.49 is red.
Color ColorFor(float progress) {
    if (progress >= GreenFrom)
        return Color::Green;
    return progress >= YellowFrom ? BarYellow : Color::Red;
}

} // namespace

void BaseItemEnergyBarUIScript::OnCreated() {
    const BaseItemScript* item = GetComponentInParent<BaseItemScript>();
    if (!item)
        return;
    _fillerFullLength = ProgressFiller->size.x;
    // Dividing by the item's size offsets the scale inherited from it: for an item of size 2, a
    // scale of 1 becomes 0.5.
    ProgressContainer->SetLocalScale(ProgressContainer->LocalScale() / item->GetSize().x);
}

void BaseItemEnergyBarUIScript::SetProgress(float progress) {
    _targetWidth = _fillerFullLength * progress;
    ProgressFiller->size.x = _targetWidth;
    // Takes the starting width only when no slide is pending; a change during a slide keeps the
    // earlier start and gets a new target.
    if (_initialWidth < 0)
        _initialWidth = BurnInFiller->size.x;
    _holdTimer = burnInHoldTime;
    _tickdownTimer = burnInTickdownTime;
    if (shouldChangeColor)
        SetFillerColor(ColorFor(progress));
}

void BaseItemEnergyBarUIScript::SetHeight(float height) {
    const Vector3 position = ProgressContainer->LocalPosition();
    ProgressContainer->SetLocalPosition({position.x, height, position.z});
}

void BaseItemEnergyBarUIScript::SetFillerColor(Color color) {
    ProgressFiller->color = color;
}

void BaseItemEnergyBarUIScript::OnUpdate() {
    float& width = BurnInFiller->size.x;
    if (width == _targetWidth || _targetWidth <= 0)
        return;

    if (_holdTimer > 0) {
        _holdTimer -= Time::DeltaTime();
    } else if (_tickdownTimer > 0) {
        // The timer runs down, so the share falls from 1 at the starting width to 0 at the target:
        // sliding from 2 to 1 with half the time left gives 1.5.
        width = Maths::Lerp(_targetWidth, _initialWidth, _tickdownTimer / burnInTickdownTime);
        _tickdownTimer -= Time::DeltaTime();
    } else {
        // Lands exactly on the target, since the last slide step may stop short of it, and then
        // marks the slide as finished.
        width = _targetWidth;
        _initialWidth = _targetWidth = NoWidth;
    }
}

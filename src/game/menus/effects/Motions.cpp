/*
 * Moves, turns and scrolls objects with small independent components. The spinning ones add a step
 * to the current rotation on each update, while the scrolling ones derive their place from the
 * clock, so they gather no error and need no state beyond a start position. PinataAnimation alone
 * comes to an end and then removes itself.
 */
#include "game/menus/effects/Motions.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(RotateGlowScript).Field("speed", &RotateGlowScript::speed);

DESCRIBE(ConstantRotation).Field("speed", &ConstantRotation::speed);

DESCRIBE(UIScrollingBG)
    .Field("road", &UIScrollingBG::road, FieldFlags::Required)
    .Field("fg", &UIScrollingBG::fg, FieldFlags::Required)
    .Field("mg", &UIScrollingBG::mg, FieldFlags::Required)
    .Field("bg", &UIScrollingBG::bg, FieldFlags::Required)
    .Field("scrollSpeedRoad", &UIScrollingBG::scrollSpeedRoad)
    .Field("scrollSpeedFg", &UIScrollingBG::scrollSpeedFg)
    .Field("scrollSpeedMg", &UIScrollingBG::scrollSpeedMg)
    .Field("scrollSpeedBg", &UIScrollingBG::scrollSpeedBg);

DESCRIBE(UIScrollingBackground).Field("scrollSpeed", &UIScrollingBackground::scrollSpeed);

DESCRIBE(PinataAnimation)
    .Field("targetPosition", &PinataAnimation::targetPosition)
    .Field("holdTime", &PinataAnimation::holdTime);

namespace {

// How many times a layer's picture is repeated across its width.
constexpr float RoadRepeats = 5;
constexpr float SceneryRepeats = 1.75f;

// The step is multiplied on the right, so the axis is the object's own and turns with it.
// Normalizing keeps rounding errors from building up over many updates.
void Spin(SceneObject& object, Vector3 axis, float speed) {
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * Maths::AngleAxis(speed * Time::DeltaTime(), axis)));
}

} // namespace

void RotateGlowScript::OnUpdate() {
    Spin(Owner(), -ForwardAxis, speed);
}

void ConstantRotation::OnUpdate() {
    Spin(Owner(), UpAxis, speed);
}

void UIScrollingBG::OnFixedUpdate() {
    const float time = Time::Now();
    road->uvRect = {time * scrollSpeedRoad, 0, RoadRepeats, 1};
    fg->uvRect = {time * scrollSpeedFg, 0, SceneryRepeats, 1};
    mg->uvRect = {time * scrollSpeedMg, 0, SceneryRepeats, 1};
    bg->uvRect = {time * scrollSpeedBg, 0, SceneryRepeats, 1};
}

void UIScrollingBackground::OnUpdate() {
    // On a screen 1920 wide at 5 pixels a second, 400 seconds give 2000, which wraps to 80 pixels
    // right of the start.
    Owner().SetPosition(_startPos + RightAxis * Maths::Repeat(Time::Now() * scrollSpeed, Screen::Size().x));
}

void PinataAnimation::OnStart() {
    _initialPosition = Owner().Position();
    _holdCounter = holdTime;
}

// _holdCounter runs down from holdTime: with 0.5 seconds in all and 0.2 left, progress is 0.6. It
// is lowered after the move, so the first update still shows the start. A holdTime of zero or less
// goes straight to the target and avoids the division.
void PinataAnimation::OnUpdate() {
    const float progress = holdTime > 0 ? (holdTime - _holdCounter) / holdTime : 1;
    Owner().SetPosition(Maths::Lerp(_initialPosition, targetPosition, progress));
    _holdCounter -= Time::DeltaTime();
    // Removes this component only; the object stays.
    if (progress >= 1)
        Destroy(this);
}

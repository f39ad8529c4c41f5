/*
 * Moves a strip sideways with the finger, lets it glide and springs it onto the nearest page. The
 * drag handlers place the strip directly, while OnPostLayout either measures its speed during a
 * drag or lets Settle move it afterwards. Both paths use Measure and CalculateOffset, which work
 * in the view's own space. The shared velocity links them: a drag builds it up, and Settle spends
 * it.
 */
#include "game/menus/lists/SwipeRect.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace {

/// Distances and speeds below these count as none.
constexpr float Slack = 0.001f;
constexpr float SmallestJump = 0.01f;
constexpr float RestingSpeed = 1;

constexpr float RubberStiffness = 0.55f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedTracking = 10;

// Turns a pull past the end into the smaller stretch that is shown, with the same sign. The result
// nears viewSize but does not reach it: in a view of 1000, a pull of 1000 shows about 355.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::abs(overStretching) * RubberStiffness / viewSize + 1)) * viewSize *
           Maths::Sign(overStretching);
}

} // namespace

DESCRIBE_PRIVATE(SwipeRect)
    .Field("content", &SwipeRect::content)
    .Field("viewport", &SwipeRect::viewport)
    .Field("elasticity", &SwipeRect::elasticity)
    .Field("inertia", &SwipeRect::inertia)
    .Field("minVelocity", &SwipeRect::minVelocity)
    .Field("decelerationRate", &SwipeRect::decelerationRate)
    .Field("numSteps", &SwipeRect::_numSteps)
    .Property("numSteps", &SwipeRect::NumSteps, &SwipeRect::SetNumSteps)
    .Property("horizontalNormalizedPosition", &SwipeRect::HorizontalNormalizedPosition,
              &SwipeRect::SetHorizontalNormalizedPosition);

void SwipeRect::OnDisabled() {
    // Left set, the drag would keep Settle from running once the strip is enabled again.
    _drag.reset();
    StopMovement();
    Widget::OnDisabled();
}

SwipeRect::Boxes SwipeRect::Measure() const {
    const Rect view = ViewRect().LocalRect();
    const Rect strip = content->BoundsIn(ViewRect());
    // A strip smaller than the view is padded to the view's size, shared out by its pivot: 60 in a
    // view of 100 with pivot 0.5 gains 20 on each side. The hidden length is therefore not
    // negative.
    const Vector2 shortfall = glm::max(view.Size() - strip.Size(), 0.0f);
    const Vector2 min = strip.Min() - shortfall * content->Pivot();
    return {view, Rect::FromMinMax(min, min + strip.Size() + shortfall)};
}

// The result is added to the strip's x. With a view of 100, a strip of 500 and 5 steps, 400 is
// hidden and pages lie 100 apart; scrolled by 130, the nearest page is at 100, so the offset is 30
// to the right. Past either end, the offset leads back to that end.
float SwipeRect::CalculateOffset(const Boxes& boxes, float delta, bool toPage) const {
    const float scrolled = boxes.view.x - (boxes.strip.x + delta);
    const float hidden = boxes.strip.width - boxes.view.width;
    float offset = 0;
    if (scrolled < -Slack) {
        offset = scrolled;
    } else if (scrolled - hidden > Slack) {
        offset = scrolled - hidden;
    } else if (toPage) {
        const float pageWidth = _numSteps > 1 ? hidden / static_cast<float>(_numSteps - 1) : 0;
        offset = pageWidth > Slack ? scrolled - Maths::Round(scrolled / pageWidth) * pageWidth : scrolled;
    }
    // A fast glide is not pulled back; the spring waits until the strip slows down or the offset
    // points the way it is moving.
    const bool opposesGlide = std::abs(velocity) > minVelocity && Maths::Sign(offset) != Maths::Sign(velocity);
    return std::abs(offset) < Slack || opposesGlide ? 0 : offset;
}

void SwipeRect::SetStripX(float x) {
    if (x != StripX())
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void SwipeRect::OnBeginDrag(const PointerEventData& event) {
    if (content)
        _drag = Drag{ViewRect().ScreenToLocal(event.position).x, StripX()};
}

void SwipeRect::OnDrag(const PointerEventData& event) {
    if (!_drag || !content)
        return;
    const Boxes boxes = Measure();
    const float wanted = _drag->stripX + ViewRect().ScreenToLocal(event.position).x - _drag->pointerX;
    // During a drag only the ends resist; pages do not pull.
    const float offset = CalculateOffset(boxes, wanted - StripX(), false);
    SetStripX(offset == 0 ? wanted : wanted + offset - RubberDelta(offset, boxes.view.width));
}

void SwipeRect::OnPostLayout() {
    if (!content)
        return;
    // A frame in which no time passed is skipped, which also keeps the speed below from dividing
    // by zero.
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime > 0 && !_drag)
        Settle(deltaTime);
    else if (deltaTime > 0 && inertia)
        velocity = Maths::Lerp(velocity, (StripX() - _previousX) / deltaTime, deltaTime * SpeedTracking);

    const Boxes boxes = Measure();
    _previousX = StripX();
    // On the first pass there are no earlier boxes, so the new ones are compared with themselves
    // and no event is raised.
    if (std::exchange(_previousBoxes, boxes).value_or(boxes) != boxes)
        onValueChanged.Raise(NormalizedPosition());
}

void SwipeRect::Settle(float deltaTime) {
    const float offset = CalculateOffset(Measure(), 0, true);
    if (offset != 0)
        SetStripX(Maths::SmoothDamp(StripX(), StripX() + offset, velocity, elasticity, deltaTime));
    else
        velocity = inertia ? velocity * std::pow(decelerationRate, deltaTime) : 0;

    // This comes between the two moves so that a glide too slow to matter stops before it adds
    // another step.
    if (std::abs(velocity) < RestingSpeed)
        velocity = 0;
    if (offset == 0)
        SetStripX(StripX() + velocity * deltaTime);
}

Vector2 SwipeRect::NormalizedPosition() const {
    const auto [view, strip] = Measure();
    Vector2 position{};
    for (const int axis : {0, 1}) {
        const float scrolled = view.Min()[axis] - strip.Min()[axis];
        // With nothing hidden the ratio would divide by zero, so the answer is just one end or the
        // other.
        if (Maths::Approximately(strip.Size()[axis], view.Size()[axis]))
            position[axis] = scrolled > 0 ? 1 : 0;
        else
            position[axis] = scrolled / (strip.Size()[axis] - view.Size()[axis]);
    }
    return position;
}

void SwipeRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void SwipeRect::SetNormalizedPosition(float value, int axis) {
    Ui::UpdateLayout();
    const auto [view, strip] = Measure();
    const float hidden = strip.Size()[axis] - view.Size()[axis];
    Vector2 jump{};
    jump[axis] = view.Min()[axis] - value * hidden - strip.Min()[axis];
    // A jump that is not finite or is too small is dropped, and a running glide then goes on.
    if (!std::isfinite(jump[axis]) || std::abs(jump[axis]) <= SmallestJump)
        return;
    content->SetAnchoredPosition(content->AnchoredPosition() + jump);
    // The velocity is horizontal, so a vertical jump leaves it alone.
    if (axis == 0)
        StopMovement();
}

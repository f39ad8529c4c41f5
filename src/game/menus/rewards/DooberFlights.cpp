/*
 * Flies reward icons from a start point to a target and runs each flight's landing action. Launch
 * lists the flight and starts a routine that waits, hovers, travels and then calls Land. LandAll
 * cuts that short by stopping the routine and landing the flight itself. The list `_underway` is
 * what both paths share: a flight lands only while it is still in it.
 */
#include "game/menus/rewards/DooberFlights.h"

#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/animation/curves/Ease.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "game/menus/sound/SoundManager.h"
#include "platform/Random.h"

DESCRIBE(Doober).Field("iconImage", &Doober::iconImage, FieldFlags::Required);
DESCRIBE(DooberFlights);

namespace {

constexpr float HoverSeconds = 0.66f;
constexpr float TravelSeconds = 0.35f;
/// Where an icon hovers, in pixels from where it started.
constexpr Rect HoverArea{-80, 50, 160, 80};

Vector3 StartOf(const DooberFlight& flight) {
    if (flight.fromUI)
        return flight.position;
    // A start outside the view is moved to the nearest edge: on a 1920 by 1080 screen, (2300, 500)
    // becomes (1920, 500).
    return {glm::clamp(Vector2(DooberFlights::OnScreen(flight.position)), Vector2(0), Screen::Size()), 0};
}

Vector3 DestinationOf(const DooberFlight& flight) {
    const Vector3 position = flight.target->Position();
    return flight.toUI ? position : DooberFlights::OnScreen(position);
}

} // namespace

Vector3 DooberFlights::OnScreen(Vector3 worldPoint) {
    const Camera* camera = Camera::Main();
    return {camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Screen::Size() / 2.0f, 0};
}

void DooberFlights::Launch(DooberFlight flight) {
    const auto underway = std::make_shared<Underway>(Underway{std::move(flight)});
    // Listed before the routine starts, because Land ignores a flight that is not in the list.
    _underway.push_back(underway);
    underway->routine = StartRoutine(Fly(underway));
}

void DooberFlights::LandAll() {
    while (!_underway.empty()) {
        // A copy, because Land erases the list's own pointer and still needs the flight
        // afterwards. Landing actions may launch more flights, which the loop then picks up too.
        const std::shared_ptr<Underway> flight = _underway.front();
        flight->routine.Stop();
        Land(flight);
    }
}

Routine DooberFlights::Fly(std::shared_ptr<Underway> flight) {
    co_await WaitSeconds(flight->delay);
    try {
        co_await Animate(flight);
    } catch (const std::exception& exception) {
        // What it carries is owed, however the show went.
        Log::Exception(exception);
    }
    Land(flight);
}

Routine DooberFlights::Animate(std::shared_ptr<Underway> flight) {
    SoundManager::Play(&SoundManager::DooberTick);

    const Vector3 start = StartOf(*flight);
    const Ref<Doober> doober = Instantiate(dooberTemplate, Owner());
    // Also stored in the flight, so that Land can remove the icon when the routine was stopped
    // midway.
    const Ref<SceneObject> icon = flight->icon = doober->Owner();
    if (placeIcon)
        placeIcon(*icon, flight->grantedOver);
    doober->iconImage->sprite = flight->image;
    icon->SetPosition(start);
    icon->SetLocalScale(icon->LocalScale() * flight->scale);

    const float hoverSeconds = HoverSeconds + flight->extraHoverDelay;
    // From a start of (400, 300) the hover point lies between 320 and 480 across and between 350
    // and 430 up.
    const Vector3 hover = start + Vector3{CosmeticRandom::Range(HoverArea.x, HoverArea.XMax()),
                                          CosmeticRandom::Range(HoverArea.y, HoverArea.YMax()), 0};
    for (float elapsed = 0; elapsed < hoverSeconds && flight->target; elapsed += Time::DeltaTime()) {
        icon->SetPosition(Maths::Lerp(start, hover, Eased(Ease::OutCubic, elapsed / hoverSeconds)));
        co_await NextFrame();
    }

    for (float elapsed = 0; elapsed < TravelSeconds && flight->target; elapsed += Time::DeltaTime()) {
        // Read anew each frame, so the icon follows a moving target. If the target disappears, the
        // loop ends and the flight still lands.
        const Vector3 end = DestinationOf(*flight);
        const float progress = elapsed / TravelSeconds;
        // The different easings bend the path: halfway in time from (400, 400) to (800, 0), the
        // icon is at (600, 300), half of the way across but a quarter of the way down.
        icon->SetPosition({Maths::Lerp(hover.x, end.x, progress), Eased(Ease::InQuad, hover.y, end.y, progress), 0});
        co_await NextFrame();
    }
}

void DooberFlights::Land(const std::shared_ptr<Underway>& flight) {
    // Erasing comes before the landing action, so an action that calls LandAll cannot land this
    // flight again.
    if (std::erase(_underway, flight) == 0)
        return;
    Destroy(flight->icon.Get());
    if (flight->onLanded)
        RunGuarded(flight->onLanded, this);
}

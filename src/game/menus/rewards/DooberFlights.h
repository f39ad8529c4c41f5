#pragma once

#include "engine/scene/Component.h"
#include "game/menus/stack/IMenu.h"

#include <functional>

class Image;
class Sprite;

/// One flying icon.
class Doober : public Component {
public:
    Ref<Image> iconImage;
};

/// Where an icon flies, how it looks, and what it does on landing.
struct DooberFlight {
    Vector3 position{};
    Ref<SceneObject> target;
    float delay = 0;
    float scale = 1;
    Action onLanded;
    Sprite* image = nullptr;
    /// The position is on the screen and not in the world.
    bool fromUI = false;
    /// The target is a widget and not in the world.
    bool toUI = true;
    float extraHoverDelay = 0;
    /// The window that was foremost when the grant was made, if any: the icon draws over it and under later ones.
    Ref<IMenu> grantedOver{};
};

/// Flies icons across the interface, and sees to it that each of them lands exactly once.
class DooberFlights : public Component {
public:
    /// Where a point of the world is on the screen; its middle if there is no camera.
    static Vector3 OnScreen(Vector3 worldPoint);

    void Launch(DooberFlight flight);
    /// Also those that are still waiting to start, and those that the landings launch.
    void LandAll();
    /// Whether an icon is still to land, or to start.
    bool AnyUnderway() const { return !_underway.empty(); }

    Ref<Doober> dooberTemplate;
    /// Puts a new icon in its place among the windows; without it the icon goes in front of everything.
    std::function<void(SceneObject& icon, const Ref<IMenu>& grantedOver)> placeIcon;

private:
    struct Underway : DooberFlight {
        Ref<SceneObject> icon{};
        RoutineHandle routine{};
    };

    Routine Fly(std::shared_ptr<Underway> flight);
    Routine Animate(std::shared_ptr<Underway> flight);
    void Land(const std::shared_ptr<Underway>& flight);

    std::vector<std::shared_ptr<Underway>> _underway;
};

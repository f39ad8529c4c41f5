#pragma once

#include "engine/ui/Widget.h"

class Canvas;

/// What an object's ancestors, and its own canvas group, leave of it.
struct Exposure {
    static Exposure Of(const SceneObject& object);

    /// Null when it is under no enabled canvas.
    const Canvas* canvas = nullptr;
    /// The part of the screen in which it can show.
    Rect window;
    float opacity = 1;
    bool interactable = true;
    bool blocksTaps = true;
};

/// Finds what a tap lands on.
namespace HitTest {

void Register(Widget& widget);
void Unregister(Widget& widget);

/// Sorts objects as they are drawn, back to front, given the canvas that they belong to; empty if it is not drawn.
std::vector<int> DrawOrder(const SceneObject& object, const Canvas& canvas);

/// The frontmost object with a widget that takes taps there, or null.
SceneObject* TopmostAt(Vector2 screenPoint);

/// The enabled components with that interface, on an object and then on each of its ancestors.
template <class Handler>
std::vector<Ref<Handler>> HandlersAbove(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    for (; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler && component->IsActiveAndEnabled())
                handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// The object whose handlers an event that starts at `object` goes to, or null.
template <class Handler>
SceneObject* Receiver(const SceneObject* object) {
    const std::vector<Ref<Handler>> handlers = HandlersAbove<Handler>(object);
    return handlers.empty() ? nullptr : &dynamic_cast<Component&>(*handlers.front()).Owner();
}

} // namespace HitTest

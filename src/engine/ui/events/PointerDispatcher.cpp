/*
 * Turns the raw pointer state of each frame into press, click, drag and wheel calls on the
 * components under the pointer. A press remembers its receivers, movement may turn it into a drag,
 * which cancels the click, and release settles what is left. Handlers are held by reference and
 * checked before each call, because a callback may remove objects.
 */
#include "engine/ui/events/PointerDispatcher.h"

#include "core/object/Guarded.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/Selectable.h"

#include <algorithm>

namespace {

/// How far the pointer may wander before a press becomes a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.014f;

template <class Handler>
using Callback = void (Handler::*)(const PointerEventData&);

template <class Handler>
void Notify(const Ref<Handler>& handler, Callback<Handler> callback, const PointerEventData& event) {
    if (handler)
        RunGuarded([&] { (handler.Get()->*callback)(event); }, handler.Target());
}

template <class Handler>
void NotifyAllOn(const SceneObject* receiver, Callback<Handler> callback, const PointerEventData& event) {
    for (const Ref<Handler>& handler : HitTest::HandlersAbove<Handler>(receiver)) {
        // `HandlersAbove` goes on to the ancestors, but a press or click belongs to the receiver
        // alone.
        if (handler && &dynamic_cast<Component&>(*handler).Owner() == receiver)
            Notify(handler, callback, event);
    }
}

/// A handler that fails declines.
template <class Handler>
bool Ask(const Ref<Handler>& handler, FunctionRef<bool(Handler&)> question) {
    bool yes = false;
    if (handler)
        RunGuarded([&] { yes = question(*handler); }, handler.Target());
    return yes;
}

void TurnWheel(const SceneObject* hit, Vector2 notches) {
    for (const Ref<IWheelHandler>& handler : HitTest::HandlersAbove<IWheelHandler>(hit)) {
        if (Ask<IWheelHandler>(handler, [&](IWheelHandler& wheel) { return wheel.OnWheel(notches); }))
            return;
    }
}

} // namespace

void PointerDispatcher::Dispatch(bool shielded) {
    const Vector2 position = Input::PointerPosition();
    // Looked up afresh at each use, since a handler called earlier in the frame may have changed
    // what lies there.
    const auto hit = [&] { return shielded ? nullptr : HitTest::TopmostAt(position); };
    // Stores the new position and yields the old one: from (100, 50) to (110, 50) the delta is
    // (10, 0).
    _event.delta = position - std::exchange(_event.position, position);
    _ownsThisFrame = shielded;

    if (Input::PointerPressed())
        Press(hit());
    else if (_event.delta != Vector2(0))
        Move();
    // Not an `else`, so a press and release within one frame still make a click. A cancelled
    // pointer hits nothing, which rules out the click but still ends the press and any drag.
    if (Input::PointerReleased())
        Release(Input::PointerCancelled() ? nullptr : hit());
    if (Input::Wheel() != Vector2(0))
        TurnWheel(hit(), Input::Wheel());
}

void PointerDispatcher::Press(SceneObject* hit) {
    _event.pressPosition = _event.position;
    // The jump to where the press began is not movement of this press.
    _event.delta = {};
    _ownsThisFrame |= hit != nullptr;
    _pressedOn = hit;
    _pressReceiver = HitTest::Receiver<IPointerPressHandler>(hit);
    _clickReceiver = HitTest::Receiver<IPointerClickHandler>(hit);

    // Done before `OnPointerDown`, so that a handler can make a new selection that lasts.
    if (const Selectable* selected = Selectable::Selected(); selected && _pressReceiver != &selected->Owner())
        Selectable::ClearSelection();
    NotifyAllOn(_pressReceiver, &IPointerPressHandler::OnPointerDown, _event);
    for (const Ref<IDragHandler>& handler : HitTest::HandlersAbove<IDragHandler>(_pressedOn))
        Notify(handler, &IDragHandler::OnInitializePotentialDrag, _event);
}

void PointerDispatcher::Move() {
    if (_pressedOn && !_dragged.WasSet())
        BeginDrag();
    Notify(_dragged, &IDragHandler::OnDrag, _event);
}

void PointerDispatcher::BeginDrag() {
    const Vector2 travel = _event.position - _event.pressPosition;
    // On a 1080 by 1920 screen the threshold is about 15 pixels.
    if (glm::length(travel) < DragThreshold * std::min(Screen::Size().x, Screen::Size().y))
        return;
    // The nearest handler that accepts gets the drag. If all decline, the press stands, can still
    // become a click, and they are asked again at the next movement.
    for (const Ref<IDragHandler>& handler : HitTest::HandlersAbove<IDragHandler>(_pressedOn)) {
        if (!Ask<IDragHandler>(handler, [&](IDragHandler& drag) { return drag.AcceptsDrag(travel); }))
            continue;
        _dragged = handler;
        // Cleared so that the release cannot click, and the press ends before the drag begins.
        _clickReceiver = nullptr;
        EndPress();
        Notify(_dragged, &IDragHandler::OnBeginDrag, _event);
        return;
    }
}

void PointerDispatcher::Release(SceneObject* hit) {
    _ownsThisFrame |= hit != nullptr;
    _pressedOn = nullptr;
    // Settled before any callback, as `OnPointerUp` may move or remove what was hit. The handlers
    // then hear of the release, the click and the end of the drag in that order.
    const bool clicked = _clickReceiver && _clickReceiver == HitTest::Receiver<IPointerClickHandler>(hit);
    const Ref<SceneObject> clickReceiver = std::exchange(_clickReceiver, nullptr);

    EndPress();
    if (clicked)
        NotifyAllOn(clickReceiver, &IPointerClickHandler::OnPointerClick, _event);
    Notify(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, _event);
}

void PointerDispatcher::EndPress() {
    // Emptied before the call, so `OnPointerUp` comes once per press: after a drag has ended the
    // press, the release finds no receiver.
    NotifyAllOn(std::exchange(_pressReceiver, nullptr), &IPointerPressHandler::OnPointerUp, _event);
}

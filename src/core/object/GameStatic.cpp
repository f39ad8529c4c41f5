/*
 * Keeps the living GameStatics in a doubly linked list, newest first, so that one call can reset
 * them.
 */
#include "core/object/GameStatic.h"

namespace {

// Set before any constructor runs, so statics in other files can link themselves in whatever their
// order.
constinit GameStaticLink* newest = nullptr;

} // namespace

GameStaticLink::GameStaticLink(void* value, void (*reset)(void*)) : _value(value), _reset(reset), _next(newest) {
    if (_next)
        _next->_previous = this;
    newest = this;
}

GameStaticLink::~GameStaticLink() {
    (_previous ? _previous->_next : newest) = _next;
    if (_next)
        _next->_previous = _previous;
}

void ResetGameStatics() {
    for (GameStaticLink* link = newest; link; link = link->_next)
        link->_reset(link->_value);
}

/*
 * Moves playing components on through one shared queue. `Wake` enters a component once, and
 * `Advance` takes the whole queue, sorts it by update order and enters each component again before
 * running it. One that has gone to sleep or been switched off drops out when its turn next comes.
 */
#include "engine/animation/Animation.h"

#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/scene/Time.h"

#include <algorithm>

DESCRIBE(PlayingComponent).Field("unscaledTime", &PlayingComponent::unscaledTime);

namespace {
GameStatic<std::vector<Ref<PlayingComponent>>> queue;
}

void PlayingComponent::Wake() {
    _awake = true;
    if (!std::exchange(_queued, true))
        queue.push_back(this);
}

void Animation::Advance() {
    Tweens::Advance();

    std::vector<Ref<PlayingComponent>> due;
    due.swap(queue);
    std::erase(due, nullptr);
    std::ranges::stable_sort(due, {}, [](const Ref<PlayingComponent>& player) { return player->UpdateOrder(); });

    for (const Ref<PlayingComponent>& player : due) {
        if (!player)
            continue;
        // Cleared only now, so a `Wake` from a player earlier in the list sets `_awake` without
        // queueing this one twice.
        player->_queued = false;
        if (!player->_awake || !player->IsActiveAndEnabled())
            continue;

        // Comes before the call, because `Wake` sets `_awake` and would undo a `Sleep` made inside
        // `Advance`.
        player->Wake();
        const float seconds = player->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        RunGuarded([&] { player->Advance(seconds); }, player);
    }
}

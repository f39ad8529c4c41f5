/*
 * Lets animations and timelines trigger sounds, copied effects and lists of calls through the
 * methods registered here, and hides map icons inside a trigger area. Sounds go to the shared
 * sound manager, except that `PlayAudioInAnimation` plays the AudioSource on its own object.
 */
#include "game/menus/effects/Relays.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/animation/TriggerArea2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(MessageToEvent)
    .Field("OnActivate", &MessageToEvent::OnActivate)
    .Field("OnDeactivate", &MessageToEvent::OnDeactivate)
    .Method("Activate", &MessageToEvent::Activate)
    .Method("Deactivate", &MessageToEvent::Deactivate);

DESCRIBE(AnimationEvent)
    .Field("parent", &AnimationEvent::parent)
    .Method("PlayAudio", &AnimationEvent::PlayAudio)
    .Method("PlayAudioLooping", &AnimationEvent::PlayAudioLooping)
    .Method("SpawnEffect", &AnimationEvent::SpawnEffect);

DESCRIBE(PlayAudioInAnimation);

DESCRIBE(PlayButtonScript)
    .Field("highlightObject", &PlayButtonScript::highlightObject, FieldFlags::Required)
    .Method("SetHighlightActive", &PlayButtonScript::SetHighlightActive);

DESCRIBE(HideMapIcon);

void AnimationEvent::PlayAudio(AudioClip* clip) {
    AppInterface::SoundManager->PlaySound(clip);
}

void AnimationEvent::PlayAudioLooping(AudioClip* clip) {
    AppInterface::SoundManager->PlaySound(clip, true);
}

void AnimationEvent::SpawnEffect(SceneObject* effect) {
    // With no `parent` set, the copy becomes a child of this object.
    Instantiate(effect, parent ? parent.Get() : &Owner());
}

void PlayAudioInAnimation::OnEnabled() {
    Log::Info("should be playing");
    RequireComponent<AudioSource>().Play();
}

void HideMapIcon::OnCreated() {
    // Makes a handler for either direction; `shown` is captured by value because the handler is
    // called after this method has returned.
    const auto setShown = [](bool shown) {
        return [shown](SceneObject& other) {
            // Other objects crossing the area are ignored. Only the Image is switched, so the
            // icon's object stays active.
            if (other.Tag() == "MapIcon")
                other.RequireComponent<Image>().SetEnabled(shown);
        };
    };
    TriggerArea2D& area = RequireComponent<TriggerArea2D>();
    area.Entered.Subscribe(this, setShown(false));
    area.Exited.Subscribe(this, setShown(true));
}

#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class SceneManifestEntry;
class Text;
struct QueuedNotification;

/// One level on the travel map, with a bubble for what waits there.
class ExpeditionButton : public Component {
public:
    void SetLocked(bool locked);
    void BindToLevel(SceneManifestEntry& level);
    void PlayUnlockAnimation();

    Event<SceneManifestEntry&> Pressed;

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<SceneObject> dishBubble;
    Ref<Image> dishImage;
    Ref<SceneObject> ribbonBubble;
    Ref<Image> ribbonImage;
    Ref<SceneObject> traderBubble;
    Ref<Image> traderImage;
    Ref<Text> traderText;

private:
    void ShowBubble(const QueuedNotification& notification);
};

/// A marker for designers, which does nothing.
class HighlightExpeditionButtonUntilClicked : public Component {};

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

    /// Travels to the level when pressed; not pressable while the level is locked.
    Ref<Button> button;
    /// Shows the level's icon.
    Ref<Image> icon;
    /// Shows the level's display name.
    Ref<Text> title;
    /// Shown when a timed wait is the most pressing thing there, with the dish it yields.
    Ref<SceneObject> dishBubble;
    /// Shows that dish's icon.
    Ref<Image> dishImage;
    /// Shown when an item to discover is the most pressing thing there.
    Ref<SceneObject> ribbonBubble;
    /// Shows that item's icon.
    Ref<Image> ribbonImage;
    /// Shown when a trader, customer or repair waits there.
    Ref<SceneObject> traderBubble;
    /// Shows that trader's or repair's icon.
    Ref<Image> traderImage;
    /// Says "Serve", "Trade", "repair" or "clear" for what waits.
    Ref<Text> traderText;

private:
    void ShowBubble(const QueuedNotification& notification);
};

/// A marker for designers, which does nothing.
class HighlightExpeditionButtonUntilClicked : public Component {};

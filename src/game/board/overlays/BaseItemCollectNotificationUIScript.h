#pragma once

#include "core/maths/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// A notice over an item that something can be collected: a currency icon and lines of text.
class BaseItemCollectNotificationUIScript : public Component {
public:
    /// "gold", "elixir" or "attackText".
    void SetIcon(const std::string& type);
    /// Shows or hides the first line, and widens the background for it.
    void SetAttackReadyActive(bool shouldSetActive);
    /// Sets the first line's text.
    void SetAttackText(const std::string& text);
    // An empty text hides its line.
    /// Sets the "full" line's text.
    void SetFullText(const std::string& text);
    /// Sets the second line's text.
    void SetAttackText2(const std::string& text);
    /// Sets the third line's text.
    void SetAttackText3(const std::string& text);
    /// Gives the background back its colour.
    void UpdateBG();

    /// Not read by the game yet.
    Ref<SceneObject> Container;
    /// Shown for gold.
    Ref<SceneObject> GoldIcon;
    /// Shown for elixir.
    Ref<SceneObject> ElixirIcon;
    /// A line for a store that is full.
    Ref<SceneObject> FullText;
    /// The first line of text; the background is wide while it shows.
    Ref<SceneObject> AttackReadyText;
    /// The second line.
    Ref<SceneObject> AttackReadyText2;
    /// The third line.
    Ref<SceneObject> AttackReadyText3;
    /// The background; its colour at creation is the one `UpdateBG` restores.
    Ref<SpriteRenderer> BackgroundRenderer;
    Color baseColor;

protected:
    void OnCreated() override;
};

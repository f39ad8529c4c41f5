#pragma once

#include "core/maths/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// A notice over an item that something can be collected: a currency icon and lines of text.
class BaseItemCollectNotificationUIScript : public Component {
public:
    /// "gold", "elixir" or "attackText".
    void SetIcon(const std::string& type);
    void SetAttackReadyActive(bool shouldSetActive);
    void SetAttackText(const std::string& text);
    // An empty text hides its line.
    void SetFullText(const std::string& text);
    void SetAttackText2(const std::string& text);
    void SetAttackText3(const std::string& text);
    void UpdateBG();

    Ref<SceneObject> Container;
    Ref<SceneObject> GoldIcon;
    Ref<SceneObject> ElixirIcon;
    Ref<SceneObject> FullText;
    Ref<SceneObject> AttackReadyText;
    Ref<SceneObject> AttackReadyText2;
    Ref<SceneObject> AttackReadyText3;
    Ref<SpriteRenderer> BackgroundRenderer;
    Color baseColor;

protected:
    void OnCreated() override;
};

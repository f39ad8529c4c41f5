#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class ValuePackPresentation;

/// Counts one offer down, and opens its window.
class ValuePackHUDButton : public Component {
public:
    void Populate(ValuePackPresentation& pack);
    void ButtonPressed();

    /// Opens the offer's window.
    Ref<Button> button;
    /// Shows the offer's `hudIcon`.
    Ref<Image> iconImage;
    /// Shows the time left on the offer.
    Ref<Text> timeText;

private:
    void OnUpdate() override;

    ValuePackPresentation* _valuePack = nullptr;
};

/// Keeps a button in the HUD for each running offer.
class ValuePackHUDList : public Component {
public:
    /// The buttons are made under this.
    Ref<SceneObject> buttonParent;
    /// The button made for each running offer.
    Ref<ValuePackHUDButton> buttonPrefab;

protected:
    void OnStart() override;

private:
    void AddButton(ValuePackPresentation& pack);
    void RemoveButton(ValuePackPresentation& pack);

    OrderedMap<std::string, Ref<ValuePackHUDButton>> _buttons;
};

#pragma once

#include "core/maths/Color.h"
#include "game/foundation/binding/CodelessView.h"

class Button;
class Image;
class ProgressBar;
class Sprite;
class Text;
class TextStyle;

/// A view of one reference.
class SinglePropertyView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override { return {&property}; }

    /// The reference whose value the view shows.
    PropertyRef property{this};
};

/// Copies one flag into another.
class BoolView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override { return {&inProperty}; }
    void UpdateUI() override;

    /// The flag that is read.
    PropertyRef inProperty{this};
    /// The flag that is written with the value of `inProperty` whenever that changes.
    PropertyRef outProperty{this};
};

/// Enables a button, and gives it a disabled, a highlighted or its own look.
class ButtonInteractableView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override { return {&interactableProperty, &highlightedProperty}; }
    void UpdateUI() override;

    /// The button that is enabled while `interactableProperty` is true; optional.
    Ref<Button> button;
    /// The button's picture, which takes the disabled or highlighted sprite; optional.
    Ref<Image> background;
    /// The button's label, which takes the disabled or highlighted style; optional.
    Ref<Text> label;
    /// The picture while not interactable; null keeps the button's own.
    Sprite* disabledBackgroundSprite = nullptr;
    /// The picture while interactable and highlighted; null keeps the button's own.
    Sprite* highlightedBackgroundSprite = nullptr;
    /// The label's style while not interactable; null keeps the label's own.
    TextStyle* disabledTextMaterial = nullptr;
    /// The label's style while interactable and highlighted; null keeps the label's own.
    TextStyle* highlightedTextMaterial = nullptr;
    /// The flag that enables the button.
    PropertyRef interactableProperty{this};
    /// The flag that highlights the button while it is enabled; unbound is never.
    PropertyRef highlightedProperty{this};

protected:
    void OnCreated() override;

private:
    Sprite* _originalBackgroundSprite = nullptr;
    TextStyle* _originalTextMaterial = nullptr;
};

/// Shows one object while a flag is set and another while it is not.
class ObjectActiveView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// Shown while the flag is set, hidden while it is clear; optional.
    Ref<SceneObject> trueObject;
    /// Shown while the flag is clear, hidden while it is set; optional.
    Ref<SceneObject> falseObject;
};

/// Shows a bound number from 0 to 1 on a bar.
class ProgressBarView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// The bar that shows the bound number, as a fraction from 0 to 1.
    Ref<ProgressBar> bar;
};

/// Shows another sprite while a flag is clear.
class SpriteSwapView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// The image whose sprite swaps; optional.
    Ref<Image> image;
    /// The sprite shown while the flag is clear; the image's own shows while it is set.
    Sprite* disabledSprite = nullptr;

protected:
    void OnCreated() override;

private:
    Sprite* _normalSprite = nullptr;
};

/// Shows a bound sprite on an image.
class SpriteView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// The image that shows the bound sprite; optional.
    Ref<Image> image;
};

/// Gives a label another colour while a flag is clear.
class TextColorView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// The label whose colour changes; optional.
    Ref<Text> textObject;
    /// The label's colour while the flag is clear; its own shows while it is set.
    Color disabledColor{0.5f, 0.5f, 0.5f};

protected:
    void OnCreated() override;

private:
    Color _normalColor;
};

/// Gives a label another style while a flag is clear.
class TextMaterialView : public SinglePropertyView {
public:
    void UpdateUI() override;

    /// The label whose style changes; optional.
    Ref<Text> textObject;
    /// The label's style while the flag is clear; its own shows while it is set. Null is plain.
    TextStyle* disabledMaterial = nullptr;

protected:
    void OnCreated() override;

private:
    TextStyle* _normalMaterial = nullptr;
};

/// Writes values into a label.
class TextView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override;
    void UpdateUI() override;

    /// The label that is written; optional.
    Ref<Text> textObject;
    /// Such as "{0}/{1:N0}". Empty: the first value as it is.
    std::string textTemplate;
    /// The values, in order, that `textTemplate` writes as {0}, {1} and on.
    std::vector<PropertyRef> properties;

private:
    std::string ComposeText();
};

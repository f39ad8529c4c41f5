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

    PropertyRef property{this};
};

/// Copies one flag into another.
class BoolView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override { return {&inProperty}; }
    void UpdateUI() override;

    PropertyRef inProperty{this};
    PropertyRef outProperty{this};
};

/// Enables a button, and gives it a disabled, a highlighted or its own look.
class ButtonInteractableView : public CodelessView {
public:
    std::vector<PropertyRef*> Properties() override { return {&interactableProperty, &highlightedProperty}; }
    void UpdateUI() override;

    Ref<Button> button;
    Ref<Image> background;
    Ref<Text> label;
    Sprite* disabledBackgroundSprite = nullptr;
    Sprite* highlightedBackgroundSprite = nullptr;
    TextStyle* disabledTextMaterial = nullptr;
    TextStyle* highlightedTextMaterial = nullptr;
    PropertyRef interactableProperty{this};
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

    Ref<SceneObject> trueObject;
    Ref<SceneObject> falseObject;
};

class ProgressBarView : public SinglePropertyView {
public:
    void UpdateUI() override;

    Ref<ProgressBar> bar;
};

/// Shows another sprite while a flag is clear.
class SpriteSwapView : public SinglePropertyView {
public:
    void UpdateUI() override;

    Ref<Image> image;
    Sprite* disabledSprite = nullptr;

protected:
    void OnCreated() override;

private:
    Sprite* _normalSprite = nullptr;
};

class SpriteView : public SinglePropertyView {
public:
    void UpdateUI() override;

    Ref<Image> image;
};

/// Gives a label another colour while a flag is clear.
class TextColorView : public SinglePropertyView {
public:
    void UpdateUI() override;

    Ref<Text> textObject;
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

    Ref<Text> textObject;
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

    Ref<Text> textObject;
    /// Such as "{0}/{1:N0}". Empty: the first value as it is.
    std::string textTemplate;
    std::vector<PropertyRef> properties;

private:
    std::string ComposeText();
};

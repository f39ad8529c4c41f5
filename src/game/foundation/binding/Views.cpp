/*
 * Registers the views' fields for reflection under one namespace and implements how each view
 * carries bound values onto widgets. Views that swap a look capture the widget's authored look in
 * OnCreated, and UpdateUI later picks between that and the configured alternative, so OnCreated
 * has to run before the first UpdateUI. Widget references are tested before use, and each UpdateUI
 * ends by calling the CodelessView version.
 */
#include "game/foundation/binding/Views.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/binding/ProgressBar.h"

namespace {

constexpr const char* ViewsNamespace = "CodelessUI.Views";

} // namespace

DESCRIBE(SinglePropertyView).InNamespace(ViewsNamespace).Field("property", &SinglePropertyView::property);

DESCRIBE(BoolView)
    .InNamespace(ViewsNamespace)
    .Field("inProperty", &BoolView::inProperty)
    .Field("outProperty", &BoolView::outProperty);

DESCRIBE(ButtonInteractableView)
    .InNamespace(ViewsNamespace)
    .Field("button", &ButtonInteractableView::button)
    .Field("background", &ButtonInteractableView::background)
    .Field("label", &ButtonInteractableView::label)
    .Field("disabledBackgroundSprite", &ButtonInteractableView::disabledBackgroundSprite)
    .Field("highlightedBackgroundSprite", &ButtonInteractableView::highlightedBackgroundSprite)
    .Field("disabledTextMaterial", &ButtonInteractableView::disabledTextMaterial)
    .Field("highlightedTextMaterial", &ButtonInteractableView::highlightedTextMaterial)
    .Field("interactableProperty", &ButtonInteractableView::interactableProperty)
    .Field("highlightedProperty", &ButtonInteractableView::highlightedProperty);

DESCRIBE(ObjectActiveView)
    .InNamespace(ViewsNamespace)
    .Field("trueObject", &ObjectActiveView::trueObject)
    .Field("falseObject", &ObjectActiveView::falseObject);

DESCRIBE(ProgressBarView).InNamespace(ViewsNamespace).Field("bar", &ProgressBarView::bar);

DESCRIBE(SpriteSwapView)
    .InNamespace(ViewsNamespace)
    .Field("image", &SpriteSwapView::image)
    .Field("disabledSprite", &SpriteSwapView::disabledSprite);

DESCRIBE(SpriteView).InNamespace(ViewsNamespace).Field("image", &SpriteView::image);

DESCRIBE(TextColorView)
    .InNamespace(ViewsNamespace)
    .Field("textObject", &TextColorView::textObject)
    .Field("disabledColor", &TextColorView::disabledColor);

DESCRIBE(TextMaterialView)
    .InNamespace(ViewsNamespace)
    .Field("textObject", &TextMaterialView::textObject)
    .Field("disabledMaterial", &TextMaterialView::disabledMaterial);

DESCRIBE(TextView)
    .InNamespace(ViewsNamespace)
    .Field("textObject", &TextView::textObject)
    .Field("textTemplate", &TextView::textTemplate)
    .Field("properties", &TextView::properties);

// An unresolved `inProperty` reads as false, and that false is still written to `outProperty`. If
// `outProperty` is unresolved, the write does nothing.
void BoolView::UpdateUI() {
    outProperty.SetValue(inProperty.GetValue<bool>());
    CodelessView::UpdateUI();
}

// Captured after an update instead, a disabled sprite or style could be taken for the original,
// and the button would never get its own look back.
void ButtonInteractableView::OnCreated() {
    if (background)
        _originalBackgroundSprite = background->sprite;
    if (label)
        _originalTextMaterial = label->Style();
}

void ButtonInteractableView::UpdateUI() {
    const bool interactable = interactableProperty.GetValue<bool>();
    // Highlighting counts only while the button is interactable, so a disabled button never takes
    // the highlighted look even if its flag is true.
    const bool highlighted = interactable && highlightedProperty.GetValue<bool>();
    // Falls back to the original look whenever the wanted one is null. With `interactable` false
    // and no disabled sprite, the first test fails, `highlighted` is false too, and `originalLook`
    // is returned. The lambda is generic because it serves both sprites and text styles.
    const auto choose = [&](auto* disabledLook, auto* highlightedLook, auto* originalLook) {
        if (!interactable && disabledLook)
            return disabledLook;
        return highlighted && highlightedLook ? highlightedLook : originalLook;
    };

    if (button)
        button->interactable = interactable;
    if (background)
        background->sprite = choose(disabledBackgroundSprite, highlightedBackgroundSprite, _originalBackgroundSprite);
    if (label)
        label->SetStyle(choose(disabledTextMaterial, highlightedTextMaterial, _originalTextMaterial));
    CodelessView::UpdateUI();
}

// An unresolved property reads as false, which hides `trueObject` and shows `falseObject`.
void ObjectActiveView::UpdateUI() {
    const bool value = property.GetValue<bool>();
    if (trueObject)
        trueObject->SetActive(value);
    if (falseObject)
        falseObject->SetActive(!value);
    CodelessView::UpdateUI();
}

void ProgressBarView::UpdateUI() {
    if (bar)
        bar->SetFillAmount(property.GetValue<float>());
    CodelessView::UpdateUI();
}

void SpriteSwapView::OnCreated() {
    if (image)
        _normalSprite = image->sprite;
}

void SpriteSwapView::UpdateUI() {
    // Unlike in ButtonInteractableView, a null `disabledSprite` does not fall back to the image's
    // own sprite but is assigned as it is.
    if (image)
        image->sprite = property.GetValue<bool>() ? _normalSprite : disabledSprite;
    CodelessView::UpdateUI();
}

void SpriteView::UpdateUI() {
    // An unresolved property reads as a null sprite, which replaces whatever the image showed
    // before.
    if (image)
        image->sprite = property.GetValue<Sprite*>();
    CodelessView::UpdateUI();
}

void TextColorView::OnCreated() {
    if (textObject)
        _normalColor = textObject->color;
}

void TextColorView::UpdateUI() {
    if (textObject)
        textObject->color = property.GetValue<bool>() ? _normalColor : disabledColor;
    CodelessView::UpdateUI();
}

void TextMaterialView::OnCreated() {
    if (textObject)
        _normalMaterial = textObject->Style();
}

void TextMaterialView::UpdateUI() {
    if (textObject)
        textObject->SetStyle(property.GetValue<bool>() ? _normalMaterial : disabledMaterial);
    CodelessView::UpdateUI();
}

// The pointers lead into the `properties` vector itself, so adding or removing elements there can
// leave an earlier result dangling.
std::vector<PropertyRef*> TextView::Properties() {
    std::vector<PropertyRef*> all;
    for (PropertyRef& property : properties)
        all.push_back(&property);
    return all;
}

void TextView::UpdateUI() {
    if (textObject)
        textObject->SetText(ComposeText());
    CodelessView::UpdateUI();
}

// Without properties the template is plain text; without a template the first value is shown
// alone. The check for no properties must come first, because `front()` on an empty vector is
// undefined. Otherwise "{0}/{1}" with the values 3 and 10 becomes "3/10".
std::string TextView::ComposeText() {
    if (properties.empty())
        return textTemplate;
    if (textTemplate.empty())
        return properties.front().GetValue().ToString();

    std::vector<Value> values;
    for (PropertyRef& property : properties)
        values.push_back(property.GetValue());
    // A template that cannot be formatted is shown raw instead of stopping the update. The values
    // are read before the `try`, so an exception from reading one still reaches the caller.
    try {
        return FormatList(textTemplate, std::vector<FormatArg>(values.begin(), values.end()));
    } catch (const FormatError&) {
        return textTemplate;
    }
}

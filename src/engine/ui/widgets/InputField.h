#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/widgets/LineEditor.h"
#include "engine/ui/widgets/Selectable.h"

class Text;

/// One line that the player types into. Enter, Tab or a press elsewhere ends the edit.
class InputField : public Selectable {
public:
    /// What may be typed into an input field.
    enum class ContentType {
        /// Any text.
        Standard,
        /// Digits only, for a whole number.
        Integer,
        /// Any text, shown as dots.
        Password,
    };

    /// What the field holds; setting it tells `ValueChanged` listeners when it changes.
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool IsFocused() const { return Selected() == this; }

    void OnPointerClick(const PointerEventData& event) override;
    void DrawOverChildren(QuadList& list) const override;

    /// A left-aligned label that does not wrap, in a parent that clips it.
    Ref<Text> label;
    /// Shown while there is no text; optional.
    Ref<Text> placeholder;
    /// What may be typed: any text, a whole number, or a password shown as dots.
    ContentType contentType = ContentType::Standard;
    /// 0 is no limit.
    int characterLimit = 0;
    /// Shows the text but cannot be typed into, and is skipped when moving to the next field.
    bool readOnly = false;
    /// A designer's calls, made before `EditEnded` is raised.
    ActionList onEndEdit;

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

private:
    friend Description<InputField>;

    void OnEnabled() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeystroke(const Keystroke& keystroke) override;

    void SelectNextField();
    void Show();
    /// In the label's own space.
    Rect CaretRect() const;
    void ScrollToCaret();

    /// What the field holds when it loads; empty shows the placeholder.
    std::string _text;
    LineEditor _editor;
    float _caretMovedAt = 0;
};

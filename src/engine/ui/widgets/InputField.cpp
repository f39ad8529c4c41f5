/*
 * Keeps a one-line field's content in three places: `_text` is the value, `_editor` holds the
 * characters and caret being edited, and the label holds what shows. Keystrokes pass through the
 * editor, whose value then replaces `_text`; the setters go the other way. Both then call Show,
 * which refreshes the label and placeholder, restarts the blink and scrolls the caret into view.
 * Carets count code points while label offsets count bytes, so the two are converted on the way.
 */
#include "engine/ui/widgets/InputField.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/render/QuadList.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

DESCRIBE_ENUM(InputField::ContentType, Standard, Integer, Password);

DESCRIBE_PRIVATE(InputField)
    .Field("text", &InputField::_text)
    .Field("label", &InputField::label, FieldFlags::Required)
    .Field("placeholder", &InputField::placeholder)
    .Field("contentType", &InputField::contentType)
    .Field("characterLimit", &InputField::characterLimit)
    .Field("readOnly", &InputField::readOnly)
    .Field("onEndEdit", &InputField::onEndEdit)
    .Property("text", &InputField::GetText, &InputField::SetText);

namespace {

constexpr char32_t MaskCharacter = U'•';
constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 1;

} // namespace

void InputField::SetText(const std::string& text) {
    // Compared first, because the next call makes the two equal.
    const bool changes = text != _text;
    SetTextWithoutNotify(text);
    if (changes)
        ValueChanged.Raise(std::string(_text));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    if (text == _text)
        return;
    _text = text;
    _editor.SetValue(_text);
    Show();
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (readOnly || !IsInteractable())
        return;
    // Comes before the caret is placed: OnSelect reloads the editor, which puts the caret at the
    // end.
    Select();
    const RectTransform& box = label->Transform();
    const std::size_t offset = label->Typeset().OffsetAt(box.LocalRect(), box.ScreenToLocal(event.position));
    // Counts code points in the shown text, so it holds for a mask too: a press after the second
    // dot gives byte 6, as each dot takes three bytes, and caret 2.
    _editor.SetCaret(Strings::CodePointCount(std::string_view(label->GetText()).substr(0, offset)));
    Show();
}

void InputField::DrawOverChildren(QuadList& list) const {
    // Shows for the first half of each blink, counted from the last caret move: drawn at 0.3 s,
    // hidden at 0.7 s, drawn again at 1.2 s.
    if (!IsFocused() || Maths::Repeat(Time::UnscaledNow() - _caretMovedAt, BlinkSeconds) > BlinkSeconds / 2)
        return;
    list.SetTransform(label->Owner().LocalToWorld());
    list.AddRect(CaretRect(), label->color);
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    // What the player types is never markup.
    label->richText = false;
    Show();
}

void InputField::OnSelect() {
    // Loading writes `_text` directly, so the editor may not hold it yet.
    _editor.SetValue(_text);
    Show();
}

void InputField::OnDeselect() {
    // ClearSelection has already emptied the selection, so IsFocused is false here and the label
    // scrolls back to its start.
    Show();
    onEndEdit.Invoke();
    EditEnded.Raise(std::string(_text));
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
    const auto* pressed = std::get_if<KeyEvent>(&keystroke);
    // Enter and Tab are handled before the `readOnly` test, so a read-only field selected from
    // code can still be left by keyboard.
    if (pressed && pressed->key == Key::Enter)
        return ClearSelection();
    if (pressed && pressed->key == Key::Tab)
        return SelectNextField();
    if (readOnly)
        return;

    if (pressed)
        _editor.Press(pressed->key);
    else
        _editor.Type(std::get<TextEvent>(keystroke).text, {contentType == ContentType::Integer, characterLimit});
    const std::string before = std::exchange(_text, _editor.Value());
    // Runs even when the text is unchanged, since an arrow key moves the caret.
    Show();
    if (_text != before)
        ValueChanged.Raise(std::string(_text));
}

void InputField::SelectNextField() {
    std::vector<InputField*> fields = Owner().Root().GetComponentsInChildren<InputField>();
    // This field stays in the list whatever its state, because the search below must find it.
    // After the last field comes the first; if it is alone, it selects itself, which does nothing.
    std::erase_if(fields,
                  [&](InputField* field) { return field != this && (field->readOnly || !field->IsInteractable()); });
    const auto next = std::ranges::find(fields, this) + 1;
    (next < fields.end() ? *next : fields.front())->Select();
}

void InputField::Show() {
    const bool masked = contentType == ContentType::Password;
    // One dot for each code point, so that the editor's caret fits the masked text as well.
    label->SetText(masked ? Strings::EncodeUtf8(std::u32string(Strings::CodePointCount(_text), MaskCharacter)) : _text);
    if (placeholder)
        placeholder->SetEnabled(_text.empty());
    _caretMovedAt = Time::UnscaledNow();
    ScrollToCaret();
}

Rect InputField::CaretRect() const {
    const std::string& shown = label->GetText();
    std::size_t offset = 0;
    // Walks the shown text, not `_text`, whose characters may differ in byte length from the dots.
    for (std::size_t i = 0; i < _editor.Caret() && offset < shown.size(); ++i)
        Strings::NextCodePoint(shown, offset);
    Rect caret = label->Typeset().Caret(label->Transform().LocalRect(), offset);
    caret.width = CaretWidth;
    return caret;
}

void InputField::ScrollToCaret() {
    RectTransform& box = label->Transform();
    float shift = 0;
    if (IsFocused()) {
        const Rect room = box.LocalRect();
        const Rect caret = CaretRect();
        const float farthest = std::min(room.width - CaretWidth - label->PreferredWidth(), 0.0f);
        // Moves the label only as far as the caret needs. With room 0..200, a caret at 250..253
        // and no shift yet, the bounds are -250 and -53, so the shift becomes -53.
        shift = Maths::Clamp(box.AnchoredPosition().x, room.x - caret.x, room.XMax() - caret.XMax());
        // Leaves no gap after the end of a long text, and keeps a text that fits at 0.
        shift = Maths::Clamp(shift, farthest, 0);
    }
    box.SetAnchoredPosition({shift, box.AnchoredPosition().y});
}

/*
 * Queues logged errors and shows the oldest over the whole screen until a button removes it. The
 * log subscription feeds HandleLog, which appends to the queue under the mutex, and each GUI pass
 * runs Draw, which works on a copy of the front entry. The buttons take entries off the front
 * through Dismiss. Disabling ends the feed and empties the queue, but Draw stays subscribed and
 * simply finds nothing to show.
 */
#include "game/economy/reporting/RuntimeErrorPrompt.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/ui/gui/Gui.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"

namespace {

constexpr float ScrollBarWidth = 100;
constexpr float ButtonRowHeight = 100;
constexpr float ButtonGap = 4;
constexpr int TextSizesPerScreen = 50;
/// In front of the debug menus.
constexpr int WindowOrder = 1000;
// Dismiss caps the count at the queue's size, so this value clears however many are waiting.
constexpr size_t All = SIZE_MAX;

GuiStyle Centred() {
    // In whole pixels. NOLINTNEXTLINE(bugprone-integer-division)
    return {.fontSize = static_cast<float>(Screen::Height() / TextSizesPerScreen), .align = TextAlign::Center};
}

GuiStyle Paragraph(Color color) {
    return {.fontSize = Centred().fontSize, .color = color, .verticalAlign = TextVerticalAlign::Top};
}

} // namespace

DESCRIBE(RuntimeErrorPrompt);
DESCRIBE(DiagnosticStep);

void RuntimeErrorPrompt::OnStart() {
    Gui::Pass.Subscribe(this, &RuntimeErrorPrompt::Draw);
    Enable();
}

// Does nothing while a subscription is live, so a repeated call cannot replace the listener. After
// Disable it starts a new one.
void RuntimeErrorPrompt::Enable() {
    if (!_subscription)
        _subscription = Log::Subscribe([this](const LogEntry& entry) { HandleLog(entry); });
}

void RuntimeErrorPrompt::Disable() {
    // The feed ends before the queue is emptied; in the other order, an error logged in between
    // would stay behind.
    _subscription.Reset();
    Dismiss(All);
}

void RuntimeErrorPrompt::HandleLog(const LogEntry& entry) {
    if (!entry.IsError())
        return;
    const std::lock_guard lock(_mutex);
    _logs.push_back(entry);
}

void RuntimeErrorPrompt::Dismiss(size_t count) {
    const std::lock_guard lock(_mutex);
    _logs.erase(_logs.begin(), _logs.begin() + static_cast<ptrdiff_t>(std::min(count, _logs.size())));
    // The next entry is then shown from the top of its text, not from where the last one was
    // scrolled to.
    _scrollOffset = 0;
}

void RuntimeErrorPrompt::Draw(Gui& gui) {
    std::unique_lock lock(_mutex);
    if (_logs.empty())
        return;
    // The entry and the count are copied so that the lock can go before drawing. The buttons call
    // Dismiss, which takes the same non-recursive mutex, and an error logged while drawing would
    // need it too.
    const LogEntry oldest = _logs.front();
    const size_t count = _logs.size();
    lock.unlock();

    gui.Window(Rect::FromMinMax({}, Screen::Size()), Color::Black, WindowOrder);
    const Rect safe = Gui::Flip(Screen::SafeArea());
    const float titleHeight = 2 * Centred().fontSize;
    gui.Label({safe.x, safe.y, safe.width, titleHeight}, Format("Error < 1 / {0} >", count), Centred());
    // The entry gets the height that the title and the buttons leave: with a safe height of 1000
    // and a font size of 20, that is 1000 - 40 - 100 = 860.
    DrawEntry(gui, {safe.x, safe.y + titleHeight, safe.width, safe.height - titleHeight - ButtonRowHeight}, oldest);
    DrawButtons(gui, {safe.x, safe.YMax() - ButtonRowHeight, safe.width, ButtonRowHeight});
}

void RuntimeErrorPrompt::DrawEntry(Gui& gui, const Rect& area, const LogEntry& entry) {
    const std::string message = (entry.kind == LogKind::Exception ? "Exception: " : "Error: ") + entry.message;
    const float width = area.width - ScrollBarWidth;
    // Measured with the same width and style as the labels below, so that the scrolled height
    // matches the wrapped text.
    const float messageHeight = gui.HeightOf(message, width, Paragraph(Color::Red));
    const float traceHeight = gui.HeightOf(entry.stackTrace, width, Paragraph(Color::Green));

    gui.BeginScroll(area, messageHeight + traceHeight, _scrollOffset, ScrollBarWidth);
    gui.Label({0, 0, width, messageHeight}, message, Paragraph(Color::Red));
    gui.Label({0, messageHeight, width, traceHeight}, entry.stackTrace, Paragraph(Color::Green));
    gui.EndScroll();
}

void RuntimeErrorPrompt::DrawButtons(Gui& gui, const Rect& row) {
    GuiStyle style = Centred();
    style.padding = {0, style.fontSize};
    const float third = row.width / 3;
    const auto slot = [&](float index) {
        return Rect{row.x + index * third, row.y, third, row.height}.Expanded(-ButtonGap);
    };

    if (gui.Button(slot(0), "Dismiss", style))
        Dismiss(1);
    if (gui.Button(slot(1), "Dismiss All", style))
        Dismiss(All);
    if (gui.Button(slot(2), "Disable All Future Prompts", style))
        Disable();
}

void DiagnosticStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    if (!AppInterface::Config->IsProduction())
        SceneObject::Create("Diagnostic").AddComponent<RuntimeErrorPrompt>();
}

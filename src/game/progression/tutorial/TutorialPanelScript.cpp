/*
 * Drives a tutorial dialog made of pages. Its maker adds the pages and sets the title, portrait
 * and buttons; the turning methods then move _currentIndex through TurnTo, and OnUpdate works out
 * the visible buttons and title from the index, the page count and the portrait. Accepting only
 * raises an event, so the maker must subscribe to it. At least one page has to exist before a
 * turn, because TurnTo fetches pages by child index.
 */
#include "game/progression/tutorial/TutorialPanelScript.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/sound/SoundManager.h"

#include <algorithm>

namespace {

constexpr float PageTurnVolume = 0.5f;

void Show(const Component* part, bool shown) {
    if (part)
        part->Owner().SetActive(shown);
}

bool IsShown(const Component* part) {
    return part && part->Owner().IsActiveSelf();
}

float ScaleOf(const Button* button) {
    return button ? button->Owner().LocalScale().x : 1;
}

} // namespace

DESCRIBE(TutorialPanelBase);

DESCRIBE(TutorialPage).Field("image", &TutorialPage::image).Field("text", &TutorialPage::text, FieldFlags::Required);

DESCRIBE(TutorialPanelScript)
    .Field("pageContainer", &TutorialPanelScript::pageContainer, FieldFlags::Required)
    .Field("pagePrefab", &TutorialPanelScript::pagePrefab)
    .Field("portraitContainer", &TutorialPanelScript::portraitContainer)
    .Field("portrait", &TutorialPanelScript::portrait)
    .Field("featuredItemContainer", &TutorialPanelScript::featuredItemContainer)
    .Field("featuredItem", &TutorialPanelScript::featuredItem)
    .Field("dimmer", &TutorialPanelScript::dimmer)
    .Field("title", &TutorialPanelScript::title)
    .Field("titleNoPortrait", &TutorialPanelScript::titleNoPortrait)
    .Field("tapAnywhereButton", &TutorialPanelScript::tapAnywhereButton)
    .Field("nextButton", &TutorialPanelScript::nextButton)
    .Field("previousButton", &TutorialPanelScript::previousButton)
    .Field("acceptButton", &TutorialPanelScript::acceptButton)
    .Field("buttonPulseSpeed", &TutorialPanelScript::buttonPulseSpeed)
    .Field("buttonPulseScaleAmount", &TutorialPanelScript::buttonPulseScaleAmount)
    .Field("disableAnimation", &TutorialPanelScript::disableAnimation)
    .Method("NextPanel", &TutorialPanelScript::NextPanel)
    .Method("PreviousPanel", &TutorialPanelScript::PreviousPanel)
    .Method("TappedAnywhere", &TutorialPanelScript::TappedAnywhere)
    .Method("AcceptDialog", &TutorialPanelScript::AcceptDialog);

// The new page is not hidden here, so a caller that adds several has to deactivate all but the
// first.
TutorialPage& TutorialPanelScript::AddPage(Sprite* newSprite, const std::string& newText) {
    TutorialPage& page = *Instantiate(pagePrefab, pageContainer);
    if (page.image)
        page.image->sprite = newSprite;
    page.text->SetText(newText);
    return page;
}

void TutorialPanelScript::SetTitle(const std::string& text) {
    // Both labels get the text because ShowPortrait can swap them at any update.
    for (Text* label : {title.Get(), titleNoPortrait.Get()}) {
        if (label)
            label->SetText(text);
    }
}

void TutorialPanelScript::ShowFeaturedItem(Sprite& sprite) {
    if (!featuredItemContainer)
        return;
    featuredItemContainer->SetActive(true);
    featuredItem->sprite = &sprite;
}

void TutorialPanelScript::SetAllowTapAnywhere(bool allow) {
    Show(tapAnywhereButton, allow);
}

void TutorialPanelScript::NextPanel() {
    TurnTo(_currentIndex + 1);
}

void TutorialPanelScript::PreviousPanel() {
    TurnTo(_currentIndex - 1);
}

void TutorialPanelScript::TurnTo(int page) {
    // The requested page is tested before it is clamped. With 3 pages, a next turn from index 2
    // asks for 3: nextButton stops being interactable and the index stays 2.
    if (nextButton)
        nextButton->interactable = page <= LastPage();
    if (previousButton)
        previousButton->interactable = page >= 0;

    // The old page goes off before the new one comes on, so a turn clamped to the same page leaves
    // it shown.
    pageContainer->Child(_currentIndex).SetActive(false);
    _currentIndex = std::clamp(page, 0, LastPage());
    pageContainer->Child(_currentIndex).SetActive(true);
    AppInterface::SoundManager->PlaySound(AppInterface::SoundManager->PageTurn, false, PageTurnVolume);
}

void TutorialPanelScript::TappedAnywhere() {
    // Goes by what ShowButtons last made visible, so taps turn pages up to the last one, and do
    // nothing there if no accept button is wanted.
    if (IsShown(nextButton))
        NextPanel();
    else if (IsShown(acceptButton))
        AcceptDialog();
}

void TutorialPanelScript::AcceptDialog() {
    SoundManager::Play(&SoundManager::DialogAccept);
    Accepted.Raise();
}

void TutorialPanelScript::OnStart() {
    // Taken before the first pulse, since PulseButtons overwrites the scales and a later reading
    // would include the swell.
    _nextInitialScale = ScaleOf(nextButton);
    _acceptInitialScale = ScaleOf(acceptButton);
    ShowPortrait();
    ShowButtons();
    SoundManager::Play(&SoundManager::DialogStart);
}

void TutorialPanelScript::OnUpdate() {
    // Repeated at each update so that the pages, the portrait and the accept flag may change after
    // the panel has started.
    ShowPortrait();
    ShowButtons();
    if (!disableAnimation)
        PulseButtons();

    const SceneObject* parent = Owner().Parent();
    if (parent && parent->ChildrenView().back() != &Owner())
        Owner().SetAsLastSibling();
}

void TutorialPanelScript::ShowPortrait() {
    if (!portrait)
        return;
    const bool hasPicture = portrait->sprite != nullptr;
    portraitContainer->SetActive(hasPicture);
    Show(title, hasPicture);
    Show(titleNoPortrait, !hasPicture);
}

void TutorialPanelScript::ShowButtons() {
    // With 3 pages, index 0 shows next, 1 shows both turning buttons, and 2 shows previous, plus
    // accept if wanted. A single page shows neither turning button.
    Show(previousButton, _currentIndex > 0);
    Show(nextButton, _currentIndex < LastPage());
    Show(acceptButton, _currentIndex >= LastPage() && _shouldHaveAcceptButton);
}

void TutorialPanelScript::PulseButtons() {
    const std::optional<float> swell = _pulse.Advance(buttonPulseSpeed);
    if (!swell)
        return;
    // An amount of 1.15 at a swell of 1 takes a button that started at 0.8 to 0.92. The factor is
    // applied to the initial size, so pulses do not add up.
    const Vector3 scale(Maths::Lerp(1, buttonPulseScaleAmount, *swell));
    if (nextButton)
        nextButton->Owner().SetLocalScale(scale * _nextInitialScale);
    if (acceptButton)
        acceptButton->Owner().SetLocalScale(scale * _acceptInitialScale);
}

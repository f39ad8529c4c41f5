#pragma once

#include "game/progression/tutorial/Pulse.h"
#include "game/progression/tutorial/TutorialPanelBase.h"

class Button;
class Image;
class Sprite;
class Text;

/// One page of a `TutorialPanelScript`.
class TutorialPage : public Component {
public:
    /// Shows the page's picture; may be left out.
    Ref<Image> image;
    /// Shows the page's text.
    Ref<Text> text;
};

/// The usual tutorial dialog: a speaker's portrait, and pages to turn. It leaves closing to whoever made it.
class TutorialPanelScript : public TutorialPanelBase {
public:
    TutorialPage& AddPage(Sprite* newSprite, const std::string& newText);
    void SetTitle(const std::string& text);
    void ShowFeaturedItem(Sprite& sprite);
    void SetAllowTapAnywhere(bool allow);
    void SetAcceptButtonActive(bool active) { _shouldHaveAcceptButton = active; }
    /// The name of the step that made it.
    const std::string& Name() const { return _myName; }
    void SetName(std::string name) { _myName = std::move(name); }

    /// Turns to the next page.
    void NextPanel();
    /// Turns to the previous page.
    void PreviousPanel();
    /// Does what the next or the accept button would, whichever shows.
    void TappedAnywhere();
    /// Tells the step that made the dialog that the player accepted it.
    void AcceptDialog();

    /// Each child is a page.
    Ref<SceneObject> pageContainer;
    /// The page made for each page of text.
    Ref<TutorialPage> pagePrefab;
    /// Holds the portrait; shown only while the portrait has a picture.
    Ref<SceneObject> portraitContainer;
    /// Shows the speaker's picture; without one, `titleNoPortrait` shows instead of `title`.
    Ref<Image> portrait;
    /// Shown only when the dialog features an item; may be left out.
    Ref<SceneObject> featuredItemContainer;
    /// Shows the featured item's icon.
    Ref<Image> featuredItem;
    /// Darkens the game behind the dialog; switched off for a step that does not dim.
    Ref<Image> dimmer;
    /// Shows the speaker's name beside the portrait.
    Ref<Text> title;
    /// Shows the speaker's name when there is no portrait.
    Ref<Text> titleNoPortrait;
    /// Shown when a tap anywhere may turn the page or accept.
    Ref<Button> tapAnywhereButton;
    /// Shown on every page but the last.
    Ref<Button> nextButton;
    /// Shown on every page but the first.
    Ref<Button> previousButton;
    /// Shown on the last page when the step wants the player to accept.
    Ref<Button> acceptButton;
    /// Half a period, in seconds.
    float buttonPulseSpeed = 1;
    /// The next and accept buttons swell to this many times their size as they pulse.
    float buttonPulseScaleAmount = 1.15f;
    /// The buttons do not pulse.
    bool disableAnimation = false;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    int LastPage() const { return pageContainer->ChildCount() - 1; }
    void TurnTo(int page);
    void ShowPortrait();
    void ShowButtons();
    void PulseButtons();

    int _currentIndex = 0;
    bool _shouldHaveAcceptButton = false;
    Pulse _pulse;
    float _nextInitialScale = 1;
    float _acceptInitialScale = 1;
    std::string _myName;
};

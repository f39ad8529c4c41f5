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
    Ref<Image> image;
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

    void NextPanel();
    void PreviousPanel();
    /// Does what the next or the accept button would, whichever shows.
    void TappedAnywhere();
    void AcceptDialog();

    /// Each child is a page.
    Ref<SceneObject> pageContainer;
    Ref<TutorialPage> pagePrefab;
    Ref<SceneObject> portraitContainer;
    Ref<Image> portrait;
    Ref<SceneObject> featuredItemContainer;
    Ref<Image> featuredItem;
    Ref<Image> dimmer;
    Ref<Text> title;
    Ref<Text> titleNoPortrait;
    Ref<Button> tapAnywhereButton;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<Button> acceptButton;
    /// Half a period, in seconds.
    float buttonPulseSpeed = 1;
    float buttonPulseScaleAmount = 1.15f;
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

#pragma once

#include "game/progression/tutorial/TutorialPanelBase.h"

/// A comic whose animator shows the next picture on each tap.
class IntroComicWindow : public TutorialPanelBase {
public:
    /// Shows the next picture, with the sound of a page turning.
    void Advance();
    /// The last animation calls it.
    void IntroFinished();

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;

    void ShowNextPicture();
};

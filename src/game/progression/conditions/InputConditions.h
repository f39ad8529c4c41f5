#pragma once

#include "game/progression/conditions/TutorialCondition.h"

// Conditions that pace a tutorial: time, a tap, a dialog.

/// Counts the game time of the frames in which it is checked.
class WaitSecondsCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// How long to wait.
    float secondsToWait = 0;
    /// Cleared by a check and set again for each frame, so that a frame counts once however often it is checked.
    bool canCountUp = true;

protected:
    std::string DefaultDescription() const override;

private:
    void OnEndOfFrame() override { canCountUp = true; }

    float _counter = 0;
};

/// True in a frame in which the pointer went down.
class ClickCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

protected:
    std::string DefaultDescription() const override { return "Tap the screen."; }
};

/// True on the one check after its step's dialog was accepted. It gives that dialog its accept button.
class CloseDialogCondition final : public TutorialCondition {
public:
    bool CheckConditions() override { return std::exchange(_hasAccepted, false); }
    void AcceptDialogTrigger() override { _hasAccepted = true; }

protected:
    std::string DefaultDescription() const override { return "Close the dialog."; }

private:
    bool _hasAccepted = false;
};

/// Always true.
class ClickedFindCondition : public TutorialCondition {
public:
    bool CheckConditions() override { return true; }

protected:
    std::string DefaultDescription() const override { return "Click the Quest Go Button"; }
};

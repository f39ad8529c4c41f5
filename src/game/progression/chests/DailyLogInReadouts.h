#pragma once

#include "engine/scene/Component.h"

class WorldText;

/// The countdown over the daily chest.
class DailyLogInProgressUI : public Component {
public:
    /// "2h 5m", "5m" or "9s".
    static std::string FormatCountdown(int seconds);

    /// Shows the time until the chest is ready, or "Collect!".
    Ref<WorldText> timerText;
    /// Shows "Daily Chest in:", or "Ready to" once it is ready.
    Ref<WorldText> timerLabelText;

private:
    void OnUpdate() override;
};

/// The HUD's daily chest button: unseen during the early tutorial, and badged while the chest is ready.
class DailyLogInButtonScript : public Component {
public:
    /// Shown while the chest is ready to collect.
    Ref<SceneObject> badgeIcon;

protected:
    void OnCreated() override { badgeIcon->SetActive(false); }

private:
    void OnUpdate() override;
};

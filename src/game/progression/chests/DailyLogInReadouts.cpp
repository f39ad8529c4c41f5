/*
 * Shows the daily chest's state in the countdown text and in the HUD button. Both read the manager
 * anew on every update and keep no state of their own, so a collection or tutorial step shows
 * without any notification.
 */
#include "game/progression/chests/DailyLogInReadouts.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/time/TimeSpan.h"
#include "engine/render/WorldText.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/chests/DailyLogInManager.h"

DESCRIBE(DailyLogInProgressUI)
    .Field("timerText", &DailyLogInProgressUI::timerText, FieldFlags::Required)
    .Field("timerLabelText", &DailyLogInProgressUI::timerLabelText, FieldFlags::Required);

DESCRIBE(DailyLogInButtonScript).Field("badgeIcon", &DailyLogInButtonScript::badgeIcon, FieldFlags::Required);

// Only the larger units are shown: 7500 gives "2h 5m", and 90 gives "1m" with the odd seconds
// dropped.
std::string DailyLogInProgressUI::FormatCountdown(int seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    // Total hours are used so that days are not lost: 93900 s gives "26h 5m".
    if (const int hours = static_cast<int>(time.TotalHours()); hours > 0)
        return Format("{0:#}h {1:#}m", hours, time.Minutes());
    return time.Minutes() > 0 ? Format("{0:#}m", time.Minutes()) : Format("{0}s", seconds);
}

void DailyLogInProgressUI::OnUpdate() {
    const DailyLogInManager& daily = *AppInterface::DailyLogInManager;
    // Fractions are cut off, so 9.8 s left shows as "9s".
    const int remaining =
        Maths::TruncateToInt(daily.GetCollectionIntervalSeconds() - daily.GetSecondsSinceCollection());
    timerLabelText->text = remaining > 0 ? "Daily Chest in:" : "Ready to";
    timerText->text = remaining > 0 ? FormatCountdown(remaining) : "Collect!";
}

void DailyLogInButtonScript::OnUpdate() {
    const DailyLogInManager& daily = *AppInterface::DailyLogInManager;
    const bool isAvailable = daily.IsAvailable();
    for (SceneObject* child : Owner().Children()) {
        // The badge is left out because it has a stricter condition, set below; here it would be
        // switched on before the chest is ready.
        if (badgeIcon != child)
            child->SetActive(isAvailable);
    }
    badgeIcon->SetActive(isAvailable && daily.ReadyToCollect());
    // Disables only the image and button components rather than the whole object, whose updates
    // are needed to bring them back.
    RequireComponent<Image>().SetEnabled(isAvailable);
    RequireComponent<Button>().SetEnabled(isAvailable);
}

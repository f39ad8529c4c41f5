#include "game/progression/level/PlayerExpReadout.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/ProgressPanelScript.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE(PlayerExpReadout)
    .Field("progressPanel", &PlayerExpReadout::progressPanel, FieldFlags::Required)
    .Field("playerLevelLabel", &PlayerExpReadout::playerLevelLabel, FieldFlags::Required);

void PlayerExpReadout::OnStart() {
    // The next start celebrates nothing, so a level gained on the way out is paid for before the save.
    AppInterface::UIManager->LandingAllDoobers.Subscribe(this, &PlayerExpReadout::Refresh);
    // A HUD made during a frame is drawn before its first update.
    Refresh();
}

void PlayerExpReadout::OnUpdate() {
    Refresh();
}

void PlayerExpReadout::Refresh() {
    const PlayerLevelManager& player = *AppInterface::PlayerLevelManager;
    if (player.CurrentLevel() != _lastLevel) {
        const bool isLevelUp = std::exchange(_lastLevel, player.CurrentLevel()) != NothingShown;
        progressPanel->SetMaxValue(static_cast<float>(player.ExpToNextLevel()));
        playerLevelLabel->SetText(ToText(_lastLevel));
        if (isLevelUp)
            AppInterface::UIManager->ShowLevelUpMenu();
    }
    progressPanel->SetValue(static_cast<float>(player.CurrentExperience()));
}

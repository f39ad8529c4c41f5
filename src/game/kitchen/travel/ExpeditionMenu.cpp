/*
 * Runs the travel map: it pairs buttons with levels, puts the marker on the current level and
 * drives it to the chosen one before the scene changes. A press passes several checks and,
 * depending on the world, the storage window before the drive starts. Two flags guard travel, one
 * for a map that presents a newly opened level and one for a drive under way.
 */
#include "game/kitchen/travel/ExpeditionMenu.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/travel/BoatStorageMenu.h"
#include "game/kitchen/travel/ExpeditionButton.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(ExpeditionMenu)
    .Field("levelButtons", &ExpeditionMenu::levelButtons)
    .Field("levels", &ExpeditionMenu::levels)
    .Field("tarnia", &ExpeditionMenu::tarnia, FieldFlags::Required)
    .Field("truck", &ExpeditionMenu::truck, FieldFlags::Required)
    .Field("truckUp", &ExpeditionMenu::truckUp)
    .Field("truckDown", &ExpeditionMenu::truckDown)
    .Field("doneButton", &ExpeditionMenu::doneButton, FieldFlags::Required)
    .Field("dimmer", &ExpeditionMenu::dimmer, FieldFlags::Required)
    .Field("pointerPrefab", &ExpeditionMenu::pointerPrefab, FieldFlags::Required)
    .Method("OnTapCloseButton", &ExpeditionMenu::OnTapCloseButton)
    .Method("SailToPresentedLevel", &ExpeditionMenu::SailToPresentedLevel);

namespace {

// The marker covers a share of what is left each frame, so it slows down near the goal; the drive
// ends at this distance instead of waiting for an exact hit.
constexpr float ArrivalDistance = 10;
/// The share of the way that is left which the marker covers in a second.
constexpr float DriveRate = 3;

} // namespace

void ExpeditionMenu::OnCreated() {
    DefaultMenu::OnCreated();
    doneButton->SetActive(false);
    dimmer->SetActive(false);
    // Walks the buttons, not the levels, so a button with no level is still locked. A locked level
    // is bound for its name and icon, but its presses lead nowhere.
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        SceneManifestEntry* level = i < levels.size() ? levels[i] : nullptr;
        const bool isOpen = level && AppInterface::LevelUnlockManager->IsLevelUnlocked(level->unlockId);
        levelButtons[i]->SetLocked(!isOpen);
        if (level)
            levelButtons[i]->BindToLevel(*level);
        if (isOpen)
            levelButtons[i]->Pressed.Subscribe(this, &ExpeditionMenu::PressLevel);
    }
}

// Looks only at places that both lists have. One level may have several buttons, or none.
std::vector<ExpeditionButton*> ExpeditionMenu::ButtonsOf(int unlockID) const {
    std::vector<ExpeditionButton*> buttons;
    for (std::size_t i = 0; i < std::min(levels.size(), levelButtons.size()); ++i) {
        if (levels[i] && levels[i]->unlockId == unlockID)
            buttons.push_back(levelButtons[i]);
    }
    return buttons;
}

// As the button's child it stays in place while the window pops in or is resized.
void ExpeditionMenu::PlaceMarker() {
    for (ExpeditionButton* button : ButtonsOf(GameLevel::Current()->unlockId)) {
        tarnia->SetParent(&button->Owner(), SceneObject::Keep::Local);
        // The layout is brought up to date first, so that the position read next is current.
        Ui::UpdateLayout();
        tarnia->SetPosition(button->Owner().Position());
    }
}

void ExpeditionMenu::ShowPointerToLevel(int unlockID) {
    for (const ExpeditionButton* button : ButtonsOf(unlockID))
        Instantiate(pointerPrefab, button->icon->Owner());
}

// Nothing turns `_canTravel` on again, so this window refuses travel for the rest of its life. The
// first level presented is kept, even if this is called again for another.
void ExpeditionMenu::ShowLevelUnlocked(int unlockID) {
    _canTravel = false;
    for (std::size_t i = 0; i < std::min(levels.size(), levelButtons.size()); ++i) {
        if (levels[i] && levels[i]->unlockId == unlockID && !_presentedLevel)
            _presentedLevel = levels[i];
    }
    for (ExpeditionButton* button : ButtonsOf(unlockID))
        button->PlayUnlockAnimation();
    doneButton->SetActive(true);
    dimmer->SetActive(true);
}

// Does nothing while a level is presented, while the marker drives, or for the level the player is
// already in.
void ExpeditionMenu::PressLevel(SceneManifestEntry& level) {
    if (!_canTravel || _isLoading || &level == AppInterface::SceneTransitionManager->CurrentScene())
        return;
    // A level with the id -1 skips the unlock check.
    if (level.unlockId != -1 && !AppInterface::LevelUnlockManager->IsLevelUnlocked(level.unlockId))
        return;
    if (GameLevel::Current()->World()->worldType == WorldType::MERGE)
        return GoToLevel(level);
    // In other worlds the drive starts once the storage window closes, whichever of its buttons
    // closed it.
    AppInterface::UIManager->ShowBoatStorageMenu()->Closed.Subscribe(this, [this, &level] { GoToLevel(level); });
}

void ExpeditionMenu::GoToLevel(SceneManifestEntry& level) {
    SoundManager::Play(&SoundManager::WorkerSound);
    StartRoutine(Drive(&level));
}

Routine ExpeditionMenu::Drive(SceneManifestEntry* level) {
    // Set before the first wait, so that another press cannot start a second drive.
    _isLoading = true;
    PlaceMarker();
    // Throws if the level has no button on this map.
    const SceneObject& destination = ButtonsOf(level->unlockId).at(0)->Owner();
    // The marker is a child of the current level's button, so moving that button last among its
    // siblings takes the marker along.
    tarnia->Parent()->SetAsLastSibling();
    while (glm::distance(tarnia->Position(), destination.Position()) > ArrivalDistance) {
        co_await NextFrame();
        // Both positions are read anew each frame, so the drive still ends at the button if the
        // map moves.
        const Vector3 way = destination.Position() - tarnia->Position();
        truck->sprite = way.y > 0 ? truckUp : truckDown;
        // The picture faces left, so it is mirrored only when the way leads right.
        truck->Owner().SetLocalScale({way.x > 0 ? -1 : 1, 1, 1});
        // At 0.02 seconds a frame the share is 0.06, so a marker 100 away is 94 away after one
        // step.
        tarnia->SetPosition(Maths::Lerp(tarnia->Position(), destination.Position(), Time::DeltaTime() * DriveRate));
    }
    AppInterface::SceneTransitionManager->GoToGameLevel(level, /*transition=*/true);
    CloseMenu();
    _isLoading = false;
}

// Travel waits until the presenting map has closed; a map opened again answers its islands.
void ExpeditionMenu::SailToPresentedLevel() {
    // Copied before the close, so that nothing of this window is needed afterwards.
    SceneManifestEntry* level = _presentedLevel;
    if (!level)
        return OnTapCloseButton();
    CloseMenu();
    AppInterface::UIManager->ShowExpeditionMenu()->PressLevel(*level);
}

void ExpeditionMenu::OnTapCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

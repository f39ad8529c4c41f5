#pragma once

#include "game/menus/DefaultMenu.h"

class ExpeditionButton;
class Image;
class SceneManifestEntry;
class Sprite;

/// The travel map.
class ExpeditionMenu : public DefaultMenu {
public:
    void ShowPointerToLevel(int unlockID);
    /// Presents a level that has just opened. Nobody travels until the window is opened again.
    void ShowLevelUnlocked(int unlockID);
    /// Drives the marker there, and then sets off.
    void GoToLevel(SceneManifestEntry& level);
    /// Closes the map.
    void OnTapCloseButton();
    /// Ends the presentation of a newly opened level and sets off for it from the map opened afresh, as a press of
    /// its island there does; without a presentation it only closes the map.
    void SailToPresentedLevel();
    /// What a press of the level's island does.
    void PressLevel(SceneManifestEntry& level);

    /// Paired by position.
    std::vector<Ref<ExpeditionButton>> levelButtons;
    /// The levels of the map, each for the button at the same place in `levelButtons`; an empty entry leaves its button
    /// locked.
    std::vector<SceneManifestEntry*> levels;
    /// The marker, and its picture, which faces left.
    Ref<SceneObject> tarnia;
    /// The marker's picture, flipped and swapped as it drives.
    Ref<Image> truck;
    /// The marker's picture while it drives up the map.
    Sprite* truckUp = nullptr;
    /// The marker's picture while it drives down the map.
    Sprite* truckDown = nullptr;
    /// Shown only while a newly opened level is presented.
    Ref<SceneObject> doneButton;
    /// Shown only while a newly opened level is presented.
    Ref<SceneObject> dimmer;
    /// Made on a level's icon to point the player at it.
    Ref<SceneObject> pointerPrefab;

protected:
    void OnCreated() override;
    void OnStart() override { PlaceMarker(); }

private:
    std::vector<ExpeditionButton*> ButtonsOf(int unlockID) const;
    void PlaceMarker();
    Routine Drive(SceneManifestEntry* level);

    bool _canTravel = true;
    /// The level that `ShowLevelUnlocked` presents, if any.
    SceneManifestEntry* _presentedLevel = nullptr;
    bool _isLoading = false;
};

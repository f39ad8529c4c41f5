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
    void OnTapCloseButton();

    /// Paired by position.
    std::vector<Ref<ExpeditionButton>> levelButtons;
    std::vector<SceneManifestEntry*> levels;
    /// The marker, and its picture, which faces left.
    Ref<SceneObject> tarnia;
    Ref<Image> truck;
    Sprite* truckUp = nullptr;
    Sprite* truckDown = nullptr;
    Ref<SceneObject> doneButton;
    Ref<SceneObject> dimmer;
    Ref<SceneObject> pointerPrefab;

protected:
    void OnCreated() override;
    void OnStart() override { PlaceMarker(); }

private:
    std::vector<ExpeditionButton*> ButtonsOf(int unlockID) const;
    void PlaceMarker();
    void OnLevelPressed(SceneManifestEntry& level);
    Routine Drive(SceneManifestEntry* level);

    bool _canTravel = true;
    bool _isLoading = false;
};

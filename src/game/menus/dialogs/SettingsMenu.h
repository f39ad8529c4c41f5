#pragma once

#include "game/menus/DefaultMenu.h"

class Text;
class Toggle;

/// The mute switch, the links, and what support needs to know about this copy of the game.
class SettingsMenu : public DefaultMenu {
public:
    void MuteSound(bool isMuted);
    void OpenLicenseMenu();
    void LinkTerms();
    void AskNotificationsPermission();
    void OpenAccountMenu();
    void AcceptTerms();
    void OnClickCloseButton();

    Ref<Toggle> muteButton;
    Ref<Text> versionGitText;
    Ref<Text> userIDText;
    Ref<SceneObject> accountButton;

protected:
    void OnCreated() override;
};

/// Whether the settings window describes the device after the version.
class ToggleDeviceInfo : public Component {
public:
    static bool IsOn();
    static void ToggleDeviceInfoSetting();
};

#pragma once

#include "game/menus/DefaultMenu.h"

class Text;
class Toggle;

/// The mute switch, the links, and what support needs to know about this copy of the game.
class SettingsMenu : public DefaultMenu {
public:
    /// Silences or restores music and sounds, as the mute toggle says.
    void MuteSound(bool isMuted);
    /// Opens the licences window.
    void OpenLicenseMenu();
    /// Opens the terms of service in the browser.
    void LinkTerms();
    /// Asks the player to allow notifications.
    void AskNotificationsPermission();
    /// Opens the account window.
    void OpenAccountMenu();
    /// Shows the HUD and closes the window.
    void AcceptTerms();
    /// Closes the window.
    void OnClickCloseButton();

    Ref<Toggle> muteButton;
    Ref<Text> versionGitText;
    Ref<Text> userIDText;
    /// The button that opens the account window; removed where email log-in is off.
    Ref<SceneObject> accountButton;

protected:
    void OnCreated() override;
};

/// Whether the settings window describes the device after the version.
class ToggleDeviceInfo : public Component {
public:
    static bool IsOn();
    /// Switches on or off, on this device, the line of device and quality details in the settings.
    static void ToggleDeviceInfoSetting();
};

/*
 * Fills the settings window when it is created and passes its buttons on to the managers that do
 * the work. The version line, user ID and mute state are read once, in OnCreated, and are not
 * refreshed while the window is open. ToggleDeviceInfo keeps its switch in the device's
 * preferences, where VersionLine reads it the next time a settings window is created.
 */
#include "game/menus/dialogs/SettingsMenu.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/LocalNotificationsManager.h"
#include "game/foundation/quality/QualitySettingsManager.h"
#include "game/foundation/util/GitUtil.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/PublisherLinks.h"
#include "game/menus/sound/SoundManager.h"
#include "game/online/identity/UserIDService.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

DESCRIBE(SettingsMenu)
    .Field("muteButton", &SettingsMenu::muteButton, FieldFlags::Required)
    .Field("versionGitText", &SettingsMenu::versionGitText, FieldFlags::Required)
    .Field("userIDText", &SettingsMenu::userIDText, FieldFlags::Required)
    .Field("accountButton", &SettingsMenu::accountButton)
    .Method("MuteSound", &SettingsMenu::MuteSound)
    .Method("OpenLicenseMenu", &SettingsMenu::OpenLicenseMenu)
    .Method("LinkTerms", &SettingsMenu::LinkTerms)
    .Method("AskNotificationsPermission", &SettingsMenu::AskNotificationsPermission)
    .Method("OpenAccountMenu", &SettingsMenu::OpenAccountMenu)
    .Method("AcceptTerms", &SettingsMenu::AcceptTerms)
    .Method("OnClickCloseButton", &SettingsMenu::OnClickCloseButton);

DESCRIBE(ToggleDeviceInfo).Method("ToggleDeviceInfoSetting", &ToggleDeviceInfo::ToggleDeviceInfoSetting);

namespace {

constexpr const char* ShowDeviceInfoKey = "BL/Settings/ShowDeviceInfo";
constexpr std::size_t ShortHashLength = 5;

// Gives five characters of the commit hash, three spaces and the version, such as "1a2b3
// v1.4.0". The device details follow if they are switched on and the quality manager exists.
std::string VersionLine() {
    std::string line = GitUtil::GitHash().substr(0, ShortHashLength) + "   v" + Platform::Device().Facts().appVersion;
    if (ToggleDeviceInfo::IsOn() && AppInterface::QualitySettingsManager)
        line += " " + AppInterface::QualitySettingsManager->GetDeviceInfo(true, true);
    return line;
}

} // namespace

void SettingsMenu::OnCreated() {
    const UserIDService& identity = *AppInterface::UserIDService;
    versionGitText->SetText(VersionLine());
    userIDText->SetText("User ID: " + identity.UserID().value_or(""));
    // Set without notifying, so that showing the stored state does not count as a tap, which would
    // play the sound and set the mute state again.
    muteButton->SetIsOnWithoutNotify(AppInterface::SoundManager->IsMuted());
    muteButton->ValueChanged.Subscribe(this, &SettingsMenu::MuteSound);
    // Nothing else in this class uses accountButton, so it can go for good rather than be hidden.
    if (!identity.EmailLinkingEnabled())
        Destroy(accountButton.Get());
}

void SettingsMenu::MuteSound(bool isMuted) {
    // The tap is played before the new state is set, so switching the sound off is still judged by
    // the old state.
    SoundManager::Play(&SoundManager::MenuTap);
    AppInterface::SoundManager->SetIsMuted(isMuted);
}

void SettingsMenu::OpenLicenseMenu() {
    SoundManager::Play(&SoundManager::MenuTap);
    AppInterface::UIManager->ShowLicensesMenu();
}

void SettingsMenu::LinkTerms() {
    SoundManager::Play(&SoundManager::MenuTap);
    PublisherLinks::OpenTerms();
}

void SettingsMenu::AskNotificationsPermission() {
    SoundManager::Play(&SoundManager::MenuTap);
    AppInterface::LocalNotificationsManager->RequestAuthorizationInGame();
}

void SettingsMenu::OpenAccountMenu() {
    AppInterface::UIManager->ShowUserAccountMenu();
}

void SettingsMenu::AcceptTerms() {
    AppInterface::UIManager->ShowGameOverlayWindow();
    CloseMenu();
}

void SettingsMenu::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

// Only a stored 1 counts as on.
bool ToggleDeviceInfo::IsOn() {
    return Platform::Preferences().GetInt(ShowDeviceInfoKey) == 1;
}

// Turns 0 into 1 and any other number into 0. A settings window that is already open keeps its
// text, as VersionLine has run by then.
void ToggleDeviceInfo::ToggleDeviceInfoSetting() {
    PreferenceStore& preferences = Platform::Preferences();
    preferences.SetInt(ShowDeviceInfoKey, preferences.GetInt(ShowDeviceInfoKey) == 0 ? 1 : 0);
}

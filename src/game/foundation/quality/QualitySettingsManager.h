#pragma once

#include "engine/scene/Component.h"

class AndroidQualitySettingsData;
class iOSQualitySettingsData;

/// Chooses the graphics quality for this device, once, when the game starts.
class QualitySettingsManager : public Component {
public:
    static GameStatic<Ref<QualitySettingsManager>> Main;

    /// By the name or the index of one of the engine's levels.
    void SetQualitySetting(const std::string& settingString);
    void SetQualitySetting(int setting);
    std::string GetDeviceInfo(bool showCurrentQuality, bool showGPUDetail) const;

    iOSQualitySettingsData* iOSQualitySettings = nullptr;
    AndroidQualitySettingsData* androidQualitySettings = nullptr;
    bool ForceMaxFrameRate = false;
    int MaxFrameRate = 60;

    /// The place of the rule that matched, and the value of its level; -1 while none has.
    int CurrentQualityIndex = -1;
    int CurrentPlatformQualityIndex = -1;

protected:
    /// Not at its start: start-up has copied `Main` by then.
    void OnCreated() override;

private:
    void SelectForAndroid();
    void SelectForIOS();
};

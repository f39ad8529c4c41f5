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

    /// The rules that choose the quality level on iOS.
    iOSQualitySettingsData* iOSQualitySettings = nullptr;
    /// The rules that choose the quality level on Android; without them the level is not chosen.
    AndroidQualitySettingsData* androidQualitySettings = nullptr;
    /// Holds the game to `MaxFrameRate` frames a second at start.
    bool ForceMaxFrameRate = false;
    /// The frame rate, a second, that `ForceMaxFrameRate` sets.
    int MaxFrameRate = 60;

    /// The place of the rule that matched, and the value of its level; -1 while none has.
    int CurrentQualityIndex = -1;
    /// The value of the level that the matching rule chose (such as 20 for medium); -1 while none has.
    int CurrentPlatformQualityIndex = -1;

protected:
    /// Not at its start: start-up has copied `Main` by then.
    void OnCreated() override;

private:
    void SelectForAndroid();
    void SelectForIOS();
};

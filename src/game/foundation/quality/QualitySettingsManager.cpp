/*
 * Picks the engine's quality level for the device by walking a platform's rule list and taking the
 * first match. OnCreated publishes the manager in Main, may set the frame rate, and runs the iOS
 * or Android selection, which stores the position of the rule and the numeric value of its level.
 * The level is then passed on by name: one SetQualitySetting overload turns the name into an
 * engine index and the other applies it. The selection finishes inside the OnCreated call, so code
 * that finds Main set afterwards reads the result.
 */
#include "game/foundation/quality/QualitySettingsManager.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/render/Quality.h"
#include "game/foundation/quality/QualitySettingsData.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

constexpr const char* LevelWithoutMatch = "BELOW_MIN_SPEC";

} // namespace

DESCRIBE(QualitySettingsManager)
    .InNamespace("BL.QualitySettings")
    .Field("iOSQualitySettings", &QualitySettingsManager::iOSQualitySettings)
    .Field("androidQualitySettings", &QualitySettingsManager::androidQualitySettings)
    .Field("ForceMaxFrameRate", &QualitySettingsManager::ForceMaxFrameRate)
    .Field("MaxFrameRate", &QualitySettingsManager::MaxFrameRate)
    .Property("CurrentPlatformQualityIndex", &QualitySettingsManager::CurrentPlatformQualityIndex);

GameStatic<Ref<QualitySettingsManager>> QualitySettingsManager::Main;

void QualitySettingsManager::OnCreated() {
    Main = this;
    if (ForceMaxFrameRate) {
        Quality::SetTargetFrameRate(MaxFrameRate);
        Log::Info("Forcing Frame Rate to {0} fps", MaxFrameRate);
    }
    // Logged before the selection, so the quality shown is the one in force until then.
    Log::Info(GetDeviceInfo(true, true));

    // Platforms other than iOS, whatever they are, go by the Android rules.
    if (Platform::Device().Facts().platform == RuntimePlatform::IOS)
        SelectForIOS();
    else
        SelectForAndroid();
}

void QualitySettingsManager::SelectForAndroid() {
    if (!androidQualitySettings) {
        Log::Error("Missing Android Quality Settings in {0}", Owner().Name());
        return;
    }
    const auto& rules = androidQualitySettings->QualitySettingsRecords;
    // Rules are tried in list order and the first match wins, so a broad rule placed early hides
    // narrower ones after it.
    const auto rule =
        std::ranges::find_if(rules, [](const auto& each) { return each.Matches(Platform::Device().Facts()); });
    if (rule == rules.end()) {
        SetQualitySetting(LevelWithoutMatch);
        return;
    }
    CurrentQualityIndex = static_cast<int>(rule - rules.begin());
    CurrentPlatformQualityIndex = static_cast<int>(rule->AndroidQualitySetting);
    Log::Info("Found rule match for device quality: {0}: {1}", rule->RuleType, rule->AndroidQualitySetting);
    // The enum value and the engine's index are different numbers, hence the detour through the
    // name: a level worth 20 whose name stands third in Quality::Levels() becomes engine index 2.
    SetQualitySetting(NameOf(rule->AndroidQualitySetting));
}

void QualitySettingsManager::SelectForIOS() {
    if (!iOSQualitySettings) {
        Log::Error("Missing iOS Quality Settings in {0}", Owner().Name());
        return;
    }
    const std::string& modelName = Platform::Device().Facts().model;
    const std::optional<iOSModelIdentifier> model = iOSModelIdentifier::Find(modelName);
    // A model that is not recognised leaves the quality as it is, whereas a recognised one that
    // fits no rule goes to LevelWithoutMatch.
    if (!model) {
        Log::Warning("{0} is not a valid model for iOS", modelName);
        return;
    }

    const auto& rules = iOSQualitySettings->QualitySettingsRecords;
    const auto rule = std::ranges::find_if(rules, [&](const auto& each) { return each.Matches(*model); });
    if (rule == rules.end()) {
        // Takes the position of the last rule: 4 for five rules, -1 for an empty list.
        // CurrentPlatformQualityIndex keeps its value.
        CurrentQualityIndex = CountOf(rules) - 1;
        SetQualitySetting(LevelWithoutMatch);
        return;
    }
    CurrentQualityIndex = static_cast<int>(rule - rules.begin());
    CurrentPlatformQualityIndex = static_cast<int>(rule->iOSQualitySetting);
    SetQualitySetting(NameOf(rule->iOSQualitySetting));
}

void QualitySettingsManager::SetQualitySetting(const std::string& settingString) {
    const std::span<const Quality::Level> levels = Quality::Levels();
    const auto level = std::ranges::find(levels, settingString, &Quality::Level::name);
    // An unknown name changes nothing, so the enum names and LevelWithoutMatch have to equal
    // engine level names.
    if (level == levels.end())
        Log::Warning("quality setting not found in mapping: {0}", settingString);
    else
        SetQualitySetting(static_cast<int>(level - levels.begin()));
}

void QualitySettingsManager::SetQualitySetting(int setting) {
    if (setting == Quality::CurrentIndex()) {
        Log::Info("Current quality already set to target: {0}", Quality::Current().name);
        return;
    }
    Quality::SetCurrentIndex(setting);
    Log::Info("Quality Setting ({0}): {1}", Platform::Device().Facts().model, Quality::Current().name);
}

std::string QualitySettingsManager::GetDeviceInfo(bool showCurrentQuality, bool showGPUDetail) const {
    const DeviceFacts& device = Platform::Device().Facts();
    std::string info =
        Format("device: {0} memory: {1} MB gpu: {2}", device.model, device.systemMemoryMb, device.graphicsDeviceName);
    if (showGPUDetail) {
        const auto shaderLevel = static_cast<BaseQualitySettingsData::ShaderLevels>(device.graphicsShaderLevel);
        info += Format(" ({0} {1})", device.graphicsDeviceVersion, shaderLevel);
    }
    if (showCurrentQuality)
        info += Format(" quality: {0}", Quality::Current().name);
    return info;
}

#pragma once

#include "engine/content/Asset.h"

#include <optional>
#include <vector>

struct DeviceFacts;

/// A designer's rules for choosing a quality level. The first rule that matches decides.
class BaseQualitySettingsData : public Asset {
public:
    /// The graphics feature levels that a device's GPU can reach, lowest first.
    enum class ShaderLevels {
        /// Not known: reported as 0, which every device reaches.
        Undefined = 0,
        /// Reported as 20: shader model 2.0.
        ShaderModel_2_0 = 20,
        /// Reported as 25: shader model 2.5.
        ShaderModel_2_5 = 25,
        /// Reported as 30: shader model 3.0.
        ShaderModel_3_0 = 30,
        /// Reported as 35: OpenGL ES 3.0.
        OpenGLES_3_0 = 35,
        /// Reported as 40: shader model 4.0.
        ShaderModel_4_0 = 40,
        /// Reported as 45: OpenGL ES 3.1 or Metal.
        OpenGLES_3_1_Metal = 45,
        /// Reported as 46: OpenGL 4.1.
        OpenGLES_4_1 = 46,
        /// Reported as 50: shader model 5.0.
        ShaderModel_5_0 = 50,
    };
};

/// The rules that choose the quality level of an Android device.
class AndroidQualitySettingsData : public BaseQualitySettingsData {
public:
    /// The quality levels that a rule can choose on Android.
    enum class AndroidQualitySettings {
        /// Below what the game supports: the lowest level.
        BELOW_MIN_SPEC = 0,
        /// The low level.
        Low_Android = 10,
        /// The medium level.
        Medium_Android = 20,
        /// The high level.
        High_Android = 30,
    };

    /// What a rule looks at.
    enum class RuleTypes {
        /// The device model, which must contain `AndroidModel`.
        DeviceOverride = 100,
        /// The device memory, which must be at least `SystemMemory` megabytes.
        SystemMemory = 110,
        /// The GPU name, which must contain `GPUDevice`.
        GPUDevice = 120,
        /// The GPU driver version, which must contain `GPUVersion`.
        GPUVersion = 130,
        /// The GPU feature level, which must be at least `GPUShaderLevel`.
        GPUShaderLevel = 140,
        /// Any device: put it last, for the devices no other rule matched.
        FALLBACK = 1000,
    };

    /// One rule. Its type says which one of the next five fields counts.
    struct AndroidQualitySettingsRecords {
        bool Matches(const DeviceFacts& device) const;

        /// A note for the designer on what the rule is for; the game does not read it.
        std::string AndroidQualitySettingDescription = "Description";
        /// What the rule looks at, and so which of the next fields counts.
        RuleTypes RuleType = RuleTypes::DeviceOverride;
        /// For `DeviceOverride`: text that the device model must contain, in any case.
        std::string AndroidModel;
        /// For `SystemMemory`: the least device memory, in megabytes.
        int SystemMemory = 512;
        /// For `GPUDevice`: text, in lower case, that the GPU's name must contain.
        std::string GPUDevice;
        /// For `GPUVersion`: text that the GPU driver's version must contain, in any case.
        std::string GPUVersion;
        /// For `GPUShaderLevel`: the least feature level of the GPU.
        ShaderLevels GPUShaderLevel = ShaderLevels::Undefined;
        /// The quality level chosen when the rule matches.
        AndroidQualitySettings AndroidQualitySetting = AndroidQualitySettings::Medium_Android;
    };

    /// The rules, tried in order; the first that matches chooses.
    std::vector<AndroidQualitySettingsRecords> QualitySettingsRecords;
};

/// A model identifier such as "iPhone12,3".
struct iOSModelIdentifier {
    static std::optional<iOSModelIdentifier> Find(const std::string& text);

    std::string family;
    int generation = 0;
    int variant = 0;
};

/// The rules that choose the quality level of an iOS device, by its model.
class iOSQualitySettingsData : public BaseQualitySettingsData {
public:
    /// The quality levels that a rule can choose on iOS.
    enum class iOSQualitySettings {
        /// Below what the game supports: the lowest level.
        BELOW_MIN_SPEC = 0,
        /// The low level.
        Low_iOS = 10,
        /// The medium level.
        Medium_iOS = 20,
        /// The high level.
        High_iOS = 30,
    };

    /// One rule: this model and later ones of its family.
    struct iOSQualitySettingsRecords {
        bool Matches(const iOSModelIdentifier& device) const;

        /// A note for the designer on what the rule is for; the game does not read it.
        std::string iOSQualitySettingDescription = "Description";
        /// The oldest model that matches, such as "iPhone12,3"; later ones of its family match too.
        std::string iOSModel;
        /// The quality level chosen when the rule matches.
        iOSQualitySettings iOSQualitySetting = iOSQualitySettings::Medium_iOS;
    };

    /// The rules, tried in order; the first that matches chooses.
    std::vector<iOSQualitySettingsRecords> QualitySettingsRecords;
};

#pragma once

#include "engine/content/Asset.h"

#include <optional>
#include <vector>

struct DeviceFacts;

/// A designer's rules for choosing a quality level. The first rule that matches decides.
class BaseQualitySettingsData : public Asset {
public:
    enum class ShaderLevels {
        Undefined = 0,
        ShaderModel_2_0 = 20,
        ShaderModel_2_5 = 25,
        ShaderModel_3_0 = 30,
        OpenGLES_3_0 = 35,
        ShaderModel_4_0 = 40,
        OpenGLES_3_1_Metal = 45,
        OpenGLES_4_1 = 46,
        ShaderModel_5_0 = 50,
    };
};

class AndroidQualitySettingsData : public BaseQualitySettingsData {
public:
    enum class AndroidQualitySettings { BELOW_MIN_SPEC = 0, Low_Android = 10, Medium_Android = 20, High_Android = 30 };

    enum class RuleTypes {
        DeviceOverride = 100,
        SystemMemory = 110,
        GPUDevice = 120,
        GPUVersion = 130,
        GPUShaderLevel = 140,
        FALLBACK = 1000,
    };

    /// One rule. Its type says which one of the next five fields counts.
    struct AndroidQualitySettingsRecords {
        bool Matches(const DeviceFacts& device) const;

        std::string AndroidQualitySettingDescription = "Description";
        RuleTypes RuleType = RuleTypes::DeviceOverride;
        std::string AndroidModel;
        /// In megabytes.
        int SystemMemory = 512;
        std::string GPUDevice;
        std::string GPUVersion;
        ShaderLevels GPUShaderLevel = ShaderLevels::Undefined;
        AndroidQualitySettings AndroidQualitySetting = AndroidQualitySettings::Medium_Android;
    };

    std::vector<AndroidQualitySettingsRecords> QualitySettingsRecords;
};

/// A model identifier such as "iPhone12,3".
struct iOSModelIdentifier {
    static std::optional<iOSModelIdentifier> Find(const std::string& text);

    std::string family;
    int generation = 0;
    int variant = 0;
};

class iOSQualitySettingsData : public BaseQualitySettingsData {
public:
    enum class iOSQualitySettings { BELOW_MIN_SPEC = 0, Low_iOS = 10, Medium_iOS = 20, High_iOS = 30 };

    /// One rule: this model and later ones of its family.
    struct iOSQualitySettingsRecords {
        bool Matches(const iOSModelIdentifier& device) const;

        std::string iOSQualitySettingDescription = "Description";
        std::string iOSModel;
        iOSQualitySettings iOSQualitySetting = iOSQualitySettings::Medium_iOS;
    };

    std::vector<iOSQualitySettingsRecords> QualitySettingsRecords;
};

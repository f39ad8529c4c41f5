/*
 * Describes the quality rules for the asset data and decides whether a single rule fits a device.
 * An Android rule compares the one device fact that its type selects. An iOS rule compares model
 * identifiers, which are first split into family, generation and variant. Choosing among rules is
 * left to the caller, which goes through them in order.
 */
#include "game/foundation/quality/QualitySettingsData.h"

#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "platform/Device.h"

#include <regex>

using AndroidRule = AndroidQualitySettingsData::AndroidQualitySettingsRecords;
using iOSRule = iOSQualitySettingsData::iOSQualitySettingsRecords;

DESCRIBE_ENUM(BaseQualitySettingsData::ShaderLevels, Undefined, ShaderModel_2_0, ShaderModel_2_5, ShaderModel_3_0,
              OpenGLES_3_0, ShaderModel_4_0, OpenGLES_3_1_Metal, OpenGLES_4_1, ShaderModel_5_0);
DESCRIBE_ENUM(AndroidQualitySettingsData::AndroidQualitySettings, BELOW_MIN_SPEC, Low_Android, Medium_Android,
              High_Android);
DESCRIBE_ENUM(AndroidQualitySettingsData::RuleTypes, DeviceOverride, SystemMemory, GPUDevice, GPUVersion,
              GPUShaderLevel, FALLBACK);
DESCRIBE_ENUM(iOSQualitySettingsData::iOSQualitySettings, BELOW_MIN_SPEC, Low_iOS, Medium_iOS, High_iOS);

DESCRIBE(AndroidRule)
    .Field("AndroidQualitySettingDescription", &AndroidRule::AndroidQualitySettingDescription)
    .Field("RuleType", &AndroidRule::RuleType)
    .Field("AndroidModel", &AndroidRule::AndroidModel)
    .Field("SystemMemory", &AndroidRule::SystemMemory)
    .Field("GPUDevice", &AndroidRule::GPUDevice)
    .Field("GPUVersion", &AndroidRule::GPUVersion)
    .Field("GPUShaderLevel", &AndroidRule::GPUShaderLevel)
    .Field("AndroidQualitySetting", &AndroidRule::AndroidQualitySetting);

DESCRIBE(AndroidQualitySettingsData)
    .InNamespace("BL.QualitySettings")
    .Field("QualitySettingsRecords", &AndroidQualitySettingsData::QualitySettingsRecords);

DESCRIBE(iOSRule)
    .Field("iOSQualitySettingDescription", &iOSRule::iOSQualitySettingDescription)
    .Field("iOSModel", &iOSRule::iOSModel)
    .Field("iOSQualitySetting", &iOSRule::iOSQualitySetting);

DESCRIBE(iOSQualitySettingsData)
    .InNamespace("BL.QualitySettings")
    .Field("QualitySettingsRecords", &iOSQualitySettingsData::QualitySettingsRecords);

bool AndroidRule::Matches(const DeviceFacts& device) const {
    switch (RuleType) {
    case RuleTypes::DeviceOverride: return Strings::ContainsIgnoreCase(device.model, AndroidModel);
    // A rule for 2048 accepts a device that reports 2047, but not one that reports 2046.
    case RuleTypes::SystemMemory:
        // Devices report a megabyte less than they have.
        return device.systemMemoryMb + 1 >= SystemMemory;
    case RuleTypes::GPUDevice:
        // Lower case comes first, so that "(TM) " is found too: "Adreno (TM) 640" becomes "adreno
        // 640".
        return Strings::ContainsIgnoreCase(Strings::Replace(Strings::ToLower(device.graphicsDeviceName), "(tm) ", ""),
                                           GPUDevice);
    case RuleTypes::GPUVersion: return Strings::ContainsIgnoreCase(device.graphicsDeviceVersion, GPUVersion);
    // The enum values are the reported numbers, so a device at 45 meets a rule for `OpenGLES_3_0`,
    // which is 35.
    case RuleTypes::GPUShaderLevel: return device.graphicsShaderLevel >= static_cast<int>(GPUShaderLevel);
    case RuleTypes::FALLBACK: return true;
    }
    // Reached only when the rule's type is none of the named values.
    return false;
}

// Finds the identifier anywhere in the text: "iPhone12,3" gives "iPhone", 12 and 3. The pattern
// allows at most two digits per number, so `std::stoi` cannot fail. Other families give no result.
std::optional<iOSModelIdentifier> iOSModelIdentifier::Find(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(R"((iPhone|iPad)(\d\d?),(\d\d?))")))
        return std::nullopt;
    return iOSModelIdentifier{match[1], std::stoi(match[2]), std::stoi(match[3])};
}

bool iOSRule::Matches(const iOSModelIdentifier& device) const {
    // A rule whose text holds no identifier matches no device.
    const std::optional<iOSModelIdentifier> least = iOSModelIdentifier::Find(iOSModel);
    return least && least->family == device.family && least->generation <= device.generation &&
           least->variant <= device.variant;
}

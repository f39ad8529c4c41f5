#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/quality/QualitySettingsData.h"

/// Switches on the objects meant for the chosen quality level, and switches off those meant for the others.
class QualitySettingsSelector : public Component {
public:
    struct QualityEntry {
        std::string Description;
        AndroidQualitySettingsData::AndroidQualitySettings AndroidQuality{};
        iOSQualitySettingsData::iOSQualitySettings iOSQuality{};
        std::vector<Ref<SceneObject>> ManagedObjects;
    };

    void ProcessEntries();

    /// An object in several entries follows the last of them.
    std::vector<QualityEntry> QualityEntries;

protected:
    void OnStart() override;

private:
    Routine WaitForManager();
};

#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/quality/QualitySettingsData.h"

/// Switches on the objects meant for the chosen quality level, and switches off those meant for the others.
class QualitySettingsSelector : public Component {
public:
    /// Objects that are on at one quality level of each platform.
    struct QualityEntry {
        /// A note for the designer on what the entry is for; the game does not read it.
        std::string Description;
        /// The level, on Android, at which the entry's objects are on.
        AndroidQualitySettingsData::AndroidQualitySettings AndroidQuality{};
        /// The level, on iOS, at which the entry's objects are on.
        iOSQualitySettingsData::iOSQualitySettings iOSQuality{};
        /// The objects switched on at the entry's level and off at any other.
        std::vector<Ref<SceneObject>> ManagedObjects;
    };

    /// Switches each entry's objects on if its level is the chosen one, and off otherwise.
    void ProcessEntries();

    /// An object in several entries follows the last of them.
    std::vector<QualityEntry> QualityEntries;

protected:
    void OnStart() override;

private:
    Routine WaitForManager();
};

/*
 * Waits for the quality manager to exist, then shows or hides scene objects by comparing each
 * entry's level for the running platform with the value the manager stored. OnStart begins the
 * polling routine, which ends after one ProcessEntries call; a later change of level needs
 * ProcessEntries to be called again.
 */
#include "game/foundation/quality/QualitySettingsSelector.h"

#include "core/reflection/Describe.h"
#include "game/foundation/quality/QualitySettingsManager.h"
#include "platform/Platform.h"

DESCRIBE(QualitySettingsSelector::QualityEntry)
    .Field("Description", &QualitySettingsSelector::QualityEntry::Description)
    .Field("AndroidQuality", &QualitySettingsSelector::QualityEntry::AndroidQuality)
    .Field("iOSQuality", &QualitySettingsSelector::QualityEntry::iOSQuality)
    .Field("ManagedObjects", &QualitySettingsSelector::QualityEntry::ManagedObjects);

DESCRIBE(QualitySettingsSelector)
    .Field("QualityEntries", &QualitySettingsSelector::QualityEntries)
    .Method("ProcessEntries", &QualitySettingsSelector::ProcessEntries);

void QualitySettingsSelector::OnStart() {
    StartRoutine(WaitForManager());
}

Routine QualitySettingsSelector::WaitForManager() {
    constexpr float PollSeconds = 0.1f;
    do {
        co_await WaitSeconds(PollSeconds);
    } while (!QualitySettingsManager::Main);
    ProcessEntries();
}

void QualitySettingsSelector::ProcessEntries() {
    if (!QualitySettingsManager::Main)
        return;
    const bool isIOS = Platform::Device().Facts().platform == RuntimePlatform::IOS;
    for (const QualityEntry& entry : QualityEntries) {
        const int level = isIOS ? static_cast<int>(entry.iOSQuality) : static_cast<int>(entry.AndroidQuality);
        // The comparison uses enum values, not engine indexes. While no rule has matched, the
        // manager holds -1, which switches off the objects of entries with other values.
        for (const Ref<SceneObject>& object : entry.ManagedObjects)
            object->SetActive(level == QualitySettingsManager::Main->CurrentPlatformQualityIndex);
    }
}

/*
 * Builds button lists for levels and saves, where each entry pairs a label with an action that
 * loads its target when tapped.
 */
#include "game/menus/debug/DebugLists.h"

#include "core/text/Strings.h"
#include "engine/content/Content.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/ManualSaveAsset.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "platform/Platform.h"

std::vector<DebugMenuData> DebugLists::Levels() {
    std::vector<DebugMenuData> entries;
    for (SceneManifestEntry* level : SceneManifest::Instance()->entries)
        entries.emplace_back(level->displayName,
                             [level] { AppInterface::SceneTransitionManager->GoToGameLevel(level, false); });
    return entries;
}

std::vector<DebugMenuData> DebugLists::Saves() {
    std::vector<DebugMenuData> entries;
    for (const auto& path : Platform::Files().ListFiles(AppInterface::PersistenceManager->GameDataDirectoryPath())) {
        // Copied into the action below, because path is gone by the time the button is tapped.
        const std::string file = path.filename().string();
        // Files with this marker in their name are not offered.
        if (!Strings::Contains(file, "_LVL_"))
            entries.emplace_back(file, [file] { AppInterface::PersistenceManager->LoadManualSave(file); });
    }
    // The action keeps a plain pointer to the asset, so it must stay loaded for as long as the
    // entry can be tapped.
    for (const ManualSaveAsset* state : Content::LoadAll<ManualSaveAsset>("GameStates"))
        entries.emplace_back(state->Name(), [state] { AppInterface::PersistenceManager->LoadManualSave(*state); });
    return entries;
}

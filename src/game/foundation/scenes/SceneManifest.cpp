/*
 * Loads the list of levels and looks them up by id. OnLoaded rejects a list that is empty or holds
 * a null, which is what lets Home take the front entry and Find read entries without checks.
 */
#include "game/foundation/scenes/SceneManifest.h"

#include "core/Exception.h"
#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"

DESCRIBE(SceneManifestEntry)
    .Field("displayName", &SceneManifestEntry::displayName)
    .Field("sceneName", &SceneManifestEntry::sceneName)
    .Field("icon", &SceneManifestEntry::icon)
    .Field("unlockId", &SceneManifestEntry::unlockId);

DESCRIBE(SceneManifest).Field("entries", &SceneManifest::entries);

SceneManifest* SceneManifest::Instance() {
    return &Content::Load<SceneManifest>(SceneManifestPath);
}

void SceneManifest::OnLoaded() {
    if (entries.empty() || Contains(entries, nullptr))
        throw InvalidDataException("The entries must begin with the home level, and none may be empty.");
}

SceneManifestEntry* SceneManifest::Find(int unlockId) const {
    for (SceneManifestEntry* entry : entries) {
        if (entry->unlockId == unlockId)
            return entry;
    }
    // Callers have to expect null, as for a saved id that is not in the list; LoadDefaultLevel
    // then goes home.
    return nullptr;
}

/*
 * Reads the source revision from a text asset and accepts it only if it is exactly 40 characters
 * long.
 */
#include "game/foundation/util/GitUtil.h"

#include "core/log/Log.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"

std::string GitUtil::GitHash() {
    constexpr std::size_t HashLength = 40;

    // The asset is looked up without the extension, as "git" for "git.txt".
    const TextAsset* revision = Content::Find<TextAsset>(GitFileName.substr(0, GitFileName.rfind('.')));
    // A hash followed by a line break has 41 characters and is rejected.
    if (revision && revision->text.size() == HashLength)
        return revision->text;
    Log::Error("Git hash cannot be found.");
    return {};
}

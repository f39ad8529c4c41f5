#pragma once

#include "engine/content/Asset.h"

#include <vector>

/// A ready-made save for the debug menu. Each text is the bytes of a save file in Base64.
class ManualSaveAsset : public Asset {
public:
    TextAsset* mainData = nullptr;
    /// By level id; null for a level that has no file.
    std::vector<TextAsset*> levelData;
};

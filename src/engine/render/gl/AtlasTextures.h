#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <vector>

class Atlas;
struct AtlasRegion;

/// An atlas's pages as mip-mapped textures of one GL context.
class AtlasTextures {
public:
    explicit AtlasTextures(const Atlas& atlas) : _atlas(atlas) {}

    /// Uploads the regions added since the last call.
    void Update();
    unsigned Texture(unsigned page) const { return _pages[page].Name(); }

private:
    void AddPage();
    void Upload(const AtlasRegion& region);

    const Atlas& _atlas;
    std::vector<GlObject> _pages;
    std::size_t _uploaded = 0;
};

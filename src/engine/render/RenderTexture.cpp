/*
 * Registers the picture's size for reflection; `_textureName` is left out.
 */
#include "engine/render/RenderTexture.h"

#include "core/reflection/Describe.h"

DESCRIBE_PRIVATE(RenderTexture).Field("size", &RenderTexture::_size);

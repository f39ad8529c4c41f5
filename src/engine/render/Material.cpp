/*
 * Tells which named properties each shader reads, and settles an asset's source and queue once it
 * is loaded.
 */
#include "engine/render/Material.h"

#include "core/reflection/Describe.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

DESCRIBE_ENUM(Shader, Lit, Unlit, Blob, Water, MultiplyMask);

DESCRIBE(Material)
    .Field("shader", &Material::shader)
    .Field("color", &Material::color)
    .Field("texture", &Material::texture)
    .Field("saturation", &Material::saturation)
    .Field("transparent", &Material::transparent)
    .Field("renderQueue", &Material::renderQueue)
    .Field("mask", &Material::mask)
    .Field("blend", &Material::blend);

bool Material::HasProperty(std::string_view name) const {
    switch (shader) {
    case Shader::Lit:
    case Shader::Unlit: return name == BaseColor || name == BaseMap || name == Saturation;
    case Shader::Blob:
    case Shader::Water: return name == BaseColor;
    case Shader::MultiplyMask: return name == Blend || name == Mask;
    }
    return false;
}

std::unique_ptr<Material> Material::Copy() const {
    // The copy takes `_source` along, so a copy of a copy still leads to the asset.
    return std::make_unique<Material>(*this);
}

void Material::OnLoaded() {
    _source = this;
    // A transparent asset at 2000 moves to 3000, even if it names 2000 itself; one that names 2500
    // stays there.
    if (transparent && renderQueue == OpaqueQueue)
        renderQueue = TransparentQueue;
}

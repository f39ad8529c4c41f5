#pragma once

#include "core/maths/Color.h"
#include "core/object/Ref.h"
#include "engine/content/Asset.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string_view>

class RenderTexture;
class Sprite;

/// How a renderer's shape is coloured and when it is drawn. Copies that differ only in colour and saturation are
/// still drawn in one call.
class Material : public Asset {
public:
    static constexpr int OpaqueQueue = 2000;
    /// Transparent things below this queue are marks on the ground, and are not sorted by distance.
    static constexpr int TransparentQueue = 3000;
    /// From this queue on, transparent things show through whatever stands in front.
    static constexpr int OverlayQueue = 4000;

    // The names of `color`, `texture`, `saturation`, `blend` and `mask`.
    static constexpr std::string_view BaseColor = "_BaseColor";
    static constexpr std::string_view BaseMap = "_BaseMap";
    static constexpr std::string_view Saturation = "_Saturation";
    static constexpr std::string_view Blend = "_Blend";
    static constexpr std::string_view Mask = "_MainTex2";

    /// Whether its shader reads the field of that name.
    bool HasProperty(std::string_view name) const;

    /// A copy that can change without touching the other users of this material.
    std::unique_ptr<Material> Copy() const;
    /// The asset that this is, or that it was copied from. Null if there is no such asset.
    Material* Source() const { return _source; }

    /// How the shape is shaded: lit, unlit, a soft blob, water, or a camera's mask effect.
    Shader shader = Shader::Lit;
    /// Multiplies the colours of the mesh or sprite.
    Color color = Color::White;
    /// A picture laid over the shape by its texture coordinates; null leaves plain colour.
    Sprite* texture = nullptr;
    /// 0 is grey.
    float saturation = 1;
    /// Drawn blended over what lies behind, after opaque things, so that alpha shows.
    bool transparent = false;
    /// Lower queues draw first. A transparent asset that names none gets `TransparentQueue`.
    int renderQueue = OpaqueQueue;

    // For `Shader::MultiplyMask`.
    /// For `MultiplyMask` only: the camera picture that multiplies the screen; none leaves the screen as it is.
    Ref<RenderTexture> mask;
    /// For `MultiplyMask` only: how much of the mask shows, from 0 (none) to 1 (all).
    float blend = 1;

protected:
    void OnLoaded() override;

private:
    Material* _source = nullptr;
};

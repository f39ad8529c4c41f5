#pragma once

/// The ways in which a material can be drawn.
enum class Shader {
    /// Two-tone sunlight.
    Lit,
    /// Flat colour that ignores the light.
    Unlit,
    /// A soft spot that fades out towards the edge of a quad.
    Blob,
    /// Drifting wavelets over the material's colour.
    Water,
    /// For a camera's `imageEffect`: multiplies the picture by a mask.
    MultiplyMask,
};

#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"

#include <cstdint>
#include <filesystem>
#include <vector>

/// Pixels read back from a framebuffer.
struct Screenshot {
    static constexpr int Channels = 4;

    Vector2Int size{};
    /// RGBA, bottom row first.
    std::vector<uint8_t> pixels;

    /// The pixel at a point measured from the bottom left corner.
    Color At(Vector2Int point) const;
    /// Writes the colour channels. Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

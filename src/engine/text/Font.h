#pragma once

#include "core/maths/Geometry.h"
#include "engine/text/FontFile.h"
#include "engine/text/FontWeight.h"

#include <memory>
#include <optional>
#include <unordered_map>

struct AtlasRegion;
struct stbtt_fontinfo;

/// One weight of the game's typeface. Lengths are in ems. Everything is loaded on first use and kept for the process.
class Font {
public:
    /// The size at which distance fields are made, and how far they reach beyond a letter's edge.
    static constexpr int FieldPixelsPerEm = 64;
    static constexpr float FieldReach = 0.25f;
    static constexpr float CapHeight = 0.7f;

    /// A letter's distance field: 128 on its edge, more inside.
    struct Field {
        /// Null for a blank.
        const AtlasRegion* region = nullptr;
        /// Measured from the pen, on the baseline.
        Rect bounds;
    };

    struct Glyph {
        /// 0 is the font's mark for a missing character.
        unsigned index = 0;
        float advance = 0;
        mutable std::optional<Field> field;
    };

    static Font& Get(FontWeight weight);
    ~Font();

    const Glyph& GlyphFor(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right);
    const Field& FieldOf(const Glyph& glyph);

private:
    explicit Font(std::string_view fileName);
    Field MakeField(unsigned index);

    FontFile _file;
    /// The font keeps its kerning in a positioning table, which stb reads and FreeType does not.
    std::unique_ptr<stbtt_fontinfo> _positioning;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<unsigned, float> _kerning;
};

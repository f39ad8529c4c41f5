#include "engine/text/Font.h"

#include "engine/render/sprites/Atlas.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <stb_truetype.h>

namespace {

/// Blends each value with the two that lie `stride` away. A field measured from a bitmap has ripples, which would
/// show on the outlines of large letters. Its border is blank, so rows may run into one another.
std::vector<std::uint8_t> Smoothed(const std::vector<std::uint8_t>& field, std::size_t stride) {
    std::vector<std::uint8_t> smooth = field;
    for (std::size_t i = stride; i + stride < field.size(); ++i)
        smooth[i] = (field[i - stride] + 2 * field[i] + field[i + stride] + 2) / 4;
    return smooth;
}

} // namespace

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold("Quicksand-Bold.ttf");
        return bold;
    }
    // The family's own regular weight is too thin to read on a phone.
    static Font regular("Quicksand-Medium.ttf");
    return regular;
}

Font::Font(std::string_view fileName)
    : _file(fileName, "fonts-quicksand"), _positioning(std::make_unique<stbtt_fontinfo>()) {
    const FT_Int spread = FieldReach * FieldPixelsPerEm;
    if (FT_Set_Pixel_Sizes(_file.Face(), 0, FieldPixelsPerEm) != 0 ||
        FT_Property_Set(_file.Face()->glyph->library, "bsdf", "spread", &spread) != 0 ||
        !stbtt_InitFont(_positioning.get(), _file.Bytes(), 0))
        throw std::runtime_error("Distance fields cannot be made from the font " + std::string(fileName));
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphFor(char32_t character) {
    const auto [entry, added] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!added)
        return glyph;

    const FT_Face face = _file.Face();
    glyph.index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = float(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    const auto [entry, added] = _kerning.try_emplace(left.index << 16 | right.index);
    if (added) {
        const float units =
            stbtt_GetGlyphKernAdvance(_positioning.get(), static_cast<int>(left.index), static_cast<int>(right.index));
        entry->second = units / _file.Face()->units_per_EM;
    }
    return entry->second;
}

const Font::Field& Font::FieldOf(const Glyph& glyph) {
    if (!glyph.field)
        glyph.field = MakeField(glyph.index);
    return *glyph.field;
}

Font::Field Font::MakeField(unsigned index) {
    // Going by way of a bitmap is much faster than measuring the outline, and copes with overlapping contours.
    const FT_GlyphSlot slot = _file.Face()->glyph;
    if (FT_Load_Glyph(_file.Face(), index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    const auto width = static_cast<int>(slot->bitmap.width);
    const auto height = static_cast<int>(slot->bitmap.rows);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        pixels.insert(pixels.end(), row, row + width);
    }

    constexpr float Em = 1.0f / FieldPixelsPerEm;
    return {&Atlas::Glyphs().Add(width, height, Smoothed(Smoothed(pixels, 1), width)),
            {slot->bitmap_left * Em, (slot->bitmap_top - height) * Em, width * Em, height * Em}};
}

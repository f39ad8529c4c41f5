/*
 * Finds emoji in text and supplies their pictures from a colour bitmap font. When the font is
 * first used, its ligature table is read into a map from glyph sequences to single glyphs.
 * MatchStart turns characters into glyphs and looks the growing sequence up there, and Find builds
 * on it for whole strings. Region draws a glyph through Picture once and then hands out the same
 * place in the sprite atlas.
 */
#include "engine/text/EmojiFont.h"

#include "core/text/Strings.h"
#include "engine/render/sprites/Atlas.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace {

constexpr std::size_t LongestSequence = 12;

bool IsVariationSelector(char32_t character) {
    return character == U'\uFE0E' || character == U'\uFE0F';
}

/// A place in an OpenType table, read as big-endian 16-bit words. Reads beyond the end give 0.
struct Table {
    // Only a reference, so the bytes must outlive each Table made from them.
    const std::vector<std::uint8_t>& bytes;
    std::size_t start = 0;

    unsigned operator[](std::size_t word) const {
        const std::size_t at = start + 2 * word;
        return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
    }
    // Offsets count in bytes from the start of this table, not of the file: 20 read in a table at
    // 100 leads to 120.
    Table Follow(std::size_t word) const { return {bytes, start + (*this)[word]}; }
    /// The tables named by a count at that word and the offsets after it.
    std::vector<Table> List(std::size_t word) const {
        std::vector<Table> tables;
        // A count of 3 at word 2 means offsets in words 3, 4 and 5.
        for (unsigned i = 1; i <= (*this)[word]; ++i)
            tables.push_back(Follow(word + i));
        return tables;
    }
};

// Gives the glyphs in coverage order, as the place of each is the number of its ligature set.
// Format 2 holds ranges of three words: the second range has its first glyph in word 5 and its
// last in word 6.
std::u16string CoveredGlyphs(const Table& coverage) {
    const bool ranges = coverage[0] == 2;
    std::u16string glyphs;
    for (unsigned i = 0; i < coverage[1]; ++i) {
        const unsigned first = coverage[ranges ? 2 + 3 * i : 2 + i];
        const unsigned last = ranges ? coverage[3 + 3 * i] : first;
        for (unsigned glyph = first; glyph <= last; ++glyph)
            glyphs += char16_t(glyph);
    }
    return glyphs;
}

void ReadLigatureSets(const Table& substitution, std::map<std::u16string, unsigned>& ligatures) {
    const std::u16string firstGlyphs = CoveredGlyphs(substitution.Follow(1));
    const std::vector<Table> sets = substitution.List(2);
    for (std::size_t i = 0; i < std::min(sets.size(), firstGlyphs.size()); ++i) {
        for (const Table& ligature : sets[i].List(0)) {
            std::u16string sequence(1, firstGlyphs[i]);
            // The count includes the first glyph, which only the coverage names. A count of 3
            // therefore leaves two more, in words 2 and 3.
            for (unsigned component = 1; component < ligature[1]; ++component)
                sequence += char16_t(ligature[1 + component]);
            // Keeps the entry already there, so the earlier ligature wins for a repeated sequence.
            ligatures.emplace(sequence, ligature[0]);
        }
    }
}

/// FreeType does no shaping, and plain ligatures are all the shaping that emoji need.
std::map<std::u16string, unsigned> ReadLigatures(FT_Face face) {
    constexpr unsigned LookupListWord = 4;
    constexpr unsigned LigatureLookup = 4;

    FT_ULong length = 0;
    // Without a buffer this call only reports the length. A font without the table gets an empty
    // map, and then only single characters match.
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0)
        return {};
    std::vector<std::uint8_t> bytes(length);
    FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, bytes.data(), &length);

    std::map<std::u16string, unsigned> ligatures;
    for (const Table& lookup : Table{bytes}.Follow(LookupListWord).List(0))
        if (lookup[0] == LigatureLookup)
            for (const Table& substitution : lookup.List(2))
                ReadLigatureSets(substitution, ligatures);
    return ligatures;
}

} // namespace

EmojiFont& EmojiFont::Get() {
    static EmojiFont font;
    return font;
}

// Reading the ligatures needs the open face, so _file must stay declared before _ligatures.
EmojiFont::EmojiFont()
    : _file("NotoColorEmoji.ttf", "fonts-noto-color-emoji"), _ligatures(ReadLigatures(_file.Face())) {
    if (FT_Select_Size(_file.Face(), 0) != 0)
        throw std::runtime_error("The emoji font holds no colour bitmaps: install the package fonts-noto-color-emoji");
}

EmojiFont::Match EmojiFont::MatchStart(std::u32string_view text) const {
    Match match;
    std::u16string sequence;
    for (std::size_t i = 0; i < std::min(text.size(), LongestSequence); ++i) {
        if (IsVariationSelector(text[i])) {
            // Counts only directly behind the match so far: a heart and U+FE0F give length 2.
            // Elsewhere it is left out of the sequence, but a longer match still spans it.
            match.length += match.glyph != 0 && match.length == i;
            continue;
        }
        const unsigned glyph = FT_Get_Char_Index(_file.Face(), text[i]);
        if (glyph == 0)
            break;
        // The sequence grows even when it is no ligature yet. If only three glyphs together form
        // one, the match goes from length 1 straight to 3.
        sequence += char16_t(glyph);
        if (i == 0)
            match = {glyph, 1};
        else if (const auto ligature = _ligatures.find(sequence); ligature != _ligatures.end())
            match = {ligature->second, i + 1};
    }
    return match;
}

unsigned EmojiFont::Find(std::string_view text) const {
    const std::u32string characters = Strings::DecodeUtf8(text);
    const Match match = MatchStart(characters);
    // The font also holds digits and a few signs, as the first halves of key caps.
    const bool plain = text.size() == 1;
    return match.length == characters.size() && !plain ? match.glyph : 0;
}

Bitmap EmojiFont::Picture(unsigned glyph) const {
    // Refers to the face's own slot, which the load in the next line fills and any later load
    // overwrites.
    const FT_Bitmap& source = _file.Face()->glyph->bitmap;
    if (FT_Load_Glyph(_file.Face(), glyph, FT_LOAD_COLOR) != 0 || source.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {1, 1};

    Bitmap picture(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows lie pitch bytes apart, which need not be four times the width.
        const std::uint8_t* bgra = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < picture.Width(); ++x, bgra += 4)
            picture.At(x, y) = {bgra[2] / 255.0f, bgra[1] / 255.0f, bgra[0] / 255.0f, bgra[3] / 255.0f};
    }
    return picture;
}

const AtlasRegion& EmojiFont::Region(unsigned glyph) {
    // A new glyph starts as null in the map and is filled below. A glyph without a colour picture
    // is kept too, as a single pixel.
    const AtlasRegion*& region = _regions[glyph];
    if (!region) {
        const Bitmap picture = Picture(glyph);
        region = &Atlas::Sprites().Add(picture.Width(), picture.Height(), picture.ToBytes());
    }
    return *region;
}

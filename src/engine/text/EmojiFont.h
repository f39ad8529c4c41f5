#pragma once

#include "engine/render/sprites/Bitmap.h"
#include "engine/text/FontFile.h"

#include <map>
#include <string>
#include <string_view>

struct AtlasRegion;

/// The colour emoji font, loaded on first use and kept for the process.
class EmojiFont {
public:
    /// An emoji and the number of characters that spell it.
    struct Match {
        unsigned glyph = 0;
        std::size_t length = 0;
    };

    static EmojiFont& Get();

    /// The longest emoji that the text starts with, joiners, skin tones and variation selectors included.
    /// Glyph 0 when there is none.
    Match MatchStart(std::u32string_view text) const;
    /// The glyph when the whole UTF-8 text is one emoji, else 0.
    unsigned Find(std::string_view text) const;
    Bitmap Picture(unsigned glyph) const;
    /// The picture as it stands, in the sprite atlas.
    const AtlasRegion& Region(unsigned glyph);

private:
    EmojiFont();

    FontFile _file;
    /// From a sequence of glyphs to the one that stands for it.
    std::map<std::u16string, unsigned> _ligatures;
    std::map<unsigned, const AtlasRegion*> _regions;
};

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// An installed font, open in FreeType.
class FontFile {
public:
    /// Searches the usual font folders. Throws, naming the package to install, when the file is missing or broken.
    FontFile(std::string_view fileName, std::string_view package);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    FT_FaceRec_* Face() const { return _face; }
    const std::uint8_t* Bytes() const { return _bytes.data(); }

private:
    std::vector<std::uint8_t> _bytes;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

/*
 * Finds an installed font by its file name, reads it whole into memory and opens its first face in
 * FreeType. A failed search gives an empty path, which gives no bytes, which FreeType refuses to
 * open, so a missing font ends in the same exception as a broken one. The face goes on reading
 * from _bytes, which must stay unchanged for as long as the face is open.
 */
#include "engine/text/FontFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

namespace fs = std::filesystem;

constexpr const char* FontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

fs::path FindFont(std::string_view fileName) {
    for (const char* folder : FontFolders) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
            if (entry->path().filename() == fileName)
                return entry->path();
    }
    return {};
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    std::vector<std::uint8_t> bytes(file.tellg());
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

} // namespace

FontFile::FontFile(std::string_view fileName, std::string_view package) : _bytes(ReadBytes(FindFont(fileName))) {
    if (FT_Init_FreeType(&_library) != 0)
        throw std::runtime_error("FreeType could not be started");
    if (FT_New_Memory_Face(_library, _bytes.data(), static_cast<FT_Long>(_bytes.size()), 0, &_face) == 0)
        return;
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(_library);
    throw std::runtime_error("The font " + std::string(fileName) + " is missing or unreadable: install the package " +
                             std::string(package));
}

FontFile::~FontFile() {
    // This closes the face too. _bytes is destroyed after this body, so the face never outlives
    // its data.
    FT_Done_FreeType(_library);
}

#include "engine/content/ContentFiles.h"

#include "core/text/Format.h"
#include "engine/content/Content.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void ContentFiles::AddFolder(const fs::path& folder) {
    if (std::error_code ignored; !fs::is_directory(folder, ignored))
        throw ContentError(Format("There is no content folder \"{0}\".", folder));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            Add(entry.path().lexically_relative(folder), File{Kind::Json, entry.path(), {}});
    }
}

void ContentFiles::Add(const std::string& fileName, std::string text) {
    Add(fs::path(fileName), File{Kind::Json, {}, std::move(text)});
}

void ContentFiles::Add(const fs::path& fileName, File file) {
    if (fileName.extension() == ".txt")
        file.kind = Kind::Text;
    else if (fileName.extension() != ".json")
        return;
    _files.insert_or_assign(fs::path(fileName).replace_extension().generic_string(), std::move(file));
}

std::optional<ContentFiles::Kind> ContentFiles::KindOf(const std::string& path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? std::nullopt : std::optional(found->second.kind);
}

std::string ContentFiles::Read(const std::string& path) const {
    const auto found = _files.find(path);
    if (found == _files.end())
        throw ContentError(Format("There is no content \"{0}\".", path));
    if (found->second.location.empty())
        return found->second.text;

    std::ifstream stream(found->second.location, std::ios::binary);
    if (!stream)
        throw ContentError(Format("{0}: cannot be read", found->second.location));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

/*
 * Maps content paths, written without extension, to files on disk or texts held in memory.
 * `AddFolder` and the public `Add` both store through the private `Add`, which filters by
 * extension and picks the kind, so a later call wins a path from an earlier one. `Read` opens a
 * disk file at the moment it is asked, and keeps no copy of the text.
 */
#include "engine/content/ContentFiles.h"

#include "core/text/Format.h"
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

void ContentFiles::AddFolder(const fs::path& folder) {
    if (std::error_code ignored; !fs::is_directory(folder, ignored))
        throw ContentError(Format("There is no content folder \"{0}\".", folder));
    // In one folder, "Oven.json" and "Oven.txt" would both be "Oven", and one would hide the other.
    std::map<std::string, fs::path> named;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path fileName = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || !IsContent(fileName))
            continue;
        // `named` covers this one folder, so a clash with an earlier folder passes here and
        // replaces the older file.
        const auto [known, isNew] = named.emplace(PathOf(fileName), fileName);
        if (!isNew) {
            std::string names[] = {known->second.generic_string(), fileName.generic_string()};
            // A directory is walked in no specified order; sorting keeps the message the same on
            // each run.
            std::ranges::sort(names);
            throw ContentError(Format("{0} and {1} are both \"{2}\": rename one.", names[0], names[1], known->first));
        }
        Add(fileName, File{Kind::Json, entry.path(), {}});
    }
}

void ContentFiles::Add(const std::string& fileName, std::string text) {
    Add(fs::path(fileName), File{Kind::Json, {}, std::move(text)});
}

bool ContentFiles::IsContent(const fs::path& fileName) {
    return fileName.extension() == ".json" || fileName.extension() == ".txt";
}

// "Scenes/Home.json" gives "Scenes/Home", with forward slashes on every platform. Only the last
// extension goes, so "a.b.txt" gives "a.b".
std::string ContentFiles::PathOf(const fs::path& fileName) {
    return fs::path(fileName).replace_extension().generic_string();
}

void ContentFiles::Add(const fs::path& fileName, File file) {
    if (!IsContent(fileName))
        return;
    if (fileName.extension() == ".txt")
        file.kind = Kind::Text;
    _files.insert_or_assign(PathOf(fileName), std::move(file));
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
    // The slash keeps "Food" from matching "Foods/Bread". An empty folder gives an empty prefix,
    // which matches every path.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<std::string> paths;
    // The map is sorted, so the paths that share the prefix stand side by side.
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

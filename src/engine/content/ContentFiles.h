#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The content's files by path: folders laid over each other, and texts that are given in memory.
/// Only files that were listed can be read, so no path leads out of the folders.
class ContentFiles {
public:
    enum class Kind { Json, Text };

    /// Lists the ".json" and ".txt" files under a folder; they hide earlier ones of the same path. Two files of one
    /// path in the folder itself are a `ContentError` that names both.
    void AddFolder(const std::filesystem::path& folder);
    /// `fileName` has its extension: "Scenes/Home.json".
    void Add(const std::string& fileName, std::string text);

    /// These take and give paths without the extension.
    std::optional<Kind> KindOf(const std::string& path) const;
    std::string Read(const std::string& path) const;
    std::vector<std::string> List(std::string_view folder) const;

private:
    struct File {
        Kind kind;
        std::filesystem::path location;
        std::string text;
    };

    static bool IsContent(const std::filesystem::path& fileName);
    static std::string PathOf(const std::filesystem::path& fileName);
    void Add(const std::filesystem::path& fileName, File file);

    std::map<std::string, File> _files;
};

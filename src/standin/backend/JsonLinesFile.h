#pragma once

#include "core/json/Json.h"

#include <filesystem>
#include <mutex>
#include <vector>

/// A bounded journal of JSON objects, "<name>.jsonl". When that is full it becomes "<name>.old.jsonl" in place of the
/// one before. Any thread may use it.
class JsonLinesFile {
public:
    static constexpr size_t MaxFileBytes = 1 << 20;

    JsonLinesFile(const std::filesystem::path& folder, const std::string& name);

    /// Throws `IOException`.
    void Append(const Json& record);
    /// The same for a service that the game must never notice failing: the record is dropped.
    void TryAppend(const Json& record);
    /// Every record that is still kept, those of earlier runs included, oldest first.
    std::vector<Json> Read() const;

private:
    std::filesystem::path _file;
    std::filesystem::path _oldFile;
    mutable std::mutex _mutex;
};

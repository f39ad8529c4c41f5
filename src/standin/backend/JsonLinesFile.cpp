#include "standin/backend/JsonLinesFile.h"

#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <fstream>

JsonLinesFile::JsonLinesFile(const std::filesystem::path& folder, const std::string& name)
    : _file(folder / (name + ".jsonl")), _oldFile(folder / (name + ".old.jsonl")) {}

void JsonLinesFile::Append(const Json& record) {
    // The line end comes first, so that a record never continues a line that was cut short.
    const std::string line = "\n" + WriteJson(record);

    const std::lock_guard lock(_mutex);
    Platform::Files().CreateFolder(_file.parent_path());
    std::error_code noFile;
    const uintmax_t size = std::filesystem::file_size(_file, noFile);
    if (!noFile && size + line.size() > MaxFileBytes)
        Platform::Files().Move(_file, _oldFile);
    std::ofstream file(_file, std::ios::app);
    if (!(file << line << std::flush))
        throw IOException("The record could not be stored.");
}

void JsonLinesFile::TryAppend(const Json& record) {
    try {
        Append(record);
    } catch (const IOException&) {
        // Not even logged: the crash reporter would try to record that too.
    }
}

std::vector<Json> JsonLinesFile::Read() const {
    const std::lock_guard lock(_mutex);
    std::vector<Json> records;
    for (const std::filesystem::path& path : {_oldFile, _file}) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            // A line that a crash cut short is passed over.
            Json record = Json::parse(line, nullptr, false);
            if (record.is_object())
                records.push_back(std::move(record));
        }
    }
    return records;
}

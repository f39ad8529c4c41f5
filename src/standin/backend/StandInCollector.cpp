#include "standin/backend/StandInCollector.h"

#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "standin/server/Answers.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

Json FieldsOf(const std::string& form) {
    Json fields = Json::object();
    for (const std::string& pair : Strings::Split(form, '&', Strings::EmptyParts::Remove)) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw Refusal(400, "ValidationException", "The body is not a form.");
        fields[Strings::FormDecode(pair.substr(0, equals))] = Strings::FormDecode(pair.substr(equals + 1));
    }
    if (fields.empty())
        throw Refusal(400, "ValidationException", "The form is empty.");
    return fields;
}

} // namespace

StandInCollector::StandInCollector(LoopbackServer& server, const std::filesystem::path& folder)
    : _file(folder / "events.jsonl"), _oldFile(folder / "events.old.jsonl") {
    server.Mount("POST", "/events", [this](const ServedRequest& request) { return Collect(request); });
}

std::vector<CollectedRecord> StandInCollector::Records() const {
    const std::lock_guard lock(_mutex);
    std::vector<CollectedRecord> records;
    for (const std::filesystem::path& path : {_oldFile, _file}) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            // A line that a crash cut short is passed over.
            const Json record = Json::parse(line, nullptr, false);
            if (record.is_object() && std::ranges::all_of(record, &Json::is_string))
                records.push_back(record.get<CollectedRecord>());
        }
    }
    return records;
}

HttpResponse StandInCollector::Collect(const ServedRequest& request) {
    // The line end comes first, so that a record never continues a line that was cut short.
    const std::string line = "\n" + WriteJson(FieldsOf(request.body));

    const std::lock_guard lock(_mutex);
    Platform::Files().CreateFolder(_file.parent_path());
    if (Platform::Files().FileExists(_file) && std::filesystem::file_size(_file) + line.size() > MaxFileBytes)
        Platform::Files().Move(_file, _oldFile);
    std::ofstream file(_file, std::ios::app);
    if (!(file << line << std::flush))
        throw IOException("The record could not be stored.");
    return {204};
}

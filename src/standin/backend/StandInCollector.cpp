/*
 * Turns each posted form into a flat JSON object, appends it to the journal, and reads the journal
 * back as maps of text.
 */
#include "standin/backend/StandInCollector.h"

#include "core/text/Strings.h"
#include "standin/server/Answers.h"

#include <nlohmann/json.hpp>

namespace {

Json FieldsOf(const std::string& form) {
    Json fields = Json::object();
    for (const std::string& pair : Strings::Split(form, '&', Strings::EmptyParts::Remove)) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw Refusal(400, "ValidationException", "The body is not a form.");
        // Decoding comes after splitting, so an encoded "&" or "=" within a value does not split
        // it. Only the first "=" separates: "a=b=c" gives "a" the value "b=c". A repeated name
        // keeps its last value.
        fields[Strings::FormDecode(pair.substr(0, equals))] = Strings::FormDecode(pair.substr(equals + 1));
    }
    if (fields.empty())
        throw Refusal(400, "ValidationException", "The form is empty.");
    return fields;
}

} // namespace

StandInCollector::StandInCollector(LoopbackServer& server, const std::filesystem::path& folder)
    : _file(folder, "events") {
    server.Mount("POST", "/events", [this](const ServedRequest& request) { return Collect(request); });
}

std::vector<CollectedRecord> StandInCollector::Records() const {
    std::vector<CollectedRecord> records;
    for (const Json& record : _file.Read()) {
        // A record with a value that is not text would make the conversion throw, so it is passed
        // over.
        if (std::ranges::all_of(record, &Json::is_string))
            records.push_back(record.get<CollectedRecord>());
    }
    return records;
}

HttpResponse StandInCollector::Collect(const ServedRequest& request) {
    // Throws if the record cannot be written, so 204 is sent only after the append.
    _file.Append(FieldsOf(request.body));
    return {204};
}

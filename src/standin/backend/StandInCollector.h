#pragma once

#include "standin/backend/JsonLinesFile.h"
#include "standin/server/LoopbackServer.h"

#include <filesystem>

/// The form fields of one analytics record, by name.
using CollectedRecord = std::map<std::string, std::string>;

/// The analytics collection service. It appends each record to "events.jsonl", and when that file is full keeps it
/// as "events.old.jsonl" in place of the one before.
class StandInCollector {
public:
    static constexpr size_t MaxFileBytes = JsonLinesFile::MaxFileBytes;

    StandInCollector(LoopbackServer& server, const std::filesystem::path& folder);

    /// Every record that is still kept, those of earlier runs included, oldest first.
    std::vector<CollectedRecord> Records() const;

private:
    HttpResponse Collect(const ServedRequest& request);

    JsonLinesFile _file;
};

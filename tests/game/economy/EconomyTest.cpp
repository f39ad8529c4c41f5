/*
 * Puts objects described in JSON into the game and reads back what its collector received. Reading
 * runs the game for a few frames first, so each look moves time on.
 */
#include "EconomyTest.h"

#include "engine/content/Content.h"

SceneObject& EconomyTest::Spawn(std::string json) {
    // The counter gives each object a content path of its own.
    const std::string path = Format("Spawned/{0}", ++_spawned);
    AddContent(path, std::move(json));
    return *Instantiate(&Content::Load<SceneObject>(path));
}

std::vector<Json> EconomyTest::Collected(const std::string& field) {
    constexpr int FramesToDeliver = 3;
    player.RunFrames(FramesToDeliver);

    std::vector<Json> found;
    for (const CollectedRecord& record : Outside().server.collector.Records()) {
        if (record.contains(field))
            found.push_back(Json::parse(record.at(field)));
    }
    return found;
}

std::vector<Json> EconomyTest::Events(const std::string& type) {
    std::vector<Json> found;
    for (const Json& events : Collected("events")) {
        // Only the first event of a delivery is looked at.
        if (const Json& data = events.at(0).at("event_data"); data.at("type") == type)
            found.push_back(data);
    }
    return found;
}

std::string EconomyTest::LastEvent(const std::string& type) {
    std::vector<Json> events = Events(type);
    if (events.empty())
        return "none";
    // Base fields are removed so that tests compare only what the event itself says.
    for (const char* baseField : {"type", "session_id", "client_ver"})
        events.back().erase(baseField);
    return WriteJson(events.back());
}

#pragma once

#include "core/json/Json.h"
#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/economy/analytics/AnalyticsFields.h"

class IAnalyticsEventServiceStorage;
struct AnalyticsEvent;

struct ConfigurationException : Exception {
    using Exception::Exception;
};

/// Makes analytics records, stores them, and posts each until the collector accepts it.
/// The records that several parts of the game log alike are built by `CustomEvents`.
class AnalyticsEventService : public Component {
public:
    static constexpr const char* ProductionSchema = "tarnia";
    static constexpr const char* DevelopmentSchema = "tarnia_test";

    /// The collector's base address. The app sets it at every start.
    static GameStatic<std::string> server;

    /// Version 1.2.3 is 10203. Throws `ConfigurationException` for a version that has no such number.
    static int ClientVersion();

    void Initialize(std::string game, IAnalyticsEventServiceStorage& storage);
    bool IsInitialized() const { return _storage.WasSet(); }

    void LogPlayerIdentifier();
    void LogNewUser();
    void LogSession();
    void LogCustomEvent(const std::string& customEventType, const AnalyticsFields& supplementaryCustomFields = {});

    /// Ends when the collector has accepted the record, or with an error if the record cannot be read.
    Task<> SendEvent(std::shared_ptr<AnalyticsEvent> event, CancellationToken cancellation = {});

    /// Seconds to wait before sending a record again that the collector did not take.
    float secondsBetweenEventResends = 10;

private:
    void OnUpdate() override;

    /// Logs an error if records are not accepted yet.
    bool CanLog(const std::string& what) const;
    /// Adds the fields that every record has.
    void AddSender(Json& form) const;
    void Store(const char* fieldName, const Json& data);
    void Store(const Json& form);
    Task<> Delay(float seconds);

    Ref<IAnalyticsEventServiceStorage> _storage;
    std::string _game;
};

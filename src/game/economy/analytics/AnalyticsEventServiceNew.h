#pragma once

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/economy/analytics/AnalyticsFields.h"

#include <deque>

/// A simpler analytics client that saves nothing and posts each record once. It works only where a scene holds it.
class AnalyticsEventServiceNew : public Component {
public:
    struct CustomEvent {
        std::string customEventType;
        AnalyticsFields fields;
    };

    static GameStatic<Ref<AnalyticsEventServiceNew>> instance;
    /// The address of the IP-geolocation service. The app sets it at every start.
    static GameStatic<std::string> countryLookupUrl;

    /// The country code of the device's public address.
    static Task<std::string> QueryCountry();

    /// Only queues it.
    void LogCustomEvent(std::string customEventType, AnalyticsFields fields = {});

    Task<> LogNewUserAsync(CancellationToken cancellation = {}) const;
    Task<> LogCustomEventAsync(CustomEvent customEvent, CancellationToken cancellation = {}) const;
    Task<> LogSessionAsync(CancellationToken cancellation = {}) const;

    /// The collector's base address; if it is empty, that of `AnalyticsEventService`.
    std::string server;
    /// Not read by the game yet.
    int sessionIdentifier = 0;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnFixedUpdate() override;

    std::string Server() const;
    Task<> Drain();

    std::deque<CustomEvent> _customEventQueue;
};

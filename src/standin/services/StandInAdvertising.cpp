/*
 * Plays the attribution, tracking and ad network services on the device and journals what they are
 * told, dropping a record that cannot be written. Callers get their answers through
 * `MainThread::Post`, not directly from within the call.
 */
#include "standin/services/StandInAdvertising.h"

#include "core/tasks/MainThread.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

StandInAdvertising::StandInAdvertising(const std::filesystem::path& folder) : _file(folder, "advertising") {}

std::vector<Json> StandInAdvertising::Records() const {
    return _file.Read();
}

void StandInAdvertising::Start(const AttributionConfig& config) {
    const std::string environment = config.environment == AttributionEnvironment::Production ? "production" : "sandbox";
    // The token and the secret's numbers stay out of the file.
    _file.TryAppend({{"attribution", environment}, {"secretId", config.secret.id}});
    if (config.log && config.logLevel <= AttributionLogLevel::Info)
        config.log("Attribution started in the " + environment + " environment.");
}

void StandInAdvertising::QueryAdvertisingId(std::function<void(const std::string&)> answer) {
    // The identifier is read now and travels with the posted function, which therefore does not
    // need this object.
    MainThread::Post([answer = std::move(answer), id = AdvertisingIdentifier()] { answer(id); });
}

std::string StandInAdvertising::AdvertisingIdentifier() const {
    return Platform::Device().Facts().advertisingId.value_or("");
}

void StandInAdvertising::Request(std::function<void(ATTStatus)> answer) {
    // The prompt is answered and journalled the first time. Once `_status` is determined, later
    // requests repeat it, and changing `promptAnswer` has no effect.
    if (_status == ATTStatus::NotDetermined) {
        _status = promptAnswer;
        _file.TryAppend({{"trackingAuthorized", _status == ATTStatus::Authorized}});
    }
    MainThread::Post([answer = std::move(answer), status = _status] { answer(status); });
}

void StandInAdvertising::UpdateConversionValue(int value) {
    _file.TryAppend({{"conversionValue", value}});
}

#pragma once

#include "platform/Advertising.h"
#include "standin/backend/JsonLinesFile.h"

/// The attribution service, the tracking prompt and the ad network. What they are told goes to "advertising.jsonl".
class StandInAdvertising : public IAttribution, public ITrackingAuthorization, public IAdNetwork {
public:
    explicit StandInAdvertising(const std::filesystem::path& folder);

    std::vector<Json> Records() const;

    void Start(const AttributionConfig& config) override;
    void QueryAdvertisingId(std::function<void(const std::string&)> answer) override;
    std::string AdvertisingIdentifier() const override;

    ATTStatus Status() const override { return _status; }
    void Request(std::function<void(ATTStatus)> answer) override;

    void UpdateConversionValue(int value) override;

    /// What the player says when first asked for leave to track.
    ATTStatus promptAnswer = ATTStatus::Authorized;

private:
    JsonLinesFile _file;
    ATTStatus _status = ATTStatus::NotDetermined;
};

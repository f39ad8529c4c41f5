#pragma once

#include <functional>
#include <string>

/// The service that shows rewarded videos.
class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;

    /// `rewarded` is called on the main thread, with the placement's name, for each video watched to its end.
    virtual void Start(const std::string& appKey, std::function<void(const std::string&)> rewarded) = 0;
    virtual void SetAppPaused(bool paused) = 0;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsPlacementCapped(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

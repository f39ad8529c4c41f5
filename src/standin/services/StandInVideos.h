#pragma once

#include "platform/RewardedVideos.h"

/// In place of a video, a placeholder that counts down and can be abandoned.
class StandInVideos : public IRewardedVideos {
public:
    static constexpr int Seconds = 5;

    void Start(const std::string& appKey, std::function<void(const std::string&)> rewarded) override;
    /// The countdown runs on the game's frames, so it pauses with them.
    void SetAppPaused(bool) override {}
    bool IsVideoReady() const override { return hasVideos && _rewarded; }
    bool IsPlacementCapped(const std::string&) const override { return false; }
    void Show(const std::string& placement) override;

    bool hasVideos = true;

private:
    std::function<void(const std::string&)> _rewarded;
};

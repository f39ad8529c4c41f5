/*
 * Rewards the placement when the sheet's countdown ends; cancelling gives nothing, and without a
 * callback from Start no sheet opens.
 */
#include "standin/services/StandInVideos.h"

#include "standin/services/StandInSheet.h"

void StandInVideos::Start(const std::string&, std::function<void(const std::string&)> rewarded) {
    _rewarded = std::move(rewarded);
}

void StandInVideos::Show(const std::string& placement) {
    if (IsVideoReady())
        StandInSheet::Open("Video", [this, placement] { _rewarded(placement); }, {}).AcceptAfter(Seconds);
}

#include "app/StandIns.h"

namespace {

template <class T>
std::shared_ptr<T> Borrow(T& member) {
    // The pointer is built on an empty owner, so releasing it deletes nothing, and it must not
    // outlive the member.
    return {std::shared_ptr<T>(), &member};
}

} // namespace

StandIns::StandIns()
    : crashReports(StandInServer::Folder()),
      advertising(StandInServer::Folder()),
      store(StandInServer::Folder()),
      _services(Services()) {}

ServiceSet StandIns::Services() {
    ServiceSet services;
    services.crashReports = Borrow(crashReports);
    services.attribution = Borrow(advertising);
    services.trackingAuthorization = Borrow(advertising);
    services.adNetwork = Borrow(advertising);
    services.store = Borrow(store);
    services.rewardedVideos = Borrow(videos);
    return services;
}

void StandIns::Reset() {
    crashReports.Stop();
}

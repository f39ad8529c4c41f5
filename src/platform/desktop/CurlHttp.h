#pragma once

#include "platform/Http.h"

#include <mutex>

/// HTTP through libcurl. Certificates and host names are always verified, and connections are kept for reuse.
class CurlHttp : public IHttp {
public:
    CurlHttp();
    ~CurlHttp() override;

    HttpResponse Send(const HttpRequest& request, const CancellationToken& cancellation) override;

private:
    class Session;

    std::unique_ptr<Session> TakeSession();

    std::mutex _mutex;
    std::vector<std::unique_ptr<Session>> _idleSessions;
};

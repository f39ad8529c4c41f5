/*
 * Builds functions that the server calls in place of a route, passing them the request and the
 * normal route. Those made by `Answer`, and `Expired`, never call the route, so the service does
 * not see the request. `Malformed` and `WithoutToken` call it first and spoil its answer, so its
 * effects remain.
 */
#include "standin/server/Faults.h"

#include "platform/Platform.h"
#include "standin/server/Answers.h"

#include <nlohmann/json.hpp>

Fault Faults::Answer(HttpResponse answer) {
    return [answer = std::move(answer)](const ServedRequest&, const Route&) { return answer; };
}

Fault Faults::Status(int status) {
    return Answer({status});
}

Fault Faults::Error(std::string code, int status) {
    return Answer(Answers::Error(status, code, "A scripted failure."));
}

Fault Faults::Expired(TimeSpan serverClockAhead) {
    return [serverClockAhead](const ServedRequest&, const Route&) {
        HttpResponse answer = Answers::Error(400, "RequestExpired", "The request has expired.");
        // The clock is read for each request, not when the fault is scripted.
        answer.headers.push_back(
            {"Date", (Platform::Clock().UtcNow() + serverClockAhead).ToString(DateFormats::Rfc822)});
        return answer;
    };
}

Fault Faults::Stall() {
    // Nearly 25 days, so in practice only the server's stopping ends the wait.
    return Delay(INT32_MAX);
}

Fault Faults::Delay(int milliseconds) {
    return [milliseconds](const ServedRequest& request, const Route& normal) {
        // A wait cut short by the server's stopping gives 503, and the route does not run.
        return request.stopping.WaitFor(milliseconds) ? HttpResponse{503} : normal(request);
    };
}

Fault Faults::Malformed() {
    return [](const ServedRequest& request, const Route& normal) {
        const HttpResponse answer = normal(request);
        // A body of 300 bytes is cut to 200. The headers are dropped, the checksum among them.
        return HttpResponse{answer.status, {}, answer.body.substr(0, answer.body.size() * 2 / 3)};
    };
}

Fault Faults::WithoutToken() {
    return [](const ServedRequest& request, const Route& normal) {
        Json body = Json::parse(normal(request).body);
        body.at("account").erase("token");
        // Built anew so that the checksum fits the changed body.
        return Answers::Ok(body);
    };
}

Fault Faults::Redirect(std::string location, int status) {
    return Answer({status, {{"Location", std::move(location)}}});
}

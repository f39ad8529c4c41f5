/*
 * Builds the collector's event JSON and its URL-encoded POST requests, and classifies the replies.
 * Clients write structured data to text before placing it in the form that `MakeRequest` encodes.
 */
#include "game/economy/analytics/CollectorProtocol.h"

#include "core/text/Strings.h"
#include "core/time/DateTimeOffset.h"

#include <nlohmann/json.hpp>

namespace {

Json ToJson(const AnalyticsValue& value) {
    // A `float` stored directly would be widened to `double`, and 0.1f would be written as
    // 0.10000000149011612.
    if (const float* single = std::get_if<float>(&value))
        return JsonFloat(*single);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::string FormBody(const Json& form) {
    const auto isFormValue = [](const Json& value) { return value.is_string() || value.is_null(); };
    // The object test comes first because an array of texts would pass the second one.
    // `{"a":"x","b":null}` becomes `a=x&b=`, while a number as a value throws.
    if (!form.is_object() || !std::ranges::all_of(form, isFormValue))
        throw InvalidDataException("An analytics record is not a map of texts.");

    std::vector<std::string> pairs;
    for (const auto& [name, value] : form.items())
        pairs.push_back(Strings::FormEncode(name) + "=" +
                        (value.is_null() ? "" : Strings::FormEncode(value.get<std::string>())));
    return Strings::Join(pairs, "&");
}

} // namespace

int32_t CollectorProtocol::Timestamp(const DateTimeOffset& time) {
    return static_cast<int32_t>(time.ToUnixSeconds());
}

Json CollectorProtocol::CustomEvents(int sessionNumber, int32_t timestamp, Json eventData,
                                     const AnalyticsFields& fields) {
    for (const auto& [name, value] : fields)
        eventData[name] = ToJson(value);
    const Json event = {
        {"session_id", sessionNumber}, {"event_type", "custom"}, {"ts", timestamp}, {"event_data", eventData}};
    // The event is wrapped in an array even though there is just one.
    return Json::array({event});
}

HttpRequest CollectorProtocol::MakeRequest(const std::string& server, const Json& form) {
    HttpRequest request;
    request.method = "POST";
    request.url = server + "/events";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = FormBody(form);
    return request;
}

bool CollectorProtocol::IsError(const HttpResponse& response) {
    constexpr int FirstErrorStatus = 400;
    // Redirects such as 302 are not errors here, so callers test for success separately.
    return response.status >= FirstErrorStatus;
}

std::string CollectorProtocol::BodyAsAscii(const HttpResponse& response) {
    constexpr unsigned char LastAscii = 0x7F;
    std::string text = response.body;
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > LastAscii; }, '?');
    return text;
}

#pragma once

#include "core/json/Json.h"
#include "game/economy/analytics/AnalyticsFields.h"
#include "platform/Http.h"

class DateTimeOffset;

/// What both analytics clients know of how the collector wants its records.
namespace CollectorProtocol {

/// The collector reads times as 32-bit Unix seconds.
int32_t Timestamp(const DateTimeOffset& time);
/// The value of the "events" field. `fields` are written over `eventData`.
Json CustomEvents(int sessionNumber, int32_t timestamp, Json eventData, const AnalyticsFields& fields);

/// Posts `form`, an object of texts and nulls. Throws `InvalidDataException` for anything else.
HttpRequest MakeRequest(const std::string& server, const Json& form);
bool IsError(const HttpResponse& response);
/// The answer's body, fit for the log.
std::string BodyAsAscii(const HttpResponse& response);

} // namespace CollectorProtocol

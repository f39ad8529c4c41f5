#pragma once

#include "core/time/TimeSpan.h"
#include "standin/server/LoopbackServer.h"

/// Ways for a stand-in to misbehave: `server.Script("/userid", Faults::Status(503), 2)`.
namespace Faults {

/// Exactly this answer.
Fault Answer(HttpResponse answer);
/// That status with no body.
Fault Status(int status);
/// An error answer with a code, such as "Throttling" or "RequestTimeout".
Fault Error(std::string code, int status = 400);
/// "RequestExpired", from a server whose clock is that far ahead of the device's.
Fault Expired(TimeSpan serverClockAhead);
/// No answer until the server stops. Each stalled request holds one of the server's few threads.
Fault Stall();
/// The normal answer, that much real time late.
Fault Delay(int milliseconds);
/// The normal answer, status and all, with its body cut short.
Fault Malformed();
/// The normal log-in answer without its token.
Fault WithoutToken();
Fault Redirect(std::string location, int status = 307);

} // namespace Faults

/*
 * Checks that a log call delivers its message even if the pattern is faulty or a listener
 * misbehaves.
 */
#include "core/Exception.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Log, NeverLosesALineToItsPattern) {
    const LogCapture log;
    Log::Info("{\"literal\": {0}}");
    // `{1}` has no argument, so the raw pattern is logged with the given arguments after a bar.
    Log::Warning("{0} of {1}", 3);
    EXPECT_THAT(log.Messages(), ElementsAre("{\"literal\": {0}}", "{0} of {1} | 3"));
}

TEST(Log, NamesAnExceptionAndItsCause) {
    ExpectError("DiskFullException: outer ---> runtime_error: inner");
    const LogCapture log;
    Log::Exception(DiskFullException("outer", std::make_exception_ptr(std::runtime_error("inner"))));
    EXPECT_FALSE(log.Entries().at(0).stackTrace.empty());
}

TEST(Log, AListenerMayLogUnsubscribeAndThrow) {
    int calls = 0;
    LogSubscription subscription;
    // Nested logging must not call the listener again, or it would recurse before reaching
    // `Reset`.
    subscription = Log::Subscribe([&](const LogEntry&) {
        Log::Info("echo");
        subscription.Reset();
        ++calls;
        throw Exception("listener");
    });
    // Starts capturing after the listener has subscribed, so "one" arrives here only if the
    // listener's exception does not stop the delivery.
    const LogCapture later;
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(later.Messages(), ElementsAre("one", "two"));
}

/*
 * Exercises the runtime's helpers: the cache, streams, hashing, background queues, the bridge from
 * tasks to blocking calls, address ranges, the HTTP client and the console log. Tests declared
 * with TEST run on their own objects, while those on HelpersTest use the fixture's server and
 * clock. Threaded tests share plain variables with their workers and read them only once the work
 * has been joined, drained or answered. MessageOf turns an expected failure into text that can be
 * compared.
 */
#include "varka/BackendTest.h"

#include "varka/auth/VarkaCredentials.h"
#include "varka/diagnostics/Logger.h"
#include "varka/util/AsyncHelpers.h"
#include "varka/util/BackgroundDispatcher.h"
#include "varka/util/Hashing.h"
#include "varka/util/LruCache.h"
#include "varka/util/VarkaHttpClient.h"
#include "varka/util/VarkaPublicIpAddressRanges.h"

#include <thread>

using namespace Varka;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using HelpersTest = BackendTest;

// A call that does not throw yields "(no failure)", so a missing exception shows up as a text
// mismatch. Something thrown that does not derive from std::exception passes straight through.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(LruCacheTest, ForgetsTheEntryUsedLongestAgo) {
    EXPECT_EQ(MessageOf([] { LruCache<std::string, int>(0); }), "maxEntries must be greater than zero.");

    LruCache<std::string, int> cache(2);
    cache.AddOrUpdate("a", 1);
    cache.AddOrUpdate("b", 2);
    int value = 0;
    // This read counts as a use: "a" becomes the newest entry and "b" the oldest, so adding "c" to
    // the full cache pushes out "b" and not "a".
    EXPECT_TRUE(cache.TryGetValue("a", value));
    cache.AddOrUpdate("c", 3);
    EXPECT_FALSE(cache.TryGetValue("b", value));
    // The variable held 1 from the earlier hit, so a miss must reset it and not leave the old
    // value behind.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cache.TryGetValue("a", value) && value == 1);
    EXPECT_EQ(cache.Count(), 2);

    // Updating a known key moves it to the front, so "c" is now the oldest.
    cache.AddOrUpdate("a", 10);
    cache.AddOrUpdate("d", 4);
    EXPECT_FALSE(cache.TryGetValue("c", value));
    EXPECT_TRUE(cache.TryGetValue("a", value) && value == 10);

    cache.Evict("a");
    EXPECT_EQ(cache.Count(), 1);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

TEST(LruCacheTest, AFactoryThatFailsAddsNothing) {
    LruCache<std::string, int> cache(4);
    EXPECT_THROW(cache.GetOrAdd("k", [](const std::string&) -> int { throw IOException("down"); }), IOException);
    EXPECT_EQ(cache.Count(), 0);
    int calls = 0;
    // The first run gives 1 + 3 = 4 for the three-letter key. A second run would give 5, so
    // getting 4 again shows that the stored value was returned.
    const auto factory = [&](const std::string& key) { return ++calls + int(key.size()); };
    EXPECT_EQ(cache.GetOrAdd("key", factory), 4);
    EXPECT_EQ(cache.GetOrAdd("key", factory), 4);
    EXPECT_EQ(calls, 1);
}

TEST(LruCacheTest, ThreadsShareOneCache) {
    LruCache<int, int> cache(8);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&cache, thread] {
            for (int i = 0; i < 2000; ++i) {
                // The keys run from 0 to 12, which is more than the 8 places, so threads keep
                // pushing out one another's entries besides the explicit evictions below.
                const int key = (i * 7 + thread) % 13;
                // An exception that leaves a thread's function ends the process through
                // std::terminate, so a wrong value cannot go unnoticed.
                if (cache.GetOrAdd(key, [](const int& k) { return k * 2; }) != key * 2)
                    throw std::logic_error("wrong value");
                if (i % 5 == 0)
                    cache.Evict(key);
            }
        });
    }
    // Destroying a jthread joins it, so the count below is taken after the last change to the
    // cache.
    threads.clear();
    EXPECT_LE(cache.Count(), 8);
}

TEST(CachingWrapperStreamTest, KeepsWhatWasReadUpToItsLimit) {
    const auto read = [](size_t size, std::optional<size_t> limit) {
        auto stream =
            std::make_shared<CachingWrapperStream>(std::make_shared<MemoryStream>(std::string(size, 'x')), limit);
        // Seven does not divide the sizes or the limit evenly. With a limit of 10, the first read
        // of 7 bytes is kept whole and only 3 bytes of the second are, so the cache has to cut a
        // chunk.
        std::vector<char> buffer(7);
        while (stream->Read(buffer) > 0) {
        }
        return stream;
    };
    EXPECT_EQ(read(25, 10)->AllReadBytes().size(), 10u);
    EXPECT_EQ(read(25, 10)->LoggableReadBytes().size(), 10u);
    EXPECT_EQ(read(25, std::nullopt)->AllReadBytes().size(), 25u);
    // Without a limit of its own the stream keeps all 2000 bytes, but the part meant for logging
    // is still cut to the default log size.
    EXPECT_EQ(read(2000, std::nullopt)->LoggableReadBytes().size(), LoggingConfig::DefaultLogResponsesSizeLimit);

    const auto stream = read(3, std::nullopt);
    EXPECT_FALSE(stream->CanSeek());
    EXPECT_EQ(MessageOf([&] { stream->Seek(0); }), "CachingWrapperStream does not support seeking");
    EXPECT_EQ(MessageOf([&] { (void)stream->Position(); }), "CachingWrapperStream does not support seeking");
}

TEST(WrapperStreamTest, TheSearchStartsOutsideAndFollowsTheChain) {
    // Overrides Read alone, so Seek and Position are the base class's versions, whose refusal is
    // checked at the end of this test.
    struct OnlyReads : Stream {
        size_t Read(std::span<char>) override { return 0; }
    };
    const auto innermost = std::make_shared<OnlyReads>();
    const auto middle = std::make_shared<CachingWrapperStream>(innermost, std::nullopt);
    WrapperStream outer(middle);
    // Matches by address, so each search must return that very object and not merely one of the
    // same type.
    const auto is = [](const Stream& wanted) { return [&wanted](Stream& stream) { return &stream == &wanted; }; };

    EXPECT_EQ(outer.SearchWrappedStream(is(outer)), &outer);
    EXPECT_EQ(outer.SearchWrappedStream(is(*middle)), middle.get());
    EXPECT_EQ(outer.SearchWrappedStream(is(*innermost)), innermost.get());
    EXPECT_EQ(outer.SearchWrappedStream([](Stream&) { return false; }), nullptr);
    EXPECT_EQ(MessageOf([&] { innermost->Seek(0); }), "The stream does not support seeking");
    EXPECT_EQ(MessageOf([&] { (void)innermost->Position(); }), "The stream does not support seeking");
}

TEST(HashingTest, CombinesCodesInOrder) {
    EXPECT_EQ(Hashing::Hash(), 0);
    EXPECT_EQ(Hashing::Hash(std::nullopt), 0);
    EXPECT_EQ(Hashing::Hash(std::optional<std::string>()), 0);
    // Starting from 0, the first step gives (0 * 33) ^ 1 = 1 and the second (1 * 33) ^ 2 = 35. In
    // the other order the result is 66 ^ 1 = 67, which is why order matters below.
    EXPECT_EQ(Hashing::Hash(1, 2), 35);
    // r = (r * 33) ^ h for 1, 2, 3, worked out in Python.
    EXPECT_EQ(Hashing::Hash(1, 2, 3), 1152);
    EXPECT_NE(Hashing::Hash(2, 1), Hashing::Hash(1, 2));
    // The second step multiplies INT32_MAX by 33, which does not fit in 32 bits. The expected
    // value is worked out in unsigned arithmetic, where wrapping is defined, and then converted
    // back.
    const int32_t wraps[] = {INT32_MAX, INT32_MAX};
    EXPECT_EQ(Hashing::CombineHashes(wraps), int32_t(uint32_t(INT32_MAX) * 33u ^ uint32_t(INT32_MAX)));

    const ImmutableCredentials a("key", "secret", "token"), b("key", "secret", "token"), c("key", "secret");
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(a.GetHashCode(), c.GetHashCode());
    // Equal hashes alone would not merge a and b: the set also compares them, so this covers
    // equality as well. The missing token keeps c apart.
    EXPECT_EQ(std::unordered_set<ImmutableCredentials>({a, b, c}).size(), 2u);
    EXPECT_EQ(BasicVarkaCredentials("", "").GetHashCode(), 0);
    // Key and secret without a token must hash alike in both credential types.
    EXPECT_EQ(BasicVarkaCredentials("key", "secret").GetHashCode(), c.GetHashCode());
}

TEST(BackgroundDispatcherTest, StopHandlesWhatWasQueuedThenEnds) {
    std::vector<int> handled;
    // The list has no lock of its own. The handler fills it while the dispatcher runs, and the
    // test reads it only after Stop and Dispose.
    BackgroundDispatcher<int> dispatcher([&](int& item) { handled.push_back(item); });
    EXPECT_TRUE(dispatcher.IsRunning());
    for (int i = 0; i < 50; ++i)
        dispatcher.Dispatch(i);
    dispatcher.Stop();
    dispatcher.Dispose();
    EXPECT_FALSE(dispatcher.IsRunning());
    ASSERT_EQ(handled.size(), 50u);
    // The items were queued in rising order, so a sorted list means they were handled first in,
    // first out.
    EXPECT_TRUE(std::ranges::is_sorted(handled));
    EXPECT_THROW(BackgroundDispatcher<int>(nullptr), ArgumentNullException);
}

TEST(BackgroundDispatcherTest, DisposingAWaitingWorkerEndsItCleanly) {
    // The worker is waiting for its event when it is disposed: it must be woken and joined before the event goes.
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> handled = 0;
        {
            BackgroundDispatcher<int> dispatcher([&](int&) { ++handled; });
            std::vector<std::jthread> producers;
            for (int thread = 0; thread < 3; ++thread)
                producers.emplace_back([&] {
                    for (int i = 0; i < 20; ++i)
                        dispatcher.Dispatch(i);
                });
            // Joins the producers first, so all 3 * 20 = 60 items have been queued before disposal
            // starts. Otherwise a late Dispatch could meet a disposed dispatcher and the count
            // would not be fixed.
            producers.clear();
            dispatcher.Dispose();
            // A second disposal must do no harm.
            dispatcher.Dispose();
            EXPECT_FALSE(dispatcher.IsRunning());
        }
        EXPECT_EQ(handled, 60);
    }
}

TEST(BackgroundInvokerTest, DropsWhatDoesNotFitSurvivesAFailureAndDrainsAtItsEnd) {
    // Declared outside the block because the queued jobs refer to it until the invoker has drained
    // at the closing brace.
    size_t calls = 0;
    {
        BackgroundInvoker dispatcher;
        // These two hold the worker at a known point: started reports that it has taken up the
        // blocking job, and released lets that job go on. The lambda's copies share their state
        // with the originals.
        const TaskSource<> started, released;
        // A failure of any kind is passed over.
        dispatcher.Dispatch([] { throw 42; });
        dispatcher.Dispatch([=] {
            started.SetResult();
            released.GetTask().Wait();
            throw IOException("ignored");
        });
        // Once this wait returns, the blocking job has left the queue and nothing else is in it,
        // so the loop below begins with all places free.
        started.GetTask().Wait();
        // The bound is inclusive, so this offers one job more than the queue holds. The worker is
        // blocked and frees no place, hence exactly one job is dropped.
        for (size_t i = 0; i <= BackgroundInvoker::MAX_QUEUE_SIZE; ++i)
            dispatcher.Dispatch([&] { ++calls; });
        released.SetResult();
    }
    EXPECT_EQ(calls, BackgroundInvoker::MAX_QUEUE_SIZE);
}

// Takes its arguments by value because a coroutine keeps its own copies across a suspension,
// whereas references could dangle. The shared pointer lets the caller see which thread ran the
// code after co_await.
Task<int> DoubleOnAWorker(int value, std::shared_ptr<std::thread::id> resumedOn) {
    const int doubled = co_await Workers::Run([value](const CancellationToken&) { return value * 2; });
    *resumedOn = std::this_thread::get_id();
    co_return doubled;
}

Task<> FailAfterAWorker() {
    co_await Workers::Run([](const CancellationToken&) {});
    throw IOException("lost");
}

TEST(AsyncHelpersTest, RunSyncResumesTheWorkOnTheWaitingThread) {
    // Nothing pumps the main thread here: a plain wait for this task would never end.
    const auto resumedOn = std::make_shared<std::thread::id>();
    EXPECT_EQ(AsyncHelpers::RunSync<int>([&] { return DoubleOnAWorker(21, resumedOn); }), 42);
    EXPECT_EQ(*resumedOn, std::this_thread::get_id());
    // Finding nothing to pump shows that the continuation did not go through the main thread's
    // queue.
    EXPECT_FALSE(MainThread::Pump());

    EXPECT_EQ(MessageOf([] { AsyncHelpers::RunSync(FailAfterAWorker); }), "lost");
    // This lambda has no co_await or co_return, so it is an ordinary function that throws before
    // any task exists. The line above covers the other case, a failure stored in a task after it
    // was suspended.
    EXPECT_EQ(MessageOf([] { AsyncHelpers::RunSync([]() -> Task<> { throw IOException("at once"); }); }), "at once");
    bool ran = false;
    AsyncHelpers::RunSync([&] {
        ran = true;
        return Task<>::FromResult();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(MessageOf([] { AsyncHelpers::ExclusiveSynchronizationContext().Send([] {}); }),
              "We cannot send to our same thread");
}

// The region is written both as "eur-west-1" and "EUR-WEST-1", and the services also differ in
// case, so the filters can be checked for ignoring it. The date uses hyphens throughout, even
// between hours, minutes and seconds.
const char* const RangesDocument = R"({
  "syncToken": "1",
  "createDate": "2024-03-05-09-04-05",
  "prefixes": [
    {"ip_prefix": "198.51.100.0/24", "region": "eur-west-1", "service": "VARKA", "network_border_group": "eur-west-1"},
    {"ip_prefix": "203.0.113.0/24", "region": "GLOBAL", "service": "edge", "network_border_group": "GLOBAL"}
  ],
  "ipv6_prefixes": [
    {"ipv6_prefix": "2001:db8::/32", "region": "EUR-WEST-1", "service": "VM", "network_border_group": "eur-west-1"}
  ]
})";

TEST_F(HelpersTest, AddressRangesAreReadAndFiltered) {
    const VarkaPublicIpAddressRanges ranges = VarkaPublicIpAddressRanges::Parse(RangesDocument);
    EXPECT_EQ(ranges.CreateDate(), DateTime::Utc(2024, 3, 5, 9, 4, 5));
    ASSERT_EQ(ranges.AllAddressRanges().size(), 3u);
    // IPv4 entries are listed before IPv6 ones, so the single IPv6 range comes third.
    EXPECT_EQ(ranges.AllAddressRanges()[2].IpPrefix, "2001:db8::/32");
    EXPECT_EQ(ranges.AllAddressRanges()[2].IpAddressFormat, AddressFormat::Ipv6);
    EXPECT_THAT(ranges.ServiceKeys(), ElementsAre("VARKA", "edge", "VM"));

    const auto prefixes = [](const std::vector<VarkaPublicIpAddressRange>& found) {
        std::vector<std::string> texts;
        for (const auto& range : found)
            texts.push_back(range.IpPrefix);
        return texts;
    };
    // The second match is spelled in capitals in the document. The filters ignore case, but the
    // ranges and service keys they work on keep their spelling.
    EXPECT_THAT(prefixes(ranges.AddressRangesByRegion("eur-west-1")), ElementsAre("198.51.100.0/24", "2001:db8::/32"));
    EXPECT_THAT(prefixes(ranges.AddressRangesByServiceKey("EDGE")), ElementsAre("203.0.113.0/24"));
    EXPECT_THAT(prefixes(ranges.AddressRangesByNetworkBorderGroup("global")), ElementsAre("203.0.113.0/24"));
}

TEST_F(HelpersTest, AMalformedRangesDocumentFailsAndAnEmptyOneCannotBeFiltered) {
    try {
        // The object given for ipv6_prefixes is valid JSON of the wrong kind. The caller gets a
        // general message, and the precise reason travels as the inner exception.
        VarkaPublicIpAddressRanges::Parse(R"({"prefixes": [], "ipv6_prefixes": {}})");
        ADD_FAILURE();
    } catch (const InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "IP address ranges content in unexpected/invalid format.");
        EXPECT_EQ(ExceptionMessage(error.InnerException()),
                  "Expected array content for ip_prefixes and/or ipv6_prefixes keys.");
    }
    EXPECT_THROW(VarkaPublicIpAddressRanges::Parse("{\"prefixes\": ["), InvalidDataException);

    const VarkaPublicIpAddressRanges empty =
        VarkaPublicIpAddressRanges::Parse(R"({"createDate": "yesterday", "prefixes": [], "ipv6_prefixes": []})");
    // A date that cannot be parsed is no failure: the current time takes its place. The comparison
    // can be exact because the test clock moves only with waits.
    EXPECT_EQ(empty.CreateDate(), platform.clock.UtcNow());
    EXPECT_TRUE(empty.ServiceKeys().empty());
    // Walks over pointers to the three filter methods. With no ranges loaded each must throw, and
    // not return an empty list that looks like "no match".
    for (const auto& filter :
         {&VarkaPublicIpAddressRanges::AddressRangesByServiceKey, &VarkaPublicIpAddressRanges::AddressRangesByRegion,
          &VarkaPublicIpAddressRanges::AddressRangesByNetworkBorderGroup})
        EXPECT_EQ(MessageOf([&] { (empty.*filter)("x"); }), "No address range data has been loaded and parsed.");
}

TEST_F(HelpersTest, LoadingRangesTriesThreeTimesWithGrowingPauses) {
    std::mutex mutex;
    std::vector<DateTime> attempts;
    server.Mount("GET", "/ip-ranges.json", [&](const ServedRequest&) {
        const std::lock_guard lock(mutex);
        attempts.push_back(platform.clock.UtcNow());
        // The first answer is a server error and the later ones arrive well but cannot be parsed,
        // so both kinds of failure have to lead to another attempt.
        return HttpResponse{attempts.size() == 1 ? 500 : 200, {}, attempts.size() == 1 ? "" : "not json"};
    });
    VarkaPublicIpAddressRanges::IpAddressRangeEndpointSetting = server.Url() + "/ip-ranges.json";

    const std::string message = MessageOf([] { VarkaPublicIpAddressRanges::Load(); });
    EXPECT_EQ(message, "Error downloading public IP address ranges file from " + server.Url() + "/ip-ranges.json.");
    ASSERT_EQ(attempts.size(), 3u);
    // The second pause is four times the first. Both are measured on the test clock, so the two
    // seconds are not really spent.
    EXPECT_EQ(attempts[1] - attempts[0], TimeSpan::FromMilliseconds(400));
    EXPECT_EQ(attempts[2] - attempts[1], TimeSpan::FromMilliseconds(1600));

    server.Mount("GET", "/ip-ranges.json", [](const ServedRequest&) { return HttpResponse{200, {}, RangesDocument}; });
    EXPECT_EQ(VarkaPublicIpAddressRanges::Load().AllAddressRanges().size(), 3u);
}

TEST_F(HelpersTest, TheHttpClientPutsAStreamAndReadsHeadersOfAnyStatus) {
    // Echoes the content type, the tag header and the body, so one string shows what reached the
    // server.
    server.Mount("PUT", "/upload", [](const ServedRequest& request) {
        return HttpResponse{
            201, {}, request.Header("Content-Type") + "|" + request.Header("x-tag") + "|" + request.body};
    });
    server.Mount("HEAD", "/missing", [](const ServedRequest&) {
        // The repeated header is split by another one, so its values have to be gathered by name
        // and not merely from neighbouring lines.
        return HttpResponse{404, {{"X-Reason", "gone"}, {"Content-Type", "text/plain"}, {"X-Reason", "really"}}, ""};
    });

    VarkaHttpClient client;
    client.SetBaseAddress(server.Url());
    VarkaStreamContent content(std::make_shared<MemoryStream>("body"));
    content.AddHttpContentHeader("Content-Type", "text/plain");
    content.AddHttpContentHeader("X-Drop", "1");
    EXPECT_TRUE(content.RemoveHttpContentHeader("x-drop"));
    EXPECT_FALSE(content.RemoveHttpContentHeader("x-drop"));
    // A space is not allowed in a header name, and a line break in a value would start a second
    // header on the wire. Both are refused when added, before anything is sent.
    EXPECT_THROW(content.AddHttpContentHeader("Bad Name", "1"), FormatError);
    EXPECT_THROW(content.AddHttpContentHeader("X-Split", "a\r\nX-Injected: 1"), FormatError);

    const HttpResponse put = client.PutRequestUriAsync("/upload", content, {{"x-tag", "7"}}).Result();
    EXPECT_EQ(put.status, 201);
    EXPECT_EQ(put.body, "text/plain|7|body");

    const std::vector<ResponseHeader> headers =
        client.GetResponseHeadersAsync("HEAD", server.Url() + "/missing").Result();
    const auto reason = std::ranges::find(headers, "X-Reason", &ResponseHeader::name);
    ASSERT_NE(reason, headers.end());
    EXPECT_THAT(reason->values, ElementsAre("gone", "really"));
    // Reading headers treats 404 as a normal answer and notes the status on each entry, whereas
    // fetching a stream below turns an error status into an exception.
    EXPECT_TRUE(std::ranges::all_of(headers, [](const ResponseHeader& header) { return header.statusCode == 404; }));
    // The body's own headers are not the answer's.
    EXPECT_EQ(std::ranges::find(headers, "Content-Type", &ResponseHeader::name), headers.end());

    const Task<std::shared_ptr<Stream>> missing = client.GetStreamAsync("/nothing");
    // Waiting on a failed task does not throw. The exception comes out when the result is asked
    // for.
    missing.Wait();
    EXPECT_THROW(missing.Result(), HttpErrorResponseException);

    // The echoed answer is "||body", six bytes, so a limit of four makes the request fail although
    // the server accepted it.
    client.SetMaxResponseContentBufferSize(4);
    VarkaStreamContent again(std::make_shared<MemoryStream>("body"));
    EXPECT_THROW(client.PutRequestUriAsync("/upload", again, {}).Result(), HttpRequestException);

    // A client past any proxy, and one over a handler that it does not own, send the same.
    std::vector<std::unique_ptr<VarkaHttpClient>> others;
    others.push_back(std::make_unique<VarkaHttpClient>(HttpProxy{.url = "http://proxy:1"}, false));
    // Builds a shared pointer that points at the platform's handler but owns nothing, so the
    // handler is not deleted with the client. It is not null, unlike the one rejected after the
    // loop.
    others.push_back(
        std::make_unique<VarkaHttpClient>(std::shared_ptr<IHttp>(std::shared_ptr<IHttp>(), &Platform::Http()), false));
    for (const std::unique_ptr<VarkaHttpClient>& other : others) {
        other->SetBaseAddress(server.Url());
        other->SetTimeout(TimeSpan::FromSeconds(5));
        VarkaStreamContent small(std::make_shared<MemoryStream>("hi"));
        EXPECT_EQ(other->PutRequestUriAsync("/upload", small, {}).Result().body, "||hi");
    }
    EXPECT_THROW(VarkaHttpClient(std::shared_ptr<IHttp>()), ArgumentNullException);
    // Zero and thirty days both lie outside the accepted range, while the five seconds used above
    // lie within it.
    for (const TimeSpan timeout : {TimeSpan::Zero, TimeSpan::FromDays(30)})
        EXPECT_THROW(client.SetTimeout(timeout), ArgumentOutOfRangeException);

    VarkaStreamContent disposed(std::make_shared<MemoryStream>("body"));
    disposed.Dispose();
    disposed.Dispose();
    EXPECT_THROW(disposed.ReadBody(), ObjectDisposedException);
}

TEST_F(HelpersTest, TheConsoleGetsOneNumberedLinePerMessage) {
    VarkaConfigs.loggingConfig.logTo = Console;
    const Logger logger("Kitchen");
    testing::internal::CaptureStdout();
    logger.InfoFormat("{0} is ready", "Soup");
    // Passed to the logger by address, so it has to be a named object that lives through the call.
    const IOException cause("The pot is gone.");
    logger.Error(&cause, "Serving failed");
    // The leading number is matched only as digits, so the test holds whatever the count has
    // reached. The time comes from the test clock, and the exception's type and text stand before
    // the message.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("([0-9]+)\\|2024-05-01T12:00:00\\.000Z\\|INFO\\|Kitchen Soup is ready\n"
                                      "[0-9]+\\|2024-05-01T12:00:00\\.000Z\\|ERROR\\|Kitchen --> IOException: "
                                      "The pot is gone\\. Serving failed\n"));
}

TEST_F(HelpersTest, TheHttpClientTellsTransportFailuresApart) {
    // With the server stopped the connection itself fails, which is a transport failure and not an
    // answer with an error status.
    server.Stop();
    VarkaHttpClient client;
    const Task<std::shared_ptr<Stream>> refused = client.GetStreamAsync(server.Url() + "/x");
    refused.Wait();
    try {
        // The task holds its failure as an exception pointer, so it must be rethrown to get at the
        // object that the check takes.
        std::rethrow_exception(refused.Error());
    } catch (const std::exception& error) {
        EXPECT_TRUE(VarkaHttpClient::IsHttpInnerException(&error));
    }
    // A status of 500 means that the server did answer, so it does not count as a transport
    // failure. Neither does a null pointer.
    const HttpErrorResponseException status(HttpResponse{500});
    EXPECT_FALSE(VarkaHttpClient::IsHttpInnerException(&status));
    EXPECT_FALSE(VarkaHttpClient::IsHttpInnerException(nullptr));

    client.Dispose();
    // The call itself throws here, with no need to ask the returned task for its result.
    EXPECT_THROW(client.GetStreamAsync(server.Url()), ObjectDisposedException);
}

} // namespace

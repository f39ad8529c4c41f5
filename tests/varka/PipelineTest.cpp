/*
 * Drives whole clients and single pipeline parts against a scripted loopback server. Calls go
 * through a chain of handlers that marshal, sign, send and retry, and the tests watch that chain
 * from outside, by its events, by the requests the server records and by the final exception or
 * response. Settings come from the shared VarkaConfigs and platform objects, which a test must
 * change before it builds the configuration or client that reads them. The remaining tests check
 * address composition and metrics without sending a request.
 */
#include "varka/BackendTest.h"

#include "core/crypto/Encoding.h"
#include "varka/pipeline/ExecutionContext.h"
#include "varka/pipeline/Handlers.h"
#include "varka/pipeline/ServiceClientHelpers.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/util/TypeName.h"

using namespace Varka;
using testing::ElementsAre;

namespace {

using PipelineTest = BackendTest;

// Dereferencing the pointer inside typeid gives the class of the actual handler rather than that
// of the base, so the names come out in pipeline order and can be compared with a plain list.
std::vector<std::string> HandlerNames(const RuntimePipeline& pipeline) {
    std::vector<std::string> names;
    for (const auto& handler : pipeline.Handlers())
        names.push_back(TypeName(typeid(*handler.get())));
    return names;
}

TEST_F(PipelineTest, TheBaseAddressAndTheApplicationIdAreRequired) {
    VarkaConfigs.serverVersion = "v7";
    // Both a version and a service URL are set here, and the URL wins. Once it is cleared, the
    // address is built from the version and the backend domain.
    EXPECT_EQ(Config().DetermineServiceURL(), server.Url());
    VarkaConfigs.serviceURL.reset();
    EXPECT_EQ(Config().DetermineServiceURL(), "https://v7." + VarkaConfigs.backendDomain);

    VarkaConfigs.appId.reset();
    EXPECT_EQ(Failure<VarkaClientException>().Message(), "No AppId configured");
    // The application id is still unset at this point, yet the message is now about the address,
    // so a missing address is reported ahead of a missing id.
    VarkaConfigs.serverVersion = "";
    EXPECT_EQ(Failure<VarkaClientException>().Message(), "No ServerVersion or ServiceURL configured");
}

TEST_F(PipelineTest, ABadTimeoutIsRefusedAndTheOldOneStays) {
    ClientConfig config;
    config.SetTimeout(ClientConfig::InfiniteTimeout);
    // The last value is one millisecond above the largest 32-bit integer. Adding 1.0 makes the sum
    // a double, so it does not overflow.
    for (const double milliseconds : {0.0, -2.0, INT32_MAX + 1.0})
        EXPECT_THROW(config.SetTimeout(TimeSpan::FromMilliseconds(milliseconds)), ArgumentOutOfRangeException);
    EXPECT_THROW(config.SetTimeout(std::nullopt), ArgumentNullException);
    // None of the four refused calls may leave a trace: a value has to be checked before it is
    // stored.
    EXPECT_EQ(config.Timeout(), ClientConfig::InfiniteTimeout);
}

TEST_F(PipelineTest, TheEnvironmentSetsRetriesButNotThoseOfTheGamesClients) {
    platform.environment.variables = {{"Varka_MAX_ATTEMPTS", "7"}, {"Varka_RETRY_MODE", "adaptive"}};
    EXPECT_EQ(ClientConfig().RetryMode(), RequestRetryMode::Adaptive);
    // The variable counts attempts including the first one, so 7 attempts mean 7 - 1 = 6 retries.
    // The games' configurations below keep their own numbers, 2 and 4.
    EXPECT_EQ(ClientConfig().MaxErrorRetry(), 6);
    EXPECT_EQ(Config().MaxErrorRetry(), 2);
    EXPECT_EQ(VarkaUserIDConfig().MaxErrorRetry(), 4);
}

TEST_F(PipelineTest, AClientOfARegisteredLibraryTakesItsRegionFromAnExistingOne) {
    VarkaConfigs.serverVersion = "v7";
    VarkaConfigs.serviceURL = "https://userid.abc-eur-west-1.varka.example";
    // Called twice, first before the library is registered, when it must throw, and again
    // afterwards, when it must return a client.
    const auto create = [] { return ServiceClientHelpers::CreateServiceFromAssembly("Lib", "Lib.Client", Client()); };
    EXPECT_EQ(Failure<VarkaClientException>(create).Message(),
              "Failed to load assembly. Be sure to include a reference to Lib.");

    ServiceLibrary library;
    library.configs["Lib.Config"] = [] { return std::make_unique<VarkaUserIDConfig>(); };
    library.clients["Lib.Client"] = [](auto, const ClientConfig& config) {
        // The cast to a reference throws std::bad_cast for another type of configuration, so this
        // factory works only with what the config factory above builds.
        return std::make_shared<VarkaUserIDClient>(dynamic_cast<const VarkaUserIDConfig&>(config));
    };
    ServiceClientHelpers::RegisterAssembly("Lib", library);

    const auto client = create();
    // The region is read from the label abc-eur-west-1 of the existing client's address. Comparing
    // pointers is enough because a region name, in either case, leads to one shared object.
    EXPECT_EQ(client->Config().RegionEndpoint(), &RegionEndpoint::GetBySystemName("EUR-WEST-1"));
    EXPECT_FALSE(client->Config().serviceURL);

    const RegionEndpoint& named = RegionEndpoint::GetBySystemName("na-east-1");
    const auto inRegion = ServiceClientHelpers::CreateServiceFromAssembly(
        "Lib", "Lib.Client", std::make_shared<BasicVarkaCredentials>("a", "s"), named);
    EXPECT_EQ(inRegion->Config().RegionEndpoint(), &named);
}

TEST_F(PipelineTest, EventsBracketTheWholeCallAndTheIdentityOutlastsRetries) {
    VarkaUserIDClient client = Client();
    std::vector<std::string> events;
    client.Events().beforeMarshalling.Add([&](const auto& model) { events.push_back(model.RequestName()); });
    client.Events().beforeRequest.Add([&](DefaultRequest& request) { events.push_back(request.resourcePath); });
    client.Events().afterResponse.Add([&](const auto& args) { events.push_back(ToText(args.httpResponse.status)); });
    client.Events().exception.Add([&](const auto& args) { events.push_back(ExceptionTypeName(args.exception)); });

    // Two 503 answers make the log-in take three attempts, but the expected list holds its events
    // once. The events are therefore raised outside the retry loop, while the X-App header must
    // still be on the last attempt.
    server.Script("/", Faults::Status(503), 2);
    client.Login(LoginAs("a"));
    EXPECT_EQ(server.Requests().back().Header("X-App"), "tarnia");
    Failure([&] { client.Logout({}); });
    EXPECT_THAT(events, ElementsAre("LoginRequest", "/userid/login", "200", "LogoutRequest", "/userid/logout",
                                    "VarkaUserIDException"));

    client.Dispose();
    // The exception comes out of the call itself and not through the returned task, which nobody
    // waits for here.
    EXPECT_THROW(client.LogoutAsync({}), ObjectDisposedException);
}

TEST_F(PipelineTest, HandlersAreFoundByTheirClass) {
    RuntimePipeline pipeline;
    pipeline.AddHandler(std::make_unique<Signer>());
    // The signer is the sole handler at this point, and removing it is refused even though its
    // class is found.
    EXPECT_THROW(pipeline.RemoveHandler<Signer>(), InvalidOperationException);
    EXPECT_THROW(pipeline.RemoveHandler<Marshaller>(), InvalidOperationException);

    // The chain grows from Signer to Marshaller, Signer, then to Marshaller, EndpointResolver,
    // Signer. The replacement takes over the signer's place at the end.
    pipeline.AddHandlerBefore<Signer>(std::make_unique<Marshaller>());
    pipeline.AddHandlerAfter<Marshaller>(std::make_unique<EndpointResolver>());
    pipeline.ReplaceHandler<Signer>(std::make_unique<MetricsHandler>());
    EXPECT_THAT(HandlerNames(pipeline), ElementsAre("Marshaller", "EndpointResolver", "MetricsHandler"));

    VarkaUserIDClient unsignedClient = Client();
    // Changing the pipeline of a finished client affects its next call. The request then fails for
    // want of the application id, which shows that the id depends on the signer.
    unsignedClient.Pipeline().RemoveHandler<Signer>();
    EXPECT_EQ(Failure([&] { unsignedClient.Login(LoginAs("a")); }).Message(), "The application id is missing.");
}

TEST_F(PipelineTest, AStreamedBodyIsHashedRewoundAndSentWholeOnEachAttempt) {
    LogoutRequest model;
    const TaskSource<int64_t> reported;
    // The callback captures the source by value, so the result set on its copy must be visible
    // through the original. The 6 expected below is the length of "upload".
    model.streamUploadProgressCallback = [=](const auto& progress) { reported.SetResult(progress.transferredBytes); };
    model.beforeRequestEvent.Add([](DefaultRequest& request) {
        // Turns the final 404 into an ordinary response, so that its status can be read below
        // instead of an exception being caught.
        request.suppress404Exceptions = true;
        request.SetContentStream(std::make_shared<HashStream>(std::make_shared<MemoryStream>("upload"),
                                                              Crypto::Algorithm::Md5, Crypto::Md5("upload")));
        // Hashing reads the stream to its end. It must be rewound afterwards, or the first attempt
        // would send an empty body, and again after the 503 for the second.
        EXPECT_EQ(request.ComputeContentStreamHash(), Encoding::ToHex(Crypto::Sha256("upload")));
    });
    server.Script("/", Faults::Status(503));
    server.Script("/", Faults::Status(404));

    EXPECT_EQ(Client().Logout(model).httpStatusCode, 404);
    EXPECT_THAT(server.Requests(), testing::Each(testing::Field(&ServedRequest::body, "upload")));
    EXPECT_EQ(reported.GetTask().Result(), 6);
}

TEST_F(PipelineTest, UrlsAreComposedWithOneSlashAndNothingUnescaped) {
    const LogoutRequest model;
    DefaultRequest request(model, "Service");
    request.marshallerVersion = 2;
    request.resourcePath = "/items/{Id}/{Key+}";
    // A plain placeholder has its slash escaped, a/b becoming a%2Fb. One ending in a plus sign
    // keeps its slashes and has the rest escaped, c/d e becoming c/d%20e.
    request.pathResources = {{"{Id}", "a/b"}, {"{Key+}", "c/d e"}};
    // Both bases must give the same address: the scheme and host are lowered, the default port is
    // dropped and a trailing slash is not doubled.
    for (const char* base : {"HTTPS://Host:443/v1", "https://host/v1/"}) {
        request.endpoint = Uri(base);
        EXPECT_EQ(request.ComposeUrl(), "https://host/v1/items/a%2Fb/c/d%20e");
    }

    // A subresource without a value appears as a bare name. The ampersand in the other value is
    // escaped, so it cannot start a further parameter.
    request.subResources = {{"acl", std::nullopt}, {"version", "1&admin"}};
    request.useQueryString = true;
    request.parameters.Set("q", "x y");
    EXPECT_THAT(request.ComposeUrl(), testing::EndsWith("e?acl&version=1%26admin&q=x%20y"));

    // A path value with these bytes makes the composition throw, where the space above was merely
    // percent-encoded.
    request.pathResources["{Id}"] = "a\xE2\x80\xAE";
    EXPECT_THROW(request.ComposeUrl(), VarkaClientException);
}

TEST_F(PipelineTest, MetricsReportTimingsThatAreNotPaired) {
    RequestMetrics metrics(true);
    {
        // The timing runs until this object is destroyed at the closing brace. Inside the block it
        // counts as in flight, and the two seconds added to the clock become its duration.
        const TimingEvent timing = metrics.StartEvent(Metric::HttpRequestTime);
        platform.clock.AdvanceSeconds(2);
        EXPECT_EQ(metrics.GetErrors(), "Timings are still in flight: HttpRequestTime.");
    }
    // Stopping a timing that never started is recorded with the clock's time instead of being
    // thrown. The in-flight message is gone because the block above has ended.
    metrics.StopEvent(Metric::RetryPauseTime);
    EXPECT_EQ(metrics.GetErrors(), "Logged 1 metrics errors: 2024-05-01T12:00:02.000Z - RetryPauseTime - Trying to "
                                   "stop event that has not been started; ");

    metrics.AddProperty(Metric::Exception, "two\nlines");
    metrics.IncrementCounter(Metric::AttemptCount);
    // The line break is written as a backslash and an n so that the text stays on one line. The
    // same two seconds read 00:00:02 here and 2000 milliseconds in the JSON.
    EXPECT_EQ(metrics.ToString(), "Exception = two\\nlines; HttpRequestTime = 00:00:02; AttemptCount = 1; ");
    EXPECT_EQ(metrics.ToJSON(), R"({"properties":{"Exception":"two\nlines"},"timings":{"HttpRequestTime":2000},)"
                                R"("counters":{"AttemptCount":1}})");
}

} // namespace

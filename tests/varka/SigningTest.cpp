/*
 * Checks signatures against values computed independently. Signing normalises the request into a
 * canonical text, hashes it into a string to sign together with time and scope, and applies a key
 * derived for that scope; the tests compare these stages through the recorded metrics, the headers
 * and the result object. The test clock supplies the date, so the fixed expectations hold only
 * while it starts at the same moment. Further on, a small client runs the signer inside a real
 * pipeline, and the last tests cover query texts and the choice of region, signature version and
 * hash.
 */
#include "varka/BackendTest.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"

#include "varka/auth/Varka4Signer.h"
#include "varka/auth/VarkaCredentials.h"
#include "varka/diagnostics/Logger.h"
#include "varka/diagnostics/RequestMetrics.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/transform/JsonOperation.h"

using namespace Varka;
using testing::HasSubstr;
using testing::Not;

namespace {

class SigningTest : public BackendTest {
protected:
    SigningTest() : request(model, "Queue") {
        config.serviceURL = "https://queue.eur-west-1.varka.example";
        config.authenticationServiceName = "queue";
        request.endpoint = Uri("https://queue.eur-west-1.varka.example:8443");
        request.resourcePath = "/items/a1";
        request.content = R"({"a":1})";
        // These headers are picked for their treatment: the trace id and the transfer encoding are
        // left out of the signature, the runs of blanks in X-Custom shrink to single spaces, and
        // the token is signed but masked in the recorded text.
        request.headers = {{"Content-Type", "application/json"},
                           {"X-Varka-Trace-Id", "trace"},
                           {"transfer-encoding", "chunked"},
                           {"X-Custom", "   a \t  b  "},
                           {"x-varka-security-token", "tok"}};
        request.subResources = {{"acl", std::nullopt}};
        request.useQueryString = true;
        request.parameters.Set("b", "x y");
        // A parameter without a value disappears from the canonical query, whereas the subresource
        // above stays in it as "acl=".
        request.parameters.Set("c", std::nullopt);
    }

    // Returns the first value recorded under the metric, so after several signings in one test it
    // still shows the first. It throws if nothing was recorded.
    std::string Recorded(Metric metric) const { return metrics.Properties().at(metric).at(0); }

    // Must be declared before the request, which is constructed from it: members are initialised
    // in the order of their declaration.
    VarkaWebServiceRequest model;
    DefaultRequest request;
    ClientConfig config;
    RequestMetrics metrics{true};
};

// The expected values in this file were worked out with Python's hmac and hashlib modules from the algorithm as
// documented, at the test clock's time (20240501T120000Z) and with the secret key "SECRETKEY".

TEST_F(SigningTest, ARequestIsSignedOverItsCanonicalForm) {
    Varka4Signer().Sign(request, config, metrics, "AKID", "SECRETKEY");

    // The host comes from the request's endpoint, and its port is kept because 8443 is not the
    // default for https.
    EXPECT_EQ(request.headers.at("host"), "queue.eur-west-1.varka.example:8443");
    EXPECT_EQ(request.headers.at("X-Varka-Date"), "20240501T120000Z");
    EXPECT_EQ(request.headers.at("x-varka-content-sha256"),
              "015abd7f5cc57a2dd94b7590f04ad8084273905ee33ec5cebeae62276a97f862");
    // No region is configured, so it is read from the host name in the service URL.
    EXPECT_EQ(request.determinedSigningRegion, "eur-west-1");
    // The signed names are in lower case and sorted. The scope in the credential is made of day,
    // region and service, and the same scope has to appear in the string to sign.
    EXPECT_EQ(request.headers.at("Authorization"),
              "Varka4-HMAC-SHA256 Credential=AKID/20240501/eur-west-1/queue/varka4_request, "
              "SignedHeaders=content-type;host;x-custom;x-varka-content-sha256;x-varka-date;x-varka-security-token, "
              "Signature=75751780c7a62996af1705d30b5f6c5887196288d4d4cd1fec382915e1d76302");

    // The recorded copy hides the token; the signature above covers it.
    EXPECT_EQ(Recorded(Metric::CanonicalRequest),
              "POST\n/items/a1\nacl=&b=x%20y\ncontent-type:application/json\n"
              "host:queue.eur-west-1.varka.example:8443\nx-custom: a b \n"
              "x-varka-content-sha256:015abd7f5cc57a2dd94b7590f04ad8084273905ee33ec5cebeae62276a97f862\n"
              "x-varka-date:20240501T120000Z\nx-varka-security-token:***\n\n"
              "content-type;host;x-custom;x-varka-content-sha256;x-varka-date;x-varka-security-token\n"
              "015abd7f5cc57a2dd94b7590f04ad8084273905ee33ec5cebeae62276a97f862");
    EXPECT_THAT(Recorded(Metric::StringToSign), testing::StartsWith("Varka4-HMAC-SHA256\n20240501T120000Z\n"
                                                                    "20240501/eur-west-1/queue/varka4_request\n"));
}

TEST_F(SigningTest, CredentialsSignAsTheirKeysDoAndTheResultNamesItsDay) {
    const DateTime at = DateTime::Utc(2024, 5, 1, 12, 30, 5);
    // The lines are method, path, query, headers, signed names and payload hash. The query is
    // empty but keeps its line, and another empty line closes the headers.
    const std::string canonical = "GET\n/\n\nhost:h\n\nhost\nUNSIGNED-PAYLOAD";
    const Varka4SigningResult byKeys =
        Varka4Signer::ComputeSignature("AKID", "SECRETKEY", "eur-west-1", at, "queue", "host", canonical);
    const Varka4SigningResult byCredentials = Varka4Signer::ComputeSignature(
        ImmutableCredentials("AKID", "SECRETKEY", "TOKEN"), "eur-west-1", at, "queue", "host", canonical);
    // The session token takes no part in this computation. It influences a signature only when it
    // is among the signed headers.
    EXPECT_EQ(byCredentials.Signature(), byKeys.Signature());
    EXPECT_EQ(byCredentials.ISO8601Date(), "20240501");
    EXPECT_EQ(byCredentials.ISO8601DateTime(), "20240501T123005Z");
}

TEST_F(SigningTest, SigningAgainStartsFromTheRequestAsItWas) {
    request.useChunkEncoding = true;
    request.headers["Content-Length"] = "100";
    request.headers["Content-Encoding"] = "gzip";
    const Varka4Signer signer;
    signer.Sign(request, config, metrics, "AKID", "SECRETKEY");
    // The length covers the chunk framing. The body's chunk is 64 (hexadecimal for 100), 17
    // characters of ;chunk-signature=, 64 of signature, a line end, 100 bytes and a line end: 187.
    // The closing chunk, with the digit 0 and no data, adds 86, which makes 273.
    EXPECT_EQ(request.headers.at("Content-Length"), "273");
    EXPECT_EQ(request.headers.at("X-Varka-Decoded-Content-Length"), "100");
    EXPECT_EQ(request.headers.at("Content-Encoding"), "gzip, varka-chunked");
    // The payload hash gives way to a fixed marker, since the chunks carry their own signatures.
    // Header names are found whatever their case, as this spelling and the lower-case one used
    // earlier show.
    EXPECT_EQ(request.headers.at("X-Varka-Content-SHA256"), "STREAMING-Varka4-HMAC-SHA256-PAYLOAD");
    const std::string first = request.headers.at("Authorization");
    ASSERT_TRUE(request.varka4SignerResult);
    EXPECT_THAT(first, testing::EndsWith("Signature=" + request.varka4SignerResult->Signature()));

    platform.clock.AdvanceSeconds(1);
    signer.Sign(request, config, metrics, "AKID", "SECRETKEY");
    // The second signing must start from the decoded length of 100 and not from 273, and must not
    // add varka-chunked again. A retry signs the same request object more than once, so both would
    // otherwise grow with each attempt.
    EXPECT_EQ(request.headers.at("Content-Length"), "273");
    EXPECT_EQ(request.headers.at("Content-Encoding"), "gzip, varka-chunked");
    EXPECT_EQ(request.headers.at("X-Varka-Date"), "20240501T120001Z");
    EXPECT_NE(request.headers.at("Authorization"), first);

    // With the decoded length gone, the content length is read as the size of the body, and a text
    // that is not a number is refused.
    request.headers["Content-Length"] = "many";
    request.headers.erase("X-Varka-Decoded-Content-Length");
    EXPECT_THROW(signer.Sign(request, config, metrics, "AKID", "SECRETKEY"), FormatError);
}

TEST_F(SigningTest, AnUnsignedPayloadIsNamedAsSuch) {
    request.headers.clear();
    request.content.reset();
    // Port 443 is the default for https and is therefore left out of the host header, unlike 8443
    // above.
    request.endpoint = Uri("https://queue.eur-west-1.varka.example:443");
    // The parameters now belong to the body and not to the query, which the form case at the end
    // of this test relies on.
    request.useQueryString = false;
    // False asks the signer not to hash the payload. The marker takes the place of the hash both
    // in the header and at the end of the canonical text.
    const Varka4SigningResult result = Varka4Signer(false).SignRequest(request, config, metrics, "AKID", "SECRETKEY");
    EXPECT_EQ(request.headers.at("host"), "queue.eur-west-1.varka.example");
    EXPECT_EQ(request.headers.at("X-Varka-Content-SHA256"), "UNSIGNED-PAYLOAD");
    EXPECT_THAT(Recorded(Metric::CanonicalRequest), testing::EndsWith("\nhost;x-varka-content-sha256;x-varka-date\n"
                                                                      "UNSIGNED-PAYLOAD"));
    // A SHA-256 result has 32 bytes, which are 64 hexadecimal digits.
    EXPECT_EQ(result.Signature().size(), 64u);

    // A body of nothing, without a stream, is hashed as zero bytes; form parameters count as the body.
    request.headers.clear();
    request.parameters = {};
    EXPECT_EQ(Varka4Signer::SetRequestBodyHash(request), Varka4Signer::EmptyBodySha256);
    request.headers.clear();
    request.parameters.Set("q", "1");
    // echo -n 'q=1' | openssl dgst -sha256
    EXPECT_EQ(Varka4Signer::SetRequestBodyHash(request),
              "02f5e6e36c0369d5dbc9195fb0cf6d5eb415a620d0b80b8bc080039186e26925");
}

TEST_F(SigningTest, APreSignedUrlCarriesItsSignatureInTheQuery) {
    config.serviceURL = "https://bucket.objstore.na-east-1.varka.example";
    // With no service name configured, both the service, objstore, and the region are taken from
    // the host.
    config.authenticationServiceName.clear();
    request.endpoint = Uri(*config.serviceURL);
    request.httpMethod = "GET";
    request.resourcePath = "/photo.png";
    // Left over from an earlier signing. Both must be removed, because the signature goes into the
    // query and only one header remains at the end.
    request.headers = {{"Authorization", "old"}, {"X-Varka-Content-SHA256", "old"}};
    request.subResources.clear();
    request.parameters = {};
    request.parameters.Set("versionId", "3");

    const Varka4SigningResult result =
        Varka4PreSignedUrlSigner::SignRequest(request, config, metrics, "AKID", "SECRETKEY");
    // The signing parameters are themselves signed, so they stand in the canonical query, with the
    // slashes of the credential escaped. Capitals sort before small letters, which puts versionId
    // last. The signature cannot be part of the text from which it is computed.
    EXPECT_EQ(Recorded(Metric::CanonicalRequest),
              "GET\n/photo.png\nX-Varka-Algorithm=Varka4-HMAC-SHA256&"
              "X-Varka-Credential=AKID%2F20240501%2Fna-east-1%2Fobjstore%2Fvarka4_request&"
              "X-Varka-Date=20240501T120000Z&X-Varka-SignedHeaders=host&versionId=3\n"
              "host:bucket.objstore.na-east-1.varka.example\n\nhost\nUNSIGNED-PAYLOAD");
    EXPECT_EQ(result.SigningKey(),
              Encoding::FromHex("e88e8bd710160202adb841184e776aae06e95fff73c04d76b04f50ee32725189"));
    // This text holds the signing parameters alone, so versionId is missing, and the credential's
    // slashes stay unescaped here.
    EXPECT_EQ(result.ForQueryParameters(),
              "X-Varka-Algorithm=Varka4-HMAC-SHA256&X-Varka-Credential=AKID/20240501/na-east-1/objstore/varka4_request&"
              "X-Varka-Date=20240501T120000Z&X-Varka-SignedHeaders=host&"
              "X-Varka-Signature=10b7d6210b723ac5ed13ddabf3cb196801b7044400de31ab53787a6b7bc25947");
    // The request sets no expiry, and the signer does not add one of its own.
    EXPECT_THAT(result.ForQueryParameters(), Not(HasSubstr("Expires")));
    EXPECT_EQ(request.headers.size(), 1u);

    try {
        Varka4PreSignedUrlSigner().Sign(request, config, metrics, "AKID", "SECRETKEY");
        // Reached only when nothing was thrown. It marks the test as failed where the catch block
        // would otherwise be passed over silently.
        ADD_FAILURE();
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(),
                  "PreSignedUrl signature computation is not supported by this method; use SignRequest instead.");
    }
}

/// Temporary keys, which travel with their session token.
class SessionKeys : public VarkaCredentials {
public:
    std::optional<ImmutableCredentials> GetCredentials() override {
        return ImmutableCredentials("AKID", "SECRETKEY", "tok");
    }
};

// Handed to JsonOperation as a type argument. It consists of a type name and constants, so no
// object of it is needed.
struct UserIDService {
    using Error = VarkaUserIDException;
    static constexpr const char* Name = "Varka.UserID";
    static constexpr const char* Version = "2020-10-10";
};

/// The user-id service's log-in, from a client that signs its requests.
class SignedClient : public VarkaServiceClient {
public:
    // The name passed on here is also the log source to which the test below listens, so the two
    // must stay the same.
    explicit SignedClient(const ClientConfig& config)
        : VarkaServiceClient("SignedClient", config, std::make_shared<Varka4Signer>(),
                             std::make_shared<SessionKeys>()) {}

    LoginResponse Login(const LoginRequest& request) const { return Invoke<LoginResponse>(request, LoginOperation); }

private:
    // Shared by the instances of the class. Its path has to match the one that the tests mount on
    // the server.
    static inline const JsonOperation<UserIDService, LoginRequest, LoginResponse> LoginOperation{"/signed/login"};
};

TEST_F(SigningTest, AClientWithTheSignerSignsEachRequestAndLogsNoToken) {
    std::vector<std::string> lines;
    // Replaces the whole logging configuration. Metrics have to be switched on, or there would be
    // no metrics line to search.
    VarkaConfigs.loggingConfig = {.logTo = SystemDiagnostics, .logMetrics = true};
    Logger::AddTraceListener("SignedClient",
                             {"test", [&](LogLevel, const std::string& line) { lines.push_back(line); }});

    server.Mount("POST", "/signed/login", [](const ServedRequest&) { return HttpResponse{200, {}, "{}"}; });
    VarkaUserIDConfig signedConfig = Config();
    SignedClient(signedConfig).Login(LoginAs("device-digest"));
    // The listener refers to the local vector, so it has to be gone before that vector is.
    Logger::RemoveTraceListener("SignedClient", "test");

    const std::vector<ServedRequest> requests = server.Requests("/signed/login");
    ASSERT_EQ(requests.size(), 1u);
    // The signature is matched by its form alone: 64 hexadecimal digits. The user agent is among
    // the signed headers, so the value changes with it.
    EXPECT_THAT(requests[0].Header("Authorization"),
                testing::MatchesRegex("Varka4-HMAC-SHA256 Credential=AKID/20240501/na-east-1/userid/varka4_request, "
                                      "SignedHeaders=content-type;host;user-agent;x-varka-api-version;"
                                      "x-varka-content-sha256;x-varka-date;"
                                      "x-varka-security-token, Signature=[0-9a-f]{64}"));
    EXPECT_EQ(requests[0].Header("x-varka-security-token"), "tok");
    EXPECT_EQ(requests[0].Header("X-Varka-Date"), "20240501T120000Z");

    const auto metricsLine =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Request metrics: "); });
    // The iterator is dereferenced below, so the test must stop here if no line was found.
    ASSERT_NE(metricsLine, lines.end());
    EXPECT_THAT(*metricsLine, HasSubstr("x-varka-security-token:***"));
    // These two checks look for the token where a header line would show it, in front of a line
    // end and after a colon. The bare letters could occur elsewhere in the line by chance.
    EXPECT_THAT(*metricsLine, Not(HasSubstr("tok\n")));
    EXPECT_THAT(*metricsLine, Not(HasSubstr(":tok")));
}

TEST_F(SigningTest, AChunkedUploadChainsItsChunkSignaturesFromTheHeaders) {
    server.Mount("POST", "/signed/login", [](const ServedRequest&) { return HttpResponse{200, {}, "{}"}; });
    SignedClient client(Config());
    // The event comes before signing, so the signer finds the exchanged body and headers. The
    // original content is dropped first so that the stream alone supplies the body.
    client.Events().beforeRequest.Add([](DefaultRequest& request) {
        request.content.reset();
        request.SetContentStream(std::make_shared<MemoryStream>("hello world"));
        request.useChunkEncoding = true;
        // This is the plain size of the body, from which the signer works out the framed one.
        request.headers["Content-Length"] = "11";
    });
    client.Login(LoginAs("device-digest"));

    const ServedRequest sent = server.Requests("/signed/login").at(0);
    EXPECT_EQ(sent.Header("X-Varka-Decoded-Content-Length"), "11");
    // One chunk with the size digit B takes 1 + 17 + 64 + 2 + 11 + 2 = 97 bytes, and the empty
    // closing chunk 86, together 183. Announced and sent lengths must agree, or the server could
    // not tell where the body ends.
    EXPECT_EQ(sent.Header("Content-Length"), "183");
    ASSERT_EQ(sent.body.size(), 183u);
    // The signature ends the header and is 64 digits long. It is the starting value of the chain.
    const std::string headerSignature = sent.Header("Authorization").substr(sent.Header("Authorization").size() - 64);

    // The signing key of 20240501/na-east-1/userid under "SECRETKEY", and the SHA-256 of "hello world", from Python.
    const std::string signingKey =
        Encoding::FromHex("4522b9d8e448b8acdd2170d22a6e328d7fff81f153ad77027ef444f5bd0d89db");
    // The lines after the scope are the previous signature, the hash of nothing and the hash of
    // this chunk's data. As there is no chunk before the first, the header's signature serves as
    // the previous one, which ties the body to its headers.
    const std::string stringToSign = "Varka4-HMAC-SHA256-PAYLOAD\n20240501T120000Z\n"
                                     "20240501/na-east-1/userid/varka4_request\n" +
                                     headerSignature + "\n" + std::string(Varka4Signer::EmptyBodySha256) +
                                     "\nb94d27b9934d3e08a52e52d7da7dabfac484efe37a5380ee9088f7ace2efcde9";
    const std::string firstChunk = Encoding::ToHex(Crypto::Hmac(Crypto::Algorithm::Sha256, signingKey, stringToSign));
    // B is 11 in hexadecimal. Of the closing chunk, only the start is checked.
    EXPECT_THAT(sent.body, testing::StartsWith("B;chunk-signature=" + firstChunk + "\r\nhello world\r\n0;"));
}

TEST_F(SigningTest, QueryTextsAreCanonicalisedByName) {
    // Texts are cut at the question mark, split and sorted by name, and a bare name gets an equals
    // sign. A semicolon followed by a space does not separate parameters: in the second case it
    // stays in the value of a, while ;c=3 is split off. False leaves values unescaped. In a list
    // of pairs, equal names keep their given order, so b=2 stays before b=1.
    const std::pair<std::string, std::string> cases[] = {
        {Varka4Signer::CanonicalizeQueryParameters("https://h/p?b=2&a=x y&c"), "a=x%20y&b=2&c="},
        {Varka4Signer::CanonicalizeQueryParameters("a=1; b=2;c=3"), "a=1%3B%20b%3D2&c=3"},
        {Varka4Signer::CanonicalizeQueryParameters("z=/&y=", false), "y=&z=/"},
        {Varka4Signer::CanonicalizeQueryParameters(""), ""},
        {Varka4Signer::CanonicalizeQueryParameters({{"b", "2"}, {"a", "1"}, {"b", "1"}}), "a=1&b=2&b=1"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // In a text, names that differ only in case count as the same name, and the repetition is
    // refused. The list of pairs above may repeat a name.
    EXPECT_THROW(Varka4Signer::CanonicalizeQueryParameters("a=1&A=2"), ArgumentException);
}

TEST_F(SigningTest, TheSigningRegionComesFromTheMostSpecificSource) {
    ClientConfig regional;
    regional.SetRegionEndpoint(&RegionEndpoint::NAEast1Regional);
    regional.regionEndpointServiceName = "queue";
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(regional, "queue", nullptr, request), "na-east-1");
    regional.regionEndpointServiceName = "tokens";
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(regional, "tokens", nullptr, request), "na-east-1");
    regional.SetRegionEndpoint(&RegionEndpoint::ASIASouth1);
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(regional, "tokens", nullptr, request), "asia-south-1");
    // A region passed for this one call goes before the configured asia-south-1.
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(regional, "tokens", &RegionEndpoint::NAEast1Regional, request),
              "na-east-1");
    // The request's own region beats the configured one as well, and it is lowered before use, as
    // the scope needs it in small letters.
    request.authenticationRegion = "EUR-North-1";
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(regional, "tokens", nullptr, request), "eur-north-1");
    ClientConfig none;
    none.serviceURL.reset();
    // Uses a new request because the fixture's now carries a region of its own. With no source
    // left, the answer is an empty text and not an error.
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(none, "x", nullptr, DefaultRequest(model, "X")), "");

    // The configured region's scope is that of the service being signed for, not of the client's own service.
    const std::filesystem::path file = platform.DataFolder() / "endpoints.json";
    platform.files.WriteText(file, R"({"partitions": [{"dnsSuffix": "varka.example", "regionRegex": "^.*$",
        "regions": {"eur-west-1": {}}, "services": {"global": {"*": {"authRegion": "na-east-1"}}}}]})");
    VarkaConfigs.endpointDefinition = file.string();
    ClientConfig european;
    european.SetRegionEndpoint(&RegionEndpoint::EURWest1);
    european.regionEndpointServiceName = "queue";
    // Again without a region of its own, which would hide the lookup in the catalogue.
    const DefaultRequest plain(model, "X");
    // The file gives the service global a signing region in whatever region it is used, so
    // na-east-1 beats the configured eur-west-1. The service queue has no such entry and falls
    // back to the configured region.
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(european, "global", nullptr, plain), "na-east-1");
    EXPECT_EQ(Varka4Signer::DetermineSigningRegion(european, "queue", nullptr, plain), "eur-west-1");
}

TEST_F(SigningTest, VersionFourIsChosenByTheRequestTheSettingOrTheRegion) {
    ClientConfig legacy;
    legacy.signatureVersion = "2";
    legacy.serviceURL.reset();
    DefaultRequest plain(model, "X");
    // With no region to consult, the setting "2" decides, and the first argument does not overrule
    // it.
    EXPECT_FALSE(AbstractVarkaSigner::UseV4Signing(true, plain, legacy));
    legacy.SetRegionEndpoint(&RegionEndpoint::ASIASouth1);
    legacy.regionEndpointServiceName = "legacydb";
    // The catalogue itself gives version 2 for legacydb in this region, so the answer stays no.
    // For queue it has no such entry, and the region then brings version four in spite of the
    // setting.
    EXPECT_FALSE(AbstractVarkaSigner::UseV4Signing(true, plain, legacy));
    legacy.regionEndpointServiceName = "queue";
    EXPECT_TRUE(AbstractVarkaSigner::UseV4Signing(true, plain, legacy));
    legacy.regionEndpointServiceName = "legacydb";
    plain.useSignatureV4 = true;
    // The request's own flag decides even where the service, the setting and the first argument
    // all speak against version four.
    EXPECT_TRUE(AbstractVarkaSigner::UseV4Signing(false, plain, legacy));

    const Varka4Signer signer;
    // Comparing addresses shows which object was chosen: the inner signer while the flag is set,
    // and the outer one itself once it is cleared.
    EXPECT_EQ(&signer.SelectSigner(plain, legacy), &signer.Varka4SignerInstance());
    plain.useSignatureV4 = false;
    EXPECT_EQ(&signer.SelectSigner(plain, legacy), &signer);
}

TEST_F(SigningTest, KeyedHashesAreBase64AndFailuresAreSignatureErrors) {
    // echo -n 'data' | openssl dgst -sha1 -hmac key -binary | base64
    EXPECT_EQ(AbstractVarkaSigner::ComputeHash("data", "key", SigningAlgorithm::HmacSHA1),
              "EEFSxb/coHvGM+69RhmfAlXJ9J0=");
    // echo -n 'data' | openssl dgst -sha256 -hmac key -binary | base64
    EXPECT_EQ(AbstractVarkaSigner::ComputeHash("data", "key", SigningAlgorithm::HmacSHA256),
              "UDH+PZicbRU3oBP6bnOdojRj/a7DtwE32Cjjas4iG9A=");
    try {
        // A failure inside the hash has to arrive as a SignatureException with this prefix, so
        // that callers need to handle just one type.
        AbstractVarkaSigner::ComputeHash("data", "", SigningAlgorithm::HmacSHA256);
        ADD_FAILURE();
    } catch (const SignatureException& error) {
        EXPECT_THAT(error.Message(), testing::StartsWith("Failed to generate signature: "));
    }
}

} // namespace

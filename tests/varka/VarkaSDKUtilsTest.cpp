/*
 * Checks the SDK's helper functions and JSON value readers against literal expected results. Pure
 * helpers for encoding, signing text, URIs and time are called directly, mostly from tables of
 * input and expected output. Chunked upload bodies, HTTP fetches and child processes are run for
 * real, on in-memory streams, the fixture's loopback server and the system shell. The environment,
 * clock and server that some tests change belong to the BackendTest fixture, so within a test the
 * order of changes and checks matters.
 */
#include "varka/BackendTest.h"

#include "varka/transform/ValueUnmarshallers.h"
#include "varka/util/ChunkedUploadWrapperStream.h"
#include "varka/util/VarkaSDKUtils.h"

using namespace Varka;
using namespace Varka::VarkaSDKUtils;

namespace {

using VarkaSDKUtilsTest = BackendTest;

TEST_F(VarkaSDKUtilsTest, TextsAndPathsTakeTheirWireForms) {
    ParameterCollection parameters;
    parameters.Set("b", "x y");
    parameters.SetList("a", {"1", "2"});
    parameters.Set("c", std::nullopt);
    const Uri base("https://host/base"), objectStore("https://bucket.objstore.na-east-1.example/base");

    // Some rows differ in one detail from their neighbour. Double encoding turns the space of "x
    // y" into %20 and then %2520, but an object store host gets one pass even with the flag true.
    // Parameters come out sorted by name, a list repeats its name, and the null "c" is left out.
    // The V2 text lowercases the host, drops the port, uses "/" for a missing path and has no last
    // line when there are no parameters.
    const std::pair<std::string, std::string> cases[] = {
        {UrlEncode("a b~é/:", false), "a%20b~%C3%A9%2F%3A"},
        {UrlEncode(1738, "/a:b~", true), "/a:b%7E"},
        {ProtectEncodedSlashUrlEncode("a%2fb c%", true), "a%2Fb%20c%25"},
        {ResolveResourcePath("/a/b", {}), "/a/b"},
        {CanonicalizeResourcePath(base, "x y"), "/base/x%20y"},
        {CanonicalizeResourcePath(base, "x y", true), "/base/x%2520y"},
        {CanonicalizeResourcePath(base, "/{Id}", true, {{"{Id}", "a/b"}}, 2), "/base/a%252Fb"},
        {CanonicalizeResourcePath(objectStore, "x y", true), "/base/x%20y"},
        {CanonicalizeResourcePath(Uri("https://host"), ""), "/"},
        {GetParametersAsString(parameters), "a=1&a=2&b=x%20y"},
        {CalculateStringToSignV2(parameters, "https://Host:8443"), "POST\nhost\n/\na=1&a=2&b=x%20y"},
        {CalculateStringToSignV2({}, "https://host/p"), "POST\nhost\n/p"},
        {DetermineService("https://queue.example"), "mq"},
        {DetermineService("svc-fips.example"), "svc"},
        {CompressSpaces("  a \t\u00A0b "), " a b "},
        {GetExtension("a.tar.gz") + GetExtension("dir.x/file") + GetExtension("name."), ".gz"},
        {ToHex(HexStringToBytes("0aFF"), true), "0aff"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(BuildUserAgentString("2.0"), "varka-sdk-cpp/2.0 varka-sdk-core/1.0.0.0 C++/20 OS/Linux exec-env/ Tarnia");
    // The variable is read on each build, so the second string shows "lab" where the first had
    // nothing after "exec-env/".
    platform.environment.variables["Varka_EXECUTION_ENV"] = "lab";
    EXPECT_THAT(BuildUserAgentString("2.0"), testing::HasSubstr(" OS/Linux exec-env/lab Tarnia"));
    // A custom agent replaces the whole string, version included, so it has to be set after the
    // checks of the built one.
    SetCustomUserAgent("Kitchen/7");
    EXPECT_EQ(BuildUserAgentString("2.0"), "Kitchen/7");

    // A path counts as full when a drive letter, a colon and a slash start it, or when two slashes
    // or "/?" do. "C:x" still depends on the drive's current directory and "/x" on the current
    // drive, and "1" is no drive letter.
    const std::pair<const char*, bool> windowsPaths[] = {
        {"C", true},      {"C:", true},    {"C:x", true}, {"1:\\x", true},
        {"C:\\x", false}, {"c:/x", false}, {"/x", true},  {"\\\\server\\share", false},
        {"/?/x", false},
    };
    for (const auto& [path, partial] : windowsPaths)
        EXPECT_EQ(IsPartiallyQualifiedForWindows(path), partial) << path;

    // The later of two equal names wins, so "a" is 1. A name without "=" has no value, the empty
    // piece in "&&" is skipped, and "c=x=y" splits at its first "=".
    const std::map<std::string, std::optional<std::string>> query = {{"a", "1"}, {"b", std::nullopt}, {"c", "x=y"}};
    EXPECT_EQ(ParseQueryParameters("/p?a=0&a=1&b&&c=x=y"), query);
    // In turn: no scheme, no host, user information, a port that is not a number, a space in the
    // host.
    for (const char* text : {"host/path", "http://", "http://user@host", "http://host:port", "http://ho st"})
        EXPECT_FALSE(Uri::TryParse(text)) << text;
}

TEST_F(VarkaSDKUtilsTest, AnObjectStoreHostNamesARegionAfterItsServiceLabel) {
    // The label must be exactly "objstore", followed by a region after a dot or a hyphen.
    // "objstore-control" and "myobjstore" only resemble it, and "objstore-" has nothing after its
    // hyphen.
    const std::pair<const char*, bool> hosts[] = {
        {"https://bucket.objstore.eur-west-1.varka.example", true},
        {"https://bucket.objstore-eur-west-1.varka.example", true},
        {"https://objstore.eur-west-1.varka.example", true},
        {"https://bucket.objstore-control.eur-west-1.varka.example", false},
        {"https://objstore-control.varka.example", false},
        {"https://bucket.objstore.example", false},
        {"https://bucket.objstore-.varka.example", false},
        {"https://myobjstore.eur-west-1.varka.example", false},
        {"https://queue.eur-west-1.varka.example", false},
    };
    for (const auto& [host, isObjectStore] : hosts)
        EXPECT_EQ(IsObjectStoreUri(Uri(host)), isObjectStore) << host;
}

TEST_F(VarkaSDKUtilsTest, EpochTimesRoundHalvesToEvenAndCountUnmarkedDatesAsLocal) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; rounding halves up would
    // give 3 for the first.
    EXPECT_EQ(ConvertToUnixEpochSeconds(DateTime::UnixEpoch.AddSeconds(2.5)), 2);
    EXPECT_EQ(ConvertToUnixEpochSeconds(DateTime::UnixEpoch.AddSeconds(3.5)), 4);
    EXPECT_EQ(ConvertToUnixEpochMilliSeconds(DateTime::UnixEpoch.AddSeconds(1.5)), 1.5);
    // 2040 lies 2,208,988,800 seconds after the epoch, above the 32-bit limit of 2,147,483,647.
    // The string form below has no such limit.
    EXPECT_THROW(ConvertToUnixEpochSeconds(DateTime::Utc(2040, 1, 1)), OverflowException);

    EXPECT_EQ(ConvertToUnixEpochSecondsString(DateTime::UnixEpoch.AddSeconds(3.5)), "4");
    EXPECT_EQ(ConvertToUnixEpochSecondsString(DateTime::Utc(2040, 1, 1)), "2208988800");
    // A millisecond has 10,000 ticks, so 29,999 ticks are 2.9999 ms, and the fraction is cut off
    // instead of rounded.
    EXPECT_EQ(ConvertDateTimetoMilliseconds(DateTime::UnixEpoch.AddTicks(29999)), 2);

    // With local time one hour ahead, an unmarked 02:00 is 01:00 UTC, hence 3600. The way back
    // yields the local 02:00.
    platform.clock.SetUtcOffset(TimeSpan::FromHours(1));
    EXPECT_EQ(ConvertToUnixEpochSeconds(DateTime(1970, 1, 1, 2)), 3600);
    EXPECT_EQ(ConvertFromUnixEpochSeconds(3600), DateTime(1970, 1, 1, 2));
    EXPECT_EQ(ConvertFromUnixEpochSeconds(3600).Kind(), DateTimeKind::Local);
    // The argument is in minutes and is added to the fixture's clock, which stands at 12:00 UTC.
    // Both texts stay in UTC despite the offset set above.
    EXPECT_EQ(GetFormattedTimestampRFC822(5), "Wed, 01 May 2024 12:05:00 GMT");
    EXPECT_EQ(GetFormattedTimestampISO8601(Config()), "2024-05-01T12:00:00.000Z");
}

TEST_F(VarkaSDKUtilsTest, ChunkSignaturesChainFromTheHeaders) {
    const Varka4SigningResult headers("", DateTime::Utc(2024, 3, 5, 9, 4, 5), "", "scope", "key", "\x0A\xFF");
    // The 4096 does not set the chunk size: the framed lengths below show data split at 81,920
    // bytes.
    const auto chunked = [](std::string body, std::optional<Varka4SigningResult> result) {
        return ChunkedUploadWrapperStream(std::make_shared<MemoryStream>(std::move(body)), 4096, std::move(result));
    };

    // Worked out with Python's hmac module.
    EXPECT_EQ(chunked("hello world", headers).ReadToEnd(),
              "B;chunk-signature=d206fc6552bc65b3afb58965307fd0ffc7300eebadbc4d443c2fdae160598c3d\r\nhello world\r\n"
              "0;chunk-signature=f8365034a8a5b070b1e593012953502a81a383adf70f9c4cee87be2f6e37c1b2\r\n\r\n");
    // Without a signing result the chunks carry no signature, so an empty body is just the closing
    // chunk.
    EXPECT_EQ(chunked("", std::nullopt).ReadToEnd(), "0\r\n\r\n");
    // It cannot seek, though the stream it wraps can.
    ChunkedUploadWrapperStream unseekable = chunked("abc", headers);
    EXPECT_FALSE(unseekable.CanSeek());
    EXPECT_THROW(unseekable.Seek(0), NotSupportedException);
    EXPECT_THROW((void)unseekable.Position(), NotSupportedException);

    // A chunk costs its hex size, 17 characters of ";chunk-signature=", 64 of signature and two
    // line ends of 2 bytes. The closing chunk is therefore 1 + 17 + 64 + 4 = 86 bytes. For 81,921
    // bytes that makes 82,010 for the full chunk, 87 for the one left over and 86 to close, 82,183
    // in all.
    for (const auto& [size, framed] :
         {std::pair(0, 86), {100, 273}, {81'920, 82'096}, {81'921, 82'183}, {200'000, 200'355}}) {
        ChunkedUploadWrapperStream stream = chunked(std::string(size, 'x'), headers);
        EXPECT_EQ(stream.Length(), framed);
        EXPECT_EQ(std::ssize(stream.ReadToEnd()), framed);
    }

    // Small reads: the 187 bytes of the data chunk ("64", its signature, the data) end on a read of their own.
    ChunkedUploadWrapperStream stream = chunked(std::string(100, 'x'), headers);
    // Holds the running total after each read. As 187 is no multiple of 10, finding it here proves
    // that a read came back short at the chunk's end instead of going on into the closing chunk.
    std::vector<size_t> ends;
    std::string body;
    char piece[10];
    while (const size_t count = stream.Read(piece)) {
        body.append(piece, count);
        ends.push_back(body.size());
    }
    EXPECT_EQ(body.size(), 273u);
    EXPECT_THAT(ends, testing::Contains(187u));
    // The signature starts at 19, after "64" and the 17 characters of the label. It is compared
    // with itself, so this checks the framing alone.
    EXPECT_EQ(body.substr(0, 85), "64;chunk-signature=" + body.substr(19, 64) + "\r\n");
    try {
        ChunkedUploadWrapperStream::ComputeChunkedContentLength(-1);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), "Expected 0 or greater value for originalLength.");
    }
}

TEST_F(VarkaSDKUtilsTest, DatesAndBytesAreReadFromTheirWireForms) {
    // The first three elements are the same instant, as epoch seconds, ISO text and epoch
    // milliseconds; "aGk=" is Base64 for "hi".
    const HttpResponse answer{200, {}, R"([1.5, "1970-01-01T00:00:01.500Z", 1500, "aGk=", "yesterday"])"};
    JsonUnmarshallerContext context(answer, false);
    // Steps into the array. Each call below then takes the next element, so the calls must keep
    // the array's order.
    context.Read();

    DateTime dates[3];
    Unmarshall(context, dates[0]);
    Unmarshall(context, dates[1]);
    UnmarshallEpochMilliseconds(context, dates[2]);
    EXPECT_THAT(dates, testing::Each(DateTime::UnixEpoch.AddSeconds(1.5)));
    std::string bytes;
    UnmarshallBytes(context, bytes);
    EXPECT_EQ(bytes, "hi");
    EXPECT_THROW(Unmarshall(context, dates[0]), VarkaDateTimeUnmarshallingException);
}

TEST_F(VarkaSDKUtilsTest, NumbersAndMetadataAreReadWithTheirOwnRanges) {
    // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so reading it exactly rules
    // out a detour through one.
    const HttpResponse answer{
        200, {}, R"([255, -9007199254740993, 1.25, 4.99, {"requestid": "r-1", "Extra": "x"}, 256, 1.5])"};
    JsonUnmarshallerContext context(answer, false);
    context.Read();

    uint8_t byte = 0;
    int64_t wide = 0;
    float real = 0;
    Decimal price;
    ResponseMetadata metadata;
    Unmarshall(context, byte);
    Unmarshall(context, wide);
    Unmarshall(context, real);
    Unmarshall(context, price);
    Unmarshall(context, metadata);
    EXPECT_EQ(byte, 255);
    EXPECT_EQ(wide, -9007199254740993);
    EXPECT_EQ(real, 1.25f);
    EXPECT_EQ(price, Decimal(499, 2));
    EXPECT_EQ(metadata.requestId, "r-1");
    EXPECT_EQ(metadata.metadata, (std::map<std::string, std::string>{{"Extra", "x"}}));
    // The value that fails is still consumed: 256 is too large for a byte, and the next call
    // already meets 1.5, which is no integer.
    EXPECT_THROW(Unmarshall(context, byte), OverflowException);
    EXPECT_THROW(Unmarshall(context, wide), FormatError);
}

TEST_F(VarkaSDKUtilsTest, AFetchGivesTheBodyOrFailsWithTheStatus) {
    server.Mount("PUT", "/echo", [](const ServedRequest& request) {
        return HttpResponse{200, {}, request.Header("X-Ttl") + request.body};
    });
    EXPECT_EQ(ExecuteHttpRequest(Uri(server.Url() + "/echo"), "PUT", "!", {.headers = {{"X-Ttl", "60"}}}), "60!");
    server.Mount("GET", "/page", [](const ServedRequest&) { return HttpResponse{200, {}, "a page"}; });
    EXPECT_EQ(OpenStream(Uri(server.Url() + "/page"))->ReadToEnd(), "a page");
    // Nothing is mounted at the root, so the server answers 404, and the exception keeps that
    // response for the caller.
    EXPECT_EQ(Failure<HttpErrorResponseException>([&] { DownloadStringContent(Uri(server.Url())); }).response.status,
              404);
}

TEST_F(VarkaSDKUtilsTest, AChildProcessIsDrainedOnBothPipesAndKilledAtQuit) {
    // The child fills standard error before it writes any output. 200,000 bytes exceed the usual
    // 64 KiB pipe buffer on Linux, so reading one pipe to its end before the other would leave
    // both processes waiting. "$HOME" arrives as $0 and comes back unexpanded, which shows that
    // arguments are passed on literally. A non-zero exit code is a result, not an exception.
    const ProcessExecutionResult result =
        RunProcess({"sh", {"-c", "head -c 200000 /dev/zero >&2; echo \"$0\"; exit 3", "$HOME"}});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.standardOutput, "$HOME\n");
    EXPECT_EQ(result.standardError.size(), 200'000u);
    EXPECT_THROW(RunProcess({"/no/such/program"}), IOException);

    // The sleep far outlasts the test, so the join can return soon only if cancelling ends the
    // wait for the child.
    const Task<ProcessExecutionResult> endless = RunProcessAsync({"sleep", {"1000"}});
    Workers::CancelAndJoin();
    EXPECT_TRUE(endless.IsCanceled());
}

} // namespace

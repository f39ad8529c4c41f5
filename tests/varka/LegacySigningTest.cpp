/*
 * Checks the version 3 request signer in its plain and HTTPS forms, and the hand-over to version
 * 4. The fixture prepares one request and configuration, each test signs it in place, and the
 * results are read from the request's headers and from the text recorded in the metrics. The clock
 * stands at a fixed time, so the plain signature can be compared with a constant.
 */
#include "varka/BackendTest.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"
#include "varka/auth/Varka3Signer.h"
#include "varka/diagnostics/RequestMetrics.h"
#include "varka/pipeline/DefaultRequest.h"

using namespace Varka;
using testing::HasSubstr;
using testing::Not;

namespace {

class LegacySigningTest : public BackendTest {
protected:
    LegacySigningTest() : request(model, "Db") {
        // Version 4 applies unless the configuration asks for another and the region's service does not need it.
        config.signatureVersion = "3";
        config.serviceURL = "http://db.asia-south-1.varka.example";
        config.regionEndpointServiceName = "legacydb";
        config.signatureMethod = SigningAlgorithm::HmacSHA1;
        request.endpoint = Uri("http://db.example:8080/base");
        request.resourcePath = "/items";
        // The names mix upper and lower case, and an old authorization is present. Signing must
        // replace that value and leave it out of the signed text.
        request.headers = {{"X-Varka-Target", "Put"},
                           {"Content-Type", "text/plain"},
                           {"x-varka-security-token", "tok"},
                           {"X-Varka-Authorization", "stale"}};
        // Set out of order, with a space in one value and no value for "c". The canonical query
        // becomes "a=1%202&b=2": sorted, encoded and without "c".
        request.parameters.Set("b", "2");
        request.parameters.Set("a", "1 2");
        request.parameters.Set("c", std::nullopt);
        request.content = "secret-body";
    }

    // Throws if signing recorded nothing, so a missing entry fails the test.
    std::string Recorded() const { return metrics.Properties().at(Metric::StringToSign).at(0); }

    // Must stay above the request, which is constructed from it: members are initialised in the
    // order of their declaration.
    VarkaWebServiceRequest model;
    DefaultRequest request;
    ClientConfig config;
    RequestMetrics metrics{true};
};

TEST_F(LegacySigningTest, ThePlainFormSignsAHashOfTheCanonicalText) {
    // The configuration asks for HMAC-SHA1, yet the plain form signs with HMAC-SHA256. Only the
    // HTTPS form follows the configured algorithm.
    Varka3Signer().Sign(request, config, metrics, "AKID", "SECRETKEY");

    // Worked out with Python: the Base64 HMAC-SHA256, under the secret key, of the SHA-256 digest of
    // "POST\n/base/items\na=1%202&b=2\nhost:db.example:8080\nx-varka-date:Wed, 01 May 2024 12:00:00 GMT\n"
    // "x-varka-security-token:tok\nx-varka-target:Put\n\nsecret-body".
    EXPECT_EQ(request.headers.at("X-Varka-Authorization"),
              "Varka3 VarkaAccessKeyId=AKID,Algorithm=HmacSHA256,"
              "SignedHeaders=host;X-Varka-Date;x-varka-security-token;X-Varka-Target,"
              "Signature=dqxhtlspCsW8EclYy1a5SNuz5RR9pD2SkKhArCEqEBk=");
    EXPECT_EQ(request.headers.at("Date"), "Wed, 01 May 2024 12:00:00 GMT");
    EXPECT_EQ(request.headers.at("host"), "db.example:8080");

    // What is recorded, and may be logged, shows neither the token nor the body.
    EXPECT_EQ(Recorded(), "POST\n/base/items\na=1%202&b=2\nhost:db.example:8080\n"
                          "x-varka-date:Wed, 01 May 2024 12:00:00 GMT\nx-varka-security-token:***\n"
                          "x-varka-target:Put\n\n***");
}

TEST_F(LegacySigningTest, TheHttpsFormSignsTheDateAndANonceWithTheConfiguredAlgorithm) {
    Varka3Signer(true).Sign(request, config, metrics, "AKID", "SECRETKEY");

    const std::string nonce = request.headers.at("x-varka-nonce");
    EXPECT_EQ(nonce.size(), 36u);
    EXPECT_EQ(request.headers.at("X-Varka-Date"), "Wed, 01 May 2024 12:00:00 GMT");
    // The signed text is the date followed directly by the nonce, with no separator. Method, path,
    // query and body take no part in this form.
    EXPECT_EQ(Recorded(), "Wed, 01 May 2024 12:00:00 GMT" + nonce);
    EXPECT_FALSE(request.headers.contains("Date"));
    // The nonce is random, so the expected signature is the plain HMAC-SHA1 of date and nonce.
    const std::string expected =
        Encoding::ToBase64(Crypto::Hmac(Crypto::Algorithm::Sha1, "SECRETKEY", "Wed, 01 May 2024 12:00:00 GMT" + nonce));
    EXPECT_EQ(request.headers.at("X-Varka-Authorization"),
              "Varka3-HTTPS VarkaAccessKeyId=AKID,Algorithm=HmacSHA1,SignedHeaders=x-varka-date;x-varka-nonce,"
              "Signature=" +
                  expected);
}

TEST_F(LegacySigningTest, PathsQueriesAndSchemes) {
    EXPECT_EQ(Varka3Signer::GetCanonicalizedResourcePath(request), "/base/items");
    // Without a base path only the resource path is left, and its space is encoded. When that is
    // empty too, the result is a single slash.
    request.endpoint = Uri("http://db.example");
    request.resourcePath = "/a b";
    EXPECT_EQ(Varka3Signer::GetCanonicalizedResourcePath(request), "/a%20b");
    request.resourcePath = "";
    EXPECT_EQ(Varka3Signer::GetCanonicalizedResourcePath(request), "/");
    EXPECT_EQ(Varka3Signer::GetCanonicalizedQueryString({}), "");

    request.endpoint = Uri("ftp://db.example");
    try {
        Varka3Signer().Sign(request, config, metrics, "AKID", "SECRETKEY");
        ADD_FAILURE();
    } catch (const VarkaServiceException& error) {
        EXPECT_EQ(error.Message(), "Unknown request endpoint protocol encountered while signing request: ftp");
    }
    // The unknown scheme is refused before any header changes, so a failed signing leaves the
    // request as it was.
    EXPECT_EQ(request.headers.at("X-Varka-Authorization"), "stale");
    EXPECT_FALSE(request.headers.contains("Date"));
}

TEST_F(LegacySigningTest, AConfigurationThatAsksForVersionFourGetsIt) {
    config.signatureVersion = "4";
    Varka3HTTPSigner().Sign(request, config, metrics, "AKID", "SECRETKEY");
    EXPECT_THAT(request.headers.at("Authorization"), testing::StartsWith("Varka4-HMAC-SHA256 Credential=AKID/"));
    // Version 4 writes to its own header and does not touch the one that version 3 would have
    // replaced.
    EXPECT_EQ(request.headers.at("X-Varka-Authorization"), "stale");
}

} // namespace

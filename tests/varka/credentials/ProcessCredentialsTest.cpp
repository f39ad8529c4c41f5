/*
 * Runs ProcessVarkaCredentials with real shell commands that print their answer, and checks the
 * credentials, the expiry margin and the exact text of each failure. The commands carry a
 * recognisable secret where they fail, so that the messages and the log can be searched for leaked
 * output. Failures are checked through both the direct and the asynchronous call, which must
 * report the same.
 */
#include "varka/credentials/CredentialsTest.h"

#include "core/text/Strings.h"
#include "varka/credentials/ProcessVarkaCredentials.h"

using namespace Varka;

namespace {

using ProcessCredentialsTest = CredentialsTest;

// Printed by most of the failing commands, so a message or log line that quotes their output would
// contain it.
constexpr std::string_view Secret = "wJalrSECRETvalue";

TEST_F(ProcessCredentialsTest, ReadsTheAnswerOfARealCommandThroughOneShell) {
    const std::filesystem::path runs = Home() / "runs";
    // Single quotes keep "$HOME" literal for the one shell that runs the command; a second shell would expand it.
    const std::string command =
        "  echo run >> '" + runs.string() +
        R"('; printf '{"Version": 1, "AccessKeyId": "%s", "SecretAccessKey": "s\"q"}' '$HOME'  )";
    // The command has blanks at both ends. It is trimmed and handed to "sh -c" as one argument, so
    // its inner quotes reach the shell unchanged.
    ProcessVarkaCredentials provider(command);
    EXPECT_EQ(provider.StartInfo().fileName, "sh");
    EXPECT_THAT(provider.StartInfo().arguments, testing::ElementsAre("-c", Strings::Trim(command)));

    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("$HOME", "s\"q"));
    // Without an expiration the credentials never need making again.
    platform.clock.Advance(TimeSpan::FromDays(3650));
    EXPECT_EQ(provider.GetCredentialsAsync().Result(), ImmutableCredentials("$HOME", "s\"q"));
    // The command adds a line to this file on each run, so a single line proves that the second
    // call used the kept credentials.
    EXPECT_EQ(platform.files.ReadText(runs), "run\n");
}

TEST_F(ProcessCredentialsTest, TakesTheExpirationLessFiveMinutesAndTheToken) {
    ProcessVarkaCredentials provider(R"(printf '{"Version": 1, "AccessKeyId": "a", "SecretAccessKey": "s", )"
                                     R"("SessionToken": "t", "Expiration": "2024-05-01T13:00:00Z"}')");
    EXPECT_EQ(provider.GetCredentials(), ImmutableCredentials("a", "s", "t"));
    // The margin makes the provider renew five minutes before the stated end, so that credentials
    // do not run out while in use.
    EXPECT_EQ(provider.PreemptExpiryTime(), TimeSpan::FromMinutes(5));
}

TEST_F(ProcessCredentialsTest, EveryFailureHasItsMessageAndNoneQuotesTheOutput) {
    const std::string secret(Secret);
    // The version is checked first: an empty one is reported as missing even though the access key
    // is missing too. Parse errors give a byte position or a field name, never the text found
    // there. For a non-zero exit the error stream is quoted, but not what was printed as the
    // answer.
    const std::pair<std::string, std::string> cases[] = {
        {"printf '{\"Version\": 2}'", "ProcessVarkaCredentialException: Unsupported credential version: 2"},
        {"printf '{\"Version\": \"\", \"SecretAccessKey\": \"" + secret + "\"}'",
         "ProcessVarkaCredentialException: Missing required parameter - Version in JSON Payload"},
        {"printf '{\"AccessKeyId\": \"a\"}'",
         "ProcessVarkaCredentialException: Missing required parameter - Version in JSON Payload"},
        {"printf 'SecretAccessKey=" + secret + "'",
         "ProcessVarkaCredentialException: The response back from the process credential provider returned back a "
         "malformed JSON document. ---> FormatError: Not JSON at byte 1."},
        {"printf '{\"Version\": 1, \"AccessKeyId\": 7, \"SecretAccessKey\": \"" + secret + "\"}'",
         "ProcessVarkaCredentialException: The response back from the process credential provider returned back a "
         "malformed JSON document. ---> FormatError: AccessKeyId is not a string."},
        {"printf '{\"Version\": \"one\"}'",
         "ProcessVarkaCredentialException: Varka credential process terminated with FormatError ---> FormatError: The "
         "Version in the JSON payload is not an integer."},
        {"printf '{\"Version\": 1, \"SecretAccessKey\": \"" + secret + "\"}'",
         "ProcessVarkaCredentialException: Varka credential process terminated with ArgumentNullException ---> "
         "ArgumentNullException: accessKey"},
        {"printf '" + secret + "'; echo denied >&2; exit 3",
         "ProcessVarkaCredentialException: Command returned non-zero exit value 3 with the error - denied\n"},
    };
    for (const auto& [command, expected] : cases) {
        ProcessVarkaCredentials provider(command);
        EXPECT_EQ(FailureOf([&] { provider.GetCredentials(); }), expected) << command;
        // Result() must rethrow the original exception, or the text would differ from that of the
        // direct call.
        EXPECT_EQ(FailureOf([&] { provider.GetCredentialsAsync().Result(); }), expected) << command;
    }
    for (const std::string& message : log.Messages())
        EXPECT_THAT(message, testing::Not(testing::HasSubstr(secret)));
    EXPECT_TRUE(log.Contains("Process ends with exitcode - 3"));
}

} // namespace

/*
 * Runs a shell command and turns the JSON it prints into expiring credentials. The base class
 * decides when new ones are due and calls one of the two GenerateNewCredentials forms. Both lead
 * to Generate, which runs the process and passes its result to ReadAnswer. That checks the exit
 * code, then the JSON, then the version, and only then reads the fields. Failures other than
 * cancellation leave Generate as ProcessVarkaCredentialException.
 */
#include "varka/credentials/ProcessVarkaCredentials.h"

#include "core/json/Json.h"
#include "core/tasks/Workers.h"
#include "core/text/Strings.h"
#include "varka/diagnostics/Logger.h"

#include <nlohmann/json.hpp>

namespace Varka {
namespace {

constexpr Logger ProcessLog("ProcessVarkaCredentials");
constexpr int SupportedVersion = 1;

ProcessVarkaCredentialException Malformed(std::exception_ptr inner) {
    return ProcessVarkaCredentialException(
        "The response back from the process credential provider returned back a malformed JSON document.",
        std::move(inner));
}

/// The output as JSON. The parser's own message quotes what it read, which may be a key, so it is not kept.
Json ParseOutput(const std::string& output) {
    try {
        return Json::parse(output);
    } catch (const nlohmann::json::parse_error& error) {
        // Only the byte position of the error is passed on. Attaching the caught exception itself
        // would carry the parser's message along.
        throw Malformed(std::make_exception_ptr(FormatError(Format("Not JSON at byte {0}.", error.byte))));
    }
}

// Lets the version be a number or a string: 1 and "1" both give the text 1. Null gives an empty
// text, which ReadAnswer treats as missing.
std::string VersionText(const Json& version) {
    if (version.is_null())
        return "";
    return version.is_string() ? version.get<std::string>() : version.dump();
}

// A missing key and a null both read as empty. Another type, such as a number for "SessionToken",
// throws FormatError, which ReadVersion1 turns into the malformed-document error.
std::string OptionalText(const Json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || found->is_null())
        return "";
    if (!found->is_string())
        throw FormatError(Format("{0} is not a string.", key));
    return found->get<std::string>();
}

/// The document as version 1 of the answer. Without "Expiration" the credentials never expire.
RefreshingVarkaCredentials::CredentialsRefreshState ReadVersion1(const Json& document) {
    DateTime expiration = DateTime::MaxValue;
    std::string accessKey, secretKey, token;
    try {
        accessKey = OptionalText(document, "AccessKeyId");
        secretKey = OptionalText(document, "SecretAccessKey");
        token = OptionalText(document, "SessionToken");
        // An absent, null or empty "Expiration" leaves the maximum date in place. Text that is
        // present but unreadable fails, so a bad date is not mistaken for credentials without an
        // end.
        if (const std::string text = OptionalText(document, "Expiration"); !text.empty()) {
            const std::optional<DateTime> parsed = DateTime::Parse(text);
            if (!parsed)
                throw FormatError("Expiration is not a date and time.");
            expiration = *parsed;
        }
    } catch (const FormatError&) {
        throw Malformed(std::current_exception());
    }
    return {ImmutableCredentials(std::move(accessKey), std::move(secretKey), std::move(token)), expiration};
}

} // namespace

// After trimming, the command is a single argument to the shell, which does the splitting and
// quoting itself.
ProcessVarkaCredentials::ProcessVarkaCredentials(std::string processCredentialInfo)
    : _processStartInfo{"sh", {"-c", Strings::Trim(processCredentialInfo)}} {
    // With the default of five minutes, credentials that expire at 12:00 are kept as if they ended
    // at 11:55.
    SetPreemptExpiryTime(DefaultPreemptExpiryTime);
}

RefreshingVarkaCredentials::CredentialsRefreshState ProcessVarkaCredentials::GenerateNewCredentials() {
    return Generate({});
}

Task<RefreshingVarkaCredentials::CredentialsRefreshState> ProcessVarkaCredentials::GenerateNewCredentialsAsync() {
    // Hands the worker's cancellation token to the process run, whereas the synchronous form
    // passes a default one. The provider must outlive the task, which uses `this`.
    return Workers::Run([this](const CancellationToken& cancellation) { return Generate(cancellation); });
}

RefreshingVarkaCredentials::CredentialsRefreshState
ProcessVarkaCredentials::Generate(const CancellationToken& cancellation) const {
    try {
        return ReadAnswer(VarkaSDKUtils::RunProcess(_processStartInfo, cancellation));
    } catch (const ProcessVarkaCredentialException&) {
        throw;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        ProcessLog.Debug(&error, "Process recorded exception - {0}", ExceptionMessage(std::current_exception()));
        throw ProcessVarkaCredentialException(
            Format("Varka credential process terminated with {0}", ExceptionTypeName(error)), std::current_exception());
    }
}

RefreshingVarkaCredentials::CredentialsRefreshState
ProcessVarkaCredentials::ReadAnswer(const ProcessExecutionResult& result) const {
    ProcessLog.InfoFormat("Process ends with exitcode - {0}", result.exitCode);
    // Checked before the output is parsed, so a failed command is reported by its exit code and
    // error text and not as bad JSON.
    if (result.exitCode != 0) {
        const ProcessVarkaCredentialException error(Format(
            "Command returned non-zero exit value {0} with the error - {1}", result.exitCode, result.standardError));
        ProcessLog.DebugFormat("Process {0} recorded exception - {1}", _processStartInfo.fileName, error.ToString());
        throw error;
    }

    const Json document = ParseOutput(result.standardOutput);
    // An array or a plain value has no keys to look up, so it takes the end iterator and is
    // reported as a missing version.
    const auto version = document.is_object() ? document.find(_versionString) : document.end();
    if (!document.is_object() || version == document.end() || VersionText(*version).empty())
        throw ProcessVarkaCredentialException("Missing required parameter - Version in JSON Payload");

    // A version such as "abc" raises FormatError here, which Generate wraps. The integer 2 parses,
    // but is then refused as unsupported.
    const std::optional<int> number = Strings::ParseInt(VersionText(*version));
    if (!number)
        throw FormatError("The Version in the JSON payload is not an integer.");
    if (*number != SupportedVersion)
        throw ProcessVarkaCredentialException(Format("Unsupported credential version: {0}", *number));
    return ReadVersion1(document);
}

} // namespace Varka

#include "varka/credentials/profiles/CredentialProfile.h"

#include "core/reflection/Describe.h"

#include <algorithm>
#include <bitset>

DESCRIBE_ENUM(Varka::CredentialProfileType, AssumeRole, AssumeRoleCredentialSource, AssumeRoleExternal,
              AssumeRoleExternalMFA, AssumeRoleMFA, Basic, SAMLRole, SAMLRoleUserIdentity, Session, CredentialProcess,
              AssumeRoleWithWebIdentity, AssumeRoleWithWebIdentitySessionName, AssumeRoleSessionName,
              AssumeRoleCredentialSourceSessionName, AssumeRoleExternalSessionName, AssumeRoleExternalMFASessionName,
              AssumeRoleMFASessionName);

namespace Varka {
namespace {

enum Option {
    AccessKey,
    CredentialSource,
    EndpointName,
    ExternalID,
    MfaSerial,
    RoleUrn,
    RoleSessionName,
    SecretKey,
    SourceProfile,
    Token,
    UserIdentity,
    CredentialProcess,
    WebIdentityTokenFile,
    OptionCount
};

using OptionSet = std::bitset<OptionCount>;

struct TypeRow {
    CredentialProfileType type;
    std::initializer_list<Option> options;
    std::optional<std::string_view> description;
};

constexpr std::string_view AssumeRoleText = "Assume Role";
constexpr std::string_view WebIdentityText = "Assume Role with OIDC Web Identity";

const TypeRow TypeRows[] = {
    {CredentialProfileType::AssumeRole, {RoleUrn, SourceProfile}, AssumeRoleText},
    {CredentialProfileType::AssumeRoleCredentialSource, {RoleUrn, CredentialSource}, std::nullopt},
    {CredentialProfileType::AssumeRoleExternal, {ExternalID, RoleUrn, SourceProfile}, AssumeRoleText},
    {CredentialProfileType::AssumeRoleExternalMFA, {ExternalID, MfaSerial, RoleUrn, SourceProfile}, AssumeRoleText},
    {CredentialProfileType::AssumeRoleMFA, {MfaSerial, RoleUrn, SourceProfile}, AssumeRoleText},
    {CredentialProfileType::Basic, {AccessKey, SecretKey}, "Basic"},
    {CredentialProfileType::SAMLRole, {EndpointName, RoleUrn}, "SAML"},
    {CredentialProfileType::SAMLRoleUserIdentity, {EndpointName, RoleUrn, UserIdentity}, "SAML"},
    {CredentialProfileType::Session, {AccessKey, SecretKey, Token}, "Session"},
    {CredentialProfileType::CredentialProcess, {CredentialProcess}, "CredentialProcess"},
    {CredentialProfileType::AssumeRoleWithWebIdentity, {RoleUrn, WebIdentityTokenFile}, WebIdentityText},
    {CredentialProfileType::AssumeRoleWithWebIdentitySessionName,
     {RoleUrn, WebIdentityTokenFile, RoleSessionName},
     WebIdentityText},
    {CredentialProfileType::AssumeRoleSessionName, {RoleUrn, SourceProfile, RoleSessionName}, AssumeRoleText},
    {CredentialProfileType::AssumeRoleCredentialSourceSessionName,
     {RoleUrn, CredentialSource, RoleSessionName},
     std::nullopt},
    {CredentialProfileType::AssumeRoleExternalSessionName,
     {ExternalID, RoleUrn, SourceProfile, RoleSessionName},
     AssumeRoleText},
    {CredentialProfileType::AssumeRoleExternalMFASessionName,
     {ExternalID, MfaSerial, RoleUrn, SourceProfile, RoleSessionName},
     AssumeRoleText},
    {CredentialProfileType::AssumeRoleMFASessionName,
     {MfaSerial, RoleUrn, SourceProfile, RoleSessionName},
     AssumeRoleText},
};

OptionSet PresentOptions(const CredentialProfileOptions& options) {
    const std::optional<std::string>* values[OptionCount] = {&options.AccessKey,           &options.CredentialSource,
                                                             &options.EndpointName,        &options.ExternalID,
                                                             &options.MfaSerial,           &options.RoleUrn,
                                                             &options.RoleSessionName,     &options.SecretKey,
                                                             &options.SourceProfile,       &options.Token,
                                                             &options.UserIdentity,        &options.CredentialProcess,
                                                             &options.WebIdentityTokenFile};
    OptionSet present;
    for (int option = 0; option < OptionCount; ++option)
        present[option] = values[option]->has_value() && !values[option]->value().empty();
    return present;
}

OptionSet RowOptions(const TypeRow& row) {
    OptionSet set;
    for (const Option option : row.options)
        set[option] = true;
    return set;
}

} // namespace

std::optional<CredentialProfileType>
CredentialProfileTypeDetector::DetectProfileType(const CredentialProfileOptions& options) {
    const OptionSet present = PresentOptions(options);
    const auto row = std::ranges::find_if(TypeRows, [&](const TypeRow& row) { return RowOptions(row) == present; });
    return row == std::end(TypeRows) ? std::nullopt : std::optional(row->type);
}

std::optional<std::string_view>
CredentialProfileTypeDetector::GetUserFriendlyCredentialType(CredentialProfileType type) {
    const auto row = std::ranges::find(TypeRows, type, &TypeRow::type);
    return row == std::end(TypeRows) ? std::nullopt : row->description;
}

std::optional<CredentialProfileType> CredentialProfile::ProfileType() const {
    return CredentialProfileTypeDetector::DetectProfileType(Options);
}

} // namespace Varka

#include "varka/credentials/tokens/FederatedVarkaCredentials.h"

#include "core/reflection/EnumName.h"
#include "core/text/Strings.h"
#include "varka/VarkaExceptions.h"
#include "varka/credentials/settings/SettingsStore.h"
#include "varka/diagnostics/Logger.h"
#include "varka/pipeline/VarkaServiceClient.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {
namespace {

constexpr Logger FederatedLog("FederatedVarkaCredentials");
constexpr Logger SessionLog("SAMLRoleSessionManager");

constexpr std::pair<std::string_view, SAMLAuthenticationType> AuthenticationTypes[] = {
    {"NTLM", SAMLAuthenticationType::NTLM},
    {"Digest", SAMLAuthenticationType::Digest},
    {"Kerberos", SAMLAuthenticationType::Kerberos},
    {"Negotiate", SAMLAuthenticationType::Negotiate}};

std::string_view AuthenticationTypeName(SAMLAuthenticationType type) {
    for (const auto& [name, value] : AuthenticationTypes) {
        if (value == type)
            return name;
    }
    return "";
}

std::optional<SAMLAuthenticationType> ParseAuthenticationType(std::string_view text) {
    for (const auto& [name, value] : AuthenticationTypes) {
        if (Strings::EqualsIgnoreCase(name, text))
            return value;
    }
    return std::nullopt;
}

/// The stored object whose unique key is `name`.
std::optional<Settings::ObjectSettings> StoredObject(std::string_view type, std::string_view name) {
    Settings::SettingsCollection settings = Settings::PersistenceManager::Instance().GetSettings(type);
    if (const Settings::ObjectSettings* object = settings.Find(name))
        return *object;
    return std::nullopt;
}

} // namespace

SAMLEndpoint::SAMLEndpoint(std::string name, std::string endpointUri, SAMLAuthenticationType authenticationType)
    : _name(std::move(name)), _endpointUri(std::move(endpointUri)), _authenticationType(authenticationType) {
    if (_name.empty())
        throw ArgumentException("Name is null or empty.");
    const std::optional<Uri> uri = Uri::TryParse(_endpointUri);
    if (!uri || !Strings::EqualsIgnoreCase(uri->scheme, "https"))
        throw ArgumentException("EndpointUri is not Https protocol.");
}

SAMLEndpoint SAMLEndpointManager::GetEndpoint(std::string_view name) {
    const std::optional<Settings::ObjectSettings> object = StoredObject(SettingsConstants::SAMLEndpoints, name);
    const std::optional<std::string> address =
        object ? (*object)[SettingsConstants::EndpointField] : std::optional<std::string>();
    if (!address)
        throw VarkaClientException(Format("There is no SAML endpoint registered with name {0}.", name));
    try {
        SAMLAuthenticationType type{};
        if (const std::optional<std::string> typeName = (*object)[SettingsConstants::AuthenticationTypeField]) {
            const std::optional<SAMLAuthenticationType> parsed = ParseAuthenticationType(*typeName);
            if (!parsed)
                throw FormatError(Format("{0} is not an authentication type.", *typeName));
            type = *parsed;
        }
        return SAMLEndpoint(std::string(name), *address, type);
    } catch (const std::exception&) {
        throw VarkaClientException(Format("Error reading A SAML endpoint with name {0}.", name),
                                   std::current_exception());
    }
}

bool SAMLRoleSessionManager::IsAvailable() {
    return UserCrypto::IsUserCryptAvailable();
}

std::optional<SAMLImmutableCredentials> SAMLRoleSessionManager::TryGetRoleSession(std::string_view roleSessionName) {
    try {
        const std::optional<Settings::ObjectSettings> object =
            StoredObject(SettingsConstants::RoleSessions, roleSessionName);
        const std::optional<std::string> text =
            object ? (*object)[SettingsConstants::RoleSessionField] : std::optional<std::string>();
        if (!text)
            return std::nullopt;
        try {
            SAMLImmutableCredentials credentials = SAMLImmutableCredentials::FromJson(*text);
            if (AsUtc(credentials.expires) > VarkaSDKUtils::CorrectedUtcNow())
                return credentials;
            SessionLog.InfoFormat("Skipping serialized credentials due to expiry.");
        } catch (const InvalidDataException& error) {
            SessionLog.Error(&error, "Error during deserialization");
        }
    } catch (const std::exception& error) {
        SessionLog.Error(&error, "Unable to load SAML role session '{0}'.", roleSessionName);
    }
    return std::nullopt;
}

void SAMLRoleSessionManager::RegisterRoleSession(std::string_view roleSessionName,
                                                 const SAMLImmutableCredentials& credentials) {
    Settings::PersistenceManager& store = Settings::PersistenceManager::Instance();
    Settings::SettingsCollection settings = store.GetSettings(SettingsConstants::RoleSessions);
    settings.NewObjectSettings(std::string(roleSessionName))
        .Set(SettingsConstants::RoleSessionField, credentials.ToJson());
    store.SaveSettings(SettingsConstants::RoleSessions, settings);
}

// The options, each read and written under the lock

FederatedVarkaCredentialsOptions::CredentialRequestCallback
FederatedVarkaCredentialsOptions::GetCredentialRequestCallback() const {
    const std::lock_guard lock(_syncLock);
    return _credentialRequestCallback;
}

void FederatedVarkaCredentialsOptions::SetCredentialRequestCallback(CredentialRequestCallback callback) {
    const std::lock_guard lock(_syncLock);
    _credentialRequestCallback = std::move(callback);
}

std::any FederatedVarkaCredentialsOptions::CustomCallbackState() const {
    const std::lock_guard lock(_syncLock);
    return _customCallbackState;
}

void FederatedVarkaCredentialsOptions::SetCustomCallbackState(std::any state) {
    const std::lock_guard lock(_syncLock);
    _customCallbackState = std::move(state);
}

std::optional<std::string> FederatedVarkaCredentialsOptions::UserIdentity() const {
    const std::lock_guard lock(_syncLock);
    return _userIdentity;
}

void FederatedVarkaCredentialsOptions::SetUserIdentity(std::optional<std::string> identity) {
    const std::lock_guard lock(_syncLock);
    _userIdentity = std::move(identity);
}

std::string FederatedVarkaCredentialsOptions::ProfileName() const {
    const std::lock_guard lock(_syncLock);
    return _profileName;
}

void FederatedVarkaCredentialsOptions::SetProfileName(std::string name) {
    const std::lock_guard lock(_syncLock);
    _profileName = std::move(name);
}

const RegionEndpoint* FederatedVarkaCredentialsOptions::TokenServiceRegion() const {
    const std::lock_guard lock(_syncLock);
    return _tokenServiceRegion;
}

void FederatedVarkaCredentialsOptions::SetTokenServiceRegion(const RegionEndpoint* region) {
    const std::lock_guard lock(_syncLock);
    _tokenServiceRegion = region;
}

std::optional<HttpProxy> FederatedVarkaCredentialsOptions::ProxySettings() const {
    const std::lock_guard lock(_syncLock);
    return _proxySettings;
}

void FederatedVarkaCredentialsOptions::SetProxySettings(std::optional<HttpProxy> proxy) {
    const std::lock_guard lock(_syncLock);
    _proxySettings = std::move(proxy);
}

// The provider

FederatedVarkaCredentials::FederatedVarkaCredentials(std::shared_ptr<const SAMLEndpoint> samlEndpoint,
                                                     std::string roleUrn,
                                                     std::shared_ptr<FederatedVarkaCredentialsOptions> options)
    : _samlEndpoint(std::move(samlEndpoint)), _roleUrn(std::move(roleUrn)), _options(std::move(options)) {
    if (_roleUrn.empty())
        throw ArgumentException("RoleUrn must not be null or empty.");
    if (!_options)
        throw ArgumentNullException("options");
    if (!_samlEndpoint)
        throw ArgumentNullException("samlEndpoint");
    SetPreemptExpiryTime(DefaultPreemptExpiryTime);
}

std::string FederatedVarkaCredentials::RoleSessionName() const {
    if (std::string profile = _options->ProfileName(); !profile.empty())
        return profile;
    return Format("{0},{1},{2}", _samlEndpoint->Name(), _roleUrn, _options->UserIdentity().value_or(""));
}

RefreshingVarkaCredentials::CredentialsRefreshState FederatedVarkaCredentials::GenerateNewCredentials() {
    Validate();
    const std::string sessionName = RoleSessionName();
    if (SAMLRoleSessionManager::IsAvailable()) {
        if (std::optional<SAMLImmutableCredentials> stored = SAMLRoleSessionManager::TryGetRoleSession(sessionName)) {
            CredentialsRefreshState state(stored->credentials, stored->expires);
            if (!state.IsExpiredWithin(PreemptExpiryTime()))
                return state;
        }
    }

    // Only a failure that the callback reports is tried again, with the user asked anew.
    for (int attempt = 0; attempt < MaxAuthenticationRetries; ++attempt) {
        try {
            if (std::optional<SAMLImmutableCredentials> signedIn = Authenticate(UserCredential(attempt)))
                return {signedIn->credentials, signedIn->expires};
        } catch (const FederatedAuthenticationFailureException&) {
        }
    }
    return {};
}

std::optional<NetworkCredential> FederatedVarkaCredentials::UserCredential(int attempt) const {
    const std::optional<std::string> identity = _options->UserIdentity();
    if (!identity)
        return std::nullopt;
    const FederatedVarkaCredentialsOptions::CredentialRequestCallback callback =
        _options->GetCredentialRequestCallback();
    if (!callback) {
        FederatedLog.InfoFormat("FederatedVarkaCredentials configured for a specific user but no credential request "
                                "callback registered; falling back to default identity.");
        return std::nullopt;
    }
    std::optional<NetworkCredential> credential = callback({.ProfileName = _options->ProfileName(),
                                                            .UserIdentity = identity,
                                                            .CustomState = _options->CustomCallbackState(),
                                                            .PreviousAuthenticationFailed = attempt > 0});
    if (!credential)
        throw FederatedAuthenticationCancelledException("User cancelled credential request.");
    return credential;
}

std::optional<SAMLImmutableCredentials>
FederatedVarkaCredentials::Authenticate(const std::optional<NetworkCredential>& userCredential) const {
    std::shared_ptr<VarkaServiceClient> client;
    const RegionEndpoint* region = _options->TokenServiceRegion();
    try {
        client =
            TokenService::CreateClient(std::make_shared<AnonymousVarkaCredentials>(),
                                       region ? *region : TokenService::DefaultRegion(), _options->ProxySettings());
    } catch (const std::exception&) {
        throw InvalidOperationException(
            Format("Assembly {0} could not be found or loaded. This assembly must be available at runtime to use this "
                   "profile class.",
                   TokenService::AssemblyName),
            std::current_exception());
    }
    const auto saml = std::dynamic_pointer_cast<ICoreVarkaTokenService_SAML>(client);
    if (!saml)
        throw NotImplementedException(
            "The currently loaded version of VarkaSDK.SecurityToken doesn't support SAML authentication.");

    try {
        SAMLImmutableCredentials credentials = saml->CredentialsFromSAMLAuthentication(
            _samlEndpoint->EndpointUri(), std::string(AuthenticationTypeName(_samlEndpoint->AuthenticationType())),
            _roleUrn, MaximumCredentialTimespan, userCredential);
        if (SAMLRoleSessionManager::IsAvailable())
            SAMLRoleSessionManager::RegisterRoleSession(RoleSessionName(), credentials);
        return credentials;
    } catch (const std::exception&) {
        const VarkaClientException error("Credential generation from SAML authentication failed.",
                                         std::current_exception());
        FederatedLog.Error(nullptr, error.Message());
        throw error;
    }
}

} // namespace Varka

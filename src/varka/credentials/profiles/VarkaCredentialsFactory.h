#pragma once

#include "varka/auth/VarkaCredentials.h"
#include "varka/credentials/profiles/CredentialProfile.h"

#include <memory>

namespace Varka {

/// Makes the provider that a profile's options describe, following source profiles and refusing cycles.
namespace VarkaCredentialsFactory {

/// The types that need someone to answer while credentials are made.
inline constexpr CredentialProfileType CallbackProfileTypes[] = {CredentialProfileType::SAMLRoleUserIdentity,
                                                                 CredentialProfileType::AssumeRoleExternalMFA,
                                                                 CredentialProfileType::AssumeRoleMFA};
/// Begins the session name of an assumed role that has none of its own.
inline constexpr std::string_view RoleSessionNamePrefix = "varka-client-runtime-1-";
static_assert(RoleSessionNamePrefix.size() == 23);

bool IsCallbackRequired(std::optional<CredentialProfileType> type);

/// Throw InvalidDataException for options that make no provider, and InvalidOperationException for a type that
/// needs a callback when `nonCallbackOnly` is set.
std::shared_ptr<VarkaCredentials> GetVarkaCredentials(const CredentialProfile& profile,
                                                      ICredentialProfileSource* profileSource,
                                                      bool nonCallbackOnly = false);
std::shared_ptr<VarkaCredentials> GetVarkaCredentials(const CredentialProfileOptions& options,
                                                      ICredentialProfileSource* profileSource,
                                                      bool nonCallbackOnly = false);

/// Null, rather than an error, for options that make no provider, a source profile that is missing, invalid or
/// part of a cycle, and a credential source that cannot be had. A provider's own argument errors still throw.
std::shared_ptr<VarkaCredentials> TryGetVarkaCredentials(const CredentialProfile& profile,
                                                         ICredentialProfileSource* profileSource);
std::shared_ptr<VarkaCredentials> TryGetVarkaCredentials(const CredentialProfileOptions& options,
                                                         ICredentialProfileSource* profileSource);

} // namespace VarkaCredentialsFactory
} // namespace Varka

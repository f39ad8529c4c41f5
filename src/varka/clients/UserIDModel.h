#pragma once

#include "varka/pipeline/WebService.h"
#include "varka/transform/ConstantClass.h"

#include <optional>
#include <vector>

namespace Varka {

/// The kind of a login id.
struct LoginTypeID : ConstantClass<LoginTypeID> {
    using ConstantClass::ConstantClass;

    static constexpr std::string_view Email = "Email";
    static constexpr std::string_view Facebook = "Facebook";
    static constexpr std::string_view HashIDFA = "HashIDFA";
    static constexpr std::string_view HashIDFV = "HashIDFV";
    static constexpr std::string_view HashRandom = "HashRandom";
    static constexpr std::string_view Values[] = {Email, Facebook, HashIDFA, HashIDFV, HashRandom};
};

using AccountLoginTypeID = LoginTypeID;
using CredentialsLoginTypeID = LoginTypeID;

struct VarkaUserIDRequest : VarkaWebServiceRequest {};

/// One way of telling the service who logs in.
struct Credentials {
    static void Members(auto& self, auto member) {
        member("credential", self.credential);
        member("loginID", self.loginID);
        member("loginTypeID", self.loginTypeID);
    }

    /// For an e-mail login only.
    std::optional<std::string> credential;
    std::optional<std::string> loginID;
    std::optional<CredentialsLoginTypeID> loginTypeID;
};

struct Account {
    static void Members(auto& self, auto member) {
        member("isNew", self.isNew);
        member("loginTypeID", self.loginTypeID);
        member("token", self.token);
        member("uid", self.uid);
    }

    /// Whether this log-in created the account.
    std::optional<bool> isNew;
    std::optional<AccountLoginTypeID> loginTypeID;
    std::optional<std::string> token;
    std::optional<std::string> uid;
};

struct LoginPayload {
    static void Members(auto& self, auto member) {
        member("createIfNeeded", self.createIfNeeded);
        member("credentials", self.credentials);
    }

    std::optional<bool> createIfNeeded;
    std::vector<Credentials> credentials;
};

struct LoginRequest : VarkaUserIDRequest {
    std::optional<LoginPayload> payload;
};

struct LoginResponse : VarkaWebServiceResponse {
    static void Members(auto& self, auto member) { member("account", self.account); }

    std::optional<Account> account;
};

struct LogoutRequest : VarkaUserIDRequest {};

struct LogoutResponse : VarkaWebServiceResponse {};

struct CheckLoginTypeRequest : VarkaUserIDRequest {};

struct CheckLoginTypeResponse : VarkaWebServiceResponse {
    static void Members(auto& self, auto member) {
        member("loginID", self.loginID);
        member("loginTypeID", self.loginTypeID);
    }

    std::optional<std::string> loginID;
    std::optional<LoginTypeID> loginTypeID;
};

struct RequestLinkEmailPayload {
    static void Members(auto& self, auto member) {
        member("appName", self.appName);
        member("credential", self.credential);
        member("email", self.email);
        member("sendFrom", self.sendFrom);
    }

    std::optional<std::string> appName;
    std::optional<std::string> credential;
    std::optional<std::string> email;
    std::optional<std::string> sendFrom;
};

struct RequestLinkEmailRequest : VarkaUserIDRequest {
    std::optional<RequestLinkEmailPayload> payload;
};

struct RequestLinkEmailResponse : VarkaWebServiceResponse {};

struct ResetPasswordRequestPayload {
    static void Members(auto& self, auto member) {
        member("appName", self.appName);
        member("email", self.email);
        member("sendFrom", self.sendFrom);
    }

    std::optional<std::string> appName;
    std::optional<std::string> email;
    std::optional<std::string> sendFrom;
};

struct ResetPasswordRequestRequest : VarkaUserIDRequest {
    std::optional<ResetPasswordRequestPayload> payload;
};

struct ResetPasswordRequestResponse : VarkaWebServiceResponse {};

struct ChangePasswordPayload {
    static void Members(auto& self, auto member) {
        member("currentCredential", self.currentCredential);
        member("email", self.email);
        member("newCredential", self.newCredential);
    }

    std::optional<std::string> currentCredential;
    std::optional<std::string> email;
    std::optional<std::string> newCredential;
};

struct ChangePasswordRequest : VarkaUserIDRequest {
    std::optional<ChangePasswordPayload> payload;
};

struct ChangePasswordResponse : VarkaWebServiceResponse {};

struct LinkFacebookAccountPayload {
    static void Members(auto& self, auto member) {
        member("facebookAccessToken", self.facebookAccessToken);
        member("facebookID", self.facebookID);
    }

    std::optional<std::string> facebookAccessToken;
    std::optional<int> facebookID;
};

struct LinkFacebookAccountRequest : VarkaUserIDRequest {
    std::optional<LinkFacebookAccountPayload> payload;
};

struct LinkFacebookAccountResponse : VarkaWebServiceResponse {};

} // namespace Varka

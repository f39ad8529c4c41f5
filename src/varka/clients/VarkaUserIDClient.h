#pragma once

#include "varka/VarkaExceptions.h"
#include "varka/clients/UserIDModel.h"
#include "varka/pipeline/VarkaServiceClient.h"

namespace Varka {

struct VarkaUserIDConfig : ClientConfig {
    VarkaUserIDConfig();
};

/// Any error answer of the service.
struct VarkaUserIDException : VarkaServiceException {
    using VarkaServiceException::VarkaServiceException;
};

/// The service that gives an install its account, and links e-mail addresses to accounts.
class IVarkaUserID {
public:
    virtual ~IVarkaUserID() = default;

    virtual Task<ChangePasswordResponse> ChangePasswordAsync(ChangePasswordRequest request,
                                                             const CancellationToken& cancellation = {}) = 0;
    virtual Task<CheckLoginTypeResponse> CheckLoginTypeAsync(CheckLoginTypeRequest request,
                                                             const CancellationToken& cancellation = {}) = 0;
    virtual Task<LinkFacebookAccountResponse> LinkFacebookAccountAsync(LinkFacebookAccountRequest request,
                                                                       const CancellationToken& cancellation = {}) = 0;
    virtual Task<LoginResponse> LoginAsync(LoginRequest request, const CancellationToken& cancellation = {}) = 0;
    virtual Task<LogoutResponse> LogoutAsync(LogoutRequest request, const CancellationToken& cancellation = {}) = 0;
    virtual Task<RequestLinkEmailResponse> RequestLinkEmailAsync(RequestLinkEmailRequest request,
                                                                 const CancellationToken& cancellation = {}) = 0;
    virtual Task<ResetPasswordRequestResponse>
    ResetPasswordRequestAsync(ResetPasswordRequestRequest request, const CancellationToken& cancellation = {}) = 0;
};

class VarkaUserIDClient : public VarkaServiceClient, public IVarkaUserID {
public:
    explicit VarkaUserIDClient(const VarkaUserIDConfig& config = {});
    VarkaUserIDClient(std::string serverVersion, std::string appId);

    Task<ChangePasswordResponse> ChangePasswordAsync(ChangePasswordRequest request,
                                                     const CancellationToken& cancellation = {}) override;
    Task<CheckLoginTypeResponse> CheckLoginTypeAsync(CheckLoginTypeRequest request,
                                                     const CancellationToken& cancellation = {}) override;
    Task<LinkFacebookAccountResponse> LinkFacebookAccountAsync(LinkFacebookAccountRequest request,
                                                               const CancellationToken& cancellation = {}) override;
    Task<LoginResponse> LoginAsync(LoginRequest request, const CancellationToken& cancellation = {}) override;
    Task<LogoutResponse> LogoutAsync(LogoutRequest request, const CancellationToken& cancellation = {}) override;
    Task<RequestLinkEmailResponse> RequestLinkEmailAsync(RequestLinkEmailRequest request,
                                                         const CancellationToken& cancellation = {}) override;
    Task<ResetPasswordRequestResponse> ResetPasswordRequestAsync(ResetPasswordRequestRequest request,
                                                                 const CancellationToken& cancellation = {}) override;

    // The same, blocking the calling thread.
    ChangePasswordResponse ChangePassword(const ChangePasswordRequest& request) const;
    CheckLoginTypeResponse CheckLoginType(const CheckLoginTypeRequest& request) const;
    LinkFacebookAccountResponse LinkFacebookAccount(const LinkFacebookAccountRequest& request) const;
    LoginResponse Login(const LoginRequest& request) const;
    LogoutResponse Logout(const LogoutRequest& request) const;
    RequestLinkEmailResponse RequestLinkEmail(const RequestLinkEmailRequest& request) const;
    ResetPasswordRequestResponse ResetPasswordRequest(const ResetPasswordRequestRequest& request) const;
};

} // namespace Varka

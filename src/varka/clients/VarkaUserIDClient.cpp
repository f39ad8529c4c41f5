#include "varka/clients/VarkaUserIDClient.h"

#include "varka/auth/VarkaSigner.h"
#include "varka/transform/JsonOperation.h"

namespace Varka {
namespace {

struct Service {
    using Error = VarkaUserIDException;
    static constexpr const char* Name = "Varka.UserID";
    static constexpr const char* Version = "2020-10-10";
};

template <typename Request, typename Response>
using Operation = JsonOperation<Service, Request, Response>;

const Operation<ChangePasswordRequest, ChangePasswordResponse> ChangePasswordOperation("/userid/email/password/change");
const Operation<CheckLoginTypeRequest, CheckLoginTypeResponse> CheckLoginTypeOperation("/userid/getLogin");
const Operation<LinkFacebookAccountRequest, LinkFacebookAccountResponse>
    LinkFacebookAccountOperation("/userid/facebook/link");
const Operation<LoginRequest, LoginResponse> LoginOperation("/userid/login");
const Operation<LogoutRequest, LogoutResponse> LogoutOperation("/userid/logout");
const Operation<RequestLinkEmailRequest, RequestLinkEmailResponse>
    RequestLinkEmailOperation("/userid/email/link/start");
const Operation<ResetPasswordRequestRequest, ResetPasswordRequestResponse>
    ResetPasswordRequestOperation("/userid/email/password/reset/request");

} // namespace

VarkaUserIDConfig::VarkaUserIDConfig() {
    serviceVersion = Service::Version;
    userAgent = VarkaSDKUtils::BuildUserAgentString("1.0.3.0");
    regionEndpointServiceName = "userid";
    authenticationServiceName = "userid";
    useFallbackSettings = false;
}

VarkaUserIDClient::VarkaUserIDClient(const VarkaUserIDConfig& config)
    : VarkaServiceClient("VarkaUserIDClient", config, std::make_shared<VarkaSigner>()) {}

VarkaUserIDClient::VarkaUserIDClient(std::string serverVersion, std::string appId)
    : VarkaUserIDClient(ConfigFor<VarkaUserIDConfig>(std::move(serverVersion), std::move(appId))) {}

Task<ChangePasswordResponse> VarkaUserIDClient::ChangePasswordAsync(ChangePasswordRequest request,
                                                                    const CancellationToken& cancellation) {
    return InvokeAsync<ChangePasswordResponse>(std::move(request), ChangePasswordOperation, cancellation);
}

Task<CheckLoginTypeResponse> VarkaUserIDClient::CheckLoginTypeAsync(CheckLoginTypeRequest request,
                                                                    const CancellationToken& cancellation) {
    return InvokeAsync<CheckLoginTypeResponse>(std::move(request), CheckLoginTypeOperation, cancellation);
}

Task<LinkFacebookAccountResponse> VarkaUserIDClient::LinkFacebookAccountAsync(LinkFacebookAccountRequest request,
                                                                              const CancellationToken& cancellation) {
    return InvokeAsync<LinkFacebookAccountResponse>(std::move(request), LinkFacebookAccountOperation, cancellation);
}

Task<LoginResponse> VarkaUserIDClient::LoginAsync(LoginRequest request, const CancellationToken& cancellation) {
    return InvokeAsync<LoginResponse>(std::move(request), LoginOperation, cancellation);
}

Task<LogoutResponse> VarkaUserIDClient::LogoutAsync(LogoutRequest request, const CancellationToken& cancellation) {
    return InvokeAsync<LogoutResponse>(std::move(request), LogoutOperation, cancellation);
}

Task<RequestLinkEmailResponse> VarkaUserIDClient::RequestLinkEmailAsync(RequestLinkEmailRequest request,
                                                                        const CancellationToken& cancellation) {
    return InvokeAsync<RequestLinkEmailResponse>(std::move(request), RequestLinkEmailOperation, cancellation);
}

Task<ResetPasswordRequestResponse> VarkaUserIDClient::ResetPasswordRequestAsync(ResetPasswordRequestRequest request,
                                                                                const CancellationToken& cancellation) {
    return InvokeAsync<ResetPasswordRequestResponse>(std::move(request), ResetPasswordRequestOperation, cancellation);
}

ChangePasswordResponse VarkaUserIDClient::ChangePassword(const ChangePasswordRequest& request) const {
    return Invoke<ChangePasswordResponse>(request, ChangePasswordOperation);
}

CheckLoginTypeResponse VarkaUserIDClient::CheckLoginType(const CheckLoginTypeRequest& request) const {
    return Invoke<CheckLoginTypeResponse>(request, CheckLoginTypeOperation);
}

LinkFacebookAccountResponse VarkaUserIDClient::LinkFacebookAccount(const LinkFacebookAccountRequest& request) const {
    return Invoke<LinkFacebookAccountResponse>(request, LinkFacebookAccountOperation);
}

LoginResponse VarkaUserIDClient::Login(const LoginRequest& request) const {
    return Invoke<LoginResponse>(request, LoginOperation);
}

LogoutResponse VarkaUserIDClient::Logout(const LogoutRequest& request) const {
    return Invoke<LogoutResponse>(request, LogoutOperation);
}

RequestLinkEmailResponse VarkaUserIDClient::RequestLinkEmail(const RequestLinkEmailRequest& request) const {
    return Invoke<RequestLinkEmailResponse>(request, RequestLinkEmailOperation);
}

ResetPasswordRequestResponse VarkaUserIDClient::ResetPasswordRequest(const ResetPasswordRequestRequest& request) const {
    return Invoke<ResetPasswordRequestResponse>(request, ResetPasswordRequestOperation);
}

} // namespace Varka

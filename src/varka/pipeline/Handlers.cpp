/*
 * Prepares a call on its way in and observes its result on the way out. Each handler does its part
 * around PipelineHandler::InvokeSync and passes its results on in the shared ExecutionContext.
 * Marshaller creates the request that EndpointResolver and Signer dereference, so it must sit
 * further out than both. CredentialsRetriever must likewise come before Signer, which signs only
 * if it finds credentials in the context.
 */
#include "varka/pipeline/Handlers.h"

#include "varka/auth/AbstractVarkaSigner.h"
#include "varka/pipeline/ExecutionContext.h"

namespace Varka {
namespace {

Uri EndpointOf(const ExecutionContext& context) {
    const ClientConfig& config = context.config;
    const DefaultRequest& request = *context.request;
    Uri endpoint(request.alternateEndpoint
                     ? ClientConfig::GetUrl(*request.alternateEndpoint, config.regionEndpointServiceName,
                                            config.useHttp, config.useDualstackEndpoint)
                     : config.DetermineServiceURL());
    if (config.disableHostPrefixInjection || request.hostPrefix.empty())
        return endpoint;

    // The prefix is joined as it stands, so it must bring its own dot: "Data." and "example.com"
    // give "data.example.com". Parsing the result again exposes a prefix that changes the
    // address's structure. With "a/b." the host would end at "a", and the parsed address would
    // differ from this one.
    endpoint.host = Strings::ToLower(request.hostPrefix) + endpoint.host;
    if (Uri::TryParse(endpoint.ToString()) != endpoint)
        throw VarkaClientException(Format("'{0}' is not a valid host prefix.", request.hostPrefix));
    return endpoint;
}

void AddSecurityToken(DefaultRequest& request, ClientProtocol protocol, const std::string& token) {
    if (protocol == ClientProtocol::QueryStringProtocol)
        request.parameters.Set("SecurityToken", token);
    else if (protocol == ClientProtocol::RestProtocol)
        request.headers["x-varka-security-token"] = token;
    else
        throw InvalidDataException("Cannot determine protocol");
}

void SignRequest(ExecutionContext& context, const ImmutableCredentials& credentials) {
    const TimingEvent timing = context.metrics.StartEvent(Metric::RequestSigningTime);
    // The token goes in before Sign runs, so that the signer sees it as part of the request.
    if (credentials.UseToken())
        AddSecurityToken(*context.request, context.signer.Protocol(), credentials.Token());
    context.signer.Sign(*context.request, context.config, context.metrics, credentials.AccessKey(),
                        credentials.SecretKey());
}

} // namespace

void MetricsHandler::InvokeSync(ExecutionContext& context) const {
    context.metrics.AddProperty(Metric::AsyncCall, ToText(context.isAsync));
    try {
        // The event's scope ends with the try block, on failure as well, so the total time is
        // complete before LogMetrics runs.
        const TimingEvent timing = context.metrics.StartEvent(Metric::ClientExecuteTime);
        PipelineHandler::InvokeSync(context);
    } catch (...) {
        LogMetrics(context);
        throw;
    }
    LogMetrics(context);
}

void MetricsHandler::LogMetrics(const ExecutionContext& context) const {
    if (!context.config.logMetrics)
        return;
    if (const std::string errors = context.metrics.GetErrors(); !errors.empty())
        Log().InfoFormat("Request metrics errors: {0}", errors);
    Log().InfoFormat("Request metrics: {0}", context.metrics);
}

void ErrorCallbackHandler::InvokeSync(ExecutionContext& context) const {
    try {
        PipelineHandler::InvokeSync(context);
    } catch (const std::exception& error) {
        // An exception thrown by the callback itself would replace the one being reported.
        _onError(context, error);
        throw;
    }
}

void CallbackHandler::InvokeSync(ExecutionContext& context) const {
    if (_onPreInvoke)
        _onPreInvoke(context);
    PipelineHandler::InvokeSync(context);
    if (_onPostInvoke)
        _onPostInvoke(context);
}

void Marshaller::InvokeSync(ExecutionContext& context) const {
    // Running this again replaces the whole request, along with any endpoint or headers added to
    // the earlier one.
    DefaultRequest& request =
        context.request.emplace(context.options.requestMarshaller.Marshall(context.originalRequest));
    request.authenticationRegion = context.config.authenticationRegion;
    request.headers["User-Agent"] = context.config.userAgent + (context.isAsync ? " ClientAsync" : " ClientSync");
    // Unlike User-Agent, which is overwritten, a Content-Type set by the request marshaller is
    // kept, because emplace leaves an existing entry alone.
    if (request.MayContainRequestBody()) {
        request.headers.emplace("Content-Type", request.useQueryString ? "application/x-varka-json-1.0"
                                                                       : VarkaSDKUtils::UrlEncodedContent);
    }
    PipelineHandler::InvokeSync(context);
}

void EndpointResolver::InvokeSync(ExecutionContext& context) const {
    // An endpoint that is already set stays, so a repeated pass does not work it out again.
    if (!context.request->endpoint)
        context.request->endpoint = EndpointOf(context);
    PipelineHandler::InvokeSync(context);
}

void CredentialsRetriever::InvokeSync(ExecutionContext& context) const {
    // Cleared first, so that missing or anonymous credentials, or a failed fetch, leave none from
    // an earlier attempt behind.
    context.immutableCredentials.reset();
    if (_credentials && !dynamic_cast<AnonymousVarkaCredentials*>(_credentials.get())) {
        const TimingEvent timing = context.metrics.StartEvent(Metric::CredentialsRequestTime);
        context.immutableCredentials = _credentials->GetCredentials();
    }
    PipelineHandler::InvokeSync(context);
}

void Signer::InvokeSync(ExecutionContext& context) const {
    // Without resignRetries, three passes through here sign once; with it, they sign three times.
    // The flag is also set when there were no credentials to sign with.
    if (context.immutableCredentials && (!context.isSigned || context.config.resignRetries))
        SignRequest(context, *context.immutableCredentials);
    context.isSigned = true;
    PipelineHandler::InvokeSync(context);
}

} // namespace Varka

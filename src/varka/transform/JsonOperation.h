#pragma once

#include "core/json/Json.h"
#include "varka/pipeline/DefaultRequest.h"
#include "varka/transform/JsonErrorResponseUnmarshaller.h"
#include "varka/transform/Marshalling.h"
#include "varka/transform/ValueUnmarshallers.h"

#include <nlohmann/json.hpp>

// For the `.cpp` of a service client only, since this brings in the whole JSON library.
namespace Varka {

/// The JSON of a model, or of a member of one. Members that are not set are left out.
template <typename T>
Json ToJson(const T& value) {
    if constexpr (Model<T>) {
        Json object = Json::object();
        T::Members(value, [&](const char* key, const auto& member) {
            if (IsSet(member))
                object[key] = ToJson(member);
        });
        return object;
    } else if constexpr (Constant<T>) {
        return value.Value();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::convertible_to<T, std::string> || std::is_scalar_v<T>) {
        return value;
    } else {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(ToJson(item));
        return array;
    }
}

/// An operation that posts its request's `payload` (if it has one) as JSON and reads the answer into its response
/// (if that has members). `Service` gives `Name`, `Version` and the `Error` class.
template <typename Service, typename Request, typename Response>
class JsonOperation : IMarshaller, ResponseUnmarshaller, public InvokeOptions {
public:
    explicit JsonOperation(std::string_view path) : InvokeOptions{*this, *this}, _path(path) {}

private:
    static constexpr int MarshallerVersion = 2;

    DefaultRequest Marshall(const VarkaWebServiceRequest& model) const override {
        DefaultRequest request(model, Service::Name);
        request.headers["Content-Type"] = "application/json";
        request.headers["x-varka-api-version"] = Service::Version;
        request.resourcePath = _path;
        request.marshallerVersion = MarshallerVersion;
        if constexpr (requires { &Request::payload; }) {
            const auto& payload = dynamic_cast<const Request&>(model).payload;
            if (!payload)
                throw VarkaClientException(model.RequestName() + " has no payload.");
            request.content = WriteJson(ToJson(*payload));
        }
        return request;
    }

    std::unique_ptr<VarkaWebServiceResponse> Unmarshall(JsonUnmarshallerContext& context) const override {
        auto response = std::make_unique<Response>();
        if constexpr (Model<Response>) {
            if (context.Peek(JsonToken::ObjectStart))
                Varka::Unmarshall(context, *response);
            else
                context.SkipValue();
        }
        return response;
    }

    std::exception_ptr UnmarshallException(JsonUnmarshallerContext& context, std::exception_ptr inner) const override {
        return std::make_exception_ptr(
            typename Service::Error(JsonErrorResponseUnmarshaller::Unmarshall(context, inner)));
    }

    std::string_view _path;
};

} // namespace Varka

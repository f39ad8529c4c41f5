/*
 * Wraps a JSON body in an HTTP answer with a new request id and a checksum of the body.
 */
#include "standin/server/Answers.h"

#include "core/crypto/Crypto.h"

#include <nlohmann/json.hpp>

namespace {

HttpResponse Answer(int status, const Json& body) {
    // Written out once, because the checksum must cover exactly the bytes that are sent.
    const std::string text = WriteJson(body);
    return {status,
            {{"Content-Type", "application/json"},
             {"x-varka-RequestId", Crypto::NewUuid()},
             {"x-varka-crc32", std::to_string(Crypto::Crc32(text))}},
            text};
}

} // namespace

HttpResponse Answers::Ok(const Json& body) {
    return Answer(200, body);
}

HttpResponse Answers::Error(int status, std::string_view code, std::string_view message) {
    // The code "NotFound" goes out as "standin#NotFound".
    return Answer(status, {{"__type", "standin#" + std::string(code)}, {"message", message}});
}

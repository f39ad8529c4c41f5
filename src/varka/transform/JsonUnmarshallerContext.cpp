#include "varka/transform/JsonUnmarshallerContext.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/diagnostics/Secrets.h"

#include <nlohmann/json.hpp>

namespace Varka {

class JsonUnmarshallerContext::Tokenizer : public nlohmann::json::json_sax_t {
public:
    explicit Tokenizer(JsonUnmarshallerContext& context) : _context(context) {}

    bool null() override { return Add(JsonToken::Null); }
    bool boolean(bool value) override { return Add(JsonToken::Boolean, ToText(value)); }
    bool number_integer(number_integer_t value) override { return Add(JsonToken::Number, ToText(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(JsonToken::Number, ToText(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(JsonToken::Number, ToText(value)); }
    bool string(string_t& value) override { return Add(JsonToken::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(JsonToken::ObjectStart); }
    bool key(string_t& name) override { return Add(JsonToken::PropertyName, std::move(name)); }
    bool end_object() override { return Add(JsonToken::ObjectEnd); }
    bool start_array(size_t) override { return Add(JsonToken::ArrayStart); }
    bool end_array() override { return Add(JsonToken::ArrayEnd); }

    /// The parser's own message is dropped, because it quotes the text, which may be a token.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        _context._syntaxErrorPosition = position;
        return false;
    }

private:
    bool Add(JsonToken kind, std::string text = {}) {
        _context._tokens.push_back({kind, std::move(text)});
        return true;
    }

    JsonUnmarshallerContext& _context;
};

JsonUnmarshallerContext::JsonUnmarshallerContext(const HttpResponse& response, bool maintainResponseBody,
                                                 bool isException)
    : _response(response), _keptBytes(isException ? VarkaConfigs.loggingConfig.logResponsesSizeLimit : 0) {
    if (maintainResponseBody)
        _keptBytes = std::string::npos;
    Tokenizer tokenizer(*this);
    if (!Strings::IsBlank(response.body))
        nlohmann::json::sax_parse(response.body, &tokenizer);
}

bool JsonUnmarshallerContext::Read() {
    if (_tokensRead < _tokens.size()) {
        UpdatePath(_tokens[_tokensRead++]);
        return true;
    }
    if (_syntaxErrorPosition)
        throw FormatError(Format("Malformed JSON at byte {0}.", *_syntaxErrorPosition));
    return false;
}

bool JsonUnmarshallerContext::Peek(JsonToken kind) const {
    return _tokensRead < _tokens.size() && _tokens[_tokensRead].kind == kind;
}

void JsonUnmarshallerContext::SkipValue() {
    const int depth = CurrentDepth();
    while (Read() && CurrentDepth() > depth) {
    }
}

JsonToken JsonUnmarshallerContext::CurrentTokenType() const {
    return _tokensRead == 0 ? JsonToken::None : _tokens[_tokensRead - 1].kind;
}

std::optional<std::string> JsonUnmarshallerContext::ReadText() const {
    const auto notAValue = [](const std::string& kind) {
        return VarkaClientException("We expected a VALUE token but got: " + kind);
    };
    switch (CurrentTokenType()) {
    case JsonToken::None: throw notAValue("None");
    case JsonToken::ObjectStart: throw notAValue("ObjectStart");
    case JsonToken::ObjectEnd: throw notAValue("ObjectEnd");
    case JsonToken::ArrayStart: throw notAValue("ArrayStart");
    case JsonToken::ArrayEnd: throw notAValue("ArrayEnd");
    case JsonToken::Null: return std::nullopt;
    default: return _tokens[_tokensRead - 1].text;
    }
}

bool JsonUnmarshallerContext::TestExpression(std::string_view expression) const {
    return expression == "." || Strings::EndsWithIgnoreCase(_path, expression);
}

std::string JsonUnmarshallerContext::HeaderValue(std::string_view name) const {
    const HttpHeader* header = FindHeader(_response.headers, name);
    return header ? header->value : "";
}

std::string JsonUnmarshallerContext::ResponseBody() const {
    return MaskSecrets(std::string_view(_response.body).substr(0, _keptBytes));
}

UnreadableAnswer JsonUnmarshallerContext::Describe() const {
    return {RequestId(), _path, ResponseBody(), _response.status};
}

void JsonUnmarshallerContext::UpdatePath(const Token& token) {
    switch (token.kind) {
    case JsonToken::ObjectStart:
    case JsonToken::ArrayStart:
        _path += '/';
        _scopes.push_back(_path.size());
        return;
    case JsonToken::PropertyName: _path += token.text; return;
    case JsonToken::ObjectEnd:
    case JsonToken::ArrayEnd: _scopes.pop_back(); break;
    default: break;
    }
    _path.resize(_scopes.empty() ? 0 : _scopes.back());
}

} // namespace Varka

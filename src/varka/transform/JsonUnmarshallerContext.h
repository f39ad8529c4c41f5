#pragma once

#include "varka/VarkaExceptions.h"

namespace Varka {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Number,
    String,
    Boolean,
    Null
};

/// Reads an answer's body token by token, and knows the path of each. What comes before a syntax error can be read.
class JsonUnmarshallerContext {
public:
    /// `response` must outlive the context. The two flags say how much of the body messages may show.
    JsonUnmarshallerContext(const HttpResponse& response, bool maintainResponseBody, bool isException = false);

    /// Moves to the next token. False at the end, and throws FormatError on reaching malformed text.
    bool Read();
    /// Whether the next token is of that kind.
    bool Peek(JsonToken kind) const;
    /// Reads the next value whole, and drops it.
    void SkipValue();

    JsonToken CurrentTokenType() const;
    /// The current value or name, and nothing for a null. Any other token throws VarkaClientException.
    std::optional<std::string> ReadText() const;
    /// Such as "/account/uid" once the name "uid" has been read.
    const std::string& CurrentPath() const { return _path; }
    int CurrentDepth() const { return int(_scopes.size()); }
    /// Whether the path ends with `expression`, whatever its letter case.
    bool TestExpression(std::string_view expression) const;

    const HttpResponse& ResponseData() const { return _response; }
    /// The header's value, or an empty text.
    std::string HeaderValue(std::string_view name) const;
    std::string RequestId() const { return HeaderValue("x-varka-RequestId"); }
    /// As much of the body as is kept, with its secrets masked: fit for a message or a log.
    std::string ResponseBody() const;
    UnreadableAnswer Describe() const;

private:
    struct Token {
        JsonToken kind;
        std::string text;
    };
    class Tokenizer;

    void UpdatePath(const Token& token);

    const HttpResponse& _response;
    size_t _keptBytes;
    std::vector<Token> _tokens;
    size_t _tokensRead = 0;
    std::optional<size_t> _syntaxErrorPosition;
    std::string _path;
    /// For each open object or array, the length of the path up to its members.
    std::vector<size_t> _scopes;
};

} // namespace Varka

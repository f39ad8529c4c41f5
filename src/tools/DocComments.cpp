/*
 * Collects the `///` texts of headers, matches them to the members that DESCRIBE chains name, and
 * writes the result as a C++ table. Both scans work on the tokens of Tokenise and go by patterns,
 * with no macros expanded and no types checked. ScanHeader fills the maps of classes, bases, texts
 * and overloads; ScanDescriptions resolves its names against those classes while it reads, so the
 * headers have to be scanned first. Entries joins the two sides, and WriteTable prints them.
 * Nested names are joined with "+" throughout.
 */
#include "tools/DocComments.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

struct DocComments::Token {
    // Doc is a `///` comment, for what follows it; DocAfter is a `///<` comment, for what stands
    // before it. Text is a string or character literal without its quotes.
    enum class Type { Word, Punct, Text, Doc, DocAfter };

    Type type;
    std::string text;
    // Where the token starts, counted from 1. ScanScope compares these lines to tell whether a
    // comment touches its declaration.
    int line;

    // Literals do not match, so a string that holds "{" cannot open a scope. Words do, which is
    // what lets Is("extern") work.
    bool Is(std::string_view punct) const { return type != Type::Text && text == punct; }
};

namespace {

using Token = DocComments::Token;
using Type = Token::Type;

bool IsWordChar(char c) {
    // std::isalnum is undefined for negative values, and a char above 127 may be negative, hence
    // the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string Trim(std::string_view text) {
    // The carriage return is among the blanks because a comment in a file with CRLF line ends
    // would otherwise keep one at its end.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

/// Words, punctuation, literals and `///` comments; other comments and preprocessor lines are left out.
std::vector<Token> Tokenise(std::string_view source) {
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    std::size_t i = 0;
    // Stops on the newline without taking it, so that the main loop counts it and sets
    // `lineStart`. A backslash before a newline steps over both, which keeps the further lines of
    // a long #define out of the tokens.
    const auto skipLine = [&] {
        while (i < source.size() && source[i] != '\n')
            i += source[i] == '\\' && i + 1 < source.size() && source[i + 1] == '\n' ? 2 : 1;
    };
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            const std::size_t from = i;
            skipLine();
            // Counts the newlines that skipLine stepped over in continued lines; without this,
            // later tokens would carry line numbers that are too small.
            line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(from),
                                                source.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
            continue;
        }
        lineStart = false;
        if (source.substr(i, 2) == "//") {
            const std::size_t end = std::min(source.find('\n', i), source.size());
            const std::string_view comment = source.substr(i, end - i);
            if (comment.starts_with("///<"))
                tokens.push_back({Type::DocAfter, Trim(comment.substr(4)), line});
            else if (comment.starts_with("///") && !comment.starts_with("////"))
                tokens.push_back({Type::Doc, Trim(comment.substr(3)), line});
            i = end;
            continue;
        }
        if (source.substr(i, 2) == "/*") {
            // An unclosed comment runs to the end of the source, which also ends the main loop.
            const std::size_t end = std::min(source.find("*/", i + 2), source.size());
            line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                                source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end + 2;
            continue;
        }
        if (c == 'R' && source.substr(i, 2) == "R\"") {
            const std::size_t open = source.find('(', i);
            // The closing mark repeats the delimiter: for R"x(a "b")x" it is `)x"`, so the quotes
            // around b do not end the literal.
            const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = std::min(source.find(close, open), source.size());
            tokens.push_back({Type::Text, std::string(source.substr(open + 1, end - open - 1)), line});
            // Added after the token is stored, so the token keeps the line on which the literal
            // begins.
            line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                                source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end + close.size();
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string text;
            ++i;
            // Stopping at the newline keeps an unclosed quote from swallowing the rest of the
            // source.
            while (i < source.size() && source[i] != c && source[i] != '\n') {
                // The backslash is dropped and the next character taken as it is, so an escaped
                // quote does not end the literal.
                if (source[i] == '\\' && i + 1 < source.size())
                    ++i;
                text += source[i++];
            }
            ++i;
            tokens.push_back({Type::Text, text, line});
            continue;
        }
        if (IsWordChar(c)) {
            const std::size_t from = i;
            // A digit separator (1'000) belongs to its number.
            while (i < source.size() && (IsWordChar(source[i]) || (source[i] == '\'' && std::isdigit(source[from]))))
                ++i;
            tokens.push_back({Type::Word, std::string(source.substr(from, i - from)), line});
            continue;
        }
        // `::` is one token, so that a single ":" can be read as the end of an access label or the
        // start of a base list. Other marks are one character each, so the `>>` of nested
        // templates counts as two closing angles.
        const bool scope = source.substr(i, 2) == "::";
        tokens.push_back({Type::Punct, std::string(source.substr(i, scope ? 2 : 1)), line});
        i += scope ? 2 : 1;
    }
    return tokens;
}

/// Moves `at` past the brace that closes the one at `at`.
void SkipBraces(const std::vector<Token>& tokens, std::size_t& at) {
    int depth = 0;
    for (; at < tokens.size(); ++at) {
        if (tokens[at].Is("{"))
            ++depth;
        else if (tokens[at].Is("}") && --depth == 0)
            break;
    }
    // When the brace is left open, `at` ends beyond the token count. Both callers step back by
    // one, because their own loops advance again.
    ++at;
}

std::string Join(const std::string& scope, const std::string& name) {
    return scope.empty() ? name : scope + "+" + name;
}

/// "A::B<C>" as "A+B".
std::string PlusName(const std::vector<Token>& tokens, std::size_t from, std::size_t to) {
    std::string name;
    int angles = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Token& token = tokens[i];
        if (token.Is("<"))
            ++angles;
        else if (token.Is(">"))
            --angles;
        else if (angles == 0 && token.Is("::"))
            name += name.empty() ? "" : "+";
        else if (angles == 0 && token.type == Type::Word)
            name += token.text;
    }
    return name;
}

bool IsKeyword(const Token& token, std::initializer_list<std::string_view> words) {
    return token.type == Type::Word && std::ranges::find(words, token.text) != words.end();
}

/// The parameter types of `tokens[from, to)`, such as "const Entry&,int". A declaration's parameters (`named`) lose
/// their names and defaults; those of a function pointer's type have none.
std::string Signature(const std::vector<Token>& tokens, std::size_t from, std::size_t to, bool named) {
    // Starts with one empty parameter, so an empty list gives an empty signature. The pointers
    // lead into `tokens`, which has to stay unchanged meanwhile.
    std::vector<std::vector<const Token*>> parameters(1);
    int depth = 0;
    for (std::size_t i = from; i < to; ++i) {
        const Token& token = tokens[i];
        if (token.Is("<") || token.Is("(") || token.Is("["))
            ++depth;
        else if (token.Is(">") || token.Is(")") || token.Is("]"))
            --depth;
        // A comma inside brackets belongs to its parameter: `std::map<int, Text> names` stays
        // whole.
        if (depth == 0 && token.Is(","))
            parameters.emplace_back();
        else
            parameters.back().push_back(&token);
    }
    std::string signature;
    for (std::vector<const Token*>& parameter : parameters) {
        parameter.erase(std::ranges::find_if(parameter, [](const Token* token) { return token->Is("="); }),
                        parameter.end());
        // The last word is taken for the name if something else stands before it: `int count`
        // becomes "int". After `::` it is part of the type, so an unnamed `std::string` stays as
        // it is.
        if (named && parameter.size() > 1 && parameter.back()->type == Type::Word &&
            !parameter[parameter.size() - 2]->Is("::"))
            parameter.pop_back();
        if (&parameter != &parameters.front())
            signature += ",";
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            // Only two neighbouring words get a space. Both the header's signature and the cast's
            // are built here, so the spacing in the sources cannot make them differ.
            if (i > 0 && parameter[i]->type == Type::Word && parameter[i - 1]->type == Type::Word)
                signature += " ";
            signature += parameter[i]->text;
        }
    }
    return signature;
}

// Makes a text fit between the quotes of a string literal in the generated table. Doc texts bring
// no newlines, as each ends with its line and joined ones are parted by a space.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        if (c == '\t')
            escaped += ' ';
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

void DocComments::ScanHeader(std::string_view source, const std::string& path) {
    const std::vector<Token> tokens = Tokenise(source);
    std::size_t at = 0;
    _path = path;
    // ScanScope returns at a closing brace, even one that nothing opened; the loop then goes on
    // with the tokens after it.
    while (at < tokens.size())
        ScanScope(tokens, at, "", false);
}

// Reads up to and past the brace that closes the scope. Tokens gather in `statement` until a
// semicolon or a brace settles what they are; in an enum, a comma does so too. `text` is the
// comment waiting for its declaration, `textEnd` the line it ended on, and `last` the declaration
// that a following `///<` belongs to.
void DocComments::ScanScope(const std::vector<Token>& tokens, std::size_t& at, const std::string& scope, bool isEnum) {
    std::vector<Token> statement;
    std::string text;
    int textEnd = -1;
    std::optional<std::pair<std::string, std::string>> last;

    // The text is dropped even when Declare makes no use of it, so that it cannot slip to the next
    // declaration. A statement without a key also empties `last`, so a `///<` after a `using` goes
    // nowhere.
    const auto declare = [&] {
        if (!statement.empty())
            last = Declare(statement, scope, text, isEnum);
        statement.clear();
        text.clear();
    };

    for (; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.type == Type::Doc) {
            if (statement.empty() && textEnd >= 0 && token.line > textEnd + 1)
                text.clear();
            text += (text.empty() ? "" : " ") + token.text;
            textEnd = token.line;
            continue;
        }
        if (token.type == Type::DocAfter) {
            // The last enumerator may have its comment before any comma or brace, as in `Last ///<
            // The end.`, so it has to be declared now for `last` to point to it.
            if (isEnum && !statement.empty())
                declare();
            // A `///` text above the declaration wins over the one behind it.
            if (last && _texts[*last].empty())
                _texts[*last] = token.text;
            continue;
        }
        // Only a comment that ends on the line of the declaration's first token, or on the line
        // before it, belongs to the declaration.
        if (statement.empty() && !text.empty() && token.line > textEnd + 1)
            text.clear();

        if (token.Is("}")) {
            // The last enumerator needs no comma, so the brace ends it.
            if (isEnum)
                declare();
            ++at;
            return;
        }
        if (token.Is(";") || (isEnum && token.Is(","))) {
            declare();
            continue;
        }
        if (token.Is(":") && statement.size() == 1 && IsKeyword(statement[0], {"public", "protected", "private"})) {
            // Left in, the label would become the start of the next declaration.
            statement.clear();
            continue;
        }
        if (!token.Is("{")) {
            statement.push_back(token);
            continue;
        }

        // What the brace opens.
        int angles = 0;
        // Only a keyword outside angles counts: in `template <class T> struct Box {` it is
        // `struct`, not `class`.
        std::size_t keyword = statement.size();
        for (std::size_t i = 0; i < statement.size() && keyword == statement.size(); ++i) {
            if (statement[i].Is("<"))
                ++angles;
            else if (statement[i].Is(">"))
                --angles;
            else if (angles == 0 && IsKeyword(statement[i], {"class", "struct", "union", "enum", "namespace"}))
                keyword = i;
        }
        if (keyword < statement.size() && statement[keyword].text == "namespace") {
            // Steps inside the brace. The inner call ends past the closing one, and the step back
            // makes up for the loop's own advance; the branches below do the same.
            ++at;
            ScanScope(tokens, at, Join(scope, PlusName(statement, keyword + 1, statement.size())), false);
            --at;
            statement.clear();
            text.clear();
        } else if (keyword < statement.size() && (keyword + 1 == statement.size() || !statement[keyword + 1].Is("("))) {
            std::size_t nameAt = keyword + 1;
            if (statement[keyword].text == "enum" && nameAt < statement.size() &&
                IsKeyword(statement[nameAt], {"class", "struct"}))
                ++nameAt;
            while (nameAt < statement.size() && statement[nameAt].Is("["))
                nameAt += 4; // [[attribute]]
            std::size_t nameEnd = nameAt;
            while (nameEnd < statement.size() &&
                   (statement[nameEnd].type == Type::Word || statement[nameEnd].Is("::")) &&
                   !IsKeyword(statement[nameEnd], {"final"}))
                ++nameEnd;
            const std::string name = Join(scope, PlusName(statement, nameAt, nameEnd));
            // False for an unnamed struct or enum, whose members are then read into the scope
            // around it.
            const bool nested = nameEnd > nameAt;
            std::size_t basesAt = nameEnd;
            while (basesAt < statement.size() && IsKeyword(statement[basesAt], {"final"}))
                ++basesAt;
            // What follows the colon of an enum is its underlying type, not a base.
            if (nested && statement[keyword].text != "enum" && basesAt < statement.size() &&
                statement[basesAt].Is(":")) {
                Bases& bases = _bases[name];
                // The bases are kept as written, with the scope they were written in, and resolved
                // only when a text is looked up, since a base's header may be scanned later.
                bases.scope = scope;
                int angles = 0;
                // Runs one step beyond the statement to close the last base. `: public A<int, B>,
                // private C` gives "A" and "C", as the comma inside the angles does not count.
                for (std::size_t from = basesAt + 1, i = from; i <= statement.size(); ++i) {
                    if (i < statement.size() && statement[i].Is("<"))
                        ++angles;
                    else if (i < statement.size() && statement[i].Is(">"))
                        --angles;
                    else if (i == statement.size() || (angles == 0 && statement[i].Is(","))) {
                        while (from < i && IsKeyword(statement[from], {"public", "protected", "private", "virtual"}))
                            ++from;
                        if (from < i)
                            bases.names.push_back(PlusName(statement, from, i));
                        from = i + 1;
                    }
                }
            }
            if (nested) {
                // A name met again keeps its first path.
                _classes.emplace(name, _path);
                // An empty member name stands for the class itself.
                if (!text.empty())
                    _texts[{name, ""}] = text;
                // Entries needs this to tell enumerators from the members of classes, as both are
                // kept in `_texts`.
                if (statement[keyword].text == "enum")
                    _enums.insert(name);
            }
            ++at;
            ScanScope(tokens, at, nested ? name : scope, statement[keyword].text == "enum");
            --at;
            statement.clear();
            text.clear();
        } else if (keyword < statement.size() || (!statement.empty() && statement[0].Is("extern"))) {
            // extern "C" and the like.
            ++at;
            // The block adds no name, so its declarations belong to the scope around it.
            ScanScope(tokens, at, scope, false);
            --at;
            statement.clear();
        } else {
            SkipBraces(tokens, at);
            --at;
            // A function's body ends its declaration; a braced initialiser does not.
            const auto paren = std::ranges::find_if(statement, [](const Token& t) { return t.Is("("); });
            const auto equals = std::ranges::find_if(statement, [](const Token& t) { return t.Is("="); });
            // In `int F(int a = 1) {` the parenthesis comes before the "=", so it is a function
            // and declared here. `std::vector<int> sizes{1, 2};` has no parenthesis; its braces
            // shrink to one "{}" token, and the semicolon declares it.
            if (paren != statement.end() && paren < equals)
                declare();
            else
                statement.push_back({Type::Punct, "{}", token.line});
        }
    }
}

// Files the text under the scope and the name, and returns that key for a `///<` that may follow,
// or nothing where no name is to be had. The statement must not be empty, which ScanScope sees to.
std::optional<std::pair<std::string, std::string>> DocComments::Declare(const std::vector<Token>& statement,
                                                                        const std::string& scope,
                                                                        const std::string& text, bool isEnum) {
    if (isEnum) {
        if (statement[0].type != Type::Word)
            return std::nullopt;
        std::pair<std::string, std::string> key{scope, statement[0].text};
        if (!text.empty())
            _texts[key] = text;
        return key;
    }
    // These statements declare no member that a comment could be filed under.
    if (IsKeyword(statement[0], {"using", "friend", "typedef", "static_assert", "class", "struct", "enum", "union",
                                 "namespace", "extern"}))
        return std::nullopt;

    // The name stands before the parameters of a function, or last before the initialiser of a variable.
    std::size_t end = statement.size();
    bool function = false;
    int angles = 0;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        const Token& token = statement[i];
        // Parentheses inside template arguments must not end the search: in
        // `std::function<void(int)> done = {}` the one after `void` is passed over, the "=" ends
        // it, and the name is "done".
        if (token.Is("<") && i > 0 && statement[i - 1].type == Type::Word) {
            ++angles;
        } else if (token.Is(">") && angles > 0) {
            --angles;
        } else if (angles == 0 && (token.Is("(") || token.Is("=") || token.Is("[") || token.Is("{}"))) {
            end = i;
            function = token.Is("(");
            break;
        }
    }
    if (function && end > 0 && statement[end - 1].Is(")"))
        return std::nullopt; // A macro or operator().
    std::size_t nameAt = end;
    while (nameAt > 0 && statement[nameAt - 1].type != Type::Word)
        --nameAt;
    if (nameAt == 0)
        return std::nullopt;
    std::pair<std::string, std::string> key{scope, statement[nameAt - 1].text};
    // Overloads share this key, so the first text found stands for the name. Each documented
    // overload is also kept below under its own parameters.
    if (!text.empty() && _texts[key].empty())
        _texts[key] = text;
    if (function && !text.empty()) {
        std::size_t close = end + 1;
        // Counts nested parentheses, so that a parameter such as `std::function<void()> done` does
        // not end the list early.
        for (int depth = 1; close < statement.size(); ++close) {
            depth += statement[close].Is("(") ? 1 : statement[close].Is(")") ? -1 : 0;
            if (depth == 0)
                break;
        }
        _overloads.emplace(std::tuple(scope, key.second, Signature(statement, end + 1, close, true)), text);
    }
    return key;
}

// Follows namespaces only; other braces are skipped whole, so a DESCRIBE is found at namespace
// level and not inside a function or class body.
void DocComments::ScanDescriptions(std::string_view source) {
    const std::vector<Token> tokens = Tokenise(source);
    std::vector<std::string> scopes;
    // Names that `using` gives classes in this file.
    std::map<std::string, std::string> aliases;
    const auto resolve = [&](const std::string& name, const std::string& scope) {
        const auto alias = aliases.find(name);
        // Aliases hold names that are already resolved, so one alias may build on an earlier one.
        return alias == aliases.end() ? Resolve(name, scope) : alias->second;
    };
    const auto currentScope = [&] {
        std::string scope;
        // Unnamed namespaces are passed over, as they add nothing to a name.
        for (const std::string& name : scopes)
            scope = name.empty() ? scope : Join(scope, name);
        return scope;
    };
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (IsKeyword(token, {"using"}) && at + 2 < tokens.size() && tokens[at + 1].type == Type::Word &&
            tokens[at + 2].Is("=")) {
            std::size_t end = at + 3;
            while (end < tokens.size() && !tokens[end].Is(";"))
                ++end;
            aliases[tokens[at + 1].text] = resolve(PlusName(tokens, at + 3, end), currentScope());
            at = end;
            continue;
        }
        // Each namespace entered puts one entry on `scopes`, an empty one if it has no name, so
        // that its closing brace has something to take off.
        if (token.Is("{")) {
            const bool isNamespace =
                at >= 1 && (tokens[at - 1].Is("namespace") || (at >= 2 && tokens[at - 2].Is("namespace")));
            if (isNamespace && tokens[at - 1].type == Type::Word && !tokens[at - 1].Is("namespace"))
                scopes.push_back(tokens[at - 1].text);
            else if (isNamespace)
                scopes.emplace_back("");
            else
                SkipBraces(tokens, at), --at;
            continue;
        }
        if (token.Is("}")) {
            if (!scopes.empty())
                scopes.pop_back();
            continue;
        }
        if (!IsKeyword(token, {"DESCRIBE", "DESCRIBE_SAVED", "DESCRIBE_PRIVATE"}) || at + 1 >= tokens.size() ||
            !tokens[at + 1].Is("("))
            continue;

        const std::string scope = currentScope();
        std::size_t close = at + 2;
        for (int depth = 1; close < tokens.size(); ++close) {
            depth += tokens[close].Is("(") ? 1 : tokens[close].Is(")") ? -1 : 0;
            if (depth == 0)
                break;
        }
        // `DESCRIBE(StandInSheet)` followed by `.Field("message", &StandInSheet::message)` gives
        // the type "StandInSheet", the name "message", and the owner and member from the pointer.
        const std::string type = resolve(PlusName(tokens, at + 2, close), scope);

        // The chain of calls up to its semicolon.
        std::string text;
        int depth = 0;
        for (at = close + 1; at < tokens.size() && !(depth == 0 && tokens[at].Is(";")); ++at) {
            const Token& part = tokens[at];
            if (part.type == Type::Doc) {
                text += (text.empty() ? "" : " ") + part.text;
                continue;
            }
            depth += part.Is("(") || part.Is("{") ? 1 : part.Is(")") || part.Is("}") ? -1 : 0;
            // A member call is a dot outside all brackets, a word, a parenthesis and a literal.
            // Calls nested in the arguments lie deeper and are not taken for members.
            if (depth != 0 || !part.Is(".") || at + 3 >= tokens.size() || !tokens[at + 2].Is("(") ||
                tokens[at + 3].type != Type::Text)
                continue;
            const std::string& call = tokens[at + 1].text;
            const Kind kind = call == "Field" ? Kind::Field : call == "Property" ? Kind::Property : Kind::Method;
            if (call != "Field" && call != "Property" && call != "Method")
                continue;

            // Hands over the comments gathered since the previous member and leaves `text` empty
            // for the next one.
            Described described{type, kind, tokens[at + 3].text, "", "", std::nullopt, std::exchange(text, {})};
            const std::size_t member = at + 4;
            std::size_t pointer = member + 1;
            if (pointer + 1 < tokens.size() && tokens[member].Is(",") && IsKeyword(tokens[pointer], {"static_cast"}) &&
                tokens[pointer + 1].Is("<")) {
                // static_cast<void (Owner::*)(Parameters)>(&Owner::Name) picks an overload by its parameters.
                std::size_t cast = pointer + 1;
                for (int angles = 0; cast < tokens.size(); ++cast) {
                    angles += tokens[cast].Is("<") ? 1 : tokens[cast].Is(">") ? -1 : 0;
                    if (angles == 0)
                        break;
                }
                // Looks for the `*)(` that parts the owner from the parameters: `static_cast<void
                // (Page::*)(int, bool)>(&Page::Show)` gives "int,bool", which matches the
                // signature taken from the header.
                for (std::size_t i = pointer + 2; i + 2 < cast; ++i) {
                    if (!tokens[i].Is("*") || !tokens[i + 1].Is(")") || !tokens[i + 2].Is("("))
                        continue;
                    std::size_t end = i + 3;
                    for (int depth = 1; end < cast; ++end) {
                        depth += tokens[end].Is("(") ? 1 : tokens[end].Is(")") ? -1 : 0;
                        if (depth == 0)
                            break;
                    }
                    described.parameters = Signature(tokens, i + 3, end, false);
                    break;
                }
                // Past the ">" and the "(", to the "&" of the pointer.
                pointer = cast + 2;
            }
            if (pointer + 1 < tokens.size() && tokens[member].Is(",") && tokens[pointer].Is("&")) {
                std::size_t end = pointer + 1;
                // Goes to the last name of the chain: `&A::B::c` gives the member "c" and the
                // owner "A+B". A member given without "&", such as a lambda, keeps both empty, so
                // only a comment in its chain can document it.
                while (end + 1 < tokens.size() && tokens[end + 1].Is("::"))
                    end += 2;
                described.member = tokens[end].text;
                described.owner = resolve(PlusName(tokens, pointer + 1, end - 1), scope);
            }
            _described.push_back(std::move(described));
        }
    }
}

// Tries the innermost scope first, as C++ lookup does: "C" within "a+b" is tried as "a+b+C", "a+C"
// and "C".
std::string DocComments::Resolve(const std::string& name, const std::string& scope) const {
    for (std::string outer = scope;; outer = outer.substr(0, std::min(outer.rfind('+'), outer.size()))) {
        if (_classes.contains(Join(outer, name)))
            return Join(outer, name);
        if (outer.find('+') == std::string::npos) {
            if (_classes.contains(name))
                return name;
            break;
        }
    }
    // A class named from outside its namespace.
    std::string found;
    for (const auto& [known, path] : _classes) {
        // Accepted only if a single known class ends in this name. With two matches, or none, the
        // name is returned as it was written.
        if (known.ends_with("+" + name)) {
            if (!found.empty())
                return name;
            found = known;
        }
    }
    return found.empty() ? name : found;
}

// The type's own text comes first, then that of its bases, depth first and in the order written.
// An override without a comment thus shows what its interface says.
std::string DocComments::InheritedText(const std::string& type, const std::string& member, int depth) const {
    if (const auto found = _texts.find({type, member}); found != _texts.end() && !found->second.empty())
        return found->second;
    const auto bases = _bases.find(type);
    // The depth only guards against a class that the reading took to be its own base.
    if (bases == _bases.end() || depth > 32)
        return "";
    for (const std::string& base : bases->second.names) {
        if (std::string text = InheritedText(Resolve(base, bases->second.scope), member, depth + 1); !text.empty())
            return text;
    }
    return "";
}

std::vector<DocComments::Entry> DocComments::Entries() const {
    // The set puts the entries in order and drops equal ones.
    std::set<Entry> entries;
    const auto textOf = [this](const std::string& type, const std::string& member) {
        const auto found = _texts.find({type, member});
        return found == _texts.end() ? std::string() : found->second;
    };
    // Classes are listed even without a text, and carry their header's path in place of a member
    // name.
    for (const auto& [type, path] : _classes)
        entries.insert({Kind::Class, type, path, textOf(type, "")});
    for (const auto& [key, text] : _texts) {
        // The empty member name is the enum itself, which the loop above has already listed.
        if (_enums.contains(key.first) && !key.second.empty() && !text.empty())
            entries.insert({Kind::Enumerator, key.first, key.second, text});
    }
    for (const Described& described : _described) {
        // A comment in the chain wins, then that of the overload the cast picked, then the one
        // filed under the name, here or in a base. The text is sought at the owner but listed
        // under the described type, which differ for an inherited member.
        std::string text = described.text;
        if (text.empty() && described.parameters) {
            const auto overload = _overloads.find({described.owner, described.member, *described.parameters});
            text = overload == _overloads.end() ? "" : overload->second;
        }
        if (text.empty())
            text = InheritedText(described.owner, described.member);
        if (!text.empty())
            entries.insert({described.kind, described.type, described.name, std::move(text)});
    }
    return {entries.begin(), entries.end()};
}

std::string DocComments::WriteTable() const {
    std::string source = "// Made from the comments of the headers by the doc-comments tool. Not to be edited.\n"
                         "#include \"app/DocTexts.h\"\n\nnamespace {\n\nconstexpr DocText Texts[] = {\n";
    for (const Entry& entry : Entries()) {
        source += "    {'";
        // Written between single quotes without escaping, so the values of Kind have to be plain
        // printable characters.
        source += static_cast<char>(entry.kind);
        source +=
            "', \"" + Escape(entry.type) + "\", \"" + Escape(entry.name) + "\", \"" + Escape(entry.text) + "\"},\n";
    }
    source += "};\n\n} // namespace\n\nstd::span<const DocText> DocTexts() {\n    return Texts;\n}\n";
    return source;
}

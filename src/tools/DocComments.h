#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Gathers the `///` comments of the headers and pairs them with the names that the descriptions in the `.cpp` files
/// give, so that the program can show them without its sources. It reads C++ as the code here writes it, not all C++.
class DocComments {
public:
    enum class Kind : char { Class = 'c', Field = 'f', Property = 'p', Method = 'm', Enumerator = 'e' };

    /// One text. For a class, `name` is the header that declares it; the others are named as their description
    /// names them. `type` is the class as C++ names it, with "+" between scopes ("Outer+Inner").
    struct Entry {
        Kind kind;
        std::string type;
        std::string name;
        std::string text;

        auto operator<=>(const Entry&) const = default;
    };

    /// `path` is how the header is named in the reference ("game/kitchen/Oven.h").
    void ScanHeader(std::string_view source, const std::string& path);
    /// Reads the `DESCRIBE` tables of a `.cpp` file.
    void ScanDescriptions(std::string_view source);

    /// Every class that a header declares, and every described member that has a text, in order.
    std::vector<Entry> Entries() const;
    /// The entries as a C++ source that defines `DocTexts()` of "app/DocTexts.h".
    std::string WriteTable() const;

    /// A word, a mark, a literal or a `///` comment.
    struct Token;

private:
    struct Described {
        std::string type;
        Kind kind;
        std::string name;
        std::string owner;
        std::string member;
        /// The parameters that a `static_cast` picks an overload by, as `Signature` writes them.
        std::optional<std::string> parameters;
        std::string text;
    };
    /// The bases as a class's declaration names them, with the scope to resolve them in.
    struct Bases {
        std::string scope;
        std::vector<std::string> names;
    };

    void ScanScope(const std::vector<Token>& tokens, std::size_t& at, const std::string& scope, bool isEnum);
    /// Notes the text of a member and gives its key, or nothing if the statement declares no member.
    std::optional<std::pair<std::string, std::string>>
    Declare(const std::vector<Token>& statement, const std::string& scope, const std::string& text, bool isEnum);
    std::string Resolve(const std::string& name, const std::string& scope) const;
    /// The text of a member of `type` or, failing that, of the nearest of its bases that declares one.
    std::string InheritedText(const std::string& type, const std::string& member, int depth = 0) const;

    /// Classes by their "+" names, with their headers.
    std::map<std::string, std::string> _classes;
    /// Texts of classes ("" for a class's own) and of their members, by C++ name.
    std::map<std::pair<std::string, std::string>, std::string> _texts;
    std::set<std::string> _enums;
    std::map<std::string, Bases> _bases;
    /// Texts of functions by class, name and parameters, so that an overload picked by its parameters gets its own.
    std::map<std::tuple<std::string, std::string, std::string>, std::string> _overloads;
    std::vector<Described> _described;
    /// The header being read.
    std::string _path;
};

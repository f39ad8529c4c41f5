/*
 * Checks e-mail addresses, translates login types to and from the backend's names, and reads
 * device identifiers with empty ones turned into none. An address is decoded to code points and
 * split at its last "@"; the local part must then be a dot-atom or a quoted string, and the rest a
 * domain.
 */
#include "game/online/identity/UserIDUtil.h"

#include "core/text/Strings.h"
#include "game/online/identity/UserIDData.h"
#include "platform/Platform.h"
#include "varka/clients/UserIDModel.h"

namespace {

using Text = std::u32string_view;

// Read in both directions, and the first match wins, so a type or a name should have one row only.
// A type without a row has no backend name.
constexpr std::pair<LoginType, std::string_view> ServerNames[] = {
    {LoginType::HashRandom, Varka::LoginTypeID::HashRandom}, {LoginType::HashIDFA, Varka::LoginTypeID::HashIDFA},
    {LoginType::HashIDFV, Varka::LoginTypeID::HashIDFV},     {LoginType::Email, Varka::LoginTypeID::Email},
    {LoginType::Facebook, Varka::LoginTypeID::Facebook},
};

std::optional<std::string> UnlessEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

bool IsOneOf(char32_t c, Text characters) {
    return characters.find(c) != Text::npos;
}

// Leaves out surrogates, the private use area and everything above U+FFEF, so an emoji such as
// U+1F600 is refused.
bool IsWide(char32_t c) {
    return (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF);
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsWide(c);
}

bool IsLetterOrDigit(char32_t c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsQuotable(char32_t c) {
    return (c >= 0x01 && c <= 0x7F && c != '\n') || IsWide(c);
}

// Accepts "a.b" but not ".a", "a." or "a..b". The test for empty text must come first, because
// front and back need a character.
bool IsDotAtom(Text text) {
    const auto isAllowed = [](char32_t c) { return IsLetterOrDigit(c) || IsOneOf(c, U".!#$%&'*+-/=?^_`{|}~"); };
    return !text.empty() && text.front() != '.' && text.back() != '.' && text.find(U"..") == Text::npos &&
           std::ranges::all_of(text, isAllowed);
}

/// Skips white space, in which one line break may stand if more white space follows it.
void SkipFoldingWhiteSpace(Text& text) {
    // When only blanks are left the search gives npos, which min turns into the full length, so
    // the text becomes empty.
    const auto skipBlanks = [&] { text.remove_prefix(std::min(text.find_first_not_of(U" \t"), text.size())); };
    skipBlanks();
    // A line break without a blank after it stays in the text, and IsQuotedString then refuses its
    // carriage return.
    if (text.starts_with(U"\r\n ") || text.starts_with(U"\r\n\t")) {
        text.remove_prefix(2);
        skipBlanks();
    }
}

bool IsQuotedString(Text text) {
    // The length is tested too, because a lone quote would count as both the opening and the
    // closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    text = text.substr(1, text.size() - 2);
    for (SkipFoldingWhiteSpace(text); !text.empty(); SkipFoldingWhiteSpace(text)) {
        // A backslash in last place has nothing to escape, so it is taken as a plain character and
        // refused below.
        const bool isEscape = text.size() > 1 && text.front() == '\\';
        const char32_t c = text[isEscape ? 1 : 0];
        // Escaping admits a quote, a backslash or a carriage return, but not a line feed, which
        // IsQuotable refuses in either case.
        if (!IsQuotable(c) || (!isEscape && IsOneOf(c, U"\r\"\\")))
            return false;
        text.remove_prefix(isEscape ? 2 : 1);
    }
    return true;
}

/// A label may itself hold full stops, so this comes down to its two ends and one full stop before the top label.
bool IsDomain(Text text) {
    if (text.ends_with('.'))
        text.remove_suffix(1);
    const auto isAllowed = [](char32_t c) { return IsLetterOrDigit(c) || IsOneOf(c, U"-._~"); };
    if (text.empty() || !IsLetterOrDigit(text.front()) || !IsLetter(text.back()) ||
        !std::ranges::all_of(text, isAllowed))
        return false;
    // Stopping one short of the end keeps both neighbours in range. "example.com" passes at its
    // full stop; "localhost" has none, and "a.1b" fails because a digit follows it.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && IsLetterOrDigit(text[i - 1]) && IsLetter(text[i + 1]))
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> UserIDUtil::AdvertiserIdentifier() {
    const DeviceFacts& device = Platform::Device().Facts();
    return device.limitAdTracking ? std::nullopt : UnlessEmpty(device.advertisingId);
}

std::optional<std::string> UserIDUtil::VendorIdentifier() {
    return UnlessEmpty(Platform::Device().Facts().vendorId);
}

bool UserIDUtil::IsValidEmail(std::string_view email) {
    const std::u32string decoded = Strings::DecodeUtf8(Strings::Trim(email));
    // A view into decoded, which must therefore stay a named local until the checks are done.
    const Text address = decoded;
    // The last "@" is the divider because a quoted local part may hold others, as in
    // "a@b"@example.com with the quotes included.
    const size_t at = address.rfind('@');
    if (at == Text::npos)
        return false;
    const Text local = address.substr(0, at);
    return (IsDotAtom(local) || IsQuotedString(local)) && IsDomain(address.substr(at + 1));
}

LoginType UserIDUtil::LoginTypeFromServerString(std::string_view serverTypeString) {
    for (const auto& [type, name] : ServerNames) {
        if (name == serverTypeString)
            return type;
    }
    return LoginType::None;
}

std::optional<std::string_view> UserIDUtil::CredentialsLoginTypeFromLoginType(LoginType loginType) {
    for (const auto& [type, name] : ServerNames) {
        if (type == loginType)
            return name;
    }
    return std::nullopt;
}

/*
 * Converts spans to and from text and scales them. Parse takes the parts off the front in order
 * and checks them together at the end. ToString applies a picture to the length without its sign,
 * which StandardPicture puts in as a literal for a negative span.
 */
#include "core/time/TimeSpan.h"

#include "core/maths/Maths.h"
#include "core/text/Strings.h"
#include "core/time/TimePicture.h"

using namespace TimePicture;

namespace {

std::string WriteToken(TimeSpan length, Token token) {
    switch (token.width > 0 ? token.letter : 0) {
    case 'd': return Padded(length.Days(), token.width);
    case 'h': return Padded(length.Hours(), token.width);
    case 'm': return Padded(length.Minutes(), token.width);
    case 's': return Padded(length.Seconds(), token.width);
    case 'f': return Fraction(length.Ticks(), token.width);
    default: return {token.letter};
    }
}

std::string StandardPicture(TimeSpan span) {
    std::string picture = span < TimeSpan::Zero ? "-" : "";
    picture += span.Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    return span.Ticks() % TimeSpan::TicksPerSecond != 0 ? picture + ".fffffff" : picture;
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view padded) {
    constexpr int MostDayDigits = 8;
    const std::string trimmed = Strings::Trim(padded);
    std::string_view text = trimmed;

    const bool negative = Skip(text, "-");
    // A point before the first colon ends the days; one after it begins the fraction. Without a
    // point, find gives npos, the largest value, so "02:03" has no days.
    const bool hasDays = text.find('.') < text.find(':');
    const std::optional<int> days = hasDays ? ReadNumber(text, 1, MostDayDigits) : 0;
    const std::optional<int> hours = !hasDays || Skip(text, ".") ? ReadNumber(text, 1, 2) : std::nullopt;
    const std::optional<int> minutes = Skip(text, ":") ? ReadNumber(text, 1, 2) : std::nullopt;
    const bool hasSeconds = Skip(text, ":");
    const std::optional<int> seconds = hasSeconds ? ReadNumber(text, 1, 2) : 0;
    const std::optional<int> fraction = hasSeconds && Skip(text, ".") ? ReadFraction(text) : 0;
    if (!days || !hours || !minutes || !seconds || !fraction || !text.empty())
        return std::nullopt;
    // Eight digits fit an int but can exceed MaxValue.Days(), which is 10,675,199; beyond that the
    // product below would overflow.
    if (*days > MaxValue.Days() || *hours >= 24 || *minutes >= 60 || *seconds >= 60)
        return std::nullopt;

    // The additions stop at MaxValue, so the largest day count with a late hour gives MaxValue and
    // not a negative span.
    const TimeSpan span = TimeSpan(*days * TicksPerDay) + TimeSpan(*hours, *minutes, *seconds) + TimeSpan(*fraction);
    return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view format) const {
    const std::string picture = format.empty() || format == "c" ? StandardPicture(*this) : std::string(format);
    std::string text;
    for (const Token token : Tokenize(picture, "dhmsf"))
        text += WriteToken(Duration(), token);
    return text;
}

TimeSpan TimeSpan::operator*(double factor) const {
    // A double holds 53 bits exactly, so beyond 2^53 ticks, about 28 years, the last ticks may be
    // lost.
    return TimeSpan(Maths::RoundToInt64(static_cast<double>(_ticks) * factor));
}

/*
 * Reads and writes dates by pictures, which Tokenize splits into field runs and literals. For
 * writing, Expand turns a standard name into its picture and WriteToken renders each token from a
 * Reading. For reading, DateReader matches the tokens against the front of the text, collects the
 * fields and builds a Reading once the text is used up. DateTime and DateTimeOffset share both
 * paths but treat a parsed offset differently: DateTime converts the time to UTC, while
 * DateTimeOffset keeps the offset.
 */
#include "core/Exception.h"
#include "core/text/Strings.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimePicture.h"

#include <array>
#include <span>

using namespace TimePicture;

namespace {

constexpr std::string_view FieldLetters = "yMdHhmsftzK";
constexpr std::string_view General = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view GeneralWithOffset = "MM/dd/yyyy HH:mm:ss zzz";
/// A field this wide is a short name, and a wider one is a full name.
constexpr int ShortNameWidth = 3;
constexpr int ShortYearBase = 2000;
constexpr int LargestOffsetHours = 14;

constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> StandardPictures{{
    {"", General},
    {"o", DateFormats::RoundTrip},
    {"O", DateFormats::RoundTrip},
    {"r", DateFormats::Rfc822},
    {"R", DateFormats::Rfc822},
    {"s", DateFormats::Sortable},
    {"u", DateFormats::Universal},
}};

// ReadAnyForm tries these in order, and the first that uses up the whole text wins. A single f
// takes any number of digits, a single d takes one or two, and K may match nothing at the end, so
// a few pictures cover many spellings.
constexpr std::array<std::string_view, 12> AcceptedPictures{
    "yyyy-MM-ddTHH:mm:ssK",
    "yyyy-MM-ddTHH:mm:ss.fK",
    "yyyy-MM-ddTHH:mmK",
    "yyyy-MM-dd HH:mm:ssK",
    "yyyy-MM-dd HH:mm:ss.fK",
    "yyyy-MM-dd HH:mmK",
    "yyyy-MM-dd",
    "yyyyMMddTHHmmssK",
    "ddd, d MMM yyyy HH:mm:ss zzz",
    "yyyyMMdd",
    "MM/dd/yyyy HH:mm:ss",
    GeneralWithOffset,
};

/// A time as a text gives it, before its zone is applied.
struct Reading {
    DateTime clockTime;
    std::optional<TimeSpan> offset;

    // A missing offset counts as UTC here, whereas Resolved leaves such a time as it was read,
    // with its kind unspecified.
    DateTimeOffset WithOffset() const { return DateTimeOffset(clockTime, offset.value_or(TimeSpan::Zero)); }
    DateTime Resolved() const { return offset ? WithOffset().UtcDateTime() : clockTime; }
};

std::string_view Expand(std::string_view format) {
    for (const auto& [name, picture] : StandardPictures) {
        if (format == name)
            return picture;
    }
    return format;
}

std::string_view NameOfWidth(std::string_view name, int width) {
    return width == ShortNameWidth ? name.substr(0, ShortNameWidth) : name;
}

// TimeSpan::ToString writes no sign of its own for a custom picture, so the sign goes in as a
// literal.
std::string WriteOffset(TimeSpan offset) {
    return offset.ToString(offset < TimeSpan::Zero ? "-hh:mm" : "+hh:mm");
}

std::string WriteToken(const Reading& reading, Token token) {
    const DateTime time = reading.clockTime;
    const int width = token.width;
    const bool named = width >= ShortNameWidth;
    // A literal has width 0 and falls to the default case, so an escaped d is not taken for the
    // day.
    switch (width > 0 ? token.letter : 0) {
    case 'y': return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M':
        return named ? std::string(NameOfWidth(MonthNames[time.Month() - 1], width)) : Padded(time.Month(), width);
    case 'd': return named ? std::string(NameOfWidth(DayNames[time.DayOfWeek()], width)) : Padded(time.Day(), width);
    case 'H': return Padded(time.Hour(), width);
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return Padded((time.Hour() + 11) % 12 + 1, width);
    case 'm': return Padded(time.Minute(), width);
    case 's': return Padded(time.Second(), width);
    case 'f': return Fraction(time.Ticks(), width);
    case 't': return time.Hour() < 12 ? "AM" : "PM";
    case 'z': return WriteOffset(reading.offset.value_or(TimeSpan::Zero));
    case 'K': return reading.offset ? WriteOffset(*reading.offset) : (time.Kind() == DateTimeKind::Utc ? "Z" : "");
    default: return {token.letter};
    }
}

std::string Write(const Reading& reading, std::string_view picture) {
    std::string text;
    for (const Token token : Tokenize(picture, FieldLetters))
        text += WriteToken(reading, token);
    return text;
}

/// Matches one text against one picture.
class DateReader {
public:
    // The reader keeps a view, so the text must outlive it. Read consumes that view and fills the
    // fields even when it fails, so each picture needs a new reader.
    explicit DateReader(std::string_view text) : _text(text) {}

    std::optional<Reading> Read(std::string_view picture) {
        for (const Token token : Tokenize(picture, FieldLetters)) {
            if (!ReadToken(token))
                return std::nullopt;
        }
        // Text left over means no match, which keeps "yyyy-MM-dd" from accepting a text that also
        // has a time.
        if (!_text.empty())
            return std::nullopt;
        // These pictures spell the zone as literal characters, which set no offset while they are
        // matched, so it is supplied here. Without it, DateTime would get an unspecified kind
        // instead of UTC.
        if (!_offset && (picture.ends_with('Z') || picture == DateFormats::Rfc822))
            _offset = TimeSpan::Zero;

        try {
            // 12 AM gives 0 and 12 PM gives 12; without a t field the hour stands as read.
            const int hour = _afternoon ? _hour % 12 + (*_afternoon ? 12 : 0) : _hour;
            // The constructor checks the ranges and the calendar, so 30 February throws, and the
            // handler turns that into no match.
            return Reading{DateTime(_year, _month, _day, hour, _minute, _second).AddTicks(_fraction), _offset};
        } catch (const ArgumentOutOfRangeException&) {
            return std::nullopt;
        }
    }

private:
    bool ReadToken(Token token) {
        const int width = token.width;
        const bool named = width >= ShortNameWidth;
        switch (width > 0 ? token.letter : 0) {
        // Takes exactly `width` digits, so "yyyyMMdd" can be split without separators. A year of
        // one or two digits counts from 2000: "24" is 2024.
        case 'y': return Store(_year, ReadNumber(_text, width, width), width <= 2 ? ShortYearBase : 0);
        // ReadName counts from 0 and months from 1, hence the base.
        case 'M': return named ? Store(_month, ReadName(MonthNames, width), 1) : ReadField(_month, width);
        case 'd': return named ? ReadName(DayNames, width).has_value() : ReadField(_day, width);
        case 'H':
        case 'h': return ReadField(_hour, width);
        case 'm': return ReadField(_minute, width);
        case 's': return ReadField(_second, width);
        case 'f': return Store(_fraction, ReadFraction(_text));
        case 't': _afternoon = Skip(_text, "PM"); return *_afternoon || Skip(_text, "AM");
        case 'z': return ReadZone();
        // At the end of the text there is no zone to read, and the offset stays unset.
        case 'K': return _text.empty() || ReadZone();
        default: return Skip(_text, {&token.letter, 1});
        }
    }

    // The field is overwritten even when there is no value; the false result then makes Read give
    // up, so the field goes unused.
    static bool Store(int& field, std::optional<int> value, int base = 0) {
        field = base + value.value_or(0);
        return value.has_value();
    }

    // The width is the least number of digits: "d" takes "5" or "05", while "dd" needs both
    // digits.
    bool ReadField(int& field, int width) { return Store(field, ReadNumber(_text, width, 2)); }

    std::optional<int> ReadName(std::span<const std::string_view> names, int width) {
        for (int index = 0; index < std::ssize(names); ++index) {
            if (Skip(_text, NameOfWidth(names[index], width)))
                return index;
        }
        return std::nullopt;
    }

    bool ReadZone() {
        // Z, GMT and UTC need no more than this zero; a signed distance replaces it below.
        _offset = TimeSpan::Zero;
        if (Skip(_text, "Z") || Skip(_text, "GMT") || Skip(_text, "UTC"))
            return true;
        const bool behind = Skip(_text, "-");
        if (!behind && !Skip(_text, "+"))
            return false;

        const std::optional<int> hours = ReadNumber(_text, 2, 2);
        // Minutes may follow with or without a colon, or be left out: "+05:30", "+0530" and "+05"
        // all pass, but "+05:" fails because the colon calls for digits.
        const std::optional<int> minutes = Skip(_text, ":") || !_text.empty() ? ReadNumber(_text, 2, 2) : 0;
        if (!hours || !minutes || *hours > LargestOffsetHours || *minutes >= 60)
            return false;
        const TimeSpan distance(*hours, *minutes, 0);
        _offset = behind ? -distance : distance;
        return true;
    }

    std::string_view _text;
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _fraction = 0;
    std::optional<bool> _afternoon;
    std::optional<TimeSpan> _offset;
};

std::optional<Reading> ReadAnyForm(std::string_view padded) {
    const std::string text = Strings::Trim(padded);
    for (const std::string_view picture : AcceptedPictures) {
        if (const auto reading = DateReader(text).Read(picture))
            return reading;
    }
    return std::nullopt;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto reading = ReadAnyForm(text);
    return reading ? std::optional(reading->Resolved()) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Unlike Parse, this does not trim, so surrounding white space has to be matched by the
    // picture.
    const auto reading = DateReader(text).Read(Expand(format));
    return reading ? std::optional(reading->Resolved()) : std::nullopt;
}

std::string DateTime::ToString(std::string_view format) const {
    return Write({*this, std::nullopt}, Expand(format));
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    const auto reading = ReadAnyForm(text);
    return reading ? std::optional(reading->WithOffset()) : std::nullopt;
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    const std::string_view picture = format.empty() ? GeneralWithOffset : Expand(format);
    // A picture that ends in Z or names GMT has to show the UTC time, not that of the clock: 12:00
    // at +02:00 is written by "u" with 10:00:00Z.
    const bool saysUtc = picture.ends_with('Z') || picture == DateFormats::Rfc822;
    return saysUtc ? _utc.ToString(picture) : Write({ClockTime(), _offset}, picture);
}

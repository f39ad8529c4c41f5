#pragma once

#include "core/containers/OrderedMap.h"

#include <optional>
#include <string>

namespace Varka {

/// The sections of an INI text, each an ordered map of keys to values. Blank lines and lines beginning with "#" or
/// ";" are skipped, and blanks around section names, keys and values are dropped; a later key wins over an
/// earlier one of the same name, in the same section.
class IniFile {
public:
    using Section = OrderedMap<std::string, std::string>;

    /// Throws InvalidDataException naming the first line that is neither a section, a key nor a comment. No
    /// line is quoted, since it may hold a secret.
    static IniFile Parse(std::string_view text, std::string_view fileName);

    const Section* Find(std::string_view sectionName) const;
    const OrderedMap<std::string, Section>& Sections() const { return _sections; }

private:
    OrderedMap<std::string, Section> _sections;
};

} // namespace Varka

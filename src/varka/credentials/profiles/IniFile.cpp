#include "varka/credentials/profiles/IniFile.h"

#include "core/Exception.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

namespace Varka {

IniFile IniFile::Parse(std::string_view text, std::string_view fileName) {
    IniFile file;
    Section* section = nullptr;
    int lineNumber = 0;
    for (const std::string& rawLine : Strings::Split(text, '\n')) {
        ++lineNumber;
        const std::string line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#') || line.starts_with(';'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &file._sections[Strings::Trim(line.substr(1, line.size() - 2))];
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0 || !section)
            throw InvalidDataException(
                Format("Line {0} of {1} is neither a section, a key nor a comment.", lineNumber, fileName));
        (*section)[Strings::Trim(line.substr(0, equals))] = Strings::Trim(line.substr(equals + 1));
    }
    return file;
}

const IniFile::Section* IniFile::Find(std::string_view sectionName) const {
    return _sections.Find(std::string(sectionName));
}

} // namespace Varka

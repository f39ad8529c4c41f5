// The shared credentials file and the "config" file beside it, as the runtime reads them.

#include "core/log/Log.h"
#include "support/TestPlatform.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/credentials/profiles/SharedCredentialsFile.h"

#include <cstdlib>
#include <fstream>

namespace {

using Varka::IniFile;

std::string Write(const IniFile& file) {
    std::string text;
    for (const auto& [name, section] : file.Sections()) {
        text += "[" + name + "]\n";
        for (const auto& [key, value] : section)
            text += key + "=" + value + "\n";
    }
    return text;
}

/// The text is refused, or read into sections that read back the same once written out.
std::optional<IniFile> ParseAndCheck(std::string_view text) {
    std::optional<IniFile> file;
    try {
        file = IniFile::Parse(text, "fuzzed");
    } catch (const InvalidDataException&) {
        return std::nullopt;
    }
    if (Write(IniFile::Parse(Write(*file), "written")) != Write(*file))
        std::abort();
    return file;
}

} // namespace

/// The credentials file comes first; a NUL byte starts the "config" file, which is otherwise absent. Neither may
/// make looking up a profile fail in any way but the file's being refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TestPlatform platform;
    Log::MuteConsole();
    Varka::VarkaConfigs.loggingConfig.logTo = Varka::LogFramework;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view credentials = input.substr(0, split);
    const std::optional<IniFile> credentialsFile = ParseAndCheck(credentials);
    std::optional<IniFile> configFile;
    if (split != input.npos)
        configFile = ParseAndCheck(input.substr(split + 1));

    // Written past the platform, whose careful writes wait for the disk.
    const std::filesystem::path folder = platform.DataFolder() / ".varka";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "credentials", std::ios::binary) << credentials;
    if (split != input.npos)
        std::ofstream(folder / "config", std::ios::binary) << input.substr(split + 1);
    else
        std::filesystem::remove(folder / "config");

    std::vector<std::string> names = {"default"};
    for (const std::optional<IniFile>& file : {credentialsFile, configFile}) {
        if (file) {
            for (const auto& [name, section] : file->Sections())
                names.push_back(name.starts_with("profile") ? name.substr(std::min<size_t>(name.size(), 8)) : name);
        }
    }
    try {
        Varka::SharedCredentialsFile shared((folder / "credentials").string());
        if (!credentialsFile || (split != input.npos && !configFile))
            std::abort();
        for (const std::string& name : names)
            (void)shared.TryGetProfile(name);
    } catch (const InvalidDataException&) {
        if (credentialsFile && (split == input.npos || configFile))
            std::abort();
    }
    return 0;
}

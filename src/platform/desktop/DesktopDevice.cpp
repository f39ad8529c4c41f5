/*
 * Describes a Linux machine from `/proc`, `/sys`, `uname` and the C library. The constructor
 * collects the lasting facts once, and later only `SetGraphics` changes them, while battery,
 * memory and network are read afresh on each call. The small readers give an empty string or 0 for
 * what they cannot find, so a missing entry leads to a fallback instead of an error.
 */
#include "platform/desktop/DesktopDevice.h"

#include "core/crypto/Crypto.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/text/Strings.h"
#include "platform/FileSystem.h"

#include <clocale>
#include <fstream>
#include <ifaddrs.h>
#include <langinfo.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t IdentifierLength = 32;
constexpr size_t VendorIdLength = 16;
constexpr int64_t BytesPerKilobyte = 1024;
constexpr int64_t BytesPerMegabyte = 1024 * BytesPerKilobyte;

// A file that cannot be opened gives an empty string, because `getline` then leaves `line` as it
// was.
std::string FirstLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return Strings::Trim(line);
}

/// The value of the first "name: value" line with that name.
std::string Lookup(const fs::path& file, std::string_view name) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const size_t colon = line.find(':');
        if (colon != line.npos && Strings::Trim(line.substr(0, colon)) == name)
            return Strings::Trim(line.substr(colon + 1));
    }
    return {};
}

// Cuts the text at the first space, so "18324 kB" gives 18324. Text that is not a number gives 0.
double LeadingNumber(const std::string& text) {
    return Strings::ParseDouble(text.substr(0, text.find(' '))).value_or(0);
}

std::string DecimalSeparator() {
    // A separate locale object is asked, so the locale of the whole process stays unchanged.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale)
        return ".";
    // Copied into a string before `freelocale`, after which the returned pointer may be invalid.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string StableIdentifier(IFileSystem& files) {
    const fs::path file = files.PersistentFolder() / "device-id";
    // A UUID is 36 characters with its four hyphens and 32 without, which is `IdentifierLength`.
    std::string fresh = Strings::Replace(Crypto::NewUuid(), "-", "");
    try {
        std::string stored = files.FileExists(file) ? Strings::Trim(files.ReadText(file)) : "";
        // Stored text of any other length, such as an empty file, is replaced by the fresh
        // identifier.
        if (stored.size() == IdentifierLength)
            return stored;
        files.WriteText(file, fresh, FileAccess::OwnerOnly);
    } catch (const IOException& error) {
        Log::Warning("The device identifier will last for this run only: {0}", error.what());
    }
    return fresh;
}

} // namespace

DesktopDevice::DesktopDevice(IFileSystem& files, std::string appVersion, bool isDebugBuild) {
    utsname system{};
    uname(&system);
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    _facts.model = product.empty() ? Format("{0} {1}", system.sysname, system.machine) : product;
    _facts.name = system.nodename;
    _facts.operatingSystem = Format("{0} {1}", system.sysname, system.release);
    _facts.uniqueIdentifier = StableIdentifier(files);
    // The first 16 of the 32 characters, so this must follow the line above and lasts as long as
    // that identifier does.
    _facts.vendorId = _facts.uniqueIdentifier.substr(0, VendorIdLength);
    // A desktop has no advertising id, which is how a phone looks when its owner has opted out.
    _facts.limitAdTracking = true;
    _facts.decimalSeparator = DecimalSeparator();

    const std::string processor = Lookup("/proc/cpuinfo", "model name");
    // Many ARM kernels list no "model name", and the architecture is given instead.
    _facts.processorType = processor.empty() ? system.machine : processor;
    _facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    _facts.processorFrequencyMhz = Maths::RoundToInt(LeadingNumber(Lookup("/proc/cpuinfo", "cpu MHz")));
    // With 4,194,304 pages of 4,096 bytes this is 17,179,869,184 bytes, or 16,384 MB.
    _facts.systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);

    _facts.appVersion = std::move(appVersion);
    _facts.isDebugBuild = isDebugBuild;
}

// Gives the charge from 0 to 1 of the first system battery with a readable capacity, or -1 if
// there is none. Several batteries are not averaged.
float DesktopDevice::BatteryLevel() const {
    std::error_code error;
    for (fs::directory_iterator supply("/sys/class/power_supply", error); !error && supply != end(supply);
         supply.increment(error)) {
        // A wireless mouse has a battery too, with the scope "Device".
        if (FirstLine(supply->path() / "type") != "Battery" || FirstLine(supply->path() / "scope") == "Device")
            continue;
        // A capacity of "73" gives 0.73.
        if (const auto percent = Strings::ParseFloat(FirstLine(supply->path() / "capacity")))
            return Maths::Clamp01(*percent / 100);
    }
    return -1;
}

MemoryUsage DesktopDevice::Memory() const {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own lie outside the arena, so `hblkhd` is added to
    // both figures. `VmRSS` is in kilobytes: "18324 kB" becomes 18,763,776 bytes.
    return {.heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<int64_t>(heap.arena + heap.hblkhd),
            .resident = Maths::RoundToInt64(LeadingNumber(Lookup("/proc/self/status", "VmRSS"))) * BytesPerKilobyte};
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, the network is taken to be there, so that requests are
    // still tried.
    if (getifaddrs(&interfaces) != 0)
        return true;
    // Loopback counts, because the backend may be on this machine.
    bool anyUp = false;
    // `IFF_UP` says that an interface is switched on, not that anything answers beyond it.
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        anyUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

void DesktopDevice::SetGraphics(std::string deviceName, std::string version) {
    _facts.graphicsDeviceName = std::move(deviceName);
    _facts.graphicsDeviceVersion = std::move(version);
}

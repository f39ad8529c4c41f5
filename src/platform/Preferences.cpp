/*
 * Keeps the settings in a map guarded by `_mutex` and mirrors it to a JSON object on disk. Setters
 * and deletions change the map, raise `_unsaved` if there is something new to write, and call
 * `Store` under the same lock, so files are written in the order of the changes. A failed write
 * leaves `_unsaved` raised, and the next such call writes the whole map, even if it changes
 * nothing itself. Getters look only at the map.
 */
#include "platform/Preferences.h"

#include "core/json/Json.h"
#include "core/log/Log.h"
#include "platform/FileSystem.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

/// Whether the value is an integer that an int holds. Numbers too large for their kind are dropped, as values of
/// other kinds are, rather than wrapped.
bool FitsInt(const Json& value) {
    // Tested first because `is_number_integer` is also true for unsigned values:
    // 18446744073709551615 read as an int64_t would wrap to -1 and seem to fit.
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

} // namespace

PreferenceStore::PreferenceStore(std::shared_ptr<IFileSystem> files, std::filesystem::path file)
    : _files(std::move(files)), _file(std::move(file)) {
    Reload();
}

template <class T>
T PreferenceStore::Get(const std::string& key, const T& fallback) const {
    std::lock_guard lock(_mutex);
    const auto found = _settings.find(key);
    const T* value = found == _settings.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _settings.contains(key);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::unique_lock lock(_mutex);
    // Deleting a missing key adds no reason to write, but an earlier change that is still waiting
    // keeps its flag.
    _unsaved |= _settings.erase(key) > 0;
    Store(lock);
}

void PreferenceStore::DeleteAll() {
    std::unique_lock lock(_mutex);
    _settings.clear();
    _unsaved = true;
    Store(lock);
}

void PreferenceStore::Reload() {
    // Read before locking, so that the warning `Read` may log goes out while the mutex is free.
    Settings settings = Read();
    std::lock_guard lock(_mutex);
    _settings = std::move(settings);
    _unsaved = false;
}

void PreferenceStore::Set(const std::string& key, Setting value) {
    std::unique_lock lock(_mutex);
    // A new entry starts as the int 0, so the comparison alone would miss a new key that is set to
    // 0; `added` catches it. The comparison also covers the type: 2 and 2.0f differ.
    const auto [entry, added] = _settings.try_emplace(key);
    _unsaved |= added || entry->second != value;
    entry->second = std::move(value);
    Store(lock);
}

PreferenceStore::Settings PreferenceStore::Read() const {
    Settings settings;
    if (!_files->FileExists(_file))
        return settings;
    try {
        const Json stored = Json::parse(_files->ReadText(_file));
        // A root that is not an object throws here and ends in the warning, as malformed text
        // does.
        for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
            // 2 comes back as an int and 2.0 as a float, while 1e39, too large for a float, is
            // skipped.
            if (FitsInt(value))
                settings[key] = value.get<int>();
            else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
                settings[key] = value.get<float>();
            else if (value.is_string())
                settings[key] = value.get<std::string>();
        }
    } catch (const std::exception& error) {
        Log::Warning("The preferences in {0} cannot be read and start afresh: {1}", _file, error.what());
    }
    return settings;
}

// Expects the lock to be held, but returns with it released after a failed write, so callers must
// not touch the map afterwards.
void PreferenceStore::Store(std::unique_lock<std::mutex>& lock) {
    if (!_unsaved)
        return;
    Json stored = Json::object();
    for (const auto& [key, setting] : _settings)
        stored[key] = std::visit([](const auto& value) { return Json(value); }, setting);

    try {
        // The library's writer keeps the point in "2.0", which is how a float is told from an integer.
        constexpr int Indent = 2;
        // Invalid UTF-8 in a string is replaced; otherwise `dump` would throw an error that the
        // handler below does not catch.
        const std::string text = stored.dump(Indent, ' ', false, Json::error_handler_t::replace);
        _files->WriteText(_file, text, FileAccess::OwnerOnly);
        _unsaved = false;
    } catch (const IOException& error) {
        // A log listener may read a preference.
        lock.unlock();
        Log::Warning("The preferences were not stored: {0}", error.what());
    }
}

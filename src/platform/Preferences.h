#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

class IFileSystem;

/// Small settings kept outside the save, in one file. Every change is stored at once; one that cannot be stored is
/// logged and tried again with the next. A missing or damaged file gives an empty store.
class PreferenceStore {
public:
    static constexpr std::string_view FileName = "preferences.json";

    PreferenceStore(std::shared_ptr<IFileSystem> files, std::filesystem::path file);

    // A key that is missing, or holds another type, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Forgets what is in memory and reads the file again, as a new run would.
    void Reload();

private:
    using Setting = std::variant<int, float, std::string>;
    using Settings = std::map<std::string, Setting>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Setting value);
    Settings Read() const;
    void Store(std::unique_lock<std::mutex>& lock);

    std::shared_ptr<IFileSystem> _files;
    std::filesystem::path _file;
    mutable std::mutex _mutex;
    Settings _settings;
    bool _unsaved = false;
};

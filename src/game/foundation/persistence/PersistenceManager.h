#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"
#include "game/foundation/persistence/SaveData.h"

#include <filesystem>

class BaseItemScript;
class IPersistedObject;
class ManualSaveAsset;

/// The one place that reads and writes game state: the main file, and one file for each level.
class PersistenceManager : public Component, public IManager {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view LevelDataFileFormat = "{0}_LVL_{1}.dat";

    void Initialize() override;

    Path GameDataDirectoryPath() const;
    Path GameDataFilePath() const;
    Path GetLevelFilePath(const std::string& gameFile, int levelID) const;
    bool IsVersionCompatible(const std::string& version) const;
    /// A readable save was dropped because of its version.
    bool DidResetGameState() const { return _didResetGameState; }

    void LoadOrCreateDataIfNecessary();
    /// Hands the object its saved record, or has it make a default one, and stores each later change.
    void RegisterPersistedObject(IPersistedObject& object);

    LevelData& GetLevelData(int levelID);
    void SetLevelDirty(int levelID);
    bool IsLevelInitialized(int levelID) { return GetLevelData(levelID).initialized; }
    void LevelWasInitialized(int levelID);
    ItemDataMap& ItemsForLevel(int levelID) { return GetLevelData(levelID).items; }
    void AddItem(int levelID, BaseItemScript& item);
    void RemoveItem(int levelID, BaseItemScript& item);
    /// Drops what the saves of the other levels still hold of an item: an item that moves between levels leaves
    /// copies behind.
    void RemoveItemFromOtherLevels(int levelID, int64_t instanceID);

    /// Writes what has changed, unless saving is disabled.
    void DoSave();
    /// The same, once the rewards that are still flying to the HUD have been credited.
    void SaveBeforeLeaving();
    /// Under another name than the main file's, writes a copy of the whole save.
    /// True if a write was made and completed.
    bool DoSave(const std::string& file);
    /// What a save writes, with its files: the main file first, then each level that has been loaded.
    std::vector<std::pair<Path, Value>> RecordsByFile();

    // For the debug menu
    void ResetGameState();
    void LoadManualSave(const ManualSaveAsset& asset);
    void LoadManualSave(const std::string& file);
    void Reload();
    void SetFakeSaveDataVersion(const std::string& version);

    /// Writes nothing, so that every run starts from what was last saved (or afresh).
    bool disableSaving = true;
    /// Reads no save, so that every run starts afresh.
    bool disableLoading = true;
    /// The folder, inside the device's folder for the game's own files, that holds the saves.
    std::string gameDataDirectory = "GameData";
    /// The name of the main save file; each level's file is named after it.
    std::string gameDataFile = "SaveGame.dat";
    /// Older app versions whose saves are accepted.
    std::vector<std::string> compatibleVersions;
    /// Seconds between saves of what has changed, besides those on leaving and pausing.
    float autoSavePeriod = 60;

protected:
    void OnEndOfFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct LoadedLevel {
        std::shared_ptr<LevelData> Data;
        bool Dirty = false;
    };

    GameData& Data();
    std::shared_ptr<GameData> ReadMainFile();
    std::shared_ptr<LevelData> ReadLevelFile(int levelID);
    std::vector<Path> FilesOfSave() const;
    void Preserve(const std::vector<Path>& files);
    void BackUpPreservedFiles();

    void RegisterGlobal(IPersistedObject& object);
    void RegisterInLevel(IPersistedObject& object);
    void StoreItem(BaseItemScript& item);

    void WriteChanges();
    void WriteCopy(const std::string& file);
    void ReportFullStorage();
    void ReplaceSave(const std::vector<std::pair<Path, std::string>>& files);

    std::shared_ptr<GameData> _data;
    OrderedMap<int, LoadedLevel> _levels;
    /// Files that could not be used and are not in the backup folder yet. Nothing is saved until they are.
    std::vector<Path> _filesToPreserve;
    float _lastSaveTime = 0;
    bool _dirty = false;
    bool _didResetGameState = false;
    bool _reportedFullStorage = false;
};

/*
 * Keeps the game state in memory and writes it to a main file and one file per level. A record is
 * loaded on first use, from its file or afresh. Persisted objects and items on a board are watched
 * for changes; their new state goes into these records and sets dirty flags, which the next save
 * turns into writes. Files that cannot be used are queued and moved to a backup folder before
 * changes are written. Replacing the save turns saving off first, then writes the new files and
 * restarts the application.
 */
#include "game/foundation/persistence/PersistenceManager.h"

#include "core/containers/Ranges.h"
#include "core/crypto/Encoding.h"
#include "core/log/Log.h"
#include "core/nrbf/Nrbf.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/Backups.h"
#include "game/foundation/persistence/ManualSaveAsset.h"
#include "game/menus/UIManager.h"
#include "platform/Platform.h"

namespace {

using Path = PersistenceManager::Path;

// Must agree with `LevelDataFileFormat`, as the files of a save are found by this mark.
constexpr std::string_view LevelFileMark = "_LVL_";
constexpr std::string_view BackupFolder = "Backups";

const std::string& AppVersion() {
    return Platform::Device().Facts().appVersion;
}

template <class T>
std::shared_ptr<T> DataFromFile(const Path& file) {
    return Nrbf::Read<T>(Platform::Files().ReadText(file));
}

void WriteToFile(const Path& file, const Value& data) {
    Platform::Files().WriteText(file, Nrbf::Write(data));
}

/// A typed name must lead neither out of the save folder nor to a level's file.
bool CheckSaveName(const std::string& name) {
    // The length is given because the last character is a null, at which a view made from the bare
    // literal would end.
    constexpr std::string_view Forbidden("/\\\0", 3);
    const bool isPlain =
        !Strings::IsBlank(name) && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string::npos;
    if (isPlain && !Strings::Contains(name, LevelFileMark))
        return true;
    Log::Error("\"{0}\" is not a valid name for a save file.", name);
    return false;
}

// Without a stored record the object makes its default state, which is put into the records at
// once, so that it is saved even if it never changes.
void LoadFrom(RecordMap& records, IPersistedObject& object) {
    if (const Value stored = records.GetOr(object.ID())) {
        object.LoadState(stored);
        return;
    }
    object.LoadDefaultState();
    records[object.ID()] = object.State();
}

} // namespace

DESCRIBE(PersistenceManager)
    .Field("disableSaving", &PersistenceManager::disableSaving)
    .Field("disableLoading", &PersistenceManager::disableLoading)
    .Field("gameDataDirectory", &PersistenceManager::gameDataDirectory)
    .Field("gameDataFile", &PersistenceManager::gameDataFile)
    .Field("compatibleVersions", &PersistenceManager::compatibleVersions)
    .Field("autoSavePeriod", &PersistenceManager::autoSavePeriod)
    .Property("DidResetGameState", &PersistenceManager::DidResetGameState)
    .Method("DoSave", static_cast<void (PersistenceManager::*)()>(&PersistenceManager::DoSave));

void PersistenceManager::Initialize() {
    // Counts the first period from here: started at 5 seconds with a period of 60, the first
    // automatic save comes after 65.
    _lastSaveTime = Time::Now();
}

Path PersistenceManager::GameDataDirectoryPath() const {
    return Platform::Files().PersistentFolder() / gameDataDirectory;
}

Path PersistenceManager::GameDataFilePath() const {
    return GameDataDirectoryPath() / gameDataFile;
}

// For "SaveGame.dat" and level 3 the name is "SaveGame.dat_LVL_3.dat". The main name is a
// parameter because a copy names its level files after itself.
Path PersistenceManager::GetLevelFilePath(const std::string& gameFile, int levelID) const {
    return GameDataDirectoryPath() / Format(LevelDataFileFormat, gameFile, levelID);
}

bool PersistenceManager::IsVersionCompatible(const std::string& version) const {
    return version == AppVersion() || Contains(compatibleVersions, version);
}

// Loading

void PersistenceManager::LoadOrCreateDataIfNecessary() {
    if (_data)
        return;
    // Null stands for loading disabled, no file, an incompatible version or a failed read; each
    // leads to a fresh record.
    _data = ReadMainFile();
    if (_data)
        return;
    _data = std::make_shared<GameData>();
    // `_dirty` is left alone, so a fresh record by itself causes no write.
    _data->savedGameDataVersion = AppVersion();
}

GameData& PersistenceManager::Data() {
    LoadOrCreateDataIfNecessary();
    return *_data;
}

std::shared_ptr<GameData> PersistenceManager::ReadMainFile() {
    try {
        Platform::Files().CreateFolder(GameDataDirectoryPath());
        if (disableLoading || !Platform::Files().FileExists(GameDataFilePath()))
            return nullptr;
        const auto data = DataFromFile<GameData>(GameDataFilePath());
        // On a mismatch the level files stay where they are, but the fresh main record lists no
        // levels, so they are not read.
        _didResetGameState = !IsVersionCompatible(data->savedGameDataVersion);
        return _didResetGameState ? nullptr : data;
    } catch (const std::exception& error) {
        Log::Error("Error reading save file {0}: {1}", GameDataFilePath(), DescribeException(error));
        // The level files are set aside too: the fresh main record no longer lists them, and new
        // levels would be written under the same names.
        Preserve(FilesOfSave());
        return nullptr;
    }
}

// Never fails for an unknown level: even a mere query such as `IsLevelInitialized(7)` makes a
// record for level 7, lists it and marks it for saving. The record belongs to `_levels`.
LevelData& PersistenceManager::GetLevelData(int levelID) {
    if (const LoadedLevel* loaded = _levels.Find(levelID))
        return *loaded->Data;

    // `Data()` also makes sure that `_data` exists, which the code below relies on.
    const bool isListed = Data().validLevelFiles.Contains(levelID);
    if (const auto saved = isListed && !disableLoading ? ReadLevelFile(levelID) : nullptr) {
        // Equal to its file, so not dirty; a fresh record below starts dirty because its file is
        // still to be written.
        _levels[levelID] = {saved, false};
        return *saved;
    }

    const auto fresh = std::make_shared<LevelData>();
    fresh->savedGameDataVersion = AppVersion();
    fresh->levelID = levelID;
    _levels[levelID] = {fresh, true};
    _data->validLevelFiles.Add(levelID);
    _dirty = true;
    return *fresh;
}

// Returns null for a file that is missing, incompatible or unreadable. The last two kinds are set
// aside, since the fresh record will be written to the same path.
std::shared_ptr<LevelData> PersistenceManager::ReadLevelFile(int levelID) {
    const Path file = GetLevelFilePath(gameDataFile, levelID);
    if (!Platform::Files().FileExists(file)) {
        Log::Error("Level file {0} not found for previously loaded level {1}.", file, levelID);
        return nullptr;
    }

    try {
        const auto data = DataFromFile<LevelData>(file);
        if (IsVersionCompatible(data->savedGameDataVersion))
            return data;
        Log::Error("Error reading level file {0}: Application Version Mismatch.", file);
    } catch (const std::exception& error) {
        Log::Error("Error reading level file {0}: {1}", file, DescribeException(error));
    }
    Preserve({file});
    return nullptr;
}

/// The main file comes last, so that work which is cut short is taken up again at the next start.
std::vector<Path> PersistenceManager::FilesOfSave() const {
    const std::string levelFilePrefix = gameDataFile + std::string(LevelFileMark);
    std::vector<Path> files = Platform::Files().ListFiles(GameDataDirectoryPath());
    // Keeps only the level files of the main save. Those of a copy named "Test", such as
    // "Test_LVL_2.dat", lack the prefix and are left out, as is the main file, which is therefore
    // added just once below.
    std::erase_if(files, [&](const Path& file) { return !file.filename().native().starts_with(levelFilePrefix); });
    if (Platform::Files().FileExists(GameDataFilePath()))
        files.push_back(GameDataFilePath());
    return files;
}

// The files are queued even when saving is disabled, but then stay untouched on disk. If a move
// fails, the error is logged and the rest of the queue waits for the next save.
void PersistenceManager::Preserve(const std::vector<Path>& files) {
    _filesToPreserve.insert(_filesToPreserve.end(), files.begin(), files.end());
    if (disableSaving)
        return;
    try {
        BackUpPreservedFiles();
    } catch (const IOException& error) {
        Log::Exception(error);
    }
}

void PersistenceManager::BackUpPreservedFiles() {
    if (_filesToPreserve.empty())
        return;

    IFileSystem& files = Platform::Files();
    const Path folder = Backups::NewFolder(GameDataDirectoryPath() / BackupFolder);

    // Moved rather than copied: that needs neither room nor a file that can be read.
    while (!_filesToPreserve.empty()) {
        const Path& file = _filesToPreserve.front();
        // A file that was queued twice is gone by the second time and is skipped.
        if (files.FileExists(file))
            files.Move(file, folder / file.filename());
        // Taken off the queue only after the move, so that an exception leaves this file and those
        // behind it for another try. `file` refers to the erased element and must not be used
        // after this.
        _filesToPreserve.erase(_filesToPreserve.begin());
    }
}

// Keeping track of changes

void PersistenceManager::RegisterPersistedObject(IPersistedObject& object) {
    // Objects with any other mode are neither loaded nor watched here.
    if (object.RegistrationMode() == PersistedObjectRegistrationMode::Global)
        RegisterGlobal(object);
    else if (object.RegistrationMode() == PersistedObjectRegistrationMode::Level)
        RegisterInLevel(object);
}

void PersistenceManager::RegisterGlobal(IPersistedObject& object) {
    LoadFrom(Data().globalPersistedObjects, object);
    // Subscribed after loading, so that a change raised while loading does not reach the handler.
    object.StateChanged.Subscribe(this, [this](IPersistedObject& changed) {
        _data->globalPersistedObjects[changed.ID()] = changed.State();
        _dirty = true;
    });
    // Loading may have added a default record.
    _dirty = true;
}

void PersistenceManager::RegisterInLevel(IPersistedObject& object) {
    // An object that is no component cannot be inside a level. It gets its default state and
    // works, but its changes are not followed.
    const auto* component = dynamic_cast<Component*>(&object);
    const GameLevel* level = component ? component->GetComponentInParent<GameLevel>() : nullptr;
    if (!level) {
        Log::Error("{0} is not inside a level, so its state is not saved.", object.ID());
        object.LoadDefaultState();
        return;
    }

    const int levelID = level->unlockId;
    LoadFrom(GetLevelData(levelID).persistedObjects, object);
    // The level is fixed at registration: later changes go to that level's record. `StoreItem`
    // differs, as it asks the item for its level at each change.
    object.StateChanged.Subscribe(this, [this, levelID](IPersistedObject& changed) {
        GetLevelData(levelID).persistedObjects[changed.ID()] = changed.State();
        SetLevelDirty(levelID);
    });
    SetLevelDirty(levelID);
}

// `_dirty` decides whether a save writes at all, the level's flag whether its file is included.
// After a change in level 3 alone, the main file and that of level 3 are written.
void PersistenceManager::SetLevelDirty(int levelID) {
    if (LoadedLevel* loaded = _levels.Find(levelID))
        loaded->Dirty = true;
    _dirty = true;
}

void PersistenceManager::LevelWasInitialized(int levelID) {
    GetLevelData(levelID).initialized = true;
    SetLevelDirty(levelID);
}

void PersistenceManager::AddItem(int levelID, BaseItemScript& item) {
    // Drops an earlier subscription, so that adding an item twice does not store each change
    // twice. It also marks the level dirty.
    RemoveItem(levelID, item);
    ItemsForLevel(levelID)[item.instanceID] = item.ItemData();
    item.StateChanged.Subscribe(this, [this, &item] { StoreItem(item); });
}

void PersistenceManager::RemoveItem(int levelID, BaseItemScript& item) {
    ItemsForLevel(levelID).Remove(item.instanceID);
    item.StateChanged.Unsubscribe(this);
    SetLevelDirty(levelID);
}

void PersistenceManager::RemoveItemFromOtherLevels(int levelID, int64_t instanceID) {
    // Loops over a copy of the ids, because `GetLevelData` adds to the set when a listed level's
    // file cannot be used. Levels not yet in memory are loaded for this.
    for (const int otherLevelID : Data().validLevelFiles.ToVector()) {
        if (otherLevelID != levelID && ItemsForLevel(otherLevelID).Remove(instanceID))
            SetLevelDirty(otherLevelID);
    }
}

void PersistenceManager::StoreItem(BaseItemScript& item) {
    const int levelID = item.Level()->unlockId;
    // Replaces an entry but never adds one, so an item counts as part of a level only after
    // `AddItem`. The item must be in a level here.
    if (std::shared_ptr<ItemData>* stored = ItemsForLevel(levelID).Find(item.instanceID))
        *stored = item.ItemData();
    SetLevelDirty(levelID);
}

// Saving

void PersistenceManager::OnEndOfFrame() {
    // The time moves on only when something is written. With a last save at 100, a period of 60
    // and no change until 300, the change is written at the end of that very frame.
    if (Time::Now() > _lastSaveTime + autoSavePeriod)
        DoSave();
}

void PersistenceManager::OnApplicationFocus(bool focused) {
    // A mobile system may end an app in the background without a quit event.
    if (!focused)
        DoSave();
}

void PersistenceManager::OnApplicationQuit() {
    SaveBeforeLeaving();
}

void PersistenceManager::SaveBeforeLeaving() {
    // Rewards credited after the save would be missing from it.
    if (AppInterface::UIManager)
        AppInterface::UIManager->LandAllDoobers();
    DoSave();
}

void PersistenceManager::DoSave() {
    DoSave(gameDataFile);
}

bool PersistenceManager::DoSave(const std::string& file) {
    try {
        if (file == gameDataFile) {
            // The main save counts as made only if there were changes and all of them were
            // written; with saving disabled the flag stays set and the result is false.
            const bool wasDirty = _dirty;
            WriteChanges();
            return wasDirty && !_dirty;
        }
        if (!CheckSaveName(file))
            return false;
        WriteCopy(file);
        return true;
    } catch (const DiskFullException&) {
        ReportFullStorage();
    } catch (const IOException& error) {
        Log::Exception(error);
    }
    return false;
}

void PersistenceManager::WriteChanges() {
    if (!_dirty || disableSaving)
        return;
    LoadOrCreateDataIfNecessary();
    // Comes before any write: if a file cannot be moved, the exception ends the save here, and the
    // file is not overwritten.
    BackUpPreservedFiles();

    // The main file goes first: it holds the id counter, which must never be behind the items of a level.
    WriteToFile(GameDataFilePath(), _data);
    // Set once the main file is written. If a level's file fails after this, the next automatic
    // try waits a full period.
    _lastSaveTime = Time::Now();
    for (auto& [levelID, level] : _levels) {
        if (level.Dirty)
            WriteToFile(GetLevelFilePath(gameDataFile, levelID), level.Data);
        // Cleared level by level. If levels 1, 2 and 3 are dirty and writing 2 fails, then 2, 3
        // and `_dirty` stay set, and the next save writes the main file, 2 and 3.
        level.Dirty = false;
    }
    _dirty = false;
    // After a complete save, a full disk may be reported again.
    _reportedFullStorage = false;
}

// Includes loaded levels whether or not they are dirty, and writes nothing itself.
std::vector<std::pair<Path, Value>> PersistenceManager::RecordsByFile() {
    std::vector<std::pair<Path, Value>> records;
    LoadOrCreateDataIfNecessary();
    records.emplace_back(GameDataFilePath(), Value(_data));
    for (const auto& [levelID, level] : _levels)
        records.emplace_back(GetLevelFilePath(gameDataFile, levelID), Value(level.Data));
    return records;
}

// Covers every listed level, not just the loaded ones, and neither reads nor clears the dirty
// flags.
void PersistenceManager::WriteCopy(const std::string& file) {
    LoadOrCreateDataIfNecessary();
    WriteToFile(GameDataDirectoryPath() / file, _data);
    for (const int levelID : _data->validLevelFiles.ToVector()) {
        // Called for its effect: it puts the level into `_levels`, from disk or afresh, so that
        // `At` finds it.
        GetLevelData(levelID);
        WriteToFile(GetLevelFilePath(file, levelID), _levels.At(levelID).Data);
    }
}

void PersistenceManager::ReportFullStorage() {
    // Only the first failure shows the alert; automatic saves would otherwise repeat it for as
    // long as the disk is full.
    if (std::exchange(_reportedFullStorage, true))
        return;
    AppInterface::UIManager->ShowAlertWindow("Failed to Save!",
                                             "Cannot save your game, since it looks like you're out of space.");
}

// Debugging

void PersistenceManager::ResetGameState() {
    for (const Path& file : FilesOfSave())
        Platform::Files().DeleteFile(file);
    // The old records are still in memory, and a later save would bring the deleted files back.
    disableSaving = true;
    Platform::Preferences().DeleteAll();
}

void PersistenceManager::LoadManualSave(const ManualSaveAsset& asset) {
    // Decoded first, so that a faulty asset costs nothing.
    std::vector<std::pair<Path, std::string>> files{{GameDataFilePath(), Encoding::FromBase64(asset.mainData->text)}};
    // The index is the level id: entry 3 becomes the file of level 3, and empty entries are
    // skipped.
    for (int levelID = 0; levelID < CountOf(asset.levelData); ++levelID) {
        if (const TextAsset* level = asset.levelData[levelID])
            files.emplace_back(GetLevelFilePath(gameDataFile, levelID), Encoding::FromBase64(level->text));
    }

    // Clears out the level files for which the asset has no counterpart.
    ResetGameState();
    ReplaceSave(files);
}

void PersistenceManager::LoadManualSave(const std::string& file) {
    if (!CheckSaveName(file))
        return;

    if (file == gameDataFile) {
        // With nothing to write, this only restarts from the files on disk and drops unsaved
        // changes.
        ReplaceSave({});
        return;
    }

    // Read in full first, so that two saves are never mixed.
    std::vector<std::pair<Path, std::string>> files;
    try {
        files.emplace_back(GameDataFilePath(), Platform::Files().ReadText(GameDataDirectoryPath() / file));
        // Decoded only to learn which levels belong to the copy; the text is written on as it was
        // read. For a copy "Test", level 2 is read from "Test_LVL_2.dat" and goes to
        // "SaveGame.dat_LVL_2.dat".
        const auto copy = Nrbf::Read<GameData>(files.front().second);
        for (const int levelID : copy->validLevelFiles)
            files.emplace_back(GetLevelFilePath(gameDataFile, levelID),
                               Platform::Files().ReadText(GetLevelFilePath(file, levelID)));
    } catch (const std::exception& error) {
        Log::Error("Cannot load the save {0}: {1}", file, DescribeException(error));
        return;
    }
    ReplaceSave(files);
}

void PersistenceManager::ReplaceSave(const std::vector<std::pair<Path, std::string>>& files) {
    // Must come first: a save on losing focus or quitting would otherwise write the old records
    // over the new files.
    disableSaving = true;
    for (const auto& [file, bytes] : files)
        Platform::Files().WriteText(file, bytes);
    Reload();
}

void PersistenceManager::Reload() {
    Application::Restart();
}

void PersistenceManager::SetFakeSaveDataVersion(const std::string& version) {
    // Versions are compared only when a file is read, so the running game carries on with its
    // record.
    Data().savedGameDataVersion = version;
    DoSave();
}

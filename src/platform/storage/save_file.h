#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/storage/store.h"

namespace nuvi {

class Database;

/// Another copy of the game has the data folder open, or the folder can be written but not locked against one.
/// `what()` is a line for the player.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Both stores of a data folder and the file behind them. A damaged file is set aside and the last good copy taken;
/// a disk that takes no writes is logged and tried again. Neither stops the game.
class SaveFile {
public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kCopyName = "save.last-good.db";
    /// Holds the lock where the folder itself cannot be opened.
    static constexpr const char* kLockName = "lock";

    /// Reads the stores and holds the folder until destroyed. Throws `DataFolderInUse`, and nothing else.
    explicit SaveFile(std::filesystem::path folder);
    /// Commits, and refreshes the last good copy.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    Store& Prefs() { return prefs_; }
    Store& Saves() { return saves_; }

    /// Writes all that changed in both stores as one transaction. False when the disk refused: the changes are kept
    /// for the next call.
    bool Commit();
    /// From now on writes nothing, as a killed game would: what was committed stays, the rest is lost.
    void Abandon() { abandoned_ = true; }

private:
    void HoldFolder();
    void Load();
    bool TryRead(const std::filesystem::path& file, Database (*open)(const std::string&));
    void Connect();
    void WriteChanges(const char* table, const Store& store);
    bool WriteWhole(const std::filesystem::path& file) const;
    bool SetDamagedFileAside();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    int folderLock_ = -1;
    Store prefs_;
    Store saves_;
    std::unique_ptr<Database> database_;
    bool fileIsSound_ = false;
    bool copyIsStale_ = false;
    bool failing_ = false;
    bool abandoned_ = false;
};

}  // namespace nuvi

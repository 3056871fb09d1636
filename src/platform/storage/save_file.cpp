#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefsTable = "pref";
constexpr const char* kSavesTable = "save";

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

fs::path JournalOf(const fs::path& file) { return file.string() + "-wal"; }

}  // namespace

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)), file_(folder_ / kFileName) {
    HoldFolder();
    Load();
}

SaveFile::~SaveFile() {
    Commit();
    database_.reset();
    if (copyIsStale_ && !abandoned_) WriteWhole(folder_ / kCopyName);
    if (folderLock_ >= 0) ::close(folderLock_);
}

// The lock is on the folder itself: that needs no write, and the system drops it when the game is killed. A folder
// that can be written but not listed is locked through a file in it. One that cannot be locked either way is
// refused if the game could write there, since a second copy could then write over the first's work.
void SaveFile::HoldFolder() {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    folderLock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ < 0) {
        folderLock_ = ::open((folder_ / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (folderLock_ < 0) {
        const std::string reason = std::strerror(errno);
        if (::access(folder_.c_str(), W_OK) == 0) {
            throw DataFolderInUse("Cannot make sure that no other copy of the game uses " + folder_.string() + " (" +
                                  reason + ")");
        }
        log::Error("Cannot use {} ({}); nothing will be kept", folder_.string(), reason);
        return;
    }
    if (::flock(folderLock_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(folderLock_);
    folderLock_ = -1;
    if (error == EWOULDBLOCK) throw DataFolderInUse("Another copy of the game is already using " + folder_.string());
    throw DataFolderInUse("Cannot lock " + folder_.string() + " (" + std::strerror(error) + ")");
}

void SaveFile::Load() {
    const fs::path copy = folder_ / kCopyName;
    if (!IsAbsentOrRegular(JournalOf(file_))) SetAside(JournalOf(file_));
    const bool wasKilled = Exists(JournalOf(file_));
    fileIsSound_ = Exists(file_) && (TryRead(file_, Database::Open) || TryRead(file_, Database::OpenFrozen));
    if (fileIsSound_) {
        if (wasKilled || !Exists(copy)) WriteWhole(copy);
        return;
    }
    SetDamagedFileAside();
    if (!Exists(copy)) return;
    if (TryRead(copy, Database::OpenFrozen)) {
        log::Warn("Playing on from the last good copy of the saved game");
    } else {
        SetAside(copy);
    }
}

bool SaveFile::TryRead(const fs::path& file, Database (*open)(const std::string&)) {
    // A pipe would keep the launch waiting, and a link could lead out of the folder.
    if (!IsAbsentOrRegular(file)) {
        log::Info("{} is not a file of its own", file.string());
        return false;
    }
    try {
        Database database = open(file.string());
        database.Verify();
        Store::Values prefs = database.ReadTable(kPrefsTable);
        saves_.values_ = database.ReadTable(kSavesTable);
        prefs_.values_ = std::move(prefs);
        return true;
    } catch (const Database::Error& error) {
        log::Info("Reading {}: {}", file.string(), error.what());
        return false;
    }
}

bool SaveFile::SetDamagedFileAside() { return SetAside(JournalOf(file_)) && SetAside(file_); }

bool SaveFile::Commit() {
    if (abandoned_ || (prefs_.unsaved_.empty() && saves_.unsaved_.empty())) return true;
    try {
        if (!database_) Connect();
        database_->Execute("BEGIN");
        WriteChanges(kPrefsTable, prefs_);
        WriteChanges(kSavesTable, saves_);
        database_->Execute("COMMIT");
    } catch (const Database::Error& error) {
        if (!failing_) log::Error("Cannot save to {} ({}); will keep trying", file_.string(), error.what());
        failing_ = true;
        database_.reset();  // Rolls back, and lets the next try find a disk that has become writable.
        return false;
    }
    if (failing_) log::Warn("Saving to {} works again", file_.string());
    failing_ = false;
    copyIsStale_ = true;
    prefs_.unsaved_.clear();
    saves_.unsaved_.clear();
    return true;
}

// A new file appears whole, so one without its tables is always a damaged one.
void SaveFile::Connect() {
    if (!fileIsSound_ || !Exists(file_)) {
        if (!SetDamagedFileAside() || !WriteWhole(file_)) throw Database::Error("the file cannot be made");
        fileIsSound_ = true;
    }
    database_ = std::make_unique<Database>(Database::Open(file_.string()));
}

void SaveFile::WriteChanges(const char* table, const Store& store) {
    for (const std::string& key : store.unsaved_) {
        if (const StoredValue* value = store.Find(key)) {
            database_->Put(table, key, *value);
        } else {
            database_->Remove(table, key);
        }
    }
}

bool SaveFile::WriteWhole(const fs::path& file) const {
    try {
        Database whole = Database::InMemory();
        for (const auto& [table, store] : {std::pair(kPrefsTable, &prefs_), std::pair(kSavesTable, &saves_)}) {
            whole.CreateTable(table);
            for (const auto& [key, value] : store->All()) whole.Put(table, key, value);
        }
        return WriteFileSafely(file, whole.Image());
    } catch (const Database::Error& error) {
        log::Error("Cannot write {}: {}", file.string(), error.what());
        return false;
    }
}

}  // namespace nuvi

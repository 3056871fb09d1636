/*
 * Reads and replaces whole files with POSIX calls, so that a caller gets all the bytes or nothing.
 * Reading opens a file once, checks what was opened and works on that descriptor. Writing goes to
 * a neighbouring file that is synced and then renamed over the old one, followed by a sync of the
 * folder. Files that cannot be understood are renamed to a free name and not overwritten.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    // Made anew, so that a link or a pipe left in its place is neither written through nor waited on.
    ::unlink(file.c_str());
    // `O_EXCL` makes this fail if something has appeared at the name since the unlink.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // One `write` may take only a part: of 10 bytes it may take 4, and the next turn offers the
    // other 6. An interrupted call is repeated; any other failure leaves `bytes` not empty, which
    // counts as a failure below.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    const bool whole = bytes.empty() && ::fsync(descriptor) == 0;
    // The descriptor is closed whatever came before, and an error from closing counts too, as it
    // may report a lost write.
    return ::close(descriptor) == 0 && whole;
}

/// A rename survives a power cut only once its folder is synced.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: the new file is already in place by now.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<ReadableFile> ReadableFile::Open(const fs::path& file, Links links) {
    // Not blocking, so that a pipe opens at once and is then refused.
    const int descriptor =
        ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refused ? O_NOFOLLOW : 0));
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    // Asks the open descriptor, not the path, so that what is checked is what will be read even if
    // the name changes hands.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // The size is fixed here; bytes added to the file later are not seen.
    return ReadableFile(descriptor, static_cast<size_t>(status.st_size));
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> ReadableFile::Read(size_t offset, size_t count) const {
    // Subtracting avoids the overflow that `offset + count` could have. With a size of 10 and an
    // offset of 8, a count of 5 exceeds the 2 that are left. A count of 0 at the very end gives an
    // empty string.
    if (offset > size_ || count > size_ - offset) return std::nullopt;
    std::string bytes(count, '\0');
    for (size_t done = 0; done < count;) {
        // `pread` leaves the descriptor's position alone, so reads may come in any order.
        const ssize_t read = ::pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        // Zero means that the file was shortened after it was opened; the part read so far is
        // dropped.
        if (read <= 0) return std::nullopt;
        done += static_cast<size_t>(read);
    }
    return bytes;
}

std::optional<std::string> ReadFile(const fs::path& file, size_t largest, Links links) {
    const std::optional<ReadableFile> opened = ReadableFile::Open(file, links);
    // Tested before `Read` allocates memory for the whole file.
    if (!opened || opened->Size() > largest) return std::nullopt;
    return opened->Read(0, opened->Size());
}

bool IsAbsentOrRegular(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    // A status that cannot be found out, for lack of permission for example, is neither kind and
    // gives false.
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

bool WriteFileSafely(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // In the same folder, so that the rename stays within one file system and swaps the file in
    // one step. The name is fixed, so two writes of the same file must not overlap.
    const fs::path beside = file.string() + ".new";
    if (!WriteAndSync(beside, bytes) || ::rename(beside.c_str(), file.c_str()) != 0) {
        log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
        fs::remove(beside, ignored);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool SetAside(const fs::path& file) {
    std::error_code error;
    // A link counts as itself, even one that leads nowhere.
    const auto present = [&error](const fs::path& at) {
        return fs::symlink_status(at, error).type() != fs::file_type::not_found;
    };
    if (!present(file)) return true;
    fs::path aside;
    int number = 0;
    // Takes the first free number, since a rename would replace an earlier file: with ".damaged-1"
    // present, this one becomes ".damaged-2".
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (present(aside));
    fs::rename(file, aside, error);
    if (error) {
        log::Error("{} cannot be read, nor set aside: {}", file.string(), error.message());
        return false;
    }
    log::Error("{} cannot be read and is kept as {}", file.string(), aside.filename().string());
    return true;
}

}  // namespace nuvi

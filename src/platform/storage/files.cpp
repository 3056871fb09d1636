#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/log.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    const bool whole = bytes.empty() && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && whole;
}

/// A rename survives a power cut only once its folder is synced.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFileSafely(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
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
    if (!fs::exists(file, error)) return !error;
    fs::path aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    if (error) {
        log::Error("{} cannot be read, nor set aside: {}", file.string(), error.message());
        return false;
    }
    log::Error("{} cannot be read and is kept as {}", file.string(), aside.filename().string());
    return true;
}

}  // namespace nuvi

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace nuvi {

/// More than any file of the game, or of the child's, can hold.
constexpr size_t kLargestFile = size_t{256} << 20;

/// Whether a file may be reached through a link: only one that a person names, since a link in a folder of the game
/// could lead out of it.
enum class Links { Refused, Followed };

/// A regular file open for reading. Nothing else is opened: not a link, unless followed, nor a pipe or a device,
/// which could keep a read waiting for good.
class ReadableFile {
public:
    static std::optional<ReadableFile> Open(const std::filesystem::path& file, Links links = Links::Refused);
    ReadableFile(ReadableFile&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    size_t Size() const { return size_; }
    /// `count` bytes from `offset` on; nothing when the file has fewer.
    std::optional<std::string> Read(size_t offset, size_t count) const;

private:
    ReadableFile(int descriptor, size_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_;
    size_t size_;
};

/// The bytes of a regular file of at most `largest` bytes; nothing when it is missing, of another kind, larger, or
/// cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t largest = kLargestFile,
                                    Links links = Links::Refused);

/// Whether nothing is there, or a regular file that is no link: what the game may open or write over.
bool IsAbsentOrRegular(const std::filesystem::path& file);

/// Writes beside `file`, syncs and renames, so that a kill leaves the old file or the new one, never a part.
/// Makes the folders on the way. A failure is logged and leaves the old file as it was.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be understood to "NAME.damaged-N", so that nothing writes over it.
/// True when its place is free afterwards.
bool SetAside(const std::filesystem::path& file);

}  // namespace nuvi

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nuvi::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Makes the file's folder if need be.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files under `folder` with that extension (all, if it is empty), sorted. None if there is no such folder.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

/// The extension of a drawing in the game's own notation (docs/art.md).
inline constexpr std::string_view kDrawingExtension = ".art";

/// "house/sofa" for `root`/house/sofa.art.
std::string NameUnder(const fs::path& root, const fs::path& file);

/// Runs a program, with no shell, and returns what it printed, which `log` keeps. Throws if it fails.
std::string RunProgram(std::vector<std::string> words, const fs::path& log);

/// A new, empty folder inside `parent` that is removed again with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace nuvi::bake

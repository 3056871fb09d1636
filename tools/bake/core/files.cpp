/*
 * Wraps file access, folder listing, temporary folders and child processes so that most failures
 * surface as exceptions. RunProgram sends a child's output to a log and reads it back through
 * ReadFile.
 */
#include "bake/core/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace nuvi::bake {

std::string RunProgram(std::vector<std::string> words, const fs::path& log) {
    std::vector<char*> argv;
    // These pointers lead into `words`, which must stay unchanged until the child has started.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the log is opened as standard output, so that errors land in the same log.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    int status = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The status is first the spawn's error number, then the child's wait status, which is zero
    // only for a normal exit with code 0.
    if (status != 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(words[0] + " failed");
    return ReadFile(log);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Made absolute because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed here, so that a failure to write buffered bytes is noticed before the stream closes.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps whatever is built from the list the same from
    // run to run.
    std::ranges::sort(files);
    return files;
}

std::string NameUnder(const fs::path& root, const fs::path& file) {
    return file.lexically_relative(root).replace_extension().generic_string();
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    fs::create_directories(parent);
    // mkdtemp replaces the six X's in place, so `pattern` then holds the real name.
    std::string pattern = parent / "nuvi-scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace nuvi::bake

/*
 * Writes files on other threads, at most one write at a time for each file, and holds on to bytes
 * that could not be written. `Keep` starts a write or leaves the newest request waiting behind the
 * one under way; each Save phase collects finished writes and starts those that are due. A worker
 * touches only what was copied or moved into it, so the map needs no lock as long as calls come
 * from one thread. Destruction waits for all of it.
 */
#include "platform/storage/kept_files.h"

#include <future>
#include <map>

#include "platform/core/log.h"
#include "platform/scene/run.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

class KeptFiles : public System {
public:
    ~KeptFiles() override {
        for (auto& [file, kept] : files_) {
            Settle(file, kept);
            // A failed write gets one last try at once, without waiting for `nextTry`.
            if (!kept.failed) continue;
            kept.writing = Write(file, kept);
            Settle(file, kept);
            if (kept.failed) log::Error("{} could not be written before the quit, and is lost", file.string());
        }
    }

    // `bytes` is called on another thread, so it must own what it reads or share only what does
    // not change.
    void Keep(const fs::path& file, std::function<std::string()> bytes) {
        Kept& kept = files_[file];
        // Replaces a request that still waits. If B and then C are kept while A is being written,
        // A and C are written and B is never made.
        kept.next = std::move(bytes);
        if (!kept.writing.valid()) kept.writing = Write(file, kept);
    }

    // Waits for the file's writes, so the answer is final. Nothing means that no bytes are held
    // back and the file on disk is the one to read.
    std::optional<std::string> Unwritten(const fs::path& file) {
        const auto found = files_.find(file);
        if (found == files_.end()) return std::nullopt;
        Settle(file, found->second);
        return found->second.failed ? std::optional(found->second.bytes) : std::nullopt;
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Save) return;
        for (auto kept = files_.begin(); kept != files_.end();) {
            // A wait of zero seconds only asks, so the frame is not held up by a slow disk.
            if (kept->second.writing.valid() &&
                kept->second.writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Finished(kept->first, kept->second);
            }
            // Newer bytes go out at once, even after a failure; only a repeat of the same bytes
            // waits for its time.
            if (!kept->second.writing.valid() &&
                (kept->second.next || (kept->second.failed && Time::RealElapsed() >= kept->second.nextTry))) {
                kept->second.writing = Write(kept->first, kept->second);
            }
            // Waiting bytes were started just above, so an entry with no write and no failure has
            // nothing left to do.
            kept = kept->second.writing.valid() || kept->second.failed ? std::next(kept) : files_.erase(kept);
        }
    }

private:
    static constexpr double kRetrySeconds = 1;

    struct Outcome {
        bool written = false;
        std::string bytes;
    };

    struct Kept {
        // Valid from the start of a write until `Finished` takes its outcome. `Write` may be
        // called only while it is not valid, since replacing a running future would block.
        std::future<Outcome> writing;
        /// Newer bytes, to be made and written once the write under way is done.
        std::function<std::string()> next;
        /// The bytes of the last write, kept while it failed.
        std::string bytes;
        bool failed = false;
        double nextTry = 0;
    };

    /// Writes the newest bytes: those still to be made, or else the ones that failed.
    static std::future<Outcome> Write(const fs::path& file, Kept& kept) {
        // Takes the request out, so that a `Keep` during this write finds `next` free. Failed
        // bytes are moved to the worker too and come back in the outcome if they fail again.
        std::function<std::string()> make = std::exchange(kept.next, nullptr);
        std::string bytes = make ? std::string() : std::move(kept.bytes);
        auto work = [file, make = std::move(make), bytes = std::move(bytes)]() mutable {
            try {
                // The maker is destroyed as soon as it has returned, which frees what it captured
                // before the slow write begins.
                if (make) bytes = std::exchange(make, nullptr)();
            } catch (const std::exception& error) {
                // Nothing to write, nor to try again: the file stays as it was.
                log::Error("{} cannot be made: {}", file.string(), error.what());
                return Outcome{true, {}};
            }
            const bool written = WriteFileSafely(file, bytes);
            return Outcome{written, written ? std::string() : std::move(bytes)};
        };
        return std::async(std::launch::async, std::move(work));
    }

    /// Waits for the writes under way and for the newer bytes, once each.
    void Settle(const fs::path& file, Kept& kept) {
        if (kept.writing.valid()) Finished(file, kept);
        if (kept.next) {
            kept.writing = Write(file, kept);
            Finished(file, kept);
        }
    }

    void Finished(const fs::path& file, Kept& kept) {
        Outcome outcome = kept.writing.get();
        if (outcome.written && kept.failed) log::Warn("Writing {} works again", file.string());
        kept.failed = !outcome.written;
        kept.bytes = std::move(outcome.bytes);
        // Counts only after a failure: one collected at 12.0 seconds is tried again in the first
        // Save phase from 13.0 on.
        kept.nextTry = Time::RealElapsed() + kRetrySeconds;
    }

    std::map<fs::path, Kept> files_;
};

}  // namespace

void KeepFile(const fs::path& file, std::function<std::string()> bytes) {
    Use<KeptFiles>().Keep(file, std::move(bytes));
}

std::optional<std::string> UnwrittenBytes(const fs::path& file) { return Use<KeptFiles>().Unwritten(file); }

}  // namespace nuvi

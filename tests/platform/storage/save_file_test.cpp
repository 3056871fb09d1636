/*
 * Exercises SaveFile and the plain file helpers against a real folder: reopening, a killed
 * process, damage, a full disk, planted pipes and links, and a second opener. Tests mostly write
 * through one SaveFile, let it be destroyed, then open another on the same folder, because what
 * the second one reads is what reached the disk. That scoping matters: a folder still held by a
 * living SaveFile refuses another with DataFolderInUse. Some tests also fork a child or capture
 * stderr, since a kill, a change of user and a printed warning can't be observed through the
 * return values.
 */
#include "platform/storage/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "support/full_disk.h"

namespace nuvi {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
protected:
    // The path is the same for all tests of one process, so this removal is what gives the next
    // test an empty start. A folder that was never created is no error here.
    ~SaveFileTest() override { fs::remove_all(folder); }

    // The space, ?, # and % have meanings in a URI, so a path put into one unescaped would name
    // something else. `file` is built from `folder` and must stay declared after it.
    const fs::path folder = fs::temp_directory_path() / ("nuvi saves?#%" + std::to_string(::getpid()));
    const fs::path file = folder / SaveFile::kFileName;
};

/// What `work` says on the terminal; through a pipe, since a full disk stops a file from growing.
std::string SaidOnTheTerminal(const std::function<void()>& work) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    // dup2 replaces stderr for the whole process, so the real one is kept here and put back before
    // the pipe is read.
    const int terminal = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    work();
    std::fflush(stderr);
    ::dup2(terminal, STDERR_FILENO);
    ::close(terminal);
    ::close(ends[1]);
    // Both write ends are closed by now, so a silent `work` gives a read of 0 bytes rather than a
    // wait. The pipe is read once, after `work` has ended, so the text has to fit in the pipe and
    // in these 65536 bytes. A failed read (-1) becomes an empty string.
    std::string text(1 << 16, '\0');
    text.resize(std::max<ssize_t>(::read(ends[0], text.data(), text.size()), 0));
    ::close(ends[0]);
    return text;
}

TEST_F(SaveFileTest, KeepsEachTypeAndEachStoreApart) {
    // The length is explicit because the constructor without one would stop at the zero byte: 19
    // characters, the zero and the two bytes of é make 22.
    const std::string awkward("'; DROP TABLE save;\0é", 22);
    {
        SaveFile saved(folder);
        saved.Prefs().SetInt("Coins", -7);
        saved.Saves().SetFloat("Coins", 3);
        saved.Saves().SetBool("Dirty", true);
        saved.Saves().SetString(awkward, awkward);
        saved.Saves().SetString("Gone", "soon");
        saved.Commit();
        // Deleted after the Commit and with no further one, so its absence below shows that
        // changes still pending reach the disk when the SaveFile goes.
        saved.Saves().Delete("Gone");
    }
    {
        SaveFile saved(folder);
        EXPECT_EQ(saved.Prefs().All(), (Store::Values{{"Coins", -7}}));
        EXPECT_EQ(saved.Saves().All(), (Store::Values{{"Coins", 3.0f}, {"Dirty", true}, {awkward, awkward}}));
        // "Coins" holds a float here, so GetInt gives the fallback 9 instead of converting 3.0,
        // although Has finds the key.
        EXPECT_EQ(saved.Saves().GetInt("Coins", 9), 9);
        EXPECT_TRUE(saved.Saves().Has("Coins"));
        saved.Saves().Clear();
        saved.Saves().SetBool("Dirty", true);
    }
    SaveFile saved(folder);
    EXPECT_EQ(saved.Saves().All(), (Store::Values{{"Dirty", true}}));
    EXPECT_EQ(saved.Prefs().GetInt("Coins"), -7);
}

// Each step of the child takes one coin and adds one cake before a single Commit, so at any moment
// the disk should hold Coins == -Cakes. The parent kills the child at varying points, 0 to 4900
// microseconds after its first commit, and checks that sum in what is left.
TEST_F(SaveFileTest, AKillNeverLeavesHalfAPurchase) {
    int bought = 0;
    for (int round = 0; round < 8; ++round) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t game = ::fork();
        if (game == 0) {
            SaveFile saved(folder);
            for (bool first = true;; first = false) {
                saved.Prefs().SetInt("Coins", saved.Prefs().GetInt("Coins") - 1);
                saved.Saves().SetInt("Cakes", saved.Saves().GetInt("Cakes") + 1);
                saved.Commit();
                // Closing the pipe tells the parent that one purchase is committed. Later passes
                // must not close the number again.
                if (first) ::close(started[1]);
            }
        }
        ::close(started[1]);
        char nothing = 0;
        // Returns 0 once no write end is open, which is why the parent closes its own first;
        // otherwise it would wait for good.
        EXPECT_EQ(::read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(round * 700));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);

        // Opened after waitpid, when the child can no longer hold the folder, and destroyed at the
        // end of the round, before the next child needs it.
        SaveFile saved(folder);
        EXPECT_GT(saved.Saves().GetInt("Cakes"), bought);
        bought = saved.Saves().GetInt("Cakes");
        EXPECT_EQ(saved.Prefs().GetInt("Coins"), -bought);
    }
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    SaveFile(folder).Prefs().SetInt("Coins", 0);
    const std::string sound = *ReadFile(file);
    // Same length as the sound file with its first 4096 bytes intact, so neither the size nor the
    // beginning gives the damage away.
    const std::string scribbled = sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x');
    int count = 0;
    for (const std::string& damaged : {std::string("not a database"), sound.substr(0, 5000), scribbled}) {
        std::ofstream(file, std::ios::binary) << damaged;
        SaveFile saved(folder);
        // From the second round on, the value has to come from the copy: the damaged bytes derive
        // from `sound`, where Coins was 0, yet 1 and then 2 are expected. The fallback -1 tells a
        // lost value from a stored 0.
        EXPECT_EQ(saved.Prefs().GetInt("Coins", -1), count);
        saved.Prefs().SetInt("Coins", ++count);
        EXPECT_TRUE(saved.Commit());
        // The damaged bytes are kept unchanged, under a number that rises with each damaged file:
        // .damaged-1, -2, -3.
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(count)), damaged);
    }
    fs::resize_file(file, 0);
    EXPECT_EQ(SaveFile(folder).Prefs().GetInt("Coins"), count);

    // With the copy unreadable too, the stores open empty rather than fail. The copy is numbered
    // by itself, from 1, though the save file has already reached 3.
    std::ofstream(folder / SaveFile::kCopyName) << "damaged too";
    EXPECT_TRUE(SaveFile(folder).Prefs().All().empty());
    EXPECT_EQ(ReadFile(folder / (SaveFile::kCopyName + std::string(".damaged-1"))), "damaged too");
}

TEST_F(SaveFileTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    // First with no file yet, then with one to read and to add to.
    for (int launch = 0; launch < 2; ++launch) {
        // Optional so that the disk can get room again while `saved` still lives and holds the
        // refused change.
        std::optional<FullDisk> full(std::in_place);
        SaveFile saved(folder);
        const int found = saved.Prefs().GetInt("Coins");
        saved.Prefs().SetInt("Coins", found + 1);
        const bool committed = saved.Commit();
        full.reset();
        // The results were put in variables and are checked here, after the reset, so no failure
        // message has to be written while the disk is full.
        EXPECT_EQ(found, launch);
        EXPECT_FALSE(committed);
        EXPECT_TRUE(saved.Commit());
    }
    // Without the copy, the 2 can only come from the save file itself: 0 + 1 in the first launch,
    // 1 + 1 in the second.
    fs::remove(folder / SaveFile::kCopyName);
    EXPECT_EQ(SaveFile(folder).Prefs().GetInt("Coins"), 2);
}

TEST_F(SaveFileTest, WhatLosesTheChildsWorkIsSaidWithoutVerboseNamingTheFolder) {
    const fs::path quiet = folder / "quiet";
    const std::string full = SaidOnTheTerminal([&] {
        // Declared before `saved` and so destroyed after it: the disk is still full while the
        // SaveFile closes, and the change really is lost.
        const FullDisk disk;
        SaveFile saved(quiet);
        saved.Prefs().SetInt("Coins", 1);
        EXPECT_FALSE(saved.Commit());
        EXPECT_FALSE(WriteFileSafely(quiet / "paintings/1.png", "picture"));
    });
    EXPECT_NE(full.find("Cannot save to " + (quiet / SaveFile::kFileName).string()), std::string::npos) << full;
    EXPECT_NE(full.find("Cannot write " + (quiet / "paintings/1.png").string()), std::string::npos) << full;

    std::ofstream(quiet / SaveFile::kFileName) << "not a database";
    const std::string damaged = SaidOnTheTerminal([&] { SaveFile{quiet}; });
    EXPECT_NE(damaged.find((quiet / SaveFile::kFileName).string() + " cannot be read and is kept as"),
              std::string::npos)
        << damaged;
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFile) {
    const fs::path picture = folder / "paintings/1.png";
    ASSERT_TRUE(WriteFileSafely(picture, "old"));
    // The temporary FullDisk lives to the end of the full expression, so it covers the write to
    // the right of the comma and is gone before the checks.
    const bool written = (FullDisk(), WriteFileSafely(picture, "new"));
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(picture), "old");
}

TEST_F(SaveFileTest, APipeOrALinkInPlaceOfASaveIsSetAsideNeitherWaitedOnNorWrittenThrough) {
    const fs::path outside = fs::temp_directory_path() / ("nuvi outside " + std::to_string(::getpid()));
    std::ofstream(outside) << "not ours";
    // Each entry puts something that is not a regular file at the given path. An ASSERT that fails
    // inside leaves just the lambda, not the test.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> plants{
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a link out of the folder", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a link to nowhere", [](const fs::path& at) { fs::create_symlink("/nonexistent/save.db", at); }},
    };
    // Three places times three plants make nine launches, each in a folder made anew so that
    // nothing set aside earlier is found.
    for (const fs::path& planted : {file, folder / SaveFile::kCopyName, fs::path(file.string() + "-wal")}) {
        for (const auto& [kind, plant] : plants) {
            SCOPED_TRACE(kind + " at " + planted.filename().string());
            fs::remove_all(folder);
            fs::create_directories(folder);
            plant(planted);
            ::alarm(20);  // A launch that waits for good fails the test, whole.
            {
                SaveFile saved(folder);
                saved.Prefs().SetInt("Coins", 5);
                EXPECT_TRUE(saved.Commit());
            }
            EXPECT_EQ(SaveFile(folder).Prefs().GetInt("Coins"), 5);
            ::alarm(0);
            EXPECT_EQ(ReadFile(outside), "not ours");
            // symlink_status doesn't follow links, so a link still standing in the save's place
            // would fail here even if it led to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        }
    }
    fs::remove(outside);
}

TEST_F(SaveFileTest, FilesAreReadOnlyWhenRegularAndWrittenNeverThroughALink) {
    fs::create_directories(folder);
    const fs::path outside = fs::temp_directory_path() / ("nuvi outside " + std::to_string(::getpid()));
    std::ofstream(outside) << "not ours";
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0644), 0);
    fs::create_symlink(outside, folder / "link.png");
    // Planted at the target's name plus ".new", so that writing picture.png by way of that name
    // must not pass through to `outside`.
    fs::create_symlink(outside, folder / "picture.png.new");
    ::alarm(20);
    // Opening a pipe for reading normally waits for a writer, and there is none here; the alarm
    // turns such a wait into a failure.
    EXPECT_EQ(ReadFile(folder / "pipe.png"), std::nullopt);
    EXPECT_THROW(Bitmap::ReadPng(folder / "pipe.png"), std::runtime_error);
    EXPECT_THROW(Texture(folder / "pipe.png"), std::runtime_error);
    ::alarm(0);
    EXPECT_EQ(ReadFile(folder / "link.png"), std::nullopt);
    EXPECT_TRUE(WriteFileSafely(folder / "picture.png", "ours"));
    EXPECT_TRUE(WriteFileSafely(folder / "link.png", "ours"));
    EXPECT_EQ(ReadFile(folder / "picture.png"), "ours");
    // ReadFile refused this name while it was a link, so reading it now shows that the write
    // replaced the link with a regular file.
    EXPECT_EQ(ReadFile(folder / "link.png"), "ours");
    EXPECT_EQ(ReadFile(outside), "not ours");
    fs::remove(outside);
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedWhileTheFirstLives) {
    {
        SaveFile first(folder);
        EXPECT_THROW(SaveFile{folder}, DataFolderInUse);
    }
    EXPECT_NO_THROW(SaveFile{folder});
}

// The folder as a player of the game sees it, who cannot list it: as root, from a child that is nobody.
TEST_F(SaveFileTest, ASecondCopyIsRefusedAlsoWhereTheFolderCanBeWrittenButNotListed) {
    constexpr uid_t kNobody = 65534;
    fs::create_directories(folder);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    // Write and execute without read: names inside can be created and opened, but the folder can't
    // be listed. Root isn't bound by these bits, hence the child that gives up root.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    // The result has to fit in an exit status: 0 refused, 1 and 2 as in the message below. The
    // child adds 3 when it can't change its user, and -1 stands for a child that didn't exit
    // normally.
    const auto refused = [this] {
        SaveFile first(folder);
        first.Prefs().SetInt("Coins", 3);
        if (!first.Commit()) return 2;
        try {
            SaveFile second(folder);
            return 1;
        } catch (const DataFolderInUse&) {
            return 0;
        }
    };
    int outcome = -1;
    if (root) {
        const pid_t child = ::fork();
        if (child == 0) {
            // The group goes first, since after setuid the process no longer has the right to
            // change it. _exit skips the exit handlers inherited from the parent, and the
            // fixture's destructor doesn't run in the child either.
            _exit(::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? refused() : 3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        outcome = refused();
    }
    // Given back before the fixture's destructor, which has to list the folder to remove it.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(outcome, 0) << "1: a second copy ran; 2: the first could not save";
}

TEST_F(SaveFileTest, AFolderThatIsALinkToNowhereIsSaidToKeepNothing) {
    // Beside the fixture's folder, not in it, and never created, so its existence afterwards would
    // mean that the SaveFile had made the link's target.
    const fs::path nowhere = folder.string() + " nowhere";
    fs::create_directories(folder);
    fs::create_symlink(nowhere / "data", folder / "data");
    const std::string said = SaidOnTheTerminal([&] {
        SaveFile saved(folder / "data");
        saved.Prefs().SetInt("Coins", 3);
        EXPECT_FALSE(saved.Commit());
    });
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_NE(said.find("Cannot use " + (folder / "data").string()), std::string::npos) << said;
}

}  // namespace
}  // namespace nuvi

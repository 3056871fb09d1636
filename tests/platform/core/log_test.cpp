/*
 * Checks that a repeated warning is written once and its repeats are summed up in one line.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace nuvi {

TEST(Log, ALineSaidAgainAndAgainIsWrittenOnceAndCounted) {
    log::SetVerbose(true);
    testing::internal::CaptureStderr();
    for (int time = 0; time < 5; ++time) log::Warn("Cannot write {}: {}", "prefs.db", "No space left on device");
    log::Info("Saving to {} works again", "prefs.db");
    const std::string written = testing::internal::GetCapturedStderr();
    log::SetVerbose(false);

    const auto count = [&written](std::string_view text) {
        int found = 0;
        for (size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("Cannot write prefs.db"), 1) << written;
    // Of five equal warnings the first is written and the other four are counted, and the count
    // appears once a different line follows.
    EXPECT_EQ(count("Skipped 4 "), 1) << written;
    EXPECT_EQ(count("works again"), 1) << written;
}

}  // namespace nuvi

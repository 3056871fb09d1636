/*
 * Times the commit of a few changed values in a save that already holds 2000 entries, written to a
 * real folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/storage/save_file.h"

namespace nuvi {
namespace {

/// A busy frame of a long-played game: the four needs fall and something is bought.
void SaveTransaction(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("nuvi-bench-" + std::to_string(::getpid()));
    {
        // The inner scope destroys the file before its folder is removed.
        SaveFile file(folder);
        // Committed before the loop, so that the timed frames change existing entries instead of
        // adding them.
        for (int item = 0; item < 2000; ++item) file.Saves().SetInt("Item" + std::to_string(item), 0);
        file.Commit();
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (const char* need : {"Fun", "Food", "Toilet", "Sleep"}) file.Saves().SetFloat(need, frame * 0.5f);
            // Touches another entry each frame and comes round after 2000.
            file.Saves().SetInt("Item" + std::to_string(frame % 2000), frame);
            file.Prefs().SetInt("Coins", frame);
            file.Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace nuvi

/*
 * Shares one process-wide count of idle cores among all calls, including nested ones. The calling
 * thread works too and never waits for a core, so a nested call gets on even when none is free.
 */
#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>

#include "bake/core/text.h"

namespace nuvi::bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // One less than the number of cores, for the thread that calls first.
    static std::counting_semaphore<> idleCores(std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    // A set drops repeated messages and sorts them, whatever the timing.
    std::set<std::string> faults;
    const auto workOnNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            faults.insert(error.what());
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        while (next + 1 < count && workers.size() + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (workOnNext()) continue;
                idleCores.release();
            });
        }
    } while (workOnNext());
    // Joins the threads, after which `faults` can be read without the lock.
    workers.clear();
    if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace nuvi::bake

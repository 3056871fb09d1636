#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "colouring/paint/paint_layer.h"

namespace nuvi {

/// Owns a layer, and paints on it on a thread of its own, in the order in which the work was given.
class PaintWorker {
public:
    explicit PaintWorker(Bitmap source);

    const Bitmap& Source() const { return layer_.Source(); }
    void Post(std::function<void(PaintLayer&)> work);
    /// Waits until all is done. The layer is then the caller's up to the next `Post`.
    PaintLayer& Finished();

private:
    void Work(std::stop_token stop);

    PaintLayer layer_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first stays in it while it is being done.
    std::deque<std::function<void(PaintLayer&)>> queue_;
    std::jthread thread_;
};

}  // namespace nuvi

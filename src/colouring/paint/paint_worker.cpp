/*
 * Runs posted work on the layer one piece at a time on a second thread, with one condition
 * variable to announce both new work and finished work.
 */
#include "colouring/paint/paint_worker.h"

namespace nuvi {

PaintWorker::PaintWorker(Bitmap source)
    : layer_(std::move(source)), thread_([this](std::stop_token stop) { Work(stop); }) {}

void PaintWorker::Post(std::function<void(PaintLayer&)> work) {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(work));
    changed_.notify_all();
}

PaintLayer& PaintWorker::Finished() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
    return layer_;
}

void PaintWorker::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while work is queued, so the thread ends only
    // once the queue is empty.
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const auto work = std::move(queue_.front());
        lock.unlock();
        work(layer_);
        lock.lock();
        // Removed only after it has run, since `Finished` takes an empty queue to mean that nobody
        // is painting.
        queue_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace nuvi

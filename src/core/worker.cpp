/*
 * Runs one fixed body on a reusable thread and tells the clock about each run.
 */
#include "core/worker.h"

#include "core/clock.h"

namespace velmora {

Worker::Worker(std::string name, std::function<void()> body)
    : name_(std::move(name)), body_(std::move(body)), thread_(&Worker::run, this) {}

Worker::~Worker() { thread_.wait(); }

void Worker::launch() {
    thread_.wait();
    // Reported before the thread starts, so the clock hears of the start before that run's end.
    clock().workerStarted();
    thread_.launch();
}

void Worker::wait() { thread_.wait(); }

void Worker::run() {
    body_();
    clock().workerEnded();
}

} // namespace velmora

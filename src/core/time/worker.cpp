#include "core/time/worker.h"

#include "core/time/clock.h"
#include "core/time/level_generation.h"

namespace velmora {

Worker::Worker(std::string name, std::function<void()> body, WorkerScope scope)
    : name_(std::move(name)), body_(std::move(body)), scope_(scope),
      thread_(&Worker::run, this) {}

Worker::~Worker() { thread_.wait(); }

void Worker::launch() {
    thread_.wait();
    // Taken when started, not when the thread gets going: a load launched right after
    // must not make this run belong to the new level.
    launchedGeneration_ = currentLevelGeneration();
    running_.store(true);
    clock().workerStarted();
    thread_.launch();
}

void Worker::wait() { thread_.wait(); }

void Worker::run() {
    if (scope_ == WorkerScope::Level) {
        LevelRun run(launchedGeneration_);
        body_();
    } else {
        body_();
    }
    running_.store(false);
    clock().workerEnded();
}

} // namespace velmora

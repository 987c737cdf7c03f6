#pragma once
// A worker: one sf::Thread created once that always runs the same body. Launching it while
// its previous run is still going first waits for that run to end; that wait is the only
// serialisation between the main loop and the workers besides the flags.
#include <SFML/System/Thread.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// A rule worker acts on the level it was launched for only (level_generation.h); the
// others (loading, cool-down, the endless tile workers, effects) belong to no level.
enum class WorkerScope { Free, Level };

class Worker {
public:
    Worker(std::string name, std::function<void()> body, WorkerScope scope = WorkerScope::Free);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void launch();
    void wait();
    // From a launch until its run has finished its body.
    bool running() const { return running_.load(); }
    const std::string& name() const { return name_; }

private:
    void run();

    std::string name_;
    std::function<void()> body_;
    WorkerScope scope_;
    uint32_t launchedGeneration_ = 0;  // written before each launch, read by that run
    std::atomic<bool> running_{false};
    sf::Thread thread_;
};

} // namespace velmora

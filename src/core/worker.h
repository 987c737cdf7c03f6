#pragma once
// A worker: one sf::Thread created once that always runs the same body. Launching it while
// its previous run is still going first waits for that run to end; that wait is the only
// serialisation between the main loop and the workers besides the flags.
#include <SFML/System/Thread.hpp>

#include <functional>
#include <string>

namespace velmora {

class Worker {
public:
    Worker(std::string name, std::function<void()> body);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void launch();
    void wait();
    const std::string& name() const { return name_; }

private:
    void run();

    std::string name_;
    std::function<void()> body_;
    sf::Thread thread_;
};

} // namespace velmora

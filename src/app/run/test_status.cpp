#include "app/run/test_status.h"

#include "app/aids/aids.h"
#include "app/window/fullscreen.h"
#include "core/game_state.h"
#include "core/time/rule_workers.h"
#include "player/level_flow.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora::test_status {
namespace {

struct Status {
    std::string path;  // empty: off
    uint64_t frames = 0;
    uint64_t presses = 0;
    uint64_t moves = 0;
};

Status& status() {
    static Status s = [] {
        Status made;
        if (const char* path = std::getenv("VELMORA_TEST_STATUS")) made.path = path;
        return made;
    }();
    return s;
}

// The next press would be taken and nothing the last one started is still playing out.
bool atRest() {
    return inputReady.load() && switchKeyReady(std::chrono::steady_clock::now()) &&
           !levelLoading.load() && completionFadeAlpha == 0 && !ruleWorkers().moveRunning();
}

} // namespace

void noteEvent(const sf::Event& event) {
    Status& s = status();
    if (s.path.empty()) return;
    switch (event.type) {
    case sf::Event::KeyPressed:
    case sf::Event::MouseButtonPressed:
    case sf::Event::JoystickButtonPressed: ++s.presses; break;
    case sf::Event::MouseMoved: ++s.moves; break;
    default: break;
    }
}

// Written beside, then renamed over: a reader sees one whole line or the one before.
void frameShown() {
    Status& s = status();
    if (s.path.empty()) return;
    ++s.frames;
    const std::string written = s.path + ".new";
    std::FILE* file = std::fopen(written.c_str(), "w");
    if (file == nullptr) return;
    std::fprintf(file, "%llu %llu %llu %d %d\n", static_cast<unsigned long long>(s.frames),
                 static_cast<unsigned long long>(s.presses), static_cast<unsigned long long>(s.moves),
                 atRest() ? 1 : 0, aids::searching() ? 1 : 0);
    if (std::fclose(file) == 0) std::rename(written.c_str(), s.path.c_str());
}

} // namespace velmora::test_status

#include "core/move/move_count.h"

#include <atomic>

namespace velmora {
namespace {

// Written by the main thread's moves and by the loadLevel worker; read by the frame.
std::atomic<int32_t> count{0};

} // namespace

int32_t movesMade() { return count.load(); }

void setMovesMade(int32_t made) { count.store(made); }

void addMadeMove() { count.fetch_add(1); }

void takeBackMadeMove() {
    int32_t made = count.load();
    while (made > 0 && !count.compare_exchange_weak(made, made - 1)) {
    }
}

} // namespace velmora

#pragma once
// The memo every exhaustive search keeps: each board it has met, packed to the bytes that can
// still change, numbered in the order met and told apart by all of those bytes. It counts the
// memory it holds, so that a search can stop before its tables pass a cap.
#include "solver/move_bound.h"
#include "solver/settled_model.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::solver {

// A board as the bytes that can still change: every cell but those no rule ever writes on
// (walls and background: tile::neverChanges) and the block's cell, then the block's cell, the
// move budget, the gate phase and the keys. One exception: a slide that starts under the
// block without a counted move (the block resting on an ice gate, or a captured board) and
// ends on an arrow turns the cell it was entered from to ice, whatever it was; so the
// neighbours of ice gates, and of the block when it stands on a slide's start, are kept too.
class BoardPacking {
public:
    explicit BoardPacking(const SettledState& start);

    size_t size() const { return cells_.size() + kFields; }
    // The cells kept: every other one is wall for good.
    CellList cells() const { return cells_; }

    void pack(const SettledState& state, uint8_t* out) const;
    SettledState unpack(const uint8_t* in) const;

private:
    static constexpr size_t kFields = 4;
    SettledState template_;
    std::vector<int16_t> cells_;
};

uint64_t hashOfBytes(const uint8_t* bytes, size_t size);

// The processor time the calling thread has used: a busy machine does not inflate it.
std::chrono::microseconds threadTime();

class BoardMemo {
public:
    static constexpr int32_t kAbsent = -1;

    explicit BoardMemo(const SettledState& start);

    const BoardPacking& packing() const { return packing_; }
    size_t size() const { return hashes_.size(); }

    struct Found {
        int32_t index;
        bool added;  // met for the first time
    };
    // The board's number, adding it when it is new.
    Found insert(const SettledState& state);
    SettledState board(int32_t index) const { return packing_.unpack(packedAt(index)); }

    // The bytes its tables hold, and the most one growth of them may add for a moment.
    size_t bytesHeld() const;
    size_t growthHeadroom() const;

private:
    // Packed boards live in blocks that never move, so the memo grows without copying.
    static constexpr size_t kBlockBoards = 1u << 12;
    const uint8_t* packedAt(int32_t index) const;
    size_t slotOf(uint64_t hash) const;  // the slot holding packed_, or the empty one for it
    void grow();

    BoardPacking packing_;
    std::vector<uint8_t> packed_;  // the board being looked up
    std::vector<std::vector<uint8_t>> blocks_;
    std::vector<uint64_t> hashes_;  // by number
    std::vector<int32_t> slots_;    // open addressing: numbers, kAbsent for none
};

// The bytes a vector has asked for.
template <typename T>
size_t bytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

} // namespace velmora::solver

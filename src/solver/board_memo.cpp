/*
 * Stores boards compactly and gives each distinct one a number. BoardPacking fixes at construction
 * which cells to keep, and pack and unpack must agree on that layout. BoardMemo::insert packs a
 * board into packed_, hashes it and probes slots_ for the same bytes; a new board is copied into
 * the current block and takes the next number, which indexes both hashes_ and the blocks. packed_
 * is scratch space shared by insert and slotOf, so lookups change state and cannot run side by
 * side.
 */
#include "solver/board_memo.h"

#include "core/tiles/cell_rules.h"
#include "core/tiles/tile_codes.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace velmora::solver {

BoardPacking::BoardPacking(const SettledState& start) : template_(start) {
    // Cells are marked first and collected afterwards, so one kept for several reasons is listed
    // once and cells_ runs in ascending order.
    std::array<bool, kCellCount> kept{};
    const auto keepAround = [&kept](int cell) {
        for (Direction d : kDirections)
            if (const int next = neighbourOf(cell, d); next >= 0) kept[static_cast<size_t>(next)] = true;
    };
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int32_t code = start.cells[static_cast<size_t>(cell)];
        if (!tile::neverChanges(code)) kept[static_cast<size_t>(cell)] = true;
        if (tile::isIceGate(code)) keepAround(cell);
    }
    // The block's cell reads as wall once its floor has crumbled under it, yet it may be
    // entered again after a slide turns it to ice.
    kept[static_cast<size_t>(start.player)] = true;
    if (rules::startsSlide(start.code(start.player))) keepAround(start.player);
    for (int cell = 0; cell < kCellCount; ++cell)
        if (kept[static_cast<size_t>(cell)]) cells_.push_back(static_cast<int16_t>(cell));
}

// Writes exactly size() bytes, which `out` must have room for.
void BoardPacking::pack(const SettledState& state, uint8_t* out) const {
    for (size_t i = 0; i < cells_.size(); ++i) out[i] = state.cells[static_cast<size_t>(cells_[i])];
    out += cells_.size();
    // A cell index can pass 255, so it takes two bytes, low one first: cell 300 is stored as 44
    // and 1.
    out[0] = static_cast<uint8_t>(state.player & 0xFF);
    out[1] = static_cast<uint8_t>(state.player >> 8);
    // Shifted by one so that -1 is stored as 0; unpack takes the one off again.
    out[2] = static_cast<uint8_t>(state.movesLeft + 1);
    // One bit each: the gate phase with keys 0 and 2 gives 1 + 2 + 8 = 11.
    out[3] = static_cast<uint8_t>((state.gatePhase ? 1u : 0u) | (state.keys[0] ? 2u : 0u) |
                                  (state.keys[1] ? 4u : 0u) | (state.keys[2] ? 8u : 0u));
}

SettledState BoardPacking::unpack(const uint8_t* in) const {
    // Cells that were not packed come from the start board, so only states descended from that
    // start are restored correctly.
    SettledState state = template_;
    for (size_t i = 0; i < cells_.size(); ++i) state.cells[static_cast<size_t>(cells_[i])] = in[i];
    in += cells_.size();
    state.player = static_cast<int16_t>(in[0] | in[1] << 8);
    state.movesLeft = static_cast<int8_t>(in[2] - 1);
    state.gatePhase = (in[3] & 1u) != 0;
    state.keys = {(in[3] & 2u) != 0, (in[3] & 4u) != 0, (in[3] & 8u) != 0};
    return state;
}

uint64_t hashOfBytes(const uint8_t* bytes, size_t size) {
    // The size goes into the seed because the tail is padded with zeros: a byte alone and the same
    // byte followed by a zero would otherwise hash alike.
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    // The last size % 8 bytes: of 20 bytes, two words are mixed above and 4 remain here.
    uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    hash = (hash ^ tail) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

std::chrono::microseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Summed in nanoseconds, then cut to whole microseconds: 1 s and 2500 ns give 1000002.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::seconds(now.tv_sec) +
                                                                 std::chrono::nanoseconds(now.tv_nsec));
}

BoardMemo::BoardMemo(const SettledState& start) : packing_(start), packed_(packing_.size()) {
    // The slot count must stay a power of two, since slotOf and grow wrap with a mask.
    slots_.assign(1u << 12, kAbsent);
}

BoardMemo::Found BoardMemo::insert(const SettledState& state) {
    // slotOf compares against packed_, so the board has to be packed before the lookup.
    packing_.pack(state, packed_.data());
    const uint64_t hash = hashOfBytes(packed_.data(), packed_.size());
    const size_t slot = slotOf(hash);
    if (slots_[slot] != kAbsent) return {slots_[slot], false};
    const size_t index = hashes_.size();
    if (index % kBlockBoards == 0) blocks_.emplace_back(kBlockBoards * packed_.size());
    std::memcpy(blocks_.back().data() + (index % kBlockBoards) * packed_.size(), packed_.data(), packed_.size());
    hashes_.push_back(hash);
    slots_[slot] = static_cast<int32_t>(index);
    // Kept at most half full, so a probe always meets an empty slot: the 2049th board doubles 4096
    // slots to 8192. The hash must already be stored, as grow refills the slots from hashes_.
    if (hashes_.size() * 2 > slots_.size()) grow();
    return {static_cast<int32_t>(index), true};
}

const uint8_t* BoardMemo::packedAt(int32_t index) const {
    // Board 5000 lies in block 1 at place 904.
    const auto i = static_cast<size_t>(index);
    return blocks_[i / kBlockBoards].data() + (i % kBlockBoards) * packed_.size();
}

size_t BoardMemo::slotOf(uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t index = slots_[slot];
        if (index == kAbsent) return slot;
        // The hash is a cheap first test; the bytes decide, so boards with colliding hashes keep
        // separate numbers.
        if (hashes_[static_cast<size_t>(index)] == hash &&
            std::memcmp(packedAt(index), packed_.data(), packed_.size()) == 0)
            return slot;
    }
}

void BoardMemo::grow() {
    slots_.assign(slots_.size() * 2, kAbsent);
    const size_t mask = slots_.size() - 1;
    // The boards are known to differ, so each takes the first empty slot without comparing bytes.
    for (size_t index = 0; index < hashes_.size(); ++index) {
        size_t slot = hashes_[index] & mask;
        while (slots_[slot] != kAbsent) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<int32_t>(index);
    }
}

size_t BoardMemo::bytesHeld() const {
    // bytesOf(blocks_) covers only the inner vectors' own objects, so the contents of the blocks
    // are added by count.
    return blocks_.size() * kBlockBoards * packed_.size() + bytesOf(blocks_) + bytesOf(hashes_) + bytesOf(slots_) +
           bytesOf(packed_);
}

size_t BoardMemo::growthHeadroom() const {
    // A new block, the hashes moving to twice their room, the slots doubling.
    return std::max({kBlockBoards * packed_.size(), 2 * bytesOf(hashes_), 2 * bytesOf(slots_)});
}

} // namespace velmora::solver

// Levels from files in the catalogue's slots after the built-in ones, played through the
// same level flow: a pack goes level after level and then to the menu, and never touches
// the built-in progress.
#include "core/board.h"
#include "core/game_state.h"
#include "core/move/teleport_pairs.h"
#include "core/tiles/tile_codes.h"
#include "levels/builtin/catalogue.h"
#include "levels/format/level_file.h"
#include "player/level_flow.h"
#include "levels/format/level_hash.h"
#include "player/levels_state.h"
#include "player/progress.h"
#include "player/records.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <stdexcept>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// A start and one floor in a walled room on row 9; the second level has a budget and a
// teleporter pair.
LevelFile smallLevel(const std::string& name, int32_t moves) {
    LevelFile level;
    level.name = name;
    level.moves = moves;
    level.codes.fill(tile::Background);
    for (int column = 9; column <= 14; ++column) {
        level.codes[static_cast<size_t>(cellAt(column, 8))] = tile::Wall;
        level.codes[static_cast<size_t>(cellAt(column, 10))] = tile::Wall;
    }
    level.codes[static_cast<size_t>(cellAt(9, 9))] = tile::Wall;
    level.codes[static_cast<size_t>(cellAt(10, 9))] = tile::OccupiedFloor;
    level.codes[static_cast<size_t>(cellAt(11, 9))] = tile::Floor;
    level.codes[static_cast<size_t>(cellAt(12, 9))] = tile::TeleporterFirst;
    level.codes[static_cast<size_t>(cellAt(13, 9))] = tile::TeleporterFirst;
    level.codes[static_cast<size_t>(cellAt(14, 9))] = tile::Wall;
    level.teleporters = {{cellAt(12, 9), cellAt(13, 9)}};
    return level;
}

constexpr int kFirst = kLevelCount;

class CustomLevels : public ::testing::Test {
protected:
    void SetUp() override {
        resetLevelsState();
        buildLevelTables();
        setCustomLevels({smallLevel("One", -1), smallLevel("", 9)}, {"fallback one", "b"});
    }
    void TearDown() override {
        waitForLoadLevel();
        onLevelFinished = nullptr;
        resetLevelsState();
    }

    void load(int level) {
        currentLevel = level;
        launchLoadLevel();
        clock.settle();
        waitForLoadLevel();
    }
    // Lays wall over every floor, as a finished level leaves it, and runs the fade out.
    CompletionOutcome finishLevel() {
        for (BoardCell& cell : board)
            if (tile::isUnfinished(cell.load())) cell.store(tile::Wall);
        CompletionOutcome outcome = CompletionOutcome::Fading;
        for (int frame = 0; frame < 20 && outcome == CompletionOutcome::Fading; ++frame) outcome = completionStep();
        clock.settle();
        waitForLoadLevel();
        return outcome;
    }

    testing::VirtualClock clock;
};

TEST_F(CustomLevels, TakeTheSlotsAfterTheBuiltInLevels) {
    EXPECT_EQ(levelSlotCount(), kLevelCount + 2);
    EXPECT_FALSE(isCustomLevel(kLastLevel));
    EXPECT_TRUE(isCustomLevel(kFirst + 1));
    EXPECT_FALSE(isCustomLevel(kFirst + 2));
    EXPECT_EQ(grid(kFirst)[static_cast<size_t>(cellAt(10, 9))], tile::OccupiedFloor + 1);
    EXPECT_EQ(levelName(Language::French, kFirst), "One");
    EXPECT_EQ(levelName(Language::English, kFirst + 1), "b");  // no name line: the file's
    EXPECT_EQ(moveBudget(kFirst), -1);
    EXPECT_EQ(moveBudget(kFirst + 1), 9);
    EXPECT_EQ(teleportPairs(kFirst + 1).entries.size(), 2u);
    EXPECT_THROW(grid(kFirst + 2), std::out_of_range);
    EXPECT_EQ(levelName(Language::French, 3), "Passage infini");  // built-in levels unchanged
}

TEST_F(CustomLevels, APackPlaysToItsEndThenTheMenuWithTheProgressAsItWas) {
    restoreProgress(4);
    const int32_t stored = progressToStore();
    std::vector<int32_t> finished;
    onLevelFinished = [&](int32_t level) { finished.push_back(level); };
    load(kFirst);
    EXPECT_EQ(movesLeft.load(), -1);
    EXPECT_EQ(finishLevel(), CompletionOutcome::NextLevel);
    EXPECT_EQ(currentLevel.load(), kFirst + 1);
    EXPECT_EQ(movesLeft.load(), 9);
    EXPECT_EQ(levelNameText, "b");
    EXPECT_TRUE(movesEnabled.load());
    EXPECT_EQ(finishLevel(), CompletionOutcome::GameOver);
    EXPECT_EQ(currentLevel.load(), -1);
    EXPECT_TRUE(isLevelFinished());  // the empty board
    EXPECT_EQ(progress.load(), 4);
    EXPECT_EQ(progressToStore(), stored);
    EXPECT_EQ(progressToKeep(), stored);
    EXPECT_EQ(finished, (std::vector<int32_t>{kFirst, kFirst + 1}));  // for their records
}

TEST_F(CustomLevels, EscapeKeepsTheProgressAndTheMenuResumesThePackLevel) {
    restoreProgress(6);
    const int32_t stored = progressToStore();
    load(kFirst + 1);
    ASSERT_TRUE(leaveLevel());
    EXPECT_EQ(progress.load(), 6);
    EXPECT_FALSE(progressIsHighest.load());
    EXPECT_EQ(progressToStore(), stored);
    ASSERT_TRUE(quickResume());
    EXPECT_EQ(currentLevel.load(), kFirst + 1);
    ASSERT_TRUE(leaveLevel());
    continueGame();
    EXPECT_EQ(currentLevel.load(), kFirst + 1);
    EXPECT_EQ(progressToStore(), stored);
}

// A pack started from a screen without a level goes through the same flow, and its end is
// counted, so that the screen it came from can come back.
TEST_F(CustomLevels, APackStartedFromAScreenEndsCounted) {
    const uint32_t ended = packsEnded();
    currentLevel = 3;
    startPackLevel(kFirst + 1);  // a level is shown: nothing happens
    EXPECT_EQ(currentLevel.load(), 3);
    currentLevel = -1;
    startPackLevel(kFirst + 2);  // no such slot
    EXPECT_EQ(currentLevel.load(), -1);
    startPackLevel(kFirst + 1);
    clock.settle();
    waitForLoadLevel();
    EXPECT_EQ(currentLevel.load(), kFirst + 1);
    EXPECT_EQ(loadedLevel.load(), kFirst + 1);
    EXPECT_EQ(levelNameText, "b");
    EXPECT_EQ(packsEnded(), ended);
    EXPECT_EQ(finishLevel(), CompletionOutcome::GameOver);
    EXPECT_EQ(currentLevel.load(), -1);
    EXPECT_EQ(packsEnded(), ended + 1);
}

// A pack read as it is played gets each next level when the one before it is won; the
// levels it gave stay as they were while another thread looks them up (run under
// ThreadSanitizer too), and it ends when its source has nothing more.
TEST_F(CustomLevels, APackReadAsItIsPlayedGrowsLevelByLevel) {
    int asked = 0;
    setCustomLevels({smallLevel("First", -1)}, {""}, [&asked]() -> std::optional<std::pair<LevelFile, std::string>> {
        if (++asked > 2) return std::nullopt;
        return std::pair{smallLevel("", 5 + asked), "file-" + std::to_string(asked)};
    });
    EXPECT_EQ(levelSlotCount(), kFirst + 1) << "nothing more is read before it is needed";
    EXPECT_EQ(asked, 0);
    const uint32_t ended = packsEnded();
    const LevelGrid& held = grid(kFirst);
    std::atomic<bool> done{false};
    std::atomic<bool> wrong{false};
    std::thread reader([&] {
        while (!done.load())
            if (levelName(Language::French, kFirst) != "First" || held[0] != tile::Background + 1) wrong = true;
    });
    load(kFirst);
    EXPECT_EQ(finishLevel(), CompletionOutcome::NextLevel);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(currentLevel.load(), kFirst + 1);
    EXPECT_EQ(levelNameText, "file-1");
    EXPECT_EQ(movesLeft.load(), 6);
    EXPECT_EQ(finishLevel(), CompletionOutcome::NextLevel);
    EXPECT_EQ(levelSlotCount(), kFirst + 3);
    EXPECT_EQ(finishLevel(), CompletionOutcome::GameOver);
    EXPECT_EQ(packsEnded(), ended + 1);
    done = true;
    reader.join();
    EXPECT_FALSE(wrong.load());
    EXPECT_FALSE(growCustomPack()) << "an ended source is not asked again";
    EXPECT_EQ(asked, 3);
}

// Packs replaced while the game runs, with another thread looking levels up all along (as
// the load and the aids do): every lookup sees one pack whole, and what an earlier pack
// handed out stays valid. Run under ThreadSanitizer too.
TEST_F(CustomLevels, PacksReplacedWhileAnotherThreadReads) {
    const LevelGrid& heldGrid = grid(kFirst);
    const TeleportPairs& heldPairs = teleportPairs(kFirst + 1);
    const LevelGrid gridBefore = heldGrid;
    const std::size_t pairsBefore = heldPairs.entries.size();

    setCustomLevels({smallLevel("Odd", 7)}, {""});
    std::atomic<bool> done{false};
    std::atomic<bool> wrong{false};
    std::atomic<int> lookups{0};
    std::thread reader([&] {
        while (!done.load()) {
            // Slot 30 stands in every pack set below: it must never throw.
            const int32_t start = grid(kFirst)[static_cast<size_t>(cellAt(10, 9))];
            const int32_t budget = moveBudget(kFirst);
            const std::string name = levelName(Language::English, kFirst);
            const bool startThere = start == tile::OccupiedFloor + 1;
            const bool known = name == "Even" || name == "Odd";
            if (!startThere || !known || (budget != 3 && budget != 7) || levelSlotCount() < kFirst + 1) {
                wrong = true;
                return;
            }
            lookups.fetch_add(1);
        }
    });
    // Until the reader has looked levels up while packs kept changing under it.
    for (int round = 0; (round < 200 || lookups.load() < 100) && round < 20000 && !wrong.load(); ++round) {
        if (round % 2 == 0)
            setCustomLevels({smallLevel("Even", 3)}, {""});
        else
            setCustomLevels({smallLevel("Odd", 7), smallLevel("Second", 7)}, {"", ""});
    }
    done = true;
    reader.join();
    EXPECT_FALSE(wrong.load());
    EXPECT_GE(lookups.load(), 100);
    EXPECT_EQ(heldGrid, gridBefore);
    EXPECT_EQ(heldPairs.entries.size(), pairsBefore);
}

// A pack's level left with Escape and then replaced by a built-in one is not resumed.
TEST_F(CustomLevels, ContinueTakesTheProgressOnceThePackLevelIsGone) {
    restoreProgress(6);
    load(kFirst);
    ASSERT_TRUE(leaveLevel());
    load(2);
    currentLevel = -1;
    continueGame();
    EXPECT_EQ(currentLevel.load(), 6);
}

// New game, Escape on the first level, a pack played to its end from the menu, then
// Continue or Escape in the menu: the board no longer holds the level left, so it is
// loaded afresh, and the progress stays where it was until a level is won. Without the
// pack between, Continue plays on the board as it was left.
TEST_F(CustomLevels, ResumingAfterAPackLoadsTheLevelLeftAfresh) {
    struct Case {
        const char* name;
        bool packPlayed;
        bool (*resume)();
    };
    const Case cases[] = {
        {"continue after a pack", true, [] { continueGame(); return true; }},
        {"escape after a pack", true, quickResume},
        {"continue on the level left", false, [] { continueGame(); return true; }},
    };
    for (const Case& c : cases) {
        SetUp();
        load(0);
        ASSERT_TRUE(leaveLevel()) << c.name;
        const int block = playerCell.load();
        if (c.packPlayed) {
            startPackLevel(kFirst + 1);
            clock.settle();
            waitForLoadLevel();
            ASSERT_EQ(finishLevel(), CompletionOutcome::GameOver) << c.name;
        }
        const uint32_t loads = levelLoadsDone();
        ASSERT_TRUE(c.resume()) << c.name;
        clock.settle();
        waitForLoadLevel();
        EXPECT_EQ(currentLevel.load(), 0) << c.name;
        EXPECT_EQ(loadedLevel.load(), 0) << c.name;
        EXPECT_EQ(levelLoadsDone(), loads + (c.packPlayed ? 1u : 0u)) << c.name;
        if (c.packPlayed) {
            EXPECT_EQ(levelNameText, levelName(Language::French, 0)) << c.name;
        }
        EXPECT_EQ(playerCell.load(), block) << c.name;
        // Frames go by: the level is there to be played, not counted finished.
        for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(completionStep(), CompletionOutcome::None) << c.name;
        EXPECT_EQ(progress.load(), 0) << c.name;
        EXPECT_EQ(progressToStore(), 0) << c.name;
    }
}

// A record belongs to what the level is: a copy under another name finds it, an edit
// (another budget) starts afresh, and built-in records are untouched.
TEST_F(CustomLevels, RecordsFollowTheLevelsContent) {
    forgetRecords();
    LevelFile level = smallLevel("Original", -1);
    LevelFile copy = level;
    copy.name = "Copy";
    LevelFile edited = level;
    edited.moves = 20;
    LevelFile swapped = level;
    swapped.teleporters = {{level.teleporters[0].second, level.teleporters[0].first}};
    EXPECT_EQ(levelContentHash(copy), levelContentHash(level));
    EXPECT_EQ(levelContentHash(swapped), levelContentHash(level));
    EXPECT_NE(levelContentHash(edited), levelContentHash(level));

    setCustomLevels({level}, {""});
    EXPECT_TRUE(noteLevelFinished(kFirst, 12));
    EXPECT_FALSE(noteLevelFinished(kFirst, 14));
    EXPECT_EQ(fewestMovesFor(kFirst), 12);
    setCustomLevels({edited, copy}, {"", ""});
    EXPECT_EQ(fewestMovesFor(kFirst), std::nullopt);
    EXPECT_EQ(fewestMovesFor(kFirst + 1), 12);
    EXPECT_EQ(currentRecords().fewestMoves, Records{}.fewestMoves);
    forgetRecords();
}

} // namespace
} // namespace velmora

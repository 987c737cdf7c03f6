/*
 * Checks the one-line save format and the file handling built around it. The table tests run
 * parseSaveLine and formatSaveLine on plain strings, while the disk tests give each test a folder
 * of its own and drive readSaveFile and writeSaveFile on real files. The disk functions take and
 * leave their values in the globals settings, progress and progressIsHighest, so a test sets those
 * first and the fixture calls resetLevelsState before and after it. Many disk tests follow one
 * path: store raw bytes, read them into the globals, write them back and compare the bytes on
 * disk.
 */
#include "player/save_file.h"

#include "core/game_state.h"
#include "player/levels_state.h"
#include "player/progress.h"
#include "player/settings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Saved as "NAF1": alternative colours off, Azerty, French, step 1.
constexpr Settings kDefaults{};
// Differs from kDefaults in every field, so a setting that is wrongly reset or wrongly kept shows
// up whichever it is.
constexpr Settings kEverythingChanged{true, KeyboardLayout::Qwerty, Language::English, 4};

// One line to parse. A position of the line that can't be read keeps its value from `before`, and
// `progress` is one below the stored level, or -1 for none.
struct ReadCase {
    const char* name;
    std::string line;
    Settings before;
    Settings expected;
    int32_t progress;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class SaveLineReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SaveLineReading, GivesTheSettingsAndAProgressWithinRange) {
    const ReadCase& c = GetParam();
    const SaveContents read = parseSaveLine(c.line, c.before);
    EXPECT_EQ(read.settings.alternativeColours, c.expected.alternativeColours);
    EXPECT_EQ(read.settings.keyboardLayout, c.expected.keyboardLayout);
    EXPECT_EQ(read.settings.language, c.expected.language);
    EXPECT_EQ(read.settings.resolutionStep, c.expected.resolutionStep);
    EXPECT_EQ(read.progress, c.progress);
}

const Settings kAlternativeQwertyEnglish3{true, KeyboardLayout::Qwerty, Language::English, 3};
const Settings kQwertyOnly{false, KeyboardLayout::Qwerty, Language::French, 1};
const Settings kStep5{false, KeyboardLayout::Azerty, Language::French, 5};

// The first three characters are the letters for colours, keyboard and language, the fourth is the
// step, and the next three are the level. "AQE3029" therefore gives step 3 and progress 29 - 1 =
// 28. In "NAF100-1" the level field is "00-", since only seven characters count, and that is no
// number, so progress is -1.
INSTANTIATE_TEST_SUITE_P(
    Examples, SaveLineReading,
    ::testing::Values(
        ReadCase{"nothing_changed", "NAF100-1", kDefaults, kDefaults, -1},
        ReadCase{"everything_changed", "AQE3029", kDefaults, kAlternativeQwertyEnglish3, 28},
        ReadCase{"only_two_letters", "NQ", kDefaults, kQwertyOnly, -1},
        ReadCase{"unknown_letters", "XYZ9", kDefaults, kDefaults, -1},
        ReadCase{"unknown_letters_keep_earlier_values", "XYZ9", kEverythingChanged,
                 kEverythingChanged, -1},
        ReadCase{"step_five_level_twelve", "NAF5012", kDefaults, kStep5, 11},
        ReadCase{"lowest_stored_level", "NAF5001", kDefaults, kStep5, 0},
        ReadCase{"stored_zero_is_no_progress", "NAF5000", kDefaults, kStep5, -1},
        ReadCase{"last_level", "NAF5030", kDefaults, kStep5, 29},
        ReadCase{"only_the_first_seven_characters_count", "NAF5012999", kDefaults, kStep5, 11}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Damaged fields are judged one by one, so a bad level doesn't cost the settings before it. A
// level that is too high is capped: "031" would give 30 and "999" would give 998, and both become
// 29. A step out of range isn't capped: 6 keeps the earlier 4. The binary strings pass their
// length because a zero byte would otherwise end them early, and ':' is tried because it comes
// right after '9' in ASCII.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SaveLineReading,
    ::testing::Values(
        ReadCase{"empty", "", kEverythingChanged, kEverythingChanged, -1},
        ReadCase{"binary_bytes", std::string("\x00\xff\x80\x7f\x01\xfe\x9c", 7), kDefaults,
                 kDefaults, -1},
        ReadCase{"binary_progress", std::string("AQE2\xff\x00\x80", 7), kDefaults,
                 Settings{true, KeyboardLayout::Qwerty, Language::English, 2}, -1},
        ReadCase{"nines_in_the_letters", "999", kDefaults, kDefaults, -1},
        ReadCase{"a_sign_in_the_letters", "-99", kDefaults, kDefaults, -1},
        ReadCase{"progress_missing", "NAF5", kDefaults, kStep5, -1},
        ReadCase{"progress_cut_short", "NAF501", kDefaults, kStep5, -1},
        ReadCase{"progress_far_above_thirty", "NAF5999", kDefaults, kStep5, 29},
        ReadCase{"progress_just_above_thirty", "NAF5031", kDefaults, kStep5, 29},
        ReadCase{"progress_negative", "NAF5-99", kDefaults, kStep5, -1},
        ReadCase{"progress_with_a_plus", "NAF5+12", kDefaults, kStep5, -1},
        ReadCase{"progress_with_letters_above_the_digits", "NAF50:0", kDefaults, kStep5, -1},
        ReadCase{"step_zero", "AQE0012", kDefaults,
                 Settings{true, KeyboardLayout::Qwerty, Language::English, 1}, 11},
        ReadCase{"step_six", "AQE6012", kEverythingChanged, kEverythingChanged, 11},
        ReadCase{"lower_case_letters", "aqe3012", kDefaults,
                 Settings{false, KeyboardLayout::Azerty, Language::French, 3}, 11}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Here `highest` is the level number as it stands in the file, not the progress value one below
// it.
struct WriteCase {
    const char* name;
    Settings settings;
    int32_t highest;
    const char* line;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class SaveLineWriting : public ::testing::TestWithParam<WriteCase> {};

// Reading back starts from kDefaults, so any setting that differs from the defaults can only have
// come from the written line.
TEST_P(SaveLineWriting, WritesTheOneLineFormatAndReadsItBack) {
    const WriteCase& c = GetParam();
    const std::string line = formatSaveLine(c.settings, c.highest);
    EXPECT_EQ(line, c.line);
    const SaveContents back = parseSaveLine(line, kDefaults);
    EXPECT_EQ(back.settings.alternativeColours, c.settings.alternativeColours);
    EXPECT_EQ(back.settings.keyboardLayout, c.settings.keyboardLayout);
    EXPECT_EQ(back.settings.language, c.settings.language);
    EXPECT_EQ(back.settings.resolutionStep, c.settings.resolutionStep);
    // The stored number is the highest level reached; reading keeps progress one below it.
    EXPECT_EQ(back.progress, c.highest <= 0 ? -1 : c.highest - 1);
}

// The level is filled up to three digits, so 9 becomes "009" and 12 becomes "012". With no
// progress the field is "00-1", which makes that line eight characters long instead of seven.
INSTANTIATE_TEST_SUITE_P(
    States, SaveLineWriting,
    ::testing::Values(WriteCase{"no_progress", kDefaults, -1, "NAF100-1"},
                      WriteCase{"level_zero", kDefaults, 0, "NAF1000"},
                      WriteCase{"one_digit", kStep5, 9, "NAF5009"},
                      WriteCase{"two_digits", kStep5, 12, "NAF5012"},
                      WriteCase{"everything_changed", kEverythingChanged, 29, "AQE4029"},
                      WriteCase{"alternative_colours_only",
                                Settings{true, KeyboardLayout::Azerty, Language::French, 2}, 3,
                                "AAF2003"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A folder of its own per test, holding a save as a previous run left it.
class SaveFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        resetLevelsState();
        // The process id and the test name keep tests apart when several test processes run at
        // once.
        folder_ = fs::temp_directory_path() /
                  ("velmora_save_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left; removing a folder that
        // isn't there is no error.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        save_ = folder_ / "save.sav";
    }
    void TearDown() override {
        fs::remove_all(folder_);
        resetLevelsState();
    }

    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // next call sees the whole contents. Older contents are cut off first.
    void store(const std::string& contents) const {
        std::ofstream(save_, std::ios::binary) << contents;
    }
    // Gives an empty string for a missing file as well as for an empty one.
    std::string stored() const {
        std::ifstream file(save_, std::ios::binary);
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }
    // Any file beside the save whose name starts like a temporary save.
    bool temporaryLeft() const {
        // Compares only the start of the name, so a temporary save with something added after the
        // usual name is found too.
        const std::string prefix = temporarySavePath(save_).filename().string();
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a starts-with test.
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    fs::path folder_;
    // Only the path is set up; no file stands there until a test stores or writes one.
    fs::path save_;
};

TEST_F(SaveFileOnDisk, MissingFileLeavesTheDefaultsAndNoProgress) {
    readSaveFile(save_);
    EXPECT_FALSE(settings.alternativeColours);
    EXPECT_EQ(settings.keyboardLayout, KeyboardLayout::Azerty);
    EXPECT_EQ(settings.language, Language::French);
    EXPECT_EQ(settings.resolutionStep, 1);
    EXPECT_EQ(progress.load(), -1);
    EXPECT_FALSE(progressIsHighest.load());
}

// If the line break were skipped instead of ending the line, this would read as "AQE3012" and give
// English, step 3 and progress 11.
TEST_F(SaveFileOnDisk, ReadsOnlyTheFirstLine) {
    store("AQ\nE3012");
    readSaveFile(save_);
    EXPECT_TRUE(settings.alternativeColours);
    EXPECT_EQ(settings.keyboardLayout, KeyboardLayout::Qwerty);
    EXPECT_EQ(settings.language, Language::French);
    EXPECT_EQ(progress.load(), -1);
}

// The extra bytes hold no line break, so the first line itself is over ten megabytes long, yet
// only its first seven characters may count.
TEST_F(SaveFileOnDisk, TenMegabytesAfterAValidLineReadLikeTheLineAlone) {
    store("AQE3029" + std::string(10 * 1024 * 1024, '7'));
    readSaveFile(save_);
    EXPECT_TRUE(settings.alternativeColours);
    EXPECT_EQ(settings.resolutionStep, 3);
    EXPECT_EQ(progress.load(), 28);
    EXPECT_FALSE(progressIsHighest.load());
}

TEST_F(SaveFileOnDisk, FreshRunWithNothingChangedWritesNoProgress) {
    readSaveFile(save_);
    ASSERT_TRUE(writeSaveFile(save_));
    EXPECT_EQ(stored(), "NAF100-1");
    EXPECT_FALSE(temporaryLeft());
}

// Start and quit without playing: the save must name the same highest level as before,
// or the player would lose a level on every run.
TEST_F(SaveFileOnDisk, StartingAndQuittingKeepsTheStoredLevel) {
    struct Run {
        const char* read;
        const char* written;
    };
    // "030" is never written (the highest level is 29) but names the same level as "029".
    for (const Run run : {Run{"AQE3029", "AQE3029"}, Run{"NAF5012", "NAF5012"},
                          Run{"NAF1001", "NAF1001"}, Run{"NAF2030", "NAF2029"}}) {
        store(run.read);
        // The globals carry over from one pass to the next, so each read must replace what the
        // pass before left. "012" is read as progress 11 and has to be written as 12 again; "030"
        // is read as 29, which is written as "029" because it is already the last level.
        readSaveFile(save_);
        ASSERT_TRUE(writeSaveFile(save_));
        EXPECT_EQ(stored(), run.written) << "after reading " << run.read;
    }
}

TEST_F(SaveFileOnDisk, ANewSaveReplacesTheOldOne) {
    store("NAF100-1");
    settings = kEverythingChanged;
    restoreProgress(11);  // read as "012"
    ASSERT_TRUE(writeSaveFile(save_));
    EXPECT_EQ(stored(), "AQE4012");
}

TEST_F(SaveFileOnDisk, AFolderThatDoesNotExistSavesNothingAndFailsQuietly) {
    const fs::path nowhere = folder_ / "missing" / "save.sav";
    EXPECT_FALSE(writeSaveFile(nowhere));
    // The missing folder must not be created as a side effect of trying to save.
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// Whatever stands at the old temporary name is never reused: a link is removed without
// being followed, a directory is left alone, and the save goes through beside them.
TEST_F(SaveFileOnDisk, WhatStandsAtTheTemporaryNameIsNeverWrittenThrough) {
    // The link's target. A write that followed the link would replace "precious".
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim, std::ios::binary) << "precious";
    for (const bool directory : {false, true}) {
        store("AQE3029");
        if (directory) {
            fs::create_directory(temporarySavePath(save_));
        } else {
            fs::create_symlink(victim, temporarySavePath(save_));
        }
        readSaveFile(save_);
        ASSERT_TRUE(writeSaveFile(save_));
        EXPECT_EQ(stored(), "AQE3029");
        // symlink_status doesn't follow links, so a save that had itself become a link would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save_)));
        EXPECT_EQ(fs::is_directory(temporarySavePath(save_)), directory);
        // Clears the name for the next pass. It removes the empty directory and does nothing when
        // the name is already free.
        fs::remove(temporarySavePath(save_));
    }
    // Checked once after both passes, as neither may touch the target.
    std::ifstream file(victim, std::ios::binary);
    std::string contents;
    std::getline(file, contents);
    EXPECT_EQ(contents, "precious");
}

// Two games in one folder: the one closing last keeps its settings but never takes away
// the progress the other saved meanwhile.
TEST_F(SaveFileOnDisk, ProgressSavedMeanwhileByAnotherGameIsKept) {
    // The settings come from the game that writes last, the level from whichever is higher. In the
    // first case no progress meets 8, so 8 is written after the writer's own "NAF1"; in the second
    // its own 5 beats 3. "garbage" holds no level, so 12 stays.
    struct Case {
        const char* atStart;
        const char* meanwhile;
        const char* written;
    };
    for (const Case c : {Case{"NAF100-1", "AQF5008", "NAF1008"},
                         Case{"NQE2005", "NAF5003", "NQE2005"},
                         Case{"NAF1012", "NAF1029", "NAF1029"},
                         Case{"NAF1012", "garbage", "NAF1012"}}) {
        store(c.atStart);
        settings = kDefaults;
        readSaveFile(save_);
        // Stands in for the other game: the file changes after this game read it and before it
        // writes.
        store(c.meanwhile);
        ASSERT_TRUE(writeSaveFile(save_));
        EXPECT_EQ(stored(), c.written) << c.atStart << " then " << c.meanwhile;
    }
}

// Anything but a regular file in the save's place reads as no save; a FIFO must not block.
TEST_F(SaveFileOnDisk, ADirectoryOrAFifoReadsAsNoSave) {
    for (const bool fifo : {false, true}) {
        // Removes the directory of the first pass so that the FIFO can take its name.
        fs::remove_all(save_);
        if (fifo) {
            ASSERT_EQ(::mkfifo(save_.c_str(), 0644), 0);
        } else {
            fs::create_directory(save_);
        }
        // Settings and progress start away from their defaults, so a read that returned without
        // touching progress would leave 11 and fail. Opening a FIFO for reading normally waits for
        // a writer, and there is none here.
        settings = kEverythingChanged;
        restoreProgress(11);
        readSaveFile(save_);
        EXPECT_EQ(progress.load(), -1);
        EXPECT_FALSE(saveWasUnreadable());
    }
}

// A disk that fills up part-way through the write: simulated with a file-size limit that
// lets three bytes through.
TEST_F(SaveFileOnDisk, AFullDiskDuringTheWriteLeavesTheOldSave) {
    store("AQE3029");
    settings = kEverythingChanged;
    restoreProgress(4);

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, much as on a full disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    tiny.rlim_cur = 3;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked later because the limit holds for the whole process,
    // including a test log written to a file. The limit is lifted before the signal handler is put
    // back, so no write can meet the default action in between.
    const bool written = writeSaveFile(save_);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(stored(), "AQE3029");
    EXPECT_FALSE(temporaryLeft());
}

// A crash (or a kill) after the new save was written but before it replaced the old one:
// the old save is whole, and what the next start reads is the old save.
TEST_F(SaveFileOnDisk, ACrashBeforeTheRenameLeavesTheOldSaveInForce) {
    store("AQE3029");
    settings = kDefaults;
    restoreProgress(-1);
    // Does only the first half of a save and stops before the rename. Its contents, defaults with
    // no progress, differ from the old save, so reading the wrong file would show.
    ASSERT_TRUE(writeTemporarySave(save_, progressToStore()));

    EXPECT_EQ(stored(), "AQE3029");
    // Back to the defaults, so the alternative colours seen below must come from the file.
    settings = kDefaults;
    readSaveFile(save_);
    EXPECT_TRUE(settings.alternativeColours);
    EXPECT_EQ(progress.load(), 28);

    // The next save goes through, over whatever the crash left beside it.
    ASSERT_TRUE(writeSaveFile(save_));
    EXPECT_EQ(stored(), "AQE3029");
    EXPECT_FALSE(temporaryLeft());
}

// The leftover "AQ" would turn the alternative colours on, so finding them off, with step 5 and
// progress 11, shows that the values came from the real save.
TEST_F(SaveFileOnDisk, AHalfWrittenTemporaryFromAKilledRunIsNeverRead) {
    store("NAF5012");
    std::ofstream(temporarySavePath(save_), std::ios::binary) << "AQ";
    readSaveFile(save_);
    EXPECT_FALSE(saveWasUnreadable());
    EXPECT_FALSE(settings.alternativeColours);
    EXPECT_EQ(settings.resolutionStep, 5);
    EXPECT_EQ(progress.load(), 11);
}

} // namespace
} // namespace velmora

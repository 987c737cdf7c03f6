#include "player/records.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TileKindSet kindsOf(std::initializer_list<TileKind> kinds) {
    TileKindSet set;
    for (const TileKind kind : kinds) set.set(indexOf(kind));
    return set;
}

Records recordsOf(const std::map<int, int32_t>& fewest, TileKindSet met = {}) {
    Records records;
    for (const auto& [level, moves] : fewest) records.fewestMoves[static_cast<size_t>(level)] = moves;
    records.met = met;
    return records;
}

Records customOf(const std::map<uint64_t, int32_t>& fewest) {
    Records records;
    records.customFewestMoves = fewest;
    return records;
}

struct ParseCase {
    const char* name;
    std::string text;
    Records expected;
    bool fromNewerVersion;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class RecordsReading : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RecordsReading, KeepsWhatIsWholeAndDropsWhatIsSpoilt) {
    const ParseCase& c = GetParam();
    const RecordsText read = parseRecords(c.text);
    EXPECT_EQ(read.records, c.expected);
    EXPECT_EQ(read.fromNewerVersion, c.fromNewerVersion);
}

const std::string kHeader = "velmora-records 1\n";
constexpr char kBinary[] = "\x7f" "ELF\x02\x01\x01\0\0\n\xff\xfe level 0 3\n";

INSTANTIATE_TEST_SUITE_P(
    Contents, RecordsReading,
    ::testing::Values(
        ParseCase{"empty", "", {}, false},
        ParseCase{"version only", kHeader, {}, false},
        ParseCase{"levels and kinds",
                  kHeader + "level 0 11\nlevel 29 33\nmet floor ice key\n",
                  recordsOf({{0, 11}, {29, 33}},
                            kindsOf({TileKind::Floor, TileKind::Ice, TileKind::Key})),
                  false},
        ParseCase{"no version line", "level 0 11\nlevel 1 17\n", {}, false},
        ParseCase{"binary", std::string(kBinary, sizeof kBinary - 1), {}, false},
        ParseCase{"newer version", "velmora-records 2\nlevel 0 11\n", {}, true},
        ParseCase{"unknown older version", "velmora-records 0\nlevel 0 11\n", {}, false},
        // A cut-off "level 5 28" must not read as 2 moves.
        ParseCase{"truncated last line", kHeader + "level 0 11\nlevel 5 2", recordsOf({{0, 11}}),
                  false},
        ParseCase{"truncated version line", "velmora-rec", {}, false},
        ParseCase{"damaged lines among good ones",
                  kHeader + "level 3 x\nlevel 30 4\nlevel -1 4\nlevel 2 -5\nlevel 4 12 7\n"
                            "level 6 99999999999\nlevl 7 3\n\nlevel 1 17\n",
                  recordsOf({{1, 17}}), false},
        ParseCase{"the fewest moves of repeated lines", kHeader + "level 2 40\nlevel 2 25\nlevel 2 31\n",
                  recordsOf({{2, 25}}), false},
        ParseCase{"unknown kinds are skipped", kHeader + "met lava floor\nmet teleporter\n",
                  recordsOf({}, kindsOf({TileKind::Floor, TileKind::Teleporter})), false},
        ParseCase{"windows line ends among others", kHeader + "level 0 11\r\nlevel 1 17\n",
                  recordsOf({{0, 11}, {1, 17}}), false},
        // As an editor on another system may save it.
        ParseCase{"byte-order mark and windows line ends",
                  "\xEF\xBB\xBFvelmora-records 1\r\nlevel 0 11\r\nmet floor ice\r\n",
                  recordsOf({{0, 11}}, kindsOf({TileKind::Floor, TileKind::Ice})), false},
        ParseCase{"a carriage return alone is no line end", kHeader + "level 0 11\rlevel 1 17\n", {},
                  false},
        // Levels from files, by the hash of their content: the fewest moves of each.
        ParseCase{"custom levels", kHeader + "custom 00000000000000ab 12\ncustom 00000000000000AB 9\n"
                                             "custom 00ab 3\ncustom 00000000000000zz 3\ncustom 00000000000000cd\n"
                                             "custom ffffffffffffffff 40\n",
                  customOf({{0xab, 9}, {0xffffffffffffffffull, 40}}), false}));

TEST(RecordsWriting, WhatIsWrittenReadsBackTheSame) {
    const Records cases[] = {
        {},
        recordsOf({{0, 11}}),
        recordsOf({{0, 11}, {13, 27}, {29, 1000}},
                  kindsOf({TileKind::Floor, TileKind::MultiFloor, TileKind::EndlessFloor,
                           TileKind::OneWayFloor, TileKind::Arrow, TileKind::Ice, TileKind::Gate,
                           TileKind::Key, TileKind::Door, TileKind::Teleporter,
                           TileKind::Crumbling})),
        customOf({{0x1ull, 3}, {0x9f3c2a7b1e0d4c55ull, 23}}),
    };
    for (const Records& records : cases) {
        const std::string text = formatRecords(records);
        EXPECT_EQ(text.rfind(kHeader, 0), 0u) << text;
        const RecordsText read = parseRecords(text);
        EXPECT_EQ(read.records, records) << text;
        EXPECT_FALSE(read.fromNewerVersion);
    }
}

class RecordsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        forgetRecords();
        folder_ = fs::temp_directory_path() /
                  ("velmora_records_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "records.sav";
    }
    void TearDown() override {
        fs::remove_all(folder_);
        forgetRecords();
    }

    void store(const std::string& contents) const {
        std::ofstream(file_, std::ios::binary) << contents;
    }
    std::string stored() const {
        std::ifstream file(file_, std::ios::binary);
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(RecordsOnDisk, AFinishedLevelIsOnDiskAtOnceAndOnlyABetterOneReplacesIt) {
    readRecordsFile(file_);  // missing: no records
    EXPECT_EQ(currentRecords(), Records{});

    EXPECT_TRUE(recordLevelFinished(4, 30, file_));
    EXPECT_EQ(stored(), kHeader + "level 4 30\n");
    EXPECT_TRUE(recordLevelFinished(4, 35, file_));
    EXPECT_EQ(stored(), kHeader + "level 4 30\n");
    recordKindsMet(kindsOf({TileKind::Floor}));
    EXPECT_EQ(stored(), kHeader + "level 4 30\n");  // a level start waits for no disk
    EXPECT_TRUE(saveRecordsIfChanged(file_));
    EXPECT_EQ(stored(), kHeader + "level 4 30\nmet floor\n");
    recordKindsMet(kindsOf({TileKind::Ice}));
    EXPECT_TRUE(recordLevelFinished(4, 12, file_));
    EXPECT_EQ(stored(), kHeader + "level 4 12\nmet floor ice\n");

    forgetRecords();
    readRecordsFile(file_);
    EXPECT_EQ(currentRecords(), recordsOf({{4, 12}}, kindsOf({TileKind::Floor, TileKind::Ice})));
}

TEST_F(RecordsOnDisk, WhatIsNotAReadableRegularFileReadsAsNoRecords) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"huge, no line break",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(10'000'000, 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file_);
        c.make(file_);
        readRecordsFile(file_);
        EXPECT_EQ(currentRecords(), Records{});
    }
}

// Past the bound the game reads, a rewrite would drop what it never saw: the records at
// the start still count, the file is left as it is.
TEST_F(RecordsOnDisk, AFileLargerThanTheGameReadsKeepsItsRecordsAndIsNeverReplaced) {
    const std::string huge = kHeader + "level 3 15\n" + std::string(17'000'000, 'x') + "\nlevel 4 9\n";
    store(huge);
    readRecordsFile(file_);
    EXPECT_EQ(currentRecords(), recordsOf({{3, 15}}));
    EXPECT_TRUE(recordsWereTooLarge());
    EXPECT_FALSE(recordLevelFinished(1, 20, file_));
    EXPECT_TRUE(stored() == huge);

    // Grown past the bound by another game after this one started: left alone too.
    store(kHeader);
    forgetRecords();
    readRecordsFile(file_);
    EXPECT_FALSE(recordsWereTooLarge());
    store(huge);
    EXPECT_FALSE(recordLevelFinished(1, 20, file_));
    EXPECT_TRUE(stored() == huge);
}

// A write never drops a line it did not understand: damaged lines, a level this game does
// not have, a kind of tile it does not know, stay as they stood.
TEST_F(RecordsOnDisk, AWinKeepsTheLinesItDidNotUnderstand) {
    const std::string kept = "level 3 x\nlevel 30 4\nmet floor lava\ncustom 00ab 3\nlevel 6 99999999999\n";
    store(kHeader + "level 0 11\n" + kept);
    readRecordsFile(file_);
    EXPECT_EQ(currentRecords(), recordsOf({{0, 11}}, kindsOf({TileKind::Floor})));
    EXPECT_TRUE(recordLevelFinished(1, 20, file_));
    EXPECT_EQ(stored(), formatRecords(recordsOf({{0, 11}, {1, 20}}, kindsOf({TileKind::Floor}))) + kept);
    // Written again, nothing is doubled.
    EXPECT_TRUE(recordLevelFinished(1, 19, file_));
    EXPECT_EQ(stored(), formatRecords(recordsOf({{0, 11}, {1, 19}}, kindsOf({TileKind::Floor}))) + kept);
}

// Thousands of solved custom levels run far past 64 KiB; a win rewrites the file from what
// was read, so every line must have been read, those of kinds this game does not know too.
TEST_F(RecordsOnDisk, ALargeFileIsReadWholeAndAWinKeepsEveryLine) {
    Records many;
    for (uint64_t i = 1; i <= 3000; ++i) many.customFewestMoves[i * 0x9E3779B97F4A7C15ull] = 40;
    const std::string unknown = "stars 0 3\nlevel-pack sample 3 3\n";
    store(formatRecords(many) + unknown);
    ASSERT_GT(fs::file_size(file_), 64u * 1024u);
    readRecordsFile(file_);
    EXPECT_EQ(currentRecords(), many);
    EXPECT_FALSE(recordsWereTooLarge());

    EXPECT_TRUE(recordLevelFinished(2, 30, file_));
    many.fewestMoves[2] = 30;
    EXPECT_TRUE(stored() == formatRecords(many) + unknown);
}

// A disk that fills up part-way through the write, simulated with a file-size limit.
TEST_F(RecordsOnDisk, AFailedWriteLeavesTheOldFileAndIsTriedAgainLater) {
    store(kHeader + "level 0 11\n");
    readRecordsFile(file_);

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    tiny.rlim_cur = 5;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = recordLevelFinished(1, 20, file_);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(stored(), kHeader + "level 0 11\n");
    // The same finish again, with room on the disk: the record it lost gets there now.
    EXPECT_TRUE(recordLevelFinished(1, 20, file_));
    EXPECT_EQ(stored(), kHeader + "level 0 11\nlevel 1 20\n");
}

TEST_F(RecordsOnDisk, AFileFromANewerVersionIsNeverOverwritten) {
    const std::string newer = "velmora-records 2\nlevel 0 9 stars 3\n";
    store(newer);
    readRecordsFile(file_);
    EXPECT_EQ(currentRecords(), Records{});
    EXPECT_FALSE(recordLevelFinished(0, 11, file_));
    recordKindsMet(kindsOf({TileKind::Ice}));
    EXPECT_FALSE(saveRecordsIfChanged(file_));
    EXPECT_EQ(stored(), newer);
}

// Permissions do not bind root: run as root, the test drops to "nobody" (and back) around
// the calls a mode must refuse.
class AsNobody {
public:
    AsNobody() : root_(::geteuid() == 0) {
        if (root_) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~AsNobody() {
        if (root_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    bool root_;
};

// Another game closed in the same folder while this one ran: each level keeps the fewer
// moves of the two, the kinds met add up, and this game's memory takes the merge in.
TEST_F(RecordsOnDisk, AnotherGamesRecordsAreMergedNotErased) {
    readRecordsFile(file_);  // nothing yet
    recordKindsMet(kindsOf({TileKind::Floor}));
    store(kHeader + "level 0 11\nlevel 2 30\nlevel 3 20\nmet ice\nstars 0 3\n");

    EXPECT_TRUE(recordLevelFinished(2, 25, file_));
    EXPECT_TRUE(recordLevelFinished(3, 40, file_));
    const Records merged = recordsOf({{0, 11}, {2, 25}, {3, 20}}, kindsOf({TileKind::Floor, TileKind::Ice}));
    EXPECT_EQ(stored(), formatRecords(merged) + "stars 0 3\n");  // a later game's line kept
    EXPECT_EQ(currentRecords(), merged);

    // A newer game wrote its own format meanwhile: left as it is.
    const std::string newer = "velmora-records 2\nlevel 0 9 stars 3\n";
    store(newer);
    EXPECT_FALSE(recordLevelFinished(4, 12, file_));
    EXPECT_EQ(stored(), newer);
}

TEST_F(RecordsOnDisk, AnUnreadableFileIsNeverReplaced) {
    const std::string kept = kHeader + "level 0 11\n";
    store(kept);
    fs::permissions(file_, fs::perms::none);
    {
        AsNobody nobody;
        readRecordsFile(file_);
    }
    EXPECT_TRUE(recordsWereUnreadable());
    EXPECT_FALSE(recordLevelFinished(1, 20, file_));
    recordKindsMet(kindsOf({TileKind::Ice}));
    EXPECT_FALSE(saveRecordsIfChanged(file_));
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(stored(), kept);
}

// The folder refuses new files, the records file itself is writable: rewritten in place,
// shorter contents leaving no tail of the old ones.
TEST_F(RecordsOnDisk, AReadOnlyFolderGetsItsRecordsInPlace) {
    store(kHeader + "level 5 1000\nzzzz zzzz zzzz\n");
    readRecordsFile(file_);
    fs::permissions(file_, fs::perms::all);
    fs::permissions(folder_, fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write));
    bool written = false;
    {
        AsNobody nobody;
        written = recordLevelFinished(5, 7, file_);
    }
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_TRUE(written);
    EXPECT_EQ(stored(), kHeader + "level 5 7\nzzzz zzzz zzzz\n");
    EXPECT_FALSE(fs::exists(folder_ / "records.sav.tmp"));
}

} // namespace
} // namespace velmora

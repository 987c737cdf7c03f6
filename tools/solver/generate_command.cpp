/*
 * Makes a run of levels from consecutive seeds and writes each one into a folder. The readers each
 * check one option's text and store its value in GenerateOptions, handing back a sentence when it
 * is bad. Once they are done, readyToGenerate confirms that seed, band and folder are given and
 * prepares the folder. runGenerate dereferences those three without checking them, so it must come
 * after.
 */
#include "generate_command.h"

#include "levels/folder/level_saving.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace velmora::generator {
namespace {

constexpr long kMostLevels = 100000;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Accepts the text only if all of it is one number that fits the type: "12x", " 12", "+12" and an
// overflowing value all give nullopt, as does "-1" for an unsigned type.
template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The kinds are not part of the name, so two runs that differ only in their kinds use the same
// file names.
std::string fileNameOf(int band, uint64_t seed) {
    return "band" + std::to_string(band) + "-" + std::to_string(seed) + ".lvl";
}

} // namespace

// On a refusal the options keep their earlier count, as the value is stored only after the range
// check.
std::optional<std::string> readCount(std::string_view text, GenerateOptions& options) {
    const auto count = number<long>(text);
    if (!count || *count < 1 || *count > kMostLevels)
        return "--generate needs a number of levels from 1 to " + std::to_string(kMostLevels) + ", not " + inQuotes(text) + ".";
    options.count = *count;
    return std::nullopt;
}

std::optional<std::string> readSeed(std::string_view text, GenerateOptions& options) {
    const auto seed = number<uint64_t>(text);
    if (!seed) return "The seed must be a whole number from 0 to 18446744073709551615, not " + inQuotes(text) + ".";
    options.seed = *seed;
    return std::nullopt;
}

std::optional<std::string> readBand(std::string_view text, GenerateOptions& options) {
    const auto band = number<int>(text);
    if (!band || *band < 1 || *band > kBands)
        return "The band must be a whole number from 1 to " + std::to_string(kBands) + ", not " + inQuotes(text) + ".";
    options.band = *band;
    return std::nullopt;
}

std::optional<std::string> readKinds(std::string_view text, GenerateOptions& options) {
    KindParse parsed = parseKinds(text);
    if (!parsed.kinds) return parsed.refusal;
    options.kinds = parsed.kinds;
    return std::nullopt;
}

// Checks what is missing first, so an incomplete command does not leave a new folder behind.
std::optional<std::string> readyToGenerate(const GenerateOptions& options) {
    if (!options.seed) return std::string("--generate needs --seed S, the number the levels are made from.");
    if (!options.band) return std::string("--generate needs --band B, from 1 (first steps) to 5 (hardest).");
    if (!options.out) return std::string("--generate needs --out DIR, the folder the levels are written into.");
    namespace fs = std::filesystem;
    const fs::path folder(*options.out);
    std::error_code error;
    // The error_code form reports a missing path through the status instead of throwing. It may
    // set error as well, but create_directories clears that when it succeeds.
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status))
        return "Cannot write levels into " + inQuotes(*options.out) + ": it is not a folder.";
    if (!fs::exists(status)) {
        fs::create_directories(folder, error);
        if (error) return "Cannot make the folder " + inQuotes(*options.out) + ": " + error.message() + ".";
    }
    // Adding a file to a folder takes both write and search permission, so both are asked for
    // before any time is spent generating.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "Cannot write levels into " + inQuotes(*options.out) + ": the folder is not writable.";
    return std::nullopt;
}

// Stops at the first failure; levels written before it stay in the folder.
int runGenerate(const GenerateOptions& options) {
    const std::filesystem::path folder(*options.out);
    for (long k = 0; k < options.count; ++k) {
        Request request;
        // With seed 7 and count 3 the levels come from seeds 7, 8 and 9, each independent of how
        // many were asked for.
        request.seed = *options.seed + static_cast<uint64_t>(k);  // wraps past the largest
        request.band = *options.band;
        request.kinds = options.kinds;
        const auto started = std::chrono::steady_clock::now();
        const Generation generation = generateLevel(request);
        // Taken before the save, so the printed time covers generation alone.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!generation.level) {
            // The four refusal counts are read by position, so their order must match the wording
            // of the message below.
            const auto& refused = generation.refused;
            std::fprintf(stderr,
                         "velmora-solve: no level of band %d came from seed %llu within %d candidates (%d did not "
                         "fit the board, %d were drawn wrong; refused as not winnable %d, tiles not needed %d, too few decisions %d, "
                         "out of the band %d).\n",
                         request.band, static_cast<unsigned long long>(request.seed), generation.candidates,
                         generation.unbuilt, generation.misdrawn, refused[0], refused[1], refused[2], refused[3]);
            return 1;
        }
        const std::string name = fileNameOf(request.band, request.seed);
        const LevelSave saved = saveLevelText(folder / name, generation.level->text);
        if (!saved.saved()) {
            std::fprintf(stderr, "velmora-solve: cannot write %s.\n", (folder / name).c_str());
            return 2;
        }
        const Judgement& judged = generation.level->judgement;
        std::printf("%s  par %3d  decisions %2d  rating %5.1f  candidates %3d  %.2f s\n", name.c_str(), judged.par,
                    judged.measures.decisions, judged.rating, generation.candidates, seconds);
        // Output to a pipe or file is normally held back in a buffer; flushing shows each level as
        // soon as it is done.
        std::fflush(stdout);
    }
    return 0;
}

} // namespace velmora::generator

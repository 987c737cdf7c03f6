// velmora-generate-bench: the generator's speed. For each band, levels from fixed seeds
// (1, 2, ...) with the band's own kinds; per band the median and worst processor seconds a
// level took, levels a minute on one core, the candidates each level took (median, worst),
// the most the solver's tables held for a kept level and the process's peak resident memory
// once the band is done (it only grows), and how many seeds gave no level (named on stderr).
//   velmora-generate-bench [levels per band (100)] [band (all)]
#include "generator/generator.h"

#include <sys/resource.h>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace velmora;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    std::printf("| band | levels | median s | worst s | levels a minute | candidates median | candidates worst | "
                "tables MB worst | peak resident MB | no level |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int band = 1; band <= generator::kBands; ++band) {
        if (only != 0 && band != only) continue;
        std::vector<double> seconds;
        std::vector<int> candidates;
        double tablesMb = 0;
        int failed = 0;
        for (int seed = 1; seed <= count; ++seed) {
            const double started = threadSeconds();
            const generator::Generation made =
                generator::generateLevel({.seed = static_cast<uint64_t>(seed), .band = band, .kinds = std::nullopt});
            seconds.push_back(threadSeconds() - started);
            candidates.push_back(made.candidates);
            if (!made.level) {
                ++failed;
                std::fprintf(stderr, "band %d, seed %d: no level (kinds %s)\n", band, seed,
                             generator::kindsOf({.seed = static_cast<uint64_t>(seed), .band = band, .kinds = std::nullopt}).characters().c_str());
                continue;
            }
            tablesMb = std::max(tablesMb, static_cast<double>(made.level->judgement.check.bytesHeld) / (1 << 20));
        }
        double total = 0;
        for (double s : seconds) total += s;
        std::printf("| %d | %d | %.3f | %.3f | %.0f | %d | %d | %.1f | %.0f | %d |\n", band, count, median(seconds),
                    *std::max_element(seconds.begin(), seconds.end()), 60.0 * count / total, median(candidates),
                    *std::max_element(candidates.begin(), candidates.end()), tablesMb, peakResidentMb(), failed);
        std::fflush(stdout);
    }
    return 0;
}

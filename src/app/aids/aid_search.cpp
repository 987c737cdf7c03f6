#include "app/aids/aid_search.h"

#include "levels/catalogue.h"
#include "levels/par.h"
#include "solver/search.h"

namespace velmora::aids {
namespace {

// Enough for a shortest solution from the start of every level but the teleporter one, at
// a fraction of the solver's own budget in time and memory. A board the search cannot
// settle within it gets no hint rather than a wrong one.
constexpr uint64_t kHintBudget = 200'000;

// The next key of the stored solution when `state` lies on its way.
std::optional<Direction> nextStoredMove(int level, const solver::SettledState& state) {
    const std::string_view solution = levelSolution(level);
    solver::SettledState on = solver::initialState(level);
    for (const char letter : solution) {
        const auto d = solver::directionOfLetter(letter);
        if (!d) return std::nullopt;
        if (on == state) return d;
        const auto outcome = solver::applyMove(on, *d, teleportPairs(level));
        if (outcome) on = outcome->state;
    }
    return std::nullopt;
}

} // namespace

AidAnswer answer(const AidRequest& request, const std::atomic<bool>& stop) {
    AidAnswer result{request.question, request.version, std::nullopt, std::nullopt};
    const TeleportPairs& pairs = teleportPairs(request.level);
    if (request.question == Question::Hint) {
        if (const auto stored = nextStoredMove(request.level, request.state)) {
            result.winnable = true;
            result.firstMove = stored;
            return result;
        }
    }
    // The quick depth-first check first: a lost board is proven lost long before a
    // shortest search would have seen all of it.
    const solver::Verdict winnable =
        solver::stillWinnable(request.state, pairs, solver::kWinnableBudget, &stop);
    if (winnable == solver::Verdict::OverBudget && request.question == Question::StillWinnable)
        return result;
    if (winnable != solver::Verdict::OverBudget) result.winnable = winnable == solver::Verdict::Yes;
    if (request.question != Question::Hint || winnable == solver::Verdict::No) return result;
    const solver::ShortestSolution shortest =
        solver::solveShortest(request.state, pairs, kHintBudget, &stop);
    if (shortest.solved == solver::Verdict::No) result.winnable = false;
    if (shortest.solved == solver::Verdict::Yes) {
        result.winnable = true;
        if (!shortest.moves.empty()) result.firstMove = solver::directionOfLetter(shortest.moves.front());
    }
    return result;
}

AidSearch::AidSearch() : worker_("aidSearch", [this] { run(); }) {}

AidSearch::~AidSearch() { stop(); }

void AidSearch::ask(const AidRequest& request) {
    bool launch = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = request;
        stopRunning_ = true;
        launch = !busy_;
        busy_ = true;
    }
    // A run that found nothing more to do has already left its loop: this waits only for
    // its thread to end.
    if (launch) worker_.launch();
}

std::vector<AidAnswer> AidSearch::takeAnswers() {
    std::lock_guard lock(mutex_);
    std::vector<AidAnswer> taken;
    taken.swap(answers_);
    return taken;
}

void AidSearch::stop() {
    {
        std::lock_guard lock(mutex_);
        pending_.reset();
        stopRunning_ = true;
    }
    worker_.wait();
}

void AidSearch::wait() { worker_.wait(); }

void AidSearch::run() {
    for (;;) {
        AidRequest request;
        {
            std::lock_guard lock(mutex_);
            if (!pending_) {
                busy_ = false;
                return;
            }
            request = *pending_;
            pending_.reset();
            stopRunning_ = false;
        }
        AidAnswer found = answer(request, stopRunning_);
        std::lock_guard lock(mutex_);
        // Stopped for a newer question: what it found is partial or moot.
        if (!stopRunning_) answers_.push_back(found);
    }
}

} // namespace velmora::aids

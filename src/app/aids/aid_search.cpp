#include "app/aids/aid_search.h"

#include "levels/catalogue.h"
#include "levels/par.h"
#include "solver/search.h"

namespace velmora::aids {
namespace {

// The hint's shortest search stops here: on a slow machine it and the quick check before
// it answer within half a second. A board whose shortest way is not proven within it
// gets the first key of any win instead.
constexpr uint64_t kHintShortestBudget = 60'000;
// Past the quick check, a board the depth-first search has not settled is searched again
// with a budget this many times larger each round, up to the last: the "thinking" mark
// shows meanwhile, and a newer question stops it.
constexpr uint64_t kWinBudgetGrowth = 8;
constexpr uint64_t kLastWinBudget = 2'600'000;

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

// Whether the level can still be finished, within the quick check's budget.
AidAnswer answerStillWinnable(AidAnswer result, const AidRequest& request, const std::atomic<bool>& stop) {
    const solver::Verdict winnable =
        solver::stillWinnable(request.state, teleportPairs(request.level), solver::kWinnableBudget, &stop);
    if (winnable != solver::Verdict::OverBudget) result.winnable = winnable == solver::Verdict::Yes;
    return result;
}

// The first key of a shortest way when one is proven within the hint's budget, else the
// first key of any win; nothing but "lost" when no win is left.
AidAnswer answerHint(AidAnswer result, const AidRequest& request, const std::atomic<bool>& stop) {
    if (const auto stored = nextStoredMove(request.level, request.state)) {
        result.winnable = true;
        result.firstMove = stored;
        return result;
    }
    const TeleportPairs& pairs = teleportPairs(request.level);
    // Depth first before best first: a lost board is proven lost long before a shortest
    // search would have seen all of it.
    const solver::AnyWin quick = solver::findAnyWin(request.state, pairs, solver::kWinnableBudget, &stop);
    if (quick.found == solver::Verdict::No) {
        result.winnable = false;
        return result;
    }
    const solver::ShortestSolution shortest =
        solver::solveShortest(request.state, pairs, kHintShortestBudget, &stop);
    if (shortest.solved != solver::Verdict::OverBudget) {
        result.winnable = shortest.solved == solver::Verdict::Yes;
        if (!shortest.moves.empty()) result.firstMove = solver::directionOfLetter(shortest.moves.front());
        return result;
    }
    solver::AnyWin win = quick;
    for (uint64_t budget = solver::kWinnableBudget * kWinBudgetGrowth;
         win.found == solver::Verdict::OverBudget && budget <= kLastWinBudget && !stop.load();
         budget *= kWinBudgetGrowth)
        win = solver::findAnyWin(request.state, pairs, budget, &stop);
    if (win.found != solver::Verdict::OverBudget) result.winnable = win.found == solver::Verdict::Yes;
    result.firstMove = win.firstMove;
    return result;
}

} // namespace

AidAnswer answer(const AidRequest& request, const std::atomic<bool>& stop) {
    const AidAnswer blank{request.question, request.version, std::nullopt, std::nullopt};
    return request.question == Question::Hint ? answerHint(blank, request, stop)
                                              : answerStillWinnable(blank, request, stop);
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

#include "app/aids/aid_search.h"

#include "levels/builtin/catalogue.h"
#include "par/par.h"
#include "solver/search.h"

namespace velmora::aids {
namespace {

// The hint asks searches in turn, each within a budget, so that it comes within half a
// second of the worker's processor time: a short depth-first look (lost boards are proven
// lost long before a shortest search would have seen all of them), a shortest search, then
// a best-first search for a win near the shortest and a longer depth-first one, whose first
// key of a win is the hint when the shortest way is not proven in time. A board costs ten
// times more to search on some levels than on others: the best-first budgets are in time.
constexpr uint64_t kGlanceBudget = 2'000;
constexpr uint64_t kHintShortestBudget = 200'000;
constexpr solver::TimeBudget kHintShortestTime{300'000};
constexpr solver::TimeBudget kHintNearWinTime{120'000};
// A board none of them settles (the "thinking" mark shows meanwhile, and a newer question
// stops the search) gets the shortest search's full budget, then the depth-first search
// with a budget this many times larger each round, up to the last.
constexpr uint64_t kWinBudgetGrowth = 8;
constexpr uint64_t kLastWinBudget = 2'600'000;
// Each board the lost press's search looks at: the quick check, then a search for a win near
// the shortest within this much of the thread's time.
constexpr solver::TimeBudget kLostPressNearWinTime{60'000};

// The next key of the stored solution when `state` lies on its way.
std::optional<Direction> nextStoredMove(int level, const solver::SettledState& state) {
    // A level from a file has no stored solution: the searches alone answer.
    if (isCustomLevel(level)) return std::nullopt;
    const std::string_view solution = levelSolution(level);
    solver::SettledState on = solver::initialState(grid(level), moveBudget(level));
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

AidAnswer withShortest(AidAnswer result, const solver::ShortestSolution& shortest) {
    result.winnable = shortest.solved == solver::Verdict::Yes;
    if (!shortest.moves.empty()) result.firstMove = solver::directionOfLetter(shortest.moves.front());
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
    const solver::AnyWin glance = solver::findAnyWin(request.state, pairs, kGlanceBudget, &stop);
    if (glance.found == solver::Verdict::No) {
        result.winnable = false;
        return result;
    }
    const solver::ShortestSolution shortest =
        solver::solveShortest(request.state, pairs, kHintShortestBudget, &stop, kHintShortestTime);
    if (shortest.solved != solver::Verdict::OverBudget) return withShortest(result, shortest);
    const solver::AnyWin near =
        solver::findNearWin(request.state, pairs, solver::kShortestBudget, &stop, kHintNearWinTime);
    if (near.found != solver::Verdict::OverBudget) {
        result.winnable = near.found == solver::Verdict::Yes;
        result.firstMove = near.firstMove;
        return result;
    }
    const solver::AnyWin quick = glance.found == solver::Verdict::Yes
                                     ? glance
                                     : solver::findAnyWin(request.state, pairs, solver::kWinnableBudget, &stop);
    if (quick.found != solver::Verdict::OverBudget) {
        result.winnable = quick.found == solver::Verdict::Yes;
        result.firstMove = quick.firstMove;
        return result;
    }
    const solver::ShortestSolution longer = solver::solveShortest(request.state, pairs, solver::kShortestBudget, &stop);
    if (longer.solved != solver::Verdict::OverBudget) return withShortest(result, longer);
    solver::AnyWin win = quick;
    for (uint64_t budget = solver::kWinnableBudget * kWinBudgetGrowth;
         win.found == solver::Verdict::OverBudget && budget <= kLastWinBudget && !stop.load();
         budget *= kWinBudgetGrowth)
        win = solver::findAnyWin(request.state, pairs, budget, &stop);
    if (win.found != solver::Verdict::OverBudget) result.winnable = win.found == solver::Verdict::Yes;
    result.firstMove = win.firstMove;
    return result;
}

// Whether the level can be won from `board`: on the stored solution's way at once, else by
// the hint's glance, the quick check, then a search for a win near the shortest.
solver::Verdict winnableFrom(const solver::SettledState& board, const std::vector<solver::SettledState>& way,
                             const TeleportPairs& pairs, const std::atomic<bool>& stop) {
    for (const solver::SettledState& on : way)
        if (on == board) return solver::Verdict::Yes;
    const solver::Verdict glance = solver::findAnyWin(board, pairs, kGlanceBudget, &stop).found;
    if (glance != solver::Verdict::OverBudget) return glance;
    const solver::Verdict quick = solver::stillWinnable(board, pairs, solver::kWinnableBudget, &stop);
    if (quick != solver::Verdict::OverBudget) return quick;
    return solver::findNearWin(board, pairs, solver::kShortestBudget, &stop, kLostPressNearWinTime).found;
}

AidAnswer answerLostPress(AidAnswer result, const AidRequest& request, const std::atomic<bool>& stop) {
    const std::vector<solver::SettledState>& path = request.path;
    if (path.empty()) return result;
    const TeleportPairs& pairs = teleportPairs(request.level);
    std::vector<solver::SettledState> way;
    if (!isCustomLevel(request.level)) {
        way.push_back(solver::initialState(grid(request.level), moveBudget(request.level)));
        for (const char letter : levelSolution(request.level))
            if (const auto d = solver::directionOfLetter(letter))
                if (const auto outcome = solver::applyMove(way.back(), *d, pairs)) way.push_back(outcome->state);
    }
    const solver::Verdict atStart = winnableFrom(path.front(), way, pairs, stop);
    if (atStart == solver::Verdict::OverBudget) return result;
    result.winnable = false;
    if (atStart == solver::Verdict::No) {
        result.lostAtPress = 0;
        return result;
    }
    // path[won] can be won, path[lost] cannot. A lost board reaches fewer boards than those
    // before it, so the search steps back from the end, twice as far each time, before it
    // halves what is left.
    size_t won = 0;
    size_t lost = path.size() - 1;
    for (size_t step = 1; lost - won > 1 && !stop.load(); step *= 2) {
        const size_t probe = lost - won > step ? lost - step : won + 1;
        const solver::Verdict verdict = winnableFrom(path[probe], way, pairs, stop);
        if (verdict == solver::Verdict::OverBudget) return result;
        if (verdict == solver::Verdict::Yes) {
            won = probe;
            break;
        }
        lost = probe;
    }
    while (lost - won > 1 && !stop.load()) {
        const size_t middle = won + (lost - won) / 2;
        const solver::Verdict verdict = winnableFrom(path[middle], way, pairs, stop);
        if (verdict == solver::Verdict::OverBudget) return result;
        (verdict == solver::Verdict::Yes ? won : lost) = middle;
    }
    if (lost - won == 1) result.lostAtPress = static_cast<int>(lost);
    return result;
}

} // namespace

AidAnswer answer(const AidRequest& request, const std::atomic<bool>& stop) {
    const AidAnswer blank{request.question, request.version, std::nullopt, std::nullopt};
    switch (request.question) {
    case Question::StillWinnable: return answerStillWinnable(blank, request, stop);
    case Question::LostMove: return answerLostPress(blank, request, stop);
    case Question::Hint:
    case Question::ShowMove: break;
    }
    return answerHint(blank, request, stop);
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

bool AidSearch::idle() {
    std::lock_guard lock(mutex_);
    return !busy_;
}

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

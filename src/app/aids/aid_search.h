#pragma once
// The questions the aids ask the solver about a settled board, answered on a worker of
// their own so that no frame waits for a search. The main thread asks and collects plain
// answers; the worker touches nothing else.
#include "core/board.h"
#include "core/time/worker.h"
#include "solver/settled_model.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora::aids {

enum class Question {
    StillWinnable,  // after each move: can the level still be finished?
    Hint,           // on request: the first move of a win (which also says whether)
    ShowMove,       // the solution shown: the next move, found as the hint's
    LostMove,       // H on a lost level: which press lost it
};

struct AidRequest {
    Question question;
    uint64_t version;  // of the board asked about (UndoHistory::version)
    int level;         // the built-in level the board belongs to
    solver::SettledState state;
    // LostMove: the boards from the level's start to `state`, one a press.
    std::vector<solver::SettledState> path{};
};

struct AidAnswer {
    Question question;
    uint64_t version;
    std::optional<bool> winnable;         // nothing: the search gave up
    std::optional<Direction> firstMove;   // a hint, when the level can still be won
    // LostMove: the press (1 for the first) after which the level could no longer be won,
    // 0 when it never could; nothing when a board on the way could not be decided.
    std::optional<int> lostAtPress{};
};

// The search behind both questions; stops early when `stop` is set. A board on the way of
// the level's stored shortest solution takes its hint from there: the rest of a shortest
// solution is a shortest one from where it stands. Elsewhere the hint is the first key of a
// shortest way when one is proven within a budget, else of any win the depth-first search
// finds, given ever larger budgets until it settles the board or `stop` is set.
// The lost press is found by halving the path: a lost board stays lost whatever follows, so
// the boards up to it can be won and those after it cannot. Boards on the stored solution's
// way can be won without a search.
AidAnswer answer(const AidRequest& request, const std::atomic<bool>& stop);

class AidSearch {
public:
    AidSearch();
    ~AidSearch();
    AidSearch(const AidSearch&) = delete;
    AidSearch& operator=(const AidSearch&) = delete;

    // Main thread. The newest request replaces one not yet started and stops a running
    // one: only the board the player sees now is worth an answer.
    void ask(const AidRequest& request);
    // Main thread. The answers found since the last call, oldest first.
    std::vector<AidAnswer> takeAnswers();
    // Drops every question and waits for the worker (the way out, a level's end in tests).
    void stop();
    // Returns once every question asked so far is answered (tests).
    void wait();
    // Main thread. No question waits or is being answered.
    bool idle();

private:
    void run();

    std::mutex mutex_;
    std::optional<AidRequest> pending_;
    bool busy_ = false;  // a run is under way or about to start
    std::vector<AidAnswer> answers_;
    std::atomic<bool> stopRunning_{false};
    Worker worker_;
};

} // namespace velmora::aids

#include "app/aids/aid_search.h"

#include "solver/search.h"

namespace velmora::aids {
namespace {

// About a second of searching on this kind of machine; a board the search cannot settle
// within it gets no notice and no hint rather than a wrong one.
constexpr uint64_t kStateLimit = 50000;

} // namespace

AidAnswer answer(const AidRequest& request, const std::atomic<bool>& stop) {
    AidAnswer result{request.question, request.version, std::nullopt, std::nullopt};
    const auto solution = solver::solveWithin(request.state, *request.pairs, kStateLimit, &stop);
    if (!solution) return result;
    result.winnable = solution->solved;
    if (request.question == Question::Hint && !solution->moves.empty())
        result.firstMove = solver::directionOfLetter(solution->moves.front());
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

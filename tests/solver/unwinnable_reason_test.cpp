#include "solver/unwinnable_reason.h"

#include "support/drawn_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::solver {
namespace {

using velmora::testing::drawnState;

// A drawn cell: drawnState puts the drawing's column 0, row 0 at board column 1, row 1.
int drawnCell(int column, int row) { return cellAt(column + 1, row + 1); }

UnwinnableReason explain(const SettledState& start) {
    return explainUnwinnable(start, {}, TimeBudget::zero(), 0);
}

// One small drawing a reason, each unwinnable for that reason alone.
TEST(UnwinnableReason, NamesTheReasonAndItsCells) {
    struct Case {
        const char* why;
        std::vector<std::string> rows;
        int budget;
        UnwinnableWhy expected;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"a floor walled off", {"######", "#So#o#", "######"}, -1, UnwinnableWhy::OutOfReach, {drawnCell(4, 1)}},
        // The door's key lies in a pocket of its own: the key and the door are framed.
        {"a key walled off", {"########", "#SoDo#K#", "########"}, -1, UnwinnableWhy::KeyOutOfReach,
         {drawnCell(3, 1), drawnCell(6, 1)}},
        // Entered moving down only, under a wall: the block comes from the side.
        {"a one-way floor entered from nowhere", {"####", "#Sd#", "####"}, -1, UnwinnableWhy::OneWayNeverEntered,
         {drawnCell(2, 1)}},
        // At the end of a corridor that crumbles behind the block: one visit of two.
        {"a two-visit floor in a dead end", {"#####", "#Sop#", "#####"}, -1, UnwinnableWhy::TooFewVisits,
         {drawnCell(3, 1)}},
        {"three floors, a budget of two", {"######", "#Sooo#", "######"}, 2, UnwinnableWhy::BudgetTooSmall, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const UnwinnableReason reason = explain(drawnState(c.rows, c.budget));
        EXPECT_EQ(reason.why, c.expected);
        EXPECT_EQ(reason.cells, c.cells);
    }
}

TEST(UnwinnableReason, GivesTheFiguresItsSentenceNeeds) {
    const UnwinnableReason visits = explain(drawnState({"#####", "#Sop#", "#####"}));
    EXPECT_EQ(visits.visitsNeeded, 2);
    EXPECT_EQ(visits.visitsPossible, 1);
    const UnwinnableReason key = explain(drawnState({"########", "#SoHo#L#", "########"}));
    EXPECT_EQ(key.keyLetter, 1);
    const UnwinnableReason budget = explain(drawnState({"######", "#Sooo#", "######"}, 2));
    EXPECT_EQ(budget.par, 3);
    EXPECT_EQ(budget.budget, 2);
}

// Two arms from the start: either can be finished, never both. The floor left over on the
// route that finishes the most is framed.
TEST(UnwinnableReason, ArmsThatCutEachOffAreNamedWithTheFloorLeftOver) {
    const UnwinnableReason reason = explain(drawnState({"#####", "#oSo#", "#####"}));
    EXPECT_EQ(reason.why, UnwinnableWhy::CutOff);
    ASSERT_EQ(reason.cells.size(), 1u);
    EXPECT_TRUE(reason.cells[0] == drawnCell(1, 1) || reason.cells[0] == drawnCell(3, 1));
}

// Past its memory budget it claims nothing.
TEST(UnwinnableReason, SaysNothingPastItsBudget) {
    const UnwinnableReason reason =
        explainUnwinnable(drawnState({"######", "#So#o#", "######"}), {}, TimeBudget::zero(), 1);
    EXPECT_EQ(reason.why, UnwinnableWhy::NoSimpleReason);
    EXPECT_TRUE(reason.cells.empty());
}

} // namespace
} // namespace velmora::solver

/*
 * Checks the row bar's text and buttons through RowCommands::at, which works them out from a
 * position, a count, two flags and the wording, so no core or database is needed. One test walks a
 * table of states, the other turns adds and deletes off.
 */
#include "entryform/RowCommands.h"

#include <gtest/gtest.h>

#include <array>

// The row bar's states for rows a screen keeps itself, with its own wording
// of a pending row and of no rows.
namespace {

TEST(RowCommandsAt, FollowThePositionTheEditAndThePendingRow)
{
    // The default wording shows a pending row as the count plus one and puts blanks around the
    // text for no rows.
    const RowPositionWords plain;
    const RowPositionWords own{"New", "0 of 0"};
    struct Case {
        const char* what;
        int position, count;
        bool adding, dirty;
        // Held by reference, so the two wordings above must be declared before the cases and
        // outlive them.
        const RowPositionWords& words;
        const char* text;
        // first, previous, next, last, addNew, remove, save
        std::array<bool, 7> on;
    };
    // A pending row is numbered from the count, not from the position: at 2 of 3 it reads 4 of 4.
    // It can be saved even when there are no stored rows, and it turns off the other commands with
    // or without an edit.
    const Case cases[] = {
        {"no rows", 0, 0, false, false, plain, " 0 of 0 ", {false, false, false, false, true, false, false}},
        {"no rows, own words", 0, 0, false, false, own, "0 of 0", {false, false, false, false, true, false, false}},
        {"only row", 1, 1, false, false, own, "1 of 1", {false, false, false, false, true, true, true}},
        {"first of three", 1, 3, false, false, own, "1 of 3", {false, false, true, true, true, true, true}},
        {"middle", 2, 3, false, false, own, "2 of 3", {true, true, true, true, true, true, true}},
        {"last", 3, 3, false, false, own, "3 of 3", {true, true, false, false, true, true, true}},
        {"edited", 2, 3, false, true, own, "2 of 3", {false, false, false, false, false, false, true}},
        {"pending", 2, 3, true, false, plain, "4 of 4", {false, false, false, false, false, false, true}},
        {"pending, own words", 2, 3, true, true, own, "New", {false, false, false, false, false, false, true}},
        {"pending on no rows", 0, 0, true, false, own, "New", {false, false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const RowCommands r = RowCommands::at(c.position, c.count, c.adding, c.dirty, c.words);
        EXPECT_EQ(r.position, c.text) << c.what;
        EXPECT_EQ((std::array{r.first, r.previous, r.next, r.last, r.addNew, r.remove, r.save}), c.on) << c.what;
    }
}

// The last argument of at() says whether the screen allows adds and deletes.
TEST(RowCommandsAt, WithoutAddsAndDeletesKeepsThemOff)
{
    // Position 0 is tried as well, as that is where an add would otherwise be the one command on.
    for (const int position : {0, 1, 2}) {
        const RowCommands r = RowCommands::at(position, 2, false, false, {}, false);
        EXPECT_FALSE(r.addNew || r.remove) << position;
    }
}

} // namespace

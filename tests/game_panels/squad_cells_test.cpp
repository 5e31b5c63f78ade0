// The squad table's columns: headings and widths, and what a row shows in each column,
// including the values a row may lack.
#include "text_helpers.h"

#include "database/persons/actual_persons.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "game_panels/info_panels/squad_cells.h"
#include "game_screens/team_screen_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CELL
{
    std::string text;
    int32_t sort_key = 0;
    std::string tooltip;
};

// The text, tooltip and sort key start from marker values that no real cell here would give, so a
// test can tell a value that squad_cell_text left alone from one it cleared.
CELL cell(uint8_t type, uint8_t kind, const TS_SQUAD_PLAYER &row)
{
    RAW_STRING text("(kept)");
    RAW_STRING tooltip("(old)");
    CELL out;
    out.sort_key = 12345;
    squad_cell_text(type, kind, row, text, out.sort_key, tooltip);
    out.text = text_of(text);
    out.tooltip = text_of(tooltip);
    return out;
}

// The text starts empty, so "" is also what comes back when squad_column_heading sets nothing.
std::string heading(uint8_t type, uint8_t kind, bool short_form)
{
    RAW_STRING text;
    squad_column_heading(type, kind, short_form, text);
    return text_of(text);
}

// The row points at the player and the player at the two names. All four are members of the
// fixture, so the pointers hold for the whole of a test.
class SquadCells : public testing::Test
{
protected:
    void SetUp() override
    {
        first.set_text(RAW_STRING("Ada"));
        second.set_text(RAW_STRING("Quill"));
        player.set_first_name(&first);
        player.set_second_name(&second);
        row.person = &player;
    }

    PERSON_NAME first;
    PERSON_NAME second;
    ACTUAL_PLAYER player;
    TS_SQUAD_PLAYER row;
};

} // namespace

TEST_F(SquadCells, ValuesARowLacksShowADashOrNothing)
{
    // A negative squad number can still stand for one to show: -7 appears as 5 in both text and
    // sort key, while -1 means none and gives empty text with key 0.
    row.squad_number = -7;
    EXPECT_EQ(cell(2, 0, row).text, "5");
    EXPECT_EQ(cell(2, 0, row).sort_key, 5);
    row.squad_number = -1;
    EXPECT_EQ(cell(2, 0, row).text, "");
    EXPECT_EQ(cell(2, 0, row).sort_key, 0);

    // No wage: the tooltip still names the player.
    row.wage = -1;
    const CELL unpaid = cell(11, 0, row);
    EXPECT_EQ(unpaid.text, "-");
    EXPECT_EQ(unpaid.tooltip, "Ada Quill is not earning a wage");
    // The missing wage keeps its raw -1 as the sort key, unlike the missing squad number above,
    // whose key is 0.
    EXPECT_EQ(unpaid.sort_key, -1);

    // No contract: the expiry's year is 1900.
    EXPECT_EQ(cell(12, 0, row).text, "-");
    row.contract_expiry = QV_SHORT_DATE(30, 6, 2004, 0);
    EXPECT_NE(cell(12, 0, row).text, "-");
    // The key is the date's own value, so the order does not depend on how the date is worded.
    EXPECT_EQ(cell(12, 0, row).sort_key, int32_t(row.contract_expiry.get_value()));

    // Attributes: a hidden one, and a kind past the row's 42.
    row.attributes[5] = 14;
    row.attributes[6] = -1;
    EXPECT_EQ(cell(17, 5, row).text, "14");
    EXPECT_EQ(cell(17, 5, row).sort_key, 14);
    EXPECT_EQ(cell(17, 6, row).text, "-");
    // Valid attribute kinds run from 0 to 41, so 42 is the first one outside and 255 the highest a
    // uint8_t can hold. Both must give the dash without reading the array.
    EXPECT_EQ(cell(17, 42, row).text, "-");
    EXPECT_EQ(cell(17, 255, row).text, "-");

    // Notes: a count, none, a kind the row has no count of.
    row.note_counts[1] = 3;
    EXPECT_EQ(cell(20, 1, row).text, "3");
    // An empty cell means a count of zero, while a dash means there is no such count. The heading
    // is less strict: kind 7 still gets the general "Notes".
    EXPECT_EQ(cell(20, 0, row).text, "");
    EXPECT_EQ(cell(20, 7, row).text, "-");
    EXPECT_EQ(heading(20, 7, true), "Notes");
    // A statistic the records have no text for.
    EXPECT_EQ(cell(19, 200, row).text, "-");

    // A status value and a type outside the list set no text and no sort key.
    for (uint8_t type : {18, 23, 255}) {
        // The text marker survives, but the old tooltip becomes empty and the key goes from 12345
        // to 0, so those two are reset even for a type that fills nothing in. The type is streamed
        // as an int because a uint8_t would print as a character.
        const CELL none = cell(type, 0, row);
        EXPECT_EQ(none.text, "(kept)") << int(type);
        EXPECT_EQ(none.tooltip, "") << int(type);
        EXPECT_EQ(none.sort_key, 0) << int(type);
        EXPECT_EQ(heading(type, 0, true), "") << int(type);
        EXPECT_EQ(squad_column_width(SQUAD_COLUMN{type, 0}), 40) << int(type);
    }
}

TEST_F(SquadCells, WordedCellsAndTheirTooltips)
{
    row.offer_option = 4;
    EXPECT_EQ(cell(21, 0, row).text, "Rej lower offers");
    row.offer_option = 9;
    // An option without wording of its own falls back to "None".
    EXPECT_EQ(cell(21, 0, row).text, "None");
    row.asking_price = -1;
    // The two prices without a figure are kept apart: -1 is unknown, 0 is not applicable.
    EXPECT_EQ(cell(22, 0, row).text, "Unknown");
    row.asking_price = 0;
    EXPECT_EQ(cell(22, 0, row).text, "N/A");
    row.contract_protected = true;
    EXPECT_EQ(cell(13, 0, row).text, "Yes");
    EXPECT_EQ(cell(6, 0, row).text, "-") << "no club";

    row.caps = 0;
    row.international_goals = 0;
    EXPECT_EQ(cell(9, 0, row).tooltip, "Ada Quill has never received an international cap");
    // With no caps the goals column gives the caps sentence, so caps are looked at before goals.
    // Once there are 4 caps, zero goals gets a sentence of its own.
    EXPECT_EQ(cell(10, 0, row).tooltip, "Ada Quill has never received an international cap");
    row.caps = 4;
    EXPECT_EQ(cell(9, 0, row).tooltip, "Ada Quill has received 4 caps");
    EXPECT_EQ(cell(10, 0, row).tooltip, "Ada Quill has not scored an international goal");
    row.international_goals = 2;
    EXPECT_EQ(cell(10, 0, row).tooltip, "Ada Quill has scored 2 international goals");

    EXPECT_EQ(cell(3, 0, row).tooltip, "Ada Quill has not appeared in any recent matches");
    // Entry 1 is left unset between the two ratings. It is skipped without leaving a gap or a
    // second dash, so the text is "7-8". The ratings do not feed the sort key, which stays 0 for a
    // row with no appearances.
    row.ratings[0] = 7;
    row.ratings[2] = 8;
    const CELL form = cell(3, 0, row);
    EXPECT_EQ(form.text, "7-8");
    EXPECT_EQ(form.tooltip, "Ada Quill has received ratings of 7-8 in recent matches");
    EXPECT_EQ(form.sort_key, 0) << "no appearances";

    row.condition = 87;
    EXPECT_EQ(cell(5, 0, row).text, "87%");
    // The key is the bare number, so 100 sorts above 87; compared as text, "100%" would come
    // before "87%".
    EXPECT_EQ(cell(5, 0, row).sort_key, 87);
}

TEST_F(SquadCells, HeadingsAndWidthsByType)
{
    // The width is signed because the club column's is -1.
    const struct
    {
        uint8_t type;
        uint8_t kind;
        const char *short_text;
        const char *long_text;
        int16_t width;
    } columns[] = {
        {0, 0, "Name", "Name", 40},
        {5, 0, "Cond.", "Condition", 50},
        {6, 0, "Club", "Club", -1},
        {7, 0, "Nat.", "Nationality", 50},
        {9, 0, "Caps", "International Apps", 50},
        {12, 0, "Contract Expiry", "Contract Expiry", 120},
        {16, 0, "Squad Status", "Squad Status", 120},
        {20, 2, "Contract", "Contract", 70},
        {21, 0, "Offer Options", "Offer Options", 120},
        {22, 0, "Asking Price", "Asking Price", 80},
    };
    for (const auto &c : columns) {
        EXPECT_EQ(heading(c.type, c.kind, true), c.short_text) << int(c.type);
        EXPECT_EQ(heading(c.type, c.kind, false), c.long_text) << int(c.type);
        EXPECT_EQ(squad_column_width(SQUAD_COLUMN{c.type, c.kind}), c.width) << int(c.type);
    }
    for (uint8_t kind : {4, 14, 17, 34})
        EXPECT_EQ(squad_column_width(SQUAD_COLUMN{17, kind}), 50) << int(kind);
    // For types 17 and 19 the width depends on the kind too: the kinds in the loops get 50, and
    // the kinds checked singly get the ordinary 40.
    EXPECT_EQ(squad_column_width(SQUAD_COLUMN{17, 5}), 40);
    for (uint8_t kind : {6, 13, 29, 52})
        EXPECT_EQ(squad_column_width(SQUAD_COLUMN{19, kind}), 50) << int(kind);
    EXPECT_EQ(squad_column_width(SQUAD_COLUMN{19, 2}), 40);
    // Attributes and statistics are named by their kind.
    EXPECT_NE(heading(17, 5, true), "");
    EXPECT_NE(heading(17, 5, false), heading(17, 5, true));
}

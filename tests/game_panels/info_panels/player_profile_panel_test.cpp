// The player profile: which tables the attribute groups go to, the summary rows' texts, the
// value colours, and the lines about a move or the contract.
#include "text_helpers.h"

#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "game_screens/person_screen_records.h"
#include "platform/colour.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The key can be changed because the test also reads the title of the box around the technical
// table.
std::string text_property(const WIDGET *widget, uint32_t key = WIDGET::text_key)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    return text_of(value.get_string());
}

// Gives 0 when there is no widget or no colour, which none of the opaque colours expected below
// can equal.
uint32_t colour_property(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

// Asks for the name in form 2, the one that the tables' first column is compared with.
std::string attribute_name(int32_t attribute)
{
    RAW_STRING name;
    player_attribute_name(attribute, name, 2);
    return text_of(name);
}

// Sets up a panel with its three tables and a full set of inputs for an outfield player. Each test
// then changes only the properties it is about, and fills again or reads a summary row directly.
class PlayerProfilePanel : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        auto *technical_box = new TITLED_BOX;
        panel->add_child(technical_box, false, -1);
        // This table sits in a titled box, because the panel names the group by setting the title
        // on the table's parent. The other two hang directly under the panel.
        technical = add_table(*technical_box, PLAYER_PROFILE_PANEL::technical_table_id);
        mental = add_table(*panel, PLAYER_PROFILE_PANEL::mental_table_id);
        physical = add_table(*panel, PLAYER_PROFILE_PANEL::physical_table_id);
        screen.add_child(panel, true, -1);
        screen.send_init();
        attributes.fill(12);
        // The property holds the address, not a copy. Tests can change the array in place and the
        // panel reads the new values next time.
        set_pointer(PLAYER_PROFILE_PANEL::attributes_key, attributes.data());
        set_pointer(PLAYER_PROFILE_PANEL::positions_key, &outfield);
        panel->set_property(PLAYER_PROFILE_PANEL::condition_key, TYPED_VALUE::construct_long(97));
        // 9 against 18 makes a plain "Right": the left foot is weaker, but not weak enough for
        // "Right Only".
        panel->set_property(PLAYER_PROFILE_PANEL::left_foot_key, TYPED_VALUE::construct_long(9));
        panel->set_property(PLAYER_PROFILE_PANEL::right_foot_key, TYPED_VALUE::construct_long(18));
        panel->set_property(PLAYER_PROFILE_PANEL::morale_key, TYPED_VALUE::construct_long(50));
        club.short_name = RAW_STRING("Kestrel Vale");
        club.long_name = RAW_STRING("Kestrel Vale Athletic");
        other_club.short_name = RAW_STRING("Brackwater");
        other_club.long_name = RAW_STRING("Brackwater Town");
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    static TABLE *add_table(CONTAINER &parent, uint32_t id)
    {
        auto *table = new TABLE;
        table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        table->add_layout(RAW_STRING("-3,-1"));
        parent.add_child(table, false, -1);
        return table;
    }
    // The const_cast is there because construct_pointer takes a plain void pointer, while some
    // inputs are const.
    void set_pointer(uint32_t key, const void *pointer)
    {
        panel->set_property(key, TYPED_VALUE::construct_pointer(const_cast<void *>(pointer)));
    }
    static std::vector<std::string> column(const TABLE &table, int32_t column_index)
    {
        std::vector<std::string> out;
        for (int32_t row = 0; row < table.count_data_rows(); ++row)
            out.push_back(text_property(table.get_cell(column_index, row)));
        return out;
    }
    // Reads a row straight from the panel's current properties, so a test can change a property
    // and look at the result without a fill.
    std::string summary_value(int32_t row) const
    {
        RAW_STRING caption;
        RAW_STRING value;
        EXPECT_TRUE(panel->get_summary_row(row, caption, value));
        return text_of(value);
    }
    // The status lines: the spanning cells below the summary rows of the physical table.
    std::vector<std::string> status_lines() const
    {
        std::vector<std::string> out;
        // 7 physical attributes and 4 summary rows fill rows 0 to 10, so status lines start at row
        // 11. With no more rows than that, the list is empty.
        const int32_t summary_end = 7 + 4;
        for (int32_t row = summary_end; row < physical->count_data_rows(); ++row)
            out.push_back(text_property(physical->get_cell(0, row)));
        return out;
    }

    SCREEN screen;
    PLAYER_PROFILE_PANEL *panel = new PLAYER_PROFILE_PANEL;
    TABLE *technical = nullptr;
    TABLE *mental = nullptr;
    TABLE *physical = nullptr;
    // Indexes 0 to 10 are goalkeeping, 11 to 22 technical, 23 to 34 mental and 35 to 41 physical.
    // A value of -1 is hidden.
    std::array<int8_t, 42> attributes{};
    POSITION_MASK outfield{0x0100};
    POSITION_MASK goalkeeper{0x0001};
    // Both clubs have to stand before the teams: members are built in the order they are declared,
    // and the teams take the clubs' addresses.
    CLUB club;
    CLUB other_club;
    TEAM joining{TEAM_BASE::first_team, &club, 1};
    TEAM lender{TEAM_BASE::first_team, &other_club, 1};
};

} // namespace

TEST_F(PlayerProfilePanel, GroupsGoToTheirTablesInNameOrderWithTheRatingOfTheOtherGroup)
{
    struct CASE
    {
        POSITION_MASK *positions;
        int32_t first;
        int32_t last;
        const char *title;
        const char *rating;
    };
    // Both cases run on the same panel, so the second is also a refill with another position. The
    // goalkeeper's table lists attributes 0 to 10, the outfield player's 11 to 22.
    for (const CASE &c : {CASE{&outfield, 11, 22, "Technical", "Goalkeeper Rating"},
                          CASE{&goalkeeper, 0, 10, "Goalkeeping", "Outfield Rating"}}) {
        SCOPED_TRACE(c.title);
        set_pointer(PLAYER_PROFILE_PANEL::positions_key, c.positions);
        ASSERT_TRUE(panel->fill());
        EXPECT_EQ(text_property(technical->get_parent_container(), code("titl")), c.title);
        std::vector<std::string> expected;
        for (int32_t a = c.first; a <= c.last; ++a)
            expected.push_back(attribute_name(a));
        // Rows are ordered by displayed name, not by attribute number, so the expected names are
        // sorted too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(column(*technical, 0), expected) << "only the group of his position, by name";
        // The mental group has 12 attributes for either position. Rows kept from the first pass
        // would make it 24 in the second.
        EXPECT_EQ(mental->count_data_rows(), 12) << "a refill keeps no old rows";
        const std::vector<std::string> physical_captions = column(*physical, 0);
        // The checks below index into this list, so a wrong size has to end the test here.
        ASSERT_EQ(physical_captions.size(), 7u + 4u);
        // Only the 7 attributes are sorted. The summary rows after them keep a fixed order.
        EXPECT_TRUE(std::is_sorted(physical_captions.begin(), physical_captions.begin() + 7));
        EXPECT_EQ(physical_captions[7], c.rating);
        EXPECT_EQ(physical_captions[8], "Condition");
        // Preferred foot and morale share one spanning cell: their caption is inside it.
        EXPECT_EQ(text_property(physical->get_cell(1, 7)), "6") << "12 on average, halved";
        EXPECT_EQ(text_property(physical->get_cell(1, 8)), "97%");
        // Row 9 is the third summary row, 7 + 2. It is one box across the table, holding the
        // caption and the value as its children.
        auto *foot = dynamic_cast<GROUP_BOX *>(physical->get_cell(0, 9));
        ASSERT_NE(foot, nullptr);
        ASSERT_EQ(foot->count_children(), 2);
        EXPECT_EQ(text_property(foot->get_child(0)), "Preferred Foot");
        EXPECT_EQ(text_property(foot->get_child(1)), "Right");
        // The box takes up both columns, so there is no separate value cell.
        EXPECT_EQ(physical->get_cell(1, 9), nullptr);
    }
}

TEST_F(PlayerProfilePanel, SummaryRowsFollowTheValues)
{
    // Ratings: hidden values are counted over all 42, the average is halved, at least 1.
    const struct
    {
        int32_t hidden;
        int8_t goalkeeping;
        const char *rating;
    } ratings[] = {{6, 12, "6"}, {7, 12, "-"}, {0, 20, "10"}, {0, 1, "1"}};
    // Each case starts again from all 12s, so hidden values from the case before don't add up.
    for (const auto &c : ratings) {
        attributes.fill(12);
        for (int32_t a = 0; a <= 10; ++a)
            attributes[size_t(a)] = c.goalkeeping;
        // The hidden values start at index 30, outside the goalkeeping group being rated, and
        // still count. Six of them leave the rating of 12 / 2 = 6, while a seventh turns it into
        // "-".
        for (int32_t i = 0; i < c.hidden; ++i)
            attributes[size_t(30 + i)] = -1;
        EXPECT_EQ(summary_value(PLAYER_PROFILE_PANEL::rating_row), c.rating) << c.hidden << " " << int(c.goalkeeping);
    }
    // An average of 1.6: eight 1s and three 3s make 17 over 11.
    for (int32_t a = 0; a <= 10; ++a)
        attributes[size_t(a)] = a < 8 ? 1 : 3;
    // The last case above hid nothing, so no "-" gets in the way of this one.
    EXPECT_EQ(summary_value(PLAYER_PROFILE_PANEL::rating_row), "1");

    const struct
    {
        int32_t left;
        int32_t right;
        const char *foot;
    } feet[] = {{15, 20, "Right"}, {16, 13, "Left"}, {16, 14, "Either"}, {7, 20, "Right Only"}, {18, 7, "Left Only"}};
    // A lead of 3 names the better foot, as in 16 against 13, while 16 against 14 is "Either". A
    // foot at 7 is weak enough to add "Only".
    for (const auto &c : feet) {
        panel->set_property(PLAYER_PROFILE_PANEL::left_foot_key, TYPED_VALUE::construct_long(c.left));
        panel->set_property(PLAYER_PROFILE_PANEL::right_foot_key, TYPED_VALUE::construct_long(c.right));
        EXPECT_EQ(summary_value(PLAYER_PROFILE_PANEL::foot_row), c.foot) << c.left << " " << c.right;
    }
    // -1 stands for an unknown condition, whereas 0 is a real value and shows as a percentage.
    for (const auto &c : {std::pair<int32_t, const char *>{-1, "-"}, {0, "0%"}}) {
        panel->set_property(PLAYER_PROFILE_PANEL::condition_key, TYPED_VALUE::construct_long(c.first));
        EXPECT_EQ(summary_value(PLAYER_PROFILE_PANEL::condition_row), c.second);
    }
    // Filled in beforehand, so that a refused row can be seen to leave the caption as it was.
    RAW_STRING caption("kept");
    RAW_STRING value("kept");
    EXPECT_FALSE(panel->get_summary_row(41, caption, value)) << "an attribute is no summary row";
    EXPECT_EQ(text_of(caption), "kept");
}

TEST_F(PlayerProfilePanel, AttributeColoursUseTheGroupKeysAndTheThreshold)
{
    // The threshold itself counts as excellent: for a mental attribute, 14 takes the plain colour
    // and 15 the excellent one.
    panel->set_property(code("exca"), TYPED_VALUE::construct_unsigned_char(15));
    panel->set_property(code("cmen"), TYPED_VALUE::construct_colour(COLOUR(0xFF102030u)));
    panel->set_property(code("cmeb"), TYPED_VALUE::construct_colour(COLOUR(0xFF00FF00u)));
    // The technical group gets a plain colour only, so even a 20 must fall back to it.
    panel->set_property(code("ctec"), TYPED_VALUE::construct_colour(COLOUR(0xFF405060u)));
    const struct
    {
        int32_t attribute;
        int8_t value;
        uint32_t colour;
    } cases[] = {
        {23, 14, 0xFF102030u}, {23, 15, 0xFF00FF00u}, {23, -1, 0xFF00FF00u}, // hidden reads as 255
        {11, 20, 0xFF405060u},                                               // no excellent key
        {35, 20, 0xFFFFFFFFu}, {42, 20, 0xFFFFFFFFu},
    };
    for (const auto &c : cases) {
        // Starts at 0 so that a call which writes no colour fails the comparison. Attribute 35
        // belongs to a group with no colour given, and 42 lies past the last attribute; both must
        // still come back white.
        uint32_t colour = 0;
        panel->get_attribute_colour(c.attribute, c.value, colour);
        EXPECT_EQ(colour, c.colour) << c.attribute << " " << int(c.value);
    }
    // 23 and 24 come first by name, so they land in rows 0 and 1. The 16 is over the threshold of
    // 15, and the 0 tests the dash.
    attributes[size_t(23)] = 16;
    attributes[size_t(24)] = 0;
    ASSERT_TRUE(panel->fill());
    // Aggression and Anticipation lead the mental table by name.
    EXPECT_EQ(text_property(mental->get_cell(1, 0)), "16");
    EXPECT_EQ(colour_property(mental->get_cell(1, 0)), 0xFF00FF00u);
    EXPECT_EQ(text_property(mental->get_cell(1, 1)), "-") << "0 shows like a hidden value";
    // Only the value takes the group's colour. The name beside it stays white.
    EXPECT_EQ(colour_property(mental->get_cell(0, 0)), 0xFFFFFFFFu);
    EXPECT_EQ(colour_property(physical->get_cell(0, 8)), 0xFFFFF000u) << "summary captions default to yellow";
}

TEST_F(PlayerProfilePanel, StatusLinesTellOfAMoveOrTheContract)
{
    PS_CONTRACT loan;
    loan.kind = PS_CONTRACT::loan_kind;
    loan.protected_flag = 0;
    PS_TRANSFER move;
    move.team = &joining;
    move.date = QV_SHORT_DATE(180, 2004);
    // The date in the expected line is built from a tag and move.date, so the test doesn't spell
    // out a date format.
    RAW_STRING date_text("<%date#1-short>");
    date_text.insert_client_ref(1, move.date);
    set_pointer(PLAYER_PROFILE_PANEL::contract_key, &loan);
    // The cast comes before the pointer loses its type: a void pointer has to be read back as the
    // type it was made from, and a TEAM address need not equal that of its base.
    set_pointer(PLAYER_PROFILE_PANEL::loaned_from_key, static_cast<const TEAM_BASE *>(&lender));

    ASSERT_TRUE(panel->fill());
    // The contract line comes before the loan line, and the lender appears under the club's short
    // name.
    EXPECT_EQ(status_lines(), (std::vector<std::string>{"Contract is not protected", "On loan from Brackwater"}));

    // The loan and its contract are still set. The free transfer replaces both lines instead of
    // joining them.
    panel->set_property(PLAYER_PROFILE_PANEL::free_transfer_key, TYPED_VALUE::construct_bool(true));
    ASSERT_TRUE(panel->fill());
    EXPECT_EQ(status_lines(), std::vector<std::string>{"Free transferred"});

    // Set on top of the free transfer, which stays true, so this shows that an agreed move ranks
    // above it.
    panel->set_property(PLAYER_PROFILE_PANEL::move_agreed_key, TYPED_VALUE::construct_bool(true));
    set_pointer(PLAYER_PROFILE_PANEL::agreed_move_key, &move);
    ASSERT_TRUE(panel->fill());
    EXPECT_EQ(status_lines(), std::vector<std::string>{"Joining Kestrel Vale (" + text_of(date_text) + ")"})
        << "an agreed move is the only line";

    // The flag still says that a move is agreed, so the panel doesn't fall back to the free
    // transfer or the loan. The fill fails with no status line, but only after the attribute rows
    // are made.
    set_pointer(PLAYER_PROFILE_PANEL::agreed_move_key, nullptr);
    EXPECT_FALSE(panel->fill()) << "an agreed move without its record";
    EXPECT_TRUE(status_lines().empty());
    EXPECT_EQ(mental->count_data_rows(), 12) << "the rows are still made";
}

TEST_F(PlayerProfilePanel, WithoutAttributesNothingChanges)
{
    ASSERT_TRUE(panel->fill());
    // Taken after a good fill, so that the failed one can be compared with a table that has rows
    // to lose.
    const int32_t rows = physical->count_data_rows();
    // An empty value takes the attributes away. Unlike the missing move record, this stops the
    // fill before it touches the physical table, and the old rows stay.
    panel->set_property(PLAYER_PROFILE_PANEL::attributes_key, TYPED_VALUE());
    EXPECT_FALSE(panel->fill());
    EXPECT_EQ(physical->count_data_rows(), rows);
    TYPED_VALUE file;
    // Nothing in this fixture sets this property, so the text has to come from the panel itself.
    ASSERT_TRUE(panel->get_property(code("file"), file));
    EXPECT_EQ(text_of(file.get_string()), "player profile");
}

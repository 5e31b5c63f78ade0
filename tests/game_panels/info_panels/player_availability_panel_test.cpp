// The availability panel: the fitness sentence chosen by the flags, the injuries and bans
// joined in list order, and the withdrawal line.
#include "text_helpers.h"

#include "database/persons/injury.h"
#include "database/persons/player_ban.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The panel stands alone here, with no screen: one text widget for each of its four lines is all
// that these tests need.
class PlayerAvailabilityPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const uint32_t id : {PLAYER_AVAILABILITY_PANEL::injuries_id, PLAYER_AVAILABILITY_PANEL::condition_id,
                                  PLAYER_AVAILABILITY_PANEL::bans_id, PLAYER_AVAILABILITY_PANEL::withdrawal_id}) {
            auto *child = new TEXT;
            child->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
            panel.add_child(child, false, -1);
        }
        // Sent once the four children are in place.
        panel.send_init();
    }

    // "(none)" means that the child or its text is missing. It must stay distinct from "None",
    // which the panel itself writes for an empty line, and from "", which is a valid fitness text.
    std::string text(uint32_t id)
    {
        TYPED_VALUE value;
        WIDGET *child = panel.find_child(id);
        if (!child || !child->get_property(WIDGET::text_key, value))
            return "(none)";
        return text_of(value.get_string());
    }

    PLAYER_AVAILABILITY_PANEL panel;
};

} // namespace

TEST_F(PlayerAvailabilityPanel, FitnessFlagsChooseOneSentence)
{
    // Bits work in combination, not one by one: 0x1000 alone is "Fully fit", and adding 0x0100
    // makes it "In superb condition"; 0x0001 is "Jaded", and adding 0x0010 makes it "Exhausted".
    // No flags at all means "Match fit", but 0x0080, a flag without a sentence, gives an empty
    // text.
    const struct
    {
        uint32_t flags;
        const char *text;
    } cases[] = {
        {0x0000, "Match fit"},
        {0x1100, "In superb condition"},
        {0x1000, "Fully fit"},
        {0x0808, "Tired"},
        {0x4008, "Tired after his last match"},
        {0x0221, "Needs to take a rest from competitive football and work harder in training"},
        {0x0011, "Exhausted and in need of a long rest"},
        {0x0001, "Jaded and in need of a rest"},
        {0x4820, "Feeling the effects of the last match and needs to train harder if he is to be ready for the new season"},
        {0x0842, "Needs matches as well as training before he is ready for competitive action"},
        {0x0444, "Very unfit but should improve with some match practice"},
        {0x4210, "Very tired after his last match"},
        {0x0040, "Very unfit and in need of both matches and training"},
        {0x0080, ""},
        {0x10000, "Match fit"}, // only the low 16 bits count
    };
    for (const auto &c : cases) {
        // One panel serves all the cases, so each text must replace the last. The 0x0080 case has
        // to clear the sentence left by 0x0040.
        panel.fill_condition(c.flags);
        EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::condition_id), c.text) << std::hex << c.flags;
    }
}

TEST_F(PlayerAvailabilityPanel, InjuriesBansAndWithdrawal)
{
    PS_INJURY_LIST injuries;
    PLAYER_BAN_LIST bans;
    UPCOMING_BAN_LIST upcoming;
    // Empty lists and a withdrawal value of 0 still write "None"; the lines aren't left blank.
    panel.fill(injuries, 0, bans, upcoming, 0);
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::injuries_id), "None");
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::bans_id), "None");
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::withdrawal_id), "None");

    // The rows below hold only pointers to these two injuries, so both have to outlive the fill.
    INJURY toe;
    toe.description = RAW_STRING("Broken Toe");
    INJURY knee;
    knee.description = RAW_STRING("Twisted Knee");
    std::string expected;
    for (const INJURY *injury : {&toe, &knee}) {
        PS_INJURY row;
        row.injury = injury;
        row.date = QV_SHORT_DATE(40, 2004);
        row.days_left = 12;
        row.cause = 2;
        injuries.push_back(row);
        RAW_STRING sentence;
        // Takes the same date, cause and days as the row, so the expected sentence matches what
        // the panel should build from it.
        get_injury_absence_text(sentence, injury, true, 2, &row.date, 12, nullptr, nullptr, 0, 0);
        // An empty sentence would make the comparison of the joined text prove little, so stop
        // here.
        ASSERT_GT(sentence.get_length(), 0);
        expected += (expected.empty() ? "" : ", ") + text_of(sentence);
    }
    auto *ban = new PLAYER_BAN;
    ban->set_world_scope(0);
    RAW_STRING ban_text;
    ban->get_ban_text(ban_text);
    bans.add(ban);
    // A null entry must be passed over without leaving a stray comma in the joined text.
    bans.add(nullptr);
    // The first number is the length of the ban and the second is how far off it is: {1, 3} with
    // points_kind reads "3 points away from a 1 match ban". Kind 0 counts yellow cards.
    upcoming.push_back({1, 3, PS_UPCOMING_BAN::points_kind});
    upcoming.push_back({2, 1, 0});
    panel.fill(injuries, 0, bans, upcoming, PLAYER_AVAILABILITY_PANEL::withdrawn);
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::injuries_id), expected);
    // Bans in force come first, then the upcoming ones in list order, all joined with commas.
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::bans_id),
              text_of(ban_text) + ", 3 points away from a 1 match ban, 1 yellow cards away from a 2 match ban");
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::withdrawal_id), "Withdrawn From Squad");
    panel.fill_withdrawal(PLAYER_AVAILABILITY_PANEL::limited_minutes);
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::withdrawal_id), "45 Minutes Per Game");

    WIDGET *withdrawal = panel.find_child(PLAYER_AVAILABILITY_PANEL::withdrawal_id);
    // Makes sure that the line is visible beforehand, so that the hidden state checked below comes
    // from the next call.
    ASSERT_TRUE(withdrawal->is_shown());
    panel.fill_withdrawal(PLAYER_AVAILABILITY_PANEL::no_withdrawal);
    EXPECT_FALSE(withdrawal->is_shown());
    EXPECT_EQ(text(PLAYER_AVAILABILITY_PANEL::withdrawal_id), "45 Minutes Per Game") << "hidden, not changed";
}

TEST_F(PlayerAvailabilityPanel, AMissingChildSkipsOnlyItsStep)
{
    // Only the condition line has a widget. The steps for injuries, bans and withdrawal find none,
    // and the fill must still write the condition.
    PLAYER_AVAILABILITY_PANEL bare;
    auto *condition = new TEXT;
    condition->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(PLAYER_AVAILABILITY_PANEL::condition_id));
    bare.add_child(condition, false, -1);
    PS_INJURY_LIST injuries;
    PLAYER_BAN_LIST bans;
    UPCOMING_BAN_LIST upcoming;
    // 0x1000 gives "Fully fit" where no flags would give "Match fit", so the text also proves that
    // the flags arrived.
    bare.fill(injuries, 0x1000, bans, upcoming, -1);
    TYPED_VALUE value;
    ASSERT_TRUE(condition->get_property(WIDGET::text_key, value));
    EXPECT_EQ(text_of(value.get_string()), "Fully fit");
}

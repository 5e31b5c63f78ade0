// The happiness panel: which lines a viewer sees by where the player is, and how the lists
// are joined.
#include "text_helpers.h"

#include "database/clubs/team_container.h"
#include "foundation/array.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/player_happiness_panel.h"
#include "managers/morale/player_happiness_info.h"
#include "news/player_description.h"
#include "widgets/boxes.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PANEL = PLAYER_HAPPINESS_PANEL;

// Builds the state text and five lines, each a box with its value text inside. The tests check
// visibility on the box and wording on the text, which is why each line has two ids.
class PlayerHappinessPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        auto *state = new TEXT;
        state->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(PANEL::state_id));
        panel.add_child(state, false, -1);
        const std::pair<uint32_t, uint32_t> lines[] = {{PANEL::wishes_line_id, PANEL::wishes_id},
                                                       {PANEL::concerns_line_id, PANEL::concerns_id},
                                                       {PANEL::promises_line_id, PANEL::promises_id},
                                                       {PANEL::personality_line_id, PANEL::personality_id},
                                                       {PANEL::description_line_id, PANEL::description_id}};
        for (const auto &line : lines) {
            auto *box = new GROUP_BOX;
            box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(line.first));
            auto *value = new TEXT;
            value->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(line.second));
            // The value is a grandchild of the panel, so text() relies on find_child looking
            // inside the boxes.
            box->add_child(value, false, -1);
            panel.add_child(box, false, -1);
        }
        panel.send_init();
    }

    std::string text(uint32_t id)
    {
        TYPED_VALUE value;
        WIDGET *child = panel.find_child(id);
        if (!child || !child->get_property(WIDGET::text_key, value))
            return "(none)";
        return text_of(value.get_string());
    }
    // The flags come in the order wishes, concerns, promises, personality, description. The state
    // has no box and isn't among them. The result of find_child is used unchecked, so all five
    // boxes from SetUp must exist.
    std::vector<bool> lines_shown()
    {
        std::vector<bool> out;
        for (const uint32_t id : {PANEL::wishes_line_id, PANEL::concerns_line_id, PANEL::promises_line_id,
                                  PANEL::personality_line_id, PANEL::description_line_id})
            out.push_back(panel.find_child(id)->is_shown());
        return out;
    }

    PANEL panel;
    // Each test changes this step by step between fills, so a field set early still holds in the
    // later checks.
    PLAYER_HAPPINESS_INFO happiness;
    PLAYER_DESCRIPTION description;
    CLUB club;
};

// Builds the expected text as the panel should: empty texts are skipped, and a separator is added
// only once there is text before it. "A", "" and "B" with ", " give "A, B".
std::string joined(const ARRAY<RAW_STRING, int32_t> &texts, const char *separator)
{
    std::string out;
    for (int32_t i = 0; i < texts.get_count(); ++i)
        if (texts.get(i).get_length() > 0)
            out += (out.empty() ? "" : separator) + text_of(texts.get(i));
    return out;
}

} // namespace

TEST_F(PlayerHappinessPanel, WhereThePlayerIsDecidesTheLines)
{
    happiness.retiring = 1;
    RAW_STRING state;
    happiness.write_status_text(state);
    // The second argument holds the promise bits, the third and fourth the low and high wish bits,
    // and the fifth the personality, where -1 stands for none.
    panel.fill(happiness, 0x0010, 1, 0, 2, description);
    EXPECT_EQ(text(PANEL::state_id), text_of(state));
    EXPECT_EQ(lines_shown(), (std::vector<bool>{false, false, false, false, false})) << "no club: the state alone";

    happiness.club = &club;
    // With a club set but the viewer elsewhere, wishes and promises stay hidden even though bits
    // for both are passed.
    panel.fill(happiness, 0x0010, 1, 0, 2, description);
    EXPECT_EQ(lines_shown(), (std::vector<bool>{false, true, false, true, true})) << "another club's player";
    EXPECT_EQ(text(PANEL::personality_id), "Determined");
    EXPECT_EQ(text(PANEL::concerns_id), "None");

    happiness.viewer_at_his_club = 1;
    // At the player's own club, wishes and promises appear. Personality goes only because -1 is
    // passed this time.
    panel.fill(happiness, 0x0010, 1, 0, -1, description);
    EXPECT_EQ(lines_shown(), (std::vector<bool>{true, true, true, false, true})) << "no personality to show";
    EXPECT_EQ(text(PANEL::promises_id), "You promised him a new contract if he plays well");
    // A line that is shown but has nothing to list says "None".
    panel.fill(happiness, 0, 0, 0, 0, description);
    EXPECT_EQ(text(PANEL::wishes_id), "None");
    EXPECT_EQ(text(PANEL::promises_id), "None");
}

TEST_F(PlayerHappinessPanel, WishesJoinWithCommasAndConcernsWithStops)
{
    happiness.club = &club;
    happiness.viewer_at_his_club = 1;
    happiness.reasons_low = 0x3;
    // The high word continues the low one, so 0x100 here is bit 32 + 8 = 40.
    happiness.reasons_high = 0x100;
    ARRAY<RAW_STRING, int32_t> wishes;
    // The bits must give two texts, or the wishes would join without any separator to check.
    ASSERT_EQ(happiness.list_possible_concerns(1, 0x100, wishes), 2);
    ARRAY<RAW_STRING, int32_t> concerns;
    happiness.list_concerns(concerns);
    // Passes the same 1 and 0x100 that made the expected wishes. The concerns come from the
    // reasons stored in happiness.
    panel.fill(happiness, 0, 1, 0x100, 0, description);
    const std::string wish_text = text(PANEL::wishes_id);
    EXPECT_EQ(wish_text, joined(wishes, ", "));
    EXPECT_NE(wish_text.find(", "), std::string::npos) << "bits 0 and 40 give two texts";
    EXPECT_EQ(text(PANEL::concerns_id), joined(concerns, ". "));
    // Guards against a single concern, for which the comparison above would hold with any
    // separator.
    EXPECT_NE(text(PANEL::concerns_id).find(". "), std::string::npos);
}

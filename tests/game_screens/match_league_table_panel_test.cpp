// The live league table over the tiny world made by the headless driver: the stage reply
// is the human's league stage in its message form, the results replies are made here with
// the league's teams, and the table shown is read from the league stage panel.
#include "club_side.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_league_table_panel.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "platform/control.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/embeddable_button.h"
#include "widgets/event.h"
#include "widgets/picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The screen the controller sends through: the request codes are kept.
class KEEPING_SCREEN : public SCREEN
{
public:
    KEEPING_SCREEN() : SCREEN(22) {}
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        // The code is kept as soon as a message is begun, so codes lists the requests made even
        // though send_message keeps nothing of the bodies.
        codes.push_back(code);
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(22) && message.write_long(code);
    }
    bool send_message(MESSAGE &, uint8_t) override { return true; }
    mutable std::vector<int32_t> codes;
};

struct SCORE
{
    TEAM_BASE *home;
    TEAM_BASE *away;
    // Home and away goals, then the same after extra time, where 255 stands for no extra time
    // played.
    uint8_t goals[4];
};

class MatchLeagueTable : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // made is true when the world was made and the driver then carried it on by a day; SetUp
        // checks it for each test.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // A league of six of the world's clubs, as the match server would send it.
        const DATABASE_TABLE &all_teams = *get_database()->get_table(table_ids::teams);
        ARRAY<TEAM *, int16_t> clubs;
        for (int32_t i = 0; i < all_teams.get_count() && clubs.get_count() < 6; ++i)
            if (auto *team = dynamic_cast<TEAM *>(all_teams.get_record(i)); team && !team->is_national())
                clubs.add(team);
        ASSERT_EQ(clubs.get_count(), 6);
        owned_stage = std::make_unique<LEAGUE_STAGE>(0, clubs, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 6;
        // Six teams meeting twice: 5 opponents times 2 is 10.
        settings->matches_per_team = 10;
        owned_stage->set_table_settings(settings);
        stage = owned_stage.get();
        ACTUAL_COMP *league = dynamic_cast<ACTUAL_COMP *>(side->get_division());
        ASSERT_GE(stage->get_team_count(), 4);
        // Sorted first, so teams holds the sides in table order: teams[0] at the top and
        // teams.back() at the bottom, which the tests build on.
        stage->sort_table(0, false);
        for (int32_t i = 0; i < stage->get_team_count(); ++i)
            teams.push_back(stage->get_row(i)->team);
        const DATABASE_TABLE &all = *get_database()->get_table(table_ids::teams);
        // Looks for a side with no row in the stage, needed for a result that must leave the table
        // alone.
        for (int32_t i = 0; i < all.get_count() && !foreign; ++i)
            if (auto *team = dynamic_cast<TEAM_BASE *>(all.get_record(i));
                team && !stage->find_table_row(team))
                foreign = team;
        ASSERT_NE(foreign, nullptr);

        screen.make_current();
        controller.attach(&screen, -2, -2, 0, nullptr);
        controller.set_match_object(new MATCH, true);
        ASSERT_NE(controller.get_match_object()->stats, nullptr);
        controller.get_match_object()->stats->result.competition = league;
        panel.set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
        EVENT made_event(WIDGET::new_type, 0);
        panel.handle_event(WIDGET::new_type, made_event);
        ASSERT_NE(panel.get_table_panel(), nullptr);
        // The heading row and the columns the panel's layout file gives it in a window.
        panel.get_table_panel()->set_property(0x746F7068u, TYPED_VALUE::construct_long(1)); // 'toph'
        // marker reads the arrow from column 1 and shown_row the team from column 2, so a change
        // in this list of widths must keep those two places.
        panel.get_table_panel()->set_property(
            LEAGUE_STAGE_PANEL::normal_layout_key,
            TYPED_VALUE::construct_text("38, 22, -1, 4, 30, 30, 30, 30, 34, 34, 38, 34"));
    }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    void send_stage()
    {
        QVOS_MSG reply;
        // An ASSERT that fails here leaves this helper, not the test that called it; the test
        // itself goes on to its next line.
        ASSERT_TRUE(stage->pack_table(reply));
        reply.seek(0);
        EXPECT_TRUE(panel.receive_reply(MATCH_LEAGUE_TABLE_PANEL::stage_reply, reply));
    }
    void send_results(int32_t stamp, const std::vector<SCORE> &scores)
    {
        QVOS_MSG reply;
        // The reply is a stamp, then for each score two team references and four goal bytes,
        // closed by a reference to no team. With no count in it, that last reference is what stops
        // the reader.
        ASSERT_TRUE(reply.write_long(stamp));
        for (const SCORE &score : scores) {
            ASSERT_TRUE(DATABASE::write_team_reference(score.home, reply, 2, false) &&
                        DATABASE::write_team_reference(score.away, reply, 2, false));
            for (const uint8_t goals : score.goals)
                ASSERT_TRUE(reply.write_char(goals));
        }
        ASSERT_TRUE(DATABASE::write_team_reference(nullptr, reply, 2, false));
        reply.seek(0);
        EXPECT_TRUE(panel.receive_reply(MATCH_LEAGUE_TABLE_PANEL::results_reply, reply));
    }
    // The row of the table panel that shows the team, -1 without one.
    int32_t shown_row(const TEAM_BASE *team) const
    {
        LEAGUE_STAGE_PANEL &table = *panel.get_table_panel();
        for (int32_t i = 0; i < table.count_data_rows(); ++i) {
            TYPED_VALUE object;
            const WIDGET *cell = table.get_cell(2, i);
            // The stored pointer has lost its type, so the team is turned into the same
            // STRING_CLIENT base before the two addresses are compared; its TEAM_BASE address
            // might differ from that.
            if (cell && cell->get_property(EMBEDDABLE_BUTTON::object_key, object) &&
                object.get_pointer() == static_cast<const void *>(static_cast<const STRING_CLIENT *>(team)))
                return i;
        }
        return -1;
    }
    std::string marker(const TEAM_BASE *team) const
    {
        // Gives the picture's name, or "" when column 1 of the team's row holds no picture.
        const auto *arrow =
            dynamic_cast<const PICTURE *>(panel.get_table_panel()->get_cell(1, shown_row(team)));
        return arrow ? std::string(arrow->get_name().get_text()) : "";
    }
    std::string title() const
    {
        TYPED_VALUE value;
        // The cast is there for find_child; nothing is changed through it. "(none)" means no box
        // or no title property, and so differs from a title that is "".
        WIDGET *box =
            const_cast<MATCH_LEAGUE_TABLE_PANEL &>(panel).find_child(MATCH_LEAGUE_TABLE_PANEL::box_id);
        return box && box->get_property(TITLED_BOX::title_key, value) ? value.get_string().get_text()
                                                                      : "(none)";
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;

    // The stage is owned here, and the bare pointer below is a short way to it; the panel gets its
    // data packed through send_stage, not this object.
    std::unique_ptr<LEAGUE_STAGE> owned_stage;
    LEAGUE_STAGE *stage = nullptr;
    std::vector<TEAM_BASE *> teams;
    TEAM_BASE *foreign = nullptr;
    KEEPING_SCREEN screen;
    MATCH_CONTROLLER controller;
    MATCH_LEAGUE_TABLE_PANEL panel;
};

std::unique_ptr<TINY_WORLD> MatchLeagueTable::world;
std::unique_ptr<HEADLESS_GAME> MatchLeagueTable::driver;
bool MatchLeagueTable::made = false;
TEAM *MatchLeagueTable::side = nullptr;

} // namespace

TEST_F(MatchLeagueTable, EachScoreIsWonDrawnOrWonAfterExtraTimeAsItStands)
{
    send_stage();
    // The first pair of goals decides unless a second pair is there: 1-1 alone is drawn, but 1-1
    // with 3-2 behind it is won after extra time by the home side, and the away side has plainly
    // lost. 2-2 with 2-2 behind it stays drawn.
    const struct
    {
        uint8_t goals[4];
        uint8_t home;
        uint8_t away;
    } cases[] = {
        {{1, 1, 255, 255}, outcomes::drawn, outcomes::drawn},
        {{2, 1, 255, 255}, outcomes::won, outcomes::lost},
        {{0, 3, 255, 255}, outcomes::lost, outcomes::won},
        {{1, 1, 3, 2}, outcomes::won_after_extra_time, outcomes::lost},
        {{2, 2, 2, 2}, outcomes::drawn, outcomes::drawn},
    };
    for (const auto &c : cases) {
        // The same two teams and the same stamp each time: the new score replaces the one held, so
        // the count stays 1.
        send_results(1, {{teams[0], teams[1], {c.goals[0], c.goals[1], c.goals[2], c.goals[3]}}});
        ASSERT_EQ(panel.get_results().get_count(), 1);
        const RESULT &held = *panel.get_results().get(0);
        // The goals are turned into int because a uint8_t would be printed as a character.
        EXPECT_EQ(held.home.outcome, c.home) << int(c.goals[0]) << "-" << int(c.goals[1]);
        EXPECT_EQ(held.away.outcome, c.away) << int(c.goals[0]) << "-" << int(c.goals[1]);
    }
}

TEST_F(MatchLeagueTable, TheTableIsTheStagePlusEveryScoreHeldWithArrowsForTeamsThatMoved)
{
    // The first request asks for the stage and sends the stamp.
    EVENT shown(WIDGET::shown_type, 0);
    panel.handle_event(WIDGET::shown_type, shown);
    ASSERT_FALSE(screen.codes.empty());
    EXPECT_EQ(screen.codes.back(), MATCH_CONTROLLER::request_league_table_code);
    send_stage();
    ASSERT_NE(panel.get_stage(), nullptr);
    EXPECT_TRUE(panel.is_request_outstanding()) << "the stage alone leaves the request open";

    TEAM_BASE *last = teams.back();
    TEAM_BASE *second_last = teams[teams.size() - 2];
    send_results(7, {{last, teams[0], {3, 0, 255, 255}}});
    EXPECT_FALSE(panel.is_request_outstanding());
    EXPECT_EQ(panel.get_results_stamp(), 7);
    ASSERT_GE(shown_row(last), 0);
    // Six teams make rows 0 to 5, so the winner must stand above row 5, where it began.
    EXPECT_LT(shown_row(last), int32_t(teams.size()) - 1) << "the winner climbs";
    EXPECT_EQ(marker(last), "table_arrow_up");
    const std::string first_title = title();
    EXPECT_NE(first_title, "");

    // A reply naming another match only: the first is still applied.
    send_results(8, {{second_last, teams[1], {2, 0, 255, 255}}});
    // The table is built again from the stage and all results held, so the 3-0 of the earlier
    // reply still counts though this reply leaves it out.
    EXPECT_EQ(panel.get_results().get_count(), 2);
    EXPECT_EQ(marker(last), "table_arrow_up");
    EXPECT_EQ(marker(second_last), "table_arrow_up");
    EXPECT_EQ(title(), first_title) << "the title is the first result's";

    // A result against a team outside the stage counts for neither side.
    const int32_t before = shown_row(teams[2]);
    ASSERT_GE(before, 0);
    // Nine goals away would lift teams[2] if the match counted. The score is held all the same,
    // which brings the results to three, but the row stays.
    send_results(9, {{foreign, teams[2], {0, 9, 255, 255}}});
    EXPECT_EQ(panel.get_results().get_count(), 3);
    EXPECT_EQ(shown_row(teams[2]), before);
}

TEST_F(MatchLeagueTable, FiftyResultsAreHeldAtMostAndAReplyBeyondThemIsNotApplied)
{
    send_stage();
    // Sides enough for fifty-one home teams: the world's, and more of its first club's.
    DATABASE_TABLE &all = *get_database()->get_table(table_ids::teams);
    // Sixty records leave some to spare over the fifty-one needed, as the loop below passes over a
    // record that is not a side. The added teams stay in the database that the suite shares.
    for (int32_t extra = 0; all.get_count() < 60; ++extra) {
        auto *team = new TEAM(TEAM_BASE::first_team, side->get_club(), 1);
        team->set_unique_id(9300000 + extra);
        all.add_record(team);
    }
    std::vector<SCORE> scores;
    for (int32_t i = 0; i < all.get_count() && scores.size() < 51; ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(all.get_record(i)))
            scores.push_back({team, teams[0], {1, 0, 255, 255}});
    ASSERT_EQ(scores.size(), 51u);
    // The home team differs in each score, so none replaces another: fifty-one separate results,
    // one more than the panel holds.
    send_results(3, scores);
    EXPECT_EQ(panel.get_results().get_count(), MATCH_LEAGUE_TABLE_PANEL::most_results);
    EXPECT_FALSE(panel.is_request_outstanding()) << "cleared whatever the reading found";
    // A rebuild would have set the title from the first result; "" shows that the panel held fifty
    // scores but stopped before applying them.
    EXPECT_EQ(title(), "") << "nothing was rebuilt for that reply";
}

/*
 * Checks a league stage shown in a second competition through proxies. The proxy passes questions,
 * and even sorting, on to the league stage it is linked to, so the tests change the league and
 * look for the change through the proxy. A saved proxy holds indexes instead of pointers, and the
 * stage is looked up again from them after a load. When the indexes lead to no league stage, the
 * proxy must answer as an empty stage that has not started.
 */
#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "fixture_world.h"
#include "report_capture.h"

#include "competitions/comp_manager.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/virtual_league_stage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first competition plays a league stage of three teams named "Group A"; the second
// shows it.
struct PROXY_WORLD : FIXTURE_WORLD
{
    // The settings carry values that are easy to recognise when read back through a proxy: three
    // teams, one tie rule, match rules 0x2 and the second stage name. They are in place before the
    // stage joins its competition.
    PROXY_WORLD()
    {
        ARRAY<TEAM *, int16_t> list;
        for (int i = 0; i < 3; ++i)
            list.add(teams[i]);
        league = new LEAGUE_STAGE(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 3;
        settings->match_rules = 0x2;
        settings->add_tie_rule(tie_rules::goals_scored);
        settings->set_stage_name_record(stage_names[1]);
        league->set_table_settings(settings);
        comps[0]->add_stage(league, true);
    }

    LEAGUE_STAGE *league = nullptr;
};

// Null when the index holds anything but a league proxy.
VIRTUAL_LEAGUE_STAGE *proxy_at(const ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<VIRTUAL_LEAGUE_STAGE *>(comp.get_stage(index));
}

// The competition manager keeps its history file in the run's temporary folder: each test
// gives it one of its own.
class VirtualLeagueStage : public FILE_FIXTURE
{
};

} // namespace

TEST_F(VirtualLeagueStage, AnswersTheStateNameAndTableOfTheStageItShows)
{
    PROXY_WORLD world;
    ASSERT_TRUE(world.comps[1]->add_virtual_stage(world.league, -1));
    // Id 60 belongs to the third stage name, so this proxy has a name of its own, while the first,
    // made with -1, shows the league's.
    ASSERT_TRUE(world.comps[1]->add_virtual_stage(world.league, 60));
    VIRTUAL_LEAGUE_STAGE *proxy = proxy_at(*world.comps[1], 0);
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->is_virtual());
    EXPECT_EQ(proxy->get_stage_type(), stage_types::proxy_league);
    EXPECT_EQ(proxy->get_index(), 0);
    EXPECT_EQ(proxy_at(*world.comps[1], 1)->get_index(), 1);
    // Its competition is the shown stage's; the shown stage knows who shows it, once per proxy.
    EXPECT_EQ(proxy->get_comp(), world.comps[0]);
    ASSERT_EQ(world.league->get_linked_comps().get_count(), 2);
    EXPECT_EQ(world.league->get_linked_comps().get(0), world.comps[1]);

    EXPECT_EQ(proxy->get_stage_name(), world.stage_names[1]);
    EXPECT_EQ(proxy_at(*world.comps[1], 1)->get_stage_name(), world.stage_names[2]);
    EXPECT_EQ(proxy->get_source_stage(), world.league);
    EXPECT_EQ(proxy->get_team_count(), 3);
    EXPECT_EQ(proxy->get_row(2), world.league->get_row(2));
    EXPECT_EQ(proxy->get_tie_rule_count(), 1);
    EXPECT_EQ(proxy->get_tie_rule(0), tie_rules::goals_scored);
    EXPECT_EQ(proxy->get_match_rules(), 0x2);
    EXPECT_EQ(proxy->get_league_settings(), world.league->get_league_settings());
    EXPECT_EQ(proxy->get_settings(), world.league->get_settings());
    // Sorting through the proxy reorders the league's own table, so whoever reads the league sees
    // the new order too.
    proxy->sort_table(table_kinds::home, false);
    EXPECT_EQ(world.league->get_table_kind(), table_kinds::home);
    EXPECT_EQ(proxy->get_table_kind(), table_kinds::home);
    EXPECT_EQ(proxy->get_state(false), 0);
    // Only the league is changed here; the proxy's state moves from 0 to 2 because it is asked of
    // the league each time.
    world.league->set_finished(1);
    EXPECT_EQ(proxy->get_state(false), 2);

    // After a load the competitions find the stages their proxies show again.
    world.league->get_linked_comps().clear(false, true);
    // The emptied list stands for the state after a load. Linking must add one entry per proxy, so
    // the same competition appears twice again.
    COMP_MANAGER manager;
    manager.link_proxy_stages();
    EXPECT_EQ(world.league->get_linked_comps().get_count(), 2);
    EXPECT_EQ(world.league->get_linked_comps().get(1), world.comps[1]);

    // A proxy of the proxy stands for the stage itself.
    ASSERT_TRUE(world.comps[1]->add_virtual_stage(proxy, -1));
    EXPECT_EQ(proxy_at(*world.comps[1], 2)->get_source_stage(), world.league);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(VirtualLeagueStage, ItsStreamHoldsTheLinkAndTheFirstQuestionFindsTheStage)
{
    PROXY_WORLD world;
    ASSERT_TRUE(world.comps[1]->add_virtual_stage(world.league, 60));
    const VIRTUAL_LEAGUE_STAGE *proxy = proxy_at(*world.comps[1], 0);
    BYTE_STREAM out;
    ASSERT_TRUE(proxy->save(out));
    // Linked index; the stage part (competition 0, index 0, two flags); the own name, 2.
    EXPECT_EQ(out.bytes, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00}));

    VIRTUAL_LEAGUE_STAGE loaded;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    // Load must use up exactly the bytes that save wrote, or whatever follows in a longer stream
    // would be read from the wrong place.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(loaded.get_comp(), world.comps[0]);
    EXPECT_EQ(loaded.get_stage_name(), world.stage_names[2]);
    // The league finishes after the proxy was loaded, so the answer 2 can only come from the live
    // stage and not from the saved flags.
    world.league->set_finished(1);
    EXPECT_EQ(loaded.get_state(false), 2);
    EXPECT_EQ(loaded.get_source_stage(), world.league);
    // By now the link has been followed, yet the bytes are the same as before: finding the stage
    // leaves the saved form unchanged.
    BYTE_STREAM again;
    ASSERT_TRUE(loaded.save(again));
    EXPECT_EQ(again.bytes, out.bytes);

    // The whole stream is eight bytes, so lengths 0 to 7 are tried; a stream that ends early must
    // fail the load at whichever field it breaks off.
    for (size_t cut = 0; cut < out.bytes.size(); ++cut) {
        VIRTUAL_LEAGUE_STAGE partial;
        BYTE_STREAM short_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + cut));
        EXPECT_FALSE(partial.load(short_in)) << cut;
    }
}

TEST_F(VirtualLeagueStage, WithoutALeagueStageAtTheIndexItHasNotStartedAndHasNoTeams)
{
    PROXY_WORLD world;
    // After the league: a cup stage and a proxy, both in the first competition.
    world.comps[0]->add_stage(new TEST_STAGE(stage_types::cup), true);
    // The first competition now holds the league at 0, the cup at 1 and this proxy at 2, which the
    // cases below rely on.
    ASSERT_TRUE(world.comps[0]->add_virtual_stage(world.league, -1));
    const struct
    {
        uint8_t linked_index;
        const char *why;
    } cases[] = {{9, "past the list"}, {1, "a cup stage"}, {2, "a proxy, which could lead back round"}};
    for (const auto &c : cases) {
        // Linked index, then competition 0, index 2, not finished.
        BYTE_STREAM in(1, {c.linked_index, 0x00, 0x00, 0x02, 0x00, 0x00, 0xFF, 0xFF});
        VIRTUAL_LEAGUE_STAGE proxy;
        ASSERT_TRUE(proxy.load(in)) << c.why;
        EXPECT_EQ(proxy.get_state(false), 0) << c.why;
        EXPECT_EQ(proxy.get_team_count(), 0) << c.why;
        EXPECT_EQ(proxy.get_source_stage(), nullptr) << c.why;
        EXPECT_EQ(proxy.get_stage_name(), nullptr) << c.why;
        EXPECT_EQ(proxy.get_league_settings(), nullptr) << c.why;
        EXPECT_EQ(proxy.get_match_rules(), 0) << c.why;
        ARRAY<TEAM *, int16_t> teams;
        EXPECT_EQ(proxy.get_teams(teams), 0) << c.why;
        // Sorting has nothing to act on here; it must return quietly, as the check for reports
        // after the loop confirms.
        proxy.sort_table(table_kinds::overall, false);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

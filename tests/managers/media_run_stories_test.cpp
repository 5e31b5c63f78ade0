// The press on runs of league results: when a run is news, the week between two run
// stories, the clubs' memories of reported runs and the board's reaction.
#include "media_event_world.h"

#include "competitions/comp_stats.h"
#include "competitions/fixture_reference.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/team_comp_stats.h"
#include "database/persons/relationship.h"
#include "managers/manager_jobs/manager_manager.h"
#include "match/match_stats.h"
#include "news/kinds/team_form_news.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace media_story_test;

// A league of twelve clubs, the last two relegated, whose boards the job process keeps:
// the table's places 0, 1, 2-5, 6-9 and 10-11 read as codes 0, 11, 10, 7 and 5.
class RUN_WORLD : public MEDIA_STORY_WORLD
{
public:
    // The steps build on each other: the loop fills the list the stage is made from, the stage
    // gets its settings before the league takes it, and the statistics are set up once the stage
    // is in place.
    RUN_WORLD()
    {
        league = new RUNNING_COMP(next_id, comp_types::top_league, 0);
        league->set_nation(nation);
        add(table_ids::competitions, league);
        ARRAY<TEAM *, int16_t> list;
        for (int32_t i = 0; i < 12; ++i) {
            TEAM *team = add_club(3000);
            team->set_division(league);
            teams.push_back(team);
            list.add(team);
        }
        auto *stage = new LEAGUE_STAGE(0, list, nullptr);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = 12;
        settings->fixtures_at_setup = 0;
        // Places count from 0, so with twelve clubs the two relegation places are 10 and 11. That
        // is why strugglers() takes its team from index 10.
        settings->relegation_places = 2;
        settings->add_relegation(league->get_unique_id());
        stage->set_table_settings(settings);
        league->add_stage(stage, true);
        COMP_STATS *stats = league->setup_comp_stats();
        // place() and the tests look these entries up with false and use the result unchecked, so
        // every club of the league needs its entry before they run.
        for (TEAM *team : teams)
            stats->get_team_stats(team, true);
        jobs.setup();
        jobs.create_details();
        // Turns a story into one line, so that a test can compare it whole. An item of another
        // kind reads "other" and a missing scorer reads -1: "run 2 length 6 scorer -1 codes 5/5"
        // is a winning run of six with no scorer, the expectation code standing before the
        // standing code.
        news.describe = [](NEWS_ITEM &item) {
            const auto *form = dynamic_cast<TEAM_FORM_NEWS *>(&item);
            if (!form)
                return std::string("other");
            return "run " + std::to_string(form->run_description) + " length " + std::to_string(form->run_length) +
                   " scorer " + std::to_string(form->scorer ? form->scorer->get_unique_id() : -1) + " codes " +
                   std::to_string(form->expectation_code) + "/" + std::to_string(form->standing_code);
        };
    }

    // The team's places: predicted, best, current and worst.
    void place(TEAM *team, uint8_t predicted, uint8_t best, uint8_t current, uint8_t worst)
    {
        // The team must be one of the twelve the constructor entered. A club made later with
        // add_club() has no entry from there, and the result is not tested for null.
        TEAM_COMP_STATS *entry = league->get_comp_stats()->get_team_stats(team, false);
        entry->positions[position_kinds::predicted] = predicted;
        entry->positions[position_kinds::best_possible] = best;
        entry->positions[position_kinds::current] = current;
        entry->positions[position_kinds::worst_possible] = worst;
    }

    // A team fighting relegation (code 5) whose season runs as its board expected, with a
    // manager.
    TEAM *strugglers()
    {
        TEAM *team = teams[10];
        // Best place 0 and worst place 11 leave the season open. With a best place of 10, the same
        // team's runs are refused as news.
        place(team, 10, 0, 10, 11);
        // Calling this twice in one test keeps the first manager.
        if (!team->get_manager())
            add_human(team);
        return team;
    }

    // The default score is a 1-0 win, which suits winning and unbeaten runs; a losing run passes
    // its own, such as 0 and 2. The opponent is teams[0], so the team passed in should be another
    // one.
    SHORT_FIXTURE fixture_of(TEAM *team, uint8_t goals_for = 1, uint8_t goals_against = 0)
    {
        SHORT_FIXTURE fixture;
        fixture.set_comp(league);
        fixture.team = team;
        fixture.opponent = teams[0];
        fixture.venue_code = 1;
        fixture.goals_for = static_cast<int8_t>(goals_for);
        fixture.goals_against = static_cast<int8_t>(goals_against);
        return fixture;
    }

    // Moves on from the current date, so calls add up: 6 days and then 1 more make 7.
    void pass_days(int16_t days)
    {
        database.set_current_date(database.get_current_date().add_days(days));
    }

    MANAGER_MANAGER jobs;
    RUNNING_COMP *league = nullptr;
    std::vector<TEAM *> teams;
};

// The cases fit a threshold of 4 plus the draw. A run of 5 passes with either draw (5 against 4 or
// 5), a run of 4 passes with 0 and fails with 1 (4 against 5), and a run of 3 fails even with 0.
TEST(MediaRunStories, AWinningRunOfFiveAtCodeFiveIsNewsWhenTheDrawIsLow)
{
    RUN_WORLD world;
    TEAM *team = world.strugglers();
    const struct
    {
        int32_t length;
        int32_t draw;
        bool news;
    } cases[] = {{5, 0, true}, {5, 1, true}, {4, 0, true}, {4, 1, false}, {3, 0, false}};
    for (const auto &c : cases) {
        // The script and the recorded bounds are renewed for each case, so the check below sees
        // that case's draws alone: exactly one, below 2, even for lengths 3 and 5, where no draw
        // could change the result.
        world.media.script = {c.draw};
        world.media.bounds.clear();
        EXPECT_EQ(world.media.is_run_newsworthy(team, run_story_kinds::winning, c.length), c.news)
            << c.length << " " << c.draw;
        EXPECT_EQ(world.media.bounds, std::vector<int32_t>{2});
    }
    // A team that can do no better than fight relegation has a season the press leave
    // alone, and one without a league is never news.
    world.place(team, 10, 10, 10, 11);
    // A length of 30 is far above the threshold, so the refusal can come only from the team's
    // places here and from the missing league in the next check.
    EXPECT_FALSE(world.media.is_run_newsworthy(world.teams[10], run_story_kinds::winning, 30));
    EXPECT_FALSE(world.media.is_run_newsworthy(world.add_club(), run_story_kinds::winning, 30));
}

TEST(MediaRunStories, OneRunStoryAWeekEvenWhenTheFirstWasDropped)
{
    RUN_WORLD world;
    TEAM *team = world.strugglers();
    // The first run of the day belongs to a team without a manager: it is dropped, and
    // still uses the week up.
    world.media.report_run(world.teams[3], run_story_kinds::winning, 6, world.fixture_of(world.teams[3]));
    // This run is long enough and the team has a manager, so the week already used up is what
    // holds it back.
    world.media.report_run(team, run_story_kinds::winning, 6, world.fixture_of(team));
    EXPECT_TRUE(world.news.sent.empty());
    world.pass_days(6);
    world.media.report_run(team, run_story_kinds::winning, 6, world.fixture_of(team));
    EXPECT_TRUE(world.news.sent.empty());
    // Seven days have now passed since the first report. The refused attempts on day 0 and day 6
    // did not start the week again, or this one would be refused too.
    world.pass_days(1);
    // A length of 6 beats the highest threshold a draw can give, 4 + 1, so no draw has to be
    // scripted.
    world.media.report_run(team, run_story_kinds::winning, 6, world.fixture_of(team));
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].how, "comp");
    EXPECT_EQ(world.news.sent[0].to, world.league);
    EXPECT_EQ(world.news.sent[0].importance, 5);
    EXPECT_EQ(world.news.sent[0].what, "run 2 length 6 scorer -1 codes 5/5");
    // The club now remembers its winning run for 30 days.
    EXPECT_TRUE(MEDIA_MANAGER::club_has_link_kind(team, 91));
}

TEST(MediaRunStories, ARememberedLosingRunBlocksOnlyAnotherLosingRun)
{
    RUN_WORLD world;
    TEAM *team = world.strugglers();
    RELATIONSHIP memory;
    MEDIA_MANAGER::init_relationship_entry(memory);
    memory.kind = 93;
    memory.level = 20;
    // The memory belongs to the club that owns the team, not to the team itself. If the link were
    // not stored, the empty news below would prove nothing about it, so the test stops here on
    // failure.
    ASSERT_TRUE(team->get_owner()->add_link(memory));
    world.media.report_run(team, run_story_kinds::losing, 6, world.fixture_of(team, 0, 2));
    EXPECT_TRUE(world.news.sent.empty());
    // Both reports fall on the same day. Without the reset, the week rule could hold back the
    // second one and hide whether the memory blocks it.
    world.media.reset_state();
    world.media.report_run(team, run_story_kinds::winless_ended, 8, world.fixture_of(team));
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].what, "run 5 length 8 scorer -1 codes 5/5");
}

TEST(MediaRunStories, RunMemoriesCountDownAndGoAt1)
{
    RUN_WORLD world;
    TEAM_CONTAINER *club = world.teams[0]->get_owner();
    // Four fates in one list: 91 drops from 2 days to 1 and stays, 92 at 1 goes, 93 at 0 goes as
    // well, and 40 keeps its level of 1 because it is not a run memory.
    for (const auto &[kind, days] : {std::pair{91, 2}, std::pair{92, 1}, std::pair{40, 1}, std::pair{93, 0}}) {
        RELATIONSHIP link;
        MEDIA_MANAGER::init_relationship_entry(link);
        link.kind = static_cast<uint8_t>(kind);
        link.level = static_cast<int8_t>(days);
        ASSERT_TRUE(club->add_link(link));
    }
    world.media.age_run_memories(club);
    // Lists what is left as kind/level in list order, so a wrong removal, a wrong level and a
    // changed order would all show.
    std::string left;
    for (int32_t i = 0; i < club->get_link_count(); ++i)
        left += std::to_string(club->get_link(i)->kind) + "/" + std::to_string(club->get_link(i)->level) + " ";
    EXPECT_EQ(left, "91/1 40/1 ");
}

TEST(MediaBoardReaction, BothRunFlagsLookOnlyAtTheUnbeatenRunThenAtTheLastGoal)
{
    RUN_WORLD world;
    TEAM *team = world.strugglers();
    TEAM_COMP_STATS *entry = world.league->get_comp_stats()->get_team_stats(team, false);
    // The two lengths pull apart: the unbeaten run is too short for a story, while the winless run
    // of 12 would be long enough if it were looked at.
    entry->unbeaten_run.length = 1;
    entry->winless_run.length = 12;
    ACTUAL_PLAYER *first = world.add_player(team);
    ACTUAL_PLAYER *second = world.add_player(team);

    MATCH_STATS match;
    match.result.competition = world.league;
    match.result.home_team = team;
    match.result.away_team = world.teams[0];
    match.result.home.goals = 2;
    match.result.away.goals = 0;
    // The incidents name players by their slot on the side, so the slots must hold the two players
    // before a scorer can be traced back to a person.
    match.sides[0].players[0].person = world.index_of(first);
    match.sides[0].players[1].person = world.index_of(second);
    match.add_incident(0, 1, 1, 20, 2000, 0, 0);
    // Two goals share the latest time, 60. The expected scorer is the player in slot 0, so of
    // equal times the one recorded first is kept.
    match.add_incident(0, 0, 1, 60, 6000, 0, 0);
    match.add_incident(0, 1, 1, 60, 6000, 0, 0);
    // The unbeaten run of 1 falls short of 2 + a draw below 3; the long run without a win
    // is not looked at.
    world.media.report_board_reaction(team, world.league->get_comp_stats(), 0x1800 | TEAM_FORM_NEWS::pleased, 0,
                                      &match);
    ASSERT_EQ(world.news.sent.size(), 1u);
    EXPECT_EQ(world.news.sent[0].how, "team");
    EXPECT_EQ(world.news.sent[0].what,
              "run 0 length 0 scorer " + std::to_string(first->get_unique_id()) + " codes 5/5");

    // A long enough unbeaten run is the story.
    world.news.sent.clear();
    // A length of 2 meets the threshold only when the draw is 0 (2 + 0); a draw of 1 or 2 would
    // ask for 3 or 4. No draw is scripted, so this rests on what the test world draws by itself.
    entry->unbeaten_run.length = 2;
    world.media.report_board_reaction(team, world.league->get_comp_stats(), 0x1800, 0, &match);
    ASSERT_EQ(world.news.sent.size(), 1u);
    // A run story names no scorer, although the same match with its goals was passed in.
    EXPECT_EQ(world.news.sent[0].what, "run 1 length 2 scorer -1 codes 5/5");
}

} // namespace

/*
 * Checks how COMP_STATS keeps the team and player figures of one competition, from single entries
 * up to records, sorting, continental places and saving. The first tests use bare teams with a
 * TEST_COMP, while those that play matches or need a database build a STATS_WORLD. There, match()
 * fills a MATCH_STATS sheet, the test adds cards or players to it, and process_result() turns it
 * and the points of both sides into entries, totals, records and media stories. The statistics
 * object is declared after the teams or world it refers to, so it is destroyed first and can
 * unlink teams that still exist.
 */
#include "../foundation/byte_stream.h"
#include "comp_fixture.h"

#include "competitions/comp_file_version.h"
#include "competitions/comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Entry and team point at each other: the entry holds the team, and the team finds the entry
// through a link keyed by competition. Both directions are checked after each step, since a change
// to one must keep the other in step.
TEST(CompStats, EntriesAreLinkedToTheirTeamsAndPlaceholdersAreReused)
{
    // The reputation is set before the entry is added, because the entry takes its strength from
    // it at that moment.
    TEAM strong, late;
    strong.set_reputation(5200);
    TEST_COMP comp;
    COMP_STATS stats(&comp);
    TEAM_COMP_STATS *entry = stats.add_team_stats(&strong);
    EXPECT_EQ(entry->strength, 5200);
    EXPECT_EQ(entry->games, 0);
    EXPECT_EQ(entry->positions[position_kinds::current], TEAM_COMP_STATS::no_position);
    EXPECT_EQ(strong.find_comp_stats(&comp), entry);
    EXPECT_EQ(stats.get_team_stats(&strong, false), entry);

    // An entry with a null team is a placeholder. A plain look-up for an unknown team ignores it,
    // but a look-up with creation on hands it to that team and links it, so the count stays at 2
    // instead of growing to 3.
    TEAM_COMP_STATS *placeholder = stats.add_team_stats(nullptr);
    EXPECT_EQ(stats.get_team_stats(&late, false), nullptr);
    EXPECT_EQ(stats.get_team_stats(&late, true), placeholder);
    EXPECT_EQ(placeholder->team, &late);
    EXPECT_EQ(late.find_comp_stats(&comp), placeholder);
    EXPECT_EQ(stats.get_count(), 2);
    // A null team gets nothing back even with creation on, so asking for one can't add an entry by
    // accident.
    EXPECT_EQ(stats.get_team_stats(nullptr, true), nullptr);

    // Clearing has to remove the links held by the teams too. They outlive the entries, and a link
    // left behind would point at an entry that is gone.
    stats.clear();
    EXPECT_EQ(stats.get_count(), 0);
    EXPECT_EQ(strong.find_comp_stats(&comp), nullptr);
    EXPECT_EQ(late.find_comp_stats(&comp), nullptr);
    EXPECT_EQ(strong.get_comp_stats_links().get_count(), 0);
}

// The inner scope ends the statistics while the team is still alive, so the empty link list proves
// that destruction unlinks just as clear() does.
TEST(CompStats, GoingAwayUnlinksTheTeams)
{
    TEAM team;
    TEST_COMP comp;
    {
        COMP_STATS stats(&comp);
        stats.add_team_stats(&team);
    }
    EXPECT_EQ(team.get_comp_stats_links().get_count(), 0);
}

TEST(CompStats, SortsByPositionWithNoPositionFirst)
{
    TEAM a, b, c, d;
    TEST_COMP comp;
    COMP_STATS stats(&comp);
    // The places go in as 3, 255, 0, 1 for a, b, c, d and should come out as b, c, d, a. The 255
    // stands for no position and sorts ahead of place 0, which a plain ascending sort of unsigned
    // bytes would not do.
    const uint8_t places[] = {3, 255, 0, 1};
    TEAM *teams[] = {&a, &b, &c, &d};
    for (int32_t i = 0; i < 4; ++i)
        stats.set_team_position(stats.add_team_stats(teams[i]), position_kinds::current, places[i]);
    stats.sort_by_position(position_kinds::current);
    EXPECT_EQ(stats.get_entry(0)->team, &b);
    EXPECT_EQ(stats.get_entry(1)->team, &c);
    EXPECT_EQ(stats.get_entry(2)->team, &d);
    EXPECT_EQ(stats.get_entry(3)->team, &a);
    // The links still find each team's own entry.
    EXPECT_EQ(a.find_comp_stats(&comp)->positions[position_kinds::current], 3);

    // Both the kind 4 given to the setter and the kind -1 given to the sort lie outside the
    // positions array. Each call leaves one report, which makes the two counted below.
    stats.set_team_position(stats.get_entry(0), 4, 1);
    stats.sort_by_position(-1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

// The first two places must each belong to exactly one team by worst possible place, or the answer
// is false. The third may stay open: in {0, 1, 2, 2} two teams share place 2, so the answer is
// still true but third is null. {0, 0, 1} and {0, 1, 1} fail on a shared place, {0, 2} on a
// missing one.
TEST(CompStats, TopThreeByWorstPossiblePlace)
{
    const struct
    {
        std::vector<uint8_t> worst;
        bool answer;
        // These are indexes into the teams array, not places. In {2, 0, 1, 5} the team with place
        // 0 is index 1, so first is 1, second is 2 and third is 0. A third of -1 beside a true
        // answer means null is expected.
        int32_t first;
        int32_t second;
        int32_t third;
    } cases[] = {
        {{2, 0, 1, 5}, true, 1, 2, 0},
        {{1, 0, 255}, true, 1, 0, -1},
        {{0, 1, 2, 2}, true, 0, 1, -1},
        {{0, 0, 1}, false, -1, -1, -1},
        {{0, 1, 1}, false, -1, -1, -1},
        {{0, 2}, false, -1, -1, -1},
        {{}, false, -1, -1, -1},
    };
    for (const auto &c : cases) {
        TEAM teams[4];
        TEST_COMP comp;
        COMP_STATS stats(&comp);
        for (size_t i = 0; i < c.worst.size(); ++i)
            stats.set_team_position(stats.add_team_stats(&teams[i]), position_kinds::worst_possible, c.worst[i]);
        // All three start at a real team, so an expected null third can only come from the call
        // having written it.
        TEAM *first = &teams[3];
        TEAM *second = &teams[3];
        TEAM *third = &teams[3];
        EXPECT_EQ(stats.get_top_three(first, second, third), c.answer);
        // For a false answer the expected indexes are -1, which must not be used to index the
        // array.
        if (!c.answer)
            continue;
        EXPECT_EQ(first, &teams[c.first]);
        EXPECT_EQ(second, &teams[c.second]);
        EXPECT_EQ(third, c.third < 0 ? nullptr : &teams[c.third]);
    }
}

namespace {

// Keeps the run stories it was asked about and given.
class RECORDING_MEDIA : public MEDIA_MANAGER
{
public:
    struct STORY
    {
        uint8_t kind;
        int32_t length;
        // The defaulted comparison lets the tests compare whole lists of stories at once.
        bool operator==(const STORY &) const = default;
    };

    // Answering true each time lets the caller go on to report_run(), so both the question and the
    // resulting story end up on record.
    bool is_run_newsworthy(TEAM *team, uint8_t kind, int32_t length) override
    {
        asked.push_back({kind, length});
        return true;
    }
    void report_run(TEAM *team, uint8_t kind, int32_t length, const SHORT_FIXTURE &fixture) override
    {
        given.push_back({kind, length});
    }

    std::vector<STORY> asked;
    std::vector<STORY> given;
};

// A player whose birth date and statistics entry the test chooses.
class STATS_PLAYER : public ACTUAL_PLAYER
{
public:
    QV_SHORT_DATE get_date_of_birth() const override { return birth; }
    bool skips_comp_stats() const override { return skips; }

    // Dates here are a day of the year and a year, so this is the first day of 1980 counted from
    // 0.
    QV_SHORT_DATE birth{0, 1980};
    bool skips = false;
};

// A competition in the world's table with two national sides of a playable nation, and
// a day in the 2005 season.
struct STATS_WORLD
{
    // Declared first, so it is built before the nation, competition and teams and destroyed after
    // the other members. The records are created with new and handed to its tables; nothing in
    // this struct deletes them.
    DATABASE database;
    NATION *nation = new NATION;
    TEST_COMP *comp;
    TEAM *teams[2] = {};

    explicit STATS_WORLD(uint8_t type = comp_types::top_league, bool national = true, uint16_t year = 2005)
        : comp(new TEST_COMP(-1, type))
    {
        // The nation must be playable for the media to be asked about runs, so this is the default
        // and a test switches it off to see the difference.
        nation->set_playable(true);
        database.get_table(table_ids::nations)->add_record(nation);
        database.get_table(table_ids::competitions)->add_record(comp);
        // Without this the competition belongs to no nation, although the two teams still do. The
        // record tests use that to tell a national league from another competition.
        if (national)
            comp->set_nation(nation);
        comp->set_season_year_value(year);
        for (int i = 0; i < 2; ++i) {
            teams[i] = new TEAM;
            // The ids are 500 for the first team and 501 for the second. Records name their
            // holders by these ids, which is why 500 and 501 turn up as expected values.
            teams[i]->set_unique_id(500 + i);
            teams[i]->set_national(true);
            teams[i]->set_owner(nation);
            database.get_table(table_ids::teams)->add_record(teams[i]);
        }
        set_today(100, year);
    }

    // Moves the clock of the world. Matches processed afterwards take this day for player ages and
    // for the dates kept with runs and records.
    void set_today(int32_t day, uint16_t year)
    {
        QV_DATE now;
        now.assign_short_date(QV_SHORT_DATE(static_cast<int16_t>(day), year));
        database.set_current_date(now);
    }

    // Creates a player born on day 0 of the given year. The id passed in is the one that records
    // and entries show, whereas a match sheet refers to the player by get_index(), his place in
    // the table. The caller may still change the public fields before a match is processed.
    STATS_PLAYER *add_player(int32_t id, uint16_t birth_year)
    {
        auto *player = new STATS_PLAYER;
        player->set_unique_id(id);
        player->birth = QV_SHORT_DATE(0, birth_year);
        database.get_table(table_ids::persons)->add_record(player);
        return player;
    }

    // A match of the first team at home against the second, goals as given.
    std::unique_ptr<MATCH_STATS> match(int8_t home_goals, int8_t away_goals, bool swap = false)
    {
        auto played = std::make_unique<MATCH_STATS>();
        played->result.competition = comp;
        played->result.home_team = teams[swap ? 1 : 0];
        played->result.away_team = teams[swap ? 0 : 1];
        // The score is stored twice, in the result and in the figures of the sides, and the two
        // must agree. Side 0 is the home side whichever team plays there.
        played->result.home.goals = home_goals;
        played->result.away.goals = away_goals;
        played->sides[0].goals_for = static_cast<uint8_t>(home_goals);
        played->sides[1].goals_for = static_cast<uint8_t>(away_goals);
        // The same crowd for each match makes averages easy to check: five home matches add up to
        // 100000 and average 20000.
        played->attendance = 20000;
        return played;
    }
};

} // namespace

TEST(CompStats, FormsAndRunsFollowTheResults)
{
    STATS_WORLD world;
    COMP_STATS stats(world.comp);
    const struct
    {
        int8_t goals_for, goals_against;
        // The newest result comes first and pushes the others back. In these rows 0-0 gives 1, the
        // scoring draws 2-2 and 1-1 give 2, a win gives 3 and a defeat -3.
        int8_t form[5];
        // A draw ends a winning or losing run but lengthens both the unbeaten and the winless one.
        // After 0-0, 2-2 and 3-0 the unbeaten run is 3 and the winless one 0; the 0-1 turns that
        // round, and the 1-1 takes the winless run to 2.
        int32_t won, lost, unbeaten, winless;
    } steps[] = {
        {0, 0, {1, 0, 0, 0, 0}, 0, 0, 1, 1},
        {2, 2, {2, 1, 0, 0, 0}, 0, 0, 2, 2},
        {3, 0, {3, 2, 1, 0, 0}, 1, 0, 3, 0},
        {0, 1, {-3, 3, 2, 1, 0}, 0, 1, 0, 1},
        {1, 1, {2, -3, 3, 2, 1}, 0, 0, 1, 2},
    };
    for (const auto &step : steps) {
        // Zero points are passed for both sides even for the win, so form and runs can only have
        // come from the goals.
        stats.process_result(*world.match(step.goals_for, step.goals_against), 0, 0);
        const TEAM_COMP_STATS *entry = stats.get_team_stats(world.teams[0], false);
        ASSERT_NE(entry, nullptr);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(entry->form[i], step.form[i]) << int(step.goals_for) << "-" << int(step.goals_against);
        EXPECT_EQ(entry->winning_run.length, step.won);
        EXPECT_EQ(entry->losing_run.length, step.lost);
        EXPECT_EQ(entry->unbeaten_run.length, step.unbeaten);
        EXPECT_EQ(entry->winless_run.length, step.winless);
    }
    const TEAM_COMP_STATS *home = stats.get_team_stats(world.teams[0], false);
    EXPECT_EQ(home->games, 5);
    EXPECT_EQ(home->home_games, 5);
    EXPECT_EQ(home->attendance_total, 100000);
    // Category 2 is the average home attendance, 100000 / 5. The visitors have no home games, and
    // for them the same category gives 0 instead of dividing by zero.
    EXPECT_EQ(TEAM_COMP_STATS::get_category_value(home, 2), 20000.0f);
    EXPECT_EQ(home->goals_for, 6);
    EXPECT_EQ(home->goals_against, 4);
    // The visitors saw the same matches from the other side.
    const TEAM_COMP_STATS *away = stats.get_team_stats(world.teams[1], false);
    // Index 1 is the match before last, the 0-1 that the visitors won. Index 2 of the away form is
    // the 3-0 they lost.
    EXPECT_EQ(away->form[1], 3);
    EXPECT_EQ(away->away_form[2], -3);
    EXPECT_EQ(away->home_games, 0);
    EXPECT_EQ(TEAM_COMP_STATS::get_category_value(away, 2), 0.0f);

    // Five wins in a row fill the whole form with 3s, so category 3 sums to 15 for the winners and
    // -15 for the losers. Category 6 gives 5 for the current winning run, although the side has
    // six wins in all. The entry pointers taken earlier are used again, so processing results must
    // not move the entries.
    for (int i = 0; i < 5; ++i)
        stats.process_result(*world.match(2, 0), 3, 0);
    EXPECT_EQ(TEAM_COMP_STATS::get_category_value(home, 3), 15.0f);
    EXPECT_EQ(TEAM_COMP_STATS::get_category_value(home, 6), 5.0f);
    EXPECT_EQ(TEAM_COMP_STATS::get_category_value(away, 3), -15.0f);
}

TEST(CompStats, TheFirstWinAfterARunWithoutOneMakesAStory)
{
    STATS_WORLD world;
    COMP_STATS stats(world.comp);
    // The home side gets defeat, draw, defeat, draw: a winless run of 4 that ends with an unbeaten
    // run of 1.
    for (int i = 0; i < 2; ++i) {
        stats.process_result(*world.match(0, 1), 0, 3);
        stats.process_result(*world.match(1, 1), 1, 1);
    }
    // Created only now, so the stories of the first four matches are not in its lists.
    RECORDING_MEDIA media;
    stats.process_result(*world.match(2, 1), 3, 0);
    using STORY = RECORDING_MEDIA::STORY;
    // The home side: the end of its winless run, then its winning and unbeaten runs.
    const std::vector<STORY> asked_home = {{run_story_kinds::winless_ended, 4}, {run_story_kinds::winning, 1},
                                           {run_story_kinds::unbeaten, 2}};
    // At least three, not exactly three, because questions about the visitors may follow those
    // about the home side.
    ASSERT_GE(media.asked.size(), 3u);
    EXPECT_EQ(std::vector<STORY>(media.asked.begin(), media.asked.begin() + 3), asked_home);
    // The question was asked with the 4 winless matches, but the story given carries 5, one more.
    EXPECT_EQ(media.given.front(), (STORY{run_story_kinds::winless_ended, 5}));

    // Without a playable nation the media are not asked.
    media.asked.clear();
    world.nation->set_playable(false);
    stats.process_result(*world.match(2, 1), 3, 0);
    EXPECT_TRUE(media.asked.empty());
}

TEST(CompStats, FriendlyKindsCountButKeepNoRecords)
{
    // The same match is played in three kinds of competition. Entries, runs and totals must come
    // out alike, and only the records may differ.
    for (const uint8_t type : {comp_types::top_league, comp_types::under_21_and_friendly,
                               comp_types::friendly_tournament}) {
        STATS_WORLD world(type);
        STATS_PLAYER *scorer = world.add_player(9001, 1980);
        STATS_PLAYER *skipped = world.add_player(9002, 1980);
        // He is on the sheet like the scorer, but his flag keeps him from getting an entry, which
        // the null look-up below confirms.
        skipped->skips = true;
        COMP_STATS stats(world.comp);
        auto played = world.match(3, 0);
        played->sides[0].players[0].person = scorer->get_index();
        played->sides[0].players[0].goals = 3;
        played->sides[0].players[1].person = skipped->get_index();
        played->sides[0].yellow_cards = 2;
        played->sides[0].goals_from_corners = 1;
        played->sides[0].shots = 7;
        stats.process_result(*played, 3, 0);

        const TEAM_COMP_STATS *entry = stats.get_team_stats(world.teams[0], false);
        EXPECT_EQ(entry->games, 1);
        EXPECT_EQ(entry->form[0], 3);
        EXPECT_EQ(entry->winning_run.length, 1);
        EXPECT_EQ(entry->goals_for, 3);
        EXPECT_EQ(entry->yellow_cards, 2);
        EXPECT_EQ(entry->corner_goals, 1);
        ASSERT_NE(stats.get_person_stats(scorer, false), nullptr);
        EXPECT_EQ(stats.get_person_stats(scorer, false)->goals, 3);
        EXPECT_EQ(stats.get_person_stats(skipped, false), nullptr);
        // Without a game the match engine counts as on, as is the played-in-full flag.
        EXPECT_EQ(stats.totals.totals[total_kinds::matches], 1);
        EXPECT_EQ(stats.totals.totals[6], 7);
        EXPECT_EQ(stats.totals.totals[9], 7);

        // Only the top league keeps records. In the other two kinds each record must still show
        // its empty value of -1, both in the working set and in the all-time one.
        const bool keeps = type == comp_types::top_league;
        EXPECT_EQ(stats.working.most_goals.holder, keeps ? 500 : -1) << int(type);
        EXPECT_EQ(stats.all_time.biggest_win.get_comp_index() != -1, keeps) << int(type);
        EXPECT_EQ(stats.all_time.player_goals.person, keeps ? 9001 : -1) << int(type);
        EXPECT_EQ(stats.all_time.runs[0].team, keeps ? 500 : -1) << int(type);
        EXPECT_EQ(stats.all_time.highest_attendance.value, keeps ? 20000 : -1) << int(type);
    }

    // A match not played in full does not count for the totals.
    STATS_WORLD world;
    COMP_STATS stats(world.comp);
    auto quick = world.match(1, 0);
    // The team's own entry still counts this game, while the totals of the competition stay at 0.
    quick->full_match = 0;
    stats.process_result(*quick, 3, 0);
    EXPECT_EQ(stats.totals.totals[total_kinds::matches], 0);
    EXPECT_EQ(stats.totals.totals[8], 0);
    EXPECT_EQ(stats.get_team_stats(world.teams[0], false)->games, 1);
}

TEST(CompStats, RecordsAndTheirNewRecordFlags)
{
    {
        // The points record is the points of one match.
        STATS_WORLD world;
        COMP_STATS stats(world.comp);
        stats.process_result(*world.match(1, 0), 3, 0);
        // After two wins worth 3 points the record is 3, not 6, which shows that points are not
        // summed over the season.
        stats.process_result(*world.match(2, 0), 3, 0);
        EXPECT_EQ(stats.all_time.most_points.value, 3);
        EXPECT_EQ(stats.all_time.most_points.holder, 500);
        EXPECT_EQ(stats.all_time.most_points.year, 2005);
        // Four points are passed to the visitors so that one match beats the standing 3 and the
        // record changes hands.
        stats.process_result(*world.match(0, 1), 0, 4);
        EXPECT_EQ(stats.all_time.most_points.value, 4);
        EXPECT_EQ(stats.all_time.most_points.holder, 501);
        EXPECT_EQ(stats.new_record_flags[record_kinds::most_points], 1);
        EXPECT_EQ(stats.record_news_due, 1);
    }
    // The season-total flags wait for 2005 and a national league.
    const struct { uint16_t year; bool national; uint8_t flag; } flag_cases[] = {
        {2004, true, 0}, {2005, true, 1}, {2005, false, 0}};
    for (const auto &c : flag_cases) {
        STATS_WORLD world(comp_types::top_league, c.national, c.year);
        COMP_STATS stats(world.comp);
        stats.process_result(*world.match(2, 0), 3, 0);
        EXPECT_EQ(stats.all_time.most_goals.value, 2) << c.year;
        EXPECT_EQ(stats.new_record_flags[record_kinds::most_goals], c.flag) << c.year << c.national;
        EXPECT_EQ(stats.all_time.most_points.holder, c.national ? 500 : -1);
    }
    {
        // The biggest win goes by margin, then by goals scored.
        STATS_WORLD world;
        COMP_STATS stats(world.comp);
        stats.process_result(*world.match(3, 0), 3, 0);
        // A 4-1 has the same margin of 3 as the 3-0 before it but more goals scored, so it takes
        // the record. The 2-0 that follows has a smaller margin and changes nothing.
        stats.process_result(*world.match(4, 1), 3, 0);
        EXPECT_EQ(stats.all_time.biggest_win.goals_for, 4);
        stats.process_result(*world.match(2, 0), 3, 0);
        EXPECT_EQ(stats.all_time.biggest_win.goals_for, 4);
        // The record has been set twice by now, yet its flag is still down. The 8-0 is what raises
        // it, so a new record and its flag must not be treated as one thing.
        EXPECT_EQ(stats.new_record_flags[record_kinds::biggest_win], 0);
        stats.process_result(*world.match(8, 0), 3, 0);
        EXPECT_EQ(stats.working.biggest_win.goals_for, 8);
        EXPECT_EQ(stats.new_record_flags[record_kinds::biggest_win], 1);
        // A heavy defeat is the highest-scoring match of them.
        stats.process_result(*world.match(0, 9), 0, 3);
        EXPECT_EQ(stats.all_time.highest_scoring_match.goals_against, 9);
        EXPECT_EQ(stats.all_time.highest_scoring_match.team, world.teams[0]);
    }
    {
        // Youngest and oldest by age in days on the day.
        STATS_WORLD world;
        STATS_PLAYER *younger = world.add_player(1, 1990);
        STATS_PLAYER *older = world.add_player(2, 1988);
        // On day 100 of 2005 he is still 16, and the other player is 15. The younger one plays
        // first and holds both records until this one takes the oldest.
        older->birth = QV_SHORT_DATE(200, 1988);
        COMP_STATS stats(world.comp);
        for (STATS_PLAYER *player : {younger, older}) {
            auto played = world.match(1, 0);
            played->sides[0].players[0].person = player->get_index();
            stats.process_result(*played, 3, 0);
        }
        EXPECT_EQ(stats.all_time.youngest.person, 1);
        EXPECT_EQ(stats.all_time.oldest.person, 2);
        EXPECT_EQ(stats.new_record_flags[record_kinds::youngest_appearance], 1);
        EXPECT_EQ(stats.new_record_flags[record_kinds::oldest_appearance], 0);
        // The same player three years on is older than the record he set.
        world.set_today(100, 2008);
        auto later = world.match(1, 0);
        later->sides[0].players[0].person = older->get_index();
        stats.process_result(*later, 3, 0);
        EXPECT_EQ(stats.all_time.oldest.person, 2);
        // The holder's id was 2 already, so the year of the fixture is what shows that the record
        // was renewed.
        EXPECT_EQ(stats.all_time.oldest.fixture.date.get_year(), 2008);
    }
}

TEST(CompStats, CountsStopAtTheirTop)
{
    STATS_WORLD world;
    STATS_PLAYER *player = world.add_player(7, 1980);
    COMP_STATS stats(world.comp);
    // Over 46 matches the sums pass the limits: 46 x 3 = 138 yellow cards and 46 x 6 = 276 goals.
    // Team counts stop at 127 and player goals at 255 instead of wrapping round, while 46 x 250 =
    // 11500 passes fit and are kept in full.
    for (int i = 0; i < 46; ++i) {
        auto played = world.match(6, 0);
        played->sides[0].yellow_cards = 3;
        played->sides[0].players[0].person = player->get_index();
        played->sides[0].players[0].goals = 6;
        played->sides[0].players[0].pass_attempts = 250;
        played->sides[0].players[0].passes_completed = 250;
        stats.process_result(*played, 3, 0);
    }
    const TEAM_COMP_STATS *entry = stats.get_team_stats(world.teams[0], false);
    EXPECT_EQ(entry->yellow_cards, 127);
    EXPECT_EQ(entry->goals_for, 127);
    EXPECT_EQ(entry->games, 46);
    const PERSON_COMP_STATS *figures = stats.get_person_stats(player, false);
    EXPECT_EQ(figures->goals, 255);
    EXPECT_EQ(figures->team_goals, 255);
    EXPECT_EQ(figures->passes_attempted, 11500);
    // The sheet sets no minutes for the player, and he is credited with 90 for each match.
    EXPECT_EQ(figures->minutes, 46 * 90);
    EXPECT_EQ(stats.all_time.player_goals.value, 255);
}

TEST(CompStats, PlayerCategoriesKeepTheirMinuteRules)
{
    STATS_WORLD world;
    COMP_STATS stats(world.comp);
    TEAM_COMP_STATS *team = stats.add_team_stats(world.teams[0]);
    // Ten team games set the thresholds used in the cases: 10 x 35 = 350 minutes for the
    // playing-time share and 5 appearances for the rating.
    team->games = 10;
    const struct
    {
        int32_t category;
        int16_t attempted, completed, tackles, shots, on_target;
        int32_t minutes;
        uint8_t appearances;
        int16_t rating_sum;
        float value;
    } cases[] = {
        {13, 100, 80, 0, 0, 0, 350, 5, 0, 80.0f},   // attempted above minutes / 4
        {13, 100, 80, 0, 0, 0, 400, 5, 0, 0.0f},    // not above minutes / 4
        {13, 20, 20, 0, 0, 0, 350, 5, 0, 0.0f},     // 20 attempts are too few
        {13, 100, 80, 0, 0, 0, 349, 5, 0, 0.0f},    // under 35 minutes a team game
        {14, 0, 0, 9, 0, 0, 450, 5, 0, 1.8f},       // per 90 minutes
        {14, 0, 0, 9, 0, 0, 149, 5, 0, 0.0f},       // under 150 minutes (and the share)
        {16, 0, 0, 0, 10, 4, 400, 5, 0, 40.0f},     // 10 shots at 40 minutes each
        {16, 0, 0, 0, 5, 4, 400, 5, 0, 0.0f},       // 80 minutes each
        {16, 0, 0, 0, 11, 11, 541, 5, 0, 100.0f},   // a long time and more than 10
        {16, 0, 0, 0, 25, 5, 5000, 5, 0, 20.0f},    // more than 24
        {17, 0, 0, 0, 0, 0, 0, 5, 35, 7.0f},        // half the team's games
        {17, 0, 0, 0, 0, 0, 0, 4, 35, 0.0f},        // fewer than half
        {99, 0, 0, 0, 0, 0, 0, 4, 35, 0.0f},
    };
    for (const auto &c : cases) {
        PERSON_COMP_STATS entry;
        // The id ties the loose entry to the first team, whose 10 games the rules need.
        entry.team_id = 500;
        entry.passes_attempted = c.attempted;
        entry.passes_completed = c.completed;
        entry.tackles = c.tackles;
        entry.shots = c.shots;
        entry.shots_on_target = c.on_target;
        entry.minutes = c.minutes;
        entry.appearances = c.appearances;
        entry.rating_sum = c.rating_sum;
        EXPECT_NEAR(stats.get_person_category_value(&entry, c.category), c.value, 0.001f)
            << c.category << " " << c.minutes;
    }
    EXPECT_EQ(stats.get_person_category_value(nullptr, 1), 0.0f);

    RAW_STRING name;
    EXPECT_TRUE(get_person_category_name(13, name));
    EXPECT_EQ(std::string(name.to_c_string()), "Pass Completion");
    EXPECT_TRUE(get_team_category_name(14, name));
    EXPECT_EQ(std::string(name.to_c_string()), "Goals from IFKs");
    // An unknown category returns false and leaves the name as it was, so a caller must check the
    // result before using the text.
    EXPECT_FALSE(get_team_category_name(18, name));
    EXPECT_EQ(std::string(name.to_c_string()), "Goals from IFKs");
}

TEST(CompStats, SortsByCategoryWithTiesById)
{
    STATS_WORLD world;
    TEAM *third = new TEAM;
    third->set_unique_id(400);
    world.database.get_table(table_ids::teams)->add_record(third);
    COMP_STATS stats(world.comp);
    // The placeholder goes in first and 501 before 500, so the order of adding can't pass for a
    // sorted one.
    stats.add_team_stats(nullptr);
    TEAM_COMP_STATS *a = stats.add_team_stats(world.teams[1]);
    TEAM_COMP_STATS *b = stats.add_team_stats(world.teams[0]);
    TEAM_COMP_STATS *c = stats.add_team_stats(third);
    a->goals_for = 5;
    b->goals_for = 5;
    c->goals_for = 9;
    a->goals_against = 1;
    c->goals_against = 3;
    // Category 10 puts the most goals first: 9, then the two teams on 5 in order of id, 500 before
    // 501. The placeholder comes last.
    stats.sort_team_stats(10);
    EXPECT_EQ(stats.get_entry(0), c);
    EXPECT_EQ(stats.get_entry(1), b);
    EXPECT_EQ(stats.get_entry(2), a);
    EXPECT_EQ(stats.get_entry(3)->team, nullptr);
    // Conceded puts the fewest first.
    stats.sort_team_stats(11);
    EXPECT_EQ(stats.get_entry(0), b);
    EXPECT_EQ(stats.get_entry(1)->team, nullptr);
    EXPECT_EQ(stats.get_entry(3), c);
    // The key 255 means order by id, so team 400 leads.
    stats.sort_team_stats(255);
    EXPECT_EQ(stats.get_entry(0), c);
    EXPECT_EQ(stats.get_team_sort_key(), 255);

    STATS_PLAYER *first = world.add_player(30, 1980);
    STATS_PLAYER *second = world.add_player(20, 1980);
    stats.get_person_stats(first, true)->goals = 1;
    stats.get_person_stats(second, true)->goals = 4;
    stats.sort_person_stats(2);
    EXPECT_EQ(stats.get_person_entry(0)->person_id, 20);
    // A look-up puts them back in id order first.
    EXPECT_EQ(stats.get_person_stats(first, false)->goals, 1);
    // Player 20 would be first by goals and by id alike, so the key is read to show that the
    // look-up restored the id order. Code walking a sorted list by index must not look players up
    // on the way.
    EXPECT_EQ(stats.get_person_sort_key(), 255);
    EXPECT_EQ(stats.get_person_value(second, 2), 4.0f);
}

TEST(CompStats, ContinentalPlacesByFinalPosition)
{
    // Columns are the places offered, the mode, how many teams should get one and the place of the
    // first of them, with -1 for nobody to check. Two places give two teams in mode 4 but one in
    // mode 0. With -2 in mode 4 the award starts at place 8 of the 12 instead of at the top.
    const struct { int32_t places; uint8_t mode; int32_t given; int32_t first_given; } cases[] = {
        {-2, 4, 2, 8}, {-2, 0, 0, -1}, {2, 0, 1, 0}, {3, 2, 2, 0}, {3, 1, 0, -1}, {2, 4, 2, 0},
    };
    for (const auto &c : cases) {
        STATS_WORLD world;
        TEST_COMP *target = new TEST_COMP(-1, comp_types::continental_qualifying);
        world.database.get_table(table_ids::competitions)->add_record(target);
        COMP_STATS stats(world.comp);
        std::vector<TEAM *> teams;
        for (int i = 0; i < 12; ++i) {
            TEAM *team = new TEAM;
            world.database.get_table(table_ids::teams)->add_record(team);
            // Listed last place first.
            stats.set_team_position(stats.add_team_stats(team), position_kinds::current, uint8_t(11 - i));
            // Inserting at the front undoes the reversed order, so teams[k] ends up holding place
            // k.
            teams.insert(teams.begin(), team);
        }
        // The call changes the number it is given, so each case works on a copy.
        int32_t places = c.places;
        ARRAY<TEAM *, int16_t> list;
        EXPECT_TRUE(stats.award_continental_places(target, places, 1, &list, c.mode));
        EXPECT_EQ(list.get_count(), c.given) << c.places << " " << int(c.mode);
        if (c.first_given >= 0) {
            EXPECT_EQ(list.get(0), teams[c.first_given]);
        }
        // Checked for all twelve teams in both directions: those in the list must hold the target
        // place, and the others must not.
        for (int i = 0; i < 12; ++i) {
            bool listed = false;
            for (int32_t k = 0; k < list.get_count(); ++k)
                listed = listed || list.get(k) == teams[i];
            EXPECT_EQ(teams[i]->get_continental_place() == target, listed) << i;
        }
    }

    // A team qualified for a lesser competition moves up; one for a greater stays.
    STATS_WORLD world;
    TEST_COMP *target = new TEST_COMP(-1, comp_types::continental_qualifying);
    TEST_COMP *lesser = new TEST_COMP(-1, comp_types::continental_qualifying);
    target->set_reputation_level(18);
    lesser->set_reputation_level(10);
    world.database.get_table(table_ids::competitions)->add_record(target);
    world.database.get_table(table_ids::competitions)->add_record(lesser);
    COMP_STATS stats(world.comp);
    stats.set_team_position(stats.add_team_stats(world.teams[0]), position_kinds::current, 0);
    stats.set_team_position(stats.add_team_stats(world.teams[1]), position_kinds::current, 1);
    world.teams[0]->set_continental_cup_place(lesser, 2);
    // Both teams start with a place in the lesser competition, so being qualified already must not
    // stop the award. The second ends with the target and stage 0, and both offered places are
    // used up.
    world.teams[1]->set_continental_cup_place(lesser, 255);
    int32_t places = 2;
    EXPECT_FALSE(stats.award_continental_places(target, places, 0, nullptr, 4));
    EXPECT_EQ(places, 0);
    EXPECT_EQ(world.teams[1]->get_continental_place(), target);
    EXPECT_EQ(world.teams[1]->get_continental_place_stage(), 0);
    // At level 19 this competition now ranks above the target's 18, whatever the variable is
    // called. The team keeps its place and the offered place is left over, so the count stays at
    // 1.
    lesser->set_reputation_level(19);
    world.teams[0]->set_continental_cup_place(lesser, 2);
    places = 1;
    EXPECT_TRUE(stats.award_continental_places(target, places, 0, nullptr, 0));
    EXPECT_EQ(world.teams[0]->get_continental_place(), lesser);
    EXPECT_EQ(places, 1);
}

TEST(CompStats, WritesAndReadsEntriesRecordsAndTotals)
{
    STATS_WORLD world;
    STATS_PLAYER *player = world.add_player(77, 1990);
    COMP_STATS stats(world.comp);
    auto played = world.match(3, 1);
    played->sides[0].players[0].person = player->get_index();
    played->sides[0].players[0].goals = 2;
    played->sides[0].players[0].rating = 8;
    played->sides[0].red_cards = 1;
    stats.process_result(*played, 3, 0);
    // A placeholder is written as well, so that an entry without a team is seen to survive the
    // round trip.
    stats.add_team_stats(nullptr);
    stats.spare_flag = 1;
    // These two values don't come from the match, so they can only reach the other object through
    // the stream.
    stats.all_time.average_rating.rating = 7.5f;
    stats.all_time.most_titles = {4, 500, -1};

    BYTE_STREAM stream;
    ASSERT_TRUE(stats.write(stream));
    COMP_STATS read(world.comp);
    // Teams find their entries by competition, and both objects serve the same one. The old
    // entries are cleared before reading so that the links lead to the ones just read.
    stats.clear();
    ASSERT_TRUE(read.read(stream));
    ASSERT_EQ(read.get_count(), 3);
    EXPECT_EQ(read.get_entry(2)->team, nullptr);
    const TEAM_COMP_STATS *entry = read.get_team_stats(world.teams[0], false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, read.get_entry(0));
    EXPECT_EQ(entry->goals_for, 3);
    EXPECT_EQ(entry->red_cards, 1);
    EXPECT_EQ(entry->form[0], 3);
    EXPECT_EQ(entry->winning_run.start_date.get_value(), QV_SHORT_DATE(100, 2005).get_value());
    EXPECT_EQ(read.get_team_stats(world.teams[1], false)->away_form[0], -3);
    ASSERT_EQ(read.get_person_count(), 1);
    EXPECT_EQ(read.get_person_stats(player, false)->goals, 2);
    EXPECT_EQ(read.get_person_stats(player, false)->rating_sum, 8);
    EXPECT_EQ(read.spare_flag, 1);
    EXPECT_EQ(read.new_record_flags[record_kinds::biggest_win], 0);
    EXPECT_EQ(read.new_record_flags[record_kinds::most_goals], 1);
    EXPECT_EQ(read.all_time.most_titles.value, 4);
    EXPECT_EQ(read.all_time.most_goals.year, 2005);
    EXPECT_EQ(read.all_time.team_discipline.red, 1);
    EXPECT_EQ(read.all_time.team_discipline.yellow, 0);
    EXPECT_EQ(read.all_time.biggest_win.team, world.teams[0]);
    EXPECT_EQ(read.all_time.biggest_win.get_comp(), world.comp);
    EXPECT_EQ(read.all_time.player_goals.person, 77);
    EXPECT_EQ(read.all_time.goals_in_match.value, 2);
    EXPECT_EQ(read.all_time.youngest.birth_date.get_year(), 1990);
    EXPECT_EQ(read.all_time.average_rating.rating, 7.5f);
    // No average attendance was recorded, so -1 must come back as the mark for none, while the
    // lowest attendance has a real value from the match.
    EXPECT_EQ(read.working.highest_average_attendance.value, -1);
    EXPECT_EQ(read.working.lowest_attendance.value, 20000);
    EXPECT_EQ(read.totals.totals[total_kinds::matches], 1);
    EXPECT_EQ(read.totals.totals[23], 1);

    // Every cut stream fails, keeping what it read; it never reads past its end.
    BYTE_STREAM again;
    ASSERT_TRUE(read.write(again));
    // Starts with an empty stream and stays below the full size, so each piece really is cut
    // short. The step of 7 keeps the number of reads down while still ending at many different
    // points within the data.
    for (size_t cut = 0; cut < again.bytes.size(); cut += 7) {
        BYTE_STREAM partial(1, std::vector<uint8_t>(again.bytes.begin(), again.bytes.begin() + cut));
        COMP_STATS damaged(world.comp);
        EXPECT_FALSE(damaged.read(partial)) << cut;
    }
    // The cut streams may have left reports of their own, which would spoil the exact counts
    // below.
    clear_captured_reports();
    BYTE_STREAM huge_teams(1, {0xFF, 0x7F, 0, 0, 0, 0, 0});
    // The team count is zero here, so reading gets past the teams and reaches the player count,
    // which is far more than the three bytes after it could hold.
    BYTE_STREAM huge_players(1, {0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    COMP_STATS damaged(world.comp);
    EXPECT_FALSE(damaged.read(huge_teams));
    EXPECT_FALSE(damaged.read(huge_players));
    EXPECT_EQ(count_captured_reports("COMP_STATS::read() - The entry count is more than the stream holds."), 1);
    EXPECT_EQ(count_captured_reports("COMP_STATS::read() - The player count is more than the stream holds."), 1);
    read.clear();
}

TEST(CompStats, TheFirstFormKeepsAByteAfterTheStrength)
{
    STATS_WORLD world;
    COMP_STATS stats(world.comp);
    TEAM_COMP_STATS *entry = stats.add_team_stats(world.teams[0]);
    entry->strength = 1234;
    entry->games = 6;
    BYTE_STREAM stream;
    ASSERT_TRUE(stats.write(stream));
    // Team reference (5 bytes), then the strength; the older form has one byte more there.
    std::vector<uint8_t> older = stream.bytes;
    // The offset skips the 2-byte entry count, the 5-byte team reference and the 2-byte strength,
    // so the extra byte lands at index 9. With a single entry one byte is enough. If the reader
    // failed to skip it, what follows the strength would shift and the games would not read as 6.
    older.insert(older.begin() + 2 + 5 + 2, 0xAB);
    stats.clear();
    set_stats_format(stats_formats::first);
    BYTE_STREAM old_stream(1, older);
    COMP_STATS read(world.comp);
    const bool ok = read.read(old_stream);
    // The format is a setting shared by all tests, so it is put back before the result is checked.
    // ASSERT_TRUE leaves the test at once on failure, and later tests would then run in the old
    // format.
    set_stats_format(stats_formats::current);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.get_entry(0)->strength, 1234);
    EXPECT_EQ(read.get_entry(0)->games, 6);
    EXPECT_EQ(read.get_entry(0)->team, world.teams[0]);
    read.clear();
}

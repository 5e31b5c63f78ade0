// The player statistics manager: matches added to the players who took part, the
// average rating, periods closed into the statistics history and read back with the
// career lines, the season's new start, the totals rebuilt, and the "player_stats" file.
#include "schedule_world.h"

#include "../foundation/byte_stream.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_history.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_records.h"
#include "database/persons/scouted_person.h"
#include "foundation/file_stream.h"
#include "managers/awards/history_file_desc.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace ids = player_stat_ids;

// A career line as the world's player history file holds it.
class CAREER_LINE : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override { return line.write_compact(stream); }
    // The tests read career lines back through the statistics manager, so this direction is not
    // needed and refuses.
    bool unpack(DATA_STREAM &stream) override { return false; }
    PLAYING_HISTORY line;
};

// Puts four players of the first team into the persons table, with a statistics record behind
// each, and builds played matches for them to appear in. The statistics manager is borrowed from
// the schedule manager, not owned.
class PlayerStats : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        nation->set_rule_group(group);
        group->set_season_year(2001);
        // Teams are told apart by unique id; the table keeps them in that order.
        for (int i = 0; i < 4; ++i)
            world->teams[i]->set_unique_id(501 + i);
        national[0]->set_unique_id(505);
        national[1]->set_unique_id(506);
        stats = manager->get_player_stats_manager();
        for (ACTUAL_PLAYER *&player : players)
            player = add_player(world->teams[0]);
        // Runs once the players are in the table, since the tests use their statistics records
        // straight away through info_of. Reports raised during set-up are dropped afterwards, so
        // the tests count from zero.
        stats->reset();
        clear_captured_reports();
    }

    ACTUAL_PLAYER *add_player(TEAM *team)
    {
        auto *added = new ACTUAL_PLAYER;
        world->database.get_table(table_ids::persons)->add_record(added);
        added->set_club_team(team);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(added);
        team->get_players().add(entry);
        return added;
    }

    // A played match of the fixture type between the first two clubs, home side 0.
    std::unique_ptr<MATCH_STATS> match(uint8_t kind, uint8_t home_goals, uint8_t away_goals)
    {
        auto played = std::make_unique<MATCH_STATS>();
        played->result.fixture_kind = kind;
        played->result.home_team = world->teams[0];
        played->result.away_team = world->teams[2];
        played->squad_size = 16;
        played->final_minute = 90;
        // Goals for one side are goals against the other, so both pairs are filled together:
        // match(2, 2, 1) gives the home side 2 for and 1 against, the away side 1 for and 2
        // against.
        played->sides[0].goals_for = played->sides[1].goals_against = home_goals;
        played->sides[0].goals_against = played->sides[1].goals_for = away_goals;
        return played;
    }

    // Fills a slot of the home side and returns a reference into the match, so that a test can add
    // goals or minutes before processing. The tests use low slots for starters and 11 upwards for
    // the bench, where a man counts as having played once he has a minute_brought_on.
    MATCH_PLAYER_STATS &place(MATCH_STATS &played, int32_t slot, ACTUAL_PLAYER *player, uint8_t rating)
    {
        MATCH_PLAYER_STATS &entry = played.sides[0].players[slot];
        entry.person = player->get_index();
        entry.rating = rating;
        return entry;
    }

    PLAYER_STATS_INFO &info_of(ACTUAL_PLAYER *player) { return *player->statistics_entry; }

    // The list is the caller's to delete, which the unique_ptr does here. A result of -1 means no
    // list at all, 0 an empty one.
    int32_t history_count(ACTUAL_PLAYER *player, bool current = false)
    {
        std::unique_ptr<PLAYER_STATS_HISTORY_LIST> list(stats->get_stats_history_list(player, current));
        return list ? list->get_count() : -1;
    }

    PLAYER_STATS_MANAGER *stats = nullptr;
    ACTUAL_PLAYER *players[4] = {};
};

} // namespace

// A league result goes into two rows, league and overall, with the same figures. The substitute
// comes on in minute 70 of 90 and so gets 20 minutes and a substitute appearance instead of a full
// one. The scorer gets a win but no clean sheet, since his side conceded one.
TEST_F(PlayerStats, ALeagueMatchCountsForLeagueOverallAndTheTotals)
{
    auto played = match(2, 2, 1);
    MATCH_PLAYER_STATS &scorer = place(*played, 3, players[0], 8);
    scorer.goals = 2;
    played->man_of_the_match = players[0]->get_index();
    place(*played, 11, players[1], 7).minute_brought_on = 70;
    // Named on the bench, never on: nothing at all, ratings kept.
    place(*played, 12, players[2], 6);
    // Gives the unused man a rating to lose: if the 6 from this match reached him, the newest
    // place, ratings[4], would no longer hold 9.
    info_of(players[2]).add_rating(9);
    stats->process_match_stats(played.get());

    for (int32_t category : {stat_categories::league, stat_categories::overall}) {
        const PLAYER_STATS_INFO &info = info_of(players[0]);
        const struct {
            int32_t counter, value;
        } expected[] = {{ids::appearances, 1}, {ids::sub_appearances, 0}, {ids::goals, 2},  {ids::team_goals, 2},
                        {ids::team_conceded, 1}, {ids::games_won, 1},     {ids::games_lost, 0}, {ids::minutes, 90},
                        {ids::total_rating, 8},  {ids::man_of_match, 1},  {ids::clean_sheets, 0}};
        for (const auto &e : expected)
            EXPECT_EQ(info.get_value(e.counter, category), e.value) << e.counter << " in " << category;
        EXPECT_EQ(info_of(players[1]).get_value(ids::sub_appearances, category), 1);
        EXPECT_EQ(info_of(players[1]).get_value(ids::appearances, category), 0);
        EXPECT_EQ(info_of(players[1]).get_value(ids::minutes, category), 20);
    }
    // A category he has not played in has no record at all, as opposed to one full of zeros, so
    // callers must expect null here.
    EXPECT_EQ(info_of(players[0]).get_category_stats(stat_categories::cup), nullptr);
    EXPECT_EQ(info_of(players[0]).ratings[4], 8);
    EXPECT_EQ(info_of(players[2]).get_category_stats(stat_categories::overall), nullptr);
    EXPECT_EQ(info_of(players[2]).ratings[4], 9);

    // Places 0, 1, 3 and 4 are goals, 2 for the scorer; the other four are appearances, 1 in each.
    const int16_t totals[PLAYER_CLUB_TOTALS::count] = {2, 2, 1, 2, 2, 1, 1, 1};
    for (int8_t i = 0; i < PLAYER_CLUB_TOTALS::count; ++i)
        EXPECT_EQ(players[0]->get_club_total(i), totals[i]) << int(i);
    EXPECT_EQ(info_of(players[0]).get_club_appearances(), 1);
    EXPECT_EQ(info_of(players[0]).get_career_league_goals(), 2);
    // A record tied to no player answers -1, which sets it apart from a player with 0 goals.
    PLAYER_STATS_INFO nobody;
    EXPECT_EQ(nobody.get_club_goals(), -1);
}

// The three blocks share the same players, so later figures build on earlier ones: players[1] gets
// one overall appearance from the cup match, and the international must leave it at one.
TEST_F(PlayerStats, FriendliesCupsAndMinutes)
{
    {
        // A friendly: the non-competitive row only, but the ratings move on.
        auto played = match(1, 1, 0);
        place(*played, 0, players[0], 7);
        stats->process_match_stats(played.get());
        const PLAYER_STATS_INFO &info = info_of(players[0]);
        EXPECT_EQ(info.get_value(ids::appearances, stat_categories::non_competitive), 1);
        EXPECT_EQ(info.get_category_stats(stat_categories::overall), nullptr);
        EXPECT_EQ(players[0]->get_club_totals(false), nullptr);
        EXPECT_EQ(info.ratings[4], 7);
    }
    {
        // A cup match kept clean: only the first slot played to the end gets the sheet.
        auto played = match(3, 1, 0);
        place(*played, 0, players[0], 7);
        place(*played, 1, players[1], 7);
        place(*played, 2, players[2], 7).minute_taken_off = 60;
        // A damaged record cannot give a substitute negative minutes.
        MATCH_PLAYER_STATS &late = place(*played, 13, players[3], 6);
        // On in minute 80 and off in 70 would come to -10 minutes; the manager has to count 0.
        late.minute_brought_on = 80;
        late.minute_taken_off = 70;
        stats->process_match_stats(played.get());
        for (int32_t category : {stat_categories::cup, stat_categories::overall}) {
            EXPECT_EQ(info_of(players[0]).get_value(ids::clean_sheets, category), 1) << category;
            EXPECT_EQ(info_of(players[1]).get_value(ids::clean_sheets, category), 0) << category;
            EXPECT_EQ(info_of(players[2]).get_value(ids::minutes, category), 60) << category;
            EXPECT_EQ(info_of(players[3]).get_value(ids::minutes, category), 0) << category;
        }
        EXPECT_EQ(info_of(players[0]).get_value(ids::clean_sheets, stat_categories::league), 0);
        // One rather than two, because the friendly before it did not count towards the totals.
        EXPECT_EQ(players[0]->get_club_total(PLAYER_CLUB_TOTALS::club_appearances), 1);
        EXPECT_EQ(players[0]->get_club_total(PLAYER_CLUB_TOTALS::club_league_appearances), 0);
    }
    {
        // International matches count alone and leave the totals.
        auto played = match(9, 0, 0);
        place(*played, 0, players[1], 7);
        stats->process_match_stats(played.get());
        EXPECT_EQ(info_of(players[1]).get_value(ids::appearances, stat_categories::international), 1);
        EXPECT_EQ(info_of(players[1]).get_value(ids::appearances, stat_categories::overall), 1);
    }
}

// The expected values fit a full-match pool that starts as 500 ratings of 6.8, a sum of 3400. One
// rating of 10 makes it 3410 over 501. The quick pool starts empty and is used from its 501st
// rating on; until then the quick average falls back to the full one.
TEST_F(PlayerStats, TheAverageRatingTrustsAPoolOfMoreThanFiveHundred)
{
    EXPECT_DOUBLE_EQ(stats->get_average_rating(false), 6.8);
    EXPECT_DOUBLE_EQ(stats->get_average_rating(true), 6.8);
    auto played = match(2, 0, 0);
    place(*played, 0, players[0], 10);
    stats->process_match_stats(played.get());
    EXPECT_DOUBLE_EQ(stats->get_average_rating(false), 3410.0 / 501);

    // The same match now counts as a quick one and its ratings go to the other pool, which is why
    // the full average at the end is unchanged.
    played->full_match = 0;
    for (int i = 0; i < 500; ++i)
        stats->process_match_stats(played.get());
    // 500 quick ratings are not yet enough.
    EXPECT_DOUBLE_EQ(stats->get_average_rating(true), 3410.0 / 501);
    stats->process_match_stats(played.get());
    EXPECT_DOUBLE_EQ(stats->get_average_rating(true), 10.0);
    EXPECT_DOUBLE_EQ(stats->get_average_rating(false), 3410.0 / 501);
}

TEST_F(PlayerStats, ClosingPeriodsWritesTheHistory)
{
    // Without statistics a season's close writes nothing; a loan always writes.
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, false, false));
    EXPECT_EQ(history_count(players[0]), 0);
    EXPECT_EQ(info_of(players[0]).history_list_id, -1);
    // The flags select how the period ended: the fourth argument gives an exchange, the fifth a
    // loan.
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, true, false));
    std::unique_ptr<PLAYER_STATS_HISTORY_LIST> list(stats->get_stats_history_list(players[0], false));
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get(0)->kind, period_endings::loan);
    EXPECT_EQ(list->get(0)->fee, -1);
    EXPECT_EQ(list->get(0)->year, 2001);
    EXPECT_EQ(list->get(0)->team, world->teams[0]);

    // A reserve player's period counts for his club's first team; with the current season.
    players[1]->set_club_team(world->teams[1]);
    // Goals before the close belong to the archived period, the one added after it to the running
    // season. The close therefore has to empty the rows and the ratings, or the 4 goals would be
    // counted again.
    info_of(players[1]).add_value(ids::goals, stat_categories::league, 4);
    info_of(players[1]).add_rating(7);
    ASSERT_TRUE(stats->archive_player_stats(players[1], clubs[1], 500000, true, false, false));
    EXPECT_EQ(info_of(players[1]).get_category_stats(stat_categories::league), nullptr);
    EXPECT_EQ(info_of(players[1]).ratings[4], 0);
    info_of(players[1]).add_value(ids::goals, stat_categories::league, 1);
    // With true, the running season is appended after the stored period, as a record without a
    // fee.
    list.reset(stats->get_stats_history_list(players[1], true));
    ASSERT_EQ(list->get_count(), 2);
    EXPECT_EQ(list->get(0)->team, world->teams[0]);
    EXPECT_EQ(list->get(0)->kind, period_endings::exchange);
    EXPECT_EQ(list->get(0)->fee, 500000);
    EXPECT_EQ(list->get(0)->stats[stat_categories::league].get_value(ids::goals), 4);
    EXPECT_EQ(list->get(1)->stats[stat_categories::league].get_value(ids::goals), 1);
    EXPECT_EQ(list->get(1)->fee, -1);

    // Same year and team: one record.
    PLAYER_STATS_HISTORY_LIST *merging = list.release();
    // The merge works on the bare list, so the unique_ptr gives it up first and takes back what
    // the pointer holds afterwards. The 4 and 1 goals of 2001 become one record of 5.
    PLAYER_STATS_MANAGER::merge_history_list(merging);
    list.reset(merging);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get(0)->stats[stat_categories::league].get_value(ids::goals), 5);

    EXPECT_FALSE(stats->archive_player_stats(nullptr, nullptr, -1, false, false, false));
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

// Restoring looks in the history for this season's period with the team he is in now, so the team
// must be set before the call. At the new club there is none and he starts at 0; back at the old
// one he gets his 3 goals again, without the 1 scored elsewhere.
TEST_F(PlayerStats, AReturningPlayerFindsHisSeasonAgain)
{
    info_of(players[0]).add_value(ids::goals, stat_categories::league, 3);
    info_of(players[0]).add_value(ids::appearances, stat_categories::overall, 6);
    ASSERT_TRUE(stats->archive_player_stats(players[0], clubs[1], 0, false, false, false));
    players[0]->set_club_team(world->teams[2]);
    stats->restore_season_stats(players[0]);
    EXPECT_EQ(info_of(players[0]).get_value(ids::goals, stat_categories::league), 0);

    info_of(players[0]).add_value(ids::goals, stat_categories::league, 1);
    ASSERT_TRUE(stats->archive_player_stats(players[0], clubs[0], 0, false, false, false));
    players[0]->set_club_team(world->teams[0]);
    stats->restore_season_stats(players[0]);
    EXPECT_EQ(info_of(players[0]).get_value(ids::goals, stat_categories::league), 3);
    EXPECT_EQ(info_of(players[0]).get_value(ids::appearances, stat_categories::overall), 6);
    EXPECT_NE(info_of(players[0]).get_category_stats(stat_categories::continental), nullptr);
}

TEST_F(PlayerStats, RetirementEmptiesTheHistoryButNotTheCareer)
{
    // One career line in the world's player history file, in a database folder of the
    // fixture's own: the search for it walks upward from the program and must not reach a
    // folder outside the test's.
    std::filesystem::create_directories(program.parent_path() / "database" / "data");
    world->database.setup();
    const HISTORY_FILE_DESC *career = world->database.get_player_history_file();
    ASSERT_TRUE(std::filesystem::create_directories(career->get_folder().get_path()) ||
                std::filesystem::exists(career->get_folder().get_path()));
    CAREER_LINE line;
    line.line.year = 1999;
    line.line.team = world->teams[2];
    line.line.appearances = 30;
    line.line.goals = 11;
    // The append starts from -1, meaning no list yet, and writes the new id back. The first list
    // gets 0, and the player must carry that id for the line to be found.
    int32_t id = -1;
    career->append_record(id, line, nullptr);
    ASSERT_EQ(id, 0);
    players[0]->set_playing_history_id(id);

    info_of(players[0]).add_value(ids::goals, stat_categories::league, 2);
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, false, false));
    EXPECT_EQ(history_count(players[0]), 2);
    stats->process_retirement(players[0]);
    std::unique_ptr<PLAYER_STATS_HISTORY_LIST> list(stats->get_stats_history_list(players[0], false));
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get(0)->year, 1999);
    EXPECT_EQ(list->get(0)->team, world->teams[2]);
    // The career line has one figure each for appearances and goals, and it is read into league
    // and overall alike.
    for (int32_t category : {stat_categories::league, stat_categories::overall}) {
        EXPECT_EQ(list->get(0)->stats[category].get_value(ids::appearances), 30);
        EXPECT_EQ(list->get(0)->stats[category].get_value(ids::goals), 11);
    }

    stats->process_retirement(nullptr);
    EXPECT_EQ(count_captured_reports("PLAYER_STATS_MANAGER::process_retirement - NULL player to process!"), 1);
    EXPECT_EQ(stats->add_player_stats(nullptr), nullptr);
    EXPECT_EQ(count_captured_reports("PLAYER_STATS_MANAGER::add_player_stats - Adding stats for a NULL player are we?"),
              1);
}

TEST_F(PlayerStats, APeriodThatCannotBeWrittenIsReported)
{
    const HISTORY_FILE_DESC &files = stats->get_history_file();
    // A folder where the index file should be: the file cannot be opened.
    const std::filesystem::path blocked = std::filesystem::path(files.get_folder().get_path()) /
                                          (std::string(files.get_index_name().get_text()) + ".bwt");
    // Opening a directory as a file fails, so the write is bound to go wrong without any change to
    // permissions.
    std::filesystem::create_directories(blocked);
    info_of(players[0]).add_value(ids::goals, stat_categories::league, 2);
    // The close still answers true and empties the rows; the failure shows in the single report
    // and in the history, which stays empty.
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, false, false));
    EXPECT_EQ(count_captured_reports("the period of"), 1);
    EXPECT_EQ(info_of(players[0]).get_category_stats(stat_categories::league), nullptr);
    EXPECT_EQ(history_count(players[0]), 0);
}

TEST_F(PlayerStats, TheNewSeasonClosesTheContractedPlayersPeriods)
{
    // players[0] and players[1] get contracts and players[2] does not. All three are in the same
    // team, so the contract is what decides whose season closes.
    for (ACTUAL_PLAYER *player : {players[0], players[1]}) {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(clubs[0]);
        player->add_contract(contract);
        info_of(player).add_value(ids::appearances, stat_categories::league, 5);
    }
    // Without a running game nothing closes.
    stats->process_new_season(group);
    EXPECT_EQ(history_count(players[0]), 0);

    world->database.set_holds_game(true);
    info_of(players[2]).add_value(ids::appearances, stat_categories::league, 5);
    stats->process_new_season(group);
    EXPECT_EQ(history_count(players[0]), 1);
    EXPECT_EQ(history_count(players[1]), 1);
    EXPECT_EQ(info_of(players[0]).get_category_stats(stat_categories::league), nullptr);
    // No club contract: his season runs on.
    EXPECT_EQ(history_count(players[2]), 0);
    EXPECT_EQ(info_of(players[2]).get_value(ids::appearances, stat_categories::league), 5);
}

TEST_F(PlayerStats, TotalsAreRebuiltFromTheHistory)
{
    // A period at this club's first team, one elsewhere, and this season.
    info_of(players[0]).add_value(ids::goals, stat_categories::league, 3);
    info_of(players[0]).add_value(ids::appearances, stat_categories::league, 10);
    info_of(players[0]).add_value(ids::goals, stat_categories::overall, 4);
    info_of(players[0]).add_value(ids::appearances, stat_categories::overall, 12);
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, false, false));
    // This period belongs to another club: it adds to the career figures and not to the club ones.
    players[0]->set_club_team(world->teams[2]);
    info_of(players[0]).add_value(ids::goals, stat_categories::overall, 5);
    info_of(players[0]).add_value(ids::sub_appearances, stat_categories::overall, 7);
    ASSERT_TRUE(stats->archive_player_stats(players[0], nullptr, -1, false, false, false));
    players[0]->set_club_team(world->teams[0]);
    info_of(players[0]).add_value(ids::goals, stat_categories::league, 1);
    info_of(players[0]).add_value(ids::appearances, stat_categories::league, 2);
    info_of(players[0]).add_value(ids::goals, stat_categories::overall, 1);
    info_of(players[0]).add_value(ids::appearances, stat_categories::overall, 2);

    info_of(players[0]).recompute_totals();
    // The club figures come from the first period and the running season: league goals 3 + 1 = 4,
    // goals 4 + 1 = 5, appearances 12 + 2 = 14. The career adds the other club's period: league
    // goals stay 4, goals are 4 + 5 + 1 = 10, appearances 12 + 7 + 2 = 21, the 7 being substitute
    // appearances. The last two are league appearances for the club and the career, 10 + 2 = 12
    // each.
    const int16_t totals[PLAYER_CLUB_TOTALS::count] = {4, 5, 14, 4, 10, 21, 12, 12};
    for (int8_t i = 0; i < PLAYER_CLUB_TOTALS::count; ++i)
        EXPECT_EQ(players[0]->get_club_total(i), totals[i]) << int(i);

    // Nothing played anywhere: the record stays as it was.
    EXPECT_EQ(players[1]->get_club_totals(false), nullptr);
    info_of(players[1]).recompute_totals();
    EXPECT_EQ(players[1]->get_club_totals(false), nullptr);
}

TEST_F(PlayerStats, TheFileRoundTripsAndRefusesDamage)
{
    FOLDER folder(FOLDER::temporary_folder);
    info_of(players[0]).add_value(ids::goals, stat_categories::cup, 3);
    info_of(players[0]).add_rating(8);
    // Values unlike the starting ones, so that the check after loading cannot pass on defaults.
    stats->full_rating_sum = 4000;
    stats->quick_rating_count = 7;
    // A record of a person who is no player stays, unlinked.
    PLAYER_STATS_INFO *stray = stats->add_player_stats(players[3]);
    stray->person_index = 9999;
    players[3]->statistics_entry = nullptr;
    ASSERT_TRUE(stats->save(folder));

    PLAYER_STATS_MANAGER back;
    ASSERT_TRUE(back.load(folder));
    ASSERT_EQ(back.get_count(), stats->get_count());
    EXPECT_EQ(back.full_rating_sum, 4000);
    EXPECT_EQ(back.quick_rating_count, 7);
    // Loading into a second manager moves the player's link to that manager's record; the old
    // records are no longer reached through him.
    EXPECT_EQ(players[0]->statistics_entry, back.get_record(0));
    EXPECT_EQ(back.get_record(0)->get_value(ids::goals, stat_categories::cup), 3);
    EXPECT_EQ(back.get_record(0)->ratings[4], 8);
    EXPECT_EQ(back.get_record(back.get_count() - 1)->person_index, 9999);
    EXPECT_EQ(PLAYER_STATS::get_file_version(), 3);

    // The bytes after the header: a count, then records, then four values.
    const auto write = [&](int16_t version, const BYTES &body) {
        // Opening for writing puts the header with the given version in front, so the bodies below
        // begin with the record count. Each call replaces the file before it.
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("player_stats"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        ASSERT_TRUE(file.write_bytes(body.data(), int32_t(body.size())));
        ASSERT_TRUE(file.close());
    };
    const struct {
        const char *what;
        BYTES body;
    } damaged[] = {
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"count beyond the file", {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00}},
        {"record cut short", {0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"no rating values", {0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto &d : damaged) {
        // Version 1 is older than the current 3. A load sets the file version for the readers and
        // has to put it back even when it gives up, or the next file would be read as version 1.
        write(1, d.body);
        PLAYER_STATS_MANAGER reader;
        EXPECT_FALSE(reader.load(folder)) << d.what;
        // The readers of every later file see the current version again.
        EXPECT_EQ(PLAYER_STATS::get_file_version(), 3) << d.what;
    }
    // A damaged file is refused without a report; a missing one, tested next, does raise one.
    EXPECT_EQ(get_captured_reports().size(), 0u);

    std::filesystem::remove(std::filesystem::path(folder.get_path()) / "player_stats.dat");
    PLAYER_STATS_MANAGER missing;
    EXPECT_FALSE(missing.load(folder));
    EXPECT_EQ(count_captured_reports("PLAYER_STATS_MANAGER::load - cannot open file, and that is unfortunate."), 1);
}

TEST_F(PlayerStats, ScoutedListsSortByAStatisticAndByForm)
{
    info_of(players[0]).add_value(ids::goals, stat_categories::overall, 2);
    info_of(players[1]).add_value(ids::goals, stat_categories::overall, 5);
    // Only friendlies: no overall record, so his figure is 0.
    info_of(players[2]).add_value(ids::goals, stat_categories::non_competitive, 9);
    info_of(players[2]).add_rating(10);
    SCOUTED_PERSON first(players[0]);
    SCOUTED_PERSON second(players[1]);
    SCOUTED_PERSON third(players[2]);
    SCOUTED_PERSON empty;
    const SCOUTED_PERSON *list[] = {&first, &empty, &third, &second};

    // qsort passes its comparer just two elements, so the statistic to sort by has to be set
    // beforehand. The elements are pointers, which means the comparer receives pointers to
    // pointers.
    set_scouted_person_sort_statistic(ids::goals);
    std::qsort(list, 4, sizeof list[0], scouted_person_order::compare_players_by_stat);
    EXPECT_EQ(list[0], &second);
    EXPECT_EQ(list[1], &first);
    EXPECT_EQ(list[2], &third);
    EXPECT_EQ(list[3], &empty);

    // Form: (4 x 27 + 40) / 4 = 37 against 33 with no ratings.
    std::qsort(list, 4, sizeof list[0], scouted_person_order::compare_players_by_form);
    // The entries for players[0] and players[1] both have 33 here, and qsort promises no order
    // between equals, so just the two ends are checked.
    EXPECT_EQ(list[0], &third);
    EXPECT_EQ(list[3], &empty);
}

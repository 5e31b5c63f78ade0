// The client fixture record in a running game: the game side writes it, the screen side
// reads it back, and the panels' texts are built from it.
#include "managers/client_records/client_fixture.h"
#include "managers/client_records/client_team_fixtures.h"

#include "calendar_dates.h"
#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/proposed_friendly.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "foundation/message.h"
#include "managers/human_non_players.h"
#include "managers/people/scout_manager.h"
#include "managers/weather_manager.h"
#include "match/match_stats.h"
#include "platform/dynlib.h"
#include "tests/managers/enrolled_human.h"
#include "text_helpers.h"
#include "open_test_rules.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace bits = client_fixture_flags;

// The fixture written for the flags and read back, with the extra team given.
std::unique_ptr<CLIENT_FIXTURE> round_trip(const FIXTURE &fixture, uint32_t flags,
                                           HUMAN_NON_PLAYER *human = nullptr,
                                           const TEAM_BASE *omitted = nullptr, TEAM_BASE *extra = nullptr)
{
    // Checks with EXPECT because a helper that returns a value cannot use ASSERT. The message is
    // wound back to its start before reading, and at_end then proves that the reader takes exactly
    // the bytes the writer put in, so a section written but not read shows up here.
    QVOS_MSG message;
    EXPECT_TRUE(write_client_fixture(message, human, fixture, flags, omitted));
    message.seek(0);
    auto read = std::make_unique<CLIENT_FIXTURE>();
    EXPECT_TRUE(read->unpack(message, extra));
    EXPECT_TRUE(message.at_end());
    return read;
}

// Copies the list in its own order, so that comparing two vectors checks the order as well as the
// members.
std::vector<PERSON *> persons_of(const CLIENT_FIXTURE::PERSON_LIST &list)
{
    std::vector<PERSON *> found;
    for (int32_t i = 0; i < list.get_count(); ++i)
        found.push_back(list.get(i));
    return found;
}

// Widened to int, to compare directly with the vectors gathered from the match statistics.
std::vector<int> values_of(const CLIENT_FIXTURE::BYTE_LIST &list)
{
    std::vector<int> found;
    for (int32_t i = 0; i < list.get_count(); ++i)
        found.push_back(list.get(i));
    return found;
}

// One tiny world and one game made from it, played by the game's own match day.
class ClientFixture : public testing::Test
{
protected:
    // Runs once for the whole suite, and the steps build on each other: the world is written
    // first, the "TST" rules are registered before the new game asks for them by that name, and
    // the driver is given the world's program path.
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks,
                                                 nullptr);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        // If the world could not be written no game is tried and this stays false; SetUp then
        // stops each test with the driver's message.
        made = world->written && driver->create_new_game({{"TST", true, -1}}, &start);
        registry = std::make_unique<HUMAN_NON_PLAYERS>();
    }

    // Takes things down in the reverse order: the game goes before the rule registrations it was
    // made with and before the world whose path it was given.
    static void TearDownTestSuite()
    {
        registry.reset();
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        // The competitions table is cast record by record, since not each one need be an
        // ACTUAL_COMP, and the first active one is taken for the fixtures.
        comp = nullptr;
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count() && !comp; ++i) {
            auto *running = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
            if (running && running->is_active(false))
                comp = running;
        }
        ASSERT_NE(comp, nullptr);
        sides = sides_with_squads();
        // The tests use sides[0] and sides[1] without checking, so fewer than two teams must end
        // the test here.
        ASSERT_GE(sides.size(), 2u);
    }

    // First teams of the test association, those with a squad first; a club abroad may keep
    // a player or two of note and no more.
    static std::vector<TEAM *> sides_with_squads()
    {
        std::vector<TEAM *> found;
        const NATION *nation = nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // Two passes over the same table: the first takes teams with players, the second those
        // without, so sides[0] and sides[1] have squads whenever two such teams exist in the
        // nation chosen.
        for (const bool with_squad : {true, false})
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->get_kind() != TEAM_BASE::first_team || team->is_national() ||
                    !team->get_nation() || !team->get_nation()->is_playable() ||
                    (team->get_players().get_count() > 0) != with_squad ||
                    (nation && team->get_nation() != nation))
                    continue;
                found.push_back(team);
                // The first team accepted fixes the nation, and later ones from elsewhere are
                // passed over, in the second pass too. The two sides of a fixture are thus from
                // one association.
                nation = team->get_nation();
            }
        return found;
    }

    // Returned by value, so a test can change its copy freely; to file one with the competition
    // manager it makes a new FIXTURE on the heap from this.
    FIXTURE make_fixture(const QV_DATE &date) const
    {
        FIXTURE fixture;
        fixture.home_team = sides[0];
        fixture.away_team = sides[1];
        fixture.venue = sides[0]->get_stadium();
        fixture.competition = comp;
        fixture.date = date;
        return fixture;
    }

    static void set_now(const QV_DATE &date) { get_database()->set_current_date(date); }

    // Shared by the whole suite: a date set or a fixture filed in one test is still there in the
    // next. Tests that depend on the date therefore set it themselves.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<HUMAN_NON_PLAYERS> registry;
    static bool made;
    ACTUAL_COMP *comp = nullptr;
    std::vector<TEAM *> sides;
};

std::unique_ptr<TINY_WORLD> ClientFixture::world;
std::unique_ptr<HEADLESS_GAME> ClientFixture::driver;
std::unique_ptr<HUMAN_NON_PLAYERS> ClientFixture::registry;
bool ClientFixture::made = false;

} // namespace

TEST_F(ClientFixture, EachSectionReadsBackAsWritten)
{
    // Two days before the match, so the fixture is still to be played when it is written.
    set_now(at(day(10, 1, 2002), 1200));
    FIXTURE fixture = make_fixture(at(day(12, 1, 2002), 1500));
    fixture.stage_index = 1;
    fixture.group_index = 2;
    fixture.home_carried = 2;
    fixture.away_carried = 1;
    fixture.match_rules = 0x43;
    fixture.tie_rule = 4;
    fixture.home_level = 3;
    fixture.away_level = 7;
    fixture.substitution_rule = 5;
    // The weather rows and their expected values both come from this manager.
    ASSERT_NE(get_weather_manager(), nullptr);

    const struct
    {
        uint32_t flags;
        const char *what;
    } cases[] = {
        {bits::date | bits::home_team | bits::away_team, "date and sides"},
        {bits::home_team | bits::away_team | bits::positions | bits::leagues, "league places"},
        {bits::home_team | bits::away_team | bits::aggregate, "aggregate"},
        {bits::home_team | bits::away_team | bits::details, "details"},
        {bits::home_team | bits::away_team | bits::weather, "weather"},
        {0x7D00 | bits::home_team | bits::away_team, "everything of a match to come"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // No human is passed here, which matters for the scouting flag: without an asking manager
        // that section is not written.
        const std::unique_ptr<CLIENT_FIXTURE> read = round_trip(fixture, c.flags);
        // Weather needs the home side's city; the tiny world's grounds have one.
        EXPECT_EQ(read->flags, c.flags & ~(bits::scouting | bits::squad_rules));
        ASSERT_EQ(read->home.get_count(), 1);
        ASSERT_EQ(read->away.get_count(), 1);
        EXPECT_EQ(read->get_home_team(0), sides[0]);
        EXPECT_EQ(read->get_away_team(0), sides[1]);
        // Sent whatever the flags ask for: stage 1 and group 2 give 500 + 20 = 520.
        EXPECT_EQ(read->order, 500 * 1 + 10 * 2);
        if (c.flags & bits::date) {
            EXPECT_EQ(read->date.get_value(), fixture.date.get_value());
        }
        if (c.flags & bits::positions) {
            // The side's running league and its place in it.
            for (int32_t side = 0; side < 2; ++side) {
                // Works out the expected league from the database: a division that is no running
                // competition counts as none, and the place is then 255.
                auto *league = dynamic_cast<ACTUAL_COMP *>(sides[side]->get_division());
                if (league && !league->is_active(true))
                    league = nullptr;
                const CLIENT_FIXTURE_TEAM *entry = (side == 0 ? read->home : read->away).get(0);
                EXPECT_EQ(entry->competition, league);
                EXPECT_EQ(entry->position, league ? league->get_team_position(sides[side]) : 255);
            }
        }
        if (c.flags & bits::aggregate) {
            // The carried goals of 2 and 1 come back in both pairs of fields.
            EXPECT_EQ(read->home_aggregate, 2);
            EXPECT_EQ(read->away_aggregate, 1);
            EXPECT_EQ(read->home_aggregate_result, 2);
            EXPECT_EQ(read->away_aggregate_result, 1);
        }
        if (c.flags & bits::details) {
            EXPECT_EQ(read->stadium, sides[0]->get_stadium());
            EXPECT_EQ(read->city, sides[0]->get_stadium()->get_city());
            // The fixture's rule values pass through unchanged under other field names:
            // match_rules 0x43 as tie_rules, tie_rule 4 as tie_rules2.
            EXPECT_EQ(read->tie_rules, 0x43);
            EXPECT_EQ(read->tie_rules2, 4);
            EXPECT_EQ(read->home_rank, 3);
            EXPECT_EQ(read->away_rank, 7);
            EXPECT_EQ(read->sub_rule, 5);
            EXPECT_EQ(read->strength, 0.0F);
        }
        if (c.flags & bits::weather) {
            WEATHER_CONDITIONS today;
            // Asked with the city alone and no date, so the record carries the manager's present
            // weather there, although the match is two days off. The game date does not move
            // between writing and this call.
            get_weather_manager()->get_city_weather(today, sides[0]->get_stadium()->get_city());
            EXPECT_EQ(read->weather[0], today.wind);
            EXPECT_EQ(read->weather[1], today.precipitation);
            // The temperature travels as an unsigned byte, so frost wraps: -3 would be sent as
            // 253. The cast here puts the expected value in the same form.
            EXPECT_EQ(read->weather[2], static_cast<uint8_t>(today.temperature));
            EXPECT_EQ(read->weather[3], today.snow_kind);
        }
    }
}

TEST_F(ClientFixture, APlayedMatchSendsItsLineUpsAndOnlyWithItsStatistics)
{
    const QV_DATE kick_off = at(day(20, 1, 2002), 1500);
    // Noon on the day of the match, so the one day played below includes the kick-off at 15:00.
    set_now(at(day(20, 1, 2002), 1200));
    auto *filed = new FIXTURE(make_fixture(kick_off));
    filed->substitution_rule = 0;
    // From here the competition manager holds the fixture; the test neither deletes it nor uses
    // this pointer again.
    ASSERT_TRUE(get_comp_manager()->insert_fixture(filed));
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    // The match is looked up afresh by date and sides after the day is played, since the record
    // wanted now is a RESULT and not the fixture that was filed.
    FIXTURE *played =
        get_comp_manager()->find_fixture(kick_off, kick_off, sides[0], sides[1], nullptr, false);
    ASSERT_NE(played, nullptr);
    // Guards the static_cast below, which does no check of its own.
    ASSERT_TRUE(played->is_result());
    const auto &result = *static_cast<RESULT *>(played);
    MATCH_STATS stats;
    ASSERT_TRUE(result.load_match_stats(stats));

    const std::unique_ptr<CLIENT_FIXTURE> read = round_trip(result, bits::line_ups | bits::played);
    // Neither side was asked for, and the writer adds none of its own accord when no team is left
    // out.
    EXPECT_EQ(read->flags, bits::line_ups | bits::played);
    EXPECT_EQ(read->home_goals, static_cast<int8_t>(result.get_goals(0, true, false)));
    EXPECT_EQ(read->away_goals, static_cast<int8_t>(result.get_goals(1, true, false)));
    EXPECT_EQ(read->home_result_kind, result.home.outcome);
    EXPECT_EQ(read->attendance, stats.attendance);
    // The starters in team-sheet order with their ratings, then those who came on.
    const struct
    {
        const CLIENT_FIXTURE::PERSON_LIST &players;
        const CLIENT_FIXTURE::BYTE_LIST &ratings;
        int8_t first_sub;
        const CLIENT_FIXTURE::PERSON_LIST &scorers;
        const CLIENT_FIXTURE::BYTE_LIST &goals;
        const MATCH_TEAM_STATS &side;
    } sides_read[] = {
        {read->home_players, read->home_ratings, read->home_first_sub, read->home_scorers,
         read->home_goal_counts, stats.sides[0]},
        {read->away_players, read->away_ratings, read->away_first_sub, read->away_scorers,
         read->away_goal_counts, stats.sides[1]},
    };
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (const auto &side : sides_read) {
        std::vector<PERSON *> players;
        std::vector<int> ratings;
        std::vector<PERSON *> scorers;
        std::vector<int> goals;
        int8_t first_sub = -1;
        // Rebuilds the expected lists from the stored statistics by walking the team sheet in slot
        // order.
        for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
            const MATCH_PLAYER_STATS &record = side.side.players[i];
            // A negative person marks an empty slot, and took_part drops those on the sheet who
            // never played.
            if (record.person < 0 || !record.took_part(i))
                continue;
            // Slots from 11 on are the substitutes. What is kept is the place in the packed list,
            // not the slot: with eleven starters and the man in slot 14 the first to come on, it
            // is 11. It stays -1 when nobody came on.
            if (i >= 11 && first_sub < 0)
                first_sub = static_cast<int8_t>(players.size());
            // The statistics hold an index into the persons table, not a pointer.
            players.push_back(dynamic_cast<PERSON *>(persons->get_record(record.person)));
            ratings.push_back(record.rating);
            if (record.goals > 0) {
                scorers.push_back(players.back());
                goals.push_back(record.goals);
            }
        }
        // Makes sure that the comparisons below are not between empty lists.
        EXPECT_GE(players.size(), 11u);
        EXPECT_EQ(persons_of(side.players), players);
        EXPECT_EQ(values_of(side.ratings), ratings);
        EXPECT_EQ(side.first_sub, first_sub);
        EXPECT_EQ(persons_of(side.scorers), scorers);
        EXPECT_EQ(values_of(side.goals), goals);
    }

    // The same result without stored statistics: no line-ups.
    RESULT unstored(result);
    // Only this copy loses its key and changes its date; the filed result keeps both. The answer
    // then drops the line-ups and keeps the played section.
    unstored.stats_key = -1;
    unstored.date = unstored.date.add_days(1);
    EXPECT_EQ(round_trip(unstored, bits::line_ups | bits::played)->flags, bits::played);
}

TEST_F(ClientFixture, OneSideSentGainsTheOmittedTeamOpposite)
{
    const FIXTURE fixture = make_fixture(at(day(12, 1, 2002), 1500));
    // The home side left out: the away side is read, the extra team goes home.
    std::unique_ptr<CLIENT_FIXTURE> read = round_trip(fixture, bits::date, nullptr, sides[0], sides[0]);
    // Neither side was in the flags asked for; naming an omitted team makes the writer send the
    // opposite side and set its bit.
    EXPECT_EQ(read->flags & (bits::home_team | bits::away_team), bits::away_team);
    ASSERT_EQ(read->home.get_count(), 1);
    EXPECT_EQ(read->get_home_team(0), sides[0]);
    // The reader adds the extra team with 255, the same value that stands for no league place.
    EXPECT_EQ(read->home.get(0)->position, 255);
    EXPECT_EQ(read->get_away_team(0), sides[1]);
    EXPECT_TRUE(read->is_home(sides[0]));
    EXPECT_EQ(read->get_opponent(sides[0]), sides[1]);
    EXPECT_EQ(read->get_opponent(sides[1]), sides[0]);
    // Code 2 means away, as in the friendly below, where venue 2 puts the team itself on the away
    // side.
    EXPECT_EQ(read->get_venue_code(sides[1]), 2);

    // A planned friendly away from home: its opponent is the home side, the team away.
    PENDING_FRIENDLY friendly;
    friendly.date = at(day(2, 7, 2002), 1500);
    friendly.name = RAW_STRING("Summer Cup");
    friendly.opponent = sides[1];
    friendly.venue = 2;
    QVOS_MSG message;
    // This form takes the friendly in place of a fixture, with sides[0] as the team whose friendly
    // it is. The reader must be given the same team, since the stream names only the opponent.
    ASSERT_TRUE(write_client_fixture(message, nullptr, nullptr, &friendly,
                                     bits::date | bits::planned_friendly, sides[0]));
    message.seek(0);
    CLIENT_FIXTURE planned;
    ASSERT_TRUE(planned.unpack(message, sides[0]));
    // The home bit was not asked for: it says that the one side sent, the opponent, plays at home.
    EXPECT_EQ(planned.flags, bits::date | bits::planned_friendly | bits::home_team);
    EXPECT_EQ(text_of(planned.text), "Summer Cup");
    EXPECT_EQ(planned.date.get_value(), friendly.date.get_value());
    EXPECT_EQ(planned.get_home_team(0), sides[1]);
    EXPECT_EQ(planned.get_away_team(0), sides[0]);
    // Past the side's end: none, with the warning.
    EXPECT_EQ(planned.get_away_team(1), nullptr);
}

TEST_F(ClientFixture, TheScoutReportGoesBeforeTheSquadRules)
{
    set_now(at(day(10, 1, 2002), 1200));
    const FIXTURE fixture = make_fixture(at(day(12, 1, 2002), 1500));
    // The game's own scouting process answers.
    ASSERT_NE(get_scout_manager(), nullptr);
    HUMAN_NON_PLAYER *human = enrol_new_human(*get_human_registry());
    // An assignment without a report, then one watching the next opponents with a
    // finished report on their club.
    human->scout_searches.add(new PERSON_SEARCH(PERSON_SEARCH::scout_search, human));
    // The pointer stays in use after the list has taken the search, and must not be used once the
    // human is removed at the end.
    auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, human);
    search->opponent_scouting = 1;
    search->club_report.club = sides[1]->get_club();
    search->club_report.formation = 4;
    human->scout_searches.add(search);

    // The game side: the report follows the name and order; a fixture without a rule set
    // sends no squad rules.
    QVOS_MSG message;
    ASSERT_TRUE(write_client_fixture(message, human, fixture, bits::scouting | bits::squad_rules, nullptr));
    message.seek(0);
    // Read by hand, piece by piece, to pin down the order in the stream: flags, name, order, then
    // the report.
    uint32_t flags = 0;
    FIXTURE_NAME name;
    int16_t order = 0;
    SCOUTED_CLUB_TAG report;
    ASSERT_TRUE(message.read_unsigned_long(flags) && name.unpack(message) && message.read_short(order));
    // The squad rules were asked for, but their bit must be cleared when nothing is sent;
    // otherwise the reader would look for rules that do not follow.
    EXPECT_EQ(flags, bits::scouting);
    ASSERT_TRUE(report.unpack(message));
    EXPECT_EQ(report.club, sides[1]->get_club());
    EXPECT_TRUE(message.at_end());

    // The screen side: with both, the report is read before the rules.
    QVOS_MSG both;
    // Built by hand because this fixture has no rule set and the writer would leave the rules out.
    // The name and order are those read above.
    both.write_unsigned_long(bits::scouting | bits::squad_rules);
    ASSERT_TRUE(name.pack(both) && both.write_short(order));
    ASSERT_TRUE(search->club_report.pack(both));
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    ASSERT_TRUE(rules.save(both));
    both.seek(0);
    CLIENT_FIXTURE read;
    ASSERT_TRUE(read.unpack(both, nullptr));
    // Reading the two sections the other way round would misread the bytes, so both the values and
    // the end of the message are checked.
    EXPECT_TRUE(both.at_end());
    EXPECT_EQ(read.scouting.club, sides[1]->get_club());
    EXPECT_EQ(read.scouting.formation, 4);
    ASSERT_EQ(read.rules.get_count(), 1);
    EXPECT_EQ(read.rules.get_rule(0)->limit, 3);

    // A played match, or no asking manager: no scout report.
    RESULT result;
    result.init_from_fixture(fixture);
    // Here the human is given and the match is played; in the next line the match is to come and
    // nobody asks. Each condition alone is enough to leave the report out.
    EXPECT_EQ(round_trip(result, bits::scouting | bits::played, human)->flags & bits::scouting, 0u);
    EXPECT_EQ(round_trip(fixture, bits::scouting)->flags & bits::scouting, 0u);
    // The registry outlives this test, so the human is taken out again for the tests that follow.
    get_human_registry()->remove_human(human);
}

TEST_F(ClientFixture, AnEmptySeasonListReadsBackEmpty)
{
    // A season long past: nothing filed.
    QVOS_MSG message;
    ASSERT_TRUE(write_team_fixtures(message, sides[0], nullptr, 1950));
    message.seek(0);
    CLIENT_TEAM_FIXTURES list;
    // The list starts with an entry on purpose: unpack has to empty it first, or the count below
    // would be 1.
    list.fixtures.add(new CLIENT_FIXTURE);
    ASSERT_TRUE(list.unpack(message));
    EXPECT_TRUE(message.at_end());
    EXPECT_EQ(list.team, sides[0]);
    EXPECT_EQ(list.season, 1950);
    EXPECT_EQ(list.fixtures.get_count(), 0);
    EXPECT_EQ(list.next_fixture, nullptr);
}

TEST_F(ClientFixture, ASeasonListMarksTheNextFixtureAndKeepsTheTeam)
{
    set_now(at(day(3, 2, 2002), 1200));
    auto *first = new FIXTURE(make_fixture(at(day(5, 2, 2002), 1500)));
    auto *second = new FIXTURE(make_fixture(at(day(9, 2, 2002), 1500)));
    // Puts the team away in the second fixture, so that the list has it on either side.
    std::swap(second->home_team, second->away_team);
    ASSERT_TRUE(get_comp_manager()->insert_fixture(first));
    ASSERT_TRUE(get_comp_manager()->insert_fixture(second));
    QVOS_MSG message;
    // With 0 for the season the list covers the fixtures just filed.
    ASSERT_TRUE(write_team_fixtures(message, sides[0], nullptr, 0));
    message.seek(0);
    CLIENT_TEAM_FIXTURES list;
    ASSERT_TRUE(list.unpack(message));
    EXPECT_TRUE(message.at_end());
    // At least two, not exactly two: the running game may hold other matches of this team.
    ASSERT_GE(list.fixtures.get_count(), 2);
    ASSERT_NE(list.next_fixture, nullptr);
    // The game date is 3 February, so the match on the 5th comes before the one on the 9th. Dates
    // are compared because the list holds records of its own, not the filed fixtures.
    EXPECT_EQ(list.next_fixture->date.get_value(), first->date.get_value());
    // Every fixture has the team on one side, sent or added.
    for (int32_t i = 0; i < list.fixtures.get_count(); ++i) {
        const CLIENT_FIXTURE *fixture = list.fixtures.get(i);
        // One entry on each side even where the stream carried only the opponent; unpack adds the
        // list's own team opposite.
        ASSERT_EQ(fixture->home.get_count(), 1);
        ASSERT_EQ(fixture->away.get_count(), 1);
        EXPECT_TRUE(fixture->is_home(sides[0]) || fixture->get_away_team(0) == sides[0]);
    }
    // Removing the marked fixture must also clear the mark, or it would point to a record no
    // longer in the list.
    list.remove(list.next_fixture);
    EXPECT_EQ(list.next_fixture, nullptr);
    // The game is shared by the suite, so the two matches are taken out before another test plays
    // on.
    get_comp_manager()->remove_fixture(*first);
    get_comp_manager()->remove_fixture(*second);
}

TEST_F(ClientFixture, AStreamFromAPeerIsCheckedBeforeUse)
{
    const FIXTURE fixture = make_fixture(at(day(12, 1, 2002), 1500));
    QVOS_MSG whole;
    ASSERT_TRUE(write_client_fixture(whole, nullptr, fixture, bits::date | bits::home_team | bits::away_team,
                                     nullptr));
    const std::vector<uint8_t> bytes(whole.get_body(), whole.get_body() + whole.get_length());
    // Puts the bytes in a new message and reads from its start, with no extra team, so each case
    // begins with an untouched stream.
    const auto read = [](const std::vector<uint8_t> &body, CLIENT_FIXTURE &fixture) {
        QVOS_MSG message;
        message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        message.seek(0);
        return fixture.unpack(message, nullptr);
    };
    // Cut after the home side: the read fails and keeps what it read.
    CLIENT_FIXTURE cut;
    EXPECT_FALSE(read(std::vector<uint8_t>(bytes.begin(), bytes.end() - 6), cut));
    // The date comes before the sides in the stream and was read in full, so it stays although
    // unpack answered false.
    EXPECT_EQ(cut.date.get_value(), fixture.date.get_value());
    // A flags word with a bit no writer sets.
    std::vector<uint8_t> unknown = bytes;
    // The flags are the first thing in the stream, so changing its first byte changes them and
    // leaves the rest as written.
    unknown[0] |= 0x4;
    CLIENT_FIXTURE strange;
    EXPECT_FALSE(read(unknown, strange));
    // A line-up longer than a match squad.
    QVOS_MSG long_list;
    // With planned_friendly a text follows the flags, so an empty one is packed to get to the
    // line-up. The last byte announces 24 players, and none follow.
    long_list.write_unsigned_long(bits::line_ups | bits::planned_friendly);
    RAW_STRING().pack(long_list);
    long_list.write_char(255);
    long_list.write_char(24);
    CLIENT_FIXTURE too_many;
    EXPECT_FALSE(read(
        std::vector<uint8_t>(long_list.get_body(), long_list.get_body() + long_list.get_length()), too_many));
    // The number is refused before anyone is added to the list.
    EXPECT_EQ(too_many.home_players.get_count(), 0);
}

namespace {

// A record for the texts: both sides, the flags and the rest left as read.
std::unique_ptr<CLIENT_FIXTURE> record_of(TEAM_BASE *home, TEAM_BASE *away, uint32_t flags)
{
    auto fixture = std::make_unique<CLIENT_FIXTURE>();
    fixture->flags = flags;
    // No competition and 255 for the place, as for a side without a running league.
    fixture->home.add(new CLIENT_FIXTURE_TEAM{home, nullptr, 255});
    fixture->away.add(new CLIENT_FIXTURE_TEAM{away, nullptr, 255});
    return fixture;
}

// Builds a name through the same text translation as the panels, so the expected texts do not
// depend on what the world's teams are called.
std::string short_name(const TEAM_BASE *team)
{
    RAW_STRING text;
    text.translate("<%team#1-short>", 0);
    text.insert_client(1, team);
    return text_of(text);
}

} // namespace

TEST_F(ClientFixture, TheAggregateTextReadsTheTieState)
{
    const std::string home = short_name(sides[0]);
    const std::string away = short_name(sides[1]);
    const struct
    {
        // In a best-of-three tie the two numbers are not goals: 254 marks the side that has won a
        // game, and 0 or 1 does not. So 254 and 0 reads as the home side leading 1-0. Otherwise
        // they are the scores, and the leader's comes first: 0 and 2 gives "2-0" to the away side.
        bool best_of_three;
        uint8_t a;
        uint8_t b;
        std::string text;
    } cases[] = {
        {true, 254, 254, "1-1 in best of three games"},
        {true, 254, 0, home + " lead 1-0 in best of three games"},
        {true, 1, 254, away + " lead 1-0 in best of three games"},
        // A drawn first game leaves nobody a game up.
        {true, 1, 1, "Best of three games to be played"},
        {false, 2, 2, "2-2 on aggregate"},
        {false, 3, 1, home + " lead 3-1 on aggregate"},
        {false, 0, 2, away + " lead 2-0 on aggregate"},
    };
    for (const auto &c : cases) {
        // The details flag is needed along with the aggregate one, since the best-of-three rule is
        // in the details.
        auto fixture = record_of(sides[0], sides[1], bits::aggregate | bits::details);
        fixture->tie_rules2 = c.best_of_three ? client_tie_rules::best_of_three : 0;
        fixture->home_aggregate = c.a;
        fixture->away_aggregate = c.b;
        RAW_STRING text;
        EXPECT_TRUE(fixture->get_aggregate_text(text));
        EXPECT_EQ(text_of(text), c.text) << int(c.a) << "-" << int(c.b);
    }
    // Without the section, or a side, there is no text.
    RAW_STRING text;
    EXPECT_FALSE(record_of(sides[0], sides[1], bits::details)->get_aggregate_text(text));
    auto one_side = record_of(sides[0], sides[1], bits::aggregate);
    // The aggregate flag is still set, but with nobody on the away side there is no one to name.
    one_side->away.clear(true, false);
    EXPECT_FALSE(one_side->get_aggregate_text(text));
}

TEST_F(ClientFixture, TheRulesTextListsTheTieBreaksInOrder)
{
    const std::string home = short_name(sides[0]);
    const std::string away = short_name(sides[1]);
    STAGE_NAME *second_leg = nullptr;
    STAGE_NAME *other = nullptr;
    const DATABASE_TABLE *stage_names = get_database()->get_table(table_ids::stage_names);
    // The stage name with unique id 4 is the second leg; the first different one found serves as a
    // stage where away goals do not count.
    for (int32_t i = 0; i < stage_names->get_count(); ++i) {
        auto *stage_name = dynamic_cast<STAGE_NAME *>(stage_names->get_record(i));
        if (stage_name && stage_name->get_unique_id() == 4)
            second_leg = stage_name;
        else if (stage_name && !other)
            other = stage_name;
    }
    ASSERT_NE(second_leg, nullptr);
    ASSERT_NE(other, nullptr);
    namespace tie = client_tie_rules;
    // Each expected text of the table opens with this line, before the tie-breaks.
    const std::string none = "No player restrictions";
    const struct
    {
        STAGE_NAME *third;
        uint16_t rules;
        uint8_t rules2;
        // A lower number is the better rank, for seeding and league position alike: 1 against 2
        // favours the home side, 5 against 3 the away side. The home side needs a strictly lower
        // number.
        uint8_t home_rank;
        uint8_t away_rank;
        std::string text;
    } cases[] = {
        {second_leg, tie::away_goals | tie::penalties, 0, 0, 0,
         none + "\nAway goals used if scores are level after ninety minutes\n"
                "Penalty shoot-out if scores are still level"},
        // Away goals count only after a second leg.
        {other, tie::away_goals | tie::penalties, 0, 0, 0,
         none + "\nPenalty shoot-out if scores are level after ninety minutes"},
        {other, tie::away_goals | tie::extra_time | tie::penalties, 0, 0, 0,
         none + "\nExtra time played if scores are level after ninety minutes\n"
                "Penalty shoot-out if scores are still level"},
        {second_leg,
         tie::away_goals_after_extra_time | tie::extra_time | tie::golden_goal | tie::us_shoot_out, 0, 0, 0,
         none + "\nAway goals used if scores are level after extra time\n"
                "Golden goal extra time played if scores are level after ninety minutes\n"
                "US-style shoot-out if scores are still level"},
        {other, 0, tie::replay, 0, 0, none + "\nMatch replayed if scores are level after ninety minutes"},
        {other, tie::higher_seeding, 0, 1, 2,
         none + "\n" + home + " win if scores are level after ninety minutes, due to higher seeding"},
        // Equal seeding goes to the away side.
        {other, tie::extra_time | tie::higher_seeding, 0, 2, 2,
         none + "\nExtra time played if scores are level after ninety minutes\n" + away +
             " win if scores are still level, due to higher seeding"},
        {other, tie::higher_league_position, 0, 5, 3,
         none + "\n" + away +
             " win if scores are level after ninety minutes, due their higher league position"},
    };
    for (const auto &c : cases) {
        auto fixture = record_of(sides[0], sides[1], bits::details);
        // The third stage name decides whether away goals are mentioned; the same rule bits give
        // the line for a second leg and leave it out for another stage.
        fixture->name.stage_names[2] = c.third;
        fixture->tie_rules = c.rules;
        fixture->tie_rules2 = c.rules2;
        fixture->home_rank = c.home_rank;
        fixture->away_rank = c.away_rank;
        // A code with no text of its own.
        fixture->sub_rule = 19;
        RAW_STRING text;
        EXPECT_TRUE(fixture->get_rules_text(text));
        // The first decider is worded "after ninety minutes" and later ones "still level". In the
        // golden goal row the away goals line refers to the end of extra time and is listed first,
        // yet the extra time line keeps the ninety-minute wording.
        EXPECT_EQ(text_of(text), c.text) << c.rules << " " << int(c.rules2);
    }
    // Without the details the text is empty, and still answered.
    RAW_STRING text("old");
    EXPECT_TRUE(record_of(sides[0], sides[1], 0)->get_rules_text(text));
    // The text began as "old", so being empty shows that the call cleared it.
    EXPECT_TRUE(text.is_empty());
}

TEST_F(ClientFixture, TheLineUpScorersAndPlayersOffTexts)
{
    std::vector<PERSON *> players;
    // Stops at three players; the texts below need one starter or more, a substitute and two
    // scorers.
    for (int32_t i = 0; i < get_database()->get_table(table_ids::persons)->get_count() && players.size() < 3;
         ++i)
        if (auto *person =
                dynamic_cast<PERSON *>(get_database()->get_table(table_ids::persons)->get_record(i)))
            if (PERSON::as_player(person))
                players.push_back(person);
    ASSERT_EQ(players.size(), 3u);
    const auto name = [](const PERSON *person) {
        RAW_STRING text;
        text.translate("<%person#1>", 0);
        text.insert_client(1, person);
        return text_of(text);
    };
    const std::string a = name(players[0]);
    const std::string b = name(players[1]);
    const std::string c = name(players[2]);

    auto fixture = record_of(sides[0], sides[1], bits::line_ups);
    for (PERSON *player : players)
        fixture->home_players.add(player);
    // Ratings go with the players by position, so the two lists must be filled in the same order
    // and to the same length.
    for (uint8_t rating : {7, 6, 8})
        fixture->home_ratings.add(rating);
    RAW_STRING text;
    // No substitute came on: no "Subs: ", a full stop at the end.
    fixture->home_first_sub = -1;
    EXPECT_TRUE(fixture->get_lineup_text(text, true));
    EXPECT_EQ(text_of(text), a + "(7), " + b + "(6), " + c + "(8).");
    // The number is a position in the player list: those at 0 and 1 started, and the one at 2
    // opens the part after "Subs: ".
    fixture->home_first_sub = 2;
    EXPECT_TRUE(fixture->get_lineup_text(text, true));
    EXPECT_EQ(text_of(text), a + "(7), " + b + "(6). Subs: " + c + "(8).");
    // The away side has nobody: an empty text.
    EXPECT_TRUE(fixture->get_lineup_text(text, false));
    // The same text held the home line-up a moment ago; each call replaces what was there.
    EXPECT_EQ(text_of(text), "");

    EXPECT_TRUE(fixture->get_scorers_text(text, true));
    EXPECT_EQ(text_of(text), "None");
    fixture->home_scorers.add(players[0]);
    fixture->home_goal_counts.add(1);
    fixture->home_scorers.add(players[2]);
    fixture->home_goal_counts.add(2);
    EXPECT_TRUE(fixture->get_scorers_text(text, true));
    // The number of goals is shown from two on: the scorer of one goal stands without a bracket.
    EXPECT_EQ(text_of(text), a + ", " + c + "(2).");

    EXPECT_TRUE(fixture->get_players_off_text(text, false));
    EXPECT_EQ(text_of(text), "None");
    fixture->away_off.add(players[1]);
    fixture->away_off.add(players[0]);
    EXPECT_TRUE(fixture->get_players_off_text(text, false));
    // In the order they were added, not that of the persons table.
    EXPECT_EQ(text_of(text), b + ", " + a + ".");

    fixture->attendance = 12345;
    EXPECT_TRUE(fixture->get_attendance_text(text));
    EXPECT_FALSE(text.is_empty());
    // None of them without the played-match section.
    fixture->flags = 0;
    // The lists are still filled at this point, so it is the flag and not the contents that
    // decides.
    EXPECT_FALSE(fixture->get_lineup_text(text, true));
    EXPECT_FALSE(fixture->get_scorers_text(text, true));
    EXPECT_FALSE(fixture->get_players_off_text(text, true));
    EXPECT_FALSE(fixture->get_attendance_text(text));
}

TEST_F(ClientFixture, TheWeatherIsKnownForThreeWeeksOnly)
{
    ASSERT_NE(get_weather_manager(), nullptr);
    const QV_DATE now = at(day(10, 1, 2002), 1500);
    set_now(now);
    WEATHER_CONDITIONS conditions;
    // The same values as the record's bytes below, so the description made here is the text to
    // expect.
    conditions.wind = 2;
    conditions.precipitation = 1;
    conditions.temperature = 4;
    RAW_STRING described;
    get_weather_manager()->get_description(described, conditions);
    ASSERT_FALSE(described.is_empty());
    const struct
    {
        // The limit itself is outside: 20 days ahead is described, 21 is not. Without the weather
        // section even tomorrow is unknown.
        uint32_t flags;
        int16_t days_ahead;
        std::string text;
    } cases[] = {
        {bits::weather, 20, text_of(described)},
        {bits::weather, 21, "Unknown"},
        {bits::weather, 40, "Unknown"},
        {0, 1, "Unknown"},
    };
    for (const auto &c : cases) {
        auto fixture = record_of(sides[0], sides[1], c.flags);
        fixture->date = now.add_days(c.days_ahead);
        // The bytes stand in the order wind, precipitation, temperature, snow kind.
        fixture->weather[0] = 2;
        fixture->weather[1] = 1;
        fixture->weather[2] = 4;
        fixture->weather[3] = 0;
        RAW_STRING text;
        EXPECT_TRUE(fixture->get_weather_text(text));
        EXPECT_EQ(text_of(text), c.text) << c.days_ahead;
    }
}

TEST_F(ClientFixture, TheTeamNewsOddsAndEventsOfARecord)
{
    const std::string home = short_name(sides[0]);
    const std::string away = short_name(sides[1]);
    auto fixture = record_of(sides[0], sides[1], bits::details | bits::date);
    fixture->date = at(day(12, 1, 2002), 1500);
    RAW_STRING title;
    RAW_STRING news;
    // Nobody out: no news.
    EXPECT_FALSE(fixture->get_home_news(title, news));
    PERSON *player = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && !player; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)))
            player = PERSON::as_player(person) ? person : nullptr;
    ASSERT_NE(player, nullptr);
    // One banned player is enough for news, and he is put on the away side only.
    fixture->away_availability.banned.add(player);
    ASSERT_TRUE(fixture->get_away_news(title, news));
    EXPECT_EQ(text_of(title), away + " News");
    EXPECT_FALSE(news.is_empty());

    // Odds need a strength; then each side's price and the draw.
    RAW_STRING odds;
    // The strength was never set on this record, and with none there are no odds to give.
    EXPECT_FALSE(fixture->get_odds_text(odds));
    fixture->strength = 1.0F;
    ASSERT_TRUE(fixture->get_odds_text(odds));
    RAW_STRING prices[3];
    // Takes the prices from the same strength, in the order home, draw, away, so the test fixes
    // the layout and not the figures.
    get_match_odds_texts(1.0F, prices[0], prices[1], prices[2]);
    EXPECT_EQ(text_of(odds), home + ": " + text_of(prices[0]) + "  Draw: " + text_of(prices[1]) + "  " +
                                 away + ": " + text_of(prices[2]));

    // The events carry the date and the first home team; none without the date.
    std::unique_ptr<EVENT> view(fixture->view_event());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get_value(0x64617465u).get_unsigned_long(), fixture->date.get_value());
    EXPECT_EQ(view->get_value(0x7465616Du).get_long(), sides[0]->get_index());
    // The event carries the record's address and not a copy, so the record must outlive the event.
    EXPECT_EQ(view->get_value(0x6F626A74u).get_pointer(), fixture.get());
    fixture->flags &= ~bits::date;
    // The date is checked for both kinds of event; wrapping the answer in a unique_ptr frees it if
    // one is made after all.
    EXPECT_EQ(std::unique_ptr<EVENT>(fixture->link_event()), nullptr);
}

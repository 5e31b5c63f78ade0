/*
 * Plays small fixtures through league stages and checks the tables, points, money and bytes that
 * result. Most tests build a world of teams, get a stage from it or construct one over a team
 * list, book results, and sort before reading the row order. Booking fills the rows at once, so
 * figures are read straight after a match, while places depend on a sort. Teams are compared by
 * pointer, so the world that supplies them has to live as long as the stages that refer to them.
 */
#include "../foundation/byte_stream.h"
#include "league_world.h"

#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns a null text into an empty string, since constructing std::string from a null pointer is
// undefined. An unset text and an empty one therefore compare equal in the tests below.
std::string text_of(const RAW_STRING &text)
{
    return text.get_text() ? text.get_text() : "";
}

} // namespace

// A level match decided on penalties is worth penalty_win_points when that is set, and the
// ordinary win points when it is 0. The loser gets the loss points either way.
TEST(LeagueStage, PenaltyWinPointsFallBackOnTheWinPoints)
{
    LEAGUE_WORLD world(2);
    for (const uint8_t penalty_points : {0, 2}) {
        // A new stage for each value keeps the counts at one match; with a shared stage the second
        // round would find two wins in the row.
        auto stage = world.make_stage();
        stage->get_league_settings()->penalty_win_points = penalty_points;
        stage->get_league_settings()->loss_points = 1;
        RESULT result = make_result(world.teams[0], world.teams[1], 1, 1, outcomes::won_on_penalties);
        uint8_t home_points = 0;
        uint8_t away_points = 0;
        stage->process_match(result, home_points, away_points);
        // With 0 configured the winner gets the 3 points of a normal win; with 2 configured it
        // gets exactly 2.
        EXPECT_EQ(home_points, penalty_points ? 2 : 3);
        EXPECT_EQ(away_points, 1);
        const LEAGUE_TEAM *winner = stage->find_table_row(world.teams[0]);
        // The shoot-out winner is booked as having won and its opponent as having lost, although
        // the goals are level at 1-1.
        EXPECT_EQ(winner->overall.won, 1);
        EXPECT_EQ(winner->home.points, home_points);
        EXPECT_EQ(stage->find_table_row(world.teams[1])->away.lost, 1);
    }
}

// Each result goes into two blocks of a row: overall, and either home or away depending on the
// side the team played on. The other block stays untouched.
TEST(LeagueStage, ResultsFillTheBlocksOfBothSides)
{
    LEAGUE_WORLD world(3);
    auto stage = world.make_stage();
    RESULT result = make_result(world.teams[0], world.teams[1], 2, 2);
    // Goals after extra time count, never the shoot-out.
    result.home.extra_time_goals = 3;
    // The extra-time figures replace the 2-2 rather than add to it: the home side ends with 3
    // goals for and 1 against, where adding would give 5 and 3.
    result.away.extra_time_goals = 1;
    result.home.outcome = outcomes::won_after_extra_time;
    result.away.outcome = outcomes::lost;
    uint8_t home_points = 0;
    uint8_t away_points = 0;
    stage->process_match(result, home_points, away_points);
    const LEAGUE_TEAM *home = stage->find_table_row(world.teams[0]);
    const LEAGUE_TEAM *away = stage->find_table_row(world.teams[1]);
    EXPECT_EQ(home->overall.goals_for, 3);
    EXPECT_EQ(home->home.goals_against, 1);
    EXPECT_EQ(home->away.played, 0);
    EXPECT_EQ(away->away.results, 1);
    EXPECT_EQ(away->overall.goals_for, 1);
    EXPECT_EQ(away->overall.lost, 1);
    // A team outside the table is passed over; its opponent is still booked.
    TEAM stranger;
    // The stranger gets an id of its own but no row in the stage, so only one side of the 0-0 can
    // be booked.
    stranger.set_unique_id(99);
    play(*stage, world.teams[2], &stranger, 0, 0);
    EXPECT_EQ(stage->find_table_row(world.teams[2])->overall.drawn, 1);
    EXPECT_EQ(stage->find_table_row(world.teams[2])->overall.points, 1);
}

// With no tie rules set, points alone separate the teams before the name does, so even a clear
// goal difference has no influence.
TEST(LeagueStage, LevelTeamsWithoutTieRulesGoByShortName)
{
    LEAGUE_WORLD world(3);
    ARRAY<TEAM *, int16_t> reversed;
    // Filling the list backwards makes the starting order the opposite of the name order, so the
    // expected order can't come from rows simply staying where they were.
    for (int32_t i = 2; i >= 0; --i)
        reversed.add(world.teams[i]);
    LEAGUE_STAGE stage(0, reversed, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 3;
    stage.set_table_settings(settings);
    // The two matches leave both teams with one win and one defeat. The third team of the world
    // has +4 goal difference and the first -4, yet the first is expected on top.
    play(stage, world.teams[2], world.teams[0], 5, 0);
    play(stage, world.teams[0], world.teams[2], 1, 0);
    stage.sort_table(table_kinds::overall, false);
    EXPECT_EQ(order_of(stage), (std::vector<TEAM *>{world.teams[0], world.teams[2], world.teams[1]}));
    // Sorting renumbers the rows: this team was added at position 1 and now has to carry index 2,
    // its new place.
    EXPECT_EQ(stage.get_row(2)->index, 2);
}

// Tie rules apply in the order given. Rule 3 compares the results among the level teams, rule 0
// the goal difference over all matches.
TEST(LeagueStage, HeadToHeadFirstThenGoalDifference)
{
    // A, B and C end on 7 points. Among themselves C beat both and A and B drew; B has
    // the far better goal difference, so without the head-to-head rule B would lead.
    LEAGUE_WORLD world(4);
    TEAM *a = world.teams[0];
    TEAM *b = world.teams[1];
    TEAM *c = world.teams[2];
    TEAM *d = world.teams[3];
    for (const bool head_to_head : {true, false}) {
        // The same eight matches are booked under both rule lists, so a different order can only
        // come from rule 3.
        auto stage = head_to_head ? world.make_stage({3, 0}) : world.make_stage({0});
        play(*stage, c, a, 1, 0);
        play(*stage, c, b, 1, 0);
        play(*stage, a, b, 1, 1);
        play(*stage, a, d, 1, 0);
        play(*stage, d, a, 0, 1);
        play(*stage, b, d, 4, 0);
        play(*stage, d, b, 0, 4);
        play(*stage, c, d, 0, 0);
        stage->sort_table(table_kinds::overall, false);
        // The tie is a precondition of the test: if the points differed, no tie rule would be
        // consulted and the order would prove nothing.
        for (TEAM *team : {a, b, c})
            ASSERT_EQ(stage->find_table_row(team)->overall.points, 7);
        // Among the three, C has 6 points and A and B have 1 each, so rule 0 then puts B (+7)
        // before A (+1). Without rule 3 the differences +7, +2 and +1 give B, C, A.
        if (head_to_head)
            EXPECT_EQ(order_of(*stage), (std::vector<TEAM *>{c, b, a, d}));
        else
            EXPECT_EQ(order_of(*stage), (std::vector<TEAM *>{b, c, a, d}));
    }
}

// With rule 4 in the list, sorting the overall table leaves the teams in their given order, while
// the home and away tables still follow the results.
TEST(LeagueStage, FrozenOrderKeepsTheOverallTableOnly)
{
    LEAGUE_WORLD world(3);
    auto stage = world.make_stage({0, 4});
    // The last team wins 3-0 at home against the first, which would turn the order round if the
    // overall table were not frozen.
    play(*stage, world.teams[2], world.teams[0], 3, 0);
    stage->sort_table(table_kinds::overall, false);
    EXPECT_EQ(order_of(*stage), (std::vector<TEAM *>{world.teams[0], world.teams[1], world.teams[2]}));
    stage->sort_by_table_kind(table_kinds::home);
    EXPECT_EQ(stage->get_row(0)->team, world.teams[2]);
    stage->sort_by_table_kind(table_kinds::away);
    EXPECT_EQ(stage->get_row(2)->team, world.teams[0]);
    // Sorting by home and away has moved the rows meanwhile, so going back to overall has to
    // restore the frozen order and not just keep the current one.
    stage->sort_by_table_kind(table_kinds::overall);
    EXPECT_EQ(order_of(*stage), (std::vector<TEAM *>{world.teams[0], world.teams[1], world.teams[2]}));
}

// The second argument of make_stage sets the split at 6: places 0 to 5 and 6 to 7 are sorted as
// two separate groups, whatever the results say.
TEST(LeagueStage, NoTeamCrossesTheSplit)
{
    LEAGUE_WORLD world(8);
    auto stage = world.make_stage({0}, 6);
    // The last team wins big, the first loses big.
    play(*stage, world.teams[7], world.teams[0], 9, 0);
    play(*stage, world.teams[6], world.teams[1], 8, 0);
    stage->sort_table(table_kinds::overall, false);
    const std::vector<TEAM *> order = order_of(*stage);
    for (int32_t i = 0; i < 8; ++i) {
        // The distance from the start of the vector is the team's place, which must fall on the
        // same side of 6 as its starting number.
        const auto at = std::find(order.begin(), order.end(), world.teams[i]) - order.begin();
        EXPECT_EQ(at < 6, i < 6) << i;
    }
    // Within its group each team still moves: the 9-0 winner leads the lower group at place 6, and
    // the 9-0 loser drops to place 5, the bottom of the upper one.
    EXPECT_EQ(order[6], world.teams[7]);
    EXPECT_EQ(order[5], world.teams[0]);
}

// A deduction changes the overall points but not the home and away blocks, and it is stored as a
// fate action in the league settings.
TEST(LeagueStage, DeductionLowersOnlyTheOverallPointsAndIsKept)
{
    LEAGUE_WORLD world(2);
    auto stage = world.make_stage();
    play(*stage, world.teams[0], world.teams[1], 2, 0);
    play(*stage, world.teams[1], world.teams[0], 0, 2);
    stage->deduct_points(world.teams[0]->get_unique_id(), 3);
    // An id that belongs to no team in the stage must leave no trace, which is why exactly one
    // action is expected below.
    stage->deduct_points(424242, 3);
    const LEAGUE_TEAM *row = stage->find_table_row(world.teams[0]);
    // Two wins give 3 points at home and 3 away, so the overall total is 6 - 3 = 3. Code that
    // recomputes the total from the two blocks would lose the deduction.
    EXPECT_EQ(row->overall.points, row->home.points + row->away.points - 3);
    const auto &actions = stage->get_league_settings()->get_fate_actions();
    ASSERT_EQ(actions.get_count(), 1);
    const auto *deduction = dynamic_cast<const LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED *>(actions.get(0));
    ASSERT_NE(deduction, nullptr);
    EXPECT_EQ(deduction->team, world.teams[0]);
    EXPECT_EQ(deduction->points, 3);
}

// A result booked in one stage is passed on to the stage its settings name by index, and the
// passing on must end even when the links form a circle.
TEST(LeagueStage, LinkedStageGetsTheResultAndLinksBackAreNotFollowed)
{
    LEAGUE_WORLD world(2);
    TEST_COMP comp(77);
    auto first = world.make_stage();
    auto second = world.make_stage();
    // The raw pointers are taken before release() empties the unique_ptrs, so both stages stay
    // reachable after they are handed to the competition.
    LEAGUE_STAGE *one = first.get();
    LEAGUE_STAGE *two = second.get();
    ASSERT_TRUE(comp.add_stage(first.release(), true));
    ASSERT_TRUE(comp.add_stage(second.release(), true));
    // Each links to the other: the result must reach both once and stop.
    one->get_league_settings()->linked_stage_index = static_cast<uint8_t>(two->get_index());
    two->get_league_settings()->linked_stage_index = static_cast<uint8_t>(one->get_index());
    play(*one, world.teams[0], world.teams[1], 1, 0);
    EXPECT_EQ(one->find_table_row(world.teams[0])->overall.points, 3);
    EXPECT_EQ(two->find_table_row(world.teams[0])->overall.points, 3);
    // Linked to itself, or to an index past the list: booked once.
    one->get_league_settings()->linked_stage_index = static_cast<uint8_t>(one->get_index());
    play(*one, world.teams[0], world.teams[1], 1, 0);
    one->get_league_settings()->linked_stage_index = 100;
    play(*one, world.teams[0], world.teams[1], 1, 0);
    // Three wins of 3 points make 9. The other stage stays at 3 because neither of the last two
    // links points to it.
    EXPECT_EQ(one->find_table_row(world.teams[0])->overall.points, 9);
    EXPECT_EQ(two->find_table_row(world.teams[0])->overall.points, 3);
}

// Head-to-head records are a limited set per row. When none matches the opponent and none is free,
// only that record is dropped; the match still counts in the table.
TEST(LeagueStage, HeadToHeadWithoutAFreeRecordIsSkipped)
{
    LEAGUE_WORLD world(3);
    auto stage = world.make_stage({3});
    TEAM stranger;
    LEAGUE_TEAM *row = stage->find_table_row(world.teams[0]);
    // Marking every record as taken by a team that isn't playing leaves the row no slot for its
    // real opponent.
    for (int32_t i = 0; i < row->get_head_to_head().get_count(); ++i)
        row->get_head_to_head().get_element_address(i)->record = &stranger;
    play(*stage, world.teams[0], world.teams[1], 2, 0);
    EXPECT_EQ(row->overall.won, 1);
    for (int32_t i = 0; i < row->get_head_to_head().get_count(); ++i)
        EXPECT_EQ(row->get_head_to_head().get(i).played, 0);
    // The other side still books its record.
    const LEAGUE_TEAM *other = stage->find_table_row(world.teams[1]);
    EXPECT_EQ(other->get_head_to_head().get(0).record, world.teams[0]);
    EXPECT_EQ(other->get_head_to_head().get(0).lost, 1);
}

// Maps a table position to a description code using the promotion and relegation places, the
// number of teams and the level of the competition.
TEST(LeagueStage, PositionDescriptionCodes)
{
    LEAGUE_WORLD world(8);
    std::vector<std::unique_ptr<CLUB>> more;
    // Eighteen teams: the first 8 of the world and ten more.
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *team : world.teams)
        list.add(team);
    for (int32_t i = 0; i < 10; ++i) {
        TEAM *team = new TEAM;
        team->set_unique_id(2000 + i);
        world.database.get_table(table_ids::teams)->add_record(team);
        list.add(team);
    }
    TEST_COMP comp(5);
    comp.set_level(1);
    LEAGUE_STAGE *stage = new LEAGUE_STAGE(0, list, nullptr);
    ASSERT_TRUE(comp.add_stage(stage, true));
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 18;
    settings->promotion_places = 4;
    settings->relegation_places = 3;
    settings->add_promotion(-1);
    settings->add_relegation(-1);
    stage->set_table_settings(settings);
    // With 18 teams, positions 0 to 3 are promotion places: the first gives 0, the last gives 3,
    // and position 2 gives 11. Relegation starts at 18 - 3 = 15 with code 5. Between them the code
    // changes from 4 to 7 at position 9, the middle of the table.
    const struct { uint8_t position; uint8_t code; } cases[] = {
        {0, 0}, {2, 11}, {3, 3}, {4, 4}, {8, 4}, {9, 7}, {14, 7}, {15, 5}, {17, 5}};
    for (const auto &c : cases) {
        STAGE_POSITION_DESCRIPTION description;
        int16_t count = 0;
        ASSERT_TRUE(stage->get_position_description(c.position, &description, &count));
        EXPECT_EQ(description.code, c.code) << int(c.position);
        EXPECT_EQ(count, 18);
        EXPECT_EQ(description.id, -1);
    }
    STAGE_POSITION_DESCRIPTION description;
    // Positions count from 0, so 18 is the first one past the end and asking for its description
    // fails.
    EXPECT_FALSE(stage->get_position_description(18, &description, nullptr));
    int16_t count = 0;
    // Without a description to fill, only the team count is wanted, and a position far outside the
    // table doesn't make the call fail.
    EXPECT_TRUE(stage->get_position_description(200, nullptr, &count));
    EXPECT_EQ(count, 18);
    // A top level, a small table: past the top, neither promotion nor beyond 5 is 10.
    comp.set_level(0);
    settings->relegation_places = 0;
    ASSERT_TRUE(stage->get_position_description(5, &description, nullptr));
    EXPECT_EQ(description.code, 10);
}

// Both functions are static and work from their arguments alone, so no world or stage is needed.
TEST(LeagueStage, ColumnHeadersAndFateMarkers)
{
    // Column 2 changes its meaning with the rule flags: draws with none, shoot-out wins with 0x10,
    // penalty wins with 0x2. Column 6 keeps its heading under 0x2, and column 8 gives an empty
    // text.
    const struct { uint8_t column; bool long_form; uint16_t rules; const char *text; } headers[] = {
        {0, false, 0, "Pld<(games played)>"}, {2, false, 0, "Drn<games drawn>"},
        {2, true, 0, "Games Drawn"},          {2, false, 0x10, "SOW<(shoot out wins)>"},
        {2, true, 0x10, "Shootout Wins"},     {2, false, 0x2, "Pen<(wins by penalties)>"},
        {2, true, 0x2, "Wins by Penalties"},  {6, false, 0x2, "G.D.<(goals difference)>"},
        {7, true, 0, "Points"},               {8, true, 0, ""},
    };
    for (const auto &h : headers) {
        RAW_STRING text;
        LEAGUE_STAGE::get_column_header(text, h.column, h.long_form, h.rules);
        EXPECT_EQ(text_of(text), h.text) << int(h.column) << " " << h.rules;
    }
    const struct { int8_t fate; uint16_t flags; const char *long_text; const char *short_text; } markers[] = {
        {5, 0, "Qualfied", "Q<(qualfied)>"},
        {1, 0x2, "Champions", "C<Champions>"},
        {0, 0x100, "Minor Champions", "M<Minor Champions - for Australian NSL league>"},
        {3, 0, "Playoff", "Pl<(playoff)>"},
        {4, 0, "Relegated", "R<(relegated)>"},
        {6, 0, "", ""},
    };
    for (const auto &m : markers) {
        LEAGUE_TEAM row;
        row.fate = m.fate;
        row.flags = m.flags;
        RAW_STRING text;
        LEAGUE_STAGE::get_fate_marker(text, row, true);
        EXPECT_EQ(text_of(text), m.long_text);
        // The same text object is filled twice without being cleared, so the second call has to
        // replace the long form and not append to it.
        LEAGUE_STAGE::get_fate_marker(text, row, false);
        EXPECT_EQ(text_of(text), m.short_text);
    }
}

// Covers two formats: the full one, which rebuilds a stage from nothing, and the client form,
// which is read into a stage that already has its teams.
TEST(LeagueStage, StreamAndClientFormsRoundTrip)
{
    LEAGUE_WORLD world(3);
    auto stage = world.make_stage({3, 0});
    play(*stage, world.teams[1], world.teams[0], 2, 1);
    stage->sort_table(table_kinds::overall, false);
    stage->find_table_row(world.teams[2])->fate = row_fates::relegated;
    BYTE_STREAM out;
    ASSERT_TRUE(stage->save(out));
    ARRAY<TEAM *, int16_t> none;
    // The stage starts without teams or settings, so whatever it holds after loading came from the
    // stream.
    LEAGUE_STAGE loaded(0, none, nullptr);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(order_of(loaded), order_of(*stage));
    EXPECT_EQ(loaded.find_table_row(world.teams[1])->overall.points, 3);
    // The first sort put the winner at the top, and place 0 was entered in its position history.
    EXPECT_EQ(loaded.find_table_row(world.teams[1])->get_position_history().get(0), 0);
    EXPECT_EQ(loaded.find_table_row(world.teams[0])->get_head_to_head().get(0).record, world.teams[1]);
    EXPECT_EQ(loaded.get_tie_rule_count(), 2);
    BYTE_STREAM again;
    ASSERT_TRUE(loaded.save(again));
    // Saving the loaded stage again must give identical bytes, which also catches written fields
    // that the checks above don't look at.
    EXPECT_EQ(again.bytes, out.bytes);

    BYTE_STREAM client;
    ASSERT_TRUE(stage->write_client_form(client));
    LEAGUE_STAGE shown(0, world.list, nullptr);
    BYTE_STREAM client_in(1, client.bytes);
    ASSERT_TRUE(shown.read_client_form(client_in));
    EXPECT_EQ(order_of(shown), order_of(*stage));
    EXPECT_EQ(shown.find_table_row(world.teams[2])->fate, row_fates::relegated);

    // Every cut of the stream fails cleanly.
    for (size_t cut = 0; cut < out.bytes.size(); cut += 7) {
        // Cuts of 0, 7, 14 bytes and so on are always shorter than the whole stream. Each one gets
        // a new stage, so a half-finished load can't affect the next.
        LEAGUE_STAGE partial(0, none, nullptr);
        BYTE_STREAM short_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + cut));
        EXPECT_FALSE(partial.load(short_in)) << cut;
    }
}

// A count below zero must be refused while loading, and the stage must still report no teams
// afterwards.
TEST(LeagueStage, ANegativeTeamCountFailsTheLoad)
{
    BYTE_STREAM out;
    // Kind, active, TV day, TV index, play-offs, no settings, team count -1.
    for (const uint8_t byte : {0, 1, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF})
        out.write_char(byte);
    ARRAY<TEAM *, int16_t> none;
    LEAGUE_STAGE stage(0, none, nullptr);
    BYTE_STREAM in(1, out.bytes);
    EXPECT_FALSE(stage.load(in));
    EXPECT_EQ(stage.get_team_count(), 0);
}

// Empty places in the team list still become rows, and those rows go to the end whatever their
// figures are.
TEST(LeagueStage, RowsWithoutATeamSortAfterEveryOtherRow)
{
    LEAGUE_WORLD world(3);
    ARRAY<TEAM *, int16_t> list;
    list.add(nullptr);
    list.add(world.teams[2]);
    list.add(nullptr);
    list.add(world.teams[0]);
    list.add(world.teams[1]);
    LEAGUE_STAGE stage(0, list, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 5;
    settings->add_tie_rule(0);
    stage.set_table_settings(settings);
    // The loser ends on 0 points with a goal difference of -1. An empty row has 0 and 0, so by
    // figures alone it would rank above that team.
    play(stage, world.teams[1], world.teams[2], 1, 0);
    stage.sort_table(table_kinds::overall, false);
    EXPECT_EQ(order_of(stage),
              (std::vector<TEAM *>{world.teams[1], world.teams[0], world.teams[2], nullptr, nullptr}));
}

// Booking a match also pays money: the win prize to the winner's club, and the draw prize to both
// clubs after a draw.
TEST(LeagueStage, WinAndDrawPrizesArePaidToTheClubs)
{
    LEAGUE_WORLD world(3);
    for (auto &club : world.clubs)
        club->set_finance(new CLUB_FINANCE_BASE(0));
    auto stage = world.make_stage();
    stage->get_league_settings()->win_prize = 5000;
    stage->get_league_settings()->draw_prize = 1200;
    play(*stage, world.teams[0], world.teams[1], 2, 1);
    play(*stage, world.teams[1], world.teams[2], 0, 0);
    // The first club gets 5000 for its win. The second gets nothing for its defeat, so its 1200
    // comes from the draw alone.
    EXPECT_EQ(world.clubs[0]->get_finance()->get_money(), 5000);
    EXPECT_EQ(world.clubs[1]->get_finance()->get_money(), 1200);
    EXPECT_EQ(world.clubs[2]->get_finance()->get_money(), 1200);

    // No prize set, nothing paid; a club without finances is passed over.
    world.clubs[2]->set_finance(nullptr);
    stage->get_league_settings()->draw_prize = 0;
    play(*stage, world.teams[2], world.teams[0], 1, 1);
    EXPECT_EQ(world.clubs[0]->get_finance()->get_money(), 5000);
    // The draw is booked in the table even though this club has no finances to pay into.
    EXPECT_EQ(stage->find_table_row(world.teams[2])->overall.drawn, 2);
}

// Sorts a list of row pointers by points first, then by the given columns, within an optional
// range of rows.
TEST(LeagueStage, TeamListsSortByPointsThenTheColumnsInTurn)
{
    LEAGUE_WORLD world(4);
    auto stage = world.make_stage();
    // Ashby and Brellport level on points, Brellport with more goals; Coldharbour top.
    const struct
    {
        int32_t team;
        int16_t points;
        int16_t goals_for;
        int8_t won;
    } figures[] = {{0, 4, 3, 1}, {1, 4, 6, 1}, {2, 9, 1, 3}, {3, 1, 9, 0}};
    for (const auto &f : figures) {
        LEAGUE_TEAM *row = stage->find_table_row(world.teams[f.team]);
        row->overall.points = f.points;
        row->overall.goals_for = f.goals_for;
        row->overall.won = f.won;
    }
    // The list is rebuilt in world order for each case, so no case starts from the order the
    // previous one left behind.
    const auto sorted = [&](std::vector<uint8_t> codes, int32_t from, int32_t to) {
        ARRAY<LEAGUE_TEAM *, int16_t> list;
        for (TEAM *team : world.teams)
            list.add(stage->find_table_row(team));
        ARRAY<uint8_t, int8_t> columns;
        for (uint8_t code : codes)
            columns.add(code);
        LEAGUE_STAGE::sort_team_list(list, columns, from, to);
        std::vector<TEAM *> order;
        for (int32_t i = 0; i < list.get_count(); ++i)
            order.push_back(list.get(i)->team);
        return order;
    };
    TEAM *const *t = world.teams.data();
    // A bound of -1 leaves that end open, and the upper bound is inclusive: with -1 and 2, rows 0
    // to 2 are sorted. The teams level on 4 points then change places under goals_for, 6 against
    // 3.
    const struct
    {
        std::vector<uint8_t> columns;
        int32_t from;
        int32_t to;
        std::vector<TEAM *> order;
    } cases[] = {
        {{}, -1, -1, {t[2], t[0], t[1], t[3]}},
        {{table_columns::goals_for}, -1, 2, {t[2], t[1], t[0], t[3]}},
        // Only rows 1 to 3: row 0 stays where it is.
        {{table_columns::goals_for}, 1, 3, {t[0], t[2], t[1], t[3]}},
        // A slice out of order or outside the list leaves it as it was.
        {{table_columns::goals_for}, 3, 1, {t[0], t[1], t[2], t[3]}},
        {{table_columns::goals_for}, 1, 4, {t[0], t[1], t[2], t[3]}},
        // An unknown column counts as 0 for every row; the next one decides.
        {{99, table_columns::goals_for}, -1, -1, {t[2], t[1], t[0], t[3]}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sorted(c.columns, c.from, c.to), c.order) << c.from << " " << c.to;
}

// Carries a table into another stage in three ways: whole blocks with scaled points, points only,
// or points given for the final place. Rows are matched by team, not by position.
TEST(LeagueStage, TablesCarryOverByPositionPointsOrScaledBlocks)
{
    LEAGUE_WORLD world(3);
    auto first = world.make_stage();
    play(*first, world.teams[0], world.teams[1], 3, 0);
    play(*first, world.teams[2], world.teams[0], 1, 1);
    // The points by place further down depend on this order: the 1-1 gives the third team a point,
    // which pushes Brellport from second to last.
    first->sort_table(table_kinds::overall, false);
    // The second stage holds two of the three teams, the other way round.
    ARRAY<TEAM *, int16_t> two;
    two.add(world.teams[1]);
    two.add(world.teams[0]);
    LEAGUE_STAGE second(1, two, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 2;
    second.set_table_settings(settings);

    // At 50 percent only the points shrink: 2 matches, 4 goals and the away draw arrive in full.
    // Each block is scaled by itself and rounded down, so overall 4 becomes 2, home 3 becomes 1
    // and away 1 becomes 0. The overall figure is thus not the sum of the other two.
    first->carry_over_table(second, nullptr, false, 50);
    const LEAGUE_TEAM *ashby = second.find_table_row(world.teams[0]);
    EXPECT_EQ(ashby->overall.played, 2);
    EXPECT_EQ(ashby->overall.goals_for, 4);
    EXPECT_EQ(ashby->overall.points, 2);
    EXPECT_EQ(ashby->home.points, 1);
    EXPECT_EQ(ashby->away.points, 0);
    EXPECT_EQ(ashby->away.drawn, 1);

    LEAGUE_STAGE third(2, two, nullptr);
    auto *more = new LEAGUE_SETTINGS;
    more->team_count = 2;
    third.set_table_settings(more);
    // With the flag set, the 4 points come over but the matches played stay at 0.
    first->carry_over_table(third, nullptr, true, 100);
    EXPECT_EQ(third.find_table_row(world.teams[0])->overall.points, 4);
    EXPECT_EQ(third.find_table_row(world.teams[0])->overall.played, 0);

    // Points by place: Ashby first, Brellport last.
    ARRAY<uint8_t, int16_t> places;
    for (uint8_t points : {10, 6, 2})
        places.add(points);
    first->carry_over_table(third, &places, false, 100);
    // The value for the place replaces the 4 points carried over before, giving 10 and not 14.
    // Places are those of the source table with its three teams, so Brellport gets 2 for third
    // place, although it is one of only two teams here.
    EXPECT_EQ(third.find_table_row(world.teams[0])->overall.points, 10);
    EXPECT_EQ(third.find_table_row(world.teams[1])->overall.points, 2);
    EXPECT_EQ(third.find_table_row(world.teams[1])->overall.played, 0);
}

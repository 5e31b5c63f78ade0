#include "competitions/fixture.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/tactics/squad_availability_report.h"
#include "match/tactics.h"

#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The players made before the one at this index pass the filter.
int32_t first_refused_index = 0;

bool first_ten_only(const PLAYER *player)
{
    return player->get_index() < first_refused_index;
}

// A club of two sides run by a human: twenty players in the first team's squad and ten
// in the reserves'. Players without playing data count as forwards on the bench.
class TeamSelectionAvailability : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.templates_written);
        world.tactics.load_default_tactics();
        club = world.add_club(2);
        first = TACTICS_WORLD::side(club, 0);
        reserves = TACTICS_WORLD::side(club, 1);
        human = world.add_human(club);
        // At his screen: a team of his counts as human-run.
        human->client_id = HUMAN_NON_PLAYER::local_client;
        world.tactics.add_human(human);
        for (int32_t i = 0; i < 30; ++i) {
            PLAYER *player = world.add_player();
            join(player, i < 20 ? first : reserves);
            players.push_back(player);
        }
        first_refused_index = players[10]->get_index();
    }

    static void join(PLAYER *player, TEAM *side)
    {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        side->get_players().add(entry);
        player->set_club_team(side);
    }
    TACTICS_INFO &set() const { return *world.tactics.get_tactics_info(first, -1); }
    int32_t filled_slots() const
    {
        int32_t filled = 0;
        for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
            filled += set().get_selected_player(slot) != -1;
        return filled;
    }

    TACTICS_WORLD world;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *reserves = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(TeamSelectionAvailability, AnEmptyBenchAsksForAGoalkeeperFirstThenBalancesTheLines)
{
    TEAM_SELECTION_EDIT_SESSION session(human, first);
    std::vector<PLAYER *> candidates;
    std::vector<uint16_t> starting;
    std::vector<uint16_t> bench;
    // Without a fixture the bench has twelve places.
    session.collect_selection_needs(nullptr, nullptr, candidates, starting, bench);
    EXPECT_EQ(candidates.size(), 30u);
    ASSERT_EQ(starting.size(), 11u);
    const TACTICS *tactic = world.tactics.get_team_tactics(first, -1);
    for (int32_t slot = 0; slot < 11; ++slot)
        EXPECT_EQ(starting[size_t(slot)], tactic->get_position_flags(slot)) << slot;
    EXPECT_EQ(bench, (std::vector<uint16_t>{1, 4, 16, 64, 4, 16, 64, 4, 16, 64, 4, 16}));

    // A forward already on the bench: a goalkeeper still comes first, and the held player
    // is no candidate.
    ASSERT_TRUE(world.tactics.place_player(first, players[3], 11, -1));
    session.collect_selection_needs(nullptr, first_ten_only, candidates, starting, bench);
    EXPECT_EQ(candidates.size(), 9u);
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), players[3]), 0);
    EXPECT_EQ(bench, (std::vector<uint16_t>{1, 4, 16, 4, 16, 64, 4, 16, 64, 4, 16}));
}

TEST_F(TeamSelectionAvailability, AutoSelectFillsTheEmptyPlacesUpToTheCandidates)
{
    TEAM_SELECTION_EDIT_SESSION session(human, first);
    ASSERT_TRUE(world.tactics.place_player(first, players[0], 4, -1));
    session.auto_select(nullptr, nullptr);
    // Eleven and a bench of twelve; the player placed by hand keeps his slot.
    EXPECT_EQ(filled_slots(), 23);
    EXPECT_EQ(set().get_selected_player(4), players[0]->get_index());
    EXPECT_EQ(session.get_working().get_selected_player(22), set().get_selected_player(22));

    // Ten candidates are asked for the starting places only: the bench stays empty.
    world.tactics.clear_selection(first, -1);
    session.auto_select(nullptr, first_ten_only);
    EXPECT_GT(filled_slots(), 0);
    EXPECT_LE(filled_slots(), 10);
    for (int32_t slot = 11; slot < TACTICS_INFO::selection_count; ++slot)
        EXPECT_EQ(set().get_selected_player(slot), -1) << slot;
}

// The assistant's pick follows each place's line and side: of a squad of two keepers,
// two men for each full-back's side, four centre-backs, wide and central midfielders and
// three forwards, each place of the eleven goes to a man who plays its line and, on a
// wing, its side; the reserves play nowhere.
TEST_F(TeamSelectionAvailability, ThePickPutsEachManInALineAndOnASideHePlays)
{
    using namespace playing_items;
    const struct
    {
        int32_t line;
        int32_t side;
        int32_t count;
    } squad[] = {{goalkeeper, central, 2}, {defender, right_side, 2}, {defender, left_side, 2},
                 {defender, central, 4},   {midfielder, right_side, 2}, {midfielder, left_side, 2},
                 {midfielder, central, 3}, {attacker, central, 3}};
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    size_t next = 0;
    const auto give = [&](PLAYER *player, int32_t line, int32_t side) {
        auto *actual = PERSON::as_actual_player(player);
        ASSERT_NE(actual, nullptr);
        personal.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal.back()->set_attribute(a, 10);
        actual->set_person_data(personal.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, item <= central ? 1 : 10);
        if (line >= 0) {
            playing.back()->set_item(line, PLAYING_DATA::natural_rating);
            playing.back()->set_item(side, PLAYING_DATA::natural_rating);
        }
        actual->set_playing_data(playing.back().get());
    };
    for (const auto &kind : squad)
        for (int32_t n = 0; n < kind.count; ++n)
            give(players[next++], kind.line, kind.side);
    ASSERT_EQ(next, 20u) << "the first team's squad";
    for (; next < players.size(); ++next)
        give(players[next], -1, -1);

    TEAM_SELECTION_EDIT_SESSION session(human, first);
    session.auto_select(nullptr, nullptr);
    const TACTICS *tactic = world.tactics.get_team_tactics(first, -1);
    ASSERT_NE(tactic, nullptr);
    const auto data_of = [&](int32_t slot) -> const PLAYING_DATA * {
        const int32_t index = set().get_selected_player(slot);
        for (PLAYER *player : players)
            if (player->get_index() == index)
                return player->get_playing_data();
        return nullptr;
    };
    const struct
    {
        uint16_t bit;
        int32_t item;
    } lines[] = {{position_bits::goalkeeper, goalkeeper}, {position_bits::defender, defender},
                 {position_bits::midfielder, midfielder}, {position_bits::forward, attacker}},
      sides[] = {{position_bits::left, left_side}, {position_bits::right, right_side}};
    for (int32_t slot = 0; slot < 11; ++slot) {
        const uint16_t flags = tactic->get_position_flags(slot);
        const PLAYING_DATA *data = data_of(slot);
        ASSERT_NE(data, nullptr) << slot;
        for (const auto &line : lines) {
            if (flags & line.bit) {
                EXPECT_GE(data->get_item(line.item), PLAYING_DATA::can_play_rating)
                    << "slot " << slot << " flags " << std::hex << flags;
            }
        }
        for (const auto &side : sides) {
            if (flags & side.bit) {
                EXPECT_GE(data->get_item(side.item), PLAYING_DATA::can_play_rating)
                    << "slot " << slot << " flags " << std::hex << flags;
            }
        }
    }
    // The second keeper waits on the bench, never a keeper there while another man is in
    // goal.
    int32_t keepers_on_bench = 0;
    for (int32_t slot = 11; slot < TACTICS_INFO::selection_count; ++slot)
        if (const PLAYING_DATA *data = data_of(slot); data && data->get_item(goalkeeper) >= 15)
            ++keepers_on_bench;
    EXPECT_EQ(keepers_on_bench, 1);
}

// Picking a side for a match: the injured give up their places, one placed in the eleven
// and one on the bench, and the assistant fills every place of the eleven and the bench
// with men who may play.
TEST_F(TeamSelectionAvailability, PickingASideLeavesOutTheInjuredAndFillsEveryPlace)
{
    const QV_SHORT_DATE today(world.database.get_current_date());
    FIXTURE match;
    match.home_team = first;
    match.date.assign_short_date(today.add_days(2));
    const int32_t places = 11 + get_substitutes_on_bench(int8_t(match.substitution_rule));
    std::vector<PLAYER *> injured;
    for (const int32_t n : {2, 5, 25}) {
        auto *player = PERSON::as_actual_player(players[size_t(n)]);
        ASSERT_NE(player, nullptr);
        auto *injury = new PLAYER_INJURY;
        injury->injury_date = today;
        injury->light_training_day = 30;
        injury->days_out = 40;
        ASSERT_TRUE(player->add_injury(injury));
        injured.push_back(player);
    }
    ASSERT_TRUE(world.tactics.place_player(first, injured[0], 3, -1));
    ASSERT_TRUE(world.tactics.place_player(first, injured[1], 12, -1));
    ASSERT_TRUE(world.tactics.place_player(first, players[0], 4, -1));

    TEAM_SELECTION_EDIT_SESSION session(human, first);
    EXPECT_EQ(session.leave_out_unavailable(&match), 2);
    EXPECT_EQ(set().get_selected_player(4), players[0]->get_index()) << "a fit man keeps his place";
    session.auto_select(&match, nullptr);
    EXPECT_EQ(filled_slots(), places);
    for (int32_t slot = 0; slot < places; ++slot) {
        EXPECT_NE(set().get_selected_player(slot), -1) << slot;
        for (const PLAYER *player : injured)
            EXPECT_NE(set().get_selected_player(slot), player->get_index()) << slot;
    }
    EXPECT_EQ(session.get_working().get_selected_player(3), set().get_selected_player(3));
}

// A man of the eleven who may not play, and no free man to take his place: a man of the
// bench moves up, so that the eleven is whole and the bench is one short.
TEST_F(TeamSelectionAvailability, AnEmptyPlaceInTheElevenIsFilledFromTheBenchWhenNoOneElseIsFree)
{
    const QV_SHORT_DATE today(world.database.get_current_date());
    FIXTURE match;
    match.home_team = first;
    match.date.assign_short_date(today.add_days(2));
    const int32_t places = 11 + get_substitutes_on_bench(int8_t(match.substitution_rule));
    // Only the men of the side and its bench pass the filter.
    first_refused_index = players[size_t(places)]->get_index();
    for (int32_t slot = 0; slot < places; ++slot)
        ASSERT_TRUE(world.tactics.place_player(first, players[size_t(slot)], slot, -1));
    auto *hurt = PERSON::as_actual_player(players[2]);
    ASSERT_NE(hurt, nullptr);
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = today;
    injury->light_training_day = 30;
    injury->days_out = 40;
    ASSERT_TRUE(hurt->add_injury(injury));

    TEAM_SELECTION_EDIT_SESSION session(human, first);
    EXPECT_EQ(session.leave_out_unavailable(&match), 1);
    session.auto_select(&match, first_ten_only);
    for (int32_t slot = 0; slot < 11; ++slot) {
        EXPECT_NE(set().get_selected_player(slot), -1) << slot;
        EXPECT_NE(set().get_selected_player(slot), hurt->get_index()) << slot;
    }
    EXPECT_EQ(filled_slots(), places - 1);
    EXPECT_EQ(set().get_selected_player(0), players[0]->get_index()) << "the eleven's fit men keep their places";
}

TEST_F(TeamSelectionAvailability, TheSelectionReportCountsTheSheetAndListsTakersOnce)
{
    for (int32_t slot = 0; slot < 14; ++slot)
        ASSERT_TRUE(world.tactics.place_player(first, players[size_t(slot)], slot, -1));
    ASSERT_TRUE(world.tactics.place_player(first, players[15], 20, -1));
    // The bench player takes two kinds of set piece; an eleven player takes one.
    TACTIC_ROLES &roles = set().roles;
    roles.insert_set_piece_taker(0, 0, players[12]->get_index());
    roles.insert_set_piece_taker(2, 0, players[12]->get_index());
    roles.insert_set_piece_taker(2, 1, players[2]->get_index());
    roles.insert_set_piece_taker(3, 0, players[25]->get_index());
    roles.captain = players[1]->get_index();

    TEAM_SELECTION_EDIT_SESSION session(human, first);
    SQUAD_AVAILABILITY_REPORT report;
    report.injured.add(players[9]);
    session.fill_availability_report(nullptr, report);
    EXPECT_EQ(report.first_eleven_count, 11);
    // No match is known, so the session's match squad is empty: the bench lies beyond it.
    EXPECT_EQ(report.bench_count, 0);
    EXPECT_EQ(report.beyond_squad_count, 4);
    EXPECT_EQ(report.bench_size, 12);
    EXPECT_EQ(report.captain_slot, 1);
    EXPECT_EQ(report.missing_numbers, 0);
    EXPECT_EQ(report.injured.get_count(), 0);
    ASSERT_EQ(report.takers_not_in_eleven.get_count(), 2);
    EXPECT_EQ(report.takers_not_in_eleven.get(0), players[12]);
    EXPECT_EQ(report.takers_not_in_eleven.get(1), players[25]);
    EXPECT_EQ(report.rules_copy, nullptr);
}

TEST_F(TeamSelectionAvailability, GeneratedPlayersAndTeamsWithoutNumbersCountNothing)
{
    PERSON *generated = create_person(person_kinds::virtual_player);
    world.database.get_table(table_ids::persons)->add_record(generated);
    PLAYER *virtual_player = PERSON::as_player(generated);
    ASSERT_NE(virtual_player, nullptr);
    SQUAD_AVAILABILITY_REPORT report;
    // Whatever he is, he goes into no list.
    classify_player_availability(virtual_player, first, nullptr, report, true, nullptr);
    classify_player_availability(nullptr, first, nullptr, report, true, nullptr);
    SQUAD_AVAILABILITY_REPORT empty;
    RAW_STRING a;
    RAW_STRING b;
    report.get_selection_message(a);
    empty.get_selection_message(b);
    EXPECT_EQ(std::string(a.get_text()), std::string(b.get_text()));

    // Neither side of a club without a league uses numbers, so nobody is missing one.
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        ASSERT_TRUE(world.tactics.place_player(first, players[size_t(slot)], slot, -1));
    ASSERT_TRUE(world.tactics.place_player(reserves, virtual_player, 0, -1));
    for (TEAM *side : {first, reserves}) {
        TEAM_SELECTION_EDIT_SESSION session(human, side);
        EXPECT_EQ(session.count_missing_squad_numbers(), 0);
    }
}

TEST_F(TeamSelectionAvailability, TheSquadReportTakesSelectedPlayersFromOtherSides)
{
    // A reserve selected for the first team is classified with the squad; a first-team
    // player is only once.
    ASSERT_TRUE(world.tactics.place_player(first, players[25], 0, -1));
    ASSERT_TRUE(world.tactics.place_player(first, players[1], 1, -1));
    players[25]->set_status_flags(0x01);
    players[1]->set_status_flags(0x01);
    players[2]->set_status_flags(0x01);
    SQUAD_AVAILABILITY_REPORT report;
    fill_team_availability_report(first, nullptr, report, nullptr);
    ASSERT_EQ(report.absent_without_permission.get_count(), 3);
    EXPECT_EQ(report.absent_without_permission.get(0), players[1]);
    EXPECT_EQ(report.absent_without_permission.get(1), players[2]);
    EXPECT_EQ(report.absent_without_permission.get(2), players[25]);

    // A computer-run team's own squad is not looked at.
    first->set_manager(nullptr);
    fill_team_availability_report(first, nullptr, report, nullptr);
    EXPECT_EQ(report.absent_without_permission.get_count(), 0);
}

} // namespace

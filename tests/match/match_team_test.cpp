#include "match/match_team.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/db_colour_pair.h"
#include "database/persons/player.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_manager.h"
#include "match/match_physio.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/tactics.h"
#include "report_capture.h"

#include <gtest/gtest.h>

namespace {

using BYTES = std::vector<uint8_t>;

class MatchTeam : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 1);
        grounds[1] = world.add_ground(world.cities[1], 2);
        sides[0] = world.add_club_side(world.nations[0], grounds[0], 20);
        sides[1] = world.add_club_side(world.nations[1], grounds[1], 3);
    }

    void set_up(ACTUAL_COMP *comp = nullptr)
    {
        match.setup_from_fixture(MATCH_WORLD::make_fixture(comp, sides[0], sides[1], grounds[0]), RANDOM_SEED(1, 2),
                                 false, false);
        ASSERT_TRUE(match.is_usable());
    }

    static BYTES packed(const MATCH_TEAM &side)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(side.pack(stream));
        return stream.bytes;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    MATCH match;
};

TEST_F(MatchTeam, TakesNamesHomeGroundRunsAndTheManagersPerson)
{
    PERSON *boss = world.add_person(person_kinds::actual_non_player);
    sides[0]->set_manager(boss);
    TEAM_COMP_STATS *entry = world.league->setup_comp_stats()->get_team_stats(sides[0], true);
    ASSERT_NE(entry, nullptr);
    entry->losing_run.length = 1;
    entry->winning_run.length = 2;
    entry->winless_run.length = 3;
    entry->unbeaten_run.length = 4;
    set_up(world.league);

    const MATCH_TEAM &home = *match.teams[0];
    const MATCH_TEAM &away = *match.teams[1];
    EXPECT_EQ(home.at_home, 1);
    EXPECT_EQ(away.at_home, 0);
    EXPECT_EQ(home.is_away, 0);
    EXPECT_EQ(away.is_away, 1);
    EXPECT_EQ(home.other_side, &away);
    EXPECT_EQ(home.team_id, sides[0]->get_unique_id());
    EXPECT_EQ(away.nation_id, 701);
    EXPECT_EQ(home.persons_ready, 1);
    EXPECT_EQ(home.spare_byte, 10);
    EXPECT_EQ(std::vector<int32_t>({home.losing_run, home.winning_run, home.winless_run, home.unbeaten_run}),
              std::vector<int32_t>({1, 2, 3, 4}));
    // The away team has no entry in the competition.
    EXPECT_EQ(std::vector<int32_t>({away.losing_run, away.winning_run, away.winless_run, away.unbeaten_run}),
              std::vector<int32_t>({0, 0, 0, 0}));

    // A club without a manager stands a manager with no person on the touchline.
    EXPECT_EQ(home.manager->get_person(), boss);
    EXPECT_EQ(home.manager->person_id, boss->get_unique_id());
    EXPECT_EQ(away.manager->get_person(), nullptr);
    EXPECT_EQ(away.manager->person_id, -1);
    EXPECT_EQ(home.manager->team, &home);
    EXPECT_EQ(home.manager->opposition, &away);
    EXPECT_EQ(home.physio->get_person(), nullptr);

    // Without a competition no runs are read.
    MATCH friendly;
    friendly.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], nullptr), RANDOM_SEED(1, 1),
                                false, false);
    EXPECT_EQ(friendly.teams[0]->winning_run, 0);
    EXPECT_EQ(friendly.teams[0]->at_home, 0);
}

TEST_F(MatchTeam, CopiesTheClubsLinksAndLooksUpFavouredAndDislikedPersons)
{
    PERSON *liked = world.add_person(person_kinds::actual_player);
    PERSON *disliked = world.add_person(person_kinds::actual_player);
    MATCH_WORLD::add_link(sides[0], 1, relationship_targets::person, liked, 12);
    // Without a target kind the place is kept, empty.
    MATCH_WORLD::add_link(sides[0], 2, 0, disliked, 9);
    MATCH_WORLD::add_link(sides[0], 2, relationship_targets::person, disliked, 5);
    for (int i = 0; i < 60; ++i)
        MATCH_WORLD::add_link(sides[1], 1, relationship_targets::person, liked, static_cast<int8_t>(i));
    set_up();

    const MATCH_TEAM &home = *match.teams[0];
    EXPECT_EQ(home.link_count, 3);
    EXPECT_EQ(home.links[0].target_id, liked->get_unique_id());
    EXPECT_EQ(home.links[0].extra, 7);
    EXPECT_EQ(home.links[1].kind, 0);
    EXPECT_EQ(home.links[1].target_id, 0);
    MATCH_PERSON figure;
    figure.person_id = liked->get_unique_id();
    EXPECT_EQ(home.get_favoured_level(&figure), 12);
    EXPECT_EQ(home.get_disliked_level(&figure), 0);
    figure.person_id = disliked->get_unique_id();
    EXPECT_EQ(home.get_disliked_level(&figure), 5);
    EXPECT_EQ(home.get_favoured_level(nullptr), 0);
    EXPECT_EQ(match.teams[1]->link_count, 50);
}

TEST_F(MatchTeam, AnUnreadableKitForegroundTurnsWhite)
{
    const struct
    {
        uint32_t fg;
        uint32_t bg;
        uint32_t trim;
        uint32_t fg_after;
        uint32_t trim_after;
    } cases[] = {
        {0xFF000000u, 0xFF002060u, 0xFF002060u, 0xFFFFFFFFu, 0xFF000000u},
        {0xFF000000u, 0xFF002060u, 0xFFFFD700u, 0xFFFFFFFFu, 0xFFFFD700u},
        {0xFF0030A0u, 0xFFE00000u, 0xFF0030A0u, 0xFFFFFFFFu, 0xFF0030A0u},
        {0xFF404040u, 0xFF0030A0u, 0xFF000000u, 0xFF404040u, 0xFF000000u},
        {0xFF60C0FFu, 0xFF000000u, 0xFF123456u, 0xFFFFFFFFu, 0xFF123456u},
    };
    for (const auto &c : cases) {
        auto &kits = sides[0]->get_owner()->get_kits();
        kits.clear(false, true);
        DB_COLOUR_PAIR kit;
        kit.colours[0] = c.fg;
        kit.colours[1] = c.bg;
        kit.colours[2] = c.trim;
        kits.add(kit);
        set_up();
        const MATCH_TEAM &home = *match.teams[0];
        EXPECT_EQ(home.kit_background.get_value(), c.bg);
        EXPECT_EQ(home.kit_foreground.get_value(), c.fg_after) << std::hex << c.fg << " on " << c.bg;
        EXPECT_EQ(home.kit_trim.get_value(), c.trim_after) << std::hex << c.fg << " on " << c.bg;
    }
}

TEST_F(MatchTeam, KickOffPreparationSetsTheSquadUpInSlotOrderWithoutACaptain)
{
    PERSON *boss = world.add_person(person_kinds::actual_non_player);
    sides[0]->set_manager(boss);
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    MATCH_TEAM &away = *match.teams[1];
    ASSERT_EQ(home.manager->captain_slot, -1);
    home.goal_log[0].minute = 12;
    home.prepare_kick_off(&match);
    away.prepare_kick_off(&match);

    EXPECT_EQ(home.squad_size, 16);
    for (int32_t slot = 0; slot < 16; ++slot) {
        const MATCH_PLAYER *player = home.squad[slot];
        ASSERT_EQ(player, home.players[slot]) << slot;
        EXPECT_EQ(player->pitch_status, slot < 11 ? pitch_statuses::on_pitch : pitch_statuses::on_bench) << slot;
        EXPECT_EQ(player->formation_slot, slot < 11 ? slot : -1);
        EXPECT_EQ(player->match_stats, &match.stats->sides[0].players[slot]);
        EXPECT_EQ(player->match_stats->person, player->get_person()->get_index());
        EXPECT_EQ(player->figure_kind, figure_kinds::player);
        EXPECT_TRUE(player->has_plot());
    }
    EXPECT_EQ(home.squad[16], nullptr);
    EXPECT_EQ(home.team_stats, &match.stats->sides[0]);
    EXPECT_EQ(away.team_stats, &match.stats->sides[1]);
    EXPECT_EQ(match.stats->sides[0].manager, boss->get_index());
    EXPECT_EQ(match.stats->sides[1].manager, -1);
    EXPECT_EQ(home.players_on_pitch, 11);
    EXPECT_EQ(home.last_loss_tick, -1);
    EXPECT_EQ(home.goal_log[0].minute, 0);
    EXPECT_EQ(home.period_goals[4], 255);
    EXPECT_EQ(home.shoot_out_kicks_left, 5);
    EXPECT_EQ(home.physio->x, -20);
    EXPECT_EQ(home.physio->y, 550);
    EXPECT_EQ(away.players[3]->pitch_status, pitch_statuses::on_pitch);
    EXPECT_EQ(away.players[3]->get_person(), nullptr);
    EXPECT_EQ(home.find_player_in_slot(4), home.players[4]);
    EXPECT_EQ(home.find_player_in_slot(11), nullptr);
    EXPECT_EQ(home.find_player_in_slot(-1), nullptr);
}

// A goal or a foul spreads its percentage over the side's tempers: the subject takes it
// whole, his team-mates on the pitch half of it over 50, the bench a sixth over 83, each
// temper never below its calm floor (30 here) nor above 100.
TEST_F(MatchTeam, APercentageSpreadOverTheSideScalesEachMansTemper)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.prepare_kick_off(&match);
    match.teams[1]->prepare_kick_off(&match);
    MATCH_PLAYER &subject = *home.squad[7];
    MATCH_PLAYER &mate = *home.squad[3];
    MATCH_PLAYER &bench = *home.squad[13];
    ASSERT_EQ(bench.pitch_status, pitch_statuses::on_bench);
    const struct
    {
        int32_t value;
        int32_t subject, mate, bench;
    } cases[] = {{200, 80, 60, 46}, {300, 100, 80, 53}, {100, 40, 40, 39}, {50, 30, 30, 36}};
    for (const auto &c : cases) {
        for (MATCH_PLAYER *p : home.squad)
            if (p) {
                p->led_person_byte_18 = 10;
                p->work_rate_bias = 40;
            }
        home.spread_percentage(c.value, &subject);
        EXPECT_EQ(subject.work_rate_bias, c.subject) << c.value;
        EXPECT_EQ(mate.work_rate_bias, c.mate) << c.value;
        EXPECT_EQ(bench.work_rate_bias, c.bench) << c.value;
    }
    // Without a subject every man on the pitch takes the half.
    subject.work_rate_bias = 40;
    home.spread_percentage(200, nullptr);
    EXPECT_EQ(subject.work_rate_bias, 60);
}

// A period's start gives every man on the pitch his tactic position again, a man who had
// taken over another's flags among them; clearing the side's states forgets each man's part
// in the incident and the incident he was holding, and hands back a team-mate's job.
TEST_F(MatchTeam, APeriodStartRetakesTheTacticAndClearedStatesForgetTheIncident)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.prepare_kick_off(&match);
    match.teams[1]->prepare_kick_off(&match);
    MATCH_PLAYER &moved = *home.squad[6];
    MATCH_PLAYER &bench = *home.squad[12];
    const uint16_t own = home.manager->get_tactics()->get_player_tactics(moved.formation_slot).position_flags;
    ASSERT_NE(own, 0x240);
    moved.position_flags = 0x240;
    bench.position_flags = 0x240;
    home.refresh_positions_all();
    EXPECT_EQ(moved.position_flags, own);
    EXPECT_EQ(bench.position_flags, 0x240);

    moved.involved = 1;
    ASSERT_TRUE(moved.set_incident(&bench, 300, 400, 503, 0, nullptr, 0, 0, 0));
    MATCH_PLAYER &covered = *home.squad[9];
    ASSERT_NE(covered.position_flags, own);
    moved.replace_teammate(&covered);
    ASSERT_EQ(moved.position_flags, covered.position_flags);
    home.clear_player_states();
    EXPECT_EQ(moved.involved, 0);
    EXPECT_FALSE(moved.has_incident());
    // The job he had taken over is handed back: his own flags again, the link gone.
    EXPECT_EQ(moved.position_flags, own);
    EXPECT_EQ(moved.covered_teammate, nullptr);
    EXPECT_EQ(covered.covered_by, nullptr);
}

// A side defending the low end with the ball at (375, 600): each entry is a squad slot's
// position flags and place. The order sorts by the distance to the ball's coming position
// and leaves the players' own distances to the ball alone.
TEST_F(MatchTeam, OrdersItsPlayersByDistanceKeepingSquadOrderOnTies)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.prepare_kick_off(&match);
    match.teams[1]->prepare_kick_off(&match);
    match.attacking_high_team = &home;
    home.set_attack_direction_all();
    match.ball_x = 375;
    match.ball_y = 600;
    const struct
    {
        uint16_t flags;
        int32_t x;
        int32_t y;
    } places[11] = {
        {0x1, 375, 50},    {0x204, 200, 300}, {0x204, 550, 300}, {0x204, 300, 350},
        {0x204, 450, 700}, {0x206, 375, 200}, {0x10, 375, 700},  {0x10, 375, 500},
        {0x10, 375, 620},  {0x10, 100, 600},  {0x10, 375, 1000},
    };
    for (int32_t slot = 0; slot < 11; ++slot) {
        MATCH_PLAYER *player = home.players[slot];
        player->position_flags = places[slot].flags;
        player->x = player->end_x = places[slot].x;
        player->y = player->end_y = places[slot].y;
    }
    home.players[0]->chase_flag = 1;
    home.players[6]->chase_flag = 1;
    home.players[7]->chase_flag = 1;
    home.players[10]->forward_flag = 1;
    const auto order = [&home]() {
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < home.ball_order_count; ++i)
            slots.push_back(home.ball_order_list[i]->team_list_index);
        return slots;
    };

    // The order is the side's own: each man's distance to the ball stays what his last
    // step measured.
    for (int32_t slot = 0; slot < 11; ++slot)
        home.players[slot]->ball_distance = 7000 + slot;
    home.update_order();
    EXPECT_EQ(order(), std::vector<int32_t>({8, 6, 7, 4, 3, 9, 1, 2, 5, 10, 0}));
    for (int32_t slot = 0; slot < 11; ++slot)
        EXPECT_EQ(home.players[slot]->ball_distance, 7000 + slot) << slot;
    EXPECT_EQ(home.players[7]->ball_order, 3);
    EXPECT_EQ(home.defensive_line_y, (300 + 300 + 350) / 3);
    EXPECT_EQ(home.deepest_player, home.players[5]);
    EXPECT_EQ(home.most_advanced_player, home.players[10]);
    EXPECT_EQ(home.forward_count, 1);
    EXPECT_EQ(home.nearest_chaser, home.players[6]);
    EXPECT_EQ(home.chaser_count, 2);
    EXPECT_EQ(home.players[7]->chaser_number, 2);
    EXPECT_EQ(home.players[0]->chaser_number, 100);
    EXPECT_EQ(match.goalkeepers[0], home.players[0]);
    EXPECT_EQ(home.get_nearest_player(false), home.players[8]);
    EXPECT_EQ(home.get_nearest_player(true), home.players[6]);
    EXPECT_EQ(home.get_attack_centre_x(), ((450 + 375 + 375 + 375 + 100 + 375) / 6 + 375) / 2);
    EXPECT_EQ(home.get_attacked_goal_y(), 1100);
    EXPECT_EQ(match.teams[1]->get_attacked_goal_y(), 0);

    // The player on the ball leads; the one he displaced is sorted with the rest.
    match.ball_player = home.players[9];
    home.update_order();
    EXPECT_EQ(order(), std::vector<int32_t>({9, 8, 6, 7, 4, 3, 1, 2, 5, 10, 0}));

    // A player being treated off the pitch is left out; matches before data version 104
    // still count him in the line.
    match.ball_player = nullptr;
    home.players[3]->current.action = player_actions::get_treatment_off_field;
    home.update_order();
    EXPECT_EQ(order(), std::vector<int32_t>({8, 6, 7, 4, 9, 1, 2, 5, 10, 0}));
    EXPECT_EQ(home.defensive_line_y, 300);
    match.data_version = 103;
    home.update_order();
    EXPECT_EQ(order(), std::vector<int32_t>({8, 6, 7, 4, 9, 1, 2, 5, 10, 0}));
    EXPECT_EQ(home.defensive_line_y, (300 + 300 + 350) / 3);
    EXPECT_EQ(home.players[3]->ball_order, 100);
}

// Each man's place by nearness to the opponent on the ball is what the first man to
// him goes by: the nearest is first, equal distances keep squad order, and with nobody of
// the other side on the ball, or for a man off being treated, it is unset.
TEST_F(MatchTeam, RanksItsPlayersByNearnessToTheOpponentOnTheBall)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    MATCH_TEAM &away = *match.teams[1];
    home.prepare_kick_off(&match);
    away.prepare_kick_off(&match);
    match.attacking_high_team = &home;
    home.set_attack_direction_all();
    match.ball_x = 375;
    match.ball_y = 300;
    const int32_t places[11][2] = {
        {375, 50},  {200, 300}, {550, 300}, {300, 350}, {450, 700}, {375, 200},
        {375, 700}, {375, 500}, {375, 400}, {100, 600}, {375, 1000},
    };
    for (int32_t slot = 0; slot < 11; ++slot) {
        MATCH_PLAYER *player = home.players[slot];
        player->x = player->end_x = places[slot][0];
        player->y = player->end_y = places[slot][1];
    }
    MATCH_PLAYER &man = *away.players[9];
    man.x = man.end_x = 375;
    man.y = man.end_y = 300;
    const auto ranks = [&home]() {
        std::vector<int32_t> out;
        for (int32_t slot = 0; slot < 11; ++slot)
            out.push_back(home.players[slot]->ball_player_order);
        return out;
    };

    // Slots 5 and 8 stand 100 from him, 1 and 2 stand 175: the earlier slot goes first.
    match.ball_player = &man;
    home.update_order();
    EXPECT_EQ(ranks(), std::vector<int32_t>({7, 4, 5, 1, 9, 2, 8, 6, 3, 10, 11}));

    // Nobody on the ball, or one of their own: unset.
    match.ball_player = nullptr;
    home.update_order();
    EXPECT_EQ(ranks(), std::vector<int32_t>(11, 255));
    match.ball_player = home.players[8];
    home.update_order();
    EXPECT_EQ(ranks(), std::vector<int32_t>(11, 255));

    // A man off being treated is out of the order and the rest close up behind him.
    match.ball_player = &man;
    home.players[5]->current.action = player_actions::get_treatment_off_field;
    home.update_order();
    EXPECT_EQ(ranks(), std::vector<int32_t>({6, 3, 4, 1, 8, 255, 7, 5, 2, 9, 10}));
}

// The player sent to a spot is the nearest one who can go: on the pitch, not being
// treated and not the taker of the set piece; of two equally near the earlier squad entry.
TEST_F(MatchTeam, SendsTheNearestFreePlayerToASpotAndTheEarlierOnATie)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.prepare_kick_off(&match);
    match.teams[1]->prepare_kick_off(&match);
    for (int32_t slot = 0; slot < home.squad_size; ++slot) {
        home.players[slot]->x = 375;
        home.players[slot]->y = 100;
    }
    // Slots 2 and 4 stand 40 from the spot (300, 600), slot 6 at 50, a substitute on it.
    const struct
    {
        int32_t slot;
        int32_t x;
        int32_t y;
    } places[] = {{2, 300, 640}, {4, 260, 600}, {6, 350, 600}, {12, 300, 600}};
    for (const auto &place : places) {
        home.players[place.slot]->x = place.x;
        home.players[place.slot]->y = place.y;
    }
    const auto nearest = [&home]() {
        const MATCH_PLAYER *player = home.find_player_nearest_to(300, 600, 8);
        return player ? int32_t(player->team_list_index) : -1;
    };
    EXPECT_EQ(nearest(), 2);
    match.set_piece_taker = home.players[2];
    EXPECT_EQ(nearest(), 4);
    home.players[4]->current.action = player_actions::get_treatment_off_field;
    EXPECT_EQ(nearest(), 6);
    // With him off, the substitute on the spot still may not go: the rest stand equally
    // far, and the first of them goes.
    home.players[6]->leave_match(pitch_statuses::sent_off, 0, 30);
    EXPECT_EQ(nearest(), 0);
}

TEST_F(MatchTeam, WritesAndReadsBackTheSameSide)
{
    MATCH_WORLD::add_link(sides[0], 2, relationship_targets::person, world.add_person(person_kinds::actual_player), 4);
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.rivalry = 30;
    home.carried_goals = 2;
    home.players[0]->playing_data.set_item(0, 25);
    home.players[4]->current_ability = 140;
    const BYTES bytes = packed(home);
    // A rating the position tests cannot read is written, and kept, as 1.
    EXPECT_EQ(home.players[0]->playing_data.get_item(0), 1);

    MATCH_TEAM back;
    back.match = &match;
    BYTE_STREAM in(1, bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(packed(back), bytes);
    EXPECT_EQ(back.team, sides[0]);
    EXPECT_EQ(back.rivalry, 30);
    EXPECT_EQ(back.carried_goals, 2);
    EXPECT_EQ(back.link_count, 1);
    EXPECT_EQ(back.players[4]->current_ability, 140);
    EXPECT_EQ(back.players[5]->get_person(), home.players[5]->get_person());
    EXPECT_EQ(back.manager->team, &back);

    // Every shortened stream fails cleanly.
    for (size_t length = 0; length < bytes.size(); length += 37) {
        MATCH_TEAM cut;
        cut.match = &match;
        BYTE_STREAM cut_in(1, BYTES(bytes.begin(), bytes.begin() + length));
        EXPECT_FALSE(cut.unpack(cut_in)) << length;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchTeam, AStreamWithMoreThanFiftyLinksIsRefused)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    home.link_count = 0;
    const BYTES none = packed(home);
    home.link_count = 1;
    const BYTES one = packed(home);
    size_t at = 0;
    while (at < none.size() && none[at] == one[at])
        ++at;
    ASSERT_LT(at, none.size());
    BYTES damaged = none;
    damaged[at] = 51;
    MATCH_TEAM back;
    back.match = &match;
    BYTE_STREAM in(1, damaged);
    EXPECT_FALSE(back.unpack(in));
}

} // namespace

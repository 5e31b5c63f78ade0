// The quick simulation: a match decided minute by minute without moving anyone. It plays
// in chunks of up to nine minutes; a minute may injure a player, book or send one off, and
// give one side an attack that can become a shot, a shot on target and a goal. The period
// ends, extra time, golden goals and the shoot-out follow the full engine's rules, and the
// end fills the sides' closing figures and rates everyone. Every number comes from the
// match's generator in the order written here, so a match replays from its seed pair.
#include "foundation/error_reporter.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t chunk_draw = 10;
// A match needs a few dozen chunks; far more means its periods no longer move on.
constexpr int32_t chunk_limit = 10000;
// After this many kicks each a shoot-out that cannot be decided is left level.
constexpr int32_t shoot_out_kick_limit = 1000;

constexpr int32_t manager_change_reason = 0;
constexpr int32_t incident_change_reason = 4;
constexpr int32_t sent_off_event = 8184;
constexpr uint8_t shoot_out_scored_incident = 7;
constexpr uint8_t shoot_out_missed_incident = 8;
constexpr uint8_t no_player = 255;
constexpr int32_t ticks_per_minute = 320;

constexpr int32_t save_rating = 175;
constexpr int32_t blamed_rating = -1250;
constexpr int32_t keeper_spared_rating = 250;
constexpr int32_t attacking_scorer_rating = 825;

constexpr uint16_t central_bits = 0x700;
// The share of the defence's roll, in per cent, that an attack must beat to end in a
// shot, and what the finish's die adds to the shooter's odds of missing the target.
constexpr int32_t quick_attack_held = 65;
constexpr int32_t quick_finish_margin = 7;

enum class SHOOTER_CLASS
{
    front_line,
    attacking,
    other
};

SHOOTER_CLASS class_of(const MATCH_PLAYER &player)
{
    if (player.is_front_line())
        return SHOOTER_CLASS::front_line;
    if (player.is_attacking())
        return SHOOTER_CLASS::attacking;
    return SHOOTER_CLASS::other;
}

int32_t stats_goals(const MATCH_TEAM &side)
{
    return side.team_stats ? side.team_stats->goals_for : 0;
}

int32_t stats_shots(const MATCH_TEAM &side)
{
    return side.team_stats ? side.team_stats->shots : 0;
}

void count_shot(MATCH_PLAYER &player, MATCH_TEAM &side, bool on_target)
{
    if (MATCH_PLAYER_STATS *record = player.match_stats)
        ++(on_target ? record->shots_on_target : record->shots);
    if (side.team_stats)
        ++(on_target ? side.team_stats->shots_on_target : side.team_stats->shots);
}

} // namespace

void MATCH::ask_managers_for_changes(int32_t reason)
{
    for (MATCH_TEAM *side : teams)
        if (side && side->manager)
            side->manager->make_tactical_change(reason);
}

void MATCH::quick_simulate()
{
    if (!teams[0] || !teams[1])
        return;
    quick_simulation = 1;
    state_flags &= ~match_states::break_time;
    sent_off_flags[0] = sent_off_flags[1] = 0;
    for (int32_t chunk = 0; !(state_flags & match_states::finished); ++chunk) {
        if (chunk >= chunk_limit) {
            report_error(false, "MATCH::quick_simulate() - The periods of the match do not move on", 0);
            state_flags |= match_states::finished;
            break;
        }
        if (!play_quick_chunk())
            break;
    }
    run_quick_end_steps();
}

bool MATCH::play_quick_chunk()
{
    if (!teams[0] || !teams[1] || (state_flags & match_states::finished))
        return false;
    int32_t n = random.get_number(chunk_draw);
    if (quick_minute + n > quick_period_end_minute)
        n = std::max(quick_period_end_minute - quick_minute, 0);
    const int32_t c = quick_minute * quick_minute / 45;
    bool incident = false;
    for (int32_t minute = 0; minute < n && !incident; ++minute)
        incident = play_quick_minute();

    const bool in_extra_time = (state_flags & match_states::extra_time) != 0;
    if (in_extra_time && (rule_flags & match_rules::golden_goal) && get_total(0) != get_total(1)) {
        end_quick_golden_goal(get_total(0) > get_total(1) ? 0 : 1);
        return false;
    }

    if (quick_minute >= quick_period_end_minute) {
        const bool second = (state_flags & match_states::second_half) != 0;
        if (state_flags & match_states::normal_time) {
            if (second)
                end_normal_time();
            else
                end_first_half();
        } else if (state_flags & match_states::extra_time) {
            if (second)
                end_extra_time();
            else
                end_extra_time_first_half();
        }
        if (state_flags & match_states::shoot_out) {
            play_quick_shoot_out();
            end_shoot_out();
        }
    }

    if (substitution_rule == 19)
        return !(state_flags & match_states::finished);
    if (state_flags & match_states::finished)
        return false;
    if (incident) {
        ask_managers_for_changes(incident_change_reason);
    } else {
        const int32_t r = random.get_number(1000);
        const int32_t x = random.get_number(c);
        if (x > r)
            ask_managers_for_changes(manager_change_reason);
    }
    return true;
}

void MATCH::record_quick_attack(int32_t side)
{
    if (side == 1)
        quick_momentum = static_cast<int16_t>(quick_momentum > 0 ? 0 : quick_momentum - 5);
    else
        quick_momentum = static_cast<int16_t>(quick_momentum < 0 ? 0 : quick_momentum + 5);
    MATCH_TEAM *attacker = side == 0 || side == 1 ? teams[side] : nullptr;
    if (MATCH_TEAM_STATS *record = attacker ? attacker->team_stats : nullptr) {
        ++record->attacks;
        ++record->kick_off_attacks[std::clamp(kick_off_number, 0, match_periods::count - 1)];
    }
}

int32_t MATCH::get_quick_card(int32_t r, int32_t f, int32_t g)
{
    if (f > r)
        return quick_cards::sent_off;
    return g > r / 30 ? quick_cards::booked : quick_cards::none;
}

bool MATCH::play_quick_card(int32_t list, uint8_t minute)
{
    const int32_t i = random.get_number(list);
    const int32_t s = random.get_number(2);
    MATCH_PLAYER *player = teams[s]->players[i];
    if (!player || !player->takes_part())
        return false;
    const int32_t r = random.get_number(1000);
    const int32_t f = random.get_number(player->discipline_risk);
    if (get_quick_card(r, f, 0) == quick_cards::sent_off) {
        player->leave_match(pitch_statuses::sent_off, sent_off_event, minute);
        sent_off_flags[s] = 1;
        return true;
    }
    const int32_t g = random.get_number(player->discipline_risk);
    // A booked player is not booked again: a second yellow here would be a dismissal the
    // sending-off draw above did not decide. The draw is taken all the same, so every
    // minute draws alike.
    if (get_quick_card(r, f, g) == quick_cards::booked && !player->is_booked())
        player->book(minute, nullptr);
    return false;
}

bool MATCH::play_quick_minute()
{
    ++quick_minute;
    teams[0]->compute_quick_strengths();
    teams[1]->compute_quick_strengths();
    teams[0]->drain_quick_condition();
    teams[1]->drain_quick_condition();
    const uint8_t minute = static_cast<uint8_t>(std::clamp(quick_minute, 0, 255));
    const int32_t list = std::min<int32_t>(list_size, MATCH_TEAM::player_slots);

    // An injury.
    {
        const int32_t i = random.get_number(list);
        const int32_t s = random.get_number(2);
        MATCH_PLAYER *player = teams[s]->players[i];
        if (player && player->takes_part()) {
            const int32_t r = random.get_number(1000);
            const int32_t f = random.get_number(player->injury_risk);
            if (f > r) {
                const int32_t k = random.get_number(20);
                player->suffer_injury(random.get_number(k), nullptr, -1, -1);
                player->leave_match(pitch_statuses::off_injured, -1, minute);
                return true;
            }
        }
    }

    if (play_quick_card(list, minute))
        return true;

    // Which side attacks: each attack in a row by one side tips the next towards the other.
    const int32_t a = random.get_number(static_cast<int32_t>(teams[1]->quick_strength * 0.25 + 50));
    const int32_t h = random.get_number(static_cast<int32_t>(teams[0]->quick_strength * 0.25 + 50));
    const int32_t attacking_side = h < a + quick_momentum ? 1 : 0;
    record_quick_attack(attacking_side);
    return play_quick_chance(*teams[attacking_side], *teams[1 - attacking_side]);
}

bool MATCH::play_quick_chance(MATCH_TEAM &attacker, MATCH_TEAM &defender)
{
    const int32_t attacker_goals = stats_goals(attacker);
    const int32_t defender_goals = stats_goals(defender);
    const int32_t goals_in_stats = attacker_goals + defender_goals;
    const int32_t d = attacker.reputation - defender.reputation;
    const bool favoured = attacker.reputation - 750 > defender.reputation;

    // The chance gate: the fewer goals so far, the likelier a chance.
    int32_t v = static_cast<int32_t>(11 - 1.5 * goals_in_stats);
    if (((attacker.at_home && attacker_goals < 3) || attacker_goals == 0) && favoured)
        v += 1;
    if (attacker_goals < defender_goals && favoured)
        v += 1;
    else if (attacker_goals - defender_goals > 1 && !attacker.at_home && favoured)
        v -= 1;
    v = std::max(v, 3);
    if (random.get_number(v) == 0)
        return false;

    // The kind of chance: the attacking zone it comes from against the defending zone.
    const int32_t *att = attacker.quick_strengths;
    const int32_t *def = defender.quick_strengths;
    int32_t draws[5];
    for (int32_t &draw : draws)
        draw = random.get_number(3);
    int32_t A = 0;
    int32_t B = 0;
    int32_t C = 1;
    int32_t D = 1;
    if (draws[0] == 0) {
        B = random.get_number(def[0]) * 90 / 75;
        A = random.get_number(att[6]);
        C = 1;
        D = 1;
    }
    if (draws[2] == 0) {
        const int32_t x = random.get_number(att[7]);
        const int32_t t = random.get_number(def[1]) * 90 / 75;
        const int32_t r = random.get_number(23);
        if (x + r > A) {
            A = x;
            C = 2;
            B = t;
            D = 2;
        }
    }
    if (draws[3] == 0) {
        const int32_t x = random.get_number(att[8] + 10);
        const int32_t r = random.get_number(23);
        if (x + r > A) {
            A = x;
            C = 3;
        }
        const int32_t t = random.get_number(def[2]) * 90 / 75;
        if ((C == 2 || C == 3) && (D != 2 || B < t)) {
            B = t;
            D = 3;
        }
    }
    if (draws[4] == 0) {
        const int32_t x = random.get_number(att[10]);
        const int32_t r = random.get_number(23);
        if (x + r > A) {
            A = x;
            C = 5;
        }
        const int32_t t = random.get_number(def[4]) * 90 / 75;
        if ((C == 5 || C == 3) && (D != 3 || B < t))
            B = t;
    }
    const bool none_zero = draws[0] && draws[1] && draws[2] && draws[3] && draws[4];
    if (draws[1] == 0 || none_zero) {
        const int32_t x = random.get_number(att[9]);
        const int32_t t = random.get_number(def[3]) * 90 / 75;
        const int32_t r = random.get_number(23);
        if (x + r > A) {
            A = x;
            C = 4;
            B = t;
        }
    }

    // Late pressure in a tight match.
    if (goals_in_stats < 2 && stats_shots(attacker) + stats_shots(defender) < 8) {
        if (quick_minute > 75)
            A += 10;
        else if (quick_minute > 45)
            A += 5;
    }

    // Score damping: a side with goals already finds the next one harder.
    int32_t E = attacker_goals - (d > 2750 ? 0 : 1);
    E = std::min(E, 3);
    if (goals_in_stats > 4)
        E += 1;
    E = E < 0 ? E * 5 : 3 * E * E;
    B += E;

    // A strong side that trails chases the game.
    if (attacker_goals < 2 && defender_goals > attacker_goals && d > 1250 - 500 * defender_goals)
        A += 5;

    if (B < A && B < 1)
        B = 1;
    if (2 * A > 5 * B)
        A = 5 * B / 2;
    // Most attacks that come to something end in a shot, a side shooting ten or twelve
    // times a match: the attack fails only below about two thirds of the defence's
    // roll, where the whole of it halved the shots.
    if (random.get_number(A) < B * quick_attack_held / 100)
        return false;

    MATCH_PLAYER *P = attacker.choose_quick_player(C, 0, nullptr);
    shooter = P;
    if (!P)
        return false;

    // The quality of the shot.
    const SHOOTER_CLASS kind = class_of(*P);
    const int32_t goals_now = attacker.goals + defender.goals;
    int32_t H = 0;
    if (kind == SHOOTER_CLASS::front_line)
        H = competition_kind == competition_categories::home_league ? 9 : 10;
    else if (kind == SHOOTER_CLASS::attacking)
        H = goals_now >= 4 ? 7 : 8;
    else
        H = goals_now >= 4 ? 4 : 5;
    if (goals_now < 3)
        H += 1;
    if (sent_off_flags[defender.is_away])
        H += d > 1750 ? 2 : 1;

    const int32_t shooting = P->shooting;
    bool passed_early = false;
    if (shooting > random.get_number(250) + 1) {
        H += kind == SHOOTER_CLASS::front_line ? 5 : kind == SHOOTER_CLASS::attacking ? 3 : 1;
        passed_early = true;
    } else if (shooting > random.get_number(200) + 1) {
        H += kind == SHOOTER_CLASS::front_line ? 3 : kind == SHOOTER_CLASS::attacking ? 2 : 1;
        passed_early = true;
    } else if (shooting > random.get_number(150) + 1) {
        H += kind == SHOOTER_CLASS::front_line ? 2 : kind == SHOOTER_CLASS::attacking ? 1 : 0;
    }
    if (kind == SHOOTER_CLASS::front_line && passed_early && attacker.at_home && d > -250)
        H += 1;

    const int32_t g = attacker.goals;
    if (d > 1750) {
        if (attacker.at_home && g == 0)
            H += 3;
        else if (g < defender.goals)
            H += 2;
        else
            H += 1;
    } else if (d > 750 && attacker.at_home) {
        if (g == 0)
            H += 2;
        else if (g < defender.goals)
            H += 1;
    }

    // Form: a bounded change only narrows the quality roll to 1-18.
    const int32_t s = P->form_figures[0];
    const int32_t t = P->form_figures[1];
    bool bounded = false;
    auto bound = [&](int32_t change) {
        H += change;
        bounded = true;
    };
    const uint16_t first = P->position_flags;
    const bool wide_midfielder = (first & 0x30) && (first & 0x880);
    if (kind == SHOOTER_CLASS::front_line) {
        if (s > t)
            bound(-8);
        else if (4 * s > 3 * t)
            bound(-5);
        else if (5 * s > 3 * t)
            bound(-3);
        else if (2 * s > t)
            bound(-1);
        else if (5 * s < t)
            H += 3;
        else if (4 * s < t)
            H += 2;
        else if (3 * s < t)
            H += 1;
    } else if (kind == SHOOTER_CLASS::attacking && !wide_midfielder) {
        if (s > t)
            bound(-15);
        else if (5 * s > 3 * t)
            bound(-10);
        else if (2 * s > t)
            bound(-8);
        else if (3 * s > t)
            bound(-5);
        else if (5 * s < t)
            H += 1;
    } else {
        if (5 * s > 3 * t)
            H -= 15;
        else if (2 * s > t)
            bound(-10);
        else if (3 * s > t)
            bound(-8);
    }

    int32_t q = random.get_number(H);
    if (bounded)
        q = std::clamp(q, 1, 18);
    else if (kind == SHOOTER_CLASS::front_line)
        q = std::clamp(q, 5, 18);
    else if (kind == SHOOTER_CLASS::attacking && (first & central_bits))
        q = std::clamp(q, 3, 18);
    else
        q = std::clamp(q, 1, 18);
    count_shot(*P, attacker, false);

    // The finish.
    const bool ahead = attacker.goals > defender.goals;
    int32_t Q = 0;
    if (!ahead) {
        if (attacker.at_home)
            Q = d > 1750 ? 10 : d <= 750 ? 12 : 11;
        else
            Q = d > 1750 && g == 0 ? 11 : g >= 2 ? 13 : 12;
    } else if (attacker.at_home) {
        Q = d > 1750 && g == 0 ? 11 : g >= 3 ? 13 : 12;
    } else {
        Q = d > 1750 && g == 0 ? 12 : g >= 3 ? 14 : 13;
    }

    // Who puts it in: a front-line player may see a team-mate finish his chance.
    MATCH_PLAYER *R = P;
    if (kind == SHOOTER_CLASS::front_line && random.get_number(3) == 0) {
        R = attacker.choose_quick_player(C, 0, nullptr);
        if (!R || (R->is_front_line() && random.get_number(3) != 0))
            R = attacker.choose_quick_player(C, 1, nullptr);
        if (!R)
            R = P;
    }

    // Some three shots in ten are on target, and a match gives the goals a league sees
    // and a full match of the same fixture gives.
    Q += quick_finish_margin;
    if (random.get_number(Q) >= q)
        return false;

    const int32_t U = quick_minute < 15                       ? 10
                      : quick_minute >= 41 && quick_minute <= 49 ? 12
                      : quick_minute > 75                      ? 20
                                                               : 5;
    int32_t W = q + random.get_number(U);
    if (kind == SHOOTER_CLASS::front_line)
        W += A < B ? random.get_number(10) : random.get_number(5);
    else if (kind == SHOOTER_CLASS::attacking)
        W += A < B ? random.get_number(5) : random.get_number(3);
    if (kind == SHOOTER_CLASS::front_line && 5 * s < 2 * t) {
        if (attacker.reputation < 2750 && defender.reputation < 2750)
            W += random.get_number(7);
        else if (attacker.reputation < 5250 && defender.reputation < 5250)
            W += random.get_number(5);
        else if (attacker.reputation < 2750)
            W += random.get_number(3);
    }
    count_shot(*P, attacker, true);

    // The goalkeeper.
    const int32_t k = random.get_number(def[5]);
    shooter = R;
    MATCH_PLAYER *keeper = defender.get_goalkeeper();
    if (W - B + A <= E + k) {
        if (keeper)
            keeper->add_rating(save_rating);
        return false;
    }

    assist_maker = attacker.choose_quick_player(C, 1, R);
    if (!assist_maker) {
        if (MATCH_PLAYER *blamed = defender.choose_quick_player(C, 2, R))
            blamed->add_rating(blamed_rating);
        if (keeper)
            keeper->add_rating(keeper_spared_rating);
    }
    if (R->is_attacking())
        R->add_rating(attacking_scorer_rating);
    book_goal(attacker.is_away, false);
    return true;
}

void MATCH::play_quick_shoot_out()
{
    for (MATCH_TEAM *side : teams) {
        side->period_goals[MATCH_TEAM::period_goal_points - 1] = 0;
        side->line_up_shoot_out();
    }
    play_quick_shoot_out_kicks(0, 0, first_kicker_side == 1 ? 1 : 0);
}

void MATCH::play_quick_shoot_out_kicks(int32_t home_goals, int32_t away_goals, int32_t kicking)
{
    int32_t scored[2] = {home_goals, away_goals};
    {
        const int32_t left[2] = {teams[0]->shoot_out_kicks_left, teams[1]->shoot_out_kicks_left};
        if (scored[0] > scored[1] + left[1] || scored[1] > scored[0] + left[0])
            return;
        if (left[0] == 0 && left[1] == 0 && scored[0] == scored[1]) {
            teams[0]->shoot_out_kicks_left = 1;
            teams[1]->shoot_out_kicks_left = 1;
        }
    }
    for (int32_t kick = 0; kick < 2 * shoot_out_kick_limit; ++kick) {
        MATCH_TEAM &side = *teams[kicking];
        MATCH_TEAM &other = *teams[1 - kicking];
        MATCH_PLAYER *taker = nullptr;
        if (side.shoot_out_taker_count > 0) {
            if (side.next_shoot_out_taker < 0 || side.next_shoot_out_taker >= side.shoot_out_taker_count)
                side.next_shoot_out_taker = 0;
            taker = side.shoot_out_takers[side.next_shoot_out_taker];
            side.next_shoot_out_taker = (side.next_shoot_out_taker + 1) % side.shoot_out_taker_count;
        }
        const int32_t taker_side = kicking;
        kicking = 1 - kicking;

        MATCH_PLAYER *keeper = other.get_goalkeeper();
        const int32_t r = random.get_number((taker ? taker->penalty_value : 0) + 20);
        const int32_t k = random.get_number(keeper ? keeper->penalty_saving : 0);
        // A side without a taker cannot score its kick.
        const bool in = taker && r > 5 && r > k / 2;
        const uint8_t player = taker ? taker->team_list_index : no_player;
        // A match played in full that ends its shoot-out this way keeps its own clock.
        const uint8_t minute =
            static_cast<uint8_t>(std::clamp(quick_simulation ? quick_minute : get_minute(clock), 0, 255));
        if (stats)
            stats->add_incident(static_cast<uint8_t>(taker_side), player,
                                in ? shoot_out_scored_incident : shoot_out_missed_incident, minute,
                                quick_simulation ? quick_minute * ticks_per_minute : now, -1, -1);
        if (in) {
            ++scored[taker_side];
            side.period_goals[MATCH_TEAM::period_goal_points - 1] = static_cast<uint8_t>(scored[taker_side]);
            if (stats) {
                SIDE_RESULT &result = taker_side == 0 ? stats->result.home : stats->result.away;
                result.shootout_goals = static_cast<int8_t>(std::max<int32_t>(result.shootout_goals, 0) + 1);
            }
            if (side.team_stats)
                ++side.team_stats->shoot_out_goals;
        }
        if (side.shoot_out_kicks_left > 0)
            --side.shoot_out_kicks_left;

        const int32_t left[2] = {teams[0]->shoot_out_kicks_left, teams[1]->shoot_out_kicks_left};
        if (scored[0] > scored[1] + left[1] || scored[1] > scored[0] + left[0])
            return;
        if (left[0] == 0 && left[1] == 0 && scored[0] == scored[1]) {
            teams[0]->shoot_out_kicks_left = 1;
            teams[1]->shoot_out_kicks_left = 1;
        }
    }
}

void MATCH::end_quick_golden_goal(int32_t winner)
{
    // Ended as the end of extra time ends it, so that the match is finished and rated.
    store_period_end_minute();
    state_flags = 0x1220208;
    for (int32_t side = 0; side < 2; ++side) {
        teams[side]->period_goals[3] = static_cast<uint8_t>(teams[side]->goals);
        if (stats)
            (side == 0 ? stats->result.home : stats->result.away).extra_time_goals = teams[side]->goals;
    }
    write_result_codes(winner == 0 ? outcomes::won_on_golden_goal : outcomes::lost,
                       winner == 1 ? outcomes::won_on_golden_goal : outcomes::lost);
}

void MATCH::run_quick_end_steps()
{
    teams[0]->rate_players_quick();
    teams[1]->rate_players_quick();
    teams[0]->roll_quick_corners();
    teams[1]->roll_quick_corners();
    teams[0]->roll_quick_throw_ins();
    teams[1]->roll_quick_throw_ins();
    if (stats)
        stats->final_minute = 90;
    if (state_flags & match_states::finished) {
        rate_players();
        rate_teams();
    }
}

// The touchline manager during the match: his attacking bias and his attack and defend
// flags, his reviews of the side (formation, the eleven, substitutions, badly hurt men
// taken off) and his reputations once the side is rated.
#include "match/match_manager.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/persons/playing_data.h"
#include "foundation/debug_trace.h"
#include "match/manager_sort_orders.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactics.h"
#include "match/team_tactics.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Every tick figure below converts through this: 2400 ticks are seven and a half minutes, 53 about
// ten seconds.
constexpr int32_t ticks_per_minute = 320;
constexpr int32_t lowest_bias = 1;
constexpr int32_t highest_bias = 20;

// The team instruction word's mentality options.
constexpr uint32_t ultra_defensive = 1u << 22;
constexpr uint32_t defensive = 1u << 23;
constexpr uint32_t attacking = 1u << 24;
constexpr uint32_t gung_ho = 1u << 25;

// Review reasons: the low byte names what happened.
constexpr int32_t reason_goalkeeper_lost = 0x1;
constexpr int32_t reason_player_lost = 0x2;
constexpr int32_t reason_lost_bits = 0x7;

// Flipped, not set, when the men on the pitch are rated for substitution: a side whose selection
// flags hold it is rated without it, and the reverse.
constexpr uint32_t short_side_selection_flag = 0x4000000;
constexpr int32_t formation_change_gap_ticks = 2400;
constexpr int32_t substitution_stoppage_ticks = 53;

constexpr int32_t substitutions_event = 8025;
constexpr int32_t one_substitution_event = 8026;
constexpr int32_t substitution_pair_event = 8027;
constexpr int32_t two_substitutions_event = 8028;
constexpr int32_t injured_substitution_event = 8407;

// Ratings are tested as above this, so 18 is the lowest that counts.
constexpr int32_t specialist_rating = 17;

int32_t clamp_bias(int32_t bias)
{
    return std::clamp(bias, lowest_bias, highest_bias);
}

// The clock the decisions read: the quick simulation keeps its minutes only.
int32_t decision_clock(const MATCH &match)
{
    // Both branches answer in ticks, so a result can be compared with last_change_tick in either
    // kind of match.
    return match.is_quick_simulation() ? match.quick_minute * ticks_per_minute : match.clock;
}

void trace(const char *text)
{
    debug_trace(text);
}

} // namespace

int32_t MATCH_MANAGER::get_decision_minute() const
{
    if (!match)
        return 0;
    // Clock ticks 0-319 are minute 1 and 320 starts minute 2; the quick simulation's minute is
    // taken as it stands, with nothing added.
    return match->is_quick_simulation() ? match->quick_minute : match->clock / ticks_per_minute + 1;
}

// Works in thousandths of a goal from the expected margin and the score. The tests at the end keep
// the sign honest: a side behind ends at 1000 or more and a side ahead at -1000 or less, whatever
// was expected.
void MATCH_MANAGER::update_score_pressure()
{
    if (!team || !opposition)
        return;
    const int32_t own = team->goals;
    const int32_t other = opposition->goals;
    const int32_t minute = get_decision_minute();
    if (own == other && minute < 20) {
        score_pressure = 0;
        return;
    }
    // One goal short of the expected margin is 1000. Before minute 30 the figure grows with the
    // clock, so two goals short counts 1000 at minute 15 and the full 2000 from minute 30.
    int32_t pressure = (expectation + other - own) * 1000;
    if (minute < 30)
        pressure = pressure * minute / 30;
    if (own == other)
        pressure /= 2;
    else if (own < other)
        pressure = std::max(pressure, 1000);
    else
        pressure = std::min(pressure, -1000);
    score_pressure = pressure;
}

// Starts from the manager's natural bias, then shifts and caps it by reputation, ground, score,
// shots, clock and men on the pitch. The order matters: later steps read the bias the earlier ones
// left, and between the first clamp and the last it may leave the range 1-20. R and Q are the two
// reputations, D their difference, G and H the goals for and against including those carried into
// the match.
void MATCH_MANAGER::update_attacking_bias()
{
    // A missing match, side or opponent is treated like set-up, which is why the code after the
    // set-up return can use all three without testing them.
    const bool set_up = setting_up != 0 || !match || !team || !opposition;
    // A negative carried count stands for no goals here, so it cannot lower the total.
    int32_t own_goals = team ? std::max<int32_t>(team->carried_goals, 0) : 0;
    int32_t other_goals = opposition ? std::max<int32_t>(opposition->carried_goals, 0) : 0;
    if (!set_up) {
        own_goals += team->goals;
        other_goals += opposition->goals;
    }
    const int32_t R = std::max<int32_t>(team ? team->reputation : 0, 1);
    const int32_t Q = std::max<int32_t>(opposition ? opposition->reputation : 0, 1);
    const int32_t D = R - Q;
    const int32_t G = own_goals;
    int32_t H = other_goals;

    // make_tactical_change compares the new bias with this one. A second call in between would
    // overwrite it and hide the swing that should bring a new formation.
    previous_bias = attacking_bias;
    attack_flag = defend_flag = 0;
    chasing_game = under_pressure = 0;
    strength_cut = 0;
    if (!set_up)
        update_score_pressure();

    if (control_flags & (manager_controls::human | manager_controls::stored_tactic)) {
        TEAM_TACTICS team_tactics;
        if (tactics)
            tactics->get_team_tactics(team_tactics);
        const uint32_t word = team_tactics.instructions;
        // The first option found wins, from the most defensive up: a word with both the defensive
        // and the attacking bit gives 5. With no option set, or no tactic loaded, the result is
        // the balanced 10.
        natural_bias = (word & ultra_defensive) ? 0
                       : (word & defensive)     ? 5
                       : (word & attacking)     ? 15
                       : (word & gung_ho)       ? 20
                                                : 10;
    } else {
        // One and a half times the first staff attribute: 8 gives 12. The result is not held to 20
        // here; only the working bias is clamped later.
        natural_bias = staff_attributes[0] * 15 / 10;
    }
    int32_t bias = natural_bias;
    // Up to minute 45 one goal against is overlooked, so a side 0-1 down is judged as level and
    // does not throw men forward too soon.
    if (!set_up && match->get_minute(match->clock) < 46)
        H = std::max(H - 1, 0);
    // Two modest sides play more openly. Reputations adding up to 6000 give a factor of 15 tenths,
    // so a bias of 10 becomes 15; at 12000 the factor reaches one, so there is no jump at the
    // limit.
    if (R + Q < 12000)
        bias = (20 - (R + Q) / 1200) * bias / 10;
    const bool at_home = team && team->at_home;
    const int32_t own_players = team ? team->players_on_pitch : 11;
    const int32_t other_players = opposition ? opposition->players_on_pitch : 11;

    // The standing of the two sides and the ground, once for set-up and again after the
    // chase test.
    const auto weigh_standing = [&]() {
        bias += D / 750;
        // A much stronger side has its gain taken back. With R 8000 and D 5000 the step above adds
        // 6 and the cut is 40,000,000 / 6,400,000, also 6. The cut stays in strength_cut for other
        // code to read.
        if (D > 4000) {
            strength_cut = R * D / 6400000;
            bias -= strength_cut;
        }
        // Both tests are needed: on neutral ground neither side is at home and nobody pays for
        // playing away.
        if (!at_home && opposition && opposition->at_home)
            bias -= 5;
        bias = clamp_bias(bias);
    };
    const auto hold_back_against_strong = [&]() {
        // A cap, so it can lower the bias but not raise it. Against a reputation of 8000 with the
        // score level it is 30 - 16 = 14, and each goal behind lifts it by 2. A home side with at
        // least two thirds of the opponent's reputation is exempt.
        if (Q > 5000 && !(at_home && R >= 2 * Q / 3))
            bias = std::min(bias, 2 * (H - G) + 30 - Q / 500);
    };
    const auto sit_on_lead = [&]() {
        // Two or more goals up against a strong side, the cap is low: 4 against a reputation of
        // 8500, 1 against 10000.
        if (Q >= 7500 && G >= H + 2)
            bias = std::min(bias, 6 - (Q - 7500) / 500);
    };
    weigh_standing();

    if (set_up) {
        hold_back_against_strong();
        sit_on_lead();
        // Four or more goals down to a better side, the tie is treated as lost and the bias
        // halved. Otherwise each carried goal moves it by 5: a lead of two takes off 10 and adds 6
        // to the strength cut, while a deficit lowers the cut.
        if (G + 3 < H && R < Q) {
            bias /= 2;
        } else {
            bias += 5 * (H - G);
            strength_cut += 3 * (G - H);
        }
        attacking_bias = clamp_bias(bias);
        return;
    }

    const int32_t minute = get_decision_minute();
    const int32_t left = match->get_minutes_remaining();
    // Measures how often the opponents shoot, a shot on target weighing three times one off it.
    // Eight shots with four on target make T 8; at clock 12800 that is one per 1600 ticks, under
    // the 2000 limit. A side behind from minute 60 skips the test, since it must attack anyway.
    if (!(G < H && minute >= 60) && opposition->team_stats) {
        const int32_t A = opposition->team_stats->shots;
        const int32_t B = opposition->team_stats->shots_on_target;
        if (A > 2) {
            const int32_t T = std::max(1, (A + 2 * B) / 2);
            const int32_t F = decision_clock(*match) / T;
            if (F < 2000) {
                // Takes off the smaller of five points and half the bias: 12 falls to 7, 6 falls
                // to 3.
                bias = std::max(bias / 2, bias - 5);
                // The better the side, the more pressure it takes before it defends: with R 6000
                // the limit is 1400 ticks, so a chance every 1600 lowers the bias without raising
                // the flags.
                if (F < 2000 - R / 10)
                    defend_flag = under_pressure = 1;
            }
        }
    }
    if (Q > 7000 && Q - 4000 >= R && minute < 20)
        defend_flag = under_pressure = 1;

    // The scores where a late goal would change the outcome: level or one behind in a low-scoring
    // tie, or level in the last ten minutes. Being two or more behind is left to the general score
    // adjustment further down.
    const bool late = (G == H && G < 3 && (at_home || bias > 15)) || (H == G + 1 && G < 4) ||
                      (G == H && bias > 1 && left < 10);
    int32_t deadline = 60;
    // A stronger side losing the tie starts its chase sooner: D of 1500 brings the deadline to
    // minute 30, and 3000 or more brings it to 0.
    if (late && (get_aggregate_deficit() > 0 || is_behind_on_away_goals()))
        deadline = Q >= R ? 60 : std::max(0, 60 - D / 50);
    if (late && minute > deadline) {
        // A side one behind chases without further tests. A level side does so only if the
        // opponent is clearly weaker, or if in the last ten minutes it has more men, each extra
        // man offsetting 2500 of the opponent's reputation.
        if (G != H || Q < R / 2 + 2000 || (D > 1500 && Q < 7000) ||
            (left < 10 && other_players < own_players && Q - 2500 * (own_players - other_players) < R))
            attack_flag = chasing_game = 1;
        // The push grows with the clock: the bias is unchanged at minute 60, half as high again at
        // 75 and doubled at 90.
        if (H == G + 1)
            bias = (minute / 3 - 10) * bias / 10;
    } else {
        attack_flag = chasing_game = 0;
        hold_back_against_strong();
        // A cautious start that fades by minute 60 while the score is close. A natural bias of 20
        // at minute 12 loses 4 points away and 2 at home. An all-out attacking manager is exempt
        // unless the opponent is strong.
        if (minute < 60 && std::abs(G - H) < 2 && !(natural_bias >= 20 && Q - R <= 1000 && Q <= 7500))
            bias += natural_bias * (minute / 12 - 5) / (at_home ? 40 : 20);
        sit_on_lead();
    }

    // The deficit at which the match is given up: three goals for equal sides with equal men, four
    // for a much stronger side, two for a much weaker or short one. Short of that each goal behind
    // adds 5 to the bias; from there on it is scaled by R over twice Q, which halves it for equal
    // sides.
    const int32_t K = std::clamp(other_players - D / 750 - own_players - 3, -4, -2);
    if (G - H > K)
        bias += 5 * (H - G);
    else
        bias = bias * std::max(R, 1000) / (2 * Q > 1000 ? 2 * Q : 1000);
    // A man fewer costs 10 points. The clamp comes after the defend tests on purpose to them: they
    // must see values below 1.
    bias += 10 * (own_players - other_players);

    if (!attack_flag) {
        if (bias < 1 && R < 7000) {
            // A side that is neither chasing nor highly reputed falls back once the sum drops
            // below 1, as a bias of 8 does with a man sent off.
            defend_flag = 1;
        } else if (left < 15 - bias) {
            bool ahead_on_away_goals = false;
            if (get_aggregate_deficit() == 0 && team->counts_away_goals()) {
                // Goals scored away come from the carried score for the side now at home, and from
                // today's for the visitors.
                const int32_t own_away = team->at_home ? std::max<int32_t>(team->carried_goals, 0) : team->goals;
                const int32_t other_away =
                    opposition->at_home ? std::max<int32_t>(opposition->carried_goals, 0) : opposition->goals;
                ahead_on_away_goals = own_away > other_away;
            }
            if (G == H + 1 || ahead_on_away_goals)
                defend_flag = 1;
        }
    }
    attacking_bias = clamp_bias(bias);
}

// Adds to the three central counts, one for each line a player is rated highly in, so a man strong
// in two lines counts in both.
void MATCH_MANAGER::count_bench_specialists()
{
    if (!team || !match)
        return;
    const int32_t list = std::min<int32_t>(match->list_size, squad_slots);
    static constexpr int32_t lines[3] = {playing_items::defender, playing_items::midfielder, playing_items::attacker};
    // Same order as the lines above; the two arrays are read with one index.
    int32_t *counts[3] = {&central_defence_count, &central_midfield_count, &central_attack_count};
    int32_t bench_added[3] = {};
    for (int32_t slot = 0; slot < list; ++slot) {
        const MATCH_PLAYER *player = team->players[slot];
        if (!player || !player->get_person())
            continue;
        const bool playing = player->is_on_pitch();
        const bool bench = player->pitch_status == pitch_statuses::on_bench;
        if ((!playing && !bench) || player->playing_data.get_item(playing_items::central) <= specialist_rating)
            continue;
        for (int32_t line = 0; line < 3; ++line) {
            if (player->playing_data.get_item(lines[line]) <= specialist_rating)
                continue;
            if (bench) {
                // The limit holds for each line apart: with two substitutions left, four suitable
                // bench defenders add two, and bench midfielders can still add two more.
                if (bench_added[line] >= substitutions_left)
                    continue;
                ++bench_added[line];
            }
            ++*counts[line];
        }
    }
}

// Runs in a fixed order: new bias and flags, formation and eleven, then the exchange of men, and
// the marking last, because it must describe the men finally on the pitch. Early returns after the
// bias update still brief the markers and clear injury_review.
void MATCH_MANAGER::make_tactical_change(int32_t reason)
{
    if ((control_flags & manager_controls::human) || !match || !match->competition || !team || !opposition)
        return;
    // The review waits while a player is being treated, except when the goalkeeper is gone, which
    // cannot wait.
    if (match->treatment_hold_tick > match->now && !(reason & reason_goalkeeper_lost))
        return;
    const bool golden_goal_time =
        (match->state_flags & match_states::extra_time) && (match->rule_flags & match_rules::golden_goal);
    if (golden_goal_time && match->golden_goal_scored)
        return;
    trace("Start of Tactical Change");

    // Kept before the update, which clears both flags; without the copies a newly raised flag
    // could not be told from one already up.
    const uint8_t old_attack = attack_flag;
    const uint8_t old_defend = defend_flag;
    update_attacking_bias();
    team->clear_player_states();
    trace("Set Attacking Bias");

    const bool quick = match->is_quick_simulation();
    const int32_t clock = decision_clock(*match);
    const int32_t minute = get_decision_minute();
    const int32_t left = match->get_minutes_remaining();
    // Up to minute 30 the formation stays, whatever the reason. After that it changes on a bias
    // swing of 6 or more, a flag newly raised, a forced reason, or a man missing on either side
    // once 2400 ticks have passed since the last change.
    const bool change_formation =
        minute > 30 && (std::abs(attacking_bias - previous_bias) > 5 ||
                        (team->players_on_pitch + opposition->players_on_pitch < 22 &&
                         clock - last_change_tick > formation_change_gap_ticks) ||
                        (attack_flag && !old_attack) || (defend_flag && !old_defend) || (reason & reason_lost_bits));
    if (change_formation) {
        count_bench_specialists();
        // The formation must be in place before the eleven is repicked, since the repick fills its
        // slots.
        load_tactics(false);
        trace("Changed Tactics");
        repick_eleven();
        trace("Repicked eleven to fit tactics");
    } else if ((reason & (reason_goalkeeper_lost | reason_player_lost)) || team->players_on_pitch < formation_slots) {
        repick_eleven();
        trace("Repicked eleven due to red card");
    }

    int32_t allowed = substitutions_left;
    // With time left and no chase on, he holds substitutions back for later: two at most in one
    // review, or a drawn two to five in a friendly. Chasing, or in the last five minutes, he may
    // use all he has.
    if (left > 5 && !attack_flag) {
        if (match->competition_kind == competition_categories::friendly)
            allowed = std::min(allowed, random_between(2, 5));
        else
            allowed = std::min(allowed, 2);
    }
    const int32_t list = std::min<int32_t>(match->list_size, squad_slots);
    const uint8_t minute_byte = static_cast<uint8_t>(std::clamp(minute, 0, 255));

    if (allowed <= 0) {
        // With no substitution to make, badly hurt men leave without a replacement and the repick
        // closes the gaps they leave.
        if (injury_review) {
            bool taken_off = false;
            for (int32_t slot = 0; slot < list; ++slot)
                if (MATCH_PLAYER *player = team->players[slot]; player && player->is_badly_injured()) {
                    player->leave_match(pitch_statuses::off_injured, -1, minute_byte);
                    taken_off = true;
                }
            if (taken_off) {
                repick_eleven();
                trace("Removed injured player(s)");
            }
        }
        setup_markers();
        trace("Setup Markers etc 1");
        injury_review = 0;
        return;
    }

    if ((reason & 0xFF) == 0 && !injury_review && !quick) {
        const int32_t r = random_between(-500, 500);
        // A routine review must wait since the last one that got through, and the wait shortens as
        // the match goes on: 6000 ticks at minute 50, 2400 at minute 80, give or take 500 so that
        // changes do not fall on a pattern.
        if (clock - last_change_tick + r < (100 - minute) * 120) {
            setup_markers();
            trace("Setup Markers etc 2");
            injury_review = 0;
            return;
        }
    }

    // The men who might go off, the worst suited first.
    MATCH_PLAYER *replaceable[squad_slots] = {};
    int32_t count = 0;
    for (int32_t slot = 0; slot < list; ++slot) {
        MATCH_PLAYER *player = team->players[slot];
        if (!player || !player->is_in_play())
            continue;
        // Rated afresh for the position he holds now, because the sort that follows depends on
        // current figures.
        player->current_suitability = player->get_position_suitability(
            player->position_flags, selection_flags ^ short_side_selection_flag, player->instructions,
            player->instructions2, player->team_instructions, player->alt_position_flags);
        replaceable[count++] = player;
    }
    sort_players(replaceable, count,
                 count >= formation_slots ? compare_for_substitution_plain : compare_for_substitution);
    // Four more than may be replaced are put up for exchange, so the choice has some room: with
    // two allowed, the six worst placed. The other men on the pitch are not touched by the
    // assignment.
    const int32_t kept_count = std::min(count, allowed + 4);

    MATCH_PLAYER *places[squad_slots] = {};
    int16_t codes[squad_slots] = {};
    int16_t seconds[squad_slots] = {};
    int32_t instruction_pairs[2 * squad_slots] = {};
    int8_t kept_slots[squad_slots] = {};
    int32_t place_count = 0;
    for (int32_t m = 0; m < kept_count; ++m) {
        MATCH_PLAYER *player = replaceable[m];
        int8_t slot = player->formation_slot;
        // The worst-placed man's place is offered as slot 0, so that the assignment looks for
        // somebody to fill the lost goalkeeper's slot.
        if (m == 0 && (reason & reason_goalkeeper_lost))
            slot = 0;
        kept_slots[m] = slot;
        const bool in_formation = slot >= 0 && slot < formation_slots;
        // A man outside the eleven slots has no slot code to read, so his own position flags and
        // instructions describe the place.
        codes[m] = in_formation ? slot_codes[slot] : static_cast<int16_t>(player->position_flags);
        seconds[m] = in_formation ? second_codes[slot] : static_cast<int16_t>(player->alt_position_flags);
        if (in_formation) {
            get_slot_instruction_words(slot, instruction_pairs + 2 * m);
        } else {
            instruction_pairs[2 * m] = static_cast<int32_t>(player->instructions);
            instruction_pairs[2 * m + 1] = static_cast<int32_t>(player->instructions2);
        }
        places[place_count++] = player;
    }
    // The substitutes follow the men on the pitch in the same list, so that both compete for the
    // same places.
    for (int32_t slot = 0; slot < list && place_count < squad_slots; ++slot) {
        MATCH_PLAYER *player = team->players[slot];
        if (!player || player->pitch_status != pitch_statuses::on_bench || !player->get_person())
            continue;
        codes[place_count] = slot_codes[slot];
        seconds[place_count] = second_codes[slot];
        get_slot_instruction_words(slot, instruction_pairs + 2 * place_count);
        places[place_count++] = player;
    }
    MATCH_PLAYER *assigned[squad_slots] = {};
    // The first kept_count results are places on the pitch, the rest places on the bench. A
    // substitute found among the first comes on; a man from the pitch found among the rest goes
    // off.
    assign_players_to_positions(places, place_count, codes, kept_count, place_count - kept_count, assigned, seconds,
                                instruction_pairs, nullptr, 0);
    trace("Called select squad of players");

    const auto on_bench = [](const MATCH_PLAYER *p) { return p->pitch_status == pitch_statuses::on_bench; };
    MATCH_PLAYER *incoming[squad_slots] = {};
    MATCH_PLAYER *outgoing[squad_slots] = {};
    bool outgoing_injured[squad_slots] = {};
    int32_t made = 0;
    int32_t gone = 0;
    bool injured_off = false;
    // The pitch places must be handled before the bench places: a swap made for lack of
    // substitutions puts the substitute back among the bench results, where the later rounds then
    // find him and leave him alone.
    for (int32_t m = 0; m < place_count; ++m) {
        MATCH_PLAYER *t = assigned[m];
        if (!t)
            continue;
        if (m >= kept_count) {
            if (on_bench(t))
                continue;
            const bool hurt = t->pitch_status == pitch_statuses::injured_on_pitch ||
                              t->pitch_status == pitch_statuses::on_pitch_held;
            t->leave_match(hurt ? pitch_statuses::substituted_injured : pitch_statuses::substituted, -1, minute_byte);
            if (gone < squad_slots) {
                outgoing_injured[gone] = hurt;
                outgoing[gone++] = t;
            }
            continue;
        }
        if (t->is_badly_injured()) {
            t->leave_match(pitch_statuses::off_injured, -1, minute_byte);
            injured_off = true;
            continue;
        }
        // Only a man coming from the bench uses up a substitution; men already on the pitch may
        // trade places freely until the allowance is spent.
        if (made < allowed) {
            t->formation_slot = kept_slots[m];
            if (on_bench(t)) {
                t->come_on();
                // The match keeps its own pointer to each side's goalkeeper, which has to follow
                // the change.
                if (t->is_goalkeeper())
                    match->goalkeepers[side & 1] = t;
                incoming[made++] = t;
            } else {
                t->take_slot_position();
            }
            continue;
        }
        if (!on_bench(t))
            continue;
        // No substitution left this time: the man on the pitch who fits the place best
        // keeps it, and the substitute stays on the bench.
        int32_t best = -1;
        int32_t best_rating = 0;
        for (int32_t u = kept_count; u < place_count; ++u) {
            const MATCH_PLAYER *other = assigned[u];
            if (!other || on_bench(other))
                continue;
            const int32_t rating = other->get_position_suitability(
                static_cast<uint16_t>(codes[m]), selection_flags, static_cast<uint32_t>(instruction_pairs[2 * m]),
                static_cast<uint32_t>(instruction_pairs[2 * m + 1]), team_instructions, static_cast<uint16_t>(seconds[m]));
            if (best < 0 || rating > best_rating) {
                best = u;
                best_rating = rating;
            }
        }
        // With nobody to swap in, the substitute simply stays on the bench; the place is left to
        // the repick.
        if (best < 0)
            continue;
        std::swap(assigned[m], assigned[best]);
        assigned[m]->formation_slot = kept_slots[m];
        assigned[m]->take_slot_position();
    }
    trace("Processed subs");

    if (made > 0) {
        substitutions_left = static_cast<uint8_t>(std::max(substitutions_left - made, 0));
        repick_eleven();
        trace("Repicked eleven from eleven");
        // Added once for the whole review, not for each substitution. Outside friendlies a random
        // part of up to about half a minute comes on top.
        match->stoppage_ticks += substitution_stoppage_ticks;
        if (match->competition_kind != competition_categories::friendly)
            match->stoppage_ticks += random(160);
    } else if (injured_off) {
        repick_eleven();
    }
    // Set even when nobody was exchanged, so the wait for the next routine review starts again
    // from here.
    last_change_tick = clock;

    // Each man taken off may take it badly, against the man who came on for him.
    for (int32_t k = 0; k < gone; ++k)
        outgoing[k]->roll_substitution_upset(k < made ? incoming[k] : nullptr);

    // Men are paired in the order they were found, not by position. The two counts can differ, and
    // those left over get no partner.
    const int32_t pairs = std::min(made, gone);
    if (!quick && made > 0) {
        for (int32_t k = 0; k < pairs; ++k) {
            incoming[k]->replaces = static_cast<int8_t>(outgoing[k]->team_list_index);
            outgoing[k]->replaced_by = static_cast<int8_t>(incoming[k]->team_list_index);
        }
        if (made > 1)
            team->raise_event(made == 2 ? two_substitutions_event : substitutions_event, made, 0);
        else
            team->raise_event(one_substitution_event, made, 0);
        const bool at_break = (match->state_flags & match_states::break_time) != 0;
        for (int32_t k = 0; k < pairs; ++k) {
            MATCH_PLAYER &in = *incoming[k];
            MATCH_PLAYER &out = *outgoing[k];
            // A hurt man's replacement is announced by a different event and does not take over
            // his marking duties here.
            if (outgoing_injured[k]) {
                in.raise_event_with(injured_substitution_event, out, 0, 0);
            } else {
                MATCH_PLAYER::take_over_marking(out, in);
                in.raise_event_with(substitution_pair_event, out, 0, 0);
            }
            if (at_break)
                continue;
            // Before a kick-off nobody walks on: the whole side is sent to its places once, after
            // the last pair.
            if (match->restart_kind == restart_kinds::kick_off) {
                if (k == pairs - 1)
                    team->send_to_kick_off();
                continue;
            }
            // He walks on from the touchline to the place of the man he replaces.
            in.place(0, centre_y, 90);
            in.set_piece_instructions = out.set_piece_instructions;
            in.wall_rank = out.wall_rank;
            in.marking_target = out.marking_target;
            in.move_to(out.x, out.y, in.get_jogging_speed(), 0);
            in.think();
            // Read after the move is planned. The latest arrival counts, so with several
            // substitutes the hold lasts for the slowest.
            match->substitution_hold_tick = std::max(match->substitution_hold_tick, in.plot_end_tick);
        }
        trace(made == 1 ? "Given only sub instruction" : "Given sub instruction");
    }

    setup_markers();
    trace("Setup Markers and general roles again");
    // The opponents' marking is built against this side's men, who may just have changed.
    if (opposition->manager)
        opposition->manager->setup_markers();
    trace("And also for opposition");
    injury_review = 0;
}

// For each reputation a target is formed from the side's rating S, blended with the old value,
// limited in its step and held under a ceiling. f is the weight of the competition: a heavier one
// gives smaller divisors, larger gains and higher ceilings.
void MATCH_MANAGER::update_reputations_after_match(int32_t S)
{
    if (!match || !team || match->no_rivalry_fixture)
        return;
    const int32_t F = match->competition_figure;
    // Without a competition figure there is nothing to measure the side by.
    if (F <= 0)
        return;
    const int32_t V = match->competition_value;
    const int32_t kind = match->competition_kind;
    int32_t f = 0;
    if (!match->competition)
        f = 5;
    else if (kind == competition_categories::friendly)
        f = 1;
    else if (kind == competition_categories::major_tournament)
        f = std::min(std::max(V, 15), 20);
    else
        f = std::min(V, 20);

    const int32_t Ln = local_reputation;
    const int32_t Nn = national_reputation;
    const int32_t Wn = world_reputation;
    // The divisor sets how slowly the value moves: a local reputation of 8000 gives 24, less a
    // weight of 15 leaves 9, so one ninth of the way to the target.
    const int32_t Dl = std::max(Ln / 1000 + 16, 22) - f;

    // A negative id matches nothing, so a missing nation cannot pass for his own.
    const auto is_his_nation = [this](int32_t nation_id) {
        return nation_id >= 0 && (nation_id == nationality_id || nation_id == second_nationality_id);
    };
    const NATION *comp_nation = match->competition ? match->competition->get_nation() : nullptr;
    const bool abroad = !team->national_side && match->competition &&
                        !is_his_nation(comp_nation ? comp_nation->get_unique_id() : -1) &&
                        !is_his_nation(team->nation_id) && !is_his_nation(opposition ? opposition->nation_id : -1);
    int32_t Dn = 0;
    int32_t c = 1;
    if (abroad) {
        // Work abroad hardly reaches home: with a national reputation of 6000 and f 15 the divisor
        // is 29 instead of 7, and c halves the ceiling as well.
        Dn = std::max(4, (std::max(Nn / 1000 + 16, 22) - f + 202 - 10 * f) / 2);
        c = 2;
    } else {
        Dn = std::max(Nn / 1000 + 16, 22) - f;
    }

    int32_t Dw = 0;
    int32_t b = 2;
    const int32_t fixture = match->fixture_value;
    const auto world_stage = [fixture]() {
        return (fixture >= 43 && fixture <= 52) || fixture == 73 || (fixture >= 76 && fixture <= 91) ||
               fixture == 106 || fixture == 107 || (fixture >= 138 && fixture <= 141);
    };
    if (team->national_side) {
        Dw = std::max(Wn / 1000 + 16, 21) - f;
        b = 1;
    } else if (kind == competition_categories::champions_league) {
        b = 1;
        if (world_stage()) {
            Dw = std::max(Wn / 1000 + 16, 21) - f + 1;
        } else if (fixture == 17 || fixture == 18 || fixture == 20) {
            // Raises the weight for the gain, the floor and the ceilings below too; the local and
            // national divisors are already settled and keep the old one.
            f = std::max(f, V);
            Dw = std::max(Wn / 1000 + 16, 21) - f + 1;
        } else {
            Dw = 202 - 10 * f;
        }
    } else {
        Dw = 202 - 10 * f;
    }

    // Ten times the competition figure is the rating expected. S 7000 against F 650 gives E 650,
    // and with f 15 a gain of 390.
    const int64_t E = int64_t(S - 10 * F) * 13 / 10;
    const int64_t G = E * (f / 2 + 5) * 50 / 1000;
    // The least target a competition of this weight grants, which lifts a little-known manager
    // quickly: 4038 in the same example. A rating below the expected one lowers it in proportion.
    int64_t floor = int64_t(f) * S * 25 / F;
    if (E < 0)
        floor = floor * S / (int64_t(10) * F);

    // A divisor below 1 (a competition value far above the usual) would divide by zero or
    // turn the step round: it counts as 1, the new value taken whole.
    const auto blend = [](int64_t target, int32_t old, int32_t divisor) {
        divisor = std::max(divisor, 1);
        return (target + int64_t(divisor - 1) * old) / divisor;
    };
    // In that example a local reputation of 5000 has the divisor 7: (5390 + 6 * 5000) / 7 = 5055.
    int64_t L = blend(std::max<int64_t>(Ln + G, floor), Ln, Dl);
    int64_t N = blend(std::max<int64_t>(Nn + G, floor), Nn, Dn);
    int64_t W = blend(std::max<int64_t>(Wn + G, floor), Wn, Dw);

    const int32_t P = 300 * f + 4000;
    const auto limit_step = [P](int64_t value, int32_t old, int32_t fall_divisor, int64_t rise) {
        // The room to move shrinks as the reputation grows. From 5000, K is 1500, so the local
        // value may fall by 375 or rise by 450 at most.
        const int32_t K = 2000 - old / 10;
        value = std::min<int64_t>(value, std::max(P, old));
        if (value < old - K / fall_divisor)
            return int64_t(old - K / fall_divisor);
        return std::min<int64_t>(value, old + rise * K / 1000);
    };
    L = limit_step(L, Ln, 4, 300);
    N = limit_step(N, Nn, 4, 375);
    W = limit_step(W, Wn, 2, int64_t(f) * 100);

    const auto ceiling = [](int32_t scaled, int32_t low, int32_t old) {
        // The old value is the last word, so a manager already above the competition's ceiling is
        // not pulled down by it. Weight 15 gives 6000, and abroad 3000, which the lower bound
        // lifts to 5000.
        return std::max(std::clamp(scaled, low, 10000), old);
    };
    L = std::max<int64_t>(std::min<int64_t>(L, ceiling(400 * f, 5000, Ln)), 1);
    N = std::max<int64_t>(std::min<int64_t>(N, ceiling(400 * f / c, 5000, Nn)), 1);
    W = std::max<int64_t>(std::min<int64_t>(W, ceiling(400 * f / b, 3000, Wn)), 1);

    if (MATCH_STATS *stats = match->stats) {
        // Stored as local, national, world in the side's statistics; his own three fields are left
        // as they were.
        int16_t *values = stats->sides[side & 1].manager_reputations;
        values[0] = static_cast<int16_t>(L);
        values[1] = static_cast<int16_t>(N);
        values[2] = static_cast<int16_t>(W);
    }
}

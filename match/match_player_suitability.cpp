// How well a player would do in a position now: the touchline manager compares these
// figures between candidates, so only their order matters, but the penalties for a man
// not fit enough or lying hurt are large enough to decide it on their own.
#include "competitions/fixture.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Position words: the roles, the flanks and the three central columns.
constexpr uint16_t goalkeeper_flag = 0x1;
constexpr uint16_t sweeper_flag = 0x2;
constexpr uint16_t defender_flag = 0x4;
constexpr uint16_t defensive_midfield_flag = 0x8;
constexpr uint16_t midfield_flag = 0x10;
constexpr uint16_t attacking_midfield_flag = 0x20;
constexpr uint16_t attacker_flag = 0x40;
constexpr uint16_t left_flag = 0x80;
constexpr uint16_t left_centre_flag = 0x100;
constexpr uint16_t middle_flag = 0x200;
constexpr uint16_t right_centre_flag = 0x400;
constexpr uint16_t right_flag = 0x800;
constexpr uint16_t free_role_flag = 0x1000;
constexpr uint16_t role_flags = 0x7F;
constexpr uint16_t side_flags = 0x1F80;

// The terms a caller may ask for.
constexpr uint32_t term_form = 0x01;
constexpr uint32_t term_second_age = 0x02;
constexpr uint32_t term_confidence = 0x08;
constexpr uint32_t term_world_reputation = 0x10;
constexpr uint32_t term_local_reputation = 0x20;
constexpr uint32_t term_national_reputation = 0x40;
constexpr uint32_t term_record_first = 0x80;
constexpr uint32_t term_record_second = 0x100;
constexpr uint32_t term_no_side_fit = 0x200;
constexpr uint32_t term_no_fit = 0x400;
constexpr uint32_t term_no_fitness_gate = 0x800;
constexpr uint32_t term_attribute_sum = 0x1000;
constexpr uint32_t term_instructions = 0x8000;
constexpr uint32_t term_age = 0x40000;
constexpr uint32_t term_present_position = 0x400000;
constexpr uint32_t term_keeper_first = 0x4000000;

constexpr int32_t badly_hurt = -100000000;
constexpr int32_t fitness_limit = 5750;
constexpr int32_t cup_tie_fitness_limit = 3750;

// The value of a position rating 0-20.
int32_t rating_value(int32_t rating)
{
    static constexpr int32_t table[21] = {-150, -124, -107, -84, -60, -50, -40, -30, -20, -10, 0,
                                          10,   20,   30,   40,  50,  60,  70,  80,  90,  100};
    return table[std::clamp(rating, 0, 20)];
}

int32_t rating_value(int32_t a, int32_t b)
{
    return rating_value(std::max(a, b));
}

int32_t rating(const PLAYING_DATA &data, int32_t item)
{
    return data.get_item(item);
}

// The fit of the position's role from the ratings (0 goalkeeper ... 11 central), before
// the side it is played on.
int32_t role_fit(const PLAYING_DATA &data, uint16_t listed, uint16_t flags)
{
    int32_t b[12];
    for (int32_t i = 0; i < 12; ++i)
        b[i] = rating(data, i);
    int32_t e = (listed & role_flags) == 0 ? -100 : 0;
    const bool wide = (flags & (right_flag | left_flag)) != 0;
    const int32_t side = (flags & right_flag) ? b[9] : b[10];
    // A man listed as a goalkeeper alone is out of place anywhere else.
    if (!(flags & goalkeeper_flag) && (listed & role_flags) == goalkeeper_flag)
        e -= 200;
    if (flags & goalkeeper_flag) {
        e += b[0] * b[0] - 300;
    } else if (flags & sweeper_flag) {
        e += rating_value(b[1]);
    } else if (flags & defender_flag) {
        e += rating_value(b[2]);
    } else if (flags & defensive_midfield_flag) {
        if (flags == defensive_midfield_flag)
            e += rating_value(std::max({b[7], b[2], b[3]}), b[4]);
        else
            e += rating_value(wide ? b[7] : b[3]);
    } else if (flags & midfield_flag) {
        if (wide) {
            const int32_t raised = std::min(b[6], side) - 5;
            e += rating_value(std::max(b[4], raised), b[5]);
        } else if (flags == midfield_flag) {
            e += rating_value(std::max(b[5], b[4]), b[3]);
        } else {
            const int32_t v = b[5] - b[4] > 5 ? b[4] - 5 : b[4];
            e += v + 5 < b[3] ? rating_value(b[3] - 5) : rating_value(v);
        }
    } else if (flags & attacking_midfield_flag) {
        if (wide)
            e += rating_value(std::max(b[5], std::min(b[6], side)));
        else
            e += rating_value((b[8] + b[5]) / 2, b[5]);
    } else if (flags & attacker_flag) {
        if (wide)
            e += rating_value(std::max(b[6], std::min(b[4], side) - 5), b[5]);
        else
            e += rating_value(b[6]);
    } else {
        e += 100;
    }
    return e;
}

// The fit of the side the position is played on, divided by r.
int32_t side_fit(const MATCH_PLAYER &p, uint16_t flags, int32_t r)
{
    const PLAYING_DATA &data = p.playing_data;
    const int32_t b8 = rating(data, 8);
    const int32_t b9 = rating(data, 9);
    const int32_t b10 = rating(data, 10);
    const int32_t b11 = rating(data, 11);
    if ((flags & side_flags) == 0)
        return 100 / r;
    int32_t total = 0;
    if (flags & free_role_flag)
        total += (10 * b8 - 100) / r;
    if (flags & left_flag)
        total += (10 * b10 - 100) / r;
    if (flags & left_centre_flag)
        total += (p.match_left_foot / 4 + 10 * std::max(b10 / 2, b11) - 105) / r;
    if (flags & middle_flag)
        total += (10 * b11 - 100) / r;
    if (flags & right_centre_flag)
        total += (p.match_right_foot / 4 + 10 * std::max(b9 / 2, b11) - 105) / r;
    if (flags & right_flag)
        total += (10 * b9 - 100) / r;
    return total;
}

int32_t position_fit(const MATCH_PLAYER &p, uint16_t listed, uint16_t flags, uint32_t terms, bool divided)
{
    const int32_t e = (terms & term_no_fit) ? 0 : role_fit(p.playing_data, listed, flags);
    if (terms & term_no_side_fit)
        return e + 100;
    const int32_t r = divided && e < 0 ? 2 - e / 50 : 1;
    return e + side_fit(p, flags, r);
}

// (v - 15) x |v - 15| / 25: a value's pull either way from the middle of the scale.
int32_t pull(int32_t v)
{
    return (v - 15) * std::abs(v - 15) / 25;
}

// The bonuses of the position's instruction words: I the first, H the second, C the other.
int32_t instruction_bonus(const MATCH_PLAYER &p, uint32_t I, uint32_t H, uint32_t C)
{
    int32_t o = 0;
    if ((I & 0x4) || ((I & 0x1) && (C & 0x2)))
        o += p.match_passing / 7 + (10 * p.match_technique - 10) / 15;
    else if ((I & 0x8) || ((I & 0x1) && (C & 0x4)))
        o += (10 * p.stamina - 100) / 25 + (10 * p.match_jumping - 100) / 25 + (10 * p.pace - 100) / 25;
    else if ((I & 0x10) || ((I & 0x1) && (C & 0x8)))
        o += (10 * p.stamina - 100) / 15 + (10 * p.match_jumping - 100) / 15 + (10 * p.pace - 100) / 15;
    if ((I & 0x400) || ((I & 0x80) && (C & 0x4000)))
        o += pull(p.stamina) + p.match_anticipation / 10 + pull(p.match_work_rate);
    if ((I & 0x10000) || ((I & 0x8000) && (C & 0x4000000)))
        o += p.match_positioning / 7;
    else if ((I & 0x20000) || ((I & 0x8000) && (C & 0x8000000)))
        o += p.match_marking / 7;
    if (H & 0x8)
        o += rating(p.playing_data, 8) + p.match_creativity / 10 + p.match_off_the_ball / 9 - 20;
    if (H & 0x20)
        o += p.match_creativity / 15 + (p.stamina - 10) / 2 + p.match_finishing / 15;
    if (H & 0x80)
        o += p.match_dribbling / 7;
    if (H & 0x800)
        o += (p.match_strength - 10) / 2 + (p.match_technique - 10) / 3;
    if (I & 0x40)
        o += p.match_finishing / 14 + (p.match_flair - 10) / 2 + p.match_long_shots / 14;
    return o;
}

// The attributes of the position's group, weighed equally around the middle of the scale.
int32_t group_attribute_sum(const MATCH_PLAYER &p, uint16_t flags)
{
    int32_t values[4];
    if (flags & goalkeeper_flag) {
        const int32_t v[4] = {p.match_handling, p.match_reflexes, p.match_positioning, p.match_command_of_area};
        std::copy(v, v + 4, values);
    } else if (flags & (sweeper_flag | defender_flag)) {
        const int32_t v[4] = {p.match_tackling, p.match_marking, p.match_heading, p.match_positioning};
        std::copy(v, v + 4, values);
    } else if (flags & (defensive_midfield_flag | midfield_flag | attacking_midfield_flag)) {
        const int32_t v[4] = {p.match_passing, p.match_creativity, p.match_work_rate, p.match_technique};
        std::copy(v, v + 4, values);
    } else {
        const int32_t v[4] = {p.match_finishing, p.match_dribbling, p.match_off_the_ball, p.match_heading};
        std::copy(v, v + 4, values);
    }
    int32_t sum = 0;
    for (const int32_t v : values)
        sum += v - 15;
    return sum;
}

// A cup tie: a cup's fixture kind (3, or 5 for its later rounds).
bool is_cup_tie(const MATCH *match)
{
    const int32_t kind = match && match->stats ? match->stats->result.fixture_kind : 0;
    return kind == 3 || kind == 5;
}

// The penalty his match so far puts on his form. A substitute on the bench counts less
// early on and more as the match runs out (a keeper by his ratings less again), and in a
// cup tie throughout as much as in its last minutes; early on a man on the pitch counts
// more, three times in his own position.
int32_t form_penalty(const MATCH_PLAYER &p, uint16_t flags, int32_t minute, int32_t minutes_left, bool cup_tie,
                     bool &own_position)
{
    own_position = false;
    if (p.pitch_status == pitch_statuses::on_bench) {
        if (cup_tie)
            return -2000;
        int32_t penalty = 3000 + 150 * (minutes_left - 55);
        if (rating(p.playing_data, 0) >= 15)
            penalty += 3500;
        return std::max(penalty, -2000);
    }
    if (!p.is_in_play() || minute >= 80)
        return 0;
    int32_t penalty = 40 * minute - 3200;
    if (penalty < 0 && flags == p.position_flags) {
        penalty *= 3;
        own_position = true;
    }
    return penalty;
}

// His listed positions' flags, worked out again only when a rating they come from changed.
uint16_t listed_flags(const MATCH_PLAYER &p)
{
    MATCH_PLAYER::LISTED_POSITIONS &kept = p.listed_positions;
    const PLAYING_DATA &data = p.playing_data;
    int8_t ratings[MATCH_PLAYER::LISTED_POSITIONS::rating_count];
    for (int32_t i = 0; i < MATCH_PLAYER::LISTED_POSITIONS::rating_count; ++i)
        ratings[i] = data.get_item(i);
    if (kept.known && kept.central_defender == data.is_central_defender() &&
        std::memcmp(ratings, kept.ratings, sizeof(ratings)) == 0)
        return kept.flags;
    std::memcpy(kept.ratings, ratings, sizeof(ratings));
    kept.central_defender = data.is_central_defender();
    kept.flags = data.get_positions().get_flags();
    kept.known = true;
    return kept.flags;
}

} // namespace

int32_t MATCH_PLAYER::get_position_suitability(uint16_t judged_flags, uint32_t terms, uint32_t instr,
                                               uint32_t instr_high, uint32_t other_instr,
                                               uint16_t second_position) const
{
    if (is_badly_injured())
        return badly_hurt;

    const uint16_t listed = listed_flags(*this);
    int32_t e = position_fit(*this, listed, judged_flags, terms, true);
    if (second_position != 0 && second_position != judged_flags) {
        const int32_t L =
            (second_position & role_flags) == 0 ? 100 : position_fit(*this, listed, second_position, terms, false);
        e = (L + 2 * e) / 3;
    }

    const int32_t minute = match ? match->get_match_minute(0) : 0;
    const int32_t minutes_left = match ? match->get_minutes_remaining() : 90;
    const bool cup_tie = is_cup_tie(match);

    // The quality: an average of the terms asked for. The record's per-match and age
    // figures are not held for a match player and count 0.
    int32_t O = 0;
    int32_t asked = 0;
    const auto add_term = [&](uint32_t term, int32_t value) {
        if (terms & term) {
            O += value;
            ++asked;
        }
    };
    add_term(term_national_reputation, national_reputation / 50);
    add_term(term_world_reputation, world_reputation / 50);
    add_term(term_local_reputation, local_reputation / 50);
    if (terms & term_form) {
        // The penalty weighs the more, the more reputations were counted before it.
        bool own_position = false;
        const int32_t penalty = form_penalty(*this, judged_flags, minute, minutes_left, cup_tie, own_position);
        if (own_position)
            e = std::max(e, 100);
        add_term(term_form, static_cast<int32_t>((int64_t(rating_points) - int64_t(penalty) * (asked + 2)) / 50));
    }
    add_term(term_record_first, 0);
    add_term(term_record_second, 0);
    add_term(term_age, 0);
    add_term(term_second_age, 0);
    if (asked == 0) {
        O = e;
    } else {
        O /= asked;
        if (O > 150)
            O = (O * 15 - 2250) / 10 + 150;
        // A manager's skew of his judgement, varied by the man: no touchline manager holds
        // one (0, none). A place without a person (id -1) has no variation, its
        // divisor being 0.
        const int32_t skew = 0;
        const int32_t divisor = person_id % 20 + 1;
        if (skew != 0 && divisor != 0)
            O += skew % divisor - 10;
    }

    if (terms & term_confidence)
        O += (8 * confidence - 80) / 10 + (confidence < 10 ? 1 : 0);
    if ((terms & term_present_position) && judged_flags == position_flags)
        O += 200 - std::clamp(minute, 0, 200);
    if (terms & term_instructions)
        O += instruction_bonus(*this, instr, instr_high, other_instr);
    O += (match_influence - 10) * 10 / 15;

    // A man hurt but playing on counts less, the more the worse he is hurt.
    if (pitch_status == pitch_statuses::injured_on_pitch && injury_severity >= 0) {
        static constexpr int32_t cuts[10][2] = {{54, 46}, {63, 37}, {71, 29}, {78, 22}, {84, 16},
                                                {89, 11}, {93, 7},  {96, 4},  {98, 2},  {99, 1}};
        const int32_t u = std::max(injury_severity, O * 6 / 100 - 5);
        if (u >= 0 && u <= 9)
            O = std::min(O * cuts[u][0] / 100, O - cuts[u][1]);
    }

    if (!(terms & term_no_fitness_gate)) {
        // A cup tie takes a tireder man: no side or player holds the flag that keeps the
        // usual limit there, nor does a match hold the youth rules that lower it too.
        const int32_t limit = cup_tie ? cup_tie_fitness_limit : fitness_limit;
        int32_t X = (condition_fine - pending_exertion) / 100;
        if (X < limit)
            return e * 100 + X - 25000 - (X <= 3499 ? 500000 : 0);
        if ((instr & 0x400) || ((instr & 0x80) && (other_instr & 0x4000)))
            X = X * X / 10000;
        O += X > 8999 ? (X - 10000) / 100 : 3 * X / 100 - 280;
    }

    if ((terms & term_attribute_sum) && e > 99) {
        const int64_t scaled = int64_t(group_attribute_sum(*this, judged_flags)) * (100000 - 375 * int64_t(O)) / 100000;
        O += static_cast<int32_t>(std::clamp<int64_t>(scaled, -80, 80));
    }

    int32_t result;
    if (e >= 0)
        result = O + 50 > 0 ? e * (O + 50) * 4 / 5 : e + O + 50;
    else
        result = e * (450 - O);
    if ((terms & term_keeper_first) && is_goalkeeper())
        result += 100000;
    return result;
}

// A quick-simulated player's figures after the result: his passes, tackles, crosses,
// headers, fouls, offsides and runs past an opponent, each drawn from a table by one of
// his match values adjusted for his position and the course of the match, and the moves
// of his rating they bring. The routines run in a fixed order and draw from the match's
// generator in the order written: a quick match replays from its seed only while it holds.
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// position_flags is read through masks, so a man can carry bits of several groups at once; role_of
// settles which one counts. The central bits lie apart from the role bits and are tested on their
// own.
constexpr uint16_t goalkeeper_bit = 0x1;
constexpr uint16_t back_bits = 0x6;
constexpr uint16_t midfield_bits = 0x38;
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t central_bits = 0x700;
// Item of playing_data that quick_sim_passing rolls against to choose between a lift of 2 and one
// of 4.
constexpr int32_t consistency_item = 57;
// Present condition, in hundredths, below which a man is tired.
constexpr int32_t tired_condition = 8000;

using TABLE = int32_t[35];
// Each table has 35 entries and look_up clamps to 34 with a literal, so a change of length has to
// be made in both places. Here an index of 15 gives 19 passes before the roll and an index of 20
// gives 29.
constexpr TABLE passing_table = {7,  8,  8,  8,  9,  9,  10, 10, 11, 11, 12, 13, 14, 15, 17, 19, 21, 23,
                                 25, 27, 29, 32, 35, 38, 41, 44, 47, 50, 54, 58, 62, 66, 70, 74, 78};
constexpr TABLE tackling_table = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                                  4, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10};
// Entry 11 dips below entry 10.
constexpr TABLE heading_table = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 2, 3, 3, 3, 3, 4, 4,
                                 4, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10};
// Crosses, fouls and offsides.
constexpr TABLE event_table = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3,
                               3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8};
// The first nine entries are zero, so an index of 8 or less ends in no runs.
constexpr TABLE runs_table = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                              2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6};

// An index below 0 reads the first entry and one above 34 the last, so callers can add and
// subtract adjustments without checking the range.
int32_t look_up(const TABLE &table, int32_t index)
{
    return table[std::clamp(index, 0, 34)];
}

// The record keeps its counts in bytes: they stop at 255 rather than wrap.
uint8_t count_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// The sum is formed in int before it is clamped, so 250 plus 20 ends at 255 and not at 14.
void add_to(uint8_t &total, int32_t value)
{
    total = count_byte(total + value);
}

// Totals held in 16 bits take this overload, chosen by the field's type; they stop at 0 and 32767.
void add_to(int16_t &total, int32_t value)
{
    total = static_cast<int16_t>(std::clamp<int32_t>(total + value, 0, std::numeric_limits<int16_t>::max()));
}

// 1 for 11-20, 2 for 21-28, 3 for 29 and more.
int32_t step_of(int32_t value)
{
    return value >= 29 ? 3 : value >= 21 ? 2 : value >= 11 ? 1 : 0;
}

enum class ROLE
{
    goalkeeper,
    midfielder,
    defender,
    attacker,
    other
};

// The order of the tests matters: a man with both back and midfield bits counts as a midfielder.
// The attacker comes from is_attacking() and not from attacker_bit, and is asked last.
ROLE role_of(const MATCH_PLAYER &p)
{
    if (p.position_flags & goalkeeper_bit)
        return ROLE::goalkeeper;
    if (p.position_flags & midfield_bits)
        return ROLE::midfielder;
    if (p.position_flags & back_bits)
        return ROLE::defender;
    return p.is_attacking() ? ROLE::attacker : ROLE::other;
}

bool central(const MATCH_PLAYER &p)
{
    return (p.position_flags & central_bits) != 0;
}

// Exertion not yet booked is taken off first, and the division drops the remainder: a difference
// of 799999 gives 7999, which is tired, and 800000 gives 8000, which is not.
int32_t present_condition(const MATCH_PLAYER &p)
{
    return (p.condition_fine - p.pending_exertion) / 100;
}

// A missing side or missing team record reads as no shots, which sends the callers down their
// few-shots branches.
int32_t shots_of(const MATCH_TEAM *side)
{
    return side && side->team_stats ? side->team_stats->shots : 0;
}

int32_t on_target_of(const MATCH_TEAM *side)
{
    return side && side->team_stats ? side->team_stats->shots_on_target : 0;
}

} // namespace

// random is called even when n is zero or negative and its result then dropped, so the number of
// calls does not depend on n. Testing n first would shift the later draws.
int32_t MATCH_PLAYER::roll_quick(int32_t n) const
{
    const int32_t drawn = random(n);
    return n <= 0 ? 0 : drawn;
}

// True for a man without a record, and for one off the pitch whose record shows no minute of
// leaving or injury, meaning he took no part. The routines dereference match_stats straight after
// this check, so it has to come first.
bool MATCH_PLAYER::skips_quick_figures() const
{
    if (!match_stats)
        return true;
    const MATCH_PLAYER_STATS &s = *match_stats;
    return pitch_status != pitch_statuses::on_pitch && s.minute_taken_off == 0 && s.minute_sent_off == 0 &&
           s.minute_injured == 0;
}

// The first minute that is set, in this order, decides. A man brought on at 60 gets 90 - 60 = 30,
// and one brought on at 100, in extra time, gets 120 - 100 = 20. With nothing set the answer is
// -1, which means no scaling.
int32_t MATCH_PLAYER::get_quick_minutes() const
{
    if (!match_stats)
        return -1;
    const MATCH_PLAYER_STATS &s = *match_stats;
    if (s.minute_taken_off != 0)
        return s.minute_taken_off;
    if (s.minute_sent_off != 0)
        return s.minute_sent_off;
    if (s.minute_brought_on != 0)
        return s.minute_brought_on > 90 ? 120 - s.minute_brought_on : 90 - s.minute_brought_on;
    if (s.minute_injured != 0)
        return s.minute_injured;
    return -1;
}

// Counts are cut down for a part of the match; -1 and anything from 90 minutes up leave them
// whole.
bool MATCH_PLAYER::scales_quick_figures(int32_t minutes)
{
    return minutes != -1 && minutes < 90;
}

// The first two tests draw separately from the same range. A first roll of 11 or more leads to a
// count drawn from base + 1; otherwise a second roll up to last_nothing gives none, and a higher
// one leaves one chance in three of a single count. The path taken uses two or three draws.
int32_t MATCH_PLAYER::roll_key_count(int32_t base, int32_t value, int32_t last_nothing) const
{
    if (roll_quick(base + value) >= 11)
        return roll_quick(base + 1);
    if (roll_quick(base + value) <= last_nothing)
        return 0;
    return roll_quick(3) == 0 ? 1 : 0;
}

// The roll is made when the other side's reputation is less than 750 above his own side's, and
// each goal they score makes a yes likelier. Every call rolls anew, so the two calls in
// quick_sim_passing can disagree.
bool MATCH_PLAYER::is_pressed_by_opposition() const
{
    const MATCH_TEAM *own = team;
    const MATCH_TEAM *other = opposition ? opposition : (own ? own->other_side : nullptr);
    if (!own || !other)
        return false;
    return other->reputation < own->reputation + 750 && roll_quick(led_person_byte_15) < other->goals + 10;
}

// Assists, yellow cards, minutes, goals and team shots are read by these steps and have to be
// recorded beforehand. Each step adds to rating_points, and several add to team totals, so a
// second run would count the same match twice.
void MATCH_PLAYER::run_quick_rating_steps()
{
    quick_sim_passing();
    quick_sim_tackling();
    quick_sim_crossing();
    quick_sim_heading();
    quick_sim_fouls();
    quick_sim_offsides();
    quick_sim_dribbles();
}

// Ability and circumstances build an index b, which the table turns into attempts n; p is the
// percentage completed and k the base for key passes. Minutes cut n and key before anything is
// stored.
void MATCH_PLAYER::quick_sim_passing()
{
    if (skips_quick_figures())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool middle = central(*this);
    const int32_t assists = s.assists;

    // The first roll is stored before the second is drawn, because C++ does not fix the order of
    // two calls within one comparison.
    const int32_t steady = roll_quick(playing_data.get_item(consistency_item));
    int32_t b = match_passing + (steady < roll_quick(5) ? 2 : 4);
    switch (role) {
    // The cap of 15 applies before the flair, ability and assist additions below, so a
    // goalkeeper's final index can still pass it.
    case ROLE::goalkeeper:
        b = std::min(b - 4, 15);
        break;
    case ROLE::midfielder:
        // A central midfielder starts from at least 15 however poor his passing; a wide one gets
        // no lift and no floor.
        if (middle)
            b = std::max(b + (match_work_rate <= 20 ? 1 : match_work_rate <= 28 ? 2 : 3), 15);
        break;
    case ROLE::defender:
        b = middle ? std::max(b - 2, 13) : b - 3;
        break;
    case ROLE::attacker:
        b -= 1;
        break;
    case ROLE::other:
        break;
    }
    b += step_of(match_flair);
    // Without a team his side's reputation reads as 0, so any positive ability earns the first
    // point. For the second, a roll under 75 keeps the left side at 124 or less, so an ability of
    // 3, giving 150, is enough.
    const int32_t standing_of_ability = 50 * current_ability;
    const int32_t own_reputation = team ? team->reputation : 0;
    if (own_reputation < standing_of_ability)
        b += 1;
    if (50 + roll_quick(75) < standing_of_ability)
        b += 1;
    b += assists;

    const int32_t H = contract_happiness;
    const int32_t p14 = led_person_byte_14;
    const int32_t p16 = led_person_byte_16;
    // With p16 and p14 both 10 the limits are 20 and 10: H of 15 costs 1 and H of 8 costs 2. If
    // either value is under 6 the first loss is 2 instead of 1.
    if (H < 40 - p16 - p14) {
        b -= (p16 < 6 || p14 < 6) ? 2 : 1;
        if (H < 30 - p16 - p14)
            b -= 1;
    }
    if (is_pressed_by_opposition())
        b -= led_person_byte_15 > 5 ? 1 : p16 <= 5 ? 3 : 2;

    // An index of 20 gives T = 29 and adds roll_quick(7), so up to a quarter more than the table's
    // figure.
    const int32_t T = look_up(passing_table, b);
    int32_t n = T + roll_quick(T / 4);

    int32_t p = role == ROLE::goalkeeper ? 55 : role == ROLE::defender ? 90 : role == ROLE::midfielder ? 75 : 70;
    if (!middle)
        p -= 5;
    if (match_flair > 20)
        p -= match_flair - 20;
    if (match_off_the_ball > 25)
        p += match_off_the_ball - 25;
    // Half the distance from 15, with odd shortfalls rounded away from zero: passing of 20 adds 2,
    // 14 takes off 1 and 12 takes off 2. Plain division would give 0 and 1 for the last two.
    const int32_t over = match_passing - 15;
    p += over >= 0 ? over / 2 : -((1 - over) / 2);
    if (H < 25 - p16 - p14) {
        p -= roll_quick(6);
        if ((H < 0 && p16 < 6) || p14 < 6)
            p -= 5;
    }
    if (is_pressed_by_opposition())
        p -= roll_quick(6) + 1;
    // The more he passes the lower his share: 41 to 60 attempts cost a roll, and more than 60 cost
    // the roll and 2 besides.
    if (n > 60)
        p -= roll_quick(6) + 2;
    else if (n > 40)
        p -= roll_quick(6);
    // The two rolls that follow come after the clamp, so the final share can lie slightly outside
    // 25 to 95.
    p = std::clamp(p, 25, 95);
    const int32_t down = roll_quick(10);
    p = p - down + roll_quick(5);

    int32_t k = role == ROLE::goalkeeper ? 0
                : role == ROLE::defender ? (middle ? 1 : 2)
                : role == ROLE::midfielder ? 3
                                           : 1;
    k += assists;
    int32_t key = roll_key_count(k, match_flair, 5);

    const int32_t m = get_quick_minutes();
    // For 45 minutes, 40 attempts become 20 plus a small roll, which men with 5 minutes or fewer
    // do not get. Division truncates, so a single key pass is lost for anyone under 90 minutes.
    if (scales_quick_figures(m)) {
        n = m * n / 90 + (m > 5 ? roll_quick(5) : 0);
        key = m * key / 90;
    }

    // Completions come from the scaled attempts: 29 at 75 percent give 21. Assists are added to
    // the key passes after scaling, so he cannot show fewer key passes than assists.
    s.pass_attempts = count_byte(n);
    s.passes_completed = count_byte(n * p / 100);
    s.key_passes = count_byte(key + assists);
    if (team_stats) {
        add_to(team_stats->passes_attempted, s.pass_attempts);
        add_to(team_stats->passes_completed, s.passes_completed);
    }
    // An attempt costs and a completion pays, so accuracy decides the sign. A defender with 30
    // attempts and 20 completed gets -510 + 500 = -10, while a midfielder with the same figures
    // gets -300 + 500 = 200.
    const int32_t per_attempt = role == ROLE::defender ? -17 : role == ROLE::goalkeeper ? -7 : -10;
    const int32_t per_completion = role == ROLE::goalkeeper ? 10 : 25;
    rating_points += 500 * s.key_passes + per_attempt * s.pass_attempts + per_completion * s.passes_completed;
}

// The index gives the attempts and won the percentage of them he wins. The other side's shots and
// goals feed both the percentage and a central defender's key tackles.
void MATCH_PLAYER::quick_sim_tackling()
{
    if (skips_quick_figures())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool middle = central(*this);
    const MATCH_TEAM *other = opposition ? opposition : (team ? team->other_side : nullptr);
    const int32_t their_shots = shots_of(other);
    const int32_t their_on_target = on_target_of(other);
    const int32_t their_goals = other ? other->goals : 0;

    int32_t b = match_tackling;
    switch (role) {
    case ROLE::goalkeeper:
        b = std::min(b, 14);
        break;
    case ROLE::midfielder:
        b -= middle ? 1 : 2;
        break;
    // More shots against him mean more defending, worth one extra index point from 11 shots.
    // Tackling of 20 in the centre then gives 25; work rate of 21 and positioning of 22 bring it
    // to 28, which is 7 tackles.
    case ROLE::defender:
        if (middle)
            b += their_shots < 11 ? 4 : 5;
        else
            b += their_shots < 11 ? 1 : 2;
        break;
    case ROLE::attacker:
        // An attacker's index stops at 10: tackling of 13 gives 10 and so does 20.
        b = b < 14 ? b - 3 : 10;
        break;
    case ROLE::other:
        break;
    }
    if (match_work_rate > 20)
        b += 1;
    b += step_of(match_positioning);

    const int32_t T = look_up(tackling_table, b);
    int32_t n = T + roll_quick(T / 4);

    // A central defender with positioning of 25 and tackling of 20 starts at 75 + 5 + 10 = 90.
    // Twelve shots against take 10 off, two on target and no goals put 5 and 5 back.
    int32_t won = role == ROLE::goalkeeper ? 90 : role == ROLE::defender ? 75 : role == ROLE::midfielder ? 65 : 35;
    if (!middle)
        won -= 5;
    if (match_positioning > 20)
        won += match_positioning - 20;
    won += match_tackling - 10;
    if (their_shots > 10)
        won -= 10;
    else if (their_shots >= 7)
        won -= 5;
    if (their_on_target < 3)
        won += 5;
    if (their_goals > 2)
        won -= 5;
    else if (their_goals == 0)
        won += 5;
    // The cap comes before the rolls and the floor after them, since a weak tackler's share could
    // otherwise end negative and store a negative product.
    won = std::min(won, 95);
    const int32_t down = roll_quick(10);
    won = std::max(won - down + roll_quick(5), 0);

    int32_t k = 0;
    if (role == ROLE::defender && !middle)
        k = 2;
    else if (role == ROLE::defender)
        k = their_shots >= 11 ? (their_goals == 0 ? 5 : their_goals == 1 ? 4 : 3) : 3;
    else if (role == ROLE::midfielder)
        k = 1;
    int32_t key = roll_key_count(k, match_tackling, 4);

    const int32_t m = get_quick_minutes();
    if (scales_quick_figures(m)) {
        n = m * n / 90 + (m > 8 ? roll_quick(4) : 0);
        key = m * key / 90;
    }

    s.tackles_attempted = count_byte(n);
    s.tackles_won = count_byte(n * won / 100);
    s.key_tackles = count_byte(key);
    if (team_stats) {
        add_to(team_stats->tackles_attempted, s.tackles_attempted);
        add_to(team_stats->tackles_won, s.tackles_won);
    }
    // A defender with 6 tackles and 4 won gets -300 + 340 = 40; with 3 won he would get -45.
    const int32_t per_attempt = role == ROLE::defender ? -50 : role == ROLE::goalkeeper ? -100 : -25;
    const int32_t per_won = role == ROLE::defender ? 85 : role == ROLE::goalkeeper ? 125 : 40;
    rating_points += 275 * s.key_tackles + per_attempt * s.tackles_attempted + per_won * s.tackles_won;
}

void MATCH_PLAYER::quick_sim_crossing()
{
    if (skips_quick_figures() || is_goalkeeper())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool middle = central(*this);

    // The side's corner taker crosses more.
    MATCH_PLAYER *taker = nullptr;
    // restart_kind is set to corner for the choice of taker and to open_play afterwards, whatever
    // it held before. Goalkeepers and men who took no part have returned by now and do not touch
    // it.
    if (match && team) {
        match->restart_kind = restart_kinds::corner;
        taker = team->choose_set_piece_taker(false);
        match->restart_kind = restart_kinds::open_play;
    }
    const int32_t t = taker == this ? 1 : 0;

    int32_t b = match_crossing;
    if (role == ROLE::midfielder) {
        if (middle)
            b -= 2;
        else if (match_positioning >= 29)
            b += 1;
        else if (match_positioning < 20)
            b -= 1;
    } else if (role == ROLE::defender) {
        b -= middle ? 4 : 3;
    } else if (role == ROLE::attacker) {
        b -= 4;
    }
    // The taker gains 4 index points and one certain cross. With b of 15 an ordinary man rolls on
    // 3, while the taker reads entry 19 and gets roll_quick(4) + 1.
    int32_t n = roll_quick(look_up(event_table, b + 4 * t)) + t;

    // Positioning of 20 and crossing of 18 make 45 + 18 - 10 = 53 percent before the rolls, so
    // three crosses find one man.
    const int32_t base = match_positioning > 15 ? match_positioning + 25 : 40;
    const int32_t down = roll_quick(10);
    // A share above the whole would find more team-mates than he crossed to.
    const int32_t share = std::clamp(base + match_crossing - 10 - down + roll_quick(10), 0, 100);

    const int32_t m = get_quick_minutes();
    if (scales_quick_figures(m))
        n = m * n / 90 + (m > 10 ? roll_quick(2) : 0);

    n = std::max(n, 0);
    // Crosses are added to what the record already holds, and the rating below is worked out from
    // the record's totals after that addition.
    add_to(s.crosses_attempted, n);
    add_to(s.crosses_completed, n * share / 100);
    rating_points += -25 * s.crosses_attempted + 75 * s.crosses_completed;
}

void MATCH_PLAYER::quick_sim_heading()
{
    if (skips_quick_figures())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool middle = central(*this);
    const MATCH_TEAM *other = opposition ? opposition : (team ? team->other_side : nullptr);
    const int32_t S = shots_of(other);
    const int32_t G = on_target_of(other);
    const int32_t their_goals = other ? other->goals : 0;
    const int32_t own_shots = shots_of(team);
    const int32_t own_on_target = on_target_of(team);

    int32_t b = match_heading;
    switch (role) {
    case ROLE::goalkeeper:
        if (S > 10)
            b += 1;
        break;
    case ROLE::midfielder:
        b += middle ? 1 : -4;
        if (match_jumping < 15)
            b -= 2;
        break;
    case ROLE::defender:
        // A wide back loses a point unless he has jumping of 16 or more and his side faces more
        // than 10 shots.
        if (middle)
            b += S > 10 ? 3 : 2;
        else if (!(match_jumping >= 16 && S > 10))
            b -= 1;
        if (match_positioning > 25)
            b += 1;
        b += match_jumping >= 29 ? 3 : match_jumping >= 21 ? 1 : match_jumping >= 15 ? 0 : -1;
        // Few shots against leave a defender less to head: 8 shots with 2 on target cost 2, and 4
        // shots with 1 on target cost 3.
        if (S >= 6) {
            if (S < 10)
                b -= 1;
            if (G < 3)
                b -= 1;
        } else {
            b -= G < 3 ? 3 : 2;
        }
        break;
    case ROLE::attacker:
        b += match_jumping >= 29   ? 1
             : match_jumping >= 16 ? 0
             : match_jumping == 15 ? -1
             : match_jumping >= 10 ? -2
                                   : -4;
        if (match_positioning < 20)
            b -= 1;
        // An attacker depends on his own side's shots instead, and a side that seldom shoots gives
        // him less to head.
        if (own_shots < 6)
            b -= 1;
        if (own_on_target < 3)
            b -= 1;
        break;
    case ROLE::other:
        break;
    }

    const int32_t T = look_up(heading_table, b);
    int32_t n = T + roll_quick(T / 4);

    int32_t base = role == ROLE::goalkeeper ? 85 : role == ROLE::defender ? 75 : role == ROLE::midfielder ? 65 : 35;
    if (!middle)
        base -= 5;
    const int32_t down = roll_quick(10);
    // Jumping 18, strength 20 and positioning 17 give a central defender 55 + 75 - 50 = 80. Here
    // the clamp comes after the rolls, so headers won stay between none and all of them.
    const int32_t won = std::clamp(match_jumping + match_strength + match_positioning + base - 50 - down + roll_quick(5),
                                   0, 100);

    // none is the base with no goal conceded; one goal takes off 1 and two or more take off 2, so
    // by_goals(5) gives 5, 4 or 3.
    const auto by_goals = [their_goals](int32_t none) {
        return their_goals == 0 ? none : their_goals == 1 ? none - 1 : none - 2;
    };
    int32_t k;
    if (role == ROLE::goalkeeper)
        k = S >= 11 ? by_goals(4) : 2;
    else if (role == ROLE::defender && !middle)
        k = 2;
    else if (role == ROLE::defender)
        k = S >= 11 ? by_goals(5) : 3;
    else
        k = middle || role != ROLE::midfielder ? 1 : 0;
    int32_t key = roll_key_count(k, match_heading, 4);

    const int32_t m = get_quick_minutes();
    if (scales_quick_figures(m)) {
        n = m * n / 90 + (m > 10 ? roll_quick(2) : 0);
        key = m * key / 90;
    }

    s.headers_attempted = count_byte(n);
    s.headers_won = count_byte(n * won / 100);
    s.key_headers = count_byte(key);
    if (team_stats) {
        add_to(team_stats->headers_attempted, s.headers_attempted);
        add_to(team_stats->headers_won, s.headers_won);
    }
    const int32_t per_attempt = role == ROLE::defender ? -50 : role == ROLE::goalkeeper ? -100 : -25;
    const int32_t per_won = role == ROLE::defender ? 65 : role == ROLE::goalkeeper ? 125 : 40;
    rating_points += 275 * s.key_headers + per_attempt * s.headers_attempted + per_won * s.headers_won;
}

void MATCH_PLAYER::quick_sim_fouls()
{
    if (skips_quick_figures())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    int32_t b = match_dirtiness;
    switch (role) {
    case ROLE::goalkeeper:
        b -= 4;
        break;
    case ROLE::midfielder:
        b -= central(*this) ? 1 : 2;
        break;
    case ROLE::defender:
        b -= 1;
        break;
    case ROLE::attacker:
        b -= 2;
        break;
    case ROLE::other:
        break;
    }
    // This adds to the next line's points, so aggression of 26 or more is worth 5 in all.
    if (match_aggression >= 26)
        b += 2;
    b += match_aggression > 20 ? 3 : match_aggression >= 15 ? 2 : match_aggression >= 10 ? 1 : 0;
    b -= 2;

    // He has at least one foul, and one more for each yellow card, whatever his minutes. Dirtiness
    // of 15 in central midfield with aggression of 22 gives 15 - 1 + 3 - 2 = 15, so roll_quick(3)
    // comes on top.
    const int32_t fouls = roll_quick(look_up(event_table, b)) + 1 + s.yellow_cards;
    s.fouls_made = count_byte(fouls);
    if (team_stats)
        add_to(team_stats->fouls, s.fouls_made);
    rating_points -= 35 * s.fouls_made;
}

void MATCH_PLAYER::quick_sim_offsides()
{
    if (skips_quick_figures() || is_goalkeeper())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool fresh = present_condition(*this) >= tired_condition;
    // The better he is off the ball the lower the index: an attacker with 12 starts at 18, which
    // reads 3 from the table.
    int32_t c = 30 - match_off_the_ball;
    if (role == ROLE::midfielder && is_attacking()) {
        c -= fresh ? 2 : 1;
    } else if (role == ROLE::midfielder) {
        c -= 4;
    } else if (role == ROLE::defender) {
        // Seven times in eight a defender leaves here with his offsides and rating untouched,
        // though the draw has been used.
        if (roll_quick(8) != 0)
            return;
        c -= 6;
    } else if (role == ROLE::attacker) {
        if (fresh && match_work_rate <= 20)
            c -= 1;
        else if (!fresh && match_work_rate > 20)
            c += 1;
    }

    int32_t n = roll_quick(look_up(event_table, c));
    // A defender can lose one offside for low pace and another for low work rate; the others lose
    // one at most, even when both are low.
    if (role == ROLE::defender) {
        if (n > 0 && pace < 15)
            --n;
        if (n > 0 && match_work_rate < 15)
            --n;
    } else if (n > 0 && (pace < 15 || match_work_rate < 15)) {
        --n;
    }
    s.offsides = count_byte(n);
    if (team_stats)
        add_to(team_stats->offsides, s.offsides);
    rating_points -= 45 * s.offsides;
}

void MATCH_PLAYER::quick_sim_dribbles()
{
    if (skips_quick_figures() || is_goalkeeper())
        return;
    MATCH_PLAYER_STATS &s = *match_stats;
    const ROLE role = role_of(*this);
    const bool tired = present_condition(*this) < tired_condition;
    int32_t c;
    if (role == ROLE::midfielder && is_attacking()) {
        c = 28 - match_dribbling + (tired ? 1 : 0);
    } else if (role == ROLE::midfielder) {
        c = 26 - match_dribbling;
    } else if (role == ROLE::defender) {
        if (roll_quick(8) != 0)
            return;
        c = 24 - match_dribbling;
    } else if (role == ROLE::attacker) {
        c = (match_positioning > 20 ? 30 : match_positioning >= 10 ? 29 : 28) - match_dribbling;
        if (match_work_rate <= 9)
            c -= 1;
        if (tired)
            c += 1;
    } else {
        c = 30 - match_dribbling;
    }

    int32_t n = roll_quick(look_up(runs_table, c));
    // An attacking man loses one run at most, and for values under 10; the rest lose one for each
    // value under 15.
    if (is_attacking()) {
        if (n > 0 && (pace < 10 || match_work_rate < 10))
            --n;
    } else {
        if (n > 0 && pace < 15)
            --n;
        if (n > 0 && match_work_rate < 15)
            --n;
    }
    s.runs_past_opponent = count_byte(n);
    // A striker needs both the attacker bit and a central one. Others get half, halved on the
    // whole product: 3 runs give 225 / 2 = 112, not three times 37.
    const bool striker = (position_flags & attacker_bit) && central(*this);
    rating_points += striker ? 75 * s.runs_past_opponent : s.runs_past_opponent * 75 / 2;
}

/*
 * Rates a player for one slot of a team as a single integer, in essence a position score times a
 * quality figure. start_player_rating settles what the slot cannot change (refusals, reputations,
 * the judge's estimates, form), finish_rating_tail adds fitness, contract, relation and role
 * terms, and finish_at_position joins that quality to the position score and applies the judge and
 * age adjustment. While a KEPT_RATING_STARTS lives on the thread, rate_player_value_to_club goes
 * through it, and starts and tails are reused when one player is rated at several slots; otherwise
 * each call builds its own. The quick form shares the refusals and the position score but takes
 * current ability as the quality.
 */
#include "managers/valuation/player_rating.h"

#include "competitions/comp.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/person_parts.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "managers/market_counters.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using namespace position_flags;
namespace vc = value_criteria;

// The league-wide average match rating when no statistics are kept.
constexpr double default_average_rating = 6.8;
// The language whose speakers find every other one the harder to learn.
constexpr int32_t hard_language_id = 14;

// The position-rating table, by a 1-20 rating. A rating outside the table (a midfielder
// pulled five below his own rating, a damaged world) is held at its ends.
constexpr int32_t rating_table[21] = {-150, -124, -107, -84, -60, -50, -40, -30, -20, -10, 0,
                                      10,   20,   30,   40,  50,  60,  70,  80,  90,  100};

// From 4 up the table is (rating - 10) * 10, so 15 gives 50 and 10 gives 0; below 4 it falls
// faster, 3 giving -84. The narrowing to a signed byte comes before the clamp, so a figure of 130
// turns negative and reads entry 0.
int32_t table_value(int32_t rating)
{
    return rating_table[std::clamp<int32_t>(static_cast<int8_t>(rating), 0, 20)];
}

// Callers multiply in 64 bits first and narrow here at the end, so an overflowing product stops at
// the limit and keeps its sign.
int32_t clamp_to_int32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t clamp_to_int32(double value)
{
    // The test is negated so that a NaN, which fails any comparison, also leaves here; converting
    // it to an integer below would be undefined.
    if (!(value > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// value × factor, truncated toward zero.
int32_t part(int32_t value, double factor)
{
    // With 0.75, 25 becomes 18 and -25 becomes -18: a negative value moves up, which is why
    // callers pair this with a flat step through min or max.
    return clamp_to_int32(value * factor);
}

// A form term is held within a signed byte: letting it wrap would turn a very good form
// into a large penalty.
int32_t form_term(double value)
{
    // Callers pass the product with the component count, so the limit bites on the product: with
    // four components form moves the average by at most about 31.
    return static_cast<int32_t>(std::clamp(value, -128.0, 127.0));
}

int32_t max3(int32_t a, int32_t b, int32_t c)
{
    return std::max(a, std::max(b, c));
}

bool has_side(uint16_t position)
{
    return (position & (left | right)) != 0;
}

// A kept start's ratings, read through the player's getter names.
class KEPT_RATINGS
{
public:
    // Holds a reference, not a copy: the ratings must outlive the wrapper. position_score_of makes
    // it as a temporary for the length of one position_score call.
    explicit KEPT_RATINGS(const POSITION_RATINGS &ratings) : r(ratings) {}
    uint8_t get_goalkeeper_rating() const { return r.goalkeeper; }
    uint8_t get_sweeper_rating() const { return r.sweeper; }
    uint8_t get_defender_rating() const { return r.defender; }
    uint8_t get_defensive_midfielder_rating() const { return r.defensive_midfielder; }
    uint8_t get_midfielder_rating() const { return r.midfielder; }
    uint8_t get_attacking_midfielder_rating() const { return r.attacking_midfielder; }
    uint8_t get_attacker_rating() const { return r.attacker; }
    uint8_t get_wing_back_rating() const { return r.wing_back; }
    uint8_t get_right_side_rating() const { return r.right_side; }
    uint8_t get_left_side_rating() const { return r.left_side; }
    uint8_t get_central_rating() const { return r.central; }
    uint8_t get_free_role_rating() const { return r.free_role; }
    uint8_t get_jumping() const { return r.jumping; }
    uint8_t get_left_foot() const { return r.left_foot; }
    uint8_t get_pace() const { return r.pace; }
    uint8_t get_right_foot() const { return r.right_foot; }

private:
    const POSITION_RATINGS &r;
};

// Copies the getters that position_term, side_term and slow_defender_penalty read. A getter newly
// used there needs a field copied here too, or kept starts would score differently from a direct
// rating.
void take_position_ratings(const PLAYER &p, POSITION_RATINGS &r)
{
    r.goalkeeper = p.get_goalkeeper_rating();
    r.sweeper = p.get_sweeper_rating();
    r.defender = p.get_defender_rating();
    r.defensive_midfielder = p.get_defensive_midfielder_rating();
    r.midfielder = p.get_midfielder_rating();
    r.attacking_midfielder = p.get_attacking_midfielder_rating();
    r.attacker = p.get_attacker_rating();
    r.wing_back = p.get_wing_back_rating();
    r.right_side = p.get_right_side_rating();
    r.left_side = p.get_left_side_rating();
    r.central = p.get_central_rating();
    r.free_role = p.get_free_role_rating();
    r.jumping = p.get_jumping();
    r.left_foot = p.get_left_foot();
    r.pace = p.get_pace();
    r.right_foot = p.get_right_foot();
}

// The position's own term, by the first flag that matches.
template <typename RATINGS>
int32_t position_term(const RATINGS &p, uint16_t position, uint16_t natural, bool quick)
{
    const bool on_right = (position & right) != 0;
    const bool on_left = (position & left) != 0;
    // Positions are masks with several flags, so the order of these tests decides: a mask with
    // both defender and midfielder is scored as a defender.
    if (position & goalkeeper) {
        const int32_t g = p.get_goalkeeper_rating();
        // Quadratic, unlike the table: a keeper of 20 scores 100, one of 18 scores 24 and one of
        // 10 scores -200.
        return g * g - 300;
    }
    // A natural goalkeeper anywhere else gets a flat penalty before his outfield ratings are
    // looked at.
    if (natural & goalkeeper)
        return -200;
    if (position & sweeper)
        return table_value(p.get_sweeper_rating());
    if (position & defender)
        return table_value(p.get_defender_rating());
    const int32_t dm = p.get_defensive_midfielder_rating();
    const int32_t m = p.get_midfielder_rating();
    const int32_t am = p.get_attacking_midfielder_rating();
    // Equality, not a flag test: this holds for the bare flag with no side or centre bit. The
    // average can lift his own rating but not lower it, as dm is among the candidates: dm 14 with
    // defender 18 gives 16, so 60.
    if (position == defensive_midfielder)
        return table_value(
            (dm + std::max(std::max<int32_t>(p.get_wing_back_rating(), p.get_defender_rating()),
                           std::max(dm, m))) /
            2);
    // With a side bit the place is read as a wing back's; with other bits his own rating counts
    // alone, without the averaging above.
    if (position & defensive_midfielder)
        return table_value(has_side(position) ? p.get_wing_back_rating() : dm);
    if ((position & midfielder) && has_side(position)) {
        // A wide midfielder takes the better of his two midfield ratings. Unless quick, a forward
        // who can play that side may stand in at five below the lesser of his attacker and side
        // ratings: m 10, am 11, attacker 18, right side 17 gives 12.
        int32_t x = std::max(m, am);
        if (!quick) {
            const int32_t attacker_rating = p.get_attacker_rating();
            const int32_t right_reach = std::min<int32_t>(attacker_rating, p.get_right_side_rating()) - 5;
            const int32_t left_reach = std::min<int32_t>(attacker_rating, p.get_left_side_rating()) - 5;
            if (on_right && x < right_reach)
                x = right_reach;
            else if (on_left && x < left_reach)
                x = left_reach;
        }
        return table_value(x);
    }
    // The bare midfielder flag takes the best of the three central ratings; a mask with further
    // bits goes to the stricter rule below.
    if (position == midfielder)
        return table_value(max3(am, m, dm));
    if (position & midfielder) {
        // A midfielder who is far better further forward is pulled down from his own
        // rating, not up to the other.
        int32_t x = m;
        // With m 10 and am 16 he drops to 5; a dm of 12 then lifts him to 7, for -30. The second
        // test works on the already lowered figure, so the order counts. The result may go below
        // 0, which table_value holds at its lowest entry.
        if (m + 5 < am)
            x = m - 5;
        if (x + 5 < dm)
            x = dm - 5;
        return table_value(x);
    }
    if ((position & attacking_midfielder) && has_side(position)) {
        if (quick)
            return table_value(am);
        // Here a forward's reach counts in full, without the five taken off for a wide midfielder:
        // am 12, attacker 17, right side 15 gives 15. His plain midfield rating is the last
        // fallback.
        int32_t x = am;
        const int32_t attacker_rating = p.get_attacker_rating();
        const int32_t right_reach = std::min<int32_t>(attacker_rating, p.get_right_side_rating());
        const int32_t left_reach = std::min<int32_t>(attacker_rating, p.get_left_side_rating());
        if (on_right && right_reach > x)
            x = right_reach;
        else if (on_left && left_reach > x)
            x = left_reach;
        return table_value(std::max(x, m));
    }
    // A free-role rating can raise him but not pull him down: am 14 with free role 18 gives 16,
    // with free role 8 he stays at 14.
    if (position & attacking_midfielder)
        return table_value(std::max((p.get_free_role_rating() + am) / 2, am));
    if (position & attacker) {
        const int32_t attacker_rating = p.get_attacker_rating();
        if (quick || !has_side(position))
            return table_value(attacker_rating);
        int32_t x = attacker_rating;
        const int32_t right_reach = std::min<int32_t>(m, p.get_right_side_rating());
        const int32_t left_reach = std::min<int32_t>(m, p.get_left_side_rating());
        // On the right he is taken at the full reach, on the left five below it.
        if (on_right && x < right_reach - 5)
            x = right_reach;
        else if (on_left && x < left_reach - 5)
            x = left_reach - 5;
        return table_value(std::max(x, am));
    }
    // A mask with none of the flags above, 0 included, scores like a rating of 20, so an unnamed
    // position costs nothing.
    return 100;
}

template <typename RATINGS>
int32_t side_term(const RATINGS &p, uint16_t position)
{
    // The first matching flag decides here as well. The plain cases run from -100 at rating 0
    // through 0 at 10 to 100 at 20.
    if (position & free_role)
        return p.get_free_role_rating() * 10 - 100;
    if (position & left)
        return p.get_left_side_rating() * 10 - 100;
    // The foot gives a few points and half the side rating may stand in for the central one. Left
    // foot 20, left side 12, central 15 gives 5 + 150 - 105 = 50, the same as a plain centre of
    // 15; a weaker foot falls a little short of that.
    if (position & centre_second)
        return p.get_left_foot() / 4 +
               std::max(p.get_left_side_rating() / 2, int32_t(p.get_central_rating())) * 10 - 105;
    if (position & centre)
        return p.get_central_rating() * 10 - 100;
    // The mirror of centre_second, with the right foot and the right side.
    if (position & centre_third)
        return p.get_right_foot() / 4 +
               std::max(p.get_right_side_rating() / 2, int32_t(p.get_central_rating())) * 10 - 105;
    if (position & right)
        return p.get_right_side_rating() * 10 - 100;
    // No side or centre bit at all: full marks, as for an unnamed position.
    return 100;
}

// A defender in the middle who can neither jump nor run.
template <typename RATINGS>
int32_t slow_defender_penalty(const RATINGS &p, uint16_t position)
{
    if (!(position & defender) || !(position & any_centre))
        return 0;
    // The two figures make up for each other, and from a sum of 15 there is no penalty. Jumping 5
    // and pace 4 fall 6 short, which costs 72.
    const int32_t short_by = 15 - p.get_jumping() - p.get_pace();
    return short_by > 0 ? 2 * short_by * short_by : 0;
}

// The player's own ratings or those a kept start took from him: the terms read alike.
template <typename RATINGS>
int32_t position_score(const RATINGS &p, uint16_t natural, uint16_t position, uint32_t criteria,
                       uint16_t alt_position, bool quick)
{
    // A player with no natural position starts 100 down, whatever the slot.
    int32_t pos = natural == 0 ? -100 : 0;
    pos += (criteria & vc::plain_position) ? 150 : position_term(p, position, natural, quick);
    // Under plain_position the score is a constant 200, or 100 without a natural position; under
    // plain_side it is the position term plus 50. In both cases the side term, the slow-defender
    // penalty and the second position are left out.
    if (criteria & (vc::plain_side | vc::plain_position))
        return pos + 50;
    pos += side_term(p, position) - slow_defender_penalty(p, position);
    // A different second position weighs one third: 90 here and 30 there gives 70. The
    // natural-position and slow-defender penalties sit in the first score alone, so they too
    // shrink to two thirds.
    if (alt_position != 0 && alt_position != position) {
        const int32_t a = position_term(p, alt_position, natural, quick) + side_term(p, alt_position);
        pos = (a + 2 * pos) / 3;
    }
    return pos;
}

// The refusals both forms share; 0 when none applies.
int32_t refusal(const PLAYER &p, uint32_t criteria, int32_t age)
{
    // Tested first because start_player_rating reads the positions out of the playing data without
    // a check of its own, relying on this refusal.
    if (!p.get_playing_data())
        return value_refusals::unusable;
    if ((criteria & vc::senior_judgement) && age > 42)
        return value_refusals::too_old;
    if ((criteria & vc::under_24_only) && age > 23)
        return value_refusals::unusable;
    return 0;
}

const COMP *league_of(const TEAM_BASE *team)
{
    // dynamic_cast of a null pointer gives null, so callers may pass no team; a team that is not a
    // TEAM likewise has no league here.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

bool has_role_bit(int64_t role_bits, int32_t bit)
{
    // Shifted as an unsigned value, so role bits up to the top one read the same whatever the sign
    // of the word.
    return ((static_cast<uint64_t>(role_bits) >> bit) & 1u) != 0;
}

// The stamina-and-work role: role bit 10, or bit 7 with its flag.
bool is_running_role(int64_t role_bits, int32_t role_flags)
{
    return has_role_bit(role_bits, 10) || (has_role_bit(role_bits, 7) && (role_flags & 0x4000));
}

int32_t role_terms(const PLAYER &p, int64_t role_bits, int32_t role_flags)
{
    // Role bit 0 marks a general role whose meaning comes from role_flags; the other bits name a
    // role directly. The first three groups exclude one another, while the later terms add up.
    const auto bit = [role_bits](int32_t b) { return has_role_bit(role_bits, b); };
    const bool general = bit(0);
    int32_t q = 0;
    // Fractions are taken exactly: two thirds of 3 is 2.
    if (bit(2) || (general && (role_flags & 0x2))) {
        q += (p.get_technique() - 10) * 2 / 3;
        // A midfielder already at 20 has passing counted from 10 up, which makes this term two
        // points smaller: passing 15 gives 1 where another player gets 3.
        q += p.get_midfielder_rating() == 20 ? (p.get_passing() - 10) / 5 : p.get_passing() / 5;
    } else if (bit(3) || (general && (role_flags & 0x4))) {
        q += (p.get_jumping() - 10) * 2 / 5 + (p.get_pace() - 10) * 2 / 5 + (p.get_stamina() - 10) * 2 / 5;
    } else if (bit(4) || (general && (role_flags & 0x8))) {
        q += (p.get_jumping() - 10) * 2 / 3 + (p.get_pace() - 10) * 2 / 3 + (p.get_stamina() - 10) * 2 / 3;
    }
    if (is_running_role(role_bits, role_flags)) {
        const int32_t s = p.get_stamina() - 15;
        const int32_t w = p.get_work_rate() - 15;
        // Multiplying the absolute value by the signed one squares the distance but keeps its
        // sign: stamina 20 adds 10, stamina 10 takes 10 off.
        q += std::abs(s) * s * 2 / 5 + std::abs(w) * w * 2 / 5 + p.get_anticipation() / 10;
    }
    if (bit(16))
        q += p.get_positioning() / 7;
    else if (bit(17))
        q += p.get_marking() / 7;
    if (bit(35))
        q += p.get_free_role_rating() - 20 + p.get_movement() / 9 + p.get_vision() / 10;
    if (bit(37))
        q += (p.get_stamina() - 10) / 2 + p.get_vision() / 15 + p.get_finishing() / 15;
    if (bit(39))
        q += p.get_dribbling() / 7;
    if (bit(43))
        q += (p.get_technique() - 10) / 3 + (p.get_strength() - 10) / 2;
    if (bit(6))
        q += p.get_long_shots() / 14 + p.get_finishing() / 14 + (p.get_flair() - 10) / 2;
    return q;
}

// The transfer manager's permit record of the player: the counted matches he played and
// missed.
bool find_work_permit_record(const PERSON &player, int32_t &played, int32_t &missed)
{
    // Cleared first, so the counts are defined for the caller even when no record is found.
    played = 0;
    missed = 0;
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    const int32_t at = manager ? manager->find_work_permit(&player) : -1;
    if (at < 0)
        return false;
    const WORK_PERMIT *permit = manager->get_work_permits().get(at);
    played = permit->matches_played;
    missed = permit->matches_missed;
    return true;
}

// The work-permit weight of a first-team contract: a foreign player who needs a permit
// and has played too little to keep it. Answers the change and whether a record applied.
struct PERMIT_CHECK
{
    // False when the checks are off, when no permit is needed or when no record is kept. True with
    // a total of 0 means that a record exists but no match has counted yet, and callers treat that
    // case on its own.
    bool applies = false;
    int32_t total = 0;
    int32_t percentage = 0;
};

PERMIT_CHECK check_work_permit(const PLAYER &p, const TEAM_BASE *team, uint32_t criteria)
{
    PERMIT_CHECK check;
    if (criteria & vc::no_work_permit_checks)
        return check;
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    if (!manager || !manager->needs_work_permit(&p, team))
        return check;
    int32_t played = 0;
    int32_t missed = 0;
    if (!find_work_permit_record(p, played, missed))
        return check;
    check.applies = true;
    check.total = played + missed;
    // The product is taken in 64 bits, and a total of 0 is kept from the division. 7 played and 3
    // missed gives 70, the first percentage that callers no longer count as too little.
    if (check.total > 0)
        check.percentage = static_cast<int8_t>(int64_t(played) * 100 / check.total);
    return check;
}

// The less of his matches he has played, the larger the bonus: 40% gives 30, 69% gives 16, 70%
// gives nothing. A record without matches is worth 50 if no_record_rule is set, which the caller
// decides by squad status.
int32_t permit_bonus(const PERMIT_CHECK &check, bool no_record_rule)
{
    if (!check.applies)
        return 0;
    if (check.total > 0)
        return check.percentage < 70 ? 50 - check.percentage / 2 : 0;
    return no_record_rule ? 50 : 0;
}

// How the contract looks to the transfer market: an unhappy player is easier to prise
// away, a regular in the first team harder.
int32_t market_contract_term(const PLAYER &p, const CONTRACT &k, const TEAM_BASE *team,
                             const NON_PLAYER *judge, uint32_t criteria, int32_t fitness_percent)
{
    const uint32_t first = k.get_happiness_low();
    const uint32_t second = k.get_happiness_high();
    const int32_t h_value = k.happiness;
    // Columns: weak, middle and strong judges, and no judge. A stronger judge sees
    // through the player's moods; each share is taken exactly (two thirds of 3 is 2).
    int32_t column = 3;
    if (judge) {
        const int32_t a9 = judge->get_attribute(9);
        const int32_t a24 = judge->get_attribute(24);
        // Both attributes must be low for the weak column: attribute 9 at 3 with attribute 24 at
        // 12 already reads as the middle one.
        column = a9 < 6 && a24 < 10 ? 0 : a9 < 16 ? 1 : 2;
    }
    struct SHARE
    {
        int32_t numerator;
        int32_t denominator;
    };
    static const SHARE shares[3][4] = {
        {{4, 5}, {2, 3}, {1, 2}, {2, 3}}, {{2, 3}, {1, 2}, {2, 5}, {1, 2}}, {{1, 2}, {2, 5}, {1, 3}, {2, 5}}};
    int32_t row = -1;
    // The rows go from the largest shares to the smallest and the first match decides, so one flag
    // of the top group outweighs whatever else is set.
    if (first & 0x2808)
        row = 0;
    else if ((first & 0x41) || (second & 0x20008))
        row = 1;
    else if (first || second)
        row = 2;
    int32_t h = 0;
    if (row >= 0) {
        const SHARE &share = shares[row][column];
        // Once a flag is set it costs at least 25. In the first row without a judge, happiness of
        // -60 gives -40, while -30 would give -20 and is taken as -25. With no flag set, happiness
        // plays no part.
        h = std::min(h_value * share.numerator / share.denominator, -25);
    }
    switch (k.get_squad_status()) {
    case 1:
        // This status passes false, so a permit record without counted matches adds nothing; the
        // next two statuses pass true and get 50 for it.
        h += 25 + permit_bonus(check_work_permit(p, team, criteria), false);
        break;
    case 2:
        h += 15 + permit_bonus(check_work_permit(p, team, criteria), true);
        break;
    case 3:
        if (criteria & vc::no_work_permit_checks) {
            h += 10;
        } else {
            // Fitness is neutral at 90%: 100% adds 25 and 80% takes 25 off. When the permit checks
            // are off a flat 10 stands in for both terms.
            h += (int32_t(k.spare_b) - int32_t(k.spare_a)) * 5 + clamp_to_int32(2.5 * fitness_percent - 225);
            h += permit_bonus(check_work_permit(p, team, criteria), true);
        }
        break;
    case 7:
        h -= 20;
        break;
    default:
        break;
    }
    return h;
}

int32_t squad_status_contract_term(const PLAYER &p, const CONTRACT &k, const TEAM_BASE *team,
                                   uint32_t criteria)
{
    switch (k.get_squad_status()) {
    case 1:
    case 2:
    case 3: {
        const PERMIT_CHECK check = check_work_permit(p, team, criteria);
        // The penalty eases as he plays: no counted match gives -75, 40% gives -55, 69% gives -41,
        // and from 70%, or when no record applies, it is -25.
        if (check.applies && check.total == 0)
            return -75;
        if (check.applies && check.percentage < 70)
            return check.percentage / 2 - 75;
        return -25;
    }
    case 4:
    case 5:
    case 8:
        return 25;
    default:
        return 0;
    }
}

struct RATING_STATE
{
    // v is the sum of the components and n their number; the rating in progress is v / n. Form
    // terms are multiplied by n before they are added, so they shift the average by their own size
    // without counting as components.
    int32_t v = 0;
    int32_t n = 0;
    // Negative when no floor is armed.
    int32_t floor = -1;

    // The running ability falls below the floor.
    bool below_floor() const { return floor >= 0 && n > 0 && int64_t(v) * 200 / n < floor; }
};

// The ability components: reputations, statistics, the judge's estimates and form. False
// when the running figure falls below an armed floor.
bool add_ability_components(const PLAYER &p, const VALUE_REQUEST &r, RATING_STATE &s, int32_t reference,
                            int32_t age, bool own_club, bool current_team, int32_t days)
{
    const uint32_t criteria = r.criteria;
    if (criteria & vc::national_reputation) {
        // Assigned, not added, as this is the first component: it must stay ahead of the others or
        // it would wipe them out. A reputation of 7500 counts as 150.
        s.v = p.get_current_reputation() / 50;
        s.n = 1;
        if (s.below_floor())
            return false;
    }
    if (criteria & vc::world_reputation) {
        if (const NATION *nation = p.get_nationality()) {
            s.n += 1;
            // The weaker his nation's reputation, the less his own counts: 6000 gives 120 for a
            // nation at 10000 and 80 for one at 5000. Without a nationality the component is left
            // out and not counted.
            s.v += clamp_to_int32(p.get_world_reputation() /
                                  ((2 - nation->get_nation_reputation() * 0.0001) * 50));
            if (s.below_floor())
                return false;
        }
    }
    if (criteria & vc::local_reputation) {
        s.n += 1;
        s.v += p.get_home_reputation() / 50;
        if (s.below_floor())
            return false;
    }
    const bool with_stats =
        (criteria & (vc::international_rating | vc::recent_form | vc::form)) && !p.is_virtual();
    const PLAYER_STATS_INFO *stats = with_stats ? p.get_stats_info() : nullptr;
    if ((criteria & vc::international_rating) && stats) {
        const int32_t rating = clamp_to_int32(20 * stats->get_stat(player_stat_ids::average_rating, 4, 6.5));
        // A rating of 7.5 counts as 150. A 0 enters neither the sum nor the count, so it cannot
        // drag the average down.
        if (rating != 0) {
            s.v += rating;
            s.n += 1;
        }
    }
    int32_t estimate = -1;
    if (r.judge && (criteria & vc::judged_ability)) {
        int32_t base = reference;
        // The average goes back to the reputation scale for the judge: 140 becomes 7000. The new
        // reference replaces the one passed in and is read again by the potential estimate and the
        // form target.
        if (s.n > 0)
            reference = base = s.v * 50 / s.n;
        estimate = r.judge->judge_player_ability(&p, 2, base);
        s.v += estimate;
        s.n += 1;
        if (s.below_floor())
            return false;
    }
    if (r.judge && (criteria & vc::judged_potential)) {
        int32_t base = reference;
        if (s.n > 0) {
            // At his own club the base is midway between his real potential and the average so
            // far: potential 160 and average 140 give 7500, which is 150 times 50. Other clubs
            // have the average alone. The average already includes the ability estimate.
            base = own_club ? p.get_potential_ability() * 25 + s.v * 25 / s.n : s.v * 50 / s.n;
            reference = base;
        }
        int32_t e = r.judge->judge_player_ability(&p, 1, base);
        if (age > 34)
            e -= 25;
        else if (age > 31)
            e -= 10;
        const int32_t acceleration = p.get_acceleration();
        if (acceleration <= 5)
            e -= 10;
        else if (acceleration < 10)
            e -= 5;
        const int32_t pace = p.get_pace();
        if (pace <= 5)
            e -= 15;
        else if (pace < 10)
            e -= 10;
        // The cuts for age, acceleration and pace may not take his potential below his present
        // ability as judged. -1 means that no ability was estimated.
        if (estimate != -1 && e < estimate)
            e = estimate;
        s.v += e;
        s.n += 1;
        if (s.below_floor())
            return false;
    }
    // The form terms below come after the last floor test, so poor form alone does not lead to a
    // refusal.
    if (!stats || !(criteria & (vc::recent_form | vc::form)))
        return true;

    const PLAYER_STATS_MANAGER *manager = get_player_stats_manager();
    double average = manager ? manager->get_average_rating(false) : default_average_rating;
    // Every form term divides by the average; damaged pools must not make it 0.
    if (!(average > 0))
        average = default_average_rating;
    // A new arrival at his own club is judged partly on an ordinary 7.5 while the judge
    // gets to know him.
    const bool settling = current_team && r.judge && days < 365;
    if (criteria & vc::recent_form) {
        double x = 0.2 * static_cast<int8_t>(stats->get_form_value());
        // At day 0 the figure is a pure 7.5, at day 365 wholly his own, with a straight line
        // between. The settling flag requires fewer than 365 days, so the first weight stays
        // positive.
        if (settling)
            x = ((365 - days) * 7.5 + x * days) / 365;
        // A figure equal to the average adds nothing. At an average of 6.8 a figure of 8.0 gives
        // about 3.5 per component, so 10 for three components. A figure of 0 or less is skipped.
        if (x > 0)
            s.v += form_term(std::trunc((x * 20 / average - 20) * s.n));
    }
    if (criteria & vc::form) {
        double target = average;
        // A player whose average is above 150 is measured against a higher mark: 156 sets it 0.3
        // above the league average, and from 160 the half-point limit holds.
        if (s.n > 0 && s.v / s.n > 150)
            target = std::min(average + (s.v / s.n - 150) * 0.05, average + 0.5);
        else if (static_cast<int16_t>(reference) > 7500)
            target = std::min(average + (static_cast<int16_t>(reference) - 150) * 0.05, average + 0.5);
        double rating = stats->get_stat(player_stat_ids::picking_rating, stat_categories::overall, target);
        if (rating == 0)
            rating = average;
        // An older player's good form is held just above the average, while his bad form counts in
        // full.
        if (age > 33)
            rating = std::min(rating, average + 0.125);
        if (settling) {
            const double blended = ((365 - days) * 7.5 + rating * days) / 365;
            const int32_t age_limit = p.get_goalkeeper_rating() >= 15 ? 35
                                      : p.get_attacker_rating() >= 15 ? 33
                                                                      : 34;
            // Past the age limit for his kind, a blended figure above the average is moved halfway
            // back to it, so the ordinary 7.5 of the first months flatters an ageing arrival less.
            rating = age > age_limit && blended > average ? (average + blended) / 2 : blended;
        }
        // Scales the average to 85, so average form adds nothing. At 6.8 the factor is 12.5: a
        // rating of 7.2 gives 5 per component. More than 1.2 above the average the gap counts
        // double, so 8.4 gives 40 where it would give 20.
        const double k = 85 / average;
        if (rating > average + 1.2)
            s.v += form_term(std::trunc((2 * rating * k - 170) * s.n));
        else if (rating > 0)
            s.v += form_term(std::trunc((rating * k - 85) * s.n));
        if (current_team) {
            double own = stats->get_stat(player_stat_ids::picking_rating, stat_categories::non_competitive,
                                         0.9 * rating);
            if (own == 0)
                own = average;
            if (own > 0)
                s.v += form_term(std::trunc((0.5 * own * k - 43) * s.n));
            const double points =
                stats->get_stat(player_stat_ids::points_per_game, stat_categories::overall, 1.35);
            // 1.5 points a game is neutral and 2.0 adds 10 per component. A 0 is skipped. This
            // term has the 32-bit limit, not the signed-byte one of the other form terms.
            if (points != 0)
                s.v += clamp_to_int32(std::trunc((20 * points - 30) * s.n));
        }
    }
    return true;
}

// The fitness after fatigue, as a 16-bit figure.
int16_t fitness_after_fatigue(const PLAYER &p, uint32_t criteria, int32_t fitness, int32_t age)
{
    // A candidate for a rest keeps his figure here; his fatigue is looked at separately in
    // finish_rating_tail.
    if (criteria & vc::rest_candidate)
        return static_cast<int16_t>(fitness);
    const int32_t f = p.get_fatigue();
    if (f <= 500)
        return static_cast<int16_t>(fitness);
    // The gentle form takes off a third of the fatigue above 500, the full form below all of it:
    // at 800 that is 100 against 300. Both start from nothing at 500, so there is no jump.
    if (criteria & vc::gentle_fatigue)
        return static_cast<int16_t>(fitness + (500 - f) / 3);
    int32_t u = fitness - f + 500;
    // Past 900 tiredness tells the more the older he is. A child has no such term: the
    // divisor would be 0.
    const int32_t divisor = age * age / -12;
    if (f > 900 && divisor != 0)
        u += (f - 900) * (f - 900) / divisor;
    return static_cast<int16_t>(u);
}

// The judge's eye for the qualities of the position: a term adds u × (X - c) × w.
int32_t judge_terms(const PLAYER &p, const NON_PLAYER &judge, uint16_t position, int32_t u)
{
    const auto term = [u](int32_t x, double w) { return clamp_to_int32(std::trunc(double(u) * x * w)); };
    const auto weight = [&judge](int32_t code, double scale) { return judge.get_attribute(code) * scale; };
    const double w4 = weight(4, 0.1);
    // Despite the name these terms are not the keeper's alone: he is judged by them and nothing
    // else, while defenders, midfielders and attackers get them on top of their own.
    const auto keeper_terms = [&]() {
        return term(p.get_attribute_7() - 10, w4) + term(10 - p.get_dirtiness(), w4) +
               term(p.get_attribute_5() - 10, w4);
    };
    int32_t d = 0;
    if (position & goalkeeper)
        return keeper_terms();
    // The first match decides, so a mask with defender and a midfield flag is judged as a
    // defender. Flair, vision and technique have no centre subtracted here and simply add up.
    if (position & defender) {
        const double w0 = weight(0, 0.05);
        d += term(p.get_flair(), w0) + term(p.get_vision(), w0) + term(p.get_technique(), w0);
        d += term(p.get_work_rate() - 10, weight(3, 0.1));
        d += keeper_terms();
        d += term(p.get_marking() - 20, weight(7, 0.1));
        const double w8 = weight(8, 0.1);
        d += term(p.get_anticipation() - 15, w8) + term(p.get_positioning() - 15, w8);
        const double w10 = weight(10, 0.025);
        d += term(p.get_work_rate() - 15, w10) + term(p.get_teamwork() - 15, w10) +
             term(p.get_stamina() - 15, w10);
        return d;
    }
    const bool midfield = (position & (defensive_midfielder | midfielder | attacking_midfielder)) != 0;
    // A position with none of these flags, such as a sweeper, leaves just the caller's fixed
    // deduction.
    if (!midfield && !(position & attacker))
        return 0;
    d += u * p.get_flair();
    const double w0 = weight(0, 0.1);
    const double w3 = weight(3, 0.1);
    const double w10 = weight(10, 0.1);
    d += term(p.get_vision() - 10, w0) + term(p.get_technique() - 10, w0) + term(p.get_dribbling() - 10, w0);
    // An attacker's strength, heading, jumping and work rate have to pass 15 before they count for
    // him, a midfielder's 10; passing counts for the midfielder alone.
    const int32_t c = midfield ? 10 : 15;
    if (midfield)
        d += term(p.get_passing() - 10, w0);
    d += term(p.get_heading() - c, w3) + term(p.get_jumping() - c, w3) + term(p.get_strength() - c, w3) +
         term(p.get_work_rate() - c, w3);
    d += keeper_terms();
    d += term(p.get_work_rate() - 15, w10) + term(p.get_teamwork() - 15, w10) +
         term(p.get_stamina() - 15, w10);
    return d;
}

// The adjustment for the judge's eye and the player's age (criteria 0x1000 or 0x4000,
// a positive rating), with the youth versatility bonus.
int64_t adjust_for_judge_and_age(const PLAYER &p, const VALUE_REQUEST &req, int64_t r, int32_t age,
                                 const TEAM_BASE *own_team, const CLUB *valuing_club, const CONTRACT *k)
{
    const uint32_t criteria = req.criteria;
    const uint16_t position = req.position;
    const bool senior = (criteria & vc::senior_judgement) != 0;
    const bool potential = (criteria & vc::judged_potential) != 0;
    // The rating at entry: the limits on the age gains are shares of this figure and not of one
    // already moved by the judge's eye.
    const int64_t r0 = r;
    // One four-hundredth of the rating, so the judge's terms grow with it: a rating of 40000 gives
    // 100.
    const int32_t u = clamp_to_int32(std::trunc(0.0025 * r));
    const int32_t peak = (position & goalkeeper) ? (potential ? 25 : 28)
                         : (position & defender) ? (potential ? 23 : 27)
                                                 : (potential ? 21 : 25);
    if (const NON_PLAYER *judge = req.judge) {
        // The fixed deduction means that the qualities must first earn back 30 units before the
        // judge raises a player. Either way his eye moves the rating by at most a tenth: 4000 at
        // 40000.
        int64_t d = -30 * int64_t(u) + judge_terms(p, *judge, position, u);
        const int64_t limit = static_cast<int64_t>(0.1 * r);
        r += std::clamp(d, -limit, limit);
        if (senior) {
            if (judge->get_nationality() && judge->get_nationality() == p.get_nationality())
                r += static_cast<int64_t>(0.1 * r);
            const int32_t a12 = judge->get_attribute(12);
            if (age > peak) {
                // Attribute 12 of 5 is neutral, a higher one costs the player points for each year
                // past his peak, a lower one gives some: at 10, six years past the peak cost 900.
                // From 11 up the step stays at 150.
                int64_t t = (a12 < 11 ? a12 * 30 - 150 : 150) * int64_t(age - peak);
                // A negative figure is a gain, since it is subtracted below. It is dropped after
                // 31 and halved from 29 to 31, so even a judge fond of age stops rewarding it.
                if (t < 0) {
                    if (age > 31)
                        t = 0;
                    else if (age >= 29)
                        t /= 2;
                } else if (t > 0) {
                    const uint8_t status = own_team ? p.get_squad_status_at(own_team) : 0;
                    // The two increases exclude one another: an outfield player of 36 or more gets
                    // 3.5 times the deduction, otherwise one over 31 with squad status 2 or 3 gets
                    // 2.5 times.
                    if (p.get_goalkeeper_rating() <= 14 && age >= 36)
                        t = static_cast<int64_t>(3.5 * t);
                    else if (age > 31 && (status == 2 || status == 3))
                        t = static_cast<int64_t>(2.5 * t);
                }
                // Limits the gain to 5% of the rating at entry; a deduction has no limit here.
                r -= std::max(t, static_cast<int64_t>(-0.05 * r0));
            } else {
                const int32_t years = std::max(age - 18, 1);
                // At or under the peak 10 is the neutral value: attribute 12 of 15 gains a
                // 22-year-old 5 * 4 * 30 = 600, and 5 costs him as much. The gain is dropped below
                // 18 and halved at 18 and 19.
                int32_t t = static_cast<int16_t>((10 - a12) * years * 30);
                if (t < 0) {
                    if (age < 18)
                        t = 0;
                    else if (age <= 19)
                        t /= 2;
                }
                // A young player's gain may reach half the rating at entry, ten times the share
                // allowed past the peak.
                r -= std::max<int64_t>(t, static_cast<int64_t>(-0.5 * r0));
            }
        }
    } else {
        const COMP *league = league_of(req.team);
        const COMP *own_league = league_of(own_team);
        // A league can only come from a team, so req.team is known to be present inside this
        // branch.
        if (league && !league->is_active(true) && league != own_league) {
            if (own_team && own_league) {
                const int8_t gap =
                    static_cast<int8_t>(static_cast<uint8_t>(league->get_reputation_level()) -
                                        static_cast<uint8_t>(own_league->get_reputation_level()));
                r -= static_cast<int16_t>(1000 * gap);
            }
            if (own_team) {
                const NATION *nation = req.team->get_nation();
                const NATION *own_nation = own_team->get_nation();
                const bool apart =
                    nation && own_nation && nation->get_continent() != own_nation->get_continent();
                // Between continents the cut is 70% when both nations have a wealth level above 1,
                // otherwise 15%.
                if (apart && nation->club_wealth_level > 1 && own_nation->club_wealth_level > 1)
                    r += static_cast<int64_t>(-0.7 * r);
                else if (apart)
                    r += static_cast<int64_t>(-0.15 * r);
            }
            const TEAM *side = dynamic_cast<const TEAM *>(req.team);
            // Player reputation 7500 against a team at 5000 is out of reach, as 1.4 times 5000 is
            // 7000. The cut works on what is left: after a 70% cut above, 40000 is down to 12000
            // and becomes 3600.
            if (side && 1.4 * side->get_reputation() < p.get_current_reputation())
                r += static_cast<int64_t>(-0.7 * r);
        }
    }
    if (senior) {
        if (k && (k->transfer_status & (1 | 8)) && req.team != own_team)
            r += static_cast<int64_t>(0.05 * r);
        if (p.is_injured()) {
            const int32_t days_left = p.get_longest_absence();
            // Elsewhere each day of absence costs 200. At his own club the first 100 days are free
            // and the rest cost the same, so 130 days take 6000 off.
            if (p.get_club() != valuing_club)
                r -= 200 * int64_t(days_left);
            else if (days_left > 100)
                r += 20000 - 200 * int64_t(days_left);
        }
        const int32_t i = p.get_injury_proneness(false);
        // A proneness of 10 is neutral. Above it the cost grows with the square, 15 costing 1250;
        // below it each step gains 200, up to 2000 at 0.
        if (i > 9)
            r -= 50 * int64_t(i - 10) * (i - 10);
        else
            r += 2000 - 200 * i;
    }
    if (age <= 29 && !(position & goalkeeper)) {
        // Eight ratings are halved one by one, each rounded down, so twenties throughout give 80.
        // The bonus comes in steps of 200 because the square is divided as an integer first: 36
        // gives 200 and 50 gives 600.
        const int32_t s = p.get_sweeper_rating() / 2 + p.get_defender_rating() / 2 +
                          max3(p.get_defensive_midfielder_rating(), p.get_midfielder_rating(),
                               p.get_attacking_midfielder_rating()) /
                              2 +
                          p.get_wing_back_rating() / 2 + p.get_attacker_rating() / 2 +
                          p.get_left_side_rating() / 2 + p.get_right_side_rating() / 2 +
                          p.get_central_rating() / 2;
        if (s > 35)
            r += ((s - 20) * (s - 20) / 250) * 200;
    }
    return r;
}

} // namespace

int32_t get_position_score(const PLAYER &player, uint16_t position, uint32_t criteria, uint16_t alt_position,
                           bool quick)
{
    // Without playing data the player is not refused here: he counts as having no natural position
    // and takes that penalty.
    const PLAYING_DATA *data = player.get_playing_data();
    const uint16_t natural = data ? data->get_positions().get_flags() : 0;
    return position_score(player, natural, position, criteria, alt_position, quick);
}

int32_t rate_player_quick_value_to_club(const PLAYER &player, const VALUE_REQUEST &request)
{
    const int32_t age = player.get_age(nullptr);
    if (const int32_t refused = refusal(player, request.criteria, age))
        return refused;
    const int64_t g =
        get_position_score(player, request.position, request.criteria, request.alt_position, true);
    const int64_t c = player.get_current_ability();
    // An exact match of the criteria: with any further bit set the score is combined with his
    // ability as usual.
    if (request.criteria == vc::position_score_only)
        return clamp_to_int32(g);
    // Multiplying a negative score by ability would punish the better player more, so the distance
    // to 500 is used: at -20, ability 150 gives -7000 and ability 50 gives -9000.
    if (g < 0)
        return clamp_to_int32((500 - c) * g);
    if (c > 0)
        return clamp_to_int32(g * c);
    // With an ability of 0 or less a product would lose the score or turn its sign, so the two are
    // added.
    return clamp_to_int32(g + c);
}

namespace {

void start_player_rating(const PLAYER &p, const VALUE_REQUEST &r, PLAYER_RATING_START &start)
{
    // Reset first, because a kept entry passes in a start that may hold an earlier request's
    // figures.
    start = PLAYER_RATING_START();
    const uint32_t criteria = r.criteria;
    const int32_t age = p.get_age(nullptr);
    start.age = age;
    if (const int32_t refused = refusal(p, criteria, age)) {
        // An answered start is complete as it stands: the later steps must return its answer
        // before reading any other field.
        start.answered = true;
        start.answer = refused;
        return;
    }

    TEAM_BASE *team = r.team;
    const CLUB *valuing_club = team ? team->get_club() : nullptr;
    const TEAM_BASE *own_team = p.get_club_team();
    const CLUB *own_club = own_team ? own_team->get_club() : nullptr;
    const bool at_own_club = valuing_club && valuing_club == own_club;
    const bool current_team = team && team == own_team;
    const int32_t days = p.get_days_at_club(false);
    start.valuing_club = valuing_club;
    start.own_team = own_team;
    start.at_own_club = at_own_club;
    // Looked up with the valuing team, so a contract in the start implies that there is a team;
    // the contract terms rely on it.
    start.contract = team ? p.get_contract_with(team) : nullptr;
    start.days = days;
    start.natural = p.get_playing_data()->get_positions().get_flags();

    // Under these criteria the fitness stays at the start's default and no reading is taken.
    if (!(criteria & (vc::rest_candidate | vc::no_fitness))) {
        start.fitness = (criteria & vc::match_practice) ? p.get_fitness(false) : p.get_average_fitness(false);
        start.fitness_percent = start.fitness / 100;
    }
    RATING_STATE s;
    // A strict request arms a floor of 0, which refuses just a negative average; otherwise a
    // negative min_value leaves the floor unarmed.
    s.floor = r.strict != 0 ? 0 : r.min_value;

    int32_t reference = 0;
    // The figure the judge's estimates begin from when no component has been counted: his real
    // reputation at his own club, else as the judge or failing that the club sees it, else 0.
    if (at_own_club)
        reference = p.get_current_reputation();
    else if (r.judge)
        reference = p.get_reputation_seen_by(r.judge, true);
    else if (valuing_club)
        reference = valuing_club->get_reputation_seen_by(&p, true);

    if (!add_ability_components(p, r, s, reference, age, at_own_club, current_team, days)) {
        start.answered = true;
        start.answer = value_refusals::unusable;
        return;
    }

    int32_t q = 0;
    if (s.n > 0) {
        q = s.v / s.n;
        // Quality above 150 is stretched by half: 170 becomes 180.
        if (q > 150)
            q = clamp_to_int32(std::trunc((q - 150) * 1.5 + 150));
        // A small variation of the person's own, the same for the same seed. An
        // unregistered person (id -1) has no variation: its divisor would be 0.
        const int32_t divisor = p.get_unique_id() % 20 + 1;
        // The seed is the fifth entry, so a choices array needs five. Seed 95 with id 59 divides
        // by 20 and adds 5; with id 44 it divides by 5 and takes 10 off.
        if (r.choices && r.choices[4] != 0 && divisor != 0)
            q += r.choices[4] % divisor - 10;
    }

    if ((criteria & vc::morale) && !p.is_virtual())
        q += part(p.get_form() - 10, 0.8);
    start.quality = q;
}

// The position noted for him at the team when the request asks for its bonus, else 0.
uint16_t noted_position_of(const PLAYER &p, const VALUE_REQUEST &r)
{
    const uint32_t criteria = r.criteria;
    return (criteria & vc::noted_position) && !(criteria & vc::plain_position) ? p.get_noted_position(r.team) : 0;
}

// Whether the slot is the one noted for him at the team: its bonus joins his quality before
// the terms that scale it.
bool is_noted_slot(const PLAYER &p, const VALUE_REQUEST &r)
{
    // 0 stands for no noted position, so a request without a position must not match it.
    return r.position != 0 && noted_position_of(p, r) == r.position;
}

// The terms of the finish after the position score. The position only picks out the noted
// slot's bonus and a keeper's exemption from the match-practice blend, so the quality, with
// or without that bonus, is the same at every other slot.
void finish_rating_tail(const PLAYER &p, const VALUE_REQUEST &r, const PLAYER_RATING_START &start, bool noted,
                        PLAYER_RATING_TAIL &tail)
{
    // The position must not be read in this function: one tail serves several slots, and what
    // depends on the slot arrives through noted or waits for finish_at_position.
    const uint32_t criteria = r.criteria;
    TEAM_BASE *team = r.team;
    const int32_t age = start.age;
    const CLUB *valuing_club = start.valuing_club;
    const TEAM_BASE *own_team = start.own_team;
    const bool at_own_club = start.at_own_club;
    const CONTRACT *k = start.contract;
    const int32_t days = start.days;
    const int32_t fitness = start.fitness;
    const int32_t fitness_percent = start.fitness_percent;

    // Cleared before the early return below, since a tail may be refilled for other roles or
    // choices.
    tail.far_from_fit = false;
    tail.practice_blend = false;
    tail.generated_side = false;
    int32_t q = start.quality;
    if (noted) {
        const int32_t f = p.get_fatigue();
        const int32_t tired = f <= 1000 ? 0 : (criteria & vc::gentle_fatigue) ? f / 25 : f / 10;
        // Fitness 95% at fatigue 1200 adds 190 - 120 = 70, or 142 with the gentle divisor. It goes
        // in before the language and relation factors, which scale it too.
        q += 2 * fitness_percent - tired;
    }
    if (criteria & vc::tactic_roles)
        q += role_terms(p, r.role_bits, r.role_flags);
    if (valuing_club && valuing_club->get_nation() && p.get_nationality() &&
        valuing_club->get_nation()->get_first_language() != p.get_nationality()->get_first_language())
        adjust_player_value_for_language(p, valuing_club, q, criteria);

    if (!(criteria & vc::no_fitness)) {
        int32_t u = fitness_after_fatigue(p, criteria, fitness, age);
        if (u < 5750) {
            // Too unfit to be weighed: the fitness is kept in place of a quality, which stays
            // unset. finish_at_position tests this flag before anything else.
            tail.far_from_fit = true;
            tail.fitness_left = u;
            return;
        }
        if (is_running_role(r.role_bits, r.role_flags))
            u = static_cast<int32_t>(std::trunc(double(u) * u * 0.0001)) + (p.get_stamina() - 15) * 50;
        // Two slopes that nearly meet at 9000: 9500 costs 5, 9000 costs 10, 8000 costs 40.
        q += u > 8999 ? (u - 10000) / 100 : u * 3 / 100 - 280;
        if (p.is_injured())
            q -= p.get_longest_absence() + 20;
    }
    if ((criteria & vc::match_practice) && team && p.get_match_fitness(false) < 10000) {
        const int32_t m = p.get_match_fitness(true);
        // A lack of match practice raises the quality, by the square of the shortfall: 70 gives
        // 900, so 90 with a divisor of 10.
        const int32_t lack = (100 - m) * (100 - m);
        int32_t divisor = 10;
        if (team->get_kind() == 0) {
            const int32_t status = k ? k->get_squad_status() : -1;
            // For a team of kind 0 the squad status sets the weight. Other statuses, or no
            // contract, give 0, which means no term and no blend and must not reach the division.
            divisor = status == 1 || status == 2 || status == 3 || status == 8 ? 10
                      : status == 4 || status == 5                             ? 30
                                                                               : 0;
        }
        if (divisor != 0) {
            q += lack / divisor;
            tail.practice_blend = true;
        }
    }
    if ((criteria & vc::rest_candidate) && p.get_stamina() > 14 && p.get_injury_proneness(false) < 8 &&
        p.get_fatigue() < 500)
        q -= 200;
    if (valuing_club) {
        // The lower of a flat and a relative cut: 100 falls to 75, 20 to 10. The flat step also
        // makes sure a negative quality gets worse, since three quarters of -40 would be better
        // than -40. The gains use max for the same reason.
        if (p.get_relation_level_kind4(valuing_club) != 0)
            q = std::min(q - 10, part(q, 0.75));
        else if (p.get_relation_level_kind3(valuing_club) != 0)
            q = std::max(q + 10, part(q, 1.1));
    }
    if (r.judge) {
        if (r.judge->get_relation_level_kind2(&p) != 0)
            q -= 50;
        if (r.judge->get_relation_level_kind1(&p) != 0)
            q = std::max(q + 20, part(q, 1.25));
    }
    if ((criteria & vc::team_influence) && team) {
        // The player in the first entry of choices gets a flat 100 in place of his influence.
        if (r.choices && r.choices[0] == p.get_unique_id()) {
            q += 100;
        } else {
            const int32_t influence = p.get_team_influence(team, r.judge);
            // Negative influence counts as 0, which also keeps the root defined. The root flattens
            // the scale: 9,000,000 gives 9, and the limit of 20 is reached at 40,000,000.
            const int32_t t =
                influence < 0 ? 0 : static_cast<int32_t>(0.1 * std::sqrt(double(influence / 1000)));
            q += std::clamp(t, 0, 20);
        }
    }
    if ((criteria & vc::nationality_penalty) && valuing_club) {
        NATION *club_nation = valuing_club->get_nation();
        if (club_nation && club_nation != p.get_nationality() && !p.has_other_nationality(club_nation))
            q -= 50;
    }
    if ((criteria & vc::earlier_choices) && r.choices) {
        const int32_t id = p.get_unique_id();
        q += id == r.choices[1] ? 30 : id == r.choices[2] ? 20 : id == r.choices[3] ? 10 : 0;
    }
    if (k && (criteria & vc::market_contract)) {
        // The two contract views exclude one another, and the market one wins when both are asked
        // for.
        q += market_contract_term(p, *k, team, r.judge, criteria, fitness_percent);
    } else if (k && (criteria & vc::squad_status_contract)) {
        q += squad_status_contract_term(p, *k, team, criteria);
        if (!(criteria & (vc::gentle_fatigue | vc::no_fitness))) {
            const int32_t f = p.get_fatigue();
            // Both terms start from nothing at their threshold: fatigue of -2000 adds 12, and 900
            // takes 20 off.
            if (f < -1000)
                q -= static_cast<int32_t>(0.0125 * f + 12.5);
            else if (f > 500)
                q += static_cast<int32_t>(25 - 0.05 * f);
        }
    }
    // Each cap costs 5 up to nine, and from ten on it is a flat 50. When this applies, the league
    // term below is skipped.
    if (criteria & vc::caps_penalty) {
        const int32_t caps = p.get_international_caps();
        q -= caps > 9 ? 50 : 5 * caps;
    } else if ((criteria & vc::international_rating) && !p.is_virtual()) {
        if (const COMP *league = league_of(own_team))
            q += (league->get_reputation_level() - 16) * 5;
        else if (!own_team && p.get_world_reputation() < 5000)
            q -= 30;
    }
    if (p.is_virtual() && valuing_club && valuing_club->get_nation() &&
        valuing_club->get_nation()->is_playable()) {
        // The quality falls here; the flag has finish_at_position lower the position score by 120
        // as well.
        q -= 70;
        tail.generated_side = true;
    }

    if (at_own_club) {
        // A judge with a higher attribute 9 gives a new arrival longer: 14 makes b 20, so the
        // windows are 110 and 640 days instead of 90 and 540.
        const int32_t b = r.judge ? 5 * r.judge->get_attribute(9) - 50 : 0;
        const uint8_t status = p.get_squad_status_at(team);
        if (days < b + 90 && status >= 1 && status <= 3) {
            q = std::max(q + 10, part(q, 1.1));
        } else if (days < 5 * b + 540 && age < 24) {
            if (criteria & vc::judged_potential)
                q = std::max(q + 10, part(q, 1.2));
            else if (status >= 1 && status <= 5)
                q = std::max(q + 10, part(q, 1.1));
            else
                q = std::max(q + 5, part(q, 1.05));
        } else {
            // A player outside both windows still gets the small home bonus, so being at the club
            // always lifts the quality.
            q = std::max(q + 5, part(q, 1.05));
        }
    }
    tail.quality = q;
}

// The rating at the slot from its position score and the finished tail.
int32_t finish_at_position(const PLAYER &p, const VALUE_REQUEST &r, const PLAYER_RATING_START &start,
                           const PLAYER_RATING_TAIL &tail, int32_t pos)
{
    if (tail.far_from_fit) {
        const int64_t u = tail.fitness_left;
        // Fitness and position still rank the unfit among themselves: 5000 left with a score of 50
        // gives -15000. At 3499 or less another 500000 comes off, which puts him far behind the
        // rest.
        return clamp_to_int32(u + 100 * int64_t(pos) - 25000 - (u <= 3499 ? 500000 : 0));
    }
    // Lifts a weaker score toward 200 and leaves higher ones as they are, but for rounding: 100
    // becomes 150, -40 becomes 80. Slot and natural position are both tested, so a keeper stays
    // out of it in either sense.
    if (tail.practice_blend && !((r.position | start.natural) & goalkeeper))
        pos = std::max(pos, 200) / 2 + pos / 2;
    if (tail.generated_side)
        pos -= 120;
    const int32_t q = tail.quality;
    if (r.criteria == vc::position_score_only)
        return pos;
    // As in the quick form, a better quality softens a negative score: -20 at quality 150 gives
    // -7000. A quality of 0 or less is added, as a product would lose or turn the sign.
    int64_t result = pos < 0 ? int64_t(pos) * (500 - int64_t(q))
                     : q > 0 ? int64_t(pos) * q
                             : int64_t(pos) + q;
    // Just for a positive result: the adjustment limits itself by shares of the rating, and with a
    // negative one the lower limit of its clamp would lie above the upper.
    if ((r.criteria & (vc::judge_and_age | vc::senior_judgement)) && result > 0)
        result = adjust_for_judge_and_age(p, r, result, start.age, start.own_team, start.valuing_club,
                                          start.contract);
    return clamp_to_int32(result);
}

int32_t position_score_of(const PLAYER &p, const VALUE_REQUEST &r, const PLAYER_RATING_START &start)
{
    // Both forms run the same template, so a kept start and a direct rating agree as long as the
    // player's ratings have not changed since they were taken.
    return start.with_ratings ? position_score(KEPT_RATINGS(start.ratings), start.natural, r.position, r.criteria,
                                               r.alt_position, false)
                              : position_score(p, start.natural, r.position, r.criteria, r.alt_position, false);
}

// Set while an UNCOUNTED_RATINGS of the thread lives.
thread_local bool ratings_uncounted = false;

// Called once per full rating, refused ones included; the quick form and find_start do not count.
void count_rating()
{
    if (!ratings_uncounted)
        ++market_counters.ratings;
}

// The road without kept starts: the tail is built for this one slot and dropped.
int32_t finish_player_rating(const PLAYER &p, const VALUE_REQUEST &r, const PLAYER_RATING_START &start)
{
    count_rating();
    if (start.answered)
        return start.answer;
    const int32_t pos = position_score_of(p, r, start);
    PLAYER_RATING_TAIL tail;
    finish_rating_tail(p, r, start, is_noted_slot(p, r), tail);
    return finish_at_position(p, r, start, tail, pos);
}

// The innermost kept starts.
thread_local KEPT_RATING_STARTS *active_starts = nullptr;

} // namespace

// Remembers the holder that was active before, so scopes can nest and the innermost one serves the
// ratings.
KEPT_RATING_STARTS::KEPT_RATING_STARTS() : outer(active_starts)
{
    active_starts = this;
}

// Scopes must end in the reverse order of their making and on the same thread, or the active
// pointer would go back to the wrong holder.
KEPT_RATING_STARTS::~KEPT_RATING_STARTS()
{
    active_starts = outer;
}

UNCOUNTED_RATINGS::UNCOUNTED_RATINGS() : outer(ratings_uncounted)
{
    ratings_uncounted = true;
}

// Puts back the earlier value instead of false, so an inner scope does not switch counting on
// again within an outer one.
UNCOUNTED_RATINGS::~UNCOUNTED_RATINGS()
{
    ratings_uncounted = outer;
}

KEPT_RATING_STARTS *KEPT_RATING_STARTS::get_active()
{
    return active_starts;
}

// Keeps one entry per player, with players and entries in parallel by index. The key is his
// address and parts of the request, not his state: a change to the player while this object lives
// does not refresh what is kept.
KEPT_RATING_STARTS::ENTRY &KEPT_RATING_STARTS::find_entry(const PLAYER &player, const VALUE_REQUEST &request)
{
    const bool with_choices = request.choices != nullptr;
    const int32_t seed = with_choices ? request.choices[4] : 0;
    ENTRY *slot = nullptr;
    // Tries the player after the last one found, so going through a squad in the same order again
    // needs no search.
    const size_t next = last_found + 1;
    if (next < players.size() && players[next] == &player) {
        slot = &entries[next];
        last_found = next;
    } else {
        for (size_t at = 0; at < players.size(); ++at) {
            if (players[at] == &player) {
                slot = &entries[at];
                last_found = at;
                break;
            }
        }
    }
    // These are the parts of the request that start_player_rating reads. Whatever else it comes to
    // read must join this test, or a start would be reused for the wrong request. Position and
    // roles are absent because the start does not depend on them.
    if (slot && slot->criteria == request.criteria && slot->team == request.team && slot->judge == request.judge &&
        slot->with_choices == with_choices && slot->variation_seed == seed && slot->min_value == request.min_value &&
        slot->strict == request.strict)
        return *slot;
    if (!slot) {
        entries.emplace_back();
        players.push_back(&player);
        last_found = players.size() - 1;
        slot = &entries.back();
    }
    // A player already known is overwritten with the new request, not stored twice, so alternating
    // between two requests rebuilds his start each time.
    slot->criteria = request.criteria;
    slot->team = request.team;
    slot->judge = request.judge;
    slot->with_choices = with_choices;
    slot->variation_seed = seed;
    slot->min_value = request.min_value;
    slot->strict = request.strict;
    // The tails were built from the old start and must go with it.
    slot->tails_known = false;
    start_player_rating(player, request, slot->start);
    // Every slot reads his position ratings: they are taken once with the rest.
    if (!slot->start.answered) {
        take_position_ratings(player, slot->start.ratings);
        slot->start.with_ratings = true;
    }
    return *slot;
}

// Hands out the start without counting a rating; the caller has to look at its answered flag.
const PLAYER_RATING_START &KEPT_RATING_STARTS::find_start(const PLAYER &player, const VALUE_REQUEST &request)
{
    return find_entry(player, request).start;
}

int32_t KEPT_RATING_STARTS::rate_player(const PLAYER &player, const VALUE_REQUEST &request)
{
    ENTRY &entry = find_entry(player, request);
    const PLAYER_RATING_START &start = entry.start;
    count_rating();
    if (start.answered)
        return start.answer;
    const int32_t pos = position_score_of(player, request, start);
    // A request without choices is compared as four zeros. It cannot be mixed up with a real array
    // of zeros, because find_entry has already told the two apart. The fifth entry, the seed, is
    // part of its key as well.
    const int32_t no_choices[4] = {};
    const int32_t *choices = request.choices ? request.choices : no_choices;
    // The tail's own key: roles and the first four choices. The other inputs come from the start
    // or its key, so a change there has already cleared tails_known.
    if (!entry.tails_known || entry.role_bits != request.role_bits || entry.role_flags != request.role_flags ||
        !std::equal(choices, choices + 4, entry.choices)) {
        std::copy(choices, choices + 4, entry.choices);
        entry.role_bits = request.role_bits;
        entry.role_flags = request.role_flags;
        entry.noted_position = noted_position_of(player, request);
        // Two tails are kept, one for the noted slot and one for the others. Both are dropped
        // together and each is built when first needed.
        entry.plain_known = false;
        entry.noted_known = false;
        entry.tails_known = true;
    }
    const bool noted = entry.noted_position != 0 && request.position == entry.noted_position;
    bool &known = noted ? entry.noted_known : entry.plain_known;
    PLAYER_RATING_TAIL &tail = noted ? entry.noted : entry.plain;
    if (!known) {
        finish_rating_tail(player, request, start, noted, tail);
        known = true;
    }
    // Runs for every slot: the position score and the judge and age terms depend on the position,
    // so they are not kept.
    return finish_at_position(player, request, start, tail, pos);
}

int32_t rate_player_value_to_club(const PLAYER &p, const VALUE_REQUEST &r)
{
    // Callers need not know whether a holder is active: the same request leads to the same steps,
    // just with more of them reused.
    if (KEPT_RATING_STARTS *kept = active_starts)
        return kept->rate_player(p, r);
    PLAYER_RATING_START start;
    start_player_rating(p, r, start);
    return finish_player_rating(p, r, start);
}

int32_t adjust_player_value_for_language(const PLAYER &player, const CLUB *club, int32_t &rating,
                                         uint32_t criteria)
{
    // The new rating comes back through the reference; the return value is the rating when it was
    // cut and the language level when it was not, so it cannot be read as a rating alone.
    const NATION *club_nation = club ? club->get_nation() : nullptr;
    int32_t s = player.get_language_level(club_nation ? club_nation->get_first_language() : nullptr, true);
    const int32_t age = player.get_age(nullptr);
    if (criteria == 0 || (criteria & vc::judged_potential)) {
        // The young pick a language up: the younger and the more adaptable, the better.
        const double e = 26 - (age + 5 - player.get_attribute_1() / 2) * 0.83;
        s = std::max(s, clamp_to_int32(e));
    } else {
        // Otherwise quality makes up for language: a rating of 150 counts as at least level 4, and
        // from 250 there is no cut.
        s = std::max(s, clamp_to_int32(rating * 0.06 - 5));
    }
    const TEAM_BASE *own_team = player.get_club_team();
    if (s < 10 && club && own_team && own_team->get_club() == club) {
        const int32_t days = player.get_days_at_club(false);
        // At his own club a lower limit runs from 10 on the first day, which means no cut, through
        // 6 after 200 days to 2 just before 400.
        if (days < 400)
            s = std::clamp(std::max(s, 11 - days / 40), 0, 10);
    }
    const int32_t caps = player.get_international_caps();
    const NATION *nation = player.get_nationality();
    // A strong nation needs fewer caps behind it: 30 caps give 900, enough with a nation
    // reputation of 4200.
    if (caps > 0 && age < 29 && caps * caps + (nation ? nation->get_nation_reputation() : 0) > 5000) {
        // Capped players have travelled: they get by in a language.
        if (caps < 11 || age > 25) {
            if (caps < 6) {
                if (s < 4)
                    s = 3;
            } else if (s < 5) {
                s = 4;
            }
        } else if (s <= 5) {
            s = 5;
        }
    }
    // Levels 0 to 9 index the tables below; anything else leaves the rating untouched.
    if (s < 0 || s > 9)
        return s;
    static const int32_t percent[2][10] = {{54, 63, 71, 78, 84, 89, 93, 96, 98, 99},
                                           {45, 54, 63, 71, 78, 84, 89, 93, 96, 98}};
    // The counterpart of the percentages: each pair adds up to 100, and the two must be changed
    // together. The second row is the first moved by one level, so the hard language costs its
    // speakers one level more.
    static const int32_t less[2][10] = {{46, 37, 29, 22, 16, 11, 7, 4, 2, 1},
                                        {55, 46, 37, 29, 22, 16, 11, 7, 4, 2}};
    const LANGUAGE *own_language = nation ? nation->get_first_language() : nullptr;
    const int32_t column = own_language && own_language->get_unique_id() == hard_language_id ? 1 : 0;
    // The lower of a share and a flat cut: at level 3, 150 falls to 117 by the share and 50 falls
    // to 28 by the flat 22; at 100 the two agree. The flat cut also makes a negative rating fall,
    // where the share alone would raise it.
    rating = clamp_to_int32(
        std::min(int64_t(rating) * percent[column][s] / 100, int64_t(rating) - less[column][s]));
    return rating;
}

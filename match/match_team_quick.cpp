// What a side does for the quick simulation: its strengths for each simulated minute, the
// fatigue of its players, the choice of who gets a chance (who made it, who is to blame),
// and at the end its players' ratings, corners and throw-ins. Every draw comes from the
// match's generator in the order written here: a quick match replays from its seed only
// while that order holds.
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

// Position word bits.
constexpr uint16_t goalkeeper_bit = 0x1;
constexpr uint16_t back_bits = 0x6;
constexpr uint16_t defensive_midfield_bit = 0x8;
constexpr uint16_t midfield_bits = 0x30;
constexpr uint16_t midfield_line_bits = 0x38;
// The masks overlap: midfield_line_bits is the defensive midfield bit plus midfield_bits, and
// defensive_bits is the goalkeeper, back and defensive midfield bits together. The order in which
// they are tested therefore decides the outcome for a player with several bits set.
constexpr uint16_t defensive_bits = 0xF;
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t central_bits = 0x700;
constexpr uint16_t wing_bits = 0x880;

// Effective attributes and movement values by playing-data index.
constexpr int32_t crossing = 12;
constexpr int32_t dribbling = 13;
constexpr int32_t finishing = 14;
constexpr int32_t heading = 15;
constexpr int32_t long_shots = 16;
constexpr int32_t movement = 18;
constexpr int32_t passing = 19;
constexpr int32_t tackling = 21;
constexpr int32_t vision = 22;
constexpr int32_t anticipation = 29;
constexpr int32_t decisions = 30;
constexpr int32_t positioning = 32;
constexpr int32_t reflexes = 33;
constexpr int32_t technique = 36;
constexpr int32_t flair = 39;
constexpr int32_t teamwork = 41;
constexpr int32_t work_rate = 42;
constexpr int32_t acceleration = 47;
constexpr int32_t free_kicks = 48;
constexpr int32_t strength = 49;
constexpr int32_t pace = 51;
constexpr int32_t jumping = 52;
constexpr int32_t balance = 55;
constexpr int32_t consistency = 57;
constexpr int32_t aggression = 58;

// A chance has a kind from 1 to 5, and the share arrays are indexed by kind - 1. Heading and
// jumping feed the first, vision and passing the second, speed the third, strength the fourth,
// dribbling and tackling the fifth.
constexpr int32_t kinds = 5;
// Layout of quick_strengths: 0 to 4 hold defence by kind, 5 holds keeping and 6 to 10 hold attack
// by kind. Both sides' arrays are read with these offsets, so they must change together.
constexpr int32_t keeping_zone = 5;
constexpr int32_t attack_zone = 6;
// The first die of a side's corners in a quick match.
constexpr int32_t quick_corner_base = 9;

int32_t scaled(int32_t value, double factor)
{
    // The cast cuts towards zero, so 7 at 0.5 gives 3 and -7 gives -3. Chained calls lose a
    // fraction at each step.
    return static_cast<int32_t>(value * factor);
}

// Above the cap a figure counts half.
int32_t capped(int32_t g, int32_t cap)
{
    // With a cap of 16, 20 becomes 18, while 17 becomes 16 because the half point is cut off.
    return g > cap ? scaled(g - cap, 0.5) + cap : g;
}

// A figure above the player's attribute is pulled halfway (or by the factor) towards it.
int32_t pulled(int32_t g, int32_t toward, double share)
{
    // The share is the part of the excess that is kept, so a larger one pulls less: 16 against an
    // attribute of 10 becomes 13 at 0.5 and 14 at 0.75. A figure at or below the attribute is left
    // alone.
    return toward < g ? scaled(g - toward, share) + toward : g;
}

int32_t attr(const MATCH_PLAYER &player, int32_t index)
{
    return player.get_effective_attribute(index);
}

int32_t move(const MATCH_PLAYER &player, int32_t index)
{
    return player.get_movement_value(index);
}

bool has_central_bit(const MATCH_PLAYER &player)
{
    return (player.position_flags & central_bits) != 0;
}

bool is_attacking(const MATCH_PLAYER &player)
{
    return player.is_attacking();
}

bool is_central_forward(const MATCH_PLAYER &player)
{
    return (player.position_flags & attacker_bit) && has_central_bit(player);
}

// The position classes of the strengths' table.
enum class STRENGTH_CLASS
{
    goalkeeper,
    central_forward,
    central_midfielder,
    holding,
    wide_holding,
    central_defender,
    wide_defender,
    other_attacker,
    wide_midfielder,
    base_only
};

// The first test that fits wins, so the order is part of the rule: later tests count on earlier
// ones having taken the goalkeepers, the central forwards and the pure central midfielders. A
// player matching none gets base_only, which leaves him with just the shares from his ability.
STRENGTH_CLASS strength_class(const MATCH_PLAYER &player)
{
    const uint16_t first = player.position_flags;
    const bool central = has_central_bit(player);
    if (first & goalkeeper_bit)
        return STRENGTH_CLASS::goalkeeper;
    if (is_central_forward(player))
        return STRENGTH_CLASS::central_forward;
    // A word of 0x110 lands here. Adding a back bit, 0x112, fails this test and makes him holding
    // instead, as long as he isn't attacking.
    if ((first & midfield_bits) && !(first & defensive_midfield_bit) && central && !(first & back_bits))
        return STRENGTH_CLASS::central_midfielder;
    // Two ways onto the holding line: the defensive midfield bit itself, or a midfield bit
    // together with a back bit.
    const bool holding_line = (first & defensive_midfield_bit) || ((first & midfield_bits) && (first & back_bits));
    if (holding_line && central && !is_attacking(player))
        return STRENGTH_CLASS::holding;
    if ((first & defensive_midfield_bit) && (first & wing_bits))
        return STRENGTH_CLASS::wide_holding;
    if ((first & back_bits) && central)
        return STRENGTH_CLASS::central_defender;
    if (first & back_bits)
        return STRENGTH_CLASS::wide_defender;
    if (is_attacking(player))
        return STRENGTH_CLASS::other_attacker;
    if ((first & midfield_bits) && (first & wing_bits))
        return STRENGTH_CLASS::wide_midfielder;
    return STRENGTH_CLASS::base_only;
}

// The position terms d1-d5 and a1-a5 of a player's class.
void add_position_terms(const MATCH_PLAYER &p, STRENGTH_CLASS kind, int32_t d[kinds], int32_t a[kinds])
{
    // Products are taken before the division so that little is lost to rounding. Heading 15 and
    // jumping 16 give 240, which is worth 30 to a central defender's defence (/ 8) but 2 to his
    // attack (/ 100).
    const int32_t P = attr(p, heading) * attr(p, jumping);
    const int32_t Q = attr(p, vision) * attr(p, passing);
    const int32_t V = move(p, acceleration) * move(p, pace);
    const int32_t W = attr(p, strength) * attr(p, strength);
    const int32_t A13 = attr(p, dribbling);
    const int32_t A21 = attr(p, tackling);
    const int32_t A32 = attr(p, positioning);
    const int32_t A49 = attr(p, strength);
    const int32_t M47 = move(p, acceleration);
    const int32_t M51 = move(p, pace);
    // Zeroed because many classes fill just some of the terms; what a case leaves out adds nothing
    // below.
    int32_t dd[kinds] = {};
    int32_t aa[kinds] = {};
    switch (kind) {
    case STRENGTH_CLASS::goalkeeper:
        dd[0] = P / 12;
        dd[2] = V / 12;
        dd[3] = A49 / 2;
        break;
    case STRENGTH_CLASS::central_forward:
        aa[0] = P / 12;
        aa[1] = Q / 30;
        aa[2] = V / 12;
        aa[3] = W / 12;
        aa[4] = M51 * A13 / 12;
        break;
    case STRENGTH_CLASS::central_midfielder:
        dd[1] = A32 / 6;
        dd[2] = V / 40;
        dd[3] = W / 40;
        dd[4] = A21 / 4;
        aa[0] = P / 20;
        aa[1] = Q / 20;
        aa[2] = V / 30;
        aa[3] = W / 30;
        aa[4] = A13 * M51 / 20;
        break;
    case STRENGTH_CLASS::holding:
        dd[0] = P / 40;
        dd[1] = A32 / 2;
        dd[2] = V / 30;
        dd[3] = W / 30;
        dd[4] = A21 / 2;
        aa[0] = P / 40;
        aa[1] = Q / 40;
        aa[2] = M51 / 3;
        aa[3] = W / 40;
        aa[4] = A13 / 3;
        break;
    case STRENGTH_CLASS::wide_holding:
        dd[0] = P / 40;
        dd[1] = A32 / 2;
        dd[2] = V / 30;
        dd[3] = A49 / 3;
        dd[4] = A21 / 2;
        aa[0] = P / 50;
        aa[1] = Q / 60;
        aa[2] = V / 60;
        aa[3] = W / 100;
        aa[4] = A13 / 2;
        break;
    case STRENGTH_CLASS::central_defender:
        dd[0] = P / 8;
        dd[1] = 2 * A32;
        dd[2] = V / 12;
        dd[3] = W / 12;
        dd[4] = A21;
        aa[0] = P / 100;
        aa[1] = Q / 100;
        break;
    case STRENGTH_CLASS::wide_defender:
        dd[0] = P / 18;
        dd[1] = A32;
        dd[2] = M51;
        dd[3] = A49;
        dd[4] = A21;
        aa[0] = P / 100;
        aa[1] = Q / 100;
        aa[2] = M51 / 10;
        break;
    case STRENGTH_CLASS::other_attacker:
        aa[0] = P / 20;
        aa[1] = Q / 30;
        aa[2] = V / 20;
        aa[3] = W / 30;
        aa[4] = A13;
        break;
    case STRENGTH_CLASS::wide_midfielder:
        dd[0] = P / 50;
        dd[1] = A32 / 10;
        dd[2] = M51 / 4;
        dd[3] = A49 / 10;
        dd[4] = A21 / 10;
        aa[0] = P / 50;
        aa[1] = Q / 30;
        aa[2] = M51 * M47 / 12;
        aa[3] = A49 / 2;
        aa[4] = A13;
        break;
    case STRENGTH_CLASS::base_only:
        break;
    }
    // Added to what the caller has already put in d and a, so both arrays must be initialised
    // before the call.
    for (int32_t i = 0; i < kinds; ++i) {
        d[i] += dd[i];
        a[i] += aa[i];
    }
}

void scale_all(int32_t values[kinds], const double factors[kinds])
{
    for (int32_t i = 0; i < kinds; ++i)
        values[i] = scaled(values[i], factors[i]);
}

// Each table is in kind order, like the arrays it scales: the second factor, for example, belongs
// to the vision and passing share.
constexpr double unsettled_defence[kinds] = {0.95, 0.9, 0.975, 0.975, 0.95};
constexpr double low_spirits_defence[kinds] = {0.8, 0.75, 0.825, 0.825, 0.8};
constexpr double off_balance_defence[kinds] = {0.95, 0.9, 0.95, 0.95, 0.95};
constexpr double off_balance_attack[kinds] = {0.9, 0.8, 0.85, 0.9, 0.85};
constexpr double trailing_attack[kinds] = {0.9, 0.9, 0.95, 0.95, 0.9};

// The condition a player's figures are scaled by: his own above 9,000, else 8,000 plus
// half of what he has above 7,000, never below 5,000.
int32_t condition_scale(int32_t condition)
{
    if (condition > 9000)
        return condition;
    // The two formulas meet at 9,000: 8,000 + 1,000. Below that the loss is softened, so 7,000
    // scales as 8,000 and 5,000 as 7,000; the floor of 5,000 is reached at a condition of 1,000.
    return std::max(8000 + scaled(condition - 7000, 0.5), 5000);
}

// His shares before the minute's draws, worked out again only when a value they are made
// of or his position words changed: the minute's refresh moves a few values now and then.
const MATCH_PLAYER::QUICK_BASE &get_quick_base(MATCH_PLAYER &p)
{
    MATCH_PLAYER::QUICK_BASE &base = p.quick_base;
    // Must list every value that the sums below and add_position_terms read. A term built on an
    // attribute missing from this list would keep its old figure after that attribute changed. The
    // order matters only in that it stays the same from call to call.
    const int32_t inputs[MATCH_PLAYER::QUICK_BASE::input_count] = {
        attr(p, technique), attr(p, work_rate), attr(p, teamwork),     attr(p, passing), attr(p, heading),
        attr(p, jumping),   attr(p, vision),    move(p, acceleration), move(p, pace),    attr(p, strength),
        attr(p, dribbling), attr(p, tackling),  attr(p, positioning),  p.current_ability};
    // Every input compared at once, without a branch on each: about half the minutes move
    // one, and a loop that stops at the first difference pays a wrong guess for it.
    uint32_t differ = 0;
    for (int32_t i = 0; i < MATCH_PLAYER::QUICK_BASE::input_count; ++i)
        differ |= static_cast<uint32_t>(base.inputs[i] ^ inputs[i]);
    // known guards the first call, when the stored inputs don't yet belong to any result. Position
    // words are compared apart from the inputs because they choose the class and the attacking
    // split.
    if (base.known && differ == 0 && base.position_flags == p.position_flags &&
        base.alt_position_flags == p.alt_position_flags)
        return base;
    for (int32_t i = 0; i < MATCH_PLAYER::QUICK_BASE::input_count; ++i)
        base.inputs[i] = inputs[i];
    const int32_t ability = p.current_ability;
    int32_t o = scaled(attr(p, technique), 0.25) + attr(p, work_rate) + scaled(attr(p, teamwork), 0.5) +
                scaled(attr(p, passing), 1.25);
    // Ability counts one for ten below 120 and one for five above it, joining at 12: 110 gives 11,
    // 120 gives 12 and 150 gives 18.
    o += ability < 120 ? ability / 10 : (ability - 120) / 5 + 12;
    int32_t d[kinds] = {};
    int32_t a[kinds] = {};
    const bool attacking = is_attacking(p);
    for (int32_t i = 0; i < kinds; ++i) {
        // Ability is shared two to one by role: 160 gives an attacking player 4 in defence and 8
        // in attack for each kind, and any other player the reverse.
        d[i] += attacking ? ability / 40 : ability / 20;
        a[i] += attacking ? ability / 20 : ability / 40;
    }
    const STRENGTH_CLASS kind = strength_class(p);
    add_position_terms(p, kind, d, a);
    base.value = o;
    for (int32_t i = 0; i < kinds; ++i) {
        base.defence[i] = d[i];
        base.attack[i] = a[i];
    }
    base.position_flags = p.position_flags;
    base.alt_position_flags = p.alt_position_flags;
    base.kind = static_cast<uint8_t>(kind);
    base.known = true;
    return base;
}

// roll()'s draw: 0 to n - 1, 0 for n of 0 or less or without a generator; always one
// draw when there is one.
inline int32_t draw_from(RANDOM *random, int32_t n)
{
    if (!random)
        return 0;
    // Drawn before n is tested, so a call with an empty range still moves the generator on and the
    // draws after it keep their places.
    const int32_t drawn = random->get_number(n);
    return n <= 0 ? 0 : drawn;
}

} // namespace

int32_t MATCH_TEAM::get_quick_condition_scale(int32_t condition)
{
    return condition_scale(condition);
}

// Draws from the match's own generator, and gives 0 when the side has no match.
int32_t MATCH_TEAM::roll(int32_t n) const
{
    return draw_from(match ? &match->random : nullptr, n);
}

// Both branches meet at 120: 100 gives 5, 119 still 5, 120 gives 6 and 160 gives 10.
int32_t MATCH_TEAM::get_quick_manager_term(int32_t manager_ability)
{
    return manager_ability >= 120 ? (manager_ability - 120) / 10 + 6 : manager_ability / 20;
}

// Worked example: 9,000 against 8,000 is a gap of 1,000, so 40 + 50 = 90, then 75 and 50 for the
// name, 215 in all. A lesser-known home side gets no deduction for the gap.
int32_t MATCH_TEAM::get_quick_home_term(int32_t reputation, int32_t opponent_reputation)
{
    // Every side at its own ground has 50 at least; a better-known side more, by the gap
    // and its name.
    const int32_t gap = reputation - opponent_reputation;
    int32_t term = 50;
    if (gap > 2500)
        term = 150;
    else if (gap > 0)
        term = gap / 25 + 50;
    if (reputation > 8750)
        term += 75;
    // A separate test from the one above, so a reputation over 8,750 collects both 75 and 50.
    if (reputation > 7750)
        term += 50;
    else if (reputation > 7250)
        term += 25;
    return term;
}

// Builds the side's figures for one minute. Each player taking part is refreshed, his base shares
// are fetched, cut by the minute's draws, scaled by his condition and added to the side's totals.
// The per-player results stay in quick_defence and quick_attack, which choose_defender_to_blame
// partly relies on, and the totals feed roll_quick_corners, so this must run before either.
void MATCH_TEAM::compute_quick_strengths()
{
    int32_t D[kinds] = {};
    int32_t A[kinds] = {};
    int32_t K = 0;
    int32_t T = 0;

    const int32_t e = get_quick_manager_term(manager ? manager->current_ability : 0);
    // A term of 10 starts the side with 5 in each defence kind and in keeping, 11 in the first and
    // fourth attack kinds, 10 in the other three, and 50 in the overall strength.
    if (e != 0) {
        for (int32_t &value : D)
            value = scaled(e, 0.5);
        K = scaled(e, 0.5);
        A[0] = A[3] = scaled(e, 1.1);
        A[1] = A[2] = A[4] = e;
        T = 5 * e;
    }

    const int32_t opponent_reputation = other_side ? other_side->reputation : 0;
    const int32_t opponent_goals = other_side ? other_side->goals : 0;
    if (at_home)
        T += get_quick_home_term(reputation, opponent_reputation);

    // The minute's draws for every player, taken here rather than through roll(): some
    // six a player each minute, where the call costs as much as the draw.
    RANDOM *const random = match ? &match->random : nullptr;
    const auto draw = [random](int32_t n) { return draw_from(random, n); };

    int32_t resolve_sum = 0;
    // Nothing but his own refresh moves the captain's values while the players are
    // refreshed in turn.
    MATCH_PLAYER::CAPTAINS_VALUES captains;
    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->takes_part())
            continue;
        MATCH_PLAYER &p = *player;
        p.compute_match_attributes(1, &captains);
        // The captain's own refresh has just made the kept values out of date, so they are dropped
        // before the next player uses them.
        if (captains.captain == &p)
            captains.captain = nullptr;
        const MATCH_PLAYER::QUICK_BASE &base = get_quick_base(p);
        // His shares are worked out in locals and kept at the end: through pointers into
        // the player every store could change what the next line reads.
        int32_t d[kinds];
        int32_t a[kinds];
        for (int32_t i = 0; i < kinds; ++i) {
            d[i] = base.defence[i];
            a[i] = base.attack[i];
        }
        // Cleared for everyone first, so that a player who no longer counts as a goalkeeper
        // doesn't keep an old keeping figure.
        p.quick_keeping = 0;

        int32_t o = base.value;
        T += o;

        resolve_sum += draw(p.get_resolve());

        // A match form of 120 gives 60 + 10 = 70 for keeping.
        if (static_cast<STRENGTH_CLASS>(base.kind) == STRENGTH_CLASS::goalkeeper) {
            p.quick_keeping = scaled(p.get_match_form(), 0.5) + 10;
            K += p.quick_keeping;
        }

        // Off balance either way beyond 875 and a draw of 150.
        bool off_balance = p.get_balance() > draw(150) + 875;
        // The second draw is made just when the first test fails, so the number of draws depends
        // on the player's balance. Folding both tests into one would shift every later draw of the
        // match.
        if (!off_balance)
            off_balance = p.get_balance() < -(draw(150) + 875);
        if (off_balance) {
            o = scaled(o, 0.85);
            scale_all(d, off_balance_defence);
            scale_all(a, off_balance_attack);
        }

        const int32_t steady = draw(5);
        // steady is 0 to 4 and must be drawn first. With even draws, a consistency of 20 fails
        // about one minute in ten and a consistency of 5 about two in five.
        if (draw(attr(p, consistency)) < steady) {
            o = scaled(o, 0.95);
            scale_all(d, unsettled_defence);
        }

        const int32_t e1 = p.steadiness[0];
        const int32_t e2 = p.steadiness[1];
        // The steadiness figures set how low his spirits must fall. Two of 10 put the limit at 5,
        // so any negative spirit counts; two of 15 put it at -5, so spirit must be -6 or lower.
        // Either figure under 6 brings the heavier table.
        if (p.spirit < 0 && p.spirit < 25 - e1 - e2)
            scale_all(d, e1 < 6 || e2 < 6 ? low_spirits_defence : unsettled_defence);

        const int32_t goals_for = team_stats ? team_stats->goals_for : 0;
        // A side two or more goals up may ease off, unless the opponent is far better known. With
        // goals_for at 2 the margin is 1,000 + 1,250 = 2,250 points of reputation. A high work
        // rate makes r1 < r2 less likely, so hard workers keep going more often.
        if (goals - opponent_goals > 1 && opponent_reputation < reputation + 500 * goals_for + 1250) {
            const int32_t r1 = draw(attr(p, work_rate) + 1);
            const int32_t r2 = draw(goals_for + 5);
            if (r1 < r2) {
                a[0] = scaled(a[0], 0.9);
                // Two cuts, each rounded down: 9 becomes 7, then 5, where a single factor of 0.68
                // would leave 6.
                a[1] = scaled(scaled(a[1], 0.8), 0.85);
                a[2] = scaled(a[2], 0.85);
                a[3] = scaled(a[3], 0.9);
                a[4] = scaled(a[4], 0.85);
            }
        }

        // Applied after the minute's other factors, with 10,000 as the whole: a figure of 50 at a
        // condition of 9,500 becomes 47.
        const int32_t c = condition_scale(p.condition);
        o = o * c / 10000;
        for (int32_t i = 0; i < kinds; ++i) {
            d[i] = d[i] * c / 10000;
            a[i] = a[i] * c / 10000;
        }
        p.quick_value = o;
        T += o;
        for (int32_t i = 0; i < kinds; ++i) {
            D[i] += d[i];
            A[i] += a[i];
            p.quick_defence[i] = d[i];
            p.quick_attack[i] = a[i];
        }
    }

    const bool outclassed = opponent_reputation >= reputation + 2750 && goals < opponent_goals;
    // An outclassed side that is behind skips this draw altogether. Otherwise the chance of losing
    // heart grows with the goals against and shrinks with the players' summed resolve: two
    // conceded and a sum of 200 means a draw under 15 out of 200. With a sum of 0 the draw is 0
    // and the test passes.
    if (!outclassed && draw(resolve_sum) < 5 * (opponent_goals + 1)) {
        if (opponent_goals == 0)
            scale_all(D, unsettled_defence);
        scale_all(A, trailing_attack);
    }

    for (int32_t i = 0; i < kinds; ++i) {
        quick_strengths[i] = D[i];
        quick_strengths[attack_zone + i] = A[i];
    }
    quick_strengths[keeping_zone] = K;
    quick_strength = T;
}

// The two factors set goalkeepers apart: a fitness of 15 passes 4,500 - 4,250 = 250 for a
// goalkeeper and 3,000 - 4,250 = -1,250 for anyone else.
void MATCH_TEAM::drain_quick_condition()
{
    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->takes_part())
            continue;
        const int32_t fitness = player->get_fatigue_fitness();
        player->take_quick_fatigue((player->is_goalkeeper() ? fitness * 300 : fitness * 200) - 4250);
    }
}

// Mode 0 ignores excluded, since the chance taker is picked from the whole side. An unknown mode
// returns null without using a draw.
MATCH_PLAYER *MATCH_TEAM::choose_quick_player(int32_t kind, int32_t mode, const MATCH_PLAYER *excluded)
{
    switch (mode) {
    case 0:
        return choose_chance_taker(kind);
    case 1:
        return choose_team_mate(kind, excluded);
    case 2:
        return choose_defender_to_blame(kind, excluded);
    default:
        return nullptr;
    }
}

// Four times in five nobody is blamed. Otherwise each candidate draws up to his defence share for
// the kind and the lowest draw is chosen, so a strong defender is less often at fault. It can
// still return null when every candidate is passed over.
MATCH_PLAYER *MATCH_TEAM::choose_defender_to_blame(int32_t kind, const MATCH_PLAYER *excluded)
{
    if (roll(5) != 0)
        return nullptr;
    MATCH_PLAYER *chosen = nullptr;
    int32_t lowest = 0;
    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->takes_part() || player == excluded)
            continue;
        const bool attacking = is_attacking(*player);
        const bool midfield = !attacking && (player->position_flags & midfield_line_bits);
        // Forwards and midfielders are seldom the ones at fault.
        if (attacking && roll(50) != 0)
            continue;
        if (midfield && roll(25) != 0)
            continue;
        // quick_defence holds the shares of the last compute_quick_strengths. A kind outside 1 to
        // 5 would index past them, so it draws from 10 instead.
        int32_t v = roll(kind >= 1 && kind <= kinds ? player->quick_defence[kind - 1] : 10);
        const int32_t c57 = attr(*player, consistency);
        // A consistency of 20 leaves r1 at 0 or 1, so the penalty comes about once in forty; from
        // 21 up r1 is 0 and it can't come. Both draws are made regardless.
        const int32_t r1 = roll(22 - c57);
        if (roll(c57) < r1)
            v = v - roll(8) - 1;
        // Raises the draw of forwards and midfielders who got this far, which makes them less
        // likely to be the lowest.
        if (attacking)
            v += roll(5) + 1;
        else if (midfield)
            v += roll(3) + 1;
        if (!chosen || v < lowest) {
            chosen = player;
            lowest = v;
        }
    }
    return chosen;
}

// Kinds 4 and 5 have no maker and use no draw. For the rest, each outfield player gets a figure
// from his skills and place, and the highest draw below that figure wins, so a better player is
// favoured but not certain.
MATCH_PLAYER *MATCH_TEAM::choose_team_mate(int32_t kind, const MATCH_PLAYER *excluded)
{
    if (kind == 4 || kind == 5)
        return nullptr;
    MATCH_PLAYER *chosen = nullptr;
    int32_t highest = 0;
    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->takes_part() || player->is_goalkeeper() || player == excluded)
            continue;
        const MATCH_PLAYER &p = *player;
        const uint16_t first = p.position_flags;
        int32_t f = 0;
        if (kind == 1) {
            f = attr(p, crossing);
            const bool wide_midfield = (first & (defensive_midfield_bit | midfield_bits)) && (first & wing_bits);
            if (!wide_midfield)
                f = scaled(f, 0.75);
        } else if (kind == 2 || kind == 3) {
            f = attr(p, passing);
            // The fraction is lost as the sum enters scaled(): passing 15 and vision 10 make 17.5,
            // which counts as 17.
            if (attr(p, vision) < attr(p, passing))
                f = scaled(attr(p, passing) + 0.25 * attr(p, vision), 1.0);
        } else {
            f = roll(10);
        }
        const int32_t c57 = attr(p, consistency);
        const int32_t r1 = roll(24 - c57);
        if (roll(c57) < r1)
            f = f - roll(8) - 1;
        if (attr(p, flair) > 15)
            f += roll(2);
        if (is_attacking(p))
            f += roll(5);
        else if (first & midfield_line_bits)
            f += roll(7);
        else if ((first & back_bits) && !has_central_bit(p))
            f += roll(2);
        const int32_t v = roll(f);
        // The first candidate is accepted even with a draw of 0; after him a player must beat the
        // highest, so ties stay with the earlier one in the squad.
        if (!chosen || v > highest) {
            chosen = player;
            highest = v;
        }
    }
    return chosen;
}

// Settles the type of chance first, then gives each outfield player a figure g for the kind,
// adjusts it for form, spirits, freshness and place, and draws below it; the highest draw takes
// the chance. All the additions and deductions change the range of that last draw, not the result
// directly.
MATCH_PLAYER *MATCH_TEAM::choose_chance_taker(int32_t kind)
{
    bool long_range_chance = false;
    bool specialist = false;
    bool set_piece = false;
    // Kind 1 has no type and uses no draw here. For the others, long_range_chance comes 60 times
    // in 80, specialist once and set_piece 19 times. Further down, long_range_chance brings in
    // finishing and set_piece brings in long_shots.
    if (kind != 1) {
        if (roll(4) != 0)
            long_range_chance = true;
        else if (roll(20) == 0)
            specialist = true;
        else
            set_piece = true;
    }
    int32_t central_forwards = 0;
    for (MATCH_PLAYER *player : squad)
        if (player && player->takes_part() && is_central_forward(*player))
            ++central_forwards;
    // Counted over the whole squad beforehand, because each central forward's bonuses depend on
    // whether he has a partner.
    const bool pair = central_forwards >= 2;
    const int32_t opponent_goals = other_side ? other_side->goals : 0;

    MATCH_PLAYER *chosen = nullptr;
    int32_t highest = 0;
    for (MATCH_PLAYER *player : squad) {
        if (!player || !player->takes_part() || player->is_goalkeeper())
            continue;
        const MATCH_PLAYER &p = *player;
        const bool forward = is_central_forward(p);
        const bool paired = forward && pair;
        const bool attacking = is_attacking(p);
        const bool central = has_central_bit(p);
        const uint16_t first = p.position_flags;
        const int32_t M47 = move(p, acceleration);
        const int32_t M51 = move(p, pace);
        const int32_t M58 = move(p, aggression);
        int32_t g = 0;
        if (specialist) {
            g = attr(p, free_kicks);
            // Above 12 a non-attacker's figure is reflected downwards.
            if (!attacking && g > 12)
                g = static_cast<int32_t>(12 - (g - 12) * 0.5);
        } else if (kind == 1) {
            g = attr(p, heading) * attr(p, jumping) / 20;
            if (paired) {
                g += (attr(p, strength) == 20 ? 1 : 0) + (M58 == 20 ? 1 : 0);
            } else {
                // 0xE is defensive_bits without the goalkeeper's bit, so backs and defensive
                // midfielders have the lowest cap. Paired forwards have none.
                g = capped(g, attacking ? 16 : (first & 0xE) ? 12 : 14);
                if (attr(p, strength) < 10)
                    g -= 1;
            }
            if (attr(p, movement) < 10)
                g -= 1;
            if (!central)
                g -= 1;
            // Done after the deductions, so that the limit set by movement applies to the final
            // heading figure.
            g = pulled(g, attr(p, movement), 0.5);
        } else if (kind == 2) {
            int32_t l = attr(p, movement);
            if (paired)
                l += (M51 + M47 > 35 ? 1 : 0) + (M51 == 20 ? 1 : 0) + (M47 == 20 ? 1 : 0);
            l = capped(l, attacking ? 16 : 12);
            g = central ? l : l - 1;
            g = pulled(g, attr(p, anticipation), 0.5);
        } else if (kind == 3) {
            int32_t m = M51;
            if (paired) {
                // A pace of 20 counts as 21 here. Pace 20 with acceleration 18 gives 1 + 21 = 22,
                // and 20 with 20 gives 23.
                const int32_t raised = m == 20 ? 21 : m;
                m = (m + M47 > 35 ? 1 : 0) + raised + (M47 == 20 ? 1 : 0);
            } else {
                m = capped(m, attacking ? 16 : 12);
            }
            g = central ? m : m - 1;
            g = pulled(g, attr(p, anticipation), 0.5);
        } else if (kind == 4) {
            int32_t o = attr(p, strength) * move(p, balance) / 20;
            if (attacking) {
                if (paired && attr(p, work_rate) > 15)
                    o += 1;
            } else {
                o = capped(o, 15);
            }
            g = central ? o : o - 1;
            g = pulled(g, attr(p, movement), 0.5);
        } else if (kind == 5) {
            int32_t t5 = attr(p, dribbling) + (M58 >= 16 ? 1 : M58 < 10 ? -1 : 0);
            if (paired) {
                const int32_t bonus = (attr(p, reflexes) > 15 ? 1 : 0) + (attr(p, anticipation) > 15 ? 1 : 0) +
                                      (M51 == 20 ? 1 : 0) + (M47 == 20 ? 1 : 0);
                // Four bonuses are possible, but no more than three count.
                t5 += std::min(3, bonus);
            } else {
                t5 = capped(t5, attacking ? 15 : 14);
            }
            g = central ? t5 : t5 - 1;
            g = pulled(g, attr(p, decisions), 0.5);
        } else {
            g = roll(10);
        }

        if (set_piece) {
            g = pulled(g, attr(p, long_shots), 0.75);
            if (forward && attr(p, technique) > 15)
                g += 1;
        } else if (long_range_chance) {
            g = pulled(g, attr(p, finishing), 0.75);
        }

        const int32_t c57 = attr(p, consistency);
        const int32_t r1 = roll(25 - c57);
        // A central forward loses 1 to 10 on an off day and the others 3 to 10, so the same slip
        // costs him less on average.
        if (roll(c57) < r1)
            g -= forward ? roll(10) + 1 : roll(8) + 3;

        if (forward) {
            g += roll(kind == 1 ? 2 : 3);
        } else if (attacking) {
            if (kind != 1 || roll(3) != 0)
                g += roll(2);
        } else if (first & defensive_bits) {
            g -= roll(3) + 1;
        } else {
            g -= roll(2);
        }

        const int32_t e1 = p.steadiness[0];
        const int32_t e2 = p.steadiness[1];
        // Unlike in the strengths, a positive spirit can count too: steadiness of 10 and 10 puts
        // the limit at 5, so a spirit of 3 costs 3 points.
        if (p.spirit < 25 - e1 - e2) {
            if ((p.spirit < 0 && e1 < 6) || e2 < 6)
                g -= 5;
            else if (e2 < 11 || e1 < 11)
                g -= 3;
            else
                g -= 1;
        }

        // With a resolve of 20 and one goal against, 6 draws in 20 cost him 5. A resolve of 5 or
        // less fails every time.
        if (roll(p.get_resolve()) < opponent_goals + 5)
            g -= opponent_goals == 0 ? 3 : 5;

        if (paired && attr(p, flair) > 13)
            g += roll(2);

        // Each w is 2 less than its bound, so the draw starts at two values whichever group he is
        // in. A paired forward loses 1 or 2 at a teamwork of 17 and 1 to 5 at 20.
        const int32_t w = paired ? -15 : attacking ? -14 : -12;
        const int32_t v_bound = paired ? 17 : attacking ? 16 : 14;
        if (attr(p, teamwork) >= v_bound)
            g = g - roll(attr(p, teamwork) + w) - 1;

        // Exertion comes off the condition first. Above 9,250 the bonus needs both pace and
        // acceleration at 20; a fresh player without them falls through the chain unchanged.
        const int32_t fresh = p.condition - p.get_exertion();
        if (fresh > 9250 && M51 + M47 == 40)
            g += forward ? 3 : 1;
        else if (fresh < 8000)
            g -= 5;
        else if (fresh < 8750)
            g -= 3;
        else if (fresh < 9000)
            g -= 1;

        const int32_t ability = p.current_ability;
        if (attacking) {
            // An ability of 150 passes the first test 149 times in 500. The second draw is made
            // just when that fails, so an attacking player gets 2 or 1, never both.
            if (roll(500) + 1 < ability)
                g += 2;
            else if (roll(200) + 1 < ability)
                g += 1;
        } else if (roll(500) + 1 < ability) {
            g += 1;
        }

        const int32_t S = p.form_figures[0];
        const int32_t U = p.form_figures[1];
        // Each step compares U with a multiple of S, cross-multiplied to stay in whole numbers: 4
        // * U < 5 * S means U under 1.25 S. With S at 8 and U at 9, 36 < 40 costs a forward 8. The
        // steps must run from the smallest multiple up. With both at 0 no step applies.
        if (forward && S > 4) {
            if (U < S)
                g -= 12;
            else if (4 * U < 5 * S)
                g -= 8;
            else if (3 * U < 4 * S)
                g -= 5;
            else if (U < 2 * S)
                g -= 3;
            else if (4 * S < U)
                g += 1;
        } else if (attacking) {
            if (U < S)
                g -= 15;
            else if (4 * U < 5 * S)
                g -= 12;
            else if (3 * U < 4 * S)
                g -= 8;
            else if (U < 2 * S)
                g -= 5;
            else if (U < 3 * S)
                g -= 3;
            else if (U < 4 * S)
                g -= 1;
        } else {
            if (U < 2 * S)
                g -= 10;
            else if (U < 3 * S)
                g -= 8;
            else if (U < 4 * S)
                g -= 5;
        }

        // A figure of 0 or less still draws and gives 0, so a weak candidate stays in the running.
        int32_t v = roll(g);
        const int32_t scored = p.match_stats ? p.match_stats->goals : 0;
        // A player who has scored already is less likely to be the one again.
        if (scored > 0)
            v -= scored * scored * (roll(5) + 2);
        // One goal takes off 2 to 6 and two take off 8 to 24, so draws can be negative; testing
        // chosen rather than comparing with 0 keeps such a player eligible.
        if (!chosen || v > highest) {
            chosen = player;
            highest = v;
        }
    }
    return chosen;
}

bool MATCH_TEAM::is_ahead_for_ratings() const
{
    if (!other_side)
        return false;
    // Goals carried into the match count towards the lead: 1-0 up now with 0-2 carried is 1-2, so
    // the side isn't ahead.
    const int32_t own = goals + carried_goals;
    const int32_t other = other_side->goals + other_side->carried_goals;
    if (own != other)
        return own > other;
    if (!counts_away_goals())
        return false;
    const int32_t own_ground = at_home ? goals : carried_goals;
    const int32_t other_ground = other_side->at_home ? other_side->goals : other_side->carried_goals;
    return own_ground > other_ground;
}

// Starts each player at 5,750 and moves him step by step. R refers to his rating_points itself,
// and many steps test the rating reached so far, so reordering them changes the result. The draws
// at the end also depend on it.
void MATCH_TEAM::rate_players_quick()
{
    const int32_t opponent_goals = other_side ? other_side->goals : 0;
    for (MATCH_PLAYER *player : squad) {
        if (!player)
            continue;
        MATCH_PLAYER &p = *player;
        const MATCH_PLAYER_STATS *record = p.match_stats;
        const int32_t conceded = record ? record->goals_conceded : 0;
        const int32_t assists = record ? record->assists : 0;
        const int32_t scored = record ? record->goals : 0;
        const uint16_t first = p.position_flags;
        int32_t &R = p.rating_points;

        R = 5750;
        p.run_quick_rating_steps();
        if (conceded > 0)
            p.add_rating(250 * conceded);
        else if (p.is_goalkeeper())
            R < 6500 ? void(R = 7250) : p.add_rating(750);

        if (first & defensive_bits) {
            // Below 6,000 the rating is set outright to 6,750 rather than raised by 750, which
            // lifts a poor one further. The void cast gives both arms of the conditional the same
            // type.
            if ((first & back_bits) && opponent_goals == 0)
                R < 6000 ? void(R = 6750) : p.add_rating(750);
            else if (opponent_goals < 2)
                p.add_rating(250);
        }

        // The limit rises with the assists: one counts below 7,150 and two below 7,800.
        if (assists > 0 && R < 650 * (assists + 10))
            p.add_rating(505 * assists);

        // One goal counts in full below 7,575. A scorer already at his limit fails this test and,
        // if attacking, gets the smaller share for the side's goals instead.
        if (scored > 0 && R < 825 * scored + 6750) {
            if (is_central_forward(p))
                p.add_rating(825 * scored);
            else if (first & back_bits)
                p.add_rating(scaled(825 * scored, 0.5));
            else
                p.add_rating(scaled(825 * scored, 0.35));
        } else if (is_attacking(p) && goals > 0) {
            const bool ahead = is_ahead_for_ratings();
            if (is_central_forward(p))
                p.add_rating(ahead ? 500 : 250);
            else
                p.add_rating(ahead ? 250 : 125);
        }

        if (scored > 0 && R < 6750)
            p.add_rating(500 * scored);

        // Good form lifts a low rating more: over 160 it adds 250 to 999 below 6,000 and 250 to
        // 499 from there up.
        const int32_t form = p.get_match_form();
        if (form > 160)
            R += R < 6000 ? roll(750) + 250 : roll(250) + 250;
        else if (form > 120)
            R += R < 6000 ? roll(500) + 250 : roll(250) + 125;

        // Just for those without a goal or an assist, who lose 350 to 1,099 when the consistency
        // draws go against them.
        if (scored == 0 && assists == 0) {
            const int32_t c57 = attr(p, consistency);
            const int32_t r1 = roll(24 - c57);
            if (roll(c57) < r1)
                R = R - roll(750) - 350;
        }
    }
}

void MATCH_TEAM::roll_quick_corners()
{
    const int32_t opponent_goals = other_side ? other_side->goals : 0;
    int32_t b = opponent_goals > 0 ? goals : goals + 1;
    const int32_t a = quick_strengths[attack_zone];
    const int32_t x = other_side ? other_side->quick_strengths[0] : 0;
    if (a > static_cast<int16_t>(scaled(x, 1.15)))
        b += 2;
    else if (a > static_cast<int16_t>(scaled(x, 1.05)))
        b += 1;
    else if (a < static_cast<int16_t>(scaled(x, 0.85)))
        b -= 2;
    b = std::max(b, 0);
    // A side wins four or five corners a match, more when it scores and presses: the
    // dice of the goals and the strengths alone gave barely one a match.
    int32_t corners = roll(quick_corner_base);
    // b is at least 0 by now, and a b of 0 or 1 adds nothing but still uses its draw. A b of 3
    // allows up to 8 + 2 = 10 corners.
    corners += roll(b);
    if (team_stats)
        team_stats->corners = static_cast<uint8_t>(corners);
}

void MATCH_TEAM::roll_quick_throw_ins()
{
    // Gives 25 to 49. The draw comes before the check for team_stats, so a side without statistics
    // uses up the same draws.
    const int32_t throw_ins = roll(25) + 25;
    if (team_stats)
        team_stats->throw_ins = static_cast<uint8_t>(throw_ins);
}

MATCH_PLAYER *MATCH_TEAM::get_goalkeeper()
{
    if (!match)
        return nullptr;
    // A reference into the match's own slot for this side, so the assignment below is remembered
    // for later calls. The team check makes a slot holding another side's player count as empty.
    // When the search finds nobody, the slot stays as it was and the next call searches again.
    MATCH_PLAYER *&keeper = match->goalkeepers[is_away];
    if (keeper && keeper->team == this)
        return keeper;
    for (MATCH_PLAYER *player : squad)
        if (player && player->takes_part() && player->is_goalkeeper()) {
            keeper = player;
            return keeper;
        }
    return nullptr;
}

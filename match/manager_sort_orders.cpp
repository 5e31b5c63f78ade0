/*
 * Ranks players by boiling each man down to one whole number and comparing the numbers. Each
 * public comparison supplies its own key and direction to by_key, which also settles missing men
 * and ties; the two substitution orders go through for_substitution, which puts a tier above the
 * key. sort_players turns any of these comparisons into the less-than test of a stable sort. Keys
 * are worked out again at each comparison, so the players' values must not change during a sort.
 */
#include "match/manager_sort_orders.h"

#include "database/persons/playing_data.h"
#include "match/match.h"
#include "match/match_player.h"

#include <algorithm>

namespace {

// The upper bits of the position flags tell the side of the pitch, the lower ones tested below the
// line a man plays in; one man may carry several of each.
constexpr uint16_t left = 0x80;
constexpr uint16_t left_centre = 0x100;
constexpr uint16_t centre = 0x200;
constexpr uint16_t right_centre = 0x400;
constexpr uint16_t right = 0x800;
constexpr uint16_t central = left_centre | centre | right_centre;

// A goalkeeper-coded man keeps the code while rated below this in goal.
constexpr int32_t real_goalkeeper_rating = 20;

bool is_defender(const MATCH_PLAYER &p)
{
    return (p.position_flags & 0x6) != 0;
}
bool is_central(const MATCH_PLAYER &p)
{
    return (p.position_flags & central) != 0;
}
bool is_flank_defender(const MATCH_PLAYER &p)
{
    // One central bit is enough to rule a defender out: 0x2 with 0x80 is a flank defender, 0x2
    // with 0x80 and 0x200 is not.
    return is_defender(p) && !is_central(p);
}
bool is_attacking(const MATCH_PLAYER &p)
{
    // The alternative position counts here, unlike in the other tests. Bit 0x20 is shared with
    // is_midfielder, so a man can be both.
    return ((p.position_flags | p.alt_position_flags) & 0x60) != 0;
}
bool is_midfielder(const MATCH_PLAYER &p)
{
    return (p.position_flags & 0x38) != 0;
}
bool is_attacker(const MATCH_PLAYER &p)
{
    return (p.position_flags & 0x40) != 0;
}
bool at(const MATCH_PLAYER &p, uint16_t side)
{
    return (p.position_flags & side) != 0;
}
int32_t squared(int32_t v)
{
    return v * v;
}
// Vision is the match value of the byte the data keeps as creativity.
int32_t vision(const MATCH_PLAYER &p)
{
    return p.match_creativity;
}

// The common rules: a missing man last, the key in its order, then the higher person id.
template <typename KEY>
int32_t by_key(const MATCH_PLAYER *a, const MATCH_PLAYER *b, KEY key, bool ascending)
{
    // Missing men are settled before the keys are read, as key dereferences its player. Two
    // missing men are equal.
    if (!a || !b)
        return a == b ? 0 : a ? -1 : 1;
    // The keys are compared in 64 bits because the substitution tiers do not fit in 32.
    const int64_t ka = key(*a);
    const int64_t kb = key(*b);
    if (ka != kb)
        return (ascending ? ka < kb : ka > kb) ? -1 : 1;
    if (a->person_id != b->person_id)
        return a->person_id > b->person_id ? -1 : 1;
    return 0;
}

bool is_false_goalkeeper(const MATCH_PLAYER &p)
{
    // The rating comes from the stored playing data, not from a match value.
    return p.is_goalkeeper() && p.playing_data.get_item(playing_items::goalkeeper) < real_goalkeeper_rating;
}

// Badly hurt men first, then goalkeepers who are none, then the rest; within each, the
// lowest key first.
template <typename KEY>
int32_t for_substitution(const MATCH_PLAYER *a, const MATCH_PLAYER *b, KEY key)
{
    const auto tier = [](const MATCH_PLAYER &p) -> int64_t {
        // The injury is asked first, so a badly hurt false goalkeeper is in tier 0, not 1.
        return p.is_badly_injured() ? 0 : is_false_goalkeeper(p) ? 1 : 2;
    };
    // The tier is lifted by 2 to the power 40, far beyond the 10000 steps of the keys: tier 1 with
    // key 9000 gives 1099511636776, behind any such key of tier 0.
    return by_key(a, b, [&](const MATCH_PLAYER &p) { return tier(p) * (int64_t(1) << 40) + key(p); }, true);
}

int32_t stay_back_base(const MATCH_PLAYER &p)
{
    // Tested before the attacking bits, so a flank defender whose alternative position is an
    // attacking one still gets 1000. A central defender without attacking bits gets 600.
    if (is_flank_defender(p))
        return 1000;
    return is_attacking(p) ? 0 : 600;
}

// A throw-in taker on the flank given: a wide man of the right kind gains, a poor
// thrower away from that flank loses by how far in he plays.
int32_t throw_taker_key(const MATCH_PLAYER &p, uint16_t flank, uint16_t half)
{
    // The deductions below go no further than 30, so -100 leaves goalkeepers behind the outfield
    // men.
    if (p.is_goalkeeper())
        return -100;
    const int32_t throw_ins = p.match_throw_ins;
    const bool kind = (p.position_flags & 0x8) || is_flank_defender(p) || (p.position_flags & 0x30);
    // With throw-ins 12 a man of the right kind on the flank scores 22, one in the half next to it
    // 2, one in the centre -8 and anyone else -18. From 16 up there is no deduction, so a 16
    // elsewhere still ranks behind that 22.
    if (at(p, flank) && kind)
        return throw_ins + 10;
    if (throw_ins >= 16)
        return throw_ins;
    if (at(p, half))
        return throw_ins - 10;
    if (at(p, centre))
        return throw_ins - 20;
    return throw_ins - 30;
}

int32_t throw_receiver_key(const MATCH_PLAYER &p, uint16_t flank, uint16_t half)
{
    // Jumping counts against a man, so the poorer jumper is preferred. The first branch that fits
    // is the one applied: a midfielder on the flank with jumping 5 gets 45.
    int32_t key = -p.match_jumping;
    if (is_midfielder(p) && (at(p, half) || at(p, flank)))
        key += 50;
    else if (is_flank_defender(p) && at(p, flank))
        key += 50;
    else if (is_attacker(p) && at(p, half))
        key += 25;
    else if ((is_attacker(p) || is_midfielder(p)) && at(p, centre))
        key += 10;
    else if (is_defender(p))
        key -= 20;
    return key;
}

} // namespace

int32_t compare_for_substitution(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return for_substitution(first, second, [](const MATCH_PLAYER &p) -> int64_t {
        // The lowest key leaves first. At suitability 50 an attacking man has -9950, a defender
        // 10050 and others 50; a man who is both counts as a defender, since that is asked first.
        if (is_defender(p))
            return int64_t(p.current_suitability) + 10000;
        if (is_attacking(p))
            return int64_t(p.current_suitability) - 10000;
        return p.current_suitability;
    });
}

int32_t compare_for_substitution_plain(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return for_substitution(first, second, [](const MATCH_PLAYER &p) -> int64_t { return p.current_suitability; });
}

int32_t compare_corner_stay_back(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(
        first, second,
        [](const MATCH_PLAYER &p) {
            // Squares make one strong skill tell: vision 15 costs 225, heading 15 only 15.
            int32_t key = stay_back_base(p) + p.match_positioning + p.acceleration - squared(vision(p)) -
                          squared(p.match_jumping) - squared(p.match_dribbling) - squared(p.match_corners) -
                          p.match_heading - p.match_technique - p.match_finishing - p.match_flair;
            // The 2000 is twice the largest base, which pushes central attackers towards the end
            // of the list.
            if (is_attacker(p) && is_central(p))
                key -= 2000;
            return key;
        },
        false);
}

int32_t compare_throw_back(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(
        first, second,
        [](const MATCH_PLAYER &p) {
            // Here squared jumping adds to the key, where the corner order takes it away.
            return stay_back_base(p) + squared(p.match_jumping) + p.match_heading + p.match_positioning +
                   p.acceleration - squared(vision(p)) - squared(p.match_dribbling) - p.match_technique -
                   p.match_finishing - p.match_flair;
        },
        false);
}

int32_t compare_aerial(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(first, second, [](const MATCH_PLAYER &p) { return p.match_heading + 2 * p.match_jumping; }, false);
}

int32_t compare_aerial_throw(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(
        first, second,
        [](const MATCH_PLAYER &p) {
            // A man whose vision and flair beat his tackling and positioning gains 100: 22 against
            // 17 counts, equal sums do not.
            const bool creative = p.match_tackling + p.match_positioning < vision(p) + p.match_flair;
            return p.match_heading + 2 * p.match_jumping + (creative ? 100 : 0);
        },
        false);
}

int32_t compare_attacking_set_piece(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    // Pace counts against a man here, so of two equal in the air the slower goes first.
    return by_key(
        first, second, [](const MATCH_PLAYER &p) { return 2 * p.match_jumping + p.match_heading - p.acceleration; },
        false);
}

int32_t compare_wall(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(
        first, second,
        [](const MATCH_PLAYER &p) {
            int32_t key = p.match_bravery + p.match_anticipation - p.match_jumping - p.acceleration;
            // Defenders are held out of the wall, central ones more strongly than flank ones.
            if (is_defender(p))
                key -= is_central(p) ? 100 : 30;
            return key;
        },
        false);
}

int32_t compare_right_throw_taker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(first, second, [](const MATCH_PLAYER &p) { return throw_taker_key(p, right, right_centre); },
                  false);
}

int32_t compare_left_throw_taker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(first, second, [](const MATCH_PLAYER &p) { return throw_taker_key(p, left, left_centre); }, false);
}

int32_t compare_throw_lurker(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(
        first, second,
        [](const MATCH_PLAYER &p) { return is_midfielder(p) ? 2 * p.match_long_shots + 10 : p.match_long_shots; },
        false);
}

int32_t compare_left_throw_receiver(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(first, second, [](const MATCH_PLAYER &p) { return throw_receiver_key(p, left, left_centre); },
                  false);
}

int32_t compare_right_throw_receiver(MATCH_PLAYER *const &first, MATCH_PLAYER *const &second)
{
    return by_key(first, second, [](const MATCH_PLAYER &p) { return throw_receiver_key(p, right, right_centre); },
                  false);
}

void sort_players(MATCH_PLAYER **players, int32_t count, PLAYER_ORDER order)
{
    if (!players || count <= 1 || !order)
        return;
    // Only a negative answer means "before", so equal men compare false both ways, as the sort
    // requires, and keep their incoming order.
    std::stable_sort(players, players + count,
                     [order](MATCH_PLAYER *const &a, MATCH_PLAYER *const &b) { return order(a, b) < 0; });
}

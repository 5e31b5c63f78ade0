/*
 * Turns a player's stored attribute bytes into the values he plays with during a match, and
 * answers the rolls, speeds and accuracies that build on them. compute_match_attributes drives the
 * work: it settles the captain's effect, then motivation, then nerves before kick-off, and only
 * afterwards converts the bytes, because the cuts read those terms. A converted value is the byte
 * shaped by its flags, less a cut for form, held at 1 or more, and for some values mixed with the
 * captain's own. Unfamiliarity is an input to the cuts and has to be settled by
 * compute_unfamiliarity beforehand. The accuracy, dribbling and striking-foot queries read the
 * finished fields, so they answer as of the last refresh.
 */
#include "database/persons/person.h"
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_team.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>

namespace {

namespace bytes {
// These are indexes into the playing data, and they also index the BYTE_VALUES table built below.
// The gaps at 31, 35, 43, 57 and 60 are bytes with no match value here. Indexes 0 to 11 are the
// position bytes, which the position code further down reads by plain number.
constexpr int32_t crossing = 12;
constexpr int32_t dribbling = 13;
constexpr int32_t finishing = 14;
constexpr int32_t heading = 15;
constexpr int32_t long_shots = 16;
constexpr int32_t marking = 17;
constexpr int32_t off_the_ball = 18;
constexpr int32_t passing = 19;
constexpr int32_t penalty_taking = 20;
constexpr int32_t tackling = 21;
constexpr int32_t creativity = 22;
constexpr int32_t handling = 23;
constexpr int32_t aerial_ability = 24;
constexpr int32_t command_of_area = 25;
constexpr int32_t communication = 26;
constexpr int32_t kicking = 27;
constexpr int32_t throwing = 28;
constexpr int32_t anticipation = 29;
constexpr int32_t decisions = 30;
constexpr int32_t positioning = 32;
constexpr int32_t reflexes = 33;
constexpr int32_t throw_ins = 34;
constexpr int32_t technique = 36;
constexpr int32_t left_foot = 37;
constexpr int32_t right_foot = 38;
constexpr int32_t flair = 39;
constexpr int32_t corners = 40;
constexpr int32_t teamwork = 41;
constexpr int32_t work_rate = 42;
constexpr int32_t eccentricity = 44;
constexpr int32_t rushing_out = 45;
constexpr int32_t tendency_to_punch = 46;
constexpr int32_t acceleration = 47;
constexpr int32_t set_pieces = 48;
constexpr int32_t strength = 49;
constexpr int32_t stamina = 50;
constexpr int32_t pace = 51;
constexpr int32_t jumping = 52;
constexpr int32_t determination = 53;
constexpr int32_t dirtiness = 54;
constexpr int32_t balance = 55;
constexpr int32_t bravery = 56;
constexpr int32_t aggression = 58;
constexpr int32_t agility = 59;
constexpr int32_t injury_proneness = 61;
constexpr int32_t versatility = 62;
} // namespace bytes

// The flags each value is worked out under.
constexpr uint32_t captain_blend = 0x10000;

// The match value each playing-data byte is worked out into; none where the match keeps
// the byte as it is.
using MATCH_VALUE = int32_t MATCH_PLAYER::*;
// Pairs an index with a pointer to a member, so one table serves all players and is applied to a
// particular one with the .* or ->* operator.
struct BYTE_MATCH_VALUE
{
    int32_t byte;
    MATCH_VALUE value;
};
// The order of the rows does not matter, since the lookup table is filled by index. If a byte were
// listed twice, the later row would win. Strength has two match values and only the shaped one,
// match_strength, is named here.
constexpr BYTE_MATCH_VALUE byte_match_values[] = {
    {bytes::crossing, &MATCH_PLAYER::match_crossing},
    {bytes::dribbling, &MATCH_PLAYER::match_dribbling},
    {bytes::finishing, &MATCH_PLAYER::match_finishing},
    {bytes::heading, &MATCH_PLAYER::match_heading},
    {bytes::long_shots, &MATCH_PLAYER::match_long_shots},
    {bytes::marking, &MATCH_PLAYER::match_marking},
    {bytes::off_the_ball, &MATCH_PLAYER::match_off_the_ball},
    {bytes::passing, &MATCH_PLAYER::match_passing},
    {bytes::penalty_taking, &MATCH_PLAYER::match_penalty_taking},
    {bytes::tackling, &MATCH_PLAYER::match_tackling},
    {bytes::creativity, &MATCH_PLAYER::match_creativity},
    {bytes::handling, &MATCH_PLAYER::match_handling},
    {bytes::aerial_ability, &MATCH_PLAYER::match_aerial_ability},
    {bytes::command_of_area, &MATCH_PLAYER::match_command_of_area},
    {bytes::communication, &MATCH_PLAYER::match_communication},
    {bytes::kicking, &MATCH_PLAYER::match_kicking},
    {bytes::throwing, &MATCH_PLAYER::match_throwing},
    {bytes::anticipation, &MATCH_PLAYER::match_anticipation},
    {bytes::decisions, &MATCH_PLAYER::match_decisions},
    {bytes::positioning, &MATCH_PLAYER::match_positioning},
    {bytes::reflexes, &MATCH_PLAYER::match_reflexes},
    {bytes::throw_ins, &MATCH_PLAYER::match_throw_ins},
    {bytes::technique, &MATCH_PLAYER::match_technique},
    {bytes::left_foot, &MATCH_PLAYER::match_left_foot},
    {bytes::right_foot, &MATCH_PLAYER::match_right_foot},
    {bytes::flair, &MATCH_PLAYER::match_flair},
    {bytes::corners, &MATCH_PLAYER::match_corners},
    {bytes::teamwork, &MATCH_PLAYER::match_teamwork},
    {bytes::work_rate, &MATCH_PLAYER::match_work_rate},
    {bytes::eccentricity, &MATCH_PLAYER::match_eccentricity},
    {bytes::rushing_out, &MATCH_PLAYER::match_rushing_out},
    {bytes::tendency_to_punch, &MATCH_PLAYER::match_tendency_to_punch},
    {bytes::acceleration, &MATCH_PLAYER::acceleration},
    {bytes::set_pieces, &MATCH_PLAYER::match_set_pieces},
    {bytes::strength, &MATCH_PLAYER::match_strength},
    {bytes::stamina, &MATCH_PLAYER::stamina},
    {bytes::pace, &MATCH_PLAYER::pace},
    {bytes::jumping, &MATCH_PLAYER::match_jumping},
    {bytes::determination, &MATCH_PLAYER::match_determination},
    {bytes::dirtiness, &MATCH_PLAYER::match_dirtiness},
    {bytes::balance, &MATCH_PLAYER::balance},
    {bytes::bravery, &MATCH_PLAYER::match_bravery},
    {bytes::aggression, &MATCH_PLAYER::match_aggression},
    {bytes::agility, &MATCH_PLAYER::agility},
    {bytes::injury_proneness, &MATCH_PLAYER::match_injury_proneness},
};

// Spreads the rows into an array indexed by byte number, so a lookup needs no search. The empty
// braces set the unlisted entries to null member pointers, which a caller must test for before
// applying one. An entry.byte beyond the array would stop the build, because this runs in constant
// evaluation.
constexpr MATCH_PLAYER::BYTE_VALUES make_byte_values()
{
    MATCH_PLAYER::BYTE_VALUES table{};
    for (const BYTE_MATCH_VALUE &entry : byte_match_values)
        table.values[entry.byte] = entry.value;
    return table;
}

// A relation of the kind naming the other figure's person, as a signed value.
bool find_relation(const MATCH_PERSON &holder, const MATCH_PERSON *other, uint8_t kind, int32_t &value)
{
    if (!other)
        return false;
    // The loop stops at the holder's own count and at the array's limit, so a count larger than
    // the array cannot run past it. The first matching entry wins.
    for (int32_t i = 0; i < holder.relationship_count && i < MATCH_PERSON::relation_limit; ++i)
        if (holder.relations[i].kind == kind && holder.relations[i].other_id == other->person_id) {
            // The stored byte is read as signed: 200 becomes -56. When nothing matches, value is
            // left as the caller set it, so it may be used only after a true result.
            value = static_cast<int8_t>(holder.relations[i].value);
            return true;
        }
    return false;
}

// The first of the position bits set in the word, and its position value.
int32_t line_value(const MATCH_PLAYER &player, uint16_t word)
{
    // The bits are tried from the lowest up, so a word with several bits set is judged by the
    // lowest one. The goalkeeper bit 0x1 is not among them, and a word with that alone gives -1,
    // meaning there is nothing to count.
    const auto b = [&player](int32_t n) { return static_cast<int32_t>(player.playing_data.get_item(n)); };
    if (word & 0x2)
        return b(1);
    if (word & 0x4)
        return b(2);
    if (word & 0x8)
        return b(3);
    // This position has its own byte, but a high byte 5 can stand in for it at a loss of 5: with
    // byte 5 at 18 and byte 4 at 9 the result is 13.
    if (word & 0x10)
        return std::max(b(5) - 5, b(4));
    if (word & 0x20)
        return b(5);
    if (word & 0x40)
        return b(6);
    return -1;
}

// The same idea for the bits across the pitch: 0x80 and 0x800 are the two sides, 0x200 the centre.
// It gives -1 when none of the five bits is set, which callers must test for before using the
// result.
int32_t column_value(const MATCH_PLAYER &player, uint16_t word)
{
    const auto b = [&player](int32_t n) { return static_cast<int32_t>(player.playing_data.get_item(n)); };
    if (word & 0x80)
        return b(10);
    // Between centre and side the centre byte counts in full and the side byte at half, whichever
    // is better: centre 6 and side 18 give 9.
    if (word & 0x100)
        return std::max(b(11), b(10) / 2);
    if (word & 0x200)
        return b(11);
    if (word & 0x400)
        return std::max(b(11), b(9) / 2);
    if (word & 0x800)
        return b(9);
    return -1;
}

} // namespace

// constinit makes the compiler prove that the table is built at compile time, so other static
// objects can use it during start-up whatever their order of initialisation.
constinit const MATCH_PLAYER::BYTE_VALUES MATCH_PLAYER::byte_values = make_byte_values();

// ---- Small queries and rolls

void MATCH_PLAYER::place_at(int32_t at_x, int32_t at_y, int16_t facing)
{
    place(at_x, at_y, facing);
    move_step();
}

int16_t MATCH_PLAYER::direction_to_player(const MATCH_PLAYER &other) const
{
    return get_direction_to(other.x, other.y);
}

bool MATCH_PLAYER::is_in_left_channel() const
{
    return attacks_up ? x < centre_x / 2 : x > centre_x * 3 / 4;
}

bool MATCH_PLAYER::is_in_right_channel() const
{
    return attacks_up ? x >= centre_x * 3 / 4 : x <= centre_x / 2;
}

// Holding keeps him to the given tick by clearing may_decide_early. The match is also told of the
// tick, when he has one; without a match only his own fields change.
void MATCH_PLAYER::set_next_decision(int32_t tick, bool hold)
{
    next_decision_tick = tick;
    may_decide_early = hold ? 0 : 1;
    if (match)
        match->raise_tick_mark(tick);
}

// The answer is cached. pressure_valid covers this and get_opponents_near together, so whichever
// is asked first pays for the assessment, and code that makes the picture stale has to clear the
// flag.
MATCH_PLAYER *MATCH_PLAYER::get_nearest_opponent()
{
    if (!pressure_valid)
        assess_pressure();
    return nearest_opponent;
}

int32_t MATCH_PLAYER::get_opponents_near()
{
    if (!pressure_valid)
        assess_pressure();
    return opponents_near;
}

// The bound is confidence plus flair less 8, held at 0: confidence 10 and flair 14 give a bound of
// 16, while a pair adding up to 8 or less gives a bound of 0.
int32_t MATCH_PLAYER::roll_flair() const
{
    return random(std::max(confidence + match_flair - 8, 0));
}

// Two draws decide the bonus: if the one bounded by his bias beats the one bounded by 200, 20 is
// added to the bound of the final draw, otherwise 2. Separate statements fix the order in which
// the generator is used.
int32_t MATCH_PLAYER::roll_work_rate() const
{
    const int32_t a = random(work_rate_bias);
    const int32_t b = random(200);
    return random(match_work_rate + (a > b ? 20 : 2));
}

// ---- Match values

// Steps 1, 2 and 4: what his form terms of the day take off a value under the flags.
inline int32_t MATCH_PLAYER::get_form_cut(uint32_t flags) const
{
    // 0x4000 switches on all seven terms tested through this helper. It does not bring in
    // tiredness, the 75 taken off under 0x20, or the extra unfamiliarity of 0x8000, which need
    // their own bits.
    const auto has = [flags](uint32_t bit) { return (flags & bit) != 0 || (flags & 0x4000) != 0; };
    int32_t b = 0;
    if (has(0x80))
        b += 2 * inconsistency;
    if (has(0x100))
        b += venue_term;
    if (has(0x200))
        b -= motivation;
    if (has(0x400))
        b += confidence_term;
    // A value that is also blended with the captain takes only half of his effect here, since his
    // influence reaches it a second time through the blend.
    if (has(0x800))
        b -= (flags & captain_blend) ? captain_effect / 2 : captain_effect;
    if (has(0x1000))
        b += 5 * unfamiliarity;
    if (has(0x2000))
        b += nerves;
    // Exertion not yet charged to his condition counts as already spent, so tiredness is current
    // even between updates of condition_fine. Bit 0x10 weighs it twice as heavily as 0x8 and wins
    // if both are set.
    const int32_t tiredness = full_condition - (condition_fine - pending_exertion);
    if (flags & 0x10)
        b += tiredness / 2500;
    else if (flags & 0x8)
        b += tiredness / 5000;

    // Bits 0x2 and 0x4 mark values whose byte is halved in get_value_base, and their terms are
    // weighed at a half instead of one and a half. A total of 100 becomes 50 for them and 150 for
    // the rest.
    int32_t f = (flags & 0x6) ? b / 2 : 3 * b / 2;
    if (flags & 0x20)
        f -= 75;
    if (flags & 0x8000)
        f += 5 * unfamiliarity;
    // Divides by 40 rounding to the nearest, away from zero at the half: 19 gives 0, 20 gives 1
    // and 150 gives 4. A negative cut raises the value.
    const int32_t form_cut = f > 0 ? (f + 20) / 40 : (f - 20) / 40;
    // The floor limits how far good form can lift him, by the room left up to his potential. At 20
    // below it the floor is -2, so a value gains at most 2; at his potential it is 0 and nothing
    // is gained. From 15 above it the floor is positive and cuts even a player in neutral form.
    return std::max((current_ability - potential_ability - 5) / 10, form_cut);
}

// Step 3: the byte, blended and shaped by the base rules of the flags.
inline int32_t MATCH_PLAYER::get_value_base(int32_t index, uint32_t flags) const
{
    // The first matching bit decides the shape, so the order of the tests counts when several are
    // set. For a byte of 16 the shapes give 25 (0x40), 19 (0x20000), 24 (0x1), 18 (0x2) and 13
    // (0x4), and 16 with none of them.
    const int32_t v = get_attribute_value(index, flags);
    if (flags & 0x40)
        return v * v / 10;
    if (flags & 0x20000)
        return v * v / 13;
    if (flags & 0x1)
        return v * 3 / 2;
    if (flags & 0x2)
        return v / 2 + 10;
    if (flags & 0x4)
        return v / 2 + 5;
    return v;
}

// Gives null when there is no team, no manager, a slot outside the squad, an empty slot, or when
// he is the captain himself; callers then keep the value unblended.
const MATCH_PLAYER *MATCH_PLAYER::get_blending_captain() const
{
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const int32_t slot = manager ? manager->captain_slot : -1;
    const MATCH_PLAYER *captain =
        slot >= 0 && slot < MATCH_TEAM::player_slots ? team->players[slot] : nullptr;
    return captain != this ? captain : nullptr;
}

// A weighted mean in fiftieths, with the captain's influence as his weight. With influence 10, an
// own value of 12 and the captain's 18, it is (180 + 480) / 50 = 13.
inline int32_t MATCH_PLAYER::blend_with_captain(const MATCH_PLAYER &captain, int32_t own, int32_t captains)
{
    const int32_t c = captain.match_influence;
    return (c * captains + (50 - c) * own) / 50;
}

// The reference way to work out one value; the batch code in compute_match_attributes has to give
// the same results. The floor of 1 is applied before blending, to the player and the captain
// alike.
int32_t MATCH_PLAYER::compute_match_attribute(int32_t index, uint32_t flags) const
{
    const int32_t result = std::max(1, get_value_base(index, flags) - get_form_cut(flags));
    if (!(flags & captain_blend))
        return result;
    const MATCH_PLAYER *captain = get_blending_captain();
    if (!captain)
        return result;
    // The blend bit is cleared for the captain's own value, so the recursion is one level deep and
    // his value is not itself led by anybody.
    return blend_with_captain(*captain, result,
                              captain->compute_match_attribute(index, flags & ~captain_blend));
}

// Picks the skill for the kind of shot, with the flags tested before the distance. Set pieces and
// open-play shots are scaled to two thirds; penalties and headers keep the full value and roll
// differently. Without roll it returns the plain figure, which uses no random draw.
int32_t MATCH_PLAYER::get_shot_accuracy(int32_t distance, bool roll) const
{
    int32_t value = 0;
    bool split = false;
    if (on_ball_flags & 0x200) {
        value = match_penalty_taking;
        split = true;
    } else if (on_ball_flags & 0x80) {
        value = 2 * match_set_pieces / 3;
    } else if (heading_contact) {
        value = match_heading;
        split = true;
    } else if (distance <= 180) {
        value = 2 * match_finishing / 3;
    } else if (distance > 220) {
        value = 2 * match_long_shots / 3;
    } else {
        // Between 180 and 220 finishing gives way to long shots in a straight line, with s running
        // from 0 to 100 so there is no jump at either end. At 200 s is 50: finishing 18 and long
        // shots 12 mix to 15, which gives 10.
        const int32_t s = (5 * distance - 900) / 2;
        value = 2 * ((match_finishing * (100 - s) + match_long_shots * s) / 100) / 3;
    }
    if (!roll)
        return value;
    if (!split)
        return random(value);
    // Penalties and headers usually land in the upper half: with 15 the result is 7 plus a draw
    // bounded by 7. Only when the first draw is 0 does the whole range apply.
    if (random(value) != 0)
        return value / 2 + random(value / 2);
    return random(value);
}

// Chooses the skill by event code, with passing as the default. A goalkeeper's clearance or goal
// kick is taken out before the switch, because there the same codes return a fixed 20 for everyone
// else.
int32_t MATCH_PLAYER::get_kick_accuracy(bool roll, int32_t code) const
{
    int32_t value = match_passing;
    if (is_goalkeeper() && (code == ME_CLEARANCE || code == ME_GOAL_KICK)) {
        value = match_kicking / 2;
    } else {
        switch (code) {
        case ME_CROSS_BALL_TO_PLAYER:
        case ME_CROSS_INTO_AREA:
            value = match_crossing;
            break;
        case ME_CLEARANCE:
        case ME_CLEARANCE_TO_HALFWAY:
        case ME_GOAL_KICK:
        case ME_OVERHEAD_KICK_CLEARANCE:
            // A clearance is not aimed: no roll.
            return 20;
        case ME_HEADED_CLEARANCE:
        case ME_HEADER_PASS:
        case ME_HEADER_INTO_AREA:
        case ME_HEADER_INTO_CHANNEL:
            value = match_heading;
            break;
        case ME_CORNER:
            value = match_corners;
            break;
        case ME_THROW:
            // An ordinary throw counts as at least 10 even for a poor thrower; the two special
            // throws below have no such floor.
            value = std::max(match_throw_ins, 10);
            break;
        case ME_THROW_DOWN_LINE:
        case ME_THROW_TO_NEAR_POST:
            value = match_throw_ins;
            break;
        default:
            break;
        }
    }
    if (!roll)
        return value;
    // The chance of a roll confined to the upper half grows with the square of his ability: the
    // bound set against the 1000 is 50 at ability 100 and 200 at ability 200. If it fails, the
    // whole range applies.
    const int32_t q = random(1000);
    if (random(current_ability * current_ability / 200) > q)
        return value / 2 + random(value / 2);
    return random(value);
}

int32_t MATCH_PLAYER::get_dribble_speed() const
{
    // Recent exertion slows him from 1620 on, by one point for each 20 above 1600, and the min
    // below stops the loss at 10 points, reached at 1800. Below 1620 the integer division gives 0
    // or less.
    const int32_t a = (recent_exertion - 1600) * 10 / 200;
    // Pace weighs four times as much as dribbling. With dribbling 20, pace 15 and technique 14 the
    // base is 104, and 1040 / 7 - 30 gives 118 when he is neither tired nor hindered.
    const int32_t base = match_dribbling / 2 + 2 * pace + match_technique + 50;
    if (a <= 0)
        return base * 10 / 7 - hindrance - 30;
    return (base - std::min(a, 10)) * 10 / 7 - 30;
}

int32_t MATCH_PLAYER::get_slow_dribble_speed() const
{
    return get_dribble_speed() - 30;
}

// Falls back to walking speed when there is no team or manager to say that the side is chasing the
// game.
int32_t MATCH_PLAYER::get_positioning_speed() const
{
    const bool chasing = team && team->manager && team->manager->chasing_game;
    return chasing ? get_fast_running_speed() : get_walking_speed();
}

// Tells whether he can strike towards the point with his better foot, and names the foot to use.
// Foot 0 goes with the right and 1 with the left. The foot pointer may be null when only the yes
// or no matters.
bool MATCH_PLAYER::check_striking_foot(int32_t to_x, int32_t to_y, int32_t *foot) const
{
    int32_t d = direction - get_direction_to(to_x, to_y);
    // Brings the difference of two bearings into -180 to 180, so that 350 against 10 counts as -20
    // and not 340. The comparisons with technique below depend on it.
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    int32_t chosen = 0;
    bool strikes = true;
    const int32_t left = match_left_foot;
    const int32_t right = match_right_foot;
    const int32_t t = match_technique;
    if ((on_ball_flags & 0x100) || heading_contact) {
        chosen = 0;
    } else if (left <= right && d > -t) {
        chosen = 0;
    } else if (left < right) {
        chosen = d < 0 ? 1 : 0;
        strikes = false;
    } else if (d < t) {
        chosen = 1;
    } else {
        chosen = d < 0 ? 1 : 0;
        strikes = false;
    }
    if (foot)
        *foot = chosen;
    return strikes;
}

// ---- Form terms

void MATCH_PLAYER::compute_match_attributes(uint8_t refresh, CAPTAINS_VALUES *kept)
{
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const int32_t slot = manager ? manager->captain_slot : -1;
    const MATCH_PLAYER *captain = slot >= 0 && slot < MATCH_TEAM::player_slots ? team->players[slot] : nullptr;
    if (refresh == 0) {
        // The captain blends with himself.
        int32_t *const led[] = {&led_person_byte_16, &led_person_byte_15, &led_person_byte_18, &led_person_byte_14,
                                &led_person_byte_17};
        const int32_t numbers[] = {16, 15, 18, 14, 17};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t mine = get_person_byte(numbers[i]);
            if (captain) {
                // Same fiftieths as blend_with_captain, here on person bytes. For the captain both
                // sides are equal and the mean returns his own byte.
                const int32_t w = captain->match_influence;
                *led[i] = ((50 - w) * mine + w * captain->get_person_byte(numbers[i])) / 50;
            } else {
                *led[i] = mine;
            }
        }
    }

    const int32_t influence_total = manager ? manager->team_influence : 0;
    if (!captain) {
        // Having no captain counts as a fixed poor lead. The effect is subtracted in get_form_cut,
        // so -70 makes the cut larger.
        captain_effect = -70;
    } else {
        // With a team influence of 15 the captain himself gets 3 * 5 = 15. A team-mate under a
        // captain of influence 12 and confidence 10 gets -15 + 24 + 10 = 19.
        captain_effect = captain == this ? 3 * (influence_total - 10)
                                         : 3 * (influence_total - 20) + 2 * captain->match_influence +
                                               captain->confidence;
        int32_t value = 0;
        // A relation of kind 2 is looked for first and shuts out one of kind 1. How he regards the
        // captain weighs heavily: a kind 2 value of 60 with a led byte of 9 takes off 10 * 20 =
        // 200, while the same value of kind 1 adds 20.
        if (find_relation(*this, captain, 2, value))
            captain_effect += (led_person_byte_16 + 1) * (value / -3);
        else if (find_relation(*this, captain, 1, value))
            captain_effect += value / 3;
        // The opposite direction, how the captain regards him. His own confidence softens it: at
        // confidence 15 the value is divided by 5, at confidence 0 by 2. The led byte multiplied
        // in is the captain's, so the result depends on whether his has been refreshed yet.
        if (find_relation(*captain, this, 2, value))
            captain_effect -= (value / (confidence / 5 + 2)) * (captain->led_person_byte_16 + 1);
        else if (find_relation(*captain, this, 1, value))
            captain_effect += value / 5;
    }

    // A player without a match counts as before kick-off. The lasting part of motivation and the
    // nerves are drawn only then, so during play the nerves stay as they were and motivation
    // starts from its stored base.
    const bool before_kick_off = !match || !match->started;
    compute_motivation(before_kick_off);
    if (before_kick_off)
        compute_nerves();

    using namespace bytes;
    // A value under a set of flags without the captain's blend, cut by its set's amount.
    const auto value = [this](int32_t index, uint32_t flags, int32_t cut) {
        return std::max(1, get_value_base(index, flags) - cut);
    };
    if (refresh == 1) {
        // The periodic refresh, every minute of a quick match for every player: each set of
        // flags cuts by one amount, worked out once, and so does the captain's own value
        // under the flags without the blend. The values are those compute_match_attribute
        // gives.
        // The cuts of the refresh's sets, each what get_form_cut gives under its flags,
        // from the terms they share: the three sets of every term (0x4000) differ only by
        // the captain's share and the unfamiliarity added after the scaling.
        const int32_t floor_cut = (current_ability - potential_ability - 5) / 10;
        // Repeats the last step of get_form_cut for totals added up here. A change to the scaling,
        // rounding or floor there has to be made here as well, or the periodic values will drift
        // from the full ones.
        const auto cut_of = [floor_cut](int32_t f) {
            return std::max(floor_cut, f > 0 ? (f + 20) / 40 : (f - 20) / 40);
        };
        const int32_t tired = (full_condition - (condition_fine - pending_exertion)) / 5000;
        const int32_t every_term = 2 * inconsistency + venue_term - motivation + confidence_term + 5 * unfamiliarity +
                                   nerves + tired;
        // Half the captain's effect, because the flag sets using this total carry the blend bit.
        // Tackling, which has no blend, takes the whole effect from every_term instead. The
        // integer halving must come before the 3 / 2 scaling to round as get_form_cut does.
        const int32_t led = every_term - captain_effect / 2;
        const int32_t anticipation_cut = cut_of(3 * led / 2 - 75);
        const int32_t decisions_cut = cut_of(3 * led / 2 - 75 + 5 * unfamiliarity);
        match_anticipation = value(anticipation, 0x54029, anticipation_cut);
        match_decisions = value(decisions, 0x5C029, decisions_cut);
        match_marking = value(marking, 0x54029, anticipation_cut);
        match_positioning = value(positioning, 0x5C029, decisions_cut);
        // Under these flags motivation is the only term. At 40 the scaled total is -60, which
        // rounds to -2 and raises the value by 2 if the floor allows.
        const int32_t keenness_cut = cut_of(3 * -motivation / 2);
        match_work_rate = value(work_rate, 0x10200, keenness_cut);
        match_dirtiness = value(dirtiness, 0x10200, keenness_cut);
        // For the captain himself there is nobody to blend with, and the unblended values above
        // stand.
        if (const MATCH_PLAYER *blending = captain != this ? captain : nullptr) {
            const MATCH_PLAYER &k = *blending;
            int32_t own[6] = {};
            // The captain's six values are worked out for the first team-mate and reused for the
            // next ones. The store is matched by the captain's pointer alone, so the caller must
            // start with a fresh one whenever his terms may have changed. The six places have a
            // fixed order, the same when filling and when blending.
            if (kept && kept->captain == blending) {
                std::copy(std::begin(kept->values), std::end(kept->values), own);
            } else {
                const int32_t own_anticipation_cut = k.get_form_cut(0x44029);
                const int32_t own_decisions_cut = k.get_form_cut(0x4C029);
                const int32_t own_keenness_cut = k.get_form_cut(0x200);
                const auto captains = [&k](int32_t index, uint32_t flags, int32_t cut) {
                    return std::max(1, k.get_value_base(index, flags) - cut);
                };
                own[0] = captains(anticipation, 0x44029, own_anticipation_cut);
                own[1] = captains(decisions, 0x4C029, own_decisions_cut);
                own[2] = captains(marking, 0x44029, own_anticipation_cut);
                own[3] = captains(positioning, 0x4C029, own_decisions_cut);
                own[4] = captains(work_rate, 0x200, own_keenness_cut);
                own[5] = captains(dirtiness, 0x200, own_keenness_cut);
                if (kept) {
                    kept->captain = blending;
                    std::copy(std::begin(own), std::end(own), kept->values);
                }
            }
            match_anticipation = blend_with_captain(k, match_anticipation, own[0]);
            match_decisions = blend_with_captain(k, match_decisions, own[1]);
            match_marking = blend_with_captain(k, match_marking, own[2]);
            match_positioning = blend_with_captain(k, match_positioning, own[3]);
            match_work_rate = blend_with_captain(k, match_work_rate, own[4]);
            match_dirtiness = blend_with_captain(k, match_dirtiness, own[5]);
        }
        match_tackling = value(tackling, 0x44029, cut_of(3 * (every_term - captain_effect) / 2 - 75));
        // Jumping's squaring (0x20000) shapes the base only: it cuts as pace does.
        const int32_t tired_cut = cut_of(3 * tired / 2);
        match_jumping = value(jumping, 0x20008, tired_cut);
        // These flags halve the terms, so the same tiredness counts a third as much here as for
        // pace and acceleration.
        const int32_t physical_cut = cut_of(tired / 2);
        agility = value(bytes::agility, 0xA, physical_cut);
        match_aggression = value(aggression, 0x20A, cut_of((tired - motivation) / 2));
        match_strength = value(strength, 0xA, physical_cut);
        balance = value(bytes::balance, 0xA, physical_cut);
        pace = value(bytes::pace, 0x8, tired_cut);
        acceleration = value(bytes::acceleration, 0x8, tired_cut);
    } else {
        // Every value under a set of flags without the captain's blend cuts by one amount,
        // worked out once for the set: the values are those compute_match_attribute gives.
        const int32_t cut_44021 = get_form_cut(0x44021);
        const int32_t cut_44029 = get_form_cut(0x44029);
        const int32_t cut_4001 = get_form_cut(0x4001);
        const int32_t cut_84021 = get_form_cut(0x84021);
        const int32_t cut_A4020 = get_form_cut(0xA4020);
        const int32_t cut_24000 = get_form_cut(0x24000);
        const int32_t cut_4021 = get_form_cut(0x4021);
        const int32_t cut_24020 = get_form_cut(0x24020);
        const int32_t cut_20008 = get_form_cut(0x20008);
        const int32_t cut_4022 = get_form_cut(0x4022);
        const int32_t cut_A = get_form_cut(0xA);
        const int32_t cut_20A = get_form_cut(0x20A);
        const int32_t cut_none = get_form_cut(0);
        const int32_t cut_8 = get_form_cut(0x8);
        // The values led by the captain go through compute_match_attribute, because they need his
        // value as well as a cut. The others use the shared cuts, and a cut must be paired with
        // the very flags it was worked out under.
        match_anticipation = compute_match_attribute(anticipation, 0x54029);
        match_decisions = compute_match_attribute(decisions, 0x5C029);
        match_off_the_ball = value(off_the_ball, 0x44021, cut_44021);
        match_marking = value(marking, 0x44029, cut_44029);
        match_flair = value(flair, 0x4001, cut_4001);
        match_positioning = compute_match_attribute(positioning, 0x5C029);
        match_creativity = value(creativity, 0x84021, cut_84021);
        match_passing = value(passing, 0x44021, cut_44021);
        match_crossing = value(crossing, 0xA4020, cut_A4020);
        match_finishing = value(finishing, 0x44021, cut_44021);
        match_penalty_taking = value(penalty_taking, 0x24000, cut_24000);
        match_technique = value(technique, 0x4021, cut_4021);
        match_tackling = value(tackling, 0x44029, cut_44029);
        match_heading = value(heading, 0x44021, cut_44021);
        match_dribbling = value(dribbling, 0xA4020, cut_A4020);
        match_corners = value(corners, 0x4021, cut_4021);
        match_set_pieces = value(set_pieces, 0x24020, cut_24020);
        match_throw_ins = value(throw_ins, 0x4021, cut_4021);
        match_long_shots = value(long_shots, 0x44021, cut_44021);
        match_jumping = value(jumping, 0x20008, cut_20008);
        match_reflexes = value(reflexes, 0x4022, cut_4022);
        match_handling = value(handling, 0x4022, cut_4022);
        agility = value(bytes::agility, 0xA, cut_A);
        match_aggression = value(aggression, 0x20A, cut_20A);
        match_strength = value(strength, 0xA, cut_A);
        balance = value(bytes::balance, 0xA, cut_A);
        // Strength without any flags: the byte unshaped and uncut unless the floor on the cut is
        // positive. A strength of 14 gives 14 here, against 17 for match_strength before its cut.
        match_strength_plain = value(strength, 0, cut_none);
        pace = value(bytes::pace, 0x8, cut_8);
        acceleration = value(bytes::acceleration, 0x8, cut_8);
        match_work_rate = compute_match_attribute(work_rate, 0x10200);
        match_dirtiness = compute_match_attribute(dirtiness, 0x10200);
        match_bravery = compute_match_attribute(bravery, captain_blend);
        match_teamwork = compute_match_attribute(teamwork, captain_blend);
        const int32_t stamina_value = value(bytes::stamina, 0, cut_none);
        match_rushing_out = value(rushing_out, 0, cut_none);
        match_aerial_ability = value(aerial_ability, 0, cut_none);
        match_command_of_area = value(command_of_area, 0, cut_none);
        match_communication = value(communication, 0, cut_none);
        match_kicking = value(kicking, 0, cut_none);
        match_throwing = value(throwing, 0, cut_none);
        match_eccentricity = value(eccentricity, 0, cut_none);
        match_tendency_to_punch = value(tendency_to_punch, 0, cut_none);
        // Fitness is a share of 10000 applied after the floor of 1: a value of 15 at 9000 gives
        // 13. A small value at low fitness can therefore reach 0.
        stamina = stamina_value * match_fitness / 10000;
        // Each full 500 short of a condition of 10000 adds one point: at 8000 the value rises by
        // 4.
        match_injury_proneness = value(injury_proneness, 0, cut_none) + (10000 - condition) / 500;
        match_left_foot = value(bytes::left_foot, 0, cut_none);
        match_right_foot = value(bytes::right_foot, 0, cut_none);
        match_weaker_foot = std::min(match_left_foot, match_right_foot);
        // The feet his movement turns by and the commentary names are these values too.
        left_foot = match_left_foot;
        right_foot = match_right_foot;
        weaker_foot = match_weaker_foot;
    }
    // Follows agility, so it has to come after both branches: agility 20 gives 750 / 16 = 46 and
    // agility 10 gives 18. Poor agility is held at 10, so he can still turn.
    turn_rate = static_cast<int16_t>(std::max((agility * 45 - 150) / 16, 10));
    set_quick_figures();
}

// Works in two layers. With rebuild it draws the lasting part into motivation_base; in all cases
// it then adds what depends on the score and his goals, and draws the final figure. Each call
// draws afresh from the shared generator, so an added, removed or moved roll alters everything
// drawn after it. Without a match the rolls are 0.
void MATCH_PLAYER::compute_motivation(bool rebuild)
{
    // His draws, as random() makes them: taken straight from the match's generator, since
    // the quick simulation asks for them every minute.
    RANDOM *const generator = match ? &match->random : nullptr;
    const auto roll = [generator](int32_t n) { return generator ? generator->get_number(n) : 0; };
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const bool friendly = !match || match->competition_kind == competition_categories::friendly;
    const bool competitive = !friendly;
    const bool national = team && team->national_side;
    const int32_t p13 = get_person_byte(13);

    const int32_t first_roll = roll(led_person_byte_16) + 1;
    // The product of two draws over 5, held from 1 to 20: draws giving 10 and 10 make 20, while 3
    // and 4 make 2. It is used mostly as a divisor, through h, so a high k softens grudges and
    // setbacks. h is at least 2, which rules out a division by zero.
    const int32_t k = std::clamp(first_roll * (roll(led_person_byte_16) + 1) / 5, 1, 20);
    const int32_t h = k + 1;
    if (rebuild)
        match_determination = compute_match_attribute(bytes::determination, 0x10001);
    // Drawn after the determination has been refreshed, since that is its bound. A high lo
    // increases the lift from big occasions below, and in every call decides whether the score
    // stirs him.
    const int32_t lo = roll(match_determination + 2);

    if (rebuild) {
        const int32_t first_tally = international_caps;
        const auto &r = relationship_values;
        const int32_t staff = manager ? manager->staff_attributes[25] : 0;
        int32_t sum = roll(10 * (staff - 10)) - r[1] / h;
        sum += roll(r[0]) - r[5] / h;
        sum += roll(r[4]);
        sum += roll(r[3]) - r[2] / (k + 5);
        sum += roll(r[7]) - r[6] / (k + 5);
        const int32_t rivalry = team ? team->rivalry : 0;
        if (rivalry != 0 && lo != 0)
            sum += roll(rivalry);
        // A friendly keeps only a third of what has been gathered so far; the terms added after
        // this chain are not reduced by it.
        if (!competitive) {
            sum /= 3;
        } else if (national) {
            if (club_appearances == 0)
                sum += roll(20);
        } else if (days_since_joined >= 0 && days_since_joined <= 100) {
            if (contract_days < roll(100) + 10)
                sum += roll(20);
            else if (club_appearances == 0)
                sum += roll(20);
        } else if (contract_days >= 0 && contract_days <= 100) {
            const int32_t c = roll(p13);
            if (c == 0) {
                if (contract_days < roll(100))
                    sum -= roll(20);
            } else if (contract_days < roll(100) + 10) {
                sum += roll(20);
            }
        } else if (club_appearances == 0) {
            sum += roll(20);
        }
        // The stakes, the opposition and his form: a keen player is lifted by what raises
        // them, anyone else only a little.
        const int32_t importance = team ? team->importance : 0;
        // Importance 10 is the neutral point where the bound is 0. At 15 the bound is 20 and a lo
        // of 16 doubles the draw; below 10 the bound is negative and a large h shrinks the effect,
        // to a half at h 16.
        int32_t roll_value = roll(4 * importance - 40);
        sum += importance > 10 ? roll_value * lo / 8 : roll_value * 8 / h;
        const int32_t own_reputation = team ? team->reputation : 0;
        const int32_t opposing_reputation = opposition ? opposition->reputation : 0;
        roll_value = roll((opposing_reputation - own_reputation) / 100);
        sum += opposing_reputation > own_reputation ? roll_value * lo / 8 : roll_value * 8 / h;
        // The form rating is multiplied by ten to compare with the match's norm. Form below the
        // norm raises him in proportion to lo.
        const int32_t norm = match ? match->rating_norm : MATCH::unrated_average;
        const int32_t form = 10 * recent_form_rating;
        roll_value = roll(norm - form);
        sum += form < norm ? roll_value * lo / 8 : roll_value * 8 / h;
        if (competitive)
            sum -= roll(contract_extra_byte);
        if (national) {
            sum += roll(40);
        } else if (squad_status >= 0) {
            switch (squad_status) {
            case 1:
                sum += competitive ? 0 : -100 / h;
                break;
            case 2:
                sum += competitive ? 0 : -75 / h;
                break;
            case 3:
                sum += competitive ? 2 * lo : -50 / h;
                break;
            case 4:
                sum += competitive ? 4 * lo : -20 / h;
                break;
            case 5:
            case 6:
                sum += competitive ? 4 * lo : lo * k / 10;
                break;
            case 8:
                sum += competitive ? 5 * lo : lo * k / 5;
                break;
            default:
                if (competitive)
                    sum += lo * k / 20;
                else if (k > roll(20))
                    sum += lo * k / 10;
                break;
            }
        }
        if (spare_value_a >= 0 && first_tally < 10)
            sum += roll(p13) * (friendly ? 1 : 2);
        const uint8_t extra_flags[] = {person_flag_byte, spare_flag_c};
        // Each flag that is set adds one draw. Outside friendlies it is multiplied by half the
        // flag, kept from 1 to 4, so a flag of 1 still counts once and one of 10 four times.
        for (const uint8_t flag : extra_flags)
            if (flag != 0)
                sum += roll(p13) * (friendly ? 1 : std::clamp(flag / 2, 1, 4));
        if (team_list_index > 10) {
            if (lo > roll(10))
                sum += roll(20);
        } else if (lo == 0) {
            sum -= roll(20);
        }
        // Later calls without rebuild start from this figure, so the goals and score terms below
        // are added anew each time and do not pile up.
        motivation_base = sum;
    }

    motivation = motivation_base;
    const int32_t goals = match_stats ? match_stats->goals : 0;
    // Exactly two goals: once he has a third this draw is no longer made.
    if (goals == 2)
        motivation += roll(p13);
    const MATCH_PLAYER *captain = manager && manager->captain_slot >= 0 &&
                                          manager->captain_slot < MATCH_TEAM::player_slots
                                      ? team->players[manager->captain_slot]
                                      : nullptr;
    if (captain == this)
        motivation += roll(p13) / 2;
    if (competitive) {
        const bool central_attacker = (position_flags & 0x40) && (position_flags & 0x700);
        // True when one more would bring the total to a multiple of 100: a stored 98 with 1 goal
        // today gives 98 + 1 + 1 = 100. The stored total must therefore not yet include today's
        // goals.
        const auto milestone = [goals](int32_t total) { return (total + goals + 1) % 100 == 0; };
        if (central_attacker && (club_total_1 == 0 || statistic_2 == 0))
            motivation += roll(p13);
        else if (milestone(club_total_1) || milestone(club_total_4) || milestone(club_total_3) ||
                 milestone(club_total_0))
            motivation += roll(p13);
    }

    if (team && opposition) {
        const int32_t own_total = team->goals + team->carried_goals;
        const int32_t opposing_total = opposition->goals + opposition->carried_goals;
        const int32_t own_away = team->at_home ? team->goals : team->carried_goals;
        const int32_t opposing_away = opposition->at_home ? opposition->goals : opposition->carried_goals;
        const bool away_goals = team->counts_away_goals() && own_total == opposing_total;
        const bool behind = own_total < opposing_total || (away_goals && own_away < opposing_away);
        const bool ahead = own_total > opposing_total || (away_goals && own_away > opposing_away);
        // Being behind stirs him more readily and more strongly than being level: the test is
        // against a draw bounded by 50 rather than 100, and the gain is bounded by 50 rather than
        // 25. A side in front adds nothing.
        if (behind) {
            if (lo > roll(50))
                motivation += roll(50);
        } else if (!ahead) {
            if (lo > roll(100))
                motivation += roll(25);
        }
    }

    // The gathered total is only a bound for the final draw: 80 gives a draw bounded by 40. The
    // result therefore varies from minute to minute even when nothing on the pitch has changed.
    motivation = roll(motivation / 2);
    // Motivation may not take him more than 20 past his potential. With ability 150 and potential
    // 155, a 30 is brought down to 25.
    if (motivation + current_ability > potential_ability + 20)
        motivation = potential_ability - current_ability + 20;
    motivation = std::clamp(motivation, -100, 100);
}

// Draws his nerves from scratch. A friendly for a club side leaves them at 0. In the other cases
// each term is drawn separately, and a high led byte 15 makes most of them smaller or less likely.
void MATCH_PLAYER::compute_nerves()
{
    nerves = 0;
    const bool national = team && team->national_side;
    const bool competitive = match && match->competition_kind != competition_categories::friendly;
    if (!national && !competitive)
        return;
    const int32_t p = led_person_byte_15;
    // Few appearances make the draw likelier to apply and also raise its bound, which is 40 less
    // the appearances and less a draw on his led byte.
    if (club_appearances < random(20))
        nerves += random(40 - club_appearances - random(p));
    const int32_t importance = team ? team->importance : 0;
    if (random(p) < importance)
        nerves += random(2 * importance);
    const int32_t opposing_reputation = opposition ? opposition->reputation : 0;
    // Applies when the opposition's reputation, as drawn, exceeds his own. Experience and
    // confidence lower the bound by way of both the divisor and the subtraction, and the min holds
    // it to 100.
    if (national_reputation < random(opposing_reputation)) {
        // Never 0 for a real player: negative at most for a national side's record-less
        // one, as intended; a damaged snapshot's may be, and then adds nothing.
        const int32_t divisor = club_total_5 / 10 + random(p) + confidence + 1;
        if (divisor != 0) {
            const int32_t f =
                (opposing_reputation - 2 * (club_total_5 + club_appearances + 500) - national_reputation) /
                divisor;
            nerves += random(std::min(f, 100));
        }
    }
    if (!national) {
        if (squad_status == 5)
            nerves += random(10 - random(p) / 2);
        else if (squad_status == 6)
            nerves += random(20 - random(p));
        else if (squad_status == 8)
            nerves += random(2 * (20 - random(p)));
    }
    const int32_t first_tally = international_caps;
    if (spare_value_a >= 0 && first_tally < 5)
        nerves += random(20 - random(p));
    if (person_flag_byte != 0)
        nerves += random(10 - random(p) / 2);
    if (spare_flag_c != 0)
        nerves += random(10 - random(p) / 2);
    // Terms with a negative bound could pull the sum below zero, and nerves are not allowed to
    // improve his values.
    nerves = std::clamp(nerves, 0, 100);
}

// Adds up how far his bytes fall short of 20 for the line and the column he plays in, then scales
// that by versatility and adds a lighter share for his alternative position. get_form_cut counts
// the result five times: 12 gives 60, which on its own costs a normal value 2 points.
void MATCH_PLAYER::compute_unfamiliarity()
{
    const auto b = [this](int32_t n) { return static_cast<int32_t>(playing_data.get_item(n)); };
    const uint16_t f = position_flags;
    const uint16_t w = alt_position_flags != 0 ? alt_position_flags : f;
    const bool wide = (f & 0x880) != 0;
    int32_t u = 0;
    if (f & 0x1) {
        // A goalkeeper above 15 counts as complete. Below that the shortfall is eased: a byte of
        // 12 gives 14, so 6 is missing rather than 8.
        const int32_t g = b(0) > 15 ? 20 : b(0) * 75 / 100 + 5;
        u = 20 - g;
    } else if (f & 0x2) {
        u = 20 - b(1);
    } else if (f & 0x4) {
        u = 20 - b(2);
    } else if (f & 0x8) {
        const bool second_wide = (w & 0x880) != 0;
        if (!wide)
            u = 20 - b(3);
        else if (second_wide && (w & 0x78))
            u = 20 - b(7);
        else if (second_wide && (w & 0x6))
            u = 20 - b(2);
        else
            u = 20 - b(3);
    } else if (f & 0x10) {
        u = 20 - std::max(b(5) - 5, b(4));
    } else if (f & 0x20) {
        if (wide)
            u = 20 - b(5);
        else
            u = 20 - ((instructions2 & 0x8) ? b(8) : b(6)) * b(5) / 20;
    } else if (f & 0x40) {
        u = 20 - b(6);
    }
    const int32_t column = column_value(*this, f);
    if (column >= 0)
        u += 20 - column;
    if (f & 0x1000)
        u += 20 - b(8);

    const int32_t now = match ? match->now : 0;
    // The tally uses the raw shortfall, before versatility and the alternative position change it.
    // Only whole minutes count: 700 ticks make 2. A tick count of 0 stands in when there is no
    // match.
    if (u != 0) {
        // A minute is 320 ticks.
        const int32_t minutes = (now - unfamiliarity_tick) / 320;
        if (minutes != 0)
            unfamiliarity_minutes += u * minutes;
    }
    unfamiliarity_tick = now;

    // Versatility divides the shortfall by 2 to 6 for bytes up to 20, after multiplying by ten: a
    // shortfall of 6 becomes 12 at versatility 15 and 30 at versatility 0. Goalkeepers are left
    // out, so their figure stays on the raw scale.
    if (!(f & 0x1))
        u = 10 * u / (b(bytes::versatility) / 5 + 2);
    // The alternative line counts at half weight and is added after the scaling, so versatility
    // does not reduce it: a byte of 12 adds 4. With no alternative set, w equals f and this step
    // is passed over.
    if (w != f) {
        const int32_t v = line_value(*this, w);
        if (v >= 0)
            u += 10 - v / 2;
    }
    // This is not tied to w differing from f, so a player without an alternative has his one
    // column counted here as well, at half weight.
    const int32_t second_column = column_value(*this, w);
    if (second_column >= 0)
        u += 10 - second_column / 2;
    unfamiliarity = u;
}

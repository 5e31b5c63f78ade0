/*
 * Keeps a player's ratings as one array of signed bytes and derives position masks and attribute
 * names from it. Loading brings older file layouts into the current item order, so the methods
 * that read the array need only one numbering. Two numberings meet here: items index the stored
 * array, attributes index the table of names below, and that table maps the second to the first.
 * Position masks are worked out from the ratings on each call, while the central defender flag is
 * stored beside them and travels with every full save.
 */
#include "database/persons/playing_data.h"

#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/position_mask.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <algorithm>

namespace {

// The items' names; the items nothing shows have none.
const char *const item_names[PLAYING_DATA::item_count] = {
    "Goalkeeper", "Sweeper", "Defender", "Defensive Midfielder", "Midfielder", "Attacking Midfielder",
    "Attacker", "Wing Back", "Free Role", "Right Side", "Left Side", "Central",
    "Crossing", "Dribbling", "Finishing", "Heading", "Long Shots", "Marking",
    "Movement", "Passing", "Penalties", "Tackling", "Vision", "Handling",
    nullptr, nullptr, nullptr, nullptr, nullptr, "Anticipation",
    "Decisions", "One On Ones", "Positioning", "Reflexes", "Throw Ins", nullptr,
    "Technique", "Left Foot", "Right Foot", "Flair", "Corners", "Teamwork",
    "Work Rate", nullptr, nullptr, nullptr, nullptr, "Acceleration",
    "Free Kicks", "Strength", "Stamina", "Pace", "Jumping", "Leadership",
    "Dirtiness", "Balance", "Bravery", "Consistency", "Aggression", "Agility",
    "Important Matches", "Injury Proneness", "Versatility", "Natural Fitness", "Determination",
};

struct ATTRIBUTE
{
    const char *long_name;
    const char *short_key;
    // Index into the stored items, not the row's own number: row 20, Set Pieces, reads item 48.
    // Rows can be regrouped for display without touching saved data, but anything that keeps an
    // attribute number depends on the row order.
    int8_t item;
};

// Goalkeeping 0-10, technical 11-22, mental 23-34, physical 35-41. The short forms are
// language keys whose notes tell the two "Thr" apart for translators.
const ATTRIBUTE attributes[PLAYING_DATA::attribute_count] = {
    {"Aerial Ability", "Aer<comment - aerial ability>", 24},
    {"Command Of Area", "Cmd<comment - Command of area>", 25},
    {"Communication", "Com<comment - Communications>", 26},
    {"Eccentricity", "Ecc<comment - Eccentricity>", 44},
    {"Handling", "Han<comment - Handling>", 23},
    {"Kicking", "Kck<comment - Kicking>", 27},
    {"Reflexes", "Ref<comment - Reflexes>", 33},
    {"Rushing Out", "Rus<comment - Rushing out>", 45},
    {"Tendency To Punch", "Pun<comment - Tendency to punch>", 46},
    {"Throwing", "Thr<comment - Throwing (gk)>", 28},
    {"One On Ones", "One<comment - One on ones>", 31},
    {"Crossing", "Cro<comment - Crossing>", 12},
    {"Dribbling", "Dri<comment - Dribbling>", 13},
    {"Finishing", "Fin<comment - Finishing>", 14},
    {"Heading", "Hea<comment - Heading>", 15},
    {"Long Shots", "Lon<comment - Long Shots>", 16},
    {"Long Throws", "Thr<comment - Long throws (players)>", 43},
    {"Marking", "Mar<comment - Marking>", 17},
    {"Passing", "Pas<comment - Passing>", 19},
    {"Penalty Taking", "Pen<comment - penalty takes>", 20},
    {"Set Pieces", "Set<comment - Set Pieces>", 48},
    {"Tackling", "Tck<comment - Tackling>", 21},
    {"Technique", "Tec<comment - Technique>", 36},
    {"Aggression", "Agg<comment - Aggression>", 58},
    {"Anticipation", "Ant<comment - Anticipation>", 29},
    {"Bravery", "Bra<comment - Bravery>", 56},
    {"Creativity", "Cre<comment - Creativity>", 22},
    {"Decisions", "Dec<comment - Decisions>", 30},
    {"Determination", "Det<comment - Determination>", 64},
    {"Flair", "Fla<comment - Flair>", 39},
    {"Influence", "Inf<comment - Influence>", 53},
    {"Off The Ball", "Off<comment - Off The Ball>", 18},
    {"Positioning", "Pos<comment - Positioning>", 32},
    {"Teamwork", "Tea<comment - Teamwork>", 41},
    {"Work Rate", "Wor<comment - Work Rate>", 42},
    {"Acceleration", "Acc<comment - Acceleration>", 47},
    {"Agility", "Agi<comment - Agility>", 59},
    {"Balance", "Bal<comment - Balance>", 55},
    {"Pace", "Pac<comment - Pace>", 51},
    {"Stamina", "Sta<comment - Stamina>", 50},
    {"Strength", "Str<comment - Strength>", 49},
    {"Jumping", "Jum<comment - Jumping>", 52},
};

// Files before the full layout leave out the five goalkeeping items, the four further
// attributes, and item 35. In those files the foot block still has its old order, where
// item 35's byte comes last, so the slot it is missing from is 42 until the block is put
// in order.
bool missing_before_all_items(int32_t slot)
{
    // Tested against the slot being read, before load puts the block in order. Slot 35 is
    // therefore not listed: in such a file it holds Left Foot and its byte has to be consumed, or
    // every later item would shift by one.
    return (slot >= 24 && slot <= 28) || (slot >= 42 && slot <= 46);
}

// The old order of items 35-42: Left Foot, Right Foot, Flair, Corners, Technique,
// Teamwork, Work Rate, item 35. Each read slot's item.
constexpr int32_t old_order_item[8] = {37, 38, 39, 40, 36, 41, 42, 35};

// Pairs a rating with the mask bit it earns, so positions and sides can share one threshold
// search.
struct THRESHOLD_FLAG
{
    int32_t item;
    uint16_t flag;
};

// The flags of the items that reach the highest threshold from 15 down to 10 that any of
// them reaches; none when none reaches 10.
uint16_t flags_at_best_threshold(const PLAYING_DATA &data, const THRESHOLD_FLAG *entries, int32_t count)
{
    // Ratings above the top threshold count the same as those on it. With 18, 15 and 14 the first
    // round returns the first two flags; with 13, 12 and 9 nothing is found until 13, and only
    // that one flag is returned.
    for (int32_t threshold = PLAYING_DATA::can_play_rating; threshold >= 10; --threshold) {
        uint16_t flags = 0;
        for (int32_t i = 0; i < count; ++i)
            if (data.get_item(entries[i].item) >= threshold)
                flags = static_cast<uint16_t>(flags | entries[i].flag);
        if (flags)
            return flags;
    }
    return 0;
}

// Leaves output as it was when the attribute is out of range, and hands the same string back so
// the call can be used in an expression.
const RAW_STRING &attribute_long_name(int32_t attribute, RAW_STRING &output)
{
    if (attribute >= 0 && attribute < PLAYING_DATA::attribute_count)
        output.translate(attributes[attribute].long_name, 0);
    return output;
}

} // namespace

bool PLAYING_DATA::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                        bool host)
{
    // A load that is not whole reads no ratings and leaves the items as they are; only the flag
    // below is reset.
    if (whole) {
        const int16_t version = database.get_layout_version();
        for (int32_t slot = 0; slot < item_count; ++slot) {
            // Cleared before the skip, so an item the file lacks ends as 0 and not as whatever the
            // record held before.
            items[slot] = 0;
            if (version < all_items_version && missing_before_all_items(slot))
                continue;
            if (!stream.read_char(items[slot]))
                return false;
        }
        // The block is copied out first because source and target slots overlap: writing Left Foot
        // to 37 would destroy the Flair still waiting there. Slot 39 holds Technique in the old
        // order and goes to item 36; slot 42, read or left at 0, goes to item 35.
        if (version < item_order_version) {
            int8_t read[8];
            for (int32_t i = 0; i < 8; ++i)
                read[i] = items[35 + i];
            for (int32_t i = 0; i < 8; ++i)
                items[old_order_item[i]] = read[i];
        }
    }
    // The flag is worked out once, at a new game, from the ratings of that day: a saved
    // game keeps it, since the ratings may have moved since and cannot give it back.
    central_defender = 0;
    if (whole && database.get_layout_version() >= database_versions::central_defender_kept &&
        !stream.read_char(central_defender))
        return false;
    // Comes last, so a read that fails above returns before the record is filed.
    return load_and_file(stream, database, table_ids::playing_data, index, host);
}

bool PLAYING_DATA::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0))
        return false;
    // Items first, then the flag, in the order load reads them. Items go out in their current
    // order, so a change to that order or to item_count needs a new layout version and a matching
    // branch in load.
    if (whole && (!stream.write_bytes(items, item_count) || !stream.write_char(central_defender)))
        return false;
    return DATABASE_RECORD::save(stream, false, host);
}

// The flag goes before the items here, the reverse of save, and no version is written: unpack has
// to mirror this order and use the same item_count.
bool PLAYING_DATA::pack(DATA_STREAM &stream) const
{
    return stream.write_char(central_defender) && stream.write_bytes(items, item_count);
}

bool PLAYING_DATA::unpack(DATA_STREAM &stream)
{
    // Read into locals first, so a stream that ends early leaves the record unchanged.
    uint8_t flag = 0;
    int8_t read[item_count];
    if (!stream.read_char(flag) || !stream.read_bytes(read, item_count))
        return false;
    central_defender = flag;
    for (int32_t i = 0; i < item_count; ++i)
        items[i] = read[i];
    return true;
}

POSITION_MASK PLAYING_DATA::get_positions() const
{
    using namespace playing_items;
    static const THRESHOLD_FLAG positions[] = {
        {goalkeeper, position_flags::goalkeeper},
        {sweeper, position_flags::sweeper},
        {defender, position_flags::defender},
        {defensive_midfielder, position_flags::defensive_midfielder},
        {midfielder, position_flags::midfielder},
        {attacking_midfielder, position_flags::attacking_midfielder},
        {attacker, position_flags::attacker},
        {free_role, position_flags::free_role},
    };
    static const THRESHOLD_FLAG sides[] = {
        {right_side, position_flags::right},
        {left_side, position_flags::left},
        {central, position_flags::centre},
    };
    // Positions and sides are searched separately, each with its own best threshold. Defender 16,
    // midfielder 14, right 12 and central 11 give defender and right: the weaker side rating does
    // not lower the bar for positions, nor the other way round. The counts passed must match the
    // tables' lengths.
    POSITION_MASK mask(flags_at_best_threshold(*this, positions, 8));
    if (is_central_defender())
        mask.add(position_flags::central_defender);
    mask.add(flags_at_best_threshold(*this, sides, 3));
    return mask;
}

POSITION_MASK PLAYING_DATA::get_natural_positions() const
{
    using namespace playing_items;
    // An exact match, so a rating just below natural counts for nothing until the fallbacks
    // further down.
    const auto natural = [this](int32_t item) { return get_item(item) == natural_rating; };
    // A natural goalkeeper gets that flag alone, whatever his outfield ratings are.
    if (natural(goalkeeper))
        return POSITION_MASK(position_flags::goalkeeper);
    POSITION_MASK mask;
    if (natural(left_side))
        mask.add(position_flags::left);
    if (natural(right_side))
        mask.add(position_flags::right);
    if (natural(central))
        mask.add(position_flags::any_centre);
    if (natural(sweeper))
        mask.add(position_flags::sweeper);
    if (natural(defender))
        mask.add(position_flags::defender);
    // A natural midfielder of one line covers the lines next to it.
    if (natural(defensive_midfielder))
        mask.add(position_flags::defensive_midfielder | position_flags::midfielder);
    if (natural(midfielder))
        mask.add(position_flags::defensive_midfielder | position_flags::midfielder |
                 position_flags::attacking_midfielder);
    if (natural(attacking_midfielder))
        mask.add(position_flags::midfielder | position_flags::attacking_midfielder);
    if (natural(attacker)) {
        mask.add(position_flags::attacker);
        // Only an attacker with no other natural line is given the centre here; one who is also a
        // natural midfielder keeps just the sides his own side ratings earned.
        if (!natural(sweeper) && !natural(defender) && !natural(defensive_midfielder) && !natural(midfielder) &&
            !natural(attacking_midfielder))
            mask.add(position_flags::any_centre);
    }
    // A natural side is enough to return here, even without a natural line. The fallbacks below
    // run only when none of the ratings tested above is natural.
    if (mask.get_flags())
        return mask;
    // The first line he can play wins, tested from the back forward, not the highest rated:
    // defender 15 with attacker 18 gives defender only. The last return means the mask is never
    // left without a position.
    if (can_play(sweeper))
        return POSITION_MASK(position_flags::sweeper);
    if (can_play(defender))
        return POSITION_MASK(position_flags::defender);
    if (can_play(defensive_midfielder))
        return POSITION_MASK(position_flags::defensive_midfielder | position_flags::midfielder);
    if (can_play(midfielder))
        return POSITION_MASK(position_flags::defensive_midfielder | position_flags::midfielder |
                             position_flags::attacking_midfielder);
    if (can_play(attacking_midfielder))
        return POSITION_MASK(position_flags::midfielder | position_flags::attacking_midfielder);
    if (can_play(attacker))
        return POSITION_MASK(position_flags::attacker | position_flags::any_centre);
    return POSITION_MASK(position_flags::midfielder);
}

bool PLAYING_DATA::can_play(int32_t item) const
{
    return get_item(item) >= can_play_rating;
}

int32_t PLAYING_DATA::count_natural_ratings() const
{
    using namespace playing_items;
    // The same ten ratings get_natural_positions tests; free role is left out of both.
    static const int32_t counted[] = {goalkeeper, left_side, right_side, central, sweeper,
                                      defender, defensive_midfielder, midfielder, attacking_midfielder, attacker};
    int32_t count = 0;
    for (const int32_t item : counted)
        if (get_item(item) == natural_rating)
            ++count;
    return count;
}

void PLAYING_DATA::set_item(int32_t item, int8_t value)
{
    // An index out of range is ignored, which includes the -1 attribute_item gives for an unknown
    // attribute. The value itself is stored without a range check.
    if (item >= 0 && item < item_count)
        items[item] = value;
}

void PLAYING_DATA::fit_attributes_to_ability(const PLAYER &)
{
    // Items 0 to 11, the position and side ratings, are not touched. Items 12 to 36 may be
    // negative and are held within 125 either way; the rest are held to 1 to 20, so a 0 that load
    // left in items 43 to 46 becomes 1.
    for (int32_t item = 12; item < item_count; ++item) {
        if (item <= 36)
            items[item] = int8_t(std::clamp<int32_t>(items[item], -125, 125));
        else
            items[item] = int8_t(std::clamp<int32_t>(items[item], 1, 20));
    }
}

int32_t attribute_item(int32_t attribute)
{
    if (attribute < 0 || attribute >= PLAYING_DATA::attribute_count)
        return -1;
    return attributes[attribute].item;
}

bool playing_data_item_name(int32_t item, RAW_STRING &output)
{
    // False leaves output untouched. Some items without a name here still have one as an
    // attribute: item 24 is refused, yet attribute 0, which reads it, is Aerial Ability.
    if (item < 0 || item >= PLAYING_DATA::item_count || !item_names[item])
        return false;
    output.translate(item_names[item], 0);
    return true;
}

bool player_attribute_name(int32_t attribute, RAW_STRING &output, int32_t form)
{
    // The result tells only whether the attribute exists. A form other than 1 or 2 still answers
    // true and writes nothing to output.
    if (attribute < 0 || attribute >= PLAYING_DATA::attribute_count)
        return false;
    if (form == 1)
        output.translate(attributes[attribute].short_key, 0);
    else if (form == 2)
        output.translate(attributes[attribute].long_name, 0);
    return true;
}

// Has the signature qsort expects, over an array of int32_t attribute numbers. Names are
// translated before they are compared, so the order follows the language in use, and each
// comparison costs two translations.
int compare_attribute_names(const void *a, const void *b)
{
    RAW_STRING first;
    RAW_STRING second;
    attribute_long_name(*static_cast<const int32_t *>(a), first);
    attribute_long_name(*static_cast<const int32_t *>(b), second);
    const int32_t result = first.compare(second);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

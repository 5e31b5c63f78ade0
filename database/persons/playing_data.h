// A player's playing data: how well he plays each position and side, and his playing
// attributes, one signed byte each. Items 0-11 are the position and side ratings, 12-64
// the attributes; a value outside 1-20 means none was given and is filled in at a new
// game. The 42 attributes users see are read from these items.
#pragma once

#include "database/database_record.h"

#include <cstdint>
#include <cstring>

class PLAYER;
class POSITION_MASK;
class RANDOM;
class RAW_STRING;

// The data items that have a fixed use elsewhere.
namespace playing_items {
constexpr int32_t goalkeeper = 0;
constexpr int32_t sweeper = 1;
constexpr int32_t defender = 2;
constexpr int32_t defensive_midfielder = 3;
constexpr int32_t midfielder = 4;
constexpr int32_t attacking_midfielder = 5;
constexpr int32_t attacker = 6;
constexpr int32_t wing_back = 7;
constexpr int32_t free_role = 8;
constexpr int32_t right_side = 9;
constexpr int32_t left_side = 10;
constexpr int32_t central = 11;
constexpr int32_t movement = 18;
constexpr int32_t vision = 22;
} // namespace playing_items

class PLAYING_DATA : public DATABASE_RECORD
{
public:
    static constexpr int32_t item_count = 65;
    static constexpr int32_t attribute_count = 42;
    // Files older than this lack ten of the attributes.
    static constexpr int16_t all_items_version = 60;
    // Files older than this keep items 35-42 in another order.
    static constexpr int16_t item_order_version = 102;
    // A rating of at least this lets a player play there; this one is natural.
    static constexpr int8_t can_play_rating = 15;
    static constexpr int8_t natural_rating = 20;

    PLAYING_DATA() = default;

    // With whole set the items in the layout of the version being read and, from the
    // version that keeps it, the central-defender flag (cleared for an older file); then
    // the common part, and the record is filed at index. False at the first failed read.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The type code, the items in the newest order and the central-defender flag (with
    // whole set), then the common part. False at the first failed write.
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // A match's form: the central-defender flag first, then the items.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    // Where he can play; every position (and then every side) that reaches the highest
    // threshold from 15 down to 10 that any reaches.
    POSITION_MASK get_positions() const;
    // Where he is at home, rated 20; failing any, the first position he can play.
    POSITION_MASK get_natural_positions() const;
    // Whether the rating item is 15 or more.
    bool can_play(int32_t item) const;
    // The natural ratings among the positions and sides, wing back and free role aside.
    int32_t count_natural_ratings() const;

    // 0 for an item outside 0-64, and a set there does nothing. Read for every attribute
    // of every valuation and every minute of a quick match: kept inline.
    int8_t get_item(int32_t item) const { return item >= 0 && item < item_count ? items[item] : 0; }
    void set_item(int32_t item, int8_t value);
    // Whether every item is the other record's: asked for each generated player a match
    // looks at, so compared as one block.
    bool has_items_of(const PLAYING_DATA &other) const { return std::memcmp(items, other.items, sizeof(items)) == 0; }
    // Set only by the completion at a new game; the world files do not hold it.
    bool is_central_defender() const { return central_defender != 0; }
    void set_central_defender(bool value) { central_defender = value ? 1 : 0; }

    // The new game's completion of a real player's data. complete_data fills the open
    // position ratings, sides, feet and attributes, drawing from the generator in a fixed
    // order (attributes from the most similar real player of the world); always true.
    bool complete_data(PLAYER &player, int32_t age, RANDOM &random);
    // How far the other player is from this record's player (lower is more alike); two
    // natural goalkeepers are 0 apart.
    int32_t similarity_to(const PLAYER &player, const PLAYER &other) const;
    // Items 12-36 become values relative to the current ability, within -100..100.
    void make_attributes_relative(int32_t current_ability);
    // True once the items were made relative in this session; a record read from a
    // world's files holds them absolute. Not stored: only a new game's completion asks.
    bool holds_relative_items() const { return relative_items; }
    // Evens out the relative items against the player's physique, within -125..125.
    void balance_attributes(const PLAYER &player);
    // After his ability was set anew by the development's redistribution: items 12-36
    // follow the ability by being kept relative to it, so what is left is to hold every
    // attribute in its range (-125..125 for those, 1..20 for the others).
    void fit_attributes_to_ability(const PLAYER &player);

private:
    int8_t items[item_count] = {};
    uint8_t central_defender = 0;
    bool relative_items = false;
};

// The data item an attribute (0-41) reads; -1 for any other number.
int32_t attribute_item(int32_t attribute);
// The translated name of a data item; false, the text unchanged, for an item without one.
bool playing_data_item_name(int32_t item, RAW_STRING &output);
// Form 1 the attribute's translated short form, form 2 its translated long name, any other
// form nothing; true for the attributes 0-41 whatever the form.
bool player_attribute_name(int32_t attribute, RAW_STRING &output, int32_t form);
// Orders attribute indices (each slot an int32_t) by their translated long names, byte by
// byte; an unknown index sorts as an empty name.
int compare_attribute_names(const void *a, const void *b);

/*
 * Builds a match's ground from its fixture, derives playing conditions from the weather, and saves
 * and restores the ground. setup comes before set_weather_flags, because the roof it stores
 * decides whether weather counts at all. pack and unpack must keep the same field order, and both
 * ask the match for its data version to decide whether a capacity is in the stream, so the match
 * pointer should be set before either runs.
 */
#include "match/match_stadium.h"

#include "competitions/fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "match/match.h"

#include <algorithm>

MATCH_TEAM *MATCH_STADIUM::setup(MATCH *new_match, const FIXTURE &fixture)
{
    // Stored before the ground's owner is looked up, since that search answers with one of the
    // match's teams; the teams must be in place by then or the answer is null.
    match = new_match;
    stadium = fixture.venue;
    MATCH_TEAM *home_ground_side = nullptr;
    length = pitch_length;
    width = pitch_width;
    if (stadium) {
        roof = stadium->flags & 1;
        capacity = stadium->capacity;
        // Derived from the ground's id, so a ground has the same nets in every match: id 40 leaves
        // 6 and gives a depth of 16. Ids from 0 up give 10 to 26.
        goal_depth = stadium->get_unique_id() % 17 + 10;
        home_ground_side = find_home_ground_side(fixture);
    } else {
        goal_depth = 15;
        roof = 0;
        // Without a ground the crowd stands in for the capacity, with a floor of 10000: 6000 and
        // 1500 spectators still give 10000.
        capacity = std::max(fixture.home_attendance + fixture.away_attendance, 10000);
    }
    second_length = pitch_length;
    centre_y = length / 2;
    // x runs across the pitch and y along it, so the standard centre is 375, 550.
    centre_x = width / 2;
    home_attendance = fixture.home_attendance;
    away_attendance = fixture.away_attendance;
    attendance = home_attendance + away_attendance;
    return home_ground_side;
}

MATCH_TEAM *MATCH_STADIUM::find_home_ground_side(const FIXTURE &fixture) const
{
    MATCH_TEAM *home = match ? match->teams[0] : nullptr;
    MATCH_TEAM *away = match ? match->teams[1] : nullptr;
    const TEAM_BASE *home_team = fixture.home_team;
    const TEAM_BASE *away_team = fixture.away_team;
    // National sides are matched by the ground's nation, not by a stadium of their own, and the
    // home team alone decides that this rule applies. The caller must have a stadium set, as it is
    // read here.
    if (home_team && home_team->is_national()) {
        const NATION *nation = stadium->get_nation();
        if (nation && nation == home_team->get_nation())
            return home;
        if (nation && away_team && nation == away_team->get_nation())
            return away;
        return nullptr;
    }
    // The cast gives null for a missing team or one that isn't a TEAM, and such a side is passed
    // over. The home side is tested first, so it wins when both clubs share the ground.
    const auto *home_side = dynamic_cast<const TEAM *>(home_team);
    const auto *away_side = dynamic_cast<const TEAM *>(away_team);
    if (home_side && home_side->get_stadium() == stadium)
        return home;
    if (away_side && away_side->get_stadium() == stadium)
        return away;
    return nullptr;
}

void MATCH_STADIUM::set_weather_flags(MATCH *new_match)
{
    match = new_match;
    // With no match the earlier conditions stay as they were.
    if (match)
        conditions = compute_weather_flags(roof != 0, match->weather[1], static_cast<int8_t>(match->weather[2]));
}

uint16_t MATCH_STADIUM::compute_weather_flags(bool roofed, uint8_t weather_kind, int8_t temperature)
{
    if (roofed)
        return 0;
    const uint8_t kind = weather_kind;
    uint16_t code = 0;
    // The order matters: kinds 3, 4 and 6 at temperature 1 miss the showers branch and fall to
    // wet, which with near_freezing makes 2 + 16 = 18. Kind 7 and those above 9 set no flag here.
    if (kind == 5)
        code = playing_conditions::downpour;
    else if ((kind == 3 || kind == 4 || kind == 6) && temperature != 1)
        code = playing_conditions::showers;
    else if (kind >= 1 && kind <= 6)
        code = playing_conditions::wet;
    else if (kind == 8 || kind == 9)
        code = playing_conditions::snow;
    // Adding works like setting a bit, as each flag is a separate power of two. Temperature 6 must
    // be tested before the range from 5 up, or mild would be taken for warm; 5 and 7 are both
    // warm.
    if (temperature == 1)
        code += playing_conditions::near_freezing;
    else if (kind == 0 && temperature == 6)
        code += playing_conditions::mild;
    else if (kind == 0 && temperature >= 5)
        code += playing_conditions::warm;
    return code;
}

uint16_t MATCH_STADIUM::get_data_version() const
{
    // A ground without a match is written and read in the current layout.
    return match ? match->data_version : MATCH::data_version_now;
}

bool MATCH_STADIUM::pack(DATA_STREAM &stream) const
{
    if (!DATABASE::write_record_reference_16(stadium, stream))
        return false;
    const int32_t pitch[5] = {length, width, centre_x, centre_y, second_length};
    for (const int32_t value : pitch)
        if (!stream.write_long(value))
            return false;
    if (!stream.write_char(roof))
        return false;
    const int32_t crowd[4] = {attendance, home_attendance, away_attendance, goal_depth};
    for (const int32_t value : crowd)
        if (!stream.write_long(value))
            return false;
    // For an older version nothing more is written and the result is still true; unpack makes the
    // same test.
    return get_data_version() <= last_version_without_capacity || stream.write_long(capacity);
}

// A false result may leave some fields already overwritten, so the object shouldn't be used after
// one.
bool MATCH_STADIUM::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !database->read_stadium_reference(stadium, stream))
        return false;
    // The addresses stand in the order in which pack writes the values; a change to one list needs
    // the same change in the other.
    int32_t *const pitch[5] = {&length, &width, &centre_x, &centre_y, &second_length};
    for (int32_t *value : pitch)
        if (!stream.read_long(*value))
            return false;
    // Every bound of the figures and the ball is taken from the pitch: one without a
    // length or a width, twice the size of a real one or more, or with its centre off it
    // is a damaged stream (the game plays on 1100 by 750).
    if (length <= 0 || width <= 0 || length > 2 * pitch_length || width > 2 * pitch_width ||
        second_length <= 0 || second_length > 2 * pitch_length || centre_x < 0 || centre_x > width ||
        centre_y < 0 || centre_y > length)
        return false;
    if (!stream.read_char(roof))
        return false;
    int32_t *const crowd[4] = {&attendance, &home_attendance, &away_attendance, &goal_depth};
    for (int32_t *value : crowd)
        if (!stream.read_long(*value))
            return false;
    // The goal's depth, some ten to thirty units behind the line, bounds the ball's
    // flight into the net.
    if (goal_depth < 0 || goal_depth > pitch_length / 10)
        return false;
    if (get_data_version() <= last_version_without_capacity) {
        // Older streams carry no capacity, so the attendance takes its place.
        capacity = attendance;
        return true;
    }
    return stream.read_long(capacity);
}

#include "tools/world_builder/world_squads.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>

namespace world_squads {

int32_t natural_position(int32_t place, int32_t squad)
{
    const int32_t keepers = squad >= 25 ? 3 : 2;
    if (place < keepers)
        return playing_items::goalkeeper;
    // The outfield splits about 3:3:2 between the lines.
    const int32_t outfield = std::max(squad - keepers, 1);
    const int32_t at = place - keepers;
    if (at * 8 < outfield * 3)
        return playing_items::defender;
    if (at * 8 < outfield * 6)
        return playing_items::midfielder;
    return playing_items::attacker;
}

namespace {

// The share, in hundredths, of the squad's ability a goalkeeper is drawn at (78 gave the
// full match 2.38 goals once deflected shots ran on to the goal line).
constexpr int32_t keeper_ability_share = 76;

// The class (a side's players' ability, on average at their best) of the best-known side a
// league division may have, by the division's level (0 the top).
int32_t division_top_class(int32_t level)
{
    return level == 0 ? 194 : 185 - 10 * level;
}

// How many points of class a league side stands below its division's best-known side for
// each thousand of reputation it stands below that side's.
int32_t class_per_thousand(int32_t level)
{
    return level == 0 ? 17 : 13;
}

// A club outside the leagues: its class by its reputation alone, from nothing.
constexpr int32_t unleagued_class = 70;
constexpr int32_t unleagued_class_per_thousand = 13;

// How a player's absolute attributes are drawn: from low, a draw of span values, and one
// more for every per_ability points of his current ability (none when 0).
struct ATTRIBUTE_DRAW
{
    int32_t item;
    int32_t low;
    int32_t span;
    int32_t per_ability;
};

// The body's attributes follow the player's class; the rest of his character is his own.
// Injury proneness sits low for most, natural fitness in the middle of the scale.
constexpr ATTRIBUTE_DRAW attribute_draws[] = {
    {39, 4, 11, 0},  // Flair
    {40, 4, 11, 0},  // Corners
    {41, 5, 11, 0},  // Teamwork
    {42, 6, 11, 0},  // Work Rate
    {43, 3, 11, 0},  // Long Throws
    {44, 3, 11, 0},  // Eccentricity
    {45, 4, 11, 0},  // Rushing Out
    {46, 4, 11, 0},  // Tendency To Punch
    {47, 4, 9, 40},  // Acceleration
    {48, 4, 11, 0},  // Free Kicks
    {49, 4, 9, 40},  // Strength
    {50, 5, 9, 40},  // Stamina
    {51, 4, 9, 40},  // Pace
    {52, 4, 9, 40},  // Jumping
    {53, 3, 12, 0},  // Leadership
    {54, 2, 11, 0},  // Dirtiness
    {55, 4, 9, 40},  // Balance
    {56, 5, 11, 0},  // Bravery
    {57, 5, 9, 40},  // Consistency
    {58, 4, 11, 0},  // Aggression
    {59, 4, 9, 40},  // Agility
    {60, 5, 11, 0},  // Important Matches
    {61, 2, 9, 0},   // Injury Proneness
    {62, 4, 11, 0},  // Versatility
    {63, 8, 9, 0},   // Natural Fitness
    {64, 6, 11, 0},  // Determination
};

// The share, in hundredths, of his grown ability a player stands at by his age: 72 at 17,
// rising to the whole of it at 23, which he keeps to 30, then falling by a few each year.
int32_t age_ability_share(int32_t age)
{
    constexpr int32_t young[] = {72, 77, 82, 87, 92, 96};
    constexpr int32_t old[] = {98, 96, 93, 90, 87};
    if (age <= 17)
        return young[0];
    if (age <= 22)
        return young[age - 17];
    if (age <= 30)
        return 100;
    return old[std::min(age, 35) - 31];
}

// The attributes kept relative to the ability (12-36) that each role's players stand out
// in, and those they stand back in, as football's profiles have them: a keeper his
// goalkeeping (handling, aerial ability, command of area, communication, kicking, throwing,
// one on ones and reflexes), above all his handling and reflexes, which an outfield player
// hardly has; a centre back his heading, marking, tackling and positioning; a full-back his
// tackling and marking with crossing; a wing-back his crossing, dribbling and tackling; a
// sweeper his reading of the game; a defensive midfielder his tackling and passing; a
// central midfielder his passing and vision, a wide one his crossing and dribbling; an
// attacking midfielder his vision, passing and dribbling; a forward his finishing and
// movement; a free role his dribbling, vision and movement. Each outfield role's lifts add
// up to what its line's three-above once gave (9 for a defender, 6 for a midfielder or an
// attacker), so that the new game, which centres a player's attributes on his ability,
// finds each line's players as strong as before and only their profile moved. A new game
// sets a keeper's handling and reflexes about his ability, so those two stand out only
// against an outfield player's; his other goalkeeping stands above the rest of his own
// values.
constexpr int32_t first_relative_item = 12;
constexpr int32_t last_relative_item = 36;

enum class ROLE { keeper, centre_back, full_back, sweeper, wing_back, defensive_midfielder, central_midfielder,
                  wide_midfielder, attacking_midfielder, forward, free_role };

struct LIFT
{
    int32_t item;
    int32_t lift;
};

// Crossing 12, dribbling 13, finishing 14, heading 15, long shots 16, marking 17, movement
// 18, passing 19, tackling 21, vision 22, handling 23, aerial ability 24, command of area
// 25, communication 26, kicking 27, throwing 28, anticipation 29, decisions 30, one on ones
// 31, positioning 32, reflexes 33.
constexpr LIFT keeper_lifts[] = {{23, 7}, {24, 3}, {25, 3}, {26, 3}, {27, 3}, {28, 3}, {31, 3}, {33, 7}};
// Every outfield player's handling and reflexes, below his other values.
constexpr LIFT outfield_lifts[] = {{23, -2}, {33, -2}};
constexpr LIFT centre_back_lifts[] = {{15, 3}, {17, 3}, {21, 3}, {32, 2}, {14, -2}};
constexpr LIFT full_back_lifts[] = {{21, 3}, {17, 2}, {12, 2}, {15, 1}, {32, 1}};
constexpr LIFT sweeper_lifts[] = {{32, 3}, {17, 2}, {21, 2}, {29, 2}};
constexpr LIFT wing_back_lifts[] = {{12, 3}, {13, 2}, {21, 2}, {17, 1}, {18, 1}};
constexpr LIFT defensive_midfielder_lifts[] = {{21, 3}, {19, 2}, {32, 2}, {17, 1}, {14, -2}};
constexpr LIFT central_midfielder_lifts[] = {{19, 3}, {22, 3}, {30, 1}, {14, -1}};
constexpr LIFT wide_midfielder_lifts[] = {{12, 3}, {13, 2}, {19, 2}, {17, -1}};
constexpr LIFT attacking_midfielder_lifts[] = {{22, 3}, {19, 2}, {13, 2}, {16, 1}, {21, -2}};
constexpr LIFT forward_lifts[] = {{14, 3}, {18, 3}, {15, 1}, {21, -1}};
constexpr LIFT free_role_lifts[] = {{13, 3}, {22, 2}, {18, 2}, {14, 1}, {17, -2}};

template <size_t N>
int32_t lift_in(const LIFT (&lifts)[N], int32_t item)
{
    int32_t lift = 0;
    for (const LIFT &entry : lifts)
        lift += entry.item == item ? entry.lift : 0;
    return lift;
}

int32_t role_lift(ROLE role, int32_t item)
{
    switch (role) {
    case ROLE::keeper: return lift_in(keeper_lifts, item);
    case ROLE::centre_back: return lift_in(centre_back_lifts, item);
    case ROLE::full_back: return lift_in(full_back_lifts, item);
    case ROLE::sweeper: return lift_in(sweeper_lifts, item);
    case ROLE::wing_back: return lift_in(wing_back_lifts, item);
    case ROLE::defensive_midfielder: return lift_in(defensive_midfielder_lifts, item);
    case ROLE::central_midfielder: return lift_in(central_midfielder_lifts, item);
    case ROLE::wide_midfielder: return lift_in(wide_midfielder_lifts, item);
    case ROLE::attacking_midfielder: return lift_in(attacking_midfielder_lifts, item);
    case ROLE::forward: return lift_in(forward_lifts, item);
    case ROLE::free_role: return lift_in(free_role_lifts, item);
    }
    return 0;
}

// The role a player of the line plays by the positions and sides he is at home in: a
// position he is at home in beside his line's is his role; else his line's, a defender or
// a midfielder on a side its wide form.
ROLE role_of(const PLAYING_DATA &data, int32_t position)
{
    const auto natural = [&data](int32_t item) { return data.get_item(item) == PLAYING_DATA::natural_rating; };
    if (position == playing_items::goalkeeper)
        return ROLE::keeper;
    if (natural(playing_items::wing_back))
        return ROLE::wing_back;
    if (natural(playing_items::sweeper))
        return ROLE::sweeper;
    if (natural(playing_items::free_role))
        return ROLE::free_role;
    if (natural(playing_items::attacking_midfielder))
        return ROLE::attacking_midfielder;
    if (natural(playing_items::defensive_midfielder))
        return ROLE::defensive_midfielder;
    const bool wide = !natural(playing_items::central);
    switch (position) {
    case playing_items::defender: return wide ? ROLE::full_back : ROLE::centre_back;
    case playing_items::midfielder: return wide ? ROLE::wide_midfielder : ROLE::central_midfielder;
    default: return ROLE::forward;
    }
}

// The positions a player of the natural position may also play, the likeliest first.
int32_t second_position(int32_t position, int32_t draw)
{
    switch (position) {
    case playing_items::defender:
        return draw == 0 ? playing_items::wing_back : draw == 1 ? playing_items::sweeper : playing_items::defensive_midfielder;
    case playing_items::midfielder:
        return draw == 0 ? playing_items::attacking_midfielder : draw == 1 ? playing_items::defensive_midfielder
                                                                           : playing_items::wing_back;
    default:
        return draw == 0 ? playing_items::attacking_midfielder : draw == 1 ? playing_items::free_role : playing_items::midfielder;
    }
}

} // namespace

void give_profiled_attributes(PLAYING_DATA &data, int32_t position, int32_t ability, RANDOM &random)
{
    // Around a twelfth of the ability on the 1-20 scale, two either way.
    const int32_t middle = ability / 12 + 2;
    const ROLE role = role_of(data, position);
    for (int32_t item = first_relative_item; item <= last_relative_item; ++item) {
        const int32_t lift = role_lift(role, item) + (role == ROLE::keeper ? 0 : lift_in(outfield_lifts, item));
        data.set_item(item, static_cast<int8_t>(std::clamp(middle + lift + random.get_number(5) - 2, 1, 20)));
    }
}

void give_attributes(PLAYING_DATA &data, int32_t ability, RANDOM &random)
{
    for (const ATTRIBUTE_DRAW &draw : attribute_draws) {
        const int32_t lift = draw.per_ability > 0 ? ability / draw.per_ability : 0;
        const int32_t value = std::clamp(draw.low + random.get_number(draw.span) + lift, 1, 20);
        data.set_item(draw.item, static_cast<int8_t>(value));
    }
}

bool give_playing_profile(WORLD_BUILD_STATE &state, ACTUAL_PLAYER &player, const TEAM &team, int32_t place,
                          int32_t squad, int32_t rank, RANDOM &random, RANDOM &attribute_random)
{
    // A side's players stand, on average at their best, by its division's level and its
    // reputation within it; each squad's players spread evenly over eighty points around
    // it by their ranks, from its reserves to its stars. A division's best-known side
    // fields its level's class: 194 at the top, 175 at the second level, ten less at each
    // level below. Its other sides fall by their reputations below that side's, so that a
    // division's order follows its elevens: a lower division's 2,000 points of reputation
    // span 26 points of class, the top division's 3,000 points 51: at 24 its top and
    // bottom thirds stood so close that the better side won 45 % of their full matches,
    // where football's win 55 % and more; its best side stands at 194 where it stood at
    // 190, so that the division as a whole still stands above the second level. Each
    // level's squads thus stand a step below the one above's, as football's do, and its
    // matches score about as many goals. A club outside the leagues stands by its
    // reputation alone, about 70 to 85, one known abroad up to about 120; a league's
    // deepest levels, ten and more below the top, stand no lower than such a club of
    // their reputation. That floor
    // is not the top division's: its reputations, 6,000 and more, would lift its bottom
    // sides to 150 and flatten its line back to 13 points a thousand.
    // The class once fell 13 points a thousand of reputation all the way down, one line
    // for every level, so each level stood far below the one above: the lower divisions'
    // attacks were too weak for the keepers, whose figures hardly move with their class,
    // and England's seasons scored about 2.6, 2.15 and 1.8 goals a match at the first,
    // second and fourth levels; with these steps about 2.75, 2.5 and 2.2 (three worlds).
    // A flatter line for every level (5.5 a thousand below the top) scored as many, but
    // its fourth level's table hardly followed the reputations, and the clubs outside the
    // leagues fielded players the league clubs bought for a fraction of what they were
    // worth to them.
    const int32_t reputation = team.get_reputation();
    const auto standing = state.league_standings.find(&team);
    int32_t base = unleagued_class + reputation * unleagued_class_per_thousand / 1000;
    if (standing != state.league_standings.end()) {
        const int32_t level = standing->second.level;
        const int32_t in_division = division_top_class(level) - (standing->second.best_reputation - reputation) *
                                                                    class_per_thousand(level) / 1000;
        base = level == 0 ? in_division : std::max(base, in_division);
    }
    const int32_t position = natural_position(place, squad);
    const int32_t draw = random.get_number(81);
    const int32_t above_lowest = rank >= 0 && rank < squad ? ((squad - 1 - rank) * 81 + draw) / squad : draw;
    int32_t ability = std::clamp(base - 50 + above_lowest, 20, 195);
    // A goalkeeper's ability counts for more than an outfield player's: a match-fit keeper
    // of the squad's class would stop most of what football's sides score, so the keepers
    // stand at a share of it.
    if (position == playing_items::goalkeeper)
        ability = std::max(ability * keeper_ability_share / 100, 20);
    const int32_t age = player.get_age(&state.today);
    const int32_t growth = age < 24 ? random.get_number(40) : random.get_number(10);
    // The draw is what he is worth to the squad at his best: a young player grows into it
    // from below, a veteran has begun to fall from it; his potential stands above it.
    const int32_t grown = ability;
    ability = std::max(ability * age_ability_share(age) / 100, 20);
    player.set_current_ability(static_cast<int16_t>(ability));
    player.set_potential_ability(static_cast<int16_t>(std::min(grown + growth, 200)));

    // His natural position and side, perhaps a second of each, and his attributes, those
    // the new game keeps relative to his ability drawn around it by his position; the feet
    // and the other positions are left open for the new game.
    auto *data = new PLAYING_DATA;
    give_attributes(*data, ability, attribute_random);
    data->set_item(position, PLAYING_DATA::natural_rating);
    const int32_t side_draw = random.get_number(4);
    const int32_t side = position == playing_items::goalkeeper || side_draw < 2 ? playing_items::central
                         : side_draw == 2                                       ? playing_items::right_side
                                                                                : playing_items::left_side;
    data->set_item(side, PLAYING_DATA::natural_rating);
    // Three outfield players in four also play a second position, a second side or both,
    // rated 10-18 and playable from 15. Of those given a second position, one in three (his
    // rating drawn 16 or more) is at home there too, so that the world has its wing-backs,
    // sweepers, defensive and attacking midfielders and free roles, and plays to that role.
    const int32_t second = position == playing_items::goalkeeper ? 0 : attribute_random.get_number(4);
    if (second & 1) {
        data->set_item(second_position(position, attribute_random.get_number(3)),
                       static_cast<int8_t>(10 + attribute_random.get_number(9)));
        for (int32_t draw_of_three = 0; draw_of_three < 3; ++draw_of_three) {
            const int32_t also = second_position(position, draw_of_three);
            if (data->get_item(also) >= 16 && data->get_item(also) < PLAYING_DATA::natural_rating)
                data->set_item(also, PLAYING_DATA::natural_rating);
        }
    }
    if (second & 2) {
        const int32_t other_side = side == playing_items::central ? (attribute_random.get_number(2) == 0 ? playing_items::right_side
                                                                                                       : playing_items::left_side)
                                                                  : playing_items::central;
        data->set_item(other_side, static_cast<int8_t>(10 + attribute_random.get_number(9)));
    }
    give_profiled_attributes(*data, position, ability, attribute_random);
    if (!state.file(table_ids::playing_data, data, player.get_unique_id()))
        return false;
    player.set_playing_data(data);
    return true;
}

} // namespace world_squads

// Completing a real player at a new game: the world file leaves many of his values open
// (outside their scales), and the new game's generator fills them. Every draw is taken
// in a fixed order, one word each, so that a seed gives the same world every time.
#include "database/persons/actual_persons.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/playing_data.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Abilities and reputations of the world file are on the 1-200 scale; outside it a
// value is open.
bool is_set(int32_t value)
{
    // Zero and negative values count as open, which is how the potential codes -2, -1 and 0 stay
    // apart from real abilities.
    return value >= 1 && value <= 200;
}

// Items are on the 1-20 scale; outside it an item is open.
bool in_scale(int32_t value)
{
    return value >= 1 && value <= 20;
}

// Gives 0 for no team or for one that is not a TEAM.
int32_t team_reputation(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// The base potential of each class of player, 0 to 20.
constexpr int32_t potential_bases[21] = {1,   5,   8,   10,  15,  20,  25,  33,  45,  65, 90,
                                         110, 127, 135, 142, 149, 155, 161, 166, 171, 175};

// A difference drawn as two draws, the first taken off and the second added.
int32_t jitter(int32_t value, int32_t range, RANDOM &random)
{
    // Two statements fix which draw comes first; inside one expression the compiler could take
    // them in either order, and a seed would no longer give one world. With draws 3 and 7, 100
    // becomes 104.
    const int32_t down = random.get_number(range);
    const int32_t up = random.get_number(range);
    return value - down + up;
}

int32_t trunc_times(double factor, int32_t value)
{
    // Drops the fraction towards zero: 0.4 times 33 is 13.
    return static_cast<int32_t>(factor * value);
}

} // namespace

// Works on the 1-200 scale in locals and stores at the end: reputations first, then age, potential
// and ability, then the playing data that depends on them. Adding, dropping or moving a draw
// changes all that follows for the same seed.
void ACTUAL_PLAYER::complete_for_new_game(const QV_SHORT_DATE &start_date, RANDOM &random)
{
    int32_t ability = get_current_ability();
    // The rare codes drawn below replace this value even when the world file gave a potential.
    int32_t potential = get_potential_ability();
    // Whether each reputation was given decides how the others are filled, so the tests
    // read them as the world file gave them.
    const int32_t given_home = get_home_reputation();
    const int32_t given_current = get_current_reputation();
    const int32_t given_world = get_world_reputation();
    int32_t home = given_home;
    int32_t current = given_current;
    int32_t world = given_world;

    // Potential codes: -2 and -1 mark the rare great prospects, 0 an ordinary unknown.
    if (random.get_number(2000) == 0)
        potential = -2;
    else if (random.get_number(750) == 0)
        potential = -1;
    else if (random.get_number(100) == 0)
        potential = 0;

    // A year before 1975 is taken as no date given.
    if (get_club_team_date().get_year() < 1975)
        set_club_team_date(QV_SHORT_DATE(89, 1997));
    set_form(10);

    NATION *nation = get_nationality();
    TEAM_BASE *club_team = get_club_team();
    const bool has_club = club_team != nullptr;
    const bool at_home = has_club && nation && club_team->get_nation() == nation;
    // The nation's and the club's reputations are brought to steps of 500. A result of 0, from a
    // missing or very small reputation, is replaced by a small draw.
    int32_t n = nation ? nation->get_nation_reputation() / 500 : 0;
    if (n == 0)
        n = random.get_number(10) + 1;
    int32_t t = has_club ? team_reputation(club_team) / 500 : random.get_number(2) + 1;
    if (t == 0)
        t = random.get_number(4) + 1;
    // The club weighs three times as much as the nation. With t = 5 and n = 9 this is 24 / 4 * 10
    // = 60; t = 12 and n = 8 would give 110 and is held at 80. Even t = 1 and n = 1 give 10, which
    // leaves the draws over e a range.
    const int32_t e = std::min((3 * t + n) / 4 * 10, 80);

    // The first source at hand decides: current reputation, then world reputation, the potential
    // code, and ability last.
    if (!is_set(given_home)) {
        // His current reputation says something of his standing at home only if he plays there.
        if (is_set(given_current) && at_home)
            home = jitter(given_current, 10, random);
        else if (is_set(given_world))
            home = given_world >= 180 ? random.get_number(10) + 170 : given_world - random.get_number(10) + 20;
        else if (potential == -1 && ability > 100)
            home = random.get_number(40) + 60;
        else if (!is_set(ability))
            home = std::min(random.get_number(e) + 1, 25);
        else if (ability > 75)
            home = ability - random.get_number(50);
        else
            home = random.get_number(25) + 1;
        // A player without a club keeps two fifths of a filled reputation; given ones are not
        // reduced.
        if (!has_club)
            home = trunc_times(0.4, home);
        home = std::clamp(home, 1, 200);
    }

    if (!is_set(given_current)) {
        // Reads the given value, not the home reputation that may just have been filled, so one
        // guess is not built on another.
        if (is_set(given_home)) {
            // Near either end of the scale a fixed band replaces the jitter, which could carry the
            // value past 1 or 200.
            if (given_home < 10)
                current = random.get_number(5) + 1;
            else if (given_home > 190)
                current = random.get_number(10) + 185;
            else
                current = jitter(given_home, 10, random);
        } else if (is_set(given_world)) {
            current = given_world < 181 ? given_world - random.get_number(10) + 20 : random.get_number(10) + 180;
        } else if (potential == -1) {
            current = random.get_number(20) + 80;
        } else if (!is_set(ability)) {
            current = std::max(random.get_number(e) + 1, 25);
        } else if (ability > 50) {
            current = ability - random.get_number(50);
        } else {
            current = random.get_number(25) + 1;
        }
        if (!has_club)
            current = trunc_times(0.4, current);
        current = std::clamp(current, 1, 200);
    }

    if (!is_set(given_world)) {
        if (is_set(given_current)) {
            // Up to 100 he is hardly known abroad; above that a quarter counts, so 120 gives 30.
            world = given_current <= 100 ? random.get_number(3) + 1 : trunc_times(0.25, given_current);
        } else if (is_set(given_home)) {
            world = trunc_times(given_home < 175 ? 0.15 : 0.25, given_home);
        } else if (is_set(ability)) {
            // The range of the second draw is itself drawn, which favours low values.
            const int32_t range = random.get_number(trunc_times(0.25, ability));
            world = random.get_number(range) + 1;
        } else {
            world = std::max(e / 3, 5);
        }
        if (!has_club)
            world = trunc_times(0.4, world);
        // Unknown players of small clubs are not known abroad.
        if (home < 50 && current < 50) {
            world = 1;
        } else if (has_club && team_reputation(club_team) < 7750 && world > 15 && get_international_caps() < 2) {
            // Only the part above 15 is scaled down, by the club's reputation. A world reputation
            // of 35 becomes 25 at a club of 6000, 20 at one of 5000 and 1 below 3750.
            const int32_t club_reputation = team_reputation(club_team);
            if (club_reputation < 3750)
                world = 1;
            else
                world = static_cast<int32_t>(15 + (world - 15) * (club_reputation > 5749 ? 0.5 : 0.25));
        }
        world = std::clamp(world, 1, 200);
    }

    // This replaces even a given current reputation: the two may differ only for a player whose
    // club is not in his own nation.
    if (!has_club || at_home)
        current = home;

    // The age the rest goes by is the one on the date, before any new birth date.
    const int32_t age = get_age(&start_date);
    // An age outside 14 to 50 is treated as unknown. For a non-player in a game starting in 2000,
    // a draw of 3 gives 1966 as the year of birth.
    if (age < 14 || age > 50) {
        const int32_t day = random.get_number(365);
        int32_t year = start_date.get_year();
        if (is_non_player())
            year = year - random.get_number(8) - 31;
        else if (nation && nation->host_value_a > 250)
            year = year - random.get_number(4) - 17;
        else
            year = year - random.get_number(10) - 28;
        set_date_of_birth(QV_SHORT_DATE(static_cast<int16_t>(day), static_cast<uint16_t>(year)));
    }

    // Cleared only where the given potential is kept. There a higher ability is brought down
    // later; everywhere else the potential is raised to the ability.
    bool raise_to_ability = true;
    if (potential == -2) {
        potential = random.get_number(41) + 160;
        // Nineteen times in twenty only a potential above roughly 170 is trimmed, and it stays
        // above 170 less the draw; otherwise up to the whole of a draw over 50 is lost.
        if (random.get_number(20) != 0) {
            if (potential > random.get_number(10) + 170)
                potential -= random.get_number(potential - 170);
        } else {
            potential -= random.get_number(50);
        }
    } else if (potential == -1 || (potential > 140 && random.get_number(30) > age && ability < 170 &&
                                   random.get_number(10010 - t) == 0)) {
        // Reached by code -1, or by a very rare draw for a potential over 140. The draws in that
        // condition happen only once the tests before them hold, so reordering it would shift the
        // random sequence.
        potential = random.get_number(81) + 120;
        if (random.get_number(20) == 0)
            potential -= random.get_number(50);
        else if (potential > 170)
            potential -= random.get_number(potential - 170);
    } else if (is_set(potential) && (age > 24 || random.get_number(25) != 0)) {
        // The given potential stands. A player of 24 or younger has a small chance of missing this
        // branch and being graded like an unknown one.
        raise_to_ability = false;
    } else {
        // The grade is an index into potential_bases, and one outside 1 to 20 is drawn again.
        int32_t grade = 0;
        if (random.get_number(100) == 0)
            grade = random.get_number(21);
        else if (random.get_number(2) == 0)
            grade = random.get_number(6) + 6;
        else if (random.get_number(2000) == 0)
            grade = random.get_number(20) + 1;
        else
            grade = random.get_number(7) + 4;
        if (grade < 1 || grade > 20)
            grade = random.get_number(10) + 3;
        // Spreads the potential around its base: grade 10 has base 90, and a draw of 45 gives 105.
        // Low grades can fall below zero here, which the clamp to 10 mends.
        potential = random.get_number(60) + potential_bases[grade] - 30;
    }
    // An ability that was given sets the floor, so the potential does not end below it.
    if (raise_to_ability)
        potential = std::clamp(std::max(potential, ability), 10, 200);

    // An open ability is the potential less a shortfall v. The shortfall grows with the distance
    // between his age and an age of 20 + m, counted as at least 3.
    if (!is_set(ability)) {
        const int32_t m = random.get_number(10);
        const int32_t k = std::max(random.get_number(potential), 5);
        const int32_t q = random.get_number(potential / 4 * k / 200);
        const int32_t f = (10000 - t) / 200;
        const int32_t s = q + 2 * f + 3;
        const int32_t g = std::max(std::abs(m + 20 - age), 3);
        // With g = 4 and s = 105 the shortfall is 84, so a potential of 150 gives an ability of
        // 66.
        const int32_t v = g * s / 5;
        ability = std::min(potential - v, 200);
        if (ability <= 0)
            ability = 1;
        // Large shortfalls would leave many players at 1; nine in ten of them get a new draw
        // within a fifth of their potential.
        if (ability == 1 && random.get_number(10) != 0)
            ability = random.get_number(potential / 5) + 1;
    }
    if (!has_club)
        ability = std::clamp(ability - random.get_number(10), 1, 200);
    // This happens where a given potential was kept and is below the given ability. With potential
    // 100, ability 130 and a draw of 15, the ability becomes 85.
    if (potential < ability) {
        ability = potential - random.get_number(40);
        if (ability < 1)
            ability = random.get_number(5) + 1;
    }

    set_current_ability(static_cast<int16_t>(ability));
    set_potential_ability(static_cast<int16_t>(potential));
    // Reputations are stored at fifty times the working scale, so 200 becomes 10000; abilities are
    // stored as they are.
    set_home_reputation(static_cast<int16_t>(home * 50));
    set_world_reputation(static_cast<int16_t>(world * 50));
    set_current_reputation(static_cast<int16_t>(current * 50));
    set_morale_base(-100);

    // The order matters. Completion works on the 1-20 scale, the second call turns items 12 to 36
    // into values relative to ability, and balancing expects them so. The ability must already be
    // stored, because the first and last calls read it from the player.
    if (PLAYING_DATA *data = get_playing_data()) {
        data->complete_data(*this, age, random);
        data->make_attributes_relative(ability);
        data->balance_attributes(*this);
    }
}

namespace {

// A rating drawn for a position a player can play without being at home there.
int8_t can_play_draw(RANDOM &random)
{
    return static_cast<int8_t>(random.get_number(15) + 6);
}

// All of these lie above item 36, so they stay on the 1-20 scale when make_attributes_relative has
// run.
constexpr int32_t jumping = 52;
constexpr int32_t work_rate = 42;
constexpr int32_t natural_fitness = 63;
constexpr int32_t left_foot = 37;
constexpr int32_t right_foot = 38;

// The attributes that say what a goalkeeper does, and what an outfield player does
// instead: each kind has the other's at the bottom of the scale.
bool is_goalkeeping_item(int32_t item)
{
    // complete_data lowers these items for a goalkeeper.
    return (item >= 12 && item <= 22) || item == 36 || (item >= 39 && item <= 42);
}

bool is_outfield_only_item(int32_t item)
{
    // complete_data lowers these for an outfield player, and balance_attributes then fixes them at
    // -120 unless they are held out.
    return item >= 23 && item <= 28;
}

// The two-dice rule of attributes no model gives: mostly around the middle.
int32_t middle_draw(RANDOM &random)
{
    // The rest of the time two draws are averaged: 7 and 12 give 21 * 0.5, cut to 10.
    if (random.get_number(4) != 0)
        return random.get_number(11) + 5;
    const int32_t first = random.get_number(20);
    const int32_t second = random.get_number(20);
    return static_cast<int32_t>((first + second + 2) * 0.5);
}

int32_t current_ability_of(const PLAYER &player)
{
    return player.get_current_ability();
}

} // namespace

// Settles positions, then sides, then feet, and only then looks for a model, since the comparison
// uses all three. Given attributes are kept apart from open ones throughout. It returns true on
// every path.
bool PLAYING_DATA::complete_data(PLAYER &player, int32_t age, RANDOM &random)
{
    using namespace playing_items;
    // All changes go to a copy, and his own items are written once at the end.
    PLAYING_DATA work;
    std::copy(std::begin(items), std::end(items), std::begin(work.items));
    int8_t *v = work.items;
    // The ratings for defender and midfielder are gathered here and written after the sides are
    // settled, when the sweeper and attacking midfielder ratings can lift them.
    int32_t pending_defender = v[defender];
    int32_t pending_midfielder = v[midfielder];

    const auto make_goalkeeper = [&] {
        v[goalkeeper] = natural_rating;
        for (int32_t item : {sweeper, defensive_midfielder, attacking_midfielder, attacker, right_side, left_side, central})
            v[item] = 1;
        pending_defender = 1;
        pending_midfielder = 1;
    };

    if (v[goalkeeper] >= can_play_rating)
        make_goalkeeper();

    bool made_goalkeeper = false;
    int32_t natural = -1;
    // Relies on the position items being numbered without a gap from goalkeeper to wing_back; the
    // first natural one ends the search.
    for (int32_t item = goalkeeper; item <= wing_back && natural < 0; ++item)
        if (v[item] == natural_rating)
            natural = item;
    if (natural < 0) {
        // Without a natural position his highest rating from 6 to 19 is looked for, and finding
        // one spares him a drawn position. On a tie the lower-numbered item stays.
        int32_t best = -1;
        for (int32_t item = goalkeeper; item <= wing_back; ++item)
            if (v[item] >= 6 && v[item] <= 19 && (best < 0 || v[item] > v[best]))
                best = item;
        if (best >= 0) {
            v[best] = natural_rating;
            natural = best;
        }
    }
    if (natural == wing_back)
        pending_midfielder = natural_rating;
    // Nothing usable was given, so a whole position profile is drawn: one in twenty becomes a
    // goalkeeper.
    if (natural < 0) {
        if (random.get_number(20) == 0) {
            make_goalkeeper();
            made_goalkeeper = true;
        } else {
            // The width of a band is its weight: the values 17 to 36, twenty of the 182, give a
            // plain defender.
            const int32_t draw = random.get_number(182);
            // Each band of the draw gives a player of one kind; the order of the draws
            // inside a band is that of the ratings named.
            if (draw == 0) {
                v[sweeper] = natural_rating;
            } else if (draw <= 6) {
                v[sweeper] = can_play_draw(random);
                // Goes to the pending value because the defender item itself is overwritten
                // further down.
                pending_defender = natural_rating;
            } else if (draw <= 10) {
                v[sweeper] = can_play_draw(random);
                v[defensive_midfielder] = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 14) {
                v[sweeper] = can_play_draw(random);
                v[wing_back] = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw == 15) {
                v[sweeper] = can_play_draw(random);
                v[defensive_midfielder] = can_play_draw(random);
                pending_midfielder = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw == 16) {
                v[sweeper] = can_play_draw(random);
                v[wing_back] = can_play_draw(random);
                pending_midfielder = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 36) {
                pending_defender = natural_rating;
            } else if (draw <= 48) {
                v[defensive_midfielder] = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 60) {
                v[wing_back] = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 72) {
                v[wing_back] = can_play_draw(random);
                pending_midfielder = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 84) {
                v[defensive_midfielder] = can_play_draw(random);
                pending_midfielder = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw == 85) {
                v[attacker] = can_play_draw(random);
                pending_defender = natural_rating;
            } else if (draw <= 100) {
                v[defensive_midfielder] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw <= 102) {
                v[defensive_midfielder] = can_play_draw(random);
                v[attacking_midfielder] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw <= 105) {
                v[wing_back] = can_play_draw(random);
                v[attacking_midfielder] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw <= 125) {
                pending_midfielder = natural_rating;
            } else if (draw <= 139) {
                v[attacking_midfielder] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw <= 141) {
                v[attacker] = can_play_draw(random);
                v[attacking_midfielder] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw == 142) {
                v[attacker] = can_play_draw(random);
                pending_midfielder = natural_rating;
            } else if (draw <= 148) {
                v[attacking_midfielder] = natural_rating;
                pending_midfielder = natural_rating;
            } else if (draw <= 154) {
                v[attacking_midfielder] = natural_rating;
                v[attacker] = can_play_draw(random);
            } else if (draw <= 160) {
                v[attacker] = natural_rating;
                v[attacking_midfielder] = can_play_draw(random);
            } else {
                v[attacker] = natural_rating;
            }
        }
    }

    if (!made_goalkeeper) {
        if (v[goalkeeper] != natural_rating) {
            if (v[sweeper] >= can_play_rating) {
                // A sweeper gets at least 10 in the centre, which also gives the draws below a
                // fair chance of making him central.
                if (v[central] <= 10)
                    v[central] = 10;
            } else if (v[wing_back] >= can_play_rating && v[right_side] < can_play_rating &&
                       v[left_side] < can_play_rating) {
                // A wing back with neither flank gets one, more often the right.
                if (random.get_number(10) > 2)
                    v[right_side] = natural_rating;
                else
                    v[left_side] = natural_rating;
            }
            // Until he has a side, each draw may give him the centre, the left or the right.
            while (v[right_side] < natural_rating && v[left_side] < natural_rating && v[central] < natural_rating) {
                // The second draw is made only if the first fails, and it can pass 5 only when the
                // rating already given is large enough. All three sides are tried in one pass, so
                // he may come out with more than one.
                if (random.get_number(11) < 4 || random.get_number(v[central]) > 5)
                    v[central] = natural_rating;
                if (random.get_number(11) > 8 || random.get_number(v[left_side]) > 5)
                    v[left_side] = natural_rating;
                if (random.get_number(11) < 4 || random.get_number(v[right_side]) > 5) {
                    v[right_side] = natural_rating;
                    break;
                }
            }
        }
        // An attacking midfielder who is not central is given the same rating in midfield.
        if (v[attacking_midfielder] >= can_play_rating && pending_midfielder < can_play_rating &&
            v[central] < can_play_rating)
            pending_midfielder = v[attacking_midfielder];
    }

    // Half the more advanced or deeper rating is the least he gets: an attacking midfielder rated
    // 16 has at least 8 as a midfielder.
    v[midfielder] = static_cast<int8_t>(std::max<int32_t>(v[attacking_midfielder] / 2, pending_midfielder));
    v[defender] = static_cast<int8_t>(std::max<int32_t>(v[sweeper] / 2, pending_defender));
    // An attacker without the centre plays wide, so he also gets midfield ratings from the two
    // draws; higher ones he already has are kept.
    if (v[attacker] >= can_play_rating && v[central] < can_play_rating) {
        const int32_t x = random.get_number(11) + 10;
        const int32_t y = random.get_number(7) + 14;
        v[attacking_midfielder] = static_cast<int8_t>(std::max<int32_t>(v[attacking_midfielder], y));
        v[midfielder] = static_cast<int8_t>(std::max<int32_t>(v[midfielder], x));
    }

    // Feet: the better one is his natural foot; a foot nobody rated is drawn low.
    int8_t &left = v[left_foot];
    int8_t &right = v[right_foot];
    // With both feet rated the better becomes natural, and left wins a tie. With one rated, that
    // one does. With neither, the stronger side decides, and right wins a tie.
    if (left != natural_rating && right != natural_rating) {
        if (in_scale(left) && in_scale(right)) {
            if (left >= right)
                left = natural_rating;
            else
                right = natural_rating;
        } else if (in_scale(left)) {
            left = natural_rating;
        } else if (in_scale(right)) {
            right = natural_rating;
        } else if (v[left_side] > v[right_side]) {
            left = natural_rating;
        } else {
            right = natural_rating;
        }
    }
    if (!in_scale(right)) {
        // Drawing the range first and then a value within it makes low ratings the most common.
        const int32_t range = random.get_number(15);
        right = static_cast<int8_t>(random.get_number(range) + 1);
    }
    if (!in_scale(left)) {
        const int32_t range = random.get_number(15);
        left = static_cast<int8_t>(random.get_number(range) + 1);
    }
    if (left != natural_rating && right != natural_rating) {
        if (random.get_number(4) != 0)
            right = natural_rating;
        else
            left = natural_rating;
    }

    // The open attributes come from the most like real player among 250 drawn.
    const PLAYER *model = nullptr;
    int32_t best_distance = 0;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Without a database or a table the count is 0, in_table refuses every index, and the
    // attributes are filled without a model.
    const int32_t person_count = persons ? persons->get_count() : 0;
    // The draws take nothing from the candidates, so all are drawn first and each
    // candidate's record is asked for ahead of its turn: the comparisons wait on memory.
    constexpr int32_t model_draws = 250;
    // How many candidates in advance a record is asked for. It affects speed only: the choice of
    // model does not depend on it.
    constexpr int32_t ahead = 8;
    int32_t indices[model_draws];
    for (int32_t draw = 0; draw < model_draws; ++draw)
        indices[draw] = random.get_number(person_count);
    const auto in_table = [&](int32_t draw) { return indices[draw] >= 0 && indices[draw] < person_count; };
    const auto record_at = [&](int32_t draw) { return in_table(draw) ? persons->get_record(indices[draw]) : nullptr; };
    const auto person_at = [&](int32_t draw) { return in_table(draw) ? persons->get_person(indices[draw]) : nullptr; };
    for (int32_t draw = 0; draw < std::min(ahead, model_draws); ++draw)
        __builtin_prefetch(record_at(draw));
    for (int32_t draw = 0; draw < model_draws; ++draw) {
        if (draw + ahead < model_draws)
            __builtin_prefetch(record_at(draw + ahead));
        // Half way, the record is in hand and its items are asked for.
        if (draw + ahead / 2 < model_draws)
            if (const ACTUAL_PLAYER *next = PERSON::as_actual_player(person_at(draw + ahead / 2)))
                __builtin_prefetch(next->get_playing_data());
        const ACTUAL_PLAYER *candidate = PERSON::as_actual_player(person_at(draw));
        // Without an ability on the scale the distance would mean little, so such a candidate is
        // passed over.
        if (!candidate || !is_set(current_ability_of(*candidate)))
            continue;
        // The copy is compared, so positions and feet just drawn count. A smaller distance is a
        // closer likeness, and on a tie the candidate met first stays.
        const int32_t distance = work.similarity_to(player, *candidate);
        if (!model || distance < best_distance) {
            model = candidate;
            best_distance = distance;
        }
    }

    const int32_t ability = current_ability_of(player);
    const bool goalkeeper_role = v[goalkeeper] > 14;
    // Noted before anything is filled, because afterwards a drawn value could not be told from a
    // given one.
    bool open[item_count] = {};
    for (int32_t item = 12; item < item_count; ++item)
        open[item] = !in_scale(v[item]);
    const auto is_role_item = [&](int32_t item) {
        return goalkeeper_role ? is_goalkeeping_item(item) : is_outfield_only_item(item);
    };
    // Values above 20 are held there, but those at 0 or below are drawn anew among low ratings
    // instead of all becoming 1.
    const auto cut = [&](int32_t value) {
        value = std::min(value, 20);
        return value <= 0 ? random.get_number(8) + 1 : value;
    };

    if (model) {
        const PLAYING_DATA *model_data = model->get_playing_data();
        // Stands in for an open ability so that the difference from the model can still be taken.
        const int32_t own = is_set(ability) ? ability : random.get_number(100) + 1;
        const int32_t model_ability = is_set(current_ability_of(*model)) ? current_ability_of(*model) : own;
        for (int32_t item = 12; item < item_count; ++item) {
            if (!open[item])
                continue;
            // A model completed earlier in the same pass holds items 12-36 relative to
            // its ability: they are read back on the 1-20 scale.
            int32_t x = !model_data                                          ? 0
                        : item <= 36 && model_data->holds_relative_items() ? model->get_data_value(item)
                                                                           : model_data->get_item(item);
            // Items up to 36 move by a tenth of the difference in ability: 150 against a model's
            // 120 adds 3. Later items do not follow ability; there very low and very high values
            // are drawn towards the middle. A last draw shifts either kind a little.
            if (in_scale(x)) {
                if (item <= 36)
                    x += (own - model_ability) / 10;
                else if (x <= 5)
                    x += random.get_number(5);
                else if (x > 14)
                    x -= random.get_number(4);
                x += random.get_number(6) - 3;
            } else if (item < 38) {
                // The model has no usable value, so ability gives the level: 120 starts from 7
                // before the draw.
                x = ability / 10 - 5 + random.get_number(11);
            } else {
                x = middle_draw(random);
            }
            v[item] = static_cast<int8_t>(cut(x));
        }
        // Applies to given values as well as filled ones: a 7 gains a draw over 6.
        for (int32_t item : {work_rate, natural_fitness})
            if (v[item] < 12)
                v[item] = static_cast<int8_t>(v[item] + random.get_number(13 - v[item]));
        // The young are spared top values in strength, stamina and leadership, as
        // balance_attributes names these items.
        if (age < 22)
            for (int32_t item : {49, 50, 53})
                if (v[item] > 15)
                    v[item] = static_cast<int8_t>(v[item] - random.get_number(5));
        // Runs after the general fill and replaces its values, so the draws spent there still
        // count in the random sequence.
        for (int32_t item = 12; item < item_count; ++item)
            if (open[item] && is_role_item(item))
                v[item] = static_cast<int8_t>(random.get_number(10) + 1);
    } else {
        for (int32_t item = 12; item < item_count; ++item) {
            if (!open[item])
                continue;
            // With ability 120 and a draw of 5 this gives 14.
            const int32_t x = item < 38 ? ability / 10 + random.get_number(7) - 3 : middle_draw(random);
            v[item] = static_cast<int8_t>(cut(x));
        }
        for (int32_t item = 12; item < item_count; ++item)
            if (open[item] && is_role_item(item))
                v[item] = static_cast<int8_t>(random.get_number(5) + 1);
    }
    // Given values of the other role are lowered rather than drawn: 16 becomes 6, and 10 or less
    // becomes 1.
    for (int32_t item = 12; item < item_count; ++item)
        if (!open[item] && is_role_item(item))
            v[item] = static_cast<int8_t>(v[item] > 10 ? v[item] - 10 : 1);

    std::copy(std::begin(work.items), std::end(work.items), std::begin(items));
    // A natural goalkeeper is not left with poor jumping, even if it was given.
    if (items[goalkeeper] == natural_rating && items[jumping] < 8)
        items[jumping] = static_cast<int8_t>(random.get_number(6) + 5);
    // Equal ratings count in his favour, both against the other positions compared and for the
    // centre against the flanks. Sweeper and wing back are not compared.
    bool central_defender = items[defender] >= items[goalkeeper];
    for (int32_t item : {defensive_midfielder, midfielder, attacking_midfielder, attacker})
        central_defender = central_defender && items[defender] >= items[item];
    central_defender = central_defender && items[central] >= items[right_side] && items[central] >= items[left_side];
    set_central_defender(central_defender);
    return true;
}

// Returns a distance, so lower means more alike. It starts from the abilities: 120 against 100
// gives 50.
int32_t PLAYING_DATA::similarity_to(const PLAYER &player, const PLAYER &other) const
{
    const PLAYING_DATA *theirs = other.get_playing_data();
    int32_t distance = static_cast<int32_t>(std::abs(current_ability_of(player) - current_ability_of(other)) * 2.5);
    // A player without data has every item open.
    if (!theirs)
        return distance + 100 * item_count;
    // Two natural goalkeepers are at distance 0 whatever their abilities, so for a goalkeeper the
    // first one met becomes the model.
    if (items[playing_items::goalkeeper] == natural_rating && theirs->items[playing_items::goalkeeper] == natural_rating)
        return 0;
    // Asked 250 times for every player a new game completes: a pass without branches,
    // whose items the compiler takes several at a time (whether an item is open follows
    // no pattern a branch could learn). The first item weighs the most; the 64 after it
    // divide into whole steps.
    const auto term = [&](int32_t item, int32_t weight) {
        // An item open in the other player costs a flat 100, and one open only here costs nothing.
        // If both are set the difference is weighted: 14 against 11 at weight 16 costs 48.
        const int32_t their = theirs->items[item];
        const int32_t mine = items[item];
        const int32_t compared = in_scale(mine) ? weight * std::abs(mine - their) : 0;
        return in_scale(their) ? compared : 100;
    };
    // Guards the split into one item and 64 more, so a change in the number of items is noticed
    // here.
    static_assert(item_count == 65);
    int32_t sum = term(0, 1000);
    for (int32_t item = 1; item < item_count; ++item)
        sum += term(item, item <= 11 ? 25 : 16);
    return distance + sum;
}

// A rating equal to a tenth of the ability becomes 0, and each point above or below it is worth 5.
// With ability 120, a 15 becomes (150 - 120) / 2 = 15; results stay within -100 to 100. It must
// run once only, as it expects items on the 1-20 scale.
void PLAYING_DATA::make_attributes_relative(int32_t current_ability)
{
    for (int32_t item = 12; item <= 36; ++item)
        items[item] = static_cast<int8_t>(std::clamp(10 * items[item] - current_ability, -200, 200) / 2);
    // Tells readers such as complete_data to convert items 12 to 36 back before using them as
    // ratings.
    relative_items = true;
}

// Shifts the relative items so that their average suits what his physical items already give him,
// and reins in outliers. It works on wider integers, so sums and shifts cannot overflow the stored
// bytes.
void PLAYING_DATA::balance_attributes(const PLAYER &player)
{
    constexpr int32_t pace = 51;
    constexpr int32_t acceleration = 47;
    constexpr int32_t leadership = 53;
    constexpr int32_t teamwork = 41;
    constexpr int32_t strength = 49;
    constexpr int32_t stamina = 50;
    const int32_t ability = current_ability_of(player);
    int32_t v[item_count];
    std::copy(std::begin(items), std::end(items), v);

    // With pace and acceleration 14, leadership 12 and jumping 10 this is 28 + 16 + 9 + 10 = 63.
    const int32_t m = 2 * v[pace] + trunc_times(1.2, v[acceleration]) + trunc_times(0.8, v[leadership]) + v[jumping];
    const int32_t weaker_foot = std::min(v[left_foot], v[right_foot]);
    // Going on with ability 120, teamwork 12, weaker foot 7, strength 13, stamina 14 and work rate
    // 12: 60 - 7 - 5 - 13 - 14 - 12 - 63 + 55 = 1, halved to 0. The stronger the physique, the
    // lower s falls.
    int32_t s = (ability / 2 - trunc_times(0.6, v[teamwork]) - trunc_times(0.75, weaker_foot) - v[strength] -
                 v[stamina] - v[work_rate] - m + 55) /
                2;
    // A player whose physique already carries him is not also fast.
    if (s < -5) {
        const int32_t k = std::max(s / 6, -2);
        for (int32_t item : {acceleration, pace, work_rate})
            v[item] = std::max(v[item] + k, 1);
    }
    s -= 20;
    // Speed out of proportion to ability lowers the target further. Pace 18 and acceleration 16
    // give 144, so at ability 120 another 24 comes off.
    const int32_t h = v[pace] * v[acceleration] / 2;
    if (ability < h)
        s -= std::min(h - ability, 25);
    // The average aimed at, from -40 to 0. In the example above, where 14 times 14 over 2 is under
    // the ability, it is -20.
    const int32_t shift = std::clamp(s, -40, 0);

    const bool outfield = v[playing_items::goalkeeper] <= 14;
    bool held[item_count] = {};
    // The second pass measures again after the first has moved the items, and it moves the
    // outliers too.
    for (int32_t pass = 0; pass < 2; ++pass) {
        // Items 31 and 34 take no part in the averaging or the shifts, nor does an item held out
        // by either pass.
        const auto counted = [&](int32_t item) { return item != 31 && item != 34 && !held[item]; };
        int32_t limit = 30;
        int32_t sum = 0;
        int32_t count = 0;
        // Every item lies within -125..125, so the limit reaches them all in time.
        for (;; limit += 5) {
            sum = 0;
            count = 0;
            for (int32_t item = 12; item <= 36; ++item)
                if (counted(item) && std::abs(v[item]) <= limit) {
                    sum += v[item];
                    ++count;
                }
            // The limit widens from 30 in steps of 5 until at least 12 items lie within it, so the
            // average does not rest on a few.
            if (count > 11 || limit > 255)
                break;
        }
        // The highest item beyond the limit is held out, one a pass at most, and so keeps its
        // value as his outstanding quality. The comparison is signed, so a strength goes before a
        // weakness.
        int32_t held_item = -1;
        for (int32_t item = 12; item <= 36; ++item)
            if (counted(item) && std::abs(v[item]) > limit && (held_item < 0 || v[item] > v[held_item]))
                held_item = item;
        if (held_item >= 0)
            held[held_item] = true;

        // Moves the average of the items within the limit to the target: an average of 20 with a
        // target of -20 gives a gain of -40.
        const int32_t gain = count > 0 ? shift - sum / count : shift;
        int32_t excess_count = 0;
        int32_t excess_sum = 0;
        for (int32_t item = 12; item <= 36; ++item) {
            if (item == 31 || item == 34 || held[item])
                continue;
            const bool qualifies = std::abs(v[item]) <= limit;
            if (qualifies || pass == 1) {
                v[item] = std::clamp(v[item] + gain, -125, 125);
            } else if (outfield && v[item] > 0) {
                ++excess_count;
                // Items 13 and 14 count double towards the excess.
                excess_sum += (item == 13 || item == 14) ? 2 * v[item] : v[item];
            }
            if (outfield && is_outfield_only_item(item))
                v[item] = -120;
        }
        // Only the first pass gathers an excess, since the second shifts every item not held. The
        // part above 85 is shared out: three outliers worth 100 give a loss of 5, taken from every
        // positive item that takes part, down to 0 at the lowest.
        if (excess_count >= 2 && excess_sum >= 86) {
            const int32_t loss = (excess_sum - 85) / excess_count;
            for (int32_t item = 12; item <= 36; ++item)
                if (item != 31 && item != 34 && !held[item] && v[item] > 0)
                    v[item] = std::max(v[item] - loss, 0);
        }
    }

    if (v[playing_items::goalkeeper] == natural_rating) {
        constexpr int32_t handling = 23;
        constexpr int32_t reflexes = 33;
        // Leaves a goalkeeper the contrast between the two but no common level: 20 and 10 become 5
        // and -5.
        const int32_t h_mean = (v[handling] + v[reflexes]) / 2;
        v[handling] -= h_mean;
        v[reflexes] -= h_mean;
        // The same for these three: 30, 12 and 6 average 16 and become 14, -4 and -10.
        const int32_t t_mean = (v[29] + v[30] + v[32]) / 3;
        for (int32_t item : {29, 30, 32})
            v[item] -= t_mean;
    }
    // Clamped to what a signed byte holds before it is stored.
    for (int32_t item = 12; item <= 36; ++item)
        items[item] = static_cast<int8_t>(std::clamp(v[item], -128, 127));
}

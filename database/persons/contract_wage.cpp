// The wage a person asks of a club or a nation, and the default terms a contract read from
// the world gets from its person.
#include "database/persons/contract.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/position_mask.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The unique id of the pool of clubs outside the leagues, whose wages are amateur ones.
constexpr int32_t outside_leagues_comp = 40;

bool can_play(const PLAYER &player, uint16_t mask)
{
    return player.can_play_positions(POSITION_MASK(mask));
}

bool plays_any(const PLAYER &player, std::initializer_list<uint16_t> masks)
{
    for (const uint16_t mask : masks)
        if (can_play(player, mask))
            return true;
    return false;
}

// The cast gives null both for a null team and for one that is not a TEAM, so callers can pass
// either and get 0.
int16_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

COMP *division_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

// A division's level is the low byte of its standing.
uint8_t level_byte(const COMP *comp)
{
    return uint8_t(comp->get_reputation_level() & 0xFF);
}

bool is_division(const COMP *comp, int32_t unique_id)
{
    return comp && comp->get_unique_id() == unique_id;
}

// Null when the team is missing or its owner is something other than a club, such as a nation.
CLUB *club_owning(const TEAM_BASE *team)
{
    return team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
}

// His home reputation as a staff member; 0 for a person who is none.
int16_t staff_home_reputation(const PERSON *person)
{
    const auto *staff = dynamic_cast<const NON_PLAYER *>(person);
    return staff ? staff->get_home_reputation() : 0;
}

CONTINENT *continent_of(const NATION *nation)
{
    return nation ? nation->get_continent() : nullptr;
}

// A real figure as a whole number of currency units: cut toward zero, and kept inside the
// 32-bit range so that no figure, however far out, becomes a wrong wage.
int32_t whole_units(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

// Multiplies the standing of the person, the team and its division, then takes a share by job with
// a fixed minimum. With reputations of 6000 and 7000, a division level of 15 and no divisor, m is
// 30 * 35 * 15 = 15750: a manager asks 15750, an assistant 1575, a coach 1181.25.
double staff_wage(PERSON *person, uint8_t job)
{
    // The low bit of a job code is dropped here and in the switch, so an even code and the odd one
    // after it are paid alike.
    if ((job & 0xFE) == 0)
        return 120;
    // Integer division: reputation counts in whole steps of 200, and anyone below 200 is left with
    // the least wage for his job.
    const double r = staff_home_reputation(person) / 200;
    double t = 0;
    double w = 0;
    double v = 1;
    // Without a club team t stays 0, which makes m 0 and leaves the minimum.
    if (const TEAM_BASE *team = person->get_club_team()) {
        t = reputation_of(team) / 200;
        const NATION *nation = team->get_nation();
        if (const COMP *division = division_of(team)) {
            w = level_byte(division);
        } else {
            // Kept to a byte as it is stored, whatever a damaged world holds.
            uint8_t figure = uint8_t(std::clamp(reputation_of(team) * 0.002, 0.0, 255.0));
            if (nation)
                figure = uint8_t(std::clamp(figure * nation->get_football_standard() * 0.05, 0.0, 255.0));
            w = figure;
        }
        // The divisor is twice the nation's wage level from level 2 up, so level 2 divides by 4
        // and level 3 by 6, while level 1 divides by nothing.
        if (nation && nation->get_wage_level() > 1)
            v = 2.0 * nation->get_wage_level();
    }
    const double m = r * t * w / v;
    const double least = CONTRACT::get_least_staff_wage(job);
    switch (job & 0xFE) {
    case job_codes::manager:
    case 18:
        return std::max(least, m);
    case job_codes::assistant_manager:
    case job_codes::caretaker_assistant:
        return std::max(least, 0.1 * m);
    case job_codes::coach:
    case job_codes::caretaker_coach:
        return std::max(least, 0.075 * m);
    default:
        return std::max(least, 0.015 * m);
    }
}

// Grades the player by his home reputation against the team's, using the same numbers as the squad
// status texts. At a team of 6000, a man of 25 with 4600 passes the 4500 mark and gets 2. A team
// owned by no club gives 7, and status 3 is not handed out here.
int8_t work_out_status(const PLAYER &player, const CLUB *own_club, int16_t team_reputation, uint8_t age)
{
    const int16_t home = player.get_home_reputation();
    if (!own_club)
        return 7;
    if (home > team_reputation && age >= 24 && age <= 33)
        return 1;
    if (home > 0.75 * team_reputation && age >= 21)
        return 2;
    if ((home > 0.5 * team_reputation && age >= 17) || age > 24)
        return 4;
    // Whoever gets this far is 24 or younger. Potential is multiplied by 50 to compare it with
    // reputation: at a team of 6000, a potential of 100 makes 5000 against 4500 and gives 5.
    return 50.0 * player.get_potential_ability() > 0.75 * team_reputation ? 5 : 6;
}

// The wage before standing is applied: player_wage scales it by the square of his figure, and a
// figure of 10000 yields this amount in full. The first rule that fits wins, so age and special
// cases come ahead of positions, and a player who can play both attack and midfield is priced as
// an attacker.
double base_amount(const PLAYER &player, const PERSON &person, const CONTRACT *current, int8_t status, uint8_t job,
                   uint8_t special, bool star, uint8_t age)
{
    const int32_t potential = player.get_potential_ability();
    const int16_t home = player.get_home_reputation();
    const int16_t world = player.get_world_reputation();
    const uint8_t a3 = person.get_attribute_3();
    // A boy under 17 who already has a contract is priced on potential squared. With potential 160
    // and held status 6 that is 2560 + 2500 = 5060. Held status 4 or 5 earns the larger addition,
    // but gets here only with potential above 150.
    if (age < 17 && current) {
        const int8_t held = current->get_squad_status();
        if ((held >= 1 && held <= 3) || potential > 150)
            return potential * potential / 10 + (held == 4 || held == 5 ? 10000 : 2500);
    }
    if (special == 3)
        return 75000;
    if (special == 1)
        return a3 < 15 && person.get_attribute_4() > 15 ? 87500 : star ? 75000 : 65000;
    if (special == 2)
        return 65000;
    if ((job == 21 || job == 3) && age > 35)
        return 10000;
    if ((status == 5 || status == 6) && home < 2500)
        return 2500;
    if ((status == 5 || status == 6) && home < 6250)
        return 5000;
    if (can_play(player, position_flags::attacker)) {
        if (home <= 6750)
            return 25000;
        // The lower amounts need both an attribute of at least 6 and a world reputation of at most
        // 7250. Failing either one moves him to the higher pair.
        if (a3 >= 6 && world <= 7250)
            return star ? 65000 : 55000;
        return star ? 80000 : 65000;
    }
    if (plays_any(player, {position_flags::defensive_midfielder, position_flags::attacking_midfielder, position_flags::midfielder})) {
        if (home <= 7250)
            return 20000;
        if (a3 >= 6 && world <= 7250)
            return star ? 57500 : 45000;
        return star ? 75000 : 57500;
    }
    if (can_play(player, position_flags::goalkeeper))
        return world > 7750 && a3 < 3 ? 25000 : 12500;
    if (plays_any(player, {position_flags::sweeper, position_flags::defender}))
        return world > 7500 && a3 < 6 ? 30000 : 15000;
    return 15000;
}

// The share of the club's standing a player of the status and age may claim.
double reputation_share(double v, bool star, int8_t status, uint8_t age)
{
    // The bands are under 20, 20 to 23, 24 to 34, and 35 or more. They are the columns of the
    // table below, whose rows are statuses 1 to 6.
    const int32_t band = age < 20 ? 0 : age < 24 ? 1 : age < 35 ? 2 : 3;
    if (!star)
        return (band < 2 ? 0.02 : 0.05) * v;
    static const double shares[6][4] = {
        {0.6, 1.25, 1.5, 0.3}, {0.3, 0.6, 1.0, 0.3}, {0.3, 0.3, 0.6, 0.25},
        {0.1, 0.15, 0.3, 0.1}, {0.05, 0.05, 0.05, 0.05}, {0.02, 0.02, 0.02, 0.02},
    };
    // Keeps the row index inside the table. Statuses -1, 0 and 7 claim no share.
    if (status < 1 || status > 6)
        return 0;
    return shares[status - 1][band] * v;
}

// Works in two stages. Reputation and ability are blended into a figure on a scale of about 10000,
// adjusted for age, club and origin. That figure is squared against the base amount to give money,
// which market, team size and position then scale and cap. The order matters because the caps are
// money limits and the squaring magnifies every earlier change.
double player_wage(PERSON &person, const PLAYER &player, const TEAM &team, CLUB *own_club, CLUB *his_club,
                   const CONTRACT *current, int8_t &status, uint8_t job, uint8_t special, bool star, uint8_t age,
                   int32_t spread, int32_t level)
{
    const int16_t team_reputation = team.get_reputation();
    const int16_t home = player.get_home_reputation();
    const int16_t world = player.get_world_reputation();
    // Status is a reference, so a grade worked out here also reaches the caller, which needs it
    // for the reputation share and for weighing the current contract.
    if (status == -1)
        status = work_out_status(player, own_club, team_reputation, age);
    const double o = base_amount(player, person, current, status, job, special, star, age);

    const NATION *nationality = person.get_nationality();
    const int32_t current_reputation = player.get_current_reputation();
    // Discounts current reputation by the standard of his nation: a standard of 20 keeps all of it
    // and 10 keeps 0.6875. With no nationality 0.65 is used.
    const int32_t u = nationality
                          ? int32_t(current_reputation * (0.03125 * nationality->get_football_standard() + 0.375))
                          : int32_t(current_reputation * 0.65);
    int32_t standing = int16_t(std::max({int32_t(home), int32_t(int16_t(u)), int32_t(world)}));
    if (special == 4)
        standing = std::min(standing + 500, 10000);
    if (special == 1)
        standing = std::max(standing, 7250);
    if (special == 2)
        standing = std::max(standing, 6750);

    // A mean of nine parts: home, world and u count once, standing four times, and current and
    // potential ability once each after being multiplied by 50. Home 6000, world 5000, u 5500,
    // abilities 120 and 140 and standing 6000 make 53500 / 9, cut to 5944.
    double figure = uint16_t(
        (home + 50 * (player.get_current_ability() + player.get_potential_ability()) + world + 4 * standing + u) / 9);
    if (age > 36)
        figure = int32_t(figure * 0.8);
    else if (age >= 34 || age < 20)
        figure = int32_t(figure * 0.9);

    if (own_club) {
        const COMP *own_division = division_of(own_club->get_first_team());
        const bool outside_leagues = is_division(own_division, outside_leagues_comp);
        // A player at another club of status 1 keeps his full figure, so a smaller club gets no
        // discount on him. This does not hold when the asking club is in the division outside the
        // leagues.
        const bool skipped = his_club && his_club != own_club && his_club->get_status() == 1 && !outside_leagues;
        if (!skipped) {
            if (own_club->get_status() == 3 || outside_leagues) {
                // The three slopes meet at their limits, so a better player never asks less: 1500
                // gives 750 and 3000 gives 1125 from either side. A figure of 5000 shrinks to
                // 1325.
                figure = figure > 3000   ? int32_t((figure - 3000) * 0.1 + 1125)
                         : figure > 1500 ? int32_t((figure - 1500) * 0.25 + 750)
                                         : int32_t(figure * 0.5);
            } else if (own_club->get_status() == 2) {
                figure = figure > 4500   ? int32_t((figure - 4500) * 0.1 + 1625)
                         : figure > 2000 ? int32_t((figure - 2000) * 0.25 + 1000)
                                         : int32_t(figure * 0.5);
            }
        }
    }

    // Varies the figure by up to 312 points from the person's own ids instead of a random draw, so
    // asking again with the same data gives the same wage. Even unique ids ask less, others more.
    if (person.get_unique_id() % 2 == 0)
        figure = std::max(figure - 8.0 * spread, 1.0);
    else
        figure = std::min(figure + 8.0 * spread, 10000.0);

    const NATION *team_nation = team.get_nation();
    if (nationality && team_nation && continent_of(nationality) != continent_of(team_nation)) {
        const NATION *club_nation = his_club ? his_club->get_nation() : nullptr;
        // The rise for moving continent needs both his nationality and his present club to lie
        // outside the team's continent. Having no club counts as outside, but a club with no
        // nation does not.
        const bool club_elsewhere = !his_club || (club_nation && continent_of(club_nation) != continent_of(team_nation));
        if (club_elsewhere)
            figure = figure < 1500 ? 1500 : figure * 1.05;
    }
    figure = std::max(figure, 1.0);

    // The factor 0.00000001 is one over 10000 squared. A base of 55000 with a figure of 5944 gives
    // about 19432, and half that figure would give a quarter of it.
    double b = std::max(o * figure * figure * 0.00000001, 175.0);

    uint8_t market;
    // The market is the country he plays in now, not the one that wants him. Without one, a home
    // reputation above 5750 earns the full rate, and others fall back on their nationality or on
    // level 3.
    if (his_club && his_club->get_nation())
        market = his_club->get_nation()->get_wage_level();
    else if (home > 5750)
        market = 1;
    else
        market = nationality ? nationality->get_wage_level() : 3;
    if (market == 2)
        b *= 0.75;
    else if (market != 1)
        b *= 0.5;

    if (team_reputation != 0) {
        // Compares him with the size of the team, but moves the wage by no more than 15 percent.
        // At level 15 the divisor is 7500, so a home reputation of 6000 gives 0.8, held at 0.85. A
        // world reputation above 7750 rules out any reduction.
        double f = team_reputation < 2500 ? home * 0.0004 : home / (level * 500.0);
        if (f < 1 && world > 7750)
            f = 1;
        b *= std::clamp(f, 0.85, 1.15);
    }

    // The ceiling grows with the level, and the rate itself steps up at 10 and 15: level 9 allows
    // 15750 and level 10 allows 27500.
    if (level < 10) {
        b = std::min(b, 1750.0 * level);
    } else if (level < 15) {
        b = std::min(b, 2750.0 * level);
    } else {
        const int32_t id = team.get_unique_id();
        if (team_nation && (id == 765 || id == 796 || id == 776)) {
            // For these three teams the ceiling is soft and a tenth of the excess survives. At
            // level 16 without the club flag the cap is 80000, so 90000 becomes 81000.
            const double cap = own_club && (own_club->get_club_flags() & 1) ? 3250.0 * level : 5000.0 * level;
            if (b > cap)
                b = cap + (b - cap) * 0.1;
        } else {
            b = std::min(b, 3250.0 * level);
        }
    }

    // The first position that fits sets the cap, so the most highly paid role he can play counts.
    // A fifth of the excess is kept: an attacker at 100000 comes down to 88000.
    const double cap = can_play(player, position_flags::attacker)                        ? 85000
                       : plays_any(player, {position_flags::attacking_midfielder, position_flags::midfielder}) ? 75000
                       : can_play(player, position_flags::defensive_midfielder)           ? 65000
                       : can_play(player, position_flags::defender)                       ? 50000
                                                                                     : 40000;
    if (b > cap)
        b = cap + (b - cap) * 0.2;

    if (!his_club) {
        const bool veteran_exception = age >= 33 && person.get_international_caps() > 0 &&
                                       player.get_data_value(42) + person.get_kind_attribute() <= 30 &&
                                       person.get_index() % 15 != 0 && team_reputation <= 4500;
        // A clubless player's demand falls with the day count: the factor is 1.375 at 0 days, 1 at
        // 30, and rests at 0.2 from 94 days on. Capped veterans who meet all the tests above are
        // spared this.
        if (!veteran_exception)
            b *= std::max(0.2, 1.375 - 0.0125 * person.get_days_at_club(true));
    }
    return b;
}

// His current contract restrains a young player's rise at his own club, and a player
// who wants first team football weighs a move by the place he is offered.
double weigh_current_contract(double b, const CONTRACT &current, const PERSON &person, const CLUB *own_club,
                              const CLUB *his_club, int8_t status, uint8_t age)
{
    const double wage = current.weekly_wage;
    if (own_club == his_club) {
        // Applies to a rise only, and lets through part of the difference. On a wage of 1000 with
        // 6000 asked, band 4 or 5 gives 2000 and band 6 gives 1500. Any recorded happiness reason
        // lifts the restraint.
        if (current.happiness_reasons == 0 && current.status_standing < person.get_attribute_3() + 25 && age < 24 &&
            b > wage) {
            if (current.contract_band == 4 || current.contract_band == 5)
                return wage + (b - wage) * 0.2;
            if (current.contract_band == 6)
                return wage + (b - wage) * 0.1;
        }
    } else if (current.get_happiness_low() & happiness_reason_bits::wants_first_team_football) {
        // Indexed by offered status less one. A demand of 6000 drops to 4020 for a key player's
        // place and rises to 15000 for a backup's. Other statuses leave it unchanged.
        static const double factors[] = {0.67, 0.67, 0.85, 2.5, 3.5, 7.5};
        if (status >= 1 && status <= 6)
            return b * factors[status - 1];
    }
    return b;
}

} // namespace

// The floor staff_wage applies to each job. It looks at the job alone, so it holds even for staff
// with no reputation or no team.
int32_t CONTRACT::get_least_staff_wage(uint8_t job)
{
    switch (job & 0xFE) {
    case job_codes::manager:
    case 18:
        return 250;
    case job_codes::assistant_manager:
    case job_codes::caretaker_assistant:
        return 200;
    case job_codes::coach:
    case job_codes::caretaker_coach:
        return 175;
    case job_codes::physiotherapist:
        return 150;
    default:
        return 120;
    }
}

// Chooses the staff or the player calculation, raises a player's result toward what the club's
// reputation supports, then applies the floors and the reference wage. The result is never
// negative, and it is 0 when there is no first team, no person, or a person who is neither player
// nor staff. A status of -1 asks for one to be worked out, and a negative ref means there is no
// reference wage.
int32_t CONTRACT::calculate_weekly_wage(PERSON *person, TEAM_CONTAINER *employer, int32_t ref, int8_t status,
                                        uint8_t job_arg, uint8_t special, uint8_t flags)
{
    const TEAM *team = employer ? dynamic_cast<const TEAM *>(employer->get_first_team()) : nullptr;
    if (!team || !person)
        return 0;
    CLUB *own_club = club_owning(team);
    CLUB *his_club = club_owning(person->get_club_team());
    // A removed person's index is negative; the spread stays within 0-39.
    const int32_t spread = (person->get_index() % 40 + 40) % 40;
    const bool star = !(flags & 0x02) && person->get_player_band() != 0;
    const uint8_t age = person->get_age(nullptr);
    const int16_t team_reputation = team->get_reputation();
    // Team size in steps of 500, counted from 1: a reputation of 7000 is level 15. A club whose
    // status is not 1 is held to levels 1 to 4, which also holds down the ceilings in player_wage.
    int32_t level = team_reputation / 500 + 1;
    if (own_club && own_club->get_status() != 1)
        level = std::clamp(team_reputation / 500, 1, 4);

    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const bool staff = PERSON::as_actual_non_player(person) != nullptr;
    if (!player && !staff) {
        // Youth players and officials are ordinary persons who ask no wage.
        report_error(true, "calculate_weekly_wage() - Neither a player or non-player", 0);
        return 0;
    }
    const CONTRACT *current = person->get_main_contract();
    // The job he holds at his club decides between the staff and player paths. The argument fills
    // in when he holds none.
    const uint8_t job = person->get_club_job() != 0 ? person->get_club_job() : job_arg;

    double b;
    if (!job_is_player(job)) {
        b = staff_wage(person, job);
    } else if (!player) {
        RAW_STRING text("CONTRACT::calculate_weekly_wage() - <%person#1-long>: No player data and person is set "
                        "as a player");
        text.insert_client(1, person);
        report_error_string(true, text, 0);
        // A small stand-by wage when the player data is absent: 62.5 at spread 1, less as the
        // spread grows. The max keeps a spread of 0 from dividing by zero.
        b = 5000.0 / (80.0 * std::max(spread, 1));
    } else {
        b = player_wage(*person, *player, *team, own_club, his_club, current, status, job_arg, special, star, age,
                        spread, level);
        if (own_club) {
            // The sixth power makes v negligible at small clubs and stops growing near 5880 for a
            // club of status 1. A reputation of 3000 gives about 158, while 7000 is held at 1 and
            // gives 21000.
            const double base = own_club->get_status() == 1 ? team_reputation * 0.00017
                                : team_reputation <= 2250   ? team_reputation * 0.0001
                                                            : team_reputation * 0.00012;
            const double v = std::min(std::pow(base, 6), 1.0) * 3 * team_reputation;
            const double share = reputation_share(v, star, status, age);
            // Only ever raises the wage, and only halfway. With v at 21000, a star key player of
            // 26 has a share of 31500, so 20000 becomes 25750.
            if (share > b)
                b = (b + share) / 2;
            if (star && status == 3 && age < 20 && b < 0.25 * v)
                b = (b + 0.25 * v) / 2;
            if (current)
                b = weigh_current_contract(b, *current, *person, own_club, his_club, status, age);
        }
        // A player his club does not need asks no more of another than he earns.
        if (current && his_club && his_club != own_club && current->get_squad_status() == 7)
            b = std::min(b, double(current->weekly_wage));
    }

    if (own_club && own_club->get_status() != 1) {
        if (team_reputation > 2250)
            b = std::max(b, 75.0);
        else
            b = std::max(b, 50.0);
    } else if (age < 20) {
        // Below 20 the wage comes out as 75 or as at least 100: 60 becomes 75 and 80 becomes 100.
        // Staff pass through these floors too.
        if (b < 75)
            b = 75;
        else if (b < 100)
            b = 100;
    } else {
        b = std::max(b, 100.0);
    }

    // Pulls the demand toward the reference wage. Against 10000, a demand of 4000 becomes 8000 for
    // a star under 35 and 7000 for others. A demand of 12000 is cut to 10000 unless flag 0x01 lets
    // it stand.
    if (ref >= 0) {
        if (b < ref)
            b = star && age < 35 ? (b + 2.0 * ref) / 3 : (b + ref) / 2.0;
        else if (!(flags & 0x01))
            b = ref;
    }
    return std::max(whole_units(b), 0);
}

// Fills in employer, start date, mood and squad status from the person and returns the wage it
// settled on. The employer comes first because the wage and dates depend on it, and the squad
// status is regraded last because it is judged by the finished wage.
int32_t CONTRACT::setup_for_person(PERSON *person)
{
    if (!person)
        return 0;
    TEAM_BASE *team = employer ? employer->get_first_team() : nullptr;
    if (!employer) {
        // A club team is preferred to a national team when both exist.
        team = person->get_club_team() ? person->get_club_team() : person->get_national_team();
        if (team)
            set_employer(team->get_owner());
    }
    if (employer)
        employer_kind = employer->is_nation() ? 1 : 0;
    // Null when the employer is a nation. The start date then comes from the national team, and
    // the club rules further down are passed over.
    CLUB *club = dynamic_cast<CLUB *>(employer);

    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const bool staff = PERSON::as_actual_non_player(person) != nullptr;
    const uint8_t age = person->get_age(nullptr);
    double w;
    bool computed = false;
    if (!player && !staff) {
        // No reputation to weigh a stored wage against: it stands as it is.
        w = weekly_wage != 0 ? weekly_wage : -1;
    } else {
        const int32_t reputation = player ? player->get_home_reputation() : staff_home_reputation(person);
        // A stored wage is kept if it is at most 15 times the reputation, so 4000 supports up to
        // 60000. The 64-bit product cannot overflow.
        if (weekly_wage != 0 && int64_t(weekly_wage) <= 15 * int64_t(reputation)) {
            w = weekly_wage;
        } else {
            computed = true;
            if (staff && person->get_national_job() != 0) {
                w = calculate_weekly_wage(person, employer, -1, 0, person->get_national_job(), 0, 1);
            } else {
                uint8_t special = 0;
                if (player) {
                    // A high value counts only while his time at the club is short. At 13,000,000
                    // he is special 1 before 450 days, then special 2 until 675.
                    const int32_t value = player->get_stored_value();
                    const int16_t days = person->get_days_at_club(false);
                    if (value > 12500000 && days < 450)
                        special = 1;
                    else if (value > 8500000 && days < 675)
                        special = 2;
                }
                // Status 0, not -1, keeps player_wage from grading him, and a star then gets no
                // reputation share. The -1 for ref means there is no reference wage to pull
                // toward.
                w = calculate_weekly_wage(person, employer, -1, 0, person->get_club_job(), special, 1);
            }
        }
    }

    if (computed && player) {
        const int16_t world = player->get_world_reputation();
        const int16_t home = player->get_home_reputation();
        // A well-known player who nearly matches or exceeds his team gets a rise and escapes the
        // age cuts below, even at 34 or older, where the rise itself ends.
        if (team && world > 4250 && home + 500 > reputation_of(team)) {
            if (age < 28)
                w *= 1.15;
            else if (age < 34)
                w *= 1.05;
        } else if (age >= 35) {
            w *= 0.75;
        } else if (age >= 29) {
            // Takes off 2.5 percent for each year past 28, so 31 keeps 0.925 and 34 keeps 0.85.
            w *= 1 - 0.025 * (age - 28);
        } else if (age < 24 && w > 350) {
            // Cuts only the part above 350, by 5 or 10 percent for each year short of 24. At 18
            // and the 10 percent rate, 2350 becomes 350 + 2000 * 0.4 = 1150.
            const double k = home > 4750 || player->get_current_ability() > 120 ? 0.05 : 0.1;
            w = 350 + (w - 350) * std::max(0.25, 1 - k * (24 - age));
        }
    }
    // Each step between the team's reputation over 500 and the division's level byte is worth 10
    // percent. A reputation of 6500 against level 10 gives 13 - 10, a factor of 1.3, and a team
    // below its division's level is marked down.
    if (computed && person->get_days_at_club(false) > 365 && employer) {
        const TEAM *first = dynamic_cast<const TEAM *>(employer->get_first_team());
        const COMP *division = first ? first->get_division() : nullptr;
        const COMP *last = first ? first->get_last_division() : nullptr;
        // Promoted this season: the wage follows the club up.
        if (division && last && division != last &&
            last->get_reputation_level() < division->get_reputation_level())
            w *= 1 + 0.1 * int8_t(first->get_reputation() / 500 - level_byte(division));
    }

    start_date = club ? person->get_club_team_date() : person->get_national_team_date();
    // The longest a contract may have been running, in days: five years of 365, shortened to four,
    // three or two as a player's world reputation rises.
    int32_t limit = 1825;
    if (player) {
        const int16_t world = player->get_world_reputation();
        if (club && club->get_reputation() > 7250 && world > 7750)
            limit = 730;
        else if (world > 5250)
            limit = 1095;
        else if (world > 3750)
            limit = 1460;
        // Holds for a stored wage as well as a computed one.
        if (club && is_division(division_of(club->get_first_team()), outside_leagues_comp) && w > 2500)
            w = 2500;
    }
    const QV_SHORT_DATE now = get_database() ? QV_SHORT_DATE(get_database()->get_current_date()) : QV_SHORT_DATE();
    // An older start date is replaced by a recent one, as if he had signed again since. The
    // lengths fall just inside the limits they can meet: 104 weeks is 728 days against 730, and
    // 156 weeks is 1092 against 1095.
    if (now.get_approx_days_since(start_date) > limit) {
        int16_t weeks;
        if (age <= 20)
            weeks = 52;
        else if (age <= 28)
            weeks = player && player->get_world_reputation() > 5750 ? 104 : 156;
        else
            weeks = 104;
        start_date = now.subtract_days(int16_t(weeks * 7));
        const QV_SHORT_DATE joined = person->get_club_team_date();
        // The replacement must not come before the day he joined his club.
        if (start_date.get_value() < joined.get_value())
            start_date = joined;
    }

    status_standing = 0;
    transfer_status = transfer_status_flags::not_listed;
    int8_t mood = int8_t(10 - person->get_attribute_2() + person->get_attribute_5() + person->get_attribute_3());
    static const int8_t bonuses[8] = {0, 40, 25, 15, 10, 10, 5, 0};
    static const int8_t standings[8] = {0, 70, 55, 25, 0, 0, -25, -20};
    // Uses the squad status as stored, before the regrading below, so a key player who is then
    // downgraded keeps the standing of 70 and the 40 added to his mood. Other values have no row
    // in the tables and leave the standing at 0.
    if (squad_status >= 1 && squad_status <= 7) {
        mood = int8_t(mood + bonuses[squad_status]);
        status_standing = standings[squad_status];
    }
    happiness = mood;

    if (club && club->get_status() == 1) {
        const bool young = age < 24;
        const int8_t prospect_or_backup = young ? 5 : 4;
        const int8_t youngster_or_backup = young ? 6 : 4;
        const int16_t reputation = club->get_reputation();
        const int8_t held = squad_status;
        // Checks that the wage bears out the status. At a club above 5250, a key player on 8000
        // becomes 5 if under 24 and 4 otherwise, while on 15000 he becomes 2. Lesser statuses move
        // the other way once the wage is above 12500. Clubs at 3250 or below keep the stored
        // status.
        if (reputation > 5250) {
            if (held == 1)
                squad_status = w < 10000 ? prospect_or_backup : w < 17500 ? 2 : held;
            else if (held == 2)
                squad_status = w < 5000 ? prospect_or_backup : w < 12500 ? 3 : held;
            else if (held == 3)
                squad_status = w < 2100 ? youngster_or_backup : w < 7500 ? prospect_or_backup : held;
            else if (w > 12500)
                squad_status = prospect_or_backup;
        } else if (reputation > 3250) {
            if (held == 1 || held == 2)
                squad_status = w < 500 ? youngster_or_backup : w < 2100 ? prospect_or_backup : w < 3200 ? 3 : held;
            else if (held == 3)
                squad_status = w < 500 ? youngster_or_backup : w < 2100 ? prospect_or_backup : held;
            else if (w > 2100)
                squad_status = prospect_or_backup;
        }
    }

    // A person with no wage to ask keeps none rather than a negative one.
    const int32_t wage = std::max(whole_units(w), 0);
    // Fills in a missing wage only. A stored one stays on the contract even when a new figure was
    // computed, so the returned wage can differ from weekly_wage.
    if (weekly_wage == 0)
        weekly_wage = wage;
    extra_flag = 0;
    return wage;
}

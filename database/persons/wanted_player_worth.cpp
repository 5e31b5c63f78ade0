// What a wanted player is worth in money to the club that shortlists him, as a real
// person on its staff judges. The answer grows with the cube of a worth figure made from
// his value to the club, then is held under ceilings by role, reputation, age, ability,
// division and nation.
#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/number_clamp.h"
#include "managers/shortlist_entry.h"

#include <algorithm>
#include <cmath>

namespace {

// The worth figures stay reals kept at whole values: the cube of a large figure is far
// beyond 32 bits until the ceilings bring it down.
double cut(double value)
{
    // Truncation goes toward zero, so 3.9 becomes 3 and -3.9 becomes -3.
    return std::trunc(value);
}

struct POSITION_WORTH
{
    uint16_t flag;
    double base;
    double factor;
};

// The first flag of the mask, in this order, decides.
constexpr POSITION_WORTH position_worths[] = {
    {0x0040, 15000000, 1.0}, {0x0020, 13000000, 0.8}, {0x0008, 11000000, 0.65},
    {0x0010, 12000000, 0.75}, {0x0004, 10000000, 0.6},
};

// The most a player of the age is worth, as a multiple of the position factor; 0 none.
double age_ceiling(int32_t age)
{
    // Ages 20 to 27, under 16 and over 40 give 0, which the caller reads as no ceiling.
    switch (age) {
    case 16: return 4500000;
    case 17: return 6000000;
    case 18: return 8000000;
    case 19: return 12000000;
    case 28: return 15000000;
    case 29: return 12000000;
    case 30: return 10000000;
    case 31: return 8000000;
    case 32: return 5000000;
    case 33: return 2500000;
    case 34: return 1000000;
    case 35: return 750000;
    default: return age >= 36 && age <= 40 ? 500000 : 0;
    }
}

} // namespace

int32_t ACTUAL_PERSON::estimate_wanted_player_worth(PLAYER *player, CLUB *club, const SHORTLIST_ENTRY *entry) const
{
    if (!player || !club || !entry)
        return -100000;
    const int32_t status = entry->squad_status;
    const int32_t club_reputation = club->get_reputation();
    uint32_t criteria = status == 5   ? 0x1005902
                        : status == 4 ? 0x1005982
                        : club_reputation < 4250 ? 0x1005882
                                                 : 0x5882;
    // None of the four masks holds a bit of 0x810000, so adding acts as an OR; a new mask sharing
    // one would carry into other bits.
    if (entry->target == player->get_unique_id() && player->get_club() == club)
        criteria += 0x810000;
    NON_PLAYER *judge = PERSON::as_non_player(const_cast<ACTUAL_PERSON *>(this));
    double v = player->get_value_to_club(entry->position_flags, criteria, club->get_first_team(), judge, nullptr, 0,
                                         0, 0, 0, 0, 0);

    // These stand when the mask has none of the table's flags; a match also lowers the age limit
    // from 32 to 28.
    double base = 8000000;
    double factor = 0.575;
    int32_t age_limit = 32;
    for (const POSITION_WORTH &worth : position_worths)
        if (entry->position_flags & worth.flag) {
            base = worth.base;
            factor = worth.factor;
            age_limit = 28;
            break;
        }

    const double requirement = entry->cover;
    // The steeper curve needs a cover negative by at least an eighth of v. With v 40000 and cover
    // -5000, w is about (40000 + 1250) * 0.32 = 13200 against 10000 on the plain line; at v 35000
    // both give the same.
    const bool expensive = v >= 35000 && -requirement >= cut(v / 8);
    double w = expensive ? cut((v * (0.00005 * v - 1) - 0.25 * requirement) * 0.32)
                         : cut((0.75 * v - 0.25 * requirement) * 0.32);
    w = std::max(w, 1.0);

    bool promising = false;
    switch (status) {
    case 1:
    case 2: promising = true; break;
    case 3:
        w = cut(w * 0.9090909090909091);
        promising = true;
        break;
    case 4: w = cut(w * 0.5); break;
    case 5:
        w = cut(w * 0.3333333333333333);
        age_limit -= 9;
        break;
    case 6: w = cut(w * 0.2); break;
    default: break;
    }

    const int32_t age = player->get_age(nullptr);
    const double reference = cut(v / 4);
    // Taken before v is raised or cut below, so both ability judgements use the same reference.
    const int32_t judged_reference = clamp_to_int32(reference);
    if (promising && age < 27 && v > 20000) {
        // The test on v also keeps the division away from zero. Ability 150 with v 30000 gives
        // 1.1; ages 24, 25 and 26 then draw it toward 1, as 1.07, 1.05 and 1.03.
        double r = std::min(double(judge_player_ability(player, 1, judged_reference)) * 220 / v, factor + 0.6);
        if (age == 24)
            r = 0.7 * r + 0.3;
        else if (age == 25)
            r = (r + 1) * 0.5;
        else if (age == 26)
            r = 0.3 * r + 0.7;
        double z = r;
        if (expensive) {
            const double x = std::clamp(double(club->get_reputation_aim()) / std::max(club_reputation, 1000), 1.0, 1.2);
            z = r > 1 ? x * r : 0;
        }
        // A ratio of 1 or less changes nothing. A z of 1.2 raises the factor, and with it the
        // later ceilings, by 1.2, but w by only 1.1.
        if (z > 1) {
            factor *= z;
            w = cut(w * (z + 1) * 0.5);
            v = cut(v * (z + 1) * 0.5);
        }
    }

    const int32_t world = player->get_world_reputation();
    if (age > age_limit) {
        const int32_t d = age - age_limit;
        // Four years past the limit give g = 1 / 2.0 = 0.5. World reputation above 6000 wins part
        // of the loss back: at 8000 k is 0.5, so q becomes 0.75.
        const double g = 1 / (0.3 * d + 0.8);
        const double k = world > 6000 ? 0.00025 * world - 1.5 : 0;
        double z = g;
        if (player->is_foreign_to_nation(club->get_nation(), true))
            z = g / (0.15 * d + 0.9);
        else if (age > age_limit + 2 && (status == 3 || status == 4) && player->get_home_reputation() < club_reputation)
            z = (1 - (d - 2) * 0.06666666666666667) * g;
        const double q = (1 - k) * z + k;
        if (status == 5)
            v = cut(q * v);
        w = cut(q * w);
    }

    const double proneness = player->get_injury_proneness(true);
    // The loss is the square over 6000: a proneness of 20 takes about 6.7 percent.
    w = cut(w * (1 - proneness * proneness * 0.00016666666666666666));
    // At w 10000 the cube cancels the small constant and m equals base; at w 5000 it is an eighth
    // of base.
    double m = cut(base * 0.000000000001 * w * w * w);

    if (status == 6) {
        m = std::min(m, club_reputation > 5000 ? (club_reputation - 5000) * 20.0 + 50000 : 10.0 * club_reputation);
    } else if (status == 5) {
        // Both branches meet at reputation 5000, where each gives 250000; at 6000 the ceiling is
        // 700 squared, 490000.
        const double t = (club_reputation - 5000) * 0.2 + 500;
        m = std::min(m, club_reputation > 5000 ? t * t : double(club_reputation) * club_reputation * 0.01);
    }

    if (world <= 5000) {
        m = std::min(m, factor * 10000000);
    } else if (world <= 8000) {
        m = std::min(m, world * factor * 1666.67 + 1650000);
    } else if (world < 9000) {
        m = std::min(m, (world * 7500.0 - 45000000) * factor);
        // Raised after its use in the ceiling above, so that only the age and division steps below
        // see the larger factor.
        factor *= 1.5;
    } else {
        factor *= 2.5;
        m = 100000000;
    }
    if (const double ceiling = age_ceiling(age))
        m = std::min(m, factor * ceiling);

    // Only the part above 1500000 shrinks: seen 125 keeps half of it, so 5500000 becomes 3500000,
    // and 105 or less keeps none.
    if (m > 1500000) {
        const int32_t seen = judge_player_ability(player, 2, judged_reference);
        if (seen < 145)
            m = (m - 1500000) * std::max(0.0, 0.025 * seen - 2.625) + 1500000;
    }

    if (const COMP *division = club->get_division(); division && division->get_reputation_level() < 16) {
        // Whole division: reputation 6400 gives 12, and so a limit of 8040000 unless the
        // division's level is higher.
        const int32_t n = std::max<int32_t>(club_reputation / 500, division->get_reputation_level());
        double limit = std::max(670000.0 * n, 1000000.0);
        if (world > 8000)
            limit += (world - 8000) * 10000.0;
        if (m > limit)
            m = cut(limit * std::min(factor, 1.0));
    }

    const NATION *nation = club->get_nation();
    const int32_t nation_id = nation ? nation->get_unique_id() : -1;
    // The share climbs from 0.3 to 0.9 and meets the flat rate at 6000000; 3000000 becomes
    // 1800000.
    if (nation_id == 788)
        return clamp_to_int32(m < 6000000 ? m * (0.3 + 0.6 * m / 6000000) : m * 0.9);
    if (nation_id == 769)
        return clamp_to_int32(m * 0.8);
    return clamp_to_int32(m);
}

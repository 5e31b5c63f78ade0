// The judgements a club's finances make for the rest of the game: the wage it offers,
// the national bounds on wages, the revenue share, the board's extra transfer money, its
// fees and price for a player, and the rescues of a club in trouble.
//
// Sums of money are worked in 64 bits or in reals and turned into money once, bounded,
// so a rich club's products or a deep debt never wrap round to the other sign.
#include "database/clubs/club_finance_judgements.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/exact_cast.h"
#include "foundation/random.h"
#include "managers/player_valuation.h"
#include "managers/transfers/transfer_offer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

using namespace club_finance_rules;

namespace {

// The one league whose players earn fixed wages by squad status.
constexpr int32_t fixed_wage_league_id = 40;

// The table is indexed by the wage level that CLUB_FINANCE::get_wage_guideline works out, so level
// 12 pays 5000 and the top level it allows, 24, pays 75000.
const int32_t player_wage_table[30] = {
    50,    75,    100,   250,   300,   450,   600,   700,   800,    1000,   1500,   2500,   5000,   8000,   13250,
    18000, 21000, 25000, 30000, 35000, 42500, 50000, 57500, 65000, 75000, 85000, 100000, 115000, 130000, 150000,
};
// This table shares its index with the player table, so the two must keep the same length and
// steps: level 12 is 5000 for a player and 950 for staff.
const int32_t staff_wage_table[30] = {
    50,   75,   100,  150,  200,  250,  325,  400,  500,  600,  700,  800,  950,  1100, 1300,
    1500, 1750, 2000, 2250, 2500, 3000, 3750, 4000, 4250, 4500, 4750, 5250, 5750, 6500, 7250,
};
constexpr int32_t top_wage_level = 24;

const TEAM *first_side(const CLUB *club)
{
    return club ? exact_or_dynamic_cast<const TEAM>(club->get_first_team()) : nullptr;
}

// A missing club, first side or division comes out as null, which league_level then reads as level
// 0.
const COMP *first_team_league(const CLUB *club)
{
    const TEAM *first = first_side(club);
    return first ? first->get_division() : nullptr;
}

// Level 0 stands both for a league of that level and for no league; callers that must tell them
// apart test the pointer as well.
int32_t league_level(const COMP *league)
{
    return league ? league->get_reputation_level() : 0;
}

bool in_set(int32_t value, std::initializer_list<int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// A product cut toward zero, as every step of the wage rules is.
double cut(double value)
{
    return std::trunc(value);
}

// Above the threshold only a part of the excess counts.
double compress(double value, double above, double part, double base)
{
    // With a threshold and base of 40000 and a part of 0.25, 60000 becomes 45000. A base equal to
    // the threshold keeps the curve joined; a value at the threshold is returned unchanged.
    return value > above ? (value - above) * part + base : value;
}

// Status 1 earns 2500 and each step down costs 250, so status 5 earns 1500; any status outside 1
// to 5 earns 750.
int32_t fixed_league_wage(int32_t squad_status)
{
    return squad_status >= 1 && squad_status <= 5 ? 2500 - (squad_status - 1) * 250 : 750;
}

bool plays_in_fixed_wage_league(const CLUB *club)
{
    const COMP *league = first_team_league(club);
    return league && league->get_unique_id() == fixed_wage_league_id;
}

// Drops the const so that const methods can hand a person to the conversions of PERSON. The
// judgements must still treat the person as read-only.
PERSON *mutable_person(const PERSON *person)
{
    return const_cast<PERSON *>(person);
}

// The chairman's figures the board's rules read: his personal figure P and his staff
// attributes 1, 6 and 11.
struct BOARD_FIGURES
{
    // Without a chairman all four figures stay 0, which would read as a very low rating, so the
    // rules test the chairman before they use a figure and have a separate value for his absence.
    explicit BOARD_FIGURES(const CLUB *club) : chairman(club ? club->get_chairman() : nullptr)
    {
        if (chairman) {
            p = chairman->get_attribute_2();
            a1 = chairman->get_staff_attribute_1();
            a6 = chairman->get_staff_attribute_6();
            a11 = chairman->get_staff_attribute_11();
        }
    }
    NON_PLAYER *chairman;
    int32_t p = 0;
    int32_t a1 = 0;
    int32_t a6 = 0;
    int32_t a11 = 0;
};

// Works in 64 bits because the lowest 32-bit balance has no positive counterpart in 32 bits.
int64_t absolute(int64_t value)
{
    return value < 0 ? -value : value;
}

// A draw below a bound the rules work out in reals; the generator takes whole numbers.
int32_t draw(RANDOM &random, double bound)
{
    // The bound is clamped before the cast, since converting a real outside the integer range is
    // undefined; any fraction is cut off. A bound of 30 / 0.001 becomes 30000.
    return random.get_number(static_cast<int32_t>(std::clamp(bound, -1073741823.0, 1073741823.0)));
}

// The age caps of a player's price, from 16 to 40; 0 for no cap.
int64_t age_cap(int32_t age)
{
    // The index is the age less 16, so 19 gives 12000000, 20 to 27 give no cap, 28 gives 15000000
    // and the last entry, for 35, gives 750000.
    static const int64_t caps[] = {4500000, 6000000, 8000000, 12000000, 0, 0, 0, 0, 0, 0, 0, 0,
                                   15000000, 12000000, 10000000, 8000000, 5000000, 2500000, 1000000, 750000};
    if (age < 16 || age > 40)
        return 0;
    return age >= 36 ? 500000 : caps[age - 16];
}

} // namespace

// The guideline for a club without full finances. A player's wage starts from a curve over the
// club's reputation and is then scaled by age, ratings, squad status and home reputation, in that
// order; each step cuts to a whole amount, so reordering them changes results. Staff get flat
// wages by job.
int32_t CLUB_FINANCE_BASE::get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const
{
    if (!person)
        return 0;
    const PLAYER *player = PERSON::as_player(mutable_person(person));
    const NON_PLAYER *staff = PERSON::as_non_player(mutable_person(person));
    // Without a club there is no reputation to start from, so the person's own home reputation
    // sets the wage: a player at 4000 gets 20000 and a member of staff 8000.
    if (!club) {
        if (player)
            return player->get_home_reputation() * 5;
        return staff ? staff->get_home_reputation() * 2 : 5000;
    }
    if (player && plays_in_fixed_wage_league(club))
        return fixed_league_wage(squad_status);
    if (!player && !staff)
        return 3200;
    // Bit 0 of the job byte marks a playing job and the remaining bits hold the staff job, so 2
    // and 3 find the same staff wage once the bit is masked off. A player whose byte lacks bit 0
    // is paid only if he is also staff.
    if (!(job & 1) || !player) {
        if (!staff)
            return 0;
        switch (job & 0xFE) {
        case 2: return 1200;
        case 12:
        case 14: return 600;
        case 20: return 2250;
        default: return 0;
        }
    }

    // The four pieces meet where they change over: 1499 gives 624 and 1500 gives 625, 3750 gives
    // 2875 and 5750 gives 12875. At 7500 the start is 25125.
    const int32_t r = get_club_reputation();
    double g = 0;
    if (r <= 1499)
        g = cut(r * 0.25) + 250;
    else if (r <= 3749)
        g = r - 875;
    else if (r <= 5749)
        g = (r - 3750) * 5.0 + 2875;
    else
        g = (r - 5750) * 7.0 + 12875;

    const int32_t home = player->get_home_reputation();
    const int32_t world = player->get_world_reputation();
    const int32_t age = person->get_age(nullptr);
    // A teenager keeps the full figure only with home reputation 3750, potential 140 and a status
    // other than 6, and even then loses a quarter when he stands well below the club. Ages 23 to
    // 34 are left alone.
    if (age < 20) {
        if (home >= 3750 && player->get_potential_ability() >= 140 && squad_status != 6) {
            if (world < 4250 && home + 750 < r)
                g = cut(g * 0.75);
        } else {
            g = cut(g * 0.5);
        }
    } else if (age < 23 || age >= 35) {
        if (home < 3750 || (world < 5750 && home + 750 < r))
            g = cut(g * 0.75);
    }

    // A rating of 15 in item 6 exempts the player from the squeeze on high wages. Otherwise the
    // first match decides, so a player rated in both item 3 and item 0 is squeezed from 40000, not
    // 25000.
    const auto rated = [&](int32_t item) { return player->get_data_value(item) >= 15; };
    if (!rated(6)) {
        if (rated(3))
            g = cut(compress(g, 40000, 0.25, 40000));
        else if (rated(4) || rated(5))
            g = cut(compress(g, 45000, 0.25, 45000));
        else if (rated(2) || rated(1) || rated(0))
            g = cut(compress(g, 25000, 0.25, 25000));
    }

    // This cut stacks with the status factor further down: status 2 ends near 0.75 * 1.1, or 0.825
    // of the figure, while status 1 goes straight to its 1.25.
    if (squad_status != 1)
        g = cut(g * 0.75);
    if (home > 7250)
        g = cut(g * 1.25);
    else if (home > 4750)
        g = cut(g * 1.1);

    // A cap with a margin holds only for a player whose standing is well below the club's.
    const auto capped = [&](double value, double cap, int32_t margin) {
        // For status 2 at a club of 8000, a value of 38000 drops to 35000 when home reputation is
        // 6000, but stays at 38000 when it is 6500, since 6500 + 1500 is not below 8000.
        return value > cap && home + margin < r ? cap : value;
    };
    switch (squad_status) {
    case 1:
        g = cut(g * 1.25);
        // Both steps apply together: 60000 is first squeezed to 45000 and then halved to 22500.
        if (g > 40000 && home + 1250 < r)
            g = cut(cut((g - 40000) * 0.25 + 40000) * 0.5);
        break;
    case 2: g = capped(cut(g * 1.1), 35000, 1500); break;
    case 3: g = capped(cut(g * 1.05), 25000, 1750); break;
    case 4: g = std::min(cut(g * 0.9), 20000.0); break;
    case 5: g = std::min(cut(g * 0.85), 5000.0); break;
    case 6:
        g = cut(g * 0.75);
        // Above 3200 a fifth of the excess counts and the result is halved: 5200 becomes 3600 and
        // then 1800.
        if (g > 3200)
            g = cut(cut((g - 3200) * 0.2 + 3200) * 0.5);
        break;
    default: g = cut(g * 0.5); break;
    }
    return money_from_real(g);
}

// The guideline for a club with full finances. Reputation, nation, league, money and attendance
// are gathered into a level, the level picks a wage from the tables, and that wage is scaled by
// role, chairman and wage bill before the national rules have the last word on it.
int32_t CLUB_FINANCE::get_wage_guideline(const PERSON *person, uint8_t job, int32_t squad_status) const
{
    // The nation is required here because its levels and its wage rules are both used below;
    // status 3 clubs pay nothing.
    if (!club || club->get_status() == 3 || !club->get_nation())
        return 0;
    const PLAYER *player = PERSON::as_player(mutable_person(person));
    const NON_PLAYER *staff = PERSON::as_non_player(mutable_person(person));
    // Only players, and persons who are neither player nor staff, take the fixed wage; staff of
    // such a club go through the general rules.
    if ((player || !staff) && plays_in_fixed_wage_league(club))
        return fixed_league_wage(squad_status);

    const int32_t r = get_club_reputation();
    const COMP *league = first_team_league(club);
    const NATION_LEVELS levels = nation_levels(club);
    // Reputation 7000 with a football standard of 10 and a league of level 12 gives 3500 + 22 *
    // 125 = 6250, which is level 12. The floor of 1500 means level 3 at least, and 4750, for a
    // balance above 10000000, means level 9.
    int64_t h = r / 2;
    if (league)
        h += (int64_t(levels.football_standard) + league_level(league)) * 125;
    h = std::max<int64_t>(h, balance > 10000000 ? 4750 : 1500);

    int64_t o = h / 500;
    switch (levels.wage_level) {
    case 0: o += 2; break;
    case 2: break;
    case 3: o -= 1; break;
    default: o += 1; break;
    }
    switch (get_financial_state()) {
    case 2: o += 2; break;
    case 1: o += 1; break;
    case -1: o -= 1; break;
    case -2: o -= 2; break;
    default: break;
    }
    // The level is not clamped yet, so it is tested before it is used as an index; a level outside
    // the table skips the attendance adjustment. Level 21 pays 50000, and a crowd of 28000 takes
    // it down two steps to 19, which pays 35000.
    if (o >= 0 && o <= top_wage_level) {
        const int32_t t = player_wage_table[o];
        const int32_t attendance = club_attendance(club);
        if (t > 65000) {
            o -= attendance < 25000 ? 4 : attendance < 35000 ? 3 : attendance < 45000 ? 2 : attendance < 55000 ? 1 : 0;
        } else if (t > 40000) {
            o -= attendance < 15000 ? 4 : attendance < 25000 ? 3 : attendance < 30000 ? 2 : attendance < 35000 ? 1 : 0;
            if (attendance > 50000)
                ++o;
        } else if (t > 20000) {
            o -= attendance < 10000 ? 3 : attendance < 20000 ? 2 : attendance < 30000 ? 1 : 0;
            if (attendance > 50000)
                ++o;
        }
    }
    if (levels.club_wealth_level == 2)
        o -= 1;
    else if (levels.club_wealth_level == 3)
        o -= 2;
    // A club of status 2 loses one level and stops at 15, which is 18000 for a player.
    if (club->get_status() == 2)
        o = std::min<int64_t>(o - 1, 15);
    const TEAM *first = first_side(club);
    const COMP *cup = first ? first->get_continental_cup() : nullptr;
    // A status 1 player earns one more level at a club under 7250 reputation that is in a
    // continental cup of level 11 or more.
    if ((job & 1) && squad_status == 1 && cup && cup->get_reputation_level() > 10 && r < 7250)
        ++o;
    // The adjustments above can leave the level on either side of the tables, so this clamp is
    // what makes the lookups below valid.
    o = std::clamp<int64_t>(o, 0, top_wage_level);

    // A job byte left open has no column of its own: a player is paid as one, anyone
    // else as staff, and no job factor applies.
    const bool plays = job & 1;
    const int32_t code = job & 0xFE;
    double w = 0;
    // A person who both plays and holds a staff job gets a quarter of the staff wage and three
    // quarters of the player's: at level 12 that is 237 + 3750 = 3987.
    if (job == 0)
        w = player ? player_wage_table[o] : staff_wage_table[o];
    else if (plays && code != 0)
        w = cut(0.25 * staff_wage_table[o]) + cut(0.75 * player_wage_table[o]);
    else if (plays)
        w = player_wage_table[o];
    else
        w = staff_wage_table[o];

    if (job != 0 && plays) {
        switch (squad_status) {
        case 1: w = cut(w * (w < 1000 ? 1.25 : 1.1)); break;
        case 2: break;
        case 3: w = cut(w * 0.75); break;
        // The two pieces meet at 650 for a wage of 1000; above that 35 per cent of the excess
        // counts, so 5000 becomes 2050.
        case 4: w = w < 1000 ? cut(w * 0.65) : cut((w - 1000) * 0.35) + 650; break;
        // Status 5 keeps a quarter of what lies above 150 and status 6 a tenth of what lies above
        // 100, so 5000 becomes 1362 or 590.
        case 5: w = cut(compress(w, 150, 0.25, 150)); break;
        case 6: w = cut(compress(w, 100, 0.1, 100)); break;
        default: w = std::max(cut(w * 0.01), 50.0); break;
        }
    } else if (job != 0) {
        switch (code) {
        case 2:
        case 28: w = cut(w * 0.75); break;
        case 16:
        case 18: w = cut(w * 1.5); break;
        case 12:
        case 14: w = cut(w * 0.25); break;
        default: break;
        }
    }

    const BOARD_FIGURES board(club);
    // Each point of P and of attribute 11 adds 2.5 per cent and each point of attribute 1 takes it
    // away: figures of 14, 12 and 10 give a factor of 1.4.
    if (board.chairman)
        w = cut(w * ((board.p + board.a11 - board.a1) * 0.025 + 1));
    // The larger the wage bill level, the less is offered, from 0.9 at level -1 down to 0.75 at
    // level 2; a level outside these leaves the wage as it is.
    switch (get_wage_bill_level()) {
    case 0: w = cut(w * 0.85); break;
    case 1: w = cut(w * 0.8); break;
    case 2: w = cut(w * 0.75); break;
    case -1: w = cut(w * 0.9); break;
    default: break;
    }
    // A named variable is needed because the national rules write through a reference as well as
    // answering the wage.
    int32_t wage = money_from_real(w);
    wage = adjust_wage_for_nation(wage, league, club->get_nation(), r, club->get_status());
    // A small club's guideline for a physiotherapist or a scout (a quarter of the staff
    // table) falls below the least any man of the job asks, so that every man out of work
    // turned its terms down and its post stayed empty for good: it pays at least that.
    if (staff && job != 0 && !(job & 1))
        wage = std::max(wage, CONTRACT::get_least_staff_wage(job));
    return wage;
}

// Picks one rule by the nation's id. Most scale the wage by a share and then squeeze what lies
// above a threshold, with separate thresholds for clubs of status 1 in many nations.
int32_t CLUB_FINANCE::adjust_wage_for_nation(int32_t &wage, const COMP *league, const NATION *nation,
                                             int32_t reputation, int32_t status) const
{
    // The wage passes through single precision, which is exact only up to 16777216, before the
    // rest is worked in doubles.
    double w = static_cast<float>(wage);
    const double c = cut(reputation * 0.02);
    const int32_t standard = nation ? nation->football_standard : 0;
    // The divisor is held at 1 or more so that a missing nation or a standard of 0 does not divide
    // by zero.
    const double per_standard = c / std::max(standard, 1);
    const auto share = [&](double base, double most) {
        // A club that outgrows its nation's standard gets a larger share. Reputation 7500 gives c
        // = 150; with a standard of 10 the base is multiplied by 1.5, so share(0.5, 1) answers
        // 0.75. The second argument is the upper limit of that growth.
        return standard * 10 < c ? std::min(most, per_standard * 0.1 * base) : base;
    };
    const bool pro = status == 1;
    const auto as_802 = [&] {
        w = pro ? compress(w, 350, 0.1, 350) : compress(w, 250, 0.1, 250);
    };
    const auto as_135 = [&] {
        w = pro ? compress(w, 500, 0.2, 500) : compress(w, 250, 0.2, 250);
    };
    // A missing nation gets -1, which matches no rule and falls to the last branch. The ids 765,
    // 776 and 796 have an empty branch on purpose of selection: their wage gets no scaling, and
    // removing the branch would send them to the last one.
    const int32_t id = nation ? nation->get_unique_id() : -1;
    if (id == 116) {
        // The floor grows with the square of c: at reputation 1500, c is 30 and the floor is 9000,
        // which the next line squeezes to 4125.
        w = std::max(w, c * c * 10);
        w = w > 12500 ? (w - 5000) * 0.1 + 5000 : compress(w, 2500, 0.25, 2500);
    } else if (in_set(id, {765, 776, 796})) {
    } else if (id == 390) {
        w = std::max(w, c * c * 10);
        w = w > 5000 ? (w - 5000) * 0.1 + 2000 : compress(w, 1000, 0.25, 1000);
    } else if (id == 793) {
        double part = 0.25;
        // With c = 160, a standard of 8 and a crowd of 35000 or less, the part is 20 * 0.05 = 1. A
        // league of level 6 then holds it to 0.6.
        if (standard * 10 < c)
            part = std::min(1.0, per_standard * 0.05 * (club_attendance(club) > 35000 ? 1.5 : 1.0));
        const int32_t level = league_level(league);
        if (league && level < 10 && part > 0.25)
            part = std::min(part, level * 0.1);
        w = compress(w * part, 20000, 0.25, 20000);
    } else if (in_set(id, {771, 769, 784})) {
        w = compress(w * share(0.75, 1), 20000, 0.25, 20000);
    } else if (id == 797) {
        w *= share(0.25, 1);
        w = pro ? compress(w, 500, 0.2, 500) : compress(w, 150, 0.2, 150);
    } else if (in_set(id, {801, 789, 785, 1435})) {
        if (pro)
            w = w > 7600 ? (w - 7600) * 0.1 + 1125 : compress(w, 250, 0.15, 250);
        else if (w > 2600)
            w = (w - 900) * 0.05 + 625;
        else if (w > 600)
            w = (w - 600) * 0.1 + 425;
        else
            w = compress(w, 250, 0.5, 250);
    } else if (id == 802) {
        w *= share(0.35, 0.75);
        as_802();
    } else if (in_set(id, {764, 786, 45})) {
        w *= share(0.5, 1);
        as_802();
    } else if (in_set(id, {135, 129})) {
        w *= 0.25;
        as_135();
    } else if (id == 757) {
        w *= share(0.45, 1);
        as_135();
    } else if (in_set(id, {788, 761, 787})) {
        w *= share(0.5, 1);
        as_135();
    } else if (id == 768) {
        w *= share(0.25, 1);
        if (pro)
            w = w > 7600 ? (w - 7600) * 0.1 + 1125 : compress(w, 200, 0.15, 200);
        else
            w = w > 5100 ? (w - 5100) * 0.1 + 765 : compress(w, 100, 0.15, 100);
    } else if (in_set(id, {1651, 1649})) {
        w = compress(w * share(0.25, 1), 25000, 0.1, 25000);
    } else {
        // The rule for nations without one of their own: 100000 is cut to 30000 and then squeezed
        // to 18750.
        w = compress(w * 0.3, 15000, 0.25, 15000);
    }
    wage = money_from_real(w);
    return wage;
}

// Sets how much of the shared income reaches the transfer budget, by financial state. Clubs in
// states 1 and 2, or finances with no club, keep the full 100.
int32_t CLUB_FINANCE::update_revenue_share()
{
    int32_t share = 100;
    if (club) {
        const BOARD_FIGURES board(club);
        switch (get_financial_state()) {
        case 0: share = board.chairman ? 80 + 2 * board.p : 90; break;
        // Dividing by 5 and multiplying back in whole numbers rounds down to a multiple of 5, so
        // keep that order: P of 13 gives 76 and then 75 here, and 38 and then 35 in state -2.
        case -1: share = board.chairman ? (2 * board.p + 50) / 5 * 5 : 75; break;
        case -2: share = board.chairman ? (board.p + 25) / 5 * 5 : 50; break;
        default: share = 100; break;
        }
    }
    // In state 0 a chairman with P above 10 would pass 100, so the share is held there.
    revenue_share = std::min(share, 100);
    return revenue_share;
}

bool CLUB_FINANCE::consider_board_boost(const COMP *league, bool bigger, int32_t &amount, int32_t &budget)
{
    // Both outputs are filled before the first test, so a caller reads defined figures even when
    // the answer is false.
    amount = 0;
    budget = revenue_share;
    if (!league || !club || board_boost_given != 0 || get_season_transfer_budget() > 12500000)
        return false;
    RANDOM random = make_random();
    const int32_t q = league_level(league);
    const BOARD_FIGURES board(club);
    double f = 1;
    if (board.chairman) {
        // The chairman must have P of 6 or more and pass two draws. With P and attribute 11 at 15
        // and a league of level 14 the second draw is below 110, and attribute 1 at 10 demands 70
        // or more.
        if (board.p < 6 || random.get_number(25 - board.p) != 0 ||
            random.get_number(board.p + board.a11 + 5 * (q + 2)) < 3 * board.a1 + 40)
            return false;
        // Scales the boost by P against attribute 1: 15 and 10 give 2.5. A zero attribute 1 takes
        // the other formula instead of dividing by zero, and the clamp keeps the factor between a
        // quarter and four.
        f = board.a1 != 0 ? double(board.p + 10) / board.a1 : (board.p + 10) * 0.1;
        f = std::clamp(f, 0.25, 4.0);
    } else if (random.get_number(15) != 0 || random.get_number(q + 20) <= 29) {
        return false;
    }

    const int64_t r = get_club_reputation();
    double boost = 0;
    // For the bigger boost, a league of level 15 and reputation 8000 give 2250000 + 7500000 =
    // 9750000, before the financial state and the chairman's factor.
    if (bigger) {
        boost = double(q) * q * 10000;
        if (r > 7500)
            boost += r * 5000.0 - 32500000;
        else if (r > 5250)
            boost += r * 1000.0 - 3750000;
    } else {
        boost = double(q) * q * 5000;
        if (r > 7500)
            boost += r * 1000.0 - 2500000;
    }
    switch (get_financial_state()) {
    case 0: boost *= 0.5; break;
    case 1: boost *= 0.85; break;
    case 2: break;
    // A club in trouble is refused before the flag below is set, so the refusal does not use up
    // its boost.
    default: return false;
    }

    board_boost_given = 1;
    int64_t given = money_from_real(boost * f);
    // Up to half as much again is added by chance, so 4000000 ends between 4000000 and just under
    // 6000000. The sum is 64-bit and is bounded on the next line.
    given += draw(random, cut(given * 0.5));
    amount = saturate_money(given);
    add_to_transfer_budget(amount);
    return true;
}

int32_t CLUB_FINANCE::get_lower_sale_fee(const PERSON *player) const
{
    // Only a player of this club with a main contract has a lower fee. For anyone else the 0 means
    // that judge_offer_for_player finds no fee of 0 or more too low.
    if (!club || !player || player->get_club() != club || !player->get_main_contract())
        return 0;
    const ACTUAL_PLAYER *real = PERSON::as_actual_player(mutable_person(player));
    if (!real)
        return 0;
    // The lower of two valuations is the starting point, which the chairman and the financial
    // state then adjust.
    double f = std::min(real->get_transfer_value(club, true, -1),
                        evaluate_person_for_club(player, club, nullptr, nullptr, 3, 1));
    const BOARD_FIGURES board(club);
    // Attribute 1 at 12 gives a factor of 0.92.
    if (board.chairman)
        f = cut(f * (board.a1 * 0.01 + 0.8));
    // Both directions away from state 0 lower the fee, by a fifth for one step and two fifths for
    // two.
    switch (get_financial_state()) {
    case 1:
    case -1: f = cut(f * 0.8); break;
    case 2:
    case -2: f = cut(f * 0.6); break;
    default: break;
    }
    return money_from_real(f);
}

int32_t CLUB_FINANCE::get_upper_sale_fee(const PERSON *player) const
{
    PLAYER *seen = player ? PERSON::as_player(mutable_person(player)) : nullptr;
    if (!seen || !PERSON::as_actual_player(mutable_person(player)))
        return 50000000;
    const CLUB *owner = exact_or_dynamic_cast<const CLUB>(player->get_club());
    // The price is taken uncapped, because what this club has left to spend has no bearing on what
    // it would sell for.
    double v = value_player(owner, player, true);
    const int32_t world = seen->get_world_reputation();
    // The factor reaches 1 at a world reputation of about 6667: 8000 gives 1.2, while 5500 gives
    // 0.825.
    if (get_club_reputation() > 7750 && world > 5000)
        v = cut(world * v * 0.00015);
    const BOARD_FIGURES board(owner);
    if (board.chairman) {
        // P of 15 gives a factor of 1.1, and attribute 11 at 10 leaves the fee as it is.
        v = cut(v * (0.02 * board.p + 0.8));
        v = cut(v * (0.01 * board.a11 + 0.9));
    }
    const int32_t satisfaction = seen->get_contract_satisfaction();
    if (satisfaction > 65)
        v = cut(v * 1.2);
    else if (satisfaction >= 26)
        v = cut(v * 1.1);
    return money_from_real(v);
}

// The lower fee is tested first, so an offer that is too low answers 1 whatever the chairman
// thinks. The second test matters only for a chairman with P above 15 and attribute 7 below 6.
int32_t CLUB_FINANCE::judge_offer_for_player(const TRANSFER_OFFER *offer) const
{
    const TEAM_BASE *holding = offer ? offer->get_holding_club() : nullptr;
    CLUB *holder = holding ? holding->get_club() : nullptr;
    PERSON *person = offer ? offer->get_person() : nullptr;
    if (!holder || !person || !PERSON::as_actual_player(person))
        return 0;
    const int32_t fee = offer->get_fee();
    if (fee < get_lower_sale_fee(person))
        return 1;
    const NON_PLAYER *chairman = holder->get_chairman();
    if (chairman && chairman->get_attribute_2() > 15 && chairman->get_attribute_7() < 6) {
        const int32_t satisfaction = PERSON::as_player(person)->get_contract_satisfaction();
        // A satisfaction above 65 is enough by itself; from 21 to 65 the chairman must also have a
        // relation of the first kind with the player.
        const bool keen = (chairman->get_relation_level_kind1(person) != 0 && satisfaction > 20) || satisfaction > 65;
        if (keen && get_upper_sale_fee(person) < fee)
            return 2;
    }
    return 0;
}

// Builds a rating from the player's value to his owner, adjusts it for squad place, youth, age and
// injuries, cubes it into money and then applies a series of caps. Everything but the final budget
// cap is judged from the owner's side, not from the club that keeps these finances.
int32_t CLUB_FINANCE::value_player(const CLUB *owner, const PERSON *player, bool uncapped) const
{
    if (!owner)
        return 0;
    double price = 0;
    const ACTUAL_PLAYER *real = PERSON::as_actual_player(mutable_person(player));
    if (real) {
        const int32_t r = owner->get_reputation();
        const int32_t world = real->get_world_reputation();
        const int32_t age = real->get_age(nullptr);
        TEAM *first = exact_or_dynamic_cast<TEAM>(owner->get_first_team());
        NON_PLAYER *chairman = owner->get_chairman();

        // The call goes through the base type so that the overloads of PERSON are the ones looked
        // up.
        const PERSON *as_person = real;
        double b = as_person->get_value_to_club(0, r >= 4250 ? 0x5982u : 0x1005982u, first, chairman, nullptr, -1,
                                                uint16_t(0));
        if (real->get_transient_flag()) {
            const int32_t q = 1;
            b = std::min(b + 5000, cut(b * (1 + 0.01 * q * q)));
        }

        // The first rating of 15 or more in the chain wins, so the order matters for a player with
        // several. The ceiling scales the cubed rating, m scales the later caps, and peak is the
        // age after which value declines.
        double ceiling = 8000000;
        double m = 0.575;
        int32_t peak = 32;
        if (real->get_attacker_rating() >= 15) {
            ceiling = 15000000, m = 1.0, peak = 28;
        } else if (real->get_attacking_midfielder_rating() >= 15) {
            ceiling = 13000000, m = 0.8, peak = 28;
        } else if (real->get_defensive_midfielder_rating() >= 15) {
            ceiling = 11000000, m = 0.65, peak = 28;
        } else if (real->get_midfielder_rating() >= 15) {
            ceiling = 12000000, m = 0.75, peak = 28;
        } else if (real->get_defender_rating() >= 15) {
            ceiling = 10000000, m = 0.6, peak = 28;
        }

        const int32_t half = r / 2;
        double v = 0;
        // The two formulas meet at 35000, where both weigh b at 0.75; beyond that the weight
        // grows, reaching 1 at 40000 and 1.25 at 45000.
        const bool big = b >= 35000;
        if (!big)
            v = (0.75 * b + 0.25 * half) * 0.32;
        else
            v = ((0.00005 * b - 1) * b + 0.25 * half) * 0.32;
        v = std::max(cut(v), 1.0);

        const auto judge = [&](int32_t kind, double reference) -> int32_t {
            const int32_t ref = money_from_real(reference);
            return chairman ? chairman->judge_player_ability(player, kind, ref)
                            : owner->judge_player_ability(player, kind, ref);
        };
        const int32_t judged = judge(1, v);

        // Finds the first squad place whose threshold the player meets. Place 5 is tried only for
        // players under 24, and 0 is left when he meets none or there is no first team.
        int32_t place = 0;
        if (first)
            for (int32_t n = 1; n <= (age < 24 ? 5 : 4); ++n)
                if (b + half >= first->get_squad_status_threshold(n, chairman)) {
                    place = n;
                    break;
                }
        bool prime = true;
        switch (place) {
        case 1:
        case 2: break;
        case 3: v = cut(v * 0.9090909090909091); break;
        case 4: v = cut(v * 0.5); prime = false; break;
        // A place 5 player declines nine years earlier, from 19 instead of 28, so even at 20 to 23
        // the age rule below applies to him.
        case 5: v = cut(v * 0.3333333333333333); peak -= 9; prime = false; break;
        default: v = cut(v * 0.2); prime = false; break;
        }

        if (prime && age < 27 && b > 20000) {
            // Compares the judged ability with b: 150 against 30000 gives 1.1. The next lines draw
            // x toward 1 with each year from 24 to 26, so the effect fades out by 27.
            double x = std::min(220.0 * judged / b, m + 0.6);
            if (age == 24)
                x = 0.7 * x + 0.3;
            else if (age == 25)
                x = (x + 1) / 2;
            else if (age == 26)
                x = 0.3 * x + 0.7;
            bool go_on = true;
            if (big) {
                if (x <= 1)
                    go_on = false;
                else
                    x *= std::clamp(double(owner->get_reputation_aim()) / std::max(r, 1000), 1.0, 1.2);
            }
            if (go_on && x > 1) {
                // The caps grow by the whole factor but the rating only by half of its excess: x
                // of 1.2 raises m by 20 per cent and v and b by 10.
                m *= x;
                const double h = (x + 1) / 2;
                v = cut(v * h);
                b = cut(b * h);
            }
        }

        if (age > peak) {
            const int32_t d = age - peak;
            // Four years past the peak give 1 / 2 = 0.5. World reputation pulls the factor back
            // toward 1: at 8000 the weight w is 0.5, so 0.5 becomes 0.75.
            const double s0 = 1 / (0.3 * d + 0.8);
            const double w = world > 6000 ? 0.00025 * world - 1.5 : 0;
            double f0 = s0;
            if (real->is_foreign_to_nation(owner->get_nation(), true))
                f0 = s0 / (0.15 * d + 0.9);
            else if (age > peak + 2 && (place == 3 || place == 4) && real->get_home_reputation() < r)
                f0 = (1 - (d - 2) * 0.06666666666666667) * s0;
            const double f = (1 - w) * f0 + w;
            if (place == 5)
                b = cut(b * f);
            v = cut(v * f);
        }

        const double g = real->get_injury_proneness(true);
        // A proneness of 15 takes off 3.75 per cent here, and more of the price, since the rating
        // is cubed next.
        v = cut(v * (1 - g * g / 6000));

        // A rating of 10000 gives exactly the ceiling. Because of the cube, half that rating gives
        // only an eighth of it.
        double value = cut(ceiling * 0.000000000001 * v * v * v);
        if (place == 5) {
            // The two limits meet at 250000 for reputation 5000; at 6000 the limit is 700 squared,
            // or 490000.
            if (r > 5000) {
                const double t = 0.2 * (r - 5000) + 500;
                value = std::min(value, t * t);
            } else {
                value = std::min(value, r * r * 0.01);
            }
        }
        if (world <= 5000) {
            value = std::min(value, m * 10000000);
        } else if (world <= 8000) {
            value = std::min(value, world * m * 1666.67 + 1650000);
        } else if (world <= 8999) {
            value = std::min(value, (7500.0 * world - 45000000) * m);
            // m is raised after this tier's own cap has used it, so the increase reaches only the
            // caps that follow.
            m *= 1.5;
        } else {
            value = 100000000;
            m *= 2.5;
        }
        // Must come after the tiers above, which may have raised m: at 30 the cap is 10000000, and
        // m of 1.5 makes it 15000000.
        if (const int64_t cap = age_cap(age))
            value = std::min(value, m * cap);
        if (value > 1500000) {
            // A second judgement trims only the part above 1500000. Seen at 125 half of it stays,
            // so 9500000 becomes 5500000; at 105 or less none does, and at 145 the trim ends.
            const int32_t seen = judge(2, cut(b / 4));
            if (seen < 145)
                value = 1500000 + (value - 1500000) * std::max(0.025 * seen - 2.625, 0.0);
        }
        if (const COMP *division = owner->get_division()) {
            const int32_t level = division->get_reputation_level();
            if (level < 16) {
                // Level 10 and reputation 6000 weigh as 12, a cap of 8040000; world reputation
                // 8500 adds 5000000. A price above the cap is cut further when m is below 1.
                double cap = std::max(670000.0 * std::max(level, r / 500), 1000000.0);
                if (world > 8000)
                    cap += 10000.0 * (world - 8000);
                if (value > cap)
                    value = cut(cap * std::min(m, 1.0));
            }
        }
        const int32_t nation = nation_id(owner);
        // Nation 788 discounts cheap players most: 3000000 is multiplied by 0.6, and both formulas
        // give 0.9 at 6000000.
        if (nation == 788)
            value = cut(value < 6000000 ? value * (0.3 + 0.6 * value / 6000000) : value * 0.9);
        else if (nation == 769)
            value = cut(value * 0.8);
        // The transfer value is a floor applied after all the caps above, so they cannot push the
        // price below it.
        price = std::max(cut(value), double(real->get_transfer_value(owner, false, judged)));
    }
    if (!uncapped)
        price = std::min(price, double(transfer_budget_left));
    return money_from_real(price);
}

namespace {

// The chance divisor of a rescue: money put in this month makes a second rescue rarer.
double chance_divisor(const CLUB_FINANCE &finance, double divisor)
{
    // The divisor goes under the bound of a draw, so halving it doubles the bound: 30 / 0.001 is
    // 30000, and 60000 once investments have been booked this month.
    return finance.get_this_month().figures[finance_categories::investments] > 0 ? divisor / 2 : divisor;
}

} // namespace

// Helps a club in state -2 with its running costs. The result is filled only when money was
// received, and its second figure is 0 because no budget is set here.
bool CLUB_FINANCE::try_running_cost_injection(RESCUE_RESULT &result)
{
    if (!club || get_financial_state() != -2)
        return false;
    const double x = chance_divisor(*this, 2);
    RANDOM random = make_random();
    const int64_t r = get_club_reputation();
    // Clubs below 3500 pass whatever is drawn; from there on a higher reputation makes help less
    // likely.
    if (r >= random.get_number(7000) + 3500)
        return false;
    const int32_t d = draw(random, cut(6 / x));
    const BOARD_FIGURES board(club);
    const bool willing = d == 0 && random.get_number(board.chairman ? board.a11 : 10) != 0;
    int64_t e = 0;
    // At reputation 2000 this needs a debt beyond 900000, and the sum is then 600000 to 900000 by
    // chance.
    if (willing && r >= 1751 && balance < -450 * r) {
        static const int64_t per_point[] = {450, 400, 350, 300};
        e = r * per_point[std::clamp(random.get_number(4), 0, 3)];
    } else if (balance >= -300 * r) {
        // Reputation 2000 gets 300000 for a debt of up to 600000 and, through the last branch,
        // 600000 for a deeper one. Both have a least sum of 25000.
        e = r > 166 ? r * 150 : 25000;
    } else {
        e = std::max<int64_t>(r * 300, 25000);
    }
    const int32_t amount = saturate_money(e);
    receive_investments(amount);
    result = {club, amount, 0, rescue_kinds::running_costs};
    return true;
}

// The chairman, when there is one, decides by his own figures and the season's transfer budget is
// set afresh; without one the club waits on a much rarer draw and only the wage budget is worked
// out again.
bool CLUB_FINANCE::try_board_investment(RESCUE_RESULT &result)
{
    if (!club)
        return false;
    const int32_t nation = nation_id(club);
    if (club->get_nation() &&
        (club->get_status() == 2 || club->get_status() == 3 || in_set(nation, {801, 789, 785, 786, 764, 797, 757})))
        return false;
    const double x = chance_divisor(*this, 0.001);
    RANDOM random = make_random();
    const int64_t r = get_club_reputation();
    const bool listed = is_public_company(club);
    const bool small_nation = in_set(nation, {797, 786, 764});
    const BOARD_FIGURES board(club);
    int32_t flags = 0;
    int32_t share = 0;
    if (board.chairman) {
        const int32_t chance = draw(random, 30 / x);
        if (chance >= random.get_number(board.a1))
            return false;
        // The deeper the debt, the likelier a refusal: with attribute 11 at 10, a debt of 5000000
        // is refused about half the time. The same figure refuses any club of reputation 7500 or
        // more.
        if (draw(random, double(board.a11) * 1000000) <= -int64_t(balance) || r >= board.a11 * 750)
            return false;
        // Attribute 11 at 10, reputation 4000 and a debt of 2000000 give 4200000 + 1000000 +
        // 2000000 = 7200000, so the sum covers the debt with money over.
        double k = (double(board.a11) * board.a11 + 250) * r * 3 + 1000000 + absolute(balance);
        if (r < 2000)
            k = std::min(k, double(r * r + 1500000));
        if (small_nation)
            k = cut(k * 0.333);
        const int32_t amount = money_from_real(k);
        receive_investments(amount);
        // The money is received first so that the balance already holds it when the budget is set.
        const int32_t budget = set_season_transfer_budget(flags, share);
        int32_t kind = rescue_kinds::board_injection;
        if (budget < 1 && !listed)
            kind = rescue_kinds::debts_paid;
        else if (listed && random.get_number(4) == 0)
            kind = rescue_kinds::share_issue;
        else if (random.get_number(4) == 0 && amount > 50000 && amount < r * r * 0.3)
            kind = rescue_kinds::sponsorship_deal;
        else if (!listed && r > 4750 && random.get_number(4) == 0 && club->get_nation() && nation != 776)
            kind = rescue_kinds::public_company;
        // Going public outlives this result: it sets bit 0 of the club's flags and leaves the
        // other bits alone.
        if (kind == rescue_kinds::public_company)
            club->set_club_flags(club->get_club_flags() | 1);
        result = {club, amount, budget, kind};
        // Ending receivership also makes can_trade answer true again.
        receivership = 0;
        return true;
    }

    // At reputation 5000 the first draw passes about once in 3000 and the second once in eight.
    if (draw(random, 15000 / x) >= r || random.get_number(8) != 0)
        return false;
    double f = r * 1000.0 + 1000000;
    if (small_nation)
        f = cut(f * 0.3333);
    const int32_t amount = money_from_real(f);
    receive_investments(amount);
    // Read after the money has arrived: it decides whether the club is out of debt, and it is
    // reported as the second figure in place of a budget.
    const int32_t now = balance;
    int32_t kind = rescue_kinds::debts_paid;
    if (now > 0 || listed) {
        if (listed && random.get_number(4) == 0)
            kind = rescue_kinds::share_issue;
        else if (random.get_number(4) == 0)
            kind = rescue_kinds::sponsorship_deal;
        else if (listed || r <= 4750 || random.get_number(4) != 0)
            kind = rescue_kinds::board_injection;
        else
            kind = rescue_kinds::public_company;
    }
    if (kind == rescue_kinds::public_company)
        club->set_club_flags(club->get_club_flags() | 1);
    result = {club, amount, now, kind};
    receivership = 0;
    wage_budget = calculate_wage_budget();
    return true;
}

bool CLUB_FINANCE::try_debt_rescue(RESCUE_RESULT &result)
{
    if (!club)
        return false;
    const int64_t r = get_club_reputation();
    if (r <= 4749 || is_public_company(club) || in_set(nation_id(club), {801, 789, 785}))
        return false;
    const double x = chance_divisor(*this, 0.001);
    RANDOM random = make_random();
    const BOARD_FIGURES board(club);
    int64_t e = 0;
    if (!board.chairman) {
        if (draw(random, 4 / x) != 0)
            return false;
        e = r * 250 + 750000;
    } else {
        // The second draw gives 10 to 14, so attribute 11 of 10 or less fails outright and 15 or
        // more passes.
        if (draw(random, 30 / x) >= board.a1 || random.get_number(5) + 10 >= board.a11)
            return false;
        // Attribute 11 at 16 and reputation 6000 give 470 * 6000 + 750000 = 3570000.
        e = (int64_t(board.a11) * 20 + 150) * r + 750000;
    }
    const int64_t debt = -int64_t(balance);
    // A debt of more than ten times the sum raises it to a tenth of the debt, before the limit
    // below: 3000000 against 36000000 becomes 3600000.
    if (10 * e < debt)
        e = money_from_real(debt * 0.1);
    if (r < 2000)
        e = std::min(e, r * r + 1500000);
    else
        e = std::min<int64_t>(e, r * r / 4.0 < e ? 4000001 : 4000000);
    const int32_t amount = saturate_money(e);
    receive_investments(amount);
    int32_t flags = 0;
    int32_t share = 0;
    const int32_t budget = set_season_transfer_budget(flags, share);
    result = {club, amount, budget, rescue_kinds::debts_paid};
    receivership = 0;
    if (!board.chairman)
        wage_budget = calculate_wage_budget();
    return true;
}

bool CLUB_FINANCE::try_takeover(RESCUE_RESULT &result)
{
    if (!club)
        return false;
    const double x = chance_divisor(*this, 0.001);
    RANDOM random = make_random();
    const int64_t r = get_club_reputation();
    // A league of level 0 weighs like no league at all rather than dividing by nothing.
    const COMP *league = first_team_league(club);
    const int32_t level = league_level(league);
    double g = 0.5;
    // A club too big for its league attracts buyers: reputation 8000 at level 8 gives 2, and 0.75
    // is the least with a league. The weight multiplies the reputation that the later draw is
    // compared with.
    if (league && level > 0)
        g = std::max(r * 0.002 / level, 0.75);
    const BOARD_FIGURES board(club);
    if (random.get_number(board.chairman ? board.a6 : 20) != 0)
        return false;
    if (draw(random, 15000 / x) >= r * g)
        return false;
    // The gap is what would bring the balance to 1000 per point of reputation, and the new board
    // adds 1000000. Reputation 5000 and a debt of 2000000 give 8000000, leaving a balance of
    // 6000000.
    const int64_t gap = r * 1000 - int64_t(balance);
    int64_t c = gap + 1000000;
    // A small club in very deep debt may get just enough to reach zero, in which case the test on
    // the balance below skips the transfer budget and the second figure stays 0.
    if (gap > 24000000 && r < random.get_number(2500) + 2000)
        c = -int64_t(balance);
    const int32_t amount = saturate_money(c);
    receive_investments(amount);
    int32_t second = 0;
    if (balance >= 1) {
        int32_t flags = 0;
        int32_t share = 0;
        second = set_season_transfer_budget(flags, share);
    }
    if (!board.chairman)
        wage_budget = calculate_wage_budget();
    result = {club, amount, second, rescue_kinds::new_board};
    receivership = 0;
    return true;
}

namespace {

STADIUM *first_team_ground(const CLUB *club)
{
    const TEAM *first = first_side(club);
    return first ? first->get_stadium() : nullptr;
}

} // namespace

// The counter lives in the stadium, not in these finances, so clubs whose first teams share one
// ground share the counter too.
int32_t CLUB_FINANCE::add_to_stadium_decay(int32_t amount)
{
    STADIUM *stadium = first_team_ground(club);
    if (!stadium)
        return 0;
    // The counter is a byte of the ground; it stops at its ends rather than wrapping.
    stadium->level = static_cast<uint8_t>(std::clamp<int64_t>(int64_t(stadium->level) + amount, 0, 255));
    return stadium->level;
}

int32_t CLUB_FINANCE::set_stadium_decay(int32_t value)
{
    STADIUM *stadium = first_team_ground(club);
    if (!stadium)
        return 0;
    // Values outside the byte are held at its ends and the stored figure is answered: 300 gives
    // 255 and -5 gives 0.
    stadium->level = static_cast<uint8_t>(std::clamp(value, 0, 255));
    return stadium->level;
}

int32_t CLUB_FINANCE::get_stadium_decay() const
{
    const STADIUM *stadium = first_team_ground(club);
    return stadium ? stadium->level : 0;
}

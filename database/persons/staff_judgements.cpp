// A staff member's judgements as an appointer and adviser sees them: how well he suits a
// post, the discount for a club language he speaks badly, and the wage and fee he
// advises offering a player.
#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "foundation/number_clamp.h"
#include "managers/shortlist_entry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Yields a default date when there is no database, so callers need no check of their own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// A fraction of a running figure, cut toward zero.
int64_t part_of(int64_t value, double fraction)
{
    return static_cast<int64_t>(double(value) * fraction);
}

// A missing nation counts as level 0, so the comparison in get_job_rating still works when one
// side has none.
int32_t wealth_level(const NATION *nation)
{
    return nation ? nation->club_wealth_level : 0;
}

// His nation as an appointer weighs him: his club's, else his own.
NATION *candidate_nation(const PERSON &person)
{
    const TEAM_BASE *own = person.get_club_team();
    const CLUB *club = own ? own->get_club() : nullptr;
    if (club && club->get_nation())
        return club->get_nation();
    return person.get_nationality();
}

// Only a TEAM has a division. Any other kind of side gives null, and the rating then leaves out
// its division term.
COMP *division_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

// Code 18 counts as managing too, both for the job a candidate holds and for the post to be
// filled.
bool is_manager_job(uint8_t job)
{
    return job == job_codes::manager || job == 18;
}

bool is_assistant_job(uint8_t job)
{
    return job == job_codes::assistant_manager || job == job_codes::caretaker_assistant;
}

bool is_coach_job(uint8_t job)
{
    return job == job_codes::coach || job == job_codes::caretaker_coach;
}

// The skills a post asks for, each counted ten times.
int64_t job_terms(const NON_PLAYER &candidate, const NON_PLAYER &appointer, uint8_t job)
{
    // Points may end up negative: an outlook attribute of 15 in the appointer against 9 in the
    // candidate costs 60. Physiotherapists and scouts are spared that comparison, and a post
    // outside the groups below scores 0.
    int64_t r = 0;
    if (is_manager_job(job) || is_assistant_job(job) || is_coach_job(job)) {
        // His outlook against the appointer's: style, discipline, marking and pressing.
        for (const int32_t index : {0, 3, 4, 5, 7, 8, 10})
            r -= 10 * std::abs(int32_t(appointer.get_attribute(index)) - candidate.get_attribute(index));
    }
    const auto skills = [&](std::initializer_list<int32_t> indices) {
        for (const int32_t index : indices)
            r += 10 * int64_t(candidate.get_attribute(index));
    };
    if (is_manager_job(job)) {
        skills({22, 24, 25, 27});
        r += 10 * (int64_t(candidate.get_attribute_3()) + candidate.get_kind_attribute() +
                   candidate.get_attribute_4() + candidate.get_attribute_5());
    } else if (is_assistant_job(job)) {
        skills({2, 20, 22, 25, 27});
        r += 10 * (int64_t(candidate.get_attribute_3()) + candidate.get_kind_attribute());
    } else if (is_coach_job(job)) {
        skills({2, 12, 21, 20});
        r += 10 * int64_t(candidate.get_attribute_3());
    } else if (job == job_codes::physiotherapist) {
        skills({26});
    } else if (job == job_codes::scout) {
        skills({22, 23});
    }
    return r;
}

} // namespace

// Builds one running score whose order matters: each percentage step scales only what was gathered
// before it, so moving a step changes the result. Higher is better; -10000 means no team or
// appointer, and -10001 a player tied down by his contract.
int32_t NON_PLAYER::get_job_rating(TEAM_BASE *team, NON_PLAYER *appointer, uint8_t job) const
{
    if (!team || !appointer)
        return -10000;
    if (const HUMAN_NON_PLAYER *human = as_human_non_player(const_cast<NON_PLAYER *>(this));
        human && human->registered == 0)
        return 0;

    NATION *team_nation = team->get_nation();
    // The starting figure is his world reputation if he is foreign to the team's nation, otherwise
    // his home one.
    int64_t r = is_foreign_to_nation(team_nation, false) ? get_world_reputation() : get_home_reputation();
    const PLAYER *as_playing = as_player(const_cast<NON_PLAYER *>(this));
    if (is_player() && as_playing) {
        // Half of any lead his playing reputation has over his staff one is added: 6000 against
        // 4000 brings 1000. A lower playing reputation costs nothing.
        const int32_t e = int32_t(as_playing->get_home_reputation()) - get_home_reputation();
        if (e > 0)
            r += e / 2;
    }

    const uint8_t held = get_club_job();
    // Reputation counts in full only for someone who already manages. Ability is added after this
    // cut and so keeps its full weight whatever job he holds.
    if (!is_manager_job(held))
        r = part_of(r, is_assistant_job(held) ? 0.5
                       : is_coach_job(held) || held == job_codes::scout || held == job_codes::physiotherapist
                           ? 0.2
                           : 0.1);
    r += 10 * int64_t(get_current_ability());

    // A candidate from a poorer nation is worth nearly three times as much; one from a
    // richer nation turns negative.
    switch (wealth_level(candidate_nation(*this)) - wealth_level(team_nation)) {
    // The share is added to r itself, so 1000 becomes 2900 here, while the opposite gap of 2 makes
    // it -900.
    case -2: r += part_of(r, 1.9); break;
    case -1: r += part_of(r, 1.7); break;
    case 1: r += part_of(r, -1.7); break;
    case 2: r += part_of(r, -1.9); break;
    default: break;
    }

    TEAM_BASE *own_team = get_club_team();
    if (const CONTRACT *contract = get_contract_with(own_team)) {
        const QV_SHORT_DATE now = today();
        const int64_t days = contract->days_until_end(&now);
        // The time left on a contract weighs far more for someone who still plays: 365 days cost
        // him 18250 points, against 1095 for other staff.
        if (is_player()) {
            if (days > 500)
                return -10001;
            r -= 50 * days;
            if (get_transient_flag())
                r -= 500;
        } else {
            r -= 3 * days;
        }
    }

    const CLUB *club = team->get_club();
    const NATION *nationality = get_nationality();
    if (club && club->get_nation() && nationality && nationality->get_region() &&
        nationality->get_first_language() != club->get_nation()->get_first_language() && r > 0) {
        // The discount works in place on a 32-bit figure, so r is clamped before it is handed over
        // and read back from value, not from the return. Mode 0x100 picks the estimate by age.
        int32_t value = clamp_to_int32(double(r));
        apply_language_discount(club, value, 0x100);
        r = value;
    }

    const COMP *team_division = division_of(team);
    const COMP *own_division = division_of(own_team);
    // Each league level between the divisions is worth 700 points. A team at level 1 courting
    // someone at level 3 gives 700 * -2, which raises r by 1400.
    if (team_division && own_division && team_division != own_division)
        r -= 700 * (int64_t(team_division->get_league_level()) - own_division->get_league_level());

    // The shares from here on compound: 1000 with a kind 1 relation becomes 1200, and a change of
    // job then takes it to 960.
    if (appointer->get_relation_level_kind1(this) != 0)
        r += part_of(r, 0.2);
    if (appointer->get_relation_level_kind2(this) != 0)
        r -= part_of(r, 0.2);
    if (!own_team || own_team == team)
        r += part_of(r, 0.2);
    if (held != job)
        r -= part_of(r, 0.2);
    // Added after all the shares, so a skill point is worth the same ten points for every
    // candidate.
    r += job_terms(*this, *appointer, job);
    return clamp_to_int32(double(r));
}

// Lowers value according to how badly he speaks the first language of the club's nation. The
// result is in value; the return is the new value after a discount, but the language level when
// value was left alone.
int32_t NON_PLAYER::apply_language_discount(const CLUB *club, int32_t &value, int32_t mode) const
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    int32_t level = get_language_level(nation ? nation->get_first_language() : nullptr, true);
    if (mode == 0 || (mode & 0x100) != 0) {
        // A young person is taken to pick the language up: at 20 with attribute 1 of 10 he
        // speaks it at least at 9, at 30 at 1.
        const int32_t h = 5 - get_attribute_1() / 2;
        // Attribute 1 shifts the age he is judged by: at 20 it makes h -5, so a man of 30 counts
        // as 25 and gets 26 - 20.75, cut to level 5. The estimate can only raise his known level.
        const int8_t years = static_cast<int8_t>(get_age(nullptr) + h);
        const double floor_level = 26 - 0.83 * years;
        if (floor_level >= level)
            level = static_cast<int32_t>(floor_level);
    } else {
        // Here the size of the value sets the least level: 100 gives 1, while 300 gives 13, which
        // is past the tables and so escapes the discount.
        const double floor_level = value * 0.06 - 5;
        if (level < floor_level)
            level = static_cast<int32_t>(floor_level);
    }
    if (level < 0 || level > 9)
        return level;

    // A person from region 14 is treated one level worse.
    static const int32_t percent[11] = {40, 49, 58, 66, 73, 79, 84, 88, 91, 93, 94};
    // Each amount and its percent add up to 100, so both rules agree at a value of 100. Above that
    // the percentage takes more, below it the fixed amount does: at row 10 a value of 50 would
    // keep 47 by percentage but drops to 44. Levels 0 to 9 plus the shift of one need all eleven
    // rows.
    static const int32_t amount[11] = {60, 51, 42, 34, 27, 21, 16, 12, 9, 7, 6};
    const NATION *nationality = get_nationality();
    const REGION *region = nationality ? nationality->get_region() : nullptr;
    const int32_t row = region && region->get_unique_id() == 14 ? level : level + 1;
    // The product is taken in 64 bits: a large value would overflow 32.
    const int64_t scaled = int64_t(value) * percent[row] / 100;
    value = static_cast<int32_t>(std::min<int64_t>(scaled, int64_t(value) - amount[row]));
    return value;
}

// Returns the weekly wage to offer, or a negative code from -1 to -5 when he advises against it.
// The fee is written only at the two exits that return a wage, so it stays 0 with every refusal.
int32_t NON_PLAYER::advise_contract_terms(PERSON *player, CLUB *club, uint8_t job, int32_t &fee) const
{
    fee = 0;
    if (!player || !club || !player->is_player())
        return -1;
    TEAM_BASE *side = club->get_team(0);
    CLUB *side_club = side ? side->get_club() : nullptr;
    const CLUB_FINANCE_BASE *finances = side_club ? side_club->get_finance() : nullptr;
    if (!finances || !finances->is_full_finance())
        return -1;

    const QV_SHORT_DATE now = today();
    const int32_t age = player->get_age(nullptr);
    const uint8_t judged = judge_squad_status(const_cast<NON_PLAYER *>(this), player, side);
    // A throwaway contract, used only to learn what wage and signing-on fee the player would ask
    // for with the judged status; it is never attached to him.
    FULL_CONTRACT scratch;
    scratch.set_squad_status(static_cast<int8_t>(judged));
    const CONTRACT *held = player->get_main_contract();
    int32_t current = player->get_squad_status_at(side);
    const int64_t budget_current = finances->get_wage_guideline(player, job_codes::player, current);
    const int64_t budget_judged = finances->get_wage_guideline(player, job_codes::player, judged);

    scratch.setup_terms(player, club, 2, -1, job);
    const int64_t demand = scratch.weekly_wage;
    const int64_t demanded_fee = scratch.get_signing_on_fee();

    // A fixed factor of the two persons: the parity of the sum of their ids, taken without
    // adding them, for large ids would overflow.
    const double factor = ((uint32_t(player->get_unique_id()) ^ uint32_t(get_unique_id())) & 1) == 0 ? 1.2 : 0.8;
    int64_t wage = clamp_to_int32(factor * demand);
    int64_t signing_fee = clamp_to_int32(factor * demanded_fee);
    // With no main contract there is nothing to compare with, so the scaled demand is returned
    // before any guideline or status check.
    if (!held) {
        fee = static_cast<int32_t>(signing_fee);
        return static_cast<int32_t>(wage);
    }

    const int64_t present_wage = held->weekly_wage;
    // Time left matters only at the club asking; for a player held elsewhere it counts as 0.
    const int64_t days = player->get_club() == side_club ? held->days_until_end(&now) : 0;
    // Attribute 4 sets how far he moves a figure: 10 gives 0.8, and 20 gives the full 1.0.
    const double pull = 0.02 * get_attribute_4() + 0.6;
    if (current == 0 || current == 8)
        current = 4;

    const int64_t a5 = player->get_attribute_5();
    bool hard = false;
    bool soft = false;
    if (age >= 24 && age <= 29 && judged == 4 && days > 365) {
        hard = true;
    } else {
        // Attribute 5 stretches the days he accepts before calling a contract too long to reopen.
        // With 12, the limit is 720 days at age 33; at 25 the soft objection starts after 620 and
        // the hard one after 1120. Under 22 there is no limit.
        if (age >= 35)
            hard = days > 10 * a5 + 365;
        else if (age >= 32)
            hard = days > 10 * a5 + 600;
        else if (age >= 22) {
            hard = days > 10 * a5 + 1000;
            soft = !hard && days > 10 * a5 + 500;
        }
        if (judged == PERSON::no_squad_status)
            return -1;
    }

    // With a present wage of 1000, a demand of 2000 and a pull of 0.8, t is -800 and the wage
    // 1200. The signing-on fee falls by the same 800, not in proportion.
    if (wage > present_wage) {
        // The advice moves toward the present wage, the more the stronger his pull.
        const int64_t t = clamp_to_int32(double(present_wage - wage) * pull);
        wage += t;
        signing_fee += t;
    }
    // This starts again from the unscaled demand, not from the wage worked out above.
    if (wage > budget_judged)
        wage = clamp_to_int32(double(demand - budget_judged) * pull + double(budget_judged));
    // Too dear for his present status, so the code tells why. The order decides between reasons
    // that both apply: contract length comes first, and a wish for better terms does not lift it
    // here.
    if (wage > budget_current) {
        if (hard)
            return -5;
        if (judged == 4 && age > 22)
            return -1;
        if (current == 1 || current == 2)
            return -2;
        if (current == 5 || current == 6)
            return -4;
        return -3;
    }
    // "Wants improved contract" lets a long contract be talked about all the same.
    const bool wants_more = (held->get_happiness_low() & 0x2) != 0;
    if (hard && !wants_more)
        return -5;
    if (soft && !wants_more)
        return -4;
    // No pay cut while a contract still runs: 900 against a present 1000 becomes 1000. The days
    // are asked afresh because the earlier count is 0 for another club's player. Coming after the
    // guideline checks, this raise is not held to them.
    if (wage > 0 && wage < present_wage && held->days_until_end(&now) > 0)
        wage = present_wage;
    fee = clamp_to_int32(double(signing_fee));
    return clamp_to_int32(double(wage));
}

// The terms a person demands of a club and how he values an offer against them: one rule
// per term, each either setting the demanded term on a contract or weighing an offered one
// against it, and the release fee his clauses ask.
#include "database/persons/contract.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/number_clamp.h"

#include <algorithm>

namespace {

using CONTEXT = CONTRACT_TERMS_CONTEXT;

// The figures a club without finances judges wages by.
constexpr int32_t default_wage_guideline = 17500;
// Where a nation's transfer rules do not say when contracts end, they end in June; outside
// any nation in July.
constexpr int32_t default_contract_month = 5;
// Months count from 0 here, so 5 is June and 6 is July.
constexpr int32_t stateless_contract_month = 6;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The year 1900 stands for no end date. Ask this before trusting a day count, which would
// otherwise come out far below zero.
bool has_end_date(const CONTRACT &contract)
{
    return contract.end_date.get_year() != 1900;
}

// Days between the dates counting every year as 365 days.
int32_t days_in_plain_years(const QV_SHORT_DATE &from, const QV_SHORT_DATE &to)
{
    // From day 200 of 2001 to day 181 of 2003 is 2 * 365 + 181 - 200 = 711 days. The result is
    // negative when the second date is earlier.
    return (int32_t(to.get_year()) - from.get_year()) * 365 + to.get_day_of_year() - from.get_day_of_year();
}

// Gives null for no employer as well as for a nation, so callers use it both as a cast and as the
// test for a club.
CLUB *club_of(const TEAM_CONTAINER *employer)
{
    return employer && !employer->is_nation() ? dynamic_cast<CLUB *>(const_cast<TEAM_CONTAINER *>(employer))
                                              : nullptr;
}

int16_t home_reputation(const CONTEXT &context)
{
    // The player's figure comes first, so someone who is both player and staff is judged as a
    // player. A person who is neither has 0.
    if (context.player)
        return context.player->get_home_reputation();
    const auto *staff = dynamic_cast<const NON_PLAYER *>(context.person);
    return staff ? staff->get_home_reputation() : 0;
}

uint8_t age_of(const CONTEXT &context)
{
    return context.person->get_age(nullptr);
}

// His transfer value for the club; none for a nation or a person who is not a real player.
// The figure is the one the club would pay with his release fee in force, so a free agent
// still has one, and the club judges his ability itself.
int32_t transfer_value_for(const ACTUAL_PLAYER *player, const TEAM_CONTAINER *employer)
{
    return player && club_of(employer) ? player->get_transfer_value(employer, true, -1) : 0;
}

// The person must not be null. A fee of -1 means no transfer fee is known. The player pointer
// stays null for anyone who is not a real player, and that is what switches off the player-only
// terms further down.
CONTEXT make_context(PERSON *person, const TEAM_CONTAINER *employer, int32_t fee, int32_t wage)
{
    CONTEXT context;
    context.person = person;
    context.player = PERSON::as_actual_player(person);
    context.transfer_value = transfer_value_for(context.player, employer);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const int32_t size = persons ? persons->get_count() : 0;
    // The cast to double keeps the division from truncating to 0. Index 250 of 1000 gives 0.25,
    // and the share never reaches 1.
    const int32_t index = person->get_index();
    // A person outside the table, or an empty table, has no share of it.
    context.share = size > 0 && index >= 0 && index < size ? double(index) / size : 0;
    context.transfer_fee = fee;
    context.demanded_wage = wage;
    return context;
}

const TEAM *first_team_of(const TEAM_CONTAINER *employer)
{
    return employer ? dynamic_cast<const TEAM *>(employer->get_first_team()) : nullptr;
}

// The first team's division, when it runs.
const COMP *active_division(const TEAM_CONTAINER *employer)
{
    // Null covers four cases: no employer, no first team, no division and a division that is not
    // active. Callers therefore need a single test.
    const TEAM *team = first_team_of(employer);
    const COMP *division = team ? team->get_division() : nullptr;
    return division && division->is_active(true) ? division : nullptr;
}

// Asked before a clause is added, so that setting up the same contract again does not pile up
// clauses of compatible kinds.
bool holds_compatible_clause(const FULL_CONTRACT &contract, uint8_t wanted)
{
    for (int32_t i = 0; i < contract.get_clause_count(); ++i)
        if (clause_kinds_compatible(wanted, contract.get_clause(i)->kind))
            return true;
    return false;
}

int32_t whole(double value)
{
    // Converting a double beyond the int32 range is undefined, so the figure is bounded first.
    return clamp_to_int32(value);
}

// ---- job

void demand_job(const CONTEXT &context, FULL_CONTRACT &contract)
{
    // His present club job is kept unless it does not suit him. With no job he gets the player job
    // or, if not a player, job 2. A player job held by a non-player becomes 2, and a staff job
    // held by someone without a staff record becomes the player job.
    const bool player = context.player != nullptr;
    const bool staff = PERSON::as_actual_non_player(context.person) != nullptr;
    uint8_t job = context.person->get_club_job();
    if (job == 0) {
        job = player ? job_codes::player : 2;
    } else if (job_is_player(job) && !player) {
        job = 2;
    } else if (job_has_staff_role(job) && !staff) {
        job = job_codes::player;
    }
    contract.set_job(job);
}

// Like the other value functions, this gives a weekly amount: above 0 the offer beats the demand,
// below 0 it falls short, and value_offer adds them up. With a demanded wage of 1000, a different
// job costs 500 if either job is not a player's; between two player jobs it costs 100, or 50 once
// he is over 30.
double value_job(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    if (offered.get_job() == contract.get_job())
        return 0;
    if (!job_is_player(offered.get_job()) || !job_is_player(contract.get_job()))
        return -0.5 * w;
    return age_of(context) > 30 ? -0.05 * w : -0.1 * w;
}

// ---- squad status

void demand_squad_status(const CONTEXT &context, FULL_CONTRACT &contract, int8_t status)
{
    // Only a player at a club has a squad status; for staff and for nations it is set to none,
    // which the later terms rely on.
    contract.set_squad_status(context.player && club_of(contract.get_employer()) ? status
                                                                                 : CONTRACT::no_squad_status);
}

double value_squad_status(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    const int8_t d = contract.get_squad_status();
    const int8_t o = offered.get_squad_status();
    // Below 0 the offered status is better than the one demanded, above 0 it is worse.
    const int8_t difference = contract.compare_squad_status(o);
    if (difference == 0)
        return 0;
    if (difference < 0)
        return context.person->get_attribute_2() >= 16 ? 0.05 * w : 0;
    // The cost depends on how far the offer falls, and a higher number is a lower status. Against
    // a demanded 2, an offered 3 costs a quarter of the wage and an offered 4 costs 0.4 of it;
    // from 4 to 5 costs only a tenth.
    switch (d) {
    case 1:
    case 2:
    case 3:
        return o == d + 1 ? -0.25 * w : -0.4 * w;
    case 4:
        return o == 5 ? -0.1 * w : -0.25 * w;
    case 5:
        return o == 6 ? -0.25 * w : -0.5 * w;
    case 6:
        return -0.5 * w;
    default:
        return -0.4 * w;
    }
}

// ---- full or part time

// May halve the demanded wage.
void demand_full_time(CONTEXT &context, FULL_CONTRACT &contract)
{
    // The squad status must be set before this runs, as it takes part in the decision.
    const TEAM *team = first_team_of(contract.get_employer());
    const int16_t team_reputation = team ? team->get_reputation() : 0;
    const int8_t status = contract.get_squad_status();
    // This comes first so that a player of 16 or less is part time whatever his wage or
    // reputation, and his demand is not halved.
    if (context.player && age_of(context) <= 16) {
        contract.full_time = 0;
        return;
    }
    // One of these is enough for full time. A status of 1 to 3 lowers the team reputation needed
    // from above 2000 to above 1500.
    if (context.demanded_wage > 1000 || home_reputation(context) > 4000 || team_reputation > 2000 ||
        (status >= 1 && status <= 3 && team_reputation > 1500)) {
        contract.full_time = 1;
        return;
    }
    contract.full_time = 0;
    // The halving has a floor: 1000 becomes 500 and 60 becomes 50. Only the context changes here,
    // so setup_terms copies the figure into weekly_wage before it sets the terms that depend on
    // the wage.
    context.demanded_wage = std::max(context.demanded_wage / 2, 50);
}

double value_full_time(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (offered.is_full_time() == contract.is_full_time())
        return 0;
    const double w = contract.weekly_wage;
    // value_offer weighs the difference in basic wage as well, so a part-time offer against a
    // full-time demand nets a tenth of the demanded wage below zero whatever it pays. With 1000
    // demanded and 800 offered, this gives 900 - 800 = 100 and the wage term gives -200. In the
    // opposite case, full time must pay 1.25 times the demand before this term stops being
    // negative.
    return contract.is_full_time() ? 0.9 * w - offered.weekly_wage : offered.weekly_wage - 1.25 * w;
}

// ---- the four bonuses

void demand_bonuses(const CONTEXT &context, FULL_CONTRACT &contract)
{
    // All four are cleared first, so a non-player, or a player whom no rule below fits, ends with
    // none rather than with old figures.
    contract.appearance_bonus = contract.goal_bonus = contract.assist_bonus = contract.clean_sheet_bonus = 0;
    const ACTUAL_PLAYER *player = context.player;
    if (!player)
        return;
    const double w = contract.weekly_wage;
    const PERSON &person = *context.person;
    const bool modest = person.get_attribute_4() <= 10 && person.get_attribute_2() <= 10;
    const bool ambitious = person.get_attribute_3() > 5;
    // Only statuses 4 to 6 ask for an appearance bonus. On a wage of 1000, status 4 asks 50, 100
    // or 150 and statuses 5 and 6 ask 250, 350 or 500: the lowest when modest and not ambitious,
    // the middle when both, the highest when not modest.
    switch (contract.get_squad_status()) {
    case 4:
        contract.appearance_bonus = whole(modest ? (ambitious ? 0.1 : 0.05) * w : 0.15 * w);
        break;
    case 5:
    case 6:
        contract.appearance_bonus = whole(modest ? (ambitious ? 0.35 : 0.25) * w : 0.5 * w);
        break;
    default:
        break;
    }
    const double f = context.share;
    // The lowest of three figures counts. With a wage of 2000 and a share of 0.5 the formula gives
    // 50 + 25 + 100 = 175, under the cap of a tenth, 200. With a wage of 400 it gives 55, so the
    // cap of 40 holds. The position tests are independent, and an attacker gets both this and the
    // assist bonus.
    if (player->get_attacker_rating() >= 15)
        contract.goal_bonus = whole(std::min(std::min(w * f * 0.05 + 25 + w / 20, w / 10), 5000.0));
    if (player->get_midfielder_rating() >= 15 || player->get_attacking_midfielder_rating() >= 15 ||
        player->get_attacker_rating() >= 15)
        contract.assist_bonus = whole(std::min(std::min(w * f * 0.025 + 25 + w / 40, w / 20), 5000.0));
    if (player->get_goalkeeper_rating() >= 15)
        contract.clean_sheet_bonus = whole(std::min(std::min(w * f * 0.025 + 25 + w / 40, w / 20), 5000.0));
}

double value_appearance_bonus(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (!context.player)
        return 0;
    // Widened to double before subtracting, so two large bonuses cannot overflow an integer.
    const double difference = double(offered.get_appearance_bonus()) - contract.appearance_bonus;
    // The weights follow the demanded status, not the offered one. At status 4 a bonus of 100
    // against a demanded 150 gives 0.8 * -50 = -40.
    switch (contract.get_squad_status()) {
    case 4:
        return 0.8 * difference;
    case 5:
    case 6:
        return 0.5 * difference;
    default:
        return 0;
    }
}

// How much a bonus weighs with him, by the first of his positions he is good at (15 and
// above): attacker, attacking midfielder, midfielder; any outfield player otherwise.
double position_weight(const ACTUAL_PLAYER &player, double attacker, double attacking_midfielder,
                       double midfielder, double outfield)
{
    // The first match wins, so a player rated 15 both as attacker and as midfielder gets the
    // attacker's weight. A goalkeeper gets 0 unless he is also that good in one of the three
    // outfield positions.
    if (player.get_attacker_rating() >= 15)
        return attacker;
    if (player.get_attacking_midfielder_rating() >= 15)
        return attacking_midfielder;
    if (player.get_midfielder_rating() >= 15)
        return midfielder;
    return player.get_goalkeeper_rating() < 15 ? outfield : 0;
}

double value_goal_bonus(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (!context.player)
        return 0;
    const double k = position_weight(*context.player, 0.5, 0.3, 0.2, 0.03);
    // An attacker who asked for 200 and is offered 100 gives -50, a midfielder -20. A player who
    // asked for none still gains a little from a bonus he is offered.
    return k * (double(offered.get_goal_bonus()) - contract.goal_bonus);
}

double value_assist_bonus(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (!context.player)
        return 0;
    const double k = position_weight(*context.player, 0.5, 0.4, 0.3, 0.1);
    return k * (double(offered.get_assist_bonus()) - contract.assist_bonus);
}

double value_clean_sheet_bonus(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    // The same rating of 15 that makes demand_bonuses ask for this bonus, so it carries no weight
    // for anyone who would not have asked.
    if (!context.player || context.player->get_goalkeeper_rating() < 15)
        return 0;
    return 0.3 * (double(offered.get_clean_sheet_bonus()) - contract.clean_sheet_bonus);
}

// ---- signing-on fee

// The share of the amount above the limit that counts.
double counted_above(double amount, double limit, double share)
{
    // With a limit of 100000 and a share of 0.25, an amount of 300000 counts as 100000 + 200000 *
    // 0.25 = 150000. An amount at or below the limit is unchanged.
    return amount > limit ? limit + (amount - limit) * share : amount;
}

void demand_signing_on_fee(const CONTEXT &context, FULL_CONTRACT &contract)
{
    contract.signing_on_fee = 0;
    const CLUB *club = club_of(contract.get_employer());
    if (!context.player || !club)
        return;
    const PERSON &person = *context.person;
    const int16_t home = home_reputation(context);
    const int16_t club_reputation = club->get_reputation();
    const CONTRACT *main = person.get_main_contract();
    // The starting point is a tenth of his transfer value; what follows scales it down by his
    // reputation, then by where he comes from.
    double fee = context.transfer_value / 10.0;
    if (main || home >= 2750 || club_reputation > 4249) {
        // A home reputation of 5750 or more keeps the whole tenth. With a transfer value of
        // 4000000 and a reputation of 5000, 400000 becomes 300000, of which 150000 counts.
        if (home > 4249 && home < 5750)
            fee = counted_above(fee * 0.75, 100000, 0.25);
        else if (home <= 4249)
            fee = counted_above(fee * 0.5, 50000, 0.25);
    } else {
        // Reached only without a main contract, with a home reputation below 2750 and at a club of
        // at most 4249. The 400000 of the same transfer value becomes 100000 and then 5000 + 9500
        // = 14500.
        fee = counted_above(fee * 0.25, 5000, 0.1);
    }
    const uint8_t age = age_of(context);
    const uint8_t a3 = person.get_attribute_3();
    const uint8_t a4 = person.get_attribute_4();
    // A new contract with the same employer. The first fitting case applies, so the young are
    // dealt with before the general reductions.
    if (main && main->get_employer() == contract.get_employer()) {
        if (age <= 18 && home < 3750) {
            fee = 0;
        } else if (age <= 20 && home < 50 * a3 + 4250) {
            // The outer test picks between 0.25 and the inner pair. With a home reputation of
            // 3000, a4 of 12 gives 0.25 and 15 gives 0.5; with 3300, a4 of 8 gives 0.35.
            fee *= home >= 3250 || a4 > 14 ? (a4 > 9 ? 0.5 : 0.35) : 0.25;
        } else if ((home < 3500 && club_reputation < 4250) || a3 > 14) {
            fee *= 0.4;
        } else {
            fee *= a3 > 5 ? 0.6 : 0.8;
        }
        // Indexed by squad status: status 1 keeps 0.9 and status 4 keeps 0.35. Entry 0 only fills
        // the gap, and other statuses leave the fee as it is.
        static const double by_status[5] = {1, 0.9, 0.75, 0.6, 0.35};
        const int8_t status = contract.get_squad_status();
        if (status >= 1 && status <= 4)
            fee *= by_status[status];
    } else if (const CLUB *former = club_of(main ? main->get_employer() : nullptr)) {
        // For someone coming from another club the two cuts multiply: from a small club in a weak
        // football nation, 100000 becomes 12500. A person without a contract, or one employed by a
        // nation, has no former club and takes neither cut.
        if (former->get_reputation() <= 4249)
            fee *= 0.5;
        const NATION *nation = former->get_nation();
        if (nation && nation->get_football_standard() <= 11)
            fee *= 0.25;
    }
    contract.signing_on_fee = whole(fee);
}

// A contract's weeks from its start to its end; a contract without an end date, or ending
// on its start day, counts as one week, so a fee is never spread over none.
double contract_weeks(const CONTRACT &contract)
{
    const double weeks = days_in_plain_years(contract.start_date, contract.end_date) / 7.0;
    return has_end_date(contract) && weeks >= 1 ? weeks : 1;
}

double value_signing_on_fee(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (offered.get_kind() == contract_kinds::league)
        return 0;
    // Each fee is spread over the weeks of its own contract, which makes it comparable with a
    // weekly wage. The same 52000 is about 997 a week over one year and about 499 over two, so
    // offering it on the shorter contract is worth about 499 more.
    return offered.get_signing_on_fee() / contract_weeks(offered) - contract.signing_on_fee / contract_weeks(contract);
}

// ---- length

uint8_t length_rank(uint8_t code)
{
    // The codes are turned into ranks that can be compared and subtracted. Codes 0x20 and 0x40
    // share rank 5, and 0, 0x01 and 0x02 share rank 1, so a difference within either group does
    // not count.
    switch (code) {
    case 0x04:
        return 2;
    case 0x08:
        return 3;
    case 0x10:
        return 4;
    case 0x20:
    case 0x40:
        return 5;
    default:
        return 1;
    }
}

// The length he asks for; against a current contract that ends later he keeps its end.
void demand_length(const CONTEXT &context, FULL_CONTRACT &contract, const CONTRACT *current)
{
    const PERSON &person = *context.person;
    const uint8_t age = age_of(context);
    const uint8_t a2 = person.get_attribute_2();
    const uint8_t a3 = person.get_attribute_3();
    const uint8_t a4 = person.get_attribute_4();
    // Under 17 he asks for no length at all, and this returns before the current contract can lend
    // its end date.
    if (age < 17) {
        contract.length_code = 0;
        contract.end_date = QV_SHORT_DATE();
        return;
    }
    const int16_t ability = context.player ? context.player->get_current_ability() : 0;
    const int8_t status = contract.get_squad_status();
    uint8_t code;
    // The choice goes by age first. Up to 19 a strong a4 with ability above 120 asks for the short
    // 0x02; up to 27 only statuses other than 1 and 2 can ask for 0x10; from 28 on the choice is
    // between 0x04 and 0x08.
    if (age <= 19)
        code = a4 > 15 && ability > 120 ? 0x02 : a3 > 15 ? 0x10 : 0x08;
    else if (age <= 27 && status != 1 && status != 2)
        code = a3 > 10 ? 0x10 : 0x08;
    else if (age <= 27)
        code = a4 > 15 && a2 > 15 && a3 < 6 ? 0x04 : 0x08;
    else
        code = a4 >= 15 ? 0x04 : 0x08;
    int32_t month = stateless_contract_month;
    const CLUB *club = club_of(contract.get_employer());
    if (club && club->get_nation()) {
        // A club below 4250 does not get the long 0x10 from anyone over 23. This has to come
        // before the end date is worked out from the code.
        if (club->get_reputation() < 4250 && code == 0x10 && age > 23)
            code = 0x08;
        month = default_contract_month;
    }
    contract.end_date = end_date_for_length_code(contract.start_date, month, code);
    // If 0x02 would end less than 365 days after the start, it becomes 0x01. The end date is
    // worked out again so that code and date still agree.
    if (code == 0x02 && days_in_plain_years(contract.start_date, contract.end_date) < 365) {
        code = 0x01;
        contract.end_date = end_date_for_length_code(contract.start_date, month, code);
    }
    contract.length_code = code;
    // Past this line the current contract ends later than the one he would ask for.
    if (!current || current->end_date.get_value() <= contract.end_date.get_value())
        return;
    // A star unhappy enough with a club that still rates him may be let go at the new end.
    const bool let_go = current->happiness_reasons != 0 && a3 + current->happiness <= -25 && a3 <= 5 &&
                        club && person.get_squad_status_at(club->get_first_team()) == 1 && context.player &&
                        context.player->get_world_reputation() >= 6250 && age >= 24 && age <= 28 &&
                        a4 + current->status_standing >= 60 && ability >= 80;
    // Only the date is taken from the current contract; length_code keeps the length he asked for,
    // and the wage clauses go by that code.
    if (!let_go)
        contract.end_date = current->end_date;
}

double value_length(const CONTEXT &context, const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    if (!context.player)
        return 0;
    // The demanded length is worked out afresh on a scratch contract, which receives just what
    // demand_length reads from a contract: employer, start date and squad status. If demand_length
    // comes to read another field, copy it here too. No current contract is passed, so only the
    // code matters.
    FULL_CONTRACT again;
    again.set_employer(contract.get_employer());
    again.start_date = contract.start_date;
    again.set_squad_status(contract.get_squad_status());
    demand_length(context, again, nullptr);
    // a is the offered rank and b the demanded one, so a > b means the offer is longer than he
    // wants.
    const int32_t a = length_rank(offered.get_length_code());
    const int32_t b = length_rank(again.length_code);
    const PERSON &person = *context.person;
    const uint8_t age = age_of(context);
    const uint8_t a2 = person.get_attribute_2();
    const uint8_t a3 = person.get_attribute_3();
    const uint8_t a4 = person.get_attribute_4();
    // These are the reasons held on the demanded contract: bit 0 is the wish for a bigger club and
    // bit 4 the wish for first team football.
    const uint32_t low = contract.get_happiness_low();
    const int16_t g = int16_t(context.player->get_world_reputation() + 50 * a2 - 25 * a3 + 25 * a4);
    const int16_t home = home_reputation(context);
    const double w = contract.weekly_wage;
    if (age <= 16 || a == b)
        return 0;
    // From 30 on a longer contract is usually welcome, worth 0.1 or 0.2 of the wage, unless he
    // wants first team football. A shorter one costs only those aged 30 to 32 with a4 above 5.
    if (age >= 30) {
        if (a < b)
            return age > 32 ? 0 : a4 > 5 ? -0.05 * w : 0;
        if (low & 0x10)
            return -0.1 * w;
        return age <= 32 && a4 > 9 ? 0.1 * w : 0.2 * w;
    }
    // Every path in this block returns. From 23 to 29 a longer contract ties down a player who
    // wants a bigger club, costing a quarter of the wage; otherwise one rank too long is neutral
    // and more costs 0.05.
    if (age >= 23 && a > b) {
        if (low & 0x01)
            return -0.25 * w;
        if (a4 <= 5 && g <= 5249)
            return 0.2 * w;
        if (a4 >= 16 && a3 <= 9 && home >= 4251)
            return g < 5750 ? -0.25 * w : -0.1 * w;
        return a - b == 1 ? 0 : -0.05 * w;
    }
    if (age >= 23) {
        // For a player who wants a bigger club a shorter contract is a gain, here and in the
        // branch for those under 23.
        if (low & 0x01)
            return 0.1 * w;
        if (a4 <= 5)
            return -0.05 * w;
    } else if (a > b) {
        if (low & 0x01)
            return -0.2 * w;
        if (a4 < 6)
            return 0.1 * w;
    } else {
        if (low & 0x01)
            return 0.1 * w;
        if (a4 < 6)
            return -0.05 * w;
    }
    // Reached with a shorter offer from 17 to 29, or a longer one below 23, when no case above
    // applied. High a4 with a home reputation above 4250 then dislikes a miss in either direction.
    return a4 > 15 && home > 4250 ? -0.1 * w : 0;
}

// ---- release clauses

void demand_release_clauses(const CONTEXT &context, FULL_CONTRACT &contract)
{
    const CLUB *club = club_of(contract.get_employer());
    // Nations and non-players ask for no release clauses.
    if (!club || !context.player)
        return;
    const int16_t home = home_reputation(context);
    const COMP *division = active_division(club);
    const TEAM *team = first_team_of(club);
    const NATION *nation = team ? team->get_nation() : nullptr;
    const int32_t levels = nation ? nation->get_league_level_count() : 0;
    const auto add = [&](uint8_t kind) {
        // The amount does not depend on the clause kind, so clauses added in one call all carry
        // the same fee. An amount of 0 means that no clause is asked for.
        const int32_t fee = contract.get_release_clause_amount(context, false);
        if (fee != 0)
            contract.add_clause(kind, fee);
    };
    if (home >= 2750 && !holds_compatible_clause(contract, clause_kinds::minimum_fee_release))
        add(clause_kinds::minimum_fee_release);
    // Asked near the bottom of the league ladder only: with 4 levels, a division at level 3 passes
    // and one at level 2 does not. Without a nation the level count is 0 and any active division
    // passes.
    if (home >= 1750 && !holds_compatible_clause(contract, clause_kinds::relegation_release) && division &&
        division->get_league_level() + 1 >= levels)
        add(clause_kinds::relegation_release);
    // Level 0 is left out, so this clause is asked only in a division from which a team could
    // still go up.
    if (home >= 2750 && !holds_compatible_clause(contract, clause_kinds::non_promotion_release) && division &&
        division->get_league_level() >= 1)
        add(clause_kinds::non_promotion_release);
}

double value_minimum_fee_release(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    const CONTRACT_CLAUSE *demanded = contract.find_clause(clause_kinds::minimum_fee_release);
    const CONTRACT_CLAUSE *given = offered.find_clause(clause_kinds::minimum_fee_release);
    // A clause he never asked for counts in his favour.
    if (!demanded)
        return given ? 0.1 * w : 0;
    // Leaving out the clause costs more when the fee he asked for was 500000 or above.
    if (!given)
        return demanded->value < 500000 ? -0.1 * w : -0.25 * w;
    return given->value < demanded->value ? 0.1 * w : -0.1 * w;
}

double value_relegation_release(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    const CONTRACT_CLAUSE *demanded = contract.find_clause(clause_kinds::relegation_release);
    const CONTRACT_CLAUSE *given = offered.find_clause(clause_kinds::relegation_release);
    if (!demanded)
        return !given ? 0 : given->value < 1000000 ? 0.05 * w : 0.025 * w;
    if (!given)
        return demanded->value > 999999 ? -0.2 * w : -0.1 * w;
    // Above 0 when the given fee is below the demanded one. The tests run from the widest gap
    // down, so their order matters. Against a demanded 1000000, a given 700000 costs 0.15 of the
    // wage, 880000 costs 0.05, 930000 costs 0.025 and 960000 nothing.
    const double d = double(demanded->value) - given->value;
    if (d < 0)
        return 0.025 * w;
    if (d > demanded->value / 4.0)
        return -0.15 * w;
    if (d > demanded->value / 10.0)
        return -0.05 * w;
    if (d > demanded->value / 20.0)
        return -0.025 * w;
    return 0;
}

double value_non_promotion_release(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    const CONTRACT_CLAUSE *demanded = contract.find_clause(clause_kinds::non_promotion_release);
    const CONTRACT_CLAUSE *given = offered.find_clause(clause_kinds::non_promotion_release);
    if (!demanded)
        return given ? 0.05 * w : 0;
    // A missing clause costs more the higher the demanded fee: 0.2 of the wage up to 499999, 0.3
    // up to 2499999 and 0.4 from 2500000.
    if (!given)
        return demanded->value > 2499999 ? -0.4 * w : demanded->value > 499999 ? -0.3 * w : -0.2 * w;
    if (double(demanded->value) - given->value < 500000)
        return -0.05 * w;
    return demanded->value < 2500000 ? -0.1 * w : -0.2 * w;
}

// ---- wage clauses

bool is_short_length(uint8_t code)
{
    return code == 0x01 || code == 0x02;
}

// The result is in percent, with 0 for no rise. It depends on the squad status, which must be set
// beforehand.
int32_t yearly_rise_percentage(const CONTEXT &context, const FULL_CONTRACT &contract)
{
    const PERSON &person = *context.person;
    const uint8_t age = age_of(context);
    const uint8_t a4 = person.get_attribute_4();
    const bool promising = a4 > 15 || (context.player && context.player->get_potential_ability() > 140);
    int32_t g = 0;
    // This 10 matters only above the age of 23, since younger persons get a figure of their own
    // below.
    if (contract.get_squad_status() == 1 && person.get_attribute_3() <= 9 && person.get_attribute_2() >= 13)
        g = 10;
    if (age > 23)
        return g;
    // From 18 to 23 the rise is 15, 5 or 10; below 18 it is 25, 5, 10 or 15. Potential ability
    // above 140 is enough for the highest figure whatever a4 is.
    if (age >= 18)
        return promising ? 15 : a4 < 6 ? 5 : 10;
    return promising ? 25 : a4 <= 5 ? 5 : a4 < 10 ? 10 : 15;
}

void demand_wage_clauses(const CONTEXT &context, FULL_CONTRACT &contract, bool with_status_clauses)
{
    // Contracts of the two short lengths get no wage clauses, so length_code has to be settled
    // first. Code 0 does not count as short.
    if (is_short_length(contract.length_code))
        return;
    const int32_t g = yearly_rise_percentage(context, contract);
    if (g != 0 && !holds_compatible_clause(contract, clause_kinds::yearly_wage_rise))
        contract.add_clause(clause_kinds::yearly_wage_rise, g);
    // setup_for_person passes false and so gets the yearly rise only; setup_terms passes true.
    // Even then only a player of status 1 asks for the two clauses below.
    if (!with_status_clauses || contract.get_squad_status() != 1)
        return;
    const PERSON &person = *context.person;
    const uint8_t a2 = person.get_attribute_2();
    const uint8_t a3 = person.get_attribute_3();
    const COMP *division = active_division(contract.get_employer());
    // The promotion rise needs an active division below level 0; the relegation drop is asked
    // whatever the division.
    if (a3 <= 10 && a2 > 11 && !holds_compatible_clause(contract, clause_kinds::promotion_wage_rise) && division &&
        division->get_league_level() >= 1)
        contract.add_clause(clause_kinds::promotion_wage_rise, 10);
    if (a3 <= 10 && a2 >= 12 && !holds_compatible_clause(contract, clause_kinds::relegation_wage_drop))
        contract.add_clause(clause_kinds::relegation_wage_drop, 10);
}

// A missing wage clause, by the length he asked for.
double missing_wage_clause(uint8_t length_code, double wage, double at_0x08)
{
    // The cost is a share of the wage set by the demanded length, and nothing for the two short
    // codes. The caller supplies the 0x08 share, already negative: -0.05 for the yearly rise and
    // -0.5 for the clauses tied to promotion and relegation.
    switch (length_code) {
    case 0x01:
    case 0x02:
        return 0;
    case 0x04:
        return -0.025 * wage;
    case 0x08:
        return at_0x08 * wage;
    case 0x10:
        return -0.075 * wage;
    default:
        return -0.1 * wage;
    }
}

double value_yearly_rise(const FULL_CONTRACT &contract, const CONTRACT &offered)
{
    const double w = contract.weekly_wage;
    const CONTRACT_CLAUSE *demanded = contract.find_clause(clause_kinds::yearly_wage_rise);
    const CONTRACT_CLAUSE *given = offered.find_clause(clause_kinds::yearly_wage_rise);
    // A yearly rise he did not ask for is a small gain on a longer contract but counts slightly
    // against an offer of short length.
    if (!demanded)
        return !given ? 0 : is_short_length(offered.get_length_code()) ? -0.025 * w : 0.025 * w;
    if (!given)
        return missing_wage_clause(contract.length_code, w, -0.05);
    return given->value < demanded->value ? -0.05 * w : given->value == demanded->value ? 0 : 0.025 * w;
}

// The promotion rise and the relegation drop weigh on the offered wage; a missing drop
// weighs on the demanded one.
double value_status_wage_clause(const FULL_CONTRACT &contract, const CONTRACT &offered, uint8_t kind)
{
    const double ow = offered.weekly_wage;
    const CONTRACT_CLAUSE *demanded = contract.find_clause(kind);
    const CONTRACT_CLAUSE *given = offered.find_clause(kind);
    if (!demanded)
        return !given ? 0 : is_short_length(offered.get_length_code()) ? -0.025 * ow : 0.025 * ow;
    if (!given) {
        const double wage = kind == clause_kinds::relegation_wage_drop ? double(contract.weekly_wage) : ow;
        return missing_wage_clause(contract.length_code, wage, -0.5);
    }
    return given->value < demanded->value ? -0.5 * ow : given->value > demanded->value ? 0.25 * ow : 0;
}

// ---- the demanded wage

// How far a renewal's multiplier may go.
double renewal_cap(const PERSON &person, const CONTRACT_TERMS_CONTEXT &context, uint32_t low, uint32_t high,
                   int32_t days_left, const TEAM_BASE *team)
{
    const uint8_t a3 = person.get_attribute_3();
    const uint8_t age = age_of(context);
    // A person with reasons for unhappiness is capped by those reasons alone; only without any do
    // the days left, his age and his status count.
    if (low != 0 || high != 0) {
        // In effect no cap, because setup_terms holds the multiplier to 4 afterwards.
        double cap = 1e9;
        // Wanting an improved contract settles the cap at 1.2 whatever else he holds.
        if (low & 0x02)
            return 1.2;
        // Applies when first team football is his only reason, his home reputation is at most 4249
        // and he is 21 or younger.
        if (low == 0x10 && high == 0 && !(home_reputation(context) > 4249 || age > 21))
            cap = 1.2;
        // The mask covers reasons 10 and 15. With one of them held, the looser 1.75 for wanting a
        // bigger club is not looked at.
        if (low & 0x8400)
            cap = std::min(cap, 1.5);
        else if (low & 0x01)
            cap = std::min(cap, 1.75);
        return cap;
    }
    // The id gives each person a limit that is the same whenever it is asked. Id 7 gives 2 + 10 =
    // 12, so he needs an a3 of 13 or more, and fewer than 30 days left, to be held to 1.25.
    if (int32_t(person.get_unique_id() % 5) + 10 < a3 && days_left < 30)
        return 1.25;
    const uint8_t status = person.get_squad_status_at(team);
    const bool star = status == 1;
    const bool three_to_five = status >= 3 && status <= 5;
    // Between 21 and 31 the cap is 2 whatever the status, so the status tables below serve only
    // the others: the first those up to 18 or from 35, the second those of 19, 20 and 32 to 34.
    if (age >= 21 && age <= 31)
        return 2.0;
    if (age <= 18 || age >= 35)
        return star ? 2.0 : status == 2 ? 1.35 : three_to_five ? 1.25 : 1.15;
    return star ? 2.0 : status == 2 ? 1.5 : three_to_five ? 1.35 : 1.15;
}

} // namespace

// ---- the operations

int32_t FULL_CONTRACT::get_release_clause_amount(const CONTRACT_TERMS_CONTEXT &context, bool keep_computed) const
{
    // A result of 0 means that no release clause is asked for. With a club, one of three outcomes
    // is reached: the plain base value, the base with a mark-up, or nothing.
    const PERSON *person = context.person;
    const ACTUAL_PLAYER *player = context.player;
    if (!person)
        return 0;
    const CLUB *club = club_of(get_employer());
    const int32_t a2 = person->get_attribute_2();
    const int32_t a3 = person->get_attribute_3();
    const int32_t age = person->get_age(nullptr);
    const int32_t k = int8_t(person->get_relation_level_kind3(club));
    const double r = context.share;
    double amount = 0;
    if (club) {
        // The club's reputation in whole steps of 500, plus one: 4250 gives 9.
        const int32_t levels = club->get_reputation() / 500 + 1;
        const int32_t ability = player ? player->get_current_ability() : 0;
        const int32_t potential = player ? player->get_potential_ability() : 0;
        const int32_t national = player ? player->get_home_reputation() : 0;
        const CONTRACT *current = person->get_main_contract();
        const bool current_here = current && current->get_employer() == club;
        const bool wants_move = current && (current->get_happiness_low() & 0x01) != 0;
        bool computed = true;
        bool eligible = false;
        // Someone who wants to leave the club he is at asks for the base value without a mark-up:
        // eligible is false while computed stays true.
        if (current_here && wants_move) {
            eligible = false;
        } else if (national > 1250 && ability > 80 && (!current || levels < 17)) {
            // With a2 15, reputation 4000, a3 8 and age 25, s is 60 + 80 - 24 - 25 = 91. At a club
            // of 9 levels the left side is 98, so a share of 0.8 passes with 99 and a share of 0.5
            // fails with 96. Failing means no clause, since computed follows eligible.
            const int32_t s = 4 * a2 + national / 50 - 3 * a3 - age;
            eligible = a3 + 10 * levels < s + 10 * r;
            computed = eligible;
        } else if (age < 24 && ability > 80 && (wants_move || a3 < 6)) {
            // Judges the young by promise: potential 160 and ability 120 average 140, and with a3
            // 5 and a2 12 that makes 149, above the 135 of a club of 9 levels.
            eligible = int32_t((potential + ability) * 0.5) - 3 * a3 + 2 * a2 > 15 * levels;
            computed = eligible;
        } else {
            computed = false;
        }
        if (computed) {
            const double b = context.transfer_value;
            // A transfer value of 2000000 with a share of 0.5 gives a base of 2250000.
            const double base = double(clamp_to_int32(b + b * r * 0.25));
            if (eligible) {
                // The mark-up is normally twice the base; the other figure is larger only for a
                // base below about 143000. Above 2500000 only 21 percent of the excess counts, so
                // for a base of 2250000 the 4500000 becomes 2920000 and the amount 5170000. The
                // relation level k then shifts this by k percent.
                double x = std::max(double(clamp_to_int32(0.95 * base + 150000)), 2 * base);
                if (x > 2500000)
                    x = double(clamp_to_int32(2500000 + (x - 2500000) * 0.21));
                amount = double(clamp_to_int32(base + x));
                amount = double(clamp_to_int32(amount + amount * k / 100));
            } else {
                amount = base;
            }
            const double fee = context.transfer_fee;
            // A clause should not let him go for about what the club has just paid. After a fee of
            // 3000000 a lower amount is raised to 3750000; from fees of 3750000 up, the 1.2 times
            // rule gives the larger figure. A fee of -1 never gets here.
            if (fee > 2500000 && amount < fee)
                amount = double(clamp_to_int32(std::max(fee + 750000, 1.2 * fee)));
            // The floor is applied only to a computed amount, so the 0 of someone who asks for no
            // clause stays 0.
            amount = std::max(amount, 150000.0);
        }
    }
    // This comes last so that it overrides the floor: with a nonzero relation level, those under
    // 20 or with a3 above 10 ask for no clause.
    if (k != 0 && (age < 20 || a3 > 10))
        amount = 0;
    // Nations whose transfer rules fix release fees at five times the known value would
    // set it here unless keep_computed; no rule group carries such rules.
    (void)keep_computed;
    return clamp_to_int32(amount);
}

int32_t FULL_CONTRACT::setup_for_person(PERSON *person)
{
    if (!person)
        return CONTRACT::setup_for_person(person);
    TEAM_CONTAINER *employer = get_employer();
    // An employer already set decides which of his jobs is used. Otherwise his club team supplies
    // both job and employer, and his national team does so only when he has no club team.
    if (employer) {
        set_job(employer->is_nation() ? person->get_national_job() : person->get_club_job());
    } else if (TEAM_BASE *team = person->get_club_team()) {
        set_job(person->get_club_job());
        set_employer(team->get_owner());
    } else if (TEAM_BASE *national = person->get_national_team()) {
        set_job(person->get_national_job());
        set_employer(national->get_owner());
    }
    full_time = 1;
    spare_c = 0;
    spare_d = 0;
    appearance_bonus = goal_bonus = assist_bonus = clean_sheet_bonus = 0;
    const int32_t wage = CONTRACT::setup_for_person(person);

    // Built after the base class has run, because it takes weekly_wage from the contract. No
    // transfer fee is known here, hence -1.
    CONTEXT context = make_context(person, get_employer(), -1, weekly_wage);
    demand_full_time(context, *this);
    demand_signing_on_fee(context, *this);
    demand_bonuses(context, *this);
    demand_release_clauses(context, *this);
    // The status clauses are left out here; setup_terms is the one that asks for them.
    demand_wage_clauses(context, *this, false);
    return wage;
}

void CONTRACT::setup_terms(PERSON *person, CLUB *club, uint8_t wage_flags, int32_t transfer_fee, uint8_t job)
{
    if (!person || !club)
        return;
    // Null for a contract of a simpler kind, which gets only its status and wage and skips the
    // detailed terms at the end.
    FULL_CONTRACT *full = dynamic_cast<FULL_CONTRACT *>(this);
    const uint8_t a3 = person->get_attribute_3();
    const uint8_t a4 = person->get_attribute_4();
    const uint8_t a5 = person->get_attribute_5();
    // Step 1: the contract is the club's, from today, with nothing yet agreed.
    set_employer(club);
    employer_kind = 0;
    start_date = today();
    status_standing = 0;
    transfer_status = 0;
    // With a5 10 and a3 10 he starts at 70.
    happiness = int8_t(a5 + 2 * a3 + 40);
    squad_number = no_squad_number;
    if (full) {
        full->spare_d = 0;
        // Old clauses have to go first, or holds_compatible_clause would find them and keep the
        // new demands from being added.
        full->remove_clauses();
    }
    TEAM_BASE *team = club->get_first_team();
    // Without a first team the call ends here, with employer, start date and happiness already set
    // but no wage worked out.
    if (!team)
        return;

    // Step 2: the club's guideline and means.
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const uint8_t age = person->get_age(nullptr);
    const CONTRACT *current = person->get_main_contract();
    const bool current_here = current && current->get_employer() == club;
    int8_t guide_status = squad_status;
    // A status already on the contract guides the wage. With none, or with 7, it comes from his
    // current contract at this club, and failing that it is 4 above the age of 22 and 6 otherwise.
    if (guide_status <= 0 || guide_status == 7)
        guide_status = current_here ? current->get_squad_status() : age > 22 ? 4 : 6;
    const uint8_t guide_job = job != 0 ? job : player ? job_codes::player : 2;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    const int32_t guideline = finance ? finance->get_wage_guideline(person, guide_job, guide_status)
                                      : default_wage_guideline;
    const int8_t state = finance ? finance->get_financial_state() : 0;

    // Step 3: his standing at the club.
    int8_t status = 4;
    if (player) {
        status = int8_t(person->get_squad_status_at(team));
        // Values outside 1 to 8, and 7 itself, are replaced by 6 for a player under 24 and 4 for
        // an older one.
        if (status <= 0 || status == 7 || status > 8)
            status = age < 24 ? 6 : 4;
    }

    // Step 4: the job and the status.
    CONTEXT context = make_context(person, club, transfer_fee, 0);
    if (full) {
        // Job 0 means that the caller leaves the choice open, and demand_job then overwrites it.
        full->set_job(job);
        if (job == 0)
            demand_job(context, *full);
        demand_squad_status(context, *full, status);
    } else {
        squad_status = player ? status : no_squad_status;
    }
    static const int8_t standings[7] = {-100, 70, 55, 25, 0, 0, -25};
    // Reads the squad status that was just set. Entry 0 is never used, and a status outside 1 to
    // 6, as for staff, gives -100.
    status_standing = squad_status >= 1 && squad_status <= 6 ? standings[squad_status] : -100;

    // Step 5: the special cases of the wage.
    uint8_t special = 0;
    const TEAM_CONTAINER *his_club = person->get_club();
    const int16_t world = player ? player->get_world_reputation() : 0;
    const QV_SHORT_DATE now = today();
    // The first match wins, so a high fee outranks the rest. Case 3 needs no fee, a world
    // reputation above 6750 and either no club or a contract ending today. Case 4 is a move to a
    // clearly bigger club, or the move of a well-known player with over a year left at a strong
    // club. Only players pass the case on to the wage.
    if (transfer_fee > 17500000) {
        special = 1;
    } else if (transfer_fee > 7500000) {
        special = 2;
    } else if (transfer_fee <= 0 && world > 6750 &&
               (!his_club || (current && current->end_date.get_value() == now.get_value()))) {
        special = 3;
    } else if (his_club && his_club != club &&
               ((his_club->get_reputation() + 500 < club->get_reputation() && club->get_reputation() > 4250) ||
                (current && current->days_until_end(&now) > 365 && his_club->get_reputation() > 4750 &&
                 world > 5750))) {
        special = 4;
    }

    // Step 6: the demand.
    const uint8_t own_job = get_job();
    double d = calculate_weekly_wage(person, club, guideline, squad_status, own_job, player ? special : 0, wage_flags);
    if (player)
        context.transfer_value = transfer_value_for(player, club);
    const bool renewal = his_club == club;
    const int32_t days_left = current ? current->days_until_end(&now) : 0;
    const uint32_t low = current ? current->get_happiness_low() : 0;
    const uint32_t high = current ? current->get_happiness_high() : 0;
    const ACTUAL_PERSON *actual = dynamic_cast<const ACTUAL_PERSON *>(person);
    int32_t approaches = actual ? actual->get_approaching_club_count() : 0;
    // For someone from elsewhere this club itself counts as one that approaches him.
    if (approaches == 0 && !renewal)
        approaches = 1;

    // 6.1: what he has now.
    if (current && has_end_date(*current)) {
        // A new club has to match at least what he earns now.
        if (!renewal) {
            d = std::max(d, double(current->weekly_wage));
        } else if (d < current->weekly_wage && low == 0 && high == 0 && player) {
            // When a contented player's new figure is below his present wage, the two are blended,
            // and the weight is the share of the lower one. In state 0 with a3 10 and both
            // relation levels 0 it is 0.3, so 10000 now and 6000 worked out give 8800.
            double weight = 0;
            switch (state) {
            case 0:
                weight = 0.2;
                break;
            case 1:
                weight = 0.1;
                break;
            case -2:
                weight = 0.5;
                break;
            case -1:
                weight = 0.35;
                break;
            default:
                break;
            }
            weight += 0.01 * a3 + 0.005 * person->get_relation_level_kind3(club) -
                      0.005 * person->get_relation_level_kind4(club);
            // Within 0 and 1 the blend cannot fall outside the two wages.
            weight = std::clamp(weight, 0.0, 1.0);
            d = double(clamp_to_int32((1 - weight) * current->weekly_wage + weight * d));
        }
    }

    if (player) {
        // 6.2: how he would fit the squad.
        const int32_t fit = player->get_squad_fit(club, true, squad_status);
        // The better the fit, the less he asks. A fit of 5000 leaves the demand unchanged, 2500
        // gives 1.25 and 7500 or more gives 0.75; a fit of 0 gives 2, and below that it rises
        // further.
        double m = fit > 0 ? 1 + (5000 - std::min(fit, 7500)) * 0.0001 : 2 - 0.0002 * fit;
        if (his_club && his_club != club && club->is_comparable_club(his_club))
            m += a3 < 5 ? 0.05 : 0.0125 * a3;
        // Several interested clubs raise the demand unless a3 is high. With 3 clubs, a3 below 8
        // multiplies by 1.2 and a3 below 13 by 1.1. With fewer than two, a low a4 takes off 5
        // percent.
        if (approaches < 2) {
            if (a4 < 6)
                m *= 0.95;
        } else if (a3 < approaches + 5) {
            m *= 1.2;
        } else if (a3 < approaches + 10) {
            m *= 1.1;
        }

        // 6.3: the caps of a renewal.
        if (renewal) {
            if (a5 + a3 + happiness < 0)
                m = (a3 + happiness + 1) * m;
            // The cap comes after all the factors above, so none of them can carry a renewal
            // beyond it.
            m = std::min(m, renewal_cap(*person, context, low, high, days_left, team));
        }

        // 6.4: the multiplier on the demand.
        if (m < 0.5) {
            d = double(clamp_to_int32(0.5 * d));
        } else {
            m = std::min(m, 4.0);
            // Above 1, small wages rise by at least 500 * m and large ones by at most 10000 * m.
            // With m 1.5, a demand of 1000 becomes 1750 rather than 1500, and 40000 becomes 55000
            // rather than 60000.
            if (m < 1)
                d = double(clamp_to_int32(m * d));
            else
                d = double(clamp_to_int32(std::min(d + 10000 * m, std::max(m * d, d + 500 * m))));
        }

        // 6.5: a club short of budget pulls the demand towards what it can pay.
        if (fit > 0 && (wage_flags & 0x01) && guideline < d) {
            // What the club can pay is its guideline, but in a renewal not less than he earns
            // already.
            double limit = guideline;
            if (renewal && current)
                limit = std::max(double(current->weekly_wage), limit);
            // q is how far he gives way, in twentieths: 0 keeps his demand and 20 moves it all the
            // way to the club's figure.
            double q;
            if (renewal) {
                // He yields more as his contract runs out and less when other clubs are
                // interested. With 60 days left and one other club, 300 / 10 / 2 gives 15. With
                // 360 days or more left he does not yield.
                q = days_left > 359 ? 0 : (360 - days_left) / 10 / (approaches + 1);
                if (days_left <= 359 && age > 28)
                    q += 2 * (age - 28);
            } else {
                // Bit 8 is the wish for a new challenge, which makes him readier to accept less
                // from another club.
                const double challenge = (low & 0x100) ? 10 : 0;
                if (current && his_club) {
                    q = challenge;
                    if (player->is_transfer_listed())
                        q += 10;
                    // Each 4000 above a wage of 40000 adds one twentieth, so 60000 adds 5. A
                    // negative standing adds a fifth of its size, -25 giving 5.
                    if (current->weekly_wage > 40000)
                        q += (current->weekly_wage - 40000) * 0.00025;
                    if (current->status_standing < 0)
                        q -= 0.2 * current->status_standing;
                    // Counts only while he holds a reason: negative happiness raises q and
                    // positive happiness lowers it.
                    if (low != 0 || high != 0)
                        q -= 0.2 * current->happiness;
                } else {
                    q = 0.5 * person->get_days_at_club(true) + challenge + 10;
                }
                if (age > 28)
                    q += 2 * (age - 28);
            }
            // Outside 0 to 20 the weighted mean below would overshoot one of its two figures.
            q = std::clamp(q, 0.0, 20.0);
            // With a demand of 50000 the divisor is 4 and b is 12500, so a limit of 30000 takes
            // its place. With q 10 the demand becomes (50000 * 10 + 30000 * 10) * 0.05 = 40000.
            const double b = double(clamp_to_int32(d / (d * 0.00002 + 3)));
            const double g = b < limit ? limit : b;
            d = double(clamp_to_int32((d * (20 - q) + q * g) * 0.05));
        }
    }

    // 6.6: a renewal never asks less than his contract with his club pays.
    if (renewal && current && finance && state != -2) {
        const TEAM_BASE *first_team = person->get_contract_first_team();
        const CONTRACT *with_club = first_team ? person->get_contract_with(first_team) : nullptr;
        if (with_club && has_end_date(*with_club))
            d = std::max(d, double(with_club->weekly_wage));
    }

    // Step 7: above the guideline only when the club allows it.
    if (!(wage_flags & 0x01))
        d = std::min(d, double(guideline));

    // Step 8: the terms, in their order.
    context.demanded_wage = clamp_to_int32(d);
    // A contract of a simpler kind has no further terms to set.
    if (!full) {
        weekly_wage = context.demanded_wage;
        return;
    }
    // The order matters. Full time may halve the wage, which must reach weekly_wage before the
    // bonuses are worked out as shares of it, and the length code must be set before the wage
    // clauses look at it.
    demand_full_time(context, *full);
    weekly_wage = context.demanded_wage;
    demand_length(context, *full, current);
    demand_bonuses(context, *full);
    demand_signing_on_fee(context, *full);
    demand_release_clauses(context, *full);
    demand_wage_clauses(context, *full, true);
}

// This contract holds what he demands and is compared with the offered one. Each term is turned
// into a weekly amount, the amounts are summed, and each term that falls too far short sets its
// flag in complaints.
int32_t FULL_CONTRACT::value_offer(PERSON *person, const CONTRACT *offered, uint32_t &complaints,
                                   int32_t &detail) const
{
    complaints = 0;
    detail = 0;
    // A tenth of the demanded wage, as a negative amount. For single terms it is held between
    // -2500 and -100, so a wage of 500 still tolerates 100 and one of 40000 only 2500; the total
    // is judged by the figure before clamping.
    const int32_t threshold_unclamped = weekly_wage / -10;
    const int32_t threshold = std::clamp(threshold_unclamped, -2500, -100);
    if (!person || !offered)
        return 0;
    const CONTEXT context = make_context(person, get_employer(), -1, weekly_wage);
    // 64 bits wide, so the sum of the terms cannot overflow even when several of them sit at the
    // int32 limits.
    int64_t total = 0;
    const auto weigh = [&](double value, uint32_t flag) {
        const int32_t whole_value = clamp_to_int32(value);
        total += whole_value;
        // Each term is judged by itself, so a generous wage does not hide a poor clause from the
        // complaints.
        if (whole_value < threshold)
            complaints |= flag;
    };
    weigh(value_job(context, *this, *offered), complaint_flags::job);
    weigh(double(offered->weekly_wage) - weekly_wage, complaint_flags::basic_wage);
    weigh(value_squad_status(context, *this, *offered), complaint_flags::squad_status);
    weigh(value_length(context, *this, *offered), complaint_flags::contract_length);
    weigh(value_appearance_bonus(context, *this, *offered), complaint_flags::appearance_bonus);
    weigh(value_goal_bonus(context, *this, *offered), complaint_flags::goal_bonus);
    weigh(value_assist_bonus(context, *this, *offered), complaint_flags::assist_bonus);
    weigh(value_clean_sheet_bonus(context, *this, *offered), complaint_flags::clean_sheet_bonus);
    weigh(value_signing_on_fee(*this, *offered), complaint_flags::signing_on_fee);
    weigh(value_full_time(*this, *offered), complaint_flags::full_time);
    weigh(value_minimum_fee_release(*this, *offered), complaint_flags::minimum_fee_release);
    weigh(value_relegation_release(*this, *offered), complaint_flags::relegation_release);
    weigh(value_non_promotion_release(*this, *offered), complaint_flags::non_promotion_release);
    // He complains of a missing yearly rise only when none is offered at all.
    weigh(value_yearly_rise(*this, *offered),
          offered->find_clause(clause_kinds::yearly_wage_rise) ? 0 : complaint_flags::yearly_wage_rise);
    weigh(value_status_wage_clause(*this, *offered, clause_kinds::promotion_wage_rise),
          complaint_flags::promotion_wage_rise);
    weigh(value_status_wage_clause(*this, *offered, clause_kinds::relegation_wage_drop),
          complaint_flags::relegation_wage_drop);
    // When no single term falls short, the basic wage is named, even for an offer that is good
    // overall. Complaints therefore do not show that the offer is bad; the returned total does.
    if (complaints == 0)
        complaints = complaint_flags::basic_wage;
    // A small shortfall counts as even. With a demanded wage of 5000, a total of -400 gives 0
    // while -500 is returned as it is.
    if (total < 0 && total > threshold_unclamped)
        return 0;
    return clamp_to_int32(double(total));
}

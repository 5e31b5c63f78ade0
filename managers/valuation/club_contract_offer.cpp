#include "managers/valuation/club_contract_offer.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "database/persons/player_injury.h"
#include "foundation/number_clamp.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer.h"

#include <algorithm>
#include <memory>

namespace club_contract_offer {

namespace {

// Money is kept in 32 bits; every product of it is worked out wide and held there.
int32_t money(double value)
{
    return clamp_to_int32(value);
}

} // namespace

int32_t release_clause_floor(bool with_transfer, int32_t fee)
{
    if (!with_transfer)
        return 50000;
    if (fee <= 50000)
        return 100000;
    if (fee <= 1000000)
        return money((double(fee) - 50000) * 2.5 + 100000);
    if (fee <= 5000000)
        return money((double(fee) - 1000000) * 1.5 + 2425000);
    return money((double(fee) - 5000000) * 1.25 + 8425000);
}

int32_t club_wage_offer(const CLUB_FINANCE_BASE &finance, const PERSON &person, uint8_t job,
                        int8_t squad_status, double factor)
{
    if (job != job_codes::player)
        return finance.get_wage_guideline(&person, job, 0);
    // Only a factor that reaches a whole step raises the offer: 1.5 keeps it, 3 doubles it.
    const int64_t steps = clamp_to_int64((factor + 1) * 0.5);
    return money(double(finance.get_wage_guideline(&person, job_codes::player, squad_status)) *
                 double(steps));
}

double effective_age(int32_t age, int32_t goalkeeper_rating, int32_t attribute_4, int32_t stamina,
                     int32_t natural_fitness)
{
    if (goalkeeper_rating >= 15)
        return age - 2;
    return age - 0.4 * ((attribute_4 + stamina + natural_fitness) / 3.0 - 15);
}

int32_t length_limit_year(double effective_age, bool youngster, int32_t club_reputation,
                          int32_t local_reputation, int32_t year)
{
    if (effective_age > 34 || youngster)
        return year + 1;
    if (effective_age > 31)
        return year + 2;
    if (effective_age > 29 && club_reputation > 1.2 * local_reputation)
        return year - int32_t(effective_age + 0.5) + 34;
    return 0;
}

void limit_length(CONTRACT &contract, int32_t limit_year)
{
    if (limit_year <= 0 || contract.end_date.get_year() <= limit_year)
        return;
    contract.end_date = QV_SHORT_DATE(contract.end_date.get_day_of_year(), uint16_t(limit_year));
    contract.weekly_wage = money(contract.weekly_wage * 1.1);
}

int32_t cap_by_value(CONTRACT &contract, int32_t club_offer, double effective_age,
                     int32_t national_reputation, const QV_SHORT_DATE &today)
{
    if (contract.weekly_wage < 10001 || effective_age <= 30)
        return club_offer;
    int64_t weeks = contract.end_date.get_approx_days_since(today) / 7;
    int64_t total = int64_t(contract.weekly_wage) * weeks;
    const double n = national_reputation;
    const double b = std::min(n * n * 0.00013333333333333334, 8000.0);
    double d = (effective_age - 30) * (effective_age - 30);
    if (d <= 1)
        d = 1;
    const int64_t worth = clamp_to_int64(b * b / d);
    if (total > 1.5 * double(worth)) {
        // Each step buys a year off the contract with a tenth more wage; the end date is
        // left as it was.
        while (weeks >= 105) {
            contract.weekly_wage = money(contract.weekly_wage * 1.1);
            weeks -= 52;
            total = int64_t(contract.weekly_wage) * weeks;
            if (total <= worth)
                return club_offer;
        }
    }
    if (total > worth && weeks > 0)
        return std::min<int64_t>(club_offer, worth / weeks);
    return club_offer;
}

bool is_gap_too_wide(int32_t demand, int32_t club_offer)
{
    // In whole numbers, so that a demand of exactly 1.4 times the offer is never taken for
    // a hair more.
    return int64_t(demand) * 10 > int64_t(club_offer) * 14;
}

void meet_club_offer(CONTRACT &contract, int32_t club_offer)
{
    if (contract.weekly_wage <= club_offer)
        return;
    const double ratio = double(contract.weekly_wage) / std::max(club_offer, 1);
    contract.set_signing_on_fee(money(contract.get_signing_on_fee() * ratio));
    contract.weekly_wage = club_offer;
}

} // namespace club_contract_offer

namespace {

namespace cco = club_contract_offer;

QV_SHORT_DATE game_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// His birthday in the year; 29 February falls on the 28th in other years.
QV_SHORT_DATE birthday_in(const PERSON &person, int32_t year)
{
    const QV_SHORT_DATE born = person.get_date_of_birth();
    const int32_t month = born.get_month();
    const int32_t day =
        std::min(born.get_day_of_month(), QV_SHORT_DATE::get_days_in_month(month, uint16_t(year)));
    QV_SHORT_DATE date;
    date.set_date(day, month, uint16_t(year), 0);
    return date;
}

// Talks that failed may still bring an unsettled, wanted player to the human clubs.
void announce_failed_talks(PERSON &person, const CONTRACT *current, uint8_t job, uint8_t announce)
{
    if (job != job_codes::player || person.get_transfer_tier() == 0 || announce == 0)
        return;
    if (person.get_attribute_2() >= 10 && !(current && current->happiness < -25))
        return;
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->send_agent_approaches(&person);
}

} // namespace

bool ACTUAL_PERSON::convert_contract(LEAGUE_CONTRACT *converted, const CONTRACT *full)
{
    if (!converted)
        return false;
    CONTRACT *listed = nullptr;
    for (int32_t i = 0; i < contracts.get_count() && !listed; ++i)
        if (full && contracts.get(i) == full)
            listed = contracts.get(i);
    for (int32_t i = 0; i < contracts.get_count() && !listed; ++i)
        if (converted->get_employer() && contracts.get(i)->get_employer() == converted->get_employer())
            listed = contracts.get(i);
    if (!listed || listed == converted)
        return false;
    CLUB *body = dynamic_cast<CLUB *>(converted->get_employer());
    if (!body)
        body = dynamic_cast<CLUB *>(listed->get_employer());
    TEAM_BASE *placed = listed->get_contract_kind() == contract_kinds::league
                            ? static_cast<LEAGUE_CONTRACT *>(listed)->get_allocated_team()
                            : nullptr;
    converted->convert_from(body, *listed);
    if (placed)
        converted->set_allocated_team(placed);
    if (ACTUAL_PLAYER *player = as_actual_player(this)) {
        const int16_t happiness = player->get_contract_happiness(listed, converted);
        if (happiness != 255)
            converted->happiness = int8_t(happiness);
    }
    replace_contract(converted, listed);
    return true;
}

bool ACTUAL_PERSON::make_contract_offer(TEAM_CONTAINER *club, TRANSFER_OFFER *offer, double wage_factor,
                                        uint8_t mode, uint8_t announce, uint8_t reason)
{
    // 1-2. Who offers, and the offers that cannot be made at all.
    TEAM_CONTAINER *c = club ? club : get_club();
    TEAM_BASE *first = c ? c->get_first_team() : nullptr;
    CLUB *first_club = first ? first->get_club() : nullptr;
    if (!first_club)
        return false;
    const auto *first_side = dynamic_cast<const TEAM *>(first);
    if (first_side && first_side->is_human_managed(false))
        return false;
    CLUB_FINANCE_BASE *finance = first_club->get_finance();
    if (!finance || is_retired() || has_agreed_move())
        return false;
    const QV_SHORT_DATE today = game_today();
    ACTUAL_PLAYER *player = as_actual_player(this);
    if (player) {
        const PLAYER_INJURY *injury = player->get_injury_count() > 0 ? player->get_injury(0) : nullptr;
        if (injury && injury->get_days_left(&today) > 70)
            return false;
    }

    // 3-4. The fee and the job.
    int32_t fee = 0;
    uint8_t job = 0;
    if (offer) {
        fee = offer->get_value_of_offer_to_buying_team(true);
        job = offer->get_job();
    } else {
        job = get_club_job() != 0 ? get_club_job() : get_national_job();
    }
    if (job == 0)
        return false;

    // 5-6. The terms he expects; a league body holds a player's contract itself.
    std::unique_ptr<CONTRACT> k(new FULL_CONTRACT);
    k->setup_terms(this, first_club, 1, fee, job);
    if (player && c->is_league_body()) {
        auto *league = new LEAGUE_CONTRACT;
        // The terms are new and no contract of his, and the league contract holds no
        // employer yet, so none of his matches: his own contracts stay as they are and the
        // offer keeps the terms built for it, held by the league body.
        if (!convert_contract(league, k.get()))
            league->convert_from(static_cast<CLUB *>(c), *k);
        k.reset(league);
    }

    // 7-8. The wage factor, and the floor of a release clause.
    k->set_signing_on_fee(clamp_to_int32(k->get_signing_on_fee() * wage_factor));
    k->weekly_wage = clamp_to_int32(k->weekly_wage * wage_factor);
    if (CONTRACT_CLAUSE *release = k->get_cheapest_release_clause())
        release->value = std::max(release->value, cco::release_clause_floor(offer != nullptr, fee));

    // 9-10. What the club can pay, and what his age and standing allow.
    int32_t w = cco::club_wage_offer(*finance, *this, job, k->get_squad_status(), wage_factor);
    const CONTRACT *current = get_main_contract();
    if (player && job == job_codes::player) {
        const int32_t age = get_age(nullptr);
        const double e = cco::effective_age(age, player->get_goalkeeper_rating(), get_attribute_4(),
                                            player->get_stamina(), player->get_natural_fitness());
        const bool youngster = current && current->get_squad_status() == 6;
        cco::limit_length(*k, cco::length_limit_year(e, youngster, c->get_reputation(),
                                                     player->get_home_reputation(), today.get_year()));
        w = cco::cap_by_value(*k, w, e, player->get_current_reputation(), today);
    }

    // 11. A contract that runs as long already; a youth player is kept to his side's age.
    if (current) {
        if (current->get_end_date().get_year() >= k->get_end_date().get_year())
            return false;
        const auto *employer = dynamic_cast<const CLUB *>(current->get_employer());
        const TEAM *youth = employer ? employer->get_youth_team() : nullptr;
        const int32_t age = get_age(nullptr);
        if (player && youth && age < youth->get_age_limit() && reason != 1 && reason != 2)
            k->end_date = birthday_in(*this, today.get_year() + youth->get_age_limit() - age);
    }

    // 12-14. Too far apart, the talks fail; close enough, the club meets him.
    if (cco::is_gap_too_wide(k->weekly_wage, w)) {
        announce_failed_talks(*this, current, job, announce);
        return false;
    }
    cco::meet_club_offer(*k, w);
    const COMP *league = first_club->get_division();
    if (league && (league->get_transfer_flags() & comp_flags::league_contracts) && job_is_player(job) &&
        k->get_contract_kind() == contract_kinds::full && league->get_league_body_club()) {
        auto *held = new LEAGUE_CONTRACT;
        held->convert_from(league->get_league_body_club(), *k);
        k.reset(held);
    }

    // 15. Other modes only ask whether an offer could be made.
    if (mode != 0 && !(mode == 1 && current && current->get_end_date().is_after(today.add_days(365))))
        return true;

    // 16. The offer goes to the contract manager; a person with nothing else on the table
    // has already said yes.
    CONTRACT_MANAGER *contracts_process = get_contract_manager();
    if (!contracts_process)
        return false;
    auto filed = std::make_unique<CONTRACT_OFFER>();
    filed->init(k.release());
    if (get_contract_offer_count() == 0 && get_transfer_offer_count() == 0)
        filed->set_state(contract_offer_states::accepted);
    if (!contracts_process->add_contract_offer(this, filed.get()))
        return false;
    filed.release();
    return true;
}

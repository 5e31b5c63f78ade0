/*
 * Works out what a club and a person bring to a contract negotiation and turns the resulting terms
 * into an offer. setup() resets the terms and the basic facts; negotiate() then gathers wage
 * averages, caps, rules, expected terms and an estimate, in that order, because the opening demand
 * is chosen from them near its end. The context keeps the facts, while CONTRACT_OFFER_STATE
 * carries the terms being bargained over. build_contract_offer() copies those terms into a new
 * contract, and write() and read() pass the context through a stream in one fixed field order.
 */
#include "managers/contracts/contract_offer_context.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract_offer.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/data_stream.h"
#include "game/game.h"
#include "managers/contracts/contract_manager.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/shortlist_entry.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint8_t default_squad_status = 2;
constexpr uint8_t backup_status = 4;
constexpr uint8_t youngster_status = 6;
constexpr uint8_t not_needed_status = 7;
// The lengths are codes of a single bit each, which negotiate() tests against the contract_lengths
// mask.
constexpr uint8_t estimate_length = 4;
constexpr uint8_t current_wage_length = 8;
constexpr int32_t fallback_wage = 100;
constexpr uint8_t youngster_age = 24;
constexpr uint8_t veteran_age = 33;
// The terms modes of the expected contract: hard bargaining keeps any wage above the one
// weighed against and ignores his band.
constexpr uint8_t firm_terms = 3;
constexpr uint8_t open_terms = 1;
constexpr uint8_t index_only = 0;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// A date counts as empty when it equals a default-built one.
bool is_empty_date(const QV_SHORT_DATE &date)
{
    return date.get_value() == QV_SHORT_DATE().get_value();
}

// None both for no team and for a team whose owner is not a CLUB, so callers must test the result.
CLUB *club_of(const TEAM_BASE *team)
{
    return team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
}

COMP *league_of(const TEAM_BASE *team)
{
    const CLUB *club = club_of(team);
    return club ? club->get_division() : nullptr;
}

bool reads_date(DATA_STREAM &stream, QV_SHORT_DATE &date)
{
    return date.unpack(stream);
}

// How hard he bargains: 0 plainly, 1 firmly, 2 hard. No person keeps a stance of his own,
// so everyone bargains plainly.
uint8_t get_negotiating_stance(const PERSON &person)
{
    return 0;
}

// Whether his present contract gives him cause to hold out for his full terms: he has
// asked for an improved contract or to match his teammates' pay.
bool has_contract_status_concern(PERSON &person)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(&person);
    return actual && actual->has_main_contract_flags();
}

// The wage the judge thinks the person would accept at the club for the job, with the
// signing-on fee that goes with it: the wage the person himself would ask, and no fee.
int32_t judge_wage_demand(PERSON &judge, PERSON *person, CLUB *club, uint8_t job, int32_t &signing_fee)
{
    signing_fee = 0;
    return CONTRACT::calculate_weekly_wage(person, club, -1, -1, job, 0, 0);
}

// The rules ask every new contract to carry a minimum fee release clause.
bool requires_release_clause(const TRANSFER_RULES *rules)
{
    const TRANSFER_RULE *rule = rules ? rules->find_contract_clause_rule() : nullptr;
    return rule && rule->kind == 0;
}

} // namespace

// Starts a negotiation afresh and must run before negotiate(), which relies on the person, the
// team, the offer date and the zeroed values set here. A wage of -1 means that none is worked out
// yet.
void CONTRACT_OFFER_CONTEXT::setup(CONTRACT_OFFER_STATE &state, PERSON *for_person, TEAM_BASE *for_team,
                                   uint8_t job, int32_t offer_number, bool is_renewal)
{
    person = for_person;
    team = for_team;
    renewal = is_renewal ? 1 : 0;
    CLUB *club = club_of(team);
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    state.squad_status = player && club ? player->get_squad_status(club) : default_squad_status;
    state.job = job;
    state.start_option = 0;
    state.contract_flag = 1;
    state.wage = -1;
    state.length = 0;
    state.signing_fee = 0;
    std::fill(std::begin(state.bonuses), std::end(state.bonuses), 0);
    current_wage = 0;
    current_team = nullptr;
    current_league = nullptr;
    years_left = 0;
    offer_date = today();
    wage_room = 0;
    release_clause_required = 0;
    const COMP *league = league_of(team);
    // A flag of the club's division decides the kind of contract; a club without a division gets a
    // full one.
    state.kind = league && (league->get_transfer_flags() & comp_flags::league_contracts)
                     ? contract_kinds::league
                     : contract_kinds::full;
    wage_estimate = -1;
    assistant_status = backup_status;
    expected_wage = -1;
    expected_signing_fee = -1;
    const PLAYER *as_player = PERSON::as_player(person);
    // A person who is no player, or a team without a club, counts as suitable, so the fit test in
    // open_demands() does not rule out his expected terms.
    squad_fit =
        as_player && club ? as_player->get_squad_fit(club, false, int8_t(state.squad_status)) : suitable_fit;
    // The two flags cannot both be set: the first needs attribute 2 at 15 or more, the second at 6
    // or less.
    attribute_flag_a = person && person->get_attribute_2() >= 15 ? 1 : 0;
    attribute_flag_b = person && person->get_attribute_1() <= 6 && person->get_attribute_2() <= 6 ? 1 : 0;
    // Without a person the age is 255, which falls on the older side of both age limits used
    // later.
    age = person ? person->get_age(nullptr) : 255;
    stance = 0;
    (void)offer_number;
}

// Gathers the facts first and settles the terms last. The expected terms come before the estimate,
// which may be a share of the expected wage, and both come before open_demands(), which chooses
// between them.
void CONTRACT_OFFER_CONTEXT::negotiate(CONTRACT_OFFER_STATE &state, int32_t offer_number,
                                       const CONTRACT *existing)
{
    stance = person ? get_negotiating_stance(*person) : 0;
    const CLUB *club = club_of(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // What the wage budget leaves after the present wages; it stays 0 for a club without full
    // finances.
    if (finance && finance->is_full_finance())
        wage_room = finance->calculate_wage_budget() - finance->get_wage_total();
    fill_averages();
    fill_maximums(state.job);
    fill_player_facts();
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (transfers)
        transfers->fill_contract_rules(*this);
    choose_start_option(state, offer_number);
    // A length the mask does not allow is replaced by the lowest bit the mask holds: lengths 4 and
    // 8 make a mask of 12, and 12 & -12 is 4. An empty mask leaves 0.
    if (!(state.length & contract_lengths))
        state.length = contract_lengths ? uint8_t(contract_lengths & -contract_lengths) : 0;
    fill_job_options(state);
    fill_expected_terms(state);
    fill_estimate(state);

    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(team) : nullptr;
    release_clause_required = requires_release_clause(rules) ? 1 : 0;
    if (release_clause_required)
        if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(person)) {
            // The release fee is five times the asking price: 2000000 gives 10000000.
            const CONTRACT_CLAUSE clause{clause_kinds::minimum_fee_release, 5 * player->get_asking_price()};
            state.clauses.add(clause);
        }

    open_demands(state, existing);

    COMP *league = league_of(team);
    league_flag = league && league->get_league_level() > 0 ? 1 : 0;
    league_active = league && league->is_active(true) ? 1 : 0;

    // Done after the demands are opened, which can leave status 0 or 7, and before the cap, which
    // is looked up by status. A player of 22 becomes 6, one of 30 becomes 4.
    if (state.squad_status == 0 || state.squad_status == not_needed_status)
        state.squad_status = age < youngster_age ? youngster_status : backup_status;
    // A status beyond the table is not looked up but takes the uncapped wage. The caps can lower a
    // term but never raise it.
    const int32_t cap = state.squad_status < status_count ? maximum_wages[state.squad_status] : uncapped_wage;
    state.wage = std::min(state.wage, cap);
    wage_estimate = std::min(wage_estimate, cap);
    state.signing_fee = std::min(state.signing_fee, maximum_signing_fee);
}

// Averages wages by squad status over the players, coaches and physios of every team the owner
// has.
void CONTRACT_OFFER_CONTEXT::fill_averages()
{
    int64_t sums[status_count] = {};
    int32_t counts[status_count] = {};
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    for (int32_t t = 0; club && t < club->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(club->get_team(t));
        if (!side)
            continue;
        auto add = [&](PERSON *member) {
            if (!PERSON::as_actual_person(member) || member->is_virtual())
                return;
            // A member without a contract with this side is counted by his main contract.
            const CONTRACT *contract = member->get_contract_with(side);
            if (!contract)
                contract = member->get_main_contract();
            if (!contract || (contract->get_kind() != contract_kinds::full &&
                              contract->get_kind() != contract_kinds::league))
                return;
            const int8_t status = contract->get_squad_status();
            // The status is an index into both arrays, so a value outside them is dropped first.
            if (status < 0 || status >= status_count)
                return;
            sums[status] += contract->weekly_wage;
            ++counts[status];
        };
        for (int32_t i = 0; i < side->get_players().get_count(); ++i)
            add(side->get_players().get(i).get());
        for (int32_t i = 0; i < side->get_coaching_staff().get_count(); ++i)
            add(side->get_coaching_staff().get(i).get());
        for (int32_t i = 0; i < side->get_physio_staff().get_count(); ++i)
            add(side->get_physio_staff().get(i).get());
    }
    // Wages of 1000 and 2001 average 1500, the fraction dropped. A status nobody holds gets -1,
    // which keeps it apart from a group paid nothing.
    for (int32_t s = 0; s < status_count; ++s)
        average_wages[s] = counts[s] ? int32_t(sums[s] / counts[s]) : -1;
}

// Without finances the caps keep the values they had.
void CONTRACT_OFFER_CONTEXT::fill_maximums(uint8_t job)
{
    const CLUB *club = club_of(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (!finance)
        return;
    for (int32_t s = 0; s < status_count; ++s)
        maximum_wages[s] = finance->get_wage_guideline(person, job, s);
    maximum_signing_fee = std::min(finance->get_signing_fee_limit(person), signing_fee_ceiling);
}

void CONTRACT_OFFER_CONTEXT::fill_player_facts()
{
    if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(person)) {
        asking_price = player->get_asking_price();
        if (const PLAYING_DATA *data = player->get_playing_data())
            positions = data->get_positions().get_flags();
    }
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!contract)
        return;
    current_wage = contract->weekly_wage;
    present_squad_status = contract->get_squad_status();
    const TEAM_CONTAINER *employer = contract->get_employer();
    current_team = employer ? employer->get_first_team() : nullptr;
    // On a league contract the team comes from the allocated club rather than from the employer,
    // and is none while he has no allocated club.
    if (contract->get_kind() == contract_kinds::league) {
        const CLUB *allocated = contract->get_allocated_club();
        current_team = allocated ? allocated->get_first_team() : nullptr;
        current_league = person->get_league_body_comp();
    }
    current_end_date = contract->get_end_date();
    // Counts calendar years, not full ones: December of one year to June of the next gives 1. An
    // empty end date leaves the 0 from setup().
    if (!is_empty_date(current_end_date))
        years_left = int16_t(current_end_date.get_year() - offer_date.get_year());
}

// Does its work just for offer number -1 and a person whose contract is not with this team. It
// tries both ways of signing him and notes a compensation of -1 where one is closed.
void CONTRACT_OFFER_CONTEXT::choose_start_option(CONTRACT_OFFER_STATE &state, int32_t offer_number)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers || offer_number != -1 || !person || person->get_contract_first_team() == team)
        return;
    QV_SHORT_DATE end_date;
    int32_t compensation = 0;
    if (transfers->can_approach_for_free_transfer(person, team, free_transfer_start, end_date, compensation))
        free_transfer_compensation = compensation;
    else
        free_transfer_compensation = -1;
    int32_t fee = 0;
    if (transfers->get_approach_terms(person, team, signing_start, fee, signing_date))
        signing_compensation = fee;
    else
        signing_compensation = -1;
    // A choice already made stands, though both compensations above have been refreshed.
    if (state.start_option)
        return;
    // The cheaper way wins and a tie goes to signing_start: 100000 against 250000 picks the free
    // transfer, 250000 against 250000 does not. With both ways closed the free transfer start is
    // used.
    if (signing_compensation == -1)
        state.start_option = free_transfer_start;
    else if (free_transfer_compensation >= 0 && free_transfer_compensation < signing_compensation)
        state.start_option = free_transfer_start;
    else
        state.start_option = signing_start;
}

void CONTRACT_OFFER_CONTEXT::fill_job_options(const CONTRACT_OFFER_STATE &state)
{
    job_options.clear(false, false);
    const CONTRACT_MANAGER *contracts = get_contract_manager();
    if (!contracts)
        return;
    if (contracts->can_take_job(person, job_codes::player))
        job_options.add(job_codes::player);
    // On a league contract the player's job is the only one that can be offered.
    if (state.kind == contract_kinds::league)
        return;
    for (const uint8_t job : offered_jobs)
        if (contracts->can_take_job(person, job))
            job_options.add(job);
}

// Lets a scratch contract work out the terms he would want, then copies them out, clauses
// included, because that contract ends with this method.
void CONTRACT_OFFER_CONTEXT::fill_expected_terms(CONTRACT_OFFER_STATE &state)
{
    expected_clauses.clear(false, false);
    std::fill(std::begin(expected_bonuses), std::end(expected_bonuses), 0);
    CLUB *club = club_of(team);
    if (!PERSON::as_actual_person(person)) {
        expected_length = estimate_length;
        expected_wage = fallback_wage;
        return;
    }
    // Any one of these causes gives firm terms. The open terms are left for a person who bargains
    // above stance 0, is not renewing and has no concern about his contract.
    const bool firm = stance == 0 || renewal || has_contract_status_concern(*person);
    FULL_CONTRACT expected;
    expected.start_date = offer_date;
    expected.setup_terms(person, club, firm ? firm_terms : open_terms, -1, state.job);
    expected_wage = expected.weekly_wage;
    expected_end_date = expected.get_end_date();
    expected_length = expected.length_code;
    expected_signing_fee = expected.signing_on_fee;
    expected_bonuses[0] = expected.appearance_bonus;
    expected_bonuses[1] = expected.goal_bonus;
    expected_bonuses[2] = expected.assist_bonus;
    expected_bonuses[3] = expected.clean_sheet_bonus;
    for (int32_t i = 0; i < expected.get_clause_count(); ++i)
        if (const CONTRACT_CLAUSE *clause = expected.get_clause(i))
            expected_clauses.add(*clause);
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    // A negative status is raised to 0 first, since -1 cast to an unsigned byte would become 255.
    assistant_squad_status = player && club ? player->get_squad_status(club)
                                            : uint8_t(std::max<int8_t>(expected.get_squad_status(), 0));
}

// An assistant's view is used only for a playing job, and only when he is an actual non-player who
// does not play as well. Otherwise the wage is varied by the person's unique id.
void CONTRACT_OFFER_CONTEXT::fill_estimate(const CONTRACT_OFFER_STATE &state)
{
    estimated_signing_fee = 0;
    const auto *side = dynamic_cast<const TEAM *>(team);
    assistant = side ? side->get_assistant_manager() : nullptr;
    auto *judge = dynamic_cast<NON_PLAYER *>(assistant);
    if (judge && PERSON::as_actual_non_player(assistant) && !assistant->is_player() && person &&
        job_is_player(state.job)) {
        assistant_status = judge_squad_status(judge, person, team);
        wage_estimate =
            judge_wage_demand(*assistant, person, club_of(team), state.job, estimated_signing_fee);
        return;
    }
    // With no person the id 1 is used, which leaves the expected wage unchanged.
    wage_estimate = estimate_by_unique_id(person ? person->get_unique_id() : 1, expected_wage);
}

// The id fixes the deviation, so the same person is misjudged the same way each time. An expected
// wage of 1000 becomes 900 for id 9, 1000 for id 10 and 1100 for id 11.
int32_t CONTRACT_OFFER_CONTEXT::estimate_by_unique_id(int32_t unique_id, int32_t expected)
{
    switch (unique_id % 3) {
    case 0:
        return int32_t(expected * 0.9);
    case 2:
        return int32_t(expected * 1.1);
    default:
        return expected;
    }
}

// A renewal opens on the terms of the present contract and returns before the negotiation system
// is asked. Without a game, or with a system outside 1 to 3, the state keeps what it had.
void CONTRACT_OFFER_CONTEXT::open_demands(CONTRACT_OFFER_STATE &state, const CONTRACT *existing)
{
    if (renewal && existing) {
        state.clauses.clear(false, false);
        state.kind = existing->get_kind();
        // A status of -1 becomes 0, which negotiate() then turns into 6 or 4 by age.
        state.squad_status = uint8_t(std::max<int8_t>(existing->get_squad_status(), 0));
        const auto *full = dynamic_cast<const FULL_CONTRACT *>(existing);
        state.contract_flag = full && full->full_time != 0 ? 1 : 0;
        state.wage = existing->weekly_wage;
        state.length = existing->get_length_code();
        state.signing_fee = existing->get_signing_on_fee();
        state.bonuses[0] = existing->get_appearance_bonus();
        state.bonuses[1] = existing->get_goal_bonus();
        state.bonuses[2] = existing->get_assist_bonus();
        state.bonuses[3] = existing->get_clean_sheet_bonus();
        for (int32_t i = 0; i < existing->get_clause_count(); ++i)
            if (const CONTRACT_CLAUSE *clause = existing->get_clause(i))
                state.clauses.add(*clause);
        offer_date = today();
        return;
    }
    const bool expected_unusable = expected_wage < 0 || squad_fit <= unsuitable_fit;
    // For a person at stance 0 with usable expected terms, systems 1 and 2 open on those terms and
    // system 3 on the estimate.
    switch (get_game() ? get_game()->get_contract_negotiation_system() : 0) {
    case 1:
        if (expected_unusable || stance == 2)
            take_estimate(state, false);
        else
            take_expected(state);
        break;
    case 2:
        if (expected_unusable || stance == 1 || stance == 2)
            take_estimate(state, true);
        else
            take_expected(state);
        break;
    case 3:
        // Here the expected terms need all of this at once: a known wage, a fit below suitable, an
        // age under 33 and a stance of 1 or 2.
        if (expected_wage >= 0 && squad_fit < suitable_fit && age < veteran_age &&
            (stance == 1 || stance == 2))
            take_expected(state);
        else
            take_estimate(state, true);
        break;
    default:
        break;
    }
}

// The kind becomes full, as the terms were worked out on a FULL_CONTRACT. The job and the start
// option stay as they are.
void CONTRACT_OFFER_CONTEXT::take_expected(CONTRACT_OFFER_STATE &state)
{
    state.clauses.clear(false, false);
    state.kind = contract_kinds::full;
    state.squad_status = assistant_squad_status;
    state.contract_flag = 1;
    state.wage = expected_wage;
    state.length = expected_length;
    state.signing_fee = expected_signing_fee;
    std::copy(std::begin(expected_bonuses), std::end(expected_bonuses), std::begin(state.bonuses));
    for (int32_t i = 0; i < expected_clauses.get_count(); ++i)
        state.clauses.add(expected_clauses.get(i));
    offer_date = today();
}

// Takes the first wage that is not negative: the estimate, then his present wage, then 100.
// keep_status true replaces the state's squad status by the one that goes with that wage; false
// leaves it, except in the last case, which sets it either way. Bonuses and clauses are not
// touched.
void CONTRACT_OFFER_CONTEXT::take_estimate(CONTRACT_OFFER_STATE &state, bool keep_status)
{
    if (wage_estimate >= 0) {
        state.wage = wage_estimate;
        state.signing_fee = estimated_signing_fee;
        if (keep_status)
            state.squad_status = assistant_status;
        state.length = estimate_length;
    } else if (current_wage >= 0) {
        state.wage = current_wage;
        if (keep_status)
            state.squad_status = uint8_t(std::max<int8_t>(present_squad_status, 0));
        state.length = current_wage_length;
    } else {
        state.wage = fallback_wage;
        state.squad_status = backup_status;
        state.length = estimate_length;
    }
}

// The caller owns the returned offer. None for a team without a club or when memory runs out.
CONTRACT_OFFER *CONTRACT_OFFER_CONTEXT::build_contract_offer(const CONTRACT_OFFER_STATE &state) const
{
    CLUB *club = club_of(team);
    if (!club)
        return nullptr;
    auto *contract = new (std::nothrow) FULL_CONTRACT;
    auto *offer = new (std::nothrow) CONTRACT_OFFER;
    // Both are allocated before this test, and deleting a null pointer does nothing, so a single
    // failure still releases the other object.
    if (!contract || !offer) {
        delete contract;
        delete offer;
        return nullptr;
    }
    contract->set_employer(club);
    contract->weekly_wage = state.wage;
    contract->start_date = today();
    // Reckoned from the contract's start date, which must therefore be set first.
    contract->end_date = end_date_for_length_code(contract->start_date, length_rule, state.length);
    contract->set_squad_status(int8_t(state.squad_status));
    contract->transfer_status = 0;
    contract->happiness = 0;
    contract->squad_number = CONTRACT::no_squad_number;
    contract->status_standing = 0;
    contract->set_job(state.job);
    contract->full_time = state.contract_flag ? 1 : 0;
    contract->spare_c = 0;
    contract->spare_d = 0;
    contract->appearance_bonus = state.bonuses[0];
    contract->goal_bonus = state.bonuses[1];
    contract->assist_bonus = state.bonuses[2];
    contract->clean_sheet_bonus = state.bonuses[3];
    contract->length_code = state.length;
    contract->signing_on_fee = state.signing_fee;
    for (int32_t i = 0; i < state.clauses.get_count(); ++i)
        contract->add_clause(state.clauses.get(i).kind, state.clauses.get(i).value);
    // Only the offer is returned, so from here on the contract is reached through it.
    offer->init(contract);
    return offer;
}

// Fields go out in the order read() takes them in, so one added or moved here must change there
// too. List lengths are written as one byte, so a list must hold no more than 255 entries. The
// first failed write ends the method.
bool CONTRACT_OFFER_CONTEXT::write(DATA_STREAM &s, const DATABASE &database) const
{
    if (!database.write_person_reference(person, s, index_only) ||
        !DATABASE::write_team_reference(team, s, index_only, false) || !s.write_long(current_wage) ||
        !DATABASE::write_team_reference(current_team, s, index_only, false) ||
        !database.write_comp_reference(current_league, s) || !s.write_unsigned_short(positions) ||
        !s.write_char(contract_lengths) || !current_end_date.pack(s) || !s.write_short(years_left) ||
        !offer_date.pack(s) || !s.write_char(length_rule) || !s.write_long(free_transfer_compensation) ||
        !s.write_char(free_transfer_start) || !s.write_long(signing_compensation) ||
        !s.write_char(signing_start) || !signing_date.pack(s) ||
        !database.write_person_reference(assistant, s, index_only) || !s.write_long(wage_estimate) ||
        !squad_rule_values.save(s) || !s.write_char(uint8_t(rule_terms.get_count())))
        return false;
    for (int32_t i = 0; i < rule_terms.get_count(); ++i) {
        const CONTRACT_RULE_TERM term = rule_terms.get(i);
        if (!s.write_char(term.kind) || !s.write_char(term.code) || !s.write_long(term.value))
            return false;
    }
    // The average and the cap of each status go out as a pair, not as two tables.
    for (int32_t i = 0; i < status_count; ++i)
        if (!s.write_long(average_wages[i]) || !s.write_long(maximum_wages[i]))
            return false;
    if (!s.write_char(uint8_t(job_options.get_count())))
        return false;
    for (int32_t i = 0; i < job_options.get_count(); ++i)
        if (!s.write_char(job_options.get(i)))
            return false;
    return s.write_char(assistant_status) && s.write_long(expected_wage) &&
           s.write_long(expected_signing_fee) && s.write_long(squad_fit) && expected_end_date.pack(s) &&
           s.write_char(age) && s.write_char(expected_length) && s.write_char(attribute_flag_a) &&
           s.write_char(attribute_flag_b) && s.write_long(maximum_signing_fee) &&
           s.write_long(asking_price) && s.write_char(stance) && s.write_char(renewal) &&
           s.write_char(league_flag) && s.write_char(league_active) && s.write_char(assistant_squad_status) &&
           s.write_long(wage_room) && s.write_char(release_clause_required);
}

// Both lists are emptied first because their entries are added one by one. A failed read returns
// at once and leaves the fields read so far in place, so a caller must not use the context after
// false.
bool CONTRACT_OFFER_CONTEXT::read(DATA_STREAM &s, DATABASE &database)
{
    rule_terms.clear(false, false);
    job_options.clear(false, false);
    uint8_t count = 0;
    if (!database.read_person_reference(person, s) || !database.read_team_reference(team, s) ||
        !s.read_long(current_wage) || !database.read_team_reference(current_team, s) ||
        !database.read_comp_reference(current_league, s) || !s.read_short(positions) ||
        !s.read_char(contract_lengths) || !reads_date(s, current_end_date) || !s.read_short(years_left) ||
        !reads_date(s, offer_date) || !s.read_char(length_rule) || !s.read_long(free_transfer_compensation) ||
        !s.read_char(free_transfer_start) || !s.read_long(signing_compensation) ||
        !s.read_char(signing_start) || !reads_date(s, signing_date) ||
        !database.read_person_reference(assistant, s) || !s.read_long(wage_estimate) ||
        !squad_rule_values.load(s) || !s.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CONTRACT_RULE_TERM term;
        if (!s.read_char(term.kind) || !s.read_char(term.code) || !s.read_long(term.value))
            return false;
        // Added once all three parts are read, so a failure leaves no half-filled term in the
        // list.
        rule_terms.add(term);
    }
    for (int32_t i = 0; i < status_count; ++i)
        if (!s.read_long(average_wages[i]) || !s.read_long(maximum_wages[i]))
            return false;
    if (!s.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t job = 0;
        if (!s.read_char(job))
            return false;
        job_options.add(job);
    }
    // The same run of fields as at the end of write(); a difference in order or width would shift
    // the values after it.
    return s.read_char(assistant_status) && s.read_long(expected_wage) && s.read_long(expected_signing_fee) &&
           s.read_long(squad_fit) && reads_date(s, expected_end_date) && s.read_char(age) &&
           s.read_char(expected_length) && s.read_char(attribute_flag_a) && s.read_char(attribute_flag_b) &&
           s.read_long(maximum_signing_fee) && s.read_long(asking_price) && s.read_char(stance) &&
           s.read_char(renewal) && s.read_char(league_flag) && s.read_char(league_active) &&
           s.read_char(assistant_squad_status) && s.read_long(wage_room) &&
           s.read_char(release_clause_required);
}

// The answers to offers: the holding club accepts or rejects, the buyer withdraws, either
// side asks for time or the deal is cancelled, a person turns down the contract that goes
// with the move, a human club's standing answers, and the words a club refuses with.
#include "managers/transfers/transfer_manager.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/contracts/contract_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/contract_decision_news.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The status of a contract offer the deal no longer needs, and of one he turned down.
constexpr uint8_t contract_set_aside = 5;
// Nothing here sets this value; set_contract_offer_state compares against it, so that an offer he
// has turned down himself can keep that state while the deal around it is being closed.
constexpr uint8_t contract_rejected = 3;
// The agreement byte of a person who agreed terms, and of one who refused them.
constexpr uint8_t terms_agreed = 2;
// process_agreed_offer goes on only at terms_agreed, so this value, like a status not yet decided,
// holds the deal where it is.
constexpr uint8_t terms_refused = 3;
// How long a closed offer stays in the table, and how long talks and delays may run.
constexpr int16_t rejected_days = 25;
constexpr int16_t closed_days = 10;
constexpr int16_t talks_days = 7;
// The news's reason when talks are broken off after delays.
constexpr int16_t broken_off = 6;
// The standing instructions of a human club for one of its players.
namespace instructions {
constexpr uint8_t accept_all = 1;
constexpr uint8_t accept_at_least = 2;
constexpr uint8_t reject_all = 3;
constexpr uint8_t reject_at_most = 4;
constexpr uint8_t accept_at_least_else_reject = 5;
constexpr uint8_t accept_above_else_reject = 6;
} // namespace instructions

// The start of the day so many days from today.
QV_DATE start_of_day_in(int16_t days)
{
    // Without a database the date stays as its default constructor leaves it, so callers get a
    // value back in either case.
    QV_DATE due;
    if (const DATABASE *database = get_database())
        due.assign_short_date(database->get_current_date().add_days(days));
    return due;
}

// The false asks for a human who is active at the moment. A club whose human is away therefore
// counts as a computer one when delays are judged or a changed deal is decided again, while
// human_manager_of still finds its manager for news. A null team, or one that is not a TEAM, gives
// false.
bool is_run_by_active_human(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(false);
}

// The human who manages the team's club or nation, active or not; none for a computer one.
HUMAN_NON_PLAYER *human_manager_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    PERSON *manager = nullptr;
    // The manager comes back through the second argument, and the cast below still gives null when
    // that person is not a HUMAN_NON_PLAYER.
    if (!side || !side->is_human_managed(true, manager))
        return nullptr;
    return dynamic_cast<HUMAN_NON_PLAYER *>(manager);
}

// The person's pending contract offer that belongs to the transfer offer leaves his list.
void drop_transfer_contract_offer(PERSON *person, int32_t number)
{
    ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    for (int32_t i = 0; real && i < real->get_contract_offer_count(); ++i) {
        CONTRACT_OFFER *contract_offer = real->get_contract_offer(i);
        if (contract_offer && contract_offer->get_transfer_offer_number() == number) {
            // Removing an entry changes the list being walked, so the function returns at once
            // instead of going on with an index that no longer fits. Only the first offer with
            // this number goes.
            real->remove_contract_offer(contract_offer);
            return;
        }
    }
}

void set_contract_offer_state(PERSON *person, const TEAM_BASE *team, uint8_t state, bool unless_rejected)
{
    // The contract offer is found by its team and not by the number of the transfer offer, so the
    // caller must pass the team that would sign him.
    CONTRACT_OFFER *contract_offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    if (contract_offer && !(unless_rejected && contract_offer->get_state() == contract_rejected))
        contract_offer->set_state(state);
}

// The team a person given in exchange would join: where the offer's person is placed,
// else the first team of his employer.
TEAM_BASE *receiving_team_of(const TRANSFER_OFFER &offer)
{
    const PERSON *person = offer.get_person();
    if (!person)
        return nullptr;
    if (TEAM_BASE *allocated = person->get_league_allocated_team())
        return allocated;
    return person->get_contract_first_team();
}

TEAM_CONTAINER *owner_of(const TEAM_BASE *team)
{
    return team ? team->get_owner() : nullptr;
}

// The offer state of a deal accepted while the buyer's answer to a counter-offer was due.
constexpr uint8_t unanswered_accepted = 6;
// The answers to the terms of a move after which the person may take offence: talks that
// ran too long, and terms too far from his.
constexpr int32_t offence_round_code = 10;
constexpr int32_t offence_far_apart_code = 2;
constexpr uint8_t offence_strength = 50;

// The person's verdict as the news items tell it: whose offer, what he decided and the
// terms he wants improved.
void record_decision(CONTRACT_OFFER &offer, uint8_t outcome)
{
    // The verdict overwrites whatever an earlier round left in offer_data, which is created on
    // first use and then reused. The news about the decision is set up from the offer, so callers
    // record the verdict before they build it.
    const CONTRACT *contract = offer.get_contract();
    if (!offer.offer_data)
        offer.offer_data = std::make_unique<CONTRACT_OFFER_DATA>();
    CONTRACT_OFFER_DATA &data = *offer.offer_data;
    CLUB *club = contract ? contract->get_allocated_club() : nullptr;
    // An employer that is not a club fails the cast, and the verdict then carries no club.
    if (!club && contract)
        club = dynamic_cast<CLUB *>(contract->get_employer());
    data.club = club;
    data.outcome = outcome;
    // A figure below zero counts as no demands. Converted directly, -1 would turn into 4294967295.
    // The squad status below is raised to zero for the same reason before it is narrowed to a
    // byte.
    data.demands = offer.negotiation_a > 0 ? uint32_t(offer.negotiation_a) : 0;
    data.squad_status = contract ? static_cast<uint8_t>(std::max<int8_t>(contract->get_squad_status(), 0)) : 0;
    data.transfer_or_loan = offer.is_loan_or_trial() ? 1 : 0;
}

// The first team of the club the contract signs him for: the club a league contract
// places him at, else its employer's.
TEAM_BASE *signing_team_of(const CONTRACT &contract)
{
    if (const CLUB *placed = contract.get_allocated_club())
        return placed->get_first_team();
    const TEAM_CONTAINER *employer = contract.get_employer();
    return employer ? employer->get_first_team() : nullptr;
}

// His club or league contract that the offered one renews: with the same employer, or for
// a league contract with the club it places him at.
CONTRACT *find_contract_to_replace(const ACTUAL_PERSON &person, const CONTRACT &offered)
{
    // Contracts of other kinds, such as loans, are left out on both sides: they neither renew
    // anything nor get replaced by a renewal.
    const auto is_club_kind = [](const CONTRACT &contract) {
        return contract.get_kind() == contract_kinds::full || contract.get_kind() == contract_kinds::league;
    };
    if (!is_club_kind(offered))
        return nullptr;
    for (int32_t i = 0; i < person.get_contract_count(); ++i) {
        CONTRACT *held = person.get_contract(i);
        const TEAM_CONTAINER *employer = held ? held->get_employer() : nullptr;
        // The employer is checked for null first. Without that, a held contract with no employer
        // would match an offered one that has no allocated club, since both sides would be null.
        if (employer && is_club_kind(*held) &&
            (employer == offered.get_employer() || employer == offered.get_allocated_club()))
            return held;
    }
    return nullptr;
}

// The rules of the signing team's nation ask him for a permit he does not hold there and
// none of their tests would grant one for these terms.
bool is_work_permit_refused(const TRANSFER_MANAGER &market, const PERSON *person, const TEAM_BASE *team,
                            const CONTRACT_OFFER &offer)
{
    // No team, no rules for it or no need of a permit under them all mean that nothing stands in
    // the way, so the answer is false.
    const TRANSFER_RULES *rules = team ? market.get_rules_for_team(team) : nullptr;
    if (!rules || !rules->needs_work_permit(person))
        return false;
    // A negative index means that he holds no permit. One he does hold counts only if it is valid
    // in the nation of the signing team.
    const int32_t held = market.find_work_permit(person);
    if (held >= 0 && market.get_work_permits().get(held)->is_valid_in_nation(team->get_nation()))
        return false;
    // One passed test is enough. A test for which the nation has no rule is skipped, so if none of
    // the three has a rule the permit counts as refused.
    for (const uint8_t test : {uint8_t(0), uint8_t(3), uint8_t(1)})
        if (rules->find_work_permit_rule(test) && rules->check_work_permit(person, &offer, test))
            return false;
    return true;
}

} // namespace

// Moves an open offer on to the persons' terms. A league swap goes straight to
// process_agreed_offer, a deal that needs no contract talks gets its carried terms, a first option
// is recorded, and the rest open talks with the person and with those given in exchange. A closed
// offer is refused, so accepting twice after closure does nothing.
bool TRANSFER_MANAGER::accept_offer(TRANSFER_OFFER *offer, int32_t detail)
{
    if (!offer || offer->is_closed())
        return false;
    if (offer->get_kind() == offer_kinds::league_swap) {
        // The clubs swap their players on the league's terms: nobody negotiates.
        offer->set_contract_status(offer->get_person(), terms_agreed);
        // The persons given in exchange need the same status: process_agreed_offer stops at the
        // first one whose terms are not agreed.
        for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
            if (EXCHANGED_PERSON *exchange = offer->get_exchange(i))
                exchange->contract_status = terms_agreed;
        return process_agreed_offer(offer);
    }
    offer->set_state(offer_states::accepted);
    if (offer->get_kind() != offer_kinds::draft) {
        TRANSFER_OFFER_ACCEPTED_NEWS news;
        if (news.setup(offer, static_cast<int16_t>(detail)))
            send_offer_news(offer, news);
    }
    // This is asked before the first-option test, so an option that counts as complete without a
    // contract takes this way and never reaches record_first_option.
    if (offer->completes_without_contract())
        return offer_contract_to_person(offer);
    if (offer->get_kind() == offer_kinds::first_option)
        return record_first_option(offer);

    PERSON *person = offer->get_person();
    TEAM_BASE *buying = offer->get_buying_team();
    NEWS *news = get_news();
    // A human buyer is sent a news item and makes the contract offer himself, whereas for a
    // computer buyer the offer is made on the spot. The human need not be active for this.
    if (human_manager_of(buying)) {
        TRANSFER_OFFER_CONTRACT_NEWS item;
        if (news && item.setup(offer, person, nullptr, 0))
            news->send_news_to_team(item, buying);
    } else {
        setup_contract_offer_for_person(buying, person, offer);
    }
    // Those given in exchange move the other way, so the side that takes them in deals with them:
    // its human gets one item for each person, or the computer makes each an offer. An empty
    // exchange slot is passed over.
    TEAM_BASE *receiving = receiving_team_of(*offer);
    HUMAN_NON_PLAYER *receiving_human = human_manager_of(receiving);
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
        if (!exchange || !exchange->person)
            continue;
        if (receiving_human) {
            TRANSFER_OFFER_CONTRACT_NEWS item;
            if (news && item.setup(offer, exchange->person, nullptr, 0))
                news->send_news_to_human(item, receiving_human, 10);
        } else {
            setup_contract_offer_for_person(receiving, exchange->person, offer);
        }
    }
    // The contract talks must end within the week.
    schedule_offer(offer, start_of_day_in(talks_days));
    return true;
}

// Puts a ready-made contract offer on the person's list without any talks. False means that he is
// not an actual person, that no offer could be built or that the contract manager did not take it.
bool TRANSFER_MANAGER::offer_contract_to_person(TRANSFER_OFFER *offer)
{
    // A loan, a trial and a draft pick carry their own terms; a first option has none to
    // agree, only an empty offer that ties the person to the deal.
    if (!offer)
        return false;
    ACTUAL_PERSON *person = PERSON::as_actual_person(offer->get_person());
    if (!person)
        return false;
    CONTRACT_OFFER *contract_offer = nullptr;
    if (offer->get_kind() == offer_kinds::first_option) {
        contract_offer = new CONTRACT_OFFER;
        // The number is what leads from the contract offer back to this deal: the accepting and
        // rejecting methods look the transfer offer up by it.
        contract_offer->set_transfer_offer_number(offer->get_offer_id());
    } else {
        contract_offer = build_carried_contract_offer(*offer);
    }
    if (!contract_offer)
        return false;
    CONTRACT_MANAGER *contracts = get_contract_manager();
    // Until add_contract_offer succeeds the new offer belongs to this method, so it is deleted
    // here when there is no manager or the answer is 0. After success it must not be deleted.
    if (!contracts || contracts->add_contract_offer(person, contract_offer) == 0) {
        delete contract_offer;
        return false;
    }
    return true;
}

// Two ways lead on from here. An offer tied to a transfer only has its terms marked as agreed, and
// the deal signs him later. One without a transfer is settled at once: permit, news, fee, then the
// exchange of contracts.
void TRANSFER_MANAGER::person_accepts_contract(PERSON *person, CONTRACT_OFFER *offer,
                                               const ARRAY<CONTRACT_OFFER *, int32_t> &all)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    CONTRACT *offered = offer ? offer->get_contract() : nullptr;
    if (!actual || !offered)
        return;
    record_decision(*offer, CONTRACT_DECISION_NEWS::accepted);
    // A negative number means that no transfer stands behind the contract offer. Zero is a valid
    // offer number, hence the comparison with >=.
    if (offer->get_transfer_offer_number() >= 0) {
        if (TRANSFER_OFFER *transfer = get_transfer_offer(offer->get_transfer_offer_number()))
            agree_transfer_terms(actual, offer, transfer, all);
        return;
    }

    TEAM_BASE *signing = signing_team_of(*offered);
    if (is_work_permit_refused(*this, actual, signing, *offer)) {
        // The offer is not used again after it has left his list; the news is set up from the
        // person and the team alone.
        actual->remove_contract_offer(offer);
        WORK_PERMIT_DECISION_NEWS news;
        NEWS *news_process = get_news();
        if (news_process && human_manager_of(signing)) {
            news.setup(actual, signing, 0, 0, true);
            news_process->send_news_to_team(news, signing);
        }
        return;
    }

    // Only a contract in place of one of his own with that employer can be signed here: a
    // free agent, or a player on loan at the offering club, joins it only through a move.
    CONTRACT *own = find_contract_to_replace(*actual, *offered);
    if (own) {
        // The news and the fee come first because both read the offered contract, and
        // release_contract below takes it out of the offer.
        send_contract_decision_news(actual, *offer, signing);
        auto *club = dynamic_cast<CLUB *>(offered->get_employer());
        CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
        if (finance && offered->get_signing_on_fee() > 0)
            finance->pay_signing_on_fees(offered->get_signing_on_fee());
        actual->replace_contract(offer->release_contract(), own);
        // The permit is brought up to date once the new contract is in place, not before.
        update_work_permit(actual, signing);
    }
    // The offer leaves his list even when he holds no contract that it could replace; nothing is
    // signed in that case.
    actual->remove_contract_offer(offer);
}

// Records one person's yes within a deal, ends his other open talks and then lets
// process_agreed_offer see whether the deal as a whole can go on. The caller has already recorded
// the verdict that the news tells.
void TRANSFER_MANAGER::agree_transfer_terms(PERSON *person, CONTRACT_OFFER *offer,
                                            TRANSFER_OFFER *transfer, const ARRAY<CONTRACT_OFFER *, int32_t> &all)
{
    const uint8_t kind = transfer->get_kind();
    if (kind != offer_kinds::first_option && kind != offer_kinds::draft && !person->is_human()) {
        TRANSFER_CONTRACT_DECISION_NEWS news;
        if (news.setup(person, transfer, offer, nullptr, all.get_count() > 0 ? all.get_element_address(0) : nullptr,
                       all.get_count(), 0))
            send_offer_news(transfer, news);
    }
    // The status must be set before process_agreed_offer runs at the end, since that is what it
    // checks first.
    transfer->set_contract_status(person, terms_agreed);
    CONTRACT *contract = offer->get_contract();
    // The job and the end date of the deal concern its main person. Someone given in exchange
    // keeps the terms of his own contract offer.
    if (person == transfer->get_person()) {
        // confirm_offer reads this job later to decide whether the completed news is sent.
        transfer->set_job(contract->get_job());
        // A loan or trial runs as long as the clubs agreed, so its end date replaces the one in
        // the contract offer.
        if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(transfer))
            contract->end_date = loan->get_end_date();
        else if (const auto *trial = dynamic_cast<const TRIAL_OFFER *>(transfer))
            contract->end_date = trial->get_end_date();
    }
    // He has signed up for this move: his other talks are over.
    const PERSON::OFFER_LIST *numbers = person->get_transfer_offer_list();
    // The list holds offer numbers, not pointers, and a number whose offer can no longer be found
    // is skipped.
    for (int32_t i = 0; numbers && i < numbers->get_count(); ++i) {
        TRANSFER_OFFER *other = get_transfer_offer(numbers->get(i));
        if (!other || other == transfer)
            continue;
        const uint8_t state = other->get_state();
        if (state == offer_states::registered || state == offer_states::negotiating ||
            state == offer_states::accepted || state == unanswered_accepted) {
            // Only offers still at a talking stage collapse. One that has gone further, say to
            // awaiting confirmation, keeps its state.
            other->set_state(offer_states::collapsed);
            schedule_offer_in_days(other, closed_days, 0);
        }
    }
    process_agreed_offer(transfer);
}

void TRANSFER_MANAGER::send_contract_decision_news(PERSON *person, const CONTRACT_OFFER &offer, TEAM_BASE *team)
{
    NEWS *news_process = get_news();
    CONTRACT_DECISION_NEWS news;
    if (!news_process || !news.setup(person, &offer))
        return;
    if (team && human_manager_of(team))
        news_process->send_news_to_team(news, team);
    news_process->send_news_to_shortlisting_humans(news, person);
}

// Handles one refusal. With no transfer behind it, news goes out and the offer is dropped.
// Otherwise the person is taken out of the deal, which collapses if it was about him and may go on
// if he was only part of the exchange.
void TRANSFER_MANAGER::person_rejects_contract(PERSON *person, CONTRACT_OFFER *offer, CONTRACT_OFFER *chosen,
                                               const ARRAY<CONTRACT_OFFER *, int32_t> &all, int32_t detail)
{
    if (!person || !offer)
        return;
    record_decision(*offer, CONTRACT_DECISION_NEWS::rejected);
    // The offer he prefers is marked as accepted for the news only; signing it is left to
    // person_accepts_contract.
    if (chosen)
        record_decision(*chosen, CONTRACT_DECISION_NEWS::accepted);
    const int32_t number = offer->get_transfer_offer_number();
    if (number < 0) {
        if (PERSON::as_actual_person(person) && offer->get_contract())
            send_contract_decision_news(person, *offer, signing_team_of(*offer->get_contract()));
        // The news has to be sent before this, as it is set up from the offer being removed.
        person->remove_contract_offer(offer);
        return;
    }
    TRANSFER_OFFER *transfer = get_transfer_offer(number);
    if (!transfer)
        return;
    // Comes before the news, so the item is set up on a deal that already shows his refusal. For a
    // person in the exchange, the fee has been raised by then as well.
    remove_declining_person(person, transfer);
    TRANSFER_CONTRACT_DECISION_NEWS news;
    // No such news is made when the person is a human; the setup is then not even tried.
    const bool with_news =
        !person->is_human() && news.setup(person, transfer, offer, chosen,
                                          all.get_count() > 0 ? all.get_element_address(0) : nullptr,
                                          all.get_count(), static_cast<uint8_t>(detail));
    if (person == transfer->get_person()) {
        if (with_news)
            send_offer_news(transfer, news);
        if (chosen) {
            // He goes elsewhere: the others' terms for this deal are no longer needed.
            for (int32_t i = 0; i < transfer->get_exchange_count(); ++i)
                if (const EXCHANGED_PERSON *exchange = transfer->get_exchange(i); exchange && exchange->person)
                    drop_transfer_contract_offer(exchange->person, number);
        } else {
            // Reached only when he chose no other offer. Turning one club down for another earns
            // him no standing.
            raise_reputation_for_refusal(transfer);
        }
        schedule_offer_in_days(transfer, closed_days, 0);
    } else if (with_news) {
        if (NEWS *news_process = get_news())
            news_process->send_news_to_interested_humans(news, person, 3);
    }
    // With a person gone from the exchange, the others may all have agreed already, and no later
    // answer would then come to move the deal on.
    process_agreed_offer(transfer);
}

void TRANSFER_MANAGER::accept_contract_offer(PERSON *person, CONTRACT_OFFER *offer)
{
    if (!person || !offer)
        return;
    // An answer given directly has no rival offers, so the list handed on to the news holds this
    // one offer alone.
    ARRAY<CONTRACT_OFFER *, int32_t> weighed;
    weighed.add(offer);
    person_accepts_contract(person, offer, weighed);
}

void TRANSFER_MANAGER::reject_contract_offer(PERSON *person, CONTRACT_OFFER *offer)
{
    if (!person || !offer)
        return;
    ARRAY<CONTRACT_OFFER *, int32_t> weighed;
    weighed.add(offer);
    person_rejects_contract(person, offer, nullptr, weighed, 0);
}

void TRANSFER_MANAGER::raise_reputation_for_refusal(const TRANSFER_OFFER *offer)
{
    ACTUAL_PLAYER *player = offer ? PERSON::as_actual_player(offer->get_person()) : nullptr;
    const TEAM *buying = offer ? dynamic_cast<const TEAM *>(offer->get_buying_team()) : nullptr;
    const TEAM *current = player ? dynamic_cast<const TEAM *>(player->get_contract_first_team()) : nullptr;
    // A club of equal or lower reputation brings him nothing, which also keeps the gain below from
    // being negative.
    if (!player || !buying || !current || buying->get_reputation() <= current->get_reputation())
        return;
    // Word gets round that he turned down a bigger club: the bigger, the more it counts.
    const int32_t bigger = buying->get_reputation();
    const int32_t standing = player->get_home_reputation();
    // Take a buyer at 8010, his present club at 5000 and the player at 4000: 3010 * 0.075 =
    // 225.75, cut to 225, so he ends at 4225. Had he stood at 5000, the factor would be 0.05 and
    // the gain 150. A buyer at 4250 or less gives 0.025.
    const double k = bigger > 7750 && standing < 4750 ? 0.075 : bigger > 4250 ? 0.05 : 0.025;
    const int32_t gain = static_cast<int32_t>((bigger - current->get_reputation()) * k);
    player->set_home_reputation(static_cast<int16_t>(std::clamp(standing + gain, 0, 10000)));
}

// Weighs the contract offered in a transfer against his default one. The answer and the code come
// from classify_contract_offer: on true the club hears the code in a news item, on false he may
// take offence. Without a default contract the answer is false with code 0.
bool TRANSFER_MANAGER::judge_transfer_contract(PERSON *person, CONTRACT_OFFER *offer, int32_t &code)
{
    code = 0;
    const CONTRACT *offered = offer ? offer->get_contract() : nullptr;
    if (!person || !offered)
        return true;
    if (offer->get_transfer_offer_number() < 0) {
        // The human who runs the club is asked to negotiate.
        record_decision(*offer, CONTRACT_DECISION_NEWS::open);
        if (PERSON::as_actual_person(person))
            send_contract_decision_news(person, *offer, signing_team_of(*offered));
        return true;
    }
    TRANSFER_OFFER *transfer = get_transfer_offer(offer->get_transfer_offer_number());
    if (!transfer)
        return true;
    CONTRACT_MANAGER *contracts = get_contract_manager();
    // The default contract is only a yardstick for value_offer. The unique_ptr owns it and frees
    // it on every return.
    const std::unique_ptr<FULL_CONTRACT> standard(contracts ? contracts->create_default_contract(person) : nullptr);
    if (!standard)
        return false;
    // delay_offer counts in the same field, so an earlier delay moves the talks to a later round
    // with stricter tables. The count stops at 255, because wrapping to 0 would start the rounds
    // afresh.
    if (transfer->get_rounds() < UINT8_MAX)
        transfer->set_rounds(static_cast<uint8_t>(transfer->get_rounds() + 1));
    uint32_t complaints = 0;
    int32_t detail = 0;
    const int64_t rating = standard->value_offer(person, offered, complaints, detail);
    const int64_t value = offer->work_value;
    // With a rating of 2000 and a work value of -3000 the margin is 5000 and the ratio 3000 / 5000
    // = 0.6. In round 1 that margin falls in the band above 4000, where 0.6 lies between 0.35 and
    // 0.7: code 5, answer true.
    const int64_t margin = rating - value;
    // An offer he rates exactly at its value leaves nothing to weigh it by: ratio 0, not a
    // division by zero.
    const float ratio = margin == 0 ? 0.0f : static_cast<float>(-value) / static_cast<float>(margin);
    // The classifier takes 32 bits. Clamping keeps a huge margin in the top band, where a plain
    // cast could wrap it to a negative number and so to the lowest band.
    const auto whole_margin = static_cast<int32_t>(std::clamp<int64_t>(margin, INT32_MIN, INT32_MAX));
    if (classify_contract_offer(transfer->get_rounds(), ratio, whole_margin, code)) {
        const TEAM_CONTAINER *employer = offered->get_employer();
        TEAM_BASE *first = employer ? employer->get_first_team() : nullptr;
        TRANSFER_OFFER_CONTRACT_NEWS news;
        if (NEWS *news_process = get_news();
            news_process && first && news.setup(transfer, person, offer, static_cast<uint8_t>(code)))
            news_process->send_news_to_team(news, first);
        return true;
    }
    // Code 2 comes from round 1 alone, when the ratio is above the highest limit of its band. Code
    // 10 is what any round other than 1, 2 or 3 gives.
    if (code == offence_round_code || code == offence_far_apart_code)
        take_offence_at_terms(person, transfer);
    return false;
}

void TRANSFER_MANAGER::take_offence_at_terms(PERSON *person, const TRANSFER_OFFER *transfer)
{
    const uint8_t temper = person->get_attribute_7();
    // At 5 or less he takes offence without a draw. Above that the first draw must come out lower
    // than the second: at 10 that happens for 15 of 60 pairs, one time in four, and at 20 for 15
    // of 120, one in eight.
    if (temper > 5) {
        // Two statements, so that the draws come in this order on every compiler: the
        // player's temper first, then the six.
        const int32_t patience = draw_random(temper);
        const int32_t provocation = draw_random(6);
        if (patience >= provocation)
            return;
    }
    // The manager is looked up after the draws, so the same random numbers are used up whether or
    // not there is anyone to be offended by.
    const auto *buying = dynamic_cast<const TEAM *>(transfer->get_buying_team());
    PERSON *manager = buying ? buying->get_manager() : nullptr;
    if (!manager || !PERSON::as_actual_player(person))
        return;
    person->raise_relation_kind2(manager, offence_strength);
    // The grudge against the club itself is rarer: at 4 it follows one time in four. Zero is
    // tested first so that draw_random is not asked for a number out of none.
    if (temper == 0 || draw_random(temper) == 0)
        person->raise_relation_kind4(buying->get_owner(), offence_strength);
}

void TRANSFER_MANAGER::reject_offer(TRANSFER_OFFER *offer, int16_t reason)
{
    if (!offer)
        return;
    const int32_t number = offer->get_offer_id();
    // The offer is looked up again in the table by its number, and this check keeps a number
    // outside the table from being used as an index. From here on the table's entry is the one
    // that gets changed.
    if (number < 0 || number >= offers.get_count()) {
        report_error(true, "array access out of bounds", 0);
        return;
    }
    offer = offers.get(number);
    if (!offer || offer->is_closed())
        return;
    offer->set_state(offer_states::rejected);
    TEAM_BASE *holding = offer->get_holding_club();
    TEAM_BASE *buying = offer->get_buying_team();
    // The two clubs get the item set up as direct. The other one, set up with false, goes out
    // through send_offer_news below, and does so even if one of the clubs is missing.
    if (NEWS *news = get_news(); news && holding && buying) {
        TRANSFER_OFFER_REJECTED_NEWS direct;
        if (direct.setup(offer, reason, true)) {
            news->send_news_to_team(direct, holding);
            news->send_news_to_team(direct, buying);
        }
    }
    TRANSFER_OFFER_REJECTED_NEWS parties;
    if (parties.setup(offer, reason, false))
        send_offer_news(offer, parties);
    // His morale reacts only if a club holds him. The fee and whether the offer was an approach go
    // along to weigh the reaction.
    if (holding)
        if (MORALE_MANAGER *morale = get_morale_manager())
            morale->react_to_rejected_bid(offer->get_person(), owner_of(buying), owner_of(holding),
                                          offer->get_approach() == 0, offer->get_fee_for_news(nullptr));
    schedule_offer(offer, start_of_day_in(rejected_days));
}

// Whatever its name says, this ends the deal from the buyer's side: the state becomes withdrawn,
// the offer is scheduled to close and the contract offers are set aside. Passing false for
// with_news does all of this silently.
void TRANSFER_MANAGER::send_offer_rejected_news(TRANSFER_OFFER *offer, uint8_t reason, bool with_news)
{
    if (!offer)
        return;
    offer->set_state(offer_states::withdrawn);
    schedule_offer(offer, start_of_day_in(closed_days));
    withdraw_contract_offers(offer);
    if (!with_news)
        return;
    // Each pass uses a fresh item, so nothing from the direct setup carries over into the other
    // one.
    for (const bool direct : {true, false}) {
        TRANSFER_OFFER_REJECTED_NEWS news;
        if (news.setup(offer, reason, direct))
            send_offer_news(offer, news);
    }
}

void TRANSFER_MANAGER::cancel_offer(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t reason,
                                    const SQUAD_SELECTION_RULE *detail)
{
    if (!offer)
        return;
    // The state, the schedule and the contract offers are settled before the news is set up, so a
    // setup that fails still leaves the deal fully cancelled.
    offer->set_state(offer_states::cancelled);
    schedule_offer(offer, start_of_day_in(closed_days));
    withdraw_contract_offers(offer);
    TRANSFER_OFFER_CANCELLED_NEWS news;
    if (news.setup(offer, team, reason, detail))
        send_offer_news(offer, news);
}

void TRANSFER_MANAGER::delay_offer(TRANSFER_OFFER *offer, TEAM_BASE *party, int16_t reason)
{
    if (!offer || offer->is_closed())
        return;
    const uint8_t state = offer->get_state();
    // While one delay is running, a second request from either side is ignored. It neither adds to
    // the rounds nor moves the due date.
    if (state == offer_states::delayed_by_holder || state == offer_states::delayed_by_buyer)
        return;
    if (offer->get_rounds() < UINT8_MAX)
        offer->set_rounds(static_cast<uint8_t>(offer->get_rounds() + 1));
    const int32_t rounds = offer->get_rounds();
    // A computer counterpart loses patience: after n delays it breaks off n - 1 times in n.
    const auto breaks_off = [this, rounds](const TEAM_BASE *counterpart) {
        // The first delay is always borne, since rounds must exceed 1. At 2 rounds the draw breaks
        // off half the time, at 3 two times in three. An active human never breaks off here; he
        // decides for himself.
        return !is_run_by_active_human(counterpart) && rounds > 1 && draw_random(rounds) != 0;
    };
    // A party other than the buyer, null included, is taken to be the holder.
    if (party && party == offer->get_buying_team()) {
        offer->set_state(offer_states::delayed_by_buyer);
        if (breaks_off(offer->get_holding_club())) {
            // The side kept waiting is the one that ends it: the holder rejects when the buyer
            // delays, and the buyer withdraws when the holder does. Either call replaces the
            // delayed state just set, and the return keeps the delay from being scheduled and
            // announced on top.
            reject_offer(offer, broken_off);
            return;
        }
    } else {
        offer->set_state(offer_states::delayed_by_holder);
        if (breaks_off(offer->get_buying_team())) {
            send_offer_rejected_news(offer, broken_off, true);
            return;
        }
    }
    schedule_offer(offer, start_of_day_in(talks_days));
    TRANSFER_DELAYED_NEWS news;
    if (news.setup(offer, reason))
        send_offer_news(offer, news);
}

void TRANSFER_MANAGER::withdraw_contract_offers(TRANSFER_OFFER *offer)
{
    if (!offer)
        return;
    PERSON *person = offer->get_person();
    // False means that even an offer he has already rejected is now marked as set aside, unlike in
    // remove_declining_person.
    set_contract_offer_state(person, offer->get_buying_team(), contract_set_aside, false);
    // Offers to those given in exchange are looked up at the first team of the club that has him
    // under contract. If he has no such club there is nowhere to look, and they are left as they
    // are.
    const TEAM_CONTAINER *club = person ? person->get_contract_club() : nullptr;
    TEAM_BASE *holder = club ? club->get_first_team() : nullptr;
    if (!holder)
        return;
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
            set_contract_offer_state(exchange->person, holder, contract_set_aside, false);
}

void TRANSFER_MANAGER::person_declines(PERSON *person, TRANSFER_OFFER *offer)
{
    if (!person || !offer)
        return;
    if (person == offer->get_person()) {
        // The deal is about him, so it falls as a whole and the contract offers of everyone in the
        // exchange are set aside too.
        send_offer_rejected_news(offer, 0, true);
        return;
    }
    remove_declining_person(person, offer);
    process_agreed_offer(offer);
}

// Takes a person who said no out of a deal. If he is its main person the offer collapses. If he is
// part of the exchange, his value goes on the fee, and the computer-run sides judge the changed
// deal again, which may close it.
void TRANSFER_MANAGER::remove_declining_person(PERSON *person, TRANSFER_OFFER *offer)
{
    if (!person || !offer)
        return;
    // The status is set while he is still part of the offer, as the exchange entry is removed
    // further down.
    offer->set_contract_status(person, terms_refused);
    person->remove_transfer_offer(offer->get_offer_id());
    if (person == offer->get_person()) {
        offer->set_state(offer_states::collapsed);
        schedule_offer_in_days(offer, closed_days, 0);
        // True keeps the mark of an offer he rejected himself. One that was still open is set
        // aside.
        set_contract_offer_state(person, offer->get_buying_team(), contract_set_aside, true);
        return;
    }
    int32_t index = -1;
    for (int32_t i = 0; i < offer->get_exchange_count() && index < 0; ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i); exchange && exchange->person == person)
            index = i;
    if (index < 0)
        return;
    // His worth to the deal is paid in cash instead.
    const int64_t fee = int64_t(offer->get_fee()) + offer->get_exchange(index)->value;
    offer->set_fee(static_cast<int32_t>(std::clamp<int64_t>(fee, 0, INT32_MAX)));
    offer->remove_exchange(index);
    // The holder judges the new fee first, and the buyer is asked only if the deal is still open
    // after that. Sides run by an active human are not answered for.
    if (!is_run_by_active_human(offer->get_holding_club())) {
        computer_decide_offer(offer, true);
        if (offer->is_closed())
            return;
    }
    if (!is_run_by_active_human(offer->get_buying_team())) {
        computer_answer_counter_offer(offer, true);
        if (offer->is_closed())
            return;
    }
    set_contract_offer_state(person, offer->get_holding_club(), contract_set_aside, false);
}

void TRANSFER_MANAGER::apply_automatic_answer(TRANSFER_OFFER *offer, NEWS_ITEM &news)
{
    // Standing answers cover approaches and full transfers. Loans, trials, options and the like
    // are left to the human.
    if (!offer ||
        (offer->get_kind() != offer_kinds::approach && offer->get_kind() != offer_kinds::full_transfer))
        return;
    TEAM_BASE *holding = offer->get_holding_club();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(offer->get_person());
    if (!holding || !player || !human_manager_of(holding))
        return;
    // The instruction is kept on the player's contract with the holding club. Without that
    // contract it is 0, which falls to the default case and leaves the offer alone.
    const CONTRACT *contract = player->get_contract_with(holding);
    const uint8_t instruction = contract ? contract->automatic_answer : 0;
    const int64_t threshold = player->get_known_value();
    const int64_t value = offer->get_fee_for_news(nullptr);
    int32_t answer = 0; // 1 accept, -1 reject, 0 left to the human
    switch (instruction) {
    case instructions::accept_all:
        answer = 1;
        break;
    case instructions::accept_at_least:
        // With a known value of 1000000, a bid of exactly that is accepted and one of 900000 waits
        // for the human.
        answer = value >= threshold ? 1 : 0;
        break;
    case instructions::reject_all:
        answer = -1;
        break;
    case instructions::reject_at_most:
        // The limit itself still counts as too low: at a known value of 1000000 a bid of 1000000
        // is rejected, while 1000001 waits for the human.
        answer = value <= threshold ? -1 : 0;
        break;
    case instructions::accept_at_least_else_reject:
        // This instruction and the next leave nothing to the human. They differ only at a bid
        // equal to the known value, which this one accepts and the next rejects.
        answer = value >= threshold ? 1 : -1;
        break;
    case instructions::accept_above_else_reject:
        answer = value > threshold ? 1 : -1;
        break;
    default:
        return;
    }
    if (answer == 0)
        return;
    // The item is marked before the offer is answered, so the human reads it as already dealt
    // with.
    transfer_news::set_item_status(news, answer > 0 ? TRANSFER_OFFER_NEWS::accepted
                                                    : TRANSFER_OFFER_NEWS::rejected);
    if (answer > 0)
        accept_offer(offer, 0);
    else
        reject_offer(offer, 0);
}

bool get_refusal_reason_text(int32_t code, RAW_STRING &out)
{
    static const struct
    {
        int32_t code;
        const char *key;
    } reasons[] = {
        {0, "None"},
        {80, "The club do not want to hinder the player's progress"},
        {81, "The club needs the money from the transfer"},
        {82, "The player's contract runs out soon"},
        {83, "The player is not in the club's first team plans"},
        {84, "The player is currently unsettled at the club"},
        {512, "The player is indispensable to the club"},
        {1024, "The player is an important first team player"},
        {2048, "The club do not want to sell to a rival"},
        {4096, "The club do not want to sell to a team in the same league"},
        {8192, "The player is a hot prospect for the future"},
    };
    // Codes must match exactly. A sum such as 512 + 1024 = 1536 is not in the table, so it gives
    // false and leaves out as it was.
    for (const auto &reason : reasons)
        if (reason.code == code) {
            out.translate(reason.key, 0);
            return true;
        }
    return false;
}

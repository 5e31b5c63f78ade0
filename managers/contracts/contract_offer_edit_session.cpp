/*
 * Holds the terms of a contract form, with their streaming, comparison and checks, and runs the
 * talks over them from opening to commit. Construction picks a job, lets the context fill the form
 * and keeps a second copy as the submitted terms. Submitting checks the team and the terms, copies
 * the form into the submitted state and hands the session to the manager. Applying answers the
 * news item or takes an offer back, then, when run for real, builds an offer from the submitted
 * terms and passes it to the transfer or contract manager. The stream carries the submitted terms,
 * and reading restores the form from them.
 */
#include "managers/contracts/contract_offer_edit_session.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "managers/contracts/contract_manager.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "news/news.h"

#include <algorithm>
#include <new>

namespace {

// The status a news item answered by the talks takes.
constexpr uint8_t proposed_news_status = 7;
constexpr uint8_t withdrawn_news_status = 10;
constexpr uint8_t offered_news_status = 1;

// Compares position by position, so order counts: (1, 500), (2, 300) differs from (2, 300), (1,
// 500).
bool same_clauses(const ARRAY<CONTRACT_CLAUSE, int32_t> &a, const ARRAY<CONTRACT_CLAUSE, int32_t> &b)
{
    if (a.get_count() != b.get_count())
        return false;
    for (int32_t i = 0; i < a.get_count(); ++i)
        if (a.get(i).kind != b.get(i).kind || a.get(i).value != b.get(i).value)
            return false;
    return true;
}

// Gives -1 for a missing record, so a session without a team or person still has a key.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

} // namespace

// The order here is the stream's format, and read must take the fields in the same sequence. The
// clause count goes before the clauses because the reader needs it to know how many follow.
bool CONTRACT_OFFER_STATE::write(DATA_STREAM &s) const
{
    if (!s.write_char(job) || !s.write_char(squad_status) || !s.write_char(kind) ||
        !s.write_char(contract_flag) || !s.write_long(wage) || !s.write_long(signing_fee))
        return false;
    for (const int32_t bonus : bonuses)
        if (!s.write_long(bonus))
            return false;
    if (!s.write_char(length) || !s.write_char(start_option) || !s.write_char(uint8_t(clauses.get_count())))
        return false;
    for (int32_t i = 0; i < clauses.get_count(); ++i)
        if (!s.write_char(clauses.get(i).kind) || !s.write_long(clauses.get(i).value))
            return false;
    return true;
}

// Stops at the first field that cannot be read and leaves the fields before it changed, so the
// state is not to be used after a false return.
bool CONTRACT_OFFER_STATE::read(DATA_STREAM &s)
{
    clauses.clear(false, false);
    if (!s.read_char(job) || !s.read_char(squad_status) || !s.read_char(kind) ||
        !s.read_char(contract_flag) || !s.read_long(wage) || !s.read_long(signing_fee))
        return false;
    for (int32_t &bonus : bonuses)
        if (!s.read_long(bonus))
            return false;
    uint8_t count = 0;
    if (!s.read_char(length) || !s.read_char(start_option) || !s.read_char(count))
        return false;
    // The count arrives in a byte, so the loop runs at most 255 times even on bad data, and a
    // stream that ends early stops it sooner.
    for (int32_t i = 0; i < count; ++i) {
        CONTRACT_CLAUSE clause;
        if (!s.read_char(clause.kind) || !s.read_long(clause.value))
            return false;
        clauses.add(clause);
    }
    return true;
}

// A form state of another type compares as different, because the cast then gives null.
bool CONTRACT_OFFER_STATE::compare(const SIMPLE_FORM_STATE &other) const
{
    const auto *state = dynamic_cast<const CONTRACT_OFFER_STATE *>(&other);
    return state && kind == state->kind && job == state->job && squad_status == state->squad_status &&
           contract_flag == state->contract_flag && wage == state->wage &&
           signing_fee == state->signing_fee &&
           std::equal(std::begin(bonuses), std::end(bonuses), std::begin(state->bonuses)) &&
           length == state->length && start_option == state->start_option &&
           same_clauses(clauses, state->clauses);
}

// A state of another type leaves this one untouched.
void CONTRACT_OFFER_STATE::copy(const SIMPLE_FORM_STATE &other)
{
    const auto *state = dynamic_cast<const CONTRACT_OFFER_STATE *>(&other);
    if (!state)
        return;
    kind = state->kind;
    job = state->job;
    squad_status = state->squad_status;
    contract_flag = state->contract_flag;
    wage = state->wage;
    signing_fee = state->signing_fee;
    std::copy(std::begin(state->bonuses), std::end(state->bonuses), std::begin(bonuses));
    length = state->length;
    start_option = state->start_option;
    // The old clauses go first, since add appends to the list. The source must therefore be a
    // different object: copying a state onto itself would empty its clauses before they were read.
    clauses.clear(false, false);
    for (int32_t i = 0; i < state->clauses.get_count(); ++i)
        clauses.add(state->clauses.get(i));
}

// Tests run in order and the first failure supplies the message, so one refusal is reported at a
// time. Zero amounts pass, and so does a list of exactly max_clauses. The length must be a single
// bit that is also set in the context's mask: with a mask of 6, length 4 passes (4 & 3 is 0, 4 & 6
// is 4), length 6 fails as two bits (6 & 5 is 4) and length 8 fails as not in the mask. Zero needs
// its own test because it would pass the single-bit one.
bool CONTRACT_OFFER_STATE::check_terms(const CONTRACT_OFFER_CONTEXT &context, const char *&refusal) const
{
    refusal = nullptr;
    const auto negative = [](int32_t amount) { return amount < 0; };
    bool negative_clause = false;
    for (int32_t i = 0; i < clauses.get_count(); ++i)
        negative_clause = negative_clause || clauses.get(i).value < 0;
    if (negative(wage) || negative(signing_fee) ||
        std::any_of(std::begin(bonuses), std::end(bonuses), negative) || negative_clause)
        refusal = "The wage, the fees and the bonuses cannot be negative.";
    else if (!length || (length & (length - 1)) || !(length & context.contract_lengths))
        refusal = "The contract length is not one the contract rules allow.";
    else if (clauses.get_count() > FULL_CONTRACT::max_clauses)
        refusal = "The contract holds too many clauses.";
    return refusal == nullptr;
}

CONTRACT_OFFER_EDIT_SESSION::CONTRACT_OFFER_EDIT_SESSION(TEAM_BASE *team, PERSON *person,
                                                         int32_t offer_number, int32_t screen_value,
                                                         int32_t news_serial, bool renewal)
    : transfer_offer_number(offer_number), screen_value(screen_value), news_serial(news_serial),
      renewal(renewal ? 1 : 0)
{
    uint8_t job = person ? person->get_club_job() : 0;
    // With no club job to go by, a player is offered a player's job and anyone else, a null person
    // included, a coach's.
    if (!job)
        job = person && person->is_player() ? job_codes::player : job_codes::coach;
    // Looked up before setup, because the job of a contract already on the table replaces the one
    // worked out above and setup needs the final job.
    const CONTRACT *existing = find_offered_contract(person, team);
    if (existing)
        job = existing->get_job();
    context.setup(current_state, person, team, job, offer_number, renewal);
    context.negotiate(current_state, offer_number, existing);
    // Both states start equal, so the submitted terms are filled even before the first submit.
    submitted_state.copy(current_state);
}

// Returns the first full contract among the person's offers whose employer is the team's owner, or
// null. The result belongs to the offer it was found in. The const_cast is there for the lookup's
// parameter type; the person is only read.
const CONTRACT *CONTRACT_OFFER_EDIT_SESSION::find_offered_contract(const PERSON *person,
                                                                   const TEAM_BASE *team)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    // The null tests sit in the loop condition, so a missing person, team or owner means no passes
    // and a null result.
    for (int32_t i = 0; actual && club && i < actual->get_contract_offer_count(); ++i) {
        const CONTRACT_OFFER *offer = actual->get_contract_offer(i);
        const CONTRACT *contract = offer ? offer->get_contract() : nullptr;
        if (contract && contract->get_employer() == club && contract->get_kind() == contract_kinds::full)
            return contract;
    }
    return nullptr;
}

int32_t CONTRACT_OFFER_EDIT_SESSION::get_key1() const
{
    return index_of(context.team);
}

int32_t CONTRACT_OFFER_EDIT_SESSION::get_key2() const
{
    return index_of(context.person);
}

bool CONTRACT_OFFER_EDIT_SESSION::submit(uint8_t with_action, const char *&refusal)
{
    refusal = EDIT_SESSION_MANAGER::get_team_refusal(owner, context.team);
    if (refusal)
        return false;
    // Withdrawing skips the term checks, so half-edited or disallowed figures cannot stop a
    // manager from leaving the talks.
    if (with_action != withdraw_action && !current_state.check_terms(context, refusal))
        return false;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!sessions) {
        refusal = "The contract talks cannot be committed now.";
        return false;
    }
    // The terms and the action must be in place before the commit, since apply works from these
    // two and not from the form being edited.
    submitted_state.copy(current_state);
    action = with_action;
    sessions->commit_edit_session(this, false, false, false);
    return true;
}

void CONTRACT_OFFER_EDIT_SESSION::mark_news()
{
    // A news item is answered when both numbers are set. With no transfer offer, a withdrawal
    // takes the club's offer back from the person instead. Other mixes, such as transfer offer 12
    // with news -1, do nothing here.
    if (transfer_offer_number != -1 && news_serial != -1) {
        const uint8_t status = action == propose_action    ? proposed_news_status
                               : action == withdraw_action ? withdrawn_news_status
                                                           : offered_news_status;
        if (NEWS *news = get_news())
            news->mark_responded(owner, news_serial, status, nullptr);
    } else if (transfer_offer_number == -1 && action == withdraw_action && context.person) {
        context.person->take_contract_offer_of(context.team);
    }
}

bool CONTRACT_OFFER_EDIT_SESSION::apply(bool for_real)
{
    // Runs ahead of the for_real test, so the news and a taken-back offer are handled in both
    // kinds of call.
    mark_news();
    if (!for_real)
        return true;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    TRANSFER_OFFER *transfer = nullptr;
    if (transfer_offer_number != -1) {
        transfer = transfers ? transfers->get_transfer_offer(transfer_offer_number) : nullptr;
        // The deal has fallen through or is still being haggled over: nothing to put.
        if (!transfer || transfer->is_active())
            return true;
    }
    // From here the offer is ours to free until offer_contract takes it over.
    CONTRACT_OFFER *offer = context.build_contract_offer(submitted_state);
    if (!offer)
        return true;
    if (action == propose_action || action == withdraw_action) {
        if (transfer && action == propose_action)
            transfers->submit_transfer_contract(context.person, transfer, offer);
        else if (transfer)
            transfers->end_contract_talks(transfer, context.person);
        delete offer;
        return true;
    }
    offer_contract(offer);
    return true;
}

// Takes ownership of the offer: each path either hands it to the contract manager or deletes it. A
// nonzero start option first registers a transfer offer, because the contract offer must carry
// that offer's number.
void CONTRACT_OFFER_EDIT_SESSION::offer_contract(CONTRACT_OFFER *offer)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (submitted_state.start_option != 0 && transfers) {
        auto *approach = new (std::nothrow) TRANSFER_OFFER;
        if (!approach) {
            delete offer;
            return;
        }
        approach->setup_from_contract(context, submitted_state);
        const int32_t number = transfers->add_transfer_offer(approach, false);
        if (number < 0) {
            // Refused, it is still ours; nothing is registered.
            delete approach;
            delete offer;
            return;
        }
        // Kept in the session as well, so it is streamed and is the number put on the contract
        // offer below.
        transfer_offer_number = number;
        auto *club = context.team ? dynamic_cast<CLUB *>(context.team->get_owner()) : nullptr;
        ACTUAL_PERSON *person = PERSON::as_actual_person(context.person);
        // An owner that is not a CLUB, or a person who is not an actual one, skips this
        // bookkeeping, but the contract offer still goes ahead.
        if (club && person) {
            person->add_approaching_club(club);
            club->add_approached_person(context.person);
            if (SCOUT_MANAGER *scouts = get_scout_manager(); scouts && owner)
                scouts->add_person_to_shortlist(context.person, owner);
            if (PERSON::as_actual_player(context.person))
                if (SHORTLIST_MAN *shortlists = get_shortlist_man())
                    shortlists->find_buyers_for_person(context.person, nullptr, -1);
        }
    }
    offer->set_transfer_offer_number(transfer_offer_number);
    CONTRACT_MANAGER *contracts = get_contract_manager();
    // A result of 1 means the manager has kept the offer; with no manager or another result it is
    // still ours to delete.
    if (!contracts || contracts->add_contract_offer(context.person, offer) != 1)
        delete offer;
}

bool CONTRACT_OFFER_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && context.write(stream, *database) && stream.write_long(transfer_offer_number) &&
           stream.write_long(screen_value) && stream.write_long(news_serial) && stream.write_char(action) &&
           stream.write_char(renewal) && submitted_state.write(stream);
}

bool CONTRACT_OFFER_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The || chain reads left to right in write's order and stops at the first failure, so a field
    // added to one function must go in the same place in the other.
    if (!database || !context.read(stream, *database) || !stream.read_long(transfer_offer_number) ||
        !stream.read_long(screen_value) || !stream.read_long(news_serial) || !stream.read_char(action) ||
        !stream.read_char(renewal) || !submitted_state.read(stream))
        return false;
    // The edited form is not streamed, so it is rebuilt from the submitted terms and the two are
    // equal after a read.
    current_state.copy(submitted_state);
    return true;
}

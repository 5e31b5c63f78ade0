/*
 * Keeps the game side of a manager's contract talks with one person: finds or opens them, sends
 * out their context and states, and holds an incoming offer to what the form could have sent.
 * Opening comes first, since it resolves the key and sets the session that the later steps look up
 * through get_session. Update and commit share take_offer, which reads an offer, has it judged and
 * copies it into the talks only when it passed. Commit then submits it as an offer, while discard
 * submits a withdrawal. The limits come from the talks' own context, never from the request.
 */
#include "game_screens/contract_offer_server.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

#include <new>

namespace {

constexpr uint8_t index_only = 0;
constexpr uint8_t key_player_status = 1;
constexpr uint8_t default_status = 2;
constexpr uint8_t league_contract = 5;
constexpr uint8_t highest_listed_status = 6;
constexpr uint8_t last_clause_kind = 5;
// Clause kinds 3 to 5 carry a percentage as their value; the value of a lower kind is not looked
// at here.
constexpr uint8_t first_percentage_kind = 3;

// Accepts 5, 10, 15, 20 and 25. The range test keeps out 0 and 30, which the remainder test alone
// would let through.
bool is_percentage(int32_t value)
{
    return value >= 5 && value <= 25 && value % 5 == 0;
}

bool listed_job(const CONTRACT_OFFER_CONTEXT &context, uint8_t job)
{
    for (int32_t i = 0; i < context.job_options.get_count(); ++i)
        if (context.job_options.get(i) == job)
            return true;
    return false;
}

// A compensation of -1 marks a move that is not on offer. Zero is a real amount, so a move that
// costs nothing still counts as offered.
bool offered_move(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &demands, uint8_t option)
{
    // The demands' own option stands too: the talks may open on one the lists no longer
    // hold, and the terms as they opened can always be offered.
    return option == 0 || option == demands.start_option ||
           (context.signing_compensation != -1 && option == context.signing_start) ||
           (context.free_transfer_compensation != -1 && option == context.free_transfer_start);
}

bool holds_release_clause(const CONTRACT_OFFER_STATE &state)
{
    for (int32_t i = 0; i < state.clauses.get_count(); ++i)
        if (state.clauses.get(i).kind == clause_kinds::minimum_fee_release)
            return true;
    return false;
}

const char *clause_refusal(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &demands,
                           const CONTRACT_OFFER_STATE &offer)
{
    // One bad clause refuses the whole offer, and the first one met gives the reason.
    for (int32_t i = 0; i < offer.clauses.get_count(); ++i) {
        const CONTRACT_CLAUSE clause = offer.clauses.get(i);
        if (clause.kind > last_clause_kind)
            return "The contract holds a clause no contract can hold.";
        if ((clause.kind == clause_kinds::relegation_release && !context.league_active) ||
            (clause.kind == clause_kinds::non_promotion_release && !context.league_flag))
            return "The club's league does not allow that release clause.";
        if (clause.kind >= first_percentage_kind && !is_percentage(clause.value))
            return "A wage rise or drop is 5, 10, 15, 20 or 25 per cent.";
    }
    // The form keeps the nation's release clause once the talks hold it.
    if (context.release_clause_required && job_is_player(offer.job) && holds_release_clause(demands) &&
        !holds_release_clause(offer))
        return "Every playing contract in this nation must hold a release clause.";
    // Null means that nothing stands against the clauses; judge_contract_offer takes any other
    // result as a refusal.
    return nullptr;
}

} // namespace

bool CONTRACT_OFFER_KEY::write(DATA_STREAM &stream, const DATABASE &database) const
{
    // The field order here is the wire order, and read must follow it step for step. The chain
    // stops at the first write that fails.
    return database.write_person_reference(person, stream, index_only) &&
           DATABASE::write_team_reference(team, stream, index_only, false) &&
           stream.write_long(transfer_offer_number) && stream.write_long(news_value) &&
           stream.write_long(news_serial) && stream.write_char(renegotiation);
}

bool CONTRACT_OFFER_KEY::read(DATA_STREAM &stream, DATABASE &database)
{
    // Fields after the first failed read keep what they held, which is none, -1 or 0 in a fresh
    // key.
    return database.read_person_reference(person, stream) && database.read_team_reference(team, stream) &&
           stream.read_long(transfer_offer_number) && stream.read_long(news_value) &&
           stream.read_long(news_serial) && stream.read_char(renegotiation);
}

int32_t contract_offer_wage_maximum(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &state)
{
    // A status beyond the table is treated as status 2, so the index below stays inside
    // maximum_wages. A league contract ignores the status and takes the key player's entry.
    uint8_t status = state.squad_status;
    if (status >= CONTRACT_OFFER_CONTEXT::status_count)
        status = default_status;
    CASH maximum(state.kind == league_contract ? context.maximum_wages[key_player_status]
                                               : context.maximum_wages[status]);
    maximum.round_to_display(CASH::round_small);
    return maximum.get_amount();
}

bool judge_contract_offer(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &demands,
                          CONTRACT_OFFER_STATE &offer, const char *&refusal)
{
    refusal = nullptr;
    // The range is tested before the age, so the narrowing cast only ever sees 1 to 6.
    const bool listed_status = offer.squad_status >= key_player_status &&
                               offer.squad_status <= highest_listed_status &&
                               status_allowed_for_age(context.age, int8_t(offer.squad_status));
    // The first check that fails names the reason. A status off the list still passes when the
    // demands hold the same one, so terms can go back as they opened.
    if (offer.kind != demands.kind)
        refusal = "The kind of contract is not the club's to choose.";
    else if (!listed_job(context, offer.job))
        refusal = "The job is not one the club can offer him.";
    else if (!listed_status && offer.squad_status != demands.squad_status)
        refusal = "The squad status is not one he can be offered.";
    else if (!offered_move(context, demands, offer.start_option))
        refusal = "The move is not one the club can offer him.";
    else
        refusal = clause_refusal(context, demands, offer);
    // Leaving here means a refused offer has had none of its amounts changed.
    if (refusal)
        return false;
    // The maximum follows the offer's own squad status, which is why the status is judged first.
    // With a maximum of 10,000, a wage of 12,000 becomes 10,000 and a bonus of 500 stays.
    const int32_t maximum = contract_offer_wage_maximum(context, offer);
    if (offer.wage > maximum)
        offer.wage = maximum;
    for (int32_t &bonus : offer.bonuses)
        if (bonus > maximum)
            bonus = maximum;
    if (offer.signing_fee > context.maximum_signing_fee)
        offer.signing_fee = context.maximum_signing_fee;
    return true;
}

CONTRACT_OFFER_EDIT_SESSION *CONTRACT_OFFER_HELPER::get_session() const
{
    // Gives null both when no session is set and when the session is of another class, so callers
    // test the result before using it.
    return dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(session);
}

bool CONTRACT_OFFER_HELPER::open_session(MESSAGE &request)
{
    DATABASE *database = get_database();
    CONTRACT_OFFER_KEY key;
    if (!database || !sessions || !key.read(request, *database) || !key.person || !key.team)
        return false;
    person = key.person;
    team = key.team;
    if (EDIT_SESSION_MANAGER::get_team_refusal(human, team))
        return false;
    // A number of -1 means the talks hang on no transfer offer. For any other number, a missing
    // transfer manager counts the same as an offer that cannot be found.
    if (key.transfer_offer_number != -1) {
        const TRANSFER_MANAGER *transfers = get_transfer_manager();
        const TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(key.transfer_offer_number) : nullptr;
        if (!offer || offer->get_person() != person || offer->get_buying_team() != team)
            return false;
    }
    // Talks are found by manager, type, team and person. When they exist already, the key's offer
    // number, news fields and renegotiation mark have no effect; they only shape new talks.
    session = sessions->find_edit_session(human, CONTRACT_OFFER_EDIT_SESSION::type, team->get_index(),
                                          person->get_index());
    existed = session ? 1 : 0;
    if (session)
        return get_session() != nullptr;
    auto *made = new (std::nothrow) CONTRACT_OFFER_EDIT_SESSION(
        team, person, key.transfer_offer_number, key.news_value, key.news_serial, key.renegotiation != 0);
    // A failed allocation and a failed registration end alike: deleting null does nothing, and
    // talks the manager did not take still belong here and must be freed.
    if (!made || !sessions->add_edit_session(human, made)) {
        delete made;
        return false;
    }
    session = made;
    return true;
}

bool CONTRACT_OFFER_HELPER::write_extras(MESSAGE &reply)
{
    const DATABASE *database = get_database();
    return database && get_session() && get_session()->get_context().write(reply, *database);
}

bool CONTRACT_OFFER_HELPER::write_original(MESSAGE &reply)
{
    // The submitted state goes out as the original, and it is also what take_offer passes to the
    // judge as the demands.
    return get_session() && get_session()->get_submitted_state().write(reply);
}

bool CONTRACT_OFFER_HELPER::write_current(MESSAGE &reply)
{
    return get_session() && get_session()->get_current_state().write(reply);
}

bool CONTRACT_OFFER_HELPER::take_offer(MESSAGE &request)
{
    CONTRACT_OFFER_EDIT_SESSION *talks = get_session();
    // The offer is read into a local state, so a short message or a refusal leaves the talks'
    // current state untouched.
    CONTRACT_OFFER_STATE offer;
    const char *refusal = nullptr;
    if (!talks || !offer.read(request) ||
        !judge_contract_offer(talks->get_context(), talks->get_submitted_state(), offer, refusal))
        return false;
    talks->get_current_state().copy(offer);
    return true;
}

void CONTRACT_OFFER_HELPER::update(MESSAGE &request)
{
    take_offer(request);
}

void CONTRACT_OFFER_HELPER::commit(MESSAGE &request)
{
    // Once take_offer has succeeded the session is known to exist, so the call below needs no test
    // of its own.
    const char *refusal = nullptr;
    // A refused offer leaves the talks open as they were; the form never sends one.
    if (take_offer(request))
        get_session()->submit(CONTRACT_OFFER_EDIT_SESSION::offer_action, refusal);
}

void CONTRACT_OFFER_HELPER::discard(MESSAGE &request)
{
    // Withdrawing reads nothing from the request; only the open talks matter.
    const char *refusal = nullptr;
    if (CONTRACT_OFFER_EDIT_SESSION *talks = get_session())
        talks->submit(CONTRACT_OFFER_EDIT_SESSION::withdraw_action, refusal);
}

bool contract_offer_server(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // The helper lives for this one message, so whatever must last between requests has to be kept
    // in the edit session.
    CONTRACT_OFFER_HELPER helper;
    return SIMPLE_FORM_SERVER_HELPER::server_receive(message, request, helper);
}

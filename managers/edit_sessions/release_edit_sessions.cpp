/*
 * Queues and carries out two decisions about a person, a free release and the end of a loan. Both
 * follow one path: create_and_commit asks get_refusal, create_once drops a duplicate or commits a
 * new session, and apply later asks get_refusal again before it calls the transfer manager. The
 * person is held as a table index and looked up afresh in apply, so no pointer to him has to last
 * while the session waits. Only the loan session also remembers the manager's team, which apply
 * compares with the team's club he has by then.
 */
#include "managers/edit_sessions/release_edit_sessions.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/record_lookup.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/transfers/transfer_manager.h"

#include <new>

namespace {

constexpr uint8_t by_index = 0;

// A stored index of -1 names nobody; any other index outside the table names nobody too,
// but a negative one is a fault worth a warning.
PERSON *person_of(int32_t index)
{
    // -1 passes without a report because it is the normal mark for no person; -2 and below are
    // reported, and the lookup still runs.
    if (index < -1)
        report_error(true, "array access out of bounds", 0);
    return find_person_at(index);
}

// Goes from the manager's team to the club that owns it, so that the checks below hold for any
// side of the club. Null when there is no manager, team or owner.
TEAM_CONTAINER *club_of(const HUMAN_NON_PLAYER *manager)
{
    const TEAM_BASE *team = manager ? manager->get_club_team() : nullptr;
    return team ? team->get_owner() : nullptr;
}

bool holds_contract_kind(const PERSON *person, uint8_t kind, const TEAM_CONTAINER *employer)
{
    // The cast only satisfies the parameter type; the person is just read here. A null actual or
    // employer ends the loop before its first turn, so the answer is false.
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    for (int32_t i = 0; actual && employer && i < actual->get_contract_count(); ++i) {
        const CONTRACT *contract = actual->get_contract(i);
        if (contract && contract->get_kind() == kind && contract->get_employer() == employer)
            return true;
    }
    return false;
}

// Shared by both decisions; make builds the session and fills in its owner and person. False means
// there was no session manager or no memory, and refusal is then still null, so a caller cannot
// count on having a text to show for every false.
template <class SESSION>
bool create_once(PERSON *person, HUMAN_NON_PLAYER *manager, SESSION *(*make)(PERSON *, HUMAN_NON_PLAYER *))
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!sessions)
        return false;
    // This must be the same number the session returns from get_key1, or the search below would
    // miss a waiting session.
    const int32_t index = person ? person->get_index() : -1;
    // A second request for the same person is dropped while the first waits.
    if (sessions->find_committed_edit_session(manager, int16_t(SESSION::type), index, -1))
        return true;
    SESSION *session = make(person, manager);
    if (!session)
        return false;
    sessions->commit_edit_session(session, false, false, false);
    return true;
}

} // namespace

const char *FREE_TRANSFER_EDIT_SESSION::get_refusal(const PERSON *person, const HUMAN_NON_PLAYER *manager)
{
    const TEAM_CONTAINER *club = club_of(manager);
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!club || !contract || contract->get_employer() != club)
        return "You can only release a person under contract with your club.";
    return nullptr;
}

bool FREE_TRANSFER_EDIT_SESSION::create_and_commit(PERSON *person, HUMAN_NON_PLAYER *manager,
                                                   const char *&refusal)
{
    refusal = get_refusal(person, manager);
    if (refusal)
        return false;
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // create_once takes.
    return create_once<FREE_TRANSFER_EDIT_SESSION>(person, manager, [](PERSON *who, HUMAN_NON_PLAYER *by) {
        auto *session = new (std::nothrow) FREE_TRANSFER_EDIT_SESSION;
        if (session) {
            session->owner = by;
            session->person_index = who ? who->get_index() : -1;
        }
        return session;
    });
}

bool FREE_TRANSFER_EDIT_SESSION::apply(bool for_real)
{
    if (!for_real)
        return true;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    PERSON *person = person_of(person_index);
    // An index that finds nobody gives a null person, which get_refusal turns down, so the
    // transfer manager is not called with null.
    if (transfers && !get_refusal(person, owner))
        transfers->release_on_free_transfer(person);
    return true;
}

bool FREE_TRANSFER_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return stream.write_long(person_index);
}

bool FREE_TRANSFER_EDIT_SESSION::read(DATA_STREAM &stream)
{
    return stream.read_long(person_index);
}

const char *TERMINATE_LOAN_EDIT_SESSION::get_refusal(const PERSON *person, const HUMAN_NON_PLAYER *manager)
{
    const TEAM_CONTAINER *club = club_of(manager);
    // The two sides of a loan are tested apart. For a player of club A on loan at club B, B's
    // manager passes as borrower through the loan contract that names B as employer, and A's
    // manager as lender through the contract club. The lender's test looks at the latest loan or
    // trial contract only, so a later trial makes it fail.
    const bool borrowed = holds_contract_kind(person, contract_kinds::loan, club);
    const bool lent = person && club && person->get_contract_club() == club &&
                      PERSON::as_actual_person(const_cast<PERSON *>(person)) &&
                      person->get_latest_loan_or_trial_contract() &&
                      person->get_latest_loan_or_trial_contract()->get_kind() == contract_kinds::loan;
    if (!borrowed && !lent)
        return "You can only end the loan of a person on loan at or from your club.";
    return nullptr;
}

bool TERMINATE_LOAN_EDIT_SESSION::create_and_commit(PERSON *person, HUMAN_NON_PLAYER *manager,
                                                    const char *&refusal)
{
    refusal = get_refusal(person, manager);
    if (refusal)
        return false;
    return create_once<TERMINATE_LOAN_EDIT_SESSION>(person, manager, [](PERSON *who, HUMAN_NON_PLAYER *by) {
        auto *session = new (std::nothrow) TERMINATE_LOAN_EDIT_SESSION;
        if (session) {
            session->owner = by;
            session->person_index = who ? who->get_index() : -1;
            session->club = by ? by->get_club_team() : nullptr;
        }
        return session;
    });
}

bool TERMINATE_LOAN_EDIT_SESSION::apply(bool for_real)
{
    if (!for_real)
        return true;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    PERSON *person = person_of(person_index);
    // The club the session was made for must still be the owner's.
    const TEAM_CONTAINER *own = club_of(owner);
    // get_refusal alone is not enough. If the owner moved from lending club A to borrowing club B,
    // it would accept him as B's manager, but the session was made for A, so nothing happens.
    if (transfers && club && own == club->get_owner() && !get_refusal(person, owner))
        transfers->terminate_loan(person, club->get_owner());
    return true;
}

bool TERMINATE_LOAN_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return stream.write_long(person_index) && DATABASE::write_team_reference(club, stream, by_index, false);
}

bool TERMINATE_LOAN_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The index is read before the database is asked for, so it may already be replaced when the
    // result is false.
    return stream.read_long(person_index) && database && database->read_team_reference(club, stream);
}

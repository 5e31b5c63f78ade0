/*
 * Queues the changes human managers make on their screens and applies them when the game's clock
 * reaches the right moment. A session starts among its owner's open sessions; commit_edit_session
 * runs apply(false) and moves it to his committed sessions or to the manager's own queue, and a
 * process event later runs apply(true) and deletes it. While that happens the applying counter is
 * above 0, and requests to drop a human's sessions are put off until the queue is done. Saving
 * writes the committed sessions and the own queue but not the open ones; loading rebuilds them
 * through a table of makers indexed by type id.
 */
#include "managers/edit_sessions/edit_session_manager.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/manager_options_edit_session.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/edit_sessions/release_edit_sessions.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/squad_selection_edit_session.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/edit_sessions/training_edit_session.h"
#include "managers/edit_sessions/transfer_status_edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_non_players.h"
#include "news/kinds/contract_expiry_news.h"

#include <new>
#include <string>

namespace {

constexpr const char *sessions_file_name = "edit_session_man";
constexpr const char *sessions_file_type = ".dat";
// Written into each saved file. Load compares it with last_unread_version: a file of version 5 is
// closed at once and counts as loaded with nothing queued, while one of version 6 is read record
// by record.
constexpr int16_t sessions_file_version = 6;
// Files of this version or older held sessions of a form no longer read.
constexpr int16_t last_unread_version = 5;
constexpr uint8_t index_only_reference = 0;

// Type ids 0-24; 13 names no kind.
constexpr int16_t kind_count = 25;
constexpr int16_t no_kind = 13;

// Like the other makers, it answers null when memory runs out instead of throwing.
// create_edit_session passes that null on, so its callers cannot tell a failed allocation from an
// unknown type.
EDIT_SESSION *make_add_manager_session()
{
    return new (std::nothrow) ADD_MANAGER_EDIT_SESSION;
}

EDIT_SESSION *make_transfer_offer_session()
{
    return new (std::nothrow) TRANSFER_OFFER_EDIT_SESSION(-1, -1, TRANSFER_OFFER_EDIT_SESSION::no_action);
}

EDIT_SESSION *make_contract_offer_session()
{
    return new (std::nothrow) CONTRACT_OFFER_EDIT_SESSION;
}

EDIT_SESSION *make_free_transfer_session()
{
    return new (std::nothrow) FREE_TRANSFER_EDIT_SESSION;
}

EDIT_SESSION *make_terminate_loan_session()
{
    return new (std::nothrow) TERMINATE_LOAN_EDIT_SESSION;
}

EDIT_SESSION *make_tactic_session()
{
    return new (std::nothrow) TACTIC_EDIT_SESSION;
}

EDIT_SESSION *make_team_selection_session()
{
    return new (std::nothrow) TEAM_SELECTION_EDIT_SESSION;
}

EDIT_SESSION *make_training_session()
{
    return new (std::nothrow) TRAINING_EDIT_SESSION;
}

EDIT_SESSION *make_set_player_squad_session()
{
    return new (std::nothrow) SET_PLAYER_SQUAD_EDIT_SESSION;
}

EDIT_SESSION *make_nation_callup_session()
{
    return new (std::nothrow) NATION_CALLUP_EDIT_SESSION;
}

EDIT_SESSION *make_squad_numbers_session()
{
    return new (std::nothrow) SQUAD_NUMBERS_EDIT_SESSION;
}

EDIT_SESSION *make_friendly_session()
{
    return new (std::nothrow) FRIENDLY_EDIT_SESSION;
}

EDIT_SESSION *make_cancel_friendly_session()
{
    return new (std::nothrow) CANCEL_FRIENDLY_EDIT_SESSION;
}

EDIT_SESSION *make_squad_selection_session()
{
    return new (std::nothrow) SQUAD_SELECTION_EDIT_SESSION;
}

EDIT_SESSION *make_person_search_session()
{
    return new (std::nothrow) PERSON_SEARCH_EDIT_SESSION(nullptr);
}

EDIT_SESSION *make_manager_options_session()
{
    return new (std::nothrow) MANAGER_OPTIONS_EDIT_SESSION;
}

// Kinds made empty by their own default construction.
template <class KIND>
EDIT_SESSION *make_empty()
{
    return new (std::nothrow) KIND;
}

// The kinds the factory builds, by type id; the others are entered as they are built.
EDIT_SESSION_MANAGER::KIND_MAKER *kind_makers()
{
    // The table is local to the function, so it exists as soon as anyone asks for it, even a call
    // to set_kind_maker made while other static objects are still being set up.
    static EDIT_SESSION_MANAGER::KIND_MAKER makers[kind_count] = {};
    // The initialiser of a static local runs once, on the first call. Filling the table on every
    // call would overwrite the makers that set_kind_maker has entered or replaced since.
    static const bool filled = [] {
        makers[edit_session_types::add_manager] = make_add_manager_session;
        makers[edit_session_types::transfer_offer] = make_transfer_offer_session;
        makers[edit_session_types::contract_offer] = make_contract_offer_session;
        makers[edit_session_types::tactic] = make_tactic_session;
        makers[edit_session_types::free_transfer] = make_free_transfer_session;
        makers[edit_session_types::terminate_loan] = make_terminate_loan_session;
        makers[edit_session_types::team_selection] = make_team_selection_session;
        makers[edit_session_types::training] = make_training_session;
        makers[edit_session_types::set_player_squad] = make_set_player_squad_session;
        makers[edit_session_types::nation_callup] = make_nation_callup_session;
        makers[edit_session_types::squad_numbers] = make_squad_numbers_session;
        makers[edit_session_types::friendly] = make_friendly_session;
        makers[edit_session_types::cancel_friendly] = make_cancel_friendly_session;
        makers[edit_session_types::squad_selection] = make_squad_selection_session;
        makers[edit_session_types::person_search] = make_person_search_session;
        makers[edit_session_types::manager_options] = make_manager_options_session;
        makers[edit_session_types::set_transfer_status] = make_empty<SET_TRANSFER_STATUS_EDIT_SESSION>;
        makers[edit_session_types::news] = make_empty<NEWS_EDIT_SESSION>;
        makers[edit_session_types::apply_for_job] = make_empty<APPLY_FOR_JOB_EDIT_SESSION>;
        makers[edit_session_types::hold_talks] = make_empty<HOLD_TALKS_EDIT_SESSION>;
        makers[edit_session_types::manager_speculation_response] = make_empty<MANAGER_SPECULATION_RESPONSE_EDIT_SESSION>;
        makers[edit_session_types::player_conflict] = make_empty<PLAYER_CONFLICT_EDIT_SESSION>;
        return true;
    }();
    (void)filled;
    return makers;
}

// The cast matters because get_type answers an unsigned 16-bit number and the wanted type is
// signed: without it an id of 65535 would never equal -1. The type is compared first, so matches
// is asked only of a session of the right kind, which gives the two keys their meaning.
bool is_type(const EDIT_SESSION *session, int16_t type, int32_t key1, int32_t key2)
{
    return static_cast<int16_t>(session->get_type()) == type && session->matches(key1, key2);
}

// Compares pointers, not type and keys, so it finds this very session and never an equal one that
// happens to wait in the same list.
int32_t find_in(const DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> &list, const EDIT_SESSION *session)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == session)
            return i;
    return -1;
}

// Only unlinks the session: the first flag is false, so the list, which can delete what it
// removes, leaves it alive. The callers depend on this, since they go on to queue the session or
// delete it themselves. A session that is not in the list changes nothing.
void take_out_of(DEL_STEP_ARRAY<EDIT_SESSION *, int16_t, 10> &list, const EDIT_SESSION *session)
{
    const int32_t at = find_in(list, session);
    if (at >= 0)
        list.remove(at, false, true);
}

void warn_load(const RAW_STRING &reason)
{
    RAW_STRING text("EDIT_SESSION_MANAGER::load() - ");
    text.append_text(reason.get_text());
    report_error_string(true, text, 0);
}

} // namespace

EDIT_SESSION_MANAGER::EDIT_SESSION_MANAGER() : PROCESS(process_ids::edit_session_manager) {}

EDIT_SESSION_MANAGER::~EDIT_SESSION_MANAGER() = default;

void EDIT_SESSION_MANAGER::clear()
{
    own_queue.clear(true, true);
    // The waiting drops hold plain pointers to humans of the game being closed, so they must not
    // survive into the next one.
    waiting_drops.clear();
}

// The owner set here is what commit_edit_session later uses to choose the queue. Add a session
// only once: duplicates are not looked for, and take_out_of removes just the first entry it finds.
bool EDIT_SESSION_MANAGER::add_edit_session(HUMAN_NON_PLAYER *human, EDIT_SESSION *session)
{
    if (!human || !session)
        return false;
    human->edit_sessions.add(session);
    session->owner = human;
    return true;
}

EDIT_SESSION *EDIT_SESSION_MANAGER::find_edit_session(HUMAN_NON_PLAYER *human, int16_t type, int32_t key1,
                                                      int32_t key2) const
{
    for (int32_t i = 0; human && i < human->edit_sessions.get_count(); ++i)
        if (is_type(human->edit_sessions.get(i), type, key1, key2))
            return human->edit_sessions.get(i);
    return nullptr;
}

EDIT_SESSION *EDIT_SESSION_MANAGER::find_committed_edit_session(HUMAN_NON_PLAYER *human, int16_t type,
                                                                int32_t key1, int32_t key2) const
{
    for (int32_t i = 0; human && i < human->committed_sessions.get_count(); ++i)
        if (is_type(human->committed_sessions.get(i), type, key1, key2))
            return human->committed_sessions.get(i);
    return nullptr;
}

// The list is made at the first match, so a human with no session of the type costs no allocation.
// Null therefore means no human, no match or no memory.
EDIT_SESSION_LIST *EDIT_SESSION_MANAGER::get_committed_edit_sessions(HUMAN_NON_PLAYER *human, int16_t type) const
{
    EDIT_SESSION_LIST *found = nullptr;
    for (int32_t i = 0; human && i < human->committed_sessions.get_count(); ++i) {
        EDIT_SESSION *session = human->committed_sessions.get(i);
        if (static_cast<int16_t>(session->get_type()) != type)
            continue;
        if (!found && !(found = new (std::nothrow) EDIT_SESSION_LIST))
            return nullptr;
        found->add(session);
    }
    return found;
}

// Looks in the two lists of the given human only. A session waiting in the own queue must not be
// passed here, because the queue would keep a pointer to the deleted object.
void EDIT_SESSION_MANAGER::discard_edit_session(HUMAN_NON_PLAYER *human, EDIT_SESSION *session)
{
    if (!human || !session)
        return;
    take_out_of(human->edit_sessions, session);
    take_out_of(human->committed_sessions, session);
    delete session;
}

bool EDIT_SESSION_MANAGER::commit_edit_session(EDIT_SESSION *session, bool replace_equal, bool keep,
                                               bool to_own_queue)
{
    if (!session)
        return true;
    // Read before anything else because the session may be deleted further down, while its owner's
    // lists are still needed.
    HUMAN_NON_PLAYER *owner = session->owner;
    // Taking it out of both lists first keeps it from being queued twice. Committing a waiting
    // session again therefore moves it to the end: with A, B, C queued, a second commit of B
    // without replace_equal gives A, C, B.
    if (!to_own_queue && owner) {
        take_out_of(owner->edit_sessions, session);
        take_out_of(owner->committed_sessions, session);
    }
    if (!deferred_processing) {
        ++applying;
        session->apply(true);
        --applying;
        // The keep flag counts only on this immediate path. A queued session is deleted after its
        // real apply whatever the flag says.
        if (!keep) {
            if (owner) {
                take_out_of(owner->edit_sessions, session);
                take_out_of(owner->committed_sessions, session);
            }
            delete session;
        }
        return true;
    }
    // The provisional effect runs now, before the session has a place in a queue, and also when it
    // is about to take the place of an equal one.
    session->apply(false);
    // Replacing keeps the position in the queue: with A, B, C waiting, a new session equal to B
    // gives A, new, C. Only the owner's committed sessions are searched, so a session without an
    // owner is never matched and goes to the end of the own queue.
    if (replace_equal && owner) {
        const int16_t type = static_cast<int16_t>(session->get_type());
        for (int32_t i = 0; i < owner->committed_sessions.get_count(); ++i) {
            EDIT_SESSION *queued = owner->committed_sessions.get(i);
            if (!is_type(queued, type, session->get_key1(), session->get_key2()))
                continue;
            // The equal session waiting is replaced unapplied; the new one takes its turn.
            if (queued != session)
                owner->committed_sessions.set(session, i, true);
            return true;
        }
    }
    if (to_own_queue)
        own_queue.add(session);
    else if (owner)
        owner->committed_sessions.add(session);
    else
        // Without an owner it has no queue but the own one.
        own_queue.add(session);
    return true;
}

EDIT_SESSION *EDIT_SESSION_MANAGER::create_edit_session(int16_t type)
{
    // The type may come straight from a saved file, so it is checked before it is used as an
    // index. Id 13 passes this check but finds an empty slot, as set_kind_maker refuses to fill
    // it.
    if (type < 0 || type >= kind_count)
        return nullptr;
    const KIND_MAKER maker = kind_makers()[type];
    return maker ? maker() : nullptr;
}

// A null answer is ambiguous: the id was refused, or the slot was empty before. Since load stops
// at a type without a maker, makers for streamed kinds built elsewhere must be entered before a
// game is loaded.
EDIT_SESSION_MANAGER::KIND_MAKER EDIT_SESSION_MANAGER::set_kind_maker(int16_t type, KIND_MAKER maker)
{
    if (type < 0 || type >= kind_count || type == no_kind)
        return nullptr;
    const KIND_MAKER replaced = kind_makers()[type];
    kind_makers()[type] = maker;
    return replaced;
}

// Save skips the kinds named here, so their ids do not reach the file. Any other kind that can be
// committed needs both working read and write methods and a maker, or the saved game cannot be
// loaded whole.
bool EDIT_SESSION_MANAGER::is_streamed_kind(int16_t type)
{
    return type != edit_session_types::add_manager && type != edit_session_types::media_response &&
           type != edit_session_types::training && type != edit_session_types::int_friendly_instructions;
}

// Compares the teams' owners rather than the teams themselves, so a human in charge of one side of
// a club may also change its other sides. He may have a club team, a national team, both or
// neither; with neither, every existing team is refused.
const char *EDIT_SESSION_MANAGER::get_team_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    if (!human)
        return "There is no manager to make the change.";
    if (!team || !team->get_owner())
        return "There is no such team.";
    for (const TEAM_BASE *own : {human->get_club_team(), human->get_national_team()})
        if (own && own->get_owner() == team->get_owner())
            return nullptr;
    return "You can only make changes for a team you manage.";
}

void EDIT_SESSION_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind == process_events::game_time_started)
        start_game_time();
    else if (kind == process_events::clock_tick)
        apply_own_queue();
}

// Works through the humans in registry order, finishing one before starting the next: his open
// sessions that ask for it are committed, the rest are deleted unapplied, then his queue is
// applied.
void EDIT_SESSION_MANAGER::start_game_time()
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        // From the end, so that a later attached session joins the queue first.
        for (int32_t i = human->edit_sessions.get_count() - 1; i >= 0; --i) {
            // The commit takes the session out of this list, which shifts only the entries behind
            // it, so counting down skips none. Open sessions A, B, C that all commit are queued as
            // C, B, A.
            EDIT_SESSION *session = human->edit_sessions.get(i);
            if (session->commit_at_step())
                commit_edit_session(session, false, false, false);
        }
        human->edit_sessions.clear(true, true);
        // A session's real apply may commit further sessions: they wait for the next start.
        const int32_t count = human->committed_sessions.get_count();
        // Keeps the list steady during the loop: a drop asked for by one of these sessions would
        // otherwise delete entries, perhaps the very session whose apply is still running.
        ++applying;
        for (int32_t i = 0; i < count; ++i)
            human->committed_sessions.get(i)->apply(true);
        --applying;
        // Deletes just the sessions that were applied. If three were waiting and the second
        // commits another, indexes 0 to 2 are applied and removed, and the fourth moves to the
        // front unapplied.
        human->committed_sessions.remove_range(0, count - 1, true);
    }
    run_waiting_drops();
}

// Follows the same pattern as the humans' queues: the count is fixed first, so a session added to
// the own queue during the loop waits for the next tick instead of prolonging this one.
void EDIT_SESSION_MANAGER::apply_own_queue()
{
    const int32_t count = own_queue.get_count();
    ++applying;
    for (int32_t i = 0; i < count; ++i)
        own_queue.get(i)->apply(true);
    --applying;
    own_queue.remove_range(0, count - 1, true);
    run_waiting_drops();
}

namespace {

// What he does to find his next post: it outlives the post he leaves.
bool is_job_search(const EDIT_SESSION *session)
{
    if (session->get_type() == edit_session_types::apply_for_job)
        return true;
    // A news session can answer many kinds of news, so its type id is not enough. The cast gives
    // access to news_type, and only an answer to a contract offer made to a human manager counts.
    const auto *answer = dynamic_cast<const NEWS_EDIT_SESSION *>(session);
    return answer && answer->news_type == HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::kind;
}

} // namespace

// When a session at index 1 of 3 makes its owner leave his club, the drop is only noted and the
// session at index 2 is still applied. The drop follows once the counter is back at 0, so the
// human must still exist then.
void EDIT_SESSION_MANAGER::drop_human_sessions(HUMAN_NON_PLAYER *human, bool keep_job_search)
{
    if (!human)
        return;
    if (applying > 0) {
        waiting_drops.push_back({human, keep_job_search});
        return;
    }
    drop_now(human, keep_job_search);
}

// Must run only while no queue is being applied, since it deletes sessions at once. The loops
// count down because each removal shifts the entries behind it. The own queue mixes sessions of
// different origins, so there the owner is checked as well.
void EDIT_SESSION_MANAGER::drop_now(HUMAN_NON_PLAYER *human, bool keep_job_search)
{
    const auto dropped = [&](const EDIT_SESSION *session) {
        return session && !(keep_job_search && is_job_search(session));
    };
    for (auto *list : {&human->edit_sessions, &human->committed_sessions})
        for (int32_t i = list->get_count() - 1; i >= 0; --i)
            if (dropped(list->get(i)))
                list->remove(i, true, true);
    for (int32_t i = own_queue.get_count() - 1; i >= 0; --i)
        if (EDIT_SESSION *session = own_queue.get(i); session && session->owner == human && dropped(session))
            own_queue.remove(i, true, true);
}

void EDIT_SESSION_MANAGER::run_waiting_drops()
{
    if (applying > 0)
        return;
    // A drop may not ask for another, but the list is taken first all the same.
    std::vector<WAITING_DROP> drops;
    drops.swap(waiting_drops);
    for (const WAITING_DROP &drop : drops)
        drop_now(drop.human, drop.keep_job_search);
}

bool EDIT_SESSION_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(sessions_file_name), FILE_TYPE(sessions_file_type), FILE_STREAM::write_binary,
                   sessions_file_version, 0)) {
        report_error(true, "EDIT_SESSION_MANAGER::save() - cannot load save file", 0);
        return false;
    }
    const DATABASE *database = get_database();
    // Writes the type id, the owner and then the session's data, the order in which load reads
    // them. Without a database the first streamed session makes the save fail.
    auto write_record = [&](const EDIT_SESSION *session, const HUMAN_NON_PLAYER *owner) {
        const auto type = static_cast<int16_t>(session->get_type());
        // A kind with no data of its own cannot come back: it is left out, not let fail
        // the whole save.
        if (!is_streamed_kind(type))
            return true;
        return database && file.write_short(type) &&
               database->write_person_reference(owner, file, index_only_reference) && session->write(file);
    };
    bool written = true;
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // The test of written in both loops stops the save at the first record that fails, so nothing
    // is appended behind a broken one.
    for (int32_t h = 0; written && registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        for (int32_t i = 0; written && i < human->committed_sessions.get_count(); ++i)
            written = write_record(human->committed_sessions.get(i), human);
    }
    // These records carry no owner, and that is how load knows to put them back in the own queue.
    for (int32_t i = 0; written && i < own_queue.get_count(); ++i)
        written = write_record(own_queue.get(i), nullptr);
    // Close comes first in the expression so that it runs even after a failed write, and a failure
    // to close also fails the save.
    return file.close() && written;
}

// Adds to the queues as it reads, so a failure partway leaves the earlier records queued although
// the answer is false. The humans must already be loaded, or the owners' references cannot be
// resolved to them.
bool EDIT_SESSION_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(sessions_file_name), FILE_TYPE(sessions_file_type), FILE_STREAM::read_binary, 0,
                   0)) {
        report_error(true, "EDIT_SESSION_MANAGER::load() - cannot load save file", 0);
        return false;
    }
    if (file.get_version() <= last_unread_version) {
        file.close();
        return true;
    }
    DATABASE *database = get_database();
    if (!database) {
        file.close();
        return false;
    }
    // Each record holds at least its type id; the file's end bounds the loop.
    int16_t type = 0;
    while (file.read_short(type)) {
        EDIT_SESSION *session = create_edit_session(type);
        if (!session) {
            // Its data has no known length, so nothing after it can be found: what was
            // read stays queued.
            RAW_STRING reason("unknown edit session type ");
            reason.append_text(std::to_string(type).c_str());
            warn_load(reason);
            file.close();
            return false;
        }
        // Looks ahead at the owner's index and then goes back, so that read_person_reference reads
        // the same bytes. After that call a null person could mean either no owner or one that was
        // not found; the index, -1 for no owner, tells them apart.
        const int32_t at = file.tell();
        int32_t owner_index = -1;
        PERSON *person = nullptr;
        const bool has_owner = file.read_long(owner_index) && owner_index != -1;
        file.seek(at);
        if (!database->read_person_reference(person, file) || !session->read(file)) {
            delete session;
            file.close();
            return false;
        }
        // Gives null for a person who is not a human manager as well as for no person at all. The
        // record has been read completely by now, so the loop can drop it and go on with the next,
        // unlike after an unknown type.
        auto *owner = dynamic_cast<HUMAN_NON_PLAYER *>(person);
        if (has_owner && !owner) {
            // Queued as nobody's it would be applied at the next tick without its owner.
            delete session;
            RAW_STRING reason("edit session of type ");
            reason.append_text(std::to_string(type).c_str());
            reason.append_text(" belongs to no human manager");
            warn_load(reason);
            continue;
        }
        // The session is put in its queue directly rather than through commit_edit_session, which
        // would run its provisional effect again. Records are added in file order, so each queue
        // keeps the order it was saved in.
        session->owner = owner;
        if (owner)
            owner->committed_sessions.add(session);
        else
            own_queue.add(session);
    }
    file.close();
    return true;
}

// The process table hands out processes of every sort, so the cast checks the type as well and
// gives null when no process is found.
EDIT_SESSION_MANAGER *get_edit_session_manager()
{
    return dynamic_cast<EDIT_SESSION_MANAGER *>(PROCESS_TABLE::find_process(process_ids::edit_session_manager));
}

/*
 * Enrols human managers, takes them out of a job or out of the game, and saves and restores the
 * list of them. A record is handed out unregistered by get_free_human, gets its flag and its place
 * in the list from add_human, and gives up the place in remove_human. The list points at records
 * of the person table, so it drops them without deleting them. When a manager leaves a team, his
 * news is closed and any move is recorded before he is removed from it.
 */
#include "managers/human_non_players.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_name.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "managers/awards/person_record_manager.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/team_container_record_manager.h"
#include "news/news.h"

#include <memory>

namespace {

constexpr const char *humans_file_name = "humans";
constexpr const char *humans_file_type = ".dat";
constexpr int16_t humans_file_version = 1;
// A person reference by index: the index and its kind byte.
constexpr int32_t reference_bytes = 5;
constexpr uint8_t index_only_reference = 0;
// The holiday option that ends his holiday on its end date.
constexpr int16_t holiday_ends_on_date = 0x200;
constexpr int32_t requirements_offer_key = -1;
// How far ahead a manager's next fixture is looked for.
constexpr int16_t next_fixture_days = 365;

RAW_STRING name_text(const PERSON_NAME *name)
{
    // A person without this name yields an empty string, so a retired record can still be built
    // for him.
    return name ? name->get_text() : RAW_STRING();
}

// Both callers run this after the manager has been removed, so the shortlists see the club without
// him.
void update_requirements(const TEAM_CONTAINER *club)
{
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->update_club_requirements(club->get_index(), nullptr, squad_review_flags::outside_review,
                                             requirements_offer_key);
}

void close_news(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    if (NEWS *news = get_news())
        news->close_news_about(human, team);
}

} // namespace

HUMAN_NON_PLAYERS::HUMAN_NON_PLAYERS() : PROCESS(process_ids::human_non_players) {}

HUMAN_NON_PLAYERS::~HUMAN_NON_PLAYERS() = default;

void HUMAN_NON_PLAYERS::clear()
{
    // The first argument is false because the person table owns the records; only the places in
    // the list go.
    humans.clear(false, true);
}

HUMAN_NON_PLAYER *HUMAN_NON_PLAYERS::get_free_human()
{
    DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return nullptr;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_record(i));
        // Both tests are needed: a registered human keeps his record even while no client is bound
        // to him, and an unregistered one with a client is still being set up.
        if (human && !human->registered && !human->is_present()) {
            human->clear_for_reuse();
            return human;
        }
    }
    HUMAN_NON_PLAYER *human = new HUMAN_NON_PLAYER;
    // Not enrolled until his details are confirmed: until then he may be handed out again.
    human->registered = 0;
    // Until the table accepts the record it belongs to this function, so a refusal frees it here.
    if (!database->add_person(human)) {
        delete human;
        return nullptr;
    }
    return human;
}

void HUMAN_NON_PLAYERS::add_human(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    // Set even when he is already listed, since load and get_free_human go by this flag and not by
    // the list.
    human->registered = 1;
    // Listed twice, he would be counted twice by the continue protocol.
    if (!is_registered(human))
        humans.add(human);
}

bool HUMAN_NON_PLAYERS::is_registered(const HUMAN_NON_PLAYER *human) const
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human)
            return true;
    return false;
}

// Takes him out of his club, his nation and the registry, then ends in one of two ways. A
// registered human leaves a retired record behind and keeps his own untouched; an unregistered one
// is unbound so that his record can be handed out again.
void HUMAN_NON_PLAYERS::remove_human(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    // Nothing he committed is applied once he has gone.
    if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
        sessions->drop_human_sessions(human, false);
    if (TEAM_BASE *club_team = human->get_club_team(); club_team && club_team->get_owner()) {
        TEAM_CONTAINER *club = club_team->get_owner();
        close_news(human, club_team);
        club->remove_person(human, job_codes::manager, nullptr, true);
        // The club he leaves is run by a caretaker from today.
        MANAGER_MANAGER::appoint_caretaker(club_team->get_club());
        update_requirements(club);
    }
    if (TEAM_BASE *national_team = human->get_national_team(); national_team && national_team->get_owner()) {
        close_news(human, national_team);
        national_team->get_owner()->remove_person(human, job_codes::manager, nullptr, true);
    }
    // Walked from the end, so a removal does not shift an entry that is still to be checked.
    for (int32_t i = humans.get_count() - 1; i >= 0; --i)
        if (humans.get(i) == human)
            humans.remove(i, false, true);

    if (human->registered) {
        // His career stays on record among the retired; his own record is left as it is.
        DATABASE *database = get_database();
        // The retired person takes over the unique id and both names, the only details carried
        // across.
        auto *retired = new RETIRED_PERSON(human->get_unique_id(), name_text(human->get_first_name(nullptr)),
                                           name_text(human->get_second_name(nullptr)));
        // The table takes the new record only when add_person succeeds; without a database or on a
        // refusal it is freed here.
        if (!database || !database->add_person(retired))
            delete retired;
        // His registered flag stays 1, so get_free_human passes over this record.
        return;
    }
    // His registered flag is already 0, so unbinding him is what lets get_free_human pick the
    // record again.
    human->client_id = HUMAN_NON_PLAYER::absent_client;
    for (int32_t i = human->edit_sessions.get_count() - 1; i >= 0; --i)
        human->edit_sessions.remove(i, true, true);
}

// Owners are compared, not teams, so any team of his club or nation will do. The club is tried
// first and ends the call, so one call ends one job at most. Unlike remove_human it leaves him in
// the registry and appoints no caretaker.
void HUMAN_NON_PLAYERS::remove_human_from_team(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    if (!human || !team || !team->get_owner())
        return;
    TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    TEAM_BASE *club_team = human->get_club_team();
    if (club_team && club_team->get_owner() == team->get_owner()) {
        TEAM_CONTAINER *club = club_team->get_owner();
        close_news(human, club_team);
        if (sessions)
            sessions->drop_human_sessions(human, true);
        // The movement is recorded while he still holds the job; 0 marks a departure, where
        // record_new_job passes 1 for an arrival.
        if (PERSON_RECORD_MANAGER *careers = get_person_record_manager())
            careers->process_manager_movement(human, club_team, 0);
        if (records)
            records->process_manager_movement(human, club_team, 0);
        club->remove_person(human, job_codes::manager, nullptr, true);
        update_requirements(club);
        return;
    }
    TEAM_BASE *national_team = human->get_national_team();
    if (national_team && national_team->get_owner() == team->get_owner()) {
        close_news(human, national_team);
        if (sessions)
            sessions->drop_human_sessions(human, true);
        if (PERSON_RECORD_MANAGER *careers = get_person_record_manager())
            careers->process_manager_movement(human, national_team, 0);
        if (records)
            records->process_manager_movement(human, national_team, 0);
        national_team->get_owner()->remove_person(human, job_codes::manager, nullptr, true);
    }
}

void HUMAN_NON_PLAYERS::record_new_job(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        records->process_manager_movement(human, team, 1);
}

void HUMAN_NON_PLAYERS::receive_process_event(int32_t kind, MESSAGE *message)
{
    int16_t time_code = -1;
    // The time code is read only from a clock tick that carries a message. A code other than 0 is
    // a later tick of the day, so holidays are checked once a day.
    if (kind != process_events::clock_tick || !message || !message->read_short(time_code) || time_code != 0)
        return;
    const DATABASE *database = get_database();
    GAME *game = get_game();
    if (!database || !game)
        return;
    const QV_DATE &today = database->get_current_date();
    // The game may take a returning human out of the list's order; a copy is walked.
    ARRAY<HUMAN_NON_PLAYER *, int16_t> listed(humans);
    for (int32_t i = 0; i < listed.get_count(); ++i) {
        HUMAN_NON_PLAYER *human = listed.get(i);
        // Day of the year and year must both match: day 45 of one year does not end a holiday set
        // for day 45 of the next. A holiday without the end-date option is not ended here.
        if (!human->is_present() || !human->is_away() || !(human->away_options & holiday_ends_on_date) ||
            human->away_until.get_day_of_year() != today.get_day_of_year() ||
            human->away_until.get_year() != today.get_year())
            continue;
        // The request carries the human's own connection, as if it had come from his client.
        SELECT_SCREEN_INFO key;
        key.connection = human->client_id;
        game->set_manager_holiday(key, 0, human, 0, nullptr, 1, nullptr);
    }
}

int16_t HUMAN_NON_PLAYERS::count_active_humans() const
{
    int16_t count = 0;
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i)->is_active())
            ++count;
    return count;
}

// Uses the same activity test as count_active_humans, so the two numbers can be compared. Of three
// humans, one on holiday and one of the other two ready, it gives 1 against 2 active, whatever the
// absent one's flag says.
int16_t HUMAN_NON_PLAYERS::count_ready_humans() const
{
    int16_t count = 0;
    for (int32_t i = 0; i < humans.get_count(); ++i) {
        const HUMAN_NON_PLAYER *human = humans.get(i);
        if (human->is_active() && human->continue_ready)
            ++count;
    }
    return count;
}

bool HUMAN_NON_PLAYERS::save(const FOLDER &folder) const
{
    const DATABASE *database = get_database();
    FILE_STREAM file;
    if (!database || !file.open(folder, FILE_NAME(humans_file_name), FILE_TYPE(humans_file_type),
                                FILE_STREAM::write_binary, humans_file_version, 0)) {
        // A save that could not be written must not read as made.
        report_error(true, "HUMAN_NON_PLAYERS::save() - cannot load save file", 0);
        return false;
    }
    // The first failed write ends the loop, and the result carries the failure to the return.
    bool written = file.write_short(humans.get_count());
    for (int32_t i = 0; written && i < humans.get_count(); ++i)
        written = database->write_person_reference(humans.get(i), file, index_only_reference);
    // Closing comes first in the test so that the file is closed even after a failed write;
    // success needs both.
    return file.close() && written;
}

// References are collected in a local array and the registry is replaced only after the last one
// has been read, so a file that breaks off halfway leaves the old list standing.
bool HUMAN_NON_PLAYERS::load(const FOLDER &folder)
{
    DATABASE *database = get_database();
    FILE_STREAM file;
    if (!database || !file.open(folder, FILE_NAME(humans_file_name), FILE_TYPE(humans_file_type),
                                FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "HUMAN_NON_PLAYERS::load() - cannot load save file", 0);
        return false;
    }
    int16_t count = 0;
    // The count is checked against the file before the loop: 3 humans need 15 bytes. A negative
    // count, or one the file cannot hold, is refused.
    if (!file.read_short(count) || count < 0 || !stream_holds(file, int64_t(count) * reference_bytes))
        return false;
    ARRAY<HUMAN_NON_PLAYER *, int16_t> read;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, file))
            return false;
        // A reference that names no confirmed human is passed over.
        HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(person);
        bool listed = false;
        // Without a human the loop does not run, and the test below then drops the reference. A
        // repeated one is dropped too, keeping the order of first appearance.
        for (int32_t j = 0; human && j < read.get_count(); ++j)
            listed = listed || read.get(j) == human;
        if (human && human->registered && !listed)
            read.add(human);
    }
    // From here on nothing can fail on the file, so the old list can go.
    humans.clear(false, true);
    for (int32_t i = 0; i < read.get_count(); ++i) {
        HUMAN_NON_PLAYER *human = read.get(i);
        // Whether a human is in play is not saved, but every registered human of a saved
        // game was: left at 0 he would hold the clock for ever, his record would be taken
        // for a newcomer's and a lost connection would remove him from the game.
        human->in_game = 1;
        // A human who is present and not away keeps the ready flag his record already has.
        if (human->is_away() || !human->is_present())
            human->continue_ready = 1;
        humans.add(human);
    }
    return true;
}

HUMAN_NON_PLAYERS *get_human_registry()
{
    return dynamic_cast<HUMAN_NON_PLAYERS *>(PROCESS_TABLE::find_process(process_ids::human_non_players));
}

FIXTURE *get_manager_next_fixture(const PERSON *person)
{
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    const DATABASE *database = get_database();
    COMP_MANAGER *calendar = get_comp_manager();
    if (!team || !database || !calendar)
        return nullptr;
    const QV_DATE from = database->get_current_date();
    QV_DATE to;
    // The search runs from today to 365 days on.
    to.assign_short_date(from.add_days(next_fixture_days));
    // The list is the caller's to free, and the smart pointer does so on every way out, including
    // the empty one.
    std::unique_ptr<FIXTURE_LIST> fixtures(calendar->collect_fixtures(from, to, false, nullptr, team, false, -1, -1));
    if (!fixtures || fixtures->get_count() == 0)
        return nullptr;
    // The list holds copies already: the first is taken out of it and handed over.
    FIXTURE *first = fixtures->get(0);
    // Removed without being deleted, otherwise the list would free the fixture on return and the
    // caller would hold a dead pointer. Taking place 0 as the next fixture relies on the list
    // being in date order.
    fixtures->remove(0, false, true);
    return first;
}

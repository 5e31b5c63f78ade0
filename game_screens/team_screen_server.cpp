// The game's side of the club screen: each request's common part names the team, the
// request code says what to do, and the answer goes back to the asking window. Changes
// go through the asking human manager's edit sessions, and only for a side he runs.
#include "game_screens/team_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game_panels/filters/squad_filter.h"
#include "game_screens/team_screen_writers.h"
#include "kernel/process.h"
#include "managers/client_records/finances_panel_info.h"
#include "managers/client_records/key_staff.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/squad_selection_edit_session.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/tactics/squad_availability_report.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/virtual_manager.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

using codes = TEAM_SCREEN::request_codes;

constexpr uint32_t squad_view = TEAM_SCREEN::squad_view;
constexpr uint32_t staff_view = TEAM_SCREEN::staff_view;
constexpr uint32_t finances_view = TEAM_SCREEN::finances_view;
constexpr uint32_t fixtures_view = TEAM_SCREEN::fixtures_view;
constexpr uint32_t transfers_view = TEAM_SCREEN::transfers_view;
constexpr uint32_t shortlist_view = TEAM_SCREEN::shortlist_view;

// A squad request carries no selection change only when both its from and to hold this value.
// Other negative numbers still count as a change, since is_selectable_person lets any index below
// 0 through as naming no person.
constexpr int32_t no_selection_change = -100;
constexpr int32_t next_fixture_days = 200;
// last_match_of asks for one day at a time, so a side without a result costs 366 searches: today
// and the 365 days before it.
constexpr int32_t last_match_days = 365;
constexpr uint32_t add_manager_screen = 8;
constexpr uint32_t friendly_screen = 42;
constexpr uint32_t team_key = 0x7465616Du; // 'team'
constexpr uint16_t first_season_year = 2002;
// Without a next fixture a side names twelve substitutes.
constexpr uint8_t substitutes_without_fixture = 12;

// The common part of every request.
struct COMMON_PART
{
    // Not null once read_common_part has answered true; the handlers use it without testing it
    // again.
    TEAM_BASE *team = nullptr;
    uint8_t mode = 0;
    // Used only when a squad request has to make a new registration session; a session found again
    // keeps what it was made with.
    int32_t registration_news = -1;
    // Half of the registration session's key, next to the team's index. A confirm request must
    // bring the same value as the squad request that made the session, or find_session does not
    // find it.
    uint8_t registration_key = 0;
    uint32_t view = 0;
};

// Reads the fields in the order they lie in the stream. The team, club and nation references are
// all read even when the first already names a side, because the fields after them could not be
// found otherwise.
bool read_common_part(MESSAGE &message, DATABASE &database, COMMON_PART &part)
{
    CLUB *club = nullptr;
    NATION *nation = nullptr;
    if (!database.read_team_reference(part.team, message) || !database.read_club_reference(club, message) ||
        !database.read_nation_reference(nation, message) || !message.read_char(part.mode) ||
        !message.read_long(part.registration_news) || !message.read_char(part.registration_key) ||
        !message.read_unsigned_long(part.view))
        return false;
    // A named team wins, then the nation's first team, then the club's. A request with no team, a
    // club and no nation shows the club's first team; with both given, the nation's is taken.
    if (!part.team)
        part.team = nation ? nation->get_first_team() : club ? club->get_first_team() : nullptr;
    // A reference that leads to no side fails the request here, before server_receive touches
    // anything.
    return part.team != nullptr;
}

// Sends the finished reply to the connection the request came from, through the request's own
// server process or, without one, the game. False only when there is neither.
bool send_to_window(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

EDIT_SESSION_MANAGER *sessions()
{
    return get_edit_session_manager();
}

// Looks among the open sessions first and then among the committed ones, because commit_kept
// leaves a session in the committed queue and the next request must find it there. Null without a
// manager or a human, and also when the session found is of another class than SESSION, so callers
// can pass a null human and test only the result.
template <class SESSION>
SESSION *find_session(HUMAN_NON_PLAYER *human, int16_t type, int32_t key1, int32_t key2)
{
    EDIT_SESSION_MANAGER *manager = sessions();
    if (!manager || !human)
        return nullptr;
    EDIT_SESSION *found = manager->find_edit_session(human, type, key1, key2);
    if (!found)
        found = manager->find_committed_edit_session(human, type, key1, key2);
    return dynamic_cast<SESSION *>(found);
}

// Each change the screen makes to a session is committed into the same queued session,
// which stays with the manager for the next request.
void commit_kept(EDIT_SESSION *session)
{
    // A null session is passed over, so the confirm requests can hand over the result of
    // find_session directly; confirming what was never opened does nothing.
    if (EDIT_SESSION_MANAGER *manager = sessions(); manager && session)
        manager->commit_edit_session(session, true, true, false);
}

// False for a null team, a null human and a side that is not a TEAM. The squad answer makes or
// changes sessions only behind this test.
bool is_own_team(const TEAM_BASE *team, const HUMAN_NON_PLAYER *human)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return human && side && side->get_manager() == human;
}

// A league that is not active counts as none: the common reply then names no league, and
// league_rules finds no rules to apply.
ACTUAL_COMP *running_league_of(const TEAM_BASE *team)
{
    ACTUAL_COMP *league = league_of(team);
    return league && league->is_active(true) ? league : nullptr;
}

QV_SHORT_DATE today()
{
    DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The search starts with today, so a match due today is the next fixture. Null when nothing is
// found within the 200 days; the callers then use the default bench size, send an empty
// availability report or skip the automatic pick.
FIXTURE *next_fixture_of(TEAM_BASE *team)
{
    COMP_MANAGER *comps = get_comp_manager();
    const QV_SHORT_DATE from = today();
    return comps ? comps->find_fixture(from, from.add_days(next_fixture_days), team, nullptr, nullptr, true)
                 : nullptr;
}

// Walks back from today and stops at the first day with a result, which makes it the latest one.
// With a match still to be played today and one played three days ago, day 0 fails is_result, days
// 1 and 2 find nothing and day 3 is taken. The id stays as constructed when the whole year gives
// nothing.
FIXTURE_ID last_match_of(TEAM_BASE *team)
{
    FIXTURE_ID id;
    COMP_MANAGER *comps = get_comp_manager();
    QV_SHORT_DATE day = today();
    for (int32_t back = 0; comps && back <= last_match_days; ++back, day = day.subtract_days(1))
        if (const FIXTURE *played = comps->find_fixture(day, day, team, nullptr, nullptr, false);
            played && played->is_result()) {
            // The id is made from the home side and the date, so it names the home team even when
            // the shown side played away.
            id.set(played->home_team, QV_SHORT_DATE(played->date));
            break;
        }
    return id;
}

// Whether the team's job is one the human could apply for.
bool job_open_to(const TEAM_BASE *team, const HUMAN_NON_PLAYER *human)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!side || !owner || team->get_kind() != TEAM_BASE::first_team)
        return false;
    const PERSON *manager = side->get_manager();
    const uint8_t job = manager ? manager->get_club_job() : 0;
    // A manager whose job code is 26 to 29 does not fill the post: with code 27 the job is still
    // open, with 25 it is taken. With no manager at all the code stays 0 and the job is open too.
    const bool caretaker = manager && job >= 26 && job <= 29;
    if (manager && !caretaker)
        return false;
    // Only a league that exists and is not active closes the job; a side without a league passes.
    if (const ACTUAL_COMP *league = league_of(team); league && !league->is_active(true))
        return false;
    // A link of kind 50 from the owner to this same human closes the job to him, wherever it
    // stands among the owner's links. The same link to someone else does not.
    for (int8_t i = 0; i < owner->get_link_count(); ++i)
        if (const RELATIONSHIP *link = owner->get_link(i); link && link->kind == 50 && link->target == human)
            return false;
    return true;
}

struct STATUS
{
    // Bits 0x40 and 0x80 can stand together; the other states are single values.
    uint8_t flags = 0;
    // The player of the open transfer offer, kept only while flags is exactly 2.
    PERSON *offered = nullptr;
};

// Works out the one state the screen offers for this side. The later tests assign flags instead of
// adding to it, so the order of the tests is their priority: a later match replaces an earlier
// one, and mode 1 or 3 replaces them all.
STATUS status_of(TEAM_BASE *team, HUMAN_NON_PLAYER *human, uint8_t mode)
{
    STATUS status;
    if (human) {
        if (find_session<ADD_MANAGER_EDIT_SESSION>(human, edit_session_types::add_manager, -1, -1)) {
            // These two bits are separate: a side that can be taken and has a club gives 0xC0, a
            // national side that can be taken gives only 0x40, and a club side that cannot be
            // taken gives only 0x80.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                status.flags = 0x40;
            if (team->get_club())
                status.flags = uint8_t(status.flags | 0x80);
        }
        // The keys -1, -1 find the friendly that is choosing an opponent; the next test uses the
        // shown side's own index and so finds the friendly being arranged for this side.
        if (auto *friendly = find_session<FRIENDLY_EDIT_SESSION>(human, FRIENDLY_EDIT_SESSION::type, -1, -1);
            friendly && friendly->can_choose_team(team))
            status.flags = 0x10;
        if (auto *own = find_session<FRIENDLY_EDIT_SESSION>(human, FRIENDLY_EDIT_SESSION::type,
                                                            team->get_index(), -1);
            own && own->team == team && own->choosing != 0)
            status.flags = 4;
        if (auto *offer = find_session<TRANSFER_OFFER_EDIT_SESSION>(
                human, TRANSFER_OFFER_EDIT_SESSION::type, TRANSFER_OFFER_EDIT_SESSION::club_pick_key, -1);
            offer && team->get_club() && offer->can_add_club(team->get_club())) {
            status.flags = 2;
            status.offered = offer->get_context().person;
        }
        // Asked last and only when no session claimed the screen, so an application for the job is
        // never offered in the middle of another choice.
        if (status.flags == 0 && job_open_to(team, human))
            status.flags = 0x20;
    }
    if (mode == 1)
        status.flags = 1;
    else if (mode == 3)
        status.flags = 8;
    // When mode has replaced the offer state, the player must go as well, or the reply would name
    // him beside a state that has no offer.
    if (status.flags != 2)
        status.offered = nullptr;
    return status;
}

// Writes the part that starts each get_data reply. The client reads it by position, so optional
// pieces are announced by a byte and lists that do not apply are sent empty instead of being left
// out. On false the callers drop the whole reply.
bool write_common_reply(MESSAGE &reply, TEAM_BASE *team, HUMAN_NON_PLAYER *human, uint32_t view, uint8_t mode)
{
    DATABASE *database = get_database();
    if (!database || !DATABASE::write_team_reference(team, reply, 0, false) ||
        !reply.write_unsigned_long(view) || !reply.write_char(mode) ||
        !reply.write_char(view == transfers_view ? 0 : 1))
        return false;
    ACTUAL_COMP *league = running_league_of(team);
    if (!reply.write_char(league ? 1 : 0))
        return false;
    if (league) {
        STAGE *stage = nullptr;
        auto *side = dynamic_cast<TEAM *>(team);
        // 255 stands for no position. The call also fills in the stage, which the table row and
        // the fixture name below depend on; for a side that is not a TEAM the stage stays null.
        uint8_t position = side ? league->find_team_position(side, &stage) : uint8_t(255);
        // Before the side's first match its row stands where the table was drawn up, which
        // is no place it has earned: the screen then names the league alone.
        const auto *table = dynamic_cast<const LEAGUE_STAGE *>(stage);
        const LEAGUE_TEAM *row = table ? table->find_table_row(team) : nullptr;
        // A side listed third with no match played is sent as 255, not 3. A stage without a table
        // gives no row and ends the same way.
        if (!row || row->overall.played <= 0)
            position = 255;
        STAGE *group = stage ? stage->get_parent_stage() : nullptr;
        const FIXTURE_NAME name(league, stage ? stage->get_stage_name() : nullptr,
                                group ? group->get_stage_name() : nullptr, nullptr);
        if (!reply.write_char(position) || !name.pack(reply))
            return false;
    }
    // Linked teams are gathered only in mode 0. In other modes the list is still written, but
    // empty, so the bytes after it keep their places.
    TS_LINKED_TEAMS linked;
    if (mode == 0)
        collect_linked_teams(team, linked);
    if (!write_linked_teams(reply, linked) || !reply.write_char(is_own_team(team, human) ? 1 : 0))
        return false;
    // The search of up to a year is skipped outside mode 0, and an id that names no match is
    // packed in its place.
    const FIXTURE_ID last = mode == 0 ? last_match_of(team) : FIXTURE_ID();
    const STATUS status = status_of(team, human, mode);
    return last.pack(reply) && reply.write_char(status.flags) &&
           database->write_person_reference(status.offered, reply, 0);
}

// The club or nation whose players a side may pick.
bool is_selectable_person(int32_t index, const TEAM_BASE *team)
{
    // No person is named, as when a place is emptied or the request holds its default, so there is
    // nothing to check.
    if (index < 0)
        return true;
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const PLAYER *player = persons ? PERSON::as_player(persons->get_person(index)) : nullptr;
    if (!player || !team)
        return false;
    const TEAM_BASE *side = team->is_national() ? player->get_national_team() : player->get_club_team();
    // The owners are compared, not the sides: a player of a club's second team can be picked for
    // its first team, while one from another club cannot. For a national side it is the player's
    // national team that counts, and without one he is refused.
    return side && side->get_owner() == team->get_owner();
}

// The part of a squad request after the common part. The defaults mean that nothing is to be
// changed.
struct SQUAD_REQUEST
{
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    int32_t field_count = 0;
    SQUAD_FILTER filter;
    int32_t from = no_selection_change;
    int32_t to = no_selection_change;
    // The default 255 is no place: apply_selection_change accepts only 0 to 22.
    uint8_t place = 255;
    // A person index of 0 or more switches that player in or out of the registration, -2 undoes
    // the changes, -3 undoes them and then selects automatically, and -1 leaves all as it is.
    int32_t registration_change = -1;
    uint8_t availability_wanted = 0;
    // This and numbers_kind matter only when a squad numbers session has to be made; one that is
    // found again ignores them.
    int32_t numbers_news = -1;
    uint8_t numbers_kind = 255;
    // A person index of 0 or more gives that player the number that follows, -2 cancels the
    // tentative numbers, -3 numbers the squad automatically, and -1 changes nothing.
    int32_t number_change = -1;
    uint8_t number = 255;
};

// The reads follow the order of the stream and stop at the first that fails. The caller acts only
// after all have succeeded, so a cut request changes no session.
bool read_squad_request(MESSAGE &message, SQUAD_REQUEST &squad)
{
    return read_squad_fields(message, squad.fields, squad.field_count) && squad.filter.unpack(message) &&
           message.read_long(squad.from) && message.read_long(squad.to) && message.read_char(squad.place) &&
           message.read_long(squad.registration_change) && message.read_char(squad.availability_wanted) &&
           message.read_long(squad.numbers_news) && message.read_char(squad.numbers_kind) &&
           message.read_long(squad.number_change) && message.read_char(squad.number);
}

const SQUAD_SELECTION_RULES *league_rules(const TEAM_BASE *team)
{
    const ACTUAL_COMP *league = running_league_of(team);
    const FIXTURE_RULES *rules = league ? league->get_fixture_rules(-1) : nullptr;
    return rules ? rules->get_rule_list() : nullptr;
}

// Every listed player of the side's owner, in the owner's order.
struct SQUAD_LIST
{
    TEAM_BASE *team = nullptr;
    const SQUAD_FILTER *filter = nullptr;
    // At most one of registration and numbers is set, as each belongs to its own mode. Either of
    // them lifts the age limit in is_listed.
    const SQUAD_SELECTION_EDIT_SESSION *registration = nullptr;
    const SQUAD_NUMBERS_EDIT_SESSION *numbers = nullptr;
};

// Three tests in turn: the side's age limit, the numbers session's choice of players, and the
// filter of the request. The status is handed in so that the filter judges the value worked out
// for this viewer and mode.
bool is_listed(PLAYER *player, const SQUAD_LIST &list, uint64_t status)
{
    const auto *side = dynamic_cast<const TEAM *>(list.team);
    if (!list.registration && !list.numbers && side) {
        const int32_t limit = side->get_age_limit();
        const SQUAD_SELECTION_RULES *rules = league_rules(list.team);
        // The limit itself is still allowed: at a limit of 21 a player of 21 stays and one of 22
        // goes, unless the league's rules contain an over-age rule, which keeps him in the list.
        if (player->get_age(nullptr) > limit && !(rules && rules->has_over_age_rule()))
            return false;
    }
    // A numbers session that started from the selection lists only players who already have a
    // number, 255 being none, and whose selection index is below selection_mode. Without a tactics
    // manager that cannot be judged and nobody is listed.
    if (list.numbers && list.numbers->from_selection == 1) {
        TACTICS_MANAGER *tactics = get_tactics_manager();
        if (player->get_squad_number_for(list.team, true) == 255 || !tactics ||
            tactics->get_selection_index(list.team, player, -1) >= list.numbers->selection_mode)
            return false;
    }
    if (!list.filter)
        return true;
    // The filter takes the 64 status bits as two halves: 0x80000000 is still in the low one, while
    // 0x100000000 arrives as low 0 and high 1.
    const SQUAD_FILTER_ITEM item(player, list.team, uint32_t(status), uint32_t(status >> 32));
    return list.filter->matches(item, FILTER_CONTEXT());
}

// Goes through all the sides of the owner, so players of the club's other teams appear too,
// subject to is_listed. A player without playing data is passed over.
bool write_squad_list(MESSAGE &reply, const SQUAD_LIST &list, const SQUAD_ROW_CONTEXT &context,
                      const SQUAD_REQUEST &squad)
{
    TEAM_CONTAINER *owner = list.team->get_owner();
    for (int32_t t = 0; owner && t < owner->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(owner->get_team(t));
        for (int32_t i = 0; side && i < side->get_players().get_count(); ++i) {
            PLAYER *player = side->get_players().get(i).get();
            if (!player || !player->get_playing_data())
                continue;
            if (!is_listed(player, list, squad_status_value(player, context)))
                continue;
            if (!write_squad_row(reply, player, context, squad.fields, squad.field_count))
                return false;
        }
    }
    DATABASE *database = get_database();
    // The null person ends the list. It has to be written even when no row was, because the
    // availability byte follows and the reader could not otherwise tell where the rows stop.
    return database && database->write_person_reference(nullptr, reply, 0);
}

bool write_registration_block(MESSAGE &reply, const SQUAD_SELECTION_EDIT_SESSION *registration, TEAM_BASE *team,
                              uint8_t mode)
{
    // The leading 255 stands where a registration would have its squad limit, and the byte after
    // it says whether rules and values follow.
    if (!registration) {
        // Outside a registration the rules the side is picked under follow: a national
        // side's own; a club's running totals of its league's rules are not read here. None in
        // squad numbers mode.
        auto *national = mode != 3 ? dynamic_cast<NATIONAL_TEAM *>(team) : nullptr;
        SQUAD_SELECTION_RULES rules;
        SQUAD_SELECTION_PLAYER_VALUES values;
        if (!national || !national->add_squad_rules(rules, values))
            return reply.write_char(255) && reply.write_char(0);
        return reply.write_char(255) && reply.write_char(1) && rules.save(reply) && values.save(reply);
    }
    // The counts, the rules and the totals all come from the one session, so the numbers shown fit
    // the changes made earlier in the same request.
    const SQUAD_SELECTION_EDIT_SESSION &session = *registration;
    return reply.write_char(session.squad_limit) && reply.write_char(session.replacement_limit) &&
           reply.write_char(session.squad_count) && reply.write_char(session.count_swaps()) &&
           reply.write_char(session.get_size_hint()) && session.rules.save(reply) &&
           reply.write_char(session.first_unmet_rule()) && session.totals.save(reply);
}

// The selection change of a squad request; false when it names a place or a person the
// side cannot pick, and then nothing changes.
bool apply_selection_change(TEAM_SELECTION_EDIT_SESSION &session, TEAM_BASE *team, const SQUAD_REQUEST &squad)
{
    if (squad.place >= team_screen_rows::place_count)
        return false;
    // Both persons are checked before the session is touched, so a change with one bad name is not
    // carried out by half.
    if (!is_selectable_person(squad.from, team) || !is_selectable_person(squad.to, team))
        return false;
    session.change_player(squad.from, squad.to, squad.place);
    return true;
}

// Finds or makes the session that belongs to the mode, applies the change asked for, and only then
// writes the reply, so the reply shows the result. The three modes exclude each other:
// registration in 1, squad numbers in 3, team selection in 0. For a side the human does not run no
// session is opened and nothing is changed.
void answer_squad(MESSAGE &message, const SELECT_SCREEN_INFO &request, const COMMON_PART &part,
                  HUMAN_NON_PLAYER *human)
{
    SQUAD_REQUEST squad;
    if (!read_squad_request(message, squad))
        return;
    TEAM_BASE *team = part.team;
    const bool own = is_own_team(team, human);
    FIXTURE *fixture = next_fixture_of(team);
    uint8_t mode = part.mode;
    SQUAD_SELECTION_EDIT_SESSION *registration = nullptr;
    SQUAD_NUMBERS_EDIT_SESSION *numbers = nullptr;
    TEAM_SELECTION_EDIT_SESSION *selection = nullptr;
    bool selection_changed = false;
    if (own && mode == 1) {
        registration = find_session<SQUAD_SELECTION_EDIT_SESSION>(human, edit_session_types::squad_selection,
                                                                  team->get_index(), part.registration_key);
        if (!registration) {
            // A new session belongs to this function until the manager has accepted it; if it
            // could not be made, is invalid or is refused, it is deleted here and registration
            // stays null.
            auto *made = new (std::nothrow)
                SQUAD_SELECTION_EDIT_SESSION(team, human, part.registration_key, part.registration_news);
            if (made && !made->invalid && sessions() && sessions()->add_edit_session(human, made))
                registration = made;
            else
                delete made;
        }
        // Without a session there is no registration to show, so the request goes on as the plain
        // squad view, and the reply carries mode 0 to tell the client.
        if (!registration)
            mode = 0;
        else if (squad.registration_change == -2 || squad.registration_change == -3) {
            // Undo comes first for -3 as well, so the automatic selection starts without the
            // changes made by hand.
            registration->undo_changes();
            if (squad.registration_change == -3)
                registration->auto_select();
        } else if (squad.registration_change >= 0) {
            registration->toggle_player(squad.registration_change);
        }
    } else if (own && mode == 3) {
        numbers = find_session<SQUAD_NUMBERS_EDIT_SESSION>(human, edit_session_types::squad_numbers,
                                                           team->get_index(), -1);
        if (!numbers) {
            auto *made = new (std::nothrow)
                SQUAD_NUMBERS_EDIT_SESSION(team, human, squad.numbers_news, squad.numbers_kind);
            if (made && sessions() && sessions()->add_edit_session(human, made))
                numbers = made;
            else
                delete made;
        }
        if (numbers && squad.number_change == -2)
            numbers->cancel_tentative();
        else if (numbers && squad.number_change == -3)
            numbers->auto_number();
        else if (numbers && squad.number_change >= 0)
            numbers->set_number(squad.number_change, squad.number);
    } else if (own && mode == 0) {
        // Only mode 0 fetches the selection session. In the other modes it stays null, and the
        // reply below reports nothing unconfirmed and no changed selection.
        selection = find_team_selection_session(human, team, true);
        // One of the two values differing from -100 is enough to make it a change: from a player's
        // index with to at -1 goes on to be checked and applied.
        if (selection && !(squad.from == no_selection_change && squad.to == no_selection_change)) {
            // A change naming a place or a player the side cannot have is dropped whole.
            if (!apply_selection_change(*selection, team, squad))
                return;
            commit_kept(selection);
            selection_changed = true;
        }
    }
    // Runs after the change and before the writers read the side, so any picks it makes are
    // already in this reply.
    if (VIRTUAL_MANAGER *assistant = get_virtual_manager())
        assistant->pick_squad(team, fixture);

    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::club_data_reply, request) ||
        !write_common_reply(reply, team, human, squad_view, mode))
        return;
    if (!write_registration_block(reply, mode == 1 ? registration : nullptr, team, mode))
        return;
    // The first byte says that a selection waits to be confirmed, the second which of the two
    // layouts below follows.
    if (!reply.write_char(selection && !selection->is_confirmed() ? 1 : 0) ||
        !reply.write_char(selection_changed ? 1 : 0))
        return;
    // After a selection change only the places and the numbers are sent. The bench size, columns,
    // position names, tactics and rows are left out, and the client keeps the ones it has.
    if (selection_changed) {
        if (!write_selected_players(reply, team) || !write_squad_numbers(reply, numbers))
            return;
    } else {
        const uint8_t substitutes = fixture ? get_substitutes_on_bench(int8_t(fixture->substitution_rule))
                                            : substitutes_without_fixture;
        if (!reply.write_char(substitutes) || !write_squad_fields(reply, squad.fields, squad.field_count))
            return;
        // These blocks go out only for a side the human runs. The common part has already carried
        // that fact as a byte, so the reader knows whether to expect them.
        if (own && (!write_position_names(reply, team) || !write_selected_players(reply, team) ||
                    !write_saved_tactics(reply, human, team) || !write_squad_numbers(reply, numbers)))
            return;
        // Rows and filter share this context: write_squad_list uses it for the status it tests and
        // again for the row it writes, so both judge by the same mode, fixture and registration.
        SQUAD_ROW_CONTEXT context;
        context.shown = team;
        context.human = human;
        context.next_fixture = fixture;
        context.mode = mode;
        context.registration = registration;
        SQUAD_LIST list;
        list.team = team;
        list.filter = &squad.filter;
        list.registration = registration;
        list.numbers = numbers;
        if (!write_squad_list(reply, list, context, squad))
            return;
    }
    if (!reply.write_char(squad.availability_wanted ? 1 : 0))
        return;
    if (squad.availability_wanted) {
        // A report that cannot be filled is sent empty: the screen that asked for it
        // waits for this reply before it shows anything.
        SQUAD_AVAILABILITY_REPORT report;
        // The selection session fills the report when there is one, even with no fixture;
        // otherwise the side's own report needs a fixture, and without one the report goes out
        // empty.
        if (selection)
            selection->fill_availability_report(fixture, report);
        else if (fixture)
            fill_team_availability_report(team, fixture, report, nullptr);
        if (!report.write(reply))
            return;
    }
    send_to_window(reply, request);
}

// Calls the named player up or drops him, then sends the shortlist. A person index below 0 makes
// no change and only asks for the list. All input is read before the session is made.
void answer_shortlist(MESSAGE &message, const SELECT_SCREEN_INFO &request, const COMMON_PART &part,
                      HUMAN_NON_PLAYER *human)
{
    TS_SQUAD_FIELD fields[team_screen_rows::max_fields];
    int32_t field_count = 0;
    int32_t person_index = -1;
    if (!read_squad_fields(message, fields, field_count) || !message.read_long(person_index))
        return;
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    PERSON *person = persons && person_index >= 0 ? persons->get_person(person_index) : nullptr;
    if (person && human) {
        // The session acts for the nation whose side the human runs, and for no other.
        const TEAM_BASE *current = person->get_national_team();
        const TEAM_BASE *own = human->get_national_team();
        // Dropping means that he is already in a side of the human's own nation, compared by owner
        // so that its junior sides count. A player with no national side, or with another
        // nation's, is treated as one to add.
        const bool dropping = current && own && current->get_owner() == own->get_owner();
        auto *callup = new (std::nothrow)
            NATION_CALLUP_EDIT_SESSION(human, person,
                                       dropping ? NATION_CALLUP_EDIT_SESSION::remove_from_squad
                                                : NATION_CALLUP_EDIT_SESSION::add_to_squad,
                                       0);
        // He leaves the side he is in, which need not be the senior one.
        if (callup && dropping)
            callup->team = const_cast<TEAM_BASE *>(current);
        // The session is checked and accepted by the manager before it is committed. If any step
        // fails it is deleted here, and the shortlist is still sent.
        if (callup && callup->check() && sessions() && sessions()->add_edit_session(human, callup))
            sessions()->commit_edit_session(callup, false, false, false);
        else
            delete callup;
    }
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::club_data_reply, request) ||
        !write_common_reply(reply, part.team, human, shortlist_view, 0) ||
        !write_squad_fields(reply, fields, field_count))
        return;
    // The nation's shortlist, in its order; the list ends with the message.
    NATION *nation = part.team->get_nation();
    SQUAD_ROW_CONTEXT context;
    context.shown = part.team;
    context.human = human;
    // No null person closes this list, unlike the squad view's, so nothing may be written after
    // the rows. An entry that is not a player is passed over.
    for (int32_t i = 0; nation && i < nation->get_callup_list().get_count(); ++i) {
        PLAYER *player = PERSON::as_player(nation->get_callup_list().get(i).get());
        if (player && !write_squad_row(reply, player, context, fields, field_count))
            return;
    }
    send_to_window(reply, request);
}

// The rule group a club's season follows: its nation's, else its league's.
const RULE_GROUP *governing_group(const TEAM_BASE *team)
{
    // Only clubs have the nation's group to go by; for a national side club is null and the
    // league, if it has one, decides.
    const CLUB *club = team->get_club();
    const NATION *nation = club ? club->get_nation() : nullptr;
    if (const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr)
        return group;
    const ACTUAL_COMP *league = league_of(team);
    return league ? league->get_rule_group() : nullptr;
}

uint16_t current_season_year(const TEAM_BASE *team)
{
    // The fallback is the calendar year, which is the best that can be said without a group to
    // define a season.
    if (const RULE_GROUP *group = governing_group(team))
        return group->get_season_year();
    return today().get_year();
}

// Having no transfer manager, club or rule group is not a failure: nothing is written, true is
// returned, and the reply goes out with an empty history. False means that a write failed.
bool write_transfer_history(MESSAGE &reply, TEAM_BASE *team, uint16_t season, uint16_t current)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const CLUB *club = team->get_club();
    const NATION *nation = club ? club->get_nation() : nullptr;
    const RULE_GROUP *group = governing_group(team);
    if (!transfers || !club || !group)
        return true;
    // A season is named by the year it starts in, so it runs from its start day in that
    // year to the same day a year later, and the current one up to today.
    const int16_t start_day = group->get_season_start().get_day_of_year();
    // With a start day of 180, season 2004 runs from day 180 of 2004 up to, but not including, day
    // 180 of 2005. If 2004 is the current season it ends with today instead, and today's moves are
    // included.
    const QV_SHORT_DATE start(start_day, season);
    QV_SHORT_DATE end(start_day, uint16_t(season + 1));
    if (season == current)
        end = today();
    // The archive is asked by month and year, which is coarser than the season's limits, so the
    // loop below compares the full dates again. The list is owned here and freed on every way out.
    std::unique_ptr<PAST_TRANSFER_LIST> moves(transfers->read_transfer_history(
        uint8_t(start.get_month()), start.get_year(), uint8_t(end.get_month()), end.get_year(), nation, 0));
    for (int32_t i = 0; moves && i < moves->get_count(); ++i) {
        const PAST_TRANSFER *move = moves->get(i);
        // The next season's start day is that season's.
        if (!move || move->get_date().is_before(start) || move->get_date().is_after(end) ||
            (season != current && !move->get_date().is_before(end)))
            continue;
        // The side itself is compared, not its owner, so moves that involve only another team of
        // the same club do not appear.
        if (move->get_to_team() != team && move->get_from_team() != team)
            continue;
        if (!move->write(reply))
            return false;
    }
    return true;
}

// The kind chooses what follows the common header: 3 and 4 the offers in progress, 9 the draft
// picks, and any other kind the completed moves of the season.
void answer_transfers(MESSAGE &message, const SELECT_SCREEN_INFO &request, const COMMON_PART &part,
                      HUMAN_NON_PLAYER *human)
{
    uint8_t kind = 0;
    uint16_t season = 0;
    if (!message.read_char(kind) || !message.read_short(season))
        return;
    TEAM_BASE *team = part.team;
    const uint16_t current = current_season_year(team);
    // Season 0 asks for the current one. The year actually used is written into the reply, so the
    // client learns which season it got.
    if (season == 0)
        season = current;
    const RULE_GROUP *group = governing_group(team);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::club_data_reply, request) ||
        !write_common_reply(reply, team, human, transfers_view, part.mode) || !reply.write_char(kind) ||
        !reply.write_unsigned_short(season) || !reply.write_unsigned_short(current) ||
        !reply.write_unsigned_short(first_season_year) ||
        !reply.write_char(group && group->is_season_across_years() ? 1 : 0))
        return;
    CLUB *own_club = team->get_club();
    // Capped at 127 so that the count also fits a signed byte: 130 picks are sent as 127, and the
    // loop for kind 9 stops at the same number.
    const int32_t picks = own_club ? std::min(own_club->count_draft_picks(), int32_t(127)) : 0;
    if (own_club && !reply.write_char(uint8_t(picks)))
        return;
    if (kind == 3 || kind == 4) {
        if (!write_transfer_offers(reply, team, human))
            return;
    } else if (kind == 9) {
        // The count goes out again directly before the picks, in addition to the one that was sent
        // with the header for a club of any kind.
        if (own_club && !reply.write_char(uint8_t(picks)))
            return;
        for (int32_t n = 0; own_club && n < picks; ++n) {
            uint8_t position = 0;
            CLUB_DRAFT_PICK pick;
            // A pick without a link is written with its default values instead of being skipped,
            // so the number of entries still agrees with the count in front of them.
            if (const RELATIONSHIP *link = own_club->get_draft_pick(n, position))
                pick.set_from_link(*link);
            if (!pick.write(reply))
                return;
        }
    } else if (!team->is_national() && !write_transfer_history(reply, team, season, current)) {
        return;
    }
    send_to_window(reply, request);
}

// These views read nothing beyond the common part. Staff and finances add one packed panel each;
// the fixtures view is answered with the common part alone.
void answer_panel_view(const SELECT_SCREEN_INFO &request, const COMMON_PART &part, HUMAN_NON_PLAYER *human)
{
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::club_data_reply, request) ||
        !write_common_reply(reply, part.team, human, part.view, part.mode))
        return;
    if (part.view == staff_view) {
        KEY_STAFF_PANEL_INFO staff;
        TEAM_CONTAINER *owner = part.team->get_owner();
        // The staff shown are those of the owner's first team, whichever of its sides is open; the
        // side itself is used only when the owner has no first team.
        staff.set_team(owner && owner->get_first_team() ? owner->get_first_team() : part.team);
        if (!staff.pack(reply))
            return;
    } else if (part.view == finances_view) {
        FINANCES_PANEL_INFO finances;
        finances.set_team(part.team, is_own_team(part.team, human));
        if (!finances.pack(reply))
            return;
    }
    send_to_window(reply, request);
}

void answer_view(MESSAGE &message, const SELECT_SCREEN_INFO &request, const COMMON_PART &part,
                 HUMAN_NON_PLAYER *human)
{
    switch (part.view) {
    case squad_view:
        answer_squad(message, request, part, human);
        break;
    case shortlist_view:
        answer_shortlist(message, request, part, human);
        break;
    case transfers_view:
        answer_transfers(message, request, part, human);
        break;
    case staff_view:
    case finances_view:
    case fixtures_view:
        answer_panel_view(request, part, human);
        break;
    // An unknown view gets no reply, and server_receive still counts the request as handled.
    default:
        break;
    }
}

void send_tactics_reply(const SELECT_SCREEN_INFO &request, TEAM_BASE *team, HUMAN_NON_PLAYER *human,
                        const TEAM_SELECTION_EDIT_SESSION *session)
{
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::tactics_reply, request))
        return;
    // The three blocks go in the order in which the client reads them: position names, players,
    // saved tactics. Each write depends on the one before, so a later block never stands where an
    // earlier one is expected.
    if (session && write_position_names(reply, team) && write_selected_players(reply, team))
        write_saved_tactics(reply, human, team);
    send_to_window(reply, request);
}

// The message has no body; its code alone is what the client gets.
void send_refresh(const SELECT_SCREEN_INFO &request)
{
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, TEAM_SCREEN::refresh_reply, request))
        send_to_window(reply, request);
}

// The client finds the form in its history by the arguments the form keeps: no news and
// the table index of the side it arranges for; any other list matches no screen.
PROPERTY_LIST friendly_form_arguments(const FRIENDLY_EDIT_SESSION &friendly)
{
    PROPERTY_LIST arguments;
    arguments.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(-1));
    if (friendly.team)
        arguments.set_value(team_key, TYPED_VALUE::construct_long(friendly.team->get_index()));
    return arguments;
}

void send_open_screen(const SELECT_SCREEN_INFO &request, uint32_t screen_id, const PROPERTY_LIST &properties)
{
    if (GAME *game = get_game())
        game->send_property_message(request, int32_t(screen_id), properties);
}

// Looks only among the open sessions, so a tactic that is already committed is not committed
// twice. It runs before the selection is saved, deleted or switched, so that edits still open in
// the tactic go in first.
void commit_open_tactic(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    EDIT_SESSION_MANAGER *manager = sessions();
    EDIT_SESSION *tactic =
        manager ? manager->find_edit_session(human, edit_session_types::tactic, team->get_index(), -1)
                : nullptr;
    if (tactic)
        manager->commit_edit_session(tactic, true, false, false);
}

// The squad filter a pick request sent, for the assistant's player test.
const SQUAD_FILTER *pick_filter = nullptr;
// passes_pick_filter receives only the player, so the filter and the side have to reach it from
// outside. Both are set just around the automatic pick and cleared afterwards, because the filter
// is a local of the request being answered.
const TEAM_BASE *pick_team = nullptr;

bool passes_pick_filter(const PLAYER *player)
{
    if (!pick_filter)
        return true;
    // The status is passed as 0, so here the filter sees a player without any status flags, unlike
    // in the squad list. Without a filter everyone passes.
    const SQUAD_FILTER_ITEM item(player, pick_team, 0, 0);
    return pick_filter->matches(item, FILTER_CONTEXT());
}

// Requests 10-13 and 15-18 change the team selection of a side the human runs.
void answer_selection_request(MESSAGE &message, const SELECT_SCREEN_INFO &request, TEAM_BASE *team,
                              HUMAN_NON_PLAYER *human)
{
    // A side the human may not manage ends the request with no reply and before anything is read
    // or changed.
    if (!human || EDIT_SESSION_MANAGER::get_team_refusal(human, team))
        return;
    const int32_t code = request.request_code;
    STRING name;
    int16_t tactic = 0;
    SQUAD_FILTER filter;
    // The input that belongs to the code is read and checked before the session is fetched. A name
    // longer than the limit or a cut message leaves the selection untouched.
    if (code == codes::save_tactic_as || code == codes::rename_tactic) {
        if (!name.unpack(message) || name.get_length() > TEAM_SCREEN::longest_tactic_name)
            return;
    } else if (code == codes::select_tactic) {
        if (!message.read_short(tactic))
            return;
    } else if (code == codes::pick_team) {
        if (!filter.unpack(message))
            return;
    }
    TEAM_SELECTION_EDIT_SESSION *session = find_team_selection_session(human, team, true);
    if (!session)
        return;
    TACTICS_MANAGER *tactics = get_tactics_manager();
    switch (code) {
    case codes::save_tactic_as:
        // The open tactic is committed first so that its edits belong to the set that is about to
        // be saved under the new name.
        commit_open_tactic(human, team);
        session->save_as_new_set(name);
        commit_kept(session);
        send_tactics_reply(request, team, human, session);
        break;
    case codes::rename_tactic:
        // Only the name changes, so an open tactic session can stay open here.
        session->rename_set(name);
        commit_kept(session);
        send_tactics_reply(request, team, human, session);
        break;
    case codes::delete_tactic:
        commit_open_tactic(human, team);
        session->delete_set();
        commit_kept(session);
        send_tactics_reply(request, team, human, session);
        break;
    case codes::select_tactic:
        commit_open_tactic(human, team);
        session->switch_set(tactic);
        commit_kept(session);
        send_tactics_reply(request, team, human, session);
        break;
    case codes::confirm_selection:
        session->confirm();
        if (GAME *game = get_game())
            game->set_manager_ready(request, 1, human, 1, 0, 0, nullptr);
        break;
    case codes::clear_selection:
        // The places are cleared in the tactics manager and not through the session, so the
        // session has to be refreshed afterwards, and only then is the client told to ask again.
        if (tactics)
            tactics->clear_selection(team, TACTICS_MANAGER::current_set);
        session->refresh(false);
        send_refresh(request);
        break;
    case codes::pick_team:
        // Without a fixture in the next 200 days there is no match to pick for: nothing changes
        // and no refresh is sent.
        if (const FIXTURE *fixture = next_fixture_of(team)) {
            pick_filter = &filter;
            pick_team = team;
            // A side for the match: a man already placed who may not play in it gives
            // up his place to one who may.
            session->leave_out_unavailable(fixture);
            session->auto_select(fixture, passes_pick_filter);
            pick_filter = nullptr;
            pick_team = nullptr;
            send_refresh(request);
        }
        break;
    case codes::undo_selection:
        session->revert();
        send_refresh(request);
        break;
    default:
        break;
    }
}

} // namespace

// Entry point for the screen's requests. It returns false when the request cannot be read or names
// no usable side; a request that is refused, or has a code without a case, still returns true.
bool TEAM_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    COMMON_PART part;
    if (!database || !read_common_part(message, *database, part))
        return false;
    GAME *game = get_game();
    // May be null. find_session, is_own_team and the handlers accept that, so such a client can
    // look at a side but changes nothing.
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    TEAM_BASE *team = part.team;
    const NATION *nation = team->get_nation();
    if (!nation)
        return false;
    // Noted for every request code, not just for opening the screen, and before the continent test
    // below can turn a national side away.
    if (RECENT_ITEMS_MANAGER *recent = get_recent_items_manager(); recent && human)
        recent->add_item(human, team, &request);
    if (team->is_national() && !nation->get_continent())
        return false;
    // Done before the dispatch, so that whatever the handlers write about the club's finances uses
    // the updated wage total.
    if (CLUB *club = team->get_club(); club && club->get_finance())
        club->get_finance()->update_wage_total();

    switch (request.request_code) {
    case codes::get_data:
        answer_view(message, request, part, human);
        break;
    case codes::take_control:
        // Works only while an add-manager session exists; the side is stored in it before its
        // screen is opened, so the screen finds the choice already made.
        if (auto *adding =
                find_session<ADD_MANAGER_EDIT_SESSION>(human, edit_session_types::add_manager, -1, -1)) {
            adding->set_team(team);
            send_open_screen(request, add_manager_screen, PROPERTY_LIST());
        }
        break;
    case codes::apply_for_job:
        // The refusal is asked again here because the side's state can have changed since the
        // screen offered the job. The session belongs to this code until the manager accepts it.
        if (human && sessions() && !APPLY_FOR_JOB_EDIT_SESSION::get_refusal(human, team)) {
            auto *applying = new (std::nothrow) APPLY_FOR_JOB_EDIT_SESSION(human, team);
            if (applying && sessions()->add_edit_session(human, applying))
                sessions()->commit_edit_session(applying, false, false, false);
            else
                delete applying;
        }
        break;
    case codes::confirm_registration:
        // Commits the session that the squad requests have been changing, found by the same team
        // index and registration key.
        commit_kept(find_session<SQUAD_SELECTION_EDIT_SESSION>(human, edit_session_types::squad_selection,
                                                               team->get_index(), part.registration_key));
        break;
    case codes::add_club_to_offer:
        // Repeats the test that status_of used to offer this action, so a club that can no longer
        // be added is ignored.
        if (auto *offer = find_session<TRANSFER_OFFER_EDIT_SESSION>(
                human, TRANSFER_OFFER_EDIT_SESSION::type, TRANSFER_OFFER_EDIT_SESSION::club_pick_key, -1);
            offer && team->get_club() && offer->can_add_club(team->get_club()))
            offer->add_club(team->get_club());
        break;
    case codes::choose_friendly_opponent:
        if (auto *friendly = find_session<FRIENDLY_EDIT_SESSION>(human, FRIENDLY_EDIT_SESSION::type, -1, -1);
            friendly && friendly->can_choose_team(team)) {
            friendly->choose_team(team);
            send_open_screen(request, friendly_screen, friendly_form_arguments(*friendly));
            friendly->update_free_days();
        }
        break;
    case codes::return_to_friendly:
        if (auto *friendly =
                find_session<FRIENDLY_EDIT_SESSION>(human, FRIENDLY_EDIT_SESSION::type, -1, -1)) {
            // The choice is cancelled before the form is opened, so the form comes back to a
            // friendly that is no longer choosing.
            friendly->cancel_choose();
            send_open_screen(request, friendly_screen, friendly_form_arguments(*friendly));
        }
        break;
    case codes::confirm_numbers:
        commit_kept(find_session<SQUAD_NUMBERS_EDIT_SESSION>(human, edit_session_types::squad_numbers,
                                                             team->get_index(), -1));
        break;
    case codes::choose_favourite_club:
        // A national side has no club to take.
        if (auto *adding =
                find_session<ADD_MANAGER_EDIT_SESSION>(human, edit_session_types::add_manager, -1, -1);
            adding && team->get_club()) {
            adding->set_favourite_club(team->get_club());
            send_open_screen(request, add_manager_screen, PROPERTY_LIST());
        }
        break;
    case codes::save_tactic_as:
    case codes::rename_tactic:
    case codes::delete_tactic:
    case codes::select_tactic:
    case codes::confirm_selection:
    case codes::clear_selection:
    case codes::pick_team:
    case codes::undo_selection:
        answer_selection_request(message, request, team, human);
        break;
    default:
        break;
    }
    return true;
}

// The human managers in their windows: which of a window's humans it shows, what each
// must do before the clock may run, and what the windows' users do with them: attach and
// detach them, send them on holiday and back, resign them, add them and give them jobs.

#include "game/game.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "game/client_window.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "managers/team_container_record_manager.h"
#include "match/match_server.h"
#include "match/matchday_manager.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"

namespace {

// Continue states.
constexpr uint8_t state_none = 0;
constexpr uint8_t state_held_by_match_day = 1;
constexpr uint8_t state_news = 2;
constexpr uint8_t state_not_in_game = 3;
constexpr uint8_t state_prepare_match = 4;
constexpr uint8_t state_playing_followed_match = 5;
constexpr uint8_t state_playing_match = 6;
constexpr uint8_t state_selection_not_confirmed = 7;
constexpr uint8_t state_password_needed = 9;
constexpr uint8_t state_wrong_password = 10;
constexpr uint8_t state_watching_match = 12;

// The returning value of set_manager_ready for an attachment: a human the window knew,
// and one it did not.
constexpr uint8_t returning_known = 2;
constexpr uint8_t returning_unknown = 3;
// set_manager_holiday's value for a return from holiday.
constexpr uint8_t returning_from_holiday = 1;

// Kinds of a human's part in a match.
constexpr uint8_t match_to_prepare = 1;
constexpr uint8_t match_followed = 2;

// What his team selection for the match still needs: a session that never learnt of a
// match is thrown away and he starts again; strict, an unconfirmed one holds him too.
uint8_t check_team_selection(HUMAN_NON_PLAYER *human, TEAM_BASE *team, bool strict)
{
    TEAM_SELECTION_EDIT_SESSION *selection = find_team_selection_session(human, team, false);
    if (!selection)
        return state_prepare_match;
    if (!selection->get_opponent()) {
        if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
            sessions->discard_edit_session(human, selection);
        return state_prepare_match;
    }
    if (strict && !selection->is_confirmed())
        return state_selection_not_confirmed;
    return state_none;
}

// How far ahead a returning manager's side is made ready for the team's next match.
constexpr int32_t next_fixture_days = 200;

// The club whose men the returning manager's side is filled from, for the pick's player
// test: a man lent to the club may not be picked.
const TEAM_CONTAINER *picking_club = nullptr;

bool plays_for_picking_club(const PLAYER *player)
{
    return player && picking_club && player->get_club() == picking_club;
}

// Back from holiday he finds a side that can play his team's next match. His places stay
// as he left them, but while he was away some of his men have left the club (their places
// were emptied then) and others have been hurt or banned: a man who may not play in the
// match gives up his place, and the assistant fills every empty one as Pick Team would.
void make_side_playable(HUMAN_NON_PLAYER *human)
{
    TEAM_BASE *team = human ? human->get_club_team() : nullptr;
    const DATABASE *database = get_database();
    COMP_MANAGER *comps = get_comp_manager();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!team || !database || !comps || !sessions)
        return;
    const QV_SHORT_DATE from(database->get_current_date());
    const FIXTURE *fixture =
        comps->find_fixture(from, from.add_days(next_fixture_days), team, nullptr, nullptr, true);
    if (!fixture)
        return;
    const bool held = find_team_selection_session(human, team, false) != nullptr;
    TEAM_SELECTION_EDIT_SESSION *selection = find_team_selection_session(human, team, true);
    if (!selection)
        return;
    selection->leave_out_unavailable(fixture);
    picking_club = team->get_owner();
    selection->auto_select(fixture, plays_for_picking_club);
    picking_club = nullptr;
    // The pick goes straight into the team's stored set; a session made only for it has
    // nothing more to keep.
    if (!held)
        sessions->discard_edit_session(human, selection);
}

} // namespace

void GAME::choose_current_human(CLIENT_WINDOW *window)
{
    if (!window)
        return;
    HUMAN_NON_PLAYER *current = window->current_human;
    if (current && current->is_active()) {
        update_continue_state(current, false);
        if (current->continue_state != state_none || !current->continue_ready)
            return;
    }

    for (int32_t i = 0; i < window->get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window->get_human(i);
        update_continue_state(human, false);
        if (human->is_active() && human->continue_state != state_none) {
            window->current_human = human;
            return;
        }
        if (!human->continue_ready && human->resume) {
            // The hold that stopped him has passed: he carries on by himself.
            set_manager_ready(window->get_link(), 1, human, 0, 0, 0, nullptr);
            return;
        }
    }

    if (current && !current->continue_ready && current->is_active())
        return;
    for (int32_t i = 0; i < window->get_human_count(); ++i) {
        HUMAN_NON_PLAYER *human = window->get_human(i);
        if (human->is_active() && !human->continue_ready) {
            window->current_human = human;
            return;
        }
    }
    if (current && window->has_human(current))
        return;
    window->current_human = window->get_human_count() > 0 ? window->get_human(0) : nullptr;
}

void GAME::update_continue_state(HUMAN_NON_PLAYER *human, bool strict)
{
    if (!human || human->continue_state != state_none)
        return;
    if (!human->in_game) {
        human->continue_state = state_not_in_game;
        return;
    }
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (matchday && matchday->holds_human(human)) {
        human->continue_state = state_held_by_match_day;
        return;
    }

    bool match_found = false;
    if (human->is_active()) {
        VIEWED_FIXTURE_HUMAN *watcher = nullptr;
        const VIEWED_FIXTURE *match = matchday ? matchday->get_viewed_fixture(human, &watcher) : nullptr;
        if (match && watcher) {
            match_found = true;
            if (match->session_started && !match->finished) {
                human->continue_state =
                    watcher->interest == match_followed ? state_playing_followed_match : state_playing_match;
                human->continue_argument = 0;
                return;
            }
            if (watcher->interest == match_to_prepare && !match->session_started) {
                const uint8_t state = check_team_selection(human, watcher->team, strict);
                if (state != state_none) {
                    human->continue_state = state;
                    human->continue_argument = 0;
                    human->continue_team = watcher->team;
                    return;
                }
            }
        } else {
            const MATCH_SERVER *server = get_match_server();
            if (server && server->has_watched_session() && paused) {
                human->continue_state = state_watching_match;
                human->continue_argument = 0;
                return;
            }
        }
    }

    const NEWS *news = get_news();
    const bool needs_answer = news && news->has_news_needing_response(human);
    if (!match_found && (needs_answer || human->news_pending)) {
        human->continue_state = state_news;
        human->news_pending = 0;
    } else {
        human->continue_state = state_none;
    }
    human->continue_argument = 0;
}

void GAME::remove_human(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    // The managers who stay hear that he has left, and from which team: his team is gone
    // once the registry has let him go.
    REGENERATION_RETIRED_NEWS farewell;
    const bool announced = human->registered;
    if (announced)
        farewell.setup(human, human->get_club_team(), human->get_age(nullptr), 0, 0, 0, 1);
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *window = windows.get(i);
        if (window->get_client_number() != human->client_id)
            continue;
        if (window->has_human(human)) {
            set_manager_ready(window->get_link(), 1, human, 0, 1, 0, nullptr);
            window->remove_human(human);
        }
        window->waiting = 0;
        if (window->current_human == human)
            window->current_human = nullptr;
        choose_current_human(window);
        set_window_ready(window, window->are_all_humans_ready() ? 1 : 0);
        send_client_state(window, 0);
    }
    // His scouts' assignments and reports were for him alone.
    if (SCOUT_MANAGER *scouting = get_scout_manager())
        scouting->drop_human_assignments(human);
    // His watcher entries name a manager no longer in play, and no longer hold the day.
    if (HUMAN_NON_PLAYERS *registry = get_human_registry())
        registry->remove_human(human);
    if (NEWS *news = get_news(); news && announced)
        news->send_news_to_all_humans(farewell);
    if (TACTICS_MANAGER *tactics = get_tactics_manager())
        tactics->remove_human(human);
    if (RECENT_ITEMS_MANAGER *recent = get_recent_items_manager())
        recent->remove_human(human);
    if (TRAINING_MANAGER *training = get_training_manager())
        training->manager_changed(human, human->get_club_team(), false);
    // Counted again rather than taken down by one: a human who leaves from holiday or
    // while absent was not among the active ones.
    recount_humans();
    send_game_state();
}

void GAME::attach_human(HUMAN_NON_PLAYER *human, const SELECT_SCREEN_INFO &key, uint8_t known,
                        const RAW_STRING *password)
{
    // A human who plays at another client stays his.
    if (!human || (human->is_present() && human->client_id != key.connection))
        return;
    CLIENT_WINDOW *window = find_window(key);
    if (!window)
        return;
    if (!human->is_present() && human->has_password() && (!password || !human->check_password(*password))) {
        // The server alone decides who takes an absent manager: he stays absent, and the
        // window's screen asks for the password again.
        QVOS_MSG body;
        body.write_long(password ? state_wrong_password : state_password_needed);
        send_to_window(window, game_server_codes::continue_state, &body);
        return;
    }
    const bool was_active = human->is_active();
    if (!window->has_human(human) && !window->add_human(human))
        return;
    window->current_human = human;
    human->client_id = window->get_client_number();
    const bool back_from_holiday = human->away != 0;
    human->away = 0;
    set_manager_ready(key, 0, human, 0, 0, known ? returning_known : returning_unknown, password);

    if (back_from_holiday)
        make_side_playable(human);
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager())
        matchday->attach_human(human);
    update_continue_state(human, false);
    if (human->continue_state != state_none)
        send_client_state(window, 0);
    refresh_game_status_windows();
    // Taken up only for a human the clock did not wait for: one re-attached by his own
    // client was counted already.
    if (!was_active)
        ++active_humans;
    send_game_state();
}

void GAME::detach_current_human(const SELECT_SCREEN_INFO &key, uint8_t to_holiday)
{
    CLIENT_WINDOW *window = find_window(key);
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    if (!human)
        return;
    if (to_holiday)
        human->away = 1;
    human->client_id = HUMAN_NON_PLAYER::absent_client;
    window->remove_human(human);
    window->current_human = nullptr;
    choose_current_human(window);
    send_client_state(window, 0);
}

void GAME::select_human(const SELECT_SCREEN_INFO &key, HUMAN_NON_PLAYER *human)
{
    CLIENT_WINDOW *window = find_window(key);
    // A window shows only its own humans.
    if (!window || !human || !window->has_human(human))
        return;
    window->current_human = human;
    if (!human->is_active()) {
        set_manager_holiday(key, 0, human, 0, nullptr, returning_from_holiday, nullptr);
        human->resume = 0;
        return;
    }
    if (human->continue_ready)
        set_manager_ready(key, 0, human, 0, 0, 0, nullptr);
    if (!human->state_sent)
        update_continue_state(human, false);
    human->resume = 0;
    send_client_state(window, 0);
}

void GAME::set_manager_holiday(const SELECT_SCREEN_INFO &key, uint8_t going, HUMAN_NON_PLAYER *human,
                               int16_t options, const QV_SHORT_DATE *date, uint8_t returning,
                               const RAW_STRING *password)
{
    going = going ? 1 : 0;
    CLIENT_WINDOW *window = find_window(key);
    if (!window)
        return;
    if (going)
        human = window->current_human;
    // Only the window's own humans come back through it; an absent one must attach.
    if (!human || !window->has_human(human))
        return;
    const uint8_t on_holiday = human->is_active() ? 0 : 1;
    if (going == on_holiday && !password)
        return;
    const bool changed = going != on_holiday;
    const bool back_from_holiday = !going && human->away;

    human->away = going;
    set_manager_ready(key, going, human, 0, 1, returning, password);

    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (!going) {
        // The clock, if it runs, stops after one more slot.
        QV_DATE next = get_current_date();
        next.next_time_slot();
        target = next;
        if (changed)
            ++active_humans;
        if (back_from_holiday)
            make_side_playable(human);
        if (matchday)
            matchday->attach_human(human);
    } else {
        if (changed)
            --active_humans;
        if (options >= 0)
            human->set_away_options(options, date);
        // Keeping his selection, his team is picked from his current set while he is away.
        TACTICS_MANAGER *tactics = get_tactics_manager();
        if (tactics && options >= 0 && (options & HUMAN_NON_PLAYER::keep_selection_option))
            tactics->store_holiday_selection(human);
        if (matchday)
            matchday->detach_human(human);
    }

    const bool came_back = going == 0;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *each = windows.get(i);
        if (each->get_client_number() != human->client_id)
            continue;
        choose_current_human(each);
        const HUMAN_NON_PLAYER *current = each->current_human;
        if (!current || !current->state_sent || came_back || current == human)
            send_client_state(each, came_back || current == human ? 1 : 0);
    }
    refresh_game_status_windows();
    send_game_state();
}

void GAME::resign_current_human(const SELECT_SCREEN_INFO &key)
{
    const CLIENT_WINDOW *window = find_window(key);
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    if (!human)
        return;
    // He leaves his jobs with the game: each team's club or nation has him resign.
    TEAM_BASE *club_team = human->get_club_team();
    CLUB *club = club_team ? club_team->get_club() : nullptr;
    if (MANAGER_MANAGER *jobs = get_manager_manager(); jobs && club && club->get_manager() == human)
        jobs->manager_resigns(club, human, false);
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        for (TEAM_BASE *team : {club_team, human->get_national_team()})
            records->process_manager_movement(human, team, 0);
    remove_human(human);
}

void GAME::resign_manager(const SELECT_SCREEN_INFO &key, TEAM_BASE *team)
{
    CLIENT_WINDOW *window = find_window(key);
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    // A window speaks only for its own manager, and he leaves only a post he holds.
    if (!human || !team || !human->manages_team(team))
        return;
    CLUB *club = team->get_club();
    MANAGER_MANAGER *jobs = get_manager_manager();
    // A national post is left through the nation's own procedure, which has no request.
    if (!jobs || !club || club->get_first_team() != team || club->get_manager() != human)
        return;
    jobs->manager_resigns(club, human, false);
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        records->process_manager_movement(human, team, 0);
    tell_human_job_lost(human);
}

HUMAN_NON_PLAYER *GAME::add_new_manager(const SELECT_SCREEN_INFO &key)
{
    HUMAN_NON_PLAYERS *registry = get_human_registry();
    if (!find_window(key) || !registry)
        return nullptr;
    HUMAN_NON_PLAYER *human = registry->get_free_human();
    if (!human)
        return nullptr;
    // He is enrolled once the details he enters in his session have made him a manager.
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (sessions && !sessions->find_edit_session(human, edit_session_types::add_manager, -1, -1))
        sessions->add_edit_session(human, new ADD_MANAGER_EDIT_SESSION(human));
    // A new record keeps no password, so the empty one leaves his continue state.
    const RAW_STRING own_password;
    attach_human(human, key, 0, &own_password);
    return human;
}

void GAME::add_human_manager(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    human->in_game = 1;
    human->continue_state = state_news;
    human->continue_argument = 0;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *each = windows.get(i);
        if (each->get_client_number() == human->client_id && each->has_human(human))
            send_client_state(each, 1);
    }
    recount_humans();
    send_game_state();
}

void GAME::take_job(const SELECT_SCREEN_INFO &key, TEAM_BASE *team)
{
    CLIENT_WINDOW *window = find_window(key);
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    if (!human)
        return;
    // Taking a job confirms him.
    if (HUMAN_NON_PLAYERS *registry = get_human_registry()) {
        registry->add_human(human);
        registry->record_new_job(human, team);
    }
    // His sets were picked for the team he had: the new one starts from empty sheets.
    if (TACTICS_MANAGER *tactics = get_tactics_manager())
        tactics->clear_human_selections(human);
    // So were his scouts' assignments.
    if (SCOUT_MANAGER *scouting = get_scout_manager())
        scouting->drop_human_assignments(human);
    // The club he now runs appoints him: its board starts afresh, the records and his
    // training entry learn of it and its squad needs are worked out again.
    CLUB *club = team ? team->get_club() : nullptr;
    MANAGER_MANAGER *jobs = get_manager_manager();
    if (jobs && club && club->get_first_team() == team && club->get_manager() == human) {
        jobs->on_manager_appointed(club, 0);
        if (SHORTLIST_MAN *shortlists = get_shortlist_man())
            shortlists->update_club_requirements(club->get_index(), nullptr, 18, -1);
    } else if (TRAINING_MANAGER *training = get_training_manager()) {
        training->manager_changed(human, team, true);
    }
    human->continue_state = state_news;
    human->continue_argument = 0;
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *each = windows.get(i);
        if (each->get_client_number() == human->client_id)
            send_client_state(each, 1);
    }
    const uint32_t screen = window->get_screen_id();
    for (int32_t i = 0; i < windows.get_count(); ++i) {
        CLIENT_WINDOW *each = windows.get(i);
        if (each->get_screen_id() == screen)
            send_to_window(each, game_server_codes::refresh, nullptr);
    }
}

void GAME::tell_human_job_lost(HUMAN_NON_PLAYER *human)
{
    CLIENT_WINDOW *window = human ? get_client_window(human) : nullptr;
    if (!window)
        return;
    human->continue_state = state_news;
    human->continue_argument = 0;
    send_client_state(window, 1);
}

// The action codes every game screen understands: they open screens and dialogs, send
// requests to the game server and load and save the game on the machine that holds it.
#include "game_screens/global_screen.h"
#include "game_screens/match_screen.h"
#include "game_screens/person_actions.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "game_screens/award_screen.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/comp_screen.h"
#include "game_screens/manager_options_screen.h"
#include "game_screens/manager_screen.h"
#include "game_screens/hall_of_fame_screen.h"
#include "game_screens/human_change_screen.h"
#include "game_screens/job_screen.h"
#include "game_screens/transfers_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/notes_list_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/person_search_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "screen_framework/screen_settings.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game_panels/dialogs/go_on_holiday_dialog.h"
#include "game_panels/dialogs/help_dialog.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"

namespace {

// Takes an array of exactly five chars, so a literal of any length but four characters does not
// compile. The first character lands in the highest byte: "id  " gives 0x69642020. Being
// constexpr, the result can serve as a case label, and letter case counts: "EXIT" would be another
// code than "exit".
constexpr uint32_t code_of(const char (&text)[5])
{
    // Each character goes through uint8_t first; where char is signed, one above 127 would
    // otherwise be sign-extended and set the bits of the characters before it.
    return (static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8) | static_cast<uint8_t>(text[3]);
}

// Padded with two spaces, since code_of needs four characters.
constexpr uint32_t id_key = code_of("id  ");
constexpr uint32_t person_key = code_of("pers");
constexpr uint32_t edit_key = code_of("edit");
constexpr uint32_t file_name_key = code_of("sfil");
constexpr uint32_t folder_key = code_of("sfol");
constexpr uint32_t title_text_key = code_of("titl");
constexpr uint32_t date_key = code_of("date");
constexpr uint32_t nation_key = code_of("natn");
constexpr uint32_t club_key = code_of("club");
// This key and the next are read as a pair: follow_record_link ignores one without the other.
constexpr uint32_t comp_stage_key = code_of("cmsn");
constexpr uint32_t comp_sub_key = code_of("cssn");

// The record of the table whose index the event holds under the key; none without the key
// or for an index outside the table.
DATABASE_RECORD *event_record(const DATABASE *database, const EVENT &event, uint32_t key, int32_t table_id)
{
    // A missing database or table gives null and a missing key gives -1, so both end in the same
    // null result as an index out of range. With 10 records, index 9 is the last one found; 10 and
    // -1 find none. Callers narrow the result with dynamic_cast, which passes a null on.
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    const int32_t index = event.has_property(key) ? event.get_value(key).get_long() : -1;
    return table && index >= 0 && index < table->get_count() ? table->get_record(index) : nullptr;
}

constexpr uint8_t person_by_index = 0;
constexpr uint8_t team_by_index = 0;
constexpr uint8_t no_progress = 255;
constexpr uint8_t playing_matches_kind = 8;
constexpr int16_t quick_starts_root = 6;

// Requests of the global actions.
constexpr int32_t request_attach_human = -968;
constexpr int32_t request_detach_human = -967;
constexpr int32_t request_resign = -966;
constexpr int32_t request_follow_fixture = -969;
constexpr int32_t request_back_from_holiday = -973;
// Sent in two forms: bare from "cnrh", and from "hdoc" followed by the options and the return
// date.
constexpr int32_t request_go_on_holiday = -979;
constexpr int32_t request_stop = -970;
constexpr int32_t request_retire = -977;
constexpr int32_t request_holiday_dialog = -978;

// The server's continue states of a match day.
constexpr int32_t match_day_state = -2;
constexpr int32_t match_window_state = -7;

// Has to stay equal to GAME_STATUS_SCREEN::screen_id. This id and the ones below go to
// open_screen, which has the screen factory make the screen.
constexpr uint32_t status_screen_id = 6;
constexpr uint32_t credits_screen_id = 3;
constexpr uint32_t chat_screen_id = 16;
constexpr uint32_t community_info_screen_id = 61;
constexpr uint32_t preferences_screen_id = 23;
constexpr uint32_t quick_search_screen_id = 37;
constexpr uint32_t world_ranking_screen_id = 40;

// Takes a person held as a pointer. A link holds an index under the same key, which gives null
// here; event_record is the way to read that. The value's type says no more than "pointer", so
// whoever fills the event must have stored a PERSON * for the cast to be right.
PERSON *event_person(const EVENT &event)
{
    if (!event.has_property(person_key))
        return nullptr;
    const TYPED_VALUE &value = event.get_value(person_key);
    return value.get_type() == TYPED_VALUE::type_pointer ? static_cast<PERSON *>(value.get_pointer()) : nullptr;
}

// The counterpart of event_person for teams: a team given by number, as in a link, gives null, and
// the stored pointer must have been a TEAM_BASE *.
TEAM_BASE *event_team(const EVENT &event)
{
    if (!event.has_property(GLOBAL_SCREEN::team_key))
        return nullptr;
    const TYPED_VALUE &value = event.get_value(GLOBAL_SCREEN::team_key);
    return value.get_type() == TYPED_VALUE::type_pointer ? static_cast<TEAM_BASE *>(value.get_pointer())
                                                         : nullptr;
}

// The client's human holds his person as an index into the persons table, negative for none. No
// human, no database or no table gives null as well, so callers need no checks of their own before
// asking.
PERSON *own_person()
{
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return own && persons && own->person >= 0 ? persons->get_person(own->person) : nullptr;
}

// The password typed into a dialog: byte 1 and the text, or byte 0 and an empty text.
bool write_password(MESSAGE &message, const EVENT &event)
{
    // Both fields are written in either case, so the message has one layout. The flag byte tells a
    // dialog without a password field from one whose field was left empty.
    RAW_STRING password;
    const bool given = event.has_property(edit_key);
    if (given)
        password.assign_value(event.get_value(edit_key));
    return message.write_char(given ? 1 : 0) && password.pack(message);
}

// Only a folder value names a folder; a text (as a link carries) names none.
bool event_folder(const EVENT &event, FOLDER &folder)
{
    // The folder is assigned on success alone; on false the caller's value is untouched.
    if (!event.has_property(folder_key))
        return false;
    const TYPED_VALUE &value = event.get_value(folder_key);
    if (value.get_type() != TYPED_VALUE::type_folder)
        return false;
    folder = value.get_folder();
    return true;
}

// Only a plain file name counts: no path, no "." or "..".
bool event_file_name(const EVENT &event, FILE_NAME &name)
{
    if (!event.has_property(file_name_key))
        return false;
    const TYPED_VALUE &value = event.get_value(file_name_key);
    if (value.get_type() != TYPED_VALUE::type_string)
        return false;
    // A find_char result counts as a hit when it is below the text's length: in "a/b" the slash is
    // at 1, below 3, so the name is refused. Both kinds of slash are refused on every platform. As
    // in event_folder, the output is left alone on false.
    RAW_STRING text;
    text.assign_value(value);
    if (text.is_empty() || text.equals(RAW_STRING(".")) || text.equals(RAW_STRING("..")) ||
        text.find_char(0, '/') < text.get_length() || text.find_char(0, '\\') < text.get_length())
        return false;
    name = FILE_NAME(text);
    return true;
}

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The club is placeholder 1 and the national team placeholder 2 whichever text is chosen, so the
// text for a national team alone must still say team#2. A manager with no club but a national team
// gets the nation text, where nothing refers to the null club.
RAW_STRING teams_text(const char *both, const char *club, const char *nation, const char *neither,
                      const CLIENT_HUMAN *own)
{
    const char *chosen = neither;
    if (own && own->club_team && own->national_team)
        chosen = both;
    else if (own && own->club_team)
        chosen = club;
    else if (own && own->national_team)
        chosen = nation;
    // Translated before the names go in, while the numbered placeholders are still there, so a
    // translation may put the teams in another order.
    RAW_STRING text = translated(chosen);
    if (own) {
        text.insert_client(1, own->club_team, -1);
        text.insert_client(2, own->national_team, -1);
    }
    return text;
}

} // namespace

// Call this after changing current_sub_option, from which it takes the choice. A screen without
// such a menu does nothing.
void GLOBAL_SCREEN::show_sub_option_chosen()
{
    // The menu bar's row of options and the rows of tabs show the same choice, whichever
    // of them made it.
    if (!sub_options_menu)
        return;
    // An option without an item in the menu leaves the former tick, yet the menu is still
    // published below.
    if (MENU_ITEM *item = sub_options_menu->find_item_by_id(current_sub_option, false))
        sub_options_menu->tick_item(item);
    // Published after the tick, so whoever reads the menu on this change finds the new choice. The
    // property holds a bare pointer; the screen goes on holding the menu itself.
    publish_property(sub_options_key, TYPED_VALUE::construct_pointer(sub_options_menu.get()));
}

// True means the action is used up, even when nothing came of it, as with a missing team or a
// message that could not be written. False can come from "GETA" without a list to fill, and from
// SCREEN for "exit" and for codes not listed here. The named action constants among the labels
// must differ in value from all the others, or the switch does not compile.
bool GLOBAL_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // A reference, not a copy: the exit_pending changed here is the one ask_to_exit tests and
    // sets.
    CLIENT_GAME_STATE &state = get_client_game_state();
    // The answers of the person actions' dialogs come to the screen.
    if (person_actions && person_actions->handle_action(action, event))
        return true;
    switch (action) {
    case code_of("ADMC"):
    case code_of("ADOC"): {
        // The person in the event goes first, then the client's own. With neither, the message
        // still goes out with a null person reference, whereas the return from holiday further
        // down sends nothing without a person.
        PERSON *person = event_person(event);
        if (!person)
            person = own_person();
        QVOS_MSG message;
        DATABASE *database = get_database();
        // The writes are chained so that the first failure stops the rest and the send: a
        // half-written message never leaves. The other messages built in this function follow the
        // same pattern.
        if (database && begin_message(message, request_attach_human) &&
            database->write_person_reference(person, message, person_by_index) &&
            message.write_char(action == code_of("ADOC") ? 1 : 0) && write_password(message, event))
            send_message(message, process_ids::screen_server);
        return true;
    }
    // Switches between panels this screen already has, so no refresh is requested, unlike
    // sub_option_action.
    case sub_panel_action: {
        const uint32_t id = event.get_value(id_key).get_unsigned_long();
        current_sub_option = id;
        show_sub_option_chosen();
        if (CONTAINER *child = find_container(id)) {
            child->show_exclusively();
            TYPED_VALUE subtitle;
            // A panel without a subtitle of its own leaves the one shown before.
            if (child->get_property(subtitle_key, subtitle))
                publish_property(subtitle_key, subtitle);
        }
        return true;
    }
    case break_progress_action:
        // A stop is sent when the last progress was none (255) or the playing of matches (8).
        // During any other kind, 3 for example, the action is taken but nothing is sent.
        if (state.last_progress_kind == no_progress || state.last_progress_kind == playing_matches_kind)
            send_code(request_stop);
        return true;
    case code_of("CONT"):
        send_continue_toggle();
        return true;
    case code_of("HOLS"):
        send_code(request_holiday_dialog);
        return true;
    case code_of("QUIT"):
        ask_to_exit();
        return true;
    // Comes from No or cancel in the exit question and from cancel in the save dialog. Without
    // clearing the flag, ask_to_exit would return at once from then on and the question could not
    // be asked again. After an ordinary save dialog the flag is already false and nothing changes.
    case code_of("noex"):
        state.exit_pending = false;
        return true;
    case code_of("exit"):
        // The question is answered; the window's client ends the program.
        state.exit_pending = false;
        return SCREEN::handle_action(action, event);
    // The confirmed resignation: the event is the one "RSGN" prepared for its Yes button, with the
    // team in it.
    case code_of("RSGD"): {
        TEAM_BASE *team = event_team(event);
        QVOS_MSG message;
        if (team && begin_message(message, request_resign) &&
            DATABASE::write_team_reference(team, message, team_by_index, false))
            send_message(message, process_ids::screen_server);
        return true;
    }
    case code_of("RSGN"): {
        TEAM_BASE *team = event_team(event);
        if (!team)
            return true;
        // A whole event is prepared rather than a bare action code, because the answer must carry
        // the team to "RSGD". On a match day it goes unused: that dialog has no question to
        // answer.
        EVENT answer(ACTION_EVENT::action_type, 0);
        answer.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code_of("RSGD")));
        answer.set_value(team_key, TYPED_VALUE::construct_pointer(team));
        if (state.server_continue_state == match_day_state || state.server_continue_state == match_window_state) {
            RAW_STRING text = translated("You cannot resign as manager of <%team#1-short> on a match day");
            text.insert_client(1, team, -1);
            show_ok_dialog(translated("Resign as manager"), text, 0);
        } else {
            RAW_STRING text = translated("Resign as manager of <%team#1-short>?");
            text.insert_client(1, team, -1);
            show_yes_no_dialog_with_event(translated("Please Confirm?"), text, answer);
        }
        return true;
    }
    case code_of("RTID"):
        // Checked again when the answer arrives, as the question may have stood open for some time
        // since "RTIR" made the same check.
        if (get_client_human(true))
            send_code(request_retire);
        return true;
    case code_of("RTIR"): {
        const CLIENT_HUMAN *own = get_client_human(true);
        if (!own)
            return true;
        EVENT answer(ACTION_EVENT::action_type, 0);
        answer.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(code_of("RTID")));
        show_yes_no_dialog_with_event(
            translated("Please Confirm?"),
            teams_text("Resign as manager of <%team#1-short> and <%team#2-short> and retire from football?",
                       "Resign as manager of <%team#1-short> and retire from football?",
                       "Resign as manager of <%team#2-short> and retire from football?", "Retire from football?",
                       own),
            answer);
        return true;
    }
    case return_from_holiday_action: {
        PERSON *person = event_person(event);
        if (!person)
            person = own_person();
        DATABASE *database = get_database();
        QVOS_MSG message;
        if (person && database && begin_message(message, request_back_from_holiday) &&
            database->write_person_reference(person, message, person_by_index) && write_password(message, event))
            send_message(message, process_ids::screen_server);
        return true;
    }
    // These three open a file dialog through ask_for_file; its answer comes back as the same code
    // ending in "!", now with the chosen folder and file in the event.
    case code_of("OPE?"):
    case code_of("LQS?"):
    case code_of("SAV?"):
        ask_for_file(action);
        return true;
    case code_of("OPE!"):
    case code_of("LQS!"): {
        FOLDER folder;
        FILE_NAME name;
        GAME *game = get_game();
        // Loading has no fallback: without a folder value and a plain file name in the event
        // nothing is loaded, so a link that gives its folder as text cannot start a load. The last
        // argument is true for a quick start.
        if (game && choose_load_target(event, folder, name))
            game->load_game(&folder, &name, true, action == code_of("LQS!"));
        return true;
    }
    case code_of("SAV!"): {
        FOLDER folder;
        FILE_NAME name;
        if (GAME *game = get_game(); game && choose_save_target(event, folder, name)) {
            // The exit question's Yes: the program ends once the game is written. A save
            // that fails leaves the exit to be asked again.
            if (state.exit_pending) {
                // The pending exit is handed from the client state to the game before save_game is
                // called, so the game knows of it however soon the writing ends.
                state.exit_pending = false;
                game->set_exit_after_save(true);
            }
            // Taken back when the save does not go ahead; otherwise a later ordinary save would
            // end the program. If no exit was pending, this changes nothing.
            if (!game->save_game(&folder, &name, true, false))
                game->set_exit_after_save(false);
        }
        return true;
    }
    case code_of("SETS"):
    case code_of("SETT"): {
        TYPED_VALUE title;
        // Without a title in the event the current one stays.
        if (event.has_property(title_text_key))
            publish_property(action == code_of("SETS") ? subtitle_key : title_key, event.get_value(title_text_key));
        return true;
    }
    case code_of("STAT"):
        open_screen(status_screen_id);
        return true;
    case code_of("STNG"):
        open_screen(preferences_screen_id);
        return true;
    case sub_option_action: {
        const uint32_t id = event.get_value(id_key).get_unsigned_long();
        // Choosing the current option again costs no request. For a new one current_sub_option is
        // set before request_refresh, so whatever reads it while the request is made finds the new
        // choice.
        if (id != current_sub_option) {
            current_sub_option = id;
            show_sub_option_chosen();
            request_refresh();
        }
        return true;
    }
    case code_of("cnam"):
    case code_of("cnoh"): {
        QVOS_MSG message;
        if (begin_message(message, request_detach_human) && message.write_char(action == code_of("cnoh") ? 1 : 0))
            send_message(message, process_ids::screen_server);
        return true;
    }
    case code_of("cnrh"):
        send_code(request_go_on_holiday);
        return true;
    case code_of("hdoc"): {
        // The dialog is still needed here, as its options and date are read from it now. The void
        // pointer goes back to WIDGET * first, the type it must have been stored as, because
        // dynamic_cast cannot start from void *. Another kind of dialog gives null and nothing is
        // sent.
        const TYPED_VALUE &from = event.get_value(DIALOG::dialog_key);
        auto *dialog = from.get_type() == TYPED_VALUE::type_pointer
                           ? dynamic_cast<GO_ON_HOLIDAY_DIALOG *>(static_cast<WIDGET *>(from.get_pointer()))
                           : nullptr;
        QVOS_MSG message;
        if (dialog && begin_message(message, request_go_on_holiday) &&
            message.write_short(static_cast<int16_t>(dialog->collect_options())) &&
            dialog->get_return_date().pack(message))
            send_message(message, process_ids::screen_server);
        return true;
    }
    case link_action:
        follow_record_link(event);
        return true;
    case code_of("GETA"):
        return open_context_menu(event);
    case code_of("CHAT"):
        open_screen(chat_screen_id);
        return true;
    case code_of("CRED"):
        open_screen(credits_screen_id);
        return true;
    case code_of("INFO"):
        open_screen(community_info_screen_id);
        return true;
    case code_of("CONF"): {
        const TYPED_VALUE &club = event.get_value(club_key);
        // The club and the team may each be null here; the screen is opened all the same. As with
        // the other screens made in this function, goto_screen receives the new object and nothing
        // here deletes it.
        goto_screen(new MANAGER_SCREEN(club.get_type() == TYPED_VALUE::type_pointer
                                           ? static_cast<CLUB *>(club.get_pointer())
                                           : nullptr,
                                       event_team(event)));
        return true;
    }
    case code_of("MANO"):
        if (TEAM_BASE *team = event_team(event))
            goto_screen(new MANAGER_OPTIONS_SCREEN(team));
        return true;
    case code_of("CUNT"): {
        // The scope from the competitions menu's awards entry.
        const auto pointer_of = [&](uint32_t key) -> void * {
            const TYPED_VALUE &value = event.get_value(key);
            return value.get_type() == TYPED_VALUE::type_pointer ? value.get_pointer() : nullptr;
        };
        // The scope is cut to one byte, so its values must stay below 256. A continent or nation
        // value that is not a pointer is passed as null.
        goto_screen(new AWARD_SCREEN(static_cast<uint8_t>(event.get_value(code_of("rgrt")).get_unsigned_long()),
                                     static_cast<CONTINENT *>(pointer_of(code_of("cont"))),
                                     static_cast<NATION *>(pointer_of(code_of("natn"))), nullptr));
        return true;
    }
    case code_of("UEFA"):
        goto_screen(new UEFA_COEFF_SCREEN());
        return true;
    case code_of("NOTE"):
        goto_screen(new NOTES_LIST_SCREEN());
        return true;
    case view_fixture_action: {
        // Watch this fixture, or stop watching it: its date and its home team, as a
        // fixture's own view event names them ('date', 'team') or as the competition
        // screen's does ('inf1', 'inf2').
        const bool named = event.has_property(date_key);
        const FIXTURE_ID fixture(event.get_value(named ? date_key : MENU_ITEM::info_1_key).get_unsigned_long(),
                                 event.get_value(named ? team_key : MENU_ITEM::info_2_key).get_long());
        QVOS_MSG message;
        if (begin_message(message, request_follow_fixture) && fixture.pack(message))
            send_message(message, process_ids::screen_server);
        return true;
    }
    case code_of("XFRS"):
        goto_screen(new TRANSFERS_SCREEN());
        return true;
    case code_of("NEWS"):
        goto_screen(new NEWS_SCREEN());
        return true;
    case code_of("FAME"):
        goto_screen(new HALL_OF_FAME_SCREEN());
        return true;
    case code_of("JOBS"):
        goto_screen(new JOB_SCREEN());
        return true;
    case code_of("ADDM"):
    case code_of("CPLY"):
        goto_screen(new HUMAN_CHANGE_SCREEN(action, event));
        return true;
    case code_of("hlps"):
        goto_screen(new HELP_SCREEN());
        return true;
    case code_of("PLSE"):
        goto_screen(new PERSON_SEARCH_SCREEN(0));
        return true;
    case code_of("hlpa"):
        HELP_DIALOG::open_for_screen(this);
        return true;
    case code_of("DBSR"):
        open_screen(quick_search_screen_id);
        return true;
    case code_of("FFRK"):
        open_screen(world_ranking_screen_id);
        return true;
    case code_of("NACL"): {
        const DATABASE *database = get_database();
        const uint32_t category = event.has_property(code_of("mode")) ? event.get_value(code_of("mode")).get_unsigned_long()
                                                                      : club_list_categories::league_clubs;
        // The nations and clubs menu's rows hold their records themselves; a link names
        // them by index.
        const auto held = [&](uint32_t key) {
            return event.has_property(key) && event.get_value(key).get_type() == TYPED_VALUE::type_pointer
                       ? event.get_value(key).get_pointer()
                       : nullptr;
        };
        // A held pointer goes before an index. A link with index 5 gets the sixth record of the
        // nations table, or null if the table is shorter or the record is no nation. The list
        // opens even when no nation is found.
        auto *nation = held(nation_key) ? static_cast<NATION *>(held(nation_key))
                                        : dynamic_cast<NATION *>(event_record(database, event, nation_key, table_ids::nations));
        auto *continent = held(continue_key) ? static_cast<CONTINENT *>(held(continue_key))
                                             : dynamic_cast<CONTINENT *>(
                                                   event_record(database, event, continue_key, table_ids::continents));
        goto_screen(new CLUB_LIST_SCREEN(category, nation, continent));
        return true;
    }
    default:
        return SCREEN::handle_action(action, event);
    }
}

// Both parts are required. The folder may already be filled in when the name is refused, so the
// outputs mean something only on true.
bool GLOBAL_SCREEN::choose_load_target(const EVENT &event, FOLDER &folder, FILE_NAME &name)
{
    return event_folder(event, folder) && event_file_name(event, name);
}

// The folder and the name fall back separately to those of the game's current save, so a bare
// "SAV!" saves under the present name. A name that event_file_name refuses, such as "a/b", is
// replaced by the current one too, while a folder given with it still counts. False means that
// there is no game.
bool GLOBAL_SCREEN::choose_save_target(const EVENT &event, FOLDER &folder, FILE_NAME &name)
{
    const GAME *game = get_game();
    if (!game)
        return false;
    if (!event_folder(event, folder))
        folder = game->get_saved_game_folder();
    if (!event_file_name(event, name))
        name = game->get_saved_game_name();
    return true;
}

// The question is answered by actions, not by a return value: "exit" ends the program, "noex"
// drops the request, and "SAV?" opens the save dialog, whose "SAV!" finds exit_pending still set
// and turns it into an exit after the save.
void GLOBAL_SCREEN::ask_to_exit()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (state.exit_pending)
        return;
    // Set before the dialog is shown, so a second "QUIT" while the question is open adds no second
    // dialog. If no dialog comes up the flag is cleared again at the end, since no button would be
    // there to do it.
    state.exit_pending = true;
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    const bool held = database && database->holds_game();
    WIDGET *shown = nullptr;
    // Unsaved changes count only while the database holds a game; with none loaded, the plain
    // question is asked.
    if (held && game && game->has_unsaved_changes())
        shown = show_yes_no_cancel_dialog(
            translated("Save Before You Exit Game?"),
            translated("The current game is not saved.\nDo you want to save the game before you exit?"),
            code_of("SAV?"), code_of("exit"), code_of("noex"));
    else
        shown = show_yes_no_dialog(translated("Exit Game?"), translated("Are you sure you want to exit?"),
                                   code_of("exit"), code_of("noex"));
    // Escape answers the question's cancel: the exit is cancelled as by No.
    if (auto *dialog = dynamic_cast<DIALOG *>(shown))
        dialog->set_button_action(DIALOG::cancel_id, code_of("noex"));
    else
        state.exit_pending = false;
}

void GLOBAL_SCREEN::ask_for_file(uint32_t action)
{
    GAME *game = get_game();
    if (!game)
        return;
    if (action == code_of("SAV?")) {
        WIDGET *dialog = show_file_save_dialog(STRING(translated("Where would you like to save the game?")),
                                               game->get_saved_game_folder(), game->get_saved_game_name(),
                                               FILE_TYPE("bw4"), code_of("SAV!"));
        // This dialog may be the second step of an exit, so its cancel must send "noex". Otherwise
        // exit_pending would stay set and later exit requests would be ignored. The dialogs for
        // opening files have no part in an exit and need no such action.
        if (auto *shown = dynamic_cast<DIALOG *>(dialog)) {
            shown->set_button_action(DIALOG::cancel_id, code_of("noex"));
            shown->set_property(DIALOG::owner_key, TYPED_VALUE::construct_unsigned_long(screen_id_code));
        }
        return;
    }
    if (action == code_of("OPE?")) {
        show_file_open_dialog(STRING(translated("Please select a saved game to load")), game->get_saved_game_folder(),
                              FILE_TYPE("bw4"), code_of("OPE!"));
        return;
    }
    FOLDER folder(quick_starts_root);
    // No dialog is shown when the folder cannot be had.
    if (!folder.create_subfolder("quick starts", true))
        return;
    show_file_open_dialog(STRING(translated("Please select a quick starting game")), folder, FILE_TYPE("qs4"),
                          code_of("LQS!"));
}

void GLOBAL_SCREEN::open_screen(uint32_t screen_id)
{
    const SCREEN_FACTORY factory = SCREEN_SETTINGS::get_factory();
    if (!factory)
        return;
    // The factory's result is reinterpreted without any pointer adjustment, so it must be the
    // address of the SCREEN itself. An id for which it returns null leaves the current screen in
    // place.
    auto *screen = reinterpret_cast<SCREEN *>(factory(screen_id, screen_factory_modes::client, nullptr, nullptr));
    if (screen)
        goto_screen(screen);
}

// False is returned only when the event brings no item list to fill. After that the result is
// true, even when the list stays empty because the database or the record is missing.
bool GLOBAL_SCREEN::open_context_menu(const EVENT &event)
{
    const TYPED_VALUE &held = event.get_value(MENU_ITEM::items_key);
    if (held.get_type() != TYPED_VALUE::type_pointer || !held.get_pointer())
        return false;
    // Held while it is filled: a menu closed meanwhile does not take it away.
    const MENU_ITEM_REF items(static_cast<MENU_ITEM_SOURCE *>(held.get_pointer()));
    DATABASE *database = get_database();
    if (!database)
        return true;
    const auto placeholder = [&](const char *text) {
        RAW_STRING translated_text;
        translated_text.translate(text, 0);
        items->add_item(translated_text, MENU_ITEM::no_id);
    };
    // The first record key present names the menu; the nation, team, competition and club
    // menus hold the one line of text the game gives each.
    if (event.has_property(nation_key)) {
        // An index that finds no nation leaves the menu empty; the keys further down are not tried
        // instead.
        if (dynamic_cast<NATION *>(event_record(database, event, nation_key, table_ids::nations)))
            placeholder("Nation Items Go Here...");
        return true;
    }
    if (event.has_property(team_key)) {
        // A fixture is named by a team together with a date, so the date must be tested before the
        // event is taken for a plain team.
        if (event.has_property(date_key))
            placeholder("Fixture Items Go Here...");
        else if (database->get_team_by_network_index(event.get_value(team_key).get_long()))
            placeholder("Team Items Go Here...");
        return true;
    }
    if (event.has_property(COMP_SCREEN::comp_key)) {
        if (dynamic_cast<COMP *>(event_record(database, event, COMP_SCREEN::comp_key, table_ids::competitions)))
            placeholder("Competition Items Go Here...");
        return true;
    }
    if (event.has_property(person_key)) {
        // Unlike the other menus, this one may be filled later, when the server's answer arrives.
        open_person_actions(event, *items.get());
        return true;
    }
    if (event.has_property(club_key) && database->get_club_by_network_index(event.get_value(club_key).get_long()))
        placeholder("Club Items Go Here...");
    return true;
}

// There are three cases. If this person's data is already here, the menu is built at once. If it
// was requested but has not come, the menu is held and no second request is sent. For another
// person the old data is replaced and a new request goes out.
void GLOBAL_SCREEN::open_person_actions(const EVENT &event, MENU_ITEM_SOURCE &items)
{
    PERSON *person = dynamic_cast<PERSON *>(event_record(get_database(), event, person_key, table_ids::persons));
    if (!person)
        return;
    // Forgets a menu still waiting from an earlier opening, so that an answer arriving later does
    // not fill it.
    person_menu = nullptr;
    if (person_actions && person_actions->get_person() == person && person_actions->has_received()) {
        person_actions->build_menu(items);
        return;
    }
    if (!person_actions || person_actions->get_person() != person) {
        person_actions = std::make_unique<PERSON_ACTIONS>();
        person_actions->set_target(person, get_client_human(true), this);
        // Without a request there is no answer to wait for, so the menu must not be held.
        if (!person_actions->request_data())
            return;
    }
    // The menu opens once the server has answered, rather than empty now.
    person_menu = &items;
    // Released by open_held_context_menu once receive_person_actions has filled the list.
    hold_context_menu();
}

void GLOBAL_SCREEN::receive_person_actions(MESSAGE &message)
{
    // receive_data comes before the test of person_menu on purpose: an answer is stored even when
    // no menu waits for it, and the next opening for that person is then filled at once.
    if (!person_actions || !person_actions->receive_data(message) || !person_menu)
        return;
    // The list is taken into a local reference before person_menu is cleared, so it stays held
    // while it is filled. With person_menu cleared, a further answer does not fill the same menu
    // twice.
    const MENU_ITEM_REF items(person_menu);
    person_menu = nullptr;
    person_actions->build_menu(*items.get());
    open_held_context_menu();
}

// Links name their records by number, not by pointer. A number that finds no record leaves the
// current screen, and the keys after it are not tried.
void GLOBAL_SCREEN::follow_record_link(const EVENT &event)
{
    // The first record key present names the link.
    DATABASE *database = get_database();
    if (!database)
        return;
    if (event.has_property(nation_key)) {
        const auto *nation =
            dynamic_cast<const TEAM_CONTAINER *>(event_record(database, event, nation_key, table_ids::nations));
        // A nation has no page of its own here: the link opens that of its first team.
        if (TEAM_BASE *team = nation ? nation->get_team(0) : nullptr)
            goto_screen(new TEAM_SCREEN(team, nullptr));
        return;
    }
    if (event.has_property(COMP_SCREEN::comp_key)) {
        // A link into a stage carries the stage-name indices of the stage and its round
        // or group; a negative index is none.
        auto *comp =
            dynamic_cast<COMP *>(event_record(database, event, COMP_SCREEN::comp_key, table_ids::competitions));
        const auto stage_name = [&](uint32_t key) {
            return dynamic_cast<STAGE_NAME *>(event_record(database, event, key, table_ids::stage_names));
        };
        STAGE_NAME *stage = nullptr;
        STAGE_NAME *sub = nullptr;
        // The stage names count only when both keys are present. A stage of 12 with a sub index of
        // -1 gives the twelfth index's name and no round or group; with one key missing, both stay
        // null and the competition opens without a stage.
        if (event.has_property(comp_stage_key) && event.has_property(comp_sub_key)) {
            stage = stage_name(comp_stage_key);
            sub = stage_name(comp_sub_key);
        }
        if (comp)
            goto_screen(new COMP_SCREEN(comp, nullptr, stage, sub));
        return;
    }
    if (event.has_property(team_key)) {
        // The link holds a network index, while the match screen below is given the team's
        // get_index(); the lookup here turns one into the other.
        TEAM_BASE *team = database->get_team_by_network_index(event.get_value(team_key).get_long());
        if (event.has_property(date_key)) {
            // A fixture's link: the match of that home team on that date, watched without a
            // say once the server tells it can be.
            if (team)
                goto_screen(new MATCH_SCREEN(static_cast<int32_t>(event.get_value(date_key).get_unsigned_long()),
                                             team->get_index(), 0, 1));
            return;
        }
        if (team)
            goto_screen(new TEAM_SCREEN(team, nullptr));
        return;
    }
    if (event.has_property(person_key)) {
        // The person's index in the person table; the page and the panel are optional.
        PERSON *person = dynamic_cast<PERSON *>(event_record(database, event, person_key, table_ids::persons));
        // Without a section the profile page is chosen.
        const uint32_t page = event.has_property(PERSON_SCREEN::section_key)
                                  ? uint32_t(event.get_value(PERSON_SCREEN::section_key).get_long())
                                  : PERSON_SCREEN::profile_page;
        if (person)
            goto_screen(new PERSON_SCREEN(person, page, PERSON_SCREEN::default_panel));
        return;
    }
    // Tested last, so a link that also carries one of the keys above goes there instead. The
    // screen is made from the club itself, with no team picked here.
    if (event.has_property(club_key))
        if (CLUB *club = database->get_club_by_network_index(event.get_value(club_key).get_long()))
            goto_screen(new TEAM_SCREEN(club));
}

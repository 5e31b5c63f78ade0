// The server messages every game screen understands: they keep the client's game state
// current, drive the progress display, bring the own manager's news and move the window.
#include "game_screens/global_screen.h"
#include "game_screens/person_actions.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/dialogs/go_on_holiday_dialog.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/latest_scores_screen.h"
#include "game_screens/match_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_history.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t screen_id_key = 0x73636964u; // 'scid'
constexpr uint32_t history_key = 0x68697374u;   // 'hist'
constexpr uint32_t info_key = 0x696E666Fu;      // 'info'
constexpr uint32_t person_key = 0x70657273u;    // 'pers'
constexpr uint32_t step_key = 0x73746570u;      // 'step'

constexpr uint32_t tactics_screen_id = 25;
constexpr int32_t request_acknowledge_time = -971;
// The record of a manager news item gets, marked new on the client.
constexpr uint16_t new_item_flag = 0x10;
// Sent in place of a news type when a message brings only the unread count.
constexpr int16_t no_news_type = -1;

// Loops over a message's lists stop here whatever the message says.
constexpr int32_t max_rule_groups = 256;
// A group that reaches this limit without its end marker counts as incomplete, and that also ends
// the reading of further groups.
constexpr int32_t max_group_comps = 4096;
constexpr int32_t max_humans = 1024;

// The humans list's record of that person, or none.
CLIENT_HUMAN *find_human(CLIENT_HUMAN_ARRAY *list, int32_t person)
{
    // A null list simply gives no match, so read_client_state can ask about a previous list
    // without testing it first.
    if (!list)
        return nullptr;
    for (int16_t i = 0; i < list->get_count(); ++i)
        if (CLIENT_HUMAN *human = list->get(i); human && human->person == person)
            return human;
    return nullptr;
}

// Writes the date's slot as hours times 100 plus minutes, with four slots to the hour starting at
// 600. Slot 1 gives 600, slot 4 gives 645 and slot 5 gives 700; slot 0 has no time and gives 0.
int16_t time_code(const QV_DATE &date)
{
    const int32_t slot = date.get_slot();
    if (slot == 0)
        return 0;
    return static_cast<int16_t>(600 + 100 * ((slot - 1) / 4) + 15 * ((slot - 1) % 4));
}

// A screen without a client counts as having no history, so open_choice then opens a screen
// instead of relying on one already shown.
bool window_has_history(const SCREEN &screen)
{
    const SCREEN_CLIENT *client = screen.get_client();
    const SCREEN_HISTORY *history = client ? client->get_history() : nullptr;
    return history && history->get_count() > 0;
}

} // namespace

// Handles each message by its code and passes codes it does not know to the base screen. Fields
// must be read in the order they were written, and a handler stops at the first read that fails.
void GLOBAL_SCREEN::receive_server_message(int32_t code, MESSAGE &message)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    switch (code) {
    case -997:
        request_refresh();
        return;
    case -996:
        read_competition_data(message);
        return;
    case -995:
        read_client_state(message);
        return;
    case -994: {
        uint8_t running = 0;
        uint8_t ready = 0;
        uint16_t humans = 0;
        uint16_t waiting = 0;
        QV_DATE date;
        // The fields are read into locals first, so a message that ends early leaves the game
        // state untouched.
        if (!message.read_char(running) || !message.read_char(ready) || !message.read_short(humans) ||
            !message.read_short(waiting) || !date.unpack(message))
            return;
        state.game_running = running != 0;
        state.ready = ready != 0;
        state.human_count = humans;
        state.humans_waiting = waiting;
        state.game_date = date;
        publish_property(continue_key, TYPED_VALUE::construct_long(get_continue_state()));
        publish_property(human_count_key, TYPED_VALUE::construct_unsigned_short(humans));
        publish_property(humans_waiting_key, TYPED_VALUE::construct_unsigned_short(waiting));
        publish_property(date_key, TYPED_VALUE::construct_unsigned_long(date.get_value()));
        update_busy_sheet();
        // The answer goes out last, after the new date is stored and published. It returns the
        // time of day of the date just received.
        QVOS_MSG reply;
        if (begin_message(reply, request_acknowledge_time) && reply.write_short(time_code(date)))
            send_message(reply, process_ids::screen_server);
        return;
    }
    case -993:
        read_manager_news(message);
        return;
    case -992: {
        uint8_t kind = 0;
        RAW_STRING text;
        int32_t value = 0;
        int32_t maximum = 0;
        uint8_t running = 0;
        if (!message.read_char(kind) || !text.unpack(message) || !message.read_long(value) ||
            !message.read_long(maximum) || !message.read_char(running))
            return;
        // This message also carries whether the game is running, and that is stored before the
        // progress display is updated.
        state.game_running = running != 0;
        show_progress(kind, text, value, maximum);
        return;
    }
    case -991:
        step_progress(1);
        return;
    case -990:
        end_progress();
        return;
    case -989:
        post_goto_from(message);
        return;
    case -988: {
        DATABASE *database = get_database();
        PERSON *person = nullptr;
        TEAM_BASE *team = nullptr;
        uint8_t refused = 0;
        // The flag is tested together with the reads: a message that arrives whole but has the
        // flag at zero shows no dialog.
        if (!database || !database->read_person_reference(person, message) ||
            !database->read_team_reference(team, message) || !message.read_char(refused) || !refused)
            return;
        RAW_STRING title;
        title.translate("Cannot Move <%person#1-surname>", 0);
        title.insert_client(1, person);
        RAW_STRING text;
        text.translate("<%person#1> cannot change squads on the same day as a match for his current team.", 0);
        text.insert_client(1, person);
        show_ok_dialog(title, text, 0);
        return;
    }
    case -987: {
        int32_t value = 0;
        if (!message.read_long(value))
            return;
        // Only the server's part is stored here. What gets published is the result of
        // get_continue_state, as in the date message above.
        state.server_continue_state = value;
        publish_property(continue_key, TYPED_VALUE::construct_long(get_continue_state()));
        return;
    }
    case -986:
    case -985:
        SCREEN::receive_server_message(code, message);
        return;
    case -983:
        open_holiday_dialog(message);
        return;
    case -984:
        receive_person_actions(message);
        return;
    case -982:
        read_recent_items(message);
        return;
    case -980: {
        RAW_STRING text;
        // Server texts get the highest of the three ticker priorities. With the default date as
        // expiry they are shown by the rebuild that add_alert starts and can go at the next one.
        // An empty text is ignored.
        if (text.unpack(message) && text.get_length() > 0)
            add_alert(text, 1, QV_DATE());
        return;
    }
    default:
        SCREEN::receive_server_message(code, message);
        return;
    }
}

// Reads groups until a kind of -1. Within a group come competitions, each as a reference, a menu
// byte, a child count and that many child references; a null reference closes the group. The menus
// are rebuilt from whatever was read.
void GLOBAL_SCREEN::read_competition_data(MESSAGE &message)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    // The old groups go before anything is read, so a message that fails at once leaves the list
    // empty and does not bring them back.
    state.rule_groups.clear(true, true);
    DATABASE *database = get_database();
    if (!database)
        return;
    int32_t read = 0;
    // Every loop ends at a failed read as well as at its end marker.
    for (int32_t group = 0; group < max_rule_groups; ++group) {
        int8_t kind = -1;
        if (!message.read_char(kind) || kind == -1)
            break;
        auto *entry = new RULE_GROUP_ENTRY;
        entry->kind = kind;
        // Set only by the null reference that closes a group. Leaving the inner loop in another
        // way means that the position in the message can no longer be relied on.
        bool complete = false;
        for (int32_t i = 0; i < max_group_comps; ++i) {
            COMP *comp = nullptr;
            if (!database->read_comp_reference(comp, message))
                break;
            if (!comp) {
                complete = true;
                break;
            }
            // A nation is taken over only if the competition has one, so a later competition
            // without a nation does not erase it. The continent below is overwritten by each
            // competition, and the last one read decides it.
            if (comp->get_nation()) {
                entry->nation = comp->get_nation();
                entry->name = RAW_STRING("<%nation#1-short>");
                entry->name.insert_client(1, comp->get_nation());
            }
            entry->continent = comp->get_continent();
            COMP_MENU_ENTRY item;
            item.comp = comp;
            uint8_t count = 0;
            // The competition joins the group only after its bytes and all its children are read;
            // one cut short is left out.
            if (!message.read_char(item.menu_byte) || !message.read_char(count))
                break;
            // The break in the child loop leaves only that loop, so this flag carries the failure
            // out to the competition loop.
            bool children_read = true;
            for (uint8_t k = 0; k < count; ++k) {
                COMP *child = nullptr;
                if (!database->read_comp_reference(child, message)) {
                    children_read = false;
                    break;
                }
                item.children.push_back(child);
            }
            if (!children_read)
                break;
            entry->comps.push_back(item);
        }
        // On success the list holds the entry. A negative result means it was not taken, so it is
        // deleted here.
        if (state.rule_groups.add(entry) < 0) {
            delete entry;
            break;
        }
        // An incomplete group is still kept and counted. If the third group breaks off halfway,
        // three groups are in the list, the count is 3 and the menus show what was read, but no
        // fourth group is tried.
        ++read;
        if (!complete)
            break;
    }
    // With no group read, the menus are not rebuilt and keep the items they had.
    state.competition_data_held = read > 0;
    if (read > 0)
        rebuild_competition_menus();
}

// Replaces the whole list of humans and then moves the window to where the server wants it. The
// order matters: the old list must outlive the reading of the new records, the screens must be
// given the new list before a choice opens one, and the last own person is updated at the end.
void GLOBAL_SCREEN::read_client_state(MESSAGE &message)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    DATABASE *database = get_database();
    // Kept aside rather than deleted now, because new records still adopt data from the old ones
    // for the same person.
    CLIENT_HUMAN_ARRAY *previous = state.humans;
    auto *fresh = new CLIENT_HUMAN_ARRAY;
    state.humans = fresh;
    // This pointed into the list being replaced, so it is cleared before a failed read can leave
    // it behind.
    state.own_human = nullptr;
    // The previous list goes once the records that carry over have taken what they keep;
    // every window then holds the new list, whatever else of the message is read.
    auto retire_previous = [&] {
        delete previous;
        previous = nullptr;
        GLOBAL_SCREEN::republish_humans_everywhere(get_client_human(true));
    };

    uint8_t reset_history = 0;
    PERSON *own_person = nullptr;
    uint8_t flags = 0;
    uint8_t running = 0;
    uint8_t ready = 0;
    int8_t countdown = -1;
    uint8_t choice = 0;
    uint8_t hold = 0;
    // Even when the header cannot be read, the old list is retired and the screens are told. The
    // list of humans is then empty.
    if (!message.read_char(reset_history) || !database || !database->read_person_reference(own_person, message) ||
        !message.read_char(flags) || !message.read_char(running) || !message.read_char(ready) ||
        !message.read_char(countdown) || !message.read_char(choice) || !message.read_char(hold)) {
        retire_previous();
        return;
    }
    // Without an own person the index is -1, which matches no record below and later selects
    // history 0.
    const int32_t own_index = own_person ? own_person->get_index() : -1;
    state.client_flags = flags;
    state.game_running = running != 0;
    state.ready = ready != 0;
    state.countdown = countdown;
    state.sheet_hold = hold != 0;
    TEAM_BASE *choice_team = nullptr;
    int32_t choice_value = 0;
    // The team and the value are in the message only if a choice was sent; reading them for choice
    // 0 would consume bytes of the first human record.
    if (choice != 0 && (!database->read_team_reference(choice_team, message) || !message.read_long(choice_value))) {
        retire_previous();
        return;
    }
    SCREEN_CLIENT *client = get_client();
    if (reset_history)
        clear_history();
    // No count is read for this list. It ends at the first record that cannot be read in full,
    // which is the normal way out of the loop, and that partial record is deleted.
    for (int32_t i = 0; i < max_humans; ++i) {
        auto *human = new CLIENT_HUMAN;
        uint8_t changed = 0;
        if (!human->unpack(message) || !message.read_char(changed)) {
            delete human;
            break;
        }
        // What the client already holds for this person is carried over from the old record, which
        // must therefore still exist.
        if (CLIENT_HUMAN *older = find_human(previous, human->person))
            human->adopt(*older);
        const bool own = own_index >= 0 && human->person == own_index;
        if (own)
            state.own_human = human;
        // A reset applies to every human in the message, the changed flag only to its own record.
        // For another manager his history has to be selected first, so that the entries cleared
        // are his.
        if ((reset_history || changed) && client) {
            if (own) {
                clear_history();
            } else {
                client->select_history(static_cast<uint32_t>(human->person));
                if (SCREEN_HISTORY *history = client->get_history())
                    history->clear_entries();
            }
        }
        if (fresh->add(human) < 0) {
            delete human;
            break;
        }
    }
    // No record can adopt from the old list after this point.
    retire_previous();
    // The loop may have left another manager's history selected, so the own one is chosen again
    // before a screen is opened.
    if (client)
        client->select_history(own_index >= 0 ? static_cast<uint32_t>(own_index) : 0);
    update_busy_sheet();
    open_choice(choice, choice_team, choice_value, own_index);
    // Set after open_choice, which compares the new index with the previous one to see whether the
    // manager has changed.
    state.last_own_person = own_index;
    publish_all();
    TYPED_VALUE file;
    RAW_STRING name;
    // If there is no such property, the name stays empty and the pictures are updated with that.
    if (SCREEN::get_property(file_key, file))
        name.assign_value(file);
    update_picture_properties(name, get_screen_id(), background_key, "backgrounds/", "screens/");
}

// Opens what the server asked for. A case that returns has settled the matter; one that breaks
// falls through to the default at the end, which keeps the present screen or opens the manager's
// team. Choices 4, 7 and 13 without a team return and open nothing.
void GLOBAL_SCREEN::open_choice(uint8_t choice, TEAM_BASE *team, int32_t value, int32_t own_index)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    const CLIENT_HUMAN *own = state.own_human;
    const bool history = window_has_history(*this);
    switch (choice) {
    case 1:
        goto_screen(new TODAYS_FIXTURES_SCREEN());
        return;
    case 3:
        // The form already shown keeps what has been typed.
        if (!dynamic_cast<ADD_MANAGER_SCREEN *>(this))
            goto_screen(new ADD_MANAGER_SCREEN());
        return;
    case 2:
        // The news screen needs an own manager. Without one this choice ends in the default below.
        if (own) {
            goto_screen(new NEWS_SCREEN());
            return;
        }
        break;
    case 4:
    case 7:
    case 13:
        // 7: his team sheet is to be confirmed, which the screen asks at once. 13: his
        // sheet has open problems, and the screen opens on the squad numbers of the match
        // squad it names.
        if (team)
            goto_screen(new TEAM_SCREEN(team, nullptr, nullptr, choice == 7 ? 1 : 0, TEAM_SCREEN::screen_id,
                                        nullptr, choice == 13 ? 1 : 255));
        return;
    case 5:
    case 6:
        // The match the server has this manager watch: no fixture named, controlling in 6.
        state.countdown = -1;
        goto_screen(new MATCH_SCREEN(-1, -1, choice == 6 ? 1 : 0, 0));
        return;
    case 12:
        state.countdown = -1;
        goto_screen(new LATEST_SCORES_SCREEN(nullptr));
        return;
    case 8:
    case 9:
    case 10:
        // A dialog needs a screen behind it. In a window with no history yet, the status screen is
        // opened instead and is given the same choice and value.
        if (history)
            show_manager_dialog(choice, value);
        else
            goto_screen(new GAME_STATUS_SCREEN(choice, value));
        return;
    case 11: {
        // The screen is named by its id in a posted event instead of being created here. Its
        // argument travels as a property list nested inside the event.
        EVENT event(goto_type, 0);
        PROPERTY_LIST arguments;
        arguments.set_value(info_key, TYPED_VALUE::construct_long(1));
        event.set_value(screen_id_key, TYPED_VALUE::construct_unsigned_long(tactics_screen_id));
        event.set_value(history_key, TYPED_VALUE::construct_property_list(arguments));
        post_event(event);
        return;
    }
    default:
        break;
    }
    // A window that already shows something stays as it is unless the own manager has changed. If
    // the last own person was 12 and is still 12, nothing moves; if it is now 15, the history
    // decides the screen.
    if (history) {
        if (own_index != state.last_own_person)
            goto_history_screen(-6);
        return;
    }
    // A club comes before a national side for a manager who has both. Without a team, or without a
    // manager, the status screen opens.
    TEAM_BASE *own_team = own ? (own->club_team ? own->club_team : own->national_team) : nullptr;
    if (own_team)
        goto_screen(new TEAM_SCREEN(own_team, nullptr));
    else
        goto_screen(new GAME_STATUS_SCREEN(0, 0));
}

// Asks the manager to return, to resume control or to give a password. The choice picks the form
// of the dialog, and the value picks the actions sent and part of the wording.
void GLOBAL_SCREEN::show_manager_dialog(uint8_t choice, int32_t value)
{
    // Indexed by the value, with entry 0 only filling the unused place. The range test that
    // follows must come before the lookup.
    static constexpr uint32_t give_up[] = {0, 0x636E7268u, 0x636E6F68u, 0x636E616Du}; // cnrh, cnoh, cnam
    if (value < 1 || value > 3)
        return;
    const uint32_t refuse = give_up[value];
    RAW_STRING title;
    RAW_STRING text;
    if (choice == 8) {
        if (value == 1) {
            title.translate("Return from Holiday?", 0);
            text.translate("Do you want to return from holiday?", 0);
        } else {
            const CLIENT_HUMAN *own = get_client_game_state().own_human;
            // Placeholder 1 stands for the club and 2 for the national side in each wording. Both
            // teams can therefore be inserted below without asking which sentence was chosen; a
            // manager with only a national side gets the sentence that uses number 2.
            const char *chosen = "Resume control?";
            if (own && own->club_team && own->national_team)
                chosen = "Resume control of <%team#1-short> and <%team#2-short>?";
            else if (own && own->club_team)
                chosen = "Resume control of <%team#1-short>?";
            else if (own && own->national_team)
                chosen = "Resume control of <%team#2-short>?";
            title.translate("Please Confirm", 0);
            text.translate(chosen, 0);
            if (own) {
                text.insert_client(1, own->club_team, -1);
                text.insert_client(2, own->national_team, -1);
            }
        }
        show_yes_no_dialog(title, text, 0, refuse);
        return;
    }
    if (choice == 10) {
        title.translate("Invalid password", 0);
        text.translate("The password entered is incorrect.", 0);
        // There is nothing to accept here, so closing the message sends the same action as giving
        // up.
        show_ok_dialog(title, text, refuse);
        return;
    }
    if (choice == 9) {
        // The entry hides what is typed; the password travels only in the OK action.
        static constexpr uint32_t answer[] = {0, 0x52544E3Fu, 0x41444F43u, 0x41444D43u}; // RTN?, ADOC, ADMC
        if (value == 1) {
            title.translate("Return from Holiday?", 0);
            text.translate("A password must be entered to bring this manager back from holiday.", 0);
        } else {
            // Values 2 and 3 share this wording; only the actions taken from the two tables
            // differ.
            title.translate("Resume Control?", 0);
            text.translate("A password must be entered to resume control of this manager.", 0);
        }
        EDIT_BOX_DIALOG::open(title, text, answer[value], refuse, true);
    }
}

// Reads the whole request before opening the dialog, so a message cut short opens nothing.
void GLOBAL_SCREEN::open_holiday_dialog(MESSAGE &message)
{
    DATABASE *database = get_database();
    PERSON *manager = nullptr;
    TEAM_BASE *team = nullptr;
    int16_t options = 0;
    QV_SHORT_DATE today;
    uint8_t has_fixture = 0;
    QV_SHORT_DATE fixture_date;
    // The fixture date follows only if the byte before it is not zero, so it is read on that
    // condition, and without it the dialog gets a null pointer.
    if (!database || !database->read_person_reference(manager, message) ||
        !database->read_team_reference(team, message) || !message.read_short(options) || !today.unpack(message) ||
        !message.read_char(has_fixture) || (has_fixture && !fixture_date.unpack(message)))
        return;
    // The options are read as a signed number and converted to unsigned, which keeps their bits
    // unchanged.
    GO_ON_HOLIDAY_DIALOG::open(manager, team, static_cast<uint16_t>(options), today,
                               has_fixture ? &fixture_date : nullptr);
}

// Replaces one submenu of the manager's recent items with the list sent. Nothing is read without
// an own manager, without a database or while the lowest client flag is set.
void GLOBAL_SCREEN::read_recent_items(MESSAGE &message)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    CLIENT_HUMAN *own = state.own_human;
    DATABASE *database = get_database();
    if (!own || (state.client_flags & 1) || !database)
        return;
    uint8_t kind = 0;
    int16_t count = 0;
    if (!message.read_char(kind) || !message.read_short(count))
        return;
    const MENU_ITEM_REF menu(own->get_recent_menu());
    if (!menu)
        return;
    // The menu came with a reference of its own, which the hold above now keeps.
    menu->release();
    // The kind in the message is also the id of the submenu to fill. A kind with no submenu ends
    // the work before the old items are touched.
    MENU_ITEM *entry = menu->find_item_by_id(kind, false);
    auto *submenu = entry && entry->is_submenu() ? static_cast<MENU_ITEM_SOURCE *>(entry) : nullptr;
    if (!submenu)
        return;
    // The list sent is a full replacement. A count of zero or less leaves the submenu empty.
    submenu->clear_items();
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    // The game keeps ten of each; a longer list still reads no further than its count and
    // its bytes.
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        if (!message.read_long(index))
            break;
        RAW_STRING text;
        if (kind == CLIENT_HUMAN::recent_people) {
            // The index comes from the message, so it is checked against the table before a record
            // is asked for. An entry that gives no person is skipped, and reading goes on in step
            // because its index has already been read.
            PERSON *person = persons && index >= 0 && index < persons->get_count()
                                 ? dynamic_cast<PERSON *>(persons->get_record(index))
                                 : nullptr;
            if (!person)
                continue;
            person->get_text(text, "full");
            submenu->add_item(text, uint32_t(index))
                ->set_value(person_key, TYPED_VALUE::construct_long(index));
        } else {
            // Teams are found by network index, not by a position in a table, so they have a limit
            // of their own.
            TEAM_BASE *team = index >= 0 && index < DATABASE::network_index_limit
                                  ? database->get_team_by_network_index(index)
                                  : nullptr;
            if (!team)
                continue;
            team->get_text(text, "short");
            submenu->add_item(text, uint32_t(index))->set_value(team_key, TYPED_VALUE::construct_long(index));
        }
    }
    // The submenu changed inside the same manager record, so that record is published again.
    publish_property(manager_key, TYPED_VALUE::construct_pointer(own));
}

// Takes an unread count and perhaps one news item for the own manager. A message that names
// someone else is dropped before its count is read.
void GLOBAL_SCREEN::read_manager_news(MESSAGE &message)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    if (!database || !database->read_person_reference(person, message))
        return;
    CLIENT_HUMAN *own = state.own_human;
    if (!own || !person || person->get_index() != own->person)
        return;
    int16_t unread = 0;
    int16_t type = no_news_type;
    if (!message.read_short(unread))
        return;
    own->unread = unread;
    if (!message.read_short(type))
        return;
    // With a type of -1 only the count changes. Otherwise the type decides which class of item is
    // created, and the item reads the rest of the message itself.
    if (type != no_news_type) {
        NEWS_ITEM *item = create_news_item(static_cast<uint16_t>(type));
        if (!item)
            return;
        if (!item->unpack(message)) {
            delete item;
            return;
        }
        // The new mark is added to the flags that came with the item, which keep their values.
        item->set_flags(static_cast<uint16_t>(item->get_flags() | new_item_flag));
        // The manager's record is given the item first, and the alert is then built from the same
        // object. An item that failed to unpack was deleted above and reaches neither.
        own->add_news(item);
        add_news_alert(*item);
    }
    publish_property(unread_key, TYPED_VALUE::construct_short(unread));
}

/*
 * Asks for the scores a window of table rows at a time and turns each reply into table cells.
 * Table events, updates and a menu choice lead to ask, which records the window and sends the
 * request through the match controller; the reply comes back through receive_reply to read_scores,
 * which applies just the rows of that window. The controller holds the chosen competition, so the
 * menu and title are refreshed after set_comp. A reply is a plain run of fields, so a row's bytes
 * are consumed even when it is not shown. build_contents must come first: without a table,
 * request_rows and read_scores do nothing.
 */
#include "game_screens/match_latest_scores_panel.h"

#include "competitions/comp.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_screen.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t columns_key = 0x6C61796Fu;    // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;       // 'mode'
constexpr uint32_t style_key = 0x73706563u;      // the font record's style flags
constexpr uint32_t filled_key = 0x696E7464u;     // 'intd'
constexpr uint32_t row_count_key = 0x726F7763u;  // 'rowc'
constexpr uint32_t top_row_key = 0x746F7072u;    // 'topr'
constexpr uint32_t shown_rows_key = 0x7273686Fu; // 'rsho'
constexpr uint32_t team_key = 0x7465616Du;       // 'team'
constexpr uint32_t null_id = 0x4E554C4Cu;        // 'NULL'

// Has to agree with the five entries of the column text given to the table in build_contents.
// clear_row walks columns 0 to columns - 1, here 0 to 4.
constexpr int32_t columns = 5;
constexpr int32_t home_column = 1;
constexpr int32_t score_column = 2;
constexpr int32_t away_column = 3;
constexpr int32_t view_column = 4;

// Values of the kind byte that follows a row's index in the reply. The kind decides which reader
// takes the bytes after it.
constexpr int32_t match_line = 0;
constexpr int32_t incident_line = 1;

constexpr COLOUR yellow{0xFFFFF000u};
constexpr COLOUR cyan{0xFF60C0FFu};
constexpr COLOUR green{0xFF008030u};
constexpr COLOUR red{0xFFE00000u};
constexpr COLOUR orange{0xFFFF7000u};

// The sort passes the addresses of array elements, and the elements are themselves COMP_INFO
// pointers, hence the double dereference to reach the objects compared.
int compare_entries(const void *a, const void *b)
{
    return compare_comp_infos(**static_cast<COMP_INFO *const *>(a), **static_cast<COMP_INFO *const *>(b));
}

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

PROPERTY_LIST left_aligned()
{
    PROPERTY_LIST list;
    list.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
    return list;
}

// The text before the minutes and its colour, by incident type.
RAW_STRING incident_text(uint8_t type, COLOUR &colour)
{
    // Set before the switch, so that types without a colour of their own, such as 2 and those of
    // the default case, come out cyan.
    colour = cyan;
    switch (type) {
    case 2:
        return translated("<%person#1-surname> og");
    case 4:
        colour = green;
        return translated("<%person#1-surname> m/pen");
    case 5:
        colour = red;
        return translated("<%person#1-surname> sent off");
    case 6:
        colour = orange;
        return translated("<%person#1-surname> injured");
    default:
        // There are no words here to translate. As in the other cases the placeholder stays in the
        // text, and read_incident_line hands the person to the button together with it.
        return RAW_STRING("<%person#1-surname>");
    }
}

} // namespace

PERSISTENT *MATCH_LATEST_SCORES_PANEL::CLASS_INFO::create() const
{
    return new MATCH_LATEST_SCORES_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_LATEST_SCORES_PANEL::get_static_class_info()
{
    // Made on the first call and kept for the rest of the run. The entry at the end of the file
    // takes this function's address, so it does not depend on another static object being ready
    // first.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

MATCH_LATEST_SCORES_PANEL::MATCH_LATEST_SCORES_PANEL()
{
    set_property(id_key, TYPED_VALUE::construct_unsigned_long(class_code));
}

bool MATCH_LATEST_SCORES_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // The table names the rows it needs, so they go straight to ask instead of being worked out
    // from the scroll position as in request_rows. The event counts as handled even when pacing
    // refuses the request.
    if (type == TABLE::get_rows_type) {
        if (pacing.may_ask(false))
            ask(event.get_value(TABLE::from_row_key).get_long(),
                event.get_value(TABLE::to_row_key).get_long());
        return true;
    }
    if (type == new_type) {
        MATCH_PANEL::handle_event(type, event);
        build_contents();
        return true;
    }
    if (type == update_type) {
        request_rows(true);
        return true;
    }
    // Showing or hiding the panel drops the mark of an unanswered request, so that it does not
    // count against the next one. Both events still go on to the base class afterwards.
    if (type == shown_type) {
        pacing.outstanding = false;
        request_scores();
    } else if (type == hide_type) {
        pacing.outstanding = false;
    }
    return MATCH_PANEL::handle_event(type, event);
}

void MATCH_LATEST_SCORES_PANEL::build_contents()
{
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 0), true);
    auto *made_popup = new POPUP_BUTTON;
    made_popup->set_property(text_key, TYPED_VALUE::construct_string(translated("View")));
    made_popup->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), false, 10), true);
    made_popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(0));
    made_popup->set_property(POPUP_BUTTON::fixed_label_key, TYPED_VALUE::construct_long(1));
    // When add_child returns false the widget is still this method's to delete. The member is set
    // on success alone, so popup is either a child of the panel or null; table below follows the
    // same rule.
    if (add_child(made_popup, true, -1))
        popup = made_popup;
    else
        delete made_popup;
    auto *box = new TITLED_BOX;
    box->set_property(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    // Without the box there is no place for the table, so table stays null and later requests and
    // replies return early.
    if (!add_child(box, true, -1)) {
        delete box;
        return;
    }
    auto *made_table = new TABLE;
    made_table->set_property(columns_key, TYPED_VALUE::construct_text("80, -1, 100, -1, 80"));
    made_table->set_property(mode_key, TYPED_VALUE::construct_long(0));
    made_table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    if (box->add_child(made_table, true, -1))
        table = made_table;
    else
        delete made_table;
}

// Serves the menu items made in fill_competition_menu and the button made in read_match_line. Both
// stored a value when they were made, an index or a team, and it is read back here from the event.
bool MATCH_LATEST_SCORES_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action == competition_action) {
        MATCH_CONTROLLER *controller = get_controller();
        if (!controller)
            return false;
        // The item's id is its entry's index in the list held.
        const TYPED_VALUE &chosen = event.get_value(id_key);
        const auto index = static_cast<int32_t>(chosen.get_long());
        // An index outside the list, such as 7 with five entries held, selects null instead of
        // reading past the end. The competition has to be set before the two calls below, since
        // both read it back from the controller.
        controller->set_comp(
            index >= 0 && index < competitions.get_count() ? competitions.get(index)->competition : nullptr);
        fill_competition_menu();
        update_title();
        // The rows on display belong to the former choice, so the table is emptied, and the mark
        // of an earlier request is dropped before the new one is made.
        if (table) {
            table->clear(true);
            pacing.outstanding = false;
            request_scores();
        }
        return true;
    }
    if (action == view_action) {
        const TYPED_VALUE &team = event.get_value(team_key);
        FIXTURE_ID fixture;
        // The match is identified by the home team stored in the button and the date of the last
        // scores read. A value that is not a pointer counts as no team.
        fixture.set(team.get_type() == TYPED_VALUE::type_pointer
                        ? static_cast<const TEAM_BASE *>(team.get_pointer())
                        : nullptr,
                    scores_date);
        goto_screen(
            new MATCH_SCREEN(static_cast<int32_t>(fixture.get_date_key()), fixture.get_team_index(), 0, 0));
        return true;
    }
    return false;
}

bool MATCH_LATEST_SCORES_PANEL::receive_reply(int32_t code, MESSAGE &message)
{
    if (code != scores_reply)
        return false;
    read_scores(message);
    return true;
}

void MATCH_LATEST_SCORES_PANEL::request_scores()
{
    request_rows(false);
}

// Works out the window from the table's scroll position: with top row 12 and 20 rows shown it asks
// for 12 to 32. Negative values count as 0. The periodic flag is passed on to the pacing, which
// decides whether a request may go out now.
void MATCH_LATEST_SCORES_PANEL::request_rows(bool periodic)
{
    if (!get_controller() || !table || !pacing.may_ask(periodic))
        return;
    TYPED_VALUE top;
    TYPED_VALUE shown;
    table->get_property(top_row_key, top);
    table->get_property(shown_rows_key, shown);
    const int32_t first = top.get_long() < 0 ? 0 : top.get_long();
    ask(first, first + (shown.get_long() < 0 ? 0 : shown.get_long()));
}

// Clamps the window, remembers it and sends the request. Rows 100 to 900 become 100 to 600, rows
// 32700 to 33000 become 32700 to 32767, and a last row before the first is raised to the first.
// After this the casts to int16_t cannot change a value.
void MATCH_LATEST_SCORES_PANEL::ask(int32_t first, int32_t last)
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!controller)
        return;
    // A window is at most so many rows and within what a 16-bit row number holds.
    first = first < 0 ? 0 : (first > INT16_MAX ? INT16_MAX : first);
    last = last < first ? first : (last > first + max_window ? first + max_window : last);
    last = last > INT16_MAX ? INT16_MAX : last;
    pacing.sent();
    // Kept because read_scores checks the rows of the reply against it; rows that lie outside the
    // latest window are then read but not applied.
    window_first = first;
    window_last = last;
    // The first argument is 1 while no competitions are held, which asks for the list along with
    // the scores; once it has arrived, later requests pass 0.
    controller->request_latest_scores(competitions.get_count() == 0 ? 1 : 0, static_cast<int16_t>(first),
                                      static_cast<int16_t>(last));
}

// Reuses the cell if it is already of the wanted class, otherwise has the table make one. A row
// can change from a match to an incident or to nothing, so its cells change class too. A reused
// cell keeps its old properties, so callers set text, style and alignment again, and they must
// allow for null.
WIDGET *MATCH_LATEST_SCORES_PANEL::cell_of(int32_t column, int32_t row, uint32_t class_code)
{
    WIDGET *cell = table->get_cell(column, row);
    if (cell && cell->get_class_info().get_class_code() == class_code)
        return cell;
    WIDGET *made = table->create_cell(column, row, class_code, left_aligned());
    // A widget no cell took stays the maker's.
    if (made && table->get_cell(column, row) != made) {
        delete made;
        return nullptr;
    }
    return made;
}

// Both ends are included. A place without a cell is passed over and none is made for it.
void MATCH_LATEST_SCORES_PANEL::hide_cells(int32_t row, int32_t from, int32_t to)
{
    for (int32_t column = from; column <= to; ++column)
        if (WIDGET *cell = table->get_cell(column, row))
            cell->hide();
}

// Goes through cell_of, so a button left from an earlier use of the row gives way to an empty
// label. The row is then marked as filled, because being empty is its known content.
void MATCH_LATEST_SCORES_PANEL::clear_row(int32_t row)
{
    // An emptied row shows nothing: a cell left shown would keep the frame of what the row
    // held before.
    for (int32_t column = 0; column < columns; ++column)
        if (WIDGET *cell = cell_of(column, row, STANDARD_COLUMN_LABEL::class_code)) {
            cell->set_property(text_key, TYPED_VALUE::construct_string(RAW_STRING()));
            cell->hide();
        }
    table->set_row_property(row, filled_key, TYPED_VALUE::construct_long(1));
}

// Reads one match: home team, away team, two goal bytes and the watch flag. Everything is read
// before apply is tested, because the next row starts right after these bytes. On false the
// position in the message can no longer be relied on, and read_scores stops.
bool MATCH_LATEST_SCORES_PANEL::read_match_line(MESSAGE &message, int32_t row, bool apply)
{
    DATABASE *database = get_database();
    TEAM_BASE *home = nullptr;
    TEAM_BASE *away = nullptr;
    int8_t home_goals = 0;
    int8_t away_goals = 0;
    uint8_t can_watch = 0;
    if (!database || !database->read_team_reference(home, message) ||
        !database->read_team_reference(away, message) ||
        !message.read_char(reinterpret_cast<uint8_t &>(home_goals)) ||
        !message.read_char(reinterpret_cast<uint8_t &>(away_goals)) || !message.read_char(can_watch))
        return false;
    if (!apply)
        return true;
    const struct
    {
        int32_t column;
        TEAM_BASE *team;
        int32_t align;
    } sides[] = {{home_column, home, 10}, {away_column, away, 6}};
    for (const auto &side : sides)
        if (auto *button = dynamic_cast<TEAM_BUTTON *>(cell_of(side.column, row, TEAM_BUTTON::class_code))) {
            button->setup(side.team);
            button->set_property(style_key, TYPED_VALUE::construct_long(0x104));
            button->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(side.align));
            button->show();
        }
    if (WIDGET *score = cell_of(score_column, row, STANDARD_COLUMN_LABEL::class_code)) {
        RAW_STRING text("<%number#1> : <%number#2>");
        text.insert_number(1, home_goals);
        text.insert_number(2, away_goals);
        score->set_property(text_key, TYPED_VALUE::construct_string(text));
        score->set_property(style_key, TYPED_VALUE::construct_long(0x104));
        score->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(yellow));
        score->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(3));
        score->show();
    }
    MATCH_CONTROLLER *controller = get_controller();
    const MATCH_STATS *watched = get_match_stats();
    // The button is withheld in three cases: the reply says the match cannot be watched, the
    // controller's control flag is set and full time has not been reached, or this is the match
    // already being watched, recognised by its home team.
    const bool hidden = can_watch == 0 ||
                        (controller && controller->get_control_flag() != 0 &&
                         controller->get_play_state() != MATCH_CONTROLLER::play_state_full_time) ||
                        (watched && home && watched->result.home_team == home);
    if (hidden) {
        hide_cells(row, view_column, view_column);
        return true;
    }
    WIDGET *view = table->get_cell(view_column, row);
    // The same reuse-or-make step as in cell_of, but a class derived from ACTION_BUTTON is
    // accepted too, and a new button gets no preset alignment.
    if (!dynamic_cast<ACTION_BUTTON *>(view)) {
        view = table->create_cell(view_column, row, ACTION_BUTTON::class_code, PROPERTY_LIST());
        if (view && table->get_cell(view_column, row) != view) {
            delete view;
            view = nullptr;
        }
    }
    if (view) {
        view->set_property(text_key, TYPED_VALUE::construct_string(translated("View")));
        PROPERTY_LIST click;
        click.set_value(action_key, TYPED_VALUE::construct_unsigned_long(view_action));
        // The team travels with the click, and handle_action builds the fixture from it.
        click.set_value(team_key, TYPED_VALUE::construct_pointer(home));
        view->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        view->show();
    }
    return true;
}

// Reads the home side, then the away side, as a type byte, a person reference and minutes up to
// -1. A type of 0 means nothing for that side, and neither person nor minutes follow it.
bool MATCH_LATEST_SCORES_PANEL::read_incident_line(MESSAGE &message, int32_t row, bool apply)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    const struct
    {
        int32_t column;
        int32_t align;
    } sides[] = {{home_column, 10}, {away_column, 6}};
    for (const auto &side : sides) {
        uint8_t type = 0;
        if (!message.read_char(type))
            return false;
        if (type == 0) {
            if (apply)
                hide_cells(row, side.column, side.column);
            continue;
        }
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, message))
            return false;
        COLOUR colour;
        RAW_STRING text = incident_text(type, colour);
        int32_t shown = 0;
        // The list runs to its end marker; the message's end bounds it, and only the
        // first minutes are shown.
        for (int16_t minute = 0;;) {
            if (!message.read_short(minute))
                return false;
            if (minute == -1)
                break;
            // Minutes after the twentieth are read but not added, which keeps the position right
            // for the away side. The count has already gone up when the separator is chosen, so
            // minutes 12, 45 and -1 append " 12, 45".
            if (shown++ >= max_minutes)
                continue;
            RAW_STRING number;
            number.assign_number(minute);
            text.append_text(shown == 1 ? " " : ", ");
            text.append(number);
        }
        if (!apply)
            continue;
        if (auto *button =
                dynamic_cast<PERSON_BUTTON *>(cell_of(side.column, row, PERSON_BUTTON::class_code))) {
            button->setup(person, text.get_text());
            button->set_property(style_key, TYPED_VALUE::construct_long(0x204));
            button->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(colour));
            button->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(side.align));
            button->show();
        }
    }
    // An incident uses the two side columns alone, so a score or button left here by a match line
    // is hidden.
    if (apply) {
        hide_cells(row, score_column, score_column);
        hide_cells(row, view_column, view_column);
    }
    return true;
}

// Takes the fields in their fixed order: date, list flag, the list if flagged, the competition
// shown, rows up to a negative index, and the row count. A failed read returns at once, and what
// was applied before it stays.
void MATCH_LATEST_SCORES_PANEL::read_scores(MESSAGE &message)
{
    if (!table)
        return;
    DATABASE *database = get_database();
    QV_DATE date;
    if (!database || !date.unpack(message))
        return;
    // Stored before the rows are read, since a click on one of their buttons is resolved with this
    // date.
    scores_date = date;
    uint8_t list_follows = 0;
    if (!message.read_char(list_follows))
        return;
    if (list_follows) {
        // Ended by a null reference; each entry takes bytes, so the message bounds it.
        for (;;) {
            COMP *comp = nullptr;
            if (!database->read_comp_reference(comp, message))
                return;
            if (!comp)
                break;
            uint8_t group = COMP_INFO::no_group;
            if (!message.read_char(group))
                return;
            auto *info = new COMP_INFO;
            info->competition = comp;
            info->group_code = group;
            competitions.add(info);
        }
        // fill_competition_menu compares neighbouring entries and uses list positions as item ids,
        // so the order has to be settled before a menu is built from it.
        competitions.sort(compare_entries);
    }
    COMP *shown = nullptr;
    if (!database->read_comp_reference(shown, message))
        return;
    if (MATCH_CONTROLLER *controller = get_controller()) {
        // Compared before set_comp, which would hide the difference. The menu and title are
        // refreshed after it, as both take the competition from the controller.
        const bool changed = controller->get_comp() != shown;
        controller->set_comp(shown);
        if (changed) {
            fill_competition_menu();
            update_title();
        }
    }
    int32_t first_row = -1;
    int32_t last_row = -1;
    for (;;) {
        int16_t index = 0;
        uint8_t kind = 0;
        if (!message.read_short(index))
            return;
        if (index < 0)
            break;
        if (!message.read_char(kind))
            return;
        // The host names the rows: only those of the window asked for, in ascending
        // order, are shown; the others are read past.
        const bool apply = index >= window_first && index <= window_last && index > last_row;
        if (apply) {
            // Rows left out between two applied ones are emptied: row 6 after row 3 clears 4 and
            // 5. Nothing is cleared ahead of the first applied row, while last_row is still -1.
            if (last_row >= 0)
                for (int32_t skipped = last_row + 1; skipped < index; ++skipped)
                    clear_row(skipped);
        }
        // A kind other than the two known ones takes no further bytes; if the row is to be
        // applied, its cells are hidden.
        bool read = true;
        if (kind == match_line)
            read = read_match_line(message, index, apply);
        else if (kind == incident_line)
            read = read_incident_line(message, index, apply);
        else if (apply)
            hide_cells(index, 0, columns - 1);
        if (!read)
            return;
        if (!apply)
            continue;
        table->set_row_property(index, filled_key, TYPED_VALUE::construct_long(1));
        if (first_row < 0)
            first_row = index;
        last_row = index;
    }
    int16_t row_count = 0;
    if (!message.read_short(row_count))
        return;
    TYPED_VALUE held;
    table->get_property(row_count_key, held);
    // When the count changes, rows outside the block just applied may no longer hold the right
    // content, so they are marked 0. With rows 10 to 30 applied, those before 10 and after 30 are
    // marked; with none applied, all of them are.
    if (row_count >= 0 && row_count != held.get_long()) {
        table->set_property(row_count_key, TYPED_VALUE::construct_long(row_count));
        for (int32_t row = 0; row < table->count_data_rows(); ++row)
            if (first_row < 0 || row < first_row || row > last_row)
                table->set_row_property(row, filled_key, TYPED_VALUE::construct_long(0));
    }
    pacing.outstanding = false;
}

// Rebuilds the popup from the sorted list. A submenu starts where the group code differs from that
// of the last entry given an item, so entries of one group have to stand together. Entries with
// no_group go directly into the popup.
void MATCH_LATEST_SCORES_PANEL::fill_competition_menu()
{
    MATCH_CONTROLLER *controller = get_controller();
    if (!popup || !controller)
        return;
    popup->clear_items();
    const COMP_INFO *previous = nullptr;
    MENU_ITEM_SOURCE *group = nullptr;
    for (int32_t i = 0; i < competitions.get_count(); ++i) {
        COMP_INFO *info = competitions.get(i);
        const COMP *comp = info->competition;
        if (!previous || info->group_code != previous->group_code) {
            if (info->group_code == COMP_INFO::no_group) {
                group = nullptr;
            } else {
                // The submenu's name comes from the group code with the nation and continent of
                // the competition that opens it.
                RAW_STRING name;
                get_rule_group_name(info->group_code, comp ? comp->get_nation() : nullptr,
                                    comp ? comp->get_continent() : nullptr, name);
                group = popup->add_submenu(name, null_id, 0);
            }
        }
        const COMP *last = previous ? previous->competition : nullptr;
        // Competitions of one such kind and nation share a single item. previous does not advance
        // on a skip, so in a run of three the second and the third are both compared with the
        // first.
        if (last && comp && last->get_kind() == comp->get_kind() &&
            last->get_nation() == comp->get_nation() && COMP::is_league_record_kind(comp->get_kind()))
            continue;
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, comp, -1);
        // The id is the position in the list, not in the menu, so skipped entries leave gaps: if 1
        // and 2 are skipped, the item after 0 has id 3. handle_action relies on this.
        MENU_ITEM *item = group ? group->add_item(text, static_cast<uint32_t>(i), competition_action)
                                : popup->add_item(text, static_cast<uint32_t>(i), competition_action);
        if (item) {
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(comp == controller->get_comp()));
        }
        previous = info;
    }
}

void MATCH_LATEST_SCORES_PANEL::update_title()
{
    MATCH_CONTROLLER *controller = get_controller();
    WIDGET *box = find_child(box_id);
    if (!controller || !box)
        return;
    RAW_STRING title;
    title.translate("<%comp#1-short> Latest", 0);
    title.insert_client(1, controller->get_comp(), -1);
    box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    box->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(3));
    // The selection is given as a list index, the same number the items carry as ids, and the
    // first entry that matches is taken. Without a popup the loop does not run.
    for (int32_t i = 0; popup && i < competitions.get_count(); ++i)
        if (competitions.get(i)->competition == controller->get_comp()) {
            popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(i));
            break;
        }
}

namespace {

const CLASS_INFO_ENTRY entered_match_latest_scores_panel(class_entry_kinds::widgets,
                                                         &MATCH_LATEST_SCORES_PANEL::get_static_class_info);

} // namespace

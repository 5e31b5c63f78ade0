// The club screen's squad tab: its views, sort and filter, the team selection the human
// picks for his next match, the squad registration and squad number modes with their
// confirmations, and the team selection check on arrival.
#include "game_screens/team_screen.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/contract.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_screens/picking_panels.h"
#include "managers/tactics/squad_availability_report.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/label.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"
#include "widgets/table_parts.h"

#include <algorithm>
#include <string>

namespace {

// Property keys: the code that puts a value on an event or widget and the code that reads it must
// use the same number, or the lookup finds nothing.
constexpr uint32_t person_key = 0x70657273u;    // 'pers'
constexpr uint32_t index_key = 0x696E6478u;     // 'indx'
constexpr uint32_t statistic_key = 0x73746174u; // 'stat'
constexpr int32_t place_count = team_screen_rows::place_count;
constexpr int32_t dialog_width = 450;
constexpr int32_t dialog_height = 250;
constexpr uint32_t layout_key = 0x6C61796Fu; // 'layo'
// The rules table's cells: left-aligned, the values in yellow, a salary as a weekly wage
// in the long form, unrounded.
constexpr int32_t rule_alignment = 4;
constexpr uint32_t rule_value_colour = 0xFFFFF000u;
constexpr uint8_t rule_wage_style = 50;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// Indexed by squad_view_number, so the order is fixed by the view numbers. The empty entry holds
// place 5, which the view action refuses; removing it would shift the titles of views 6 to 11.
const char *const view_names[] = {
    "Traditional",         "General Info",      "Contract",
    "Selection",           "Stats",             "",
    "Physical Attributes", "Mental Attributes", "Goalkeeping Attributes",
    "Defensive Attributes", "Attacking Attributes", "Player Notes",
};

// Gives -1 for an empty place, which place_of relies on to tell empty places from held ones.
int32_t index_of(const PERSON *person)
{
    return person ? person->get_index() : -1;
}

// The place holding the person (a table index), -1 none.
int32_t place_of(const TEAM_SELECTION &selection, int32_t person)
{
    // Without this test a person of -1 would match the first empty place, since index_of gives -1
    // there as well.
    if (person < 0)
        return -1;
    for (int32_t i = 0; i < place_count; ++i)
        if (index_of(selection.places[i].person) == person)
            return i;
    return -1;
}

// The dialog at the size the check needs, over the middle of where it was put.
void resize_dialog(WIDGET *dialog)
{
    if (!dialog)
        return;
    // The original rectangle is kept because both the text's margins and the final centring are
    // worked out from it.
    const RECTANGLE at = dialog->get_rectangle();
    // The text fills the box down to its buttons: a report longer than the box makes the
    // box taller by what the text lacks at the box's width, so that the question closing
    // it can be read.
    int32_t height = dialog_height;
    auto *box = dynamic_cast<CONTAINER *>(dialog);
    if (WIDGET *text = box ? box->find_child(DIALOG::text_id) : nullptr) {
        const RECTANGLE place = text->get_rectangle();
        // The height the dialog needs apart from its text, such as the buttons; it is added back
        // to the text's preferred height below.
        const int32_t around = at.height - place.height;
        // The text is given, for the measurement, the width it would have in the resized dialog,
        // because the preferred height depends on where lines wrap. In a dialog 400 wide, a text
        // 380 wide is measured at 380 + 450 - 400 = 430.
        text->set_rectangle(RECTANGLE(place.left, place.top, int16_t(place.width + dialog_width - at.width), place.height));
        height = std::max<int32_t>(height, text->get_preferred_height() + around);
        // The measuring width is undone before the dialog itself is resized, so the dialog starts
        // from its original layout.
        text->set_rectangle(place);
    }
    // Half the difference in size goes to either side, which keeps the centre. A left edge of 100
    // and a width of 350 give 100 + (350 - 450) / 2 = 50, and the middle stays at 275.
    dialog->set_rectangle(RECTANGLE(int16_t(at.left + (at.width - dialog_width) / 2),
                                    int16_t(at.top + (at.height - height) / 2), dialog_width, int16_t(height)));
}

} // namespace

// Finds the person an event is about, or null. With from_target the widget in the event's target
// handler is asked first, and the event's own property is the fallback when that widget carries no
// usable person.
PERSON *TEAM_SCREEN::event_person(const EVENT &event, bool from_target) const
{
    // The person property comes in two forms: a pointer to a row in shown_rows, or an index into
    // the persons table. Both the target's property and the event's go through this one lookup.
    const auto person_in = [this](const PROPERTY_LIST &list) -> PERSON * {
        if (!list.has_property(person_key))
            return nullptr;
        const TYPED_VALUE &value = list.get_value(person_key);
        if (value.get_type() == TYPED_VALUE::type_pointer) {
            // Only compared with the rows shown, never followed.
            const void *carried = value.get_pointer();
            // fill_squad_tab clears and refills shown_rows, so a carried address can outlast the
            // row it was taken from. An address that matches no current row gives null.
            for (const TS_SQUAD_PLAYER &row : shown_rows)
                if (&row == carried)
                    return row.person;
            return nullptr;
        }
        DATABASE *database = get_database();
        const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
        const int32_t index = value.get_long();
        // The index is checked against the table's count before the record is fetched, and the
        // cast turns a record that is not a PERSON into null.
        return persons && index >= 0 && index < persons->get_count()
                   ? dynamic_cast<PERSON *>(persons->get_record(index))
                   : nullptr;
    };
    if (from_target)
        if (const auto *target = dynamic_cast<const WIDGET *>(event.get_handler(EVENT::target_key))) {
            TYPED_VALUE value;
            if (target->get_property(person_key, value)) {
                // The target's value is wrapped in a list of its own so that person_in can read it
                // exactly as it reads the event.
                PROPERTY_LIST carried;
                carried.set_value(person_key, value);
                if (PERSON *person = person_in(carried))
                    return person;
            }
        }
    return person_in(event);
}

// Leaves selection itself untouched: the wish is noted through set_selection_change and a refresh
// is requested. The range check must come before the cast, as a place of -1 would become 255.
void TEAM_SCREEN::place_player(int32_t person, int32_t place)
{
    if (place < 0 || place >= place_count)
        return;
    set_selection_change(person, -1, uint8_t(place));
    request_refresh();
}

// Exchanges what two places hold. Two held places are left to swap_players, one held place sends
// its player to the empty one, and two empty places change nothing.
void TEAM_SCREEN::swap_places(int32_t place, int32_t other_place)
{
    if (place == other_place || place < 0 || place >= place_count || other_place < 0 || other_place >= place_count)
        return;
    const int32_t first = index_of(selection.places[place].person);
    const int32_t second = index_of(selection.places[other_place].person);
    if (first >= 0 && second >= 0) {
        // swap_players requests the refresh itself, hence the return straight after it.
        swap_players(first, second);
        return;
    }
    // The player goes to the place he does not hold now. With player 120 in place 3 and place 9
    // empty, the change is (120, -1, 9).
    if (first >= 0)
        set_selection_change(first, -1, uint8_t(other_place));
    else if (second >= 0)
        set_selection_change(second, -1, uint8_t(place));
    else
        return;
    request_refresh();
}

// Works on persons rather than places, so one of the two may be outside the selection. In that
// case he takes over the place of the one who is in it.
void TEAM_SCREEN::swap_players(int32_t person, int32_t other_person)
{
    if (person == other_person)
        return;
    const int32_t place = place_of(selection, person);
    const int32_t other_place = place_of(selection, other_person);
    // With both men in the selection, one change carries both persons, along with the place that
    // other_person holds now.
    if (place >= 0 && other_place >= 0)
        set_selection_change(other_person, person, uint8_t(other_place));
    else if (place >= 0)
        set_selection_change(other_person, -1, uint8_t(place));
    else if (other_place >= 0)
        set_selection_change(person, -1, uint8_t(other_place));
    request_refresh();
}

void TEAM_SCREEN::build_squad_tab()
{
    auto *panel = dynamic_cast<SQUAD_PANEL *>(create_child_by_code(SQUAD_PANEL::class_code));
    if (!panel)
        return;
    // The panel's id is the tab's own code; fill_squad_tab finds the panel again by it.
    panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(squad_view));
    panel->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 4), true);
    panel->set_options(false, own_team != 0, selection_editable != 0);
    // The picking panel and menu, where the panel's layout has them.
    auto *picking = mode == 1 ? nullptr : dynamic_cast<PICKING_PANEL *>(panel->find_child(picking_panel_id));
    if (!picking)
        return;
    picking->build_buttons();
    if (own_team)
        picking->show();
    else
        picking->hide();
    // Enabling is decided for the human's own team in mode 0; in other cases the buttons keep the
    // state they were built with.
    if (mode == 0 && own_team) {
        if (selection_editable)
            picking->enable();
        else
            picking->disable();
    }
    if (auto *menu = dynamic_cast<PICKING_MENU *>(panel->find_child(picking_menu_id)))
        menu->attach(this, picking, panel, substitutes);
}

// Refreshes the existing panel from the screen's current data. The rows are copied and the place
// warnings set first, because the panel and the picking buttons below are both filled from them.
void TEAM_SCREEN::fill_squad_tab()
{
    auto *panel = dynamic_cast<SQUAD_PANEL *>(find_child(squad_view));
    if (!panel)
        return;
    // The panel numbers its modes differently from the screen: 1 becomes 3, 3 becomes 4 and the
    // rest become 1. The same number feeds get_status and view_type, so the warnings and the list
    // follow one mode.
    const uint8_t panel_mode = mode == 1 ? 3 : mode == 3 ? 4 : 1;
    panel->set_options(false, own_team != 0, selection_editable != 0);
    // The rows are copied into a vector that belongs to the screen, since event_person later
    // compares addresses carried by events with these very elements.
    shown_rows.clear();
    for (int32_t i = 0; i < squad_rows.get_count(); ++i)
        if (const TS_SQUAD_PLAYER *row = squad_rows.get(i))
            shown_rows.push_back(*row);
    // A place whose player is listed warns when his advisory keeps him out.
    for (const TS_SQUAD_PLAYER &row : shown_rows) {
        // A listed player outside the selection gives -1 and is passed over. Places whose player
        // is not listed keep the warning they had.
        const int32_t place = place_of(selection, index_of(row.person));
        if (place >= 0)
            selection.places[place].warning = row.get_status(panel_mode) <= 1;
    }
    SQUAD_PANEL::FILL fill;
    fill.rows = shown_rows.data();
    fill.row_count = int16_t(shown_rows.size());
    fill.selection = selection.places;
    // For another club the selection count is 0, so the panel is told of no places even though the
    // pointer is set.
    fill.selection_count = own_team ? uint8_t(place_count) : 0;
    fill.view_type = panel_mode;
    // View 0 uses the panel's list with the sort column; the other views hand over their own set
    // of columns, built from squad_columns.
    if (squad_view_number == 0) {
        panel->fill_list(fill, true, sort_column);
    } else {
        std::vector<TS_SQUAD_FIELD> columns;
        for (int32_t i = 0; i < squad_columns.get_count(); ++i)
            columns.push_back(squad_columns.get(i));
        panel->fill_columns(fill, columns.data(), uint8_t(columns.size()));
    }
    // The sort and view actions raise this flag; it is cleared once the panel has been filled with
    // the new columns.
    columns_changed = 0;

    if (auto *picking = dynamic_cast<PICKING_PANEL *>(panel->find_child(picking_panel_id))) {
        picking->mark_squad(substitutes);
        picking->fill(selection.places, place_count);
    }
    if (auto *menu = dynamic_cast<PICKING_MENU *>(panel->find_child(picking_menu_id))) {
        if (mode == 0 && own_team) {
            menu->rebuild_menu(saved_tactics, current_tactic);
            menu->show();
        } else {
            menu->hide();
        }
    }
    if (WIDGET *rules = panel->find_child(rules_table_id))
        fill_rules_table(*rules);
    if (auto *box = dynamic_cast<TITLED_BOX *>(panel->find_child(players_box_id))) {
        RAW_STRING title = translated("Players (<%string#1 - view, e.g Traditional>)");
        // The table has twelve names, 0 to 11; a view number beyond them falls back to the first
        // instead of reading past the end.
        title.insert_string(1, translated(view_names[squad_view_number <= 11 ? squad_view_number : 0]));
        box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    }
    if (mode == 1)
        set_subtitle(translated("Squad Selection"));
    else if (mode == 3)
        set_subtitle(translated("Squad Numbers"));
}

void TEAM_SCREEN::fill_rules_table(WIDGET &widget)
{
    // The rules the manager picks his side under, each a column: its text over the
    // squad's value for it.
    auto *table = dynamic_cast<TABLE *>(&widget);
    const int32_t count = registration_rules.get_count();
    // The table belongs to picking the human's own side, so it is hidden in other modes, for other
    // clubs and when there are no rules.
    if (!table || mode != 0 || !own_team || count == 0) {
        widget.hide();
        return;
    }
    const LAYOUT *layout = table->get_current_layout();
    // The columns are laid out again when the number of rules has changed. Otherwise the cells
    // from the last fill stay and just get new text.
    if (!layout || layout->count_columns() != count) {
        table->clear(false);
        std::string widths;
        // Builds one width entry per rule: three rules give "-1, -1, -1".
        for (int32_t i = 0; i < count; ++i)
            widths += i == 0 ? "-1" : ", -1";
        table->set_property(layout_key, TYPED_VALUE::construct_string(RAW_STRING(widths.c_str())));
    }
    for (int32_t i = 0; i < count; ++i) {
        const SQUAD_SELECTION_RULE *rule = registration_rules.get_rule(i);
        RAW_STRING heading;
        registration_rule_text(*rule, heading);
        const int32_t current = registration_values.get_value(i);
        RAW_STRING value;
        if (rule->kind == squad_rule_kinds::salary_cap) {
            // The cap's figure is yearly and is shown by the week: 1,040,000 / 52 gives 20,000.
            // The division drops any remainder.
            format_wage_text(current / 52, value, rule_wage_style);
        } else {
            value = RAW_STRING("<%number#1>");
            value.insert_number(1, current);
        }
        for (int32_t row = 0; row < 2; ++row) {
            WIDGET *cell = table->get_cell(i, row);
            // A cell is created the first time it is needed and reused on later fills; one that
            // cannot be created is skipped.
            if (!cell) {
                PROPERTY_LIST properties;
                properties.set_value(LABEL::alignment_key, TYPED_VALUE::construct_long(rule_alignment));
                cell = table->create_cell(i, row, STANDARD_COLUMN_LABEL::class_code, properties);
            }
            if (!cell)
                continue;
            cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(row == 0 ? heading : value));
            if (row == 1)
                cell->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(rule_value_colour)));
        }
    }
    table->show();
}

// The panel and its label change together: if either is absent, filter_shown stays as it was. The
// label names what the next click does, so it reads "Hide filter" while the filter is open.
void TEAM_SCREEN::toggle_filter()
{
    WIDGET *panel = find_child(filter_panel_id);
    WIDGET *label = find_child(filter_label_id);
    if (!panel || !label)
        return;
    filter_shown = filter_shown ? 0 : 1;
    if (filter_shown)
        panel->show();
    else
        panel->hide();
    label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated(filter_shown ? "Hide filter" : "Filter")));
}

// Builds the menu that fits the mode, and only when its contents have changed: places for the
// human's own team in mode 0, squad numbers in mode 3. player_menu_action is set alongside, so
// that the items raise the action for their kind.
void TEAM_SCREEN::rebuild_player_menu(bool places_changed, bool numbers_changed)
{
    if (mode == 0 && own_team && places_changed) {
        auto *menu = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        player_menu = menu;
        player_menu_action = actions::place_from_menu;
        for (int32_t i = 0; i < place_count; ++i) {
            const TS_PLAYER_SELECTION &place = selection.places[i];
            // The text with a person slot is used only when someone holds the place, because the
            // slot is filled just in that case.
            RAW_STRING text(place.person ? "<%string#1> - <%person#1>" : "<%string#1>");
            text.insert_string(1, place.position);
            if (place.person)
                text.insert_client(1, place.person);
            // The place goes out under index_key, where the place_from_menu action reads it back.
            if (MENU_ITEM *item = menu->add_item(text, uint32_t(i), player_menu_action))
                item->set_value(index_key, TYPED_VALUE::construct_long(i));
        }
    } else if (mode == 3 && numbers_changed) {
        auto *menu = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        player_menu = menu;
        player_menu_action = actions::give_number;
        // Starts at 1, so slot 0 is not offered. A number already taken stays in the menu with its
        // holder's name beside it.
        for (int32_t number = 1; number < team_screen_rows::number_slot_count; ++number) {
            PERSON *holder = squad_numbers.holders[number];
            RAW_STRING text(holder ? "<%number#1>. <%person#1>" : "<%number#1>");
            text.insert_number(1, number);
            if (holder)
                text.insert_client(1, holder);
            if (MENU_ITEM *item = menu->add_item(text, uint32_t(number), player_menu_action))
                item->set_value(index_key, TYPED_VALUE::construct_long(number));
        }
    }
}

// Checks the squad size first, then the rules, and asks for confirmation last. Nothing is sent
// from here: the yes event carries the confirm_registration action, and handle_squad_action sends
// the request.
void TEAM_SCREEN::confirm_registration()
{
    const uint8_t selected = registration_counts[2];
    const uint8_t minimum = registration_counts[4];
    if (selected < minimum) {
        RAW_STRING text = translated("You must select at least <%number#1> players in the squad");
        text.insert_number(1, minimum);
        show_ok_dialog(translated("Squad List Invalid"), text, 0);
        return;
    }
    // An index at or past the rule count means that no rule is broken.
    if (first_broken_rule < registration_rules.get_count()) {
        RAW_STRING text;
        if (const SQUAD_SELECTION_RULE *rule = registration_rules.get_rule(first_broken_rule);
            rule && rule->get_description(text, nullptr, -1) && text.get_length() > 0) {
            show_ok_dialog(translated("Squad List Invalid"), text, 0);
            return;
        }
    }
    EVENT yes(ACTION_EVENT::action_type, 0);
    yes.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::confirm_registration));
    show_yes_no_dialog_with_event(translated("Please Confirm"), translated("Submit completed squad list?"), yes);
}

void TEAM_SCREEN::show_selection_check()
{
    // Cleared before the report is looked at, so the wish is used up even when there is no report
    // to show.
    availability_wanted = 0;
    if (!availability_report)
        return;
    RAW_STRING text;
    // One call both writes the message and decides the dialog: true leads to a yes/no question,
    // false to a plain notice with no way on.
    const bool may_go_ahead = availability_report->get_selection_message(text);
    if (may_go_ahead) {
        // A side some of whose men still lack a squad number is asked whether to go on to
        // the numbers, and yes goes there; the match follows once they are given.
        const uint32_t next =
            availability_report->missing_numbers > 0 ? actions::number_squad : actions::confirm_selection;
        EVENT yes(ACTION_EVENT::action_type, 0);
        yes.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(next));
        resize_dialog(show_yes_no_dialog_with_event(translated("Team Selection"), text, yes));
    } else {
        resize_dialog(show_ok_dialog(translated("Team Selection"), text, 0));
    }
}

// True means the action has been dealt with, false leaves it to the caller. The first switch works
// on any tab; the second needs the squad tab. There, a case that breaks ends in a refresh, while a
// case that returns true early has found nothing to change.
bool TEAM_SCREEN::handle_squad_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case actions::ask_registration:
        confirm_registration();
        return true;
    case actions::confirm_registration:
        send_request(request_codes::confirm_registration);
        mode = 0;
        go_back();
        return true;
    case actions::ask_numbers: {
        // Yes comes back as the confirm_numbers action, and the request is sent there.
        EVENT yes(ACTION_EVENT::action_type, 0);
        yes.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::confirm_numbers));
        show_yes_no_dialog_with_event(
            translated("Please Confirm"),
            translated(numbers_kind == 1 ? "Submit new squad number changes?"
                                         : "Submit the current set of squad numbers for the forthcoming season?"),
            yes);
        return true;
    }
    case actions::confirm_numbers:
        send_request(request_codes::confirm_numbers);
        mode = 0;
        go_back();
        return true;
    case actions::confirm_selection:
        send_request(request_codes::confirm_selection);
        return true;
    case actions::number_squad:
        goto_screen(new TEAM_SCREEN(team, this, nullptr, 0, screen_id, nullptr, 1));
        return true;
    default:
        break;
    }
    // The actions below change the squad tab's view or its pending changes, so on another tab they
    // are reported as not handled.
    if (get_tab() != squad_view)
        return false;
    switch (action) {
    case actions::toggle_filter:
        toggle_filter();
        break;
    case actions::sort: {
        // A plain column sends its code as the id with kind 0. A statistic's column also carries
        // statistic_key, and then the code becomes statistic and the key's value becomes the kind.
        TS_SQUAD_FIELD chosen{uint8_t(event.get_value(WIDGET::id_key).get_long()), 0};
        if (event.has_property(statistic_key))
            chosen = TS_SQUAD_FIELD{squad_columns::statistic, uint8_t(event.get_value(statistic_key).get_long())};
        // Both parts must match, because two statistics share the same type and differ only in
        // kind. Choosing the current column again turns the direction round; a new column starts
        // at direction 1.
        if (chosen.type == sort_column.type && chosen.kind == sort_column.kind) {
            direction = direction ? 0 : 1;
        } else {
            sort_column = chosen;
            rebuild_columns();
            direction = 1;
            columns_changed = 1;
        }
        break;
    }
    case actions::view: {
        const int32_t view = event.get_value(WIDGET::id_key).get_long();
        // View 5 has no columns of its own.
        if (view < 0 || view > 11 || view == 5)
            return true;
        if (uint8_t(view) != squad_view_number) {
            squad_view_number = uint8_t(view);
            columns_changed = 1;
        }
        // Runs even when the chosen view is already the current one; only columns_changed depends
        // on a real change.
        rebuild_columns();
        break;
    }
    case actions::toggle_registered: {
        PERSON *person = event_person(event, false);
        if (!person)
            return true;
        registration_change = person->get_index();
        break;
    }
    case actions::auto_registration:
        // The automatic and clearing actions use the negative codes -3 and -2 in the field that
        // otherwise holds a person's table index. The squad number actions below pass the same two
        // codes.
        registration_change = -3;
        break;
    case actions::clear_registration:
        registration_change = -2;
        break;
    case actions::give_number: {
        PERSON *person = event_person(event, true);
        if (!person)
            return true;
        // 255 stands for no number. It is used when the event carries none and when the number
        // lies outside 0 to 99, so 100 also becomes 255.
        const int32_t number = event.has_property(index_key) ? event.get_value(index_key).get_long() : 255;
        set_squad_number_change(person->get_index(), number >= 0 && number < 100 ? uint8_t(number) : 255);
        break;
    }
    case actions::auto_numbers:
        set_squad_number_change(-3, 255);
        break;
    case actions::clear_numbers:
        set_squad_number_change(-2, 255);
        break;
    case actions::place_from_menu: {
        PERSON *person = event_person(event, true);
        // The menu item's index_key value is the place; it is checked against the range before the
        // cast to a byte.
        const int32_t place = event.get_value(index_key).get_long();
        if (!person || place < 0 || place >= place_count)
            return true;
        set_selection_change(person->get_index(), -1, uint8_t(place));
        break;
    }
    // Works as a toggle: a player already in the selection is taken out of his place, and another
    // goes into the first empty one. If places 0 to 10 are held and 11 is empty, he gets 11. With
    // no place empty, no change is set.
    case actions::pick: {
        PERSON *person = event_person(event, false);
        if (!person)
            return true;
        const int32_t index = person->get_index();
        const int32_t place = place_of(selection, index);
        if (place >= 0) {
            set_selection_change(-1, index, uint8_t(place));
        } else {
            for (int32_t i = 0; i < place_count; ++i)
                if (!selection.places[i].person) {
                    set_selection_change(index, -1, uint8_t(i));
                    break;
                }
        }
        break;
    }
    case actions::picking_changed:
        // With the property present, the action needs nothing but the refresh below; without it,
        // the event is passed on as not handled.
        if (!event.has_property(MENU_ITEM::info_1_key))
            return false;
        break;
    default:
        return false;
    }
    request_refresh();
    return true;
}

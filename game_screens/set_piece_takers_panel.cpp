/*
 * Shows the takers of one kind of set piece as a table of number, name and remove button, and
 * edits that list by drops and removals. The kind follows from the panel's own id at init, while
 * the tactics details arrive later through screen updates. Cells carry their list position and
 * person index as properties, and the drop and remove handlers read these back. An edit pushes an
 * undo step, alters the details, then calls changed, which redraws the table and signals the
 * screen.
 */
#include "game_screens/set_piece_takers_panel.h"

#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/frame/game_widget_frame.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t id_key = 0x69642020u;           // 'id  '
constexpr uint32_t person_index_key = 0x70657269u; // 'peri'
constexpr uint32_t state_key = 0x73746174u;        // 'stat'
constexpr uint32_t default_key = 0x64666C74u;      // 'dflt'
constexpr uint32_t context_menu_key = 0x636F6E78u; // 'conx'
constexpr uint32_t items_key = 0x69746D73u;        // 'itms'
constexpr uint32_t no_select_key = 0x2173656Cu;    // '!sel'
constexpr uint32_t refresh_event = 0x65736869u;    // 'eshi'
constexpr uint32_t store_event = 0x65737469u;      // 'esti'
constexpr uint32_t selected_event = 0x6974736Cu;   // 'itsl'
constexpr uint32_t init_event = 0x696E6974u;       // 'init'
constexpr uint32_t sheet_number_row = 0x6F722E2Eu; // 'or..'
constexpr uint32_t sheet_name_row = 0x656C7365u;   // 'else'
constexpr uint32_t empty_row_id = 0x70726969u;     // 'prii'
constexpr uint32_t label_flag = 0x200;
constexpr uint32_t panel_flags = 0x100 | 0x200;

struct KIND_ID
{
    uint32_t id;
    uint8_t kind;
};

// Ties the id given to a panel to the kind number that the tactics details take. A panel whose id
// is not listed here keeps no_kind.
constexpr KIND_ID kind_ids[] = {
    {0x666B6C74u, 0}, // 'fklt'
    {0x666B7274u, 1}, // 'fkrt'
    {0x636F6C74u, 2}, // 'colt'
    {0x636F7274u, 3}, // 'cort'
    {0x74696C74u, 4}, // 'tilt'
    {0x74697274u, 5}, // 'tirt'
    {0x70656E74u, 6}, // 'pent'
};

uint32_t kind_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(SET_PIECE_TAKERS_PANEL::row_kind_key, value) ? value.get_unsigned_long() : 0;
}

// The position is the low 16 bits of the cell's id, counted from 0. A widget without an id gives
// -1, which swap_takers refuses and add_dropped_player turns into the end of the list.
int16_t position_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(id_key, value) ? int16_t(value.get_unsigned_long() & 0xFFFF) : int16_t(-1);
}

int32_t person_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(person_index_key, value) ? value.get_long() : -1;
}

bool is_takers_row(uint32_t row_kind)
{
    return row_kind == SET_PIECE_TAKERS_PANEL::number_row || row_kind == SET_PIECE_TAKERS_PANEL::name_row;
}

// The takers panel a widget stands in, none outside one.
const SET_PIECE_TAKERS_PANEL *panel_of(const WIDGET &widget)
{
    // The walk starts at the widget's next handler, not at the widget, so a panel passed in is not
    // found as its own container.
    for (EVENT_HANDLER *handler = widget.get_next_handler(); handler; handler = handler->get_next_handler())
        if (const auto *panel = dynamic_cast<const SET_PIECE_TAKERS_PANEL *>(handler))
            return panel;
    return nullptr;
}

} // namespace

PERSISTENT *SET_PIECE_TAKERS_PANEL::CLASS_INFO::create() const
{
    return new SET_PIECE_TAKERS_PANEL;
}

const PERSISTANT_CLASS_INFO &SET_PIECE_TAKERS_PANEL::get_static_class_info()
{
    // Made on the first call and kept for the rest of the run, so it does not depend on the order
    // in which static objects are initialised.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

SET_PIECE_TAKERS_PANEL::SET_PIECE_TAKERS_PANEL()
{
    add_flags(panel_flags);
    register_for_updates();
}

bool SET_PIECE_TAKERS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "set_piece_takers", value))
        return true;
    return CONTAINER::get_property(key, value);
}

TABLE *SET_PIECE_TAKERS_PANEL::get_table() const
{
    // The table is looked up at each use and not stored, so callers must be ready for null.
    return dynamic_cast<TABLE *>(const_cast<SET_PIECE_TAKERS_PANEL *>(this)->find_child(table_id));
}

bool SET_PIECE_TAKERS_PANEL::is_read_only() const
{
    // Missing details count as read-only. The edit handlers rely on this test before they use the
    // details pointer without checking it again.
    return !details || details->mark != 0;
}

bool SET_PIECE_TAKERS_PANEL::initialise()
{
    if (!get_table())
        return false;
    // The kind is reset before the search, so an id that matches nothing cannot leave an earlier
    // kind in force.
    kind = no_kind;
    for (const KIND_ID &each : kind_ids)
        if (each.id == get_id())
            kind = each.kind;
    fill_list();
    return true;
}

bool SET_PIECE_TAKERS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case init_event:
        // The container handles init first, and only then is the table looked for among the
        // children. The answer returned is that of initialise: false when there is no table.
        CONTAINER::handle_event(type, event);
        return initialise();
    case update_type:
        update_from_screen(event);
        return true;
    case DRAG_RECORD::drop_type:
        handle_drop(event);
        return true;
    case EVENT::context_type:
        route_context_event(event);
        return true;
    case refresh_event:
        fill_list();
        return true;
    // These two events are taken as handled and go no further; the container does not see them.
    case store_event:
    case selected_event:
        return true;
    default:
        return CONTAINER::handle_event(type, event);
    }
}

bool SET_PIECE_TAKERS_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != remove_action)
        return false;
    remove_taker(event);
    return true;
}

void SET_PIECE_TAKERS_PANEL::update_from_screen(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    bool again = false;
    // A wanted value that is absent or not a pointer clears the details, which empties the list
    // and makes the panel read-only. Both reasons to redraw set one flag, so an update carrying
    // both fills the table once.
    if (update.read_wanted(details_key, value, present)) {
        details = present && value.get_type() == TYPED_VALUE::type_pointer
                      ? static_cast<TS_TACTICS_DETAILS *>(value.get_pointer())
                      : nullptr;
        again = true;
    }
    if (update.wants(undone_key))
        again = true;
    if (again)
        fill_list();
}

void SET_PIECE_TAKERS_PANEL::fill_list()
{
    TABLE *table = get_table();
    // The kind is passed on as a signed byte, so only 0 to 127 can be used; 128 would turn into
    // -128.
    if (kind >= 128 || !table)
        return;
    table->clear(true);
    const int16_t count = details ? details->get_set_piece_taker_count(int8_t(kind)) : 0;
    if (count <= 0) {
        // The hint row bears the kind of a team sheet name but no person index. Were it the source
        // of a drop, person_of would give -1 and add_dropped_player would do nothing.
        PROPERTY_LIST properties;
        properties.set_value(default_key, TYPED_VALUE::construct_long(0));
        properties.set_value(state_key, TYPED_VALUE::construct_long(0));
        properties.set_value(row_kind_key, TYPED_VALUE::construct_unsigned_long(sheet_name_row));
        properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(empty_row_id));
        RAW_STRING text;
        text.translate(
            "Drag and drop a player onto the list<COMMENT: tactics screen: how to add player to list>", 0);
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        if (WIDGET *label = table->create_cell(1, 0, LABEL::class_code, properties))
            label->disable();
        table->set_row_property(0, no_select_key, TYPED_VALUE::construct_bool(true));
        return;
    }
    // The table row and the list position are counted apart, since a taker whose person is not
    // found is skipped. With three takers and the second not found, rows 0 and 1 hold positions 0
    // and 2 and show the numbers 1 and 3.
    int32_t row = 0;
    for (int16_t n = 0; n < count; ++n) {
        const int32_t person_index = details->get_set_piece_taker(int8_t(kind), n);
        PERSON *person = find_person_at(person_index);
        if (!person)
            continue;
        RAW_STRING name;
        details->get_person_text(person_index, name, "");
        RAW_STRING number;
        number.assign_number(n + 1);

        PROPERTY_LIST button;
        button.set_value(state_key, TYPED_VALUE::construct_long(0));
        button.set_value(row_kind_key, TYPED_VALUE::construct_unsigned_long(number_row));
        button.set_value(id_key, TYPED_VALUE::construct_long(n));
        button.set_value(person_index_key, TYPED_VALUE::construct_long(person_index));
        button.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(number));
        table->create_cell(0, row, TACTIC_BUTTON::class_code, button);

        PROPERTY_LIST label;
        label.set_value(default_key, TYPED_VALUE::construct_long(0));
        label.set_value(state_key, TYPED_VALUE::construct_long(0));
        label.set_value(row_kind_key, TYPED_VALUE::construct_unsigned_long(name_row));
        label.set_value(id_key, TYPED_VALUE::construct_long(n));
        label.set_value(person_index_key, TYPED_VALUE::construct_long(person_index));
        label.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(name));
        PROPERTY_LIST link;
        // Only the click event and the context menu are taken from the person's link, each if
        // present. The menu is what route_context_event later looks for on the target.
        if (person->get_link_properties(link, -1))
            for (const uint32_t key : {WIDGET::click_event_key, context_menu_key})
                if (link.has_property(key))
                    label.set_value(key, link.get_value(key));
        if (WIDGET *made = table->create_cell(1, row, DRAGGABLE_LABEL::class_code, label))
            made->add_flags(label_flag);

        PROPERTY_LIST remove;
        remove.set_value(id_key, TYPED_VALUE::construct_long(n));
        remove.set_value(person_index_key, TYPED_VALUE::construct_long(person_index));
        remove.set_value(WIDGET::text_key, TYPED_VALUE::construct_text("-"));
        // The click is an action event packed inside the button's properties. It names the person
        // and not the position, and remove_taker looks up where he stands at that moment.
        PROPERTY_LIST click(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
        click.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(remove_action));
        click.set_value(person_index_key, TYPED_VALUE::construct_long(person_index));
        remove.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        RAW_STRING hint;
        hint.translate("Remove <%string#1> as a set piece taker", 0);
        hint.insert_string(1, name);
        remove.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
        table->create_cell(2, row, ACTION_BUTTON::class_code, remove);

        // The row's id counts from 1, while the cells' ids count from 0. position_of is used on
        // cells, so the two must not be mixed.
        table->set_row_property(row, id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(n + 1)));
        ++row;
    }
}

void SET_PIECE_TAKERS_PANEL::changed()
{
    fill_list();
    // The panel watches this key itself, in update_from_screen, so an undo signalled through it
    // refills the list in the same way.
    SCREEN::set_current_screen_property(undone_key, TYPED_VALUE::construct_long(1));
}

void SET_PIECE_TAKERS_PANEL::handle_drop(EVENT &event)
{
    if (is_read_only() || kind >= 128)
        return;
    const auto *record = static_cast<const DRAG_RECORD *>(
        event.has_property(DRAG_RECORD::record_key) ? event.get_pointer(DRAG_RECORD::record_key) : nullptr);
    if (!record || !record->get_source())
        return;
    // The drag record's own target comes first; the event's target handler is used only when the
    // record has none.
    const WIDGET *target = record->get_target();
    if (!target)
        target = dynamic_cast<const WIDGET *>(event.get_handler(EVENT::target_key));
    if (!target)
        return;
    const WIDGET &source = *record->get_source();
    switch (kind_of(source)) {
    case sheet_number_row:
    case sheet_name_row:
        add_dropped_player(source, *target);
        break;
    case number_row:
    case name_row:
        // A row of another kind's list brings its man here as one from the sheet would:
        // its position means nothing in this list.
        if (panel_of(source) != this)
            add_dropped_player(source, *target);
        else
            swap_takers(source, *target);
        break;
    default:
        break;
    }
}

void SET_PIECE_TAKERS_PANEL::add_dropped_player(const WIDGET &source, const WIDGET &target)
{
    const int32_t person = person_of(source);
    if (person < 0)
        return;
    const uint32_t target_kind = kind_of(target);
    int16_t position = position_of(target);
    // A drop on a row takes that row's position. Elsewhere only the panel, its heading and the
    // table accept the player; another target ends the call before an undo step is pushed.
    if (!is_takers_row(target_kind)) {
        if (&target != this && target.get_id() != heading_id && target.get_id() != table_id)
            return;
        // Past the end of any list: appended.
        position = INT16_MAX;
    }
    const int8_t k = int8_t(kind);
    details->push_undo();
    // A player already listed is moved, not entered twice. The count is read after his removal, as
    // the list is then one shorter: dropping A on C in A, B, C leaves B, C, then inserts at 2 and
    // gives B, C, A. An append to the same list is brought down from INT16_MAX to 2.
    const int16_t found = details->find_set_piece_taker(k, person);
    if (found >= 0)
        details->remove_set_piece_taker(k, found);
    const int16_t count = details->get_set_piece_taker_count(k);
    if (position < 0 || position > count)
        position = count;
    details->insert_set_piece_taker(k, position, person);
    changed();
}

void SET_PIECE_TAKERS_PANEL::swap_takers(const WIDGET &source, const WIDGET &target)
{
    if (!is_takers_row(kind_of(target)) || panel_of(target) != this)
        return;
    // Both positions and persons are read before anything changes, because changed empties the
    // table in which these cells stand.
    const int16_t from = position_of(source);
    const int32_t from_person = person_of(source);
    const int16_t to = position_of(target);
    const int32_t to_person = person_of(target);
    if (from < 0 || to < 0 || from_person < 0 || to_person < 0)
        return;
    const int8_t k = int8_t(kind);
    details->push_undo();
    const auto insert_at = [&](int16_t position, int32_t person) {
        const int16_t count = details->get_set_piece_taker_count(k);
        details->insert_set_piece_taker(k, position > count ? count : position, person);
    };
    // Each step removes one man and fills his place at once, so the other position stays valid.
    // Dragging A onto C in A, B, C, D removes C and puts A at 2, giving A, B, A, D; then the A at
    // 0 goes and C takes his place, giving C, B, A, D.
    details->remove_set_piece_taker(k, to);
    insert_at(to, from_person);
    details->remove_set_piece_taker(k, from);
    insert_at(from, to_person);
    changed();
}

void SET_PIECE_TAKERS_PANEL::remove_taker(const EVENT &event)
{
    if (is_read_only() || kind >= 128 || !event.has_property(person_index_key))
        return;
    const int8_t k = int8_t(kind);
    // The search comes before the undo step, so a click for a man no longer in the list leaves no
    // empty step behind.
    const int16_t found = details->find_set_piece_taker(k, event.get_value(person_index_key).get_long());
    if (found < 0)
        return;
    // A removal is a change like any other: it can be undone on its own.
    details->push_undo();
    details->remove_set_piece_taker(k, found);
    changed();
}

void SET_PIECE_TAKERS_PANEL::route_context_event(EVENT &event)
{
    auto *target = dynamic_cast<WIDGET *>(event.get_handler(EVENT::target_key));
    TYPED_VALUE menu;
    if (!target || !target->get_property(context_menu_key, menu) ||
        menu.get_type() != TYPED_VALUE::type_property_list)
        return;
    // The target's stored menu is itself a property list, and a fresh event is made from it. Items
    // that came with the incoming event are carried over before the new one goes to the target.
    EVENT routed(menu.get_property_list());
    if (event.has_property(items_key))
        routed.set_value(items_key, event.get_value(items_key));
    target->route_event_to_target(routed);
}

namespace {

// Enters the class among the widgets while static objects are initialised, handing over the
// function and not the class info itself.
const CLASS_INFO_ENTRY entered_set_piece_takers_panel(class_entry_kinds::widgets,
                                                      &SET_PIECE_TAKERS_PANEL::get_static_class_info);

} // namespace

/*
 * Fills a table with one row for each of the 23 selection slots of a shared TS_TACTICS_DETAILS
 * object, and turns drags between its cells into changes to that object. Screen updates, view
 * actions and accepted drops end in rebuild(), which rewrites the cells from the details and then
 * brings the table's selected row into line with selected_slot. Each draggable cell carries a kind
 * and its slot as properties, and the drop handlers read these back to decide what was dragged and
 * where it landed. The details pointer comes from a screen property and is borrowed, so every path
 * needs it set before it touches a slot. Changes go in a fixed order: undo snapshot, change,
 * selection, rebuild.
 */
#include "game_screens/team_selection_panel.h"

#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_panels/buttons/game_buttons.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/frame/game_widget_frame.h"
#include "match/tactic_texts.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/table.h"

#include <cmath>

namespace {

constexpr uint32_t defaults_key = 0x64656670u;     // 'defp'
constexpr uint32_t state_key = 0x73746174u;        // 'stat'
constexpr uint32_t id_key = 0x69642020u;           // 'id  '
constexpr uint32_t person_key = 0x70657273u;       // 'pers'
constexpr uint32_t person_index_key = 0x70657269u; // 'peri'
constexpr uint32_t style_key = 0x73706563u;         // the font record's style flags
constexpr uint32_t action_key = 0x6163746Eu;       // 'actn'
constexpr uint32_t index_key = 0x696E6478u;        // 'indx'
constexpr uint32_t no_select_key = 0x2173656Cu;    // '!sel'
constexpr uint32_t sorted_key = 0x73727464u;       // 'srtd'
constexpr uint32_t selected_event = 0x6974736Cu;   // 'itsl'
constexpr uint32_t refresh_event = 0x65746368u;    // 'etch'
constexpr uint32_t instructions_action = 0x61696275u; // 'aibu'
constexpr uint32_t view_action = 0x76696573u;      // 'vies'
constexpr uint32_t shown_panel_id = 0x73686F6Du;   // 'shom'
constexpr uint32_t instructions_page = 0x706C7462u; // 'pltb'
constexpr uint32_t kind_key = 0x6B696E64u;         // 'kind'
constexpr uint32_t marker_kind = 0x74616370u;      // 'tacp'
constexpr uint32_t context_menu_key = 0x636F6E78u; // 'conx'
constexpr uint32_t items_key = 0x69746D73u;        // 'itms'
constexpr uint32_t label_flag = 0x200;
constexpr uint32_t captain_style = 0x202;
constexpr int32_t centred = 3;

// Keys under which the panel's own properties may replace the short row texts; text_of() falls
// back to a translated default when one is missing or empty.
constexpr uint32_t injured_text_key = 0x73696E6Au;   // 'sinj'
constexpr uint32_t booked_text_key = 0x73626B64u;    // 'sbkd'
constexpr uint32_t off_text_key = 0x736F6666u;       // 'soff'
constexpr uint32_t captain_text_key = 0x73637074u;   // 'scpt'
constexpr uint32_t instruction_text_key = 0x73696E73u; // 'sins'

// The views that show one of a player's instructions: the word, and the bits in the order
// they are looked for.
struct INSTRUCTION_VIEW
{
    uint32_t view;
    // Chooses the word the bits are tested in: set_piece_instructions when true, instructions when
    // false.
    bool set_piece;
    const char *heading;
    const char *long_heading;
    // Bit positions in a 64-bit word, not masks. Position 34, for example, lies in the upper half
    // of the word.
    uint8_t bits[13];
    // How many entries of bits are in use; the rest are zero-filled, and reading them would
    // wrongly test bit 0.
    uint8_t count;
};

// Order within bits matters because get_view_text() stops at the first bit that is set. Long Shots
// lists {6, 5}, so a word with both bits set shows the text of bit 6. The same bit numbers recur
// in the ordinary and the set-piece entries because they refer to different words.
constexpr INSTRUCTION_VIEW instruction_views[] = {
    {0x76706173u, false, "Passing", "Passing", {0, 1, 2, 3, 4}, 5},
    {0x766C6E73u, false, "Long Shots", "Long Shots", {6, 5}, 2},
    {0x76707273u, false, "Closing", "Closing", {7, 8, 10, 9}, 4},
    {0x76746B6Cu, false, "Tackling", "Tackling", {11, 12, 13, 14}, 4},
    {0x766D726Bu, false, "Marking", "Marking", {15, 16, 17}, 3},
    {0x766D6E74u, false, "Mentality", "Mentality", {18, 19, 20, 21, 22, 23}, 6},
    {0x76637262u, false, "Cross <COMMENT: Cross Ball>", "Cross Ball", {25, 24}, 2},
    {0x76637266u, false, "Cross Fr<COMMENT: Cross From>", "Cross From", {26, 27, 28}, 3},
    {0x76637261u, false, "Cross A<COMMENT: Cross Aim>", "Cross Aim", {29, 30, 31, 32, 33}, 5},
    {0x76667272u, false, "Free Role", "Free Role", {35, 34}, 2},
    {0x76666F72u, false, "Forward Runs", "Forward Runs", {37, 36}, 2},
    {0x76727762u, false, "Run With Ball", "Run With Ball", {39, 38}, 2},
    {0x76747462u, false, "Through Balls", "Through Balls", {41, 40}, 2},
    {0x76687570u, false, "Hold Ball", "Hold Ball", {43, 42}, 2},
    {0x7664666Bu, true, "Def FK", "Defending Free Kicks", {0, 1, 2, 3, 4, 5, 6}, 7},
    {0x7661666Bu, true, "Att FK", "Attacking Free Kicks", {7, 8, 9, 10, 11, 12, 13, 14}, 8},
    {0x7664636Fu, true, "Def Cor", "Defending Corners", {15, 16, 17, 18, 19, 20, 21, 22, 23}, 9},
    {0x7661636Fu, true, "Att Cor", "Attacking Corners", {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}, 12},
    {0x7661746Cu, true, "Throw (L)", "Attacking Throw Ins - Left side of pitch", {36, 37, 38, 39, 40, 41, 42}, 7},
    {0x76617472u, true, "Throw (R)", "Attacking Throw Ins - Right side of pitch", {43, 44, 45, 46, 47, 48, 49}, 7},
};

// A linear search by view code. Null means the view shows no instruction, and both callers then
// leave their text empty.
const INSTRUCTION_VIEW *find_instruction_view(uint32_t view)
{
    for (const INSTRUCTION_VIEW &each : instruction_views)
        if (each.view == view)
            return &each;
    return nullptr;
}

// The whole literal is the lookup key, including any bracketed COMMENT part, so editing that part
// changes the key too.
RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// The key must hold a parameter numbered 1, such as <%number#1>, for the value to replace.
RAW_STRING with_number(const char *key, int32_t value)
{
    RAW_STRING text = translated(key);
    text.insert_number(1, value);
    return text;
}

RAW_STRING with_text(const char *key, const RAW_STRING &value)
{
    RAW_STRING text = translated(key);
    text.insert_string(1, value);
    return text;
}

// Gives 0 for a null widget or one without a kind. 0 matches none of the row kinds, so such a
// widget falls through to the refusing branches of the drop code.
uint32_t kind_of(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(TEAM_SELECTION_PANEL::row_kind_key, value) ? value.get_unsigned_long() : 0;
}

// Cells store the zero-based slot under this key, while table rows store slot + 1 under the same
// key, so this is for cells and not for row properties. Gives -1 for a null widget or one without
// an id.
int32_t slot_of(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(id_key, value) ? value.get_long() : -1;
}

void set(WIDGET &widget, uint32_t key, const TYPED_VALUE &value)
{
    widget.set_property(key, value);
}

} // namespace

PERSISTENT *TEAM_SELECTION_PANEL::CLASS_INFO::create() const
{
    return new TEAM_SELECTION_PANEL;
}

const PERSISTANT_CLASS_INFO &TEAM_SELECTION_PANEL::get_static_class_info()
{
    // Made on the first call and not deleted here, so the reference stays valid for as long as the
    // program runs.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TEAM_SELECTION_PANEL::TEAM_SELECTION_PANEL()
{
    register_for_updates();
}

bool TEAM_SELECTION_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "team_selection", value))
        return true;
    if (key == defaults_key) {
        value = TYPED_VALUE::construct_property_list(defaults);
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool TEAM_SELECTION_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == defaults_key) {
        defaults.clear();
        // A value of another type leaves the defaults empty, as they have already been cleared.
        if (value.get_type() == TYPED_VALUE::type_property_list)
            defaults.add_properties(value.get_property_list());
        // An id is not kept among the defaults, so reading them back does not hand out the id of
        // one particular widget.
        defaults.remove_property(id_key);
        return true;
    }
    if (key == state_key)
        return true;
    return CONTAINER::set_property(key, value);
}

// The cast away from const lets const methods such as is_read_only()'s neighbours share the
// lookup. Null when the child is missing or is not a TABLE, which callers must check before using
// it.
TABLE *TEAM_SELECTION_PANEL::get_table() const
{
    return dynamic_cast<TABLE *>(const_cast<TEAM_SELECTION_PANEL *>(this)->find_child(table_id));
}

bool TEAM_SELECTION_PANEL::in_match() const
{
    return details && details->is_match_mode();
}

// Missing details count as read-only. handle_drop() relies on this: once past its read-only check,
// the drop methods use details without testing it again.
bool TEAM_SELECTION_PANEL::is_read_only() const
{
    return !details || details->mark != 0;
}

// Asks CONTAINER directly, passing by this class's own get_property(). A property that exists but
// is empty is treated like a missing one.
void TEAM_SELECTION_PANEL::text_of(uint32_t key, const char *fallback, RAW_STRING &out) const
{
    TYPED_VALUE value;
    if (CONTAINER::get_property(key, value) && !value.get_string().is_empty())
        out = value.get_string();
    else
        out = translated(fallback);
}

bool TEAM_SELECTION_PANEL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::context_type: {
        // A name carries its man's context menu: the event the menu names is routed from
        // the name, with the menu being built.
        auto *target = dynamic_cast<WIDGET *>(event.get_handler(EVENT::target_key));
        TYPED_VALUE menu;
        // Without a menu in property list form there is nothing to route, so the base class gets
        // the event unchanged.
        if (!target || !target->get_property(context_menu_key, menu) ||
            menu.get_type() != TYPED_VALUE::type_property_list)
            return CONTAINER::handle_event(type, event);
        EVENT routed(menu.get_property_list());
        if (event.has_property(items_key))
            routed.set_value(items_key, event.get_value(items_key));
        return target->route_event_to_target(routed);
    }
    case DRAG_RECORD::drop_type:
        return handle_drop(event);
    case DRAG_RECORD::start_type:
        // The answer travels back inside the event: 1 lets the drag start, 0 forbids it. The
        // return value is false either way.
        event.set_value(DRAG_RECORD::allowed_key, TYPED_VALUE::construct_long(is_read_only() ? 0 : 1));
        return false;
    case refresh_event:
        rebuild();
        return true;
    case selected_event:
        handle_player_selected(event);
        return false;
    case update_type:
        handle_update(event);
        return true;
    default:
        return CONTAINER::handle_event(type, event);
    }
}

bool TEAM_SELECTION_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action == instructions_action) {
        const auto *source = dynamic_cast<const WIDGET *>(event.get_handler(EVENT::target_key));
        // rebuild() stores the slot on each instructions button; a source without one gives -1 and
        // the action is declined before anything is published.
        const int32_t slot = slot_of(source);
        if (slot < 0)
            return false;
        SCREEN::set_current_screen_property(selected_key, TYPED_VALUE::construct_short(static_cast<int16_t>(slot)));
        SCREEN::set_current_screen_property(instructions_key, TYPED_VALUE::construct_unsigned_char(1));
        // Rows are chosen by their id, which is slot + 1, so slot 4 selects the row with id 5.
        if (TABLE *table = get_table())
            table->select_rows(TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(slot + 1)), true);
        if (SCREEN *screen = SCREEN::get_current_screen())
            screen->set_child_property(shown_panel_id, WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(instructions_page));
        return true;
    }
    if (action == view_action) {
        // The code is taken as it comes. One that no branch knows gives an empty heading and empty
        // values, not an error.
        view = event.get_value(WIDGET::select_key).get_unsigned_long();
        rebuild();
        return true;
    }
    return false;
}

// Reads everything the update carries before a single rebuild at the end, so an update with new
// details, view and selection fills the table once, from a consistent set of values.
void TEAM_SELECTION_PANEL::handle_update(const EVENT &event)
{
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    bool again = false;
    TYPED_VALUE chosen_view;
    // Read before the details, because the details branch needs to know whether a view was named.
    // New match details with no view open on the rating view; with a view given, that view wins.
    const bool view_given = update.read(view_key, chosen_view);
    // A details property that is absent or not a pointer clears the member, and rebuild() then
    // returns without touching the table. The cast checks the type tag alone, so the pointer must
    // really be to a TS_TACTICS_DETAILS; the panel does not delete it.
    if (update.read_wanted(details_key, value, present)) {
        details = present && value.get_type() == TYPED_VALUE::type_pointer
                      ? static_cast<TS_TACTICS_DETAILS *>(value.get_pointer())
                      : nullptr;
        // New details open on the view of their kind unless the screen names one.
        if (!view_given)
            view = in_match() ? rating_view : position_view;
        again = true;
    }
    if (view_given) {
        view = chosen_view.get_unsigned_long();
        again = true;
    }
    // Stored before the rebuild so that the rebuild can move the table's selected row to it. A
    // change of selection alone does not cause a rebuild.
    if (update.read(selected_key, value))
        selected_slot = value.get_short();
    if (update.wants(undone_key) || update.wants(pitch_changed_key))
        again = true;
    if (again)
        rebuild();
}

bool TEAM_SELECTION_PANEL::handle_player_selected(const EVENT &event)
{
    if (!event.has_property(WIDGET::select_key)) {
        report_error(true, "TEAM_SELECTION_PANEL::handle_player_selected - No selection to select.", 0);
        return false;
    }
    const int16_t slot = event.get_value(index_key).get_unsigned_char();
    // Stops repeats: select_slot() sets selected_slot before it selects the row, so a selection
    // event for that same row finds no difference here and publishes nothing again.
    if (details && slot != selected_slot) {
        selected_slot = slot;
        SCREEN::set_current_screen_property(selected_key, TYPED_VALUE::construct_short(slot));
    }
    return true;
}

// Keeps three holders of the selection in step: the member, the table's row and the screen
// property. The member is set first, so that handle_player_selected() sees an unchanged slot if
// the table reports the selection back.
void TEAM_SELECTION_PANEL::select_slot(int32_t slot)
{
    selected_slot = static_cast<int16_t>(slot);
    if (TABLE *table = get_table())
        table->select_rows(TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(slot + 1)), true);
    SCREEN::set_current_screen_property(selected_key, TYPED_VALUE::construct_short(static_cast<int16_t>(slot)));
}

// Writes over existing cells instead of clearing the table, so every cell must be either rewritten
// or hidden on each pass; one that is skipped would keep what it showed for the slot's previous
// man. It may also appoint a captain and publish a selection, so it does more than redraw.
void TEAM_SELECTION_PANEL::rebuild()
{
    TABLE *table = get_table();
    if (!details || !table)
        return;
    RAW_STRING injured_text;
    RAW_STRING booked_text;
    RAW_STRING off_text;
    RAW_STRING captain_text;
    RAW_STRING instruction_text;
    text_of(injured_text_key, "inj<COMMENT short for injured>", injured_text);
    text_of(booked_text_key, "bkd<COMMENT short for booked>", booked_text);
    text_of(off_text_key, "off<COMMENT short for sent off>", off_text);
    text_of(captain_text_key, "Capt<COMMENT short for captain>", captain_text);
    text_of(instruction_text_key, "i<COMMENT short for instruction>", instruction_text);
    const RAW_STRING captain_hint = translated("Drag to select team captain");
    const bool read_only = is_read_only();
    const int32_t drag_mode = read_only ? DRAG_PROPERTIES::neither : DRAG_PROPERTIES::source_and_target;
    const PERSON *captain = details->get_captain();
    // Lowest slot holding a man on the pitch, or -1 until one is met. It serves as the fallback
    // for both the captain and the selection.
    int32_t first_on_pitch = -1;

    // A cell of the class, made when missing or of another class; shown.
    const auto cell = [&](int32_t column, int32_t row, uint32_t class_code) -> WIDGET * {
        WIDGET *widget = table->get_cell(column, row);
        // The class has to be compared because column 4 switches between a captain button and a
        // plain draggable label as the armband moves.
        if (!widget || widget->get_class_info().get_class_code() != class_code)
            widget = table->create_cell(column, row, class_code, PROPERTY_LIST());
        // A reused cell may have been hidden by an earlier pass, when its slot was empty or its
        // mark did not apply.
        if (widget)
            widget->show();
        return widget;
    };
    // A cell no longer written is hidden.
    const auto hide_cell = [&](int32_t column, int32_t row) {
        if (WIDGET *widget = table->get_cell(column, row))
            widget->hide();
    };

    for (int32_t slot = 0; slot < slot_count; ++slot) {
        const auto s = static_cast<uint8_t>(slot);
        PERSON *player = details->get_selected_person(s);
        const bool on_pitch = details->is_player_on_pitch(s);
        RAW_STRING name;
        if (player)
            details->get_person_text(s, name, "");

        // The button is written for empty slots as well, with person index -1 and no hint, so each
        // row keeps a visible first cell.
        if (WIDGET *button = cell(0, slot, TACTIC_BUTTON::class_code)) {
            set(*button, state_key, TYPED_VALUE::construct_long(on_pitch ? 0 : 1));
            set(*button, row_kind_key, TYPED_VALUE::construct_unsigned_long(number_row));
            set(*button, person_index_key, TYPED_VALUE::construct_long(player ? player->get_index() : -1));
            set(*button, id_key, TYPED_VALUE::construct_long(slot));
            RAW_STRING label;
            // 255 stands for no squad number. The button then shows the slot's tactic position, as
            // it also does when the slot is empty.
            const uint8_t number = details->get_squad_number(s);
            if (player && number != 255)
                label.assign_number(number);
            else
                details->get_tactic_position_text(s, label, "");
            set(*button, WIDGET::text_key, TYPED_VALUE::construct_string(label));
            set(*button, WIDGET::hint_key,
                TYPED_VALUE::construct_string(player ? translated("Drag to switch positions or make a substitution")
                                                     : RAW_STRING("")));
        }
        // Row ids start at 1 while slots start at 0. Code that selects a row adds 1, and the
        // selection check further down takes 1 off again.
        table->set_row_property(slot, id_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(slot + 1)));
        // Set before the test for an empty slot, so that empty rows also get their id and are
        // marked as not selectable when off the pitch.
        table->set_row_property(slot, no_select_key, TYPED_VALUE::construct_bool(!on_pitch));
        // An empty slot keeps its button in column 0; columns 1 to 5 are hidden, and the rest of
        // the loop may then use player without testing it.
        if (!player) {
            for (int32_t column = 1; column < column_count; ++column)
                hide_cell(column, slot);
            continue;
        }
        if (on_pitch && first_on_pitch < 0)
            first_on_pitch = slot;

        // At most one mark is shown, in the order injured, sent off, booked. A man both booked and
        // injured gets state 2 and the injured text, and the booking is left out.
        const bool hurt = details->is_injured(s);
        const bool sent_off = !hurt && details->is_sent_off(s);
        const bool booked = !hurt && !sent_off && details->is_booked(s);
        if (hurt || sent_off || booked) {
            if (WIDGET *mark = cell(1, slot, TACTIC_STATUS_BUTTON::class_code)) {
                set(*mark, state_key, TYPED_VALUE::construct_long(hurt ? 2 : sent_off ? 1 : 0));
                set(*mark, WIDGET::text_key, TYPED_VALUE::construct_string(hurt ? injured_text : sent_off ? off_text : booked_text));
                set(*mark, WIDGET::hint_key,
                    TYPED_VALUE::construct_string(with_text(hurt       ? "<%string#1> is injured"
                                                            : sent_off ? "<%string#1> has been sent off"
                                                                       : "<%string#1> has been booked",
                                                            name)));
                set(*mark, WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(booked ? booked_colour : captain_colour)));
            }
        } else {
            // Without this, a mark from an earlier pass would stay on the row after the man in the
            // slot changed.
            hide_cell(1, slot);
        }

        // The button is offered for men on the pitch in an editable sheet. It carries the slot and
        // the action code, which is what handle_action() needs to find the right man.
        if (on_pitch && !read_only) {
            if (WIDGET *instructions = cell(2, slot, INSTRUCTION_BUTTON::class_code)) {
                set(*instructions, WIDGET::hidden_key, TYPED_VALUE::construct_bool(false));
                set(*instructions, WIDGET::text_key, TYPED_VALUE::construct_string(instruction_text));
                set(*instructions, WIDGET::hint_key,
                    TYPED_VALUE::construct_string(with_text("View <%string#1>{s} instructions", name)));
                set(*instructions, id_key, TYPED_VALUE::construct_long(slot));
                set(*instructions, action_key, TYPED_VALUE::construct_unsigned_long(instructions_action));
            }
        } else {
            hide_cell(2, slot);
        }

        if (WIDGET *label = cell(3, slot, DRAGGABLE_LABEL::class_code)) {
            set(*label, WIDGET::text_key, TYPED_VALUE::construct_string(name));
            set(*label, person_key, TYPED_VALUE::construct_long(player->get_index()));
            set(*label, person_index_key, TYPED_VALUE::construct_long(player->get_index()));
            set(*label, state_key, TYPED_VALUE::construct_long(drag_mode));
            set(*label, row_kind_key, TYPED_VALUE::construct_unsigned_long(name_row));
            set(*label, id_key, TYPED_VALUE::construct_long(slot));
            set(*label, WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(on_pitch ? on_pitch_colour : off_pitch_colour)));
            set(*label, WIDGET::hint_key,
                TYPED_VALUE::construct_string(with_text("Select to view <%string#1>{s} profile", name)));
            // His name leads to him as his name does elsewhere.
            PROPERTY_LIST link;
            // Just the click event and the context menu are copied from the link, so its other
            // properties cannot overwrite those set above. handle_event() later reads the menu
            // back from this label.
            if (player->get_link_properties(link, -1))
                for (const uint32_t key : {WIDGET::click_event_key, context_menu_key})
                    if (link.has_property(key))
                        set(*label, key, link.get_value(key));
            label->add_flags(label_flag);
        }

        bool is_captain = captain && player == captain;
        // With no captain set, the first man on the pitch is appointed in the details themselves.
        // Rows above him hold nobody on the pitch, so none of them was drawn wrongly before the
        // choice was made.
        if (!captain && on_pitch && first_on_pitch == slot) {
            details->set_captain(s);
            // Read again so that later rows compare against the new captain and do not appoint
            // another.
            captain = details->get_captain();
            is_captain = true;
        }
        // Men without the armband still get a cell here, an empty label of kind no_captain_row, so
        // that the armband can be dropped on it.
        if (WIDGET *armband = cell(4, slot, is_captain ? CAPTAIN_BUTTON::class_code : DRAGGABLE_LABEL::class_code)) {
            set(*armband, WIDGET::text_key, TYPED_VALUE::construct_string(is_captain ? captain_text : RAW_STRING("")));
            set(*armband, row_kind_key, TYPED_VALUE::construct_unsigned_long(is_captain ? captain_row : no_captain_row));
            set(*armband, WIDGET::alignment_key, TYPED_VALUE::construct_long(centred));
            set(*armband, style_key, TYPED_VALUE::construct_unsigned_long(captain_style));
            set(*armband, state_key, TYPED_VALUE::construct_long(read_only ? 3 : 0));
            set(*armband, WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(captain_colour)));
            set(*armband, WIDGET::hint_key, TYPED_VALUE::construct_string(captain_hint));
            set(*armband, id_key, TYPED_VALUE::construct_long(slot));
            // A read-only sheet hands out no armband.
            armband->set_draggable(!read_only && is_captain);
        }

        // The same view is asked for twice: the short form is shown in the cell and the long form
        // becomes its hint.
        if (WIDGET *value = cell(5, slot, LABEL::class_code)) {
            RAW_STRING shown;
            RAW_STRING hint;
            get_view_text(s, shown, true);
            get_view_text(s, hint, false);
            set(*value, WIDGET::text_key, TYPED_VALUE::construct_string(shown));
            set(*value, WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
        }
    }

    // Reconciles the table's selection with selected_slot once all rows have their ids. With none
    // stored, the table's own choice is adopted, then the first man on the pitch, then slot 0.
    // Otherwise the stored slot wins: with selected_slot 4 and row id 3 chosen, chosen_slot is 2,
    // so row id 5 is selected. When both agree, nothing is published.
    if (table->count_data_rows() > 0) {
        TYPED_VALUE chosen;
        table->get_selected_row(chosen);
        // Turns the row id back into a slot; -1 when the table has no selected row to report.
        const int32_t chosen_slot = chosen.get_type() == TYPED_VALUE::type_property_list
                                        ? chosen.get_property_list().get_value(id_key).get_long() - 1
                                        : -1;
        if (selected_slot < 0)
            select_slot(chosen_slot >= 0 ? chosen_slot : (first_on_pitch >= 0 ? first_on_pitch : 0));
        else if (selected_slot != chosen_slot)
            select_slot(selected_slot);
    }

    RAW_STRING heading;
    RAW_STRING heading_hint;
    get_view_heading(heading, true);
    get_view_heading(heading_hint, false);
    // Row -1 addresses the column's heading. It is added on the first pass and rewritten on later
    // ones, since the view may have changed.
    WIDGET *top = table->get_cell(5, -1);
    if (!top)
        top = table->add_column_heading_text(5, heading, heading_hint);
    if (top) {
        set(*top, WIDGET::text_key, TYPED_VALUE::construct_string(heading));
        set(*top, WIDGET::hint_key, TYPED_VALUE::construct_string(heading_hint));
        set(*top, WIDGET::alignment_key, TYPED_VALUE::construct_long(centred));
    }
    for (int32_t column = 0; column < column_count; ++column)
        table->set_column_property(column, sorted_key, TYPED_VALUE::construct_long(1));
    invalidate();
}

// Clears the text first, so a view that matches no case and no instruction entry ends with an
// empty heading.
void TEAM_SELECTION_PANEL::get_view_heading(RAW_STRING &text, bool short_form) const
{
    const auto pick = [&](const char *brief, const char *full) { text = translated(short_form ? brief : full); };
    text = RAW_STRING("");
    switch (view) {
    case details_view: pick("Info", "Match Information"); return;
    case 0x766D6F72u: pick("Morale", "Morale"); return; // 'vmor'
    case 0x76666974u: pick("Cond<COMMENT: Short for condition>", "Condition"); return; // 'vfit'
    case position_view: pick("Pos<COMMENT: Short for position>", "Position"); return;
    case rating_view:
        // The same view means two things: the rating in this match, or the average rating outside
        // one.
        if (in_match())
            pick("Rat<COMMENT: Short for rating>", "Rating");
        else
            pick("Avg.Rat<COMMENT: Short for average rating>", "Average Rating");
        return;
    case 0x76676C73u: pick("Goals", "Goals"); return; // 'vgls'
    default:
        if (const INSTRUCTION_VIEW *instruction = find_instruction_view(view))
            pick(instruction->heading, instruction->long_heading);
        return;
    }
}

// The text is emptied at the start and each branch may return early, so empty means nothing to
// show. Some views fill the short form alone, which leaves the cell without a hint.
void TEAM_SELECTION_PANEL::get_view_text(uint8_t slot, RAW_STRING &text, bool short_form) const
{
    text = RAW_STRING("");
    if (!details || !details->get_selected_person(slot))
        return;
    const bool match = in_match();
    const bool on_pitch = details->is_player_on_pitch(slot);
    const auto pick_number = [&](const char *brief, const char *full, int32_t value) {
        text = with_number(short_form ? brief : full, value);
    };
    switch (view) {
    case details_view: {
        // The minutes below are shown for match details alone; elsewhere this view stays blank.
        if (!match)
            return;
        // In each of these minutes 0 means it has not happened. For coming on and going off, 255
        // marks a change that is under way and has no minute yet, so it is worded without a
        // number.
        const uint8_t off = details->get_minute_sent_off(slot);
        const uint8_t hurt = details->get_minute_injured(slot);
        const uint8_t on = details->get_minute_brought_on(slot);
        const uint8_t replaced = details->get_minute_taken_off(slot);
        // The first match wins, so a man has one entry however much happened to him. Brought on in
        // minute 60 and injured in minute 70, he shows the injury at 70; brought on at 60 and
        // taken off at 80, he shows the entry at 60.
        if (off != 0)
            pick_number("Off <%number#1>", "Sent off in the <%number#1-nth> minute", off);
        else if (hurt != 0)
            pick_number("Inj <%number#1>", "Injured in the <%number#1-nth> minute", hurt);
        else if (on != 0 && on != 255)
            pick_number("On <%number#1>", "Entered match as a substitute in the <%number#1-nth> minute", on);
        else if (on == 255)
            text = translated(short_form ? "On" : "Entering the match as a substitute");
        else if (replaced != 0 && replaced != 255)
            pick_number("Sub <%number#1>", "Taken off for a substitute in the <%number#1-nth> minute", replaced);
        else if (replaced == 255)
            text = translated(short_form ? "Sub" : "Being taken off for a substitute");
        return;
    }
    case 0x766D6F72u: // 'vmor'
        if (short_form)
            details->get_morale_text(slot, text);
        return;
    case 0x76666974u: // 'vfit'
        if (short_form)
            text = with_number("<%number#1>%", details->get_condition(slot));
        return;
    case position_view:
        // The flag is inverted because this call takes true for the long form.
        details->get_position_text(slot, text, !short_form);
        return;
    case rating_view: {
        const double rating = details->get_rating(slot);
        if (match) {
            // A rating is shown for men who are playing or have been taken off, so an unused
            // substitute stays blank. It is rounded to a whole number: 7.4 shows as 7 and 7.5 as
            // 8.
            if (short_form && (on_pitch || details->has_been_taken_off(slot)))
                text = with_number("<%number#1>", static_cast<int32_t>(std::lround(rating)));
            return;
        }
        // Outside a match exactly 0.0 means no rating exists, and this is the one case in which
        // the rating view also gives a long text.
        if (rating == 0.0) {
            text = translated(short_form ? "n/a <COMMENT - abbreviation for not available (or not applicable)>"
                                         : "Not applicable");
            return;
        }
        if (short_form) {
            text = translated("<%fraction#1>");
            text.insert_fraction(1, rating);
        }
        return;
    }
    case 0x76676C73u: { // 'vgls'
        const int32_t goals = details->get_goals(slot);
        if (!short_form)
            return;
        // Outside a match the count is shown even when it is 0. In a match it needs at least one
        // goal and a man who is on the pitch or has been taken off, so a goalless player's cell is
        // blank.
        if (!match || ((on_pitch || details->has_been_taken_off(slot)) && goals > 0))
            text = with_number("<%number#1>", goals);
        return;
    }
    default:
        break;
    }
    const INSTRUCTION_VIEW *instruction = find_instruction_view(view);
    PLAYER_TACTICS tactics;
    // Instructions belong to men on the pitch. A substitute, an unknown view or tactics that
    // cannot be read all leave the text empty.
    if (!instruction || !on_pitch || !details->get_player_tactics(slot, tactics))
        return;
    const uint64_t word = instruction->set_piece ? tactics.set_piece_instructions : tactics.instructions;
    for (uint8_t i = 0; i < instruction->count; ++i) {
        // The 1 is widened before the shift because positions run up to 49; shifting a plain int
        // that far is undefined.
        const uint64_t bit = uint64_t(1) << instruction->bits[i];
        if ((word & bit) == 0)
            continue;
        STRING found;
        // The text functions take the mask as two 32-bit halves. Bit 34 gives low 0 and high 4;
        // bit 5 gives low 32 and high 0.
        const auto low = static_cast<uint32_t>(bit);
        const auto high = static_cast<uint32_t>(bit >> 32);
        if (instruction->set_piece)
            get_player_set_piece_text(found, low, high, short_form);
        else
            get_player_instruction_text(found, low, high, short_form);
        text = RAW_STRING(found.get_text());
        // Stops at the first set bit in the entry's order, so one text is shown even if several
        // bits of the group are set.
        return;
    }
}

// Sorts a drop by what was dragged, then leaves it to the matching drop method to judge the
// target. A read-only sheet takes the drop and changes nothing.
bool TEAM_SELECTION_PANEL::handle_drop(EVENT &event)
{
    if (is_read_only())
        return true;
    const auto *record = static_cast<const DRAG_RECORD *>(
        event.has_property(DRAG_RECORD::record_key) ? event.get_pointer(DRAG_RECORD::record_key) : nullptr);
    if (!record)
        return false;
    const auto *target = dynamic_cast<const WIDGET *>(event.get_handler(EVENT::target_key));
    // A drop on the table itself, and not on one of its cells, names no slot and is refused.
    if (!target || target == get_table())
        return false;
    const uint32_t target_kind = kind_of(target);
    const int32_t to = slot_of(target);
    // Markers from the pitch are recognised by the record's own kind, before the source widget is
    // looked at, and their id is a position in the tactic, not a slot of this sheet.
    if (record->has_property(kind_key) && record->get_value(kind_key).get_unsigned_long() == marker_kind)
        return drop_pitch_marker(record->get_value(id_key).get_short(), target_kind, to);
    const WIDGET *source = record->get_source();
    // The number button and the name label act alike as sources. An empty armband cell has a kind
    // but is not listed, so dragging from it does nothing.
    switch (kind_of(source)) {
    case number_row:
    case name_row:
        return drop_player(slot_of(source), target_kind, to);
    case captain_row:
        return drop_captain(target_kind, to);
    default:
        return false;
    }
}

// Called after a substitution has succeeded, so it sees the new state. If the selected slot is now
// off the pitch, the selection passes to the other slot: with a = 3, b = 14 and 14 selected but
// off the pitch, it becomes 3. If the selected slot is still on the pitch it stays put. Just the
// member changes; the rebuild that follows moves the table's row and publishes the slot.
void TEAM_SELECTION_PANEL::follow_selection(int32_t a, int32_t b)
{
    const bool a_on = details->is_player_on_pitch(static_cast<uint8_t>(a));
    const bool b_on = details->is_player_on_pitch(static_cast<uint8_t>(b));
    if ((a_on || a != selected_slot) && !b_on && b == selected_slot)
        selected_slot = static_cast<int16_t>(a);
    else if (a == selected_slot && !a_on)
        selected_slot = static_cast<int16_t>(b);
}

bool TEAM_SELECTION_PANEL::drop_player(int32_t from, uint32_t target_kind, int32_t to)
{
    // Checked before the casts to uint8_t below, where -1 would turn into 255.
    if (to < 0 || to >= slot_count || from < 0 || from >= slot_count)
        return false;
    // The target must be a number or a name, and somebody must be in its slot; a man cannot be
    // dropped on an empty row.
    if ((target_kind != number_row && target_kind != name_row) || !details->get_selected_person(uint8_t(to)))
        return false;
    // The snapshot has to come before the change, or undo would have the new line-up and not the
    // old one.
    details->push_undo_if_changed();
    if (details->substitute(static_cast<uint8_t>(from), static_cast<uint8_t>(to))) {
        // Must come before the rebuild, which would otherwise put the selection back on the slot
        // that has just left the pitch.
        follow_selection(from, to);
        rebuild();
        SCREEN::set_current_screen_property(sheet_drop_key, TYPED_VALUE::construct_unsigned_char(1));
    }
    return true;
}

// Answers true whether or not the armband moves, so a drop on an unsuitable target is taken
// without effect. The captain's own armband cell is not among the accepted targets.
bool TEAM_SELECTION_PANEL::drop_captain(uint32_t target_kind, int32_t to)
{
    // The range test stands before the cast and the lookup, and the new captain must be on the
    // pitch.
    if ((target_kind == name_row || target_kind == number_row || target_kind == no_captain_row) && to >= 0 &&
        to < slot_count && details->is_player_on_pitch(static_cast<uint8_t>(to))) {
        details->push_undo_if_changed();
        if (details->set_captain(static_cast<uint8_t>(to)))
            rebuild();
    }
    return true;
}

bool TEAM_SELECTION_PANEL::drop_pitch_marker(int32_t position, uint32_t target_kind, int32_t to)
{
    // The bound here is the one from TACTICS, for positions of the tactic, and not this panel's 23
    // slots.
    if (position < 0 || position >= TACTICS::slot_count)
        return false;
    // Translates the marker's position, by its flags, into the selection slot of the man playing
    // there. A negative result means nobody does, and both branches below then skip the change.
    const int32_t standing =
        details->get_player_for_position(details->working.info.tactic.get_position_flags(position));
    // A marker on a row with a man in it acts as if the man standing at that position had been
    // dragged there.
    if ((target_kind == number_row || target_kind == name_row) && to >= 0 && to < slot_count &&
        details->get_selected_person(static_cast<uint8_t>(to))) {
        details->push_undo_if_changed();
        if (standing >= 0 && details->substitute(static_cast<uint8_t>(standing), static_cast<uint8_t>(to))) {
            follow_selection(standing, to);
            rebuild();
        }
        // Published even when the substitution was refused or nobody stood there; the armband
        // branch below publishes on success alone.
        SCREEN::set_current_screen_property(sheet_drop_key, TYPED_VALUE::construct_unsigned_char(1));
        return true;
    }
    // A marker dropped on the captain's armband gives the armband to the man at that position.
    if (target_kind == captain_row) {
        details->push_undo_if_changed();
        if (standing >= 0 && details->set_captain(static_cast<uint8_t>(standing))) {
            SCREEN::set_current_screen_property(sheet_drop_key, TYPED_VALUE::construct_unsigned_char(1));
            rebuild();
        }
        return true;
    }
    // Any other target changes no selection, but the drop on the sheet is still published before
    // it is refused.
    SCREEN::set_current_screen_property(sheet_drop_key, TYPED_VALUE::construct_unsigned_char(1));
    return false;
}

namespace {

// Constructed during static initialisation, which enters the class among the widgets. It hands
// over the function and not the class info itself, so the info object can wait until it is first
// asked for.
const CLASS_INFO_ENTRY entered_team_selection_panel(class_entry_kinds::widgets,
                                                    &TEAM_SELECTION_PANEL::get_static_class_info);

} // namespace

/*
 * Draws small state-dependent buttons and turns clicks, drags and drops on the selection cell into
 * calls on the current club screen. Each class keeps an integer state that picks one of its shared
 * image sets. For the selection cell, setup turns a squad row into state, text, hint and click
 * action; a drag start writes the cell's kind and id into a record, and the cell dropped on reads
 * that record to choose between placing and swapping. The cells never edit the selection
 * themselves: the club screen is asked to.
 */
#include "game_panels/buttons/state_icons.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "foundation/typed_value.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_rows.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

namespace {

constexpr uint32_t pick_player_action = 0x706B706Cu;       // 'pkpl'
constexpr uint32_t choose_squad_action = 0x63686E73u;      // 'chns'
constexpr uint32_t competition_squad_action = 0x73706973u; // 'spis'
constexpr uint32_t squad_number_action = 0x6773716Eu;      // 'gsqn'
constexpr uint32_t unavailable_red = 0xFFE00000u;
constexpr uint32_t highlight_yellow = 0xFFFFF000u;

// Bits of a row's competition-squad byte.
constexpr uint8_t squad_removed = 1;
// Counts only while squad_removed is clear.
constexpr uint8_t squad_added = 2;
// Needed together with squad_removed for the "Out" text, but enough alone to colour an editable
// cell yellow.
constexpr uint8_t squad_marked = 4;
// When clear, the cell's click action carries no row.
constexpr uint8_t squad_changeable = 8;

// The new set belongs to the caller. The callers here keep it in function-local statics, so each
// picture set is created once, is shared by every button of the class and lives until the program
// ends.
STATE_IMAGE_SET *look(const char *name, bool over, bool fixed_width, bool fixed_height)
{
    return new STATE_IMAGE_SET(RAW_STRING(name), over, fixed_width, fixed_height);
}

void set_small_text(LABELLED_BUTTON &button, uint32_t style)
{
    button.get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(style | FONT_SPEC_FLAGS::small));
    button.get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
}

// Goes through the whole rectangle so that position and height stay as they were.
void set_width(WIDGET &widget, int16_t width)
{
    RECTANGLE r = widget.get_rectangle();
    r.width = width;
    widget.set_rectangle(r);
}

// Null when the event carries no record. The cast is unchecked, so whoever sets record_key must
// store a DRAG_RECORD there.
DRAG_RECORD *record_of(const EVENT &event)
{
    if (!event.has_property(DRAG_RECORD::record_key))
        return nullptr;
    return static_cast<DRAG_RECORD *>(event.get_pointer(DRAG_RECORD::record_key));
}

// 0 equals neither place_kind nor player_kind, so a drag that names no kind highlights nothing and
// its drop changes nothing.
uint32_t dragged_kind(const DRAG_RECORD &record)
{
    return record.has_property(PICKED_BUTTON::kind_key)
               ? record.get_value(PICKED_BUTTON::kind_key).get_unsigned_long()
               : 0;
}

// -1 stands for a missing key; it is also what a click on a place passes as the player.
int32_t dragged_value(const DRAG_RECORD &record, uint32_t key)
{
    return record.has_property(key) ? record.get_value(key).get_long() : -1;
}

// Null while a screen of another type is current, so callers test the result before use.
TEAM_SCREEN *club_screen()
{
    return dynamic_cast<TEAM_SCREEN *>(SCREEN::get_current_screen());
}

bool is_place(int32_t state)
{
    return state == PICKED_BUTTON::filled_place || state == PICKED_BUTTON::empty_place;
}

bool is_player(int32_t state)
{
    return state == PICKED_BUTTON::unplaced_player || state == PICKED_BUTTON::placed_player;
}

// The click action, with the row as 'pers' when asked.
ACTION_EVENT action_event(uint32_t action, const TS_SQUAD_PLAYER *row)
{
    ACTION_EVENT event(action);
    if (row)
        event.set_value(PICKED_BUTTON::person_key,
                        TYPED_VALUE::construct_pointer(const_cast<TS_SQUAD_PLAYER *>(row)));
    return event;
}

} // namespace

PERSISTENT *PICKED_BUTTON::CLASS_INFO::create() const
{
    return new PICKED_BUTTON;
}

// The object is made on the first call, whenever that comes, and is never deleted, so the
// reference stays valid during static initialisation and shutdown alike.
const PERSISTANT_CLASS_INFO &PICKED_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PICKED_BUTTON::PICKED_BUTTON()
{
    set_small_text(*this, FONT_SPEC_FLAGS::control);
    set_width(*this, 40);
    set_draggable(false);
}

// The four sets are created together on the first call. A state outside the enum falls to the
// default and looks like an unplaced player.
STATE_IMAGE_SET &PICKED_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET *filled = look("picked/filled", true, false, true);
    static STATE_IMAGE_SET *empty = look("picked/empty", true, false, true);
    static STATE_IMAGE_SET *picked = look("picked/picked", true, false, true);
    static STATE_IMAGE_SET *unpicked = look("picked/unpicked", true, false, true);
    switch (state) {
    case filled_place:
        return *filled;
    case empty_place:
        return *empty;
    case placed_player:
        return *picked;
    default:
        return *unpicked;
    }
}

void PICKED_BUTTON::set_state(int32_t new_state)
{
    state = new_state;
    if (state != unplaced_player)
        set_draggable(true);
    invalidate();
}

// The base class never sees state_key; the state lives in this class's member and changes through
// set_state, which also redraws.
bool PICKED_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == state_key) {
        set_state(value.get_long());
        return true;
    }
    return LABELLED_BUTTON::set_property(key, value);
}

bool PICKED_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key) {
        value = TYPED_VALUE::construct_long(state);
        return true;
    }
    return LABELLED_BUTTON::get_property(key, value);
}

// The widget id has two meanings here: a place index in the two place states, a person's number in
// the two player states. Each branch therefore settles the state before it uses get_subject.
bool PICKED_BUTTON::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        if (is_place(state)) {
            // The player is passed as -1, since a click on a place names none. The click counts as
            // handled even when no club screen is current.
            if (TEAM_SCREEN *screen = club_screen())
                screen->place_player(-1, get_subject());
            return true;
        }
        return LABELLED_BUTTON::handle_event(type, event);
    case DRAG_RECORD::start_type:
        // An unplaced player adds no kind to the record, so dragged_kind finds none and the cells
        // ignore such a drag.
        if (DRAG_RECORD *record = record_of(event)) {
            if (is_place(state)) {
                record->set_value(kind_key, TYPED_VALUE::construct_unsigned_long(place_kind));
                record->set_value(index_key, TYPED_VALUE::construct_long(get_subject()));
            } else if (state == placed_player) {
                record->set_value(kind_key, TYPED_VALUE::construct_unsigned_long(player_kind));
                record->set_value(person_key, TYPED_VALUE::construct_long(get_subject()));
            }
        }
        return true;
    case DRAG_RECORD::enter_type:
        if (const DRAG_RECORD *record = record_of(event)) {
            const uint32_t kind = dragged_kind(*record);
            // A player dragged back over its own cell gets no highlight, in line with on_drop,
            // which ignores a player dropped on itself.
            if (kind == place_kind ||
                (kind == player_kind && dragged_value(*record, person_key) != get_subject())) {
                add_flags(WIDGET_FLAGS::mouse_over);
                invalidate();
            }
        }
        return true;
    case DRAG_RECORD::drop_type:
        // The result is not used: a drop is reported as handled even without a record or a club
        // screen.
        on_drop(event);
        return true;
    default:
        return LABELLED_BUTTON::handle_event(type, event);
    }
}

// The pair of target state and dragged kind picks the call. Player 812 dropped on place 4 gives
// place_player(812, 4), and place 4 dropped on player 812 gives the same call, so the direction of
// the drag does not matter. Two places, or two different players, are swapped.
bool PICKED_BUTTON::on_drop(EVENT &event)
{
    const DRAG_RECORD *record = record_of(event);
    TEAM_SCREEN *screen = club_screen();
    if (!record || !screen)
        return false;
    const uint32_t kind = dragged_kind(*record);
    const int32_t subject = get_subject();
    if (is_place(state)) {
        if (kind == player_kind)
            screen->place_player(dragged_value(*record, person_key), subject);
        else if (kind == place_kind)
            screen->swap_places(subject, dragged_value(*record, index_key));
    } else if (is_player(state)) {
        if (kind == player_kind) {
            const int32_t other = dragged_value(*record, person_key);
            if (other != subject)
                screen->swap_players(subject, other);
        } else if (kind == place_kind) {
            screen->place_player(subject, dragged_value(*record, index_key));
        }
    }
    return true;
}

// Works in two passes. The first sets state, text and colour for every cell; the second, for
// editable cells only, adds the click action and whatever hint, context menu or colour the view
// needs. The hint is cleared between them, so a cell that becomes read-only keeps no old hint. The
// second pass must come later because the side-picking hint depends on the state found in the
// first.
void PICKED_BUTTON::setup(const TS_PLAYER_SELECTION *selection, int32_t count, const TS_SQUAD_PLAYER &row,
                          uint8_t view_type, bool editable)
{
    RAW_STRING text;
    switch (view_type) {
    case squad_views::pick_side:
        // A null selection or a row without a person skips the search; otherwise such a row could
        // match a place that has no person either. The first match ends the loop.
        for (int32_t i = 0; selection && row.person && i < count; ++i)
            if (selection[i].person == row.person) {
                text = selection[i].position;
                // Only an editable cell can be dragged: the flag follows below.
                state = placed_player;
                invalidate();
                break;
            }
        if (row.is_unavailable())
            set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(unavailable_red)));
        break;
    case squad_views::national_squad:
        TEAM_BASE::get_squad_type_label(row.national_squad_kind, text, true);
        break;
    case squad_views::competition_squad:
        // The removed bit rules out "In", and alone it shows nothing. A byte of 5 (removed and
        // marked) gives "Out", 2 (added) gives "In", and 3 (removed and added) gives no text.
        if ((row.competition_squad & squad_removed) && (row.competition_squad & squad_marked))
            text.translate("Out<COMMENT - removed from european squad>", 0);
        else if (!(row.competition_squad & squad_removed) && (row.competition_squad & squad_added))
            text.translate("In<COMMENT - added to european squad>", 0);
        break;
    case squad_views::squad_numbers:
        // -1 means no number and leaves the text empty. Lower values encode a number n as -(n +
        // 2): -2 shows 0 and -9 shows 7. The second pass paints these yellow when the cell is
        // editable.
        if (row.squad_number != -1) {
            text = RAW_STRING("<%number#1>");
            text.insert_number(1, row.squad_number < -1 ? -(row.squad_number + 2) : row.squad_number);
        }
        break;
    default:
        break;
    }
    // Done after the switch so that the text of every view passes through it.
    text.strip_link_markup();
    set_property(text_key, TYPED_VALUE::construct_string(text));
    set_property(hint_key, TYPED_VALUE::construct_string(RAW_STRING()));
    if (!editable)
        return;

    RAW_STRING hint;
    switch (view_type) {
    case squad_views::pick_side: {
        EVENT click = action_event(pick_player_action, &row);
        set_property(click_event_key, TYPED_VALUE::construct_pointer(&click));
    }
        // As a button property this key holds the row's address, whereas in a drag record the same
        // key holds a person's number; the two must not be read alike. Const is cast away to fit
        // the plain pointer, and the row is not written here.
        set_property(person_key, TYPED_VALUE::construct_pointer(const_cast<TS_SQUAD_PLAYER *>(&row)));
        add_flags(WIDGET_FLAGS::context_menu);
        hint.translate(
            state == placed_player
                ? " Left click to remove the players position\nRight click to choose position from the "
                  "list\nDrag to another player to switch positions"
                : " Left click to assign next available position to the player\nRight click to choose "
                  "position from the list",
            0);
        set_property(hint_key, TYPED_VALUE::construct_string(hint));
        break;
    case squad_views::national_squad: {
        EVENT click = action_event(choose_squad_action, &row);
        set_property(click_event_key, TYPED_VALUE::construct_pointer(&click));
        break;
    }
    case squad_views::competition_squad: {
        // A row that may not be changed still gets the action, but without the row attached.
        EVENT click = action_event(competition_squad_action,
                                   (row.competition_squad & squad_changeable) ? &row : nullptr);
        set_property(click_event_key, TYPED_VALUE::construct_pointer(&click));
        if (row.competition_squad & squad_marked)
            set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(highlight_yellow)));
        break;
    }
    case squad_views::squad_numbers: {
        // The action itself carries no row, only an index of -1; the row is attached to the button
        // through person_key below.
        EVENT click = action_event(squad_number_action, nullptr);
        click.set_value(index_key, TYPED_VALUE::construct_long(-1));
        set_property(click_event_key, TYPED_VALUE::construct_pointer(&click));
        if (row.squad_number < -1)
            set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(highlight_yellow)));
        set_property(person_key, TYPED_VALUE::construct_pointer(const_cast<TS_SQUAD_PLAYER *>(&row)));
        add_flags(WIDGET_FLAGS::context_menu);
        break;
    }
    default:
        break;
    }
    // The search above assigns the state directly and so bypasses set_state, which would have made
    // the cell draggable. Read-only cells have already returned.
    if (state != unplaced_player)
        set_draggable(true);
}

PERSISTENT *PLAYER_STATUS_BUTTON::CLASS_INFO::create() const
{
    return new PLAYER_STATUS_BUTTON;
}

const PERSISTANT_CLASS_INFO &PLAYER_STATUS_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PLAYER_STATUS_BUTTON::PLAYER_STATUS_BUTTON()
{
    set_small_text(*this, FONT_SPEC_FLAGS::control);
    set_draggable(false);
}

STATE_IMAGE_SET &PLAYER_STATUS_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET *sets[] = {
        look("status/cant_play_bad", false, true, true), look("status/cant_play", false, true, true),
        look("status/shouldnt_play", false, true, true), look("status/warning", false, true, true),
        look("status/advisory", false, true, true),
    };
    // States 0 to 3 have a picture each; any other value takes the fifth, including the initial 5
    // before setup has run.
    return *sets[state >= 0 && state <= 3 ? state : 4];
}

void PLAYER_STATUS_BUTTON::setup(const TS_SQUAD_PLAYER &row, uint8_t view_type)
{
    // The same view type goes to get_status and get_status_texts, so that picture and texts
    // describe the same view.
    state = row.get_status(view_type);
    if (state == TS_SQUAD_PLAYER::no_status) {
        hide();
        return;
    }
    show();
    RAW_STRING text;
    RAW_STRING explanation;
    row.get_status_texts(view_type, text, explanation);
    set_property(text_key, TYPED_VALUE::construct_string(text));
    set_property(hint_key, TYPED_VALUE::construct_string(explanation));
    set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(status_colour)));
    // Starts as action 0 for get_status_action to fill in; the click event is set only when that
    // call returns true.
    ACTION_EVENT action(0);
    if (row.get_status_action(action))
        set_property(click_event_key, TYPED_VALUE::construct_pointer(&action));
    invalidate();
}

PERSISTENT *TACTIC_BUTTON::CLASS_INFO::create() const
{
    return new TACTIC_BUTTON;
}

const PERSISTANT_CLASS_INFO &TACTIC_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TACTIC_BUTTON::TACTIC_BUTTON()
{
    set_small_text(*this, FONT_SPEC_FLAGS::text);
    set_width(*this, 40);
    set_draggable(true);
}

STATE_IMAGE_SET &TACTIC_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET *on = look("tactics/on", true, false, true);
    static STATE_IMAGE_SET *off = look("tactics/off", true, false, true);
    // Zero is the "on" state, the reverse of an ordinary flag, and every other value is "off".
    return state == 0 ? *on : *off;
}

// Unlike on the selection cell, a new state changes only the picture: this button is draggable
// from construction on.
bool TACTIC_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == state_key) {
        state = value.get_long();
        invalidate();
        return true;
    }
    return LABELLED_BUTTON::set_property(key, value);
}

bool TACTIC_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key) {
        value = TYPED_VALUE::construct_long(state);
        return true;
    }
    return LABELLED_BUTTON::get_property(key, value);
}

PERSISTENT *TACTIC_STATUS_BUTTON::CLASS_INFO::create() const
{
    return new TACTIC_STATUS_BUTTON;
}

const PERSISTANT_CLASS_INFO &TACTIC_STATUS_BUTTON::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TACTIC_STATUS_BUTTON::TACTIC_STATUS_BUTTON()
{
    set_small_text(*this, FONT_SPEC_FLAGS::control);
    set_draggable(false);
}

STATE_IMAGE_SET &TACTIC_STATUS_BUTTON::get_default_state_images() const
{
    static STATE_IMAGE_SET *yellow = look("tactics/yellow_card", false, true, true);
    static STATE_IMAGE_SET *red = look("tactics/red_card", false, true, true);
    static STATE_IMAGE_SET *injured = look("tactics/injured", false, true, true);
    // 0 is a yellow card and 1 a red one; any other value, such as the initial 2, shows the injury
    // picture.
    return state == 0 ? *yellow : state == 1 ? *red : *injured;
}

// Uses the same key as the other buttons here, but with its own numbering, so a state value cannot
// be carried over from one class to another.
bool TACTIC_STATUS_BUTTON::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == state_key) {
        state = value.get_long();
        invalidate();
        return true;
    }
    return LABELLED_BUTTON::set_property(key, value);
}

bool TACTIC_STATUS_BUTTON::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == state_key) {
        value = TYPED_VALUE::construct_long(state);
        return true;
    }
    return LABELLED_BUTTON::get_property(key, value);
}

namespace {

// Nothing refers to these four objects by name; constructing them enters the classes under the
// widget kind. They pass the accessor functions, whose statics are made on demand, so the order of
// initialisation between source files does not matter.
const CLASS_INFO_ENTRY entered_picked_button(class_entry_kinds::widgets,
                                             &PICKED_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_player_status_button(class_entry_kinds::widgets,
                                                    &PLAYER_STATUS_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_tactic_button(class_entry_kinds::widgets,
                                             &TACTIC_BUTTON::get_static_class_info);
const CLASS_INFO_ENTRY entered_tactic_status_button(class_entry_kinds::widgets,
                                                    &TACTIC_STATUS_BUTTON::get_static_class_info);

} // namespace

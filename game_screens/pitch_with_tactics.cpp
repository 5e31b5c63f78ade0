/*
 * Turns the cells of a working tactic into pitch markers, and turns clicks, hovers and drags on
 * them into edits of the TS_TACTICS_DETAILS it points to. One index ties it together: icon i draws
 * the cell in markers[i], a pairing that set_details builds and that the pointer lookups,
 * refresh_markers and draw_runs rely on. A marker drag passes through start_drag, track_run_drag
 * and handle_drop; what is dragged travels in the DRAG_RECORD, while the preview fields hold only
 * what is shown meanwhile. Each edit calls push_undo_if_changed before it touches the details,
 * then reports itself through a screen property. Markers are relabelled at once by
 * refresh_markers, or at the next draw when refresh_needed is set.
 */
#include "game_screens/pitch_with_tactics.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_screens/person_screen.h"
#include "match/tactics.h"
#include "match/ts_tactics_details.h"
#include "platform/image.h"
#include "platform/image_base.h"
#include "screen_framework/screen.h"
#include "widgets/basic_button.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/widget.h"

#include <cmath>

namespace {

// Clicks are tested for the right button under this key, drags under DRAG_RECORD::buttons_key,
// which is why wants_run takes the key as an argument.
constexpr uint32_t old_buttons_key = 0x6F627473u; // 'obts'
constexpr uint32_t transfer_page = 0x70786672u;   // 'pxfr'
constexpr uint8_t shift_modifier = 0x1;
constexpr uint32_t right_button = 0x2;
constexpr int32_t arrow_inset = 12;
constexpr double barb_length = 8.0;
constexpr double barb_angle = 0.39269908169872414;

// An outfield cell is one row bit joined with one column bit: 0x8 | 0x200 = 0x208 is the third
// line's middle cell. The order matters, since the index of a bit here is also the index into the
// fraction tables below.
constexpr uint16_t rows[] = {0x2, 0x4, 0x8, 0x10, 0x20, 0x40};
constexpr uint16_t columns[] = {0x80, 0x100, 0x200, 0x400, 0x800};
constexpr double row_fractions[] = {0.13, 0.22333, 0.39667, 0.55667, 0.72322, 0.88997};
constexpr double column_fractions[] = {0.125, 0.375, 0.5, 0.625, 0.875};
// Used instead of column_fractions when a cell's line is spread; the middle column stays at 0.5 in
// both, so only the other four move outwards.
constexpr double spread_column_fractions[] = {0.1, 0.3, 0.5, 0.7, 0.9};
// Where the goalkeeper stands along the pitch, as a share of its length.
constexpr double goalkeeper_fraction = 0.045;

constexpr COLOUR no_team_colour{0xFF0030A0u}; // (0, 48, 160)
constexpr COLOUR away_colour{0xFF008030u};    // (0, 128, 48)
constexpr COLOUR goalkeeper_colour{0xFFE0C000u};
constexpr COLOUR faint_colour{0xFF909090u};

const char *const hint_text =
    "Left drag to change position on the pitch\nRight drag to adjust runs the player will make";

// Matches the whole value, so 0 or several bits joined give -1, which get_position_point turns
// into the parked point.
int32_t index_of(const uint16_t *bits, int32_t count, uint16_t bit)
{
    for (int32_t i = 0; i < count; ++i)
        if (bits[i] == bit)
            return i;
    return -1;
}

// Either the shift modifier or the right button asks for a run rather than a move, so a run can
// also be set with the left button alone.
bool wants_run(const EVENT &event, uint32_t buttons_key)
{
    return (event.get_value(DRAG_RECORD::modifiers_key).get_unsigned_char() & shift_modifier) != 0 ||
           (event.get_value(buttons_key).get_unsigned_long() & right_button) != 0;
}

// Null when the event carries no record; callers test for that before they read the dragged
// marker's fields.
DRAG_RECORD *record_of(const EVENT &event)
{
    if (!event.has_property(DRAG_RECORD::record_key))
        return nullptr;
    return static_cast<DRAG_RECORD *>(event.get_pointer(DRAG_RECORD::record_key));
}

// The source row of a drag from the team sheet: the kind and slot its dragged cell
// carries; false for any other source.
bool read_sheet_row(const DRAG_RECORD &record, uint32_t &kind, int32_t &slot)
{
    // The row kind is asked of the widget the drag began on, not of the record, so a record
    // without a source is not a sheet row.
    const WIDGET *source = record.get_source();
    TYPED_VALUE value;
    if (!source || !source->get_property(PITCH_WITH_TACTICS::row_kind_key, value))
        return false;
    kind = value.get_unsigned_long();
    // A row with a kind but no slot still counts as a sheet row; its slot of -1 then keeps
    // handle_drop from making a substitution.
    slot = source->get_property(PITCH_WITH_TACTICS::id_key, value) ? value.get_long() : -1;
    return true;
}

COLOUR team_colour(const TEAM_BASE *team, bool foreground)
{
    // Only a TEAM has colours of its own to read. Null or another kind of TEAM_BASE fails the cast
    // and falls back to white on no_team_colour.
    const auto *side = dynamic_cast<const TEAM *>(team);
    if (!side)
        return foreground ? colour_white : no_team_colour;
    return COLOUR(foreground ? side->get_foreground_colour(0) : side->get_background_colour(0));
}

} // namespace

PERSISTENT *PITCH_WITH_TACTICS::CLASS_INFO::create() const
{
    return new PITCH_WITH_TACTICS;
}

const PERSISTANT_CLASS_INFO &PITCH_WITH_TACTICS::get_static_class_info()
{
    // Built on the first call and never deleted, so the reference stays valid for as long as the
    // program runs, even while other statics are being destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PITCH_WITH_TACTICS::PITCH_WITH_TACTICS()
{
    register_for_updates();
    set_draggable(true);
    // Discs two yards across, large enough for their numbers.
    set_property(person_radius_key, TYPED_VALUE::construct_double(2.0));
}

bool PITCH_WITH_TACTICS::is_editable() const
{
    // The handlers rely on this for two things: that details is not null, so they can use it
    // without a further test, and that its mark of 0 permits changes.
    return details && details->mark == 0;
}

void PITCH_WITH_TACTICS::set_changed(uint32_t key)
{
    // Writes 1 as a signal on the current screen; the change itself is already in the details by
    // the time this is called.
    SCREEN::set_current_screen_property(key, TYPED_VALUE::construct_unsigned_char(1));
}

// Works from the cell alone, whether or not anyone stands there. On a pitch 70 wide and 100 long,
// 0x108 is row index 2 and column index 1: x = 70 * 0.375 = 26.25 and y = 100 * 0.39667 = 39.667.
// If its line is spread, x is 70 * 0.3 = 21.
PITCH_POSITION PITCH_WITH_TACTICS::get_position_point(uint16_t flags) const
{
    uint16_t row = 0;
    uint16_t column = 0;
    TS_TACTICS_DETAILS::split_position_flags(flags, row, column);
    // Tested before the tables are searched, because the goalkeeper's row is not in them and would
    // come out as parked.
    if (row == position_bits::goalkeeper)
        return PITCH_POSITION{get_model_width() * 0.5, get_model_length() * goalkeeper_fraction, 0.0};
    const int32_t r = index_of(rows, 6, row);
    const int32_t c = index_of(columns, 5, column);
    if (r < 0 || c < 0)
        return PITCH_POSITION{parked, parked, 0.0};
    const bool spread = details && details->get_position_spread(flags);
    const double across = spread ? spread_column_fractions[c] : column_fractions[c];
    return PITCH_POSITION{get_model_width() * across, get_model_length() * row_fractions[r], 0.0};
}

int32_t PITCH_WITH_TACTICS::find_marker(uint16_t flags) const
{
    // 0 is refused because entries of markers that have not been filled are 0 too and would match
    // it.
    for (int32_t i = 0; flags != 0 && i < marker_count; ++i)
        if (markers[i] == flags)
            return i;
    return -1;
}

uint16_t PITCH_WITH_TACTICS::get_marker_flags(int32_t marker) const
{
    // The count_icons test matters after set_details(nullptr): the icons are gone but markers
    // still holds the old cells, and 0 must come back for them.
    return marker >= 0 && marker < marker_count && marker < count_icons() ? markers[marker] : 0;
}

// Rebuilds everything from nothing. Icons are removed before the new ones are added so that their
// indexes start again in step with markers, and any preview is dropped because it belonged to the
// former details.
void PITCH_WITH_TACTICS::set_details(TS_TACTICS_DETAILS *new_details)
{
    details = new_details;
    clear_preview();
    remove_all_icons();
    if (details) {
        const TEAM_BASE *team = details->working.info.get_team();
        // Side 1 gets the fixed away colours whatever its team; any other side is drawn in its
        // team's own.
        if (details->side == 1)
            set_kit_colours(side_kit, away_colour, colour_black, colour_white);
        else
            set_kit_colours(side_kit, team_colour(team, false), team_colour(team, true), team_colour(team, true));
        set_kit_colours(goalkeeper_kit, goalkeeper_colour, colour_black, colour_black);
        set_kit_colours(faint_kit, faint_colour, colour_white, colour_white);
        const RAW_STRING dash("-");
        int32_t count = 0;
        // Adds one icon and records its cell at the next place in markers. The dash is only a
        // first label, replaced when refresh_markers runs.
        const auto add_marker = [&](uint16_t flags) {
            const int16_t icon = add_player(dash, &dash, side_kit, nullptr);
            if (icon < 0 || count >= marker_count)
                return;
            markers[count++] = flags;
            clear_icon_flags(icon, PERSON_ICON_FLAGS::shadow | PERSON_ICON_FLAGS::screen_mark);
        };
        // The goalkeeper is marker 0 and the rest follow line by line, so row index r and column
        // index c give marker 1 + 5 * r + c; 0x208 is 1 + 10 + 2 = 13. The total, 1 + 6 * 5 = 31,
        // fills markers exactly, so another row or column needs a larger marker_count.
        add_marker(position_bits::goalkeeper);
        for (const uint16_t row : rows)
            for (const uint16_t column : columns)
                add_marker(static_cast<uint16_t>(row | column));
    }
    // The markers are only placed and labelled at the next draw; until then the new icons carry
    // their dashes.
    refresh_needed = true;
    invalidate();
}

// Brings each icon into line with the details: a cell without a position or player is emptied, an
// occupied one gets its place, kit, opacity and text. It reads preview_started, so that flag must
// be set or cleared before the call.
void PITCH_WITH_TACTICS::refresh_markers()
{
    if (!details)
        return;
    for (int32_t i = 0; i < marker_count && i < count_icons(); ++i) {
        const uint16_t flags = markers[i];
        const int32_t position = details->find_position(flags);
        // The player is looked up only when the tactic has a position in this cell; otherwise -1
        // stands for nobody.
        const int32_t slot = position >= 0 ? details->get_player_for_position(flags) : -1;
        PITCH_ICON *icon = get_icon(i);
        if (position < 0 || slot < 0) {
            clear_icon_flags(i, PERSON_ICON_FLAGS::show_label);
            set_icon_kit(i, faint_kit);
            set_icon_alpha(i, empty_opacity);
            set_icon_number(i, RAW_STRING(""));
            // A cell is a place to drop on only while something is being dragged.
            if (preview_started || (icon && icon->is_selected()))
                set_icon_position(i, get_position_point(flags), 0);
            else
                set_icon_position(i, PITCH_POSITION{parked, parked, 0.0}, 0);
            continue;
        }
        set_icon_position(i, get_position_point(flags), 0);
        STRING position_text;
        details->working.info.tactic.get_position_string(position, position_text, "no-sides");
        const RAW_STRING position_label(position_text.get_text());
        const bool injured = details->is_injured(static_cast<uint8_t>(slot));
        // The goalkeeper's cell keeps its kit even when he is injured, so there the injury shows
        // only in the lower opacity set next.
        set_icon_kit(i, flags == position_bits::goalkeeper ? goalkeeper_kit : injured ? faint_kit : side_kit);
        set_icon_alpha(i, injured ? injured_opacity : 255);
        auto *player = dynamic_cast<PLAYER_ICON *>(icon);
        // A slot can be in the formation with nobody chosen for it; the marker then shows the
        // position's text and no name label.
        if (details->get_selected_person(static_cast<uint8_t>(slot))) {
            const uint8_t number = details->get_squad_number(static_cast<uint8_t>(slot));
            RAW_STRING main_text;
            // A squad number of 0 or 255 is not shown as a number; the position's text stands in
            // for it.
            if (number != 255 && number != 0)
                main_text.assign_number(number);
            else
                main_text = position_label;
            set_icon_number(i, main_text);
            RAW_STRING name;
            details->get_person_text(static_cast<uint8_t>(slot), name, "surname");
            if (player)
                player->set_name(name);
            set_icon_flags(i, PERSON_ICON_FLAGS::show_label);
        } else {
            set_icon_number(i, position_label);
            if (player)
                player->set_name(position_label);
            clear_icon_flags(i, PERSON_ICON_FLAGS::show_label);
        }
    }
    invalidate();
}

// Finds the marker at the event's point: the icon actually hit, or with near the closest one
// within near_pixels. Clicks, hovers and drag starts ask for a hit, drops and run previews for the
// nearest. The result is -1 or a valid index into markers, so callers need only test for a
// negative.
int32_t PITCH_WITH_TACTICS::marker_under(const EVENT &event, bool near) const
{
    if (!event.has_property(DRAG_RECORD::position_key))
        return -1;
    const POINT point = event.get_value(DRAG_RECORD::position_key).get_coordinate();
    const int16_t icon = near ? nearest_icon(point, near_pixels) : icon_at(point);
    return icon >= 0 && icon < marker_count ? icon : -1;
}

bool PITCH_WITH_TACTICS::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case EVENT::click_type:
        return handle_click(event);
    case EVENT::double_click_type:
        return handle_double_click(event);
    case DRAG_RECORD::start_type:
        return start_drag(event);
    case DRAG_RECORD::drag_type:
        return track_run_drag(event);
    case DRAG_RECORD::over_type: {
        const DRAG_RECORD *record = record_of(event);
        // True only for a drag whose record holds the marker kind that start_drag wrote.
        return record && record->has_property(kind_key) &&
               record->get_value(kind_key).get_unsigned_long() == marker_kind;
    }
    case DRAG_RECORD::drop_type:
        return handle_drop(event);
    case DRAG_RECORD::enter_type:
    case DRAG_RECORD::exit_type:
        return false;
    case refresh_type:
        refresh_needed = true;
        invalidate();
        return true;
    case hover_type: {
        // The base names the man under the pointer; this pitch says what can be done.
        const bool handled = PITCH_WITH_PLAYERS::handle_event(type, event);
        // Runs after the base has handled the hover, and its outcome does not alter the result
        // returned.
        show_hint(event);
        return handled;
    }
    case update_type:
        handle_update(event);
        // Leaves the switch rather than returning, so the base class sees the update as well.
        break;
    default:
        break;
    }
    return PITCH_WITH_PLAYERS::handle_event(type, event);
}

void PITCH_WITH_TACTICS::handle_update(const EVENT &event)
{
    // The event only says that the property changed; the pointer is read from the screen. If it is
    // absent or not a pointer, null is passed on and the pitch is emptied.
    if (event.has_property(details_key)) {
        TYPED_VALUE value;
        const bool present = SCREEN::get_current_screen_property(details_key, value) &&
                             value.get_type() == TYPED_VALUE::type_pointer;
        set_details(present ? static_cast<TS_TACTICS_DETAILS *>(value.get_pointer()) : nullptr);
    }
    if (event.has_property(sheet_drop_key)) {
        // A marker's drag may end on the team sheet, where handle_drop is not called. Clearing the
        // preview first lets the refresh park the empty cells again.
        clear_preview();
        refresh_markers();
    }
    if (event.has_property(undone_key) && is_shown())
        refresh_markers();
}

bool PITCH_WITH_TACTICS::handle_click(EVENT &event)
{
    // Read-only details still consume the click, as does a click on no marker or on an empty cell.
    if (!is_editable())
        return true;
    const int32_t marker = marker_under(event, false);
    if (marker < 0 || details->find_position(markers[marker]) < 0)
        return true;
    details->push_undo_if_changed();
    if (wants_run(event, old_buttons_key)) {
        // A run from a cell to itself stands for no run; draw_runs skips it.
        details->set_run(markers[marker], markers[marker]);
        set_changed(run_changed_key);
        refresh_needed = true;
        invalidate();
        return true;
    }
    // A plain click changes nothing in the tactic; it only tells the screen which slot was picked.
    const int32_t slot = details->get_player_for_position(markers[marker]);
    SCREEN::set_current_screen_property(picked_slot_key, TYPED_VALUE::construct_short(static_cast<int16_t>(slot)));
    return true;
}

bool PITCH_WITH_TACTICS::handle_double_click(EVENT &event)
{
    if (!is_editable())
        return true;
    const int32_t marker = marker_under(event, false);
    // A double click with shift or the right button is left out, since those clicks are commands
    // about runs.
    if (marker < 0 || details->find_position(markers[marker]) < 0 || wants_run(event, old_buttons_key))
        return true;
    const int32_t slot = details->get_player_for_position(markers[marker]);
    if (PERSON *person = slot >= 0 ? details->get_selected_person(static_cast<uint8_t>(slot)) : nullptr)
        goto_screen(new PERSON_SCREEN(person, transfer_page, 0));
    return true;
}

// Answers through allowed_key whether the drag may begin, and fills the record that the later
// steps read. Only a marker whose cell holds a position can be dragged; empty cells and bare grass
// are refused.
bool PITCH_WITH_TACTICS::start_drag(EVENT &event)
{
    if (!is_editable()) {
        event.set_value(DRAG_RECORD::allowed_key, TYPED_VALUE::construct_long(0));
        return false;
    }
    event.set_value(DRAG_RECORD::allowed_key, TYPED_VALUE::construct_long(1));
    const int32_t marker = marker_under(event, false);
    const int32_t position = marker >= 0 ? details->find_position(markers[marker]) : -1;
    DRAG_RECORD *record = record_of(event);
    if (position < 0 || !record) {
        event.set_value(DRAG_RECORD::allowed_key, TYPED_VALUE::construct_long(0));
        return true;
    }
    record->set_value(kind_key, TYPED_VALUE::construct_unsigned_long(marker_kind));
    // The record keeps both the position's index, used to tell whether the pointer is back on its
    // own marker, and the cell's flags, used to make the change.
    record->set_value(id_key, TYPED_VALUE::construct_short(static_cast<int16_t>(position)));
    record->set_value(icon_key, TYPED_VALUE::construct_pointer(get_icon(marker)));
    record->set_value(cell_key, TYPED_VALUE::construct_unsigned_short(markers[marker]));
    if (PITCH_ICON *icon = get_icon(marker)) {
        auto *image = new IMAGE;
        icon->draw_into(*image, true);
        event.set_value(DRAG_RECORD::image_key, TYPED_VALUE::construct_pointer(image));
    }
    // Set before refresh_markers, which then brings the empty cells in from the parked point as
    // faint places to drop on.
    preview_started = true;
    preview_target_set = false;
    preview_start = get_position_point(markers[marker]);
    dragged_position = static_cast<int16_t>(position);
    refresh_markers();
    invalidate();
    return true;
}

// Keeps the preview arrow in step with the pointer during a run drag. It changes no details;
// handle_drop works out the final cell again from its own event.
bool PITCH_WITH_TACTICS::track_run_drag(EVENT &event)
{
    if (!is_editable() || !wants_run(event, DRAG_RECORD::buttons_key))
        return false;
    const int32_t marker = marker_under(event, true);
    if (marker < 0) {
        if (preview_target_set) {
            preview_target_set = false;
            invalidate();
        }
        return false;
    }
    const DRAG_RECORD *record = record_of(event);
    if (!record || !record->has_property(kind_key) || record->get_value(kind_key).get_unsigned_long() != marker_kind)
        return false;
    const uint16_t from = record->get_value(cell_key).get_unsigned_short();
    const int16_t dragged = record->get_value(id_key).get_short();
    const int32_t hovered = details->find_position(markers[marker]);
    // Back over its own marker there is no run to show. An empty cell gives -1, which cannot
    // match, because start_drag never records a negative position.
    if (hovered == dragged) {
        preview_target_set = false;
        invalidate();
        return true;
    }
    PITCH_POSITION start;
    PITCH_POSITION end;
    get_run_points(from, markers[marker], start, end);
    // The nearest marker stays the same over many pointer moves, so an unchanged end point avoids
    // a redraw for each.
    if (preview_target_set && end.x == preview_target.x && end.y == preview_target.y)
        return true;
    // 255 marks an empty cell under the pointer; draw_runs then lets the arrow reach the cell's
    // centre instead of stopping short.
    hovered_position = static_cast<uint8_t>(hovered < 0 ? 255 : hovered);
    dragged_position = dragged;
    preview_start = start;
    preview_target = end;
    preview_target_set = true;
    invalidate();
    return true;
}

// Sheet rows are dealt with first and return early; what remains is a marker's drag, which becomes
// a run, a move, a removed run or nothing. Whatever the outcome, a marker's drop ends the preview.
bool PITCH_WITH_TACTICS::handle_drop(EVENT &event)
{
    if (!is_editable())
        return true;
    DRAG_RECORD *record = record_of(event);
    const int32_t marker = marker_under(event, true);
    uint32_t row_kind = 0;
    int32_t slot = -1;
    if (record && marker >= 0 && read_sheet_row(*record, row_kind, slot)) {
        const int32_t target = details->find_position(markers[marker]);
        if (row_kind == number_row || row_kind == name_row) {
            details->push_undo_if_changed();
            const int32_t standing = target >= 0 ? details->get_player_for_position(markers[marker]) : -1;
            // Both sides must be real: a row without a slot, or a marker where nobody stands,
            // makes no substitution. The change is reported only if substitute accepts it.
            if (slot >= 0 && standing >= 0 &&
                details->substitute(static_cast<uint8_t>(slot), static_cast<uint8_t>(standing))) {
                refresh_markers();
                invalidate();
                set_changed(place_changed_key);
            }
            return true;
        }
        if (row_kind == captain_row) {
            details->push_undo_if_changed();
            const int32_t standing = target >= 0 ? details->get_player_for_position(markers[marker]) : -1;
            // The armband goes to the man standing at the marker; the slot carried by the sheet
            // row is not used.
            if (standing >= 0 && details->set_captain(static_cast<uint8_t>(standing)))
                set_changed(place_changed_key);
            return true;
        }
        return false;
    }
    if (record && record->has_property(kind_key) && record->get_value(kind_key).get_unsigned_long() == marker_kind) {
        const int16_t dragged = record->get_value(id_key).get_short();
        const uint16_t from = record->get_value(cell_key).get_unsigned_short();
        const int32_t target = marker >= 0 ? details->find_position(markers[marker]) : -1;
        // An empty cell has target -1, which differs from the dragged position, so it is a valid
        // destination. Dragging 0x108 to 0x210 calls set_run(0x108, 0x210) with shift or the right
        // button, and swap_positions(0x108, 0x210) without.
        if (marker >= 0 && target != dragged) {
            details->push_undo_if_changed();
            if (wants_run(event, DRAG_RECORD::buttons_key)) {
                details->set_run(from, markers[marker]);
                set_changed(run_changed_key);
            } else {
                details->swap_positions(from, markers[marker]);
                set_changed(place_changed_key);
            }
        } else if (marker >= 0 && (event.get_value(DRAG_RECORD::modifiers_key).get_unsigned_char() & shift_modifier)) {
            details->push_undo_if_changed();
            // Shift held while dropping a marker on itself removes its run, stored as a run to its
            // own cell.
            details->set_run(from, from);
            set_changed(run_changed_key);
        }
    }
    // The order matters: refresh_markers parks the empty cells only once preview_started is false.
    clear_preview();
    refresh_markers();
    invalidate();
    return true;
}

bool PITCH_WITH_TACTICS::show_hint(EVENT &event)
{
    const bool over = is_editable() && marker_under(event, false) >= 0 &&
                      details->find_position(markers[marker_under(event, false)]) >= 0;
    // Emptied whenever the pointer is not over an occupied position, so an old hint does not
    // linger.
    hint = RAW_STRING(over ? hint_text : "");
    return false;
}

bool PITCH_WITH_TACTICS::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == hint_key) {
        value = TYPED_VALUE::construct_string(hint);
        return true;
    }
    return PITCH_WITH_PLAYERS::get_property(key, value);
}

void PITCH_WITH_TACTICS::clear_preview()
{
    // Returns the fields to their values at rest: -1 for no dragged position and 255 for no
    // occupied cell under the pointer.
    preview_started = false;
    preview_target_set = false;
    preview_start = PITCH_POSITION();
    preview_target = PITCH_POSITION();
    dragged_position = -1;
    hovered_position = 255;
}

void PITCH_WITH_TACTICS::get_run_points(uint16_t from, uint16_t to, PITCH_POSITION &start, PITCH_POSITION &end) const
{
    start = get_position_point(from);
    end = get_position_point(to);
    uint16_t from_row = 0;
    uint16_t from_column = 0;
    uint16_t to_row = 0;
    uint16_t to_column = 0;
    TS_TACTICS_DETAILS::split_position_flags(from, from_row, from_column);
    TS_TACTICS_DETAILS::split_position_flags(to, to_row, to_column);
    // The lines of one column may be spread differently; the run still goes straight.
    if (from_column == to_column)
        end.x = start.x;
}

void PITCH_WITH_TACTICS::shorten_arrow(POINT &from, POINT &to, bool shorten_end)
{
    // Moves one coordinate up to 12 towards the target and stops there, so ends that lie close
    // together cannot pass it. From (100, 100) towards (160, 105) gives (112, 105).
    const auto towards = [](int16_t value, int16_t target) -> int16_t {
        if (value < target)
            return static_cast<int16_t>(std::min<int32_t>(value + arrow_inset, target));
        if (value > target)
            return static_cast<int16_t>(std::max<int32_t>(value - arrow_inset, target));
        return value;
    };
    // Both ends are copied first, because from is overwritten before to is worked out and to must
    // be measured from the original start.
    const POINT start = from;
    const POINT end = to;
    from = POINT(towards(start.x, end.x), towards(start.y, end.y));
    if (shorten_end)
        to = POINT(towards(end.x, start.x), towards(end.y, start.y));
}

void PITCH_WITH_TACTICS::get_arrowhead(POINT from, POINT to, POINT &left, POINT &right)
{
    // The angle looks back from the tip to the start, so the barbs trail behind the tip. For a
    // line from (0, 0) to (100, 0) it is pi, and the barbs end at (93, -3) and (93, 3) after
    // rounding.
    const double angle = std::atan2(double(from.y) - to.y, double(from.x) - to.x);
    left = POINT(static_cast<int16_t>(std::lround(to.x + barb_length * std::cos(angle + barb_angle))),
                 static_cast<int16_t>(std::lround(to.y + barb_length * std::sin(angle + barb_angle))));
    right = POINT(static_cast<int16_t>(std::lround(to.x + barb_length * std::cos(angle - barb_angle))),
                  static_cast<int16_t>(std::lround(to.y + barb_length * std::sin(angle - barb_angle))));
}

void PITCH_WITH_TACTICS::draw_arrow(IMAGE_BASE &image, const PITCH_POSITION &start, const PITCH_POSITION &end,
                                    bool shorten_end, COLOUR colour)
{
    // The shortening and the head are worked out after conversion to screen points, so their sizes
    // are in pixels and do not grow or shrink with the view.
    POINT from = match_to_screen(start);
    POINT to = match_to_screen(end);
    shorten_arrow(from, to, shorten_end);
    image.draw_line_between(from, to, colour, false);
    POINT left;
    POINT right;
    get_arrowhead(from, to, left, right);
    image.draw_line_between(to, left, colour, false);
    image.draw_line_between(to, right, colour, false);
}

// Draws the stored runs, then the one being dragged on top. Empty cells, men sent off and cells
// with no run are passed over.
void PITCH_WITH_TACTICS::draw_runs(IMAGE_BASE &image)
{
    for (int32_t i = 0; details && i < marker_count && i < count_icons(); ++i) {
        const int32_t position = details->find_position(markers[i]);
        if (position < 0)
            continue;
        const int32_t slot = details->get_player_for_position(markers[i]);
        if (slot >= 0 && details->is_sent_off(static_cast<uint8_t>(slot)))
            continue;
        const uint16_t run = details->get_run(markers[i]);
        if (run == markers[i] || run == 0)
            continue;
        PITCH_POSITION start;
        PITCH_POSITION end;
        get_run_points(markers[i], run, start, end);
        // The dragged man's existing run is recognised by its start point. Exact comparison of the
        // doubles works because both come from get_position_point for the same cell.
        const bool dragged = preview_started && start.x == preview_start.x && start.y == preview_start.y;
        draw_arrow(image, start, end, details->find_position(run) >= 0, dragged ? dragged_run_colour : run_colour);
    }
    if (preview_started && preview_target_set)
        draw_arrow(image, preview_start, preview_target, hovered_position != 255, preview_colour);
}

void PITCH_WITH_TACTICS::draw(IMAGE_BASE &image)
{
    // The flag is cleared before the work, and the markers are updated before the base draws them.
    // The runs come last so that they lie over the markers.
    if (refresh_needed) {
        refresh_needed = false;
        refresh_markers();
    }
    PITCH_WITH_PLAYERS::draw(image);
    draw_runs(image);
}

namespace {

// Constructed when the program loads, which enters the class among the widgets. It is given the
// function rather than the class info itself.
const CLASS_INFO_ENTRY entered_pitch_with_tactics(class_entry_kinds::widgets,
                                                  &PITCH_WITH_TACTICS::get_static_class_info);

} // namespace

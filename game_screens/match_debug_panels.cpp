/*
 * Shows the inner figures of one picked player while a match runs, next to a pitch, and lets a
 * tester jump to a typed time, an incident or another match. MATCH_DEBUG_PITCH_PANEL is the outer
 * container: it builds a MATCH_PITCH_PANEL and a MATCH_DEBUG_PANEL as its children. In the debug
 * panel a pick event goes to select_player, which stores the choice as side and slot; each later
 * panels update calls refresh, which looks the player up again and rewrites the fields. Jumps and
 * joins go to the screen's MATCH_CONTROLLER through handle_action.
 */
#include "game_screens/match_debug_panels.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_pitch_panel.h"
#include "match/match.h"
#include "match/match_ball.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "screen_framework/screen.h"
#include "widgets/arrange_attachment.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/pitch.h"
#include "widgets/stick_to_sides_attachment.h"

#include <cstdio>
#include <cstdlib>

namespace {


namespace ids {
// Ids of the child widgets that the debug panel reads or fills; a layout has to use these same
// codes for its fields to be found.
constexpr uint32_t incidents = 0x696E6365u;    // 'ince'
constexpr uint32_t matches = 0x6C6F6164u;      // 'load'
constexpr uint32_t period = 0x68616C66u;       // 'half'
constexpr uint32_t minutes = 0x6D696E73u;      // 'mins'
constexpr uint32_t seconds = 0x73656373u;      // 'secs'
constexpr uint32_t name = 0x6E616D65u;         // 'name'
constexpr uint32_t squad_number = 0x73716E6Fu; // 'sqno'
constexpr uint32_t position = 0x706F736Eu;     // 'posn'
constexpr uint32_t tick = 0x7474696Du;         // 'ttim'
constexpr uint32_t ball = 0x62706F73u;         // 'bpos'
constexpr uint32_t roll = 0x6462616Cu;         // 'dbal'
constexpr uint32_t flags = 0x64666163u;        // 'dfac'
constexpr uint32_t ball_order = 0x646C6272u;   // 'dlbr'
constexpr uint32_t marks = 0x706D726Bu;        // 'pmrk'
constexpr uint32_t closing = 0x636F7070u;      // 'copp'
constexpr uint32_t near = 0x63696E70u;         // 'cinp'
constexpr uint32_t move_flags = 0x64666C67u;   // 'dflg'
constexpr uint32_t through = 0x63746872u;      // 'cthr'
constexpr uint32_t markers = 0x636E746Cu;      // 'cntl'
constexpr uint32_t detail = 0x6C636E64u;       // 'lcnd'
constexpr uint32_t action = 0x64616374u;       // 'dact'
constexpr uint32_t last_action = 0x6C616374u;  // 'lact'
} // namespace ids

namespace actions {
// The codes of incident and join equal ids::incidents and ids::matches, the children that hold
// those two lists.
constexpr uint32_t grab = 0x67726162u;     // 'grab'
constexpr uint32_t jump = 0x72657365u;     // 'rese'
constexpr uint32_t incident = 0x696E6365u; // 'ince'
constexpr uint32_t join = 0x6C6F6164u;     // 'load'
constexpr uint32_t time_run = 0x70726F66u; // 'prof'
} // namespace actions

// Names of screen properties, as opposed to child ids. For incidents the two codes are equal, for
// matches they are not, so the pairs in update_from_screen must not be swapped.
constexpr uint32_t incidents_key = 0x696E6365u; // 'ince'
constexpr uint32_t matches_key = 0x6D636873u;   // 'mchs'

RAW_STRING pair_text(int32_t x, int32_t y)
{
    // Large enough for the worst case: two numbers of 11 characters such as -2147483648, the comma
    // and space, and the closing zero make 25.
    char text[32];
    std::snprintf(text, sizeof text, "%d, %d", static_cast<int>(x), static_cast<int>(y));
    return RAW_STRING(text);
}

// Limits a value to a range with both ends included: held(75, 0, 59) gives 59 and held(-3, 0, 59)
// gives 0.
int32_t held(int32_t value, int32_t lowest, int32_t highest)
{
    return value < lowest ? lowest : (value > highest ? highest : value);
}

} // namespace

PERSISTENT *MATCH_DEBUG_PANEL::CLASS_INFO::create() const
{
    return new MATCH_DEBUG_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_DEBUG_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_DEBUG_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "match debug", value))
        return true;
    return MATCH_PANEL::get_property(key, value);
}

bool MATCH_DEBUG_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // There is no return in this branch, so the base class handles the event as well.
    if (type == init_type) {
        register_for_updates();
    } else if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh();
        return true;
    } else if (type == MATCH_CONTROLLER::pick_type) {
        const TYPED_VALUE &picked = event.get_value(PITCH_WITH_PLAYERS::select_key);
        // Anything but a pointer clears the selection. The pointer comes back untyped, so the
        // sender must have stored it as a MATCH_PERSON; the address of a derived object stored
        // under its own type need not be the same.
        select_player(picked.get_type() == TYPED_VALUE::type_pointer
                          ? static_cast<const MATCH_PERSON *>(picked.get_pointer())
                          : nullptr);
        return true;
    }
    return MATCH_PANEL::handle_event(type, event);
}

bool MATCH_DEBUG_PANEL::update_from_screen(EVENT &event)
{
    MATCH_PANEL::update_from_screen(event);
    const bool all = event.has_property(SCREEN_UPDATE::all_key);
    const struct
    {
        uint32_t key;
        uint32_t child;
    } lists[] = {{incidents_key, ids::incidents}, {matches_key, ids::matches}};
    // An update that names only the match list refills only that list. A property the screen does
    // not answer leaves the child's present items alone.
    for (const auto &list : lists) {
        if (!all && !event.has_property(list.key))
            continue;
        TYPED_VALUE menu;
        if (SCREEN::get_current_screen_property(list.key, menu))
            set_child_property(list.child, MENU_ITEM::items_key, menu);
    }
    return true;
}

// The known actions return true even without a controller, so a press at that moment is used up
// rather than passed on.
bool MATCH_DEBUG_PANEL::handle_action(uint32_t action, EVENT &event)
{
    MATCH_CONTROLLER *controller = get_controller();
    switch (action) {
    case actions::grab: {
        if (!controller)
            return true;
        uint8_t period = 0;
        int32_t minutes = 0;
        int32_t seconds = 0;
        // The clock is written into the same three fields that the jump reads, so grabbing a
        // moment and jumping later leads back to it unless the fields are edited in between.
        controller->get_clock(period, minutes, seconds);
        set_child_value(ids::period, TYPED_VALUE::construct_long(period));
        set_child_value(ids::minutes, TYPED_VALUE::construct_long(minutes));
        set_child_value(ids::seconds, TYPED_VALUE::construct_long(seconds));
        return true;
    }
    // A missing field falls back to period 1, minute 0, second 0 before the limits are applied.
    case actions::jump:
        // Typed values are held to the match's period codes, its longest match and a minute.
        if (controller)
            controller->request_jump_to_time(held(read_number(ids::period, 1), 0, last_period),
                                             held(read_number(ids::minutes, 0), 0, last_minute),
                                             held(read_number(ids::seconds, 0), 0, last_second));
        return true;
    case actions::incident:
        if (controller)
            controller->request_jump_to_tick(event.get_value(PITCH_WITH_PLAYERS::select_key).get_long());
        return true;
    case actions::join:
        if (controller)
            controller->request_join(event.get_value(id_key).get_long(), -1);
        return true;
    case actions::time_run:
        if (controller)
            controller->time_whole_match();
        return true;
    default:
        return false;
    }
}

// Reads a child's value as a whole number. The fallback is used when the child is missing, gives
// no value or holds nothing.
int32_t MATCH_DEBUG_PANEL::read_number(uint32_t id, int32_t otherwise)
{
    WIDGET *child = find_child(id);
    TYPED_VALUE value;
    if (!child || !child->get_property(WIDGET::value_key, value))
        return otherwise;
    // Edited text arrives as a string. strtol stops at the first character that is not a digit, so
    // "45x" gives 45, while text without a leading number gives 0 and not the fallback.
    if (value.get_type() == TYPED_VALUE::type_string)
        return static_cast<int32_t>(std::strtol(value.get_string().get_text(), nullptr, 10));
    if (value.get_type() == TYPED_VALUE::type_nothing)
        return otherwise;
    return value.get_long();
}

// Looks the player up afresh on each call, so no player pointer is kept that could outlive its
// match. The range tests come before the arrays are indexed, and the slot itself may be empty, so
// callers have to expect null even with a valid side and slot.
MATCH_PLAYER *MATCH_DEBUG_PANEL::get_selected_player()
{
    MATCH_CONTROLLER *controller = get_controller();
    MATCH *match = controller ? controller->get_match_object() : nullptr;
    if (!match || selected_side < 0 || selected_slot < 0 || selected_side > 1 ||
        selected_slot >= MATCH_TEAM::player_slots || !match->teams[selected_side])
        return nullptr;
    return match->teams[selected_side]->players[selected_slot];
}

void MATCH_DEBUG_PANEL::select_player(const MATCH_PERSON *person)
{
    // The cast gives null both for no person and for a person who is not a player; either one ends
    // in deselecting.
    const MATCH_PLAYER *chosen = dynamic_cast<const MATCH_PLAYER *>(person);
    // Picking the selected player again changes nothing, and neither does picking nobody when
    // nobody is selected.
    if (chosen == get_selected_player())
        return;
    // The reset has to come before the search: the outer loop runs only while selected_slot is
    // negative, so none must be a negative value, and a slot left from the last choice would stop
    // it at once.
    selected_side = none;
    selected_slot = none;
    MATCH_CONTROLLER *controller = get_controller();
    MATCH *match = controller ? controller->get_match_object() : nullptr;
    for (int32_t side = 0; chosen && match && side < 2 && selected_slot < 0; ++side)
        for (int32_t slot = 0; match->teams[side] && slot < MATCH_TEAM::player_slots; ++slot)
            if (match->teams[side]->players[slot] == chosen) {
                // A player found at teams[1]->players[4] is kept as side 1, slot 4. The break
                // leaves the inner loop and the non-negative slot then ends the outer one.
                selected_side = static_cast<int8_t>(side);
                selected_slot = static_cast<int8_t>(slot);
                break;
            }
    // Still null when the chosen player is not in the controller's present match; the fields are
    // then blanked as for no choice.
    if (MATCH_PLAYER *player = get_selected_player()) {
        set_child_value(ids::name, TYPED_VALUE::construct_string(player->name));
        set_child_value(ids::squad_number, TYPED_VALUE::construct_long(player->shirt_number));
        // Fills the figures straight away rather than at the next panels update. Name and shirt
        // number are written only here, since refresh does not touch them.
        refresh();
        return;
    }
    for (const uint32_t id : {ids::name, ids::position, ids::tick, ids::roll, ids::flags, ids::ball_order,
                              ids::marks, ids::closing, ids::near, ids::move_flags, ids::through,
                              ids::markers, ids::detail, ids::action, ids::last_action})
        set_child_value(id, TYPED_VALUE());
}

void MATCH_DEBUG_PANEL::refresh()
{
    MATCH_PLAYER *player = get_selected_player();
    if (!player)
        return;
    // The controller needs no test: get_selected_player has just reached this player through it,
    // so it cannot be null here.
    const MATCH *match = player->match ? player->match : get_controller()->get_match_object();
    set_child_value(ids::position, TYPED_VALUE::construct_string(pair_text(player->x, player->y)));
    if (match) {
        set_child_value(ids::tick, TYPED_VALUE::construct_long(match->now));
        // Only the first ball is shown. Without one, the field keeps its last text.
        if (const MATCH_BALL *ball = match->balls[0]) {
            int32_t x = 0;
            int32_t y = 0;
            int32_t height = 0;
            int32_t pace = 0;
            // The call fills all four values, but only x and y are displayed, in the same form as
            // the player's position so the two can be compared.
            ball->get_position_now(x, y, height, pace);
            set_child_value(ids::ball, TYPED_VALUE::construct_string(pair_text(x, y)));
        }
    }
    set_child_value(ids::roll, TYPED_VALUE::construct_long(player->decision_roll));
    // The cast shows the low 16 bits as a signed number, so a set top bit reads as negative:
    // 0xFFFF appears as -1 and 0x8000 as -32768. The detail field below is treated alike.
    set_child_value(ids::flags,
                    TYPED_VALUE::construct_long(static_cast<int16_t>(player->saved_position_flags)));
    set_child_value(ids::ball_order, TYPED_VALUE::construct_long(player->ball_order));
    set_child_value(ids::closing, TYPED_VALUE::construct_long(player->opponents_closing));
    set_child_value(ids::near, TYPED_VALUE::construct_long(player->opponents_near));
    set_child_value(ids::move_flags, TYPED_VALUE::construct_long(player->current.move_flags));
    set_child_value(ids::markers, TYPED_VALUE::construct_long(player->marker_count));
    set_child_value(ids::through, TYPED_VALUE::construct_bool(player->through_on_goal != 0));
    set_child_value(ids::detail, TYPED_VALUE::construct_long(static_cast<int16_t>(player->current.detail)));
    // Writing an empty value when there is no target removes the name of the opponent marked
    // before.
    set_child_value(ids::marks, player->marking_target
                                    ? TYPED_VALUE::construct_string(player->marking_target->name)
                                    : TYPED_VALUE());
    set_child_value(ids::action, TYPED_VALUE::construct_string(MATCH_PLAYER::get_action_name(
                                     static_cast<uint32_t>(player->current.action))));
    set_child_value(ids::last_action,
                    TYPED_VALUE::construct_string(MATCH_PLAYER::get_action_name(player->last_action.code)));
}

PERSISTENT *MATCH_DEBUG_PITCH_PANEL::CLASS_INFO::create() const
{
    return new MATCH_DEBUG_PITCH_PANEL;
}

const PERSISTANT_CLASS_INFO &MATCH_DEBUG_PITCH_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MATCH_DEBUG_PITCH_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        register_for_updates();
    } else if (type == new_type) {
        // The base class handles creation first and the children are added after it; returning
        // here keeps the base from getting the event a second time below.
        MATCH_PANEL::handle_event(type, event);
        build_contents();
        return true;
    } else if (type == shown_type) {
        // Passes the event to the children by hand before the base class gets it. The count is
        // read again on each turn, so the loop stays in range if a child's handler removes a
        // widget.
        for (int32_t i = 0; i < count_children(); ++i)
            if (WIDGET *child = get_child(i))
                child->handle_event(type, event);
    } else if (type == update_type) {
        // The update stops at this container. The debug panel inside registers for updates itself
        // and does not rely on having them passed down.
        return true;
    }
    return MATCH_PANEL::handle_event(type, event);
}

void MATCH_DEBUG_PITCH_PANEL::build_contents()
{
    auto *arrange = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(1), 0, 0);
    arrange->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("-1, -1"));
    attach(arrange, true);
    attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), false, 0), true);
    auto *pitch = new MATCH_PITCH_PANEL;
    // add_child returning true means the container has the widget; on false it still belongs to
    // this function and must be deleted. A pitch that is refused does not stop the debug panel
    // from being added.
    if (add_child(pitch, true, -1))
        pitch->set_property(PITCH::vertical_key, TYPED_VALUE::construct_long(1));
    else
        delete pitch;
    auto *debug = new MATCH_DEBUG_PANEL;
    if (!add_child(debug, true, -1))
        delete debug;
}

namespace {

// Both classes are entered during static initialisation, each through its accessor, whose info
// object is created on first use.
const CLASS_INFO_ENTRY entered_match_debug_panel(class_entry_kinds::widgets,
                                                 &MATCH_DEBUG_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_match_debug_pitch_panel(class_entry_kinds::widgets,
                                                       &MATCH_DEBUG_PITCH_PANEL::get_static_class_info);

} // namespace

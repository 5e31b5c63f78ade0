/*
 * Runs one screen of the user interface: a widget tree that is rebuilt, laid out, drawn and fed
 * with input once per call of update. The tree usually hangs inside a tree of global panels shared
 * by the screens, and get_window_root decides which of the two is laid out, drawn and searched for
 * the pointer. Property changes, layout requests, dirty areas and deletions are only noted when
 * they happen, then carried out by update in a fixed order. Mouse input goes through the state
 * machine in track_mouse; keys and window events go to the focus, then the selection, then the
 * screen. Raw pointers to widgets are kept between passes, so a widget that goes must be reported
 * through forget_widget.
 */
#include "screen_framework/screen.h"

#include "foundation/array.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "kernel/process.h"
#include "platform/mouse_pointer.h"
#include "platform/qv_window_platform.h"
#include "foundation/symbol.h"
#include "platform/image_base.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_client_manager.h"
#include "screen_framework/screen_history.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "screen_framework/widget_map.h"
#include "widgets/boxes.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/fill_space_attachment.h"
#include "widgets/font_spec.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"
#include "widgets/state_image_set.h"
#include "widgets/widget_iterator.h"

#include <algorithm>

namespace {

// Null when no such process is in the table or it has another type; begin_message and send_message
// then answer false.
SCREEN_CLIENT_MANAGER *find_screen_client_manager()
{
    return dynamic_cast<SCREEN_CLIENT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::screen_client_manager));
}

// Event properties.
constexpr uint32_t all_key = 0x616C6C67u;           // 'allg'
constexpr uint32_t character_key = 0x6B657920u;     // 'key '
constexpr uint32_t code_key = 0x636F6465u;          // 'code'
constexpr uint32_t modifiers_key = 0x6D6F6473u;     // 'mods'
// The old modifiers are the ones last reported by a modifiers event, and the old buttons are those
// of the previous mouse step.
constexpr uint32_t old_modifiers_key = 0x6F6C646Du; // 'oldm'
constexpr uint32_t buttons_key = 0x62757473u;       // 'buts'
constexpr uint32_t old_buttons_key = 0x6F627473u;   // 'obts'
// Carries previous_mouse_state, not the state that the current step is changing to.
constexpr uint32_t state_key = 0x73746174u;         // 'stat'
constexpr uint32_t item_key = 0x6974656Du;          // 'item'
constexpr uint32_t delta_key = 0x646C7461u;         // 'dlta'
constexpr uint32_t history_key = 0x68697374u;       // 'hist'
constexpr uint32_t screen_id_key = 0x73636964u;     // 'scid'

// The space the screen keeps from the edges of its place in the panels.
constexpr int16_t screen_inset = 8;
const char *const default_background = "backgrounds/default";

// What the searches in rebuild and focus_next ask of a widget. set_focus itself tests
// accepts_focus alone.
constexpr uint32_t focus_mask = WIDGET_FLAGS::accepts_focus | WIDGET_FLAGS::enabled | WIDGET_FLAGS::visible;
constexpr uint32_t subtree_flags = EVENT::to_children_flag | EVENT::no_bubbling_flag;
// A press moves further than this (squared, in pixels) before it becomes a drag.
constexpr int32_t drag_distance_squared = 4;

SCREEN *current_screen = nullptr;
// Each screen constructed takes the next number, so that messages of two screens with the same
// screen id can be told apart.
uint32_t serial_counter = 0;
// One tree for all screens, built by the first rebuild that finds none. It goes through
// delete_global_panels, and forget_widget clears the pointer if the box is deleted by other means.
GROUP_BOX *global_panels = nullptr;

using RECEIVER_LIST = STEP_ARRAY<WIDGET *, int32_t, 50>;

// A local static is constructed on first use, so a widget may register however early it is
// created. The list is shared by all screens, as is the one for updates.
RECEIVER_LIST &idle_receivers()
{
    static RECEIVER_LIST list;
    return list;
}

RECEIVER_LIST &update_receivers()
{
    static RECEIVER_LIST list;
    return list;
}

EVENT &idle_event()
{
    static EVENT event(WIDGET::idle_type, EVENT::no_bubbling_flag);
    return event;
}

// Compares addresses and does not look into the widgets, so it can be asked about one that is
// being destroyed. Answers -1 when the widget is not in the list.
int32_t index_in(const ARRAY<WIDGET *, int32_t> &list, const WIDGET *widget)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (*list.get_element_address(i) == widget)
            return i;
    return -1;
}

// The flag on the widget marks its membership, which makes a second registration a cheap no-op. It
// is set only once the list has taken the widget, so a failed attempt can be repeated.
void add_receiver(RECEIVER_LIST &list, WIDGET &widget, uint32_t flag)
{
    if (widget.has_flags(flag))
        return;
    if (list.add(&widget) >= 0)
        widget.add_flags(flag);
}

void remove_receiver(RECEIVER_LIST &list, WIDGET &widget, uint32_t flag)
{
    // A widget that is not in the list just has its flag cleared. Removal has to close the gap,
    // because post_to_receivers counts on the next receiver sliding into the freed place.
    const int32_t index = index_in(list, &widget);
    if (index >= 0)
        list.remove(index, false, true);
    widget.clear_flags(flag);
}

// The event to every receiver of the list in order. A receiver may leave the list or
// bring others in while it handles the event: each step looks at the list as it is, and
// the walk takes no more steps than the list had receivers at the start.
void post_to_receivers(RECEIVER_LIST &list, EVENT &event)
{
    // With A, B, C in the list and A leaving during its event, index stays 0, where B now stands,
    // and the walk goes on with B and C. If A brings in D instead, the three steps cover A, B and
    // C, and D waits for the next walk.
    const int32_t steps = list.get_count();
    int32_t index = 0;
    for (int32_t step = 0; step < steps && index < list.get_count(); ++step) {
        WIDGET *widget = *list.get_element_address(index);
        widget->post_event(event);
        // Only the address is compared, since the widget may have been deleted by its own event. A
        // different entry here means the list has shifted, so index already points at the next
        // receiver.
        if (index < list.get_count() && *list.get_element_address(index) == widget)
            ++index;
    }
}

// Right and bottom are the last pixels inside, so the comparisons include equality: columns 0 to 9
// and 9 to 12 meet, while 0 to 9 and 10 to 12 do not.
bool meets(const RECTANGLE &a, const RECTANGLE &b)
{
    return a.get_right() >= b.left && a.left <= b.get_right() && a.get_bottom() >= b.top &&
           a.top <= b.get_bottom();
}

int32_t clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

// The skin's interval, or the fallback before a skin is loaded.
int32_t skin_interval(uint32_t (SKIN_MANAGER::*get)() const, int32_t fallback)
{
    // A skin that answers 0 counts as having no interval of its own: a hint delay of 0 gives the
    // fallback of 800.
    SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
    const uint32_t value = skin ? (skin->*get)() : 0;
    return value > 0 ? static_cast<int32_t>(value) : fallback;
}

// Null when there are no panels, and also when the panels hold no container with panels_id. In the
// second case build_global_panels lets the screen stand on its own.
CONTAINER *panels_place()
{
    return global_panels ? global_panels->find_container(SCREEN::panels_id) : nullptr;
}

// The screen leaves its place in the panels without being deleted; its events rise
// straight to its window from then on.
void leave_panels(SCREEN &screen)
{
    // The parent merely forgets the child, as the screen belongs to its window. The handler is set
    // even without a parent, so the call can be repeated.
    if (CONTAINER *parent = screen.get_parent_container())
        parent->forget_child(&screen);
    screen.set_next_handler(screen.get_client());
}

} // namespace

PERSISTENT *SCREEN::CLASS_INFO::create() const
{
    return new SCREEN;
}

const PERSISTANT_CLASS_INFO &SCREEN::get_static_class_info()
{
    // Allocated once and left for the whole run, so the reference stays good even while other
    // statics are being destroyed.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// The screen starts without a state; open supplies one unless take_state was called before. The
// update event is owned here and collects the keys of changed properties between broadcasts.
SCREEN::SCREEN(uint32_t screen_id)
    : screen_serial(serial_counter++), screen_id(screen_id), update_event(new EVENT(update_type, 0))
{
    double_click_timer.start(TICK_TIMER::one_shot);
    hint_timer.start(TICK_TIMER::one_shot);
    repeat_timer.start(0);
    arm_timers();
    hint.set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
    hint.get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::hint));
    set_property(background_key, TYPED_VALUE::construct_text(default_background));
}

SCREEN::~SCREEN()
{
    // The drag, the state and the queued widgets go before the children. The pointer is cleared as
    // well, because forget_widget passes each dying widget on to a drag that is set.
    delete drag;
    drag = nullptr;
    release_state();
    delete_deferred();
    // The children go while this screen can still forget them.
    SCREEN *was_current = current_screen;
    // Another screen may be current at this moment, so it is put back afterwards. If this screen
    // was the current one, none is current from then on.
    current_screen = this;
    clear_children(true);
    current_screen = was_current == this ? nullptr : was_current;
    leave_panels(*this);
    // Null already if close ran before; deleting null does nothing.
    delete update_event;
    update_event = nullptr;
}

// The double-click and hint periods are taken from the skin here. The repeat period is only a
// first value, as mouse_down and track_mouse set it again for the long delay and the shorter
// interval.
void SCREEN::arm_timers()
{
    double_click_timer.set_period(skin_interval(&SKIN_MANAGER::get_double_click_time, double_click_interval));
    hint_timer.set_period(skin_interval(&SKIN_MANAGER::get_hint_delay, 800));
    repeat_timer.set_period(skin_interval(&SKIN_MANAGER::get_screen_repeat_delay, 400));
}

void SCREEN::release_state()
{
    // The member is cleared before the release, so anything the release sets off finds the screen
    // without a state rather than with one that is going.
    SCREEN_STATE *held = state;
    state = nullptr;
    if (held)
        held->release();
}

void SCREEN::take_state(SCREEN_STATE *entry)
{
    // Taking the entry already held changes no count. Otherwise the new entry gets its reference
    // before the old one is let go, so it survives even if the old one was what kept it. Null
    // simply gives up the state.
    if (entry == state)
        return;
    if (entry)
        entry->add_reference();
    release_state();
    state = entry;
}

void SCREEN::open()
{
    make_current();
    // A state handed over beforehand, as for a screen reopened from the history, is kept;
    // otherwise a fresh one is made for this screen id.
    if (!state)
        take_state(new SCREEN_STATE(get_screen_id()));
    send_event(opened_type);
}

void SCREEN::close()
{
    make_current();
    // Saved first, while the widgets whose state is wanted still exist.
    if (state) {
        state->save(*this);
        release_state();
    }
    send_event(closed_type);
    // Focus and selection are given up through their setters, so the widgets still receive their
    // focus-lost and deselected events before the children are deleted.
    set_focus(nullptr);
    set_selection(nullptr);
    clear_children(true);
    delete_deferred();
    leave_panels(*this);
    // With no update event, broadcast_update posts nothing and set_current_screen_property notes
    // no key. A later reset_properties makes a new one.
    delete update_event;
    update_event = nullptr;
    dirty.clear(true, true);
}

// Sends a message with nothing added to what begin_message wrote. Without a client manager it is
// silently dropped.
void SCREEN::send_code(int32_t code)
{
    MESSAGE message(16);
    if (begin_message(message, code))
        send_message(message, process_ids::screen_server);
}

bool SCREEN::connect_to_server(const RAW_STRING &host, uint16_t port, bool use_proxy)
{
    return client && client->connect(host, port, use_proxy);
}

void SCREEN::go_back()
{
    if (!state)
        return;
    // An index of -1 means there is no screen to return to. The state is let go only after the
    // jump, so the entry stays alive while goto_history_screen runs.
    const int32_t index = state->leave_history();
    if (index != -1)
        goto_history_screen(index);
    release_state();
}

void SCREEN::clear_history()
{
    if (!state || !state->get_owner())
        return;
    // The owner is reached through the state, so the entries are cleared while this screen still
    // holds its reference, and the state is released last.
    state->get_owner()->clear_entries();
    release_state();
}

bool SCREEN::can_go_back() const
{
    // A state that belongs to no history answers false, just like a missing state.
    return state && state->get_owner() && state->get_owner()->can_go_back();
}

bool SCREEN::can_go_forward() const
{
    return state && state->get_owner() && state->get_owner()->can_go_forward();
}

CONTAINER *SCREEN::get_global_panels()
{
    return global_panels;
}

void SCREEN::delete_global_panels()
{
    // The panels must still be registered while their place is emptied, because panels_place looks
    // them up through global_panels.
    GROUP_BOX *gone = global_panels;
    if (!gone)
        return;
    // Screens still in the panels are their windows' to delete.
    if (CONTAINER *place = panels_place())
        while (place->count_children() > 0) {
            // Each turn has to take the last child out of the place, or the loop would not end: a
            // screen leaves through leave_panels, anything else is removed and deleted.
            WIDGET *child = place->get_child(place->count_children() - 1);
            if (auto *screen = dynamic_cast<SCREEN *>(child))
                leave_panels(*screen);
            else
                place->remove_child(place->count_children() - 1, false), delete child;
        }
    // Cleared before the deletion, so that get_window_root, if asked while the panels are being
    // torn down, answers the screen and not a half-destroyed tree.
    global_panels = nullptr;
    delete gone;
}

void SCREEN::forget_client(SCREEN_CLIENT *gone)
{
    // The panels can outlive the window they last reported to. The handler is cleared only if it
    // is still that window; one set since for another window stays.
    if (global_panels && global_panels->get_next_handler() == gone)
        global_panels->set_next_handler(nullptr);
}

// The panels are the root only while this screen has a parent. Otherwise the screen is its own
// root, and layout, drawing and the pointer search all start from it.
CONTAINER *SCREEN::get_window_root()
{
    if (global_panels && get_parent_container())
        return global_panels;
    return this;
}

void SCREEN::reset_properties()
{
    delete update_event;
    // A new event drops the keys collected so far. Nothing is lost by that in update, since the
    // rebuild that follows broadcasts with all set.
    update_event = new EVENT(update_type, 0);
    // The screen's own fields stay; the properties it keeps besides them go.
    TYPED_VALUE file;
    // The layout's file name has to survive, because load_screen_layout reads it again in the
    // rebuild. It is copied into a string of its own before the properties are cleared.
    const bool has_file = get_property(file_key, file);
    RAW_STRING file_name;
    if (has_file)
        file_name.assign_value(file);
    clear_extra_properties();
    if (has_file)
        set_property(file_key, TYPED_VALUE::construct_string(file_name));
    set_property(background_key, TYPED_VALUE::construct_text(default_background));
}

void SCREEN::build_global_panels()
{
    if (!global_panels) {
        // The classes have to be registered before create_widget can make one from its class code.
        register_toolkit_classes();
        PROPERTY_LIST properties;
        properties.set_value(left_key, TYPED_VALUE::construct_short(0));
        properties.set_value(top_key, TYPED_VALUE::construct_short(0));
        properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(root_id));
        global_panels = dynamic_cast<GROUP_BOX *>(create_widget(GROUP_BOX::class_code, properties));
        if (!global_panels)
            return;
        SYMBOL name;
        // Without this layout the box stays empty, panels_place finds nothing and the screen
        // reports directly to its client.
        if (SYMBOL::find_symbol(RAW_STRING("panels/global panels"), name))
            build_container_from_record(name, global_panels);
        global_panels->send_init();
    }
    // Events rise from the screen through the panels to the window showing it.
    global_panels->set_next_handler(client);
    // Posted on every rebuild, also when the panels stood already. When update rebuilds, the
    // screen has left its place by now, so this event does not reach it; rebuild sends the screen
    // its own later.
    EVENT built(built_type, EVENT::to_children_flag | EVENT::no_bubbling_flag);
    global_panels->post_event(built);
    CONTAINER *place = panels_place();
    if (!place) {
        set_next_handler(client);
        return;
    }
    if (get_parent_container() == place)
        return;
    // Any other parent must forget the screen before the place takes it, or two containers would
    // hold the same child.
    leave_panels(*this);
    place->add_child(this, false, -1);
    set_property(id_key, TYPED_VALUE::construct_unsigned_long(screen_id_code));
}

bool SCREEN::load_screen_layout()
{
    // A file property of "options" looks up "screens/options". No property, or an empty name,
    // means the screen has no layout.
    TYPED_VALUE file;
    if (!get_property(file_key, file))
        return false;
    RAW_STRING resource("screens/");
    RAW_STRING file_name;
    file_name.assign_value(file);
    if (file_name.is_empty())
        return false;
    resource.append(file_name);
    const int32_t before = count_children();
    SYMBOL name;
    if (SYMBOL::find_symbol(resource, name))
        build_container_from_record(name, this);
    // Success is judged by new children: a layout that was found but added none counts as missing,
    // and rebuild then builds the contents in code.
    return count_children() > before;
}

void SCREEN::rebuild()
{
    make_current();
    // Cleared directly and not through the setters, so the old widgets get no focus-lost or
    // deselected events before they are deleted below.
    focus = nullptr;
    selection = nullptr;
    hover = nullptr;
    last_clicked = nullptr;
    build_global_panels();
    clear_children(true);
    hint.set_text(RAW_STRING());
    hint_rectangle = RECTANGLE();
    if (!load_screen_layout()) {
        // Without a layout the screen takes its place in the panels first, so that the
        // code builds its contents at the size they will have.
        attach(new FILL_SPACE_ATTACHMENT(screen_inset), true);
        // This pass only serves to measure: the attachment gives the screen its rectangle. It is
        // detached again so that the children can be placed in coordinates that start at 0, 0.
        layout_pass();
        detach_all();
        RECTANGLE place = get_rectangle();
        set_rectangle(RECTANGLE(0, 0, place.width, place.height));
        RECTANGLE contents(0, 0, place.width, place.height);
        RECTANGLE bounds = contents;
        // build_menus may reduce contents to what the menus leave free. If it leaves a top of 20
        // and a height of 380, the next step sets the screen's top to -20 and its height to 380,
        // so that point 0, 0 of the contents falls below the menus.
        build_menus(contents, bounds);
        set_rectangle(RECTANGLE(static_cast<int16_t>(-contents.left), static_cast<int16_t>(-contents.top),
                                contents.width, contents.height));
        build_contents();
    }
    // Attached on both paths, since the measuring one was detached. The layout pass below then
    // gives the screen its real place, after the widgets have been initialised and updated.
    attach(new FILL_SPACE_ATTACHMENT(screen_inset), true);
    send_init();
    send_event(built_type);
    broadcast_update(true);
    layout_pass();
    clear_screen_flags(layout_flag);
    // Saved state is restored after initialisation, the update and the layout, so that none of
    // them runs over it. It is skipped when no descendant saves any or when no_state_flag asks for
    // a fresh start.
    if (!(screen_flags & no_state_flag) && state && has_flags(WIDGET_FLAGS::descendant_saves_state)) {
        const PROPERTY_LIST &saved = state->get_current_state();
        if (saved.has_property(children_state_key))
            restore_children_state(saved.get_value(children_state_key));
    }
    // no_state_flag holds for a single rebuild; the next one saves and restores again unless the
    // flag is set anew.
    clear_screen_flags(rebuild_flag | no_state_flag);
    if (state)
        state->save_title_and_arguments(*this);
    // The focus goes to the first widget of the tree that meets focus_mask; if there is none, the
    // screen stays without a focus.
    NEXT_WIDGET_FINDER finder(nullptr, focus_mask);
    if (iterate(finder, walk_recursive))
        set_focus(finder.get_found());
    if (window)
        select_mouse_pointer(window->get_mouse_state(), pointer_roles::system);
    invalidate_window();
}

// Writes the client, this screen's serial, its id and the code through the manager. False means
// the message must not be sent.
bool SCREEN::begin_message(MESSAGE &message, int32_t code) const
{
    SCREEN_CLIENT_MANAGER *manager = find_screen_client_manager();
    return manager && manager->begin_message(client, screen_serial, get_screen_id(), code, message);
}

bool SCREEN::send_message(MESSAGE &message, uint8_t target)
{
    SCREEN_CLIENT_MANAGER *manager = find_screen_client_manager();
    return manager && manager->send(message, target);
}

void SCREEN::post_goto_from(MESSAGE &message)
{
    // The id must be read before the arguments, in the order they were packed. A message that is
    // too short posts nothing.
    uint32_t id = 0;
    PROPERTY_LIST arguments;
    if (!message.read_unsigned_long(id) || !arguments.unpack(message))
        return;
    EVENT event(goto_type, 0);
    event.set_value(screen_id_key, TYPED_VALUE::construct_unsigned_long(id));
    event.set_value(history_key, TYPED_VALUE::construct_property_list(arguments));
    post_event(event);
}

void SCREEN::receive_server_message(int32_t code, MESSAGE &message)
{
    if (code == SCREEN_SERVER::code_goto_screen) {
        post_goto_from(message);
        return;
    }
    if (code != SCREEN_SERVER::code_child_event)
        return;
    uint32_t child_id = 0;
    int32_t event_code = 0;
    // Only the child's id and the event code are consumed here. The rest of the message stays
    // unread for the child, which reads on from this point.
    if (!message.read_unsigned_long(child_id) || !message.read_long(event_code))
        return;
    WIDGET *child = find_child(child_id);
    if (!child)
        return;
    EVENT event(static_cast<uint32_t>(event_code));
    // The event carries the caller's message by address, so a child may use it only while it
    // handles the event.
    event.set_value(message_key, TYPED_VALUE::construct_pointer(&message));
    child->post_event(event);
}

SCREEN *SCREEN::get_current_screen()
{
    return current_screen;
}

void SCREEN::make_current()
{
    current_screen = this;
}

void SCREEN::make_no_screen_current()
{
    current_screen = nullptr;
}

WIDGET *SCREEN::get_top_layer()
{
    CONTAINER *root = get_window_root();
    const int32_t count = root->count_children();
    // The last child is the one on top, which is where open_on_top adds its widgets.
    return count > 0 ? root->get_child(count - 1) : nullptr;
}

int32_t SCREEN::count_layers()
{
    // Two children of the root are not counted as layers: a root with three children has one
    // layer. With fewer than two the result is negative.
    return get_window_root()->count_children() - 2;
}

bool SCREEN::get_current_screen_property(uint32_t key, TYPED_VALUE &out)
{
    return current_screen && current_screen->get_property(key, out);
}

void SCREEN::set_current_screen_property(uint32_t key, const TYPED_VALUE &value)
{
    if (!current_screen)
        return;
    // The value is stored at once, but receivers hear of it in the next update. Changes made until
    // then are gathered, each key set to 1 in the update event, and told in a single broadcast.
    current_screen->set_property(key, value);
    current_screen->add_screen_flags(broadcast_flag);
    if (current_screen->update_event)
        current_screen->update_event->set_value(key, TYPED_VALUE::construct_long(1));
}

// One pass of the screen. Input comes after drawing, so what a click or key changes is laid out
// and drawn in the next pass.
void SCREEN::update()
{
    make_current();
    if (screen_flags & (rebuild_flag | panels_flag)) {
        // Saved before the rebuilding event and before any widget goes, so that rebuild can
        // restore it into the new tree.
        if (!(screen_flags & no_state_flag) && state)
            state->save(*this);
        send_event(rebuilding_type);
        // The screen must be out of the panels before they may be deleted, and build_global_panels
        // adds it again to whichever panels stand then.
        leave_panels(*this);
        reset_properties();
        add_flags(WIDGET_FLAGS::not_initialised);
        if (screen_flags & panels_flag) {
            delete_global_panels();
            clear_screen_flags(panels_flag);
        }
        rebuild();
    }
    post_to_receivers(idle_receivers(), idle_event());
    if (screen_flags & broadcast_flag)
        broadcast_update(false);
    // Widgets queued by the idle and update receivers go only after both walks, so none is deleted
    // in the middle of its own event, and none of them is laid out or drawn again.
    delete_deferred();
    if (screen_flags & layout_flag) {
        layout_pass();
        clear_screen_flags(layout_flag);
    }
    redraw();
    if (window) {
        deliver_window_event();
        deliver_key_event();
        MOUSE_STATE &mouse = window->get_mouse_state();
        // Copied before the late releases are taken away below, so this pass still sees the
        // buttons as down.
        event_buttons = mouse.buttons;
        event_modifiers = mouse.button_modifiers;
        // A release the window reports is seen once, then those buttons are up.
        mouse.unread_presses = 0;
        if (mouse.release) {
            // If buttons is 3 and late_releases is 1, buttons becomes 2: this pass still tracks
            // the left button as pressed and the next one sees it up. A press and release that
            // both fell between two passes thus still make a click.
            mouse.buttons &= ~mouse.late_releases;
            mouse.late_releases = 0;
            mouse.release = 0;
        }
        track_mouse(POINT(mouse.x, mouse.y), (event_buttons & 1) != 0, (event_buttons & 2) != 0, mouse.wheel);
    }
    if (screen_flags & pointer_flag)
        update_pointer();
    if (client)
        client->mark_shown();
}

void SCREEN::layout_pass()
{
    CONTAINER *root = get_window_root();
    // Without a window the root keeps the size it has, and the tree is laid out within that.
    if (window) {
        root->set_property(width_key, TYPED_VALUE::construct_short(window->get_width()));
        root->set_property(height_key, TYPED_VALUE::construct_short(window->get_height()));
    }
    EVENT event(layout_type, subtree_flags);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(WIDGET_FLAGS::visible));
    root->post_event(event);
}

void SCREEN::add_dirty_rectangle(const RECTANGLE &rectangle)
{
    if (rectangle.width <= 0 || rectangle.height <= 0)
        return;
    // Four pixels are added on every side: an area from 10 to 14 becomes 6 to 18. The margin also
    // covers the frame that draw_hint paints around the hint.
    int32_t left = rectangle.left - 4;
    int32_t top = rectangle.top - 4;
    int32_t right = rectangle.get_right() + 4;
    int32_t bottom = rectangle.get_bottom() + 4;
    for (int32_t i = 0; i < dirty.get_count(); ++i) {
        RECTANGLE *const *slot = dirty.get_element_address(i);
        const RECTANGLE *stored = *slot;
        if (!stored)
            continue;
        // Built anew in each step, because every area merged so far has widened the bounds that
        // the next one is compared with.
        const RECTANGLE grown(static_cast<int16_t>(left), static_cast<int16_t>(top),
                              static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1));
        if (!meets(*stored, grown))
            continue;
        // The stored area is read before its slot is emptied, as emptying disposes of it. The slot
        // stays in the list as null, so the indices do not shift during the loop.
        left = std::min<int32_t>(left, stored->left);
        top = std::min<int32_t>(top, stored->top);
        right = std::max<int32_t>(right, stored->get_right());
        bottom = std::max<int32_t>(bottom, stored->get_bottom());
        dirty.set(nullptr, i, true);
    }
    if (window) {
        if (window->get_width() <= 0 || window->get_height() <= 0)
            return;
        // Wholly outside the window there is nothing to redraw (a merged stored area lies
        // inside, so none is lost here).
        if (right < 0 || bottom < 0 || left > window->get_width() - 1 || top > window->get_height() - 1)
            return;
        // Bounds are inclusive: in a window 640 wide, -4 to 643 becomes 0 to 639, and the width
        // comes out as 639 - 0 + 1 = 640. The size test above ensures that the upper limit is not
        // negative.
        left = clamp(left, 0, window->get_width() - 1);
        right = clamp(right, 0, window->get_width() - 1);
        top = clamp(top, 0, window->get_height() - 1);
        bottom = clamp(bottom, 0, window->get_height() - 1);
    }
    auto *stored =
        new RECTANGLE(static_cast<int16_t>(left), static_cast<int16_t>(top),
                      static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1));
    // Slots emptied by merging are filled first, so the list grows only when none is free.
    for (int32_t i = 0; i < dirty.get_count(); ++i) {
        if (!*dirty.get_element_address(i)) {
            dirty.set(stored, i, false);
            return;
        }
    }
    // A negative answer means the list did not take the area, which then has no other owner.
    if (dirty.add(stored) < 0)
        delete stored;
}

void SCREEN::invalidate_window()
{
    if (window)
        add_dirty_rectangle(RECTANGLE(0, 0, window->get_width(), window->get_height()));
}

void SCREEN::redraw()
{
    if (window && dirty.get_count() > 0) {
        CONTAINER *root = get_window_root();
        // The skin's ground beneath the tree until the global panels paint a background
        // there: a widget that moved or hid, or a drag picture that went, leaves nothing
        // behind.
        const SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
        // Black until a skin is loaded.
        const COLOUR ground = skin ? skin->get_background_colour() : colour_black;
        // Each area is presented as it is drawn; the screen shows the frame once, whole.
        window->begin_present_group();
        for (int32_t i = 0; i < dirty.get_count(); ++i) {
            const RECTANGLE *area = *dirty.get_element_address(i);
            if (!area)
                continue;
            // The whole tree is drawn for each area and the clip limits what reaches the window.
            // The order matters: ground, widgets, hint, and the drag picture on top of them all.
            window->set_clip_rectangle(*area);
            window->fill_rectangle(*area, ground, 255);
            root->draw_tree(*window);
            if (hint_rectangle.width > 0 && hint_rectangle.height > 0 && meets(hint_rectangle, *area))
                draw_hint();
            if (drag)
                drag->draw_image(*window);
            window->present();
        }
        window->end_present_group();
        // The clip goes back to the whole window, so that later drawing is not cut to the last
        // area.
        window->set_clip_rectangle(RECTANGLE(0, 0, window->get_width(), window->get_height()));
        WIDGET_MAP::note_frame(*this);
    }
    // Also emptied when there is no window, so areas do not pile up while nothing can be drawn.
    dirty.clear(true, true);
}

void SCREEN::draw_hint()
{
    // The box reaches 3 pixels past the text at the sides and 2 above and below: a hint at 50, 60
    // of 100 by 20 gets a box at 47, 58 of 106 by 24.
    const RECTANGLE box(static_cast<int16_t>(hint_rectangle.left - 3), static_cast<int16_t>(hint_rectangle.top - 2),
                        static_cast<int16_t>(hint_rectangle.width + 6),
                        static_cast<int16_t>(hint_rectangle.height + 4));
    // A plain pale box beneath the skin's look, so the hint reads even where the look has
    // no pictures.
    window->fill_rectangle(box, COLOUR(0xFFFFFFE0u), 255);
    SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
    if (STATE_IMAGE_SET *look = skin ? skin->hint_look() : nullptr) {
        look->ensure_loaded();
        look->draw(*window, box, 0);
    }
    hint.draw(window, hint_rectangle, false, nullptr);
}

// Draws and presents one widget at once, without waiting for the next update. The clip is put back
// afterwards, so this may be called while another area is being drawn.
void SCREEN::draw_widget_now(WIDGET *widget)
{
    if (!widget || !window)
        return;
    const RECTANGLE remembered = window->get_clip_rectangle();
    window->set_clip_rectangle(widget->get_rectangle());
    widget->draw_tree(*window);
    window->set_clip_rectangle(remembered);
    window->present();
    WIDGET_MAP::note_frame(*this);
}

void SCREEN::queue_delete(WIDGET *widget)
{
    // A widget is queued only once, since delete_deferred would otherwise delete it twice.
    if (widget && index_in(deferred, widget) < 0)
        deferred.add(widget);
}

void SCREEN::delete_deferred()
{
    // A deleted widget may take others of the list with it (its children): each leaves
    // the list as it goes, so every step takes the last one still queued.
    while (deferred.get_count() > 0) {
        WIDGET *widget = *deferred.get_element_address(deferred.get_count() - 1);
        // Taken off the list before it is deleted, so nothing that runs during the deletion can
        // find it there.
        deferred.remove(deferred.get_count() - 1, false, true);
        delete widget;
    }
}

void SCREEN::set_focus(WIDGET *widget)
{
    if (widget == focus)
        return;
    // A widget that does not accept the focus leaves it where it is; null is the way to take it
    // from everyone.
    if (widget && !widget->has_flags(WIDGET_FLAGS::accepts_focus))
        return;
    uint32_t old_id = null_code;
    if (WIDGET *old = focus) {
        // The old widget hears of its loss while focus still points at it; its id is then kept for
        // the event to the new one.
        old->send_event(EVENT::focus_lost_type);
        old->clear_flags(WIDGET_FLAGS::focused);
        old->invalidate();
        old_id = old->get_id();
        focus = nullptr;
    }
    if (!widget)
        return;
    EVENT gained(EVENT::focus_gained_type, 0);
    gained.set_value(id_key, TYPED_VALUE::construct_unsigned_long(old_id));
    // Sent before focus is assigned, so a handler that asks for the focus at this point finds
    // none.
    widget->post_event(gained);
    focus = widget;
    widget->add_flags(WIDGET_FLAGS::focused);
    widget->invalidate();
}

void SCREEN::focus_child(uint32_t id)
{
    if (WIDGET *child = find_child(id))
        set_focus(child);
}

bool SCREEN::focus_next(bool backwards)
{
    // The search starts from the focused widget, or without a starting widget when nothing has the
    // focus. If nothing is found, the focus stays as it was.
    NEXT_WIDGET_FINDER finder(focus, focus_mask);
    if (!iterate(finder, backwards ? walk_recursive | walk_backwards : walk_recursive))
        return false;
    set_focus(finder.get_found());
    return true;
}

void SCREEN::set_selection(WIDGET *widget)
{
    if (widget == selection)
        return;
    // A press on a widget that cannot be highlighted keeps the old selection, which mouse_down
    // then tells of a press outside.
    if (widget && !widget->has_flags(WIDGET_FLAGS::highlightable))
        return;
    if (WIDGET *old = selection) {
        old->send_event(EVENT::deselected_type);
        old->clear_flags(WIDGET_FLAGS::highlighted);
        old->invalidate();
        selection = nullptr;
    }
    if (!widget)
        return;
    widget->send_event(EVENT::selected_type);
    selection = widget;
    widget->add_flags(WIDGET_FLAGS::highlighted);
    widget->invalidate();
}

void SCREEN::forget_widget(WIDGET *widget)
{
    if (!widget)
        return;
    // No events are sent to the widget, as it is on its way out. Hover, selection and focus are
    // cleared before release_mouse below can run, because that posts events to the hover and the
    // focus.
    if (hover == widget)
        hover = nullptr;
    if (selection == widget)
        selection = nullptr;
    if (focus == widget)
        focus = nullptr;
    if (global_panels == widget)
        global_panels = nullptr;
    // Compared by address only: a new widget at the same place must not take a double
    // click for itself.
    if (last_clicked == widget)
        last_clicked = nullptr;
    // A press waiting for its context menu is ended by releasing the mouse: in that state
    // track_mouse just goes idle and posts nothing to the pressed widget.
    if (pressed == widget) {
        if (mouse_state == mouse_context_pressed)
            release_mouse();
        pressed = nullptr;
    }
    // The drag itself ends at the next mouse step, not in the middle of an event.
    if (drag)
        drag->forget_widget(widget);
    // Without this, delete_deferred would delete the widget a second time.
    const int32_t queued = index_in(deferred, widget);
    if (queued >= 0)
        deferred.remove(queued, false, true);
}

void SCREEN::release_mouse()
{
    // The first step lets the buttons go where the pointer is, which ends a press or drag as a
    // normal release would. The second moves the pointer outside the window, so the hovered widget
    // gets its exit event. The wheel position is passed unchanged, so neither step scrolls.
    track_mouse(mouse_position, false, false, wheel_position);
    track_mouse(POINT(-64, -64), false, false, wheel_position);
    pressed = nullptr;
    set_focus(nullptr);
}

bool SCREEN::route_to_focus(EVENT &event)
{
    // The first of focus, selection and screen that handles the event ends the search, so the
    // screen sees only what the other two left.
    if (focus && focus->route_event_to_target(event))
        return true;
    if (selection && selection->route_event_to_target(event))
        return true;
    return route_event_to_target(event);
}

int32_t SCREEN::count_idle_receivers()
{
    return idle_receivers().get_count();
}

WIDGET *SCREEN::get_idle_receiver(int32_t index)
{
    return idle_receivers().get(index);
}

int32_t SCREEN::count_update_receivers()
{
    return update_receivers().get_count();
}

WIDGET *SCREEN::get_update_receiver(int32_t index)
{
    return update_receivers().get(index);
}

void SCREEN::broadcast_update(bool all)
{
    if (update_event) {
        // Type and flags are set anew each time, as the event is emptied after every broadcast.
        update_event->set_type(update_type);
        update_event->set_flags(EVENT::no_bubbling_flag);
        // Tells the receivers to refresh whatever they show, without looking for single keys.
        if (all)
            update_event->set_value(all_key, TYPED_VALUE::construct_long(1));
        post_to_receivers(update_receivers(), *update_event);
        // The next changes start a new set of keys.
        update_event->clear();
        update_event->set_type(update_type);
    }
    clear_screen_flags(broadcast_flag);
}

WIDGET *SCREEN::open_on_top(uint32_t class_code, const PROPERTY_LIST &properties)
{
    WIDGET *widget = create_widget(class_code, properties);
    if (!widget)
        return nullptr;
    // Done once the widget exists but before it is added: a press, drag or focus beneath ends
    // first, and a widget that could not be created disturbs nothing.
    release_mouse();
    CONTAINER *root = get_window_root();
    if (!root->add_child(widget, true, -1)) {
        delete widget;
        return nullptr;
    }
    return widget;
}

CONTAINER *SCREEN::open_container_on_top(uint32_t class_code, const PROPERTY_LIST &properties)
{
    // The class must be a container. Another kind of widget would still be opened, but the answer
    // would be null.
    return dynamic_cast<CONTAINER *>(open_on_top(class_code, properties));
}

void SCREEN::deliver_window_event()
{
    if (!window)
        return;
    PROPERTY_LIST &pending = window->get_pending_events();
    if (pending.get_count() == 0)
        return;
    // Copied and cleared before routing, so events that a handler leaves with the window wait for
    // the next pass. All pending properties make one event, an action event unless a type is
    // given.
    PROPERTY_LIST properties(pending);
    pending.clear();
    if (!properties.has_property(EVENT::type_key))
        properties.set_value(EVENT::type_key,
                             TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    EVENT event(properties);
    route_to_focus(event);
}

void SCREEN::deliver_key_event()
{
    if (!window)
        return;
    const uint8_t character = window->get_typed_character();
    const uint32_t code = window->get_key_code();
    const uint8_t now = window->get_modifier_bits();
    // A key wins over a change of modifiers. If shift and a letter arrive together, this pass
    // sends the key with the new modifiers, and the next one reports the change itself, because
    // modifiers is left untouched here.
    if (character != 0 || code != 0) {
        window->clear_typed_input();
        EVENT event(EVENT::key_type, 0);
        event.set_value(character_key, TYPED_VALUE::construct_unsigned_char(character));
        event.set_value(code_key, TYPED_VALUE::construct_unsigned_long(code));
        event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(now));
        route_to_focus(event);
        return;
    }
    if (now == modifiers)
        return;
    EVENT event(EVENT::modifiers_type, 0);
    event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(now));
    event.set_value(old_modifiers_key, TYPED_VALUE::construct_unsigned_char(modifiers));
    // Remembered before the routing, once the old value is in the event, so the same change is not
    // reported twice.
    modifiers = now;
    route_to_focus(event);
}

bool SCREEN::send_mouse_event(WIDGET *widget, uint32_t type, POINT position, WIDGET *item)
{
    // Callers pass hover, pressed and selection without checking them; null just answers false.
    if (!widget)
        return false;
    EVENT event(type, 0);
    event.set_value(position_key, TYPED_VALUE::construct_coordinate(position));
    event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(event_modifiers));
    event.set_value(buttons_key, TYPED_VALUE::construct_unsigned_long(event_buttons));
    // left_down and right_down still hold the previous step here, as track_mouse stores the new
    // ones at its end. Left is bit 1 and right is bit 2, so both together give 3.
    event.set_value(old_buttons_key,
                    TYPED_VALUE::construct_unsigned_long((left_down ? 1u : 0u) | (right_down ? 2u : 0u)));
    event.set_value(state_key, TYPED_VALUE::construct_long(previous_mouse_state));
    if (item)
        event.set_handler(item_key, item);
    return widget->post_event(event);
}

void SCREEN::set_mouse_state(int32_t state)
{
    if (state == mouse_state)
        return;
    mouse_state = state;
    add_screen_flags(pointer_flag);
}

void SCREEN::end_drag()
{
    if (!drag)
        return;
    DRAG_RECORD *ended = drag;
    // Cleared first, so neither redraw nor forget_widget meets a record that is being deleted. The
    // area of its picture is marked so that the picture disappears.
    drag = nullptr;
    ended->invalidate_image();
    delete ended;
}

void SCREEN::track_mouse(POINT position, bool left, bool right, int32_t wheel)
{
    // With a window, update has already filled event_buttons; here it is put together from the
    // arguments.
    if (!window)
        event_buttons = (left ? 1u : 0u) | (right ? 2u : 0u);
    // A wheel turn scrolls another widget under the pointer and a press starts a click or
    // a drag: the hint shown is no longer the one of what lies there.
    const bool moved = position != mouse_position || wheel != wheel_position;
    if (moved || left || right)
        hint_timer.restart();
    if ((left || right) && hint_rectangle.width > 0 && hint_rectangle.height > 0) {
        add_dirty_rectangle(hint_rectangle);
        hint.set_text(RAW_STRING());
        hint_rectangle = RECTANGLE();
    }
    // A missing hover forces a search even when the pointer rests, so a widget that was deleted or
    // scrolled away is replaced by what lies there now.
    if (moved || !hover) {
        if (hint_rectangle.width > 0 && hint_rectangle.height > 0) {
            add_dirty_rectangle(hint_rectangle);
            hint.set_text(RAW_STRING());
            hint_rectangle = RECTANGLE();
        }
        WIDGET *found = get_window_root()->find_widget_at(position, hit_widget_mask, hit_container_mask);
        if (found == hover) {
            send_mouse_event(hover, EVENT::mouse_move_type, position, nullptr);
        } else {
            WIDGET *old = hover;
            // The exit event carries the widget entered. Hover is switched between the two events,
            // so the old widget hears of the exit while it is still the hover.
            send_mouse_event(old, EVENT::mouse_exit_type, position, found);
            hover = found;
            send_mouse_event(hover, EVENT::mouse_enter_type, position, nullptr);
            add_screen_flags(pointer_flag);
        }
    }

    // From here on events carry the state in which this step began; the move, exit and enter
    // events above still carried the one before it.
    previous_mouse_state = mouse_state;
    switch (mouse_state) {
    case mouse_idle:
        // The left button wins when both go down together. A right press on a widget without a
        // context menu is treated like a left one.
        if (left) {
            mouse_down(position);
        } else if (right) {
            if (hover && hover->has_flags(WIDGET_FLAGS::context_menu)) {
                // The menu is not opened yet. It opens in the next step if the button is still
                // down; a release before that does nothing more.
                set_mouse_state(mouse_context_pressed);
                set_focus(hover);
                pressed = hover;
                press_position = position;
            } else {
                mouse_down(position);
            }
        } else if (hover) {
            // The hint is asked for once each time the delay runs out.
            if (hint_timer.poll() > 0) {
                send_mouse_event(hover, hover_type, position, nullptr);
                hint_timer.restart();
            } else {
                send_mouse_event(hover, EVENT::mouse_over_type, position, nullptr);
            }
        }
        break;
    case mouse_pressed_draggable: {
        // Measured at the position of the previous step, because mouse_position is stored at the
        // end. A distance of 2, 0 gives 4 and is still a click, 2, 1 gives 5 and starts a drag.
        // The distance is tested before the release, so a quick flick becomes a drag that is
        // dropped in the next step.
        const int32_t dx = mouse_position.x - press_position.x;
        const int32_t dy = mouse_position.y - press_position.y;
        // The source is asked at the point that was pressed: by the time the pointer has
        // moved far enough to make a drag it may have left a small widget part (a pitch
        // marker), and what is dragged is what was pressed.
        if (dx * dx + dy * dy > drag_distance_squared)
            start_drag(press_position);
        else if (!left && !right)
            mouse_up(position);
        break;
    }
    case mouse_dragging:
        if (!drag || !drag->get_source()) {
            // The dragged widget is gone: so is its drag.
            end_drag();
            set_mouse_state(mouse_pressed);
        } else if (left || right) {
            drag->move(hover, position);
        } else {
            // The state is idle before the drop is handled, so a handler that ends up in
            // release_mouse does not drop a second time.
            set_mouse_state(mouse_idle);
            add_screen_flags(pointer_flag);
            drag->drop(hover, position);
            end_drag();
        }
        break;
    case mouse_pressed:
    case mouse_context_open:
        if (!pressed) {
            set_mouse_state(mouse_idle);
        } else if (!left && !right) {
            mouse_up(position);
        } else if (repeat_timer.poll() > 0) {
            // With the fallbacks a held button repeats after 400, then 500, 600 and so on, as the
            // period shrinks to the interval after the first repeat. mouse_down sets the long
            // delay again.
            WIDGET *held = pressed;
            send_mouse_event(held, EVENT::mouse_held_type, position, hover);
            send_mouse_event(hover, EVENT::mouse_held_over_type, position, nullptr);
            repeat_timer.set_period(skin_interval(&SKIN_MANAGER::get_screen_repeat_interval, 100));
            repeat_timer.restart();
        }
        break;
    case mouse_context_pressed:
        if (!right)
            set_mouse_state(mouse_idle);
        else
            open_context_menu(position);
        break;
    default:
        set_mouse_state(mouse_idle);
        break;
    }

    if (wheel != wheel_position) {
        EVENT event(EVENT::wheel_type, 0);
        // For a wheel event this key holds the wheel's count, not a point: a turn from 3 to 5
        // gives 5 here and a delta of 2.
        event.set_value(position_key, TYPED_VALUE::construct_long(wheel));
        event.set_value(delta_key, TYPED_VALUE::construct_long(wheel - wheel_position));
        event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(event_modifiers));
        event.set_value(buttons_key, TYPED_VALUE::construct_unsigned_long(event_buttons));
        event.set_value(old_buttons_key,
                        TYPED_VALUE::construct_unsigned_long((left_down ? 1u : 0u) | (right_down ? 2u : 0u)));
        event.set_value(state_key, TYPED_VALUE::construct_long(previous_mouse_state));
        // The widget under the pointer is asked first, then the usual route of keys.
        if (!hover || !hover->post_event(event))
            route_to_focus(event);
        // What lies under the pointer once the scroll is done is found again on the next
        // pass, and only its hint shows.
        if (mouse_state == mouse_idle && hover) {
            send_mouse_event(hover, EVENT::mouse_exit_type, position, nullptr);
            hover = nullptr;
        }
    }

    // Stored last, since everything above compares the new values with those of the previous step.
    mouse_position = position;
    left_down = left;
    right_down = right;
    wheel_position = wheel;
}

void SCREEN::open_context_menu(POINT position)
{
    if (!pressed) {
        set_mouse_state(mouse_idle);
        return;
    }
    // The widget fills this source while it handles the context event. Items open a popup, an
    // unhandled event turns into an ordinary press, and a handled one without items opens nothing,
    // unless the handler asked to hold the menu for items that come later.
    auto *source = new MENU_ITEM_SOURCE(false, null_code);
    source->add_reference();
    held_menu = nullptr;
    held_target.set(nullptr);
    // Cleared before the event and again after it, so only a request made during this very event
    // counts.
    context_held = false;
    EVENT event(EVENT::context_type, 0);
    event.set_value(position_key, TYPED_VALUE::construct_coordinate(position));
    event.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(source));
    event.set_value(modifiers_key, TYPED_VALUE::construct_unsigned_char(event_modifiers));
    event.set_value(buttons_key, TYPED_VALUE::construct_unsigned_long(event_buttons));
    const bool handled = pressed->post_event(event);
    const bool hold = handled && context_held && source->count_items() == 0;
    context_held = false;
    if (handled && source->count_items() > 0) {
        // The popup takes over as the pressed widget, so the release of the button that opened it
        // goes there.
        pressed = open_context_popup(*source, hover, press_position, position);
        set_mouse_state(mouse_context_open);
    } else if (!handled) {
        set_mouse_state(mouse_idle);
        mouse_down(position);
    } else {
        set_mouse_state(mouse_idle);
        if (hold) {
            // Source, target and both positions are kept, so open_held_context_menu can open the
            // same popup once the items have come.
            held_menu = source;
            held_target.set(hover);
            held_press_position = press_position;
            held_position = position;
        }
    }
    // Given back last, so the source lives until the branch above has passed it on.
    source->release();
}

WIDGET *SCREEN::open_context_popup(MENU_ITEM_SOURCE &source, WIDGET *target, POINT at, POINT position)
{
    PROPERTY_LIST properties;
    properties.set_value(MODAL_MENU::items_key, TYPED_VALUE::construct_pointer(&source));
    properties.set_value(MODAL_MENU::target_widget_key, TYPED_VALUE::construct_pointer(target));
    properties.set_value(MODAL_MENU::mode_key, TYPED_VALUE::construct_long(MODAL_MENU::centre_across));
    properties.set_value(position_key, TYPED_VALUE::construct_coordinate(at));
    properties.set_value(MODAL_MENU::selected_key, TYPED_VALUE::construct_unsigned_long(0));
    // A square of 17 pixels around the pointer: for position 100, 50 it starts at 92, 42 and ends
    // at 108, 58.
    properties.set_value(MODAL_MENU::target_bounds_key,
                         TYPED_VALUE::construct_rectangle(RECTANGLE(static_cast<int16_t>(position.x - 8),
                                                                    static_cast<int16_t>(position.y - 8), 17, 17)));
    return MODAL_MENU::open_popup_menu(properties);
}

bool SCREEN::open_held_context_menu()
{
    const MENU_ITEM_REF source(held_menu);
    WIDGET *target = held_target.get();
    // The held menu is given up before the checks, so it gets one chance. It opens only with
    // items, with its target still there and with no other press under way.
    held_menu = nullptr;
    held_target.set(nullptr);
    if (!source || source->count_items() == 0 || !target || mouse_state != mouse_idle)
        return false;
    pressed = open_context_popup(*source.get(), target, held_press_position, held_position);
    set_mouse_state(mouse_context_open);
    return pressed != nullptr;
}

void SCREEN::set_hint(const RAW_STRING &text, POINT position)
{
    // The same text again leaves the hint where it is, so it does not follow the pointer.
    if (text.equals(hint.get_text()))
        return;
    if (hint_rectangle.width > 0 && hint_rectangle.height > 0)
        add_dirty_rectangle(hint_rectangle);
    const int32_t pointer_y = position.y;
    if (window) {
        // Below the pointer's picture, not under it.
        POINT hot_spot(0, 0);
        POINT size(0, 0);
        query_mouse_pointer(window->get_mouse_state(), hot_spot, size);
        // A picture 32 high with its hot spot at 0 moves a y of 100 to 132. The pointer's own y is
        // kept in pointer_y for the placement above.
        position.y = static_cast<int16_t>(position.y + std::max<int32_t>(size.y - hot_spot.y, 0));
    }
    hint.set_text(text);
    // An empty text takes the hint away; its old area is already marked for redrawing.
    if (text.is_empty() || !window) {
        hint_rectangle = RECTANGLE();
        return;
    }
    const int32_t window_width = window->get_width();
    const int32_t window_height = window->get_height();
    int32_t x = position.x - static_cast<int32_t>(hint_width) / 2;
    int32_t y = position.y;
    // Wrapped in the whole window's height, so that a hint near the foot keeps every line;
    // one that does not fit below the pointer goes above it.
    RECTANGLE box(static_cast<int16_t>(x), 0, static_cast<int16_t>(hint_width),
                  static_cast<int16_t>(std::max<int32_t>(window_height, 1)));
    hint.wrap(box);
    const int32_t height = std::min<int32_t>(hint.get_height(), std::max<int32_t>(window_height, 1));
    if (x < 0)
        x = 0;
    else if (x + static_cast<int32_t>(hint_width) > window_width)
        x = window_width - static_cast<int32_t>(hint_width);
    // In a window 480 high, with the pointer at 460, y at 492 and a hint 30 high, 522 is too low,
    // so the hint moves to 430, just above the pointer.
    if (y + height > window_height)
        y = pointer_y - height;
    // Still too low only when the pointer itself is below the window; the hint then ends at the
    // window's foot. One too high to fit above the pointer starts at 0.
    if (y + height > window_height)
        y = window_height - height;
    if (y < 0)
        y = 0;
    hint_rectangle = RECTANGLE(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(hint_width),
                               static_cast<int16_t>(height));
    add_dirty_rectangle(hint_rectangle);
}

void SCREEN::mouse_down(POINT position)
{
    // A press elsewhere gives up a menu still waiting for its items.
    held_menu = nullptr;
    held_target.set(nullptr);
    if (WIDGET *widget = hover) {
        // Selection and focus move before the press is told, so the handler finds its widget
        // already chosen, as far as its flags allow.
        set_selection(widget);
        set_focus(widget);
        send_mouse_event(widget, EVENT::mouse_down_type, position, nullptr);
        pressed = widget;
        press_position = position;
        // Asked after the press event, so a widget may decide in its handler whether it can be
        // dragged.
        set_mouse_state(widget->is_draggable() ? mouse_pressed_draggable : mouse_pressed);
    }
    // A press on nothing, with hover null, is told to both the selection and the focus.
    if (selection && selection != hover)
        send_mouse_event(selection, EVENT::mouse_down_outside_type, position, hover);
    if (focus && focus != hover)
        send_mouse_event(focus, EVENT::mouse_down_outside_type, position, hover);
    repeat_timer.set_period(skin_interval(&SKIN_MANAGER::get_screen_repeat_delay, 400));
    repeat_timer.restart();
}

void SCREEN::mouse_up(POINT position)
{
    // The state is idle before any event goes out, so a handler that opens something on top does
    // not run into a second release.
    set_mouse_state(mouse_idle);
    send_mouse_event(hover, EVENT::mouse_up_type, position, nullptr);
    if (pressed != hover)
        send_mouse_event(pressed, EVENT::mouse_up_outside_type, position, nullptr);
    // A click needs the pointer within the pressed widget's own bounds when the button comes up;
    // it is then reported at the point where the press began.
    if (!pressed || !pressed->contains(position.x, position.y))
        return;
    // A poll of 0 means the interval is still running. The second click is sent as a double click
    // in place of a click, and the timer is not restarted, so the interval keeps counting from the
    // first one.
    if (pressed == last_clicked && double_click_timer.poll() == 0) {
        send_mouse_event(pressed, EVENT::double_click_type, press_position, nullptr);
        return;
    }
    WIDGET *clicked = pressed;
    send_mouse_event(clicked, EVENT::click_type, press_position, nullptr);
    // The click's receiver may have let the widget go.
    if (pressed == clicked) {
        last_clicked = clicked;
        double_click_timer.restart();
    }
}

void SCREEN::start_drag(POINT position)
{
    auto *record = new DRAG_RECORD(pressed, event_modifiers, event_buttons);
    // The screen holds the record while its source is asked, so that a source destroyed
    // meanwhile is forgotten by it.
    delete drag;
    drag = record;
    if (record->start(position)) {
        set_mouse_state(mouse_dragging);
        return;
    }
    // The source refused the drag. The record is detached before it is deleted, and the plain
    // pressed state keeps the source from being asked again during this press.
    drag = nullptr;
    delete record;
    set_mouse_state(mouse_pressed);
}

void SCREEN::update_pointer()
{
    // A hovered widget without a cursor property, or no hover at all, gives the system pointer.
    // The flag that leads here is raised by a change of hover or of mouse state.
    int32_t role = pointer_roles::system;
    TYPED_VALUE value;
    if (hover && hover->get_property(cursor_key, value))
        role = value.get_long();
    if (window)
        select_mouse_pointer(window->get_mouse_state(), role);
    clear_screen_flags(pointer_flag);
}

// Defined here because the receiver lists are private to this code. A registered widget gets the
// idle event on each update of whichever screen is running.
void WIDGET::register_for_idle()
{
    add_receiver(idle_receivers(), *this, WIDGET_FLAGS::idle_receiver);
}

// May be called for a widget that was not registered, and also from within its own idle event,
// which the walk allows for.
void WIDGET::unregister_for_idle()
{
    remove_receiver(idle_receivers(), *this, WIDGET_FLAGS::idle_receiver);
}

void WIDGET::register_for_updates()
{
    add_receiver(update_receivers(), *this, WIDGET_FLAGS::update_receiver);
}

void WIDGET::unregister_for_updates()
{
    remove_receiver(update_receivers(), *this, WIDGET_FLAGS::update_receiver);
}

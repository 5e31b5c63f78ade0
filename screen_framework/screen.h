// The base of every screen: the root container of what one window shows. It runs the
// window's frame (idle and update broadcasts, deferred deletions, layout, redrawing of the
// dirty rectangles, keyboard and mouse input, the pointer), keeps the focus, selection and
// drag state, and writes and sends its requests to the game server.
//
// One screen at a time is current; widgets reach the window through it. Until the
// program-wide global panels hold the screens, the screen is its window's root.
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/rectangle_base.h"
#include "platform/timers.h"
#include "widgets/container.h"

#include <cstdint>

class DRAG_RECORD;
class EVENT;
class MESSAGE;
class QV_WINDOW_PLATFORM;
class SCREEN_CLIENT;
class TYPED_VALUE;

class SCREEN : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x62617365u; // 'base'

    // Screen flags, set by widgets and acted on by the next update.
    static constexpr uint32_t rebuild_flag = 0x1;
    static constexpr uint32_t layout_flag = 0x2;
    static constexpr uint32_t panels_flag = 0x8;
    static constexpr uint32_t broadcast_flag = 0x10;
    static constexpr uint32_t pointer_flag = 0x20;
    static constexpr uint32_t no_state_flag = 0x40;

    // Mouse-tracking states.
    enum : int32_t
    {
        mouse_idle = 0,
        mouse_pressed_draggable = 1,
        mouse_dragging = 2,
        mouse_pressed = 3,
        mouse_context_pressed = 4,
        mouse_context_open = 5,
    };

    // The widget mask and the container mask of the search for the widget under the
    // mouse: shown, enabled and mouse-sensitive widgets in shown, enabled containers.
    static constexpr uint32_t hit_widget_mask = 0x806;
    static constexpr uint32_t hit_container_mask = 0x6;
    // The double-click interval until the skin gives its own, in milliseconds.
    static constexpr int32_t double_click_interval = 500;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SCREEN::class_code, widget_category, "SCREEN") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Takes the next serial number of the run; flags 0x10 (an update broadcast is due).
    explicit SCREEN(uint32_t screen_id = 0);
    // Ends a drag, deletes the deferred widgets and the children, and stops being the
    // current screen.
    ~SCREEN() override;

    // The number that names the screen's kind in its requests; 0 for a screen that makes
    // none.
    virtual uint32_t get_screen_id() const { return screen_id; }

    // The event a reply for a child widget posts to it, with the reply in 'mesg'.
    static constexpr uint32_t message_key = 0x6D657367u; // 'mesg'

    // Empties the message and writes a request's header through the screen client manager:
    // the window's client key, the screen's serial number, its screen id and the code.
    // False for a screen no window hosts, and when a write fails.
    virtual bool begin_message(MESSAGE &message, int32_t code) const;
    // Sends a begun message through the screen client manager to the process (1 the
    // screen server) over its window's connection; false when it cannot be sent.
    virtual bool send_message(MESSAGE &message, uint8_t target);
    // A screen that needs the server's data first asks for it and answers false until it
    // has come; its window shows it only then. The base needs none.
    virtual bool ensure_data_requested() { return true; }
    // A data reply (code 0 or more), positioned after the reply's header.
    virtual void read_data(int32_t code, MESSAGE &message) {}
    // A server message (a negative code), positioned after the reply's header: -1000 posts
    // its event to the child it names, with the reply under 'mesg'; the others are the
    // game screens' own.
    virtual void receive_server_message(int32_t code, MESSAGE &message);

    uint32_t get_screen_serial() const { return screen_serial; }
    // The window hosting the screen, set by the window before the screen is shown.
    SCREEN_CLIENT *get_client() const { return client; }
    void set_client(SCREEN_CLIENT *host) { client = host; }

    // The current screen: none until a screen is made current.
    static SCREEN *get_current_screen();
    void make_current();
    // The widget tree's root in the window: the screen itself for now.
    CONTAINER *get_window_root() { return this; }
    // The root's topmost child, the layer above everything (an open dialog); none without
    // children.
    WIDGET *get_top_layer();
    // The number of the root's children minus 2.
    int32_t count_layers();

    // The window the screen draws into; set by its host when the screen is shown.
    QV_WINDOW_PLATFORM *get_window() const { return window; }
    void set_window(QV_WINDOW_PLATFORM *new_window) { window = new_window; }

    uint32_t get_screen_flags() const { return screen_flags; }
    void add_screen_flags(uint32_t bits) { screen_flags |= bits; }
    void clear_screen_flags(uint32_t bits) { screen_flags &= ~bits; }

    // The current screen's property (false without a current screen or the property).
    static bool get_current_screen_property(uint32_t key, TYPED_VALUE &out);
    // Sets it, asks for an update broadcast and marks the key in the update event, so
    // that 'updg' receivers can tell what changed.
    static void set_current_screen_property(uint32_t key, const TYPED_VALUE &value);

    // The once-a-frame step: idle, the update broadcast, deferred deletions, the layout,
    // the redraw, then the window's pending event, its key and its mouse, and the pointer.
    void update();
    // The root takes the window image's size, then 'layo' (mask 2, flags 5) to it.
    void layout_pass();
    // Records the rectangle, grown by 4 pixels and merged with every stored one it
    // meets, cut to the window; nothing for an empty rectangle.
    void add_dirty_rectangle(const RECTANGLE &rectangle);
    // The whole window.
    void invalidate_window();
    // Draws the root into each dirty rectangle, the drag picture over it, and presents.
    void redraw();
    // Draws the widget's tree into the window at once, clipped to it, and presents.
    void draw_widget_now(WIDGET *widget);
    int32_t count_dirty_rectangles() const { return dirty.get_count(); }
    // Null for an emptied slot.
    const RECTANGLE *get_dirty_rectangle(int32_t index) const { return dirty.get(index); }

    // Deletion after the event handling in progress; a widget queued twice is deleted once.
    void queue_delete(WIDGET *widget);
    // The queued widgets, the last queued first.
    void delete_deferred();

    // 'focl' to the old owner, 'focg' with its id to the new one; only widgets that
    // accept the focus take it, none clears it.
    void set_focus(WIDGET *widget);
    // The focus to the descendant with that id.
    void focus_child(uint32_t id);
    // The next (or previous) shown, enabled, focusable descendant after the focus; false
    // when there is none.
    bool focus_next(bool backwards);
    // The same pattern for highlightable widgets with 'sel-' and 'sel+'.
    void set_selection(WIDGET *widget);
    // A widget being destroyed stops being hovered, pressed, focused, selected, clicked
    // last or part of a drag; a lost drag source ends the drag.
    void forget_widget(WIDGET *widget);
    // The pointer as if it left: hover left, pressed and focus cleared.
    void release_mouse();
    // To the focus, then the selection, then the screen itself, until one handles it.
    bool route_to_focus(EVENT &event);

    // The idle and update receivers of the whole program, in list order.
    static int32_t count_idle_receivers();
    static WIDGET *get_idle_receiver(int32_t index);
    static int32_t count_update_receivers();
    static WIDGET *get_update_receiver(int32_t index);
    // 'updg' (flags 4) to every update receiver, with 'allg' 1 when all; the update
    // event's keys are then cleared, and flag 0x10.
    void broadcast_update(bool all);

    // A widget of the class with the properties as the root's topmost child, initialised;
    // the mouse tracking is dropped first. None for an unknown class.
    WIDGET *open_on_top(uint32_t class_code, const PROPERTY_LIST &properties);
    // The same, answering the widget only when it is a container.
    CONTAINER *open_container_on_top(uint32_t class_code, const PROPERTY_LIST &properties);

    // The window's pending event properties become one event ('evid' 'actn' unless given),
    // routed to the focus.
    void deliver_window_event();
    // A pending character or key code becomes 'keyp'; a change of the modifiers alone
    // 'keym'.
    void deliver_key_event();
    // Once a frame with the pointer position, the left and right buttons and the wheel.
    void track_mouse(POINT position, bool left, bool right, int32_t wheel);
    void mouse_down(POINT position);
    void mouse_up(POINT position);
    void start_drag(POINT position);
    // The pointer role the hovered widget's 'curs' names.
    void update_pointer();

    WIDGET *get_hover() const { return hover; }
    WIDGET *get_pressed() const { return pressed; }
    WIDGET *get_focus() const { return focus; }
    WIDGET *get_selection() const { return selection; }
    WIDGET *get_last_clicked() const { return last_clicked; }
    DRAG_RECORD *get_drag() const { return drag; }
    int32_t get_mouse_state() const { return mouse_state; }
    const EVENT *get_update_event() const { return update_event; }

private:
    // A mouse event to the widget with the position, modifiers, buttons, the previous
    // buttons and the tracking state; item names another widget when given.
    bool send_mouse_event(WIDGET *widget, uint32_t type, POINT position, WIDGET *item);
    void set_mouse_state(int32_t state);
    // The drag picture's area redrawn, the record deleted.
    void end_drag();

    SCREEN_CLIENT *client = nullptr;
    uint32_t screen_serial = 0;
    uint32_t screen_id;
    QV_WINDOW_PLATFORM *window = nullptr;
    uint32_t screen_flags = broadcast_flag;
    EVENT *update_event = nullptr;

    WIDGET *hover = nullptr;
    int32_t mouse_state = mouse_idle;
    int32_t previous_mouse_state = mouse_idle;
    WIDGET *pressed = nullptr;
    WIDGET *last_clicked = nullptr;
    POINT mouse_position{-1, -1};
    POINT press_position;
    bool left_down = false;
    bool right_down = false;
    int32_t wheel_position = 0;
    TICK_TIMER double_click_timer;
    // The window's keyboard modifiers as the last key event saw them.
    uint8_t modifiers = 0;
    // The buttons and the Shift and Control bits this frame's mouse events carry.
    uint32_t event_buttons = 0;
    uint8_t event_modifiers = 0;
    WIDGET *focus = nullptr;
    WIDGET *selection = nullptr;
    DRAG_RECORD *drag = nullptr;

    // Not owned: a queued widget is deleted by delete_deferred.
    STEP_ARRAY<WIDGET *, int32_t, 50> deferred;
    DEL_STEP_ARRAY<RECTANGLE *, int32_t, 10> dirty;
};

// The base of every screen: the root container of what one window shows. It runs the
// window's frame (idle and update broadcasts, deferred deletions, layout, redrawing of the
// dirty rectangles, keyboard and mouse input, the pointer), keeps the focus, selection and
// drag state, and writes and sends its requests to the game server.
//
// One screen at a time is current; widgets reach the window through it. The screen sits
// in the program-wide global panels (built from the layout "panels/global panels", the
// screen in their 'pnls'), which are the window's root; without a 'pnls' the screen is.
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/multi_line_string.h"
#include "foundation/rectangle_base.h"
#include "platform/timers.h"
#include "widgets/container.h"
#include "widgets/menu_item.h"
#include "widgets/widget_watch.h"

#include <cstdint>

class DRAG_RECORD;
class EVENT;
class MESSAGE;
class QV_WINDOW_PLATFORM;
class PROPERTY_LIST;
class RAW_STRING;
class SCREEN_CLIENT;
class SCREEN_STATE;
class TYPED_VALUE;

// What a link names: an action code and its two values.
struct SCREEN_LINK
{
    uint32_t action = 0;
    int32_t first = 0;
    int32_t second = 0;
    uint8_t spare[2] = {0, 0};
};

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

    // Screen properties and the events a screen sends itself.
    static constexpr uint32_t file_key = 0x66696C65u;       // 'file'
    static constexpr uint32_t background_key = 0x6261636Bu; // 'back'
    static constexpr uint32_t title_key = 0x7469746Cu;      // 'titl'
    static constexpr uint32_t screen_id_code = 0x7363726Eu; // 'scrn', the id in the panels
    static constexpr uint32_t panels_id = 0x706E6C73u;      // 'pnls'
    static constexpr uint32_t root_id = 0x726F6F74u;        // 'root'
    static constexpr uint32_t opened_type = 0x73636F70u;    // 'scop'
    static constexpr uint32_t closed_type = 0x7363636Cu;    // 'sccl'
    static constexpr uint32_t rebuilding_type = 0x73637273u; // 'scrs'
    static constexpr uint32_t built_type = 0x73637374u;     // 'scst'
    static constexpr uint32_t abandoned_type = 0x73636162u; // 'scab'
    static constexpr uint32_t hint_width = 200;

    // Takes the next serial number of the run; flags 0x10 (an update broadcast is due).
    explicit SCREEN(uint32_t screen_id = 0);
    // Ends a drag, releases the state, deletes the deferred widgets and the children,
    // leaves the global panels and stops being the current screen.
    ~SCREEN() override;
    uint32_t get_category() const override { return class_code; }

    // Once a frame for the current screen, after its update.
    virtual void idle_update() {}
    // The screen a link leads to, or none.
    virtual SCREEN *follow_link(const SCREEN_LINK &link) { return nullptr; }
    // The properties that tell this visit from another of the same screen.
    virtual void write_arguments(PROPERTY_LIST &arguments) {}
    // What the screen's client-mode constructor reads to build it again.
    virtual void write_request(MESSAGE &message) {}
    // Current, with a state (the stored default state read), then 'scop'.
    virtual void open();
    // Saves and lets go of the state, 'sccl', then the tree goes and the screen leaves the
    // global panels.
    virtual void close();
    // May shrink the contents' rectangle.
    virtual void build_menus(RECTANGLE &contents, RECTANGLE &bounds) {}
    // The widget tree in code, for a screen without a layout.
    virtual void build_contents() {}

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
    // Reads a screen id and its history arguments from the message and posts the goto
    // event for them; nothing when either cannot be read.
    void post_goto_from(MESSAGE &message);

    // Builds a message with the code and sends it to the screen server without values.
    void send_code(int32_t code);
    // The window's connection to a remote game.
    bool connect_to_server(const RAW_STRING &host, uint16_t port, bool use_proxy);

    // The state of this visit, held once; none before open and after close.
    SCREEN_STATE *get_state() const { return state; }
    // Lets go of the state held and holds this one instead.
    void take_state(SCREEN_STATE *entry);
    // Lets go of the visit's state without saving it: the window is going for good.
    void discard_state() { release_state(); }
    // Leaves the history (the entry before this one is shown when this was current).
    void go_back();
    void clear_history();
    bool can_go_back() const;
    bool can_go_forward() const;

    // The tree built again: the global panels, the layout 'file' names or the code's
    // contents, 'init', 'scst', the update broadcast, a layout, the children's saved state
    // and the first focusable widget focused.
    void rebuild();
    // The global panels made on first use, 'scst' to them, and this screen in their 'pnls'.
    void build_global_panels();
    // The layout "screens/" + 'file' built into the screen; true when it added children.
    bool load_screen_layout();
    // A new update event, the properties emptied, 'back' the default background.
    void reset_properties();
    static CONTAINER *get_global_panels();
    // The global panels go (the last window closed).
    static void delete_global_panels();
    // A client going away leaves no global panels bubbling events to it.
    static void forget_client(SCREEN_CLIENT *gone);

    uint32_t get_screen_serial() const { return screen_serial; }
    // The window hosting the screen, set by the window before the screen is shown.
    SCREEN_CLIENT *get_client() const { return client; }
    void set_client(SCREEN_CLIENT *host) { client = host; }

    // The current screen: none until a screen is made current.
    static SCREEN *get_current_screen();
    void make_current();
    static void make_no_screen_current();
    // The widget tree's root in the window: the global panels holding the screen, else
    // the screen itself.
    CONTAINER *get_window_root();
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
    // The hint shown below the pointer, kept inside the window; an empty text removes it.
    void set_hint(const RAW_STRING &text, POINT position);
    const RECTANGLE &get_hint_rectangle() const { return hint_rectangle; }
    const MULTI_LINE_STRING &get_hint() const { return hint; }
    // Opens the menu the pressed widget offers on 'cntx', or goes on as a press.
    void open_context_menu(POINT position);
    // Called while 'cntx' is handled by one whose items come later (a server's answer): an
    // empty menu is kept, with where it was asked for and whose it is, instead of being
    // dropped.
    void hold_context_menu() { context_held = true; }
    // The kept menu opened where it was asked for once it has items, unless the pointer was
    // pressed again, its widget went or the screen is busy with another press; the menu
    // is let go either way. False when nothing opened.
    bool open_held_context_menu();
    bool has_held_context_menu() const { return held_menu.get() != nullptr; }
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
    // The context menu of the items opened for the target: at the press, beside the position.
    WIDGET *open_context_popup(MENU_ITEM_SOURCE &source, WIDGET *target, POINT at, POINT position);
    // The drag picture's area redrawn, the record deleted.
    void end_drag();
    void release_state();
    void draw_hint();
    // The skin's intervals, read each time they start.
    void arm_timers();

    SCREEN_STATE *state = nullptr;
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
    // The menu kept for a context handler whose items come later.
    bool context_held = false;
    MENU_ITEM_REF held_menu;
    WIDGET_WATCH held_target;
    POINT held_press_position;
    POINT held_position;
    bool left_down = false;
    bool right_down = false;
    int32_t wheel_position = 0;
    TICK_TIMER double_click_timer;
    TICK_TIMER hint_timer;
    TICK_TIMER repeat_timer;
    MULTI_LINE_STRING hint;
    RECTANGLE hint_rectangle;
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

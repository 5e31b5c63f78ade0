// The base of every widget of the user-interface tree: a handler whose next handler is
// its parent container, and a propertied object configured by four-character keys.
// Each widget keeps its rectangle in window coordinates, its state flags and the
// properties no class stores itself. Widgets never repaint or lay out at once: they
// record a dirty rectangle or set a flag with the current screen, which acts once a frame.
// Widgets register their class records in the category 'widg' and are made by class code
// from layouts.
#pragma once

#include "foundation/event_codes.h"
#include "foundation/persistent.h"
#include "foundation/rectangle_base.h"
#include "widgets/event_handler.h"
#include "widgets/widget_flags.h"

#include <cstdint>
#include <memory>

class CONTAINER;
class EVENT;
class IMAGE_BASE;
class MESSAGE;
class PROPERTY_LIST;
class RAW_STRING;
class SCREEN;

inline constexpr uint32_t widget_category = 0x77696467u; // 'widg'

// Four words some widget classes describe themselves by; zeros in the base.
struct WIDGET_EXTRA_INFO
{
    uint32_t words[4] = {0, 0, 0, 0};
};

class WIDGET : public ATTACHABLE_EVENT_HANDLER, public PERSISTENT_PROPERTIED
{
public:
    // Property keys.
    static constexpr uint32_t id_key = 0x69642020u;            // 'id  '
    static constexpr uint32_t left_key = 0x6C656674u;          // 'left'
    static constexpr uint32_t top_key = 0x746F7020u;           // 'top '
    static constexpr uint32_t width_key = 0x77696474u;         // 'widt'
    static constexpr uint32_t height_key = 0x68656967u;        // 'heig'
    static constexpr uint32_t rectangle_key = 0x72656374u;     // 'rect'
    static constexpr uint32_t right_key = 0x72676874u;         // 'rght'
    static constexpr uint32_t bottom_key = 0x626F746Du;        // 'botm'
    static constexpr uint32_t auto_size_key = 0x6173697Au;     // 'asiz'
    static constexpr uint32_t disabled_key = 0x64697361u;      // 'disa'
    static constexpr uint32_t hidden_key = 0x6869646Eu;        // 'hidn'
    static constexpr uint32_t cursor_key = 0x63757273u;        // 'curs'
    static constexpr uint32_t current_state_key = 0x63737461u; // 'csta'
    static constexpr uint32_t default_state_key = 0x64656673u; // 'defs'
    static constexpr uint32_t save_current_key = 0x73637374u;  // 'scst'
    static constexpr uint32_t save_default_key = 0x73647374u;  // 'sdst'
    static constexpr uint32_t state_key = 0x73746174u;         // 'stat'
    static constexpr uint32_t sort_text_key = 0x73747874u;     // 'stxt'
    static constexpr uint32_t text_key = 0x74657874u;          // 'text'
    static constexpr uint32_t value_key = 0x76616C75u;         // 'valu'
    static constexpr uint32_t alignment_key = 0x616C676Eu;     // 'algn'
    // A text's colour and a control's chosen item, kept by the widgets that have them.
    static constexpr uint32_t colour_key = 0x636F6C72u;        // 'colr'
    static constexpr uint32_t select_key = 0x736C6374u;        // 'slct'
    static constexpr uint32_t hint_key = 0x68696E74u;          // 'hint'
    // The event a click sends, kept by any widget that raises one.
    static constexpr uint32_t click_event_key = event_codes::click_key;
    static constexpr uint32_t sizing_key = 0x737A6E67u;        // 'szng'
    static constexpr uint32_t screen_key = 0x7363726Eu;        // 'scrn'
    static constexpr uint32_t history_index_key = 0x7363696Eu; // 'scin'
    static constexpr uint32_t position_key = 0x706F736Eu;      // 'posn'
    static constexpr uint32_t action_key = event_codes::action;

    // Event types of the widget's life.
    static constexpr uint32_t new_type = 0x6E657720u;      // 'new '
    static constexpr uint32_t init_type = 0x696E6974u;     // 'init'
    static constexpr uint32_t layout_type = 0x6C61796Fu;   // 'layo'
    static constexpr uint32_t hidden_type = 0x6869646Eu;   // 'hidn'
    static constexpr uint32_t shown_type = 0x7368776Eu;    // 'shwn'
    static constexpr uint32_t disabled_type = 0x64736264u; // 'dsbd'
    static constexpr uint32_t enabled_type = 0x656E6264u;  // 'enbd'
    static constexpr uint32_t goto_type = 0x676F746Fu;     // 'goto'
    static constexpr uint32_t idle_type = 0x69646C65u;     // 'idle'
    static constexpr uint32_t update_type = 0x75706467u;   // 'updg'
    // Requests a widget handles itself.
    static constexpr uint32_t disable_type = 0x64697361u;   // 'disa'
    static constexpr uint32_t enable_type = 0x656E6162u;    // 'enab'
    static constexpr uint32_t hide_type = 0x68696465u;      // 'hide'
    static constexpr uint32_t show_type = 0x73686F77u;      // 'show'
    static constexpr uint32_t show_only_type = 0x73687778u; // 'shwx'
    static constexpr uint32_t hover_type = 0x6D736876u;     // 'mshv'

    // Target codes of 'evtg' for route_event_to_target.
    static constexpr uint32_t this_target = 0x74686973u;     // 'this'
    static constexpr uint32_t ancestor_target = 0x616E6373u; // 'ancs'
    static constexpr uint32_t direct_target = 0x64726374u;   // 'drct'
    static constexpr uint32_t focus_target = 0x666F6375u;    // 'focu'
    static constexpr uint32_t parent_target = 0x70726E74u;   // 'prnt'
    static constexpr uint32_t root_target = 0x726F6F74u;     // 'root'
    static constexpr uint32_t screen_target = event_codes::screen_target;

    // Flags 0x7 (not yet initialised, shown, enabled), id 'NULL', an empty rectangle, no
    // parent.
    WIDGET();
    WIDGET(const WIDGET &) = delete;
    WIDGET &operator=(const WIDGET &) = delete;
    // Leaves the screen's lists and its mouse, focus and drag state, and its parent's
    // list of children (so that no container keeps a pointer to a deleted child), then
    // deletes the extra properties and the attachments.
    ~WIDGET() override;

    // The mask test ('mask': every bit must be among the widget's flags), then the
    // dispatch through the attachments and the chain.
    bool dispatch_event(EVENT &event) override;
    // The built-in event types.
    bool handle_event(uint32_t type, EVENT &event) override;
    uint32_t get_category() const override { return PERSISTENT::get_category(); }
    uint32_t get_id() const override { return id; }
    // The class name, " 'id'" unless the id is 'NULL', then " (0x%08x)" with the address.
    RAW_STRING &describe(RAW_STRING &out) const override;

    virtual void get_extra_info(WIDGET_EXTRA_INFO &info) const;
    virtual void set_rectangle(const RECTANGLE &rectangle);
    // Where children lie; the rectangle itself here.
    virtual void get_client_rectangle(RECTANGLE &out) const;
    virtual void set_client_rectangle(const RECTANGLE &rectangle);
    // The rectangle grown by 2 pixels on every side.
    virtual void get_outer_rectangle(RECTANGLE &out) const;
    // How layout attachments place the widget.
    virtual void set_layout_rectangle(const RECTANGLE &rectangle);
    virtual int16_t get_preferred_width() const { return 0; }
    virtual int16_t get_preferred_height() const { return 0; }
    virtual bool handle_action(uint32_t action, EVENT &event) { return false; }
    // False when the property is absent.
    virtual bool get_bool_property(uint32_t key) const;
    virtual bool is_draggable() const { return flags.has(WIDGET_FLAGS::draggable); }
    // Asks the current screen to redraw the rectangle: only a shown, initialised widget
    // with an area does.
    virtual void invalidate();
    virtual void request_layout();
    virtual void request_rebuild(bool keep_state);
    virtual void request_panel_rebuild();
    virtual void request_pointer_update();
    virtual void register_for_updates();
    // Nothing when hidden; else draw, then the overlay when highlighted or focused.
    virtual void draw_tree(IMAGE_BASE &image);
    // Every visible widget class draws itself here, inside its rectangle only.
    virtual void draw(IMAGE_BASE &image) {}
    // draw (not draw_tree) with the rectangle moved to the origin, into an image sized to
    // the widget when resize is true.
    virtual void draw_to_image(IMAGE_BASE &image, bool resize);
    virtual void draw_overlay(IMAGE_BASE &image) {}
    // Applies a saved property list; only the keys this widget saves are taken.
    virtual bool restore_state(const TYPED_VALUE &saved);
    // Kind 'csta' or 'defs': false, producing nothing, without the kind's flag.
    virtual bool save_state(TYPED_VALUE &out, uint32_t kind) const;

    // A key no class stores is kept in the extra properties: every key is taken.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // When shown: invalidate, hidden, 'hidn' to itself, a layout.
    void hide();
    // When hidden: shown, 'init' to a subtree never initialised, 'shwn', a layout.
    void show();
    // Hides every other child of the parent container, then shows this one.
    void show_exclusively();
    // When the state changes: invalidate, the flag, 'enbd' or 'dsbd' to itself.
    void enable();
    void disable();
    void set_draggable(bool draggable);
    void register_for_idle();
    void unregister_for_idle();
    void unregister_for_updates();
    // Asks the current screen for the keyboard focus.
    void take_focus();
    // When shown and initialised, the current screen draws this tree at once.
    void redraw_now();
    // A layout when the widget sizes itself, else a redraw.
    void content_changed();
    // A sizing 'layo' to this widget's shown subtree at once, unless it is sized already.
    void request_own_layout();
    // 'init' to this widget and its subtree that has not been initialised.
    void send_init();
    // Posts the event to the target its 'evtg' names, then puts the code back; false
    // without posting when the target does not exist.
    bool route_event_to_target(EVENT &event);
    // Hands the screen up the tree in a 'goto' event to whoever shows screens, which
    // takes it over. A screen that nobody takes is destroyed.
    void goto_screen(SCREEN *screen);
    void goto_history_screen(int32_t index);
    // The parent when it is a container, else none.
    CONTAINER *get_parent_container() const;
    void set_parent(CONTAINER *container);
    // Invalidates, then leaves the parent; the screen deletes it at its next update, so a
    // widget may remove itself while it handles an event.
    void remove_from_parent();
    // A request of the current screen; with add_id the widget's id is written into it.
    bool begin_screen_message(MESSAGE &message, int32_t code, bool add_id) const;
    bool send_screen_message(MESSAGE &message, uint8_t target) const;

    const WIDGET_FLAGS &get_flags() const { return flags; }
    bool has_flags(uint32_t bits) const { return flags.has(bits); }
    void add_flags(uint32_t bits) { flags.add(bits); }
    void clear_flags(uint32_t bits) { flags.remove(bits); }
    bool is_shown() const { return flags.has(WIDGET_FLAGS::visible); }
    bool is_enabled() const { return flags.has(WIDGET_FLAGS::enabled); }
    bool is_initialised() const { return !flags.has(WIDGET_FLAGS::not_initialised); }
    RECTANGLE get_rectangle() const { return RECTANGLE(x, y, width, height); }
    int16_t get_x() const { return x; }
    int16_t get_y() const { return y; }
    int16_t get_width() const { return width; }
    int16_t get_height() const { return height; }
    bool contains(int16_t px, int16_t py) const;

protected:
    // Every property no class stores goes.
    void clear_extra_properties();

private:
    // Posts an event of the type with the routing flags to this widget.
    bool post_own(uint32_t type, uint32_t event_flags);
    void set_enabled(bool enabled);
    // True when restore_state may apply the key: it is in one of the widget's key lists,
    // or it is 'stat' and the widget saves a kind without a key list.
    bool saves_key(uint32_t key) const;
    // Sets the rectangle from a property, then invalidates.
    void place(const RECTANGLE &rectangle);
    // The parent container's corner, (0, 0) without one.
    void get_parent_origin(int16_t &px, int16_t &py) const;
    PROPERTY_LIST &get_extra_properties();

    WIDGET_FLAGS flags;
    uint32_t id;
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    std::unique_ptr<PROPERTY_LIST> extra_properties;
};

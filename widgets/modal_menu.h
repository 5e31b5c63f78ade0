// The toolkit's pop-up menu: the children of a menu source shown as a column of rows on a
// modal sheet over the screen. It follows the pointer and the keys, scrolls, types ahead,
// opens submenus after a short rest on their row and reports the chosen item to its
// target. Nothing waits for it: the main loop keeps turning while it is open, and whoever
// opened it learns the outcome from the events its target receives.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "platform/timers.h"
#include "widgets/font_spec.h"
#include "widgets/menu_item.h"
#include "widgets/widget.h"
#include "widgets/widget_watch.h"

#include <cstdint>
#include <memory>

class STATE_IMAGE_SET;

class MODAL_MENU : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x6D6D656Eu; // 'mmen'

    static constexpr uint32_t items_key = MENU_ITEM::items_key;
    static constexpr uint32_t target_widget_key = 0x74617267u;   // 'targ'
    static constexpr uint32_t target_bounds_key = 0x74626E64u;   // 'tbnd'
    static constexpr uint32_t mode_key = 0x6D6F6465u;            // 'mode'
    static constexpr uint32_t press_drag_key = 0x6D6D6F64u;      // 'mmod'
    static constexpr uint32_t selection_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t font_spec_key = 0x666E7473u;       // 'fnts'
    static constexpr uint32_t selected_key = 0x736C6374u;        // 'slct'
    static constexpr uint32_t item_key = 0x6974656Du;            // 'item'

    // What the menu sends its target.
    static constexpr uint32_t highlighted_type = 0x69746869u; // 'ithi'
    static constexpr uint32_t selected_type = 0x6974736Cu;    // 'itsl'
    static constexpr uint32_t chosen_type = 0x6D697473u;      // 'mits'
    static constexpr uint32_t closed_type = 0x6D63616Eu;      // 'mcan'
    static constexpr uint32_t opened_type = 0x6D757069u;      // 'mupi'
    // The sheet's release of the mouse button.
    static constexpr uint32_t sheet_mouse_up_type = 0x6D756D6Bu; // 'mumk'
    // The menu's id, by which its sheet's events find it.
    static constexpr uint32_t menu_id = 0x706F7072u; // 'popr'

    // Placement: the low byte of 'mode' is the side of the target bounds the menu opens on.
    enum : int32_t
    {
        above = 1,
        below = 2,
        to_left = 3,
        to_right = 4,
    };
    static constexpr int32_t centre_across = 0x10000;
    static constexpr int32_t same_size_across = 0x20000;
    static constexpr int32_t at_least_size_across = 0x40000;
    static constexpr int32_t centre_on_target = 0x80000;

    static constexpr int32_t maximum_row_count = 1000;
    static constexpr int32_t type_ahead_period = 1000;
    static constexpr int32_t submenu_delay = 350;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MODAL_MENU::class_code, widget_category, "MODAL_MENU") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Opens a menu with the properties on a new sheet over the current screen, whose
    // clicks and releases outside the menus close it; none without a current screen.
    static MODAL_MENU *open_popup_menu(const PROPERTY_LIST &properties);

    MODAL_MENU();
    // Clears the source's link to it, then lets the source go.
    ~MODAL_MENU() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual void draw_item(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle);
    virtual void draw_tick(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle);
    virtual void draw_key(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle) {}
    virtual void draw_submenu_arrow(MENU_ITEM &item, IMAGE_BASE &image, const RECTANGLE &rectangle);
    // The background of the item's row; striping alternates the two item looks.
    virtual STATE_IMAGE_SET &get_item_image(const MENU_ITEM &item);

    // Highlights the item (none clears the highlight), scrolling it into view.
    void highlight_item(MENU_ITEM *item);
    // The highlighted item, when it has no submenu, is chosen and the menus close.
    void choose();
    // The menus close, telling the target only that they closed.
    void cancel();

    MENU_ITEM_SOURCE *get_source() const { return source.get(); }
    MENU_ITEM *get_highlighted_item() const { return highlighted; }
    WIDGET *get_target() const { return target.get(); }
    const FONT_SPEC &get_text_style() const { return text_style; }
    bool is_press_drag() const { return press_drag != 0; }
    const EVENT *get_selection_event() const { return selection_event.get(); }
    int32_t get_submenu_side() const { return submenu_side; }
    int32_t get_mode() const { return mode; }
    int16_t get_first_row() const { return first_row; }
    int16_t get_last_first_row() const { return last_first_row; }
    bool has_more_below() const { return more_below != 0; }
    bool is_keyboard_mode() const { return keyboard_mode != 0; }
    // The top of the first visible item inside the item area.
    int16_t get_first_row_top() const;
    // The box look's top and bottom borders, shared by all menus.
    static int16_t get_top_margin();
    static int16_t get_bottom_margin();

private:
    // The shared looks, loaded on first use.
    static void load_images();
    void measure();
    void place();
    void compute_last_first_row();
    void lay_out_items();
    RECTANGLE get_screen_rectangle() const;
    // Rows move the drawn items by the menu's corner and the scroll position.
    RECTANGLE row_rectangle(const MENU_ITEM &item) const;
    bool row_fits(int32_t index) const;
    void scroll_by(int32_t rows);
    void scroll_into_view();
    void track_mouse(const EVENT &event);
    bool handle_key(EVENT &event);
    void move_highlight(int32_t step);
    void type_ahead(char c);
    void open_pending_submenu();
    // Forgets the pending submenu, tells the target, gives the focus back and removes the
    // sheet, which deletes every menu on it.
    void close();
    bool send_to_target(EVENT &event);
    // The sheet has been taken off the screen and is waiting to be deleted.
    bool is_closing() const;

    MENU_ITEM_REF source;
    int16_t maximum_rows = maximum_row_count;
    int16_t first_row = 0;
    int16_t total_height = 0;
    int16_t widest_text = 0;
    uint8_t tick_column = 0;
    uint8_t key_column = 0;
    uint8_t submenu_column = 0;
    int16_t last_first_row = 0;
    MENU_ITEM *highlighted = nullptr;
    FONT_SPEC text_style;
    WIDGET_WATCH target;
    uint8_t more_below = 0;
    int32_t mode = 0;
    int32_t submenu_side = to_right;
    RECTANGLE target_bounds;
    TICK_TIMER type_ahead_timer;
    TICK_TIMER scroll_timer;
    TICK_TIMER submenu_timer;
    RAW_STRING typed_text;
    std::unique_ptr<EVENT> selection_event;
    uint32_t focus_return = 0;
    uint8_t keyboard_mode = 0;
    uint8_t press_drag = 0;
    uint8_t stripe = 1;
    MENU_ITEM *pending_submenu = nullptr;
};

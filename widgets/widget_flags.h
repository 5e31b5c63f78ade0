// A widget's state bits. Layouts may name the few that make sense to set from outside.
#pragma once

#include "widgets/flags.h"

#include <cstdint>

class WIDGET_FLAGS : public FLAGS
{
public:
    // Set until the widget has handled 'init'; meanwhile it asks for no redrawing.
    static constexpr uint32_t not_initialised = 0x1;
    static constexpr uint32_t visible = 0x2;
    static constexpr uint32_t enabled = 0x4;
    static constexpr uint32_t changed = 0x8;
    // The screen's highlighted widget; with the focus bit it makes draw_tree draw the
    // overlay.
    static constexpr uint32_t highlighted = 0x10;
    static constexpr uint32_t focused = 0x20;
    static constexpr uint32_t pressed = 0x40;
    static constexpr uint32_t mouse_over = 0x80;
    static constexpr uint32_t draggable = 0x100;
    // Offers a context menu: the screen's mouse handling reads it.
    static constexpr uint32_t context_menu = 0x200;
    // Set at construction by the button, table and menu classes.
    static constexpr uint32_t control = 0x400;
    // Only shown, enabled widgets with this bit are found under the mouse.
    static constexpr uint32_t mouse_sensitive = 0x800;
    static constexpr uint32_t idle_receiver = 0x1000;
    static constexpr uint32_t update_receiver = 0x2000;
    static constexpr uint32_t highlightable = 0x4000;
    static constexpr uint32_t accepts_focus = 0x8000;
    static constexpr uint32_t automatic_width = 0x10000;
    static constexpr uint32_t automatic_height = 0x20000;
    // The last layout pass that reached the widget was a sizing pass.
    static constexpr uint32_t sized = 0x40000;
    // Disabled by its container, to be enabled again with it.
    static constexpr uint32_t disabled_by_parent = 0x200000;
    static constexpr uint32_t saves_current_state = 0x400000;
    static constexpr uint32_t saves_default_state = 0x800000;
    // A container some descendant of which has state to save.
    static constexpr uint32_t descendant_saves_state = 0x1000000;

    WIDGET_FLAGS() = default;
    explicit WIDGET_FLAGS(uint32_t value) : FLAGS(value) {}

    int32_t get_names(const FLAG_NAME *&table) const override;

    bool has(uint32_t bits) const { return (get_value() & bits) == bits; }
    void add(uint32_t bits) { set_value(get_value() | bits); }
    void remove(uint32_t bits) { set_value(get_value() & ~bits); }
};

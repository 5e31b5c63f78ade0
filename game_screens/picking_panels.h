// The club screen's team selection strip and its selections menu. The strip is a row of
// 23 place buttons, the first eleven then the substitutes, that shows which places are
// filled and takes clicks and drops like the squad list's selection cells. The menu is a
// pop-up of the saved team selections with the commands that save, rename, delete and
// choose them and that clear, pick or restore the side; it sends each as a request of the
// club screen it is attached to. Both come with their own layouts, which the squad
// panel's layout places.
#pragma once

#include "platform/colour.h"

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "game_screens/team_screen_rows.h"
#include "widgets/container.h"

#include <cstdint>

class TEAM_SCREEN;

class PICKING_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x706B706Eu; // 'pkpn'
    static constexpr uint32_t box_id = 0x706B6278u;     // 'pkbx'
    static constexpr int32_t button_count = team_screen_rows::place_count;
    static constexpr int32_t starter_count = 11;
    static constexpr int16_t place_width = 37;
    // The look of the places: the starters' and substitutes' text style, the colour of
    // the places past them and of a filled place whose player should not play.
    static constexpr uint32_t squad_style = 0x202;
    static constexpr uint32_t spare_colour = 0xFFFF7000u;
    static constexpr uint32_t warning_colour = 0xFFE00000u;
    // The shade of one of those colours the places draw in: the nearest that reads on the
    // skin's ground (orange and red on the light ground were too faint).
    static COLOUR place_ink(uint32_t colour);

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PICKING_PANEL::class_code, widget_category, "PICKING_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PICKING_PANEL() = default;

    // 'file' is "picking".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The 23 place buttons, numbered 1 to 23, in the box 'pkbx'; nothing without the box
    // or when it holds them already.
    void build_buttons();
    // The eleven starters and the substitutes get the squad style, the places after them
    // the spare colour.
    void mark_squad(uint8_t substitutes);
    // Each place's button shows the place's label, whether it is filled and, when its
    // player should not play, the warning colour; the substitutes begin a new line. No
    // places change nothing.
    void fill(const TS_PLAYER_SELECTION *places, int32_t count);

    // Each group of places shown when its flag is set: 1 the eleven, 2 the substitutes'
    // places (11 to 10 + substitutes), 4 the places after them.
    void apply_display_flags(uint8_t flags, uint8_t substitutes);

    // The box's buttons, in place order.
    int32_t count_buttons() const;
    WIDGET *get_button(int32_t place) const;

private:
    CONTAINER *get_box() const;
};

class PICKING_MENU : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x706B6D6Eu; // 'pkmn'
    static constexpr uint32_t popup_id = 0x7465616Du;   // 'team'

    struct actions
    {
        // The first selection's fixed item, and the commands.
        static constexpr uint32_t first_selection = 0x64657473u; // 'dets'
        static constexpr uint32_t ask_create = 0x74737376u;      // 'tssv'
        static constexpr uint32_t create = 0x74737321u;          // 'tss!'
        static constexpr uint32_t ask_rename = 0x74737265u;      // 'tsre'
        static constexpr uint32_t rename = 0x74737221u;          // 'tsr!'
        static constexpr uint32_t ask_delete = 0x74736465u;      // 'tsde'
        static constexpr uint32_t remove = 0x74736421u;          // 'tsd!'
        static constexpr uint32_t select = 0x74737365u;          // 'tsse'
        static constexpr uint32_t clear = 0x636C7473u;           // 'clts'
        static constexpr uint32_t pick = 0x74736175u;            // 'tsau'
        static constexpr uint32_t restore = 0x74737276u;         // 'tsrv'
        // The groups of place buttons shown.
        static constexpr uint32_t show_starters = 0x7473736Cu;    // 'tssl'
        static constexpr uint32_t show_substitutes = 0x74737361u; // 'tssa'
        static constexpr uint32_t show_rest = 0x74737364u;        // 'tssd'
        // The strip hidden or shown.
        static constexpr uint32_t hide_strip = 0x68696465u;   // 'hide'
        static constexpr uint32_t show_strip = 0x73686274u;   // 'shbt'
        static constexpr uint32_t show_strip_too = 0x73687470u; // 'shtp'
    };
    struct display
    {
        static constexpr uint8_t starters = 1;
        static constexpr uint8_t substitutes = 2;
        static constexpr uint8_t rest = 4;
        static constexpr uint8_t all = 7;
    };

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PICKING_MENU::class_code, widget_category, "PICKING_MENU") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PICKING_MENU() = default;

    // 'file' is "picking menu".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The screen the requests go through, the strip it marks and a third widget the
    // screen keeps with them (neither owned); the strip is marked for the substitutes and
    // the pop-up shown.
    void attach(TEAM_SCREEN *screen, PICKING_PANEL *strip, WIDGET *extra, uint8_t substitutes);
    // The pop-up lists the saved selections after the first one's fixed item, the current
    // one ticked; with none saved it is disabled. A current key the list lacks is reported
    // and changes nothing.
    void rebuild_menu(const TEAM_SELECTIONS &selections, int16_t current_key);

    // The group's menu item ticked and its places shown, or unticked and hidden.
    void toggle_display_flag(uint32_t item_id, uint8_t flag);

    const RAW_STRING &get_current_name() const { return current_name; }
    uint8_t get_display_flags() const { return display_flags; }
    int16_t get_default_key() const { return default_key; }
    TEAM_SCREEN *get_team_screen() const { return team_screen; }
    PICKING_PANEL *get_panel() const { return panel; }
    WIDGET *get_extra() const { return extra; }

private:
    // The request with the code, begun by the screen, with what writes its fields; false
    // when nothing was sent.
    template <class WRITE> bool send(int32_t code, WRITE write_fields);
    void ask(uint32_t action);

    uint8_t display_flags = display::all;
    uint8_t substitutes = 12;
    TEAM_SCREEN *team_screen = nullptr;
    PICKING_PANEL *panel = nullptr;
    WIDGET *extra = nullptr;
    STRING current_name;
    int16_t default_key = 0;
};

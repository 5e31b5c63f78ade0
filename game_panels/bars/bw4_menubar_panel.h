// The application's menu bar among the global panels: the manager's own menu, the game
// options, the competitions and the nations and clubs, the switch between the human
// managers who share the machine, the screen's sub-options as a column of buttons, the
// history and help buttons, the version, the game date, the count of players waiting, and
// during a match the play and pause button in place of the continue button. It follows
// the current screen through the update broadcast; its layout is "bw4 menu bar".
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class CLIENT_HUMAN;
class MENU_ITEM_SOURCE;

class BW4_MENUBAR_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x62776D70u; // 'bwmp'
    // The manager menu's item that a match day disables.
    static constexpr uint32_t manager_options_id = 0x6D67726Fu; // 'mgro'

    using HUMANS = DEL_STEP_ARRAY<CLIENT_HUMAN *, int16_t, 10>;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BW4_MENUBAR_PANEL::class_code, widget_category, "BW4_MENUBAR_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 140 by 400; registered for the update broadcast.
    BW4_MENUBAR_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "bw4 menu bar".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual bool update_from_screen(const EVENT &event);

    // The manager's items anew; without a record the button reads "Manager Options" and
    // is disabled. Bit 0 of the flags leaves out the player search.
    void build_manager_menu(CLIENT_HUMAN *human, uint8_t flags);
    // One item a manager; fewer than two managers hide the list.
    void build_manager_switch_list(HUMANS *humans);
    // One option button an item of the source, first to last.
    void build_sub_options(MENU_ITEM_SOURCE *source);
    void set_players_waiting(uint16_t active, uint16_t waiting);
    // 0 hides 'mtpl'; 1 labels it "Play", 2 "Pause".
    void set_play_mode(int32_t mode);
    // The direct item of the popup's menu with that id takes 'disa' = not enabled.
    void enable_popup_item(uint32_t popup_id, uint32_t item_id, bool enabled);

private:
    CACHED_CHILD<WIDGET> competitions{0x636D7073u}; // 'cmps'
    CACHED_CHILD<WIDGET> clubs{0x636C6273u};        // 'clbs'
};

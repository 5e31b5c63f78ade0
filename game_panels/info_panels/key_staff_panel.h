// A club's key staff in two tables, those under contract and those without one (the
// board), shown by their attributes or by their contracts as the view popup chooses. The
// club screen hands over each staff list it reads and keeps it; the panel only reads it.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class DATA_STREAM_CLIENT;
class KEY_STAFF_PANEL_INFO;
class POPUP_BUTTON;
class TABLE;
class TEAM_BASE;

class KEY_STAFF_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6B737466u;          // 'kstf'
    static constexpr uint32_t no_contract_table_id = 0x6D737462u; // 'mstb'
    static constexpr uint32_t contract_table_id = 0x63737462u;    // 'cstb'
    static constexpr uint32_t view_popup_id = 0x7366766Du;        // 'sfvm'
    static constexpr uint32_t view_action = 0x73746676u;          // 'stfv'
    static constexpr uint32_t attributes_view = 0x61747262u;      // 'atrb'
    static constexpr uint32_t contracts_view = 0x636E7472u;       // 'cntr'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(KEY_STAFF_PANEL::class_code, widget_category, "KEY_STAFF_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    KEY_STAFF_PANEL() = default;

    // 'file' is "key staff".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // 'stfv' takes the popup's choice as the view and refills from the list held.
    bool handle_action(uint32_t action, EVENT &event) override;

    // Keeps the team shown; the view popup's choice, when it has one, becomes the view, and
    // the screen's state keeps the choice from now on.
    void attach(TEAM_BASE *shown);
    // Keeps and shows a staff list; anything else is ignored.
    void set_info(const DATA_STREAM_CLIENT *data);

    uint32_t get_view() const { return view; }
    TEAM_BASE *get_team() const { return team; }

private:
    void fill();

    uint32_t view = attributes_view;
    TEAM_BASE *team = nullptr;
    const KEY_STAFF_PANEL_INFO *info = nullptr;
    CACHED_CHILD<TABLE> no_contract_table{no_contract_table_id};
    CACHED_CHILD<TABLE> contract_table{contract_table_id};
    CACHED_CHILD<POPUP_BUTTON> view_popup{view_popup_id};
};

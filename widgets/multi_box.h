// A box of several pages that shows one at a time, chosen through a control listing the
// pages' titles (a popup button below the pages unless the layout names others). The pages
// are the children its layout gives it; each page's 'titl' is its entry, and 'itds' or
// 'ithd' on a page greys it or leaves it out of the list. By default the box puts itself
// in a titled box whose title follows the shown page.
#pragma once

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "widgets/boxes.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"

#include <cstdint>
#include <memory>

class EVENT;

class MULTI_BOX : public GROUP_BOX
{
public:
    static constexpr uint32_t class_code = 0x6D626F78u;          // 'mbox'
    static constexpr uint32_t container_kind_key = 0x636B6E64u;  // 'cknd'
    static constexpr uint32_t top_kind_key = 0x746B6E64u;        // 'tknd'
    static constexpr uint32_t top_layout_key = 0x746C796Fu;      // 'tlyo'
    static constexpr uint32_t top_properties_key = 0x74707270u;  // 'tprp'
    static constexpr uint32_t bottom_kind_key = 0x626B6E64u;     // 'bknd'
    static constexpr uint32_t bottom_layout_key = 0x626C796Fu;   // 'blyo'
    static constexpr uint32_t bottom_properties_key = 0x62707270u; // 'bprp'
    static constexpr uint32_t default_page_key = 0x64666C74u;    // 'dflt'
    static constexpr uint32_t selected_key = 0x736C7464u;        // 'sltd'
    static constexpr uint32_t change_event_key = 0x63686576u;    // 'chev'
    static constexpr uint32_t disable_page_key = 0x69746473u;    // 'itds'
    static constexpr uint32_t enable_page_key = 0x6974656Eu;     // 'iten'
    static constexpr uint32_t hide_page_key = 0x69746864u;       // 'ithd'
    static constexpr uint32_t show_page_key = 0x69747673u;       // 'itvs'
    static constexpr uint32_t select_key = 0x736C6374u;          // 'slct'
    static constexpr uint32_t title_key = 0x7469746Cu;           // 'titl'
    static constexpr uint32_t chosen_type = 0x4D425345u;         // 'MBSE'
    static constexpr uint32_t outer_id = 0x434F4E54u;            // 'CONT'
    static constexpr uint32_t pages_id = 0x49544D53u;            // 'ITMS'
    static constexpr uint32_t top_id = 0x544F5043u;              // 'TOPC'
    static constexpr uint32_t bottom_id = 0x424F5443u;           // 'BOTC'
    static constexpr uint32_t none = 0x4E554C4Cu;                // 'NULL'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MULTI_BOX::class_code, widget_category, "MULTI_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MULTI_BOX();
    ~MULTI_BOX() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Sets the key on the page, then lists the pages again and selects once more.
    void set_page_property(uint32_t page_id, uint32_t key, const TYPED_VALUE &value);

    uint32_t get_selected() const { return selected; }
    CONTAINER *get_outer_container() const { return outer; }
    GROUP_BOX *get_pages() const { return pages; }
    WIDGET *get_top_control() const { return top_control; }
    WIDGET *get_bottom_control() const { return bottom_control; }
    MENU_ITEM_SOURCE *get_menu() const { return menu.get(); }

private:
    void build();
    WIDGET *make_control(uint32_t kind, const PROPERTY_LIST &properties, uint32_t id, const LAYOUT_FLAGS &layout);
    void rebuild_menu();
    void reselect();
    void select_visible(int32_t k);
    void select_page(WIDGET &page);
    void select_by_id(uint32_t id);
    // In the pages container once there is one, else among the box's own children.
    WIDGET *find_page(uint32_t id);

    uint32_t container_kind = TITLED_BOX::class_code;
    WIDGET *top_control = nullptr;
    uint32_t top_kind = none;
    LAYOUT_FLAGS top_layout{LAYOUT_FLAGS::left};
    PROPERTY_LIST top_properties;
    WIDGET *bottom_control = nullptr;
    uint32_t bottom_kind = none;
    LAYOUT_FLAGS bottom_layout{LAYOUT_FLAGS::left};
    CONTAINER *outer = nullptr;
    GROUP_BOX *pages = nullptr;
    MENU_ITEM_REF menu;
    PROPERTY_LIST bottom_properties;
    uint32_t default_page = 0;
    uint32_t selected = none;
    std::unique_ptr<EVENT> change_event;
};

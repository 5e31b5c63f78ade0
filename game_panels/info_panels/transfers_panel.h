// The club screen's transfers page: a container that loads its layout, whose children the
// club screen fills itself.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/info_panels/layout_panel.h"

#include <cstdint>

class TRANSFERS_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x7866706Eu; // 'xfpn'
    // The season chooser, the kind pop-up, the table and the page's title.
    static constexpr uint32_t seasons_id = 0x74736277u; // 'tsbw'
    static constexpr uint32_t kinds_id = 0x7473766Du;   // 'tsvm'
    static constexpr uint32_t table_id = 0x74727462u;   // 'trtb'
    static constexpr uint32_t title_id = 0x74727474u;   // 'trtt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TRANSFERS_PANEL::class_code, widget_category, "TRANSFERS_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'file' is "transfers".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};

// The latest scores panel ('mlsp') of the latest scores screen: the screen tells it every
// few seconds to update ('pnup'), and it finds the screen's match controller under 'cntr'.
// It shows no scores yet: it takes the update and draws nothing of its own.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class MATCH_LATEST_SCORES_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6D6C7370u;  // 'mlsp'
    static constexpr uint32_t update_type = 0x706E7570u; // 'pnup'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_LATEST_SCORES_PANEL::class_code, widget_category, "MATCH_LATEST_SCORES_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'pnup' is taken; the rest as any container.
    bool handle_event(uint32_t type, EVENT &event) override;
};

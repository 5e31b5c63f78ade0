// One of the alternative panels of a person search screen's layout: a container that tells
// the current screen, by its own id, when it is shown ('pscp') and when it is hidden
// ('psci'), so that the screen knows which panel the player is looking at.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class TYPED_VALUE;

class PERSON_SEARCH_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x70737370u; // 'pssp'
    static constexpr uint32_t shown_key = 0x70736370u;  // 'pscp'
    static constexpr uint32_t hidden_key = 0x70736369u; // 'psci'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PERSON_SEARCH_PANEL::class_code, widget_category, "PERSON_SEARCH_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'shwn' and 'hidn' are reported to the current screen and answered.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is "person search panel".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void report_shown();
    void report_hidden();
};

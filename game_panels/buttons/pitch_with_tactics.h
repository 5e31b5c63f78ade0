// A pitch that shows the eleven of a set of tactics details at their formation's places.
// It takes the details from the screen's 'deta' property when an update says it changed.
#pragma once

#include "foundation/class_info.h"
#include "widgets/pitch.h"

#include <cstdint>

class TS_TACTICS_DETAILS;

class PITCH_WITH_TACTICS : public PITCH_WITH_PLAYERS
{
public:
    static constexpr uint32_t class_code = 0x70747774u;   // 'ptwt'
    static constexpr uint32_t details_key = 0x64657461u;  // 'deta'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PITCH_WITH_TACTICS::class_code, widget_category, "PITCH_WITH_TACTICS") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The players in the skin's selection colour.
    PITCH_WITH_TACTICS();

    // 'updg' naming 'deta' shows the screen's details; none clears the pitch.
    bool handle_event(uint32_t type, EVENT &event) override;
    // One icon for each of the first eleven slots that holds a person of the world.
    void show_details(const TS_TACTICS_DETAILS *details);
};

// The clock of the match viewer: the name of the current period over the minutes played,
// read from the match controller the match screen publishes as 'mctm'. It builds its two
// labels itself and loads no layout.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class MATCH_TIME_BOX : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6D74746Du; // 'mttm'
    static constexpr uint32_t period_id = 0x68616C66u;  // 'half'
    static constexpr uint32_t minutes_id = 0x6D696E73u; // 'mins'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MATCH_TIME_BOX::class_code, widget_category, "MATCH_TIME_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The two labels, "First Half" over "40", stacked; registered for updates once both
    // exist.
    MATCH_TIME_BOX();

    bool handle_event(uint32_t type, EVENT &event) override;

    // Whole minutes for the match's elapsed-time counter (320 to a minute).
    static int32_t minutes_played(int32_t counter);

private:
    void update_from_screen(const EVENT &event);

    // None shown yet.
    uint8_t shown_period = 255;
};

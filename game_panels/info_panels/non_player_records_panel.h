// A member of staff's career records: manager points, record fees, time at clubs, awards,
// dealings and teams managed in one table, his win and goal record in a second.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

struct STAFF_RECORDS_SUMMARY;
class TABLE;

class NON_PLAYER_RECORDS_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E726370u;    // 'nrcp'
    static constexpr uint32_t records_table_id = 0x6E706974u; // 'npit'
    static constexpr uint32_t results_table_id = 0x6E707374u; // 'npst'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NON_PLAYER_RECORDS_PANEL::class_code, widget_category, "NON_PLAYER_RECORDS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Nothing without records or the records table; the results table is skipped when
    // missing.
    void fill(const STAFF_RECORDS_SUMMARY *records);
    // 'file' is "non player records".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CACHED_CHILD<TABLE> records_table{records_table_id};
    CACHED_CHILD<TABLE> results_table{results_table_id};
};

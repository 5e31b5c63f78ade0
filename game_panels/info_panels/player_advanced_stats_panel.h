// A player's statistics in one table: a row per statistic, a column per kind of
// competition (non-competitive, league, cup, continental, international, overall).
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "widgets/container.h"

#include <cstdint>

class PLAYER_STATS;
class TABLE;

class PLAYER_ADVANCED_STATS_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70617370u; // 'pasp'
    static constexpr uint32_t table_id = 0x70737474u;   // 'pstt'
    // Ends a list of statistic codes.
    static constexpr uint8_t end_of_list = 255;
    static constexpr int32_t kind_count = 6;

    // The statistics the person screen lists, in row order, ended by end_of_list.
    static const uint8_t person_screen_statistics[];

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(PLAYER_ADVANCED_STATS_PANEL::class_code, widget_category, "PLAYER_ADVANCED_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The records in column order; nothing happens without both inputs or the table.
    void fill(const uint8_t *statistics, const PLAYER_STATS *const *records);
    // 'file' is "player advanced stats".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    CACHED_CHILD<TABLE> table{table_id};
};

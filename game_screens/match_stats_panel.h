// The two sides' team statistics of the match being watched, as a table under "Match
// Stats": the home side's figure, the statistic's name and the away side's figure.
#pragma once

#include "foundation/class_info.h"
#include "game_screens/match_panel.h"

#include <cstdint>

class MATCH_TEAM_STATS;
class RAW_STRING;
class TABLE;

class MATCH_STATS_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D747374u; // 'mtst'
    static constexpr uint32_t box_id = 0x6D737462u;     // 'mstb'
    static constexpr int32_t row_count = 14;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_STATS_PANEL::class_code, widget_category, "MATCH_STATS_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_STATS_PANEL() = default;

    // 'new ' builds the table; 'pnup' and 'shwn' refresh its figures.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool build_contents();
    bool refresh();
    // False for a row outside 0-13.
    static bool get_row_label(int32_t row, RAW_STRING &text);
    // One side's figure: counts as digits (never below 0), the percentage rows "-" for no
    // attempts.
    static bool get_row_text(const MATCH_TEAM_STATS &side, int32_t row, RAW_STRING &text);

    TABLE *get_table() const { return table; }

private:
    TABLE *table = nullptr;
};

// The table of one league stage: position, a marker or the movement since an earlier
// table, the team and the statistics of the overall, home or away table, or of all three
// at once. The competition screen and the match viewer's live table fill it with a stage
// they own; the panel keeps nothing of it.
#pragma once

#include "foundation/class_info.h"
#include "widgets/table.h"

#include <cstdint>

class COMP;
class LEAGUE_STAGE;

class LEAGUE_STAGE_PANEL : public TABLE
{
public:
    static constexpr uint32_t class_code = 0x6C73706Eu; // 'lspn'
    static constexpr uint32_t positions_action = 0x6C747072u; // 'ltpr'
    // The layout's column widths of the normal and the extended column set, and the
    // columns' default properties.
    static constexpr uint32_t normal_layout_key = 0x6E6C6179u;   // 'nlay'
    static constexpr uint32_t extended_layout_key = 0x786C6179u; // 'xlay'
    static constexpr uint32_t column_defaults_key = 0x636F6C64u; // 'cold'

    // The overall, home and away tables; the extended mode shows all three.
    static constexpr uint8_t extended_mode = 3;
    static constexpr int32_t first_statistic_column = 4;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LEAGUE_STAGE_PANEL::class_code, widget_category, "LEAGUE_STAGE_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Sorts the stage by the mode's table (overall for the extended mode) and shows its
    // rows. Clickable positions open the team's league positions with the competition and
    // the two info values; with a previous stage the marker column shows each team's move.
    // The headings are made by the first fill and kept.
    void fill(LEAGUE_STAGE &stage, bool clickable, COMP *competition, int8_t first_info, int8_t second_info,
              uint8_t mode, const LEAGUE_STAGE *previous);

    // 'ltpr' opens the league positions screen of the event's team.
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' is "league stage".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};

// A plain table whose contents are its layout's.
class COMPETITION_STAGE_PANEL : public TABLE
{
public:
    static constexpr uint32_t class_code = 0x70616373u; // 'pacs'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(COMPETITION_STAGE_PANEL::class_code, widget_category, "COMPETITION_STAGE_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'file' is "competition stage".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
};

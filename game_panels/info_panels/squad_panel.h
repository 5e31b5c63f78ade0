// A side's players on the club screen: the column view, one player a row with a selection
// cell, a status icon, the name and the columns the viewer chose, sortable by the table;
// and the list view, two players side by side a row with one value column, sorted before
// it is filled. The club screen owns the rows, the selection and the column choice and
// calls a fill whenever they change; the panel keeps none of them.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/squad_cells.h"
#include "widgets/container.h"

#include <cstdint>

class TABLE;
class TS_PLAYER_SELECTION;
class TS_SQUAD_PLAYER;

class SQUAD_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x7371706Eu;     // 'sqpn'
    static constexpr uint32_t column_view_id = 0x73716C73u; // 'sqls'
    static constexpr uint32_t list_view_id = 0x73716C74u;   // 'sqlt'
    static constexpr uint32_t list_marker_id = 0x7373736Du; // 'sssm'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SQUAD_PANEL::class_code, widget_category, "SQUAD_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // What a fill is given, all the caller's: the rows (the list view may reorder them),
    // the selection's places and the chosen columns.
    struct FILL
    {
        TS_SQUAD_PLAYER *rows = nullptr;
        int16_t row_count = 0;
        const TS_PLAYER_SELECTION *selection = nullptr;
        uint8_t selection_count = 0;
        // False fills from the last row to the first.
        bool in_order = true;
        uint8_t view_type = 1;
    };

    SQUAD_PANEL() = default;

    // 'file' is "squad".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Whether the list view stars flagged players, whether selection cells react to clicks
    // and, in the list view of the side being picked, whether the selection may change.
    void set_options(bool mark_flagged, bool selection_editable, bool selection_open);
    void fill_columns(const FILL &fill, const SQUAD_COLUMN *columns, uint8_t column_count);
    void fill_list(const FILL &fill, bool sort, SQUAD_COLUMN sort_column);

    int16_t get_shown_column_count() const { return shown_column_count; }

private:
    bool mark_option = false;
    bool selection_editable = false;
    bool selection_open = false;
    int16_t shown_column_count = 0;
    CACHED_CHILD<TABLE> column_view{column_view_id};
    CACHED_CHILD<TABLE> list_view{list_view_id};
    CACHED_CHILD<WIDGET> list_marker{list_marker_id};
};

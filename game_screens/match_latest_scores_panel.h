// The latest scores panel ('mlsp'): the day's other matches of one competition while a
// match is watched, and on the latest scores screen. One line a match with both teams, the
// live score and a "View" button to watch it, and below it a line naming for each side a
// scorer, a sent-off or an injured player with the minutes. The "View" popup chooses the
// competition. The scores come from the match server a block of table rows at a time,
// asked for through the screen's match controller, which hands each reply back.
#pragma once

#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "game_screens/match_panel.h"
#include "game_screens/match_request_pacing.h"
#include "game_screens/todays_fixtures_screen.h"

#include <cstdint>

class MESSAGE;
class POPUP_BUTTON;
class TABLE;

class MATCH_LATEST_SCORES_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D6C7370u;         // 'mlsp'
    static constexpr uint32_t update_type = 0x706E7570u;        // 'pnup'
    static constexpr uint32_t box_id = 0x636D7462u;             // 'cmtb'
    static constexpr uint32_t competition_action = 0x636F6D70u; // 'comp'
    static constexpr uint32_t view_action = 0x76776D74u;        // 'vwmt'
    static constexpr int32_t scores_reply = 22;
    // The most rows one request asks for, and the most minutes a line shows for a player.
    static constexpr int32_t max_window = 500;
    static constexpr int32_t max_minutes = 20;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_LATEST_SCORES_PANEL::class_code, widget_category,
                                    "MATCH_LATEST_SCORES_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_LATEST_SCORES_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'comp' a competition chosen in the popup, 'vwmt' a match to watch.
    bool handle_action(uint32_t action, EVENT &event) override;
    // Reply 22 is read; no other.
    bool receive_reply(int32_t code, MESSAGE &message) override;

    void build_contents();
    void request_scores();
    // Rows outside the window last asked for are not shown, and a row count beyond what a
    // table holds is not taken.
    void read_scores(MESSAGE &message);
    void fill_competition_menu();
    void update_title();

    bool is_request_outstanding() const { return pacing.outstanding; }
    const QV_DATE &get_scores_date() const { return scores_date; }
    const DEL_STEP_ARRAY<COMP_INFO *, int16_t, 20> &get_competitions() const { return competitions; }
    TABLE *get_table() const { return table; }
    POPUP_BUTTON *get_popup() const { return popup; }

private:
    void ask(int32_t first, int32_t last);
    // The periodic update and the table's own asking.
    void request_rows(bool periodic);
    bool read_match_line(MESSAGE &message, int32_t row, bool apply);
    bool read_incident_line(MESSAGE &message, int32_t row, bool apply);
    void clear_row(int32_t row);
    void hide_cells(int32_t row, int32_t from, int32_t to);
    WIDGET *cell_of(int32_t column, int32_t row, uint32_t class_code);

    TABLE *table = nullptr;
    POPUP_BUTTON *popup = nullptr;
    MATCH_REQUEST_PACING pacing;
    QV_DATE scores_date;
    DEL_STEP_ARRAY<COMP_INFO *, int16_t, 20> competitions;
    int32_t window_first = -1;
    int32_t window_last = -1;
};

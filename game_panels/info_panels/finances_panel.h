// The finances page of the club screen: the club's standing and ground for every viewer,
// and to the team's own manager its wage bill, income and expenditure over four periods,
// balance, budgets, sponsor and loans. The club screen owns the record it read and calls
// the fill whenever the page is current; the panel keeps nothing between fills.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "widgets/container.h"

#include <cstdint>

class DATA_STREAM_CLIENT;
class FINANCES_PANEL_INFO;
class TABLE;
class TEAM_BASE;

class FINANCES_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6669706Eu;    // 'fipn'
    static constexpr uint32_t general_box_id = 0x67656E72u; // 'genr'
    static constexpr uint32_t summary_id = 0x73756D66u;     // 'sumf'
    static constexpr uint32_t income_id = 0x696E636Fu;      // 'inco'
    static constexpr uint32_t expenditure_id = 0x65787065u; // 'expe'
    static constexpr uint32_t wages_id = 0x73616C61u;       // 'sala'
    static constexpr uint32_t general_table_id = 0x666E696Eu;     // 'fnin'
    static constexpr uint32_t totals_table_id = 0x666E676Eu;      // 'fngn'
    static constexpr uint32_t budgets_table_id = 0x666E6773u;     // 'fngs'
    static constexpr uint32_t income_table_id = 0x666E6963u;      // 'fnic'
    static constexpr uint32_t expenditure_table_id = 0x666E6578u; // 'fnex'
    static constexpr uint32_t wage_totals_table_id = 0x666E7773u; // 'fnws'
    static constexpr uint32_t wages_table_id = 0x666E7767u;       // 'fnwg'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FINANCES_PANEL::class_code, widget_category, "FINANCES_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    FINANCES_PANEL() = default;

    // 'file' is "finances".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // Nothing for a record of another kind. For a viewer who does not manage the team
    // only the general information is filled, its box opened and the other four boxes
    // hidden; one who does sees all four again.
    void fill(const TEAM_BASE *team, bool manages_team, const DATA_STREAM_CLIENT *record);

private:
    void fill_general(const TEAM_BASE *team, const FINANCES_PANEL_INFO &info);
    void fill_wages(const FINANCES_PANEL_INFO &info);
    void fill_income(const FINANCES_PANEL_INFO &info);
    void fill_expenditure(const FINANCES_PANEL_INFO &info);
    void fill_summary(const FINANCES_PANEL_INFO &info);

    CACHED_CHILD<WIDGET> general_box{general_box_id};
    CACHED_CHILD<WIDGET> summary_box{summary_id};
    CACHED_CHILD<WIDGET> income_box{income_id};
    CACHED_CHILD<WIDGET> expenditure_box{expenditure_id};
    CACHED_CHILD<WIDGET> wages_box{wages_id};
};

// The game's calendar: a modal dialog showing one month as a grid of day numbers under
// the weekday initials (Sunday first), with pop-ups for the month and the year and a
// select button. Days before the date given as today can be closed. The chosen date
// leaves as an 'sldt' action holding the packed date, to the dialog's owner when it has
// one, else to the current screen.
#pragma once

#include "foundation/class_info.h"
#include "foundation/qv_date.h"
#include "widgets/dialog.h"

#include <cstdint>

class EVENT;
class PROPERTY_LIST;

class DATE_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x64617464u;    // 'datd'
    static constexpr uint32_t date_key = 0x64617465u;      // 'date'
    static constexpr uint32_t today_key = 0x74647964u;     // 'tdyd'
    static constexpr uint32_t earlier_key = 0x61656473u;   // 'aeds'
    static constexpr uint32_t first_year_key = 0x66727972u; // 'fryr'
    static constexpr uint32_t last_year_key = 0x6C737972u;  // 'lsyr'
    static constexpr uint32_t chosen_action = 0x736C6474u;  // 'sldt'
    static constexpr uint32_t day_action = 0x736C6479u;     // 'sldy'
    static constexpr uint32_t month_action = 0x736C6D74u;   // 'slmt'
    static constexpr uint32_t year_action = 0x736C7972u;    // 'slyr'
    static constexpr uint32_t select_action = 0x736C6374u;  // 'slct'
    static constexpr uint32_t month_id = 0x6D6E7468u;       // 'mnth'
    static constexpr uint32_t year_id = 0x79656172u;        // 'year'
    static constexpr uint32_t grid_id = 0x64617920u;        // 'day '
    static constexpr uint32_t select_id = 0x736C6374u;      // 'slct'
    static constexpr const char *layout_name = "date";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(DATE_DIALOG::class_code, widget_category, "DATE_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Titled "Select date", loading the layout "date".
    DATE_DIALOG();

    // The dialog on the selected date with days before today closed, the extra properties
    // (title, years, owner) added over those two; shown at once. None when it could not
    // be made.
    static DATE_DIALOG *open(const QV_SHORT_DATE &selected, const QV_SHORT_DATE &today, const PROPERTY_LIST *extra);

    // 'init' reads the settings; every layout pass rebuilds the pop-ups and the grid.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void read_settings();
    void fill_years(uint16_t year);
    void fill_months(int32_t month);
    void add_weekday_headings();
    void fill_days();
    // A new 'sldt' action holding the selected date.
    EVENT *make_date_event() const;

    const QV_SHORT_DATE &get_selected_date() const { return selected; }
    const QV_SHORT_DATE &get_today() const { return today; }
    uint16_t get_first_year() const { return first_year; }
    // The last year the year pop-up offers.
    uint16_t get_last_year() const;

private:
    uint8_t earlier_allowed = 0;
    QV_SHORT_DATE today;
    QV_SHORT_DATE selected;
    uint16_t first_year = 0;
    uint16_t last_year = 0;
};

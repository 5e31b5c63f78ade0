/*
 * Shows one month as a grid of day buttons beside month and year pop-ups, and reports the date
 * that is confirmed. The opening call packs the dates into properties, the init event reads them
 * into members, and each full layout pass rebuilds the pop-ups and the grid from the selected
 * date. Choosing a day, month or year only changes that date and requests another layout, so the
 * widgets never hold a choice of their own. Confirming sends the date to the owner widget, or
 * along the target route, before the base dialog handles the action.
 */
#include "game_panels/dialogs/date_dialog.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/frame/game_widget_frame.h"
#include "platform/colour.h"
#include "platform/outline_font.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <memory>

namespace {

constexpr uint32_t sorted_key = 0x73727464u;      // 'srtd'
constexpr uint32_t day_key = 0x64617920u;         // 'day '
constexpr uint32_t style_key = 0x7374796Cu;       // 'styl'

struct WEEKDAY_HEADING
{
    const char *text;
    const char *hint;
};
// Sunday must stay first, because fill_days uses the day of the week minus one as the column. The
// note inside each short text keeps the two S and the two T entries distinct for translation.
constexpr WEEKDAY_HEADING weekday_headings[7] = {
    {"S<COMMENT Sunday>", "Sunday"},       {"M<COMMENT Monday>", "Monday"},   {"T<COMMENT Tuesday>", "Tuesday"},
    {"W<COMMENT Wednesday>", "Wednesday"}, {"T<COMMENT Thursday>", "Thursday"}, {"F<COMMENT Friday>", "Friday"},
    {"S<COMMENT Saturday>", "Saturday"},
};

// The chosen day's ink: the skin's colour for what is chosen.
COLOUR chosen_colour()
{
    const SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
    return skin ? skin->get_selection_colour() : COLOUR(0xFF183878u);
}

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

} // namespace

PERSISTENT *DATE_DIALOG::CLASS_INFO::create() const
{
    return new DATE_DIALOG;
}

const PERSISTANT_CLASS_INFO &DATE_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

DATE_DIALOG::DATE_DIALOG() : DIALOG(2)
{
    DIALOG::set_property(title_key, TYPED_VALUE::construct_string(translated("Select date")));
}

// Returns null when the dialog cannot be created, has another type or refuses to show; whatever
// was made is deleted first. The extra properties are set after the two dates, so they come last
// when a key occurs in both.
DATE_DIALOG *DATE_DIALOG::open(const QV_SHORT_DATE &selected_date, const QV_SHORT_DATE &today_date,
                               const PROPERTY_LIST *extra)
{
    PROPERTY_LIST properties;
    properties.set_value(date_key, TYPED_VALUE::construct_unsigned_long(selected_date.get_value()));
    properties.set_value(today_key, TYPED_VALUE::construct_unsigned_long(today_date.get_value()));
    if (extra)
        for (int32_t i = 0; i < extra->get_count(); ++i)
            properties.set_value(extra->key_at(i), extra->value_at(i));
    WIDGET *made = create_widget(class_code, properties);
    auto *dialog = dynamic_cast<DATE_DIALOG *>(made);
    if (!dialog) {
        // The widget may be null here, which delete ignores.
        delete made;
        return nullptr;
    }
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool DATE_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

// 0 means that no last year was given. The range then covers four years: a first year of 2003 ends
// at 2006.
uint16_t DATE_DIALOG::get_last_year() const
{
    return last_year != 0 ? last_year : static_cast<uint16_t>(first_year + 3);
}

// A property that is not found leaves its member as it was, except for the first year, which has a
// computed default.
void DATE_DIALOG::read_settings()
{
    TYPED_VALUE value;
    if (get_property(date_key, value))
        selected.set_from_value(value.get_unsigned_long());
    if (get_property(today_key, value))
        today.set_from_value(value.get_unsigned_long());
    if (get_property(earlier_key, value))
        earlier_allowed = value.get_bool() ? 1 : 0;
    // Must follow the reading of today's date, whose year is the default.
    first_year = get_property(first_year_key, value) ? value.get_unsigned_short() : today.get_year();
    if (get_property(last_year_key, value))
        last_year = value.get_unsigned_short();
}

bool DATE_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        read_settings();
    } else if (type == layout_type && !event.get_bool(sizing_key)) {
        // Sizing passes skip this, so the grid is not rebuilt just to be measured. The filling
        // comes before the base class handles the event, so its layout works on the new items and
        // cells.
        fill_years(selected.get_year());
        fill_months(selected.get_month());
        fill_days();
    }
    return DIALOG::handle_event(type, event);
}

void DATE_DIALOG::fill_years(uint16_t year)
{
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(year_id));
    if (!popup)
        return;
    popup->clear_items();
    const uint16_t last = get_last_year();
    // Counted in 32 bits, so a last year of 65535 ends the loop too.
    for (uint32_t y = first_year; y <= last; ++y) {
        RAW_STRING text("<%number#1>");
        text.insert_number(1, static_cast<int32_t>(y));
        popup->add_item(text, y, 0);
    }
    // The pop-up needs a year that it lists: with 2003 to 2006, a year of 2001 shows as 2003 and
    // 2010 as 2006.
    const uint16_t shown = year < first_year ? first_year : year > last ? last : year;
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(year_action));
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(shown));
}

// Unlike the years, only the action and the selection are set here; the selection is the month
// number, so the items' ids must be month numbers too.
void DATE_DIALOG::fill_months(int32_t month)
{
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(month_id));
    if (!popup)
        return;
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(month_action));
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(uint32_t(month)));
}

void DATE_DIALOG::add_weekday_headings()
{
    auto *grid = dynamic_cast<TABLE *>(find_child(grid_id));
    if (!grid)
        return;
    for (int32_t column = 0; column < 7; ++column) {
        PROPERTY_LIST heading;
        heading.set_value(disabled_key, TYPED_VALUE::construct_long(1));
        heading.set_value(text_key, TYPED_VALUE::construct_string(translated(weekday_headings[column].text)));
        heading.set_value(hint_key, TYPED_VALUE::construct_string(translated(weekday_headings[column].hint)));
        grid->add_column_heading(column, &heading);
        grid->set_column_property(column, sorted_key, TYPED_VALUE::construct_long(1));
    }
}

// Rebuilds the grid from nothing, headings included. Days run left to right from the first day's
// weekday, and each cell gets its text, a long date as hint and, if it is open, a click action
// carrying the day.
void DATE_DIALOG::fill_days()
{
    auto *grid = dynamic_cast<TABLE *>(find_child(grid_id));
    if (!grid)
        return;
    grid->clear(true);
    add_weekday_headings();
    const int32_t month = selected.get_month();
    const uint16_t year = selected.get_year();
    const int32_t chosen_day = selected.get_day_of_month();
    const int32_t days = QV_SHORT_DATE::get_days_in_month(month, year);
    const QV_SHORT_DATE first(1, month, year, 0);
    // Splits the comparison with today into whole months and single days. With today at 10 March
    // 2004, every day of February 2004 is past, while in March days 1 to 9 are closed and the 10th
    // is open.
    const bool past = year < today.get_year() || (year == today.get_year() && month < today.get_month());
    const bool this_month = year == today.get_year() && month == today.get_month();
    const int32_t today_day = today.get_day_of_month();
    // The weekday counts from 1 for Sunday. A month that starts on a Wednesday gives 4 - 1 =
    // column 3; the 4th then fills column 6, and the 5th starts row 1 at column 0.
    int32_t column = first.get_day_of_week() - 1;
    int32_t row = 0;
    bool chosen_open = false;
    for (int32_t d = 1; d <= days; ++d) {
        PROPERTY_LIST cell;
        RAW_STRING number("<%number#1>");
        number.insert_number(1, d);
        cell.set_value(text_key, TYPED_VALUE::construct_string(number));
        const QV_SHORT_DATE date(d, month, year, 0);
        RAW_STRING hint("<%date#1-long>");
        hint.insert_client_ref(1, date);
        cell.set_value(hint_key, TYPED_VALUE::construct_string(hint));
        const bool closed = !earlier_allowed && (past || (this_month && d < today_day));
        // Plain ink on the light day buttons, as body text is everywhere: an open day in
        // the skin's text colour, the chosen day in bold in its selection colour, a closed
        // day greyed as a button that cannot be pressed. White and yellow on the light
        // faces took a dark outline that blurred the numbers.
        if (d == chosen_day) {
            cell.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(chosen_colour()));
            cell.set_value(style_key, TYPED_VALUE::construct_unsigned_char(font_styles::bold));
        } else if (closed) {
            cell.set_value(disabled_key, TYPED_VALUE::construct_long(1));
        }
        // A closed day gets no click action, even when it is the chosen day, which the branch
        // above colours but does not disable.
        if (!closed) {
            ACTION_EVENT pick(day_action);
            pick.set_value(day_key, TYPED_VALUE::construct_short(static_cast<int16_t>(d)));
            cell.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(pick));
            if (d == chosen_day)
                chosen_open = true;
        }
        grid->create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, cell);
        if (++column > 6) {
            column = 0;
            ++row;
        }
    }
    // The flag stays false when the chosen day is closed or lies beyond the month's last day, so
    // the select button works only for a day that the grid offers.
    set_child_property(select_id, disabled_key, TYPED_VALUE::construct_bool(!chosen_open));
}

// The caller owns the returned event. The date travels as the same raw number, under the same key,
// that the opening call uses.
EVENT *DATE_DIALOG::make_date_event() const
{
    auto *event = new ACTION_EVENT(chosen_action);
    event->set_value(date_key, TYPED_VALUE::construct_unsigned_long(selected.get_value()));
    event->set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(screen_target));
    return event;
}

// The three picking actions each replace one part of the date and pass the other two back
// unchanged. The layout they request refills the grid and the pop-ups.
bool DATE_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case day_action:
        selected.set_date(event.get_value(day_key).get_short(), selected.get_month(), selected.get_year(), 0);
        request_layout();
        return true;
    case month_action:
        selected.set_date(selected.get_day_of_month(), event.get_value(POPUP_BUTTON::selected_key).get_char(),
                          selected.get_year(), 0);
        request_layout();
        return true;
    case year_action:
        selected.set_date(selected.get_day_of_month(), selected.get_month(),
                          event.get_value(POPUP_BUTTON::selected_key).get_unsigned_short(), 0);
        request_layout();
        return true;
    case select_action: {
        // A date before today is not reported unless earlier dates are allowed, but the base class
        // still handles the action.
        if (!earlier_allowed && selected.is_before(today))
            return DIALOG::handle_action(action, event);
        // The event stays owned here and is freed on leaving this block.
        std::unique_ptr<EVENT> chosen(make_date_event());
        TYPED_VALUE owner;
        DIALOG::get_property(owner_key, owner);
        // With an owner the event goes straight to that widget; otherwise it is routed by the
        // target stored in the event.
        if (auto *told = static_cast<WIDGET *>(owner.get_pointer()))
            told->post_event(*chosen);
        else
            route_event_to_target(*chosen);
        return DIALOG::handle_action(action, event);
    }
    default:
        return DIALOG::handle_action(action, event);
    }
}

namespace {

// Enters the dialog under the widget kind, so that create_widget can make it from its class code.
const CLASS_INFO_ENTRY entered_date_dialog(class_entry_kinds::widgets, &DATE_DIALOG::get_static_class_info);

} // namespace

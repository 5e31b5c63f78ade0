/*
 * Fills a pop-up menu with one item per season and writes the text of a single season. Both paths
 * take their format from season_template, then insert the first year as number 1 and the next year
 * modulo 100 as number 2. The pop-up belongs to the base class, which also refreshes its buttons
 * once the selection has been set.
 */
#include "game_panels/buttons/season_selection_list.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

namespace {

RAW_STRING season_template(bool two_year, bool plain, const RAW_STRING &prefix)
{
    if (plain)
        return RAW_STRING("<%number#1>");
    RAW_STRING out = prefix;
    out.append(RAW_STRING(two_year ? "<%number#1>/<%number#2-02>" : "<%number#1>"));
    return out;
}

} // namespace

void season_text(uint16_t year, bool two_year, bool plain, const RAW_STRING &prefix, RAW_STRING &out)
{
    out = season_template(two_year, plain, prefix);
    out.insert_number(1, year);
    // The year is widened to int before the addition, so 1999 gives 2000 % 100 = 0, and 65535
    // gives 36 without wrapping.
    out.insert_number(2, (year + 1) % 100);
}

PERSISTENT *SEASON_SELECTION_LIST::CLASS_INFO::create() const
{
    return new SEASON_SELECTION_LIST;
}

const PERSISTANT_CLASS_INFO &SEASON_SELECTION_LIST::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

void SEASON_SELECTION_LIST::setup_seasons(uint16_t selected, uint16_t first, uint16_t last, bool two_year,
                                          bool plain, const RAW_STRING &prefix)
{
    POPUP_BUTTON *popup = get_popup();
    if (!popup)
        return;
    // Built once; every item fills its own copy, because inserting a number changes the string.
    const RAW_STRING item_template = season_template(two_year, plain, prefix);
    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    // Without a menu source no item is cleared or added, but the selection and the buttons below
    // are still updated.
    if (source)
        source->clear_items();
    // The years are 16-bit, so the loop ends with last at 65535 as well.
    for (uint32_t year = first; source && year <= last; ++year) {
        RAW_STRING text = item_template;
        text.insert_number(1, int32_t(year));
        text.insert_number(2, int32_t((year + 1) % 100));
        popup->add_item(text, year, 0);
    }
    popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(selected));
    update_buttons();
}

namespace {

const CLASS_INFO_ENTRY entered_season_selection_list(class_entry_kinds::widgets,
                                                     &SEASON_SELECTION_LIST::get_static_class_info);

} // namespace

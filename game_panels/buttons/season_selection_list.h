// The season chooser of history and fixture views: a selection list whose items are
// seasons ("Season 2003/04"), each item's id the season's first year.
#pragma once

#include "foundation/class_info.h"
#include "widgets/selection_list.h"

#include <cstdint>

class RAW_STRING;

class SEASON_SELECTION_LIST : public SELECTION_LIST
{
public:
    static constexpr uint32_t class_code = 0x7365736Cu; // 'sesl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(SEASON_SELECTION_LIST::class_code, widget_category, "SEASON_SELECTION_LIST")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // One item per year from first to last (none when last is below first), replacing
    // every earlier item; the selected year becomes the pop-up's selection.
    void setup_seasons(uint16_t selected, uint16_t first, uint16_t last, bool two_year, bool plain,
                       const RAW_STRING &prefix);
};

// The year alone when plain, else the prefix and the year, followed by "/" and the next
// year's last two digits when the season spans two years.
void season_text(uint16_t year, bool two_year, bool plain, const RAW_STRING &prefix, RAW_STRING &out);

#include "game_screens/person_screen_records.h"

#include "foundation/cash.h"
#include "foundation/raw_string.h"

void PS_CONTRACT::get_kind_text(RAW_STRING &output) const
{
    if (kind != no_contract && age <= 16) {
        output.translate("Youth Contract", 0);
        return;
    }
    if (end_date.get_year() == empty_year && end_date.get_day_of_year() == 1) {
        output.translate(full_time ? "Full Time Month To Month Contract" : "Part Time Month To Month Contract", 0);
        return;
    }
    switch (kind) {
    case loan_kind:
        output.translate("Loan Contract", 0);
        return;
    case trial_kind:
        output.translate("Trial Contract", 0);
        return;
    case full_kind:
        output.translate(full_time ? "Full Time Contract" : "Part Time Contract", 0);
        return;
    default:
        output.translate("N/A", 0);
        return;
    }
}

bool PS_CONTRACT::get_bonus_text(int32_t bonus, RAW_STRING &output) const
{
    static const char *const templates[4] = {
        "<%cash#1-roundsmall-long> appearance bonus",
        "<%cash#1-roundsmall-long> goal bonus",
        "<%cash#1-roundsmall-long> assist bonus",
        "<%cash#1-roundsmall-long> clean sheet bonus",
    };
    if (bonus < 0 || bonus > 3 || bonuses[bonus] == 0)
        return false;
    output.translate(templates[bonus], 0);
    output.insert_cash(1, CASH(bonuses[bonus]));
    return true;
}

// What a manager may do about a player's grievance: answer it in public or hold talks.
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/morale/morale_manager.h"

uint32_t MORALE_MANAGER::get_answer_options(uint8_t complaint_kind, uint32_t mask_1, uint32_t mask_2)
{
    if (complaint_kind == 0)
        return 0;
    // Mask 0xF7 leaves out bit 3, so that reason alone gives a manager nothing to answer.
    const bool answerable = (mask_1 & 0x40000000u) != 0 || (mask_2 & 0xF7u) != 0;
    if (!answerable)
        return 0;
    // The results are bit sets: 13 is 1 + 4 + 8 and 112 is 16 + 32 + 64. Other kinds give no
    // options.
    return complaint_kind == 1 ? 13 : complaint_kind == 3 ? 112 : 0;
}

uint32_t MORALE_MANAGER::get_talks_options(uint32_t mask_1, uint32_t mask_2, TEAM_BASE *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if ((mask_1 == 0 && mask_2 == 0) || !club)
        return 0;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    QV_SHORT_DATE season;
    club->get_season_start_date(season);
    const int32_t days = season.get_days_since(today);
    // The first matching group wins, so a mask holding both 0x1 and 0x2 is answered here. Past 60
    // days this group gains option 4 and the next gains 32; the last group has no options until
    // past 30.
    if (mask_1 & 0x101)
        return days <= 60 ? 1 : 5;
    if (mask_1 & 0x2)
        return days <= 60 ? 24 : 56;
    if ((mask_1 & 0x14) && days > 30)
        return 192;
    return 0;
}

void MORALE_MANAGER::answer_sentence(uint32_t answer_bits, RAW_STRING &output, uint32_t mask_1,
                                     uint32_t mask_2, PERSON *player)
{
    output.clear();
}

/*
 * Packs a team's standing, books and wage bill from temporary summaries and never reads the
 * record's own status, finance and wages, which unpack fills in the same order.
 */
#include "managers/client_records/finances_panel_info.h"

bool FINANCES_PANEL_INFO::pack(DATA_STREAM &stream) const
{
    if (!team)
        return false;
    CLUB_STATUS_SUMMARY standing;
    standing.fill(team);
    CLUB_FINANCE_SUMMARY books;
    CLUB_WAGE_SUMMARY bill;
    if (own_team) {
        books.fill(team);
        bill.fill(team);
    }
    return standing.pack(stream) && books.pack(stream) && bill.pack(stream);
}

bool FINANCES_PANEL_INFO::unpack(DATA_STREAM &stream)
{
    return status.unpack(stream) && finance.unpack(stream) && wages.unpack(stream);
}

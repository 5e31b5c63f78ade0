/*
 * Copies a staff member's stored career figures into the form the person screen holds, replacing
 * every field, so one summary can be filled again for another person.
 */
#include "managers/awards/staff_records_summary.h"

#include "managers/awards/staff_records.h"

void STAFF_RECORDS_SUMMARY::fill(const STAFF_RECORDS &records, const QV_SHORT_DATE &today)
{
    manager_points = records.year_points;
    // A record without a player is no record, whatever its fee says.
    fee_paid = {records.purchase_person, records.purchase_date, records.purchase_fee,
                int16_t(records.purchase_exchange > 0 ? 1 : 0)};
    // The exchange figure becomes a flag, as for the fee paid: -1 (unset) and 0 give 0, while 3
    // gives 1.
    fee_received = {records.sale_person, records.sale_date, records.sale_fee,
                    int16_t(records.sale_exchange > 0 ? 1 : 0)};
    // The current spell has no stored end, so today closes it; without a current team the end is
    // still today and only the null team shows there is no spell.
    current = {records.current_team, records.current_start, today};
    longest = {records.longest_team, records.longest_start, records.longest_end};
    shortest = {records.shortest_team, records.shortest_start, records.shortest_end};
    league_wins = records.league_titles;
    cup_wins = records.cup_wins;
    games = records.matches;
    won = records.wins;
    drawn = records.draws;
    lost = records.losses;
    goals_scored = records.goals_for;
    goals_conceded = records.goals_against;
    awards = records.awards;
    players_bought = records.players_bought;
    players_sold = records.players_sold;
    value_bought = records.money_spent;
    value_sold = records.money_received;
    teams_managed = records.club_jobs;
    nations_managed = records.national_jobs;
}

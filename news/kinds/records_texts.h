// The English keys of the club and nation record news, once each: the three headlines and
// a body per record type, worded by venue and by whether the match's stage is named. The
// kind picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace records_texts {

// The rows of each group lie between its first and last markers, which have no text. The
// venue groups run home, away, against, first with the stage named and then without.
enum ROW : int32_t
{
    headline_first,
    fans_headline,
    national_headline,
    club_headline,
    headline_last,
    body_first,
    league_high,
    league_low,
    attendance_high,
    gate_receipts,
    attendance_low,
    average_attendance,
    win_home_stage,
    win_away_stage,
    win_against_stage,
    win_home,
    win_away,
    win_against,
    league_win_home,
    league_win_away,
    league_win_against,
    defeat_home_stage,
    defeat_away_stage,
    defeat_against_stage,
    defeat_home,
    defeat_away,
    defeat_against,
    high_scoring_win,
    high_scoring_defeat,
    high_scoring_draw,
    high_scoring_league_win,
    high_scoring_league_defeat,
    high_scoring_league_draw,
    won_in_row,
    lost_in_row,
    unbeaten,
    without_win,
    season_goals,
    season_league_goals,
    match_goals_home_stage,
    match_goals_away_stage,
    match_goals_against_stage,
    match_goals_home,
    match_goals_away,
    match_goals_against,
    assists,
    average_rating,
    man_of_match,
    cards,
    league_appearances,
    league_goals,
    youngest_home_stage,
    youngest_away_stage,
    youngest_against_stage,
    youngest_home,
    youngest_away,
    youngest_against,
    oldest_home_stage,
    oldest_away_stage,
    oldest_against_stage,
    oldest_home,
    oldest_away,
    oldest_against,
    caps,
    purchase_part_exchange,
    purchase,
    sale_part_exchange,
    sale,
    spent,
    received,
    fans_vote,
    body_last,
    row_count,
};

// The key of the row; none for the markers and rows outside the table.
const char *get_text(int32_t row);

// output := the row, translated; empty for a marker.
void translate_row(RAW_STRING &output, int32_t row);

} // namespace records_texts

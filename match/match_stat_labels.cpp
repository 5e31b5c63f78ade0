/*
 * Looks up a statistic's label key by index and hands it to the caller's STRING for translation.
 * Both functions read one table whose order is the index, so moving a row relabels statistics, and
 * raising the count without adding a row leaves null keys at its end.
 */
#include "match/match_stat_labels.h"

#include "foundation/string.h"
#include "match/match_stats.h"

namespace {

struct STAT_LABEL
{
    // The bracketed tail belongs to the key and tells apart entries that begin alike, such as the
    // three starting with "Key".
    const char *short_key;
    const char *long_key;
};

// Shots and shots on target share one short key.
constexpr STAT_LABEL labels[MATCH_PLAYER_STATS::stat_count] = {
    {"Pas", "Pass Attempts"},
    {"Cmp", "Passes Completed"},
    {"Key<COMMENT - key passes>", "Key Passes"},
    {"Tck", "Tackles Attempted"},
    {"Won<COMMENT - tackles won>", "Tackles Won"},
    {"Key<COMMENT - key tackles>", "Key Tackles"},
    {"Hea", "Headers Attempted"},
    {"Won<COMMENT - headers won>", "Headers Won"},
    {"Key<COMMENT - key headers>", "Key Headers"},
    {"Ast", "Assists"},
    {"Sho<COMMENT - shots>", "Shots Attempted"},
    {"Sho<COMMENT - shots>", "Shots On Goal"},
    {"Int<COMMENT - interceptions>", "Interceptions Made"},
    {"Run", "Runs Past Opponent"},
    {"Off<COMMENT - offsides>", "Offside"},
    {"Fou", "Fouls Made"},
    {"Fld", "Fouls Against"},
    {"Con<COMMENT - condition>", "Condition"},
    {"Rat<COMMENT - rating>", "Rating"},
    {"Gls", "Goals"},
};

} // namespace

bool get_match_stat_short_label(int32_t index, STRING &text)
{
    // Checked before the table is touched, so a bad index neither reads past it nor changes the
    // text.
    if (index < 0 || index >= MATCH_PLAYER_STATS::stat_count)
        return false;
    text.translate(labels[index].short_key, 0);
    return true;
}

bool get_match_stat_long_label(int32_t index, STRING &text)
{
    if (index < 0 || index >= MATCH_PLAYER_STATS::stat_count)
        return false;
    text.translate(labels[index].long_key, 0);
    return true;
}

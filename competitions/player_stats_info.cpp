/*
 * Answers queries about one player's statistics across categories, from up to six category records
 * and his most recent ratings. Records are created on demand, and the queries read a missing one
 * as zeros. get_stat returns stored counters directly, sums three categories for query 6 and
 * passes the rest to get_category_stat, which turns to get_award_rating for the award weightings.
 * recompute_totals joins these records with the closed periods from the manager and writes the
 * result to the player. The object owns its category records and frees them in reset.
 */
#include "competitions/player_stats_info.h"

#include "competitions/player_stats_history.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

namespace ids = player_stat_ids;

// Appearances as starter and as substitute.
int32_t appearances_of(const PLAYER_STATS *stats)
{
    // The sum is 32-bit, since two 16-bit counters together can pass 32767.
    return stats ? int32_t(stats->counters[ids::appearances]) + stats->counters[ids::sub_appearances] : 0;
}

// Lets the formulas below treat a category without a record as all zeros. The counter id is not
// checked, so it must be 0 to 27.
int32_t counter_of(const PLAYER_STATS *stats, int32_t counter)
{
    return stats ? stats->counters[counter] : 0;
}

} // namespace

PLAYER_STATS_INFO::PLAYER_STATS_INFO(const ACTUAL_PLAYER *player)
{
    // The player is remembered by index, not by pointer. pack stores the same index, and
    // get_player looks him up anew on each call.
    if (player)
        person_index = player->get_index();
}

PLAYER_STATS_INFO::~PLAYER_STATS_INFO()
{
    reset();
}

// Null means either a category out of range or one with nothing recorded yet. The record still
// belongs to this object.
PLAYER_STATS *PLAYER_STATS_INFO::get_category_stats(int32_t category) const
{
    return category >= 0 && category < stat_categories::stored_count ? categories[category] : nullptr;
}

PLAYER_STATS *PLAYER_STATS_INFO::make_category_stats(int32_t category)
{
    if (category < 0 || category >= stat_categories::stored_count)
        return nullptr;
    // A new record starts with all counters at 0. Pointers handed out from here become invalid as
    // soon as reset or unpack runs.
    if (!categories[category])
        categories[category] = new PLAYER_STATS;
    return categories[category];
}

int32_t PLAYER_STATS_INFO::get_value(int32_t counter, int32_t category) const
{
    if (counter < 0 || counter >= PLAYER_STATS::counter_count || category < 0 ||
        category >= stat_categories::stored_count)
        return -1;
    // A valid category without a record gives 0, which keeps it apart from the -1 for bad
    // arguments.
    return counter_of(categories[category], counter);
}

bool PLAYER_STATS_INFO::add_value(int32_t counter, int32_t category, int32_t amount)
{
    if (counter < 0 || counter >= PLAYER_STATS::counter_count || category < 0 ||
        category >= stat_categories::stored_count)
        return false;
    // The checks above guarantee that the record is not null here.
    return make_category_stats(category)->add_value(counter, amount);
}

void PLAYER_STATS_INFO::reset()
{
    for (PLAYER_STATS *&category : categories) {
        delete category;
        // The loop variable is a reference, so the slot itself is nulled. Otherwise the destructor
        // or the next add_value would use a deleted record.
        category = nullptr;
    }
    std::fill(std::begin(ratings), std::end(ratings), int8_t(0));
}

double PLAYER_STATS_INFO::get_stat(int32_t statistic, int32_t category, double default_rating) const
{
    if (statistic < 0 || statistic >= ids::count || category < 0 || category >= stat_categories::query_count)
        return -1;
    // With stored categories answered here, get_category_stat meets a counter id only for
    // categories 7 to 9, and returns default_rating for it.
    if (statistic < PLAYER_STATS::counter_count && category < stat_categories::stored_count)
        return get_value(statistic, category);
    // Calls get_stat again for each part, which goes one level deep because the parts are all
    // below 6. League, cup and continental goals of 10, 4 and 2 give 16.
    if (category == 6) {
        double sum = 0;
        for (const int32_t part : {stat_categories::league, stat_categories::cup, stat_categories::continental})
            sum += get_stat(statistic, part, default_rating);
        return sum;
    }
    return get_category_stat(statistic, category, default_rating);
}

double PLAYER_STATS_INFO::get_category_stat(int32_t statistic, int32_t category, double default_rating) const
{
    // Null for categories 7 to 9 as well as for an empty one; the helpers then supply zeros.
    // award_rating is the one case that looks at the category itself.
    const PLAYER_STATS *record = get_category_stats(category);
    if (statistic < PLAYER_STATS::counter_count)
        return default_rating;
    const double appearances = appearances_of(record);
    const double rating_sum = counter_of(record, ids::total_rating);
    const double minutes = counter_of(record, ids::minutes);
    const double won = counter_of(record, ids::games_won);
    const double lost = counter_of(record, ids::games_lost);
    // The base has to exceed least, so that a handful of attempts gives 0 and not an extreme
    // percentage. With least at 19, 19 passes give 0, while 15 completed out of 20 give 75. It
    // also rules out a division by zero.
    const auto ratio_above = [&](int32_t part, int32_t whole, int32_t least) {
        const double base = counter_of(record, whole);
        return base > least ? counter_of(record, part) / base * 100 : 0.0;
    };
    switch (statistic) {
    case ids::games_drawn:
        // What is neither won nor lost was drawn: 20 appearances with 11 wins and 4 defeats leave
        // 5.
        return appearances > 0 ? appearances - won - lost : 0;
    case ids::total_appearances:
        return appearances;
    case ids::team_league_points:
    case ids::team_points_per_90:
        return -1;
    case ids::average_rating:
        return appearances > 0 ? rating_sum / appearances : 0;
    case ids::picking_rating:
        // Missing games up to 20 are filled in at the default rating, and 0.05 is one twentieth.
        // Ten games totalling 80 with a default of 6 give (80 + 60) * 0.05 = 7, so a short run of
        // high ratings counts for less.
        if (appearances < 20)
            return (rating_sum + (20 - appearances) * default_rating) * 0.05;
        return rating_sum / appearances;
    case ids::award_rating:
        return category >= 7 ? get_award_rating(category) : 0;
    case ids::minutes_per_game:
        return appearances > 0 ? minutes / appearances : 0;
    case ids::points_per_game: {
        // Three points for a win and one for a draw. Each win is already counted once in the
        // appearances, so two more are added: 10 games with 5 won and 3 lost give 10 - 3 + 10 =
        // 17.
        const double points = appearances - lost + 2 * won;
        if (appearances == 0)
            return 1.5;
        // Missing games count 1.5 points each, the same figure as for no games at all: 17 points
        // from 10 games give (17 + 15) * 0.05 = 1.6.
        if (appearances < 20)
            return (points + (20 - appearances) * 1.5) * 0.05;
        return points / appearances;
    }
    case ids::shots_on_target_ratio: {
        const double shots = counter_of(record, ids::shots);
        // Testing shots > 4 first keeps the division from meeting a zero. Six shots in 180 minutes
        // are enough, at 30 minutes each; six in 300 are not, at 50 each.
        const bool enough = shots > 24 || (shots > 4 && minutes / shots < 45) || (minutes > 540 && shots > 10);
        return enough ? counter_of(record, ids::shots_on_target) / shots * 100 : 0;
    }
    case 52:
        return ratio_above(ids::passes_completed, ids::pass_attempts, 19);
    case 53:
        return ratio_above(ids::tackles_completed, ids::tackle_attempts, 10);
    case 54:
        return ratio_above(ids::headers_won, ids::header_attempts, 10);
    case ids::game_win_ratio:
        return appearances > 0 ? won / appearances * 100 : 0;
    case 56:
        return ratio_above(ids::penalties_scored, ids::penalties, 0);
    default: {
        // The rates per 90 minutes.
        if (!record || minutes <= 0)
            return 0;
        // Only ids 34 to 38 and 40 to 48 arrive here, the ones per_90_counter knows, and the
        // minutes they are divided by are above 0.
        const double per_90 = record->get_derived_value(statistic);
        return per_90;
    }
    }
}

double PLAYER_STATS_INFO::get_award_rating(int32_t category) const
{
    const PLAYER_STATS *league = categories[stat_categories::league];
    const PLAYER_STATS *cup = categories[stat_categories::cup];
    const double domestic_games = appearances_of(league) + appearances_of(cup);
    const double domestic_sum = double(counter_of(league, ids::total_rating)) + counter_of(cup, ids::total_rating);
    // League and cup are pooled and filled up to 20 games at a rating of 5. No games give 5; ten
    // totalling 80 give (80 + 50) * 0.05 = 6.5.
    const double domestic = domestic_games < 20 ? (domestic_sum + (20 - domestic_games) * 5) * 0.05
                                                : domestic_sum / domestic_games;

    // Stands when there is no continental record, and equals what the padding below gives for a
    // record without games: 8 * 3 * 0.125 = 3.
    double continental = 3;
    if (const PLAYER_STATS *record = categories[stat_categories::continental]) {
        const double games = appearances_of(record);
        const double sum = record->counters[ids::total_rating];
        continental = games < 8 ? (sum + (8 - games) * 3) * 0.125 : sum / games;
    }
    // The same scheme with five games and a filling rating of 1: two games totalling 16 give (16 +
    // 3) * 0.2 = 3.8.
    double international = 1;
    if (const PLAYER_STATS *record = categories[stat_categories::international]) {
        const double games = appearances_of(record);
        const double sum = record->counters[ids::total_rating];
        international = games < 5 ? (sum + (5 - games)) * 0.2 : sum / games;
    }
    // The weights in each case add up to 10, so the factor 0.1 keeps the result on the rating
    // scale. Category 7 leans on domestic games, 8 on continental and 9, through the default, on
    // international ones. Ratings of 7, 6 and 4 give (42 + 15 + 6) * 0.1 = 6.3 in category 7.
    switch (category) {
    case 7:
        return (6 * domestic + 2.5 * continental + 1.5 * international) * 0.1;
    case 8:
        return (2 * domestic + 5 * continental + 3 * international) * 0.1;
    default:
        return (domestic + 4 * continental + 5 * international) * 0.1;
    }
}

double PLAYER_STATS_INFO::get_recent_form() const
{
    double sum = 0;
    // A rating of 0 marks an empty slot and counts as missing_rating, so the divisor stays the
    // same however few ratings there are.
    for (const int8_t rating : ratings)
        sum += rating != 0 ? double(rating) : missing_rating;
    return sum * 0.2;
}

int32_t PLAYER_STATS_INFO::get_form_value(const int8_t five[recent_count])
{
    int32_t sum = 0;
    // Works in quarters to stay with integers: a rating counts four times and an empty slot 27,
    // which is 6.75. Ratings 7, 8, 0, 6, 7 give 139, and 139 / 4 is returned as 34.
    for (int32_t i = 0; i < recent_count; ++i)
        sum += five[i] != 0 ? 4 * five[i] : 27;
    return sum / 4;
}

void PLAYER_STATS_INFO::get_recent_ratings_text(RAW_STRING &output) const
{
    RAW_STRING pattern;
    // The first pass builds a template with one marker per rating, the second fills the markers.
    // They are numbered by slot, so gaps do no harm: 0, 7, 0, 8, 6 uses markers 2, 4 and 5 and
    // reads 7-8-6. Without ratings the text is empty.
    for (int32_t i = 0; i < recent_count; ++i) {
        if (ratings[i] == 0)
            continue;
        char part[24];
        std::snprintf(part, sizeof(part), "%s<%%number#%d>", pattern.is_empty() ? "" : "-", int(i + 1));
        pattern.append_text(part);
    }
    for (int32_t i = 0; i < recent_count; ++i)
        if (ratings[i] != 0)
            pattern.insert_number(int16_t(i + 1), ratings[i]);
    output = pattern;
}

void PLAYER_STATS_INFO::add_rating(int8_t rating)
{
    // Drops the oldest rating at index 0 and moves the others down: 5, 6, 7, 8, 9 followed by a 4
    // becomes 6, 7, 8, 9, 4. std::copy permits this overlap because the destination begins before
    // the source.
    std::copy(std::begin(ratings) + 1, std::end(ratings), std::begin(ratings));
    ratings[recent_count - 1] = rating;
}

ACTUAL_PLAYER *PLAYER_STATS_INFO::get_player() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The stored index may not fit the loaded persons table, so it is checked on each lookup.
    // Callers have to expect null.
    if (!persons || person_index < 0 || person_index >= persons->get_count())
        return nullptr;
    return PERSON::as_actual_player(persons->get_person(person_index));
}

int32_t PLAYER_STATS_INFO::get_total(int8_t index) const
{
    const ACTUAL_PLAYER *player = get_player();
    // -1 tells a player who cannot be found from one whose total is 0.
    return player ? player->get_club_total(index) : -1;
}

int32_t PLAYER_STATS_INFO::get_club_appearances() const
{
    return get_total(PLAYER_CLUB_TOTALS::club_appearances);
}

int32_t PLAYER_STATS_INFO::get_club_goals() const
{
    return get_total(PLAYER_CLUB_TOTALS::club_goals);
}

int32_t PLAYER_STATS_INFO::get_club_league_goals() const
{
    return get_total(PLAYER_CLUB_TOTALS::club_league_goals);
}

int32_t PLAYER_STATS_INFO::get_club_league_appearances() const
{
    return get_total(PLAYER_CLUB_TOTALS::club_league_appearances);
}

int32_t PLAYER_STATS_INFO::get_career_appearances() const
{
    return get_total(PLAYER_CLUB_TOTALS::career_appearances);
}

int32_t PLAYER_STATS_INFO::get_career_goals() const
{
    return get_total(PLAYER_CLUB_TOTALS::career_goals);
}

int32_t PLAYER_STATS_INFO::get_career_league_goals() const
{
    return get_total(PLAYER_CLUB_TOTALS::career_league_goals);
}

// Counts everything from scratch instead of adding to the stored totals, so calling it repeatedly
// does not count a period twice.
void PLAYER_STATS_INFO::recompute_totals() const
{
    using T = PLAYER_CLUB_TOTALS;
    ACTUAL_PLAYER *player = get_player();
    if (!player)
        return;
    int32_t totals[T::count] = {};
    // Career totals take each period, club totals only those flagged as his club's. The sums stay
    // in 32 bits until they are stored.
    const auto add_period = [&totals](const PLAYER_STATS &league, const PLAYER_STATS &overall, bool club) {
        const int32_t league_goals = league.counters[ids::goals];
        const int32_t league_games = appearances_of(&league);
        const int32_t goals = overall.counters[ids::goals];
        const int32_t games = appearances_of(&overall);
        if (club) {
            totals[T::club_league_goals] += league_goals;
            totals[T::club_league_appearances] += league_games;
            totals[T::club_goals] += goals;
            totals[T::club_appearances] += games;
        }
        totals[T::career_league_goals] += league_goals;
        totals[T::career_league_appearances] += league_games;
        totals[T::career_goals] += goals;
        totals[T::career_appearances] += games;
    };

    const TEAM_CONTAINER *club = player->get_club();
    PLAYER_STATS_MANAGER *manager = get_player_stats_manager();
    if (PLAYER_STATS_HISTORY_LIST *history = manager ? manager->get_stats_history_list(player, false) : nullptr) {
        for (int32_t i = 0; i < history->get_count(); ++i) {
            const PLAYER_STATS_HISTORY *period = history->get(i);
            // A period counts for the club only if it was with the first team of his present club;
            // an earlier spell there counts too. The null checks come before the team is used.
            const bool at_club = club && period->team && static_cast<const TEAM_CONTAINER *>(period->team->get_club()) == club &&
                                 period->team->get_kind() == TEAM_BASE::first_team;
            add_period(period->stats[stat_categories::league], period->stats[stat_categories::overall], at_club);
        }
        // The list owns its periods, so they go with it and no period pointer may be used after
        // this.
        delete history;
    }
    const PLAYER_STATS none;
    const PLAYER_STATS *league = categories[stat_categories::league];
    const PLAYER_STATS *overall = categories[stat_categories::overall];
    // The records held here count towards the club without a team check. The empty record fills in
    // for a missing category because add_period takes references.
    add_period(league ? *league : none, overall ? *overall : none, true);

    // Without a single appearance nothing is written, and totals already stored stay as they are.
    if (totals[T::career_appearances] == 0)
        return;
    PLAYER_CLUB_TOTALS *record = player->get_club_totals(true);
    // Adding to 0 uses saturated_sum as a plain clamp to 16 bits: a total of 40000 is stored as
    // 32767.
    for (int32_t i = 0; i < T::count; ++i)
        record->counters[i] = saturated_sum(0, totals[i]);
}

bool PLAYER_STATS_INFO::pack(DATA_STREAM &stream) const
{
    if (!stream.write_long(person_index) || !stream.write_long(history_list_id))
        return false;
    for (const PLAYER_STATS *category : categories) {
        // The flag tells unpack whether a record follows, so a category that was never created
        // comes back as missing and not as zeros.
        if (!stream.write_long(category ? 1 : 0))
            return false;
        if (category && !category->pack(stream))
            return false;
    }
    for (const int8_t rating : ratings)
        if (!stream.write_char(uint8_t(rating)))
            return false;
    return true;
}

bool PLAYER_STATS_INFO::unpack(DATA_STREAM &stream)
{
    // The object may already hold records, so they are freed before reading. After a failed read
    // it is partly filled, but its pointers are still valid or null, so reset can free them.
    reset();
    person_index = -1;
    history_list_id = -1;
    if (!stream.read_long(person_index) || !stream.read_long(history_list_id))
        return false;
    for (int32_t i = 0; i < stat_categories::stored_count; ++i) {
        int32_t present = 0;
        if (!stream.read_long(present))
            return false;
        // Any flag other than 0 announces a record. make_category_stats cannot return null here,
        // as i stays below stored_count.
        if (present != 0 && !make_category_stats(i)->unpack(stream))
            return false;
    }
    for (int8_t &rating : ratings)
        if (!stream.read_char(rating))
            return false;
    // Files below version 2 have further 16-bit values after the ratings. They are read and
    // discarded so that the stream stands at the start of whatever comes next.
    if (PLAYER_STATS::get_file_version() < 2)
        for (int32_t i = 0; i < dropped_value_count; ++i) {
            int16_t dropped = 0;
            if (!stream.read_short(dropped))
                return false;
        }
    return true;
}

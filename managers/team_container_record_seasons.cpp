// The records settled when a club's season ends (the season's average crowd, best average
// rating and fans' player, then the season into the records history) and when a transfer
// is completed (the highest fees paid and received).
#include "managers/team_container_record_manager.h"

#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "managers/awards/history_file_desc.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "managers/team_container_history.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/tc_records_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

namespace ids = player_stat_ids;

constexpr double default_rating = 6.5;
// The rating record's none.
constexpr float no_rating = -1.0f;
// The best average rating looks at the first fifty of the first team's list.
constexpr int32_t rated_players = 50;
// The fans' player: the appearances asked for start at this share of the season's games
// (26 at least) and come down by a tenth a pass while it stays above a fifth.
constexpr double first_share = 0.6;
constexpr double share_step = 0.1;
constexpr double last_share = 0.2;
// Keeps the bar from collapsing early on: after 10 counted matches the first pass still works from
// 26 games and asks for 15 appearances.
constexpr int32_t least_games = 26;
// The first team's reputation below which a club with no counted matches gets no fans' player.
constexpr int16_t known_without_games = 3000;

// A record fee is news once it reaches the team's reputation in thousands plus 300,000.
bool is_news_fee(int32_t fee, const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    // A side that is not a TEAM counts as reputation 0, leaving a flat limit of 300,000. The
    // 64-bit type keeps the multiplication below from overflowing.
    const int64_t reputation = side ? side->get_reputation() : 0;
    // With a reputation of 5,000 the limit is 5,300,000, and a fee of exactly that is news.
    return fee >= reputation * 1000 + 300000;
}

} // namespace

// Settles the season for the clubs whose first team's nation plays under the given rule group. For
// each one the order is fixed: compare the season with the all-time records, choose the fans'
// player, file the season in the history, then clear it. The answer is true on every path,
// including when nothing was done.
bool TEAM_CONTAINER_RECORD_MANAGER::process_season_change(RULE_GROUP *group)
{
    // One entry serves all the clubs; both of its fields are written again before each append.
    TCR_RECORDS_HISTORY entry;
    const DATABASE *database = get_database();
    if (!group || !database)
        return true;
    const QV_SHORT_DATE today = database->get_current_date();
    // Before the group's season start nothing is settled and no counter is touched.
    if (today.get_value() < group->get_season_start().get_value())
        return true;
    const uint16_t year = group->get_season_year();
    const RULE_GROUP_SETTINGS *settings = group->get_settings();
    // Without settings the first year is 0, which lets any ordinary season year into the history.
    const int16_t first_year = settings ? static_cast<int16_t>(settings->first_season_year) : 0;
    NEWS *news = get_news();
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<TEAM_CONTAINER *>(clubs->get_record(i));
        // The first team stands for the whole club: its nation decides whether the club belongs to
        // this group, and the news goes out in its name.
        TEAM_BASE *first = club && club->get_team_count() > 0 ? club->get_team(0) : nullptr;
        const NATION *nation = first ? first->get_nation() : nullptr;
        if (!nation || nation->get_rule_group() != group)
            continue;
        // Only the state is created here. The two record sets may still be null, which is why the
        // steps below test them.
        if (!club->record_state)
            club->record_state = new TCR_RECORD_STATE;
        TCR_RECORD_STATE &state = *club->record_state;
        TCR_RECORDS *season = club->season_records;
        TCR_RECORDS *all_time = club->all_time_records;
        const auto *first_side = dynamic_cast<const TEAM *>(first);
        // The count is read before this season is added to it, so the sixth settled season is the
        // first that can bring news of these two records.
        const bool news_due = ((first_side && first_side->is_human_managed(false)) || first->is_national()) &&
                              state.seasons_counted >= 5;
        // An average of -1 means no home match was counted, and it must not reach the all-time
        // record. An equal average leaves the older year standing.
        if (season && all_time && is_record_kind_kept(6, club, 1) && season->average_attendance >= 0 &&
            (all_time->average_attendance == -1 ||
             all_time->average_attendance < season->average_attendance)) {
            all_time->average_attendance = season->average_attendance;
            all_time->average_attendance_year = static_cast<int16_t>(year);
            if (news_due)
                queue_record_news_once(first, 6);
        }
        // Worked out only while the season has no rating yet, and ahead of the reset of
        // matches_counted, from which the required appearances are taken.
        if (season && season->highest_average_rating == no_rating)
            compute_highest_average_rating(club);
        if (season && all_time && is_record_kind_kept(20, club, 1) &&
            season->highest_average_rating > no_rating &&
            (all_time->highest_average_rating == no_rating ||
             all_time->highest_average_rating < season->highest_average_rating)) {
            all_time->highest_average_rating = season->highest_average_rating;
            all_time->highest_average_rating_player = season->highest_average_rating_player;
            all_time->highest_average_rating_appearances = season->highest_average_rating_appearances;
            // The season's set carries year 0, so the real year is written here and not copied
            // across.
            all_time->highest_average_rating_year = static_cast<int16_t>(year);
            if (news_due)
                queue_record_news_once(first, 20);
        }
        // The fans' player is told at once, not through the queue.
        if (season && is_record_kind_kept(32, club, 2) && choose_fans_player_of_the_year(club) && news &&
            news->is_human_team(first)) {
            // The choice is made ahead of the news tests in the condition above, so the fans'
            // player is stored even for a club that will not be told about him.
            TC_RECORDS_NEWS item;
            if (item.setup(club, 32))
                news->send_news_to_team(item, first);
        }
        if (season) {
            // A season before the first year is not filed, but it is still cleared below.
            if (static_cast<int16_t>(year) >= first_year && records_history_desc) {
                entry.season_year = static_cast<int16_t>(year);
                // The copy has to be taken before initialise_records wipes the season, and after
                // the rating and the fans' player have been written into it.
                entry.records = *season;
                records_history_desc->append_entry(state.records_history_slot, entry);
            }
            initialise_records(club, 0);
        }
        // The state's home_games_total is left out of this reset on purpose of its use: the fifty
        // home games that crowd news asks for may span several seasons.
        ++state.seasons_counted;
        state.matches_counted = 0;
        state.home_games = 0;
        state.attendance_total = 0;
        // The runs start again; their dates stay, so a run is still told apart from the
        // record it set.
        for (RUN_RECORD *run : {&state.won_run, &state.lost_run, &state.unbeaten_run, &state.winless_run})
            run->count = 0;
    }
    return true;
}

// Finds the best rated regular of the first team and writes him into the season's records. It
// returns false when nobody qualifies, and also before touching anything when there is no first
// team, state, season set or counted match.
bool TEAM_CONTAINER_RECORD_MANAGER::compute_highest_average_rating(TEAM_CONTAINER *container)
{
    auto *first = container ? dynamic_cast<TEAM *>(container->get_team(0)) : nullptr;
    if (!first || !container->record_state || container->record_state->matches_counted == 0 ||
        !container->season_records)
        return false;
    TCR_RECORDS &season = *container->season_records;
    // Half the counted matches, rounded down: 39 matches ask for 19 appearances.
    const int32_t least = container->record_state->matches_counted / 2;
    const int32_t category = first->is_national() ? stat_categories::international : stat_categories::overall;
    // Cleared so that the first qualifying player is accepted whatever his rating, and so that the
    // record reads as none if nobody qualifies.
    season.highest_average_rating = no_rating;
    bool found = false;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = first->get_players();
    const int32_t count = std::min<int32_t>(players.get_count(), rated_players);
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *player = players.get(i).get();
        // A player on the list whose club team is a different one is passed over, as are empty and
        // virtual entries.
        if (!player || !player->is_player() || player->is_virtual() || player->get_club_team() != first)
            continue;
        const PLAYER_STATS_INFO *info = player->get_stats_info();
        if (!info || !info->get_category_stats(stat_categories::overall))
            continue;
        const auto appearances = static_cast<uint8_t>(
            static_cast<int32_t>(info->get_stat(ids::appearances, category, default_rating)));
        const double rating = info->get_stat(ids::average_rating, category, default_rating);
        if (appearances < least)
            continue;
        if (season.highest_average_rating == no_rating || rating > season.highest_average_rating) {
            season.highest_average_rating = static_cast<float>(rating);
            season.highest_average_rating_appearances = appearances;
            season.highest_average_rating_player = player->get_index();
            season.highest_average_rating_year = 0;
            found = true;
        }
    }
    return found;
}

// Picks the best scoring player among those with enough appearances, lowering the bar until
// someone clears it. It returns false, with both record sets unchanged, if nobody does.
bool TEAM_CONTAINER_RECORD_MANAGER::choose_fans_player_of_the_year(TEAM_CONTAINER *club)
{
    auto *first = club ? dynamic_cast<TEAM *>(club->get_team(0)) : nullptr;
    if (!first || !club->record_state || !club->season_records || !club->all_time_records)
        return false;
    const int32_t counted = club->record_state->matches_counted;
    if (counted == 0 && first->get_reputation() < known_without_games)
        return false;
    const int32_t games = std::max(counted, least_games);
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = first->get_players();
    const PLAYER *chosen = nullptr;
    // Low enough that a player whose score is pulled below zero can still be chosen.
    double best = -1000;
    // The shares come by repeated subtraction, so the fourth and fifth are a hair above
    // 0.3 and 0.2: with 26 games the passes ask for 15, 13, 10, 7 and 5 appearances.
    double share = first_share;
    // The passes stop at the first bar that anyone clears, so a regular with a modest score wins
    // over a better scoring player who appeared less.
    do {
        const auto least = static_cast<int32_t>(games * share);
        for (int32_t i = 0; i < players.get_count(); ++i) {
            const PLAYER *player = players.get(i).get();
            if (!player || player->is_virtual() || player->is_on_loan())
                continue;
            const PLAYER_STATS_INFO *info = player->get_stats_info();
            if (!info || !info->get_category_stats(stat_categories::overall))
                continue;
            const auto stat = [info](int32_t statistic) {
                return info->get_stat(statistic, stat_categories::overall, default_rating);
            };
            const double appearances = stat(ids::total_appearances);
            // The bar does not fall below 5 with at least 26 games, so the zero test is a plain
            // guard for the division that follows.
            if (appearances < least || appearances == 0)
                continue;
            // A total rating of 280 over 40 appearances gives 7.0; 20 goals add 0.5 and 6 assists
            // 0.1, making 7.6. Dislike weighs ten times as much as favour: a level of 100 takes
            // off 2.0 where favour adds 0.2.
            const double score = stat(ids::total_rating) / appearances + stat(ids::goals) * 0.025 +
                                 stat(ids::assists) / 60 + club->get_favoured_person_level(player) * 0.002 -
                                 club->get_disliked_person_level(player) * 0.02 +
                                 player->get_relation_level_kind3(club) * 0.002 -
                                 player->get_relation_level_kind4(club) / 67.0;
            if (score > best) {
                best = score;
                chosen = player;
            }
        }
        share -= share_step;
    } while (share > last_share && !chosen);
    if (!chosen)
        return false;
    club->season_records->fans_player_of_the_year = chosen->get_index();
    // No comparison is made for the all-time set; it simply holds the latest choice.
    club->all_time_records->fans_player_of_the_year = chosen->get_index();
    return true;
}

// Empties one set, the season's for 0 and the all-time one for any other value. It resets the
// fields that mark a record as none. Years, dates, the crowd fixtures and the red card count keep
// their old values, so readers must test the marker before trusting what goes with it.
bool TEAM_CONTAINER_RECORD_MANAGER::initialise_records(TEAM_CONTAINER *container, uint8_t which)
{
    TCR_RECORDS *records = nullptr;
    if (container)
        records = which == 0 ? container->season_records : container->all_time_records;
    if (!records) {
        report_error(true, "initialise_records() : the records pointer is null", 0);
        return false;
    }
    TCR_RECORDS &r = *records;
    r.highest_average_rating = no_rating;
    r.highest_league_position_comp = -1;
    r.lowest_league_position_comp = -1;
    r.highest_attendance = -1;
    r.highest_gate_receipts = -1;
    r.lowest_attendance = -1;
    r.average_attendance = -1;
    for (SHORT_FIXTURE *fixture :
         {&r.biggest_win, &r.biggest_league_win, &r.biggest_defeat, &r.highest_scoring_game,
          &r.highest_scoring_league_game, &r.youngest_player_fixture, &r.oldest_player_fixture})
        fixture->set_comp(nullptr);
    // The count is -1 and not 0 because grow_run takes -1 as an empty record.
    for (RUN_RECORD *run : {&r.most_won_in_row, &r.most_lost_in_row, &r.most_unbeaten, &r.most_winless})
        run->count = -1;
    // The same 255 that the match code reads as none. For discipline the yellow count stands for
    // the pair.
    for (uint8_t *count : {&r.top_goalscorer_goals, &r.top_league_goalscorer_goals, &r.most_goals_in_match,
                           &r.most_assists, &r.most_man_of_match, &r.worst_discipline_yellow})
        *count = 255;
    // For the youngest and oldest records, the player index is itself the none marker that the age
    // comparisons look at.
    for (int32_t *player :
         {&r.top_goalscorer, &r.top_league_goalscorer, &r.most_goals_in_match_player, &r.most_assists_player,
          &r.most_man_of_match_player, &r.worst_discipline_player, &r.highest_average_rating_player,
          &r.most_league_apps_player, &r.most_league_goals_player, &r.most_capped_player, &r.youngest_player,
          &r.oldest_player, &r.highest_fee_paid_player, &r.highest_fee_received_player,
          &r.fans_player_of_the_year})
        *player = -1;
    r.most_league_apps = -1;
    r.most_league_goals = -1;
    r.most_caps = -1;
    // With -1 as the starting value, any positive fee beats an empty fee record without a separate
    // none test.
    for (int32_t *value :
         {&r.highest_fee_paid, &r.highest_fee_paid_club, &r.highest_fee_received,
          &r.highest_fee_received_club, &r.total_transfer_spending, &r.total_transfer_income})
        *value = -1;
    return true;
}

// Offers the fee to the buying club's records as paid and to the seller's owner as received. The
// answer is true whether or not a record moved.
bool TEAM_CONTAINER_RECORD_MANAGER::process_transfer(const TRANSFER_OFFER *offer)
{
    const DATABASE *database = get_database();
    TEAM_BASE *buyer = offer ? offer->get_buying_team() : nullptr;
    TEAM_CONTAINER *buying_club = buyer ? buyer->get_owner() : nullptr;
    if (!database || !buying_club)
        return true;
    const bool early = is_early_game();
    // Called before the record pointers are read, as they are used below without a null test. The
    // seller's owner gets the same treatment further down.
    ensure_records(*buying_club);
    TEAM_BASE *seller = offer->get_holding_club();
    if (!seller)
        return true;
    const int32_t fee = offer->get_fee();
    const PERSON *person = offer->get_person();
    const int32_t player = person ? person->get_index() : -1;
    const QV_SHORT_DATE today = database->get_current_date();
    const uint8_t part_exchange = offer->get_exchange_count() > 0 ? 1 : 0;
    const CLUB *selling_club = seller->get_club();
    const CLUB *buying_side_club = buyer->get_club();
    // A free transfer sets no record, and neither does a seller without a club, whose index the
    // record has to store.
    if (selling_club && fee > 0) {
        TCR_RECORDS *records[] = {buying_club->season_records, buying_club->all_time_records};
        // The season's record comes first, and the all-time one is reached only if the fee beat
        // it. With records of 2 million and 5 million, a fee of 3 million is stored at k = 0, and
        // the loop ends at k = 1.
        for (int32_t k = 0; k < 2 && records[k]->highest_fee_paid < fee; ++k) {
            TCR_RECORDS &r = *records[k];
            r.highest_fee_paid = fee;
            r.highest_fee_paid_player = player;
            r.highest_fee_paid_club = selling_club->get_index();
            r.highest_fee_paid_date = today;
            r.highest_fee_paid_part_exchange = part_exchange;
            // Each side's news is measured against its own reputation, so one fee can be news for
            // a small seller and not for a large buyer.
            if (k == 1 && !early && is_news_fee(fee, buyer))
                queue_record_news_once(buyer, 28);
        }
    }
    TEAM_CONTAINER *seller_owner = seller->get_owner();
    // The received fee stands apart from the paid one: it needs the buyer to have a club, to be
    // stored as the other party, and the seller to have an owner.
    if (buying_side_club && seller_owner) {
        ensure_records(*seller_owner);
        TCR_RECORDS *records[] = {seller_owner->season_records, seller_owner->all_time_records};
        for (int32_t k = 0; k < 2 && fee > 0 && records[k]->highest_fee_received < fee; ++k) {
            TCR_RECORDS &r = *records[k];
            r.highest_fee_received = fee;
            r.highest_fee_received_player = player;
            r.highest_fee_received_club = buying_side_club->get_index();
            r.highest_fee_received_date = today;
            r.highest_fee_received_part_exchange = part_exchange;
            if (k == 1 && !early && is_news_fee(fee, seller))
                queue_record_news_once(seller, 29);
        }
    }
    return true;
}

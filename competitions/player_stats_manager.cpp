/*
 * Adds the figures of played matches to the records of the players who took part, and closes those
 * records into a history file on disk when a season ends or a player moves. Each record is held by
 * the manager's list and also reached through the player's statistics_entry, so making, loading
 * and clearing records must keep the two in step. A match goes from its stored statistics through
 * process_match_stats into one or two category records, the last five ratings, the club totals and
 * the game-wide rating pools. Closing a period copies the categories into a history record and
 * then empties them, so it must run while the player still belongs to the team he played for.
 */
#include "competitions/player_stats_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/match_stats_manager.h"
#include "competitions/player_stats_history.h"
#include "competitions/player_stats_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_records.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "managers/awards/history_file_desc.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>

namespace {

namespace ids = player_stat_ids;

// Equals the average of the starting pool, 3400 / 500 = 6.8. That pool holds exactly 500 ratings,
// which is not more than trusted_count, so the constant answers until the first full match rating
// arrives and there is no jump when the pool takes over.
constexpr double default_average = 6.8;
// A pool of ratings is trusted once it holds more than this many.
constexpr int32_t trusted_count = 500;
// Squad slots 0-10 are the starters; slots from 11 on count only when the player was brought on.
constexpr int32_t starting_eleven = 11;
// The least a player record takes in the file: the two ids, six presence words and the
// ratings.
constexpr int32_t least_record_bytes = 4 + 4 + 6 * 4 + PLAYER_STATS_INFO::recent_count;

// The readers of the records take the version of the file being read; whatever way the
// load ends, the version is the current one again.
class FILE_VERSION_SCOPE
{
public:
    // The version is static state shared by every PLAYER_STATS reader. The destructor sets the
    // current version and not the one found before, so two of these scopes must not be nested.
    explicit FILE_VERSION_SCOPE(int16_t version) { PLAYER_STATS::set_file_version(version); }
    ~FILE_VERSION_SCOPE() { PLAYER_STATS::set_file_version(PLAYER_STATS::current_file_version); }
    FILE_VERSION_SCOPE(const FILE_VERSION_SCOPE &) = delete;
    FILE_VERSION_SCOPE &operator=(const FILE_VERSION_SCOPE &) = delete;
};

// The category a fixture type counts in.
int32_t category_of(uint8_t fixture_type)
{
    // Types without a case of their own, such as 2, 4 or anything above 10, count as league
    // matches, so a new fixture type lands in the league figures unless it is given a case here.
    switch (fixture_type) {
    case 0:
    case 1:
        return stat_categories::non_competitive;
    case 3:
    case 5:
        return stat_categories::cup;
    case 6:
    case 7:
        return stat_categories::continental;
    case 8:
    case 9:
    case 10:
        return stat_categories::international;
    default:
        return stat_categories::league;
    }
}

// The rule group whose season the player's team plays in, or none.
RULE_GROUP *season_group_of(const PERSON *person)
{
    // Goes from team to nation to rule group; a break at any step gives none, and callers must
    // then do without a season year.
    const TEAM_BASE *team = person->get_club_team();
    const NATION *nation = team ? team->get_nation() : nullptr;
    return nation ? nation->get_rule_group() : nullptr;
}

COMP *league_of(const TEAM_BASE *team)
{
    // The cast gives null both for no team and for a team that is not a TEAM, so either way there
    // is no league.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_division() : nullptr;
}

bool holds_club_contract(const PERSON *person)
{
    // A player without a contract, or one whose main contract is with an employer that is not a
    // club, is left out of the closing at a new season.
    const CONTRACT *contract = person->get_main_contract();
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    return employer && employer->is_club();
}

// Both files of the history open (or are made); when they cannot be, an append would
// lose its record without a word.
bool history_files_open(const HISTORY_FILE_DESC &files)
{
    // Only a probe: each file is opened for update and closed again without reading or writing,
    // and the first failure answers for both.
    for (const FILE_NAME *name : {&files.get_index_name(), &files.get_data_name()}) {
        FILE_STREAM file;
        if (!file.open(files.get_folder(), *name, files.get_type(), FILE_STREAM::update_binary,
                       HISTORY_FILE_DESC::file_version, 0))
            return false;
        file.close();
    }
    return true;
}

DATA_STREAM_CLIENT *make_history_record()
{
    // Handed to read_chain as the maker of its records. get_stats_history_list casts what comes
    // back to PLAYER_STATS_HISTORY without a check, so this must go on making exactly that type.
    return new PLAYER_STATS_HISTORY;
}

// A starter leaves when he is taken off, else when he goes off injured, else when he is
// sent off; 0 when he played to the end.
int32_t leaving_minute(const MATCH_PLAYER_STATS &entry)
{
    // The order of the tests decides when several minutes are set: with an injury at 30 and a
    // substitution at 33, the answer is 33.
    if (entry.minute_taken_off != 0)
        return entry.minute_taken_off;
    if (entry.minute_injured != 0)
        return entry.minute_injured;
    return entry.minute_sent_off;
}

void add_to_totals(ACTUAL_PLAYER &player, int32_t goals, bool league)
{
    using T = PLAYER_CLUB_TOTALS;
    // To be called once per player and match, as each call counts one appearance. Two goals in a
    // cup match add 1 to the club and career appearances and 2 to the club and career goals; in a
    // league match the four league counters rise by the same amounts as well.
    int16_t *counters = player.get_club_totals(true)->counters;
    for (const int8_t index : {T::club_appearances, T::career_appearances})
        counters[index] = saturated_sum(counters[index], 1);
    for (const int8_t index : {T::club_goals, T::career_goals})
        counters[index] = saturated_sum(counters[index], goals);
    if (!league)
        return;
    for (const int8_t index : {T::club_league_appearances, T::career_league_appearances})
        counters[index] = saturated_sum(counters[index], 1);
    for (const int8_t index : {T::club_league_goals, T::career_league_goals})
        counters[index] = saturated_sum(counters[index], goals);
}

} // namespace

PLAYER_STATS_MANAGER::PLAYER_STATS_MANAGER()
{
    make_history_file();
}

PLAYER_STATS_MANAGER::~PLAYER_STATS_MANAGER()
{
    // Comes first because it also takes the records' addresses out of the players, who may outlive
    // this manager.
    clear_records();
    delete history;
}

void PLAYER_STATS_MANAGER::make_history_file()
{
    // Also used to replace an earlier descriptor, so a reference obtained from get_history_file
    // does not survive a reset or a load.
    delete history;
    history = new HISTORY_FILE_DESC;
    history->setup(FOLDER(FOLDER::temporary_folder), "player_stats_history", PLAYER_STATS_HISTORY::get_record_size());
}

void PLAYER_STATS_MANAGER::clear_records()
{
    // A player must not keep pointing at a record that goes.
    for (int32_t i = 0; i < records.get_count(); ++i) {
        // Only a link to this very record is cut; a player whose entry already points at another
        // record keeps it. The links must go before the list is cleared, since finding the player
        // needs the record.
        PLAYER_STATS_INFO *record = records.get(i);
        ACTUAL_PLAYER *player = record ? record->get_player() : nullptr;
        if (player && player->statistics_entry == record)
            player->statistics_entry = nullptr;
    }
    records.clear(true, true);
}

void PLAYER_STATS_MANAGER::reset()
{
    // The old records go before new ones are made, because add_player_stats does not look for an
    // existing record and would leave the old one in the list beside the new one.
    clear_records();
    make_history_file();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = persons->get_person(i);
        if (person && person->is_player())
            if (ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
                add_player_stats(player);
    }
    // The full match pool starts with 500 ratings of 6.8 on average, so early results move it
    // slowly: a first rating of 8 gives 3408 / 501, about 6.80. The quick pool starts empty and is
    // not used until it holds more than 500.
    full_rating_sum = starting_rating_sum;
    full_rating_count = starting_rating_count;
    quick_rating_sum = 0;
    quick_rating_count = 0;
}

bool PLAYER_STATS_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("player_stats"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "PLAYER_STATS_MANAGER::load - cannot open file, and that is unfortunate.", 0);
        return false;
    }
    // Must stand before the first record is unpacked and live until the last one is, since the
    // records carry no version of their own here.
    const FILE_VERSION_SCOPE version(file.get_version());
    int32_t count = 0;
    if (!file.read_long(count))
        return false;
    // A count the rest of the file cannot hold is damage, not a reason to allocate.
    const int32_t left = file.get_length() - file.tell();
    // Dividing the bytes left avoids the overflow that multiplying a damaged count could cause. A
    // record takes at least 37 bytes (4 + 4 + 24 + 5), so 370 bytes left allow at most 10 records.
    // Up to this point a failure leaves the present records untouched; after it they are gone.
    if (count < 0 || count > left / least_record_bytes)
        return false;
    clear_records();
    // One block for every record: growing by the list's step would copy it over and over.
    records.reserve(count, true);
    for (int32_t i = 0; i < count; ++i) {
        // The pointer owns the record until the list has taken it, so a failed unpack or add frees
        // it. Release comes only after a successful add, otherwise the record would have two
        // owners.
        auto record = std::make_unique<PLAYER_STATS_INFO>();
        if (!record->unpack(file))
            return false;
        PLAYER_STATS_INFO *kept = record.get();
        if (records.add(kept) < 0)
            return false;
        record.release();
        // A record whose person is no actual player stays, unlinked.
        if (ACTUAL_PLAYER *player = kept->get_player())
            player->statistics_entry = kept;
    }
    // Same order as in save: full sum, full count, quick sum, quick count, after all the records.
    if (!file.read_long(full_rating_sum) || !file.read_long(full_rating_count) || !file.read_long(quick_rating_sum) ||
        !file.read_long(quick_rating_count))
        return false;
    make_history_file();
    file.close();
    return true;
}

bool PLAYER_STATS_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("player_stats"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "PLAYER_STATS_MANAGER::save - cannot open file, and that is not the desired result.", 0);
        return false;
    }
    // The count comes first because load needs it to check the size and reserve the list. Any
    // change of order or content here has to be matched in load.
    if (!file.write_long(records.get_count()))
        return false;
    for (int32_t i = 0; i < records.get_count(); ++i)
        if (!records.get(i)->pack(file))
            return false;
    // The result of closing counts too, so true means that every write and the close itself
    // succeeded.
    return file.write_long(full_rating_sum) && file.write_long(full_rating_count) &&
           file.write_long(quick_rating_sum) && file.write_long(quick_rating_count) && file.close();
}

PLAYER_STATS_INFO *PLAYER_STATS_MANAGER::add_player_stats(ACTUAL_PLAYER *player)
{
    if (!player) {
        report_error(true, "PLAYER_STATS_MANAGER::add_player_stats - Adding stats for a NULL player are we?", 0);
        return nullptr;
    }
    // No check for a record he already has: where he may have one, ensure_player_stats is the way
    // in. The player is linked only once the list holds the record, so a failed add leaves his
    // entry as it was.
    auto *record = new PLAYER_STATS_INFO(player);
    if (records.add(record) < 0) {
        delete record;
        return nullptr;
    }
    player->statistics_entry = record;
    return record;
}

PLAYER_STATS_INFO *PLAYER_STATS_MANAGER::ensure_player_stats(ACTUAL_PLAYER *player)
{
    if (!player)
        return nullptr;
    return player->statistics_entry ? player->statistics_entry : add_player_stats(player);
}

PLAYER_STATS *PLAYER_STATS_MANAGER::get_player_category_stats(PERSON *person, int32_t category)
{
    // A missing person and one who is not an actual player both become null here, which
    // ensure_player_stats answers with none and without an error report.
    PLAYER_STATS_INFO *record = ensure_player_stats(person ? PERSON::as_actual_player(person) : nullptr);
    return record ? record->make_category_stats(category) : nullptr;
}

void PLAYER_STATS_MANAGER::process_match_stats(RESULT &result)
{
    // The statistics read from the result live only for this call; a result without stored
    // statistics changes nothing.
    if (const auto stats = read_result_match_stats(result))
        process_match_stats(stats.get());
}

void PLAYER_STATS_MANAGER::process_match_stats(const MATCH_STATS *stats)
{
    if (!stats)
        return;
    const int32_t category = category_of(stats->result.fixture_kind);
    // A range test, so it depends on the numbering of the categories: those from league up to
    // continental also feed the overall record and the club totals.
    const bool competitive = category >= stat_categories::league && category <= stat_categories::continental;
    // The stored squad size is forced into the bounds of the players array before it is used as a
    // loop limit.
    const int32_t slots = std::clamp<int32_t>(stats->squad_size, 0, MATCH_TEAM_STATS::player_count);
    const int32_t length = stats->final_minute;
    for (const MATCH_TEAM_STATS &side : stats->sides) {
        for (int32_t slot = 0; slot < slots; ++slot) {
            const MATCH_PLAYER_STATS &entry = side.players[slot];
            PERSON *person = find_person_at(entry.person);
            if (!person || person->is_virtual() || !person->is_player())
                continue;
            ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
            // The record is made before it is known whether he played, so an unused substitute may
            // get an empty one. When the person is no actual player this gives none, and the test
            // below then also protects the later use of player.
            PLAYER_STATS_INFO *info = ensure_player_stats(player);
            const bool starter = slot < starting_eleven;
            if (!info || (!starter && entry.minute_brought_on == 0))
                continue;

            if (stats->full_match) {
                // Every appearance enters one pool with its rating, whatever the category, so
                // friendlies move the game-wide average too.
                full_rating_sum += entry.rating;
                ++full_rating_count;
            } else {
                quick_rating_sum += entry.rating;
                ++quick_rating_count;
            }

            const int32_t left = leaving_minute(entry);
            int32_t minutes = 0;
            bool clean_sheet = false;
            if (starter) {
                // A starter plays until he leaves: taken off at 63 he has 63 minutes, otherwise he
                // has the whole length of the match.
                minutes = left != 0 ? left : length;
                // Only slot 0 can earn a clean sheet, and only by staying on to the end with
                // nothing conceded by his side.
                clean_sheet = slot == 0 && left == 0 && side.goals_against == 0;
            } else {
                // Brought on at 60 in a match of 90 gives 30 minutes; sent off at 80 after that
                // gives 20. The floor of 0 keeps inconsistent minutes from taking time off his
                // total.
                minutes = std::max(0, (left != 0 ? left : length) - entry.minute_brought_on);
            }
            // The position in this list is the counter number, from 0 for a start to 27 for a
            // clean sheet, so the order must follow the numbering of the PLAYER_STATS counters.
            // Goals for and against, wins and losses are those of his side in the whole match,
            // also when he played only part of it.
            const int32_t amounts[PLAYER_STATS::counter_count] = {
                starter ? 1 : 0,
                starter ? 0 : 1,
                entry.goals,
                entry.goals_conceded,
                entry.penalties_taken,
                entry.penalties_scored,
                entry.assists,
                side.goals_for,
                side.goals_against,
                side.goals_for > side.goals_against ? 1 : 0,
                side.goals_for < side.goals_against ? 1 : 0,
                entry.yellow_cards,
                entry.red_cards,
                stats->man_of_the_match == entry.person ? 1 : 0,
                entry.pass_attempts,
                entry.passes_completed,
                entry.tackles_attempted,
                entry.tackles_won,
                entry.headers_attempted,
                entry.headers_won,
                entry.runs_past_opponent,
                entry.fouls_made,
                entry.fouls_against,
                entry.shots,
                entry.shots_on_target,
                minutes,
                entry.rating,
                clean_sheet ? 1 : 0,
            };
            // The match's own category comes first; the loop then stops before the overall record
            // when the match is not competitive. A cup match is thus added twice, once to cup and
            // once to overall, while a friendly is added once.
            for (const int32_t into : {category, stat_categories::overall}) {
                if (into == stat_categories::overall && !competitive)
                    break;
                PLAYER_STATS *record = info->make_category_stats(into);
                for (int32_t counter = 0; counter < PLAYER_STATS::counter_count; ++counter)
                    record->add_value(counter, amounts[counter]);
            }
            if (competitive)
                add_to_totals(*player, entry.goals, category == stat_categories::league);
            info->add_rating(int8_t(entry.rating));
        }
    }
}

double PLAYER_STATS_MANAGER::get_average_rating(bool quick_first) const
{
    // Strictly more than 500, which also keeps the divisions below away from a count of 0.
    const bool full_trusted = full_rating_count > trusted_count;
    const bool quick_trusted = quick_rating_count > trusted_count;
    const double full = full_trusted ? double(full_rating_sum) / full_rating_count : 0;
    const double quick = quick_trusted ? double(quick_rating_sum) / quick_rating_count : 0;
    // The flag only chooses which pool is asked first. With 501 full ratings and 20 quick ones
    // both orders give the full average, as the quick pool is still too small.
    if (quick_first) {
        if (quick_trusted)
            return quick;
        if (full_trusted)
            return full;
    } else {
        if (full_trusted)
            return full;
        if (quick_trusted)
            return quick;
    }
    return default_average;
}

TEAM_BASE *PLAYER_STATS_MANAGER::get_period_team(const PERSON *person)
{
    TEAM_BASE *team = person->get_club_team();
    if (!team)
        return nullptr;
    // The four listed kinds keep a period under their own side; for any other kind it goes to the
    // club's first team, so the same player's figures from different sides of the club meet under
    // one team.
    switch (team->get_kind()) {
    case 3:
    case 14:
    case 15:
    case 16:
        return team;
    default: {
        const TEAM_CONTAINER *club = team->get_club();
        return club ? club->get_first_team() : nullptr;
    }
    }
}

void PLAYER_STATS_MANAGER::fill_period(PLAYER_STATS_HISTORY &period, const PLAYER_STATS_INFO &info,
                                       const PERSON *person, int16_t year)
{
    period.year = year;
    // The team is the one he belongs to at this moment, and the league is derived from it, so it
    // has to be set first.
    period.team = get_period_team(person);
    period.competition = league_of(period.team);
    for (int32_t c = 0; c < stat_categories::stored_count; ++c) {
        // A category without a record is cleared in the period, so a period that is reused keeps
        // nothing of its earlier figures.
        if (const PLAYER_STATS *category = info.get_category_stats(c))
            period.stats[c].copy_counters(*category);
        else
            period.stats[c].clear();
    }
}

bool PLAYER_STATS_MANAGER::archive_player_stats(PERSON *person, TEAM_CONTAINER *club, int32_t fee, bool exchange,
                                                bool loan, bool free_under_rule)
{
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    if (!player)
        return false;
    const RULE_GROUP *group = season_group_of(player);
    const DATABASE *database = get_database();
    // The season year of his rule group is preferred because restore_season_stats and
    // merge_history_list match periods by year. Without a group the calendar year stands in, and
    // without a database -1.
    const int16_t year = group        ? int16_t(group->get_season_year())
                         : database ? int16_t(database->get_current_date().get_year())
                                    : int16_t(-1);
    PLAYER_STATS_HISTORY period;
    period.fee = fee;
    // The flags are tested in this order, so an exchange that is also marked as a loan is stored
    // as an exchange.
    period.kind = exchange ? period_endings::exchange
                  : loan   ? period_endings::loan
                  : free_under_rule ? period_endings::free_under_rule
                                    : period_endings::ordinary;
    PLAYER_STATS_INFO *info = ensure_player_stats(player);
    // True although nothing was stored: the result tells only whether the person is an actual
    // player, not whether a period reached the file.
    if (!info)
        return true;
    fill_period(period, *info, player, year);
    bool had_stats = false;
    for (int32_t c = 0; c < stat_categories::stored_count; ++c)
        had_stats = had_stats || info->get_category_stats(c);

    // A period is worth a record when he has figures or when something marks a move. A fee of 0
    // counts as a move and -1 as none; the club is only tested for presence and not stored. At a
    // season's end, a player without any category therefore gets no empty line.
    if (had_stats || period.kind != period_endings::ordinary || club || fee >= 0) {
        if (history_files_open(*history)) {
            history->append_record(info->history_list_id, period, nullptr);
        } else {
            RAW_STRING name;
            player->get_text(name, "");
            RAW_STRING text("PLAYER_STATS_MANAGER::archive_player_stats - the statistics history cannot be opened; "
                            "the period of ");
            text.append(name);
            text.append_text(" is lost.");
            report_error_string(true, text, 0);
        }
    }
    // Runs after the copy and whether or not the append was possible, so the next period always
    // starts from nothing. His history list id survives, which keeps later periods in the same
    // chain.
    info->reset();
    return true;
}

void PLAYER_STATS_MANAGER::process_new_season(RULE_GROUP *group)
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    if (!database || !database->holds_game() || !groups)
        return;
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        CLUB *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        // Only clubs whose rule group is the one starting its season are closed; the others go on
        // counting until their own turn.
        if (!club || !club->get_nation() || club->is_outside_own_association() || club->is_league_body() ||
            groups->get_rule_group(club) != group)
            continue;
        for (int32_t t = 0; t < club->get_team_count(); ++t) {
            TEAM *team = dynamic_cast<TEAM *>(club->get_team(t));
            if (!team)
                continue;
            ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = team->get_players();
            for (int32_t p = 0; p < squad.get_count(); ++p) {
                PERSON *person = squad.get(p).get();
                ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
                if (player && holds_club_contract(player))
                    archive_player_stats(player, nullptr, -1, false, false, false);
            }
        }
    }
}

void PLAYER_STATS_MANAGER::restore_season_stats(PERSON *person)
{
    ACTUAL_PLAYER *player = person ? PERSON::as_actual_player(person) : nullptr;
    PLAYER_STATS_INFO *info = ensure_player_stats(player);
    if (!info)
        return;
    const TEAM_BASE *team = player->get_club_team();
    const RULE_GROUP *group = season_group_of(player);
    // A season year of 1900 is handled like a missing group: nothing is restored.
    if (!team || !group || group->get_season_year() == 1900)
        return;
    // The running season is left out on purpose: with it, his present figures would match the year
    // and team below and be added to themselves.
    PLAYER_STATS_HISTORY_LIST *list = get_stats_history_list(player, false);
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const PLAYER_STATS_HISTORY *period = list->get(i);
        // Year and team must both match. If he left with 12 league goals and returns in the same
        // season, the closed period puts those 12 back on top of what his record holds now.
        if (period->year != int16_t(group->get_season_year()) || !period->team ||
            period->team->get_unique_id() != team->get_unique_id())
            continue;
        for (int32_t c = 0; c < stat_categories::stored_count; ++c)
            info->make_category_stats(c)->add_counters(period->stats[c]);
    }
    delete list;
}

PLAYER_STATS_HISTORY_LIST *PLAYER_STATS_MANAGER::get_stats_history_list(PERSON *person, bool current_season)
{
    if (!person || !person->is_player())
        return nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player)
        return nullptr;
    // From here on the caller gets a list, perhaps an empty one, even when a later source has
    // nothing to give. The order of the three sources is the order of the lines.
    auto *list = new PLAYER_STATS_HISTORY_LIST;
    if (PLAYING_HISTORY_LIST *lines = player->get_playing_history()) {
        for (int16_t i = 0; i < lines->get_count(); ++i) {
            auto *period = new PLAYER_STATS_HISTORY;
            period->from_playing_history(*lines->get(i));
            if (list->add(period) < 0)
                delete period;
        }
        delete lines;
    }
    PLAYER_STATS_INFO *info = ensure_player_stats(player);
    if (!info)
        return list;
    if (HISTORY_RECORD_LIST *chain = history->read_chain(info->history_list_id, make_history_record)) {
        for (int32_t i = 0; i < chain->get_count(); ++i) {
            // Copied because the chain is deleted right after the loop, while the list goes on to
            // the caller.
            auto *period = new PLAYER_STATS_HISTORY(*static_cast<PLAYER_STATS_HISTORY *>(chain->get(i)));
            if (list->add(period) < 0)
                delete period;
        }
        delete chain;
    }
    const RULE_GROUP *group = season_group_of(player);
    // Without a rule group there is no season year to file the running figures under, so they are
    // left out even when asked for.
    if (current_season && group) {
        auto *period = new PLAYER_STATS_HISTORY;
        fill_period(*period, *info, player, int16_t(group->get_season_year()));
        if (list->add(period) < 0)
            delete period;
    }
    return list;
}

void PLAYER_STATS_MANAGER::merge_history_list(PLAYER_STATS_HISTORY_LIST *&list)
{
    if (!list)
        return;
    auto *merged = new PLAYER_STATS_HISTORY_LIST;
    for (int32_t i = 0; i < list->get_count(); ++i) {
        const PLAYER_STATS_HISTORY *period = list->get(i);
        PLAYER_STATS_HISTORY *same = nullptr;
        for (int32_t j = 0; j < merged->get_count() && !same; ++j)
            if (merged->get(j)->year == period->year && merged->get(j)->team == period->team)
                same = merged->get(j);
        if (same) {
            // The first period of a pair keeps its place and takes the counters of later ones:
            // 2003 A, 2003 B, 2003 A becomes 2003 A, 2003 B.
            same->add_counters(*period);
            continue;
        }
        auto *copy = new PLAYER_STATS_HISTORY(*period);
        if (merged->add(copy) < 0)
            delete copy;
    }
    // Equal counts mean nothing was joined, so the caller keeps his own list. Otherwise the old
    // list is deleted and his pointer replaced, and pointers into the old list must not be used
    // after the call.
    if (merged->get_count() == list->get_count()) {
        delete merged;
        return;
    }
    delete list;
    list = merged;
}

void PLAYER_STATS_MANAGER::process_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, "PLAYER_STATS_MANAGER::process_retirement - NULL player to process!", 0);
        return;
    }
    // Only the chain of closed periods in the history file is cleared; his record stays in the
    // list with its current figures.
    if (PLAYER_STATS_INFO *info = ensure_player_stats(PERSON::as_actual_player(person)))
        history->clear_chain(info->history_list_id);
}

PLAYER_STATS_MANAGER *get_player_stats_manager()
{
    COMP_MANAGER *manager = get_comp_manager();
    // There is no manager without a competition manager, so callers have to check for none.
    return manager ? manager->get_player_stats_manager() : nullptr;
}

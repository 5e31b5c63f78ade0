/*
 * Keeps the data of the running awards and drives them through the game. Setting up or loading
 * fills the list; after that, matches feed the awards that count them and two shared lists, one
 * for the season and one for the calendar year. The day's clock tick decides the awards that are
 * due, while those tied to a competition's season wait for its end. Yearly decisions read the
 * shared lists, so these are emptied only after the day's decisions. Winners of yearly awards go
 * to a history file, reached through the slot kept in each award's data.
 */
#include "managers/awards/award_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/award_classification.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "foundation/message.h"
#include "database/database.h"
#include "database/database_table.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_shortlist.h"
#include "managers/awards/year_award_history.h"
#include "match/match_stats.h"

#include <algorithm>
#include <memory>
#include <new>
#include <typeinfo>

namespace {

// Compared with the kind of the AWARD record, not with the kind byte of the award's data, where a
// goal award is 3.
constexpr uint8_t goal_award_type = 16;
constexpr uint8_t first_period = 1;
constexpr uint8_t week_period = 1;
constexpr uint8_t month_period = 2;
constexpr uint8_t season_period = 3;
constexpr uint8_t calendar_year_period = 5;
constexpr uint8_t last_period = 5;
constexpr int32_t monday = 2;
// How many days into its window an award must be, at least, before a week's or a month's
// decision.
constexpr int32_t week_lead_days = 3;
constexpr int32_t month_lead_days = 11;
// Day 1 of the year: 2 January.
constexpr int16_t calendar_year_decision_day = 1;
// Days count from 0, so 180 is 30 June, or 29 June in a leap year.
constexpr int16_t season_decision_day = 180;

constexpr const char *file_name = "award_man";
// Handed over both when writing and when reading, so the two sides must change together with the
// layout.
constexpr int16_t file_version = 1;
constexpr const char *year_history_name = "award_year_hist";
constexpr const char *team_history_name = "award_team_hist";
// Voting scopes 0 (not in play) and 1 (no voting) keep no shortlist.
constexpr uint8_t first_voting_scope = 2;
// Fixture types 0 and 1 are not competitive.
constexpr uint8_t first_competitive_fixture = 2;

constexpr int32_t lowest_reputation = 0;
constexpr int32_t highest_reputation = 10000;

// The shares, in percent, of the award's value that a winner gains: local, world for one
// playing in his own nation, world otherwise, national.
struct REPUTATION_SHARES
{
    int32_t local;
    int32_t world_at_home;
    int32_t world_abroad;
    int32_t national;
};
constexpr REPUTATION_SHARES player_shares = {5, 10, 5, 10};
constexpr REPUTATION_SHARES manager_shares = {4, 8, 4, 8};

int16_t raised(int32_t reputation, int32_t value, int32_t percent)
{
    // The share is cut to a whole number: 5 percent of 150 adds 7, so 5000 becomes 5007. The clamp
    // to 0 to 10000 comes before the narrowing, which keeps the result within 16 bits.
    return static_cast<int16_t>(
        std::clamp(reputation + value * percent / 100, lowest_reputation, highest_reputation));
}

template <class PERSON_KIND>
void raise_reputations(PERSON_KIND &winner, int32_t value, const REPUTATION_SHARES &shares)
{
    const TEAM_BASE *team = winner.get_club_team();
    const NATION *nationality = winner.get_nationality();
    // A winner without a team or without a nationality counts as playing abroad and gets the
    // smaller world share.
    const bool at_home = team && nationality && team->get_nation() == nationality;
    // For a player's award worth 2000, the home reputation rises by 100, the world one by 200 at
    // home or 100 abroad, and the current one by 200. A manager gets 80, 160 or 80, and 160.
    winner.set_home_reputation(raised(winner.get_home_reputation(), value, shares.local));
    winner.set_world_reputation(
        raised(winner.get_world_reputation(), value, at_home ? shares.world_at_home : shares.world_abroad));
    winner.set_current_reputation(raised(winner.get_current_reputation(), value, shares.national));
}

bool same_comp(const COMP *a, const COMP *b)
{
    // Two missing competitions are not the same one. Comparing the ids as well lets two objects
    // for one competition match.
    return a && b && (a == b || a->get_id() == b->get_id());
}

// Whether the award counts the match of that competition and rule group.
bool counts_match(const AWARD &award, const ACTUAL_COMP *comp, const RULE_GROUP *group)
{
    // The narrowest scope set on the award decides alone: with a competition given, its nation and
    // continent are not looked at.
    if (award.comp)
        return same_comp(comp, award.comp);
    if (award.nation)
        return comp && comp->get_nation() == award.nation;
    // For a continent, a match without a rule group counts; one with a group must be in a club
    // international competition of that continent.
    if (award.continent)
        return !group ||
               (group->is_club_international_group() && comp && comp->get_continent() == award.continent);
    // An award with no scope at all takes no match through this way.
    return false;
}

// The day a list with that clear day was last emptied, today included; a list never
// emptied has taken every match from the first.
QV_SHORT_DATE last_emptied(int16_t clear_day, const QV_SHORT_DATE &today)
{
    if (clear_day < 0)
        return QV_SHORT_DATE();
    // With clear day 180 and today 10 March 2025, this year's day still lies ahead, so the list
    // was last emptied on day 180 of 2024. On the clear day itself today is the answer.
    QV_SHORT_DATE day(clear_day, today.get_year());
    if (today.is_before(day))
        day = QV_SHORT_DATE(clear_day, static_cast<uint16_t>(today.get_year() - 1));
    return day;
}

// A window begun only days ago has too little of the period behind it: those matches go
// to the next decision. A window not yet begun is the coming season's, set at the roll:
// the period then decided is the last of the season just ended, and keeps its winner.
bool is_far_enough_into_window(const AWARD_DATA &data, const QV_SHORT_DATE &today, int32_t lead_days)
{
    // With 11 days asked for a month, a window begun on 25 June is only about 6 days old on 1 July
    // and waits, while one begun on 10 June is about 21 days old and is decided.
    const int32_t days = today.get_approx_days_since(data.window_start);
    return days < 0 || days >= lead_days;
}

bool is_due(const AWARD_DATA &data, const QV_SHORT_DATE &today)
{
    // The award must be set: the caller tests it before asking.
    switch (data.award->period) {
    case week_period:
        // Monday is the day on which a team award's period comes out as the full week just ended.
        return today.get_day_of_week() == monday && is_far_enough_into_window(data, today, week_lead_days);
    case month_period:
        return today.get_day_of_month() == 1 && is_far_enough_into_window(data, today, month_lead_days);
    case season_period:
        // A season award of a competition is left out here, as it is decided in
        // process_competition_end; letting it through would decide it twice.
        return !data.award->comp && today.get_day_of_year() == season_decision_day;
    case calendar_year_period:
        return today.get_day_of_year() == calendar_year_decision_day;
    // Awards for a whole competition have no day of their own and are not due through the
    // calendar.
    default:
        return false;
    }
}

DATA_STREAM_CLIENT *make_year_history()
{
    // Makes the empty records that the history file fills when a chain is read back.
    return new (std::nothrow) YEAR_AWARD_HISTORY;
}

} // namespace

AWARD_MANAGER::AWARD_MANAGER() : PROCESS(process_ids::award_manager) {}

AWARD_MANAGER::~AWARD_MANAGER()
{
    delete_histories();
}

void AWARD_MANAGER::delete_histories()
{
    // Set to null after deleting, since the histories are set up again later and the other methods
    // test the pointers before use.
    delete year_history;
    year_history = nullptr;
    delete team_history;
    team_history = nullptr;
}

void AWARD_MANAGER::setup_histories()
{
    // Old descriptions go first, so setting up a second time does not leak them.
    delete_histories();
    const FOLDER temporary(FOLDER::temporary_folder);
    year_history = new (std::nothrow) HISTORY_FILE_DESC;
    // Records are stored at a fixed size, measured from the class that writes them, so a change to
    // its fields changes the file's layout too.
    if (year_history)
        year_history->setup(temporary, year_history_name, YEAR_AWARD_HISTORY::get_size());
    team_history = new (std::nothrow) HISTORY_FILE_DESC;
    if (team_history)
        team_history->setup(temporary, team_history_name, TEAM_AWARD_DATA::get_size());
}

void AWARD_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (!message)
        return;
    // A person leaving the world stands for no award: his records go while he still
    // holds his place in the person table.
    if (kind == process_events::person_removed) {
        DATABASE *database = get_database();
        PERSON *person = nullptr;
        if (database && database->read_person_reference(person, *message) && person) {
            season_list.remove_person(person);
            calendar_year_list.remove_person(person);
            // Yearly awards have no candidates of their own to clean here: they draw on the two
            // lists handled above.
            for (int32_t i = 0; i < award_data.get_count(); ++i) {
                AWARD_DATA *data = award_data.get(i);
                if (!data)
                    continue;
                // Every award's data is asked for every person leaving: told by its exact
                // kind first, the full casts left for kinds built on these.
                const std::type_info &type = typeid(*data);
                if (type == typeid(MONTH_AWARD_DATA))
                    static_cast<MONTH_AWARD_DATA *>(data)->candidates.remove_person(person);
                else if (type == typeid(TEAM_AWARD_DATA))
                    static_cast<TEAM_AWARD_DATA *>(data)->candidates.remove_person(person);
                else if (auto *month = dynamic_cast<MONTH_AWARD_DATA *>(data))
                    month->candidates.remove_person(person);
                else if (auto *team = dynamic_cast<TEAM_AWARD_DATA *>(data))
                    team->candidates.remove_person(person);
            }
        }
        return;
    }
    if (kind != process_events::clock_tick)
        return;
    const GAME *game = get_game();
    int16_t time_code = -1;
    // Of the clock's ticks only those with time code 0 run the day's work. The code starts at -1,
    // so a message that holds none does not pass for it.
    if (!game || !game->is_game_in_progress() || !message->read_short(time_code) || time_code != 0)
        return;
    const DATABASE *database = get_database();
    if (database)
        process_day(QV_SHORT_DATE(database->get_current_date()));
}

void AWARD_MANAGER::setup_award_date()
{
    // The old award data is deleted before new data is made from the world's records, so setting
    // up again does not double the awards.
    award_data.clear(true, false);
    calendar_year_list.clear();
    season_list.clear();
    setup_histories();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *awards = database ? database->get_table(table_ids::awards) : nullptr;
    for (int32_t i = 0; awards && i < awards->get_count(); ++i) {
        AWARD *award = exact_or_dynamic_cast<AWARD>(awards->get_record(i));
        // Awards that cannot run are left out: those of a nation not modelled or of an inactive
        // competition, and those with no voting scope, kind or period. Scope 1 passes, though it
        // brings no shortlist.
        if (!award || (award->nation && !award->nation->is_modelled()) ||
            (award->comp && !award->comp->is_active(true)) || award->voting_scope == 0 || award->kind == 0 ||
            award->period == 0)
            continue;
        AWARD_DATA *data = setup_award_data(award);
        // A refused entry has no owner yet and must be deleted here.
        if (data && award_data.add(data) < 0)
            delete data;
    }
    calendar_year_list.clear();
    season_list.clear();
    // The clear days drive two things: process_day empties each list on its day, and
    // get_list_since works out from them how far back a list reaches.
    calendar_year_list.clear_day = calendar_year_clear_day;
    season_list.clear_day = season_clear_day;
}

void AWARD_MANAGER::clear_game()
{
    award_data.clear(true, false);
    calendar_year_list.clear();
    season_list.clear();
    delete_histories();
}

bool AWARD_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    // A game saved without this file could not be loaded again: the save fails instead of
    // going on.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "AWARD_MANAGEr::save() - Could not save data to file.", 0);
        return false;
    }
    // Only the monthly, yearly and team kinds are kept; the rest are counted out first.
    int16_t kept = 0;
    // Must leave out exactly what the writing loop leaves out, missing entries and kinds above 2.
    // Otherwise the count at the head would not match the entries, and loading would read the
    // lists that follow as awards. Goal awards, kind 3, are therefore not in the file.
    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        const AWARD_DATA *data = award_data.get(i);
        if (data && data->kind <= award_data_kinds::team)
            ++kept;
    }
    bool written = file.write_short(kept);
    for (int32_t i = 0; written && i < award_data.get_count(); ++i) {
        const AWARD_DATA *data = award_data.get(i);
        if (!data) {
            report_error(true, "AWARD_MANAGER::save - NULL award in awards array. Something's going to blow.", 0);
            continue;
        }
        if (data->kind > award_data_kinds::team) {
            report_error(true, "AWARD_MANAGER::save - Invalid award type. Get your lifevest! Quick!", 0);
            continue;
        }
        // The kind goes first on its own although the entry holds it again, because loading must
        // know which class to make before it can read the entry.
        written = file.write_char(data->kind) && data->pack(file);
    }
    // Loading reads the two lists in this same order, the calendar year first.
    written = written && calendar_year_list.pack(file) && season_list.pack(file);
    // Closed even after a failed write, and a failed close fails the save as well.
    const bool closed = file.close();
    return written && closed;
}

bool AWARD_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version, 0)) {
        report_error(true, "AWARD_MANAGER::load() - Could not load data from file.", 0);
        return false;
    }
    // The data from before is gone from here on; a load that fails later does not bring it back,
    // and the entries read so far stay in the list.
    award_data.clear(true, false);
    int16_t count = 0;
    // A negative count is refused as damaged.
    bool read = file.read_short(count) && count >= 0;
    for (int32_t i = 0; read && i < count; ++i) {
        uint8_t kind = award_data_kinds::none;
        if (!file.read_char(kind))
            read = false;
        AWARD_DATA *data = nullptr;
        if (kind == award_data_kinds::month)
            data = new (std::nothrow) MONTH_AWARD_DATA;
        else if (kind == award_data_kinds::year)
            data = new (std::nothrow) YEAR_AWARD_DATA;
        else if (kind == award_data_kinds::team)
            data = new (std::nothrow) TEAM_AWARD_DATA;
        // An entry of no known kind has no known length: what follows it cannot be found.
        if (!data) {
            read = false;
            break;
        }
        // Until the list has taken it the entry belongs to this loop, so a failed read or a
        // refused place deletes it.
        if (!data->unpack(file) || award_data.add(data) < 0) {
            delete data;
            read = false;
        }
    }
    // Skipped after any failure, as the position in the file is then no longer known.
    read = read && calendar_year_list.unpack(file) && season_list.unpack(file);
    file.close();
    if (!read)
        return false;
    // Done only after a complete read; the slots just loaded are used with these files.
    setup_histories();
    return true;
}

void AWARD_MANAGER::process_day(const QV_SHORT_DATE &today)
{
    // All decisions come before the clearing below. An award due on the very day its list is
    // emptied still finds the matches in it.
    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        AWARD_DATA *data = award_data.get(i);
        // The award is tested first because is_due reads it.
        if (data && data->award && is_due(*data, today))
            data->decide(today, 0);
    }
    const int16_t day = today.get_day_of_year();
    if (day == season_list.clear_day)
        season_list.clear();
    if (day == calendar_year_list.clear_day)
        calendar_year_list.clear();
}

void AWARD_MANAGER::process_competition_end(const COMP *competition)
{
    if (!competition)
        return;
    // Decided on the final tables: by its nation's roll the clubs promoted and relegated
    // stand in their new divisions, and a nation rolling after day 180 would find the
    // season list emptied.
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        AWARD_DATA *data = award_data.get(i);
        // Several awards may belong to one competition, so the loop goes on after the first match.
        if (data && data->award && is_decided_at_competition_end(*data->award) &&
            same_comp(data->award->comp, competition))
            data->decide(today, 0);
    }
}

void AWARD_MANAGER::process_new_season(const TEAM_CONTAINER *nation)
{
    if (!nation)
        return;
    for (int32_t i = 0; i < award_data.get_count(); ++i)
        if (AWARD_DATA *data = award_data.get(i))
            data->season_started(nation);
}

AWARD_PERSON_LIST &AWARD_MANAGER::get_list_since(const QV_SHORT_DATE &since, const QV_SHORT_DATE &today)
{
    const QV_SHORT_DATE season_emptied = last_emptied(season_list.clear_day, today);
    const QV_SHORT_DATE year_emptied = last_emptied(calendar_year_list.clear_day, today);
    // A list holds the whole span when it was last emptied on or before the day the span begins.
    // If the season list was emptied on 1 July 2024 and the calendar-year list on 2 January 2025,
    // a season begun on 10 August 2024 is whole only in the season list.
    const bool season_holds = !since.is_before(season_emptied);
    const bool year_holds = !since.is_before(year_emptied);
    // When both hold the span, the one emptied later carries fewer matches from before it. Equal
    // dates go to the season list.
    if (season_holds && year_holds)
        return season_emptied.is_before(year_emptied) ? calendar_year_list : season_list;
    if (season_holds || year_holds)
        return season_holds ? season_list : calendar_year_list;
    // Neither reaches back far enough, so the one emptied earlier is taken, as it misses the
    // least.
    return year_emptied.is_before(season_emptied) ? calendar_year_list : season_list;
}

AWARD_DATA *AWARD_MANAGER::get_award_data(const AWARD *award) const
{
    if (!award) {
        report_error(true, "AWARD_MANAGER::get_award_data - NULL award.", 0);
        return nullptr;
    }
    // Found by the address of the award record, not by an id. An award that was left out at set-up
    // gives null without a report.
    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        AWARD_DATA *data = award_data.get(i);
        if (data && data->award == award)
            return data;
    }
    return nullptr;
}

int16_t AWARD_MANAGER::get_month_award_list(const AWARD *award, AWARD_PERSON_POINTERS &list) const
{
    if (!award)
        return -1;
    // Emptied before the lookup, so a caller that gets -1 for an award of another kind also has an
    // empty list.
    list.clear(false, false);
    auto *data = dynamic_cast<MONTH_AWARD_DATA *>(get_award_data(award));
    if (!data)
        return -1;
    // A place counts when it has a person or at least one name, so a winner known only by name is
    // still listed. The pointers lead into the award's own places, and a later decision may change
    // what they show.
    for (AWARD_PERSON &place : data->places)
        if (place.person || place.first_name || place.second_name || place.common_name)
            list.add(&place);
    return list.get_count();
}

HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY> *AWARD_MANAGER::get_year_award_history_list(const AWARD *award) const
{
    if (!award) {
        report_error(true, "AWARD_MANAGER::get_year_award_history_list - Null award.", 0);
        return nullptr;
    }
    if (!year_history) {
        report_error(true, "AWARD_MANAGER::get_year_award_history_list - No year awards history file list.", 0);
        return nullptr;
    }
    const AWARD_DATA *data = get_award_data(award);
    if (!data) {
        report_error(true, "AWARD_MANAGER::get_year_awards_history_list - No data for award found.", 0);
        return nullptr;
    }
    if (data->kind != award_data_kinds::year) {
        report_error(true, "AWARD_MANAGER::get_year_award_history_list - Data is not year award type.", 0);
        return nullptr;
    }
    // The caller gets this list and must delete it. A yearly award without any history yet gives
    // an empty list, which differs from the null of an error.
    auto *years = new (std::nothrow) HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>;
    if (!years || data->history_slot < 0)
        return years;
    std::unique_ptr<HISTORY_RECORD_LIST> records(year_history->read_chain(data->history_slot, make_year_history));
    for (int32_t i = 0; records && i < records->get_count(); ++i) {
        auto *year = dynamic_cast<YEAR_AWARD_HISTORY *>(records->get(i));
        // The record changes owner: its old place is set to null without deleting it, or it would
        // be deleted along with the chain at the end. A record the new list refuses stays with the
        // chain and goes with it.
        if (year && years->add(year) >= 0)
            records->set(nullptr, i, false);
    }
    return years;
}

void AWARD_MANAGER::append_year_history(const YEAR_AWARD_HISTORY *record, int32_t &slot) const
{
    // The slot is the award's own field, passed by reference so that the file can set it. Without
    // a history file the record is dropped silently.
    if (record && year_history)
        year_history->append_record(slot, *record, nullptr);
}

AWARD_DATA *AWARD_MANAGER::setup_award_data(AWARD *award)
{
    if (!award) {
        report_error(true, "AWARD_MANAGER::setup_award_date - Null award.", 0);
        return nullptr;
    }
    AWARD_DATA *data = nullptr;
    // The order of the tests matters: team and goal awards are recognised by their kind before the
    // period is checked, so a period outside 1 to 5 does not turn them away.
    if (award->kind == award_kinds::not_run)
        return nullptr;
    if (award->kind == award_kinds::team) {
        data = new (std::nothrow) TEAM_AWARD_DATA;
    } else if (award->kind == goal_award_type) {
        data = new (std::nothrow) GOAL_AWARD_DATA;
    } else if (award->period < first_period || award->period > last_period) {
        report_error(true, "AWARD_MANAGER::setup_award_data - Invalid award type.", 0);
        return nullptr;
    } else if (award->period == award_periods::week) {
        // A weekly award for anyone but a player gets no data, and this is no error: the null goes
        // back without a report.
        if (award->kind == award_kinds::player)
            data = new (std::nothrow) MONTH_AWARD_DATA;
    } else if (award->period == award_periods::month) {
        data = new (std::nothrow) MONTH_AWARD_DATA;
    } else {
        auto *year = new (std::nothrow) YEAR_AWARD_DATA;
        if (year && award->voting_scope >= first_voting_scope) {
            year->shortlist = new (std::nothrow) AWARD_SHORTLIST(YEAR_AWARD_DATA::shortlist_places, award);
            // Without its shortlist a voted award would later be collected like one without
            // voting, so the data is given up as a whole.
            if (!year->shortlist) {
                delete year;
                year = nullptr;
            }
        }
        data = year;
    }
    if (!data)
        return nullptr;
    data->award = award;
    data->history_slot = -1;
    // Last, because the window is worked out from the award set above.
    data->setup_window();
    return data;
}

bool AWARD_MANAGER::apply_winner_reputation(PERSON *person, AWARD *award)
{
    if (!person || !award)
        return false;
    // The award's kind picks the branch: a manager's award raises the person as staff, a player's
    // as a player. Any other pairing changes nothing and still answers true.
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    if (player && award->kind == award_kinds::player)
        raise_reputations(*player, award->prestige, player_shares);
    else if (staff && award->kind == award_kinds::manager)
        raise_reputations(*staff, award->prestige, manager_shares);
    return true;
}

bool AWARD_MANAGER::process_match(MATCH_STATS *stats)
{
    if (!stats) {
        report_error(true, "AWARD_MANAGER::process_match - NULL match_stats pointer.", 0);
        return false;
    }
    const GAME *game = get_game();
    // Answers false when the match could not be processed, but true below for a match that is left
    // out on purpose.
    if (!game || !game->is_game_in_progress())
        return false;
    const RESULT &result = stats->result;
    if (result.fixture_kind < first_competitive_fixture)
        return true;
    const ACTUAL_COMP *comp = result.competition;
    // A match without a competition goes on: it cannot count for an award of a competition or
    // nation, but it still reaches the two lists.
    if (comp && !comp->is_active(true))
        return true;
    const RULE_GROUP *group = comp ? comp->get_rule_group() : nullptr;

    for (int32_t i = 0; i < award_data.get_count(); ++i) {
        AWARD_DATA *data = award_data.get(i);
        if (!data)
            continue;
        if (!data->award) {
            report_error(true, "AWARD_MANAGER::process_match - Award data has no award set.", 0);
            continue;
        }
        // One match may count for several awards, for example one of its competition and one of
        // its nation.
        if (counts_match(*data->award, comp, group))
            data->add_match(stats, &result);
    }
    // Outside the loop, so the match enters each list once however many awards counted it.
    season_list.add_match(stats, nullptr);
    calendar_year_list.add_match(stats, nullptr);
    return true;
}

AWARD_MANAGER *get_award_manager()
{
    // Looked up anew on each call. The answer is null when no such process is found, which is why
    // callers test it.
    return dynamic_cast<AWARD_MANAGER *>(PROCESS_TABLE::find_process(process_ids::award_manager));
}

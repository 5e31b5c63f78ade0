/*
 * Keeps the career figures of non-playing staff up to date and files dated history lines about
 * what happens to people in the game. Matches, transfers, job moves, awards, loans, releases and
 * retirements arrive through the process methods, which change the STAFF_RECORDS hung on a person,
 * pass PERSON_HISTORY lines to STAFF_RECORDS::add_staff_history, or do both. Clock ticks and
 * season ends hand point totals to the hall of fame and set them back to 0. Saving and loading
 * walk the person table in the same order, so that table must be in place before load runs. The
 * manager owns the history file object, which setup_new_game or load has to create.
 */
#include "managers/awards/person_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_history.h"
#include "managers/awards/staff_records.h"
#include "managers/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer.h"
#include "match/match_stats.h"

#include <algorithm>
#include <cmath>

namespace {

namespace kinds = person_history_kinds;

// Names both the saved file and, in load, the temporary history files. setup_new_game writes the
// same text out as a literal, so a change here has to be made there too.
const char *const file_name = "person_record_manager";
const char *const file_type = ".dat";
// Version 1 files kept no staff records.
constexpr int16_t file_version = 2;
// 2 January.
constexpr int16_t year_handover_day = 1;

// Every staff member of the person table, in table order, with his records (made when
// missing); a member whose records cannot be made is passed over.
template <class VISIT> void for_each_staff_member(VISIT visit)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(persons->get_person(i));
        // Save and load both come through here. A member passed over in one but not in the other
        // would shift the records of everyone after him.
        if (STAFF_RECORDS *records = staff ? staff->get_staff_records() : nullptr)
            visit(*staff, *records);
    }
}

// What a result is worth before its weighting: a win is three draws.
constexpr int32_t win_points = 900;
constexpr int32_t draw_points = 300;
// A team's reputation counts in steps of this, a competition's level at this many times.
constexpr int32_t reputation_step = 500;
constexpr int32_t level_weight = 50;
// Applied last, once all the weights are multiplied in, so that small factors are not rounded away
// one by one.
constexpr int32_t points_divisor = 100000;

// Without a database this gives a default-constructed date, which spares the callers a null check.
QV_DATE now()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

// A null result tells the callers to leave the figures alone. Transfers and job moves still file
// their history lines then, because those are addressed to the person and not to his records.
STAFF_RECORDS *records_of(PERSON *person)
{
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    return staff ? staff->get_staff_records() : nullptr;
}

// The cast gives null both for a null team and for a TEAM_BASE that is not a TEAM, so callers may
// pass either and need to test only the manager they get back.
PERSON *manager_of(const TEAM_BASE *team)
{
    const TEAM *full = dynamic_cast<const TEAM *>(team);
    return full ? full->get_manager() : nullptr;
}

// Stamps the line with today's date. What the three values hold depends on the kind, so a reader
// must look at the kind first. The competition and the award are not set here; the award methods
// fill them in afterwards.
PERSON_HISTORY make_line(int8_t kind, TEAM_BASE *team_a, TEAM_BASE *team_b, PERSON *person, int32_t value0,
                         int32_t value1, int32_t value2)
{
    PERSON_HISTORY line;
    line.date = now();
    line.kind = kind;
    line.team_a = team_a;
    line.team_b = team_b;
    line.person = person;
    line.value0 = value0;
    line.value1 = value1;
    line.value2 = value2;
    return line;
}

// A score not played counts no goals.
int32_t goals_of(int8_t score)
{
    // An unplayed score of -1 becomes 0, while 3 stays 3. The template argument is spelled out
    // because the score and the literal 0 have different types.
    return std::max<int32_t>(score, 0);
}

// The side's match figures 0, 8, 9 and 10 that weigh its manager's points. The match
// statistics carry no such figures, so each counts 0 and a match is worth its result
// alone.
int8_t side_figure(const MATCH_TEAM_STATS &, int32_t)
{
    return 0;
}

// Multiplies the result by the opponent's reputation, the competition's level and the side's
// factor. Any of these at 0 makes the match worth nothing: an opponent that is not a TEAM, one
// with a reputation below 500, or a match without a competition.
int32_t match_points(int32_t result_points, const MATCH_TEAM_STATS &side, const TEAM_BASE *opponent,
                     const ACTUAL_COMP *comp, double factor)
{
    const int8_t shots = side_figure(side, 8);
    const int8_t on_target = side_figure(side, 9);
    const int32_t base = result_points + 50 * side_figure(side, 0) + 50 * on_target +
                         10 * static_cast<int8_t>(shots - on_target) + 5 * side_figure(side, 10);
    const TEAM *opponent_team = dynamic_cast<const TEAM *>(opponent);
    const int32_t reputation_steps = opponent_team ? opponent_team->get_reputation() / reputation_step : 0;
    const int32_t level = comp ? comp->get_reputation_level() : 0;
    // Converting the base first makes the whole product run in double, where 32-bit integers could
    // overflow. A win over a team of reputation 7500 at level 10 and factor 1.0 gives 900 * 15 *
    // 10 * 50 = 6750000; divided by 100000 that is 67, as the fraction is dropped. A draw in the
    // same match gives 22.
    const double weighted =
        std::trunc(static_cast<double>(base) * reputation_steps * level * level_weight * factor);
    return static_cast<int32_t>(static_cast<int64_t>(weighted) / points_divisor);
}

// An exact count of days between two dates.
int32_t spell_days(const QV_DATE &start, const QV_DATE &end)
{
    return end.get_days_since(start);
}

bool same_date(const QV_DATE &a, const QV_DATE &b)
{
    return a.get_value() == b.get_value();
}

// The job he leaves is over now: it may be his shortest or his longest. Without a
// current job there is no spell to close; his first one is both the shortest and the
// longest he has had.
void close_current_spell(STAFF_RECORDS &records, const QV_DATE &today)
{
    // The caller must not clear current_team or current_start before this has run, since both are
    // read here.
    if (!records.current_team)
        return;
    const int32_t current_days = spell_days(records.current_start, today);
    if (!records.shortest_team) {
        records.shortest_team = records.current_team;
        records.shortest_start = records.current_start;
        records.shortest_end = today;
    } else if (records.shortest_team == records.current_team &&
               same_date(records.shortest_start, records.current_start)) {
        // The comparison is strict, so of two equally short spells the earlier stays. With 120
        // days on record, a job of 90 days replaces it and another of 120 does not.
        records.shortest_end = today;
    } else if (current_days < spell_days(records.shortest_start, records.shortest_end)) {
        records.shortest_team = records.current_team;
        records.shortest_start = records.current_start;
        records.shortest_end = today;
    }

    // Tested apart from the shortest spell because one job can be both. The empty case comes
    // first, so unset dates are not measured, and a tie again keeps the earlier spell.
    if (!records.longest_team || current_days > spell_days(records.longest_start, records.longest_end)) {
        records.longest_team = records.current_team;
        records.longest_start = records.current_start;
        records.longest_end = today;
    }
}

} // namespace

// Frees the history object alone. The staff records belong to the persons and are removed by
// clear.
PERSON_RECORD_MANAGER::~PERSON_RECORD_MANAGER()
{
    delete history;
}

// Runs its own loop because for_each_staff_member would make missing records just to have them
// deleted. The history pointer is set to null afterwards, so a second call or the destructor does
// not free it twice.
void PERSON_RECORD_MANAGER::clear()
{
    if (const DATABASE *database = get_database()) {
        const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
        for (int32_t i = 0; persons && i < persons->get_count(); ++i)
            if (ACTUAL_NON_PLAYER *staff =
                    PERSON::as_actual_non_player(persons->get_person(i)))
                staff->delete_staff_records();
    }
    delete history;
    history = nullptr;
}

// Starts everyone from nothing. It may also run while a history object exists, as when load falls
// back on it, so the old one is deleted before a new one is made.
void PERSON_RECORD_MANAGER::setup_new_game()
{
    delete history;
    history = new HISTORY_FILE_DESC;
    history->setup(FOLDER(FOLDER::temporary_folder), "person_record_manager", PERSON_HISTORY::get_size());
    // Every honour of a match day files a line for each man who shares it: the two files
    // stay open from one line to the next, and reading a man's chain closes them again.
    history->keep_files_open(true);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; persons && i < persons->get_count(); ++i)
        if (ACTUAL_NON_PLAYER *staff =
                PERSON::as_actual_non_player(persons->get_person(i))) {
            // The old records have to go first, as get_staff_records makes new ones only when
            // there are none. Its result is ignored: the call is there to create them.
            staff->delete_staff_records();
            staff->get_staff_records();
        }
}

void PERSON_RECORD_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    int16_t time_code = -1;
    // The totals change only on a tick with time code 0; a message from which no code can be read
    // is ignored as well.
    if (!message->read_short(time_code) || time_code != 0)
        return;
    const QV_DATE today = now();
    const GAME *game = get_game();
    // The year's points go to the hall of fame before they are zeroed. Without a hall they are
    // zeroed all the same, but while no game is in progress they are left as they stand.
    if (today.get_day_of_year() == year_handover_day && game && game->is_game_in_progress()) {
        HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
        for_each_staff_member([hall](ACTUAL_NON_PLAYER &staff, STAFF_RECORDS &records) {
            if (hall)
                hall->add_manager(&staff, records.year_points);
            records.year_points = 0;
        });
    }
    // Independent of the yearly handover: it needs neither a game in progress nor the hall of
    // fame, and the month's points are simply dropped.
    if (today.get_day_of_month() == 1)
        for_each_staff_member([](ACTUAL_NON_PLAYER &, STAFF_RECORDS &records) {
            records.month_points = 0;
            records.month_league_points = 0;
        });
}

// Closes the season for staff whose club team belongs to a nation under this rule group. Others
// keep their season points, including staff for whom no club team or nation is found.
void PERSON_RECORD_MANAGER::process_rule_group_season_end(RULE_GROUP *group)
{
    if (!group)
        return;
    // Only an active group builds competitions, so a group with none plays no season.
    const bool active = group->get_comps().get_count() > 0;
    HALL_OF_FAME_MANAGER *hall = HALL_OF_FAME_MANAGER::get();
    for_each_staff_member([group, active, hall](ACTUAL_NON_PLAYER &staff, STAFF_RECORDS &records) {
        const TEAM *team = exact_or_dynamic_cast<const TEAM>(staff.get_club_team());
        const NATION *nation = team ? team->get_nation() : nullptr;
        if (!nation || nation->get_rule_group() != group)
            return;
        // A manager's national points join his club points before the hall sees them: 120 club and
        // 30 national points are handed over as 150, and both totals end at 0. Staff in other jobs
        // keep their national points.
        if (job_is_manager(staff.get_club_job())) {
            records.club_season_points += records.national_season_points;
            records.national_season_points = 0;
        }
        // A group without competitions still has its staff's club points cleared below, but
        // nothing is entered in the hall of fame.
        if (active && hall)
            hall->add_manager(&staff, records.club_season_points);
        records.club_season_points = 0;
    });
}

bool PERSON_RECORD_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "PERSON_RECORD_MANAGER::save() - cannot load save file", 0);
        return false;
    }
    bool written = true;
    for_each_staff_member([&file, &written](ACTUAL_NON_PLAYER &, STAFF_RECORDS &records) {
        // After the first failure pack is no longer called, though the walk itself runs on to the
        // end of the table.
        written = written && records.pack(file);
    });
    // Closing comes before the result is judged, so the file is closed after a failed write too,
    // and a failure to close also makes the save fail.
    const bool closed = file.close();
    return written && closed;
}

// Drops the present records and history first, so that the walk below makes empty records for
// unpack to fill. If the file cannot be opened, the manager is left with a new history object and
// the old records gone.
bool PERSON_RECORD_MANAGER::load(const FOLDER &folder)
{
    clear();
    history = new HISTORY_FILE_DESC;
    history->setup(FOLDER(FOLDER::temporary_folder), file_name, PERSON_HISTORY::get_size());
    history->keep_files_open(true);
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "PERSON_RECORD_MANAGER::load() - cannot load save file", 0);
        return false;
    }
    // An older file counts as loaded, but everyone starts with empty records. setup_new_game also
    // replaces the history object made above.
    if (file.get_version() < file_version) {
        file.close();
        setup_new_game();
        return true;
    }
    // The file has no count: it is read against the person table the saved game has just
    // restored, so a file cut short or running on past the last member belongs to
    // another world and fails the load rather than leaving members half-read.
    bool read = true;
    for_each_staff_member([&file, &read](ACTUAL_NON_PLAYER &, STAFF_RECORDS &records) {
        // Once one member fails nothing more is read, so later members are not filled from the
        // wrong place in the file.
        read = read && records.unpack(file);
    });
    read = read && file.at_end();
    file.close();
    return read;
}

// Works in two passes over the sides: the first counts goals and results, the second turns the
// result into weighted points. A side whose manager has no records is skipped in both, without
// affecting the other side.
void PERSON_RECORD_MANAGER::process_match(const MATCH_STATS *stats)
{
    if (!stats || stats->result.fixture_kind == 1)
        return;
    const RESULT &result = stats->result;
    TEAM_BASE *teams[2] = {result.home_team, result.away_team};
    STAFF_RECORDS *records[2] = {records_of(manager_of(teams[0])), records_of(manager_of(teams[1]))};

    // Extra time counts once it was played; a shoot-out decides a tie but scores nothing.
    const bool extra_time = result.home.extra_time_goals != -1 || result.away.extra_time_goals != -1;
    // The extra-time goals replace the normal ones and are not added to them. With 1-1 and then
    // 2-1 recorded for extra time, the home manager gets a win with 2 goals for and 1 against. If
    // extra time ends 2-2, both get a draw whatever the shoot-out brings.
    const int32_t goals[2] = {goals_of(extra_time ? result.home.extra_time_goals : result.home.goals),
                              goals_of(extra_time ? result.away.extra_time_goals : result.away.goals)};
    int32_t result_points[2] = {0, 0};
    for (int32_t side = 0; side < 2; ++side) {
        STAFF_RECORDS *own = records[side];
        if (!own)
            continue;
        const int32_t other = 1 - side;
        ++own->matches;
        own->goals_for += goals[side];
        own->goals_against += goals[other];
        if (goals[side] > goals[other]) {
            ++own->wins;
            result_points[side] = win_points;
        } else if (goals[side] < goals[other]) {
            ++own->losses;
        } else {
            ++own->draws;
            result_points[side] = draw_points;
        }
    }

    // Preset to 1.0, the factor that leaves the points unchanged.
    double factors[2] = {1.0, 1.0};
    result.get_side_factors(teams[0], teams[1], factors[0], factors[1]);
    const ACTUAL_COMP *comp = result.competition;
    const bool league_of_a_nation = comp && comp->get_nation() &&
                                    (comp->get_type_code() == comp_types::top_league ||
                                     comp->get_type_code() == comp_types::lower_league);
    for (int32_t side = 0; side < 2; ++side) {
        STAFF_RECORDS *own = records[side];
        if (!own)
            continue;
        // The opponent is the other entry of teams, so each manager is measured by the side he
        // faced. A defeat starts from 0 and stays 0.
        const int32_t points =
            match_points(result_points[side], stats->sides[side], teams[1 - side], comp, factors[side]);
        own->year_points += points;
        own->month_points += points;
        if (league_of_a_nation)
            own->month_league_points += points;
        // The same points also went into the year and month totals above. Only the season totals
        // are split, because process_rule_group_season_end treats club and national points
        // differently.
        if (teams[side] && teams[side]->is_national())
            own->national_season_points += points;
        else
            own->club_season_points += points;
    }
}

// The person goes from the selling team to the buying team, and those given in exchange go the
// other way. Call this before the move is carried out, because jobs and old clubs are read from
// the persons as they stand.
void PERSON_RECORD_MANAGER::process_transfer(TRANSFER_OFFER &offer, TEAM_BASE *selling_team)
{
    PERSON *person = offer.get_person();
    TEAM_BASE *buying_team = offer.get_buying_team();
    const int32_t fee = offer.get_fee();
    const uint8_t job = offer.get_job();
    // Everyone given in part exchange, with the money credited for him; missing entries
    // are passed over.
    struct EXCHANGE
    {
        PERSON *person;
        int32_t value;
    };
    // The loop has no bound of its own, so an offer may hold at most 255 exchange entries.
    EXCHANGE exchanges[UINT8_MAX];
    int32_t exchange_count = 0;
    for (int32_t i = 0; i < offer.get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *entry = offer.get_exchange(i);
        if (entry && entry->person)
            exchanges[exchange_count++] = {entry->person, entry->value};
    }
    const int32_t exchange_flag = exchange_count > 0 ? 1 : 0;
    const QV_DATE today = now();

    if (PERSON *buyer = manager_of(buying_team)) {
        // Fees and counts are kept for players only. The history lines further down are filed for
        // any job.
        STAFF_RECORDS *records = job_is_player(job) ? records_of(buyer) : nullptr;
        if (records) {
            // A fee never falls below 0, so his first signing always becomes his record.
            if (fee > records->purchase_fee) {
                records->purchase_person = person;
                records->purchase_date = today;
                records->purchase_fee = fee;
                records->purchase_exchange = static_cast<int16_t>(exchange_flag);
                records->purchase_from = selling_team;
                records->purchase_to = buying_team;
            }
            ++records->players_bought;
            records->money_spent += fee;
            // Men given in exchange count as sold by the buyer. If he pays 2000000 and gives two
            // men valued at 300000 and 200000, he has bought 1 and sold 2, spent 2000000 and
            // received 500000.
            records->players_sold = static_cast<int16_t>(records->players_sold + exchange_count);
            for (int32_t i = 0; i < exchange_count; ++i)
                records->money_received += exchanges[i].value;
        }
        STAFF_RECORDS::add_staff_history(buyer, make_line(kinds::signed_someone, buyer->get_club_team(),
                                                          selling_team, person, fee, exchange_flag, job));
        for (int32_t i = 0; i < exchange_count; ++i)
            STAFF_RECORDS::add_staff_history(buyer, make_line(kinds::let_someone_go, buying_team,
                                                              selling_team, exchanges[i].person, 0, 1, job));
    }

    if (PERSON *seller = manager_of(selling_team)) {
        // Goes by the person's present club job, where the buyer's side goes by the job in the
        // offer.
        STAFF_RECORDS *records =
            person && job_is_player(person->get_club_job()) ? records_of(seller) : nullptr;
        if (records) {
            if (fee > records->sale_fee) {
                records->sale_person = person;
                records->sale_date = today;
                records->sale_fee = fee;
                records->sale_exchange = static_cast<int16_t>(exchange_flag);
                records->sale_from = selling_team;
                records->sale_to = buying_team;
            }
            ++records->players_sold;
            records->money_received += fee;
            // The mirror of the buyer's side: the men received count as bought and their values as
            // money spent. In the example above the seller has sold 1, bought 2, received 2000000
            // and spent 500000.
            records->players_bought = static_cast<int16_t>(records->players_bought + exchange_count);
            for (int32_t i = 0; i < exchange_count; ++i)
                records->money_spent += exchanges[i].value;
        }
        STAFF_RECORDS::add_staff_history(seller, make_line(kinds::let_someone_go, seller->get_club_team(),
                                                           buying_team, person, fee, exchange_flag, job));
        for (int32_t i = 0; i < exchange_count; ++i)
            STAFF_RECORDS::add_staff_history(seller, make_line(kinds::signed_someone, selling_team,
                                                               buying_team, exchanges[i].person, 0, 1, 1));
    }

    // The first team is the club he still has at this moment and the second his new one. Once the
    // move were carried out, the line would no longer show where he came from.
    if (person)
        STAFF_RECORDS::add_staff_history(person, make_line(kinds::changed_club, person->get_club_team(),
                                                           buying_team, nullptr, fee, exchange_flag, job));
    // For these men the new club is the selling team. Their lines carry a fee of 0, the exchange
    // flag and their own club job.
    for (int32_t i = 0; i < exchange_count; ++i) {
        PERSON *given = exchanges[i].person;
        STAFF_RECORDS::add_staff_history(given,
                                         make_line(kinds::changed_club, given->get_club_team(), selling_team,
                                                   nullptr, 0, 1, given->get_club_job()));
    }
}

// Movement 1 means taking up a job. Any other value at a club ends the current spell without
// opening a new one.
void PERSON_RECORD_MANAGER::process_manager_movement(PERSON *manager, TEAM_BASE *team, int32_t movement)
{
    if (!manager || !team) {
        report_error(true, "PERSON_RECORD_MANAGER::process_manager_movement() : invalid parameter", 0);
        return;
    }
    const QV_DATE today = now();
    STAFF_RECORDS *records = records_of(manager);
    if (!team->is_national()) {
        if (records) {
            // The jobs a new game hands out are where careers start, not moves.
            const GAME *game = get_game();
            // Returning here also skips the history lines for the manager and the chairman.
            // National teams do not pass this test.
            if (game && !game->is_game_in_progress())
                return;
            // The spell is closed before its fields are cleared. A man who goes straight from one
            // club to another needs just one call with movement 1, which ends the old spell and
            // starts the new one on the same day.
            close_current_spell(*records, today);
            records->current_team = nullptr;
            records->current_start = QV_DATE();
            if (movement == 1) {
                records->current_team = team;
                records->current_start = today;
                records->spare_date = QV_DATE();
                ++records->club_jobs;
            }
        }
    } else if (movement == 1 && records) {
        // National jobs are counted but have no spells, so they leave the current club job
        // untouched.
        ++records->national_jobs;
    }

    STAFF_RECORDS::add_staff_history(manager,
                                     make_line(kinds::manager_move, team, nullptr, nullptr, movement, 0, 0));
    CLUB *club = team->get_club();
    // The chairman gets a line of his own for the same event, with the manager in its person
    // field. A team without a club or a chairman simply has no such line.
    if (PERSON *chairman = club ? club->get_chairman() : nullptr)
        STAFF_RECORDS::add_staff_history(
            chairman, make_line(kinds::chairman_view_of_move, team, nullptr, manager, movement, 0, 0));
}

// Null when the process is not in the table or is of another type, so callers have to test it.
PERSON_RECORD_MANAGER *get_person_record_manager()
{
    return dynamic_cast<PERSON_RECORD_MANAGER *>(
        PROCESS_TABLE::find_process(process_ids::person_record_manager));
}

namespace {

COMP *comp_of(const AWARD *award)
{
    return award ? award->comp : nullptr;
}

// Bit 0 marks a player, bit 4 a manager, in either of his two job bytes.
bool is_player_or_manager(const PERSON &person)
{
    constexpr uint8_t player_or_manager = 0x01 | 0x10;
    // The two bytes are joined before the test, so one matching job is enough: a club job of 0x10
    // with a national job of 0 passes, while 0x02 in both does not.
    return ((person.get_club_job() | person.get_national_job()) & player_or_manager) != 0;
}

// A contract must have run this long before an award earns its holder a new one.
constexpr int32_t award_contract_days = 300;

// A player or manager named for an award counts it in his staff records. Other staff are
// offered a new contract by the team's club when theirs has run long enough and the club
// wants to keep them: its shortlist slot for him has him both as holder and as target.
void reward_award(PERSON &person, TEAM_BASE *team)
{
    if (is_player_or_manager(person)) {
        if (STAFF_RECORDS *records = records_of(&person))
            ++records->awards;
        return;
    }
    CLUB *club = team ? team->get_club() : nullptr;
    const CONTRACT *contract = club ? person.get_contract_with(team) : nullptr;
    // The limit itself does not qualify: 300 days bring no offer, 301 do. Without a club or a
    // contract with this team nothing is offered either.
    if (!contract || now().get_approx_days_since(contract->get_start_date()) <= award_contract_days)
        return;
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const SHORTLIST_ENTRY *entry = shortlists ? shortlists->find_shortlist_entry(club, &person) : nullptr;
    if (entry && entry->holder == entry->target)
        person.make_contract_offer(club, nullptr, 1.0, 0, 0, 0);
}

} // namespace

// Files the line but does not call reward_award, so a team award neither raises the person's award
// count nor brings a contract offer. The year must fit 16 bits and the span 8, or the stored
// numbers differ from those passed in.
void PERSON_RECORD_MANAGER::process_team_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t year,
                                               int32_t span)
{
    if (!person || !award)
        return;
    PERSON_HISTORY line = make_line(kinds::team_award, team, nullptr, nullptr, static_cast<int16_t>(year),
                                    static_cast<int8_t>(span), 0);
    line.comp = comp_of(award);
    line.award = award;
    STAFF_RECORDS::add_staff_history(person, line);
}

// The month goes in the first value and the year in the second, whereas the other award lines have
// the year first.
void PERSON_RECORD_MANAGER::process_month_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t month,
                                                int32_t year)
{
    if (!person || !award)
        return;
    PERSON_HISTORY line = make_line(kinds::month_award, team, nullptr, nullptr, static_cast<int8_t>(month),
                                    static_cast<int16_t>(year), 0);
    line.comp = comp_of(award);
    line.award = award;
    STAFF_RECORDS::add_staff_history(person, line);
    reward_award(*person, team);
}

// The placing is stored as the third value and has no influence on the reward, so whoever is named
// here is treated alike.
void PERSON_RECORD_MANAGER::process_year_award(PERSON *person, TEAM_BASE *team, AWARD *award, int32_t year,
                                               int32_t span, int32_t placing)
{
    if (!person || !award)
        return;
    PERSON_HISTORY line = make_line(kinds::year_award, team, nullptr, nullptr, static_cast<int16_t>(year),
                                    static_cast<int8_t>(span), placing);
    line.comp = comp_of(award);
    line.award = award;
    STAFF_RECORDS::add_staff_history(person, line);
    reward_award(*person, team);
}

void PERSON_RECORD_MANAGER::process_first_cap(PERSON *person, TEAM_BASE *opponent)
{
    if (!person) {
        STAFF_RECORDS::add_staff_history(nullptr, PERSON_HISTORY());
        return;
    }
    const QV_DATE today = now();
    // The age is worked out for the day of the match call and stored as a number, so the line
    // keeps it as the person grows older.
    const QV_SHORT_DATE day(today.get_day_of_year(), today.get_year());
    STAFF_RECORDS::add_staff_history(person, make_line(kinds::first_cap, person->get_national_team(), opponent,
                                                       nullptr, person->get_age(&day), 0, 0));
}

void PERSON_RECORD_MANAGER::process_loan(PERSON *person, TEAM_BASE *club_team, TEAM_BASE *borrowing_team)
{
    PERSON *borrower = manager_of(borrowing_team);
    if (borrower)
        STAFF_RECORDS::add_staff_history(
            borrower, make_line(kinds::took_on_loan, borrowing_team, club_team, person, 0, 0, 0));
    // His own line names him in the person field only if the borrowing team has a manager. The
    // field thus shows whether a matching line was filed on the other side.
    STAFF_RECORDS::add_staff_history(person, make_line(kinds::went_on_loan, borrowing_team, club_team,
                                                       borrower ? person : nullptr, 0, 0, 0));
}

// Has to run while the person still has his club team, since both lines and the search for the
// manager start from it. As with loans, the person field of his own line is filled only when there
// is a manager.
void PERSON_RECORD_MANAGER::process_release(PERSON *person)
{
    if (!person)
        return;
    TEAM_BASE *team = person->get_club_team();
    PERSON *releaser = manager_of(team);
    if (releaser)
        STAFF_RECORDS::add_staff_history(releaser,
                                         make_line(kinds::released_someone, team, nullptr, person, 0, 0, 0));
    STAFF_RECORDS::add_staff_history(
        person, make_line(kinds::released, team, nullptr, releaser ? person : nullptr, 0, 0, 0));
}

void PERSON_RECORD_MANAGER::process_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, "PERSON_RECORD_MANAGER::process_retirement - NULL person!", 0);
        return;
    }
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    // The chain keeps its slot: lines written later under it reuse its space.
    if (history && actual->get_person_record_id() >= 0)
        history->clear_chain(actual->get_person_record_id());
    // Should he stay in the person table, the next walk over the staff makes him new records.
    if (ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person))
        staff->delete_staff_records();
}

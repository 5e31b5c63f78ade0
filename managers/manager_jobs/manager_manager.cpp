/*
 * Keeps one job record for each row of the club table, stored at the club's own index, and lets
 * other code read or move the confidence of a club's board and supporters. The records are built
 * for a new world or read from a save, and both paths fetch the tables again first, since the
 * array must match the club table in length. A clock tick with time code 0 starts the daily work:
 * reports on the first of the month, appointments and verdicts on Sundays. A league's end leaves
 * reviews waiting, which go out when the club turns up in a starting league's table or when the
 * rest are flushed. Most lookups give a club without a record a fixed default, false or null.
 */
#include "managers/manager_jobs/manager_manager.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "kernel/work_meter.h"
#include "managers/manager_jobs/board_expectation.h"
#include "managers/manager_jobs/board_report.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "platform/host/host_clipboard.h"

#include <algorithm>

namespace {

constexpr const char *file_name = "MANAGER_MANAGER";
constexpr int16_t file_version = 1;

constexpr int32_t sunday = 1;

// Rows: the job-security level 0..7; columns: worse than expected, as expected, better.
constexpr int32_t season_outlooks[8][3] = {
    {1, 1, 1}, {0, 1, 2}, {1, 1, 3}, {2, 1, 4}, {3, 1, 5}, {4, 1, 6}, {5, 1, 7}, {6, 1, 2},
};

// A club without a division counts as inactive, so its security level comes from its record even
// when it has no manager.
bool is_league_active(const CLUB *club)
{
    const COMP *league = club ? club->get_division() : nullptr;
    return league && league->is_active(true);
}

} // namespace

MANAGER_MANAGER::MANAGER_MANAGER() : PROCESS(process_ids::manager_manager) {}

MANAGER_MANAGER::~MANAGER_MANAGER()
{
    free_details();
}

MANAGER_MANAGER *get_manager_manager()
{
    // Null when no such process is in the table, so each caller has to test the result.
    return dynamic_cast<MANAGER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::manager_manager));
}

void MANAGER_MANAGER::setup()
{
    const DATABASE *database = get_database();
    // These pointers are borrowed from the database and the process table, and the tables are null
    // while there is no database. They go stale when the world is replaced, which is why
    // create_details() and load() call this again.
    person_table = database ? database->get_table(table_ids::persons) : nullptr;
    club_table = database ? database->get_table(table_ids::clubs) : nullptr;
    transfer_manager = dynamic_cast<TRANSFER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::transfer_manager));
    game = get_game();
}

void MANAGER_MANAGER::free_details()
{
    delete[] details;
    details = nullptr;
    detail_count = 0;
    // A waiting review names its club by index into the array just freed, so the list must go with
    // it.
    season_reviews.clear();
}

void MANAGER_MANAGER::clear()
{
    // With the club table forgotten, get_lookup_limit() gives 0, and each loop over the records
    // does nothing until setup() and a new array.
    person_table = nullptr;
    club_table = nullptr;
    transfer_manager = nullptr;
    game = nullptr;
    free_details();
    board_requests.clear();
}

void MANAGER_MANAGER::create_details()
{
    free_details();
    board_requests.clear();
    // The tables of the world now in memory, whatever was cached before it was built.
    setup();
    const int32_t count = club_table ? club_table->get_count() : 0;
    if (count <= 0)
        return;
    details = new MANAGER_DETAILS[count];
    detail_count = count;
    // A row that is not a CLUB passes null to init_from_club() but still takes its slot, so record
    // and club indexes stay equal.
    for (int32_t i = 0; i < count; ++i)
        details[i].init_from_club(dynamic_cast<CLUB *>(club_table->get_record(i)));
}

bool MANAGER_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0))
        return false;
    // The count comes first, then the records in index order, then the board requests. load()
    // reads in the same order, so a change here needs the same change there.
    bool written = file.write_long(detail_count);
    for (int32_t i = 0; written && i < detail_count; ++i)
        written = details[i].write(file);
    if (!written) {
        file.close();
        return false;
    }
    written = board_requests.write(file);
    // The file is closed before the result is tested, so it is closed even when the requests could
    // not be written, and a failed close also makes the save fail.
    return file.close() && written;
}

bool MANAGER_MANAGER::load(const FOLDER &folder)
{
    setup();
    // The old records are dropped before the file is opened, so a load that cannot open its file
    // leaves no records at all.
    free_details();
    board_requests.clear();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version, 0))
        return false;
    const int32_t length = file.get_length();
    int32_t count = 0;
    // The count is checked by dividing the bytes left, not by multiplying the count, so a huge
    // number cannot overflow. If a record took 40 bytes and 100 were left, a count of 2 would pass
    // and 3 would be refused before anything is allocated.
    if (!file.read_long(count) || count < 0 || count > (length - file.tell()) / MANAGER_DETAILS::stream_size) {
        file.close();
        return false;
    }
    // The records are found by club index: a save made for another club table would be
    // read past its end or give clubs the wrong records.
    const int32_t clubs = club_table ? club_table->get_count() : 0;
    if (count != clubs) {
        report_error(true, "MANAGER_MANAGER::load() - The saved job records do not match the club table.", 0);
        file.close();
        return false;
    }
    if (count > 0) {
        details = new MANAGER_DETAILS[count];
        detail_count = count;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (!details[i].read(file, club_table)) {
            file.close();
            return false;
        }
    }
    const bool read = board_requests.read(file, length);
    file.close();
    return read;
}

int32_t MANAGER_MANAGER::get_lookup_limit() const
{
    const int32_t clubs = club_table ? club_table->get_count() : 0;
    // The smaller of the two counts keeps an index valid for both the club table and the array:
    // with 500 records and 480 clubs, only indexes 0 to 479 are served.
    return details ? std::min(clubs, detail_count) : 0;
}

MANAGER_DETAILS *MANAGER_MANAGER::get_details(const CLUB *club) const
{
    if (!club)
        return nullptr;
    const int32_t index = club->get_index();
    // The pointer leads into the array, so it must not be kept across create_details(), load() or
    // clear().
    return index >= 0 && index < get_lookup_limit() ? &details[index] : nullptr;
}

bool MANAGER_MANAGER::get_board_expectation(const CLUB *club, BOARD_EXPECTATION &expectation) const
{
    const MANAGER_DETAILS *record = get_details(club);
    auto *team = record ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    if (!team || !expectation.fill_for_team(team))
        return false;
    expectation.board_confidence = record->board.confidence;
    return true;
}

int16_t MANAGER_MANAGER::get_board_confidence(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    return record ? record->board.confidence : confidence_without_record;
}

int16_t MANAGER_MANAGER::get_supporter_confidence(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    return record ? record->supporters.confidence : confidence_without_record;
}

int32_t MANAGER_MANAGER::get_job_security_level(const CLUB *club) const
{
    // Level 0 means a vacant post in an active league. It is tested before the record, so it holds
    // for a club that has none.
    if (club && !club->get_manager() && is_league_active(club))
        return 0;
    const MANAGER_DETAILS *record = get_details(club);
    // A missing record counts as level 4, which get_job_security_text() words as "Safe".
    return record ? record->get_job_security_level() : 4;
}

void MANAGER_MANAGER::get_job_security_text(const CLUB *club, RAW_STRING &output) const
{
    const char *text = "Available";
    // The league is not asked about here: a club without a manager in an inactive league reads
    // "Available", though its level still comes from its record.
    if (club && club->get_manager()) {
        const MANAGER_DETAILS *record = get_details(club);
        switch (record ? record->get_job_security_level() : 4) {
        case 1:
        case 2:
            text = "Very Insecure";
            break;
        case 3:
            text = "Insecure";
            break;
        case 7:
            text = "Secure";
            break;
        default:
            text = "Safe";
            break;
        }
    }
    output.translate(text, 0);
}

int32_t MANAGER_MANAGER::get_season_outlook(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    // Without a record the middle column is used, which holds 1 in every row, so the outlook is
    // then 1 whatever the level.
    const int32_t performance = record ? std::clamp(record->get_expected_performance(0, 0), 0, 2) : 1;
    const int32_t level = std::clamp(get_job_security_level(club), 0, 7);
    // Both indexes are clamped to the table's size. Level 5 with performance 2 picks the last
    // figure of {4, 1, 6} and gives 6.
    return season_outlooks[level][performance];
}

bool MANAGER_MANAGER::is_board_delighted(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    // Both limits are strict: a confidence from 6500 to 8500 is neither delighted nor unhappy, and
    // a club without a record is neither.
    return record && record->board.confidence > 8500;
}

bool MANAGER_MANAGER::is_board_unhappy(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    return record && record->board.confidence < 6500;
}

bool MANAGER_MANAGER::is_supporters_delighted(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    return record && record->supporters.confidence > 8500;
}

bool MANAGER_MANAGER::is_supporters_unhappy(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    return record && record->supporters.confidence < 6500;
}

bool MANAGER_MANAGER::is_team_manager_under_pressure(const TEAM_BASE *team) const
{
    // If the team's club is not a CLUB the cast gives null, which finds no record and so counts as
    // no pressure.
    return team && is_board_unhappy(dynamic_cast<const CLUB *>(team->get_club()));
}

void MANAGER_MANAGER::adjust_board_confidence(const CLUB *club, int16_t amount, int32_t factor)
{
    if (MANAGER_DETAILS *record = get_details(club))
        record->adjust_board(amount, factor);
}

void MANAGER_MANAGER::adjust_supporter_confidence(const CLUB *club, int16_t amount, int32_t factor)
{
    if (MANAGER_DETAILS *record = get_details(club))
        record->adjust_supporters(amount, factor);
}

PERSON *MANAGER_MANAGER::get_previous_manager(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    // The previous manager is kept as an index into the person table, with a negative number for
    // none.
    if (!record || !person_table || record->previous_manager < 0)
        return nullptr;
    return dynamic_cast<PERSON *>(person_table->get_record(record->previous_manager));
}

PERSON *MANAGER_MANAGER::get_excluded_manager(const CLUB *club) const
{
    const MANAGER_DETAILS *record = get_details(club);
    // The man is excluded only while just_sacked is set. The season's review and the new season's
    // expectations both clear it, after which he is no longer returned.
    return record && record->just_sacked ? get_previous_manager(club) : nullptr;
}

bool MANAGER_MANAGER::fill_confidence_report(const CLUB *club, BOARD_REPORT &report) const
{
    MANAGER_DETAILS *record = get_details(club);
    // Passing false leaves the season's transfer budget as it stands, so asking for a report does
    // not set it again.
    return record && record->fill_board_report(report, false);
}

bool MANAGER_MANAGER::is_request_available(int32_t request_type, bool restricted)
{
    return !(restricted && (request_type == 1 || request_type == 2));
}

void MANAGER_MANAGER::end_league_season(COMP *comp)
{
    if (!comp)
        return;
    const WORK_METER::SCOPE measured(meter);
    // The clubs are found in the league's final table, not by their current division: the
    // season's promotions and relegations are made before the boards look back.
    for (int32_t i = 0; i < get_lookup_limit(); ++i) {
        MANAGER_DETAILS &record = details[i];
        LEAGUE_PLACE place;
        BOARD_REPORT review;
        // The place is looked up first because the review changes the record: it moves both
        // confidences a quarter of the way toward 6250 and halves the season figure. Run for a
        // club outside this league, or twice for one season, it would fade them again. It returns
        // true only when a report was filled for a human manager, so other clubs are reviewed but
        // leave nothing waiting.
        if (record.find_table_place(comp, place) && record.end_of_season_review(comp, &review))
            season_reviews.emplace_back(i, review);
    }
    board_requests.end_league_season(comp);
}

void MANAGER_MANAGER::start_league_season(COMP *comp)
{
    if (!comp)
        return;
    const WORK_METER::SCOPE measured(meter);
    for (int32_t i = 0; i < get_lookup_limit(); ++i) {
        MANAGER_DETAILS &record = details[i];
        // This sets the new expectations before the waiting review is sent, and the news takes its
        // expectation from the record, so last season's report goes out beside the new season's
        // expectation.
        if (!record.start_of_season(comp))
            continue;
        for (auto waiting = season_reviews.begin(); waiting != season_reviews.end(); ++waiting)
            if (waiting->first == i) {
                record.send_season_review(waiting->second);
                // Erasing invalidates the iterator, so the loop must stop here. One start
                // therefore sends at most one review for a club.
                season_reviews.erase(waiting);
                break;
            }
    }
}

void MANAGER_MANAGER::send_season_reviews()
{
    // Sends what no league start has claimed, using whatever expectation the record holds now. The
    // index is checked because the reviews name their clubs by number.
    for (const auto &[index, review] : season_reviews)
        if (index < get_lookup_limit())
            details[index].send_season_review(review);
    season_reviews.clear();
}

void MANAGER_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    // Starts at -1 so that the value cannot be taken for the awaited 0 before it has been read.
    int16_t time_code = -1;
    if (kind != process_events::clock_tick || !message)
        return;
    const GAME *current = get_game();
    if (!current || !current->is_game_in_progress() || !message->read_short(time_code) || time_code != 0)
        return;
    const WORK_METER::SCOPE measured(meter);
    run_daily_work();
}

void MANAGER_MANAGER::run_daily_work()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE today = database->get_current_date();
    // When the first of the month is a Sunday, the reports go out before the weekly review and
    // show the confidence as it stood before it.
    if (today.get_day_of_month() == 1)
        for (int32_t i = 0; i < get_lookup_limit(); ++i)
            details[i].send_monthly_report();
    if (today.get_day_of_week() != sunday)
        return;
    // Without transfers the boards fill their managers' posts themselves, before the
    // reviews: a club whose review sacks today waits for the next Sunday.
    // Their other posts they fill from the men out of work.
    if (SHORTLIST_MAN *shortlists = get_shortlist_man(); shortlists && !shortlists->are_transfers_enabled()) {
        // The list is built once and handed to the clubs in index order, so it is not gathered
        // again for each of them.
        std::vector<ACTUAL_NON_PLAYER *> out_of_work = SHORTLIST_MAN::list_staff_out_of_work();
        for (int32_t i = 0; i < get_lookup_limit(); ++i)
            if (details[i].club) {
                shortlists->appoint_caretaker_without_market(*details[i].club);
                shortlists->hire_staff_without_market(*details[i].club, out_of_work);
            }
    }
    // Each verdict is acted on before the next club is reviewed, so a later club's review sees the
    // changes made for earlier ones.
    for (int32_t i = 0; i < get_lookup_limit(); ++i)
        act_on_verdict(details[i].club, details[i].weekly_review());
}

void MANAGER_MANAGER::log_movement(const RAW_STRING &text)
{
    // The line is counted before the file is opened, so a failed open leaves a gap in the numbers.
    ++movement_lines;
    FILE_STREAM file;
    // The first successful open replaces the old file and later ones append. The flag is set only
    // after an open succeeds, so a failed first attempt still starts the file afresh next time.
    const int32_t mode = movement_file_started ? FILE_STREAM::append_text : FILE_STREAM::write_text;
    if (!file.open_without_header(FOLDER(FOLDER::program_folder), FILE_NAME("manager_movement"), FILE_TYPE(".out"),
                                  0, mode))
        return;
    movement_file_started = true;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    RAW_STRING line("(<%number#1> <%date#1>) ");
    line.insert_number(1, movement_lines);
    line.insert_client(1, &today);
    // The text is joined on after the number and date are filled in, so markers inside it are not
    // taken for this line's own. The link markup is stripped last so that the text's links go too.
    line.append(text);
    line.strip_link_markup();
    // A report read outside the game, in UTF-8 as the driver's others are; the game's own
    // texts stay Windows-1252.
    file.print_format("%s\n", host::convert_1252_to_utf8(line.get_text()).c_str());
    file.close();
}

int16_t get_board_confidence(const CLUB *club)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    // A missing process has its own default, apart from the one for a club without a record.
    return jobs ? jobs->get_board_confidence(club) : MANAGER_MANAGER::confidence_without_process;
}

void adjust_board_confidence(const CLUB *club, int16_t amount)
{
    // Does nothing while the process does not exist; the change is not kept for later.
    if (MANAGER_MANAGER *jobs = get_manager_manager())
        jobs->adjust_board_confidence(club, amount, 1);
}

void adjust_supporter_confidence(const CLUB *club, int16_t amount)
{
    if (MANAGER_MANAGER *jobs = get_manager_manager())
        jobs->adjust_supporter_confidence(club, amount, 1);
}

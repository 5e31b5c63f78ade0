// The transfer history: the yearly files of completed moves and the look-ups the screens
// make in them and in this year's list.
#include "managers/transfers/transfer_manager.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr const char *history_file_type = ".bwt";
constexpr int16_t history_file_version = 1;
// 52 weeks: what is older goes to the files.
constexpr int16_t days_kept = 364;

// Whether the date lies after the month of the year, or before it.
bool is_after_month(const QV_SHORT_DATE &date, uint8_t month, uint16_t year)
{
    return date.get_year() != year ? date.get_year() > year : date.get_month() > month;
}

bool is_before_month(const QV_SHORT_DATE &date, uint8_t month, uint16_t year)
{
    return date.get_year() != year ? date.get_year() < year : date.get_month() < month;
}

bool passes_filters(const PAST_TRANSFER &record, const NATION *nation, uint8_t job_filter)
{
    if (nation) {
        const TEAM_BASE *to = record.get_to_team();
        const TEAM_BASE *from = record.get_from_team();
        if ((!to || to->get_nation() != nation) && (!from || from->get_nation() != nation))
            return false;
    }
    // Job 1 is a plain player.
    if (job_filter == 2 && record.get_job() != 1)
        return false;
    if (job_filter == 1 && record.get_job() == 1)
        return false;
    return true;
}

bool same_question(const CLIENT_PAST_TRANSFERS &entry, const PAST_TRANSFER_QUESTION &question)
{
    return entry.nation == question.nation && entry.first_month == question.first_month &&
           entry.first_year == question.first_year && entry.last_month == question.last_month &&
           entry.last_year == question.last_year && entry.sort_kind == question.sort_kind &&
           entry.job_filter == question.job_filter;
}

} // namespace

bool TRANSFER_MANAGER::open_history_file(FILE_STREAM &file, uint16_t year, int32_t mode)
{
    char name[32];
    std::snprintf(name, sizeof(name), "transfers_%u", unsigned(year));
    return file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME(name), FILE_TYPE(history_file_type), mode,
                     history_file_version, 0);
}

void TRANSFER_MANAGER::close_transfer_year()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE cut_off = QV_SHORT_DATE(database->get_current_date()).subtract_days(days_kept);

    // A year's file is opened for update, so the records of its first days, written a
    // year earlier, stay in front of the rest; a missing file is made with its header.
    FILE_STREAM file;
    int32_t open_year = -1;
    int32_t written = 0;
    int32_t in_open_file = 0;
    bool failed = false;
    const int32_t count = past_transfers.get_count();
    for (int32_t i = 0; i < count && !failed; ++i) {
        const PAST_TRANSFER *record = past_transfers.get(i);
        if (!record || !record->get_date().is_before(cut_off))
            break;
        const uint16_t year = record->get_date().get_year();
        if (year != open_year) {
            if (open_year >= 0) {
                if (!file.close())
                    break;
                written += in_open_file;
                in_open_file = 0;
            }
            open_year = year;
            if (!open_history_file(file, year, FILE_STREAM::update_binary)) {
                report_error(
                    true, "TRANSFER_MANAGER::close_transfer_year() - Could not open a transfer history file.",
                    0);
                failed = true;
                break;
            }
        }
        // A record cut short would hide every later one from the readers; what did reach
        // the file is counted, and the rest waits for the next run.
        if (!record->write(file)) {
            failed = true;
            break;
        }
        ++in_open_file;
    }
    if (file.is_open() && file.close())
        written += in_open_file;
    // What reached an earlier year's file leaves the list even when a later year's file
    // fails to open: the files are appended to, and a second run would write it twice.
    if (written > 0)
        past_transfers.remove_range(0, written - 1, true);
}

PAST_TRANSFER_LIST *TRANSFER_MANAGER::read_transfer_history(uint8_t first_month, uint16_t first_year,
                                                            uint8_t last_month, uint16_t last_year,
                                                            const NATION *nation, uint8_t job_filter)
{
    auto *list = new PAST_TRANSFER_LIST;
    const auto keep = [&](const PAST_TRANSFER &record) {
        if (!passes_filters(record, nation, job_filter) ||
            is_before_month(record.get_date(), first_month, first_year))
            return;
        auto *copy = new PAST_TRANSFER(record);
        if (list->add(copy) < 0)
            delete copy;
    };
    for (int32_t i = 0; i < past_transfers.get_count(); ++i) {
        const PAST_TRANSFER *record = past_transfers.get(i);
        if (!record)
            continue;
        if (is_after_month(record->get_date(), last_month, last_year))
            break;
        keep(*record);
    }

    // The years asked come from a requester's message: only those the game has played
    // have files. The clock's run from the world's date to the start may reach into the
    // year before, and this year's moves are all still in the list.
    const DATABASE *database = get_database();
    if (!database)
        return list;
    const int32_t lowest = int32_t(database->get_game_start_date().get_year()) - 1;
    const int32_t highest = int32_t(database->get_current_date().get_year()) - 1;
    const int32_t from = std::max<int32_t>(first_year, lowest);
    const int32_t to = std::min<int32_t>(last_year, highest);
    for (int32_t year = from; year <= to; ++year) {
        FILE_STREAM file;
        if (!open_history_file(file, static_cast<uint16_t>(year), FILE_STREAM::read_binary))
            continue;
        // Every record takes at least its 25 bytes, so the file's length bounds the reads.
        const int32_t limit = file.get_length() / PAST_TRANSFER::file_record_size + 1;
        PAST_TRANSFER record;
        for (int32_t n = 0; n < limit && record.read(file); ++n) {
            if (is_after_month(record.get_date(), last_month, last_year))
                break;
            keep(record);
        }
        file.close();
    }
    return list;
}

PAST_TRANSFER_LIST *TRANSFER_MANAGER::get_transfer_history(const PAST_TRANSFER_QUESTION &question)
{
    const DATABASE *database = get_database();
    if (!database)
        return nullptr;
    const auto at = [&](int32_t i) { return history_queries.get(i)->key; };
    int32_t low = 0;
    int32_t high = history_queries.get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (at(middle) < question.key)
            low = middle + 1;
        else
            high = middle;
    }
    CLIENT_PAST_TRANSFERS *entry = nullptr;
    if (low < history_queries.get_count() && at(low) == question.key) {
        entry = history_queries.get(low);
    } else {
        entry = new CLIENT_PAST_TRANSFERS(question.key);
        history_queries.insert(entry, low);
        CLIENT_PAST_TRANSFERS *const *slot = history_queries.get_element_address(low);
        if (!slot || *slot != entry) {
            delete entry;
            return nullptr;
        }
    }

    const QV_DATE &now = database->get_current_date();
    const bool same_time = entry->answer && !entry->answered_on.is_before(now) &&
                           !entry->answered_on.is_after(now) && entry->answered_slot == now.get_slot();
    if (same_time && same_question(*entry, question))
        return entry->answer;

    entry->nation = question.nation;
    entry->first_month = question.first_month;
    entry->first_year = question.first_year;
    entry->last_month = question.last_month;
    entry->last_year = question.last_year;
    entry->sort_kind = question.sort_kind;
    entry->job_filter = question.job_filter;
    entry->answered_on = now;
    entry->answered_slot = now.get_slot();
    delete entry->answer;
    entry->answer = read_transfer_history(question.first_month, question.first_year, question.last_month,
                                          question.last_year, question.nation, question.job_filter);
    if (!entry->answer)
        return nullptr;

    std::vector<PAST_TRANSFER *> sorted;
    for (int32_t i = 0; i < entry->answer->get_count(); ++i)
        sorted.push_back(entry->answer->get(i));
    const uint8_t order = question.sort_kind;
    std::stable_sort(sorted.begin(), sorted.end(), [order](const PAST_TRANSFER *a, const PAST_TRANSFER *b) {
        return compare_past_transfers(*a, *b, order) < 0;
    });
    for (int32_t i = 0; i < static_cast<int32_t>(sorted.size()); ++i)
        *entry->answer->get_element_address(i) = sorted[static_cast<size_t>(i)];
    return entry->answer;
}

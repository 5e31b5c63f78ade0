// The yearly transfer history files, as a damaged or hostile saved game may hold them: the
// first byte picks the reader, the rest is the body after the file's header. 0: the body
// is the file of 2001, read by the history look-up for that year; 1: the same file, with
// the year's close appending a move of 2001 after whatever it holds; 2: the body is one
// record in its file form; 3: the body is a draft in progress as the market's file keeps
// it.
//
// Beyond not crashing: every move the look-up gives lies in the year asked and names a
// team of the world or none; the close keeps the move in memory or writes it whole; a
// record read writes its 25 bytes, which read again to the same bytes; a draft read names
// clubs of the world or none, its turn lies within its picks, and it writes back to bytes
// that read again to the same bytes.
#include "fuzz_support.h"
#include "offer_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/transfers/transfer_manager.h"

#include <string>

namespace {

bool holds(const DATABASE_TABLE *table, const DATABASE_RECORD *record)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (table->get_record(i) == record)
            return true;
    return false;
}

void set_day(DATABASE &database, int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(0, day, month, year, 0);
    database.set_current_date(date);
}

bool write_year_file(const uint8_t *data, size_t size)
{
    FILE_STREAM file;
    if (!file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("transfers_2001"), FILE_TYPE(".bwt"),
                   FILE_STREAM::write_binary, 1, 0))
        return false;
    const bool written = size == 0 || file.write_bytes(data, static_cast<int32_t>(size));
    return file.close() && written;
}

void check_year(TRANSFER_MANAGER &market, DATABASE &database)
{
    PAST_TRANSFER_LIST *list = market.read_transfer_history(0, 2001, 11, 2001, nullptr, 0);
    fuzz::check(list != nullptr, "the look-up makes a list");
    const DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    for (int32_t i = 0; list && i < list->get_count(); ++i) {
        const PAST_TRANSFER *record = list->get(i);
        fuzz::check(record->get_date().get_year() == 2001, "a move lies in the year asked");
        fuzz::check(!record->get_to_team() || holds(teams, record->get_to_team()),
                    "the team joined is the world's");
        fuzz::check(!record->get_from_team() || holds(teams, record->get_from_team()),
                    "the team left is the world's");
        fuzz::check(!record->get_person() ||
                        holds(database.get_table(table_ids::persons), record->get_person()),
                    "the person is the world's");
    }
    delete list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    static const bool built = (fuzz::build_offer_world(database), true);
    (void)built;
    if (size < 1 || size > 64 * 1024)
        return 0;
    const uint8_t choice = data[0] % 4;
    ++data;
    --size;
    QV_DATE start;
    start.set_date_and_time(1200, 1, 6, 2000, 0);
    database.set_game_start_date(start);
    set_day(database, 1, 0, 2002);
    TRANSFER_MANAGER market;

    if (choice == 3) {
        fuzz::BYTES_STREAM input(data, size);
        CURRENT_TRANSFER_DRAFT draft{TRANSFER_DRAFT_RULE()};
        if (!draft.read(input))
            return 0;
        const auto &picks = draft.get_pick_order();
        fuzz::check(draft.next_pick >= 0 && draft.next_pick <= picks.get_count(),
                    "the turn lies within the picks");
        for (int32_t i = 0; i < picks.get_count(); ++i)
            fuzz::check(!picks.get(i)->club ||
                            holds(database.get_table(table_ids::clubs), picks.get(i)->club),
                        "a pick's club is the world's");
        draft.get_current_club();
        fuzz::BYTES_STREAM written;
        fuzz::check(draft.write(written), "a draft read writes");
        fuzz::BYTES_STREAM again_in(written.bytes.data(), written.bytes.size());
        CURRENT_TRANSFER_DRAFT again{TRANSFER_DRAFT_RULE()};
        fuzz::check(again.read(again_in), "what was written reads");
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(again.write(rewritten) && rewritten.bytes == written.bytes,
                    "a draft read back writes the same bytes");
        return 0;
    }
    if (choice == 2) {
        fuzz::BYTES_STREAM input(data, size);
        PAST_TRANSFER record;
        if (!record.read(input))
            return 0;
        fuzz::BYTES_STREAM written;
        fuzz::check(record.write(written), "a record read writes");
        fuzz::check(written.bytes.size() == size_t(PAST_TRANSFER::file_record_size),
                    "a written record is 25 bytes");
        fuzz::BYTES_STREAM again_in(written.bytes.data(), written.bytes.size());
        PAST_TRANSFER again;
        fuzz::check(again.read(again_in), "what was written reads");
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(again.write(rewritten) && rewritten.bytes == written.bytes,
                    "a record read back writes the same bytes");
        return 0;
    }

    fuzz::check(write_year_file(data, size), "the year file is written");
    if (choice == 1) {
        auto *move = new PAST_TRANSFER;
        move->person_index = 0;
        move->to_team = dynamic_cast<TEAM_BASE *>(database.get_table(table_ids::teams)->get_record(0));
        move->transfer_type = past_transfer_kinds::transfer;
        move->date = QV_SHORT_DATE(0, 2001);
        market.get_past_transfers().add(move);
        market.close_transfer_year();
        const int32_t left = market.get_past_transfers().get_count();
        fuzz::check(left == 0 || left == 1, "the move is written or kept");
    }
    check_year(market, database);
    return 0;
}

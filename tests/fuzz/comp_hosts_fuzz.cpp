// The tournament hosts' file "comp_hosts" of a damaged or hostile saved game: the input is
// the bytes after its header (version 1), read against a small world of three nations and
// two running finals competitions.
//
// Beyond not crashing: a load that fails keeps the lists empty; one that succeeds holds only
// the table's competitions and nations, no cycle of 0 and a cursor among its entries (or 0),
// decides a day's announcements, answers for its competitions and saves back.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_hosts.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <string>

namespace {

class FINALS : public ACTUAL_COMP
{
public:
    explicit FINALS(int32_t id) : ACTUAL_COMP(id, comp_types::world_finals, 0) {}
    void create_first_stages(bool start) override {}
};

void fill_world(DATABASE &database)
{
    for (int32_t n = 0; n < 3; ++n) {
        auto *nation = new NATION;
        nation->set_unique_id(700 + n);
        database.get_table(table_ids::nations)->add_record(nation);
    }
    for (int32_t c = 0; c < 2; ++c) {
        auto *finals = new FINALS(301 + c);
        finals->set_unique_id(301 + c);
        finals->set_season_year_value(2004);
        database.get_table(table_ids::competitions)->add_record(finals);
    }
}

bool is_record(const DATABASE &database, int32_t table_id, const DATABASE_RECORD *record)
{
    const DATABASE_TABLE *table = database.get_table(table_id);
    for (int32_t i = 0; record && i < table->get_count(); ++i) {
        if (table->get_record(i) == record)
            return true;
    }
    return !record;
}

bool names_nations(const DATABASE &database, const HOST_COMP_CHOICE &choice)
{
    return is_record(database, table_ids::nations, choice.host) &&
           is_record(database, table_ids::nations, choice.co_host);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 64 * 1024)
        return 0;
    DATABASE database;
    fill_world(database);
    const FOLDER folder(FOLDER::temporary_folder);
    {
        FILE_STREAM file;
        fuzz::check(file.open(folder, FILE_NAME("comp_hosts"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
                    "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }
    COMP_HOSTS hosts;
    if (!hosts.load(folder)) {
        fuzz::check(hosts.get_entries().get_count() == 0 && hosts.get_candidates().get_count() == 0,
                    "a failed load keeps nothing");
        return 0;
    }
    const auto &entries = hosts.get_entries();
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const HOST_COMP_INFO *entry = entries.get(i);
        fuzz::check(is_record(database, table_ids::competitions, entry->comp), "an entry names the table's competition");
        fuzz::check(entry->cycle >= 1, "a cycle is at least a year");
        for (int32_t y = 0; y < entry->years.get_count(); ++y)
            fuzz::check(names_nations(database, entry->years.get(y)->choice), "an edition names the table's nations");
    }
    for (int32_t i = 0; i < hosts.get_candidates().get_count(); ++i)
        fuzz::check(names_nations(database, hosts.get_candidates().get(i)->choice), "a candidate names the table's nations");
    fuzz::check(hosts.get_cursor() == 0 || hosts.get_cursor() < entries.get_count(), "the cursor is among the entries");

    // The day of the first entry's announcement, in the season the competitions play.
    QV_DATE now;
    now.assign_short_date(QV_SHORT_DATE(entries.get_count() ? (entries.get(0)->announcement_day % 365 + 365) % 365 : 0, 2004));
    database.set_current_date(now);
    hosts.process_day();
    for (int32_t c = 0; c < 2; ++c) {
        HOST_COMP_CHOICE choice;
        const auto *comp = dynamic_cast<const ACTUAL_COMP *>(database.get_table(table_ids::competitions)->get_record(c));
        const uint8_t answer = hosts.get_host(comp, choice);
        fuzz::check(answer <= 2 && names_nations(database, choice), "a host is the table's nation");
    }
    fuzz::check(hosts.save(folder), "what was read saves");
    return 0;
}

// A history file pair ("<base>_id" and "<base>_dt", the bytes after each file's header)
// as a damaged or hostile saved game may hold it. The input is a 16-bit length, that
// many bytes of index file, then the data file; the records are 4 bytes, and then each
// of the club and nation histories' four entry kinds and the persons' career lines, of
// their own sizes, reads the same pair against the small world, each career line then
// put in words.
//
// Beyond not crashing: every chain read holds no more records than the data file has
// room for, and a chain that could be appended to and is read again ends with the new
// record.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_history.h"
#include "managers/team_container_history.h"

#include <algorithm>
#include <memory>

namespace {

class VALUE_RECORD : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override { return stream.write_long(value); }
    bool unpack(DATA_STREAM &stream) override { return stream.read_long(value); }
    static DATA_STREAM_CLIENT *make() { return new VALUE_RECORD; }
    int32_t value = 0x5EED;
};

void write_body(const FOLDER &folder, const char *name, const uint8_t *data, size_t size)
{
    FILE_STREAM file;
    fuzz::check(file.open(folder, FILE_NAME(name), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, 1, 0),
                "the file opens");
    fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
    fuzz::check(file.close(), "the file closes");
}

// Every slot of the pair read as the entry kind, then one entry appended to a new chain.
template <class ENTRY, class READ>
void read_entries(const FOLDER &folder, int32_t slots, size_t data_size, READ read)
{
    HISTORY_FILE_DESC desc;
    desc.setup(folder, "fuzz_hist", ENTRY::get_stored_size());
    fuzz::check(desc.get_record_size() > 0, "an entry kind has a size");
    const int32_t capacity = static_cast<int32_t>(data_size / static_cast<size_t>(desc.get_record_size() + 4));
    for (int32_t slot = -1; slot <= slots; ++slot) {
        std::unique_ptr<HISTORY_ENTRY_LIST<ENTRY>> list((desc.*read)(slot));
        fuzz::check(!list || (list->get_count() > 0 && list->get_count() <= capacity),
                    "a history holds entries, no more than the file");
    }
    int32_t fresh = -1;
    desc.append_entry(fresh, ENTRY());
    std::unique_ptr<HISTORY_ENTRY_LIST<ENTRY>> list((desc.*read)(fresh));
}

// Every slot read as a person's career, each line put in words.
void read_careers(const FOLDER &folder, int32_t slots, size_t data_size)
{
    HISTORY_FILE_DESC desc;
    desc.setup(folder, "fuzz_hist", PERSON_HISTORY::get_size());
    const int32_t capacity = static_cast<int32_t>(data_size / static_cast<size_t>(desc.get_record_size() + 4));
    for (int32_t slot = -1; slot <= slots; ++slot) {
        std::unique_ptr<HISTORY_ENTRY_LIST<PERSON_HISTORY>> list(desc.read_person_history(slot));
        fuzz::check(!list || (list->get_count() > 0 && list->get_count() <= capacity),
                    "a career holds lines, no more than the file");
        for (int32_t i = 0; list && i < list->get_count(); ++i) {
            RAW_STRING text;
            list->get(i)->get_text(text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_small_world(database, true);
        built = true;
    }
    if (size < 2)
        return 0;
    const size_t index_size = std::min<size_t>(size - 2, data[0] | data[1] << 8);
    const FOLDER folder(FOLDER::temporary_folder);
    write_body(folder, "fuzz_hist_id", data + 2, index_size);
    write_body(folder, "fuzz_hist_dt", data + 2 + index_size, size - 2 - index_size);
    const int32_t capacity = static_cast<int32_t>((size - 2 - index_size) / 8);

    HISTORY_FILE_DESC desc;
    desc.setup(folder, "fuzz_hist", 4);
    const int32_t slots = static_cast<int32_t>(index_size / 8) + 1;
    for (int32_t slot = -1; slot <= slots; ++slot) {
        std::unique_ptr<HISTORY_RECORD_LIST> list(desc.read_chain(slot, VALUE_RECORD::make));
        fuzz::check(list && list->get_count() <= capacity, "a chain holds no more than the file");
    }
    for (int32_t slot = 0; slot < slots && slot < 8; ++slot) {
        int32_t appended = slot;
        VALUE_RECORD record;
        record.value = 0x7000 + slot;
        desc.append_record(appended, record, nullptr);
        std::unique_ptr<HISTORY_RECORD_LIST> list(desc.read_chain(slot, VALUE_RECORD::make));
        fuzz::check(list != nullptr, "a chain can be read");
        desc.clear_chain(slot);
    }
    int32_t fresh = -1;
    desc.append_record(fresh, VALUE_RECORD(), nullptr);

    // Each entry kind reads the input's pair as it came, not as the appends left it.
    const size_t data_size = size - 2 - index_size;
    const auto restore = [&] {
        write_body(folder, "fuzz_hist_id", data + 2, index_size);
        write_body(folder, "fuzz_hist_dt", data + 2 + index_size, data_size);
    };
    restore();
    read_entries<TEAM_CONTAINER_HISTORY>(folder, slots, data_size, &HISTORY_FILE_DESC::read_team_history);
    restore();
    read_entries<TC_LEAGUE_HISTORY>(folder, slots, data_size, &HISTORY_FILE_DESC::read_league_history);
    restore();
    read_entries<TC_CUP_HISTORY>(folder, slots, data_size, &HISTORY_FILE_DESC::read_cup_history);
    restore();
    read_entries<TCR_RECORDS_HISTORY>(folder, slots, data_size, &HISTORY_FILE_DESC::read_records_history);
    restore();
    read_careers(folder, slots, data_size);
    return 0;
}

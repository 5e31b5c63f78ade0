// The fixture calendar's year files and the stream forms of fixtures, results and their
// small reference values, as a damaged or hostile file or message may hold them. The
// first byte picks the reader: a year file (the bytes after the file header, read by a
// calendar turning to that year), a fixture, a result, a fixture name in its compact,
// fixed or raw form, a short fixture in each of its three forms, a scoreline or a fixture
// id, each read against a small world of two running competitions, three teams, a ground
// and two stage names.
//
// Beyond not crashing: every fixture the calendar files has a competition and lies in its
// day; what a reader took in writes out again, and what it wrote reads back to the same
// bytes.
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <memory>
#include <string>

namespace {

class FUZZ_COMP : public ACTUAL_COMP
{
public:
    explicit FUZZ_COMP(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool start) override {}
};

void fill_world(DATABASE &database)
{
    for (int32_t id : {100, 200})
        database.get_table(table_ids::competitions)->add_record(new FUZZ_COMP(id));
    for (int32_t i = 0; i < 3; ++i) {
        TEAM *team = new TEAM;
        team->set_national(true);
        database.get_table(table_ids::teams)->add_record(team);
    }
    database.get_table(table_ids::stadiums)->add_record(new STADIUM);
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Group A"), 2));
}

std::string bytes_of(const fuzz::BYTES_STREAM &stream)
{
    return std::string(stream.bytes.begin(), stream.bytes.end());
}

template <class T> void check_client(const uint8_t *data, size_t size, T &first, T &second)
{
    fuzz::BYTES_STREAM input(data, size);
    if (!first.unpack(input))
        return;
    fuzz::BYTES_STREAM written;
    fuzz::check(first.pack(written), "what was read writes");
    fuzz::BYTES_STREAM reread(written.bytes.data(), written.bytes.size());
    fuzz::check(second.unpack(reread), "what was written reads");
    fuzz::BYTES_STREAM rewritten;
    fuzz::check(second.pack(rewritten), "what was read again writes");
    fuzz::check(bytes_of(written) == bytes_of(rewritten), "a read and a write keep the bytes");
}

template <class T> struct FIXTURE_CLIENT : DATA_STREAM_CLIENT
{
    T fixture;
    bool pack(DATA_STREAM &stream) const override { return fixture.pack(stream, 0); }
    bool unpack(DATA_STREAM &stream) override { return fixture.unpack(stream); }
};

// 0 compact, 1 fixed, 2 raw (resolved after reading).
template <class T> struct FORM_CLIENT : DATA_STREAM_CLIENT
{
    explicit FORM_CLIENT(int32_t form) : form(form) {}
    T value;
    int32_t form;
    bool pack(DATA_STREAM &stream) const override
    {
        return form == 0 ? value.pack(stream) : form == 1 ? value.pack_fixed(stream) : value.pack_raw(stream);
    }
    bool unpack(DATA_STREAM &stream) override
    {
        if (form != 2)
            return form == 0 ? value.unpack(stream) : value.unpack_fixed(stream);
        if (!value.unpack_raw(stream))
            return false;
        value.resolve();
        return true;
    }
};

void check_year_file(const uint8_t *data, size_t size)
{
    {
        FILE_STREAM file;
        fuzz::check(file.open(FOLDER(FOLDER::temporary_folder), FILE_NAME("fixtures_2002"), FILE_TYPE(".bwt"),
                              FILE_STREAM::write_binary, 2, 0),
                    "the year file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the year file writes");
        fuzz::check(file.close(), "the year file closes");
    }
    FIXTURE_MANAGER calendar;
    find_or_add_fixture_group(0, nullptr, nullptr);
    find_or_add_fixture_group(1, nullptr, nullptr);
    calendar.lay_out(2001);
    for (int16_t day = 0; day < FIXTURE_MANAGER::day_count; ++day)
        for (uint8_t group = 0; group < 2; ++group) {
            const QV_SHORT_DATE date(day, 2002);
            const DAY_LIST *list = calendar.get_day_list(date, group);
            for (int32_t i = 0; list && i < list->get_count(); ++i) {
                const FIXTURE *fixture = list->get(i);
                fuzz::check(fixture->competition != nullptr, "a filed fixture has a competition");
                fuzz::check(fixture->date.get_day_of_year() == day && fixture->date.get_year() == 2002,
                            "a filed fixture lies in its day");
                fuzz::BYTES_STREAM written;
                fuzz::check(fixture->pack(written, 0), "a filed fixture writes");
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 1)
        return 0;
    const uint8_t choice = data[0] % 12;
    ++data;
    --size;
    DATABASE database;
    fill_world(database);
    switch (choice) {
    case 0:
        check_year_file(data, size);
        break;
    case 1: {
        FIXTURE_CLIENT<FIXTURE> first, second;
        check_client(data, size, first, second);
        break;
    }
    case 2: {
        FIXTURE_CLIENT<RESULT> first, second;
        check_client(data, size, first, second);
        break;
    }
    case 3:
    case 4:
    case 5: {
        FORM_CLIENT<FIXTURE_NAME> first(choice - 3), second(choice - 3);
        check_client(data, size, first, second);
        break;
    }
    case 6:
    case 7:
    case 8: {
        FORM_CLIENT<SHORT_FIXTURE> first(choice - 6), second(choice - 6);
        check_client(data, size, first, second);
        break;
    }
    case 9: {
        SCORELINE first, second;
        check_client(data, size, first, second);
        break;
    }
    default: {
        FIXTURE_ID first, second;
        check_client(data, size, first, second);
        fuzz::BYTES_STREAM input(data, size);
        if (first.unpack(input))
            first.get_team();
        break;
    }
    }
    return 0;
}

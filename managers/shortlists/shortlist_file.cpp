// The shortlists' file "shortlist_man" in a saved game: the club count and the transfers
// flag, every club's shortlist with its slots, the sixteen pool sizes and their records,
// then the clubs' walk (window and revaluation band) and a version byte, then (version 2)
// the clubs marked for a review and the persons' counts of interested clubs, then (version
// 3) the approaches for managers' posts. A file that ends after the pools loads with the
// walk the manager already had; one of version 1 loads with no club marked and no count
// kept, one before version 3 with no approach remembered.

#include "managers/shortlists/shortlist_man.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"

#include <algorithm>

namespace {

const char *const file_name = "shortlist_man";
// The walk's part after the pools: window start and end, band counter, version.
constexpr int32_t walk_size = 10;
// The first version that carries the marks and counts.
constexpr uint8_t marks_version = 2;
// A marked club is a long; a count a long person and a byte.
constexpr int32_t mark_size = 4;
constexpr int32_t count_size = 5;
// The first version that carries the approaches; each is a long person, a long club, the
// refusal byte and its date.
constexpr uint8_t approaches_version = 3;
constexpr int32_t approach_size = 13;

int32_t table_size(int32_t id)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(id) : nullptr;
    return table ? table->get_count() : 0;
}

} // namespace

bool SHORTLIST_MAN::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 0, 0)) {
        report_error(true, "SHORTLIST_MAN::save() - cannot load save file", 0);
        return false;
    }
    bool written = file.write_long(club_count) && file.write_char(transfers_enabled);
    for (int32_t i = 0; written && i < club_count; ++i)
        written = club_shortlists[static_cast<size_t>(i)].save(file);
    for (int32_t pool = 0; written && pool < shortlist_pools::count; ++pool)
        written = file.write_long(position_pool_sizes[pool]);
    for (size_t i = 0; written && i < position_pools.size(); ++i)
        written = position_pools[i].save(file);
    written = written && file.write_long(window_start) && file.write_long(window_end) &&
              file.write_char(band_counter) && file.write_char(file_extension_version);
    // The marks and counts decide what the clubs do next, so a loaded game must have them
    // to play on as the saved one would.
    written = written && file.write_long(static_cast<int32_t>(requirement_updates.size()));
    for (auto club = requirement_updates.begin(); written && club != requirement_updates.end(); ++club)
        written = file.write_long(*club);
    written = written && file.write_long(static_cast<int32_t>(interested_club_counts.size()));
    for (auto count = interested_club_counts.begin(); written && count != interested_club_counts.end();
         ++count)
        written = file.write_long(count->first) && file.write_char(count->second);
    // Who was asked, and who said no, decides whom the clubs ask next.
    written = written && file.write_long(static_cast<int32_t>(manager_approaches.size()));
    for (auto approach = manager_approaches.begin(); written && approach != manager_approaches.end(); ++approach)
        written = file.write_long(approach->person) && file.write_long(approach->club) &&
                  file.write_char(approach->refused) && approach->date.pack(file);
    return file.close() && written;
}

bool SHORTLIST_MAN::load_pools(DATA_STREAM &stream, int32_t bytes_left)
{
    const int32_t persons = table_size(table_ids::persons);
    int64_t total = 0;
    for (int32_t pool = 0; pool < shortlist_pools::count; ++pool) {
        int32_t size = 0;
        if (!stream.read_long(size) || size < 0 || size > persons)
            return false;
        position_pool_sizes[pool] = size;
        pool_starts[pool] = static_cast<int32_t>(total);
        total += size;
    }
    bytes_left -= 4 * shortlist_pools::count;
    if (total * POSITION_POOL_RECORD::stream_size > bytes_left)
        return false;
    position_pools.assign(static_cast<size_t>(total), POSITION_POOL_RECORD());
    for (POSITION_POOL_RECORD &record : position_pools)
        if (!record.load(stream) || record.person < 0 || record.person >= persons)
            return false;
    return true;
}

bool SHORTLIST_MAN::load_marks(DATA_STREAM &stream, int32_t bytes_left)
{
    const int32_t clubs = table_size(table_ids::clubs);
    int32_t marked = 0;
    if (!stream.read_long(marked) || marked < 0 || marked > clubs ||
        static_cast<int64_t>(marked) * mark_size > bytes_left - 4)
        return false;
    bytes_left -= 4 + marked * mark_size;
    for (int32_t i = 0, last = -1; i < marked; ++i) {
        int32_t club = -1;
        if (!stream.read_long(club) || club <= last || club >= clubs)
            return false;
        requirement_updates.insert(club);
        last = club;
    }
    const int32_t persons = table_size(table_ids::persons);
    int32_t counted = 0;
    if (!stream.read_long(counted) || counted < 0 || counted > persons ||
        static_cast<int64_t>(counted) * count_size > bytes_left - 4)
        return false;
    for (int32_t i = 0, last = -1; i < counted; ++i) {
        int32_t person = -1;
        uint8_t count = 0;
        if (!stream.read_long(person) || !stream.read_char(count) || person <= last || person >= persons ||
            count == 0)
            return false;
        interested_club_counts[person] = count;
        last = person;
    }
    return true;
}

bool SHORTLIST_MAN::load_approaches(DATA_STREAM &stream, int32_t bytes_left)
{
    const int32_t persons = table_size(table_ids::persons);
    const int32_t clubs = table_size(table_ids::clubs);
    int32_t count = 0;
    if (!stream.read_long(count) || count < 0 || static_cast<int64_t>(count) * approach_size > bytes_left - 4)
        return false;
    manager_approaches.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        STAFF_APPROACH approach;
        if (!stream.read_long(approach.person) || !stream.read_long(approach.club) ||
            !stream.read_char(approach.refused) || !approach.date.unpack(stream) || approach.person < 0 ||
            approach.person >= persons || approach.club < 0 || approach.club >= clubs ||
            approach.refused > STAFF_APPROACH::parted)
            return false;
        manager_approaches.push_back(approach);
    }
    return true;
}

bool SHORTLIST_MAN::load(const FOLDER &folder)
{
    drop_game_data();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "SHORTLIST_MAN::load() - cannot load save file", 0);
        return false;
    }
    const int32_t length = file.get_length();
    const auto fail = [this]() {
        drop_game_data();
        return false;
    };
    int32_t count = 0;
    uint8_t enabled = 0;
    if (!file.read_long(count) || !file.read_char(enabled) || count < 0 || count > table_size(table_ids::clubs) ||
        static_cast<int64_t>(count) * CLUB_SHORTLIST::head_size > length - file.tell())
        return fail();
    club_shortlists.assign(static_cast<size_t>(count), CLUB_SHORTLIST());
    for (CLUB_SHORTLIST &shortlist : club_shortlists)
        if (!shortlist.load(file))
            return fail();
    club_count = count;
    transfers_enabled = enabled;
    if (!load_pools(file, length - file.tell()))
        return fail();

    // The walk, when the file carries it: a loaded game goes on visiting the clubs the
    // saved one would have visited.
    const int32_t left = length - file.tell();
    int32_t start = window_start;
    int32_t end = window_end;
    uint8_t band = band_counter;
    if (left != 0) {
        uint8_t version = 0;
        if (left < walk_size || !file.read_long(start) || !file.read_long(end) || !file.read_char(band) ||
            !file.read_char(version) || version < 1 || version > file_extension_version || start < 0 ||
            end < start || band >= revaluation_bands)
            return fail();
        if (version >= marks_version && !load_marks(file, length - file.tell()))
            return fail();
        if (version >= approaches_version && !load_approaches(file, length - file.tell()))
            return fail();
        if (file.tell() != length)
            return fail();
    }
    window_start = start;
    window_end = end;
    band_counter = band;
    compute_bands();
    const GAME *game = get_game();
    random.set_seed(mix_random_seed(game ? game->get_random_seed() : 0, 1, process_ids::shortlist_man));
    if (table_size(table_ids::clubs) > 0 && !shuffle_shadow_clubs())
        return fail();
    initialised = 1;
    return true;
}

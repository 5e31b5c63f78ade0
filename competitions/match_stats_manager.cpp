/*
 * Files each played match's statistics under a reusable number and reads them back by it. Storing
 * chooses one of four rings by how closely the match touches the human managers, writes or
 * replaces that slot's chain in the history file, and then settles the match file. A read tries
 * the single cached copy, then the recently stored matches, and at last goes from number to
 * segment and slot, to a position in the index, to the chain. Whatever rewrites a chain must first
 * forget the cached copies of it. Construction only computes the capacity; until a reset or a
 * successful load makes the history file, nothing can be stored or read from a chain.
 */
#include "competitions/match_stats_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/awards/history_file_desc.h"
#include "managers/human_non_players.h"
#include "managers/human_shortlist.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int16_t cfg_version = 1;
constexpr const char *history_base_name = "match_stats";
// Segment shares of the capacity, in tenths: 4, 3, 2 and 1.
constexpr int32_t segment_tenths[MATCH_STATS_MANAGER::segment_count] = {4, 3, 2, 1};

// The name depends on the number alone, so once a number is taken over it still names the former
// match's file until keep_match_file deletes or replaces that. The longest text, 17 characters for
// the lowest int, fits the buffer.
FILE_NAME match_file_name(int32_t number)
{
    char text[32];
    std::snprintf(text, sizeof(text), "match_%d", number);
    return FILE_NAME(text);
}

// Null for a null team as well as for a team base that is no TEAM, so callers need one test only.
const TEAM *as_team(const TEAM_BASE *team)
{
    return dynamic_cast<const TEAM *>(team);
}

// Null also when the team's division is not an ACTUAL_COMP; callers must expect a team without a
// league.
const ACTUAL_COMP *get_league(const TEAM_BASE *team)
{
    const TEAM *full = as_team(team);
    return full ? dynamic_cast<const ACTUAL_COMP *>(full->get_division()) : nullptr;
}

bool plays_in_open_league(const TEAM_BASE *team)
{
    const ACTUAL_COMP *league = get_league(team);
    return league && league->is_active(true) && league->get_type_code() == 0;
}

bool is_first_team(const TEAM_BASE *team)
{
    return team && !team->is_national() && team->get_club() && team->get_kind() == TEAM_BASE::first_team;
}

bool is_human_side(const TEAM_BASE *team)
{
    if (!team)
        return false;
    const TEAM *full = as_team(team);
    if (full && full->is_human_managed(true))
        return true;
    // A side whose own team is not human managed still counts when its club is.
    const CLUB *club = team->get_club();
    return club && club->is_human_managed(true);
}

// Whether a player who took part in the match is one the human keeps an eye on.
bool follows_a_player(const MATCH_STATS &stats, const PERSON *human)
{
    for (const MATCH_TEAM_STATS &side : stats.sides)
        for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
            const MATCH_PLAYER_STATS &player = side.players[i];
            if (player.person < 0 || !player.took_part(i))
                continue;
            const PERSON *person = find_person_at(player.person);
            if (!person || person->is_virtual())
                continue;
            if (is_person_shortlisted_by_human(person, human))
                return true;
        }
    return false;
}

// Must equal the number of cases in test_interest: a case added there is not asked until this is
// raised.
constexpr int32_t interest_test_count = 5;

// The segment one of the human's interests in side X gives, or -1 when it does not
// hold. The tests are asked in order, each of both sides before the next.
int32_t test_interest(int32_t test, const PERSON *human, const TEAM_BASE *x, int32_t d)
{
    if (!x)
        return -1;
    const NATION *nation = x->get_nation();
    switch (test) {
    case 0: {
        const ACTUAL_COMP *league = get_league(x);
        // The league is tested before the comparison, for otherwise a side and a human who both
        // have no league would match as null against null.
        return league && get_league(human->get_club_team()) == league ? d : -1;
    }
    case 1:
        return x->is_national() && nation && human->get_nationality() == nation ? d : -1;
    case 2:
        return is_first_team(x) && nation && human->get_nationality() == nation && plays_in_open_league(x) ? d : -1;
    case 3: {
        const TEAM_BASE *national_side = human->get_national_team();
        return is_first_team(x) && nation && national_side && national_side->get_nation() == nation &&
                       plays_in_open_league(x)
                   ? d
                   : -1;
    }
    case 4: {
        const CLUB *human_club = dynamic_cast<const CLUB *>(human->get_club());
        // The weakest of the five interests: it gives one segment further down, so 2 where d is 1
        // and 1 where d is 0.
        return is_first_team(x) && human_club && nation && human_club->get_nation() == nation &&
                       plays_in_open_league(x)
                   ? d + 1
                   : -1;
    }
    default:
        return -1;
    }
}

} // namespace

uint16_t MATCH_STATS_MANAGER::compute_capacity(int32_t groups_in_play, int32_t groups_in_full_detail)
{
    // Summed in 64 bits so that large counts cannot overflow before the bounds apply, and the
    // bounds make the final cast fit. Six groups with two in full detail give 3,000 + 7,000 =
    // 10,000; one plain group gives 500, raised to 5,000; eight groups all in full detail give
    // 32,000, cut to 30,000.
    const int64_t sum = 500LL * groups_in_play + 3500LL * groups_in_full_detail;
    if (sum < least_capacity)
        return least_capacity;
    if (sum > most_capacity)
        return most_capacity;
    return static_cast<uint16_t>(sum);
}

// Leaves the name untouched when it answers false. keep_match_file looks for the pre-match file
// under this name, so whoever writes that file must use the same form.
bool MATCH_STATS_MANAGER::get_snapshot_name(const MATCH_STATS &stats, FILE_NAME &name)
{
    const TEAM_BASE *home = stats.result.home_team;
    const TEAM_BASE *away = stats.result.away_team;
    if (!home || !away)
        return false;
    char text[64];
    std::snprintf(text, sizeof(text), "%d%d-%d%d", home->get_unique_id(), away->get_unique_id(), home->get_kind(),
                  away->get_kind());
    name = FILE_NAME(text);
    return true;
}

namespace {

// The one cache then answers for no number.
void forget_last_read(MATCH_STATS &cache)
{
    cache.clear(true);
    // Set after the clear so that -1 is what remains. Lookups ask the cache only for numbers from
    // 0 up, so it then matches none.
    cache.set_match_number(-1);
}

} // namespace

MATCH_STATS_MANAGER::MATCH_STATS_MANAGER() : cache(new MATCH_STATS)
{
    drop_cache();
    int32_t in_play = 0;
    int32_t full_detail = 0;
    if (const RULE_GROUP_MANAGER *groups = get_rule_group_manager())
        for (int32_t i = 0; i < groups->get_group_count(); ++i) {
            const RULE_GROUP *group = groups->get_group(i);
            if (!group || !group->get_settings() || !group->active)
                continue;
            // A group in full detail is counted here and again below, so it adds 4,000 to the
            // capacity in all.
            ++in_play;
            if (group->is_foreground())
                ++full_detail;
        }
    // The segments stay empty until reset shares this out or load brings stored ones.
    capacity = compute_capacity(in_play, full_detail);
}

MATCH_STATS_MANAGER::~MATCH_STATS_MANAGER()
{
    delete cache;
    delete history;
}

void MATCH_STATS_MANAGER::drop_cache()
{
    forget_last_read(*cache);
    // Only the labels go: the statistics objects stay allocated for keep_recent to fill again, and
    // a lookup does not reach them under -1.
    for (RECENT_STATS &entry : recent)
        entry.number = entry.chain = -1;
    recent_next = 0;
}

// The caller must have forgotten the number and the chain first; otherwise an older entry of the
// same number could be found before the new one.
void MATCH_STATS_MANAGER::keep_recent(int32_t number, int32_t chain, const MATCH_STATS &stats)
{
    // The ring is allocated with the first match kept, so a store that files nothing does not pay
    // for it.
    if (recent.empty())
        recent.resize(recent_count);
    if (recent_next < 0 || recent_next >= recent_count)
        recent_next = 0;
    RECENT_STATS &entry = recent[static_cast<size_t>(recent_next)];
    recent_next = recent_next + 1 == recent_count ? 0 : recent_next + 1;
    if (!entry.stats)
        entry.stats = std::make_unique<MATCH_STATS>();
    *entry.stats = stats;
    entry.stats->set_match_number(number);
    entry.number = number;
    entry.chain = chain;
}

void MATCH_STATS_MANAGER::forget_recent(int32_t number, int32_t chain)
{
    // A chain of -1 means that none is known yet, and then the number alone decides. A forgotten
    // entry leaves a gap in the ring, which is filled when recent_next comes round to it.
    for (RECENT_STATS &entry : recent)
        if (entry.number == number || (chain >= 0 && entry.chain == chain))
            entry.number = entry.chain = -1;
}

void MATCH_STATS_MANAGER::make_history_file()
{
    // The old description is destroyed before a new one is set up on the same folder and base
    // name.
    delete history;
    history = new HISTORY_FILE_DESC;
    history->setup(FOLDER(FOLDER::temporary_folder), history_base_name, MATCH_STATS::initialise());
    // Every settled match is filed here: the two files stay open from one to the next.
    history->keep_files_open(true);
}

void MATCH_STATS_MANAGER::reset()
{
    without_match_file.clear(false, true);
    // The index and the slot maps must be emptied together, since the maps hold positions in the
    // index.
    index.clear(false, true);
    for (auto &map : slot_maps)
        map.clear(false, true);
    make_history_file();
    int32_t start = 0;
    for (int32_t s = 0; s < segment_count; ++s) {
        // A capacity of 10,000 gives sizes 4,000, 3,000, 2,000 and 1,000 with starts 0, 4,000,
        // 7,000 and 9,000. The division rounds down, so the sizes cannot add up to more than the
        // capacity; with 5,001 the last number is simply not used. A capacity set later reshapes
        // the segments only at the next reset.
        segments[s].size = capacity * segment_tenths[s] / 10;
        segments[s].start = start;
        segments[s].next = 0;
        start += segments[s].size;
    }
    drop_cache();
}

bool MATCH_STATS_MANAGER::save(const FOLDER &folder) const
{
    // The history files travel with the save: closed, for the copy to find them whole.
    if (history)
        history->release_files();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("match_stats_cfg"), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, cfg_version, 0)) {
        report_error(true, "MATCH_STATS_MANAGER::save() - cannot open file", 0);
        return false;
    }
    // The order of the fields from here on is the file's format: load reads them back in the same
    // order, each list after its count.
    if (!file.write_unsigned_short(capacity) || !file.write_long(carried_value))
        return false;
    for (const SEGMENT &segment : segments)
        if (!file.write_long(segment.size) || !file.write_long(segment.start) || !file.write_long(segment.next))
            return false;
    if (!file.write_long(index.get_count()))
        return false;
    for (int32_t i = 0; i < index.get_count(); ++i)
        if (!file.write_long(index.get(i)))
            return false;
    for (const auto &map : slot_maps) {
        if (!file.write_long(map.get_count()))
            return false;
        for (int32_t k = 0; k < map.get_count(); ++k)
            if (!file.write_long(map.get(k)))
                return false;
    }
    // The result of closing counts too, so a save whose end fails is reported as failed.
    return file.close();
}

bool MATCH_STATS_MANAGER::load(const FOLDER &folder)
{
    // The loaded game's history and match files have come into the temporary folder,
    // refused or not.
    if (history)
        history->release_files();
    without_match_file.clear(false, true);
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("match_stats_cfg"), FILE_TYPE(".bwt"), FILE_STREAM::read_binary, cfg_version, 0)) {
        report_error(true, "MATCH_STATS_MANAGER::load() - cannot open file", 0);
        return false;
    }
    // Read whole into locals first: a damaged file must not leave half a store behind.
    const auto refuse = [] {
        report_error(true, "MATCH_STATS_MANAGER::load() - the file is damaged.", 0);
        return false;
    };
    // The bytes left bound each count read below before memory is taken for it: at 4 bytes an
    // entry, a damaged count cannot ask for more entries than the file could hold.
    const int64_t length = file.get_length();
    const auto bytes_left = [&] { return length - file.tell(); };
    uint16_t read_capacity = 0;
    int32_t read_value = 0;
    SEGMENT read_segments[segment_count];
    if (!file.read_short(read_capacity) || !file.read_long(read_value))
        return refuse();
    int64_t end_of_previous = 0;
    for (SEGMENT &segment : read_segments) {
        if (!file.read_long(segment.size) || !file.read_long(segment.start) || !file.read_long(segment.next))
            return refuse();
        // Segments in order, each at least one number, all inside the capacity.
        if (segment.size < 1 || segment.start < end_of_previous || segment.next < 0 || segment.next >= segment.size)
            return refuse();
        end_of_previous = static_cast<int64_t>(segment.start) + segment.size;
    }
    if (end_of_previous > read_capacity)
        return refuse();
    int32_t count = 0;
    if (!file.read_long(count) || count < 0 || count > bytes_left() / 4)
        return refuse();
    std::vector<int32_t> read_index(static_cast<size_t>(count));
    for (int32_t &id : read_index)
        if (!file.read_long(id))
            return refuse();
    std::vector<int32_t> read_maps[segment_count];
    for (int32_t s = 0; s < segment_count; ++s) {
        int32_t slots = 0;
        // A segment cannot have more filled slots than numbers.
        if (!file.read_long(slots) || slots < 0 || slots > bytes_left() / 4 || slots > read_segments[s].size)
            return refuse();
        // The ring fills slot by slot; once full it goes round.
        if (slots != read_segments[s].next && slots != read_segments[s].size)
            return refuse();
        read_maps[s].resize(static_cast<size_t>(slots));
        for (int32_t &position : read_maps[s])
            if (!file.read_long(position) || position < 0 || position >= count)
                return refuse();
    }
    file.close();

    // Everything has been checked by now and nothing below refuses, so the members are replaced as
    // a whole.
    capacity = read_capacity;
    carried_value = read_value;
    index.clear(false, true);
    for (const int32_t id : read_index)
        index.add(id);
    for (int32_t s = 0; s < segment_count; ++s) {
        segments[s] = read_segments[s];
        slot_maps[s].clear(false, true);
        for (const int32_t position : read_maps[s])
            slot_maps[s].add(position);
    }
    make_history_file();
    // Copies cached before the load belong to the previous game's matches, whose numbers may now
    // mean others.
    drop_cache();
    return true;
}

uint8_t MATCH_STATS_MANAGER::get_storage_segment(const MATCH_STATS &stats) const
{
    const TEAM_BASE *home = stats.result.home_team;
    const TEAM_BASE *away = stats.result.away_team;
    const uint8_t type = stats.result.fixture_kind;
    // Comes before the human sides are looked at: a match without full statistics goes to the last
    // segment whoever plays.
    if (!stats.full_match)
        return 3;
    if (is_human_side(home) || is_human_side(away))
        return 0;
    if (type == 10)
        return 0;
    // Moves the interests of types 0 and 1 one segment down. A side from the human's own league
    // puts a type 1 match in segment 1 and a type 2 match in segment 0.
    const int32_t d = type <= 1 ? 1 : 0;
    if (const HUMAN_NON_PLAYERS *registry = get_human_registry())
        for (int32_t i = 0; i < registry->get_count(); ++i) {
            const PERSON *human = registry->get_human(i);
            if (!human)
                continue;
            for (int32_t test = 0; test < interest_test_count; ++test)
                for (const TEAM_BASE *x : {home, away}) {
                    const int32_t segment = test_interest(test, human, x, d);
                    // The first human in registry order with an interest decides; those after are
                    // not asked.
                    if (segment >= 0)
                        return static_cast<uint8_t>(segment);
                }
            // Asked only after all five tests have failed for this human, as it goes through the
            // players of both sides.
            if (follows_a_player(stats, human))
                return static_cast<uint8_t>(d + 1);
        }
    // Reached when no human has an interest in the match, so the type decides, for type 2 together
    // with the sides' leagues.
    switch (type) {
    case 0:
    case 1:
        return 3;
    case 2:
        return get_league(home) && plays_in_open_league(away) ? 1 : 2;
    case 3:
        return 2;
    case 4:
    case 5:
    case 6:
    case 8:
        return 1;
    case 7:
    case 9:
    case 10:
        return 0;
    default:
        return 2;
    }
}

bool MATCH_STATS_MANAGER::store_match_stats(const MATCH &played, MATCH_STATS &stats, const MATCH *to_write)
{
    if (!history)
        return false;
    const int32_t s = get_storage_segment(stats);
    SEGMENT &segment = segments[s];
    const int32_t slot = segment.next;
    // With a segment that starts at 4,000 and next at 12, the match becomes number 4,012.
    const int32_t number = segment.start + slot;
    // Set before the record is written, so that the caller's statistics carry the number too and
    // replace_match_stats can later find the slot from them.
    stats.set_match_number(number);
    // The cache answers by number, and this number may just have changed hands; the
    // recent matches of other numbers and chains still read as they were kept.
    forget_last_read(*cache);

    STEP_ARRAY<int32_t, int32_t, 100> &map = slot_maps[s];
    int32_t list = -1;
    int32_t position = -1;
    bool reused = false;
    // A slot below the map's count was filled in an earlier round, so its chain is replaced and
    // the history does not grow by another one.
    if (slot < map.get_count()) {
        position = map.get(slot);
        if (position >= 0 && position < index.get_count()) {
            list = index.get(position);
            reused = true;
        }
    }
    // The match is read back at once by each who books its result: the cache holds it as
    // the chain's first record reads, so that the first of them need not open the files.
    // A slot's chain in use before holds this match alone.
    forget_recent(number, list);
    MATCH_STATS stored;
    // A reused slot keeps its place in the index while its chain is rewritten; a new slot gets a
    // chain appended. In both cases list names the slot's chain afterwards, and stored takes the
    // record as it reads back.
    const bool read_back = reused ? history->replace_chain(list, stats, &stored)
                                  : history->append_record(list, stats, nullptr, &stored);
    // Repeated because list may name another chain after the write than it did before.
    forget_recent(number, list);
    // The slot is entered even when the write failed. next moves on regardless, and the map must
    // grow in step with it, or later slots would be entered at the wrong place and load would
    // refuse the saved index.
    if (slot >= map.get_count()) {
        index.add(list);
        // The new chain's position is the index's last: with 7 entries before the add, it is 7.
        map.add(index.get_count() - 1);
    } else if (position >= 0 && position < index.get_count()) {
        // A slot whose chain could not be made before takes the one made now.
        index.set(list, position, false);
    }
    // Only when a read by the number would come to this chain.
    int32_t found_segment = -1;
    int32_t found_slot = -1;
    // The number must lead back to this very segment and slot, and below to this very chain.
    // Caching on less would let the cache answer differently from a read of the files.
    if (read_back && list >= 0 && find_slot(number, found_segment, found_slot) && found_segment == s &&
        found_slot == slot) {
        const int32_t at = map.get(slot);
        if (at >= 0 && at < index.get_count() && index.get(at) == list) {
            *cache = stored;
            cache->set_match_number(number);
            keep_recent(number, list, stored);
        }
    }
    // The slot after the last is 0 again, where the segment's oldest match lies: with size 500,
    // next goes from 499 to 0.
    segment.next = segment.next + 1 >= segment.size ? 0 : segment.next + 1;
    return keep_match_file(number, played, stats, to_write);
}

bool MATCH_STATS_MANAGER::keep_match_file(int32_t number, const MATCH &played, const MATCH_STATS &stats,
                                          const MATCH *to_write)
{
    // There is no mark to read for a number beyond the array's end, so the first quick-simulated
    // match there still goes through the deletion.
    const uint8_t *deleted = without_match_file.get_element_address(number);
    if (played.is_quick_simulation() && deleted && *deleted)
        return true;
    const FOLDER folder(FOLDER::temporary_folder);
    const FILE_NAME name = match_file_name(number);
    const FILE_TYPE type(".pkm");
    if (played.is_quick_simulation()) {
        // The number's former match may have left a file, which would otherwise be taken for this
        // match's.
        folder.delete_file(name, type);
        if (number >= 0)
            without_match_file.set(1, number, false);
        return true;
    }
    // Unmarked before a file is written or renamed, so that a later quick-simulated match under
    // this number deletes it. Should the writing fail, the cost is one needless deletion.
    if (deleted)
        without_match_file.set(0, number, false);
    if (to_write) {
        FILE_STREAM file;
        if (!file.open(folder, name, type, FILE_STREAM::write_binary, MATCH::file_version, 0))
            return false;
        if (!to_write->pack(file)) {
            file.close();
            return false;
        }
        return file.close();
    }
    // The former match's file goes first: that frees the name for the pre-match file, and no old
    // file stays under the number if the renaming fails.
    folder.delete_file(name, type);
    FILE_NAME snapshot;
    if (!get_snapshot_name(stats, snapshot))
        return false;
    return folder.rename_file(snapshot, type, name, type, folder);
}

// Counts on the segments lying in ascending order. segment and slot may have been written even
// when the answer is false, so callers must not use them then.
bool MATCH_STATS_MANAGER::find_slot(int32_t number, int32_t &segment, int32_t &slot) const
{
    if (number < 0)
        return false;
    segment = -1;
    for (int32_t s = 0; s < segment_count; ++s) {
        // A segment reaches up to the next one's start, and the last has no upper end here; the
        // slot count at the end refuses what lies beyond. With starts 0, 4,000, 7,000 and 9,000,
        // number 7,005 is slot 5 of segment 2 and is found once that segment has filled six slots.
        const bool below_next = s == segment_count - 1 || number < segments[s + 1].start;
        if (number >= segments[s].start && below_next) {
            segment = s;
            break;
        }
    }
    if (segment < 0)
        return false;
    slot = number - segments[segment].start;
    return slot < slot_maps[segment].get_count();
}

// Whatever the source, the answer is the one cache object, so a second lookup overwrites what the
// first returned. A caller that needs two matches at once must copy. A failed lookup leaves the
// cache with the match it held.
const MATCH_STATS *MATCH_STATS_MANAGER::find_match_stats(int32_t number)
{
    if (number >= 0 && cache->result.stats_key == number)
        return cache;
    if (number >= 0)
        for (const RECENT_STATS &entry : recent)
            if (entry.number == number && entry.stats) {
                *cache = *entry.stats;
                return cache;
            }
    int32_t s = 0;
    int32_t slot = 0;
    if (!history || !find_slot(number, s, slot))
        return nullptr;
    // A position outside the index would read another match's statistics.
    const int32_t position = slot_maps[s].get(slot);
    if (position < 0 || position >= index.get_count())
        return nullptr;
    // The factory makes a MATCH_STATS for each record read, which is what allows the cast of the
    // first one below. The list is owned here and freed on every way out.
    std::unique_ptr<HISTORY_RECORD_LIST> list(
        history->read_chain(index.get(position), []() -> DATA_STREAM_CLIENT * { return new MATCH_STATS; }));
    if (!list || list->get_count() == 0)
        return nullptr;
    *cache = *static_cast<MATCH_STATS *>(list->get(0));
    // The cache answers by the number it was read for, whatever a damaged record says.
    cache->set_match_number(number);
    return cache;
}

// The statistics passed must not be the store's own copy from find_match_stats: the cache is
// cleared before the record is written, and the figures would be lost with it. Pass a separate
// copy, as get_match_stats gives.
bool MATCH_STATS_MANAGER::replace_match_stats(const MATCH_STATS &stats)
{
    const int32_t number = stats.get_match_number();
    int32_t s = -1;
    int32_t slot = -1;
    if (!history || !find_slot(number, s, slot) || slot >= slot_maps[s].get_count())
        return false;
    const int32_t position = slot_maps[s].get(slot);
    if (position < 0 || position >= index.get_count())
        return false;
    int32_t list = index.get(position);
    // The slot was entered without a chain because its write had failed, so there is no record to
    // replace.
    if (list < 0)
        return false;
    // Only this chain is rewritten.
    forget_last_read(*cache);
    forget_recent(number, list);
    MATCH_STATS stored;
    const bool written = history->replace_chain(list, stats, &stored);
    // Asked again for the same reason as in store_match_stats: the chain may be another one after
    // the write.
    forget_recent(number, list);
    // The chain keeps its slot; a failed write leaves nothing cached to answer wrongly.
    index.set(list, position, false);
    if (written) {
        *cache = stored;
        cache->set_match_number(number);
    }
    return written;
}

bool MATCH_STATS_MANAGER::get_match_stats(int32_t number, MATCH_STATS &stats)
{
    const MATCH_STATS *found = find_match_stats(number);
    if (!found)
        return false;
    if (&stats != found)
        stats = *found;
    return true;
}

MATCH *MATCH_STATS_MANAGER::load_match(int32_t number, const MATCH_STATS &stats) const
{
    if (number < 0)
        return nullptr;
    FILE_STREAM file;
    if (!file.open(FOLDER(FOLDER::temporary_folder), match_file_name(number), FILE_TYPE(".pkm"),
                   FILE_STREAM::read_binary, 0, 0))
        return nullptr;
    if (file.get_version() < MATCH::lowest_read_version)
        return nullptr;
    // Held by a smart pointer so that each refusal below frees the half-read or unwanted match;
    // only the release at the end hands it to the caller.
    auto match = std::make_unique<MATCH>();
    if (!match->unpack(file))
        return nullptr;
    // The number may have passed to a newer match since the statistics were filed.
    const TEAM_BASE *home = stats.result.home_team;
    const TEAM_BASE *away = stats.result.away_team;
    // The order of the sides counts: the return match of the same two teams has them the other way
    // round and is refused.
    if (!home || !away || match->teams[0]->team != home || match->teams[1]->team != away)
        return nullptr;
    return match.release();
}

std::unique_ptr<MATCH_STATS> read_result_match_stats(const RESULT &result)
{
    // A negative key marks a result without a stored match and is not taken to the store.
    COMP_MANAGER *manager = result.stats_key >= 0 ? get_comp_manager() : nullptr;
    MATCH_STATS_MANAGER *store = manager ? manager->get_match_stats_manager() : nullptr;
    if (!store)
        return nullptr;
    // Made as a copy: a blank record assigned from the stored one would come out the same.
    const MATCH_STATS *found = store->find_match_stats(result.stats_key);
    // The copy belongs to the caller and outlasts later calls on the store, unlike the cache it is
    // taken from.
    return found ? std::make_unique<MATCH_STATS>(*found) : nullptr;
}

bool RESULT::load_match_stats(MATCH_STATS &stats) const
{
    const std::unique_ptr<MATCH_STATS> stored = read_result_match_stats(*this);
    // A result keeps its number after the ring has given that number to a newer match. The date
    // tells the two apart, and on a mismatch the caller's statistics stay as they were.
    if (!stored || stored->result.date.get_value() != date.get_value())
        return false;
    stats = *stored;
    return true;
}

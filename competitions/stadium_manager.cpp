/*
 * Keeps a list of stadiums paired with their nations, picks the ground a fixture is played at, and
 * carries out dated stadium moves and rebuilds. The list is sorted by nation, so a venue search
 * finds a nation's first entry by bisection and then walks that nation's run. Venue lookups read
 * the flags on a ground and the rows of the change table to see which ground stands in on the
 * fixture's date. Those flags are set by apply_changes_at_start, which also works out the date on
 * which daily_step next has something to do. Saving and loading cover the list and that date,
 * while the changes themselves stay in the database table.
 */
#include "competitions/stadium_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/host_comp_choice.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <cstdlib>

namespace {

// Given to open for both writing and reading, so the two sides of the save format stay in step.
constexpr int16_t file_version = 1;
constexpr int32_t national_ground_id = 102984;
constexpr int32_t national_ground_nation_id = 765;
// Both states of a ground under change; a ground with neither bit skips the search of the change
// table.
constexpr uint8_t change_flags = stadium_change_flags::pending | stadium_change_flags::begun;

// Gives -1, 0 or 1 for earlier, same or later. The year decides before the day, so day 300 of 2030
// comes before day 5 of 2031.
int compare_dates(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year() ? -1 : 1;
    if (a.get_day_of_year() != b.get_day_of_year())
        return a.get_day_of_year() < b.get_day_of_year() ? -1 : 1;
    return 0;
}

QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

DATABASE_TABLE *get_change_table()
{
    DATABASE *database = get_database();
    return database ? database->get_table(table_ids::stadium_changes) : nullptr;
}

// The sort and the search both use this key, and they must agree. No nation gives -1, which sorts
// ahead of every real index.
int32_t get_nation_order(const NATION *nation)
{
    return nation ? nation->get_index() : -1;
}

// Orders by nation index, then the nation's national stadium, then larger capacity first. Place
// numbers in pick_nation_ground count along this order, so changing it changes which ground a host
// place means. The arguments point at array slots that hold pointers, hence the double
// indirection. Both entries need a stadium, which build_choices and load make sure of.
int compare_choices(const void *a, const void *b)
{
    const STADIUM_CHOICE *x = *static_cast<STADIUM_CHOICE *const *>(a);
    const STADIUM_CHOICE *y = *static_cast<STADIUM_CHOICE *const *>(b);
    const int32_t nx = get_nation_order(x->nation);
    const int32_t ny = get_nation_order(y->nation);
    if (nx != ny)
        return nx < ny ? -1 : 1;
    const bool x_national = x->nation && x->nation->get_national_stadium() == x->stadium;
    const bool y_national = y->nation && y->nation->get_national_stadium() == y->stadium;
    if (x_national != y_national)
        return x_national ? -1 : 1;
    if (x->stadium->capacity != y->stadium->capacity)
        return x->stadium->capacity > y->stadium->capacity ? -1 : 1;
    return 0;
}

// A ground a dated change replaces: its temporary ground from the change's first date, the
// new ground from its second. Only grounds marked at the new game are looked up.
STADIUM *get_ground_by_date(STADIUM *ground, const QV_SHORT_DATE &date)
{
    if (!ground || !(ground->flags & change_flags))
        return ground;
    const STADIUM_CHANGE *change = STADIUM_MANAGER::find_change_of_stadium(ground);
    if (!change)
        return ground;
    if (compare_dates(date, change->start_date) < 0)
        return ground;
    // From the start date up to the day before the end date the temporary ground is the answer,
    // even when there is none. The caller then gets null and has to look elsewhere.
    if (compare_dates(date, change->end_date) < 0)
        return change->temporary_stadium.get();
    STADIUM *replacement = change->new_stadium.get();
    return replacement ? replacement : ground;
}

// Whether a ground can be picked from a nation's list on the date. A pending ground is open up to
// and including the start date, and a begun one opens again on the end date. With no change row to
// give the dates, a begun ground counts as closed and a pending one as open.
bool is_available(const STADIUM &ground, const QV_SHORT_DATE &date)
{
    if (!(ground.flags & change_flags))
        return true;
    const STADIUM_CHANGE *change = STADIUM_MANAGER::find_change_of_stadium(&ground);
    const bool begun = ground.flags & stadium_change_flags::begun;
    if (!change)
        return !begun;
    if (begun)
        return compare_dates(date, change->end_date) >= 0;
    return compare_dates(date, change->start_date) <= 0;
}

STADIUM *get_team_ground(const TEAM_BASE *side)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_stadium() : nullptr;
}

NATION *get_side_nation(const TEAM_BASE *side)
{
    return side ? side->get_nation() : nullptr;
}

// Every side of the team's club or nation standing at the old ground goes to the new one;
// a nation's senior side takes the nation's national ground along.
void move_side(TEAM_BASE *side, STADIUM *from, STADIUM *to)
{
    TEAM_CONTAINER *owner = side ? side->get_owner() : nullptr;
    if (!owner)
        return;
    // The national ground is set whether or not the side itself stood at the old ground; the loop
    // below moves only teams that did.
    if (side->get_kind() == TEAM_BASE::first_team && side->is_national()) {
        if (auto *nation = dynamic_cast<NATION *>(owner))
            nation->set_national_stadium(to);
    }
    for (int32_t i = 0; i < owner->get_team_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(owner->get_team(i));
        if (team && team->get_stadium() == from)
            team->set_stadium(to);
    }
}

// Keeps the two capacity fields equal.
void set_capacity(STADIUM *ground, int32_t value)
{
    if (!ground)
        return;
    ground->capacity = value;
    ground->second_capacity = value;
}

void clear_change_flags(STADIUM *ground)
{
    if (ground)
        ground->flags &= static_cast<uint8_t>(~change_flags);
}

} // namespace

bool STADIUM_CHOICE::pack(DATA_STREAM &stream) const
{
    return DATABASE::write_record_reference_16(stadium, stream) && DATABASE::write_record_reference_16(nation, stream);
}

// Both indexes are read before anything else, so the stream ends up past the entry whatever they
// name. An index that is negative or past the table's end leaves its pointer null and still
// answers true; false means only that the read failed. The caller has to check both pointers.
bool STADIUM_CHOICE::unpack(DATA_STREAM &stream)
{
    int16_t stadium_index = -1;
    int16_t nation_index = -1;
    if (!stream.read_short(stadium_index) || !stream.read_short(nation_index))
        return false;
    stadium = nullptr;
    nation = nullptr;
    DATABASE *database = get_database();
    if (!database)
        return true;
    const DATABASE_TABLE *stadiums = database->get_table(table_ids::stadiums);
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    if (stadium_index >= 0 && stadiums && stadium_index < stadiums->get_count())
        stadium = dynamic_cast<STADIUM *>(stadiums->get_record(stadium_index));
    if (nation_index >= 0 && nations && nation_index < nations->get_count())
        nation = dynamic_cast<NATION *>(nations->get_record(nation_index));
    return true;
}

void STADIUM_MANAGER::sort_choices()
{
    if (get_count() >= 2)
        sort(compare_choices);
}

// A lower-bound search: it narrows to the first entry whose key is not below the nation's, which
// is the start of that nation's run. It relies on the list being sorted by nation. The final test
// tells a real match from the place where a nation without grounds would have stood, and gives -1
// for the latter.
int32_t STADIUM_MANAGER::find_first_of_nation(const NATION *nation) const
{
    const int32_t key = get_nation_order(nation);
    int32_t low = 0;
    int32_t high = get_count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (get_nation_order(get(middle)->nation) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low < get_count() && get(low)->nation == nation ? low : -1;
}

// Scans the table in order and answers with the first change whose old stadium is this one, so a
// second change for the same ground is not seen while the first is in the table.
STADIUM_CHANGE *STADIUM_MANAGER::find_change_of_stadium(const STADIUM *stadium)
{
    const DATABASE_TABLE *changes = get_change_table();
    for (int32_t i = 0; stadium && changes && i < changes->get_count(); ++i) {
        auto *change = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(i));
        if (change && change->old_stadium.get() == stadium)
            return change;
    }
    return nullptr;
}

// Sets the venue from a code. Some codes settle it directly and return; the others leave the
// switch with a nation and a place for pick_nation_ground. A place of -1 asks for the best-scoring
// ground, and 0 or more for the ground at that position. A code outside the known ones leaves the
// venue empty.
void STADIUM_MANAGER::choose_fixture_venue(FIXTURE *fixture, uint8_t venue_code)
{
    if (!fixture)
        return;
    fixture->venue = nullptr;
    if (venue_code == venue_codes::competition_choice) {
        if (fixture->competition && fixture->competition->choose_venue(fixture, venue_code))
            return;
        // A code that still asks for the competition's choice becomes the home ground; any other
        // value goes to the switch as it is.
        if (venue_code == venue_codes::competition_choice)
            venue_code = venue_codes::home_ground;
    }
    NATION *nation = get_side_nation(fixture->home_team);
    int32_t place = -1;
    switch (venue_code) {
    case venue_codes::home_ground:
        fixture->venue = get_ground_by_date(get_team_ground(fixture->home_team), fixture->date);
        // A club side ends here even without a ground. Only a national side with none goes on to
        // the search of its nation's grounds.
        if (fixture->venue || !fixture->home_team || !fixture->home_team->is_national())
            return;
        break;
    case venue_codes::national_ground: {
        const TEAM_BASE *national_side = nation ? nation->get_team(0) : nullptr;
        fixture->venue = get_ground_by_date(get_team_ground(national_side), fixture->date);
        // Tried only for a home side that is not national, in this one nation, when the nation's
        // first team gave no ground. Failing that too, the nation's list is searched.
        if (!fixture->venue && fixture->home_team && !fixture->home_team->is_national() && nation &&
            nation->get_unique_id() == national_ground_nation_id) {
            const DATABASE *database = get_database();
            const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
            fixture->venue = stadiums ? dynamic_cast<STADIUM *>(stadiums->find_by_id(national_ground_id)) : nullptr;
        }
        if (fixture->venue)
            return;
        break;
    }
    case venue_codes::neutral_ground:
    case venue_codes::neutral_ground_alt:
        break;
    case venue_codes::host_stadium:
        fixture->venue = fixture->competition ? fixture->competition->get_host_stadium() : nullptr;
        return;
    default: {
        if (venue_code < venue_codes::first_host_place || venue_code > venue_codes::last_host_place)
            return;
        const HOST_COMP_CHOICE *hosts = fixture->competition ? fixture->competition->get_host_choice(false) : nullptr;
        if (!hosts) {
            nation = fixture->competition ? fixture->competition->get_nation() : nullptr;
            place = venue_code - venue_codes::first_host_place;
        } else if (!hosts->co_host) {
            nation = hosts->host;
            place = venue_code - venue_codes::first_host_place;
        } else if ((venue_code - venue_codes::first_host_place) % 2 == 0) {
            // With two hosts the places alternate between them. Offsets 0, 2 and 4 give the host's
            // places 0, 1 and 2, and offsets 1, 3 and 5 give the co-host's places 0, 1 and 2.
            nation = hosts->host;
            place = (venue_code - venue_codes::first_host_place) / 2;
        } else {
            nation = hosts->co_host;
            place = (venue_code - venue_codes::first_host_place - 1) / 2;
        }
        break;
    }
    }
    pick_nation_ground(fixture, nation, place);
    // Reached only by fixtures that went through pick_nation_ground, and set even when it found no
    // ground.
    fixture->full_average = 1;
}

// Walks the nation's run in the sorted list and counts only grounds available on the fixture's
// date. With a place of 0 or more the ground at that count is taken: if the first of four is
// closed, place 1 gives the third. A place past the available grounds leaves no venue.
void STADIUM_MANAGER::pick_nation_ground(FIXTURE *fixture, NATION *nation, int32_t place)
{
    if (!fixture)
        return;
    fixture->venue = nullptr;
    const NATION *home_nation = get_side_nation(fixture->home_team);
    const bool same_nation = home_nation && home_nation == get_side_nation(fixture->away_team);
    const int32_t first = nation ? find_first_of_nation(nation) : -1;
    if (first < 0)
        return;
    STADIUM *best = nullptr;
    int32_t best_score = 0;
    int32_t counted = 0;
    for (int32_t i = first; i < get_count() && get(i)->nation == nation; ++i) {
        STADIUM *ground = get(i)->stadium;
        if (!ground || !is_available(*ground, fixture->date))
            continue;
        if (counted == place) {
            fixture->venue = ground;
            return;
        }
        ++counted;
        if (place != -1)
            continue;
        const int32_t score = score_venue(*fixture, ground, same_nation);
        // The strict comparison keeps the earlier ground on a tie, so the national stadium and
        // then the larger ground win. It also shuts out a score of 0, which is what either side's
        // own ground gets.
        if (score > best_score) {
            best_score = score;
            best = ground;
        }
    }
    fixture->venue = place == -1 ? best : nullptr;
}

// Rates a ground by how its city lies between the two sides' cities, then scales that by how its
// capacity compares with the expected crowd. The result is 0 only for no ground or a ground
// belonging to either side, since the lowest other score is 10000 * 0.1 = 1000.
int32_t STADIUM_MANAGER::score_venue(const FIXTURE &fixture, const STADIUM *ground, bool same_nation) const
{
    if (!ground)
        return 0;
    const STADIUM *home_ground = get_team_ground(fixture.home_team);
    const STADIUM *away_ground = get_team_ground(fixture.away_team);
    if (ground == home_ground || ground == away_ground)
        return 0;
    int32_t v = 100000;
    const CITY *home_city = home_ground ? home_ground->get_city() : nullptr;
    const CITY *away_city = away_ground ? away_ground->get_city() : nullptr;
    const CITY *city = ground->get_city();
    // Distance counts only for two sides of one nation with all three cities known; otherwise the
    // base of 100000 stands.
    if (same_nation && home_city && away_city && city) {
        const int64_t h = home_city->get_distance(*away_city);
        const int64_t a = home_city->get_distance(*city);
        const int64_t b = away_city->get_distance(*city);
        // Cities this close get fixed bands. Limits in proportion to the distance would shrink to
        // nothing, and for two sides of one city no ground could come under them.
        if (h < 30) {
            if (a < 15 && b < 15)
                v = 200000;
            else if (a < 30 && b < 30)
                v = 180000;
            else if (a < 50 && b < 50)
                v = 80000;
            else if (a < 100 && b < 100)
                v = 40000;
            else
                v = 10000;
        } else {
            // The limits grow with the distance between the cities, and both sides must be within
            // them. For cities 60 apart they are about 35.3 and 50: a ground 30 and 32 away scores
            // 200000, one 40 and 45 away keeps 100000, and one 55 from either side drops to 50000.
            const double near = double(h) * 0.5882352941176471;
            const double far = double(h) * 0.8333333333333334;
            if (a < near && b < near)
                v = 200000;
            else if (!(a < far && b < far))
                v = 50000;
        }
    }
    // Two club crowds may each be near the 32-bit limit.
    int64_t estimate = 60000;
    // Only when both sides belong to clubs do their average crowds replace the default of 60000,
    // and their sum is then raised to at least 5000.
    const CLUB *home_club = fixture.home_team ? dynamic_cast<const CLUB *>(fixture.home_team->get_owner()) : nullptr;
    const CLUB *away_club = fixture.away_team ? dynamic_cast<const CLUB *>(fixture.away_team->get_owner()) : nullptr;
    if (home_club && away_club) {
        estimate = int64_t(home_club->average_attendance) + int64_t(away_club->average_attendance);
        if (estimate < 5000)
            estimate = 5000;
    }
    const int64_t capacity = ground->capacity;
    const double e = double(estimate);
    // Room to spare doubles the score, and a shortfall cuts it in steps. With 40000 expected,
    // 45000 seats give twice v, exactly 40000 give v, 30000 give 0.9 of it, 25000 give 0.7 and
    // 10000 give 0.1.
    if (capacity > estimate)
        return 2 * v;
    if (double(capacity) < 0.3 * e)
        return static_cast<int32_t>(v * 0.1);
    if (double(capacity) < 0.5 * e)
        return static_cast<int32_t>(v * 0.3);
    if (double(capacity) < 0.7 * e)
        return static_cast<int32_t>(v * 0.7);
    if (double(capacity) < 0.9 * e)
        return static_cast<int32_t>(v * 0.9);
    return v;
}

// Makes the list afresh from the stadium table. Grounds without a nation are left out, as the
// search by nation could not reach them. The sort has to come last, because the search depends on
// it.
void STADIUM_MANAGER::build_choices()
{
    clear(true, true);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *stadiums = database ? database->get_table(table_ids::stadiums) : nullptr;
    for (int32_t i = 0; stadiums && i < stadiums->get_count(); ++i) {
        auto *ground = dynamic_cast<STADIUM *>(stadiums->get_record(i));
        NATION *nation = ground ? ground->get_nation() : nullptr;
        if (nation)
            add(new STADIUM_CHOICE(ground, nation));
    }
    sort_choices();
}

// Brings each changing ground into line with today's date: pending before the start date, begun
// from then until the end date. For a change already past its end date, a move is carried out here
// and its ground stays marked as begun, so date lookups still lead to the new ground; other kinds
// have their flags cleared. Pending and begun are never left set together.
void STADIUM_MANAGER::apply_changes_at_start()
{
    const QV_SHORT_DATE today = get_today();
    const DATABASE_TABLE *changes = get_change_table();
    for (int32_t i = 0; changes && i < changes->get_count(); ++i) {
        auto *change = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(i));
        STADIUM *from = change ? change->old_stadium.get() : nullptr;
        if (!from)
            continue;
        if (compare_dates(today, change->start_date) < 0) {
            from->flags = static_cast<uint8_t>((from->flags | stadium_change_flags::pending) & ~stadium_change_flags::begun);
        } else if (compare_dates(today, change->end_date) < 0) {
            from->flags = static_cast<uint8_t>((from->flags | stadium_change_flags::begun) & ~stadium_change_flags::pending);
        } else if (change->change_kind == stadium_change_kinds::move) {
            from->flags = static_cast<uint8_t>((from->flags | stadium_change_flags::begun) & ~stadium_change_flags::pending);
            if (TEAM_BASE *side = change->team.get())
                move_side(side, from, change->new_stadium.get());
        } else {
            clear_change_flags(from);
        }
    }
    compute_next_change_date();
}

// Acts only when today is exactly next_change_date, so it must be called on every day. If that
// date is passed over, the comparison fails on the days after it.
void STADIUM_MANAGER::daily_step()
{
    const QV_SHORT_DATE today = get_today();
    if (compare_dates(today, next_change_date) != 0)
        return;
    DATABASE_TABLE *changes = get_change_table();
    bool removed = false;
    // Finished rows are emptied during the loop and the table is compacted once afterwards, so the
    // indexes still to be visited stay valid.
    for (int32_t i = changes ? changes->get_count() - 1 : -1; i >= 0; --i) {
        auto *change = dynamic_cast<STADIUM_CHANGE *>(changes->get_record(i));
        if (!change || (compare_dates(change->start_date, today) != 0 && compare_dates(change->end_date, today) != 0))
            continue;
        if (carry_out_change(*change)) {
            changes->set_record(nullptr, i, true);
            removed = true;
        }
    }
    if (removed)
        changes->compact();
    compute_next_change_date();
}

// Does what today's date calls for and answers true when the change is finished, upon which
// daily_step removes its row. A change lasting several days answers false on its start date and
// keeps its row for the end date. One that starts and ends on the same date is completed in a
// single call. A kind that is neither a move nor a rebuild does nothing and is dropped.
bool STADIUM_MANAGER::carry_out_change(STADIUM_CHANGE &change)
{
    const QV_SHORT_DATE today = get_today();
    const bool first_day = compare_dates(today, change.start_date) == 0;
    const bool one_day = compare_dates(change.start_date, change.end_date) == 0;
    STADIUM *from = change.old_stadium.get();
    STADIUM *to = change.new_stadium.get();
    STADIUM *temporary = change.temporary_stadium.get();
    TEAM_BASE *side = change.team.get();
    if (change.change_kind == stadium_change_kinds::move) {
        if (first_day && !one_day)
            return false;
        if (first_day) {
            if (side)
                move_side(side, from, to);
            return true;
        }
        // Nothing put the sides on the temporary ground: it was only looked up by date, so
        // they still stand at the old ground.
        if (side) {
            move_side(side, from, to);
            // Any of the owner's teams that have the temporary ground as their own are brought
            // along as well.
            if (temporary)
                move_side(side, temporary, to);
        }
        clear_change_flags(to);
        return true;
    }
    if (change.change_kind == stadium_change_kinds::rebuild) {
        if (first_day && !one_day)
            return false;
        // The new capacity takes effect on the end date, or on the only day of a one-day change;
        // until then the old figure stands.
        set_capacity(from, change.new_capacity);
        if (first_day) {
            clear_change_flags(to);
            return true;
        }
        if (side && temporary)
            move_side(side, temporary, from);
        clear_change_flags(from);
        return true;
    }
    return true;
}

// Finds the earliest start or end date strictly after today. On day 100 of a year, changes running
// from day 90 to 150 and from day 120 to 200 give day 120. Leaving today out keeps daily_step from
// meeting the same date again.
void STADIUM_MANAGER::compute_next_change_date()
{
    const QV_SHORT_DATE today = get_today();
    // A date far ahead that real ones come before; with no change to come it stays, and daily_step
    // does nothing.
    next_change_date = QV_SHORT_DATE(1, 5000);
    const DATABASE_TABLE *changes = get_change_table();
    for (int32_t i = 0; changes && i < changes->get_count(); ++i) {
        const auto *change = dynamic_cast<const STADIUM_CHANGE *>(changes->get_record(i));
        if (!change)
            continue;
        for (const QV_SHORT_DATE &date : {change->start_date, change->end_date}) {
            if (compare_dates(date, next_change_date) < 0 && compare_dates(date, today) > 0)
                next_change_date = date;
        }
    }
}

// Writes a 32-bit count, two 16-bit record indexes for each entry, then the day and year of the
// next change in 16 bits each. load reads the same order and sizes.
bool STADIUM_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("stadium"), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "STADIUM_MANAGER::save() - cannot open save file", 0);
        return false;
    }
    bool written = file.write_long(get_count());
    for (int32_t i = 0; written && i < get_count(); ++i)
        written = get(i)->pack(file);
    written = written && file.write_short(next_change_date.get_day_of_year()) &&
              file.write_unsigned_short(next_change_date.get_year());
    // The close comes first in the expression so that it runs even after a failed write, and a
    // failed close also counts as a failed save.
    written = file.close() && written;
    if (!written)
        report_error(true, "STADIUM_MANAGER::save() - cannot write save file", 0);
    return written;
}

// Reads everything into a local list first and replaces the held one only after the whole file has
// been read, so a failed load leaves the manager as it was.
bool STADIUM_MANAGER::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("stadium"), FILE_TYPE(".bwt"), FILE_STREAM::read_binary, file_version, 0)) {
        report_error(true, "STADIUM_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    constexpr int32_t entry_size = 4;
    constexpr int32_t date_size = 4;
    const int32_t length = file.get_length();
    int32_t count = 0;
    // The count is held to what the file's length can contain before anything is allocated: a
    // length of 48 leaves room for at most (48 - 4 - 4) / 4 = 10 entries. The length is tested
    // before the division so that a very short file cannot give a negative limit.
    bool read = file.read_long(count) && count >= 0 && length >= 4 + date_size &&
                count <= (length - 4 - date_size) / entry_size;
    DEL_STEP_ARRAY<STADIUM_CHOICE *, int32_t, 50> entries;
    for (int32_t i = 0; read && i < count; ++i) {
        auto *entry = new STADIUM_CHOICE;
        read = entry->unpack(file);
        // An entry naming a record the world no longer has cannot be chosen.
        if (read && entry->stadium && entry->nation)
            entries.add(entry);
        else
            delete entry;
    }
    int16_t day = 0;
    uint16_t year = 0;
    read = read && file.read_short(day) && file.read_short(year);
    file.close();
    if (!read) {
        report_error(true, "STADIUM_MANAGER::load() - cannot read save file", 0);
        return false;
    }
    clear(true, true);
    bool ordered = true;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        STADIUM_CHOICE *entry = entries.get(i);
        // Only the order of nations is checked. Within a nation the saved order is kept, so host
        // places mean the same grounds after a load even if capacities have changed since the
        // sort.
        if (i > 0 && get_nation_order(get(i - 1)->nation) > get_nation_order(entry->nation))
            ordered = false;
        add(entry);
    }
    // The entries now belong to the manager's list, so the local one must let go of the pointers
    // without deleting them.
    entries.clear(false, true);
    // The search by nation needs the order; only a damaged file breaks it.
    if (!ordered)
        sort_choices();
    next_change_date = QV_SHORT_DATE(day, year);
    return true;
}

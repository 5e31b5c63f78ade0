/*
 * Keeps one competition's team and player entries, finds or makes them, sorts them, turns them
 * into category values, and writes and reads them. A team finds its entry through a link held on
 * the team, so the code that makes, deletes or reads team entries must keep both ends in step.
 * Player entries carry ids instead and are found by binary search, which holds only while the list
 * is in id order; the player sort key records whether it is. Category sorts reach the statistics
 * through one file-level pointer set for the length of the sort. The write and read helpers come
 * in pairs that must agree field by field.
 */
#include "competitions/comp_stats.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_file_version.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <initializer_list>

namespace {

// Team reference (mode byte and 32-bit index), strength, four positions, games, home
// games, attendance, the three forms, four runs and nine goal and card counts.
constexpr int32_t least_entry_bytes = 5 + 2 + 4 + 1 + 1 + 4 + 3 * form_length + 4 * 12 + 9;
// Two ids, fourteen counts, the rating sum, the result byte, six 16-bit counts, minutes.
constexpr int32_t least_person_bytes = 4 + 4 + 14 + 2 + 1 + 6 * 2 + 4;

// A template, so that each kind gives a plain function with the signature the sort expects and the
// kind needs no shared variable.
template <int32_t KIND> int compare_position(const void *a, const void *b)
{
    const TEAM_COMP_STATS *first = *static_cast<TEAM_COMP_STATS *const *>(a);
    const TEAM_COMP_STATS *second = *static_cast<TEAM_COMP_STATS *const *>(b);
    // The signed reading decides the order: bytes 1, 255 and 0 become 1, -1 and 0, and so sort as
    // 255, 0, 1.
    const int8_t x = static_cast<int8_t>(first->positions[KIND]);
    const int8_t y = static_cast<int8_t>(second->positions[KIND]);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Indexed by position kind, so the entries must stay in kind order. A kind added to position_kinds
// without a function here would leave a null pointer in the table.
int (*const position_orders[position_kinds::count])(const void *, const void *) = {
    compare_position<0>, compare_position<1>, compare_position<2>, compare_position<3>};

// Guards the index into position_orders, which has no bounds check of its own.
bool is_position_kind(int32_t kind)
{
    return kind >= 0 && kind < position_kinds::count;
}

// The statistics being sorted by category, whose sort key the orders read.
const COMP_STATS *sorting = nullptr;

int32_t team_id(const TEAM_COMP_STATS *entry)
{
    return entry->team ? entry->team->get_unique_id() : -1;
}

// Orders by the value of the current team sort key, then by team id, so teams level on a value
// still come out in a fixed order. Callable only while sorting is set, as sort_team_stats does.
int compare_team_category(const void *a, const void *b)
{
    const TEAM_COMP_STATS *first = *static_cast<TEAM_COMP_STATS *const *>(a);
    const TEAM_COMP_STATS *second = *static_cast<TEAM_COMP_STATS *const *>(b);
    const uint8_t key = sorting->get_team_sort_key();
    // With by_id the values are skipped and the ids alone decide.
    if (key != stats_sort_keys::by_id) {
        const float x = TEAM_COMP_STATS::get_category_value(first, key);
        const float y = TEAM_COMP_STATS::get_category_value(second, key);
        if (x != y) {
            // Goals conceded (11) and the position categories (18 up) put the small value first,
            // the others the large one. With values 3 and 5, key 11 gives true == true, so -1 and
            // the 3 leads; key 10 gives true == false, so 1 and the 5 leads.
            const bool smaller_first = key == 11 || key >= 18;
            return (x < y) == smaller_first ? -1 : 1;
        }
    }
    // Entries without a team go last.
    if (!first->team || !second->team)
        return first->team ? -1 : (second->team ? 1 : 0);
    const int32_t x = team_id(first);
    const int32_t y = team_id(second);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The player counterpart of compare_team_category: large values first, except for key 18, goals
// conceded per appearance, where the small value leads. Equal values fall back to the person id.
int compare_person_category(const void *a, const void *b)
{
    const PERSON_COMP_STATS *first = *static_cast<PERSON_COMP_STATS *const *>(a);
    const PERSON_COMP_STATS *second = *static_cast<PERSON_COMP_STATS *const *>(b);
    const uint8_t key = sorting->get_person_sort_key();
    if (key != stats_sort_keys::by_id) {
        // Each of these calls also walks the team entries to find the games of the player's team,
        // so a comparison costs more than it looks.
        const float x = sorting->get_person_category_value(first, key);
        const float y = sorting->get_person_category_value(second, key);
        if (x != y)
            return (x < y) == (key == 18) ? -1 : 1;
    }
    return first->person_id < second->person_id ? -1 : (first->person_id > second->person_id ? 1 : 0);
}

// Must give the same ascending order that the binary search in get_person_stats assumes. It reads
// nothing from sorting, so that pointer need not be set for it.
int compare_person_id(const void *a, const void *b)
{
    const PERSON_COMP_STATS *first = *static_cast<PERSON_COMP_STATS *const *>(a);
    const PERSON_COMP_STATS *second = *static_cast<PERSON_COMP_STATS *const *>(b);
    return first->person_id < second->person_id ? -1 : (first->person_id > second->person_id ? 1 : 0);
}

// Adds up the form codes. Taking the array by reference keeps its length in the type, so an array
// of another size does not compile.
int32_t form_sum(const int8_t (&form)[form_length])
{
    int32_t sum = 0;
    for (const int8_t code : form)
        sum += code;
    return sum;
}

// Stops at the first failed write. read_run takes the three values in the same order.
bool write_run(DATA_STREAM &stream, const TEAM_RUN &run)
{
    return stream.write_long(run.length) && run.start_date.pack(stream) && run.end_date.pack(stream);
}

bool read_run(DATA_STREAM &stream, TEAM_RUN &run)
{
    return stream.read_long(run.length) && run.start_date.unpack(stream) && run.end_date.unpack(stream);
}

// The field order here is the stream format: read_team_entry must follow it, and least_entry_bytes
// must be changed along with any field added or dropped. False at the first failed write, with the
// earlier fields already in the stream.
bool write_team_entry(DATA_STREAM &stream, const TEAM_COMP_STATS &entry)
{
    if (!DATABASE::write_team_reference(entry.team, stream, 0, false) || !stream.write_short(entry.strength))
        return false;
    for (const uint8_t position : entry.positions)
        if (!stream.write_char(position))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(entry.games)) ||
        !stream.write_char(static_cast<uint8_t>(entry.home_games)) || !stream.write_long(entry.attendance_total))
        return false;
    // The three forms are interleaved slot by slot: form[0], home_form[0], away_form[0], then
    // form[1] and so on, not one whole array after another.
    for (int32_t i = 0; i < form_length; ++i)
        if (!stream.write_char(static_cast<uint8_t>(entry.form[i])) ||
            !stream.write_char(static_cast<uint8_t>(entry.home_form[i])) ||
            !stream.write_char(static_cast<uint8_t>(entry.away_form[i])))
            return false;
    if (!write_run(stream, entry.winning_run) || !write_run(stream, entry.losing_run) ||
        !write_run(stream, entry.unbeaten_run) || !write_run(stream, entry.winless_run))
        return false;
    for (const int8_t count : {entry.goals_for, entry.goals_against, entry.penalty_goals, entry.fifth_goal_count,
                               entry.corner_goals, entry.indirect_free_kick_goals, entry.direct_free_kick_goals,
                               entry.yellow_cards, entry.red_cards})
        if (!stream.write_char(static_cast<uint8_t>(count)))
            return false;
    return true;
}

// Fills the entry but hands the team back separately, because the database gives a TEAM_BASE and
// the caller has yet to cast and link it. On failure the entry keeps the fields read so far.
bool read_team_entry(DATA_STREAM &stream, DATABASE &database, TEAM_COMP_STATS &entry, TEAM_BASE *&team)
{
    if (!database.read_team_reference(team, stream) || !stream.read_short(entry.strength))
        return false;
    // The first form of the statistics kept one more byte here.
    uint8_t dropped = 0;
    // The format test must come first: the && then leaves the stream untouched for later formats,
    // where reading a byte here would shift every field after it. The extra byte only makes an old
    // entry longer, so least_entry_bytes is still a lower bound.
    if (get_stats_format() == stats_formats::first && !stream.read_char(dropped))
        return false;
    for (uint8_t &position : entry.positions)
        if (!stream.read_char(position))
            return false;
    if (!stream.read_char(entry.games) || !stream.read_char(entry.home_games) ||
        !stream.read_long(entry.attendance_total))
        return false;
    for (int32_t i = 0; i < form_length; ++i)
        if (!stream.read_char(entry.form[i]) || !stream.read_char(entry.home_form[i]) ||
            !stream.read_char(entry.away_form[i]))
            return false;
    if (!read_run(stream, entry.winning_run) || !read_run(stream, entry.losing_run) ||
        !read_run(stream, entry.unbeaten_run) || !read_run(stream, entry.winless_run))
        return false;
    // Pointers, so that the loop stores into the entry; their order must match the list of counts
    // in write_team_entry.
    for (int8_t *count : {&entry.goals_for, &entry.goals_against, &entry.penalty_goals, &entry.fifth_goal_count,
                          &entry.corner_goals, &entry.indirect_free_kick_goals, &entry.direct_free_kick_goals,
                          &entry.yellow_cards, &entry.red_cards})
        if (!stream.read_char(*count))
            return false;
    return true;
}

// Person and team go out as bare ids, with no database reference, so an entry can be read back
// without looking either of them up. The order must match read_person_entry, and the size
// least_person_bytes.
bool write_person_entry(DATA_STREAM &stream, const PERSON_COMP_STATS &entry)
{
    if (!stream.write_long(entry.person_id) || !stream.write_long(entry.team_id))
        return false;
    for (const uint8_t count :
         {entry.appearances, entry.substitute_appearances, entry.goals, entry.goals_conceded, entry.penalties_taken,
          entry.penalty_goals, entry.assists, entry.team_goals, entry.team_conceded, entry.games_won,
          entry.games_lost, entry.yellow_cards, entry.red_cards, entry.man_of_the_match})
        if (!stream.write_char(count))
            return false;
    if (!stream.write_short(entry.rating_sum) || !stream.write_char(entry.result_byte))
        return false;
    for (const int16_t count : {entry.passes_attempted, entry.passes_completed, entry.tackles, entry.dribbles,
                                entry.shots, entry.shots_on_target})
        if (!stream.write_short(count))
            return false;
    return stream.write_long(entry.minutes);
}

// Mirrors write_person_entry field by field. A false answer leaves the entry partly filled, and
// COMP_STATS::read then deletes it.
bool read_person_entry(DATA_STREAM &stream, PERSON_COMP_STATS &entry)
{
    if (!stream.read_long(entry.person_id) || !stream.read_long(entry.team_id))
        return false;
    for (uint8_t *count :
         {&entry.appearances, &entry.substitute_appearances, &entry.goals, &entry.goals_conceded,
          &entry.penalties_taken, &entry.penalty_goals, &entry.assists, &entry.team_goals, &entry.team_conceded,
          &entry.games_won, &entry.games_lost, &entry.yellow_cards, &entry.red_cards, &entry.man_of_the_match})
        if (!stream.read_char(*count))
            return false;
    if (!stream.read_short(entry.rating_sum) || !stream.read_char(entry.result_byte))
        return false;
    for (int16_t *count : {&entry.passes_attempted, &entry.passes_completed, &entry.tackles, &entry.dribbles,
                           &entry.shots, &entry.shots_on_target})
        if (!stream.read_short(*count))
            return false;
    return stream.read_long(entry.minutes);
}

// Name i belongs to category i + 1, so the order must follow the cases of
// TEAM_COMP_STATS::get_category_value: index 5, "Games Won in Row", is category 6, the winning
// run.
const char *const team_category_names[] = {
    "Games", "Average Attendance", "Form", "Home Form", "Away Form", "Games Won in Row", "Games Lost in Row",
    "Games Without Losing", "Games Without Winning", "Goals", "Conceded", "Penalties", "Goals from Corners",
    "Goals from IFKs", "Goals from DFKs", "Yellow Cards", "Red Cards"};

// The same arrangement for the cases of get_person_category_value: index 12, "Pass Completion", is
// category 13. Category 18 can be sorted by but has no name here.
const char *const person_category_names[] = {
    "Appearances", "Goals", "Conceded", "Penalties", "Assists", "Team Goals", "Team Conceded", "Games Won",
    "Games Lost", "Yellow Cards", "Red Cards", "Man of Match", "Pass Completion", "Tackles / Game",
    "Dribbles / Game", "Shots On Target", "Average Rating"};

} // namespace

COMP_STATS::~COMP_STATS()
{
    clear();
}

// Sets both ends: the entry's team and the team's link for this competition. It does not undo an
// earlier team's link, so it is meant for an entry that has no team; both callers pass such an
// entry.
void COMP_STATS::link(TEAM_COMP_STATS *entry, TEAM *team)
{
    entry->team = team;
    if (team)
        team->add_comp_stats_link(comp, entry);
}

TEAM_COMP_STATS *COMP_STATS::add_team_stats(TEAM *team)
{
    TEAM_COMP_STATS *entry = new TEAM_COMP_STATS;
    // The list owns the entry only once the add succeeds, so a refused one is deleted here.
    if (entries.add(entry) < 0) {
        delete entry;
        return nullptr;
    }
    // The strength is taken from the reputation only at this point. A placeholder that
    // get_team_stats later gives to a team keeps the strength it already had.
    if (team)
        entry->strength = team->get_reputation();
    link(entry, team);
    return entry;
}

// Tries the team's own link first, then the first entry without a team, then a new entry. None for
// no team, even with create, and none when a new entry finds the list full.
TEAM_COMP_STATS *COMP_STATS::get_team_stats(TEAM *team, bool create)
{
    if (!team)
        return nullptr;
    if (TEAM_COMP_STATS *linked = team->find_comp_stats(comp))
        return linked;
    if (!create)
        return nullptr;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry && !entry->team) {
            link(entry, team);
            return entry;
        }
    }
    return add_team_stats(team);
}

void COMP_STATS::clear()
{
    // The links must go before the entries are deleted below, since the teams would otherwise keep
    // pointers to freed memory. Placeholders have no link to drop.
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry && entry->team)
            entry->team->remove_comp_stats_link(comp);
    }
    entries.clear(true, true);
    persons.clear(true, true);
}

// Searches by id because player entries hold their team as an id, not as a pointer. The answer 0
// for an unknown team also brings the minimum-minutes test in get_person_category_value down to
// nothing.
int32_t COMP_STATS::get_team_games(int32_t id) const
{
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        if (entry->team && entry->team->get_unique_id() == id)
            return entry->games;
    }
    return 0;
}

// Puts the list back in id order if anything has disturbed it, then searches by halves. The lookup
// can therefore reorder the players even without create, so an index used with get_person_entry
// may not mean the same player afterwards; the entry pointers stay good.
PERSON_COMP_STATS *COMP_STATS::get_person_stats(const PERSON *person, bool create)
{
    if (!person)
        return nullptr;
    if (person_sort_key != stats_sort_keys::by_id) {
        person_sort_key = stats_sort_keys::by_id;
        // A list of none or one is in order already, so the key may be set without sorting.
        if (persons.get_count() >= 2)
            persons.sort(compare_person_id);
    }
    const int32_t id = person->get_unique_id();
    int32_t low = 0;
    int32_t high = persons.get_count() - 1;
    while (low <= high) {
        // With ids 3, 7 and 12 and a search for 12: middle is 1, 7 is too small, low becomes 2,
        // and the next middle, 2, is the match.
        const int32_t middle = low + (high - low) / 2;
        PERSON_COMP_STATS *entry = persons.get(middle);
        if (entry->person_id == id)
            return entry;
        if (entry->person_id < id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    if (!create)
        return nullptr;
    PERSON_COMP_STATS *entry = new PERSON_COMP_STATS;
    // Only the person id is filled in; the team id and the counts are for the caller to set.
    entry->person_id = id;
    if (persons.add(entry) < 0) {
        delete entry;
        return nullptr;
    }
    // The new entry sits at the end whatever its id, so the list no longer counts as sorted and
    // the next lookup sorts it again. Without this line the binary search could miss entries that
    // exist.
    person_sort_key = stats_sort_keys::unsorted;
    return entry;
}

// A player without an entry gives 0 and gets no entry. Not const, because the lookup may sort the
// list.
float COMP_STATS::get_person_value(const PERSON *person, int32_t category)
{
    return get_person_category_value(get_person_stats(person, false), category);
}

// Returns every category as a float so one comparison serves them all. No entry and unknown
// categories give 0, which makes compare_team_category fall through to the ids.
float TEAM_COMP_STATS::get_category_value(const TEAM_COMP_STATS *entry, int32_t category)
{
    if (!entry)
        return 0.0f;
    switch (category) {
    case 1:
        return entry->games;
    case 2:
        // Whole-number division before the conversion, so the fraction is dropped: 25001 over 2
        // home games gives 12500. The test keeps a team without home games from dividing by zero.
        return entry->home_games > 0 ? static_cast<float>(entry->attendance_total / entry->home_games) : 0.0f;
    case 3:
        return static_cast<float>(form_sum(entry->form));
    case 4:
        return static_cast<float>(form_sum(entry->home_form));
    case 5:
        return static_cast<float>(form_sum(entry->away_form));
    case 6:
        return static_cast<float>(entry->winning_run.length);
    case 7:
        return static_cast<float>(entry->losing_run.length);
    case 8:
        return static_cast<float>(entry->unbeaten_run.length);
    case 9:
        return static_cast<float>(entry->winless_run.length);
    case 10:
        return entry->goals_for;
    case 11:
        return entry->goals_against;
    case 12:
        return entry->penalty_goals;
    case 13:
        return entry->corner_goals;
    case 14:
        return entry->indirect_free_kick_goals;
    case 15:
        return entry->direct_free_kick_goals;
    case 16:
        return entry->yellow_cards;
    case 17:
        return entry->red_cards;
    case 18:
    case 19:
        // Read as unsigned here, unlike in compare_position: a byte of 255 counts as 255 and sorts
        // last under keys 18 and 19, not first.
        return entry->positions[position_kinds::predicted];
    default:
        return 0.0f;
    }
}

float COMP_STATS::get_person_category_value(const PERSON_COMP_STATS *entry, int32_t category) const
{
    if (!entry)
        return 0.0f;
    // Categories 13 to 16 need 35 minutes for each game of the team: after 10 games a player with
    // 349 minutes gets 0, one with 350 goes on to the category's own test.
    const int32_t team_games = get_team_games(entry->team_id);
    const int32_t minutes = entry->minutes;
    // The rate categories need a fair share of the team's minutes.
    if (category >= 13 && category <= 16 && minutes < 35 * team_games)
        return 0.0f;
    switch (category) {
    case 1:
        return entry->appearances;
    case 2:
        return entry->goals;
    case 3:
        return entry->goals_conceded;
    case 4:
        return entry->penalty_goals;
    case 5:
        return entry->assists;
    case 6:
        return entry->team_goals;
    case 7:
        return entry->team_conceded;
    case 8:
        return entry->games_won;
    case 9:
        return entry->games_lost;
    case 10:
        return entry->yellow_cards;
    case 11:
        return entry->red_cards;
    case 12:
        return entry->man_of_the_match;
    case 13: {
        const int32_t attempted = entry->passes_attempted;
        // More than 20 passes are needed, and also more than one for every four minutes unless
        // there are over 500. At 360 minutes the bar is 90, so 60 completed out of 100 gives 60.0,
        // while 90 attempted gives 0.
        if (attempted > 20 && (attempted > 500 || attempted > minutes / 4))
            return static_cast<float>(entry->passes_completed) * 100.0f / static_cast<float>(attempted);
        return 0.0f;
    }
    case 14:
    case 15: {
        if (minutes < 150)
            return 0.0f;
        const float count = category == 14 ? entry->tackles : entry->dribbles;
        // The factor is one ninetieth, so this is the count per 90 minutes: 6 tackles in 180
        // minutes give 6 / 2 = 3.
        return count / (static_cast<float>(minutes) * 0.011111111f);
    }
    case 16: {
        const int32_t shots = entry->shots;
        // Over 24 shots count in any case, 5 or more when they come at under 46 minutes each, and
        // 11 or more once past 540 minutes. Ten shots in 450 minutes pass at 45 each; ten in 500
        // do not. Testing shots > 4 first also keeps the division from meeting zero.
        if (shots > 24 || (shots > 4 && minutes / shots < 46) || (minutes > 540 && shots > 10))
            return static_cast<float>(entry->shots_on_target) * 100.0f / static_cast<float>(shots);
        return 0.0f;
    }
    case 17:
        // Needs at least half the team's games: 5 appearances out of 10 pass, 4 do not. The zero
        // test is separate because a team with no games found would let 0 appearances through to
        // the division.
        if (entry->appearances == 0 || entry->appearances * 2 < team_games)
            return 0.0f;
        return static_cast<float>(entry->rating_sum) / static_cast<float>(entry->appearances);
    case 18:
        return entry->appearances > 0
                   ? static_cast<float>(entry->goals_conceded) / static_cast<float>(entry->appearances)
                   : 0.0f;
    default:
        return 0.0f;
    }
}

void COMP_STATS::sort_team_stats(uint8_t category)
{
    // Set before sorting because compare_team_category reads the key from here. It is recorded for
    // short lists as well.
    team_sort_key = category;
    if (entries.get_count() < 2)
        return;
    // The sort callback takes just two elements, so the statistics reach it through this shared
    // pointer. Only one category sort may run at a time, and the pointer is valid only until the
    // sort returns.
    sorting = this;
    entries.sort(compare_team_category);
    sorting = nullptr;
}

// Unless the key is by_id, the next get_person_stats call sorts the players back into id order, so
// read a ranking out before looking players up.
void COMP_STATS::sort_person_stats(uint8_t category)
{
    person_sort_key = category;
    if (persons.get_count() < 2)
        return;
    sorting = this;
    persons.sort(compare_person_category);
    sorting = nullptr;
}

// Leaves team_sort_key alone, so that key tells the last category asked for and not necessarily
// the present order. A refused kind leaves the order as it was.
void COMP_STATS::sort_by_position(int32_t kind)
{
    if (!is_position_kind(kind)) {
        report_array_out_of_bounds();
        return;
    }
    if (entries.get_count() >= 2)
        entries.sort(position_orders[kind]);
}

// Looks at every entry, so the list may be in any order. The found flags, not the pointers, detect
// a shared place, since an entry without a team also takes its place with a null team. The outputs
// mean something only when the answer is true: an early false can leave some of them filled.
bool COMP_STATS::get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) const
{
    first = nullptr;
    second = nullptr;
    third = nullptr;
    bool found_first = false;
    bool found_second = false;
    bool found_third = false;
    bool third_shared = false;
    for (int32_t i = 0; i < entries.get_count(); ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        switch (entry->positions[position_kinds::worst_possible]) {
        case 0:
            if (found_first)
                return false;
            found_first = true;
            first = entry->team;
            break;
        case 1:
            if (found_second)
                return false;
            found_second = true;
            second = entry->team;
            break;
        case 2:
            // Takes the old flag before setting it: false at the first entry with place 2, true at
            // the second and any later one.
            third_shared = found_third;
            found_third = true;
            third = entry->team;
            break;
        default:
            break;
        }
    }
    if (third_shared)
        third = nullptr;
    return found_first && found_second;
}

bool COMP_STATS::award_continental_places(ACTUAL_COMP *target, int32_t &places, uint8_t stage,
                                          ARRAY<TEAM *, int16_t> *list, uint8_t mode)
{
    int32_t passed_over = 0;
    // The count is turned positive in the caller's variable, and later counts down there to the
    // places left over. A count of -3 becomes 3 and the walk starts at index 8, the ninth team.
    // This happens even for mode 1, which then gives nothing.
    if (places < 0) {
        places = -places;
        passed_over = 8;
    }
    if (mode == 1)
        return true;
    sort_by_position(position_kinds::current);
    // How far down the table to look: the first team for mode 0, the first two for modes 2 and 3,
    // and all for the other modes. A team passed over uses no place, but still counts towards this
    // limit.
    const int32_t considered = mode == 0 ? 1 : (mode == 2 || mode == 3 ? 2 : entries.get_count());
    bool answer = true;
    for (int32_t i = passed_over; i < considered && i < entries.get_count() && places > 0; ++i) {
        TEAM *team = entries.get(i)->team;
        if (!team || !target)
            continue;
        // A team whose continental cup belongs to a later season than this competition is passed
        // over. If the cup is not an ACTUAL_COMP the cast gives null and the test does not apply.
        const ACTUAL_COMP *entered = dynamic_cast<const ACTUAL_COMP *>(team->get_continental_cup());
        if (entered && comp && entered->get_season_year() > comp->get_season_year())
            continue;
        const COMP *qualified = team->get_continental_place();
        const uint8_t old_stage = team->get_continental_place_stage();
        // A team with no place gets this one, and a place in a competition of lower reputation
        // level is replaced. A place in one of equal or higher level is kept, and the team is
        // skipped without using up a place, so the next team down can have it.
        if (!qualified) {
            team->set_continental_cup_place(target, stage);
        } else if (qualified == target && old_stage == stage) {
            // Already there: the place is still used.
        } else if (qualified->get_reputation_level() < target->get_reputation_level()) {
            team->set_continental_cup_place(target, stage);
            if (old_stage == 255)
                answer = false;
        } else {
            continue;
        }
        // Reached for a new, replaced or already held place alike, so a team that had exactly this
        // place also joins the list.
        --places;
        if (list)
            list->add(team);
    }
    return answer;
}

// Entries go out in their present order and the sort keys after them, so that the keys still
// describe the lists once read back. The layout must match read.
bool COMP_STATS::write(DATA_STREAM &stream) const
{
    if (!stream.write_short(entries.get_count()))
        return false;
    for (int32_t i = 0; i < entries.get_count(); ++i)
        if (!write_team_entry(stream, *entries.get(i)))
            return false;
    if (!stream.write_long(persons.get_count()))
        return false;
    for (int32_t i = 0; i < persons.get_count(); ++i)
        if (!write_person_entry(stream, *persons.get(i)))
            return false;
    if (!stream.write_char(spare_flag) || !stream.write_bytes(new_record_flags, record_kinds::count) ||
        !stream.write_char(record_news_due) || !stream.write_char(team_sort_key) ||
        !stream.write_char(person_sort_key))
        return false;
    return all_time.write(stream) && working.write(stream) && totals.write(stream);
}

bool COMP_STATS::read(DATA_STREAM &stream)
{
    clear();
    DATABASE *database = get_database();
    int16_t count = 0;
    // The database is needed to turn the stored team references into teams.
    if (!database || !stream.read_short(count))
        return false;
    // Checked before anything is allocated, so a damaged count cannot start a long run of failing
    // reads.
    if (count < 0 || !stream_holds(stream, int64_t(count) * least_entry_bytes)) {
        report_error(true, "COMP_STATS::read() - The entry count is more than the stream holds.", 0);
        return false;
    }
    bool read = true;
    for (int32_t i = 0; i < count && read; ++i) {
        // Added without a team, so nothing is linked while the entry is still being filled.
        TEAM_COMP_STATS *entry = add_team_stats(nullptr);
        TEAM_BASE *team = nullptr;
        read = entry && read_team_entry(stream, *database, *entry, team);
        // A reference that is not a TEAM casts to null, which leaves the entry as a placeholder.
        if (entry)
            entry->team = dynamic_cast<TEAM *>(team);
    }
    // Linked last entry first, as the entries were unlinked.
    for (int32_t i = entries.get_count() - 1; i >= 0; --i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        if (entry->team)
            entry->team->add_comp_stats_link(comp, entry);
    }
    if (!read)
        return false;
    int32_t person_count = 0;
    if (!stream.read_long(person_count))
        return false;
    // An entry takes at least 41 bytes, so 1000 players need 41000. The product is made in 64 bits
    // because a large count, such as 60 million, would overflow 32.
    if (person_count < 0 || !stream_holds(stream, int64_t(person_count) * least_person_bytes)) {
        report_error(true, "COMP_STATS::read() - The player count is more than the stream holds.", 0);
        return false;
    }
    for (int32_t i = 0; i < person_count; ++i) {
        PERSON_COMP_STATS *entry = new PERSON_COMP_STATS;
        // Here the entry joins the list only after a full read, so a failed one is deleted without
        // the list ever having held it. Players read before it stay.
        if (!read_person_entry(stream, *entry) || persons.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    if (!stream.read_char(spare_flag) || !stream.read_bytes(new_record_flags, record_kinds::count) ||
        !stream.read_char(record_news_due) || !stream.read_char(team_sort_key) || !stream.read_char(person_sort_key))
        return false;
    return all_time.read(stream) && working.read(stream) && totals.read(stream);
}

bool get_team_category_name(int32_t category, RAW_STRING &output)
{
    // Keeps the index within the 17 names. Categories 18 and 19 have values to sort by but no
    // name.
    if (category < 1 || category > 17)
        return false;
    output.translate(team_category_names[category - 1], 0);
    return true;
}

bool get_person_category_name(int32_t category, RAW_STRING &output)
{
    if (category < 1 || category > 17)
        return false;
    output.translate(person_category_names[category - 1], 0);
    return true;
}

// Strongest first, with equal strengths reported as equal. The arguments point at list elements
// that are themselves pointers, hence the double indirection.
int compare_team_strength(const void *a, const void *b)
{
    const TEAM_COMP_STATS *first = *static_cast<TEAM_COMP_STATS *const *>(a);
    const TEAM_COMP_STATS *second = *static_cast<TEAM_COMP_STATS *const *>(b);
    return first->strength > second->strength ? -1 : (first->strength < second->strength ? 1 : 0);
}

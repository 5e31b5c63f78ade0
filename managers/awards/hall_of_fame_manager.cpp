/*
 * Keeps a ranking of managers' scores in a file of the data folder. Load fills the list from that
 * file, or from a built-in list when the file cannot be opened. A new manager is turned into an
 * entry of texts, date and score, after which the list is sorted and cut to its limit. That
 * changes only the list in memory; save writes it out. The array owns its entries and is kept
 * highest score first, an order that the scoring of a manager without a valid score relies on.
 */
#include "managers/awards/hall_of_fame_manager.h"

#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"

#include <algorithm>
#include <vector>

namespace {

const char *const file_name = "hall_of_fame";
const char *const file_type = ".dat";
constexpr int16_t file_version = 1;
// A score below everybody's sits this far under the lowest.
constexpr int32_t below_lowest = 1000;
// Identifiers are drawn below this.
constexpr uint32_t game_identifiers = 10000000;

// The game's identifier, kept in its saved game through the seed it is drawn from; 0
// outside a game.
int32_t current_game_identifier()
{
    const GAME *game = get_game();
    if (!game || !game->is_game_in_progress())
        return 0;
    // The remainder always fits the signed 32-bit field of an entry: a seed of 123,456,789 gives
    // 3,456,789.
    return static_cast<int32_t>(game->get_random_seed() % game_identifiers);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    if (!database)
        return QV_SHORT_DATE();
    const QV_DATE now = database->get_current_date();
    return QV_SHORT_DATE(now.get_day_of_year(), now.get_year());
}

// The built-in list: sixteen national groups of invented managers, each group scoring
// down from its first entry in steps of 1,000.
struct DEFAULT_GROUP
{
    const char *nation;
    int32_t count;
    int32_t first_score;
};

// The counts add up to 256 entries. Argentina's 18, for example, run from 300,000 down to 283,000.
// Groups with the same first score tie entry by entry, and the stable sort then leaves them in the
// order of this table.
constexpr DEFAULT_GROUP default_groups[] = {
    {"Argentina", 18, 300000}, {"Australia", 12, 300000}, {"Belgium", 11, 400000},  {"Brazil", 20, 400000},
    {"Denmark", 11, 300000},   {"England", 19, 500000},   {"France", 20, 500000},   {"Germany", 20, 400000},
    {"Holland", 15, 300000},   {"Italy", 19, 500000},     {"Japan", 10, 300000},    {"Norway", 10, 300000},
    {"Portugal", 20, 400000},  {"Scotland", 20, 400000},  {"Spain", 15, 500000},    {"Sweden", 16, 300000},
};
constexpr int32_t default_step = 1000;

constexpr const char *given_names[] = {"Aldo",  "Bram",  "Cosmin", "Dario", "Emrik", "Faustin", "Gerrit",
                                       "Hadley", "Ivo",  "Jory",   "Kasim", "Lauro", "Marek",   "Nils",
                                       "Osvin", "Piet",  "Quillan", "Rafe", "Silvan", "Tobin",  "Ulmer",
                                       "Vasco", "Wendel"};
constexpr const char *family_names[] = {"Abernook", "Brasswell", "Corlandi", "Dunmere",  "Eskvald",  "Falconet",
                                        "Gorrabin", "Halvenor",  "Isterloo", "Jarnwick", "Kelmondo", "Lanzetti",
                                        "Morvath",  "Norrigan",  "Ostabel",  "Pellucci", "Quarmby",  "Rosquell",
                                        "Stavengo", "Tervalle",  "Umbridan", "Varnholt", "Wexcombe", "Yssandre",
                                        "Zoltrano", "Arkenfeld", "Belmoray", "Cassavel", "Drummorek"};
constexpr const char *club_towns[] = {"Ashbourne", "Bellvista", "Carrowdale", "Dornstadt", "Elmhaven", "Fennick",
                                      "Granmoor", "Halvik",     "Irongate",   "Jasperton", "Kilrowan", "Lindborg",
                                      "Marlcombe", "Norhaven",  "Oakridge",   "Portavel",  "Queensmere", "Rostvale",
                                      "Saltmarsh", "Tormund",   "Upperford"};
constexpr const char *club_endings[] = {"Rovers", "Athletic", "United", "Wanderers", "City", "Sporting", "Albion"};

// Takes the length from the array's type, so a name can be added to a table without changing a
// count elsewhere. The result is signed to match the running number it divides.
template <class T, size_t N> constexpr int32_t length_of(const T (&)[N])
{
    return static_cast<int32_t>(N);
}

} // namespace

bool HALL_OF_FAME_ENTRY::pack(DATA_STREAM &stream) const
{
    // The order and widths here are the file's format: three texts, the day of the year, the year
    // as an unsigned 16-bit number, then two long values. Unpack must read the same sequence.
    return name.pack(stream) && club.pack(stream) && nation.pack(stream) &&
           stream.write_short(date.get_day_of_year()) && stream.write_unsigned_short(date.get_year()) &&
           stream.write_long(game_identifier) && stream.write_long(score);
}

bool HALL_OF_FAME_ENTRY::unpack(DATA_STREAM &stream)
{
    int16_t day = 0;
    uint16_t year = 0;
    // A failure part way leaves the fields already read changed, so the caller should discard the
    // entry, as load does.
    if (!name.unpack(stream) || !club.unpack(stream) || !nation.unpack(stream) || !stream.read_short(day) ||
        !stream.read_short(year) || !stream.read_long(game_identifier) || !stream.read_long(score))
        return false;
    date = QV_SHORT_DATE(day, year);
    return true;
}

HALL_OF_FAME_MANAGER *HALL_OF_FAME_MANAGER::get()
{
    // The cast gives null both when no such process is found and when the one found is of another
    // type, so callers must check the result.
    return dynamic_cast<HALL_OF_FAME_MANAGER *>(PROCESS_TABLE::find_process(process_ids::hall_of_fame_manager));
}

const HALL_OF_FAME_ENTRY *HALL_OF_FAME_MANAGER::get_entry(int32_t index) const
{
    const auto *slot = entries.get_element_address(index);
    return slot ? *slot : nullptr;
}

bool HALL_OF_FAME_MANAGER::load()
{
    const FOLDER folder(FOLDER::data_folder);
    FILE_STREAM file;
    // Whatever keeps the file from opening counts as having no list yet: the built-in one is made
    // and saved, and the load succeeds even if that save does not.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::read_binary, 0, 0)) {
        setup_default_entries();
        save();
        return true;
    }
    // The old list goes only once the file is open. If the count then cannot be read, the list
    // stays empty.
    entries.clear(true, true);
    int32_t count = 0;
    if (!file.read_long(count)) {
        file.close();
        return false;
    }
    // The count is not trusted: every entry must be read from the file before it is
    // kept, so a damaged count ends the load at the end of the file.
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new HALL_OF_FAME_ENTRY;
        // With a count of 500 but only 300 whole entries in the file, the 301st fails and is
        // deleted; the 300 are kept and sorted, and the answer is false. A count of zero or less
        // reads nothing.
        if (!entry->unpack(file) || entries.add(entry) < 0) {
            delete entry;
            file.close();
            sort_and_limit_to(INT32_MAX);
            return false;
        }
    }
    // Loading sorts but drops nothing, even from a file with more than max_entries; the list is
    // cut when a manager is next added.
    sort_and_limit_to(INT32_MAX);
    file.close();
    return true;
}

bool HALL_OF_FAME_MANAGER::save() const
{
    const FOLDER folder(FOLDER::data_folder);
    // The list takes the old file's place only once complete.
    FILE_STREAM file;
    if (!file.open_replacing(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::write_binary,
                             file_version, 0)) {
        report_error(true, "HALL_OF_FAME_MANAGER::save - Error saving file. File not saved.", 0);
        return true;
    }
    // The first failed write ends the loop and also keeps close from being called. Entries are
    // used without a null check because only newly made ones are ever added to the list.
    bool written = file.write_long(entries.get_count());
    for (int32_t i = 0; written && i < entries.get_count(); ++i)
        written = entries.get(i)->pack(file);
    // A list that could not be written whole is not put in the old one's place.
    return written && file.close();
}

bool HALL_OF_FAME_MANAGER::add_manager(PERSON *person, int32_t score)
{
    // Only a human-controlled actual non-player can enter the list; anyone else is refused before
    // anything is changed.
    if (!person || !PERSON::as_actual_non_player(person) || !person->is_human())
        return false;
    RAW_STRING name("<%person#1>");
    name.insert_client(1, person);
    RAW_STRING club;
    if (TEAM_CONTAINER *own = person->get_club()) {
        club = "<%club#1>";
        club.insert_client(1, own);
    } else {
        club.translate("None<COMMENT:hall of fame manager - No club string", 0);
    }
    RAW_STRING nation;
    if (NATION *own = person->get_nationality()) {
        nation = "<%nation#1>";
        nation.insert_client(1, own);
    } else {
        nation.translate("None<COMMENT:hall of fame manager - no nation string", 0);
    }
    add_entry(name, club, nation, score);
    // The new entry was appended at the end, so it has no proper rank until this sort. It may be
    // deleted at once if its score falls beyond the limit, and the answer is still true.
    sort_and_limit();
    return true;
}

void HALL_OF_FAME_MANAGER::add_entry(const RAW_STRING &name, const RAW_STRING &club, const RAW_STRING &nation,
                                     int32_t score)
{
    auto *entry = new HALL_OF_FAME_ENTRY;
    entry->name = name;
    entry->club = club;
    entry->nation = nation;
    entry->date = today();
    entry->game_identifier = current_game_identifier();
    // A negative score asks for a place below everybody. The last entry is taken as the lowest, so
    // the list must be sorted at this point. A lowest score of 283,000 gives 282,000, one of 400
    // gives 0 rather than a negative number, and an empty list gives 0.
    if (score < 0) {
        const int32_t count = entries.get_count();
        const int32_t lowest = count > 0 ? entries.get(count - 1)->score : 0;
        score = count > 0 ? std::max(lowest - below_lowest, 0) : 0;
    }
    entry->score = score;
    // An entry the list did not take has no owner and must be deleted here.
    if (entries.add(entry) < 0)
        delete entry;
}

void HALL_OF_FAME_MANAGER::setup_default_entries()
{
    entries.clear(true, true);
    // Runs on across the groups instead of restarting, so that each nation gets different names.
    int32_t n = 0;
    for (const DEFAULT_GROUP &group : default_groups)
        for (int32_t i = 0; i < group.count; ++i, ++n) {
            // The tables hold 23 given and 29 family names. These lengths share no factor, so a
            // full name would repeat only after 667 entries. Entry 18, the first Australian,
            // becomes Silvan Norrigan of Halvik Sporting. Changing a table's length can bring
            // repeats.
            RAW_STRING name(given_names[n % length_of(given_names)]);
            name.append_text(" ");
            name.append_text(family_names[(n * 7 + 3) % length_of(family_names)]);
            RAW_STRING club(club_towns[(n * 5 + 1) % length_of(club_towns)]);
            club.append_text(" ");
            club.append_text(club_endings[(n * 3) % length_of(club_endings)]);
            add_entry(name, club, RAW_STRING(group.nation), group.first_score - i * default_step);
        }
    sort_and_limit();
}

void HALL_OF_FAME_MANAGER::sort_and_limit()
{
    sort_and_limit_to(max_entries);
}

void HALL_OF_FAME_MANAGER::sort_and_limit_to(int32_t limit)
{
    // The pointers are held here while the array is emptied and refilled in order.
    std::vector<HALL_OF_FAME_ENTRY *> order;
    order.reserve(static_cast<size_t>(entries.get_count()));
    for (int32_t i = 0; i < entries.get_count(); ++i)
        order.push_back(entries.get(i));
    // Being stable, the sort leaves a newly appended entry behind older ones of equal score, so at
    // the limit the newcomer is the one dropped.
    std::stable_sort(order.begin(), order.end(),
                     [](const HALL_OF_FAME_ENTRY *a, const HALL_OF_FAME_ENTRY *b) { return a->score > b->score; });
    // Empties the array without deleting the entries, which the vector still points to.
    entries.clear(false, false);
    for (size_t i = 0; i < order.size(); ++i) {
        // The index is compared as a signed 64-bit number, so a negative limit would keep nothing
        // instead of turning into a huge unsigned one. An entry past the limit, or one the array
        // refuses, is deleted below.
        if (static_cast<int64_t>(i) < limit && entries.add(order[i]) >= 0)
            continue;
        delete order[i];
    }
}

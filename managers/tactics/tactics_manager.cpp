/*
 * Keeps two lists, the default formations and the human managers' tactics records, and fills them
 * for a new game or from the saved file. Both ways of filling start by emptying the lists, so
 * nothing of an earlier game stays. The file is written and read in one order: formation count,
 * formations, human count, human records. Look-ups by human all go through one search on the
 * record's owner, which the removal, the set access and the retirement clean-up build on.
 */
#include "managers/tactics/tactics_manager.h"

#include "database/database_record.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "managers/human_non_players.h"
#include "managers/tactics/human_tactics_data.h"
#include "match/tactics.h"
#include "match/tactics_info.h"

#include <new>

namespace {

const char *const file_name = "tactics_man";
const char *const file_type = ".dat";

// In the order a new game loads them: the first is every new team sheet's formation.
const char *const default_tactic_names[TACTICS_MANAGER::default_tactic_count] = {
    "4-4-2_BW4", "5-3-2_BW4", "4-3-3_BW4", "2-3-5_BW4", "2-4-4_BW4", "2-5-3_BW4", "3-2-5_BW4",
    "3-3-4_BW4", "3-4-3_BW4", "3-5-2_BW4", "4-2-4_BW4", "4-5-1_BW4", "5-2-3_BW4", "5-4-1_BW4",
};

// The least a record takes in the file: a tactic's first byte; a human record's version,
// owner reference (index and kind) and its two counts.
constexpr int64_t least_tactic_bytes = 1;
// The sum is 11, so a file that claims 10 human records must hold at least 110 more bytes before
// the first one is built.
constexpr int64_t least_human_bytes = 2 + 5 + 2 + 2;

} // namespace

TACTICS_MANAGER::TACTICS_MANAGER() : PROCESS(process_ids::tactics_manager) {}

TACTICS_MANAGER::~TACTICS_MANAGER()
{
    clear();
}

void TACTICS_MANAGER::clear()
{
    default_tactics.clear(true, true);
    human_tactics.clear(true, true);
}

void TACTICS_MANAGER::load_default_tactics()
{
    clear();
    for (const char *name : default_tactic_names)
        load_tactic(name);
    // A formation that fails is left out of the list, so 13 good files out of 14 end here with a
    // count of 13 and a second report after the one naming the file.
    if (default_tactics.get_count() != default_tactic_count)
        report_error(true, "Expected tactics count and actual count differ.", 0);
}

bool TACTICS_MANAGER::load_tactic(const char *name)
{
    TACTICS *tactic = new (std::nothrow) TACTICS;
    // The tests run left to right, so a formation joins the list only after its file was read.
    // Whichever step fails, the object is in no list and is deleted below; deleting null does
    // nothing when the allocation failed.
    if (tactic && name && tactic->load(FOLDER(FOLDER::database_folder), FILE_NAME(name)) &&
        default_tactics.add(tactic) >= 0)
        return true;
    delete tactic;
    RAW_STRING text = "Failed to load tactic <%string#1>.";
    text.insert_string(1, RAW_STRING(name ? name : ""));
    report_error_string(true, text, 0);
    return false;
}

void TACTICS_MANAGER::build_registry_records(int32_t limit)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    const int32_t count = registry ? registry->get_count() : 0;
    // The smaller bound wins: three registered humans give three records with a limit of 5 and two
    // with a limit of 2. Running out of memory or a refused add stops the loop and keeps the
    // records made so far.
    for (int32_t i = 0; i < count && i < limit; ++i) {
        HUMAN_TACTICS_DATA *record = new (std::nothrow) HUMAN_TACTICS_DATA(registry->get_human(i));
        if (!record)
            return;
        record->refresh_teams();
        if (human_tactics.add(record) < 0) {
            delete record;
            return;
        }
    }
}

// A file that cannot be opened still gives true, with default formations and fresh records in
// place. False means the file was opened but its content could not be taken in; the lists then
// keep what was read up to that point.
bool TACTICS_MANAGER::load(const FOLDER &folder)
{
    clear();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "Cannot open file to read", 0);
        // Without the file the game would make every later team sheet from no formation:
        // the formations come from their files again and every human gets a fresh record.
        load_default_tactics();
        build_registry_records(INT16_MAX);
        return true;
    }

    int16_t tactic_count = 0;
    // The count comes from the file, so it is checked against the stream before anything is
    // allocated for it. Zero is accepted and simply skips the loop.
    if (!file.read_short(tactic_count) || tactic_count < 0 ||
        !stream_holds(file, tactic_count * least_tactic_bytes)) {
        file.close();
        return false;
    }
    for (int32_t i = 0; i < tactic_count; ++i) {
        TACTICS *tactic = new (std::nothrow) TACTICS;
        if (!tactic || !tactic->unpack(file) || default_tactics.add(tactic) < 0) {
            delete tactic;
            file.close();
            return false;
        }
    }

    int16_t human_count = 0;
    if (!file.read_short(human_count) || human_count < 0) {
        file.close();
        return false;
    }
    // The human count is read before the version is tested because files of before version 4 hold
    // it too. There it only limits how many records are built from the registry.
    if (file.get_version() < first_version_with_humans) {
        // Records only for humans the registry holds: a count beyond it names no one.
        build_registry_records(human_count);
        file.close();
        return true;
    }
    if (!stream_holds(file, human_count * least_human_bytes)) {
        file.close();
        return false;
    }
    for (int32_t i = 0; i < human_count; ++i) {
        HUMAN_TACTICS_DATA *record = new (std::nothrow) HUMAN_TACTICS_DATA;
        if (!record || !record->unpack(file)) {
            delete record;
            file.close();
            return false;
        }
        // The teams are refreshed before the record joins the list, as for a record built from the
        // registry, so both kinds enter it in the same state.
        record->refresh_teams();
        if (human_tactics.add(record) < 0) {
            delete record;
            file.close();
            return false;
        }
    }
    file.close();
    return true;
}

bool TACTICS_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(file_type), FILE_STREAM::write_binary, file_version, 0)) {
        // A save that could not be written must not read as made.
        report_error(true, "Cannot open save file", 0);
        return false;
    }
    // From here on the flag carries the first failure forward: once it is false, neither loop runs
    // again and no further count is written. A null entry also fails the save, since the count
    // already written promises a record for it.
    bool written = file.write_short(default_tactics.get_count());
    for (int32_t i = 0; written && i < default_tactics.get_count(); ++i) {
        const TACTICS *tactic = default_tactics.get(i);
        written = tactic && tactic->pack(file);
    }
    written = written && file.write_short(human_tactics.get_count());
    for (int32_t i = 0; written && i < human_tactics.get_count(); ++i) {
        const HUMAN_TACTICS_DATA *record = human_tactics.get(i);
        written = record && record->pack(file);
    }
    // The close comes first so that it runs even after a failed write; with the operands
    // exchanged, a false flag would skip it. A failing close also makes the save fail.
    return file.close() && written;
}

TACTICS *TACTICS_MANAGER::get_default_tactic(int16_t position) const
{
    // The range is tested here because the list's own access warns about a position outside it.
    if (position < 0 || position >= default_tactics.get_count())
        return nullptr;
    return default_tactics.get(position);
}

void TACTICS_MANAGER::add_human(HUMAN_NON_PLAYER *human)
{
    HUMAN_TACTICS_DATA *record = new (std::nothrow) HUMAN_TACTICS_DATA(human);
    if (record && human_tactics.add(record) < 0)
        delete record;
}

void TACTICS_MANAGER::remove_human(const HUMAN_NON_PLAYER *human)
{
    int16_t position = -1;
    if (find_human_tactics_data(human, &position))
        human_tactics.remove(position, true, true);
}

HUMAN_TACTICS_DATA *TACTICS_MANAGER::find_human_tactics_data(const HUMAN_NON_PLAYER *human, int16_t *position) const
{
    // Without this test a null human would match a record that has no owner. The search runs from
    // the front, so the first of two records for one human is the one found.
    if (!human)
        return nullptr;
    for (int16_t i = 0; i < human_tactics.get_count(); ++i) {
        HUMAN_TACTICS_DATA *record = human_tactics.get(i);
        if (record && record->get_owner() == human) {
            if (position)
                *position = i;
            return record;
        }
    }
    return nullptr;
}

TACTICS_INFO *TACTICS_MANAGER::get_human_tactics_info(const HUMAN_NON_PLAYER *human, int16_t position) const
{
    const HUMAN_TACTICS_DATA *record = find_human_tactics_data(human);
    return record ? record->get_tactics_info(position) : nullptr;
}

void TACTICS_MANAGER::clear_human_selections(const HUMAN_NON_PLAYER *human)
{
    if (HUMAN_TACTICS_DATA *record = find_human_tactics_data(human))
        record->clear_selections();
}

int16_t TACTICS_MANAGER::count_human_tactics_infos(const HUMAN_NON_PLAYER *human) const
{
    const HUMAN_TACTICS_DATA *record = find_human_tactics_data(human);
    return record ? record->get_count() : 0;
}

// The team only decides whether there is anything to do. The search itself covers the sets of
// every registered human who has a record, not just those of that team's manager.
void TACTICS_MANAGER::process_retirement(PERSON *person, const TEAM_BASE *team)
{
    if (!person) {
        report_error(true, "TACTICS_MANAGER::process_retirement - NULL player retiring...?", 0);
        return;
    }
    const int32_t index = person->get_index();
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // An empty slot and a missing captain are both stored as -1, so a person with a negative index
    // would match them and must stop here.
    if (!team || index < 0 || !registry)
        return;
    for (int32_t h = 0; h < registry->get_count(); ++h) {
        const HUMAN_TACTICS_DATA *record = find_human_tactics_data(registry->get_human(h));
        for (int16_t j = 0; record && j < record->get_count(); ++j) {
            TACTICS_INFO *set = record->get_tactics_info(j);
            if (!set)
                continue;
            // One search per set is enough because a person holds at most one slot, a rule
            // place_player keeps by emptying his old slot first.
            const int32_t slot = set->find_selected_player(index);
            if (slot >= 0)
                set->set_selected_player(slot, -1);
            if (set->roles.captain == index)
                set->roles.captain = -1;
            // The search starts afresh after each removal, so it does not depend on the other
            // takers keeping their positions, and it ends when the person is no longer listed for
            // that kind.
            for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind)
                for (int16_t n = set->roles.find_set_piece_taker(kind, index); n >= 0;
                     n = set->roles.find_set_piece_taker(kind, index))
                    set->roles.remove_set_piece_taker(kind, n);
        }
    }
}

TACTICS_MANAGER *get_tactics_manager()
{
    return dynamic_cast<TACTICS_MANAGER *>(PROCESS_TABLE::find_process(process_ids::tactics_manager));
}

// For callers without a manager at hand. Inside the class the same name means the member function,
// which is what this one forwards to.
HUMAN_TACTICS_DATA *find_human_tactics_data(const HUMAN_NON_PLAYER *human, int16_t *position)
{
    const TACTICS_MANAGER *manager = get_tactics_manager();
    return manager ? manager->find_human_tactics_data(human, position) : nullptr;
}

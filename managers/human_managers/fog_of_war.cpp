/*
 * Decides which attributes of a person a human manager may see. The MANAGER_FOG of each human
 * added sits in a list, and the human's fog_index is its position there, which entry_of turns back
 * into the fog. The enabled flag governs the daily update and the player lookups: with it off,
 * can_see_player_attribute shows everything and get_manager_fog gives none. load and save keep the
 * flag and the fogs in one file.
 */
#include "managers/human_managers/fog_of_war.h"

#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "kernel/work_meter.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_non_players.h"

#include <memory>
#include <new>

namespace {

const char *const file_name = "fog_of_war.sav";

// How many items of at least that size the rest of the file can hold.
int32_t room_for(FILE_STREAM &file, int32_t least_size)
{
    // With 100 bytes left and items of at least 40, the answer is 2. load checks the record count
    // against this before it builds any record.
    const int32_t left = file.get_length() - file.tell();
    return left > 0 ? left / least_size : 0;
}

const MANAGER_FOG *entry_of(const DEL_ARRAY<MANAGER_FOG *, int32_t> &list, const PERSON *person)
{
    const auto *human = dynamic_cast<const HUMAN_NON_PLAYER *>(person);
    if (!human || human->fog_index < 0 || human->fog_index >= list.get_count())
        return nullptr;
    return list.get(human->fog_index);
}

} // namespace

FOG_OF_WAR::FOG_OF_WAR() : PROCESS(process_ids::fog_of_war) {}

FOG_OF_WAR::~FOG_OF_WAR() = default;

void FOG_OF_WAR::clear()
{
    manager_fogs.clear(true, true);
}

void FOG_OF_WAR::receive_process_event(int32_t kind, MESSAGE *message)
{
    const GAME *game = get_game();
    if (!game || !game->is_game_in_progress() || !enabled || kind != process_events::clock_tick || !message)
        return;
    // Ticks with a time code other than 0 are passed over, so they do not run the daily update.
    int16_t time_code = -1;
    if (!message->read_short(time_code) || time_code != 0)
        return;
    const WORK_METER::SCOPE measured(meter);
    for (int32_t i = 0; i < manager_fogs.get_count(); ++i)
        if (MANAGER_FOG *fog = manager_fogs.get(i))
            fog->update_daily();
}

void FOG_OF_WAR::create_manager_fogs()
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && i < registry->get_count(); ++i)
        add_manager_fog(registry->get_human(i));
}

void FOG_OF_WAR::add_manager_fog(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    auto *fog = new MANAGER_FOG(human);
    // Read before add, when the count is the position the new fog will take.
    human->fog_index = manager_fogs.get_count();
    manager_fogs.add(fog);
}

MANAGER_FOG *FOG_OF_WAR::get_manager_fog(const PERSON *person) const
{
    if (!enabled)
        return nullptr;
    return const_cast<MANAGER_FOG *>(entry_of(manager_fogs, person));
}

// A viewer without an entry sees everything. Levels 1 and 2 show part of the attributes, and any
// other level short of fully known shows none.
bool FOG_OF_WAR::can_see_player_attribute(const PERSON *viewer, const PERSON *person, int8_t attribute) const
{
    if (!enabled || !person)
        return true;
    auto *fog = const_cast<MANAGER_FOG *>(entry_of(manager_fogs, viewer));
    if (!fog)
        return true;
    const int8_t level = fog->get_knowledge_level(person);
    if (level == MANAGER_FOG::fully_known)
        return true;
    if (level != 1 && level != 2)
        return false;
    // Which attributes show turns with the player's index, so that managers who know
    // different players equally well still see different parts of each.
    const int32_t shift = person->get_index() % 4;
    // Level 2 shows every second attribute and level 1 every fourth, plus every third in both
    // cases. At level 1 with shift 0, attributes 0, 2, 4, 5 and 8 show among the first nine.
    const int32_t step = level == 2 ? 2 : 4;
    const int32_t c = attribute;
    if (shift == 0)
        return c % step == 0 || (c + 1) % 3 == 0;
    if (shift < 0)
        return false;
    return (c + shift) % step == 0 || (c + shift) % 3 == 0;
}

// The answer rests on the job alone: a chairman or director shows nothing, whoever looks and
// whether or not fog is on.
bool FOG_OF_WAR::can_see_staff_attributes(const PERSON *viewer, const PERSON *non_player, int8_t attribute)
{
    if (!non_player)
        return true;
    const uint8_t job = non_player->get_club_job();
    return !job_is_chairman(job) && !job_is_director(job);
}

bool FOG_OF_WAR::load(const FOLDER &folder)
{
    FILE_STREAM file;
    // Either version opens; the header's own is checked below.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "FOG_OF_WAR::load() - cannot load save file", 0);
        return false;
    }
    const int16_t version = file.get_version();
    if (version != file_version && version != first_file_version) {
        file.close();
        report_error(true, "FOG_OF_WAR::load() - cannot load save file", 0);
        return false;
    }
    // No record is not the same as no fog: a game saved before any human joined it has
    // none, and its managers must not see everything once they join.
    uint8_t in_force = 1;
    // Only file_version carries this byte; a file of first_file_version goes straight to the count
    // and keeps the 1.
    if (version == file_version && (!file.read_char(in_force) || in_force > 1)) {
        file.close();
        return false;
    }
    int32_t count = 0;
    bool ok = file.read_long(count) && count >= 0 && count <= room_for(file, MANAGER_FOG::least_stream_size);
    if (!ok) {
        file.close();
        return false;
    }
    // Set only once the header and count have passed, so a file refused above leaves the flag as
    // it was. The fogs read are added to whatever the list already holds.
    enabled = in_force;
    for (int32_t i = 0; ok && i < count; ++i) {
        auto fog = std::make_unique<MANAGER_FOG>();
        // A record that does not read whole leaves the rest of the file out of step: it
        // goes, and so does everything after it.
        ok = fog->read(file, room_for(file, FOG_DATA::stream_size));
        if (ok)
            manager_fogs.add(fog.release());
    }
    file.close();
    return ok;
}

bool FOG_OF_WAR::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "FOG_OF_WAR::save() - cannot load save file", 0);
        return false;
    }
    int32_t count = 0;
    // The count has to match what the second loop writes, so empty slots are left out of both.
    // With fog off it is 0 and no fog is written.
    for (int32_t i = 0; enabled && i < manager_fogs.get_count(); ++i)
        if (manager_fogs.get(i))
            ++count;
    bool ok = file.write_char(enabled) && file.write_long(count);
    for (int32_t i = 0; ok && count > 0 && i < manager_fogs.get_count(); ++i)
        if (const MANAGER_FOG *fog = manager_fogs.get(i))
            ok = fog->write(file);
    // close is called first so that it runs even after a failed write.
    return file.close() && ok;
}

void FOG_OF_WAR::process_retirement(const PERSON *person)
{
    if (!person) {
        report_error(true, "FOG_OF_WAR::process_retirement - NULL person", 0);
        return;
    }
    // Not tied to the enabled flag, so the fogs are told while fog is off too.
    for (int32_t i = 0; i < manager_fogs.get_count(); ++i)
        if (MANAGER_FOG *fog = manager_fogs.get(i))
            fog->process_retirement(person);
}

FOG_OF_WAR *get_fog_of_war()
{
    return dynamic_cast<FOG_OF_WAR *>(PROCESS_TABLE::find_process(process_ids::fog_of_war));
}

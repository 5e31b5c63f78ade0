#include "managers/human_non_players.h"

#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "managers/team_container_record_manager.h"

namespace {

constexpr const char *humans_file_name = "humans";
constexpr const char *humans_file_type = ".dat";
constexpr int16_t humans_file_version = 1;
// A person reference by index: the index and its kind byte.
constexpr int32_t reference_bytes = 5;
constexpr uint8_t index_only_reference = 0;

} // namespace

HUMAN_NON_PLAYERS::HUMAN_NON_PLAYERS() : PROCESS(process_ids::human_non_players) {}

HUMAN_NON_PLAYERS::~HUMAN_NON_PLAYERS() = default;

void HUMAN_NON_PLAYERS::clear()
{
    humans.clear(false, true);
}

HUMAN_NON_PLAYER *HUMAN_NON_PLAYERS::create_human()
{
    DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return nullptr;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_record(i));
        if (human && !human->is_present() && !human->in_game) {
            human->clear_for_reuse();
            if (!is_registered(human) && humans.add(human) < 0)
                return nullptr;
            return human;
        }
    }
    HUMAN_NON_PLAYER *human = new HUMAN_NON_PLAYER;
    if (!database->add_person(human)) {
        delete human;
        return nullptr;
    }
    if (humans.add(human) < 0)
        return nullptr;
    return human;
}

bool HUMAN_NON_PLAYERS::is_registered(const HUMAN_NON_PLAYER *human) const
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human)
            return true;
    return false;
}

bool HUMAN_NON_PLAYERS::save(const FOLDER &folder) const
{
    const DATABASE *database = get_database();
    FILE_STREAM file;
    if (!database || !file.open(folder, FILE_NAME(humans_file_name), FILE_TYPE(humans_file_type),
                                FILE_STREAM::write_binary, humans_file_version, 0))
        return false;
    bool written = file.write_short(humans.get_count());
    for (int32_t i = 0; written && i < humans.get_count(); ++i)
        written = database->write_person_reference(humans.get(i), file, index_only_reference);
    return file.close() && written;
}

bool HUMAN_NON_PLAYERS::load(const FOLDER &folder)
{
    DATABASE *database = get_database();
    FILE_STREAM file;
    if (!database || !file.open(folder, FILE_NAME(humans_file_name), FILE_TYPE(humans_file_type),
                                FILE_STREAM::read_binary, 0, 0))
        return false;
    int16_t count = 0;
    if (!file.read_short(count) || count < 0 || !stream_holds(file, int64_t(count) * reference_bytes))
        return false;
    ARRAY<HUMAN_NON_PLAYER *, int16_t> read;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, file))
            return false;
        HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(person);
        if (!human)
            return false;
        bool listed = false;
        for (int32_t j = 0; j < read.get_count(); ++j)
            listed = listed || read.get(j) == human;
        // Entered twice, he would be counted twice by the continue protocol.
        if (human->registered && !listed)
            read.add(human);
    }
    humans.clear(false, true);
    for (int32_t i = 0; i < read.get_count(); ++i) {
        HUMAN_NON_PLAYER *human = read.get(i);
        if (human->is_away() || !human->is_present())
            human->continue_ready = 1;
        humans.add(human);
    }
    return true;
}

void HUMAN_NON_PLAYERS::remove_human(HUMAN_NON_PLAYER *human)
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human) {
            humans.remove(i, false, true);
            return;
        }
}

void HUMAN_NON_PLAYERS::record_new_job(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        records->process_manager_movement(human, team, 1);
}

int16_t HUMAN_NON_PLAYERS::count_active() const
{
    int16_t count = 0;
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i)->is_active())
            ++count;
    return count;
}

int16_t HUMAN_NON_PLAYERS::count_ready() const
{
    int16_t count = 0;
    for (int32_t i = 0; i < humans.get_count(); ++i) {
        const HUMAN_NON_PLAYER *human = humans.get(i);
        if (human->is_active() && human->continue_ready)
            ++count;
    }
    return count;
}

HUMAN_NON_PLAYERS *get_human_registry()
{
    return dynamic_cast<HUMAN_NON_PLAYERS *>(PROCESS_TABLE::find_process(process_ids::human_non_players));
}

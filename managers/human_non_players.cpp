#include "managers/human_non_players.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/human_non_player.h"

HUMAN_NON_PLAYERS::HUMAN_NON_PLAYERS() : PROCESS(process_ids::human_non_players) {}

HUMAN_NON_PLAYERS::~HUMAN_NON_PLAYERS() = default;

void HUMAN_NON_PLAYERS::clear()
{
    humans.clear(false, true);
}

HUMAN_NON_PLAYER *HUMAN_NON_PLAYERS::create_human()
{
    for (int32_t i = 0; i < humans.get_count(); ++i) {
        HUMAN_NON_PLAYER *human = humans.get(i);
        if (!human->is_present() && !human->in_game) {
            human->clear_for_reuse();
            return human;
        }
    }
    DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return nullptr;
    HUMAN_NON_PLAYER *human = new HUMAN_NON_PLAYER;
    const int32_t index = persons->get_count();
    persons->set_record(human, index, false);
    if (persons->get_record(index) != human) {
        delete human;
        return nullptr;
    }
    if (humans.add(human) < 0)
        return nullptr;
    return human;
}

void HUMAN_NON_PLAYERS::remove_human(HUMAN_NON_PLAYER *human)
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human) {
            humans.remove(i, false, true);
            return;
        }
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
        if (human->is_active() && human->ready)
            ++count;
    }
    return count;
}

HUMAN_NON_PLAYERS *get_human_registry()
{
    return dynamic_cast<HUMAN_NON_PLAYERS *>(PROCESS_TABLE::find_process(process_ids::human_non_players));
}

#include "managers/human_non_players.h"

#include "database/human_non_player.h"

#include <new>

HUMAN_NON_PLAYERS::HUMAN_NON_PLAYERS() : PROCESS(process_ids::human_non_players) {}

HUMAN_NON_PLAYERS::~HUMAN_NON_PLAYERS()
{
    humans.clear(true, true);
}

void HUMAN_NON_PLAYERS::clear()
{
    humans.clear(true, true);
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
    HUMAN_NON_PLAYER *human = new (std::nothrow) HUMAN_NON_PLAYER;
    if (!human)
        return nullptr;
    if (humans.add(human) < 0) {
        delete human;
        return nullptr;
    }
    return human;
}

void HUMAN_NON_PLAYERS::remove_human(HUMAN_NON_PLAYER *human)
{
    for (int32_t i = 0; i < humans.get_count(); ++i)
        if (humans.get(i) == human) {
            humans.remove(i, true, true);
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

#include "match/matchday_manager.h"

MATCHDAY_MANAGER::MATCHDAY_MANAGER() : PROCESS(process_ids::matchday_manager) {}

void MATCHDAY_MANAGER::clear()
{
    pending_count = 0;
    held_humans.clear(false, true);
}

bool MATCHDAY_MANAGER::holds_human(const HUMAN_NON_PLAYER *human) const
{
    for (int32_t i = 0; i < held_humans.get_count(); ++i)
        if (held_humans.get(i) == human)
            return true;
    return false;
}

void MATCHDAY_MANAGER::hold_human(HUMAN_NON_PLAYER *human)
{
    if (human && !holds_human(human))
        held_humans.add(human);
}

void MATCHDAY_MANAGER::release_human(HUMAN_NON_PLAYER *human)
{
    for (int32_t i = held_humans.get_count() - 1; i >= 0; --i)
        if (held_humans.get(i) == human)
            held_humans.remove(i, false, true);
}

void MATCHDAY_MANAGER::human_back(HUMAN_NON_PLAYER *human)
{
    // The day's fixture list arrives with the fixture calendar; until then no fixture of
    // his is held to register him for.
    (void)human;
}

void MATCHDAY_MANAGER::human_away(HUMAN_NON_PLAYER *human)
{
    // Nor is any entry of his held to drop.
    (void)human;
}

const MATCHDAY_MATCH *MATCHDAY_MANAGER::find_human_match(const HUMAN_NON_PLAYER *human,
                                                         MATCH_PARTICIPATION &participation) const
{
    // The day's fixture list arrives with the fixture calendar; until then no human has
    // a match today.
    (void)human;
    participation = MATCH_PARTICIPATION();
    return nullptr;
}

MATCHDAY_MANAGER *get_matchday_manager()
{
    return dynamic_cast<MATCHDAY_MANAGER *>(PROCESS_TABLE::find_process(process_ids::matchday_manager));
}

#include "game_screens/team_screen.h"

#include "database/persons/person.h"
#include "game_screens/team_screen_rows.h"
#include "widgets/event.h"

#include <cstring>

TS_SQUAD_PLAYER::TS_SQUAD_PLAYER() : contract_expiry(1, 1, 1900, 0)
{
    for (int8_t &attribute : attributes)
        attribute = -1;
}

void TS_SQUAD_PLAYER::get_status_texts(uint8_t, RAW_STRING &text, RAW_STRING &explanation) const
{
    text.clear();
    explanation.clear();
}

int32_t TS_SQUAD_PLAYER::compare(const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b, uint8_t, uint8_t)
{
    RAW_STRING first;
    RAW_STRING second;
    if (a.person)
        a.person->get_text(first, "reversed_initial");
    if (b.person)
        b.person->get_text(second, "reversed_initial");
    return std::strcmp(first.get_text(), second.get_text());
}

void TEAM_SCREEN::place_player(int32_t person, int32_t place)
{
    pending_change = SELECTION_CHANGE{SELECTION_CHANGE::place, person, place};
}

void TEAM_SCREEN::swap_places(int32_t place, int32_t other_place)
{
    pending_change = SELECTION_CHANGE{SELECTION_CHANGE::swap_places, place, other_place};
}

void TEAM_SCREEN::swap_players(int32_t person, int32_t other_person)
{
    if (person == other_person)
        return;
    pending_change = SELECTION_CHANGE{SELECTION_CHANGE::swap_players, person, other_person};
}

#include "news/player_description.h"

#include "foundation/raw_string.h"

uint8_t PLAYER_DESCRIPTION::get_text(RAW_STRING &output, const char *format) const
{
    // No phrase is known for any flag yet: a player without one is a plain "player".
    output = RAW_STRING("player");
    return 0;
}

void PLAYER_DESCRIPTION::describe_player(const PERSON *person, const PERSON *viewer)
{
    flags = 0;
}

void PLAYER_DESCRIPTION::describe_player_by_record(const PERSON *person, const CLUB *club)
{
    flags = 0;
}

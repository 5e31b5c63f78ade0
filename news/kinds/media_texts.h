// The English keys of the media stories: one table of rows (kind, the stories a row
// serves, headline or body, the condition it asks, the template), tried in order so that
// the first row whose stories and condition fit wins and a kind's "otherwise" row comes
// last. A kind picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

class RAW_STRING;

namespace media_texts {

// What a row asks of the item. P is the player's snapshot, T the team-mate's.
enum CONDITION : uint8_t
{
    always,
    p_professional,
    p_outshines_team,
    t_ambitious,
    t_professional,
    likes_manager,
    p_determined,
    p_big_name_manager,
    p_veteran_and_outshines_team,
    p_loyal,
    p_ambitious,
    p_calm_and_professional,
    manager_concerned,
};

struct MEDIA_TEXT_ROW
{
    uint16_t kind;
    // The stories the row serves, both ends included; 0 to 65535 for any other story.
    uint16_t first_story;
    uint16_t last_story;
    // 0 the headline, 1 the body.
    uint8_t part;
    uint8_t condition;
    const char *text;
};

// Every row, in the order they are tried.
const MEDIA_TEXT_ROW *get_rows(int32_t &count);

// The template of the first row that serves the kind, story and part and whose condition
// the test passes; none when no row does.
using CONDITION_TEST = bool (*)(const void *item, uint8_t condition);
const char *find_text(uint16_t kind, uint16_t story, int32_t part, CONDITION_TEST test, const void *item);

} // namespace media_texts

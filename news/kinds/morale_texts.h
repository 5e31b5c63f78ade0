// The English keys of the player morale stories: one table of rows (kind 409 or 410, the
// story, headline or body, the conditions a body asks, the template), tried in order so
// that the first row whose conditions all hold wins and a story's "otherwise" row comes
// last. A story with no row has no template in that kind.
#pragma once

#include <cstdint>

namespace morale_texts {

// What a body may ask of the item: flags of the player's snapshot and of the item itself.
enum CONDITION : uint32_t
{
    professional = 0x0001,
    unprofessional = 0x0002,
    ambitious = 0x0004,
    loyal = 0x0008,
    disloyal = 0x0010,
    restless = 0x0020,
    veteran = 0x0040,
    young = 0x0080,
    long_serving = 0x0100,
    wants_professional_contract = 0x0200,
    // The snapshot's contract happiness is below -15.
    unhappy_with_contract = 0x0400,
    // The source kind is not 0.
    source_quoted = 0x0800,
    third_person_given = 0x1000,
    // The player is on his club's transfer list when the text is built.
    transfer_listed = 0x2000,
};

struct MORALE_TEXT_ROW
{
    uint16_t kind;
    uint16_t story;
    // 0 the headline, 1 the body.
    uint8_t part;
    // Every condition bit must hold; 0 for a row that always applies.
    uint32_t conditions;
    const char *text;
};

// Every row, in the order they are tried.
const MORALE_TEXT_ROW *get_rows(int32_t &count);

// The template of the first row for the kind, story and part whose conditions all lie in
// the set that holds; none when no row does.
const char *find_text(uint16_t kind, uint16_t story, int32_t part, uint32_t holding);

} // namespace morale_texts

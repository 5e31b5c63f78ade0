// The English keys of the media's form stories about a player, a team or a national side:
// one table of rows (the story, headline or body, the conditions a body asks, the
// template), tried in order so that the first row whose conditions all hold wins and a
// story's "otherwise" row comes last. Stories 45 to 49 have no rows.
#pragma once

#include <cstdint>

namespace form_texts {

// What a body may ask of the item.
enum CONDITION : uint32_t
{
    holders = 0x0001,
    hosts = 0x0002,
    keeper_outfield = 0x0004,
    signing_featured = 0x0008,
    contract_ending = 0x0010,
    // The source kind is not 0.
    source_quoted = 0x0020,
    no_team = 0x0040,
    // The player is an actual player whose status byte is set.
    status_set = 0x0080,
    under_23 = 0x0100,
    under_24 = 0x0200,
    over_29 = 0x0400,
    // The team's and the opponent's goals are equal.
    goals_equal = 0x0800,
};

struct FORM_TEXT_ROW
{
    uint16_t story;
    // 0 the headline, 1 the body.
    uint8_t part;
    // Every condition bit must hold; 0 for a row that always applies.
    uint32_t conditions;
    const char *text;
};

// Every row, in the order they are tried.
const FORM_TEXT_ROW *get_rows(int32_t &count);

// The template of the first row for the story and part whose conditions all lie in the
// set that holds; none when no row does.
const char *find_text(uint16_t story, int32_t part, uint32_t holding);

} // namespace form_texts

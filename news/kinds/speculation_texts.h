// The English keys of the transfer speculation stories: one table of rows (the story,
// headline or body, the conditions a body asks, the template), tried in order so that the
// first row whose conditions all hold wins and a story's "otherwise" row comes last.
#pragma once

#include <cstdint>

namespace speculation_texts {

enum CONDITION : uint32_t
{
    // The player's nation differs from that of his team, both being known.
    foreign = 0x1,
    determined = 0x2,
    // The fee named is over 2,000,000.
    big_fee = 0x4,
};

struct SPECULATION_TEXT_ROW
{
    uint16_t story;
    // 0 the headline, 1 the body.
    uint8_t part;
    uint32_t conditions;
    const char *text;
};

const SPECULATION_TEXT_ROW *get_rows(int32_t &count);
// The template of the first row for the story and part whose conditions all lie in the
// set that holds; none when no row does.
const char *find_text(uint16_t story, int32_t part, uint32_t holding);

} // namespace speculation_texts

// The English keys of the press statement stories: one table of rows (story, form code,
// position code, headline or body, the condition it asks, the template), tried in order
// so that the first row that fits wins and a story's "otherwise" row comes last. The kind
// picks its row, has the language table translate it and fills it itself.
#pragma once

#include <cstdint>

namespace press_statement_texts {

// The stories told; 3 to 9 have no row.
constexpr uint16_t first_story = 1;
constexpr uint16_t last_story = 93;

// A form or position code a row takes whatever it is.
constexpr uint8_t any = 255;

// What a row asks of the player's snapshot.
enum CONDITION : uint8_t
{
    always,
    calm,
    professional,
};

struct PRESS_STATEMENT_TEXT_ROW
{
    uint8_t story;
    // 0 poor, 1 average, 2 good, or any.
    uint8_t form;
    // 1 the bottom of the table up to 6 the top, or any.
    uint8_t position;
    // 0 the headline, 1 the body.
    uint8_t part;
    uint8_t condition;
    const char *text;
};

// Every row, in the order they are tried.
const PRESS_STATEMENT_TEXT_ROW *get_rows(int32_t &count);

// The template of the first row for the story and part that fits the codes and the
// snapshot's flags; none for a story outside 1-93 or without rows, and none for stories
// 1 and 2 when the position code is outside 1-6.
const char *find_text(uint16_t story, uint8_t form, uint8_t position, int32_t part, bool is_calm,
                      bool is_professional);

} // namespace press_statement_texts

// The squad table's chosen columns: each column's heading and width, and the text, tooltip
// and sort key a squad row shows in it. A column is two bytes of the club screen's column
// list: its type and, for attributes, statistics and notes, the kind.
#pragma once

#include <cstdint>

class RAW_STRING;
class TS_SQUAD_PLAYER;

namespace squad_columns {
constexpr uint8_t name = 0;
constexpr uint8_t positions = 1;
constexpr uint8_t squad_number = 2;
constexpr uint8_t form = 3;
constexpr uint8_t morale = 4;
constexpr uint8_t condition = 5;
constexpr uint8_t club = 6;
constexpr uint8_t nationality = 7;
constexpr uint8_t age = 8;
constexpr uint8_t caps = 9;
constexpr uint8_t international_goals = 10;
constexpr uint8_t wage = 11;
constexpr uint8_t contract_expiry = 12;
constexpr uint8_t contract_protected = 13;
constexpr uint8_t value = 14;
constexpr uint8_t score_player = 15;
constexpr uint8_t squad_status = 16;
constexpr uint8_t attribute = 17;
constexpr uint8_t status_value = 18;
constexpr uint8_t statistic = 19;
constexpr uint8_t notes = 20;
constexpr uint8_t offer_option = 21;
constexpr uint8_t asking_price = 22;
} // namespace squad_columns

struct SQUAD_COLUMN
{
    uint8_t type = 0;
    uint8_t kind = 0;
};

// The short form is the heading, the long form its tooltip; a column without a heading
// leaves the text as it is.
void squad_column_heading(uint8_t type, uint8_t kind, bool short_form, RAW_STRING &output);
// The tooltip is emptied first. An attribute kind outside the row's attributes, and a
// statistic or note kind the row has no value for, show "-"; a status-value column and a
// type outside the list show nothing. Sort keys are 0 where a column does not sort.
void squad_cell_text(uint8_t type, uint8_t kind, const TS_SQUAD_PLAYER &row, RAW_STRING &text,
                     int32_t &sort_key, RAW_STRING &tooltip);
// In pixels; the club column takes one share of the free space (-1).
int16_t squad_column_width(const SQUAD_COLUMN &column);
// The squad number a stored value shows: -(n + 2) is n, -1 stays -1.
int32_t shown_squad_number(int8_t stored);

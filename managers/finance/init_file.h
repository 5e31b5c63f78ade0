// "init.cfg": an optional text file in the data folder that adjusts a freshly made world
// before play starts. Each line is a keyword and its values, every one of them in double
// quotes:
//   "ARSE"                                        marks every person of the world
//   "CLUB_DEBT" "amount" "club" "months" "lender"  a starting loan ("Bank" the bank, any
//                                                  other lender the club's chairman)
//   "GROUND" "club" "present ground" "new ground" "year"   a move to a new ground
// "#" begins a comment that runs to the end of its line. A line that cannot be applied is
// passed over without a word; the lines after it are still read.
#pragma once

#include <cstdint>

class CLUB;
class FILE_STREAM;

namespace init_keywords {
constexpr int32_t arse = 1;
constexpr int32_t club_debt = 2;
constexpr int32_t ground = 4;
} // namespace init_keywords

// The most characters a line and a field may hold; a longer line, or a line with a longer
// field, is passed over whole.
constexpr int32_t init_line_size = 1000;
constexpr int32_t init_field_size = 100;

using INIT_LINE = char[init_line_size + 1];
using INIT_FIELD = char[init_field_size + 1];

// Applies every line whose keyword is in the mask, or every line with all_keywords. False
// only when there is no file to open.
bool read_init_file(int32_t keyword_mask, bool all_keywords);

// The next line that holds anything once blanks before it and comments are dropped; false
// at the end of the file (a byte 0xFF ends it too). A line too long for the buffer is
// read to its end and comes back empty.
bool read_config_line(FILE_STREAM &file, INIT_LINE &line);

// The next double-quoted field from the position: blanks and line ends after the opening
// quote are dropped, the rest is kept up to the closing quote. Answers where the next
// field is looked for (one character past the closing quote, never past the end of the
// text), or none when the text has no whole field or the field is too long.
const char *read_quoted_field(const char *position, INIT_FIELD &field);

// One "CLUB_DEBT" or "GROUND" line, from the text after its keyword; false when the line
// is passed over.
bool apply_club_debt(const char *rest);
bool apply_ground_move(const char *rest);

// The first club of the club table, in table order, whose name is the text, compared
// byte by byte.
CLUB *find_club_by_name(const char *name);

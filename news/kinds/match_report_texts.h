// The English keys of the match summary: the newspaper report's headline and body for
// each result, expectation and performance code, the star player's paragraph and the
// sentence for his sending-off. The kind has the language table translate a key and fills
// it itself.
#pragma once

#include <cstdint>

namespace match_report_texts {

// One report for each result code (1-7), expectation code (1-5) and performance code (1-5).
constexpr int32_t report_count = 175;

// The report's headline and body; false, with both none, for a code out of its range.
bool find_report(int32_t result, int32_t expectation, int32_t performance, const char *&headline,
                 const char *&body);
// The body of the report at the index in code order; none outside the table.
const char *get_report_body(int32_t index);
// The star's paragraph by his star event, rating class and result class (any class but 1,
// 2, 4 and 5 reads as a draw); none for a combination the tables do not hold.
const char *find_player_paragraph(uint8_t star_event, uint8_t rating_class, uint8_t result_class);
// The sentence for a sending-off by its reason (1-12); any other reason has the plain one.
const char *find_sending_off(int32_t reason);

} // namespace match_report_texts

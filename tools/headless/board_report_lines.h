// A club's board report as the headless driver prints it: the board's and the supporters'
// sentences on the manager, the league season and the end-of-season review.
#pragma once

#include <cstdint>
#include <string>

// The texts of the board report of the club with the unique id, one labelled block each,
// in UTF-8 without link markup, the lines of a block after its first indented; false, with
// the reason, when there is no such club or its board has no report to give.
bool describe_board_report(int32_t club_id, std::string &text, std::string &failure);

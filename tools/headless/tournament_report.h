// The report of one edition of a national sides' tournament (a competition of the World
// Cup or the international tournaments group), which the season report writes once the
// game has closed the edition: its entrants and how each came, every group table with
// each row's fate, every knock-out round with its scores, the sides it sent to the finals
// it feeds, the final placings, the world ranking's first twenty and the matches played,
// names in UTF-8.
//
// Everything is read from what the game keeps. The competition's own completion test is
// never asked: it marks the season, records positions and runs clause events, so a report
// asking it would change the game it reports.
#pragma once

#include <string>
#include <vector>

class ACTUAL_COMP;

// The running competitions of every active World Cup and international tournaments group,
// in the groups' and then the competitions' order.
std::vector<ACTUAL_COMP *> running_national_tournaments();

// Whether the game has closed the edition: its season's closing (the winners recorded, the
// managers reviewed) has run, which happens once its last stage is played.
bool is_closed_edition(const ACTUAL_COMP &comp);

// Whether the edition has begun: it holds a stage.
bool has_begun(const ACTUAL_COMP &comp);

// "WC_1301385_2006.txt": the group's code, the competition's id and the edition's year.
std::string edition_file_name(const ACTUAL_COMP &comp);

// The edition's report up to its warnings, which the season report adds.
std::string edition_text(ACTUAL_COMP &comp);

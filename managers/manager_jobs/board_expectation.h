// A club board's expectation record: the club and its manager, the league, what the team
// was expected to achieve and what it stands to achieve, and the board's confidence. The
// media read a club's season from it, and a news stream older than the board report's own
// form holds it in the board's news.
#pragma once

#include <cstdint>

class CLUB;
class BOARD_REPORT;
class COMP;
class DATA_STREAM;
class PERSON;
class RAW_STRING;
class STAGE_NAME;
class TEAM;
class TEAM_BASE;

class BOARD_EXPECTATION
{
public:
    BOARD_EXPECTATION() = default;
    BOARD_EXPECTATION(const BOARD_EXPECTATION &) = default;
    BOARD_EXPECTATION &operator=(const BOARD_EXPECTATION &) = default;

    void copy(const BOARD_EXPECTATION &other) { *this = other; }
    // The club, manager and league of a board report, its board expectation and the kinds
    // of the current, best and worst places, and the board's confidence.
    void fill_from_report(const BOARD_REPORT &report);
    // The same fields of a report, from the record.
    void fill_report(BOARD_REPORT &report) const;
    // The codes of the team's season as its board report gives them; false, leaving the
    // record as it was, when the team has no entry in a running league.
    bool fill_for_team(TEAM *team);
    // How an achieved code measures up to the expected one: -1 better, 0 as expected, 1 short.
    static int32_t compare(uint8_t expected, uint8_t achieved);

    // Club, manager, league, the four codes, the confidence; false at the first failure.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    COMP *league = nullptr;
    // Expectation kinds: 0 win the league, 3 promotion, 4 a respectable position, 5 fight
    // relegation, 6 stay clear of it, 7 mid-table, 10 continental places, 11 challenge
    // for the title; 1, 2, 8 and 9 other.
    uint8_t expectation_code = 0;
    uint8_t standing_code = 0;
    uint8_t achieved_code_1 = 0;
    uint8_t achieved_code_2 = 0;
    // 0..10000.
    int16_t board_confidence = 5000;
};

// The national association's expectations of its team: the headline ("... indicate their
// expectations") while they are not known, else the sentence by the kind of competition
// (0 win it, 1 and 2 reach the stage named, 8 qualify for the second competition, others
// uphold the country's honour) and the side's reputation; the short form is addressed to the
// manager ("They expect ..."), the other names the association. Always true.
bool build_national_expectation_text(TEAM_BASE *team, int16_t reputation, COMP *comp, int32_t kind,
                                     STAGE_NAME *stage_name, COMP *second_comp, RAW_STRING &output, bool known,
                                     bool short_form);

// The press report on the celebrations when a team wins a competition: the fans' reaction
// to the win and to the manager who brought it, in words graded by how unexpected the win
// was and what it achieved, closed by the board's sentence. It never waits for a response.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class COMP;
class PERSON;
class STADIUM;
class TEAM_BASE;

class COMP_WIN_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 420;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // Stores the values given, then the ground: a club team's own, else (a national team,
    // or a club team without one) the stand-in ground.
    void setup(TEAM_BASE *new_team, COMP *new_comp, PERSON *new_manager, uint8_t new_win_kind,
               uint8_t new_surprise_grade, uint8_t new_achievement_grade, uint8_t new_board_sentence,
               int16_t new_number);

    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
    PERSON *manager = nullptr;
    // 1 a win, 2 a win that extends a run of consecutive wins, 3 the first win for many
    // seasons.
    uint8_t win_kind = 0;
    // 1 expected to win up to 4 outsiders.
    uint8_t surprise_grade = 0;
    // The surprise corrected for the team's standing against the competition's, 1 to 4.
    uint8_t achievement_grade = 0;
    // 0 none, 1 to 4 the board's sentence closing the body.
    uint8_t board_sentence = 0;
    // Win kind 2: the length of the run of wins; win kind 3: the year of the previous win.
    int16_t number = 0;
    STADIUM *stadium = nullptr;
};

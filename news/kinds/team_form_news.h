// The press report on a league result that continues or ends a run of results: a headline
// on the run or on the board's reaction, a paragraph on the result (with the scorer of the
// goal that mattered when the board reacted) and one on the team's season measured against
// what was expected of it. It never waits for a response.
#pragma once

#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "news/news_item_bases.h"

#include <cstdint>

class MEDIA_SOURCE;
class PERSON;
class STADIUM;
class TEAM_BASE;

class TEAM_FORM_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 419;
    // The first news stream versions that carry the board's reaction and the goal, the
    // team's manager and the chairman.
    static constexpr uint16_t reaction_version = 12;
    static constexpr uint16_t manager_version = 14;
    static constexpr uint16_t chairman_version = 15;

    // The board reaction flags.
    enum REACTION : uint16_t
    {
        extremely_disappointed = 0x01,
        disappointed = 0x02,
        delighted = 0x08,
        pleased = 0x20,
        arch_rival = 0x40,
        rival = 0x80,
    };
    // The goal description bit of a goal that rounded off a good team move.
    static constexpr uint32_t team_move_goal = 1u << 21;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // Stores what the media manager's report gives, then the team's manager, the quoted
    // source, the ground, the score line (home side first, dated today) and the chairman
    // of the team's club.
    void setup(TEAM_BASE *new_team, TEAM_BASE *new_opponent, uint8_t new_team_goals,
               uint8_t new_opponent_goals, uint8_t new_away, uint8_t new_result_kind,
               uint8_t new_run_description, int32_t new_run_length, const FIXTURE_NAME &new_fixture_name,
               uint8_t new_season_phase, uint8_t new_expectation_code, uint8_t new_standing_code,
               uint16_t new_board_reaction, PERSON *new_scorer, uint32_t new_goal_description,
               uint8_t new_goal_minute);

    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    uint8_t team_goals = 0;
    uint8_t opponent_goals = 0;
    uint8_t away = 0;
    // 1 won by three or more, 2 by one or two, 3 drawn, 4 lost by one or two, 5 by three
    // or more.
    uint8_t result_kind = 0;
    // 1 unbeaten run goes on, 2 winning run goes on, 3 run without a win goes on, 4 losing
    // run goes on, 5 first win after a run without one, 6 first defeat after an unbeaten run.
    uint8_t run_description = 0;
    int32_t run_length = 0;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    STADIUM *stadium = nullptr;
    FIXTURE_NAME fixture_name;
    SCORELINE scoreline;
    // 1 early, 2 middle, 3 late in the season.
    uint8_t season_phase = 0;
    // The board's expectation codes: what was expected of the team and where it stands.
    uint8_t expectation_code = 0;
    uint8_t standing_code = 0;
    uint16_t board_reaction = 0;
    PERSON *scorer = nullptr;
    uint32_t goal_description = 0;
    uint8_t goal_minute = 0;
    PERSON *team_manager = nullptr;
    PERSON *chairman = nullptr;

private:
    void build_headline(RAW_STRING &output) const;
    void build_result_paragraph(RAW_STRING &output) const;
    void build_situation_paragraph(RAW_STRING &output) const;
};

// The newspaper's account of a finished match from one side's view (team 1). In report
// mode a headline and body chosen by the result, how the sides stood before the match and
// how the play went; in player mode a piece on the match's star player with the sentence
// for his goals, his injury or his sending-off. It never waits for a response.
#pragma once

#include "competitions/fixture_name.h"
#include "competitions/fixture_reference.h"
#include "news/news_item_bases.h"

#include <cstdint>

class MEDIA_SOURCE;
class PERSON;
class STADIUM;
class TEAM_BASE;

class MATCH_SUMMARY_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 412;
    // The first news stream version that carries the result class.
    static constexpr uint16_t result_class_version = 10;

    // Star events: what the piece on the star adds to his match.
    enum STAR_EVENT : uint8_t
    {
        nothing = 0,
        scored = 1,
        scored_several = 2,
        injured = 3,
        sent_off = 4,
        superb_form = 5,
        outstanding_form = 6,
        exceptional_form = 7,
        supreme_form = 8,
        poor_form = 9,
        abysmal_form = 10,
    };

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // Stores what it is given, then chooses the newspaper, finds the stand-in ground when
    // no stadium is given, notes team 2's manager and works out the score line and the
    // result class.
    void setup(TEAM_BASE *new_team1, TEAM_BASE *new_team2, int8_t new_team1_goals, int8_t new_team2_goals,
               uint8_t new_team1_away, uint8_t new_result_code, uint8_t new_expectation_code,
               uint8_t new_performance_code, STADIUM *new_stadium, const FIXTURE_NAME &new_fixture_name,
               uint8_t new_evening, PERSON *new_linked_person, TEAM_BASE *new_linked_team,
               uint8_t new_event_incident_kind, uint8_t new_event_minute, int32_t new_event_detail,
               uint32_t new_goal_flags, PERSON *new_second_linked_person, uint8_t new_report_mode,
               PERSON *new_star_player, uint8_t new_rating_class, uint8_t new_star_goals,
               uint8_t new_star_event);

    // The translated phrase for a goal's description flags ("a powerful close range
    // header"), replacing whatever the text held. The phrase holds no placeholders; a
    // caller that wants it inside a sentence builds it in a text of its own and appends it.
    static void describe_goal(uint32_t flags, RAW_STRING &text);
    // 1 team 1 ahead by 3 or more, 2 by 1 or 2, 3 level, 4 behind by 1 or 2, 5 by 3 or more.
    static uint8_t get_result_class(int8_t team1_goals, int8_t team2_goals);

    TEAM_BASE *team1 = nullptr;
    TEAM_BASE *team2 = nullptr;
    int8_t team1_goals = -1;
    int8_t team2_goals = -1;
    // 0 when team 1 played at home.
    uint8_t team1_away = 255;
    // Result 1-7 (lost by 4 or more up to won by 4 or more), expectation 1-5 (team 1 far
    // weaker up to far stronger), performance 1-5 (team 1 much the better of the play up to
    // team 2 much the better).
    uint8_t result_code = 0;
    uint8_t expectation_code = 0;
    uint8_t performance_code = 0;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    STADIUM *stadium = nullptr;
    FIXTURE_NAME fixture_name;
    PERSON *team2_manager = nullptr;
    // Kept and streamed for the media manager; no text reads them.
    PERSON *linked_person = nullptr;
    TEAM_BASE *linked_team = nullptr;
    uint8_t event_incident_kind = 0;
    // The minute of the star's event; 0 none.
    uint8_t event_minute = 0;
    // For a sending-off its reason (1-12).
    int32_t event_detail = 0;
    uint32_t goal_flags = 0;
    PERSON *second_linked_person = nullptr;
    SCORELINE scoreline;
    uint8_t report_mode = 0;
    PERSON *star_player = nullptr;
    // The star's rating held to 5 (poor) - 9 (sensational).
    uint8_t rating_class = 0;
    uint8_t star_goals = 0;
    uint8_t star_event = nothing;
    uint8_t result_class = 0;
    // A late kick-off; not streamed, so every copy read reads "afternoon".
    uint8_t evening = 0;

private:
    void build_headline(RAW_STRING &output) const;
    void build_report_body(RAW_STRING &output) const;
    void build_player_body(RAW_STRING &output) const;
    // "<%team#1> 2 - 1 <%team#2>" with the home side first, filled.
    void build_scoreline_paragraph(RAW_STRING &output) const;
};

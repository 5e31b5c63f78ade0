// The media's comment on a player, a team or a national side (402): praise and criticism
// of form, rows with the manager, call-up tips, title and relegation predictions. The
// story number picks the headline and the body; the item always waits for the manager's
// response.
#pragma once

#include "competitions/fixture_name.h"
#include "database/persons/position_mask.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CITY;
class COMP;
class MEDIA_SOURCE;
class NATION;
class PERSON;
class RESULT;
class STADIUM;
class TEAM_BASE;

class MEDIA_PLAYER_FORM_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 402;
    // A player's age when nobody says otherwise, as news files before ages were kept read.
    static constexpr uint8_t default_age = 25;

    // The condition bytes, by their place in the stream.
    enum CONDITION_BYTE : int32_t
    {
        holders = 1,
        hosts = 2,
        keeper_outfield = 4,
        signing_featured = 5,
        contract_ending = 6,
        condition_count = 7,
    };

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // The result, when both its sides are known, gives the opponent and the goals; without
    // one the opponent given (if any) stands as the other side, for the stories that name it.
    void setup(TEAM_BASE *new_team, PERSON *new_player, const RESULT *result, TEAM_BASE *new_opponent,
               PERSON *new_third_person, uint16_t new_story, uint32_t new_story_flags, COMP *new_competition,
               bool awaiting_response);
    // The condition bits of the story texts that hold for this item.
    uint32_t holding_conditions() const;

    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    PERSON *player = nullptr;
    PERSON *manager = nullptr;
    PERSON *third_person = nullptr;
    // Streamed for room; nothing sets it.
    TEAM_BASE *reserved_team = nullptr;
    STADIUM *stadium = nullptr;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    uint8_t team_goals = 0;
    uint8_t opponent_goals = 0;
    POSITION_MASK positions;
    uint16_t story = 0;
    uint32_t story_flags = 0;
    uint8_t conditions[condition_count] = {};
    COMP *competition = nullptr;
    NATION *nation = nullptr;
    CITY *city = nullptr;
    uint8_t age = default_age;
    uint8_t status_flag = 0;
    // Not streamed: empty in every copy read.
    FIXTURE_NAME fixture_name;
};

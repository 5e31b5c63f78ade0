// The public side of a manager's verdict on one of his players: the manager's praise or
// criticism in the press (stories 1 and 2), worded by the team's league position and
// form; the player's answer (10-23), worded by his temperament; and the fans' view of the
// player and of a new manager (24-93). The morale manager creates it; it needs no answer.
#pragma once

#include "database/persons/position_mask.h"
#include "managers/morale/player_happiness_info.h"
#include "news/news_item_bases.h"
#include "news/player_description.h"

#include <cstdint>

class MEDIA_SOURCE;
class NATION;
class PERSON;
class STADIUM;
class TEAM_BASE;

class MEDIA_RELEASE_PRESS_STATEMENT_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 417;
    // The memory a player's answer to criticism or praise leaves for the media's daily pass.
    static constexpr uint8_t answer_memory_kind = 85;
    static constexpr int8_t answer_memory_passes = 60;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    DATABASE_RECORD *related_record() const override;
    // Its own fields only: the manager-concerned byte is not streamed.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // The position code runs from 1 (the bottom of the table) to 6 (the top); the form
    // code is 0 poor, 1 average, 2 good.
    void setup(TEAM_BASE *new_team, PERSON *new_manager, PERSON *new_second_person, PERSON *new_player,
               uint16_t new_story, uint8_t new_position_code, uint8_t new_form_code,
               PERSON *new_previous_manager);

    TEAM_BASE *team = nullptr;
    PERSON *manager = nullptr;
    // Passed by the creator; no template names him.
    PERSON *second_person = nullptr;
    PERSON *player = nullptr;
    uint16_t story = 0;
    NATION *player_nation = nullptr;
    NATION *team_nation = nullptr;
    POSITION_MASK positions;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    PLAYER_DESCRIPTION description;
    // The manager of the player's nation.
    PERSON *national_manager = nullptr;
    uint8_t position_code = 0;
    uint8_t form_code = 0;
    STADIUM *stadium = nullptr;
    PERSON *previous_manager = nullptr;
    PLAYER_HAPPINESS_INFO player_info;
};

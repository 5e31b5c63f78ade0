// Transfer gossip a manager can act on: the press linking a club with a player or manager
// of another (408), an agent offering his client to a club (418), and a player asking to
// be put on the transfer list (411).
#pragma once

#include "database/persons/position_mask.h"
#include "news/news_item_bases.h"
#include "news/player_description.h"

#include <cstdint>

class CITY;
class CLUB;
class COMP;
class MEDIA_SOURCE;
class NATION;
class PERSON;
class STADIUM;
class TEAM_BASE;

class MEDIA_TRANSFER_SPECULATION_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 408;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    // A player who has left the world closes the item.
    void recheck(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Stores each record given and each number not 0; the fee always.
    void setup(TEAM_BASE *new_interested_team, PERSON *new_person_1, PERSON *new_person_2,
               TEAM_BASE *new_players_team, PERSON *new_person_3, PERSON *new_person_4, PERSON *new_player,
               PERSON *new_person_6, uint16_t new_story, TEAM_BASE *new_third_team,
               TEAM_BASE *new_fourth_team, int32_t new_fee, PERSON *new_person_7, PERSON *new_person_8);
    // The manager's answers from the speculation response screen: status 1, response
    // window 2, changed.
    void store_answer(uint32_t bits);

    TEAM_BASE *interested_team = nullptr;
    // As a rule the interested team's manager and chairman, the player's team's manager and
    // chairman, a manager the interested team targets, a player to be replaced and a
    // former target.
    PERSON *person_1 = nullptr;
    PERSON *person_2 = nullptr;
    TEAM_BASE *players_team = nullptr;
    PERSON *person_3 = nullptr;
    PERSON *person_4 = nullptr;
    PERSON *player = nullptr;
    PERSON *person_6 = nullptr;
    uint16_t story = 0;
    TEAM_BASE *third_team = nullptr;
    TEAM_BASE *fourth_team = nullptr;
    NATION *player_nation = nullptr;
    NATION *interested_nation = nullptr;
    STADIUM *interested_stadium = nullptr;
    STADIUM *players_stadium = nullptr;
    POSITION_MASK positions;
    int32_t fee = 0;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    PLAYER_DESCRIPTION description;
    COMP *continental_comp = nullptr;
    PERSON *person_7 = nullptr;
    uint8_t age = 0;
    COMP *league = nullptr;
    PERSON *person_8 = nullptr;
    uint32_t answer_bits = 0;
    // Set: the related record is the player's team.
    uint8_t second_team = 0;
    uint8_t determined = 0;
};

class MEDIA_AGENT_APPROACH_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 418;
    // The story whose button offers the player a contract.
    static constexpr uint16_t free_agent_story = 3;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Always leaves the item changed, optional to answer, with response window 2.
    void setup(CLUB *new_approached_club, CLUB *new_players_club, PERSON *new_player, uint16_t new_story,
               uint32_t new_reason_bits);

    CLUB *approached_club = nullptr;
    CLUB *players_club = nullptr;
    PERSON *player = nullptr;
    STADIUM *players_stadium = nullptr;
    STADIUM *approached_stadium = nullptr;
    uint16_t story = 0;
    // Why the player wants to move.
    uint32_t reason_bits = 0;
    NATION *approached_nation = nullptr;
    CITY *approached_city = nullptr;
    PERSON *approached_manager = nullptr;
    PERSON *players_manager = nullptr;
    TEAM_BASE *approached_team = nullptr;
};

class PLAYER_ASKS_TO_BE_TRANSFER_LISTED : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 411;
    // The answers of the two buttons.
    static constexpr uint8_t accepted = 1;
    static constexpr uint8_t rejected = 2;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // The base's button, then Reject and Accept while an answer is asked.
    void add_action_buttons(CONTAINER &container) override;
    // Accepted when he is already listed, closed when his contract has gone.
    void recheck(HUMAN_NON_PLAYER *human) override;
    // The time ran out: he is listed after all while his contract stands.
    bool mark_handled(HUMAN_NON_PLAYER *human) override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // awaiting 1 asks for an answer; any value but 0 or 1 counts as 0.
    void setup(PERSON *new_player, TEAM_BASE *new_team, uint8_t awaiting);
    // The manager's answer from the buttons, carried by his news edit session: the status
    // becomes the answer; accepting lists him.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override;

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
};

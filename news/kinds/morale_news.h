// The public side of a player's morale: a player unhappy for one of the morale reasons
// (409), whose club's manager may talk to him or answer him in public, and such a problem
// being over (410). The story is the morale reason code.
#pragma once

#include "database/persons/person.h"
#include "database/persons/position_mask.h"
#include "managers/morale/player_happiness_info.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CITY;
class CLUB;
class MEDIA_SOURCE;
class NATION;
class STADIUM;
class TEAM_BASE;

// What both kinds share: the records their stories name and the concerned players.
class PLAYER_MORALE_NEWS_BASE : public MEDIA_NEWS_ITEM
{
public:
    DATABASE_RECORD *related_record() const override;
    bool concerns_team(const TEAM_BASE *team) const override;

    CLUB *club = nullptr;
    TEAM_BASE *first_team = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    NATION *nation = nullptr;
    // A new signing, a sold team-mate, a team-mate or the assistant manager.
    PERSON *third_person = nullptr;
    CLUB *other_club = nullptr;
    CITY *city = nullptr;
    uint16_t story = 0;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    uint8_t source_kind = 0;
    MEDIA_SOURCE *media_source = nullptr;
    POSITION_MASK positions;
    STADIUM *stadium = nullptr;
    // Other players who share the concern (or are also satisfied), at most 255.
    PERSON::PERSON_LIST concerned_players;

protected:
    // The club with its first team and that team's ground, the list and the source.
    void take_club(CLUB *new_club);
    void take_players(const PERSON::PERSON_LIST *list);
    // The records as the templates name them; the body also names the source and, with
    // a player's nation, "<%nation#2>".
    void fill_text(RAW_STRING &text, int32_t part, const NATION *player_nation) const;
    // The sentence on the concerned players, with the three wordings of the kind.
    void append_concerned(RAW_STRING &output, const char *many, const char *one, const char *several) const;
    bool write_players(DATA_STREAM &stream) const;
    bool read_players(DATA_STREAM &stream);
};

class MEDIA_PLAYER_MORALE_NEWS : public PLAYER_MORALE_NEWS_BASE
{
public:
    static constexpr uint16_t kind = 409;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void button_text(RAW_STRING &output) const override;
    // Talks when possible, else the public answer when possible, else nothing.
    SCREEN *screen_to_open() override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, NATION *new_nation,
               PERSON *new_third_person, CLUB *new_other_club, CITY *new_city, uint8_t concerned,
               uint8_t new_story, uint32_t new_mask_1, uint32_t new_mask_2,
               const PERSON::PERSON_LIST *players);
    // The manager's response from a talks or public answer session: status 1, response
    // window 2, changed, and the answer kept.
    void store_answer(uint8_t value);
    // The condition bits of the story texts that hold for this item now.
    uint32_t holding_conditions() const;

    NATION *player_nation = nullptr;
    uint8_t talks_possible = 0;
    uint8_t answers_possible = 0;
    PLAYER_HAPPINESS_INFO player_info;
    uint8_t answer = 0;
};

class MEDIA_REMOVE_PLAYER_MORALE_NEWS : public PLAYER_MORALE_NEWS_BASE
{
public:
    static constexpr uint16_t kind = 410;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    SCREEN *screen_to_open() override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, NATION *new_nation,
               PERSON *new_third_person, CLUB *new_other_club, CITY *new_city, uint8_t concerned,
               uint8_t new_story, uint32_t new_mask_1, uint32_t new_mask_2,
               const PERSON::PERSON_LIST *players);

    // The promise the manager gave the player in earlier talks.
    uint16_t promise_bits = 0;
};

// The news of careers ending and beginning: a person announcing, considering or deciding on
// his retirement, a retirement that has happened, youngsters promoted from a club's academy
// and a person who qualified as a coach. None waits for an answer.
#pragma once

#include "database/persons/position_mask.h"
#include "foundation/array.h"
#include "news/news_item.h"

#include <cstdint>

class CLUB;
class PERSON;
class RANDOM;
class RETIREMENT_CONSIDERATION;

namespace regeneration_news {
// The news stream version from which a retirement carries the management flag, and from
// which a youth promotion carries its players, team, youngster and assistant.
inline constexpr uint16_t management_flag_version = 24;
inline constexpr uint16_t promotion_list_version = 25;
} // namespace regeneration_news

// 700 and 703: a person and one byte.
class REGENERATION_PERSON_BYTE_NEWS : public NEWS_ITEM
{
public:
    uint8_t category() const override { return category_messages; }
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    PERSON *person = nullptr;

protected:
    uint8_t value = 0;
};

class REGENERATION_RETIRING_NEWS : public REGENERATION_PERSON_BYTE_NEWS
{
public:
    static constexpr uint16_t kind = 700;
    // The reasons a player gives, one bit each; any other value gives none.
    enum : uint8_t
    {
        reason_younger_hands = 1,
        reason_prime = 2,
        reason_injuries = 4,
        reason_management = 8,
        reason_coaching = 16,
        reason_media = 32,
    };

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;

    uint8_t get_reason() const { return value; }
    void set_reason(uint8_t reason) { value = reason; }
};

class REGENERATION_RETIRED_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 701;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Stores the values as given.
    void setup(PERSON *new_person, TEAM_BASE *new_team, uint8_t new_age, int16_t new_service_days,
               int16_t new_appearances, int16_t new_goals, uint8_t new_management);

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t age = 0;
    int16_t service_days = 0;
    int16_t appearances = 0;
    int16_t goals = 0;
    // 1 for a manager leaving the game.
    uint8_t management = 0;
};

class REGENERATION_YOUTH_PROMOTION_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 702;
    // The ability from which a promoted player is singled out.
    static constexpr int16_t exciting_ability = 100;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The person (none from the youth regeneration) and his positions, the promoted
    // players in order and their team; the best of them at ability 100 or more is singled
    // out when the club's first team has an assistant manager to name him. A list without
    // a person speaks of its first player.
    void setup(PERSON *new_person, const ARRAY<PERSON *, int32_t> &players, TEAM_BASE *new_team);

    PERSON *person = nullptr;
    POSITION_MASK positions;
    // At most 255 travel with the item.
    STEP_ARRAY<PERSON *, int32_t, 8> promoted;
    TEAM_BASE *team = nullptr;
    PERSON *youngster = nullptr;
    PERSON *assistant = nullptr;

private:
    // The person the one-player texts name and the positions they give him.
    PERSON *named_player() const;
    POSITION_MASK named_positions() const;
};

class REGENERATION_CONSIDERATION_NEWS : public REGENERATION_PERSON_BYTE_NEWS
{
public:
    static constexpr uint16_t kind = 703;
    static constexpr uint8_t retires = 0;
    static constexpr uint8_t stays = 1;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;

    uint8_t get_decision() const { return value; }
    void set_decision(uint8_t decision) { value = decision; }
};

class REGENERATION_CONSIDERING_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 704;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The player (found by his index in the person table) and the days from today to the
    // day he answers; the generator is not drawn from.
    void setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &random);

    PERSON *person = nullptr;
    int32_t days_to_decision = 0;
};

class REGENERATION_DESPERATE_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 705;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The player, found by his index in the person table, and the club of his team now:
    // the club that tries to keep him. The generator is not drawn from.
    void setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &random);

    PERSON *person = nullptr;
    CLUB *club = nullptr;
};

class REGENERATION_COACH_BADGE_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 706;
    static constexpr int16_t no_badge = -1;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    PERSON *person = nullptr;
    int16_t badge_mark = 0;
};

// The news of a player's injury: the injury itself, his returns to light and to full
// training, and the media's reports that a long-injured player considers retiring and
// that a club's injury list has become a crisis. The injury service and the media
// manager fill and send them; none waits for an answer.
#pragma once

#include "competitions/fixture_reference.h"
#include "database/persons/position_mask.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class INJURY;
class PERSON;
class PLAYER_INJURY;
class TEAM_BASE;

// The injury kinds' shared wording helpers.
namespace injury_news {
// The version of the news stream from which an injury item carries the player's position.
inline constexpr uint16_t position_version = 23;
// An injury type as a 16-bit table index; an index that names no injury type reads as none.
bool write_injury(DATA_STREAM &stream, const INJURY *injury);
bool read_injury(DATA_STREAM &stream, INJURY *&injury);
} // namespace injury_news

class INJURY_INJURED_NEWS : public NEWS_ITEM_WITH_NOTE
{
public:
    static constexpr uint16_t kind = 901;
    // The code of the note on the player: 'injr'.
    static constexpr uint32_t injury_note = 0x696E6A72u;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // Its own fields first, the note part last.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // Stores the values, attaches the note about the player and copies a player's
    // positions.
    void setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, int16_t new_days_out, uint8_t new_own_club);

    PERSON *player = nullptr;
    CLUB *club = nullptr;
    INJURY *injury = nullptr;
    int16_t days_out = 0;
    // 1 in the copy for the player's own club.
    uint8_t own_club = 0;
    POSITION_MASK position;
};

class INJURY_LIGHT_TRAINING_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 902;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The player and a copy of his injury.
    void setup(PERSON *new_player, const PLAYER_INJURY &player_injury);
    // Days from today to his return to full training.
    int32_t days_to_full_training() const;

    PERSON *player = nullptr;
    // The injury, in the player injury's own message form.
    INJURY *injury = nullptr;
    SHORT_FIXTURE match;
    QV_SHORT_DATE injury_date;
    int16_t light_training_day = 0;
    int16_t days_out = 0;
    uint8_t cause = 0;
};

class INJURY_FULL_TRAINING_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 903;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *new_player, INJURY *new_injury, uint8_t new_outcome, uint8_t new_opinion);

    PERSON *player = nullptr;
    INJURY *injury = nullptr;
    // How a treatment or absence ended, and what the player thinks of it.
    uint8_t outcome = 0;
    uint8_t opinion = 0;
};

class MEDIA_INJURY_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 414;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    void setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, uint8_t new_own_club, uint8_t new_level);

    PERSON *player = nullptr;
    CLUB *club = nullptr;
    INJURY *injury = nullptr;
    // 1 to 3; any other level has no body.
    uint8_t level = 0;
    uint8_t own_club = 0;
};

class MEDIA_INJURY_CRISIS_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 413;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    void setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, int16_t new_injured, int16_t new_fit);

    PERSON *player = nullptr;
    CLUB *club = nullptr;
    INJURY *injury = nullptr;
    // Both -1 until set.
    int16_t injured = -1;
    int16_t fit = -1;
};

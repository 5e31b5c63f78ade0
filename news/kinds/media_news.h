// The media's story kinds: a big-name signing, a long-serving player leaving, a transfer
// rumour, a player's leave for personal problems, a player's contract demands and a fans'
// poll. Each is set up by its creator, streamed, and rebuilt from the stream for every
// manager who reads it, so whatever a kind does not stream is absent from every copy.
#pragma once

#include "database/persons/position_mask.h"
#include "managers/morale/player_happiness_info.h"
#include "news/news_item_bases.h"
#include "news/news_references.h"

#include <cstdint>

class CLUB;
class MEDIA_SOURCE;
class PERSON;
class STADIUM;
class TEAM_BASE;
class TEAM_CONTAINER;

namespace media_news {

// The ground that stands in for a club without one.
constexpr int32_t fallback_stadium_id = 147030;

// The club's stadium, else the stand-in ground (none when the world lacks it too).
STADIUM *stadium_or_fallback(const CLUB *club);
// The quoted source for the team, as the media manager chooses it by the source flags
// (128, a media source of kind 1, unless told); the person and team the choice names are
// not kept. Nobody (0, none) without a team or media manager.
void choose_source(TEAM_BASE *team, uint8_t &source_kind, MEDIA_SOURCE *&media_source,
                   uint32_t source_flags = 128);
// The phrase naming the source. The media kinds keep no person or team of a source, so a
// source that would need one reads "a local newspaper", as does a media source that is
// not there.
void source_phrase(uint8_t source_kind, MEDIA_SOURCE *media_source, RAW_STRING &output);
// The person's natural positions; none without playing data.
POSITION_MASK natural_positions(PERSON *person);
// The stream forms of the references the media kinds keep: a club, a ground, a media source.
using news_references::read_club;
using news_references::read_stadium;
using news_references::write_club;
using news_references::write_stadium;
bool write_source(DATA_STREAM &stream, const MEDIA_SOURCE *source);
bool read_source(DATA_STREAM &stream, MEDIA_SOURCE *&source);

} // namespace media_news

class MEDIA_BIG_NAME_PURCHASE_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 400;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, PERSON *new_team_mate,
               uint16_t new_story, uint8_t concerned, bool awaiting_response);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    PERSON *team_mate = nullptr;
    STADIUM *stadium = nullptr;
    uint16_t story = 0;
    uint32_t story_flags = 0;
    PLAYER_HAPPINESS_INFO team_mate_info;
    MEDIA_SOURCE *media_source = nullptr;
    uint8_t source_kind = 0;
    POSITION_MASK positions;
    PLAYER_HAPPINESS_INFO player_info;
    // Whether the player thinks well of the manager; not streamed, so 0 in every copy read.
    uint8_t likes_manager = 0;
};

class MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 403;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, PERSON *new_second_person,
               uint16_t new_story, uint32_t new_story_flags, bool awaiting_response);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    PERSON *second_person = nullptr;
    STADIUM *stadium = nullptr;
    uint16_t story = 0;
    uint32_t story_flags = 0;
    POSITION_MASK positions;
    MEDIA_SOURCE *media_source = nullptr;
    // Not streamed: every copy read names "a local newspaper".
    uint8_t source_kind = 0;
};

class MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 404;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    void setup(CLUB *new_interested_club, CLUB *new_players_club, PERSON *new_manager, PERSON *new_player,
               uint16_t new_story, uint32_t new_story_flags, bool awaiting_response);

    CLUB *interested_club = nullptr;
    CLUB *players_club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    STADIUM *players_stadium = nullptr;
    STADIUM *interested_stadium = nullptr;
    uint16_t story = 0;
    uint32_t story_flags = 0;
};

class MEDIA_PLAYER_REQUESTS_LEAVE_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 405;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, uint16_t new_story,
               uint32_t new_story_flags, bool awaiting_response);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    STADIUM *stadium = nullptr;
    uint16_t story = 0;
    uint32_t story_flags = 0;
};

class MEDIA_PLAYER_CONTRACT_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 406;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    void setup(CLUB *new_club, PERSON *new_manager, PERSON *new_player, uint16_t new_story,
               uint32_t new_story_flags, bool awaiting_response);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    uint16_t story = 0;
    uint32_t story_flags = 0;
};

class MEDIA_POLL_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 407;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;

    // A percentage passed negative is not stored.
    void setup(TEAM_BASE *new_team, PERSON *new_player, TEAM_BASE *new_other_team, uint16_t new_story,
               int32_t yes, int32_t no, int32_t undecided, uint32_t new_story_flags, bool awaiting_response);

    TEAM_BASE *team = nullptr;
    TEAM_BASE *other_team = nullptr;
    PERSON *player = nullptr;
    PERSON *manager = nullptr;
    uint8_t yes_percentage = 0;
    uint8_t no_percentage = 0;
    uint8_t undecided_percentage = 0;
    uint16_t story = 0;
    uint32_t story_flags = 0;
    uint8_t source_kind = 0;
    MEDIA_SOURCE *media_source = nullptr;
};

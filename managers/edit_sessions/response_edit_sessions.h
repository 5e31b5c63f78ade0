// A human manager's answers to news items: type 4, his answer to a media story, given
// while its screen is open; type 6, an answer any item takes itself; type 16, his answer
// to transfer speculation about one of his players. The answer to a player's complaint is
// type 24 (player_conflict_edit_session.h).
#pragma once

#include "foundation/message.h"
#include "managers/edit_session.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class MEDIA_RESPONSE_EDIT_SESSION : public EDIT_SESSION
{
public:
    // The story's news types the media manager answers.
    static constexpr uint16_t form_story = 402;
    static constexpr uint16_t transfer_rumour = 404;
    static constexpr uint16_t leave_request = 405;

    MEDIA_RESPONSE_EDIT_SESSION(TEAM_BASE *team, PERSON *player, PERSON *second_person, uint32_t response,
                                int32_t value);

    uint16_t get_type() const override { return edit_session_types::media_response; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // Only a holder while the screen is open: nothing is applied or kept with a game.
    // The answer goes by respond.
    bool apply(bool) override { return false; }

    // The answer to a story of the news type, through the media manager; a story of
    // another type changes nothing.
    void respond(uint16_t news_type);

    TEAM_BASE *team = nullptr;
    PERSON *player = nullptr;
    PERSON *second_person = nullptr;
    int32_t value = 0;
    uint32_t response = 0;
};

class NEWS_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Empty, for loading.
    NEWS_EDIT_SESSION();
    // The answer to the owner's item of that serial id and type; an item makes its own
    // (NEWS_ITEM::create_edit_session).
    NEWS_EDIT_SESSION(int32_t news_id, uint16_t news_type, uint8_t response);

    uint16_t get_type() const override { return edit_session_types::news; }
    // The item answers itself, both passes. False, nothing done, without an owner or his
    // item, or when the item under the serial id is of another type now.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    int32_t news_id = 0;
    uint16_t news_type = 0;
    uint8_t response = 0;
    // What the item keeps of the answer, in its own form.
    MESSAGE payload;
};

class MANAGER_SPECULATION_RESPONSE_EDIT_SESSION : public EDIT_SESSION
{
public:
    // A speculation story naming the club said to want him.
    static constexpr uint8_t buyer_named = 1;

    // Empty, for loading.
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION() = default;
    // The answers open to him come from the media manager; the story from the player's
    // worth to his club, or, with a buyer named, from the shortlists.
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION(TEAM_BASE *team, PERSON *player, TEAM_BASE *buyer, int32_t news_id,
                                              uint8_t mode);

    // Null when he may answer the item; else the text the screen shows. Only speculation
    // about his own club, through an item of his own inbox.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team, int32_t news_id);
    // 74 when the player's value is above 1.2 times what his club would pay for him, 72
    // below 0.8 times, else 73.
    static int32_t get_club_value_code(TEAM_BASE *team, PERSON *player);

    uint16_t get_type() const override { return edit_session_types::manager_speculation_response; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // The speculation item is marked answered; applied for real with a buyer, the media
    // manager tells the story on. Always true.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    TEAM_BASE *buyer = nullptr;
    int32_t story_code = 0;
    uint32_t allowed_answers = 0;
    uint32_t answer = 0;
    int32_t news_id = 0;
    uint8_t mode = 0;
};

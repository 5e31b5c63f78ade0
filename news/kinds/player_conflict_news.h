// The public side of a dispute between a manager and one of his players over a grievance
// (401): the manager's first answer, his later move, or the player's reply. The morale
// manager creates it; the manager concerned may answer a player's reply from the item.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class PERSON;
class TEAM_BASE;

class MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS : public MEDIA_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 401;
    // The screen's mode and the edit session's kind of an answer to this item.
    static constexpr int32_t answer_mode = 3;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    DATABASE_RECORD *related_record() const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    bool concerns_team(const TEAM_BASE *team) const override;

    // Keeps everything given; an item whose status is 253 stays open to an answer only
    // while the morale manager has answers open for the grievance, else it gets 255.
    void setup(PERSON *new_player, CLUB *new_club, PERSON *new_manager, PERSON *new_second_person,
               uint16_t new_conflict_kind, uint32_t new_mask_1, uint32_t new_mask_2, uint8_t new_stage,
               uint16_t new_history);
    // The manager's answer from the conflict screen: status 1, response window 2, changed,
    // and the answer bits kept.
    void store_answer(uint16_t bits);

    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    PERSON *player = nullptr;
    PERSON *second_person = nullptr;
    // 1 dismissed, 3 slammed, 4 understood, 5 ended, 6 warned, 7 reprimanded (the
    // manager); 8 apologised, 9 hit back (the player).
    uint16_t conflict_kind = 0;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    // The morale manager's; only kept and streamed here.
    uint8_t conflict_stage = 0;
    uint16_t conflict_history = 0;
    // 128 for kind 9, 256 for kind 8, else 0.
    uint16_t follow_up = 0;
    uint16_t answer_bits = 0;
    TEAM_BASE *first_team = nullptr;
};

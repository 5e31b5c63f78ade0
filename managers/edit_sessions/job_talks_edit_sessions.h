// Two single decisions of a human manager: type 7, his application for the manager's job
// of a team, and type 14, his answer to a player who asked for talks.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class APPLY_FOR_JOB_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Empty, for loading.
    APPLY_FOR_JOB_EDIT_SESSION() = default;
    APPLY_FOR_JOB_EDIT_SESSION(HUMAN_NON_PLAYER *manager, TEAM_BASE *team);

    // Null when he may apply for the team's job; else the text the screen shows. Any team
    // but one a human manager runs.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);

    uint16_t get_type() const override { return edit_session_types::apply_for_job; }
    // Both passes alike: the application stands with the team's club as a link to him
    // (kind 50). False, nothing added, without a team, an owner or a club, and for a team
    // a human manager runs.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
};

class HOLD_TALKS_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Empty, for loading.
    HOLD_TALKS_EDIT_SESSION() = default;
    // The talks about the reasons, asked for by the inbox item of the serial id; what the
    // player may be answered and the assistant's advice come from the morale process.
    HOLD_TALKS_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t reasons_low, uint32_t reasons_high,
                            int32_t news_serial);

    // Null when he may talk to the player about the item; else the text the screen shows.
    // Only a player of his club, and only through a player morale item (or one saying a
    // grievance has gone) of his own inbox, or news id 0 for talks about no story.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team, const PERSON *player,
                                   int32_t news_serial);
    // The number of the answer a choice gives: 1-7 for the answers 0x01, 0x04, 0x08,
    // 0x10, 0x20, 0x40 and 0x80, the lowest one set; 0 for anything else.
    static uint8_t response_index_from_bit(uint32_t choice);

    uint16_t get_type() const override { return edit_session_types::hold_talks; }
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    // The item that asked for the talks is marked answered; the real apply then lets the
    // morale process hold the talks. News id 0 marks nothing. Always true: without the
    // player's contract, the item or a real player nothing is done.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t transfer_status = 0;
    uint32_t talk_subject = 0;
    uint32_t choice = 0;
    uint64_t unhappiness_reasons = 0;
    uint32_t outcome_flags = 0;
    int32_t news_serial = 0;
};

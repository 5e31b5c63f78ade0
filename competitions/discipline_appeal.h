// A human manager's appeal against a player's ban, decided on its date. The outcome is
// fixed when it is lodged; the manager hears of it on the decision day.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class COMP;
class PLAYER_BAN;
class SHORT_FIXTURE;
class TEAM_BASE;

namespace appeal_outcomes {
constexpr uint8_t dismissed = 0;
constexpr uint8_t lifted = 1;
constexpr uint8_t reduced = 2;
} // namespace appeal_outcomes

class BAN_APPEAL : public DATA_STREAM_CLIENT
{
public:
    // Person index (32 bits), ban index (8), decision date (day, then year), outcome (8),
    // reduction (16); false at the first failure.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Remembers which ban the appeal is against, so that it is found again however the
    // player's list has changed by the decision day.
    void keep_ban(const PLAYER_BAN &ban);
    bool is_for_ban(const PLAYER_BAN &ban) const;

    int32_t person_index = -1;
    // The ban's place among the player's bans when the appeal was lodged.
    int8_t ban_index = -1;
    QV_SHORT_DATE decision_date;
    uint8_t outcome = appeal_outcomes::lifted;
    // Matches (or days) taken off when the ban is reduced; -1 otherwise.
    int16_t reduction = -1;

private:
    // The ban's own marks: its kind, rule set, trigger count, start and, for a
    // sending-off, the match.
    uint8_t ban_reason = 255;
    uint8_t ban_rule = 255;
    int16_t ban_count = -1;
    QV_SHORT_DATE ban_start;
    bool has_match = false;
    QV_SHORT_DATE match_date;
    const COMP *match_comp = nullptr;
    const TEAM_BASE *match_team = nullptr;
    const TEAM_BASE *match_opponent = nullptr;
};

// Whether the ban is the one given for the sending-off in that match.
bool is_sending_off_ban_for(const PLAYER_BAN &ban, const SHORT_FIXTURE &match);

// A human manager: the person record of someone playing the game, with what the game
// process needs to run the continue protocol for him (which window he plays through,
// whether he pressed continue, and what he must do before the clock may run). That
// state belongs to the running game and is never streamed with the record.
#pragma once

#include "database/persons/actual_persons.h"
#include "foundation/raw_string.h"

#include <cstdint>

class TEAM_BASE;

class HUMAN_NON_PLAYER : public ACTUAL_NON_PLAYER
{
public:
    // Client numbers: a human who is connected to no window, and the local window.
    static constexpr int16_t absent_client = -2;
    static constexpr int16_t local_client = -1;

    HUMAN_NON_PLAYER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    bool is_human() const override { return true; }

    bool is_present() const { return client_number != absent_client; }
    bool is_on_holiday() const { return holiday != 0; }
    // Present and not on holiday: the humans the clock waits for.
    bool is_active() const { return is_present() && !is_on_holiday(); }
    bool has_password() const { return !password.is_empty(); }
    // A news item of his waits for an answer.
    bool has_news_needing_answer() const { return news_needing_answer != 0; }
    // The team is his club team or his national team.
    bool manages_team(const TEAM_BASE *team) const;
    // Back to the state of a new record, for a record the registry reuses.
    void clear_for_reuse();

    int16_t client_number = absent_client;
    uint8_t holiday = 0;
    uint8_t ready = 0;
    // He confirmed his continue (his team selection was accepted as it stands).
    uint8_t confirmed = 0;
    // Made ready again automatically once the hold that stopped him has passed.
    uint8_t resume = 0;
    // 1 once he is in play; a record that is absent and not in play may be reused.
    uint8_t in_game = 0;
    // His window has been sent his client state since his continue state last changed.
    uint8_t state_sent = 0;
    // What he must do before he may continue; 0 nothing.
    uint8_t continue_state = 0;
    int32_t continue_argument = 0;
    // The team whose match the continue state is about (states 4, 7 and 13).
    TEAM_BASE *continue_team = nullptr;
    uint8_t news_pending = 0;
    uint8_t news_needing_answer = 0;
    RAW_STRING password;
    RAW_STRING default_name;
};

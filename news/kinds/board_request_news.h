// The board's answer to a human manager's request (more time, transfer funds, a higher
// wage budget, a bigger stadium, better training facilities), and the news of a manager's
// ultimatum to his board: its outcome for him, or the rumour and the supporters' mood for
// other managers.
#pragma once

#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class PERSON;
class STADIUM;

// What a manager asks his board for.
namespace board_requests {
constexpr uint8_t more_time = 0;
constexpr uint8_t transfer_funds = 1;
constexpr uint8_t wage_budget = 2;
constexpr uint8_t stadium = 3;
constexpr uint8_t training_facilities = 4;
} // namespace board_requests

class BOARD_REQUEST_NEWS : public BOARD_REQUEST_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 506;
    // The answers the texts tell apart.
    static constexpr uint8_t granted = 1;
    static constexpr uint8_t no_money = 2;
    static constexpr uint8_t asked_again = 3;
    static constexpr uint8_t already_granted = 6;
    static constexpr uint8_t ground_not_owned = 7;
    static constexpr uint8_t no_return_yet = 8;
    static constexpr uint8_t manage_the_team = 10;
    static constexpr uint8_t job_on_results = 11;
    static constexpr uint8_t dismissed_for_now = 12;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;
    // "Ultimatum".
    void button_text(RAW_STRING &output) const override;
    // The club's first team.
    DATABASE_RECORD *related_record() const override;

    // The club, what was asked and the answer; the amount, whether the club is short of
    // money, the board's confidence and the ground follow from the club.
    void setup(CLUB *new_club, uint8_t new_request, uint8_t new_response);
    // The transfer-funds answer's row.
    int32_t funds_row() const;

    CLUB *club = nullptr;
    uint8_t request = 255;
    uint8_t response = 255;
    int32_t amount = 0;
    int16_t board_confidence = 0;
    uint8_t short_of_money = 0;
    STADIUM *stadium = nullptr;
};

// Nothing in the game files it; kept so that stored items read back.
class MANAGER_ULTIMATUM_NEWS : public BOARD_REQUEST_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 514;
    // The audience of the rumour; any other value is the manager himself.
    static constexpr uint8_t rumour = 1;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    PERSON *manager = nullptr;
    CLUB *club = nullptr;
    STADIUM *stadium = nullptr;
    uint8_t request = 0;
    uint8_t audience = 0;
    // For the manager: 1 given in, 2 dismissed, 3 forgiven, 4 too inexperienced. For the
    // rumour: 0 the supporters back him.
    uint8_t outcome = 0;
    uint8_t stadium_mood = 0;
    uint8_t training_mood = 0;
};

// What a rescue of a club in trouble did, for the finance manager to book and announce.
#pragma once

#include <cstdint>

class CLUB;

namespace rescue_kinds {
constexpr int32_t board_injection = 1;
constexpr int32_t new_board = 2;
constexpr int32_t debts_paid = 3;
constexpr int32_t running_costs = 4;
constexpr int32_t share_issue = 5;
constexpr int32_t sponsorship_deal = 6;
constexpr int32_t public_company = 7;
} // namespace rescue_kinds

struct RESCUE_RESULT
{
    CLUB *club = nullptr;
    // The money put in.
    int32_t amount = 0;
    // The new season transfer budget or the balance, as each rescue says.
    int32_t second_amount = 0;
    int32_t kind = 0;
};

// The plain records the transfer manager keeps beside its offers: transfers agreed for a
// later date, fee instalments still to pay, the calendar's deadline days and work-permit
// decisions waiting for their moment.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class PERSON;
class RULE_GROUP;
class TEAM_CONTAINER;

// An agreed transfer that completes on its date.
struct FUTURE_TRANSFER
{
    QV_SHORT_DATE date;
    // The offer in the manager's table.
    int32_t offer_id = -1;
};

// A transfer paid by instalments: the amount goes from payer to payee on the first day of
// each month until no months are left.
struct PENDING_INSTALLMENT
{
    int32_t amount = 0;
    CLUB *payer = nullptr;
    CLUB *payee = nullptr;
    uint8_t months_left = 0;
    // The transferred person's index in the person table; -1 none.
    int32_t person_index = -1;

    bool operator==(const PENDING_INSTALLMENT &other) const = default;
};

// One call of pay_transfer_money as the market notes it for the day (not saved): the
// amount asked, before a negative one is taken as nothing, and whether money moved.
struct TRANSFER_PAYMENT_NOTE
{
    // Counts every note made since the market was made, so a reader can tell new ones.
    int64_t serial = 0;
    QV_SHORT_DATE date;
    int32_t amount = 0;
    CLUB *payer = nullptr;
    CLUB *payee = nullptr;
    int32_t person_index = -1;
    uint8_t kind = 0;
    // The serial of the offer paid for; 0 none.
    int32_t offer_serial = 0;
    bool moved = false;
};

namespace deadline_day_kinds {
constexpr uint8_t window_opens = 0;
constexpr uint8_t window_closes = 1;
constexpr uint8_t draft_opens = 2;
constexpr uint8_t draft_day = 3;
} // namespace deadline_day_kinds

// A day of the transfer calendar, made from a window or a draft of one rule set.
struct TRANSFER_DEADLINE_DAY
{
    QV_SHORT_DATE date;
    uint8_t kind = deadline_day_kinds::window_opens;
    // The rule group whose transfer rules the entry was made from; none for the manager's
    // own rules.
    const RULE_GROUP *rules_owner = nullptr;
    // The window's or draft's place in that rule set's list.
    uint8_t index = 0;
};

// A work permit to decide at a time code of a day: the person, and the club or nation that
// asked for it.
struct WORK_PERMIT_DECISION_DATE
{
    int16_t time_code = 0;
    // The day of the year, 0 for 1 January.
    int16_t day = 0;
    uint16_t year = 1900;
    PERSON *person = nullptr;
    TEAM_CONTAINER *team = nullptr;
};

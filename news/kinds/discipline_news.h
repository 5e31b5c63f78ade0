// The discipline news a human manager receives: a ban for bookings or points, a ban after
// a sending-off with the choice to appeal, and the decision on an appeal. The discipline
// manager fills them from the player's ban.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class BAN_APPEAL;
class PERSON;
class PLAYER_BAN;

// Which matches a ban covers, as the ban gives it: the kind and the index of its
// competition, nation or continent (-1 none).
struct BAN_SCOPE
{
    void set_from(const PLAYER_BAN &ban);

    int32_t index = -1;
    uint8_t kind = 255;
};

class ACCUMULATIVE_BAN_NEWS : public DISCIPLINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 800;
    // The note on the player: 'disp'.
    static constexpr uint32_t discipline_note = 0x64697370;

    uint16_t type_id() const override { return kind; }

    PERSON *player = nullptr;
    int8_t length = 0;
    // Not set (day 0 of 1900) when the ban starts at once.
    QV_SHORT_DATE start_date;
    uint8_t reason = 0;
    int16_t trigger_count = 0;
    BAN_SCOPE scope;
};

class RED_CARD_BAN_NEWS : public DISCIPLINE_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 801;
    // The answers: the manager appeals, or he lets the ban stand.
    static constexpr uint8_t appeal_response = 1;
    static constexpr uint8_t no_appeal_response = 253;
    // The response window once answered.
    static constexpr uint8_t closed_window = 2;

    uint16_t type_id() const override { return kind; }

    // From the player's sending-off ban; with may_appeal the item waits for an optional
    // answer for the window's days. False, with a warning, when it cannot be filled.
    bool setup(PERSON *person, const PLAYER_BAN *ban, uint8_t may_appeal, uint8_t window);
    // The manager's answer; applied for real, an appeal is lodged against the ban.
    void respond(uint8_t response, bool for_real);

    PERSON *player = nullptr;
    int8_t length = 0;
    QV_SHORT_DATE start_date;
    BAN_SCOPE scope;
    SHORT_FIXTURE fixture;
    uint8_t may_appeal = 0;
    // The ban's place among the player's bans; 255 when he does not hold it.
    uint8_t ban_index = 255;
};

class BAN_APPEAL_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 802;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_discipline; }

    // From the ban and the decided appeal; false, with a warning, when one is missing.
    bool setup(PERSON *person, const PLAYER_BAN *ban, const BAN_APPEAL *appeal, uint8_t marker_value);

    PERSON *player = nullptr;
    int8_t length = 0;
    // Negative for a ban counted in matches.
    int16_t days = -1;
    int16_t reduction = -1;
    uint8_t reason = 0;
    // 0 rejected, 1 rescinded, 2 reduced.
    uint8_t decision = 0;
    BAN_SCOPE scope;
    uint8_t appeal_class = 255;
    uint8_t marker = 0;
};

// What the person screen makes for each of its views, in its order: the panels of the
// view shown, created in the screen's container, given the person's values and filled.
// The values stay the screen's; the panels only read them.
#pragma once

#include "game_screens/person_screen_records.h"

#include <cstdint>

class CONTAINER;
class PERSON_ACTIONS;
class PLAYER_INFORMATION_PANEL;
class PLAYER_BAN_LIST;
class PLAYER_DESCRIPTION;
class PLAYER_HAPPINESS_INFO;
class PLAYER_STATS;
class POSITION_MASK;
struct STAFF_RECORDS_SUMMARY;

// Everything a view may show of the person; a pointer left none is not shown.
struct PERSON_PANEL_VALUES
{
    bool is_player = false;
    bool has_staff_data = false;

    // The player profile.
    int32_t condition = -1;
    int32_t left_foot = 0;
    int32_t right_foot = 0;
    int32_t morale = 0;
    const POSITION_MASK *positions = nullptr;
    const int8_t *attributes = nullptr;
    bool move_agreed = false;
    const PS_TRANSFER *agreed_move = nullptr;
    const TEAM_BASE *loaned_from = nullptr;
    bool free_transfer = false;

    // His availability.
    const PS_INJURY_LIST *injuries = nullptr;
    uint32_t fitness = 0;
    const PLAYER_BAN_LIST *bans = nullptr;
    const UPCOMING_BAN_LIST *upcoming_bans = nullptr;
    int8_t withdrawal = -1;

    // The staff profile.
    const int8_t *staff_attributes = nullptr;
    int32_t formation = 0;
    int32_t playing_style = 0;
    int32_t mentality = 0;
    int32_t pressing = 0;
    int32_t marking = 0;
    int32_t coaching = 0;

    // The details both kinds of person have.
    const PERSON_ACTIONS *actions = nullptr;
    const QV_SHORT_DATE *birth_date = nullptr;
    const PS_TRANSFER_INFO *transfer = nullptr;
    const PS_CONTRACT *contract = nullptr;

    // His happiness.
    const PLAYER_HAPPINESS_INFO *happiness = nullptr;
    uint16_t promises = 0;
    uint32_t wishes_low = 0;
    uint32_t wishes_high = 0;
    int8_t personality = -1;
    const PLAYER_DESCRIPTION *description = nullptr;

    // His statistics: the codes ended by 255, and six records in column order.
    const uint8_t *statistics = nullptr;
    const PLAYER_STATS *const *statistics_records = nullptr;

    // A member of staff's career records, when they were received.
    const STAFF_RECORDS_SUMMARY *records = nullptr;
};

namespace person_views {
constexpr int32_t profile = 0;
constexpr int32_t staff = 1;
constexpr int32_t information = 2;
constexpr int32_t history = 3;

// Makes the view's panels in the container; the number of panels made at its top level.
int32_t build(CONTAINER &parent, int32_t view, const PERSON_PANEL_VALUES &values);
// Fills a player's detail panels in order: transfer, contract, availability, happiness
// and statistics, each skipped when the panel's layout lacks it.
void fill_player_information(PLAYER_INFORMATION_PANEL &panel, const PERSON_PANEL_VALUES &values);
} // namespace person_views

// What the person screen holds of its person from the game side's reply, and the reader
// of that reply after its person-actions part and page. Every read is tested and every
// count is checked against what the message still holds, so a reply cut short is told
// apart from a whole one and never makes the reader run past it.
#pragma once

#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "database/persons/position_mask.h"
#include "game_screens/person_screen_records.h"
#include "managers/awards/person_history.h"
#include "managers/awards/staff_records.h"
#include "managers/morale/player_happiness_info.h"

#include <cstdint>
#include <memory>
#include <vector>

class DATABASE;
class MESSAGE;
class NATION;
class TEAM_BASE;

struct PERSON_SCREEN_DATA
{
    static constexpr int32_t attribute_count = 42;
    static constexpr int32_t form_count = 5;
    static constexpr int32_t staff_attribute_count = 12;
    static constexpr int32_t staff_style_count = 6;
    static constexpr int32_t stats_categories = 6;

    // The common part from the happiness record up to the non-player flag. False when a
    // field cannot be read.
    bool read_common(MESSAGE &message, DATABASE &database);
    // The rest after the non-player flag: the player block (for a player), contract,
    // injuries, bans, playing restriction, transfer block and the page's part. False when
    // a field cannot be read.
    bool read_rest(MESSAGE &message, DATABASE &database, bool is_player, uint32_t page);
    // A reply carries one page's part: the other pages' parts come over from the data
    // read before.
    void keep_other_pages(PERSON_SCREEN_DATA &earlier, uint32_t page);

    PLAYER_HAPPINESS_INFO happiness;
    TEAM_BASE *national_team = nullptr;
    TEAM_BASE *contract_team = nullptr;
    uint8_t job = 0;
    QV_SHORT_DATE birth_date;
    uint8_t age = 0;
    NATION *nationality = nullptr;
    uint8_t caps = 0;
    uint8_t goals = 0;
    uint8_t has_history = 0;
    // Sorted once read.
    std::vector<PS_LINKED_PERSON> linked;
    uint8_t is_non_player = 0;

    POSITION_MASK positions;
    PLAYER_STATS stats[stats_categories];
    uint8_t squad_number = 255;
    PS_CONTRACT contract;
    PS_INJURY_LIST injuries;
    int16_t condition = -1;
    uint16_t fitness_status = 0;
    PLAYER_BAN_LIST bans;
    UPCOMING_BAN_LIST upcoming_bans;
    int8_t restriction = -1;
    PS_TRANSFER_INFO transfer;

    // Pages 0 and 1.
    int8_t attributes[attribute_count] = {};
    uint8_t left_foot = 0;
    uint8_t right_foot = 0;
    uint8_t form[form_count] = {};
    uint8_t morale = 0;
    int8_t staff_attributes[staff_attribute_count] = {};
    int8_t staff_styles[staff_style_count] = {};

    // Page 2.
    uint64_t unhappiness_reasons = 0;
    int16_t relationship_flags = 0;
    uint64_t concern_flags = 0;
    uint8_t contract_morale = 0;
    uint8_t happiness_detail = 0;
    uint64_t description_flags = 0;
    uint8_t has_staff_records = 0;
    STAFF_RECORDS staff_records;

    // Page 3.
    uint8_t view_option = 1;

    // Page 4.
    std::vector<std::unique_ptr<PS_STATS_HISTORY>> stats_history;
    std::vector<std::unique_ptr<INJURY_HISTORY>> injury_history;
    std::vector<std::unique_ptr<PERSON_HISTORY>> career_history;

private:
    bool read_injury_block(MESSAGE &message, DATABASE &database);
};

// Bytes still to read in the message.
int32_t message_bytes_left(const MESSAGE &message);

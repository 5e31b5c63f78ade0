// The records the person screen keeps of the person it shows, as its reply gives them, and
// that its panels read: the contract summary, the injuries, the bans he is close to, and
// his transfer details with the offers made for him.
#pragma once

#include "competitions/fixture_reference.h"
#include "database/persons/contract.h"
#include "foundation/qv_date.h"

#include "competitions/player_stats_history.h"

#include <cstdint>
#include <memory>
#include <vector>

class CITY;
class CLUB;
class DATABASE;
class PERSON;
class INJURY;
class LANGUAGE;
class NATION;
class RAW_STRING;
class DATA_STREAM;
class SCOUTED_PERSON_TAG;
class TEAM_BASE;

// The contract summary: kind (0 full, 1 loan, 2 trial, -1 none and nothing else holds),
// the full-time flag, the weekly wage, the two dates (the year 1900 marks an empty date),
// the protected flag, the squad status (-1 none), the four bonuses, the clauses and the
// player's age.
class PS_CONTRACT
{
public:
    static constexpr int8_t no_contract = -1;
    static constexpr int8_t full_kind = 0;
    static constexpr int8_t loan_kind = 1;
    static constexpr int8_t trial_kind = 2;
    static constexpr uint16_t empty_year = 1900;

    // The contract's kind in words: a youth contract for a player of 16 or less, a
    // month-to-month contract when the end date is day 1 of the empty year, else by kind;
    // "N/A" for anything else.
    void get_kind_text(RAW_STRING &output) const;
    // The bonus (0 appearance, 1 goal, 2 assist, 3 clean sheet) in words; false, with the
    // output unchanged, for a bonus of 0 or any other index.
    bool get_bonus_text(int32_t bonus, RAW_STRING &output) const;
    // The contract block as the person screen's reply carries it; reading stops after a
    // kind of -1. False at the first field that cannot be read.
    bool read(DATA_STREAM &stream, DATABASE &database);

    int8_t kind = no_contract;
    uint8_t full_time = 0;
    int32_t wage = 0;
    QV_SHORT_DATE start_date{0, empty_year};
    QV_SHORT_DATE end_date{0, empty_year};
    uint8_t protected_flag = 0;
    int8_t squad_status = -1;
    int32_t bonuses[4] = {0, 0, 0, 0};
    std::vector<CONTRACT_CLAUSE> clauses;
    uint8_t age = 25;
};

// One injury of the player: the injury, when it happened, the match it happened in, the
// days he is still out and the cause (1 in a match, 2 in training, else elsewhere).
struct PS_INJURY
{
    const INJURY *injury = nullptr;
    QV_SHORT_DATE date;
    SHORT_FIXTURE fixture;
    int16_t days_left = 0;
    uint8_t cause = 0;
};

using PS_INJURY_LIST = std::vector<PS_INJURY>;

// A ban the player is close to: its length in matches, how many more points or cards
// bring it on, and whether points (kind 2) or yellow cards count.
struct PS_UPCOMING_BAN
{
    static constexpr uint8_t points_kind = 2;

    uint8_t length = 0;
    int16_t needed = 0;
    uint8_t kind = 0;
};

using UPCOMING_BAN_LIST = std::vector<PS_UPCOMING_BAN>;

// An offer made for the person, or the move he has agreed: the bidding team, the fee, the
// flag that it is a part exchange (the person is not the offer's player), the date and the
// loan flag.
struct PS_TRANSFER
{
    const TEAM_BASE *team = nullptr;
    int32_t amount = 0;
    uint8_t not_the_player = 0;
    QV_SHORT_DATE date;
    uint8_t loan = 0;
};

// The person's transfer details, in the order the reply's transfer block carries them.
struct PS_TRANSFER_INFO
{
    // Every list is emptied first. Clubs and offers run to a null reference, so neither
    // can make the reader loop past the end of the message; the scout reports stop at the
    // first that cannot be read, which is dropped. False at the first other field that
    // cannot be read.
    bool read(DATA_STREAM &stream, DATABASE &database);

    int32_t value = -1;
    std::vector<const CLUB *> clubs;
    std::vector<uint8_t> club_jobs;
    std::vector<PS_TRANSFER> offers;
    uint8_t availability = 0;
    std::vector<const LANGUAGE *> languages;
    std::vector<const LANGUAGE *> basic_languages;
    std::vector<const NATION *> nations;
    int32_t asking_price = -1;
    std::vector<SCOUTED_PERSON_TAG *> scout_reports;
    uint8_t offer_policy = 0;
    uint8_t has_arranged_transfer = 0;
    PS_TRANSFER arranged_transfer;
    uint8_t free_transfer_pending = 0;
    // The reports read, which scout_reports points into.
    std::vector<std::shared_ptr<SCOUTED_PERSON_TAG>> report_store;
};

// A person of the shown person's club: the team kind of the side he plays for, -1 for
// the staff and scouts.
struct PS_LINKED_PERSON
{
    PERSON *person = nullptr;
    int8_t team_kind = -1;
};

// The order the sub-option menu lists them in: by team kind, staff last, and by name
// within a kind.
bool ps_linked_person_before(const PS_LINKED_PERSON &a, const PS_LINKED_PERSON &b);

// One season of the person's statistics history, and whether the season spans two years.
struct PS_STATS_HISTORY
{
    uint8_t two_year_season = 0;
    PLAYER_STATS_HISTORY history;
};

// The real player's record: its stream at every version gate, his club totals, injuries
// and bans, and the figures worked out from his fields.
#include "database/persons/actual_persons.h"

#include "../record_fixture.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/booking_count.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using BYTES = std::vector<uint8_t>;

namespace {

void put8(BYTES &b, int32_t v)
{
    b.push_back(uint8_t(v));
}

void put16(BYTES &b, int32_t v)
{
    put8(b, v);
    put8(b, v >> 8);
}

void put32(BYTES &b, int32_t v)
{
    put16(b, v);
    put16(b, v >> 16);
}

// A player's own fields as a file of the version holds them: figures, the gated values,
// no injuries or booking counts, training values and the status flags 7.
BYTES own_fields(int16_t version)
{
    BYTES b;
    for (const int32_t figure : {3000, 4000, 5000, 120, 150})
        put16(b, figure);
    put32(b, -1);     // playing data
    put32(b, 77);     // reference value
    put32(b, 250000); // transfer value
    put8(b, 12);      // form
    put8(b, -100);    // morale base
    put16(b, 9000);   // match fitness
    put16(b, -200);   // fatigue
    put16(b, 8000);   // physical fitness
    put8(b, 1);       // transient flag
    put16(b, 0x8001); // international appearances
    put16(b, 44);     // international match number
    put8(b, 9);       // byte D
    if (version >= 60) {
        put8(b, 3);
        put16(b, 300);
        put16(b, 400);
    }
    if (version >= 44)
        put8(b, 5); // ability modifier
    if (version >= 48)
        put32(b, 90000); // asking price
    if (version >= 82) {
        put8(b, 1);
        for (int32_t i = 1; i <= 8; ++i)
            put16(b, i);
    }
    if (version >= 101)
        put32(b, 1234); // value G
    put8(b, 0);         // no injuries or bans
    put8(b, 0);         // no booking counts
    // Training values: accumulated, then by version the later parts.
    for (int32_t i = 0; i < (version <= 48 ? 9 : 11); ++i)
        put8(b, 1);
    if (version >= 84) {
        for (int32_t i = 0; i < 11; ++i)
            put8(b, 2);
        put16(b, 0x0040);
        put16(b, 6);
        put16(b, 1);
    } else if (version >= 81) {
        put32(b, 0);
        put32(b, 0);
        put16(b, 6);
        put16(b, 1);
    } else {
        put8(b, 0);
    }
    put8(b, 1); // extra flag
    if (version > 48) {
        if (version > 96)
            put32(b, 5);
        else
            put8(b, 5);
        put32(b, 321);
    }
    put8(b, 7); // status flags
    return b;
}

QV_SHORT_DATE born(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, year, 0);
    return date;
}

// Today is 1 July 2000. The club's first team has reputation 400 and its nation the
// standard 28 at wealth level 1, so that the club's market factor is exactly 20.
class RealPlayers : public testing::Test
{
protected:
    RealPlayers()
    {
        QV_DATE today;
        today.set_date(1, 6, 2000, 0);
        database.set_current_date(today);
        nation.set_unique_id(1);
        nation.club_wealth_level = 1;
        nation.set_football_standard(28);
        club.set_nation(&nation);
        club.get_teams().add(&first_team);
        first_team.set_reputation(400);
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data.set_item(item, item < 12 ? 10 : 0);
        for (const int32_t item : {39, 51, 53})
            data.set_item(item, 15);
        player.set_playing_data(&data);
        player.set_person_data(&personal);
        player.set_date_of_birth(born(1, 0, 1975));
    }

    ~RealPlayers() override { player.set_club_team(nullptr); }

    void aged(int32_t years) { player.set_date_of_birth(born(1, 0, uint16_t(2000 - years))); }

    // He plays for the club under a full contract.
    FULL_CONTRACT *sign(int8_t squad_status, int8_t standing)
    {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(&club);
        contract->set_squad_status(squad_status);
        contract->status_standing = standing;
        player.add_contract(contract);
        player.set_club_team(&first_team);
        return contract;
    }

    DATABASE database;
    NATION nation;
    CLUB club;
    TEAM first_team{0, &club, 1};
    PLAYING_DATA data;
    PERSON_DATA personal;
    ACTUAL_PLAYER player;
};

} // namespace

TEST_F(RealPlayers, TheWholeRecordRoundTripsByteForByte)
{
    auto owner = std::make_unique<ACTUAL_PLAYER>();
    owner->set_index(0);
    owner->set_unique_id(51);
    owner->set_current_ability(140);
    owner->set_world_reputation(6100);
    owner->set_status_flags(0x03);
    owner->value_g = 99;
    owner->byte_d = 37;
    owner->get_club_totals(true)->add_match(2, true);
    auto *injury = new PLAYER_INJURY;
    injury->days_out = 14;
    injury->injury_date = born(3, 5, 2000);
    owner->add_injury(injury);
    owner->get_injury_status()->reset_load(70);
    auto *ban = new PLAYER_BAN;
    ban->matches = 2;
    ban->set_world_scope(ban_scopes::global);
    owner->add_ban(ban);
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        PLAYER_BOOKING_COUNT *count = create_booking_count(kind);
        count->rule = uint8_t(10 + kind);
        count->bookings = kind;
        ASSERT_TRUE(owner->add_booking_count(count));
    }
    owner->get_training_info().schedule_code = 0x61697463;
    owner->get_training_info().accumulated.values[10] = -4;
    owner->get_training_info().position_target.set_flags(0x0080);

    const BYTES written = record_fixture::saved_bytes(*owner);
    auto *read = new ACTUAL_PLAYER;
    BYTE_STREAM in(1, written);
    ASSERT_TRUE(record_fixture::load_after_code(*read, in, database, table_ids::persons, 0));
    EXPECT_EQ(in.position, int32_t(written.size()));
    ASSERT_TRUE(read->resolve(true, database, true));
    EXPECT_EQ(record_fixture::saved_bytes(*read), written);
    EXPECT_EQ(read->get_booking_count(13)->get_kind(), booking_count_kinds::last_three_seasons);
    EXPECT_EQ(read->get_club_total(PLAYER_CLUB_TOTALS::career_league_goals), 2);
    EXPECT_EQ(read->get_injury_status()->get_load_level(), 70);
    // The judges see the byte D read back through the player view.
    EXPECT_EQ(static_cast<const PLAYER &>(*read).get_byte_d(), 37);

    // A file of the version before wrote the player's own fields alike.
    database.set_version(104);
    auto *older = new ACTUAL_PLAYER;
    BYTE_STREAM in_older(1, written);
    ASSERT_TRUE(record_fixture::load_after_code(*older, in_older, database, table_ids::persons, 1));
    EXPECT_EQ(older->get_ban_count(), 1);
    EXPECT_EQ(older->get_training_info().schedule_code, 0x61697463);
}

TEST_F(RealPlayers, OlderFilesLeaveTheLaterFieldsAtTheirDefaults)
{
    for (const int16_t version : {41, 42, 43, 44, 47, 48, 49, 59, 60, 80, 81, 82, 84, 96, 97, 100, 101, 104}) {
        database.set_version(version);
        const BYTES bytes = own_fields(version);
        ACTUAL_PLAYER read;
        BYTE_STREAM in(1, bytes);
        ASSERT_TRUE(read.load(in, false, database, table_ids::persons, 0, true)) << version;
        EXPECT_EQ(in.position, int32_t(bytes.size())) << version;
        EXPECT_EQ(read.get_world_reputation(), 5000);
        EXPECT_EQ(read.get_fatigue(), -200);
        EXPECT_EQ(read.get_morale_base(), -100);
        EXPECT_TRUE(read.get_transient_flag());
        EXPECT_EQ(read.international_appearances, 0x8001);
        EXPECT_EQ(read.get_status_flags(), version <= 41 ? 0 : 7) << version;
        EXPECT_EQ(read.get_ability_modifier(), version >= 44 ? 5 : 0) << version;
        EXPECT_EQ(read.get_asking_price(), version >= 48 ? 90000 : 0) << version;
        EXPECT_EQ(read.byte_c, version >= 60 ? 3 : 0) << version;
        EXPECT_EQ(read.value_f, version >= 60 ? 400 : 0) << version;
        EXPECT_EQ(read.get_club_totals(false) != nullptr, version >= 82) << version;
        EXPECT_EQ(read.get_club_total(7), version >= 82 ? 8 : 0) << version;
        EXPECT_EQ(read.value_g, version >= 101 ? 1234 : -1) << version;
        const PLAYER_TRAINING_INFO &training = read.get_training_info();
        EXPECT_EQ(training.accumulated.values[10], version <= 48 ? 0 : 1) << version;
        EXPECT_EQ(training.schedule_code, version <= 48 ? -3 : 5) << version;
        EXPECT_EQ(training.position_progress, version >= 81 ? 6 : 0) << version;
        EXPECT_EQ(training.position_target.get_flags(), version >= 84 ? 0x40 : 0) << version;
        EXPECT_EQ(training.extra_flag, 1) << version;
    }
}

TEST_F(RealPlayers, ClubTotalsAreWrittenOnlyWhenHeHasThem)
{
    const auto totals_part = [this]() {
        BYTE_STREAM out;
        EXPECT_TRUE(player.save(out, false, true));
        // After the 46 bytes before the flag.
        return BYTES(out.bytes.begin() + 46, out.bytes.end());
    };
    EXPECT_EQ(totals_part()[0], 0);
    EXPECT_EQ(player.get_club_total(3), 0);
    EXPECT_EQ(player.get_club_totals(false), nullptr);
    EXPECT_EQ(player.get_club_total(-1), 0);

    player.get_club_totals(true);
    const BYTES with = totals_part();
    BYTES zeros(17, 0);
    zeros[0] = 1;
    EXPECT_EQ(BYTES(with.begin(), with.begin() + 17), zeros);

    PLAYER_CLUB_TOTALS *totals = player.get_club_totals(false);
    totals->add_match(2, true);
    EXPECT_EQ(BYTES(totals->counters, totals->counters + 8), (BYTES{2, 2, 1, 2, 2, 1, 1, 1}));
    totals->clear();
    totals->add_match(2, false);
    EXPECT_EQ(BYTES(totals->counters, totals->counters + 8), (BYTES{0, 2, 1, 0, 2, 1, 0, 0}));
}

TEST_F(RealPlayers, BookingCountsOfAnUnknownKindOrTooManyFailTheLoad)
{
    BYTE_STREAM out;
    ASSERT_TRUE(player.save(out, false, true));
    const BYTES own = out.bytes;
    // The booking count follows the flag of injuries and bans (0), 37 training bytes
    // and the status flags before the end.
    const size_t count_at = own.size() - 1 - 37 - 1;
    ASSERT_EQ(own[count_at], 0);
    const auto with_counts = [&](const BYTES &counts) {
        BYTES b(own.begin(), own.begin() + count_at);
        b.insert(b.end(), counts.begin(), counts.end());
        b.insert(b.end(), own.begin() + count_at + 1, own.end());
        return b;
    };
    {
        ACTUAL_PLAYER read;
        const BYTES bytes = with_counts({2, 255, 0, 4, 2, 1});
        BYTE_STREAM in(1, bytes);
        ASSERT_TRUE(read.load(in, false, database, table_ids::persons, 0, true));
        EXPECT_EQ(read.get_booking_count_total(), 2);
        EXPECT_EQ(read.get_booking_count_at(0), nullptr);
        EXPECT_EQ(read.get_booking_count(4)->bookings, 2);
        BYTE_STREAM again;
        ASSERT_TRUE(read.save(again, false, true));
        EXPECT_EQ(again.bytes, bytes);
    }
    for (const BYTES &counts : {BYTES{1, 7, 4, 2, 1}, BYTES{1, 5}, BYTES{128}}) {
        ACTUAL_PLAYER read;
        const BYTES bytes = with_counts(counts);
        BYTE_STREAM in(1, bytes);
        EXPECT_FALSE(read.load(in, false, database, table_ids::persons, 0, true)) << counts.size();
    }
}

TEST_F(RealPlayers, TheCompanionRecordGoesWithItsLastInjuryOrBan)
{
    auto *ban = new PLAYER_BAN;
    ASSERT_TRUE(player.add_ban(ban));
    EXPECT_EQ(player.get_first_ban(), ban);
    EXPECT_EQ(player.get_ban_index(ban), 0);
    EXPECT_TRUE(player.remove_ban(ban));
    EXPECT_EQ(player.get_extra_playing_data(), nullptr);
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = born(21, 5, 2000);
    injury->light_training_day = 11;
    injury->days_out = 20;
    ASSERT_TRUE(player.add_injury(injury));
    EXPECT_TRUE(player.is_injured());
    EXPECT_EQ(player.get_injury_state(), 2);
    injury->light_training_day = 5;
    EXPECT_EQ(player.get_injury_state(), 1);
    injury->days_out = 10;
    EXPECT_EQ(player.get_injury_state(), 0);
    EXPECT_EQ(player.get_longest_recovery(), 10);
    EXPECT_TRUE(player.remove_injury(0));
    // Reading his injury's phase brought his condition up to date, which keeps its dates
    // in the companion record.
    ASSERT_NE(player.get_extra_playing_data(), nullptr);
    EXPECT_TRUE(player.get_extra_playing_data()->has_injury_status());
    EXPECT_EQ(player.get_extra_playing_data()->get_injury_count(), 0);
    EXPECT_FALSE(player.is_injured());
    EXPECT_EQ(player.get_longest_recovery(), -1);
}

TEST_F(RealPlayers, TheValueByAgeTableTurnsAtThePeak)
{
    // Without a club his rating is his home reputation: 1000 gives 15,000 to an
    // attacker and 8,000 to a goalkeeper at their peaks.
    player.set_home_reputation(1000);
    data.set_item(6, 15);
    const struct
    {
        bool keeper;
        int32_t age;
        int32_t value;
    } cases[] = {{false, 28, 15000}, {false, 29, 14250}, {false, 27, 14700}, {false, 18, 9750},
                 {true, 33, 8000},   {true, 34, 7200}};
    for (const auto &c : cases) {
        data.set_item(0, c.keeper ? 15 : 10);
        data.set_item(6, c.keeper ? 10 : 15);
        aged(c.age);
        EXPECT_EQ(player.get_transfer_value(nullptr, true, -1), c.value) << c.keeper << " " << c.age;
    }
    data.set_item(0, 10);
    data.set_item(6, 15);
    aged(28);
    player.set_value(-1);
    EXPECT_EQ(player.get_stored_transfer_value(), 15000);
    EXPECT_EQ(player.get_value(), 0);
}

TEST_F(RealPlayers, AClubRatesHimByTheHintItsJudgementAndHisQuality)
{
    // 25, an attacker: finishing and vision convert to 13, flair, pace and leadership are
    // 15, injury proneness 0, so his quality runs past its cap of 1.1. The club sees him at
    // 1500: R = trunc((5000 + 1500 + 1500 x 1.1) / 3) = 2716; V = trunc(R^3 x 15e6 x
    // 1e-12) = 300,524, times 92% at three years short of his peak.
    data.set_item(6, 15);
    player.set_current_ability(100);
    aged(25);
    EXPECT_EQ(player.get_transfer_value(&club, true, 100), 276482);
    // A market club of the listed nation trims a value this low by its own scale.
    nation.set_unique_id(788);
    EXPECT_EQ(player.get_transfer_value(&club, true, 100), int32_t(276482 * (0.3 + 276482 * 1e-7)));
    nation.set_unique_id(769);
    EXPECT_EQ(player.get_transfer_value(&club, true, 100), 276482);
    // Asked for a sale, a player without a contract has no price; with one the
    // discounted market takes a fifth off.
    EXPECT_EQ(player.get_transfer_value(&club, false, 100), 0);
    sign(2, 10);
    EXPECT_EQ(player.get_transfer_value(&club, false, 100), int32_t(276482 * 0.8));
}

TEST_F(RealPlayers, ACheaperReleaseClauseCapsIt)
{
    // The player of the test above, worth 276,482 to the club with hint 100.
    data.set_item(6, 15);
    player.set_current_ability(100);
    aged(25);
    FULL_CONTRACT *contract = sign(2, 10);
    const struct
    {
        uint8_t kind;
        int32_t fee;
        int32_t value;
    } cases[] = {
        {0, 200000, 200000},  // a minimum fee clause below the value caps it
        {9, 150000, 150000},  // so does a relegation clause in force
        {10, 100000, 100000}, // and a non-promotion clause in force
        {1, 50000, 276482},   // one not yet in force does not
        {3, 10, 276482},      // nor a wage rise
        {0, 300000, 276482},  // nor a fee above the value
    };
    for (const auto &c : cases) {
        contract->remove_clauses();
        ASSERT_TRUE(contract->add_clause(c.kind, c.fee));
        EXPECT_EQ(player.get_transfer_value(&club, true, 100), c.value) << int(c.kind) << " " << c.fee;
    }
    // Of two clauses the cheaper counts, and it caps a sale's price too.
    contract->remove_clauses();
    ASSERT_TRUE(contract->add_clause(0, 250000));
    ASSERT_TRUE(contract->add_clause(10, 120000));
    EXPECT_EQ(player.get_transfer_value(&club, true, 100), 120000);
    EXPECT_EQ(player.get_transfer_value(&club, false, 100), 120000);
    // The figure stored for his own club is capped as well; by his own club's hint he is
    // worth the market's floor of 5,000 x 20.
    contract->remove_clauses();
    player.set_value(-1);
    EXPECT_EQ(player.get_stored_transfer_value(), 100000);
    ASSERT_TRUE(contract->add_clause(0, 60000));
    player.set_value(-1);
    EXPECT_EQ(player.get_stored_transfer_value(), 60000);
}

TEST_F(RealPlayers, TheAbilityModifierStaysWithinItsBounds)
{
    player.set_current_ability(100);
    player.set_potential_ability(120);
    player.adjust_ability_modifier(50);
    EXPECT_EQ(player.get_ability_modifier(), 20);
    player.set_ability_modifier(0);
    player.adjust_ability_modifier(-50);
    EXPECT_EQ(player.get_ability_modifier(), -30);
    player.set_potential_ability(200);
    player.set_ability_modifier(45);
    EXPECT_EQ(player.get_ability_modifier(), 30);
}

TEST_F(RealPlayers, SquadStatusFollowsTheContractsStatusAndStanding)
{
    const struct
    {
        int8_t status;
        int8_t c;
        int32_t age;
        int8_t p13;
        int16_t home;
        int16_t world;
        uint8_t expected;
    } cases[] = {
        {0, 1, 21, 10, 0, 0, 5},      {0, 0, 21, 10, 0, 0, 6},      {0, -30, 21, 5, 0, 0, 7},
        {0, -30, 21, 6, 0, 0, 6},     {0, 76, 22, 10, 0, 0, 1},     {0, 75, 22, 10, 0, 0, 2},
        {0, 39, 22, 10, 0, 0, 3},     {0, 9, 22, 10, 0, 0, 4},      {0, -30, 22, 10, 0, 0, 7},
        {1, 46, 25, 10, 0, 0, 1},     {1, 45, 25, 10, 0, 0, 2},     {1, 25, 25, 10, 0, 0, 3},
        {2, 76, 24, 20, 0, 5751, 1},  {2, 76, 24, 20, 0, 5750, 2},  {2, 76, 34, 20, 0, 9000, 2},
        {2, 25, 24, 10, 0, 0, 3},     {2, 0, 24, 10, 0, 0, 4},      {3, 56, 24, 10, 0, 0, 2},
        {3, 56, 23, 10, 0, 0, 3},     {3, 0, 24, 10, 0, 0, 4},      {4, 66, 24, 10, 0, 0, 2},
        {4, 66, 35, 10, 0, 0, 3},     {4, 66, 23, 10, 0, 0, 4},     {4, -30, 24, 10, 0, 0, 7},
        {4, -30, 23, 10, 0, 0, 5},    {5, 0, 24, 6, 1251, 0, 5},    {5, 0, 24, 6, 1250, 0, 6},
        {5, 0, 35, 10, 0, 0, 4},      {5, 76, 25, 10, 0, 0, 2},     {5, 1, 25, 10, 0, 0, 3},
        {5, -30, 25, 10, 0, 0, 7},    {5, 0, 25, 10, 0, 0, 4},      {6, 0, 23, 16, 1251, 0, 5},
        {6, 0, 23, 16, 1250, 0, 6},   {6, 76, 24, 10, 0, 0, 1},     {6, 31, 24, 10, 0, 0, 2},
        {6, 1, 24, 10, 0, 0, 3},      {6, -50, 24, 10, 0, 0, 7},    {6, -49, 24, 10, 0, 0, 4},
        {9, 100, 25, 10, 0, 0, 7},
    };
    FULL_CONTRACT *contract = sign(0, 0);
    for (const auto &c : cases) {
        contract->set_squad_status(c.status);
        contract->status_standing = c.c;
        aged(c.age);
        personal.set_attribute(2, c.p13);
        personal.set_attribute(3, 0);
        player.set_home_reputation(c.home);
        player.set_world_reputation(c.world);
        EXPECT_EQ(player.get_squad_status(&club), c.expected)
            << int(c.status) << " " << int(c.c) << " " << c.age;
    }
    // For a club not his own he is judged by his ability against its reputation (1500
    // for a club without sides); a player over 21 who does not reach it is a backup.
    CLUB other;
    player.set_current_ability(20);
    EXPECT_EQ(player.get_squad_status(&other), 4);
    player.set_current_ability(161);
    EXPECT_EQ(player.get_squad_status(&other), 1);
}

TEST_F(RealPlayers, ANewContractsHappinessGrowsWithItsWageUpToEighty)
{
    FULL_CONTRACT old_contract;
    old_contract.happiness = 20;
    old_contract.weekly_wage = 100;
    FULL_CONTRACT offered;
    offered.length_code = 0; // weighs 1 at 25
    const struct
    {
        int32_t wage;
        int32_t expected;
    } cases[] = {{1000, 60}, {901, 60}, {900, 50}, {651, 50}, {650, 40}, {401, 40}, {400, 35},
                 {251, 35},  {250, 30}, {101, 30}, {100, 25}, {0, 30}};
    for (const auto &c : cases) {
        offered.weekly_wage = c.wage;
        EXPECT_EQ(player.get_contract_happiness(&old_contract, &offered), c.expected) << c.wage;
    }
    old_contract.happiness = 60;
    offered.weekly_wage = 1000;
    EXPECT_EQ(player.get_contract_happiness(&old_contract, &offered), 80);
    // An unhappy player stays below zero.
    old_contract.happiness = -50;
    offered.weekly_wage = 100;
    EXPECT_EQ(player.get_contract_happiness(&old_contract, &offered), -45);
    // Someone who earned nothing divides by one.
    old_contract.weekly_wage = 0;
    offered.weekly_wage = 3;
    old_contract.happiness = 0;
    EXPECT_EQ(player.get_contract_happiness(&old_contract, &offered), 15);
    EXPECT_EQ(player.get_contract_happiness(nullptr, &offered), 255);
}

TEST_F(RealPlayers, BandAndContractFigureFollowHisPersonality)
{
    const struct
    {
        int16_t world;
        int8_t p13;
        int8_t p5;
        int8_t p15;
        uint8_t band;
    } bands[] = {{2149, 0, 0, 0, 0}, {2150, 0, 0, 0, 1}, {4649, 0, 0, 0, 1},
                 {4400, 20, 5, 0, 2}, {4450, 20, 6, 0, 1}, {4650, 14, 0, 0, 1}};
    for (const auto &c : bands) {
        player.set_world_reputation(c.world);
        personal.set_attribute(2, c.p13);
        personal.set_attribute(5, c.p5);
        personal.set_attribute(3, c.p15);
        EXPECT_EQ(player.get_player_band(), c.band) << c.world << " " << int(c.p13);
    }

    FULL_CONTRACT *contract = sign(2, 10);
    player.set_value(100000); // 400,000 before the multiplier
    const struct
    {
        uint64_t reasons;
        int8_t p13;
        int8_t p15;
        int32_t age;
        int32_t figure;
    } figures[] = {
        {0, 10, 10, 25, 700000},       {0, 10, 10, 19, 1000000},      {0, 10, 10, 21, 800000},
        {0, 16, 10, 25, 600000},       {0, 10, 1, 25, 500000},        {0x10, 10, 10, 25, 440000},
        {0x10, 20, 10, 25, 400000},    {0x100, 10, 10, 25, 380000},   {0x1, 20, 10, 25, 360000},
        {0, 10, 20, 25, 1000000},      {0, 10, 17, 25, 800000},
    };
    for (const auto &c : figures) {
        contract->happiness_reasons = c.reasons;
        personal.set_attribute(2, c.p13);
        personal.set_attribute(3, c.p15);
        aged(c.age);
        EXPECT_EQ(player.get_player_contract_figure(), c.figure) << c.reasons << " " << int(c.p13);
    }
    // A value near the top of its range gives a figure past it, which stops at the top.
    player.set_value(2000000000);
    EXPECT_EQ(player.get_player_contract_figure(), INT32_MAX);
}

TEST_F(RealPlayers, VeteransLikeForLikeAndUnderpaid)
{
    const struct
    {
        int8_t keeper;
        int8_t defender;
        int8_t attacker;
        int32_t age;
        bool veteran;
    } cases[] = {{15, 10, 10, 35, false}, {15, 10, 10, 36, true}, {10, 10, 10, 33, false},
                 {10, 10, 10, 34, true},  {10, 10, 15, 33, true}, {10, 15, 10, 34, false},
                 {10, 15, 10, 35, true}};
    for (const auto &c : cases) {
        data.set_item(0, c.keeper);
        data.set_item(2, c.defender);
        data.set_item(6, c.attacker);
        aged(c.age);
        EXPECT_EQ(player.is_veteran(), c.veteran) << int(c.keeper) << int(c.defender) << int(c.attacker) << c.age;
    }

    // Both natural central defenders.
    PLAYING_DATA other_data;
    other_data.set_item(2, 20);
    other_data.set_item(11, 20);
    data.set_item(0, 10);
    data.set_item(2, 20);
    data.set_item(11, 20);
    ACTUAL_PLAYER other;
    other.set_playing_data(&other_data);
    player.set_home_reputation(1000);
    other.set_home_reputation(1000);
    EXPECT_TRUE(player.is_like_for_like(&other));
    EXPECT_FALSE(player.is_like_for_like(&player));
    EXPECT_FALSE(player.is_like_for_like(nullptr));
    other.set_home_reputation(999);
    EXPECT_FALSE(player.is_like_for_like(&other));
    other.set_home_reputation(1000);
    other_data.set_item(2, 10);
    other_data.set_item(6, 20);
    EXPECT_FALSE(player.is_like_for_like(&other));

    EXPECT_FALSE(player.is_underpaid());
    FULL_CONTRACT *contract = sign(2, 0);
    EXPECT_FALSE(player.is_underpaid());
    club.set_finance(new MLS_FINANCE_BASE);
    contract->weekly_wage = 3599;
    EXPECT_TRUE(player.is_underpaid());
    contract->weekly_wage = 3600;
    EXPECT_FALSE(player.is_underpaid());
}

TEST_F(RealPlayers, AFavouredPlayersImportanceSaturates)
{
    // 10000 x 1.35 for five years at the club, standing 70: 22,950; an attacker's 1.15
    // and the favour's doubling would overflow 16 bits.
    data.set_item(6, 20);
    player.set_home_reputation(10000);
    aged(30);
    sign(1, 70);
    player.set_club_team_date(born(1, 0, 1994));
    EXPECT_EQ(player.get_club_importance(false), 26392);
    RELATIONSHIP favour;
    favour.kind = 1;
    favour.target_type = relationship_targets::person;
    favour.level = 3;
    favour.set_target(&player);
    ASSERT_TRUE(club.add_link(favour));
    EXPECT_EQ(player.get_club_importance(true), 32767);
    EXPECT_EQ(player.get_club_importance_rank(), 1);
    EXPECT_TRUE(player.is_most_important_at_club());
}

TEST_F(RealPlayers, JoiningAClubDuringAGameValuesHimThere)
{
    data.set_item(6, 15);
    player.set_current_ability(120);
    player.set_potential_ability(150);
    club.add_person(&player, job_codes::player, &first_team, nullptr, 255);
    // Before a game runs nothing is worked out.
    EXPECT_EQ(player.get_value(), 0);
    club.remove_person(&player, job_codes::player, &first_team, true);
    player.set_club_team(nullptr);

    database.set_holds_game(true);
    ASSERT_TRUE(club.add_person(&player, job_codes::player, &first_team, nullptr, 255));
    // The club's own hint: world reputation / 150 + potential / 3 + ability / 3.
    EXPECT_EQ(player.get_value(), player.get_transfer_value(&club, true, 0 + 50 + 40));
    EXPECT_GT(player.get_value(), 0);
    EXPECT_EQ(player.get_contract_first_team(), nullptr);
    sign(2, 0);
    EXPECT_EQ(player.get_contract_first_team(), &first_team);
    club.remove_person(&player, job_codes::player, &first_team, true);
}

TEST_F(RealPlayers, TakingOverAPlayerTakesHisInjuriesBansAndBookingCounts)
{
    ACTUAL_PLAYER other;
    other.set_world_reputation(4321);
    other.set_playing_data(&data);
    auto *ban = new PLAYER_BAN;
    other.add_ban(ban);
    PLAYER_BOOKING_COUNT *count = create_booking_count(booking_count_kinds::points);
    count->rule = 9;
    other.add_booking_count(count);
    player.add_booking_count(create_booking_count(booking_count_kinds::plain));

    ACTUAL_PLAYER taker;
    taker.add_booking_count(create_booking_count(booking_count_kinds::plain));
    taker.copy_from(other);
    EXPECT_EQ(taker.get_world_reputation(), 4321);
    EXPECT_EQ(taker.get_playing_data(), &data);
    EXPECT_EQ(taker.get_first_ban(), ban);
    EXPECT_EQ(other.get_ban_count(), 0);
    EXPECT_EQ(taker.get_booking_count_total(), 1);
    EXPECT_EQ(taker.get_booking_count(9), count);
    EXPECT_EQ(other.get_booking_count_total(), 0);

    // From a staff member nothing is taken.
    ACTUAL_NON_PLAYER staff;
    staff.set_world_reputation(99);
    taker.copy_from(staff);
    EXPECT_EQ(taker.get_world_reputation(), 4321);
}

// The club screen's reply records in a hand-made world of one club with two sides and a
// player: a row as the game writes it for the columns asked and as the screen reads it
// back, the squad numbers block both ways, and the linked teams' order.
#include "message_bytes.h"
#include "plain_player.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "foundation/message.h"
#include "game_screens/team_screen_rows.h"
#include "game_screens/team_screen_writers.h"
#include "managers/edit_sessions/squad_edit_sessions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace columns = squad_columns;

class TeamScreenRows : public testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE today;
        today.set_date(1, 8, 2002, 0);
        database.set_current_date(today);
        // The world's tables own what they hold.
        club = new CLUB;
        club->set_unique_id(7);
        club->set_nation(&nation);
        club->short_name = RAW_STRING("Rovers");
        database.get_table(table_ids::clubs)->add_record(club);
        for (TEAM *&side : sides) {
            side = new TEAM(&side == &sides[0] ? 0 : 1, club, 1);
            side->set_unique_id(&side == &sides[0] ? 70 : 71);
            database.get_table(table_ids::teams)->add_record(side);
            club->get_teams().add(side);
        }
        first_team = sides[0];
        reserves = sides[1];
        player = make_plain_player(personal, playing, 1980);
        player->set_international_caps(3);
        database.get_table(table_ids::persons)->add_record(player);
        player->set_club_team(first_team);
    }
    void TearDown() override { player->set_club_team(nullptr); }

    BYTES row_bytes(std::initializer_list<TS_SQUAD_FIELD> fields, uint8_t mode = 0)
    {
        QVOS_MSG message;
        const std::vector<TS_SQUAD_FIELD> list(fields);
        SQUAD_ROW_CONTEXT context;
        context.shown = first_team;
        context.mode = mode;
        EXPECT_TRUE(write_squad_row(message, player, context, list.data(), int32_t(list.size())));
        return body_of(message);
    }
    // What every row starts with: the person, the status value, his value, team kind 0 and
    // his age.
    BYTES row_start(uint64_t status = 0)
    {
        QVOS_MSG message;
        database.write_person_reference(player, message, 0);
        message.write_int64(int64_t(status));
        message.write_long(player->get_value());
        message.write_char(0);
        message.write_char(player->get_age(nullptr));
        return body_of(message);
    }

    DATABASE database;
    NATION nation;
    CLUB *club = nullptr;
    TEAM *sides[2] = {};
    TEAM *first_team = nullptr;
    TEAM *reserves = nullptr;
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    ACTUAL_PLAYER *player = nullptr;
};

TEST_F(TeamScreenRows, APlayerWithoutAContractHasNoWageNoExpiryNoMoraleAndNoStatus)
{
    // A club's player without a contract is out of contract.
    BYTES expected = row_start(0x8000000);
    const BYTES fields = {
        0xFF, 0xFF, 0xFF, 0xFF, // wage -1
        0x00, 0x00, 0x6C, 0x07, // 1 January 1900: day 0 of 1900
        0x00,                   // morale
        0xFF,                   // squad status
    };
    QVOS_MSG date;
    QV_SHORT_DATE().pack(date);
    ASSERT_EQ(body_of(date), BYTES(fields.begin() + 4, fields.begin() + 8));
    expected.insert(expected.end(), fields.begin(), fields.end());
    EXPECT_EQ(row_bytes({{columns::wage, 0}, {columns::contract_expiry, 0}, {columns::morale, 0},
                         {columns::squad_status, 0}}),
              expected);
}

TEST_F(TeamScreenRows, AttributesAndStatisticsGoOnceHoweverOftenTheyAreAsked)
{
    const size_t bare = row_start().size();
    EXPECT_EQ(row_bytes({{columns::attribute, 35}}).size(), bare + 42);
    EXPECT_EQ(row_bytes({{columns::attribute, 35}, {columns::attribute, 36}}).size(), bare + 42);
    // He has no statistics record: one byte 0, once.
    EXPECT_EQ(row_bytes({{columns::statistic, 29}, {columns::statistic, 31}}).size(), bare + 1);
    // A code above the last ends the row; codes after it are not written.
    EXPECT_EQ(row_bytes({{columns::caps, 0}, {23, 0}, {columns::caps, 0}}).size(), bare + 1);
}

TEST_F(TeamScreenRows, TheScreenReadsBackEveryColumnTheGameWrote)
{
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club);
    contract->weekly_wage = 1500;
    contract->end_date = QV_SHORT_DATE(30, 5, 2005, 0);
    contract->set_squad_status(2);
    contract->automatic_answer = 3;
    player->add_contract(contract);
    const std::vector<TS_SQUAD_FIELD> fields = {
        {columns::positions, 0}, {columns::form, 0},       {columns::club, 0},     {columns::caps, 0},
        {columns::wage, 0},      {columns::contract_expiry, 0}, {columns::squad_status, 0},
        {columns::attribute, 4}, {columns::notes, 1},      {columns::offer_option, 0},
        {columns::asking_price, 0}};
    QVOS_MSG message;
    SQUAD_ROW_CONTEXT context;
    context.shown = first_team;
    context.mode = 1;
    ASSERT_TRUE(write_squad_row(message, player, context, fields.data(), int32_t(fields.size())));
    const int32_t length = message.get_length();

    message.seek(0);
    TS_SQUAD_ROWS rows;
    ASSERT_TRUE(read_squad_rows(message, database, fields.data(), int32_t(fields.size()), 1, false, rows));
    ASSERT_EQ(rows.get_count(), 1);
    const TS_SQUAD_PLAYER &row = *rows.get(0);
    EXPECT_EQ(row.person, player);
    EXPECT_EQ(row.team_kind, 0);
    EXPECT_EQ(row.caps, 3);
    EXPECT_EQ(row.wage, 1500);
    EXPECT_EQ(row.contract_expiry.get_value(), QV_SHORT_DATE(30, 5, 2005, 0).get_value());
    EXPECT_EQ(row.squad_status, 2);
    EXPECT_EQ(row.offer_option, 3);
    EXPECT_EQ(row.team, first_team);
    EXPECT_EQ(row.attributes[0], int8_t(static_cast<PLAYER *>(player)->get_attribute(0)));
    // No statistics record: every rating 255.
    EXPECT_EQ(row.ratings[0], 255);

    // A reply cut anywhere inside the row fails and keeps no half row.
    for (int32_t cut = 1; cut < length; ++cut) {
        QVOS_MSG part;
        part.write_bytes(message.get_body(), cut);
        part.seek(0);
        TS_SQUAD_ROWS cut_rows;
        EXPECT_FALSE(read_squad_rows(part, database, fields.data(), int32_t(fields.size()), 1, true, cut_rows))
            << cut;
        EXPECT_EQ(cut_rows.get_count(), 0) << cut;
    }
}

TEST_F(TeamScreenRows, TheSquadNumbersBlockNamesEverySlotFromTheHighest)
{
    QVOS_MSG none;
    ASSERT_TRUE(write_squad_numbers(none, nullptr));
    EXPECT_EQ(body_of(none), BYTES{0xFF});

    int32_t holders[3] = {-1, -1, -1};
    QVOS_MSG empty;
    ASSERT_TRUE(write_squad_number_slots(empty, holders, 3));
    EXPECT_EQ(body_of(empty), (BYTES{uint8_t(-4), uint8_t(-3), uint8_t(-2), 0xFF}));

    SQUAD_NUMBERS_EDIT_SESSION session;
    QVOS_MSG all_free;
    ASSERT_TRUE(write_squad_numbers(all_free, &session));
    EXPECT_EQ(all_free.get_length(), 101);

    // Number 7 is his: the screen's row takes it and the slot names him.
    session.numbers[7] = player->get_index();
    QVOS_MSG held;
    ASSERT_TRUE(write_squad_numbers(held, &session));
    held.seek(0);
    TS_SQUAD_ROWS rows;
    auto *row = new TS_SQUAD_PLAYER;
    row->person = player;
    rows.add(row);
    TS_SQUAD_NUMBERS numbers;
    bool changed = false;
    ASSERT_TRUE(read_squad_numbers(held, database, numbers, rows, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(numbers.holders[7], player);
    EXPECT_EQ(row->squad_number, 7);
}

TEST_F(TeamScreenRows, ASquadNumberSlotOutsideTheHundredEndsTheBlock)
{
    const struct
    {
        BYTES bytes;
        bool read;
    } cases[] = {
        {{uint8_t(-2), 0xFF}, true},        // slot 0 freed
        {{uint8_t(-101), 0xFF}, true},      // slot 99 freed
        {{uint8_t(-102), 0xFF}, false},     // slot 100
        {{100, 0xFF, 0xFF, 0xFF, 0xFF}, false},
        {{uint8_t(-2)}, false},             // cut before the end mark
    };
    for (const auto &c : cases) {
        QVOS_MSG message;
        fill_message(message, c.bytes);
        TS_SQUAD_ROWS rows;
        TS_SQUAD_NUMBERS numbers;
        bool changed = false;
        EXPECT_EQ(read_squad_numbers(message, database, numbers, rows, changed), c.read) << int(c.bytes[0]);
    }
}

TEST_F(TeamScreenRows, LinkedTeamsSortByKindThenSideThenName)
{
    CLUB other_a;
    CLUB other_b;
    other_a.short_name = RAW_STRING("Albion");
    other_b.short_name = RAW_STRING("Borough");
    TEAM a_first{0, &other_a, 1};
    TEAM b_first{0, &other_b, 1};
    TEAM third{2, club, 1};
    TS_LINKED_TEAMS teams;
    for (const TS_LINKED_TEAM &entry : {TS_LINKED_TEAM{&b_first, 3}, TS_LINKED_TEAM{&third, 0},
                                        TS_LINKED_TEAM{&a_first, 3}, TS_LINKED_TEAM{reserves, 0},
                                        TS_LINKED_TEAM{&b_first, 2}})
        teams.add(entry);
    sort_linked_teams(teams);
    const std::vector<std::pair<const TEAM_BASE *, uint8_t>> expected = {
        {reserves, 0}, {&third, 0}, {&b_first, 2}, {&a_first, 3}, {&b_first, 3}};
    ASSERT_EQ(teams.get_count(), int32_t(expected.size()));
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        EXPECT_EQ(teams.get(i).team, expected[size_t(i)].first) << i;
        EXPECT_EQ(teams.get(i).kind, expected[size_t(i)].second) << i;
    }
}

} // namespace

namespace {

// The game's status value for the player at his club's first team: the first advisory
// his contract and his fitness give.
TEST_F(TeamScreenRows, TheStatusValueNamesTheFirstAdvisoryThatApplies)
{
    SQUAD_ROW_CONTEXT context;
    context.shown = first_team;
    // No contract with the club: out of contract.
    EXPECT_EQ(squad_status_value(player, context), 0x8000000u);

    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club);
    contract->end_date = QV_SHORT_DATE(30, 5, 2005, 0);
    player->add_contract(contract);
    EXPECT_EQ(squad_status_value(player, context), 0u);

    const struct
    {
        uint8_t transfer_status;
        bool unhappy;
        uint64_t value;
    } cases[] = {
        {transfer_status_flags::listed | transfer_status_flags::listed_by_request, false, 0x400},
        {transfer_status_flags::listed | transfer_status_flags::available_for_loan, false, 0x200},
        {transfer_status_flags::available_for_loan, false, 0x800},
        // Unhappiness comes before any listing.
        {transfer_status_flags::listed, true, 0x100},
    };
    for (const auto &c : cases) {
        contract->transfer_status = c.transfer_status;
        contract->happiness_reasons = c.unhappy ? happiness_reason_bits::wants_first_team_football : 0;
        EXPECT_EQ(squad_status_value(player, context), c.value) << int(c.transfer_status);
    }
    // A national side looks at none of his club contract.
    context.shown = nullptr;
    EXPECT_EQ(squad_status_value(player, context), 0u);
}

} // namespace

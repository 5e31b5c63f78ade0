/*
 * Checks what real persons share, whether players, staff or both. Two functions build a player's
 * record byte by byte for a given file version, and the RealPersons fixture holds the few records
 * those bytes refer to, so loading, version defaults, saving and rejection can be tested. The
 * other tests work on persons made in place: repairs after loading, limits of lists,
 * relationships, contracts, leaving posts and language levels. Persons reach clubs, nations and
 * languages through pointers and through tables of the fixture's database, so slot numbers and
 * record indexes have to agree between the bytes, the fixture and the tests.
 */
#include "database/persons/actual_person.h"

#include "../record_fixture.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_data.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using record_fixture::saved_bytes;

namespace {

// Collects bytes as the files store them, numbers low byte first. Values are made unsigned before
// the shift, so negative ones come out in two's complement: -5 becomes FB FF FF FF, and the word
// 10000 becomes 10 27.
struct BYTES_OUT
{
    std::vector<uint8_t> bytes;
    void byte(uint8_t value) { bytes.push_back(value); }
    void word(int16_t value)
    {
        for (int i = 0; i < 2; ++i)
            bytes.push_back(uint8_t(uint16_t(value) >> (8 * i)));
    }
    void long_word(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
    }
    void date(int16_t day, int16_t year)
    {
        // A date takes four bytes, the day word before the year word. The offset worked out in the
        // contract test counts on that size.
        word(day);
        word(year);
    }
};

// A real player's record after its type code, as a file of that version holds it: the
// real person's fields with their version gates, then the flag byte and the common part.
std::vector<uint8_t> player_record(int16_t version, uint8_t contract_kind = 0xFF, uint8_t offer_kind = 0xFF)
{
    // The indexes written here name slots that the fixture fills: names 0 and 1, nation 0, team 0,
    // personal data 0 and city 0. Moving a record in the fixture means changing it here too. An
    // index of -1 stands for no record.
    BYTES_OUT out;
    out.long_word(0);    // first name
    out.long_word(1);    // second name
    out.long_word(-1);   // common name
    out.date(200, 1980); // born
    out.long_word(0);    // nationality
    out.byte(12);        // caps
    out.byte(3);         // goals
    out.long_word(-1);   // national team
    out.byte(0);         // national job
    out.date(0, 1900);   // national team date
    out.long_word(0);    // club team
    out.byte(1);         // club job: plays
    out.date(180, 2001); // joined
    // The gates stand where their field lies in the record, not in order of version. A field
    // missing in older files moves all that follows it.
    if (version >= 77)
        out.byte(6);  // club language level
    out.long_word(0); // personal data
    if (version >= 74)
        out.long_word(0); // birth city
    // The number of offers is a single byte, which fits the limit of 255 that the list itself
    // keeps.
    out.byte(2);          // transfer offers
    out.long_word(31);
    out.long_word(32);
    out.long_word(-5); // stored value
    out.long_word(7);  // playing history id
    if (version >= 58)
        out.long_word(9); // person record id
    if (contract_kind == 0xFF) {
        out.byte(0); // no contracts
    } else {
        // Nothing but the kind byte is written for a contract. The tests pass only kinds the load
        // rejects, so no contract body is needed after it.
        out.byte(1);
        out.byte(contract_kind);
    }
    // From version 53 on, two offers are written even when no kind was asked for. They then carry
    // the kind byte 0xFF, and the load accepts them, so the count of 2 is expected from that
    // version. Older files without a kind have none.
    if (offer_kind == 0xFF && version < 53) {
        out.byte(0); // no contract offers
    } else {
        out.byte(2); // two contract offers
        for (int32_t i = 0; i < 2; ++i) {
            out.byte(offer_kind);
            out.byte(1); // state
            if (version >= 53)
                out.byte(0x40); // flags
            out.long_word(70 + i);
        }
    }
    // The flag byte says that a list follows, then comes the count of one. The link itself is of
    // kind 3 with level 4 and points to club 0, which a test reads back through
    // get_relation_level_kind3.
    out.byte(1); // a relationship list
    out.byte(1);
    out.byte(relationship_targets::club);
    out.byte(3);
    out.byte(4);
    out.byte(0);
    out.long_word(0);
    if (version >= 29) {
        out.word(2); // approaching clubs
        // Club 0 exists in the fixture, while slot 5 of the clubs table is empty. The pair shows
        // one approaching club surviving resolve and one being dropped.
        out.long_word(0);
        out.long_word(5);
    }
    out.byte(0x08);     // person flags
    out.long_word(0);   // index
    out.long_word(444); // unique id
    return out.bytes;
}

// A new player's own fields, which come before the real person's, in the layout of the
// version: figures, the gated values, no injuries or booking counts, training values.
std::vector<uint8_t> with_player_fields(int16_t version, const std::vector<uint8_t> &person)
{
    BYTES_OUT out;
    for (int32_t i = 0; i < 5; ++i)
        out.word(0); // reputations and abilities
    out.long_word(-1); // playing data
    out.long_word(-1); // reference value
    out.long_word(0);  // transfer value
    out.byte(0);       // form
    out.byte(0);       // morale base
    out.word(10000);   // match fitness
    out.word(0);       // fatigue
    out.word(10000);   // physical fitness
    for (int32_t i = 0; i < 6; ++i)
        out.byte(0); // transient flag, international bits and number, byte D
    if (version >= 60)
        for (int32_t i = 0; i < 5; ++i)
            out.byte(0);
    if (version >= 44)
        out.byte(0); // ability modifier
    if (version >= 48)
        out.long_word(0); // asking price
    if (version >= 82)
        out.byte(0); // no club totals
    if (version >= 101)
        out.long_word(-1);
    out.byte(0); // no injuries or bans
    out.byte(0); // no booking counts
    // The block of training values changed its size three times: 10 bytes up to version 48, 12 up
    // to 80, 23 up to 83 and 28 from 84. The limit at 48 excludes that version, although the
    // asking price above includes it.
    const int32_t training_bytes = version >= 84 ? 11 + 11 + 6 : version >= 81 ? 11 + 12 : version > 48 ? 12 : 10;
    for (int32_t i = 0; i < training_bytes; ++i)
        out.byte(0);
    out.byte(0); // extra flag
    // The same value -3 is written in two widths, four bytes after version 96 and one byte, 0xFD,
    // from 49 to 96. Version 48 and older have neither.
    if (version > 96)
        out.long_word(-3);
    else if (version > 48)
        out.byte(0xFD);
    if (version > 48)
        out.long_word(0);
    out.byte(0); // status flags
    out.bytes.insert(out.bytes.end(), person.begin(), person.end());
    return out.bytes;
}

// A small world built afresh for each test, with one record per table that player_record refers
// to. The single nation also makes some results certain, since a draw among the nations can give
// no other.
class RealPersons : public testing::Test
{
protected:
    RealPersons()
    {
        nation = add<NATION>(table_ids::nations, 0);
        club = add<CLUB>(table_ids::clubs, 0);
        club->set_nation(nation);
        team = add<TEAM_BASE>(table_ids::teams, 0);
        // The team leads to the club and the club to the nation. This chain is how a person with a
        // team gets his club, and how he can be given a nationality.
        team->set_owner(club);
        add<PERSON_NAME>(table_ids::first_names, 0);
        add<PERSON_NAME>(table_ids::second_names, 1);
        add<PERSON_DATA>(table_ids::person_data, 0);
        add<CITY>(table_ids::cities, 0);
    }

    template <class T> T *add(int32_t table_id, int32_t index)
    {
        T *record = new T;
        database.get_table(table_id)->set_record(record, index, true);
        return record;
    }

    // The player loaded from the bytes at slot 2 of the person table, or null.
    ACTUAL_PLAYER *load(int16_t version, const std::vector<uint8_t> &bytes)
    {
        // The version must be on the database before the load, because that is where the load
        // learns which gated fields to expect.
        database.set_version(version);
        const std::vector<uint8_t> whole = with_player_fields(version, bytes);
        BYTE_STREAM stream(1, whole);
        // The unique_ptr covers the failing case, where the player is not filed and has to be
        // deleted here. After success the table at slot 2 has him, so ownership is released.
        auto player = std::make_unique<ACTUAL_PLAYER>();
        if (!player->load(stream, true, database, table_ids::persons, 2, true))
            return nullptr;
        // A load can succeed and still read a field in the wrong width. Checking that it stopped
        // exactly at the end catches a gate that differs between the reader and the bytes.
        EXPECT_EQ(stream.position, int32_t(whole.size()));
        return player.release();
    }

    DATABASE database;
    NATION *nation;
    CLUB *club;
    TEAM_BASE *team;
};

} // namespace

TEST_F(RealPersons, OlderFilesGiveTheLaterFieldsTheirDefaults)
{
    // The versions lie around the gates: 77 and 76 for the language level, which defaults to 10,
    // then 73 before the birth city, 57 before the person record id, and 28 before the approaching
    // clubs.
    const struct
    {
        int16_t version;
        uint8_t language_level;
        bool birth_city;
        int32_t person_record_id;
        int16_t approaching_clubs;
    } cases[] = {
        {104, 6, true, 9, 1},  {77, 6, true, 9, 1},    {76, 10, true, 9, 1},
        {73, 10, false, 9, 1}, {57, 10, false, -1, 1}, {28, 10, false, -1, 0},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = load(c.version, player_record(c.version));
        ASSERT_TRUE(player) << c.version;
        // The load has read only indexes for linked records. The getters that return pointers give
        // their results after this step.
        ASSERT_TRUE(player->resolve(true, database, true));
        EXPECT_EQ(player->get_club_language_level(), c.language_level) << c.version;
        EXPECT_EQ(player->get_birth_city() != nullptr, c.birth_city) << c.version;
        EXPECT_EQ(player->get_person_record_id(), c.person_record_id) << c.version;
        // The second approaching club names no club and is dropped.
        EXPECT_EQ(player->get_approaching_club_count(), c.approaching_clubs) << c.version;
        EXPECT_EQ(player->get_club_team(), team);
        EXPECT_EQ(player->get_club(), club);
        EXPECT_EQ(player->get_nationality(), nation);
        EXPECT_EQ(player->get_person_data(), database.get_table(table_ids::person_data)->get_record(0));
        EXPECT_EQ(player->get_international_caps(), 12);
        EXPECT_EQ(player->get_transfer_offer_count(), 2);
        EXPECT_EQ(player->get_relation_level_kind3(club), 4);
        EXPECT_EQ(player->get_unique_id(), 444);
        EXPECT_EQ(player->get_contract_offer_count(), c.version >= 53 ? 2 : 0) << c.version;
    }
}

TEST_F(RealPersons, ARecordOfTheNewestLayoutRoundTripsByteForByte)
{
    const std::vector<uint8_t> bytes = player_record(105);
    ACTUAL_PLAYER *player = load(105, bytes);
    ASSERT_TRUE(player);
    // Saving puts the type code in front, which the loaded bytes did not have, so it is added to
    // the expected ones.
    std::vector<uint8_t> expected = {person_kinds::actual_player};
    const std::vector<uint8_t> whole = with_player_fields(105, bytes);
    expected.insert(expected.end(), whole.begin(), whole.end());
    // The last eight bytes are the index and the unique id, four each, so this is the low byte of
    // the index. The bytes said 0, but the person was loaded into slot 2 and saves that number.
    expected[expected.size() - 8] = 2; // filed at slot 2
    EXPECT_EQ(saved_bytes(*player, true), expected);
    // And again once resolved, through the records themselves.
    ASSERT_TRUE(player->resolve(true, database, true));
    std::vector<uint8_t> resolved = expected;
    // Resolving drops the approaching club at the empty slot 5. Its four byte index is missing
    // from the record, while the count before it keeps its width.
    EXPECT_EQ(saved_bytes(*player, true).size(), resolved.size() - 4); // the unknown club is gone
}

TEST_F(RealPersons, AContractOfNoKnownKindOrTooManyFailTheLoad)
{
    for (const uint8_t kind : {3, 4, 200}) {
        EXPECT_EQ(load(105, player_record(105, kind)), nullptr) << int(kind);
        EXPECT_EQ(load(105, player_record(105, 0xFF, kind)), nullptr) << "offer " << int(kind);
    }

    std::vector<uint8_t> many = player_record(105);
    // The contract count follows the person record id.
    const size_t count_at = 4 * 3 + 4 + 4 + 2 + 4 + 1 + 4 + 4 + 1 + 4 + 1 + 4 + 1 + 4 + 4 * 2 + 4 + 4 + 4;
    ASSERT_EQ(many[count_at], 0);
    many[count_at] = 128;
    EXPECT_EQ(load(105, many), nullptr);
    // None of the failed loads may leave an entry in the table, as each of those players was
    // deleted on failure and the slot would point to freed memory.
    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), 0);
}

TEST_F(RealPersons, CheckAfterLoadRepairsPostsDatesAndNationality)
{
    RANDOM random(RANDOM_SEED(3, 5));
    const QV_SHORT_DATE start(200, 2003);
    QV_DATE today;
    today.set_date_and_time(1500, 1, 6, 2003, 0);
    database.set_current_date(today);

    // No job at his club team: he keeps neither it nor his contracts.
    ACTUAL_PLAYER idle;
    idle.set_club_team(team);
    idle.add_contract(new FULL_CONTRACT);
    idle.add_contract(new LEAGUE_CONTRACT);
    idle.check_after_load(start, random);
    EXPECT_EQ(idle.get_club_team(), nullptr);
    EXPECT_EQ(idle.get_contract_count(), 0);
    // When the post is dropped the date becomes the current date of the database, day 1 June 2003
    // here, and not the start date passed to the call.
    EXPECT_EQ(idle.get_club_team_date().get_value(), QV_SHORT_DATE(today).get_value());
    // Without a nationality of his own he takes one from the world.
    EXPECT_EQ(idle.get_nationality(), nation);

    // A joining date before 1970 becomes day 0 of 1996, and one after the start date becomes the
    // start date. Day 5 of 1970 is early but valid and stays, and day 201 is one day too late for
    // a start on day 200.
    const struct
    {
        QV_SHORT_DATE joined;
        QV_SHORT_DATE repaired;
    } dates[] = {
        {QV_SHORT_DATE(0, 1900), QV_SHORT_DATE(0, 1996)},
        {QV_SHORT_DATE(100, 1969), QV_SHORT_DATE(0, 1996)},
        {QV_SHORT_DATE(5, 1970), QV_SHORT_DATE(5, 1970)},
        {QV_SHORT_DATE(201, 2003), start},
    };
    for (const auto &d : dates) {
        ACTUAL_NON_PLAYER staff;
        staff.set_club_team(team);
        // He needs a job for his team to be kept. Without one he would lose the team, as the idle
        // player above does, and the date repair could not be seen.
        staff.set_club_job(16);
        staff.set_club_team_date(d.joined);
        staff.check_after_load(start, random);
        EXPECT_EQ(staff.get_club_team(), team);
        EXPECT_EQ(staff.get_club_team_date().get_value(), d.repaired.get_value()) << d.joined.get_year();
        EXPECT_EQ(staff.get_nationality(), nation) << "the club team's nation";
    }

    // A national team whose nation has no continent is forgotten.
    TEAM_BASE national(0, nation, 1);
    ACTUAL_PLAYER international;
    international.set_national_team(&national);
    international.check_after_load(start, random);
    EXPECT_EQ(international.get_national_team(), nullptr);
    CONTINENT continent;
    // The team is the same in both halves and only the continent differs, so the continent is what
    // decides whether it is kept.
    nation->set_continent(&continent);
    international.set_national_team(&national);
    international.check_after_load(start, random);
    EXPECT_EQ(international.get_national_team(), &national);
}

TEST_F(RealPersons, WithNoNationInTheWorldNoneIsDrawn)
{
    database.get_table(table_ids::nations)->clear();
    // The club still points to the nation just taken out of the table, so that link is cut as
    // well. No nation can then be reached from either place.
    club->set_nation(nullptr);
    RANDOM random(RANDOM_SEED(1, 1));
    ACTUAL_NON_PLAYER staff;
    staff.check_after_load(QV_SHORT_DATE(0, 2003), random);
    EXPECT_EQ(staff.get_nationality(), nullptr);
    // Nationality is filled in by two routes, the check after loading and the default data. Both
    // have to accept an empty table and leave it null.
    staff.set_default_data(random);
    EXPECT_EQ(staff.get_nationality(), nullptr);
}

TEST_F(RealPersons, DefaultDataIsEnteredInThePersonDataTable)
{
    RANDOM random(RANDOM_SEED(1, 2));
    ACTUAL_PLAYER player;
    player.set_club_team(team);
    player.set_default_data(random);
    PERSON_DATA *data = player.get_person_data();
    ASSERT_TRUE(data);
    EXPECT_EQ(database.get_table(table_ids::person_data)->get_record(data->get_index()), data);
    // Personal attributes are numbered from 1 to 7, not from 0.
    for (int32_t n = 1; n <= 7; ++n)
        EXPECT_EQ(data->get_attribute(n), 10);
    EXPECT_EQ(player.get_club_team(), nullptr);
    // The default joining date is the same day 0 of 1996 that the check after loading gives to
    // dates that are too early.
    EXPECT_EQ(player.get_club_team_date().get_value(), QV_SHORT_DATE(0, 1996).get_value());
    EXPECT_EQ(player.get_nationality(), nation);
}

TEST_F(RealPersons, ListsKeepTheirLimits)
{
    ACTUAL_PLAYER player;
    // A club is entered once, null is refused, and the return value tells whether the list
    // changed. The second removal is false because the first already took the club out.
    EXPECT_TRUE(player.add_approaching_club(club));
    EXPECT_FALSE(player.add_approaching_club(club));
    EXPECT_FALSE(player.add_approaching_club(nullptr));
    EXPECT_TRUE(player.remove_approaching_club(club));
    EXPECT_FALSE(player.remove_approaching_club(club));

    // The value of each offer equals its place in the list. Entries past 255 are ignored, and when
    // 7 is taken out, 8 moves up into its place, so the order is kept.
    for (int32_t i = 0; i < 300; ++i)
        player.add_transfer_offer(i);
    EXPECT_EQ(player.get_transfer_offer_count(), 255);
    player.remove_transfer_offer(7);
    EXPECT_EQ(player.get_transfer_offer_count(), 254);
    EXPECT_EQ(player.get_transfer_offer_list()->get(7), 8);
}

TEST_F(RealPersons, TheOnlyLinkRemovedFreesTheListAndItsFlagByteIsZero)
{
    ACTUAL_PLAYER player;
    // The bytes of an untouched person are the yardstick. After the only link is removed the
    // record must match them again, which would fail if an empty list were still saved.
    const std::vector<uint8_t> without = saved_bytes(player, true);
    RELATIONSHIP link;
    // A link of kind 10 is accepted with its target left at the default. The link further down
    // names a person as its target type but gives none, and that is refused.
    link.kind = 10;
    EXPECT_TRUE(player.add_relationship(link));
    EXPECT_EQ(player.get_relationship_count(), 1);
    EXPECT_GT(saved_bytes(player, true).size(), without.size());
    player.remove_relationship(0);
    EXPECT_EQ(player.get_relationships(), nullptr);
    EXPECT_EQ(player.get_relationship_count(), 0);
    EXPECT_EQ(saved_bytes(player, true), without);

    // A table target that is missing is refused, and no list is left behind.
    RELATIONSHIP to_nobody;
    to_nobody.kind = 1;
    to_nobody.target_type = relationship_targets::person;
    EXPECT_FALSE(player.add_relationship(to_nobody));
    EXPECT_EQ(player.get_relationships(), nullptr);
}

TEST_F(RealPersons, LinkedRecordsAreFoundWithTheirPositionOrNone)
{
    ACTUAL_NON_PLAYER staff;
    int8_t position = 0;
    EXPECT_EQ(staff.find_linked_record(team, position), nullptr);
    EXPECT_EQ(position, ACTUAL_PERSON::no_position);
    // This link takes position 0, so the linked record after it lands at 1. The position counts
    // all relationships, while get_linked_record and count_linked_records skip those of other
    // kinds, which is why the same record is number 0 there.
    staff.raise_relation_kind1(&staff, 3);
    staff.add_linked_record(team, 5, 1);
    const RELATIONSHIP *link = staff.find_linked_record(team, position);
    ASSERT_TRUE(link);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(link->kind, 11);
    uint8_t code = 0;
    EXPECT_EQ(staff.get_linked_record(0, code), team);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(staff.count_linked_records(), 1);
}

TEST_F(RealPersons, ANewNationalityKeepsTheOldOneAsAFurtherOne)
{
    NATION second;
    second.set_unique_id(12);
    nation->set_unique_id(11);
    ACTUAL_PLAYER player;
    player.change_nationality(nation);
    // He had no nationality before, so the first change has no old one to keep and adds no
    // relationship.
    EXPECT_EQ(player.get_relationship_count(), 0);
    player.change_nationality(&second);
    EXPECT_EQ(player.get_nationality(), &second);
    EXPECT_EQ(player.get_second_nationality(), nation);
    EXPECT_TRUE(player.has_other_nationality_id(11));
    EXPECT_TRUE(player.has_other_nationality(nation));
    EXPECT_FALSE(player.has_other_nationality(nullptr));
    // He leaves the first nation twice and the second once. The count is 2 all the same, since a
    // nationality kept earlier is not entered again. Passing null instead of a list asks just for
    // the number.
    player.change_nationality(nation);
    player.change_nationality(&second);
    EXPECT_EQ(player.list_other_nationalities(nullptr), 2);
}

TEST_F(RealPersons, ContractLookUpsAndPurgesOfRemovedRecords)
{
    NATION national_employer;
    // An index that is not negative marks the record as still in its table. Without it the purge
    // below would treat this employer as removed.
    national_employer.set_index(1);
    ACTUAL_PLAYER player;
    player.set_club_team(team);
    CONTRACT *nation_contract = new FULL_CONTRACT;
    nation_contract->set_employer(&national_employer);
    CONTRACT *loan = new LOAN_CONTRACT;
    loan->set_employer(club);
    LEAGUE_CONTRACT *league = new LEAGUE_CONTRACT;
    league->set_allocated_club(club);
    league->set_squad_status(3);
    CONTRACT *full = new FULL_CONTRACT;
    full->set_employer(club);
    for (CONTRACT *contract : {nation_contract, loan, static_cast<CONTRACT *>(league), full})
        player.add_contract(contract);

    // The nation's contract is also a full one and comes first, but his club's is the main one.
    // Looking up by team gives the loan, the first in the list whose employer is the team's club.
    EXPECT_EQ(player.get_main_contract(), full);
    EXPECT_EQ(player.get_league_contract(), league);
    EXPECT_EQ(player.get_latest_loan_or_trial_contract(), loan);
    EXPECT_EQ(player.get_contract_with(team), loan);
    EXPECT_EQ(player.get_squad_status_at(nullptr), 7);

    // The club leaves its table: he forgets the side and its contracts.
    club->set_index(-3);
    player.raise_relation_kind3(club, 2);
    player.purge_removed_links();
    EXPECT_EQ(player.get_club_team(), team); // the team itself is still in its table
    EXPECT_EQ(player.get_contract_count(), 2);
    EXPECT_EQ(player.get_relationship_count(), 0);
    team->set_index(-1);
    player.purge_removed_links();
    EXPECT_EQ(player.get_club_team(), nullptr);
    // Both records are still in the tables of the fixture, so their indexes are set back to match
    // their slots before the database is destroyed.
    club->set_index(0);
    team->set_index(0);
}

TEST_F(RealPersons, CopyingMovesLinksAndContractsToTheNewRecord)
{
    ACTUAL_PLAYER old_record;
    old_record.set_unique_id(50);
    old_record.set_index(6);
    old_record.set_club_team(team);
    old_record.set_club_job(1);
    old_record.raise_relation_kind3(club, 9);
    old_record.add_contract(new FULL_CONTRACT);
    old_record.add_transfer_offer(4);
    old_record.add_approaching_club(club);

    ACTUAL_NON_PLAYER new_record;
    // The base class version is called by name, since the source is a player and the target a
    // staff member and just the shared part is wanted.
    new_record.ACTUAL_PERSON::copy_from(old_record);
    EXPECT_EQ(new_record.get_unique_id(), 50);
    EXPECT_EQ(new_record.get_index(), 6);
    EXPECT_EQ(new_record.get_club_team(), team);
    EXPECT_EQ(new_record.get_relation_level_kind3(club), 9);
    EXPECT_EQ(new_record.get_contract_count(), 1);
    EXPECT_EQ(new_record.get_transfer_offer_count(), 1);
    // Approaching clubs are not carried over. Relationships, contracts and transfer offers are
    // moved, so the old record ends up without them and the two do not both own the same
    // contracts.
    EXPECT_EQ(new_record.get_approaching_club_count(), 0);
    EXPECT_EQ(old_record.get_relationship_count(), 0);
    EXPECT_EQ(old_record.get_contract_count(), 0);
    EXPECT_EQ(old_record.get_transfer_offer_count(), 0);
}

TEST_F(RealPersons, TheLabelIsTheFullNameElseTheNameHeIsKnownBy)
{
    PERSON_NAME first;
    first.set_text(RAW_STRING("Ab"));
    PERSON_NAME second;
    second.set_text(RAW_STRING("Cdef"));
    PERSON_NAME common;
    common.set_text(RAW_STRING("Gh"));
    const struct
    {
        // Both names together win over the common name. If one is missing the common name is used,
        // and without that the single name there is. With no name at all the label keeps the text
        // it had, which the starting text makes visible.
        PERSON_NAME *first;
        PERSON_NAME *second;
        PERSON_NAME *common;
        const char *label;
    } cases[] = {
        {&first, &second, &common, "Ab Cdef"}, {&first, nullptr, &common, "Gh"},
        {nullptr, &second, nullptr, "Cdef"},   {&first, nullptr, nullptr, "Ab"},
        {nullptr, nullptr, nullptr, "(was)"},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER player;
        player.set_first_name(c.first);
        player.set_second_name(c.second);
        player.set_common_name(c.common);
        RAW_STRING label("(was)");
        player.get_label_text(label);
        EXPECT_STREQ(label.get_text(), c.label);
    }
}

namespace {

// A club that takes a person out as a real one does: his contracts with it go.
class RECORDING_CLUB : public CLUB
{
public:
    // Notes the job it was called with, so a test can see how often and in what role a person was
    // taken out. It expects a real person, as it uses the converted pointer without a check.
    bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal) override
    {
        jobs.push_back(job);
        ACTUAL_PERSON *real = PERSON::as_actual_person(person);
        // The loop runs from the end because each removal shortens the list. Going forwards would
        // skip the contract that moves into the freed place.
        for (int32_t i = real->get_contract_count() - 1; i >= 0; --i)
            if (real->get_contract(i)->get_employer() == this ||
                real->get_contract(i)->get_allocated_club() == this)
                real->remove_contract(real->get_contract(i));
        return true;
    }

    std::vector<uint8_t> jobs;
};

// The default argument is evaluated at each call that omits it, so each gets a new contract. The
// person it is added to takes it over.
CONTRACT *contract_with(TEAM_CONTAINER *employer, uint8_t job, CONTRACT *contract = new FULL_CONTRACT)
{
    contract->set_employer(employer);
    contract->set_job_code(job);
    return contract;
}

} // namespace

TEST_F(RealPersons, LeavingAllPostsEndsEvenWhenNoRemovalClearsTheClubTeam)
{
    // No contract with his club, and a club that refuses: one pass, then he is free.
    ACTUAL_PLAYER player;
    player.set_club_team(team);
    player.set_club_job(1);
    player.add_contract(contract_with(club, 1));
    player.leave_all_posts();
    EXPECT_EQ(player.get_club_team(), nullptr);
    EXPECT_EQ(player.get_contract_count(), 0);

    ACTUAL_PLAYER unattached;
    // He has a team but no job, contract or listing, so nothing would be asked to remove him. The
    // call still has to end and clear the team.
    unattached.set_club_team(team);
    unattached.leave_all_posts();
    EXPECT_EQ(unattached.get_club_team(), nullptr);
}

TEST_F(RealPersons, LeavingVisitsEachContractOnceWhileTheRemovalsDeleteThem)
{
    RECORDING_CLUB first;
    RECORDING_CLUB second;
    RECORDING_CLUB listing;
    RECORDING_CLUB staff_listing;

    ACTUAL_PLAYER_AND_NON_PLAYER both;
    both.set_club_team(team);
    both.set_club_job(17);
    both.add_contract(contract_with(&first, 1));
    both.add_contract(contract_with(&second, 16));
    // This is the second contract with the same club. The removal for the first one deletes both,
    // so the club must be called once only, and the loop in leave_all_posts must not touch the
    // deleted loan.
    both.add_contract(contract_with(&first, 1, new LOAN_CONTRACT));
    both.add_linked_record(&listing, 1, 1);
    // The last argument tells the two listings apart: 1 for the player and 0 for the staff member.
    // Leaving all posts visits both, while retiring as a player visits the one with 1.
    both.add_linked_record(&staff_listing, 1, 0);
    both.leave_all_posts();
    EXPECT_EQ(first.jobs, std::vector<uint8_t>{1});
    EXPECT_EQ(second.jobs, std::vector<uint8_t>{16});
    EXPECT_EQ(listing.jobs.size(), 1u);
    EXPECT_EQ(staff_listing.jobs.size(), 1u);
    EXPECT_EQ(both.get_contract_count(), 0);
    EXPECT_EQ(both.get_club_team(), nullptr);

    // Retiring as a player leaves the staff post and the staff listing alone.
    RECORDING_CLUB allocated;
    TEAM_BASE allocated_team(0, &allocated, 1);
    ACTUAL_PLAYER_AND_NON_PLAYER retiring;
    CONTRACT *staff_post = contract_with(&first, 16);
    retiring.add_contract(staff_post);
    retiring.add_contract(contract_with(&second, 1));
    LEAGUE_CONTRACT *placed = new LEAGUE_CONTRACT;
    // The contract has no employer, just the team he was placed with. That team's club is the one
    // asked to remove him, with job 1.
    placed->set_allocated_team(&allocated_team);
    retiring.add_contract(placed);
    // A league contract without a club has nobody to ask for its removal, but it has to go too, so
    // that only the staff post is left.
    retiring.add_contract(new LEAGUE_CONTRACT);
    retiring.add_linked_record(&listing, 1, 1);
    retiring.add_linked_record(&staff_listing, 1, 0);
    retiring.leave_playing_posts();
    EXPECT_EQ(first.jobs.size(), 1u);
    // The clubs are shared with the first half of the test, so their lists go on: 16 came from
    // leaving all posts and 1 from retiring.
    EXPECT_EQ(second.jobs, (std::vector<uint8_t>{16, 1}));
    EXPECT_EQ(allocated.jobs, std::vector<uint8_t>{1});
    EXPECT_EQ(listing.jobs.size(), 2u);
    EXPECT_EQ(staff_listing.jobs.size(), 1u);
    ASSERT_EQ(retiring.get_contract_count(), 1);
    EXPECT_EQ(retiring.get_contract(0), staff_post);
}

TEST_F(RealPersons, AReplacementTakesTheOldPlaceOrThatOfTheSameEmployer)
{
    CLUB other;
    ACTUAL_PLAYER player;
    CONTRACT *at_club = contract_with(club, 1);
    CONTRACT *at_other = contract_with(&other, 1);
    player.add_contract(at_club);
    player.add_contract(at_other);

    // Not his, but with his club's employer: it takes that contract's place.
    CONTRACT *renewed = contract_with(club, 1);
    FULL_CONTRACT stranger;
    // The old contract passed in is not in his list, so the employer of the new one is used to
    // find the place. The other contract keeps its position.
    player.replace_contract(renewed, &stranger);
    EXPECT_EQ(player.get_contract(0), renewed);

    // A contract put in its own place stays, and one that matches nothing stays the
    // caller's.
    player.replace_contract(renewed, renewed);
    EXPECT_EQ(player.get_contract(0), renewed);
    FULL_CONTRACT unmatched;
    // The contract has no employer in common with his and is a local variable. Were it taken into
    // his list, he would later delete an object he does not own.
    player.replace_contract(&unmatched, &stranger);
    EXPECT_EQ(player.get_contract_count(), 2);
    EXPECT_EQ(player.get_contract(1), at_other);
}

TEST_F(RealPersons, LanguageLevelsComeFromHisNationHisClubAndHisLinks)
{
    LANGUAGE first;
    LANGUAGE second;
    LANGUAGE other;
    LANGUAGE unknown;
    NATION home;
    home.get_languages().add(&first);
    home.get_languages().add(&second);
    nation->get_languages().add(&other); // his club's nation speaks another

    ACTUAL_PLAYER player;
    player.set_nationality(&home);
    player.set_club_team(team);
    player.set_club_language_level(3);
    // The level of his second language is set below 5 on purpose, to show it lifted. The links are
    // made with new and go into a list of the database, not into the person.
    for (const auto &[language, level] : {std::pair<LANGUAGE *, int8_t>{&second, 2}, {&other, 7}}) {
        auto *link = new PERSON_LANGUAGE_LINK;
        link->person = &player;
        link->language = language;
        link->level = level;
        database.get_person_language_links().add(link);
    }

    // The flag chooses the kept club level for the language of his club: 3 with it, and 7 from his
    // link without it. The first language of his own nation gives 10. The second has a link of 2
    // but counts as 5 because his nation speaks it.
    const struct
    {
        const LANGUAGE *language;
        bool kept;
        uint8_t level;
    } cases[] = {
        {nullptr, true, 0}, {&other, true, 3},   // the kept value for his club's language
        {&other, false, 7}, {&first, true, 10},  // his link; his nation's first
        {&second, true, 5}, {&unknown, true, 0}, // a link below 5 lifted; no link
    };
    for (const auto &c : cases)
        EXPECT_EQ(player.get_language_level(c.language, c.kept), c.level) << c.kept << " " << int(c.level);

    // The level is worked out anew from his link, and the kept 3 is replaced.
    EXPECT_EQ(player.update_club_language_level(), 7);
    EXPECT_EQ(player.get_club_language_level(), 7);
    // Without his link the nation's second language is still spoken half well.
    database.get_person_language_links().clear(true, true);
    EXPECT_EQ(player.get_language_level(&second, false), 5);
    // The languages are local variables and must not be deleted, so false is passed here, where
    // the links made with new were cleared with true.
    nation->get_languages().clear(false, true);
    nation->get_languages().add(&second);
    EXPECT_EQ(player.update_club_language_level(), 5);
    player.set_club_team(nullptr);
    EXPECT_EQ(player.update_club_language_level(), 0);
}

TEST_F(RealPersons, HeMayWorkWhereHeIsAtHomeOrSpeaksTheLanguage)
{
    LANGUAGE spoken;
    NATION home;
    TEAM_BASE home_team(0, &home, 1);
    CLUB stateless;
    TEAM_BASE stateless_team(0, &stateless, 1);
    // Nations tell each other apart by their unique ids.
    home.set_unique_id(nation->get_unique_id() + 1);
    ACTUAL_NON_PLAYER staff;
    staff.set_nationality(&home);

    // With no team, or a team whose club has no nation, there is nothing to rule him out, so the
    // answer is yes.
    EXPECT_TRUE(staff.can_work_in(nullptr));
    EXPECT_TRUE(staff.can_work_in(&stateless_team));
    EXPECT_TRUE(staff.can_work_in(&home_team));
    EXPECT_FALSE(staff.can_work_in(team)) << "a nation without a language he speaks";
    // Giving the club's nation a language is not enough by itself. He has to speak it, which he
    // does once his own nation lists the same one.
    nation->get_languages().add(&spoken);
    home.get_languages().add(&spoken);
    EXPECT_TRUE(staff.can_work_in(team)) << "his own nation's language";
}

TEST_F(RealPersons, CheckAfterLoadKeepsTheLevelOfHisClubsLanguage)
{
    LANGUAGE language;
    nation->get_languages().add(&language);
    RANDOM random(RANDOM_SEED(4, 4));
    const struct
    {
        bool club_team;
        uint8_t level;
    } cases[] = {{true, 10}, {false, 0}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER staff;
        staff.set_nationality(nation);
        staff.set_club_team(c.club_team ? team : nullptr);
        staff.set_club_job(16);
        // The 2 matches neither expected result, so it shows that the level is worked out again:
        // 10 for the first language of his own nation, 0 without a team.
        staff.set_club_language_level(2);
        staff.check_after_load(QV_SHORT_DATE(0, 2003), random);
        EXPECT_EQ(staff.get_club_language_level(), c.level) << c.club_team;
    }
}

TEST_F(RealPersons, EveryStaffKindForgetsLinksToRemovedPersons)
{
    ACTUAL_NON_PLAYER staff;
    ACTUAL_PLAYER_AND_NON_PLAYER both;
    HUMAN_NON_PLAYER human;
    ACTUAL_PLAYER gone;
    ACTUAL_PLAYER kept;
    gone.set_index(-1);
    // The index alone marks this person as still present, although he is in no table.
    kept.set_index(4);
    for (ACTUAL_PERSON *person : {static_cast<ACTUAL_PERSON *>(&staff), static_cast<ACTUAL_PERSON *>(&both),
                                  static_cast<ACTUAL_PERSON *>(&human)}) {
        person->raise_relation_kind1(&gone, 4);
        person->raise_relation_kind2(&kept, 4);
        person->raise_relation_kind3(club, 4);
        // The call goes through PERSON, so it reaches the version that belongs to each kind of
        // staff. Of the three links the one to the removed person goes, and those to the kept
        // person and the club stay.
        static_cast<PERSON *>(person)->purge_removed_relations();
        EXPECT_EQ(person->get_relationship_count(), 2);
        EXPECT_EQ(person->get_relation_level_kind1(&gone), 0);
        EXPECT_EQ(person->get_relation_level_kind2(&kept), 4);
    }
}

TEST_F(RealPersons, CheckAfterLoadRepairsHisDataWithHisNationsRegion)
{
    REGION region;
    region.set_unique_id(4); // a region whose people are drawn less of attributes 6 and 7
    RANDOM random(RANDOM_SEED(6, 2));
    int32_t lowered = 0;
    // The pass without a region is the comparison: there both attributes must stay at 20 each
    // time.
    for (const bool with_region : {false, true}) {
        nation->set_region(with_region ? &region : nullptr);
        for (int32_t i = 0; i < 5; ++i) {
            PERSON_DATA data;
            for (int32_t n = 1; n <= 7; ++n)
                data.set_attribute(n, 20);
            ACTUAL_NON_PLAYER staff;
            staff.set_nationality(nation);
            staff.set_person_data(&data);
            staff.check_after_load(QV_SHORT_DATE(0, 2003), random);
            if (!with_region) {
                EXPECT_EQ(data.get_attribute(6), 20);
                EXPECT_EQ(data.get_attribute(7), 20);
            } else if (data.get_attribute(6) < 20 || data.get_attribute(7) < 20) {
                ++lowered;
            }
        }
    }
    // A draw may leave both values as they are, so no single person has to be lowered. It is
    // enough that at least one of the five with the region is.
    EXPECT_GT(lowered, 0);
}

// Award definitions: their stream forms by version, their texts and language entries,
// who may vote and who may stand.
#include "../../foundation/byte_stream.h"
#include "../record_fixture.h"
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using record_fixture::load_after_code;

namespace {

// The fields before the colours, the colours as given, then the rest up to the nation.
std::vector<uint8_t> award_bytes(int16_t version, int32_t comp_index)
{
    // The layouts differ in four places. From version 90 the third colour follows the other two;
    // from 60 to 89 it comes after the award flag; below 60 it is absent. Versions 60 to 79 carry
    // one extra byte, and the competition index exists from version 45.
    BYTE_STREAM s;
    s.write_char(0);
    s.write_char(4);
    s.write_char(5);
    s.write_char(3);
    s.write_unsigned_short(0x08CA);
    s.write_unsigned_short(0x0001);
    if (version >= 90)
        s.write_unsigned_short(0x7C00);
    s.write_short(250);
    s.write_char(6);
    s.write_char(3);
    s.write_short(100);
    s.write_short(2001);
    s.write_long(-1);
    s.write_long(-1);
    if (version >= 60) {
        s.write_char(9);
        if (version < 90)
            s.write_unsigned_short(0x7C00);
        s.write_char(4);
        s.write_char(21);
        s.write_char(7);
        s.write_char(8);
        // A filler byte that ends up in no saved record: version 70 must read past it, or the
        // fields after it would be shifted by one.
        if (version < 80)
            s.write_char(0xEE);
    }
    if (version >= 45)
        s.write_long(comp_index);
    s.write_long(0);
    // The unique id closes the record, so reading it back as 77 shows that the fields before it
    // were consumed at their right widths.
    s.write_long(77);
    return s.bytes;
}

// Answers from plain fields what the voting and candidate rules ask of a person. The default, job
// 16 and not a player, is a manager who may vote; a test changes just the field it is about.
class PERSON_STUB : public PERSON
{
public:
    uint8_t get_club_job() const override { return job; }
    TEAM_BASE *get_club_team() const override { return team; }
    bool is_player() const override { return player; }
    bool is_non_player() const override { return !player; }

    uint8_t job = 16;
    TEAM_BASE *team = nullptr;
    bool player = false;
};

} // namespace

TEST(Awards, LoadEachVersionsLayoutAndSaveTheNewest)
{
    std::vector<uint8_t> newest;
    // Version 105 must come first: its saved bytes become the reference that the older versions
    // are compared with.
    for (const int16_t version : {int16_t(105), int16_t(90), int16_t(85), int16_t(70)}) {
        SCOPED_TRACE(version);
        DATABASE database;
        database.set_version(version);
        BYTE_STREAM stream(1, award_bytes(version, -1));
        AWARD *award = new AWARD;
        ASSERT_TRUE(load_after_code(*award, stream, database, table_ids::awards, 0));
        EXPECT_TRUE(stream.at_end());
        // The stored colour has five bits per channel, each multiplied by 8. 0x08CA splits into 2,
        // 6 and 10, giving 0x10, 0x30 and 0x50 under a full alpha; 0x7C00 is red 31, giving 0xF8.
        EXPECT_EQ(award->colours[0].get_value(), 0xFF103050u);
        EXPECT_EQ(award->colours[2].get_value(), 0xFFF80000u);
        EXPECT_EQ(award->prestige, 250);
        EXPECT_EQ(award->award_flag, 9);
        EXPECT_EQ(award->age_limit, 21);
        EXPECT_EQ(award->award_byte_2, 8);
        EXPECT_EQ(award->get_unique_id(), 77);
        const std::vector<uint8_t> saved = record_fixture::saved_bytes(*award);
        if (newest.empty())
            newest = saved;
        EXPECT_EQ(saved, newest);
    }
    // Loading and saving the newest layout gives back the input byte for byte. Together with the
    // comparison in the loop, this means the older layouts are rewritten as version 105.
    EXPECT_EQ(newest, award_bytes(105, -1));
}

TEST(Awards, OlderFilesGiveTheTrimFromTheForegroundAndNoCompetition)
{
    DATABASE database;
    database.set_version(40);
    // The index 5 is not written, because award_bytes() adds a competition from version 45 on. The
    // null link below thus comes from the missing field, not from a failed lookup.
    BYTE_STREAM stream(1, award_bytes(40, 5));
    AWARD *award = new AWARD;
    ASSERT_TRUE(load_after_code(*award, stream, database, table_ids::awards, 0));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(award->colours[2], award->colours[0]);
    EXPECT_EQ(award->award_flag, 0);
    // The link is checked after resolving, the step that turns a loaded index into a pointer.
    award->resolve(true, database, true);
    EXPECT_EQ(award->comp, nullptr);

    // A cut record stops with false.
    std::vector<uint8_t> cut = award_bytes(105, -1);
    // The cut takes the unique id and more from the end, so the loader runs out of data partway
    // through the record.
    cut.resize(cut.size() - 12);
    BYTE_STREAM short_stream(1, cut);
    AWARD partial;
    DATABASE newest;
    EXPECT_FALSE(load_after_code(partial, short_stream, newest, table_ids::awards, 0));
}

// The people file's resolving pass comes after the world's: it must leave the award's
// competition as the world's pass found it.
TEST(Awards, ALaterFilesResolvingPassKeepsTheLinks)
{
    DATABASE database;
    auto *league = new COMP;
    // The league is the first record of its table and so answers to index 0, which the award's
    // bytes carry. It must be in the table before the award is resolved.
    database.get_table(table_ids::competitions)->add_record(league);
    BYTE_STREAM stream(1, award_bytes(105, 0));
    AWARD *award = new AWARD;
    ASSERT_TRUE(load_after_code(*award, stream, database, table_ids::awards, 0));
    // Both passes run on the same award, in this order. The second one finds a competition that is
    // already linked and must not treat it as an index again.
    for (const uint8_t phase : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(phase));
        database.set_load_phase(phase);
        award->resolve(true, database, true);
        EXPECT_EQ(award->comp, league);
    }
}

TEST(Awards, AnswerTheShortNameOnlyForAShortFormat)
{
    AWARD award;
    award.long_name = "Silver Lantern Trophy";
    award.long_name_grammar_code = 3;
    award.short_name = "Lantern";
    award.short_name_grammar_code = 4;
    // "short" within the format is not enough: "name_short" selects the short name, but
    // "short_long" gives the long one. An empty, null or unknown format also falls back to the
    // long name. The returned value is the grammar code of the name chosen.
    const struct
    {
        const char *format;
        const char *text;
        uint8_t code;
    } cases[] = {
        {"short", "Lantern", 4},         {"name_short", "Lantern", 4}, {"short_long", "Silver Lantern Trophy", 3},
        {"", "Silver Lantern Trophy", 3}, {nullptr, "Silver Lantern Trophy", 3},
        {"title", "Silver Lantern Trophy", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format ? c.format : "null");
        RAW_STRING text;
        EXPECT_EQ(award.get_text(text, c.format), c.code);
        EXPECT_EQ(text_of(text), c.text);
    }
}

TEST(Awards, LanguageEntriesReplaceTheNamesOrAreDropped)
{
    DATABASE database;
    AWARD *award = new AWARD;
    award->set_unique_id(12);
    ASSERT_TRUE(database.get_table(table_ids::awards)->add_record(award));
    AWARD source;
    source.set_unique_id(12);
    // The hex escape ends at the "l", which is no hex digit. A following letter from a to f would
    // be taken into the escape, so such a text would need splitting into two literals.
    source.long_name = "Coppa d\xE9l Faro";
    source.long_name_grammar_code = 2;
    source.short_name = "Faro";
    source.short_name_grammar_code = 1;
    AWARD stranger;
    stranger.set_unique_id(99);
    stranger.long_name = "Nobody's Cup";
    BYTE_STREAM stream;
    // The entry for the unknown id 99 is written first. Reading it must succeed and consume its
    // full length, or the entry for award 12 behind it would be misread.
    ASSERT_TRUE(stranger.write_language_entry(stream));
    ASSERT_TRUE(source.write_language_entry(stream));
    stream.seek(0);
    ASSERT_TRUE(AWARD::read_language_entry(database, stream));
    ASSERT_TRUE(AWARD::read_language_entry(database, stream));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(text_of(award->long_name), "Coppa d\xE9l Faro");
    EXPECT_EQ(award->long_name_grammar_code, 2);
    EXPECT_EQ(text_of(award->short_name), "Faro");
    EXPECT_EQ(award->short_name_grammar_code, 1);
    EXPECT_EQ(find_award_by_id(database, 12), award);
    EXPECT_EQ(find_award_by_id(database, 99), nullptr);
}

class AwardVoting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Club, side and league all lead to the same nation and continent, so the club's manager
        // meets every owner condition. The nation "away" and the continent "elsewhere" start
        // unconnected.
        home.set_continent(&continent);
        club.set_nation(&home);
        club_side.set_division(&league);
        national_side.set_national(true);
        league.set_continent(&continent);
        league.set_unique_id(40);
    }

    CONTINENT continent;
    CONTINENT elsewhere;
    NATION home;
    NATION away;
    CLUB club;
    COMP league;
    // The sides take the addresses of the club and the nation, so they are declared after both and
    // are destroyed before them.
    TEAM club_side{TEAM_BASE::first_team, &club, 1};
    NATIONAL_TEAM national_side{TEAM_BASE::first_team, &home, 1};
};

TEST_F(AwardVoting, EachScopeLetsItsManagersVote)
{
    PERSON_STUB club_manager;
    club_manager.team = &club_side;
    PERSON_STUB national_manager;
    national_manager.team = &national_side;
    const struct
    {
        uint8_t scope;
        bool with_owner;
        bool club_votes;
        bool national_votes;
    } cases[] = {
        {0, true, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, false},
        {4, true, true, false},  {5, true, false, true},  {6, true, true, false}, {7, true, false, true},
        {8, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.scope));
        AWARD award;
        award.voting_scope = c.scope;
        // All three owners are set for every row, so the scope alone decides the answer: 2, 3, 4
        // and 6 admit the club manager, 5 and 7 the national one, 8 both, and 0 and 1 neither.
        award.comp = &league;
        award.nation = &home;
        award.continent = &continent;
        EXPECT_EQ(award.can_person_vote(&club_manager), c.club_votes);
        EXPECT_EQ(award.can_person_vote(&national_manager), c.national_votes);
    }

    // Another nation's, continent's or competition's managers stay out.
    AWARD foreign;
    foreign.voting_scope = 3;
    foreign.nation = &away;
    EXPECT_FALSE(foreign.can_person_vote(&club_manager));
    foreign.voting_scope = 4;
    foreign.continent = &elsewhere;
    EXPECT_FALSE(foreign.can_person_vote(&club_manager));
    // Only a manager's job counts.
    club_manager.job = 2;
    foreign.voting_scope = 8;
    EXPECT_FALSE(foreign.can_person_vote(&club_manager));
}

TEST_F(AwardVoting, AMissingOwnerOrManagerIsWarnedAbout)
{
    PERSON_STUB manager;
    manager.team = &club_side;
    const struct
    {
        uint8_t scope;
        // The text is matched exactly, so rewording a warning in can_person_vote() means changing
        // it here too.
        const char *warning;
    } cases[] = {
        {2, "AWARD::can_person_vote - Scope is COMP_CLUB_MAN, but award has no comp."},
        {3, "AWARD::can_person_vote - Scope is NATION_CLUB_MAN, but award has no nation."},
        {4, "AWARD::can_person_vote - Scope is CONT_CLUB_MAN, but award has no continent."},
        {5, "AWARD::can_person_vote - Scope is CONT_NAT_MAN, but award has no continent."},
        {9, "AWARD::can_person_vote - Every if case failed. Should not happen. Defaulting to true."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.scope));
        AWARD award;
        award.voting_scope = c.scope;
        // Reports gather across calls, so they are cleared for each row; the size check then
        // proves that the call raised one warning and no other.
        clear_captured_reports();
        // A missing owner or an unknown scope lets the person vote, with a warning. Scope 5 does
        // so even for a club manager, since the missing continent is noticed before his side
        // matters.
        EXPECT_TRUE(award.can_person_vote(&manager));
        EXPECT_EQ(get_captured_reports().size(), 1u);
        EXPECT_EQ(count_captured_reports(c.warning), 1);
    }
    AWARD award;
    award.voting_scope = 8;
    clear_captured_reports();
    // A null person is refused even under the widest scope, unlike a missing owner, which lets the
    // vote through.
    EXPECT_FALSE(award.can_person_vote(nullptr));
    EXPECT_EQ(count_captured_reports("AWARD::can_person_vote - NULL managers doesn't exist and cannot vote!"), 1);
}

TEST_F(AwardVoting, CandidatesMeetTheAwardsConditions)
{
    CLUB foreign_club;
    foreign_club.set_nation(&away);
    // The foreign side shares the continent and the league with the home side, so the nation is
    // the one condition that separates the two players.
    away.set_continent(&continent);
    TEAM foreign_side(TEAM_BASE::first_team, &foreign_club, 1);
    foreign_side.set_division(&league);

    PERSON_STUB home_player;
    home_player.player = true;
    home_player.team = &club_side;
    PERSON_STUB foreign_player;
    foreign_player.player = true;
    foreign_player.team = &foreign_side;

    AWARD player_award;
    player_award.kind = 6;
    player_award.nation = &home;
    EXPECT_TRUE(player_award.is_candidate(&home_player, 0));
    EXPECT_FALSE(player_award.is_candidate(&foreign_player, 0));
    // A second argument of 1 waives the nation condition. It does not admit a null person, a wrong
    // job or a player up for a manager's award, as the checks below show.
    EXPECT_TRUE(player_award.is_candidate(&foreign_player, 1));
    EXPECT_FALSE(player_award.is_candidate(nullptr, 1));

    PERSON_STUB manager;
    manager.team = &club_side;
    AWARD manager_award;
    manager_award.kind = 3;
    EXPECT_TRUE(manager_award.is_candidate(&manager, 0));
    // Job 18 stands for a manager's award just as 16 does, while 20 is refused even with the
    // conditions waived.
    manager.job = 18;
    EXPECT_TRUE(manager_award.is_candidate(&manager, 0));
    manager.job = 20;
    EXPECT_FALSE(manager_award.is_candidate(&manager, 1));
    EXPECT_FALSE(manager_award.is_candidate(&home_player, 1));

    // A side without a nation's continent stands for nothing.
    PERSON_STUB homeless;
    // He has no team, so there is no club or nation to judge him by, and the waiver does not help.
    homeless.player = true;
    EXPECT_FALSE(player_award.is_candidate(&homeless, 1));
}

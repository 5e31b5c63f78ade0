// A scout's report on the next opponents: the manager's style and formation, the strength
// level from the squad or the reputations, the squad flags, the texts and the stream.
#include "database/persons/scouted_club_tag.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "competitions/comp.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A club whose name appears in the texts whatever format is asked for. It keeps the pointer and
// not a copy, so the name has to outlive the club; the tests pass string literals.
class NAMED_CLUB : public CLUB
{
public:
    explicit NAMED_CLUB(const char *name) : name(name) {}
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text(name);
        return 0;
    }
    const char *name;
};

// A fit player with every figure at 1, so that a test raises just the figures it is about and all
// others stay too low to matter.
class SQUAD_PLAYER : public ACTUAL_PLAYER
{
public:
    SQUAD_PLAYER()
    {
        for (uint8_t &item : items)
            item = 1;
    }
    // Item numbers outside the array answer 0 instead of reading past its end.
    uint8_t get_data_value(int32_t item) const override { return item >= 0 && item < 64 ? items[item] : 0; }
    int16_t get_current_ability() const override { return ability; }
    bool is_injured() const override { return false; }

    uint8_t items[64];
    int16_t ability = 150;
};

// Serves as scout, owner and manager alike. The middle values of 10 for attacking and directness
// give no style of their own, and formation 4 is the one printed as 4-3-3.
class STAFF : public ACTUAL_NON_PLAYER
{
public:
    explicit STAFF(const char *name) : name(name) {}
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text(name);
        return 0;
    }
    TEAM_BASE *get_club_team() const override { return team; }
    int8_t get_staff_attribute_0() const override { return attacking; }
    int8_t get_playing_style() const override { return direct; }
    uint8_t get_preferred_formation() const override { return formation; }

    const char *name;
    TEAM_BASE *team = nullptr;
    int8_t attacking = 10;
    int8_t direct = 10;
    uint8_t formation = 4;
};

// Item numbers of the player's figures.
constexpr int32_t attacker_rating = 6, defender_rating = 2, pace = 51, jumping = 52, tackling = 21;

std::string text_of(const SCOUTED_CLUB_TAG &tag, const char *format)
{
    RAW_STRING output;
    tag.get_text(output, format);
    return output.to_c_string();
}

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

class ClubReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A club finds its sides through this list, so a team that merely names its club as owner
        // would not be found by way of the club.
        club.get_teams().add(&first);
        scout_club.get_teams().add(&scout_first);
        // Both first teams start with equal reputations, so neither club looks down on the other
        // unless a test changes that.
        first.set_reputation(5000);
        scout_first.set_reputation(5000);
        scout.team = &scout_first;
        club.expectation_standing = 5;
    }

    // The fixture owns the player and the side's list only refers to him. Holding him by
    // unique_ptr keeps his address valid when the vector grows.
    SQUAD_PLAYER *add_player()
    {
        players.push_back(std::make_unique<SQUAD_PLAYER>());
        STORED_REFERENCE<PLAYER> entry;
        entry.set(players.back().get());
        first.get_players().add(entry);
        return players.back().get();
    }

    // Each call runs setup from the beginning, so a test can change the manager, the squad or a
    // record between two calls and compare the results.
    std::unique_ptr<SCOUTED_CLUB_TAG> report()
    {
        auto tag = std::make_unique<SCOUTED_CLUB_TAG>();
        tag->setup(&club, &scout, &owner, nullptr, nullptr);
        return tag;
    }

    // Members are built in this order and destroyed in reverse: the database exists before the
    // clubs and staff and goes after them, and each club exists before the team that is given its
    // address.
    DATABASE database;
    NAMED_CLUB club{"Rovers"};
    TEAM first{TEAM_BASE::first_team, &club, 1};
    NAMED_CLUB scout_club{"United"};
    TEAM scout_first{TEAM_BASE::first_team, &scout_club, 1};
    STAFF scout{"Vask"};
    STAFF owner{"Boss"};
    STAFF manager{"Grell"};
    std::vector<std::unique_ptr<SQUAD_PLAYER>> players;
};

} // namespace

TEST_F(ClubReport, ScoutWithoutAClubSeesALaughableTeam)
{
    scout.team = nullptr;
    first.set_manager(&manager);
    const auto tag = report();
    // Seen as an unsigned byte, -1 is 255. It is the level a club gets when there is no scouting
    // club to compare it with, and the texts word it as the lowest grade.
    EXPECT_EQ(static_cast<uint8_t>(tag->strength_level), 255);
    EXPECT_TRUE(contains(text_of(*tag, "short"), "have a laughable team usually playing"))
        << text_of(*tag, "short");
    EXPECT_TRUE(contains(text_of(*tag, "long"), "He believes their team is laughable."))
        << text_of(*tag, "long");
    EXPECT_EQ(text_of(*tag, "Subject"), "Rovers report");
}

TEST_F(ClubReport, NoManagerNorAssistantGivesFormationThreeAndNoStyle)
{
    const auto tag = report();
    EXPECT_EQ(tag->manager, nullptr);
    // 3 is the fallback formation; the manager used in other tests would give 4.
    EXPECT_EQ(tag->formation, 3);
    EXPECT_EQ(tag->report_flags & 0xFF, 0u);
    // The upper-case name selects the long report just as "long" does, and so does the empty
    // format below. An unknown name gives an empty text.
    const std::string long_text = text_of(*tag, "LONG");
    // rfind with position 0 can only match at the very start, so this is a test for the opening
    // words.
    EXPECT_EQ(long_text.rfind("Vask has had a look at Rovers and he believes their team is ", 0), 0u)
        << long_text;
    EXPECT_EQ(text_of(*tag, ""), long_text);
    EXPECT_EQ(text_of(*tag, "brief"), "");
}

TEST_F(ClubReport, ManagerStyleFromAttackingAndDirectness)
{
    first.set_manager(&manager);
    const struct
    {
        // 15 counts as high and 5 as low, while 6 to 14 say nothing. So 15 with 14 is merely
        // attacking (0x1), 15 with 15 is direct as well (0x4), and 6 with 14 has no style.
        int8_t attacking, direct;
        uint32_t flag;
        const char *phrase;
    } cases[] = {
        {15, 15, 0x4, "a direct attacking"},
        {15, 5, 0x2, "an attractive attacking"},
        {5, 15, 0x8, "a cautious but direct"},
        {5, 5, 0x10, "a patient and defensive"},
        {15, 14, 0x1, "an attacking"},
        {5, 6, 0x20, "a defensive"},
        {14, 15, 0x40, "a direct"},
        {6, 5, 0x80, "a patient"},
        {6, 14, 0x0, ""},
        {14, 6, 0x0, ""},
    };
    for (const auto &c : cases) {
        manager.attacking = c.attacking;
        manager.direct = c.direct;
        const auto tag = report();
        // The low byte of the flags is kept for the manager's style, and no more than one of its
        // bits is set at a time.
        EXPECT_EQ(tag->report_flags & 0xFF, c.flag) << int(c.attacking) << " " << int(c.direct);
        EXPECT_EQ(tag->formation, 4);
        const std::string long_text = text_of(*tag, "report");
        // Without a style the sentence itself changes, from what the manager prefers to what he
        // plays.
        if (*c.phrase)
            EXPECT_TRUE(
                contains(long_text, (std::string("Grell prefers ") + c.phrase + " 4-3-3 formation.").c_str()))
                << long_text;
        else
            EXPECT_TRUE(
                contains(long_text, "Vask reports that Rovers manager Grell plays a 4-3-3 formation."))
                << long_text;
    }
}

TEST_F(ClubReport, AttackersPaceSetsOneFlagOrTheOther)
{
    const struct
    {
        // Number of quick attackers out of two. None sets the flag for a slow attack, both set the
        // one for a quick attack, and one of each sets neither.
        int32_t quick;
        uint32_t expected;
    } cases[] = {{0, 0x80000}, {1, 0}, {2, 0x200000}};
    for (const auto &c : cases) {
        // The side's references have to go before the players they point to are destroyed on the
        // next line.
        first.get_players().clear(false, false);
        players.clear();
        for (int32_t i = 0; i < 2; ++i) {
            SQUAD_PLAYER *attacker = add_player();
            // This rating is what makes him count as an attacker; his other position figures stay
            // at 1.
            attacker->items[attacker_rating] = 16;
            attacker->items[pace] = i < c.quick ? 20 : 1;
        }
        const auto tag = report();
        EXPECT_EQ(tag->report_flags & (0x80000 | 0x200000), c.expected) << c.quick;
    }
}

TEST_F(ClubReport, LeagueGoalsCountOnlyWithARecordAndGames)
{
    COMP league;
    first.set_division(&league);
    for (int32_t i = 0; i < 2; ++i) {
        SQUAD_PLAYER *defender = add_player();
        defender->items[defender_rating] = 16;
        defender->items[tackling] = 20;
        defender->items[jumping] = 20;
    }
    // Two tackling points are not enough for an organised defence.
    EXPECT_EQ(report()->report_flags & 0x4000, 0u);

    TEAM_COMP_STATS record;
    // With no games played, zero goals against must not pass for a fine defensive record.
    record.games = 0;
    record.goals_against = 0;
    first.add_comp_stats_link(&league, &record);
    EXPECT_EQ(report()->report_flags & 0x4000, 0u);
    // The team keeps the address of the record, so changes made after linking reach the next
    // report. 9 goals in 10 games is below one a game and earns the flag; 10 in 10 is not.
    record.games = 10;
    record.goals_against = 9;
    EXPECT_EQ(report()->report_flags & 0x4000, 0x4000u);
    record.goals_against = 10;
    EXPECT_EQ(report()->report_flags & 0x4000, 0u);
}

TEST(ClubStrength, FromTeamReputationsAndTheLeagueStep)
{
    COMP league, other_league;
    const struct
    {
        const char *what;
        // With a shared division the gap decides: 5000 - 3750 = 1250 changes nothing, 1251 costs a
        // level and 1249 adds one.
        int16_t club_reputation, scout_reputation;
        bool same_division;
        int8_t level;
    } cases[] = {
        {"no players: 7251 is world class", 7251, 5000, false, 6},
        {"exactly 7250 is one less", 7250, 5000, false, 5},
        {"small scouting club rates higher", 3751, 4000, false, 4},
        {"big scouting club rates lower", 4000, 7251, false, 0},
        {"1250 apart: no league step", 3750, 5000, true, 3},
        {"1251 apart: one down", 3749, 5000, true, 2},
        {"1249 apart: one up", 3751, 5000, true, 4},
    };
    for (const auto &c : cases) {
        CLUB club, scout_club;
        TEAM first(TEAM_BASE::first_team, &club, 1), scout_first(TEAM_BASE::first_team, &scout_club, 1);
        club.get_teams().add(&first);
        scout_club.get_teams().add(&scout_first);
        first.set_reputation(c.club_reputation);
        scout_first.set_reputation(c.scout_reputation);
        first.set_division(&league);
        // The first four cases put the scouting side in another division, which keeps the step for
        // a shared division out of them.
        scout_first.set_division(c.same_division ? &league : &other_league);
        EXPECT_EQ(club.get_strength_level_seen_by(&scout_club), c.level) << c.what;
    }
    CLUB lone;
    EXPECT_EQ(lone.get_strength_level_seen_by(nullptr), -1);
    // A club without sides or players counts as level 1 before the scout's club moves it.
    CLUB scouting;
    EXPECT_EQ(lone.get_strength_level_seen_by(&scouting), 2);
}

TEST_F(ClubReport, SetupWarningsLeaveTheReportAsItWas)
{
    STAFF *none = nullptr;
    ACTUAL_PLAYER not_staff;
    // Each case spoils a single input, so it has to meet its own warning and no earlier one.
    const struct
    {
        CLUB *club;
        PERSON *scout, *owner;
        const char *warning;
    } cases[] = {
        {&club, &scout, none, "SCOUTED_CLUB_TAG::setup - No human non player provided."},
        {&club, none, &owner, "SCOUTED_CLUB_TAG::setup - No socut."},
        {nullptr, &scout, &owner, "SCOUTED_CLUB_TAG::setup - No club."},
        {&club, &not_staff, &owner, "SCOUTED_CLUB_TAG::setup - Scout is not an actual non player."},
    };
    for (const auto &c : cases) {
        // Captured reports pile up across cases, so the count of 1 below holds only after
        // clearing.
        clear_captured_reports();
        SCOUTED_CLUB_TAG tag;
        tag.setup(c.club, c.scout, c.owner, nullptr, nullptr);
        EXPECT_EQ(count_captured_reports(c.warning), 1) << c.warning;
        EXPECT_EQ(tag.club, nullptr);
        // Still 0 and not the fallback 3, so setup stopped before it chose a formation.
        EXPECT_EQ(tag.formation, 0);
    }
}

TEST_F(ClubReport, HardWorkingSideOpensTheLongReport)
{
    first.set_manager(&manager);
    // Attacking 15 with a middling directness of 10 sets only the style bit 0x1, which gives the
    // phrase "an attacking" in both texts.
    manager.attacking = 15;
    manager.direct = 10;
    for (int32_t i = 0; i < 5; ++i)
        add_player()->items[42] = 15; // work rate
    const auto tag = report();
    ASSERT_TRUE(tag->report_flags & 0x100);
    EXPECT_TRUE(contains(text_of(*tag, "long"),
                         "Vask reports that Rovers have a hard-working side, with manager Grell "
                         "preferring an attacking 4-3-3 formation."))
        << text_of(*tag, "long");
    EXPECT_TRUE(contains(text_of(*tag, "tag"),
                         "team that is a hard-working side, usually playing an attacking 4-3-3."))
        << text_of(*tag, "tag");
}

TEST_F(ClubReport, StreamRoundTripAndItsRefusals)
{
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // The stream names persons by their place in the table, so both are added to it; otherwise the
    // pointers could not be compared after reading.
    auto *keeper = new ACTUAL_PLAYER;
    auto *reporter = new STAFF("Vask");
    persons->add_record(keeper);
    persons->add_record(reporter);
    reporter->team = &scout_first;
    SCOUTED_CLUB_TAG tag;
    tag.setup(&club, reporter, reporter, nullptr, nullptr);
    // Added by hand after setup, because the side has no players from whom a key goalkeeper could
    // be chosen.
    tag.key_goalkeepers.add(keeper);
    // Four different bytes, so a lost or swapped one shows after the round trip.
    tag.report_flags = 0x12345678;
    tag.formation = 9;

    BYTE_STREAM out;
    ASSERT_TRUE(tag.pack(out));
    EXPECT_EQ(out.bytes[0], 1);
    EXPECT_EQ(out.bytes[1], 0);
    SCOUTED_CLUB_TAG back;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_TRUE(in.at_end());
    ASSERT_EQ(back.key_goalkeepers.get_count(), 1);
    EXPECT_EQ(back.key_goalkeepers.get(0), keeper);
    EXPECT_EQ(back.scout, reporter);
    EXPECT_EQ(back.report_flags, 0x12345678u);
    EXPECT_EQ(back.formation, 9);
    EXPECT_EQ(back.strength_level, tag.strength_level);

    SCOUTED_CLUB_TAG copy;
    // An entry the source does not have: copying must replace the lists and not add to them.
    copy.key_defenders.add(keeper);
    copy.copy_values(back);
    EXPECT_EQ(copy.key_defenders.get_count(), 0);
    EXPECT_EQ(copy.key_goalkeepers.get_count(), 1);

    // Only version 1 is read.
    std::vector<uint8_t> later = out.bytes;
    later[0] = 2;
    SCOUTED_CLUB_TAG refused;
    BYTE_STREAM later_in(1, later);
    EXPECT_FALSE(refused.unpack(later_in));
    // The version is checked before any list is filled.
    EXPECT_EQ(refused.key_goalkeepers.get_count(), 0);

    // A list claiming 30000 players with one behind it stops at the missing second.
    std::vector<uint8_t> claimed = out.bytes;
    // 30000 is 0x7530, and the low byte comes first. The count of the first list, the goalkeepers,
    // lies at bytes 2 and 3.
    claimed[2] = 0x30;
    claimed[3] = 0x75;
    SCOUTED_CLUB_TAG cut;
    BYTE_STREAM claimed_in(1, claimed);
    EXPECT_FALSE(cut.unpack(claimed_in));
    // What was read before the failure may stay, but the list must not grow to the size the count
    // claims.
    EXPECT_LE(cut.key_goalkeepers.get_count(), 5);
    // Every true prefix is tried, from the empty stream to the one lacking just its last byte.
    for (size_t length = 0; length < out.bytes.size(); ++length) {
        SCOUTED_CLUB_TAG part;
        BYTE_STREAM part_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + length));
        EXPECT_FALSE(part.unpack(part_in)) << length;
    }
}

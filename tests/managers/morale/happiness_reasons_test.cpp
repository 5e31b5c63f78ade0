// The rules every morale check shares: the rule-out conditions, the playing-time
// tolerance, the openness gate, the happiness step, raising and resolving a reason, and
// the "morale.out" trace.
#include "managers/morale/morale_manager.h"

#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/person_name.h"
#include "database/persons/player_injury.h"
#include "database/persons/relationship.h"
#include "managers/media_manager.h"
#include "morale_world.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace morale_test;

// One player of a league club on a full contract: 25 years old, every personal value 10,
// national reputation 5000, First Team, four misses and one appearance in a row.
struct PLAYER_FIXTURE
{
    PLAYER_FIXTURE()
    {
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        // The pointer stays beside the club so that a test can change the finance state after the
        // fixture is built.
        finance = new FIXED_FINANCE;
        club->set_finance(finance);
        player = world.add_player(team);
        player->set_nationality(world.nation);
        player->set_current_reputation(5000);
        contract = player->get_contract(0);
        // spare_a is the current run of appearances, spare_b the run of misses. With one
        // appearance a fresh player already meets 0x004 of the high mask; with four misses he is
        // just past 0x00004000, which holds at three.
        contract->spare_a = 1;
        contract->spare_b = 4;
    }

    // Turns an age into a year of birth: 25 gives 1978. The rows go one year either side of a
    // limit, so they are exact as long as the world's date lies in 2003, on or after the birthday
    // set here.
    void set_age(int32_t years)
    {
        QV_SHORT_DATE birth;
        birth.set_date(1, 2, static_cast<uint16_t>(2003 - years), 0);
        player->set_date_of_birth(birth);
    }
    // Writes one personal attribute by its index: 2 is ambition, 3 loyalty and 5 professionalism.
    // It reaches the first record in world.data, which is this player's, so it is no use for a
    // second player.
    void set_personal(int32_t number, int32_t value)
    {
        world.data.front()->set_attribute(number, static_cast<int8_t>(value));
    }

    MORALE_WORLD world;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    FIXED_FINANCE *finance = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    // The contract handed to the checks. A setup that gives the player a new one must store it
    // here as well, or the check would still look at the old contract.
    CONTRACT *contract = nullptr;
};

using SETUP = std::function<void(PLAYER_FIXTURE &, bool holds)>;

// The limit itself does not count: age_above(30) gives 31 for the half that holds and 30 for the
// other, so a check that is one year out fails its row.
SETUP age_above(int32_t limit)
{
    return [limit](PLAYER_FIXTURE &f, bool holds) { f.set_age(holds ? limit + 1 : limit); };
}

SETUP age_below(int32_t limit)
{
    return [limit](PLAYER_FIXTURE &f, bool holds) { f.set_age(holds ? limit - 1 : limit); };
}

SETUP reputation_below(int16_t limit)
{
    return [limit](PLAYER_FIXTURE &f, bool holds) {
        f.player->set_current_reputation(static_cast<int16_t>(holds ? limit - 1 : limit));
    };
}

SETUP appearances(uint8_t when_holds, uint8_t otherwise)
{
    return [=](PLAYER_FIXTURE &f, bool holds) { f.contract->spare_a = holds ? when_holds : otherwise; };
}

SETUP finances(int8_t when_holds, int8_t otherwise)
{
    return [=](PLAYER_FIXTURE &f, bool holds) { f.finance->state = holds ? when_holds : otherwise; };
}

// Runs each row twice with one bit set in the two masks and expects the answer to equal holds. A
// fresh player already meets some conditions, such as 0x00100000 for his nationality, so the false
// halves of other rows also show that a condition nobody asked about is ignored.
TEST(MoraleRuleOut, EachConditionHoldsOnlyWhenItsBitIsAsked)
{
    const struct { uint32_t low; uint32_t high; SETUP setup; } cases[] = {
        {0x00000002, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds)
                 f.contract = f.world.give_contract(f.player, f.team, contract_kinds::loan);
         }},
        {0x00000004, 0, reputation_below(4250)},
        {0x00000010, 0, [](PLAYER_FIXTURE &f, bool holds) {
             f.player->set_flags(holds ? person_flags::retirement_announced : 0);
         }},
        {0x00000020, 0, [](PLAYER_FIXTURE &f, bool holds) {
             f.player->set_club_job(holds ? job_codes::player | job_codes::coach : job_codes::player);
         }},
        {0x00000040, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds) {
                 ASSERT_TRUE(f.player->add_injury(new PLAYER_INJURY));
             }
         }},
        {0x00000100, 0, reputation_below(1500)},
        {0x00000200, 0, [](PLAYER_FIXTURE &f, bool holds) {
             // The boundary is 160 days: a contract begun 159 days ago meets the condition, one
             // begun 160 days ago does not.
             f.contract->start_date = QV_SHORT_DATE(f.world.database.get_current_date()).subtract_days(holds ? 159 : 160);
         }},
        {0x00000400, 0, age_below(21)},
        {0x00000800, 0, age_above(30)},
        {0x00001000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             f.contract->transfer_status = holds ? transfer_status_flags::listed_by_request : transfer_status_flags::not_listed;
         }},
        {0x00001000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             f.contract->transfer_status = holds ? transfer_status_flags::listed : transfer_status_flags::available_for_loan;
         }},
        {0x00002000, 0, [](PLAYER_FIXTURE &f, bool holds) { f.contract->set_squad_status(holds ? 7 : 6); }},
        {0x00004000, 0, [](PLAYER_FIXTURE &f, bool holds) { f.contract->spare_b = holds ? 3 : 4; }},
        {0x00008000, 0, appearances(5, 4)},
        {0x00010000, 0, appearances(3, 2)},
        {0x00020000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             auto *group = new RULE_GROUP(rule_group_kinds::nation, f.world.nation, nullptr);
             f.world.groups.emplace_back(group);
             f.world.nation->set_rule_group(group);
             const QV_SHORT_DATE today(f.world.database.get_current_date());
             group->set_season_start(holds ? today : today.subtract_days(1));
         }},
        {0x00040000, 0, age_above(24)},
        {0x00100000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             // The unchanged fixture is the half that holds here. The next row is the mirror
             // image: a foreign nationality meets that bit and fails this one.
             if (!holds)
                 f.player->set_nationality(f.world.foreign_nation());
         }},
        {0x00200000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds)
                 f.player->set_nationality(f.world.foreign_nation());
         }},
        {0x00400000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             auto *language = new LANGUAGE;
             f.world.add(table_ids::languages, language, f.world.next_id++);
             f.world.nation->set_first_language(language);
             if (!holds)
                 f.player->set_nationality(f.world.foreign_nation());
         }},
        {0x00800000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds)
                 f.player->raise_relation_kind3(f.club, 10);
         }},
        {0x01000000, 0, age_below(26)},
        {0x02000000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             // This bit needs a squad status and a run of appearances together. Here the status
             // stays 4 and the run decides, 0 against 1; the next row keeps the run at 0 and lets
             // the status decide, 5 against 3.
             f.contract->set_squad_status(4);
             f.contract->spare_a = holds ? 0 : 1;
         }},
        {0x02000000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             f.contract->set_squad_status(holds ? 5 : 3);
             f.contract->spare_a = 0;
         }},
        {0x04000000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds)
                 f.contract = f.world.give_contract(f.player, f.team, contract_kinds::league);
         }},
        {0x08000000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             if (holds)
                 f.player->raise_relation_kind4(f.club, 10);
         }},
        {0x10000000, 0, age_below(19)},
        {0x20000000, 0, age_below(24)},
        {0x40000000, 0, [](PLAYER_FIXTURE &f, bool holds) {
             // The manager is appointed in both halves, so the row tests the player's relation to
             // him and not the presence of a manager.
             auto *manager = new ACTUAL_NON_PLAYER;
             f.world.add(table_ids::persons, manager, f.world.next_id++);
             f.team->set_manager(manager);
             if (holds)
                 f.player->raise_relation_kind2(manager, 10);
         }},
        {0, 0x001, age_above(34)},
        {0, 0x002, appearances(0, 1)},
        {0, 0x004, appearances(1, 0)},
        {0, 0x010, finances(-2, -1)},
        // Pressure and temperament 10 stand three matches in a row.
        {0, 0x020, appearances(4, 3)},
        {0, 0x040, finances(0, -1)},
        {0, 0x040, finances(2, -2)},
        // First Team at 25, ambition, loyalty and professionalism 10: 25 + 20 - 20.
        {0, 0x080, [](PLAYER_FIXTURE &f, bool holds) { f.contract->status_standing = holds ? 26 : 25; }},
        {0, 0x100, finances(-1, 0)},
    };
    int n = 0;
    for (const auto &c : cases) {
        for (const bool holds : {false, true}) {
            // A new world for each half, because the setups add contracts, injuries and relations
            // that are not taken back.
            PLAYER_FIXTURE f;
            c.setup(f, holds);
            EXPECT_EQ(f.world.morale.is_reason_ruled_out(f.player, f.contract, f.team, c.low, c.high), holds)
                << n << ": " << std::hex << c.low << " " << c.high << " " << holds;
        }
        ++n;
    }
}

// The tolerance is a base for the squad status, plus ambition weighted by age, less loyalty and
// professionalism, kept between -100 and 75. Ambition counts for nothing at 18 and 19, once at 21
// and twice at 25 and 30: status 4 at 21 with ambition 8 gives -50 + 8 - 2 = -44.
TEST(MoraleRuleOut, ThePlayingTimeToleranceStaysWithinItsBounds)
{
    const struct { int8_t status; int32_t age; int32_t ambition; int32_t loyal; int32_t professional; int32_t tolerance; } cases[] = {
        {1, 30, 20, 1, 1, 75},       // 40 + 40 - 2 = 78
        {1, 30, 20, 3, 2, 75},       // exactly 75
        {6, 18, 20, 20, 20, -100},   // -100 - 40
        {4, 21, 8, 1, 1, -44},       // -50 + 8 - 2
        {2, 19, 20, 10, 10, 5},      // 25, nothing for ambition at 19
        {0, 25, 10, 10, 10, 0},      // no status: 0 + 20 - 20
    };
    for (const auto &c : cases) {
        PLAYER_FIXTURE f;
        f.contract->set_squad_status(c.status);
        f.set_age(c.age);
        f.set_personal(2, c.ambition);
        f.set_personal(3, c.loyal);
        f.set_personal(5, c.professional);
        EXPECT_EQ(MORALE_MANAGER::get_playing_time_tolerance(f.player, f.contract), c.tolerance) << int(c.status);
        // Ties the two functions together: bit 0x080 compares status_standing with this same
        // tolerance. A standing equal to it is accepted and one point more rules the reason out,
        // at the caps too: 75 passes and 76 does not.
        f.contract->status_standing = static_cast<int8_t>(c.tolerance);
        EXPECT_FALSE(f.world.morale.is_reason_ruled_out(f.player, f.contract, f.team, 0, 0x080));
        f.contract->status_standing = static_cast<int8_t>(c.tolerance + 1);
        EXPECT_TRUE(f.world.morale.is_reason_ruled_out(f.player, f.contract, f.team, 0, 0x080));
    }
}

TEST(MoraleOpenness, ALoyalProfessionalCalmPlayerIsNeverOpenAndOneWithoutRestraintAlways)
{
    PLAYER_FIXTURE f;
    for (const int32_t number : {3, 5, 7})
        f.set_personal(number, 16);
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_FALSE(f.world.morale.is_open_to_unhappiness(f.player, f.contract)) << i;

    // Disloyal and ambitious, with nothing to hold him back.
    for (const int32_t number : {3, 4, 5, 7})
        f.set_personal(number, 1);
    f.set_personal(2, 10);
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_TRUE(f.world.morale.is_open_to_unhappiness(f.player, f.contract)) << i;

    // Without a contract or a club there is nobody to be unhappy with.
    EXPECT_FALSE(f.world.morale.is_open_to_unhappiness(f.player, nullptr));
    // The contract is passed again, so the missing club is the sole cause. The player was open 200
    // times running just above, so neither refusal can be put down to chance.
    f.player->set_club_team(nullptr);
    EXPECT_FALSE(f.world.morale.is_open_to_unhappiness(f.player, f.contract));
}

TEST(MoraleOpenness, TwoStrongTraitsTogetherLetThroughOneTimeInFiveHundred)
{
    PLAYER_FIXTURE f;
    f.set_personal(3, 16);
    f.set_personal(5, 16);
    f.set_personal(7, 1);
    int open = 0;
    for (int32_t i = 0; i < 2000; ++i)
        open += f.world.morale.is_open_to_unhappiness(f.player, f.contract);
    // One in 500 of 2000 tries is 4 on average, so a limit of 20 leaves wide room for chance. No
    // opening at all passes too, as that can happen by luck.
    EXPECT_LT(open, 20);
}

// Happiness is held between -100 and 100: 90 + 25 would be 115 and is stored as 100. The last two
// rows cross the whole range with steps of 200, which the int8_t field itself could not hold.
TEST(MoraleHappiness, AStepNeverLeavesItsBounds)
{
    const struct { int8_t before; int32_t step; int8_t after; } cases[] = {
        {90, 25, 100}, {-95, -15, -100}, {0, 10, 10}, {100, -200, -100}, {-100, 200, 100},
    };
    for (const auto &c : cases) {
        FULL_CONTRACT contract;
        contract.happiness = c.before;
        MORALE_MANAGER::step_happiness(&contract, c.step);
        EXPECT_EQ(contract.happiness, c.after) << int(c.before) << " " << c.step;
    }
    // A null contract is accepted; the call has only to return.
    MORALE_MANAGER::step_happiness(nullptr, 5);
}

// The program's folder of the test, where "morale.out" is written.
class MoraleTrace : public testing::Test
{
protected:
    // Binary mode keeps the line ends as written, so the texts can be compared exactly. A file
    // that does not exist reads as an empty string.
    std::string read_trace() const
    {
        std::ifstream in(folder.path / "morale.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Must be declared before program, whose initialiser uses its path; on the way out program is
    // destroyed first, while the folder still exists.
    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
};

TEST_F(MoraleTrace, TheRunsFirstLineReplacesTheFileAndTheNextOnesAppend)
{
    {
        std::ofstream old(folder.path / "morale.out", std::ios::binary);
        old << "a line of an earlier run\n";
    }
    PLAYER_FIXTURE f;
    f.club->short_name = RAW_STRING("Rovers");
    // The player is given pointers to these two names, and as locals declared after the fixture
    // they are destroyed before it. That is why the test ends by setting both of his names back to
    // null.
    PERSON_NAME first;
    first.set_text("Ander");
    PERSON_NAME second;
    second.set_text("Voss");
    f.player->set_first_name(&first);
    f.player->set_second_name(&second);

    // Off by default: nothing is written.
    f.world.morale.write_morale_trace(f.player, f.team, 0x20000, 0, true);
    EXPECT_EQ(read_trace(), "a line of an earlier run\n");

    GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
    f.world.morale.write_morale_trace(f.player, f.team, 0x20000, 0, true);
    // The last reason of the masks in the order of the texts; harmony counts once.
    f.world.morale.write_morale_trace(f.player, nullptr, 0x60000000, 0, false);
    f.world.morale.write_morale_trace(f.player, f.team, 0, 0, false);
    // The old line is gone, and the lines come from one bit, two bits and none: 0x20000 is
    // homesickness, of 0x60000000 the higher bit supplies the text, and empty masks give the
    // contented one. A null team leaves the club's name blank.
    EXPECT_EQ(read_trace(), "Day:(59)*ADD* Club: Rovers - Player: Ander Voss ** Homesick\n"
                            "Day:(59)*REMOVE* Club:  - Player: Ander Voss ** Thinks club is underachieving\n"
                            "Day:(59)*REMOVE* Club: Rovers - Player: Ander Voss ** Happy to stay at club\n");
    f.world.morale.write_morale_trace(f.player, f.team, 0x20000000, 0, true);
    EXPECT_NE(read_trace().find("** Worried by lack of club harmony\n"), std::string::npos);
    f.player->set_first_name(nullptr);
    f.player->set_second_name(nullptr);
}

// Follows one reason through its life. Raising it sets the bit, takes its weight from happiness
// and stores a fact; resolving it clears the bit and adds the step the caller passes. Happiness
// runs 50, 35, 55, 75.
TEST_F(MoraleTrace, ARaisedReasonIsToldToTheMediaAndAResolvedOneStepsHappinessBack)
{
    PLAYER_FIXTURE f;
    MEDIA_MANAGER media;
    GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
    f.contract->happiness = 50;
    f.world.morale.raise_reason(f.player, f.contract, f.team, 0x20000, 0, 52);
    EXPECT_EQ(f.contract->get_happiness_low(), 0x20000u);
    EXPECT_EQ(f.contract->happiness, 35);  // homesickness weighs 15
    ASSERT_GE(f.player->get_relationship_count(), 2);
    const RELATIONSHIP *fact = f.player->get_relationship(0);
    EXPECT_EQ(fact->kind, morale_fact_kinds::raised);
    EXPECT_EQ(fact->level, 52);
    EXPECT_EQ(fact->target, f.team);
    // The first complaint story leaves the press's memory beside it.
    EXPECT_EQ(f.player->get_relationship(1)->kind, 85);

    f.world.morale.resolve_reason(f.player, f.contract, f.team, 0x20000, 0, 52, 20, true);
    EXPECT_EQ(f.contract->get_happiness_low(), 0u);
    EXPECT_EQ(f.contract->happiness, 55);
    ASSERT_EQ(f.player->get_relationship_count(), 3);
    EXPECT_EQ(f.player->get_relationship(2)->kind, morale_fact_kinds::resolved);
    // A false last argument leaves out the resolved fact, but the step of 20 is applied even so,
    // although the call before had already cleared the bit: 55 becomes 75.
    f.world.morale.resolve_reason(f.player, f.contract, f.team, 0x20000, 0, 52, 20, false);
    EXPECT_EQ(f.player->get_relationship_count(), 3);
    EXPECT_EQ(f.contract->happiness, 75);

    const std::string trace = read_trace();
    EXPECT_NE(trace.find("*ADD*"), std::string::npos);
    EXPECT_NE(trace.find("*REMOVE*"), std::string::npos);
}

} // namespace

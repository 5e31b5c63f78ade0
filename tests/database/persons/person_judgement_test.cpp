// How persons judge one another: foreign status, relation classes, ability estimates,
// board posts, the retirement test and the sort orders.
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/relationship.h"
#include "foundation/qv_date.h"
#include "named_person.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Months count from 0, so date(31, 11, 1997) is 31 December 1997 and date(1, 0, 1998) is the day
// after.
QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE result;
    result.set_date(day, month, year, 0);
    return result;
}

// A real player whose figures the test sets; his byte D is his own stored one.
class JUDGED_PLAYER : public ACTUAL_PLAYER
{
public:
    int16_t get_current_ability() const override { return current_ability; }
    int16_t get_potential_ability() const override { return potential_ability; }
    int16_t get_world_reputation() const override { return world; }
    int16_t get_home_reputation() const override { return home; }
    int16_t get_current_reputation() const override { return current; }
    // Only items 0 and 30 have figures of their own; every other item reads as fitness, so one
    // field sets them all.
    uint8_t get_data_value(int32_t item) const override { return item == 0 ? goalkeeper : item == 30 ? decisions : fitness; }
    uint8_t get_attribute_1() const override { return attributes; }
    uint8_t get_attribute_3() const override { return attributes; }
    uint8_t get_attribute_4() const override { return attributes; }
    uint8_t get_attribute_5() const override { return attributes; }

    int16_t current_ability = 100;
    int16_t potential_ability = 150;
    // The three reputations differ, and so does the mean of current and world, 1500. The number a
    // viewer is shown therefore tells which relation class was chosen.
    int16_t world = 1000;
    int16_t home = 3000;
    int16_t current = 2000;
    uint8_t goalkeeper = 1;
    uint8_t decisions = 10;
    uint8_t fitness = 10;
    uint8_t attributes = 10;
};

// A staff member of a fixed judging skill and reputations.
class JUDGING_STAFF : public ACTUAL_NON_PLAYER
{
public:
    int8_t get_judging_ability() const override { return judging_ability; }
    int8_t get_judging_potential() const override { return judging_potential; }
    int16_t get_world_reputation() const override { return world; }
    int16_t get_home_reputation() const override { return home; }
    int16_t get_current_reputation() const override { return current; }

    // Both ratings start at 0, the weakest judge, which the worked estimate below relies on.
    int8_t judging_ability = 0;
    int8_t judging_potential = 0;
    // These differ from the player's figures and from one another, so a mix-up between staff and
    // player reputations shows in the result.
    int16_t world = 500;
    int16_t home = 600;
    int16_t current = 700;
};

// Someone who is neither player nor staff, with every personal attribute alike.
class PLAIN_PERSON : public PERSON
{
public:
    explicit PLAIN_PERSON(uint8_t value) : value(value) {}
    uint8_t get_attribute_1() const override { return value; }
    uint8_t get_attribute_3() const override { return value; }
    uint8_t get_attribute_4() const override { return value; }
    uint8_t get_attribute_5() const override { return value; }
    uint8_t value;
};

// A person with only posts.
class POSTED_PERSON : public PERSON
{
public:
    uint8_t get_club_job() const override { return club_job; }
    uint8_t get_national_job() const override { return national_job; }
    uint8_t club_job = 0;
    uint8_t national_job = 0;
};

class Judgement : public ::testing::Test
{
protected:
    // The rules under test go by nation id: 765 and 793 belong to one bloc, and 788 looks at the
    // date of a foreigner's contract. Ids 1 and 2 stand for nations without such a rule. The
    // current date is needed for ages.
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(1500, 1, 5, 2004, 0); // 1 June 2004
        database.set_current_date(now);
        home.set_unique_id(1);
        bloc_a.set_unique_id(765);
        bloc_b.set_unique_id(793);
        strict.set_unique_id(788);
        other.set_unique_id(2);
    }

    // Gives a new contract with the fixture's club as employer. The club is a fixture member, so
    // it outlives the players that test bodies declare and give these contracts to.
    FULL_CONTRACT *contract_from(const QV_SHORT_DATE &start)
    {
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(&employer);
        contract->start_date = start;
        return contract;
    }

    DATABASE database;
    NATION home;
    NATION bloc_a;
    NATION bloc_b;
    NATION strict;
    NATION other;
    CLUB employer;
};

} // namespace

TEST_F(Judgement, ForeignStatusUnderBothRules)
{
    JUDGED_PLAYER player;
    player.set_nationality(&home);
    EXPECT_FALSE(player.is_foreign_to_nation(&home, true));
    EXPECT_FALSE(player.is_foreign_to_nation(&home, false));
    EXPECT_TRUE(player.is_foreign_to_nation(&other, true));
    // Without a nation to compare with, nobody is foreign.
    EXPECT_FALSE(player.is_foreign_to_nation(nullptr, true));

    // A bloc partner counts as home under the bloc rule only.
    player.set_nationality(&bloc_a);
    EXPECT_FALSE(player.is_foreign_to_nation(&bloc_b, true));
    EXPECT_TRUE(player.is_foreign_to_nation(&bloc_b, false));
    // The nation's own question gives the answer of the bloc rule, not that of the strict one.
    EXPECT_EQ(bloc_b.is_person_foreign(&player), false);

    // A second nationality counts like the first.
    player.set_nationality(&other);
    // A relationship of kind 7 whose target is a nation acts as a further nationality. The first
    // one is still other, so only this link can make him domestic in home.
    RELATIONSHIP link;
    link.kind = 7;
    link.set_target(&home);
    ASSERT_TRUE(player.add_relationship(link));
    EXPECT_FALSE(player.is_foreign_to_nation(&home, false));
    EXPECT_TRUE(player.is_from_region(nullptr));
}

TEST_F(Judgement, OldContractsKeepTheirHoldersDomesticIn788)
{
    // The limit falls between two neighbouring days: a contract begun on 31 December 1997 keeps
    // its holder domestic, one begun on 1 January 1998 does not.
    const struct { QV_SHORT_DATE start; bool foreign; } cases[] = {
        {date(31, 11, 1997), false},
        {date(1, 0, 1998), true},
    };
    for (const auto &c : cases) {
        JUDGED_PLAYER player;
        player.set_nationality(&home);
        player.add_contract(contract_from(c.start));
        EXPECT_EQ(player.is_foreign_to_nation(&strict, true), c.foreign) << c.start.get_year();
    }
    // Without a contract he is foreign; a nationality that is local everywhere always is.
    JUDGED_PLAYER free_agent;
    free_agent.set_nationality(&home);
    EXPECT_TRUE(free_agent.is_foreign_to_nation(&strict, true));
    JUDGED_PLAYER local;
    // Status 2 makes nationals of this nation local everywhere. The 1990 contract would otherwise
    // keep him domestic in 788, so the result shows that the status is decided before the contract
    // date.
    other.domestic_status = 2;
    local.set_nationality(&other);
    local.add_contract(contract_from(date(1, 0, 1990)));
    EXPECT_TRUE(local.is_foreign_to_nation(&strict, true));
    EXPECT_TRUE(local.counts_as_local_in(&home));
}

TEST_F(Judgement, LocalStatusAndRestrictedForeigners)
{
    // Nationals of 774 count as local in 764, but not in a nation outside that pairing such as
    // home.
    NATION domestic_partner;
    domestic_partner.set_unique_id(774);
    NATION host;
    host.set_unique_id(764);
    JUDGED_PLAYER player;
    EXPECT_FALSE(player.counts_as_local_in(&host)); // no nationality
    player.set_nationality(&domestic_partner);
    EXPECT_TRUE(player.counts_as_local_in(&host));
    EXPECT_FALSE(player.counts_as_local_in(&home));

    // 26 on 1 March of the game's year (2004), whatever he is on the game's date.
    const struct { QV_SHORT_DATE born; bool restricted; } cases[] = {
        {date(1, 2, 1978), true},
        {date(2, 2, 1978), false},
    };
    // Born on 1 March 1978 he is 26 on 1 March 2004 and restricted; born a day later he is still
    // 25 then. Both are 26 on the game's date of 1 June, so using that date would fail the second
    // case.
    for (const auto &c : cases) {
        JUDGED_PLAYER foreigner;
        foreigner.set_nationality(&other);
        foreigner.set_date_of_birth(c.born);
        EXPECT_EQ(foreigner.is_restricted_foreigner(&home, 0), c.restricted) << c.born.get_day_of_year();
        // With 0 as second argument his age decides; 2000000000 restricts even the younger one. In
        // his own nation neither matters.
        EXPECT_TRUE(foreigner.is_restricted_foreigner(&home, 2000000000));
        EXPECT_FALSE(foreigner.is_restricted_foreigner(&other, 2000000000));
    }
}

TEST_F(Judgement, EligibilityRulesAndFiltersReadTheForeignStatus)
{
    CLUB club;
    club.set_nation(&home);
    TEAM first(0, &club, 1);
    club.get_teams().add(&first);
    JUDGED_PLAYER native;
    native.set_nationality(&home);
    JUDGED_PLAYER foreigner;
    foreigner.set_nationality(&other);
    // The rules return 1 for a player they count as foreign and 0 for one they do not.
    for (const int32_t rule : {2, 3, 4}) {
        EXPECT_EQ(native.is_eligible_under_rule(rule, &first, 0), 0) << rule;
        EXPECT_EQ(foreigner.is_eligible_under_rule(rule, &first, 0), 1) << rule;
    }
    // These rules are asked with home's nationals local everywhere, so the native must still give
    // 0, while the foreigner, whose nation keeps its status, gives 1.
    home.domestic_status = 2;
    for (const int32_t rule : {5, 6, 7, 18}) {
        EXPECT_EQ(native.is_eligible_under_rule(rule, &first, 0), 0) << rule;
        EXPECT_EQ(foreigner.is_eligible_under_rule(rule, &first, 0), 1) << rule;
    }
    EXPECT_EQ(player_foreign_to_club_nation(&foreigner, &club), 1);
    EXPECT_EQ(player_foreign_to_club_nation(&native, &club), 0);
    EXPECT_EQ(player_not_local_in_club_nation(&foreigner, &club), 1);
    EXPECT_EQ(player_not_local_in_club_nation(nullptr, &club), 0);
    // The team is declared after the club and so destroyed before it. Emptying the list here keeps
    // the club from holding a pointer to a dead team.
    club.get_teams().clear(false, true);

    // A bloc partner may work there without a word of the language.
    CLUB partner;
    partner.set_nation(&bloc_b);
    TEAM partner_side(0, &partner, 1);
    JUDGED_PLAYER worker;
    worker.set_nationality(&bloc_a);
    EXPECT_TRUE(worker.can_work_in(&partner_side));
    // Only his nationality changes, so the bloc alone had let him work there.
    worker.set_nationality(&other);
    EXPECT_FALSE(worker.can_work_in(&partner_side));
}

TEST_F(Judgement, AnEstimateIsRepeatableAndLeansOnTheJudgesRating)
{
    JUDGING_STAFF judge;
    // S is the sum of both ids, 100 + 45 = 145, so changing either id changes the expected
    // estimates.
    judge.set_unique_id(100);
    JUDGED_PLAYER player;
    player.set_unique_id(45);
    player.set_date_of_birth(date(1, 0, 1980));

    // Rating 0: A = 0, W = 42, B = 10; S = 145, so S mod 42 = 19:
    // (10 x (100 + 19 - 21) + 10 x 50) / 20 = 74.
    EXPECT_EQ(judge.get_judging_rating(true), 0);
    EXPECT_EQ(judge.judge_player_ability(&player, 2, 2500), 74);
    // The shift of 19 comes from the ids and not from a random draw, so a second call must give 74
    // again.
    EXPECT_EQ(judge.judge_player_ability(&player, 2, 2500), 74);
    // A well-known player (R above 50) is seen exactly by a judge whose figures cover it.
    EXPECT_EQ(judge.judge_player_ability(&player, 2, 5000), 100);
    // A negative reference takes his home reputation instead.
    EXPECT_EQ(judge.judge_player_ability(&player, 2, -1), judge.judge_player_ability(&player, 2, 3000));
    EXPECT_EQ(judge.judge_player_ability(nullptr, 2, 2500), 0);

    // Byte D lifts what a judge sees of a real player: T = 12 x 11 = 132, so D = 100 x
    // (132 mod 40) / 100 = 12.
    player.byte_d = 100;
    // The 12 is added to the ability before the averaging: (10 x (100 + 12 + 19 - 21) + 10 x 50) /
    // 20 = 80, which is 6 more than before.
    EXPECT_EQ(judge.judge_player_ability(&player, 2, 2500), 80);
}

TEST_F(Judgement, APotentialEstimateNeverFallsBelowTheCurrentOne)
{
    JUDGING_STAFF judge;
    judge.judging_ability = 12;
    // The judge is weaker at potential than at ability, so the two estimates stray by different
    // amounts and could cross if nothing held them apart.
    judge.judging_potential = 3;
    for (int32_t id = 0; id < 60; ++id) {
        JUDGED_PLAYER player;
        player.set_unique_id(id * 7919);
        player.current_ability = int16_t(60 + id * 2);
        // The stored potential is below the current ability for every id, for example 99 against
        // 178 at id 59. The order of the estimates therefore cannot come from the figures
        // themselves.
        player.potential_ability = int16_t(40 + id);
        player.set_date_of_birth(date(1, 0, uint16_t(1970 + id % 16)));
        player.goalkeeper = id % 3 == 0 ? 18 : 1;
        judge.set_unique_id(id * 31 + 5);
        for (const int32_t reference : {-1, 0, 1000, 4000, 9000}) {
            // Kind 2 asks for the current ability and kind 1 for the potential. As later is at
            // least now, the two bounds below hold both within 1 to 200.
            const int16_t now = judge.judge_player_ability(&player, 2, reference);
            const int16_t later = judge.judge_player_ability(&player, 1, reference);
            EXPECT_GE(later, now) << id << " " << reference;
            EXPECT_GE(now, 1);
            EXPECT_LE(later, 200);
        }
    }
}

TEST_F(Judgement, LargeAndNegativeIdsGiveARepeatableEstimate)
{
    JUDGING_STAFF judge;
    judge.judging_ability = 15;
    JUDGED_PLAYER player;
    player.set_date_of_birth(date(1, 0, 1980));
    // Two ids of 2147483647 add up to 4294967294, beyond a 32-bit int, and a negative sum would
    // give a negative remainder. The estimate must still repeat and stay within 1 to 200.
    const struct { int32_t judge_id; int32_t player_id; } cases[] = {
        {2020287, 1000000}, {2147483647, 2147483647}, {-1, 1000000}, {2020287, -1},
    };
    for (const auto &c : cases) {
        judge.set_unique_id(c.judge_id);
        player.set_unique_id(c.player_id);
        player.byte_d = 200;
        for (const int32_t kind : {1, 2}) {
            const int16_t first = judge.judge_player_ability(&player, kind, 2000);
            EXPECT_GE(first, 1);
            EXPECT_LE(first, 200);
            EXPECT_EQ(judge.judge_player_ability(&player, kind, 2000), first) << c.judge_id << " " << c.player_id;
        }
    }
}

TEST_F(Judgement, EachRelationClassShowsItsReputation)
{
    CLUB club;
    club.set_nation(&other);
    TEAM side(0, &club, 1);
    club.get_teams().add(&side);
    CLUB rival;
    rival.set_nation(&other);
    TEAM rival_side(0, &rival, 1);
    rival.get_teams().add(&rival_side);

    JUDGED_PLAYER player; // world 1000, home 3000, current 2000
    player.set_nationality(&home);
    player.set_club_team(&side);

    // A viewer of null gets the world reputation.
    EXPECT_EQ(player.get_reputation_seen_by(nullptr, true), 1000);

    // His nationality matches neither the player's nor the club's, so the shared side alone puts
    // him in class 2, which shows the home reputation.
    JUDGING_STAFF team_mate;
    team_mate.set_club_team(&side);
    team_mate.set_nationality(&bloc_a);
    EXPECT_EQ(player.get_relation_class(&team_mate), 2);
    EXPECT_EQ(player.get_reputation_seen_by(&team_mate, true), 3000);

    // He has no club, so only the shared nationality counts, and it shows the current reputation.
    JUDGING_STAFF compatriot;
    compatriot.set_nationality(&home);
    EXPECT_EQ(player.get_reputation_seen_by(&compatriot, true), 2000);

    // Not foreign to the nation of his club: halfway between current and world.
    JUDGING_STAFF local;
    local.set_nationality(&other);
    EXPECT_EQ(player.get_reputation_seen_by(&local, true), 1500);

    // He comes from a third nation and plays for another club. That club lies in the same nation
    // as the player's, but this brings him no closer than class 1, which shows the world
    // reputation.
    JUDGING_STAFF stranger;
    stranger.set_nationality(&bloc_a);
    stranger.set_club_team(&rival_side);
    EXPECT_EQ(player.get_relation_class(&stranger), 1);
    EXPECT_EQ(player.get_reputation_seen_by(&stranger, true), 1000);
    // Two clubs outside every division are not neighbours by it.
    EXPECT_EQ(rival.get_division(), nullptr);

    // A player has no staff reputations to show.
    EXPECT_EQ(player.get_reputation_seen_by(&stranger, false), 0);
    EXPECT_EQ(stranger.get_reputation_seen_by(nullptr, false), 500);

    // The club sees him through its spokesperson, else as everyone's 1500; its judge
    // is its manager, else the reference and half his ability.
    EXPECT_EQ(club.get_reputation_seen_by(&player, true), TEAM_CONTAINER::default_reputation);
    // With no manager the estimate is half of 2500 / 50, which is 25, plus half the ability of
    // 100, which is 50.
    EXPECT_EQ(club.judge_player_ability(&player, 2, 2500), 25 + 50);
    // The manager now speaks and judges for the club. He shares the player's side, so the club
    // sees the home reputation of 3000 as he does.
    side.set_manager(&team_mate);
    EXPECT_EQ(club.get_reputation_seen_by(&player, true), 3000);
    EXPECT_EQ(club.judge_player_ability(&player, 2, 2500), team_mate.judge_player_ability(&player, 2, 2500));
    // The manager and the teams are locals destroyed before the clubs or sides that point to them,
    // so these links are undone first.
    side.set_manager(nullptr);
    club.get_teams().clear(false, true);
    rival.get_teams().clear(false, true);
}

TEST_F(Judgement, JudgingRatingOfSomeoneWhoIsNeitherStaffNorPlayer)
{
    // The rating is not simply the attribute: 20 gives 16, while 5 stays 5.
    EXPECT_EQ(PLAIN_PERSON(20).get_judging_rating(true), 16);
    EXPECT_EQ(PLAIN_PERSON(5).get_judging_rating(false), 5);
    JUDGING_STAFF staff;
    staff.judging_ability = 14;
    staff.judging_potential = 9;
    // For staff, true picks the skill at judging ability and false the skill at judging potential.
    EXPECT_EQ(staff.get_judging_rating(true), 14);
    EXPECT_EQ(staff.get_judging_rating(false), 9);
    // A player: 4 x 10 + 2 x 10 + 15 + 5 + 10 = 90, r = 10, rating 10.
    EXPECT_EQ(JUDGED_PLAYER().get_judging_rating(true), 10);
}

TEST_F(Judgement, BoardPostsByJob)
{
    // Five club jobs count as board posts, and national job 6 does so without any club job. Pairs
    // such as 3 with 26 or 21 with 12 must not count, as neither job is a board post.
    const struct { uint8_t club_job; uint8_t national_job; bool board; } cases[] = {
        {4, 0, true}, {5, 0, true}, {11, 0, true}, {22, 0, true}, {25, 0, true},
        {0, 6, true}, {2, 0, false}, {12, 0, false}, {3, 26, false}, {0, 0, false}, {21, 12, false},
    };
    for (const auto &c : cases) {
        POSTED_PERSON person;
        person.club_job = c.club_job;
        person.national_job = c.national_job;
        // The int casts make a failure print the jobs as numbers, since a stream writes a uint8_t
        // as a character.
        EXPECT_EQ(person.holds_board_post(), c.board) << int(c.club_job) << " " << int(c.national_job);
    }
}

TEST_F(Judgement, TheRetirementTestRepeatsForTheSameAttributes)
{
    JUDGED_PLAYER player;
    player.attributes = 20;
    player.fitness = 20;
    EXPECT_FALSE(player.passes_retirement_attribute_test()); // not announced
    player.set_flags(person_flags::retirement_announced);
    EXPECT_TRUE(player.passes_retirement_attribute_test());
    // The attributes stay at 20, so the low fitness alone must fail him.
    player.fitness = 1;
    EXPECT_FALSE(player.passes_retirement_attribute_test());
    // For these middling values no particular outcome is expected, only that a second call on
    // unchanged attributes agrees with the first.
    for (uint8_t value = 12; value <= 16; ++value) {
        player.attributes = value;
        player.fitness = 14;
        const bool first = player.passes_retirement_attribute_test();
        EXPECT_EQ(player.passes_retirement_attribute_test(), first) << int(value);
    }
    PLAIN_PERSON plain(20);
    plain.set_flags(person_flags::retirement_announced);
    EXPECT_TRUE(plain.passes_retirement_attribute_test());
}

TEST_F(Judgement, SortOrders)
{
    NAMED_PERSON able("Bram", "Oster", nullptr);
    NAMED_PERSON baker("Arno", "Vell", nullptr);
    // Surnames decide: Oster comes before Vell, although Arno would come before Bram. The array
    // starts in the wrong order, so the sort has to swap it.
    PERSON *names[] = {&baker, &able};
    std::qsort(names, 2, sizeof(PERSON *), compare_person_names);
    EXPECT_EQ(names[0], &able);

    JUDGED_PLAYER low;
    low.home = 100;
    JUDGED_PLAYER high;
    high.home = 9000;
    PLAIN_PERSON plain(7);
    // Highest home reputation first, 9000 before 100, and someone who is not a player goes last
    // although he starts in front.
    PERSON *players[] = {&plain, &low, &high};
    std::qsort(players, 3, sizeof(PERSON *), compare_players_by_home_reputation);
    EXPECT_EQ(players[0], &high);
    EXPECT_EQ(players[1], &low);
    EXPECT_EQ(players[2], &plain);

    PLAIN_PERSON three(3);
    // Lowest attribute first, 3 before 7. A null entry is allowed and sorts ahead of everyone. As
    // qsort passes the addresses of the array's elements, the comparison receives pointers to
    // PERSON pointers.
    PERSON *by_attribute[] = {&plain, nullptr, &three};
    std::qsort(by_attribute, 3, sizeof(PERSON *), compare_persons_by_attribute_4);
    EXPECT_EQ(by_attribute[0], nullptr);
    EXPECT_EQ(by_attribute[1], &three);
    EXPECT_EQ(by_attribute[2], &plain);
}

#include "database/clubs/team.h"

#include "competitions/comp_records.h"
#include "competitions/rule_group.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include "database/persons/person.h"
#include "database/persons/person_records.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Teams, FindTheirClubAndNationThroughTheOwner)
{
    NATION nation;
    CLUB club;
    club.set_nation(&nation);
    TEAM club_side(TEAM_BASE::first_team, &club, 1);
    NATIONAL_TEAM national_side(TEAM_BASE::first_team, &nation, 1);
    TEAM ownerless;

    const struct
    {
        const TEAM_BASE *team;
        bool national;
        CLUB *club;
        NATION *nation;
    } cases[] = {
        {&club_side, false, &club, &nation},
        {&national_side, true, nullptr, &nation},
        {&ownerless, false, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.team->is_national(), c.national);
        EXPECT_EQ(c.team->get_club(), c.club);
        EXPECT_EQ(c.team->get_nation(), c.nation);
    }
    EXPECT_STREQ(club_side.get_type_name(), "team");
    EXPECT_TRUE(TEAM_BASE(TEAM_BASE::first_team, &nation, 0).is_national());
}

TEST(Teams, TheOwnersManagerIsTheFirstTeamsOne)
{
    CLUB club;
    TEAM reserves(2, &club, 1);
    TEAM first(TEAM_BASE::first_team, &club, 1);
    EXPECT_EQ(club.get_manager(), nullptr);
    club.get_teams().add(&reserves);
    club.get_teams().add(&first);
    EXPECT_EQ(club.get_first_team(), &first);
    EXPECT_EQ(club.get_manager(), nullptr);
    const std::unique_ptr<PERSON> coach(create_person(1));
    const std::unique_ptr<PERSON> manager(create_person(1));
    reserves.set_manager(coach.get());
    first.set_manager(manager.get());
    EXPECT_EQ(club.get_manager(), manager.get());
}

TEST(Nations, TakeTheirContinentsRuleGroupWithoutOneOfTheirOwn)
{
    RULE_GROUP continental;
    RULE_GROUP own;
    CONTINENT continent;
    NATION nation;
    EXPECT_EQ(nation.get_rule_group(), nullptr);
    nation.set_continent(&continent);
    continent.rule_group = &continental;
    EXPECT_EQ(nation.get_rule_group(), &continental);
    nation.set_rule_group(&own);
    EXPECT_EQ(nation.get_rule_group(), &own);
}

TEST(DivisionMinCounts, NoLeagueNeedsAPlaceUntilItsMinimumIsSet)
{
    DIVISION_MIN_COUNT entry;
    EXPECT_EQ(entry.minimum, -1);
    EXPECT_EQ(entry.maximum, -1);
    EXPECT_EQ(entry.count, 0);
    DIVISION_MIN_COUNTS counts;
    CLUB club;
    EXPECT_FALSE(counts.claim_division_places(&club));
    EXPECT_EQ(counts.out_of_range, 0);
}

TEST(Teams, AnOwnersReputationIsItsFirstTeamsElseItsSecondSidesElse1500)
{
    CLUB club;
    EXPECT_EQ(club.get_reputation(), 1500);
    TEAM youth(3, &club, 1);
    youth.set_reputation(900);
    club.get_teams().add(&youth);
    EXPECT_EQ(club.get_reputation(), 1500);
    TEAM second(2, &club, 1);
    second.set_reputation(2100);
    club.get_teams().add(&second);
    EXPECT_EQ(club.get_reputation(), 2100);
    TEAM first(TEAM_BASE::first_team, &club, 1);
    first.set_reputation(6400);
    club.get_teams().add(&first);
    EXPECT_EQ(club.get_reputation(), 6400);
}

TEST(RemovedRecords, AreForgottenByTheRecordsThatNamedThem)
{
    CLUB kept_club;
    CLUB dropped_club;
    kept_club.set_index(1);
    dropped_club.set_index(-1);
    TEAM kept(0, &kept_club, 1);
    TEAM dropped(0, &dropped_club, 1);
    kept.set_index(4);
    dropped.set_index(-1);

    STADIUM stadium;
    stadium.set_owner(&dropped_club);
    stadium.drop_removed_owner();
    EXPECT_EQ(stadium.get_owner(), nullptr);
    stadium.set_owner(&kept_club);
    stadium.drop_removed_owner();
    EXPECT_EQ(stadium.get_owner(), &kept_club);

    PLAYING_HISTORY season;
    season.team = &dropped;
    season.drop_removed_references();
    EXPECT_EQ(season.team, nullptr);

    COMP_HISTORY history;
    history.teams[0] = &kept;
    history.teams[1] = &dropped;
    history.drop_removed_references();
    EXPECT_EQ(history.teams[0], &kept);
    EXPECT_EQ(history.teams[1], nullptr);
}

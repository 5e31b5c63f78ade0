// Award candidates: how a played match scores its players, and how an award collects the
// best of them by its criteria.
#include "managers/awards/award_person_list.h"

#include "../../foundation/byte_stream.h"
#include "award_world.h"

#include "managers/awards/award_person.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class AwardCandidates : public AWARD_WORLD
{
protected:
    // The player has played that many matches for the list.
    void play(AWARD_PERSON_LIST &list, int32_t index, int32_t matches)
    {
        const MATCH_PLAYER_STATS line = line_of(index, 7);
        for (int32_t i = 0; i < matches; ++i)
            ASSERT_TRUE(list.add_match_player(&line, &fixture, award));
    }

    std::vector<PERSON *> collect(AWARD_PERSON_LIST &list, int32_t maximum = -1)
    {
        AWARD_CRITERIA criteria;
        criteria.setup(award);
        AWARD_PERSON_POINTERS output;
        list.collect_candidates(output, maximum, award, criteria);
        std::vector<PERSON *> persons;
        for (int32_t i = 0; i < output.get_count(); ++i)
            persons.push_back(output.get(i)->person);
        return persons;
    }

    PERSON_HISTORY line_days_ago(int32_t days, int8_t kind) const
    {
        PERSON_HISTORY line;
        line.date.assign_short_date(QV_SHORT_DATE(int16_t(200 - days), 2003));
        line.kind = kind;
        line.comp = award->comp;
        line.award = award;
        return line;
    }
};

// w = (C x (R / 500)) / 20 + (R - 5000) / 1700, within 1-20; with a rating of 20 in a
// nation's league the nation points are exactly w.
TEST_F(AwardCandidates, AMatchWeighsBySideReputationAndCompetitionValue)
{
    const int32_t index = add_player();
    const struct
    {
        int16_t reputation;
        int16_t value;
        int16_t weight;
    } cases[] = {{5000, 20, 10}, {4999, 20, 9}, {1000, 20, 1}, {10000, 20, 20}, {5000, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reputation);
        team(0)->set_reputation(c.reputation);
        comp.set_reputation_level(c.value);
        AWARD_PERSON_LIST list;
        const MATCH_PLAYER_STATS line = line_of(index, 20);
        ASSERT_TRUE(list.add_match_player(&line, &fixture, nullptr));
        ASSERT_EQ(list.get_count(), 1);
        EXPECT_EQ(list.get(0)->nation_points, c.weight);
    }
}

// The rule group shares the points out: g = rating x w = 240 here.
TEST_F(AwardCandidates, TheRuleGroupSharesThePointsOut)
{
    const int32_t index = add_player();
    team(0)->set_reputation(5000);
    const struct
    {
        uint8_t kind;
        int16_t nation;
        int16_t continent;
        int16_t competition;
    } cases[] = {
        {rule_group_kinds::world_cup, 12, 12, 12},
        {rule_group_kinds::international, 12, 12, 12},
        {rule_group_kinds::europe, 12, 12, 6},
        {rule_group_kinds::nation, 12, 4, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        RULE_GROUP group(c.kind, nullptr, nullptr);
        comp.set_rule_group(&group);
        AWARD_PERSON_LIST list;
        const MATCH_PLAYER_STATS line = line_of(index, 24);
        ASSERT_TRUE(list.add_match_player(&line, &fixture, nullptr));
        const AWARD_PERSON &record = *list.get(0);
        EXPECT_EQ(record.nation_points, c.nation);
        EXPECT_EQ(record.continent_points, c.continent);
        EXPECT_EQ(record.competition_points, c.competition);
        comp.set_rule_group(nullptr);
    }
}

TEST_F(AwardCandidates, ASecondMatchAddsToThePlayersRecord)
{
    const int32_t index = add_player();
    team(0)->set_reputation(5000);
    AWARD_PERSON_LIST list;
    MATCH_PLAYER_STATS line = line_of(index, 8);
    line.goals = 2;
    line.assists = 1;
    line.yellow_cards = 1;
    line.red_cards = 1;
    ASSERT_TRUE(list.add_match_player(&line, &fixture, award));
    ASSERT_EQ(list.get_count(), 1);
    const AWARD_PERSON &record = *list.get(0);
    EXPECT_EQ(record.person, person(index));
    EXPECT_EQ(record.team, team(0));
    EXPECT_EQ(record.age, 25);
    EXPECT_EQ(record.award, award);

    line.rating = 6;
    ASSERT_TRUE(list.add_match_player(&line, &fixture, nullptr));
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(record.matches, 2);
    EXPECT_EQ(record.rating_total, 14);
    EXPECT_EQ(record.first_statistic_sum, 4);
    EXPECT_EQ(record.second_statistic_sum, 2);
    EXPECT_EQ(record.third_statistic_sum, 6);
    EXPECT_EQ(record.nation_points, 4 + 3);
    EXPECT_EQ(record.award, nullptr);

    // Nothing stands behind a missing line, fixture or person.
    const MATCH_PLAYER_STATS nobody = line_of(-1, 7);
    EXPECT_FALSE(list.add_match_player(nullptr, &fixture, nullptr));
    EXPECT_FALSE(list.add_match_player(&line, nullptr, nullptr));
    EXPECT_FALSE(list.add_match_player(&nobody, &fixture, nullptr));
    EXPECT_EQ(list.get_count(), 1);
}

TEST_F(AwardCandidates, AFriendlyWithoutRuleGroupCountsTheMatchButNoPoints)
{
    const int32_t index = add_player();
    team(0)->set_reputation(9000);
    RESULT friendly;
    friendly.home_team = team(0);
    friendly.away_team = team(1);
    AWARD_PERSON_LIST list;
    const MATCH_PLAYER_STATS line = line_of(index, 9);
    ASSERT_TRUE(list.add_match_player(&line, &friendly, nullptr));
    const AWARD_PERSON &record = *list.get(0);
    EXPECT_EQ(record.matches, 1);
    EXPECT_EQ(record.rating_total, 9);
    EXPECT_EQ(record.nation_points + record.continent_points + record.competition_points, 0);
}

// Both sides' actual players are added; empty places and non-players are passed over.
TEST_F(AwardCandidates, AMatchAddsTheActualPlayersOfBothSides)
{
    const int32_t home = add_player();
    const int32_t away = add_player();
    MATCH_STATS stats;
    stats.result = fixture;
    stats.sides[0].players[0] = line_of(home, 7);
    stats.sides[0].players[1] = line_of(1, 7); // a staff member
    stats.sides[1].players[22] = line_of(away, 6);
    AWARD_PERSON_LIST list;
    EXPECT_TRUE(list.add_match(&stats, nullptr));
    ASSERT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get(0)->person, person(home));
    EXPECT_EQ(list.get(1)->person, person(away));
}

// A season award asks for 10 matches; with only 9-match players the threshold falls to
// 9, and a player met again at every lower threshold is collected once.
TEST_F(AwardCandidates, TheMinimumFallsUntilCandidatesAreFoundAndNoneTwice)
{
    AWARD_PERSON_LIST list;
    const int32_t first = add_player();
    const int32_t second = add_player();
    play(list, first, 9);
    play(list, second, 4);
    EXPECT_EQ(collect(list), (std::vector<PERSON *>{person(first), person(second)}));
    EXPECT_EQ(collect(list, 1), std::vector<PERSON *>{person(first)});

    AWARD_CRITERIA criteria;
    criteria.setup(award);
    AWARD_PERSON_POINTERS output;
    EXPECT_EQ(list.collect_candidates(output, -1, nullptr, criteria), 0);
}

// An age limit of 16 to 40 holds; any other is none.
TEST_F(AwardCandidates, AnAgeLimitSkipsOlderPlayersOnlyWithinItsRange)
{
    AWARD_PERSON_LIST list;
    const int32_t young = add_player(21);
    const int32_t older = add_player(22);
    play(list, young, 10);
    play(list, older, 10);
    const struct
    {
        uint8_t limit;
        size_t collected;
    } cases[] = {{21, 1}, {15, 2}, {41, 2}, {40, 2}, {0, 2}};
    for (const auto &c : cases) {
        award->age_limit = c.limit;
        const std::vector<PERSON *> persons = collect(list);
        EXPECT_EQ(persons.size(), c.collected) << int(c.limit);
        EXPECT_EQ(persons.front(), person(young)) << int(c.limit);
    }
}

// A line in the award's competition from the last 3 days keeps a player out, unless it
// is a place in a team award; the most recent lines count however long his history is.
TEST_F(AwardCandidates, ARecentAwardLineInTheCompetitionKeepsAPlayerOut)
{
    const struct
    {
        int32_t days;
        int8_t kind;
        int32_t older_lines;
        bool collected;
    } cases[] = {
        {1, person_history_kinds::team_award, 0, true},
        {3, person_history_kinds::month_award, 0, false},
        {4, person_history_kinds::month_award, 0, true},
        {0, person_history_kinds::year_award, 5, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        AWARD_PERSON_LIST list;
        const int32_t index = add_player();
        play(list, index, 10);
        for (int32_t i = 0; i < c.older_lines; ++i)
            STAFF_RECORDS::add_staff_history(person(index), line_days_ago(100 + i, c.kind));
        STAFF_RECORDS::add_staff_history(person(index), line_days_ago(c.days, c.kind));
        EXPECT_EQ(collect(list).size(), c.collected ? 1u : 0u);
    }

    // A line of another competition does not count.
    AWARD_PERSON_LIST list;
    const int32_t index = add_player();
    play(list, index, 10);
    PERSON_HISTORY other = line_days_ago(1, person_history_kinds::month_award);
    other.comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 1);
    STAFF_RECORDS::add_staff_history(person(index), other);
    EXPECT_EQ(collect(list).size(), 1u);
}

// The scope filters: a player of a team outside the award's competition, of another
// nation or of another continent is passed over; the best per match comes first.
TEST_F(AwardCandidates, TheScopeFiltersAndTheSortOrder)
{
    AWARD_PERSON_LIST list;
    const int32_t steady = add_player();
    const int32_t better = add_player();
    const int32_t elsewhere = add_player();
    person(elsewhere)->set_club_team(team(3)); // no division
    play(list, steady, 10);
    MATCH_PLAYER_STATS line = line_of(better, 20);
    team(0)->set_reputation(8000);
    for (int32_t i = 0; i < 10; ++i)
        ASSERT_TRUE(list.add_match_player(&line, &fixture, award));
    play(list, elsewhere, 10);
    EXPECT_EQ(collect(list), (std::vector<PERSON *>{person(better), person(steady)}));

    NATION *other_nation = world_fixture::record_at<NATION>(database, table_ids::nations, 1);
    award->comp = nullptr;
    award->nation = other_nation;
    EXPECT_TRUE(collect(list).empty());
    award->nation = world_fixture::record_at<NATION>(database, table_ids::nations, 0);
    EXPECT_EQ(collect(list).size(), 3u);

    award->nation = nullptr;
    award->continent = world_fixture::record_at<CONTINENT>(database, table_ids::continents, 0);
    EXPECT_EQ(collect(list).size(), 3u);
    CONTINENT elsewhere_continent;
    elsewhere_continent.set_unique_id(99);
    award->continent = &elsewhere_continent;
    EXPECT_TRUE(collect(list).empty());
    award->continent = nullptr;
}

// Each match finds the player's own record wherever the list has put it: after a sort
// that moves the records, after records read onto its end, after it is emptied, and
// after a record's person was changed from outside.
TEST_F(AwardCandidates, APlayersRecordIsFoundAfterTheListIsSortedReadOrEmptied)
{
    AWARD_PERSON_LIST list;
    const int32_t first = add_player();
    const int32_t second = add_player();
    const int32_t third = add_player();
    play(list, first, 1);
    play(list, second, 2);
    team(0)->set_reputation(8000);
    const MATCH_PLAYER_STATS best = line_of(third, 20);
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_TRUE(list.add_match_player(&best, &fixture, award));
    const auto matches_of = [&](int32_t index) {
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (list.get(i)->person == person(index))
                return int32_t(list.get(i)->matches);
        return -1;
    };
    collect(list); // the sort by points puts the third player first
    ASSERT_EQ(list.get(0)->person, person(third));
    play(list, first, 1);
    play(list, third, 1);
    EXPECT_EQ(list.get_count(), 3);
    EXPECT_EQ(matches_of(first), 2);
    EXPECT_EQ(matches_of(second), 2);
    EXPECT_EQ(matches_of(third), 4);

    const int32_t read = add_player();
    BYTE_STREAM stream;
    stream.write_short(-1);
    stream.write_short(1);
    AWARD_PERSON stored;
    stored.person = person(read);
    stored.matches = 5;
    ASSERT_TRUE(stored.pack(stream));
    ASSERT_TRUE(list.unpack(stream));
    play(list, read, 1);
    EXPECT_EQ(list.get_count(), 4);
    EXPECT_EQ(matches_of(read), 6);

    const int32_t renamed = add_player();
    list.get(0)->person = person(renamed);
    EXPECT_EQ(list.find(person(renamed)), list.get(0));
    EXPECT_EQ(list.find(person(third)), nullptr);
    list.get(0)->person = person(third);
    EXPECT_EQ(list.find(person(third)), list.get(0));

    // A record changed through find or among the collected candidates is the new person's
    // at his next match, and the old person's next match makes him a record of his own.
    list.find(person(third))->person = person(renamed);
    play(list, renamed, 1);
    EXPECT_EQ(list.get_count(), 4);
    EXPECT_EQ(matches_of(renamed), 5);
    play(list, third, 1);
    EXPECT_EQ(list.get_count(), 5);
    EXPECT_EQ(matches_of(third), 1);
    AWARD_CRITERIA criteria;
    criteria.setup(award);
    AWARD_PERSON_POINTERS output;
    ASSERT_GT(list.collect_candidates(output, 1, award, criteria), 0);
    const int32_t moved = add_player();
    const int16_t held = output.get(0)->matches;
    output.get(0)->person = person(moved);
    play(list, moved, 1);
    EXPECT_EQ(list.get_count(), 5);
    EXPECT_EQ(matches_of(moved), held + 1);

    list.clear();
    EXPECT_EQ(list.find(person(first)), nullptr);
    play(list, first, 1);
    EXPECT_EQ(list.get_count(), 1);
    EXPECT_EQ(matches_of(first), 1);
}

// A person who leaves the world takes every record of his out of the list and nobody
// else's: one the list has never seen changes nothing, the others keep their order and
// their next matches, a record read twice goes twice and one moved to him from outside
// goes with him.
TEST_F(AwardCandidates, APersonLeavingTakesHisRecordsAndOnlyThose)
{
    AWARD_PERSON_LIST list;
    const int32_t first = add_player();
    const int32_t second = add_player();
    const int32_t third = add_player();
    const int32_t stranger = add_player();
    play(list, first, 1);
    play(list, second, 2);
    play(list, third, 3);
    const auto held = [&] {
        std::vector<std::pair<PERSON *, int32_t>> records;
        for (int32_t i = 0; i < list.get_count(); ++i)
            records.emplace_back(list.get(i)->person, list.get(i)->matches);
        return records;
    };
    using RECORDS = std::vector<std::pair<PERSON *, int32_t>>;

    list.remove_person(person(stranger));
    EXPECT_EQ(held(), (RECORDS{{person(first), 1}, {person(second), 2}, {person(third), 3}}));
    play(list, first, 1);
    list.remove_person(person(second));
    EXPECT_EQ(held(), (RECORDS{{person(first), 2}, {person(third), 3}}));
    play(list, third, 1);
    play(list, second, 1);
    play(list, first, 1);
    EXPECT_EQ(held(), (RECORDS{{person(first), 3}, {person(third), 4}, {person(second), 1}}));
    list.remove_person(person(second));
    list.remove_person(person(second));
    EXPECT_EQ(held(), (RECORDS{{person(first), 3}, {person(third), 4}}));

    BYTE_STREAM stream;
    stream.write_short(-1);
    stream.write_short(1);
    AWARD_PERSON stored;
    stored.person = person(first);
    stored.matches = 5;
    ASSERT_TRUE(stored.pack(stream));
    ASSERT_TRUE(list.unpack(stream));
    list.remove_person(person(first));
    EXPECT_EQ(held(), (RECORDS{{person(third), 4}}));

    play(list, first, 2);
    list.get(0)->person = person(stranger);
    list.remove_person(person(stranger));
    EXPECT_EQ(held(), (RECORDS{{person(first), 2}}));
    list.remove_person(person(first));
    EXPECT_EQ(list.get_count(), 0);
    play(list, first, 1);
    EXPECT_EQ(held(), (RECORDS{{person(first), 1}}));
}

// Records read from a saved game may hold no matches: they sort as nothing per match
// instead of dividing by zero, and are never collected.
TEST_F(AwardCandidates, RecordsWithoutMatchesSortWithoutDividingByZero)
{
    AWARD_PERSON_LIST list;
    BYTE_STREAM stream;
    stream.write_short(-1);
    stream.write_short(3);
    for (int32_t i = 0; i < 3; ++i) {
        AWARD_PERSON record;
        record.person = person(add_player());
        record.competition_points = int16_t(5 * i);
        record.rating_total = int16_t(7 * i);
        ASSERT_TRUE(record.pack(stream));
    }
    ASSERT_TRUE(list.unpack(stream));
    ASSERT_EQ(list.get_count(), 3);
    for (const uint8_t order : {award_sort_orders::average_rating, award_sort_orders::nation_points,
                                award_sort_orders::continent_points, award_sort_orders::competition_points}) {
        AWARD_CRITERIA criteria;
        criteria.setup(award);
        criteria.sort_order = order;
        AWARD_PERSON_POINTERS output;
        EXPECT_EQ(list.collect_candidates(output, -1, award, criteria), 0) << int(order);
    }
}

TEST(AwardCriteria, FollowTheAwardsScopePeriodAndType)
{
    AWARD award;
    NATION nation;
    nation.set_unique_id(390);
    award.nation = &nation;
    award.kind = 1;
    award.period = 2;
    AWARD_CRITERIA criteria;
    criteria.setup(&award);
    EXPECT_EQ(criteria.nation_id, 390);
    EXPECT_EQ(criteria.competition_id, -1);
    EXPECT_EQ(criteria.minimum_matches, 3);
    EXPECT_EQ(criteria.formation, 3);
    EXPECT_EQ(criteria.sort_order, award_sort_orders::nation_points);
    EXPECT_EQ(criteria.places_per_side, 3);

    const struct
    {
        uint8_t period;
        int32_t minimum;
    } periods[] = {{1, 1}, {2, 3}, {3, 10}, {4, -1}, {5, 10}, {0, -1}};
    for (const auto &c : periods) {
        award.period = c.period;
        criteria.setup(&award);
        EXPECT_EQ(criteria.minimum_matches, c.minimum) << int(c.period);
    }

    award.nation = nullptr;
    award.kind = 6;
    award.formation = 5;
    criteria.setup(&award);
    EXPECT_EQ(criteria.sort_order, award_sort_orders::average_rating);
    EXPECT_EQ(criteria.formation, 0);
    EXPECT_EQ(criteria.nation_id, -1);

    criteria.setup(nullptr);
    EXPECT_EQ(criteria.sort_order, award_sort_orders::average_rating);
}

} // namespace

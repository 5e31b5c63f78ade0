/*
 * Checks what a side answers about itself and what it has to fetch from its owner or from the
 * owner's first team. Most tests build a club or nation on the stack, hang sides on it and then
 * add a manager, ground or kit step by step, so that each fallback is seen before the value that
 * replaces it. A side knows its owner from construction, but the owner finds its sides only after
 * they are added to its team list. Questions about manager, ground or neighbours therefore depend
 * on that list being filled first. Text tests fill the output beforehand, which shows where a call
 * leaves it untouched.
 */
#include "database/clubs/team.h"

#include "competitions/comp_records.h"
#include "competitions/rule_group.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/person_records.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

TEST(Teams, FindTheirClubAndNationThroughTheOwner)
{
    NATION nation;
    CLUB club;
    club.set_nation(&nation);
    TEAM club_side(TEAM_BASE::first_team, &club, 1);
    NATIONAL_TEAM national_side(TEAM_BASE::first_team, &nation, 1);
    TEAM ownerless;

    // A side has a club or is national, not both: the national side answers null for its club, and
    // a side without an owner answers null for club and nation alike.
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
    // Being national follows from the owner, not from the class, so a plain TEAM_BASE owned by a
    // nation is national too.
    EXPECT_TRUE(TEAM_BASE(TEAM_BASE::first_team, &nation, 0).is_national());
}

TEST(Teams, TheOwnersManagerIsTheFirstTeamsOne)
{
    CLUB club;
    TEAM reserves(2, &club, 1);
    TEAM first(TEAM_BASE::first_team, &club, 1);
    EXPECT_EQ(club.get_manager(), nullptr);
    // The reserves go in first, so the first team has to be found by its kind and not by its place
    // in the list.
    club.get_teams().add(&reserves);
    club.get_teams().add(&first);
    EXPECT_EQ(club.get_first_team(), &first);
    EXPECT_EQ(club.get_manager(), nullptr);
    const std::unique_ptr<PERSON> coach(create_person(1));
    const std::unique_ptr<PERSON> manager(create_person(1));
    // The reserves have a manager of their own here, which must not be taken for the club's.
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
    // With neither a group nor a continent the answer is null. The continent's group is only a
    // fallback, and the nation's own one wins as soon as it is set.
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
    // A bound of -1 means not set. A claim against counts with no entries answers false and is not
    // counted as out of range.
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
    // Kind 3 does not count towards the club's reputation, so its 900 leaves the default of 1500
    // in place.
    TEAM youth(3, &club, 1);
    youth.set_reputation(900);
    club.get_teams().add(&youth);
    EXPECT_EQ(club.get_reputation(), 1500);
    TEAM second(2, &club, 1);
    second.set_reputation(2100);
    club.get_teams().add(&second);
    EXPECT_EQ(club.get_reputation(), 2100);
    // The first team is added last and still wins over the kind 2 side, 6400 against 2100. The
    // order of the list does not decide.
    TEAM first(TEAM_BASE::first_team, &club, 1);
    first.set_reputation(6400);
    club.get_teams().add(&first);
    EXPECT_EQ(club.get_reputation(), 6400);
}

TEST(RemovedRecords, AreForgottenByTheRecordsThatNamedThem)
{
    CLUB kept_club;
    CLUB dropped_club;
    // An index of -1 marks a removed record. Anything holding a pointer to such a record must
    // clear it, while pointers to records with a real index stay.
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
    // One kept and one dropped side stand next to each other, to show that only the slot of the
    // removed one is cleared and the slots do not move up.
    history.teams[0] = &kept;
    history.teams[1] = &dropped;
    history.forget_removed_teams();
    EXPECT_EQ(history.teams[0], &kept);
    EXPECT_EQ(history.teams[1], nullptr);
}

namespace {

// Owners that name themselves, as the club and nation records will: a short and a long
// name, each with its own grammar code. A record that already names itself keeps its one
// STRING_CLIENT base.
struct NO_EXTRA_BASE
{
};
// A second STRING_CLIENT base would make the conversion to it ambiguous. The empty struct fills
// the base's place when BASE already brings one.
template <class BASE>
class NAMED : public BASE,
              public std::conditional_t<std::is_base_of_v<STRING_CLIENT, BASE>, NO_EXTRA_BASE, STRING_CLIENT>
{
public:
    NAMED(const char *type, const char *short_name, const char *long_name)
        : type(type), short_name(short_name), long_name(long_name)
    {
    }
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        // The word may stand anywhere in the format, so "short-notype" counts as short. Any other
        // format, the empty one and "nickname" included, gives the long name and code 4.
        const bool is_short = std::strstr(format, "short") != nullptr;
        output = is_short ? short_name : long_name;
        return is_short ? 3 : 4;
    }
    const char *get_type_name() const override { return type; }

private:
    // Only the pointers are kept, so the texts must outlive the owner. The tests pass string
    // literals, which do.
    const char *type;
    const char *short_name;
    const char *long_name;
};

std::string name_of(const TEAM_BASE &team, const char *format, uint8_t *code = nullptr)
{
    // No real name reads like this, so getting it back means that get_text wrote nothing. The
    // grammar code is returned even then.
    RAW_STRING text = "(as given)";
    const uint8_t grammar = team.get_text(text, format);
    if (code)
        *code = grammar;
    return text.get_text();
}

} // namespace

TEST(TeamNames, FollowTheKindTheOwnerAndTheForm)
{
    NAMED<CLUB> club("club", "Harbury", "Harbury Athletic");
    NAMED<NATION> nation("nation", "Velmark", "Republic of Velmark");
    // The kind gives the suffix, the owner the name and the form picks among them: kind 5 is
    // "Harbury B" when short but "Harbury Athletic Superdraft B" when long. Some kinds have text
    // only for one sort of owner; kind 9 names a national side and leaves the output alone for a
    // club. A nickname takes no suffix, and its code is 3 even where the owner answered with its
    // long name and 4, so the side chooses the code itself.
    const struct
    {
        int32_t kind;
        bool national;
        const char *format;
        const char *text;
        uint8_t code;
    } cases[] = {
        {0, false, "short", "Harbury", 3},
        {0, false, "", "Harbury Athletic", 4},
        {0, true, "typeonly", "Velmark", 3},
        {1, false, "short", "Harbury Reserves", 3},
        {1, false, "long", "Harbury Athletic Reserves", 4},
        {1, false, "typeonly", "Reserves", 3},
        {1, false, "short-notype", "Harbury", 3},
        {1, false, "long-notype", "Harbury Athletic", 4},
        {3, true, "short", "Velmark B", 3},
        {3, true, "long", "Republic of Velmark B", 4},
        {5, false, "short", "Harbury B", 3},
        {5, false, "long", "Harbury Athletic Superdraft B", 4},
        {8, false, "short", "Harbury Waiver", 3},
        {8, false, "typeonly", "Harbury Waiver", 3},
        {8, false, "long", "(as given)", 4},
        {9, true, "short", "Velmark Under 23s", 3},
        {9, true, "typeonly", "(as given)", 3},
        {9, false, "short", "(as given)", 3},
        {2, true, "short", "Unknown Team", 3},
        {2, true, "long", "(as given)", 4},
        {10, false, "typeonly", "Under 21s", 3},
        {14, false, "short", "Harbury (A)", 3},
        {15, false, "long", "Harbury II", 4},
        {16, false, "short", "Harbury 2", 3},
        {16, false, "typeonly", "Harbury 2", 3},
        {1, false, "nickname", "Harbury Athletic", 3},
        {4, true, "nickname_no_the_english_only", "Velmark", 3},
        {17, false, "short", "(as given)", 3},
    };
    for (const auto &c : cases) {
        // The two owners are pointers to unrelated classes, and the conditional needs one type for
        // both, hence the cast to their shared base.
        TEAM team(c.kind, c.national ? static_cast<TEAM_CONTAINER *>(&nation) : &club, 0);
        uint8_t code = 0;
        EXPECT_EQ(name_of(team, c.format, &code), c.text) << c.kind << " " << c.national << " " << c.format;
        EXPECT_EQ(code, c.code) << c.kind << " " << c.format;
    }
}

TEST(TeamNames, OnlyAFirstTeamGivesWayToItsShortNameWhenTheLongOneIsTooLong)
{
    // 25 characters.
    NAMED<CLUB> club("club", "Orlen", "Orlenbury Wanderers F.C.X");
    TEAM first(TEAM_BASE::first_team, &club, 0);
    TEAM reserves(1, &club, 0);
    uint8_t code = 0;
    // The first team's long name of 25 characters gives way to the short one, and the code turns
    // to 3 with it. The reserves keep theirs though it runs to 34 characters with the suffix.
    EXPECT_EQ(name_of(first, "long_limited_length", &code), "Orlen");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(name_of(reserves, "long_limited_length", &code), "Orlenbury Wanderers F.C.X Reserves");
    EXPECT_EQ(code, 4);
    NAMED<CLUB> short_club("club", "Tey", "Tey United");
    TEAM short_first(TEAM_BASE::first_team, &short_club, 0);
    // Ten characters are within the limit, so the long name stays.
    EXPECT_EQ(name_of(short_first, "long_limited_length"), "Tey United");
}

TEST(Teams, DraftKindsAgeLimitsAndSquadLabelsFollowTheKind)
{
    // Draft kind -1 means the side belongs to no draft; kinds 4 and 7 answer 0 and kind 8 answers
    // 1. An age limit of 100 stands for none. The limit does not always show in the label: kind 13
    // is the "C Team" and still has a limit of 19.
    const struct
    {
        int32_t kind;
        int8_t draft;
        int32_t age_limit;
        const char *squad;
    } cases[] = {
        {0, -1, 100, "Senior Squad"}, {4, 0, 100, "Superdraft A Team"}, {7, 0, 100, "Superdraft D Team"},
        {8, 1, 100, "(as given)"},    {9, -1, 23, "U23 Squad"},         {11, -1, 19, "U19 Squad"},
        {12, -1, 18, "U18 Squad"},    {13, -1, 19, "C Team"},           {16, -1, 100, "2nd Team"},
        {17, -1, 100, "(as given)"},
    };
    for (const auto &c : cases) {
        TEAM team(c.kind, nullptr, 0);
        EXPECT_EQ(team.get_draft_kind(), c.draft) << c.kind;
        EXPECT_EQ(team.get_age_limit(), c.age_limit) << c.kind;
        // Kinds 8 and 17 have no squad name, and the text then stays as it was. A caller must fill
        // it beforehand or check the kind.
        RAW_STRING squad = "(as given)";
        TEAM_BASE::get_squad_name(c.kind, squad);
        EXPECT_STREQ(squad.get_text(), c.squad) << c.kind;
    }
    RAW_STRING label = "(as given)";
    TEAM_BASE::get_squad_type_label(9, label, true);
    EXPECT_STREQ(label.get_text(), "U23");
    TEAM_BASE::get_squad_type_label(0, label, false);
    EXPECT_STREQ(label.get_text(), "Main Team");
    // Kind 3 has no type label of its own here and falls back to the one for kind 0.
    TEAM_BASE::get_squad_type_label(3, label, false);
    EXPECT_STREQ(label.get_text(), "Main Team");
}

TEST(Teams, ReputationPointsMeetAtTheEdgesOfTheirRanges)
{
    // The points are pinned at the ends of each range, where a changed limit or factor shows
    // first. The step from 3000 to 3001 lifts them from 9800 to 10005, while from 9000 to 10000
    // they grow by 3000, three for each point of reputation.
    const struct
    {
        int16_t reputation;
        int32_t points;
    } cases[] = {{1, 5001},     {3000, 9800},  {3001, 10005}, {5000, 20000},
                 {7000, 25000}, {9000, 34500}, {10000, 37500}};
    for (const auto &c : cases) {
        TEAM team;
        team.set_reputation(c.reputation);
        EXPECT_EQ(team.get_reputation_points(), c.points) << c.reputation;
    }
}

TEST(Teams, SidesFindTheirNeighboursGroundAndCaretaker)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    TEAM reserves(1, &club, 1);
    TEAM youth(11, &club, 1);
    // Neighbours follow the order in the club's list, so the order of adding is part of the test:
    // first team, reserves, youth. At either end, and for a lone side, the answer is null.
    for (TEAM *team : {&first, &reserves, &youth})
        club.get_teams().add(team);
    EXPECT_EQ(reserves.get_previous_team(), &first);
    EXPECT_EQ(reserves.get_next_team(), &youth);
    EXPECT_EQ(first.get_previous_team(), nullptr);
    EXPECT_EQ(youth.get_next_team(), nullptr);
    CLUB lone_club;
    TEAM lone(TEAM_BASE::first_team, &lone_club, 1);
    lone_club.get_teams().add(&lone);
    EXPECT_EQ(lone.get_previous_team(), nullptr);
    EXPECT_EQ(lone.get_next_team(), nullptr);

    EXPECT_EQ(first.get_stadium(), nullptr);
    EXPECT_EQ(reserves.get_stadium(), nullptr);
    STADIUM ground;
    // Only the first team gets a ground, and the reserves answer with it. A side with a ground of
    // its own, as the youth have below, does not look further.
    first.set_stadium(&ground);
    EXPECT_EQ(reserves.get_stadium(), &ground);
    STADIUM own;
    youth.set_stadium(&own);
    EXPECT_EQ(youth.get_stadium(), &own);

    const std::unique_ptr<PERSON> coach(create_person(1));
    const std::unique_ptr<PERSON> assistant(create_person(1));
    // With no manager set, the caretaker is found among the coaching staff by job. The person with
    // job 2 is added first and passed over, the one with job 26 is taken.
    coach->set_club_job(2);
    assistant->set_club_job(26);
    EXPECT_EQ(first.get_manager(), nullptr);
    for (PERSON *person : {coach.get(), assistant.get()}) {
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(PERSON::as_non_player(person));
        first.get_coaching_staff().add(entry);
    }
    EXPECT_EQ(first.get_manager(), assistant.get());
    EXPECT_EQ(first.get_assistant_manager(), assistant.get());
    // The reserves have neither a manager nor staff, so they reach the caretaker through the first
    // team.
    EXPECT_EQ(reserves.get_manager(), assistant.get());
    const std::unique_ptr<PERSON> manager(create_person(1));
    // A manager who is set goes before the caretaker, for the first team and for the sides that
    // ask it.
    first.set_manager(manager.get());
    EXPECT_EQ(first.get_manager(), manager.get());
    EXPECT_EQ(youth.get_manager(), manager.get());
    EXPECT_EQ(reserves.get_senior_reputation(), first.get_reputation());
}

TEST(Teams, FixtureBlocksAndYearsAreFoundByKeyAndByDate)
{
    TEAM team;
    // Two blocks share key 7 and the first two overlap from day 15 to day 20, so both searches
    // have to choose.
    const struct
    {
        int16_t start;
        int16_t end;
        int16_t key;
    } blocks[] = {{10, 20, 7}, {15, 30, 8}, {40, 50, 7}};
    for (const auto &b : blocks) {
        auto *block = new TEAM_FIXTURE_BLOCK;
        block->start_date = QV_SHORT_DATE(b.start, 2004);
        block->end_date = QV_SHORT_DATE(b.end, 2004);
        block->key = b.key;
        team.get_fixture_blocks().add(block);
    }
    // The last block with the key wins, which is entry 2 and not entry 0.
    EXPECT_EQ(team.find_fixture_block(7), team.get_fixture_blocks().get(2));
    EXPECT_EQ(team.find_fixture_block(9), nullptr);
    // Day 18 lies in 10 to 20 and in 15 to 30, and the later entry is taken. Day 12 is only in the
    // first block, and day 35 falls in the gap before 40.
    EXPECT_EQ(team.find_fixture_block_at(QV_SHORT_DATE(18, 2004)), team.get_fixture_blocks().get(1));
    EXPECT_EQ(team.find_fixture_block_at(QV_SHORT_DATE(12, 2004)), team.get_fixture_blocks().get(0));
    EXPECT_EQ(team.find_fixture_block_at(QV_SHORT_DATE(35, 2004)), nullptr);
    // Removal takes the same block that the search finds, entry 2. The older block with key 7
    // comes to light again, and two blocks remain.
    team.remove_fixture_block(7);
    EXPECT_EQ(team.find_fixture_block(7), team.get_fixture_blocks().get(0));
    EXPECT_EQ(team.get_fixture_blocks().get_count(), 2);

    // 10000 and 0 form an empty range: the first year noted is below one and above the other, so
    // 2005 replaces both. Then 2003 lowers the first year and 2004 changes nothing.
    EXPECT_EQ(team.get_first_fixture_year(), 10000);
    EXPECT_EQ(team.get_last_fixture_year(), 0);
    for (const int16_t year : {2005, 2003, 2004})
        team.note_fixture_year(year);
    EXPECT_EQ(team.get_first_fixture_year(), 2003);
    EXPECT_EQ(team.get_last_fixture_year(), 2005);
}

TEST(Teams, AHumanManagesOnlyHisFirstTeamWhileActive)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    TEAM reserves(1, &club, 1);
    club.get_teams().add(&first);
    club.get_teams().add(&reserves);
    PERSON *found = nullptr;
    // With no manager at all the answer is false even when anyone is accepted, and found stays
    // null.
    EXPECT_FALSE(first.is_human_managed(true, found));
    EXPECT_EQ(found, nullptr);

    HUMAN_NON_PLAYER human;
    human.set_club_team(&first);
    first.set_manager(&human);
    // Without accept_any the human must be at the local client, not away, and asked about his
    // first team. With it the reserves and an absent client pass as well.
    const struct
    {
        int16_t client;
        uint8_t holiday;
        const TEAM *side;
        bool accept_any;
        bool managed;
    } cases[] = {
        {HUMAN_NON_PLAYER::local_client, 0, &first, false, true},
        {HUMAN_NON_PLAYER::local_client, 0, &reserves, false, false},
        {HUMAN_NON_PLAYER::local_client, 0, &reserves, true, true},
        {HUMAN_NON_PLAYER::absent_client, 0, &first, false, false},
        {HUMAN_NON_PLAYER::absent_client, 0, &first, true, true},
        {3, 1, &first, false, false},
    };
    for (const auto &c : cases) {
        human.client_id = c.client;
        human.away = c.holiday;
        // Cleared for each row, so that a pointer left from the row before cannot pass for an
        // answer. The call sets found even when it answers false, and a caller must not read it as
        // a yes.
        found = nullptr;
        EXPECT_EQ(c.side->is_human_managed(c.accept_any, found), c.managed)
            << c.client << " " << int(c.holiday) << " " << c.side->get_kind() << " " << c.accept_any;
        EXPECT_EQ(found, &human);
    }
    // A new human's options leave the reserves to staff he has not named yet.
    EXPECT_EQ(reserves.get_manager(), nullptr);

    const std::unique_ptr<PERSON> staff(create_person(1));
    first.set_manager(staff.get());
    // Accepting anyone still means any human: a manager from the staff gives false but is reported
    // in found.
    EXPECT_FALSE(first.is_human_managed(true, found));
    EXPECT_EQ(found, staff.get());
}

namespace {

// A club that notes whom it is asked to release.
class RELEASING_CLUB : public CLUB
{
public:
    // Removes the last entry whoever was named, which fits the person only while the side is
    // released from last to first.
    bool remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal) override
    {
        EXPECT_EQ(job, 1);
        EXPECT_TRUE(full_removal);
        released.push_back(person);
        TEAM *team = dynamic_cast<TEAM *>(side);
        team->get_players().remove(team->get_players().get_count() - 1, false, true);
        return true;
    }
    std::vector<PERSON *> released;
};

} // namespace

TEST(Teams, ReleaseTheirSquadLastToFirstAndCountTheirRealPlayers)
{
    RELEASING_CLUB club;
    TEAM side(TEAM_BASE::first_team, &club, 1);
    std::vector<std::unique_ptr<PERSON>> persons;
    // Kind 7 does not count as a real player, so the count is 2, yet all three persons must be
    // released.
    for (const int8_t kind : {2, 7, 2}) {
        persons.emplace_back(create_person(kind));
        STORED_REFERENCE<PLAYER> entry;
        entry.set(PERSON::as_player(persons.back().get()));
        side.get_players().add(entry);
    }
    EXPECT_EQ(side.count_real_players(), 2);
    side.release_all_players();
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(club.released.size(), 3u);
    EXPECT_EQ(club.released[0], persons[2].get());
    EXPECT_EQ(club.released[2], persons[0].get());
    EXPECT_EQ(side.get_players().get_count(), 0);
}

TEST(Teams, AReleasedManagerLosesHisContractAndHisPostAtTheSide)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    club.get_teams().add(&first);
    const std::unique_ptr<PERSON> manager(create_person(1));
    manager->set_club_team(&first);
    manager->set_club_job(16);
    CONTRACT *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    PERSON::as_actual_person(manager.get())->add_contract(contract);
    // The contract names the club as employer but is found through the side. It is checked before
    // the release, or the null afterwards would prove nothing.
    ASSERT_EQ(manager->get_contract_with(&first), contract);
    first.set_manager(manager.get());
    first.release_manager();
    EXPECT_EQ(first.get_manager(), nullptr);
    EXPECT_EQ(manager->get_contract_with(&first), nullptr);
    EXPECT_EQ(manager->get_club_team(), nullptr);
    // A second release finds no manager and must get by without one.
    first.release_manager();
}

TEST(Teams, AReleasedHumanManagerDropsOnlyHisLinksToTheClub)
{
    // The club and its side end with each call, while the manager belongs to the caller. The
    // release must therefore clear his team before the lambda returns, or he would keep a pointer
    // to a dead side.
    const auto release = [](PERSON &manager) {
        CLUB club;
        TEAM first(TEAM_BASE::first_team, &club, 1);
        club.get_teams().add(&first);
        ACTUAL_PERSON *real = PERSON::as_actual_person(&manager);
        // The three links differ only in kind, so the count returned tells how many kinds the
        // release left.
        for (const uint8_t kind : {1, 16, 40}) {
            RELATIONSHIP link;
            link.kind = kind;
            link.level = 5;
            EXPECT_TRUE(real->add_relationship(link));
        }
        manager.set_club_team(&first);
        first.set_manager(&manager);
        first.release_manager();
        EXPECT_EQ(manager.get_club_team(), nullptr);
        return real->get_relationship_count();
    };
    // Kinds 16 and 40 are about his surroundings at the club; kind 1 is his own.
    HUMAN_NON_PLAYER human;
    EXPECT_EQ(release(human), 1);
    EXPECT_EQ(human.get_relationship(0)->kind, 1);
    // Anyone else's links wait for his move out of the club.
    ACTUAL_NON_PLAYER staff;
    EXPECT_EQ(release(staff), 3);
}

TEST(Teams, ASideWearsItsOwnersKits)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    DB_COLOUR_PAIR kit;
    // The place in the array fixes the use: 0 is the foreground, 1 the background and 2 the trim.
    // Three different values show up any mix-up.
    kit.colours[0] = 0xFF102030u;
    kit.colours[1] = 0xFF405060u;
    kit.colours[2] = 0xFF708090u;
    club.get_kits().add(kit);
    EXPECT_EQ(first.get_kit_count(), 1);
    EXPECT_EQ(first.get_foreground_colour(0), 0xFF102030u);
    EXPECT_EQ(first.get_background_colour(0), 0xFF405060u);
    EXPECT_EQ(first.get_trim_colour(0), 0xFF708090u);
    // A kit the club does not have, and a side without an owner, show the defaults.
    TEAM ownerless;
    for (const TEAM *side : {&first, &ownerless}) {
        // The club has one kit, so index 1 is the first it lacks. The side without an owner
        // already fails at 0. Both must give white, black and grey.
        const int32_t n = side == &first ? 1 : 0;
        EXPECT_EQ(side->get_foreground_colour(n), 0xFFFFFFFFu);
        EXPECT_EQ(side->get_background_colour(n), 0xFF000000u);
        EXPECT_EQ(side->get_trim_colour(n), 0xFF808080u);
    }
    EXPECT_EQ(ownerless.get_kit_count(), 0);
}

TEST(Teams, ALinkOpensTheSideAndAsksForItsActions)
{
    TEAM side;
    side.set_index(17);
    PROPERTY_LIST properties;
    ASSERT_TRUE(side.get_link_properties(properties, 0));
    // Each event is a property list inside the list, and both name the side by its index, 17. Keys
    // and actions are four characters packed with the first in the highest byte: 0x74, 0x65, 0x61,
    // 0x6D read "team".
    const struct
    {
        uint32_t key;
        uint32_t action;
    } events[] = {{0x636C6B65u /* clke */, 0x4C494E4Bu /* LINK */},
                  {0x636F6E78u /* conx */, 0x47455441u /* GETA */}};
    for (const auto &e : events) {
        const PROPERTY_LIST &event = properties.get_value(e.key).get_property_list();
        EXPECT_EQ(event.get_value(0x6163746Eu /* actn */).get_unsigned_long(), e.action);
        EXPECT_EQ(event.get_value(0x7465616Du /* team */).get_long(), 17);
        EXPECT_EQ(event.get_value(0x65767467u /* evtg */).get_unsigned_long(), 0x7363726Eu /* scrn */);
    }
}

TEST(Teams, AClubSideIsBasedWhereItsFirstTeamPlays)
{
    NATION home;
    NATION abroad;
    CLUB club;
    club.set_nation(&home);
    TEAM first(TEAM_BASE::first_team, &club, 1);
    TEAM reserves(1, &club, 1);
    club.get_teams().add(&first);
    club.get_teams().add(&reserves);
    // Without a ground the reserves are based in the club's nation. A ground whose city has no
    // nation, as set next, changes nothing.
    EXPECT_EQ(reserves.get_based_nation(), &home);
    CITY city;
    STADIUM ground;
    ground.set_city(&city);
    first.set_stadium(&ground);
    EXPECT_EQ(reserves.get_based_nation(), &home);
    // Now the chain from first team to ground, city and nation is complete, and it goes before the
    // club's own nation.
    city.set_nation(&abroad);
    EXPECT_EQ(reserves.get_based_nation(), &abroad);
    NATIONAL_TEAM national(TEAM_BASE::first_team, &home, 1);
    EXPECT_EQ(national.get_based_nation(), &home);
}

TEST(Teams, SortByCityIdWithSidesWithoutACityLast)
{
    CLUB clubs[3];
    CITY cities[2];
    // The ids run against the order of the array, so sorting by position would give the wrong
    // result: 30 comes before 900.
    cities[0].set_unique_id(900);
    cities[1].set_unique_id(30);
    STADIUM grounds[2];
    grounds[0].set_city(&cities[0]);
    grounds[1].set_city(&cities[1]);
    TEAM far(TEAM_BASE::first_team, &clubs[0], 1);
    TEAM near(TEAM_BASE::first_team, &clubs[1], 1);
    TEAM homeless(TEAM_BASE::first_team, &clubs[2], 1);
    far.set_stadium(&grounds[0]);
    near.set_stadium(&grounds[1]);
    ARRAY<TEAM *, int32_t> list;
    // Added with the side that has no ground in front, so the sort has to move each of them.
    for (TEAM *team : {&homeless, &far, &near})
        list.add(team);
    list.sort(&TEAM::compare_by_city);
    EXPECT_EQ(list.get(0), &near);
    EXPECT_EQ(list.get(1), &far);
    EXPECT_EQ(list.get(2), &homeless);
}

TEST(Teams, AnHonoursEntryCrossesAMessageWhole)
{
    DATABASE database;
    ARRAY<int16_t, int16_t> years[3];
    years[0].add(2001);
    years[0].add(2004);
    years[2].add(1999);
    BYTE_STREAM stream;
    ASSERT_TRUE(TEAM::write_honours_entry(nullptr, years, stream, database));
    // The missing competition is stored as -1 in two bytes. Then come three lists, each a two-byte
    // count and its years, low byte first: 2001 is 0x07D1, stored as D1 07. The empty middle list
    // still writes its count of 0, or the third would be read as the second.
    const std::vector<uint8_t> expected = {0xFF, 0xFF, 0x02, 0x00, 0xD1, 0x07, 0xD4,
                                           0x07, 0x00, 0x00, 0x01, 0x00, 0xCF, 0x07};
    EXPECT_EQ(stream.bytes, expected);
    COMP *comp = nullptr;
    ARRAY<int16_t, int16_t> read[3];
    // Writing leaves the position at the end, so it is set back before the same stream is read.
    stream.position = 0;
    ASSERT_TRUE(TEAM::read_honours_entry(comp, read, stream, database));
    EXPECT_EQ(read[0].get_count(), 2);
    EXPECT_EQ(read[0].get(1), 2004);
    EXPECT_EQ(read[1].get_count(), 0);
    EXPECT_EQ(read[2].get(0), 1999);

    // A count beyond what the message holds fails before anything is read.
    std::vector<uint8_t> damaged = expected;
    // This is the low byte of the first count, which becomes 64. That would need 128 bytes of
    // years where only 10 are left.
    damaged[2] = 0x40;
    BYTE_STREAM cut(1, damaged);
    EXPECT_FALSE(TEAM::read_honours_entry(comp, read, cut, database));
}

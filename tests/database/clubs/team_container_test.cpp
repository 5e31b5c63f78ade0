/*
 * Exercises what clubs and nations share as holders of sides: adding sides, reputation, names,
 * kits, player lists, links to people and clubs, the choice of a judge and default rules. Tests
 * that call add_team work in a DATABASE, because a new side is filed in its team table and takes
 * its unique id from it. Elsewhere a CLUB and its TEAM objects stand on the stack and are joined
 * by hand: the side is given its owner and is also added to the owner's list.
 */
#include "database/clubs/team_container.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A club of the database's club table with sides of the given kinds, each filed in the
// team table, the first at its own ground.
CLUB *club_with_sides(DATABASE &database, std::initializer_list<int32_t> kinds, bool league_body = false)
{
    CLUB *club = league_body ? new LEAGUE_BODY_CLUB : new CLUB;
    database.get_table(table_ids::clubs)->add_record(club);
    for (const int32_t kind : kinds) {
        TEAM *side = new TEAM(kind, club, 1);
        database.get_table(table_ids::teams)->add_record(side);
        club->get_teams().add(side);
    }
    return club;
}

STADIUM *new_ground(DATABASE &database)
{
    auto *stadium = new STADIUM;
    database.get_table(table_ids::stadiums)->add_record(stadium);
    return stadium;
}

// Null for an index without a side and for a side that is not a TEAM.
TEAM *side_at(TEAM_CONTAINER &container, int32_t i)
{
    return dynamic_cast<TEAM *>(container.get_team(i));
}

} // namespace

TEST(TeamContainerSides, AClubStopsAtThreeSidesButALeagueBodyTakesMore)
{
    DATABASE database;
    CLUB *full = club_with_sides(database, {0, 1, 10});
    EXPECT_FALSE(full->add_team(database, 2));
    EXPECT_EQ(full->get_team_count(), 3);

    CLUB *body = club_with_sides(database, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
    // The new side takes 5000 and moves the counter on to 5001, so the next record gets a
    // different id.
    database.set_next_unique_id(5000);
    // The count before the call is the index the new side must get, since records are appended at
    // the end of the table.
    const int32_t teams_before = database.get_table(table_ids::teams)->get_count();
    ASSERT_TRUE(body->add_team(database, 11));
    ASSERT_EQ(body->get_team_count(), 11);
    TEAM *added = side_at(*body, 10);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->get_kind(), 11);
    EXPECT_EQ(added->get_owner(), body);
    EXPECT_EQ(added->get_attached(), 1);
    EXPECT_EQ(added->get_unique_id(), 5000);
    EXPECT_EQ(database.get_next_unique_id(), 5001);
    EXPECT_EQ(added->get_index(), teams_before);
    EXPECT_EQ(database.get_table(table_ids::teams)->get_record(teams_before), added);
}

// The ground of a new side is picked in order: the reserves' ground when it is not the first
// side's, else the stadium kept in a link of kind 23.
TEST(TeamContainerSides, ANewSideTakesTheReservesOtherGroundElseTheKeptOne)
{
    DATABASE database;
    STADIUM *home = new_ground(database);
    STADIUM *reserve_ground = new_ground(database);
    STADIUM *kept = new_ground(database);

    CLUB *club = club_with_sides(database, {0, 1});
    side_at(*club, 0)->set_stadium(home);
    side_at(*club, 1)->set_stadium(reserve_ground);
    ASSERT_TRUE(club->add_team(database, 10));
    EXPECT_EQ(side_at(*club, 2)->get_stadium(), reserve_ground);

    CLUB *single = club_with_sides(database, {0});
    side_at(*single, 0)->set_stadium(home);
    RELATIONSHIP ground_link;
    ground_link.kind = 23;
    ground_link.target_type = relationship_targets::stadium;
    ground_link.set_target(kept);
    RELATIONSHIP rival;
    rival.kind = 5;
    ASSERT_TRUE(single->add_link(rival) && single->add_link(ground_link));
    ASSERT_TRUE(single->add_team(database, 1));
    TEAM *reserves = side_at(*single, 1);
    ASSERT_NE(reserves, nullptr);
    EXPECT_EQ(reserves->get_stadium(), kept);
    // The kept ground is used up together with its link: two links went in, and the one left at
    // position 0 is of kind 5.
    ASSERT_EQ(single->get_link_count(), 1);
    EXPECT_EQ(single->get_link(0)->kind, 5);

    // A nation's new side is a national one.
    auto *nation = new NATION;
    database.get_table(table_ids::nations)->add_record(nation);
    ASSERT_TRUE(nation->add_team(database, 0));
    EXPECT_NE(dynamic_cast<NATIONAL_TEAM *>(nation->get_team(0)), nullptr);
    EXPECT_TRUE(nation->get_team(0)->is_national());
}

// change_reputation clamps the sum to the range 1 to 10000 and gives the result to the first team
// and the side of kind 2, while the side of kind 1 keeps its own value.
TEST(TeamContainerSides, ReputationMovesStayWithinOneAndTenThousand)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    TEAM reserves(1, &club, 1);
    TEAM a_team(2, &club, 1);
    for (TEAM *side : {&first, &reserves, &a_team})
        club.get_teams().add(side);
    // 5000 - 5000 gives 0 and is raised to 1; 9900 + 200 gives 10100 and is cut to 10000. Changes
    // of 70000 either way do not fit in 16 bits, hence the wider type for change.
    const struct
    {
        int16_t start;
        int32_t change;
        int16_t expected;
    } cases[] = {{5000, 250, 5250}, {5000, -5000, 1}, {300, -70000, 1}, {9900, 200, 10000}, {10000, 70000, 10000}};
    for (const auto &c : cases) {
        club.set_reputation(c.start);
        reserves.set_reputation(777);
        club.change_reputation(c.change);
        EXPECT_EQ(first.get_reputation(), c.expected) << c.start << " " << c.change;
        EXPECT_EQ(a_team.get_reputation(), c.expected) << c.start << " " << c.change;
        EXPECT_EQ(reserves.get_reputation(), 777);
    }

    // Without a first team the side of kind 2 speaks for the club; a club with neither, here one
    // with only a side of kind 11, falls back to 1500.
    CLUB a_team_only;
    TEAM only(2, &a_team_only, 1);
    only.set_reputation(3300);
    a_team_only.get_teams().add(&only);
    EXPECT_EQ(a_team_only.get_reputation(), 3300);
    CLUB youth_only;
    TEAM youth(11, &youth_only, 1);
    youth_only.get_teams().add(&youth);
    EXPECT_EQ(youth_only.get_reputation(), 1500);
}

// get_text returns the grammar code of the text it delivered, not of the form asked for: an empty
// nickname gives the short name with code 1, although nickname_grammar is 7.
TEST(TeamContainerNames, ShortLongAndTheClubsNicknameForms)
{
    CLUB club;
    club.long_name = "Harbury Wanderers Football Club";
    club.long_name_grammar = 3;
    club.short_name = "Harbury";
    club.short_name_grammar = 1;
    // Only the exact prefix "The " is taken off, capital T and space included: "The Herons"
    // becomes "Herons", while "Theatre Boys" and "the Herons" pass whole. An empty or null format
    // means the short name.
    const struct
    {
        const char *nickname;
        const char *format;
        const char *text;
        uint8_t grammar;
    } cases[] = {
        {"The Herons", "", "Harbury", 1},
        {"The Herons", nullptr, "Harbury", 1},
        {"The Herons", "short", "Harbury", 1},
        {"The Herons", "long", "Harbury Wanderers Football Club", 3},
        // "long" is looked for before "short".
        {"The Herons", "long_short", "Harbury Wanderers Football Club", 3},
        {"The Herons", "nickname", "The Herons", 7},
        {"The Herons", "nickname_no_the_english_only", "Herons", 7},
        {"Theatre Boys", "nickname_no_the_english_only", "Theatre Boys", 7},
        {"the Herons", "nickname_no_the_english_only", "the Herons", 7},
        {"", "nickname_no_the_english_only", "Harbury", 1},
        {"", "nickname", "Harbury", 1},
    };
    for (const auto &c : cases) {
        club.nickname = c.nickname;
        club.nickname_grammar = 7;
        RAW_STRING text;
        EXPECT_EQ(club.get_text(text, c.format), c.grammar) << c.nickname << " / " << (c.format ? c.format : "-");
        EXPECT_STREQ(text.get_text(), c.text) << c.nickname << " / " << (c.format ? c.format : "-");
    }
    EXPECT_STREQ(club.get_type_name(), "club");

    // A nation has no nickname: its short name stands in.
    NATION nation;
    nation.short_name = "Valdoria";
    nation.three_letter_code = "VAL";
    nation.nationality = "Valdorian";
    const struct
    {
        const char *format;
        const char *text;
    } nation_cases[] = {{"nickname", "Valdoria"}, {"3letter", "VAL"}, {"nationality", "Valdorian"}, {"", "Valdoria"}};
    for (const auto &c : nation_cases) {
        RAW_STRING text;
        nation.get_text(text, c.format);
        EXPECT_STREQ(text.get_text(), c.text) << c.format;
    }
}

// Version 89 stores two 16-bit colours for a kit (4 bytes), version 90 three (6 bytes). Without a
// stored trim the third colour repeats the first, so version 89 expects red again.
TEST(TeamContainerKits, ComeBackFromRgb555WithFullAlphaAndATrimBeforeVersion90)
{
    // Red and white: 0x7C00 and 0x7FFF; a trim of pure blue where a file holds one.
    const std::vector<uint8_t> two_colours = {0x00, 0x7C, 0xFF, 0x7F};
    const std::vector<uint8_t> three_colours = {0x00, 0x7C, 0xFF, 0x7F, 0x1F, 0x00};
    // Each 5-bit channel moves to the top of its byte: red 31 in 0x7C00 becomes 31 * 8 = 248, or
    // 0xF8, and alpha is set to FF. Full white therefore loads as 0xFFF8F8F8, not 0xFFFFFFFF.
    const struct
    {
        int16_t version;
        const std::vector<uint8_t> *bytes;
        uint32_t trim;
    } cases[] = {{89, &two_colours, 0xFFF80000u}, {90, &three_colours, 0xFF0000F8u}};
    for (const auto &c : cases) {
        BYTE_STREAM stream(1, *c.bytes);
        DB_COLOUR_PAIR kit;
        ASSERT_TRUE(kit.read(stream, c.version)) << c.version;
        EXPECT_EQ(stream.position, static_cast<int32_t>(c.bytes->size())) << c.version;
        EXPECT_EQ(kit.colours[0], 0xFFF80000u) << c.version;
        EXPECT_EQ(kit.colours[1], 0xFFF8F8F8u) << c.version;
        EXPECT_EQ(kit.colours[2], c.trim) << c.version;
    }
    // Every 15-bit value comes back as it went.
    for (uint32_t value = 0; value < 0x8000; ++value)
        ASSERT_EQ(DB_COLOUR_PAIR::to_rgb555(DB_COLOUR_PAIR::from_rgb555(static_cast<uint16_t>(value))), value);

    CLUB club;
    DB_COLOUR_PAIR kit;
    kit.colours[0] = 0xFF102030u;
    club.get_kits().add(kit);
    EXPECT_EQ(club.get_first_colour(0), 0xFF102030u);
    // One kit is in the list, so -1 and 1 both miss it; instead of failing, the getters answer
    // white, black and grey.
    for (const int32_t n : {-1, 1}) {
        EXPECT_EQ(club.get_first_colour(n), 0xFFFFFFFFu) << n;
        EXPECT_EQ(club.get_second_colour(n), 0xFF000000u) << n;
        EXPECT_EQ(club.get_third_colour(n), 0xFF808080u) << n;
    }
}

TEST(TeamContainerSides, QuestionsOverEverySide)
{
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    TEAM reserves(1, &club, 1);
    club.get_teams().add(&first);
    club.get_teams().add(&reserves);
    std::unique_ptr<PERSON> players[3] = {std::unique_ptr<PERSON>(create_person(person_kinds::actual_player)),
                                          std::unique_ptr<PERSON>(create_person(person_kinds::actual_player)),
                                          std::unique_ptr<PERSON>(create_person(person_kinds::actual_player))};
    // Membership is held twice, as an entry in the side's list and as the club team on the person.
    // Both are set here, and move_player_to_side has to change both together.
    const auto enter = [](TEAM &side, PERSON *person) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(PERSON::as_player(person));
        side.get_players().add(entry);
        person->set_club_team(&side);
    };
    enter(first, players[0].get());
    enter(first, players[1].get());
    enter(reserves, players[2].get());

    EXPECT_EQ(club.count_players(true), 3);
    ARRAY<PERSON *, int32_t> *list = new STEP_ARRAY<PERSON *, int32_t, 4>;
    // The stray null must be gone afterwards: the list is emptied before it is filled, so position
    // 0 holds the first player and the count is 3.
    list->add(nullptr);
    EXPECT_EQ(club.fill_player_list(*list), 3);
    EXPECT_EQ(list->get(0), players[0].get());
    EXPECT_EQ(list->get(2), players[2].get());
    delete list;
    // The first argument is the room in the array: of three players, two are written and 2 is
    // returned.
    PERSON *two[2] = {};
    EXPECT_EQ(club.collect_players(2, two), 2);
    EXPECT_EQ(two[1], players[1].get());

    EXPECT_EQ(club.find_team_of_person(players[2].get()), &reserves);
    club.move_player_to_side(players[0].get(), 1);
    EXPECT_EQ(first.get_players().get_count(), 1);
    ASSERT_EQ(reserves.get_players().get_count(), 2);
    EXPECT_EQ(reserves.get_players().get(1).get(), PERSON::as_player(players[0].get()));
    EXPECT_EQ(players[0]->get_club_team(), &reserves);
    // No side of that kind: nothing moves.
    club.move_player_to_side(players[1].get(), 10);
    EXPECT_EQ(first.get_players().get_count(), 1);
    EXPECT_EQ(players[1]->get_club_team(), &first);

    EXPECT_EQ(club.get_team(2), nullptr);
    // Reports are cleared after the call with index 2, so the single report counted below comes
    // from index -1 alone.
    clear_captured_reports();
    EXPECT_EQ(club.get_team(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

// Each question about links looks at one kind: 1 for a favoured person, 2 for a disliked one, 6
// for a rival club, 50 for a job candidate. One person can carry several links, so liked has level
// 9 under one kind and 4 under another; a target without a matching link has level 0.
TEST(TeamContainerLinks, LevelsByKindAndTargetAndTheFewClubsOutsideTheirAssociation)
{
    CLUB club;
    CLUB rival;
    std::unique_ptr<PERSON> liked(create_person(person_kinds::actual_non_player));
    std::unique_ptr<PERSON> wanted(create_person(person_kinds::actual_non_player));
    // An index of -1 marks a record as removed, so live targets need another value before the drop
    // calls below run.
    liked->set_index(0);
    const auto link = [](uint8_t kind, uint8_t type, int8_t level, DATABASE_RECORD *target) {
        RELATIONSHIP made;
        made.kind = kind;
        made.target_type = type;
        made.level = level;
        made.set_target(target);
        return made;
    };
    club.add_link(link(1, relationship_targets::person, 9, liked.get()));
    club.add_link(link(2, relationship_targets::person, 4, liked.get()));
    club.add_link(link(6, relationship_targets::club, 12, &rival));
    club.add_link(link(50, relationship_targets::person, 0, wanted.get()));
    EXPECT_EQ(club.get_favoured_person_level(liked.get()), 9);
    EXPECT_EQ(club.get_disliked_person_level(liked.get()), 4);
    EXPECT_EQ(club.get_favoured_person_level(wanted.get()), 0);
    EXPECT_EQ(club.get_rival_level(&rival), 12);
    EXPECT_EQ(club.get_rival_level(&club), 0);
    EXPECT_TRUE(club.is_job_candidate(wanted.get()));
    EXPECT_FALSE(club.is_job_candidate(liked.get()));
    // Without an appointer a candidate cannot be rated: -10000, weighted by 1.2.
    int32_t best = -12000;
    // A candidate must beat best strictly: -12000 does not beat -12000, so nobody is returned.
    // Starting from -12001 he does, and best is raised to his rating.
    EXPECT_EQ(club.find_best_job_candidate(best, nullptr), nullptr);
    best = -12001;
    EXPECT_EQ(club.find_best_job_candidate(best, nullptr), wanted.get());
    EXPECT_EQ(best, -12000);

    club.remove_link(7);
    EXPECT_EQ(club.get_link_count(), 4);
    rival.set_index(1);
    wanted->set_index(2);
    club.drop_removed_persons();
    club.drop_removed_clubs_and_teams();
    EXPECT_EQ(club.get_link_count(), 4);
    // Both links to the removed person go, kinds 1 and 2, leaving two; the removed club then takes
    // its rival link along, leaving the candidate at position 0.
    liked->set_index(-1);
    club.drop_removed_persons();
    EXPECT_EQ(club.get_link_count(), 2);
    rival.set_index(-1);
    club.drop_removed_clubs_and_teams();
    ASSERT_EQ(club.get_link_count(), 1);
    EXPECT_EQ(club.get_link(0)->kind, 50);

    // The same club changes its answer with its unique id: three values match, their neighbour
    // 109134 does not. A nation with a matching id still answers false.
    const struct
    {
        int32_t unique_id;
        bool outside;
    } cases[] = {{109132, true}, {109133, true}, {4400013, true}, {109134, false}, {0, false}};
    for (const auto &c : cases) {
        club.set_unique_id(c.unique_id);
        EXPECT_EQ(club.is_outside_own_association(), c.outside) << c.unique_id;
    }
    NATION nation;
    nation.set_unique_id(109132);
    EXPECT_FALSE(nation.is_outside_own_association());
}

TEST(TeamContainerSides, WithoutAJudgeAbilityIsTheReferenceShareAndHalfTheAbility)
{
    struct ABLE_PLAYER : ACTUAL_PLAYER
    {
        int16_t get_current_ability() const override { return 120; }
        int16_t get_potential_ability() const override { return 171; }
    };
    // With no staff in the club nobody judges, so the player's real values are used: half of 120
    // is 60, half of 171 is 85 with the remainder dropped. The reference of 250 adds 2, and the
    // second argument picks current (0) or potential (1) ability.
    CLUB club;
    std::unique_ptr<PERSON> person(new ABLE_PLAYER);
    EXPECT_EQ(club.judge_player_ability(person.get(), 0, 250), 2 + 60);
    EXPECT_EQ(club.judge_player_ability(person.get(), 1, 250), 2 + 85);
    EXPECT_EQ(club.get_reputation_seen_by(person.get(), true), 1500);
}

// The candidates come from different places: physio and coach from lists of the side, the scout
// from a list of the club, the manager from set_manager. Physio and scout count without a job code
// being set here, while the coach is given one first.
TEST(TeamContainerSides, TheJudgeIsTheManagerElseACoachElseAScoutElseAPhysio)
{
    // Staff join from the last in line; each newcomer judges in place of those before him.
    ACTUAL_NON_PLAYER physio, scout, coach, manager;
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    club.get_teams().add(&first);
    const auto reference = [](NON_PLAYER *person) {
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(person);
        return entry;
    };
    EXPECT_EQ(club.get_judge(false), nullptr);
    first.get_physio_staff().add(reference(&physio));
    EXPECT_EQ(club.get_judge(false), &physio);
    club.get_scouts().add(reference(&scout));
    EXPECT_EQ(club.get_judge(false), &scout);
    coach.set_club_job(job_codes::coach);
    first.get_coaching_staff().add(reference(&coach));
    EXPECT_EQ(club.get_judge(false), &coach);
    first.set_manager(&manager);
    EXPECT_EQ(club.get_judge(false), &manager);
}

// Each band is checked at its lowest and highest value; the steps lie at 2500, 5250 and 7250. The
// second number moves just once, from 18 to 22 at 2500.
TEST(TeamContainerSides, SquadSizeGuideByReputation)
{
    const struct
    {
        int32_t reputation;
        int32_t first, second, third;
    } cases[] = {{0, 25, 18, 30},    {2499, 25, 18, 30}, {2500, 26, 22, 32},  {5249, 26, 22, 32},
                 {5250, 28, 22, 35}, {7249, 28, 22, 35}, {7250, 30, 22, 40}, {10000, 30, 22, 40}};
    for (const auto &c : cases) {
        int32_t first = 0, second = 0, third = 0;
        TEAM_CONTAINER::get_squad_size_guide(c.reputation, first, second, third);
        EXPECT_EQ(first, c.first) << c.reputation;
        EXPECT_EQ(second, c.second) << c.reputation;
        EXPECT_EQ(third, c.third) << c.reputation;
    }
}

TEST(TeamContainerRules, WithoutTransferRulesTheSeasonMonthIsJuneAndTheFlagIsSet)
{
    CLUB club;
    NATION nation;
    club.set_nation(&nation);
    // Months count from 0, so 5 is June. The casts give both pointers one type, which the braced
    // list of the loop needs.
    for (const TEAM_CONTAINER *container : {static_cast<const TEAM_CONTAINER *>(&club),
                                            static_cast<const TEAM_CONTAINER *>(&nation)}) {
        EXPECT_EQ(container->get_rules_season_month(), 5);
        EXPECT_EQ(container->get_rules_flag(), 1);
    }
}

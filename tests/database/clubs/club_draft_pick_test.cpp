/*
 * Checks how draft picks are worded, ordered, packed into relationship links and updated through
 * their clubs. Each test builds its own small league of two clubs with one first team each, and
 * makes picks that belong to the first of them. The description and sorting tests work on bare
 * picks, while the last test turns picks into links and back, then lets a club search its own and
 * other clubs' links.
 */
#include "database/clubs/club_draft_pick.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/relationship.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct LEAGUE
{
    // The clubs come before the teams because each TEAM is constructed with the address of its
    // club.
    COMP league;
    CLUB own_club;
    CLUB other_club;
    TEAM own{TEAM_BASE::first_team, &own_club, 1};
    TEAM other{TEAM_BASE::first_team, &other_club, 1};

    LEAGUE()
    {
        league.set_short_name("MLS");
        own.set_name("Harbury");
        other.set_name("Porth");
        own_club.short_name = "Harbury";
        own_club.long_name = "Harbury Wanderers";
        other_club.short_name = "Porth";
        other_club.long_name = "Porth Alder";
        own.set_division(&league);
        other.set_division(&league);
        own_club.get_teams().add(&own);
        other_club.get_teams().add(&other);
    }

    // Round and number count from zero, so round 0 is the 1st round. The result points at this
    // fixture's league and team, so the LEAGUE must outlive it.
    CLUB_DRAFT_PICK pick(uint8_t kind, uint8_t round, int8_t number)
    {
        CLUB_DRAFT_PICK p;
        p.draft_comp = &league;
        p.draft_kind = kind;
        p.round = round;
        p.pick = number;
        p.team = &own;
        return p;
    }
};

} // namespace

TEST(ClubDraftPick, DescribesItselfByModeOwnerAndPlace)
{
    LEAGUE l;
    const struct
    {
        // Number 4 reads "5th", but -3 reads "3rd": a negative number is the place itself, without
        // the step from zero. 100 stands for no known place and drops it from the text. Mode 0
        // gives everything, 1 only the competition and draft, 2 only round and place.
        uint8_t kind, round;
        int8_t pick;
        uint8_t mode;
        bool own;
        const char *text;
    } cases[] = {
        {0, 0, 4, 0, true, "5th pick in MLS Superdraft 1st round"},
        {0, 1, 100, 0, true, "MLS Superdraft 2nd round pick"},
        {1, 2, 0, 0, true, "1st pick in MLS Waiver Draft 3rd round"},
        {1, 0, 100, 0, true, "MLS Waiver Draft 1st round pick"},
        {0, 0, -3, 2, true, "3rd pick in 1st round"},
        {0, 1, 100, 2, true, "2nd round pick"},
        {0, 1, 100, 1, true, "MLS Superdraft"},
        {1, 1, 100, 1, false, "MLS Waiver Draft"},
    };
    for (const auto &c : cases) {
        const CLUB_DRAFT_PICK p = l.pick(c.kind, c.round, c.pick);
        RAW_STRING text;
        p.describe(text, c.mode, c.own ? &l.own : &l.other);
        EXPECT_STREQ(text.get_text(), c.text) << c.text;
    }
    // Seen by another team the holder is named first.
    for (const uint8_t mode : {0, 2}) {
        RAW_STRING text;
        l.pick(0, 1, 100).describe(text, mode, &l.other);
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(std::string(text.get_text()).rfind("Harbury", 0), 0u) << text.get_text();
        EXPECT_NE(std::string(text.get_text()).find("2nd round pick"), std::string::npos) << text.get_text();
    }
    // A mode outside 0 to 2 must leave the caller's text alone.
    RAW_STRING untouched("as it was");
    l.pick(0, 0, 1).describe(untouched, 3, &l.own);
    EXPECT_STREQ(untouched.get_text(), "as it was");
}

TEST(ClubDraftPick, SortsByCompetitionKindRoundAndPick)
{
    LEAGUE l;
    COMP other_league;
    other_league.set_short_name("NASL");
    other_league.set_long_name("Another League");
    CLUB_DRAFT_PICK a = l.pick(0, 1, 0);
    CLUB_DRAFT_PICK b = l.pick(0, 0, 7);
    CLUB_DRAFT_PICK waiver = l.pick(1, 0, 0);
    CLUB_DRAFT_PICK elsewhere = l.pick(1, 0, 0);
    elsewhere.draft_comp = &other_league;
    CLUB_DRAFT_PICK none = l.pick(1, 5, 5);
    none.draft_comp = nullptr;
    // Ascending order, each key outranking the later ones: no competition comes first despite
    // round 5, b (round 0, number 7) precedes a (round 1, number 0), and a precedes the waiver
    // pick of round 0 because its kind is lower.
    CLUB_DRAFT_PICK *order[] = {&none, &elsewhere, &b, &a, &waiver};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_LT(compare_draft_picks(&order[i], &order[i + 1]), 0) << i;
        EXPECT_GT(compare_draft_picks(&order[i + 1], &order[i]), 0) << i;
    }
    CLUB_DRAFT_PICK *same = &a;
    EXPECT_EQ(compare_draft_picks(&same, &same), 0);
}

TEST(ClubDraftPick, LinksCarryThePickAndClubsAddAndMoveThem)
{
    LEAGUE l;
    RELATIONSHIP link;
    link.kind = 5;
    // 7 is no draft kind, so the link keeps its 5.
    make_draft_pick_link(link, 7, &l.own, 1, 3);
    EXPECT_EQ(link.kind, 5);
    for (const uint8_t kind : {0, 1}) {
        make_draft_pick_link(link, kind, &l.own, 2, -4);
        EXPECT_EQ(link.kind, kind == 0 ? 13 : 21);
        EXPECT_EQ(link.target_type, relationship_targets::team);
        CLUB_DRAFT_PICK p;
        p.set_from_link(link);
        // The link was given only the team, whose division is this league.
        EXPECT_EQ(p.draft_comp, &l.league);
        EXPECT_EQ(p.draft_kind, kind);
        EXPECT_EQ(p.round, 2);
        EXPECT_EQ(p.pick, -4);
        EXPECT_EQ(p.team, &l.own);
    }

    // The pick of the club's own team is found among another club's links and moved back.
    ASSERT_TRUE(l.other_club.add_draft_pick(0, 0, 9));
    // Of the other kind, so it can't match the search for kind 0 below.
    ASSERT_TRUE(l.own_club.add_draft_pick(1, 0, 2));
    RELATIONSHIP traded;
    make_draft_pick_link(traded, 0, &l.own, 1, 100);
    ASSERT_TRUE(l.other_club.add_link(traded));
    ARRAY<CLUB *, int16_t> others;
    others.add(&l.other_club);
    l.own_club.set_draft_pick(&l.league, 0, 1, 6, &others);
    uint8_t position = 0;
    // Index 1 is the traded link, added after the club's own pick. It stays with this club and
    // only its number changes, from 100 to 6.
    RELATIONSHIP *moved = l.other_club.get_draft_pick(1, position);
    ASSERT_TRUE(moved);
    // Numbers may be negative, hence the signed cast.
    EXPECT_EQ(static_cast<int8_t>(moved->extra), 6);
    EXPECT_EQ(moved->target, &l.own);
    EXPECT_EQ(l.own_club.count_draft_picks(), 1);
    // None to be found: a new link of the club's own.
    l.own_club.set_draft_pick(&l.league, 0, 3, 1, &others);
    EXPECT_EQ(l.own_club.count_draft_picks(), 2);
    // The link's level holds the round.
    EXPECT_EQ(l.own_club.get_draft_pick(1, position)->level, 3);
}

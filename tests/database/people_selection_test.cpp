/*
 * Checks the rules that decide which persons a loaded world keeps, using facts filled in by hand
 * instead of a people file. The earlier tests take single rules: the quota of a nation, the quotas
 * for players and staff, and must_keep, which knows no quota. The later ones run PEOPLE_SELECTION,
 * where select is called for one person after another and an answer can depend on those kept
 * before, so the order of calls matters. Small helpers supply a nation, a person at a top club and
 * a generator with a fixed seed.
 */
#include "database/people_selection.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "foundation/random.h"

#include <gtest/gtest.h>

namespace {

using namespace people_selection;

SELECTION_NATION nation_of(int16_t reputation, int8_t standing, bool has_continent, bool flagged,
                           bool playable = false)
{
    // The continent's id is left at its default, so a test for which the continent itself matters
    // has to set it afterwards.
    SELECTION_NATION n;
    n.exists = true;
    n.reputation = reputation;
    n.standing = standing;
    n.playable = playable;
    n.has_continent = has_continent;
    n.continent_flagged = flagged;
    return n;
}

// A person at a club of the top league.
SELECTION_PERSON at_top_club(const SELECTION_NATION &nation)
{
    // Only the club and its league are filled in. The team, the club's nation and the role stay at
    // their defaults, and each test sets the role it is about.
    SELECTION_PERSON p;
    p.nation = nation;
    p.has_club = true;
    p.has_league = true;
    p.league_level = 0;
    return p;
}

RANDOM seeded()
{
    // A new generator from the same seed starts the same sequence again, so tests and cases do not
    // influence each other.
    return RANDOM(RANDOM_SEED(12345, 678));
}

} // namespace

TEST(PeopleSelection, QuotaGrowsWithReputationAndStanding)
{
    // One point of standing is worth 500 of reputation. In the negative case 30 - 500 = -470, and
    // -470 / 20 = -23.5 becomes -23, so a quota can fall below zero. A playable nation has a fixed
    // quota whatever its reputation, and a nation that does not exist has 0.
    const struct
    {
        SELECTION_NATION nation;
        uint8_t size;
        int32_t quota;
    } cases[] = {
        {nation_of(4000, 0, true, false), normal, 100}, // (4000 + 0) / 20 / 2
        {nation_of(4000, 0, true, true), normal, 200},  // a played continent: no halving
        {nation_of(4000, 0, false, false), normal, 20}, // no continent: a tenth
        {nation_of(4000, 2, true, true), small, 125},   // (4000 + 1000) / 20 / 2
        {nation_of(4000, -2, true, true), large, 300},  // (4000 - 1000) / 20 x 2
        {nation_of(30, -1, true, true), normal, -23},   // truncated toward zero
        {nation_of(10, 0, true, false, true), small, playable_quota},
        {SELECTION_NATION(), large, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nation_quota(c.nation, c.size), c.quota) << c.nation.reputation << " " << int(c.size);
}

TEST(PeopleSelection, PlayerQuotaCountsStepsOfTheNationsReputation)
{
    // (min(8000, 7500) - 4250) / 150 = 21 players by quota at a normal size.
    SELECTION_PERSON p = at_top_club(nation_of(8000, 0, true, true));
    p.is_player = true;
    p.player.current = 81;
    // Reputation is capped at 7500, and 3250 / 150 = 21.67 is cut to 21. With 20 players kept
    // there is room for one more; with 21 there is none.
    EXPECT_TRUE(keep_player_by_quota(p, 20, normal));
    EXPECT_FALSE(keep_player_by_quota(p, 21, normal));
    p.player.current = 80; // the bar is "above 80"
    EXPECT_FALSE(keep_player_by_quota(p, 0, normal));

    const struct
    {
        const char *what;
        // The lambdas capture nothing, which is what allows them to be stored as plain function
        // pointers.
        void (*change)(SELECTION_PERSON &);
        int32_t kept;
        uint8_t size;
        bool kept_by_quota;
    } cases[] = {
        {"no nation", [](SELECTION_PERSON &q) { q.nation = SELECTION_NATION(); }, 0, large, false},
        {"playable, below 1250", [](SELECTION_PERSON &q) { q.nation.playable = true; }, 1249, small, true},
        {"playable, 1250 kept", [](SELECTION_PERSON &q) { q.nation.playable = true; }, 1250, small, false},
        {"third figure 150", [](SELECTION_PERSON &q) { q.player.third = 150; }, 99, small, true},
        {"ability above 150", [](SELECTION_PERSON &q) { q.player.current = 151; }, 99, small, true},
        {"special potential", [](SELECTION_PERSON &q) { q.player.potential = -1; }, 99, normal, true},
        {"special potential, small", [](SELECTION_PERSON &q) { q.player.potential = -1; }, 99, small, false},
        {"small, continent not played, no top club",
         [](SELECTION_PERSON &q) {
             // A third figure of 150 is enough in the case above. Here it is not, because the
             // continent is not played and he has no top club.
             q.nation.continent_flagged = false;
             q.has_club = false;
             q.player.third = 150;
         },
         0, small, false},
    };
    for (const auto &c : cases) {
        // A reputation of 3000 is below the 4250 at which the steps begin, so it gives no places
        // by itself. Whoever is kept here owes it to the change made by his case.
        SELECTION_PERSON q = at_top_club(nation_of(3000, 0, true, true));
        q.is_player = true;
        c.change(q);
        EXPECT_EQ(keep_player_by_quota(q, c.kept, c.size), c.kept_by_quota) << c.what;
    }
}

TEST(PeopleSelection, StaffQuotaIsHalvedWithoutAContinentAndNeedsATopClub)
{
    // (10000 - 4250) / 500 = 11, halved to 5 when the nation has no continent.
    SELECTION_PERSON p = at_top_club(nation_of(10000, 0, false, false));
    p.is_staff = true;
    p.club_job_manager = true;
    EXPECT_TRUE(keep_staff_by_quota(p, 4, large));
    EXPECT_FALSE(keep_staff_by_quota(p, 5, large));
    p.nation.has_continent = true;
    p.nation.continent_flagged = true;
    // Staff reputation is not capped as that of players is: with a cap of 7500 the quota would be
    // 3250 / 500 = 6, and ten already kept would be too many.
    EXPECT_TRUE(keep_staff_by_quota(p, 10, large));
    EXPECT_FALSE(keep_staff_by_quota(p, 11, large));

    SELECTION_PERSON clubless = p;
    clubless.nation = nation_of(10000, 0, false, false);
    clubless.has_club = false;
    clubless.staff.third = 200;
    // Nobody has been kept yet and his third figure is 200, so only the missing club can turn him
    // down.
    EXPECT_FALSE(keep_staff_by_quota(clubless, 0, large));

    // A reputation of 1000 gives no quota, so his fifth figure alone keeps him, and only in a
    // large world.
    SELECTION_PERSON talented = at_top_club(nation_of(1000, 0, true, true));
    talented.is_staff = true;
    talented.staff.fifth = 160;
    EXPECT_TRUE(keep_staff_by_quota(talented, 0, large));
    EXPECT_FALSE(keep_staff_by_quota(talented, 0, normal));
}

TEST(PeopleSelection, PersonsKeptWhateverTheQuotas)
{
    const struct
    {
        const char *what;
        void (*make)(SELECTION_PERSON &);
        uint8_t size;
        bool kept;
    } cases[] = {
        {"large: playable nation", [](SELECTION_PERSON &p) { p.nation = nation_of(0, 0, true, false, true); },
         large, true},
        {"large: an international", [](SELECTION_PERSON &p) { p.caps = 1; }, large, true},
        {"large: team of a strong club",
         [](SELECTION_PERSON &p) {
             p.has_team = true;
             p.owner_first_team_reputation = 7000;
         },
         large, true},
        {"large: nobody", [](SELECTION_PERSON &) {}, large, false},
        {"normal: senior league",
         [](SELECTION_PERSON &p) { p.has_club = p.has_league = p.league_senior = true; }, normal, true},
        {"normal: third figure above 105",
         [](SELECTION_PERSON &p) {
             p.is_player = true;
             p.player.third = 106;
         },
         normal, true},
        {"small: potential -2",
         [](SELECTION_PERSON &p) {
             p.is_player = true;
             p.player.potential = -2;
         },
         small, true},
        {"small: staff at a club of a playable nation",
         [](SELECTION_PERSON &p) {
             // For staff the club's playable nation is enough. The next case shows that a player
             // in the same position needs a running league as well.
             p.is_staff = p.has_club = true;
             p.club_nation = nation_of(0, 0, true, true, true);
         },
         small, true},
        {"small: player at a club of a playable nation without a running league",
         [](SELECTION_PERSON &p) {
             p.is_player = p.has_club = true;
             p.club_nation = nation_of(0, 0, true, true, true);
             p.nation = nation_of(0, 0, true, true);
             // Continent 5 keeps a person at normal size, as a later case shows, but does not help
             // this player in a small world.
             p.nation.continent_id = 5;
         },
         small, false},
        {"small: a player of a playable nation without a club",
         [](SELECTION_PERSON &p) {
             p.is_player = true;
             p.nation = nation_of(0, 0, true, true, true);
         },
         small, true},
        {"normal: a player of a nation not played without a club",
         [](SELECTION_PERSON &p) {
             p.is_player = true;
             // High reputation and standing do not make up for a nation that is not played once
             // the person has no club.
             p.nation = nation_of(9000, 20, true, true);
         },
         normal, false},
        {"small: staff of a playable nation without a club",
         [](SELECTION_PERSON &p) {
             p.is_staff = true;
             p.nation = nation_of(0, 0, true, true, true);
         },
         small, true},
        {"normal: staff of a nation not played without a club",
         [](SELECTION_PERSON &p) {
             p.is_staff = true;
             p.nation = nation_of(9000, 20, true, true);
         },
         normal, false},

        {"normal: a nation of continent 5, which is played",
         [](SELECTION_PERSON &p) {
             p.nation = nation_of(0, 0, true, true);
             p.nation.continent_id = 5;
         },
         normal, true},
        {"normal: manager at a top club of a strong nation",
         [](SELECTION_PERSON &p) {
             p.is_staff = p.has_club = p.has_league = p.club_job_manager = true;
             p.staff.current = 81;
             p.club_nation = nation_of(0, 12, true, true);
             p.club_first_team_reputation = 7001;
         },
         normal, true},
        {"normal: nobody", [](SELECTION_PERSON &) {}, normal, false},
    };
    // Each case starts from a blank person and a fresh generator, so only what its function sets
    // can keep him.
    for (const auto &c : cases) {
        SELECTION_PERSON p;
        c.make(p);
        RANDOM random = seeded();
        EXPECT_EQ(must_keep(p, c.size, random), c.kept) << c.what;
    }
}

TEST(PeopleSelection, EveryPersonOfAPlayableNationIsKeptInALargeWorld)
{
    NATION nation;
    nation.set_playable(true);
    // The old count of 99 must be dropped when the nation's first person comes up, as the test
    // ends with 3.
    nation.set_kept_player_count(99);
    RANDOM random = seeded();
    PEOPLE_SELECTION selection(large, random);
    for (int32_t slot = 0; slot < 6; ++slot) {
        SELECTION_PERSON p;
        p.nationality = &nation;
        describe_nation(&nation, p.nation);
        // Even slots are players and odd ones staff, three of each. That gives 3 for each count of
        // the nation and 6 for each count of the selection.
        p.is_player = slot % 2 == 0;
        p.is_staff = !p.is_player;
        p.playing_data_index = p.non_playing_data_index = slot;
        EXPECT_TRUE(selection.select(p, slot)) << slot;
    }
    EXPECT_EQ(selection.get_quota(), playable_quota);
    // Each kept player counts twice: kept, and kept with his data.
    EXPECT_EQ(selection.get_players_kept(), 6);
    EXPECT_EQ(selection.get_staff_kept(), 6);
    EXPECT_EQ(nation.get_kept_player_count(), 3);
    EXPECT_EQ(nation.get_kept_staff_count(), 3);
}

TEST(PeopleSelection, ProtectedPlayersAndOfficialsOfNoteAreKept)
{
    NATION weak;
    CONTINENT continent;
    weak.set_continent(&continent);
    RANDOM random = seeded();
    PEOPLE_SELECTION selection(normal, random);
    // The slots are given out of order, and both must be found later. Protecting has to be
    // finished before the first call of select.
    selection.protect(7);
    selection.protect(2);
    selection.finish_protecting();

    SELECTION_PERSON player;
    player.nationality = &weak;
    describe_nation(&weak, player.nation);
    player.is_player = true;
    // The same facts are refused at slot 3 and accepted at 7 and 2, so protection depends on the
    // slot alone.
    EXPECT_FALSE(selection.select(player, 3));
    EXPECT_TRUE(selection.select(player, 7));
    EXPECT_TRUE(selection.select(player, 2));

    SELECTION_PERSON official = player;
    official.is_player = false;
    official.is_official = true;
    // 149 and 150 lie on either side of the bar for an official of note.
    official.official_standing = 149;
    EXPECT_FALSE(selection.select(official, 5));
    official.official_standing = 150;
    EXPECT_TRUE(selection.select(official, 5));
    // Without a nationality an official of note is not kept, and his group has no quota.
    official.nationality = nullptr;
    official.nation = SELECTION_NATION();
    EXPECT_FALSE(selection.select(official, 6));
    EXPECT_EQ(selection.get_quota(), 0);
}

TEST(PeopleSelection, QuotaPlayersAreOfferedOnlyWhileTheOthersOutnumberThem)
{
    // A quota of (4000 + 0) / 20 / 2 = 100. A quota player is offered his test while the
    // players kept are at most h x 100 / 100, h = 50 less the share (in percent) of kept
    // players the quota brought in; a large world offers every one.
    NATION nation;
    // The continent is not flagged as played, which is why the quota is halved to 100. A large
    // world doubles that to 200.
    CONTINENT continent;
    nation.set_continent(&continent);
    nation.set_nation_reputation(4000);
    SELECTION_PERSON by_quota;
    by_quota.nationality = &nation;
    describe_nation(&nation, by_quota.nation);
    by_quota.is_player = true;
    by_quota.player.current = 151;
    // With no ability and a potential of -2 he is kept without the quota. Such players lower the
    // share brought in by it and so make room for the next quota player.
    SELECTION_PERSON kept_anyway = by_quota;
    kept_anyway.player.current = 0;
    kept_anyway.player.potential = -2;

    // The second quota player is turned away at normal size because the first makes up the whole
    // share. After three others the limit is 25 x 100 / 100 = 25 against four kept, so the last
    // one is offered his test and passes.
    const SELECTION_PERSON *order[] = {&by_quota,    &by_quota,    &kept_anyway,
                                       &kept_anyway, &kept_anyway, &by_quota};
    const struct
    {
        uint8_t size;
        bool kept[6];
    } cases[] = {
        // h: 50, then 50 - 100 = 0 (none offered), then 50 - 50 = 0, and with four kept
        // of whom one by quota 50 - 25 = 25.
        {normal, {true, false, true, true, true, true}},
        // A special potential is a quota reason of its own in a large world.
        {large, {true, true, true, true, true, true}},
    };
    for (const auto &c : cases) {
        RANDOM random = seeded();
        PEOPLE_SELECTION selection(c.size, random);
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(selection.select(*order[i], i), c.kept[i]) << int(c.size) << " " << i;
        EXPECT_EQ(selection.get_quota(), c.size == normal ? 100 : 200);
    }
}

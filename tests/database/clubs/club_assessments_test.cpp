// A club's assessments and queries: its fame and aim, whom it can reach, who speaks for
// it, whom it may sign, and the small lists it keeps.
#include "../../foundation/file_fixture.h"
#include "../world_fixture.h"
#include "chairman_fixture.h"

#include "competitions/comp.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/playing_data.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

QV_DATE game_date()
{
    // Today is 10 July 2003 for these tests; expiry dates and duty days are chosen as before or on
    // it.
    QV_DATE date;
    date.set_date_and_time(600, 10, 7, 2003, 0);
    return date;
}

// A player of fixed reputations and age, who may hold the nationality the Basque clubs ask.
class REACH_PLAYER : public ACTUAL_PLAYER
{
public:
    // The date is ignored, so the age a test sets holds whatever the game date is.
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }
    int16_t get_home_reputation() const override { return home; }
    int16_t get_world_reputation() const override { return world; }
    // Answers for this one nation id and says no to any other, so setting the flag opens no other
    // nationality rule.
    bool has_other_nationality_id(int32_t nation_id) const override { return basque && nation_id == 114502; }
    uint8_t age = 30;
    int16_t home = 0;
    int16_t world = 0;
    bool basque = false;
};

class ClubAssessments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The club is not handed this database, yet its date decides which options and duty
        // entries of the club are past. It must be set before the club is asked.
        database.set_current_date(game_date());
        nation.football_standard = 10;
        nation.club_wealth_level = 1;
        nation.set_continent(&continent);
        nation.set_region(&region);
        // Most figures expected below are worked out from this reputation of 6000.
        first.set_reputation(6000);
        club.get_teams().add(&first);
        club.set_nation(&nation);
    }
    // The list holds the address of a fixture member, so it is emptied before the club is
    // destroyed. The side itself survives clear(false, true): tests add it again afterwards.
    void TearDown() override { club.get_teams().clear(false, true); }

    DATABASE database;
    CONTINENT continent;
    REGION region;
    NATION nation;
    CLUB club;
    TEAM first{TEAM_BASE::first_team, &club, 0};
};

TEST_F(ClubAssessments, TheScopeOfTheClubsFame)
{
    club.get_teams().clear(false, true);
    // The pairs around 9000 and 1500 show that a limit itself counts as reached: 9000 gives 1 but
    // 8999 gives 2, and 1500 gives 5 but 1499 gives 6. In the last row 57000 - 65536 = -8536, so a
    // reputation of 8000 passes a limit it would otherwise miss.
    const struct { bool side; int16_t reputation; uint8_t standard; float weight; int32_t scope; } cases[] = {
        // Without a side the reputation is 1500: local, or obscure when 1500 x g x f lies above it.
        {false, 0, 20, 0, 5},
        {false, 0, 20, 1.5f, 6},
        {true, 9000, 20, 0, 1},
        {true, 8999, 20, 0, 2},
        {true, 5000, 20, 0, 3},
        {true, 2500, 10, 0, 3},
        {true, 3000, 20, 0, 4},
        {true, 1500, 20, 0, 5},
        {true, 1499, 20, 0, 6},
        // A standard of 0 counts as 1.
        {true, 4999, 0, 0, 4},
        // Thresholds past 16 bits wrap: 19 x 3000 is read as -8536.
        {true, 8000, 20, 10, 4},
    };
    for (const auto &c : cases) {
        // Cleared on every turn so that the side is never listed twice and the rows without a side
        // start from an empty club.
        club.get_teams().clear(false, true);
        if (c.side)
            club.get_teams().add(&first);
        first.set_reputation(c.reputation);
        nation.football_standard = c.standard;
        continent.weight = c.weight;
        EXPECT_EQ(club.get_reputation_scope(), c.scope) << c.reputation << " " << int(c.standard) << " " << c.weight;
    }
    nation.set_continent(nullptr);
    // Without a nation there is neither standard nor weight to read, and 1500 still counts as
    // local.
    club.set_nation(nullptr);
    first.set_reputation(1500);
    EXPECT_EQ(club.get_reputation_scope(), 5);
}

TEST_F(ClubAssessments, ScopeAndStatusTexts)
{
    const char *const scopes[] = {"Obscure", "Worldwide", "Continental", "National", "Regional", "Local", "Obscure"};
    for (int32_t code = 0; code <= 6; ++code) {
        RAW_STRING text;
        CLUB::reputation_scope_text(code, text);
        EXPECT_STREQ(text.get_text(), scopes[code]) << code;
    }
    const char *const statuses[] = {"kept", "Professional", "Semi-Professional", "Amateur", "kept"};
    for (int32_t code = 0; code <= 4; ++code) {
        // The text starts filled to show that codes outside 1 to 3 leave it untouched. The scope
        // texts differ: both 0 and 6 write "Obscure".
        RAW_STRING text("kept");
        CLUB::club_status_text(code, text);
        EXPECT_STREQ(text.get_text(), statuses[code]) << code;
    }
}

TEST_F(ClubAssessments, TheReputationAimLiesBetweenTheReputationAnd10000)
{
    club.average_attendance = 20000;
    // An attendance of 20000 gives an aim of 6500, which exceeds the reputation of 6000 and so
    // stands.
    EXPECT_EQ(club.get_reputation_aim(), 6500);
    // Now 6500 would lie below the club's own reputation, so the reputation becomes the aim.
    first.set_reputation(7000);
    EXPECT_EQ(club.get_reputation_aim(), 7000);
    club.average_attendance = 100000;
    EXPECT_EQ(club.get_reputation_aim(), 10000);

    // An ambitious chairman: x = 1.1 on 6500, then 1.1 times that.
    first.set_reputation(6000);
    club.average_attendance = 20000;
    TEST_CHAIRMAN chairman(10, 14, 18);
    chairman.staff.attributes[9] = 10;
    ASSERT_TRUE(club.add_person(&chairman.person, job_codes::chairman, nullptr, nullptr, 255));
    // 6500 x 1.1 = 7150 and 7150 x 1.1 = 7865, which lies between 6000 and 10000, so neither bound
    // alters it.
    EXPECT_EQ(club.get_reputation_aim(), 7865);
}

TEST_F(ClubAssessments, WhichPlayersLieWithinReach)
{
    REACH_PLAYER player;
    player.set_nationality(&nation);
    // Domestic, aged 30: 1.35 x 6000.
    player.home = 8100;
    EXPECT_TRUE(club.is_within_reach(&player));
    player.home = 8101;
    EXPECT_FALSE(club.is_within_reach(&player));
    // The same 8101 that was out of reach at 30 is within reach at 25: a younger player widens the
    // limit.
    player.age = 25;
    EXPECT_TRUE(club.is_within_reach(&player));

    NATION abroad;
    abroad.set_unique_id(999);
    abroad.football_standard = 10;
    player.set_nationality(&abroad);
    // With R = 6000, status 1 gives g = 6000 and status 2 gives 3900; a wealth level of 2 halves
    // g. At age 30 the reach is then 2.3 x 3900 = 8970 or 2.3 x 3000 = 6900, the latter again just
    // missed. A reach of 0 marks a club that can get no one from abroad.
    const struct { uint8_t age; uint8_t status; uint8_t wealth; int32_t reach; } cases[] = {
        // The figures are reals: 2.3 x 6000 falls just short of 13800.
        {30, 1, 1, 13799}, // 2.3 g
        {25, 1, 1, 15000}, // 2.5 g
        {23, 1, 1, 12000}, // 2 g
        {30, 2, 1, 8970},  // g = 0.65 x 6000
        {30, 1, 2, 6899},  // g halved
        {30, 2, 2, 0},     // g = 1950, below 2750
    };
    for (const auto &c : cases) {
        player.age = c.age;
        club.set_status(c.status);
        nation.club_wealth_level = c.wealth;
        player.home = 4000;
        // Home and world reputation together make up exactly the reach, which must pass. The
        // second value lifts the sum by one, which must fail. Splitting the figure shows that
        // abroad both reputations count.
        player.world = int16_t(c.reach - 4000);
        EXPECT_EQ(club.is_within_reach(&player), c.reach > 0) << int(c.age) << " " << int(c.status);
        player.world = int16_t(c.reach - 3999);
        EXPECT_FALSE(club.is_within_reach(&player)) << int(c.age) << " " << int(c.status);
    }
    // Without a nation: 0.9 x R and no halving.
    club.set_status(1);
    // The nation still has wealth level 2 from the last row; taking it away is what ends the
    // halving. 0.9 x 6000 x 2.3 = 12420, which as a real falls just short, so 12419 is the last
    // sum within reach.
    club.set_nation(nullptr);
    player.age = 30;
    player.world = 12419 - 4000;
    EXPECT_TRUE(club.is_within_reach(&player));
    player.world = 12420 - 4000;
    EXPECT_FALSE(club.is_within_reach(&player));
}

TEST_F(ClubAssessments, InternationalDutyCountsNearADate)
{
    const QV_SHORT_DATE day(100, 2003);
    // Powers of two make each sum name its days. 14 = 2 + 4 + 8 stands for days 99 to 101 and 31
    // for days 98 to 102, so the larger second argument gives the narrower span. Day 103, worth
    // 32, is in neither.
    const uint8_t counts[] = {1, 2, 4, 8, 16};
    for (int32_t i = 0; i < 5; ++i)
        club.add_int_duty_count(QV_SHORT_DATE(int16_t(98 + i), 2003), counts[i]);
    club.add_int_duty_count(QV_SHORT_DATE(103, 2003), 32);
    EXPECT_EQ(club.count_int_duty_near(day, 3), 14);
    EXPECT_EQ(club.count_int_duty_near(day, 1), 31);
    // A byte count is held at 255, on one entry and over several.
    club.add_int_duty_count(day, 250);
    EXPECT_EQ(club.get_int_duty_counts().get_count(), 6);
    EXPECT_EQ(club.get_int_duty_counts().get_element_address(2)->count, 254);
    club.add_int_duty_count(day, 2);
    EXPECT_EQ(club.get_int_duty_counts().get_element_address(2)->count, 255);
    // The entries add up to 1 + 2 + 255 + 8 + 16 = 282, so the total needs a limit of its own
    // besides that of each entry.
    EXPECT_EQ(club.count_int_duty_near(day, 1), 255);
    // Today lies in July: only today's entry stays.
    club.add_int_duty_count(QV_SHORT_DATE(QV_SHORT_DATE(game_date()).get_day_of_year(), 2003), 1);
    club.drop_past_int_duty_counts();
    EXPECT_EQ(club.get_int_duty_counts().get_count(), 1);
}

TEST_F(ClubAssessments, WhichNationsTheClubMaySignFrom)
{
    REGION elsewhere;
    NATION near;
    near.set_region(&region);
    NATION far;
    far.set_region(&elsewhere);
    first.set_reputation(4999);
    EXPECT_TRUE(club.can_sign_from_nation(nullptr));
    EXPECT_TRUE(club.can_sign_from_nation(&nation));
    // Without finances the club counts as able to pay.
    EXPECT_TRUE(club.can_sign_from_nation(&far));
    EXPECT_FALSE(club.is_short_of_transfer_money());
    // 999999 is one short of what counts as able to pay, and 4999 one short of the reputation that
    // makes money irrelevant. A nation of the club's own region stays open even so.
    club.set_finance(new CLUB_FINANCE_BASE(999999));
    EXPECT_TRUE(club.can_sign_from_nation(&near));
    EXPECT_FALSE(club.can_sign_from_nation(&far));
    // Either condition is enough by itself: first the reputation reaches 5000 with too little
    // money, then the money reaches 1000000 with too little reputation.
    first.set_reputation(5000);
    EXPECT_TRUE(club.can_sign_from_nation(&far));
    first.set_reputation(4999);
    club.set_finance(new CLUB_FINANCE_BASE(1000000));
    EXPECT_TRUE(club.can_sign_from_nation(&far));
    club.set_finance(new CLUB_FINANCE_BASE(0));
    // Without a nation the club has no region to compare, so even an empty purse and a low
    // reputation close nothing.
    club.set_nation(nullptr);
    EXPECT_TRUE(club.can_sign_from_nation(&far));
}

TEST_F(ClubAssessments, FindingAnOptionDeletesEveryExpiredOne)
{
    REACH_PLAYER player;
    REACH_PLAYER other_player;
    // Persons in the person table.
    player.set_index(0);
    other_player.set_index(1);
    CLUB holder;
    CLUB later_holder;
    TEAM later_side{TEAM_BASE::first_team, &later_holder, 0};
    later_holder.get_teams().add(&later_side);
    // The expired options stand before, between and after the valid ones, and two of them concern
    // another player. This shows whether the search clears the whole list or stops at its match.
    auto *expired_before = new PLAYER_FIRST_OPTION_INFO(&other_player, &holder, 1, 1);
    expired_before->expiry_date = QV_SHORT_DATE(1, 2003);
    auto *wanted = new PLAYER_FIRST_OPTION_INFO(&player, &holder, 2, 1);
    auto *expired_match = new PLAYER_FIRST_OPTION_INFO(&player, &later_holder, 3, 1);
    expired_match->expiry_date = QV_SHORT_DATE(300, 2002);
    auto *later = new PLAYER_FIRST_OPTION_INFO(&player, &later_holder, 4, 1);
    auto *expired_after = new PLAYER_FIRST_OPTION_INFO(&other_player, &holder, 5, 1);
    // Day 189 falls shortly before 10 July, so this option has only just run out.
    expired_after->expiry_date = QV_SHORT_DATE(189, 2003);
    for (TRANSFER_INFO *info : {static_cast<TRANSFER_INFO *>(expired_before), static_cast<TRANSFER_INFO *>(wanted),
                                static_cast<TRANSFER_INFO *>(expired_match), static_cast<TRANSFER_INFO *>(later),
                                static_cast<TRANSFER_INFO *>(expired_after)})
        ASSERT_TRUE(club.add_transfer_info(info));

    // The first valid option is the result, but the walk goes on to the end of the list and
    // deletes the three expired entries. Their pointers must not be used after this call.
    EXPECT_EQ(club.find_first_option(&player, nullptr), wanted);
    ASSERT_EQ(club.get_transfer_info_count(), 2);
    EXPECT_EQ(club.get_transfer_info(0), wanted);
    EXPECT_EQ(club.get_transfer_info(1), later);
    // Naming a side narrows the search to options held by its club, so the first match is passed
    // over and the later one is returned.
    EXPECT_EQ(club.find_first_option(&player, &later_side), later);
    // later_side is destroyed before later_holder, so the club's list must let go of it first.
    later_holder.get_teams().clear(false, true);
}

TEST_F(ClubAssessments, BasqueClubsAcceptOnlyBasquePlayers)
{
    REACH_PLAYER player;
    ACTUAL_NON_PLAYER staff;
    for (const int32_t id : {1664, 109021, 6706369}) {
        club.set_unique_id(id);
        EXPECT_TRUE(club.is_basque_club()) << id;
        player.basque = false;
        EXPECT_FALSE(club.accepts_person(&player, job_codes::player)) << id;
        player.basque = true;
        EXPECT_TRUE(club.accepts_person(&player, job_codes::player)) << id;
    }
    // An id right beside a listed one shows that the rule goes by exact ids. The player refused
    // above is accepted here.
    club.set_unique_id(1665);
    EXPECT_FALSE(club.is_basque_club());
    player.basque = false;
    EXPECT_TRUE(club.accepts_person(&player, job_codes::player));
    // Any club: a player's job needs a player; other jobs need nothing.
    EXPECT_FALSE(club.accepts_person(&staff, job_codes::player | job_codes::manager));
    EXPECT_FALSE(club.accepts_person(nullptr, job_codes::player));
    EXPECT_TRUE(club.accepts_person(&staff, job_codes::manager));
    club.set_unique_id(1664);
    // The nationality rule applies to the player's job: a coach without it is accepted at a Basque
    // club.
    EXPECT_TRUE(club.accepts_person(&staff, job_codes::coach));
    // Accepting foreigners is a separate rule with its own club id; a Basque club passes it.
    EXPECT_TRUE(club.accepts_foreigners());
    club.set_unique_id(131137);
    EXPECT_FALSE(club.accepts_foreigners());
}

TEST_F(ClubAssessments, WhoSpeaksForTheClub)
{
    ACTUAL_NON_PLAYER manager;
    ACTUAL_NON_PLAYER assistant;
    ACTUAL_NON_PLAYER chairman;
    TEAM reserves{1, &club, 0};
    club.get_teams().add(&reserves);
    first.set_manager(&manager);
    // He sits with the reserves, not the first team, so finding him shows that the coaching lists
    // of the other sides are searched too.
    assistant.set_club_team(&reserves);
    assistant.set_club_job(job_codes::assistant_manager);
    STORED_REFERENCE<NON_PLAYER> listed;
    listed.set(&assistant);
    reserves.get_coaching_staff().add(listed);
    ASSERT_TRUE(club.add_person(&chairman, job_codes::chairman, nullptr, nullptr, 255));

    EXPECT_EQ(club.get_spokesperson(true), &manager);
    // With false the manager is passed over although he is in place, and the assistant speaks.
    EXPECT_EQ(club.get_spokesperson(false), &assistant);
    // Emptying the list is enough to lose the assistant, although his own club team and job are
    // unchanged. The chairman is next in line.
    reserves.get_coaching_staff().clear(false, true);
    EXPECT_EQ(club.get_spokesperson(true), &manager);
    EXPECT_EQ(club.get_spokesperson(false), &chairman);
    first.set_manager(nullptr);

    // A database that loaded no world holds no spare staff member; without a real person
    // to judge, a wanted player is worth the first team's reputation times 1000.
    CLUB bare;
    TEAM bare_first{TEAM_BASE::first_team, &bare, 0};
    bare.get_teams().add(&bare_first);
    bare_first.set_reputation(321);
    EXPECT_EQ(bare.get_spokesperson(true), nullptr);
    EXPECT_EQ(bare.judge_wanted_player_worth(nullptr, nullptr), 321000);
    bare.get_teams().clear(false, true);
    // The reserves are a local object and die with this test, so they leave the list here. The
    // first team stays for TearDown() to clear.
    club.get_teams().remove(1, false, true);
}

TEST_F(ClubAssessments, ApproachedPersonsAreKeptOnce)
{
    ACTUAL_NON_PLAYER person;
    EXPECT_FALSE(club.add_approached_person(nullptr));
    EXPECT_TRUE(club.add_approached_person(&person));
    // A repeated person is refused and not listed again, which is why a single removal is enough
    // to take him off.
    EXPECT_FALSE(club.add_approached_person(&person));
    EXPECT_EQ(club.get_approached_persons().get_count(), 1);
    EXPECT_TRUE(club.remove_approached_person(&person));
    EXPECT_FALSE(club.remove_approached_person(&person));
}

TEST_F(ClubAssessments, NamesMatchWithoutTheirAccents)
{
    club.long_name.assign_text("Club Atl\xE9tico Nordico");
    club.short_name.assign_text("Bilb\xE3o");
    // Accents and letter case are ignored, the words may come in any order, and the short name is
    // searched as well as the long one.
    EXPECT_TRUE(club.matches_search_text(RAW_STRING("atletico")));
    EXPECT_TRUE(club.matches_search_text(RAW_STRING("nordico club")));
    EXPECT_TRUE(club.matches_search_text(RAW_STRING("bilbao")));
    EXPECT_FALSE(club.matches_search_text(RAW_STRING("real")));
}

TEST_F(ClubAssessments, WhomTheClubNotices)
{
    REACH_PLAYER player;
    EXPECT_FALSE(club.is_person_noticed(nullptr));
    player.set_club_team(&first);
    // A player of the club itself is noticed with both reputations at 0, so no limit applies to
    // him.
    EXPECT_TRUE(club.is_person_noticed(&player));
    player.set_club_team(nullptr);

    // At home: 0.3 x 6000 less a twentieth of the first team's reputation and 200 for
    // scouts the club lacks leaves 1300, against 1.5 x his home reputation.
    player.set_nationality(&nation);
    // 1.5 x 866 = 1299 misses the limit of 1300, and 1.5 x 867 = 1300.5 passes it.
    player.home = 866;
    EXPECT_FALSE(club.is_person_noticed(&player));
    player.home = 867;
    EXPECT_TRUE(club.is_person_noticed(&player));
    // Ten caps for a nation of reputation 5000 lower the limit by 6 x 125.
    nation.set_nation_reputation(5000);
    player.set_international_caps(10);
    // The limit is now 1300 - 750 = 550: 1.5 x 366 = 549 fails and 1.5 x 367 = 550.5 passes.
    player.home = 366;
    EXPECT_FALSE(club.is_person_noticed(&player));
    player.home = 367;
    EXPECT_TRUE(club.is_person_noticed(&player));
    // The caps are taken back so that they do not lower the limits worked out below.
    player.set_international_caps(0);

    // Abroad: half the reputation, less 300 and 100, against his world reputation, which
    // must reach 1000 at all.
    NATION abroad;
    abroad.set_unique_id(999);
    player.set_nationality(&abroad);
    // The limit is 3000 - 300 - 100 = 2600: 1.5 x 1733 = 2599.5 fails and 1.5 x 1734 = 2601
    // passes.
    player.world = 1733;
    EXPECT_FALSE(club.is_person_noticed(&player));
    player.world = 1734;
    EXPECT_TRUE(club.is_person_noticed(&player));
    // Placed at another club he is measured against the home limit of 1300.
    CLUB other;
    TEAM other_first{TEAM_BASE::first_team, &other, 0};
    player.set_club_team(&other_first);
    // 1.5 x 999 = 1498.5 would clear the limit of 1300, so the refusal comes from the minimum
    // world reputation of 1000.
    player.world = 999;
    EXPECT_FALSE(club.is_person_noticed(&player));
    player.world = 1000;
    EXPECT_TRUE(club.is_person_noticed(&player));
    player.set_club_team(nullptr);
}

TEST_F(ClubAssessments, QualityPlayersStandAboveSevenTenthsOfTheReputation)
{
    // 0.7 x 6000 = 4200, by home reputation or 50 times ability.
    PLAYING_DATA data;
    REACH_PLAYER famous;
    famous.home = 4201;
    REACH_PLAYER able;
    // 85 x 50 = 4250 lies above 4200, while 84 x 50 is exactly 4200 and does not count: the limit
    // must be exceeded.
    able.set_current_ability(85);
    REACH_PLAYER short_of_both;
    short_of_both.home = 4200;
    short_of_both.set_current_ability(84);
    REACH_PLAYER without_data;
    without_data.home = 9000;
    for (REACH_PLAYER *player : {&famous, &able, &short_of_both, &without_data}) {
        // The player left without data has a home reputation of 9000 and still does not count as a
        // quality player.
        if (player != &without_data)
            player->set_playing_data(&data);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        first.get_players().add(entry);
    }
    // An empty reference in the squad must be skipped: the count without a condition below is 4,
    // not 5.
    first.get_players().add(STORED_REFERENCE<PLAYER>());
    // Starts at -1 so that the 0 expected afterwards proves the call writes it even when no player
    // is given.
    int16_t like = -1;
    EXPECT_EQ(club.count_quality_players(nullptr, like), 2);
    EXPECT_EQ(like, 0);
    EXPECT_EQ(club.count_players_matching(nullptr), 4);
    // The total matches the quality count, but the players differ: the test on reputation alone
    // drops the able player and takes in the one without data.
    EXPECT_EQ(club.count_players_matching([](PLAYER *player, const CLUB *) { return player->get_home_reputation() > 4200; }), 2);
    first.get_players().clear(false, true);
}

// A league whose level passes the league test.
class PLAYED_LEAGUE : public COMP
{
public:
    bool is_playable_level() const override { return true; }
};

TEST_F(ClubAssessments, TheSidesAndTheirStaff)
{
    TEAM reserves{1, &club, 0};
    TEAM b_side{3, &club, 0};
    TEAM youth{10, &club, 0};
    for (TEAM *side : {&reserves, &b_side, &youth})
        club.get_teams().add(side);
    EXPECT_EQ(club.get_reserve_team(), &reserves);
    EXPECT_EQ(club.get_b_team(), &b_side);
    EXPECT_EQ(club.get_youth_team(), &youth);

    // The youth team fills up to 20 real players, once the first team plays a league.
    REACH_PLAYER a;
    REACH_PLAYER b;
    for (REACH_PLAYER *player : {&a, &b}) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        youth.get_players().add(entry);
    }
    // No division means no vacancies, and neither does a competition that fails the league test.
    // With a playable league it is 20 - 2 = 18.
    EXPECT_EQ(club.get_youth_squad_vacancies(), 0);
    COMP unplayed;
    first.set_division(&unplayed);
    EXPECT_EQ(club.get_youth_squad_vacancies(), 0);
    PLAYED_LEAGUE league;
    first.set_division(&league);
    EXPECT_EQ(club.get_youth_squad_vacancies(), 18);

    ACTUAL_NON_PLAYER physio;
    ACTUAL_NON_PLAYER coach;
    ACTUAL_NON_PLAYER manager;
    STORED_REFERENCE<NON_PLAYER> listed;
    listed.set(&physio);
    reserves.get_physio_staff().add(listed);
    // The same physio is listed at two sides. The count and the collected list both hold him
    // twice, so duplicates are not merged.
    youth.get_physio_staff().add(listed);
    listed.set(&coach);
    b_side.get_coaching_staff().add(listed);
    youth.set_manager(&manager);
    EXPECT_EQ(club.count_physio_staff(), 2);
    EXPECT_EQ(club.count_coaching_staff(), 1);
    ARRAY<NON_PLAYER *, int32_t> physios;
    club.collect_physio_staff(physios);
    EXPECT_EQ(physios.get_count(), 2);
    ARRAY<PERSON *, int32_t> managers;
    // The result is 4, matching the number of sides, while the array holds the single manager
    // found. It must not be used as the length of the array.
    EXPECT_EQ(club.collect_managers(managers), 4);
    ASSERT_EQ(managers.get_count(), 1);
    EXPECT_EQ(managers.get(0), &manager);
    // The listed coach was never given the assistant's job, so being on a coaching list is not
    // enough to count here.
    EXPECT_EQ(club.count_assistant_managers(), 0);

    // A league run by a league body lends it its amount.
    EXPECT_EQ(club.get_league_body_amount(), -1);
    LEAGUE_BODY_CLUB body;
    body.money_amount = 777;
    league.set_league_body_club(&body);
    EXPECT_EQ(club.get_league_body_amount(), -1);
    league.set_transfer_flags(comp_flags::league_contracts);
    EXPECT_EQ(club.get_league_body_amount(), 777);
    // League, sides, players and manager are locals that die before TearDown() runs, so the links
    // to them are undone here and the first team is put back alone.
    first.set_division(nullptr);
    youth.set_manager(nullptr);
    youth.get_players().clear(false, true);
    club.get_teams().clear(false, true);
    club.get_teams().add(&first);
}

TEST_F(ClubAssessments, TransferObligationsByKind)
{
    REACH_PLAYER player;
    player.set_index(0);
    CLUB buyer;
    TEAM buyer_first{TEAM_BASE::first_team, &buyer, 0};
    buyer.get_teams().add(&buyer_first);
    CLUB former;
    auto *share = new NEXT_SALE_PERCENTAGE_INFO(&player, &former, 20);
    auto *buy_back = new PLAYER_BUY_BACK_INFO(&player, &buyer, 1000);
    ASSERT_TRUE(club.add_transfer_info(share));
    ASSERT_TRUE(club.add_transfer_info(buy_back));
    EXPECT_EQ(club.find_next_sale_share(&player), share);
    // Null accepts a buy-back held by any club. A side must belong to the club holding it: the
    // buyer's matches, the seller's own first team does not.
    EXPECT_EQ(club.find_buy_back(&player, nullptr), buy_back);
    EXPECT_EQ(club.find_buy_back(&player, &buyer_first), buy_back);
    EXPECT_EQ(club.find_buy_back(&player, &first), nullptr);
    EXPECT_EQ(club.get_transfer_info_count(), 2);

    // One set of squad-selection totals: a new one replaces the first.
    auto *old_totals = new CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO;
    auto *new_totals = new CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO;
    club.replace_squad_selection_totals(old_totals);
    club.replace_squad_selection_totals(new_totals);
    // The share, the buy-back and one set of totals make 3; a second set kept beside the first
    // would make 4.
    EXPECT_EQ(club.get_transfer_info_count(), 3);
    EXPECT_EQ(club.get_squad_selection_totals(), new_totals);
    club.remove_squad_selection_totals();
    EXPECT_EQ(club.get_squad_selection_totals(), nullptr);
    EXPECT_EQ(club.get_transfer_info_count(), 2);
    buyer.get_teams().clear(false, true);
}

// The spare staff member a loaded world keeps speaks for a club that has no one else.
class ClubSpokesperson : public FILE_FIXTURE
{
};

TEST_F(ClubSpokesperson, TheWorldsSpareStaffMemberSpeaksLast)
{
    const fs::path data = root / "database" / "data";
    fs::create_directories(data);
    const FOLDER folder(FOLDER::database_folder);
    {
        // The source exists just within this block, so the database loaded afterwards gets its
        // records from the files alone.
        DATABASE source;
        world_fixture::fill_world(source, true);
        source.set_current_date(game_date());
        ASSERT_TRUE(source.save_language_file(folder));
        ASSERT_TRUE(source.load_language_index(folder));
        ASSERT_TRUE(source.save_world(folder, false));
    }
    DATABASE loaded;
    int32_t count = 0;
    ASSERT_TRUE(loaded.load_world(folder, false, false, count, nullptr));
    ASSERT_TRUE(loaded.get_default_staff_member());

    NATION nation;
    CLUB club;
    club.set_nation(&nation);
    // Asking for a spokesperson also changes the spare staff member: he takes the nationality of
    // the club that asked and its first team, or no team when it has none.
    EXPECT_EQ(club.get_spokesperson(true), loaded.get_default_staff_member());
    EXPECT_EQ(loaded.get_default_staff_member()->get_nationality(), &nation);
    EXPECT_EQ(loaded.get_default_staff_member()->get_club_team(), nullptr);

    TEAM first{TEAM_BASE::first_team, &club, 0};
    club.get_teams().add(&first);
    // The same man is returned again, now placed at the newly added first team.
    EXPECT_EQ(club.get_spokesperson(true), loaded.get_default_staff_member());
    EXPECT_EQ(loaded.get_default_staff_member()->get_club_team(), &first);
    // He is a real person and judges the wanted player himself.
    club.get_teams().clear(false, true);
    // A negative worth cannot come from the rule of reputation times 1000, so it shows that he
    // judged the matter himself.
    EXPECT_EQ(club.judge_wanted_player_worth(nullptr, nullptr), -100000);
    // He belongs to the loaded database, which outlives the local side, so he must not keep
    // pointing at it.
    loaded.get_default_staff_member()->set_club_team(nullptr);
}

} // namespace

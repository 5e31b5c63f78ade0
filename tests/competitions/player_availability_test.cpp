// A real player's answers about playing: bans served over earlier fixtures, the order of
// the availability tests, loans, registration, the nations he may represent and his
// recent international appearances.
#include "cup_stage_world.h"
#include "schedule_world.h"

#include "competitions/discipline.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/squad_manager.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "database/persons/relationship.h"
#include "managers/transfers/transfer_manager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Replaces the permit answer with a flag that a test can switch on and off. Both arguments are
// ignored, so anything that depends on nations is decided in get_availability. The object is not
// handed to the player, so it has to stay alive while availability is asked.
class PERMIT_MANAGER : public TRANSFER_MANAGER
{
public:
    bool needs_work_permit(const PERSON *person, const TEAM_BASE *side) const override { return needed; }
    bool needed = false;
};

// A set that asks for registration 0, or one that asks for none.
FIXTURE_RULES *registration(uint8_t index, bool refusing)
{
    auto *rules = new FIXTURE_RULES(index);
    if (refusing)
        rules->set_registration_index(0);
    return rules;
}

// Adds to the schedule world a player of the test's own and a discipline rule for his bans.
// GoogleTest builds a new object for every test, so his bans, contracts and links do not carry
// over.
class PlayerAvailability : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        RULE_GROUP_SETTINGS *settings = group->get_settings();
        // The slot must exist before the rule goes into it, and the rule must be there before the
        // discipline code is set up. Rule 0 is the one that ban() names.
        settings->set_discipline_rules_count(1);
        settings->set_discipline_rules(new DISCIPLINE_RULES, 0);
        manager->get_discipline()->setup();
    }

    // A ban of the length in the competition, starting at once.
    void ban(int8_t matches, const COMP *comp)
    {
        auto *b = new PLAYER_BAN;
        b->rule = 0;
        b->matches = matches;
        b->matches_served = 0;
        // The date acts as the day the ban begins. One in 1900 lies before every fixture here,
        // while day 200 of 2001, used in the first test, lies after a match on day 105 and leaves
        // the ban not yet running.
        b->until_date = QV_SHORT_DATE(0, 1900);
        b->set_comp_scope(comp);
        ASSERT_TRUE(player.add_ban(b));
    }

    // The default day 99 of 2001 is also the date the availability tests ask about, so the fixture
    // falls on the day in question.
    FIXTURE fixture(ACTUAL_COMP *comp, TEAM_BASE *home, TEAM_BASE *away, int16_t day = 99)
    {
        FIXTURE f;
        f.competition = comp;
        f.home_team = home;
        f.away_team = away;
        f.date.assign_short_date(QV_SHORT_DATE(day, 2001));
        return f;
    }

    void hire(TEAM_CONTAINER *club, CONTRACT *contract)
    {
        contract->set_employer(club);
        player.add_contract(contract);
    }

    ACTUAL_PLAYER player;
};

// The list holds fixtures taken as played before the next one. A fixture of the ban's own
// competition serves one match on a copy of the ban: with a ban of 1, the cup match leaves 1 to
// serve, and the league match on day 100 brings it to 0.
TEST_F(PlayerAvailability, BansAreServedOnCopiesOverTheEarlierFixtures)
{
    ban(1, world->comps[0]);
    EXPECT_TRUE(player.is_suspended_for(world->comps[0], nullptr, nullptr));
    EXPECT_FALSE(player.is_suspended_for(world->comps[1], nullptr, nullptr)) << "another competition";
    EXPECT_FALSE(player.is_suspended_for(nullptr, nullptr, nullptr));

    FIXTURE played = fixture(world->comps[0], world->teams[0], world->teams[2], 100);
    FIXTURE other_comp = fixture(world->comps[1], world->teams[0], world->teams[2], 101);
    FIXTURE next = fixture(world->comps[0], world->teams[0], world->teams[3], 105);
    PLAYER::FIXTURE_LIST earlier;
    earlier.add(&other_comp);
    EXPECT_TRUE(player.is_suspended_for(world->comps[0], &next, &earlier)) << "a cup match serves no league ban";
    earlier.add(&played);
    EXPECT_FALSE(player.is_suspended_for(world->comps[0], &next, &earlier));
    EXPECT_EQ(player.get_ban(0)->matches_served, 0) << "his own ban is untouched";

    // Two matches need two fixtures; a ban for a time is not served by matches.
    player.get_ban(0)->matches = 2;
    EXPECT_TRUE(player.is_suspended_for(world->comps[0], &next, &earlier));
    // Length -1 marks a ban that runs by time. The league match is then listed twice, enough to
    // cover the earlier length of 2, and the ban holds all the same.
    player.get_ban(0)->matches = -1;
    earlier.add(&played);
    EXPECT_TRUE(player.is_suspended_for(world->comps[0], &next, &earlier));

    // A ban that has not started yet, and a competition that is switched off.
    player.get_ban(0)->until_date = QV_SHORT_DATE(200, 2001);
    EXPECT_FALSE(player.is_suspended_for(world->comps[0], &next, nullptr));
    // The ban has to be running again here; otherwise the next answer would be false because of
    // the date and say nothing about the switched-off competition.
    player.get_ban(0)->until_date = QV_SHORT_DATE(0, 1900);
    world->comps[0]->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_FALSE(player.is_suspended_for(world->comps[0], &next, nullptr));
}

// Loads the player with several obstacles at once, then asks, checks the reason and removes just
// that obstacle. The reasons come out as 5, 7, 9, 10, 6, 4 and last 1, so the size of a code says
// nothing about the order in which the tests run.
TEST_F(PlayerAvailability, TheTestsRunInOrderAndTheFirstThatFailsGivesTheReason)
{
    PERMIT_MANAGER transfers;
    TEAM *side = world->teams[0];
    TEAM *reserves = world->teams[1];
    TEAM *opponent = world->teams[3];
    TEAM *country = national[0];
    NATION other;
    other.set_unique_id(998);

    // Every reason at once; each is then taken away in the order of the tests.
    ban(1, world->comps[0]);
    player.set_status_flags(0x01);
    player.set_nationality(nation);
    hire(clubs[0], new FULL_CONTRACT);
    // A permit is needed from the start, yet the six steps and the clear answer after them pass
    // without reason 1, because player and employing club still share a nation.
    transfers.needed = true;
    // He is in another team of the club that owns the side, which by itself does not refuse him.
    // That team's match on day 99 does, with reason 9, until it is moved to day 98.
    player.set_club_team(reserves);
    reserves->set_match_date(QV_SHORT_DATE(99, 2001));
    player.add_linked_record(opponent, 1, 1);
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = QV_SHORT_DATE(99, 2001);
    injury->light_training_day = 5;
    injury->days_out = 10;
    ASSERT_TRUE(player.add_injury(injury));
    player.set_national_team(country);
    auto *block = new TEAM_FIXTURE_BLOCK;
    // Days 90 to 110 enclose day 99. The last step moves the end to day 95 through the same
    // pointer, so the block no longer covers the match although he is still in the national team.
    block->start_date = QV_SHORT_DATE(90, 2001);
    block->end_date = QV_SHORT_DATE(110, 2001);
    country->get_fixture_blocks().add(block);

    FIXTURE match = fixture(world->comps[0], side, opponent);
    const QV_SHORT_DATE date(99, 2001);
    const struct { uint8_t reason; std::function<void()> mend; } steps[] = {
        {5, [&] { player.remove_ban(player.get_ban(0)); }},
        {7, [&] { player.set_status_flags(0); }},
        {9, [&] { reserves->set_match_date(QV_SHORT_DATE(98, 2001)); }},
        {10, [&] { match.away_team = world->teams[2]; }},
        {6, [&] { player.remove_injury(0); }},
        {4, [&] { block->end_date = QV_SHORT_DATE(95, 2001); }},
    };
    for (const auto &step : steps) {
        // Starts at 0 each time, so a reason left by the step before cannot satisfy the check.
        uint8_t reason = 0;
        EXPECT_FALSE(player.get_availability(side, date, &match, reason, nullptr)) << int(step.reason);
        EXPECT_EQ(reason, step.reason);
        step.mend();
    }
    uint8_t reason = 0;
    EXPECT_TRUE(player.get_availability(side, date, &match, reason, nullptr));

    // A work permit is asked only of a player foreign to the side's nation whom its
    // owner employs.
    clubs[0]->set_nation(&other);
    // Reason 1 appears now that his nationality and his club's nation differ and the permit flag
    // is still on. Clearing the flag alone lets him play again, with the nations still different.
    EXPECT_FALSE(player.get_availability(side, date, &match, reason, nullptr));
    EXPECT_EQ(reason, 1);
    transfers.needed = false;
    EXPECT_TRUE(player.get_availability(side, date, &match, reason, nullptr));
    // The club outlives the local nation, so its own nation must go back before the test ends.
    clubs[0]->set_nation(nation);
    player.set_national_team(nullptr);
}

// The side's club employs him, but his club team belongs to another owner. The employer's team is
// refused with reason 8 and the team he is in accepts him, so the team assignment wins over the
// contract. Both calls pass no fixture, so this test does not depend on one.
TEST_F(PlayerAvailability, AClubTeamOfAnotherOwnerKeepsOutAPlayerTheSideEmploys)
{
    hire(clubs[0], new FULL_CONTRACT);
    player.set_club_team(world->teams[2]);
    uint8_t reason = 0;
    const QV_SHORT_DATE date(99, 2001);
    EXPECT_FALSE(player.get_availability(world->teams[0], date, nullptr, reason, nullptr));
    EXPECT_EQ(reason, 8);
    EXPECT_TRUE(player.get_availability(world->teams[2], date, nullptr, reason, nullptr));
}

// The table shows two independent permissions in loan_setting. Bit 0x01 lets him face the parent
// club: 0x02 fails against it, 0x03 passes. Bit 0x02 lets him play in the nation's cups: 0x01
// fails in the cup, 0x03 passes.
TEST_F(PlayerAvailability, ALoanDecidesWhetherHePlaysHisParentClubAndTheCups)
{
    TEST_COMP cup(300, comp_types::national_cup);
    cup.set_nation(nation);
    cup.set_rule_group(group);
    TEST_COMP regional(301, comp_types::regional_leagues);
    regional.set_nation(nation);
    regional.set_rule_group(group);
    // Same type as the cup but with no nation set, and that is what leaves it open to him under
    // 0x01.
    TEST_COMP continental(302, comp_types::national_cup);
    continental.set_rule_group(group);
    hire(clubs[1], new FULL_CONTRACT);
    auto *loan = new LOAN_CONTRACT;
    hire(clubs[0], loan);
    TEAM *side = world->teams[0];
    TEAM *parent = world->teams[2];

    const struct { uint8_t setting; ACTUAL_COMP *comp; TEAM *opponent; bool available; } cases[] = {
        {0x02, world->comps[0], parent, false},
        {0x02, world->comps[0], world->teams[3], true},
        {0x03, world->comps[0], parent, true},
        {0x01, &cup, world->teams[3], false},
        {0x01, &regional, world->teams[3], false},
        {0x01, world->comps[0], world->teams[3], true},
        {0x01, &continental, world->teams[3], true},
        {0x03, &cup, parent, true},
    };
    for (const auto &c : cases) {
        loan->loan_setting = c.setting;
        FIXTURE match = fixture(c.comp, c.opponent, side);
        uint8_t reason = 0;
        EXPECT_EQ(player.get_availability(side, QV_SHORT_DATE(99, 2001), &match, reason, nullptr), c.available)
            << int(c.setting) << " " << c.comp->get_unique_id();
        if (!c.available) {
            EXPECT_EQ(reason, 3);
        }
    }
}

// Asks twice in each step, once with the fixture and once with null. The first answer must give
// the expected reason; the second must accept him and leave the reason at 0, even while obstacles
// not yet mended remain.
TEST_F(PlayerAvailability, WithoutAFixtureOnlyTheFixtureFreeTestsRun)
{
    // Banned in the league, linked to the opponent and on a loan that keeps him from
    // playing his parent club: each of these needs the fixture to apply.
    ban(1, world->comps[0]);
    player.add_linked_record(world->teams[2], 1, 1);
    hire(clubs[1], new FULL_CONTRACT);
    auto *loan = new LOAN_CONTRACT;
    loan->loan_setting = 0;
    hire(clubs[0], loan);
    TEAM *side = world->teams[0];
    const QV_SHORT_DATE date(99, 2001);
    FIXTURE match = fixture(world->comps[0], world->teams[2], side);
    const struct { uint8_t reason; std::function<void()> mend; } steps[] = {
        {5, [&] { player.remove_ban(player.get_ban(0)); }},
        {10, [&] {
             // The search writes the link's position, which the removal then needs. If no link
             // were found, ASSERT_NE would leave this lambda before anything is removed.
             int8_t position = 0;
             ASSERT_NE(player.find_linked_record(world->teams[2], position), nullptr);
             player.remove_relationship(position);
         }},
        {3, [] {}},
    };
    for (const auto &step : steps) {
        uint8_t reason = 0;
        EXPECT_FALSE(player.get_availability(side, date, &match, reason, nullptr)) << int(step.reason);
        EXPECT_EQ(reason, step.reason);
        reason = 0;
        EXPECT_TRUE(player.get_availability(side, date, nullptr, reason, nullptr)) << int(step.reason);
        EXPECT_EQ(reason, 0);
        step.mend();
    }
}

// Duty from day 90 to 110 and a club team of another owner bind the club side and not the country.
// For the club, reason 8 hides reason 4 until he is moved into the side's own team, so the team
// test runs before the duty test.
TEST_F(PlayerAvailability, ANationalSideIsNeverRefusedForDutyOrAClubTeamElsewhere)
{
    TEAM *country = national[0];
    hire(clubs[0], new FULL_CONTRACT);
    player.set_club_team(world->teams[2]);
    player.set_national_team(country);
    auto *block = new TEAM_FIXTURE_BLOCK;
    block->start_date = QV_SHORT_DATE(90, 2001);
    block->end_date = QV_SHORT_DATE(110, 2001);
    country->get_fixture_blocks().add(block);
    const QV_SHORT_DATE date(99, 2001);
    FIXTURE international = fixture(world->comps[1], country, national[1]);
    FIXTURE league = fixture(world->comps[0], world->teams[0], world->teams[3]);

    uint8_t reason = 0;
    EXPECT_TRUE(player.get_availability(country, date, &international, reason, nullptr));
    EXPECT_TRUE(player.get_availability(country, date, nullptr, reason, nullptr));
    EXPECT_FALSE(player.get_availability(world->teams[0], date, &league, reason, nullptr));
    EXPECT_EQ(reason, 8);
    player.set_club_team(world->teams[0]);
    EXPECT_TRUE(player.get_availability(country, date, &international, reason, nullptr));
    EXPECT_FALSE(player.get_availability(world->teams[0], date, &league, reason, nullptr));
    EXPECT_EQ(reason, 4);
    player.set_national_team(nullptr);
}

TEST_F(PlayerAvailability, RegistrationFollowsTheCupRoundsSetOrTheLeaguesSettings)
{
    // The registration the refusing set asks for bars him at his club.
    FIXTURE_RULES::clear_registry();
    FIXTURE_RULES strict(0);
    // Adding a deadline gives the set its registration number. Numbers start at 0 once the
    // registry is cleared, and 0 is what registration() asks for and what the barring link carries
    // as its level.
    ASSERT_TRUE(strict.add_deadline_date(25, 0, 0, 31, 7, 2000, 0, nullptr));
    ASSERT_EQ(strict.get_registration_index(), 0);
    RELATIONSHIP barred;
    barred.kind = 28;
    barred.target_type = relationship_targets::club;
    barred.level = 0;
    barred.set_target(const_cast<CLUB *>(world->teams[0]->get_club()));
    ASSERT_TRUE(player.add_relationship(barred));

    RULE_GROUP_SETTINGS *sets = group->get_settings();
    sets->add_fixture_rule_sets(3);
    sets->set_fixture_rules(registration(0, false), 0);
    sets->set_fixture_rules(registration(1, true), 1);
    sets->set_fixture_rules(registration(2, false), 2);

    auto *comp = new CUP_COMP(310, comp_types::national_cup);
    world->database.get_table(table_ids::competitions)->add_record(comp);
    comp->set_rule_group(group);
    comp->set_nation(nation);
    CUP_SETTINGS *settings = CUP_STAGE_WORLD::make_settings({{1, 2}, {1, 0}});
    settings->get_round(0)->fixture_rules_index = 1;
    settings->get_round(1)->fixture_rules_index = 2;
    comp->next_settings = settings;
    ARRAY<TEAM *, int16_t> two;
    two.add(world->teams[0]);
    two.add(world->teams[2]);
    ASSERT_TRUE(comp->add_stage(new CUP_STAGE(0, two, nullptr, false), true));
    auto *league = new LEAGUE_STAGE(1, two, nullptr);
    auto *league_settings = new LEAGUE_SETTINGS;
    league_settings->team_count = 2;
    league_settings->fixture_rules_index = 1;
    league->set_table_settings(league_settings);
    ASSERT_TRUE(comp->add_stage(league, true));

    // Stage 0 takes its set from the cup round, stage 1 from the league settings. For {0, 1, 1}
    // round 1 names set 2 and he may play, though the league names set 1; for {1, 0, 0} the league
    // names set 0 and he may play, though cup round 0 names set 1.
    const struct { uint8_t stage; uint8_t round; uint8_t league_set; bool available; } cases[] = {
        {0, 0, 1, false}, // the first round's refusing set
        {0, 1, 1, true},  // the second round's set, whatever the league's
        {1, 0, 1, false}, // the league's refusing set, whatever the round
        {1, 1, 2, true},
        {1, 0, 0, true},
    };
    for (const auto &c : cases) {
        league_settings->fixture_rules_index = c.league_set;
        FIXTURE match = fixture(comp, world->teams[0], world->teams[2]);
        match.stage_index = c.stage;
        match.round_number = c.round;
        uint8_t reason = 0;
        EXPECT_EQ(player.get_availability(world->teams[0], QV_SHORT_DATE(99, 2001), &match, reason, nullptr),
                  c.available)
            << int(c.stage) << " " << int(c.round) << " " << int(c.league_set);
        EXPECT_EQ(reason, c.available ? 0 : 3);
    }
}

// Refusal needs two things together: a link of kind 28 and a number whose set insists on
// registration. Kinds 25 to 27 do not bar him, number 1 belongs to the lenient set, and neither 2
// nor -1 belongs to a set here.
TEST_F(PlayerAvailability, OnlyABarringLinkUnderAStrictRegistrationRefusesHim)
{
    FIXTURE_RULES::clear_registry();
    FIXTURE_RULES strict(0);
    FIXTURE_RULES lenient(1);
    auto *rules = new SQUAD_SELECTION_RULES;
    rules->set_options(SQUAD_SELECTION_RULES::no_registration_needed);
    lenient.set_rule_list(rules);
    ASSERT_TRUE(strict.add_deadline_date(25, 0, 0, 31, 7, 2000, 0, nullptr));
    ASSERT_TRUE(lenient.add_deadline_date(25, 0, 0, 31, 7, 2000, 0, nullptr));
    ASSERT_EQ(lenient.get_registration_index(), 1);

    const struct { int8_t number; int8_t link_kind; bool registered; } cases[] = {
        {0, 28, false}, {0, 25, true}, {0, 26, true}, {0, 27, true}, {0, -1, true},
        {1, 28, true},  {2, 28, true}, {-1, 28, true},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER someone;
        if (c.link_kind >= 0) {
            RELATIONSHIP link;
            link.kind = uint8_t(c.link_kind);
            link.target_type = relationship_targets::club;
            link.level = c.number;
            link.set_target(clubs[0]);
            ASSERT_TRUE(someone.add_relationship(link));
        }
        EXPECT_EQ(someone.is_registered_for(clubs[0], c.number), c.registered)
            << int(c.number) << " " << int(c.link_kind);
    }
}

TEST_F(PlayerAvailability, HeMayWorkInHisNationsAndAnywhereWithAPermit)
{
    NATION second;
    second.set_unique_id(999);
    nation->set_unique_id(5);
    player.set_nationality(nation);
    EXPECT_TRUE(player.may_work_in_nation(nation));
    EXPECT_FALSE(player.may_work_in_nation(&second));
    // Kinds 6 and 10 lie just outside the accepted range 7 to 9 and guard its two ends.
    for (const uint8_t kind : {6, 7, 8, 9, 10}) {
        ACTUAL_PLAYER linked;
        RELATIONSHIP link;
        link.kind = kind;
        link.target_type = relationship_targets::nation;
        link.set_target(&second);
        ASSERT_TRUE(linked.add_relationship(link));
        EXPECT_EQ(linked.may_work_in_nation(&second), kind >= 7 && kind <= 9) << int(kind);
    }
    // Any permit will do, whichever nation granted it.
    TRANSFER_MANAGER transfers;
    NATION granting;
    auto *permit = new WORK_PERMIT;
    permit->person_index = player.get_index();
    permit->nation = &granting;
    transfers.add_work_permit(permit, &player);
    EXPECT_TRUE(player.may_work_in_nation(&second));
    transfers.remove_work_permit(&player);
    EXPECT_EQ(player.get_flags() & person_flags::holds_work_permit, 0);
    EXPECT_FALSE(player.may_work_in_nation(&second));
}

// The 16 bits are a window over the nation's latest matches, with bit 0 for the newest. Marking
// match 40 sets bit 0; marking 42 shifts by 42 - 40 = 2 and sets bit 0 again, giving 0x0005.
TEST(InternationalAppearances, BitsFollowTheNationsMatchCount)
{
    NATION nation;
    ACTUAL_PLAYER player;
    player.set_nationality(&nation);
    player.mark_international_appearance(40);
    EXPECT_EQ(player.international_appearances, 0x0001);
    player.mark_international_appearance(42);
    EXPECT_EQ(player.international_appearances, 0x0005);
    EXPECT_EQ(player.international_match_number, 42);

    // Matches without him shift the bits on; 16 more clear them.
    nation.pool_figure = 45;
    // The count went from 42 to 45, so 0x0005 shifted by 3 is 0x0028, with two bits set. From 45
    // to 61 is a shift of 16, which empties the window.
    EXPECT_EQ(player.update_international_appearances(), 2);
    EXPECT_EQ(player.international_appearances, 0x0028);
    nation.pool_figure = 61;
    EXPECT_EQ(player.update_international_appearances(), 0);
    EXPECT_EQ(player.international_appearances, 0);

    // A gap of 16 or more, or a count below the stored one, starts again.
    for (const uint16_t number : {uint16_t(77), uint16_t(200), uint16_t(3)}) {
        // All bits are set beforehand so that an old bit surviving the restart would show. The
        // stored number goes from 61 to 77, a gap of exactly 16, then to 200, then back to 3.
        player.international_appearances = 0xFFFF;
        player.mark_international_appearance(number);
        EXPECT_EQ(player.international_appearances, 0x0001) << number;
    }
    nation.pool_figure = 1;
    player.international_appearances = 0xFFFF;
    EXPECT_EQ(player.update_international_appearances(), 0);
    EXPECT_EQ(player.international_match_number, 1);

    // Without a nationality nothing moves; the answer counts what is there.
    ACTUAL_PLAYER stateless;
    stateless.international_appearances = 0x0103;
    stateless.international_match_number = 9;
    EXPECT_EQ(stateless.update_international_appearances(), 3);
    EXPECT_EQ(stateless.international_match_number, 9);

    // With 6 or 13 caps the low 13 bits are filled, with 14 caps the low 14. With 5 caps the value
    // is left alone: 0x0002 comes back as it was.
    const struct { uint8_t caps; uint16_t before; uint16_t after; } fills[] = {
        {14, 0x0001, 0x3FFF}, {13, 0x0001, 0x1FFF}, {6, 0x0000, 0x1FFF}, {5, 0x0002, 0x0002},
    };
    for (const auto &c : fills) {
        ACTUAL_PLAYER capped;
        capped.set_international_caps(c.caps);
        capped.international_appearances = c.before;
        capped.fill_international_appearances();
        EXPECT_EQ(capped.international_appearances, c.after) << int(c.caps);
    }
}

} // namespace

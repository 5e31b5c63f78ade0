// A staff member's squad status advice: from his coach report at a human's team, from the
// shortlists' expectation elsewhere; and what a club expects of a person.
#include "managers/shortlists/squad_status_advice.h"

#include "managers/shortlists/shortlist_man.h"

#include "../people/staff_report_world.h"
#include "database/persons/human_non_player.h"
#include "report_capture.h"
#include "shortlist_world.h"

#include <climits>

using namespace shortlist_test;

namespace {

// A human manager runs the report world's team.
HUMAN_NON_PLAYER *hire_human(staff_report_world::WORLD &world)
{
    auto *human = new HUMAN_NON_PLAYER;
    world.add(table_ids::persons, human);
    human->set_club_team(world.team);
    world.team->set_manager(human);
    return human;
}

} // namespace

TEST(SquadStatusAdvice, AtAHumansTeamTheCoachReportDecides)
{
    constexpr int32_t out = INT_MAX;
    constexpr int32_t in = INT_MIN;
    // The levels of statuses 1-4 place his value in a band: all out of reach is the
    // lowest band, all within reach the highest.
    const struct
    {
        const char *label;
        int32_t age;
        int32_t levels[4];
        uint8_t status;
    } cases[] = {
        {"26, lowest band", 26, {out, out, out, out}, 7},
        {"26, second band", 26, {out, out, out, in}, 4},
        {"26, middle band", 26, {out, out, in, in}, 3},
        {"26, fourth band", 26, {out, in, in, in}, 2},
        {"26, highest band", 26, {in, in, in, in}, 1},
        {"22, middle band", 22, {out, out, in, in}, 3},
        {"19, middle band", 19, {out, out, in, in}, 5},
        {"21, second band", 21, {out, out, out, in}, 4},
        {"19, second band", 19, {out, out, out, in}, 5},
        {"22, lowest band, no potential", 22, {out, out, out, out}, 7},
        {"19, lowest band, some potential", 19, {out, out, out, out}, 6},
        {"22, fourth band", 22, {out, in, in, in}, 2},
    };
    for (const auto &c : cases) {
        staff_report_world::WORLD world;
        hire_human(world);
        std::copy(std::begin(c.levels), std::end(c.levels), world.team->levels);
        ACTUAL_NON_PLAYER *coach = world.add_staff(100);
        ACTUAL_PLAYER *player = world.add_player({.age = c.age});
        EXPECT_EQ(get_recommended_squad_status(coach, player, world.team), c.status) << c.label;
    }

    // A coach without a team cannot judge: a report of none of the bands is Backup.
    staff_report_world::WORLD world;
    hire_human(world);
    ACTUAL_NON_PLAYER *coach = world.add_staff(100);
    coach->set_club_team(nullptr);
    clear_captured_reports();
    EXPECT_EQ(get_recommended_squad_status(coach, world.add_player({.age = 22}), world.team), 4);
    EXPECT_EQ(count_captured_reports("COACH::rate_player() - Invalid p_team"), 1);
    EXPECT_EQ(get_recommended_squad_status(coach, nullptr, world.team), 4);
    EXPECT_EQ(get_recommended_squad_status(coach, world.add_player({}), nullptr), 4);
}

TEST(SquadStatusAdvice, WithoutShortlistsAComputerTeamGetsBackup)
{
    staff_report_world::WORLD world;
    // Levels all within reach: a coach report would say Key Player.
    std::fill(std::begin(world.team->levels), std::end(world.team->levels), INT_MIN);
    ACTUAL_NON_PLAYER *coach = world.add_staff(100);
    ASSERT_EQ(get_shortlist_man(), nullptr);
    EXPECT_EQ(get_recommended_squad_status(coach, world.add_player({}), world.team), 4);
}

class ExpectedSquadStatus : public SHORTLIST_WORLD
{
protected:
    void SetUp() override
    {
        SHORTLIST_WORLD::SetUp();
        club = add_club(5000);
        other = add_club(6000);
        shortlists.setup(true);
    }

    // A player of the other club of the age and reputations.
    TEST_PLAYER *outsider(int32_t age, int16_t national, int16_t local = 1000, int16_t ability = 120)
    {
        TEST_PLAYER *player = add_player(other);
        player->set_date_of_birth(QV_SHORT_DATE(1, 0, static_cast<uint16_t>(2004 - age), 0));
        player->set_current_reputation(national);
        player->set_home_reputation(local);
        player->set_current_ability(ability);
        return player;
    }

    CLUB *club = nullptr;
    CLUB *other = nullptr;
};

TEST_F(ExpectedSquadStatus, AComputerTeamsAdviceIsTheShortlistsExpectation)
{
    TEST_PLAYER *player = outsider(26, 1000);
    CLUB_SHORTLIST &slots = give_slots(club, 2);
    slots.entries[1].holder = player->get_index();
    slots.entries[1].target = player->get_index();
    slots.entries[1].squad_status = 2;
    auto *coach = new ACTUAL_NON_PLAYER;
    coach->set_unique_id(next_id++);
    database.get_table(table_ids::persons)->add_record(coach);
    coach->set_club_team(first_team(club));

    EXPECT_EQ(shortlists.get_expected_squad_status(first_team(club), player), 2);
    EXPECT_EQ(get_recommended_squad_status(coach, player, first_team(club)), 2);
    // Held but wanted no more: Backup.
    slots.entries[1].target = -1;
    EXPECT_EQ(get_recommended_squad_status(coach, player, first_team(club)), 4);
    // A person who does not play is always Backup.
    EXPECT_EQ(shortlists.get_expected_squad_status(first_team(club), coach), 4);
}

TEST_F(ExpectedSquadStatus, AnotherClubsPlayerByHowWellHeIsKnown)
{
    // The club's reputation is 5000.
    const struct
    {
        const char *label;
        int32_t age;
        int16_t national, local, ability;
        uint8_t status;
    } cases[] = {
        {"known above the club", 26, 5001, 1000, 120, 1},
        {"famous at home", 26, 3751, 7251, 120, 1},
        {"known above the club, young", 23, 5001, 1000, 120, 2},
        {"known above the club, old and fading", 32, 5001, 1000, 99, 2},
        {"known above the club, old and able", 32, 5001, 1000, 100, 1},
        {"at the club's level", 26, 5000, 1000, 120, 2},
        {"at the club's level, young", 23, 4751, 1000, 120, 3},
        {"a step below", 26, 4251, 1000, 120, 3},
        {"a step below, young", 23, 4251, 1000, 120, 5},
        {"a step below, old", 32, 4251, 1000, 120, 4},
        {"far below", 26, 4250, 1000, 120, 4},
        {"far below, young", 23, 4250, 1000, 120, 6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortlists.get_expected_squad_status(first_team(club),
                                                       outsider(c.age, c.national, c.local, c.ability)),
                  c.status)
            << c.label;

    // His own club without a judge cannot say; with one, a player of no character at all
    // is a troublemaker it does not need. A team without a club does not want him.
    TEST_PLAYER *own = outsider(26, 9000);
    EXPECT_EQ(shortlists.get_expected_squad_status(first_team(other), own), 4);
    auto *manager = new ACTUAL_NON_PLAYER;
    manager->set_unique_id(next_id++);
    database.get_table(table_ids::persons)->add_record(manager);
    first_team(other)->set_manager(manager);
    EXPECT_EQ(shortlists.get_expected_squad_status(first_team(other), own), 7);
    TEAM loose;
    EXPECT_EQ(shortlists.get_expected_squad_status(&loose, outsider(26, 9000)), 7);
}

TEST_F(ExpectedSquadStatus, AClubServantHasPlayed200TimesWhereHisTotalsAreKept)
{
    // Loyal, 31 and five years at the club, of steady character: Backup as a servant, and
    // without playing time Not Needed otherwise.
    class STEADY_PLAYER : public TEST_PLAYER
    {
    public:
        uint8_t get_attribute_5() const override { return 10; }
        uint8_t get_attribute_6() const override { return 10; }
        uint8_t get_attribute_7() const override { return 10; }
    };
    auto *manager = new ACTUAL_NON_PLAYER;
    manager->set_unique_id(next_id++);
    database.get_table(table_ids::persons)->add_record(manager);
    first_team(other)->set_manager(manager);
    const struct { const char *what; int32_t appearances; uint8_t status; } cases[] = {
        {"no totals kept", -1, 4},
        {"199 appearances", 199, 7},
        {"200 appearances", 200, 4},
    };
    for (const auto &c : cases) {
        auto *servant = new STEADY_PLAYER;
        servant->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(servant);
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(other);
        servant->add_contract(contract);
        servant->set_club_team(first_team(other));
        servant->set_club_team_date(QV_SHORT_DATE(1, 0, 1999, 0));
        servant->set_date_of_birth(QV_SHORT_DATE(1, 0, 1973, 0));
        if (c.appearances >= 0)
            servant->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_appearances] =
                static_cast<int16_t>(c.appearances);
        EXPECT_EQ(shortlists.get_expected_squad_status(first_team(other), servant), c.status) << c.what;
    }
}

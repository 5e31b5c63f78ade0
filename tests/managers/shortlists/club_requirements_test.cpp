// A computer club's requirements: the slot templates, size classes, need levels, the
// sharing of the budgets and the order of the searches a review starts.
#include "../../competitions/comp_fixture.h"
#include "shortlist_world.h"

#include "database/persons/job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace shortlist_test;

namespace {

// The shortlists with the searches of a review recorded instead of run.
class RECORDING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void get_playing_staff_for_position(TEAM *, SHORTLIST_ENTRY &entry, const PERSON *, int32_t minimum_fit,
                                        bool no_fee_limit, int32_t *) override
    {
        calls.push_back(std::string(no_fee_limit ? "free" : "transfer") + " " + std::to_string(minimum_fit) +
                        " mode " + std::to_string(entry.search_mode));
    }
    void get_playing_staff_for_position_loan(TEAM *, uint8_t &loan_kind, SHORTLIST_ENTRY &, const PERSON *,
                                             int32_t *) override
    {
        loan_kind = 0;
        calls.push_back("loan");
    }
    void find_staff_for_role(TEAM *, uint8_t job, int32_t, int32_t &target, const PERSON *) override
    {
        target = -1;
        calls.push_back("staff " + std::to_string(job));
    }
    std::vector<std::string> calls;
};

// A goalkeeper worth a great deal in goal and little anywhere else.
class KEEPER : public TEST_PLAYER
{
public:
    KEEPER() { ratings[0] = 20; }
    int32_t get_value_to_club(uint16_t position, uint32_t, TEAM_BASE *, NON_PLAYER *, const int32_t *, int32_t,
                              int64_t, int64_t, int32_t, uint16_t, int32_t) const override
    {
        return position & 0x1 ? 1000000 : -1000000;
    }
    uint8_t get_age(const QV_SHORT_DATE *) const override { return 26; }
};

class ClubRequirements : public SHORTLIST_WORLD
{
protected:
    // A manager who prefers the formation runs the club's first team.
    ACTUAL_NON_PLAYER *give_manager(CLUB *club, uint8_t formation = 3)
    {
        auto *manager = new ACTUAL_NON_PLAYER;
        manager->set_unique_id(next_id++);
        manager->set_preferred_formation(formation);
        database.get_table(table_ids::persons)->add_record(manager);
        first_team(club)->set_manager(manager);
        return manager;
    }

    static SHORTLIST_ENTRY slot(uint8_t status, uint16_t flags, int32_t wage_level, int32_t cover)
    {
        SHORTLIST_ENTRY entry;
        entry.squad_status = status;
        entry.position_flags = flags;
        entry.wage_level = wage_level;
        entry.cover = cover;
        return entry;
    }
};

} // namespace

TEST_F(ClubRequirements, FullTemplateByFormation)
{
    CLUB_SHORTLIST list;
    list.count = 39;
    list.entries.assign(39, SHORTLIST_ENTRY());
    list.formation = 9;
    SHORTLIST_MAN::fill_requirement_template(list);
    // Formation 9: two reserve goalkeepers, a defender and a midfielder, no attacker.
    const uint16_t reserves[4] = {0x1, 0x1, 0x4, 0x10};
    for (int32_t i = 21; i < 25; ++i)
        EXPECT_EQ(list.entries[i].position_flags, reserves[i - 21]) << i;
    EXPECT_EQ(list.entries[0].position_flags, 0x1);
    EXPECT_EQ(list.entries[1].position_flags, 0x2204);

    const uint8_t staff[14] = {16, 20, 2, 2, 2, 2, 2, 12, 12, 14, 14, 14, 14, 14};
    for (int32_t i = 25; i < 39; ++i) {
        EXPECT_EQ(list.entries[i].job, staff[i - 25]) << i;
        EXPECT_EQ(list.entries[i].squad_status, 1) << i;
        EXPECT_EQ(list.entries[i].position_flags, 0) << i;
    }

    // An unknown formation takes the default lines; formation 6 thins its second line.
    list.formation = 0;
    SHORTLIST_MAN::fill_requirement_template(list);
    EXPECT_EQ(list.entries[24].position_flags, 0x40);
    list.formation = 6;
    SHORTLIST_MAN::fill_requirement_template(list);
    EXPECT_EQ(list.entries[13].position_flags, 0x4);
    EXPECT_EQ(list.entries[17].position_flags, 0x8);
}

TEST_F(ClubRequirements, SmallTemplates)
{
    const struct { uint8_t count; int32_t slot; uint16_t flags; } cases[] = {
        {4, 0, 0x1}, {4, 1, 0x2204}, {4, 3, 0x240}, {11, 10, 0x140}, {21, 11, 0x1}, {21, 20, 0x40},
    };
    for (const auto &c : cases) {
        CLUB_SHORTLIST list;
        list.count = c.count;
        list.entries.assign(c.count, SHORTLIST_ENTRY());
        SHORTLIST_MAN::fill_requirement_template(list);
        EXPECT_EQ(list.entries[c.slot].position_flags, c.flags) << int(c.count) << " " << c.slot;
        EXPECT_EQ(list.entries[c.slot].job, 1);
    }
}

TEST_F(ClubRequirements, RebuiltTemplateGivesSlotStatuses)
{
    CLUB *club = add_club(5000);
    give_manager(club, 9);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 39);
    ASSERT_TRUE(shortlists.review_club_squad(list, first_team(club), 0xA3, nullptr));
    EXPECT_EQ(list.formation, 9);
    EXPECT_EQ(list.entries[0].squad_status, 2);
    // Goalkeeper slots beyond the first stand for backups.
    EXPECT_EQ(list.entries[21].squad_status, 4);
    EXPECT_EQ(list.entries[22].squad_status, 4);
    EXPECT_EQ(list.entries[10].squad_status, 2);
    // A side of reputation 6000 or less: the second eleven are backups, the rest prospects.
    EXPECT_EQ(list.entries[11].squad_status, 4);
    EXPECT_EQ(list.entries[23].squad_status, 5);
    EXPECT_EQ(list.entries[0].wage_level, first_team(club)->get_wage_demand(2, nullptr));

    first_team(club)->set_reputation(7000);
    ASSERT_TRUE(shortlists.review_club_squad(list, first_team(club), 0xA3, nullptr));
    EXPECT_EQ(list.entries[11].squad_status, 3);
    EXPECT_EQ(list.entries[21].squad_status, 4);
    EXPECT_EQ(list.entries[24].squad_status, 5);
}

TEST_F(ClubRequirements, ReviewWithoutJudgeFails)
{
    CLUB *club = add_club(5000);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 39);
    EXPECT_FALSE(shortlists.review_club_squad(list, first_team(club), 0xA3, nullptr));
    EXPECT_FALSE(shortlists.review_club_squad(list, nullptr, 0xA3, nullptr));
}

TEST_F(ClubRequirements, SizeClasses)
{
    NATION nation;
    TEST_COMP active_league;
    CLUB *league_club = add_club(5000);
    league_club->set_nation(&nation);
    first_team(league_club)->set_division(&active_league);
    give_manager(league_club);
    CLUB *no_division = add_club(5000);
    give_manager(no_division);
    auto *no_team = new CLUB;
    no_team->set_unique_id(next_id++);
    database.get_table(table_ids::clubs)->add_record(no_team);

    shortlists.setup(true);
    const CLUB_SHORTLIST *full = shortlists.get_club_shortlist(league_club->get_index());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->size_class, shortlist_sizes::full);
    EXPECT_EQ(full->count, 39);
    EXPECT_EQ(full->club, league_club->get_index());
    // No division, or no first team: no shortlist, and nothing for a review to work on.
    for (const CLUB *club : {static_cast<const CLUB *>(no_division), static_cast<const CLUB *>(no_team)}) {
        const CLUB_SHORTLIST *none = shortlists.get_club_shortlist(club->get_index());
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->size_class, shortlist_sizes::none);
        EXPECT_EQ(none->club, -1);
        EXPECT_EQ(none->count, 0);
        shortlists.SHORTLIST_MAN::update_club_requirements(club->get_index(), nullptr, 18, -1);
        EXPECT_EQ(none->count, 0);
    }
    first_team(league_club)->set_division(nullptr);
    league_club->set_nation(nullptr);
}

// A club outside the leagues keeps no list when the game is made. Brought up since into a
// league the game plays, it is given the full list at its next turn on the clock and goes
// out for the staff it lacks; one brought up with nobody left to judge for it keeps none.
TEST_F(ClubRequirements, AClubBroughtUpIntoALeagueIsGivenItsListAtItsNextTurn)
{
    NATION nation;
    TEST_COMP league;
    RECORDING_SHORTLISTS recording;
    CLUB *club = add_club(980);
    club->set_nation(&nation);
    give_manager(club);
    CLUB *staffless = add_club(980);
    staffless->set_nation(&nation);
    recording.setup(true);
    CLUB_SHORTLIST *list = recording.get_club_shortlist(club->get_index());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 0);

    // Outside the leagues its turn does nothing.
    recording.process_club(club);
    EXPECT_EQ(list->count, 0);
    EXPECT_TRUE(recording.calls.empty());

    first_team(club)->set_division(&league);
    first_team(staffless)->set_division(&league);
    recording.process_club(club);
    EXPECT_EQ(list->size_class, shortlist_sizes::full);
    ASSERT_EQ(list->count, 39);
    ASSERT_EQ(list->entries.size(), 39u);
    EXPECT_EQ(list->club, club->get_index());
    EXPECT_EQ(list->entries[25].job, job_codes::manager);
    EXPECT_EQ(list->entries[25].holder, club->get_manager()->get_index());
    for (const char *search : {"staff 20", "staff 2", "staff 12", "staff 14"})
        EXPECT_NE(std::find(recording.calls.begin(), recording.calls.end(), search), recording.calls.end())
            << search;
    EXPECT_EQ(std::find(recording.calls.begin(), recording.calls.end(), "staff 16"), recording.calls.end());

    // Its next turn works the list it has instead of laying out a new one.
    list->formation = 9;
    recording.calls.clear();
    recording.process_club(club);
    EXPECT_EQ(list->formation, 9);
    EXPECT_EQ(list->count, 39);

    recording.process_club(staffless);
    const CLUB_SHORTLIST *none = recording.get_club_shortlist(staffless->get_index());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->size_class, shortlist_sizes::none);
    EXPECT_EQ(none->club, -1);
    EXPECT_EQ(none->count, 0);
    EXPECT_TRUE(none->entries.empty());
    EXPECT_TRUE(recording.calls.empty());
    first_team(club)->set_division(nullptr);
    first_team(staffless)->set_division(nullptr);
    club->set_nation(nullptr);
    staffless->set_nation(nullptr);
}

// A club outside the leagues may keep a list of players only, without a post for its
// staff. Brought up into a league the game plays, it is given the full list at the first
// turn on the clock when none of its slots waits on an offer, and goes out for its staff:
// kept as it was, the club never looked for a manager again once its own had gone.
TEST_F(ClubRequirements, AClubBroughtUpWithAListOfPlayersOnlyIsGivenTheFullList)
{
    NATION nation;
    TEST_COMP league;
    RECORDING_SHORTLISTS recording;
    CLUB *club = add_club(980);
    club->set_nation(&nation);
    give_manager(club);
    recording.setup(true);
    CLUB_SHORTLIST *list = recording.get_club_shortlist(club->get_index());
    ASSERT_NE(list, nullptr);
    list->size_class = 11;
    list->club = club->get_index();
    list->count = 11;
    list->entries.assign(11, SHORTLIST_ENTRY());
    for (SHORTLIST_ENTRY &entry : list->entries)
        entry.job = job_codes::player;
    list->entries[3].offer_id = 5;

    // Outside the leagues, and in a league while a slot waits on its offer, the list stays.
    recording.process_club(club);
    EXPECT_EQ(list->count, 11);
    first_team(club)->set_division(&league);
    recording.process_club(club);
    EXPECT_EQ(list->size_class, 11);
    EXPECT_EQ(list->count, 11);
    EXPECT_EQ(list->entries[3].offer_id, 5);
    EXPECT_EQ(std::find(recording.calls.begin(), recording.calls.end(), "staff 20"), recording.calls.end());

    list->entries[3].offer_id = -1;
    recording.calls.clear();
    recording.process_club(club);
    EXPECT_EQ(list->size_class, shortlist_sizes::full);
    ASSERT_EQ(list->count, 39);
    ASSERT_EQ(list->entries.size(), 39u);
    EXPECT_EQ(list->entries[25].job, job_codes::manager);
    EXPECT_EQ(list->entries[25].holder, club->get_manager()->get_index());
    for (const char *search : {"staff 20", "staff 2", "staff 12", "staff 14"})
        EXPECT_NE(std::find(recording.calls.begin(), recording.calls.end(), search), recording.calls.end())
            << search;
    first_team(club)->set_division(nullptr);
    club->set_nation(nullptr);
}

TEST_F(ClubRequirements, ResetKeepsTargetsOfOpenOffers)
{
    CLUB *club = add_club();
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 2);
    list.entries[0].offer_id = 5;
    list.entries[0].target = 7;
    list.entries[0].bid_percent = 90;
    list.entries[1].target = 8;
    list.entries[1].holder = 8;

    shortlists.reset_club_targets(list, -1);
    EXPECT_EQ(list.entries[0].target, 7);
    EXPECT_EQ(list.entries[0].bid_percent, 90);
    EXPECT_EQ(list.entries[1].target, -1);
    EXPECT_EQ(list.entries[1].holder, -1);

    shortlists.reset_club_targets(list, 5);
    EXPECT_EQ(list.entries[0].target, -1);
    EXPECT_EQ(list.entries[0].bid_percent, 0);
}

TEST_F(ClubRequirements, NeedLevels)
{
    const struct { uint8_t status; int32_t wage; int32_t cover; uint8_t need; } cases[] = {
        {2, 10000, 5001, 4},  {2, 10000, 5000, 3},   {2, 20000, 5001, 4}, {2, 10000, 2501, 3},
        {2, 10000, 2500, 0},  {2, 10000, -5001, 2},  {3, 10000, -5001, 1}, {2, 10000, -5000, 1},
        {4, 10000, -1001, 1}, {4, 10000, -1000, 0}, {2, 10000, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SHORTLIST_MAN::get_need_level(slot(c.status, 0x40, c.wage, c.cover)), c.need)
            << int(c.status) << " " << c.wage << " " << c.cover;
}

TEST_F(ClubRequirements, BudgetWeights)
{
    // Each case shares 1,000,000 between the slot and a reference slot of weight 1 (a
    // first-team slot of need level 0).
    const struct { uint8_t status; uint16_t flags; int32_t cover; int32_t weight; } cases[] = {
        {2, 0x1, -6000, 10}, {2, 0x2204, -6000, 15}, {2, 0x210, -6000, 19}, {2, 0x40, -6000, 20},
        {2, 0x1, -2000, 5},  {2, 0x2, -2000, 7},     {2, 0x8, -2000, 9},    {2, 0x240, -2000, 10},
        {3, 0x1, -2000, 2},  {3, 0x4, -2000, 3},     {3, 0x20, -2000, 4},   {3, 0x40, -2000, 5},
        {4, 0x1, -2000, 2},  {4, 0x40, -2000, 2},    {5, 0x10, -2000, 1},   {3, 0x40, 0, 0},
        {2, 0x40, 3000, 0},  {6, 0x40, -2000, 0},
    };
    CLUB *club = add_club();
    shortlists.setup(true);
    for (const auto &c : cases) {
        CLUB_SHORTLIST &list = give_slots(club, 2);
        list.entries[0] = slot(c.status, c.flags, 10000, c.cover);
        list.entries[1] = slot(2, 0x40, 10000, 0);
        const int32_t given = shortlists.share_transfer_budget(list, 1000000, 0);
        EXPECT_EQ(list.entries[0].max_fee, 1000000 * c.weight / (c.weight + 1))
            << int(c.status) << " " << c.flags << " " << c.cover;
        EXPECT_EQ(given, list.entries[0].max_fee + list.entries[1].max_fee);
    }
}

TEST_F(ClubRequirements, BudgetShareOfALargeBudgetDoesNotOverflow)
{
    CLUB *club = add_club();
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 3);
    list.entries[0] = slot(2, 0x40, 10000, -6000);
    list.entries[1] = slot(2, 0x40, 10000, -6000);
    // A slot with a target of its own holder takes nothing and keeps its fee.
    list.entries[2] = slot(2, 0x40, 10000, 0);
    list.entries[2].target = list.entries[2].holder = 3;
    list.entries[2].max_fee = 17;
    EXPECT_EQ(shortlists.share_transfer_budget(list, 2000000000, 0), 2000000000);
    EXPECT_EQ(list.entries[0].max_fee, 1000000000);
    EXPECT_EQ(list.entries[1].max_fee, 1000000000);
    EXPECT_EQ(list.entries[2].max_fee, 17);
    // From slot 1 on only.
    EXPECT_EQ(shortlists.share_transfer_budget(list, 500, 1), 500);
    EXPECT_EQ(list.entries[0].max_fee, 1000000000);
}

TEST_F(ClubRequirements, StaffBudgetsByReputation)
{
    const struct { int16_t reputation; int32_t manager, assistant, coach, physio, scout; } cases[] = {
        {8000, 1000000, 400000, 200000, 100000, 100000}, {6000, 600000, 200000, 100000, 50000, 50000},
        {4000, 400000, 100000, 50000, 30000, 30000},     {2000, 100000, 50000, 30000, 20000, 20000},
        {1999, 35000, 15000, 5000, 5000, 5000},
    };
    for (const auto &c : cases) {
        CLUB *club = add_club(c.reputation);
        shortlists.setup(true);
        CLUB_SHORTLIST &list = give_slots(club, 39);
        list.formation = 3;
        SHORTLIST_MAN::fill_requirement_template(list);
        list.entries[27].holder = 4; // one coach in post
        shortlists.share_staff_budget(list, 1000000000);
        EXPECT_EQ(list.entries[25].max_fee, c.manager) << c.reputation;
        EXPECT_EQ(list.entries[26].max_fee, c.assistant) << c.reputation;
        EXPECT_EQ(list.entries[27].max_fee, 0) << c.reputation;
        EXPECT_EQ(list.entries[28].max_fee, c.coach) << c.reputation;
        EXPECT_EQ(list.entries[32].max_fee, c.physio) << c.reputation;
        EXPECT_EQ(list.entries[38].max_fee, c.scout) << c.reputation;
        EXPECT_EQ(list.entries[1].max_fee, 0);
    }
    // A small budget: one per cent of it.
    CLUB *club = add_club(8000);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 39);
    SHORTLIST_MAN::fill_requirement_template(list);
    shortlists.share_staff_budget(list, 300000);
    EXPECT_EQ(list.entries[25].max_fee, 3000);
    EXPECT_EQ(list.entries[38].max_fee, 3000);
}

TEST_F(ClubRequirements, StaffQuotas)
{
    const struct { int32_t reputation; STAFF_QUOTAS quotas; } cases[] = {
        {8000, {1, 1, 5, 2, 5}}, {7999, {1, 1, 4, 2, 4}}, {4000, {1, 1, 3, 1, 3}},
        {2000, {1, 1, 2, 1, 2}}, {1999, {1, 1, 1, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SHORTLIST_MAN::get_staff_quotas(c.reputation), c.quotas) << c.reputation;
}

TEST_F(ClubRequirements, ZeroBudgetSearchOrder)
{
    RECORDING_SHORTLISTS recording;
    const struct { const char *what; int16_t reputation; int32_t cover; std::vector<std::string> calls; } cases[] = {
        // Need level 1: a loan first, then a transfer within the squad-fit minimum.
        {"need level 1", 5000, -2000, {"loan", "transfer 5000 mode 0"}},
        // Need level 0: no search at a club of ordinary reputation.
        {"covered", 5000, 0, {}},
        // A club above 7000 searches without a fee limit for a slot still open.
        {"big club", 7500, 0, {"free -7500 mode 2"}},
        {"big club, need level 1", 7500, -2000, {"loan", "transfer 5000 mode 0", "free -7500 mode 2"}},
    };
    for (const auto &c : cases) {
        CLUB *club = add_club(c.reputation);
        give_manager(club);
        recording.setup(true);
        CLUB_SHORTLIST *list = recording.get_club_shortlist(club->get_index());
        ASSERT_NE(list, nullptr);
        list->club = club->get_index();
        list->count = 1;
        list->entries.assign(1, slot(2, 0x40, 0, c.cover));
        // The review rewrites the wage level from the team; the cover is against it.
        list->entries[0].cover = c.cover * first_team(club)->get_wage_demand(2, nullptr) / 10000;
        recording.calls.clear();
        // Budgets and searches only, at the ordinary squad-fit minimum.
        ASSERT_TRUE(recording.review_club_squad(*list, first_team(club), 0x41, nullptr)) << c.what;
        EXPECT_EQ(recording.calls, c.calls) << c.what;
        EXPECT_EQ(list->entries[0].max_fee, 0) << c.what;
    }
}

// A review draws the next look of an empty staff post, one to ten days off; a post
// already counting down keeps the sooner day, or a club reviewed every few days would
// never reach the man it chose.
TEST_F(ClubRequirements, AReviewKeepsAnEmptyStaffPostsSoonerLook)
{
    RECORDING_SHORTLISTS recording;
    CLUB *club = add_club(5000);
    give_manager(club);
    recording.setup(true);
    CLUB_SHORTLIST *list = recording.get_club_shortlist(club->get_index());
    ASSERT_NE(list, nullptr);
    list->club = club->get_index();
    list->count = 3;
    list->entries.assign(3, SHORTLIST_ENTRY());
    const struct { uint8_t job; int16_t countdown; } slots[] = {
        {job_codes::assistant_manager, 2}, {job_codes::physiotherapist, 40}, {job_codes::scout, -1}};
    for (size_t i = 0; i < std::size(slots); ++i) {
        list->entries[i].job = slots[i].job;
        list->entries[i].countdown = slots[i].countdown;
    }
    ASSERT_TRUE(recording.review_club_squad(*list, first_team(club), 0x41, nullptr));
    EXPECT_EQ(list->entries[0].countdown, 2);
    for (size_t i = 1; i < std::size(slots); ++i) {
        EXPECT_GE(list->entries[i].countdown, 1) << i;
        EXPECT_LE(list->entries[i].countdown, 10) << i;
    }
}

TEST_F(ClubRequirements, SquadAssignmentFillsSlotsAndSetsStatuses)
{
    NATION nation;
    CLUB *club = add_club(5000);
    give_manager(club);
    auto *keeper = new KEEPER;
    keeper->set_unique_id(next_id++);
    keeper->set_nationality(&nation);
    database.get_table(table_ids::persons)->add_record(keeper);
    CONTRACT *contract = create_contract(contract_kinds::full);
    contract->set_employer(club);
    keeper->add_contract(contract);
    keeper->set_club_team(first_team(club));
    STORED_REFERENCE<PLAYER> entry;
    entry.set(keeper);
    first_team(club)->get_players().add(entry);
    shortlists.setup(true);
    CLUB_SHORTLIST &list = give_slots(club, 39);

    ASSERT_TRUE(shortlists.review_club_squad(list, first_team(club), 0xA3, nullptr));
    const int32_t demand = first_team(club)->get_wage_demand(2, nullptr);
    EXPECT_EQ(list.entries[0].holder, keeper->get_index());
    // Good enough: he is his own target, and far above the wage level a key player.
    EXPECT_EQ(list.entries[0].target, keeper->get_index());
    EXPECT_EQ(list.entries[0].cover, 1000000 - demand);
    EXPECT_EQ(contract->get_squad_status(), 1);
    EXPECT_EQ(contract->transfer_status, transfer_status_flags::not_listed);
    // An empty slot is short by its whole wage level.
    EXPECT_EQ(list.entries[1].holder, -1);
    EXPECT_EQ(list.entries[1].target, -1);
    EXPECT_EQ(list.entries[1].cover, -demand);
    // The manager fills the manager's slot.
    EXPECT_EQ(list.entries[25].holder, first_team(club)->get_manager()->get_index());

    // An offer's number on the slot of the club's own man is no bid of the slot's: the
    // next review lets it go and the slot follows its holder again.
    list.entries[0].offer_id = 7;
    ASSERT_TRUE(shortlists.review_club_squad(list, first_team(club), 0xA3, nullptr));
    EXPECT_EQ(list.entries[0].offer_id, -1);
    EXPECT_EQ(list.entries[0].target, keeper->get_index());
    keeper->set_nationality(nullptr);
}

TEST_F(ClubRequirements, AHumansFirstDayGivesStatusesToThoseWithoutButNotToAPlayerAgainstTheClub)
{
    // A club of 5000: an ability above 100 is Rotation, above 76 Backup.
    CLUB *club = add_club(5000);
    const struct { const char *what; int16_t ability; int8_t status; bool against; int8_t result; } cases[] = {
        {"a status kept", 150, 5, false, 5},
        {"able", 101, 0, false, 3},
        {"less able", 77, 7, false, 4},
        {"able, but against the club", 101, 0, true, 0},
        {"not needed, and against the club", 101, 7, true, 7},
    };
    std::vector<CONTRACT *> contracts;
    for (const auto &c : cases) {
        TEST_PLAYER *player = add_player(club);
        player->set_current_ability(c.ability);
        if (c.against)
            player->raise_relation_kind4(club, 10);
        contracts.push_back(player->get_contract_with(first_team(club)));
        contracts.back()->set_squad_status(c.status);
    }
    SHORTLIST_MAN::assign_initial_squad_statuses(club);
    for (size_t i = 0; i < contracts.size(); ++i)
        EXPECT_EQ(contracts[i]->get_squad_status(), cases[i].result) << cases[i].what;
}

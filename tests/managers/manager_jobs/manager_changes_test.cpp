// Sackings, resignations and appointments: the reason the board gives, the movement
// trace, the job record's flags and the confidence a new manager starts with.
#include "managers/manager_jobs/manager_manager.h"

#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "jobs_world.h"
#include "managers/human_non_players.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

using namespace jobs_test;

namespace {

class RECORDING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void update_club_requirements(int32_t club_index, PERSON *excluded, uint8_t flags, int32_t offer_key) override
    {
        reviewed.push_back(club_index);
        EXPECT_EQ(flags, 18);
    }
    std::vector<int32_t> reviewed;
};

class ManagerChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        club = world.add_club(5000);
        vacant = world.add_club(5000);
        world.make_table();
        manager = world.add_manager(club, 3000, 400);
        jobs.create_details();
        record = jobs.get_details(club);
    }

    // A member of staff of the given reputation everywhere joins the club's first team today.
    ACTUAL_NON_PLAYER *join_staff(uint8_t job, int16_t reputation)
    {
        const QV_SHORT_DATE today(world.database.get_current_date());
        auto *member = new ACTUAL_NON_PLAYER;
        member->set_home_reputation(reputation);
        member->set_current_reputation(reputation);
        member->set_world_reputation(reputation);
        world.add(table_ids::persons, member, world.next_id++);
        EXPECT_TRUE(club->add_person(member, job, JOBS_WORLD::first_team(club), &today, 255));
        return member;
    }

    std::string read_trace() const
    {
        std::ifstream in(folder.path / "manager_movement.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    JOBS_WORLD world;
    RECORDING_SHORTLISTS shortlists;
    MANAGER_MANAGER jobs;
    CLUB *club = nullptr;
    CLUB *vacant = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
    MANAGER_DETAILS *record = nullptr;
};

} // namespace

TEST(ManagerChangeTexts, EveryReasonHasItsTraceText)
{
    const struct { uint8_t reason; const char *text; } cases[] = {
        {0, "<%person#1> SACKED <%club#1> (NO REASON)"},
        {3, "<%person#1> SACKED <%club#1> (POOR FINANCES)"},
        {9, "<%person#1> SACKED <%club#1> (LOSS OF PLAYERS CONFIDENCE)"},
        {17, "<%person#1> SACKED <%club#1> (NEW BOARD)"},
        {18, "<%person#1> SACKED <%club#1> (NO REASON)"},
        {255, "<%person#1> SACKED <%club#1> (NO REASON)"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(MANAGER_MANAGER::get_sacking_trace_text(c.reason), c.text) << int(c.reason);
}

TEST_F(ManagerChanges, PoorFinancesAreTheReasonWhenNothingElseIsWrong)
{
    record->board.finances = -400;
    jobs.sack_manager(club, 1, 0);
    EXPECT_NE(read_trace().find("SACKED"), std::string::npos);
    EXPECT_NE(read_trace().find("(POOR FINANCES)\n"), std::string::npos) << read_trace();
    EXPECT_EQ(club->get_manager(), nullptr);
    EXPECT_EQ(shortlists.reviewed, std::vector<int32_t>{club->get_index()});
}

TEST_F(ManagerChanges, PlayersWhoLostConfidenceComeFirst)
{
    // Whatever else holds: the finances are poor too. Two such players are not enough.
    record->board.finances = -400;
    uint8_t reason = 0;
    for (int32_t i = 0; i < 3; ++i) {
        jobs.choose_sacking_reason(club, reason);
        EXPECT_EQ(reason, 3) << i << " players";
        ACTUAL_PLAYER *player = world.add_player(JOBS_WORLD::first_team(club));
        player->get_contract_with(JOBS_WORLD::first_team(club))->happiness_reasons |= uint64_t(0x20000) << 32;
    }
    jobs.choose_sacking_reason(club, reason);
    EXPECT_EQ(reason, 9);
    jobs.sack_manager(club, 1, 0);
    EXPECT_NE(read_trace().find("(LOSS OF PLAYERS CONFIDENCE)\n"), std::string::npos) << read_trace();
}

// A board that holds the results against its manager gives them as its reason, whatever
// his last games and however many players hold a grievance: below -750, and not at it.
TEST_F(ManagerChanges, ResultsHeldAgainstHimAreTheReasonBeforeTheGrievances)
{
    for (int32_t i = 0; i < 6; ++i)
        world.add_player(JOBS_WORLD::first_team(club))
            ->get_contract_with(JOBS_WORLD::first_team(club))
            ->happiness_reasons |= 0x1;
    for (const int16_t results : {-751, -5000}) {
        record->board.results = results;
        uint8_t reason = 0;
        jobs.choose_sacking_reason(club, reason);
        EXPECT_EQ(reason, 2) << results;
    }
    record->board.results = -750;
    uint8_t reason = 0;
    jobs.choose_sacking_reason(club, reason);
    EXPECT_NE(reason, 2);
}

TEST_F(ManagerChanges, NothingHappensWithoutAClubOrManager)
{
    jobs.sack_manager(nullptr, 1, 0);
    jobs.manager_resigns(club, nullptr, false);
    jobs.sack_manager(vacant, 1, 8);
    EXPECT_EQ(read_trace(), "");
    EXPECT_TRUE(shortlists.reviewed.empty());
    EXPECT_EQ(jobs.get_details(vacant)->just_sacked, 0);
}

TEST_F(ManagerChanges, ResignationSackingAndAppointmentKeepTheRecordRight)
{
    record->board.confidence = 2000;
    jobs.manager_resigns(club, manager, false);
    EXPECT_EQ(record->just_sacked, 0) << "a resignation is no sacking";
    EXPECT_EQ(record->previous_manager, manager->get_index());
    EXPECT_EQ(record->board.confidence, 5000);
    EXPECT_EQ(club->get_manager(), nullptr);
    EXPECT_NE(read_trace().find("RESIGNED"), std::string::npos);
    EXPECT_EQ(jobs.get_excluded_manager(club), nullptr);

    ACTUAL_NON_PLAYER *second = world.add_manager(club, 3000, 400);
    jobs.sack_manager(club, 1, 2);
    EXPECT_EQ(record->just_sacked, 1);
    EXPECT_EQ(record->final_warning, 0);
    EXPECT_EQ(jobs.get_excluded_manager(club), second);
    EXPECT_NE(read_trace().find("(BAD RESULTS)"), std::string::npos);

    // However the record was seeded, a new manager starts at 7250 with both.
    record->board.confidence = 1234;
    record->supporters.confidence = 9876;
    record->final_warning = 1;
    world.add_manager(club, 3000, 0);
    jobs.on_manager_appointed(club, 0);
    EXPECT_EQ(record->just_sacked, 0);
    EXPECT_EQ(record->final_warning, 0);
    EXPECT_EQ(record->new_manager, 1);
    EXPECT_EQ(record->board.confidence, 7250);
    EXPECT_EQ(record->supporters.confidence, 7250);
}

TEST_F(ManagerChanges, ANewManagerWipesGrievancesAgainstTheOldOne)
{
    ACTUAL_PLAYER *player = world.add_player(JOBS_WORLD::first_team(club));
    CONTRACT *contract = player->get_contract_with(JOBS_WORLD::first_team(club));
    contract->happiness_reasons = (uint64_t(0x20000 | 0x2) << 32) | 0x8 | 0x1;
    jobs.on_manager_appointed(club, 0);
    EXPECT_EQ(contract->get_happiness_low(), 0x1u);
    EXPECT_EQ(contract->get_happiness_high(), 0x2u);
}

TEST_F(ManagerChanges, AHumanIsSackedLikeAnyOtherManager)
{
    auto *human = new HUMAN_NON_PLAYER;
    world.add(table_ids::persons, human, world.next_id++);
    TEAM *team = JOBS_WORLD::first_team(vacant);
    human->set_club_team(team);
    team->set_manager(human);
    record = jobs.get_details(vacant);
    record->board.finances = -400;
    jobs.sack_manager(vacant, 1, 0);
    EXPECT_EQ(team->get_appointed_manager(), nullptr);
    EXPECT_EQ(record->just_sacked, 1);
    EXPECT_EQ(jobs.get_excluded_manager(vacant), human);
    EXPECT_NE(read_trace().find("(POOR FINANCES)\n"), std::string::npos) << read_trace();
}

TEST_F(ManagerChanges, TheAssistantOrElseTheBestCoachTakesChargeTheSameDayUntilAManagerComes)
{
    TEAM *team = JOBS_WORLD::first_team(club);
    // The chairman judges the coaches.
    join_staff(job_codes::chairman, 5000);
    ACTUAL_NON_PLAYER *weaker = join_staff(job_codes::coach, 1000);
    ACTUAL_NON_PLAYER *stronger = join_staff(job_codes::coach, 6000);
    ACTUAL_NON_PLAYER *assistant = join_staff(job_codes::assistant_manager, 500);

    jobs.sack_manager(club, 1, 2);
    EXPECT_EQ(team->get_appointed_manager(), nullptr);
    EXPECT_EQ(assistant->get_club_job(), job_codes::caretaker_assistant);
    EXPECT_EQ(team->get_manager(), assistant);
    EXPECT_EQ(stronger->get_club_job(), job_codes::coach);

    // The new manager sends him back to his post.
    ACTUAL_NON_PLAYER *successor = join_staff(job_codes::manager, 3000);
    EXPECT_EQ(team->get_appointed_manager(), successor);
    EXPECT_EQ(assistant->get_club_job(), job_codes::assistant_manager);

    // Without an assistant the coach the board rates best stands in, here at a resignation.
    ASSERT_TRUE(club->remove_person(assistant, job_codes::assistant_manager, team, true));
    jobs.manager_resigns(club, successor, false);
    EXPECT_EQ(team->get_manager(), stronger);
    EXPECT_EQ(stronger->get_club_job(), job_codes::caretaker_coach);
    EXPECT_EQ(weaker->get_club_job(), job_codes::coach);

    // A club with nobody to stand in stays without.
    jobs.sack_manager(vacant, 1, 2);
    world.add_manager(vacant, 3000, 400);
    jobs.sack_manager(vacant, 1, 2);
    EXPECT_EQ(JOBS_WORLD::first_team(vacant)->get_manager(), nullptr);
}

// A club whose assistant and coaches are all gone is run by the physiotherapist or scout
// its chairman rates best for the job: he joins the coaching staff to stand in and stays a
// coach when the next manager comes. Before, the club was left with nobody in charge.
TEST_F(ManagerChanges, WithoutAssistantOrCoachesThePhysioOrScoutRatedBestStandsIn)
{
    TEAM *team = JOBS_WORLD::first_team(club);
    join_staff(job_codes::chairman, 5000);
    ACTUAL_NON_PLAYER *physio = join_staff(job_codes::physiotherapist, 1000);
    ACTUAL_NON_PLAYER *scout = join_staff(job_codes::scout, 6000);
    ACTUAL_NON_PLAYER *other_scout = join_staff(job_codes::scout, 500);
    ASSERT_EQ(club->get_scouts().get_count(), 2);

    jobs.sack_manager(club, 1, 2);
    EXPECT_EQ(team->get_appointed_manager(), nullptr);
    EXPECT_EQ(team->get_manager(), scout);
    EXPECT_EQ(scout->get_club_job(), job_codes::caretaker_coach);
    EXPECT_EQ(scout->get_club_team(), team);
    EXPECT_EQ(club->get_scouts().get_count(), 1);
    EXPECT_EQ(club->get_scouts().get(0).get(), other_scout);
    EXPECT_EQ(physio->get_club_job(), job_codes::physiotherapist);
    EXPECT_EQ(other_scout->get_club_job(), job_codes::scout);

    ACTUAL_NON_PLAYER *successor = join_staff(job_codes::manager, 3000);
    EXPECT_EQ(team->get_manager(), successor);
    EXPECT_EQ(scout->get_club_job(), job_codes::coach);

    // Sacked again, the club has a coach to stand in.
    jobs.sack_manager(club, 1, 2);
    EXPECT_EQ(team->get_manager(), scout);
    EXPECT_EQ(physio->get_club_job(), job_codes::physiotherapist);
}

// A small club's only coach is often a player-coach: he stands in, still playing, and goes
// back to both posts when the next manager comes. Before, the club was left with no one.
TEST_F(ManagerChanges, APlayerCoachStandsInAndKeepsPlaying)
{
    TEAM *team = JOBS_WORLD::first_team(club);
    const QV_SHORT_DATE today(world.database.get_current_date());
    auto *coach = new ACTUAL_PLAYER_AND_NON_PLAYER;
    world.add(table_ids::persons, coach, world.next_id++);
    ASSERT_TRUE(club->add_person(coach, job_codes::coach | job_codes::player, team, &today, 255));

    jobs.sack_manager(club, 1, 2);
    EXPECT_EQ(team->get_manager(), coach);
    EXPECT_EQ(coach->get_club_job(), job_codes::caretaker_coach | job_codes::player);

    auto *successor = new ACTUAL_NON_PLAYER;
    world.add(table_ids::persons, successor, world.next_id++);
    ASSERT_TRUE(club->add_person(successor, job_codes::manager, team, &today, 255));
    EXPECT_EQ(team->get_manager(), successor);
    EXPECT_EQ(coach->get_club_job(), job_codes::coach | job_codes::player);
}

// However a manager goes, his club is run by its assistant from the same day: hired away
// by another club, let go at the end of his contract, or a human leaving the game; a
// human's club, the game's from then on, has its shortlist reviewed at once, and any other
// at its next turn.
TEST_F(ManagerChanges, AManagerHiredAwayLetGoOrLeavingTheGameLeavesHisAssistantInCharge)
{
    TRANSFER_MANAGER market;
    market.run_setup();
    HUMAN_NON_PLAYERS registry;
    const QV_SHORT_DATE today(world.database.get_current_date());
    const auto join = [&](PERSON *member, CLUB *at, uint8_t job) {
        world.add(table_ids::persons, member, world.next_id++);
        EXPECT_TRUE(at->add_person(member, job, JOBS_WORLD::first_team(at), &today, 255));
    };
    const struct
    {
        const char *path;
        bool human;
        std::function<void(PERSON *, CLUB *)> leave;
    } cases[] = {
        {"hired away", false,
         [&](PERSON *gone, CLUB *) {
             // The post's contract he agreed with the club that hires him.
             CONTRACT *post = create_contract(contract_kinds::full);
             post->set_employer(vacant);
             post->set_job_code(job_codes::manager);
             auto *agreed = new CONTRACT_OFFER;
             agreed->init(post);
             ASSERT_TRUE(PERSON::as_actual_person(gone)->add_contract_offer(agreed));
             TRANSFER_OFFER *offer = create_transfer_offer(offer_kinds::approach);
             offer->set_person(gone);
             offer->set_buying_team(JOBS_WORLD::first_team(vacant));
             offer->set_job(job_codes::manager);
             ASSERT_GE(market.add_transfer_offer(offer, true), 0);
             market.complete_transfer(offer);
             EXPECT_EQ(JOBS_WORLD::first_team(vacant)->get_appointed_manager(), gone);
         }},
        {"let go", false, [&](PERSON *gone, CLUB *from) { market.complete_release(gone, from, 0); }},
        {"a human let go", true, [&](PERSON *gone, CLUB *from) { market.complete_release(gone, from, 0); }},
        {"leaving the game", true,
         [&](PERSON *gone, CLUB *) { registry.remove_human(PERSON::as_human_non_player(gone)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        CLUB *left = world.add_club(5000);
        TEAM *team = JOBS_WORLD::first_team(left);
        PERSON *gone = c.human ? static_cast<PERSON *>(new HUMAN_NON_PLAYER) : new ACTUAL_NON_PLAYER;
        join(gone, left, job_codes::manager);
        auto *assistant = new ACTUAL_NON_PLAYER;
        join(assistant, left, job_codes::assistant_manager);
        ASSERT_EQ(team->get_appointed_manager(), gone);

        shortlists.reviewed.clear();
        c.leave(gone, left);
        // A human's club is the game's from now on: its shortlist is reviewed at once.
        if (c.human) {
            EXPECT_NE(std::find(shortlists.reviewed.begin(), shortlists.reviewed.end(), left->get_index()),
                      shortlists.reviewed.end());
        }
        // A computer club looks at its posts at its next turn: its manager's slot still named
        // him as its holder, and kept the wait it drew while he was in post.
        if (!c.human) {
            EXPECT_TRUE(shortlists.needs_requirement_update(left));
        }
        EXPECT_NE(gone->get_club_team(), team);
        EXPECT_EQ(team->get_appointed_manager(), nullptr);
        EXPECT_EQ(assistant->get_club_job(), job_codes::caretaker_assistant);
        EXPECT_EQ(team->get_manager(), assistant);
    }
}

// The person record process: the daily pass that hands points to the hall of fame and
// starts the monthly points again, the season end of a rule group, and the saved file.
#include "managers/awards/person_record_manager.h"

#include "person_records_world.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/club_finance.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "foundation/file_stream.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/contracts/contract_manager.h"
#include "managers/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"

#include <gtest/gtest.h>

// Gives the tests a way to put a GAME into the running state without starting one. The daily pass
// looks at that state before it hands year points to the hall of fame.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace {

// The least competition that can sit in a rule group's list: its stage creation does nothing,
// since the season end test needs the group to hold a competition and not to play one.
class SEASON_COMP : public ACTUAL_COMP
{
public:
    SEASON_COMP() : ACTUAL_COMP(78, comp_types::top_league, 1) {}
    void create_first_stages(bool) override {}
};

// A world with three employed staff members, one of them human, in three different teams, so that
// a pass over the staff can be checked for whom it touches and whom it leaves alone.
// AwardAndMoveRecords below builds on the same setup.
class PersonRecordManager : public PERSON_RECORDS_WORLD
{
protected:
    static constexpr int32_t club_manager = 1;
    static constexpr int32_t coach = 3;
    // The base world does not hold this person. SetUp adds him to the persons table and relies on
    // his landing at index 6, so another person added to the base world would shift this number.
    static constexpr int32_t human = 6;

    // The order matters: the base world must exist before a person can be put in its table, and
    // the human is put there before setup_new_game so that the new game's records cover him too.
    // Teams and jobs follow, because the season end picks staff by team and treats a manager
    // differently from a coach.
    void SetUp() override
    {
        PERSON_RECORDS_WORLD::SetUp();
        fs::create_directories(program / "data");
        world_fixture::put(database, table_ids::persons, create_person(person_kinds::human_non_player), 300);
        manager.setup_new_game();
        hall.setup_default_entries();
        person(club_manager)->set_club_team(team(0));
        person(club_manager)->set_club_job(job_codes::manager);
        person(human)->set_club_team(team(1));
        person(human)->set_club_job(job_codes::manager);
        person(coach)->set_club_team(team(2));
        person(coach)->set_club_job(job_codes::coach);
    }

    // Dereferences both the staff member and his records without a check, so the index must be
    // that of a staff member who already has records; a player's or virtual person's index does
    // not belong here.
    STAFF_RECORDS &records(int32_t index) const { return *staff(index)->get_staff_records(); }

    // Gives all five counters the same value, so a sum shows up as a multiple: with 5000 points, a
    // hall score of 10000 can only be club and national season points added together.
    void give_points(int32_t points)
    {
        for (const int32_t index : {club_manager, coach, 4, human}) {
            STAFF_RECORDS &own = records(index);
            own.year_points = own.month_points = own.month_league_points = points;
            own.club_season_points = own.national_season_points = points;
        }
    }

    // Days count from 0, so day 0 is 1 January and day 31 is 1 February. The message is rewound
    // after the write because the manager reads the time code from the current position; without
    // the seek it would start behind the value. Time code 0 stands for the start of the day.
    void new_day(int16_t day_of_year, int16_t time_code = 0)
    {
        set_date(day_of_year, 2004);
        QVOS_MSG message;
        message.write_short(time_code);
        message.seek(0);
        manager.receive_process_event(process_events::clock_tick, &message);
    }

    // Looks for a score instead of a name or place, so callers must pick a value that the default
    // entries do not contain, such as 123457.
    bool hall_holds_score(int32_t score) const
    {
        for (int32_t i = 0; i < hall.get_count(); ++i)
            if (hall.get_entry(i)->score == score)
                return true;
        return false;
    }

    // Must match the name the manager builds itself when it saves to folder_at(program); the tests
    // measure, damage and remove the file through this path.
    fs::path saved_file() const { return program / "person_record_manager.dat"; }

    GAME game;
    HALL_OF_FAME_MANAGER hall;
};

// Two independent rules run in the daily pass. Year points are handed over and cleared on day 1 if
// a game is in progress; monthly points are cleared on the first of a month whether or not a game
// is running. Both need the start of the day, so day 31 with time code 4 changes nothing.
TEST_F(PersonRecordManager, TheDailyPassHandsOverYearPointsOnlyOnSecondJanuaryInAGame)
{
    const struct
    {
        int16_t day;
        int16_t time_code;
        bool in_progress;
        bool handed_over;
        bool month_reset;
    } cases[] = {
        {1, 0, true, true, false},   // 2 January
        {0, 0, true, false, true},   // 1 January
        {1, 0, false, false, false}, // 2 January, no game
        {31, 0, false, false, true}, // 1 February, no game
        {31, 4, true, false, false}, // not the start of the day
    };
    for (const auto &c : cases) {
        // A new GAME for each case starts out not in progress, so the state set for one case
        // cannot carry over into the next.
        GAME fresh;
        if (c.in_progress)
            GAME_TEST_ACCESS::set_in_progress(fresh);
        // Puts the hall back to its default entries. Otherwise the 123457 entered by the first
        // case would still be found in the second, which expects no such score.
        hall.setup_default_entries();
        give_points(123457);
        const int32_t before = hall.get_count();
        new_day(c.day, c.time_code);
        // The hall grows by one entry at most although four staff members hold the same points,
        // while the year points are cleared for the coach and the club manager as well as for the
        // human.
        EXPECT_EQ(hall.get_count(), before + (c.handed_over ? 1 : 0)) << c.day;
        EXPECT_EQ(hall_holds_score(123457), c.handed_over) << c.day;
        for (const int32_t index : {club_manager, coach, human}) {
            EXPECT_EQ(records(index).year_points, c.handed_over ? 0 : 123457) << c.day << " " << index;
            EXPECT_EQ(records(index).month_points, c.month_reset ? 0 : 123457) << c.day << " " << index;
            EXPECT_EQ(records(index).month_league_points, c.month_reset ? 0 : 123457) << c.day;
        }
    }
}

// Three season ends are played: first for the group of nation 0, which must leave the human in
// nation 1 untouched, then for the other group without a competition, then for the same group with
// one. Points are cleared in the second run too, but an entry in the hall needs the third.
TEST_F(PersonRecordManager, ASeasonEndTouchesOnlyTheStaffOfThatGroupsTeams)
{
    RULE_GROUP group(rule_group_kinds::nation, world_fixture::record_at<NATION>(database, table_ids::nations, 0),
                     nullptr);
    RULE_GROUP other(rule_group_kinds::nation, world_fixture::record_at<NATION>(database, table_ids::nations, 1),
                     nullptr);
    SEASON_COMP comp;
    group.get_comps().add(&comp);
    world_fixture::record_at<NATION>(database, table_ids::nations, 0)->set_rule_group(&group);
    world_fixture::record_at<NATION>(database, table_ids::nations, 1)->set_rule_group(&other);
    // The human's club plays in the other nation.
    world_fixture::record_at<CLUB>(database, table_ids::clubs, 1)->set_nation(
        world_fixture::record_at<NATION>(database, table_ids::nations, 1));
    give_points(5000);
    const int32_t before = hall.get_count();

    manager.process_new_season(&group);
    EXPECT_EQ(records(club_manager).club_season_points, 0);
    EXPECT_EQ(records(club_manager).national_season_points, 0);
    // A coach's national points are never merged.
    EXPECT_EQ(records(coach).club_season_points, 0);
    // The coach's club season points are cleared like the manager's, yet his national points stay
    // at 5000.
    EXPECT_EQ(records(coach).national_season_points, 5000);
    EXPECT_EQ(records(human).club_season_points, 5000);
    EXPECT_EQ(records(human).national_season_points, 5000);
    // Only a human manager is entered.
    EXPECT_EQ(hall.get_count(), before);

    manager.process_new_season(&other);
    EXPECT_EQ(records(human).club_season_points, 0);
    // The other group has no competitions: it is not played, and nobody is entered.
    EXPECT_EQ(hall.get_count(), before);
    other.get_comps().add(&comp);
    // The points have to be given again because the run before cleared the human's, although it
    // entered nobody.
    give_points(5000);
    manager.process_new_season(&other);
    ASSERT_EQ(hall.get_count(), before + 1);
    // 5000 club season points and 5000 national season points are merged into one score of 10000.
    // The fixture's game was not set in progress here, so this entry, unlike the yearly one, does
    // not depend on it.
    EXPECT_TRUE(hall_holds_score(10000));
    // The competition is a local declared after both groups and is destroyed before them, so it is
    // taken out of their lists while it still exists.
    group.get_comps().clear(false, true);
    other.get_comps().clear(false, true);
    // The nations belong to the fixture's database and outlive the local groups; without this they
    // would keep pointers to destroyed objects.
    world_fixture::record_at<NATION>(database, table_ids::nations, 0)->set_rule_group(nullptr);
    world_fixture::record_at<NATION>(database, table_ids::nations, 1)->set_rule_group(nullptr);
}

// The file has no slack: its length must fit the staff of the loaded world exactly. Here that is
// 12 + 4 * 170 = 692 bytes, and both 691 and 693 are refused.
TEST_F(PersonRecordManager, TheSavedRecordsComeBackForTheSameTable)
{
    const FOLDER folder = folder_at(program);
    records(club_manager).wins = 7;
    records(human).year_points = 4321;
    records(coach).current_team = team(2);
    ASSERT_TRUE(manager.save(folder));
    // The header and one 170-byte set per staff member: persons 1, 3, 4 and 6.
    EXPECT_EQ(fs::file_size(saved_file()), 12u + 4 * 170u);

    ASSERT_TRUE(manager.load(folder));
    EXPECT_NE(manager.get_history(), nullptr);
    EXPECT_EQ(records(club_manager).wins, 7);
    EXPECT_EQ(records(human).year_points, 4321);
    EXPECT_EQ(records(coach).current_team, team(2));
    EXPECT_EQ(records(4).wins, 0);

    ASSERT_TRUE(manager.save(folder));
    // Keeps an intact copy in memory, since the loop overwrites the file and each damaged form has
    // to start from the good bytes.
    const BYTES saved = read_bytes(saved_file());
    // Cut short, or running on past the last member: the file is not this world's.
    for (const BYTES &damaged : {BYTES(saved.begin(), saved.end() - 1), [&saved] {
                                     BYTES longer = saved;
                                     longer.push_back(0);
                                     return longer;
                                 }()}) {
        write_bytes(saved_file(), damaged);
        EXPECT_FALSE(manager.load(folder)) << damaged.size();
    }

    fs::remove(saved_file());
    // The refused loads above may have left reports of their own, and the count below must cover
    // only the load of the missing file.
    clear_captured_reports();
    EXPECT_FALSE(manager.load(folder));
    EXPECT_EQ(count_captured_reports("PERSON_RECORD_MANAGER::load() - cannot load save file"), 1);
}

// The file is opened as version 1 and closed with no records written. Loading it succeeds all the
// same and replaces what was in memory: the 7 wins go back to 0, and the purchase fee becomes -1,
// which means none, not a fee of 0.
TEST_F(PersonRecordManager, AVersionOneFileGivesEveryoneFreshRecords)
{
    const FOLDER folder = folder_at(program);
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("person_record_manager"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                          1, 0));
    ASSERT_TRUE(file.close());
    records(club_manager).wins = 7;
    ASSERT_TRUE(manager.load(folder));
    EXPECT_EQ(records(club_manager).wins, 0);
    EXPECT_EQ(records(club_manager).purchase_fee, -1);
}

class PersonRecordFile : public FILE_FIXTURE
{
};

// With no staff the body is empty, so the size is 12 + 0 * 170, and loading must accept a file
// that ends right after its header.
TEST_F(PersonRecordFile, AWorldWithoutStaffSavesOnlyTheHeader)
{
    DATABASE database;
    world_fixture::fill_world(database, false);
    PERSON_RECORD_MANAGER manager;
    const FOLDER folder = folder_at(program);
    ASSERT_TRUE(manager.save(folder));
    EXPECT_EQ(fs::file_size(program / "person_record_manager.dat"), 12u);
    EXPECT_TRUE(manager.load(folder));
    manager.clear();
}

} // namespace

namespace {

class AwardAndMoveRecords : public PersonRecordManager
{
protected:
    AWARD *award() const { return world_fixture::record_at<AWARD>(database, table_ids::awards, 0); }
};

// Lines are not merged by day or by award: placings 1, 2 and 3 on one date leave three lines in
// the order they were given. Second and third places count as awards too, which brings the
// manager's total to 3.
TEST_F(AwardAndMoveRecords, YearlyPlacingsOnOneDayGiveALineEachAndCountForManagers)
{
    award()->comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 0);
    for (const int32_t placing : {1, 2, 3})
        manager.process_year_award(person(club_manager), team(0), award(), 2004, 0, placing);
    // A missing award or a missing person leaves no line and no count, so the totals below stay at
    // three.
    manager.process_year_award(person(club_manager), team(0), nullptr, 2004, 0, 1);
    manager.process_year_award(nullptr, team(0), award(), 2004, 0, 1);
    const std::vector<PERSON_HISTORY> lines = history_of(club_manager);
    ASSERT_EQ(lines.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].kind, person_history_kinds::year_award);
        EXPECT_EQ(lines[i].award, award());
        EXPECT_EQ(lines[i].comp, award()->comp);
        EXPECT_EQ(lines[i].team_a, team(0));
        EXPECT_EQ(lines[i].value0, 2004);
        EXPECT_EQ(lines[i].value2, i + 1);
    }
    EXPECT_EQ(records(club_manager).awards, 3);
}

// Every case gets a history line, but the awards counter depends on the job. Jobs are bit flags:
// player combined with coach still counts as a player, while a physiotherapist alone does not
// count.
TEST_F(AwardAndMoveRecords, AMonthlyAwardCountsOnlyForPlayersAndManagers)
{
    const struct
    {
        int32_t index;
        uint8_t job;
        int16_t awards;
    } cases[] = {
        {club_manager, job_codes::manager, 1},
        {coach, job_codes::physiotherapist, 0},
        {coach, job_codes::player | job_codes::coach, 1},
    };
    for (const auto &c : cases) {
        person(c.index)->set_club_job(c.job);
        records(c.index).awards = 0;
        // The coach appears in two cases and his history keeps growing, so the check is for one
        // more line than before, not for a fixed number.
        const size_t before = history_of(c.index).size();
        manager.process_month_award(person(c.index), team(0), award(), 10, 2004);
        const std::vector<PERSON_HISTORY> lines = history_of(c.index);
        ASSERT_EQ(lines.size(), before + 1) << int(c.job);
        EXPECT_EQ(lines.back().kind, person_history_kinds::month_award);
        EXPECT_EQ(lines.back().value0, 10);
        EXPECT_EQ(lines.back().value1, 2004);
        EXPECT_EQ(records(c.index).awards, c.awards) << int(c.job);
    }
    manager.process_team_award(person(club_manager), team(0), award(), 2004, 1);
    EXPECT_EQ(history_of(club_manager).back().kind, person_history_kinds::team_award);
    EXPECT_EQ(history_of(club_manager).back().value1, 1);
    // Still the 1 left by the first monthly case: a team award writes its line but does not raise
    // the counter.
    EXPECT_EQ(records(club_manager).awards, 1);
}

// A staff member who counts the contract offers made to him.
class OFFERED_STAFF : public ACTUAL_NON_PLAYER
{
public:
    // Records the call and files nothing, so the physio's contract stays the same from case to
    // case. The terms count as asked only with no transfer offer, a wage factor of exactly 1.0 and
    // the last three arguments 0.
    bool make_contract_offer(TEAM_CONTAINER *club, TRANSFER_OFFER *offer, double wage_factor, uint8_t mode,
                             uint8_t announce, uint8_t reason) override
    {
        ++offers;
        offered_by = club;
        terms_as_asked = !offer && wage_factor == 1.0 && mode == 0 && announce == 0 && reason == 0;
        return false;
    }

    int32_t offers = 0;
    TEAM_CONTAINER *offered_by = nullptr;
    bool terms_as_asked = false;
};

// A club's shortlist that holds one slot, for one person.
class ONE_SLOT_SHORTLISTS : public SHORTLIST_MAN
{
public:
    // Both club and person must match, otherwise there is no entry. The slot is mutable because
    // this const method hands out a pointer through which it can be changed.
    SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const override
    {
        return club == slot_club && person == slot_person ? &slot : nullptr;
    }

    const TEAM_CONTAINER *slot_club = nullptr;
    const PERSON *slot_person = nullptr;
    mutable SHORTLIST_ENTRY slot;
};

// Today is day 100 of 2003: a contract from day 164 of 2002 has run 301 days, counting
// each year as 365.
TEST_F(AwardAndMoveRecords, AnAwardedPhysioIsOfferedANewContractOnlyAfterThreeHundredDays)
{
    // The contract starts on day 164 of 2002 in the first case, which gives 365 + 100 - 164 = 301
    // days; day 165 gives exactly 300 and is not enough. The slot must also name the physio as
    // both target and holder: with holder 401 the same 301 days bring no offer.
    auto *physio = new OFFERED_STAFF;
    world_fixture::put(database, table_ids::persons, physio, 400);
    physio->set_club_team(team(0));
    physio->set_club_job(job_codes::physiotherapist);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(team(0)->get_club());
    physio->add_contract(contract);
    ONE_SLOT_SHORTLISTS shortlists;
    shortlists.slot_club = team(0)->get_club();
    shortlists.slot_person = physio;
    shortlists.slot.target = shortlists.slot.holder = physio->get_unique_id();

    const struct
    {
        const char *what;
        int16_t start_day;
        int32_t holder;
        bool award_of_year;
        int32_t offers;
    } cases[] = {
        {"monthly, 301 days", 164, 400, false, 1},
        {"monthly, 300 days", 165, 400, false, 0},
        {"yearly, 301 days", 164, 400, true, 1},
        {"yearly, 300 days", 165, 400, true, 0},
        {"301 days, wanted but another holds the slot", 164, 401, false, 0},
    };
    for (const auto &c : cases) {
        physio->offers = 0;
        contract->start_date = QV_SHORT_DATE(c.start_day, 2002);
        shortlists.slot.holder = c.holder;
        if (c.award_of_year)
            manager.process_year_award(physio, team(0), award(), 2003, 0, 2);
        else
            manager.process_month_award(physio, team(0), award(), 2, 2003);
        EXPECT_EQ(physio->offers, c.offers) << c.what;
        if (c.offers) {
            EXPECT_EQ(physio->offered_by, team(0)->get_club()) << c.what;
            EXPECT_TRUE(physio->terms_as_asked) << c.what;
        }
    }

    // A team of another club, or no team: no contract with it, so no offer.
    contract->start_date = QV_SHORT_DATE(1, 2000);
    // The last case left 401 as the holder. With that value no offer would come anyway, and the
    // two calls below would prove nothing about the team.
    shortlists.slot.holder = 400;
    physio->offers = 0;
    manager.process_month_award(physio, team(1), award(), 2, 2003);
    manager.process_month_award(physio, nullptr, award(), 2, 2003);
    EXPECT_EQ(physio->offers, 0);
    // Without the shortlist process nothing is matched.
    {
        // Creating a second shortlist process takes the place of the first, and its end leaves
        // none registered. The outer one still exists with a matching slot, but the manager no
        // longer finds it.
        ONE_SLOT_SHORTLISTS replaced;
    }
    manager.process_month_award(physio, team(0), award(), 2, 2003);
    EXPECT_EQ(physio->offers, 0);
}

// The offer is made for real: the club's terms reach the contract manager and wait with
// the physio, accepted, for nothing else was on his table.
TEST_F(AwardAndMoveRecords, TheAwardedPhysiosNewContractIsFiledWithTheContractManager)
{
    CONTRACT_MANAGER contracts;
    CLUB *club = team(0)->get_club();
    // The real offer path works out terms for the club, so the club is given finances here, and
    // they are taken off again at the end of the test.
    club->set_finance(new CLUB_FINANCE_BASE);
    auto *physio = new ACTUAL_NON_PLAYER;
    world_fixture::put(database, table_ids::persons, physio, 400);
    physio->set_club_team(team(0));
    physio->set_club_job(job_codes::physiotherapist);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(club);
    contract->start_date = QV_SHORT_DATE(1, 2000);
    // Ends in 2004 so that the new contract can be told from the old one: the filed offer has to
    // run beyond that year.
    contract->end_date = QV_SHORT_DATE(1, 2004);
    physio->add_contract(contract);
    ONE_SLOT_SHORTLISTS shortlists;
    shortlists.slot_club = club;
    shortlists.slot_person = physio;
    shortlists.slot.target = shortlists.slot.holder = physio->get_unique_id();

    manager.process_month_award(physio, team(0), award(), 2, 2003);
    ASSERT_EQ(physio->get_contract_offer_count(), 1);
    const CONTRACT_OFFER *filed = physio->get_contract_offer(0);
    EXPECT_EQ(filed->get_state(), contract_offer_states::accepted);
    EXPECT_EQ(filed->get_contract()->get_employer(), club);
    EXPECT_EQ(filed->get_contract()->get_job(), job_codes::physiotherapist);
    EXPECT_GT(filed->get_contract()->get_end_date().get_year(), 2004);
    club->set_finance(nullptr);
}

// The second argument of process_loan is the team he leaves and the third the team he joins. In
// his own line the joining team is team_a and the leaving one team_b; the manager's line is
// written for the manager of the joining team.
TEST_F(AwardAndMoveRecords, LoansAndReleasesWriteTheManagersLineOnlyWhenThereIsOne)
{
    // Team 3 has no manager; team 0's is the club manager.
    manager.process_loan(person(player), team(1), team(3));
    ASSERT_EQ(history_of(player).size(), 1u);
    EXPECT_EQ(history_of(player)[0].kind, person_history_kinds::went_on_loan);
    EXPECT_EQ(history_of(player)[0].team_a, team(3));
    EXPECT_EQ(history_of(player)[0].team_b, team(1));
    EXPECT_EQ(history_of(player)[0].person, nullptr);

    // SetUp gave this person the club and the manager's job, but the team's own link to its
    // manager is set only here. The lines for him depend on that link.
    team(0)->set_manager(person(club_manager));
    manager.process_loan(person(player), team(1), team(0));
    ASSERT_EQ(history_of(club_manager).size(), 1u);
    EXPECT_EQ(history_of(club_manager)[0].kind, person_history_kinds::took_on_loan);
    EXPECT_EQ(history_of(club_manager)[0].person, person(player));
    EXPECT_EQ(history_of(player).back().person, person(player));

    clear_captured_reports();
    // Team 3 has no manager, so the only line tried is that of the missing person, which gives
    // exactly one report.
    manager.process_loan(nullptr, team(1), team(3));
    EXPECT_EQ(count_captured_reports("STAFF_RECORDS::add_staff_history() : invalid parameter"), 1);

    // process_release is given only the person, so the team in both lines comes from his current
    // club. Team 0 still has its manager, who gets a line of his own.
    person(player)->set_club_team(team(0));
    manager.process_release(person(player));
    EXPECT_EQ(history_of(club_manager).back().kind, person_history_kinds::released_someone);
    EXPECT_EQ(history_of(club_manager).back().team_a, team(0));
    EXPECT_EQ(history_of(player).back().kind, person_history_kinds::released);
    EXPECT_EQ(history_of(player).back().team_a, team(0));
    // Nothing is checked afterwards: the call only has to return.
    manager.process_release(nullptr);
}

TEST_F(AwardAndMoveRecords, ARetiredPersonsHistoryIsEmptyAndRetiringTwiceChangesNothing)
{
    manager.process_year_award(person(club_manager), team(0), award(), 2004, 0, 1);
    manager.process_first_cap(person(player), team(2));
    ASSERT_EQ(history_of(player).size(), 1u);
    EXPECT_EQ(history_of(player)[0].kind, person_history_kinds::first_cap);
    EXPECT_EQ(history_of(player)[0].team_b, team(2));
    ASSERT_EQ(records(club_manager).awards, 1);

    // The second round retires people whose chains are already empty and whose counters are
    // already 0, and must give the same result. Retirement clears the manager's awards as well as
    // his lines, and a player's history is emptied in the same way.
    for (int32_t round = 0; round < 2; ++round) {
        manager.process_retirement(person(club_manager));
        manager.process_retirement(person(player));
        EXPECT_TRUE(history_of(club_manager).empty()) << round;
        EXPECT_TRUE(history_of(player).empty()) << round;
        EXPECT_EQ(records(club_manager).awards, 0) << round;
    }
    clear_captured_reports();
    manager.process_retirement(nullptr);
    EXPECT_EQ(count_captured_reports("PERSON_RECORD_MANAGER::process_retirement - NULL person!"), 1);
    // A person who is no actual person has nothing to close.
    manager.process_retirement(person(virtual_player));
}

} // namespace

/*
 * Checks which teams a new human manager may take and what creating him does to the rest of the
 * game. The first part puts a single team in a small hand-linked world and asks the static
 * can_take_team about it, one change per case. The second part runs create_manager on a session
 * against a real database, with the human registry, the fog of war and a news process that keeps
 * what it is sent. A session goes from filled in, to a team chosen, to create_manager, which
 * either carries out the whole appointment or refuses with a text and changes nothing. The
 * contract maker is a static hook shared by every session, so the fixture puts it back after each
 * test.
 */
#include "managers/edit_sessions/add_manager_edit_session.h"

#include "../../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/clubs/club_finance.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/raw_string.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A club in a running league of a played association, and its nation's national team.
struct WORLD
{
    // The untouched world is one where the first team may be taken, so each refusal below comes
    // from the single thing its case changes.
    WORLD()
    {
        nation.set_rule_group(&group);
        nation.set_kept_staff_count(150);
        nation.get_teams().add(&national_side);
        club.set_nation(&nation);
        club.get_teams().add(&first);
        club.get_teams().add(&reserves);
        first.set_division(&league);
        reserves.set_division(&league);
        group.active = 1;
    }

    // The order of these members matters: the teams are built with the addresses of the club and
    // the nation, which therefore stand before them.
    RULE_GROUP group;
    NATION nation;
    CLUB club;
    TEST_COMP league;
    // A plain COMP, unlike the TEST_COMP above. A first team placed in it is refused as having no
    // division that a rule group runs.
    COMP stored_league;
    TEAM first{TEAM_BASE::first_team, &club, 1};
    TEAM reserves{2, &club, 1};
    NATIONAL_TEAM national_side{TEAM_BASE::first_team, &nation, 1};
    HUMAN_NON_PLAYER human;
    ACTUAL_NON_PLAYER staff;
    // Built without a club or nation, so it has no owner through which rules could be looked up.
    TEAM ownerless;
};

} // namespace

// Walks the conditions one at a time. A club team needs to be the first team, with no human
// manager and a running division, and its association must not be one that could be played but is
// not. A national team is judged by its kept staff and by whether a human runs it, not by the
// association being played.
TEST(CanTakeTeam, OnlyAFirstTeamNoHumanRunsInAPlayedLeagueOrANationWithStaffEnough)
{
    const struct
    {
        const char *what;
        // Changes the world it is given and returns a pointer into it, or null, so the result is
        // good only while that world lives.
        std::function<const TEAM_BASE *(WORLD &)> arrange;
        bool can_take;
    } cases[] = {
        {"no team", [](WORLD &) -> const TEAM_BASE * { return nullptr; }, false},
        {"a club's first team", [](WORLD &w) { return &w.first; }, true},
        {"a reserve team", [](WORLD &w) { return &w.reserves; }, false},
        {"a team without owner", [](WORLD &w) { return &w.ownerless; }, false},
        {"a club a computer manager runs",
         [](WORLD &w) {
             // A computer manager is no obstacle: he is the one to be replaced. The next case
             // differs only in the manager being a human, and that turns the answer to no.
             w.first.set_manager(&w.staff);
             return &w.first;
         },
         true},
        {"a club a human runs",
         [](WORLD &w) {
             w.first.set_manager(&w.human);
             return &w.first;
         },
         false},
        {"no division",
         [](WORLD &w) {
             w.first.set_division(nullptr);
             return &w.first;
         },
         false},
        {"a division switched off",
         [](WORLD &w) {
             w.league.set_start_day(ACTUAL_COMP::switched_off);
             return &w.first;
         },
         false},
        {"a division no rule group runs",
         [](WORLD &w) {
             // The team does have a division here, so this is a different refusal from the null
             // division above.
             w.first.set_division(&w.stored_league);
             return &w.first;
         },
         false},
        {"an association not played",
         [](WORLD &w) {
             // Inactive alone refuses the club. The later case that also sets the group unplayable
             // allows it again.
             w.group.active = 0;
             return &w.first;
         },
         false},
        {"a nation without rule group",
         [](WORLD &w) {
             // With no rule group there is no association that could be left unplayed, so nothing
             // stands against the team.
             w.nation.set_rule_group(nullptr);
             return &w.first;
         },
         true},
        {"an association the world's divisions do not fit",
         [](WORLD &w) {
             // The same inactive group as before, but marked unplayable: the inactive flag no
             // longer counts against the club.
             w.group.active = 0;
             w.group.set_unplayable(true);
             return &w.first;
         },
         true},
        {"a club without nation",
         [](WORLD &w) {
             // The check has to cope with a null nation: the club is then free to take rather than
             // refused.
             w.club.set_nation(nullptr);
             return &w.first;
         },
         true},
        {"a national team with 150 staff kept", [](WORLD &w) { return &w.national_side; }, true},
        {"a national team with 149 staff kept",
         [](WORLD &w) {
             // The limit is 150 and belongs to the allowed side: 150 passes in the case above, 149
             // fails here.
             w.nation.set_kept_staff_count(149);
             return &w.national_side;
         },
         false},
        {"a national team a human runs",
         [](WORLD &w) {
             w.national_side.set_manager(&w.human);
             return &w.national_side;
         },
         false},
        {"a national team whose association is not played",
         [](WORLD &w) {
             // The same change refuses a club's first team, but a national team does not depend on
             // it.
             w.group.active = 0;
             return &w.national_side;
         },
         true},
    };
    for (const auto &c : cases) {
        // A new world for each case, since the arrangements change it and are never undone.
        WORLD world;
        EXPECT_EQ(ADD_MANAGER_EDIT_SESSION::can_take_team(c.arrange(world)), c.can_take) << c.what;
    }
}

namespace {

// Keeps the appointment news the routine sends to a team's humans.
class APPOINTMENT_NEWS : public NEWS
{
public:
    // Only this route is recorded. An empty list therefore says nothing was sent to a team's
    // humans, not that no news of another sort went out.
    bool send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team, uint8_t importance) override
    {
        sent.push_back({item.type_id(), team, importance});
        return true;
    }

    struct SENT
    {
        uint16_t type;
        TEAM_BASE *team;
        uint8_t importance;
    };
    std::vector<SENT> sent;
};

// Takes the place of the contract maker to bring about the failure of a contract that cannot be
// made.
FULL_CONTRACT *no_contract()
{
    return nullptr;
}

// A played club run by a computer manager, with its finances, and a national team, all in
// the database's tables; a free human record with his session.
class CreateManager : public ::testing::Test
{
public:
    // Leaves a session that would succeed as it stands; the tests then change what they are about.
    // The date is fixed because the manager's age is reckoned from it.
    void SetUp() override
    {
        QV_DATE now;
        now.set_date(1, 6, 2003, 0);
        database.set_current_date(now);
        nation->set_unique_id(5);
        nation->set_rule_group(&group);
        nation->set_kept_staff_count(150);
        group.active = 1;
        database.get_table(table_ids::nations)->add_record(nation);
        club->set_unique_id(80);
        club->set_nation(nation);
        club->set_finance(new CLUB_FINANCE_BASE(1000000));
        club->get_teams().add(first);
        database.get_table(table_ids::clubs)->add_record(club);
        first->set_unique_id(70);
        first->set_division(&league);
        national_side->set_unique_id(71);
        nation->get_teams().add(national_side);
        database.get_table(table_ids::teams)->add_record(first);
        database.get_table(table_ids::teams)->add_record(national_side);
        // The link between manager and team is set from both sides, his team and job here and the
        // team's manager below, as the tests later look at both.
        computer->set_club_team(first);
        computer->set_club_job(job_codes::manager);
        first->set_manager(computer);
        database.add_person(computer);
        // Taking a free human does not yet count him: the registry's count is still 0 after a
        // refused creation and becomes 1 after a successful one.
        human = registry.get_free_human();
        session.manager = human;
        session.first_name = "Ada";
        session.last_name = "Quill";
        session.nationality = nation;
        session.date_of_birth = QV_SHORT_DATE(15, 2, 1965, 0);
        session.set_team(first);
    }

    // The hook is static and would carry a replaced maker into the tests that follow. The saved
    // value was taken when the fixture was built, before any test could change it.
    void TearDown() override { ADD_MANAGER_EDIT_SESSION::contract_maker = saved_maker; }

    // These are public because the refusal cases reach them through a CreateManager reference,
    // which protected access would not allow from the derived test classes. The session is not
    // handed the registry, fog or news; they need only exist before it is used.
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    FOG_OF_WAR fog;
    APPOINTMENT_NEWS news;
    RULE_GROUP group;
    TEST_COMP league;
    // The fixture deletes none of these five objects; SetUp hands each of them to the database.
    NATION *nation = new NATION;
    CLUB *club = new CLUB;
    TEAM *first = new TEAM(TEAM_BASE::first_team, club, 1);
    NATIONAL_TEAM *national_side = new NATIONAL_TEAM(TEAM_BASE::first_team, nation, 1);
    ACTUAL_NON_PLAYER *computer = new ACTUAL_NON_PLAYER;
    HUMAN_NON_PLAYER *human = nullptr;
    ADD_MANAGER_EDIT_SESSION session;
    const ADD_MANAGER_EDIT_SESSION::CONTRACT_MAKER saved_maker = ADD_MANAGER_EDIT_SESSION::contract_maker;
};

} // namespace

// Covers the whole result of a success: both ends of the team link, the contract, the registry,
// the fog entry and the name.
TEST_F(CreateManager, TheHumanTakesTheClubFromItsComputerManagerWithAContract)
{
    ASSERT_TRUE(session.create_manager()) << session.get_refusal().get_text();
    EXPECT_TRUE(session.is_done());
    EXPECT_TRUE(session.get_refusal().is_empty());
    EXPECT_EQ(first->get_appointed_manager(), human);
    EXPECT_EQ(human->get_club_team(), first);
    EXPECT_NE(computer->get_club_team(), first);
    EXPECT_EQ(human->get_contract_count(), 1);
    EXPECT_EQ(registry.get_count(), 1);
    EXPECT_EQ(human->in_game, 1);
    EXPECT_EQ(human->get_nationality(), nation);
    // Asserted, not just expected, because entry 0 is read below. The human's fog_index is his
    // place in that list.
    ASSERT_EQ(fog.get_count(), 1);
    EXPECT_EQ(human->fog_index, 0);
    EXPECT_EQ(fog.get_entry(0)->get_manager(), human);
    RAW_STRING name;
    human->get_text(name, "full");
    EXPECT_STREQ(name.get_text(), "Ada Quill");
    // A club's appointment is the manager jobs' to announce.
    EXPECT_TRUE(news.sent.empty());
    // Done once only.
    EXPECT_FALSE(session.create_manager());
}

// The computer manager he replaces is sacked as any other, with the board's record and
// the movement trace; the caretaker named at the sacking goes back to his post.
TEST_F(CreateManager, TheManHeReplacesIsSackedAndTheCaretakerGoesBackToHisPost)
{
    // The folder is made before the variable that points to it, so it also outlives that variable:
    // locals are destroyed in reverse order.
    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    SHORTLIST_MAN shortlists;
    MANAGER_MANAGER jobs;
    // The job records follow the club table, so this has to come after SetUp has added the club.
    jobs.create_details();
    auto *assistant = new ACTUAL_NON_PLAYER;
    database.add_person(assistant);
    const QV_SHORT_DATE today(database.get_current_date());
    // Gives the club an assistant before the change of manager, so that there is a man to step in
    // and then step back.
    ASSERT_TRUE(club->add_person(assistant, job_codes::assistant_manager, first, &today, 255));

    ASSERT_TRUE(session.create_manager()) << session.get_refusal().get_text();
    EXPECT_EQ(first->get_appointed_manager(), human);
    EXPECT_NE(computer->get_club_team(), first);
    ASSERT_NE(jobs.get_details(club), nullptr);
    // The record keeps the sacked man's index in the persons table, not a pointer to him.
    EXPECT_EQ(jobs.get_details(club)->previous_manager, computer->get_index());
    std::ifstream in(folder.path / "manager_movement.out", std::ios::binary);
    const std::string trace{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(trace.find("SACKED"), std::string::npos) << trace;
    EXPECT_NE(trace.find("(TIME FOR A CHANGE)"), std::string::npos) << trace;
    EXPECT_EQ(assistant->get_club_job(), job_codes::assistant_manager);
    EXPECT_EQ(assistant->get_club_team(), first);
}

// Differs from a club in two ways: the human gets no contract, and one news item goes to the
// team's humans.
TEST_F(CreateManager, ANationalTeamsNewManagerIsAnnouncedToItsHumans)
{
    session.set_team(national_side);
    ASSERT_TRUE(session.create_manager()) << session.get_refusal().get_text();
    EXPECT_EQ(human->get_contract_count(), 0);
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].type, 511);
    EXPECT_EQ(news.sent[0].team, national_side);
    EXPECT_EQ(news.sent[0].importance, 10);
}

// Both limits are inside the range, with today at 1/6/2003: a birth on 2/6/1973 is one day short
// of 30 and moves, while 1/6/1973 is exactly 30 and stays. Only the year is replaced, so day and
// month survive, and 1967 gives an age of 35 or 36. A missing date gets day 1 and month 0.
TEST_F(CreateManager, AnAgeOutside30To45MovesTheBirthTo1967)
{
    const struct
    {
        QV_SHORT_DATE born;
        QV_SHORT_DATE kept;
    } cases[] = {
        {QV_SHORT_DATE(2, 6, 1973, 0), QV_SHORT_DATE(2, 6, 1967, 0)},   // 29 today
        {QV_SHORT_DATE(1, 6, 1973, 0), QV_SHORT_DATE(1, 6, 1973, 0)},   // 30 today
        {QV_SHORT_DATE(1, 6, 1958, 0), QV_SHORT_DATE(1, 6, 1958, 0)},   // 45 today
        {QV_SHORT_DATE(31, 5, 1957, 0), QV_SHORT_DATE(31, 5, 1967, 0)}, // 46
        {QV_SHORT_DATE(), QV_SHORT_DATE(1, 0, 1967, 0)},                // none given
    };
    for (const auto &c : cases) {
        ADD_MANAGER_EDIT_SESSION each(registry.get_free_human());
        each.date_of_birth = c.born;
        each.set_team(national_side);
        ASSERT_TRUE(each.create_manager()) << each.get_refusal().get_text();
        EXPECT_EQ(each.manager->get_date_of_birth().get_value(), c.kept.get_value()) << c.born.get_value();
        // Frees the national side again, since the next case could not take a team that a human
        // runs.
        national_side->set_manager(nullptr);
    }
}

TEST_F(CreateManager, AFavouriteClubIsRecordedOnlyWhenOneWasChosen)
{
    ASSERT_TRUE(session.create_manager());
    EXPECT_EQ(human->get_relation_level_kind3(club), 0);

    // A second human is needed because the first session is done, and he takes the national side
    // because the club's team now has a human manager.
    ADD_MANAGER_EDIT_SESSION fan(registry.get_free_human());
    fan.set_favourite_club(club);
    fan.set_team(national_side);
    ASSERT_TRUE(fan.create_manager()) << fan.get_refusal().get_text();
    EXPECT_EQ(fan.manager->get_relation_level_kind3(club), 100);
}

TEST_F(CreateManager, ARefusalLeavesTheGameAsItWas)
{
    // Never added to the database, so the count of persons is unaffected. The reset at the end of
    // each round takes him off the team before he goes out of scope.
    HUMAN_NON_PLAYER rival;
    const struct
    {
        const char *what;
        std::function<void(CreateManager &)> arrange;
        const char *refusal;
    } cases[] = {
        {"no team", [](CreateManager &t) { t.session.set_team(nullptr); }, "No team has been chosen."},
        {"a team another human runs", [&](CreateManager &t) { t.first->set_manager(&rival); },
         "have already been chosen by another player.\n\nPlease pick another team to manage."},
        {"a team no one may take",
         [](CreateManager &t) {
             // Inactive but not unplayable, the combination that can_take_team refuses.
             t.group.active = 0;
         },
         "cannot be managed."},
        {"a contract that cannot be had",
         [](CreateManager &) { ADD_MANAGER_EDIT_SESSION::contract_maker = no_contract; },
         "The manager's contract could not be made."},
        {"passwords that differ",
         [](CreateManager &t) {
             // The strings are not reset after this case; clearing use_password is enough for the
             // later ones to ignore them.
             t.session.use_password = 1;
             t.session.password = "one";
             t.session.password_check = "two";
         },
         "The two passwords are not the same."},
        {"a name too long",
         [](CreateManager &t) { t.session.last_name = "Quillquillquillquillquillquillquill"; },
         "The manager's names are too long."},
    };
    // Taken before the first case, so a person left behind by any refusal shows up in that round
    // and the following ones.
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    for (const auto &c : cases) {
        c.arrange(*this);
        // Read after the arrangement, because the rival's case itself changes the manager. The
        // refusal must keep whoever was in place at that moment.
        PERSON *running = first->get_manager();
        EXPECT_FALSE(session.create_manager()) << c.what;
        RAW_STRING refusal = session.get_refusal();
        // The text may carry link markup, and more wording around the expected part, so it is
        // stripped and then searched rather than compared whole.
        refusal.strip_link_markup();
        EXPECT_NE(std::string(refusal.get_text()).find(c.refusal), std::string::npos) << c.what << ": "
                                                                                       << refusal.get_text();
        EXPECT_FALSE(session.is_done()) << c.what;
        EXPECT_EQ(first->get_manager(), running) << c.what;
        EXPECT_EQ(human->get_club_team(), nullptr) << c.what;
        EXPECT_EQ(human->get_contract_count(), 0) << c.what;
        EXPECT_EQ(human->in_game, 0) << c.what;
        EXPECT_FALSE(human->has_password()) << c.what;
        EXPECT_EQ(registry.get_count(), 0) << c.what;
        EXPECT_EQ(fog.get_count(), 0) << c.what;
        EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), persons) << c.what;
        EXPECT_TRUE(news.sent.empty()) << c.what;
        // Back to a team the human may take.
        first->set_manager(computer);
        // Undoes every arrangement, whichever case has just run, so each case starts with one
        // obstacle only.
        group.active = 1;
        ADD_MANAGER_EDIT_SESSION::contract_maker = saved_maker;
        session.use_password = 0;
        session.last_name = "Quill";
        session.set_team(first);
    }
    // Checked from both sides once more before the last attempt: six refusals have left the
    // computer manager in his post, and the same session can still succeed.
    EXPECT_EQ(first->get_appointed_manager(), computer);
    EXPECT_EQ(computer->get_club_team(), first);
    // The team is his to take once the way is clear.
    EXPECT_TRUE(session.create_manager()) << session.get_refusal().get_text();
}

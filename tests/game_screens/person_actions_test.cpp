// The staff reports a manager asks for from a person's actions: the coach report request
// from a window and the physio's report. Only the staff of the requesting manager's own
// club report, only on a player who exists, and only to that manager's club.
#include "game_screens/person_actions.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game_fixture.h"
#include "game/screen_factory.h"
#include "managers/human_non_players.h"
#include "news/kinds/staff_report_news.h"
#include "news/news.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <vector>

using game_fixture::date_at;

namespace {

constexpr uint32_t person_screen = 12;

class PersonActions : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        own = add_human(0);
        rival = add_human(1);
        own->client_id = HUMAN_NON_PLAYER::local_client;
        CLIENT_WINDOW *window = add_window(-1, 1, person_screen);
        window->add_human(own);
        window->current_human = own;
        player = add_person(person_kinds::actual_player, 0, job_codes::player);
        rival_player = add_person(person_kinds::actual_player, 1, job_codes::player);
        coaches[0] = add_staff(0, job_codes::coach);
        coaches[1] = add_staff(0, job_codes::coach);
        physio = add_staff(0, job_codes::physiotherapist);
        rival_coach = add_staff(1, job_codes::coach);
        rival_physio = add_staff(1, job_codes::physiotherapist);
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }

    HUMAN_NON_PLAYER *add_human(int32_t team_index)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->in_game = 1;
        team(team_index)->set_manager(human);
        human->set_club_team(team(team_index));
        return human;
    }

    PERSON *add_person(int8_t kind, int32_t team_index, uint8_t job)
    {
        PERSON *person = create_person(kind);
        world_fixture::put(database, table_ids::persons, person, 7000 + next_id++);
        person->set_club_team(team(team_index));
        person->set_club_job(job);
        return person;
    }

    PERSON *add_staff(int32_t team_index, uint8_t job)
    {
        PERSON *person = add_person(person_kinds::actual_non_player, team_index, job);
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(PERSON::as_non_player(person));
        if (job == job_codes::physiotherapist)
            team(team_index)->get_physio_staff().add(entry);
        else
            team(team_index)->get_coaching_staff().add(entry);
        return person;
    }

    // The coach report request from the window (or from one the game never saw).
    void request_coach_report(const PERSON *on, const PERSON *again, const PERSON *coach, uint32_t window = 1)
    {
        QVOS_MSG message;
        database.write_person_reference(on, message, 0);
        database.write_person_reference(again, message, 0);
        database.write_person_reference(coach, message, 0);
        message.seek(0);
        SELECT_SCREEN_INFO request = game_fixture::window_key(-1, window, person_screen);
        request.request_code = PERSON_ACTIONS::coach_report_request;
        create_screen(person_screen, 1, &message, &request);
    }

    // The coaches of the reports in the human's inbox, oldest first.
    static std::vector<PERSON *> reporters(const HUMAN_NON_PLAYER *human)
    {
        std::vector<PERSON *> coaches;
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            if (const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(human->get_news_item(i)))
                coaches.push_back(item->report.coach);
        return coaches;
    }

    HUMAN_NON_PLAYERS registry;
    NEWS news;
    HUMAN_NON_PLAYER *own = nullptr;
    HUMAN_NON_PLAYER *rival = nullptr;
    PERSON *player = nullptr;
    PERSON *rival_player = nullptr;
    PERSON *coaches[2] = {};
    PERSON *physio = nullptr;
    PERSON *rival_coach = nullptr;
    PERSON *rival_physio = nullptr;
    int32_t next_id = 0;
};

} // namespace

TEST_F(PersonActions, ACoachReportComesFromTheNamedCoachOrFromEveryCoachOfTheClub)
{
    request_coach_report(player, player, coaches[1]);
    EXPECT_EQ(reporters(own), (std::vector<PERSON *>{coaches[1]}));
    const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(own->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->report.player, player);

    // Naming no coach asks them all; a rival's player may be reported on.
    request_coach_report(rival_player, rival_player, nullptr);
    EXPECT_EQ(reporters(own), (std::vector<PERSON *>{coaches[1], coaches[0], coaches[1]}));
    EXPECT_EQ(rival->get_news_count(), 0);
}

TEST_F(PersonActions, NoCoachReportIsSentForAnotherClubsCoachOrWithoutAPlayer)
{
    request_coach_report(player, player, rival_coach);
    request_coach_report(player, player, physio);
    request_coach_report(nullptr, nullptr, coaches[0]);
    request_coach_report(coaches[0], coaches[0], coaches[1]);
    request_coach_report(player, rival_player, coaches[0]);
    // From a window the game never saw.
    request_coach_report(player, player, coaches[0], 9);
    EXPECT_EQ(own->get_news_count(), 0);
    EXPECT_EQ(rival->get_news_count(), 0);
    // A cut request sends nothing either.
    QVOS_MSG message;
    database.write_person_reference(player, message, 0);
    message.seek(0);
    SELECT_SCREEN_INFO request = game_fixture::window_key(-1, 1, person_screen);
    request.request_code = PERSON_ACTIONS::coach_report_request;
    EXPECT_FALSE(PERSON_ACTIONS::server_receive(message, request));
    EXPECT_EQ(own->get_news_count(), 0);
}

TEST_F(PersonActions, APhysioReportComesOnlyFromThePhysioOfTheManagersClubOnItsPlayer)
{
    const struct
    {
        PERSON *physio;
        PERSON *player;
        bool sent;
    } cases[] = {
        {rival_physio, player, false},   // another club's physio
        {coaches[0], player, false},     // on the staff, but no physio
        {physio, rival_player, false},   // another club's player
        {physio, coaches[0], false},     // no player
        {physio, nullptr, false},
        {physio, player, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PERSON_ACTIONS::request_physio_report(own, c.physio->get_index(), c.player), c.sent);
    for (int32_t index : {-1, database.get_table(table_ids::persons)->get_count()})
        EXPECT_FALSE(PERSON_ACTIONS::request_physio_report(own, index, player)) << index;
    EXPECT_FALSE(PERSON_ACTIONS::request_physio_report(nullptr, physio->get_index(), player));
    ASSERT_EQ(own->get_news_count(), 1);
    EXPECT_EQ(rival->get_news_count(), 0);
    const auto *item = dynamic_cast<const PHYSIO_REPORT_NEWS_ITEM *>(own->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->report.physio, physio);
    EXPECT_EQ(item->report.player, player);
    EXPECT_EQ(item->attachment.person, player);
}

#include "news/news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/board_report.h"
#include "news/kinds/absence_news.h"
#include "news/kinds/manager_news.h"
#include "news/kinds/stadium_news.h"
#include "news/news_filter.h"

#include "database/world_fixture.h"
#include "foundation/byte_stream.h"
#include "game/game_fixture.h"
#include "report_capture.h"
#include "waiting_news.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using game_fixture::date_at;

namespace {

// 10:00 is the 17th quarter-hour slot of the day (slot 1 is 06:00).
uint8_t slot_of(int32_t hours, int32_t minutes)
{
    return static_cast<uint8_t>((hours - 6) * 4 + minutes / 15 + 1);
}

std::vector<uint8_t> file_bytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Three human managers: A runs club 738, B club 1903 (both of the first nation's league),
// C club 5000 (no league); D has no job. The world's persons and a reserve side of 738.
class NewsProcess : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        clear_captured_reports();
        start(date_at(1, 5, 2003, slot_of(10, 0)));
        world_fixture::fill_world(database, false);
        nation = world_fixture::record_at<NATION>(database, table_ids::nations, 0);
        a = add_human(0);
        b = add_human(1);
        c = add_human(3);
        reserve = new TEAM(1, team(0)->get_owner(), 0);
        world_fixture::put(database, table_ids::teams, reserve, 9001);
        team(0)->get_owner()->get_teams().add(reserve);
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }

    HUMAN_NON_PLAYER *add_human(int32_t team_index)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->in_game = 1;
        human->set_nationality(nation);
        if (team_index >= 0) {
            team(team_index)->set_manager(human);
            human->set_club_team(team(team_index));
        }
        return human;
    }

    // The window the human plays through, his own and showing him.
    void give_window(HUMAN_NON_PLAYER *human)
    {
        human->client_id = HUMAN_NON_PLAYER::local_client;
        CLIENT_WINDOW *window = add_window(-1, 1);
        window->add_human(human);
        window->current_human = human;
    }

    void set_now(int32_t day_of_month, int32_t month, int32_t hours, int32_t minutes)
    {
        database.set_current_date(date_at(day_of_month, month, 2003, slot_of(hours, minutes)));
    }

    void clock_tick() { news.receive_process_event(process_events::clock_tick, nullptr); }

    WAITING_NEWS *item_at(HUMAN_NON_PLAYER *human, int32_t position)
    {
        return dynamic_cast<WAITING_NEWS *>(human->get_news_item(position));
    }

    // Every item the inbox holds as its serial ids, oldest first.
    static std::vector<int32_t> serials(const HUMAN_NON_PLAYER *human)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            ids.push_back(human->get_news_item(i)->get_serial_id());
        return ids;
    }

    // A -993 body as the game sends it; without an item, the type id -1 alone.
    std::vector<uint8_t> notice_body(HUMAN_NON_PLAYER *human, int16_t unread, const NEWS_ITEM *item)
    {
        QVOS_MSG message;
        database.write_person_reference(human, message, 0);
        message.write_short(unread);
        if (item) {
            message.write_unsigned_short(item->type_id());
            item->write(message);
        } else {
            message.write_short(-1);
        }
        message.seek(0);
        std::vector<uint8_t> bytes;
        for (uint8_t byte = 0; message.read_char(byte);)
            bytes.push_back(byte);
        return bytes;
    }

    WAITING_NEWS::MAKER_SCOPE maker;
    HUMAN_NON_PLAYERS registry;
    NEWS news;
    NATION *nation = nullptr;
    HUMAN_NON_PLAYER *a = nullptr;
    HUMAN_NON_PLAYER *b = nullptr;
    HUMAN_NON_PLAYER *c = nullptr;
    TEAM *reserve = nullptr;
};

} // namespace

TEST_F(NewsProcess, OneItemToEveryHumanIsNumberedOnceAndFiledAsAStampedCopyEach)
{
    WAITING_NEWS item(NEWS_ITEM::no_response, 0, 42);
    EXPECT_TRUE(news.send_news_to_all_humans(item));
    EXPECT_EQ(item.get_serial_id(), 1);
    EXPECT_EQ(news.get_next_serial_id(), 2);
    for (HUMAN_NON_PLAYER *human : {a, b, c}) {
        ASSERT_EQ(human->get_news_count(), 1);
        WAITING_NEWS *copy = item_at(human, 0);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &item);
        EXPECT_EQ(copy->get_serial_id(), 1);
        EXPECT_EQ(copy->subject, 42);
        EXPECT_EQ(copy->get_date().get_value(), now().get_value());
        EXPECT_EQ(human->unread_count, 1);
    }
    EXPECT_NE(item_at(a, 0), item_at(b, 0));

    // Handed to A again at once: his inbox refuses the repeat of its newest item.
    EXPECT_TRUE(news.send_news_to_human(item, a, NEWS::ordinary_importance));
    EXPECT_EQ(a->get_news_count(), 1);
    EXPECT_EQ(a->unread_count, 1);

    // The reserve side's news reaches the human of the club's first team.
    WAITING_NEWS reserve_news;
    EXPECT_TRUE(news.send_news_to_team(reserve_news, reserve));
    EXPECT_EQ(serials(a), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(b->get_news_count(), 1);
    EXPECT_TRUE(news.is_human_team(reserve));
    WAITING_NEWS nobody;
    EXPECT_FALSE(news.send_news_to_team(nobody, nullptr));
    EXPECT_FALSE(news.send_news_to_team(nobody, team(2)));
    EXPECT_TRUE(news.send_news_to_club(nobody, team(1)->get_owner()));
    EXPECT_EQ(b->get_news_count(), 2);

    // Suppressed for C, he is not filed the item others get.
    WAITING_NEWS suppressed;
    news.suppress_for_team_manager(suppressed, team(3));
    EXPECT_EQ(suppressed.get_serial_id(), 4);
    EXPECT_TRUE(news.send_news_to_all_humans(suppressed));
    EXPECT_EQ(c->get_news_count(), 1);
    EXPECT_EQ(b->get_news_count(), 3);
}

TEST_F(NewsProcess, AFullInboxDropsItsOldestItemThatDoesNotWaitForAnAnswer)
{
    const struct
    {
        const char *name;
        // The one of the 50 filed items that waits for no answer (-1: all wait).
        int32_t free_position;
        bool filed;
        int32_t dropped_serial;
    } cases[] = {
        {"every item free, the oldest goes", 0, true, 1},
        {"only the tenth oldest is free", 9, true, 10},
        {"all fifty wait for an answer", -1, false, 0},
    };
    for (const auto &c : cases) {
        while (a->get_news_count() > 0)
            a->remove_news_item(0);
        news.clear();
        const int32_t first = news.get_next_serial_id();
        for (int32_t i = 0; i < HUMAN_NON_PLAYER::inbox_size; ++i) {
            const bool free = c.free_position == 0 || i == c.free_position;
            WAITING_NEWS item(free ? NEWS_ITEM::no_response : NEWS_ITEM::needs_response, 3);
            news.send_news_to_human(item, a, NEWS::ordinary_importance);
        }
        ASSERT_EQ(a->get_news_count(), 50) << c.name;
        WAITING_NEWS item;
        news.send_news_to_human(item, a, NEWS::ordinary_importance);
        EXPECT_EQ(a->get_news_count(), 50) << c.name;
        const std::vector<int32_t> held = serials(a);
        const bool newest_held = held.back() == item.get_serial_id();
        EXPECT_EQ(newest_held, c.filed) << c.name;
        if (c.filed) {
            EXPECT_EQ(std::count(held.begin(), held.end(), first + c.dropped_serial - 1), 0) << c.name;
            // The nine before the dropped one stay, oldest first.
            EXPECT_EQ(held.front(), c.dropped_serial == 1 ? first + 1 : first) << c.name;
        }
        EXPECT_EQ(a->unread_count, 50) << c.name;
        a->unread_count = 0;
    }
}

// Who hears of a man of another club: A, of the first nation's league, hears of his own
// men wherever they play, of his league's rivals who count at their clubs, and of the
// stars elsewhere; the ordinary men of other clubs reach him only in news of the highest
// importance. A club's media stories are sent at 6, a player's move at 4.
TEST_F(NewsProcess, AHumanHearsOfAnotherClubsPlayerOnlyByHisInterest)
{
    constexpr uint8_t media_story = 6;
    constexpr uint8_t player_move = 4;
    NATION *other_nation = world_fixture::record_at<NATION>(database, table_ids::nations, 1);
    const struct
    {
        const char *what;
        int32_t plays_for;
        int32_t contracted_to;
        int16_t reputation;
        int8_t squad_status;
        bool foreign;
        uint8_t interest;
        bool hears_story;
        bool hears_move;
    } cases[] = {
        {"his own player", 0, 0, 1000, 4, false, 10, true, true},
        {"his player on loan at another club", 3, 0, 1000, 4, false, 10, true, true},
        {"a key man of a league rival", 1, 1, 7000, 1, false, 5, true, false},
        {"a star of a league rival", 1, 1, 8000, 2, false, 9, true, true},
        {"a backup of a league rival, little known", 1, 1, 3000, 4, false, 0, false, false},
        {"a backup of a league rival, known at home", 1, 1, 6000, 4, false, 1, false, false},
        {"a known man of a club outside his league", 3, 3, 8000, 1, false, 3, false, false},
        {"a star of a club outside his league", 3, 3, 9500, 1, false, 9, true, true},
        {"a known man abroad", 2, 2, 8000, 1, true, 2, false, false},
        {"a star abroad", 2, 2, 9500, 1, true, 6, true, false},
    };
    int32_t id = 7100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(create_person(person_kinds::actual_player));
        world_fixture::put(database, table_ids::persons, player, id++);
        player->set_nationality(nation);
        player->set_club_team(team(c.plays_for));
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(team(c.contracted_to)->get_owner());
        contract->set_squad_status(c.squad_status);
        player->add_contract(contract);
        player->set_home_reputation(c.reputation);
        player->set_current_reputation(c.reputation);
        player->set_world_reputation(c.reputation);
        player->set_current_ability(100);
        QV_SHORT_DATE born;
        born.set_date(1, 0, 1973, 0);
        player->set_date_of_birth(born);
        auto *club = dynamic_cast<CLUB *>(team(c.plays_for)->get_owner());
        NATION *home = club->get_nation();
        COMP *division = team(c.plays_for)->get_division();
        if (c.foreign) {
            club->set_nation(other_nation);
            team(c.plays_for)->set_division(nullptr);
        }
        EXPECT_EQ(NEWS::interest_in_person(a, player), c.interest);
        for (const auto &[importance, hears] :
             {std::pair{media_story, c.hears_story}, std::pair{player_move, c.hears_move}}) {
            while (a->get_news_count() > 0)
                a->remove_news_item(0);
            WAITING_NEWS item;
            news.send_news_to_interested_humans(item, player, importance);
            EXPECT_EQ(a->get_news_count(), hears ? 1 : 0) << int(importance);
        }
        club->set_nation(home);
        team(c.plays_for)->set_division(division);
    }
}

TEST_F(NewsProcess, InterestDecidesWhoHearsOfAPersonATeamOrACompetition)
{
    // A young talent of C's club, of A's and B's nation: local reputation 2000, ability
    // 120, age 20, seen by A and B as 4000 (his national reputation), potential 150.
    auto *talent = dynamic_cast<ACTUAL_PLAYER *>(create_person(person_kinds::actual_player));
    world_fixture::put(database, table_ids::persons, talent, 7000);
    talent->set_nationality(nation);
    talent->set_club_team(team(3));
    talent->set_home_reputation(2000);
    talent->set_current_reputation(4000);
    talent->set_world_reputation(0);
    talent->set_current_ability(120);
    talent->set_potential_ability(150);
    QV_SHORT_DATE born;
    born.set_date(1, 0, 1983, 0);
    talent->set_date_of_birth(born);
    // D, of the other nation and without a job, knows the talent only by his world name.
    HUMAN_NON_PLAYER *d = add_human(-1);
    d->set_nationality(world_fixture::record_at<NATION>(database, table_ids::nations, 1));

    EXPECT_EQ(NEWS::interest_in_person(c, talent), 10);
    // (2 x 4000 + 4000) / 3 = 4000: a talent of some note is news only at his own club.
    EXPECT_EQ(NEWS::interest_in_person(a, talent), 0);
    EXPECT_EQ(NEWS::interest_in_person(b, talent), 0);
    // Seen as 9000 with a potential of 200: (2 x 9000 + 50 x 200) / 3 = 9333.
    talent->set_current_reputation(9000);
    talent->set_potential_ability(200);
    EXPECT_EQ(NEWS::interest_in_person(a, talent), 9);
    EXPECT_EQ(NEWS::interest_in_person(b, talent), 9);
    EXPECT_EQ(NEWS::interest_in_person(d, talent), 0);
    EXPECT_EQ(NEWS::interest_in_person(a, nullptr), 0);

    const struct
    {
        uint8_t importance;
        std::vector<HUMAN_NON_PLAYER *> reached;
    } cases[] = {
        {1, {c}},
        {10, {a, b, c}},
        // The sums in 8 bits: C's 128 lies outside 1..127, D's 118 within.
        {128, {a, b, d}},
        {0, {}},
    };
    for (const auto &cs : cases) {
        for (HUMAN_NON_PLAYER *human : {a, b, c, d})
            while (human->get_news_count() > 0)
                human->remove_news_item(0);
        WAITING_NEWS item;
        EXPECT_EQ(news.send_news_to_interested_humans(item, talent, cs.importance), !cs.reached.empty())
            << int(cs.importance);
        for (HUMAN_NON_PLAYER *human : {a, b, c, d}) {
            const bool expected = std::count(cs.reached.begin(), cs.reached.end(), human) != 0;
            EXPECT_EQ(human->get_news_count(), expected ? 1 : 0) << int(cs.importance);
        }
    }

    // Teams: his own, one of his division, a side of no interest.
    EXPECT_EQ(NEWS::interest_in_team(a, reserve), 10);
    EXPECT_EQ(NEWS::interest_in_team(a, team(1)), 7);
    EXPECT_EQ(NEWS::interest_in_team(a, team(3)), 4);
    EXPECT_EQ(NEWS::interest_in_team(d, team(3)), 0);
    // The team's manager is reached once, though interested in his own team too.
    WAITING_NEWS about_team;
    EXPECT_TRUE(news.send_news_to_team_and_interested_humans(about_team, team(0), NEWS::ordinary_importance));
    EXPECT_EQ(a->get_news_count(), 1);
    EXPECT_EQ(b->get_news_count(), 1);
    EXPECT_EQ(c->get_news_count(), 1);
    EXPECT_EQ(d->get_news_count(), 0);

    COMP *league = team(0)->get_division();
    EXPECT_EQ(NEWS::interest_in_comp(a, league), 10);
    EXPECT_EQ(NEWS::interest_in_comp(c, league), 8);
    EXPECT_EQ(NEWS::interest_in_comp(d, league), 0);

    // Nation and job.
    WAITING_NEWS unemployed;
    EXPECT_TRUE(news.send_news_to_unemployed_humans(unemployed));
    EXPECT_EQ(d->get_news_count(), 1);
    EXPECT_EQ(a->get_news_count(), 1);
    WAITING_NEWS national;
    EXPECT_TRUE(news.send_news_to_nation_humans(national, nation, 1, -1));
    EXPECT_EQ(a->get_news_count(), 1);
    EXPECT_EQ(c->get_news_count(), 2);
}

TEST_F(NewsProcess, QuestionsAreClosedWhenTheirTimeRunsOut)
{
    GAME_TEST_ACCESS::set_in_progress(game);
    // Window 0: half an hour; window 1: a day.
    WAITING_NEWS half_hour(NEWS_ITEM::needs_response, 0);
    news.send_news_to_human(half_hour, a, NEWS::ordinary_importance);
    WAITING_NEWS a_day(NEWS_ITEM::needs_response, 1);
    news.send_news_to_human(a_day, b, NEWS::ordinary_importance);
    EXPECT_EQ(news.get_unresponded_count(), 2);
    EXPECT_TRUE(news.has_news_needing_response(a));
    EXPECT_FALSE(news.has_news_needing_response(c));

    set_now(1, 5, 10, 30);
    clock_tick();
    EXPECT_EQ(item_at(a, 0)->handled, 0);
    set_now(1, 5, 10, 45);
    clock_tick();
    EXPECT_EQ(item_at(a, 0)->handled, 1);
    EXPECT_EQ(item_at(a, 0)->status(), WAITING_NEWS::default_answer);
    EXPECT_FALSE(news.has_news_needing_response(a));
    EXPECT_EQ(news.get_unresponded_count(), 1);

    set_now(2, 5, 10, 0);
    clock_tick();
    EXPECT_EQ(item_at(b, 0)->handled, 0);
    set_now(2, 5, 10, 15);
    clock_tick();
    EXPECT_EQ(item_at(b, 0)->handled, 1);
    EXPECT_EQ(item_at(b, 0)->rechecks, 2);
    EXPECT_EQ(news.get_unresponded_count(), 0);

    // A question that leaves its inbox early leaves the list without being touched.
    WAITING_NEWS deleted(NEWS_ITEM::needs_response, 0);
    news.send_news_to_human(deleted, c, NEWS::ordinary_importance);
    c->remove_news_item(0);
    EXPECT_FALSE(news.has_news_needing_response(c));
    set_now(3, 5, 10, 0);
    clock_tick();
    EXPECT_EQ(news.get_unresponded_count(), 0);

    // Answered, it no longer stops him; its entry goes at the next tick.
    WAITING_NEWS answered(NEWS_ITEM::needs_response, 1);
    news.send_news_to_human(answered, c, NEWS::ordinary_importance);
    news.mark_responded(c, answered.get_serial_id(), 2, nullptr);
    EXPECT_FALSE(news.has_news_needing_response(c));
    EXPECT_EQ(c->unread_count, 0);
    clock_tick();
    EXPECT_EQ(news.get_unresponded_count(), 0);
    EXPECT_EQ(item_at(c, 0)->handled, 0);
}

TEST_F(NewsProcess, NewsThatArrivedWhileTimeRanStopsTheClockAtSixInTheEvening)
{
    GAME_TEST_ACCESS::set_in_progress(game);
    give_window(a);
    CLIENT_WINDOW *window = game.find_window(game_fixture::window_key(-1, 1));
    game.set_running(true);
    set_now(1, 5, 17, 30);
    // Allowing an answer, it asks for attention without waiting in the list.
    WAITING_NEWS optional(NEWS_ITEM::response_optional, 0);
    news.send_news_to_human(optional, a, NEWS::ordinary_importance);
    EXPECT_EQ(a->news_pending, 1);
    EXPECT_TRUE(news.has_attention());
    EXPECT_EQ(news.get_unresponded_count(), 0);

    a->continue_ready = 1;
    game.set_window_ready(window, 1);
    set_now(1, 5, 17, 45);
    clock_tick();
    EXPECT_TRUE(news.has_attention());
    EXPECT_EQ(a->continue_ready, 1);
    set_now(1, 5, 18, 0);
    clock_tick();
    EXPECT_FALSE(news.has_attention());
    EXPECT_EQ(a->continue_ready, 0);

    game.set_running(false);
    GAME_TEST_ACCESS::clear_in_progress(game);
}

TEST_F(NewsProcess, TheWindowsAreToldOfEachItemUnlessTheFilterRejectsIt)
{
    give_window(a);
    take_replies();
    WAITING_NEWS item(NEWS_ITEM::no_response, 0, 5);
    news.send_news_to_human(item, a, NEWS::ordinary_importance);
    std::vector<game_fixture::REPLY> sent = take_replies();
    ASSERT_EQ(count_code(sent, NEWS::news_notice_code), 1);
    const game_fixture::REPLY *notice = nullptr;
    for (const game_fixture::REPLY &reply : sent)
        if (reply.code == NEWS::news_notice_code)
            notice = &reply;
    // The window has the item: it need not go in full again.
    EXPECT_EQ(a->get_news_item(0)->get_flags() & NEWS_ITEM::changed_flag, 0);
    // The person reference, the unread count, the type id and the item as filed.
    a->get_news_item(0)->mark_changed();
    EXPECT_EQ(notice->body, notice_body(a, 1, item_at(a, 0)));
    // B has no window: his copy stays changed.
    news.send_news_to_human(item, b, NEWS::ordinary_importance);
    EXPECT_NE(b->get_news_item(0)->get_flags() & NEWS_ITEM::changed_flag, 0);

    // His filter takes only competitions news: the window hears of the count alone.
    auto *filter = new NEWS_FILTER(RAW_STRING("Cups"), 1, 1);
    filter->add_rule(new NEWS_CATEGORY_FILTER_RULE(NEWS_ITEM::category_competitions));
    a->news_filters.add(filter);
    a->news_filter_in_force = 0;
    WAITING_NEWS filtered;
    news.send_news_to_human(filtered, a, NEWS::ordinary_importance);
    sent = take_replies();
    for (const game_fixture::REPLY &reply : sent)
        if (reply.code == NEWS::news_notice_code)
            notice = &reply;
    EXPECT_EQ(notice->body, notice_body(a, 2, nullptr));
    EXPECT_NE(a->get_news_item(1)->get_flags() & NEWS_ITEM::changed_flag, 0);
}

TEST_F(NewsProcess, TheInboxesAreSavedAndReadBackByteForByte)
{
    GAME_TEST_ACCESS::set_in_progress(game);
    const FOLDER folder(FOLDER::program_folder);
    const std::filesystem::path file = program_folder / "news.dat";
    // A's window is told of his items, so they are no longer changed for it; loaded, they
    // are changed again, and the file is the same either way.
    give_window(a);
    WAITING_NEWS plain(NEWS_ITEM::no_response, 0, 1);
    news.send_news_to_all_humans(plain);
    ASSERT_EQ(a->get_news_item(0)->get_flags() & NEWS_ITEM::changed_flag, 0);
    WAITING_NEWS question(NEWS_ITEM::needs_response, 1, 2);
    news.send_news_to_human(question, a, NEWS::ordinary_importance);
    // Allowing an answer, filed live it waits in no list.
    WAITING_NEWS optional(NEWS_ITEM::response_optional, 1, 3);
    news.send_news_to_human(optional, b, NEWS::ordinary_importance);
    a->mark_news_item_read(a->get_news_item(0));
    ASSERT_TRUE(news.save(folder));
    const std::vector<uint8_t> saved = file_bytes(file);

    for (HUMAN_NON_PLAYER *human : {a, b, c}) {
        while (human->get_news_count() > 0)
            human->remove_news_item(0);
        human->unread_count = 0;
    }
    news.setup();
    ASSERT_TRUE(news.load(folder));
    EXPECT_EQ(news.get_next_serial_id(), 4);
    EXPECT_EQ(serials(a), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(serials(b), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(serials(c), (std::vector<int32_t>{1}));
    // Loading counts nothing as unread; the question waits in the list again, the item
    // allowing an answer in none, as they were filed.
    EXPECT_EQ(a->unread_count, 0);
    EXPECT_EQ(news.get_unresponded_count(), 1);
    EXPECT_NE(a->get_news_item(0)->get_flags() & NEWS_ITEM::changed_flag, 0);
    ASSERT_TRUE(news.save(folder));
    EXPECT_EQ(file_bytes(file), saved);

    // Read back, the optional answer stands at the first tick as it would have filed
    // live: a load changes nothing of the game.
    const uint8_t window = item_at(b, 1)->get_response_window();
    clock_tick();
    EXPECT_EQ(item_at(b, 1)->status(), NEWS_ITEM::response_optional);
    EXPECT_EQ(item_at(b, 1)->get_response_window(), window);
    EXPECT_EQ(item_at(a, 1)->status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(news.get_unresponded_count(), 1);

    // No humans: the counter alone, and it comes back.
    for (HUMAN_NON_PLAYER *human : {a, b, c})
        registry.remove_human(human);
    ASSERT_TRUE(news.save(folder));
    const std::vector<uint8_t> bare = file_bytes(file);
    ASSERT_EQ(bare.size(), 16u);
    EXPECT_EQ(bare[9] | bare[10] << 8, 29);
    EXPECT_EQ(std::vector<uint8_t>(bare.begin() + 12, bare.end()), (std::vector<uint8_t>{4, 0, 0, 0}));
    news.setup();
    ASSERT_TRUE(news.load(folder));
    EXPECT_EQ(news.get_next_serial_id(), 4);
}

// An item that keeps, in its stream, whether it came to the manager of its own club reads
// back as it was saved, though that manager has lost his job since.
TEST_F(NewsProcess, AKeptOwnClubAnswerReadsBackAsFiledAfterTheManagerLeftHisClub)
{
    GAME_TEST_ACCESS::set_in_progress(game);
    const FOLDER folder(FOLDER::program_folder);
    const std::filesystem::path file = program_folder / "news.dat";
    auto *club = dynamic_cast<CLUB *>(team(0)->get_owner());
    ASSERT_NE(club, nullptr);
    BOARD_REPORT report;
    report.club = club;
    report.manager = a;
    MANAGER_APPOINTED_NEWS appointed;
    appointed.setup(report, 0, 0, 0);
    news.send_news_to_human(appointed, a, NEWS::ordinary_importance);
    SUPPORTER_PROTEST_NEWS protest;
    protest.setup(club, a, 1, nullptr);
    news.send_news_to_human(protest, a, NEWS::ordinary_importance);
    // The absence kinds: his staff told him, as the club's own manager.
    PLAYER_AWOL_NEWS_ITEM absent;
    absent.setup(nullptr, club, PLAYER_AWOL_NEWS_ITEM::wants_to_leave, 30, nullptr);
    news.send_news_to_human(absent, a, NEWS::ordinary_importance);
    PLAYER_MISSED_TRAINING_NEWS_ITEM missed;
    missed.setup(nullptr, club);
    news.send_news_to_human(missed, a, NEWS::ordinary_importance);
    const auto own_club_flags = [this]() -> std::vector<int32_t> {
        const auto *first = dynamic_cast<const MANAGER_APPOINTED_NEWS *>(a->get_news_item(0));
        const auto *second = dynamic_cast<const SUPPORTER_PROTEST_NEWS *>(a->get_news_item(1));
        const auto *third = dynamic_cast<const PLAYER_AWOL_NEWS_ITEM *>(a->get_news_item(2));
        const auto *fourth = dynamic_cast<const PLAYER_MISSED_TRAINING_NEWS_ITEM *>(a->get_news_item(3));
        if (!first || !second || !third || !fourth)
            return {};
        return {first->own_club, second->own_club, third->own_club, fourth->own_club};
    };
    ASSERT_EQ(own_club_flags(), (std::vector<int32_t>{1, 1, 1, 1}));

    team(0)->set_manager(nullptr);
    a->set_club_team(nullptr);
    ASSERT_TRUE(news.save(folder));
    const std::vector<uint8_t> saved = file_bytes(file);
    for (HUMAN_NON_PLAYER *human : {a, b, c})
        while (human->get_news_count() > 0)
            human->remove_news_item(0);
    news.setup();
    ASSERT_TRUE(news.load(folder));
    EXPECT_EQ(own_club_flags(), (std::vector<int32_t>{1, 1, 1, 1}));
    ASSERT_TRUE(news.save(folder));
    EXPECT_EQ(file_bytes(file), saved);
}

namespace {

// A news file written by hand: the header with its version, the counter, then per human
// the count and the items as given (type id and bytes).
struct STORED_ITEM
{
    uint16_t type_id;
    std::vector<uint8_t> bytes;
};

void write_news_file(int16_t version, int32_t serial, const std::vector<std::vector<STORED_ITEM>> &inboxes,
                     int16_t count_override = -1)
{
    FILE_STREAM file;
    ASSERT_TRUE(file.open(FOLDER(FOLDER::program_folder), FILE_NAME("news"), FILE_TYPE(".dat"),
                          FILE_STREAM::write_binary, version, 0));
    file.write_long(serial);
    for (const auto &inbox : inboxes) {
        file.write_short(count_override >= 0 ? count_override : static_cast<int16_t>(inbox.size()));
        for (const STORED_ITEM &item : inbox) {
            file.write_unsigned_short(item.type_id);
            file.write_bytes(item.bytes.data(), static_cast<int32_t>(item.bytes.size()));
        }
    }
    file.close();
}

STORED_ITEM stored(const WAITING_NEWS &item, bool drop_last_byte)
{
    BYTE_STREAM out;
    item.write(out);
    if (drop_last_byte)
        out.bytes.pop_back();
    return {WAITING_NEWS::type, out.bytes};
}

} // namespace

TEST_F(NewsProcess, AnOlderOrDamagedNewsFileIsReadAsFarAsItCanBe)
{
    const FOLDER folder(FOLDER::program_folder);
    WAITING_NEWS first(NEWS_ITEM::no_response, 0, 8);
    first.set_serial_id(5);
    WAITING_NEWS second(NEWS_ITEM::no_response, 0, 9);
    second.set_serial_id(6);

    // Version 20 has no second byte: the kind reads the file by its rules.
    write_news_file(20, 7, {{stored(first, true)}, {}, {}});
    ASSERT_TRUE(news.load(folder));
    ASSERT_EQ(a->get_news_count(), 1);
    EXPECT_EQ(item_at(a, 0)->version_read, 20);
    EXPECT_EQ(item_at(a, 0)->subject, 8);
    EXPECT_EQ(item_at(a, 0)->extra, 0);
    EXPECT_EQ(news_stream_version, current_news_stream_version);
    a->remove_news_item(0);

    // A kind the game does not make: the rest cannot be read, what came before stands, and
    // the unread counts the humans' records saved for the whole news are made again from
    // the items kept.
    write_news_file(27, 7, {{stored(first, false), {991, {1, 2, 3}}, stored(second, false)}, {stored(second, false)},
                            {}});
    a->unread_count = 3;
    b->unread_count = 1;
    EXPECT_TRUE(news.load(folder));
    EXPECT_EQ(serials(a), (std::vector<int32_t>{5}));
    EXPECT_EQ(b->get_news_count(), 0);
    EXPECT_EQ(a->unread_count, 1);
    EXPECT_EQ(b->unread_count, 0);
    EXPECT_EQ(count_captured_reports("unknown news type 991"), 1);
    a->remove_news_item(0);

    // More than an inbox holds, or an item cut short: the load fails with a report.
    write_news_file(27, 7, {{stored(first, false)}}, 51);
    EXPECT_FALSE(news.load(folder));
    EXPECT_EQ(count_captured_reports("more than an inbox holds"), 1);
    EXPECT_EQ(a->get_news_count(), 0);
    write_news_file(27, 7, {{stored(first, true)}});
    EXPECT_FALSE(news.load(folder));
    EXPECT_EQ(count_captured_reports("could not be read"), 1);
    EXPECT_EQ(news_stream_version, current_news_stream_version);

    // No file: a warning and a failed load.
    std::filesystem::remove(program_folder / "news.dat");
    EXPECT_FALSE(news.load(folder));
    EXPECT_EQ(count_captured_reports("NEWS::load() - cannot load save file"), 1);
}

TEST_F(NewsProcess, ASavedFinishedGroundWorkComesBackAsItsOwnKind)
{
    GAME_TEST_ACCESS::set_in_progress(game);
    const FOLDER folder(FOLDER::program_folder);
    CLUB *club = team(0)->get_club();
    STADIUM *ground = world_fixture::record_at<STADIUM>(database, table_ids::stadiums, 0);
    team(0)->set_stadium(ground);
    STADIUM_EXPANSION_COMPLETED_NEWS finished;
    finished.setup(club, ground_works::seats_for_standing, 2000);
    ASSERT_TRUE(news.send_news_to_club(finished, club));
    ASSERT_TRUE(news.save(folder));
    while (a->get_news_count() > 0)
        a->remove_news_item(0);
    news.setup();

    ASSERT_TRUE(news.load(folder));
    ASSERT_EQ(a->get_news_count(), 1);
    const auto *loaded = dynamic_cast<const STADIUM_EXPANSION_COMPLETED_NEWS *>(a->get_news_item(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->type_id(), 613);
    EXPECT_EQ(loaded->club, club);
    EXPECT_EQ(loaded->stadium, ground);
    EXPECT_EQ(loaded->work, ground_works::seats_for_standing);
    EXPECT_EQ(loaded->size, 2000);
}

TEST_F(NewsProcess, LosingTheJobClosesTheQuestionsAboutTheClub)
{
    // About his club's reserves, his club, another club; one allows an answer only.
    const struct
    {
        uint8_t status;
        TEAM *about;
        uint8_t status_after;
    } cases[] = {
        {NEWS_ITEM::needs_response, reserve, WAITING_NEWS::default_answer},
        {NEWS_ITEM::response_optional, team(0), NEWS_ITEM::no_response},
        {NEWS_ITEM::needs_response, team(1), NEWS_ITEM::needs_response},
        {NEWS_ITEM::needs_response, nullptr, NEWS_ITEM::needs_response},
    };
    for (const auto &c : cases) {
        WAITING_NEWS item(c.status, 1);
        news.send_news_to_human(item, a, NEWS::ordinary_importance);
        item_at(a, a->get_news_count() - 1)->related = c.about;
    }
    news.close_news_about(a, team(0));
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(item_at(a, i)->status(), cases[i].status_after) << i;
    EXPECT_EQ(item_at(a, 1)->get_response_window(), 2);
}

TEST_F(NewsProcess, NewsToFileTracesEachItemFiled)
{
    game.set_news_to_file(1);
    WAITING_NEWS first;
    news.send_news_to_human(first, a, NEWS::ordinary_importance);
    WAITING_NEWS second;
    news.send_news_to_human(second, b, NEWS::ordinary_importance);
    std::ifstream in(program_folder / "news.out", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string one = "Headline Town\nThe body\n\n*********************************\n";
    EXPECT_EQ(text, one + one);
    game.set_news_to_file(0);
}

TEST_F(NewsProcess, APersonAndTeamItemReachesEachHumanOnceWhateverHeIs)
{
    // A's own player, on A's shortlist too: A is interested in him, shortlists him and
    // manages his team. B shortlists him and follows the team of his division; C's passing
    // interest in the team is too slight for this item.
    auto *player = dynamic_cast<ACTUAL_PLAYER *>(create_person(person_kinds::actual_player));
    world_fixture::put(database, table_ids::persons, player, 7001);
    player->set_nationality(nation);
    player->set_club_team(team(0));
    player->set_current_reputation(6000);
    for (HUMAN_NON_PLAYER *human : {a, b}) {
        auto *shortlist = new PERSON_SEARCH(PERSON_SEARCH::shortlist, human);
        shortlist->add_person(player);
        human->scout_searches.add(shortlist);
    }
    HUMAN_NON_PLAYER *d = add_human(-1);

    const struct
    {
        const HUMAN_NON_PLAYER *left_out;
        std::vector<int32_t> counts;
    } cases[] = {
        {nullptr, {1, 1, 0, 0}},
        // A has had his own copy.
        {a, {0, 1, 0, 0}},
    };
    for (const auto &cs : cases) {
        for (HUMAN_NON_PLAYER *human : {a, b, c, d})
            while (human->get_news_count() > 0)
                human->remove_news_item(0);
        WAITING_NEWS item;
        EXPECT_TRUE(news.send_news_to_person_and_team_humans(item, player, team(0), 5, cs.left_out));
        const HUMAN_NON_PLAYER *humans[] = {a, b, c, d};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(humans[i]->get_news_count(), cs.counts[i]) << i << (cs.left_out ? " with A left out" : "");
    }
}

// The job list in a window on SDL's offscreen driver, over a game the headless driver made
// of the tiny world, where only the human's league runs: the list comes from the game side
// through the screen server, the filter narrows it by nation, and the clubs of leagues the
// game does not run are never listed. The list's order, a vacant job's row and requests
// the game side cannot read are tested on their own.
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "club_side.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/client_state_writer.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/filters/nation_filter.h"
#include "game_screens/job_screen.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using jobs_screen = JOB_SCREEN;

std::string property_text(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    return widget && widget->get_property(key, value) ? text_of(value.get_string()) : "(none)";
}

std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    return property_text(table.get_cell(column, row), WIDGET::text_key);
}

std::string title_of(CONTAINER &screen)
{
    return property_text(screen.find_child(jobs_screen::title_id), TITLED_BOX::title_key);
}

NATION_FILTER_BASE_RULE *rule_of(JOB_SCREEN &screen)
{
    NATION_FILTER *filter = screen.get_filter();
    return filter->get_rule_count() > 0 ? dynamic_cast<NATION_FILTER_BASE_RULE *>(filter->get_rule(0)) : nullptr;
}

// Chooses the nations as the filter panel would, and reports the change.
void select_nations(JOB_SCREEN &screen, const std::vector<int32_t> &chosen)
{
    NATION_FILTER_BASE_RULE *rule = rule_of(screen);
    ASSERT_NE(rule, nullptr);
    const NATION_INDEX_LIST candidates = rule->get_candidates();
    for (int32_t i = 0; i < candidates.get_count(); ++i)
        rule->set_selected(candidates.get(i),
                           std::find(chosen.begin(), chosen.end(), candidates.get(i)) != chosen.end());
    EVENT changed(FILTER_PANEL::updated_type);
    EXPECT_TRUE(screen.handle_event(FILTER_PANEL::updated_type, changed));
}

class FED_SCREEN : public JOB_SCREEN
{
public:
    void take_competitions()
    {
        QVOS_MSG data;
        ASSERT_TRUE(write_competition_data(data));
        data.seek(0);
        read_competition_data(data);
    }
};

CLUB *club_at(int32_t index)
{
    return get_database()->get_club_by_network_index(index);
}

class JobScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side);
        // The tiny world's running league joins a running rule group's competitions, of
        // which the game's list for the windows is made,
        ACTUAL_COMP *running = made ? running_competition() : nullptr;
        RULE_GROUP *group = running ? running->get_rule_group() : nullptr;
        const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
        for (int32_t i = 0; !group && groups && i < groups->get_group_count(); ++i)
            if (RULE_GROUP *candidate = groups->get_group(i); candidate && candidate->active)
                group = candidate;
        // and is its clubs' nation's league.
        if (running && !running->get_nation() && side)
            running->set_nation(side->get_nation());
        made = running && running->get_nation() && group;
        if (group)
            group->get_comps().add(running);
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> JobScreen::world;
std::unique_ptr<HEADLESS_GAME> JobScreen::driver;
bool JobScreen::made = false;
TEAM *JobScreen::side = nullptr;

} // namespace

TEST_F(JobScreen, ListsTheRunningLeaguesJobsOfTheChosenNations)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    const auto settle = [&] { game_window.settle(4); };
    // The window holds the game's competitions, as a window the game knows is sent them;
    // the global action opens the list.
    auto *first = new FED_SCREEN;
    game_window.first->goto_screen(first);
    settle();
    first->take_competitions();
    ASSERT_GT(get_client_game_state().rule_groups.get_count(), 0);
    ACTION_EVENT jobs_action(0x4A4F4253u); // 'JOBS'
    EXPECT_TRUE(first->handle_action(0x4A4F4253u, jobs_action));
    settle();
    auto *screen = dynamic_cast<JOB_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen, first);
    ASSERT_TRUE(screen->has_received());

    // Only the running league's clubs: the human's club is listed with its manager.
    const CLUB *own_club = dynamic_cast<const CLUB *>(side->get_club());
    ASSERT_NE(own_club, nullptr);
    const std::vector<JOB_INFORMATION> &jobs = screen->get_jobs();
    ASSERT_FALSE(jobs.empty());
    for (const JOB_INFORMATION &job : jobs) {
        ASSERT_NE(job.club, nullptr);
        EXPECT_TRUE(job.comp && job.comp->is_active(true)) << text_of(job.club->short_name);
        EXPECT_EQ(job.comp, job.club->get_division());
        EXPECT_EQ(job.nation, job.club->get_nation());
        EXPECT_EQ(job.manager, job.club->get_manager());
    }
    EXPECT_TRUE(std::is_sorted(jobs.begin(), jobs.end(), job_before));
    const auto own = std::find_if(jobs.begin(), jobs.end(), [&](const JOB_INFORMATION &job) { return job.club == own_club; });
    ASSERT_NE(own, jobs.end());
    EXPECT_NE(own->manager, nullptr);
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    int32_t idle = 0;
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        if (CLUB *club = club_at(i); club && club->get_division() && !club->get_division()->is_active(true)) {
            ++idle;
            EXPECT_TRUE(std::none_of(jobs.begin(), jobs.end(), [&](const JOB_INFORMATION &job) { return job.club == club; }))
                << text_of(club->short_name);
        }
    EXPECT_GT(idle, 0) << "the world has clubs of leagues the game does not run";

    // The table: headings, a row a job, the status text by the status sent.
    // The game's one league nation passes: the title names it.
    const NATION *league_nation = own_club->get_nation();
    ASSERT_NE(league_nation, nullptr);
    EXPECT_EQ(title_of(*screen), text_of(league_nation->short_name));
    auto *table = dynamic_cast<TABLE *>(screen->find_child(jobs_screen::table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), static_cast<int32_t>(jobs.size()));
    const int32_t own_row = static_cast<int32_t>(own - jobs.begin());
    EXPECT_EQ(cell_text(*table, 1, own_row), text_of(own_club->short_name));
    EXPECT_EQ(cell_text(*table, 3, own_row), job_status_text(own->status));
    EXPECT_NE(cell_text(*table, 0, own_row), "-");
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "job_screen.png", *game_window.offscreen.window));

    // The filter: no nation, then the league's nation alone, each change asking again.
    select_nations(*screen, {});
    settle();
    EXPECT_EQ(title_of(*screen), "No nations selected");
    EXPECT_TRUE(screen->get_jobs().empty());
    EXPECT_EQ(table->count_data_rows(), 0);
    select_nations(*screen, {league_nation->get_index()});
    settle();
    EXPECT_EQ(title_of(*screen), text_of(league_nation->short_name));
    EXPECT_EQ(screen->get_jobs().size(), jobs.size());
    EXPECT_EQ(table->count_data_rows(), static_cast<int32_t>(screen->get_jobs().size()));

    // The filter button shows and hides the panel.
    WIDGET *panel = screen->find_child(jobs_screen::filter_panel_id);
    ASSERT_NE(panel, nullptr);
    ACTION_EVENT toggle(jobs_screen::filter_action);
    screen->handle_action(jobs_screen::filter_action, toggle);
    EXPECT_TRUE(panel->is_shown());
    EXPECT_EQ(property_text(screen->find_child(jobs_screen::filter_button_id), WIDGET::text_key), "Hide Filter");
    settle();
    EXPECT_TRUE(write_png(game_window.offscreen.temp.path / "job_screen_filter.png", *game_window.offscreen.window));
    screen->handle_action(jobs_screen::filter_action, toggle);
    EXPECT_FALSE(panel->is_shown());
    EXPECT_EQ(property_text(screen->find_child(jobs_screen::filter_button_id), WIDGET::text_key), "Filter");

    // The history keeps the selection.
    select_nations(*screen, {});
    QVOS_MSG saved;
    screen->write_request(saved);
    saved.seek(0);
    auto *again = reinterpret_cast<JOB_SCREEN *>(create_screen(jobs_screen::screen_id, 2, &saved, nullptr));
    ASSERT_NE(again, nullptr);
    NATION_FILTER_BASE_RULE *kept = rule_of(*again);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->is_selected(league_nation->get_index()));
    EXPECT_GT(kept->get_candidates().get_count(), 0);
    delete again;
}

TEST_F(JobScreen, AVacantJobShowsAsAvailable)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    auto *screen = new JOB_SCREEN;
    game_window.first->goto_screen(screen);
    game_window.settle(4);
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    CLUB *club = club_at(3);
    ASSERT_NE(club, nullptr);
    // A vacant job and a managed one whose status the reply gives as insecure: the texts
    // follow the reply, not this machine's own records.
    QVOS_MSG reply;
    for (const uint8_t status : {uint8_t(0), uint8_t(3)}) {
        get_database()->write_comp_reference(club->get_division(), reply);
        DATABASE::write_record_reference_16(club->get_nation(), reply);
        DATABASE::write_club_reference(status == 0 ? club : club_at(0), reply);
        get_database()->write_person_reference(status == 0 ? nullptr : club_at(0)->get_manager(), reply, 0);
        reply.write_char(status);
    }
    // A record broken off ends the list.
    reply.write_short(7);
    reply.seek(0);
    screen->read_data(jobs_screen::list_reply, reply);
    game_window.settle(2);
    ASSERT_EQ(screen->get_jobs().size(), 2u);
    auto *table = dynamic_cast<TABLE *>(screen->find_child(jobs_screen::table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 2);
    EXPECT_EQ(cell_text(*table, 0, 0), "-");
    EXPECT_EQ(property_text(table->get_cell(0, 0), WIDGET::hint_key), "Management position is available");
    EXPECT_EQ(cell_text(*table, 3, 0), "Available");
    EXPECT_EQ(cell_text(*table, 3, 1), "Insecure");
    TYPED_VALUE order;
    ASSERT_TRUE(table->get_cell(3, 1)->get_property(COLUMN_HEADING::sort_order_key, order));
    EXPECT_EQ(order.get_long(), 3);
    // Another reply code is not the list's.
    QVOS_MSG other;
    screen->read_data(jobs_screen::list_request, other);
    EXPECT_EQ(screen->get_jobs().size(), 2u);
}

TEST_F(JobScreen, JobsAreOrderedByStatusThenLeagueThenName)
{
    // Clubs 0 and 6 play in different divisions; 3 and 4 share club 0's.
    CLUB *first = club_at(0);
    CLUB *second = club_at(6);
    CLUB *named_a = club_at(3);
    CLUB *named_b = club_at(4);
    ASSERT_TRUE(first && second && named_a && named_b);
    ASSERT_NE(first->get_division(), second->get_division());
    ASSERT_EQ(first->get_division(), named_a->get_division());
    const int16_t kept_first = first->get_division()->get_reputation_level();
    const int16_t kept_second = second->get_division()->get_reputation_level();
    first->get_division()->set_reputation_level(12);  // 6000 on the clubs' scale
    second->get_division()->set_reputation_level(16); // 8000
    const auto job = [](CLUB *club, uint8_t status) {
        JOB_INFORMATION made;
        made.club = club;
        made.status = status;
        return made;
    };
    const bool a_before_b = named_a->short_name.compare(named_b->short_name) < 0;
    struct CASE
    {
        JOB_INFORMATION a;
        JOB_INFORMATION b;
        bool a_first;
        const char *what;
    };
    const CASE cases[] = {
        {job(first, 6), job(second, 5), false, "5 and 6: the better league first"},
        {job(second, 5), job(first, 6), true, "5 and 6: the better league first"},
        {job(second, 4), job(first, 3), false, "3 and 4: by status"},
        {job(first, 0), job(second, 1), true, "a vacant job first"},
        {job(second, 7), job(first, 6), false, "7 after the safe ones"},
        {job(nullptr, 5), job(first, 5), false, "without a club after"},
        {job(named_a, 5), job(named_b, 4), a_before_b, "one league: by name"},
        {job(named_b, 5), job(named_a, 4), !a_before_b, "one league: by name"},
    };
    for (const CASE &test : cases) {
        EXPECT_EQ(job_before(test.a, test.b), test.a_first) << test.what;
        EXPECT_FALSE(job_before(test.a, test.a)) << test.what;
    }
    first->get_division()->set_reputation_level(kept_first);
    second->get_division()->set_reputation_level(kept_second);

    // Each status's text.
    const std::vector<std::string> texts = {"Available", "Very Insecure", "Very Insecure", "Insecure", "Safe",
                                            "Safe",      "Safe",          "Secure",        "Very Insecure"};
    for (int32_t status = 0; status < static_cast<int32_t>(texts.size()); ++status)
        EXPECT_EQ(job_status_text(status), texts[static_cast<std::size_t>(status)]) << status;
}

TEST_F(JobScreen, ARequestThatCannotBeReadIsNotAnswered)
{
    SELECT_SCREEN_INFO request;
    request.screen_id = jobs_screen::screen_id;
    request.request_code = jobs_screen::list_request;
    QVOS_MSG empty;
    EXPECT_FALSE(JOB_SCREEN::server_receive(empty, request));
    // A competition but no filter.
    QVOS_MSG cut;
    get_database()->write_comp_reference(nullptr, cut);
    cut.seek(0);
    EXPECT_FALSE(JOB_SCREEN::server_receive(cut, request));
    // A whole request is answered, whatever code of 0 or more it comes with, not below.
    const auto whole = [] {
        auto message = std::make_unique<QVOS_MSG>();
        get_database()->write_comp_reference(nullptr, *message);
        NATION_FILTER filter;
        filter.add_rule(new NATION_FILTER_RULE(false, false));
        filter.pack(*message);
        message->seek(0);
        return message;
    };
    for (const int32_t code : {0, 1, 5}) {
        request.request_code = code;
        EXPECT_TRUE(JOB_SCREEN::server_receive(*whole(), request)) << code;
    }
    request.request_code = -1;
    EXPECT_FALSE(JOB_SCREEN::server_receive(*whole(), request));
}

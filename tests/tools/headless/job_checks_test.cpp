// The manager-job checks of a headless run: England's top league where the side with the
// higher unique id wins every match. The checks pass on the days played, and each fails on
// a world broken its own way. A human at the lowest club is judged once his first 150 days
// are behind him and sacked, stays in the game without a club and takes a vacant post
// through the edit script.
#include "tools/headless/job_checks.h"

#include "tools/headless/headless_game.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news_item.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int32_t england_id = 765;
constexpr int32_t premier_league = 11;

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

bool any_begins(const std::vector<std::string> &lines, const std::string &start)
{
    for (const std::string &line : lines)
        if (line.compare(0, start.size(), start) == 0)
            return true;
    return false;
}

int32_t count_of_kind(const HUMAN_NON_PLAYER *human, uint16_t kind)
{
    int32_t count = 0;
    for (int32_t i = 0; human && i < human->get_news_count(); ++i)
        if (const NEWS_ITEM *item = human->get_news_item(i); item && item->type_id() == kind)
            ++count;
    return count;
}

bool is_registered(const HUMAN_NON_PLAYER *human)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (registry->get_human(h) == human)
            return true;
    return false;
}

std::string trace_name(const STRING_CLIENT *client, const char *format)
{
    RAW_STRING text(format);
    text.insert_client(1, client);
    text.strip_link_markup();
    return text.get_text();
}

class JobChecks : public SEASON_FIXTURE
{
protected:
    // England's top league with a human at its lowest club, whose board has its books.
    void start_with_human(HEADLESS_GAME &driver)
    {
        ASSERT_TRUE(start_alone(driver, england_id, "ENG", 1)) << driver.get_failure();
        premier = teams_of(premier_league);
        ASSERT_GE(premier.size(), 4u);
        lowest = premier.front();
        // A board reports, and signs its manager under contract, only at a club with finances.
        for (TEAM *team : premier)
            team->get_club()->ensure_full_finances(false);
        ASSERT_TRUE(driver.add_human("Ada Quill", lowest->get_unique_id())) << driver.get_failure();
        human = get_human_registry()->get_human(0);
        ASSERT_NE(human, nullptr);
    }

    std::string trace_path() const { return (world.program / "manager_movement.out").string(); }

    std::vector<TEAM *> premier;
    TEAM *lowest = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
};

class JobChecksSeason : public JobChecks
{
};

} // namespace

TEST_F(JobChecks, ASoundWorldPassesAndEachBrokenRuleFailsItsOwnCheck)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    JOB_WATCH watch(trace_path());
    driver.set_job_watch(&watch);
    ASSERT_TRUE(driver.continue_days(10)) << driver.get_failure();
    watch.check();
    ASSERT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    EXPECT_GE(watch.get_checks(), 10);

    MANAGER_MANAGER *jobs = get_manager_manager();
    CLUB *club = lowest->get_club();
    CLUB *other = premier.back()->get_club();
    MANAGER_DETAILS *record = jobs->get_details(club);
    MANAGER_DETAILS *other_record = jobs->get_details(other);
    TEAM *other_team = premier.back();
    NON_PLAYER *other_manager = other_team->get_appointed_manager();
    ASSERT_NE(other_manager, nullptr);
    HUMAN_TACTICS_DATA *sets = get_tactics_manager()->find_human_tactics_data(human);
    ASSERT_NE(sets, nullptr);
    ASSERT_GT(sets->get_current_sets().get_count(), 0);
    ACTUAL_PLAYER *player = nullptr;
    for (int32_t p = 0; p < lowest->get_players().get_count() && !player; ++p)
        player = PERSON::as_actual_player(lowest->get_players().get(p).get());
    ASSERT_NE(player, nullptr);

    TEAM *second = premier[1];
    NON_PLAYER *second_manager = second->get_appointed_manager();
    const int32_t code = player->get_training_info().schedule_code;
    const int16_t current = sets->get_current_sets().get(0);
    auto &current_sets = const_cast<ARRAY<int16_t, int16_t> &>(sets->get_current_sets());
    auto *session = new TACTIC_EDIT_SESSION(other_team);
    CONTRACT *contract = human->get_contract_with(lowest);
    ASSERT_NE(contract, nullptr);
    const MANAGER_DETAILS kept_record = *other_record;
    const QV_SHORT_DATE today(get_database()->get_current_date());

    // Each case breaks the world one way, is checked, and puts it back.
    const struct
    {
        const char *check;
        std::function<void()> make;
        std::function<void()> mend;
    } cases[] = {
        {"records", [&] { record->club = other; }, [&] { record->club = club; }},
        {"a manager or a caretaker", [&] { second->set_manager(other_manager); },
         [&] { second->set_manager(second_manager); }},
        {"a manager or a caretaker", [&] { other_team->set_manager(nullptr); },
         [&] { other_team->set_manager(other_manager); }},
        {"confidence", [&] { other_record->supporters.confidence = 10001; },
         [&] { other_record->supporters.confidence = kept_record.supporters.confidence; }},
        {"confidence", [&] { other_record->board.confidence = -1; },
         [&] { other_record->board.confidence = kept_record.board.confidence; }},
        // The club's record shows its manager sacked, and the trace says so, but no news
        // went out: the human, in the same league, would have heard.
        {"movements",
         [&] {
             other_record->previous_manager = other_manager->get_index();
             other_record->just_sacked = 1;
             std::ofstream(trace_path(), std::ios::binary | std::ios::app)
                 << "(99 " << int(today.get_day_of_month()) << "." << int(today.get_month() + 1) << "."
                 << int(today.get_year()) << ") " << trace_name(other_manager, "<%person#1>") << " SACKED "
                 << trace_name(other, "<%club#1>") << " (NO REASON)\n";
         },
         [&] { *other_record = kept_record; }},
        {"movements",
         [&] { std::ofstream(trace_path(), std::ios::binary | std::ios::app) << "(100 1.1.2003) Nobody SACKED Nowhere\n"; },
         [] {}},
        {"training", [&] { player->get_training_info().schedule_code = 0; },
         [&] { player->get_training_info().schedule_code = code; }},
        // As if the set the entry names were deleted without the entry following it.
        {"humans", [&] { current_sets.set(sets->get_count(), 0, false); },
         [&] { current_sets.set(current, 0, false); }},
        {"humans", [&] { contract->set_employer(nullptr); }, [&] { contract->set_employer(club); }},
        {"edits",
         [&] {
             session->owner = human;
             human->committed_sessions.add(session);
         },
         [&] { human->remove_edit_session(session, true); }},
    };
    for (const auto &c : cases) {
        const size_t before = watch.get_failures().size();
        c.make();
        watch.check();
        const std::vector<std::string> added(watch.get_failures().begin() + static_cast<std::ptrdiff_t>(before),
                                             watch.get_failures().end());
        EXPECT_TRUE(any_begins(added, std::string(c.check) + ": ")) << c.check << "\n" << joined(added);
        c.mend();
    }
}

TEST_F(JobChecksSeason, AHumanLosingEveryMatchIsSackedAfterHisFirstDaysAndTakesAVacantPost)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    JOB_WATCH watch(trace_path());
    driver.set_job_watch(&watch);
    const QV_SHORT_DATE appointed(get_database()->get_current_date());
    CLUB *club = lowest->get_club();
    const std::string club_name = trace_name(club, "<%club#1>");

    // The lowest id loses every match; a week at a time until his board has had enough.
    std::vector<std::string> lines;
    const MANAGER_DETAILS *own_record = get_manager_manager()->get_details(club);
    ASSERT_NE(own_record, nullptr);
    int32_t warned_on = -1;
    int32_t day = 0;
    for (; day < 350 && human->get_club_team(); ++day) {
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        for (const std::string &line : driver.take_news_lines())
            lines.push_back(line);
        if (own_record->final_warning && warned_on < 0)
            warned_on = day;
    }
    ASSERT_EQ(human->get_club_team(), nullptr) << "never sacked";
    // His first days are never judged; after them the board may sack him at once, or warn
    // him first, as its draws fall. A warning is news to him.
    const int32_t days = QV_SHORT_DATE(get_database()->get_current_date()).get_days_since(appointed);
    EXPECT_GE(days, 150);
    EXPECT_TRUE(warned_on < 0 || warned_on >= 150) << warned_on;
    EXPECT_EQ(count_of_kind(human, FINAL_WARNING_NEWS::kind), warned_on < 0 ? 0 : 1);
    EXPECT_EQ(own_record->final_warning, 0);
    EXPECT_EQ(own_record->just_sacked, 1);
    EXPECT_GE(count_of_kind(human, MANAGER_SACKING_NEWS::kind), 1);
    EXPECT_NE(joined(lines).find("human Ada Quill lost his job at " + club_name), std::string::npos) << joined(lines);
    std::string trace;
    {
        std::ifstream in(trace_path(), std::ios::binary);
        trace.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(trace.find("Ada Quill SACKED " + club_name + " ("), std::string::npos) << trace;
    EXPECT_TRUE(is_registered(human));
    EXPECT_EQ(lowest->get_appointed_manager(), nullptr);

    // A club of the league whose post stands vacant takes him on; the season goes on
    // until another board has sacked its manager.
    TEAM *vacant = nullptr;
    for (int32_t wait = 0; !vacant && wait < 120; ++wait) {
        for (TEAM *team : premier)
            if (team != lowest && !team->get_appointed_manager())
                vacant = team;
        if (!vacant) {
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        }
    }
    ASSERT_NE(vacant, nullptr) << "no other club sacked its manager";
    const std::string script = (world.program / "take_job.txt").string();
    // A post that is not vacant, or a second job, is refused.
    std::ofstream(script) << "take-job " << premier.back()->get_unique_id() << "\n";
    EXPECT_FALSE(driver.run_edits(script));
    EXPECT_EQ(driver.get_failure(), "line 1: The club has a manager.");
    std::ofstream(script) << "take-job " << vacant->get_unique_id() << "\n";
    ASSERT_TRUE(driver.run_edits(script)) << driver.get_failure();
    EXPECT_EQ(human->get_club_team(), vacant);
    EXPECT_EQ(vacant->get_appointed_manager(), human);
    const MANAGER_DETAILS *record = get_manager_manager()->get_details(vacant->get_club());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->board.confidence, 7250);
    EXPECT_EQ(record->supporters.confidence, 7250);
    EXPECT_FALSE(driver.run_edits(script));
    EXPECT_EQ(driver.get_failure(), "line 1: You already manage that team.");

    ASSERT_TRUE(driver.continue_days(7)) << driver.get_failure();
    watch.check();
    EXPECT_GT(watch.get_movements(), 0);
    // Nothing hires a successor yet: each club whose manager was sacked is left without a
    // manager or a caretaker, and that is all the checks find.
    {
        std::ifstream in(trace_path(), std::ios::binary);
        trace.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const std::string &failure : watch.get_failures()) {
        const size_t open = failure.find('"');
        const size_t close = open == std::string::npos ? open : failure.find('"', open + 1);
        ASSERT_NE(close, std::string::npos) << failure;
        EXPECT_EQ(failure.compare(0, 26, "a manager or a caretaker: "), 0) << failure;
        EXPECT_NE(trace.find(" SACKED " + failure.substr(open + 1, close - open - 1) + " ("), std::string::npos)
            << failure;
    }
}

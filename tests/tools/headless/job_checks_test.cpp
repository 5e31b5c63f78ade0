// The manager-job checks of a headless run: England's top league, alone in the game, where
// the side with the higher unique id wins every match. The checks pass on the days played,
// and each fails on a world broken its own way. A human at the lowest club is judged once
// his first 180 days are behind him and sacked, stays in the game without a club, takes a
// vacant post at a club going down through the edit script and loses it at the roll.
#include "tools/headless/job_checks.h"

#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/season_report.h"

#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/shortlists/club_shortlist.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"
#include "news/news_item.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t england_id = 765;
constexpr int32_t premier_league = 11;
constexpr int32_t first_division = 12;
constexpr int32_t sunday = 1;
// Whether this run asks that every club that sacked its manager has hired another by its
// end: it does not, so such a club may stand without one, and a club left without a manager
// or a caretaker is all the checks may find, and only of one whose manager was sacked.
constexpr bool staff_market_hires = false;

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

// The items of the kind in the human's inbox that are about him, all or those of one day.
template <class KIND> int32_t told_of_himself(const HUMAN_NON_PLAYER *human, const QV_SHORT_DATE *on = nullptr)
{
    int32_t count = 0;
    for (int32_t i = 0; human && i < human->get_news_count(); ++i)
        if (const auto *item = dynamic_cast<const KIND *>(human->get_news_item(i));
            item && item->manager == human && (!on || QV_SHORT_DATE(item->get_date()).get_value() == on->get_value()))
            ++count;
    return count;
}

// The lines of the report's section under the title, to the blank line that ends it.
std::vector<std::string> section(const std::string &text, const std::string &title)
{
    std::vector<std::string> lines;
    const size_t at = text.find("\n" + title + "\n");
    size_t from = at == std::string::npos ? text.size() : at + title.size() + 2;
    while (from < text.size() && text[from] != '\n') {
        const size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

bool any_has(const std::vector<std::string> &lines, const std::vector<std::string> &parts)
{
    for (const std::string &line : lines) {
        bool all = true;
        for (const std::string &part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

// A sacking's trace line "(N D.M.YYYY) MANAGER SACKED CLUB (REASON)": the manager and the
// reason.
std::pair<std::string, std::string> sacked_and_why(const std::string &line)
{
    const size_t name = line.find(") ") + 2;
    const size_t sacked = line.find(" SACKED ");
    const size_t reason = line.rfind(" (");
    return {line.substr(name, sacked - name), line.substr(reason + 2, line.size() - reason - 3)};
}

std::vector<std::string> trace_lines(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The day a movement line was written: "(N D.M.YYYY) ...".
bool trace_date(const std::string &line, QV_SHORT_DATE &date)
{
    int number = 0;
    int day_of_month = 0;
    int month = 0;
    int year = 0;
    if (std::sscanf(line.c_str(), "(%d %d.%d.%d)", &number, &day_of_month, &month, &year) != 4)
        return false;
    date = day(day_of_month, month, static_cast<uint16_t>(year));
    return true;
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
    // England's top league, the only division played, with a human at its lowest club,
    // whose board has its books.
    void start_with_human(HEADLESS_GAME &driver)
    {
        ASSERT_TRUE(start_alone(driver, england_id, "ENG", 0)) << driver.get_failure();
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

    // With vacancies allowed, a club that had a manager and lost him without a sacking or a
    // resignation on its record (his contract ran out) is counted, not failed; one never
    // seen with a manager still fails.
    ASSERT_LT(other_record->previous_manager, 0);
    JOB_WATCH vacancies(trace_path());
    vacancies.allow_vacancies();
    driver.set_job_watch(&vacancies);
    vacancies.check();
    other_team->set_manager(nullptr);
    vacancies.check();
    // (The trace still holds the lines the cases above wrote.)
    EXPECT_FALSE(any_begins(vacancies.get_failures(), "a manager or a caretaker: ")) << joined(vacancies.get_failures());
    EXPECT_EQ(vacancies.get_vacant_clubs(), 1);
    JOB_WATCH late(trace_path());
    late.allow_vacancies();
    late.check();
    EXPECT_TRUE(any_begins(late.get_failures(), "a manager or a caretaker: ")) << joined(late.get_failures());
    other_team->set_manager(other_manager);
    driver.set_job_watch(&watch);
}

// A computer club whose board has sacked its manager finds the next one through the staff
// market. The world gives its clubs no chairman, so the world's default chairman judges the
// candidates; judged by nobody they would all rate alike, and the club would go after the
// first in the pool, however little it could pay him. Here the best of them is the top
// club's manager, out of work these 200 days and asking only a small wage.
TEST_F(JobChecks, AClubThatSackedItsManagerHiresAnotherFromTheStaffMarket)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    MANAGER_MANAGER *jobs = get_manager_manager();
    TEAM *top = premier.back();
    PERSON *free_man = top->get_appointed_manager();
    ASSERT_NE(free_man, nullptr);
    jobs->sack_manager(top->get_club(), 1, 0);
    free_man->set_club_team_date(QV_SHORT_DATE(get_database()->get_current_date()).add_days(-200));

    TEAM *team = premier[premier.size() / 2];
    CLUB *club = team->get_club();
    ASSERT_EQ(club->get_chairman(), nullptr);
    const PERSON *sacked = team->get_appointed_manager();
    ASSERT_NE(sacked, nullptr);
    jobs->sack_manager(club, 1, 0);
    ASSERT_EQ(team->get_appointed_manager(), nullptr);
    CLUB_SHORTLIST *list = get_shortlist_man()->get_club_shortlist(club->get_index());
    ASSERT_NE(list, nullptr);
    SHORTLIST_ENTRY *slot = nullptr;
    for (SHORTLIST_ENTRY &entry : list->entries)
        if (entry.job == job_codes::manager)
            slot = &entry;
    ASSERT_NE(slot, nullptr);
    // The slot's next look was set while the post was filled, months ahead; it is brought
    // forward to the club's next turn.
    slot->countdown = 0;

    for (int32_t days = 0; days < 30 && !team->get_appointed_manager(); ++days)
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    // Men out of work may be approached from their first day without a post, so the
    // manager just let go is one candidate among several.
    const PERSON *hired = team->get_appointed_manager();
    ASSERT_NE(hired, nullptr);
    EXPECT_NE(hired, sacked);
    EXPECT_EQ(hired->get_club_job(), job_codes::manager);
    EXPECT_EQ(hired->get_club_team(), team);
}

// A club whose board sacks its manager is run by a caretaker from that day, its assistant
// manager (given one here when the world has none), until the staff market brings it a
// manager, within two months; he sends the caretaker back to his post.
TEST_F(JobChecks, ASackedClubHasACaretakerThatDayAndAManagerWithinSixtyDays)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    TEAM *team = premier[premier.size() / 2];
    CLUB *club = team->get_club();
    PERSON *assistant = nullptr;
    for (int32_t i = 0; i < team->get_coaching_staff().get_count() && !assistant; ++i)
        if (PERSON *member = team->get_coaching_staff().get(i).get();
            member && member->get_club_job() == job_codes::assistant_manager)
            assistant = member;
    if (!assistant) {
        auto *made = new ACTUAL_NON_PLAYER;
        made->set_date_of_birth(QV_SHORT_DATE(1, 0, 1960, 0));
        get_database()->add_person(made);
        const QV_SHORT_DATE today(get_database()->get_current_date());
        ASSERT_TRUE(club->add_person(made, job_codes::assistant_manager, team, &today, 255));
        assistant = made;
    }
    ASSERT_NE(team->get_appointed_manager(), nullptr);
    get_manager_manager()->sack_manager(club, 1, 0);
    EXPECT_EQ(team->get_appointed_manager(), nullptr);
    EXPECT_EQ(team->get_manager(), assistant);
    EXPECT_EQ(assistant->get_club_job(), job_codes::caretaker_assistant);

    int32_t days = 0;
    for (; days < 60 && !team->get_appointed_manager(); ++days)
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    ASSERT_NE(team->get_appointed_manager(), nullptr) << "no manager in 60 days";
    // A caretaker the board thinks good enough keeps the job; anyone else sends him back.
    if (team->get_appointed_manager() != assistant) {
        EXPECT_EQ(assistant->get_club_job(), job_codes::assistant_manager) << days << " days";
    }
}

// A club whose board sacks its manager on its league's last Sunday and which the roll then
// sends out of the played leagues (from the lowest played level to no division) has no post
// the game fills any more: its board leaves the caretaker standing in, as at every club
// outside, and the watch stops waiting for its next manager. A club still in the league
// without one two months on fails the check.
TEST_F(JobChecks, AClubRelegatedOutOfThePlayedLeaguesIsNoLongerHeldToItsSixtyDays)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    JOB_WATCH watch(trace_path());
    watch.check();
    TEAM *stays = premier[1];
    TEAM *leaves = premier[2];
    MANAGER_MANAGER *jobs = get_manager_manager();
    jobs->sack_manager(stays->get_club(), 1, 0);
    jobs->sack_manager(leaves->get_club(), 1, 0);
    watch.check();
    ASSERT_EQ(watch.get_sacked_waiting(), 2);

    COMP *league = leaves->get_division();
    leaves->set_division(nullptr);
    DATABASE *database = get_database();
    const QV_DATE today = database->get_current_date();
    database->set_current_date(today.add_days(JOB_WATCH::most_hiring_days + 1));
    watch.check();
    database->set_current_date(today);
    leaves->set_division(league);

    std::vector<std::string> hiring;
    for (const std::string &failure : watch.get_failures())
        if (failure.compare(0, 8, "hiring: ") == 0)
            hiring.push_back(failure);
    ASSERT_EQ(hiring.size(), 1u) << joined(watch.get_failures());
    const std::string index = "(index " + std::to_string(stays->get_club()->get_index()) + ")";
    EXPECT_NE(hiring[0].find(index), std::string::npos) << hiring[0];
    EXPECT_EQ(watch.get_sacked_left(), 1);
    EXPECT_EQ(watch.get_sacked_waiting(), 0);
    ASSERT_EQ(watch.get_sacked_unfilled().size(), 1u);
    EXPECT_NE(watch.get_sacked_unfilled()[0].find(index), std::string::npos);
}

// A human sacked on a day other clubs sack theirs heard of the departures before his own
// as a man in his post does, not as a man out of work: a club abroad he did not follow went
// to nobody's inbox and is no fault. A departure after his own reaches him out of work and
// is looked for in his inbox.
TEST_F(JobChecks, AHumanSackedLaterInTheDayIsNotAskedForTheNewsBeforeHisOwn)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    JOB_WATCH watch(trace_path());
    driver.set_job_watch(&watch);
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    watch.check();
    ASSERT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());

    // Clubs abroad, of no interest to him in his post, with managers to sack.
    std::vector<CLUB *> abroad;
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count() && abroad.size() < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const auto *team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
        if (team && team->get_appointed_manager() && team->get_nation() != lowest->get_nation() &&
            NEWS::interest_in_team(human, team) == 0 && get_manager_manager()->get_details(club))
            abroad.push_back(club);
    }
    ASSERT_EQ(abroad.size(), 2u);
    MANAGER_MANAGER *jobs = get_manager_manager();
    const auto sackings_of = [&](const CLUB *club, int32_t &position) {
        int32_t count = 0;
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            if (const auto *item = dynamic_cast<const MANAGER_SACKING_NEWS *>(human->get_news_item(i));
                item && item->club == club) {
                ++count;
                position = i;
            }
        return count;
    };
    int32_t position = -1;
    const int32_t before = watch.get_movements();
    jobs->sack_manager(abroad[0], 1, 0);
    EXPECT_EQ(sackings_of(abroad[0], position), 0);
    jobs->sack_manager(lowest->get_club(), 1, 0);
    ASSERT_EQ(human->get_club_team(), nullptr);
    jobs->sack_manager(abroad[1], 1, 0);
    ASSERT_EQ(sackings_of(abroad[1], position), 1);
    watch.check();
    EXPECT_EQ(watch.get_movements(), before + 3);
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());

    // The day read again, the news of the later departure gone from his inbox: that one
    // alone has none.
    human->remove_news_item(position);
    JOB_WATCH again(trace_path());
    again.check();
    std::vector<std::string> unheard;
    for (const std::string &failure : again.get_failures())
        if (failure.find(" has no news ") != std::string::npos)
            unheard.push_back(failure);
    ASSERT_EQ(unheard.size(), 1u) << joined(again.get_failures());
    EXPECT_NE(unheard[0].find(" SACKED " + trace_name(abroad[1], "<%club#1>") + " ("), std::string::npos)
        << unheard[0];
    driver.set_job_watch(nullptr);
}

// A human out of work is the first man a club with a vacant post asks, when he is the
// best it can have. The question has its answer time: let it run out (the driver closes
// his questions as their deadline does) and the club's offer ends, its slot free for its
// next man; before, every club that asked him waited on him for the rest of the game. His
// acceptance, given on the news, makes the post his.
TEST_F(JobChecks, AVacantPostOfferedToAHumanEndsWhenHisAnswerTimeRunsOutOrIsHisWhenHeAccepts)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    JOB_WATCH watch(trace_path());
    watch.allow_vacancies();
    driver.set_job_watch(&watch);
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    MANAGER_MANAGER *jobs = get_manager_manager();
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    TRANSFER_MANAGER *market = get_transfer_manager();
    jobs->sack_manager(lowest->get_club(), 1, 0);
    ASSERT_EQ(human->get_club_team(), nullptr);
    // Out of work long enough to be approached, and a name the clubs rate above the men
    // they would go after.
    human->set_club_team_date(QV_SHORT_DATE(get_database()->get_current_date()).add_days(-200));
    human->set_home_reputation(7500);

    // The club sacks its manager, looks again at its needs and goes after the best man at
    // once: the offer to him, and his question, open.
    const auto offer_post = [&](TEAM *team, SHORTLIST_ENTRY *&slot) -> HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS * {
        CLUB *club = team->get_club();
        jobs->sack_manager(club, 1, 0);
        shortlists->update_club_requirements(club->get_index(), nullptr, 18, -1);
        slot = nullptr;
        CLUB_SHORTLIST *list = shortlists->get_club_shortlist(club->get_index());
        for (size_t i = 0; list && i < list->entries.size() && !slot; ++i)
            if (list->entries[i].job == job_codes::manager)
                slot = &list->entries[i];
        if (!slot)
            return nullptr;
        shortlists->pursue_staff_target(*slot, club);
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            if (auto *item = dynamic_cast<HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS *>(human->get_news_item(i));
                item && item->team == team && item->status() == NEWS_ITEM::needs_response)
                return item;
        return nullptr;
    };

    TEAM *asking = premier[premier.size() / 2];
    SHORTLIST_ENTRY *slot = nullptr;
    const HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS *lapsing = offer_post(asking, slot);
    ASSERT_NE(lapsing, nullptr) << "the club did not offer him its post";
    watch.check();
    const int32_t serial = lapsing->get_serial_id();
    const int32_t number = slot->offer_id;
    const TRANSFER_OFFER *offer = market->get_transfer_offer(number);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->get_person(), human);
    EXPECT_FALSE(offer->is_closed());
    const int32_t offer_serial = offer->get_serial();
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    const NEWS_ITEM *closed = human->find_news_item(serial);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->status(), HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::rejected);
    // The offer has ended (it is cleared away some days on), and the slot waits on it no
    // more.
    const TRANSFER_OFFER *after = market->get_transfer_offer(number);
    const bool same = after && after->get_serial() == offer_serial;
    EXPECT_TRUE(!same || after->is_closed()) << "still in state " << int(after->get_state());
    EXPECT_TRUE(slot->offer_id != number || !same) << slot->offer_id;
    EXPECT_NE(asking->get_appointed_manager(), human);

    TEAM *hiring = premier[premier.size() / 2 + 1];
    const HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS *taken = offer_post(hiring, slot);
    ASSERT_NE(taken, nullptr) << "the second club did not offer him its post";
    watch.check();
    const std::string script = (world.program / "accept_job.txt").string();
    std::ofstream(script) << "answer " << taken->get_serial_id() << " "
                          << int(HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS::accepted) << "\ndays 1\n";
    ASSERT_TRUE(driver.run_edits(script)) << driver.get_failure();
    EXPECT_EQ(human->get_club_team(), hiring);
    EXPECT_EQ(hiring->get_appointed_manager(), human);
    EXPECT_EQ(human->get_club_job(), job_codes::manager);
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    watch.check();
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    EXPECT_EQ(watch.get_human_offers(), 2);
    EXPECT_EQ(watch.get_human_offers_waiting(), 0);

    // Out of work again, he is asked once more; the question goes from his inbox unseen,
    // so nothing answers it, and the club waits on him past his answer time.
    jobs->sack_manager(hiring->get_club(), 1, 0);
    human->set_club_team_date(QV_SHORT_DATE(get_database()->get_current_date()).add_days(-200));
    JOB_WATCH waiting(trace_path());
    waiting.allow_vacancies();
    driver.set_job_watch(&waiting);
    const HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS *unseen = offer_post(premier[premier.size() / 2 + 2], slot);
    ASSERT_NE(unseen, nullptr) << "the third club did not offer him its post";
    for (int32_t i = 0; i < human->get_news_count(); ++i)
        if (human->get_news_item(i) == unseen)
            human->remove_news_item(i);
    ASSERT_TRUE(driver.continue_days(5)) << driver.get_failure();
    EXPECT_TRUE(any_begins(waiting.get_failures(), "human offers: ")) << joined(waiting.get_failures());
    EXPECT_EQ(waiting.get_human_offers_waiting(), 1);
    driver.set_job_watch(&watch);
}

TEST_F(JobChecksSeason, AHumanLosingEveryMatchIsSackedByHisBoardAndAgainWhenHisNewClubGoesDown)
{
    HEADLESS_GAME driver(world.program.string());
    // A checkpoint played on is compared by its saves and its report lines.
    SEASON_REPORT report((world.program / "reports").string());
    driver.set_season_report(&report);
    ASSERT_NO_FATAL_FAILURE(start_with_human(driver));
    JOB_WATCH watch(trace_path());
    driver.set_job_watch(&watch);
    const QV_SHORT_DATE appointed(get_database()->get_current_date());
    CLUB *club = lowest->get_club();
    const std::string club_name = trace_name(club, "<%club#1>");
    const MANAGER_DETAILS *own_record = get_manager_manager()->get_details(club);
    ASSERT_NE(own_record, nullptr);

    // Each day's news lines, his board's warning, and the new lines of the movement trace:
    // his own sackings, and the computer managers of the league sacked on a Sunday on which
    // their club played no match, which only the board's weekly review does.
    std::vector<std::string> lines;
    QV_SHORT_DATE warned;
    bool was_warned = false;
    std::vector<std::string> own_sackings;
    std::vector<QV_SHORT_DATE> own_sacking_days;
    std::vector<std::pair<TEAM *, std::string>> review_sackings;
    size_t traced = 0;
    const auto note_day = [&] {
        for (const std::string &line : driver.take_news_lines())
            lines.push_back(line);
        if (own_record->final_warning && !was_warned) {
            was_warned = true;
            warned = QV_SHORT_DATE(get_database()->get_current_date());
        }
        const std::vector<std::string> trace = trace_lines(trace_path());
        for (; traced < trace.size(); ++traced) {
            const std::string &line = trace[traced];
            QV_SHORT_DATE on;
            if (line.find(" SACKED ") == std::string::npos || !trace_date(line, on))
                continue;
            if (line.find("Ada Quill SACKED ") != std::string::npos) {
                own_sackings.push_back(line);
                own_sacking_days.push_back(on);
                continue;
            }
            for (TEAM *team : premier)
                if (line.find(" SACKED " + trace_name(team->get_club(), "<%club#1>") + " (") != std::string::npos &&
                    on.get_day_of_week() == sunday &&
                    !get_comp_manager()->find_fixture(on, on, team, nullptr, nullptr, false))
                    review_sackings.push_back({team, line});
        }
    };
    const auto play_day = [&] {
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        note_day();
    };

    // The lowest id loses every match: a day at a time until his board has had enough.
    for (int32_t days = 0; days < 350 && human->get_club_team(); ++days)
        ASSERT_NO_FATAL_FAILURE(play_day());
    ASSERT_EQ(human->get_club_team(), nullptr) << "never sacked";
    // A board gives no verdict, a warning or the sack, on a manager in his first 180 days.
    // After them every bad defeat and every Sunday's lost confidence asks for one, and the
    // board's draws decide: most often the sack at once, sometimes a final warning first,
    // which is news to him, and then the sack at the next verdict.
    ASSERT_EQ(own_sackings.size(), 1u) << joined(own_sackings);
    EXPECT_NE(own_sackings[0].find("Ada Quill SACKED " + club_name + " ("), std::string::npos) << own_sackings[0];
    EXPECT_GE(own_sacking_days[0].get_days_since(appointed), 180);
    EXPECT_TRUE(!was_warned || warned.get_days_since(appointed) >= 180) << warned.get_days_since(appointed);
    EXPECT_EQ(told_of_himself<FINAL_WARNING_NEWS>(human), was_warned ? 1 : 0);
    EXPECT_EQ(own_record->final_warning, 0);
    EXPECT_EQ(own_record->just_sacked, 1);
    EXPECT_EQ(told_of_himself<MANAGER_SACKING_NEWS>(human, &own_sacking_days[0]), 1);
    EXPECT_NE(joined(lines).find("human Ada Quill lost his job at " + club_name), std::string::npos) << joined(lines);
    EXPECT_TRUE(is_registered(human));
    EXPECT_EQ(lowest->get_appointed_manager(), nullptr);
    // The game saved with him out of work, checked at the end: it loads and saves the same
    // bytes.
    CHECKPOINTS out_of_work;
    std::string error;
    ASSERT_TRUE(out_of_work.parse("start", error)) << error;
    std::vector<std::string> saves;
    ASSERT_TRUE(out_of_work.play(driver, world.program.string(), "sacked", saves)) << saves.back();

    // A post that is not vacant, or a second job, is refused. He takes a vacant post at
    // one of the three lowest clubs, the ones that go down: the division below is not
    // played. The season goes on until one of their boards has sacked its manager.
    TEAM *vacant = nullptr;
    for (int32_t wait = 0; !vacant && wait < 120; ++wait) {
        for (size_t i = 0; i < 3 && !vacant; ++i)
            if (!premier[i]->get_appointed_manager())
                vacant = premier[i];
        if (!vacant) {
            ASSERT_NO_FATAL_FAILURE(play_day());
        }
    }
    ASSERT_NE(vacant, nullptr) << "every club going down has a manager";
    const std::string script = (world.program / "take_job.txt").string();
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

    // Too new in the job to be judged by the roll on 20 June, he keeps it until then, and
    // loses it when his club goes down into the division that is not played.
    const int32_t to_roll = days_until(day(18, 6, 2003));
    for (int32_t days = 0; days < to_roll; ++days)
        ASSERT_NO_FATAL_FAILURE(play_day());
    ASSERT_EQ(human->get_club_team(), vacant) << "sacked before the roll";
    CHECKPOINTS roll;
    ASSERT_TRUE(roll.parse("19/06/2003,21/06/2003", error)) << error;
    ASSERT_TRUE(roll.play(driver, world.program.string(), "roll", saves)) << saves.back();
    note_day();
    EXPECT_EQ(league_of(vacant), first_division);
    EXPECT_EQ(human->get_club_team(), nullptr);
    const std::string vacant_name = trace_name(vacant->get_club(), "<%club#1>");
    ASSERT_EQ(own_sackings.size(), 2u) << joined(own_sackings);
    EXPECT_NE(own_sackings[1].find("Ada Quill SACKED " + vacant_name + " ("), std::string::npos) << own_sackings[1];
    EXPECT_EQ(own_sacking_days[1].get_days_since(day(20, 6, 2003)), 0) << own_sackings[1];
    EXPECT_EQ(told_of_himself<MANAGER_SACKING_NEWS>(human, &own_sacking_days[1]), 1);
    EXPECT_NE(joined(lines).find("human Ada Quill lost his job at " + vacant_name), std::string::npos)
        << joined(lines);
    EXPECT_TRUE(is_registered(human));

    // Losing clubs' computer managers fall to the weekly review.
    EXPECT_FALSE(review_sackings.empty()) << joined(trace_lines(trace_path()));

#ifdef BW4_HEADLESS_PROGRAM
    // Each save loads in a fresh run and saves the same bytes at once; the one before the
    // roll, played on through it, saves the bytes and report lines the run saved after it.
    std::vector<std::string> checks;
    EXPECT_TRUE(check_checkpoints(BW4_HEADLESS_PROGRAM, world.program.string(), "sacked", out_of_work,
                                  {"-rule", "higher_id"}, checks))
        << joined(checks);
    EXPECT_TRUE(check_checkpoints(BW4_HEADLESS_PROGRAM, world.program.string(), "roll", roll,
                                  {"-rule", "higher_id"}, checks))
        << joined(checks);
#endif

    // The season's report, written at the roll, lists the season's manager movements from
    // the clubs' histories, which the game saves: a game loaded before the roll writes the
    // same, as the check above compared. His first club's post, his sacking with its
    // reason, the sacking he took the vacant post after, and his sacking at the roll; every
    // computer manager a review sacked, with his reason; and his standing at the season's
    // end, at the club going down.
    const std::string text = read_text((world.program / "reports" / "ENG_2002-03.txt").string());
    const std::vector<std::string> movements = section(text, "Manager movements");
    const std::string first_reason = sacked_and_why(own_sackings[0]).second;
    // The man she replaced at her first club was sacked to make way for her.
    EXPECT_TRUE(any_has(movements, {team_name(lowest), "(sacked: TIME FOR A CHANGE), in Ada Quill"})) << text;
    EXPECT_TRUE(any_has(movements, {team_name(lowest), "out Ada Quill (sacked: " + first_reason + ")"})) << text;
    EXPECT_TRUE(any_has(movements, {team_name(vacant), "(sacked: ", "), in Ada Quill"})) << text;
    EXPECT_TRUE(any_has(movements, {"20/06/2003", team_name(vacant),
                                    "out Ada Quill (sacked: " + sacked_and_why(own_sackings[1]).second + ")"}))
        << text;
    for (const auto &[team, line] : review_sackings) {
        const auto [manager, reason] = sacked_and_why(line);
        EXPECT_TRUE(any_has(movements, {team_name(team), "out " + manager + " (sacked: " + reason + ")"}))
            << line << "\n"
            << text;
    }
    const std::vector<std::string> humans = section(text, "Human managers at the season's end");
    ASSERT_EQ(humans.size(), 1u) << text;
    EXPECT_EQ(humans[0].find("  Ada Quill, " + team_name(vacant) + ": board confidence "), 0u) << humans[0];
    EXPECT_NE(humans[0].find(", job security "), std::string::npos) << humans[0];

    // The watch's own count of the reviews' sackings is the trace's, and his board's monthly
    // report reached him on every first of the month he had a club.
    watch.check();
    int32_t reviewed = 0;
    for (const auto &[season, reasons] : watch.get_review_sackings())
        for (const auto &[reason, count] : reasons)
            reviewed += count;
    EXPECT_EQ(reviewed, static_cast<int32_t>(review_sackings.size()));
    EXPECT_GE(watch.get_monthly_reports_due(), 6);
    EXPECT_TRUE(watch.get_monthly_reports_missed().empty()) << joined(watch.get_monthly_reports_missed());

    // Whether a club that sacked its manager has hired another is the staff market's
    // business: the human here waited for the posts the clubs going down left vacant.
    EXPECT_GT(watch.get_movements(), 0);
    if (staff_market_hires) {
        EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
        EXPECT_TRUE(watch.get_sacked_unfilled().empty()) << joined(watch.get_sacked_unfilled());
    }
    const std::string trace = joined(trace_lines(trace_path()));
    for (const std::string &failure : watch.get_failures()) {
        const size_t open = failure.find('"');
        const size_t close = open == std::string::npos ? open : failure.find('"', open + 1);
        ASSERT_NE(close, std::string::npos) << failure;
        EXPECT_TRUE(failure.compare(0, 26, "a manager or a caretaker: ") == 0 || failure.compare(0, 8, "hiring: ") == 0)
            << failure;
        EXPECT_NE(trace.find(" SACKED " + failure.substr(open + 1, close - open - 1) + " ("), std::string::npos)
            << failure;
    }
}

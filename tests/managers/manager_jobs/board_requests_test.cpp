// The boards' answers to their managers' requests: the tolerance of repeated and frequent
// requests, each kind's decision, who may ask, the season's end and the save file's part.
#include "managers/manager_jobs/board_requests.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/persons/human_non_player.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "jobs_world.h"
#include "news/kinds/board_request_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

using namespace jobs_test;

namespace {

// The board's replies, in the order they went out.
class REPLIES : public NEWS
{
public:
    // Keeps just the response code of a board's answer. News of other kinds is ignored but still
    // reported as sent, so the code under test carries on as usual.
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override
    {
        if (const auto *answer = dynamic_cast<const BOARD_REQUEST_NEWS *>(&item))
            replies.push_back(answer->response);
        return true;
    }
    // Gives -1 before the first reply, the same value ask() uses for a request that drew no reply.
    int32_t last() const { return replies.empty() ? -1 : replies.back(); }
    std::vector<int32_t> replies;
};

class BoardRequests : public ::testing::Test
{
protected:
    // Each test starts with a club of middling means. A test that needs other figures points club
    // at a new one before add_human() and start(), and the first club simply stays in the world.
    void SetUp() override { club = make_club(5000, 1000000); }

    CLUB *make_club(int16_t reputation, int32_t balance)
    {
        CLUB *made = world.add_club(reputation);
        made->set_finance(new CLUB_FINANCE(made, balance));
        made->training_facilities = 10;
        return made;
    }

    // Links the human and the club's first team both ways. Called again for the same club, it puts
    // a successor in the manager's place. The default of 1000 days is far past the 364 up to which
    // a manager counts as new.
    HUMAN_NON_PLAYER *add_human(CLUB *at, int16_t reputation, int16_t days_at_club = 1000)
    {
        auto *human = new HUMAN_NON_PLAYER;
        human->set_home_reputation(reputation);
        human->set_current_reputation(reputation);
        world.add(table_ids::persons, human, world.next_id++);
        TEAM *team = JOBS_WORLD::first_team(at);
        human->set_club_team(team);
        // The appointment is counted back from the world's date at this moment, so a later
        // next_day() changes how long the manager has been at the club.
        human->set_club_team_date(QV_SHORT_DATE(world.database.get_current_date()).subtract_days(days_at_club));
        team->set_manager(human);
        return human;
    }

    // Runs once the clubs and managers are in place. Tests that set a board's confidence do so
    // afterwards, on the details created here.
    void start()
    {
        world.make_table();
        jobs.create_details();
    }

    int32_t ask(uint8_t kind) { return ask(club, kind); }
    int32_t ask(CLUB *at, uint8_t kind)
    {
        // Comparing the number of replies before and after keeps an older reply from being taken
        // for the answer to this request.
        const size_t before = news.replies.size();
        jobs.get_board_requests().make_request(at, kind);
        return news.replies.size() > before ? news.last() : -1;
    }

    int16_t confidence() const { return jobs.get_board_confidence(club); }

    // The day moves on and the season's records go, so the next request is drawn afresh.
    void next_day(int32_t day)
    {
        QV_DATE now;
        // Months of 28 days keep the date valid for any month: day 27 gives 28 and 2, day 28 gives
        // 1 and 3. The highest day used, 199, gives 4 and 9, still within the year.
        now.set_date_and_time(0, 1 + day % 28, 2 + day / 28, 2003, 0);
        world.database.set_current_date(now);
        // Dropping the club's record also drops its request count and grants, so a loop over many
        // days never runs into the repeat or tolerance answers.
        jobs.get_board_requests().end_league_season(world.league);
    }

    // Members are destroyed in reverse order, so the manager goes first and the world it works on
    // goes last.
    JOBS_WORLD world;
    REPLIES news;
    MANAGER_MANAGER jobs;
    CLUB *club = nullptr;
};

} // namespace

TEST(BoardRequestNames, EveryKindAndTheExtraEntry)
{
    const struct { int32_t kind; const char *text; } cases[] = {
        {0, "Extra time to rebuild the squad"}, {1, "Make extra transfer funds available"},
        {2, "Make extra funds for wages available"}, {3, "Expand the stadium"},
        {4, "Improve training facilities"}, {255, "Relationship Classes"}, {5, "left"}, {-1, "left"},
    };
    for (const auto &c : cases) {
        // The text is filled beforehand so that kinds without a name, 5 and -1, can be seen to
        // leave it untouched.
        RAW_STRING text("left");
        board_request_name(c.kind, text);
        EXPECT_STREQ(text.get_text(), c.text) << c.kind;
    }
}

TEST_F(BoardRequests, FrequentAndRepeatedRequestsCostConfidence)
{
    add_human(club, 7000);
    start();
    // 8000 lies above the 6500 up to which a board grants more time, and leaves room for the costs
    // below: 8000 - 250 - 500 - 500 = 6750.
    jobs.get_details(club)->board.confidence = 8000;
    // Without a chairman the board bears two requests a season. Kind 0 is refused to a
    // trusted manager, kind 1 for want of money; neither decision touches confidence.
    const struct { uint8_t kind; int32_t reply; int16_t cost; } cases[] = {
        {0, 4, 0}, {1, 2, 0}, {1, 3, 250}, {3, 10, 500}, {4, 10, 500},
    };
    // The order matters, as each answer depends on the requests before it. The third request
    // repeats kind 1 and is answered as a repeat (3), not as one that reaches the tolerance (12).
    for (const auto &c : cases) {
        const int16_t before = confidence();
        EXPECT_EQ(ask(c.kind), c.reply) << int(c.kind);
        EXPECT_EQ(before - confidence(), c.cost) << int(c.kind);
    }
    // Repeats and requests beyond the tolerance are counted too, so all five show up here.
    EXPECT_EQ(jobs.get_board_requests().find_request(club)->request_count, 5);
}

TEST_F(BoardRequests, TheThirdRequestReachesTheToleranceAndTheFourthGoesBeyond)
{
    add_human(club, 7000);
    start();
    jobs.get_details(club)->board.confidence = 8000;
    const struct { uint8_t kind; int32_t reply; int16_t cost; } cases[] = {
        {0, 4, 0}, {1, 2, 0}, {3, 12, 50}, {4, 10, 500},
    };
    // Here the third request is of a new kind, so it draws the milder warning at a cost of 50. The
    // fourth costs ten times as much.
    for (const auto &c : cases) {
        const int16_t before = confidence();
        EXPECT_EQ(ask(c.kind), c.reply) << int(c.kind);
        EXPECT_EQ(before - confidence(), c.cost) << int(c.kind);
    }
}

TEST_F(BoardRequests, OnlyTheClubsHumanManagerAsksForWhatIsOpenToHim)
{
    CLUB *computer_run = make_club(5000, 1000000);
    world.add_manager(computer_run, 7000);
    CLUB *vacant = make_club(5000, 1000000);
    add_human(club, 7000);
    start();
    // A computer manager, a vacant post and a null club are all turned away without a reply.
    EXPECT_EQ(ask(computer_run, 0), -1);
    EXPECT_EQ(ask(vacant, 0), -1);
    EXPECT_EQ(ask(nullptr, 0), -1);
    EXPECT_EQ(ask(club, 5), -1);
    // Kind 255 has a name in the table of names, but it cannot be asked for.
    EXPECT_EQ(ask(club, 255), -1);
    EXPECT_EQ(jobs.get_board_requests().get_count(), 0) << "a refused request leaves no record";

    // The league of id 40 keeps the money to itself.
    auto *restricted = new morale_test::LEAGUE(40);
    world.add(table_ids::competitions, restricted, 40);
    JOBS_WORLD::first_team(club)->set_division(restricted);
    EXPECT_EQ(ask(club, 1), -1);
    EXPECT_EQ(ask(club, 2), -1);
    club->training_facilities = 5;
    // The two transfer and wage requests just turned away did not count. Had they done so, this
    // would be the third request and would draw the tolerance answer, 12, instead of 1.
    EXPECT_EQ(ask(club, 4), 1) << "its training is open to him";
}

TEST_F(BoardRequests, AnOutOfPlaceManagerIsNotHeard)
{
    // Below 6250 and more than 750 below his club's reputation: only more time is his to ask.
    club = make_club(7001, 20000000);
    // Both conditions hold: 6249 is below 6250, and 7001 - 6249 = 752 is more than 750.
    add_human(club, 6249);
    start();
    jobs.get_details(club)->board.confidence = 8000;
    EXPECT_EQ(ask(4), 11);
    EXPECT_EQ(confidence(), 8000 - 50);
    // More time is judged in the ordinary way. At a confidence of 7950 the manager is trusted, so
    // the answer is the plain refusal, 4, and not 11.
    EXPECT_EQ(ask(0), 4);
}

TEST_F(BoardRequests, MoreTimeForANewManagerTheBoardDoubts)
{
    add_human(club, 3000, 364);
    start();
    MANAGER_DETAILS *record = jobs.get_details(club);
    // The cases sit on both limits: confidence up to 6500 and 364 days are still granted, 6501 or
    // 365 days are not. At exactly 6500 the grant comes with a different reply, 11.
    const struct { int16_t confidence; int16_t days; int32_t reply; bool granted; } cases[] = {
        {6499, 364, 1, true}, {6500, 364, 11, true}, {6501, 364, 4, false}, {6499, 365, -1, false},
    };
    for (const auto &c : cases) {
        next_day(0);
        record->board.confidence = c.confidence;
        // The date must be set after next_day(), which moves the current date and would otherwise
        // leave the manager's time at the club wrong.
        JOBS_WORLD::first_team(club)->get_appointed_manager()->set_club_team_date(
            QV_SHORT_DATE(world.database.get_current_date()).subtract_days(c.days));
        EXPECT_EQ(ask(0), c.reply) << c.confidence << " " << c.days;
        // The last case gets no reply, yet its request still leaves a record, with nothing
        // granted.
        EXPECT_EQ(jobs.get_board_requests().find_request(club)->more_time_granted, c.granted ? 1 : 0);
        EXPECT_EQ(record->board.confidence > c.confidence, c.granted) << c.confidence;
    }
    // Three replies for four requests: the manager of 365 days was not answered.
    EXPECT_EQ(news.replies.size(), 3u);
}

TEST_F(BoardRequests, TransferFundsFollowTheClubsReputation)
{
    // Reputation 5000 with 3,000,000: the board's limit is 50,000, whatever the draw.
    club = make_club(5000, 3000000);
    add_human(club, 9000);
    CLUB *big = make_club(9000, 3000000);
    add_human(big, 9000);
    start();
    // Twenty separate days show that no draw lifts the refusal.
    for (int32_t day = 0; day < 20; ++day) {
        next_day(day);
        EXPECT_EQ(ask(club, 1), 4) << day;
    }
    EXPECT_EQ(club->get_finance()->get_season_transfer_budget(), 0);

    // Reputation 9000: the limit is 20,000,000 and the amount 12,500,000, granted on the
    // days the board's draws allow; the same request at once again is a repeat.
    int32_t granted = 0;
    for (int32_t day = 0; day < 200 && granted == 0; ++day) {
        next_day(day);
        const int32_t reply = ask(big, 1);
        ASSERT_TRUE(reply == 1 || reply == 2 || reply == 4) << reply;
        granted += reply == 1;
    }
    ASSERT_EQ(granted, 1);
    // The exact sum shows that one grant was made. It is well above the club's balance of
    // 3,000,000, so the balance does not cap it.
    EXPECT_EQ(big->get_finance()->get_season_transfer_budget(), 12500000);
    EXPECT_EQ(ask(big, 1), 3);
    EXPECT_EQ(big->get_finance()->get_season_transfer_budget(), 12500000);
}

TEST_F(BoardRequests, AGrantedStadiumOrTrainingIsNotGrantedTwice)
{
    club = make_club(7251, 10000000);
    club->average_attendance = 20000;
    auto *ground = new STADIUM;
    ground->capacity = 20000;
    ground->set_owner(club);
    world.add(table_ids::stadiums, ground, world.next_id++);
    club->set_first_team_stadium(ground);
    club->training_facilities = 19;
    add_human(club, 9000);
    start();
    // A full ground is expanded on the days the draw allows.
    int32_t reply = -1;
    // Each day starts without a record, so refused days do not add up to the tolerance. The loop
    // stops at the first grant and keeps that day's record for the check that follows.
    for (int32_t day = 0; day < 50 && reply != 1; ++day) {
        next_day(day);
        reply = ask(3);
        ASSERT_TRUE(reply == 1 || reply == 4) << reply;
    }
    ASSERT_EQ(reply, 1);
    int16_t before = confidence();
    // A request already granted is answered with 6 at a cost of 50, not as an ordinary repeat with
    // 3 at a cost of 250.
    EXPECT_EQ(ask(3), 6);
    EXPECT_EQ(before - confidence(), 50);
    // Training at level 19 is a big club's due. (Without a chairman a third request would
    // reach the board's tolerance: the season starts afresh.)
    next_day(60);
    EXPECT_EQ(ask(4), 1);
    before = confidence();
    EXPECT_EQ(ask(4), 6);
    EXPECT_EQ(before - confidence(), 50);
}

TEST_F(BoardRequests, StadiumRefusals)
{
    add_human(club, 9000);
    start();
    // A new day before each request keeps the refusals apart, as a second request for the stadium
    // on the same record would count as a repeat.
    next_day(0);
    EXPECT_EQ(ask(3), 7) << "no ground";
    auto *ground = new STADIUM;
    ground->capacity = 20000;
    world.add(table_ids::stadiums, ground, world.next_id++);
    club->set_first_team_stadium(ground);
    next_day(1);
    EXPECT_EQ(ask(3), 7) << "a ground the club does not own";
    ground->set_owner(club);
    next_day(2);
    EXPECT_EQ(ask(3), 2) << "20,000 places need 5,000,000";
    ground->capacity = 75001;
    next_day(3);
    // The club still has only 1,000,000, yet the answer is 4 and not 2: the size of the ground
    // decides before the money does.
    EXPECT_EQ(ask(3), 4);
    EXPECT_EQ(jobs.get_board_requests().find_request(club)->stadium_granted, 0);
}

TEST_F(BoardRequests, TrainingAtTheTopLevelIsNeverDueToReputation)
{
    club = make_club(10000, 20000000);
    club->training_facilities = 20;
    add_human(club, 9000);
    start();
    // Without a chairman the board may still give in on a draw of 0 in 20.
    std::vector<int32_t> replies;
    for (int32_t day = 0; day < 40; ++day) {
        next_day(day);
        replies.push_back(ask(4));
    }
    // A chance of 1 in 20 gives about 2 grants in 40 days. The check leaves room for up to 9, so
    // an unlucky run of draws does not fail it.
    EXPECT_GT(std::count(replies.begin(), replies.end(), 4), 30);
    EXPECT_EQ(std::count(replies.begin(), replies.end(), 4) + std::count(replies.begin(), replies.end(), 1), 40);

    club->training_facilities = 19;
    next_day(0);
    EXPECT_EQ(ask(4), 1);
    // One short of the 2,625,000 needed. The money is set after the grant above, so whatever that
    // grant did to the balance has no bearing.
    club->get_finance()->set_money(125000 * 21 - 1);
    next_day(1);
    EXPECT_EQ(ask(4), 2) << "level 19 needs 2,625,000";
}

TEST_F(BoardRequests, ANewManagerStartsAFreshRecord)
{
    add_human(club, 7000);
    start();
    ask(0);
    ask(1);
    ASSERT_EQ(jobs.get_board_requests().find_request(club)->request_count, 2);
    // The successor asks for the same kind as his predecessor did last. The old record is
    // replaced, not joined by a second, and its count starts again at 1.
    HUMAN_NON_PLAYER *successor = add_human(club, 7000);
    ask(1);
    ASSERT_EQ(jobs.get_board_requests().get_count(), 1);
    const MANAGER_REQUEST_INFORMATION *record = jobs.get_board_requests().find_request(club);
    EXPECT_EQ(record->manager, successor);
    EXPECT_EQ(record->request_count, 1);
}

TEST_F(BoardRequests, TheSeasonsEndClearsItsLeaguesRecords)
{
    // A club of another league, in neither the league's table nor its division.
    auto *elsewhere = new morale_test::LEAGUE(world.next_id++);
    world.add(table_ids::competitions, elsewhere, elsewhere->get_unique_id());
    // The qualified call reaches the base world's add_club, which takes the league and returns a
    // team; its owner is the club. No finance is set here, and the request for more time below
    // does without it.
    auto *other = static_cast<CLUB *>(world.morale_test::MORALE_WORLD::add_club(5000, elsewhere)->get_owner());
    // A relegated club has left the league, but its final table still holds it.
    CLUB *relegated = make_club(5000, 1000000);
    relegated->set_league_comp(elsewhere);
    JOBS_WORLD::first_team(relegated)->set_division(elsewhere);
    add_human(club, 7000);
    add_human(other, 7000);
    add_human(relegated, 7000);
    start();
    ask(club, 0);
    ask(other, 0);
    ask(relegated, 0);
    ASSERT_EQ(jobs.get_board_requests().get_count(), 3);
    jobs.end_league_season(world.league);
    ASSERT_EQ(jobs.get_board_requests().get_count(), 1);
    // The relegated club's record has gone although its division is now the other league, so being
    // in the final table is enough to be cleared.
    EXPECT_EQ(jobs.get_board_requests().get_request(0)->club, other);
}

TEST_F(BoardRequests, TheStoreOnFileAndARecordReadBack)
{
    add_human(club, 7000);
    start();
    jobs.get_details(club)->board.confidence = 8000;
    ask(1);
    MANAGER_REQUEST_INFORMATION *record = jobs.get_board_requests().find_request(club);
    // Distinct values make each field recognisable in the bytes: 0x01020304 is stored low byte
    // first, as 4, 3, 2, 1.
    record->training_granted = 1;
    record->wage_level = 9;
    record->value = 0x01020304;
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(jobs.save(folder));
    std::ifstream in(folder.build_path(FILE_NAME("MANAGER_MANAGER"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    // The extra brackets around the first argument keep the line from being read as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the low byte is compared and the other three are expected to be 0, so the index must
    // stay below 256.
    const uint8_t club_index = uint8_t(club->get_index());
    const uint8_t person_index = uint8_t(JOBS_WORLD::first_team(club)->get_appointed_manager()->get_index());
    // Count, club, person and its kind, count and flags, wage level, value, 23 June 1971.
    const std::vector<uint8_t> store = {
        1, 0, 0, 0, club_index, 0, 0, 0, person_index, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 9, 4, 3, 2, 1, 173, 0, 0xB3, 0x07,
    };
    // Stepping back from the end by the store's 28 bytes is valid only if the file is at least
    // that long. The requests come last in the file, so what precedes them is not compared.
    ASSERT_GE(bytes.size(), store.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - store.size(), bytes.end()), store);

    MANAGER_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    const MANAGER_REQUEST_INFORMATION *back = loaded.get_board_requests().find_request(club);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->request_count, 1);
    // The last kind asked for is not among the stored fields, so it comes back as none.
    EXPECT_EQ(back->last_kind, MANAGER_REQUEST_INFORMATION::no_kind);
    EXPECT_EQ(back->training_granted, 1);
    EXPECT_EQ(back->value, 0x01020304);
    // Days of the year count from 0: January to May take 151 days, so 23 June is 151 + 22 = 173.
    EXPECT_EQ(back->date.get_value(), QV_SHORT_DATE(173, 1971).get_value());
    // The same kind again is no repeat for a record read back.
    EXPECT_EQ(loaded.get_board_requests().make_request(club, 1), false);
    // The board refuses for want of money, as it did the first time, where a repeat would have
    // drawn 3.
    EXPECT_EQ(news.last(), 2);
}

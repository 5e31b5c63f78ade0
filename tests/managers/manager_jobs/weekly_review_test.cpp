// The Sunday review and the board's verdict on its manager.
#include "managers/manager_jobs/manager_details.h"

#include "jobs_world.h"
#include "managers/shortlists/shortlist_man.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace jobs_test;

TEST(WeeklyReview, FormTermOfARun)
{
    const struct { int32_t won, lost, unbeaten, winless, term; } cases[] = {
        {5, 0, 0, 0, 350}, {3, 0, 0, 0, 225}, {9, 0, 0, 0, 350}, {4, 0, 0, 0, 305},
        {1, 0, 0, 0, 0},   {0, 2, 0, 0, -120}, {0, 0, 3, 0, 45},  {0, 0, 0, 2, -20},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MANAGER_DETAILS::get_form_term(c.won, c.lost, c.unbeaten, c.winless), c.term)
            << c.won << " " << c.lost << " " << c.unbeaten << " " << c.winless;
}

class BoardVerdict : public ::testing::Test
{
protected:
    void SetUp() override
    {
        club = world.add_club(5000);
        world.add_club(5000);
        world.make_table();
    }

    // The club's record with a manager who joined the days given ago.
    MANAGER_DETAILS &with_manager(int16_t days)
    {
        tenure = days;
        manager = world.add_manager(club, 3000, days);
        jobs.create_details();
        return *jobs.get_details(club);
    }

    // The verdicts over two months of days, as the board would give them each day to a
    // manager as long in the job.
    std::vector<int32_t> verdicts_over_days(MANAGER_DETAILS &record, int16_t confidence)
    {
        std::vector<int32_t> given;
        for (int32_t day = 1; day <= 60; ++day) {
            QV_DATE date;
            date.set_date_and_time(0, 1 + day % 28, 1 + day / 28, 2003, 0);
            world.database.set_current_date(date);
            manager->set_club_team_date(QV_SHORT_DATE(date).subtract_days(tenure));
            record.board.confidence = confidence;
            given.push_back(record.decide_manager_future());
        }
        return given;
    }

    static bool any(const std::vector<int32_t> &verdicts)
    {
        return std::any_of(verdicts.begin(), verdicts.end(), [](int32_t v) { return v != 0; });
    }

    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    JOBS_WORLD world;
    SHORTLIST_MAN shortlists;
    MANAGER_MANAGER jobs;
    CLUB *club = nullptr;
    ACTUAL_NON_PLAYER *manager = nullptr;
    int16_t tenure = 0;
};

TEST_F(BoardVerdict, AManagerUnder180DaysIsNeverJudged)
{
    MANAGER_DETAILS &record = with_manager(150);
    EXPECT_FALSE(any(verdicts_over_days(record, 0)));
}

TEST_F(BoardVerdict, ConfidenceOf4275IsLowEnoughAnd4276IsNot)
{
    MANAGER_DETAILS &record = with_manager(400);
    record.new_manager = 0;
    EXPECT_TRUE(any(verdicts_over_days(record, 4275)));
    EXPECT_FALSE(any(verdicts_over_days(record, 4276)));
}

TEST_F(BoardVerdict, AfterAFinalWarningEveryVerdictIsTheSack)
{
    MANAGER_DETAILS &record = with_manager(150);
    jobs.give_final_warning(club, club->get_manager());
    EXPECT_EQ(record.final_warning, 1);
    const std::vector<int32_t> verdicts = verdicts_over_days(record, 9000);
    EXPECT_TRUE(std::all_of(verdicts.begin(), verdicts.end(), [](int32_t v) { return v == 2; }));
    record.just_sacked = 1;
    EXPECT_EQ(record.decide_manager_future(), 0) << "a club that has just sacked judges nobody";
}

TEST_F(BoardVerdict, OnlyAFallingConfidenceLeadsToAVerdict)
{
    // A final warning stands, so a verdict would be the sack.
    MANAGER_DETAILS &record = with_manager(400);
    record.final_warning = 1;
    record.finance_status = 0;

    // The supporters think better of him: the board follows them up.
    record.board.confidence = 3000;
    record.supporters.confidence = 6000;
    EXPECT_EQ(record.weekly_review(), 0);
    EXPECT_EQ(record.board.confidence, 3450);

    // Unchanged: no supporters' pull, no form, no money matters.
    record.supporters.confidence = record.board.confidence;
    EXPECT_EQ(record.weekly_review(), 0);

    // They think worse of him: the board follows them down and gives its verdict.
    record.board.confidence = 6000;
    record.supporters.confidence = 2000;
    EXPECT_EQ(record.weekly_review(), 2);
    EXPECT_EQ(record.supporters.confidence, 3000) << "the supporters follow the board first";
    EXPECT_EQ(record.board.confidence, 5550);
}

TEST_F(BoardVerdict, TheReviewWaitsWhileTheClubHasJustSacked)
{
    MANAGER_DETAILS &record = with_manager(400);
    record.final_warning = 1;
    record.just_sacked = 1;
    record.board.confidence = 6000;
    record.supporters.confidence = 2000;
    EXPECT_EQ(record.weekly_review(), 0);
    EXPECT_EQ(record.board.confidence, 6000);
}

// A place short counts more at a club above its league, and a club is above its league by
// the reputation its league's clubs hold on average, not by the league's own figure: that
// stands at 6500 for every top division, below nearly every club in one. Two clubs, each
// as well known as the rest of its league of figure 13, one of 6000 and one of 7000, that
// finish four places below what their boards expect lose the same confidence.
TEST(WeeklyReview, APlaceShortCountsAlikeAtClubsAsWellKnownAsTheirLeagues)
{
    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
    std::vector<int32_t> lost;
    for (const int16_t reputation : {6000, 7000}) {
        JOBS_WORLD world;
        SHORTLIST_MAN shortlists;
        MANAGER_MANAGER jobs;
        world.league->set_reputation_level(13);
        CLUB *club = world.add_club(reputation);
        world.add_clubs(19, reputation);
        world.make_table();
        world.add_manager(club, 3000, 400);
        jobs.create_details();
        MANAGER_DETAILS &record = *jobs.get_details(club);
        TEAM_COMP_STATS *entry = world.entry_of(club);
        ASSERT_NE(entry, nullptr);
        entry->positions[position_kinds::current] = 12;
        entry->positions[position_kinds::best_possible] = 0;
        entry->positions[position_kinds::worst_possible] = 19;
        entry->games = 20;
        record.board.expected_position = 8;
        record.supporters.expected_position = 8;
        record.board.confidence = record.supporters.confidence = 6000;
        record.board.results = 0;
        record.finance_status = 0;
        record.weekly_review();
        lost.push_back(record.board.results);
    }
    EXPECT_LT(lost[0], 0);
    EXPECT_EQ(lost[0], lost[1]);
}

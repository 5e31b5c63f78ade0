// The national associations' verdicts on their managers: the sack rule by verdict code,
// days in the job and the side's reputation; the single review when a side leaves a
// qualifying competition, with its fixture block cut short; and the pass over every side
// of a finished finals tournament, each judged once by the furthest stage it reached.
#include "managers/manager_jobs/manager_manager.h"

#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "database/persons/actual_non_player.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/board_expectation.h"
#include "jobs_world.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Declared outside the unnamed namespace on purpose: a class of this name inside it would be a
// different type, and not the one that is given access to the block id.
class ACTUAL_COMP_TEST_ACCESS
{
public:
    static void set_fixture_block_id(ACTUAL_COMP &comp, int16_t id) { comp.fixture_block_id = id; }
};

using namespace jobs_test;

namespace {

// What the humans were told: the kind, the side and the verdict code.
class NATIONAL_NEWS : public NEWS
{
public:
    // Filled by position in send_news_to_all_humans(), so the order of the fields must match the
    // braces there.
    struct SENT
    {
        uint16_t kind;
        TEAM_BASE *team;
        uint8_t code;
        COMP *shown;
    };
    bool send_news_to_all_humans(NEWS_ITEM &item) override
    {
        // News of other kinds fails the cast and is dropped without a trace, yet the sender is
        // still told that it went out. The counts below therefore cover the managers' news alone.
        if (const auto *national = dynamic_cast<const INTERNATIONAL_MANAGER_NEWS *>(&item))
            sent.push_back({item.type_id(), national->team, national->code, national->comp_shown});
        return true;
    }
    std::vector<SENT> sent;
};

// A tournament of national sides whose stages the test builds and finishes.
class TOURNAMENT : public ACTUAL_COMP
{
public:
    TOURNAMENT(int32_t unique_id, uint8_t type) : ACTUAL_COMP(unique_id, type, 0) {}
    // Left empty so that the stages are exactly those a test adds.
    void create_first_stages(bool) override {}
    // Answering true lets process_stages() close the season without a single fixture having been
    // played.
    bool is_complete(bool, bool, int8_t, bool) override { return true; }
};

class NationalReviews : public ::testing::Test
{
protected:
    // The nation has to exist first, since the side is built with it. The two are then linked both
    // ways: the side gets its owner, and the nation's team list gets the side.
    NATIONAL_TEAM *add_side(int16_t reputation)
    {
        auto *nation = new NATION;
        world.add(table_ids::nations, nation, world.next_id++);
        auto *side = new NATIONAL_TEAM(0, nation, 0);
        side->set_national(true);
        side->set_owner(nation);
        side->set_reputation(reputation);
        nation->get_teams().add(side);
        world.add(table_ids::teams, side, world.next_id++);
        return side;
    }

    // Manager and side must each know the other, so both links are set. The date is counted back
    // from the world's current date, which makes the days in the job exact for the limits in the
    // sack rule.
    ACTUAL_NON_PLAYER *appoint(NATIONAL_TEAM *side, int32_t days)
    {
        auto *manager = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, manager, world.next_id++);
        manager->set_national_team(side);
        manager->set_national_team_date(today().subtract_days(days));
        side->set_manager(manager);
        return manager;
    }

    QV_SHORT_DATE today() const { return QV_SHORT_DATE(world.database.get_current_date()); }

    TOURNAMENT *add_tournament(uint8_t type)
    {
        // The id is drawn once and read back for the table. Drawing a second one would file the
        // competition under a number other than its own, and set_linked_comp() refers to it by
        // that number.
        auto *comp = new TOURNAMENT(world.next_id++, type);
        world.add(table_ids::competitions, comp, comp->get_unique_id());
        return comp;
    }

    // The sides play the tournament's statistics: a side left out has none.
    static void enter_stats(ACTUAL_COMP *comp, const std::vector<TEAM *> &sides)
    {
        // The statistics are fetched for the effect alone: passing true makes an entry for the
        // side, and the returned entry is not needed.
        COMP_STATS *stats = comp->setup_comp_stats();
        for (TEAM *side : sides)
            stats->get_team_stats(side, true);
    }

    int32_t news_count(const TEAM_BASE *team) const
    {
        int32_t count = 0;
        for (const auto &sent : news.sent)
            count += sent.team == team;
        return count;
    }

    JOBS_WORLD world;
    NATIONAL_NEWS news;
    MANAGER_MANAGER jobs;
};

} // namespace

TEST_F(NationalReviews, TheSackRuleByCodeDaysAndReputation)
{
    // Codes 0 and 8 sack on the first day, even at a reputation of 1000. Codes 2 and 7 need more
    // than 365 days and a reputation above 4250. Code 6 waits for more than 800 days at 7251, but
    // for more than 1825 at 4250. Code 3 still keeps him at 1460 days and lets him go at 1461.
    // Codes 1, 4, 5 and 255 keep him even after 5000 days.
    const struct { uint8_t code; int32_t days; int16_t reputation; bool sacked; } cases[] = {
        {0, 0, 1000, true},     {8, 0, 1000, true},       {2, 365, 9000, false},   {2, 366, 4251, true},
        {2, 366, 4250, false},  {7, 366, 4251, true},     {6, 800, 7251, false},   {6, 801, 7251, true},
        {6, 1825, 4250, false}, {6, 1826, 4250, true},    {3, 1460, 7250, false},  {3, 1461, 4251, true},
        {1, 5000, 9000, false}, {4, 5000, 9000, false},   {5, 5000, 9000, false},  {255, 5000, 9000, false},
    };
    for (const auto &c : cases) {
        NATIONAL_TEAM *side = add_side(c.reputation);
        appoint(side, c.days);
        EXPECT_EQ(jobs.should_sack_national_manager(side, c.code), c.sacked)
            << int(c.code) << " " << c.days << " " << c.reputation;
    }
    // Code 0 is the one that sacks at once, so the false answers here come from the missing
    // manager and the missing side.
    EXPECT_FALSE(jobs.should_sack_national_manager(add_side(5000), 0)) << "no manager";
    EXPECT_FALSE(jobs.should_sack_national_manager(nullptr, 0));
}

TEST_F(NationalReviews, ASideLeavingAQualifyingCompetitionIsJudgedAndItsBlockEnds)
{
    TOURNAMENT *qualifying = add_tournament(comp_types::world_qualifying);
    // The same number is the key of the blocks made below. Through it on_team_out() finds the
    // block that belongs to this competition.
    ACTUAL_COMP_TEST_ACCESS::set_fixture_block_id(*qualifying, 3);
    NATIONAL_TEAM *kept = add_side(5000);
    NATIONAL_TEAM *sacked = add_side(5000);
    NATIONAL_TEAM *unblocked = add_side(5000);
    ACTUAL_NON_PLAYER *kept_manager = appoint(kept, 100);
    appoint(sacked, 100);
    ACTUAL_NON_PLAYER *untouched = appoint(unblocked, 100);
    const QV_SHORT_DATE end = today().add_days(40);
    for (NATIONAL_TEAM *side : {kept, sacked}) {
        auto *block = new TEAM_FIXTURE_BLOCK;
        block->key = 3;
        block->start_date = today();
        block->end_date = end;
        side->get_fixture_blocks().add(block);
        // The lock is given the same end as the block. Both have to move when the side goes out,
        // or it would stay locked for a competition it has left.
        side->locked_until = end;
    }
    // It has the same lock date but no block, so an unchanged date at the end shows that the side
    // was passed over.
    unblocked->locked_until = end;

    // Without statistics the verdict is the worst there is; without the finals the
    // competition leads to there is no news, but the sacked manager still goes.
    qualifying->on_team_out(sacked);
    EXPECT_EQ(sacked->get_appointed_manager(), nullptr);
    EXPECT_TRUE(news.sent.empty());
    const QV_SHORT_DATE tomorrow = today().add_days(1);
    // The 40 days are cut to one: the block ends tomorrow, not today, and the lock follows it.
    EXPECT_EQ(sacked->find_fixture_block(3)->end_date.get_value(), tomorrow.get_value());
    EXPECT_EQ(sacked->locked_until.get_value(), tomorrow.get_value());

    // With statistics but no place settled, the verdict keeps the manager.
    enter_stats(qualifying, {kept});
    TOURNAMENT *finals = add_tournament(comp_types::world_finals);
    // The link is what makes news possible. It also decides what is shown: the item names the
    // finals and not the qualifying competition itself. It is set only now because the first
    // side's exit had to happen without it.
    qualifying->set_linked_comp(finals->get_unique_id());
    qualifying->on_team_out(kept);
    EXPECT_EQ(kept->get_appointed_manager(), kept_manager);
    // An ASSERT, because the first element is read directly after it.
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].kind, INTERNATIONAL_MANAGER_ASSESSMENT_NEWS::kind);
    EXPECT_EQ(news.sent[0].team, kept);
    EXPECT_EQ(news.sent[0].shown, finals);

    // A side without the competition's block is not judged here.
    qualifying->on_team_out(unblocked);
    EXPECT_EQ(unblocked->get_appointed_manager(), untouched);
    EXPECT_EQ(unblocked->locked_until.get_value(), end.get_value());
    EXPECT_EQ(news.sent.size(), 1u);
}

TEST_F(NationalReviews, AClubSidesBlockEndsTomorrowWithoutAReview)
{
    TOURNAMENT *finals = add_tournament(comp_types::continental_finals);
    finals->set_stage_count(1);
    // Here the block id is the competition's own and not one set by the test, so it is checked
    // before it serves as a key.
    ASSERT_GE(finals->get_fixture_block_id(), 0);
    CLUB *club = world.add_club(5000);
    TEAM *team = JOBS_WORLD::first_team(club);
    ACTUAL_NON_PLAYER *manager = world.add_manager(club, 5000);
    auto *block = new TEAM_FIXTURE_BLOCK;
    block->key = finals->get_fixture_block_id();
    block->end_date = today().add_days(30);
    team->get_fixture_blocks().add(block);
    finals->on_team_out(team);
    // The block is still there and was shortened in place. This competition has no statistics
    // either, which cost a national manager his job above; the club's manager keeps his because no
    // review is held.
    EXPECT_EQ(block->end_date.get_value(), today().add_days(1).get_value());
    EXPECT_EQ(team->get_appointed_manager(), manager);
    EXPECT_TRUE(news.sent.empty());
}

TEST_F(NationalReviews, AFinishedFinalsJudgesEverySideOnceByItsFurthestStage)
{
    TOURNAMENT *finals = add_tournament(comp_types::world_finals);
    finals->set_stage_count(2);
    NATIONAL_TEAM *a = add_side(5000);
    NATIONAL_TEAM *b = add_side(5000);
    NATIONAL_TEAM *c = add_side(5000);
    NATIONAL_TEAM *d = add_side(5000);
    for (NATIONAL_TEAM *side : {a, b, c, d})
        appoint(side, 100);

    // The group lists the sides from d to a, the reverse of the order expected for the news. a and
    // b coming first can then not be an effect of the group's order.
    ARRAY<TEAM *, int16_t> all;
    for (TEAM *side : {static_cast<TEAM *>(d), static_cast<TEAM *>(c), static_cast<TEAM *>(b), static_cast<TEAM *>(a)})
        all.add(side);
    auto *groups = new LEAGUE_STAGE(0, all, nullptr);
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 4;
    settings->fixtures_at_setup = 0;
    groups->set_table_settings(settings);
    ASSERT_TRUE(finals->add_stage(groups, true));
    ARRAY<TEAM *, int16_t> knock_out;
    knock_out.add(a);
    knock_out.add(b);
    // Only a and b enter this stage, so they stand in both stages while c and d stand in the
    // groups alone.
    auto *cup = new CUP_STAGE(1, knock_out, nullptr, false);
    ASSERT_TRUE(finals->add_stage(cup, true));
    // The final is played: both places are settled.
    cup->get_entry(0)->final_place = 0;
    cup->get_entry(1)->final_place = 1;
    // A finals without statistics gives every side the worst verdict: each manager goes.
    finals->set_results_pending(1);
    // This one call closes the season and judges the sides; the news is already there when it
    // returns.
    finals->process_stages(false);
    ASSERT_TRUE(finals->is_season_closed());
    // The two stages hold 4 + 2 = 6 entries for four sides, so a review for each entry would give
    // six items.
    ASSERT_EQ(news.sent.size(), 4u);
    // The knock-out stage is looked at first; the group stage adds only the sides it alone saw.
    EXPECT_EQ(news.sent[0].team, a);
    EXPECT_EQ(news.sent[1].team, b);
    for (NATIONAL_TEAM *side : {a, b, c, d})
        EXPECT_EQ(news_count(side), 1);
    for (const auto &sent : news.sent) {
        // 100 days would be too few under the codes that wait a year or more. Code 0 sacks
        // regardless of the time in the job, so each item is a sacking and not an assessment.
        EXPECT_EQ(sent.kind, INTERNATIONAL_MANAGER_SACKING_NEWS::kind);
        EXPECT_EQ(sent.code, 0);
    }
    for (NATIONAL_TEAM *side : {a, b, c, d})
        EXPECT_EQ(side->get_appointed_manager(), nullptr);
}

TEST_F(NationalReviews, TheAssociationsExpectationSentence)
{
    NATIONAL_TEAM *side = add_side(5000);
    TOURNAMENT *cup = add_tournament(comp_types::world_finals);
    cup->set_long_name(RAW_STRING("Grand Nations Cup"));
    TOURNAMENT *qualifying = add_tournament(comp_types::world_qualifying);
    // The reputation is handed over with each case and is not read from the side, which has 5000.
    // For kind 1 or 2 it sets the tone: 5751 expects, 5750 hopes, 4250 would be pleased. Kind 0
    // expects the win even at 1000. The qualifying rows name the cup, which is passed separately
    // as the finals.
    const struct { COMP *comp; int32_t kind; int16_t reputation; const char *start; } cases[] = {
        {nullptr, 0, 9000, "They expect the team to uphold the countries honour in the forthcoming friendly matches."},
        {cup, 0, 1000, "They expect the team to win the Grand Nations Cup."},
        {cup, 1, 5751, "They expect the team to reach the "},
        {cup, 2, 5750, "They hope the team will reach the "},
        {cup, 1, 4250, "They will be pleased if the team will reach the "},
        {qualifying, 8, 5751, "They expect the team to qualify for the Grand Nations Cup with ease."},
        {qualifying, 8, 5750, "They hope the team will qualify for the Grand Nations Cup."},
        {cup, 3, 9000, "They expect the team to uphold the countries honour in the Grand Nations Cup."},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        EXPECT_TRUE(build_national_expectation_text(side, c.reputation, c.comp, c.kind, nullptr, cup, text, true, true));
        // The names carry link markup, which would break the comparison with plain text.
        text.strip_link_markup();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the text. The stage name after "reach the" is left open.
        EXPECT_EQ(std::string(text.get_text()).rfind(c.start, 0), 0u) << text.get_text();
    }
    RAW_STRING association;
    // With the last flag false the association is named in place of "They". The part before the
    // tail depends on the nation, so only the ending is compared.
    build_national_expectation_text(side, 9000, cup, 0, nullptr, nullptr, association, true, false);
    association.strip_link_markup();
    const std::string full = association.get_text();
    const std::string tail = " Football Association expect the team to win the Grand Nations Cup.";
    // The size is compared first because the subtraction would wrap for a shorter text. It must be
    // strictly larger: something has to stand before the tail.
    EXPECT_TRUE(full.size() > tail.size() && full.compare(full.size() - tail.size(), tail.size(), tail) == 0) << full;
    RAW_STRING headline;
    // With the first flag false the result is a headline and not the sentence. The markup stays
    // in, since the phrase is looked for at any position.
    build_national_expectation_text(side, 9000, cup, 0, nullptr, nullptr, headline, false, true);
    EXPECT_NE(std::string(headline.get_text()).find("indicate their expectations"), std::string::npos);
}

// A manager's answers to transfer speculation: which are open by the club's finances and
// the kind of story, their texts in both tenses, the assistant's advice, and the answer
// handed on to the shortlists.
#include "../news/news_text_fixture.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "managers/shortlists/shortlist_man.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Stands in for a club's finances with two plain fields, so a test can set debt and shortage
// independently. The defaults, state 0 and not short, describe a club without trouble.
class FINANCES : public CLUB_FINANCE_BASE
{
public:
    int8_t get_financial_state() const override { return state; }
    bool is_short_of_transfer_money() const override { return short_of_funds; }
    int8_t state = 0;
    bool short_of_funds = false;
};

// Keeps the answer codes in the order they arrive and passes nothing on. It also checks inside
// each call that no club is handed over, so a test using it gets that check without asking.
class RECORDING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void continue_speculation(PERSON *player, TEAM_BASE *team, CLUB *club, uint8_t answer_code) override
    {
        codes.push_back(answer_code);
        EXPECT_EQ(club, nullptr);
    }
    std::vector<uint8_t> codes;
};

// Story 1 starts from 0x7, the three lowest answers. State -1 adds bits 3 and 4 (0x1f), and -2
// adds bit 5 as well (0x3f), even at a reputation of 9000. Being short of funds adds bit 3 (0xf),
// but only below 7500. Story 2 opens bits 6 to 8 (0x1c0) whatever the finances.
TEST(MediaSpeculation, TheAnswersOpenFollowTheClubsFinancesAndTheStory)
{
    NEWS_TEXT_WORLD world;
    PERSON *player = world.persons[0];
    TEAM *team = world.teams[0];
    auto *finances = new FINANCES;
    world.clubs[0]->set_finance(finances);
    const struct
    {
        int8_t state;
        bool short_of_funds;
        int16_t reputation;
        uint8_t story;
        uint32_t answers;
    } cases[] = {
        {-2, false, 9000, 1, 0x3f}, {-1, false, 9000, 1, 0x1f}, {0, true, 7500, 1, 0x7},
        {0, true, 7499, 1, 0xf},    {2, false, 100, 1, 0x7},    {-2, true, 100, 2, 0x1c0},
    };
    for (const auto &c : cases) {
        finances->state = c.state;
        finances->short_of_funds = c.short_of_funds;
        team->set_reputation(c.reputation);
        EXPECT_EQ(MEDIA_MANAGER::get_speculation_answers(player, team, c.story), c.answers)
            << int(c.state) << " " << c.reputation;
    }
    // Without a player or a team, or with story 0, no answer is open, so a caller gets an empty
    // mask and not an error.
    EXPECT_EQ(MEDIA_MANAGER::get_speculation_answers(nullptr, team, 1), 0u);
    EXPECT_EQ(MEDIA_MANAGER::get_speculation_answers(player, nullptr, 1), 0u);
    EXPECT_EQ(MEDIA_MANAGER::get_speculation_answers(player, team, 0), 0u);
    // A club without finances is neither in debt nor short of funds.
    world.clubs[0]->set_finance(nullptr);
    EXPECT_EQ(MEDIA_MANAGER::get_speculation_answers(player, team, 1), 0x7u);
}

TEST(MediaSpeculation, AnswersComeOutLowestFirstInBothTenses)
{
    // 0x141 holds bits 0, 6 and 8. Each call takes out the bit it returns, so the mask goes from
    // 0x141 to 0x140, 0x100 and 0. The text is replaced each time, not added to.
    uint32_t answers = 0x141;
    RAW_STRING text;
    EXPECT_EQ(MEDIA_MANAGER::next_answer_text(answers, text), 0x1u);
    EXPECT_EQ(plain(text), "Issue hands off warning\n");
    EXPECT_EQ(MEDIA_MANAGER::next_answer_text(answers, text), 0x40u);
    EXPECT_EQ(plain(text), "You have no interest in player\n");
    EXPECT_EQ(MEDIA_MANAGER::next_answer_text(answers, text), 0x100u);
    EXPECT_EQ(plain(text), "You would like to buy the player\n");
    EXPECT_EQ(MEDIA_MANAGER::next_answer_text(answers, text), 0u);
    EXPECT_EQ(answers, 0u);

    answers = 0x41;
    EXPECT_EQ(MEDIA_MANAGER::next_answer_record(answers, text), 0x1u);
    EXPECT_EQ(plain(text), "You issued a hands off warning\n");
    EXPECT_EQ(MEDIA_MANAGER::next_answer_record(answers, text), 0x40u);
    EXPECT_EQ(plain(text), "You have no interest in the player\n");

    // Every answer's texts end the line; a bit of no answer ends the walk.
    for (uint32_t bit = 1; bit <= 0x100; bit <<= 1) {
        for (const bool past : {false, true}) {
            // The call clears the bit in the mask it is given, so each tense works on a copy and
            // the loop's own bit survives.
            uint32_t one = bit;
            RAW_STRING line;
            EXPECT_EQ(past ? MEDIA_MANAGER::next_answer_record(one, line)
                           : MEDIA_MANAGER::next_answer_text(one, line),
                      bit);
            const std::string shown = plain(line);
            // Calling back() on an empty string is undefined, so the test has to stop here if a
            // text is missing.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), '\n') << bit;
        }
    }
    // 0x200 lies above the highest answer, 0x100. The result is 0 and the mask is emptied too, so
    // a loop that runs until either one is 0 comes to an end.
    answers = 0x200;
    EXPECT_EQ(MEDIA_MANAGER::next_answer_text(answers, text), 0u);
    EXPECT_EQ(answers, 0u);
}

TEST(MediaSpeculation, TheLowestAnswerGoesToTheShortlists)
{
    NEWS_TEXT_WORLD world;
    // Without the shortlists nothing happens.
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0x6);
    // Nothing hands this object to the media manager: that it exists is enough for the calls below
    // to reach it, while the same call made before it was created had no effect.
    RECORDING_SHORTLISTS shortlists;
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0x6);
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0x180);
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0x1);
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0x200);
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], world.teams[0], 0);
    MEDIA_MANAGER::apply_speculation_answer(nullptr, world.teams[0], 0x1);
    MEDIA_MANAGER::apply_speculation_answer(world.persons[0], nullptr, 0x1);
    // Only the lowest bit of each mask counts: 0x6 gives 0x2 and code 64, 0x180 gives 0x80 and
    // code 73, and 0x1 gives code 17. The unknown bit, the empty mask and the two null calls add
    // nothing.
    EXPECT_EQ(shortlists.codes, (std::vector<uint8_t>{64, 73, 17}));
}

// The first table uses the codes that are sent to the shortlists, such as 17 for the hands off
// warning; a code without advice, such as 69, gives the same sentence as 0.
TEST(MediaSpeculation, TheAssistantAdvisesOrTheManagerIsToldHeHasNone)
{
    NEWS_TEXT_WORLD world;
    PERSON *assistant = world.persons[4];
    const std::string none = "You currently don't have an assistant manager to advise you.";
    const std::string no_advice = "Your assistant manager Piet Harlan doesn't think any advice is needed.";
    const struct
    {
        uint8_t code;
        std::string advice;
    } speculation[] = {
        {17, "Your assistant manager Piet Harlan thinks that you should issue a hands off warning."},
        {64, "Your assistant manager Piet Harlan thinks that you should only sell him for the right price."},
        {74, "Your assistant manager Piet Harlan thinks that you should say that you would like to sign the "
             "player."},
        {0, no_advice},
        {69, no_advice},
    };
    for (const auto &c : speculation) {
        RAW_STRING text;
        MEDIA_MANAGER::get_speculation_advice(c.code, text, assistant);
        EXPECT_EQ(plain(text), c.advice) << int(c.code);
        // The missing assistant is settled before the code matters: even a code with advice gives
        // the same sentence, which replaces the text left by the call above.
        MEDIA_MANAGER::get_speculation_advice(c.code, text, nullptr);
        EXPECT_EQ(plain(text), none);
    }
    // Here the input is a mask. Each row with advice has bit 0x80 set, and the other bits choose
    // the sentence: 0x82 gives the promise of more opportunities, while 0x2 without 0x80 gives no
    // advice.
    const struct
    {
        uint32_t demands;
        std::string advice;
    } talks[] = {
        {0x2, no_advice},
        {0, no_advice},
        {0x85, "Your assistant manager Piet Harlan thinks that you should refuse to sell him."},
        {0xc0, "Your assistant manager Piet Harlan thinks that you should tell him to wait for his chance in "
               "the first "
               "team."},
        {0x82, "Your assistant manager Piet Harlan thinks that you should promise him a lot more "
               "opportunities in the "
               "first team before the end of the season."},
    };
    for (const auto &c : talks) {
        RAW_STRING text;
        MEDIA_MANAGER::get_hold_talks_advice(c.demands, text, assistant);
        EXPECT_EQ(plain(text), c.advice) << c.demands;
        MEDIA_MANAGER::get_hold_talks_advice(c.demands, text, nullptr);
        EXPECT_EQ(plain(text), none);
    }
}

} // namespace

// Talks with an unhappy player: the answers offered, their texts, what an answer does to
// him, his reaction to a refused transfer request and the personality kinds.
#include "managers/morale/morale_manager.h"

#include "database/persons/talks_promises.h"
#include "foundation/raw_string.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "news/kinds/speculation_news.h"
#include "news_answer.h"
#include "talks_world.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace morale_test;

// Bits of the low word of a contract's happiness reasons. Several can be held at once, so test
// them with & unless exactly one reason is meant.
constexpr uint32_t bigger_club = 0x001;
constexpr uint32_t improved_contract = 0x002;
constexpr uint32_t first_team_place = 0x004;
constexpr uint32_t first_team_football = 0x010;
constexpr uint32_t new_challenge = 0x100;
constexpr uint32_t underachieving = 0x40000000;
// Comes from a refused transfer request and not from one of the complaints that talks can answer.
constexpr uint32_t refused_listing = 0x00010000;

// Attribute numbers of the person data.
constexpr int32_t ambition_value = 2;
constexpr int32_t loyalty_value = 3;
constexpr int32_t pressure_value = 4;
constexpr int32_t professionalism_value = 5;
constexpr int32_t sportsmanship_value = 6;
constexpr int32_t temperament_value = 7;

// get_text can give null, and a std::string must not be made from a null pointer, so that case
// becomes an empty string.
std::string text_of(const RAW_STRING &text)
{
    return text.get_text() ? text.get_text() : "";
}

// The result is a mask of answers. The promise to sell (0x04) and the contract answer 0x20 need
// more than 60 days: at 60, 0x05 shrinks to 0x01 and 0x38 to 0x18. Both first team answers (0x40
// and 0x80) need more than 30 days, so at 30 nothing is left for those reasons.
TEST(PlayerTalks, TheAnswersFollowTheOneReasonHappinessAndTheSeasonsEnd)
{
    const struct
    {
        uint32_t low;
        int8_t happiness;
        int16_t days;
        uint32_t answers;
    } cases[] = {
        {bigger_club, 50, 61, 0x05},
        {bigger_club, 50, 60, 0x01},
        {new_challenge, 50, 100, 0x05},
        {new_challenge, 50, 60, 0x01},
        {improved_contract, 50, 61, 0x38},
        {improved_contract, 50, 60, 0x18},
        {first_team_place, 50, 31, 0xC0},
        {first_team_place, 50, 30, 0x00},
        {first_team_football, 50, 31, 0xC0},
        {first_team_football, 50, 30, 0x00},
        // Past talking to below -40, still open at -40.
        {bigger_club, -41, 100, 0x00},
        {bigger_club, -40, 100, 0x05},
        // Two reasons at once, or a reason talks are not about.
        {bigger_club | improved_contract, 50, 100, 0x00},
        {underachieving, 50, 100, 0x00},
        {0, 50, 100, 0x00},
    };
    for (const auto &c : cases) {
        TALKS_WORLD f;
        f.set_days_to_season_end(c.days);
        f.contract->happiness_reasons = c.low;
        f.contract->happiness = c.happiness;
        // No reasons are passed in: the call finds them on the player's contract with the side,
        // which is why they are set on f.contract first.
        EXPECT_EQ(MORALE_MANAGER::get_talks_answers(f.player, f.team), c.answers)
            << std::hex << c.low << std::dec << " " << int(c.happiness) << " " << c.days;
    }
}

// Each call lacks one thing that talks need: a contract with the side asked about, a person who is
// a player, a person at all, or a side. The result is then an empty mask.
TEST(PlayerTalks, NoTalksWithoutAPlayerUnderContractWithTheSide)
{
    TALKS_WORLD f;
    f.contract->happiness_reasons = bigger_club;
    TEAM *other = f.world.add_club();
    EXPECT_EQ(MORALE_MANAGER::get_talks_answers(f.player, other), 0u);
    EXPECT_EQ(MORALE_MANAGER::get_talks_answers(f.manager, f.team), 0u);
    EXPECT_EQ(MORALE_MANAGER::get_talks_answers(nullptr, f.team), 0u);
    EXPECT_EQ(MORALE_MANAGER::get_talks_answers(f.player, nullptr), 0u);
    // This form takes the reasons and the happiness from the caller instead of from a contract,
    // but still needs the side.
    EXPECT_EQ(MORALE_MANAGER::get_talks_answers_for_reasons(bigger_club, 0, nullptr), 0u);
}

// 13 is 1 + 4 + 8 and 112 is 16 + 32 + 64, so the two sets of answers share no bit. Kind 1 gives
// the first for underachieving, kind 3 the second for 0x01 or 0x80 of the high word. The same
// reasons under another kind give 0, as underachieving does under kind 0.
TEST(PlayerTalks, PublicAnswersOnlyForTheReasonsTheySuit)
{
    const struct
    {
        uint8_t kind;
        uint32_t low;
        uint32_t high;
        uint32_t answers;
    } cases[] = {
        {1, underachieving, 0, 13}, {3, 0, 0x80, 112},          {3, 0, 0x01, 112}, {0, underachieving, 0, 0},
        {2, 0, 0x01, 0},            {1, 0, 0x08, 0},            {1, bigger_club, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MORALE_MANAGER::get_answer_options(c.kind, c.low, c.high), c.answers)
            << int(c.kind) << " " << std::hex << c.low << " " << c.high;
}

// Each call takes the lowest answer out of the mask, returns its bit and writes its text, so a
// caller can repeat it until it returns 0. Here the mask goes from 0x85 to 0x84, to 0x80 and to 0.
TEST(PlayerTalks, AnswerTextsComeLowestFirstThenTheFiller)
{
    uint32_t answers = 0x01 | 0x04 | 0x80;
    RAW_STRING text;
    EXPECT_EQ(MORALE_MANAGER::get_next_talks_answer_text(answers, text), 0x01u);
    EXPECT_EQ(text_of(text), "Tell him he's staying at the club\n");
    EXPECT_EQ(MORALE_MANAGER::get_next_talks_answer_text(answers, text), 0x04u);
    EXPECT_EQ(text_of(text), "Promise to sell him at the end of the season\n");
    EXPECT_EQ(MORALE_MANAGER::get_next_talks_answer_text(answers, text), 0x80u);
    EXPECT_EQ(text_of(text), "Promise him regular first team football before the end of the season\n");
    EXPECT_EQ(answers, 0u);
    // With the mask used up the text is the filler and not empty, so the end shows in the return
    // value.
    EXPECT_EQ(MORALE_MANAGER::get_next_talks_answer_text(answers, text), 0u);
    EXPECT_EQ(text_of(text), "No answer\n");

    // Bit 0x02 is never an answer, nor is anything above 0x80.
    for (uint32_t odd : {0x02u, 0x100u, 0x302u}) {
        // A copy, because the call may change the mask it is given. 0x302 joins three bits without
        // an answer, and together they still give none.
        uint32_t set = odd;
        EXPECT_EQ(MORALE_MANAGER::get_next_talks_answer_text(set, text), 0u) << odd;
        EXPECT_EQ(text_of(text), "No answer\n");
    }
}

// The order of the reasons is not that of their bits: with 0x001 and 0x002 both set, the text is
// the one about the contract, 0x002. Underachieving in the low word goes before 0x01 in the high
// word, and there 0x04 goes before 0x40.
TEST(PlayerTalks, ComplaintAndReplyTextsTakeTheFirstMatchingReason)
{
    const struct
    {
        uint32_t low;
        uint32_t high;
        uint8_t flag;
        // A state other than 0 gives a reply even when flag is 0. 0x80 picks the angry text and
        // 0x100 the apology; 0x180 holds both bits and comes out angry, so 0x80 takes precedence.
        uint16_t state;
        const char *text;
    } cases[] = {
        {bigger_club | improved_contract, 0, 0, 0,
         "<%person#1> thinks the terms of his current contract don't justify his position at the club."},
        {underachieving, 0x01, 0, 0, "<%person#1> thinks the club is underachieving."},
        {0, 0x44, 0, 0, "<%person#1> feels there are too many rival players at the club."},
        {0, 0x08, 0, 0, ""},
        {underachieving, 0x01, 1, 0x80,
         "<%person#1> is angry at your response to his concerns over the club's current underachievement."},
        {0, 0x40, 0, 0x100,
         "<%person#1> has apologised for making public his concerns over the sale of a player whom he considered to "
         "be the club's future"},
        {0, 0x40, 0, 0x180,
         "<%person#1> is angry at your response to his concerns over the sale of a player he considered to be an "
         "integral part of the club's future"},
        // A reply with neither state has no text, nor has a reply to a talks reason.
        {0, 0x01, 1, 0, ""},
        {bigger_club, 0, 0, 0x80, ""},
    };
    for (const auto &c : cases) {
        // Starts with a text, so the rows that expect an empty one prove that it was cleared.
        RAW_STRING text("left over");
        MORALE_MANAGER::get_complaint_text(c.low, c.high, text, nullptr, c.flag, c.state);
        EXPECT_EQ(text_of(text), c.text) << std::hex << c.low << " " << c.high << " " << c.state;
    }
}

// What a talks answer accepted does: the news, the reason, the promise and the memory of
// his manager.
TEST(PlayerTalks, AnAcceptedAnswerEndsTheComplaintOrLeavesAPromise)
{
    // Type 410 goes with an answer that settles the matter: the reason is removed and happiness
    // rises from 50 to 65. Type 409 goes with a promise: reason and happiness stay as they were
    // until the promise is kept or broken.
    const struct
    {
        uint32_t reason;
        uint32_t answer;
        // The first check asked and its factor: 1.30 for an answer that ends the complaint, 1.60
        // for a promise. The contract reason asks nothing, and the promised sale after
        // new_challenge asks bigger_club instead.
        const char *asked;
        uint16_t type;
        uint16_t story;
        // The relationships left on the player: first the one for the answer itself, then one of
        // kind 86 whose last number depends on the answer. The promise of first team football to a
        // player with that very reason leaves no second entry.
        const char *entries;
    } cases[] = {
        {improved_contract, 0x08, "", 410, 1, "65/30/0 86/10/17"},
        {improved_contract, 0x20, "", 409, 27, "62/0/0 86/10/14"},
        {bigger_club, 0x01, "bigger_club 1.30", 410, 2, "64/30/0 86/10/16"},
        {bigger_club, 0x04, "bigger_club 1.60", 409, 29, "60/0/0 86/10/12"},
        {first_team_place, 0x40, "first_team_place 1.30", 410, 3, "66/30/0 86/10/18"},
        {first_team_place, 0x80, "first_team_place 1.60", 409, 36, "63/0/0 86/10/15"},
        {first_team_football, 0x40, "first_team_football 1.30", 410, 3, "66/30/0 86/10/18"},
        {first_team_football, 0x80, "first_team_football 1.60", 409, 36, "63/0/0"},
        {new_challenge, 0x01, "new_challenge 1.30", 410, 6, "64/30/0 86/10/16"},
        {new_challenge, 0x04, "bigger_club 1.60", 409, 31, "60/0/0 86/10/12"},
    };
    for (const auto &c : cases) {
        TALKS_WORLD f;
        f.contract->happiness_reasons = c.reason;
        // would_arise is not set in this test, unlike in the refusal tests below, so a check is
        // asked but no refusal follows.
        f.morale.apply_talks_answer(f.player, f.contract, f.team, c.answer);
        const bool ends = c.type == 410;
        const std::string label = std::to_string(c.reason) + " " + std::to_string(c.answer);
        EXPECT_EQ(f.morale.asked.empty() ? "" : f.morale.asked[0], c.asked) << label;
        EXPECT_EQ(f.contract->get_happiness_low(), ends ? 0u : c.reason) << label;
        EXPECT_EQ(f.contract->happiness, ends ? 65 : 50) << label;
        EXPECT_EQ(f.entries(), c.entries) << label;
        // An assertion that ends the test, because the next line takes the first entry of the
        // list.
        ASSERT_EQ(f.news.handed.size(), 1u) << label;
        const HANDED &sent = f.news.handed[0];
        EXPECT_EQ(sent.to, "club");
        EXPECT_EQ(sent.type, c.type) << label;
        EXPECT_EQ(sent.story, c.story) << label;
        EXPECT_EQ(sent.manager, f.manager);
        EXPECT_EQ(sent.mask_1 | sent.mask_2, 0u);
    }
}

// The level of this promise may be anything from 6 to 10, so a fixed text of the entries would not
// do, and the two relationships are looked at one by one.
TEST(PlayerTalks, AContractAfterAMonthsFormCountsItsMatches)
{
    TALKS_WORLD f;
    f.contract->happiness_reasons = improved_contract;
    f.morale.apply_talks_answer(f.player, f.contract, f.team, 0x10);
    ASSERT_EQ(f.player->get_relationship_count(), 2);
    const RELATIONSHIP *promise = f.player->get_relationship(0);
    EXPECT_EQ(promise->kind, 61);
    EXPECT_EQ(promise->target, f.team);
    EXPECT_GE(promise->level, 6);
    EXPECT_LE(promise->level, 10);
    EXPECT_EQ(f.player->get_relationship(1)->extra, 13);
    EXPECT_EQ(f.news.handed.at(0).story, 26);
    EXPECT_TRUE(f.morale.asked.empty());
}

// A refusal keeps the complaint, leaves no promise and adds a bit to the high word that tells
// which answer was turned down. The bits run from 1 << 11 to 1 << 16, and the two first team
// reasons share theirs. Happiness goes from 50 to 25.
TEST(PlayerTalks, APlayerUnderPressureRefusesWhenHisReasonWouldArise)
{
    const struct
    {
        uint32_t reason;
        uint32_t answer;
        uint16_t story;
        uint32_t refusal;
    } cases[] = {
        {bigger_club, 0x01, 28, 1u << 11},         {bigger_club, 0x04, 30, 1u << 12},
        {first_team_place, 0x40, 34, 1u << 15},    {first_team_place, 0x80, 35, 1u << 16},
        {first_team_football, 0x40, 34, 1u << 15}, {first_team_football, 0x80, 35, 1u << 16},
        {new_challenge, 0x01, 32, 1u << 13},       {new_challenge, 0x04, 33, 1u << 14},
    };
    for (const auto &c : cases) {
        TALKS_WORLD f;
        // At 20 the refusal is expected at the first try in each row. Just above 8 it is a matter
        // of chance, as the next test shows.
        f.set_value(pressure_value, 20);
        f.morale.would_arise = true;
        f.contract->happiness_reasons = c.reason;
        f.morale.apply_talks_answer(f.player, f.contract, f.team, c.answer);
        const std::string label = std::to_string(c.reason) + " " + std::to_string(c.answer);
        EXPECT_EQ(f.contract->get_happiness_low(), c.reason) << label;
        EXPECT_EQ(f.contract->get_happiness_high(), c.refusal) << label;
        // Every refusal weighs 25.
        EXPECT_EQ(f.contract->happiness, 25) << label;
        EXPECT_EQ(f.entries(), "") << label;
        ASSERT_EQ(f.news.handed.size(), 1u) << label;
        EXPECT_EQ(f.news.handed[0].type, 409) << label;
        EXPECT_EQ(f.news.handed[0].story, c.story) << label;
    }
}

// At 8 none of the 40 answers may be refused. At 9 a refusal is possible but not certain, so a
// single one in 40 is enough to pass.
TEST(PlayerTalks, OnlyPressureAboveEightCanMakeHimRefuse)
{
    for (const int32_t calm : {8, 9}) {
        TALKS_WORLD f;
        f.set_value(pressure_value, calm);
        f.morale.would_arise = true;
        int refusals = 0;
        for (int i = 0; i < 40; ++i) {
            // Put back before each answer, so that each try starts from the same complaint.
            f.contract->happiness_reasons = bigger_club;
            f.morale.apply_talks_answer(f.player, f.contract, f.team, 0x04);
            refusals += f.contract->get_happiness_high() != 0;
        }
        if (calm == 8)
            EXPECT_EQ(refusals, 0);
        else
            EXPECT_GT(refusals, 0);
    }
}

// Pressure 20 and would_arise are the conditions under which the other reasons are refused above.
// With improved_contract all three answers go through, as no check is asked for that reason.
TEST(PlayerTalks, ANewContractReasonIsNeverRefused)
{
    for (const uint32_t answer : {0x08u, 0x10u, 0x20u}) {
        TALKS_WORLD f;
        f.set_value(pressure_value, 20);
        f.morale.would_arise = true;
        f.contract->happiness_reasons = improved_contract;
        f.morale.apply_talks_answer(f.player, f.contract, f.team, answer);
        EXPECT_EQ(f.contract->get_happiness_high(), 0u) << answer;
        EXPECT_TRUE(f.morale.asked.empty()) << answer;
        EXPECT_NE(f.news.handed.at(0).story, 0) << answer;
    }
}

// Four calls that must leave no trace: an answer to the wrong reason, a contract with another
// side, no side and no player. The expectations at the end cover them together.
TEST(PlayerTalks, AnAnswerToAnotherReasonOrAStaleRequestDoesNothing)
{
    TALKS_WORLD f;
    f.contract->happiness_reasons = improved_contract | bigger_club;
    // The first talks reason is the contract; staying is not an answer to it.
    f.morale.apply_talks_answer(f.player, f.contract, f.team, 0x01);
    // A contract that is not his contract with the side, as when he has moved on.
    TEAM *other = f.world.add_club();
    CONTRACT *elsewhere = f.world.give_contract(f.player, other);
    // A reason that 0x08 does answer, so it is the mismatch between this contract and f.team that
    // has to stop the call.
    elsewhere->happiness_reasons = improved_contract;
    f.morale.apply_talks_answer(f.player, elsewhere, f.team, 0x08);
    f.morale.apply_talks_answer(f.player, f.contract, nullptr, 0x08);
    f.morale.apply_talks_answer(nullptr, f.contract, f.team, 0x08);
    EXPECT_EQ(f.contract->happiness_reasons, improved_contract | bigger_club);
    EXPECT_EQ(elsewhere->happiness_reasons, improved_contract);
    EXPECT_EQ(f.entries(), "");
    EXPECT_TRUE(f.news.handed.empty());
}

// Follows a promise from start to end: apply_talks_answer leaves it with the player,
// find_talks_promise looks it up by reason and side and returns the answer given, here 0x04, and
// judge_season_promises uses it up.
TEST(PlayerTalks, APromisedSaleIsKeptAndJudgedAtTheSeasonsStart)
{
    TALKS_WORLD f;
    HUMAN_NON_PLAYERS humans;
    MEDIA_MANAGER media;
    HUMAN_NON_PLAYER *human = enrol_new_human(humans);
    ASSERT_NE(human, nullptr);
    human->set_club_team(f.team);
    f.team->set_manager(human);
    f.contract->happiness_reasons = bigger_club;
    f.morale.apply_talks_answer(f.player, f.contract, f.team, 0x04);
    EXPECT_EQ(find_talks_promise(f.player, bigger_club, 0, f.team), 0x04);

    // Still standing when the season starts, the promise is broken.
    f.morale.judge_season_promises(f.world.nation);
    // The broken promise adds bit 0x08 to the reasons, so that bit is tested by itself and not the
    // whole word.
    EXPECT_NE(f.contract->get_happiness_low() & 0x08, 0u);
    // Once judged the promise is gone, so it cannot be held against the side a second time.
    EXPECT_EQ(find_talks_promise(f.player, bigger_club, 0, f.team), 0);
}

// Both values must be low: with 1 and 20, either way round, he is not unsettled. The row with
// already set starts with the reason held, to show that a repeat costs him nothing.
TEST(PlayerTalks, ARefusedListingUnsettlesAPlayerOfLittleProfessionalismAndLoyalty)
{
    const struct
    {
        int32_t professional;
        int32_t loyal;
        bool already;
        bool unsettled;
    } cases[] = {
        {1, 1, false, true},
        {1, 20, false, false},
        {20, 1, false, false},
        {1, 1, true, true},
    };
    for (const auto &c : cases) {
        TALKS_WORLD f;
        f.set_value(professionalism_value, c.professional);
        f.set_value(loyalty_value, c.loyal);
        if (c.already)
            f.contract->happiness_reasons = refused_listing;
        // Ten refusals must cost no more than one: 50 - 25 = 25. The result is not 0 even for a
        // player who stays settled, so it does not tell whether the reason was added.
        for (int i = 0; i < 10; ++i)
            EXPECT_NE(f.morale.react_to_refused_listing(f.player), 0);
        EXPECT_EQ((f.contract->get_happiness_low() & refused_listing) != 0, c.unsettled)
            << c.professional << " " << c.loyal;
        // The reason weighs 25 once; a reason already held changes nothing.
        EXPECT_EQ(f.contract->happiness, c.unsettled && !c.already ? 25 : 50) << c.professional << " " << c.loyal;
    }
    TALKS_WORLD f;
    EXPECT_EQ(f.morale.react_to_refused_listing(f.manager), 0);
    EXPECT_EQ(f.morale.react_to_refused_listing(nullptr), 0);
}

// The same reaction reached through the news item. Professionalism and loyalty are both 1, the
// values at which a refusal unsettles him.
TEST(PlayerTalks, TheRequestsRefusalReachesThePlayer)
{
    TALKS_WORLD f;
    f.set_value(professionalism_value, 1);
    f.set_value(loyalty_value, 1);
    // Declared before the requests, because they are handed over to his inbox and the test keeps
    // only references to them.
    HUMAN_NON_PLAYER manager;
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED &request =
        *file_in_inbox(manager, std::make_unique<PLAYER_ASKS_TO_BE_TRANSFER_LISTED>());
    request.setup(f.player, f.team, 1);
    // Answering the item by itself changes nothing for the player, as the next line checks. The
    // effect comes when the answer is applied in the inbox.
    answer_item(request, PLAYER_ASKS_TO_BE_TRANSFER_LISTED::rejected, false);
    EXPECT_EQ(f.contract->get_happiness_low(), 0u);
    // His session, applied to the request in his inbox, unsettles him as game time starts.
    answer_in_inbox(manager, request, PLAYER_ASKS_TO_BE_TRANSFER_LISTED::rejected);
    EXPECT_EQ(request.status(), PLAYER_ASKS_TO_BE_TRANSFER_LISTED::rejected);
    EXPECT_EQ(f.contract->get_happiness_low(), refused_listing);
    // Accepted, the request lists him.
    PLAYER_ASKS_TO_BE_TRANSFER_LISTED &again =
        *file_in_inbox(manager, std::make_unique<PLAYER_ASKS_TO_BE_TRANSFER_LISTED>());
    // A second item, since the first already has its answer. He still holds the reason from the
    // refusal, and that does not stop the listing.
    again.setup(f.player, f.team, 1);
    answer_in_inbox(manager, again, PLAYER_ASKS_TO_BE_TRANSFER_LISTED::accepted);
    EXPECT_EQ(again.status(), PLAYER_ASKS_TO_BE_TRANSFER_LISTED::accepted);
    EXPECT_NE(f.contract->transfer_status & transfer_status_flags::listed_by_request, 0);
}

// The rules overlap and the first that fits gives the code, so changing their order changes
// results. Close pairs of rows tell a strong form from a milder one: professional 20 gives 5 and
// 19 gives 1, determined 20 gives 6 and 18 gives 2. Code 4 is what remains when no rule fits.
TEST(PlayerTalks, PersonalityRulesAreTriedInOrder)
{
    const struct
    {
        int32_t professional, temper, determined, ambitious, loyal, sporting, calm;
        // Whether the person has the set_at_new_game flag, which some kinds need. Professional 10
        // with temper 4 gives 3 with it and 4 without; professional 1 with determined 9 gives 7
        // with it and 4 without.
        bool f;
        int32_t code;
    } cases[] = {
        {10, 4, 10, 10, 10, 10, 10, true, 3},
        // A temper too short for a model professional: the first rule asks for little
        // professionalism too, so he is nothing in particular.
        {20, 3, 10, 10, 10, 10, 10, true, 4},
        {10, 4, 10, 10, 10, 10, 10, false, 4},
        {20, 10, 10, 10, 10, 10, 10, true, 5},
        {19, 10, 10, 10, 10, 10, 10, false, 1},
        {10, 10, 20, 10, 10, 10, 10, false, 6},
        {10, 10, 18, 10, 10, 10, 10, false, 2},
        {1, 10, 9, 10, 10, 10, 10, true, 7},
        {4, 10, 9, 10, 10, 10, 10, true, 8},
        {1, 10, 9, 10, 10, 10, 10, false, 4},
        {10, 10, 10, 20, 9, 10, 10, false, 9},
        {10, 10, 10, 16, 9, 10, 10, false, 10},
        {10, 10, 10, 5, 11, 10, 10, true, 11},
        {10, 10, 9, 10, 10, 20, 10, false, 12},
        {10, 10, 9, 10, 10, 18, 10, false, 13},
        {10, 10, 11, 10, 10, 1, 10, true, 14},
        {10, 10, 11, 10, 10, 4, 10, true, 15},
        {10, 10, 1, 9, 10, 10, 10, true, 16},
        {10, 10, 5, 9, 10, 10, 10, true, 17},
        {10, 10, 10, 7, 20, 10, 10, false, 18},
        {10, 10, 10, 7, 18, 10, 10, false, 19},
        // The ambitious player of little loyalty is taken by the earlier rule.
        {10, 10, 1, 16, 3, 10, 10, true, 10},
        {10, 10, 15, 10, 10, 10, 20, false, 22},
        {10, 10, 15, 10, 10, 10, 17, false, 23},
        {10, 10, 9, 10, 10, 10, 1, true, 24},
        {10, 10, 9, 10, 10, 10, 3, true, 25},
        {10, 10, 10, 10, 10, 10, 10, true, 4},
    };
    for (const auto &c : cases) {
        TALKS_WORLD f;
        f.set_value(professionalism_value, c.professional);
        f.set_value(temperament_value, c.temper);
        f.set_value(ambition_value, c.ambitious);
        f.set_value(loyalty_value, c.loyal);
        f.set_value(sportsmanship_value, c.sporting);
        f.set_value(pressure_value, c.calm);
        // Determination is not among the numbered person values above; it is held as the kind
        // attribute and has a setter of its own.
        f.player->set_kind_attribute(static_cast<uint8_t>(c.determined));
        // Written in both cases, so that the flags the player got from the world do not decide the
        // row.
        f.player->set_flags(c.f ? person_flags::set_at_new_game : 0);
        EXPECT_EQ(MORALE_MANAGER::get_personality(f.player), c.code) << c.code;
    }
    // Without a person the code is 0, which no row above gives and which is named Unknown in the
    // next test.
    EXPECT_EQ(MORALE_MANAGER::get_personality(nullptr), 0);
}

// 0 and 26 lie just below and just above the codes named here. Both must give Unknown and not run
// past the ends of the names.
TEST(PlayerTalks, PersonalityNames)
{
    const struct
    {
        int32_t code;
        const char *name;
    } cases[] = {
        {1, "Professional"},        {3, "Temperamental"}, {5, "Model Professional"}, {16, "Easily Discouraged"},
        {25, "Low Self Belief"},    {0, "Unknown"},       {26, "Unknown"},
    };
    for (const auto &c : cases) {
        RAW_STRING text("left over");
        MORALE_MANAGER::get_personality_name(c.code, text);
        EXPECT_EQ(text_of(text), c.name) << c.code;
    }
}

} // namespace

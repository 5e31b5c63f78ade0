/*
 * Checks three phrase builders that turn sets of flag bits into clauses about contract demands,
 * reasons to stay and reasons for joining. Each test runs a table of flags, records and wording
 * styles, and compares the text after plain(). The first two builders also return how many reasons
 * they used, and leave the caller's text alone when none applies. The world is shared by the
 * tests, so the continent id changed in the last one is restored at its end.
 */
#include "../news_text_fixture.h"

#include "news/kinds/transfer_phrases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Only the shared world lives here; each test prepares its own text object for every row.
class TransferPhrases : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *TransferPhrases::world = nullptr;

// Sets one bit for each listed position, so bits({0, 1, 3}) gives 1 + 2 + 8 = 11. Order and
// repeats make no difference. Positions must lie from 0 to 31, because other shifts of a 32-bit
// value are undefined.
uint32_t bits(std::initializer_list<int32_t> list)
{
    uint32_t flags = 0;
    for (int32_t bit : list)
        flags |= 1u << bit;
    return flags;
}

} // namespace

// Rows are tried in a fixed order and two reasons at most are joined with "and". Bits 2 and 8 give
// two reasons, but 9 and 8 give only the part-time one, so some demands silence others.
TEST_F(TransferPhrases, ContractDemandsJoinTheFirstTwoRowsThatApply)
{
    const struct
    {
        uint32_t demands;
        // The manner changes the wording and not the reason: bit 1 alone is about basic pay under
        // manners 1, 2, 4 and 5, from hopeful to scornful.
        uint8_t manner;
        int32_t count;
        const char *text;
    } cases[] = {
        // The contract length is a third reason and is dropped.
        {bits({0, 1, 3}), 3, 2,
         "is not interested in this position and feels the basic wage offered is unacceptable"},
        // The role means nothing beside the job itself.
        {bits({0, 2}), 3, 1, "is not interested in this position"},
        {bits({9, 8}), 0, 1, "isn't looking for a part-time contract"},
        {bits({2, 8}), 3, 2,
         "wants to be considered a more important part of the team and feels he deserves a more generous "
         "signing on "
         "fee"},
        {bits({1}), 2, 1, "is not willing to sign for such risible basic pay"},
        {bits({1}), 1, 1, "feels he is deserving of a better basic salary"},
        {bits({1}), 5, 1, "finds the pittance being offered as a basic wage laughable"},
        {bits({1}), 4, 1, "hopes that his ability could justify a more lucrative salary"},
        {bits({18}), 3, 1, "thinks a drop in wages if the club goes down is unfair"},
        {0, 3, 0, "(was)"},
    };
    for (const auto &c : cases) {
        // The marker shows two things: a phrase replaces what the text held before, and a call
        // that finds no reason leaves it untouched and returns 0.
        RAW_STRING text("(was)");
        EXPECT_EQ(contract_demands_text(c.demands, text, c.manner), c.count) << c.demands;
        EXPECT_EQ(plain(text), c.text) << c.demands << " manner " << int(c.manner);
    }
}

// Checks which reasons win when several bits are set, and that a phrase is used only when the
// team, city, league or manager it needs is present.
TEST_F(TransferPhrases, ReasonsToStayTakeOnePhraseAStepAndNameTheirRecords)
{
    TEAM *home = world->teams[0];
    TEAM *away = world->teams[1];
    PERSON *home_manager = world->persons[4];
    PERSON *away_manager = world->persons[5];
    const struct
    {
        // The last three rows take bits away in turn. With 15 and 16 both set, 15 speaks; without
        // 15 it is 16; without either, bits 18, 13, 14 and 17 find no records and nothing is said.
        uint32_t flags;
        const TEAM_BASE *holding;
        const TEAM_BASE *buying;
        const CITY *city;
        const COMP *comp;
        int32_t count;
        const char *text;
    } cases[] = {
        // Only one first reason: the financial one wins over the happy one.
        {bits({1, 20}), home, away, nullptr, nullptr, 1,
         "is not prepared to move to a financially unstable club"},
        {bits({1, 20, 11}), home, away, nullptr, world->comp, 2,
         "is not prepared to move to a financially unstable club and does not want to lose the opportunity "
         "of "
         "playing in the Vellarian Premier League"},
        {bits({20}), home, away, nullptr, nullptr, 1, "is happy playing for Piet Harlan"},
        {bits({8, 4}), home, away, nullptr, nullptr, 1, "feels a move to Ostvale would be a step down"},
        // A move abroad: the nation, else the nationality with its article.
        {bits({0}), home, away, nullptr, nullptr, 1, "is unwilling to move to a club in Ostmark"},
        {bits({10}), home, away, nullptr, nullptr, 1,
         "is unsure whether a move to an Ostmarker club would be a good idea"},
        // Nothing foreign about a move at home, whatever the bits say.
        {bits({0, 10, 19}), home, home, nullptr, nullptr, 0, "(was)"},
        {bits({19}), home, away, nullptr, nullptr, 1, "is unsure whether he can adapt to playing in Ostmark"},
        {bits({12}), home, away, world->city, nullptr, 1,
         "would find it hard to move away from the area he currently lives in"},
        {bits({13, 14}), home, away, nullptr, nullptr, 1,
         "is concerned that Rune Okafor might not have the qualities required to take the club forward"},
        // With every record missing, a phrase that names one is passed over; the last step
        // gives one reason.
        {bits({18, 13, 14, 17, 15, 16}), nullptr, nullptr, nullptr, nullptr, 1,
         "is not going to risk moving at a time when he remains a fixture in the first team "},
        {bits({18, 13, 14, 17, 16}), nullptr, nullptr, nullptr, nullptr, 1,
         "feels he still has a lot to learn before moving on"},
        {bits({18, 13, 14, 17}), nullptr, nullptr, nullptr, nullptr, 0, "(was)"},
    };
    for (const auto &c : cases) {
        RAW_STRING text("(was)");
        // Managers follow the teams of the row: Rune Okafor only when Ostvale buys, Piet Harlan
        // whenever there is a holding team. The rows without teams therefore have no managers
        // either.
        const PERSON *buying_manager = c.buying == away ? away_manager : nullptr;
        const PERSON *holding_manager = c.holding ? home_manager : nullptr;
        EXPECT_EQ(reasons_to_stay_text(c.holding, c.buying, c.city, holding_manager, buying_manager, c.flags,
                                       c.comp, text, 3),
                  c.count)
            << c.flags;
        EXPECT_EQ(plain(text), c.text) << c.flags;
    }
}

// Here a single sentence is chosen. The table sits on both sides of the numeric limits and removes
// records to show when the choice moves on or comes to nothing.
TEST_F(TransferPhrases, ReasonsForJoiningChooseOneRowByFitFeeAndRecords)
{
    TEAM *home = world->teams[0];
    TEAM *away = world->teams[1];
    PERSON *away_manager = world->persons[5];
    // The buying team's continent is the one the texts call European.
    const int32_t continent_id = world->continent->get_unique_id();
    // The old id was saved first because the world is shared with the other tests in this suite.
    world->continent->set_unique_id(3);
    const struct
    {
        uint32_t flags;
        const TEAM_BASE *holding;
        const PERSON *buying_manager;
        float fit;
        // The fee has to be above 100,000 for the phrase about needed cash: 100,001 gives it and
        // 100,000 gives nothing. The same 100,001 with kind 2, or with bit 2 added, also gives
        // nothing.
        int32_t fee;
        uint8_t kind;
        uint8_t manner;
        const char *text;
    } cases[] = {
        {bits({9}), home, nullptr, 15001.0f, 0, 1, 3,
         "the lure of playing in Europe was a major factor in his decision."},
        // A fit of exactly 15000 is not above it.
        {bits({9}), home, nullptr, 15000.0f, 0, 1, 3,
         "playing in European competition had a large bearing on his decision."},
        {bits({9}), home, nullptr, 15000.0f, 0, 1, 5,
         "starring in European competition was the major factor in his decision."},
        {bits({1}), home, nullptr, 0.0f, 100001, 1, 3,
         "hopefully his transfer fee will generate some much-needed cash for Kelbury."},
        {bits({1}), home, nullptr, 0.0f, 100000, 1, 3, ""},
        {bits({1}), home, nullptr, 0.0f, 100001, 2, 3, ""},
        {bits({1, 2}), home, nullptr, 0.0f, 100001, 1, 3, ""},
        {bits({12, 15}), home, away_manager, 0.0f, 0, 1, 4,
         "he is delighted to be working under new boss Rune Okafor."},
        // A free agent without the new manager falls through to playing again.
        {bits({12, 11, 4}), nullptr, nullptr, 0.0f, 0, 1, 3,
         "he is looking forward to playing regular football again."},
        // No selling manager to be rid of: the phrase is passed over.
        {bits({16}), home, nullptr, 0.0f, 0, 1, 3, ""},
    };
    for (const auto &c : cases) {
        // The text starts empty, so an empty expectation means that no phrase was chosen.
        RAW_STRING text;
        reasons_for_joining_text(c.holding, away, nullptr, nullptr, c.buying_manager, c.flags, c.fit,
                                 world->comp, text, c.fee, 0, c.kind, c.manner);
        EXPECT_EQ(plain(text), c.text) << c.flags << " fit " << c.fit;
    }
    // The checks in the loop are non-fatal, so a failed row still reaches this restore.
    world->continent->set_unique_id(continent_id);
}

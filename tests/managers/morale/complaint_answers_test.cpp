// A manager's public answer to a complaint: its texts in the three voices, the answer his
// assistant would give, the player's reactions, and the assistant's advice for talks.
#include "managers/morale/morale_manager.h"

#include "database/persons/job.h"
#include "foundation/language_text.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "foundation/string_dictionary.h"
#include "managers/media_manager.h"
#include "talks_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace morale_test;

// A bit in the low half of the reasons. The tests pass the reasons as two 32-bit words, low and
// high, and this one is the only low reason the answer and advice cases use.
constexpr uint32_t underachieving = 0x40000000;
// The numbers under which the personal values are stored. They must match the numbering of
// set_attribute, because the assistant's limits and the player's reaction both depend on them.
constexpr int32_t pressure_value = 4;
constexpr int32_t professionalism_value = 5;
constexpr int32_t temperament_value = 7;

// A std::string must not be built from a null pointer, so a text that was never filled reads as
// empty here. The comparisons therefore cannot tell a null text from a blank one.
std::string text_of(const RAW_STRING &text)
{
    return text.get_text() ? text.get_text() : "";
}

// The first seed whose draws below the limits, in order, satisfy the condition.
uint32_t find_seed(const std::vector<int32_t> &limits, const std::function<bool(const std::vector<int32_t> &)> &holds)
{
    // The search starts at 1 because 0 is the answer for "none found". Callers have to check for 0
    // before they use the seed.
    for (uint32_t seed = 1; seed < 20000; ++seed) {
        RANDOM random;
        // The same pair (1, seed) is later given to the morale manager's generator. The draws
        // found here come up again there only if the code under test asks for the same limits in
        // the same order.
        random.set_seed(RANDOM_SEED(1, seed));
        std::vector<int32_t> draws;
        for (const int32_t limit : limits)
            draws.push_back(random.get_number(limit));
        if (holds(draws))
            return seed;
    }
    return 0;
}

// get_answer_text hands out one answer per call. It returns that answer's bit, writes its button
// text and takes the bit out of the mask, so calling it until it returns 0 walks the buttons from
// the lowest bit up. 1 + 4 + 8 gives Dismiss, Slam and Understand, then 0 with the filler text.
TEST(ComplaintAnswers, ButtonsComeInOrderUntilTheFiller)
{
    const struct
    {
        uint16_t answers;
        uint32_t low;
        uint32_t high;
        std::vector<std::string> texts;
    } cases[] = {
        {1 + 4 + 8, 0, 0, {"Dismiss\n", "Slam\n", "Understand concerns\n"}},
        // The under-achievement comes before the squad's reasons.
        {1 + 8, underachieving, 0x01,
         {"Not concerned by team's underachievement\n", "Understands concern over team's recent underachievment\n"}},
        {0x10 + 0x20 + 0x40, 0, 0,
         {"Tell player that you will take no action against him for this outburst\n",
          "Warn player over future conduct\n", "Warn player that you will take disciplinary action\n"}},
        {0x20, 0, 0x10, {"Warn <%person#1-surname> over his future conduct\n"}},
        {2, 0, 0x01, {}},
    };
    for (const auto &c : cases) {
        // The call changes the mask through a reference, so each row works on a copy and the table
        // keeps its value for the messages.
        uint16_t answers = c.answers;
        std::vector<std::string> texts;
        RAW_STRING text;
        uint32_t bit = 0;
        // Stops the loop after a few rounds should the mask never run out, so that a failure shows
        // as a wrong list instead of a test that hangs.
        int guard = 0;
        while ((bit = MORALE_MANAGER::get_answer_text(answers, text, c.low, c.high, nullptr)) != 0 && ++guard < 10)
            texts.push_back(text_of(text));
        EXPECT_EQ(texts, c.texts) << c.answers;
        EXPECT_EQ(text_of(text), "No answer\n") << c.answers;
        // Bit 2 is the one that has no button: a mask of 2 alone yields the filler at once. It may
        // stay behind in the mask, while the other bits must be used up.
        EXPECT_EQ(answers & ~2, 0) << c.answers;
    }

    // The player's name takes the placeholder's place.
    TALKS_WORLD f;
    uint16_t answers = 8;
    RAW_STRING text;
    // The cases above pass no player and keep the placeholder in the text. With a player given,
    // nothing of the placeholder may remain.
    EXPECT_EQ(MORALE_MANAGER::get_answer_text(answers, text, 0, 0x80, f.player), 8u);
    EXPECT_EQ(text_of(text).find("<%person"), std::string::npos) << text_of(text);
}

TEST(ComplaintAnswers, SummariesEndInAFullStop)
{
    const struct
    {
        // A single answer bit, not a mask of several as for the buttons. With 0x01 both a low and
        // a high reason are set, and the low one, the under-achievement, decides the wording.
        uint32_t answer;
        uint32_t low;
        uint32_t high;
        const char *text;
    } cases[] = {
        {0x20, 0, 0, "Warned player over future conduct.\n"},
        {0x01, underachieving, 0x80, "You are not concerned by team's underachievement.\n"},
        {0x40, 0, 0x04, "You reprimanded <%person#1-surname>.\n"},
        {0x08, 0, 0x40, "You are looking at bringing a quality youngster to the club.\n"},
        {0x04, 0, 0, "Slam.\n"},
        // Outside the six answers the filler keeps its own line end.
        {0x02, 0, 0x01, "No answer\n"},
        {0x00, 0, 0x01, "No answer\n"},
    };
    for (const auto &c : cases) {
        // The string starts with other text to show that the summary replaces what it finds and
        // does not append to it.
        RAW_STRING text("left over");
        MORALE_MANAGER::get_answer_summary(c.answer, text, c.low, c.high, nullptr);
        EXPECT_EQ(text_of(text), c.text) << c.answer << " " << c.high;
    }
}

TEST(ComplaintAnswers, ASummaryLeftBlankByTheLanguageTableKeepsItsFullStop)
{
    // The key is the button text with its line end, and must match to the last character to be
    // found. sizeof counts the closing zero, hence the - 1.
    const char key[] = "Warned player over future conduct\n";
    COMMON_STRING_DICTIONARY *dictionary = get_language_dictionary();
    dictionary->add_key_text(dictionary->start_key_texts(dictionary->add_key(key, sizeof key - 1)), "", 0);
    RAW_STRING text;
    MORALE_MANAGER::get_answer_summary(0x20, text, 0, 0, nullptr);
    // The blank entry would otherwise stay in the language table and change the texts that later
    // tests read.
    free_language_table();
    EXPECT_EQ(text_of(text), ".\n");
}

// The wording depends on the answer and the reason together: 0x08 speaks of a replacement for
// reason 0x20 but of a youngster for 0x40. Without a reason the answer alone decides, and the text
// may then be a plain sentence or a line without the assistant's prefix.
TEST(ComplaintAnswers, AdviceByAnswerAndReason)
{
    const std::string prefix = "Your assistant manager <%person#1> thinks that you ";
    const struct
    {
        uint32_t answer;
        uint32_t low;
        uint32_t high;
        std::string text;
    } cases[] = {
        {0x01, underachieving, 0, prefix + "should not be concerned by the team's underachievement."},
        {0x04, 0, 0x02, prefix + "should tell the player to play well in the future or risk getting replaced."},
        {0x08, 0, 0x20, prefix + "should tell the player that you are looking to bring in a quality replacement."},
        {0x08, 0, 0x40,
         prefix + "should tell the player that you are looking into bringing a quality youngster to the club."},
        {0x01, 0, 0x40, prefix + "should be happy with your recent transfer exploits."},
        {0x20, 0, 0x80, prefix + "should warn the player over his future conduct."},
        {0x04, 0, 0, "Your assistant manager thinks that you are a gimp!"},
        {0x10, 0, 0, "Matter is now resolved."},
        {0x40, 0, 0, "Reprimand player\n"},
        {0x02, 0, 0x01, "No answer\n"},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        MORALE_MANAGER::get_assistant_advice(c.answer, text, nullptr, c.low, c.high);
        EXPECT_EQ(text_of(text), c.text) << c.answer << " " << c.high;
    }
}

// The team's club has an assistant manager on its reserve side.
class AssistantAnswer : public testing::Test
{
protected:
    void SetUp() override
    {
        // The assistant is put on the reserves while the tests ask about the first team, so he is
        // found only if the search goes through all the teams of the club.
        reserves = new TEAM(1, f.team->get_owner(), 0);
        f.world.add(table_ids::teams, reserves, f.world.next_id++);
        f.team->get_owner()->get_teams().add(reserves);
        assistant = new ACTUAL_NON_PLAYER;
        f.world.add(table_ids::persons, assistant, f.world.next_id++);
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data.set_attribute(a, 10);
        assistant->set_person_data(&data);
        assistant->set_club_team(reserves);
        assistant->set_club_job(job_codes::assistant_manager);
        STORED_REFERENCE<NON_PLAYER> listed;
        listed.set(assistant);
        // Job and team alone do not make him the assistant who is asked; he also has to stand in
        // the coaching staff list. A later test empties this list and gets no advice.
        reserves->get_coaching_staff().add(listed);
    }

    // Seeding right before each call makes the answer depend only on the seed and the assistant's
    // character, whatever was drawn before.
    uint32_t choose(uint32_t seed, uint8_t kind)
    {
        f.morale.get_random().set_seed(RANDOM_SEED(1, seed));
        return f.morale.choose_assistant_answer(f.team, f.player, kind);
    }

    // The assistant's data outlive him: the world's database deletes him.
    PERSON_DATA data;
    // Must stay declared after the data: members are destroyed in reverse order, so the world goes
    // first and the values the assistant points to are still there.
    TALKS_WORLD f;
    TEAM *reserves = nullptr;
    ACTUAL_NON_PLAYER *assistant = nullptr;
};

TEST_F(AssistantAnswer, TiesGoToTheMildThenTheSympatheticAnswer)
{
    // A hot-tempered assistant: limits 20 (mild), 40 (harsh), 10 (sympathetic).
    data.set_attribute(temperament_value, 11);
    using DRAWS = std::vector<int32_t>;
    // The draws are in the order mild, harsh, sympathetic. This seed has mild and harsh level on
    // top, for example 8, 8 and 5, where the mild answer has to win.
    const uint32_t mild_tie = find_seed({20, 40, 10}, [](const DRAWS &d) { return d[0] == d[1] && d[0] > d[2]; });
    const uint32_t mild_over_sympathetic =
        find_seed({20, 40, 10}, [](const DRAWS &d) { return d[0] == d[2] && d[0] > d[1]; });
    const uint32_t sympathetic_tie =
        find_seed({20, 40, 10}, [](const DRAWS &d) { return d[1] == d[2] && d[2] > d[0]; });
    const uint32_t harsh = find_seed({20, 40, 10}, [](const DRAWS &d) { return d[1] > d[0] && d[1] > d[2]; });
    // A search that failed gives 0, which makes the product 0 and ends the test before a useless
    // seed is tried.
    ASSERT_NE(mild_tie * mild_over_sympathetic * sympathetic_tie * harsh, 0u);
    EXPECT_EQ(choose(mild_tie, 1), 0x01u);
    EXPECT_EQ(choose(mild_over_sympathetic, 1), 0x01u);
    EXPECT_EQ(choose(sympathetic_tie, 1), 0x08u);
    EXPECT_EQ(choose(harsh, 1), 0x04u);
    // The same three moods map to other answers for an outburst (kind 3): mild becomes a warning
    // 0x20, sympathetic no action 0x10, harsh disciplinary action 0x40. Kind 2 has no answer at
    // all.
    EXPECT_EQ(choose(mild_tie, 3), 0x20u);
    EXPECT_EQ(choose(sympathetic_tie, 3), 0x10u);
    EXPECT_EQ(choose(harsh, 3), 0x40u);
    EXPECT_EQ(choose(harsh, 2), 0u);
}

TEST_F(AssistantAnswer, HisCharacterSetsTheLimits)
{
    const struct
    {
        // A value of 11 is just below the bound and 12 just reaches it. Temper 11 favours the
        // harsh draw, calm 11 the sympathetic and professionalism 11 the mild one; with all three
        // at 12 the limits are equal.
        int32_t temper, calm, professional;
        std::vector<int32_t> limits;
    } cases[] = {
        {11, 20, 20, {20, 40, 10}},
        {12, 11, 20, {20, 10, 40}},
        {12, 12, 12, {30, 30, 30}},
        {12, 12, 11, {40, 30, 10}},
    };
    for (const auto &c : cases) {
        data.set_attribute(temperament_value, c.temper);
        data.set_attribute(pressure_value, c.calm);
        data.set_attribute(professionalism_value, c.professional);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RANDOM random;
            random.set_seed(RANDOM_SEED(1, seed));
            // All three draws come from one stream, so their order matters: mild, harsh,
            // sympathetic. Swapping two would give each the other's number.
            const int32_t f_draw = random.get_number(c.limits[0]);
            const int32_t g = random.get_number(c.limits[1]);
            const int32_t h = random.get_number(c.limits[2]);
            // Mild wins if neither other draw beats it, then sympathetic if it is at least the
            // harsh one. Draws of 8, 5, 8 give 0x01; 3, 7, 7 give 0x08; 3, 9, 7 give 0x04.
            const uint32_t expected = f_draw >= g && f_draw >= h ? 0x01 : h >= g ? 0x08 : 0x04;
            EXPECT_EQ(choose(seed, 1), expected) << c.temper << " " << c.calm << " " << c.professional << " " << seed;
        }
    }
}

TEST_F(AssistantAnswer, NoAssistantOrNoContractNoAdvice)
{
    TEAM *other = f.world.add_club();
    EXPECT_EQ(f.morale.choose_assistant_answer(other, f.player, 1), 0u);
    reserves->get_coaching_staff().clear(false, true);
    EXPECT_EQ(f.morale.choose_assistant_answer(f.team, f.player, 1), 0u);
    EXPECT_EQ(f.morale.choose_assistant_answer(f.team, nullptr, 1), 0u);
}

// The player's reaction to the manager's answer on the conflict screen.
class AnswerReaction : public testing::Test
{
protected:
    bool has_entry(uint8_t kind, int8_t level, uint8_t value) const
    {
        // All four fields have to match in one entry, the target being the player's team. The
        // level holds the tone and the extra byte the story.
        for (int32_t i = 0; i < f.player->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = f.player->get_relationship(i);
            if (entry->kind == kind && entry->level == level && entry->extra == value && entry->target == f.team)
                return true;
        }
        return false;
    }

    TALKS_WORLD f;
    MEDIA_MANAGER media;
};

TEST_F(AnswerReaction, AConcernAnsweredIsToldAndRemembered)
{
    // A concern is kind 1, and its news carries the answer itself (0x04). The three items go to
    // the team, the interested humans and the shortlisting ones, in that order.
    f.morale.raise_answer_reaction(f.player, 0x04, f.manager, nullptr, 0, 0x01, 1, 0);
    ASSERT_EQ(f.news.handed.size(), 3u);
    const HANDED &first = f.news.handed[0];
    EXPECT_EQ(first.to, "team");
    EXPECT_EQ(first.type, 401);
    EXPECT_EQ(first.story, 3);
    EXPECT_EQ(first.status, 255);
    EXPECT_EQ(first.for_manager, 1);
    EXPECT_EQ(first.manager, f.manager);
    EXPECT_EQ(first.mask_2, 0x01u);
    EXPECT_EQ(first.stage, 1);
    EXPECT_EQ(first.answers, 0x04);
    EXPECT_EQ(f.news.handed[1].to, "interested");
    EXPECT_EQ(f.news.handed[1].importance, 5);
    EXPECT_EQ(f.news.handed[2].to, "shortlisting");
    // The tone of a slam (4) and the story of a rival's signing (85).
    EXPECT_TRUE(has_entry(44, 4, 85));
    // The second entry may have any level from 1 to 3; the test does not pin down which.
    EXPECT_TRUE(has_entry(36, 1, 0) || has_entry(36, 2, 0) || has_entry(36, 3, 0));
}

TEST_F(AnswerReaction, AnOutburstAnsweredTellsTheExtraAnswersAndNoFacts)
{
    // For kind 3 the news carries the last argument, 0x0C, in place of the answer 0x20, and the
    // player keeps no entry about it.
    f.morale.raise_answer_reaction(f.player, 0x20, f.manager, nullptr, underachieving, 0, 3, 0x0C);
    ASSERT_EQ(f.news.handed.size(), 3u);
    EXPECT_EQ(f.news.handed[0].story, 6);
    EXPECT_EQ(f.news.handed[0].answers, 0x0C);
    EXPECT_EQ(f.player->get_relationship_count(), 0);
}

TEST_F(AnswerReaction, NothingWithoutEverythingItNeeds)
{
    // Each call spoils one thing in the call that works for a concern: no manager, no reason, no
    // answer, kind 2, an answer that belongs to outbursts, and a person who is not a player.
    f.morale.raise_answer_reaction(f.player, 0x04, nullptr, nullptr, 0, 0x01, 1, 0);
    f.morale.raise_answer_reaction(f.player, 0x04, f.manager, nullptr, 0, 0, 1, 0);
    f.morale.raise_answer_reaction(f.player, 0, f.manager, nullptr, 0, 0x01, 1, 0);
    f.morale.raise_answer_reaction(f.player, 0x04, f.manager, nullptr, 0, 0x01, 2, 0);
    f.morale.raise_answer_reaction(f.player, 0x10, f.manager, nullptr, 0, 0x01, 1, 0);
    f.morale.raise_answer_reaction(f.manager, 0x04, f.manager, nullptr, 0, 0x01, 1, 0);
    EXPECT_TRUE(f.news.handed.empty());
    EXPECT_EQ(f.player->get_relationship_count(), 0);
}

// Understanding offered through the press to a professional player: limits 10 (bad) and
// 90 (good).
TEST_F(AnswerReaction, APressAnswerIsTakenWellBadlyOrNotAtAll)
{
    f.set_value(professionalism_value, 16);
    f.player->set_kind_attribute(10);
    // Sets the bound the modifier runs into: the expected 6 and -6 are 30% of an ability of 20.
    f.player->set_current_ability(20);
    f.player->set_potential_ability(100);
    using DRAWS = std::vector<int32_t>;
    const struct
    {
        // d[0] is the bad draw and d[1] the good one. A side wins when it is above 5 and more than
        // twice the other: 3 and 40 is taken well, 8 and 3 badly, while 8 and 10 changes nothing.
        std::function<bool(const DRAWS &)> holds;
        int8_t happiness_before;
        int8_t happiness;
        int8_t modifier;
        // Only the reason that was answered (0x01) goes when he takes it well, so 0x11 becomes
        // 0x10. Otherwise both stay.
        uint32_t high_after;
        uint16_t reaction;
    } cases[] = {
        {[](const DRAWS &d) { return d[0] <= 5 && d[1] <= 5; }, 50, 50, 0, 0x11, 0},
        // Taken well: the reasons given go; happiness and the modifier stay within bounds.
        {[](const DRAWS &d) { return 2 * d[0] < d[1] && d[1] > 5; }, 90, 100, 6, 0x10, 8},
        {[](const DRAWS &d) { return 2 * d[1] < d[0] && d[0] > 5; }, -90, -100, -6, 0x11, 9},
        {[](const DRAWS &d) { return (d[0] > 5 || d[1] > 5) && 2 * d[0] >= d[1] && 2 * d[1] >= d[0]; }, 50, 50, 0,
         0x11, 0},
    };
    for (const auto &c : cases) {
        const uint32_t seed = find_seed({10, 90}, c.holds);
        ASSERT_NE(seed, 0u);
        // The rows share one player, so news, modifier, happiness and reasons are set anew before
        // each of them.
        f.news.handed.clear();
        f.player->set_ability_modifier(0);
        f.contract->happiness = c.happiness_before;
        // The high reasons are the upper 32 bits. The value is widened first because shifting a
        // 32-bit number by 32 is undefined.
        f.contract->happiness_reasons = uint64_t(0x11) << 32;
        f.morale.get_random().set_seed(RANDOM_SEED(1, seed));
        f.morale.raise_media_answer_reaction(f.player, f.team, 0x08, 0, 0x01);
        EXPECT_EQ(f.contract->happiness, c.happiness) << seed;
        EXPECT_EQ(f.player->get_ability_modifier(), c.modifier) << seed;
        EXPECT_EQ(f.contract->get_happiness_high(), c.high_after) << seed;
        if (c.reaction == 0) {
            EXPECT_TRUE(f.news.handed.empty()) << seed;
            continue;
        }
        ASSERT_EQ(f.news.handed.size(), 3u) << seed;
        EXPECT_EQ(f.news.handed[0].to, "team");
        EXPECT_EQ(f.news.handed[0].story, c.reaction);
        // Only the item for the team has status 253 and is marked for the manager; the two after
        // it have 255 and no mark.
        EXPECT_EQ(f.news.handed[0].status, 253);
        EXPECT_EQ(f.news.handed[0].for_manager, 1);
        EXPECT_EQ(f.news.handed[0].stage, 2);
        EXPECT_EQ(f.news.handed[0].answers, 0x08);
        EXPECT_EQ(f.news.handed[0].manager, f.manager);
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(f.news.handed[i].status, 255);
            EXPECT_EQ(f.news.handed[i].for_manager, 0);
        }
    }
}

TEST_F(AnswerReaction, APressAnswerNeedsBothThePlayerAndHisTeam)
{
    // Draws that would make him take it well.
    const uint32_t seed =
        find_seed({50, 50}, [](const std::vector<int32_t> &d) { return 2 * d[0] < d[1] && d[1] > 5; });
    // With draws that would lift his happiness and clear the reason, an unchanged contract shows
    // that the missing party stopped the reaction, not the luck of the draw.
    ASSERT_NE(seed, 0u);
    f.contract->happiness_reasons = uint64_t(0x01) << 32;
    TEAM *other = f.world.add_club();
    // The casts give both entries one type, which the list in braces needs. The second team exists
    // but is not the player's.
    for (TEAM_BASE *team : {static_cast<TEAM_BASE *>(nullptr), static_cast<TEAM_BASE *>(other)}) {
        f.morale.get_random().set_seed(RANDOM_SEED(1, seed));
        f.morale.raise_media_answer_reaction(f.player, team, 0x02, 0, 0x01);
    }
    f.morale.raise_media_answer_reaction(nullptr, f.team, 0x02, 0, 0x01);
    EXPECT_EQ(f.contract->get_happiness_high(), 0x01u);
    EXPECT_EQ(f.contract->happiness, 50);
    EXPECT_TRUE(f.news.handed.empty());
}

TEST(TalksAdvice, OneRowPerReason)
{
    const struct
    {
        // 0x014 holds two reasons, 0x004 and 0x010, and the question asked is the one for 0x004:
        // the lower reason comes first.
        uint32_t low;
        bool well_founded;
        // Counts only for a well-founded 0x001 or 0x100: 61 days to the season's end still give
        // the advice 0x04, 60 give none.
        int16_t days;
        const char *asked;
        uint32_t advice;
    } cases[] = {
        {0x001, false, 100, "bigger_club 1.15", 0x01},
        {0x001, true, 61, "bigger_club 1.15", 0x04},
        {0x001, true, 60, "bigger_club 1.15", 0x00},
        {0x002, true, 100, "improved_contract 0.00", 0x10},
        {0x002, false, 100, "improved_contract 0.00", 0x08},
        {0x004, true, 100, "first_team_place 1.35", 0x80},
        {0x014, false, 100, "first_team_place 1.35", 0x40},
        {0x010, true, 100, "first_team_football 1.35", 0x80},
        {0x010, false, 100, "first_team_football 1.35", 0x40},
        {0x100, false, 100, "new_challenge 1.75", 0x01},
        {0x100, true, 61, "new_challenge 1.75", 0x04},
        {0x100, true, 60, "new_challenge 1.75", 0x00},
        {underachieving, true, 100, "", 0x00},
    };
    for (const auto &c : cases) {
        // A new world for each row keeps the list of questions empty at the start, so asked[0]
        // belongs to this row.
        TALKS_WORLD f;
        f.set_days_to_season_end(c.days);
        f.morale.would_arise = c.well_founded;
        EXPECT_EQ(f.morale.choose_talks_advice(c.low, 0, f.team, f.player), c.advice) << c.low << " " << c.days;
        EXPECT_EQ(f.morale.asked.empty() ? "" : f.morale.asked[0], c.asked) << c.low;
    }
    TALKS_WORLD f;
    TEAM *other = f.world.add_club();
    // A team that is not the player's, or an empty set of reasons, gives no advice.
    EXPECT_EQ(f.morale.choose_talks_advice(0x001, 0, other, f.player), 0u);
    EXPECT_EQ(f.morale.choose_talks_advice(0, 0, f.team, f.player), 0u);
}

} // namespace

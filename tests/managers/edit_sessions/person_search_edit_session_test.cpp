/*
 * Checks the session in which a human edits copies of his person searches. Building it copies the
 * searches he has at that moment; edits change the copies, and adding a new person to the
 * shortlist also flags that search as changed and marks the cached results as out of date. Results
 * are rebuilt on request only while results_valid is 0. Apply gives the settings back to the
 * human's own searches, but the persons only for the shortlist.
 */
#include "managers/edit_sessions/person_search_edit_session.h"

#include "database/persons/person_search.h"
#include "database/persons/scouted_person.h"
#include "report_capture.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace scouted_person_order;

// A human with searches of the kinds asked for, in that order, and three players.
class PersonSearchSession : public ::testing::Test
{
protected:
    // Reports are cleared last so that nothing raised while building the world is counted by a
    // test.
    void SetUp() override
    {
        human = world.add_human(nullptr);
        players = world.add_players(3);
        clear_captured_reports();
    }

    // The order of calls fixes each search's position in the session, and they must come before
    // the session is built. Using the kind as the id lets a test recognise a search after it has
    // been through a stream.
    PERSON_SEARCH *give(uint8_t kind)
    {
        auto *search = new PERSON_SEARCH(kind, human);
        search->search_id = kind;
        human->scout_searches.add(search);
        return search;
    }

    TACTICS_WORLD world;
    HUMAN_NON_PLAYER *human = nullptr;
    std::vector<PLAYER *> players;
};

TEST_F(PersonSearchSession, WithoutAShortlistThePersonIsRefusedWithAWarningAndNothingChanges)
{
    give(PERSON_SEARCH::player_search);
    PERSON_SEARCH_EDIT_SESSION session(human);
    EXPECT_EQ(session.current_search, PERSON_SEARCH_EDIT_SESSION::no_search);
    // Set by hand so that a refusal that wrongly discarded the results would show.
    session.results_valid = 1;
    EXPECT_FALSE(session.add_person_to_shortlist(players[0]));
    EXPECT_FALSE(session.remove_person_from_shortlist(players[0]));
    // The add and the remove are both refused, and their reports differ in the prefix, so each
    // text is expected once.
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH_EDIT::add_person_to_shortlist - No short list found."), 1);
    EXPECT_EQ(count_captured_reports("PERSON_SEARCH_EDIT_SESSION::add_person_to_shortlist - No short list found."),
              1);
    EXPECT_EQ(session.results_valid, 1);
    EXPECT_EQ(session.searches.get(0)->results.get_count(), 0);
    // No person is no warning.
    clear_captured_reports();
    EXPECT_FALSE(session.add_person_to_shortlist(nullptr));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(PersonSearchSession, AddingSomeoneListedAlreadyKeepsTheResults)
{
    give(PERSON_SEARCH::player_search);
    give(PERSON_SEARCH::shortlist)->add_person(players[0]);
    PERSON_SEARCH_EDIT_SESSION session(human);
    EXPECT_EQ(session.current_search, 1);
    session.results_valid = 1;
    // True means the person is on the list, not that he was just added. Nothing changed, so the
    // results stay valid and the search is not flagged.
    EXPECT_TRUE(session.add_person_to_shortlist(players[0]));
    EXPECT_EQ(session.results_valid, 1);
    EXPECT_EQ(session.searches.get(1)->results.get_count(), 1);
    EXPECT_FALSE(session.search_changed.get(1));

    // Someone new does change the list: the results become invalid and only now is the search
    // flagged.
    EXPECT_TRUE(session.add_person_to_shortlist(players[1]));
    EXPECT_EQ(session.results_valid, 0);
    EXPECT_EQ(session.searches.get(1)->results.get_count(), 2);
    EXPECT_TRUE(session.search_changed.get(1));
    // The human's own list waits for the apply.
    EXPECT_EQ(human->scout_searches.get(1)->results.get_count(), 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(PersonSearchSession, TheFlagWordsChooseTheOrderByTheFirstRuleThatMatches)
{
    // The second word counts only when the first has 0x1, so the last row gives null although all
    // its bits are set. Earlier rules win: 0x8 alone sorts by club, but with 0x4 by name. For
    // 0x100 and 0x800 the search kind decides between two orders.
    const struct
    {
        uint32_t f;
        uint32_t g;
        uint8_t kind;
        // Null means that no rule matched, which is distinct from by_nothing, an order that a rule
        // can choose.
        PERSON_SEARCH_EDIT_SESSION::ORDER order;
    } cases[] = {
        {0x1, 0x800000, 1, by_best_rating},
        {0x1 | 0x4000000, 0x1000000, 1, by_nothing},
        {0x1, 0x1000000, 1, by_ability},
        {0x1, 0x2000000, 1, by_potential},
        // Without G's three bits the first flag counts for nothing: on from the fifth rule.
        {0x1 | 0x80000, 0, 1, by_estimated_ability},
        {0x1 | 0x4, 0x400, 1, by_name},
        {0x1, 0, 1, nullptr},
        {0x8 | 0x4, 0, 1, by_name},
        {0x8, 0, 1, by_club},
        {0x100, 0, PERSON_SEARCH::draft, by_transfer_offers},
        {0x100, 0, PERSON_SEARCH::shortlist, by_chosen_player_figure},
        {0x800, 0, PERSON_SEARCH::staff_search, by_chosen_staff_attribute},
        {0x800, 0, PERSON_SEARCH::player_search, by_chosen_player_figure},
        {0x20000000 | 0x400000, 0, 1, by_mark},
        {0x400000, 0, 1, by_nothing},
        {0, 0xFFFFFFFF, 1, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PERSON_SEARCH_EDIT_SESSION::choose_order(c.f, c.g, c.kind), c.order)
            << std::hex << c.f << " " << c.g << " " << int(c.kind);
}

TEST_F(PersonSearchSession, ApplyingGivesBackTheShortlistsPersonsButOnlyTheOtherSearchesSettings)
{
    PERSON_SEARCH *general = give(PERSON_SEARCH::draft);
    general->add_person(players[0]);
    PERSON_SEARCH *shortlist = give(PERSON_SEARCH::shortlist);
    PERSON_SEARCH_EDIT_SESSION session(human);
    ASSERT_EQ(session.searches.get_count(), 2);
    EXPECT_TRUE(session.commit_at_step());

    session.searches.get(0)->name_text.assign_text("Renamed");
    // This person is added only to the copy of an ordinary search, so apply must not carry him
    // back.
    session.searches.get(0)->add_person(players[1]);
    ASSERT_TRUE(session.add_person_to_shortlist(players[2]));
    session.current_search = 0;
    EXPECT_TRUE(session.apply(true));

    EXPECT_EQ(human->selected_search, 0);
    EXPECT_EQ(general->name_text.compare(session.searches.get(0)->name_text), 0);
    // The new name must reach only the search it belongs to.
    EXPECT_NE(general->name_text.compare(shortlist->name_text), 0);
    // Still the one person from before the session: the settings went back but the copy's second
    // person did not.
    ASSERT_EQ(general->results.get_count(), 1);
    EXPECT_EQ(general->results.get(0)->person, players[0]);
    ASSERT_EQ(shortlist->results.get_count(), 1);
    EXPECT_EQ(shortlist->results.get(0)->person, players[2]);
}

TEST_F(PersonSearchSession, WithNoSearchSelectedTheResultsAreEmpty)
{
    give(PERSON_SEARCH::draft)->add_person(players[0]);
    PERSON_SEARCH_EDIT_SESSION session(human);
    // Two ways of selecting nothing: the special value, and position 1 when the only search is at
    // 0.
    for (uint8_t selected : {uint8_t(PERSON_SEARCH_EDIT_SESSION::no_search), uint8_t(1)}) {
        session.current_search = selected;
        session.results_valid = 0;
        ARRAY<SCOUTED_PERSON *, int32_t> out;
        // Starts at a value other than 0 so that get_results has to write it even when it finds
        // nothing.
        uint8_t extra = 9;
        EXPECT_EQ(session.get_results(out, extra), 0) << int(selected);
        EXPECT_EQ(out.get_count(), 0);
        EXPECT_EQ(extra, 0);
        // An empty result is a valid one and is not looked for again.
        EXPECT_EQ(session.results_valid, 1);
    }
    // The selected search runs once; its results stand until a change.
    session.current_search = 0;
    session.results_valid = 0;
    ARRAY<SCOUTED_PERSON *, int32_t> out;
    uint8_t extra = 0;
    EXPECT_EQ(session.get_results(out, extra), 1);
    ASSERT_EQ(out.get_count(), 1);
    EXPECT_EQ(out.get(0)->person, players[0]);
    // Adding straight to the copy bypasses the session, so results_valid stays 1 and the next call
    // still returns the old single result. Code that changes a search this way must clear the flag
    // itself.
    session.searches.get(0)->add_person(players[1]);
    EXPECT_EQ(session.get_results(out, extra), 1);
    // Reset drops the results but keeps the copied searches.
    session.reset();
    EXPECT_EQ(session.results.get_count(), 0);
    EXPECT_EQ(session.searches.get_count(), 1);
}

TEST_F(PersonSearchSession, FindingAndAssigningGoByKindAndScout)
{
    give(PERSON_SEARCH::shortlist);
    PERSON_SEARCH *scouting = give(PERSON_SEARCH::scout_search);
    PERSON *scout = world.add_staff();
    scouting->scout = scout;
    PERSON_SEARCH_EDIT_SESSION session(human);
    EXPECT_EQ(session.find_search(PERSON_SEARCH::scout_search), 1);
    // The scout is an optional second condition. Without one the first search of the kind will do;
    // with one it must also be that search's scout, so players[0] finds nothing.
    EXPECT_EQ(session.find_search(PERSON_SEARCH::scout_search, scout), 1);
    EXPECT_EQ(session.find_search(PERSON_SEARCH::scout_search, players[0]), PERSON_SEARCH_EDIT_SESSION::no_search);
    EXPECT_EQ(session.find_search(PERSON_SEARCH::staff_search), PERSON_SEARCH_EDIT_SESSION::no_search);

    EXPECT_FALSE(session.assign_scout(players[0], nullptr, nullptr, nullptr, nullptr, true, false));
    session.results_valid = 1;
    // With no new criteria and both flags false the call succeeds and leaves the results valid.
    EXPECT_TRUE(session.assign_scout(scout, nullptr, nullptr, nullptr, nullptr, false, false));
    EXPECT_EQ(session.results_valid, 1);
}

TEST_F(PersonSearchSession, TheCopiesGoThroughAStreamAndAReadStopsAtTheFirstBadSearch)
{
    give(PERSON_SEARCH::player_search);
    give(PERSON_SEARCH::shortlist)->add_person(players[1]);
    PERSON_SEARCH_EDIT_SESSION session(human);
    BYTE_STREAM out;
    ASSERT_TRUE(session.write(out));
    ASSERT_GE(out.bytes.size(), 2u);
    EXPECT_EQ(out.bytes[0], 1);
    // The second byte is the number of searches, which the damaged stream below alters.
    EXPECT_EQ(out.bytes[1], 2);

    // Built without a human it has no searches of its own, so those found after the read came from
    // the stream. The owner is set before reading.
    PERSON_SEARCH_EDIT_SESSION back(nullptr);
    back.owner = human;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.read(in));
    ASSERT_EQ(back.searches.get_count(), 2);
    // The flags run parallel to the searches and are looked up by the same position, so a read
    // must size both lists alike.
    EXPECT_EQ(back.search_changed.get_count(), 2);
    EXPECT_EQ(back.current_search, 1);
    EXPECT_EQ(back.searches.get(1)->search_id, PERSON_SEARCH::shortlist);
    EXPECT_NE(back.searches.get(1)->find_entry(players[1]), nullptr);

    // A count of three with two searches: the two stay, the read fails.
    std::vector<uint8_t> short_of_one = out.bytes;
    short_of_one[1] = 3;
    BYTE_STREAM cut(1, short_of_one);
    PERSON_SEARCH_EDIT_SESSION partial(nullptr);
    EXPECT_FALSE(partial.read(cut));
    // A failed read is not rolled back: the searches read before the failure stay in the session,
    // so a caller must go by the return value.
    EXPECT_EQ(partial.searches.get_count(), 2);
}

} // namespace

// The board report's sentences: each read as the tables of kinds, places and confidence
// bands give it, with the league, the club, the team and the player of a move filled in.
#include "managers/manager_jobs/board_report.h"

#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "foundation/byte_stream.h"
#include "foundation/raw_string.h"
#include "jobs_world.h"
#include "news/kinds/manager_news.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace jobs_test;

namespace {

// Builds one world for the whole suite and gives the tests small helpers for making reports and
// reading their sentences. The world, club, team and player are shared, so a test should change
// only its own report; a change to the shared objects would show up in the sentences of later
// tests.
class BoardReportSentences : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new JOBS_WORLD;
        // Long and short name differ on purpose, so a sentence shows which one it uses: reports of
        // a club say "Premier League", those of a national team say "Vellarian Premier League".
        world->league->set_long_name(RAW_STRING("Vellarian Premier League"));
        world->league->set_short_name(RAW_STRING("Premier League"));
        club = world->add_club(5000);
        // The sentences use this short name. The longer one differs, so a text that took the wrong
        // name would fail.
        club->short_name = "Kelbury";
        club->long_name = "Kelbury Wanderers";
        // Stands in for a nation: its first team is used with no club in the report, and its name
        // appears as "The Vellaria supporters".
        CLUB *other = world->add_club(5000);
        other->short_name = "Vellaria";
        other->long_name = "Vellaria";
        national_team = JOBS_WORLD::first_team(other);
        auto *first = new PERSON_NAME;
        first->set_text(RAW_STRING("Tomas"));
        // The names are entered in their own tables before the player refers to them. next_id is
        // raised with every entry, so no two records of this setup share an id.
        world->add(table_ids::first_names, first, world->next_id++);
        auto *second = new PERSON_NAME;
        second->set_text(RAW_STRING("Venner"));
        world->add(table_ids::second_names, second, world->next_id++);
        PERSON *player = create_person(person_kinds::actual_player);
        world->add(table_ids::persons, player, world->next_id++);
        player->set_first_name(first);
        player->set_second_name(second);
        // Read after the player has joined the person table, because transfer notes name a person
        // by index and look him up there.
        player_index = player->get_index();
    }
    static void TearDownTestSuite()
    {
        // Runs once, after the last test of the suite. The club and team pointers refer to objects
        // of this world and must not be used after this.
        delete world;
        world = nullptr;
    }

    // A club's report in the league: nothing played yet, every kind 0 and the board and
    // supporters at the given confidence.
    static BOARD_REPORT club_report(int16_t confidence = 5000)
    {
        BOARD_REPORT report;
        report.club = club;
        report.league = world->league;
        report.board_confidence = confidence;
        report.supporters_confidence = confidence;
        return report;
    }

    // A report whose league season can no longer change: ten games, one place left.
    static void settle(BOARD_REPORT &report, uint8_t current_kind, bool locked)
    {
        // Games must be above 0, since a season without a game played is never settled, even with
        // one place left.
        report.games_played = 10;
        // Best and worst place are equal, so the position is fixed. That alone settles the season,
        // whatever the place kinds say.
        report.best_position = report.worst_position = report.current_position = 4;
        report.current_place_kind = current_kind;
        // Locked means that the best kind still to be had is the current one. Otherwise the best
        // kind is one higher: for a current kind of 10 it is 11, and the texts choose "should be
        // performing more consistently" over "final league position".
        report.best_place_kind = locked ? current_kind : static_cast<uint8_t>(current_kind + 1);
    }

    // Makes a note about a purchase (kind 2) or a sale (kind 1). The default person is evaluated
    // at each call, so it is the index found during set-up and not the initial -1.
    static TRANSFER_NOTE note(uint8_t kind, int8_t verdict, int32_t person = player_index)
    {
        TRANSFER_NOTE made;
        made.kind = kind;
        made.person = person;
        made.positions = POSITION_MASK(position_flags::attacker);
        made.verdict = verdict;
        // Follows the sign of the verdict, so a note can't claim to be good with a verdict of 0 or
        // less.
        made.good = verdict > 0 ? 1 : 0;
        return made;
    }

    // Runs a text method on a new string and hands back plain words. The result is a std::string
    // copy, since the local buffer ends with the call.
    static std::string text(const std::function<void(RAW_STRING &)> &build)
    {
        RAW_STRING output;
        build(output);
        // The link markup is taken out so that the expected sentences can be written as a reader
        // sees them.
        output.strip_link_markup();
        return output.get_text();
    }

    static JOBS_WORLD *world;
    static CLUB *club;
    static TEAM *national_team;
    static int32_t player_index;
};

// Static members need these definitions outside the class. They hold empty values until
// SetUpTestSuite fills them.
JOBS_WORLD *BoardReportSentences::world = nullptr;
CLUB *BoardReportSentences::club = nullptr;
TEAM *BoardReportSentences::national_team = nullptr;
int32_t BoardReportSentences::player_index = -1;

} // namespace

TEST_F(BoardReportSentences, TheExpectationLineAndTheBriefingByKind)
{
    // [kind]: mode 3 settled, mode 3 open, mode 1.
    const char *const rows[13][3] = {
        {"The team was expected to win the Premier League this season.",
         "The team is expected to win the Premier League this season.",
         "The team is expected to win the Premier League this season."},
        {"The team was expected to achieve respectable results in the Premier League.",
         "The team is expected to achieve respectable results in the Premier League.",
         "You are expected to invest in new players and start rebuilding the team during this season.\n\nWe expect "
         "you to be ready for challenging for the Premier League title next season."},
        {"The team was expected to achieve respectable results in the Premier League.",
         "The team is expected to achieve respectable results in the Premier League.",
         "The team is expected to achieve respectable results in the Premier League."},
        {"The team was expected to win promotion from the Premier League this season.",
         "The team is expected to win promotion from the Premier League this season.",
         "The team is expected to win promotion from the Premier League this season."},
        {"The team was expected to achieve a respectable league position within the Premier League this season.",
         "The team is expected to achieve a respectable league position within the Premier League this season.",
         "The team is expected to achieve a respectable league position within the Premier League this season."},
        {"The team was expected to fight bravely against relegation from the Premier League this season.",
         "The team is expected to fight bravely against relegation from the Premier League this season.",
         "The team is expected to fight bravely against relegation from the Premier League this season."},
        {"The team was expected to stay clear of relegation from the Premier League this season.",
         "The team is expected to stay clear of relegation from the Premier League this season.",
         "The team is expected to stay clear of relegation from the Premier League this season."},
        {"The team was expected to achieve a comfortable mid-table position in the Premier League this season.",
         "The team is expected to achieve a safe mid-table position within the Premier League this season.",
         "The team is expected to achieve a safe mid-table position within the Premier League this season."},
        {"The team was expected to qualify easily from this stage of the Premier League.",
         "The team is expected to qualify easily from this stage of the Premier League.",
         "The team is expected to qualify easily from this stage of the Premier League."},
        {"You were expected to invest in new players and start rebuilding the team during this season.",
         "You are expected to invest in new players and start rebuilding the team during this season.",
         "You are expected to invest in new players and start rebuilding the team during this season.\n\nWe expect "
         "you to be ready for challenging for the Premier League title next season."},
        {"The team was expected to qualify for Europe this season",
         "The team is expected to qualify for Europe this season",
         "The team is expected to achieve a European qualification position this season."},
        {"The team was expected to challenge for the Premier League title this season.",
         "The team is expected to challenge for the Premier League title this season.",
         "The team is expected to challenge for the Premier League this season."},
        // Beyond the kinds only the open expectation has a sentence.
        {"", "You are expected to invest in new players and start rebuilding the team during this season.", ""},
    };
    // Runs one past the last kind with a full row: 12 has a sentence only for the open season, and
    // the other two forms must come out empty.
    for (uint8_t k = 0; k < 13; ++k) {
        BOARD_REPORT open = club_report();
        open.board_expectation_kind = k;
        // Copied before settle changes it, so the two reports differ only in the state of the
        // season and share the expected kind.
        BOARD_REPORT settled = open;
        settle(settled, 4, true);
        EXPECT_EQ(text([&](RAW_STRING &out) { settled.get_league_verdict_text(out, 3); }), rows[k][0]) << int(k);
        EXPECT_EQ(text([&](RAW_STRING &out) { open.get_league_verdict_text(out, 3); }), rows[k][1]) << int(k);
        // The briefing takes the open report. For some kinds it differs from mode 3: kind 1 asks
        // for new players and a rebuilt team where mode 3 speaks of respectable results.
        EXPECT_EQ(text([&](RAW_STRING &out) { open.get_league_verdict_text(out, 1); }), rows[k][2]) << int(k);
    }
    // Outside Europe the continental wording.
    BOARD_REPORT abroad = club_report();
    // Kind 10 is the one whose sentence names Europe, so it shows the effect of the flag in both
    // modes.
    abroad.board_expectation_kind = 10;
    abroad.european_wording = 0;
    EXPECT_EQ(text([&](RAW_STRING &out) { abroad.get_league_verdict_text(out, 3); }),
              "The team is expected to qualify for continental competition this season");
    EXPECT_EQ(text([&](RAW_STRING &out) { abroad.get_league_verdict_text(out, 1); }),
              "The team is expected to achieve a continental qualification position this season.");
}

TEST_F(BoardReportSentences, TheBoardsVerdictByOutcomePlaceAndConfidenceBand)
{
    // The three states of a season in these cases. Open has no game played; settled has one place
    // left but a best kind that differs from the current one; locked has the two kinds equal as
    // well.
    enum : uint8_t
    {
        open,
        settled,
        locked,
    };
    // Confidence falls into three bands: up to 6499, 6500 to 8500, and from 8501. With the
    // expectation met, 6499 gives "satisfied" and 6500 "pleased". "Delighted" needs the top band
    // and a result above expectation: a title at 8501 delights a board that expected kind 3, while
    // one that expected the title is just pleased at 9000. The rows at 6499, 6500, 8500 and 8501
    // hold these limits in place.
    const struct
    {
        uint8_t state;
        // Expected and current are place kinds and not positions. Their comparison comes first and
        // decides between the disappointed and the contented sentences; state and confidence then
        // pick the wording.
        uint8_t expected;
        uint8_t current;
        int16_t board;
        const char *text;
    } cases[] = {
        {open, 4, 0, 5000,
         "The board are pleased that the team's Premier League performance is exceeding their expectations."},
        {open, 4, 4, 5000, "The board are satisfied with the team's Premier League performance."},
        {open, 4, 5, 5000,
         "The board think that the team should be holding a higher position within the Premier League."},
        // Below expectation, the board under the high band.
        {locked, 11, 10, 8500, "The board aren't satisfied with the team's final league position."},
        {settled, 11, 10, 8500, "The board feel the team should be performing more consistently in the league."},
        {settled, 0, 3, 5000,
         "The board are a little disappointed that the team failed to win the Premier League this season."},
        {settled, 3, 4, 5000,
         "The board are disappointed with the team failed in their bid to be promoted from the  Premier League this "
         "season."},
        {settled, 0, 4, 5000,
         "The board are disappointed that the team didn't challenge for the Premier League title this season."},
        // From 8501 the board is in the high band.
        {settled, 3, 4, 8501,
         "The board are disappointed with the team's performance within the Premier League so far this season."},
        {locked, 3, 4, 8501,
         "The board are disappointed that the team failed to achieve promotion from the  Premier League this season."},
        {locked, 0, 3, 8501, "The board are disappointed that the team failed to win the Premier League this season."},
        {locked, 4, 5, 9000,
         "The board are extremely disappointed that the team's lacklustre performances have caused the club to be "
         "relegated from the Premier League."},
        // At or above expectation.
        {settled, 4, 4, 6499,
         "The board is satisfied with the team's performance within the Premier League so far this season."},
        {settled, 4, 4, 6500,
         "The board is pleased with the team's performance within the Premier League so far this season."},
        {locked, 3, 0, 8501, "The board is delighted that the team have won the Premier League title this season."},
        {locked, 3, 0, 8500, "The board are pleased with the team winning the Premier League title this season."},
        {locked, 0, 0, 9000, "The board are pleased with the team winning the Premier League title this season."},
        {locked, 0, 0, 6499, "The board are satisfied with the team winning the Premier League title this season."},
        {locked, 4, 10, 9000,
         "The board is pleased that the team has managed to end the season in a European qualification place."},
        {locked, 4, 3, 6499,
         "The board are satisfied with the team's performance in the Premier League this season.\n\nThe team's "
         "promotion may be enough to save your job at the club."},
        {locked, 9, 9, 7000, "The board are looking forward to an improvement in the team's performance next season."},
        // A place kind beyond the tables has no sentence.
        {locked, 4, 12, 7000, ""},
    };
    for (const auto &c : cases) {
        BOARD_REPORT report = club_report(c.board);
        report.board_expectation_kind = c.expected;
        // An open report keeps its 0 games, so setting the current kind is enough. The verdict
        // then just compares the two kinds: current 0 against an expected 4 exceeds it, 5 falls
        // short.
        if (c.state == open)
            report.current_place_kind = c.current;
        else
            settle(report, c.current, c.state == locked);
        // Mode 2 asks for the verdict on the results so far; modes 1 and 3 speak of the
        // expectation instead.
        EXPECT_EQ(text([&](RAW_STRING &out) { report.get_league_verdict_text(out, 2); }), c.text)
            << int(c.state) << " " << int(c.expected) << " " << int(c.current) << " " << c.board;
    }
}

TEST_F(BoardReportSentences, TheSeasonIsSettledWhenNoReachablePlaceChangesTheOutcome)
{
    // The first two rows separate the conditions: one remaining place settles nothing at 0 games
    // but does from the first game on, even with kinds as far apart as 0 and 5. The last two rows
    // keep several places open, and there it matters whether the best and the worst kind compare
    // alike with the expectation.
    const struct
    {
        uint8_t games;
        int8_t best;
        int8_t worst;
        uint8_t best_kind;
        uint8_t worst_kind;
        bool settled;
    } cases[] = {
        {0, 3, 3, 4, 4, false},
        {1, 3, 3, 0, 5, true},
        // Expected kind 4: the title (better) or a relegation fight (worse) still open.
        {20, 0, 9, 0, 5, false},
        // Mid-table or a relegation fight both fall short of a respectable position.
        {20, 5, 9, 7, 6, true},
    };
    for (const auto &c : cases) {
        BOARD_REPORT report = club_report();
        // The expectation is the yardstick for both ends. In the last row kinds 7 and 6 both
        // compare as worse than 4, so the season is settled although places 5 to 9 are still in
        // reach.
        report.board_expectation_kind = 4;
        report.games_played = c.games;
        // Set by hand and not through settle, which always leaves one place and ten games and so
        // could not produce the rows that are still open.
        report.best_position = c.best;
        report.worst_position = c.worst;
        report.best_place_kind = c.best_kind;
        report.worst_place_kind = c.worst_kind;
        EXPECT_EQ(report.is_settled(), c.settled)
            << int(c.games) << " " << int(c.best_kind) << " " << int(c.worst_kind);
    }
}

TEST_F(BoardReportSentences, TheBoardsViewOfTheManager)
{
    // Tenure picks the family of sentences: 1 looks ahead, 2 speaks of the start made, 3 of
    // performance and 4 of long service. Within a family the standing, the expected performance
    // and the confidence choose. In tenure 3 the limits show at 6500, 8500 and 8501: satisfied,
    // pleased, very pleased. Some combinations have no sentence and leave the text empty, such as
    // tenure 1 with standing 0.
    const struct
    {
        uint8_t tenure;
        uint8_t standing;
        // Matters in the early days: with tenure 2, standing 2 and confidence 7000, a value of 0
        // gives "still sure" and 1 gives "hopeful". With standing 1 at 8501, 2 still has a
        // sentence and 3 has none.
        uint8_t performance;
        int16_t board;
        // Compared to the letter. The two "unhappy at your poor start" sentences differ by a
        // single comma, which depends on the standing, so they can't be merged.
        const char *text;
    } cases[] = {
        {1, 3, 0, 5000,
         "The Kelbury directors are looking forward to a long and successful era under your management."},
        {1, 2, 0, 5000, "The Kelbury directors are hoping for a long and successful era under your management."},
        {1, 0, 0, 5000, ""},
        {2, 1, 0, 3000,
         "The Kelbury directors are unhappy at your poor start, but believe the future is bright under your "
         "leadership."},
        {2, 2, 0, 7000,
         "The Kelbury directors are still sure that they made the right choice in appointing you as manager."},
        {2, 2, 1, 7000, "The Kelbury directors are hopeful of a long and successful era with you at the helm."},
        {2, 1, 2, 8501, "The Kelbury directors are encouraged by the start you have made as manager."},
        {2, 1, 3, 8501, ""},
        {2, 4, 0, 3000,
         "The Kelbury directors are unhappy at your poor start but believe the future is bright under your "
         "leadership."},
        {2, 3, 1, 3600, "The Kelbury directors are hoping for a long and successful era with you at the helm."},
        {2, 4, 3, 5000, "The Kelbury directors are confident of a long and successful era with you at the helm."},
        {2, 3, 0, 9000, "The Kelbury directors are delighted with the start you have made as manager."},
        {3, 2, 0, 6500, "The Kelbury board are satisfied with your performance as manager."},
        {3, 2, 0, 8500, "The Kelbury board are pleased with your performance as manager."},
        {3, 2, 0, 8501, "The Kelbury board are very pleased with your performance as manager."},
        {4, 2, 0, 1000,
         "The Kelbury board is very disappointed with your performance as manager and feel it might be time for you "
         "to end your tenure at the club."},
        {4, 3, 0, 9600, "The Kelbury board are delighted to have such a legendary manager employed at the club."},
        {4, 2, 0, 9600, "The Kelbury board are delighted with your continued loyal service to the club."},
        // A confidence outside 0..10000 gives no sentence.
        {3, 2, 0, 10001, ""},
        {4, 2, 0, -1, ""},
    };
    for (const auto &c : cases) {
        BOARD_REPORT report = club_report(c.board);
        report.tenure_class = c.tenure;
        report.comparative_reputation = c.standing;
        report.expected_performance = c.performance;
        EXPECT_EQ(text([&](RAW_STRING &out) { report.get_board_text(out); }), c.text)
            << int(c.tenure) << " " << int(c.standing) << " " << int(c.performance) << " " << c.board;
    }
    BOARD_REPORT clubless = club_report();
    // With no club there is no name to fill in, and a fixed joke sentence takes the place of the
    // view.
    clubless.club = nullptr;
    EXPECT_EQ(text([&](RAW_STRING &out) { clubless.get_board_text(out); }),
              "The board of directors is considering ordering a pizza after which they will decide your fate.");
}

TEST_F(BoardReportSentences, TheSupportersViewAndTheirRemarkOnAMove)
{
    // A note as constructed has kind 0, which the loop below reads as "no note".
    const TRANSFER_NOTE none;
    // A row's text is the supporters' view followed, where there is one, by a remark on a
    // transfer. Content supporters take it from the good list: with both lists filled, 9000
    // praises the purchase and 3200 regrets the sale. Kind and verdict word the remark: a purchase
    // with 2 delights, one with -1 leaves them unconvinced.
    const struct
    {
        uint8_t tenure;
        // The manager's reputation compared with the club's. With tenure 2 and standing 1 he is
        // unknown to the supporters, which adds a paragraph and turns the remark into a
        // reassurance even at a middling confidence of 5000.
        uint8_t standing;
        uint8_t performance;
        int16_t supporters;
        TRANSFER_NOTE good;
        TRANSFER_NOTE bad;
        // Spacing belongs to the text: the remark on the delighted purchase ends in a space after
        // the full stop, the others don't.
        const char *text;
    } cases[] = {
        {1, 2, 0, 5000, none, none, "The Kelbury supporters are cautiously optimistic about your reign at the club."},
        {3, 1, 0, 5000, none, none, "The Kelbury supporters are currently satisfied with your management of the club."},
        {3, 2, 0, 6500, none, none, "The Kelbury supporters are satisfied with your management of the club."},
        {3, 2, 0, 8500, none, none, "The Kelbury supporters are pleased with your management of the club."},
        {3, 2, 0, 8501, none, none,
         "The Kelbury supporters are very pleased with the progress the club has been making.\n\nThey are in full "
         "support of your management of the club."},
        {4, 4, 0, 9600, none, none, "The supporters at Kelbury are in awe of your managerial ability."},
        {4, 0, 0, 9600, none, none, ""},
        // Content supporters: the good purchase.
        {3, 2, 0, 9000, note(2, 2), note(1, -1),
         "The Kelbury supporters are very pleased with the progress the club has been making.\n\nThey are in full "
         "support of your management of the club.\n\nThey are delighted with the purchase of player Tomas Venner. "},
        // A newcomer unknown to them marks them discontent, and the signing reassures them.
        {2, 1, 0, 5000, note(2, 1), none,
         "The Kelbury supporters are very disappointed that an unknown manager has been put in charge of the "
         "club.\n\nThey would prefer a more experienced manager to be in charge of the club.\n\nYour recent signing "
         "of player Tomas Venner has done much to reassure them however."},
        // Low confidence turns to the bad list first.
        {3, 2, 0, 3200, note(2, 2), note(1, -2),
         "The Kelbury supporters are disappointed with your management of the club.\n\nA group of supporters have "
         "been openly sceptical about your ability.\n\nThey were somewhat disappointed with the sale of influential "
         "player Tomas Venner."},
        {3, 2, 0, 5000, none, note(2, -1),
         "The Kelbury supporters are satisfied with your management of the club.\n\nThey appear unconvinced that the "
         "purchase of player Tomas Venner was wise."},
        // A move of a person outside the person table names nobody.
        {3, 2, 0, 5000, none, note(2, -1, 1 << 20),
         "The Kelbury supporters are satisfied with your management of the club."},
    };
    for (const auto &c : cases) {
        // Board and supporters get the same confidence here; the text under test is the
        // supporters' one.
        BOARD_REPORT report = club_report(c.supporters);
        report.tenure_class = c.tenure;
        report.comparative_reputation = c.standing;
        report.expected_performance = c.performance;
        // The slot is written in any case, but a count of 0 keeps an empty note from being read.
        report.good_note_count = c.good.kind ? 1 : 0;
        report.good_notes[0] = c.good;
        report.bad_note_count = c.bad.kind ? 1 : 0;
        report.bad_notes[0] = c.bad;
        EXPECT_EQ(text([&](RAW_STRING &out) { report.get_supporters_text(out); }), c.text)
            << int(c.tenure) << " " << int(c.standing) << " " << c.supporters;
    }

    // Of two bad notes neither is above 0: no remark.
    BOARD_REPORT two_bad = club_report(2000);
    // Long tenure and a confidence of 2000 bring the harshest view, the call for a new manager.
    // The sentence stands alone, which shows that no remark was added after it.
    two_bad.tenure_class = 4;
    two_bad.bad_note_count = 2;
    // A single bad note with verdict -1 does give a remark, as in the row at 5000 above. With two
    // in the list the choice between them finds neither, and the remark is left out.
    two_bad.bad_notes[0] = note(2, -1);
    two_bad.bad_notes[1] = note(1, -2);
    EXPECT_EQ(text([&](RAW_STRING &out) { two_bad.get_supporters_text(out); }),
              "The Kelbury supporters feel that a new manager is required to bring a fresh approach to the club.");
    RAW_STRING remark;
    // Asked directly as well, because the joined text can't show the return value. When there is
    // nothing to say the method returns false and leaves the string empty.
    EXPECT_FALSE(two_bad.get_transfer_note_text(1, false, true, remark));
    EXPECT_TRUE(remark.is_empty());

    // Without a league the supporters say their joke and nothing more.
    BOARD_REPORT leagueless = club_report(9000);
    // Confidence and good note would bring praise and a remark if there were a league. Their
    // absence shows that the missing league is dealt with before either is looked at.
    leagueless.league = nullptr;
    leagueless.good_note_count = 1;
    leagueless.good_notes[0] = note(2, 2);
    EXPECT_EQ(text([&](RAW_STRING &out) { leagueless.get_supporters_text(out); }),
              "The supporters are revolting, their dress sense isn't that good and their smell is even worse.");
    EXPECT_EQ(text([&](RAW_STRING &out) { leagueless.get_supporters_expectation_text(out, 2); }),
              "The supporters have already sent out their Christmas cards and are looking forward to the league "
              "football to come.");
}

TEST_F(BoardReportSentences, TheSupportersExpectationAndVerdict)
{
    // Mode 3 tells what the supporters expect, mode 2 what they think of the results. The verdict
    // uses the same limits as the board's, 6500 and 8501, but expected performance counts too: at
    // 8501 a value of 1 gives "very pleased" and 2 gives "pleased".
    const struct
    {
        int32_t mode;
        bool settled;
        // The supporters' own expected kind. In mode 3, 12 has a sentence while the season is open
        // and none once it is settled.
        uint8_t expected;
        // A current kind of 12 lies beyond the places with a sentence of their own. In mode 2 the
        // text is then empty at 6499, while at 7000 a general hope for next season is given.
        uint8_t current;
        int16_t supporters;
        uint8_t performance;
        const char *text;
    } cases[] = {
        {3, false, 7, 7, 5000, 0,
         "The supporters expect the team to achieve a safe mid-table position within the Premier League this season."},
        {3, false, 12, 7, 5000, 0,
         "The supporters expect you to invest in new players and start rebuilding the team during this season."},
        {3, true, 7, 7, 5000, 0,
         "The supporters expected the team to achieve a comfortable mid-table position in the Premier League this "
         "season."},
        {3, true, 12, 7, 5000, 0, ""},
        {2, false, 4, 0, 5000, 0,
         "The supporters are pleased that the team's Premier League form is currently exceeding their expectations."},
        {2, false, 4, 6, 5000, 0,
         "The supporters think that the team should be holding a higher position within the Premier League."},
        {2, true, 4, 4, 8501, 1,
         "The supporters are very pleased that the team has achieved a respectable league position within the "
         "Premier League this season."},
        {2, true, 4, 4, 8501, 2,
         "The supporters are pleased with that the team's respectable placing in the Premier League this season."},
        {2, true, 4, 4, 6499, 1,
         "The supporters are satisfied with the team's performance in the  Premier League this season."},
        {2, true, 4, 4, 6500, 1,
         "The supporters are pleased with that the team's respectable placing in the Premier League this season."},
        {2, true, 4, 12, 6499, 1, ""},
        {2, true, 4, 12, 7000, 1,
         "The supporters are looking forward to an improvement in the team's performance next season."},
    };
    for (const auto &c : cases) {
        BOARD_REPORT report = club_report(c.supporters);
        report.supporters_expectation_kind = c.expected;
        // Held at 4 while the supporters' kind varies, so the mode 3 rows with 7 and 12 prove that
        // the sentence comes from the supporters' expectation and not from the board's.
        report.board_expectation_kind = 4;
        report.expected_performance = c.performance;
        // Settled rows are locked too, so the best kind equals the current one. Open rows stay at
        // 0 games and need only the current kind.
        if (c.settled)
            settle(report, c.current, true);
        else
            report.current_place_kind = c.current;
        EXPECT_EQ(text([&](RAW_STRING &out) { report.get_supporters_expectation_text(out, c.mode); }), c.text)
            << c.mode << " " << c.settled << " " << int(c.expected) << " " << int(c.current) << " " << c.supporters;
    }
}

TEST_F(BoardReportSentences, TheSeasonReviewSetsNextSeasonsTargetInItsFrame)
{
    // These openings end in a blank line that parts them from the target. It belongs to the join
    // and not to the opening: the row whose next kind has no sentence expects the opening without
    // it.
    const char *const pleased = "The Kelbury board are pleased with your performance as manager this season.\n\n";
    const char *const unsatisfied =
        "The Kelbury board are unsatisfied with your performance as manager this season.\n\n";
    const char *const very_pleased =
        "The Kelbury board are very pleased with your performance as manager this season.\n\n";
    // The frame depends on result and confidence together. "Improve upon" needs a result below
    // expectation and a board under 6500; "build upon" needs one above it and a board from 8501.
    // Everything between is plain: kind 6 at 6500 misses the first by one point, and kind 0 at
    // 8500 misses the second by one.
    const struct
    {
        int16_t board;
        uint8_t current;
        // The kind wanted next season. It is passed to the method as an argument and is no field
        // of the report. Kinds 9 and 13 bring a complete sentence of their own, so the frame's
        // words don't appear even at 8501.
        uint8_t next;
        // The flag changes the wording of kind 10 here: with 0 it speaks of continental
        // competition, while kind 11 with 0 still says Europe.
        uint8_t european;
        // A std::string and not a char pointer, because the rows join an opening and a target when
        // the array is built.
        std::string text;
    } cases[] = {
        // On expectation: the plain frame.
        {7000, 4, 4, 1,
         std::string(pleased) + "The team is expected to achieve a respectable league position within the Premier "
                                "League in the coming season."},
        {7000, 4, 13, 1,
         std::string(pleased) + "You are expected to invest in new players and start rebuilding the team during the "
                                "coming season."},
        // Below it with a board under 6500: improve upon.
        {4000, 6, 5, 1,
         std::string(unsatisfied) + "The team is expected to improve upon last season's disappointing league "
                                    "performance and retain our Premier League status in the coming season."},
        {4000, 6, 11, 0,
         std::string(unsatisfied) + "The team is expected to improve upon last season's disappointing league "
                                    "performance and qualify for Europe in the coming season."},
        {4000, 6, 10, 0,
         std::string(unsatisfied) + "The team is expected to improve upon last season's disappointing league "
                                    "performance and qualify for continental competition in the coming season."},
        {4000, 6, 12, 1, "The Kelbury board are unsatisfied with your performance as manager this season."},
        // 6500 is the middle band: plain.
        {6500, 6, 3, 1,
         "The Kelbury board are satisfied with your performance as manager this season.\n\nThe team is expected to "
         "win promotion from the Premier League in the coming season."},
        // Above it with a board from 8501: build upon.
        {8501, 0, 11, 0,
         std::string(very_pleased) + "The team is expected to build upon last seasons success and qualify for Europe "
                                     "in the coming season."},
        {8501, 0, 9, 1,
         std::string(very_pleased) + "You are expected to invest in new players and start rebuilding the team during "
                                     "this season.\n\nWe expect you to be ready for challenging for the Premier "
                                     "League title next season."},
        {8500, 0, 0, 1,
         std::string(pleased) + "The team is expected to win the Premier League in the coming season."},
    };
    for (const auto &c : cases) {
        BOARD_REPORT report = club_report(c.board);
        // With 4 expected in every row, a current kind of 4 is on expectation, 6 is below it and 0
        // above it.
        report.board_expectation_kind = 4;
        report.current_place_kind = c.current;
        // Set after club_report has built the report, which leaves the wording at its default of
        // 1.
        report.european_wording = c.european;
        EXPECT_EQ(text([&](RAW_STRING &out) { report.get_season_review_text(out, c.next); }), c.text)
            << c.board << " " << int(c.current) << " " << int(c.next);
    }
}

TEST_F(BoardReportSentences, TheSummaryJoinsTheBoardsViewTheMoneyAndFromTheNinthGameTheVerdict)
{
    // 7000 lies in the middle band, which with tenure 3 gives the "pleased" view that opens the
    // summary.
    BOARD_REPORT report = club_report(7000);
    report.tenure_class = 3;
    report.board_expectation_kind = 4;
    report.current_place_kind = 4;
    // The title and a relegation fight are both still in reach.
    report.worst_position = 9;
    // The best kind is still 0, so against an expected 4 the season can end better or worse. It
    // stays open, and the verdict takes its wording for a running season.
    report.worst_place_kind = 5;
    // The view and the money, parted by a blank line. The finance status was left at its default,
    // which gives the "satisfied" sentence without a remark on wages.
    const std::string view = "The Kelbury board are pleased with your performance as manager.\n\nThey are "
                             "satisfied with the club's current financial status.";
    // The last game count without a verdict; one game more and it is added as a third paragraph.
    // Nothing else changes between the two calls.
    report.games_played = 8;
    EXPECT_EQ(text([&](RAW_STRING &out) { report.get_board_summary(out); }), view);
    report.games_played = 9;
    EXPECT_EQ(text([&](RAW_STRING &out) { report.get_board_summary(out); }),
              view + "\n\nThe board are satisfied with the team's Premier League performance.");
    // Club, money and nine games are all still there, yet a missing league replaces the whole
    // summary and not just its verdict.
    report.league = nullptr;
    EXPECT_EQ(text([&](RAW_STRING &out) { report.get_board_summary(out); }),
              "The board is concerned that your orange hair may distract players during the match.\n\nThey have "
              "recommended a selection of alternative perms for you to consider.");
}

TEST_F(BoardReportSentences, AReportWithoutAClubSpeaksForTheNationalAssociation)
{
    // Built by hand, since club_report would set a club. Having a team but no club is what turns
    // the texts to the national association.
    BOARD_REPORT report;
    report.team = national_team;
    report.league = world->league;
    report.board_confidence = report.supporters_confidence = 5000;
    report.tenure_class = 2;
    // 4 expected and 5 reached is below expectation, so the mode 2 verdict further down says that
    // the team should be performing better.
    report.board_expectation_kind = 4;
    report.current_place_kind = 5;
    // A national team's expectation is worded from the predicted place and not from the board's
    // expected kind. With these two values the texts speak of reaching the semi-finals.
    report.predicted_place_kind = 4;
    report.predicted_place_code = 18;
    const auto said = [&](const std::function<void(RAW_STRING &)> &build) { return text(build); };
    // This method needs a club and falls back on its joke even though a team is set. The summary
    // below has wording for a national team and speaks for the association.
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_board_text(out); }),
              "The board of directors is considering ordering a pizza after which they will decide your fate.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_board_summary(out); }),
              "The Football Association are a little disappointed with your approach towards managing the national "
              "team.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_supporters_text(out); }),
              "The Vellaria supporters are a little disappointed with your approach towards managing the national "
              "team.");
    // Board and supporters share the sentence about the target and differ in who speaks. In mode 1
    // the board's form names no speaker, and both add "forthcoming" to the competition.
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_league_verdict_text(out, 3); }),
              "The Football Association expect the team to reach the semi-finals of the Vellarian Premier League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 3); }),
              "The Vellaria supporters expect the team to reach the semi-finals of the Vellarian Premier League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_league_verdict_text(out, 1); }),
              "The team is expected to reach the semi-finals of the forthcoming Vellarian Premier League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 1); }),
              "The Vellaria supporters expect the team to reach the semi-finals of the forthcoming Vellarian Premier "
              "League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_league_verdict_text(out, 2); }),
              "The board think that the team should be performing better in the Vellarian Premier League.");
    // The title won beyond expectation.
    settle(report, 0, true);
    // Kind 0 is better than the expected 4, so the verdict is that of a title won beyond
    // expectation.
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 2); }),
              "The Vellaria supporters are delighted with the team winning the Vellarian Premier League.");
    // The predicted kind and code are unchanged since the semi-final sentences above. What differs
    // is the report after settle, and the briefing now speaks of winning, in the same words for
    // board and supporters.
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_league_verdict_text(out, 1); }),
              "The team is expected to win the forthcoming Vellarian Premier League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 1); }),
              "The team is expected to win the forthcoming Vellarian Premier League.");

    // A qualifying competition names the competition it qualifies for.
    BOARD_REPORT qualifying = report;
    // Taken from the settled report, hence "expected" and not "expect" in the sentences below.
    qualifying.qualifying = 1;
    qualifying.qualifies_for = world->league;
    // A null league brought a joke from a club's supporters. Here the name comes from
    // qualifies_for, so the sentences can be built without a league.
    qualifying.league = nullptr;
    // Kind 8 is the one that speaks of qualifying with ease. It replaces the predicted 4, which
    // would have brought back a round to reach.
    qualifying.predicted_place_kind = 8;
    EXPECT_EQ(said([&](RAW_STRING &out) { qualifying.get_league_verdict_text(out, 3); }),
              "The Football Association expected the team would qualify with ease for the Vellarian Premier League.");
    EXPECT_EQ(said([&](RAW_STRING &out) { qualifying.get_supporters_expectation_text(out, 3); }),
              "The Vellaria supporters expected the team would qualify with ease for the Vellarian Premier League.");
}

TEST_F(BoardReportSentences, AReportOlderThanTheWordingFlagSpeaksOfEurope)
{
    BOARD_REPORT report = club_report();
    // Kind 10 is needed because its sentence depends on the wording flag; with most other kinds
    // the two wordings could not be told apart.
    report.board_expectation_kind = 10;
    report.european_wording = 0;
    BYTE_STREAM out;
    ASSERT_TRUE(report.write(out));
    // The stream is complete and does hold the flag as 0. Read as one version older, that last
    // byte is not taken, the read still succeeds and the flag becomes 1.
    BYTE_STREAM in(1, out.bytes);
    BOARD_REPORT older;
    ASSERT_TRUE(older.read(in, BOARD_REPORT::wording_version - 1));
    EXPECT_EQ(text([&](RAW_STRING &out) { older.get_league_verdict_text(out, 3); }),
              "The team is expected to qualify for Europe this season");
}

TEST_F(BoardReportSentences, TheBoardsNewsReadsItsReport)
{
    // With 0 games played the summary has no verdict yet, so the monthly news is compared on the
    // view and the money alone.
    BOARD_REPORT report = club_report(7000);
    report.tenure_class = 3;
    report.board_expectation_kind = 4;
    report.current_place_kind = 4;
    report.transfer_budget = 2000000;
    MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS monthly;
    monthly.setup(report);
    // The news must give exactly what its report gives. Its sentences are checked in the tests
    // above, so they are not repeated here.
    EXPECT_EQ(text([&](RAW_STRING &out) { monthly.build_text(nullptr, out, 1); }),
              text([&](RAW_STRING &out) { report.get_board_summary(out); }));
    END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS analysis;
    // The second argument is the kind wanted next season: 7 becomes the mid-table target in the
    // review below. Expected and current kind are both 4, so the target stands in the plain frame.
    analysis.setup(report, 7);
    // The review sets the target; the budget is given to meet it.
    EXPECT_EQ(text([&](RAW_STRING &out) { analysis.build_text(nullptr, out, 1); }),
              "The Kelbury board are pleased with your performance as manager this season.\n\nThe team is expected "
              "to achieve a safe mid-table position within the Premier League in the coming season.\n\n" +
                  text([&](RAW_STRING &out) { report.get_transfer_budget_text(out); }));
    // The comparison above takes the budget text from the same method on both sides, so it would
    // hold even for an empty one. This line makes sure that 2,000,000 really gives a budget
    // sentence.
    EXPECT_NE(text([&](RAW_STRING &out) { report.get_transfer_budget_text(out); }).find("comfortable transfer budget"),
              std::string::npos);
}

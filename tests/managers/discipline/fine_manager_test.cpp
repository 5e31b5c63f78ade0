// Fines: who may fine whom, whether a fine is deserved, how the board counts the ones that
// are not, and "fine.dat".
#include "managers/discipline/fine_manager.h"

#include "fines_world.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace fines_test;

namespace {

using BYTES = std::vector<uint8_t>;
constexpr size_t header = FILE_STREAM::header_size;

// Returns the whole file with its header; callers skip the header themselves. A file that cannot
// be opened gives an empty result.
BYTES saved_bytes(const char *name)
{
    const FOLDER folder(FOLDER::temporary_folder);
    std::ifstream in(folder.build_path(FILE_NAME(name), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a header and the given body under the given name, replacing the file that was there.
void write_body(const char *name, const BYTES &body)
{
    const FOLDER folder(FOLDER::temporary_folder);
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME(name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
    ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
    ASSERT_TRUE(file.close());
}

// Compares the day and the year, and leaves out anything else a date may hold.
bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_day_of_year() == b.get_day_of_year() && a.get_year() == b.get_year();
}

// New fines are added at the end, so this is the latest one. It is null when none has been
// recorded, for instance because the fine was refused.
const FINE_DATA *last_fine(const FINE_MANAGER &fines)
{
    const int32_t count = fines.get_fines()->get_count();
    return count ? fines.get_fines()->get(count - 1) : nullptr;
}

} // namespace

// Checks the rule twice: as a question, through the text that get_fine_refusal() gives, and at
// fine_player(), which must turn bad numbers away by itself.
TEST(FineRefusal, OnlyTheClubsManagerFinesHisOwnPlayerForAWeekCountAndReasonInRange)
{
    FINES_WORLD world;
    CLUB *other = world.add_other_club();
    ACTUAL_PLAYER *rival = world.add_player(FINES_WORLD::first_team(other));
    HUMAN_NON_PLAYER *human = world.hire_human(world.club);
    const struct
    {
        PERSON *person;
        int32_t weeks;
        int32_t reason;
        // Null means that the fine is allowed.
        const char *refusal;
    } cases[] = {
        {world.player, 2, 1, nullptr},
        {world.player, 0, 0, nullptr},
        {world.player, 127, 5, nullptr},
        {rival, 2, 1, "Only the manager of the player's club can fine him."},
        {nullptr, 2, 1, "There is no player to fine."},
        {human, 2, 1, "Only the manager of the player's club can fine him."},
        {world.player, -1, 1, "A fine is 0 (a warning) to 127 weeks' wages."},
        {world.player, 128, 1, "A fine is 0 (a warning) to 127 weeks' wages."},
        {world.player, 2, -1, "There is no such reason for a fine."},
        {world.player, 2, 6, "There is no such reason for a fine."},
    };
    for (const auto &c : cases) {
        const char *refusal = FINE_MANAGER::get_fine_refusal(human, c.person, c.weeks, c.reason);
        // EXPECT_STREQ takes two null pointers as equal, so the allowed cases need no branch of
        // their own.
        EXPECT_STREQ(refusal, c.refusal) << c.weeks << " " << c.reason;
    }
    // A manager without the club fines nobody.
    EXPECT_NE(FINE_MANAGER::get_fine_refusal(world.hire_human(other), world.player, 2, 1), nullptr);

    // Out of range at the entry: nothing is recorded or counted.
    world.fines.fine_player(world.player, -1, 4);
    // Here the weeks are valid and the reason is one past the last, the other way round from the
    // call before.
    world.fines.fine_player(world.player, 2, 6);
    EXPECT_EQ(world.fines.get_fines()->get_count(), 0);
    // A refused fine must not count towards the board's patience either.
    EXPECT_EQ(world.fines.get_club_fine_count(world.club), 0);
    EXPECT_TRUE(world.news.sent.empty());
}

TEST(FineJudgement, ByReasonAndWhatThePlayerHasDone)
{
    // No fixture list exists, so the club has played no match in the last eight weeks.
    const struct
    {
        int32_t reason;
        int32_t weeks;
        // 1 is absence without leave and 2 is missed training; 0 leaves the player with nothing
        // against him.
        uint8_t absence_bits;
        bool justified;
    } cases[] = {
        {4, 1, 0, false},                   // poor performance: never
        {4, 3, 1, false}, {0, 2, 1, false}, // no reason, and anything beyond 1-5
        {6, 2, 1, false}, {2, 3, 0, true},  // a dismissal with no match played in eight weeks
        {3, 2, 0, false},                   // violence needs a match
        {1, 9, 1, true},                    // unprofessional: absent without leave
        {5, 9, 1, true},  {1, 3, 2, true},  // missed training, up to three weeks
    };
    for (const auto &c : cases) {
        // A new world for each case, since an earlier unjustified fine could change the verdict on
        // a later one.
        FINES_WORLD world;
        world.player->set_absence_status(c.absence_bits);
        EXPECT_EQ(world.fines.is_fine_justified(world.player, c.weeks, c.reason), c.justified)
            << c.reason << " " << c.weeks << " " << int(c.absence_bits);
    }
}

// The first fine is for 0 weeks, so it ends on the day it is given. While it runs it has no effect
// on later fines; once it is over, it spoils them.
TEST(FineJudgement, AnUnjustifiedFineThatHasRunOutMakesEveryLaterFineOfThePlayerUnjustified)
{
    FINES_WORLD world;
    ACTUAL_PLAYER *team_mate = world.add_player(FINES_WORLD::first_team(world.club));
    world.fines.fine_player(world.player, 0, 4);
    ASSERT_NE(last_fine(world.fines), nullptr);
    EXPECT_EQ(last_fine(world.fines)->justified, 0);
    // Still running today.
    EXPECT_TRUE(world.fines.is_fine_justified(world.player, 3, 2));
    // One day is enough, because a fine of 0 weeks runs out today.
    world.next_days(1);
    // Reason 2 for three weeks was justified a moment ago and nothing else has changed, so the
    // refusal comes from the earlier fine.
    EXPECT_FALSE(world.fines.is_fine_justified(world.player, 3, 2));
    // The effect belongs to the fined player and not to the club.
    EXPECT_TRUE(world.fines.is_fine_justified(team_mate, 3, 2));
}

TEST(Fines, AnUnprofessionalOrUnexplainedFineOfAnAbsentPlayerIsRecordedAsAbsence)
{
    for (const int32_t reason : {0, 1}) {
        FINES_WORLD world;
        world.player->set_absence_status(1);
        world.fines.fine_player(world.player, 2, reason);
        const FINE_DATA *fine = last_fine(world.fines);
        ASSERT_NE(fine, nullptr) << reason;
        // Whether the manager gave reason 0 or 1, the record says absence, because the player
        // really is absent.
        EXPECT_EQ(fine->reason, fine_reasons::absence) << reason;
        EXPECT_EQ(fine->justified, 1) << reason;
        // Fines name the player by unique id, while the dispute records name him by table index.
        EXPECT_EQ(fine->person, world.player->get_unique_id());
        // Two weeks run for 14 days from today.
        EXPECT_TRUE(same_day(fine->until, QV_SHORT_DATE(world.database.get_current_date()).add_days(14)));
    }
}

// Gives ten fines in a row and checks what each one changes. With a reason on the ninth, fine 9
// angers the board and fine 10 ends the job; without one, fine 9 already ends it.
TEST(Fines, PastItsToleranceTheBoardWarnsThenTurnsOnTheManagerAndWarningsCostNoHappiness)
{
    // No chairman: the tolerance is 8. The ninth unjustified fine with a reason angers the
    // board; the next, or a ninth without a reason, costs the manager his job, and neither
    // is recorded.
    for (const int32_t ninth_reason : {4, 0}) {
        FINES_WORLD world;
        CONTRACT *contract = world.contract_of(world.player);
        const int8_t happiness = contract->happiness;
        for (int32_t n = 1; n <= 10; ++n) {
            // Confidence, news and records are read before each fine, so the checks measure that
            // one fine and not the total so far.
            const int16_t supporters = world.jobs.get_supporter_confidence(world.club);
            const int16_t board = world.jobs.get_board_confidence(world.club);
            const size_t sent = world.news.sent.size();
            const int32_t records = world.fines.get_fines()->get_count();
            world.fines.fine_player(world.player, 0, n == 9 ? ninth_reason : 4);
            EXPECT_EQ(contract->happiness, happiness) << n;
            // The club's count rises with each fine, including those that are not recorded.
            EXPECT_EQ(world.fines.get_club_fine_count(world.club), n);
            int32_t board_news = 0;
            // Looks at the news added by this fine alone, and within it at the items from the
            // board.
            for (size_t i = sent; i < world.news.sent.size(); ++i)
                board_news += world.news.sent[i].type == BOARD_REACTION_TO_FINE_NEWS::kind;
            const bool angry = n == 9 && ninth_reason != 0;
            const bool sacked = n == 10 || (n == 9 && ninth_reason == 0);
            if (n < 8) {
                EXPECT_EQ(world.jobs.get_supporter_confidence(world.club), supporters - 50) << n;
                EXPECT_EQ(board_news, 0) << n;
            } else if (n == 8) {
                // The eighth fine reaches the tolerance: supporters lose twice the usual 50 and
                // the board sends its first item, the warning.
                EXPECT_EQ(world.jobs.get_supporter_confidence(world.club), supporters - 100);
                EXPECT_EQ(board_news, 1);
                EXPECT_EQ(world.news.count(BOARD_REACTION_TO_FINE_NEWS::kind, 1), 1);
            } else if (angry) {
                EXPECT_EQ(world.jobs.get_supporter_confidence(world.club), supporters - 250);
                EXPECT_EQ(world.jobs.get_board_confidence(world.club),
                          board - 100 * FINE_MANAGER::discipline_without_chairman);
                EXPECT_EQ(board_news, 2);
                // This count covers the whole run, so the two angry items must both come from the
                // ninth fine and none from earlier.
                EXPECT_EQ(world.news.count(BOARD_REACTION_TO_FINE_NEWS::kind, 0), 2);
            } else {
                // The fine that costs the job moves no supporter confidence and brings no item
                // from the board.
                EXPECT_EQ(world.jobs.get_supporter_confidence(world.club), supporters) << n;
                EXPECT_EQ(board_news, 0) << n;
            }
            // With a reason on the ninth fine, the ten fines leave eight records, since numbers 9
            // and 10 add none.
            EXPECT_EQ(world.fines.get_fines()->get_count(), records + (angry || sacked ? 0 : 1)) << n;
        }
    }
}

TEST(Fines, TheNewsCallsAnOfficialWarningAWarningAndAFineOfAnyWeeksAFine)
{
    // Unjustified fines with a reason: the player resents each one or the squad does.
    const struct
    {
        int32_t weeks;
        uint8_t warning;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto &c : cases) {
        FINES_WORLD world;
        int32_t items = 0;
        // Five fines stay below the board's tolerance of 8, so its reactions do not come into
        // play.
        for (int32_t n = 0; n < 5; ++n)
            world.fines.fine_player(world.player, c.weeks, 4);
        for (const SENT &s : world.news.sent) {
            // Other kinds of news may be sent along with a fine, and the warning mark is checked
            // on fine news alone.
            if (s.type != FINE_NEWS::kind)
                continue;
            ++items;
            EXPECT_EQ(s.warning, c.warning) << c.weeks;
        }
        // Without this the loop above would also pass if no fine news had been sent.
        EXPECT_GT(items, 0) << c.weeks;
    }
}

TEST(Fines, TheClubsCountNeverPassesAHundredAndRestartsWithANewManager)
{
    FINES_WORLD world;
    // A delighted board never turns on its manager, however often he fines.
    world.jobs.get_details(world.club)->board.confidence = 9000;
    // Three fines more than the counter can show.
    for (int32_t n = 0; n < 103; ++n)
        world.fines.fine_player(world.player, 0, 4);
    EXPECT_EQ(world.fines.get_club_fine_count(world.club), FINE_MANAGER::most_counted);
    // The limit applies to the counter; the fines beyond it are still recorded.
    EXPECT_EQ(world.fines.get_fines()->get_count(), 103);
    world.fines.reset_club_fine_count(world.club);
    EXPECT_EQ(world.fines.get_club_fine_count(world.club), 0);
    // A new manager's appointment clears it too.
    world.fines.fine_player(world.player, 0, 4);
    // Shows that the counter works again after the reset, so that the zero below is the doing of
    // the appointment.
    ASSERT_EQ(world.fines.get_club_fine_count(world.club), 1);
    world.jobs.on_manager_appointed(world.club, 0);
    EXPECT_EQ(world.fines.get_club_fine_count(world.club), 0);
}

TEST(FineFile, TheFileIsItsCountersFinesAndObservationsAndReadsBackToTheSameBytes)
{
    FINES_WORLD world;
    // Gives the world a second club, to match the two counters in the file.
    world.add_other_club();
    // state 0; two clubs, counters 3 and -1; one fine: person 7, reason 2, justified,
    // day 40 of 2003; one observation: coach 9, person 7, kind 1, day 43 of 2003.
    const BYTES body = {0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00,
                        0x00, 0x00, 0x02, 0x01, 0x28, 0x00, 0xD3, 0x07, 0x01, 0x00, 0x00, 0x00, 0x09,
                        0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x2B, 0x00, 0xD3, 0x07};
    // Written by hand, so the load is tested against a fixed layout and not against what save()
    // happens to produce.
    write_body("fine", body);
    const FOLDER folder(FOLDER::temporary_folder);
    FINE_MANAGER &fines = world.fines;
    ASSERT_TRUE(fines.load(folder));
    ASSERT_EQ(fines.get_club_count(), 2);
    EXPECT_EQ(fines.get_club_fine_count(world.club), 3);
    ASSERT_EQ(fines.get_fines()->get_count(), 1);
    EXPECT_EQ(fines.get_fines()->get(0)->person, 7);
    EXPECT_EQ(fines.get_fines()->get(0)->reason, 2);
    EXPECT_TRUE(same_day(fines.get_fines()->get(0)->until, QV_SHORT_DATE(40, 2003)));
    ASSERT_EQ(fines.get_coach_reactions()->get_count(), 1);
    EXPECT_EQ(fines.get_coach_reactions()->get(0)->coach, 9);
    EXPECT_TRUE(same_day(fines.get_coach_reactions()->get(0)->date, QV_SHORT_DATE(43, 2003)));

    ASSERT_TRUE(fines.save(folder));
    const BYTES saved = saved_bytes("fine");
    // The sizes must match before the comparison, because std::equal reads as many bytes from the
    // saved file as the body has.
    ASSERT_EQ(saved.size(), header + body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), saved.begin() + header));
}

TEST(FineFile, ACutOrOverlongFileFailsWithAWarningNamingItAndKeepsWhatWasRead)
{
    FINES_WORLD world;
    world.fines.fine_player(world.player, 2, 4);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.fines.save(folder));
    // A real saved file serves as the base, and the damaged versions below are cut or patched from
    // it.
    const BYTES whole = saved_bytes("fine");
    // Cut inside the observation count: the counters and the fine are kept.
    write_body("fine", BYTES(whole.begin() + header, whole.end() - 2));
    clear_captured_reports();
    // A separate manager with empty lists, so whatever it holds after the load came from the file.
    FINE_MANAGER loaded;
    EXPECT_FALSE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("FINE_MANAGER::load() - Unable to read \"fine.dat\"."), 1);
    // Unlike the disputes, where a cut body fails before a record is made, the parts read before
    // the cut stay.
    EXPECT_EQ(loaded.get_fines()->get_count(), 1);
    EXPECT_EQ(loaded.get_club_count(), 1);

    // A count beyond what the file holds is refused before anything is made.
    BYTES huge(whole.begin() + header, whole.end());
    // The first byte is the state; the four after it hold the number of clubs, which becomes far
    // larger than the file can back up.
    huge[1] = 0xFF;
    huge[2] = 0xFF;
    huge[3] = 0xFF;
    huge[4] = 0x7F;
    write_body("fine", huge);
    EXPECT_FALSE(loaded.load(folder));
    // The counter kept from the cut file is gone as well, so a failed load does not leave the
    // earlier one in place.
    EXPECT_EQ(loaded.get_club_count(), 0);

    // No file at all.
    folder.delete_file(FILE_NAME("fine"), FILE_TYPE(".dat"));
    clear_captured_reports();
    // A file that cannot be opened gets its own report, different from the one for a file that
    // cannot be read.
    EXPECT_FALSE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("FINE_MANAGER::load() - Unable to open \"fine.dat\"."), 1);
}

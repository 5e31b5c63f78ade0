// The media process: the slices it walks, the story markers and memories it finds there,
// the finished tournaments, the delivery of marker stories and the markers' operations.
#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_news.h"
#include "news/news.h"
#include "open_test_rules.h"
#include "platform/dynlib.h"
#include "platform/host/host.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Drives a media manager tick by tick over a small database and checks what each tick leaves
// behind. MEDIA_WORLD fills the tables; setup() then sizes the first slices from them, so records
// are added before it. tick() sends a clock event, which walks the current person and club slices
// and moves them on, while RECORDING_MEDIA notes the markers and clubs it is handed. Tests read
// the walk state, those notes and a person's relationship list written as text. The delivery test
// swaps in a news process that notes each item, and the last test compares the files of a game
// played on directly and after a load.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
    static void set_not_in_progress(GAME &game) { game.in_progress = 0; }
};

namespace {

// The stories a test lets through: each marker handled is noted and removed, as a story
// handler does; a kind-42 marker, or every marker when asked, goes to the media's own
// handling.
class RECORDING_MEDIA : public MEDIA_MANAGER
{
public:
    // The marker is noted before it is passed on, so handled lists it whichever way it goes. On
    // the test's own route it has to be removed here, because a marker left in the list would
    // still be there for the next pass over this person.
    void handle_story_marker(ACTUAL_PERSON *person, uint8_t kind, uint8_t target_type, uint8_t sub_kind,
                             uint8_t value, DATABASE_RECORD *target, int32_t &index) override
    {
        handled.push_back(kind);
        if (kind == story_marker_kinds::press_statement || own_stories)
            MEDIA_MANAGER::handle_story_marker(person, kind, target_type, sub_kind, value, target, index);
        else
            person->remove_relationship(index);
    }
    // Only notes the club and does not call the base, so no club needs real run memories. The
    // order of aged is the order in which the walk reached the clubs.
    void age_run_memories(TEAM_CONTAINER *club) override { aged.push_back(club); }

    std::vector<uint8_t> handled;
    std::vector<TEAM_CONTAINER *> aged;
    // Every marker goes to the media's own handling.
    bool own_stories = false;
};

// A world of plain persons and clubs, with a game in progress.
class MEDIA_WORLD
{
public:
    MEDIA_WORLD() { GAME_TEST_ACCESS::set_in_progress(game); }

    // Persons join the table in call order, so the n-th one added stands at index n - 1; the slice
    // tests count on that to know when the walk reaches him.
    ACTUAL_PLAYER *add_person()
    {
        auto *person = new ACTUAL_PLAYER;
        person->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(person);
        return person;
    }
    void add_persons(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            add_person();
    }
    // Takes two ids, one for the club and one for its team: in a fresh world the first club is
    // 100, its team 101 and the next club 102. The team is both given its owner and put in the
    // club's list, so get_team(0) finds it.
    CLUB *add_club()
    {
        auto *club = new CLUB;
        club->set_unique_id(next_id++);
        database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM;
        team->set_unique_id(next_id++);
        team->set_owner(club);
        club->get_teams().add(team);
        database.get_table(table_ids::teams)->add_record(team);
        return club;
    }
    // One clock tick of the time code (0 a new day).
    void tick(int16_t time_code = 600)
    {
        // The message is written and read through one position, so it is wound back to the start;
        // otherwise the media would begin reading behind the time code.
        QVOS_MSG event;
        event.write_short(time_code);
        event.seek(0);
        media.receive_process_event(process_events::clock_tick, &event);
    }

    // Members are destroyed in reverse order, so the media and the game go before the database
    // whose records they work on.
    DATABASE database;
    GAME game;
    RECORDING_MEDIA media;
    int32_t next_id = 100;
};

void add_entry(ACTUAL_PERSON *person, uint8_t kind, int8_t level, uint8_t target_type = 0,
               DATABASE_RECORD *target = nullptr)
{
    RELATIONSHIP entry;
    entry.kind = kind;
    entry.level = level;
    entry.target_type = target_type;
    entry.set_target(target);
    // ASSERT_TRUE leaves only this helper when it fails, not the test that called it; the test is
    // marked failed but runs on with the entry missing.
    ASSERT_TRUE(person->add_relationship(entry));
}

// The person's entries as "kind/level", in list order.
std::string entries(const ACTUAL_PERSON *person)
{
    std::string text;
    // List order is kept on purpose: the tests compare the whole text, so an entry that was moved,
    // doubled or wrongly removed shows as well as a wrong level.
    for (int32_t i = 0; i < person->get_relationship_count(); ++i) {
        const RELATIONSHIP *entry = person->get_relationship(i);
        text += (text.empty() ? "" : " ") + std::to_string(entry->kind) + "/" + std::to_string(entry->level);
    }
    return text;
}

TEST(MediaSlices, APersonTableUnderAHundredIsWalkedWholeOnEveryTick)
{
    MEDIA_WORLD world;
    world.add_persons(40);
    // He stands at index 40, the last of 41, so his memory counts down only if the slice really
    // reaches the table's end.
    ACTUAL_PLAYER *last = world.add_person();
    add_entry(last, story_marker_kinds::complaint_memory, 3);
    world.media.setup();
    // Set-up's slice is a 73rd of the table, here nothing; then [0, 41), then [0, 100) on.
    const std::pair<int32_t, int32_t> slices[] = {{0, 41}, {0, 100}, {0, 100}, {0, 100}};
    // The first tick walks the empty set-up slice and leaves 3. The second walks [0, 41) and
    // leaves 2, the third leaves 1, and the fourth removes the entry, as a memory at 1 goes
    // instead of staying at 0.
    const char *const memories[] = {"85/3", "85/2", "85/1", ""};
    for (int32_t pass = 0; pass < 4; ++pass) {
        world.tick();
        // The state is read after the tick, so it shows the slice the next tick will walk, not the
        // one just walked. Once the end of the table is reached the slice becomes [0, 100), wider
        // than the 41 persons there are.
        EXPECT_EQ(world.media.get_walk_state().person_slice_start, slices[pass].first) << pass;
        EXPECT_EQ(world.media.get_walk_state().person_slice_end, slices[pass].second) << pass;
        EXPECT_EQ(entries(last), memories[pass]) << pass;
    }
}

TEST(MediaSlices, A7300PersonDayAndEveryClubOnceADay)
{
    MEDIA_WORLD world;
    world.add_persons(7400);
    std::vector<CLUB *> clubs;
    // Twice as many clubs as slots gives an exact share of 146 / 73 = 2 clubs a tick, so one day
    // covers the table once with nothing left over.
    for (int32_t i = 0; i < 2 * MEDIA_MANAGER::slots_per_day; ++i)
        clubs.push_back(world.add_club());
    world.media.setup();
    // Integer division: 7400 / 73 = 101, one more than the 100 persons of later slices. That is
    // where the odd 1 in 7,301 below comes from.
    EXPECT_EQ(world.media.get_walk_state().person_slice_end, 7400 / 73);
    EXPECT_EQ(world.media.get_walk_state().club_slice_end, 2);
    // The first tick walks set-up's slice; then 100 persons a tick.
    world.tick(0);
    for (int32_t slot = 1; slot < MEDIA_MANAGER::slots_per_day; ++slot)
        world.tick();
    // 101 + 72 x 100 = 7,301 persons walked; the day's last slice stops at the table's end.
    EXPECT_EQ(world.media.get_walk_state().person_slice_start, 7301);
    // A full slice would end at 7301 + 100 = 7401, one past the table, so it is cut to 7400.
    EXPECT_EQ(world.media.get_walk_state().person_slice_end, 7400);
    ASSERT_EQ(world.media.aged.size(), clubs.size());
    // Position by position, not just by count: each club is aged once and in table order, two to a
    // tick.
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(world.media.aged[i], clubs[i]) << i;
    // The next day starts the clubs again from the front.
    world.tick(0);
    ASSERT_EQ(world.media.aged.size(), clubs.size() + 2);
    EXPECT_EQ(world.media.aged[clubs.size()], clubs[0]);
}

TEST(MediaSlices, FewerThan73ClubsAreStillAgedAndAShrunkTableIsWalkedFromTheFront)
{
    MEDIA_WORLD world;
    std::vector<CLUB *> clubs;
    for (int32_t i = 0; i < 5; ++i)
        clubs.push_back(world.add_club());
    world.add_persons(250);
    world.media.setup();
    // The loop sends one whole day: the new-day tick first, then 72 ordinary ones. Five clubs over
    // 73 slots is 0 by integer division, so a slice size taken straight from it would never reach
    // a club.
    for (int32_t slot = 0; slot < MEDIA_MANAGER::slots_per_day; ++slot)
        world.tick(static_cast<int16_t>(slot == 0 ? 0 : 600));
    std::vector<int32_t> visits(clubs.size(), 0);
    for (TEAM_CONTAINER *club : world.media.aged)
        for (size_t i = 0; i < clubs.size(); ++i)
            visits[i] += club == clubs[i];
    // A lower bound only: the test asks that no club is left out, and leaves open whether the walk
    // comes round to one again the same day.
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_GE(visits[i], 1) << i;

    // A smaller game is loaded over one whose slices stood far past its tables: the walk
    // starts again at the front instead of stopping for good.
    MEDIA_WALK_STATE far;
    // Both slices lie wholly beyond the tables, which hold 250 persons and 5 clubs, so neither
    // start nor end is a usable index.
    far.person_slice_start = 5000;
    far.person_slice_end = 5100;
    far.club_slice_start = 900;
    far.club_slice_end = 901;
    far.club_slice_size = 1;
    // get_walk_state() gives a reference, so this assignment replaces the state the media itself
    // walks by.
    world.media.get_walk_state() = far;
    world.media.aged.clear();
    // An ordinary time code is used because a new-day tick sends the clubs back to the front
    // anyway and would hide whether the walk recovers by itself.
    world.tick();
    EXPECT_EQ(world.media.get_walk_state().person_slice_start, 0);
    EXPECT_EQ(world.media.get_walk_state().person_slice_end, 100);
    EXPECT_EQ(world.media.get_walk_state().club_slice_end, 1);
    world.tick();
    // The list was cleared before the first of these two ticks, so one entry means the tick with
    // the far slice aged no club and the next aged the first club.
    ASSERT_EQ(world.media.aged.size(), 1u);
    EXPECT_EQ(world.media.aged[0], clubs[0]);
}

TEST(MediaMarkers, AGatedStoryWaitsOutItsCooldownAndIsThenHandledOnce)
{
    // The cooldown before the marker and after it: either way the marker itself is the one
    // handled, neither skipped nor handled twice.
    for (const bool cooldown_first : {true, false}) {
        MEDIA_WORLD world;
        ACTUAL_PLAYER *person = world.add_person();
        // Kinds 12 and 13 stand around the pair as neighbours that must not change. If removing
        // the cooldown or the marker shifted the walk's index wrongly, one of them would be lost
        // or altered.
        add_entry(person, 12, 7);
        if (cooldown_first)
            add_entry(person, story_marker_kinds::cooldown, 5);
        add_entry(person, story_marker_kinds::wants_to_leave, 1);
        if (!cooldown_first)
            add_entry(person, story_marker_kinds::cooldown, 5);
        add_entry(person, 13, 9);
        world.media.setup();
        // Set-up's slice of a one-person table is empty: the walk reaches him from the next tick.
        world.tick();
        std::vector<std::string> seen;
        // The cooldown of 5 reads 4, 3, 2 and 1 after the first four passes. On the fifth it goes,
        // and the marker it held back is handled in that same pass, which leaves only the two
        // neighbours.
        for (int32_t pass = 0; pass < 5; ++pass) {
            world.tick();
            seen.push_back(entries(person));
        }
        const std::vector<std::string> expected =
            cooldown_first ? std::vector<std::string>{"12/7 36/4 35/1 13/9", "12/7 36/3 35/1 13/9",
                                                      "12/7 36/2 35/1 13/9", "12/7 36/1 35/1 13/9", "12/7 13/9"}
                           : std::vector<std::string>{"12/7 35/1 36/4 13/9", "12/7 35/1 36/3 13/9",
                                                      "12/7 35/1 36/2 13/9", "12/7 35/1 36/1 13/9", "12/7 13/9"};
        EXPECT_EQ(seen, expected) << cooldown_first;
        // One entry over all five passes: the marker was not handed over while the cooldown ran,
        // and was handed over once when it ended.
        EXPECT_EQ(world.media.handled, std::vector<uint8_t>{story_marker_kinds::wants_to_leave}) << cooldown_first;
    }
}

TEST(MediaMarkers, StoryMarkersReachTheirStoriesOnceAndOtherKindsStay)
{
    MEDIA_WORLD world;
    ACTUAL_PLAYER *person = world.add_person();
    ACTUAL_PLAYER *other = world.add_person();
    CLUB *club = world.add_club();
    // With this set, removing the markers is up to the media's own handling, so the lists below
    // test that and not the recorder's shortcut.
    world.media.own_stories = true;
    add_entry(person, 32, 7);
    add_entry(person, story_marker_kinds::player_form, 2, relationship_targets::team, club->get_team(0));
    add_entry(person, story_marker_kinds::press_statement, 4, relationship_targets::person, other);
    world.media.setup();
    world.tick();
    // Two persons give an empty set-up slice (2 / 73 = 0), so the first tick does not reach him
    // and all three entries still stand.
    EXPECT_EQ(entries(person), "32/7 30/2 42/4");
    world.tick();
    EXPECT_EQ(entries(person), "32/7");
    world.tick();
    EXPECT_EQ(entries(person), "32/7");
    // The press statement was added last but is handled first, so the markers of one person are
    // taken from the back of his list. The third tick added nothing to the notes.
    EXPECT_EQ(world.media.handled,
              (std::vector<uint8_t>{story_marker_kinds::press_statement, story_marker_kinds::player_form}));
    // Memories count down; those at 0 or 1 go, other kinds stay.
    for (const uint8_t kind : {64, 65, 66, 85, 86, 87, 88})
        add_entry(other, kind, kind == 66 ? 0 : kind == 87 ? 1 : 4);
    add_entry(other, 89, 4);
    // Called directly, without a tick, so exactly one step is taken: 4 becomes 3 for the memory
    // kinds, 66 at 0 and 87 at 1 go, and 89 keeps its 4 because it is no memory.
    MEDIA_MANAGER::age_person_memories(other);
    EXPECT_EQ(entries(other), "64/3 65/3 85/3 86/3 88/3 89/4");
}

TEST(MediaMarkers, AddingAComplaintLeavesItsMemoryOnlyTheFirstTime)
{
    MEDIA_WORLD world;
    CLUB *club = world.add_club();
    TEAM_BASE *team = club->get_team(0);
    const struct
    {
        // Whether a complaint already stands in the list when the tested one is added.
        bool earlier_complaint;
        uint8_t sub_kind;
        const char *list;
    } cases[] = {
        {false, 1, "39/1 85/30"},
        {true, 1, "39/2 39/1"},
        {false, 27, "39/27"},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *person = world.add_person();
        if (c.earlier_complaint)
            world.media.add_person_relationship(person, team, story_marker_kinds::complaint, 2, 0);
        // The earlier complaint left "39/2 85/30". Taking out index 1 removes its memory but keeps
        // the complaint, so a new memory would show in the list; none comes, which proves that the
        // standing complaint decides and not the memory.
        if (c.earlier_complaint)
            person->remove_relationship(1);
        world.media.add_person_relationship(person, team, story_marker_kinds::complaint, c.sub_kind, 0);
        // The sub-kind appears as the entry's level, hence 39/1 and 39/27. Sub-kind 27 leaves no
        // memory even as a first complaint.
        EXPECT_EQ(entries(person), c.list) << c.sub_kind << " " << c.earlier_complaint;
    }
    // About another person, every complaint leaves it.
    ACTUAL_PLAYER *person = world.add_person();
    ACTUAL_PLAYER *other = world.add_person();
    world.media.add_person_relationship_to_person(person, other, story_marker_kinds::complaint, 1);
    world.media.add_person_relationship_to_person(person, other, story_marker_kinds::complaint, 1);
    // The memory is added a second time as an entry of its own; the first is neither refreshed nor
    // raised.
    EXPECT_EQ(entries(person), "39/1 85/30 39/1 85/30");
    EXPECT_TRUE(MEDIA_MANAGER::has_memory_85(person));
    EXPECT_FALSE(MEDIA_MANAGER::has_memory_87(person));
}

TEST(MediaMarkers, LevelsRiseToAHundredAndGoBelowOne)
{
    MEDIA_WORLD world;
    ACTUAL_PLAYER *person = world.add_person();
    // The contract is never added to the person, so the test keeps ownership and frees it; the
    // media only sees it as an argument.
    const std::unique_ptr<CONTRACT> made(create_contract(contract_kinds::full));
    CONTRACT &contract = *made;
    contract.happiness = 10;
    add_entry(person, 70, 70);
    // 70 + 60 = 130 is held at 100. Happiness pays for the 30 levels really gained, not for the 60
    // asked: 10 - 30 = -20.
    EXPECT_EQ(world.media.raise_relationship_level(person, 70, 60, &contract), 100);
    EXPECT_EQ(contract.happiness, -20);
    // He has no entry of kind 71 yet, so raising it creates one at the amount given.
    EXPECT_EQ(world.media.raise_relationship_level(person, 71, 25, &contract), 25);
    // Without a contract the call returns 0 and changes nothing; the entry is still at 25 in the
    // list below.
    EXPECT_EQ(world.media.raise_relationship_level(person, 71, 25, nullptr), 0);
    EXPECT_EQ(entries(person), "70/100 71/25");
    add_entry(person, 72, 5);
    // 5 - 10 falls below 1, so the entry is removed and the result is 0, not -5.
    EXPECT_EQ(world.media.lower_relationship_level(person, 72, 10, &contract), 0);
    // From -20 to -15 is 5, the level entry 72 really held, not the 10 asked. The creation of
    // entry 71 at 25 in between does not show in the sum.
    EXPECT_EQ(contract.happiness, -15);
    EXPECT_EQ(entries(person), "70/100 71/25");
}

TEST(MediaMarkers, EveryReasonAndReactionCodeRoundTrips)
{
    int32_t codes = 0;
    // The counter is wider than the code it tests: a uint8_t would wrap from 255 to 0 and the loop
    // would never end.
    for (int32_t code = 0; code < 256; ++code) {
        uint32_t mask_1 = 0;
        uint32_t mask_2 = 0;
        MEDIA_MANAGER::get_reason_masks(static_cast<uint8_t>(code), mask_1, mask_2);
        if (mask_1 == 0 && mask_2 == 0)
            continue;
        ++codes;
        // One bit over both masks together. With two bits the way back would depend on the order
        // in which they are tested, and the code could not be recovered for certain.
        EXPECT_EQ(__builtin_popcount(mask_1) + __builtin_popcount(mask_2), 1) << code;
        EXPECT_EQ(MEDIA_MANAGER::get_reason_code(mask_1, mask_2), code);
    }
    EXPECT_EQ(codes, 50);
    EXPECT_EQ(MEDIA_MANAGER::get_reason_code(0, 0), 0);
    // Two bits are set and one code comes back: the bit tested first wins and the other is
    // dropped.
    EXPECT_EQ(MEDIA_MANAGER::get_reason_code(0x3, 0), 1);
    // A mask-2 bit tested before a later mask-1 bit.
    EXPECT_EQ(MEDIA_MANAGER::get_reason_code(0x8, 0x2), 20);
    for (uint8_t code = 1; code <= 8; ++code)
        EXPECT_EQ(MEDIA_MANAGER::get_reaction_code(MEDIA_MANAGER::get_reaction_flags(code)), code);
    EXPECT_EQ(MEDIA_MANAGER::get_reaction_flags(9), 0u);
    // A bit that belongs to none of the reactions gives 0, the same answer as no reaction at all.
    EXPECT_EQ(MEDIA_MANAGER::get_reaction_code(0x2), 0);
    // With several flags set the first match wins here too, so 0x81 gives code 1.
    EXPECT_EQ(MEDIA_MANAGER::get_reaction_code(0x81), 1);
}

// A league competition with statistics for the player.
class TOURNAMENT : public ACTUAL_COMP
{
public:
    // Only the id differs between tournaments; they share the top-league type and level 0.
    explicit TOURNAMENT(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

TEST(MediaTournaments, TheFirstTournamentHePlayedInDecidesAndEachIsKept30Days)
{
    MEDIA_WORLD world;
    ACTUAL_PLAYER *player = world.add_person();
    const struct
    {
        // Appearances and rating sum give the average the media judges: 18 / 2 = 9 and 40 / 5 = 8.
        // The first row means he never played, and he then gets no statistics entry at all.
        int32_t appearances;
        int32_t rating_sum;
    } plays[] = {{0, 0}, {2, 18}, {5, 40}};
    std::vector<std::unique_ptr<TOURNAMENT>> tournaments;
    for (const auto &p : plays) {
        // The id is worked out before the new element joins the vector, so the three get 1, 2 and
        // 3.
        tournaments.push_back(std::make_unique<TOURNAMENT>(static_cast<int32_t>(tournaments.size()) + 1));
        COMP_STATS *stats = tournaments.back()->setup_comp_stats();
        ASSERT_NE(stats, nullptr);
        if (p.appearances > 0) {
            // The statistics have just been set up and hold nobody, so true is passed to have his
            // entry made; the later lookup passes false because it exists by then.
            PERSON_COMP_STATS *entry = stats->get_person_stats(player, true);
            entry->appearances = static_cast<uint8_t>(p.appearances);
            entry->rating_sum = static_cast<int16_t>(p.rating_sum);
        }
    }
    // Two appearances in the first he played in: none, though he starred in the next.
    for (const auto &t : tournaments)
        world.media.add_finished_major_tournament(t.get());
    // The tournament he missed is passed over. The next has an average of 9 but only two
    // appearances, and the search ends there without trying the third.
    EXPECT_EQ(world.media.get_starring_tournament(player), nullptr);
    EXPECT_EQ(world.media.get_starring_tournament(nullptr), nullptr);
    world.media.clear();
    // The list is emptied first and the two-appearance tournament left out, so the first he played
    // in is now the one with five appearances and an average of 8.
    world.media.add_finished_major_tournament(tournaments[0].get());
    world.media.add_finished_major_tournament(tournaments[2].get());
    EXPECT_EQ(world.media.get_starring_tournament(player), tournaments[2].get());
    // An average just under 7 is no star turn.
    tournaments[2]->get_comp_stats()->get_person_stats(player, false)->rating_sum = 34;
    // 34 / 5 = 6.8. Dividing as integers gives 6 and rounding gives 7, so a change to the way the
    // average is taken may show here.
    EXPECT_EQ(world.media.get_starring_tournament(player), nullptr);

    // Set-up keeps the finished tournaments: both are still counted on day 1 of the loop.
    world.media.setup();
    for (int32_t day = 1; day <= MEDIA_MANAGER::tournament_days; ++day) {
        // Checked before the day's tick, so both must last through 29 new days; the 30th tick, the
        // last of the loop, removes them.
        EXPECT_EQ(world.media.get_finished_tournament_count(), 2) << day;
        world.tick(0);
    }
    EXPECT_EQ(world.media.get_finished_tournament_count(), 0);
}

// A death test can match only what the child process writes to stderr, so the message box text is
// sent there.
void show_on_stderr(const char *, const char *body, void *)
{
    std::fprintf(stderr, "%s\n", body);
}

TEST(MediaTournaments, WithoutTheGameTheClockTickAndTheStoryPassReportTheirErrors)
{
    // The block runs in a child process, so neither the exit nor the message box sink reaches the
    // other tests. No world is built here, which is what leaves the media without a game.
    EXPECT_EXIT(
        {
            host::set_message_box_sink(show_on_stderr, nullptr);
            MEDIA_MANAGER media;
            QVOS_MSG event;
            event.write_short(0);
            event.seek(0);
            media.receive_process_event(process_events::clock_tick, &event);
        },
        testing::ExitedWithCode(255), "MORALE_MANAGER::create\\(\\) - Unable to get pointer to game process");
    // The story pass is called directly, without a clock tick, and its error text differs from the
    // tick's, so each case shows which check stopped the program.
    EXPECT_EXIT(
        {
            host::set_message_box_sink(show_on_stderr, nullptr);
            MEDIA_MANAGER media;
            media.process_story_markers();
        },
        testing::ExitedWithCode(255),
        "SHORTLIST_TEST_SCREEN::create\\(\\) - Unable to get pointer to game process");
}

// Every delivery, with the flags and status the item had when it went.
class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override
    {
        return note(item, "club " + std::to_string(club->get_unique_id()));
    }
    bool send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person) override
    {
        return note(item, "shortlisters");
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        return note(item, "interested " + std::to_string(importance));
    }

    std::vector<std::string> sent;

private:
    // The state is written down as text at once, because the same item goes to several receivers
    // and is changed between and after the deliveries; a kept pointer would show only its final
    // state.
    bool note(NEWS_ITEM &item, const std::string &to)
    {
        // A cast to a reference, so an item that is not a media story throws std::bad_cast instead
        // of being noted with false values.
        const auto &media = dynamic_cast<MEDIA_NEWS_ITEM &>(item);
        sent.push_back(to + " concerned " + std::to_string(media.manager_concerned) + " status " +
                       std::to_string(item.status()) + " window " + std::to_string(item.get_response_window()));
        return true;
    }
};

TEST(MediaDelivery, TheClubsHumanIsConcernedTheOthersGetPlainCopies)
{
    MEDIA_WORLD world;
    RECORDING_NEWS news;
    CLUB *club = world.add_club();
    CLUB *second = world.add_club();
    ACTUAL_PLAYER *player = world.add_person();

    MEDIA_BIG_NAME_PURCHASE_NEWS story;
    // The media is never handed the news object; having one alive is enough for the deliveries to
    // reach it. The player is passed twice, once as the person for the shortlisters and once for
    // the interested humans.
    world.media.send_story(story, story_send_flags::clubs | story_send_flags::shortlisters, club, second, player,
                           player);
    const std::string club_id = std::to_string(club->get_unique_id());
    const std::string second_id = std::to_string(second->get_unique_id());
    // The order counts: the first club's copy goes while manager_concerned is 1, and it is back to
    // 0 for the second club and all who follow.
    EXPECT_EQ(news.sent, (std::vector<std::string>{"club " + club_id + " concerned 1 status 255 window 2",
                                                   "club " + second_id + " concerned 0 status 255 window 2",
                                                   "shortlisters concerned 0 status 255 window 2",
                                                   "interested 6 concerned 0 status 255 window 2"}));
    // The caller's item is left as it began, so the mark of one receiver cannot leak into a later
    // sending.
    EXPECT_EQ(story.manager_concerned, 0);
    EXPECT_TRUE(story.get_flags() & NEWS_ITEM::changed_flag);

    // Without flags only the interested humans hear of it; flag 2 needs a person.
    news.sent.clear();
    // Both clubs' flag and the person are missing here, so neither the club nor the shortlisters
    // get a copy, although a club is passed and the shortlisters' flag is set.
    world.media.send_story(story, story_send_flags::shortlisters, club, nullptr, nullptr, player);
    EXPECT_EQ(news.sent, std::vector<std::string>{"interested 6 concerned 0 status 255 window 2"});

    // A complaint may be answered only when the morale manager finds an answer for it.
    const struct
    {
        // Whether a morale manager exists while the story is sent; the third case repeats the
        // first one's mask without it and gets the status of a complaint with no answer.
        bool morale;
        uint32_t mask_2;
        int32_t status;
    } complaints[] = {{true, 0x1, 253}, {true, 0x100, 255}, {false, 0x1, 255}};
    for (const auto &c : complaints) {
        // Declared inside the loop, so a manager made for one case is destroyed before the next;
        // otherwise the third case would still find one.
        std::optional<MORALE_MANAGER> morale;
        if (c.morale)
            morale.emplace();
        MEDIA_PLAYER_MORALE_NEWS complaint;
        complaint.mask_2 = c.mask_2;
        news.sent.clear();
        world.media.send_story(complaint, story_send_flags::clubs, club, nullptr, nullptr, nullptr);
        // No interested person is passed, so the club's copy is the only delivery. The assertion
        // stops the test before sent[0] is read from an empty list.
        ASSERT_EQ(news.sent.size(), 1u);
        EXPECT_EQ(news.sent[0], "club " + club_id + " concerned 1 status " + std::to_string(c.status) + " window 2")
            << c.morale << " " << c.mask_2;
        // The status that allows an answer holds only for the club's copy; afterwards the item is
        // back to no_response in all three cases.
        EXPECT_EQ(complaint.status(), NEWS_ITEM::no_response);
    }
}

// ---- A game saved and loaded walks on as the saved one would.

using BYTES = std::vector<char>;

BYTES file_bytes(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector and no error, so callers have to check
    // for that themselves.
    return BYTES(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Memories of different lengths on every person, so where the walk stands shows in them.
void give_everyone_memories()
{
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Levels run from 20 to 109 and then start again, which fits an int8_t. Neighbours in the
    // table differ by one, so counting down the wrong slice changes the saved bytes.
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (ACTUAL_PERSON *person = PERSON::as_actual_person(persons->get_record(i)->get_person_record()))
            add_entry(person, story_marker_kinds::injury_memory, static_cast<int8_t>(20 + i % 90));
}

// A story of every family that runs without a human's answer on every player with a team:
// their items and the steps they lead to show in the saved game.
void give_players_stories()
{
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    // Each row is a marker kind and its starting level. The 55 of the form story is the value
    // form_stories_wait looks for, so the two must be changed together.
    const uint8_t stories[][2] = {
        {story_marker_kinds::player_form, 55},    {story_marker_kinds::transfer_rumour, 5},
        {story_marker_kinds::wants_to_leave, 5},  {story_marker_kinds::contract, 5},
        {story_marker_kinds::fans_poll, 5},       {story_marker_kinds::agent_approach, 1},
        {story_marker_kinds::long_serving_leaves, 5},
    };
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_record(i)->get_person_record());
        // Persons who are no players, and players without a team, are passed over; the stories
        // need the team as their target.
        TEAM_BASE *team = player ? player->get_club_team() : nullptr;
        if (!team)
            continue;
        for (const auto &story : stories)
            add_entry(player, story[0], static_cast<int8_t>(story[1]), relationship_targets::team, team);
    }
}

// Whether any player still holds the first step of the form story.
bool form_stories_wait()
{
    // Both kind and level are compared: a form marker that has moved on to another step no longer
    // counts as waiting.
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (ACTUAL_PERSON *person = PERSON::as_actual_person(persons->get_record(i)->get_person_record()))
            for (int32_t k = 0; k < person->get_relationship_count(); ++k)
                if (person->get_relationship(k)->kind == story_marker_kinds::player_form &&
                    person->get_relationship(k)->level == 55)
                    return true;
    return false;
}

TEST(MediaSavedGame, ALoadedGameWalksOnWhereTheSavedOneStood)
{
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    const std::filesystem::path data = world.program / "data";
    DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
    {
        // The inner scope destroys this game before the next is built, so the replay has to start
        // from the saved file and not from objects still in memory.
        HEADLESS_GAME driver(world.program.string(), 5000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game({{"TST", true, -1}}, &start)) << driver.get_failure();
        ASSERT_NE(get_media_manager(), nullptr);
        give_everyone_memories();
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        // The walk stands mid-table, as in a world larger than a tick's hundred, with a
        // club slice of its own size: a load that forgot either would walk other persons
        // and clubs next, and count other memories down.
        MEDIA_WALK_STATE &state = get_media_manager()->get_walk_state();
        state.person_slice_start = 20;
        state.person_slice_end = 40;
        state.club_slice_start = 3;
        state.club_slice_end = 6;
        state.club_slice_size = 3;
        state.agent_approach_date = day(2, 1, 2002);
        // The stories drawn after the load are those the saved game would have drawn.
        give_players_stories();
        // Confirms that stories are pending at the moment of saving; together with the opposite
        // check two days later it shows that the days compared really ran them.
        ASSERT_TRUE(form_stories_wait());
        // The checkpoint is taken after the walk state and the stories are set, so the run that
        // goes on and the one that is loaded begin with the same of both.
        ASSERT_TRUE(driver.save("media_checkpoint")) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
        EXPECT_FALSE(form_stories_wait());
        ASSERT_TRUE(driver.save("media_run")) << driver.get_failure();
    }
    DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
    // Built with a different number from the first driver's, so equal files cannot come from two
    // drivers started alike.
    HEADLESS_GAME again(world.program.string(), 91000);
    ASSERT_TRUE(again.load("media_checkpoint")) << again.get_failure();
    ASSERT_TRUE(again.continue_days(2)) << again.get_failure();
    ASSERT_TRUE(again.save("media_replay")) << again.get_failure();
    const BYTES run = file_bytes(data / "media_run.bw4");
    // Two missing files would both read as empty and compare equal, so the run has to be shown to
    // hold something first.
    ASSERT_FALSE(run.empty());
    EXPECT_TRUE(run == file_bytes(data / "media_replay.bw4"));
    DYNLIB::release_registrations();
}

} // namespace

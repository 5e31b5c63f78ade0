/*
 * Exercises the queued tactical changes of a match, from their byte form to their effect. The
 * first tests pack records and read them back through a common header that decides which kind of
 * record is created. The later ones start a league match, stamp records with a tick and a side,
 * queue them and run the pass that applies them. Results are then read from the players, the
 * manager, the events a watcher kept and the captured reports. Records have to be filled in before
 * they are queued, and the watcher has to be in place before the pass runs.
 */
#include "match/tactic_change.h"

#include "match_world.h"
#include "../foundation/byte_stream.h"

#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/tactics.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A failed pack is noted as a test failure, but the bytes written so far are still returned.
std::vector<uint8_t> packed(const TACTIC_CHANGE &record)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(record.pack(stream));
    return stream.bytes;
}

TEST(TacticChangeRecords, AFreshRecordOfEveryKindIsUnstampedAndItsSizeIsFixed)
{
    // The order matters: the rows stand for kinds 2 to 6, and the loop below counts the kind up by
    // one for each row.
    const struct
    {
        std::unique_ptr<TACTIC_CHANGE> record;
        size_t size;
    } cases[] = {
        {std::make_unique<PLAYER_TACTICS_CHANGE>(), 7 + PLAYER_TACTICS::stream_size},
        {std::make_unique<TEAM_TACTICS_CHANGE>(), 6 + TEAM_TACTICS::stream_size},
        {std::make_unique<SUBSTITUTION>(), 8},
        {std::make_unique<TACTIC_ROLES_CHANGE>(), 0},
        {std::make_unique<PLAYER_INJURED>(), 7},
    };
    uint8_t kind = 2;
    for (const auto &c : cases) {
        const std::vector<uint8_t> bytes = packed(*c.record);
        ASSERT_GE(bytes.size(), 6u);
        const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 6);
        // The header is the kind, four bytes of tick and one of side. All bits set, which is -1
        // for the tick and 255 for the side, marks a record not yet stamped.
        EXPECT_EQ(header, (std::vector<uint8_t>{kind, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})) << int(kind);
        // A size of 0 in the table means the length is not checked for that kind; only its header
        // is.
        if (c.size) {
            EXPECT_EQ(bytes.size(), c.size) << int(kind);
        }
        ++kind;
    }
    SUBSTITUTION substitution(9, 14);
    substitution.tick = 0x01020304;
    substitution.side = 1;
    // Six header bytes and the two player entries make 8, with the tick's low byte first.
    EXPECT_EQ(packed(substitution), (std::vector<uint8_t>{4, 0x04, 0x03, 0x02, 0x01, 1, 9, 14}));
}

TEST(TacticChangeRecords, TwoRecordsReadBackWholeThroughTheHeaderFirst)
{
    SUBSTITUTION substitution(3, 12);
    substitution.tick = 6400;
    substitution.side = 0;
    PLAYER_INJURED injured(7);
    injured.tick = 6410;
    injured.side = 1;
    BYTE_STREAM stream;
    ASSERT_TRUE(substitution.pack(stream) && injured.pack(stream));

    std::vector<std::unique_ptr<TACTIC_CHANGE>> read;
    // One pass more than there are records: the third must fail with ended set, which tells a
    // finished stream from a damaged one.
    for (int i = 0; i < 3; ++i) {
        TACTIC_CHANGE *record = nullptr;
        bool ended = false;
        const bool got = TACTIC_CHANGE::read_record(stream, record, ended);
        if (!got) {
            EXPECT_TRUE(ended);
            break;
        }
        // read_record hands over a newly made record, and the list takes ownership of it.
        read.emplace_back(record);
    }
    ASSERT_EQ(read.size(), 2u);
    // The casts show that the kind byte led to the right concrete type, not just to some record.
    const auto *first = dynamic_cast<const SUBSTITUTION *>(read[0].get());
    const auto *second = dynamic_cast<const PLAYER_INJURED *>(read[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(packed(*first), packed(substitution));
    EXPECT_EQ(packed(*second), packed(injured));
}

TEST(TacticChangeRecords, AnUnknownKindOrACutBodyReadsNothing)
{
    const struct
    {
        std::vector<uint8_t> bytes;
        bool ended;
    } cases[] = {
        {{4, 0, 0, 0}, true},                   // cut inside the header
        {{4, 0, 0, 0, 0, 0, 9}, false},         // cut inside the body
        {{1, 0, 0, 0, 0, 0, 9, 9}, false},      // no record of kind 1
        {{7, 0, 0, 0, 0, 0, 9, 9}, false},      // nor of kind 7
    };
    for (const auto &c : cases) {
        BYTE_STREAM stream(1, c.bytes);
        // Both outputs start with the wrong answer, a non-null pointer and the opposite flag, so
        // the checks pass only if read_record writes both on failure. The record it finds there
        // lives on the stack and must be overwritten, never freed.
        SUBSTITUTION stale;
        TACTIC_CHANGE *record = &stale;
        bool ended = !c.ended;
        EXPECT_FALSE(TACTIC_CHANGE::read_record(stream, record, ended)) << int(c.bytes[0]);
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(ended, c.ended) << int(c.bytes[0]) << " " << c.bytes.size();
    }
}

TEST(MatchInjuryRecord, AnEntryOfTheInjuryLogIsSixBytes)
{
    MATCH_INJURY injury;
    injury.player = 0x01020304;
    injury.injury = 7;
    injury.severity = 12;
    BYTE_STREAM stream;
    ASSERT_TRUE(injury.pack(stream));
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 7, 12}));
    MATCH_INJURY read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.player, injury.player);
    EXPECT_EQ(read.severity, 12);
    // The first read left the position at the end, so it is rewound; otherwise the read would fail
    // for that reason and not for the missing sixth byte.
    stream.bytes.resize(5);
    stream.position = 0;
    EXPECT_FALSE(MATCH_INJURY().unpack(stream));
}

// A watcher that keeps the substitution events it is given, with the player each is about.
class SUBSTITUTION_EVENTS : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t, uint8_t, int32_t, uint8_t) override
    {
        // Other events are let through unrecorded, so the expected lists below hold only these
        // ids. True is returned in either case.
        if ((event_id >= 8025 && event_id <= 8028) || event_id == 8407)
            raised.push_back({event_id, person, side});
        return true;
    }
    struct ENTRY
    {
        int32_t id;
        uint8_t person;
        uint8_t side;
        bool operator==(const ENTRY &) const = default;
    };
    std::vector<ENTRY> raised;
};

// Starts a fresh league match for every test with a watcher attached, and gives side 0 a known
// count of three substitutions.
class QueuedChanges : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        match = world.start_league_match();
        ASSERT_TRUE(match);
        auto handler = std::make_unique<SUBSTITUTION_EVENTS>();
        // Taken before the move, since the unique_ptr is empty afterwards. The match owns the
        // watcher, so this pointer is valid only as long as the match keeps it.
        events = handler.get();
        match->replace_event_handler(std::move(handler));
        match->events_on = 1;
        home = match->teams[0];
        // The tests bring on entries 11, 12 and 13, so the list must reach at least that far.
        ASSERT_GT(match->list_size, 13);
        ASSERT_EQ(home->players[11]->pitch_status, pitch_statuses::on_bench);
        home->manager->substitutions_left = 3;
    }

    // The tick and side are stamped before the record is handed over, because the queue is kept in
    // tick order. Records are made with new and not deleted by the tests.
    void queue(TACTIC_CHANGE *record, int32_t tick, uint8_t side)
    {
        record->tick = tick;
        record->side = side;
        match->queue_tactic_change(record);
    }

    // Declared before the match, so it is destroyed after it.
    MATCH_WORLD world;
    std::unique_ptr<MATCH> match;
    SUBSTITUTION_EVENTS *events = nullptr;
    MATCH_TEAM *home = nullptr;
};

TEST_F(QueuedChanges, TwoSubstitutionsAtOneTickAreAnnouncedTogetherInQueueOrder)
{
    // Read before the pass, as the man going off may lose his slot in it.
    const int8_t slot = home->players[9]->formation_slot;
    // The men going off are fit and bitterly unhappy with their contracts: each is likely
    // to take it badly.
    for (int32_t entry : {9, 10, 8}) {
        home->players[entry]->condition_fine = 1000000;
        home->players[entry]->contract_happiness = -30000;
    }
    queue(new SUBSTITUTION(9, 11), 3200, 0);
    queue(new SUBSTITUTION(10, 12), 3200, 0);
    // One tick later than the other two, which shows where the line between due and not due runs.
    queue(new SUBSTITUTION(8, 13), 3201, 0);
    match->apply_tactic_changes();

    using E = SUBSTITUTION_EVENTS::ENTRY;
    // The side's own line, with 255 for the person, comes once and first, followed by one entry
    // for each newcomer in queue order. Two men coming on give 8028; a single one gives 8026 in a
    // later test.
    EXPECT_EQ(events->raised, (std::vector<E>{{8028, 255, 0}, {8027, 11, 0}, {8027, 12, 0}}));
    EXPECT_EQ(home->manager->substitutions_left, 1);
    MATCH_PLAYER &in = *home->players[11];
    EXPECT_EQ(in.pitch_status, pitch_statuses::on_pitch);
    EXPECT_EQ(in.formation_slot, slot);
    EXPECT_EQ(in.replaces, 9);
    EXPECT_EQ(home->players[9]->replaced_by, 11);
    EXPECT_EQ(home->players[9]->pitch_status, pitch_statuses::substituted);
    EXPECT_EQ(home->players[8]->pitch_status, pitch_statuses::on_pitch) << "not due yet";
    EXPECT_TRUE(home->players[9]->rating_byte & rating_flags::upset_at_substitution);
    EXPECT_TRUE(home->players[10]->rating_byte & rating_flags::upset_at_substitution);
    EXPECT_FALSE(home->players[8]->rating_byte & rating_flags::upset_at_substitution);
    // The newcomer's plotted path ends on the tick of his next decision, and the match's hold
    // lasts at least until then.
    EXPECT_EQ(in.plot_end_tick, in.next_decision_tick);
    EXPECT_GE(match->substitution_hold_tick, in.plot_end_tick);
    EXPECT_EQ(match->tactic_changes.get_count(), 3) << "applied records stay queued";
}

TEST_F(QueuedChanges, AManGoneOffHurtIsReplacedWithoutHandingOverAndTheGoalkeeperIsTheNewcomer)
{
    MATCH_PLAYER &hurt = *home->players[9];
    // leave_match sets the slot to -1, so the place he leaves has to be noted first.
    const int8_t left_empty = hurt.formation_slot;
    ASSERT_GE(left_empty, 0);
    hurt.leave_match(pitch_statuses::off_injured, -1, 20);
    ASSERT_EQ(hurt.formation_slot, -1);
    ASSERT_EQ(home->players_on_pitch, 10);
    MATCH_PLAYER *marked = match->teams[1]->players[9];
    // Set after he has left, so that a handover of his marking to the newcomer would show up
    // below.
    hurt.assigned_marker_target = marked;
    queue(new SUBSTITUTION(9, 11), 3200, 0);
    ASSERT_EQ(home->players[0], match->goalkeepers[0]);
    queue(new SUBSTITUTION(0, 12), 3200, 0);
    match->apply_tactic_changes();

    using E = SUBSTITUTION_EVENTS::ENTRY;
    // Replacing the man already off raises 8407 where an ordinary change raises 8027. The side's
    // line still counts both newcomers, hence 8028.
    EXPECT_EQ(events->raised, (std::vector<E>{{8028, 255, 0}, {8407, 11, 0}, {8027, 12, 0}}));
    // Nothing is handed over: the man he marked stays the hurt man's, and the newcomer
    // marks whom the manager's markers give his place.
    EXPECT_NE(home->players[11]->assigned_marker_target, marked);
    EXPECT_EQ(hurt.assigned_marker_target, marked);
    // Ten were left after the injury. The first change adds one, and the goalkeeper's swap leaves
    // the total as it is.
    EXPECT_EQ(home->players_on_pitch, 11);
    EXPECT_EQ(match->goalkeepers[0], home->players[12]);
    EXPECT_TRUE(home->players[12]->is_goalkeeper());
    // The newcomer takes the place the hurt man left, and plays from it.
    EXPECT_EQ(home->players[11]->formation_slot, left_empty);
    EXPECT_EQ(home->players[12]->formation_slot, 0);
    // The match is played on so that a bad formation slot has the chance to surface as the report
    // counted next.
    match->run(run_modes::forty_ticks, 0, 0, 0, -1);
    EXPECT_EQ(count_captured_reports("TACTICS::get_player_tactics() - Invalid index"), 0);
}

TEST_F(QueuedChanges, RecordsNamingNoPlayerOrSlotOfTheSideOrNoSideAreNeverApplied)
{
    // Seven records that cannot be applied come before one that can. The last one must still take
    // effect, which shows that a rejected record does not stop the pass.
    auto *tactics_change = new PLAYER_TACTICS_CHANGE;
    tactics_change->position = 11;
    queue(tactics_change, 3200, 0);
    queue(new SUBSTITUTION(9, 40), 3200, 0);
    queue(new SUBSTITUTION(200, 11), 3200, 0);
    queue(new SUBSTITUTION(9, 3), 3200, 0);   // a man already on the pitch
    queue(new PLAYER_INJURED(23), 3200, 0);
    // The players are valid here, but 7 is neither side 0 nor side 1.
    queue(new SUBSTITUTION(9, 11), 3200, 7);
    // A bare record of kind 9, which has no handling; it is the one that accounts for the single
    // report expected at the end.
    queue(new TACTIC_CHANGE(9), 3200, 0);
    queue(new SUBSTITUTION(10, 12), 3200, 0);
    match->apply_tactic_changes();

    using E = SUBSTITUTION_EVENTS::ENTRY;
    EXPECT_EQ(events->raised, (std::vector<E>{{8026, 255, 0}, {8027, 12, 0}}));
    // Only the valid change is charged: 3 - 1 = 2.
    EXPECT_EQ(home->manager->substitutions_left, 2);
    EXPECT_EQ(home->players[9]->pitch_status, pitch_statuses::on_pitch);
    EXPECT_EQ(home->players[11]->pitch_status, pitch_statuses::on_bench);
    EXPECT_EQ(count_captured_reports("MATCH::process_tactical_change() - Invalid tactical change type"), 1);
}

TEST_F(QueuedChanges, OtherKindsChangeTheManagersTacticsAndAnInjuredManLeaves)
{
    // The changes come from a human's tactics screen: a computer manager's briefing after
    // them would choose his own team instructions.
    home->manager->control_flags = manager_controls::human;
    auto *team = new TEAM_TACTICS_CHANGE;
    team->team_tactics.instructions = 0x1234;
    queue(team, 3200, 0);
    auto *roles = new TACTIC_ROLES_CHANGE;
    // Starts from the takers the manager already has, so that the captain is the only role
    // altered.
    roles->roles = *home->manager->get_set_piece_takers();
    roles->roles.captain = 7;
    queue(roles, 3200, 0);
    queue(new PLAYER_INJURED(4), 3200, 0);
    // Reset so the check can tell a new stamp from an old one. The expected 3150 is the match
    // clock set below, not the 3200 the records carry.
    home->manager->last_change_tick = 0;
    match->clock = 3150;
    match->apply_tactic_changes();

    TEAM_TACTICS now_team;
    home->manager->get_tactics()->get_team_tactics(now_team);
    EXPECT_EQ(now_team.instructions, 0x1234u);
    EXPECT_EQ(home->manager->get_set_piece_takers()->captain, 7);
    EXPECT_EQ(home->players[4]->pitch_status, pitch_statuses::off_injured);
    EXPECT_EQ(home->manager->last_change_tick, 3150);
    // A man leaving injured is not a substitution, so none of the watched ids is raised.
    EXPECT_TRUE(events->raised.empty());
}

TEST_F(QueuedChanges, CancellingTakesOnlyTheSidesRecordsNotYetOlderThanNow)
{
    // Queued out of order on purpose: the list must come out sorted by tick, whichever side a
    // record belongs to.
    queue(new SUBSTITUTION(9, 11), 3100, 0);
    queue(new SUBSTITUTION(9, 11), 3300, 1);
    queue(new SUBSTITUTION(10, 12), 3300, 0);
    queue(new PLAYER_INJURED(4), 3200, 0);
    queue(new PLAYER_INJURED(5), 3050, 0);
    std::vector<int32_t> ticks;
    for (int32_t i = 0; i < match->tactic_changes.get_count(); ++i)
        ticks.push_back(match->tactic_changes.get(i)->tick);
    EXPECT_EQ(ticks, (std::vector<int32_t>{3050, 3100, 3200, 3300, 3300}));

    match->cancel_tactic_changes(0);
    // The side is kept with the tick because two records share 3300, and only the one of side 1
    // may remain. Of side 0's records, 3200 and 3300 go while 3050 and 3100 stay.
    std::vector<std::pair<int32_t, uint8_t>> left;
    for (int32_t i = 0; i < match->tactic_changes.get_count(); ++i)
        left.emplace_back(match->tactic_changes.get(i)->tick, match->tactic_changes.get(i)->side);
    EXPECT_EQ(left, (std::vector<std::pair<int32_t, uint8_t>>{{3050, 0}, {3100, 0}, {3300, 1}}));
}

TEST_F(QueuedChanges, AtABreakOrAKickOffThePassSendsTheSideToItsPlacesOnce)
{
    // The state bits alone decide the result: two substitutions with no bit set do not send the
    // side, while one with bit 0x1 does.
    const struct
    {
        uint32_t state_bits;
        int substitutions;
        bool sent;
    } cases[] = {{0, 1, false}, {0x1, 1, true}, {0x400, 2, true}, {0, 2, false}};
    for (const auto &c : cases) {
        // Each case needs an untouched match and a full count of substitutions, so the fixture is
        // set up again on the same world.
        SetUp();
        match->state_flags |= c.state_bits;
        MATCH_PLAYER &bystander = *home->players[2];
        // A marker value on a man who takes no part in the changes. If it is gone after the pass,
        // he was given a new path along with his side.
        bystander.plot_end_tick = -5;
        // The first pass of the loop swaps 9 for 11, the second 10 for 12.
        for (int k = 0; k < c.substitutions; ++k)
            queue(new SUBSTITUTION(static_cast<uint8_t>(9 + k), static_cast<uint8_t>(11 + k)), 3200, 0);
        match->apply_tactic_changes();
        EXPECT_EQ(bystander.plot_end_tick != -5, c.sent) << c.state_bits << " " << c.substitutions;
    }
}

} // namespace

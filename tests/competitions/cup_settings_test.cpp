/*
 * Checks how cup settings are built, queried and streamed. A builder taken from a CUP_WORLD is
 * filled in, and add_to_settings stores a copy of it as the next round; fate actions then attach
 * to a round found by its name. The stream tests save such settings, edit the bytes at offsets
 * worked out from record sizes, and load them into a second CUP_SETTINGS. The file version is
 * global state, so the test that reads older layouts sets it for one block at a time. A change to
 * the size of a saved record means new offsets here.
 */
#include "../foundation/byte_stream.h"
#include "../support/report_capture.h"
#include "cup_world.h"

#include "competitions/comp_file_version.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/stage_fate_action.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Sets the global file version for one scope. The destructor restores the current version even
// when an ASSERT macro returns from the test early, so a failure cannot leave later tests reading
// an old layout.
struct FILE_VERSION
{
    explicit FILE_VERSION(int32_t version) { set_comp_file_version(version); }
    ~FILE_VERSION() { set_comp_file_version(comp_file_versions::current); }
};

BYTES saved(const CUP_SETTINGS &settings)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(settings.save(stream));
    return stream.bytes;
}

bool load(CUP_SETTINGS &settings, const BYTES &bytes)
{
    BYTE_STREAM stream(1, bytes);
    return settings.load(stream);
}

// Rounds named by the ids, each with its tie count.
void add_rounds(CUP_WORLD &world, std::initializer_list<std::pair<int32_t, int16_t>> rounds)
{
    // One builder serves all the rounds. Each add_to_settings stores a separate copy, so the next
    // pass may overwrite the name and tie count without touching rounds already added.
    auto builder = world.builder();
    for (const auto &[id, ties] : rounds) {
        builder->set_stage_name(id);
        builder->tie_count = ties;
        builder->add_to_settings();
    }
}

// Something in every list and every fate-action kind.
void fill(CUP_WORLD &world)
{
    CUP_SETTINGS &settings = world.settings;
    settings.team_count = 24;
    settings.linked_stage_index = 2;
    settings.set_stage_name(cup_names::final);
    auto round = world.builder();
    round->set_stage_name(cup_names::semi_final);
    round->copy_draw_date(slot_date(1, 8, 2003, 48));
    round->copy_match_date(slot_date(10, 8, 2003, 55));
    round->draw_flags = 0x0102;
    round->first_match_rules = 0x0040;
    round->tie_rule = 2;
    round->team_count = 4;
    round->tie_count = 2;
    round->new_entrants = 3;
    round->first_entrant = 1;
    round->second_match_rules = 5;
    round->third_match_rules = 6;
    round->venue_code = 2;
    round->replays = 1;
    round->legs = 2;
    round->days_between_legs = 9;
    round->second_leg_kick_off = 2000;
    round->days_to_playoff = 3;
    round->playoff_kick_off = 1945;
    round->substitution_rule = 4;
    round->set_prize_money(50000, 10000, 70000);
    round->state = 6;
    round->broadcast_code = 8;
    round->fixture_rules_index = 2;
    // The arguments run side, current, worst, best, while the stream holds current, best, worst.
    // Side 0 with 2, 4, 1 is therefore saved as 2, 1, 4 after its next-round byte.
    round->set_fate_codes(0, 2, 4, 1);
    round->set_fate_codes(1, 5, 7, 6);
    round->add_offset_date(-1, 1800, 3);
    round->add_offset_date(2, 0, 4);
    round->add_tv_date(1, 1930, 6, 2, 1);
    round->add_tv_date(3, 1200, -2, 0, 9);
    round->add_team_league_link(7, 41, 3);
    round->add_tie_mapping(1, 0, 2);
    round->add_fate_override(1, 3, 5, 4);
    // The second round is saved without offset or TV dates, so add_to_settings leaves the
    // builder's lists empty for the next round. The byte counts in the damaged-stream test depend
    // on that.
    round->add_to_settings();
    round->set_stage_name(cup_names::final);
    round->legs = 1;
    round->add_to_settings();
    // These calls look the round up by name, so they must follow both add_to_settings calls; made
    // earlier they would add nothing.
    settings.add_round_qualification(cup_names::semi_final, 0, NEXT_STAGE_INFO(41, 42));
    settings.add_round_set_league_fate(cup_names::final, 1, 100, 1, 2, 4);
    settings.add_round_add_cup_team(cup_names::final, 0, 200, 1);
    settings.add_round_set_continental_cup(cup_names::semi_final, 2, -1);
    settings.add_round_comp_qualification(cup_names::final, 0, 200, 6);
}

} // namespace

// With five rounds the final's winner gets code 0 and its loser 1, and a loser's code grows by one
// for each round further from the final: round r gives 5 - r. A winner still in the cup can do no
// worse than lose the next round, so its worst code is 4 - r. For round 1 that is loser 4, and
// winner best 0, worst 3.
TEST(CupSettings, RoundFateCodesCountDownToTheFinal)
{
    CUP_WORLD world;
    add_rounds(world, {{1, 16}, {2, 8}, {3, 4}, {4, 2}, {5, 1}});
    world.settings.set_round_fate_codes(0, 0);
    const struct
    {
        int32_t round;
        uint8_t winner[3];
        uint8_t loser[3];
    } cases[] = {
        // current, best, worst
        {0, {0, 0, 4}, {5, 5, 5}},
        {1, {0, 0, 3}, {4, 4, 4}},
        {3, {0, 0, 1}, {2, 2, 2}},
        {4, {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto &c : cases) {
        const CUP_ROUND &round = *world.settings.get_round(c.round);
        for (const int32_t side : {0, 1}) {
            const CUP_PLACE_CODES &codes = round.get_place_codes(side);
            const uint8_t *expected = side == 0 ? c.winner : c.loser;
            EXPECT_EQ(codes.current, expected[0]) << c.round << " " << side;
            EXPECT_EQ(codes.best, expected[1]) << c.round << " " << side;
            EXPECT_EQ(codes.worst, expected[2]) << c.round << " " << side;
        }
    }
}

// Each adder returns the index of the first round with the given name, or the round count, here 3,
// when none has it; in that case no action is stored. The two semi-finals sit at 1 and 2, so a
// lookup by that name must answer 1.
TEST(CupSettings, AddersFindTheFirstRoundWithTheName)
{
    CUP_WORLD world;
    add_rounds(world,
               {{cup_names::quarter_final, 4}, {cup_names::semi_final, 2}, {cup_names::semi_final, 1}});
    CUP_SETTINGS &settings = world.settings;
    EXPECT_EQ(settings.add_round_set_continental_cup(cup_names::final, 0, 100), 3);
    EXPECT_EQ(settings.add_round_qualification(99, 0, NEXT_STAGE_INFO(1)), 3);
    EXPECT_EQ(settings.get_fate_actions().get_count(), 0);

    EXPECT_EQ(settings.add_round_qualification(cup_names::semi_final, 1, NEXT_STAGE_INFO(41, 42)), 1);
    EXPECT_EQ(settings.add_round_set_league_fate(cup_names::quarter_final, 0, 200, 1, 2, 3), 0);
    EXPECT_EQ(settings.add_round_add_cup_team(cup_names::semi_final, 2, 100, 4), 1);
    EXPECT_EQ(settings.add_round_set_continental_cup(cup_names::semi_final, 0, -1), 1);
    EXPECT_EQ(settings.add_round_comp_qualification(cup_names::semi_final, 0, 200, 7), 1);
    const auto &actions = settings.get_fate_actions();
    ASSERT_EQ(actions.get_count(), 5);
    const uint8_t kinds[] = {51, 52, 53, 54, 55};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(actions.get(i)->get_type(), kinds[i]);
        // An action made by an adder has no finish code, which is 255; it is tied to a round and
        // side instead.
        EXPECT_EQ(actions.get(i)->finish_code, 255);
    }
    const auto &qualification = dynamic_cast<const CUP_FATE_ACTION_QUALIFICATION &>(*actions.get(0));
    EXPECT_EQ(qualification.round, 1);
    EXPECT_EQ(qualification.side, 1);
    EXPECT_TRUE(qualification.next_stage.equals(NEXT_STAGE_INFO(41, 42)));
    const auto &league_fate = dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE &>(*actions.get(1));
    EXPECT_EQ(league_fate.target, world.comp_of(1));
    EXPECT_EQ(league_fate.through_children, 1);
    EXPECT_EQ(league_fate.stage_index, 2);
    EXPECT_EQ(league_fate.new_fate, 3);
    EXPECT_EQ(dynamic_cast<const CUP_FATE_ACTION_ADD_CUP_TEAM &>(*actions.get(2)).stage_index, 4);
    EXPECT_EQ(dynamic_cast<const CUP_FATE_ACTION_SET_CONTINENTAL_CUP &>(*actions.get(3)).continental_comp,
              nullptr);
    const auto &entry = dynamic_cast<const CUP_FATE_ACTION_COMP_QUALIFICATION &>(*actions.get(4));
    EXPECT_EQ(entry.target, world.comp_of(1));
    EXPECT_EQ(entry.entry_key, 7);
}

// Counts the places a fate covers by adding up the ties of the rounds that give its finish code.
// With ties 8, 4, 2, 1 the losers' codes are 4, 3, 2, 1, so code 2 gives the semi-finals' 2 places
// and code 4 the first round's 8. A new fate of 1 counts as promotion and 4 as relegation.
TEST(CupSettings, PromotionPlacesAreTheTiesOfFinalPlaces)
{
    CUP_WORLD world;
    add_rounds(world, {{1, 8}, {2, 4}, {3, 2}, {4, 1}});
    CUP_SETTINGS &settings = world.settings;
    settings.set_round_fate_codes(0, 0);
    EXPECT_EQ(settings.get_promotion_places(), 0);
    auto *promotion = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    promotion->new_fate = 1;
    // The semi-finals' losers (code 2) and the final's sides: its winner (0) and loser (1).
    promotion->finish_code = 2;
    settings.add_fate_action(promotion);
    EXPECT_EQ(settings.get_promotion_places(), 2);
    EXPECT_EQ(settings.get_relegation_places(), 0);
    auto *relegation = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    relegation->new_fate = 4;
    relegation->finish_code = 4;
    settings.add_fate_action(relegation);
    // A round's winners are not out yet: best 0 and worst 4 do not count.
    EXPECT_EQ(settings.get_relegation_places(), 8);
    auto *final_place = new CUP_FATE_ACTION_SET_LEAGUE_FATE;
    final_place->new_fate = 1;
    final_place->finish_code = 0;
    settings.add_fate_action(final_place);
    // Code 0 adds one place, for the final's winner: 2 + 1 = 3. Winners of earlier rounds also
    // have 0 as their current code, but their worst code differs, so their ties are not added.
    EXPECT_EQ(settings.get_promotion_places(), 3);
    // Another kind with the fate byte's place does not count.
    auto *other = new CUP_FATE_ACTION_ADD_CUP_TEAM;
    other->finish_code = 1;
    settings.add_fate_action(other);
    EXPECT_EQ(settings.get_promotion_places(), 3);
}

// Months count from 0 in slot_date, which the expected dates rely on: the day before 1, 10 is 31,
// 9, that is 31 October before 1 November.
TEST(CupSettings, DatesAndScheduleComeFromTheRounds)
{
    CUP_WORLD world;
    QV_SHORT_DATE start;
    world.settings.get_start_date(start);
    EXPECT_EQ(start.get_year(), 1900);
    QV_SHORT_DATE end = slot_date(1, 0, 2003, 0);
    world.settings.get_end_date(end);
    EXPECT_EQ(end.get_year(), 1900);

    world.settings.set_stage_name(cup_names::final);
    auto round = world.builder();
    round->set_stage_name(cup_names::quarter_final);
    round->copy_match_date(slot_date(10, 8, 2003, 55));
    round->legs = 2;
    round->days_between_legs = 14;
    round->add_to_settings();
    round->set_stage_name(cup_names::semi_final);
    round->copy_match_date(slot_date(1, 10, 2003, 37));
    round->legs = 1;
    round->add_offset_date(2, 1500, 1);
    round->add_offset_date(0, 1500, 1);
    round->add_offset_date(-1, 1500, 1);
    round->add_to_settings();
    world.settings.get_start_date(start);
    EXPECT_EQ(start.get_value(), slot_date(10, 8, 2003, 0).get_value());
    // The end is the last round's match date; the offset of two days does not push it to 3
    // November.
    world.settings.get_end_date(end);
    EXPECT_EQ(end.get_value(), slot_date(1, 10, 2003, 0).get_value());

    COMP_SCHEDULE_DATE_LIST list;
    // A round with two legs gives an entry for each leg: 10 September and, 14 days on, 24
    // September. A single leg gives one entry from the earliest offset date, 1 November less 1
    // day, with the span 2 - (-1) = 3 as its length. The offsets were not added in date order, so
    // both ends have to be searched for.
    world.settings.list_schedule_entries(list, &world.comp, nullptr, true);
    ASSERT_EQ(list.get_count(), 3);
    const STAGE_NAME *cup = world.settings.get_stage_name();
    const struct
    {
        QV_SHORT_DATE date;
        int32_t round_name;
        int32_t leg;
        int16_t length;
    } expected[] = {
        {slot_date(10, 8, 2003, 0), cup_names::quarter_final, cup_names::first_leg, 0},
        {slot_date(24, 8, 2003, 0), cup_names::quarter_final, cup_names::second_leg, 0},
        {slot_date(31, 9, 2003, 0), cup_names::semi_final, -1, 3},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const COMP_SCHEDULE_DATE &entry = *list.get(i);
        EXPECT_EQ(entry.QV_SHORT_DATE::get_value(), expected[i].date.QV_SHORT_DATE::get_value()) << i;
        EXPECT_EQ(entry.comp, &world.comp);
        EXPECT_EQ(entry.stage_names[0], cup);
        EXPECT_EQ(entry.stage_names[1]->get_unique_id(), expected[i].round_name) << i;
        if (expected[i].leg < 0)
            EXPECT_EQ(entry.stage_names[2], nullptr);
        else
            EXPECT_EQ(entry.stage_names[2]->get_unique_id(), expected[i].leg) << i;
        EXPECT_EQ(entry.length, expected[i].length) << i;
        EXPECT_EQ(entry.date_index, 255);
        EXPECT_EQ(entry.kind, schedule_kinds::single_match);
    }
}

// Comparing a second save with the first catches anything load drops or alters, but not a field
// that save and load both leave out. The checks of single fields after it cover that.
TEST(CupSettings, EveryListRoundTrips)
{
    CUP_WORLD world;
    fill(world);
    const BYTES bytes = saved(world.settings);
    // The first round's place codes, after its 55 bytes of dates and rules: winner's next
    // round, current, best, worst, then the loser's.
    const BYTES codes(bytes.begin() + 3 + 55, bytes.begin() + 3 + 63);
    EXPECT_EQ(codes, (BYTES{1, 2, 1, 4, 255, 5, 6, 7}));

    CUP_SETTINGS read;
    ASSERT_TRUE(load(read, bytes));
    EXPECT_EQ(saved(read), bytes);
    EXPECT_EQ(read.team_count, 24);
    EXPECT_EQ(read.linked_stage_index, 2);
    EXPECT_EQ(read.get_stage_name(), world.settings.get_stage_name());
    ASSERT_EQ(read.get_rounds().get_count(), 2);
    const CUP_ROUND &first = *read.get_round(0);
    EXPECT_EQ(first.stage_name->get_unique_id(), cup_names::semi_final);
    EXPECT_EQ(first.draw_flags, 0x0102);
    EXPECT_EQ(first.winner_prize, 50000);
    EXPECT_EQ(first.fixture_rules_index, 2);
    EXPECT_EQ(first.get_offset_dates().get(0).day_offset, -1);
    ASSERT_EQ(first.get_tv_dates().get_count(), 2);
    EXPECT_EQ(first.get_tv_dates().get(1)->value, -2);
    EXPECT_EQ(read.get_team_links().get(0).source, 41);
    EXPECT_EQ(read.get_tie_mappings().get(0).source_ties[1], 2);
    const CUP_FATE_OVERRIDE &record = *read.get_fate_overrides().get(0);
    EXPECT_EQ(record.current, 3);
    EXPECT_EQ(record.worst, 5);
    EXPECT_EQ(record.best, 4);
    ASSERT_EQ(read.get_fate_actions().get_count(), 5);
    EXPECT_EQ(dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE &>(*read.get_fate_actions().get(1)).target,
              world.comp_of(0));
}

TEST(CupSettings, OlderFilesHoldFewerFields)
{
    CUP_WORLD world;
    world.settings.linked_stage_index = 3;
    // No round exists yet, so this call finds no name and adds nothing; the loads below see one
    // action, the one added after the round.
    world.settings.add_round_set_continental_cup(cup_names::final, 0, 100);
    auto round = world.builder();
    round->draw_flags = 0x12;
    round->set_stage_name(cup_names::final);
    round->add_to_settings();
    world.settings.add_round_set_continental_cup(cup_names::final, 1, 100);
    const BYTES bytes = saved(world.settings);

    // The linked stage index came with version 9.
    BYTES version_8 = bytes;
    // Counted from the end: 2 bytes of name, 5 for the one action with its kind, 1 for the action
    // count, and 1 for the linked index itself.
    const size_t linked_at = bytes.size() - 2 - 5 - 1 - 1;
    ASSERT_EQ(version_8[linked_at], 3);
    version_8.erase(version_8.begin() + static_cast<std::ptrdiff_t>(linked_at));
    {
        FILE_VERSION version(8);
        CUP_SETTINGS read;
        ASSERT_TRUE(load(read, version_8));
        EXPECT_EQ(read.linked_stage_index, 255);
        EXPECT_EQ(read.get_fate_actions().get_count(), 1);
    }

    // Before version 3 the draw flags were one byte; cup actions then had a finish code
    // first and no side (the kind byte stays).
    BYTES version_2 = version_8;
    ASSERT_EQ(version_2[3 + 13], 0x12);
    version_2.erase(version_2.begin() + 3 + 14);
    // Removes the action's 4 bytes after its kind. Offsets from the end still hold because the
    // flag byte just erased lay in front.
    version_2.erase(version_2.end() - 2 - 4, version_2.end() - 2);
    const uint8_t old_action[] = {6, 0, 0, 0};
    version_2.insert(version_2.end() - 2, std::begin(old_action), std::end(old_action));
    {
        FILE_VERSION version(2);
        CUP_SETTINGS read;
        ASSERT_TRUE(load(read, version_2));
        EXPECT_EQ(read.get_round(0)->draw_flags, 0x12);
        EXPECT_EQ(read.get_round(0)->stage_name->get_unique_id(), cup_names::final);
        EXPECT_EQ(read.get_fate_actions().get(0)->finish_code, 6);
        EXPECT_EQ(read.get_fate_actions().get(0)->side, 2);
    }
}

// A load that fails leaves the target as it was: one round, one link and the other lists empty.
// Filling the target's lists directly while reading would break this.
TEST(CupSettings, ADamagedStreamFailsAndKeepsWhatWasThere)
{
    CUP_WORLD world;
    fill(world);
    const BYTES bytes = saved(world.settings);
    // Two rounds (the first with two offset and two TV dates), a link, a mapping, an
    // override, the linked index, then the five actions: 11, 8, 6, 5 and 6 bytes.
    const size_t links_at = 3 + (67 + 2 * 4 + 2 * 7) + 67;
    // A round with empty lists takes 67 bytes, an offset date 4 and a TV date 7. The links
    // therefore start at 159, the mappings at 168 and the first action's kind at 185, and the
    // whole stream is 223 bytes.
    const size_t mappings_at = links_at + 2 + 7;
    const size_t first_kind = mappings_at + 2 + 7 + 1 + 5 + 1 + 1;
    // Guards the offsets above: if a record changes size, the test stops here instead of damaging
    // some other byte.
    ASSERT_EQ(bytes.size(), first_kind + 11 + 8 + 6 + 5 + 6 + 2);
    ASSERT_EQ(bytes[first_kind], 51);

    struct CASE
    {
        const char *what;
        size_t at;
        std::vector<uint8_t> with;
    };
    // Kind 1 is one that league settings use and a cup's refuse. The count bytes are
    // little-endian: FF FF is -1 and 00 80 is -32768.
    const CASE cases[] = {
        {"an unknown fate kind", first_kind, {99}},
        {"a league fate kind", first_kind, {1}},
        {"a negative team-link count", links_at, {0xFF, 0xFF}},
        {"a negative tie-mapping count", mappings_at, {0x00, 0x80}},
    };
    for (const CASE &c : cases) {
        BYTES damaged = bytes;
        std::copy(c.with.begin(), c.with.end(), damaged.begin() + static_cast<std::ptrdiff_t>(c.at));
        CUP_SETTINGS read;
        auto builder = std::make_unique<CUP_ROUND>(2000, world.comp, read, &world.calendar);
        builder->add_to_settings();
        builder->add_team_league_link(1, 2, 3);
        EXPECT_FALSE(load(read, damaged)) << c.what;
        EXPECT_EQ(read.get_rounds().get_count(), 1) << c.what;
        EXPECT_EQ(read.get_team_links().get_count(), 1) << c.what;
        EXPECT_EQ(read.get_tie_mappings().get_count(), 0) << c.what;
        EXPECT_EQ(read.get_fate_overrides().get_count(), 0) << c.what;
        EXPECT_EQ(read.get_fate_actions().get_count(), 0) << c.what;
    }
    // Cut short anywhere, the load fails.
    for (size_t size = 0; size < bytes.size(); size += 7) {
        // Steps of 7 through 223 bytes end at 217, so the complete stream is never among the sizes
        // tried.
        CUP_SETTINGS read;
        EXPECT_FALSE(load(read, BYTES(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))))
            << size;
    }
}

// Each list takes 127 items, the largest number a signed byte can hold, and refuses the rest.
// Trying 130 gives three refusals for each list.
TEST(CupSettings, ListsStopAtWhatTheirCountsHold)
{
    CUP_WORLD world;
    auto round = world.builder();
    round->set_stage_name(cup_names::final);
    for (int32_t i = 0; i < 130; ++i) {
        round->add_offset_date(static_cast<int8_t>(i % 7), 1500, 1);
        round->add_tv_date(1, 1930, 6, 2, 1);
    }
    EXPECT_EQ(round->get_offset_dates().get_count(), 127);
    EXPECT_EQ(round->get_tv_dates().get_count(), 127);
    for (int32_t i = 0; i < 130; ++i) {
        round->add_to_settings();
        round->add_fate_override(0, 1, 1, 1);
    }
    for (int32_t i = 0; i < 130; ++i)
        world.settings.add_round_qualification(cup_names::final, 0, NEXT_STAGE_INFO(1));
    EXPECT_EQ(world.settings.get_rounds().get_count(), 127);
    EXPECT_EQ(world.settings.get_fate_overrides().get_count(), 127);
    EXPECT_EQ(world.settings.get_fate_actions().get_count(), 127);
    // A refused round leaves the builder where it was.
    EXPECT_EQ(round->round_index, 127);
    // Five lists overflow: offset dates, TV dates, rounds, overrides and fate actions. The check
    // asks for at least five reports and leaves the exact number open.
    EXPECT_GE(count_captured_reports("array access out of bounds"), 5);

    CUP_SETTINGS read;
    ASSERT_TRUE(load(read, saved(world.settings)));
    EXPECT_EQ(read.get_rounds().get_count(), 127);
    EXPECT_EQ(read.get_round(0)->get_tv_dates().get_count(), 127);
}

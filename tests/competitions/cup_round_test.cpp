/*
 * Tests the cup round builder, which collects dates, venue, legs and fate codes for one round and
 * copies them into the cup's settings when the round is added. The builder then moves on to the
 * next index, so one object describes several rounds in turn, and records such as tie mappings
 * belong to the round it stands at. Dates come from a template year, from today, from an earlier
 * round or from calendar templates that the test world supplies.
 */
#include "cup_world.h"

#include "competitions/calendar_year.h"
#include "competitions/rule_group_settings.h"

#include <gtest/gtest.h>

namespace {

// Leaves out the time slot, so tests can check the day and the kick-off separately.
bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() == b.get_year() && a.get_day_of_year() == b.get_day_of_year();
}

// The template-year date's place in the season: the same days from the reference Saturday.
QV_SHORT_DATE in_season(int32_t day_of_month, int32_t month, uint16_t template_year, uint16_t season)
{
    // Months count from 0, so 7 is August. For 5 August 2000 the distance is 217 days, or 31 whole
    // weeks, and adding it to the season's own reference Saturday keeps the weekday.
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, template_year, 0);
    return get_calendar_year_start(season).add_days(
        static_cast<int16_t>(date.get_days_since(get_calendar_year_start(template_year))));
}

} // namespace

TEST(CupRound, KickOffTimesAreQuarterHourSlots)
{
    // Slot 1 is 6:00 and each quarter of an hour adds one: 19:30 is 54 quarters later, which gives
    // 55. Times before 6:00 share slot 0.
    const struct
    {
        int32_t hhmm;
        uint8_t slot;
    } to_slot[] = {{1930, 55}, {1945, 56}, {559, 0}, {600, 1}, {1500, 37}};
    for (const auto &c : to_slot)
        EXPECT_EQ(get_kick_off_slot(c.hhmm), c.slot) << c.hhmm;
    // Slot 0 turns back into 0, so a time such as 5:59 does not survive the way there and back.
    const struct
    {
        uint8_t slot;
        int16_t hhmm;
    } to_time[] = {{55, 1930}, {0, 0}, {1, 600}, {56, 1945}};
    for (const auto &c : to_time)
        EXPECT_EQ(get_slot_kick_off(c.slot), c.hhmm) << int(c.slot);
}

TEST(CupRound, ANewRoundHoldsTheDefaults)
{
    CUP_WORLD world;
    auto first = world.builder();
    EXPECT_EQ(first->round_index, 0);
    // The year 1900 marks a date that has not been set; later tests use it to show that a call
    // changed nothing.
    EXPECT_EQ(first->draw_date.get_year(), 1900);
    EXPECT_EQ(first->fixture_kind, 3);
    EXPECT_EQ(first->venue_code, 1);
    EXPECT_EQ(first->legs, 1);
    EXPECT_EQ(first->days_between_legs, 7);
    EXPECT_EQ(first->second_leg_kick_off, 1930);
    EXPECT_EQ(first->substitution_rule, 1);
    EXPECT_EQ(first->winner_prize, -1);
    EXPECT_EQ(first->state, 1);
    // These are markers, not round numbers. On adding, 255 becomes the index of the following
    // round, while 254 is stored as 255.
    EXPECT_EQ(first->next_round_winner, 255);
    EXPECT_EQ(first->next_round_loser, 254);
    EXPECT_EQ(first->fixture_rules_index, 255);
    EXPECT_EQ(first->team_count, 0);
    EXPECT_EQ(first->tie_count, 0);
    EXPECT_EQ(first->new_entrants, 0);
    EXPECT_EQ(first->playoff_kick_off, 0);
    for (const int32_t side : {0, 1}) {
        EXPECT_EQ(first->get_place_codes(side).current, 255);
        EXPECT_EQ(first->get_place_codes(side).worst, 255);
    }
    first->add_to_settings();
    // A builder made later starts at the rounds already there.
    EXPECT_EQ(world.builder()->round_index, 1);
}

TEST(CupRound, AddingCopiesTheRoundAndMovesItsDates)
{
    CUP_WORLD world;
    auto round = world.builder();
    // The copy in the settings gets bit 0 added, 0x20 becoming 0x21, while the builder keeps 0x20
    // and so can be used for the next round unchanged.
    round->first_match_rules = 0x20;
    round->add_offset_date(0, 1500, 1);
    round->add_offset_date(2, 1945, 3);
    round->add_tv_date(1, 1930, 6, 2, 1);
    round->set_stage_name(cup_names::quarter_final);
    // Returns the number of rounds now present, which is also the builder's new index.
    EXPECT_EQ(round->add_to_settings(), 1);
    EXPECT_EQ(round->round_index, 1);
    // The date lists move to the stored round. If they stayed, the second round would take over
    // the first one's dates.
    EXPECT_EQ(round->get_offset_dates().get_count(), 0);
    EXPECT_EQ(round->get_tv_dates().get_count(), 0);
    // The builder's own rules stay as given.
    EXPECT_EQ(round->first_match_rules, 0x20);

    // Round 0 is a real target and must be kept, while 255 for the loser asks for the following
    // round, here 2.
    round->next_round_winner = 0;
    round->next_round_loser = 255;
    EXPECT_EQ(round->add_to_settings(), 2);

    const CUP_ROUND &first = *world.settings.get_round(0);
    EXPECT_EQ(first.round_index, 0);
    EXPECT_EQ(first.first_match_rules, 0x21);
    EXPECT_EQ(first.next_round_winner, 1);
    EXPECT_EQ(first.next_round_loser, 255);
    EXPECT_EQ(first.stage_name->get_unique_id(), cup_names::quarter_final);
    ASSERT_EQ(first.get_offset_dates().get_count(), 2);
    EXPECT_EQ(first.get_offset_dates().get(1).kick_off, 1945);
    ASSERT_EQ(first.get_tv_dates().get_count(), 1);
    EXPECT_EQ(first.get_tv_dates().get(0)->value, 6);
    // Given next rounds are kept; the loser's "following round" is the next index too.
    const CUP_ROUND &second = *world.settings.get_round(1);
    EXPECT_EQ(second.round_index, 1);
    EXPECT_EQ(second.next_round_winner, 0);
    EXPECT_EQ(second.next_round_loser, 2);
    EXPECT_EQ(second.get_offset_dates().get_count(), 0);
}

TEST(CupRound, FateCodesAndOverridesDefaultToTheCurrentCode)
{
    CUP_WORLD world;
    auto round = world.builder();
    // The arguments are side, current, worst and best. Here 255 and -1 both mean not given, so
    // worst and best fall back to the current code 3.
    round->set_fate_codes(1, 3, 255, -1);
    round->set_fate_codes(0, 2, 4, 1);
    EXPECT_EQ(round->get_place_codes(1).current, 3);
    EXPECT_EQ(round->get_place_codes(1).worst, 3);
    EXPECT_EQ(round->get_place_codes(1).best, 3);
    EXPECT_EQ(round->get_place_codes(0).worst, 4);
    EXPECT_EQ(round->get_place_codes(0).best, 1);
    round->add_to_settings();
    // The round just added has index 0, so this override belongs to round 1, the one now being
    // built. Its worst code of -1 falls back to 6.
    round->add_fate_override(2, 6, -1, 5);
    round->add_tie_mapping(0, 1, 3);
    round->add_team_league_link(5, 41, 2);
    const CUP_FATE_OVERRIDE &record = *world.settings.get_fate_overrides().get(0);
    EXPECT_EQ(record.round_index, 1);
    EXPECT_EQ(record.side, 2);
    EXPECT_EQ(record.current, 6);
    EXPECT_EQ(record.worst, 6);
    EXPECT_EQ(record.best, 5);
    const CUP_TIE_MAPPING &mapping = world.settings.get_tie_mappings().get(0);
    EXPECT_EQ(mapping.destination_round, 1);
    EXPECT_EQ(mapping.source_ties[1], 3);
    EXPECT_EQ(world.settings.get_team_links().get(0).source, 41);
}

TEST(CupRound, TemplateYearDatesMoveIntoTheSeason)
{
    CUP_WORLD world;
    auto round = world.builder();
    // Saturday 5 August 2000, 31 weeks after the 2000 reference Saturday.
    round->set_draw_date(1200, 5, 7, 2000, 0);
    EXPECT_TRUE(same_day(round->draw_date, in_season(5, 7, 2000, 2003)));
    // Weekdays run from 1 for Sunday to 7 for Saturday; the 0 passed above asks for no particular
    // day.
    EXPECT_EQ(round->draw_date.get_day_of_week(), 7);
    EXPECT_EQ(round->draw_date.get_slot(), get_kick_off_slot(1200));
    // Thursday 3 August snaps to that Saturday first.
    round->set_draw_date(1930, 3, 7, 2000, 7);
    EXPECT_TRUE(same_day(round->draw_date, in_season(5, 7, 2000, 2003)));
    EXPECT_EQ(round->draw_date.get_slot(), 55);

    // Without a time the rule group's kick-off for the weekday is taken.
    const RULE_GROUP_SETTINGS rules;
    // 9 August 2000 is a Wednesday, day 4, so the date need not move and the case is about the
    // kick-off time alone.
    round->set_match_date(-1, 9, 7, 2000, 4, false);
    EXPECT_EQ(round->match_date.get_day_of_week(), 4);
    EXPECT_EQ(round->match_date.get_slot(), get_kick_off_slot(rules.get_kick_off_time_for_weekday(4)));
    round->set_match_date(-1, 12, 7, 2000, 7, false);
    EXPECT_TRUE(same_day(round->match_date, in_season(12, 7, 2000, 2003)));
    EXPECT_EQ(round->match_date.get_slot(), get_kick_off_slot(rules.get_kick_off_time_for_weekday(7)));
}

TEST(CupRound, MatchDatesFromTodayLookForwardForTheWeekday)
{
    CUP_WORLD world;
    // Wednesday 1 October 2003, mid-afternoon.
    world.database.set_current_date(slot_date(1, 9, 2003, 40));
    auto round = world.builder();
    // The search starts two days ahead, on Friday the 3rd. Thursday the 2nd is therefore too early
    // and day 5 gives the 9th. Values that are no weekday, 0, 9 and -1, take the 3rd itself.
    const struct
    {
        int32_t weekday;
        int32_t day_of_month;
    } cases[] = {{6, 3}, {7, 4}, {1, 5}, {5, 9}, {0, 3}, {9, 3}, {-1, 3}};
    for (const auto &c : cases) {
        round->set_match_date(2000, 0, 0, 0, c.weekday, true);
        EXPECT_TRUE(same_day(round->match_date, slot_date(c.day_of_month, 9, 2003, 0))) << c.weekday;
        EXPECT_EQ(round->match_date.get_slot(), get_kick_off_slot(2000));
    }
}

TEST(CupRound, TheDrawCanFollowAnEarlierRound)
{
    CUP_WORLD world;
    auto round = world.builder();
    round->set_stage_name(cup_names::quarter_final);
    round->legs = 2;
    round->days_between_legs = 14;
    round->copy_match_date(slot_date(10, 8, 2003, 55));
    round->add_to_settings();
    round->set_stage_name(cup_names::semi_final);
    round->legs = 1;
    round->copy_match_date(slot_date(1, 10, 2003, 37));
    round->add_to_settings();

    // The quarter-final starts on 10 September and has a second leg 14 days later, on the 24th;
    // three days after that is the 27th. Counting from the first leg would put the draw before the
    // return match.
    round->set_draw_date_after_round(1200, cup_names::quarter_final, 3);
    EXPECT_TRUE(same_day(round->draw_date, slot_date(27, 8, 2003, 0)));
    EXPECT_EQ(round->draw_date.get_slot(), get_kick_off_slot(1200));
    // A name of -1 means the last round added. The semi-final has one leg on 1 November, so no gap
    // is added and the draw falls on the 3rd.
    round->set_draw_date_after_round(0, -1, 2);
    EXPECT_TRUE(same_day(round->draw_date, slot_date(3, 10, 2003, 0)));
    EXPECT_EQ(round->draw_date.get_slot(), 0);
    const QV_DATE before = round->draw_date;
    round->set_draw_date_after_round(1200, cup_names::final, 1);
    // No round is called final, so the earlier draw date stays, time included.
    EXPECT_EQ(round->draw_date.get_value(), before.get_value());

    // Of two rounds with the name, the later one.
    round->set_stage_name(cup_names::quarter_final);
    round->copy_match_date(slot_date(1, 11, 2003, 37));
    round->add_to_settings();
    round->set_draw_date_after_round(1200, cup_names::quarter_final, 0);
    EXPECT_TRUE(same_day(round->draw_date, slot_date(1, 11, 2003, 0)));

    // With no rounds there is nothing to follow.
    CUP_SETTINGS empty;
    CUP_ROUND alone(2000, world.comp, empty, &world.calendar);
    alone.set_draw_date_after_round(1200, -1, 2);
    EXPECT_EQ(alone.draw_date.get_year(), 1900);
}

TEST(CupRound, TemplatesGiveTheLegsAndTheVenue)
{
    CUP_WORLD world;
    // The key is a template id with a number inside it; the value is a date with its kind byte,
    // which becomes the venue code unless it is 0.
    world.calendar.templates[{5, 0}] = {slot_date(17, 8, 2003, 55), 3};
    world.calendar.templates[{5, 1}] = {slot_date(1, 9, 2003, 56), 0};
    world.calendar.templates[{6, 0}] = {slot_date(5, 10, 2003, 37), 0};
    world.calendar.templates[{6, 3}] = {slot_date(12, 10, 2003, 37), 2};
    world.calendar.templates[{6, 4}] = {slot_date(15, 10, 2003, 57), 0};
    auto round = world.builder();

    // The first pair gives the match and the second the return leg: 17 September to 1 October is
    // 14 days, and slot 56 is 19:45.
    round->set_match_dates_from_template(5, 0, 5, 1);
    EXPECT_EQ(round->match_date.get_value(), slot_date(17, 8, 2003, 55).get_value());
    EXPECT_EQ(round->venue_code, 3);
    EXPECT_EQ(round->days_between_legs, 14);
    EXPECT_EQ(round->second_leg_kick_off, 1945);

    // A kind byte of 0 keeps the venue code; no second id keeps the gap.
    round->set_match_dates_from_template(6, 0, -1, 0);
    EXPECT_EQ(round->match_date.get_value(), slot_date(5, 10, 2003, 37).get_value());
    EXPECT_EQ(round->venue_code, 3);
    EXPECT_EQ(round->days_between_legs, 14);

    // No template changes nothing, nor does a missing second one change the gap.
    round->set_match_dates_from_template(9, 0, 5, 1);
    EXPECT_EQ(round->match_date.get_value(), slot_date(5, 10, 2003, 37).get_value());
    round->set_match_dates_from_template(5, 0, 9, 1);
    EXPECT_EQ(round->days_between_legs, 14);

    // Replays use numbers 3 and 4 of the template: 12 to 15 November gives a gap of 3 days, and
    // slot 57 gives 20:00.
    round->set_replay_dates_from_template(6);
    EXPECT_EQ(round->match_date.get_value(), slot_date(12, 10, 2003, 37).get_value());
    EXPECT_EQ(round->venue_code, 2);
    EXPECT_EQ(round->days_between_legs, 3);
    EXPECT_EQ(round->second_leg_kick_off, 2000);
}

TEST(CupRound, OffsetDatesFromTemplatesStopAtTheFirstGap)
{
    CUP_WORLD world;
    world.calendar.templates[{8, 0}] = {slot_date(10, 5, 2004, 55), 3};
    world.calendar.templates[{8, 1}] = {slot_date(11, 5, 2004, 49), 4};
    world.calendar.templates[{8, 2}] = {slot_date(12, 5, 2004, 55), 4};
    world.calendar.templates[{8, 4}] = {slot_date(14, 5, 2004, 55), 4};
    auto round = world.builder();

    // Without the base template nothing is added, even for the numbers listed after it, since
    // offsets are counted from its date.
    round->add_offset_dates_from_template(9, 0, {1, 2, -1});
    EXPECT_EQ(round->get_offset_dates().get_count(), 0);
    EXPECT_EQ(round->match_date.get_year(), 1900);

    // The base date counts as offset 0, followed by numbers 1 and 2. Number 3 is missing and ends
    // the run, so 4 is not used although it exists; -1 closes the list.
    round->add_offset_dates_from_template(8, 0, {1, 2, 3, 4, -1});
    EXPECT_EQ(round->match_date.get_value(), slot_date(10, 5, 2004, 55).get_value());
    EXPECT_EQ(round->venue_code, 3);
    const OFFSET_DATE_LIST &offsets = round->get_offset_dates();
    ASSERT_EQ(offsets.get_count(), 3);
    const struct
    {
        uint8_t venue;
        int8_t days;
        // Kick-offs are stored as clock times, not slots: slot 49 is 48 quarters after 6:00, which
        // gives 1800.
        int16_t kick_off;
    } expected[] = {{3, 0, 1930}, {4, 1, 1800}, {4, 2, 1930}};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(offsets.get(i).venue_code, expected[i].venue) << i;
        EXPECT_EQ(offsets.get(i).day_offset, expected[i].days) << i;
        EXPECT_EQ(offsets.get(i).kick_off, expected[i].kick_off) << i;
    }
}

/*
 * Checks the editable state behind a tactics screen: the sheet, a summary per selected player, the
 * planned substitution pairs and the undo list. Before a match the figures come from the
 * summaries; once match statistics are attached to an unlocked copy they come from the match's
 * record, and substitutions begin to fill pairs and hand places on. Such changes arrive in two
 * ways, from the match through process_tactical_change and from the user through substitute or
 * take_off_injured. Tests compare the whole working state before and after to show that a refused
 * change left nothing behind. A further test builds an edit session from a live match.
 */
#include "match/ts_tactics_details.h"

#include "match_world.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/position_mask.h"
#include "database/record_lookup.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_server.h"
#include "match/match_session.h"
#include "match/match_stats.h"
#include "match/match_tactic_edit_session.h"
#include "match/match_team.h"
#include "match/tactic_change.h"
#include "widgets/dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A copy whose 23 slots hold players of a small world, each summary naming its player;
// match mode is one call away.
struct DETAILS_FIXTURE
{
    // Declared first and so destroyed last: the world and the statistics outlive the details that
    // refer to them.
    MATCH_WORLD world;
    MATCH_STATS stats;
    TS_TACTICS_DETAILS details;
    int32_t persons[TS_TACTICS_DETAILS::slot_count] = {};

    DETAILS_FIXTURE()
    {
        for (int32_t slot = 0; slot < TS_TACTICS_DETAILS::slot_count; ++slot) {
            PERSON *person = world.add_person(person_kinds::actual_player);
            persons[slot] = person->get_index();
            details.working.info.set_selected_player(slot, persons[slot]);
            details.working.players[slot].person = person;
            // The first eleven fill the place with their own number; 255 marks a man without a
            // place.
            details.working.players[slot].formation_slot = slot < 11 ? uint8_t(slot) : uint8_t(255);
            // Only the away side gets the persons. The home side stays blank, so a figure read
            // from the wrong side would show.
            stats.sides[1].players[slot].person = persons[slot];
        }
        details.working.info.tactic = TACTICS(3);
    }

    // The away side in a match; substitutions allowed as given.
    void enter_match(uint8_t allowed = 3)
    {
        details.side = 1;
        details.substitutions_allowed = allowed;
        // Attaching the statistics is what starts match mode, as long as lock_value is still -1.
        details.set_match_stats(&stats);
    }

    // A reference into the record the details read, so a test can change the match after
    // enter_match and see the effect at once.
    MATCH_PLAYER_STATS &match_player(int32_t slot) { return stats.sides[1].players[slot]; }
};

TEST(TsTacticsDetails, ANewCopyIsBeforeAMatchAndItsElevenFillTheirOwnPlaces)
{
    TS_TACTICS_DETAILS details;
    EXPECT_FALSE(details.is_match_mode());
    for (int32_t slot = 0; slot < TS_TACTICS_DETAILS::slot_count; ++slot) {
        // No place reads as -1 here, although the summaries store it as 255.
        EXPECT_EQ(details.get_formation_slot(uint8_t(slot)), slot < 11 ? slot : -1) << slot;
        EXPECT_EQ(details.working.info.get_selected_player(slot), -1);
    }
    for (const TS_SUBSTITUTION &pair : details.working.substitutions)
        EXPECT_EQ(pair, TS_SUBSTITUTION());
    EXPECT_EQ(details.working.count_planned_substitutions(), 0);
    // Statistics alone do not make a match while the copy is locked.
    MATCH_STATS stats;
    // Unlocked is -1, so 0 is a lock like any other value.
    details.lock_value = 0;
    details.set_match_stats(&stats);
    EXPECT_FALSE(details.is_match_mode());
    details.lock_value = -1;
    EXPECT_TRUE(details.is_match_mode());
}

TEST(TsTacticsDetails, ASubstitutionFromTheMatchFillsTheFirstFreePairOnlyDuringAMatch)
{
    DETAILS_FIXTURE f;
    // The man going off comes first: 3 leaves and 14 comes on. The helper pair_of takes the two
    // the other way round.
    const SUBSTITUTION record(3, 14);
    const TS_TACTICS_DETAILS_INFO before = f.details.working;
    f.details.process_tactical_change(&record);
    EXPECT_EQ(f.details.working, before) << "before a match nothing changes";

    f.enter_match();
    f.details.working.substitutions[0].brought_on = 255;
    f.details.working.substitutions[0].taken_off = 8; // an injured man leaving: not free
    f.details.process_tactical_change(&record);
    // Pair 0 brings nobody on but names a man leaving, which is enough to make it used, so the
    // record lands in pair 1.
    EXPECT_EQ(f.details.working.substitutions[1].brought_on, 14);
    EXPECT_EQ(f.details.working.substitutions[1].taken_off, 3);
    // The place moves with the substitution: slot 3 drops to 255 and slot 14 takes over place 3.
    EXPECT_EQ(f.details.working.players[3].formation_slot, 255);
    EXPECT_EQ(f.details.working.players[14].formation_slot, 3);
    EXPECT_EQ(f.details.get_formation_slot(14), 3);
    EXPECT_EQ(f.details.get_formation_slot(3), -1);

    // A substitute who goes off again hands his place on, not his squad slot.
    const SUBSTITUTION again(14, 16);
    // Slot 14 holds place 3 by now, so that is what slot 16 receives, not 14.
    f.details.process_tactical_change(&again);
    EXPECT_EQ(f.details.working.players[16].formation_slot, 3);

    // An injured man's leaving, and records no side of the copy can place, change nothing.
    const TS_TACTICS_DETAILS_INFO planned = f.details.working;
    const PLAYER_INJURED injured(5);
    f.details.process_tactical_change(&injured);
    f.details.process_tactical_change(nullptr);
    EXPECT_EQ(f.details.working, planned);
    EXPECT_TRUE(get_captured_reports().empty());

    // Both numbers are the first past their range: 23 after the selected players, 11 after the
    // places on the pitch. The two records share one warning, which is why it is counted twice.
    const SUBSTITUTION beyond(3, 23);
    PLAYER_TACTICS_CHANGE no_position;
    no_position.position = 11;
    TACTIC_CHANGE unknown(9);
    f.details.process_tactical_change(&beyond);
    f.details.process_tactical_change(&no_position);
    EXPECT_EQ(count_captured_reports("Tactics details : process_tactical_change() - Invalid player index"), 2);
    f.details.process_tactical_change(&unknown);
    EXPECT_EQ(count_captured_reports("Tactics details : process_tactical_change() - Invalid tactical change type"), 1);
    EXPECT_EQ(f.details.working, planned);

    // With every pair in use a further substitution is dropped.
    for (TS_SUBSTITUTION &pair : f.details.working.substitutions) {
        // Any values other than the defaults will do; they only have to make the pair count as
        // used.
        pair.brought_on = 20;
        pair.taken_off = 2;
    }
    const TS_TACTICS_DETAILS_INFO full = f.details.working;
    f.details.process_tactical_change(&record);
    EXPECT_EQ(f.details.working, full);
}

TEST(TsTacticsDetails, ChangesOfInstructionsAndRolesReachTheWorkingTactic)
{
    DETAILS_FIXTURE f;
    f.enter_match();
    PLAYER_TACTICS_CHANGE player;
    player.position = 4;
    // Slot 7's tactics are sent as the new ones for slot 4. The check that follows makes sure the
    // two differ, since otherwise a change that was never applied would pass unnoticed.
    f.details.working.info.tactic.get_player_tactics(7, player.player_tactics);
    ASSERT_NE(f.details.working.info.tactic.get_position_flags(4), player.player_tactics.position_flags);
    TACTIC_ROLES_CHANGE roles;
    // Roles hold person numbers, not slots, so the number is taken from the fixture's list.
    roles.roles.captain = f.persons[9];
    ASSERT_TRUE(roles.roles.insert_set_piece_taker(set_piece_kinds::penalty, -1, f.persons[10]));
    f.details.process_tactical_change(&player);
    f.details.process_tactical_change(&roles);
    PLAYER_TACTICS now;
    f.details.working.info.tactic.get_player_tactics(4, now);
    EXPECT_EQ(now.position_flags, player.player_tactics.position_flags);
    EXPECT_EQ(now.instructions, player.player_tactics.instructions);
    EXPECT_EQ(f.details.working.info.roles, roles.roles);
    EXPECT_EQ(f.details.get_captain(), find_person_at(f.persons[9]));
}

TEST(TsTacticsDetails, UndoKeepsOnlyChangedStatesAndGivesThemBackNewestFirst)
{
    DETAILS_FIXTURE f;
    EXPECT_FALSE(f.details.undo());
    f.details.push_undo_if_changed();
    // The state is the same as the one just saved, so the second call adds nothing and the count
    // stays at 1.
    f.details.push_undo_if_changed();
    EXPECT_EQ(f.details.get_undo_count(), 1);
    const TS_TACTICS_DETAILS_INFO saved = f.details.working;

    ASSERT_TRUE(f.details.set_captain(6));
    f.details.working.players[6].sent_off = 1;
    // The captain makes the difference here. The sent-off mark set above does not count in the
    // comparison, which is also why the restored state can equal the saved one with the mark still
    // set.
    EXPECT_NE(f.details.working, saved);
    EXPECT_TRUE(f.details.undo());
    EXPECT_EQ(f.details.working, saved);
    EXPECT_EQ(f.details.working.info.roles.captain, -1);
    EXPECT_EQ(f.details.working.players[6].sent_off, 1) << "the match's marks stay";
    // Undo takes the state off the list, so a second call has nothing to give back and answers
    // false.
    EXPECT_EQ(f.details.get_undo_count(), 0);
    EXPECT_FALSE(f.details.undo());
}

TEST(TsTacticsDetails, AStateCopiesAPlayersFiguresOnlyWhenTheSourceNamesOne)
{
    DETAILS_FIXTURE f;
    TS_TACTICS_DETAILS_INFO target;
    // Slot 2 has a person in the source and slot 4 has none. That decides whether these goals are
    // overwritten: slot 2 goes from 7 to 3, while slot 4 keeps its 8. The booked mark stays with
    // the target in either case.
    target.players[2].goals = 7;
    target.players[2].booked = 1;
    target.players[4].goals = 8;
    f.details.working.players[2].goals = 3;
    f.details.working.players[2].booked = 0;
    f.details.working.players[4].person = nullptr;
    f.details.working.players[4].goals = 1;
    f.details.working.edited = 1;
    f.details.working.substitutions_counted = 2;
    target = f.details.working;
    EXPECT_EQ(target.players[2].goals, 3);
    EXPECT_EQ(target.players[2].booked, 1);
    EXPECT_EQ(target.players[4].person, nullptr);
    EXPECT_EQ(target.players[4].goals, 8);
    EXPECT_EQ(target.edited, 1);
    EXPECT_EQ(target.substitutions_counted, 2);
    // The edited flag is no difference; the counted substitutions are.
    target.edited = 0;
    target.players[4] = f.details.working.players[4];
    EXPECT_EQ(target, f.details.working);
    target.substitutions_counted = 3;
    EXPECT_NE(target, f.details.working);
}

TEST(TsTacticsDetails, SlotFiguresComeFromTheMatchDuringItAndFromTheSummariesBefore)
{
    DETAILS_FIXTURE f;
    TS_PLAYER &summary = f.details.working.players[5];
    summary.average_rating = 7.25;
    summary.goals = 4;
    summary.condition = 93;
    summary.injured = 1;
    summary.squad_number = 21;
    f.details.working.info.set_selected_player(6, -1);

    EXPECT_EQ(f.details.get_rating(5), 7.25);
    EXPECT_EQ(f.details.get_goals(5), 4);
    EXPECT_EQ(f.details.get_condition(5), 93);
    EXPECT_TRUE(f.details.is_injured(5));
    EXPECT_EQ(f.details.get_squad_number(5), 21);
    EXPECT_EQ(f.details.get_minute_taken_off(5), 0);
    EXPECT_FALSE(f.details.has_been_taken_off(5));
    // An empty slot answers -1 for rating and goals but 0 for condition.
    EXPECT_EQ(f.details.get_rating(6), -1.0);
    EXPECT_EQ(f.details.get_goals(6), -1);
    EXPECT_EQ(f.details.get_condition(6), 0);

    // A locked copy differs from an empty slot in one figure: goals read 0, not -1.
    f.details.lock_value = 2; // locked: no figures
    EXPECT_EQ(f.details.get_rating(5), -1.0);
    EXPECT_EQ(f.details.get_goals(5), 0);
    EXPECT_EQ(f.details.get_condition(5), 0);
    EXPECT_FALSE(f.details.is_injured(5));
    f.details.lock_value = -1;

    f.enter_match();
    MATCH_PLAYER_STATS &player = f.match_player(5);
    player.rating = 8;
    player.goals = 1;
    // Passed on as it stands, below zero included.
    player.condition = -3;
    player.yellow_cards = 1;
    player.minute_sent_off = 70;
    player.squad_number = 9;
    EXPECT_EQ(f.details.get_rating(5), 8.0);
    EXPECT_EQ(f.details.get_goals(5), 1);
    EXPECT_EQ(f.details.get_condition(5), -3);
    // The summary still says injured, but during a match only the record counts, and it has no
    // minute of injury for him.
    EXPECT_FALSE(f.details.is_injured(5));
    EXPECT_TRUE(f.details.is_booked(5));
    EXPECT_TRUE(f.details.is_sent_off(5));
    EXPECT_EQ(f.details.get_minute_sent_off(5), 70);
    EXPECT_EQ(f.details.get_squad_number(5), 9);

    // A planned change shows as minute 255 until the match makes it.
    f.details.working.substitutions[0].brought_on = 12;
    f.details.working.substitutions[0].taken_off = 2;
    // Pair 0 takes 2 off for 12, and the match has not yet noted a minute for either.
    EXPECT_EQ(f.details.get_minute_taken_off(2), 255);
    EXPECT_EQ(f.details.get_minute_brought_on(12), 255);
    EXPECT_TRUE(f.details.has_been_taken_off(2));
    EXPECT_EQ(f.details.find_planned_substitution(2), 0);
    // The search goes by the man taken off, so the one coming on is not found.
    EXPECT_EQ(f.details.find_planned_substitution(12), -1);
    // Once the record holds a real minute it replaces the 255.
    f.match_player(2).minute_taken_off = 60;
    f.match_player(12).minute_brought_on = 60;
    EXPECT_EQ(f.details.get_minute_taken_off(2), 60);
    EXPECT_EQ(f.details.get_minute_brought_on(12), 60);

    // A side the record does not have reads as nothing rather than out of it.
    f.details.side = 255;
    EXPECT_EQ(f.details.get_rating(5), -1.0);
    EXPECT_FALSE(f.details.is_player_on_pitch(3));
}

TEST(TsTacticsDetails, SlotTextsAndTheCaptain)
{
    DETAILS_FIXTURE f;
    // Old content in the text shows whether a call with nothing to say clears it.
    RAW_STRING text("left over");
    f.details.working.info.set_selected_player(6, -1);
    f.details.get_morale_text(6, text);
    EXPECT_EQ(text_of(text), "Unknown");
    f.details.get_morale_text(23, text);
    EXPECT_EQ(text_of(text), "Unknown");
    f.details.working.players[5].morale = 16;
    f.details.get_morale_text(5, text);
    EXPECT_EQ(text_of(text), "Very Good");

    f.details.get_person_text(6, text, "surname");
    EXPECT_TRUE(text.is_empty());
    f.details.get_person_text(5, text, "surname");
    RAW_STRING expected("<%person#1-surname>");
    // Built from the same markup with the same person, so the check does not depend on the name
    // the world gave him.
    expected.insert_client(1, find_person_at(f.persons[5]));
    EXPECT_EQ(text_of(text), text_of(expected));
    f.details.get_person_text(int32_t(-1), text, nullptr);
    EXPECT_TRUE(text.is_empty());

    f.details.working.players[5].positions = position_flags::defender | position_flags::left;
    f.details.get_position_text(5, text, false);
    RAW_STRING mask;
    POSITION_MASK(position_flags::defender | position_flags::left).get_text(mask, "short");
    EXPECT_EQ(text_of(text), text_of(mask));
    f.details.get_position_text(6, text, true);
    EXPECT_TRUE(text.is_empty());

    // A substitute's position is his bench place until he is on.
    STRING bench;
    f.details.working.info.tactic.get_position_string(14, bench, "");
    f.details.get_tactic_position_text(14, text, "");
    EXPECT_EQ(text_of(text), text_of(bench));

    EXPECT_EQ(f.details.get_captain(), nullptr);
    // Slot 6 is empty, so there is nobody to appoint. Appointing the same man twice is also
    // answered with false, because nothing changes.
    EXPECT_FALSE(f.details.set_captain(6));
    EXPECT_TRUE(f.details.set_captain(4));
    EXPECT_FALSE(f.details.set_captain(4));
    EXPECT_EQ(f.details.get_captain(), find_person_at(f.persons[4]));
    EXPECT_EQ(f.details.get_selected_person(4), f.details.get_captain());
    // A captain no longer among the 23 is nobody's.
    f.details.working.info.set_selected_player(4, -1);
    // The roles still hold his number, but he is looked for among the selected players and not
    // found.
    EXPECT_EQ(f.details.get_captain(), nullptr);
}

TEST(TsTacticsDetails, AnUnavailableLightPlayerLeavesTheSelection)
{
    DETAILS_FIXTURE f;
    auto *light = dynamic_cast<VIRTUAL_PLAYER *>(f.world.add_person(person_kinds::virtual_player));
    auto *available = dynamic_cast<VIRTUAL_PLAYER *>(f.world.add_person(person_kinds::virtual_player));
    ASSERT_NE(light, nullptr);
    ASSERT_NE(available, nullptr);
    // The flag shares the code with the position. The second player has the same position without
    // the flag, so the flag alone must decide who is dropped.
    light->set_position_code(VIRTUAL_PLAYER::unavailable | 0x09);
    available->set_position_code(0x09);
    f.details.working.info.set_selected_player(12, light->get_index());
    f.details.working.info.set_selected_player(13, available->get_index());
    f.details.drop_unavailable_players();
    EXPECT_EQ(f.details.working.info.get_selected_player(12), -1);
    EXPECT_EQ(f.details.working.info.get_selected_player(13), available->get_index());
    EXPECT_EQ(f.details.working.info.get_selected_player(11), f.persons[11]);
}

TEST(TsPlayerSummary, TheMatchsMarksAreNoDifference)
{
    TS_PLAYER a;
    a.goals = 2;
    a.recent_ratings.assign_text("7-8");
    TS_PLAYER b = a;
    b.sent_off = 1;
    b.booked = 1;
    EXPECT_EQ(a, b);
    b.recent_ratings.assign_text("7-9");
    EXPECT_NE(a, b);
    // Starts again from an equal summary, so the formation slot is the one difference left.
    b = a;
    b.formation_slot = 4;
    EXPECT_NE(a, b);
}

class STAND_IN_MATCH_SERVER : public MATCH_SERVER
{
public:
    // Answers no match: the one used in the test is handed directly to the session below.
    MATCH *create_live_match(const FIXTURE_ID &) override { return nullptr; }
    bool write_probe_reply(MESSAGE &) override { return true; }
};

// Hands out the match it was given. It holds a plain pointer and frees nothing, so the test has to
// keep the match alive for as long as the session is used.
class LIVE_SESSION : public MATCH_SESSION
{
public:
    LIVE_SESSION(MATCH_SERVER &server, MATCH *match)
        : MATCH_SESSION(server, FIXTURE_ID(), 1, nullptr, -1), match(match)
    {
    }
    MATCH *get_match() const override { return match; }
    MATCH *match;
};

// The record a live match keeps for a human's edits is built from the side he manages,
// with every player's summary and the match's marks.
TEST(MatchTacticEditSession, TakesTheSideTheManagerRunsFromTheMatch)
{
    MATCH_WORLD world;
    std::unique_ptr<MATCH> match = world.start_league_match();
    ASSERT_NE(match, nullptr);
    PERSON *home_manager = world.add_person(person_kinds::actual_non_player);
    PERSON *away_manager = world.add_person(person_kinds::actual_non_player);
    auto *home = dynamic_cast<TEAM *>(match->teams[0]->team);
    ASSERT_NE(home, nullptr);
    // Only the home manager is tied to a team. The away manager is set on neither, yet the session
    // made for him takes side 1.
    home->set_manager(home_manager);
    MATCH_PLAYER *booked = match->teams[1]->players[4];
    ASSERT_NE(booked, nullptr);
    ASSERT_NE(booked->match_stats, nullptr);
    booked->match_stats->yellow_cards = 1;
    booked->pitch_status = pitch_statuses::sent_off;

    STAND_IN_MATCH_SERVER server;
    LIVE_SESSION session(server, match.get());
    const MATCH_TACTIC_EDIT_SESSION at_home(home_manager, &session, 41);
    EXPECT_EQ(at_home.team, home);
    EXPECT_EQ(at_home.manager, home_manager);
    EXPECT_EQ(at_home.value, 41);

    const MATCH_TACTIC_EDIT_SESSION away(away_manager, &session, 0);
    const MATCH_TEAM &side = *match->teams[1];
    EXPECT_EQ(away.team, side.team);
    EXPECT_EQ(away.working.tactic, *side.manager->get_tactics());
    EXPECT_EQ(away.working.roles, *side.manager->get_set_piece_takers());
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        // The match list may be shorter than the 23 slots. The length is checked before the array
        // is read, and the slots beyond it count as empty.
        const MATCH_PLAYER *player = slot < match->list_size ? side.players[slot] : nullptr;
        PERSON *person = player ? player->get_person() : nullptr;
        EXPECT_EQ(away.working.get_selected_player(slot), person ? person->get_index() : -1) << slot;
        EXPECT_EQ(away.players[slot].person, PERSON::as_player(person)) << slot;
        if (player) {
            EXPECT_EQ(away.players[slot].formation_slot, uint8_t(player->formation_slot)) << slot;
        }
    }
    EXPECT_EQ(away.players[4].sent_off, 1);
    EXPECT_EQ(away.players[4].booked, 1);
    EXPECT_EQ(away.players[5].sent_off, 0);
    // Nothing has been edited yet, so the starting copy and the working one agree.
    EXPECT_EQ(away.starting, away.working);

    // Without a session there is no match to take a side from. The record is still usable and
    // accepts substitutions, here checked on the pair at index 10.
    MATCH_TACTIC_EDIT_SESSION record(away_manager, nullptr, 0);
    EXPECT_EQ(record.team, nullptr);
    TS_SUBSTITUTION pairs[MATCH_TACTIC_EDIT_SESSION::substitution_count];
    pairs[10].brought_on = 15;
    pairs[10].taken_off = 255;
    record.set_substitutions(pairs);
    EXPECT_EQ(record.substitutions[10], pairs[10]);
}

} // namespace

namespace {

TS_SUBSTITUTION pair_of(uint8_t brought_on, uint8_t taken_off)
{
    TS_SUBSTITUTION pair;
    pair.brought_on = brought_on;
    pair.taken_off = taken_off;
    return pair;
}

// Every change the rules refuse leaves the working state as it was.
struct RULES_FIXTURE : DETAILS_FIXTURE
{
    // True when substitute said no and the working state is unchanged. A state that did change is
    // reported here with the two slots. The comparison passes over the edited flag and the match's
    // marks, so a change to those would not be noticed.
    bool refused(uint8_t a, uint8_t b)
    {
        const TS_TACTICS_DETAILS_INFO before = details.working;
        const bool answer = details.substitute(a, b);
        EXPECT_EQ(details.working, before) << int(a) << " onto " << int(b);
        return !answer;
    }
    // Gives the latest dialog, whichever call raised it, so read it straight after the refusal it
    // belongs to.
    std::string last_dialog() const
    {
        return text_of(get_last_ok_dialog_title()) + " / " + text_of(get_last_ok_dialog_text());
    }
};

TEST(TsSubstitutionRules, BeforeAMatchADragSwapsTwoStartersPositionsAndNothingElse)
{
    RULES_FIXTURE f;
    const uint16_t second = f.details.working.info.tactic.get_position_flags(2);
    const uint16_t seventh = f.details.working.info.tactic.get_position_flags(7);
    // With equal codes a swap would look the same as no swap.
    ASSERT_NE(second, seventh);
    EXPECT_TRUE(f.details.substitute(2, 7));
    EXPECT_EQ(f.details.working.info.tactic.get_position_flags(2), seventh);
    EXPECT_EQ(f.details.working.info.tactic.get_position_flags(7), second);

    const TS_TACTICS_DETAILS_INFO before = f.details.working;
    // With a substitute involved, a drag before the match is accepted and changes nothing; no pair
    // is planned for it.
    EXPECT_TRUE(f.details.substitute(2, 15));
    EXPECT_TRUE(f.details.substitute(15, 12));
    EXPECT_EQ(f.details.working, before);
    EXPECT_TRUE(f.details.can_substitute());
    EXPECT_EQ(f.details.find_planned_substitution(2), -1);

    // The same slot twice is refused quietly, while a slot outside the 23 is refused with a
    // report.
    EXPECT_TRUE(f.refused(2, 2));
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_TRUE(f.refused(2, 23));
    EXPECT_EQ(count_captured_reports("substitute - invalid index"), 1);
    EXPECT_FALSE(f.details.is_player_on_pitch(23));
    EXPECT_EQ(count_captured_reports("TS_TACTICS_DETAILS::is_player_on_pitch - invalid index, ignore."), 1);
    EXPECT_TRUE(f.details.is_player_on_pitch(10));
    EXPECT_FALSE(f.details.is_player_on_pitch(11));

    f.details.lock_value = 0;
    EXPECT_FALSE(f.details.can_substitute());
}

TEST(TsSubstitutionRules, TheLimitCountsPlannedPairsAndADialogRefusesTheNext)
{
    RULES_FIXTURE f;
    f.enter_match(3);
    EXPECT_TRUE(f.details.substitute(1, 12));
    EXPECT_TRUE(f.details.substitute(13, 2)) << "either way round, the substitute comes on";
    EXPECT_EQ(f.details.working.substitutions[1], pair_of(13, 2));
    EXPECT_TRUE(f.details.substitute(3, 14));
    EXPECT_EQ(f.details.working.count_planned_substitutions(), 3);
    EXPECT_FALSE(f.details.can_substitute());
    // Three pairs are planned and three are allowed, so the fourth is refused although both men
    // could otherwise take part.
    EXPECT_TRUE(f.refused(4, 15));
    EXPECT_EQ(f.last_dialog(), "Substitution / You cannot make any more substitutions.");

    // The places changed with the pairs: the substitutes fill them.
    EXPECT_EQ(f.details.get_formation_slot(14), 3);
    EXPECT_EQ(f.details.get_formation_slot(3), -1);
    EXPECT_TRUE(f.details.is_player_on_pitch(14));
    EXPECT_FALSE(f.details.is_player_on_pitch(3));
    // Two men on the pitch swap their positions, a planned substitute among them.
    const uint16_t third = f.details.working.info.tactic.get_position_flags(3);
    const uint16_t fifth = f.details.working.info.tactic.get_position_flags(5);
    // Slot 14 fills place 3, so the codes that trade are those of places 3 and 5, not of place 14.
    EXPECT_TRUE(f.details.substitute(14, 5));
    EXPECT_EQ(f.details.working.info.tactic.get_position_flags(3), fifth);
    EXPECT_EQ(f.details.working.info.tactic.get_position_flags(5), third);
    // A man planned off cannot come on again, whatever the limit.
    f.details.substitutions_allowed = 5;
    EXPECT_TRUE(f.refused(4, 3));
}

TEST(TsSubstitutionRules, ASubstituteOfAPlannedSubstituteReplacesTheManFirstTakenOff)
{
    RULES_FIXTURE f;
    f.enter_match(3);
    const uint16_t position = f.details.working.info.tactic.get_position_flags(5);
    EXPECT_TRUE(f.details.substitute(5, 14));
    EXPECT_EQ(f.details.get_player_for_position(position), 14);
    EXPECT_TRUE(f.details.substitute(14, 16));
    EXPECT_EQ(f.details.working.count_planned_substitutions(), 1);
    // The pair (14, 5) is rewritten to (16, 5). No second pair for 14 is added, so the plan still
    // uses up one substitution, and the place handed on is 5.
    EXPECT_EQ(f.details.working.substitutions[0], pair_of(16, 5));
    for (int32_t i = 1; i < TS_TACTICS_DETAILS_INFO::pair_count; ++i)
        EXPECT_EQ(f.details.working.substitutions[i], TS_SUBSTITUTION()) << i;
    EXPECT_EQ(f.details.get_formation_slot(16), 5);
    EXPECT_EQ(f.details.get_formation_slot(14), -1);
    EXPECT_FALSE(f.details.is_player_on_pitch(14));
    EXPECT_EQ(f.details.get_player_for_position(position), 16);
}

TEST(TsSubstitutionRules, SentOffAndStrandedInjuredPlayersTakeNoPart)
{
    RULES_FIXTURE f;
    f.enter_match(3);
    // Any minute other than 0 counts as having happened, so minute 1 for slot 15 is enough.
    f.match_player(3).minute_sent_off = 30;
    f.match_player(15).minute_sent_off = 1; // sent off from the bench
    f.match_player(17).minute_injured = 10; // hurt warming up: no place to come on to
    EXPECT_TRUE(f.refused(3, 14));
    EXPECT_TRUE(f.refused(14, 3));
    EXPECT_TRUE(f.refused(4, 15));
    EXPECT_TRUE(f.refused(4, 17));
    EXPECT_TRUE(f.refused(17, 4));
    // Neither man on the pitch: nothing to do.
    EXPECT_TRUE(f.refused(18, 19));
    EXPECT_TRUE(get_captured_reports().empty());
    // Slots 4 and 18 both appeared in refused calls above. Together they are accepted, so it was
    // the other man who caused those refusals.
    EXPECT_TRUE(f.details.substitute(4, 18));
}

TEST(TsSubstitutionRules, TakingOffTheCaptainOrAnInjuredManWithoutReplacement)
{
    RULES_FIXTURE f;
    f.enter_match(3);
    ASSERT_TRUE(f.details.set_captain(5));
    // The captain's role is cleared when he goes off; it does not pass to the substitute.
    EXPECT_TRUE(f.details.substitute(5, 14));
    EXPECT_EQ(f.details.working.info.roles.captain, -1);

    ASSERT_TRUE(f.details.set_captain(6));
    EXPECT_TRUE(f.details.take_off_injured(6));
    // Nobody comes on, so that half of the pair is 255. The pair is used all the same, and the
    // next change goes to pair 2.
    EXPECT_EQ(f.details.working.substitutions[1], pair_of(255, 6));
    EXPECT_EQ(f.details.working.info.roles.captain, -1);
    EXPECT_EQ(f.details.working.count_planned_substitutions(), 1) << "a removal is no substitution";
    EXPECT_FALSE(f.details.is_player_on_pitch(6));

    // A man the match has off injured keeps his place until someone takes it.
    f.match_player(8).minute_injured = 20;
    EXPECT_FALSE(f.details.injured_players_replaced());
    EXPECT_TRUE(f.details.substitute(8, 15));
    EXPECT_EQ(f.details.working.substitutions[2], pair_of(15, 8));
    EXPECT_EQ(f.details.get_formation_slot(15), 8);
    EXPECT_TRUE(f.details.injured_players_replaced());

    // The goalkeeper planned off with nobody on leaves the side without one.
    ASSERT_EQ(f.details.working.info.tactic.get_position_flags(0), 0x0001);
    EXPECT_TRUE(f.details.has_goalkeeper());
    EXPECT_TRUE(f.details.take_off_injured(0));
    EXPECT_FALSE(f.details.has_goalkeeper());

    // Off the pitch, or before a match, there is nobody to take off.
    EXPECT_TRUE(f.details.take_off_injured(20));
    // Pairs 0 to 3 are now (14, 5), (255, 6), (15, 8) and (255, 0), so a further removal would
    // have shown up in pair 4.
    EXPECT_EQ(f.details.working.substitutions[4], TS_SUBSTITUTION());
    f.details.set_match_stats(nullptr);
    EXPECT_TRUE(f.details.take_off_injured(7));
    EXPECT_EQ(f.details.working.substitutions[4], TS_SUBSTITUTION());
    // Without statistics there is no match, and the answer is false even though the injured man
    // was replaced earlier.
    EXPECT_FALSE(f.details.injured_players_replaced());
}

// Every pair in use while the limit still allows one more: the drag is refused before the
// places change, so the screen never shows a substitution the match will not get.
TEST(TsSubstitutionRules, WithEveryPairInUseAFurtherSubstitutionIsRefusedWhole)
{
    RULES_FIXTURE f;
    // The limit is set above the number of pairs, so that the pairs run out first.
    f.enter_match(12);
    for (uint8_t i = 0; i < 10; ++i)
        f.details.working.substitutions[i] = pair_of(255, uint8_t(i + 1));
    // The ten removals bring nobody on and do not count, so this pair is the only substitution
    // against a limit of 12. That is why can_substitute still answers true with no pair left.
    f.details.working.substitutions[10] = pair_of(13, 12);
    ASSERT_TRUE(f.details.can_substitute());
    // Slot 0 is not among the men taken off, which are 1 to 10, and slot 14 is unused, so the lack
    // of a free pair is the reason for the refusal.
    EXPECT_TRUE(f.refused(0, 14));
    EXPECT_EQ(f.last_dialog(), "Substitution / You cannot make any more substitutions.");
    EXPECT_EQ(f.details.get_formation_slot(0), 0);
    EXPECT_EQ(f.details.get_formation_slot(14), -1);
}

} // namespace

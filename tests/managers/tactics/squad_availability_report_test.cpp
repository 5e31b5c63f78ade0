/*
 * Checks the report that turns the problems of a team sheet into a message before the match, into
 * team news and into a byte stream. The tests fill its counts and person lists by hand and then
 * ask for one of the three. In the message, a blocking problem is the whole text and the answer is
 * false, while warnings are gathered, end in a question and leave the answer true. Injuries stand
 * in lists of their own, matched by position to the injured or doubtful persons. The nation and
 * the injuries are put in the world's tables, so that a read can find the same records again.
 */
#include "managers/tactics/squad_availability_report.h"

#include "database/clubs/nation.h"
#include "database/persons/injury.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"

#include "tests/foundation/byte_stream.h"
#include "tests/managers/tactics/tactics_world.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Players named by a first name only, a nation and two injuries in a small world.
class SquadAvailabilityReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order fixes the indices used throughout: p(0) is Abel, p(1) Brant, p(2) Corin, p(3)
        // Dace and p(4) Evers.
        for (const char *text : {"Abel", "Brant", "Corin", "Dace", "Evers"}) {
            auto *name = new PERSON_NAME;
            name->set_text(text);
            world.database.get_table(table_ids::first_names)->add_record(name);
            PLAYER *player = world.add_player();
            player->set_first_name(name);
            players.push_back(player);
        }
        nation = new NATION;
        nation->short_name = RAW_STRING("Ostland");
        world.database.get_table(table_ids::nations)->add_record(nation);
        // The tests name these by position too: injuries[0] is the strain and injuries[1] the toe.
        for (const char *text : {"Hamstring Strain", "Broken Toe"}) {
            auto *injury = new INJURY;
            injury->name = RAW_STRING(text);
            world.database.get_table(table_ids::injuries)->add_record(injury);
            injuries.push_back(injury);
        }
    }

    // Returns the base type that the report's lists and default captain take. The index is not
    // checked, so it must be 0 to 4.
    PERSON *p(int32_t i) const { return players[size_t(i)]; }
    // Returns the text and passes on the report's verdict through answer, where true means that
    // the user may go on.
    std::string message(const SQUAD_AVAILABILITY_REPORT &report, bool &answer) const
    {
        RAW_STRING text;
        answer = report.get_selection_message(text);
        return text_of(text);
    }
    static std::vector<std::string> news(const SQUAD_AVAILABILITY_REPORT &report)
    {
        SQUAD_AVAILABILITY_REPORT::TEXT_LIST lines;
        report.get_team_news(lines);
        std::vector<std::string> texts;
        // The list holds pointers, so each text is copied out before the list goes out of scope.
        for (int32_t i = 0; i < lines.get_count(); ++i)
            texts.push_back(text_of(*lines.get(i)));
        return texts;
    }
    static std::vector<uint8_t> bytes_of(const SQUAD_AVAILABILITY_REPORT &report)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(report.write(stream));
        return stream.bytes;
    }
    // A complete sheet: eleven, a full bench of five, the captain in slot 0.
    static void complete(SQUAD_AVAILABILITY_REPORT &report)
    {
        report.first_eleven_count = 11;
        report.bench_size = 5;
        report.bench_count = 5;
        // Slots 0 to 10 are the first eleven, so slot 0 gives a valid captain and no warning.
        report.captain_slot = 0;
    }

    TACTICS_WORLD world;
    std::vector<PLAYER *> players;
    NATION *nation = nullptr;
    std::vector<INJURY *> injuries;
};

TEST_F(SquadAvailabilityReport, JoinsNamesWithAndAndCommas)
{
    // Two names are joined by a bare "and"; from three on a comma follows each name but the last,
    // the one before "and" included.
    const struct
    {
        int32_t count;
        const char *joined;
    } cases[] = {
        {0, ""},
        {1, "Abel"},
        {2, "Abel and Brant"},
        {3, "Abel, Brant, and Corin"},
        {4, "Abel, Brant, Corin, and Dace"},
    };
    for (const auto &c : cases) {
        SQUAD_AVAILABILITY_REPORT::PERSON_LIST list;
        for (int32_t i = 0; i < c.count; ++i)
            list.add(p(i));
        // The target starts with text in it to show that joining replaces it, even when the list
        // is empty.
        RAW_STRING joined("left over");
        SQUAD_AVAILABILITY_REPORT::join_player_names(list, joined);
        EXPECT_EQ(text_of(joined), c.joined) << c.count;
    }
}

TEST_F(SquadAvailabilityReport, TheFirstBlockingListIsTheWholeMessage)
{
    SQUAD_AVAILABILITY_REPORT report;
    // With the sheet otherwise complete, nothing but the lists filled below can give a message.
    complete(report);
    report.duty_players.add(p(0));
    report.duty_players.add(p(1));
    report.injured.add(p(2));
    // Starting from true shows that the report itself sets the answer to false.
    bool answer = true;
    EXPECT_EQ(message(report, answer),
              "Abel and Brant are away on international duty, and are unavailable for this match.");
    EXPECT_FALSE(answer);

    // Loaned out comes before already played today, ineligible before banned.
    SQUAD_AVAILABILITY_REPORT other;
    complete(other);
    // The list that comes later in the message's order is filled first, so the order of filling
    // cannot be what decides.
    other.played_today.add(p(0));
    other.loaned_out.add(p(1));
    EXPECT_EQ(message(other, answer), "Brant has been loaned out to another club.");
    // If reset left Brant in the loaned-out list, that text would still come before the ban. The
    // counts are set again so that the sheet is complete whatever reset leaves in them.
    other.reset();
    complete(other);
    other.banned.add(p(0));
    other.banned.add(p(1));
    other.banned.add(p(2));
    // Dace's missing permit goes unmentioned because the banned list is looked at first.
    other.no_work_permit.add(p(3));
    EXPECT_EQ(message(other, answer), "Abel, Brant, and Corin are banned for this match.");
    EXPECT_FALSE(answer);
}

TEST_F(SquadAvailabilityReport, TooFewStartersStopTheSelection)
{
    // The counts pick three wordings: none at all, a singular for one and a plural with the number
    // spelled out.
    const struct
    {
        uint8_t starters;
        const char *text;
    } cases[] = {
        {0, "You have not selected any outfield players. You must select eleven outfield players, and may "
            "select a squad of up to sixteen."},
        {1, "You have only selected one outfield player. You must select eleven outfield players, and may "
            "select a squad of up to sixteen."},
        {10, "You have only selected ten outfield players. You must select eleven outfield players, and may "
             "select a squad of up to sixteen."},
    };
    for (const auto &c : cases) {
        SQUAD_AVAILABILITY_REPORT report;
        // The squad size in the text is derived: eleven starters and a bench of five make "up to
        // sixteen". The captain and the bench are left unset, yet no warning about them follows,
        // because this text ends the message.
        report.bench_size = 5;
        report.first_eleven_count = c.starters;
        bool answer = true;
        EXPECT_EQ(message(report, answer), c.text);
        EXPECT_FALSE(answer);
    }
}

TEST_F(SquadAvailabilityReport, WarningsAreJoinedByBlankLinesBeforeTheQuestion)
{
    SQUAD_AVAILABILITY_REPORT report;
    complete(report);
    // Slot -1 means that no captain was picked. The default captain is then named in the warning,
    // which does not block.
    report.captain_slot = -1;
    report.default_captain = p(3);
    bool answer = false;
    EXPECT_EQ(message(report, answer), "You have not selected a captain. Dace will be selected as captain.\n\n"
                                       "Proceed to match?");
    EXPECT_TRUE(answer);

    // A captain on the bench is no captain; without a default nobody is named.
    report.captain_slot = 12;
    report.default_captain = nullptr;
    report.takers_not_in_eleven.add(p(0));
    report.takers_not_in_eleven.add(p(1));
    // Two against the bench size of five gives the "two substitutes from a possible five" in the
    // text.
    report.bench_count = 2;
    report.beyond_squad_count = 1;
    // Missing squad numbers add a warning and also change the closing question, which now leads to
    // number selection instead of the match.
    report.missing_numbers = 3;
    EXPECT_EQ(message(report, answer),
              "Abel and Brant have been specified as set piece takers, but are not in the first eleven.\n\n"
              "You have only selected two substitutes from a possible five.\n\n"
              "You have selected one substitute outside the match squad.\n\n"
              "Squad numbers will have to be given to three players in the squad.\n\n"
              "Proceed to squad number selection?");
    EXPECT_TRUE(answer);
}

TEST_F(SquadAvailabilityReport, AnAtLeastRuleCountsTheRoomLeftOnTheBench)
{
    SQUAD_SELECTION_RULES rules;
    // At least two players under 21 are required, while the totals set below count one.
    rules.add_rule(squad_rule_kinds::under_21, 2, SQUAD_SELECTION_RULE::at_least);
    SQUAD_AVAILABILITY_REPORT report;
    complete(report);
    report.bench_count = 4;
    report.set_rules(&rules);
    SQUAD_SELECTION_PLAYER_VALUES one;
    // Totals go with rules by position, so this first value is the count for rule 0.
    one.add_value(1);
    report.rule_totals.copy(one);

    bool answer = false;
    // Four of five bench places are taken. One counted player plus one free place can still reach
    // two, so the rule stays silent and just the bench warning appears.
    EXPECT_EQ(message(report, answer), "You have only selected four substitutes from a possible five.\n\n"
                                       "Proceed to match?");
    EXPECT_TRUE(answer);

    // With the bench full no place is left: one is below two, and the rule now blocks.
    report.bench_count = 5;
    RAW_STRING description;
    // The expected text comes from the rule itself, so the test does not depend on its wording.
    rules.get_rule(0)->get_description(description, nullptr, 1);
    // Without this check two empty texts would compare equal and the test would prove nothing.
    ASSERT_GT(description.get_length(), 0);
    EXPECT_EQ(message(report, answer), text_of(description));
    EXPECT_FALSE(answer);
}

TEST_F(SquadAvailabilityReport, TeamNewsSumsUpGroupsOfThreeAndNamesSmallerOnes)
{
    SQUAD_AVAILABILITY_REPORT report;
    // Three injured reach the size at which a group is summed up, so no injury needs to be given
    // for them.
    for (int32_t i = 0; i < 3; ++i)
        report.injured.add(p(i));
    report.duty_players.add(p(3));
    report.duty_nations.add(nation);
    report.debutants.add(p(4));
    // The lines follow the report's own order, not the order of filling: duty comes before
    // injuries although the injured were added first.
    EXPECT_EQ(news(report), (std::vector<std::string>{"Dace away on international duty with Ostland",
                                                      "Three players out injured.", "Evers set for debut"}));

    report.reset();
    report.injured.add(p(0));
    report.injured.add(p(1));
    // Each injury is added in the same order as its person, since the news pairs Abel with
    // injuries[0] and Brant with injuries[1].
    report.injured_injuries.add(injuries[0]);
    report.injured_injuries.add(injuries[1]);
    report.doubtful.add(p(2));
    report.doubtful_injuries.add(injuries[0]);
    // Lists without team news say nothing.
    report.cup_tied.add(p(3));
    report.takers_not_in_eleven.add(p(4));
    EXPECT_EQ(news(report), (std::vector<std::string>{"Abel out (Hamstring Strain)", "Brant out (Broken Toe)",
                                                      "Corin doubtful (Hamstring Strain)"}));
}

TEST_F(SquadAvailabilityReport, ReadsBackWhatItWrites)
{
    SQUAD_AVAILABILITY_REPORT report;
    report.first_eleven_count = 11;
    report.bench_count = 4;
    report.beyond_squad_count = 2;
    report.captain_slot = 3;
    report.default_captain = p(4);
    // Eight different bytes make a lost or swapped byte visible.
    report.reserved_value = 0x0102030405060708LL;
    report.bench_size = 7;
    report.missing_numbers = 1;
    // The array of the read report further down must name the lists in this same order, because
    // the two are compared index by index.
    SQUAD_AVAILABILITY_REPORT::PERSON_LIST *lists[] = {
        &report.duty_players, &report.loaned_out,   &report.ineligible,          &report.banned,
        &report.injured,      &report.no_work_permit, &report.takers_not_in_eleven, &report.doubtful,
        &report.debutants,    &report.played_today, &report.in_opposition_squad, &report.cup_tied,
        &report.absent_without_permission};
    int32_t i = 0;
    // Thirteen lists share five persons in turn. Neighbouring lists get different persons, so two
    // of them exchanged in the stream would be noticed.
    for (SQUAD_AVAILABILITY_REPORT::PERSON_LIST *list : lists)
        list->add(p(i++ % 5));
    // A null entry must keep its place in the list when written and read back.
    report.banned.add(nullptr);
    report.duty_nations.add(nation);
    report.injured_injuries.add(injuries[1]);
    report.doubtful_injuries.add(injuries[0]);
    report.doubtful_injuries.add(nullptr);
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most);
    report.set_rules(&rules);
    SQUAD_SELECTION_PLAYER_VALUES totals;
    totals.add_value(2);
    report.rule_totals.copy(totals);

    const std::vector<uint8_t> bytes = bytes_of(report);
    BYTE_STREAM in(1, bytes);
    SQUAD_AVAILABILITY_REPORT back;
    // This leftover must vanish: the injured list was written with Evers alone, so a read that
    // appended would give two entries.
    back.injured.add(p(0));
    ASSERT_TRUE(back.read(in));
    // The read must use up exactly what was written, or data stored after a report would be read
    // from the wrong place.
    EXPECT_EQ(in.tell(), int32_t(bytes.size()));
    EXPECT_EQ(back.first_eleven_count, 11);
    EXPECT_EQ(back.bench_count, 4);
    EXPECT_EQ(back.beyond_squad_count, 2);
    EXPECT_EQ(back.captain_slot, 3);
    EXPECT_EQ(back.default_captain, p(4));
    EXPECT_EQ(back.reserved_value, 0x0102030405060708LL);
    EXPECT_EQ(back.bench_size, 7);
    EXPECT_EQ(back.missing_numbers, 1);
    const SQUAD_AVAILABILITY_REPORT::PERSON_LIST *back_lists[] = {
        &back.duty_players, &back.loaned_out,   &back.ineligible,          &back.banned,
        &back.injured,      &back.no_work_permit, &back.takers_not_in_eleven, &back.doubtful,
        &back.debutants,    &back.played_today, &back.in_opposition_squad, &back.cup_tied,
        &back.absent_without_permission};
    for (size_t l = 0; l < std::size(lists); ++l) {
        ASSERT_EQ(back_lists[l]->get_count(), lists[l]->get_count()) << l;
        // Pointers are compared, so the read has to find the very same person records, not equal
        // copies.
        for (int32_t k = 0; k < lists[l]->get_count(); ++k)
            EXPECT_EQ(back_lists[l]->get(k), lists[l]->get(k)) << l;
    }
    ASSERT_EQ(back.duty_nations.get_count(), 1);
    EXPECT_EQ(back.duty_nations.get(0), nation);
    ASSERT_EQ(back.injured_injuries.get_count(), 1);
    EXPECT_EQ(back.injured_injuries.get(0), injuries[1]);
    ASSERT_EQ(back.doubtful_injuries.get_count(), 2);
    // The null injury comes back as an entry, unlike an index naming no record, which is dropped.
    EXPECT_EQ(back.doubtful_injuries.get(1), nullptr);
    // The rules read back are held in rules_copy, which stays null when the stream has none.
    ASSERT_NE(back.rules_copy, nullptr);
    ASSERT_EQ(back.rules_copy->get_count(), 1);
    EXPECT_EQ(back.rules_copy->get_rule(0)->limit, 3);
    EXPECT_EQ(back.rule_totals.get_value(0), 2);
    EXPECT_EQ(bytes_of(back), bytes);

    // Every stream cut short fails.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        BYTE_STREAM part(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
        SQUAD_AVAILABILITY_REPORT partial;
        EXPECT_FALSE(partial.read(part)) << cut;
    }
}

TEST_F(SquadAvailabilityReport, WithoutRulesTheFlagEndsTheStream)
{
    SQUAD_AVAILABILITY_REPORT report;
    report.injured.add(p(1));
    report.injured_injuries.add(injuries[0]);
    const std::vector<uint8_t> bytes = bytes_of(report);
    // Three counts, reserved value, captain slot, bench size and missing numbers, the
    // default captain (index and kind), thirteen person lists (one person in the injured),
    // the nations, the two injury lists (one injury) and the flag.
    ASSERT_EQ(bytes.size(), size_t(3 + 8 + 4 + 2 + 5 + 13 + 5 + 1 + 1 + 2 + 1 + 1));
    // The sizes add up to 46 bytes; the last is the flag, 0 because no rules were set.
    EXPECT_EQ(bytes.back(), 0);
    // Three count bytes and the eight of the reserved value put the captain slot at offset 11. Its
    // four bytes of 0xFF are the -1 of a report without a captain.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 11, bytes.begin() + 15),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));

    // A nation or injury index naming no record is passed over, the reading goes on.
    std::vector<uint8_t> unknown = bytes;
    // Counted from the end: one byte of flag, one for the empty doubtful injury list, then the two
    // bytes of the injury index. The byte before them is that list's count of 1.
    const size_t injury_at = bytes.size() - 4;
    ASSERT_EQ(unknown[injury_at - 1], 1);
    // Whichever half of the index this byte is, the result is at least 64, far beyond the two
    // injuries in the world.
    unknown[injury_at] = 0x40;
    BYTE_STREAM in(1, unknown);
    SQUAD_AVAILABILITY_REPORT back;
    ASSERT_TRUE(back.read(in));
    // The person stays while his injury is dropped, so after such a read the two lists need not be
    // equally long.
    EXPECT_EQ(back.injured.get_count(), 1);
    EXPECT_EQ(back.injured_injuries.get_count(), 0);
    EXPECT_EQ(back.rules_copy, nullptr);
}

} // namespace

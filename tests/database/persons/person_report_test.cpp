// Match reports on a watched club's players: the minutes and appearance flags taken from
// the match statistics, which side is logged, the match line, the totals and the streams.
#include "database/persons/person_report.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/raw_string.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A team whose text is a fixed name whatever the format, so match lines can be compared in full.
// The pointer is kept, not the characters, so the name must outlive the team; the string literals
// used here do.
class NAMED_TEAM : public TEAM
{
public:
    NAMED_TEAM(const char *name, int32_t kind, CLUB *club) : TEAM(kind, club, 1), name(name) {}
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text(name);
        return 0;
    }
    const char *name;
};

std::string text_of(const SHORT_MATCH_PLAYER_STATS &entry, const char *format)
{
    RAW_STRING output;
    entry.get_text(output, format);
    return output.to_c_string();
}

// Sets up a home match won 2-1 by the watched club's first team against another club. The tests
// put in the players they need.
class ClubWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        for (auto &player : players) {
            player = new ACTUAL_PLAYER;
            // The statistics refer to a player by index, so the persons go into the table before a
            // test calls get_index.
            persons->add_record(player);
        }
        watched.club = &club;
        stats.result.home_team = &home;
        stats.result.away_team = &away;
        stats.result.home.goals = 2;
        stats.result.away.goals = 1;
        // team_index ties a side to the result: 0 is the home team, 1 the away team.
        stats.sides[0].team_index = 0;
        stats.sides[1].team_index = 1;
        stats.sides[0].goals_for = 2;
        stats.sides[0].goals_against = 1;
        // A person of -1 leaves the place empty, so it gets no report.
        for (int32_t i = 0; i < 23; ++i)
            stats.sides[0].players[i].person = -1;
    }

    DATABASE database;
    CLUB club;
    CLUB other;
    // Declared after the clubs, whose addresses the teams take; members are built in this order
    // and destroyed in reverse.
    NAMED_TEAM home{"Rovers", TEAM_BASE::first_team, &club};
    NAMED_TEAM away{"United", TEAM_BASE::first_team, &other};
    PERSON *players[8] = {};
    MATCH_STATS stats;
    SCOUTED_CLUB watched;
};

} // namespace

TEST_F(ClubWatch, MinutesAndFlagsOfEachAppearance)
{
    // Places 0 to 3 are starters here, 11 to 14 substitutes. The flags add up: 0x1 started, 0x2
    // came on, 0x4 taken off, 0x8 injured, 0x10 sent off. A substitute on in minute 95 plays to
    // 120, so 120 - 95 = 25. One on in minute 90 gets 1 rather than 90 - 90 = 0, but one on and
    // off in minute 70 does get 0. The substitute never on still has a report, with no flags and
    // no minutes.
    const struct
    {
        const char *what;
        int32_t place;
        uint8_t on, off, injured, sent_off;
        uint8_t flags, minutes;
    } cases[] = {
        {"starter never taken off", 0, 0, 0, 0, 0, 0x1, 90},
        {"starter taken off", 1, 0, 60, 0, 0, 0x5, 60},
        {"starter injured", 2, 0, 0, 40, 0, 0x9, 40},
        {"sent off wins over taken off", 3, 0, 70, 0, 30, 0x11, 30},
        {"substitute on in extra time", 11, 95, 0, 0, 0, 0x2, 25},
        {"substitute on in minute 90", 12, 90, 0, 0, 0, 0x2, 1},
        {"substitute on and off in one minute", 13, 70, 70, 0, 0, 0x6, 0},
        {"substitute never on", 14, 0, 0, 0, 0, 0x0, 0},
    };
    // Walks the players in the same order here and in the checks below, so a case finds the report
    // of its own player.
    int32_t n = 0;
    for (const auto &c : cases) {
        MATCH_PLAYER_STATS &entry = stats.sides[0].players[c.place];
        entry.person = players[n++]->get_index();
        entry.minute_brought_on = c.on;
        entry.minute_taken_off = c.off;
        entry.minute_injured = c.injured;
        entry.minute_sent_off = c.sent_off;
        entry.rating = 7;
        entry.goals = 1;
    }
    ASSERT_TRUE(watched.process_match(&stats));
    ASSERT_EQ(watched.reports.get_count(), 8);
    n = 0;
    for (const auto &c : cases) {
        const PERSON_REPORT *report = watched.find_report(players[n++], false);
        ASSERT_NE(report, nullptr) << c.what;
        ASSERT_EQ(report->match_entries.get_count(), 1) << c.what;
        const SHORT_MATCH_PLAYER_STATS *entry = report->match_entries.get(0);
        EXPECT_EQ(entry->appearance_flags, c.flags) << c.what;
        EXPECT_EQ(entry->minutes_played, c.minutes) << c.what;
        EXPECT_EQ(entry->team_goals, 2) << c.what;
        EXPECT_EQ(entry->opponent_goals, 1) << c.what;
        EXPECT_EQ(entry->fixture.team, &home) << c.what;
        EXPECT_EQ(entry->fixture.goals_for, 2) << c.what;
    }

    // A second match adds an entry to each report rather than a second report.
    ASSERT_TRUE(watched.process_match(&stats));
    EXPECT_EQ(watched.reports.get_count(), 8);
    const PERSON_REPORT *first = watched.find_report(players[0], false);
    // One goal in either match gives 2, and ratings of 7 and 7 average 7.
    EXPECT_EQ(first->get_total_goals(), 2);
    EXPECT_DOUBLE_EQ(first->get_average_rating(), 7.0);
}

// Both teams belong to the watched club, and only the away side is logged: player 0 gets a report,
// player 1 on the home side does not.
TEST_F(ClubWatch, ReservesAndTheAwaySideOfAClubDerby)
{
    NAMED_TEAM reserves("Rovers Reserves", 1, &club);
    stats.result.away_team = &reserves;
    stats.sides[1].players[0].person = players[0]->get_index();
    stats.sides[0].players[0].person = players[1]->get_index();
    ASSERT_TRUE(watched.process_match(&stats));
    ASSERT_EQ(watched.reports.get_count(), 1);
    const SHORT_MATCH_PLAYER_STATS *entry = watched.find_report(players[0], false)->match_entries.get(0);
    // 0x21 is 0x1 for a starter plus 0x20 for the reserves.
    EXPECT_EQ(entry->appearance_flags, 0x21);
    EXPECT_EQ(entry->fixture.team, &reserves);
    // The 2-1 is seen from the away side, so its own goals are 1.
    EXPECT_EQ(entry->fixture.goals_for, 1);

    // Neither side of the club: nothing logged.
    stats.result.home_team = &away;
    stats.result.away_team = &away;
    EXPECT_FALSE(watched.process_match(&stats));
    EXPECT_EQ(watched.reports.get_count(), 1);
}

TEST_F(ClubWatch, RefusalsAndTheirWarnings)
{
    EXPECT_FALSE(watched.process_match(nullptr));
    // A null match is refused without a warning, unlike the cases that follow.
    EXPECT_TRUE(get_captured_reports().empty());

    stats.sides[0].team_index = -1;
    EXPECT_FALSE(watched.process_match(&stats));
    EXPECT_EQ(count_captured_reports("SCOUTED_CLUB::process_match - No team stats for team index."), 1);

    MATCH_STATS unplayed;
    EXPECT_FALSE(watched.process_match(&unplayed));
    EXPECT_EQ(count_captured_reports("SCOUTED_CLUB::process_match - No fixture in match stats."), 1);

    SCOUTED_CLUB nobody;
    // The statistics still carry the team index of -1, yet the missing club must be reported.
    EXPECT_FALSE(nobody.process_match(&stats));
    EXPECT_EQ(count_captured_reports("SCOUTED_CLUB::process_match - Scouting club match, but no club set."),
              1);
    EXPECT_EQ(watched.reports.get_count(), 0);
}

TEST_F(ClubWatch, FindReportCreatesOnlyWhenAsked)
{
    EXPECT_EQ(watched.find_report(players[0], false), nullptr);
    EXPECT_EQ(watched.reports.get_count(), 0);
    // A null person gets no report even when creation is asked for.
    EXPECT_EQ(watched.find_report(nullptr, true), nullptr);
    PERSON_REPORT *made = watched.find_report(players[0], true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(watched.find_report(players[0], true), made);
    EXPECT_EQ(watched.reports.get_count(), 1);
    // No matches yet: an average of 0, not a division by zero.
    EXPECT_EQ(made->get_average_rating(), 0.0);
}

// The outcome is judged from the first team's view, not from the printed order: 1 for and 3
// against reads "3-1 defeat".
TEST_F(ClubWatch, MatchLineGivesTheLargerNumberFirst)
{
    const struct
    {
        int8_t goals_for, goals_against;
        const char *line;
    } cases[] = {
        {0, 0, "Rovers 0-0 draw against United"},
        {1, 3, "Rovers 3-1 defeat by United"},
        {2, 1, "Rovers 2-1 win over United"},
    };
    for (const auto &c : cases) {
        SHORT_MATCH_PLAYER_STATS entry;
        entry.fixture.team = &home;
        entry.fixture.opponent = &away;
        entry.fixture.goals_for = c.goals_for;
        entry.fixture.goals_against = c.goals_against;
        EXPECT_EQ(text_of(entry, nullptr), c.line);
        EXPECT_EQ(text_of(entry, "SHORT"), c.line);
        // Null and "SHORT" give the line; this unknown format leaves the output empty.
        EXPECT_EQ(text_of(entry, "long"), "");
    }
}

TEST_F(ClubWatch, StreamRoundTripAndShortStreams)
{
    stats.sides[0].players[0].person = players[0]->get_index();
    // Distinct values in the two fields would expose a mix-up; the offsides come back as
    // misc_count.
    stats.sides[0].players[0].passes_completed = 33;
    stats.sides[0].players[0].offsides = 4;
    stats.sides[0].players[1].person = players[1]->get_index();
    ASSERT_TRUE(watched.process_match(&stats));
    watched.first_person = players[2];

    BYTE_STREAM out;
    ASSERT_TRUE(watched.pack(out));
    SCOUTED_CLUB back;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    // unpack must take exactly what pack wrote, with no bytes left over.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(back.first_person, players[2]);
    EXPECT_EQ(back.second_person, nullptr);
    ASSERT_EQ(back.reports.get_count(), 2);
    const SHORT_MATCH_PLAYER_STATS *entry = back.find_report(players[0], false)->match_entries.get(0);
    EXPECT_EQ(entry->passes_completed, 33);
    EXPECT_EQ(entry->misc_count, 4);
    EXPECT_EQ(entry->minutes_played, 90);
    EXPECT_EQ(entry->appearance_flags, 0x1);

    // Every cut of the stream fails and keeps no half-read report.
    for (size_t length = 0; length < out.bytes.size(); ++length) {
        SCOUTED_CLUB cut;
        BYTE_STREAM short_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + length));
        EXPECT_FALSE(cut.unpack(short_in)) << length;
        // Two reports were packed and even the longest cut lacks the last byte, so the second can
        // never be complete.
        EXPECT_LE(cut.reports.get_count(), 1) << length;
    }

    // A report claiming 30000 matches with none behind it makes nothing.
    BYTE_STREAM report_out;
    PERSON_REPORT lone(players[0]);
    ASSERT_TRUE(lone.pack(report_out));
    // An empty report ends in its match count, low byte first: 30 75 is 0x7530, or 30000.
    report_out.bytes[report_out.bytes.size() - 2] = 0x30;
    report_out.bytes[report_out.bytes.size() - 1] = 0x75;
    PERSON_REPORT claimed;
    BYTE_STREAM claimed_in(1, report_out.bytes);
    EXPECT_FALSE(claimed.unpack(claimed_in));
    EXPECT_EQ(claimed.match_entries.get_count(), 0);
}

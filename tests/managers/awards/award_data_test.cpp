// The running data of an award: the kind each award gets, its window of dates, the goal
// kind's list of best goals and every kind's stream form in the award save file.
#include "managers/awards/award_data.h"

#include "../../foundation/byte_stream.h"
#include "person_records_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_shortlist.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr const char *invalid_type = "AWARD_MANAGER::setup_award_data - Invalid award type.";

// A competition that is running but cannot give its season's dates.
class DATELESS_COMP : public ACTUAL_COMP
{
public:
    DATELESS_COMP() : ACTUAL_COMP(9002, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

class AwardData : public PERSON_RECORDS_WORLD
{
protected:
    void SetUp() override
    {
        PERSON_RECORDS_WORLD::SetUp();
        // Today is 20 July 2003.
        set_date(200, 2003);
        table_award = world_fixture::record_at<AWARD>(database, table_ids::awards, 0);
    }

    AWARD_PERSON candidate(int32_t person_index, int16_t matches) const
    {
        AWARD_PERSON record;
        record.person = person(person_index);
        record.team = team(1);
        record.award = table_award;
        record.matches = matches;
        record.rating_total = int16_t(7 * matches);
        record.votes = 3;
        return record;
    }

    void fill_base(AWARD_DATA &data) const
    {
        data.award = table_award;
        data.history_slot = 7;
        data.window_start = QV_SHORT_DATE(1, 0, 2003, 0);
        data.window_end = QV_SHORT_DATE(31, 11, 2003, 0);
    }

    // A list as the stream gives it: the clear day, the count and the records.
    static void fill_list(AWARD_PERSON_LIST &list, std::initializer_list<AWARD_PERSON> records)
    {
        BYTE_STREAM stream;
        stream.write_short(-1);
        stream.write_short(int16_t(records.size()));
        for (const AWARD_PERSON &record : records)
            ASSERT_TRUE(record.pack(stream));
        ASSERT_TRUE(list.unpack(stream));
    }

    // The kind written, read into a fresh object and written again gives the same bytes;
    // every shorter read answers false.
    template <class KIND> BYTES round_trip(const KIND &written, KIND &read)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(written.pack(stream));
        BYTE_STREAM input(1, stream.bytes);
        EXPECT_TRUE(read.unpack(input));
        EXPECT_TRUE(input.at_end());
        BYTE_STREAM again;
        EXPECT_TRUE(read.pack(again));
        EXPECT_EQ(again.bytes, stream.bytes);
        for (size_t length = 0; length < stream.bytes.size(); ++length) {
            BYTE_STREAM cut(1, BYTES(stream.bytes.begin(), stream.bytes.begin() + long(length)));
            KIND partial;
            EXPECT_FALSE(partial.unpack(cut)) << length;
        }
        return stream.bytes;
    }

    AWARD *table_award = nullptr;
    AWARD_MANAGER awards;
};

TEST_F(AwardData, EachAwardGetsTheKindOfItsTypeAndPeriod)
{
    const int32_t none = -1;
    const struct
    {
        uint8_t type;
        uint8_t period;
        uint8_t voting_scope;
        int32_t kind;
        bool shortlist;
        bool warned;
    } cases[] = {
        {6, 1, 1, award_data_kinds::month, false, false},
        {3, 1, 1, none, false, false},
        {3, 2, 1, award_data_kinds::month, false, false},
        {1, 0, 1, award_data_kinds::team, false, false},
        {1, 3, 1, award_data_kinds::team, false, false},
        {1, 6, 1, award_data_kinds::team, false, false},
        {16, 0, 1, award_data_kinds::goal, false, false},
        {16, 9, 1, award_data_kinds::goal, false, false},
        {6, 0, 1, none, false, true},
        {6, 6, 1, none, false, true},
        {6, 3, 1, award_data_kinds::year, false, false},
        {4, 4, 2, award_data_kinds::year, true, false},
        {3, 5, 8, award_data_kinds::year, true, false},
        {255, 2, 1, none, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << int(c.period) << "/" << int(c.voting_scope));
        clear_captured_reports();
        AWARD award;
        award.kind = c.type;
        award.period = c.period;
        award.voting_scope = c.voting_scope;
        std::unique_ptr<AWARD_DATA> data(awards.setup_award_data(&award));
        EXPECT_EQ(count_captured_reports(invalid_type), c.warned ? 1 : 0);
        if (c.kind == none) {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->kind, c.kind);
        EXPECT_EQ(data->award, &award);
        EXPECT_EQ(data->history_slot, -1);
        const auto *year = dynamic_cast<const YEAR_AWARD_DATA *>(data.get());
        EXPECT_EQ(year && year->shortlist, c.shortlist);
        if (year && year->shortlist) {
            EXPECT_EQ(year->shortlist->places, 10);
            EXPECT_EQ(year->shortlist->award, &award);
        }
    }

    clear_captured_reports();
    EXPECT_EQ(awards.setup_award_data(nullptr), nullptr);
    EXPECT_EQ(count_captured_reports("AWARD_MANAGER::setup_award_date - Null award."), 1);
}

TEST_F(AwardData, TheWindowFollowsTheCompetitionNationOrPeriod)
{
    AWARD award;
    award.kind = 6;
    award.period = 5;
    std::unique_ptr<AWARD_DATA> calendar(awards.setup_award_data(&award));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->window_start.get_value(), QV_SHORT_DATE(1, 0, 2003, 0).get_value());
    EXPECT_EQ(calendar->window_end.get_value(), QV_SHORT_DATE(31, 11, 2003, 0).get_value());

    award.period = 3;
    std::unique_ptr<AWARD_DATA> season(awards.setup_award_data(&award));
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->window_start.get_value(), QV_SHORT_DATE(20, 6, 2003, 0).get_value());
    EXPECT_EQ(season->window_end.get_value(), QV_SHORT_DATE(19, 6, 2004, 0).get_value());

    // A running competition that cannot give its dates leaves the window as it was.
    DATELESS_COMP running;
    award.comp = &running;
    std::unique_ptr<AWARD_DATA> dateless(awards.setup_award_data(&award));
    ASSERT_NE(dateless, nullptr);
    EXPECT_EQ(dateless->window_start.get_value(), QV_SHORT_DATE().get_value());
    EXPECT_EQ(dateless->window_end.get_value(), QV_SHORT_DATE().get_value());

    // A new season of the competition's nation sets the window again; another nation's
    // does not. The world's competition does not run, so the period decides.
    award.comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 0);
    award.period = 5;
    std::unique_ptr<AWARD_DATA> of_nation(awards.setup_award_data(&award));
    ASSERT_NE(of_nation, nullptr);
    set_date(10, 2004);
    of_nation->season_started(world_fixture::record_at<NATION>(database, table_ids::nations, 1));
    EXPECT_EQ(of_nation->window_start.get_year(), 2003);
    of_nation->season_started(world_fixture::record_at<NATION>(database, table_ids::nations, 0));
    EXPECT_EQ(of_nation->window_start.get_value(), QV_SHORT_DATE(1, 0, 2004, 0).get_value());
}

// Goals are kept best first, ten at most; a goal worse than the last kept one before
// the match is not taken.
TEST_F(AwardData, TheGoalListKeepsTheTenBestGoals)
{
    GOAL_AWARD_DATA data;
    const auto match = [this](std::initializer_list<int32_t> ratings) {
        MATCH_STATS stats;
        stats.result.home_team = team(0);
        stats.sides[1].players[4].person = 0;
        for (const int32_t rating : ratings)
            stats.add_incident(1, 4, 1, 30, 0, 30, rating);
        // A penalty goal is not a goal of the list.
        stats.add_incident(1, 4, 3, 80, 0, 80, 999);
        return stats;
    };
    const auto ratings = [&data]() {
        std::vector<int32_t> kept;
        for (int32_t i = 0; i < data.goals.get_count(); ++i)
            kept.push_back(data.goals.get(i)->rating);
        return kept;
    };

    const MATCH_STATS first = match({55, 90, 60, 65, 70, 75, 80, 85, 100, 95});
    ASSERT_TRUE(data.add_match(&first, &first.result));
    EXPECT_EQ(ratings(), (std::vector<int32_t>{100, 95, 90, 85, 80, 75, 70, 65, 60, 55}));
    const GOAL_RATING &best = *data.goals.get(0);
    EXPECT_EQ(best.scorer, person(0));
    EXPECT_EQ(best.incident_number, 8);
    EXPECT_EQ(best.minute_value, 30);
    EXPECT_EQ(best.fixture.get_team(), team(0));

    const MATCH_STATS poor = match({40});
    ASSERT_TRUE(data.add_match(&poor, &poor.result));
    EXPECT_EQ(data.goals.get_count(), 10);
    EXPECT_EQ(ratings().back(), 55);

    const MATCH_STATS better = match({58, 72});
    ASSERT_TRUE(data.add_match(&better, &better.result));
    EXPECT_EQ(ratings(), (std::vector<int32_t>{100, 95, 90, 85, 80, 75, 72, 70, 65, 60}));
}

// The monthly and team kinds collect: three best candidates by the award's criteria, the
// places that hold a person.
TEST_F(AwardData, TheMonthlyAndTeamKindsCollect)
{
    MONTH_AWARD_DATA month;
    month.award = table_award;
    table_award->kind = 4;
    table_award->period = 2;
    AWARD_PERSON_POINTERS list;
    list.add(nullptr);
    EXPECT_EQ(month.collect(list), 0);
    EXPECT_EQ(list.get_count(), 0);

    TEAM_AWARD_DATA team_data;
    team_data.places[2] = candidate(0, 1);
    team_data.places[7] = candidate(1, 1);
    ASSERT_EQ(team_data.collect(list), 2);
    EXPECT_EQ(list.get(0), &team_data.places[2]);
    EXPECT_EQ(list.get(1), &team_data.places[7]);
}

// An empty yearly kind without a shortlist, byte for byte.
TEST_F(AwardData, AYearlyKindsStreamForm)
{
    YEAR_AWARD_DATA written;
    fill_base(written);
    YEAR_AWARD_DATA read;
    const BYTES bytes = round_trip(written, read);
    const BYTES expected = {
        0x00, 0x00,             // award index 0
        0x01,                   // kind: yearly
        0x07, 0x00, 0x00, 0x00, // history slot
        0x00, 0x00, 0xD3, 0x07, // window start: day 0 of 2003
        0x6C, 0x01, 0xD3, 0x07, // window end: day 364 of 2003
        0x00,                   // no shortlist
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(read.shortlist, nullptr);
    EXPECT_EQ(read.history_slot, 7);

    // A kind that names no kind, or a shortlist byte other than 0 and 1, is refused.
    for (const size_t at : {size_t(2), size_t(15)}) {
        BYTES damaged = bytes;
        damaged[at] = at == 2 ? 4 : 2;
        BYTE_STREAM stream(1, damaged);
        YEAR_AWARD_DATA refused;
        EXPECT_FALSE(refused.unpack(stream)) << at;
    }
}

// A kind byte of another kind is refused by each kind: the award file writes an entry by
// its kind byte, so a monthly entry read as yearly would be saved as yearly and could not
// be read again.
TEST_F(AwardData, EachKindRefusesAnotherKindsByte)
{
    MONTH_AWARD_DATA month;
    YEAR_AWARD_DATA year;
    TEAM_AWARD_DATA team_data;
    const std::pair<AWARD_DATA *, uint8_t> kinds[] = {{&month, award_data_kinds::month},
                                                      {&year, award_data_kinds::year},
                                                      {&team_data, award_data_kinds::team}};
    for (const auto &[data, own] : kinds) {
        fill_base(*data);
        BYTE_STREAM stream;
        ASSERT_TRUE(data->pack(stream));
        for (uint8_t other = award_data_kinds::month; other <= award_data_kinds::goal; ++other) {
            BYTES bytes = stream.bytes;
            bytes[2] = other;
            BYTE_STREAM input(1, bytes);
            EXPECT_EQ(data->unpack(input), other == own) << int(own) << " read as " << int(other);
        }
    }
}

TEST_F(AwardData, AYearlyKindsShortlistComesBackWithItsVotes)
{
    YEAR_AWARD_DATA written;
    fill_base(written);
    written.shortlist = new AWARD_SHORTLIST(10, table_award);
    written.shortlist->candidates.add(new AWARD_PERSON(candidate(0, 0)));
    written.shortlist->votes.add(new AWARD_VOTE{person(1), table_award, person(0)});

    YEAR_AWARD_DATA read;
    round_trip(written, read);
    ASSERT_NE(read.shortlist, nullptr);
    EXPECT_EQ(read.shortlist->places, 10);
    EXPECT_EQ(read.shortlist->award, table_award);
    ASSERT_EQ(read.shortlist->candidates.get_count(), 1);
    EXPECT_EQ(read.shortlist->candidates.get(0)->person, person(0));
    EXPECT_EQ(read.shortlist->candidates.get(0)->votes, 3);
    ASSERT_EQ(read.shortlist->votes.get_count(), 1);
    EXPECT_EQ(read.shortlist->votes.get(0)->voter, person(1));
    EXPECT_EQ(read.shortlist->votes.get(0)->award, table_award);
    EXPECT_EQ(read.shortlist->votes.get(0)->voted, person(0));

    // Read over an object that had a shortlist, a form without one leaves none.
    YEAR_AWARD_DATA plain;
    fill_base(plain);
    BYTE_STREAM stream;
    ASSERT_TRUE(plain.pack(stream));
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.shortlist, nullptr);
}

TEST_F(AwardData, TheMonthlyAndTeamKindsComeBackWithPlacesAndCandidates)
{
    MONTH_AWARD_DATA month;
    fill_base(month);
    fill_list(month.candidates, {candidate(0, 2)});
    month.places[1] = candidate(0, 4);
    month.places[11] = candidate(1, 5);
    MONTH_AWARD_DATA month_read;
    const BYTES month_bytes = round_trip(month, month_read);
    EXPECT_EQ(month_bytes.size(), size_t(15 + 4 + 13 * 51));
    EXPECT_EQ(month_read.kind, award_data_kinds::month);
    ASSERT_EQ(month_read.candidates.get_count(), 1);
    EXPECT_EQ(month_read.candidates.get(0)->matches, 2);
    EXPECT_EQ(month_read.places[1].person, person(0));
    EXPECT_EQ(month_read.places[11].matches, 5);
    EXPECT_EQ(month_read.places[0].person, nullptr);

    // A read cut inside the places keeps the base and the candidates read before it.
    BYTE_STREAM cut(1, BYTES(month_bytes.begin(), month_bytes.begin() + 15 + 4 + 3 * 51 + 10));
    MONTH_AWARD_DATA partial;
    EXPECT_FALSE(partial.unpack(cut));
    EXPECT_EQ(partial.award, table_award);
    EXPECT_EQ(partial.candidates.get_count(), 1);
    EXPECT_EQ(partial.places[1].person, person(0));

    TEAM_AWARD_DATA team_data;
    fill_base(team_data);
    team_data.period_start = QV_SHORT_DATE(1, 8, 2003, 0);
    team_data.period_end = QV_SHORT_DATE(7, 8, 2003, 0);
    team_data.places[10] = candidate(1, 1);
    fill_list(team_data.candidates, {candidate(0, 1), candidate(1, 3)});
    TEAM_AWARD_DATA team_read;
    const BYTES team_bytes = round_trip(team_data, team_read);
    EXPECT_EQ(team_bytes.size(), size_t(TEAM_AWARD_DATA::get_size() + 4 + 2 * 51));
    EXPECT_EQ(team_read.kind, award_data_kinds::team);
    EXPECT_EQ(team_read.period_end.get_value(), QV_SHORT_DATE(7, 8, 2003, 0).get_value());
    EXPECT_EQ(team_read.places[10].person, person(1));
    EXPECT_EQ(team_read.candidates.get_count(), 2);

    // Clearing a team kind empties its places and keeps its candidates.
    team_read.clear();
    EXPECT_EQ(team_read.award, nullptr);
    EXPECT_EQ(team_read.kind, award_data_kinds::none);
    EXPECT_EQ(team_read.places[10].person, nullptr);
    EXPECT_EQ(team_read.candidates.get_count(), 2);
}

} // namespace

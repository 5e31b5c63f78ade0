// The player happiness report: its stream form both ways (lists, cuts and bad
// references), what fill takes from the player and his club, and the concerns the
// reason checks predict.
#include "managers/morale/player_happiness_info.h"

#include "../../foundation/byte_stream.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/persons/relationship.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "morale_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace morale_test;

// Records are compared through their stream form: two whose bytes match agree in everything write
// puts out. A failed write is reported, but the bytes gathered so far are still returned.
std::vector<uint8_t> bytes_of(const PLAYER_HAPPINESS_INFO &info)
{
    BYTE_STREAM out;
    EXPECT_TRUE(info.write(out));
    return out.bytes;
}

// Every field away from its default, the lists holding the world's players.
PLAYER_HAPPINESS_INFO full_record(const std::vector<PERSON *> &persons, CLUB *club, NATION *nation)
{
    PLAYER_HAPPINESS_INFO info;
    // The flags are set through pointers, so one loop serves them all. A flag left out of this
    // list would keep its default, and a read that skipped it would go unnoticed.
    uint8_t *const bytes[] = {
        &info.new_arrival, &info.long_serving, &info.settled, &info.above_his_club, &info.low_pressure,
        &info.ambitious, &info.restless, &info.unambitious, &info.professional, &info.unprofessional,
        &info.hot_headed, &info.loyal, &info.disloyal, &info.is_player, &info.old, &info.young, &info.listed,
        &info.status_bit_8, &info.status_bit_2, &info.leaving, &info.retiring, &info.contract_ending,
        &info.manager_under_pressure, &info.manager_above_club, &info.manager_weak_at_tactics,
        &info.manager_weak_at_selection, &info.underpaid, &info.long_injury, &info.determined, &info.calm,
        &info.viewer_is_his_manager, &info.manager_settled, &info.manager_below_club, &info.viewer_at_his_club,
        &info.considering_offer, &info.first_contract_due, &info.no_manager};
    for (uint8_t *b : bytes)
        *b = 1;
    // The numbers from here down differ from one another, so two fields exchanged by read would
    // change the bytes of a second write.
    info.status = 5;
    info.appearances = 7;
    info.season_under_way = 0;
    info.current_position = 3;
    info.predicted_position = 9;
    info.losing_run = 4;
    info.form_figure = 31;
    info.matches_played = 12;
    info.league_appearances = 11;
    info.club_appearances = 14;
    info.under_achievement = 0xFD;
    info.happiness = -42;
    info.national_reputation = 6100;
    info.team_reputation = 5200;
    info.reasons_low = 0x80000021;
    info.reasons_high = 0x00080100;
    // 7.25 and 0.375 are exact in binary, so what is read back can be compared without a
    // tolerance.
    info.average_rating = 7.25f;
    info.discipline_rate = 0.375;
    info.club = club;
    info.nationality = nation;
    // The cut test works out from the lengths 1, 2, 1 and 3 where each list begins. The last list
    // names one person twice, which shows that order and duplicates are kept.
    info.disliked_team_mates = {persons[0]};
    info.stars_sold = {persons[1], persons[0]};
    info.youngsters_sold = {persons[1]};
    info.rivals_signed = {persons[0], persons[1], persons[0]};
    return info;
}

// One club with two players, so that a report on one can name the other. persons holds the same
// two objects as players, seen through their base class, because the lists and relationships take
// PERSON pointers.
struct REPORT_FIXTURE
{
    REPORT_FIXTURE()
    {
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        players = {world.add_player(team), world.add_player(team)};
        persons = {players[0], players[1]};
    }
    MORALE_WORLD world;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    std::vector<ACTUAL_PLAYER *> players;
    std::vector<PERSON *> persons;
};

// The record is written, read into another record and written again. Equal bytes cover the fields
// that write and read both handle; the direct comparisons catch one that both leave out, which
// would give equal bytes all the same.
TEST(PlayerHappinessInfo, ReadGivesBackWhatWasWritten)
{
    REPORT_FIXTURE f;
    const PLAYER_HAPPINESS_INFO written = full_record(f.persons, f.club, f.world.nation);
    const std::vector<uint8_t> bytes = bytes_of(written);
    BYTE_STREAM in(1, bytes);
    PLAYER_HAPPINESS_INFO read;
    // A record read into keeps nothing of its old lists.
    read.stars_sold = {f.persons[1], f.persons[1], f.persons[1]};
    ASSERT_TRUE(read.read(in));
    EXPECT_EQ(bytes_of(read), bytes);
    EXPECT_EQ(read.disliked_team_mates, written.disliked_team_mates);
    EXPECT_EQ(read.stars_sold, written.stars_sold);
    EXPECT_EQ(read.youngsters_sold, written.youngsters_sold);
    EXPECT_EQ(read.rivals_signed, written.rivals_signed);
    EXPECT_EQ(read.reasons_low, 0x80000021u);
    EXPECT_EQ(read.reasons_high, 0x00080100u);
    EXPECT_EQ(read.club, f.club);
    EXPECT_EQ(read.nationality, f.world.nation);
    EXPECT_EQ(read.happiness, -42);
    EXPECT_EQ(read.discipline_rate, 0.375);
}

// Reads each proper prefix of a full record, from no bytes up to one byte short. The read must
// fail, yet the record must write out the same bytes up to the field in which the cut fell.
TEST(PlayerHappinessInfo, AReadCutShortStopsAndKeepsTheFieldsBeforeTheCut)
{
    REPORT_FIXTURE f;
    const PLAYER_HAPPINESS_INFO full = full_record(f.persons, f.club, f.world.nation);
    const std::vector<uint8_t> bytes = bytes_of(full);
    // The four lists (1, 2, 1 and 3 persons of 5 bytes after a count byte) begin where a
    // record without the first list's person first differs.
    PLAYER_HAPPINESS_INFO shorter = full;
    // Without its person the first list's count byte goes from 1 to 0. Everything before it is the
    // same in both records, so the first difference marks the start of the lists.
    shorter.disliked_team_mates.clear();
    const std::vector<uint8_t> other = bytes_of(shorter);
    const size_t lists = size_t(std::mismatch(bytes.begin(), bytes.end(), other.begin()).first - bytes.begin());
    // A list takes 1 + 5 x persons bytes: 6, 11, 6 and 16, which add up to the offsets 6, 17, 23
    // and 39. The last entry is the end of the fourth list and only closes its range.
    const size_t list_starts[] = {lists, lists + 6, lists + 17, lists + 23, lists + 39};
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        BYTE_STREAM in(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
        PLAYER_HAPPINESS_INFO read;
        ASSERT_FALSE(read.read(in)) << cut;
        // The fields read before the cut write out as they came in: all but the field
        // the cut falls in, a list as a whole, any other at most 8 bytes wide.
        size_t field_start = cut < 7 ? 0 : cut - 7;
        // Outside the lists, a field of 8 bytes that lacks the byte at cut starts at cut - 7 at
        // the earliest. Inside a list the start moves back to its count byte: a cut at lists + 10
        // falls in the second list, so the bytes before lists + 6 must match.
        for (size_t i = 0; i + 1 < std::size(list_starts); ++i)
            if (cut >= list_starts[i] && cut < list_starts[i + 1])
                field_start = list_starts[i];
        const std::vector<uint8_t> again = bytes_of(read);
        size_t same = 0;
        // The partly read record can write fewer bytes than the full one, as lists not reached
        // stay empty, so the count stops at the end of either.
        while (same < again.size() && same < bytes.size() && again[same] == bytes[same])
            ++same;
        // At least, not exactly: the default of an unread field may begin with the same bytes as
        // the written value, and the match then runs on.
        EXPECT_GE(same, field_start) << cut;
    }
}

TEST(PlayerHappinessInfo, AListReferenceThatNamesNoPersonFailsTheRead)
{
    REPORT_FIXTURE f;
    PLAYER_HAPPINESS_INFO info;
    info.happiness = 12;
    const std::vector<uint8_t> empty = bytes_of(info);
    info.disliked_team_mates = {f.persons[1]};
    const std::vector<uint8_t> listed = bytes_of(info);
    // The first list's count byte is where the two differ; its reference follows.
    const size_t count_at = size_t(std::mismatch(empty.begin(), empty.end(), listed.begin()).first - empty.begin());
    // Makes sure that the byte found is a count of one person, since the loop overwrites the bytes
    // after it.
    ASSERT_EQ(listed[count_at], 1);
    // Index 1 is the second player, the one listed, so that read succeeds. 2 is the first index
    // past the two players, and the negative ones name nobody either.
    for (const int32_t index : {1, 2, 9999, -5, -1}) {
        std::vector<uint8_t> bad = listed;
        // Four bytes of the 5 byte reference change and the last keeps the value written for a
        // real person, so the index alone is bad. memcpy is used because the position need not be
        // aligned for an int32_t.
        std::memcpy(&bad[count_at + 1], &index, sizeof(index));
        BYTE_STREAM in(1, bad);
        PLAYER_HAPPINESS_INFO read;
        clear_captured_reports();
        EXPECT_EQ(read.read(in), index == 1) << index;
        // What came before the list stays read.
        EXPECT_EQ(read.happiness, 12) << index;
        if (index != 1) {
            EXPECT_TRUE(read.disliked_team_mates.empty()) << index;
        }
    }
    clear_captured_reports();
}

TEST(PlayerHappinessInfo, WithoutATeamTheTeamValuesKeepTheirDefaults)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    ACTUAL_PLAYER *player = world.add_player(team);
    // Set before he loses his team, so a fill that took the happiness from the contract regardless
    // would show -20 instead of the default.
    player->get_contract(0)->happiness = -20;
    player->set_club_team(nullptr);
    PLAYER_HAPPINESS_INFO info;
    info.fill(player, nullptr);
    const PLAYER_HAPPINESS_INFO defaults;
    EXPECT_EQ(info.club, nullptr);
    EXPECT_EQ(info.happiness, defaults.happiness);
    EXPECT_EQ(info.team_reputation, defaults.team_reputation);
    EXPECT_EQ(info.status, defaults.status);
    EXPECT_EQ(info.predicted_position, defaults.predicted_position);
    EXPECT_EQ(info.current_position, defaults.current_position);
    // The flag means a team without a manager. With no team at all it stays 0, while
    // TheManagerAndHisJobRecord gets 1 for a team that has none.
    EXPECT_EQ(info.no_manager, 0);
    EXPECT_EQ(info.manager_under_pressure, 0);
    EXPECT_EQ(info.season_under_way, 1);
    EXPECT_EQ(info.is_player, 1);
}

TEST(PlayerHappinessInfo, OldAndYoungByGoalkeeperRating)
{
    // 1 March 2003: born on 1 March of the year, he has just had his birthday.
    const struct { uint16_t born; uint8_t keeper; bool old; bool young; } cases[] = {
        {2003 - 33, 14, false, false}, {2003 - 34, 14, true, false}, {2003 - 34, 15, false, false},
        {2003 - 35, 15, false, false}, {2003 - 36, 15, true, false}, {2003 - 22, 14, false, true},
        {2003 - 23, 14, false, false}, {2003 - 24, 15, false, true}, {2003 - 25, 15, false, false},
    };
    // The rows bracket each limit by one year. With a keeper rating of 14 he is old from 34 and
    // young up to 22; with 15 the limits move to 36 and 24. So at 34 a rating of 14 makes him old
    // and 15 does not.
    for (const auto &c : cases) {
        MORALE_WORLD world;
        TEAM *team = world.add_club(5000, world.league);
        ACTUAL_PLAYER *player = world.add_player(team, contract_kinds::full, 50, c.born);
        player->get_playing_data()->set_item(0, c.keeper);
        PLAYER_HAPPINESS_INFO info;
        info.fill(player, nullptr);
        EXPECT_EQ(info.old != 0, c.old) << c.born << " " << int(c.keeper);
        EXPECT_EQ(info.young != 0, c.young) << c.born << " " << int(c.keeper);
    }
}

TEST(PlayerHappinessInfo, TheContractEndsTooSoonByHisPressure)
{
    // Pressure 10: fewer than 130 days left worry him; a contract without an end date
    // always does, as 5 x pressure never reaches 180.
    const struct { int32_t days_left; bool ending; } cases[] = {{129, true}, {130, false}, {400, false}, {-1, true}};
    // The rows fit a limit of 180 - 5 x pressure, which is 130 at pressure 10: 129 days are too
    // few and 130 are enough. The row with -1 leaves the end date unset.
    for (const auto &c : cases) {
        MORALE_WORLD world;
        TEAM *team = world.add_club(5000, world.league);
        ACTUAL_PLAYER *player = world.add_player(team);
        if (c.days_left >= 0)
            player->get_contract(0)->end_date =
                QV_SHORT_DATE(world.database.get_current_date()).add_days(c.days_left);
        PLAYER_HAPPINESS_INFO info;
        info.fill(player, nullptr);
        EXPECT_EQ(info.contract_ending != 0, c.ending) << c.days_left;
    }
}

// A red card counts as two yellows: 2 yellows and 1 red in 8 matches give (2 + 2) / 8 = 0.5, and 2
// reds in 2 matches give 4 / 2 = 2. Bookings without matches give 0 instead of a division by zero.
TEST(PlayerHappinessInfo, DisciplineRateOnlyWithBookingsAndMatches)
{
    const struct { int32_t yellow; int32_t red; int32_t matches; double rate; } cases[] = {
        {2, 1, 8, 0.5}, {3, 0, 0, 0.0}, {0, 0, 5, 0.0}, {0, 2, 2, 2.0},
    };
    for (const auto &c : cases) {
        MORALE_WORLD world;
        TEAM *team = world.add_club(5000, world.league);
        ACTUAL_PLAYER *player = world.add_player(team);
        PLAYER_STATS_INFO stats(player);
        stats.add_value(player_stat_ids::yellow_cards, stat_categories::overall, c.yellow);
        stats.add_value(player_stat_ids::red_cards, stat_categories::overall, c.red);
        stats.add_value(player_stat_ids::appearances, stat_categories::overall, c.matches);
        // The player only borrows these figures. stats is destroyed before world, so the link is
        // cleared at the end of the loop body, before he could be left pointing at a dead object.
        player->statistics_entry = &stats;
        PLAYER_HAPPINESS_INFO info;
        info.fill(player, nullptr);
        EXPECT_DOUBLE_EQ(info.discipline_rate, c.rate) << c.yellow << " " << c.red << " " << c.matches;
        player->statistics_entry = nullptr;
    }
}

TEST(PlayerHappinessInfo, TheManagerAndHisJobRecord)
{
    REPORT_FIXTURE f;
    PERSON *player = f.persons[0];
    // No manager: flagged, and no weakness is claimed.
    PLAYER_HAPPINESS_INFO info;
    // Set to 1 so that fill has to clear them; starting from 0, a fill that left them alone would
    // pass too.
    info.manager_weak_at_tactics = info.manager_weak_at_selection = 1;
    info.fill(player, nullptr);
    EXPECT_EQ(info.no_manager, 1);
    EXPECT_EQ(info.manager_weak_at_tactics, 0);
    EXPECT_EQ(info.manager_weak_at_selection, 0);
    EXPECT_EQ(info.club, f.club);

    // A club without a job record keeps the default; one whose board doubts him marks him.
    MANAGER_MANAGER jobs;
    info.fill(player, nullptr);
    EXPECT_EQ(info.manager_under_pressure, 0);
    jobs.create_details();
    ASSERT_NE(jobs.get_details(f.club), nullptr);
    // The limit lies between the two values: a board confidence of 6499 marks him, 6500 does not.
    // A new record is filled for each, so the mark cannot carry over.
    for (const int16_t confidence : {6499, 6500}) {
        jobs.get_details(f.club)->board.confidence = confidence;
        PLAYER_HAPPINESS_INFO judged;
        judged.fill(player, nullptr);
        EXPECT_EQ(judged.manager_under_pressure, confidence < 6500) << confidence;
    }
}

// The kind of a relationship picks the list: 16 disliked team mates, 19 stars sold, 20 youngsters
// sold, 22 rivals signed. Kind 2 belongs to none of them and must not turn up.
TEST(PlayerHappinessInfo, TheFourListsComeFromHisRelationships)
{
    REPORT_FIXTURE f;
    ACTUAL_PLAYER *player = f.players[0];
    // Kind 19 comes twice, the second player first, to show that a list follows the order in which
    // the relationships were added. persons[0] is the player himself, and fill does not leave him
    // out.
    const struct { uint8_t kind; PERSON *other; } links[] = {
        {16, f.persons[1]}, {19, f.persons[1]}, {19, f.persons[0]}, {20, f.persons[1]}, {22, f.persons[0]}, {2, f.persons[1]},
    };
    for (const auto &l : links) {
        RELATIONSHIP link;
        link.kind = l.kind;
        link.set_target(l.other);
        link.target_type = relationship_targets::person;
        ASSERT_TRUE(player->add_relationship(link));
    }
    PLAYER_HAPPINESS_INFO info;
    info.fill(player, nullptr);
    EXPECT_EQ(info.disliked_team_mates, std::vector<PERSON *>{f.persons[1]});
    EXPECT_EQ(info.stars_sold, (std::vector<PERSON *>{f.persons[1], f.persons[0]}));
    EXPECT_EQ(info.youngsters_sold, std::vector<PERSON *>{f.persons[1]});
    EXPECT_EQ(info.rivals_signed, std::vector<PERSON *>{f.persons[0]});
}

// The reason checks answer as told and note that they were asked in test mode.
class ANSWERING_MORALE : public MORALE_MANAGER
{
public:
    // Names of the checks that answer true. A name not in here answers false, so the empty set
    // gives a player without concerns.
    std::set<std::string> yes;
    // One name for each call, in order, so a test can tell a check that said no from one that was
    // not asked.
    std::vector<std::string> asked;
    // Once a call arrives outside test mode this turns false and stays so.
    bool all_in_test_mode = true;
    // Stays -1 until the valuation check is asked.
    int32_t threshold = -1;

    // The overrides answer by name and look at none of the player's data. If a signature in
    // MORALE_MANAGER changes, override makes the compiler reject them, where otherwise the real
    // check would run unnoticed.
    bool check_bigger_club(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double, bool t) override { return ask("bigger_club", t); }
    bool check_improved_contract(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, int32_t &, bool t) override { return ask("improved_contract", t); }
    bool check_first_team_place(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double, bool t) override { return ask("first_team_place", t); }
    bool check_first_team_football(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double, bool t) override { return ask("first_team_football", t); }
    bool check_settling_in_country(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, bool t) override { return ask("settling_in_country", t); }
    bool check_new_challenge(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, double, bool t) override { return ask("new_challenge", t); }
    bool check_homesick(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, bool t) override { return ask("homesick", t); }
    bool check_settling_in_area(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, bool t) override { return ask("settling_in_area", t); }
    // raise is folded into the mode, so a call with raise false also clears all_in_test_mode.
    // predict_concerns therefore has to pass both as true.
    bool check_club_finances(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, bool raise, bool t) override { return ask("club_finances", t && raise); }
    bool check_harmony(ACTUAL_PLAYER *, CONTRACT *, CLUB *, bool t) override { return ask("harmony", t); }
    bool check_value_too_high(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, int32_t days, bool t) override
    {
        threshold = days;
        return ask("value_too_high", t);
    }
    bool check_underachieving(ACTUAL_PLAYER *, CONTRACT *, TEAM_BASE *, int32_t, bool raise, bool t) override
    {
        return ask("underachieving", t && raise);
    }

private:
    // Common end of the checks: notes the call, folds in the mode and answers from yes.
    bool ask(const char *name, bool test_mode)
    {
        asked.push_back(name);
        all_in_test_mode = all_in_test_mode && test_mode;
        return yes.count(name) != 0;
    }
};

// The rows show that concerns add up as bits: 0x1 and 0x2 give 0x3, and the row of four gives
// 0x134, which is 0x100 + 0x20 + 0x10 + 0x04. The row of three spreads over both words, two bits
// in low and one in high.
TEST(PredictConcerns, EachCheckThatWouldFireSetsItsBit)
{
    const struct { std::set<std::string> yes; uint8_t receivership; uint32_t low; uint32_t high; } cases[] = {
        {{}, 0, 0, 0},
        {{"bigger_club"}, 0, 0x1, 0},
        {{"improved_contract"}, 0, 0x2, 0},
        {{"bigger_club", "improved_contract"}, 0, 0x3, 0},
        {{"first_team_place", "first_team_football", "settling_in_country", "new_challenge"}, 0, 0x134, 0},
        {{"homesick", "settling_in_area", "harmony"}, 0, 0x20020000, 0x100},
        // The finances are asked about only at a club in trouble.
        {{"club_finances"}, 0, 0, 0},
        {{"club_finances"}, 1, 0x00800000, 0},
        {{"value_too_high"}, 0, 0x01000000, 0},
    };
    for (const auto &c : cases) {
        REPORT_FIXTURE f;
        FIXED_FINANCE *finance = new FIXED_FINANCE;
        finance->receivership = c.receivership;
        f.club->set_finance(finance);
        ANSWERING_MORALE morale;
        morale.yes = c.yes;
        // All bits are set beforehand, so predict_concerns has to assign the masks; merely adding
        // bits would leave 0xFFFFFFFF.
        uint32_t low = 0xFFFFFFFF;
        uint32_t high = 0xFFFFFFFF;
        morale.predict_concerns(f.persons[0], low, high);
        // c refers into cases, so the difference of the addresses is the row number, used to label
        // a failure.
        const int row = int(&c - cases);
        EXPECT_EQ(low, c.low) << row;
        EXPECT_EQ(high, c.high) << row;
        EXPECT_TRUE(morale.all_in_test_mode) << row;
        // receivership is 0 or 1 here and doubles as the number of calls expected: at a club not
        // in trouble the check must be skipped, not asked and ignored.
        EXPECT_EQ(std::count(morale.asked.begin(), morale.asked.end(), "club_finances"), c.receivership) << row;
    }
}

// The valuation is asked with his asking price in percent of his value.
TEST(PredictConcerns, TheValuationIsAskedWithTheAskingPriceAgainstHisValue)
{
    // The threshold is asking price x 100 / value in whole numbers: 2,500,000 against 1,000,000
    // gives 250, and 1 against 3 gives 33 with the rest dropped. If either figure is 0 the result
    // is 100, so a value of 0 is not divided by.
    const struct { int32_t value; int32_t asking; int32_t threshold; } cases[] = {
        {1000000, 2500000, 250},
        {1000000, 0, 100},
        {0, 2500000, 100},
        {3, 1, 33},
    };
    for (const auto &c : cases) {
        REPORT_FIXTURE f;
        f.players[0]->set_value(c.value);
        f.players[0]->set_asking_price(c.asking);
        ANSWERING_MORALE morale;
        uint32_t low = 0;
        uint32_t high = 0;
        morale.predict_concerns(f.players[0], low, high);
        EXPECT_EQ(morale.threshold, c.threshold) << c.value << " " << c.asking;
    }
}

TEST(PredictConcerns, WithdrawalFromTheSquadAndTheClubFallingShort)
{
    REPORT_FIXTURE f;
    ACTUAL_PLAYER *player = f.players[0];
    RELATIONSHIP withdrawn;
    // A relationship of this kind is enough for bit 0x00080000 of the high word; none of the
    // overridden checks has to say yes to it.
    withdrawn.kind = 82;
    ASSERT_TRUE(player->add_relationship(withdrawn));
    ANSWERING_MORALE morale;
    // This check says yes throughout, so where its bit is missing below, the job record, the
    // standing or the number of games kept it out.
    morale.yes = {"underachieving"};
    uint32_t low = 0;
    uint32_t high = 0;
    // Without a job record the club's standing is not judged.
    morale.predict_concerns(player, low, high);
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 0x00080000u);

    MANAGER_MANAGER jobs;
    jobs.create_details();
    TEAM_COMP_STATS *entry = f.world.league->setup_comp_stats()->add_team_stats(f.team);
    // standing is the expected less the current position: 2 - 5 = -3 and 2 - 4 = -2. The concern
    // appears at 3 places short but not at 2, and 8 games are enough to judge while 7 are not.
    const struct { int8_t games; int8_t expected; uint8_t current; uint32_t low; int8_t standing; } cases[] = {
        // Expected 2nd, now 5th: 3 short.
        {8, 2, 5, 0x40000000, -3},
        {8, 2, 4, 0, -2},
        {7, 2, 5, 0, 0},
    };
    for (const auto &c : cases) {
        // predict_concerns stores the standing on the club, but leaves it alone after 7 games.
        // Without this reset the -2 of the row before would still be there.
        f.club->expectation_standing = 0;
        entry->games = c.games;
        entry->positions[position_kinds::current] = c.current;
        jobs.get_details(f.club)->board.expected_position = c.expected;
        morale.predict_concerns(player, low, high);
        EXPECT_EQ(low, c.low) << int(c.games) << " " << int(c.current);
        EXPECT_EQ(f.club->expectation_standing, c.standing) << int(c.games) << " " << int(c.current);
    }
}

TEST(PredictConcerns, NothingOfThePlayerChanges)
{
    // The real checks, on a player with much to complain of.
    REPORT_FIXTURE f;
    ACTUAL_PLAYER *player = f.players[0];
    player->set_current_reputation(9000);
    player->set_home_reputation(9000);
    CONTRACT *contract = player->get_contract(0);
    contract->happiness = -60;
    contract->happiness_reasons = 0x40;
    FIXED_FINANCE *finance = new FIXED_FINANCE;
    finance->receivership = 1;
    f.club->set_finance(finance);
    f.club->runtime_byte = 20;
    MORALE_MANAGER morale;
    // shadow has the same seed and is not drawn from until the end. If predict_concerns took a
    // number from the manager's generator, the two would be out of step at the comparison below.
    morale.get_random().set_seed(RANDOM_SEED(1, 77));
    RANDOM shadow;
    shadow.set_seed(RANDOM_SEED(1, 77));
    uint32_t low = 0;
    uint32_t high = 0;
    morale.predict_concerns(player, low, high);
    EXPECT_EQ(contract->happiness, -60);
    EXPECT_EQ(contract->happiness_reasons, 0x40u);
    EXPECT_EQ(contract->transfer_status, 0);
    EXPECT_EQ(player->get_relationship_count(), 0);
    EXPECT_EQ(morale.get_random().get_number(1 << 30), shadow.get_number(1 << 30));

    // Not a player at a club: nothing at all.
    player->set_club_team(nullptr);
    // The masks still hold the results of the first call, so the zeros show that they are cleared
    // even when there is nobody to judge.
    morale.predict_concerns(player, low, high);
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 0u);
}

} // namespace

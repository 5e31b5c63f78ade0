// The morale process on the clock: its windows over the person and club tables, the
// new day's unsettled counts and squad-mood drift, the player pass and the club pass.
#include "managers/morale/morale_manager.h"

#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/rule_group_manager.h"
#include "foundation/folder.h"
#include "managers/manager_jobs/manager_manager.h"
#include "morale_world.h"
#include "open_test_rules.h"
#include "platform/dynlib.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace morale_test;

TEST(MoraleWindows, EachSlotTakesItsShareOfTheTableAsTheDayBegan)
{
    const struct { int32_t size; int32_t slot; int32_t start; int32_t end; } cases[] = {
        {0, 0, 0, 0},
        {50, 0, 0, 1},     // below 73 entries each slot still takes one
        {50, 49, 49, 50},
        {50, 50, 50, 50},  // and the later slots none
        {73, 72, 72, 73},
        {74, 0, 0, 2},     // 74 entries: two a slot, the last slots empty
        {74, 36, 72, 74},
        {74, 37, 74, 74},
        {7300, 72, 7200, 7300},
        {7301, 72, 7272, 7301},  // a chunk of 101 reaches past the end and is cut
    };
    for (const auto &c : cases) {
        int32_t start = -1;
        int32_t end = -1;
        MORALE_MANAGER::get_window(MORALE_MANAGER::get_chunk(c.size), c.slot, c.size, start, end);
        EXPECT_EQ(start, c.start) << c.size << " " << c.slot;
        EXPECT_EQ(end, c.end) << c.size << " " << c.slot;
    }
    // A table that shrank since the day began: the window keeps within what is left.
    int32_t start = -1;
    int32_t end = -1;
    MORALE_MANAGER::get_window(MORALE_MANAGER::get_chunk(7300), 50, 1000, start, end);
    EXPECT_EQ(start, 1000);
    EXPECT_EQ(end, 1000);
}

TEST(MoralePlayerPass, AFiftyPersonWorldHasEveryPlayerLookedAtOnceADay)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    std::vector<CONTRACT *> contracts;
    for (int32_t i = 0; i < 50; ++i)
        contracts.push_back(world.add_player(team)->get_contract(0));
    for (int32_t day = 0; day < 2; ++day) {
        world.morale.calls.clear();
        world.play_day();
        for (CONTRACT *contract : contracts)
            EXPECT_EQ(world.morale.count("bigger_club", contract), 1) << day;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(MoralePlayerPass, TheDayKeepsTheChunkItBeganWithAndALoadedGameTakesTheSavedOne)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    for (int32_t i = 0; i < 146; ++i)
        world.add_player(team);
    // 146 persons: two a slot. The form pass walks the window the next slot takes.
    world.tick(0);
    EXPECT_EQ(world.morale.get_person_window_start(), 2);
    EXPECT_EQ(world.morale.get_person_window_end(), 4);
    // Four more join during the day; the day goes on by two.
    for (int32_t i = 0; i < 4; ++i)
        world.add_player(team);
    world.tick(20);
    EXPECT_EQ(world.morale.get_person_window_start(), 42);
    EXPECT_EQ(world.morale.get_person_window_end(), 44);
    // A game saved at that slot and loaded again goes on with the day's chunk, walking
    // the windows the unbroken game walks.
    QVOS_MSG saved;
    ASSERT_TRUE(world.morale.get_day_chunks().write(saved));
    world.morale.clear();
    saved.seek(0);
    ASSERT_TRUE(world.morale.get_day_chunks().read(saved));
    world.tick(21);
    EXPECT_EQ(world.morale.get_person_window_start(), 44);
    EXPECT_EQ(world.morale.get_person_window_end(), 46);
    // A game saved without the chunks measures the table as it finds it: three a slot.
    world.morale.clear();
    world.tick(21);
    EXPECT_EQ(world.morale.get_person_window_start(), 66);
    EXPECT_EQ(world.morale.get_person_window_end(), 69);
    // The last slot's form pass walks the next day's first window.
    world.tick(72);
    EXPECT_EQ(world.morale.get_person_window_start(), 0);
    EXPECT_EQ(world.morale.get_person_window_end(), 3);
}

TEST(MoraleDayChunks, TheStreamFormIsTheDayAndTheTwoChunksAndABadOneReadsNothing)
{
    MORALE_DAY_CHUNKS chunks;
    chunks.day = 0x0FA51F00;
    chunks.person_chunk = 1547;
    chunks.club_chunk = 33;
    QVOS_MSG written;
    ASSERT_TRUE(chunks.write(written));
    const std::vector<uint8_t> form = {0x00, 0x1F, 0xA5, 0x0F, 0x0B, 0x06, 0x00, 0x00, 0x21, 0x00, 0x00, 0x00};
    ASSERT_EQ(written.get_length(), MORALE_DAY_CHUNKS::bytes);
    EXPECT_EQ(std::vector<uint8_t>(written.get_body(), written.get_body() + written.get_length()), form);

    const struct { const char *what; std::vector<uint8_t> bytes; bool reads; int32_t day; } cases[] = {
        {"the form above", form, true, 0x0FA51F00},
        {"no day measured", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, true, -1},
        {"a day below -1", {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, false, 7},
        {"a negative person chunk", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, false, 7},
        {"a negative club chunk", {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, false, 7},
        {"a cut form", std::vector<uint8_t>(form.begin(), form.end() - 1), false, 7},
    };
    for (const auto &c : cases) {
        QVOS_MSG stream;
        for (const uint8_t byte : c.bytes)
            stream.write_char(byte);
        stream.seek(0);
        MORALE_DAY_CHUNKS read;
        read.day = 7;
        read.person_chunk = 8;
        EXPECT_EQ(read.read(stream), c.reads) << c.what;
        EXPECT_EQ(read.day, c.day) << c.what;
        EXPECT_EQ(read.person_chunk, c.reads ? (c.day < 0 ? 0 : 1547) : 8) << c.what;
    }
}

TEST(MoraleSavedGame, AGameLoadedInTheMiddleOfADayTakesTheDaysChunksItWasSavedWith)
{
    // A hand-made world played first in the process, whose competitions keep their
    // history in the run folder, must leave none behind it for the game below, which
    // runs from another program folder.
    {
        MORALE_WORLD earlier;
        RULE_GROUP_MANAGER rule_groups;
        rule_groups.set_comp_manager(new COMP_MANAGER);
        ASSERT_STRNE(FOLDER::get_run_name(), "");
    }
    TINY_WORLD world;
    ASSERT_TRUE(world.written);
    DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
    MORALE_DAY_CHUNKS saved;
    {
        HEADLESS_GAME driver(world.program.string(), 5000);
        const QV_SHORT_DATE start = day(1, 1, 2002);
        ASSERT_TRUE(driver.create_new_game({{"TST", true, -1}}, &start)) << driver.get_failure();
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        ASSERT_NE(get_morale_manager(), nullptr);
        // The tables stood larger when the day began than they stand at noon, as when
        // persons leave the world during a day: the rest of the day walks the larger
        // chunks, and so must a game loaded at noon.
        MORALE_DAY_CHUNKS &chunks = get_morale_manager()->get_day_chunks();
        ASSERT_GE(chunks.day, 0);
        chunks.person_chunk += 2;
        chunks.club_chunk += 1;
        saved = chunks;
        ASSERT_TRUE(driver.save("morale_noon")) << driver.get_failure();
    }
    DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
    HEADLESS_GAME again(world.program.string(), 91000);
    ASSERT_TRUE(again.load("morale_noon")) << again.get_failure();
    const MORALE_DAY_CHUNKS &loaded = get_morale_manager()->get_day_chunks();
    EXPECT_EQ(loaded.day, saved.day);
    EXPECT_EQ(loaded.person_chunk, saved.person_chunk);
    EXPECT_EQ(loaded.club_chunk, saved.club_chunk);
    DYNLIB::release_registrations();
}

// A transfer completed early in a slot makes the squad react before the morale pass of
// that slot: its draws must be the slot's own, the same in the unbroken run as in a game
// loaded at that slot, not whatever the slot before left in the generator.
TEST(MoraleDraws, ADrawBeforeTheSlotsPassComesFromTheSlotNotFromWhatTheSlotBeforeLeft)
{
    const auto draw_ten = [](MORALE_MANAGER &morale) {
        std::vector<int32_t> numbers;
        for (int32_t i = 0; i < 10; ++i)
            numbers.push_back(morale.get_random().get_number(100000));
        return numbers;
    };
    const auto to_slot = [](MORALE_WORLD &world, int32_t slot) {
        QV_DATE now = world.database.get_current_date();
        now.set_date_and_time(0, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
        for (int32_t s = 0; s < slot; ++s)
            now.next_time_slot();
        world.database.set_current_date(now);
        GAME_TEST_ACCESS::seed_draws(world.game, 4711);
    };
    std::vector<int32_t> unbroken;
    std::vector<int32_t> unbroken_later;
    {
        MORALE_WORLD world;
        TEAM *team = world.add_club(5000, world.league);
        for (int32_t i = 0; i < 20; ++i)
            world.add_player(team);
        GAME_TEST_ACCESS::seed_draws(world.game, 4711);
        world.tick(0);
        world.tick(1);
        to_slot(world, 2);
        unbroken = draw_ten(world.morale);
        unbroken_later = draw_ten(world.morale);
    }
    MORALE_WORLD loaded;
    to_slot(loaded, 2);
    EXPECT_EQ(draw_ten(loaded.morale), unbroken);
    // Later draws of the slot go on from where its first left off.
    EXPECT_EQ(draw_ten(loaded.morale), unbroken_later);
    EXPECT_NE(unbroken, unbroken_later);
}

TEST(MoralePlayerPass, ContractsOutsidePlayAreLeftAloneUnlessTheyHoldAReason)
{
    MORALE_WORLD world;
    TEAM *playing = world.add_club(5000, world.league);
    TEAM *no_league = world.add_club(5000, nullptr);
    LEAGUE *stopped = new LEAGUE(world.next_id++);
    stopped->set_start_day(ACTUAL_COMP::switched_off);
    world.add(table_ids::competitions, stopped, stopped->get_unique_id());
    TEAM *stopped_league = world.add_club(5000, stopped);
    // A nation whose leagues are not played: only its well-known teams.
    auto *unplayed = new NATION;
    world.add(table_ids::nations, unplayed, world.next_id++);
    TEAM *obscure = world.add_club(6749, world.league);
    TEAM *famous = world.add_club(6750, world.league);
    static_cast<CLUB *>(obscure->get_owner())->set_nation(unplayed);
    static_cast<CLUB *>(famous->get_owner())->set_nation(unplayed);

    const struct { TEAM *team; bool looked_at; } cases[] = {
        {playing, true}, {no_league, false}, {stopped_league, false}, {obscure, false}, {famous, true},
    };
    std::vector<CONTRACT *> content;
    std::vector<CONTRACT *> unhappy;
    for (const auto &c : cases) {
        content.push_back(world.add_player(c.team)->get_contract(0));
        unhappy.push_back(world.add_player(c.team)->get_contract(0));
        unhappy.back()->add_unhappiness_reasons(0x40, 0);
    }
    world.play_day();
    for (size_t i = 0; i < content.size(); ++i) {
        EXPECT_EQ(world.morale.count("bigger_club", content[i]), cases[i].looked_at ? 1 : 0) << i;
        EXPECT_EQ(world.morale.count("bigger_club", unhappy[i]), 1) << i;
    }
}

TEST(MoralePlayerPass, ALoanedPlayerIsCheckedInFullOnHisClubsContractAndBrieflyOnTheLoan)
{
    MORALE_WORLD world;
    TEAM *parent = world.add_club(5000, world.league);
    TEAM *borrower = world.add_club(4000, world.league);
    ACTUAL_PLAYER *player = world.add_player(parent, contract_kinds::full, 50, 1980, borrower);
    CONTRACT *own = player->get_contract(0);
    CONTRACT *loan = world.give_contract(player, borrower, contract_kinds::loan);
    // A player at home for comparison: the full list, then the update.
    CONTRACT *settled = world.add_player(parent)->get_contract(0);
    world.play_day();

    const std::vector<std::string> full = {
        "bigger_club", "improved_contract", "first_team_place", "first_team_football", "settling_in_area",
        "settling_in_country", "new_challenge", "homesick", "manager", "club_finances", "harmony",
        "personal_reasons", "sale_of_youngster", "sale_of_star_player", "manager_listening", "bid_rejected",
        "dislikes_team_mate", "dislikes_assistant_manager", "dislikes_manager", "transfer_speculation",
        "replacement_rumours"};
    std::vector<std::string> with_update = full;
    with_update.push_back("update_happiness");
    EXPECT_EQ(world.morale.names_on(settled), with_update);
    EXPECT_EQ(world.morale.names_on(own), full);
    const std::vector<std::string> brief = {"first_team_place", "first_team_football", "personal_reasons", "homesick",
                                            "manager", "update_happiness"};
    EXPECT_EQ(world.morale.names_on(loan), brief);
}

TEST(MoralePlayerPass, TheManagersListeningFadesByChanceOrOnceHeIsHappy)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    // Aggression 1: one chance in six each day; happiness above 65 clears it at once.
    std::vector<CONTRACT *> listened;
    for (int32_t i = 0; i < 60; ++i) {
        ACTUAL_PLAYER *player = world.add_player(team, contract_kinds::full, 0);
        world.playing[i]->set_item(58, 1);
        listened.push_back(player->get_contract(0));
        listened.back()->add_unhappiness_reasons(0, 0x8);
        listened.back()->happiness = 0;
    }
    CONTRACT *happy = world.add_player(team)->get_contract(0);
    happy->add_unhappiness_reasons(0, 0x8);
    happy->happiness = 66;
    world.play_day();
    EXPECT_EQ(happy->get_happiness_high() & 0x8, 0u);
    int cleared = 0;
    for (const CONTRACT *contract : listened)
        cleared += (contract->get_happiness_high() & 0x8) == 0;
    EXPECT_GT(cleared, 0);
    EXPECT_LT(cleared, 30);
}

TEST(MoraleSquadMood, AClubWithoutTeamsCountsAsSixteenOrdinaryLeadersOfNoHappiness)
{
    CLUB club;
    int32_t leadership = -1;
    int32_t weighted = -1;
    MORALE_MANAGER::add_up_squad_leadership(&club, leadership, weighted);
    EXPECT_EQ(leadership, 160);
    EXPECT_EQ(weighted, 0);
}

TEST(MoraleSquadMood, TheSumsLeaveOutLoanedTrialAndUncontractedPlayers)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    TEAM *elsewhere = world.add_club(5000, world.league);
    world.add_player(team, contract_kinds::full, 80);
    world.add_player(team, contract_kinds::full, -20);
    world.add_player(team, contract_kinds::loan, 100);
    world.add_player(team, contract_kinds::trial, 100);
    // Listed with the team but employed by another club.
    ACTUAL_PLAYER *stranger = world.add_player(elsewhere, contract_kinds::full, 100);
    STORED_REFERENCE<PLAYER> entry;
    entry.set(stranger);
    team->get_players().add(entry);
    int32_t leadership = 0;
    int32_t weighted = 0;
    MORALE_MANAGER::add_up_squad_leadership(static_cast<CLUB *>(team->get_owner()), leadership, weighted);
    // Two players of leadership 10 and fourteen stand-ins.
    EXPECT_EQ(leadership, 20 + 140);
    EXPECT_EQ(weighted, 10 * 80 + 10 * -20);
}

TEST(MoraleSquadMood, AContentSquadsMoodsOnlyRiseOrStayAndOneClubInSevenDrifts)
{
    MORALE_WORLD world;
    std::vector<std::vector<ACTUAL_PLAYER *>> squads;
    for (int32_t c = 0; c < 280; ++c) {
        TEAM *team = world.add_club(5000, world.league);
        squads.emplace_back();
        for (int32_t p = 0; p < 16; ++p) {
            squads.back().push_back(world.add_player(team, contract_kinds::full, 100));
            world.playing.back()->set_item(53, 20);
            squads.back().back()->set_form(10);
        }
    }
    world.morale.drift_squad_moods();
    int drifted = 0;
    for (const auto &squad : squads) {
        bool moved = false;
        for (ACTUAL_PLAYER *player : squad) {
            EXPECT_GE(player->get_form(), 10);
            moved = moved || player->get_form() != 10;
        }
        drifted += moved;
    }
    // 40 expected; a drawn club all but surely lifts one of its sixteen.
    EXPECT_GT(drifted, 20);
    EXPECT_LT(drifted, 65);
}

TEST(MoraleSquadMood, AMiserableSquadsMoodsOnlyFallOrStayAndNeverBelowNothing)
{
    MORALE_WORLD world;
    std::vector<ACTUAL_PLAYER *> players;
    for (int32_t c = 0; c < 70; ++c) {
        TEAM *team = world.add_club(5000, world.league);
        for (int32_t p = 0; p < 16; ++p) {
            players.push_back(world.add_player(team, contract_kinds::full, -100));
            world.playing.back()->set_item(53, 20);
            players.back()->set_form(static_cast<uint8_t>(c % 2));
        }
    }
    for (int32_t day = 0; day < 3; ++day)
        world.morale.drift_squad_moods();
    int fallen = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const int32_t start = static_cast<int32_t>((i / 16) % 2);
        EXPECT_LE(players[i]->get_form(), start) << i;
        fallen += players[i]->get_form() < start;
    }
    EXPECT_GT(fallen, 0);
}

TEST(MoraleNewDay, AnActiveLeagueClubCountsItsUnsettledPlayers)
{
    MORALE_WORLD world;
    TEAM *team = world.add_club(5000, world.league);
    TEAM *idle = world.add_club(5000, nullptr);
    for (TEAM *side : {team, idle}) {
        world.add_player(side)->get_contract(0)->add_unhappiness_reasons(0x1, 0);
        world.add_player(side);
    }
    world.tick(0);
    EXPECT_EQ(team->get_unhappy_player_count(), 1);
    EXPECT_EQ(idle->get_unhappy_player_count(), 0);
}

// The club pass over one club of a running league whose board expects a place.
class MoraleClubPass : public testing::Test
{
protected:
    struct CASE
    {
        int8_t games;
        int8_t expected;
        uint8_t current;
        uint8_t receivership;
        uint8_t unrest;
        int8_t standing_before;
        int8_t standing_after;
        std::vector<std::string> calls;
    };

    void run(const CASE &c, bool with_jobs = true)
    {
        MORALE_WORLD world;
        TEAM *team = world.add_club(5000, world.league);
        auto *club = static_cast<CLUB *>(team->get_owner());
        auto *finance = new FIXED_FINANCE;
        finance->receivership = c.receivership;
        club->set_finance(finance);
        club->runtime_byte = c.unrest;
        club->expectation_standing = c.standing_before;
        CONTRACT *contract = world.add_player(team)->get_contract(0);
        contract->add_unhappiness_reasons(0x00800000, 0x00040000);
        TEAM_COMP_STATS *entry = world.league->setup_comp_stats()->add_team_stats(team);
        entry->games = c.games;
        entry->positions[position_kinds::current] = c.current;
        std::optional<MANAGER_MANAGER> jobs;
        if (with_jobs) {
            jobs.emplace();
            jobs->create_details();
            jobs->get_details(club)->board.expected_position = c.expected;
        }
        world.play_day();

        // The player pass asks the harmony check and the finances check (resolving) of
        // every player each day; the rest is the club pass's.
        std::vector<std::string> seen;
        int harmony = 0;
        for (const CALL &call : world.morale.calls) {
            if (call.contract != contract)
                continue;
            if (call.name == "harmony")
                ++harmony;
            else if ((call.name == "club_finances" && call.detail == "raise") || call.name.rfind("underachieving", 0) == 0)
                seen.push_back(call.name + " " + call.detail);
        }
        if (harmony > 1)
            seen.push_back("club harmony");
        EXPECT_EQ(seen, c.calls);
        EXPECT_EQ(club->expectation_standing, c.standing_after);
        // Out of trouble a club's players forget its finances and the last match's sting.
        const bool cleared = !(c.receivership == 1) && !c.calls.empty();
        EXPECT_EQ(contract->get_happiness_low() & 0x00800000, cleared ? 0u : 0x00800000u);
        EXPECT_EQ(contract->get_happiness_high() & 0x00040000, cleared ? 0u : 0x00040000u);
    }
};

TEST_F(MoraleClubPass, TheBoardsExpectationDecidesWhichUnderachievementChecksRun)
{
    const CASE cases[] = {
        // Fewer than eight matches: no measure yet, not underachieving.
        {7, 3, 10, 0, 0, 5, 0, {"underachieving 0 resolve", "underachieving_follow_up 0 resolve"}},
        // Well below expectation.
        {8, 3, 10, 0, 0, 5, -7, {"underachieving -7 raise", "underachieving_follow_up -7 raise"}},
        // Slightly below: neither check.
        {8, 3, 7, 0, 0, 5, -4, {}},
        {8, 3, 4, 0, 0, 5, -1, {}},
        // At or above expectation.
        {8, 3, 3, 0, 0, 5, 0, {"underachieving 0 resolve", "underachieving_follow_up 0 resolve"}},
        {8, 6, 2, 0, 0, 5, 4, {"underachieving 4 resolve", "underachieving_follow_up 4 resolve"}},
        // In receivership: the finances check, and the measure stays as it was.
        {8, 3, 10, 1, 0, 5, 5, {"club_finances raise"}},
        {7, 3, 10, 1, 0, 5, 0, {"club_finances raise", "underachieving 0 resolve", "underachieving_follow_up 0 resolve"}},
        // Unrest above 7 worries them about the club's harmony.
        {8, 3, 3, 0, 8, 5, 0, {"underachieving 0 resolve", "underachieving_follow_up 0 resolve", "club harmony"}},
        {8, 3, 7, 0, 7, 5, -4, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.games) << " " << int(c.expected) << " " << int(c.current) << " "
                                        << int(c.receivership) << " " << int(c.unrest));
        run(c);
    }
}

TEST_F(MoraleClubPass, WithoutTheManagerJobsOnlyAClubInTroubleIsLookedAt)
{
    run({8, 3, 10, 0, 0, 5, 5, {}}, false);
    run({8, 3, 10, 1, 0, 5, 5, {"club_finances raise"}}, false);
}

} // namespace

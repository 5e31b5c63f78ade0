// The people checks of a headless run over a season start day: Northern Ireland's clubs
// take their first youth intakes, every player who leaves the world is announced while
// he is still in the person table, and the checks find the world sound; a team that
// still lists a removed player fails them, and so does a newcomer under a contract other
// than a youngster's or one his club's squad review may give him on the day. Over an
// English season every award of the league has its winners, players of its clubs, each
// with his line, one let go after the season included. A champion whose squad lacks its
// title lines fails them too, and a month whose award was not due for a decision does not.
#include "tools/headless/people_checks.h"

#include "calendar_dates.h"
#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "managers/people/regeneration_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/message.h"
#include "kernel/process.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_person.h"
#include "managers/awards/history_file_desc.h"
#include "managers/awards/person_record_manager.h"
#include "managers/awards/staff_records.h"
#include "managers/awards/year_award_history.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "season_support.h"
#include "tools/headless/check_texts.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/stand_in_match_day.h"

#include "competitions/comp.h"
#include "database/award_classification.h"
#include "database/clubs/reference_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t northern_ireland = 785;
constexpr int32_t england = 765;
constexpr int32_t premier_division = 11;
constexpr int32_t premier_id = 130023;

// A player who came from the club and has been free for two months, as the intake takes.
// Every player of the world made 20 in 2002, too young to retire; answers how many of
// them play at the clubs of the given nation.
int32_t make_every_player_twenty(DATABASE &database, int32_t nation_id)
{
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    int32_t at_clubs = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)))) {
            player->set_date_of_birth(QV_SHORT_DATE(100, 1982));
            const TEAM_BASE *team = player->get_club_team();
            const CLUB *club = team ? team->get_club() : nullptr;
            at_clubs += club && club->get_nation() && club->get_nation()->get_unique_id() == nation_id;
        }
    return at_clubs;
}

bool add_free_player(DATABASE &database, CLUB &club, const QV_SHORT_DATE &today, uint16_t born = 1980)
{
    auto *player = new ACTUAL_PLAYER;
    auto *personal = new PERSON_DATA;
    auto *playing = new PLAYING_DATA;
    for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
        personal->set_attribute(a, 10);
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        playing->set_item(item, 10);
    database.get_table(table_ids::person_data)->add_record(personal);
    database.get_table(table_ids::playing_data)->add_record(playing);
    player->set_person_data(personal);
    player->set_playing_data(playing);
    player->set_nationality(club.get_nation());
    player->set_date_of_birth(QV_SHORT_DATE(10, born));
    player->set_potential_ability(90);
    player->set_current_ability(80);
    player->set_club_team_date(today.subtract_days(60));
    set_origin_club_id(*player, club.get_unique_id());
    if (database.add_person(player))
        return true;
    delete player;
    return false;
}

// After every process of the game on a season start day, once its intakes are made: a free
// player of the club's, as an intake that stopped short of its candidates leaves behind.
class LEFT_CANDIDATE_PROBE : public PROCESS
{
public:
    static constexpr uint8_t after_the_game = process_ids::count;

    LEFT_CANDIDATE_PROBE(const QV_SHORT_DATE &day, CLUB &club) : PROCESS(after_the_game), day(day), club(club) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *) override
    {
        DATABASE *database = get_database();
        if (kind != process_events::clock_tick || added || !database ||
            QV_SHORT_DATE(database->get_current_date()).get_value() != day.get_value())
            return;
        added = add_free_player(*database, club, day);
    }

    QV_SHORT_DATE day;
    CLUB &club;
    bool added = false;
};

// Listens at a free id of the process table: every removal it hears of must still find
// the person, a real player, at his index.
class REMOVAL_PROBE : public PROCESS
{
public:
    static constexpr uint8_t free_id = 8;

    REMOVAL_PROBE() : PROCESS(free_id) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        if (kind != process_events::person_removed)
            return;
        ++heard;
        DATABASE *database = get_database();
        PERSON *person = nullptr;
        if (!message || !database || !database->read_person_reference(person, *message) || !person) {
            ++unsound;
            return;
        }
        const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
        if (persons->get_record(person->get_index()) != person || !PERSON::as_actual_player(person))
            ++unsound;
    }

    int32_t heard = 0;
    int32_t unsound = 0;
};

// Acts on the first tick of a season start day after every process of the game, as the
// injury manager's long injuries do after the day's intake: the squad review of every club
// that took new players but the last settles them, and two newcomers of the last are given
// other statuses than a youngster's, as an intake that made their contracts wrong would: a
// rotation player's, and a not-needed one without the listing a review gives it.
class INTAKE_DAY_PROBE : public PROCESS
{
public:
    static constexpr uint8_t after_the_game = process_ids::count;

    explicit INTAKE_DAY_PROBE(const QV_SHORT_DATE &day) : PROCESS(after_the_game), day(day) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *) override
    {
        DATABASE *database = get_database();
        if (kind != process_events::clock_tick || done || !database ||
            QV_SHORT_DATE(database->get_current_date()).get_value() != day.get_value())
            return;
        done = true;
        std::map<CLUB *, std::vector<PERSON *>> intakes;
        const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            TEAM_BASE *team = person ? person->get_club_team() : nullptr;
            if (PERSON::as_actual_player(person) && (person->get_flags() & regenerated_youth_flag) && team &&
                team->get_club() && person->get_club_team_date().get_value() == day.get_value())
                intakes[team->get_club()].push_back(person);
        }
        clubs = static_cast<int32_t>(intakes.size());
        if (clubs < 2)
            return;
        const auto last = std::prev(intakes.end());
        for (auto entry = intakes.begin(); entry != last; ++entry) {
            get_shortlist_man()->update_club_requirements(entry->first->get_index(), nullptr, 0x12, -1);
            for (PERSON *person : entry->second)
                if (person->get_club_team() == entry->first->get_youth_team() && contract_of(person) &&
                    contract_of(person)->get_squad_status() != 6)
                    ++settled_otherwise;
        }
        const struct { int8_t status; uint8_t listing; } faults[] = {
            {3, transfer_status_flags::not_listed},
            {7, transfer_status_flags::not_listed},
        };
        for (PERSON *person : last->second) {
            CONTRACT *contract = contract_of(person);
            if (wrong.size() < std::size(faults) && contract && person->get_club_team() == last->first->get_youth_team()) {
                contract->set_squad_status(faults[wrong.size()].status);
                contract->set_transfer_status(faults[wrong.size()].listing);
                wrong.push_back(person);
            }
        }
    }

    static CONTRACT *contract_of(PERSON *person) { return person->get_contract_with(person->get_club_team()); }

    QV_SHORT_DATE day;
    bool done = false;
    int32_t clubs = 0;
    // The newcomers whom the reviews left in their youth teams as other than youngsters.
    int32_t settled_otherwise = 0;
    std::vector<PERSON *> wrong;
};

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

class PeopleChecks : public SEASON_FIXTURE
{
protected:
    // Players who came from the first clubs of the played nation with room in their youth
    // teams, free for two months; answers how many were added.
    int32_t add_free_players(int32_t clubs, int32_t each)
    {
        DATABASE *database = get_database();
        const DATABASE_TABLE *table = database->get_table(table_ids::clubs);
        const QV_SHORT_DATE today(database->get_current_date());
        int32_t added = 0;
        for (int32_t i = 0; i < table->get_count() && clubs > 0; ++i) {
            auto *club = dynamic_cast<CLUB *>(table->get_record(i));
            if (!club || !club->get_nation() || club->get_nation()->get_unique_id() != northern_ireland ||
                club->get_youth_squad_vacancies() < each)
                continue;
            --clubs;
            for (int32_t n = 0; n < each; ++n)
                added += add_free_player(*database, *club, today) ? 1 : 0;
        }
        return added;
    }

    // Strips the club of the free players it may make youth players from: they came from
    // no club. Answers how many there were.
    static int32_t strip_candidates(DATABASE &database, CLUB &club)
    {
        const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        int32_t stripped = 0;
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            auto *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (player && !player->get_club_team() && get_origin_club_id(*player) == club.get_unique_id()) {
                set_origin_club_id(*player, 0);
                ++stripped;
            }
        }
        return stripped;
    }

    // Northern Ireland alone from the summer of 2002, played on until the given day.
    bool play_northern_ireland_until(HEADLESS_GAME &driver, const QV_SHORT_DATE &until)
    {
        QV_SHORT_DATE start;
        start.set_date(1, 6, 2002, 0);
        return start_alone(driver, northern_ireland, "NIR", 1, &start) &&
               driver.continue_days(days_until(until));
    }

    // The premier division's award of the month for players or managers.
    static MONTH_AWARD_DATA *find_premier_month_award(int32_t kind)
    {
        DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = get_award_manager()->get_award_data_list();
        for (int32_t i = 0; i < list.get_count(); ++i) {
            auto *data = dynamic_cast<MONTH_AWARD_DATA *>(list.get(i));
            if (data && data->award && data->award->comp && data->award->comp->get_id() == premier_id &&
                data->award->period == award_periods::month && data->award->kind == kind)
                return data;
        }
        return nullptr;
    }

    // Plays Northern Ireland to the last day of a month, changes every manager of the
    // premier division's sides on it, and expects the month's manager award to have no winner
    // while the player award has one, and the checks to ask for none.
    void expect_no_manager_of_the_month(const QV_SHORT_DATE &last_day, const std::function<void(PERSON &)> &change)
    {
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string());
        PEOPLE_WATCH watch;
        driver.set_people_watch(&watch);
        ASSERT_TRUE(play_northern_ireland_until(driver, last_day)) << driver.get_failure();

        MONTH_AWARD_DATA *managers = find_premier_month_award(award_kinds::manager);
        MONTH_AWARD_DATA *players = find_premier_month_award(award_kinds::player);
        ASSERT_NE(managers, nullptr);
        ASSERT_NE(players, nullptr);
        ACTUAL_COMP *league = running(premier_id);
        ASSERT_NE(league, nullptr);
        ASSERT_NE(league->get_comp_stats(), nullptr);
        int32_t changed = 0;
        for (int32_t i = 0; i < league->get_comp_stats()->get_count(); ++i) {
            const TEAM_COMP_STATS *entry = league->get_comp_stats()->get_entry(i);
            if (PERSON *manager = entry && entry->team ? entry->team->get_manager() : nullptr) {
                change(*manager);
                ++changed;
            }
        }
        ASSERT_GT(changed, 0);
        ASSERT_TRUE(driver.continue_days(9)) << driver.get_failure();
        watch.finish();

        const int32_t place = last_day.add_days(1).get_month();
        EXPECT_EQ(managers->places[place].person, nullptr);
        EXPECT_NE(players->places[place].person, nullptr);
        expect_no_failure_names(watch, *managers);
    }

    // No failure of the watch names the award.
    static void expect_no_failure_names(const PEOPLE_WATCH &watch, const AWARD_DATA &data)
    {
        RAW_STRING name;
        data.award->get_text(name, "");
        for (const std::string &failure : watch.get_failures())
            EXPECT_EQ(failure.find(name.get_text()), std::string::npos) << failure;
    }
};

// Plays a whole season: the suite's name gives it a season test's time limit.
class AwardSeason : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(PeopleChecks, TheFirstIntakesLeaveTheWorldSound)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    // Northern Ireland's season starts on 20 June.
    QV_SHORT_DATE start;
    start.set_date(16, 5, 2002, 0);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    // Two more free players for each of three clubs with room in their youth teams.
    EXPECT_EQ(add_free_players(3, 2), 6);
    REMOVAL_PROBE probe;
    ASSERT_TRUE(driver.continue_days(3)) << driver.get_failure();
    // The day before the season starts: the ages the checks keep are those of this day.
    const QV_SHORT_DATE eve(get_database()->get_current_date());
    ASSERT_EQ(eve.get_day_of_month(), 19);
    // The players at the clubs, and those outside the youth teams with their ages.
    int32_t at_clubs = 0;
    int32_t seniors = 0;
    double ages = 0;
    std::vector<int32_t> players;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (PERSON::as_actual_player(person))
            players.push_back(i);
        const TEAM_BASE *team = PERSON::as_actual_player(person) ? person->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        if (club && club->get_nation() && club->get_nation()->get_unique_id() == northern_ireland) {
            ++at_clubs;
            if (team != club->get_youth_team()) {
                ++seniors;
                ages += person->get_age(&eve);
            }
        }
    }
    ASSERT_GT(seniors, 0);
    ASSERT_TRUE(driver.continue_days(3)) << driver.get_failure();
    watch.finish();

    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    EXPECT_EQ(watch.get_days_checked(), 1);
    EXPECT_GT(watch.get_players_made(), 0);
    const auto figures = watch.get_season_figures().find("NIR 2002");
    ASSERT_NE(figures, watch.get_season_figures().end());
    EXPECT_NEAR(figures->second.mean_age_before, ages / seniors, 0.01);
    // The 16- and 17-year-olds made on the day are counted after it, not before, and the
    // players who retired from the clubs are gone.
    EXPECT_GT(figures->second.retired, 0);
    EXPECT_EQ(figures->second.players_before, at_clubs);
    EXPECT_EQ(figures->second.players_at_clubs, at_clubs + watch.get_players_made() - figures->second.retired);
    EXPECT_LT(figures->second.mean_age, figures->second.mean_age_before);
    // Every player who left the world was announced: those made into youth players and
    // those who retired.
    int32_t left = 0;
    for (const int32_t index : players)
        left += PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(index))) ? 0 : 1;
    EXPECT_GE(left, watch.get_players_made());
    EXPECT_EQ(probe.heard, left);
    EXPECT_EQ(probe.unsound, 0);
    // The award process is registered: the award winners are checked too.
    EXPECT_TRUE(watch.get_skipped().empty()) << joined(watch.get_skipped());

    // A team that still lists a player who has left the world fails the checks.
    DEL_ARRAY<PERSON *, int32_t> &removed = get_database()->get_removed_persons();
    ASSERT_GT(removed.get_count(), 0);
    auto *team = dynamic_cast<TEAM *>(get_database()->get_table(table_ids::teams)->get_record(0));
    ASSERT_NE(team, nullptr);
    STORED_REFERENCE<PLAYER> stale;
    stale.set(PERSON::as_player(removed.get(removed.get_count() - 1)));
    team->get_players().add(stale);
    watch.finish();
    team->get_players().remove(team->get_players().get_count() - 1, false, true);
    ASSERT_EQ(watch.get_failures().size(), 1u);
    EXPECT_NE(watch.get_failures()[0].find("has left the world"), std::string::npos);
}

// Every season's ages are held to the world as the run found it, not to the first season
// start the run sees: an association whose first start comes a year on has aged a year by
// then without an intake. Here Northern Ireland's players are made three years older after
// the first day, and its first intake already fails the band.
TEST_F(PeopleChecks, EverySeasonsAgeIsHeldToTheWorldAsTheRunFoundIt)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    QV_SHORT_DATE start;
    start.set_date(16, 5, 2002, 0);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
    int32_t aged = 0;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const TEAM_BASE *team = PERSON::as_actual_player(person) ? person->get_club_team() : nullptr;
        const CLUB *club = team ? team->get_club() : nullptr;
        if (!club || !club->get_nation() || club->get_nation()->get_unique_id() != northern_ireland)
            continue;
        const QV_SHORT_DATE born = person->get_date_of_birth();
        QV_SHORT_DATE earlier;
        earlier.set_date(born.get_day_of_month(), born.get_month(), born.get_year() - 3, 0);
        person->set_date_of_birth(earlier);
        ++aged;
    }
    ASSERT_GT(aged, 0);
    ASSERT_TRUE(driver.continue_days(5)) << driver.get_failure();
    watch.finish();

    EXPECT_EQ(watch.get_days_checked(), 1);
    const auto figures = watch.get_season_figures().find("NIR 2002");
    ASSERT_NE(figures, watch.get_season_figures().end());
    const auto failed = std::find_if(watch.get_failures().begin(), watch.get_failures().end(), [](const auto &f) {
        return f.find("years old on average") != std::string::npos && f.find("when the run began") != std::string::npos;
    });
    EXPECT_NE(failed, watch.get_failures().end()) << joined(watch.get_failures());
}

// A club with room in its youth team takes as many new players as it has free players to
// make them from: one with none takes its intake from the retiring players and passes the
// checks, one that ends its intake day with such a player still free fails them.
TEST_F(PeopleChecks, AnIntakeTakesTheFreePlayersTheClubHasAndLeavesNone)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    const QV_SHORT_DATE start = day(16, 6, 2002);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    EXPECT_EQ(add_free_players(3, 2), 6);
    // Two clubs with room: the first loses its free players, the second finds one more free
    // after its intake.
    std::vector<CLUB *> with_room;
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count() && with_room.size() < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (club && club->get_nation() && club->get_nation()->get_unique_id() == northern_ireland &&
            club->get_youth_squad_vacancies() > 0)
            with_room.push_back(club);
    }
    ASSERT_EQ(with_room.size(), 2u);
    EXPECT_GT(strip_candidates(*get_database(), *with_room[0]), 0);
    LEFT_CANDIDATE_PROBE probe(day(20, 6, 2002), *with_room[1]);
    ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
    watch.finish();

    ASSERT_TRUE(probe.added);
    EXPECT_EQ(watch.get_days_checked(), 1);
    EXPECT_GT(watch.get_players_made(), 0);
    // The player the probe made also shows as one the day's intakes did not account for.
    std::vector<std::string> intake_failures;
    for (const std::string &failure : watch.get_failures())
        if (failure.find(" had room for ") != std::string::npos)
            intake_failures.push_back(failure);
    ASSERT_EQ(intake_failures.size(), 1u) << joined(watch.get_failures());
    EXPECT_NE(intake_failures[0].find("leaving 1 free players it may make youth players from"), std::string::npos)
        << intake_failures[0];
    EXPECT_EQ(intake_failures[0].rfind(check_texts::describe_named(with_room[1]) + " had room", 0), 0u)
        << intake_failures[0];
    const auto figures = watch.get_season_figures().find("NIR 2002");
    ASSERT_NE(figures, watch.get_season_figures().end());
    // The club that lost its free players still took an intake, made from the nation's
    // retiring players.
    EXPECT_GT(with_room[0]->get_youth_team()->count_real_players(), 0);
    EXPECT_EQ(figures->second.clubs_without_intake, 0);
    EXPECT_GT(figures->second.clubs_taking, 0);
}

// A season start at which nobody retires and no club finds anyone to make its intake from
// fails the checks: Northern Ireland's players are made 20 and its free players taken
// from their clubs before its season starts on 20 June.
TEST_F(PeopleChecks, ASeasonStartWithoutRetirementsOrIntakesFailsTheChecks)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    const QV_SHORT_DATE start = day(16, 6, 2002);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    DATABASE &database = *get_database();
    make_every_player_twenty(database, northern_ireland);
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)))
            strip_candidates(database, *club);
    ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
    watch.finish();

    EXPECT_EQ(watch.get_days_checked(), 1);
    EXPECT_EQ(watch.get_players_made(), 0);
    const auto has = [&](const std::string &text) {
        return std::any_of(watch.get_failures().begin(), watch.get_failures().end(),
                           [&](const std::string &f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("players at the clubs of NIR and 0 of its 0 free players due to retire retired (0.0 %, at least 2 %)"))
        << joined(watch.get_failures());
    EXPECT_TRUE(has("clubs of NIR with room in their youth teams took no intake")) << joined(watch.get_failures());
}

// A player whose contract ran out before his season ended retires from the free players:
// the checks count him among the association's retirements. Nobody at Northern Ireland's
// clubs is old enough to retire; one in twenty of their number, let go at 34, are free.
TEST_F(PeopleChecks, OldPlayersLetGoBeforeTheSeasonEndsCountAmongItsRetirements)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    const QV_SHORT_DATE start = day(16, 6, 2002);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    DATABASE &database = *get_database();
    const int32_t freed = make_every_player_twenty(database, northern_ireland) / 20 + 1;
    const QV_SHORT_DATE today(database.get_current_date());
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    int32_t added = 0;
    for (int32_t round = 0; round < 20 && added < freed; ++round)
        for (int32_t i = 0; i < clubs->get_count() && added < freed; ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            if (club && club->get_nation() && club->get_nation()->get_unique_id() == northern_ireland &&
                club->get_youth_squad_vacancies() > round)
                added += add_free_player(database, *club, today, 1968) ? 1 : 0;
        }
    ASSERT_EQ(added, freed);
    ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
    watch.finish();

    const auto figures = watch.get_season_figures().find("NIR 2002");
    ASSERT_NE(figures, watch.get_season_figures().end());
    EXPECT_EQ(figures->second.retired, 0);
    EXPECT_EQ(figures->second.freed_before, freed);
    EXPECT_EQ(figures->second.freed_retired, freed);
    for (const std::string &failure : watch.get_failures())
        EXPECT_EQ(failure.find(" retired ("), std::string::npos) << failure;
}

// On its intake day the squad review of a club that took new players may settle them
// before the checks look (a long injury in its squad sets one off while the market runs):
// a newcomer it leaves in the youth team may be a hot prospect, or not needed and listed
// for transfer, and the checks take him. A newcomer under a rotation player's contract, or
// not needed and unlisted, still fails them.
TEST_F(PeopleChecks, ANewYouthPlayerTheSquadReviewSettledNeedNotHoldAYoungsterContract)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    const QV_SHORT_DATE start = day(16, 6, 2002);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    EXPECT_EQ(add_free_players(3, 2), 6);
    ASSERT_NE(get_shortlist_man(), nullptr);
    ASSERT_TRUE(get_shortlist_man()->are_transfers_enabled());
    INTAKE_DAY_PROBE probe(day(20, 6, 2002));
    ASSERT_TRUE(driver.continue_days(6)) << driver.get_failure();
    watch.finish();

    ASSERT_TRUE(probe.done);
    ASSERT_GE(probe.clubs, 2);
    EXPECT_GT(probe.settled_otherwise, 0);
    ASSERT_EQ(probe.wrong.size(), 2u);
    EXPECT_EQ(watch.get_days_checked(), 1);
    const std::vector<std::string> &failures = watch.get_failures();
    ASSERT_EQ(failures.size(), 2u) << joined(failures);
    for (size_t i = 0; i < failures.size(); ++i) {
        EXPECT_NE(failures[i].find("holds no youngster contract"), std::string::npos) << failures[i];
        EXPECT_NE(failures[i].find("(index " + std::to_string(probe.wrong[i]->get_index()) + ")"), std::string::npos)
            << failures[i];
    }
}

// England's top division from its season start to 1 July 2003, the results drawn by the
// clubs' reputations: every week and month it played has its award's winner, the season's
// and the top scorer's awards are decided when the league ends in May, before the roll of
// 20 June moves its clubs, and each winner has his line; a player of the team of the season
// listed with another side of his club and released since still played the league, and
// one of its squads as it ended who never played in it, moved to another side since, was
// still the award's to choose. A month's winner without his line, a season award without
// its history and a team of the season holding a player of another division fail the
// checks.
TEST_F(AwardSeason, EveryAwardOfAPlayedLeagueHasItsWinnersWithTheirLines)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    ASSERT_TRUE(start_alone(driver, england, "ENG", 1)) << driver.get_failure();
    ASSERT_TRUE(driver.continue_days(days_until(day(19, 6, 2003)))) << driver.get_failure();

    AWARD_MANAGER *awards = get_award_manager();
    ASSERT_NE(awards, nullptr);
    MONTH_AWARD_DATA *month = nullptr;
    YEAR_AWARD_DATA *season = nullptr;
    TEAM_AWARD_DATA *team_of_season = nullptr;
    int32_t season_awards = 0;
    int32_t top_scorers = 0;
    for (int32_t i = 0; i < awards->get_award_data_list().get_count(); ++i) {
        AWARD_DATA *data = awards->get_award_data_list().get(i);
        if (!data || !data->award || !data->award->comp || data->award->comp->get_id() != premier_division)
            continue;
        const uint8_t period = data->award->period;
        if (period == award_periods::year)
            ++season_awards;
        if (auto *monthly = dynamic_cast<MONTH_AWARD_DATA *>(data);
            monthly && data->award->kind == award_kinds::player && period == award_periods::month)
            month = monthly;
        if (period != award_periods::year && period != award_periods::competition)
            continue;
        // Before the roll every club is in the division it played the season in, and the
        // season list still holds the season: each placed player played for a club of the
        // league, and the top scorer's places carry the goals the list gives them.
        SCOPED_TRACE(data->award->long_name.get_text());
        if (auto *team_award = dynamic_cast<TEAM_AWARD_DATA *>(data)) {
            team_of_season = team_award;
            for (int32_t p = 0; p < 11; ++p)
                EXPECT_EQ(league_of(dynamic_cast<const TEAM *>(team_award->places[p].team)), premier_division) << p;
            continue;
        }
        auto *yearly = dynamic_cast<YEAR_AWARD_DATA *>(data);
        ASSERT_NE(yearly, nullptr);
        if (!yearly->shortlist && period == award_periods::year)
            season = yearly;
        if (data->award->kind == award_kinds::goalscorer)
            ++top_scorers;
        std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(awards->get_year_award_history_list(data->award));
        ASSERT_NE(years, nullptr);
        ASSERT_EQ(years->get_count(), 1);
        EXPECT_EQ(years->get(0)->year, 2003);
        for (const YEAR_AWARD_HISTORY_ENTRY &entry : years->get(0)->entries) {
            ASSERT_NE(entry.person, nullptr);
            // Placed with the team he played the season for; the market may have moved him
            // on since the league ended.
            const int32_t listed_league = league_of(dynamic_cast<const TEAM *>(entry.team));
            const int32_t now_league = league_of(dynamic_cast<const TEAM *>(entry.person->get_club_team()));
            EXPECT_TRUE(listed_league == premier_division || now_league == premier_division)
                << listed_league << " " << now_league;
            const AWARD_PERSON *listed = awards->get_season_list().find(entry.person);
            ASSERT_NE(listed, nullptr);
            EXPECT_EQ(entry.value, data->award->kind == award_kinds::goalscorer ? listed->first_statistic_sum : 0);
        }
    }
    // The player, the young player, the managers' vote and the team, and the competition's
    // own top scorer.
    EXPECT_EQ(season_awards, 4);
    EXPECT_EQ(top_scorers, 1);
    ASSERT_NE(month, nullptr);
    ASSERT_NE(season, nullptr);
    ASSERT_NE(team_of_season, nullptr);
    // A squad player of the league who never played in it, as one moved up to his club's
    // side late in the season may be.
    ACTUAL_COMP *league = running(premier_division);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(league->get_comp_stats(), nullptr);
    // Every squad player who never played in the league; the first still at a club of more
    // than one side once the summer has come is the one taken below (some leave as their
    // contracts end).
    std::vector<PERSON *> unplayed_players;
    for (TEAM *side : teams_of(premier_division))
        for (int32_t p = 0; p < side->get_players().get_count(); ++p) {
            PERSON *player = side->get_players().get(p).get();
            const PERSON_COMP_STATS *played = league->get_comp_stats()->get_person_stats(player, false);
            if (PERSON::as_actual_player(player) && !PERSON::as_player(player)->is_on_loan() && side->get_club() &&
                side->get_club()->get_team_count() > 1 &&
                (!played || played->appearances + played->substitute_appearances == 0))
                unplayed_players.push_back(player);
        }
    ASSERT_FALSE(unplayed_players.empty());

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 7, 2003)))) << driver.get_failure();
    PERSON *unplayed = nullptr;
    for (PERSON *player : unplayed_players)
        if (!unplayed && player->get_club_team() && player->get_club_team()->get_club() &&
            player->get_club_team()->get_club()->get_team_count() > 1 && !PERSON::as_player(player)->is_on_loan())
            unplayed = player;
    ASSERT_NE(unplayed, nullptr);
    watch.finish();
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
    // Eleven of the team, at least one for each of the other four, and the winners of
    // the weeks and months.
    EXPECT_GT(watch.get_award_lines_found(), 11 + 4 + 2 * 9) << watch.get_award_lines_found();

    // A player of the team of the season listed with another side of his club, as his
    // record is when the club fielded him in the league from its reserve or youth side,
    // and let go since the league ended: neither side he is listed with or now on played
    // the league, but he did, and the checks pass him.
    PERSON *fielded = nullptr;
    for (int32_t p = 1; p < 10 && !fielded; ++p) {
        AWARD_PERSON &place = team_of_season->places[p];
        CLUB *club = place.person && place.person->get_club_team() ? place.person->get_club_team()->get_club() : nullptr;
        TEAM_BASE *other_side = nullptr;
        for (int32_t t = 0; club && t < club->get_team_count() && !other_side; ++t)
            if (club->get_team(t) != club->get_first_team())
                other_side = club->get_team(t);
        const PLAYER *player = PERSON::as_player(place.person);
        if (!other_side || !player || player->is_on_loan() || place.person == unplayed)
            continue;
        fielded = place.person;
        place.team = other_side;
        get_transfer_manager()->complete_release(fielded, club, 0);
    }
    ASSERT_NE(fielded, nullptr);
    ASSERT_EQ(fielded->get_club_team(), nullptr);
    watch.finish();
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());

    // The squad player who never played in the league put in the team of the season with
    // his line, as the award's choice among the players of the league's sides may put one
    // moved up late in the season, and moved to another side of his club since: he was in
    // the league's squads as it ended, and the checks pass him.
    CLUB *unplayed_club = unplayed->get_club_team() ? unplayed->get_club_team()->get_club() : nullptr;
    ASSERT_NE(unplayed_club, nullptr);
    TEAM_BASE *unplayed_side = nullptr;
    for (int32_t t = 0; t < unplayed_club->get_team_count() && !unplayed_side; ++t)
        if (unplayed_club->get_team(t) != unplayed->get_club_team())
            unplayed_side = unplayed_club->get_team(t);
    ASSERT_NE(unplayed_side, nullptr);
    unplayed_club->move_player_to_side(unplayed, unplayed_side->get_kind());
    ASSERT_EQ(unplayed->get_club_team(), unplayed_side);
    AWARD_PERSON &moved_up = team_of_season->places[10];
    const AWARD_PERSON moved_up_kept = moved_up;
    moved_up.set_person(unplayed);
    get_person_record_manager()->process_team_award(unplayed, unplayed_side, team_of_season->award, 2003, 0);
    watch.finish();
    moved_up = moved_up_kept;
    EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());

    // March's winner, decided on 1 April, swapped for a player who never won it.
    PERSON *const winner = month->places[3].person;
    ASSERT_NE(winner, nullptr);
    PERSON *other = nullptr;
    for (int32_t m = 0; m < MONTH_AWARD_DATA::months && !other; ++m) {
        PERSON *placed = month->places[m].person;
        if (placed && placed != winner)
            other = placed;
    }
    ASSERT_NE(other, nullptr);
    month->places[3].person = other;
    const int32_t history_slot = season->history_slot;
    season->history_slot = -1;
    // The team's first place given to a player of a club of another division.
    PERSON *outsider = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !outsider; ++i) {
        auto *side = dynamic_cast<TEAM *>(teams->get_record(i));
        if (side && league_of(side) != -1 && league_of(side) != premier_division && side->get_players().get_count() > 0)
            outsider = side->get_players().get(0).get();
    }
    ASSERT_NE(outsider, nullptr);
    const AWARD_PERSON placed = team_of_season->places[0];
    team_of_season->places[0].set_person(outsider);
    watch.finish();
    month->places[3].person = winner;
    season->history_slot = history_slot;
    team_of_season->places[0] = placed;
    const std::vector<std::string> &failures = watch.get_failures();
    const auto count_of = [&](const char *text) {
        return std::count_if(failures.begin(), failures.end(),
                             [&](const std::string &line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(failures.size(), 4u) << joined(failures);
    EXPECT_EQ(count_of("has no award line in his history"), 2) << joined(failures);
    EXPECT_EQ(count_of("has no winners"), 1) << joined(failures);
    EXPECT_EQ(count_of("played for none of its teams"), 1) << joined(failures);
}

// A player lent by a club of England's top division to one of its second stays listed in
// the squad that lent him; the stand-in's match day fields him for neither the lender nor
// anyone else in the top division's matches while he is away, as the game's own selection
// keeps a player whose club team is another club's out, so no award of the top division
// takes him as one of its players. His loan runs to the end of the season, which keeps him
// off the market: another club may otherwise buy him, which ends the loan.
TEST_F(AwardSeason, APlayerOutOnLoanIsNotFieldedByTheClubThatLentHim)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string(), HEADLESS_GAME::default_start_ticks, STAND_IN_MATCH_DAY::reputation_wins);
    ASSERT_TRUE(start_alone(driver, england, "ENG", 2)) << driver.get_failure();
    const std::vector<TEAM *> lenders = teams_of(premier_division);
    const std::vector<TEAM *> borrowers = teams_of(premier_division + 1);
    ASSERT_FALSE(lenders.empty());
    ASSERT_FALSE(borrowers.empty());
    TEAM *lender = lenders.front();
    ASSERT_GE(lender->get_players().get_count(), 12);
    // The first two of the squad's order, whom the stand-in fields first.
    PERSON *lent = lender->get_players().get(0).get();
    PERSON *stays = lender->get_players().get(1).get();
    TRANSFER_OFFER *loan = create_transfer_offer(offer_kinds::loan);
    loan->set_person(lent);
    loan->set_buying_team(borrowers.front());
    ASSERT_GE(get_transfer_manager()->add_transfer_offer(loan, true), 0);
    get_transfer_manager()->complete_transfer(loan);
    ASSERT_EQ(lent->get_club_team(), borrowers.front());
    ACTUAL_PLAYER *away_player = PERSON::as_actual_player(lent);
    ASSERT_NE(away_player, nullptr);
    CONTRACT *loan_contract = away_player->get_latest_loan_or_trial_contract();
    ASSERT_NE(loan_contract, nullptr);
    ASSERT_EQ(loan_contract->get_kind(), contract_kinds::loan);
    static_cast<LOAN_CONTRACT *>(loan_contract)->loan_length_code = loan_lengths::season;
    ASSERT_NE(away_player->is_unavailable_for_transfer(), 0);

    ASSERT_TRUE(driver.continue_days(days_until(day(1, 10, 2002)))) << driver.get_failure();
    ACTUAL_COMP *league = running(premier_division);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(league->get_comp_stats(), nullptr);
    const PERSON_COMP_STATS *played = league->get_comp_stats()->get_person_stats(stays, false);
    ASSERT_NE(played, nullptr);
    EXPECT_GT(played->appearances, 2);
    const PERSON_COMP_STATS *away = league->get_comp_stats()->get_person_stats(lent, false);
    EXPECT_TRUE(!away || away->appearances + away->substitute_appearances == 0) << away->appearances;
    // Fielded by the lender, he would be taken back to its side.
    EXPECT_EQ(lent->get_club_team(), borrowers.front());
}

TEST_F(PeopleChecks, AChampionsSquadPlayerWithoutHisTitleLineFailsTheChecks)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    QV_SHORT_DATE start;
    start.set_date(1, 6, 2002, 0);
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1, &start)) << driver.get_failure();
    // The first look notes the tables as they stand.
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();

    // Two sides of the premier division become champions, each with three players who
    // played 20 of its 30 matches; the honours reach only the first.
    ACTUAL_COMP *league = running(premier_id);
    LEAGUE_STAGE *table = table_of(premier_id);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(league->get_comp_stats(), nullptr);
    ASSERT_GE(table->get_team_count(), 2);
    TEAM *champions[2] = {};
    for (int32_t r = 0; r < 2; ++r) {
        LEAGUE_TEAM *row = table->get_row(r);
        ASSERT_NE(row, nullptr);
        champions[r] = row->team;
        ASSERT_NE(champions[r], nullptr);
        ASSERT_GE(champions[r]->get_players().get_count(), 3);
        row->flags |= row_flags::champion;
        league->get_comp_stats()->get_team_stats(champions[r], true)->games = 30;
        for (int32_t p = 0; p < 3; ++p)
            league->get_comp_stats()->get_person_stats(champions[r]->get_players().get(p).get(), true)->appearances =
                20;
    }
    ASSERT_NE(get_person_record_manager(), nullptr);
    get_person_record_manager()->process_league_win(champions[0], league);
    ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();

    EXPECT_EQ(watch.get_titles_checked(), 2);
    ASSERT_EQ(watch.get_failures().size(), 3u) << joined(watch.get_failures());
    RAW_STRING name;
    champions[1]->get_text(name, "");
    for (const std::string &failure : watch.get_failures()) {
        EXPECT_NE(failure.find("has no title line"), std::string::npos) << failure;
        EXPECT_NE(failure.find(name.get_text()), std::string::npos) << failure;
    }
}

TEST_F(PeopleChecks, AMonthlyAwardWhoseWindowStartedLateIsNotExpectedToHaveAWinner)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    PEOPLE_WATCH watch;
    driver.set_people_watch(&watch);
    QV_SHORT_DATE last_of_august;
    last_of_august.set_date(31, 7, 2002, 0);
    // The premier division plays from the first days of August.
    ASSERT_TRUE(play_northern_ireland_until(driver, last_of_august)) << driver.get_failure();

    // On 31 August the premier division's player of the month finds his window begun a
    // week ago, as a new season would begin it: the award manager does not decide August.
    MONTH_AWARD_DATA *monthly = find_premier_month_award(award_kinds::player);
    ASSERT_NE(monthly, nullptr);
    monthly->window_start = last_of_august.subtract_days(7);
    ASSERT_TRUE(driver.continue_days(9)) << driver.get_failure();
    watch.finish();

    EXPECT_EQ(monthly->places[8].person, nullptr);
    expect_no_failure_names(watch, *monthly);
}

// A player of the week is chosen among players whose teams play in the award's league on
// the Monday it is decided: a week the league's sides played while in another division (the
// Dutch play-off groups' last days, before the roll) has no winner, and the checks ask for
// none. The same week played as usual has one.
TEST_F(PeopleChecks, AWeekPlayedOnlyBySidesOfOtherDivisionsIsNotExpectedToHaveAWinner)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "sides moved out" : "sides kept");
        ASSERT_TRUE(world.written);
        HEADLESS_GAME driver(world.program.string());
        PEOPLE_WATCH watch;
        driver.set_people_watch(&watch);
        // The premier division's second Sunday; the Monday after it is the first decision
        // of August, on the matches of both Saturdays.
        const QV_SHORT_DATE sunday = day(18, 8, 2002);
        ASSERT_TRUE(play_northern_ireland_until(driver, sunday)) << driver.get_failure();
        MONTH_AWARD_DATA *weekly = nullptr;
        DEL_STEP_ARRAY<AWARD_DATA *, int16_t, 10> &list = get_award_manager()->get_award_data_list();
        for (int32_t i = 0; i < list.get_count() && !weekly; ++i) {
            auto *data = dynamic_cast<MONTH_AWARD_DATA *>(list.get(i));
            if (data && data->award && data->award->comp && data->award->comp->get_id() == premier_id &&
                data->award->period == award_periods::week)
                weekly = data;
        }
        ASSERT_NE(weekly, nullptr);
        ASSERT_GT(weekly->candidates.get_count(), 0);
        LEAGUE_STAGE *table = table_of(premier_id);
        ASSERT_NE(table, nullptr);
        std::vector<std::pair<TEAM *, COMP *>> sides;
        for (int32_t r = 0; r < table->get_team_count(); ++r)
            if (auto *team = dynamic_cast<TEAM *>(table->get_row(r)->team)) {
                sides.emplace_back(team, team->get_division());
                if (moved)
                    team->set_division(nullptr);
            }
        ASSERT_GE(sides.size(), 2u);
        ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        for (const auto &[team, division] : sides)
            team->set_division(division);
        ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
        watch.finish();

        if (moved) {
            EXPECT_EQ(weekly->places[7].person, nullptr);
            expect_no_failure_names(watch, *weekly);
        } else {
            EXPECT_NE(weekly->places[7].person, nullptr);
            EXPECT_TRUE(watch.get_failures().empty()) << joined(watch.get_failures());
        }
    }
}

TEST_F(PeopleChecks, AManagerOfTheMonthWithNoSideStillManagedByItsSettledManagerIsNotExpectedToHaveAWinner)
{
    // The premier division plays from the first days of August. On 31 August every side
    // takes a new manager, as if each had lost his own when his contract ran out: on 1
    // September none has been in post two weeks.
    QV_SHORT_DATE last_of_august;
    last_of_august.set_date(31, 7, 2002, 0);
    expect_no_manager_of_the_month(last_of_august, [&](PERSON &manager) { manager.set_club_team_date(last_of_august); });
}

TEST_F(PeopleChecks, AManagerOfTheMonthWhoseSettledManagersScoredNoPointsIsNotExpectedToHaveAWinner)
{
    // On September's last day, a Monday without matches, every manager loses the month's
    // league points: each is still settled in post on 1 October, but the award goes only
    // to a manager with points.
    QV_SHORT_DATE last_of_september;
    last_of_september.set_date(30, 8, 2002, 0);
    expect_no_manager_of_the_month(last_of_september, [](PERSON &manager) {
        ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(&manager);
        ASSERT_NE(staff, nullptr);
        ASSERT_NE(staff->get_staff_records(), nullptr);
        staff->get_staff_records()->month_league_points = 0;
    });
}

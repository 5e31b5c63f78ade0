// The regeneration process: its census and season start days, its saved file
// "regeneration_manager", retirement plans and the answers of players asked to reconsider.
#include "managers/people/regeneration_manager.h"

#include "../../foundation/file_fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "foundation/file_stream.h"
#include "game/game.h"
#include "managers/people/regeneration_records.h"
#include "managers/people/retirement_checks.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t header = FILE_STREAM::header_size;
// 1 March 2003, the day the tests play on.
const QV_SHORT_DATE today(59, 2003);

// Every item handed on, with whom it went to.
class RECORDING_NEWS : public NEWS
{
public:
    bool is_human_team(const TEAM_BASE *team) const override { return team == human_team; }
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        if (const auto *news = dynamic_cast<const REGENERATION_CONSIDERING_NEWS *>(&item))
            considering.push_back({news->person, news->days_to_decision, team});
        return true;
    }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        if (const auto *news = dynamic_cast<const REGENERATION_DESPERATE_NEWS *>(&item))
            desperate.push_back({news->person, importance});
        return true;
    }

    struct CONSIDERING
    {
        PERSON *person;
        int32_t days;
        TEAM_BASE *team;
    };
    struct DESPERATE
    {
        PERSON *person;
        int32_t importance;
    };
    const TEAM_BASE *human_team = nullptr;
    std::vector<CONSIDERING> considering;
    std::vector<DESPERATE> desperate;
};

uint32_t bits(float value)
{
    uint32_t out = 0;
    std::memcpy(&out, &value, 4);
    return out;
}

class RegenerationManager : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        QV_DATE now;
        now.set_date_and_time(0, 1, 2, 2003, 0);
        database.set_current_date(now);
        nation = new NATION;
        nation->set_modelled(true);
        add(table_ids::nations, nation);
        club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club);
        first = add_team(TEAM_BASE::first_team);
        second = add_team(2);
    }

    void add(int32_t table, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    TEAM *add_team(int32_t kind)
    {
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_kind(kind);
        club->get_teams().add(team);
        add(table_ids::teams, team);
        return team;
    }

    // A player of the team with every personality value, playing value and his home
    // reputation as given, his contract with the club at the squad status.
    ACTUAL_PLAYER *add_player(TEAM *team, int8_t personality = 20, int16_t reputation = 10000,
                              uint8_t status = 2, uint16_t born = 1978)
    {
        auto *player = new ACTUAL_PLAYER;
        data.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data.back()->set_attribute(a, personality);
        player->set_person_data(data.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, 20);
        player->set_playing_data(playing.back().get());
        player->set_home_reputation(reputation);
        player->set_date_of_birth(QV_SHORT_DATE(1, 2, born, 0));
        add(table_ids::persons, player);
        if (team) {
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(club);
            contract->set_squad_status(status);
            player->add_contract(contract);
            player->set_club_team(team);
        }
        return player;
    }

    ACTUAL_PLAYER *retiring_player(TEAM *team, int8_t personality = 20, int16_t reputation = 10000,
                                   uint8_t status = 2)
    {
        ACTUAL_PLAYER *player = add_player(team, personality, reputation, status);
        player->set_flags(person_flags::retirement_announced);
        return player;
    }

    // What a player of that character answers: the generator seeded from his
    // professionalism and loyalty, past the five thresholds, then one in odds.
    struct EXPECTED
    {
        uint8_t answer;
        int32_t delay;
    };
    static EXPECTED expected(uint32_t professionalism, uint32_t loyalty, int32_t odds)
    {
        RANDOM g(RANDOM_SEED(professionalism, loyalty));
        g.get_number(500);
        for (int i = 0; i < 4; ++i)
            g.get_number(2);
        const uint8_t answer = g.get_number(odds) == 0 ? 1 : 0;
        return {answer, 5 + g.get_number(16)};
    }

    BYTES saved() const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        return read_bytes(
            fs::path(folder.build_path(FILE_NAME("regeneration_manager"), FILE_TYPE(".dat")).get_text()));
    }

    void write_saved(const BYTES &bytes) const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("regeneration_manager"), FILE_TYPE(".dat"),
                              FILE_STREAM::write_binary, 1, 0));
        ASSERT_TRUE(bytes.size() <= header ||
                    file.write_bytes(bytes.data() + header, int32_t(bytes.size()) - header));
        ASSERT_TRUE(file.close());
    }

    std::vector<std::unique_ptr<PERSON_DATA>> data;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    DATABASE database;
    GAME game;
    RECORDING_NEWS news;
    REGENERATION_MANAGER manager;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *second = nullptr;
    int32_t next_id = 100;
};

TEST_F(RegenerationManager, ANewGameWithoutRegenerationCountsNothing)
{
    add_player(first);
    manager.get_first_values().add(7);
    manager.setup_new_game(0);
    EXPECT_EQ(manager.get_enabled(), 0);
    EXPECT_EQ(manager.get_first_values().get_count(), 0);
    EXPECT_EQ(manager.get_season_start_days().get_count(), 0);
    EXPECT_EQ(manager.get_next_season_start(), -1);
    for (int32_t row = 0; row < REGENERATION_MANAGER::census_rows; ++row) {
        EXPECT_EQ(manager.get_census_row(row).persons, 0) << row;
        EXPECT_EQ(bits(manager.get_census_row(row).mean_age), 0u) << row;
    }
    ASSERT_TRUE(manager.save(FOLDER(FOLDER::temporary_folder)));
    // The census, seven empty lists, the index -1 and no season start days.
    BYTES expected(192 + 14, 0);
    expected.insert(expected.end(), {0xFF, 0xFF, 0, 0});
    const BYTES bytes = saved();
    EXPECT_EQ(BYTES(bytes.begin() + header, bytes.end()), expected);
}

// Players, non-players, everyone, the board, the managers and the backroom staff: counts,
// those not retired, age sums and their means; an empty group's mean is not a number.
TEST_F(RegenerationManager, TheCensusCountsEachGroup)
{
    add_player(first, 10, 5000, 2, 1978);   // 25 today
    add_player(nullptr, 10, 5000, 2, 1980); // 23
    auto *manager_person = new ACTUAL_NON_PLAYER;
    manager_person->set_date_of_birth(QV_SHORT_DATE(1, 2, 1960, 0)); // 43
    manager_person->set_club_job(17);
    add(table_ids::persons, manager_person);
    add(table_ids::persons, new RETIRED_PERSON);
    manager.setup_new_game(1);

    const struct
    {
        int32_t row, persons, not_retired, age_sum;
        float mean_age;
        bool mean_not_retired_is_nan;
    } cases[] = {
        {REGENERATION_MANAGER::census_players, 2, 2, 48, 24.0f, false},
        {REGENERATION_MANAGER::census_non_players, 1, 1, 43, 43.0f, false},
        {REGENERATION_MANAGER::census_everyone, 4, 3, 91, 91.0f / 4.0f, false},
        {REGENERATION_MANAGER::census_board, 0, 0, 0, NAN, true},
        {REGENERATION_MANAGER::census_managers, 1, 1, 43, 43.0f, false},
        {REGENERATION_MANAGER::census_backroom, 0, 0, 0, NAN, true},
    };
    for (const auto &c : cases) {
        const PERSON_CENSUS_ROW &row = manager.get_census_row(c.row);
        EXPECT_EQ(row.persons, c.persons) << c.row;
        EXPECT_EQ(row.not_retired, c.not_retired) << c.row;
        EXPECT_EQ(row.age_sum, c.age_sum) << c.row;
        EXPECT_EQ(bits(row.mean_age), bits(c.mean_age)) << c.row;
        EXPECT_EQ(std::isnan(row.mean_age_not_retired), c.mean_not_retired_is_nan) << c.row;
        EXPECT_EQ(row.spare_6 + row.spare_7, 0) << c.row;
    }
    EXPECT_FLOAT_EQ(manager.get_census_row(REGENERATION_MANAGER::census_everyone).mean_age_not_retired,
                    91.0f / 3);
}

// One day for each modelled nation, 21 June without a rule group; the index points at the
// first day on or after the chosen start date, else 0.
TEST_F(RegenerationManager, ANewGameListsTheModelledNationsSeasonStarts)
{
    auto *unplayed = new NATION;
    add(table_ids::nations, unplayed);
    auto *also = new NATION;
    also->set_modelled(true);
    add(table_ids::nations, also);
    const int16_t june_21 = 171;
    // Before, on and after 21 June of 2003.
    for (const int32_t day_of_month : {20, 21, 22}) {
        QV_DATE chosen;
        chosen.set_date_and_time(900, day_of_month, 5, 2003, 0);
        database.set_game_start_date(chosen);
        manager.setup_new_game(1);
        EXPECT_EQ(manager.get_enabled(), 1);
        ASSERT_EQ(manager.get_season_start_days().get_count(), 2) << day_of_month;
        EXPECT_EQ(manager.get_season_start_days().get(0), june_21);
        EXPECT_EQ(manager.get_season_start_days().get(1), june_21);
        EXPECT_EQ(manager.get_next_season_start(), 0) << day_of_month;
    }
}

// Saved and loaded, every list comes back in its order with the same records and the
// file is written again byte for byte; the enabled byte follows today's preference.
TEST_F(RegenerationManager, SavedListsLoadAsTheyWere)
{
    manager.setup_new_game(0);
    for (int32_t i = 0; i < 3; ++i) {
        auto *answer = new RETIREMENT_CONSIDERATION;
        answer->person = 10 + i;
        answer->answer_date = QV_SHORT_DATE(int16_t(60 + i), 2003);
        answer->answer = uint8_t(i & 1);
        (i == 2 ? manager.get_second_reconsiderations() : manager.get_reconsiderations()).add(answer);
        auto *plan = new RETIREMENT;
        plan->person = 20 + i;
        plan->team = i - 1;
        plan->plan_date = QV_SHORT_DATE(int16_t(70 + i), 2003);
        plan->retirement_date = QV_SHORT_DATE(int16_t(80 + i), 2004);
        plan->reason = RETIREMENT::after_serious_injury;
        (i == 0 ? manager.get_second_retirements() : manager.get_retirements()).add(plan);
        manager.get_first_values().add(-5 - i);
    }
    auto *regeneration = new REGENERATION;
    regeneration->person = 3;
    regeneration->kind = 3;
    regeneration->date = QV_SHORT_DATE(12, 2002);
    manager.get_regenerations().add(regeneration);
    manager.get_second_values().add(1 << 20);
    manager.get_season_start_days().add(171);
    manager.get_season_start_days().add(200);

    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    const BYTES first_bytes = saved();
    // Census, 2 + 1 answers of 9 bytes, 2 + 1 plans of 17, one regeneration of 21, 3 + 1
    // values of 4, the index and 2 days of 2, each list with its count.
    EXPECT_EQ(first_bytes.size(), size_t(header + 192 + 3 * 9 + 3 * 17 + 21 + 4 * 4 + 2 + 2 * 2 + 8 * 2));
    // The first answer as written: person 10, day 60 of 2003, answer 0.
    EXPECT_EQ(BYTES(first_bytes.begin() + header + 194, first_bytes.begin() + header + 203),
              (BYTES{10, 0, 0, 0, 60, 0, 0xD3, 0x07, 0}));

    game.set_enable_regeneration(1);
    manager.clear();
    ASSERT_TRUE(manager.load(folder));
    EXPECT_EQ(manager.get_enabled(), 1);
    ASSERT_EQ(manager.get_reconsiderations().get_count(), 2);
    EXPECT_EQ(manager.get_reconsiderations().get(1)->person, 11);
    EXPECT_EQ(manager.get_reconsiderations().get(1)->answer, 1);
    ASSERT_EQ(manager.get_second_reconsiderations().get_count(), 1);
    ASSERT_EQ(manager.get_retirements().get_count(), 2);
    EXPECT_EQ(manager.get_retirements().get(0)->person, 21);
    EXPECT_EQ(manager.get_retirements().get(0)->retirement_date.get_value(),
              QV_SHORT_DATE(81, 2004).get_value());
    EXPECT_EQ(manager.get_second_retirements().get(0)->team, -1);
    ASSERT_EQ(manager.get_regenerations().get_count(), 1);
    EXPECT_EQ(manager.get_regenerations().get(0)->kind, 3);
    ASSERT_EQ(manager.get_first_values().get_count(), 3);
    EXPECT_EQ(manager.get_first_values().get(2), -7);
    EXPECT_EQ(manager.get_second_values().get(0), 1 << 20);
    EXPECT_EQ(manager.get_next_season_start(), -1);
    ASSERT_EQ(manager.get_season_start_days().get_count(), 2);
    EXPECT_EQ(manager.get_season_start_days().get(1), 200);
    ASSERT_TRUE(manager.save(folder));
    EXPECT_EQ(saved(), first_bytes);

    game.set_enable_regeneration(0);
    ASSERT_TRUE(manager.load(folder));
    EXPECT_EQ(manager.get_enabled(), 0);

    // A closed game leaves nothing for the next.
    manager.clear();
    manager.setup_new_game(0);
    EXPECT_EQ(manager.get_reconsiderations().get_count() + manager.get_retirements().get_count() +
                  manager.get_second_retirements().get_count() + manager.get_regenerations().get_count(),
              0);
}

// A file that ends inside the second plans keeps the census, the answers and the first
// plans read before it; a negative count is refused like a file that ends early.
TEST_F(RegenerationManager, ADamagedFileFailsTheLoadKeepingWhatCameBefore)
{
    add_player(first);
    manager.setup_new_game(1);
    auto *answer = new RETIREMENT_CONSIDERATION;
    answer->person = 0;
    manager.get_reconsiderations().add(answer);
    for (int32_t i = 0; i < 2; ++i)
        manager.get_retirements().add(new RETIREMENT);
    manager.get_second_retirements().add(new RETIREMENT);
    manager.get_second_retirements().add(new RETIREMENT);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    const BYTES bytes = saved();
    // Census, answers, no second answers, the first plans, the second count and 1.5 plans.
    const size_t cut = header + 192 + 2 + 9 + 2 + 2 + 2 * 17 + 2 + 17 + 8;
    write_saved(BYTES(bytes.begin(), bytes.begin() + cut));
    EXPECT_FALSE(manager.load(folder));
    EXPECT_EQ(manager.get_census_row(REGENERATION_MANAGER::census_players).persons, 1);
    EXPECT_EQ(manager.get_reconsiderations().get_count(), 1);
    EXPECT_EQ(manager.get_retirements().get_count(), 2);
    EXPECT_EQ(manager.get_second_retirements().get_count(), 1);
    EXPECT_EQ(count_captured_reports("REGENERATION_MANAGER"), 0);

    BYTES negative(bytes.begin(), bytes.begin() + header + 192);
    negative.insert(negative.end(), {0xFF, 0xFF});
    negative.insert(negative.end(), bytes.begin() + header + 194, bytes.end());
    write_saved(negative);
    EXPECT_FALSE(manager.load(folder));
    EXPECT_EQ(manager.get_reconsiderations().get_count(), 0);
    EXPECT_EQ(manager.get_retirements().get_count(), 0);
}

// Without its file a game neither saves nor loads.
TEST_F(RegenerationManager, AFileThatCannotBeOpenedFailsSaveAndLoad)
{
    const FOLDER folder(FOLDER::temporary_folder);
    EXPECT_FALSE(manager.load(folder));
    EXPECT_EQ(count_captured_reports("REGENERATION_MANAGER::load() - Could not load saved data."), 1);
    fs::create_directories(
        fs::path(folder.build_path(FILE_NAME("regeneration_manager"), FILE_TYPE(".dat")).get_text()));
    EXPECT_FALSE(manager.save(folder));
    EXPECT_EQ(count_captured_reports("REGENERATION_MANAGER::save() - Could not save data to file."), 1);
}

// Days 0 and 1 retire him today; a plan is replaced by the next; a retiring flag goes with
// the plans.
TEST_F(RegenerationManager, APlanIsDueWithinHalfTheDaysOutAndReplacesTheLast)
{
    ACTUAL_PLAYER *player = add_player(first);
    for (const int16_t days : {0, 1}) {
        manager.plan_injury_retirement(player, days);
        ASSERT_EQ(manager.get_retirements().get_count(), 1) << days;
        const RETIREMENT *plan = manager.get_retirements().get(0);
        EXPECT_EQ(plan->person, player->get_index());
        EXPECT_EQ(plan->team, first->get_index());
        EXPECT_EQ(plan->plan_date.get_value(), today.get_value());
        EXPECT_EQ(plan->retirement_date.get_value(), today.get_value());
        EXPECT_EQ(plan->reason, RETIREMENT::after_serious_injury);
        EXPECT_TRUE(player->get_flags() & person_flags::retirement_announced);
        EXPECT_TRUE(is_retirement_due(player));
    }
    manager.plan_injury_retirement(player, 200);
    ASSERT_EQ(manager.get_retirements().get_count(), 1);
    const int32_t ahead = manager.get_retirements().get(0)->retirement_date.get_days_since(today);
    EXPECT_GE(ahead, 0);
    EXPECT_LT(ahead, 100);
    EXPECT_EQ(is_retirement_due(player), ahead == 0);

    // Not for a negative count, nobody or a person who is not a real one.
    manager.plan_injury_retirement(player, -1);
    manager.plan_injury_retirement(nullptr, 10);
    auto *retired = new RETIRED_PERSON;
    add(table_ids::persons, retired);
    manager.plan_injury_retirement(retired, 10);
    EXPECT_EQ(manager.get_retirements().get_count(), 1);
    EXPECT_EQ(retired->get_flags(), 0);

    manager.cancel_retirement_plans(player);
    EXPECT_EQ(manager.get_retirements().get_count(), 0);
    EXPECT_FALSE(player->get_flags() & person_flags::retirement_announced);
    EXPECT_FALSE(is_retirement_due(player));
}

// A player below any of the five thresholds retires: a local reputation of 7499 or a
// loyalty of 12, whatever the draws.
TEST_F(RegenerationManager, ALowReputationOrLoyaltyAlwaysRetires)
{
    for (int8_t personality = 13; personality <= 20; ++personality) {
        ACTUAL_PLAYER *low_reputation = retiring_player(first, personality, 7499, 1);
        EXPECT_EQ(manager.ask_to_reconsider_retirement(low_reputation), 0) << int(personality);
    }
    for (int8_t professionalism = 13; professionalism <= 20; ++professionalism) {
        ACTUAL_PLAYER *disloyal = retiring_player(first, professionalism, 10000, 1);
        disloyal->get_person_data()->set_attribute(3, 12);
        EXPECT_EQ(manager.ask_to_reconsider_retirement(disloyal), 0) << int(professionalism);
    }
}

// Past the thresholds: one in 10 outside a first team; at a first team one in 2 for a key
// player, 3, 4, 10 by status, and one in 100 from status 5 on. The day of the answer is
// drawn after, 5 to 20 days away.
TEST_F(RegenerationManager, TheOddsOfCarryingOnFollowTheSquadStatus)
{
    const struct
    {
        bool first_team;
        uint8_t status;
        int32_t odds;
    } cases[] = {{false, 1, 10}, {true, 1, 2},   {true, 2, 3},  {true, 3, 4},
                 {true, 4, 10},  {true, 5, 100}, {true, 7, 100}};
    for (const auto &c : cases)
        for (int8_t loyalty = 15; loyalty <= 20; ++loyalty) {
            ACTUAL_PLAYER *player = retiring_player(c.first_team ? first : second, 20, 10000, c.status);
            player->get_person_data()->set_attribute(3, loyalty);
            const EXPECTED e = expected(20, uint32_t(loyalty), c.odds);
            EXPECT_EQ(manager.ask_to_reconsider_retirement(player), e.answer)
                << int(c.status) << " " << int(loyalty);
            const RETIREMENT_CONSIDERATION *kept = manager.find_reconsideration(player);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->answer, e.answer);
            EXPECT_EQ(kept->answer_date.get_days_since(today), e.delay)
                << int(c.status) << " " << int(loyalty);
            EXPECT_TRUE(has_reconsideration(player));
            EXPECT_FALSE(is_reconsideration_due(player));
        }
}

// The same player asked twice on a day answers the same on the same day, and the list
// keeps one answer; a plan 10 days away brings the answer to the 9th day at the latest.
TEST_F(RegenerationManager, AnAnswerComesBeforeThePlanAndIsGivenOnce)
{
    bool limited = false;
    for (int8_t loyalty = 13; loyalty <= 20; ++loyalty) {
        ACTUAL_PLAYER *player = add_player(first, 20, 10000, 1);
        player->get_person_data()->set_attribute(3, loyalty);
        manager.plan_injury_retirement(player, 0);
        RETIREMENT *plan = manager.find_retirement_plan(player);
        ASSERT_NE(plan, nullptr);
        plan->plan_date = today.add_days(10);
        plan->retirement_date = today.add_days(10);
        const int32_t count = manager.get_reconsiderations().get_count();
        const uint8_t answer = manager.ask_to_reconsider_retirement(player);
        const QV_SHORT_DATE date = manager.find_reconsideration(player)->answer_date;
        const EXPECTED e = expected(20, uint32_t(loyalty), 2);
        EXPECT_EQ(date.get_days_since(today), std::min(e.delay, 9)) << int(loyalty);
        limited = limited || e.delay > 9;
        EXPECT_EQ(manager.ask_to_reconsider_retirement(player), answer);
        EXPECT_EQ(manager.find_reconsideration(player)->answer_date.get_value(), date.get_value());
        EXPECT_EQ(manager.get_reconsiderations().get_count(), count + 1);
    }
    EXPECT_TRUE(limited) << "some answer would have come later than the plan allows";
}

// Only a retiring real player with a team can be asked.
TEST_F(RegenerationManager, APersonWhoCannotBeAskedGetsNoAnswer)
{
    ACTUAL_PLAYER *not_retiring = add_player(first);
    ACTUAL_PLAYER *without_team = retiring_player(nullptr);
    auto *staff = new ACTUAL_NON_PLAYER;
    add(table_ids::persons, staff);
    staff->set_club_team(first);
    staff->set_flags(person_flags::retirement_announced);
    news.human_team = first;
    for (PERSON *person : std::vector<PERSON *>{nullptr, not_retiring, without_team, staff})
        EXPECT_EQ(manager.ask_to_reconsider_retirement(person), REGENERATION_MANAGER::cannot_be_asked);
    EXPECT_EQ(manager.get_reconsiderations().get_count(), 0);
    EXPECT_TRUE(news.considering.empty());
    EXPECT_FALSE(has_reconsideration(not_retiring));
}

// The manager of a human side hears that his player thinks it over, a computer club's
// nobody; when the retirement is due, the interested managers hear that he looks for a
// club nine times in ten. A flag without a plan counts as no plan.
TEST_F(RegenerationManager, TheNewsGoesToHumanManagers)
{
    news.human_team = first;
    ACTUAL_PLAYER *human_side = add_player(first, 20, 10000, 1);
    manager.plan_injury_retirement(human_side, 0);
    manager.ask_to_reconsider_retirement(human_side);
    ASSERT_EQ(news.considering.size(), 1u);
    EXPECT_EQ(news.considering[0].person, human_side);
    EXPECT_EQ(news.considering[0].team, first);
    // Never after the day of the plan, which is today.
    EXPECT_EQ(news.considering[0].days, -1);

    RANDOM g(RANDOM_SEED(20, 20));
    for (int i = 0; i < 7; ++i)
        g.get_number(i == 0 ? 500 : 2);
    const bool desperate = g.get_number(10) != 0;
    ASSERT_EQ(news.desperate.size(), desperate ? 1u : 0u);
    if (desperate) {
        EXPECT_EQ(news.desperate[0].person, human_side);
        EXPECT_EQ(news.desperate[0].importance, 3);
    }

    news.human_team = nullptr;
    ACTUAL_PLAYER *computer_side = retiring_player(first);
    manager.ask_to_reconsider_retirement(computer_side);
    EXPECT_EQ(news.considering.size(), 1u);
    EXPECT_EQ(news.desperate.size(), desperate ? 1u : 0u);
    EXPECT_NE(manager.find_reconsideration(computer_side), nullptr);
}

// His answer to carry on keeps him from retiring once its day has come.
TEST_F(RegenerationManager, AnAnswerToCarryOnExcludesHimOnceDue)
{
    ACTUAL_PLAYER *player = retiring_player(first);
    auto *answer = new RETIREMENT_CONSIDERATION;
    answer->person = player->get_index();
    answer->answer = RETIREMENT_CONSIDERATION::carries_on;
    answer->answer_date = today.add_days(1);
    manager.get_reconsiderations().add(answer);
    EXPECT_TRUE(has_reconsideration(player));
    EXPECT_FALSE(is_reconsideration_due(player));
    EXPECT_FALSE(is_excluded_from_retirement(player));
    answer->answer_date = today;
    EXPECT_TRUE(is_reconsideration_due(player));
    EXPECT_TRUE(is_excluded_from_retirement(player));
    answer->answer = RETIREMENT_CONSIDERATION::retires;
    EXPECT_FALSE(is_excluded_from_retirement(player));
    player->set_flags(0);
    EXPECT_FALSE(has_reconsideration(player));
}

} // namespace

// A player leaving the world, and the youth intake made from the players who came from
// a club: who may be made into a youth player, what the new player is, and what becomes
// of the old one and of every list that knew him.
#include "managers/people/regeneration_manager.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "database/persons/playing_data.h"
#include "database/persons/squad_statuses.h"
#include "game/game.h"
#include "managers/people/regeneration_records.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// 1 July 2003.
const QV_SHORT_DATE today(181, 2003);

class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        if (const auto *news = dynamic_cast<const REGENERATION_YOUTH_PROMOTION_NEWS *>(&item))
            sent.push_back({team, news->promoted.get_count(), news->person});
        return true;
    }

    struct SENT
    {
        TEAM_BASE *team;
        int32_t players;
        PERSON *person;
    };
    std::vector<SENT> sent;
};

// A league whose level is played.
class PLAYED_LEAGUE : public COMP
{
public:
    bool is_playable_level() const override { return true; }
};

// The items the intake draws anew; every other item stays the old player's.
const std::set<int32_t> redrawn = {29, 30, 42, 47, 49, 50, 51, 52, 53, 59, 60, 63};

class YouthRegeneration : public testing::Test
{
public:
    void SetUp() override
    {
        clear_captured_reports();
        QV_DATE now;
        now.set_date_and_time(0, 1, 6, 2003, 0);
        database.set_current_date(now);
        nation = new NATION;
        add(table_ids::nations, nation);
        club = add_club(nation);
        first = club_team(club, TEAM_BASE::first_team);
        youth = club_team(club, 11);
        first->set_division(&league);
        first->set_reputation(5000);
    }

    void add(int32_t table, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    CLUB *add_club(NATION *of)
    {
        auto *made = new CLUB;
        made->set_nation(of);
        add(table_ids::clubs, made);
        return made;
    }

    TEAM *club_team(CLUB *owner, int32_t kind)
    {
        auto *team = new TEAM;
        team->set_owner(owner);
        team->set_kind(kind);
        owner->get_teams().add(team);
        add(table_ids::teams, team);
        return team;
    }

    // A player with his own data records; every playing item 12 unless given.
    ACTUAL_PLAYER *add_player(int16_t potential = 120, int8_t items = 12)
    {
        auto *player = new ACTUAL_PLAYER;
        personal.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal.back()->set_attribute(a, 11);
        player->set_person_data(personal.back().get());
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, items);
        player->set_playing_data(playing.back().get());
        player->set_potential_ability(potential);
        player->set_current_ability(potential);
        player->set_nationality(nation);
        player->set_date_of_birth(QV_SHORT_DATE(100, 1980));
        add(table_ids::persons, player);
        return player;
    }

    // A player who came from the club and left a club so many days ago.
    ACTUAL_PLAYER *free_player(int32_t days_free = 40, int16_t potential = 120)
    {
        ACTUAL_PLAYER *player = add_player(potential);
        set_origin_club_id(*player, club->get_unique_id());
        player->set_club_team_date(today.subtract_days(int16_t(days_free)));
        return player;
    }

    // A player of the team under a contract with the club.
    ACTUAL_PLAYER *signed_player(TEAM *team)
    {
        ACTUAL_PLAYER *player = add_player();
        EXPECT_TRUE(club->add_person(player, job_codes::player, team, &today, 255));
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        contract->set_job(job_codes::player);
        player->add_contract(contract);
        return player;
    }

    // A player born on day 100 of the year at the team's club, with that squad status and
    // the standing a new contract gives it.
    ACTUAL_PLAYER *club_player(TEAM *team, int16_t born, uint8_t status)
    {
        static constexpr int8_t standings[8] = {0, 70, 55, 25, 0, 0, -25, -20};
        ACTUAL_PLAYER *player = add_player();
        player->set_date_of_birth(QV_SHORT_DATE(100, born));
        auto *owner = dynamic_cast<CLUB *>(team->get_owner());
        EXPECT_TRUE(owner->add_person(player, job_codes::player, team, &today, 255));
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(owner);
        contract->set_job(job_codes::player);
        contract->set_squad_status(static_cast<int8_t>(status));
        contract->status_standing = standings[status & 7];
        player->add_contract(contract);
        return player;
    }

    PERSON *at(int32_t index) const
    {
        return dynamic_cast<PERSON *>(database.get_table(table_ids::persons)->get_record(index));
    }

    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    PLAYED_LEAGUE league;
    DATABASE database;
    GAME game;
    RECORDING_NEWS news;
    REGENERATION_MANAGER manager;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    TEAM *youth = nullptr;
    int32_t next_id = 100;
};

TEST_F(YouthRegeneration, ACandidateCameFromTheClubAndHasBeenFreeForThirtyDays)
{
    CLUB *other = add_club(nation);
    struct CASE
    {
        const char *what;
        void (*change)(ACTUAL_PLAYER &, CLUB &, YouthRegeneration &);
        bool candidate;
    };
    const CASE cases[] = {
        {"free for 40 days", [](ACTUAL_PLAYER &, CLUB &, YouthRegeneration &) {}, true},
        {"free for 30 days",
         [](ACTUAL_PLAYER &p, CLUB &, YouthRegeneration &) { p.set_club_team_date(today.subtract_days(30)); }, true},
        {"free for 29 days",
         [](ACTUAL_PLAYER &p, CLUB &, YouthRegeneration &) { p.set_club_team_date(today.subtract_days(29)); }, false},
        {"from another club",
         [](ACTUAL_PLAYER &p, CLUB &o, YouthRegeneration &) { set_origin_club_id(p, o.get_unique_id()); }, false},
        {"approached", [](ACTUAL_PLAYER &p, CLUB &o, YouthRegeneration &) { p.add_approaching_club(&o); }, false},
        {"with an offer",
         [](ACTUAL_PLAYER &p, CLUB &, YouthRegeneration &) { p.add_contract_offer(new CONTRACT_OFFER); }, false},
        {"retiring",
         [](ACTUAL_PLAYER &p, CLUB &, YouthRegeneration &) { p.set_flags(person_flags::retirement_announced); },
         false},
        {"at a club",
         [](ACTUAL_PLAYER &p, CLUB &, YouthRegeneration &f) {
             f.club->add_person(&p, job_codes::player, f.first, &today, 255);
         },
         false},
    };
    for (const CASE &c : cases) {
        ACTUAL_PLAYER *player = free_player();
        c.change(*player, *other, *this);
        EXPECT_EQ(manager.is_regeneration_candidate(player, club), c.candidate) << c.what;
        club->remove_person(player, job_codes::player, first, true);
    }
    EXPECT_FALSE(manager.is_regeneration_candidate(nullptr, club));
    EXPECT_FALSE(manager.is_regeneration_candidate(free_player(), nullptr));
}

// The new player's ability is the club's first youth rating plus 35% of the potential,
// never above it; his reputations 13% of the club's.
TEST_F(YouthRegeneration, TheNewPlayersAbilityAndReputationFollowTheClub)
{
    struct CASE
    {
        int16_t potential;
        uint8_t rating;
        int16_t ability;
    };
    for (const CASE c : {CASE{120, 10, 51}, CASE{60, 20, 40}, CASE{25, 20, 25}}) {
        club->youth_rating_a = c.rating;
        club->youth_rating_b = c.rating;
        auto *made = PERSON::as_actual_player(manager.regenerate_player(free_player(40, c.potential), club));
        ASSERT_NE(made, nullptr) << c.potential;
        EXPECT_EQ(made->get_current_ability(), c.ability) << c.potential;
        EXPECT_EQ(made->get_potential_ability(), c.potential);
        EXPECT_EQ(made->get_home_reputation(), 649);
        EXPECT_EQ(made->get_world_reputation(), 1);
    }
}

TEST_F(YouthRegeneration, TheNewPlayerTakesTheOldPlayersDataAndJoinsTheYouthTeam)
{
    ACTUAL_PLAYER *old = free_player();
    PLAYING_DATA *data = old->get_playing_data();
    PERSON_DATA *personality = old->get_person_data();
    const int32_t old_index = old->get_index();
    const int32_t old_id = old->get_unique_id();
    old->set_international_caps(12);

    PERSON *made = manager.regenerate_player(old, club);
    auto *player = PERSON::as_actual_player(made);
    ASSERT_NE(player, nullptr);
    // The records themselves, now his alone: the removed record no longer leads to them.
    EXPECT_EQ(player->get_playing_data(), data);
    EXPECT_EQ(player->get_person_data(), personality);
    EXPECT_EQ(old->get_playing_data(), nullptr);
    EXPECT_EQ(old->get_person_data(), nullptr);
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item) {
        if (!redrawn.count(item)) {
            EXPECT_EQ(data->get_item(item), 12) << item;
        }
    }
    EXPECT_EQ(player->get_international_caps(), 0);
    EXPECT_EQ(player->get_nationality(), nation);

    // The old player's place goes to a retired record with his id.
    EXPECT_TRUE(at(old_index)->is_retired());
    EXPECT_EQ(at(old_index)->get_unique_id(), old_id);
    EXPECT_EQ(at(made->get_index()), made);
    EXPECT_GT(made->get_unique_id(), old_id);

    // 17 this year (16 until his birthday), in the youth team under a youngster's contract
    // that ends on his birthday in the year he reaches the team's age limit, 19.
    const QV_SHORT_DATE born = made->get_date_of_birth();
    EXPECT_EQ(born.get_year(), 2003 - 17);
    EXPECT_EQ(made->get_club_team(), youth);
    ASSERT_EQ(player->get_contract_count(), 1);
    const CONTRACT *contract = player->get_contract(0);
    EXPECT_EQ(contract->get_employer(), club);
    EXPECT_EQ(contract->get_squad_status(), 6);
    EXPECT_EQ(contract->get_end_date().get_year(), born.get_year() + 19);
    EXPECT_EQ(contract->get_end_date().get_month(), born.get_month());
    EXPECT_EQ(contract->get_end_date().get_day_of_month(), born.get_day_of_month());
    EXPECT_TRUE(contract->get_start_date().is_before(contract->get_end_date()));
    EXPECT_EQ(made->get_flags() & 0x09, 0x08);
    EXPECT_EQ(get_origin_club_id(*player), club->get_unique_id());

    EXPECT_EQ(manager.regenerate_player(nullptr, club), nullptr);
    EXPECT_EQ(manager.regenerate_player(free_player(), nullptr), nullptr);
}

// The new player's names are drawn from the intake's own generator: what the database's
// shared name generator drew before (it is not kept in a saved game) changes nothing, so a
// loaded game names him as the unbroken game does.
TEST_F(YouthRegeneration, TheNewPlayersNamesDoNotDependOnTheSharedNameGenerator)
{
    for (const int32_t table : {table_ids::first_names, table_ids::second_names})
        for (int32_t n = 0; n < 40; ++n) {
            auto *name = new PERSON_NAME;
            name->set_text(RAW_STRING(("Name" + std::to_string(table) + "_" + std::to_string(n)).c_str()));
            name->set_weight(1);
            add(table, name);
        }
    PERSON *before = manager.regenerate_player(free_player(), club);
    ASSERT_NE(before, nullptr);
    for (int32_t n = 0; n < 7; ++n)
        database.pick_random_name(nation, table_ids::first_names, true, nullptr);
    PERSON *after = manager.regenerate_player(free_player(), club);
    ASSERT_NE(after, nullptr);
    ASSERT_NE(before->get_first_name(nullptr), nullptr);
    EXPECT_EQ(before->get_first_name(nullptr), after->get_first_name(nullptr));
    EXPECT_EQ(before->get_second_name(nullptr), after->get_second_name(nullptr));
}

// A player born late in the year is still 16 on the day: his contract still runs to his
// birthday in the year he reaches the age limit, never to a date before it starts.
TEST_F(YouthRegeneration, APlayerStillSixteenGetsAContractThatRuns)
{
    for (int32_t n = 0; n < 12; ++n) {
        PERSON *made = manager.regenerate_player(free_player(), club);
        ASSERT_NE(made, nullptr);
        const CONTRACT *contract = PERSON::as_actual_person(made)->get_contract(0);
        EXPECT_EQ(contract->get_end_date().get_year(), made->get_date_of_birth().get_year() + 19) << n;
        EXPECT_TRUE(contract->get_start_date().is_before(contract->get_end_date())) << n;
    }
}

// A youth team of 14 takes 6, in the table's order, and the last team's manager hears of
// them; one of 20 takes none and nobody hears.
TEST_F(YouthRegeneration, TheIntakeFillsTheYouthTeamToTwenty)
{
    for (int32_t i = 0; i < 14; ++i)
        signed_player(youth);
    std::vector<ACTUAL_PLAYER *> candidates;
    free_player(10); // not free long enough
    for (int32_t i = 0; i < 8; ++i)
        candidates.push_back(free_player());
    NATION elsewhere;
    manager.perform_youth_player_regeneration(&elsewhere);
    EXPECT_EQ(youth->count_real_players(), 14);

    manager.perform_youth_player_regeneration(nation);
    EXPECT_EQ(youth->count_real_players(), 20);
    for (size_t i = 0; i < candidates.size(); ++i)
        EXPECT_EQ(at(candidates[i]->get_index()) != candidates[i], i < 6) << i;
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].team, youth);
    EXPECT_EQ(news.sent[0].players, 6);
    EXPECT_EQ(news.sent[0].person, nullptr);

    manager.perform_youth_player_regeneration(nation);
    EXPECT_EQ(youth->count_real_players(), 20);
    EXPECT_EQ(news.sent.size(), 1u);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A career ends with the season in which the player is 32 unless he is a key player of his
// club's side, and with the one in which he is 35 whatever his place; a player another
// club wants, on loan or with a move agreed plays on, and so does a player-coach.
TEST_F(YouthRegeneration, APlayerRetiresByHisAgeAndHisPlaceAtHisClub)
{
    const QV_SHORT_DATE day(152, 2003);
    struct CASE
    {
        int16_t born;
        uint8_t status;
        bool retires;
    };
    const CASE cases[] = {
        {1972, squad_statuses::backup, false},      {1971, squad_statuses::backup, true},
        {1971, squad_statuses::rotation, true},     {1972, squad_statuses::first_team, false},
        {1970, squad_statuses::first_team, true},   {1969, squad_statuses::key_player, false},
        {1968, squad_statuses::key_player, true},   {1960, squad_statuses::first_team, true},
        {1980, squad_statuses::not_needed, false},
    };
    for (const CASE &c : cases) {
        const ACTUAL_PLAYER *player = club_player(first, c.born, c.status);
        EXPECT_EQ(REGENERATION_MANAGER::is_due_to_retire(player, day), c.retires) << c.born << " " << int(c.status);
    }
    // Wanted by another club, or a coach as well, he plays on.
    ACTUAL_PLAYER *wanted = club_player(first, 1960, squad_statuses::backup);
    CLUB *other = add_club(nation);
    ASSERT_TRUE(wanted->add_approaching_club(other));
    EXPECT_FALSE(REGENERATION_MANAGER::is_due_to_retire(wanted, day));
    ACTUAL_PLAYER *bid_for = club_player(first, 1960, squad_statuses::backup);
    bid_for->add_transfer_offer(0);
    EXPECT_FALSE(REGENERATION_MANAGER::is_due_to_retire(bid_for, day));
    auto *coach = new ACTUAL_PLAYER_AND_NON_PLAYER;
    coach->set_date_of_birth(QV_SHORT_DATE(100, 1960));
    add(table_ids::persons, coach);
    EXPECT_FALSE(REGENERATION_MANAGER::is_due_to_retire(coach, day));
    // Without a club he has no place to keep.
    ACTUAL_PLAYER *free = free_player();
    free->set_date_of_birth(QV_SHORT_DATE(100, 1971));
    EXPECT_TRUE(REGENERATION_MANAGER::is_due_to_retire(free, day));
    free->set_date_of_birth(QV_SHORT_DATE(100, 1972));
    EXPECT_FALSE(REGENERATION_MANAGER::is_due_to_retire(free, day));
    EXPECT_FALSE(REGENERATION_MANAGER::is_due_to_retire(nullptr, day));
}

// At the season's end the retiring players leave the world: a club with room makes its
// newcomer from its own retiring player, another club with room and none of its own from
// the nation's next, and the one left over for want of room plays on, as the regular
// does. A year on, the club whose youth team has room again takes its intake
// from the man who has reached the age since.
TEST_F(YouthRegeneration, TheRetiringPlayersMakeEveryClubsIntakeSeasonAfterSeason)
{
    CLUB *other = add_club(nation);
    TEAM *other_first = club_team(other, TEAM_BASE::first_team);
    TEAM *other_youth = club_team(other, 11);
    other_first->set_division(&league);
    for (int32_t i = 0; i < 19; ++i) {
        club_player(youth, 1986, squad_statuses::youngster);
        club_player(other_youth, 1986, squad_statuses::youngster);
    }
    ACTUAL_PLAYER *own_old = club_player(first, 1966, squad_statuses::first_team);
    ACTUAL_PLAYER *second_old = club_player(first, 1967, squad_statuses::key_player);
    ACTUAL_PLAYER *spare_old = club_player(first, 1968, squad_statuses::backup);
    ACTUAL_PLAYER *regular = club_player(first, 1969, squad_statuses::key_player);
    ACTUAL_PLAYER *next_year = club_player(other_first, 1972, squad_statuses::rotation);
    const int32_t spare_index = spare_old->get_index();
    // Whether a player of the team carries the playing data of the man he was made from.
    const auto made_from = [](TEAM *team, const PLAYING_DATA *data) {
        for (int32_t i = 0; i < team->get_players().get_count(); ++i)
            if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(team->get_players().get(i).get());
                player && player->get_playing_data() == data)
                return true;
        return false;
    };
    const PLAYING_DATA *own_data = own_old->get_playing_data();
    const PLAYING_DATA *second_data = second_old->get_playing_data();
    const PLAYING_DATA *next_data = next_year->get_playing_data();

    manager.perform_youth_player_regeneration(nation);
    EXPECT_EQ(youth->count_real_players(), 20);
    EXPECT_EQ(other_youth->count_real_players(), 20);
    EXPECT_TRUE(made_from(youth, own_data));
    EXPECT_TRUE(made_from(other_youth, second_data));
    for (ACTUAL_PLAYER *old : {own_old, second_old})
        EXPECT_EQ(old->get_club_team(), nullptr);
    EXPECT_EQ(at(spare_index), spare_old);
    EXPECT_EQ(spare_old->get_club_team(), first);
    EXPECT_EQ(first->count_real_players(), 2);
    EXPECT_EQ(at(regular->get_index()), regular);
    EXPECT_EQ(other_first->count_real_players(), 1);
    EXPECT_EQ(news.sent.size(), 2u);

    QV_DATE later;
    later.set_date_and_time(0, 1, 6, 2004, 0);
    database.set_current_date(later);
    other->remove_person(other_youth->get_players().get(0).get(), job_codes::player, other_youth, false);
    ASSERT_EQ(other_youth->count_real_players(), 19);
    EXPECT_FALSE(made_from(other_youth, next_data));
    manager.perform_youth_player_regeneration(nation);
    EXPECT_EQ(other_youth->count_real_players(), 20);
    EXPECT_EQ(next_year->get_club_team(), nullptr);
    EXPECT_TRUE(made_from(other_youth, next_data));
    // The two at the full club, 35 now, are past their last season, but nobody is made
    // from them: they play on.
    EXPECT_EQ(at(regular->get_index()), regular);
    EXPECT_EQ(at(spare_index), spare_old);
    EXPECT_EQ(news.sent.size(), 3u);
}

// A club whose youth team has room for fewer newcomers than it has free players and
// retiring players takes the retiring ones first: every career that ends makes room, and
// the free players fill what is left. The free players taken first filled the room, and
// the retiring players, left over, played on.
TEST_F(YouthRegeneration, TheRetiringPlayersComeBeforeTheFreePlayers)
{
    for (int32_t i = 0; i < 18; ++i)
        club_player(youth, 1986, squad_statuses::youngster);
    std::vector<ACTUAL_PLAYER *> free;
    for (int32_t i = 0; i < 3; ++i)
        free.push_back(free_player());
    ACTUAL_PLAYER *retiring = club_player(first, 1970, squad_statuses::backup);
    const int32_t retiring_index = retiring->get_index();

    manager.perform_youth_player_regeneration(nation);
    EXPECT_EQ(youth->count_real_players(), 20);
    EXPECT_NE(at(retiring_index), retiring);
    EXPECT_EQ(first->count_real_players(), 0);
    int32_t free_taken = 0;
    for (ACTUAL_PLAYER *player : free)
        free_taken += at(player->get_index()) != player ? 1 : 0;
    EXPECT_EQ(free_taken, 1);
}

TEST_F(YouthRegeneration, ARemovedPlayerBecomesARetiredRecordAndLeavesHisClub)
{
    ACTUAL_PLAYER *player = signed_player(first);
    player->set_first_name(nullptr);
    const int32_t index = player->get_index();
    const int32_t id = player->get_unique_id();
    // His retirement plan and answer are kept by his index.
    player->set_flags(person_flags::retirement_announced);
    manager.plan_injury_retirement(player, 40);
    auto *answer = new RETIREMENT_CONSIDERATION;
    answer->person = index;
    manager.get_reconsiderations().add(answer);

    ASSERT_TRUE(manager.remove_person(player));
    auto *retired = dynamic_cast<RETIRED_PERSON *>(at(index));
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->get_unique_id(), id);
    EXPECT_TRUE(retired->get_first_text().is_empty());
    EXPECT_EQ(retired->get_last_club_job(), job_codes::player);
    EXPECT_EQ(player->get_contract_count(), 0);
    EXPECT_EQ(player->get_club_team(), nullptr);
    EXPECT_EQ(first->count_real_players(), 0);
    EXPECT_EQ(manager.get_retirements().get_count(), 0);
    EXPECT_EQ(manager.get_reconsiderations().get_count(), 0);

    // A player without a team is retired too; a non-player is not removed.
    ACTUAL_PLAYER *free = free_player();
    const int32_t free_index = free->get_index();
    ASSERT_TRUE(manager.remove_person(free));
    EXPECT_TRUE(at(free_index)->is_retired());
    auto *staff = new ACTUAL_NON_PLAYER;
    add(table_ids::persons, staff);
    EXPECT_FALSE(manager.remove_person(staff));
    EXPECT_EQ(at(staff->get_index()), staff);
    EXPECT_FALSE(manager.remove_person(nullptr));
}

// A player-coach goes on as a coach: his playing contract ends, his coaching one stays
// with the staff record at his index, and the team's staff list names the new record.
TEST_F(YouthRegeneration, APlayerCoachCarriesOnAsStaff)
{
    auto *person = new ACTUAL_PLAYER_AND_NON_PLAYER;
    add(table_ids::persons, person);
    const int32_t index = person->get_index();
    const uint8_t job = job_codes::coach | job_codes::player;
    ASSERT_TRUE(club->add_person(person, job, first, &today, 255));
    for (uint8_t contract_job : {job_codes::player, job_codes::coach}) {
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(club);
        contract->set_job(contract_job);
        person->add_contract(contract);
    }

    ASSERT_TRUE(manager.remove_person(person));
    auto *staff = PERSON::as_actual_non_player(at(index));
    ASSERT_NE(staff, nullptr);
    EXPECT_NE(at(index), static_cast<PERSON *>(person));
    EXPECT_FALSE(at(index)->is_player());
    EXPECT_EQ(staff->get_club_team(), first);
    EXPECT_EQ(staff->get_club_job(), job_codes::coach);
    ASSERT_EQ(staff->get_contract_count(), 1);
    EXPECT_EQ(staff->get_contract(0)->get_job_code(), job_codes::coach);
    EXPECT_EQ(first->count_real_players(), 0);
    ASSERT_EQ(first->get_coaching_staff().get_count(), 1);
    EXPECT_EQ(static_cast<PERSON *>(first->get_coaching_staff().get(0).get()), at(index));
}

} // namespace

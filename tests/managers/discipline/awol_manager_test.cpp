// The absence service: who may go absent and for how long, missing training, the daily
// pass that brings players back and resolves missed trainings, retirement, and the file.
#include "../../foundation/file_fixture.h"
#include "plain_player.h"
#include "report_capture.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/file_stream.h"
#include "managers/discipline/awol_manager.h"
#include "news/kinds/absence_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every absence item handed on, with what it said.
class ABSENCE_NEWS : public NEWS
{
public:
    // The item itself is not kept, just the facts the tests compare. The dynamic_cast yields null
    // for an item of another type, such as a missed-training one, and then reason 255 and days -1
    // stand for "not given". Returning true tells the sender that the news went out.
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        const auto *awol = dynamic_cast<const PLAYER_AWOL_NEWS_ITEM *>(&item);
        sent.push_back({item.type_id(), person, importance, awol ? awol->reason : uint8_t(255),
                        awol ? awol->days : int16_t(-1)});
        return true;
    }

    struct SENT
    {
        // Holds what type_id() returned, so it can be compared with the kind constant of a news
        // class.
        uint16_t kind;
        PERSON *person;
        uint8_t importance;
        uint8_t reason;
        int16_t days;
    };
    std::vector<SENT> sent;
};

// Members are destroyed in reverse order of declaration, so the manager and the news go first,
// then the database, and last the two vectors with the players' personal and playing data. Keep
// the vectors declared before the database, so that their contents outlive the records that use
// them.
class AwolManager : public FILE_FIXTURE
{
protected:
    // Builds the smallest world in which a contract makes sense: a nation, a club in it and the
    // club's first team. The base fixture is set up first and the reports are cleared, so that
    // counts in a test start from zero. The ASSERT at the end keeps a test body from running with
    // a manager that failed to start.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        // A fixed starting day keeps the date arithmetic of the tests the same on every run.
        set_today(QV_SHORT_DATE(10, 2, 2004, 0));
        auto *nation = new NATION;
        add(table_ids::nations, nation);
        club = new CLUB;
        club->set_nation(nation);
        add(table_ids::clubs, club);
        first = new TEAM;
        first->set_owner(club);
        first->set_kind(TEAM_BASE::first_team);
        club->get_teams().add(first);
        add(table_ids::teams, first);
        ASSERT_TRUE(manager.setup_new_game());
    }

    // Moves the calendar without running a daily pass. A test that wants the day's work done calls
    // run_daily_pass() after it.
    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.set_date_and_time(0, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
        database.set_current_date(now);
    }

    QV_SHORT_DATE today() const { return QV_SHORT_DATE(database.get_current_date()); }

    // The record gets its unique id before it enters the table. Ids count up from 100, so they are
    // distinct and differ from the small table indexes, which helps to expose code that mixes the
    // two up.
    void add(int32_t table, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table)->add_record(record);
    }

    // A player of the club under a full contract, or of no club.
    ACTUAL_PLAYER *add_player(bool contracted = true)
    {
        ACTUAL_PLAYER *player = make_plain_player(personal, playing, 1980);
        // Three different round values, so that the limits on the loss can be worked out for each
        // reputation separately.
        player->set_current_reputation(5000);
        player->set_home_reputation(6000);
        player->set_world_reputation(4000);
        add(table_ids::persons, player);
        // The team and the contract are set together. A player made with false has neither, which
        // makes him the free agent of the tests.
        if (contracted) {
            player->set_club_team(first);
            CONTRACT *contract = create_contract(contract_kinds::full);
            contract->set_employer(club);
            player->add_contract(contract);
        }
        return player;
    }

    // Counts over the whole sent list, so a test that wants the news of one step clears the list
    // first.
    int32_t count_sent(uint16_t kind) const
    {
        int32_t n = 0;
        for (const auto &s : news.sent)
            n += s.kind == kind;
        return n;
    }

    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    DATABASE database;
    ABSENCE_NEWS news;
    AWOL_MANAGER manager;
    CLUB *club = nullptr;
    TEAM *first = nullptr;
    int32_t next_id = 100;
};

} // namespace

// Five calls are made and one of them may count. The repeat finds the player already absent, and
// the free agent, the generated player and the null pointer do not qualify, so one record and one
// news item must be left.
TEST_F(AwolManager, OnlyAContractedRealPlayerNotAbsentGoesAbsent)
{
    ACTUAL_PLAYER *player = add_player();
    ACTUAL_PLAYER *free_agent = add_player(false);
    PERSON *generated = create_person(person_kinds::virtual_player);
    add(table_ids::persons, generated);

    manager.player_goes_awol(player, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(player, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(free_agent, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(generated, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(nullptr, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);

    ASSERT_EQ(manager.get_awol_players()->get_count(), 1);
    // The record names the player by his table index, not by the unique id that add() gave him.
    EXPECT_EQ(manager.get_awol_players()->get(0)->person, player->get_index());
    EXPECT_TRUE(player->is_awol());
    // The second argument true asks without changing anything; false lets the manager end an
    // absence that no longer holds. The difference shows at the end of this test.
    EXPECT_TRUE(manager.is_player_awol(player, true));
    EXPECT_FALSE(manager.is_player_awol(free_agent, false));
    EXPECT_FALSE(manager.is_player_awol(generated, false));
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].kind, PLAYER_AWOL_NEWS_ITEM::kind);
    EXPECT_EQ(news.sent[0].importance, AWOL_MANAGER::news_importance);
    EXPECT_EQ(news.sent[0].reason, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    // Each reputation loses at most 40 per cent.
    EXPECT_GE(player->get_current_reputation(), 3000);
    EXPECT_LE(player->get_current_reputation(), 5000);
    // The floors are 60 per cent of the starting values: 6000 leaves 3600 and 4000 leaves 2400,
    // just as 5000 leaves 3000 above.
    EXPECT_GE(player->get_home_reputation(), 3600);
    EXPECT_GE(player->get_world_reputation(), 2400);

    // An absent player who has lost his contract is brought back when asked in earnest.
    player->remove_contract(player->get_main_contract());
    // The order matters. The query with true still finds the absence and leaves it in place; the
    // one with false then ends it, which also clears the player's own status.
    EXPECT_TRUE(manager.is_player_awol(player, true));
    EXPECT_FALSE(manager.is_player_awol(player, false));
    EXPECT_FALSE(player->is_awol());
}

// The length varies from one absence to the next, so forty are made for each reason and checked
// against the range rather than against one number.
TEST_F(AwolManager, TheLengthOfAnAbsenceFollowsItsReason)
{
    const struct
    {
        uint8_t reason;
        int16_t shortest;
        int16_t longest;
    } cases[] = {
        {PLAYER_AWOL_NEWS_ITEM::move_blocked, 21, 170},
        {PLAYER_AWOL_NEWS_ITEM::wants_to_leave, 21, 170},
        {PLAYER_AWOL_NEWS_ITEM::leave_not_returned, 2, 32},
    };
    for (const auto &c : cases) {
        for (int32_t i = 0; i < 40; ++i) {
            // A new player each time, because a player who is already absent gets no second
            // record.
            ACTUAL_PLAYER *player = add_player();
            manager.player_goes_awol(player, c.reason);
            // New absences are added at the end of the list, so the last record belongs to the
            // player just sent away.
            const AWOL_PLAYER *record =
                manager.get_awol_players()->get(manager.get_awol_players()->get_count() - 1);
            const int32_t days = record->return_date.get_days_since(today());
            // The reason is a uint8_t and would be printed as a character, so it is cast to int
            // for the failure message.
            EXPECT_GE(days, c.shortest) << int(c.reason);
            EXPECT_LE(days, c.longest) << int(c.reason);
            // The news must announce the same number of days as the record holds, not a second
            // figure worked out separately.
            EXPECT_EQ(news.sent.back().days, days);
        }
    }
}

// Both absences fall due on the same date, which shows two rules at once: the return date itself
// is still a day of absence, and one pass brings back one player even if more are due.
TEST_F(AwolManager, OnePlayerReturnsEachDayOnceHisDateHasPassed)
{
    ACTUAL_PLAYER *first_back = add_player();
    ACTUAL_PLAYER *second_back = add_player();
    manager.player_goes_awol(first_back, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(second_back, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    const QV_SHORT_DATE back = today().add_days(5);
    // Overwrites the varying dates, so that both players are due on day 5.
    manager.get_awol_players()->get(0)->return_date = back;
    manager.get_awol_players()->get(1)->return_date = back;
    news.sent.clear();

    // On the return date itself nobody comes back.
    set_today(back);
    manager.run_daily_pass();
    EXPECT_EQ(manager.get_awol_players()->get_count(), 2);
    // One day later both are due. The first in the list returns, and the second stays absent until
    // the next pass.
    set_today(back.add_days(1));
    manager.run_daily_pass();
    EXPECT_EQ(manager.get_awol_players()->get_count(), 1);
    EXPECT_FALSE(first_back->is_awol());
    EXPECT_TRUE(second_back->is_awol());
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].person, first_back);
    // A return is announced with the same kind of item as an absence, told apart by its reason and
    // by 0 days.
    EXPECT_EQ(news.sent[0].reason, PLAYER_AWOL_NEWS_ITEM::returned);
    EXPECT_EQ(news.sent[0].days, 0);
    set_today(back.add_days(2));
    manager.run_daily_pass();
    EXPECT_EQ(manager.get_awol_players()->get_count(), 0);
    EXPECT_FALSE(second_back->is_awol());
}

// A due absence that names nobody who can come back (an index past the table, a person no
// longer a player) cannot be resolved: it is dropped with a warning instead of standing
// first among the due returns every day, and the absences after it come back, one a day.
TEST_F(AwolManager, ADueAbsenceNamingNoPlayerIsDroppedAndHoldsNoReturnBack)
{
    ACTUAL_PLAYER *waiting = add_player();
    ACTUAL_PLAYER *later = add_player();
    manager.player_goes_awol(waiting, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(later, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    const QV_SHORT_DATE back = today().add_days(5);
    // Each record is inserted at the front, so the list ends up as -5, 1000000, waiting, later.
    // The pass therefore meets both stale records before a real player.
    for (const int32_t nobody : {1000000, -5}) {
        auto *stale = new AWOL_PLAYER;
        stale->person = nobody;
        stale->return_date = back;
        manager.get_awol_players()->insert(stale, 0);
    }
    // The real absences have moved from positions 0 and 1 to 2 and 3.
    manager.get_awol_players()->get(2)->return_date = back;
    manager.get_awol_players()->get(3)->return_date = back;
    news.sent.clear();

    set_today(back.add_days(1));
    manager.run_daily_pass();
    // Both stale records go in a single pass and do not use up the day's one return: the waiting
    // player comes back in that same pass, while the later one waits a day as usual.
    EXPECT_EQ(count_captured_reports("AWOL_MANAGER::resolve_return() - An absence names no player; it is dropped"), 2);
    ASSERT_EQ(manager.get_awol_players()->get_count(), 1);
    EXPECT_FALSE(waiting->is_awol());
    EXPECT_TRUE(later->is_awol());
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].person, waiting);
    set_today(back.add_days(2));
    manager.run_daily_pass();
    EXPECT_EQ(manager.get_awol_players()->get_count(), 0);
    EXPECT_FALSE(later->is_awol());
}

// A player has one absence status at a time, so missing training ends the unexplained absence. The
// second call on the same day must change nothing.
TEST_F(AwolManager, MissingTrainingCostsThePlayerAndReplacesAnAbsence)
{
    ACTUAL_PLAYER *player = add_player();
    manager.player_goes_awol(player, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    // Fitness is set after the player has gone absent, so the loss measured below comes from the
    // missed training alone.
    player->set_fitness(ACTUAL_PLAYER::full_fitness);
    manager.player_missed_training(player);
    manager.player_missed_training(player);
    // Compared as a whole value, not bit by bit, which shows that the earlier absence is gone and
    // not merely joined by the new one.
    EXPECT_EQ(player->get_absence_status(), absence_bits::missed_training);
    EXPECT_FALSE(player->is_awol());
    EXPECT_EQ(count_sent(PLAYER_MISSED_TRAINING_NEWS_ITEM::kind), 1);
    ASSERT_EQ(manager.get_skive_data()->get_count(), 1);
    EXPECT_EQ(manager.get_skive_data()->get(0)->flag, 0);
    EXPECT_EQ(manager.get_skive_data()->get(0)->date.get_value(), today().get_value());
    // Natural Fitness 10: 100 + 275 + a draw below 275.
    const int32_t lost = ACTUAL_PLAYER::full_fitness - player->get_fitness(false);
    // The draw runs from 0 to 274, so the loss lies between 375 and 649. A second charge would
    // bring it to 750 or more, so the upper limit also proves that the repeated call cost nothing.
    EXPECT_GE(lost, 375);
    EXPECT_LT(lost, 650);
    // The modifier may stay at 0 or fall by up to 9; it must not rise.
    EXPECT_LE(player->get_ability_modifier(), 0);
    EXPECT_GE(player->get_ability_modifier(), -9);

    // No contract, no record.
    manager.player_missed_training(add_player(false));
    EXPECT_EQ(manager.get_skive_data()->get_count(), 1);
}

// Follows one missed training through two passes, on the seventh and the eighth day after it. The
// player is set up so that resolving the old record leads to a new one.
TEST_F(AwolManager, AMissedTrainingIsResolvedFromTheEighthDayAndABadOneComesBack)
{
    ACTUAL_PLAYER *player = add_player();
    // With the fifth personal attribute at 1 the draw against 15 always goes badly.
    player->set_attribute_5(1);
    const QV_SHORT_DATE missed = today();
    manager.player_missed_training(player);

    // After seven days the record is still untouched and keeps its first date.
    set_today(missed.add_days(7));
    manager.run_daily_pass();
    ASSERT_EQ(manager.get_skive_data()->get_count(), 1);
    EXPECT_EQ(manager.get_skive_data()->get(0)->date.get_value(), missed.get_value());

    set_today(missed.add_days(8));
    manager.run_daily_pass();
    ASSERT_EQ(manager.get_skive_data()->get_count(), 1);
    // The count is 1 both before and after, so the date is what shows that the old record was
    // resolved and a new one made on the eighth day.
    EXPECT_EQ(manager.get_skive_data()->get(0)->date.get_value(), missed.add_days(8).get_value());
    EXPECT_TRUE(player->has_missed_training());
    EXPECT_EQ(count_sent(PLAYER_MISSED_TRAINING_NEWS_ITEM::kind), 2);
    // The attribute is already 1 and must not drop below that when the player misses training
    // again.
    EXPECT_EQ(player->get_attribute_5(), 1);
}

TEST_F(AwolManager, RetirementRemovesEveryRecordOfThePlayer)
{
    ACTUAL_PLAYER *leaving = add_player();
    ACTUAL_PLAYER *staying = add_player();
    manager.player_goes_awol(leaving, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_goes_awol(staying, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    // The leaving player comes first and last with the other one between, so a removal that stops
    // at the first match, or skips a record after deleting one, would leave something behind.
    for (PERSON *who :
         {static_cast<PERSON *>(leaving), static_cast<PERSON *>(staying), static_cast<PERSON *>(leaving)}) {
        auto *skive = new SKIVE_DATA;
        skive->person = who->get_index();
        manager.get_skive_data()->add(skive);
        auto *drink = new PISSED_UP_DATA;
        drink->person = who->get_index();
        manager.get_pissed_up_data()->add(drink);
    }
    EXPECT_TRUE(manager.has_drinking_incident(leaving));

    manager.process_retirement(leaving);
    // Each of the three lists keeps the one record of the player who stays.
    EXPECT_EQ(manager.get_awol_players()->get_count(), 1);
    EXPECT_EQ(manager.get_skive_data()->get_count(), 1);
    EXPECT_EQ(manager.get_pissed_up_data()->get_count(), 1);
    EXPECT_FALSE(manager.has_drinking_incident(leaving));
    EXPECT_TRUE(manager.has_drinking_incident(staying));

    // A null player is reported and the lists are left alone.
    manager.process_retirement(nullptr);
    EXPECT_EQ(count_captured_reports("AWOL_MANAGER::process_retirement -  NULL player."), 1);
}

TEST_F(AwolManager, AnEmptyGameSavesThreeZeroCountsAndRecordsComeBackWithTheirAbsences)
{
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    const fs::path file = fs::path(folder.build_path(FILE_NAME("awol"), FILE_TYPE(".dat")).get_text());
    // After the header come three counts of two bytes each, 6 bytes in all, and no records.
    ASSERT_EQ(fs::file_size(file), size_t(FILE_STREAM::header_size + 6));
    AWOL_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    EXPECT_EQ(loaded.get_awol_players()->get_count(), 0);
    EXPECT_EQ(loaded.get_skive_data()->get_count(), 0);
    EXPECT_EQ(loaded.get_pissed_up_data()->get_count(), 0);

    ACTUAL_PLAYER *absent = add_player();
    ACTUAL_PLAYER *skiver = add_player();
    manager.player_goes_awol(absent, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
    manager.player_missed_training(skiver);
    auto *drink = new PISSED_UP_DATA;
    drink->person = skiver->get_index();
    // A negative value shows that the sign survives the file.
    drink->value = -7;
    drink->flag = 1;
    drink->date = today();
    manager.get_pissed_up_data()->add(drink);
    ASSERT_TRUE(manager.save(folder));
    // A saved game's players come back without their absences; the records bring them.
    absent->clear_absence_status();
    skiver->clear_absence_status();
    // The same manager loads a second time, so its lists must be replaced by what the file holds.
    ASSERT_TRUE(loaded.load(folder));
    ASSERT_EQ(loaded.get_awol_players()->get_count(), 1);
    EXPECT_EQ(loaded.get_awol_players()->get(0)->return_date.get_value(),
              manager.get_awol_players()->get(0)->return_date.get_value());
    ASSERT_EQ(loaded.get_pissed_up_data()->get_count(), 1);
    EXPECT_EQ(loaded.get_pissed_up_data()->get(0)->value, -7);
    EXPECT_EQ(loaded.get_pissed_up_data()->get(0)->flag, 1);
    // Both statuses were cleared before the load, so they can only have come from the loaded
    // records.
    EXPECT_TRUE(absent->is_awol());
    EXPECT_TRUE(skiver->has_missed_training());
}

TEST_F(AwolManager, SaveAndLoadRefuseWhatNamesNoPersonOrOverrunsTheFile)
{
    const FOLDER folder(FOLDER::temporary_folder);
    AWOL_MANAGER loaded;
    // Nothing has been saved in this test yet, so there is no file to open.
    EXPECT_FALSE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("AWOL_MANAGER::load() - cannot open save file"), 1);

    auto *stray = new SKIVE_DATA;
    // No person has been added here, so index 4000 names nobody. The record refuses to be written
    // and the manager then reports the failed save, which gives two reports for one cause.
    stray->person = 4000;
    manager.get_skive_data()->add(stray);
    EXPECT_FALSE(manager.save(folder));
    EXPECT_EQ(count_captured_reports("SKIVE_DATA::save() - Invalid staff id"), 1);
    EXPECT_EQ(count_captured_reports("AWOL::save() - Unable to write data"), 1);

    // A count beyond what the file holds.
    {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(folder, FILE_NAME("awol"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                             AWOL_MANAGER::file_version, 0));
        // The file promises 3000 records and then holds four more bytes. The load must notice this
        // and fail with an empty list.
        out.write_short(3000);
        out.write_long(0);
        ASSERT_TRUE(out.close());
    }
    EXPECT_FALSE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("AWOL::load() - Unable to load save file"), 1);
    EXPECT_EQ(loaded.get_awol_players()->get_count(), 0);
}

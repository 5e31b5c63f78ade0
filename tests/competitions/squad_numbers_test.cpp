// The squad manager's registration calendar, its numbers dates, the numbers it gives out
// and its saved file.
#include "squad_world.h"

#include "competitions/calendar_year.h"
#include "competitions/comp_stats.h"
#include "competitions/rule_group_settings.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/tactics/tactics_manager.h"
#include "news/kinds/squad_selection_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The calendar's calls in the order they came, as pairs of set index and position. It is global
// because the entry point is a plain function with no object to write to.
std::vector<std::pair<int, int>> asked;

// Only records the call and leaves the array untouched. The position is the date's place in its
// set as added, not its place in the sorted calendar.
void tsk_get_squad_selection_teams(uint8_t set_index, uint8_t position, ARRAY<SQUAD_SELECTION_TEAM, int16_t> *)
{
    asked.push_back({set_index, position});
}

class RECORDING_NEWS : public NEWS
{
public:
    // Keeps the kind and the team but not the item, and reports success as if it had been
    // delivered. The tests never hand this object to the squad manager: constructing it is enough
    // for the news to arrive here.
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        sent.push_back({item.type_id(), team});
        return true;
    }

    std::vector<std::pair<uint16_t, TEAM_BASE *>> sent;
};

// The human manager's selection: the listed players, in order.
class PICKING_TACTICS : public TACTICS_MANAGER
{
public:
    // Returns the player's place in the list, or -1 when he is not picked. The team and the last
    // argument are ignored, so one list answers for every side.
    int32_t get_selection_index(const TEAM_BASE *, const PLAYER *player, int32_t) const override
    {
        for (size_t i = 0; i < picked.size(); ++i)
            if (picked[i] == player)
                return int32_t(i);
        return -1;
    }

    std::vector<const PLAYER *> picked;
};

class SquadNumbers : public SQUAD_FIXTURE
{
protected:
    void SetUp() override
    {
        SQUAD_FIXTURE::SetUp();
        // The list outlives each test, so calls left from an earlier one would be counted here.
        asked.clear();
        DYNLIB::register_function("tsk_get_squad_selection_teams",
                                  reinterpret_cast<DYNLIB::FUNCTION>(tsk_get_squad_selection_teams));
    }

    static int number(const PLAYER *player, const TEAM *team, bool raw = true)
    {
        // The signed byte keeps the stored form readable: -1 is no number, and a provisional
        // number n is held as -n - 2, so 1 is -3 and 7 is -9. With raw false, a provisional number
        // comes back as the plain number.
        return int8_t(player->get_squad_number_for(team, raw));
    }

    // The set at the slot of the test association, with a date at each offset.
    FIXTURE_RULES *add_set(int slot, std::vector<int32_t> offsets)
    {
        RULE_GROUP_SETTINGS *settings = group->get_settings();
        // Grows the list just far enough for the slot to exist: slot 1 in an empty list adds 1 + 1
        // - 0 = 2 places, and slot 0 stays without a set.
        if (settings->get_fixture_rules_count() <= slot)
            settings->add_fixture_rule_sets(slot + 1 - settings->get_fixture_rules_count());
        auto *set = new FIXTURE_RULES(uint8_t(slot));
        for (int32_t offset : offsets) {
            // The offset is turned into a date counted from the start of calendar year 2000, and
            // setup() turns it back into a day offset. The year 2000 therefore does not limit when
            // the entry fires.
            const QV_SHORT_DATE date = get_calendar_year_start(2000).add_days(int16_t(offset));
            set->add_deadline_date(25, 0, 0, date.get_day_of_month(), date.get_month(), date.get_year(), 0, nullptr);
        }
        settings->set_fixture_rules(set, slot);
        return set;
    }

    void noon(const QV_SHORT_DATE &day)
    {
        // Runs one daily step for this day alone. Days jumped over between two calls get no step,
        // so an entry due on one of them does not fire.
        set_today(day, 1);
        squads().daily_step();
    }

    TEAM *first() { return world->teams[0]; }

    // Playing data for players a rating is to read: it outlives the world.
    PLAYING_DATA rated;
};

} // namespace

TEST_F(SquadNumbers, ACalendarDayFiresOnceAYearFromEitherCalendarStart)
{
    // Given out of order on purpose: 200 must come first in the calendar, while 402 keeps position
    // 0 in its set and lands at calendar entry 1.
    add_set(0, {402, 720, 200});
    set_today(QV_SHORT_DATE(10, 2003), 1);
    squads().setup();
    ASSERT_EQ(squads().get_calendar_count(), 3);
    EXPECT_EQ(squads().get_calendar_entry(0).day_offset, 200) << "sorted by day";

    // 402 days is more than a year, so an entry counted from the start of 2002 falls due in 2003.
    // The steps below try the day before, the day itself and the same day again.
    const QV_SHORT_DATE due = get_calendar_year_start(2002).add_days(402);
    ASSERT_EQ(due.get_year(), 2003);
    noon(due.subtract_days(1));
    EXPECT_TRUE(asked.empty());
    noon(due);
    noon(due);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 0}}));
    // The year stored is that of the day it fired, 2003, not that of the calendar start it was
    // counted from. It is what stops the second step on the same day from firing again.
    EXPECT_EQ(squads().get_calendar_entry(1).year_processed, 2003);
    noon(get_calendar_year_start(2002).add_days(720));
    EXPECT_EQ(asked.size(), 1u) << "720 days on is never reached";
    noon(QV_SHORT_DATE(0, 2004));
    noon(get_calendar_year_start(2003).add_days(402));
    ASSERT_EQ(asked.size(), 2u) << "again the next year";
    EXPECT_EQ(asked.back(), std::make_pair(0, 0));
}

TEST_F(SquadNumbers, ACalendarEntryWithoutItsSetIsSkippedWithAWarning)
{
    add_set(0, {30});
    set_today(QV_SHORT_DATE(0, 2003), 1);
    squads().setup();
    // Removed only after setup() has built the calendar, so the entry is still there and falls due
    // with no set behind it.
    group->get_settings()->set_fixture_rules(nullptr, 0);
    noon(get_calendar_year_start(2003).add_days(30));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(SquadNumbers, TheCalendarAndTheNumbersDatesSurviveASave)
{
    // Slot 1 leaves slot 0 empty, so a set index lost in saving would not pass for a correct 1.
    add_set(1, {402, 30});
    set_today(QV_SHORT_DATE(10, 2003), 1);
    squads().setup();
    // Fires the 30-day entry before the save, so one entry carries the year 2003 and the other
    // still 0. The loaded calendar must keep the two apart.
    noon(get_calendar_year_start(2003).add_days(30));
    // Added latest first; the list is ordered by date, so day 100 is expected at index 0 after
    // loading.
    squads().add_squad_numbers_date(world->comps[1], QV_SHORT_DATE(200, 2003));
    squads().add_squad_numbers_date(world->comps[0], QV_SHORT_DATE(100, 2003));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(squads().save(folder));

    SQUAD_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    ASSERT_EQ(loaded.get_calendar_count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded.get_calendar_entry(i).group_index, 1);
        EXPECT_EQ(loaded.get_calendar_entry(i).set_index, 1);
        EXPECT_EQ(loaded.get_calendar_entry(i).day_offset, squads().get_calendar_entry(i).day_offset);
        EXPECT_EQ(loaded.get_calendar_entry(i).year_processed, i == 0 ? 2003 : 0);
    }
    ASSERT_EQ(loaded.get_numbers_date_count(), 2);
    EXPECT_EQ(loaded.get_numbers_date(0)->comp, world->comps[0]);
    EXPECT_EQ(loaded.get_numbers_date(0)->date.get_day_of_year(), 100);
    EXPECT_EQ(loaded.get_numbers_date(1)->comp, world->comps[1]);

    // A negative count fails the load.
    {
        // Replaces the saved file with nothing but a count of -1. The file is closed before the
        // load, and the failed load must leave the calendar empty.
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("squad_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 2, 0));
        ASSERT_TRUE(file.write_short(-1));
        ASSERT_TRUE(file.close());
    }
    SQUAD_MANAGER damaged;
    EXPECT_FALSE(damaged.load(folder));
    EXPECT_EQ(damaged.get_calendar_count(), 0);
}

TEST_F(SquadNumbers, NumbersHeldAreKeptOnceAndProvisionalOnesMadeFinal)
{
    std::vector<SQUAD_PLAYER *> squad = sign_squad(first(), 25);
    for (int i = 0; i < 25; ++i)
        squad[size_t(i)]->set_squad_number_for(first(), int8_t(i + 1));
    squads().assign_squad_numbers(first(), 1, 0, -1);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(number(squad[size_t(i)], first()), i + 1) << i;

    squad[4]->set_squad_number_for(first(), int8_t(-5 - 2)); // provisional 5
    squad[6]->set_squad_number_for(first(), 5);                 // the second 5
    // Players are met in squad order, so squad[4] wins the 5 although his was only provisional and
    // the other's was final. squad[6] has to take another number.
    squads().assign_squad_numbers(first(), 1, 0, -1);
    EXPECT_EQ(number(squad[4], first()), 5) << "the first met keeps it, now final";
    EXPECT_NE(number(squad[6], first()), 5);
    std::set<int> numbers;
    for (const SQUAD_PLAYER *player : squad)
        numbers.insert(number(player, first()));
    // 25 different values for 25 players means no number is shared, and the missing -1 means
    // nobody was left without one.
    EXPECT_EQ(numbers.size(), 25u);
    EXPECT_EQ(numbers.count(-1), 0u);
}

// Numbering a side whose every player has his number changes none, and leaves each player
// with playing data caught up to the day, as rating him for the places does; one without
// any is not rated and stays as he was.
TEST_F(SquadNumbers, ASideAllNumberedKeepsItsNumbersAndIsCaughtUpToTheDay)
{
    std::vector<SQUAD_PLAYER *> squad = sign_squad(first(), 4);
    const QV_SHORT_DATE today(world->database.get_current_date());
    const QV_SHORT_DATE earlier = today.subtract_days(5);
    for (int i = 0; i < 4; ++i) {
        squad[size_t(i)]->set_squad_number_for(first(), int8_t(i + 1));
        // The first three share one PLAYING_DATA object, since it only has to be present for a
        // player to be rated. The fourth has none.
        if (i < 3)
            squad[size_t(i)]->set_playing_data(&rated);
        squad[size_t(i)]->get_injury_status()->update_date = earlier;
    }
    squads().assign_squad_numbers(first(), 1, 0, -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(number(squad[size_t(i)], first()), i + 1) << i;
        const INJURY_STATUS *status = squad[size_t(i)]->find_injury_status();
        // Checked before use, because the date is read through this pointer on the next line.
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(today.get_days_since(status->update_date), i < 3 ? 0 : 5) << i;
    }
}

TEST_F(SquadNumbers, PlacesPositionsAndTheRestOfTheClub)
{
    // The keeper's place number is held by a reserve, and the club's 12 to 40 by others.
    std::vector<SQUAD_PLAYER *> squad = sign_squad(first(), 22);
    squad[0]->keeper = 15;
    // These players belong to another team, but their numbers are held for first(), so they block
    // numbers in its squad. With 1 and 12 to 40 taken, only 2 to 11 are free below 41.
    sign(world->teams[1], 10)->set_squad_number_for(first(), 1);
    for (int n = 12; n <= 40; ++n)
        sign(world->teams[1], 5)->set_squad_number_for(first(), int8_t(n));
    squads().assign_squad_numbers(first(), 1, 0, -1);
    EXPECT_GE(number(squad[0], first()), 41) << "13 or the first free above";
    // Only the twenty places are numbered above 40; those left over go without.
    std::vector<SQUAD_PLAYER *> without;
    std::set<int> numbers;
    for (SQUAD_PLAYER *player : squad) {
        if (number(player, first()) == -1)
            without.push_back(player);
        else
            numbers.insert(number(player, first()));
    }
    // 22 players for twenty places leave at least two without a number.
    EXPECT_GE(without.size(), 2u);
    EXPECT_EQ(numbers.size(), squad.size() - without.size()) << "no number given twice";
    ASSERT_FALSE(without.empty());
    SQUAD_PLAYER *left = without.back();

    // With a selection limit, a picked player gets 99, shared when it is taken.
    PICKING_TACTICS tactics;
    tactics.picked = {left};
    // Gathers the numbers held for first() in both teams before anyone else is signed. The loop
    // below then fills the gaps from 12 to 99, so no number is free there and 99 already has a
    // holder.
    std::set<int> held;
    for (int32_t t = 0; t < 2; ++t)
        for (int32_t i = 0; i < world->teams[t]->get_players().get_count(); ++i)
            held.insert(number(world->teams[t]->get_players().get(i).get(), first()));
    for (int n = 12; n <= 99; ++n)
        if (!held.count(n))
            sign(world->teams[1], 5)->set_squad_number_for(first(), int8_t(n));
    // The last argument is the selection limit; -1 in the earlier calls meant none. The picked
    // player has index 0, which is within a limit of 1.
    squads().assign_squad_numbers(first(), 1, 0, 1);
    EXPECT_EQ(number(left, first()), 99);
    int sharing = 0;
    // Counts the holders of 99 in the other team only. The picked player is in first(), so 1 here
    // means that the number is now shared.
    for (int32_t i = 0; i < world->teams[1]->get_players().get_count(); ++i)
        sharing += number(world->teams[1]->get_players().get(i).get(), first()) == 99 ? 1 : 0;
    EXPECT_EQ(sharing, 1) << "the holder keeps it";
    tactics.picked.clear();
    // Numbers already held are kept, so his 99 must be cleared before the next call can show that
    // an unpicked player gets none.
    left->set_squad_number_for(first(), -1);
    squads().assign_squad_numbers(first(), 1, 0, 1);
    EXPECT_EQ(number(left, first()), -1) << "not picked";
}

TEST_F(SquadNumbers, ProvisionalNumbersAndTheirConfirmation)
{
    std::vector<SQUAD_PLAYER *> squad = sign_squad(first(), 3);
    squad[2]->set_squad_number_for(first(), 127);
    // The third argument asks for provisional numbers, so the first player's 1 is stored as -1 - 2
    // = -3.
    squads().assign_squad_numbers(first(), 1, 1, -1);
    EXPECT_EQ(number(squad[0], first()), -3) << "provisional 1";
    EXPECT_EQ(number(squad[0], first(), false), 1);
    // 127 would become -127 - 2 = -129, below the -128 a signed byte can hold, so it is left as it
    // is.
    EXPECT_EQ(number(squad[2], first()), 127) << "no provisional form";
    squads().confirm_squad_numbers(first());
    EXPECT_EQ(number(squad[1], first()), 2);
    squads().make_squad_numbers_provisional(first());
    EXPECT_EQ(number(squad[1], first()), -4);
    EXPECT_EQ(number(squad[2], first()), 127) << "stays final rather than wrap";
}

TEST_F(SquadNumbers, NumbersDatesIssueOnTheirDayInListOrder)
{
    RECORDING_NEWS news;
    HUMAN_NON_PLAYER human;
    // A manager on the local client is what makes this team a human's. Its numbers are left to him
    // and he is sent news, while the computer's team is numbered at once.
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(world->teams[2]);
    world->teams[2]->set_manager(&human);
    // A competition's date reaches the teams in its stats, so comps[0] stands for the computer's
    // team and comps[1] for the human's.
    world->comps[0]->setup_comp_stats()->add_team_stats(first());
    world->comps[1]->setup_comp_stats()->add_team_stats(world->teams[2]);
    std::vector<SQUAD_PLAYER *> computer = sign_squad(first(), 2);
    std::vector<SQUAD_PLAYER *> humans = sign_squad(world->teams[2], 2);
    humans[0]->set_squad_number_for(world->teams[2], 7);

    // The dates end up as 140, 150 of comps[1], 150 of comps[0], 160, because a new entry goes in
    // front of one with the same day.
    squads().add_squad_numbers_date(world->comps[0], QV_SHORT_DATE(150, 2003));
    squads().add_squad_numbers_date(world->comps[1], QV_SHORT_DATE(150, 2003));
    squads().add_squad_numbers_date(world->comps[0], QV_SHORT_DATE(140, 2003));
    squads().add_squad_numbers_date(world->comps[0], QV_SHORT_DATE(160, 2003));
    ASSERT_EQ(squads().get_numbers_date(0)->date.get_day_of_year(), 140);
    EXPECT_EQ(squads().get_numbers_date(1)->comp, world->comps[1]) << "before the equal entry";

    noon(QV_SHORT_DATE(150, 2003));
    EXPECT_EQ(number(computer[0], first()), 1);
    EXPECT_EQ(number(humans[0], world->teams[2]), -9) << "the human's numbers made provisional";
    EXPECT_EQ(number(humans[1], world->teams[2]), -1) << "he gives them out himself";
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0], std::make_pair(SQUAD_NUMBERS_NEWS::kind_id, static_cast<TEAM_BASE *>(world->teams[2])));
    // Both entries for day 150 are issued and removed, which leaves 140 and 160. The older date in
    // front does not hold up those behind it.
    ASSERT_EQ(squads().get_numbers_date_count(), 2) << "an earlier date is never issued and stays";
    EXPECT_EQ(squads().get_numbers_date(0)->date.get_day_of_year(), 140);

    // Left unanswered, the news gives out final numbers.
    SQUAD_NUMBERS_NEWS item;
    // A fresh item for the same team, since the recording news kept only the kind. Handling it
    // without an answer makes the provisional 7 final and numbers the player who had none.
    item.setup(world->teams[2]);
    EXPECT_TRUE(item.mark_handled(nullptr));
    EXPECT_EQ(item.status(), NEWS_ITEM::no_response);
    EXPECT_EQ(number(humans[0], world->teams[2]), 7);
    EXPECT_GE(number(humans[1], world->teams[2]), 1);
    // The manager is a local of this test and the world outlives it, so the team must not keep a
    // pointer to him.
    world->teams[2]->set_manager(nullptr);
}

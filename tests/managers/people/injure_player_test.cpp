// Injuring a player: the length of an injury, its light training, the danger dates of
// the illnesses, the news, the choice of a type and the retirement it may bring.
#include "injury_world.h"

#include "foundation/folder.h"
#include "managers/people/regeneration_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace injury_world;

class InjurePlayer : public InjuryWorld
{
protected:
    // The shortest and longest injuries a player takes of the type over many draws.
    std::pair<int32_t, int32_t> length_range(ACTUAL_PLAYER *player, int32_t type)
    {
        int32_t shortest = 1 << 30;
        int32_t longest = 0;
        for (int32_t i = 0; i < 300; ++i) {
            PLAYER_INJURY *injury = manager.injure_player(player, type);
            if (!injury)
                break;
            shortest = std::min<int32_t>(shortest, injury->days_out);
            longest = std::max<int32_t>(longest, injury->days_out);
            player->remove_injury(0);
        }
        return {shortest, longest};
    }
};

// The variable days count 35/20 without a physio and 15/20 with the best one, before luck
// takes some away; age and proneness add to the injuries of more than 10 days only.
TEST_F(InjurePlayer, LengthFollowsThePhysioAgeAndProneness)
{
    const int32_t short_type = add_type(10, 1, 10, 10, 20, 50);
    const int32_t long_type = add_type(11, 1, 10, 11, 20, 50);
    ACTUAL_PLAYER *free_agent = add_player(nullptr, 1968, 20);
    ACTUAL_PLAYER *club_player = add_player(first, 1968, 20);
    add_best_physio();

    // 35 years old and proneness 20: without the rule for short injuries he could add up
    // to 19 + 9 days.
    const auto short_range = length_range(free_agent, short_type);
    EXPECT_GT(short_range.first, 10);
    EXPECT_EQ(short_range.second, 10 + 35);
    EXPECT_EQ(length_range(club_player, short_type).second, 10 + 15);
    const auto long_range = length_range(free_agent, long_type);
    EXPECT_GT(long_range.second, 11 + 35);
    EXPECT_LE(long_range.second, 11 + 35 + 19 + 9);
}

// Light training takes at most two ninths of an injury, and the recovery waits in the
// light-training list for its first date.
TEST_F(InjurePlayer, LightTrainingIsAtMostTwoNinths)
{
    const struct {
        int16_t days;
        int8_t percent;
        int16_t light;
    } cases[] = {{90, 50, 70}, {90, 80, 72}, {90, 100, 90}, {9, 50, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        const int32_t type = add_type(next_id++, 1, 10, c.days, 0, c.percent);
        ACTUAL_PLAYER *player = add_player(nullptr);
        PLAYER_INJURY *injury = manager.injure_player(player, type);
        ASSERT_NE(injury, nullptr);
        EXPECT_EQ(injury->days_out, c.days);
        EXPECT_EQ(injury->light_training_day, c.light);
        EXPECT_EQ(injury->injury_date.get_value(), today().get_value());
        EXPECT_EQ(injury->cause, injury_causes::training);
        EXPECT_EQ(player->find_injury_status()->last_injury, type);
    }
    // Each recovery in the list its light-training date puts it in.
    EXPECT_EQ(manager.get_light_training().get_count(), 3);
    EXPECT_EQ(manager.get_full_training().get_count(), 1);
    const RECOVERY *first_due = manager.get_light_training().get(0);
    EXPECT_EQ(first_due->light_training_date.get_value(), today().add_days(7).get_value());
    EXPECT_EQ(first_due->full_training_date.get_value(), today().add_days(9).get_value());
}

// The illnesses at places 1 to 3 may spread inside the player's club; nothing else does,
// and nothing spreads without a club.
TEST_F(InjurePlayer, IllnessesMakeDangerDates)
{
    for (int32_t id = 1; id <= 5; ++id)
        add_type(id, 0, 10, 2, 0, 50);
    ACTUAL_PLAYER *player = add_player(first);
    for (int32_t type = 0; type <= 4; ++type)
        ASSERT_NE(manager.injure_player(player, type), nullptr);
    ASSERT_NE(manager.injure_player(add_player(nullptr), 2), nullptr);
    ASSERT_EQ(manager.get_danger_dates().get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const INJURY_DANGER_DATE *danger = manager.get_danger_dates().get(i);
        EXPECT_EQ(danger->injury, i + 1);
        EXPECT_EQ(danger->club, club->get_index());
        EXPECT_EQ(danger->date.get_value(), today().get_value());
    }
}

// A human's player out for more than 18 days before light training makes news: to his
// club and to the interested, more important beyond 60 days. A computer club hears
// nothing.
TEST_F(InjurePlayer, LongInjuriesOfAHumansPlayerMakeNews)
{
    const int32_t eighteen = add_type(10, 1, 10, 18, 0, 100);
    const int32_t nineteen = add_type(11, 1, 10, 19, 0, 100);
    const int32_t long_one = add_type(12, 1, 10, 61, 0, 100);
    ACTUAL_PLAYER *player = add_player(first);
    manager.injure_player(player, nineteen);
    EXPECT_TRUE(news.sent.empty()) << "a computer club";

    make_human_managed();
    manager.injure_player(player, eighteen);
    EXPECT_TRUE(news.sent.empty());
    manager.injure_player(player, nineteen);
    ASSERT_EQ(news.sent.size(), 2u);
    EXPECT_EQ(news.sent[0].kind, INJURY_INJURED_NEWS::kind);
    EXPECT_TRUE(news.sent[0].to_club);
    EXPECT_EQ(news.sent[1].importance, 1);
    manager.injure_player(player, long_one);
    ASSERT_EQ(news.sent.size(), 4u);
    EXPECT_EQ(news.sent[3].importance, 2);
}

// The class limits the types; class 4 admits none, an unknown kind finds none.
TEST_F(InjurePlayer, ChoosingATypeKeepsToKindAndClass)
{
    const int32_t any = add_type(10, 3, 10, 5, 0, 50, 0, 0);
    const int32_t heavy = add_type(11, 3, 1, 5, 0, 50, 0, 3);
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(manager.choose_injury(3, 4, nullptr), -1);
        EXPECT_EQ(manager.choose_injury(3, 1, nullptr), any);
        EXPECT_EQ(manager.choose_injury(4, 0, nullptr), -1);
        const int32_t chosen = manager.choose_injury(3, 3, nullptr);
        EXPECT_TRUE(chosen == any || chosen == heavy);
    }
    EXPECT_EQ(manager.injure_player(add_player(nullptr), 99), nullptr);
    EXPECT_EQ(manager.injure_player(nullptr, any), nullptr);
}

// A player's recurring injury of the kind asked for comes back nearly always.
TEST_F(InjurePlayer, ARecurringInjuryComesBack)
{
    add_type(10, 3, 10, 5, 0, 50);
    const int32_t recurring = add_type(11, 3, 200, 5, 0, 50);
    ACTUAL_PLAYER *player = add_player(nullptr);
    player->get_injury_status()->set_recurring_injury(recurring);
    int32_t back = 0;
    for (int32_t i = 0; i < 50; ++i)
        back += manager.choose_injury(3, 0, player) == recurring;
    EXPECT_GE(back, 40);
}

// Ending an injury records it in the player's history and renumbers his later ones.
TEST_F(InjurePlayer, RecoveringEndsTheInjuryIntoTheHistory)
{
    manager.setup_new_game();
    const int32_t type = add_type(10, 1, 10, 30, 0, 100);
    ACTUAL_PLAYER *player = add_player(nullptr);
    PLAYER_INJURY *earlier = manager.injure_player(player, type);
    PLAYER_INJURY *later = manager.injure_player(player, type);
    ASSERT_NE(later, nullptr);
    ASSERT_EQ(manager.get_full_training().get_count(), 2);
    ASSERT_TRUE(manager.recover_player(player, earlier));
    EXPECT_EQ(player->get_injury_count(), 1);
    EXPECT_EQ(player->get_injury(0), later);
    EXPECT_EQ(later->list_position, 0);
    // The ended injury's own entry is left naming no slot, to be dropped when due.
    int32_t naming_later = 0;
    for (int32_t i = 0; i < manager.get_full_training().get_count(); ++i)
        naming_later += manager.get_full_training().get(i)->injury_slot == 0;
    EXPECT_EQ(naming_later, 1);
    HISTORY_RECORD_LIST *history = manager.get_injury_history(player);
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->get_count(), 1);
    const auto *line = dynamic_cast<const INJURY_HISTORY *>(history->get(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->injury, type);
    EXPECT_EQ(line->days_out, 30);
    delete history;
    EXPECT_FALSE(manager.recover_player(add_player(nullptr), later)) << "no status";
}

// A veteran out for most of a year plans his retirement; his flag is set.
TEST_F(InjurePlayer, ASeriousInjuryPlansARetirement)
{
    REGENERATION_MANAGER regeneration;
    const int32_t type = add_type(10, 1, 10, 400, 0, 100);
    int32_t retiring = 0;
    for (int32_t i = 0; i < 10; ++i) {
        ACTUAL_PLAYER *veteran = add_player(first, 1965);
        ASSERT_NE(manager.injure_player(veteran, type), nullptr);
        retiring += (veteran->get_flags() & person_flags::retirement_announced) != 0;
    }
    EXPECT_GT(retiring, 0);
    ACTUAL_PLAYER *young = add_player(first, 1983);
    manager.injure_player(young, add_type(11, 1, 10, 20, 0, 100));
    EXPECT_EQ(young->get_flags() & person_flags::retirement_announced, 0);
}

// Treatment ends the first treatable injury and begins the course its type calls for;
// nothing treatable, no treatment.
TEST_F(InjurePlayer, TreatmentReplacesATreatableInjury)
{
    // Ids 100 up; the courses of treatment at places 78 to 80.
    for (int32_t i = 0; i < 81; ++i)
        add_type(100 + i, int8_t(i < 78 ? 1 : injury_types::rehabilitation), 10, 10, 0, 50);
    const int32_t shin = add_type(12, 2, 10, 20, 0, 50, 1);
    const int32_t knee = add_type(13, 3, 10, 20, 0, 50, 1);
    const int32_t other = add_type(33, 4, 10, 20, 0, 50, 1);
    const int32_t bruise = add_type(34, 4, 10, 20, 0, 50, 0);
    const struct {
        int32_t type;
        int32_t treatment;
    } cases[] = {{shin, 79}, {knee, 80}, {other, 78}, {bruise, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        ACTUAL_PLAYER *player = add_player(nullptr);
        manager.injure_player(player, bruise);
        ASSERT_NE(manager.injure_player(player, c.type), nullptr);
        const PLAYER_INJURY *course = manager.operate_on_player(player, nullptr);
        if (c.treatment < 0) {
            EXPECT_EQ(course, nullptr);
            EXPECT_EQ(player->get_injury_count(), 2);
            continue;
        }
        ASSERT_NE(course, nullptr);
        EXPECT_EQ(course->get_injury()->get_index(), c.treatment);
        ASSERT_EQ(player->get_injury_count(), 2);
        EXPECT_EQ(player->get_injury(0)->get_injury()->get_index(), bruise);
    }
    EXPECT_EQ(manager.operate_on_player(nullptr, nullptr), nullptr);
}

// An operation may be ordered at any time of the day: its course comes from draws of its
// own, the same whatever the day drew before it, and the day's generator goes on
// afterwards as if nothing had been drawn.
TEST_F(InjurePlayer, TreatmentDrawsApartFromTheDay)
{
    for (int32_t i = 0; i < 81; ++i)
        add_type(100 + i, int8_t(i < 78 ? 1 : injury_types::rehabilitation), 10, 20, 40, 50);
    const int32_t knee = add_type(13, 3, 10, 20, 0, 50, 1);
    ACTUAL_PLAYER *player = add_player(nullptr);
    std::vector<int32_t> courses;
    for (const int32_t earlier_draws : {0, 7, 300}) {
        SCOPED_TRACE(earlier_draws);
        ASSERT_NE(manager.injure_player(player, knee), nullptr);
        for (int32_t i = 0; i < earlier_draws; ++i)
            manager.get_random().get_number(100);
        RANDOM day = manager.get_random();
        const PLAYER_INJURY *course = manager.operate_on_player(player, nullptr);
        ASSERT_NE(course, nullptr);
        courses.push_back(course->days_out);
        EXPECT_EQ(manager.get_random().get_number(1 << 30), day.get_number(1 << 30));
        ASSERT_TRUE(player->remove_injury(0));
    }
    EXPECT_EQ(courses[1], courses[0]);
    EXPECT_EQ(courses[2], courses[0]);
}

// A chronic injury looks through the injured for a player whose own injury cannot recur;
// one without a club is let off his marked chronic injury. The injured are whoever holds
// an injury when the search first runs (as a loaded game's players bring theirs), whoever
// is injured after that, and after a load whoever the loaded persons hold; the healed
// are passed over.
TEST_F(InjurePlayer, AChronicInjuryLooksAmongTheInjuredAsTheyAreNow)
{
    const int32_t treatable = add_type(10, 1, 10, 5, 0, 50, 1);
    const int32_t lasting = add_type(11, 1, 10, 5, 0, 50, 0);
    const int32_t marker = add_type(12, 2, 10, 5, 0, 50, 0);
    INJURY *lasting_type = dynamic_cast<INJURY *>(database.get_table(table_ids::injuries)->get_record(lasting));
    auto injure_directly = [&](ACTUAL_PLAYER *player) {
        auto *injury = new PLAYER_INJURY;
        injury->set_injury(lasting_type);
        injury->days_out = 30;
        injury->injury_date = today();
        ASSERT_TRUE(player->add_injury(injury));
    };
    auto mark = [&](ACTUAL_PLAYER *player) { player->get_injury_status()->set_recurring_injury(marker); };
    auto marked = [&](const ACTUAL_PLAYER *player) {
        const INJURY_STATUS *status = player->find_injury_status();
        return status && status->has_recurring_injury();
    };
    // Someone's treatable injury becomes chronic, which sets the search going.
    auto raise_a_chronic_injury = [&] {
        ACTUAL_PLAYER *sufferer = add_player(nullptr, 1978, 0);
        for (int32_t i = 0; i < 400 && !marked(sufferer); ++i)
            ASSERT_NE(manager.injure_player(sufferer, treatable), nullptr);
        ASSERT_TRUE(marked(sufferer));
    };

    add_player(nullptr, 1978, 0);
    ACTUAL_PLAYER *before = add_player(nullptr, 1978, 0);
    injure_directly(before);
    mark(before);
    raise_a_chronic_injury();
    EXPECT_FALSE(marked(before)) << "injured before the first search";

    ACTUAL_PLAYER *later = add_player(nullptr, 1978, 0);
    ASSERT_NE(manager.injure_player(later, lasting), nullptr);
    mark(later);
    ASSERT_TRUE(manager.recover_player(before, before->get_injury(0)));
    mark(before);
    raise_a_chronic_injury();
    EXPECT_FALSE(marked(later)) << "injured after the first search";
    EXPECT_TRUE(marked(before)) << "healed";

    ASSERT_TRUE(manager.recover_player(later, later->get_injury(0)));
    ACTUAL_PLAYER *loaded = add_player(nullptr, 1978, 0);
    injure_directly(loaded);
    mark(loaded);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    ASSERT_TRUE(manager.load(folder));
    raise_a_chronic_injury();
    EXPECT_FALSE(marked(loaded)) << "injured in the loaded game";
    EXPECT_TRUE(marked(before));
}

// The record that takes a retired player's index is no one on his way back: his
// recoveries go with his injuries, another player's stay.
TEST_F(InjurePlayer, RetirementTakesTheInjuriesAndTheirRecoveriesAndWarnsWithoutAPlayer)
{
    manager.process_retirement(nullptr);
    EXPECT_EQ(count_captured_reports("INJURY_MANAGER::process_retirement - NULL player "), 1);
    const int32_t type = add_type(10, 1, 10, 30, 0, 100);
    ACTUAL_PLAYER *player = add_player(nullptr);
    ACTUAL_PLAYER *other = add_player(nullptr);
    manager.injure_player(player, type);
    manager.injure_player(other, type);
    manager.injure_player(player, type);
    ASSERT_EQ(manager.get_full_training().get_count(), 3);
    manager.process_retirement(player);
    EXPECT_EQ(player->get_injury_count(), 0);
    ASSERT_EQ(manager.get_full_training().get_count(), 1);
    EXPECT_EQ(manager.get_full_training().get(0)->person, other->get_index());
}

} // namespace

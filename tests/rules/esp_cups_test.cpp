/*
 * Checks which clubs enter Spain's cup and super cup, in what order, and when the rounds are
 * played. The fixture builds a database of leagues, clubs and last season's places; a test then
 * makes a competition and reads the entrants back from its first stage, or adds the round dates
 * and reads the stage settings. The cup's 81 entrants lie in fixed ranges that the indexes in the
 * tests rely on: 17 amateurs, 22 third-level clubs, 22 from the second division and 20 from the
 * first.
 */
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/league_date.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/byte_stream.h"
#include "report_capture.h"
#include "rules/esp_cups.h"
#include "rules/esp_leagues.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The order counts and is not by id: the new-game test expects the cup's first 17 entrants to
// match this array one by one.
constexpr int32_t listed_amateurs[] = {814042,  1767,    4200558, 1761,    4203015, 810087,
                                       4200483, 4212428, 4212108, 814517,  810130,  4212142,
                                       4212115, 1676,    4212598, 6706358, 814974};

// Spain's leagues as records in id order at their levels, after a continental cup.
class SpainCups : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        spain = new NATION;
        spain->set_unique_id(esp_ids::nation);
        spain->three_letter_code = RAW_STRING("ESP");
        spain->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(spain);
        // Levels rise downwards from 0 for the first division. The four regional groups share
        // level 2 with the third level, and the continental cup's 10 keeps it apart from the
        // domestic leagues.
        const struct
        {
            int32_t id;
            uint8_t level;
        } leagues[] = {{1, 10},
                       {esp_ids::first_division, 0}, {esp_ids::second_division, 1}, {esp_ids::group_1, 2},
                       {esp_ids::group_2, 2},        {esp_ids::group_3, 2},         {esp_ids::group_4, 2},
                       {esp_ids::amateur_level, 3},  {esp_ids::third_level, 2}};
        for (const auto &league : leagues) {
            auto *record = new COMP;
            record->set_unique_id(league.id);
            record->set_nation(spain);
            record->set_level(league.level);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        QV_DATE now;
        now.assign_short_date(day(1, 8, 2002));
        database->set_current_date(now);
    }

    // Competitions from make are in no database table, so they are freed here, before the database
    // that holds the nation they point at.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        database.reset();
    }

    COMP *comp(int32_t id)
    {
        return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // The fixture keeps ownership through made, so a test must not delete the result or add it to
    // a table.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *made_comp = new T;
        made_comp->set_season_year_value(season);
        made_comp->set_nation(spain);
        made.push_back(made_comp);
        return made_comp;
    }

    // Club and team share one id, so each call needs a new one. The first league is where the side
    // plays now; the last league and position are where it finished, as for a listed amateur now
    // in group 1 but last season in the amateur level.
    TEAM *add_team(int32_t team_id, int32_t league, int32_t last_league, uint8_t last_position,
                   int32_t kind = TEAM_BASE::first_team)
    {
        auto *club = new CLUB;
        club->set_nation(spain);
        club->set_unique_id(team_id);
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(kind, club, 1);
        team->set_unique_id(team_id);
        team->set_division(comp(league));
        team->set_last_division(comp(last_league));
        team->set_last_position(last_position);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // The listed amateur clubs; 22 third-level clubs placed 1st to 11th in two groups, two
    // placed below 20th and a reserve side placed first; the two national divisions.
    void add_clubs()
    {
        for (const int32_t id : listed_amateurs)
            amateurs.push_back(add_team(id, esp_ids::group_1, esp_ids::amateur_level, 0));
        // Two clubs share each place: i of 0 and 1 gives place 1, and 20 and 21 give 11. Clubs 22
        // and 23 get 21 and 22, which leaves exactly 22 better ones for the 22 third-level places.
        for (int32_t i = 0; i < 24; ++i)
            third.push_back(add_team(5000 + i, esp_ids::group_2, i % 2 ? esp_ids::group_3 : esp_ids::group_4,
                                     static_cast<uint8_t>(i < 22 ? 1 + i / 2 : i - 1)));
        // Kind 1 makes this a reserve side. Its position value is lower than that of the 24 clubs
        // above, yet the new-game test expects it to be left out.
        add_team(5100, esp_ids::group_3, esp_ids::group_3, 0, 1);
        // Places run against the ids, 6000 being 22nd and 6021 first, so a list in id order cannot
        // pass for one ordered by place.
        for (int32_t i = 0; i < 22; ++i)
            add_team(6000 + i, esp_ids::second_division, esp_ids::second_division,
                     static_cast<uint8_t>(22 - i));
        for (int32_t i = 0; i < 20; ++i)
            top.push_back(add_team(7000 + i, esp_ids::first_division, esp_ids::first_division,
                                   static_cast<uint8_t>(i + 1)));
        top[0]->set_continental_cup(comp(1));
    }

    // The history goes into the table and onto the competition. Calling again for the same
    // competition points it at the newer record, while the older one stays in the table.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    // A cup the held entrants find: the database owns it.
    ESP_CUP *register_cup(uint16_t season)
    {
        // Kept out of made, since TearDown would otherwise delete a cup that the database frees as
        // well.
        auto *cup = new ESP_CUP;
        cup->set_season_year_value(season);
        cup->set_nation(spain);
        database->get_table(table_ids::competitions)->add_record(cup);
        return cup;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *spain = nullptr;
    std::vector<ACTUAL_COMP *> made;
    std::vector<TEAM *> amateurs;
    std::vector<TEAM *> third;
    std::vector<TEAM *> top;
};

std::vector<TEAM *> teams_of(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// Empty when the competition made no first stage, which is how the super cup test sees that there
// is no tie.
std::vector<TEAM *> stage_teams(ACTUAL_COMP &comp)
{
    ARRAY<TEAM *, int16_t> list;
    if (STAGE *stage = comp.get_stage(0))
        stage->get_teams(list);
    return teams_of(list);
}

// The caller owns the settings it gets, hence the unique_ptr. The result is null if the stage has
// no settings or if they are not a T.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

} // namespace

TEST_F(SpainCups, ANewGameHoldsTheBestThirdLevelClubsAndTheCupTakesEightyOne)
{
    add_clubs();
    ESP_CUP *cup = make<ESP_CUP>();
    // With true for a new game, the cup fills its third-level places itself from last season's
    // positions, as nothing has been held yet.
    cup->create_first_stages(true);
    const std::vector<TEAM *> entrants = stage_teams(*cup);
    ASSERT_EQ(entrants.size(), 81u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 81u);
    // The listed amateur clubs in their order play the first round with the seventeen
    // held after the five best, who join the second round.
    EXPECT_EQ(std::vector<TEAM *>(entrants.begin(), entrants.begin() + 17), amateurs);
    // Compared as a set because clubs level on place may come in either order. The match is exact,
    // so the two clubs placed below 20th and the reserve side must be missing.
    const std::set<TEAM *> held(entrants.begin() + 17, entrants.begin() + 39);
    EXPECT_EQ(held, std::set<TEAM *>(third.begin(), third.begin() + 22));
    // Entrants 34 to 38 join in the second round. Their places are 1, 1, 2, 2 and 3, and the other
    // club placed 3rd is among the first-round 17, so equality has to be allowed.
    for (int32_t i = 17; i < 34; ++i)
        for (int32_t j = 34; j < 39; ++j)
            EXPECT_LE(entrants[j]->get_last_position(), entrants[i]->get_last_position()) << i << " " << j;
    // The second division starts at 17 + 22 = 39 with its best club, and the first division fills
    // 61 to 80.
    EXPECT_EQ(entrants[39]->get_unique_id(), 6021);
    EXPECT_EQ(entrants[61], top[0]);
    EXPECT_EQ(entrants[80], top[19]);
    EXPECT_EQ(cup->get_held(0).get_count() + cup->get_held(1).get_count(), 0);

    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // A lower number means a stronger side, from 1 for the club with a continental cup to 5 for an
    // amateur. Entrant 20 lies between 17 and 33, so it is a third-level club however ties are
    // ordered.
    const struct
    {
        TEAM *team;
        int8_t placement;
    } placements[] = {{amateurs[0], 5}, {entrants[20], 4}, {entrants[39], 3}, {top[0], 1}, {top[1], 2}};
    for (const auto &p : placements) {
        const CUP_TEAM_ENTRY *entry = stage->find_team_entry(p.team);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->level, p.placement) << p.team->get_unique_id();
        EXPECT_EQ(entry->order_key, 0);
    }
}

TEST_F(SpainCups, AShortHeldListIsCompletedAndKeptInItsPlacesAcrossASave)
{
    add_clubs();
    // Without the cup nothing is held.
    ESP_CUP::add_held_entrant(third[0], 0);
    // The cup must be in the competitions table, because the static add_held_entrant is given no
    // cup and has to find it there.
    ESP_CUP *cup = register_cup(2002);
    EXPECT_EQ(cup->get_held(0).get_count(), 0);
    // Two clubs the new-game rule would not choose; a second entry of a held club is not
    // taken.
    ESP_CUP::add_held_entrant(third[22], 0);
    // The second argument picks the list, 0 for first-round clubs and 1 for those joining in the
    // second. Being on either list counts as held, and a null team is ignored.
    ESP_CUP::add_held_entrant(third[23], 1);
    ESP_CUP::add_held_entrant(third[23], 0);
    ESP_CUP::add_held_entrant(nullptr, 1);
    EXPECT_EQ(teams_of(cup->get_held(0)), std::vector<TEAM *>{third[22]});
    EXPECT_EQ(teams_of(cup->get_held(1)), std::vector<TEAM *>{third[23]});

    BYTE_STREAM stream;
    ASSERT_TRUE(cup->save_extra(stream));
    ESP_CUP *read = make<ESP_CUP>(2003);
    // Without the rewind, load_extra would start reading where save_extra stopped writing.
    stream.seek(0);
    ASSERT_TRUE(read->load_extra(stream));
    EXPECT_EQ(teams_of(read->get_held(0)), std::vector<TEAM *>{third[22]});
    EXPECT_EQ(teams_of(read->get_held(1)), std::vector<TEAM *>{third[23]});

    // Not a new game: the places left are filled by last season's order, the best four to
    // the second round.
    read->create_first_stages(false);
    const std::vector<TEAM *> entrants = stage_teams(*read);
    ASSERT_EQ(entrants.size(), 81u);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 81u);
    // Loaded clubs open their own ranges, at 17 and 34. That leaves four second-round places for
    // the clubs placed 1, 1, 2 and 2, again compared as a set because of the ties.
    EXPECT_EQ(entrants[17], third[22]);
    EXPECT_EQ(entrants[34], third[23]);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin() + 35, entrants.begin() + 39),
              std::set<TEAM *>(third.begin(), third.begin() + 4));
    EXPECT_EQ(count_captured_reports("entrants found"), 0);
}

TEST_F(SpainCups, AmateurEntrantsFallBackToTheGeneralRuleWhenAListedClubIsMissing)
{
    add_clubs();
    // One listed club no longer comes from the amateur level.
    amateurs[5]->set_last_division(comp(esp_ids::group_2));
    // Both its divisions are the amateur level, unlike the listed clubs, which have moved up to
    // group 1.
    TEAM *still_amateur = add_team(8000, esp_ids::amateur_level, esp_ids::amateur_level, 3);
    ESP_CUP *cup = make<ESP_CUP>();
    cup->create_first_stages(true);
    const std::vector<TEAM *> entrants = stage_teams(*cup);
    ASSERT_EQ(entrants.size(), 81u);
    // The sixteen up from the amateur level are taken in table order and the seventeenth
    // place goes to a club still there.
    const std::vector<TEAM *> first(entrants.begin(), entrants.begin() + 17);
    // The listed clubs were added in array order, so table order is that array without index 5.
    std::vector<TEAM *> expected = amateurs;
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(std::vector<TEAM *>(first.begin(), first.begin() + 16), expected);
    EXPECT_EQ(first[16], still_amateur);
    EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()).size(), 81u);
}

TEST_F(SpainCups, CupRoundsTakeTheirTemplateDates)
{
    // The managers are in place before the round dates are added, and the dates before the
    // settings are asked for, as the settings take their days from them.
    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    ESP_CUP *cup = make<ESP_CUP>();
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 81);
    // The first round's 34 clubs leave 17 winners, who meet 47 newcomers to make 64; six more
    // rounds (64, 32, 16, 8, 4, 2) give a winner. The 47 are 5 third-level clubs, 22 from the
    // second division and 20 from the first.
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    const struct
    {
        int32_t round;
        QV_SHORT_DATE day;
        int16_t kick_off;
        uint8_t legs;
        int16_t new_entrants;
        uint8_t venue;
    } cases[] = {{0, day(28, 8, 2002), 1930, 2, 34, 1},
                 {1, day(11, 9, 2002), 1930, 1, 47, 1},
                 {6, day(28, 6, 2003), 1500, 1, 0, 2}};
    for (const auto &c : cases) {
        const CUP_ROUND *round = settings->get_round(c.round);
        // A match date holds a day and a time slot. Converting it to QV_SHORT_DATE keeps the day
        // alone, so the kick-off is checked through the slot.
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), c.day.get_value()) << c.round;
        EXPECT_EQ(get_slot_kick_off(round->match_date.get_slot()), c.kick_off) << c.round;
        EXPECT_EQ(round->legs, c.legs) << c.round;
        EXPECT_EQ(round->new_entrants, c.new_entrants) << c.round;
        EXPECT_EQ(round->venue_code, c.venue) << c.round;
    }
    EXPECT_EQ(settings->get_round(0)->days_between_legs, 7);
    EXPECT_EQ(settings_of<CUP_SETTINGS>(*cup, 1, count), nullptr);
    groups.reset();
}

TEST_F(SpainCups, SuperCupPlaysTheCupWinnerAndTheChampionOverTwoLegs)
{
    // SetUp adds no cup records, and record needs the cup's to attach a history to it.
    for (const int32_t id : {esp_ids::cup, esp_ids::super_cup}) {
        auto *record = new COMP;
        record->set_unique_id(id);
        database->get_table(table_ids::competitions)->add_record(record);
    }
    TEAM *champion = add_team(600, esp_ids::first_division, esp_ids::first_division, 1);
    TEAM *holder = add_team(601, esp_ids::first_division, esp_ids::first_division, 5);
    TEAM *runner_up = add_team(602, esp_ids::second_division, esp_ids::second_division, 3);
    // The cup's side is expected first and the champion second. If one club won both, the beaten
    // finalist takes the cup's place; without a champion there is no tie and one report.
    const struct
    {
        TEAM *cup_winner;
        TEAM *league_winner;
        std::vector<TEAM *> expected;
    } cases[] = {{holder, champion, {holder, champion}},
                 {champion, champion, {runner_up, champion}},
                 {holder, nullptr, {}}};
    for (const auto &c : cases) {
        clear_captured_reports();
        record(esp_ids::cup, c.cup_winner, runner_up);
        // Histories outlast a case, so the last one has to take off the champion that the case
        // before it left on the first division.
        if (c.league_winner)
            record(esp_ids::first_division, c.league_winner, nullptr);
        else
            comp(esp_ids::first_division)->set_history(nullptr);
        ESP_SUPER_CUP *cup = make<ESP_SUPER_CUP>();
        cup->create_first_stages(true);
        EXPECT_EQ(stage_teams(*cup), c.expected);
        EXPECT_EQ(count_captured_reports("no two clubs to play it this season"), c.expected.empty() ? 1 : 0);
    }

    std::optional<RULE_GROUP_MANAGER> groups;
    groups.emplace();
    groups->set_comp_manager(new COMP_MANAGER);
    ESP_SUPER_CUP *cup = make<ESP_SUPER_CUP>();
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), day(18, 8, 2002).get_value());
    EXPECT_EQ(get_slot_kick_off(round->match_date.get_slot()), 1500);
    EXPECT_EQ(round->legs, 2);
    // With the first leg on 18 August, the second falls on 25 August, ahead of the cup's first
    // round on the 28th.
    EXPECT_EQ(round->days_between_legs, 7);
    EXPECT_EQ(settings_of<CUP_SETTINGS>(*cup, 1, count), nullptr);
    groups.reset();
}

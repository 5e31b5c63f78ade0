// The reason checks: each raises its reason when its conditions hold and resolves it when
// its cause has gone, and test mode answers without changing anything.
#include "managers/morale/morale_manager.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/reference_records.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/relationship.h"
#include "managers/discipline/awol_manager.h"
#include "managers/media_manager.h"
#include "news/news.h"
#include "morale_world.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace morale_test;

// Personal value numbers.
constexpr int32_t adaptable = 1;
constexpr int32_t ambitious = 2;
constexpr int32_t loyal = 3;
constexpr int32_t pressured = 4;
constexpr int32_t professional = 5;
constexpr int32_t temper = 7;

// One player of a league club, 25 years old, every personal value 10, national
// reputation 5000, First Team, one appearance and four misses in a row, on a contract that
// began long ago. The checks are run as the morale manager's own, not the recording ones.
struct CHECK_FIXTURE
{
    CHECK_FIXTURE()
    {
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        finance = new FIXED_FINANCE;
        club->set_finance(finance);
        player = world.add_player(team);
        player->set_nationality(world.nation);
        player->set_current_reputation(5000);
        contract = player->get_contract(0);
        contract->spare_a = 1;
        contract->spare_b = 4;
        contract->happiness = 0;
        contract->start_date = today().subtract_days(2000);
    }

    QV_SHORT_DATE today() const { return QV_SHORT_DATE(world.database.get_current_date()); }
    void set_age(int32_t years)
    {
        QV_SHORT_DATE birth;
        birth.set_date(1, 2, static_cast<uint16_t>(2003 - years), 0);
        player->set_date_of_birth(birth);
    }
    void set(int32_t number, int32_t value) { world.data.front()->set_attribute(number, static_cast<int8_t>(value)); }
    // Loyalty 1 and ambition of 10 or more: always open to unhappiness.
    void make_restless()
    {
        for (const int32_t number : {loyal, pressured, professional, temper})
            set(number, 1);
    }
    void play_abroad(int32_t days_at_club)
    {
        player->set_nationality(world.foreign_nation());
        player->set_club_team_date(today().subtract_days(days_at_club));
        auto *city = new CITY;
        world.add(table_ids::cities, city, world.next_id++);
        auto *stadium = new STADIUM;
        world.add(table_ids::stadiums, stadium, world.next_id++);
        stadium->set_city(city);
        team->set_stadium(stadium);
    }
    ACTUAL_NON_PLAYER *add_manager()
    {
        auto *manager = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, manager, world.next_id++);
        team->set_manager(manager);
        return manager;
    }
    MORALE_MANAGER &morale() { return world.morale; }

    MORALE_WORLD world;
    MEDIA_MANAGER media;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    FIXED_FINANCE *finance = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
    TEAM *bidder = nullptr;
    std::unique_ptr<PLAYER_STATS_INFO> stats;
};

// The morale manager's own check, past the recording test double.
using CHECK = std::function<void(CHECK_FIXTURE &)>;

class ReasonChecks : public testing::Test
{
protected:
    std::string read_trace() const
    {
        std::ifstream in(folder.path / "morale.out", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool has_fact(const CHECK_FIXTURE &f, uint8_t kind, int32_t code) const
    {
        for (int32_t i = 0; i < f.player->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = f.player->get_relationship(i);
            if (entry->kind == kind && entry->level == code)
                return true;
        }
        return false;
    }

    TEMP_FOLDER folder;
    SCOPED_VARIABLE program{"BW4_PROGRAM_FOLDER", folder.path.string()};
};

struct CHECK_CASE
{
    const char *name;
    uint32_t low;
    uint32_t high;
    // The story told with the kind-39 and kind-40 facts; -1 when none is told.
    int32_t code;
    int32_t step;
    std::function<void(CHECK_FIXTURE &)> raises;
    std::function<void(CHECK_FIXTURE &)> resolves;
    // Runs the check for real, raising or resolving.
    std::function<void(CHECK_FIXTURE &, bool raise)> run;
};

// Some checks raise by chance; each is run until it has acted, within a bound.
constexpr int32_t tries = 3000;

const CHECK_CASE check_cases[] = {
    {"bigger club", 0x1, 0, 2, 25,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.set(ambitious, 20);
         f.team->set_reputation(7000);
         f.player->set_home_reputation(2000);
         f.contract->status_standing = 80;
         f.stats = std::make_unique<PLAYER_STATS_INFO>(f.player);
         f.player->statistics_entry = f.stats.get();
     },
     [](CHECK_FIXTURE &f) { f.set_age(35); },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_bigger_club(f.player, f.contract, f.team, 1.0, false); }},
    {"first-team place", 0x4, 0, 3, 10,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.set(ambitious, 15);
         f.player->set_current_reputation(9000);
         f.contract->spare_a = 0;
         f.contract->status_standing = 0;
     },
     [](CHECK_FIXTURE &f) { f.player->set_current_reputation(1000); },
     [](CHECK_FIXTURE &f, bool) {
         f.morale().MORALE_MANAGER::check_first_team_place(f.player, f.contract, f.team, 1.0, false);
     }},
    {"first-team football", 0x10, 0, 4, 15,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.contract->spare_a = 0;
     },
     // More matches in a row than his nerves stand: told, and a bigger step.
     [](CHECK_FIXTURE &f) { f.contract->spare_a = 5; },
     [](CHECK_FIXTURE &f, bool) {
         f.morale().MORALE_MANAGER::check_first_team_football(f.player, f.contract, f.team, 1.2, false);
     }},
    {"new challenge", 0x100, 0, 6, 10,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.set_age(28);
         f.player->set_current_reputation(6000);
         f.player->set_home_reputation(5000);
     },
     [](CHECK_FIXTURE &f) { f.set_age(35); },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_new_challenge(f.player, f.contract, f.team, 1.5, false); }},
    {"settling in the area", 0, 0x100, 66, 10,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.play_abroad(100);
         f.contract->happiness = 10;
     },
     // On loan, he is not expected to settle.
     [](CHECK_FIXTURE &f) { f.contract = f.world.give_contract(f.player, f.team, contract_kinds::loan, 0); },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_settling_in_area(f.player, f.contract, f.team, false); }},
    {"settling in the country", 0x20, 0, 51, 10,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.play_abroad(100);
         f.contract->happiness = -50;
     },
     // At home in the country after all.
     [](CHECK_FIXTURE &f) {},
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_settling_in_country(f.player, f.contract, f.team, false); }},
    {"homesick", 0x20000, 0, 52, 10,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.set(ambitious, 12);
         f.set_age(33);
         f.player->set_nationality(f.world.foreign_nation());
     },
     // Homesickness as his only reason, and happy enough.
     [](CHECK_FIXTURE &f) { f.contract->happiness = 76; },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_homesick(f.player, f.contract, f.team, false); }},
    {"club finances", 0x800000, 0, 13, 5,
     [](CHECK_FIXTURE &f) { f.make_restless(); },
     [](CHECK_FIXTURE &f) { f.finance->state = -1; },
     [](CHECK_FIXTURE &f, bool raise) {
         f.morale().MORALE_MANAGER::check_club_finances(f.player, f.contract, f.team, raise, false);
     }},
    {"manager", 0x8, 0, 41, 20,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.player->raise_relation_kind2(f.add_manager(), 10);
     },
     // He no longer dislikes the manager.
     [](CHECK_FIXTURE &f) { f.add_manager(); },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_manager(f.player, f.contract, f.team); }},
    {"personal reasons", 0x40, 0, 5, 25,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.contract->happiness = -30;
         f.contract->happiness_reasons = 0x200;
     },
     [](CHECK_FIXTURE &f) { f.contract->happiness = 76; },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_personal_reasons(f.player, f.contract, f.team); }},
    {"transfer speculation", 0, 0x80, 23, 20,
     [](CHECK_FIXTURE &f) { f.make_restless(); },
     [](CHECK_FIXTURE &f) { f.set(pressured, 20); },
     [](CHECK_FIXTURE &f, bool raise) {
         f.morale().MORALE_MANAGER::check_transfer_speculation(f.player, f.contract, f.team, raise, false);
     }},
    {"manager listening", 0, 0x8, -1, 10,
     [](CHECK_FIXTURE &f) {},
     [](CHECK_FIXTURE &f) { f.set(ambitious, 1); },
     [](CHECK_FIXTURE &f, bool raise) {
         f.morale().MORALE_MANAGER::check_manager_listening(f.player, f.contract, f.team, raise);
     }},
    {"bid rejected", 0x80, 0, 56, 5,
     // A bidder a little bigger than his club.
     [](CHECK_FIXTURE &f) { f.bidder = f.world.add_club(6000); },
     [](CHECK_FIXTURE &f) {
         f.set(loyal, 20);
         f.set(professional, 20);
     },
     [](CHECK_FIXTURE &f, bool raise) {
         f.morale().MORALE_MANAGER::check_bid_rejected(f.player, f.contract, f.team, f.bidder, raise);
     }},
    {"value too high", 0x1000000, 0, 14, 5,
     // Listed at an asking price far above what he thinks himself worth.
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         f.player->set_home_reputation(2000);
         f.contract->transfer_status = transfer_status_flags::listed;
         f.player->set_value(100000);
         f.player->set_asking_price(10000000);
     },
     // Too old to be made to wait on a valuation.
     [](CHECK_FIXTURE &f) { f.set_age(31); },
     [](CHECK_FIXTURE &f, bool) {
         f.morale().MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 1000, false);
     }},
    // The dislike checks: the grievance is told with its target, and goes without a step.
    {"dislikes team mate", 0x800, 0, 0, 0,
     [](CHECK_FIXTURE &f) {
         f.make_restless();
         ACTUAL_PLAYER *mate = f.world.add_player(f.team);
         f.player->raise_relation_kind2(mate, 10);
     },
     [](CHECK_FIXTURE &f) {
         ACTUAL_PLAYER *mate = f.world.add_player(f.team);
         f.player->raise_relation_kind2(mate, 10);
         f.player->get_relationship(f.player->get_relationship_count() - 1)->kind = 16;
         f.contract->happiness = 80;
     },
     [](CHECK_FIXTURE &f, bool) { f.morale().MORALE_MANAGER::check_dislikes_team_mate(f.player, f.contract, f.team); }},
};

TEST_F(ReasonChecks, EachCheckRaisesItsReasonAndResolvesItWhenItsCauseHasGone)
{
    for (const CHECK_CASE &c : check_cases) {
        {
            CHECK_FIXTURE f;
            GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
            c.raises(f);
            const uint64_t bit = uint64_t(c.high) << 32 | c.low;
            const uint64_t before_reasons = f.contract->happiness_reasons;
            const int32_t before = f.contract->happiness;
            int32_t n = 0;
            while (!(f.contract->happiness_reasons & bit) && n++ < tries)
                c.run(f, true);
            EXPECT_EQ(f.contract->happiness_reasons, before_reasons | bit) << c.name;
            EXPECT_EQ(f.contract->happiness, before - CONTRACT::get_happiness_reason_weight(c.low, c.high)) << c.name;
            if (c.code >= 0) {
                EXPECT_TRUE(has_fact(f, morale_fact_kinds::raised, c.code)) << c.name;
            }
            EXPECT_NE(read_trace().find("*ADD*"), std::string::npos) << c.name;
            f.player->statistics_entry = nullptr;
        }
        {
            CHECK_FIXTURE f;
            GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
            c.resolves(f);
            f.contract->happiness_reasons |= uint64_t(c.high) << 32 | c.low;
            const int32_t before = f.contract->happiness;
            int32_t n = 0;
            while (f.contract->happiness_reasons && n++ < tries)
                c.run(f, false);
            EXPECT_EQ(f.contract->happiness_reasons, 0u) << c.name;
            EXPECT_EQ(f.contract->happiness, std::min(before + c.step, 100)) << c.name;
            if (c.code >= 0) {
                EXPECT_TRUE(has_fact(f, morale_fact_kinds::resolved, c.code)) << c.name;
            }
            EXPECT_NE(read_trace().find("*REMOVE*"), std::string::npos) << c.name;
        }
    }
}

TEST_F(ReasonChecks, TestModeChangesNothingAndTakesNoDrawFromTheManager)
{
    // A restless player abroad, overlooked, with a manager he dislikes and a team mate he
    // dislikes: many checks would raise.
    CHECK_FIXTURE f;
    GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
    f.make_restless();
    f.play_abroad(100);
    f.contract->spare_a = 0;
    f.contract->happiness = -30;
    f.player->set_home_reputation(2000);
    f.contract->transfer_status = transfer_status_flags::listed;
    f.player->set_value(100000);
    f.player->set_asking_price(10000000);
    f.player->raise_relation_kind2(f.add_manager(), 10);
    f.player->raise_relation_kind2(f.world.add_player(f.team), 10);
    for (const uint64_t reasons : {uint64_t(0), ~uint64_t(0)}) {
        f.contract->happiness_reasons = reasons;
        const int32_t relationships = f.player->get_relationship_count();
        f.morale().get_random().set_seed(RANDOM_SEED(3, 77));
        MORALE_MANAGER &m = f.morale();
        int32_t unused = 0;
        m.MORALE_MANAGER::check_bigger_club(f.player, f.contract, f.team, 0.8, true);
        m.MORALE_MANAGER::check_improved_contract(f.player, f.contract, f.team, unused, true);
        m.MORALE_MANAGER::check_first_team_place(f.player, f.contract, f.team, 1.0, true);
        m.MORALE_MANAGER::check_first_team_football(f.player, f.contract, f.team, 1.2, true);
        m.MORALE_MANAGER::check_new_challenge(f.player, f.contract, f.team, 1.0, true);
        m.MORALE_MANAGER::check_settling_in_area(f.player, f.contract, f.team, true);
        m.MORALE_MANAGER::check_settling_in_country(f.player, f.contract, f.team, true);
        m.MORALE_MANAGER::check_homesick(f.player, f.contract, f.team, true);
        for (const bool raise : {true, false}) {
            m.MORALE_MANAGER::check_club_finances(f.player, f.contract, f.team, raise, true);
            m.MORALE_MANAGER::check_underachieving(f.player, f.contract, f.team, -10, raise, true);
            m.MORALE_MANAGER::check_transfer_speculation(f.player, f.contract, f.team, raise, true);
        }
        m.MORALE_MANAGER::check_harmony(f.player, f.contract, f.club, true);
        m.MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 0, true);
        const int32_t next = m.get_random().get_number(1 << 30);
        m.get_random().set_seed(RANDOM_SEED(3, 77));
        EXPECT_EQ(next, m.get_random().get_number(1 << 30));
        EXPECT_EQ(f.contract->happiness_reasons, reasons);
        EXPECT_EQ(f.contract->happiness, -30);
        EXPECT_EQ(f.player->get_relationship_count(), relationships);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path / "morale.out"));
}

TEST_F(ReasonChecks, TestModeAnswersWhetherTheReasonWouldArise)
{
    CHECK_FIXTURE f;
    f.make_restless();
    f.play_abroad(100);
    f.contract->happiness = -50;
    MORALE_MANAGER &m = f.morale();
    EXPECT_TRUE(m.MORALE_MANAGER::check_settling_in_country(f.player, f.contract, f.team, true));
    EXPECT_TRUE(m.MORALE_MANAGER::check_settling_in_area(f.player, f.contract, f.team, true));
    EXPECT_TRUE(m.MORALE_MANAGER::check_transfer_speculation(f.player, f.contract, f.team, true, true));
    // Happiness 25 or more keeps him settled in the area in the test's eyes.
    f.contract->happiness = 25;
    EXPECT_FALSE(m.MORALE_MANAGER::check_settling_in_area(f.player, f.contract, f.team, true));
    // The worry about finances is a matter of chance: test mode never says yes.
    EXPECT_FALSE(m.MORALE_MANAGER::check_club_finances(f.player, f.contract, f.team, true, true));
    EXPECT_EQ(f.contract->happiness_reasons, 0u);
}

// His worth against the club's figure: the asking price only while he is listed, and a
// quarter more generous a worth when only asked. Worth here: four times his value of
// 100,000, times 1.25 for loyalty 1 at a club of reputation 5000.
// A news process that takes the absence items, with no humans to hand them to.
class ABSENCE_NEWS : public NEWS
{
public:
    bool send_news_to_interested_humans(NEWS_ITEM &, PERSON *, uint8_t) override
    {
        ++sent;
        return true;
    }
    int sent = 0;
};

TEST_F(ReasonChecks, ARejectedBidSendsABitterPlayerAbsentOnlyWhenHeIsThatKindAndNoMoveIsOpen)
{
    const struct { const char *name; bool flagged; bool offer; bool absent; } cases[] = {
        {"flagged, no open offer", true, false, true},
        {"not flagged", false, false, false},
        {"an offer about him still open", true, true, false},
    };
    for (const auto &c : cases) {
        CHECK_FIXTURE f;
        ABSENCE_NEWS news;
        AWOL_MANAGER absences;
        ASSERT_TRUE(absences.setup_new_game());
        // Listed at his own request and careless, and the bidder 1,600 above his club: the
        // reaction's figure is 1, so once the reason is raised the walk-out is never drawn
        // away.
        f.set(loyal, 8);
        f.set(professional, 1);
        f.set(temper, 1);
        f.set(ambitious, 20);
        f.contract->transfer_status = transfer_status_flags::listed_by_request;
        f.bidder = f.world.add_club(6600);
        if (c.flagged)
            f.player->set_flags(person_flags::set_at_new_game);
        if (c.offer)
            f.player->add_transfer_offer(3);
        for (int32_t n = 0; n < tries && !(f.contract->happiness_reasons & 0x80); ++n)
            f.morale().MORALE_MANAGER::check_bid_rejected(f.player, f.contract, f.team, f.bidder, true);
        ASSERT_TRUE(f.contract->happiness_reasons & 0x80) << c.name;
        EXPECT_EQ(f.player->is_awol(), c.absent) << c.name;
        EXPECT_EQ(news.sent, c.absent ? 1 : 0) << c.name;
        EXPECT_EQ(absences.get_awol_players()->get_count(), c.absent ? 1 : 0) << c.name;
        EXPECT_EQ(f.player->get_relation_level_kind4(f.club) >= 50, c.absent) << c.name;
    }
}

TEST_F(ReasonChecks, AValueTooHighComparesHisWorthWithTheClubsFigure)
{
    const struct { uint8_t status; int32_t asking; bool raised; bool predicted; } cases[] = {
        {transfer_status_flags::listed, 600000, true, false},
        {transfer_status_flags::listed, 700000, true, true},
        {transfer_status_flags::listed_by_request, 500001, true, false},
        {transfer_status_flags::listed, 500000, false, false},
        // Not listed: his value counts, which his worth always exceeds.
        {0, 10000000, false, false},
        // Listed without an asking price: his value again.
        {transfer_status_flags::listed, 0, false, false},
    };
    for (const auto &c : cases) {
        CHECK_FIXTURE f;
        f.make_restless();
        f.player->set_home_reputation(2000);
        f.contract->transfer_status = c.status;
        f.player->set_value(100000);
        f.player->set_asking_price(c.asking);
        ASSERT_EQ(f.player->get_player_contract_figure(), 500000);
        MORALE_MANAGER &m = f.morale();
        EXPECT_EQ(m.MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 0, true), c.predicted)
            << int(c.status) << " " << c.asking;
        m.MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 1000, false);
        EXPECT_EQ(f.contract->happiness_reasons, c.raised ? 0x1000000u : 0u) << int(c.status) << " " << c.asking;
    }

    // Below the reputations and the age it asks, never.
    const std::function<void(CHECK_FIXTURE &)> too_little[] = {
        [](CHECK_FIXTURE &f) { f.player->set_current_reputation(4749); },
        [](CHECK_FIXTURE &f) { f.player->set_home_reputation(1249); },
        [](CHECK_FIXTURE &f) { f.set_age(19); },
    };
    for (const auto &change : too_little) {
        CHECK_FIXTURE f;
        f.make_restless();
        f.player->set_home_reputation(2000);
        f.contract->transfer_status = transfer_status_flags::listed;
        f.player->set_value(100000);
        f.player->set_asking_price(10000000);
        change(f);
        EXPECT_FALSE(f.morale().MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 0, true));
    }

    // On trial without a contract of his own anywhere, he has no worth to set against his
    // value: no grievance, rather than one against a worth of 0.
    CHECK_FIXTURE f;
    f.make_restless();
    f.player->set_home_reputation(2000);
    f.player->set_value(100000);
    CONTRACT *own = f.contract;
    f.contract = f.world.give_contract(f.player, f.team, contract_kinds::trial, 0);
    f.player->remove_contract(own);
    ASSERT_EQ(f.player->get_main_contract(), nullptr);
    EXPECT_FALSE(f.morale().MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 0, true));
    for (int32_t i = 0; i < 50; ++i)
        f.morale().MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, 1000, false);
    EXPECT_EQ(f.contract->happiness_reasons, 0u);
}

// Once raised, the reason goes when his patience reaches the threshold: 300, 150 listed or
// 120 listed at his request, 100 more up to 23, moved by his happiness and personality
// (here -60 with every value 10), less 20 a status level from 4, never below 120.
TEST_F(ReasonChecks, AValueTooHighGoesWhenHisPatienceReachesTheThreshold)
{
    const struct { uint8_t status; int32_t age; int8_t squad_status; int32_t happiness; int32_t patience; } cases[] = {
        {0, 25, 2, 0, 240},
        {0, 25, 2, 30, 270},
        {0, 23, 2, 0, 340},
        {transfer_status_flags::listed, 23, 2, 0, 190},
        {transfer_status_flags::listed_by_request | transfer_status_flags::listed, 23, 2, 0, 160},
        {0, 25, 5, 0, 140},
        {transfer_status_flags::listed, 25, 2, 0, 120},
        {transfer_status_flags::listed_by_request, 25, 4, -100, 120},
    };
    for (const auto &c : cases) {
        for (const int32_t threshold : {c.patience, c.patience + 1}) {
            CHECK_FIXTURE f;
            f.set_age(c.age);
            f.contract->transfer_status = c.status;
            f.contract->set_squad_status(c.squad_status);
            f.contract->happiness = static_cast<int8_t>(c.happiness);
            f.contract->happiness_reasons = 0x1000000;
            f.morale().MORALE_MANAGER::check_value_too_high(f.player, f.contract, f.team, threshold, false);
            const bool resolved = threshold == c.patience;
            EXPECT_EQ(f.contract->happiness_reasons, resolved ? 0u : 0x1000000u)
                << int(c.status) << " " << c.age << " " << int(c.squad_status) << " " << threshold;
            EXPECT_EQ(f.contract->happiness, std::min(c.happiness + (resolved ? 5 : 0), 100)) << threshold;
        }
    }
}

TEST_F(ReasonChecks, APlaceRaisedWhileWantingFirstTeamFootballLeavesOnlyTheFall)
{
    CHECK_FIXTURE f;
    GAME_TEST_ACCESS::set_morale_to_file(f.world.game, 1);
    check_cases[1].raises(f);
    f.contract->happiness_reasons = 0x10;
    int32_t n = 0;
    while (read_trace().empty() && n++ < tries)
        f.morale().MORALE_MANAGER::check_first_team_place(f.player, f.contract, f.team, 1.0, false);
    EXPECT_EQ(f.contract->happiness_reasons, 0x10u);
    EXPECT_EQ(f.contract->happiness, -30);
    EXPECT_NE(read_trace().find("*ADD*"), std::string::npos);

    // While he expects a first-team place, wanting first-team football waits.
    CHECK_FIXTURE g;
    check_cases[2].raises(g);
    g.contract->happiness_reasons = 0x4;
    for (int32_t i = 0; i < 50; ++i)
        g.morale().MORALE_MANAGER::check_first_team_football(g.player, g.contract, g.team, 1.2, false);
    EXPECT_EQ(g.contract->happiness_reasons, 0x4u);
    EXPECT_FALSE(g.morale().MORALE_MANAGER::check_first_team_football(g.player, g.contract, g.team, 1.2, true));
}

TEST_F(ReasonChecks, AFinancesDrawBoundOfZeroOrLessNeverRaises)
{
    CHECK_FIXTURE f;
    f.make_restless();
    // Worry 10 at 25, against pressure 20: the bound is -10.
    f.set(pressured, 20);
    f.contract->end_date = f.today().add_days(1000);
    for (int32_t i = 0; i < 300; ++i)
        f.morale().MORALE_MANAGER::check_club_finances(f.player, f.contract, f.team, true, false);
    EXPECT_EQ(f.contract->happiness_reasons, 0u);
}

} // namespace

#include "managers/valuation/staff_interest.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/job.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

#include <gtest/gtest.h>

namespace {

// A real member of staff of middling loyalty and ambition and reputation 0.
class STAFF : public ACTUAL_NON_PLAYER
{
public:
    uint8_t get_attribute_1() const override { return 10; }
    uint8_t get_attribute_2() const override { return 10; }
};

// Today is 1 July 2004. The staff member (45) has managed his club's first team for 1000
// days; both clubs have first teams of reputation 5000 in nations of status 1, and
// neither has a league, a chairman or a manager. Asked to manage the other club, with no
// fact established, he scores its reputation 5000 plus nothing.
class StaffInterest : public testing::Test
{
protected:
    void SetUp() override
    {
        QV_DATE now;
        now.set_date_and_time(1500, 1, 6, 2004, 0);
        database.set_current_date(now);
        own_nation.domestic_status = 1;
        new_nation.domestic_status = 1;
        own.set_nation(&own_nation);
        other.set_nation(&new_nation);
        own_team.set_reputation(5000);
        new_team.set_reputation(5000);
        own.get_teams().add(&own_team);
        other.get_teams().add(&new_team);
        staff.set_current_reputation(0);
        set_age(45);
        staff.set_club_team(&own_team);
        staff.set_club_job(job_codes::manager);
        staff.set_club_team_date(today().add_days(-1000));
    }

    void TearDown() override
    {
        own.get_teams().clear(false, true);
        other.get_teams().clear(false, true);
    }

    static QV_SHORT_DATE today() { return QV_SHORT_DATE(1, 6, 2004, 0); }
    void set_age(int32_t years) { staff.set_date_of_birth(QV_SHORT_DATE(1, 0, uint16_t(2004 - years), 0)); }
    int32_t interest(const TEAM_CONTAINER *club, uint8_t job, uint8_t fact1 = 255, uint8_t fact2 = 255,
                     uint32_t *pros = nullptr, uint32_t *cons = nullptr)
    {
        return staff.get_interest_in_club(club, job, fact1, fact2, pros, cons);
    }

    DATABASE database;
    NATION own_nation;
    NATION new_nation;
    CLUB own;
    CLUB other;
    TEAM own_team{0, &own, 1};
    TEAM new_team{0, &other, 1};
    STAFF staff;
};

} // namespace

TEST_F(StaffInterest, MovesThatCannotHappenGetTheirCodes)
{
    uint32_t pros = 1;
    uint32_t cons = 1;
    EXPECT_EQ(interest(nullptr, job_codes::manager, 255, 255, &pros, &cons), staff_interest_codes::ruled_out);
    EXPECT_EQ(pros, 0u);
    EXPECT_EQ(cons, 0u);

    staff.set_club_team_date(today().add_days(-149));
    EXPECT_EQ(interest(&other, job_codes::manager), staff_interest_codes::just_joined);
    staff.set_club_team_date(today().add_days(-150));
    EXPECT_EQ(interest(&other, job_codes::manager), 5000);

    TEAM national{0, &new_nation, 1};
    staff.set_national_team(&national);
    staff.set_national_job(job_codes::manager);
    EXPECT_EQ(interest(&other, job_codes::manager), staff_interest_codes::holds_second_manager_job);
    staff.set_national_job(job_codes::coach);
    EXPECT_EQ(interest(&other, job_codes::manager), 5000);
    staff.set_national_team(nullptr);

    TRANSFER_MANAGER market;
    auto *agreed = new TRANSFER_OFFER;
    agreed->set_offer_id(5);
    market.get_offers().set(agreed, 5, true);
    staff.add_transfer_offer(5);
    agreed->set_state(offer_states::agreed_for_date);
    EXPECT_EQ(interest(&other, job_codes::manager), staff_interest_codes::move_agreed);
    staff.set_flags(person_flags::retirement_announced);
    EXPECT_EQ(interest(&other, job_codes::manager), staff_interest_codes::retiring);
    staff.remove_transfer_offer(5);
}

TEST_F(StaffInterest, ALesserJobElsewhereIsRefusedAndTheSameJobIsRated)
{
    // A job other than his own costs 40% of the scale (10000): 4000.
    const struct
    {
        uint8_t held;
        uint8_t offered;
        int32_t expected;
    } cases[] = {
        {job_codes::coach, job_codes::scout, staff_interest_codes::steps_down},
        {job_codes::coach, job_codes::physiotherapist, staff_interest_codes::steps_down},
        {job_codes::manager, job_codes::coach, staff_interest_codes::steps_down},
        {job_codes::manager, job_codes::caretaker_coach, staff_interest_codes::steps_down},
        // The same job: his reputation 0 against a fifth of the side's 5000.
        {job_codes::scout, job_codes::scout, 5000 + 1000},
        {job_codes::physiotherapist, job_codes::physiotherapist, 5000 + 1000},
        {job_codes::coach, job_codes::coach, 5000 + 1000},
        // A step up: the assistant's gap to half the side's reputation.
        {job_codes::coach, job_codes::assistant_manager, 5000 - 4000 + 2500},
    };
    for (const auto &c : cases) {
        staff.set_club_job(c.held);
        EXPECT_EQ(interest(&other, c.offered), c.expected) << int(c.held) << " -> " << int(c.offered);
    }
}

TEST_F(StaffInterest, TheFactsOfAManagersPostWeighOneWayToMoveAndTheOtherToStay)
{
    // 40% of the scale, times or over his loyalty factor (1 at 10, 1.6 at 20).
    const struct
    {
        const char *what;
        bool stay;
        uint8_t fact1;
        uint8_t fact2;
        int32_t expected;
        uint32_t pros;
        uint32_t cons;
    } cases[] = {
        {"move, nothing known", false, 255, 255, 5000, 0, 0},
        {"move, fact1 = 1", false, 1, 255, 1000, 0, 0x1},
        {"stay, fact1 = 1", true, 1, 255, 9000, 0, 0x1},
        {"move, fact1 = 0", false, 0, 255, 9000, 0x200, 0},
        {"stay, fact1 = 0", true, 0, 255, 1000, 0x200, 0},
        {"move, fact2 = 1", false, 255, 1, 1000, 0, 0x2000},
        {"stay, fact2 = 0", true, 255, 0, 1000, 0x400, 0},
        {"move, both 0", false, 0, 0, 13000, 0x600, 0},
    };
    for (const auto &c : cases) {
        uint32_t pros = 0;
        uint32_t cons = 0;
        EXPECT_EQ(interest(c.stay ? &own : &other, job_codes::manager, c.fact1, c.fact2, &pros, &cons),
                  c.expected)
            << c.what;
        EXPECT_EQ(pros, c.pros) << c.what;
        EXPECT_EQ(cons, c.cons) << c.what;
    }
}

TEST_F(StaffInterest, AgeNationsAndTimeOutOfWork)
{
    const struct
    {
        const char *what;
        int32_t age;
        uint8_t own_status;
        uint8_t new_status;
        // Days since he joined his post, or lost it.
        int16_t days;
        bool unattached;
        int32_t expected;
        uint32_t pros;
        uint32_t cons;
    } cases[] = {
        {"45", 45, 1, 1, 1000, false, 5000, 0, 0},
        {"35 gains 500", 35, 1, 1, 1000, false, 5500, 0, 0},
        {"50", 50, 1, 1, 1000, false, 5000, 0, 0},
        {"55 loses 1500", 55, 1, 1, 1000, false, 3500, 0, 0},
        // His nation two steps weaker: the whole scale; one step: three quarters of it.
        {"from status 3", 45, 3, 1, 1000, false, 15000, 0x1, 0},
        {"from status 2", 45, 2, 1, 1000, false, 12500, 0, 0},
        // Moving down two steps costs one and a half times the scale.
        {"to status 3", 45, 1, 3, 1000, false, -10000, 0, 0x2},
        // 1000 days out of work cost 4 a day, and he holds no job of his own.
        {"unattached", 45, 1, 1, 1000, true, 5000 - 4000 - 4000, 0, 0x8000},
        // 120 days out of work gain 4 a day; a man who just lost his post is not refused.
        {"unattached 120 days", 45, 1, 1, 120, true, 5000 + 480 - 4000, 0x10, 0},
    };
    for (const auto &c : cases) {
        set_age(c.age);
        own_nation.domestic_status = c.own_status;
        new_nation.domestic_status = c.new_status;
        staff.set_nationality(&own_nation);
        staff.set_club_team_date(today().add_days(int16_t(-c.days)));
        if (c.unattached) {
            staff.set_club_team(nullptr);
            staff.set_club_job(0);
        }
        uint32_t pros = 0;
        uint32_t cons = 0;
        EXPECT_EQ(interest(&other, job_codes::manager, 255, 255, &pros, &cons), c.expected) << c.what;
        EXPECT_EQ(pros, c.pros) << c.what;
        EXPECT_EQ(cons, c.cons) << c.what;
        staff.set_club_team(&own_team);
        staff.set_club_job(job_codes::manager);
        staff.set_club_team_date(today().add_days(-1000));
    }
}

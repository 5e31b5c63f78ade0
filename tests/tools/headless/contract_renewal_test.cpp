// A computer-run club renews a player's contract by itself: the noon pass 91 days before
// his contract ends offers him terms, he accepts them at his decision a few days later
// and plays on under the new, longer contract.
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/job.h"
#include "managers/contracts/contract_manager.h"
#include "season_support.h"
#include "tools/headless/headless_game.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t northern_ireland = 785;

// The renewal the noon pass offers 91 days before the end, by squad status at his club;
// 0 none.
double renewal_factor(uint8_t squad_status)
{
    switch (squad_status) {
    case 1:
    case 2:
    case 5:
        return 1.05;
    case 3:
        return 1.0;
    default:
        return 0.0;
    }
}

class HeadlessRenewal : public SEASON_FIXTURE
{
protected:
    // The first player of 21 to 30 of a computer-run club of the nation, holding nothing
    // but his contract with it, whose club would offer him terms were that contract to end
    // on the day: his contract gives way to such a one, on the terms he would ask of the
    // club, signed a year ago (a player passed over keeps the one he was given). None
    // when no one qualifies.
    static ACTUAL_PLAYER *player_ending_on(const QV_SHORT_DATE &end)
    {
        const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
        const QV_SHORT_DATE today(get_database()->get_current_date());
        for (int32_t i = 0; i < clubs->get_count(); ++i) {
            auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
            auto *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
            if (!first || !club->get_nation() || club->get_nation()->get_unique_id() != northern_ireland ||
                first->is_human_managed(false))
                continue;
            for (int32_t p = 0; p < first->get_players().get_count(); ++p) {
                ACTUAL_PLAYER *player = PERSON::as_actual_player(first->get_players().get(p).get());
                CONTRACT *own = player ? player->get_main_contract() : nullptr;
                if (!own || own->get_employer() != club || player->get_contract_count() != 1 ||
                    player->get_contract_offer_count() > 0 || player->get_age(nullptr) < 21 ||
                    player->get_age(nullptr) > 30)
                    continue;
                auto *contract = new FULL_CONTRACT;
                contract->setup_terms(player, club, 1, 0, job_codes::player);
                contract->start_date = today.subtract_days(365);
                contract->end_date = end;
                // A regular of the first team.
                contract->set_squad_status(1);
                contract->status_standing = 30;
                player->replace_contract(contract, own);
                const double factor = renewal_factor(player->get_squad_status(club));
                // Mode 2 only asks whether the offer could be made.
                if (factor > 0 && player->make_contract_offer(club, nullptr, factor, 2, 0, 0))
                    return player;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(HeadlessRenewal, AClubsRenewalAt91DaysIsAcceptedAndExtendsHisContract)
{
    HEADLESS_GAME driver(world.program.string());
    ASSERT_TRUE(start_alone(driver, northern_ireland, "NIR", 1)) << driver.get_failure();
    // The next noon pass finds his contract 91 days from its end.
    const QV_DATE now = get_database()->get_current_date();
    const QV_SHORT_DATE today(now);
    const QV_SHORT_DATE pass_day =
        now.get_time_code() < CONTRACT_MANAGER::daily_pass_time ? today : today.add_days(1);
    const QV_SHORT_DATE end = pass_day.add_days(91);
    ACTUAL_PLAYER *player = player_ending_on(end);
    ASSERT_NE(player, nullptr);
    CONTRACT *old_contract = player->get_main_contract();
    TEAM_CONTAINER *club = old_contract->get_employer();

    // Up to that pass: his club's offer waits for his decision, accepted already as he
    // holds no other, and his own contract stands.
    ASSERT_TRUE(driver.continue_days(pass_day.get_value() == today.get_value() ? 0 : 1))
        << driver.get_failure();
    ASSERT_EQ(player->get_contract_offer_count(), 1);
    const CONTRACT_OFFER *offer = player->get_contract_offer(0);
    EXPECT_EQ(offer->get_state(), contract_offer_states::accepted);
    const CONTRACT *offered = offer->get_contract();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->get_employer(), club);
    EXPECT_GT(offered->get_end_date().get_year(), end.get_year());
    EXPECT_EQ(player->get_main_contract(), old_contract);
    EXPECT_NE(player->decision_key, 0);

    // His decision falls within four days of the offer: he signs it in place of his own.
    ASSERT_TRUE(driver.continue_days(4)) << driver.get_failure();
    EXPECT_EQ(player->get_contract_offer_count(), 0);
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_main_contract(), offered);
    EXPECT_EQ(player->decision_key, 0);
}

// The morale process over months of a played world: the reasons it raises and resolves
// and the happiness it moves stay within what a contract can hold.
#include "tools/headless/headless_game.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "season_support.h"
#include "tools/world_builder/world_manifest.h"

#include <gtest/gtest.h>

namespace {

// The high word's reasons end at bit 19.
constexpr uint32_t undefined_high_reasons = 0xFFF00000;

class MoraleSeason : public SEASON_FIXTURE
{
};

TEST_F(MoraleSeason, EveryContractKeepsItsHappinessInBoundsAndOnlyDefinedReasons)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME driver(world.program.string());
    QV_SHORT_DATE start;
    start.set_date(1, 7, 2002, 0);
    ASSERT_TRUE(start_alone(driver, world_ids::england, "ENG", 1, &start)) << driver.get_failure();
    // Three months of the English season: the world's set-up costs most of a minute, and
    // a whole year of the morale process over every player nearly three more.
    ASSERT_TRUE(driver.continue_days(90)) << driver.get_failure();

    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    ASSERT_NE(persons, nullptr);
    int32_t contracts = 0;
    int32_t with_reasons = 0;
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        DATABASE_RECORD *record = persons->get_record(i);
        const ACTUAL_PERSON *person = record ? PERSON::as_actual_person(record->get_person_record()) : nullptr;
        for (int32_t c = 0; person && c < person->get_contract_count(); ++c) {
            const CONTRACT *contract = person->get_contract(c);
            if (!contract)
                continue;
            ++contracts;
            with_reasons += contract->happiness_reasons != 0;
            EXPECT_GE(contract->happiness, -100) << i;
            EXPECT_LE(contract->happiness, 100) << i;
            EXPECT_EQ(contract->get_happiness_high() & undefined_high_reasons, 0u) << i;
        }
    }
    EXPECT_GT(contracts, 0);
    // The checks do raise reasons in a played world.
    EXPECT_GT(with_reasons, 0);
}

} // namespace

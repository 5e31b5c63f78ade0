// The transfer market's file "transfer_man" as a damaged or hostile saved game may hold
// it, read against the small offer world (a club with two sides, two players) with a
// nation. The input is the file after its header.
//
// Beyond not crashing: a load that answers true holds each offer at its own number, each
// counter-offer at its own place, work permits in order of persons of the world, each
// draft's turn within its picks, and what it then saves loads again and saves the same
// bytes.
#include "fuzz_saved_file.h"
#include "fuzz_support.h"
#include "offer_world.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "managers/transfers/current_transfer_draft.h"
#include "managers/transfers/transfer_manager.h"

#include <string>

namespace {

const char *const file_name = "transfer_man";

// An offer stands at its own number; a counter-offer, which carries the number of the
// offer it answers, at its own place.
void check_table(const TRANSFER_MANAGER::OFFER_TABLE &table, bool counter_offers)
{
    for (int32_t i = 0; i < table.get_count(); ++i) {
        const TRANSFER_OFFER *offer = table.get(i);
        if (counter_offers)
            fuzz::check(!offer || offer->get_counter_slot() == i, "a counter-offer stands at its own place");
        else
            fuzz::check(!offer || offer->get_offer_id() == i, "an offer stands at its own number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static bool built = false;
    if (!built) {
        fuzz::build_offer_world(database);
        auto *nation = new NATION;
        nation->set_unique_id(5);
        database.get_table(table_ids::nations)->set_record(nation, 0, true);
        built = true;
    }
    if (size > 256 * 1024)
        return 0;
    const FOLDER folder(FOLDER::temporary_folder);
    fuzz::write_saved_file(folder, file_name, 2, data, size);

    TRANSFER_MANAGER manager;
    if (!manager.load(folder)) {
        manager.clear_transfer_data();
        return 0;
    }
    check_table(manager.get_offers(), false);
    check_table(manager.get_negotiation_offers(), true);
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    const auto &permits = manager.get_work_permits();
    for (int32_t i = 0; i < permits.get_count(); ++i) {
        const int32_t index = permits.get(i)->person_index;
        fuzz::check(index >= 0 && index < persons, "a permit names a person of the world");
        fuzz::check(i == 0 || permits.get(i - 1)->person_index <= index, "the permits are in order");
    }
    fuzz::check(size_t(manager.get_offers().get_count()) <= size, "no more offers than the file holds");
    auto &drafts = manager.get_current_drafts();
    for (int32_t i = 0; i < drafts.get_count(); ++i) {
        CURRENT_TRANSFER_DRAFT *draft = drafts.get(i);
        fuzz::check(draft->next_pick >= 0 && draft->next_pick <= draft->get_pick_order().get_count(),
                    "a draft's turn lies within its picks");
    }
    fuzz::check_saves_alike(manager, folder, file_name);
    manager.clear_transfer_data();
    return 0;
}

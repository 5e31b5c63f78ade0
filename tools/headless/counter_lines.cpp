/*
 * Turns the market's running counts into text lines for the headless driver. Two snapshots of the
 * counters give growth per game day, while the ring and shortlist figures are read live when the
 * lines are built. The completed moves are tallied separately from the transfer manager's past
 * transfers. Nothing is kept between calls, but measuring the shortlists writes a file and deletes
 * it, so building the counter lines touches the disk.
 */
#include "tools/headless/counter_lines.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "managers/market_counters.h"
#include "foundation/qv_date.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"

#include <cstdio>
#include <filesystem>

namespace {

std::string per_day(const char *name, uint64_t before, uint64_t after, int32_t days)
{
    // The counts are unsigned, so a counter that fell between the snapshots would wrap to a huge
    // number; it is reported as no growth instead.
    const uint64_t grown = after >= before ? after - before : 0;
    char line[120];
    // Growth from 100 to 400 over 30 days prints 10.0; with 0 days it prints 300.0, which also
    // avoids a division by zero.
    std::snprintf(line, sizeof line, "counter %s %.1f a game day", name,
                  days > 0 ? static_cast<double>(grown) / days : static_cast<double>(grown));
    return line;
}

} // namespace

std::vector<std::string> describe_market_counters(const MARKET_COUNTERS &before, const MARKET_COUNTERS &after,
                                                  int32_t days)
{
    std::vector<std::string> lines = {
        per_day("ratings", before.ratings, after.ratings, days),
        per_day("fee values", before.fee_values, after.fee_values, days),
        per_day("squad fits", before.squad_fits, after.squad_fits, days),
        per_day("pool candidates", before.pool_candidates, after.pool_candidates, days),
        per_day("reviews", before.reviews, after.reviews, days),
        per_day("buyer searches", before.buyer_searches, after.buyer_searches, days),
        per_day("offers registered", before.offers_registered, after.offers_registered, days),
        per_day("contract decisions", before.contract_decisions, after.contract_decisions, days),
    };
    lines.push_back("counter ring entries " + std::to_string(count_ring_entries()));
    lines.push_back("counter shortlist file " + std::to_string(measure_shortlist_file()) + " bytes");
    return lines;
}

std::string describe_moves_since(const QV_SHORT_DATE &first_day)
{
    // Transfers, those for a fee, loans, free transfers and every other kind.
    int64_t counts[5] = {};
    if (const TRANSFER_MANAGER *transfers = get_transfer_manager()) {
        const auto &past = transfers->get_past_transfers();
        for (int32_t i = 0; i < past.get_count(); ++i) {
            const PAST_TRANSFER *move = past.get(i);
            // A move dated on first_day itself is counted; null entries are skipped.
            if (!move || move->get_date().is_before(first_day))
                continue;
            switch (move->transfer_type) {
            case past_transfer_kinds::transfer:
                ++counts[0];
                // counts[1] is a subset of counts[0], not a kind of its own.
                counts[1] += move->fee > 0 ? 1 : 0;
                break;
            case past_transfer_kinds::loan: ++counts[2]; break;
            case past_transfer_kinds::free_transfer: ++counts[3]; break;
            default: ++counts[4]; break;
            }
        }
    }
    // The total leaves out counts[1], or moves for a fee would count twice: 5 transfers (3 for a
    // fee), 2 loans and 1 free transfer make 8.
    return "counter moves " + std::to_string(counts[0] + counts[2] + counts[3] + counts[4]) + " completed: transfers " +
           std::to_string(counts[0]) + " (" + std::to_string(counts[1]) + " for a fee), loans " +
           std::to_string(counts[2]) + ", free transfers " + std::to_string(counts[3]) + ", other " +
           std::to_string(counts[4]);
}

int64_t count_ring_entries()
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers)
        return 0;
    int64_t entries = 0;
    for (int32_t slot = 0; slot < TRANSFER_MANAGER::ring_size; ++slot)
        entries += transfers->get_ring_slot(slot).count;
    return entries;
}

int64_t measure_shortlist_file()
{
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const FOLDER folder(FOLDER::temporary_folder);
    // Name and type must match the file that save writes, since both the measuring and the
    // deleting look for it by them.
    const FILE_NAME name("shortlist_man");
    const FILE_TYPE type(".dat");
    if (!shortlists || !shortlists->save(folder))
        return -1;
    std::error_code error;
    // With the error code passed in, a missing file sets error rather than throwing, so the
    // deletion below still runs.
    const std::uintmax_t size = std::filesystem::file_size(folder.build_path(name, type).get_text(), error);
    folder.delete_file(name, type);
    return error ? -1 : static_cast<int64_t>(size);
}

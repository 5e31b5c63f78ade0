// The finances tab's summaries as a peer sends them, read into a small world with a club,
// its sides and its ground. The first byte chooses the summary: 0 the books, 1 the
// standing, 2 the wages, any other the tab's whole record of the three.
//
// Beyond not crashing: the books hold at most ten loans, and the wages' overall row is
// no smaller than any row it sums.
#include "client_records_world.h"
#include "fuzz_support.h"

#include "foundation/message.h"
#include "managers/client_records/club_finance_summary.h"
#include "managers/client_records/finances_panel_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_client_records_world(database);
    QVOS_MSG in;
    if (size > 1)
        in.write_bytes(data + 1, static_cast<int32_t>(size - 1));
    in.seek(0);
    if (data[0] == 0) {
        CLUB_FINANCE_SUMMARY books;
        (void)books.unpack(in);
        fuzz::check(books.loan_count >= 0 && books.loan_count <= CLUB_FINANCE_SUMMARY::max_loans,
                    "at most ten loans");
    } else if (data[0] == 1) {
        CLUB_STATUS_SUMMARY status;
        (void)status.unpack(in);
    } else if (data[0] == 2) {
        CLUB_WAGE_SUMMARY wages;
        if (wages.unpack(in)) {
            const CLUB_WAGE_SUMMARY::ROW &overall = wages.rows[0];
            fuzz::check(overall.players >= 0, "the overall players are never negative");
            for (int32_t status = 1; status < CLUB_WAGE_SUMMARY::status_count; ++status) {
                fuzz::check(overall.highest >= wages.rows[status].highest || wages.rows[status].highest < 0,
                            "the overall highest is the highest row's");
                fuzz::check(overall.status_figure >= wages.rows[status].status_figure ||
                                wages.rows[status].status_figure < 0,
                            "the overall figure is the largest row's");
            }
        }
    } else {
        FINANCES_PANEL_INFO record;
        (void)record.unpack(in);
        fuzz::check(record.finance.loan_count >= 0 && record.finance.loan_count <= CLUB_FINANCE_SUMMARY::max_loans,
                    "the record holds at most ten loans");
    }
    return 0;
}

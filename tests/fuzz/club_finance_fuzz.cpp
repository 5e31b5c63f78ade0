// A club's finances as its club's record holds them after the kind byte. The input's
// first two bytes give the database version the file claims (taken modulo 108, 0 for a
// file this game wrote), the third the kind (even: the full kind, odd: the minimal one);
// the rest is the stream.
//
// Beyond not crashing: the load never reads past the stream; finances that load write
// bytes that load again to the same bytes; and the state, its text and a round of
// bookings on whatever figures were read stay within the money range without a fault.
#include "fuzz_support.h"

#include "../foundation/byte_stream.h"
#include "database/clubs/club_finance.h"
#include "database/database.h"
#include "foundation/raw_string.h"

#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int32_t versions = 108;

std::unique_ptr<CLUB_FINANCE_BASE> make_finance(bool full)
{
    if (full)
        return std::make_unique<CLUB_FINANCE>();
    return std::make_unique<CLUB_FINANCE_BASE>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepare();
    if (size < 3)
        return 0;
    const int16_t version = static_cast<int16_t>((data[0] | (data[1] << 8)) % versions);
    const bool full = (data[2] & 1) == 0;
    const std::vector<uint8_t> bytes(data + 3, data + size);

    DATABASE database;
    database.set_version(version);
    BYTE_STREAM in(1, bytes);
    std::unique_ptr<CLUB_FINANCE_BASE> finance = make_finance(full);
    const bool loaded = finance->load(in, database, nullptr);
    fuzz::check(in.position <= static_cast<int32_t>(bytes.size()), "the load stays within the stream");
    if (!loaded)
        return 0;

    BYTE_STREAM out;
    fuzz::check(finance->save(out), "loaded finances save");
    database.set_version(0);
    BYTE_STREAM again_in(1, out.bytes);
    std::unique_ptr<CLUB_FINANCE_BASE> again = make_finance(full);
    fuzz::check(again->load(again_in, database, nullptr), "saved finances load again");
    fuzz::check(again_in.at_end(), "saved finances are read to their end");
    BYTE_STREAM again_out;
    fuzz::check(again->save(again_out), "reloaded finances save");
    fuzz::check(again_out.bytes == out.bytes, "finances round-trip byte for byte");

    RAW_STRING text;
    CLUB_FINANCE_BASE::get_financial_state_text(finance->get_financial_state(), finance->get_receivership() == 1,
                                                finance->is_under_transfer_embargo(), text);
    fuzz::check(text.get_length() > 0, "every state has a text");
    const int32_t extreme = std::numeric_limits<int32_t>::min();
    finance->pay_players_bought(extreme);
    finance->receive_players_sold(extreme);
    finance->receive_sponsorship(std::numeric_limits<int32_t>::max());
    finance->pay_wages(finance->get_wage_total());
    finance->add_to_transfer_budget(extreme);
    finance->get_wage_bill_level();
    return 0;
}

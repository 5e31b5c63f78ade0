// A stored list of transfer offers, as a saved game or a message carries it: the input is
// a run of places, each a kind byte (0 none, 1 to 9 the kinds) and the offer's own stream
// form, read against a small world until a place fails or the input ends.
//
// Beyond not crashing: a failed place leaves no offer behind; an offer read is of the kind
// its byte named, names a person and a team of the world or none, and writes back to bytes
// that read again to the same bytes.
#include "fuzz_support.h"
#include "offer_world.h"

#include "managers/transfers/transfer_offer.h"

#include <memory>
#include <string>

namespace {

bool holds(const DATABASE_TABLE *table, const DATABASE_RECORD *record)
{
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (table->get_record(i) == record)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    static const bool built = (fuzz::build_offer_world(database), true);
    (void)built;
    if (size > 64 * 1024)
        return 0;

    fuzz::BYTES_STREAM stream(data, size);
    while (!stream.at_end()) {
        const int32_t start = stream.tell();
        const uint8_t kind = data[start];
        TRANSFER_OFFER placeholder;
        TRANSFER_OFFER *read = &placeholder;
        const bool ok = read_transfer_offer_entry(read, stream);
        fuzz::check(read != &placeholder, "the place's offer is given out, or none");
        std::unique_ptr<TRANSFER_OFFER> offer(read);
        fuzz::check(ok || !offer, "a failed place leaves no offer");
        if (!ok)
            break;
        fuzz::check(stream.tell() > start, "every place takes a byte at least");
        if (!offer) {
            fuzz::check(kind == 0, "only kind 0 is an empty place");
            continue;
        }
        fuzz::check(offer->get_kind() == kind, "the offer is of its byte's kind");
        fuzz::check(!offer->get_person() || holds(database.get_table(table_ids::persons), offer->get_person()),
                    "the person is the world's");
        fuzz::check(!offer->get_buying_team() ||
                        holds(database.get_table(table_ids::teams), offer->get_buying_team()),
                    "the team is the world's");
        fuzz::BYTES_STREAM written;
        fuzz::check(write_transfer_offer_entry(offer.get(), written), "a read offer writes");
        fuzz::BYTES_STREAM again_in(written.bytes.data(), written.bytes.size());
        TRANSFER_OFFER *again = nullptr;
        fuzz::check(read_transfer_offer_entry(again, again_in), "what was written reads");
        std::unique_ptr<TRANSFER_OFFER> back(again);
        fuzz::BYTES_STREAM rewritten;
        fuzz::check(back && write_transfer_offer_entry(back.get(), rewritten) && rewritten.bytes == written.bytes,
                    "an offer read back writes the same bytes");
    }
    return 0;
}

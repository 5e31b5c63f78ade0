// A message received from a peer, read as typed values, property lists, symbols, dates and
// persistent objects. The input is the whole message as it arrives, header first; its
// length field is set to what came, as the kernel only hands on a message whose body has
// arrived whole. The body is a run of readings, each a selector byte and what it reads.
//
// Beyond not crashing: a failed read leaves the value as the reader promises; a value read
// is one the writer can write again, and reading that back and writing it once more gives
// the same bytes (a stream form that does not survive its own round trip corrupts what
// travels); the message's position never passes its length; and no reading touches a file.
#include "fuzz_record.h"
#include "fuzz_support.h"

#include "foundation/message.h"

#include <cstring>
#include <string>

namespace {

enum : uint8_t
{
    read_value,
    read_properties,
    read_symbol,
    read_short_date,
    read_date,
    read_object,
    reading_kinds
};

// The stream form of what a writer writes, as bytes.
template <class WRITE> std::string written(WRITE write)
{
    QVOS_MSG message;
    if (!write(message))
        return std::string("(no stream form)");
    return std::string(reinterpret_cast<const char *>(message.get_body()), static_cast<size_t>(message.get_length()));
}

// Written, read back from a fresh message, and written again: the same bytes.
template <class T> void check_round_trip(const T &read, const char *what)
{
    QVOS_MSG first;
    fuzz::check(read.pack(first), what);
    first.seek(0);
    T again;
    fuzz::check(again.unpack(first), what);
    fuzz::check(first.at_end(), what);
    const auto pack = [](const T &value) { return written([&](QVOS_MSG &m) { return value.pack(m); }); };
    fuzz::check(pack(read) == pack(again), what);
}

bool read_one(QVOS_MSG &message, uint8_t kind)
{
    switch (kind) {
    case read_value: {
        TYPED_VALUE value = TYPED_VALUE::construct_long(7);
        if (!value.unpack(message)) {
            fuzz::check(value.get_type() == TYPED_VALUE::type_nothing, "a failed typed value holds nothing");
            return false;
        }
        fuzz::check(value.get_type() != TYPED_VALUE::type_pointer, "no pointer comes from a stream");
        check_round_trip(value, "typed value round trip");
        return true;
    }
    case read_properties: {
        PROPERTY_LIST list;
        if (!list.unpack(message))
            return false;
        check_round_trip(list, "property list round trip");
        return true;
    }
    case read_symbol: {
        const SYMBOL before("fuzz_untouched");
        SYMBOL symbol = before;
        if (!symbol.unpack(message)) {
            fuzz::check(symbol == before, "a failed symbol read keeps the handle");
            return false;
        }
        check_round_trip(symbol, "symbol round trip");
        return true;
    }
    case read_short_date: {
        QV_SHORT_DATE date(200, 2003);
        if (!date.unpack(message)) {
            fuzz::check(date.get_day_of_year() == 200 && date.get_year() == 2003, "a failed date read keeps the date");
            return false;
        }
        fuzz::check(date.get_day_of_year() >= 0 && date.get_day_of_year() < (QV_SHORT_DATE::is_leap_year(date.get_year()) ? 366 : 365),
                    "a date read lies in its year");
        check_round_trip(date, "short date round trip");
        return true;
    }
    case read_date: {
        QV_DATE date;
        date.set_date_and_time(1500, 16, 7, 2003, 0);
        const uint32_t before = date.get_value();
        if (!date.unpack(message)) {
            fuzz::check(date.get_value() == before, "a failed date read keeps the date");
            return false;
        }
        fuzz::check(date.get_slot() <= 72, "a date read has a time slot of the day");
        check_round_trip(date, "date round trip");
        return true;
    }
    default: {
        PERSISTENT *object = read_persistent(message);
        if (!object)
            return false;
        QVOS_MSG first;
        fuzz::check(write_persistent(*object, first), "an object read can be written");
        first.seek(0);
        PERSISTENT *again = read_persistent(first);
        fuzz::check(again != nullptr && first.at_end(), "an object written reads back");
        const auto pack = [](const PERSISTENT &o) { return written([&](QVOS_MSG &m) { return write_persistent(o, m); }); };
        fuzz::check(pack(*object) == pack(*again), "persistent object round trip");
        delete again;
        delete object;
        return true;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static const PERSISTANT_CLASS_INFO &record = FUZZ_RECORD::get_static_class_info();
    static const auto files_before = fuzz::snapshot(folder);
    (void)record;
    if (size < QVOS_MSG::kernel_header_length || size > 1024 * 1024)
        return 0;

    uint8_t header[QVOS_MSG::kernel_header_length];
    std::memcpy(header, data, sizeof(header));
    uint32_t body_length = static_cast<uint32_t>(size - sizeof(header));
    DATA_STREAM::order_value(&body_length, 4, header[0] != 1);
    std::memcpy(header + 4, &body_length, 4);
    QVOS_MSG message;
    fuzz::check(message.take_received_header(header), "a header of a body that came is taken");
    std::memcpy(message.get_body(), data + sizeof(header), size - sizeof(header));
    fuzz::check(message.get_length() == static_cast<int32_t>(size - sizeof(header)), "the body is all that came");

    while (!message.at_end()) {
        uint8_t kind = 0;
        if (!message.read_char(kind))
            break;
        const bool read = read_one(message, static_cast<uint8_t>(kind % reading_kinds));
        fuzz::check(message.tell() <= message.get_length(), "the position stays inside the message");
        if (!read)
            break;
    }
    fuzz::check_same_entries(files_before, fuzz::snapshot(folder), "reading a message touches no file");
    return 0;
}

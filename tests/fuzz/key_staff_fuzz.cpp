// A team's key staff list as a peer sends it, read into a small world with a human
// manager and a coach.
//
// Beyond not crashing: the list holds no more entries than its count byte can tell, and
// no entry more ratings than a person has.
#include "client_records_world.h"
#include "fuzz_support.h"

#include "foundation/message.h"
#include "managers/client_records/key_staff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size > 65536)
        return 0;
    fuzz::build_client_records_world(database);
    QVOS_MSG in;
    if (size > 0)
        in.write_bytes(data, static_cast<int32_t>(size));
    in.seek(0);
    KEY_STAFF_LIST list;
    (void)list.unpack(in);
    fuzz::check(list.get_count() <= KEY_STAFF_LIST::max_entries, "no more entries than the count byte tells");
    for (int32_t i = 0; i < list.get_count(); ++i)
        fuzz::check(list.get(i)->ratings.get_count() <= KEY_STAFF_ENTRY::rating_count, "no more ratings than a person has");
    return 0;
}

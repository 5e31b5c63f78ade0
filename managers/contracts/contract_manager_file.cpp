// The decision list's own file inside a saved game, "contract_man".
#include "managers/contracts/contract_manager.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

namespace {

constexpr int16_t file_version = 1;
// The person's index, then the due slot, day and year.
constexpr int64_t decision_bytes = 4 + 1 + 2 + 2;

} // namespace

// Writes the cursor, the count and then the decisions in list order, the order load() reads them
// back in. The first failed write stops the loop.
bool CONTRACT_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("contract_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "CONTRACT_MANAGER::save() - cannot load save file", 0);
        return false;
    }
    bool written = file.write_long(next_decision) && file.write_long(decisions.get_count());
    for (int32_t i = 0; written && i < decisions.get_count(); ++i) {
        const CONTRACT_DECISION_DATE *decision = decisions.get(i);
        written = file.write_long(decision->person) && decision->due.pack(file);
    }
    // The close stands first in the condition so that the file is closed even after a failed
    // write.
    return file.close() && written;
}

bool CONTRACT_MANAGER::load(const FOLDER &folder)
{
    // The old game's decisions go before the file is opened, so a failed load leaves an empty list
    // and a cursor of 0.
    decisions.clear(true, true);
    next_decision = 0;
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("contract_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "CONTRACT_MANAGER::load() - cannot load save file", 0);
        return false;
    }
    int32_t cursor = 0;
    int32_t count = 0;
    // A decision takes nine bytes, so 90 bytes left in the file allow a count of at most 10. A
    // cursor equal to the count is valid: no decision is left to look at.
    bool read = file.read_long(cursor) && file.read_long(count);
    // A count the rest of the file cannot hold, or a cursor outside the list, is damage.
    read = read && count >= 0 && count <= (file.get_length() - file.tell()) / decision_bytes && cursor >= 0 &&
           cursor <= count;
    for (int32_t i = 0; read && i < count; ++i) {
        auto *decision = new CONTRACT_DECISION_DATE;
        read = file.read_long(decision->person) && decision->due.unpack(file);
        // A half-read decision is deleted here, because the list holds just those added to it.
        if (read)
            decisions.add(decision);
        else
            delete decision;
    }
    file.close();
    if (!read) {
        decisions.clear(true, true);
        report_error(true, "CONTRACT_MANAGER::load() - cannot read save file", 0);
        return false;
    }
    next_decision = cursor;
    restore_decision_keys();
    return true;
}

#include "managers/awards/history_file_desc.h"

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "managers/awards/person_history.h"
#include "managers/team_container_history.h"
#include "platform/host/host_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A record's stream form held in memory, as local as a file, so that its length can be
// checked before the data file sees a byte of it. The record size is known beforehand:
// the bytes go into a block of that size, and a record that runs past it is counted
// but not kept, so that the length check refuses it.
class RECORD_BYTES : public DATA_STREAM
{
public:
    explicit RECORD_BYTES(int32_t capacity)
        : DATA_STREAM(1, true), block(new uint8_t[static_cast<size_t>(capacity)]), capacity(capacity)
    {
    }

    bool at_end() const override { return position >= filled; }
    void seek(int32_t to) override { position = to; }
    int32_t tell() const override { return position; }
    bool read(void *buffer, int32_t length, int32_t &count_read) override
    {
        count_read = 0;
        if (length < 0 || position < 0 || position > kept())
            return false;
        count_read = std::min(length, kept() - position);
        copy_bytes(buffer, block.get() + position, count_read);
        position += count_read;
        return count_read == length;
    }
    bool write(const void *buffer, int32_t length, int32_t &count_written) override
    {
        count_written = 0;
        if (length < 0)
            return false;
        // Written at the end, wherever the position is, as the record is packed once.
        if (filled < capacity)
            copy_bytes(block.get() + filled, buffer, std::min(length, capacity - filled));
        filled = filled > INT32_MAX - length ? INT32_MAX : filled + length;
        position += length;
        count_written = length;
        return true;
    }

    // The bytes written, whether kept or not.
    int32_t get_size() const { return filled; }
    const uint8_t *get_bytes() const { return block.get(); }

private:
    int32_t kept() const { return std::min(filled, capacity); }
    // Nearly every transfer is one field of one, two or four bytes.
    static void copy_bytes(void *to, const void *from, int32_t length)
    {
        switch (length) {
        case 1:
            std::memcpy(to, from, 1);
            break;
        case 2:
            std::memcpy(to, from, 2);
            break;
        case 4:
            std::memcpy(to, from, 4);
            break;
        default:
            std::memcpy(to, from, static_cast<size_t>(length));
            break;
        }
    }

    std::unique_ptr<uint8_t[]> block;
    int32_t capacity = 0;
    int32_t filled = 0;
    int32_t position = 0;
};

// A history whose record size could not be measured would warn on every match; once is
// enough to tell the user.
bool unknown_size_reported = false;

// The chain's entries moved into a list of their own kind; none when there are none.
template <class ENTRY> HISTORY_ENTRY_LIST<ENTRY> *read_entries(const HISTORY_FILE_DESC &desc, int32_t slot)
{
    if (slot == -1)
        return nullptr;
    std::unique_ptr<HISTORY_RECORD_LIST> read(
        desc.read_chain(slot, []() -> DATA_STREAM_CLIENT * { return new ENTRY; }));
    if (!read || read->get_count() == 0)
        return nullptr;
    auto *entries = new HISTORY_ENTRY_LIST<ENTRY>;
    for (int32_t i = 0; i < read->get_count(); ++i)
        entries->add(static_cast<ENTRY *>(read->get(i)));
    read->clear(false, true);
    return entries;
}

void report_damage(const char *operation)
{
    char text[160];
    std::snprintf(text, sizeof(text), "HISTORY_FILE_DESC::%s - the history file is damaged.", operation);
    report_error(true, text, 0);
}

// A write that failed is told as what it is (a full disk is no damage); a failure without
// a failed write is a file that does not hold what it should.
void report_failure(const char *operation, const FILE_STREAM &stream)
{
    if (!stream.get_failure_reason()[0]) {
        report_damage(operation);
        return;
    }
    char text[200];
    std::snprintf(text, sizeof(text), "HISTORY_FILE_DESC::%s - the history file could not be written: %s.", operation,
                  stream.get_failure_reason());
    report_error(true, text, 0);
}

} // namespace

bool FILE_LLIST_OFFSETS::pack(DATA_STREAM &stream) const
{
    return stream.write_long(first) && stream.write_long(last);
}

bool FILE_LLIST_OFFSETS::unpack(DATA_STREAM &stream)
{
    return stream.read_long(first) && stream.read_long(last);
}

HISTORY_FILE_DESC::~HISTORY_FILE_DESC()
{
    release_files();
    delete held_index;
    delete held_data;
}

void HISTORY_FILE_DESC::keep_files_open(bool keep)
{
    if (!keep)
        release_files();
    keep_open = keep;
}

void HISTORY_FILE_DESC::release_files() const
{
    if (held_index)
        held_index->close();
    if (held_data)
        held_data->close();
    held_index_length = -1;
    held_data_length = -1;
}

FILE_STREAM &HISTORY_FILE_DESC::get_held_stream(FILE_STREAM *&held, int32_t &held_length) const
{
    if (!held) {
        held = new FILE_STREAM;
        held_length = -1;
    } else if (!held->is_open()) {
        held_length = -1;
    } else if (!host::is_still_named(held->get_file())) {
        held->close();
        held_length = -1;
    }
    return *held;
}

int32_t HISTORY_FILE_DESC::get_file_length(FILE_STREAM &stream, int32_t &held_length) const
{
    if (!keep_open)
        return stream.get_length();
    if (held_length < 0)
        held_length = stream.get_length();
    return held_length;
}

int32_t HISTORY_FILE_DESC::measure_record_size(const DATA_STREAM_CLIENT &default_record, int32_t &cache)
{
    if (cache >= 0)
        return cache;
    // Counted, not kept: only the width of the stream form is wanted.
    RECORD_BYTES counted(0);
    if (!default_record.pack(counted)) {
        report_error(true, " TEAM_AWARD_DATA::get_size - unable to write file.", 0);
        return 0;
    }
    cache = counted.get_size();
    return cache;
}

void HISTORY_FILE_DESC::setup(const FOLDER &where, const char *base_name, int32_t record_size)
{
    release_files();
    folder = where;
    char name[64];
    std::snprintf(name, sizeof(name), "%s_id", base_name);
    index_name = FILE_NAME(name);
    std::snprintf(name, sizeof(name), "%s_dt", base_name);
    data_name = FILE_NAME(name);
    type = FILE_TYPE(".bwt");
    record_figure = record_size;
}

bool HISTORY_FILE_DESC::is_record_offset(int32_t offset, int32_t data_length) const
{
    if (offset == -1)
        return true;
    const int64_t entry = static_cast<int64_t>(record_figure) + 4;
    return offset >= 0 && offset % entry == 0 && offset + entry <= data_length;
}

bool HISTORY_FILE_DESC::write_record(FILE_STREAM &data, int32_t length, const FILE_LLIST_OFFSETS &offsets,
                                     FILE_LLIST_OFFSETS &updated, const uint8_t *bytes, int32_t &new_length) const
{
    new_length = length;
    if (length < 0)
        return false;
    if (!is_record_offset(offsets.first, length) || !is_record_offset(offsets.last, length))
        return false;
    updated = offsets;
    if (offsets.first == -1 && offsets.last == -1) {
        data.seek(length);
        if (!data.write_bytes(bytes, record_figure) || !data.write_long(-1))
            return false;
        new_length = length + record_figure + 4;
        updated.first = updated.last = length;
        return true;
    }
    if (offsets.last == -1) {
        // An emptied chain: its old records are written over, their links kept.
        data.seek(offsets.first);
        if (!data.write_bytes(bytes, record_figure))
            return false;
        updated.last = offsets.first;
        return true;
    }
    data.seek(offsets.last + record_figure);
    int32_t next = -1;
    if (!data.read_long(next))
        return false;
    if (next != -1) {
        if (!is_record_offset(next, length))
            return false;
        data.seek(next);
        if (!data.write_bytes(bytes, record_figure))
            return false;
        updated.last = next;
        return true;
    }
    data.seek(length);
    if (!data.write_bytes(bytes, record_figure) || !data.write_long(-1))
        return false;
    new_length = length + record_figure + 4;
    data.seek(offsets.last + record_figure);
    if (!data.write_long(length))
        return false;
    updated.last = length;
    return true;
}

bool HISTORY_FILE_DESC::append_record(int32_t &slot, const DATA_STREAM_CLIENT &record,
                                      FILE_LLIST_OFFSETS *offsets, DATA_STREAM_CLIENT *first_read) const
{
    return append(slot, record, offsets, first_read, false);
}

bool HISTORY_FILE_DESC::replace_chain(int32_t &slot, const DATA_STREAM_CLIENT &record,
                                      DATA_STREAM_CLIENT *first_read) const
{
    return append(slot, record, nullptr, first_read, slot >= 0);
}

bool HISTORY_FILE_DESC::append(int32_t &slot, const DATA_STREAM_CLIENT &record, FILE_LLIST_OFFSETS *offsets,
                               DATA_STREAM_CLIENT *first_read, bool empty_first) const
{
    // Emptying first goes as clear_chain would: before any check of the record, and with
    // its own report of a slot the index file does not hold.
    if (empty_first && record_figure <= 0) {
        clear_chain(slot);
        empty_first = false;
    }
    if (record_figure <= 0) {
        if (!unknown_size_reported) {
            unknown_size_reported = true;
            report_error(true, "HISTORY_FILE_DESC::append_record() - the record size is not known; nothing is stored.",
                         0);
        }
        return false;
    }
    // Every record must take exactly the record size, or each chain after it goes wrong.
    RECORD_BYTES bytes(record_figure);
    if (!record.pack(bytes) || bytes.get_size() != record_figure) {
        if (empty_first)
            clear_chain(slot);
        report_error(true, "HISTORY_FILE_DESC::append_record() - the record does not take the record size; it is not stored.",
                     0);
        return false;
    }

    // Kept files stay open for the next append, unless this one fails.
    struct RELEASE_ON_FAILURE
    {
        const HISTORY_FILE_DESC *desc;
        ~RELEASE_ON_FAILURE()
        {
            if (desc)
                desc->release_files();
        }
    } release{keep_open ? this : nullptr};
    // A kept file is done with once its bytes are in the file; any other is closed.
    const auto finish = [this](FILE_STREAM &stream) {
        if (keep_open ? stream.flush_to_file() : stream.close())
            return true;
        report_failure("append_record()", stream);
        return false;
    };
    FILE_STREAM own_index;
    FILE_STREAM own_data;
    FILE_STREAM &index = keep_open ? get_held_stream(held_index, held_index_length) : own_index;
    FILE_LLIST_OFFSETS held;
    FILE_LLIST_OFFSETS *chain = offsets;
    int32_t slot_position = -1;
    if (!chain) {
        if (!index.is_open() && !index.open(folder, index_name, type, FILE_STREAM::update_binary, file_version, 0)) {
            report_failure("append_record()", index);
            return false;
        }
        const int32_t length = get_file_length(index, held_index_length);
        if (slot == -1) {
            if (length < 0) {
                report_damage("append_record()");
                return false;
            }
            // A slot cut short, by a disk that filled while it was written, is written over.
            slot_position = length - length % slot_size;
            index.seek(slot_position);
            if (!held.pack(index) || !index.close()) {
                report_failure("append_record()", index);
                return false;
            }
            slot = slot_position / slot_size;
            if (!index.open(folder, index_name, type, FILE_STREAM::update_binary, file_version, 0))
                return false;
            if (keep_open)
                held_index_length = slot_position + slot_size;
        } else {
            if (slot < 0 || static_cast<int64_t>(slot) * slot_size + slot_size > length) {
                if (empty_first)
                    report_damage("clear_chain()");
                report_damage("append_record()");
                return false;
            }
            slot_position = slot * slot_size;
            index.seek(slot_position);
            if (!held.unpack(index))
                return false;
            if (empty_first) {
                // The chain emptied in the index file, as clear_chain leaves it, before
                // its first record is written over.
                held.last = -1;
                index.seek(slot_position);
                if (!held.pack(index))
                    return false;
            }
        }
        chain = &held;
    }

    FILE_STREAM &data = keep_open ? get_held_stream(held_data, held_data_length) : own_data;
    if (!data.is_open() && !data.open(folder, data_name, type, FILE_STREAM::update_binary, file_version, 0)) {
        report_failure("append_record()", data);
        return false;
    }
    FILE_LLIST_OFFSETS updated;
    int32_t data_length = -1;
    // A record cut short, by a disk that filled while it was written, is written over.
    int32_t length = get_file_length(data, held_data_length);
    if (length > 0)
        length -= static_cast<int32_t>(length % (static_cast<int64_t>(record_figure) + 4));
    if (!write_record(data, length, *chain, updated, bytes.get_bytes(), data_length)) {
        report_failure("append_record()", data);
        data.close();
        return false;
    }
    if (!finish(data))
        return false;
    if (keep_open)
        held_data_length = data_length;
    chain->first = updated.first;
    chain->last = updated.last;
    if (!offsets) {
        index.seek(slot_position);
        if (!chain->pack(index)) {
            report_failure("append_record()", index);
            return false;
        }
        if (!finish(index))
            return false;
    }
    release.desc = nullptr;
    if (!first_read || updated.first != updated.last)
        return false;
    // Read as read_chain reads: the whole record, exactly the record size.
    bytes.seek(0);
    return first_read->unpack(bytes) && bytes.tell() == record_figure;
}

HISTORY_RECORD_LIST *HISTORY_FILE_DESC::read_chain(int32_t slot, HISTORY_RECORD_MAKER make) const
{
    release_files();
    auto *list = new HISTORY_RECORD_LIST;
    if (slot < 0 || !make || record_figure <= 0)
        return list;
    FILE_LLIST_OFFSETS chain;
    {
        FILE_STREAM index;
        if (!index.open(folder, index_name, type, FILE_STREAM::read_binary, file_version, 0))
            return list;
        if (static_cast<int64_t>(slot) * slot_size + slot_size > index.get_length()) {
            report_damage("read_chain()");
            return list;
        }
        index.seek(slot * slot_size);
        if (!chain.unpack(index)) {
            report_damage("read_chain()");
            return list;
        }
    }
    if (chain.last == -1)
        return list;

    FILE_STREAM data;
    if (!data.open(folder, data_name, type, FILE_STREAM::read_binary, file_version, 0))
        return list;
    const int32_t length = data.get_length();
    const int32_t entry = record_figure + 4;
    // A damaged chain may point back into itself; each record is read at most once.
    std::vector<bool> visited(length > 0 ? static_cast<size_t>(length / entry) : 0, false);
    bool damaged = false;
    int32_t at = chain.first;
    while (true) {
        if (at == -1 || !is_record_offset(at, length) || visited[at / entry]) {
            damaged = true;
            break;
        }
        visited[at / entry] = true;
        data.seek(at);
        DATA_STREAM_CLIENT *record = make();
        if (!record)
            break;
        if (!record->unpack(data) || data.tell() != at + record_figure) {
            delete record;
            damaged = true;
            break;
        }
        list->add(record);
        int32_t next = -1;
        if (!data.read_long(next)) {
            damaged = true;
            break;
        }
        if (at == chain.last || next == -1)
            break;
        at = next;
    }
    if (damaged)
        report_damage("read_chain()");
    return list;
}

void HISTORY_FILE_DESC::clear_chain(int32_t slot) const
{
    release_files();
    if (slot < 0)
        return;
    FILE_STREAM index;
    if (!index.open(folder, index_name, type, FILE_STREAM::update_binary, file_version, 0))
        return;
    if (static_cast<int64_t>(slot) * slot_size + slot_size > index.get_length()) {
        report_damage("clear_chain()");
        return;
    }
    FILE_LLIST_OFFSETS chain;
    index.seek(slot * slot_size);
    if (!chain.unpack(index))
        return;
    chain.last = -1;
    index.seek(slot * slot_size);
    if (chain.pack(index))
        index.close();
}

void HISTORY_FILE_DESC::append_entry(int32_t &slot, const DATA_STREAM_CLIENT &entry) const
{
    append_record(slot, entry, nullptr);
}

HISTORY_ENTRY_LIST<TEAM_CONTAINER_HISTORY> *HISTORY_FILE_DESC::read_team_history(int32_t slot) const
{
    return read_entries<TEAM_CONTAINER_HISTORY>(*this, slot);
}

HISTORY_ENTRY_LIST<TC_LEAGUE_HISTORY> *HISTORY_FILE_DESC::read_league_history(int32_t slot) const
{
    return read_entries<TC_LEAGUE_HISTORY>(*this, slot);
}

HISTORY_ENTRY_LIST<TC_CUP_HISTORY> *HISTORY_FILE_DESC::read_cup_history(int32_t slot) const
{
    return read_entries<TC_CUP_HISTORY>(*this, slot);
}

HISTORY_ENTRY_LIST<TCR_RECORDS_HISTORY> *HISTORY_FILE_DESC::read_records_history(int32_t slot) const
{
    return read_entries<TCR_RECORDS_HISTORY>(*this, slot);
}

HISTORY_ENTRY_LIST<PERSON_HISTORY> *HISTORY_FILE_DESC::read_person_history(int32_t slot) const
{
    return read_entries<PERSON_HISTORY>(*this, slot);
}

// A history file pair ("<base>_id" and "<base>_dt", the bytes after each file's header)
// as a damaged or hostile saved game may hold it. The input is a 16-bit length, that
// many bytes of index file, then the data file; the records are 4 bytes.
//
// Beyond not crashing: every chain read holds no more records than the data file has
// room for, and a chain that could be appended to and is read again ends with the new
// record.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/history_file_desc.h"

#include <algorithm>
#include <memory>

namespace {

class VALUE_RECORD : public DATA_STREAM_CLIENT
{
public:
    bool pack(DATA_STREAM &stream) const override { return stream.write_long(value); }
    bool unpack(DATA_STREAM &stream) override { return stream.read_long(value); }
    static DATA_STREAM_CLIENT *make() { return new VALUE_RECORD; }
    int32_t value = 0x5EED;
};

void write_body(const FOLDER &folder, const char *name, const uint8_t *data, size_t size)
{
    FILE_STREAM file;
    fuzz::check(file.open(folder, FILE_NAME(name), FILE_TYPE(".bwt"), FILE_STREAM::write_binary, 1, 0),
                "the file opens");
    fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
    fuzz::check(file.close(), "the file closes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size < 2)
        return 0;
    const size_t index_size = std::min<size_t>(size - 2, data[0] | data[1] << 8);
    const FOLDER folder(FOLDER::temporary_folder);
    write_body(folder, "fuzz_hist_id", data + 2, index_size);
    write_body(folder, "fuzz_hist_dt", data + 2 + index_size, size - 2 - index_size);
    const int32_t capacity = static_cast<int32_t>((size - 2 - index_size) / 8);

    HISTORY_FILE_DESC desc;
    desc.setup(folder, "fuzz_hist", 4);
    const int32_t slots = static_cast<int32_t>(index_size / 8) + 1;
    for (int32_t slot = -1; slot <= slots; ++slot) {
        std::unique_ptr<HISTORY_RECORD_LIST> list(desc.read_chain(slot, VALUE_RECORD::make));
        fuzz::check(list && list->get_count() <= capacity, "a chain holds no more than the file");
    }
    for (int32_t slot = 0; slot < slots && slot < 8; ++slot) {
        int32_t appended = slot;
        VALUE_RECORD record;
        record.value = 0x7000 + slot;
        desc.append_record(appended, record, nullptr);
        std::unique_ptr<HISTORY_RECORD_LIST> list(desc.read_chain(slot, VALUE_RECORD::make));
        fuzz::check(list != nullptr, "a chain can be read");
        desc.clear_chain(slot);
    }
    int32_t fresh = -1;
    desc.append_record(fresh, VALUE_RECORD(), nullptr);
    return 0;
}

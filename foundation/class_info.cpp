/*
 * Keeps one process-wide list of class records and makes objects through it. A record joins the
 * list as it is constructed; creation finds it by class code and category and calls its create().
 * In a stream the two codes stand ahead of an object's own data, so a reader can pick the record
 * before the object exists. A separate table holds the accessors that static objects enter, and
 * entering one builds no record.
 */
#include "foundation/class_info.h"

#include "foundation/data_stream.h"
#include "foundation/persistent.h"
#include "foundation/typed_value.h"

#include <algorithm>

namespace {

constexpr uint32_t info_key = 0x696E666Fu; // 'info'

// Null is a constant initial value, so the pointer is valid before any constructor runs.
CLASS_INFO_LIST *class_list = nullptr;

struct ENTERED_CLASS
{
    uint32_t kind;
    int32_t rank;
    CLASS_INFO_ENTRY::ACCESSOR accessor;
};

// Built on first use: the entries are made while the program's static objects are, in an
// order no file can rely on.
std::vector<ENTERED_CLASS> &entered_classes()
{
    static std::vector<ENTERED_CLASS> entries;
    return entries;
}

} // namespace

PERSISTANT_CLASS_INFO::PERSISTANT_CLASS_INFO(uint32_t class_code, uint32_t category, const char *class_name)
    : class_code(class_code), category(category), name_symbol(class_name ? class_name : "")
{
    class_code_text.append_code(class_code);
    category_text.append_code(category);
    name_symbol.set_property(info_key, TYPED_VALUE::construct_pointer(this));
    // The derived part is not constructed yet, so registration may store the pointer but must not
    // call create().
    CLASS_INFO_LIST::register_class(this);
}

CLASS_INFO_LIST *CLASS_INFO_LIST::get_list()
{
    return class_list;
}

void CLASS_INFO_LIST::register_class(PERSISTANT_CLASS_INFO *record)
{
    if (!class_list)
        class_list = new CLASS_INFO_LIST;
    class_list->add(record);
}

const PERSISTANT_CLASS_INFO *CLASS_INFO_LIST::find(uint32_t class_code, uint32_t category)
{
    if (!class_list)
        return nullptr;
    const int32_t count = class_list->get_count();
    for (int32_t i = 0; i < count; ++i) {
        const PERSISTANT_CLASS_INFO *record = class_list->get(i);
        if (record && record->get_class_code() == class_code && record->get_category() == category)
            return record;
    }
    return nullptr;
}

void CLASS_INFO_LIST::delete_list()
{
    delete class_list;
    // Without this, find and register_class would go on using the freed list.
    class_list = nullptr;
}

PERSISTENT *create_persistent(uint32_t class_code, uint32_t category)
{
    const PERSISTANT_CLASS_INFO *record = CLASS_INFO_LIST::find(class_code, category);
    return record ? record->create() : nullptr;
}

PERSISTENT *read_persistent(DATA_STREAM &stream)
{
    uint32_t class_code = 0;
    uint32_t category = 0;
    // The class code comes first, as write_persistent puts it.
    if (!stream.read_unsigned_long(class_code) || !stream.read_unsigned_long(category))
        return nullptr;
    PERSISTENT *object = create_persistent(class_code, category);
    if (!object)
        return nullptr;
    // A half-read object would pass for a whole one, and the stream behind it is no
    // longer where the next reader expects it: the read fails as a whole.
    if (!object->unpack(stream)) {
        delete object;
        return nullptr;
    }
    return object;
}

bool write_persistent(const PERSISTENT &object, DATA_STREAM &stream)
{
    // The chain stops at the first failure, which can leave the codes in the stream without the
    // object's data.
    return stream.write_unsigned_long(object.get_class_code()) &&
           stream.write_unsigned_long(object.get_category()) && object.pack(stream);
}

CLASS_INFO_ENTRY::CLASS_INFO_ENTRY(uint32_t kind, ACCESSOR accessor, int32_t rank)
{
    // A null accessor is never entered, so whoever fetches the accessors can call each without a
    // test.
    if (accessor)
        entered_classes().push_back(ENTERED_CLASS{kind, rank, accessor});
}

std::vector<CLASS_INFO_ENTRY::ACCESSOR> CLASS_INFO_ENTRY::accessors(uint32_t kind)
{
    std::vector<ENTERED_CLASS> of_kind;
    for (const ENTERED_CLASS &entry : entered_classes())
        if (entry.kind == kind)
            of_kind.push_back(entry);
    // Entries A, B, C with ranks 2, 0, 2 come out as B, A, C; an unstable sort could swap A and C.
    std::stable_sort(of_kind.begin(), of_kind.end(),
                     [](const ENTERED_CLASS &a, const ENTERED_CLASS &b) { return a.rank < b.rank; });
    std::vector<ACCESSOR> found;
    for (const ENTERED_CLASS &entry : of_kind)
        found.push_back(entry.accessor);
    return found;
}

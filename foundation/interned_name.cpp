#include "foundation/interned_name.h"

#include "foundation/raw_string.h"

#include <cstring>

struct INTERNED_NAME_ENTRY
{
    INTERNED_NAME_ENTRY *next;
    uint32_t hash;
    RAW_STRING name;
};

namespace {

struct NAME_TABLE
{
    INTERNED_NAME_ENTRY *buckets[INTERNED_NAME::bucket_count] = {};
    INTERNED_NAME_ENTRY *empty_name = nullptr;
    int32_t holder_count = 0;
};

// Names are compared byte for byte over their whole length, so two texts that differ
// only after a zero byte still get entries of their own.
bool same_text(const RAW_STRING &a, const RAW_STRING &b)
{
    return a.get_length() == b.get_length() &&
           std::memcmp(a.get_text(), b.get_text(), static_cast<size_t>(a.get_length())) == 0;
}

INTERNED_NAME_ENTRY *find_entry(NAME_TABLE &table, const RAW_STRING &text, uint32_t hash)
{
    for (INTERNED_NAME_ENTRY *e = table.buckets[hash % INTERNED_NAME::bucket_count]; e; e = e->next)
        if (e->hash == hash && same_text(e->name, text))
            return e;
    return nullptr;
}

INTERNED_NAME_ENTRY *find_or_add_entry(NAME_TABLE &table, const RAW_STRING &text)
{
    const uint32_t hash = text.hash();
    if (INTERNED_NAME_ENTRY *found = find_entry(table, text, hash))
        return found;
    // The newest entry of a bucket is found first.
    INTERNED_NAME_ENTRY *&head = table.buckets[hash % INTERNED_NAME::bucket_count];
    head = new INTERNED_NAME_ENTRY{head, hash, text};
    return head;
}

// Built on first use and never destroyed: names are made and released from static
// initialisers and destructors of every file, in no order this file controls.
NAME_TABLE &get_table()
{
    static NAME_TABLE *table = [] {
        NAME_TABLE *made = new NAME_TABLE;
        made->empty_name = find_or_add_entry(*made, RAW_STRING());
        return made;
    }();
    return *table;
}

} // namespace

INTERNED_NAME::INTERNED_NAME() : entry(get_table().empty_name) {}

INTERNED_NAME::INTERNED_NAME(const char *text) : INTERNED_NAME(RAW_STRING(text ? text : "")) {}

INTERNED_NAME::INTERNED_NAME(const RAW_STRING &text) : entry(find_or_add_entry(get_table(), text)) {}

const RAW_STRING &INTERNED_NAME::get_name() const
{
    return entry->name;
}

bool INTERNED_NAME::is_empty() const
{
    return entry->name.is_empty();
}

bool INTERNED_NAME::find_name(const RAW_STRING &text, INTERNED_NAME &name)
{
    INTERNED_NAME_ENTRY *found = find_entry(get_table(), text, text.hash());
    if (!found)
        return false;
    name.entry = found;
    return true;
}

void INTERNED_NAME::acquire_table()
{
    ++get_table().holder_count;
}

void INTERNED_NAME::release_table()
{
    // The table itself stays: a late release must not take names from holders that
    // are still running their own destructors.
    NAME_TABLE &table = get_table();
    if (table.holder_count > 0)
        --table.holder_count;
}

int32_t INTERNED_NAME::get_table_holder_count()
{
    return get_table().holder_count;
}

INTERNED_NAME get_standard_colour_name(int32_t index)
{
    static const char *const texts[standard_colour_name_count] = {
        "white",   "black", "red",    "green",        "blue",        "purple",    "grey",
        "yellow",  "cyan",  "orange", "bw4lightblue", "bw4darkblue", "selection", "hilight",
        "control", "text",  "title",  "background",   "disabled",    "menu",
    };
    static const INTERNED_NAME *const names = [] {
        INTERNED_NAME *made = new INTERNED_NAME[standard_colour_name_count];
        for (int32_t i = 0; i < standard_colour_name_count; ++i)
            made[i] = INTERNED_NAME(texts[i]);
        return made;
    }();
    if (index < 0 || index >= standard_colour_name_count)
        return INTERNED_NAME();
    return names[index];
}

/*
 * Keeps one window's text lines and its list of nicks, both as heap-allocated IRC_STRING entries.
 * Names arrive in space-separated batches that accumulate until clear_names empties the list, and
 * each batch ends with a sort of the whole list. Adding a line or touching the names raises a
 * flag, so a reader can tell what to redraw.
 */
#include "kernel/irc_window.h"

namespace {

// "@" names first, then "+" names, then the rest.
int rank_of(const RAW_STRING &name)
{
    const uint8_t first = name.get_char(0);
    return first == '@' ? 0 : first == '+' ? 1 : 2;
}

int compare_names(const void *a, const void *b)
{
    const IRC_STRING *first = *static_cast<IRC_STRING *const *>(a);
    const IRC_STRING *second = *static_cast<IRC_STRING *const *>(b);
    // Rank outweighs spelling: "+zed" (1) against "adam" (2) gives -1, so "+zed" comes first.
    const int by_rank = rank_of(first->text) - rank_of(second->text);
    if (by_rank != 0)
        return by_rank;
    const int32_t by_text = first->text.compare(second->text);
    return by_text < 0 ? -1 : by_text > 0 ? 1 : 0;
}

} // namespace

IRC_STRING::IRC_STRING(const RAW_STRING &text, int32_t kind, const RAW_STRING &name)
    : text(text), kind(kind), name(name.get_prefix(max_name_length - 1))
{
}

void IRC_WINDOW::add_line(const RAW_STRING &text, int32_t kind, const RAW_STRING &name)
{
    lines.add(new IRC_STRING(text, kind, name));
    new_lines = true;
}

void IRC_WINDOW::add_names(const RAW_STRING &list)
{
    const int32_t length = list.get_length();
    for (int32_t start = 0; start < length;) {
        const int32_t end = list.find_char(start, ' ');
        // Leading or doubled spaces give end == start and add no entry.
        if (end > start) {
            // A full list takes no more: adding would push out a name already sorted in.
            if (names.get_count() >= max_entries)
                break;
            // Cut before the duplicate check, so the comparison is between names as stored; the
            // prefix counts, so "@bob" and "bob" are different entries.
            const RAW_STRING name = list.get_substring(start, end - 1).get_prefix(IRC_STRING::max_name_length - 1);
            bool known = false;
            for (int16_t i = 0; i < names.get_count() && !known; ++i)
                known = names.get(i)->text.equals(name);
            if (!known)
                names.add(new IRC_STRING(name, 0, name));
        }
        start = end + 1;
    }
    static_cast<ARRAY<IRC_STRING *, int16_t> &>(names).sort(compare_names);
    names_changed = true;
}

void IRC_WINDOW::clear_names()
{
    names.clear(true, false);
    names_changed = true;
}

bool IRC_WINDOW::has_nick(const RAW_STRING &nick) const
{
    for (int16_t i = 0; i < names.get_count(); ++i) {
        const RAW_STRING &name = names.get(i)->text;
        // A leading "@" or "+" is not part of the nick: "@bob" has length 4 - 1 = 3 and matches
        // "bob".
        const int32_t skip = rank_of(name) < 2 ? 1 : 0;
        if (name.get_length() - skip == nick.get_length() && name.get_substring(skip, name.get_length() - 1).equals(nick))
            return true;
    }
    return false;
}

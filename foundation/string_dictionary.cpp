/*
 * Keeps the keys and translations of a language and answers look-ups with string bodies. A key is
 * added first, then given a list through its entry's owner word, then texts are appended to that
 * list. translate_key follows the same path back and picks a text by position.
 */
#include "foundation/string_dictionary.h"

INTERRED_ENTRY *COMMON_STRING_DICTIONARY::add_key(const char *text, int32_t length)
{
    return find_or_add_entry(text, length);
}

KEY_TEXT_LIST *COMMON_STRING_DICTIONARY::start_key_texts(INTERRED_ENTRY *key)
{
    // Reserved storage comes uninitialised, so both fields must be set before the list is hung on
    // the key.
    KEY_TEXT_LIST *list = static_cast<KEY_TEXT_LIST *>(reserve(sizeof(KEY_TEXT_LIST)));
    list->count = 0;
    list->first = nullptr;
    key->owner = list;
    return list;
}

KEY_TEXT_LIST *COMMON_STRING_DICTIONARY::add_key_text(KEY_TEXT_LIST *list, const char *text, int32_t length)
{
    KEY_TEXT_NODE *node = static_cast<KEY_TEXT_NODE *>(reserve(sizeof(KEY_TEXT_NODE)));
    node->next = nullptr;
    // Walks to the last link, which is the list's own first field when the list is empty. The
    // order of adding matters, because translate_key counts nodes from the front.
    KEY_TEXT_NODE **link = &list->first;
    while (*link)
        link = &(*link)->next;
    *link = node;
    node->text = find_or_add_entry(text, length);
    ++list->count;
    return list;
}

void *COMMON_STRING_DICTIONARY::reserve(int32_t bytes)
{
    return COMMON_STRING_INTERRED_HEAP::reserve(bytes);
}

INTERRED_ENTRY *COMMON_STRING_DICTIONARY::find_key(const char *text, int32_t length) const
{
    return find_entry(text, length);
}

STRING_BODY *COMMON_STRING_DICTIONARY::translate_key(const char *text, int32_t length, int32_t variant)
{
    const INTERRED_ENTRY *key = find_key(text, length);
    const KEY_TEXT_LIST *list = key ? static_cast<const KEY_TEXT_LIST *>(key->owner) : nullptr;
    if (list && list->count > 0) {
        // With three texts, variant 5 leaves 2 steps and picks the third text. The unsigned cast
        // keeps a negative variant in range: -1 becomes 4294967295, which leaves 0.
        uint32_t steps = static_cast<uint32_t>(variant) % static_cast<uint32_t>(list->count);
        const KEY_TEXT_NODE *node = list->first;
        while (steps-- > 0)
            node = node->next;
        INTERRED_ENTRY *chosen = node->text;
        STRING_BODY *body = allocate_string_body_record();
        // Sharing counts one more holder on the entry; linking the body into this heap's list lets
        // empty() find it and move its text out.
        share(chosen->get_text(), chosen->length, body->text, body->capacity);
        append_body(body);
        body->length = chosen->length;
        body->reference_count = 1;
        return body;
    }
    // No translation was found. A length of 0 or less yields the shared empty body with one more
    // reference, not a new body.
    if (length <= 0) {
        STRING_BODY *empty_body = setup_string_heaps();
        // Other threads hold the empty body as well.
        __atomic_fetch_add(&empty_body->reference_count, 1, __ATOMIC_RELAXED);
        return empty_body;
    }
    STRING_BODY *body = allocate_string_body_record();
    string_body_allocate(body, text, length, length + 1);
    return body;
}

// Entries, lists and nodes handed out earlier dangle after this; the dictionary itself can be
// filled again.
void COMMON_STRING_DICTIONARY::empty()
{
    reset();
}

COMMON_STRING_DICTIONARY *get_language_dictionary()
{
    // Never destroyed: strings destroyed at exit may still hold its texts.
    static COMMON_STRING_DICTIONARY *dictionary = new COMMON_STRING_DICTIONARY;
    return dictionary;
}

// The language dictionary: the interned-text store of the loaded language file. Its
// entries hold the English keys and their translations alike (equal texts share one
// entry); a key's entry carries, in its owner word, the list of its translations. The
// lists and their nodes are cut from the dictionary's own storage blocks, so they
// live exactly as long as the dictionary's contents.
#pragma once

#include "foundation/string_heap.h"

#include <cstdint>

struct KEY_TEXT_NODE
{
    INTERRED_ENTRY *text;
    KEY_TEXT_NODE *next;
};

struct KEY_TEXT_LIST
{
    int32_t count;
    KEY_TEXT_NODE *first;
};

class COMMON_STRING_DICTIONARY : public COMMON_STRING_INTERRED_HEAP
{
public:
    // Finds or adds the key's entry (one holder more when found).
    INTERRED_ENTRY *add_key(const char *text, int32_t length);
    // Hangs a new, empty text list on the key's entry, replacing any list it had.
    KEY_TEXT_LIST *start_key_texts(INTERRED_ENTRY *key);
    // Appends the text (found or added as by allocate) at the end of the list.
    KEY_TEXT_LIST *add_key_text(KEY_TEXT_LIST *list, const char *text, int32_t length);
    // Storage from the current block; a new block when it has no room.
    void *reserve(int32_t bytes);
    // The key's entry or null; no count changes.
    INTERRED_ENTRY *find_key(const char *text, int32_t length) const;
    // A new body (count 1) holding the key's translation chosen by variant: the
    // variant as an unsigned number modulo the number of texts. The body shares the
    // dictionary's text. A key without texts gives a copy of itself.
    STRING_BODY *translate_key(const char *text, int32_t length, int32_t variant);
    // Strings still holding dictionary texts get their own copies; then all storage goes.
    void empty();
};

// The program's one language dictionary, made on first use and never destroyed.
COMMON_STRING_DICTIONARY *get_language_dictionary();

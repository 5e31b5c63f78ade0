// The small linked list: a count, the first and the last node and a walking cursor; each
// node links to its neighbours and owns one separately made value block. The transfer
// manager's day ring and its running instalments are lists of this kind.
#pragma once

#include <cstdint>
#include <limits>
#include <new>

template <class T> struct LINKED_LIST_NODE
{
    LINKED_LIST_NODE *next = nullptr;
    LINKED_LIST_NODE *previous = nullptr;
    // Owned by the node.
    T *value = nullptr;
};

template <class T> struct LINKED_LIST
{
    using NODE = LINKED_LIST_NODE<T>;

    LINKED_LIST() = default;
    LINKED_LIST(const LINKED_LIST &) = delete;
    LINKED_LIST &operator=(const LINKED_LIST &) = delete;
    ~LINKED_LIST() { clear(); }

    // Frees every node and its block; the list is empty afterwards.
    void clear()
    {
        NODE *node = first;
        while (node) {
            NODE *next = node->next;
            delete node->value;
            delete node;
            node = next;
        }
        first = last = cursor = nullptr;
        count = 0;
    }

    // The count is stored in 16 bits, so the list holds at most this many nodes.
    static constexpr int16_t max_count = std::numeric_limits<int16_t>::max();

    int16_t count = 0;
    NODE *first = nullptr;
    NODE *last = nullptr;
    // Where a walk that keeps its place has got to.
    NODE *cursor = nullptr;
};

template <class T> void init_linked_list(LINKED_LIST<T> &list)
{
    list.count = 0;
    list.first = list.last = list.cursor = nullptr;
}

// A node with no neighbours holding the block, or with copy a new block holding a copy of
// the value (the caller keeps the one given). None when either cannot be made; a block
// given without copy then stays the caller's.
template <class T> LINKED_LIST_NODE<T> *linked_list_node(T *value, bool copy)
{
    if (!value)
        return nullptr;
    auto *node = new (std::nothrow) LINKED_LIST_NODE<T>;
    if (!node)
        return nullptr;
    if (copy) {
        node->value = new (std::nothrow) T(*value);
        if (!node->value) {
            delete node;
            return nullptr;
        }
    } else {
        node->value = value;
    }
    return node;
}

// Appends a node holding the block (see linked_list_node); answers the node's block, or
// none with the list unchanged when no node could be made or the list is full.
template <class T> T *linked_list_append(LINKED_LIST<T> &list, T *value, bool copy)
{
    if (list.count >= LINKED_LIST<T>::max_count)
        return nullptr;
    LINKED_LIST_NODE<T> *node = linked_list_node(value, copy);
    if (!node)
        return nullptr;
    node->previous = list.last;
    if (list.last)
        list.last->next = node;
    else
        list.first = node;
    list.last = node;
    ++list.count;
    return node->value;
}

// Removes the first node whose block equals the record, relinking its neighbours, and
// frees the node and its block. A record that is itself a node's block may be passed: it
// is compared before anything is freed. False when no block equals it.
template <class T> bool linked_list_remove(LINKED_LIST<T> &list, const T &record)
{
    for (LINKED_LIST_NODE<T> *node = list.first; node; node = node->next) {
        if (!(*node->value == record))
            continue;
        if (node->previous)
            node->previous->next = node->next;
        else
            list.first = node->next;
        if (node->next)
            node->next->previous = node->previous;
        else
            list.last = node->previous;
        if (list.cursor == node)
            list.cursor = node->next;
        delete node->value;
        delete node;
        --list.count;
        return true;
    }
    return false;
}

// Stream views of a list: the list is written as its count, in the width of its index
// type (a byte, 16 or 32 bits), followed by each element's own stream form, and read
// back by appending that many elements. A view refers to its list and owns nothing.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"

#include <new>

namespace stream_array_count {

template <class I> bool write(DATA_STREAM &stream, I count)
{
    if constexpr (sizeof(I) == 1)
        return stream.write_char(static_cast<uint8_t>(count));
    else if constexpr (sizeof(I) == 2)
        return stream.write_short(static_cast<int16_t>(count));
    else
        return stream.write_long(static_cast<int32_t>(count));
}

// A negative count is no count: the stream is damaged.
template <class I> bool read(DATA_STREAM &stream, int32_t &count)
{
    I value = 0;
    bool done = false;
    if constexpr (sizeof(I) == 1)
        done = stream.read_char(value);
    else if constexpr (sizeof(I) == 2)
        done = stream.read_short(value);
    else
        done = stream.read_long(value);
    count = value;
    return done && count >= 0;
}

} // namespace stream_array_count

// An element streams itself by pack and unpack, or, for a plain record with a stream form
// of its own, by write and read.
namespace stream_array_element {

template <class T> bool write(const T &element, DATA_STREAM &stream)
{
    if constexpr (requires { element.pack(stream); })
        return element.pack(stream);
    else
        return element.write(stream);
}

template <class T> bool read(T &element, DATA_STREAM &stream)
{
    if constexpr (requires { element.unpack(stream); })
        return element.unpack(stream);
    else
        return element.read(stream);
}

} // namespace stream_array_element

// A list of values that stream themselves (strings, dates...).
template <class T, class I> class STREAM_ARRAY : public DATA_STREAM_CLIENT
{
public:
    explicit STREAM_ARRAY(ARRAY<T, I> &list) : list(&list) {}

    bool pack(DATA_STREAM &stream) const override
    {
        const I count = list->get_count();
        if (!stream_array_count::write<I>(stream, count))
            return false;
        for (int32_t i = 0; i < count; ++i)
            if (!list->get_element_address(i)->pack(stream))
                return false;
        return true;
    }

    // Elements are read one at a time, so a damaged count allocates nothing beyond
    // what the stream delivers. False at the first element that cannot be read or kept.
    bool unpack(DATA_STREAM &stream) override
    {
        int32_t count = 0;
        if (!stream_array_count::read<I>(stream, count))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            T element;
            if (!element.unpack(stream))
                return false;
            // A full ring keeps its count as it drops its oldest, so the add's own
            // answer tells whether the element was kept.
            if (list->add(element) == static_cast<I>(-1))
                return false;
        }
        return true;
    }

private:
    ARRAY<T, I> *list;
};

// A list of pointers to elements that stream themselves; reading makes each element.
template <class T, class I> class STREAM_DEL_ARRAY : public DATA_STREAM_CLIENT
{
public:
    explicit STREAM_DEL_ARRAY(ARRAY<T *, I> &list) : list(&list) {}

    bool pack(DATA_STREAM &stream) const override
    {
        const I count = list->get_count();
        if (!stream_array_count::write<I>(stream, count))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            const T *element = list->get(i);
            if (!element || !stream_array_element::write(*element, stream))
                return false;
        }
        return true;
    }

    // An element that cannot be read or kept is deleted again.
    bool unpack(DATA_STREAM &stream) override
    {
        int32_t count = 0;
        if (!stream_array_count::read<I>(stream, count))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            T *element = new (std::nothrow) T;
            if (!element)
                return false;
            if (!stream_array_element::read(*element, stream)) {
                delete element;
                return false;
            }
            if (list->add(element) == static_cast<I>(-1)) {
                delete element;
                return false;
            }
        }
        return true;
    }

private:
    ARRAY<T *, I> *list;
};

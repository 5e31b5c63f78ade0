#include "widgets/edit_box_checks.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"

#include <cstring>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool EDIT_BOX_ATTACHMENT::handle_event(uint32_t type, EVENT &event)
{
    if (type != EDIT_BOX::validate_type)
        return false;
    if (check_text(event.get_value(text_key).get_string()))
        return false;
    event.set_value(invalid_key, TYPED_VALUE::construct_long(1));
    return true;
}

PERSISTENT *MAX_LENGTH_ATTACHMENT::CLASS_INFO::create() const
{
    return new MAX_LENGTH_ATTACHMENT;
}

const PERSISTANT_CLASS_INFO &MAX_LENGTH_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool MAX_LENGTH_ATTACHMENT::check_text(const RAW_STRING &text) const
{
    return text.get_length() <= max_length;
}

bool MAX_LENGTH_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key != length_key)
        return false;
    max_length = value.get_long();
    return true;
}

bool MAX_LENGTH_ATTACHMENT::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key != length_key)
        return false;
    value = TYPED_VALUE::construct_long(max_length);
    return true;
}

PERSISTENT *IS_NUMBER_ATTACHMENT::CLASS_INFO::create() const
{
    return new IS_NUMBER_ATTACHMENT;
}

const PERSISTANT_CLASS_INFO &IS_NUMBER_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool IS_NUMBER_ATTACHMENT::check_text(const RAW_STRING &text) const
{
    const char *c = text.get_text();
    const int32_t length = text.get_length();
    int32_t i = 0;
    while (i < length && is_blank(c[i]))
        ++i;
    // The whole part, read as it goes; it stops growing once past any range's reach.
    int64_t whole = 0;
    while (i < length && is_digit(c[i])) {
        if (whole < INT64_MAX / 100)
            whole = whole * 10 + (c[i] - '0');
        ++i;
    }
    bool fraction = false;
    if (allow_fraction) {
        while (i < length && c[i] == '.')
            ++i;
        while (i < length && is_digit(c[i])) {
            fraction = fraction || c[i] != '0';
            ++i;
        }
    }
    while (i < length && is_blank(c[i]))
        ++i;
    if (i != length)
        return false;
    if (minimum == 0 && maximum == 0)
        return true;
    if (!allow_fraction) {
        const int32_t v = text.to_number_or_code();
        return minimum <= v && v <= maximum;
    }
    // A fraction is compared by its exact value: whole + a part in (0, 1), so it reaches a
    // bound only through its whole part (10.5 lies above 10, 9.5 within 1 to 10).
    if (whole < minimum)
        return false;
    return fraction ? whole < maximum : whole <= maximum;
}

bool IS_NUMBER_ATTACHMENT::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case allow_fraction_key:
        allow_fraction = value.get_bool();
        return true;
    case minimum_key:
        minimum = value.get_long();
        return true;
    case maximum_key:
        maximum = value.get_long();
        return true;
    default:
        return false;
    }
}

bool IS_NUMBER_ATTACHMENT::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case allow_fraction_key:
        value = TYPED_VALUE::construct_bool(allow_fraction);
        return true;
    case minimum_key:
        value = TYPED_VALUE::construct_long(minimum);
        return true;
    case maximum_key:
        value = TYPED_VALUE::construct_long(maximum);
        return true;
    default:
        return false;
    }
}

PERSISTENT *LEGAL_FILENAME_ATTACHMENT::CLASS_INFO::create() const
{
    return new LEGAL_FILENAME_ATTACHMENT;
}

const PERSISTANT_CLASS_INFO &LEGAL_FILENAME_ATTACHMENT::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool LEGAL_FILENAME_ATTACHMENT::check_text(const RAW_STRING &text) const
{
    if (text.get_length() > longest_name)
        return false;
    for (int32_t i = 0; i < text.get_length(); ++i)
        if (std::strchr(":/\\.", text.get_text()[i]) && text.get_text()[i] != 0)
            return false;
    return true;
}

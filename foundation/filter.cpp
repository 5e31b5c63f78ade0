/*
 * Stores, reloads and evaluates an ordered list of rules. Packing and unpacking go through the
 * same fields in the same order, so a change to one needs its match in the other. On reading, the
 * derived class's create_rule turns each type code into a rule, which then reads its own data.
 */
#include "foundation/filter.h"

#include "foundation/data_stream.h"

FILTER::FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable)
    : name(name), editable(editable), mode(mode)
{
}

bool FILTER::pack(DATA_STREAM &stream) const
{
    if (!name.pack(stream) || !second_text.pack(stream) || !stream.write_char(editable))
        return false;
    const int32_t count = rules.get_count();
    if (!stream.write_long(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const FILTER_RULE *rule = rules.get(i);
        if (!stream.write_unsigned_long(rule->get_rule_type()) || !rule->pack(stream))
            return false;
    }
    return true;
}

bool FILTER::unpack(DATA_STREAM &stream)
{
    if (!name.unpack(stream) || !second_text.unpack(stream) || !stream.read_char(editable))
        return false;
    // The old rules go only after the leading fields are read; a failure before this keeps them,
    // though the name may already be replaced.
    rules.clear(true, true);
    int32_t count = 0;
    if (!stream.read_long(count) || count < 0)
        return false;
    // Each rule takes at least its type code, so a count the stream cannot hold ends
    // with the stream.
    for (int32_t i = 0; i < count; ++i) {
        uint32_t rule_type = 0;
        if (!stream.read_unsigned_long(rule_type))
            return false;
        FILTER_RULE *rule = create_rule(rule_type);
        if (!rule)
            return false;
        // Adds to the list directly, so an override of add_rule does not see loaded rules. A rule
        // the list did not take is still owned here.
        if (!rule->unpack(stream) || rules.add(rule) < 0) {
            delete rule;
            return false;
        }
    }
    return true;
}

bool FILTER::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const int32_t count = rules.get_count();
    // Without this, an empty filter would refuse every item in the any-rule modes.
    if (count == 0)
        return true;
    const bool every_rule = mode == 1;
    for (int32_t i = 0; i < count; ++i) {
        const bool accepted = rules.get(i)->matches(item, context);
        // The first answer that differs from every_rule settles the result: in mode 1, accept then
        // refuse returns false at the second rule; in mode 0, refuse then accept returns true
        // there.
        if (accepted != every_rule)
            return accepted;
    }
    return every_rule;
}

int32_t FILTER::add_rule(FILTER_RULE *rule)
{
    if (!rule)
        return -1;
    return rules.add(rule);
}

void FILTER::remove_rule(int32_t index)
{
    rules.remove(index, true, true);
}

int32_t FILTER::get_rule_count() const
{
    return rules.get_count();
}

FILTER_RULE *FILTER::get_rule(int32_t index) const
{
    return rules.get(index);
}

bool FILTER::all_rules_flagged() const
{
    const int32_t count = rules.get_count();
    for (int32_t i = 0; i < count; ++i)
        if (!rules.get(i)->get_flag())
            return false;
    return true;
}

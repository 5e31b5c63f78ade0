// Filters decide which items a list shows: news items, nations, squad members. A filter
// holds rules and asks them in order, either until one refuses the item (mode 1: every
// rule must accept) or until one accepts it (any other mode). Filters are persistent
// objects; a manager's news filters are written into the saved game with their rules.
#pragma once

#include "foundation/del_array.h"
#include "foundation/filterable.h"
#include "foundation/persistent.h"
#include "foundation/raw_string.h"

#include <cstdint>

class CONTAINER;
class DATA_STREAM;
class MENU_ITEM_SOURCE;
class PROPERTY_LIST;
class WIDGET;

class FILTER_RULE
{
public:
    FILTER_RULE(const FILTER_RULE &) = delete;
    FILTER_RULE &operator=(const FILTER_RULE &) = delete;
    virtual ~FILTER_RULE() = default;

    // The four-character code of the rule's kind, written before its data.
    virtual uint32_t get_rule_type() const = 0;
    // The rule's own data.
    virtual bool pack(DATA_STREAM &stream) const = 0;
    virtual bool unpack(DATA_STREAM &stream) = 0;
    virtual bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const = 0;
    // The panel that edits the rule, made in the container with the properties and
    // holding the rule; none for the kinds without one.
    virtual WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) { return nullptr; }
    // Takes the values of another rule of the same kind.
    virtual void copy_from(const FILTER_RULE &other) = 0;

    // Set by the kinds the user does not edit (the squad lists' own rules).
    uint8_t get_flag() const { return flag; }

protected:
    explicit FILTER_RULE(uint8_t flag) : flag(flag) {}

private:
    uint8_t flag;
};

// Owns its rules: removing, clearing or destroying the list deletes them.
class FILTER_RULE_LIST : public DEL_STEP_ARRAY<FILTER_RULE *, int32_t, 10>
{
};

class FILTER : public PERSISTENT
{
public:
    FILTER() = default;
    FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable);
    FILTER(const FILTER &) = delete;
    FILTER &operator=(const FILTER &) = delete;

    // The name, the second text, the editable flag, the rule count, then each rule's type
    // code and data. The mode is not written: a filter read back keeps the mode it was
    // made with.
    bool pack(DATA_STREAM &stream) const override;
    // Replaces the rules by those read. False when the stream fails or holds a rule the
    // kind cannot make (its data has a length only its kind knows, so nothing after it
    // can be read); the rules read until then stay.
    bool unpack(DATA_STREAM &stream) override;

    // The four-character code of the items the kind filters.
    virtual uint32_t get_item_kind() const = 0;
    virtual bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const;
    // The filter owns the rule from then on; answers its index, or -1 when it was not
    // taken (no rule, or no room), in which case the caller keeps it.
    virtual int32_t add_rule(FILTER_RULE *rule);
    // Deletes the rule; the others keep their order.
    virtual void remove_rule(int32_t index);
    virtual int32_t get_rule_count() const;
    // Null, with a warning, outside the rules.
    virtual FILTER_RULE *get_rule(int32_t index) const;
    // A new rule of the kind's type code; null for a code the kind does not know.
    virtual FILTER_RULE *create_rule(uint32_t rule_type) const = 0;
    // The kinds of rule a user may add, as menu items whose ids are the rule types; none
    // for a kind that offers none.
    virtual MENU_ITEM_SOURCE *get_rule_kinds() const { return nullptr; }

    // True when every rule is flagged, and for a filter without rules: the user then has
    // nothing to add, remove or choose between.
    bool all_rules_flagged() const;

    const RAW_STRING &get_name() const { return name; }
    void set_name(const RAW_STRING &new_name) { name = new_name; }
    const RAW_STRING &get_second_text() const { return second_text; }
    uint8_t get_editable() const { return editable; }
    void set_editable(uint8_t flag) { editable = flag; }
    // 1: every rule must accept an item; any other value: one accepting rule is enough.
    int32_t get_mode() const { return mode; }
    void set_mode(int32_t new_mode) { mode = new_mode; }

private:
    RAW_STRING name;
    RAW_STRING second_text;
    uint8_t editable = 0;
    int32_t mode = 0;
    FILTER_RULE_LIST rules;
};

// Every kind of filter registers its class record under these codes; the news filter's
// comes first, so a stored filter is always read back as a news filter.
inline constexpr uint32_t filter_class_code = 0x6E657773u; // 'news'
inline constexpr uint32_t filter_category = 0x66696C74u;   // 'filt'

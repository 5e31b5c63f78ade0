// The filters of a human manager's news list and their rules: by category, by club, by
// status and by text. A stored filter is always read back as a news filter, which accepts
// an item that any one of its rules accepts.
#pragma once

#include "foundation/class_info.h"
#include "foundation/filter.h"
#include "foundation/raw_string.h"

#include <cstdint>

class CLUB;
class MENU_ITEM_SOURCE;

class NEWS_FILTER : public FILTER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(filter_class_code, filter_category, "NEWS_FILTER") {}
        PERSISTENT *create() const override;
    };
    // Registered at start-up before any other filter kind's record.
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    NEWS_FILTER() = default;
    NEWS_FILTER(const RAW_STRING &name, int32_t mode, uint8_t editable) : FILTER(name, mode, editable) {}

    uint32_t get_item_kind() const override { return item_kind; }
    // 'ncfr' a category rule, 'nclr' a club rule, 'ncor' a text rule, 'nsfr' a status
    // rule, each with its defaults; none for any other code.
    FILTER_RULE *create_rule(uint32_t rule_type) const override;
    // The entries the manager picks a new rule from, each with its rule code as item id:
    // "Category", "Club", "Status", "Text". Built on the first call and kept for the run.
    static const MENU_ITEM_SOURCE &rule_menu();

    static constexpr uint32_t item_kind = 0x6E657773u; // 'news'
};

// Accepts the news of its category, or with negate set every other news.
class NEWS_CATEGORY_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E636672u; // 'ncfr'

    NEWS_CATEGORY_FILTER_RULE() : FILTER_RULE(0) {}
    explicit NEWS_CATEGORY_FILTER_RULE(uint8_t category) : FILTER_RULE(0), category(category) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The category byte, then the negate byte.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Anything but a news item is refused.
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;

    uint8_t category = 0;
    uint8_t negate = 0;
};

// Accepts the news about a club's teams: mode 0 its first or reserve team, 1 the first
// team, 2 and 3 the reserve team, any other mode nothing. Without a club of its own the
// rule takes the club of the viewer's team.
class NEWS_CLUB_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E636C72u; // 'nclr'

    NEWS_CLUB_FILTER_RULE() : FILTER_RULE(0) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The mode byte, then the club reference. A club the reader cannot resolve is read as
    // none, so the rule falls back on the viewer's club.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;
    // The club whose database index the value names; none for 0 or an index that names
    // no club (the club popup's choice).
    void set_club_by_index(int32_t index);

    uint8_t mode = 0;
    CLUB *club = nullptr;
};

// Accepts the news whose headline, or failing that body, as the viewer reads it matches
// the pattern: mode 0 begins with, 1 ends with, 2 contains, 3 equals, 4 differs, 5 does
// not contain; case is ignored.
class NEWS_CONTENT_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E636F72u; // 'ncor'

    NEWS_CONTENT_FILTER_RULE() : FILTER_RULE(0) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The mode byte, then the pattern.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;

    int8_t mode = 2;
    RAW_STRING pattern;
};

// Accepts the news by status: kind 0 unread, 1 needing a response, 2 needing or allowing
// one; any other kind nothing. Negate turns the answer round; it is not stored, so a rule
// read back has it clear.
class NEWS_STATUS_FILTER_RULE : public FILTER_RULE
{
public:
    static constexpr uint32_t rule_type = 0x6E736672u; // 'nsfr'

    NEWS_STATUS_FILTER_RULE() : FILTER_RULE(0) {}
    explicit NEWS_STATUS_FILTER_RULE(uint8_t kind) : FILTER_RULE(0), kind(kind) {}

    uint32_t get_rule_type() const override { return rule_type; }
    // The status kind byte only.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const override;
    WIDGET *create_panel(CONTAINER &container, const PROPERTY_LIST *properties) override;
    void copy_from(const FILTER_RULE &other) override;

    uint8_t kind = 0;
    uint8_t negate = 0;
};

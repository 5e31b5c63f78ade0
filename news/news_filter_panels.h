// The panels that edit a news filter's category, club, text and status rules in the filter
// dialog. Each lays itself out from its layout file, whose popups (and text field) carry
// the ids below; it shows the rule's values in them and writes the user's choices back
// into the rule, which it does not own.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class FILTER_RULE;
class NEWS_CATEGORY_FILTER_RULE;
class NEWS_CLUB_FILTER_RULE;
class NEWS_CONTENT_FILTER_RULE;
class NEWS_STATUS_FILTER_RULE;
class TYPED_VALUE;

// What the three panels share: the rule held and two children looked up once.
class NEWS_RULE_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t file_key = 0x66696C65u;  // 'file'
    static constexpr uint32_t value_key = 0x76616C75u; // 'valu'
    static constexpr uint32_t rule_key = 0x72756C65u;  // 'rule'
    static constexpr uint32_t id_key = 0x69642020u;    // 'id  '
    static constexpr uint32_t text_key = 0x74657874u;  // 'text'

    // 'file' gives the layout file's name; 'valu' written with a pointer holds that rule.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // The actions of the panel's children; the event always goes on to the screen.
    bool handle_event(uint32_t type, EVENT &event) override;

    // Holds the rule and shows its values; the rule already held changes nothing.
    void set_rule(FILTER_RULE *new_rule);
    FILTER_RULE *get_rule() const { return rule; }

protected:
    NEWS_RULE_PANEL(const char *layout, uint32_t first_id, uint32_t second_id)
        : layout(layout), child_ids{first_id, second_id}
    {
    }
    // The child with the id, looked up on first use; a popup only, unless any widget will
    // do.
    WIDGET *cached_child(int32_t which, bool popup_only);
    // Shows the rule's values in the children.
    virtual void show_rule() = 0;
    // Applies the action to the rule held; false for an action not the panel's.
    virtual bool apply_action(uint32_t action, const EVENT &event) = 0;
    // A popup's 'slct' set to the value and its 'sele' to the action event naming the panel.
    void show_in_popup(int32_t which, int32_t value, uint32_t action);

    FILTER_RULE *rule = nullptr;

private:
    const char *layout;
    uint32_t child_ids[2];
    WIDGET *children_found[2] = {nullptr, nullptr};
    bool looked_up[2] = {false, false};
};

class NEWS_CATEGORY_FILTER_PANEL : public NEWS_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E636670u; // 'ncfp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NEWS_CATEGORY_FILTER_PANEL::class_code, widget_category,
                                    "NEWS_CATEGORY_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'invp' is / is not, 'catp' the category.
    NEWS_CATEGORY_FILTER_PANEL() : NEWS_RULE_PANEL("news category filter", 0x696E7670u, 0x63617470u) {}

private:
    void show_rule() override;
    bool apply_action(uint32_t action, const EVENT &event) override;
};

class NEWS_CLUB_FILTER_PANEL : public NEWS_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E636C70u; // 'nclp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NEWS_CLUB_FILTER_PANEL::class_code, widget_category,
                                    "NEWS_CLUB_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'teap' the mode, 'clbp' the club (by database index, 0 for none).
    NEWS_CLUB_FILTER_PANEL() : NEWS_RULE_PANEL("news club filter", 0x74656170u, 0x636C6270u) {}

private:
    void show_rule() override;
    bool apply_action(uint32_t action, const EVENT &event) override;
};

class NEWS_CONTENT_FILTER_PANEL : public NEWS_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E636F70u; // 'ncop'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NEWS_CONTENT_FILTER_PANEL::class_code, widget_category,
                                    "NEWS_CONTENT_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'mmdp' the match mode, 'mstf' the pattern's text field.
    NEWS_CONTENT_FILTER_PANEL() : NEWS_RULE_PANEL("news content filter", 0x6D6D6470u, 0x6D737466u) {}

private:
    void show_rule() override;
    bool apply_action(uint32_t action, const EVENT &event) override;
};

class NEWS_STATUS_FILTER_PANEL : public NEWS_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E736670u; // 'nsfp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(NEWS_STATUS_FILTER_PANEL::class_code, widget_category,
                                    "NEWS_STATUS_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'invp' is / is not, 'stap' the status kind.
    NEWS_STATUS_FILTER_PANEL() : NEWS_RULE_PANEL("news status filter", 0x696E7670u, 0x73746170u) {}

private:
    void show_rule() override;
    bool apply_action(uint32_t action, const EVENT &event) override;
};

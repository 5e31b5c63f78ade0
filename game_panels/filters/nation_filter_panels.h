// The panels that edit a nation filter's rules: one box per candidate nation (or
// continent), with an all switch above them; a single-choice rule shows radio buttons
// and no switch. Each click goes straight into the rule, which the panel does not own,
// and on to the filter panel, which tells the screen. The layouts carry the all switch
// 'all ' inside its area 'alpb' and the candidates' area ('nctr' or 'cctr').
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "widgets/container.h"

#include <cstdint>

class CHECK_BOX;
class EVENT;
class NATION_FILTER_BASE_RULE;
class TYPED_VALUE;

class NATION_FILTER_BASE_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t all_action = 0x616C6C20u;    // 'all '
    static constexpr uint32_t select_action = 0x6E736C74u; // 'nslt'
    static constexpr uint32_t rule_key = 0x72756C65u;      // 'rule'
    static constexpr uint32_t index_key = 0x696E6478u;     // 'indx'
    static constexpr uint32_t all_id = 0x616C6C20u;        // 'all '
    static constexpr uint32_t all_area_id = 0x616C7062u;   // 'alpb'

    // 'valu' written with a pointer binds that rule.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' gives the layout's name.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // Applies the switch's and the boxes' clicks to the rule; always false, so the
    // action goes on to the filter panel.
    bool handle_action(uint32_t action, EVENT &event) override;

    // Binds the rule and builds its boxes; the rule already bound changes nothing.
    void set_rule(NATION_FILTER_BASE_RULE *new_rule);
    NATION_FILTER_BASE_RULE *get_rule() const { return rule; }

protected:
    NATION_FILTER_BASE_PANEL(const char *layout, uint32_t area_id) : layout(layout), area_id(area_id) {}
    // The box text of the candidate with that table index.
    virtual RAW_STRING candidate_text(int32_t index) const = 0;

private:
    CHECK_BOX *all_switch();
    CONTAINER *all_area();
    CONTAINER *candidate_area();
    void look_up();

    const char *layout;
    uint32_t area_id;
    NATION_FILTER_BASE_RULE *rule = nullptr;
    CHECK_BOX *switch_found = nullptr;
    CONTAINER *all_area_found = nullptr;
    CONTAINER *area_found = nullptr;
    bool looked_up = false;
};

class NATION_FILTER_PANEL : public NATION_FILTER_BASE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6E746670u; // 'ntfp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(NATION_FILTER_PANEL::class_code, widget_category, "NATION_FILTER_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    NATION_FILTER_PANEL() : NATION_FILTER_BASE_PANEL("nation filter", 0x6E637472u) {} // 'nctr'

private:
    RAW_STRING candidate_text(int32_t index) const override;
};

class CONTINENT_FILTER_PANEL : public NATION_FILTER_BASE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x63746670u; // 'ctfp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(CONTINENT_FILTER_PANEL::class_code, widget_category, "CONTINENT_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    CONTINENT_FILTER_PANEL() : NATION_FILTER_BASE_PANEL("continent filter", 0x63637472u) {} // 'cctr'

private:
    RAW_STRING candidate_text(int32_t index) const override;
};

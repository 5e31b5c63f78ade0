// The panel of the news inbox's filter: one radio button per saved news filter of the
// manager, the one in use ticked; a click records the choice in the rule, which the panel
// does not own, and goes on to the filter panel, which tells the screen. The layout's
// 'fctr' receives the buttons.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class EVENT;
class SIMPLE_NEWS_FILTER_RULE;
class TYPED_VALUE;

class SIMPLE_NEWS_FILTER_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x736E6670u;    // 'snfp'
    static constexpr uint32_t rule_key = 0x72756C65u;      // 'rule'
    static constexpr uint32_t index_key = 0x696E6478u;     // 'indx'
    static constexpr uint32_t filter_key = 0x66696C74u;    // 'filt'
    static constexpr uint32_t filters_id = 0x66637472u;    // 'fctr'
    static constexpr uint32_t select_action = 0x66736C74u; // 'fslt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(SIMPLE_NEWS_FILTER_PANEL::class_code, widget_category, "SIMPLE_NEWS_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'valu' written with a pointer binds that rule.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' is "simple news filter".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // Always false, so the action goes on to the filter panel.
    bool handle_action(uint32_t action, EVENT &event) override;

    // Binds the rule and builds its buttons; the rule already bound changes nothing.
    void set_rule(SIMPLE_NEWS_FILTER_RULE *new_rule);

private:
    SIMPLE_NEWS_FILTER_RULE *rule = nullptr;
};

// The panels that edit a squad filter's rules: the team types shown (with the all switch
// where the rule offers it), the position groups and sides, and whether loaned-out and
// unavailable players are hidden. Each click goes straight into the rule, which the panel
// does not own, and on to the filter panel, which tells the screen.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "widgets/container.h"

#include <cstdint>

class CHECK_BOX;
class EVENT;
class HIDE_PLAYER_FILTER_RULE;
class POSITION_FILTER_RULE;
class SQUAD_FILTER_RULE;
class TYPED_VALUE;

// What the three panels share: the layout's name and the 'valu' binding.
class SQUAD_RULE_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t rule_key = 0x72756C65u; // 'rule'

    // 'valu' written with a pointer binds that rule.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' gives the layout's name.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

protected:
    explicit SQUAD_RULE_PANEL(const char *layout) : layout(layout) {}
    virtual void bind(void *rule) = 0;
    // The check box of the id, looked up once; none when absent or of another kind.
    CHECK_BOX *box(int32_t slot, uint32_t id);
    // The box's click event: the action naming this panel.
    void set_click(WIDGET &widget, uint32_t action);

private:
    static constexpr int32_t slot_count = 7;
    const char *layout;
    CHECK_BOX *boxes[slot_count] = {};
    bool looked_up[slot_count] = {};
};

class SQUAD_FILTER_PANEL : public SQUAD_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x73716670u;    // 'sqfp'
    static constexpr uint32_t squads_id = 0x73716470u;     // 'sqdp'
    static constexpr uint32_t all_id = 0x616C6C73u;        // 'alls'
    static constexpr uint32_t all_action = 0x616C6C73u;    // 'alls'
    static constexpr uint32_t squad_action = 0x73716473u;  // 'sqds'
    static constexpr uint32_t index_key = 0x696E6478u;     // 'indx'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SQUAD_FILTER_PANEL::class_code, widget_category, "SQUAD_FILTER_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    SQUAD_FILTER_PANEL() : SQUAD_RULE_PANEL("squad filter") {}

    // Always false, so the action goes on to the filter panel.
    bool handle_action(uint32_t action, EVENT &event) override;
    // Binds the rule and builds a box per offered team type; the rule already bound
    // changes nothing.
    void set_rule(SQUAD_FILTER_RULE *new_rule);
    // The name of the team type of the bit; empty above 0x10000.
    static RAW_STRING get_team_type_name(uint32_t bit);

private:
    void bind(void *rule) override { set_rule(static_cast<SQUAD_FILTER_RULE *>(rule)); }
    WIDGET *all_switch();
    CONTAINER *squads();

    SQUAD_FILTER_RULE *rule = nullptr;
    WIDGET *switch_found = nullptr;
    CONTAINER *squads_found = nullptr;
    bool looked_up = false;
};

class POSITION_FILTER_PANEL : public SQUAD_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x70736670u; // 'psfp'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(POSITION_FILTER_PANEL::class_code, widget_category, "POSITION_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    POSITION_FILTER_PANEL() : SQUAD_RULE_PANEL("position filter") {}

    bool handle_action(uint32_t action, EVENT &event) override;
    void set_rule(POSITION_FILTER_RULE *new_rule);

private:
    void bind(void *rule) override { set_rule(static_cast<POSITION_FILTER_RULE *>(rule)); }

    POSITION_FILTER_RULE *rule = nullptr;
};

class HIDE_PLAYER_FILTER_PANEL : public SQUAD_RULE_PANEL
{
public:
    static constexpr uint32_t class_code = 0x68706670u;  // 'hpfp'
    static constexpr uint32_t loaned_id = 0x6C6E746Cu;   // 'lntl'
    static constexpr uint32_t loaned_action = 0x6C6E7472u; // 'lntr'
    static constexpr uint32_t unavailable_id = 0x756E6176u; // 'unav'
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(HIDE_PLAYER_FILTER_PANEL::class_code, widget_category, "HIDE_PLAYER_FILTER_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    HIDE_PLAYER_FILTER_PANEL() : SQUAD_RULE_PANEL("hide player filter") {}

    bool handle_action(uint32_t action, EVENT &event) override;
    void set_rule(HIDE_PLAYER_FILTER_RULE *new_rule);

private:
    void bind(void *rule) override { set_rule(static_cast<HIDE_PLAYER_FILTER_RULE *>(rule)); }

    HIDE_PLAYER_FILTER_RULE *rule = nullptr;
};

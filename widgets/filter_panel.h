// The editor of a filter: its name, its rules (the simple ones as their own small editors,
// the others as table rows), a choice of kinds to add, and delete and select-all buttons.
// Every change is announced by a 'filu' event; the panel follows the current screen's
// 'filt'. The filter is the caller's: the panel never deletes it.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class FILTER;
class FILTER_RULE;
class POPUP_BUTTON;
class TABLE;

class FILTER_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x66696C70u;   // 'filp'
    static constexpr uint32_t filter_key = 0x66696C74u;   // 'filt'
    static constexpr uint32_t rule_key = 0x72756C65u;     // 'rule'
    static constexpr uint32_t updated_type = 0x66696C75u; // 'filu'
    static constexpr uint32_t add_action = 0x61646472u;   // 'addr'
    static constexpr uint32_t delete_action = 0x64656C72u; // 'delr'
    static constexpr uint32_t select_action = 0x73656C72u; // 'selr'
    static constexpr uint32_t selection_action = 0x736C6472u; // 'sldr'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FILTER_PANEL::class_code, widget_category, "FILTER_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    FILTER_PANEL();

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'updg' naming 'filt' or 'allg' takes the current screen's filter.
    virtual bool update_from_screen(const EVENT &event);
    // 'filt' (a pointer) edits that filter.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'file' is "filter".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    FILTER *get_filter() const { return filter; }

private:
    void fill_rule_kinds();
    void show_filter_name();
    void list_rules();
    void update_controls();
    void post_update(FILTER_RULE *rule);

    CONTAINER *heading();
    WIDGET *name_widget();
    CONTAINER *simple_rules();
    TABLE *rules_table();
    POPUP_BUTTON *kinds_popup();
    POPUP_BUTTON *mode_popup();
    WIDGET *delete_button();
    WIDGET *select_button();
    // The child of the id of the type, looked up once found.
    template <class T> T *part(T *&held, uint32_t id);

    FILTER *filter = nullptr;
    CONTAINER *heading_line = nullptr;
    WIDGET *name = nullptr;
    CONTAINER *simple = nullptr;
    TABLE *table = nullptr;
    POPUP_BUTTON *kinds = nullptr;
    POPUP_BUTTON *mode = nullptr;
    WIDGET *delete_rule = nullptr;
    WIDGET *select_rules = nullptr;
};

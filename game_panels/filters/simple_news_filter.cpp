/*
 * Creates the news filter and its one rule type by code, and gives the rule its editing panel,
 * which works on the rule through a plain pointer, so the rule must stay alive while its panel can
 * still be clicked.
 */
#include "game_panels/filters/simple_news_filter.h"

#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "game_panels/filters/simple_news_filter_panel.h"
#include "widgets/container.h"
#include "widgets/widget.h"

PERSISTENT *SIMPLE_NEWS_FILTER::CLASS_INFO::create() const
{
    return new SIMPLE_NEWS_FILTER;
}

const PERSISTANT_CLASS_INFO &SIMPLE_NEWS_FILTER::get_static_class_info()
{
    // Built on the first call and kept for good, so the reference stays valid even during program
    // shutdown.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_RULE *SIMPLE_NEWS_FILTER::create_rule(uint32_t rule_type) const
{
    return rule_type == SIMPLE_NEWS_FILTER_RULE::rule_type ? new SIMPLE_NEWS_FILTER_RULE : nullptr;
}

WIDGET *SIMPLE_NEWS_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    WIDGET *panel = container.create_child(SIMPLE_NEWS_FILTER_PANEL::class_code, properties);
    if (panel)
        panel->set_property(SIMPLE_NEWS_FILTER_PANEL::value_key, TYPED_VALUE::construct_pointer(this));
    return panel;
}

namespace {

const CLASS_INFO_ENTRY entered_simple_news_filter(class_entry_kinds::filters,
                                                  &SIMPLE_NEWS_FILTER::get_static_class_info, 3);

} // namespace

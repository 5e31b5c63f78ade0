#include "screen_framework/widget_xml_parser.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "widgets/widget.h"

WIDGET *create_widget(uint32_t class_code, const PROPERTY_LIST &properties)
{
    PERSISTENT *made = create_persistent(class_code, widget_category);
    if (!made)
        return nullptr;
    WIDGET *widget = dynamic_cast<WIDGET *>(made);
    if (!widget) {
        // A class registered as a widget that is none.
        delete made;
        return nullptr;
    }
    widget->set_properties(properties);
    // The widget is not yet told it is new: widgets take no events so far.
    return widget;
}

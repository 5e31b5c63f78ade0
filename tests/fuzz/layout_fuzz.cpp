// A layout file from outside: the input parsed as a layout, then built into a widget tree
// with the toolkit's classes and a container class of the target's own.
//
// Beyond not crashing: a layout that fails is reported and leaves an empty record; the
// widget records nest no deeper than the parser's limit; building from the record adds no
// more widgets to the root than the record names there. The tree built is then initialised
// and laid out, so that the attachments run with the settings the input gives them.
#include "fuzz_support.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <memory>

namespace {

constexpr uint32_t cont_key = 0x636F6E74u; // 'cont'

class FUZZ_CONTAINER : public CONTAINER
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(0x66636E74u, widget_category, "FUZZ_CONTAINER") {} // 'fcnt'
        PERSISTENT *create() const override { return new FUZZ_CONTAINER; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }
};

// The depth of the widget records below this one, and how many there are.
int32_t walk(const PROPERTY_LIST &record, int32_t &count)
{
    if (!record.has_property(cont_key))
        return 0;
    const TYPED_LIST &children = record.get_value(cont_key).get_typed_list();
    int32_t deepest = 0;
    for (int32_t i = 0; i < children.get_count(); ++i) {
        ++count;
        const int32_t d = walk(children.value_at(i).get_property_list(), count);
        deepest = d > deepest ? d : deepest;
    }
    return deepest + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const bool registered = [] {
        register_toolkit_classes();
        FUZZ_CONTAINER::get_static_class_info();
        return true;
    }();
    (void)registered;
    if (size > static_cast<size_t>(XML_PARSER::max_document_size))
        return 0;

    const int32_t reports_before = fuzz::get_report_count();
    WIDGET_XML_PARSER parser;
    parser.set_file_name(RAW_STRING("fuzz"));
    const bool parsed = parser.parse(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    fuzz::check(parsed || fuzz::get_report_count() > reports_before, "a layout that fails is reported");
    const PROPERTY_LIST &record = parser.get_result();
    int32_t named = 0;
    fuzz::check(walk(record, named) <= WIDGET_XML_PARSER::max_depth, "widget records nest no deeper than the limit");

    // Some widgets make children of their own, so only the root's are counted.
    FUZZ_CONTAINER root;
    int32_t top_level = 0;
    if (record.has_property(cont_key)) {
        const TYPED_LIST &children = record.get_value(cont_key).get_typed_list();
        top_level = children.get_count();
        for (int32_t i = 0; i < children.get_count(); ++i)
            if (WIDGET *child = create_widget_from_record(children.value_at(i).get_property_list()))
                root.add_child(child, true, -1);
    }
    fuzz::check(root.count_children() <= top_level, "no more widgets are built than the record names");
    root.set_rectangle(RECTANGLE(0, 0, 800, 600));
    root.send_init();
    EVENT layout(WIDGET::layout_type, 5);
    layout.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(WIDGET_FLAGS::visible));
    root.post_event(layout);
    return 0;
}

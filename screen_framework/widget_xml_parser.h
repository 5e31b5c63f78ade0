// Layout files and the widgets built from them.
//
// A layout file is an XML document whose root is "screen" or "container" (handled alike).
// It parses into a layout record, a tree of property lists: the root's 'prop' (the root's
// attributes and values), 'cont' (its widget records) and 'atch' (its attachment
// records); a widget record holds 'kind', 'prop' and its own 'cont' and 'atch'. Element
// names are compared without case; attribute names become keys by the four-character
// rule, and attribute values stay text until a widget reads them.
#pragma once

#include "foundation/property_list.h"
#include "foundation/stack.h"
#include "foundation/typed_list.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/xml_parser.h"

#include <cstdint>
#include <memory>

class CONTAINER;
class SYMBOL;
class WIDGET;

// One open element of a layout: what its values, text and children go to.
class WIDGET_XML_CONTEXT
{
public:
    explicit WIDGET_XML_CONTEXT(uint32_t code) : code(code) {}

    // 'unkn' (ignored, or the root), 'widg', 'atch', 'rcrd' or 'list'.
    uint32_t code;
    std::unique_ptr<PROPERTY_LIST> widget_record;
    std::unique_ptr<PROPERTY_LIST> attachment_record;
    // Made on the first child and the first attachment.
    std::unique_ptr<TYPED_LIST> children;
    std::unique_ptr<TYPED_LIST> attachments;
    PROPERTY_LIST properties;
    TYPED_LIST values;
};

class WIDGET_XML_PARSER : public XML_PARSER
{
public:
    // Elements deeper than this are ignored with everything inside them, and reported
    // once, so the builders' walk over the record stays bounded.
    static constexpr int32_t max_depth = 64;

    enum : uint32_t
    {
        screen_code = 0x7363726Eu,     // 'scrn'
        container_code = 0x70616E6Cu,  // 'panl'
        widget_code = 0x77696467u,     // 'widg'
        attachment_code = 0x61746368u, // 'atch'
        properties_code = 0x70726F70u, // 'prop'
        // The value elements are the property documents' own.
        record_code = PROPERTY_PARSER::record_code,
        list_code = PROPERTY_PARSER::list_code,
        unknown_code = PROPERTY_PARSER::unknown_code,
    };

    WIDGET_XML_PARSER();
    // Destroys every context still open.
    ~WIDGET_XML_PARSER() override;

    // The root record: empty until the root element closes.
    const PROPERTY_LIST &get_result() const { return result; }

    // Names compared without regard to case; 'unkn' for a name of no element.
    static uint32_t element_code(const char *name);

protected:
    void start_element(const char *name, const char **attributes) override;
    void end_element(const char *name) override;
    void character_data(const char *text, int32_t length) override;
    // The warning "XML parsing error!" with the line and the layout's name.
    void report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) override;

private:
    WIDGET_XML_CONTEXT *top() const;
    void start_value(uint32_t code, const char **attributes);
    // Where a finished value goes: appended to an open list, else under its key.
    void hand_to_top(uint32_t key, const TYPED_VALUE &value, bool into_list);
    void end_root();
    // The record's 'prop', 'cont' and 'atch' from a finished context.
    static void finish_record(PROPERTY_LIST &record, const WIDGET_XML_CONTEXT &context);

    STACK<WIDGET_XML_CONTEXT *, int16_t, 5> contexts;
    PROPERTY_LIST result;
    // Open elements, the root counted; past max_depth how deep inside the ignored one.
    int32_t depth = 0;
    int32_t ignored_depth = 0;
    bool depth_reported = false;
};

// The one way to make a widget by class code: a widget of the class in the category
// 'widg' with the properties applied, then told it is new ('new ', flags 4), or null for
// a code no widget class has.
WIDGET *create_widget(uint32_t class_code, const PROPERTY_LIST &properties);
// The same with no properties applied.
WIDGET *create_widget_by_code(uint32_t class_code);
// A widget from a widget record, told it is new before its properties, with its
// attachments and children; null without 'kind' or for a code no class has.
WIDGET *create_widget_from_record(const PROPERTY_LIST &record);
// Fills the container from the layout of that name and answers it; without a container a
// new widget is built from the root record. Null when no layout text carries the name.
WIDGET *build_container_from_record(const SYMBOL &name, CONTAINER *container);

// The root record of the layout of that resource name, kept on the name as '!xml' (parsed
// once while XML caching is on); null when no layout text carries the name. A layout that
// does not parse is reported and leaves an empty record.
const PROPERTY_LIST *parse_layout(const SYMBOL &name);

// Makes sure every class record of the toolkit is in the class list, in the toolkit's
// order; a record in the list already is not added again.
void register_toolkit_classes();

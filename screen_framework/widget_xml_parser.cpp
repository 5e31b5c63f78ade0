/*
 * Reads XML layouts into property records and builds live widgets from them. The parser keeps a
 * stack of contexts: start_element() pushes one for an element that can hold others, values reach
 * the top one through hand_to_top(), and end_element() pops it and passes what it gathered to the
 * one below, until end_root() makes the result. parse_layout() runs a parser over a symbol's text
 * and stores the result on that symbol. build_container_from_record() then hands the record to
 * fill_widget(), which makes attachments and children, calling itself through
 * create_widget_from_record() for each level of the tree.
 */
#include "screen_framework/widget_xml_parser.h"

#include "foundation/class_info.h"
#include "foundation/symbol.h"
#include "foundation/typed_value.h"
#include "game_panels/action_button.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"
#include "widgets/arrange_attachment.h"
#include "widgets/attachment.h"
#include "widgets/autosize_attachment.h"
#include "widgets/background.h"
#include "widgets/bordered_box.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/check_box.h"
#include "widgets/column_heading.h"
#include "widgets/container.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/edit_control.h"
#include "widgets/event.h"
#include "widgets/fill_space_attachment.h"
#include "widgets/filter_panel.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/graph.h"
#include "widgets/icon_button.h"
#include "widgets/label.h"
#include "widgets/line.h"
#include "widgets/list_box.h"
#include "widgets/modal_menu.h"
#include "widgets/modal_sheet.h"
#include "widgets/multi_box.h"
#include "widgets/number_cell.h"
#include "widgets/offset_parent_attachment.h"
#include "widgets/picture.h"
#include "widgets/pitch.h"
#include "widgets/plus_minus_button.h"
#include "widgets/popup_button.h"
#include "widgets/progress_bar.h"
#include "widgets/scroll_bar.h"
#include "widgets/scrolling_box.h"
#include "widgets/selection_list.h"
#include "widgets/stick_to_object_attachment.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/tab_strip.h"
#include "widgets/table.h"
#include "widgets/text.h"
#include "widgets/ticker.h"
#include "widgets/titlebar_panel.h"
#include "widgets/widget.h"

namespace {

// These four make up a widget's record: the class code, the properties, the list of children and
// the list of attachments. The parser writes them and fill_widget() reads them, so both sides must
// agree on them.
constexpr uint32_t kind_key = 0x6B696E64u;        // 'kind'
constexpr uint32_t prop_key = 0x70726F70u;        // 'prop'
constexpr uint32_t cont_key = 0x636F6E74u;        // 'cont'
constexpr uint32_t atch_key = 0x61746368u;        // 'atch'
constexpr uint32_t id_key = 0x69642020u;          // 'id  '
// Differs from id_key in its letter case alone, which makes it a separate key. Records and lists
// carry their name under this one.
constexpr uint32_t record_id_key = 0x49442020u;   // 'ID  '
constexpr uint32_t text_key = 0x74657874u;        // 'text'
constexpr uint32_t value_key = 0x76616C75u;       // 'valu'
constexpr uint32_t name_key = 0x6E616D65u;        // 'name'
constexpr uint32_t priority_key = 0x7072696Fu;    // 'prio'
// A symbol must have this property for parse_layout() to look at it; the parsed result is then
// kept on the same symbol under layout_key.
constexpr uint32_t layout_text_key = 0x2E786D6Cu; // '.xml'
constexpr uint32_t layout_key = 0x21786D6Cu;      // '!xml'

// Several names may share a code, as layout and attachment do, and are then treated alike.
struct ELEMENT_NAME
{
    const char *name;
    uint32_t code;
};

// The names a layout adds to those of property documents.
const ELEMENT_NAME layout_element_names[] = {
    {"screen", WIDGET_XML_PARSER::screen_code},         {"container", WIDGET_XML_PARSER::container_code},
    {"widget", WIDGET_XML_PARSER::widget_code},         {"layout", WIDGET_XML_PARSER::attachment_code},
    {"attachment", WIDGET_XML_PARSER::attachment_code}, {"properties", WIDGET_XML_PARSER::properties_code},
};

void append_text(PROPERTY_LIST &properties, const RAW_STRING &piece)
{
    // Read, joined and set back, so text broken up by child elements gathers in one property in
    // document order.
    RAW_STRING joined = properties.get_value(text_key).get_string();
    joined.append(piece);
    properties.set_value(text_key, TYPED_VALUE::construct_string(joined));
}

void append_record(std::unique_ptr<TYPED_LIST> &list, const PROPERTY_LIST &record)
{
    // The list is made with its first entry, so a null list means there were none and
    // finish_record() leaves its key out.
    if (!list)
        list = std::make_unique<TYPED_LIST>();
    list->add_copy(TYPED_VALUE::construct_property_list(record));
}

// Applies a record in a fixed order: the widget's own properties, then its attachments, then its
// children, so a child joins a container that is already set up. Each of the three parts may be
// missing from the record.
void fill_widget(WIDGET &widget, const PROPERTY_LIST &record)
{
    if (record.has_property(prop_key))
        widget.set_properties(record.get_value(prop_key).get_property_list());
    if (record.has_property(atch_key)) {
        const TYPED_LIST &attachments = record.get_value(atch_key).get_typed_list();
        for (int32_t i = 0; i < attachments.get_count(); ++i) {
            const PROPERTY_LIST &entry = attachments.value_at(i).get_property_list();
            if (!entry.has_property(kind_key))
                continue;
            PERSISTENT *made = create_persistent(entry.get_value(kind_key).get_unsigned_long(), attachment_category);
            auto *attachment = dynamic_cast<ATTACHMENT *>(made);
            if (!attachment) {
                // Something was made that is not an attachment, or nothing was made at all;
                // deleting null does nothing.
                delete made;
                continue;
            }
            // Stays 0 for an attachment without properties.
            int32_t priority = 0;
            if (entry.has_property(prop_key)) {
                const PROPERTY_LIST &properties = entry.get_value(prop_key).get_property_list();
                attachment->set_properties(properties);
                priority = properties.get_value(priority_key).get_long();
            }
            // Only the sign of the priority is passed on: -1 and 0 give true, 1 gives false.
            widget.attach(attachment, priority <= 0);
        }
    }
    if (!record.has_property(cont_key))
        return;
    // Children of a widget that holds none are not built.
    auto *container = dynamic_cast<CONTAINER *>(&widget);
    if (!container)
        return;
    const TYPED_LIST &children = record.get_value(cont_key).get_typed_list();
    for (int32_t i = 0; i < children.get_count(); ++i) {
        // The child comes back with its own attachments and children already in place, or null
        // when its record has no kind or its class could not be made.
        WIDGET *child = create_widget_from_record(children.value_at(i).get_property_list());
        if (!child)
            continue;
        if (!container->add_child(child, true, -1)) {
            // A refused child still belongs to this function, so it is deleted here.
            delete child;
            continue;
        }
        // Comes after the child's own properties were set, and only for a child the container has
        // taken.
        container->apply_default_child_properties(*child);
    }
}

// The record of a class built on first use, added to the class list when it is not there.
void ensure_registered(const PERSISTANT_CLASS_INFO &record)
{
    // Compares addresses, not codes: another record found under the same code and category does
    // not count as this one. The cast is needed because the classes hand out const records and
    // register_class() takes a plain pointer.
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
}

} // namespace

WIDGET_XML_PARSER::WIDGET_XML_PARSER()
{
    // The bottom context stands for the root element and gathers its attributes, values, children
    // and attachments. Its unknown_code makes character_data() drop text placed directly in the
    // root.
    contexts.push(new WIDGET_XML_CONTEXT(unknown_code));
}

WIDGET_XML_PARSER::~WIDGET_XML_PARSER()
{
    // A complete document has its last context taken by end_root(); what a broken-off one leaves
    // on the stack is deleted here.
    while (contexts.get_count() > 0)
        delete contexts.pop();
}

uint32_t WIDGET_XML_PARSER::element_code(const char *name)
{
    // Searched first, so a layout's own names win over equal ones of property documents.
    for (const ELEMENT_NAME &entry : layout_element_names)
        if (xml_name_equals(name, entry.name))
            return entry.code;
    const uint32_t code = xml_value_element_code(name);
    // Points and unsigned numbers are the list writer's, not a layout's.
    if (xml_name_equals(name, "point") || xml_name_equals(name, "unsigned"))
        return unknown_code;
    return code;
}

WIDGET_XML_CONTEXT *WIDGET_XML_PARSER::top() const
{
    // Null once end_root() has taken the root context, which is why callers test it before use.
    return contexts.get_count() > 0 ? contexts.get(contexts.get_count() - 1) : nullptr;
}

void WIDGET_XML_PARSER::hand_to_top(uint32_t key, const TYPED_VALUE &value, bool into_list)
{
    WIDGET_XML_CONTEXT *context = top();
    if (!context)
        return;
    // Inside a list the value becomes the next entry and its key is not used; in any other element
    // the key names the property it sets.
    if (into_list && context->code == list_code)
        context->values.add_copy(value);
    else
        context->properties.set_value(key, value);
}

void WIDGET_XML_PARSER::start_element(const char *name, const char **attributes)
{
    // An element past the limit is only counted, and so is everything inside it, while depth and
    // the stack stay as they are. At the limit a start tag makes ignored_depth 1 and its child
    // makes it 2; their two end tags bring it back to 0, and parsing goes on as before.
    if (ignored_depth > 0 || depth >= max_depth) {
        if (ignored_depth == 0 && !depth_reported) {
            depth_reported = true;
            report_parse_error(RAW_STRING("elements nested too deeply"), RAW_STRING(), get_current_line());
        }
        ++ignored_depth;
        return;
    }
    ++depth;
    const uint32_t code = element_code(name);
    switch (code) {
    case widget_code:
    case attachment_code: {
        // Takes its real code only when a kind is given. Without one the element makes no record
        // and its text is dropped, but the context is pushed all the same, because end_element()
        // will pop one for this name.
        auto *context = new WIDGET_XML_CONTEXT(unknown_code);
        add_xml_attributes(context->properties, attributes);
        if (context->properties.has_property(kind_key)) {
            // The kind's text read by the rule of attribute names: "abtn" or a number.
            const uint32_t kind = xml_key_of(context->properties.get_value(kind_key).get_string().get_text());
            auto record = std::make_unique<PROPERTY_LIST>(kind_key, TYPED_VALUE::construct_unsigned_long(kind));
            context->code = code;
            (code == widget_code ? context->widget_record : context->attachment_record) = std::move(record);
        }
        contexts.push(context);
        return;
    }
    case record_code:
    case list_code: {
        auto *context = new WIDGET_XML_CONTEXT(code);
        add_xml_attributes(context->properties, attributes);
        // The id attribute is copied to the key under which end_element() looks for the name that
        // the finished value gets in its parent.
        if (context->properties.has_property(id_key))
            context->properties.set_value(record_id_key, context->properties.get_value(id_key));
        contexts.push(context);
        return;
    }
    case screen_code:
    case container_code:
        // Below the root as well: its attributes go to the enclosing element.
        if (top())
            add_xml_attributes(top()->properties, attributes);
        return;
    case PROPERTY_PARSER::return_code:
        // Adds a line break to the enclosing text and pushes no context, so its end tag must not
        // pop one. As in character_data(), a context with unknown_code takes no text.
        if (top() && top()->code != unknown_code)
            append_text(top()->properties, RAW_STRING("\n"));
        return;
    case unknown_code:
        // Gives an unrecognised element a context of its own, which gathers whatever is inside,
        // widgets included, and is thrown away at its end tag. Without it those contents would
        // land in the enclosing element.
        contexts.push(new WIDGET_XML_CONTEXT(unknown_code));
        return;
    case properties_code:
        // Pushes nothing, so the values inside go straight to the enclosing widget or attachment.
        return;
    default:
        // A value is complete in its start tag, since it is read from the attributes alone;
        // end_element() has nothing to do for it.
        start_value(code, attributes);
        return;
    }
}

void WIDGET_XML_PARSER::start_value(uint32_t code, const char **attributes)
{
    switch (code) {
    case PROPERTY_PARSER::string_code:
    case PROPERTY_PARSER::flags_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(text_key, attributes);
        // Without a value attribute no property is set, so the widget keeps what it had rather
        // than getting an empty string.
        if (scratch.has_property(value_key))
            hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_string(scratch.get_value(value_key).get_string()),
                        true);
        return;
    }
    case PROPERTY_PARSER::integer_code:
    case PROPERTY_PARSER::real_code: {
        // Appended inside a list like every other value, not lost with the list's own
        // properties.
        const PROPERTY_LIST scratch = xml_scratch_list(value_key, attributes);
        if (scratch.has_property(value_key))
            hand_to_top(xml_key_in(scratch), scratch.get_value(value_key), true);
        return;
    }
    case PROPERTY_PARSER::boolean_code:
    case PROPERTY_PARSER::true_code:
    case PROPERTY_PARSER::false_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(value_key, attributes);
        // The elements for true and false carry the value in their name and ignore any value
        // attribute; only the boolean element reads it.
        const bool truth = code == PROPERTY_PARSER::true_code || (code == PROPERTY_PARSER::boolean_code && scratch.get_value(value_key).get_bool());
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_bool(truth), true);
        return;
    }
    case PROPERTY_PARSER::rectangle_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(PROPERTY_PARSER::rectangle_code, attributes);
        hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_rectangle(read_xml_rectangle(scratch, false)), true);
        return;
    }
    case PROPERTY_PARSER::colour_code: {
        const PROPERTY_LIST scratch = xml_scratch_list(PROPERTY_PARSER::colour_code, attributes);
        // A colour given by name is passed on as a string under its key; one given by its parts
        // becomes a colour value. Code reading such a property must be ready for both types.
        if (scratch.has_property(name_key))
            hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_string(scratch.get_value(name_key).get_string()),
                        true);
        else
            hand_to_top(xml_key_in(scratch), TYPED_VALUE::construct_colour(COLOUR(read_xml_colour(scratch, false))),
                        true);
        return;
    }
    default:
        return;
    }
}

// Used for a widget and for the root alike. The properties are set even when they are empty, while
// children and attachments get a key only when there are some, so readers must ask for those two
// keys first.
void WIDGET_XML_PARSER::finish_record(PROPERTY_LIST &record, const WIDGET_XML_CONTEXT &context)
{
    record.set_value(prop_key, TYPED_VALUE::construct_property_list(context.properties));
    if (context.children)
        record.set_value(cont_key, TYPED_VALUE::construct_typed_list(*context.children));
    if (context.attachments)
        record.set_value(atch_key, TYPED_VALUE::construct_typed_list(*context.attachments));
}

void WIDGET_XML_PARSER::end_element(const char *name)
{
    // Undoes the counting in start_element() before depth is touched, so an ignored element lowers
    // ignored_depth and nothing else.
    if (ignored_depth > 0) {
        --ignored_depth;
        return;
    }
    --depth;
    const uint32_t code = element_code(name);
    if (code == screen_code || code == container_code) {
        // A screen or container nested in the root leaves depth above 0 here, so only the
        // outermost one finishes the result.
        if (depth == 0)
            end_root();
        return;
    }
    // These are the codes for which start_element() pushes a context. The two lists must stay
    // matched: a pop for any other element would take the context of the element around it.
    if (code != widget_code && code != attachment_code && code != record_code && code != list_code &&
        code != unknown_code)
        return;
    // The root context is only closed by the root element.
    if (contexts.get_count() <= 1)
        return;
    // Owned from here on, so each return below frees it. At least one context is left under it, so
    // below is not null.
    std::unique_ptr<WIDGET_XML_CONTEXT> context(contexts.pop());
    WIDGET_XML_CONTEXT *below = top();
    switch (code) {
    case widget_code:
        if (context->widget_record) {
            finish_record(*context->widget_record, *context);
            // An inner widget ends before the one around it, so its record is complete, with its
            // own children, when it is copied into the list below. Appending keeps the children in
            // document order.
            append_record(below->children, *context->widget_record);
        }
        return;
    case attachment_code:
        if (context->attachment_record) {
            context->attachment_record->set_value(prop_key, TYPED_VALUE::construct_property_list(context->properties));
            append_record(below->attachments, *context->attachment_record);
        }
        return;
    case record_code:
        // A record or list ends as a single value of the element around it: a property named by
        // its id, or the next entry if that element is a list.
        hand_to_top(context->properties.get_value(record_id_key).get_unsigned_long(),
                    TYPED_VALUE::construct_property_list(context->properties), true);
        return;
    case list_code:
        hand_to_top(context->properties.get_value(record_id_key).get_unsigned_long(),
                    TYPED_VALUE::construct_typed_list(context->values), true);
        return;
    default:
        return;
    }
}

void WIDGET_XML_PARSER::end_root()
{
    // Any other count means that an element was left unclosed or that the root was taken before;
    // the result then stays as it was.
    if (contexts.get_count() != 1)
        return;
    // With the stack now empty, top() gives null and later text or values are dropped.
    std::unique_ptr<WIDGET_XML_CONTEXT> root(contexts.pop());
    // Needed because finish_record() sets children and attachments only when there are some, so
    // old ones would otherwise remain.
    result.clear();
    finish_record(result, *root);
}

void WIDGET_XML_PARSER::character_data(const char *text, int32_t length)
{
    WIDGET_XML_CONTEXT *context = top();
    if (!context || context->code == unknown_code || length <= 0 || ignored_depth > 0)
        return;
    // Each piece is trimmed and then given one space, so the pieces one and two join as "one two "
    // with a space at the end. White space between elements trims to nothing and adds no text.
    RAW_STRING piece(text, length);
    piece.trim_left();
    piece.trim_right();
    if (piece.is_empty())
        return;
    piece.append_char(' ');
    append_text(context->properties, piece);
}

void WIDGET_XML_PARSER::report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line)
{
    show_parse_warning(error_text, context, line);
}

namespace {

// A widget of the class, told it is new once the properties (if any) are applied.
WIDGET *make_widget(uint32_t class_code, const PROPERTY_LIST *properties)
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
    if (properties)
        widget->set_properties(*properties);
    // Posted last, so whatever handles it finds the given properties in place. The widget is in no
    // container yet at this point.
    EVENT told(WIDGET::new_type, EVENT::no_bubbling_flag);
    widget->post_event(told);
    return widget;
}

} // namespace

WIDGET *create_widget_by_code(uint32_t class_code)
{
    return make_widget(class_code, nullptr);
}

WIDGET *create_widget(uint32_t class_code, const PROPERTY_LIST &properties)
{
    return make_widget(class_code, &properties);
}

WIDGET *create_widget_from_record(const PROPERTY_LIST &record)
{
    if (!record.has_property(kind_key))
        return nullptr;
    // Made without properties, so the new event is posted before fill_widget() applies those of
    // the record. create_widget() does it the other way round, which matters to a class that reads
    // its properties when told it is new.
    WIDGET *widget = create_widget_by_code(record.get_value(kind_key).get_unsigned_long());
    if (widget)
        fill_widget(*widget, record);
    return widget;
}

// With a container given, the layout's properties, attachments and children are added to it and
// the same pointer comes back. With null, a new widget is made from the record instead. The result
// is null when the symbol has no layout text, and a given container is then left untouched.
WIDGET *build_container_from_record(const SYMBOL &name, CONTAINER *container)
{
    const PROPERTY_LIST *record = parse_layout(name);
    if (!record)
        return nullptr;
    if (!container)
        return create_widget_from_record(*record);
    fill_widget(*container, *record);
    return container;
}

// Returns a pointer to the list stored on the symbol, not a copy: callers must not delete it, and
// a later parse of the same symbol sets that property anew. Null means only that the symbol has no
// layout text; a text that could not be read gives an empty list.
const PROPERTY_LIST *parse_layout(const SYMBOL &name)
{
    if (!name.has_property(layout_text_key))
        return nullptr;
    // With caching off the stored result is passed over, and each call parses the text and stores
    // it again.
    if (is_xml_caching_on() && name.has_property(layout_key))
        return &name.get_property(layout_key).get_property_list();
    if (TEXT_RESOURCE_IMP *text = get_text(name)) {
        const char *bytes = nullptr;
        int32_t size = 0;
        text->get_data(bytes, size);
        WIDGET_XML_PARSER parser;
        parser.set_file_name(name.get_name());
        // An empty layout would build a screen or panel with nothing in it, unexplained.
        if (bytes && size > 0)
            parser.parse(bytes, size);
        else
            report_damaged_text(name, "is empty.");
        // The name is const here, so the property is set through a copy of the symbol. The last
        // line reads it back through the name itself, which relies on both sharing their
        // properties.
        SYMBOL(name).set_property(layout_key, TYPED_VALUE::construct_property_list(parser.get_result()));
        // Released only now, because the parser was reading the resource's bytes until this point.
        text->release();
    } else {
        // Unreadable (and reported): kept as an empty layout, so it is told of once while
        // layouts are cached.
        SYMBOL(name).set_property(layout_key, TYPED_VALUE::construct_property_list(PROPERTY_LIST()));
    }
    return &name.get_property(layout_key).get_property_list();
}

// PLUS_MINUS_BUTTON appears with several records, for plus, minus and each of its four steps, so
// one C++ type can stand for more than one class code. A new toolkit class needs its record added
// here to be registered by this function.
void register_toolkit_classes()
{
    // The toolkit's classes in their fixed order.
    const PERSISTANT_CLASS_INFO *records[] = {
        &ACTION_BUTTON::get_static_class_info(),
        &BACKGROUND::get_static_class_info(),
        &BORDERED_BOX::get_static_class_info(),
        &BUTTON::get_static_class_info(),
        &CHECK_BOX::get_static_class_info(),
        &COLLAPSABLE_BOX::get_static_class_info(),
        &COLUMN_HEADING::get_static_class_info(),
        &EDIT_BOX::get_static_class_info(),
        &EDIT_CONTROL::get_static_class_info(),
        &FILTER_PANEL::get_static_class_info(),
        &GRAPH::get_static_class_info(),
        &GROUP_BOX::get_static_class_info(),
        &ICON_BUTTON::get_static_class_info(),
        &LABEL::get_static_class_info(),
        &LEFT_RIGHT_LIST::get_static_class_info(),
        &LINE::get_static_class_info(),
        &LIST_BOX::get_static_class_info(),
        &MENU::get_static_class_info(),
        &MODAL_MENU::get_static_class_info(),
        &MODAL_SHEET::get_static_class_info(),
        &MULTI_BOX::get_static_class_info(),
        &NUMBER_CELL::get_static_class_info(),
        &OPTION_BUTTON::get_static_class_info(),
        &PICTURE::get_static_class_info(),
        &PITCH::get_static_class_info(),
        &PITCH_WITH_PLAYERS::get_static_class_info(),
        &PLAIN_BOX::get_static_class_info(),
        &PLUS_MINUS_BUTTON::get_static_class_info(),
        &POPUP_BUTTON::get_static_class_info(),
        &POPUP_WITH_LABEL::get_static_class_info(),
        &POSSESSION_BAR::get_static_class_info(),
        &PROGRESS_BAR::get_static_class_info(),
        &RADIO_BUTTON::get_static_class_info(),
        &SCROLL_BAR::get_static_class_info(),
        &SCROLLING_BOX::get_static_class_info(),
        &SELECTION_LIST::get_static_class_info(),
        &SUBSECTION_BOX::get_static_class_info(),
        &TABLE::get_static_class_info(),
        &TAB_STRIP::get_static_class_info(),
        &TEXT::get_static_class_info(),
        &TICKER::get_static_class_info(),
        &TITLEBAR_PANEL::get_static_class_info(),
        &TITLED_BOX::get_static_class_info(),
        &TOGGLE_BUTTON::get_static_class_info(),
        &UP_DOWN_LIST::get_static_class_info(),
        &ARRANGE_HORIZONTAL_ATTACHMENT::get_static_class_info(),
        &ARRANGE_ITEMS_ATTACHMENT::get_static_class_info(),
        &ARRANGE_VERTICAL_ATTACHMENT::get_static_class_info(),
        &AUTOSIZE_ATTACHMENT::get_static_class_info(),
        &CENTRE_IN_PARENT_ATTACHMENT::get_static_class_info(),
        &FILL_SPACE_ATTACHMENT::get_static_class_info(),
        &FIT_CHILDREN_ATTACHMENT::get_static_class_info(),
        &IS_NUMBER_ATTACHMENT::get_static_class_info(),
        &LEGAL_FILENAME_ATTACHMENT::get_static_class_info(),
        &MAX_LENGTH_ATTACHMENT::get_static_class_info(),
        &OFFSET_PARENT_ATTACHMENT::get_static_class_info(),
        &STICK_TO_OBJECT_ATTACHMENT::get_static_class_info(),
        &STICK_TO_SIDES_ATTACHMENT::get_static_class_info(),
        &PLUS_MINUS_BUTTON::get_plus_class_info(),
        &PLUS_MINUS_BUTTON::get_minus_class_info(),
        PLUS_MINUS_BUTTON::get_step_class_info(PLUS_MINUS_BUTTON::right_code),
        PLUS_MINUS_BUTTON::get_step_class_info(PLUS_MINUS_BUTTON::left_code),
        PLUS_MINUS_BUTTON::get_step_class_info(PLUS_MINUS_BUTTON::down_code),
        PLUS_MINUS_BUTTON::get_step_class_info(PLUS_MINUS_BUTTON::up_code),
        &SELECTION_LIST::SELECTION_POPUP::get_static_class_info(),
    };
    // Records that are already listed are left alone, so a second call adds nothing for them.
    for (const PERSISTANT_CLASS_INFO *record : records)
        ensure_registered(*record);
}

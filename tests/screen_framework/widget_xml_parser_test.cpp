// Layout files: the records the parser makes of them, the cache on the layout's name, and
// the widget trees built from the records.
#include "screen_framework/widget_xml_parser.h"

#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/symbol.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "recording_widgets.h"
#include "report_capture.h"
#include "resource_fixture.h"
#include "text_helpers.h"
#include "widgets/attachment.h"
#include "widgets/container.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each text gets a fresh parser and does not go through the cache on layout names. The file name
// is set only so that error reports have something to call the text.
PROPERTY_LIST parse(const std::string &text)
{
    WIDGET_XML_PARSER parser;
    parser.set_file_name(RAW_STRING("test"));
    parser.parse(text.data(), static_cast<int32_t>(text.size()));
    return parser.get_result();
}

// The properties of the first widget of the root.
PROPERTY_LIST first_widget(const PROPERTY_LIST &root)
{
    // The root keeps its child widgets as a list under 'cont', and each child is a record whose
    // properties lie under 'prop'.
    const TYPED_LIST &children = root.get_value(code("cont")).get_typed_list();
    // With no child the answer is an empty list, so a table entry that makes no widget shows up as
    // "(none)" and not as a bad index.
    if (children.get_count() == 0)
        return PROPERTY_LIST();
    return children.value_at(0).get_property_list().get_value(code("prop")).get_property_list();
}

// This overload reads any value as text, numbers included: an integer item 3 comes out as "3".
std::string text_of(const TYPED_VALUE &value)
{
    const RAW_STRING s = value.get_string();
    return std::string(s.get_text(), static_cast<size_t>(s.get_length()));
}

} // namespace

// The table of the format's readings: each widget's content, and the key and text of the
// value it leaves.
TEST(WidgetXmlParser, ReadsValuesByTheirRules)
{
    // Names shrink to four characters, so "width" and "widt" share a key and the later one wins;
    // upper and lower case stay apart, as "Left" shows. Each run of text gains a space at its end,
    // giving "Hello \nWorld ", while a run of blanks alone adds nothing.
    const struct
    {
        const char *inside;   // attributes and content of a widget of kind 'labl'
        uint32_t key;
        const char *expected; // the value's text, "(none)" for no value under the key
    } cases[] = {
        {"Left=\"1\" left=\"2\"", code("Left"), "1"},
        {"width=\"7\"", code("widt"), "7"},
        {"width=\"7\" widt=\"8\"", code("widt"), "8"},
        // XML names cannot start with a digit: numeric keys come from ids.
        {"><string id=\"42\" value=\"x\"/></widget", 42u, "x"},
        {"><string id=\"0x74657874\" value=\"hex\"/></widget", code("text"), "hex"},
        {"><string id=\"titl\" value=\"a\"/><string id=\"titl\" value=\"b\"/></widget", code("titl"), "b"},
        {"><string id=\"titl\">Hello</string></widget", code("titl"), "(none)"},
        {"><string id=\"titl\">Hello</string></widget", code("text"), "Hello "},
        {">Hello<return/>World</widget", code("text"), "Hello \nWorld "},
        {">  <Return/> </widget", code("text"), "\n"},
        {"><integer id=\"sizx\" value=\"12\"/></widget", code("sizx"), "12"},
        {"><colour id=\"bcol\" name=\"white\"/></widget", code("bcol"), "white"},
        {"><unknown><string id=\"titl\" value=\"a\"/></unknown></widget", code("titl"), "(none)"},
        {"><properties><string id=\"titl\" value=\"p\"/></properties></widget", code("titl"), "p"},
        // Below the root a "screen" acts as "properties".
        {"><screen titl=\"s\"><string id=\"hint\" value=\"h\"/></screen></widget", code("hint"), "h"},
        {"><screen titl=\"s\"/></widget", code("titl"), "s"},
    };
    for (const auto &c : cases) {
        // An entry that starts with '>' closes the start tag itself and brings "</widget", so only
        // a '>' is added after it. Any other entry is a set of attributes and makes an element
        // closed by "/>".
        const bool content = c.inside[0] == '>';
        const std::string document = std::string("<screen><widget kind=\"labl\"") + (content ? "" : " ") + c.inside +
                                     (content ? ">" : "/>") + "</screen>";
        const PROPERTY_LIST widget = first_widget(parse(document));
        // Presence is asked first, because a missing value and an empty one would otherwise read
        // the same.
        const std::string got = widget.has_property(c.key) ? text_of(widget.get_value(c.key)) : "(none)";
        EXPECT_EQ(got, c.expected) << document;
    }
    // Unknown elements and stray text are passed over in silence.
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(WidgetXmlParser, BuildsTruthValuesRectanglesAndColours)
{
    // Keys are four characters, padded with spaces. Elements without an id fall back to a key of
    // their kind: 'valu' for a truth value, 'rect' for a rectangle and 'colr' for a colour.
    const PROPERTY_LIST widget = first_widget(parse("<container><widget kind=\"labl\">"
                                                    "<boolean id=\"no  \" value=\"no\"/><boolean id=\"abs \"/>"
                                                    "<true id=\"disa\"/><false/>"
                                                    "<rectangle left=\"10\" top=\"20\" width=\"100\" height=\"50\"/>"
                                                    "<rectangle id=\"rgt \" left=\"10\" rght=\"19\"/>"
                                                    "<rectangle id=\"neg \" left=\"-5\"/>"
                                                    "<rectangle id=\"wrt \" right=\"19\"/>"
                                                    "<colour red=\"255\" green=\"128\" blue=\"0\"/>"
                                                    "</widget></container>"));
    EXPECT_FALSE(widget.get_value(code("no  ")).get_bool());
    // The type is checked as well, since a text "no" turned into a truth value only on reading
    // could give the same answer.
    EXPECT_EQ(widget.get_value(code("no  ")).get_type(), TYPED_VALUE::type_bool);
    // A boolean without a value is false, but an element named "true" needs none.
    EXPECT_FALSE(widget.get_value(code("abs ")).get_bool());
    EXPECT_TRUE(widget.get_value(code("disa")).get_bool());
    EXPECT_EQ(widget.get_value(code("valu")).get_type(), TYPED_VALUE::type_bool);
    // The right edge 'rght' is part of the rectangle: from 10 to 19 is 19 - 10 + 1 = 10 wide. A
    // left of -5 alone gives a width of 5, so the far edge stays at 0.
    const struct
    {
        uint32_t key;
        int16_t x, y, width, height;
    } rectangles[] = {
        {code("rect"), 10, 20, 100, 50},
        {code("rgt "), 10, 0, 10, 0},
        {code("neg "), -5, 0, 5, 0},
        // The list writer's "right" is not a layout's.
        {code("wrt "), 0, 0, 0, 0},
    };
    for (const auto &r : rectangles) {
        const TYPED_VALUE::RECTANGLE got = widget.get_value(r.key).get_rectangle();
        EXPECT_EQ(got.left, r.x) << r.key;
        EXPECT_EQ(got.top, r.y) << r.key;
        EXPECT_EQ(got.width, r.width) << r.key;
        EXPECT_EQ(got.height, r.height) << r.key;
    }
    // Red 255, green 128 and blue 0 become FF, 80 and 00, below a top byte of FF.
    EXPECT_EQ(widget.get_value(code("colr")).get_colour().get_value(), 0xFFFF8000u);
}

TEST(WidgetXmlParser, MakesTheRecordTree)
{
    // The text mixes complete elements with ones that must vanish: a widget and an attachment
    // without a kind, and loose text directly under the root.
    const PROPERTY_LIST root = parse("<screen titl=\"Club\">"
                                     "<widget kind=\"pbox\" id=\"box \">"
                                     "  <layout kind=\"cenp\" prio=\"1\"/>"
                                     "  <widget kind=\"text\" id=\"one \"/>"
                                     "  <widget id=\"nokd\"><widget kind=\"text\" id=\"lost\"/></widget>"
                                     "  <record id=\"evnt\" type=\"clik\"><string id=\"name\" value=\"r\"/></record>"
                                     "  <list id=\"itms\"><string value=\"a\"/><integer value=\"3\"/>"
                                     "    <record id=\"x\"/><list/></list>"
                                     "</widget>"
                                     "<attachment kind=\"fils\"/><attachment/>"
                                     "Text of the root<return/>"
                                     "</screen>");
    // The attributes of the root go into its own 'prop' list, just as a widget's do, but its text
    // is dropped.
    EXPECT_EQ(text_of(root.get_value(code("prop")).get_property_list().get_value(code("titl"))), "Club");
    EXPECT_FALSE(root.get_value(code("prop")).get_property_list().has_property(code("text")));
    // Of the two attachments only the one with a kind is kept.
    ASSERT_EQ(root.get_value(code("atch")).get_typed_list().get_count(), 1);
    const TYPED_LIST &top = root.get_value(code("cont")).get_typed_list();
    ASSERT_EQ(top.get_count(), 1);
    const PROPERTY_LIST &box = top.value_at(0).get_property_list();
    // The kind is held twice: on the record as a number, from which the widget can be made, and
    // among the properties as text.
    EXPECT_EQ(box.get_value(code("kind")).get_unsigned_long(), code("pbox"));
    const PROPERTY_LIST &properties = box.get_value(code("prop")).get_property_list();
    EXPECT_EQ(text_of(properties.get_value(code("kind"))), "pbox");
    EXPECT_EQ(text_of(properties.get_value(code("id  "))), "box ");
    // The widget without a kind goes with what is inside it.
    ASSERT_EQ(box.get_value(code("cont")).get_typed_list().get_count(), 1);
    // A "layout" element lands in the same 'atch' list as an "attachment" and has the same shape,
    // a kind beside its own properties.
    const PROPERTY_LIST &attachment = box.get_value(code("atch")).get_typed_list().value_at(0).get_property_list();
    EXPECT_EQ(attachment.get_value(code("kind")).get_unsigned_long(), code("cenp"));
    EXPECT_EQ(attachment.get_value(code("prop")).get_property_list().get_value(code("prio")).get_long(), 1);

    // A record inside a widget is not a child but a property of it, kept under the record's id.
    const PROPERTY_LIST &event = properties.get_value(code("evnt")).get_property_list();
    EXPECT_EQ(properties.get_value(code("evnt")).get_type(), TYPED_VALUE::type_property_list);
    // Inside the record its own id lies under 'ID  ' in capitals, unlike a widget's, which lies
    // under 'id  '.
    EXPECT_EQ(text_of(event.get_value(code("ID  "))), "evnt");
    EXPECT_EQ(text_of(event.get_value(code("name"))), "r");
    const TYPED_LIST &items = properties.get_value(code("itms")).get_typed_list();
    // Items keep their order and need no id. One that is given, as on the record here, does not
    // take the item out of the list.
    ASSERT_EQ(items.get_count(), 4);
    EXPECT_EQ(text_of(items.value_at(0)), "a");
    EXPECT_EQ(text_of(items.value_at(1)), "3");
    EXPECT_EQ(items.value_at(2).get_type(), TYPED_VALUE::type_property_list);
    EXPECT_EQ(items.value_at(3).get_type(), TYPED_VALUE::type_typed_list);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(WidgetXmlParser, LeavesAnEmptyRecordForOtherRootsErrorsAndDeepNesting)
{
    // Only some elements may be the root. A widget or a panel there yields an empty record without
    // a report, unlike a broken text.
    EXPECT_EQ(parse("<widget kind=\"labl\"/>").get_count(), 0);
    EXPECT_EQ(parse("<panel><widget kind=\"labl\"/></panel>").get_count(), 0);
    EXPECT_TRUE(get_captured_reports().empty());

    // The widget is never closed, so the closing tag on the third line does not match. What was
    // read before it is thrown away, and the record is empty.
    EXPECT_EQ(parse("<screen>\n<widget kind=\"labl\">\n</screen>").get_count(), 0);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_EQ(get_captured_reports()[0].caption, "XML parsing error!");
    EXPECT_NE(get_captured_reports()[0].body.find(" at line 3 of test"), std::string::npos)
        << get_captured_reports()[0].body;

    // Deeper than the limit: ignored, reported once, the rest kept.
    clear_captured_reports();
    // One chain of 100 nested widgets is followed by a plain sibling, which shows whether reading
    // goes on properly after the part that was cut off.
    std::string deep = "<screen>";
    for (int i = 0; i < 100; ++i)
        deep += "<widget kind=\"pbox\">";
    for (int i = 0; i < 100; ++i)
        deep += "</widget>";
    deep += "<widget kind=\"labl\" id=\"last\"/></screen>";
    const PROPERTY_LIST root = parse(deep);
    int32_t levels = 0;
    const PROPERTY_LIST *level = &root;
    // The walk follows the first child down as long as there is one. The bound of 200 stops it
    // even if the record were to lead nowhere.
    while (level->has_property(code("cont")) && levels < 200) {
        level = &level->get_value(code("cont")).get_typed_list().value_at(0).get_property_list();
        ++levels;
    }
    // The root takes up one level itself, so one less than the limit is left for nested widgets.
    EXPECT_EQ(levels, WIDGET_XML_PARSER::max_depth - 1);
    // The cut chain and the sibling 'last' are both there, so skipping the deep part did not upset
    // the count of open elements.
    EXPECT_EQ(root.get_value(code("cont")).get_typed_list().get_count(), 2);
    EXPECT_EQ(count_captured_reports("nested too deeply"), 1);
}

namespace {

// The tests write layouts into the game data folder, scan it and then ask for them by name, as the
// program does.
class Layouts : public RESOURCE_FIXTURE
{
protected:
    void SetUp() override
    {
        RESOURCE_FIXTURE::SetUp();
        data = game_data;
        // Asking for their class information makes the recording classes known, so that layouts
        // can name the kinds 'twid', 'tcnt' and 'tatc'. It has to happen before a tree is built.
        RECORDING_WIDGET::get_static_class_info();
        RECORDING_CONTAINER::get_static_class_info();
        RECORDING_ATTACHMENT().get_class_info();
    }

    fs::path data;
};

} // namespace

TEST_F(Layouts, AreParsedOnceAndCachedEvenWhenBroken)
{
    // Not preloaded, so that the first request is the one that parses.
    write_file(data / "screens" / "config.xml", "<record><true id=\"dpre\"/></record>");
    // All files are written before the scan, because a layout is found by the name the scan gave
    // it.
    write_file(data / "screens" / "club.xml", "<screen><widget kind=\"twid\" id=\"one \"/></screen>");
    write_file(data / "screens" / "broken.xml", "<screen>\n<widget kind=\"twid\">\n</screen>\n");
    scan_base_folders();

    const PROPERTY_LIST *first = parse_layout(name_of("screens/club"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_value(code("cont")).get_typed_list().get_count(), 1);
    // The file changed: the cached record is answered.
    write_file(data / "screens" / "club.xml", "<screen/>");
    // The file now holds no widget, so a count of 1 can only come from the record kept at the
    // first request.
    EXPECT_EQ(parse_layout(name_of("screens/club"))->get_value(code("cont")).get_typed_list().get_count(), 1);

    // A broken layout gives an empty record, not null, and that record is cached as well.
    EXPECT_EQ(parse_layout(name_of("screens/broken"))->get_count(), 0);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_NE(get_captured_reports()[0].body.find(" at line 3 of screens/broken"), std::string::npos)
        << get_captured_reports()[0].body;
    EXPECT_EQ(parse_layout(name_of("screens/broken"))->get_count(), 0);
    // The second request answers from the cache, so the file is not parsed again and the report
    // does not repeat.
    EXPECT_EQ(get_captured_reports().size(), 1u);

    // No text of the name: nothing, and nothing built.
    EXPECT_EQ(parse_layout(SYMBOL("screens/absent")), nullptr);
    // Null means that no such layout is known; an empty record means that there is one but it gave
    // nothing. Building gives null in both cases.
    EXPECT_EQ(build_container_from_record(SYMBOL("screens/absent"), nullptr), nullptr);
}

// An empty layout would give a screen without its buttons or a window without its menu
// bar, and a layout that cannot be read the same: each is named in a warning, once while
// layouts are cached, and builds nothing.
TEST_F(Layouts, EmptyOrUnreadableLayoutsAreNamed)
{
    // Each of the three layouts fails in its own way: empty and preloaded, empty and read at first
    // use, and sound at the scan but deleted before it is read.
    write_file(data / "screens" / "setup.xml", "");
    write_file(data / "panels" / "bw4 menu bar.xml", "");
    write_file(data / "panels" / "gone.xml", "<panel/>");
    write_file(data / "panels" / "config.xml", "<record><true id=\"dpre\"/></record>");
    // Preloaded at the scan: the empty screen is named there.
    scan_base_folders();
    const std::string setup = (data / "screens" / "setup.xml").string();
    EXPECT_EQ(count_captured_reports(("The file " + setup + " is empty.").c_str()), 1);
    // The request after the scan finds the record already there, so neither it nor the build below
    // adds a second warning.
    EXPECT_EQ(parse_layout(name_of("screens/setup"))->get_count(), 0);
    EXPECT_EQ(build_container_from_record(name_of("screens/setup"), nullptr), nullptr);
    EXPECT_EQ(count_captured_reports(setup.c_str()), 1);

    // Not preloaded: named at its first use.
    const std::string bar = (data / "panels" / "bw4 menu bar.xml").string();
    // The scan must stay silent about a layout it did not read.
    EXPECT_EQ(count_captured_reports(bar.c_str()), 0);
    EXPECT_EQ(build_container_from_record(name_of("panels/bw4 menu bar"), nullptr), nullptr);
    EXPECT_EQ(count_captured_reports(("The file " + bar + " is empty.").c_str()), 1);
    // Gone since the scan.
    fs::remove(data / "panels" / "gone.xml");
    // Asking twice shows that a failed reading is remembered too: the count below stays at 1.
    EXPECT_EQ(parse_layout(name_of("panels/gone"))->get_count(), 0);
    EXPECT_EQ(parse_layout(name_of("panels/gone"))->get_count(), 0);
    const std::string gone = (data / "panels" / "gone.xml").string();
    EXPECT_EQ(count_captured_reports(("The file " + gone + " could not be read.").c_str()), 1);
    // One warning for each of the three layouts and nothing else.
    EXPECT_EQ(get_captured_reports().size(), 3u);
    for (const CAPTURED_REPORT &report : get_captured_reports())
        EXPECT_EQ(report.caption, "Warning");
}

TEST_F(Layouts, BuildTheWidgetTreeWithAttachmentsByPriority)
{
    // The four known attachments cover the cases of the priority: 0, none given, -1 and 1. The
    // kind 'nope' appears once as an attachment and once as a widget.
    write_file(data / "panels" / "bar.xml",
               "<container>"
               "<widget kind=\"tcnt\" id=\"box \">"
               "  <layout kind=\"tatc\" prio=\"0\" id=\"zero\"/><layout kind=\"tatc\" id=\"none\"/>"
               "  <layout kind=\"tatc\" prio=\"-1\" id=\"neg \"/><layout kind=\"tatc\" prio=\"1\" id=\"pos \"/>"
               "  <layout kind=\"nope\"/>"
               "  <widget kind=\"twid\" id=\"one \"/><widget kind=\"nope\" id=\"gone\"/>"
               "  <widget kind=\"twid\" id=\"two \"><widget kind=\"twid\" id=\"kid \"/></widget>"
               "</widget>"
               "</container>");
    scan_base_folders();

    // The caller makes and owns the panel; the builder only fills it and hands the same pointer
    // back.
    std::unique_ptr<CONTAINER> panel(new RECORDING_CONTAINER);
    ASSERT_EQ(build_container_from_record(name_of("panels/bar"), panel.get()), panel.get());
    ASSERT_EQ(panel->count_children(), 1);
    // The recording class is needed here for its list of received events, so the cast also proves
    // that 'tcnt' was built as the right class.
    auto *box = dynamic_cast<RECORDING_CONTAINER *>(panel->get_child(0));
    ASSERT_NE(box, nullptr);
    // Told it is new before its properties.
    EXPECT_EQ(box->types().front(), "new ");
    EXPECT_EQ(box->get_id(), code("box "));
    // The widget of unknown kind is left out without upsetting its neighbours, so two of the three
    // children remain.
    ASSERT_EQ(box->count_children(), 2);
    EXPECT_EQ(box->get_child(0)->get_id(), code("one "));
    EXPECT_EQ(box->get_child(1)->get_id(), code("two "));
    // A widget that holds no children builds none.
    EXPECT_EQ(box->find_child(code("kid ")), nullptr);

    // The limit of 10 ends the walk even if the chain of attachments were to run in a circle.
    int before = 0;
    for (ATTACHMENT *a = box->get_pre_attachments(); a && before < 10; a = a->get_next_attachment())
        ++before;
    int after = 0;
    for (ATTACHMENT *a = box->get_post_attachments(); a && after < 10; a = a->get_next_attachment())
        ++after;
    // prio 0, absent and -1 before the widget, 1 after it; the unknown kind is skipped.
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 1);
    // Kinds that are not known are skipped without a report, for widgets and attachments alike.
    EXPECT_TRUE(get_captured_reports().empty());

    // Without a container the root record is no widget: it has no kind.
    EXPECT_EQ(build_container_from_record(name_of("panels/bar"), nullptr), nullptr);
    // A container loads its panel layout by file name.
    std::unique_ptr<CONTAINER> loaded(new RECORDING_CONTAINER);
    // Only the bare name is given; the container itself looks for it among the panels.
    loaded->load_layout(RAW_STRING("bar"));
    EXPECT_EQ(loaded->count_children(), 1);
}

TEST(ToolkitClasses, AreRegisteredOnceInTheirOrder)
{
    // The list is made anew for the test and given back as it was.
    std::vector<PERSISTANT_CLASS_INFO *> kept;
    // The list is global and may not exist yet. Only the pointers are copied, so the records must
    // outlive the list, which is deleted next.
    if (const CLASS_INFO_LIST *before = CLASS_INFO_LIST::get_list())
        for (int32_t i = 0; i < before->get_count(); ++i)
            kept.push_back(before->get(i));
    // Starting from no list makes the order below that of register_toolkit_classes alone, whatever
    // other tests have registered.
    CLASS_INFO_LIST::delete_list();
    // The second call must add nothing; otherwise codes would appear twice in the text below.
    register_toolkit_classes();
    register_toolkit_classes();
    const CLASS_INFO_LIST *list = CLASS_INFO_LIST::get_list();
    ASSERT_NE(list, nullptr);
    std::string codes;
    for (int32_t i = 0; i < list->get_count(); ++i)
        codes += text_of(TYPED_VALUE::construct_string(list->get(i)->get_class_code_text())) + ",";
    // The whole order is fixed here, so a new toolkit class has to be added to this text at the
    // place where it is registered.
    EXPECT_EQ(codes, "abtn,bgnd,bbox,butn,cbox,lbox,cohe,edit,ectl,filp,grph,gbox,ibtn,labl,lrls,line,list,menu,mmen,msht,mbox,ncel,obtn,pict,ptch,ptwp,pbox,+-bt,pbtn,plab,poss,prog,rdio,sbar,sbox,slls,ubox,tabl,tabs,text,tick,titp,tbox,tgbt,udls,arhz,arit,arve,asiz,cenp,fils,fitc,isno,lgfn,mxln,offs,stko,stks,+-pb,+-mb,+-rb,+-lb,+-db,+-ub,+-sp,");
    // The widget made from the code belongs to the caller, so the pointer deletes it at once.
    EXPECT_NE(std::unique_ptr<WIDGET>(create_widget_by_code(code("text"))), nullptr);
    // The test's list goes first, so that putting the kept records back in their old order
    // restores exactly what was there.
    CLASS_INFO_LIST::delete_list();
    for (PERSISTANT_CLASS_INFO *record : kept)
        CLASS_INFO_LIST::register_class(record);
}

// The edit box: keys, selection and undo as one table of scripts; the checks that refuse a
// change and the taking back that follows; the limits on typing, pasting and undoing; the
// hidden text; the hit test and the context menu.
#include "widgets/edit_box.h"

#include "recording_widgets.h"
#include "report_capture.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/clipboard.h"
#include "platform/font_table.h"
#include "platform/host/host_clipboard.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Letters advance 6 pixels and an asterisk 4; lines are 14 pixels. Drawing reports each
// character's cell and the end cell as the real fonts do.
class CELL_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 12; }
    int16_t line_height() const override { return 14; }
    // Measuring and drawing both use this, so widths and cells agree. The asterisk differs from
    // the letters so that a test can tell which of the two a hidden text is laid out by.
    static int16_t advance(uint8_t c) { return c == '*' ? 4 : 6; }
    // Without whole advances the last character counts its ink, which a blank has none of.
    int16_t text_width(const RAW_STRING &text, uint8_t whole_advances) const override
    {
        // Only a blank at the very end is dropped, and only without whole advances: "ab " then
        // measures 12, and 18 with them. Blanks before the last character count either way.
        int16_t width = 0;
        for (int32_t i = 0; i < text.get_length(); ++i)
            if (whole_advances || i + 1 < text.get_length() || text.get_char(i) != ' ')
                width = int16_t(width + advance(text.get_char(i)));
        return width;
    }
    bool draw_text(IMAGE_BASE *, int16_t x, int16_t y, COLOUR, const RAW_STRING &text,
                   FONT_CELL_CALLBACK callback) override
    {
        // "ab" drawn at x 20 reports cells at 20 and 26, each 6 wide, then the end cell at 32, 1
        // wide. An empty text still reports the end cell.
        for (int32_t i = 0; i < text.get_length(); ++i) {
            const int16_t w = advance(text.get_char(i));
            if (callback)
                callback(x, y, w, 14);
            x = int16_t(x + w);
        }
        return callback ? callback(x, y, 1, 14) : true;
    }
};

// Refuses every text the rule refuses by marking its 'vldt' event, as an input check does.
class CHECK : public RECORDING_ATTACHMENT
{
public:
    explicit CHECK(std::function<bool(const std::string &)> refuses) : refuses(std::move(refuses)) {}
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != EDIT_BOX::validate_type)
            return false;
        ++checked;
        if (!refuses(text_of(event.get_value(code("text")).get_string())))
            return false;
        event.set_value(EDIT_BOX::invalid_key, TYPED_VALUE::construct_long(1));
        return true;
    }
    std::function<bool(const std::string &)> refuses;
    int checked = 0;
};

// An empty utf8 means that there is no text to paste. The count of writes shows a copy even when
// it leaves the same text behind.
struct FAKE_CLIPBOARD
{
    std::string utf8;
    int writes = 0;
};

class EditBox : public testing::Test
{
protected:
    void SetUp() override
    {
        // The table is given a pointer to the fixture's own font, which is why TearDown() clears
        // the slot again.
        FONT_TABLE::set_font(1, &font);
        const host::CLIPBOARD_BACKEND backend = {
            [](void *c) { return !static_cast<FAKE_CLIPBOARD *>(c)->utf8.empty(); },
            [](std::string &utf8, void *c) {
                utf8 = static_cast<FAKE_CLIPBOARD *>(c)->utf8;
                return !utf8.empty();
            },
            [](const char *utf8, void *c) {
                static_cast<FAKE_CLIPBOARD *>(c)->utf8 = utf8;
                ++static_cast<FAKE_CLIPBOARD *>(c)->writes;
                return true;
            },
            &clipboard,
        };
        host::set_clipboard_backend(&backend);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 640, 480));
        box = make_box(false);
        screen.send_init();
    }
    void TearDown() override
    {
        screen.delete_deferred();
        host::set_clipboard_backend(nullptr);
        FONT_TABLE::set_font(1, nullptr);
    }

    // The codes 'chng', 'bad!' and 'done' given here are what actions() and last_action() look
    // for; 'evtf' aims them at the screen, which records them. The kind of box is set before its
    // rectangle and before it joins the screen.
    EDIT_BOX *make_box(bool multi)
    {
        auto *made = new EDIT_BOX;
        if (multi)
            made->set_property(code("mlti"), TYPED_VALUE::construct_bool(true));
        made->set_rectangle(RECTANGLE(20, 30, 200, multi ? 100 : 22));
        made->set_property(code("chev"), TYPED_VALUE::construct_unsigned_long(code("chng")));
        made->set_property(code("einv"), TYPED_VALUE::construct_unsigned_long(code("bad!")));
        made->set_property(code("rtev"), TYPED_VALUE::construct_unsigned_long(code("done")));
        made->set_property(code("evtf"), TYPED_VALUE::construct_unsigned_long(code("scrn")));
        screen.add_child(made, true, -1);
        made->set_layout_rectangle(made->get_rectangle());
        return made;
    }
    // Drawn once so that the box knows where its text stands.
    void draw(EDIT_BOX &which)
    {
        // The image is thrown away; what counts is the cells that the font reports while drawing.
        // Tests that ask for a character's rectangle call this first.
        IMAGE image;
        image.create(640, 480, COLOUR(0xFFFFFFFFu));
        which.draw(image);
    }
    // A typed letter has key code 0 and its character in c; other keys have a code and no
    // character. The result is post_event()'s, read by the tests as whether the key was taken.
    static bool key(EDIT_BOX &which, int32_t key_code, char c = 0, uint32_t mods = 0)
    {
        EVENT event(code("keyp"), 0);
        event.set_value(code("code"), TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(key_code)));
        // Going through uint8_t keeps char(233) at 233 where char is signed.
        event.set_value(code("key "), TYPED_VALUE::construct_unsigned_char(static_cast<uint8_t>(c)));
        event.set_value(code("mods"), TYPED_VALUE::construct_unsigned_char(static_cast<uint8_t>(mods)));
        return which.post_event(event);
    }
    static void type(EDIT_BOX &which, const std::string &letters)
    {
        for (char c : letters)
            key(which, 0, c);
    }
    static void act(EDIT_BOX &which, uint32_t action)
    {
        ACTION_EVENT event(action);
        which.post_event(event);
    }
    static void set_text(EDIT_BOX &which, const char *text)
    {
        which.set_property(code("text"), TYPED_VALUE::construct_text(text));
    }
    // Counts over all that the screen has recorded so far, so a test clears screen.seen first when
    // it wants only the events of its next step.
    int actions(uint32_t action) const
    {
        int n = 0;
        for (const EVENT &e : screen.seen)
            n += e.get_type() == code("actn") && e.get_value(code("actn")).get_unsigned_long() == action;
        return n;
    }
    // Searches from the back for the newest match. The pointer leads into screen.seen and is lost
    // when that is cleared. It is null without a match, so the tests assert the count before they
    // follow it.
    const EVENT *last_action(uint32_t action) const
    {
        for (auto i = screen.seen.rbegin(); i != screen.seen.rend(); ++i)
            if (i->get_type() == code("actn") && i->get_value(code("actn")).get_unsigned_long() == action)
                return &*i;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the font and the clipboard outlive the screen
    // declared after them.
    CELL_FONT font;
    FAKE_CLIPBOARD clipboard;
    RECORDING<SCREEN, code("escn")> screen;
    EDIT_BOX *box = nullptr;
};

// One step of a script: a key (code, character, modifier bits) or, with an action, the
// context menu's command.
struct STEP
{
    int32_t key_code;
    char c;
    uint32_t mods;
    // Zero means a key step; any other value sends the step through act() and leaves the other
    // three fields unread.
    uint32_t action;
};
STEP letter(char c) { return {0, c, 0, 0}; }
STEP press(int32_t key_code, uint32_t mods = 0) { return {key_code, 0, mods, 0}; }
STEP command(uint32_t action) { return {0, 0, 0, action}; }

constexpr uint32_t shift = 1;
constexpr uint32_t control = 2;

} // namespace

// All cases run on the same box in turn, so each starts by setting its text, which also drops the
// undo records left by the one before.
TEST_F(EditBox, KeysSelectionAndUndoFollowTheirScripts)
{
    const struct
    {
        // The key codes can be read off the names: 3 backspace, 5 overwrite, 6 delete, 7 home, 8
        // end, 11 left and 12 right. An unnamed case goes with the named one above it.
        const char *name;
        const char *text;
        // -1 leaves the caret where setting the text put it. As an anchor, -1 means no selection;
        // otherwise the selection lies between anchor and caret, so caret 3 and anchor 1 in "abcd"
        // select "bc".
        int32_t caret;
        int32_t anchor;
        // Typing x over the selected "hello" takes two undos to reverse: the first gives an empty
        // text, the second "hello" again. Overwriting b with z in "abc" takes one, which leads
        // from "azc" straight back to "abc".
        std::vector<STEP> steps;
        const char *result;
        int32_t result_caret;
        int32_t result_anchor;
    } cases[] = {
        {"typing replaces the selection set with the text", "hello", -1, -1, {letter('x')}, "x", 1, -1},
        {"undo empties, a second undo gives the word back", "hello", -1, -1,
         {letter('x'), command(code("undo")), command(code("undo"))}, "hello", 5, -1},
        {"overwrite replaces; one undo takes back both halves", "abc", 1, -1,
         {press(5), letter('z')}, "azc", 2, -1},
        {"", "abc", 1, -1, {press(5), letter('z'), command(code("undo"))}, "abc", 1, -1},
        {"overwrite at the end appends; undo takes back only that", "a", 1, -1,
         {letter('b'), press(5), letter('c'), command(code("undo"))}, "ab", 2, -1},
        {"backspace at 0 changes nothing", "abc", 0, -1, {press(3)}, "abc", 0, -1},
        {"backspace with control takes the word part", "abc def", 7, -1, {press(3, control)}, "abc ", 4, -1},
        {"delete takes the character at the caret", "abc", 1, -1, {press(6)}, "ac", 1, -1},
        {"delete with control takes to the next word", "abc def", 1, -1, {press(6, control)}, "adef", 1, -1},
        {"left with a selection leaves it before its start", "abcdefg", 5, 2, {press(11)}, "abcdefg", 1, -1},
        {"shift right grows a selection from the caret", "abcdef", 3, -1, {press(12, shift)}, "abcdef", 4, 3},
        {"control right goes to the next word", "abc def ghi", 1, -1, {press(12, control)}, "abc def ghi", 4, -1},
        {"control left goes to the word's start", "abc def ghi", 6, -1, {press(11, control)}, "abc def ghi", 4, -1},
        {"home and end", "abc def", 3, -1, {press(8)}, "abc def", 7, -1},
        {"", "abc def", 3, -1, {press(7, shift)}, "abc def", 0, 3},
        {"select all, then clear", "abc", 1, -1, {command(code("all ")), command(code("dele"))}, "", 0, -1},
        {"cut and paste back elsewhere", "abcd", 3, 1,
         {command(code("cut ")), press(7), command(code("past"))}, "bcad", 2, -1},
    };
    for (const auto &c : cases) {
        set_text(*box, c.text);
        if (c.caret >= 0)
            box->set_caret(c.caret, c.anchor);
        if (std::string(c.text) == "hello") {
            // Setting the text selects it all, the caret at its end.
            EXPECT_EQ(box->get_anchor(), 0);
            EXPECT_EQ(box->get_caret(), 5);
        }
        for (const STEP &step : c.steps) {
            // A key has to be taken even when it changes nothing, such as backspace at 0; the
            // answers to the menu commands are not looked at.
            if (step.action)
                act(*box, step.action);
            else
                EXPECT_TRUE(key(*box, step.key_code, step.c, step.mods)) << c.name;
        }
        EXPECT_EQ(text_of(box->get_text()), c.result) << c.name << " " << c.text;
        EXPECT_EQ(box->get_caret(), c.result_caret) << c.name << " " << c.text;
        EXPECT_EQ(box->get_anchor(), c.result_anchor) << c.name << " " << c.text;
    }
}

TEST_F(EditBox, KeysItLeavesAndReturn)
{
    set_text(*box, "ab");
    // An accented letter, a control character and control held go on to the screen.
    EXPECT_FALSE(key(*box, 0, char(233)));
    EXPECT_FALSE(key(*box, 0, 'x', control));
    EXPECT_FALSE(key(*box, 5, 0, shift));
    EXPECT_EQ(text_of(box->get_text()), "ab");

    EXPECT_TRUE(key(*box, 4));
    ASSERT_EQ(actions(code("done")), 1);
    EXPECT_EQ(text_of(last_action(code("done"))->get_value(code("text")).get_string()), "ab");

    EDIT_BOX *multi = make_box(true);
    set_text(*multi, "ab");
    // Drops the selection that setting the text made; otherwise the line break would replace "ab".
    multi->set_caret(2, -1);
    EXPECT_TRUE(key(*multi, 4));
    EXPECT_EQ(text_of(multi->get_text()), "ab\n");
    EXPECT_EQ(actions(code("done")), 1) << "a multi-line box takes the line break";
}

TEST_F(EditBox, ARefusedChangeIsTakenBackAndReported)
{
    auto *digits = new CHECK([](const std::string &t) { return t.find_first_of("0123456789") != std::string::npos; });
    box->attach(digits, true);
    set_text(*box, "ab");
    box->set_caret(2, -1);
    screen.seen.clear();
    type(*box, "1");
    // "ab1" is refused, so the change's own undo record is used to go back to "ab" and is gone
    // afterwards. The change event is still sent, once, with the restored text.
    EXPECT_EQ(text_of(box->get_text()), "ab");
    EXPECT_EQ(box->get_caret(), 2);
    ASSERT_EQ(actions(code("chng")), 1);
    EXPECT_EQ(text_of(last_action(code("chng"))->get_value(code("text")).get_string()), "ab");
    EXPECT_EQ(actions(code("bad!")), 1);
    EXPECT_EQ(box->count_undo_records(), 0);
}

TEST_F(EditBox, ALoweredLimitTakesBackOneRecordAtATimeUntilTheTextPasses)
{
    // Captured by reference, so that lowering it later changes the rule of the check already
    // attached.
    size_t limit = 100;
    box->attach(new CHECK([&limit](const std::string &t) { return t.size() > limit; }), true);
    set_text(*box, "");
    type(*box, "abcd");
    limit = 2;
    screen.seen.clear();
    // The texts tried are abcde, abcd, abc and ab, each one undo record shorter than the last.
    // Only "ab" passes the limit of 2, so a single change event goes out.
    type(*box, "e");
    EXPECT_EQ(text_of(box->get_text()), "ab");
    ASSERT_EQ(actions(code("chng")), 1);
    EXPECT_EQ(text_of(last_action(code("chng"))->get_value(code("text")).get_string()), "ab");
    EXPECT_EQ(actions(code("bad!")), 3) << "abcde, abcd and abc refused";
}

TEST_F(EditBox, TypingPastingAndUndoingStopAtTheirLimits)
{
    // A text set by code is kept whole.
    const std::string long_text(1500, 'q');
    set_text(*box, long_text.c_str());
    EXPECT_EQ(box->get_text().get_length(), 1500);

    const std::string pasted(100000, 'p');
    for (const bool multi : {false, true}) {
        EDIT_BOX *which = make_box(multi);
        clipboard.utf8 = pasted;
        act(*which, code("past"));
        const int32_t limit = multi ? EDIT_BOX::multi_line_limit : EDIT_BOX::single_line_limit;
        EXPECT_EQ(which->get_text().get_length(), limit) << multi;
        type(*which, "x");
        EXPECT_EQ(which->get_text().get_length(), limit) << "typing stops there too";
        // The box began empty and one undo empties it again, so the x that did not fit left no
        // record in front of the paste's.
        act(*which, code("undo"));
        EXPECT_EQ(which->get_text().get_length(), 0) << "the paste's record holds what came in";
    }

    // The undo list keeps its newest records only, and a refused change is taken back
    // in a loop, not one call deeper per record.
    EDIT_BOX *multi = make_box(true);
    std::string typed;
    for (int i = 0; i < 1200; ++i)
        typed.push_back(char('a' + i % 26));
    type(*multi, typed);
    EXPECT_EQ(multi->count_undo_records(), EDIT_BOX::undo_limit);
    auto *refuse_all = new CHECK([](const std::string &) { return true; });
    multi->attach(refuse_all, true);
    screen.seen.clear();
    type(*multi, "z");
    // The z makes 1201 letters and the list holds 1000 records, so taking back stops at 1201 -
    // 1000 = 201 letters. That text is refused too, but no record is left to shorten it further.
    // The check therefore ran 1001 times, on the lengths from 1201 down to 201.
    EXPECT_EQ(text_of(multi->get_text()), typed.substr(0, 201));
    EXPECT_EQ(multi->count_undo_records(), 0);
    EXPECT_EQ(refuse_all->checked, 1001);
    EXPECT_EQ(actions(code("chng")), 0) << "no text passed";
}

TEST_F(EditBox, ReplacingTheTextForgetsTheUndoRecords)
{
    set_text(*box, "");
    type(*box, "abcdef");
    // The records of the six typed letters describe a text that is gone, so an undo after this
    // must leave "xy" alone.
    set_text(*box, "xy");
    EXPECT_EQ(box->count_undo_records(), 0);
    act(*box, code("undo"));
    EXPECT_EQ(text_of(box->get_text()), "xy");
}

TEST_F(EditBox, AHiddenTextIsNeverCopiedAndItsCaretFollowsTheAsterisks)
{
    box->set_property(code("hdtx"), TYPED_VALUE::construct_bool(true));
    set_text(*box, "secret");
    clipboard.utf8 = "kept";
    act(*box, code("copy"));
    act(*box, code("cut "));
    EXPECT_EQ(clipboard.utf8, "kept");
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(text_of(box->get_text()), "secret") << "cut is refused";

    auto *items = new MENU_ITEM_SOURCE(false, code("NULL"));
    // The events carry the source as a bare pointer; this reference keeps it alive until release()
    // after the checks.
    items->add_reference();
    EVENT menu(code("cntx"), 0);
    menu.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
    box->post_event(menu);
    EVENT opening(code("mupi"), 0);
    opening.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
    box->post_event(opening);
    ASSERT_NE(items->find_item_by_id(code("copy"), false), nullptr);
    EXPECT_EQ(items->find_item_by_id(code("copy"), false)->get_value(code("disa")).get_long(), 1);
    EXPECT_EQ(items->find_item_by_id(code("cut "), false)->get_value(code("disa")).get_long(), 1);
    items->release();

    // Caret and hit test stand on the asterisks' 4-pixel cells, not the letters' 6.
    draw(*box);
    const RECTANGLE first = box->character_rectangle(0);
    EXPECT_EQ(box->character_rectangle(3).left, first.left + 12);
    // An offset of 13 is one pixel into the fourth asterisk, 12 to 15, and so in its left half:
    // index 3. With 6-pixel letters it would fall in the third cell, 12 to 17, and give 2.
    EXPECT_EQ(box->index_at_point(int16_t(first.left + 13), int16_t(first.top + 5)), 3);
}

TEST_F(EditBox, PointsFindCharactersAndADoubleClickTheWord)
{
    auto *fresh = new EDIT_BOX;
    screen.add_child(fresh, true, -1);
    // Before its first layout a box has no cells: nothing is hit and nothing reported.
    EXPECT_EQ(fresh->index_at_point(5, 5), -1);
    fresh->set_property(code("topl"), TYPED_VALUE::construct_short(7));
    TYPED_VALUE top;
    ASSERT_TRUE(fresh->get_property(code("topl"), top));
    EXPECT_EQ(top.get_short(), 0) << "the top line stays within the lines";
    EXPECT_TRUE(get_captured_reports().empty());

    set_text(*box, "abc def  ghi");
    draw(*box);
    // In "abc def  ghi" index 5 is the e of the second word. Its cell is 6 wide, so offset 1 falls
    // in the left half and offset 4 in the right.
    const RECTANGLE e = box->character_rectangle(5);
    const int16_t y = int16_t(e.top + 5);
    EXPECT_EQ(box->index_at_point(int16_t(e.left + 1), y), 5) << "the left half: before it";
    EXPECT_EQ(box->index_at_point(int16_t(e.left + 4), y), 6) << "the right half: after it";
    EXPECT_EQ(box->index_at_point(int16_t(e.left + 1), int16_t(e.top - 30)), -1);

    EVENT click(code("dclc"), 0);
    click.set_value(code("posn"), TYPED_VALUE::construct_coordinate(POINT(int16_t(e.left + 1), y)));
    box->post_event(click);
    // The word under the point is "def", indices 4 to 6. The caret ends at 7, just after the f,
    // and neither of the blanks that follow is taken.
    EXPECT_EQ(box->get_anchor(), 4);
    EXPECT_EQ(box->get_caret(), 7);
}

TEST_F(EditBox, LinesOfAMultiLineBoxAreMovedAlong)
{
    EDIT_BOX *multi = make_box(true);
    set_text(*multi, "abc\ndefg");
    draw(*multi);
    // In "abc\ndefg" a is index 0, the line break 3, d 4, g 7 and the end of the text 8. Key codes
    // 13 and 14 go up and down and keep the column: e is in column 1 of its line, so up leads to b
    // at 1.
    const struct { int32_t from; int32_t key_code; int32_t to; } cases[] = {
        {5, 13, 1}, // up from e: above it, before b
        {1, 14, 5}, // and down again
        {6, 7, 4},  // home: the line's start
        {1, 8, 3},  // end: before the line break
        {5, 8, 8},  // the last line's end is the text's
        {2, 13, 2}, // up from the first line: the caret stays
    };
    for (const auto &c : cases) {
        multi->set_caret(c.from, -1);
        EXPECT_TRUE(key(*multi, c.key_code));
        EXPECT_EQ(multi->get_caret(), c.to) << c.from << " " << c.key_code;
    }
    // A point on the first column of a glyph puts the caret before that glyph.
    const RECTANGLE f = multi->character_rectangle(6);
    EXPECT_EQ(multi->index_at_point(f.left, int16_t(f.top + 4)), 6);
}

TEST_F(EditBox, TheContextMenuOffersWhatCanBeDone)
{
    // With an empty text there is no selection and nothing to delete, and nothing has been typed
    // to undo, so only pasting can be enabled.
    set_text(*box, "");
    for (const bool clipboard_text : {false, true}) {
        clipboard.utf8 = clipboard_text ? "x" : "";
        auto *items = new MENU_ITEM_SOURCE(false, code("NULL"));
        items->add_reference();
        items->add_item(RAW_STRING("Before"), code("befo"));
        EVENT menu(code("cntx"), 0);
        menu.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
        EXPECT_TRUE(box->post_event(menu));
        EVENT opening(code("mupi"), 0);
        opening.set_value(MENU_ITEM::items_key, TYPED_VALUE::construct_pointer(items));
        box->post_event(opening);
        // The widget's own items after a separator.
        ASSERT_EQ(items->count_items(), 8);
        // Index 0 is "Before" and 1 the separator, so the box's six items are 2 to 7.
        std::vector<uint32_t> disabled;
        for (int32_t i = 2; i < items->count_items(); ++i)
            if (items->get_item(i)->get_value(code("disa")).get_long() == 1)
                disabled.push_back(items->get_item(i)->get_id());
        std::vector<uint32_t> expected = {code("cut "), code("copy"), code("undo"), code("dele"), code("all ")};
        // Paste goes in at the third place, after copy, because the lists are compared in the
        // menu's order.
        if (!clipboard_text)
            expected.insert(expected.begin() + 2, code("past"));
        EXPECT_EQ(disabled, expected) << clipboard_text;
        EXPECT_EQ(text_of(items->get_item(7)->get_value(code("text")).get_string()), "Select All");
        items->release();
    }
}

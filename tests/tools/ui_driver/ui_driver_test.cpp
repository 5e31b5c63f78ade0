// The scripted player: its widget map reader never takes half a map, its step files are
// read strictly, a click lands inside the named widget on a window of known layout
// (fitted or not), a wait past its bound fails with a picture, a block is played again
// until its condition holds, a window is asked to close as a window manager asks, and what
// it starts it ends.
#include "tools/ui_driver/child_processes.h"
#include "tools/ui_driver/step_file.h"
#include "tools/ui_driver/ui_driver.h"
#include "tools/ui_driver/widget_map_file.h"

// Google Test before Xlib, whose macros (None, Bool) would otherwise rename its words.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Owns one temporary folder for the life of a test. The files a test writes, the driver's output
// and the logs go beneath it, so the destructor clears them all even when an ASSERT leaves the
// test early.
class SCRATCH
{
public:
    SCRATCH()
    {
        // mkdtemp writes the name it chose over the six X's of its argument, so it is handed the
        // string's own writable buffer. The path is taken from that buffer only on success, and
        // otherwise stays empty.
        std::string pattern = (fs::temp_directory_path() / "bw4_ui_driver_test_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~SCRATCH()
    {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the whole test program. A folder that cannot be removed is therefore passed over.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// A map of the screen with the widgets, as the game writes it.
std::string map_text(uint32_t screen, int32_t width, int32_t height, const std::vector<std::string> &widgets)
{
    // The longest head, with two eleven-character numbers, is 45 characters and fits with its
    // terminator. The screen id is padded to eight hex digits, so screen 1 is written as 00000001.
    char head[64];
    std::snprintf(head, sizeof head, "screen\t%08x\t????\t%d\t%d\n", screen, width, height);
    std::string text = head;
    for (const std::string &widget : widgets)
        text += widget + "\n";
    // The end line carries the number of widgets, "end 3" with a tab for three of them. A reader
    // can tell a whole map from a cut one by it, and the broken maps below are made by spoiling or
    // dropping this line.
    return text + "end\t" + std::to_string(widgets.size()) + "\n";
}

// The fields are the id in hex and in letters, the class in hex and in letters, left, top, width,
// height, the enabled flag and the text. The button therefore covers x 300 to 379 and y 200 to
// 229, the bounds the click tests check. The line has no newline, since map_text adds it, so a
// test can append to the text.
const std::string okay_button = "widget\t6f6b6179\tokay\t6275746e\tbutn\t300\t200\t80\t30\t1\tOK";

void write_file(const fs::path &path, const std::string &text)
{
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. Callers that rename the file straight afterwards rely on that.
    std::ofstream(path, std::ios::binary) << text;
}

// The first byte of a PNG's signature is not a letter, so the comparison starts at the second. A
// missing file or one shorter than eight bytes fails the read and gives false.
bool is_png(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    return in && std::string(signature + 1, 3) == "PNG";
}

} // namespace

TEST(UiDriverMap, ReadsAWholeMapAndRefusesAnyOther)
{
    // Two of the three widgets share the id cont, the disabled one listed first, so that finding
    // by id and finding by index give different answers. The disabled one's text carries each kind
    // of escape: a tab, a newline, a hex byte (41 is the letter A) and a backslash.
    const std::string whole =
        map_text(0x72736c67, 1024, 768,
                 {okay_button,
                  "widget\t636f6e74\tcont\t6275746e\tbutn\t4\t274\t142\t28\t0\t"
                  "Continue\\tGame\\n\\x41\\\\",
                  "widget\t636f6e74\tcont\t6275746e\tbutn\t156\t738\t150\t24\t1\tContinue"});
    WIDGET_MAP_FILE map;
    std::string failure;
    ASSERT_TRUE(map.parse(whole, failure)) << failure;
    EXPECT_EQ(map.screen_id, 0x72736c67u);
    EXPECT_EQ(map.buffer_width, 1024);
    ASSERT_EQ(map.widgets.size(), 3u);
    EXPECT_EQ(map.widgets[1].text, "Continue\tGame\nA\\");
    EXPECT_FALSE(map.widgets[1].enabled);
    // By id the enabled one comes first; by index the one listed so.
    EXPECT_EQ(map.find(0x636f6e74, 0), &map.widgets[2]);
    // Indexes count from 1 in the order of the map and take disabled widgets too, so index 1 is
    // the disabled button. Index 0 stands for no index given, and index 3 is past the two that
    // share the id.
    EXPECT_EQ(map.find(0x636f6e74, 1), &map.widgets[1]);
    EXPECT_EQ(map.find(0x636f6e74, 3), nullptr);
    // With the last argument true the number is compared with the class instead of the id. All
    // three widgets are of this class, so the second is the disabled button at position 1.
    EXPECT_EQ(map.find(0x6275746e, 2, true), &map.widgets[1]);
    uint32_t id = 0;
    int32_t index = 0;
    bool by_class = false;
    ASSERT_TRUE(parse_widget_name("class:butn#2", id, index, by_class));
    EXPECT_TRUE(by_class);
    EXPECT_EQ(id, 0x6275746eu);
    EXPECT_EQ(index, 2);
    // In turn: an index of zero, a mark with no index after it, a name longer than four letters, a
    // class with no name, and a name of three letters.
    for (const char *wrong : {"cont#0", "cont#", "toolong", "class:", "con"})
        EXPECT_FALSE(parse_widget_name(wrong, id, index, by_class)) << wrong;
    // find_text wants the widget's whole text, while find_text_part takes a piece of it. "Game"
    // stands only in the escaped text, and the widget is found though it is disabled.
    EXPECT_EQ(map.find_text("OK"), &map.widgets[0]);
    EXPECT_EQ(map.find_text_part("Game"), &map.widgets[1]);

    // By text, an open menu's enabled row comes before the widgets beneath the menu,
    // though they are listed first; a disabled row does not.
    const std::string popup = "widget\t746d6d75\ttmmu\t7062746e\tpbtn\t563\t444\t250\t24\t1\tChoose Other...";
    // The line stops before the enabled flag. Each case adds 0 or 1 and the text, so the rows
    // differ in nothing but whether they can be chosen.
    const std::string row = "widget\t4e554c4c\tNULL\t6d726f77\tmrow\t563\t470\t250\t20\t";
    const struct
    {
        const char *what;
        std::vector<std::string> lines;
        // The position in the parsed map of the widget that must be found. The button that opened
        // the menu is at 0, so 2 means the enabled row won over both the button and the disabled
        // row before it.
        size_t found;
    } by_text[] = {
        {"an enabled row", {popup, row + "0\tChoose Other...", row + "1\tChoose Other..."}, 2},
        {"only a disabled row", {popup, row + "0\tChoose Other..."}, 0},
        {"no row", {popup}, 0},
    };
    for (const auto &c : by_text) {
        ASSERT_TRUE(map.parse(map_text(1, 1024, 768, c.lines), failure)) << c.what << ": " << failure;
        EXPECT_EQ(map.find_text("Choose Other..."), &map.widgets[c.found]) << c.what;
    }
    // The menu cases replaced the map's contents. Parsing the whole map again means the broken
    // texts below are read by an object that already holds a good map, not an empty one.
    ASSERT_TRUE(map.parse(whole, failure)) << failure;

    // Each text has a single fault. The wrong count declares 2 widgets where 3 are listed, the bad
    // number is a top of "2x", and the cut escape has one hex digit where the good map's has two.
    const struct
    {
        const char *what;
        std::string text;
    } broken[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"no end line", whole.substr(0, whole.rfind("end"))},
        {"a wrong count", whole.substr(0, whole.rfind("end")) + "end\t2\n"},
        {"past its end", whole + "widget\n"},
        {"no screen line", whole.substr(whole.find('\n') + 1)},
        {"a bad escape",
         map_text(1, 10, 10, {"widget\t6f6b6179\tokay\t6275746e\tbutn\t1\t2\t3\t4\t1\tx\\q"})},
        {"a bad number", map_text(1, 10, 10, {"widget\t6f6b6179\tokay\t6275746e\tbutn\t1\t2x\t3\t4\t1\t"})},
        {"a cut escape",
         map_text(1, 10, 10, {"widget\t6f6b6179\tokay\t6275746e\tbutn\t1\t2\t3\t4\t1\t\\x4"})},
        {"empty", ""},
    };
    for (const auto &c : broken) {
        EXPECT_FALSE(map.parse(c.text, failure)) << c.what;
        EXPECT_FALSE(failure.empty()) << c.what;
    }
    EXPECT_FALSE(map.read("/nonexistent/map", failure));
}

// A list row's marks: the widgets whose middle lies within the row widget's height, the
// row widget itself left out, matched by their whole text.
TEST(UiDriverMap, AWidgetsRowHoldsTheMarksBesideIt)
{
    // The row spans y 100 to 120. Its text is left off here and added when the map is put
    // together.
    const std::string row_widget = "widget\t4e554c4c\tNULL\t706b6274\tpkbt\t10\t100\t40\t20\t1\t";
    const std::string mark = "widget\t4e554c4c\tNULL\t70737462\tpstb\t";
    const std::string next_column = "widget\t4e554c4c\tNULL\t706b6274\tpkbt\t150\t100\t40\t20\t1\tSB1";
    // The middle of a mark decides its row. One at top 110 and 18 high has its middle at 119,
    // inside the row though its foot is at 128. One at top 120 and 20 high has its middle at 130,
    // on the next row, and one at top 80 has it at 90, on the row before.
    const struct
    {
        const char *what;
        std::vector<std::string> lines;
        bool marked;
    } cases[] = {
        {"a mark on the row", {mark + "52\t104\t30\t12\t1\tInj"}, true},
        {"a mark just inside the row's foot", {mark + "52\t110\t30\t18\t1\tSus"}, true},
        {"a mark on the next row", {mark + "52\t120\t30\t20\t1\tInj"}, false},
        {"a mark on the row before", {mark + "52\t80\t30\t20\t1\tSus"}, false},
        {"another text on the row", {mark + "52\t104\t30\t12\t1\tUnh"}, false},
        {"a text that only holds the mark", {mark + "52\t104\t30\t12\t1\tInjured"}, false},
        {"a mark left of the row", {mark + "0\t104\t8\t12\t1\tInj"}, false},
        // A list in two columns: the next widget of the row widget's class begins the
        // second column's row.
        {"a mark in the next column's row", {next_column, mark + "192\t104\t30\t12\t1\tInj"}, false},
        {"a mark before the next column", {next_column, mark + "52\t104\t30\t12\t1\tInj"}, true},
    };
    for (const auto &c : cases) {
        WIDGET_MAP_FILE map;
        std::string failure;
        // The row widget is given the text "Sus", which is also one of the marks looked for. If
        // the search did not leave the row widget out, it would find it in every case and those
        // expecting no mark would fail.
        std::vector<std::string> lines = {row_widget + "Sus"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_TRUE(map.parse(map_text(1, 1024, 768, lines), failure)) << failure;
        // The row widget is the first line of the map, so it is the first of its class even where
        // a case adds a second column's widget of the same class.
        const MAPPED_WIDGET *row = map.find(0x706b6274, 1, true);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(map.find_on_row(*row, {"Sus", "Inj"}) != nullptr, c.marked) << c.what;
    }
}

// A wanted text's "${place:N}" reads any place from 1st to the Nth with its own suffix,
// and a whole number only.
TEST(UiDriverMap, APlaceInAWantedTextReadsAnyPlaceUpToItsCount)
{
    const std::string wanted = "${place:16} in First Division";
    // The suffix must suit the number: 2 wants "nd", while 11, 12 and 113 take "th" in spite of
    // their last digits. "116th" ends in "16th" but is refused, because the digit before it
    // belongs to the number. A count that is zero or not a number makes the braces plain text, and
    // so does a missing closing brace, which is why "6th" does not hold "${place:6".
    const struct
    {
        const char *shown;
        const char *wanted;
        bool holds;
    } cases[] = {
        {"Won 2, 6th in First Division", wanted.c_str(), true},
        {"1st in First Division", wanted.c_str(), true},
        {"2nd in First Division", wanted.c_str(), true},
        {"3rd in First Division", wanted.c_str(), true},
        {"11th in First Division", wanted.c_str(), true},
        {"12th in First Division", wanted.c_str(), true},
        {"16th in First Division", wanted.c_str(), true},
        {"17th in First Division", wanted.c_str(), false},
        {"0th in First Division", wanted.c_str(), false},
        {"2th in First Division", wanted.c_str(), false},
        {"116th in First Division", wanted.c_str(), false},
        {"6th in Second Division", wanted.c_str(), false},
        {"21st in First Division", "${place:24} in First Division", true},
        {"22nd in First Division", "${place:24} in First Division", true},
        {"113th", "${place:200}", true},
        // Not the form: read as written.
        {"${place:x} here", "${place:x} here", true},
        {"${place:0}", "${place:0}", true},
        {"6th", "${place:6", false},
        {"plain text", "plain", true},
    };
    // The wanted text may stand anywhere in the shown one, as "plain" does in "plain text". This
    // is looser than text_matches below, which must account for the whole text.
    for (const auto &c : cases)
        EXPECT_EQ(text_holds(c.shown, c.wanted), c.holds) << c.shown << " / " << c.wanted;
}

// A remembered pattern reads the whole text, its names taking the texts between its
// literal parts, the earlier ones the shortest, a name seen twice the same text.
TEST(UiDriverMap, APatternMatchesTheWholeTextAndKeepsWhatItsNamesStandFor)
{
    using FOUND = std::map<std::string, std::string>;
    // A name must stand for at least one character, so "Ashwell, " fails for want of a given name.
    // The last case has a letter for each of its nine names, so it is their number that is
    // refused; the pattern of eight names further down is the largest used here.
    const struct
    {
        const char *shown;
        const char *pattern;
        bool matches;
        FOUND found;
    } cases[] = {
        {"Ashwell, Wilmond", "${surname}, ${given}", true, {{"surname", "Ashwell"}, {"given", "Wilmond"}}},
        {"Wilmond Ashwell (Thrapjoscombe)", "${given} ${surname} (${club})", true,
         {{"given", "Wilmond"}, {"surname", "Ashwell"}, {"club", "Thrapjoscombe"}}},
        // A name of two words: the given name takes the first, the surname the rest.
        {"Wilmond van Ashwell (Thrap FC)", "${given} ${surname} (${club})", true,
         {{"given", "Wilmond"}, {"surname", "van Ashwell"}, {"club", "Thrap FC"}}},
        {"Bradstone wants improved contract", "${who} wants improved contract", true, {{"who", "Bradstone"}}},
        {"Denold", "${surname}, ${given}", false, {}},
        {"Ashwell, ", "${surname}, ${given}", false, {}},
        {"Mr Ashwell, Wilmond", "Ashwell, ${given}", false, {}},
        {"Ashwell, Wilmond", "${whole}", true, {{"whole", "Ashwell, Wilmond"}}},
        {"Penmore for Penmore", "${a} for ${a}", true, {{"a", "Penmore"}}},
        {"Penmore for Holstone", "${a} for ${a}", false, {}},
        {"Fenwilbury", "Fenwilbury", true, {}},
        {"Fenwilbury FC", "Fenwilbury", false, {}},
        // Not names: read as text.
        {"${place:6} x", "${place:6} ${rest}", true, {{"rest", "x"}}},
        {"${ x", "${ ${rest}", true, {{"rest", "x"}}},
        {"a b c d e f g h i", "${1} ${2} ${3} ${4} ${5} ${6} ${7} ${8} ${9}", false, {}},
    };
    for (const auto &c : cases) {
        // A fresh map for each case, so that the comparison below also shows that a failed match
        // leaves no half-filled names behind.
        FOUND found;
        EXPECT_EQ(text_matches(c.shown, c.pattern, found), c.matches) << c.shown << " / " << c.pattern;
        EXPECT_EQ(found, c.found) << c.shown << " / " << c.pattern;
    }
    FOUND kept = {{"club", "Fenwilbury"}};
    // One name alone could take any text, so this refusal comes from the length of 1001
    // characters. The map passed in must keep what it held, since a failed match may not disturb
    // names remembered before.
    EXPECT_FALSE(text_matches(std::string(1001, 'a'), "${long}", kept));
    EXPECT_EQ(kept, (FOUND{{"club", "Fenwilbury"}}));
    // Names side by side over a long text that never matches give up in time.
    EXPECT_FALSE(text_matches(std::string(1000, 'a'), "${1}${2}${3}${4}${5}${6}${7}${8}b", kept));
    // Forms with a colon, such as a port or a place, are filled in by other means and are not
    // names a pattern can remember, so they are left out of the list.
    EXPECT_EQ(pattern_names("${given} ${surname} (${port:host}) ${place:6}"),
              (std::vector<std::string>{"given", "surname"}));
}

TEST(UiDriverMap, AMapReadWhileItIsWrittenIsNeverHalfAMap)
{
    SCRATCH scratch;
    const fs::path path = scratch.path / "map";
    std::vector<std::string> lots;
    // Four hundred widgets make a map of about 22 kilobytes, some 45 pieces of 512 bytes when
    // written in place. That leaves the reader many chances to open the file between two pieces.
    for (int i = 0; i < 400; ++i)
        lots.push_back(okay_button + std::to_string(i));
    const std::string maps[2] = {map_text(1, 640, 480, {okay_button}), map_text(2, 640, 480, lots)};

    // Written in place, in pieces, the reader catches the file half done and refuses it;
    // replaced whole, as the game does it, every read finds a map.
    for (const bool replaced_whole : {false, true}) {
        // The small map is put in place before the writer starts, so the first read has a file to
        // find in both rounds of the loop.
        write_file(path, maps[0]);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            for (int round = 0; round < 300; ++round) {
                const std::string &text = maps[round % 2];
                if (replaced_whole) {
                    // The new map is completed under another name and then renamed over the old
                    // one. A rename within one folder replaces the file in a single step, so a
                    // reader opens either the old map or the new one. The second name must stay on
                    // the same file system for this to work.
                    write_file(scratch.path / "map.writing", text);
                    fs::rename(scratch.path / "map.writing", path);
                } else {
                    // Truncating empties the file at once, so until the last piece is written a
                    // reader can meet an empty file or just the beginning of a map. The flush
                    // after each piece makes these states visible, and the yield lets the reader
                    // run.
                    std::ofstream out(path, std::ios::binary | std::ios::trunc);
                    for (size_t at = 0; at < text.size(); at += 512) {
                        out << text.substr(at, 512) << std::flush;
                        std::this_thread::yield();
                    }
                }
            }
            done = true;
        });
        int32_t whole = 0, refused = 0;
        while (!done) {
            WIDGET_MAP_FILE map;
            std::string failure;
            if (!map.read(path.string(), failure)) {
                ++refused;
                continue;
            }
            ++whole;
            // A read that succeeds must give one of the two maps complete: 1 widget with screen 1,
            // or 400 with screen 2. The id is compared with the count so that the head of one map
            // joined to the widgets of the other would be noticed.
            EXPECT_TRUE(map.widgets.size() == 1 || map.widgets.size() == 400) << map.widgets.size();
            EXPECT_EQ(map.screen_id, map.widgets.size() == 1 ? 1u : 2u);
        }
        // The writer uses this round's variables by reference, so it must have ended before they
        // go out of scope.
        writer.join();
        EXPECT_GT(whole, 0) << replaced_whole;
        // Refusals are counted strictly only when the file is replaced whole. Written in place,
        // how many reads meet a half map depends on the timing, so no number is demanded there.
        if (replaced_whole) {
            EXPECT_EQ(refused, 0);
        }
    }
}

TEST(UiDriverSteps, ReadsStepsAndRefusesWhatItCannotDo)
{
    STEP_FILE steps;
    std::string failure;
    ASSERT_TRUE(steps.parse("# a comment\n\nstart one -console_server\nwithin 2.5 click cont#2\n"
                            "type Jo  Bloggs\r\nreads team Real Tiny FC\nbox\nsettle\n",
                            failure))
        << failure;
    ASSERT_EQ(steps.steps.size(), 6u);
    EXPECT_EQ(steps.steps[0].line, 3);
    EXPECT_EQ(steps.steps[0].words, (std::vector<std::string>{"one", "-console_server"}));
    EXPECT_EQ(steps.steps[1].verb, "click");
    EXPECT_DOUBLE_EQ(steps.steps[1].bound_seconds, 2.5);
    EXPECT_EQ(steps.steps[1].words[0], "cont#2");
    // The rest of the line is kept as written, with both spaces between the words, because it is
    // text to be typed. The carriage return of a Windows line ending is dropped.
    EXPECT_EQ(steps.steps[2].rest, "Jo  Bloggs");
    EXPECT_EQ(steps.steps[3].rest, "team Real Tiny FC");
    EXPECT_EQ(steps.steps[4].verb, "box");
    EXPECT_EQ(steps.steps[5].verb, "settle");

    // Each is refused on its first line. A repeat without its until is reported at the repeat,
    // though the lack shows only at the end of the file, and a count of 0, 2.5 or 5000 is refused
    // at the repeat even when an until follows.
    for (const char *wrong : {"jump cont", "click", "type", "drag one", "within click cont",
                              "within -1 click cont", "within 5", "pause 20000", "bound forever",
                              "until enabled nexr", "repeat 0\nuntil enabled nexr",
                              "repeat 2.5\nuntil enabled nexr", "repeat 5000\nuntil enabled nexr",
                              "repeat 3\nclick cont", "clock start", "clock wind day", "clock stop day 2",
                              "row_without class:pkbt#1", "remember sect", "remember_row class:ptbt GK",
                              "reads sect ${keeper} (Fenwilbury)"}) {
        EXPECT_FALSE(steps.parse(wrong, failure)) << wrong;
        EXPECT_NE(failure.find("line 1"), std::string::npos) << wrong << ": " << failure;
    }
    // Here the first line is good and the fault is in the stop: no target, a target that is not a
    // number, one too large, or a clock that was not started.
    for (const char *wrong : {"clock start day\nclock stop day", "clock start day\nclock stop day soon",
                              "clock start day\nclock stop day 5000", "clock start day\nclock stop night 2"}) {
        EXPECT_FALSE(steps.parse(wrong, failure)) << wrong;
        EXPECT_NE(failure.find("line 2: "), std::string::npos) << wrong << ": " << failure;
    }
    // A click does not wait for anything, so it cannot be a condition. "reads team" lacks the text
    // to wait for and gets the same message.
    for (const char *wrong : {"repeat 3\nuntil click cont", "repeat 3\nuntil reads team"}) {
        EXPECT_FALSE(steps.parse(wrong, failure)) << wrong;
        EXPECT_NE(failure.find("line 2: \"until\" wants a waiting step"), std::string::npos) << failure;
    }

    // A remembered name is used after the step that keeps it, by any later step.
    ASSERT_TRUE(steps.parse("remember_row class:ptbt GK ${surname}, ${initial}\nclick_text ${surname}, ${initial}\n"
                            "remember sect ${given} ${surname} (${club})\ntext ${given} for ${port:host}\n",
                            failure))
        << failure;
    EXPECT_FALSE(steps.parse("text ${surname} bid rejected\nremember class:ptbt#1 ${surname}, ${given}\n", failure));
    EXPECT_NE(failure.find("line 1: ${surname} is used before a step remembers it"), std::string::npos) << failure;

    // Blocks nest; each until knows its repeat and each repeat its until, and the
    // condition is the until's own waiting step with its bound.
    ASSERT_TRUE(steps.parse("repeat 5\nclick cont\nrepeat 2\nsettle\nwithin 1.5 until text  Needs Response\n"
                            "within 3 until reads itcn 2 unread\n",
                            failure))
        << failure;
    ASSERT_EQ(steps.steps.size(), 6u);
    // A partner is a position in the list of steps, counted from 0, not a line number. The outer
    // repeat at 0 pairs with the until at 5, and the inner repeat at 2 with the until at 4.
    EXPECT_EQ(steps.steps[0].count, 5);
    EXPECT_EQ(steps.steps[0].partner, 5);
    EXPECT_EQ(steps.steps[2].partner, 4);
    EXPECT_EQ(steps.steps[4].partner, 2);
    EXPECT_EQ(steps.steps[5].partner, 0);
    const STEP inner = until_condition(steps.steps[4]);
    EXPECT_EQ(inner.verb, "text");
    EXPECT_EQ(inner.rest, "Needs Response");
    EXPECT_DOUBLE_EQ(inner.bound_seconds, 1.5);
    EXPECT_EQ(inner.line, 5);
    const STEP outer = until_condition(steps.steps[5]);
    EXPECT_EQ(outer.verb, "reads");
    EXPECT_EQ(outer.words, (std::vector<std::string>{"itcn", "2", "unread"}));
    EXPECT_EQ(outer.rest, "itcn 2 unread");
    // A program's end is a condition too, as for a click tried again until it exits.
    ASSERT_TRUE(steps.parse("repeat 3\nclick_text No\nwithin 20 until exited player\n", failure)) << failure;
    EXPECT_EQ(until_condition(steps.steps[2]).verb, "exited");
}

TEST(UiDriverSteps, AClockKeepsTheSecondsFromItsStartToItsStopWithItsTargetAndLabel)
{
    // Started twice, a clock counts from its second start; one stopped twice fails at
    // the second stop, naming it, and keeps the first figure.
    SCRATCH scratch;
    UI_DRIVER_OPTIONS options;
    options.out_folder = (scratch.path / "out").string();
    // The driver is run without open(), unlike in the window tests below, since the script holds
    // nothing but clocks and pauses.
    UI_DRIVER driver(options);
    STEP_FILE steps;
    std::string failure;
    ASSERT_TRUE(steps.parse("clock start day\npause 400\nclock start day\npause 200\n"
                            "clock stop day 0.1 a game day continued\nclock start quick\nclock stop quick 5\n"
                            "clock stop day 2\n",
                            failure))
        << failure;
    const auto start = std::chrono::steady_clock::now();
    // The run is meant to fail at its last line. The parser accepts a second stop because the
    // clock was started earlier in the file; that it is no longer running shows only when the
    // steps are played.
    EXPECT_FALSE(driver.run(steps));
    const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NE(driver.get_failure().find("line 8 (clock stop day 2): the clock day was not started"),
              std::string::npos)
        << driver.get_failure();
    ASSERT_EQ(driver.get_figures().size(), 2u);
    const CLOCK_FIGURE &day = driver.get_figures()[0];
    EXPECT_EQ(day.label, "a game day continued");
    // The pauses are in milliseconds. Counted from the first start the clock would show at least
    // 0.6 seconds, so a figure from 0.2 to below 0.4 proves that the second start took over.
    EXPECT_GE(day.seconds, 0.2);
    EXPECT_LT(day.seconds, 0.4);
    EXPECT_LT(day.seconds, whole);
    // The figure of 0.2 seconds or more is over this target of 0.1, yet the steps after it were
    // played. A missed target is recorded beside the time and does not fail the run.
    EXPECT_DOUBLE_EQ(day.target_seconds, 0.1);
    const CLOCK_FIGURE &quick = driver.get_figures()[1];
    // With no label after the target, the clock's own name is used as the label.
    EXPECT_EQ(quick.label, "quick");
    EXPECT_LT(quick.seconds, 0.1);
    EXPECT_DOUBLE_EQ(quick.target_seconds, 5);
}

TEST(UiDriverProcesses, WhatIsStartedIsEndedByItsIdWithWhatItStarted)
{
    SCRATCH scratch;
    const fs::path told = scratch.path / "grandchild";
    int32_t pid = -1;
    int32_t grandchild = -1;
    {
        CHILD_PROCESSES children;
        std::string failure;
        // The shell starts a sleeper in the background, writes the sleeper's id to the file and
        // then waits, so that both are alive when the inner block ends.
        pid = children.start("/bin/sh", {"-c", "sleep 60 & echo $! > '" + told.string() + "'; wait"}, {},
                             (scratch.path / "log").string(), failure);
        ASSERT_GT(pid, 0) << failure;
        // The file may not exist yet, or still be empty. The id then stays at -1 or becomes 0, and
        // the loop tries again for up to two seconds.
        for (int i = 0; i < 200 && grandchild <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream(told) >> grandchild;
        }
        ASSERT_GT(grandchild, 0);
        EXPECT_TRUE(children.is_running(pid));
        // One process is counted, the shell. The sleeper was started by the shell and is not
        // counted, though it too must be gone afterwards.
        EXPECT_EQ(children.count_running(), 1);
        EXPECT_LT(children.start("/bin/true", {}, {}, "/nonexistent/log", failure), 0);
        EXPECT_NE(failure.find("/nonexistent/log"), std::string::npos);
    }
    // Signal 0 only asks whether the id exists. A child that had ended but not been waited for
    // would still answer, so a failure here shows that the shell was both ended and reaped.
    EXPECT_NE(kill(pid, 0), 0);
    // The grandchild is no child of this process: once signalled it is gone or a zombie
    // its shell left to init, never a sleeper still running.
    bool running = kill(grandchild, 0) == 0;
    if (running) {
        // The line begins with the id, the name in brackets and the state letter. Splitting at
        // spaces works because the name of the sleep command has none.
        std::ifstream stat("/proc/" + std::to_string(grandchild) + "/stat");
        std::string id, name, state;
        stat >> id >> name >> state;
        running = state != "Z";
    }
    EXPECT_FALSE(running);
}

// The test process plays the part of the game. It opens windows of its own on the driver's
// display, writes the map file itself and reads the presses the driver sends, over an X connection
// separate from the driver.
class UiDriverWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        options.out_folder = (scratch.path / "out").string();
        driver = std::make_unique<UI_DRIVER>(options);
        ASSERT_TRUE(driver->open()) << driver->get_failure();
        display = XOpenDisplay(driver->get_display_name().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        // Google Test calls TearDown even when an ASSERT in SetUp has failed, so the display may
        // still be null. It is closed before the driver that opened the display is destroyed,
        // because Xlib by default ends the process when the server behind an open connection goes
        // away.
        if (display)
            XCloseDisplay(display);
        driver.reset();
    }

    // A window of the size at the place, owned by this process, taking presses.
    Window open_window(int32_t left, int32_t top, int32_t width, int32_t height)
    {
        const Window window =
            XCreateSimpleWindow(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), 0, 0, 0x336699);
        // Xlib takes a property of format 32 as an array of long, which is eight bytes on 64-bit
        // Linux. With a 32-bit variable it would read past the end of it.
        const unsigned long pid = static_cast<unsigned long>(getpid());
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(&pid), 1);
        // The events are selected before the window is mapped. Without StructureNotifyMask the
        // loop below would wait for a MapNotify that does not come, and a press on a window that
        // had not selected presses would not be reported to the test.
        XSelectInput(display, window, ButtonPressMask | ExposureMask | StructureNotifyMask);
        XMapWindow(display, window);
        for (XEvent event;;) {
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                break;
        }
        return window;
    }

    // The next press the window takes, within two seconds.
    bool next_press(int32_t &x, int32_t &y)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            // XNextEvent blocks when the queue is empty, so it is called only after XPending has
            // counted an event; otherwise the two seconds could not be kept. The function returns
            // at the first press and leaves later ones queued for the next call.
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == ButtonPress) {
                    // The position is relative to the window's own corner, not the screen's, so
                    // the tests need not subtract where the window was opened.
                    x = event.xbutton.x;
                    y = event.xbutton.y;
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    SCRATCH scratch;
    UI_DRIVER_OPTIONS options;
    std::unique_ptr<UI_DRIVER> driver;
    Display *display = nullptr;
};

TEST_F(UiDriverWindow, AClickLandsInsideTheNamedWidget)
{
    // The buffer shown as it is, and fitted into a larger window of another shape (bars
    // left and right); the press, taken back into the buffer, is inside the widget.
    const struct
    {
        int32_t left, top, width, height;
    } windows[] = {{0, 0, 640, 480}, {100, 40, 900, 600}};
    const std::string map = (scratch.path / "map").string();
    write_file(map, map_text(2, 640, 480,
                             {"widget\t6f746872\tothr\t6275746e\tbutn\t0\t0\t640\t480\t1\t", okay_button}));
    for (const auto &place : windows) {
        const Window window = open_window(place.left, place.top, place.width, place.height);
        driver->add_program("window", getpid(), map);
        STEP_FILE steps;
        std::string failure;
        ASSERT_TRUE(steps.parse("click okay\n", failure));
        ASSERT_TRUE(driver->run(steps)) << driver->get_failure();
        int32_t x = -1, y = -1;
        ASSERT_TRUE(next_press(x, y)) << place.width;
        // In the 900 by 600 window the scales are 1.406 and 1.25, and the smaller is used so that
        // all of the buffer fits. The picture is then 800 wide with a bar of 50 on each side, and
        // the button's left edge at 300 appears at 50 + 300 * 1.25 = 425.
        const double scale = std::min(place.width / 640.0, place.height / 480.0);
        const double buffer_x = (x - (place.width - 640 * scale) / 2) / scale;
        const double buffer_y = (y - (place.height - 480 * scale) / 2) / scale;
        EXPECT_GE(buffer_x, 300);
        EXPECT_LT(buffer_x, 380);
        EXPECT_GE(buffer_y, 200);
        EXPECT_LT(buffer_y, 230);
        XDestroyWindow(display, window);
        // Waits until the server has dropped the old window. The next one carries the same process
        // id, and two windows with that id should not be there together when the driver looks for
        // the program's window.
        XSync(display, False);
    }

    // A point named as fractions of the widget's rectangle; one on its far edge stays
    // inside it, and a point that is not two fractions from 0 to 1 is refused.
    const Window window = open_window(0, 0, 640, 480);
    driver->add_program("window", getpid(), map);
    // The button starts at 300, 200 and is 80 by 30, so 0.25 and 0.8 give 300 + 20 and 200 + 24. A
    // fraction of 1 would give 380 or 230, just outside, and is held to the last pixel inside, 379
    // or 229. One pixel of rounding is allowed.
    const struct
    {
        const char *name;
        int32_t x, y;
    } points[] = {{"okay@0.25,0.8", 320, 224}, {"okay@0,1", 300, 229}, {"okay@1,0", 379, 200}};
    for (const auto &point : points) {
        STEP_FILE steps;
        std::string failure;
        ASSERT_TRUE(steps.parse(std::string("click ") + point.name + "\n", failure));
        ASSERT_TRUE(driver->run(steps)) << driver->get_failure();
        int32_t x = -1, y = -1;
        ASSERT_TRUE(next_press(x, y)) << point.name;
        EXPECT_NEAR(x, point.x, 1) << point.name;
        EXPECT_NEAR(y, point.y, 1) << point.name;
    }
    for (const char *wrong :
         {"click okay@0.5", "click okay@1.5,0.5", "click okay@,0.5", "drag okay okay@0.5,x"}) {
        STEP_FILE steps;
        std::string failure;
        // The parser accepts these names. The point after the "@" is read only when the step is
        // played, so the refusal is expected from run.
        ASSERT_TRUE(steps.parse(std::string(wrong) + "\n", failure));
        EXPECT_FALSE(driver->run(steps)) << wrong;
        EXPECT_NE(driver->get_failure().find("not a widget name"), std::string::npos)
            << driver->get_failure();
    }
    XDestroyWindow(display, window);
}

TEST_F(UiDriverWindow, AWaitPastItsBoundFailsWithAPictureOfTheScreen)
{
    const Window window = open_window(0, 0, 640, 480);
    const std::string map = (scratch.path / "map").string();
    // The text is a single space. It makes sure that "filled" wants something visible and does not
    // accept a text merely because it is not empty.
    const std::string blank_label = "widget\t626c6e6b\tblnk\t6c61626c\tlabl\t0\t0\t80\t20\t1\t ";
    const std::string score_label = "widget\t73636f72\tscor\t6c61626c\tlabl\t0\t30\t80\t20\t1\t1 : 2";
    write_file(map, map_text(2, 640, 480, {okay_button, blank_label, score_label}));
    driver->add_program("window", getpid(), map);
    {
        // What follows the widget's name is the text, though the name holds it too.
        STEP_FILE steps;
        std::string failure;
        ASSERT_TRUE(steps.parse("filled okay\nreads class:labl#2 :\nreads_not class:labl#2 #2\n", failure));
        EXPECT_TRUE(driver->run(steps)) << driver->get_failure();
    }
    const struct
    {
        const char *step;
        const char *told;
    } cases[] = {
        {"within 0.3 screen 7", "no screen 7 within"},
        {"within 0.3 reads okay Cancel", "reading \"Cancel\""},
        {"within 0.3 reads_not okay OK", "not reading \"OK\""},
        {"within 0.3 filled blnk", "blnk showing a text"},
        {"within 0.3 click gone", "no enabled gone"},
    };
    for (const auto &c : cases) {
        STEP_FILE steps;
        std::string failure;
        ASSERT_TRUE(steps.parse(std::string("screen 2\n") + c.step + "\n", failure));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(driver->run(steps)) << c.step;
        // The step must have used its whole bound before giving up. A driver that looked once and
        // failed would be caught here, even with the right message.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
        EXPECT_NE(driver->get_failure().find("line 2"), std::string::npos) << driver->get_failure();
        EXPECT_NE(driver->get_failure().find(c.told), std::string::npos) << driver->get_failure();
        EXPECT_TRUE(is_png(driver->get_failure_picture())) << c.step;
        // The picture is removed so that one left from this case cannot pass for the picture of
        // the next, which fails on the same line.
        fs::remove(driver->get_failure_picture());
    }
    XDestroyWindow(display, window);
}

TEST_F(UiDriverWindow, ABlockIsPlayedAgainUntilItsConditionHoldsAndNoMoreThanItsCount)
{
    // The window's map shows "done" once it has taken three presses; a block that presses
    // until "done" shows ends after exactly three, and one allowed two passes fails with
    // a picture after its second.
    const Window window = open_window(0, 0, 640, 480);
    const fs::path map = scratch.path / "map";
    const auto show = [&](bool done) {
        std::vector<std::string> widgets = {okay_button};
        if (done)
            widgets.push_back("widget\t646f6e65\tdone\t6c61626c\tlabl\t0\t0\t40\t20\t1\tDone");
        // The driver may be reading the map on the other thread at this moment, so the new map is
        // written aside and renamed into place.
        write_file(scratch.path / "map.writing", map_text(2, 640, 480, widgets));
        fs::rename(scratch.path / "map.writing", map);
    };
    const struct
    {
        int32_t count;
        bool passes;
    } cases[] = {{10, true}, {2, false}};
    for (const auto &c : cases) {
        // The first case leaves "done" in the map. Without this reset the second would find its
        // condition true after one press.
        show(false);
        driver->add_program("window", getpid(), map.string());
        STEP_FILE steps;
        std::string failure;
        ASSERT_TRUE(steps.parse("repeat " + std::to_string(c.count) +
                                    "\nclick okay\nwithin 0.5 until widget done\ncapture after\n",
                                failure))
            << failure;
        std::atomic<bool> ran{false};
        bool passed = false;
        // The driver plays on a thread of its own because this one must take the presses and
        // change the map while the steps run. The plain bool is written before the atomic flag and
        // read after the join, so it needs no protection of its own.
        std::thread player([&] {
            passed = driver->run(steps);
            ran = true;
        });
        int32_t presses = 0;
        int32_t x = 0, y = 0;
        while (!ran) {
            // Only a press that arrived is counted, as the increment is skipped when next_press
            // times out. The third press puts "done" in the map while the driver is within the
            // half second it waits for it, so the third pass is the last. With two passes allowed,
            // the third press never comes and the map stays as it was.
            if (next_press(x, y) && ++presses == 3)
                show(true);
        }
        player.join();
        EXPECT_EQ(passed, c.passes) << driver->get_failure();
        if (c.passes) {
            EXPECT_EQ(presses, 3);
            EXPECT_TRUE(is_png((scratch.path / "out" / "after.png").string()));
            EXPECT_FALSE(fs::exists(scratch.path / "out" / "failed_line_3.png"));
        } else {
            EXPECT_EQ(presses, 2);
            EXPECT_NE(driver->get_failure().find("after 2 passes"), std::string::npos) << driver->get_failure();
            EXPECT_TRUE(is_png(driver->get_failure_picture()));
        }
    }
    XDestroyWindow(display, window);
}

TEST_F(UiDriverWindow, CloseAsksTheProgramsWindowToCloseAsAWindowManagerDoes)
{
    const Window window = open_window(0, 0, 640, 480);
    const std::string map = (scratch.path / "map").string();
    write_file(map, map_text(2, 640, 480, {okay_button}));
    driver->add_program("window", getpid(), map);
    STEP_FILE steps;
    std::string failure;
    ASSERT_TRUE(steps.parse("close\n", failure)) << failure;
    ASSERT_TRUE(driver->run(steps)) << driver->get_failure();
    // A window manager asks by sending a ClientMessage of type WM_PROTOCOLS whose first value is
    // the atom WM_DELETE_WINDOW. Atoms are numbers given out by the server, so both are looked up
    // on this display before they are compared.
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    bool asked = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!asked && std::chrono::steady_clock::now() < end) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // A request once seen is kept while the rest of the queue is emptied, so a later event
            // of another kind cannot clear it.
            asked = asked || (event.type == ClientMessage && event.xclient.window == window &&
                              event.xclient.message_type == protocols &&
                              static_cast<Atom>(event.xclient.data.l[0]) == delete_window);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(asked);
    // The message is a request and closes nothing by itself. The window is still there after it
    // and is destroyed by the test.
    XDestroyWindow(display, window);
}

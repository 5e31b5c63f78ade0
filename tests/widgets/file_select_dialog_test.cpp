// The file dialog over a temporary folder, built from its authored layout: what it lists,
// the path popup, moving about, the questions it asks before replacing or deleting, new
// folders, and what its choice reports to the screen.
#include "widgets/file_select_dialog.h"

#include "offscreen_window.h"
#include "recording_widgets.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"
#include "widgets/popup_button.h"
#include "widgets/state_image_set.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Makes a FOLDER for any path by pointing the program folder's variable at it for the length of
// the call. The returned value is built before the local variable object is destroyed, so the path
// is read while it is still set.
FOLDER folder_at(const fs::path &path)
{
    const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", path.string());
    return FOLDER(FOLDER::program_folder);
}

// The temporary stream closes at the end of the statement, so the file is on disk before a dialog
// lists the folder. The parent folder must already exist, because a stream that cannot open
// reports nothing here.
void touch(const fs::path &path)
{
    std::ofstream(path) << "x";
}

// Runs the dialogs on a recording screen without opening a window. Tests post actions to a dialog
// with act, click the buttons of its questions with answer, and read the outcome from the events
// in screen.seen. A test may open several dialogs, and the recorded events add up across them.
class FileSelectDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        // The show functions are given no screen, so this one has to be current before a test
        // opens a dialog.
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        screen.send_init();
        files = disk.path / "saves";
        fs::create_directories(files / "Cups");
        touch(files / "alpha.sav");
        touch(files / "beta.sav");
        touch(files / "gamma.sav");
        // Never listed by these dialogs, which filter on .sav. It shows that the filter works and
        // that deleting every listed file spares the others.
        touch(files / "notes.txt");
    }
    void TearDown() override
    {
        // Closed dialogs waiting for deletion go first, while the pictures and resources are still
        // loaded.
        screen.delete_deferred();
        // The shared looks forget the skin's pictures, so later tests start without it.
        unload_all_state_images();
        clear_resources();
    }

    // An action of 0 opens a dialog that has nothing to report. A null result passes through the
    // cast, so tests assert on the pointer before using it.
    FILE_SELECT_DIALOG *open(const fs::path &where, uint32_t action = code("OPE!"))
    {
        return static_cast<FILE_SELECT_DIALOG *>(
            show_file_open_dialog(STRING(RAW_STRING("Load which game?")), folder_at(where), FILE_TYPE(".sav"), action));
    }
    FILE_SELECT_DIALOG *save(const char *name, uint32_t action = code("SAV!"))
    {
        return static_cast<FILE_SELECT_DIALOG *>(show_file_save_dialog(
            STRING(RAW_STRING("Save as")), folder_at(files), FILE_NAME(name), FILE_TYPE(".sav"), action));
    }
    // Posts the action to the dialog itself and not to a button, so it arrives even when the
    // matching button is disabled. The array of five holds four characters and the terminator,
    // which is why short codes are padded, as in "ok  ".
    static void act(WIDGET &dialog, const char (&action)[5])
    {
        ACTION_EVENT event(code(action));
        dialog.post_event(event);
    }
    static WIDGET &child(FILE_SELECT_DIALOG &dialog, const char (&id)[5])
    {
        WIDGET *found = dialog.find_child(code(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    static std::string value(FILE_SELECT_DIALOG &dialog, const char (&id)[5])
    {
        RAW_STRING text;
        dialog.get_child_value(code(id), text);
        return text_of(text);
    }
    // A button's label.
    static std::string label(FILE_SELECT_DIALOG &dialog, const char (&id)[5])
    {
        TYPED_VALUE text;
        dialog.get_child_property(code(id), code("text"), text);
        return text_of(text.get_string());
    }
    static TABLE &list(FILE_SELECT_DIALOG &dialog) { return static_cast<TABLE &>(child(dialog, "list")); }
    // Selects the listed entry as a click on its row would.
    static void pick(FILE_SELECT_DIALOG &dialog, int32_t entry)
    {
        // A row's value is the entry's index in get_entries(). With "Cups" at 0, picking 1 selects
        // alpha and 2 selects beta.
        list(dialog).select_rows(TYPED_VALUE::construct_unsigned_long(uint32_t(entry)), false);
    }
    // Names come in listing order and without their extension, so comparing the whole vector
    // checks sorting and filtering together.
    std::vector<std::string> listed(const FILE_SELECT_DIALOG &dialog) const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < dialog.get_entries().get_count(); ++i)
            names.push_back(dialog.get_entries().get(i)->name.get_text());
        return names;
    }
    // The question on top of the file dialog, when one is open.
    DIALOG *question()
    {
        // A question has a sheet of its own above the file dialog's. When the top sheet holds the
        // file dialog itself, nothing is being asked and the result is null. Each cast passes null
        // on, so an empty screen gives null as well.
        auto *sheet = dynamic_cast<MODAL_SHEET *>(screen.get_top_layer());
        auto *asked = sheet && sheet->count_children() > 0 ? dynamic_cast<DIALOG *>(sheet->get_child(0)) : nullptr;
        return dynamic_cast<FILE_SELECT_DIALOG *>(asked) ? nullptr : asked;
    }
    static std::string question_text(DIALOG &asked)
    {
        RAW_STRING text;
        asked.get_child_value(code("text"), text);
        return text_of(text);
    }
    // Unlike act, this clicks the button, so the button has to turn the click into its dialog's
    // answer.
    static void answer(DIALOG &asked, const char (&button)[5])
    {
        EVENT click(code("clic"), 0);
        asked.find_child(code(button))->post_event(click);
    }
    // A closed dialog can still be asked, since its deletion waits for delete_deferred. What shows
    // that it has closed is that its sheet no longer hangs on the screen.
    bool on_screen(const DIALOG &dialog) const
    {
        const MODAL_SHEET *sheet = dialog.get_sheet();
        return sheet && sheet->get_parent_container() == &screen;
    }
    // Each matching event adds one. The count covers the whole test, because seen is not cleared
    // between dialogs.
    int results(const char (&action)[5]) const
    {
        int n = 0;
        for (const EVENT &e : screen.seen)
            n += e.get_type() == code("actn") && e.get_value(code("actn")).get_unsigned_long() == code(action);
        return n;
    }
    // The latest action event whatever its code, so tests check results first.
    const EVENT *last_result() const { return screen.last(code("actn")); }

    // Members are destroyed in reverse order: the screen goes first, then the temporary folder,
    // and the offscreen window last.
    OFFSCREEN_WINDOW offscreen; // the program folder
    TEMP_FOLDER disk;
    fs::path files;
    RECORDING<SCREEN, code("fscn")> screen;
};

} // namespace

TEST_F(FileSelectDialog, OpeningListsFoldersFirstAndChoosesAFile)
{
    FILE_SELECT_DIALOG *dialog = open(files);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(listed(*dialog), (std::vector<std::string>{"Cups", "alpha", "beta", "gamma"})) << "no .txt";
    EXPECT_EQ(value(*dialog, "prpt"), "Load which game?");
    EXPECT_FALSE(child(*dialog, "open").is_shown());
    EXPECT_FALSE(child(*dialog, "namp").is_shown());
    ASSERT_NE(list(*dialog).get_current_layout(), nullptr);
    EXPECT_EQ(list(*dialog).get_current_layout()->count_columns(), 2);

    // A folder is opened by the choosing button, a file chosen.
    EXPECT_EQ(label(*dialog, "slct"), "Open");
    // Nothing has been picked yet. The dialog starts on entry 0, the folder "Cups", which gives
    // the "Open" label and keeps deleting off.
    EXPECT_FALSE(child(*dialog, "dele").is_enabled());
    pick(*dialog, 2);
    EXPECT_EQ(dialog->get_selected(), 2);
    EXPECT_EQ(label(*dialog, "slct"), "Select");
    EXPECT_TRUE(child(*dialog, "dele").is_enabled());
    act(*dialog, "doub");
    ASSERT_EQ(results("OPE!"), 1);
    const EVENT &chosen = *last_result();
    EXPECT_EQ(text_of(chosen.get_value(code("sfil")).get_string()), "beta");
    EXPECT_EQ(text_of(chosen.get_value(code("styp")).get_string()), ".sav");
    EXPECT_EQ(chosen.get_value(code("dlog")).get_pointer(), static_cast<WIDGET *>(dialog));
    EXPECT_EQ(fs::path(chosen.get_value(code("sfol")).get_folder().get_path()), files);
    EXPECT_FALSE(on_screen(*dialog)) << "a choice closes the dialog";
}

TEST_F(FileSelectDialog, FoldersAreEnteredAndThePathPopupClimbs)
{
    FILE_SELECT_DIALOG *dialog = open(files);
    ASSERT_NE(dialog, nullptr);
    act(*dialog, "open"); // the first entry, "Cups"
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files / "Cups");
    EXPECT_TRUE(dialog->get_entries().get_count() == 0);
    EXPECT_FALSE(child(*dialog, "slct").is_enabled()) << "an empty folder has nothing to choose";
    EXPECT_FALSE(child(*dialog, "open").is_enabled());
    // The disabled button is bypassed here, so the dialog itself has to refuse an empty selection.
    act(*dialog, "slct");
    EXPECT_EQ(results("OPE!"), 0);
    EXPECT_TRUE(on_screen(*dialog)) << "choosing from an empty listing does nothing";

    // The popup lists the path from the top of the tree down, each level one blank
    // further in, with the number of levels above the current folder as its id.
    auto &path = static_cast<POPUP_BUTTON &>(child(*dialog, "path"));
    std::vector<std::string> components;
    // Climbs from the current folder and puts each name in front of the last, so the vector reads
    // from the top down. The root has no file name and is added after the loop. For /a/saves/Cups
    // the result is "/", "a", "saves", "Cups".
    for (fs::path p = files / "Cups"; p != p.root_path(); p = p.parent_path())
        components.insert(components.begin(), p.filename().string());
    components.insert(components.begin(), "/");
    MENU_ITEM_REF items;
    path.get_menu_source(items);
    ASSERT_EQ(items->count_items(), int32_t(components.size()));
    for (int32_t k = 0; k < items->count_items(); ++k) {
        EXPECT_EQ(text_of(items->get_item(k)->get_text()), std::string(size_t(k), ' ') + components[size_t(k)]);
        // With four items, "/" has id 3 and no blanks, while "Cups" has id 0 and three blanks.
        EXPECT_EQ(items->get_item(k)->get_id(), uint32_t(items->count_items() - 1 - k));
    }
    EXPECT_EQ(path.get_selection(), 0u);
    path.select_by_id(1, false, true);
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files) << "id 1 is one level up";
    EXPECT_EQ(listed(*dialog).size(), 4u);

    // Double clicking a folder enters it; 'prnt' goes back up, and is off at the root.
    act(*dialog, "doub");
    // The climb left the first entry selected again, so the double click needs no pick before it.
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files / "Cups");
    act(*dialog, "prnt");
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files);
    EXPECT_TRUE(child(*dialog, "prnt").is_enabled());
    // Setting the property moves the dialog straight to the folder, without passing through the
    // levels between.
    dialog->set_property(code("sfol"), TYPED_VALUE::construct_folder(folder_at("/")));
    EXPECT_STREQ(dialog->get_folder().get_path(), "/");
    EXPECT_FALSE(child(*dialog, "prnt").is_enabled());
    path.get_menu_source(items);
    ASSERT_EQ(items->count_items(), 1);
    EXPECT_EQ(text_of(items->get_item(0)->get_text()), "/");
}

TEST_F(FileSelectDialog, SavingOverAFileAsksFirstAndANewNameGoesStraightThrough)
{
    FILE_SELECT_DIALOG *dialog = save("alpha");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(child(*dialog, "namp").is_shown());
    EXPECT_EQ(label(*dialog, "slct"), "Save");
    EXPECT_EQ(value(*dialog, "name"), "alpha");
    // Entry 0 is the folder "Cups", so alpha is 1.
    EXPECT_EQ(dialog->get_selected(), 1) << "the start name's entry is selected";

    act(*dialog, "slct");
    DIALOG *asked = question();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(question_text(*asked),
              "The file 'alpha' already exists.\n\nAre you sure that you want to replace it?");
    answer(*asked, "no  ");
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(on_screen(*dialog)) << "no leaves the dialog as it was";
    EXPECT_EQ(results("SAV!"), 0);
    // The refusal is not remembered: the same choice asks again.
    act(*dialog, "slct");
    ASSERT_NE(question(), nullptr);
    answer(*question(), "yes ");
    ASSERT_EQ(results("SAV!"), 1);
    EXPECT_EQ(text_of(last_result()->get_value(code("sfil")).get_string()), "alpha");
    EXPECT_FALSE(on_screen(*dialog));

    FILE_SELECT_DIALOG *fresh = save("Season");
    ASSERT_NE(fresh, nullptr);
    act(*fresh, "slct");
    EXPECT_EQ(question(), nullptr) << "a new name asks nothing";
    // One result is from the replaced alpha and one from this dialog.
    ASSERT_EQ(results("SAV!"), 2);
    EXPECT_EQ(text_of(last_result()->get_value(code("sfil")).get_string()), "Season");
    EXPECT_EQ(text_of(last_result()->get_value(code("styp")).get_string()), ".sav") << "the filter's code";
}

TEST_F(FileSelectDialog, DeletingAsksWithTheNameOrTheCountAndLeavesFolders)
{
    FILE_SELECT_DIALOG *dialog = open(files);
    ASSERT_NE(dialog, nullptr);
    pick(*dialog, 1);
    act(*dialog, "del?");
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question_text(*question()), "Are you sure you want to delete the file 'alpha'?");
    answer(*question(), "no  ");
    EXPECT_TRUE(fs::exists(files / "alpha.sav"));

    TABLE &rows = list(*dialog);
    // This selects the folder too, so the question counts four although three files are deleted.
    rows.select_all();
    act(*dialog, "del?");
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question_text(*question()), "Are you sure you want to delete the 4 selected files?");
    answer(*question(), "yes ");
    EXPECT_FALSE(fs::exists(files / "alpha.sav"));
    EXPECT_FALSE(fs::exists(files / "gamma.sav"));
    EXPECT_TRUE(fs::exists(files / "Cups")) << "a folder is not deleted as a file";
    EXPECT_TRUE(fs::exists(files / "notes.txt"));
    // The listing is read again after the deletion, and notes.txt is still filtered out of it.
    EXPECT_EQ(listed(*dialog), (std::vector<std::string>{"Cups"}));
    EXPECT_TRUE(on_screen(*dialog));
}

TEST_F(FileSelectDialog, ANewFolderIsMadeAndEnteredAndACancelledPromptChangesNothing)
{
    FILE_SELECT_DIALOG *dialog = open(files);
    ASSERT_NE(dialog, nullptr);
    act(*dialog, "new?");
    ASSERT_NE(question(), nullptr);
    // The file dialog answers to 'canc' as well, by closing. The prompt's cancel must therefore
    // stop at the prompt.
    answer(*question(), "canc");
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(on_screen(*dialog)) << "cancelling the prompt leaves the file dialog open";
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files);
    EXPECT_EQ(results("OPE!"), 0);

    act(*dialog, "new?");
    ASSERT_NE(question(), nullptr);
    question()->set_child_property(code("edit"), code("text"), TYPED_VALUE::construct_string(RAW_STRING("Reports")));
    answer(*question(), "ok  ");
    EXPECT_TRUE(fs::is_directory(files / "Reports"));
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files / "Reports");

    // A name the folder refuses leaves the dialog where it was.
    act(*dialog, "new?");
    // Were ".." taken as a path, the dialog would end up in the parent folder, which the last
    // check would catch.
    question()->set_child_property(code("edit"), code("text"), TYPED_VALUE::construct_string(RAW_STRING("..")));
    answer(*question(), "ok  ");
    EXPECT_EQ(fs::path(dialog->get_folder().get_path()), files / "Reports");
}

TEST_F(FileSelectDialog, WithoutAnActionChoosingDoesNothingAndCancelCloses)
{
    FILE_SELECT_DIALOG *dialog = open(files, 0);
    ASSERT_NE(dialog, nullptr);
    pick(*dialog, 1);
    act(*dialog, "slct");
    EXPECT_TRUE(on_screen(*dialog));
    // Counts action events of any code, so this also shows that the posted 'slct' does not travel
    // on to the screen.
    EXPECT_EQ(screen.count(code("actn")), 0);
    act(*dialog, "canc");
    EXPECT_FALSE(on_screen(*dialog));

    // Types shown: a third column.
    FILE_SELECT_DIALOG *typed = open(files);
    ASSERT_NE(typed, nullptr);
    // As a property of the dialog 'styp' is a switch for the column. In the result event the same
    // code carries the file type's text.
    typed->set_property(code("styp"), TYPED_VALUE::construct_bool(true));
    // Leaving the folder and entering it again lists it anew, now with the types. It works without
    // a pick because "saves" is the one thing the fixture puts in the parent folder, and so the
    // first entry.
    act(*typed, "prnt");
    act(*typed, "open");
    ASSERT_NE(list(*typed).get_current_layout(), nullptr);
    LAYOUT &columns = *list(*typed).get_current_layout();
    ASSERT_EQ(columns.count_columns(), 3);
    EXPECT_EQ(columns.get_column(0)->width_specification, 38);
    EXPECT_EQ(columns.get_column(1)->width_specification, -14);
    EXPECT_EQ(columns.get_column(2)->width_specification, -4);
}

TEST_F(FileSelectDialog, TheListingFillsTheBoxDownToTheNameEntryOrTheButtons)
{
    // The widget under the list differs: the name panel when saving, the row of buttons when
    // opening.
    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "saving" : "opening");
        FILE_SELECT_DIALOG *dialog = saving ? save("alpha") : open(files);
        ASSERT_NE(dialog, nullptr);
        screen.layout_pass();
        screen.layout_pass();
        const RECTANGLE listing = child(*dialog, "list").get_rectangle();
        const RECTANGLE below = child(*dialog, saving ? "namp" : "btns").get_rectangle();
        EXPECT_GT(listing.height, 150) << "every entry has room to show";
        // The table keeps to whole rows, so its bottom may stop short of the edge by a row.
        const int32_t room = below.top - 8 - (listing.top + listing.height - 1);
        // The list's last pixel row is top + height - 1, and 8 pixels are kept free below it. A
        // list at top 100 with height 201 ends at 300, so a neighbour at 308 leaves 0 and one at
        // 337 leaves 29, the most allowed.
        EXPECT_GE(room, 0);
        EXPECT_LT(room, 30);
        act(*dialog, "canc");
        // Frees the cancelled dialog now, so the next round starts without it.
        screen.delete_deferred();
    }
}

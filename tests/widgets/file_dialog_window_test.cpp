// The save dialog in a window on SDL's offscreen driver, built from its authored layout
// over a plain test screen: a name typed with pushed keys and saved with a pushed click.
#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "scoped_variable.h"
#include "staged_screen.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/edit_box.h"
#include "widgets/file_select_dialog.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Keys, typed letters and the click all go in through the window, so focus and hit testing have to
// deliver them. The dialog's own state and the events the screen recorded are then read directly.
TEST(FileDialogWindow, ANameTypedIntoTheSaveDialogIsSavedWithAClick)
{
    OFFSCREEN_WINDOW window;
    register_toolkit_classes();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
    TEMP_FOLDER disk;
    fs::create_directories(disk.path / "saves" / "Cup runs");
    std::ofstream(disk.path / "saves" / "First season.sav") << "x";
    std::ofstream(disk.path / "saves" / "Relegation.sav") << "x";
    FOLDER saves;
    {
        // The variable has to stand just while the FOLDER is constructed. The inner scope ends its
        // life before the dialog opens, and saves goes on naming the temporary folder.
        const SCOPED_VARIABLE program("BW4_PROGRAM_FOLDER", (disk.path / "saves").string());
        saves = FOLDER(FOLDER::program_folder);
    }

    auto *screen = new RECORDING<STAGED_SCREEN, code("wscn")>;
    auto *ground = new RECORDING_WIDGET;
    ground->colour = COLOUR(0xFFC8C8C8u);
    ground->set_rectangle(RECTANGLE(0, 0, 800, 600));
    screen->stage(ground);
    window.open(screen, 800, 600);
    ASSERT_NE(window.window, nullptr);
    window.step();

    WIDGET *shown = show_file_save_dialog(STRING(RAW_STRING("Save the game as:")), saves, FILE_NAME("Untitled"),
                                          FILE_TYPE(".sav"), code("SAV!"));
    ASSERT_NE(shown, nullptr);
    window.step();
    auto *dialog = dynamic_cast<FILE_SELECT_DIALOG *>(shown);
    ASSERT_NE(dialog, nullptr);
    auto *sheet = dynamic_cast<MODAL_SHEET *>(screen->get_top_layer());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->get_child(0), dialog);
    // (800 - 500) / 2 = 150 and (600 - 400) / 2 = 100.
    EXPECT_EQ(dialog->get_rectangle(), RECTANGLE(150, 100, 500, 400)) << "centred in the window";
    // The three entries are the folder "Cup runs" and the two .sav files made above.
    ASSERT_EQ(dialog->get_entries().get_count(), 3) << dialog->get_folder().get_path() << " " << saves.get_path();
    auto *name = dynamic_cast<EDIT_BOX *>(dialog->find_child(code("name")));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->is_shown());

    // The start name stands in the entry, which has the focus; it is rubbed out and a name
    // typed.
    EXPECT_EQ(text_of(name->get_text()), "Untitled");
    EXPECT_EQ(screen->get_focus(), name);
    // Backspace removes what stands before the caret, so End comes first to put the whole name in
    // reach.
    window.key(SDLK_END);
    // "Untitled" needs eight presses. The limit of 30 ends the loop if the keys have no effect,
    // and the check after it then reports the text left over.
    for (int32_t i = 0; i < 30 && name->get_text().get_length() > 0; ++i)
        window.key(SDLK_BACKSPACE);
    EXPECT_EQ(text_of(name->get_text()), "");
    for (const char *letter : {"S", "e", "a", "s", "o", "n"})
        window.type(letter);
    EXPECT_EQ(text_of(name->get_text()), "Season");
    window.type(".");
    EXPECT_EQ(text_of(name->get_text()), "Season") << "no full stop in a file name";
    window.step();
    ASSERT_TRUE(write_png(window.temp.path / "file_save_dialog.png", *window.window));

    WIDGET *save = dialog->find_child(code("slct"));
    ASSERT_NE(save, nullptr);
    // Forgetting the earlier events makes the count below the click's alone.
    screen->seen.clear();
    // The rectangle is copied before the click closes the dialog. Its centre is used as it stands,
    // without adding the dialog's own 150, 100.
    const RECTANGLE button = save->get_rectangle();
    window.click_at(button.left + button.width / 2, button.top + button.height / 2);
    ASSERT_EQ(screen->count(code("actn")), 1);
    const EVENT &saved = *screen->last(code("actn"));
    EXPECT_EQ(saved.get_value(code("actn")).get_unsigned_long(), code("SAV!"));
    EXPECT_EQ(text_of(saved.get_value(code("sfil")).get_string()), "Season");
    EXPECT_EQ(text_of(saved.get_value(code("styp")).get_string()), ".sav");
    window.step();
    // The cast gives null both for no layer at all and for a layer that is not a sheet, so either
    // one passes.
    EXPECT_EQ(dynamic_cast<MODAL_SHEET *>(screen->get_top_layer()), nullptr) << "the dialog has gone";
    window.close();
    clear_resources();
}

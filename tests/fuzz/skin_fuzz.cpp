// A skin from outside: the input written as the description of a skin "fuzz" in the game
// data folder's "skins" and as the defaults text "settings", then loaded as the current
// skin, the second time with a reload.
//
// Beyond not crashing: the load ends (a chain of parents that comes back included); the
// skin's name becomes current; every setting lies in its field's
// range: fonts in the font table, opacities from 0 to 1; the three looks are there.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "platform/font_table.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path data_folder = std::filesystem::path(run) / "root" / "a" / "b" / "data";
    const std::filesystem::path skin_folder = data_folder / "skins" / "fuzz";
    std::filesystem::create_directories(skin_folder);
    fuzz::check(fuzz::write_file((skin_folder / "fuzz.xml").string(), data, size), "the description is written");
    fuzz::check(fuzz::write_file((data_folder / "settings.xml").string(), data, size), "the defaults are written");

    SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    for (const bool reload : {false, true}) {
        skin.load_skin(RAW_STRING("fuzz"), reload);
        fuzz::check(skin.get_skin_name().equals("fuzz"), "the skin is current");
        for (int32_t style = 0; style < SKIN_MANAGER::text_style_count; ++style) {
            const int32_t font = skin.get_text_style(static_cast<SKIN_MANAGER::TEXT_STYLE>(style)).font;
            fuzz::check(font >= 0 && font < FONT_TABLE::font_count, "every font is in the font table");
        }
        fuzz::check(skin.get_menu_opacity() >= 0.0 && skin.get_menu_opacity() <= 1.0, "the menu opacity is 0 to 1");
        fuzz::check(skin.get_background_opacity() >= 0.0 && skin.get_background_opacity() <= 1.0,
                    "the background opacity is 0 to 1");
        fuzz::check(skin.plain_look() && skin.dialog_look() && skin.hint_look(), "the three looks are there");
    }
    clear_resources();
    return 0;
}

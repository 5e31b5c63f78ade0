// The program-wide holder of the chosen skin: its name, the settings its description and
// its parents' (over the "settings" defaults) give, and the three looks every box, dialog
// and hint shares.
//
// A skin is a folder named after it inside "skins" of the framework and the game data
// folders; its pictures and texts come before the base data's, and its description is the
// text named after the skin, a property document whose 'prnt' names the parent skin.
#pragma once

#include "foundation/raw_string.h"
#include "platform/colour.h"
#include "screen_framework/skin_text_settings.h"

#include <cstdint>
#include <memory>
#include <vector>

class PROPERTY_LIST;
class STATE_IMAGE_SET;

class SKIN_MANAGER
{
public:
    enum TEXT_STYLE : int32_t
    {
        title_style,
        control_style,
        menu_style,
        text_style,
        // Only the normal size counts for hints.
        hint_style,
        text_style_count
    };
    static_assert(text_style_count == skin_text_style_count);

    // Built on first use with the built-in values, which the first skin replaces.
    static SKIN_MANAGER *get_instance();
    ~SKIN_MANAGER();
    SKIN_MANAGER(const SKIN_MANAGER &) = delete;
    SKIN_MANAGER &operator=(const SKIN_MANAGER &) = delete;

    // Makes the named skin current: its folders and its parents' are scanned before the
    // base folders, the settings applied (the skin's over its parents', theirs over
    // "settings"), and the name written to the preference "Skin" of "Screen". reload first
    // drops every resource and afterwards makes every look load its pictures again.
    void load_skin(const RAW_STRING &name, bool reload);
    // Empty before the first load.
    const RAW_STRING &get_skin_name() const { return skin_name; }

    // The sub-folders of "skins" in the framework data folder (of the folder itself when
    // it has no "skins"); 0 when none can be listed.
    int32_t count_skins() const;
    // The skin folder at that index of the listing: its name, and from its description
    // the display name (the folder name without one), author ("" without), description
    // and version ("1.00" without). Past the listing the names and the description are
    // left as they were.
    void get_skin_info(int32_t index, RAW_STRING &folder_name, RAW_STRING &display_name, RAW_STRING &author,
                       RAW_STRING &description, RAW_STRING &version) const;

    // The size byte of the style for the font flags: small with 0x200, else large with
    // 0x100, else normal. A title's small size is 'tlsl' and its large one 'tlss'.
    uint8_t text_size(uint32_t flags) const { return size_of(text_styles[text_style], flags); }
    uint8_t control_size(uint32_t flags) const { return size_of(text_styles[control_style], flags); }
    uint8_t menu_size(uint32_t flags) const { return size_of(text_styles[menu_style], flags); }
    uint8_t title_size(uint32_t flags) const { return size_of(text_styles[title_style], flags); }

    // The looks "boxes/plain", "boxes/dialog" and "hints/hint"; null before the first
    // load. Those of an earlier load stay valid to the end of the run.
    STATE_IMAGE_SET *plain_look() const { return plain; }
    STATE_IMAGE_SET *dialog_look() const { return dialog; }
    STATE_IMAGE_SET *hint_look() const { return hint; }

    // The text styles hold the built-in values until a skin sets its own.
    const SKIN_TEXT_STYLE &get_text_style(TEXT_STYLE which) const { return text_styles[which]; }
    void set_text_style(TEXT_STYLE which, const SKIN_TEXT_STYLE &style) { text_styles[which] = style; }
    // The colour and style byte of disabled text.
    COLOUR get_disabled_text_colour() const { return disabled_text_colour; }
    uint8_t get_disabled_text_style() const { return disabled_text_style; }
    void set_disabled_text(COLOUR colour, uint8_t style)
    {
        disabled_text_colour = colour;
        disabled_text_style = style;
    }

    // The size a control takes before anything sizes it.
    int16_t get_default_control_width() const { return default_control_width; }
    int16_t get_default_control_height() const { return default_control_height; }

    // The colour of titles and chosen rows.
    COLOUR get_selection_colour() const { return selection_colour; }
    // The colour that marks the link under the pointer.
    COLOUR get_highlight_colour() const { return highlight_colour; }
    COLOUR get_background_colour() const { return background_colour; }
    // 0 to 1.
    double get_background_opacity() const { return background_opacity; }
    double get_menu_opacity() const { return menu_opacity; }
    bool get_use_pictures() const { return use_pictures; }
    // The backdrop's colour, its opacity over pictures (held to 0-1) and whether pictures
    // are drawn at all, as a skin's 'bgcl', 'bgop' and 'usep' set them.
    void set_background(COLOUR colour, double opacity, bool pictures)
    {
        background_colour = colour;
        background_opacity = opacity < 0.0 ? 0.0 : opacity > 1.0 ? 1.0 : opacity;
        use_pictures = pictures;
    }
    int32_t get_menu_bar_colour_mode() const { return menu_bar_colour_mode; }
    // The game date widget's format: its lines joined by line feeds.
    const RAW_STRING &get_date_format() const { return date_format; }

    // Milliseconds.
    uint32_t get_double_click_time() const { return double_click_time; }
    uint32_t get_hint_delay() const { return hint_delay; }
    uint32_t get_screen_repeat_delay() const { return screen_repeat_delay; }
    uint32_t get_screen_repeat_interval() const { return screen_repeat_interval; }
    uint32_t get_caret_blink_time() const { return caret_blink_time; }
    uint32_t get_step_repeat_delay() const { return step_repeat_delay; }
    uint32_t get_step_repeat_interval() const { return step_repeat_interval; }
    // Between two steps of a menu scrolling while the pointer rests beyond its end.
    int32_t get_scroll_interval() const { return static_cast<int32_t>(scroll_interval); }
    void set_scroll_interval(int32_t milliseconds) { scroll_interval = static_cast<uint32_t>(milliseconds); }

private:
    SKIN_MANAGER();

    static uint8_t size_of(const SKIN_TEXT_STYLE &style, uint32_t flags);
    // Every settings key the list holds, in the settings' order; then the looks and the
    // named colours.
    void apply_settings(const PROPERTY_LIST &list);
    void build_looks();

    RAW_STRING skin_name;
    int16_t default_control_height = 22;
    int16_t default_control_width = 80;
    uint32_t double_click_time = 400;
    uint32_t hint_delay = 800;
    uint32_t screen_repeat_delay = 400;
    uint32_t screen_repeat_interval = 80;
    uint32_t caret_blink_time = 500;
    uint32_t step_repeat_delay = 400;
    uint32_t step_repeat_interval = 80;
    uint32_t scroll_interval = 100;
    COLOUR selection_colour{0xFF183878u};
    COLOUR highlight_colour{0xFF2060C0u};
    int32_t menu_bar_colour_mode = 0;
    STATE_IMAGE_SET *plain = nullptr;
    STATE_IMAGE_SET *dialog = nullptr;
    COLOUR background_colour{0xFFE8E8E0u};
    double background_opacity = 0.0;
    bool use_pictures = true;
    // Kept in the skin's text settings, where the font specifications read them.
    SKIN_TEXT_STYLE (&text_styles)[text_style_count] = get_skin_text_settings().styles;
    double menu_opacity = 1.0;
    COLOUR &disabled_text_colour = get_skin_text_settings().disabled_colour;
    uint8_t &disabled_text_style = get_skin_text_settings().disabled_style;
    RAW_STRING date_format;
    STATE_IMAGE_SET *hint = nullptr;
    // Every look built, the current three among them: widgets may hold an earlier one.
    std::vector<std::unique_ptr<STATE_IMAGE_SET>> looks;
};

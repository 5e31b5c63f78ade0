// The help pages: one text file a screen in the folder "help" of the data folder, named by
// the screen's id (and a hyphen and its 'ehlp' text when it has one), of the type ".bwh".
// The dialog shows a page; the lookups read single tags: the title, the category and the
// label of the menu bar's help button.
#pragma once

#include "game_panels/dialogs/information_dialog.h"

#include <cstdint>

class SCREEN;

class HELP_DIALOG : public INFORMATION_DIALOG
{
public:
    static constexpr uint32_t class_code = 0x62776864u; // 'bwhd'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(HELP_DIALOG::class_code, widget_category, "HELP_DIALOG") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    RAW_STRING get_folder_name() const override { return RAW_STRING("help"); }
    RAW_STRING get_file_type() const override { return RAW_STRING(".bwh"); }

    // The page shown, titled by its title; none when it cannot be loaded.
    static HELP_DIALOG *open(const RAW_STRING &page_name);
    // The screen's page; none for no screen or without a "help" folder.
    static HELP_DIALOG *open_for_screen(SCREEN *screen);
    // Whether the screen has a page; the label is its button tag (empty without one).
    static bool find_screen_page(SCREEN *screen, RAW_STRING &label);
    // The screen's id, and a hyphen and its 'ehlp' text when it has one.
    static RAW_STRING get_page_name(SCREEN &screen);
    // The first cat or category tag in lower case; empty without one.
    static RAW_STRING get_page_category(const RAW_STRING &page_name);
    static RAW_STRING get_page_title(const RAW_STRING &page_name);
    // The first tag of that name in the page of the folder and type, as written; empty
    // when anything is missing. The folder is never made.
    static RAW_STRING get_page_tag(const char *folder_name, const RAW_STRING &page_name, const char *file_type,
                                   const char *tag_name);
    // Every page is a topic but those of the category "help".
    static bool is_topic(const RAW_STRING &page_name);
};

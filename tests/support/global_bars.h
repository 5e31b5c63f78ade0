// The global panels built from the authored layouts around a screen of the test's own,
// with the data folder of the build: the bars are those the game shows. Screen properties
// are published on the current screen and broadcast as the screen's update does.
#pragma once

#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "platform/control.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class GLOBAL_BARS_CONTROL : public CONTROL
{
public:
    GLOBAL_BARS_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

class GlobalBars : public testing::Test
{
protected:
    GlobalBars()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str()),
          program("BW4_PROGRAM_FOLDER", std::filesystem::path(BW4_DATA_FOLDER).parent_path().string().c_str())
    {
    }
    void SetUp() override
    {
        forget_xml_caching_state();
        scan_base_folders();
        register_toolkit_classes();
        register_widget_classes();
        screen = new SCREEN(30);
        screen->make_current();
        screen->build_global_panels();
        root = SCREEN::get_global_panels();
        ASSERT_NE(root, nullptr);
        screen->send_init();
        root->set_rectangle(RECTANGLE(0, 0, 1024, 768));
        screen->layout_pass();
    }
    void TearDown() override
    {
        delete screen;
        SCREEN::delete_global_panels();
        SCREEN::make_no_screen_current();
        clear_resources();
        forget_xml_caching_state();
    }

    template <class T> T *bar(uint32_t id) const { return root ? dynamic_cast<T *>(root->find_child(id)) : nullptr; }

    static void publish(uint32_t key, const TYPED_VALUE &value) { SCREEN::set_current_screen_property(key, value); }
    // The update broadcast, with 'allg' or with the keys published since the last one.
    void broadcast(bool all) { screen->broadcast_update(all); }

    static std::string text_of_widget(const WIDGET *widget, uint32_t key = WIDGET::text_key)
    {
        TYPED_VALUE value;
        RAW_STRING out;
        if (!widget || !widget->get_property(key, value))
            return "(none)";
        out.assign_value(value);
        return text_of(out);
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE program;
    GLOBAL_BARS_CONTROL control;
    SCREEN *screen = nullptr;
    CONTAINER *root = nullptr;
};

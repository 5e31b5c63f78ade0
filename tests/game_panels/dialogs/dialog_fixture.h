// The game's dialogs shown over a recording screen in a window on SDL's offscreen driver:
// the screen keeps every event it is offered, so a test reads the actions a dialog sent.
#pragma once

#include "offscreen_window.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <string>

using DIALOG_SCREEN = RECORDING<STAGED_SCREEN, code("dlsc")>;

class DialogWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        forget_xml_caching_state();
        scan_base_folders();
        register_toolkit_classes();
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
        screen = new DIALOG_SCREEN;
        screen->colour = COLOUR(0xFFF0EEE6u);
        window.open(screen, 800, 600);
        ASSERT_NE(window.window, nullptr);
        window.step();
    }
    void TearDown() override
    {
        window.close();
        SCREEN::make_no_screen_current();
        clear_resources();
        forget_xml_caching_state();
    }

    // Lays the screen out and draws it.
    void settle()
    {
        screen->request_layout();
        window.step();
        window.step();
    }
    // The actions the screen was offered, in order.
    std::vector<const EVENT *> actions() const
    {
        std::vector<const EVENT *> out;
        for (const EVENT &e : screen->seen)
            if (e.get_type() == ACTION_EVENT::action_type)
                out.push_back(&e);
        return out;
    }
    const EVENT *last_action(uint32_t action) const
    {
        for (auto i = screen->seen.rbegin(); i != screen->seen.rend(); ++i)
            if (i->get_type() == ACTION_EVENT::action_type &&
                i->get_value(WIDGET::action_key).get_unsigned_long() == action)
                return &*i;
        return nullptr;
    }
    // Looked for among the window's widgets (a dialog lies on a sheet over the screen): a
    // closed dialog may be gone already.
    bool is_shown(const WIDGET &dialog) const { return contains(*screen->get_window_root(), &dialog); }
    static bool contains(const CONTAINER &root, const WIDGET *wanted)
    {
        for (int32_t i = 0; i < root.count_children(); ++i) {
            const WIDGET *child = root.get_child(i);
            if (child == wanted)
                return true;
            if (const auto *inner = dynamic_cast<const CONTAINER *>(child); inner && contains(*inner, wanted))
                return true;
        }
        return false;
    }
    // The first widget of the kind anywhere under the container.
    template <class T> static T *find_shown(CONTAINER &root)
    {
        for (int32_t i = 0; i < root.count_children(); ++i) {
            WIDGET *child = root.get_child(i);
            if (auto *found = dynamic_cast<T *>(child))
                return found;
            if (auto *inner = dynamic_cast<CONTAINER *>(child))
                if (T *found = find_shown<T>(*inner))
                    return found;
        }
        return nullptr;
    }
    static TYPED_VALUE property(const WIDGET *widget, uint32_t key)
    {
        TYPED_VALUE value;
        if (widget)
            widget->get_property(key, value);
        return value;
    }
    static bool has(const WIDGET *widget, uint32_t key)
    {
        TYPED_VALUE value;
        return widget && widget->get_property(key, value);
    }
    static std::string text_property(const WIDGET *widget, uint32_t key = WIDGET::text_key)
    {
        return text_of(property(widget, key).get_string());
    }
    void picture(const char *name) { ASSERT_TRUE(write_png(window.temp.path / name, *window.window)); }
    POINT centre_of(const WIDGET &widget) const
    {
        // Rectangles are in the window's coordinates.
        const RECTANGLE r = widget.get_rectangle();
        return POINT(int16_t(r.left + r.width / 2), int16_t(r.top + r.height / 2));
    }
    void click(const WIDGET &widget)
    {
        const POINT at = centre_of(widget);
        window.click_at(at.x, at.y);
    }

    OFFSCREEN_WINDOW window;
    DIALOG_SCREEN *screen = nullptr;
};

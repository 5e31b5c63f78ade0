/*
 * Keeps a one-line news notice in step with the manager record of the current screen. The
 * constructor signs up for updates, init hides the panel, and each update goes to update, which
 * rereads the record, then hides the panel or writes the text and shows it. The event only says
 * that something changed; the figures come from the screen.
 */
#include "game_panels/unread_news_panel.h"

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/client_records/client_human.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

namespace {

constexpr uint32_t file_key = 0x66696C65u;    // 'file'
constexpr uint32_t manager_key = 0x6D6E6772u; // 'mngr'
constexpr uint32_t all_key = 0x616C6C67u;     // 'allg'
// The count alone changes when news arrives or the news screen marks an item read: the
// manager record is not published again then, and the line would keep the count before.
constexpr uint32_t unread_key = 0x6E756E73u;  // 'nuns'

} // namespace

PERSISTENT *UNREAD_NEWS_PANEL::CLASS_INFO::create() const
{
    return new UNREAD_NEWS_PANEL;
}

const PERSISTANT_CLASS_INFO &UNREAD_NEWS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

UNREAD_NEWS_PANEL::UNREAD_NEWS_PANEL()
{
    register_for_updates();
}

bool UNREAD_NEWS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == update_type) {
        update(event);
        return true;
    }
    if (type == init_type)
        hide();
    return CONTAINER::handle_event(type, event);
}

bool UNREAD_NEWS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == file_key) {
        value = TYPED_VALUE::construct_text("unread news");
        return true;
    }
    return CONTAINER::get_property(key, value);
}

void UNREAD_NEWS_PANEL::update(const EVENT &event)
{
    // The search is made once, on the first update, and its result is kept even when nothing was
    // found; the panel then ignores later updates.
    if (!looked_up) {
        looked_up = true;
        news_text = find_child(news_id);
    }
    if (!news_text ||
        (!event.has_property(all_key) && !event.has_property(manager_key) && !event.has_property(unread_key)))
        return;
    TYPED_VALUE value;
    const CLIENT_HUMAN *human = nullptr;
    // The type is checked before the cast, and a missing record leaves human null, which hides the
    // panel below.
    if (SCREEN::get_current_screen_property(manager_key, value) && value.get_type() == TYPED_VALUE::type_pointer)
        human = static_cast<const CLIENT_HUMAN *>(value.get_pointer());
    if (!human || (human->unread <= 0 && !human->awaiting_response)) {
        hide();
        return;
    }
    RAW_STRING text;
    // Unread news takes precedence over a pending answer: 3 unread give the count whether or not a
    // response is awaited, while 0 unread with one awaited gives the last text.
    if (human->unread == 1) {
        text.translate("You have 1 unread message.", 0);
    } else if (human->unread > 0) {
        text.translate("You have <%number#1> unread messages.", 0);
        text.insert_number(1, human->unread);
    } else {
        text.translate("You have news requiring a response.", 0);
    }
    news_text->set_property(text_key, TYPED_VALUE::construct_string(text));
    show();
}

namespace {

const CLASS_INFO_ENTRY entered_unread_news_panel(class_entry_kinds::widgets,
                                                 &UNREAD_NEWS_PANEL::get_static_class_info);

} // namespace

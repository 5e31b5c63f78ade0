// The news inbox as its window shows it, over the own manager's copy of his news.
#include "game_screens/news_screen.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/filters/simple_news_filter.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "news/news_buttons.h"
#include "news/news_filter.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "widgets/basic_button.h"
#include "widgets/container.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/table.h"

namespace {

// Keys and event types are four ASCII characters packed with the first in the highest byte, so
// 'styl' becomes 73 74 79 6C. A property is found again only under the same number it was stored
// under.
constexpr uint32_t cannot_select_key = 0x2173656Cu; // '!sel'
constexpr uint32_t column_span_key = 0x636C7370u;   // 'clsp'
constexpr uint32_t auto_size_key = 0x6173697Au;     // 'asiz'
constexpr uint32_t style_key = 0x7374796Cu;         // 'styl'
constexpr uint32_t index_key = 0x696E6478u;         // 'indx'
constexpr uint32_t filter_key = 0x66696C74u;        // 'filt'
constexpr uint32_t hide_when_empty_key = 0x68647765u; // 'hdwe'
constexpr uint32_t character_key = 0x6B657920u;     // 'key '
constexpr uint32_t code_key = 0x636F6465u;          // 'code'
constexpr uint32_t modifiers_key = 0x6D6F6473u;     // 'mods'
constexpr uint32_t update_filter_type = 0x66696C75u; // 'filu'
// Given to a headline's style property while its item is unread; update_row puts 0 back once it is
// read.
constexpr int32_t unread_style = 2;
constexpr int32_t icon_size = 15;
// The platform's key codes and the command modifier.
constexpr int32_t backspace_code = 3;
constexpr int32_t delete_code = 6;
constexpr int32_t up_code = 13;
constexpr int32_t down_code = 14;
// A bit to test with &, since other modifiers may be held down at the same time.
constexpr int32_t command_modifier = 2;

// The key is the English text itself, tags such as <%number#1> included. The tags are still in the
// result, and the caller fills them with the insert calls.
RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// The flag belongs to the manager's own copy of the item and says whether the latest news reply
// named it. fill_list and the arrow keys pass over items without it, so a filtered-out item stays
// held but unseen.
bool is_listed(const NEWS_ITEM &item)
{
    return (item.get_flags() & NEWS_ITEM::listed_flag) != 0;
}

// Only the one bit changes. The flags widen to int in the expression, and the complement sets the
// high bits there, so the result is cast back to 16 bits.
void set_listed(NEWS_ITEM &item, bool listed)
{
    const uint16_t flags = item.get_flags();
    item.set_flags(static_cast<uint16_t>(listed ? flags | NEWS_ITEM::listed_flag : flags & ~NEWS_ITEM::listed_flag));
}

// This changes the local copy alone. The caller must also adjust the unread count, tell the server
// through send_read_state and redraw the row.
void set_read(NEWS_ITEM &item, bool read)
{
    const uint16_t flags = item.get_flags();
    item.set_flags(static_cast<uint16_t>(read ? flags | NEWS_ITEM::read_flag : flags & ~NEWS_ITEM::read_flag));
}

// A waiting item's own icon; an unread one's while unread; none once read.
const char *icon_of(const NEWS_ITEM &item)
{
    switch (item.status()) {
    case NEWS_ITEM::needs_response:
        return "icons/response";
    case NEWS_ITEM::response_optional:
        return "icons/optional";
    default:
        return item.is_read() ? "" : "icons/unread";
    }
}

// Null when there is no database, no persons table or a negative person number. The callers here
// pass the result on without testing it.
PERSON *own_person(const CLIENT_HUMAN &own)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && own.person >= 0 ? persons->get_person(own.person) : nullptr;
}

// Part 0 gives the headline and part 1 the body, as select_item uses them.
RAW_STRING text_of_item(const NEWS_ITEM &item, const CLIENT_HUMAN &own, int32_t part)
{
    RAW_STRING text;
    item.build_text(own_person(own), text, part);
    return text;
}

} // namespace

NEWS_SCREEN::NEWS_SCREEN() : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
}

NEWS_SCREEN::NEWS_SCREEN(MESSAGE &arguments) : NEWS_SCREEN()
{
    // The id is only remembered here; on_start looks it up once the manager's news is at hand. A
    // message that holds no number leaves select_on_start as the default constructor left it.
    int32_t id = -1;
    if (arguments.read_long(id))
        select_on_start = id;
}

NEWS_SCREEN::~NEWS_SCREEN()
{
    // The panel filter owns its rule; the filters the rule names are the screen's.
    delete panel_filter;
    // The panel's rule was given a pointer to this list, so the list is emptied only after the
    // panel filter is gone.
    filters.clear(true, true);
}

// Null both when no child has the id and when the child is of another class, so one test by the
// caller covers both.
template <class T> T *NEWS_SCREEN::widget(uint32_t id)
{
    return dynamic_cast<T *>(find_child(id));
}

void NEWS_SCREEN::set_text(uint32_t id, const RAW_STRING &text)
{
    if (WIDGET *found = find_child(id))
        found->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

void NEWS_SCREEN::show(uint32_t id, bool shown)
{
    if (WIDGET *found = find_child(id))
        shown ? found->show() : found->hide();
}

void NEWS_SCREEN::enable(uint32_t id, bool enabled)
{
    if (WIDGET *found = find_child(id))
        enabled ? found->enable() : found->disable();
}

void NEWS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("news");
}

// The selection is kept as an id and looked up on each call, because a news reply can remove an
// item or put a new object in its place. A stale id then gives null instead of a dangling pointer.
NEWS_ITEM *NEWS_SCREEN::get_selected_item() const
{
    const CLIENT_HUMAN *own = get_client_human(true);
    return own && selected_id >= 0 ? own->find_news(selected_id) : nullptr;
}

bool NEWS_SCREEN::ensure_data_requested()
{
    // The state runs nothing_asked, filters_asked, news_asked, news_arrived. This may be called
    // repeatedly: only the first call sends anything, and later ones just report whether the news
    // is in. The news itself is asked for when the filters arrive.
    if (data_state == nothing_asked) {
        request_filters();
        data_state = filters_asked;
    }
    return data_state == news_arrived;
}

void NEWS_SCREEN::write_request(MESSAGE &message)
{
    const NEWS_ITEM *item = get_selected_item();
    // The same single number the message constructor reads back, with -1 for no selection, so a
    // reopened screen can return to its item.
    message.write_long(item ? item->get_serial_id() : -1);
}

void NEWS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == news_reply)
        merge_news_reply(message);
    else if (code == filters_reply)
        read_filter_reply(message);
}

// ---- requests

bool NEWS_SCREEN::begin_request(MESSAGE &message, int32_t code)
{
    const CLIENT_HUMAN *own = get_client_human(true);
    DATABASE *database = get_database();
    // The order matters: the manager and database are tested before they are used, and the code
    // goes into the message before the person. Callers add their own fields only after true, and
    // send only if every write succeeded.
    return own && database && begin_message(message, code) &&
           database->write_person_reference(own_person(*own), message, 0);
}

void NEWS_SCREEN::request_news()
{
    const CLIENT_HUMAN *own = get_client_human(true);
    QVOS_MSG message;
    // The newest id held goes along with the request. The filter does not, so a changed filter has
    // to be sent separately beforehand.
    if (own && begin_request(message, news_request) && message.write_long(own->get_last_news_id()))
        send_message(message, process_ids::screen_server);
}

void NEWS_SCREEN::request_filters()
{
    QVOS_MSG message;
    if (begin_request(message, filters_request))
        send_message(message, process_ids::screen_server);
}

void NEWS_SCREEN::send_read_state(const NEWS_ITEM &item)
{
    QVOS_MSG message;
    // The item's present flag is what gets sent, so set_read must come before this call.
    if (begin_request(message, read_state_request) && message.write_long(item.get_serial_id()) &&
        message.write_char(item.is_read() ? 1 : 0))
        send_message(message, process_ids::screen_server);
}

void NEWS_SCREEN::send_filter_choice()
{
    QVOS_MSG message;
    if (begin_request(message, filter_choice_request) && message.write_long(selected_filter))
        send_message(message, process_ids::screen_server);
}

void NEWS_SCREEN::send_response(const NEWS_ITEM &item, uint8_t response)
{
    QVOS_MSG message;
    if (begin_request(message, response_request) && message.write_long(item.get_serial_id()) &&
        message.write_char(response))
        send_message(message, process_ids::screen_server);
}

// ---- replies

void NEWS_SCREEN::read_filter_reply(MESSAGE &message)
{
    // The reply holds the number of filters, the index of the one in force, then the filters
    // themselves.
    int32_t count = 0;
    int32_t index = 0;
    if (!message.read_long(count) || !message.read_long(index))
        return;
    selected_filter = index;
    // At the first reply the rule may not exist yet; on_start then hands selected_filter to it
    // when creating it.
    if (panel_rule)
        panel_rule->selected = index;
    // current_filter points into the list that is about to be emptied, so it is dropped first.
    current_filter = nullptr;
    filters.clear(true, false);
    // The count comes from the message, so it is bounded before it drives the loop that allocates
    // filters.
    if (count < 0 || count > max_filters)
        return;
    for (int32_t i = 0; i < count; ++i) {
        auto *filter = new NEWS_FILTER;
        if (!filter->unpack(message) || filter->get_rule_count() > max_filter_rules) {
            // The filters read so far stay; no news is asked for.
            delete filter;
            return;
        }
        filters.add(filter);
        // An index that matches no filter leaves current_filter null, and update_status then
        // inserts no filter name.
        if (i == index)
            current_filter = filter;
    }
    data_state = news_asked;
    request_news();
}

void NEWS_SCREEN::merge_news_reply(MESSAGE &message)
{
    CLIENT_HUMAN *own = get_client_human(true);
    int32_t oldest = -1;
    int32_t newest = -1;
    if (!own || !message.read_long(oldest) || !message.read_long(newest))
        return;
    // Items older than the server's oldest have left its inbox and leave the list too.
    if (oldest >= 0)
        own->remove_news_before(oldest);
    displayed_count = 0;
    // A merge of two sequences in rising id order: the held news, walked by cursor, and the
    // reply's entries. With 5, 7 and 9 held and a reply of 7 (id only) and 10 (with data), 5 is
    // unlisted, 7 listed, 9 unlisted and 10 added and listed, so displayed_count ends at 2.
    // Entries out of order would leave the wrong items listed.
    int32_t cursor = 0;
    for (int32_t entries = 0;; ++entries) {
        int32_t id = 0;
        if (!message.read_long(id))
            return;
        // The end mark is tested before the limit, so a reply with exactly max_reply_entries
        // entries and its end mark is still accepted.
        if (id == -1)
            break;
        // The inbox holds no more items than this: a reply that goes on is read no further.
        if (entries == max_reply_entries)
            return;
        while (cursor < own->get_news_count() && own->get_news(cursor)->get_serial_id() < id)
            set_listed(*own->get_news(cursor++), false);
        NEWS_ITEM *match = cursor < own->get_news_count() && own->get_news(cursor)->get_serial_id() == id
                               ? own->get_news(cursor)
                               : nullptr;
        ++displayed_count;
        int16_t type = -1;
        if (!message.read_short(type))
            return;
        // Type -1 means no data follows the id: an item already held is just listed again, and its
        // read flag and text stay as they are.
        if (type == -1) {
            if (match) {
                set_listed(*match, true);
                ++cursor;
            }
            continue;
        }
        // The data is read into an item of the type the entry names, which takes the
        // place of any item of that id.
        NEWS_ITEM *item = create_news_item(static_cast<uint16_t>(type));
        if (!item)
            return;
        // The id inside the data must equal the entry's, because the merge relies on that order.
        // Until add_news takes the item, it has to be deleted here on failure.
        if (!item->read(message) || item->get_serial_id() != id) {
            delete item;
            return;
        }
        set_listed(*item, true);
        own->add_news(item);
        // Adding may insert or replace an entry, so the position is looked up afresh before the
        // cursor moves past the new item.
        const int16_t at = own->find_news_index(item);
        if (at < 0)
            return;
        cursor = at + 1;
    }
    // Held items beyond the reply's last entry were not named either, so they leave the list. An
    // empty reply unlists everything this way.
    for (int32_t i = cursor; i < own->get_news_count(); ++i)
        set_listed(*own->get_news(i), false);
    // The first reply only completes the state, which lets ensure_data_requested return true; the
    // list is filled when the built event reaches on_start. Later replies find the screen standing
    // and refill it at once.
    if (data_state == news_arrived)
        fill_list();
    else
        data_state = news_arrived;
}

// ---- the list and the detail area

NEWS_ITEM *NEWS_SCREEN::first_listed_unread() const
{
    const CLIENT_HUMAN *own = get_client_human(true);
    return own ? own->get_first_unread() : nullptr;
}

NEWS_ITEM *NEWS_SCREEN::first_listed_needing_response() const
{
    const CLIENT_HUMAN *own = get_client_human(true);
    return own ? own->get_first_awaiting_response() : nullptr;
}

NEWS_ITEM *NEWS_SCREEN::item_of_row(const TABLE &table, int32_t row) const
{
    const CLIENT_HUMAN *own = get_client_human(true);
    TYPED_VALUE value;
    // Day headings carry cannot_select and give null here, as does a row without an id. The row is
    // fetched only after its id property was found, so a bad row number stops at the earlier test.
    if (!own || !table.get_row_property(row, WIDGET::id_key, value) ||
        table.get_row(row)->get_value(cannot_select_key).get_long() != 0)
        return nullptr;
    return own->find_news(static_cast<int32_t>(value.get_unsigned_long()));
}

void NEWS_SCREEN::on_start()
{
    const CLIENT_HUMAN *own = get_client_human(true);
    if (!own)
        return;
    RAW_STRING title = translated("<%person#1> News");
    title.insert_client(1, own_person(*own));
    set_plain_title(title);
    // The requested item is used once. If it is no longer held, the selection becomes -1 and
    // fill_list chooses for itself.
    if (select_on_start != -1) {
        selected_id = own->find_news(select_on_start) ? select_on_start : -1;
        select_on_start = -1;
    }
    // Made once and kept, so the filter choice survives when the screen is built again.
    if (!panel_filter) {
        panel_filter = new SIMPLE_NEWS_FILTER;
        panel_rule = new SIMPLE_NEWS_FILTER_RULE(&filters, selected_filter);
        // A negative result means the panel filter did not take the rule, so it is deleted here.
        // Other code therefore tests panel_rule for null before reading it.
        if (panel_filter->add_rule(panel_rule) < 0) {
            delete panel_rule;
            panel_rule = nullptr;
        }
    }
    fill_list();
    set_current_screen_property(filter_key, TYPED_VALUE::construct_pointer(panel_filter));
}

void NEWS_SCREEN::on_unread_count()
{
    const CLIENT_HUMAN *own = get_client_human(true);
    if (!own || data_state != news_arrived)
        return;
    // News that arrived while the list is open joins it through the server's list, which
    // applies the filter in force; while that answer is on its way the count line shows
    // the side bar's count.
    if (own->get_last_news_id() != newest_held)
        request_news();
    update_status();
}

void NEWS_SCREEN::fill_list()
{
    const CLIENT_HUMAN *own = get_client_human(true);
    auto *table = widget<TABLE>(list_id);
    if (!own || !table)
        return;
    // Remembered so that on_unread_count can tell whether news came in after this fill.
    newest_held = own->get_last_news_id();
    table->remove_data_rows();
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    NEWS_ITEM *keep = nullptr;
    NEWS_ITEM *oldest_unread = nullptr;
    NEWS_ITEM *oldest_waiting = nullptr;
    NEWS_ITEM *newest = nullptr;
    const NEWS_ITEM *previous = nullptr;
    int32_t row = 0;
    // Held news runs from oldest to newest, so going backwards puts the newest at the top. It also
    // means the first listed item met is the newest, while the variables overwritten on each match
    // end up with the oldest.
    for (int32_t i = own->get_news_count() - 1; i >= 0; --i) {
        NEWS_ITEM *item = own->get_news(i);
        if (!item || !is_listed(*item))
            continue;
        if (!newest)
            newest = item;
        if (!item->is_read())
            oldest_unread = item;
        if (item->status() == NEWS_ITEM::needs_response)
            oldest_waiting = item;
        if (item->get_serial_id() == selected_id) {
            // Shown again below: selecting it again must take effect.
            keep = item;
            selected_id = -1;
        }
        const QV_DATE &date = item->get_date();
        // A heading opens each new day. The year is compared too, since items exactly a year apart
        // can share a day of the year. Two items of one day and one of the day before give rows 0
        // heading, 1 and 2 items, 3 heading, 4 item.
        if (!previous || previous->get_date().get_day_of_year() != date.get_day_of_year() ||
            previous->get_date().get_year() != date.get_year()) {
            RAW_STRING day;
            date.get_relative_text(today, day);
            PROPERTY_LIST heading(WIDGET::text_key, TYPED_VALUE::construct_string(day));
            heading.set_value(column_span_key, TYPED_VALUE::construct_long(3));
            table->create_cell(0, row, LABEL::class_code, heading);
            // Marks the row as a heading for item_of_row; its id of 0 stands for no item.
            table->set_row_property(row, cannot_select_key, TYPED_VALUE::construct_long(1));
            table->set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0));
            ++row;
        }
        previous = item;
        PROPERTY_LIST icon(PICTURE::file_key, TYPED_VALUE::construct_text(icon_of(*item)));
        icon.set_value(auto_size_key, TYPED_VALUE::construct_long(icon_size));
        table->create_cell(1, row, PICTURE::class_code, icon);
        PROPERTY_LIST headline(WIDGET::text_key, TYPED_VALUE::construct_string(text_of_item(*item, *own, 0)));
        if (!item->is_read())
            headline.set_value(style_key, TYPED_VALUE::construct_long(unread_style));
        table->create_cell(2, row, LABEL::class_code, headline);
        table->set_row_property(row, WIDGET::id_key,
                                TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(item->get_serial_id())));
        ++row;
    }
    // First the item that was selected, then the oldest unread, then the oldest waiting for a
    // response, then the newest. With nothing listed this is null, and select_item shows its empty
    // state.
    NEWS_ITEM *chosen = keep ? keep : oldest_unread ? oldest_unread : oldest_waiting ? oldest_waiting : newest;
    select_item(chosen);
    update_status();
}

void NEWS_SCREEN::select_item(NEWS_ITEM *item)
{
    // Besides saving work, this ends the recursion should selecting the table row below lead back
    // here through on_list_selection: selected_id is already set by then.
    if (item && item->get_serial_id() == selected_id)
        return;
    CLIENT_HUMAN *own = get_client_human(true);
    WIDGET *headline = find_child(headline_id);
    // All the widgets are checked before anything changes, so a layout lacking one leaves the
    // selection as it was.
    if (!own || !find_child(body_id) || !headline || !find_child(date_id) || !find_child(status_panel_id))
        return;
    if (item) {
        set_text(headline_id, text_of_item(*item, *own, 0));
        show(headline_id, true);
        show(status_panel_id, true);
        RAW_STRING date = translated("Date: <%date#1-long - news item date>");
        date.insert_client(1, &item->get_date());
        set_text(date_id, date);
        set_text(body_id, text_of_item(*item, *own, 1));
        show(body_id, true);
        // Must be set before rebuild_responses, which finds its item through get_selected_item.
        selected_id = item->get_serial_id();
        rebuild_responses();
        if (auto *table = widget<TABLE>(list_id)) {
            table->clear_selection();
            table->select_rows(TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(selected_id)), true);
        }
        // Showing an unread item reads it. The flag is set first, because send_read_state and
        // update_row both take the state from the item.
        if (!item->is_read()) {
            set_read(*item, true);
            if (own->unread > 0)
                --own->unread;
            publish_property(unread_key, TYPED_VALUE::construct_short(own->unread));
            send_read_state(*item);
            update_row(*item);
        }
    } else {
        // The chosen item stays: its buttons still act on it while several rows are chosen.
        TYPED_VALUE hide_when_empty;
        // The layout decides whether an empty headline disappears or says so in words. Choosing an
        // item later shows the headline again in either case.
        if (headline->get_property(hide_when_empty_key, hide_when_empty) && hide_when_empty.get_bool())
            headline->hide();
        else
            set_text(headline_id, translated("No News Selected"));
        show(body_id, false);
        show(status_panel_id, false);
        show(responses_id, false);
    }
    update_status();
}

void NEWS_SCREEN::rebuild_responses()
{
    NEWS_ITEM *item = get_selected_item();
    auto *responses = widget<CONTAINER>(responses_id);
    if (!item || !responses)
        return;
    // The button pressed may be among them, still handling its click: they go at the
    // screen's next update.
    for (int32_t i = responses->count_children() - 1; i >= 0; --i)
        responses->remove_child(i, true);
    item->add_action_buttons(*responses);
    responses->show();
    responses->request_layout();
}

void NEWS_SCREEN::update_row(const NEWS_ITEM &item)
{
    auto *table = widget<TABLE>(list_id);
    if (!table)
        return;
    // The row is found by id, as headings and filtering make row numbers differ from positions in
    // the inbox. An item not in the table gives a negative row and is left alone.
    const int32_t row = table->find_row_index(static_cast<uint32_t>(item.get_serial_id()));
    if (row < 0)
        return;
    if (WIDGET *icon = table->get_cell(1, row))
        icon->set_property(PICTURE::file_key, TYPED_VALUE::construct_text(icon_of(item)));
    if (WIDGET *headline = table->get_cell(2, row))
        headline->set_property(style_key, TYPED_VALUE::construct_long(item.is_read() ? 0 : unread_style));
}

void NEWS_SCREEN::mark_selected(bool read)
{
    CLIENT_HUMAN *own = get_client_human(true);
    auto *table = widget<TABLE>(list_id);
    if (!own || !table)
        return;
    TYPED_LIST rows;
    table->get_selected_rows(rows);
    // Counted in 32 bits and narrowed only at the end, so the steps in between cannot overflow the
    // 16-bit field.
    int32_t unread = own->unread;
    for (int32_t i = 0; i < rows.get_count(); ++i) {
        const TYPED_VALUE &row = rows.value_at(i);
        if (row.get_type() != TYPED_VALUE::type_property_list)
            continue;
        NEWS_ITEM *item = own->find_news(static_cast<int32_t>(row.get_property_list().get_value(WIDGET::id_key).get_unsigned_long()));
        if (!item)
            continue;
        // The count moves only for items whose state really changes. With 3 unread and a selection
        // of one read and two unread items, marking as read gives 1. The state is sent for every
        // item found, changed or not.
        if (read && !item->is_read()) {
            set_read(*item, true);
            --unread;
        } else if (!read && item->is_read()) {
            set_read(*item, false);
            ++unread;
        }
        send_read_state(*item);
        update_row(*item);
    }
    // Held within 0 to 32767, the range a signed 16-bit count can show, before the cast.
    own->unread = static_cast<int16_t>(unread < 0 ? 0 : unread > 32767 ? 32767 : unread);
    publish_property(unread_key, TYPED_VALUE::construct_short(own->unread));
    update_status();
}

void NEWS_SCREEN::update_status()
{
    const CLIENT_HUMAN *own = get_client_human(true);
    auto *table = widget<TABLE>(list_id);
    if (!own || !table)
        return;
    const int32_t chosen_rows = table->count_selected_rows();
    const int32_t count = own->get_news_count();
    const NEWS_ITEM *item = get_selected_item();
    enable(select_all_id, chosen_rows < count);
    enable(mark_id, item != nullptr);
    if (WIDGET *mark = find_child(mark_id)) {
        const bool read = item && item->is_read();
        mark->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(
                                                 translated(read ? "Mark As Unread" : "Mark As Read")));
        ACTION_EVENT click(mark_id);
        // The button carries the state it will set, the opposite of the selected item's.
        // handle_action passes that value to mark_selected, which applies it to all chosen rows,
        // so a mixed selection ends up uniform.
        click.set_value(WIDGET::value_key, TYPED_VALUE::construct_bool(!read));
        click.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
        mark->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
    }
    enable(delete_id, item && item->status() != NEWS_ITEM::needs_response);
    enable(save_id, false);
    enable(next_unread_id, first_listed_unread() != nullptr);
    enable(next_response_id, first_listed_needing_response() != nullptr);

    // One message is a message, not "1 messages".
    const char *count_line = "<%number#1> messages displayed";
    // Number 1 is the items held, 2 those displayed, 3 the rows chosen and 4 the unread. With 40
    // held, 12 displayed, 3 unread and 2 chosen, the line reads "12 of 40 messages displayed
    // (filter: ...), 3 unread, 2 selected."
    if (displayed_count < count)
        count_line = count == 1 ? "<%number#2> of <%number#1> message displayed (filter: <%string#1 - name of filter>)"
                                : "<%number#2> of <%number#1> messages displayed (filter: <%string#1 - name of filter>)";
    else if (count == 1)
        count_line = "<%number#1> message displayed";
    RAW_STRING line = translated(count_line);
    if (own->unread > 0)
        line.append(translated(", <%number#4> unread"));
    if (chosen_rows > 1)
        line.append(translated(", <%number#3> selected"));
    line.append_text(".");
    // The numbers go in after all the pieces are joined, since the appended pieces bring tags of
    // their own.
    line.insert_number(1, count);
    line.insert_number(2, displayed_count);
    line.insert_number(3, chosen_rows);
    line.insert_number(4, own->unread);
    if (current_filter)
        line.insert_string(1, current_filter->get_name());
    set_text(count_id, line);

    if (item) {
        RAW_STRING status = translated("Status: ");
        switch (item->status()) {
        case NEWS_ITEM::needs_response:
            status.append(translated("Needs Response"));
            break;
        case NEWS_ITEM::response_optional:
            status.append(translated("Response Optional"));
            break;
        case NEWS_ITEM::no_response:
            status.append(translated(item->is_read() ? "Read" : "Unread"));
            break;
        // A status other than the three above counts as answered.
        default:
            status.append(translated("Read & Responded"));
            break;
        }
        set_text(status_id, status);
    }
}

void NEWS_SCREEN::select_next_unread()
{
    // Unread items come first; only when none is left does it move on to those waiting for a
    // response.
    if (NEWS_ITEM *item = first_listed_unread())
        select_item(item);
    else if (NEWS_ITEM *waiting = first_listed_needing_response())
        select_item(waiting);
}

bool NEWS_SCREEN::on_key(const EVENT &event)
{
    const CLIENT_HUMAN *own = get_client_human(true);
    const uint32_t character = event.get_value(character_key).get_unsigned_long();
    const int32_t code = event.get_value(code_key).get_long();
    const int32_t modifiers = event.get_value(modifiers_key).get_long();
    // True means the key is used up, here even without a manager to act for; false at the end
    // hands the key to the base screen.
    if (character == ' ') {
        if (own)
            select_next_unread();
        return true;
    }
    if ((character == 'A' || character == 'a') && (modifiers & command_modifier)) {
        if (auto *table = widget<TABLE>(list_id))
            table->select_all();
        update_status();
        return true;
    }
    if (code == backspace_code || code == delete_code) {
        update_status();
        return true;
    }
    if (code == up_code || code == down_code) {
        NEWS_ITEM *item = get_selected_item();
        if (!own || !item)
            return true;
        // The table shows the newest on top while the inbox holds the oldest first, so Up moves to
        // a higher index: from 5 to 6. Unlisted items are stepped over, and at either end the
        // selection stays put.
        const int32_t step = code == up_code ? 1 : -1;
        for (int32_t i = own->find_news_index(item) + step; i >= 0 && i < own->get_news_count(); i += step)
            if (NEWS_ITEM *next = own->get_news(i); next && is_listed(*next)) {
                select_item(next);
                break;
            }
        return true;
    }
    return false;
}

void NEWS_SCREEN::on_list_selection(const EVENT &event)
{
    auto *table = widget<TABLE>(list_id);
    if (!table)
        return;
    // With several rows chosen no single item can be shown. The null clears the detail area but
    // keeps selected_id, so get_selected_item still finds the earlier item.
    if (table->count_selected_rows() > 1) {
        select_item(nullptr);
        return;
    }
    const TYPED_VALUE &chosen = event.get_value(WIDGET::select_key);
    if (chosen.get_type() != TYPED_VALUE::type_property_list || !chosen.get_property_list().has_property(index_key))
        return;
    const int32_t row = chosen.get_property_list().get_value(index_key).get_long();
    if (NEWS_ITEM *item = item_of_row(*table, row))
        select_item(item);
}

void NEWS_SCREEN::toggle_filter_panel()
{
    WIDGET *panel = find_child(filter_panel_id);
    WIDGET *button = find_child(filter_button_id);
    if (!panel || !button)
        return;
    // Read before the switch, so it holds the state the panel is going to; the button's text then
    // names what the next press does.
    const bool showing = !panel->is_shown();
    showing ? panel->show() : panel->hide();
    button->set_property(WIDGET::text_key,
                         TYPED_VALUE::construct_string(translated(showing ? "Hide filter" : "Filter")));
}

// ---- events and actions

bool NEWS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case built_type:
        on_start();
        break;
    case closed_type:
        // The property holds a bare pointer to panel_filter, which is deleted with this screen, so
        // it is cleared on closing.
        set_current_screen_property(filter_key, TYPED_VALUE::construct_long(0));
        break;
    case update_filter_type:
        // The panel has already written the choice into the rule. An index outside the list leaves
        // no current filter.
        selected_filter = panel_rule ? panel_rule->selected : selected_filter;
        current_filter = selected_filter >= 0 && selected_filter < filters.get_count() ? filters.get(selected_filter)
                                                                                       : nullptr;
        // The choice is sent before the news is asked for, because the news request itself names
        // no filter.
        send_filter_choice();
        request_news();
        return true;
    case update_type:
        if (event.has_property(unread_key))
            on_unread_count();
        break;
    case TABLE::selection_type:
        on_list_selection(event);
        return true;
    case EVENT::key_type:
        if (on_key(event))
            return true;
        break;
    default:
        break;
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool NEWS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case continue_action:
        // Continue steps through the news that still wants attention, and reaches the base screen
        // only when nothing is unread or waiting.
        if (get_client_human(true) && (first_listed_unread() || first_listed_needing_response())) {
            select_next_unread();
            return true;
        }
        return XML_BASED_SCREEN::handle_action(action, event);
    case next_unread_id:
        select_next_unread();
        return true;
    case next_response_id:
        if (NEWS_ITEM *item = first_listed_needing_response())
            select_item(item);
        return true;
    case select_all_id:
        if (auto *table = widget<TABLE>(list_id))
            table->select_all();
        update_status();
        return true;
    case mark_id:
        mark_selected(event.get_value(WIDGET::value_key).get_bool());
        return true;
    case news_buttons::answer_action:
        if (NEWS_ITEM *item = get_selected_item()) {
            send_response(*item, static_cast<uint8_t>(event.get_value(news_buttons::answer_key).get_long()));
            request_news();
            update_status();
            update_row(*item);
            rebuild_responses();
        }
        return true;
    case filter_button_id:
    case show_filter_action:
        toggle_filter_panel();
        return true;
    case switch_filter_action:
        if (WIDGET *panel = find_child(filter_panel_id))
            panel->is_shown() ? panel->hide() : panel->show();
        return true;
    case delete_id:
    case save_id:
        update_status();
        return true;
    default:
        break;
    }
    // An action not known above is offered to the selected item, whose own buttons
    // rebuild_responses put on the screen. If the item takes it, its status, icon and buttons may
    // have changed, so all are refreshed; otherwise the base screen gets it.
    if (NEWS_ITEM *item = get_selected_item(); item && item->handle_action(*this, event)) {
        update_status();
        update_row(*item);
        rebuild_responses();
        request_layout();
        return true;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

namespace {

// A global object, so the screen is registered by its construction during start-up. A message
// given on opening carries the id of the item to select; without one the screen chooses for
// itself.
const SCREEN_REGISTRY::ENTERED entered_news_screen(
    NEWS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * { return message ? new NEWS_SCREEN(*message) : new NEWS_SCREEN(); },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { NEWS_SCREEN::server_receive(message, request); });

} // namespace

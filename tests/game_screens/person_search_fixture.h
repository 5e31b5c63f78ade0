// The person search screen's test fixture: the screen in a window on SDL's offscreen
// driver over a game the headless driver made of the tiny world, with Ann Lee at the first
// team of a club. The screen's requests are kept as it writes them and its replies are
// built here, field by field, as the game side sends them. Each test file that includes it
// has its own copy, and its own suite derived from PersonSearchScreen.
#pragma once

#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "png_writer.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "foundation/message.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/global_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/people/scout_manager.h"
#include "game_screens/person_search_screen.h"
#include "screen_framework/screen_client.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using SCREEN_CLASS = PERSON_SEARCH_SCREEN;
using panels = PERSON_SEARCH_SCREEN::panels;
using ids = PERSON_SEARCH_SCREEN::ids;

// Packs four letters with the first in the highest byte, so "pers" becomes 0x70657273. The array
// type of 5 takes four letters and the closing zero, so a literal of another length does not
// compile. The uint8_t casts keep a negative char from spreading its sign into the higher bytes.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// One request as the screen wrote it, with the code taken out of the header and the body that
// followed the header.
struct SENT
{
    int32_t code;
    BYTES body;
};

// The screen as a window holds it, its requests kept after the framework's header.
class WATCHED_SCREEN : public PERSON_SEARCH_SCREEN
{
public:
    using PERSON_SEARCH_SCREEN::PERSON_SEARCH_SCREEN;
    using PERSON_SEARCH_SCREEN::build_columns;
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        // The four values take 16 bytes and the code is the last of them. send_message depends on
        // both facts.
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    bool send_message(MESSAGE &message, uint8_t) override
    {
        constexpr int32_t header = 16;
        int32_t code = 0;
        // The code lies at byte 12, behind three 4-byte values, and is read back from there so
        // that a test can tell requests apart. The body is taken from the message's bytes and so
        // does not depend on this read position.
        message.seek(12);
        message.read_long(code);
        sent.push_back({code, BYTES(message.get_body() + header, message.get_body() + message.get_length())});
        return true;
    }
    std::vector<SENT> sent;
};

// A request's panel code and view record, the message left after them.
struct READ_REQUEST
{
    explicit READ_REQUEST(const SENT &sent)
    {
        // The panel code comes first and the view record after it. The position then stays behind
        // them, so a test can go on reading from message whatever its request adds.
        fill_message(message, sent.body);
        message.read_unsigned_long(panel);
        view.read(message, *get_database());
    }
    QVOS_MSG message;
    uint32_t panel = 0;
    PSS_VIEW_RECORD view;
};

// Reply 2 as the game side writes it.
struct REPLY
{
    uint32_t view_code = panels::shortlist;
    uint8_t current = 0;
    std::vector<NATION *> nations;
    std::vector<CLUB *> clubs;
    std::vector<PSS_PERSON_SEARCH> searches{PSS_PERSON_SEARCH{0}, PSS_PERSON_SEARCH{1}, PSS_PERSON_SEARCH{2}};
    PERSON *scout = nullptr;
    uint8_t kind = 0;
    // Written as it stands and not worked out from the rows, so a test that fills rows sets this
    // too.
    int32_t count = 0;
    // The general view, as a new search has it.
    PSS_VIEW_RECORD view = [] {
        // The column flags decide which tail write_row gives each row, so this default means rows
        // with the general columns.
        PSS_VIEW_RECORD general;
        general.column_flags = person_search_codes::columns_general;
        return general;
    }();
    std::vector<PERSON *> rows;
    // Rows whole, the tail of the view's columns written; used instead of rows when given.
    std::vector<PSS_SCOUTED_PERSON> full;
    // The "Filtered" attributes, with that view.
    uint8_t filtered[9] = {255, 255, 255, 255, 255, 255, 255, 255, 255};
    // The draft block of a draft search.
    uint8_t draft_rounds = 0;
    // Used with a draft search alone, as are the picks; for other kinds write() leaves the whole
    // block out.
    PERSON *due_manager = nullptr;
    std::vector<PSS_DRAFT_CLUB_CHOICE> picks;

    // Writes the fields one after another with nothing to name them, so the order and width of
    // each write are the format itself. A field moved or widened here shifts all that follows it
    // for the reader.
    void write(QVOS_MSG &message) const
    {
        const DATABASE &database = *get_database();
        message.reset();
        message.write_unsigned_long(view_code);
        message.write_char(current);
        database.write_person_reference(nullptr, message, 0);
        message.write_long(int32_t(nations.size()));
        for (NATION *nation : nations)
            DATABASE::write_record_reference_16(nation, message);
        message.write_long(int32_t(clubs.size()));
        for (CLUB *club : clubs)
            DATABASE::write_club_reference(club, message);
        message.write_long(0);
        message.write_long(0);
        message.write_char(uint8_t(searches.size()));
        // A scout search is written through its assignment, and another kind as its single kind
        // byte, so the entries of this list differ in length.
        for (const PSS_PERSON_SEARCH &search : searches) {
            if (search.kind == PSS_PERSON_SEARCH::scout_search)
                search.write_assignment(database, message);
            else
                message.write_char(search.kind);
        }
        database.write_person_reference(scout, message, 0);
        message.write_char(kind);
        message.write_long(count);
        view.write(message, database);
        // The nine attributes follow the view record only when its flags ask for the filtered
        // columns. Written without the flag they would be read as the first row.
        if (view.column_flags & person_search_codes::columns_filtered)
            for (const uint8_t attribute : filtered)
                message.write_char(attribute);
        if (full.empty()) {
            for (PERSON *person : rows) {
                // For tests that care about who is listed and not about the figures: each person
                // gets a value of 1000 and an age of 25, and the other fields keep their defaults.
                PSS_SCOUTED_PERSON row;
                row.person = person;
                row.value = 1000;
                row.age = 25;
                write_row(message, row);
            }
        } else {
            for (const PSS_SCOUTED_PERSON &row : full)
                write_row(message, row);
        }
        // A null person closes the rows, in the same way as a null club closes the picks of a
        // draft.
        database.write_person_reference(nullptr, message, 0);
        if (kind == PSS_PERSON_SEARCH::draft) {
            for (const uint8_t byte : {uint8_t(0), uint8_t(0), draft_rounds, uint8_t(1)})
                message.write_char(byte);
            database.write_person_reference(due_manager, message, 0);
            for (const PSS_DRAFT_CLUB_CHOICE &pick : picks) {
                DATABASE::write_club_reference(pick.club, message);
                database.write_person_reference(pick.person, message, 0);
                message.write_char(pick.round);
                message.write_char(pick.picked);
            }
            DATABASE::write_club_reference(nullptr, message);
        }
        // Rewinds the message, so that the screen reads it from the start.
        message.seek(0);
    }

    // A row as the game side writes it: the tail of the first view set, in the order the
    // rows test them.
    void write_row(QVOS_MSG &message, const PSS_SCOUTED_PERSON &row) const
    {
        const DATABASE &database = *get_database();
        // The flags choose one tail for the row. The tests run as an else-if chain, so with both
        // general and contract set only the general tail is written.
        const uint32_t flags = view.column_flags;
        database.write_person_reference(row.person, message, 0);
        message.write_long(row.value);
        message.write_long(row.score);
        message.write_char(row.status);
        message.write_char(row.age);
        // In a draft the club stands between the common fields and the tail, whatever columns are
        // shown.
        if (kind == PSS_PERSON_SEARCH::draft)
            DATABASE::write_club_reference(row.draft_club, message);
        if (flags & person_search_codes::columns_general) {
            DATABASE::write_team_reference(row.team, message, 0, false);
            DATABASE::write_record_reference_16(row.nationality, message);
            database.write_comp_reference(row.comp, message);
            // The last general field depends on the kind of search: one byte of job for staff, two
            // bytes of positions otherwise.
            if (kind == PSS_PERSON_SEARCH::staff_search)
                message.write_char(row.job);
            else
                message.write_short(int16_t(row.positions));
        } else if (flags & person_search_codes::columns_contract) {
            message.write_char(uint8_t(row.contract_kind));
            // Contract kind 5 names a competition where the others name a team.
            if (row.contract_kind == 5)
                database.write_comp_reference(row.league, message);
            else
                DATABASE::write_team_reference(row.employer, message, 0, false);
            message.write_long(row.wage);
            row.expiry.pack(message);
        } else if (flags & (person_search_codes::columns_stats | person_search_codes::columns_more_stats)) {
            // Both views share this branch but not its size: the statistics have 4 shorts and 5
            // floats, the further ones 9 shorts and 1 float. With both flags set the first form is
            // used.
            const bool stats = flags & person_search_codes::columns_stats;
            for (int32_t i = 0; i < (stats ? 4 : 9); ++i)
                message.write_short(row.counters[i]);
            for (int32_t i = 0; i < (stats ? 5 : 1); ++i)
                message.write_float(row.figures[i]);
        } else if (flags & person_search_codes::columns_attributes) {
            for (const uint8_t attribute : row.attributes)
                message.write_char(attribute);
        } else if (flags & person_search_codes::columns_scout_report) {
            message.write_char(row.has_report);
            // Any value but 1 ends the row after this byte, with no report fields behind it.
            if (row.has_report == 1) {
                message.write_short(row.report_entries);
                for (const int16_t total : row.report_totals)
                    message.write_short(total);
                message.write_double(row.report_rating);
                row.report_text.pack(message);
            }
        } else if (flags & person_search_codes::columns_other) {
            DATABASE::write_record_reference_16(row.nationality, message);
            message.write_char(row.caps);
            message.write_char(row.international_goals);
            for (const uint8_t rating : row.ratings)
                message.write_char(rating);
            message.write_char(row.morale);
            message.write_char(row.condition);
        }
    }
};

inline PERSON *person_at(int32_t index)
{
    // Gives null when the record at this index is not a person.
    return dynamic_cast<PERSON *>(get_database()->get_table(table_ids::persons)->get_record(index));
}

// As the list shows a person: surname first.
inline std::string name_of(const PERSON *person)
{
    RAW_STRING text("<%person#1-reversed>");
    text.insert_client(1, person, -1);
    return text_of(text);
}

inline std::string text_at(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && const_cast<WIDGET *>(widget)->get_property(WIDGET::text_key, value) ? text_of(value.get_string())
                                                                                         : "(none)";
}

// Unlike a plain search by type, this skips a match that is hidden and goes on through its
// children and the rest of the tree.
template <class KIND> KIND *find_of(WIDGET *root)
{
    if (auto *found = dynamic_cast<KIND *>(root); found && found->is_shown())
        return found;
    auto *container = dynamic_cast<CONTAINER *>(root);
    for (int32_t i = 0; container && i < container->count_children(); ++i)
        if (KIND *found = find_of<KIND>(container->get_child(i)))
            return found;
    return nullptr;
}

inline std::vector<std::string> menu_texts(POPUP_BUTTON *popup)
{
    // A null popup or one without a menu gives an empty list. Separators are left out, so a
    // position in the result can differ from the item's index in the menu.
    std::vector<std::string> texts;
    MENU_ITEM_REF source;
    if (popup)
        popup->get_menu_source(source);
    for (int32_t i = 0; source && i < source->count_items(); ++i)
        if (const MENU_ITEM *item = source->get_item(i); item && !item->is_separator())
            texts.push_back(text_of(item->get_text()));
    return texts;
}

class PersonSearchScreen : public testing::Test
{
protected:
    // The game is made once for the whole suite and shared by its tests, while each test gets a
    // window of its own. The result is kept in made, so that SetUp can stop each test if the game
    // could not be made.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        // The widget classes are registered before the window is created, so that its screens can
        // be built from them.
        register_toolkit_classes();
        register_widget_classes();
        window = std::make_unique<GAME_SCREEN_WINDOW>(true, 1024, 768);
        ASSERT_NE(window->offscreen.window, nullptr);
        // shortlist_of_five() uses the persons at indexes 1 to 5, which takes a table of at least
        // six.
        ASSERT_GE(get_database()->get_table(table_ids::persons)->get_count(), 6);
    }
    void TearDown() override { window.reset(); }

    // The screen waits for its first reply before it is shown.
    WATCHED_SCREEN *open(WATCHED_SCREEN *screen, const REPLY &first = REPLY())
    {
        window->settle();
        SCREEN::get_current_screen()->goto_screen(screen);
        window->settle(4);
        // Gives null unless the screen's first request was the one for its data, so a caller has
        // to check the result before using it.
        if (screen->sent.empty() || screen->sent[0].code != SCREEN_CLASS::requests::data)
            return nullptr;
        // A copy, because shortlist_of_five() clears the screen's own list and a test may still
        // want to look at the opening requests.
        opening = screen->sent;
        reply(*screen, first);
        window->settle(6);
        // The pointer comes back only if the screen really became the current one after its reply.
        return SCREEN::get_current_screen() == screen ? screen : nullptr;
    }
    void reply(WATCHED_SCREEN &screen, const REPLY &answer)
    {
        QVOS_MSG message;
        answer.write(message);
        screen.read_data(SCREEN_CLASS::replies::data, message);
        window->settle(4);
    }
    // A shortlist of five shown from row 0.
    WATCHED_SCREEN *shortlist_of_five()
    {
        REPLY answer;
        answer.count = 5;
        for (int32_t i = 1; i <= 5; ++i)
            answer.rows.push_back(person_at(i));
        WATCHED_SCREEN *screen = open(new WATCHED_SCREEN(0), answer);
        if (!screen)
            return nullptr;
        reply(*screen, answer);
        // Drops the requests made while opening, so that those a test finds afterwards were caused
        // by its own steps.
        screen->sent.clear();
        return screen;
    }
    void act(WATCHED_SCREEN &screen, uint32_t action, PROPERTY_LIST extra = PROPERTY_LIST())
    {
        // The same code goes into the event and into the call; extra adds what the action needs to
        // know, such as an id, and is empty by default.
        ACTION_EVENT event(action);
        event.add_properties(extra);
        screen.handle_action(action, event);
        window->settle(4);
    }

    std::unique_ptr<GAME_SCREEN_WINDOW> window;
    std::vector<SENT> opening;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

// Statics are destroyed in the reverse of this order, so a driver still held at exit goes before
// the world it was made from.
std::unique_ptr<TINY_WORLD> PersonSearchScreen::world;
std::unique_ptr<HEADLESS_GAME> PersonSearchScreen::driver;
bool PersonSearchScreen::made = false;
TEAM *PersonSearchScreen::side = nullptr;

} // namespace

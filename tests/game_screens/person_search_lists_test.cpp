// The person search screen's saved lists over the game made of the tiny world: the file a
// list is saved to when the game side sends its ids, the persons a list file names sent
// back in file order, and a list saved in one game read into the shortlist of another.
#include "person_search_fixture.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game_screens/search_list_file.h"
#include "widgets/file_select_dialog.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class PersonSearchLists : public PersonSearchScreen
{
protected:
    void SetUp() override
    {
        PersonSearchScreen::SetUp();
        make_lists_folder();
    }
    void TearDown() override
    {
        PersonSearchScreen::TearDown();
        std::error_code ignored;
        fs::remove_all(lists_path, ignored);
    }
    // A folder of the data folder for this test alone.
    void make_lists_folder()
    {
        lists_path = fs::path(FOLDER(FOLDER::data_folder).get_path()) / ("lists_test_" + std::to_string(::getpid()));
        fs::create_directories(lists_path);
        ASSERT_TRUE(lists.set_standard(FOLDER::data_folder));
        ASSERT_TRUE(lists.enter_subfolder(lists_path.filename().string().c_str()));
    }
    std::string file_path(const char *name) const { return (lists_path / (std::string(name) + ".slf")).string(); }
    BYTES file_bytes(const char *name) const
    {
        std::ifstream in(file_path(name), std::ios::binary);
        return BYTES(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void put_file(const char *name, const BYTES &bytes) const
    {
        std::ofstream out(file_path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The file dialog's answer: the chosen folder and name.
    PROPERTY_LIST chosen(const char *name) const
    {
        PROPERTY_LIST answer;
        answer.set_value(code_of("sfol"), TYPED_VALUE::construct_folder(lists));
        answer.set_value(code_of("sfil"), TYPED_VALUE::construct_string(RAW_STRING(name)));
        return answer;
    }
    // Reply 16 with the ids given.
    static void send_ids(WATCHED_SCREEN &screen, int32_t count, const std::vector<int32_t> &ids)
    {
        QVOS_MSG message;
        message.write_long(count);
        for (const int32_t id : ids)
            message.write_long(id);
        message.seek(0);
        screen.read_data(SCREEN_CLASS::replies::list, message);
    }
    // The person indices of the one request 14 sent; none when none was sent.
    static std::vector<int32_t> loaded(WATCHED_SCREEN &screen)
    {
        std::vector<int32_t> indices;
        for (const SENT &sent : screen.sent) {
            if (sent.code != SCREEN_CLASS::requests::load_list)
                continue;
            READ_REQUEST request(sent);
            int32_t count = 0;
            EXPECT_TRUE(request.message.read_long(count));
            for (int32_t i = 0, index = 0; i < count && request.message.read_long(index); ++i)
                indices.push_back(index);
            EXPECT_TRUE(request.message.at_end());
        }
        return indices;
    }
    // A list file in this machine's order: the header of ".slf" at the version given, the
    // count, then the ids.
    static BYTES list_file(uint8_t version, int32_t count, const std::vector<int32_t> &ids)
    {
        BYTES bytes = {0, '.', 0, 's', 0, 'l', 0, 'f', 0, version, 0, 0};
        const auto add = [&bytes](int32_t value) {
            for (int32_t shift = 0; shift < 32; shift += 8)
                bytes.push_back(uint8_t(uint32_t(value) >> shift));
        };
        add(count);
        for (const int32_t id : ids)
            add(id);
        return bytes;
    }

    FOLDER lists;
    fs::path lists_path;
};

TEST_F(PersonSearchLists, AListIsSavedAsItsIdsOnceAFileIsChosen)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    // "Save List..." asks for a list file in the data folder.
    act(*screen, SCREEN_CLASS::actions::save);
    auto *dialog = find_of<FILE_SELECT_DIALOG>(screen->get_window_root());
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_filter().get_text(), ".slf");
    EXPECT_TRUE(dialog->get_folder().equals(FOLDER(FOLDER::data_folder)));
    dialog->close(false);
    window->settle(4);
    EXPECT_TRUE(screen->sent.empty());
    // Without a folder and a name nothing is asked.
    PROPERTY_LIST nameless;
    nameless.set_value(code_of("sfol"), TYPED_VALUE::construct_folder(lists));
    act(*screen, SCREEN_CLASS::actions::save_chosen, nameless);
    PROPERTY_LIST elsewhere = chosen("../away");
    act(*screen, SCREEN_CLASS::actions::save_chosen, elsewhere);
    EXPECT_TRUE(screen->sent.empty());
    // Ids nobody asked for are not written, not even to the list kept from the start.
    const fs::path first_kept =
        fs::path(screen->get_list_folder().get_path()) / (std::string(screen->get_list_file_name().get_text()) + ".slf");
    const bool there_before = fs::exists(first_kept);
    send_ids(*screen, 1, {person_at(1)->get_unique_id()});
    EXPECT_EQ(fs::exists(first_kept), there_before);

    act(*screen, SCREEN_CLASS::actions::save_chosen, chosen("kept"));
    ASSERT_EQ(screen->sent.size(), 1u);
    EXPECT_EQ(screen->sent[0].code, SCREEN_CLASS::requests::save_list);
    READ_REQUEST request(screen->sent[0]);
    EXPECT_EQ(request.panel, panels::shortlist);
    uint8_t search = 99;
    ASSERT_TRUE(request.message.read_char(search));
    EXPECT_EQ(search, screen->get_current_search());
    EXPECT_TRUE(request.message.at_end());
    EXPECT_EQ(std::string(screen->get_list_file_name().get_text()), "kept");

    const int32_t first = person_at(1)->get_unique_id();
    send_ids(*screen, 3, {first, -1, 0x01020304});
    EXPECT_EQ(file_bytes("kept"), list_file(1, 3, {first, -1, 0x01020304}));
    // The file is written once, for the list chosen.
    send_ids(*screen, 1, {first});
    EXPECT_EQ(file_bytes("kept"), list_file(1, 3, {first, -1, 0x01020304}));

    // A list of nobody: the header and the count 0, which loads as nothing.
    act(*screen, SCREEN_CLASS::actions::save_chosen, chosen("nobody"));
    send_ids(*screen, 0, {});
    EXPECT_EQ(file_bytes("nobody"), list_file(1, 0, {}));
    screen->sent.clear();
    act(*screen, SCREEN_CLASS::actions::load_chosen, chosen("nobody"));
    EXPECT_TRUE(screen->sent.empty());

    // Cut short, the file keeps the whole count and the ids that came.
    act(*screen, SCREEN_CLASS::actions::save_chosen, chosen("cut"));
    send_ids(*screen, 4, {first});
    EXPECT_EQ(file_bytes("cut"), list_file(1, 4, {first}));
}

TEST_F(PersonSearchLists, ALoadedFileSendsThePersonsStillInTheWorldInFileOrder)
{
    WATCHED_SCREEN *screen = shortlist_of_five();
    ASSERT_NE(screen, nullptr);
    PERSON *first = person_at(3);
    PERSON *second = person_at(1);
    int32_t unknown = 0x7FFFFFF0;
    while (get_database()->get_table(table_ids::persons)->find_by_id(unknown))
        ++unknown;
    const struct
    {
        const char *name;
        BYTES file;
        std::vector<int32_t> sent;
    } cases[] = {
        {"unknown and none skipped", list_file(1, 4, {first->get_unique_id(), unknown, -1, second->get_unique_id()}),
         {first->get_index(), second->get_index()}},
        {"any version", list_file(9, 1, {second->get_unique_id()}), {second->get_index()}},
        {"only unknown", list_file(1, 1, {unknown}), {}},
        {"count past the end", list_file(1, 3, {first->get_unique_id(), second->get_unique_id()}), {}},
        {"negative count", list_file(1, -2, {first->get_unique_id()}), {}},
        {"no count", [] {
             BYTES header = list_file(1, 0, {});
             header.resize(12);
             return header;
         }(), {}},
        {"another type", [&] {
             BYTES other = list_file(1, 1, {first->get_unique_id()});
             other[7] = 'x';
             return other;
         }(), {}},
    };
    for (const auto &each : cases) {
        put_file("given", each.file);
        screen->sent.clear();
        act(*screen, SCREEN_CLASS::actions::load_chosen, chosen("given"));
        EXPECT_EQ(loaded(*screen), each.sent) << each.name;
        for (const SENT &sent : screen->sent)
            EXPECT_EQ(sent.code, SCREEN_CLASS::requests::load_list) << each.name;
    }
    // More persons than a list may hold: refused whole, and said.
    clear_captured_reports();
    put_file("given", list_file(1, search_list_file::most_entries + 1,
                                std::vector<int32_t>(size_t(search_list_file::most_entries) + 1,
                                                     first->get_unique_id())));
    screen->sent.clear();
    act(*screen, SCREEN_CLASS::actions::load_chosen, chosen("given"));
    EXPECT_TRUE(screen->sent.empty());
    EXPECT_FALSE(get_captured_reports().empty());
}

TEST_F(PersonSearchLists, AListSavedInOneGameIsTheShortlistOfAnother)
{
    // Opened from the player search action, the screen talks to the game side itself.
    const auto open_shortlist = [this]() -> PERSON_SEARCH_SCREEN * {
        WATCHED_SCREEN *from = open(new WATCHED_SCREEN(0));
        if (!from)
            return nullptr;
        ACTION_EVENT event(code_of("PLSE"));
        from->handle_action(code_of("PLSE"), event);
        window->settle(12);
        auto *screen = dynamic_cast<PERSON_SEARCH_SCREEN *>(SCREEN::get_current_screen());
        if (screen && screen->get_panel() != panels::shortlist) {
            ACTION_EVENT chosen_panel(GLOBAL_SCREEN::sub_option_action);
            chosen_panel.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(panels::shortlist));
            screen->handle_action(GLOBAL_SCREEN::sub_option_action, chosen_panel);
            window->settle(12);
        }
        return screen && screen->get_panel() == panels::shortlist ? screen : nullptr;
    };
    const auto shortlisted_ids = [](PERSON_SEARCH_SCREEN &screen) {
        std::vector<int32_t> ids;
        for (const auto &row : screen.get_results())
            if (row && row->person)
                ids.push_back(row->person->get_unique_id());
        return ids;
    };

    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    get_edit_session_manager()->drop_human_sessions(ann, false);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    int32_t added = 0;
    for (int32_t i = persons->get_count() - 1; i >= 0 && added < 3; --i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            person && person->is_player() && get_scout_manager()->add_person_to_shortlist(person, ann))
            ++added;
    ASSERT_EQ(added, 3);
    PERSON_SEARCH_SCREEN *screen = open_shortlist();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->get_result_count(), 3);
    const std::vector<int32_t> saved = shortlisted_ids(*screen);
    ASSERT_EQ(saved.size(), 3u);

    ACTION_EVENT save(SCREEN_CLASS::actions::save_chosen);
    save.add_properties(chosen("between games"));
    screen->handle_action(SCREEN_CLASS::actions::save_chosen, save);
    window->settle(12);
    const BYTES file = file_bytes("between games");
    ASSERT_EQ(file.size(), size_t(FILE_STREAM::header_size) + 4 + 4 * 3);

    // Another game of the same world, where Ann's shortlist is empty.
    window.reset();
    end_tiny_managed_game(world, driver);
    made = make_tiny_managed_game(world, driver, side, first_club_side);
    ASSERT_TRUE(made) << driver->get_failure();
    set_console_server(false);
    register_toolkit_classes();
    register_widget_classes();
    window = std::make_unique<GAME_SCREEN_WINDOW>(true, 1024, 768);
    make_lists_folder();
    put_file("between games", file);
    screen = open_shortlist();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->get_result_count(), 0);

    ACTION_EVENT load(SCREEN_CLASS::actions::load_chosen);
    load.add_properties(chosen("between games"));
    screen->handle_action(SCREEN_CLASS::actions::load_chosen, load);
    window->settle(12);
    // The game side's refresh after the persons were listed, as the window's client
    // hands it on.
    QVOS_MSG nothing;
    screen->receive_server_message(person_search_codes::refresh_message, nothing);
    window->settle(12);
    ASSERT_EQ(screen->get_result_count(), 3);
    std::vector<int32_t> now = shortlisted_ids(*screen);
    std::vector<int32_t> expected = saved;
    std::sort(now.begin(), now.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(now, expected);
}

} // namespace

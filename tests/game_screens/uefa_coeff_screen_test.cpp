// The European coefficients screen and its game side over the tiny world made by the
// headless driver: requests go through the screen factory as the screen server hands them
// on, the replies reach a stand-in for the window's client manager and the screen reads
// them as a window would. The world has no European seeding of its own: a test gives the
// continent of Europe one, read from the stream form the game saves it in.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"

#include "competitions/actual_comp.h"
#include "competitions/eur_seeding.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/uefa_coeff_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct REPLY
{
    int32_t code = 0;
    BYTES body;
};

// Process 2 in the window's place.
class WINDOW_STAND_IN : public PROCESS
{
public:
    WINDOW_STAND_IN() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        // The header is read in the order it is written: client key, screen serial, screen id,
        // code. A message with a shorter header, or one meant for another screen, is dropped, so
        // replies holds this screen's alone.
        message.seek(0);
        uint32_t key = 0;
        uint32_t serial = 0;
        uint32_t screen = 0;
        REPLY reply;
        if (!message.read_unsigned_long(key) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(screen) || !message.read_long(reply.code) ||
            screen != UEFA_COEFF_SCREEN::screen_id)
            return;
        // There is no length to go by: the body runs until a read fails at the end of the message.
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies.push_back(reply);
    }
    std::vector<REPLY> replies;
};

// The screen as a window holds it: the requests it sends are counted.
class READING : public UEFA_COEFF_SCREEN
{
public:
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        codes.push_back(code);
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Notes the target and reports success without delivering anything. The game side therefore
    // answers only when a test calls serve, which keeps the asking and the answering apart.
    bool send_message(MESSAGE &, uint8_t target) override
    {
        targets.push_back(target);
        return true;
    }
    // Mutable because begin_message is const and still has to note its code.
    mutable std::vector<int32_t> codes;
    std::vector<uint8_t> targets;
};

// Takes the length from the string itself, so the copy does not depend on a closing zero.
std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

std::string widget_text(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// The property holding the number behind a coefficient cell's text. The test expects the
// coefficient times 100 there, such as 4125 for 41.25.
constexpr uint32_t sort_order_key = 0x7372746Fu; // 'srto'

// A cup of no stages, for the European cups the tiny world lacks.
class STAGELESS_CUP : public ACTUAL_COMP
{
public:
    explicit STAGELESS_CUP(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::other_cup, 0) {}
    // Does nothing, so the cup can stand in the competitions table and be referred to without any
    // stages being made for it.
    void create_first_stages(bool) override {}
};

class UefaCoefficients : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>();
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        window->replies.clear();
    }
    // This runs after a failed assertion too, so the shared world is put back even when a test
    // stops halfway. Europe's pointer tells whether there is anything to undo, since the kept
    // group may itself be null.
    void TearDown() override
    {
        // Europe goes back to the world as it was made.
        if (europe)
            europe->rule_group = kept_group;
        // The seeding was hung on the settings of the human's nation's group, which stays in use
        // after Europe lets go of it, so it is taken off there as well.
        if (group && group->get_settings())
            group->get_settings()->set_continental_seeding(nullptr);
        europe = nullptr;
        group = nullptr;
    }

    // The screen's request handed to the game side; the replies it made.
    static void serve()
    {
        // Older replies go first, so what is held afterwards comes from this request alone.
        window->replies.clear();
        QVOS_MSG message;
        SELECT_SCREEN_INFO request;
        request.client_key = 1;
        request.screen_serial = 7;
        request.screen_id = UEFA_COEFF_SCREEN::screen_id;
        request.request_code = UEFA_COEFF_SCREEN::coefficients_request;
        // In server mode the factory hands the request to the game side instead of making a screen
        // for a window. The message stays empty: this request is told by its code only.
        create_screen(UEFA_COEFF_SCREEN::screen_id, screen_factory_modes::server, &message, &request);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel)))
            kernel->run_step();
    }
    static void read_reply(UEFA_COEFF_SCREEN &screen)
    {
        // Exactly one reply is expected. A failure here returns from this helper only, so the test
        // still checks has_received itself.
        ASSERT_EQ(window->replies.size(), 1u);
        QVOS_MSG reply;
        fill_message(reply, window->replies[0].body);
        screen.read_data(window->replies[0].code, reply);
    }

    // A competition of the world with the unique id; one is added when the world lacks it.
    static ACTUAL_COMP *european_comp(int32_t id, const char *name)
    {
        // An added cup stays in the shared table, and a later call with the same id finds it
        // instead of adding a second. The name is used only for a cup that is added.
        DATABASE_TABLE &comps = *get_database()->get_table(table_ids::competitions);
        if (auto *found = dynamic_cast<ACTUAL_COMP *>(find_record_by_unique_id(comps, id)))
            return found;
        auto *comp = new STAGELESS_CUP(id);
        comp->set_short_name(RAW_STRING(name));
        comp->set_long_name(RAW_STRING(name));
        comps.add_record(comp);
        return comp;
    }

    // The continent with id 3 takes the human's nation's group, whose settings take a
    // European seeding of the entries in that order, dated to the year.
    void give_europe_a_seeding(const std::vector<EURO_NATION> &entries, uint16_t year)
    {
        DATABASE *database = get_database();
        DATABASE_TABLE &continents = *database->get_table(table_ids::continents);
        europe = dynamic_cast<CONTINENT *>(find_record_by_unique_id(continents, EUR_SEEDING::europe));
        ASSERT_NE(europe, nullptr) << "the tiny world holds Europe";
        // Kept before anything is changed, so TearDown restores the right group wherever an
        // assertion below may stop.
        kept_group = europe->rule_group;
        group = side->get_club()->get_nation()->get_rule_group();
        ASSERT_TRUE(group && group->get_settings());
        // The stream must follow the order the seeding loads: two dates, the counted entries, the
        // count of places held back, the three cup references and the working list. A field left
        // out would shift all that follow.
        QVOS_MSG stream;
        QV_SHORT_DATE allocation;
        allocation.set_date(15, 6, year, 0);
        QV_SHORT_DATE update;
        update.set_date(30, 6, year, 0);
        ASSERT_TRUE(allocation.pack(stream) && update.pack(stream) &&
                    stream.write_short(static_cast<int16_t>(entries.size())));
        for (const EURO_NATION &entry : entries)
            ASSERT_TRUE(entry.pack(stream));
        ASSERT_TRUE(stream.write_short(0)); // no places held back
        // The three cups must have been set by the test before this call, since they start as
        // null. Their order is part of the stream.
        for (ACTUAL_COMP *comp : {champions_league, uefa_cup, intertoto_cup})
            ASSERT_TRUE(database->write_comp_reference(comp, stream));
        ASSERT_TRUE(stream.write_short(0)); // the working list
        stream.seek(0);
        auto *seeding = new EUR_SEEDING;
        ASSERT_TRUE(seeding->load(stream));
        group->get_settings()->set_continental_seeding(seeding);
        // Done last, once the seeding has loaded and is in the settings, so Europe never points to
        // a group prepared only in part.
        europe->rule_group = group;
    }

    // Up to three European nations of the world.
    static std::vector<NATION *> some_nations(std::size_t count)
    {
        // Goes through the table in its own order and stops at the count. A world with fewer
        // nations gives a shorter list, so callers check the size first.
        std::vector<NATION *> found;
        const DATABASE_TABLE &nations = *get_database()->get_table(table_ids::nations);
        for (int32_t i = 0; i < nations.get_count() && found.size() < count; ++i)
            if (auto *nation = dynamic_cast<NATION *>(nations.get_record(i)))
                found.push_back(nation);
        return found;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
    static ACTUAL_COMP *champions_league;
    static ACTUAL_COMP *uefa_cup;
    static ACTUAL_COMP *intertoto_cup;

    CONTINENT *europe = nullptr;
    RULE_GROUP *kept_group = nullptr;
    RULE_GROUP *group = nullptr;
};

std::unique_ptr<TINY_WORLD> UefaCoefficients::world;
std::unique_ptr<HEADLESS_GAME> UefaCoefficients::driver;
std::unique_ptr<WINDOW_STAND_IN> UefaCoefficients::window;
bool UefaCoefficients::made = false;
TEAM *UefaCoefficients::side = nullptr;
ACTUAL_COMP *UefaCoefficients::champions_league = nullptr;
ACTUAL_COMP *UefaCoefficients::uefa_cup = nullptr;
ACTUAL_COMP *UefaCoefficients::intertoto_cup = nullptr;

} // namespace

TEST_F(UefaCoefficients, WithoutAEuropeanSeedingTheGameSideIsSilentAndTheTableStaysEmpty)
{
    READING screen;
    // False means that the data are not there yet. The second call must not send another request,
    // which the single code and target below confirm.
    EXPECT_FALSE(screen.ensure_data_requested());
    EXPECT_FALSE(screen.ensure_data_requested()) << "asked once";
    EXPECT_EQ(screen.codes, std::vector<int32_t>{UEFA_COEFF_SCREEN::coefficients_request});
    EXPECT_EQ(screen.targets, std::vector<uint8_t>{process_ids::screen_server});
    // Europe without its group.
    DATABASE_TABLE &continents = *get_database()->get_table(table_ids::continents);
    // Stored in the fixture's members and not in locals, so TearDown gives Europe its group back.
    europe = dynamic_cast<CONTINENT *>(find_record_by_unique_id(continents, EUR_SEEDING::europe));
    ASSERT_NE(europe, nullptr);
    kept_group = europe->rule_group;
    europe->rule_group = nullptr;
    serve();
    EXPECT_TRUE(window->replies.empty());
    // The contents are built with no reply read, so the table must exist and be empty, and the
    // screen must still count as waiting.
    screen.build_contents();
    auto *table = dynamic_cast<TABLE *>(screen.find_child(UEFA_COEFF_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count_data_rows(), 0);
    EXPECT_FALSE(screen.has_received());
}

TEST_F(UefaCoefficients, TheSeedingsNationsAreListedInItsOrderWithTheirPlacesSummed)
{
    champions_league = european_comp(european_comp_ids::champions_league, "Champions League");
    uefa_cup = european_comp(european_comp_ids::uefa_cup, "UEFA Cup");
    intertoto_cup = european_comp(european_comp_ids::intertoto_cup, "Intertoto Cup");
    const std::vector<NATION *> nations = some_nations(3);
    ASSERT_EQ(nations.size(), 3u);
    // The seeding's order is not the coefficients': the screen keeps the seeding's.
    std::vector<EURO_NATION> entries(3);
    // The second value is above the first, so sorting by coefficient would swap the two rows. The
    // third is no number and must come out as 0.00 with a sort value of 0.
    const float coefficients[] = {41.25f, 52.375f, std::numeric_limits<float>::quiet_NaN()};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].nation = nations[i];
        entries[i].coefficient = coefficients[i];
    }
    // Places are kept by stage and the screen shows their sum: 1 + 1 + 0 + 2 = 4 for the first
    // nation's Champions League, 2 + 1 = 3 for its UEFA Cup and 1 for its Intertoto Cup.
    entries[0].champions_league_places[0] = 1;
    entries[0].champions_league_places[1] = 1;
    entries[0].champions_league_places[3] = 2;
    entries[0].uefa_cup_places[0] = 2;
    entries[0].uefa_cup_places[1] = 1;
    entries[0].intertoto_cup_places[2] = 1;
    entries[1].intertoto_cup_places[0] = 1;
    entries[1].intertoto_cup_places[1] = 2;
    // The entries are packed into a stream by this call, so they must be complete before it.
    give_europe_a_seeding(entries, 2002);

    READING screen;
    screen.ensure_data_requested();
    serve();
    read_reply(screen);
    ASSERT_TRUE(screen.has_received());
    EXPECT_EQ(screen.get_season_year(), 2002);
    ASSERT_EQ(screen.get_coefficients().get_count(), 3);

    screen.build_contents();
    auto *table = dynamic_cast<TABLE *>(screen.find_child(UEFA_COEFF_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count_data_rows(), 3);
    // Each row gives column 0, columns 2 to 4 and column 5. The text is rounded to two places
    // while the sort value is not: 52.375 shows as 52.38 but sorts as 5237.5.
    const struct
    {
        const char *rank;
        const char *places[3];
        const char *coefficient;
        double key;
    } rows[] = {
        {"1st", {"4", "3", "1"}, "41.25", 4125.0},
        {"2nd", {"0", "0", "3"}, "52.38", 5237.5},
        {"3rd", {"0", "0", "0"}, "0.00", 0.0}, // a coefficient that is no number
    };
    for (int32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(widget_text(table->get_cell(0, r)), rows[r].rank) << r;
        for (int32_t c = 0; c < 3; ++c)
            EXPECT_EQ(widget_text(table->get_cell(2 + c, r)), rows[r].places[c]) << r << " " << c;
        EXPECT_EQ(widget_text(table->get_cell(5, r)), rows[r].coefficient) << r;
        TYPED_VALUE key;
        ASSERT_TRUE(table->get_cell(5, r) && table->get_cell(5, r)->get_property(sort_order_key, key)) << r;
        // Compared with a tolerance because the coefficient is a float and the sort value is read
        // as a double.
        EXPECT_NEAR(key.get_double(), rows[r].key, 0.01) << r;
        EXPECT_EQ(screen.get_coefficients().get(r)->nation, nations[static_cast<std::size_t>(r)]);
    }
    // The season runs over two years.
    auto *box = dynamic_cast<TITLED_BOX *>(table->get_parent_container());
    ASSERT_NE(box, nullptr);
    TYPED_VALUE season;
    ASSERT_TRUE(box->get_property(TITLED_BOX::title_key, season));
    EXPECT_EQ(text_of(season.get_string()), "2002/2003");

    // A refresh asks again and the reply's rows take the place of those held.
    screen.request_refresh();
    // A refresh sends a second request even though data are held, unlike ensure_data_requested,
    // which asks once.
    EXPECT_EQ(screen.codes.size(), 2u);
    serve();
    read_reply(screen);
    screen.build_contents();
    // Looked up again, since the pointer from before the contents were rebuilt may no longer be
    // the table shown. Three rows and not six show that the old ones were replaced.
    table = dynamic_cast<TABLE *>(screen.find_child(UEFA_COEFF_SCREEN::table_id));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(screen.get_coefficients().get_count(), 3);
    EXPECT_EQ(table->count_data_rows(), 3);
}

TEST_F(UefaCoefficients, AReplyCutShortKeepsTheRowsReadBeforeTheCut)
{
    const std::vector<NATION *> nations = some_nations(1);
    ASSERT_EQ(nations.size(), 1u);
    READING screen;
    QVOS_MSG reply;
    // Year, a count of three, one whole row and half of the next.
    ASSERT_TRUE(reply.write_short(1999) && reply.write_short(3));
    // A row is the nation's reference, the coefficient as a float and one byte for each cup's
    // places: Champions League 1, UEFA Cup 2, Intertoto Cup 3.
    ASSERT_TRUE(DATABASE::write_record_reference_16(nations[0], reply) && reply.write_float(12.5f) &&
                reply.write_char(1) && reply.write_char(2) && reply.write_char(3));
    ASSERT_TRUE(DATABASE::write_record_reference_16(nations[0], reply) && reply.write_float(1.0f));
    reply.seek(0);
    screen.read_data(UEFA_COEFF_SCREEN::coefficients_reply, reply);
    EXPECT_EQ(screen.get_season_year(), 1999);
    // The count promised three rows. The second ends after its coefficient, so it is dropped whole
    // and reading stops there.
    ASSERT_EQ(screen.get_coefficients().get_count(), 1);
    EXPECT_EQ(screen.get_coefficients().get(0)->uefa_cup_places, 2);
    // A reply cut short still counts as received, with its year and its whole rows kept.
    EXPECT_TRUE(screen.has_received());
    // Another code is not this screen's.
    QVOS_MSG other;
    // The year 2005 and a count of 0 would change both the year and the rows if the screen read a
    // reply without looking at its code.
    ASSERT_TRUE(other.write_short(2005) && other.write_short(0));
    other.seek(0);
    screen.read_data(5, other);
    EXPECT_EQ(screen.get_season_year(), 1999);
    EXPECT_EQ(screen.get_coefficients().get_count(), 1);
}

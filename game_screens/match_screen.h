// Screen 22, on which a match is watched. Its layout "match" places the match panels in a
// panels box 'pnls', the commentary, clock, goals and possession bar in an info container
// 'cmif', and the controls. The screen passes its idle updates, its layout and the server's
// replies to its match controller, keeps what it needs to be opened again (the fixture last
// joined and the panel shown), plays and pauses the match from the continue button while
// the viewer has a say, and saves the match watched to a ".pkm" file.
#pragma once

#include "game_screens/match_controller.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class COMP;
class MESSAGE;

class MATCH_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 22;
    static constexpr int32_t request_availability = 11;
    static constexpr int32_t reply_availability = 25;
    static constexpr uint32_t save_file_action = 0x73766D66u; // 'svmf'
    static constexpr uint32_t file_key = 0x7366696Cu;         // 'sfil'
    static constexpr uint32_t folder_key = 0x73666F6Cu;       // 'sfol'

    // A fixture (its date key and team index), whether this viewer's play and pause count,
    // and whether the server is asked first whether the match can be watched.
    MATCH_SCREEN(int32_t first, int32_t second, uint8_t control, uint8_t check_first);
    // As write_request wrote it: the fixture, the two flags, the competition and the panel.
    explicit MATCH_SCREEN(MESSAGE &arguments);
    // The controller detaches first: a joined session is left.
    ~MATCH_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void idle_update() override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void build_contents() override {}

    // Saves the match watched, read from the controller's kick-off snapshot, to the file;
    // false (with the "Save Match" dialog) when there is no match or no file.
    bool save_match(const FOLDER &folder, const FILE_NAME &name);

    // With the controller's statistics, the background and portrait pictures of the
    // match's competition.
    void show_competition_pictures();

    MATCH_CONTROLLER &get_controller() { return controller; }
    const MATCH_CONTROLLER &get_controller() const { return controller; }
    int32_t get_fixture_first() const { return controller.get_fixture_first(); }
    int32_t get_fixture_second() const { return controller.get_fixture_second(); }
    uint32_t get_selected_panel() const { return selected_panel; }

private:
    MATCH_CONTROLLER controller;
    int32_t fixture_first = -1;
    int32_t fixture_second = -1;
    uint8_t control_flag = 0;
    uint8_t check_first = 0;
    COMP *competition = nullptr;
    uint32_t selected_panel = 0;
    bool requested = false;
    bool available = false;
    bool first_layout = true;
};

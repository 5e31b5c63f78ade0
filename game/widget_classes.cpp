#include "game/widget_classes.h"

#include "game_panels/bars/bar_popup_buttons.h"
#include "game_panels/bars/bw4_menubar_panel.h"
#include "game_panels/bars/bw4_titlebar_panel.h"
#include "game_panels/bars/infobar_panel.h"
#include "game_panels/bars/menu_bar_buttons.h"
#include "game_panels/bars/tab_panel.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_screens/pitch_with_tactics.h"
#include "game_screens/instructions_panel.h"
#include "game_screens/set_piece_takers_panel.h"
#include "game_screens/team_selection_panel.h"
#include "game_panels/dialogs/date_dialog.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/dialogs/go_on_holiday_dialog.h"
#include "game_panels/dialogs/help_dialog.h"
#include "game_panels/dialogs/search_filters_dialog.h"
#include "game_screens/match_latest_scores_panel.h"
#include "game_screens/match_pitch_panel.h"
#include "game_screens/match_controls_panel.h"
#include "game_screens/match_highlights_panel.h"
#include "game_screens/match_incidents_panels.h"
#include "game_screens/match_report_panel.h"
#include "game_screens/match_stats_panel.h"
#include "game_screens/match_team_stats_panels.h"
#include "game_screens/match_titlebar_panel.h"
#include "game_screens/match_action_zones_panel.h"
#include "game_screens/match_league_table_panel.h"
#include "game_screens/match_debug_panels.h"
#include "game_panels/person_search_panel.h"
#include "game_panels/dialogs/training_choice_dialogs.h"
#include "game_panels/dialogs/training_view_dialogs.h"
#include "game_panels/dialogs/transfer_reason_dialog.h"
#include "game_panels/bars/progress_panel.h"
#include "game_panels/buttons/game_date.h"
#include "game_panels/buttons/match_time_box.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/draggable_button.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_panels/buttons/game_buttons.h"
#include "game_panels/buttons/info_action_button.h"
#include "game_panels/buttons/pitch_action_zones.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/season_selection_list.h"
#include "game_panels/buttons/state_icons.h"
#include "game_panels/info_panels/award_panels.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/competition_fixtures_panel.h"
#include "game_panels/info_panels/fixture_info_panel.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "game_panels/info_panels/league_stage_panel.h"
#include "game_panels/info_panels/non_player_profile_panel.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_panels/info_panels/player_advanced_stats_panel.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_happiness_panel.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "game_panels/info_panels/finances_panel.h"
#include "game_panels/info_panels/key_staff_panel.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_screens/picking_panels.h"
#include "game_panels/info_panels/team_records_panel.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "game_panels/filters/nation_filter.h"
#include "game_panels/filters/nation_filter_panels.h"
#include "game_panels/filters/simple_news_filter.h"
#include "game_panels/filters/simple_news_filter_panel.h"
#include "game_panels/filters/squad_filter.h"
#include "game_panels/filters/squad_filter_panels.h"
#include "game_panels/info_panels/transfers_panel.h"
#include "game_panels/unread_news_panel.h"
#include "news/news_filter.h"
#include "news/news_filter_panels.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/column_heading.h"
#include "widgets/dialog.h"
#include "widgets/modal_menu.h"
#include "widgets/modal_sheet.h"
#include "widgets/popup_button.h"
#include "widgets/scroll_bar.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"
#include "widgets/text.h"

namespace {

// A record listed already keeps its place; one the list lacks (a list emptied at a game's
// end, a record made before) is listed again at the end.
void list_again(const PERSISTANT_CLASS_INFO &record)
{
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
}

} // namespace

void register_widget_classes()
{
    // Each game widget class has its record here. The action button is the toolkit's:
    // its record is built when code first creates one.
    const PERSISTANT_CLASS_INFO *records[] = {
        &POPUP_BUTTON::get_static_class_info(),
        &MODAL_SHEET::get_static_class_info(),
        &MODAL_MENU::get_static_class_info(),
        &DIALOG::get_static_class_info(),
        &SELECTION_LIST::get_static_class_info(),
        &SCROLL_BAR::get_static_class_info(),
        &COLUMN_HEADING::get_static_class_info(),
        &TABLE::get_static_class_info(),
        &CENTRE_IN_PARENT_ATTACHMENT::get_static_class_info(),
        &TEXT::get_static_class_info(),
        &GROUP_BOX::get_static_class_info(),
        &PLAIN_BOX::get_static_class_info(),
        &TITLED_BOX::get_static_class_info(),
        &NEWS_CATEGORY_FILTER_PANEL::get_static_class_info(),
        &NEWS_CLUB_FILTER_PANEL::get_static_class_info(),
        &NEWS_CONTENT_FILTER_PANEL::get_static_class_info(),
        &NEWS_STATUS_FILTER_PANEL::get_static_class_info(),
        &SIMPLE_NEWS_FILTER_PANEL::get_static_class_info(),
        &NATION_FILTER_PANEL::get_static_class_info(),
        &CONTINENT_FILTER_PANEL::get_static_class_info(),
        &SQUAD_FILTER_PANEL::get_static_class_info(),
        &POSITION_FILTER_PANEL::get_static_class_info(),
        &HIDE_PLAYER_FILTER_PANEL::get_static_class_info(),
        &UNREAD_NEWS_PANEL::get_static_class_info(),
        &INFO_ACTION_BUTTON::get_static_class_info(),
        &CAPTAIN_BUTTON::get_static_class_info(),
        &INSTRUCTION_BUTTON::get_static_class_info(),
        &FIRST_COLUMN_LABEL::get_static_class_info(),
        &LAST_COLUMN_LABEL::get_static_class_info(),
        &STANDARD_COLUMN_LABEL::get_static_class_info(),
        &DRAGGABLE_BUTTON::get_static_class_info(),
        &DRAGGABLE_LABEL::get_static_class_info(),
        &SELECTION_BUTTON::get_static_class_info(),
        &STANDALONE_LABEL::get_static_class_info(),
        &STEPPED_PROGRESSBAR::get_static_class_info(),
        &PITCH_ACTION_ZONES::get_static_class_info(),
        &PERSON_BUTTON::get_static_class_info(),
        &TEAM_BUTTON::get_static_class_info(),
        &CLUB_BUTTON::get_static_class_info(),
        &NATION_BUTTON::get_static_class_info(),
        &COMP_BUTTON::get_static_class_info(),
        &FIXTURE_NAME_BUTTON::get_static_class_info(),
        &PICKED_BUTTON::get_static_class_info(),
        &PLAYER_STATUS_BUTTON::get_static_class_info(),
        &TACTIC_BUTTON::get_static_class_info(),
        &TACTIC_STATUS_BUTTON::get_static_class_info(),
        &PLAYER_PROFILE_PANEL::get_static_class_info(),
        &PLAYER_AVAILABILITY_PANEL::get_static_class_info(),
        &PLAYER_CONTRACT_PANEL::get_static_class_info(),
        &NON_PLAYER_CONTRACT_PANEL::get_static_class_info(),
        &PLAYER_HAPPINESS_PANEL::get_static_class_info(),
        &PLAYER_TRANSFER_PANEL::get_static_class_info(),
        &NON_PLAYER_TRANSFER_PANEL::get_static_class_info(),
        &PLAYER_ADVANCED_STATS_PANEL::get_static_class_info(),
        &NON_PLAYER_PROFILE_PANEL::get_static_class_info(),
        &NON_PLAYER_RECORDS_PANEL::get_static_class_info(),
        &PLAYER_INFORMATION_PANEL::get_static_class_info(),
        &NON_PLAYER_INFORMATION_PANEL::get_static_class_info(),
        &PLAYER_HISTORY_PANEL::get_static_class_info(),
        &PLAYER_STATS_PANEL::get_static_class_info(),
        &SQUAD_PANEL::get_static_class_info(),
        &PICKING_PANEL::get_static_class_info(),
        &PICKING_MENU::get_static_class_info(),
        &FINANCES_PANEL::get_static_class_info(),
        &KEY_STAFF_PANEL::get_static_class_info(),
        &LEAGUE_STAGE_PANEL::get_static_class_info(),
        &COMPETITION_STAGE_PANEL::get_static_class_info(),
        &TRANSFERS_PANEL::get_static_class_info(),
        &FIXTURES_PANEL::get_static_class_info(),
        &TEAM_RECORDS_PANEL::get_static_class_info(),
        &AWARD_YEAR_PANEL::get_static_class_info(),
        &AWARD_MONTH_PANEL::get_static_class_info(),
        &AWARD_TEAM_PANEL::get_static_class_info(),
        &PITCH_WITH_TACTICS::get_static_class_info(),
        &TEAM_SELECTION_PANEL::get_static_class_info(),
        &PLAYER_INSTRUCTIONS_PANEL::get_static_class_info(),
        &PLAYER_SET_PIECE_INSTRUCTIONS_PANEL::get_static_class_info(),
        &TEAM_INSTRUCTIONS_PANEL::get_static_class_info(),
        &TEAM_SET_PIECE_INSTRUCTIONS_PANEL::get_static_class_info(),
        &SET_PIECE_TAKERS_PANEL::get_static_class_info(),
        &FIXTURE_INFO_PANEL::get_static_class_info(),
        &COMPETITION_FIXTURES_PANEL::get_static_class_info(),
        &INFOBAR_PANEL::get_static_class_info(),
        &GAME_DATE::get_static_class_info(),
        &PROGRESS_PANEL::get_static_class_info(),
        &MATCH_TIME_BOX::get_static_class_info(),
        &MATCH_LATEST_SCORES_PANEL::get_static_class_info(),
        &MATCH_PITCH_PANEL::get_static_class_info(),
        &MATCH_CONTROLS_PANEL::get_static_class_info(),
        &MATCH_TITLEBAR_PANEL::get_static_class_info(),
        &MATCH_HIGHLIGHTS_PANEL::get_static_class_info(),
        &HOME_MATCH_INCIDENTS_PANEL::get_static_class_info(),
        &AWAY_MATCH_INCIDENTS_PANEL::get_static_class_info(),
        &BOTH_MATCH_INCIDENTS_PANELS::get_static_class_info(),
        &MATCH_REPORT_PANEL::get_static_class_info(),
        &MATCH_STATS_PANEL::get_static_class_info(),
        &HOME_MATCH_TEAM_STATS_PANEL::get_static_class_info(),
        &AWAY_MATCH_TEAM_STATS_PANEL::get_static_class_info(),
        &HOME_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info(),
        &AWAY_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info(),
        &BOTH_MATCH_TEAM_STATS_PANELS::get_static_class_info(),
        &MATCH_ACTION_ZONES_PANEL::get_static_class_info(),
        &MATCH_LEAGUE_TABLE_PANEL::get_static_class_info(),
        &MATCH_DEBUG_PANEL::get_static_class_info(),
        &MATCH_DEBUG_PITCH_PANEL::get_static_class_info(),
        &SEASON_SELECTION_LIST::get_static_class_info(),
        &CASH_SELECTION_LIST::get_static_class_info(),
        &MENU_OPTION_BUTTON::get_static_class_info(),
        &MENU_POPUP_BUTTON::get_static_class_info(),
        &RECENT_ITEMS_BUTTON::get_static_class_info(),
        &BW3_MENU_POPUP_BUTTON::get_static_class_info(),
        &BW3_TITLEBAR_POPUP_BUTTON::get_static_class_info(),
        &BW3_TAB_STRIP::get_static_class_info(),
        &BW3_TAB_PANEL::get_static_class_info(),
        &BW4_TITLEBAR_PANEL::get_static_class_info(),
        &BW4_MENUBAR_PANEL::get_static_class_info(),
        &INFORMATION_DIALOG_TEXT::get_static_class_info(),
        &INFORMATION_DIALOG::get_static_class_info(),
        &HELP_DIALOG::get_static_class_info(),
        &HISTORY_OF_FOOTBALL_DIALOG::get_static_class_info(),
        &SEARCH_FILTERS_DIALOG::get_static_class_info(),
        &PERSON_SEARCH_PANEL::get_static_class_info(),
        &DATE_DIALOG::get_static_class_info(),
        &EDIT_BOX_DIALOG::get_static_class_info(),
        &GO_ON_HOLIDAY_DIALOG::get_static_class_info(),
        &TRANSFER_REASON_DIALOG::get_static_class_info(),
        &TRAINING_SCHEDULE_DIALOG::get_static_class_info(),
        &TRAINING_POSITION_DIALOG::get_static_class_info(),
        &TRAINING_COACHES_DIALOG::get_static_class_info(),
        &TRAINING_EDIT_DIALOG::get_static_class_info(),
    };
    for (const PERSISTANT_CLASS_INFO *record : records)
        list_again(*record);
}

void register_filter_classes()
{
    // Every kind shares the code and category, and a stored filter is made by the first
    // record that has them: the news filter's must come first.
    NEWS_FILTER::get_static_class_info();
    NATION_FILTER::get_static_class_info();
    SQUAD_FILTER::get_static_class_info();
    SIMPLE_NEWS_FILTER::get_static_class_info();
}

// The processes the game program holds, each entered in the process table at its fixed
// id when made, in this order. The program and the headless driver hold the same set, so
// that what one saves the other loads; a program with windows holds the screens' two
// processes besides (screen_framework/screen_processes.h), made before these.
#pragma once

#include "competitions/rule_group_manager.h"
#include "database/database.h"
#include "game/game.h"
#include "kernel/irc_manager.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_non_players.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/injury_manager.h"
#include "managers/people/official_manager.h"
#include "managers/people/regeneration_manager.h"
#include "managers/simulated_stats.h"
#include "managers/team_container_record_manager.h"
#include "managers/virtual_manager.h"
#include "managers/weather_manager.h"
#include "match/match_server_game.h"
#include "match/matchday_manager.h"
#include "news/news.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/training/training_manager.h"
#include "managers/awards/hall_of_fame_manager.h"
#include "managers/awards/person_record_manager.h"
#include "managers/tactics/tactic_server_game.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/awards/award_manager.h"
#include "managers/contracts/contract_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/dispute.h"
#include "managers/discipline/fine_manager.h"
#include "managers/finance/finance_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"

// Owns the game's processes by value, so they live and die together: C++ builds members in the
// order they are declared and destroys them in reverse. Moving a line therefore changes which
// processes already exist when another is made. Saving does not follow this order: it has its own
// step table, finds each process by id and passes over one that is not there.
struct GAME_PROCESSES
{
    IRC_MANAGER irc_manager;
    DATABASE database;
    GAME game;
    RULE_GROUP_MANAGER rule_group_manager;
    // Has no step of its own in the save: its day chunks go into game_info.dat at step 1.
    MORALE_MANAGER morale_manager;
    CONTRACT_MANAGER contract_manager;
    TRANSFER_MANAGER transfer_manager;
    SHORTLIST_MAN shortlist_man;
    TEAM_CONTAINER_RECORD_MANAGER team_container_record_manager;
    VIRTUAL_MANAGER virtual_manager;
    FOG_OF_WAR fog_of_war;
    INJURY_MANAGER injury_manager;
    REGENERATION_MANAGER regeneration_manager;
    MATCHDAY_MANAGER matchday_manager;
    MATCH_SERVER_GAME match_server;
    // Adding a manager takes a free record from here, and nothing is added when none is left.
    HUMAN_NON_PLAYERS human_non_players;
    NEWS news;
    // Its save step, 14, has no function and simply passes.
    WEATHER_MANAGER weather_manager;
    SIMULATED_STATS simulated_stats;
    NOTES_MANAGER notes_manager;
    EDIT_SESSION_MANAGER edit_session_manager;
    OFFICIAL_MANAGER official_manager;
    TRAINING_MANAGER training_manager;
    PERSON_RECORD_MANAGER person_record_manager;
    // Saved at step 29 of the save, the one table step whose failure does not stop the rest.
    HALL_OF_FAME_MANAGER hall_of_fame_manager;
    TACTICS_MANAGER tactics_manager;
    TACTIC_SERVER_GAME tactic_server;
    MANAGER_MANAGER manager_manager;
    // Saved at step 1 in two places: its walk state inside game_info.dat, its memory of finished
    // tournaments in a separate file.
    MEDIA_MANAGER media_manager;
    SCOUT_MANAGER scout_manager;
    AWARD_MANAGER award_manager;
    FINE_MANAGER fine_manager;
    DISPUTE dispute;
    AWOL_MANAGER awol_manager;
    FINANCE_MANAGER finance_manager;
    // Made last, so destroyed first.
    RECENT_ITEMS_MANAGER recent_items_manager;
};

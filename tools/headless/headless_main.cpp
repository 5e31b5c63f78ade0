// The game without a screen, as a command: makes or loads a game in a program folder of
// its own, runs its clock through days and saves it, one line per step on stdout, and
// ends with status 0 only when every step succeeded. Reports go to stderr.

#include "competitions/comp_manager.h"
#include "competitions/national_teams.h"
#include "database/database.h"
#include "foundation/qv_date.h"
#include "foundation/work_threads.h"
#include "game/game.h"
#include "kernel/work_meter.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/market_counters.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/official_manager.h"
#include "managers/training/training_manager.h"
#include "match/match_workers.h"
#include "match/matchday_manager.h"
#include "news/news_filter.h"
#include "tools/headless/board_report_lines.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/counter_lines.h"
#include "tools/headless/division_places.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/job_checks.h"
#include "tools/headless/finance_checks.h"
#include "tools/headless/international_checks.h"
#include "tools/headless/market_checks.h"
#include "tools/headless/match_figures.h"
#include "tools/headless/match_play.h"
#include "tools/headless/news_filter_rules.h"
#include "tools/headless/people_checks.h"
#include "tools/headless/removal_reports.h"
#include "tools/headless/season_report.h"

#include "platform/dynlib.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs one HEADLESS_GAME from the command line and turns what happens into lines on stdout and an
// exit status. parse fills OPTIONS and refuses combinations that make no sense; main then builds
// the driver, hands it the watches asked for and goes through the steps in a fixed order, from
// start and load or create to the days, the save and the closing reports. The flag ok links the
// steps: once one fails, the later ones guarded by it are skipped, while the summaries at the end
// are still printed. step prints each result and starts the clock of the next. The status is 2 for
// arguments that cannot be used, 1 for a failed step or check and 0 otherwise.
const char *const usage =
    "usage: headless -program FOLDER [-world FOLDER] [-load NAME | -create [-groups CODES] | -auto FOREGROUND\n"
    "                [-background LIST]] [-no-transfers] [-no-player-stats] [-start DD/MM/YYYY] [-days N]\n"
    "                [-save NAME] [-auto-save N] [-threads N]\n"
    "                [-ticks N] [-rule matchday|higher_id|draws|reputation|quick|none] [-report FOLDER] [-describe]\n"
    "                [-timings] [-counters] [-settled] [-divisions] [-people] [-jobs [-vacancies]] [-market]\n"
    "                [-finances] [-international] [-human \"FIRST SURNAME\" -team ID [-nation ID] [-born DD/MM/YYYY] [-favourite ID]\n"
    "                [-club-books] [-edits FILE] [-watch]] [-removal-reports] [-inbox FILE [-news-filter RULES]]\n"
    "                [-news-to-file] [-board-report CLUB_ID] [-rule_libraries]\n"
    "                [-checkpoints LIST [-checkpoint-seed N] [-checkpoint-name NAME] [-check]]\n"
    "       headless -program FOLDER -load NAME -play-match HOME_ID,AWAY_ID -seed A,B [-rules FLAGS]\n"
    "                [-repeat N] [-summary]\n"
    "       headless -program FOLDER -load NAME -replay FILE\n"
    "       headless -program FOLDER -load NAME -match-figures K,N,DAYS\n"
    "       headless -program FOLDER -playable\n"
    "       headless -help\n"
    "Plays the game without a screen in a program folder of its own, one line per step; the\n"
    "status is 0 only when every step succeeded.\n"
    "  -program   the program folder: its \"data\" folder, the preferences and the lock; the\n"
    "             world is the database folder found from it\n"
    "  -world     a world's files, copied to the database folder found from the program folder\n"
    "  -rule_libraries  the nations' rules come from the program folder's rule library files, as\n"
    "             the game's own switch of that name takes them\n"
    "  -create    a new game as the new-game screen makes it; -groups CODES (comma separated)\n"
    "             models those nation groups, else every playable one, at every level\n"
    "  -auto      a new game as the \"auto_setup\" file makes it, with that foreground list and\n"
    "             -background's list\n"
    "  -no-transfers  the new game (-create or -auto) is made with transfers off\n"
    "  -no-player-stats  the new game is made with \"Simulate Player Stats\" off\n"
    "  -playable  loads the world and prints the code of each playable nation group, a line\n"
    "             \"playable CODE\" each, in the game's order, and makes no game\n"
    "  -start     the date the new game begins\n"
    "  -days      the days the clock runs, to the first 6-hour mark on or after them\n"
    "  -save      the file saved to (a bare name goes into the data folder)\n"
    "  -load      the file loaded (a bare name is looked for in the data folder)\n"
    "  -auto-save the game's automatic save while the clock runs: 0 off, the default, so that only\n"
    "             -save writes a file; 1 a week, 2 a month, 3 three months, 4 a year, into the file\n"
    "             the game was loaded from or last saved to\n"
    "  -threads   the threads that play a match day's full matches and share out a new game's\n"
    "             shortlist ratings, 1 or more (by default the machine's cores, at most 48);\n"
    "             every count plays the same matches to the same results and makes the same game\n"
    "  -ticks     the tick count the run starts at: one world and one tick start give the same\n"
    "             saved game\n"
    "  -rule      matchday (the default): the game's own match day plays every fixture at its\n"
    "             kick-off; any other rule puts a stand-in for the match day in its place, which\n"
    "             settles each fixture at its kick-off and hands its results on as the match day\n"
    "             does: higher_id (the side with the higher unique id wins 1-0), draws\n"
    "             (every match 0-0), reputation (goals drawn from the game's seed and the\n"
    "             fixture, the better-reputed side winning more often, level ties decided as\n"
    "             their match rules say), quick (each fixture played through the match\n"
    "             engine's quick simulation, seeded from the game's seed and the fixture) or none\n"
    "             (no fixture is settled)\n"
    "  -report    writes a plain-text season report into the folder for each played association\n"
    "             when its season rolls over (\"ENG_2002-03.txt\"), one for the European club\n"
    "             competitions when they end (\"EUR_2002-03.txt\") and one for each edition of a\n"
    "             national sides' tournament when it ends, by group, competition and edition\n"
    "             (\"WC_1301385_2006.txt\"), names in UTF-8\n"
    "  -describe  prints the date, the competitions and their tables at the end, each competition\n"
    "             and side with its unique id and each side with its reputation, and each human\n"
    "             manager's club with the players of its first team by unique id\n"
    "  -timings   prints each step's seconds and the peak resident memory after it, and the\n"
    "             median seconds of the whole weeks (seven game days) of -days\n"
    "  -counters  prints, after -days, how often a game day the market rated a player for a\n"
    "             club, valued a fee, judged a squad fit, walked a position pool's person,\n"
    "             reviewed a squad, looked for buyers, registered an offer and had a person\n"
    "             weigh his contract offers, then the offer numbers in the market's day ring,\n"
    "             the bytes of the shortlists' file and the moves the market completed in the\n"
    "             days, by kind\n"
    "  -settled   prints the fixtures the match day (or its stand-in) played in this run at the\n"
    "             end and, of the fixtures the match day asked an official for, those given one\n"
    "             and those of kinds (reserve matches among them) that no pool serves;\n"
    "             with -rule quick the fixtures the engine played, its seconds with the matches'\n"
    "             set-up and those of the simulation alone, in all and the median fixture's\n"
    "  -divisions checks every association's roll in the run against its divisions' places:\n"
    "             no league rolls with a fixture unplayed, each division's count, the clubs\n"
    "             its table sent up and down, the vacancies filled, no club left in a divided\n"
    "             level outside its regions, no roll waiting beyond 60 days and none more than\n"
    "             400 days after the one before (or the game's start); and every European\n"
    "             club competition played in each of its seasons, none \"not played this\n"
    "             season\"; one line per failed check, then the rolls checked, and the run\n"
    "             fails on any failed check\n"
    "  -people   checks the world's people after every season start day and at the end: each\n"
    "             intake leaves every nation's count of actual players as it was and the\n"
    "             person table grown by the players made, each a 16- or 17-year-old joining\n"
    "             his club on its nation's season start day under contract with it (a\n"
    "             youngster contract while he is in its youth team, or with transfers on a\n"
    "             hot prospect's or a listed not-needed player's, as the club's squad review\n"
    "             may make it that day), with the intake flag and the club's origin id; a\n"
    "             club takes one intake a season, every club with room in its youth team\n"
    "             the day before fills it or leaves none of the free players it may make\n"
    "             youth players from, and its youth team holds at most 20 players\n"
    "             after it; the players at an association's clubs after its intakes stay\n"
    "             within 15 % of the first season start day's count, and their mean age\n"
    "             the day before each season start within 1.5 years of the first's; a run\n"
    "             whose season start days made no youth player fails; no team, removed\n"
    "             record or kept list names a person who has left the world; every contract's\n"
    "             happiness lies within -100..100; a league's weekly and monthly awards have\n"
    "             their winners and its season and competition awards theirs from the day\n"
    "             its season ends, each a player of one of its teams, each winner with his\n"
    "             award line in his history; on the day after a league's title is decided,\n"
    "             every squad player of the champion's club who played more than a third of\n"
    "             its league matches holds his title line. One line per failed check, then\n"
    "             the days, award lines and titles\n"
    "             checked, and the run fails on any\n"
    "  -jobs     checks the clubs' manager jobs after every day and at every save: one job\n"
    "             record for each club; every club's first team has a manager or a caretaker\n"
    "             and no one manages two; both confidences lie within 0..10000; every line of\n"
    "             the movement trace has its club's record and its news; every human manages a\n"
    "             club under contract or none, with a tactics set for each of its teams and\n"
    "             current sets naming his own; every actual player of a club has a training\n"
    "             group; no queued edit session belongs to a human who left or names a team\n"
    "             he does not manage; no club's offer of its manager's post to a human stays\n"
    "             open past the three days his answer may take; on a Sunday, the board of\n"
    "             every club of a played league can review its manager in post (its books,\n"
    "             his record, its league place), and in each association's season some\n"
    "             board did; a club that sacked its manager has a new one within 60 days,\n"
    "             the median wait of a season at most 30, and no club appoints a computer\n"
    "             manager it dismissed within the 365 days before; in each season of the top\n"
    "             divisions watched 350 days at least, 15-40 % of their clubs taken together\n"
    "             change their manager and the sackings for the results (bad results, a bad\n"
    "             position, relegation looming) outnumber those for any other reason; a\n"
    "             human out of work after a club is offered a post within 365 days. One line\n"
    "             per failed check, then the checks made, and the run fails on any; then by\n"
    "             season the computer managers a Sunday review sacked with their reasons, the\n"
    "             clubs that sacked their manager and had a new one within 60 days and their\n"
    "             waits, the reviews by association and season, the offers of a manager's\n"
    "             post that waited on a human's answer and the humans' spells out of work,\n"
    "             the appointments and re-appointments, the top divisions' changes by season\n"
    "             and reason and by association, the posts of the played leagues' clubs left\n"
    "             empty and the men out of work by job at the end, and the firsts of the\n"
    "             month whose monthly board report did not reach a human who had a club\n"
    "  -vacancies  a club left without a manager or a caretaker once its manager has gone\n"
    "             is counted, not failed\n"
    "  -market   checks the transfer market once a day and at the end: every club's balance\n"
    "             moves as its books do and its players bought and sold as the market's\n"
    "             payments; nobody is in the squads of two clubs or of one without a\n"
    "             contract, nor in an offer, ring slot, permit or shortlist once he has left\n"
    "             the world; the clubs of each completed move, and every club on a\n"
    "             registration deadline, keep their squad limits; each move needing a window\n"
    "             falls in one; no amount is negative nor a fee or instalment paid twice;\n"
    "             offer lists, ring slots and shortlists agree, and no offer stays open 60\n"
    "             days past its registration deadline (one a human is to answer, past the\n"
    "             close of the window that ends it); every club of a played league keeps\n"
    "             its books; in each season the run watched to 30 June, 350 days at least,\n"
    "             each association's paid transfers, loans, free transfers and contract renewals\n"
    "             reach their floors (0.5, 0.03, 0.02 and 1 a club of its played leagues;\n"
    "             taken together, and each less two standard errors of a count of that\n"
    "             size) and its\n"
    "             median paid fee lies within 0.5-2 times the players' values, or within\n"
    "             two standard errors of that band; and each top division's clubs sign at\n"
    "             least 30 players for a fee, 5 on loan and 10 on free transfers at a\n"
    "             median fee of 0.8-1.5 times the players' values.\n"
    "             One line per failed check, then the\n"
    "             checks made, and the run fails on any\n"
    "  -finances  reads every club of a played league once a day and, for each season the\n"
    "             run watched to 30 June, 350 days at least, prints by association and level\n"
    "             the clubs in debt at its end, their median balance, the clubs in the\n"
    "             in-debt state, in receivership, under an embargo, rescued and the loans\n"
    "             made, and a club's income and wages; fails when more than 40 % of a\n"
    "             level's clubs end a season in debt, or a club stays in the in-debt state\n"
    "             a whole season with no receivership, rescue, loan or embargo\n"
    "  -international  reads the national sides' tournaments, the World Cup's zones, the\n"
    "             intercontinental club match and the world ranking at the first slot of\n"
    "             every day and judges the cycle from 2002 to 2006 at the end: every edition\n"
    "             of it complete, with its winner in its competition's history where it has\n"
    "             one; the 2002 World Cup and Copa America 2005 and 2006 never held; Oceania's\n"
    "             championship and the European qualifying of 2006 under way with their\n"
    "             entrants; the African championships of 2004 and 2006, the European and\n"
    "             the Asian of 2004 drawn with 16 entrants and the World Cup of 2006 with 32,\n"
    "             no side twice, each host the host nation's first side, holders last\n"
    "             edition's finalists and each qualifier given a qualifying fate by its\n"
    "             qualifying competition (the World Cup's the host's side, each zone's places\n"
    "             and the inter-zone play-off's winner); the intercontinental match played\n"
    "             each December of 2002-2005; the ranking updated on the Wednesday nearest the\n"
    "             15th of every month but June and on no other day, its positions 1 to n\n"
    "             without gaps. Prints a line per edition, one per failed check and the\n"
    "             checks made, and the run fails on any\n"
    "  -checkpoints  \"start\" and dates DD/MM/YYYY (comma separated) the game is played to and\n"
    "             saved at, as NAME_YYYY-MM-DD_HHMM (NAME \"checkpoint\" unless given), before -days,\n"
    "             with the season report's lines since the checkpoint before as NAME_....report;\n"
    "             the report goes into the program folder's \"reports\" unless -report is given\n"
    "  -checkpoint-seed  adds ten days drawn from N between the first and the last checkpoint\n"
    "  -check     loads each checkpoint in a fresh run, which must save the same bytes at once\n"
    "             and, at the next checkpoint, the same bytes and report lines\n"
    "  -human     a human manager of that name joins the game in the driver's window and takes\n"
    "             the job of the team with the unique id -team ID; before each continue his\n"
    "             questions that need an answer are closed as their deadline would close them,\n"
    "             one line each\n"
    "  -nation    the human manager's nationality by unique id (the team's nation unless given)\n"
    "  -born      his date of birth; one not between 30 and 45 years ago keeps its day and month\n"
    "             in 1967, as does none\n"
    "  -favourite his favourite club by unique id\n"
    "  -club-books  before he joins, his club and every club of a league the game plays\n"
    "             are given their full books when they keep none (the generated world gives\n"
    "             its clubs none): a board without books signs its manager under no contract,\n"
    "             sends him no report and never reviews him\n"
    "  -watch     his matches are played live: the driver's window joins each one as the\n"
    "             match screen would and answers every step at once; without it the match\n"
    "             day plays them itself\n"
    "  -edits     runs the script for the human manager before -days, one action a line: \"open\n"
    "             KIND KEY1 KEY2\", \"set FIELD VALUE\", \"commit\", \"discard\", \"days N\"; kind\n"
    "             \"training\" with KEY1 a team's unique id (-1 his own) and KEY2 -1; \"squad\" with\n"
    "             a side of his club and a player of it (unique ids); \"callup\" with a player's\n"
    "             unique id and a side kind of his nation, \"set action 1-4\" or \"set next 1\";\n"
    "             \"numbers\" with his team (-1) and -1, \"set PLAYER N\" (N -1 the first free),\n"
    "             \"set auto 1\", \"set cancel 1\"; \"selection\" with a team (-1 his own) and -1,\n"
    "             \"set auto 1\" for the assistant's pick; \"options\" with a side (-1 his club team)\n"
    "             and -1, \"set training 0|1\", \"set friendlies 0|1\", \"set staffN PERSON\" (N 1-3,\n"
    "             -1 none); \"registration\" with a squad registration news serial id and -1,\n"
    "             \"set toggle PLAYER\", \"set undo 1\", \"set auto 1\"; \"searches\" with -1 -1,\n"
    "             \"set shortlist PERSON\", \"set unlist PERSON\"; \"tactic\" with a side (-1 his club\n"
    "             team) and -1, \"set formation N\" (1-9, 11, 12); \"fine PLAYER WEEKS REASON\" fines his\n"
    "             player (unique id) so many weeks' wages (0 a warning) for reason 0-5;\n"
    "             \"awol PLAYER\" and \"missed PLAYER\" (a player of his club by unique id) send\n"
    "             him absent or mark him absent from training; \"friendly\" with a team (-1 his\n"
    "             own) and -1, \"set kind 0-3\" (match, tour, cup, league), \"set venue 1|0\",\n"
    "             \"set rules N\", \"set name TEXT\", \"set nation ID\" (a country to tour),\n"
    "             \"set date N\" (the day N days ahead, again to drop it), \"set slot N\" then\n"
    "             \"set team ID\" (an opponent), \"set load N\" (his proposal N days ahead), and\n"
    "             \"commit\" once the dates are free; \"cancel-friendly TEAM N\" calls off the\n"
    "             team's friendly N days ahead; \"instruct NEWS PLAYER CODE ...\" answers the\n"
    "             call-up notice (1 none, 2 at most 45 minutes, 3 withdrawn, other released);\n"
    "             \"take-job TEAM\" gives him, without a club, the vacant post of the first\n"
    "             team with that unique id; \"answer SERIAL RESPONSE\" answers the inbox item\n"
    "             of that serial id as its buttons do (a job offer: 11 accept, 7 reject)\n"
    "             while it is open (the continue closes his open questions, see -human). A\n"
    "             refused action stops the script, the run goes on without it and ends with 1\n"
    "  -removal-reports  on the day before each season start day the first human manager asks his\n"
    "             coaches to report on the first free player of each club of a starting nation, as\n"
    "             that day's youth intake takes them out of the world (at most four a day), so that\n"
    "             the saves hold reports on players who have left; prints the reports filed and the\n"
    "             players of them who have left\n"
    "  -inbox     writes each human manager's inbox after the last step, oldest item first:\n"
    "             serial id, type id, date, category, status, headline and body\n"
    "  -news-filter  lists only the inbox items the filter accepts for each manager, rules\n"
    "             separated by \";\": \"all\" (every rule must accept) or \"any\" (one is enough,\n"
    "             the default), \"category=N\", \"category!=N\", \"club\" (his club's teams),\n"
    "             \"club=MODE\" (0 first or reserve team, 1 first, 2 reserve), \"status=K\",\n"
    "             \"status!=K\" (0 unread, 1 needs a response, 2 needs or allows one), \"text~P\"\n"
    "             (contains), \"text!~P\", \"text^P\" (begins), \"text$P\" (ends), \"text=P\",\n"
    "             \"text!=P\"; \"~\" and \"!~\" ignore case, e.g. \"all;category=2;text~offer\"\n"
    "  -news-to-file  turns \"News to File\" on: every item filed is traced in \"news.out\" in\n"
    "             the program folder\n"
    "  -board-report  prints the board report of the club with that unique id at the end: the\n"
    "             board's and the supporters' expectation and verdict on the league season, the\n"
    "             board's summary, the supporters' view and the end-of-season review against the\n"
    "             board's present target\n"
    "  -play-match  plays a friendly of the two teams (unique ids) at the home team's ground on\n"
    "             the game's date in full, tick by tick, from the seed pair -seed A,B, with the\n"
    "             fixture's rule flags -rules (1 extra time, 2 a shoot-out when level), -repeat\n"
    "             times (1); prints per play the result, the seed pair, the ticks played, the\n"
    "             state checksum, digests of the match statistics' bytes and of the match's\n"
    "             stream and the seconds it took; each play keeps the match before kick-off\n"
    "             in \"matches\" of the program folder\n"
    "  -summary   with -play-match: play k of -repeat is from the seed pair A,B+k, each followed\n"
    "             by its goals, shots, shots on target, fouls, cards and corners a side, and\n"
    "             the last line gives their means over the plays and the shares of results\n"
    "  -replay    plays the match kept as FILE in \"matches\" of the program folder again in\n"
    "             full and prints its line as -play-match does\n"
    "  -match-figures  lists the top-division league fixtures the match day would play in\n"
    "             full from the game's date through DAYS days on and plays fixture k of the\n"
    "             list when k modulo N is K, in full and then by the quick simulation, both\n"
    "             from the seed pair the match day draws for it, on the same copy of the\n"
    "             fixture; prints a line of each engine's figures per fixture and the size of\n"
    "             the list, and hands no result on\n"
    "  -help      prints this list\n";

// What parse reads from the command line. The defaults stand for "not given": an empty text, -1
// or, for the favourite club, -2. The numbers that use such a mark are accepted from 0 up, so
// nobody can type the mark itself. A new option with a mark must keep to this, since parse and
// main test the values and not a separate flag.
struct OPTIONS
{
    bool help = false;
    bool playable = false;
    // True unless its switch is given. The preference is then left alone and only turned off on
    // request, as for transfers.
    bool player_stats = true;
    std::string program;
    std::string world;
    std::string load;
    std::string save;
    bool create = false;
    std::string groups;
    // Kept apart from the foreground text because "-auto" may be given an empty list and still
    // means that way of making a game.
    bool automatic = false;
    std::string foreground;
    std::string background;
    std::string start;
    // -1 runs no clock, while 0 is a request of its own: it goes through continue_days with 0
    // days.
    long days = -1;
    // 0 means off and is also applied to a loaded game, so what the save file had set does not
    // carry over into the run.
    long auto_save = 0;
    unsigned long ticks = HEADLESS_GAME::default_start_ticks;
    std::string rule = "matchday";
    std::string report;
    bool describe = false;
    bool rule_libraries = false;
    bool timings = false;
    bool counters = false;
    bool settled = false;
    bool divisions = false;
    bool people = false;
    bool jobs = false;
    bool market = false;
    bool finances = false;
    bool international = false;
    std::string checkpoints;
    // 0 is a seed like any other; -1 is what means that no extra days are drawn.
    long checkpoint_seed = -1;
    std::string checkpoint_name = "checkpoint";
    bool check = false;
    bool transfers = true;
    std::string human;
    // parse requires this and the human's name together, each refused without the other.
    long team = -1;
    long nation = -1;
    std::string born;
    // The driver's own mark for no favourite club is -2, so this value can be passed on unchanged.
    long favourite = -2;
    bool club_books = false;
    bool watch = false;
    bool removal_reports = false;
    bool vacancies = false;
    std::string inbox;
    std::string news_filter;
    // An empty filter text was still given and has to reach the rule parser, which the empty
    // string in news_filter could not show.
    bool has_news_filter = false;
    std::string edits;
    bool news_to_file = false;
    bool summary = false;
    long board_report = -1;
    std::string play_match;
    std::string replay;
    std::string match_figures;
    std::string seed;
    long rules = 0;
    // The number of plays of -play-match, 1 or more, so one play is made when nothing is said.
    long repeat = 1;
};

// Reads the whole text as one decimal number within low and high, both included. On false, value
// keeps what it had. A number too large for long comes back from strtol as LONG_MAX and fails the
// range test as long as high lies below that.
bool parse_number(const char *text, long low, long high, long &value)
{
    char *end = nullptr;
    const long read = std::strtol(text, &end, 10);
    // The empty text needs its own test: strtol gives 0 for it with the end on the closing zero,
    // which would pass where 0 is allowed. The test of *end refuses a tail, so "12x" is not taken
    // as 12.
    if (!*text || *end || read < low || read > high)
        return false;
    value = read;
    return true;
}

// Two numbers "A,B" in the range.
bool parse_pair(const std::string &text, long low, long high, long &first, long &second)
{
    // The cut is at the first comma, and the rest must be one number: "3,7" gives 3 and 7, while
    // "3,7,9" fails because "7,9" has a tail.
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    // first may already be set when the second number fails, so callers use the two only after
    // true.
    return parse_number(text.substr(0, comma).c_str(), low, high, first) &&
           parse_number(text.substr(comma + 1).c_str(), low, high, second);
}

// Works in two halves: the loop reads the arguments one by one, then the tests after it refuse
// combinations that cannot work. On false the reason or the usage text has already gone to stderr,
// and the caller only has to leave. Apart from -threads, which takes effect at once, everything is
// stored in options.
bool parse(int argc, char **argv, OPTIONS &options)
{
    // Within the loop the switches without a value come first and each goes on to the next
    // argument; what is left must be followed by a value. An option given twice keeps the last
    // value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Ends the reading at once, so neither the arguments after it nor the tests of
        // combinations can keep the help from being shown. A bad argument in front of it is still
        // refused first.
        if (name == "-help") {
            options.help = true;
            return true;
        }
        if (name == "-create") {
            options.create = true;
            continue;
        }
        if (name == "-playable") {
            options.playable = true;
            continue;
        }
        if (name == "-no-player-stats") {
            options.player_stats = false;
            continue;
        }
        if (name == "-describe") {
            options.describe = true;
            continue;
        }
        if (name == "-rule_libraries") {
            options.rule_libraries = true;
            continue;
        }
        if (name == "-watch") {
            options.watch = true;
            continue;
        }
        if (name == "-timings") {
            options.timings = true;
            continue;
        }
        if (name == "-counters") {
            options.counters = true;
            continue;
        }
        if (name == "-settled") {
            options.settled = true;
            continue;
        }
        if (name == "-divisions") {
            options.divisions = true;
            continue;
        }
        if (name == "-people") {
            options.people = true;
            continue;
        }
        if (name == "-vacancies") {
            options.vacancies = true;
            continue;
        }
        if (name == "-club-books") {
            options.club_books = true;
            continue;
        }
        if (name == "-removal-reports") {
            options.removal_reports = true;
            continue;
        }
        if (name == "-jobs") {
            options.jobs = true;
            continue;
        }
        if (name == "-finances") {
            options.finances = true;
            continue;
        }
        if (name == "-international") {
            options.international = true;
            continue;
        }
        if (name == "-market") {
            options.market = true;
            continue;
        }
        if (name == "-check") {
            options.check = true;
            continue;
        }
        if (name == "-news-to-file") {
            options.news_to_file = true;
            continue;
        }
        if (name == "-summary") {
            options.summary = true;
            continue;
        }
        if (name == "-no-transfers") {
            options.transfers = false;
            continue;
        }
        // Here the name is none of the switches, so it must have a value behind it. The test has
        // to come before the next argument is read, because argv[argc] is a null pointer that the
        // comparisons below could not use.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "headless: %s needs a value\n", name.c_str());
            return false;
        }
        // Steps over the value too, so the loop goes on behind the pair. The value is taken as it
        // stands, even when it begins with a dash.
        const char *value = argv[++i];
        // Shared by the number options. parse_number is part of each condition, so a value out of
        // range makes its branch false and falls through to the last else: "-days 40000" is above
        // 36500 and is reported as not understood.
        long number = 0;
        if (name == "-program") {
            options.program = value;
        } else if (name == "-world") {
            options.world = value;
        } else if (name == "-load") {
            options.load = value;
        } else if (name == "-save") {
            options.save = value;
        } else if (name == "-groups") {
            options.groups = value;
        } else if (name == "-auto") {
            options.automatic = true;
            options.foreground = value;
        } else if (name == "-background") {
            options.background = value;
        } else if (name == "-start") {
            options.start = value;
        } else if (name == "-days" && parse_number(value, 0, 36500, number)) {
            options.days = number;
        } else if (name == "-ticks" && parse_number(value, 0, 2000000000L, number)) {
            // The limit of 2000000000 fits into 32 bits, so the later cast to uint32_t keeps the
            // number.
            options.ticks = static_cast<unsigned long>(number);
        } else if (name == "-rule") {
            options.rule = value;
        } else if (name == "-report") {
            options.report = value;
        } else if (name == "-checkpoints") {
            options.checkpoints = value;
        } else if (name == "-checkpoint-seed" && parse_number(value, 0, 2000000000L, number)) {
            options.checkpoint_seed = number;
        } else if (name == "-human") {
            options.human = value;
        } else if (name == "-team" && parse_number(value, 0, 2000000000L, number)) {
            // The same limit lies below 2147483647, the largest int32_t, so unique ids read here
            // survive the cast in main.
            options.team = number;
        } else if (name == "-nation" && parse_number(value, 0, 2000000000L, number)) {
            options.nation = number;
        } else if (name == "-born" && *value) {
            // An empty value is refused for this and similar options by the test of *value;
            // stored, it would look the same as the option not being given.
            options.born = value;
        } else if (name == "-favourite" && parse_number(value, 0, 2000000000L, number)) {
            options.favourite = number;
        } else if (name == "-edits" && *value) {
            options.edits = value;
        } else if (name == "-inbox" && *value) {
            options.inbox = value;
        } else if (name == "-news-filter") {
            // The rules are only kept here. main parses them, before a game is started, and
            // reports a mistake in them.
            options.news_filter = value;
            options.has_news_filter = true;
        } else if (name == "-board-report" && parse_number(value, 0, 2000000000L, number)) {
            options.board_report = number;
        } else if (name == "-play-match" && *value) {
            options.play_match = value;
        } else if (name == "-replay" && *value) {
            options.replay = value;
        } else if (name == "-match-figures" && *value) {
            options.match_figures = value;
        } else if (name == "-seed" && *value) {
            options.seed = value;
        } else if (name == "-rules" && parse_number(value, 0, 0xFFFF, number)) {
            options.rules = number;
        } else if (name == "-repeat" && parse_number(value, 1, 100000, number)) {
            options.repeat = number;
        } else if (name == "-checkpoint-name" && *value) {
            options.checkpoint_name = value;
        } else if (name == "-auto-save" && parse_number(value, 0, 4, number)) {
            options.auto_save = number;
        } else if (name == "-threads") {
            int32_t count = 0;
            const char *reason = nullptr;
            // The count is not kept in options: it is set here for the match workers and the
            // general work threads alike. Both must get the same number, so a change to one call
            // belongs in the other too. On failure reason holds the text to print.
            if (!MATCH_WORKERS::parse_thread_count(value, count, reason)) {
                std::fprintf(stderr, "headless: -threads %s: %s\n", value, reason);
                return false;
            }
            MATCH_WORKERS::set_thread_count(count);
            WORK_THREADS::set_thread_count(count);
        } else {
            std::fprintf(stderr, "headless: %s %s is not understood\n", name.c_str(), value);
            return false;
        }
    }
    // Counts the ways a game comes about: created, set up automatically or loaded. A load name
    // that is empty counts as not given.
    const int ways = (options.create ? 1 : 0) + (options.automatic ? 1 : 0) + (!options.load.empty() ? 1 : 0);
    // Listing the playable groups needs the program folder and makes no game, so it is refused
    // together with any way of getting one.
    if (options.playable && (options.program.empty() || ways > 0)) {
        std::fputs(usage, stderr);
        return false;
    }
    // Leaves before the tests below, which would ask for something to do, such as days or a save.
    if (options.playable)
        return true;
    // In order: a program folder and at most one way of getting a game; without a way, at least
    // days, a save or checkpoints; -check and the seed need checkpoints; the human's name and team
    // go together, and the script and his details need him; the filter needs an inbox and
    // -vacancies needs -jobs. The match commands need a loaded game, -play-match also a seed, and
    // -seed or -summary without it is refused. For the human and his team, both sides of the !=
    // are true when neither is given, and so equal.
    if (options.program.empty() || ways > 1 ||
        (ways == 0 && options.days < 0 && options.save.empty() && options.checkpoints.empty()) ||
        ((options.check || options.checkpoint_seed >= 0) && options.checkpoints.empty()) ||
        options.human.empty() != (options.team < 0) || (!options.edits.empty() && options.human.empty()) ||
        ((options.nation >= 0 || !options.born.empty() || options.favourite >= 0 || options.club_books ||
          options.watch) &&
         options.human.empty()) ||
        (options.has_news_filter && options.inbox.empty()) || (options.vacancies && !options.jobs) ||
        (!options.play_match.empty() && (options.load.empty() || options.seed.empty())) ||
        (!options.replay.empty() && options.load.empty()) ||
        (!options.match_figures.empty() && options.load.empty()) ||
        (options.play_match.empty() && (!options.seed.empty() || options.summary))) {
        std::fputs(usage, stderr);
        return false;
    }
    return true;
}

// Empty parts and "ALL" are dropped, so "A,,ALL,B" gives A and B. The text "ALL" and an empty text
// both give an empty list, which create_from_world takes as every playable group. "ALL,A"
// therefore models A alone. Each choice keeps the defaults of GROUP_CHOICE: foreground, at every
// level.
std::vector<HEADLESS_GAME::GROUP_CHOICE> parse_groups(const std::string &text)
{
    std::vector<HEADLESS_GAME::GROUP_CHOICE> groups;
    size_t from = 0;
    // The bound includes the size itself because a text that ends with a comma leaves from there;
    // substr then gives an empty part, which is dropped. The loop ends when no further comma is
    // found.
    while (from <= text.size()) {
        const size_t comma = text.find(',', from);
        // The length is worked out only when there is a comma; without one the rest of the text is
        // the last code.
        const std::string code = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!code.empty() && code != "ALL") {
            HEADLESS_GAME::GROUP_CHOICE choice;
            choice.code = code;
            groups.push_back(choice);
        }
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return groups;
}

// The world's files go where the program finds its database: "database/data" above the
// program folder.
bool place_world(const OPTIONS &options)
{
    // A program folder "/games/run" gives "/games/database/data". The path is made absolute first,
    // because a relative name such as "run" has an empty parent.
    const fs::path target = fs::absolute(options.program).parent_path() / "database" / "data";
    std::error_code error;
    // When the world already is the target there is nothing to copy, and copying files onto
    // themselves would fail. A target that does not exist yet gives false here with an error set,
    // and the copy goes ahead.
    if (fs::equivalent(options.world, target, error))
        return true;
    fs::create_directories(target, error);
    // Files of the same name are replaced, and files in the target that the world does not have
    // stay. The call sets the error anew, so the test below sees the copy's outcome and not what
    // equivalent left behind.
    fs::copy(options.world, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "headless: the world %s could not be copied to %s: %s\n", options.world.c_str(),
                     target.string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// The peak resident memory of this process in kilobytes, 0 when the system does not say.
long peak_resident_kb()
{
    // Linux lists the peak in its "VmHWM:" line in kilobytes. The name is 6 characters long;
    // strtol starts behind it, skips the blanks and stops at the unit. On a system without this
    // file the loop reads nothing and the answer is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Set once by main from -timings, before the first step, and read by step.
bool show_timings = false;
// The end of the step before, or the start of main's work for the first one. The time between two
// steps therefore counts towards the later step.
std::chrono::steady_clock::time_point step_began;

// The seconds a process spends on its measured work.
class PROCESS_METER : public WORK_METER
{
public:
    // Each begin must be followed by its end before the next begin: a second begin overwrites the
    // start time, and the stretch before it is lost.
    void begin_work() override { began = std::chrono::steady_clock::now(); }
    // Adds to the sum, so many short stretches of work come out as one total. Stretches of 0.2 and
    // 0.3 seconds leave 0.5 in seconds.
    void end_work() override { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); }

    // The total so far, read by main after the continue. Nothing sets it back, so a meter serves
    // one measurement.
    double seconds = 0;

private:
    std::chrono::steady_clock::time_point began;
};

// Called once before the driver is built; after that step calls it itself.
void begin_step()
{
    step_began = std::chrono::steady_clock::now();
}

// Reports work that is already done: the caller runs the action as the first argument, so its time
// lies between the last begin_step and this call. The failure text comes from the driver. Work
// whose text is kept elsewhere, such as a played match, prints its own line before it calls this.
// ok is handed back unchanged so that the call can be assigned or joined with &&.
bool step(bool ok, const std::string &what, const HEADLESS_GAME &driver)
{
    // Taken before anything is printed, so that output and the look at the memory do not count.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - step_began).count();
    if (ok)
        std::printf("%s: ok\n", what.c_str());
    else
        std::printf("%s: FAILED: %s\n", what.c_str(), driver.get_failure().c_str());
    if (show_timings)
        std::printf("time %s %.3f s, peak %ld kB\n", what.c_str(), seconds, peak_resident_kb());
    // Brings the line out at once even when stdout is a pipe or a file, where it would otherwise
    // wait in the buffer until much later in a long run.
    std::fflush(stdout);
    begin_step();
    return ok;
}

} // namespace

// The rule, the filter, the dates and the checkpoint list are tested before the driver is built,
// so a mistyped one ends the run before a game is started. The numbers of -play-match, -seed and
// -match-figures are taken apart only when their step is reached, and a mistake in them still ends
// with 2.
int main(int argc, char **argv)
{
    OPTIONS options;
    if (!parse(argc, argv, options))
        return 2;
    // Asked for, the text goes to stdout with status 0; after a mistake parse sends the same text
    // to stderr and the status is 2.
    if (options.help) {
        std::fputs(usage, stdout);
        return 0;
    }
    // The nations' rules from the "<CODE>.DLL" files of the program folder, as the game's
    // own switch takes them.
    DYNLIB::set_library_files_allowed(options.rule_libraries);
    RESULT_RULE rule = nullptr;
    if (options.rule == "none") {
        rule = STAND_IN_MATCH_DAY::settle_nothing;
    } else if (options.rule == "higher_id") {
        rule = STAND_IN_MATCH_DAY::higher_id_wins;
    } else if (options.rule == "draws") {
        rule = STAND_IN_MATCH_DAY::goalless_draws;
    } else if (options.rule == "reputation") {
        rule = STAND_IN_MATCH_DAY::reputation_wins;
    } else if (options.rule == "quick") {
        rule = STAND_IN_MATCH_DAY::quick_simulation;
    } else if (options.rule != "matchday") {
        std::fprintf(stderr, "headless: no result rule \"%s\"\n", options.rule.c_str());
        return 2;
    }
    // Stays unused without -news-filter: the inbox step then passes a null pointer, which lists
    // every item.
    NEWS_FILTER inbox_filter;
    if (options.has_news_filter) {
        std::string error;
        if (!parse_news_filter_rules(options.news_filter, inbox_filter, error)) {
            std::fprintf(stderr, "headless: %s\n", error.c_str());
            return 2;
        }
    }
    // Filled only when -start is given. Creation gets a null pointer otherwise and picks the start
    // itself, so the value of an unset date does not matter.
    QV_SHORT_DATE start;
    if (!options.start.empty() && !CHECKPOINTS::parse_date(options.start, start)) {
        std::fprintf(stderr, "headless: the start date \"%s\" is not a date DD/MM/YYYY\n", options.start.c_str());
        return 2;
    }
    // -1 and -2 pass through unchanged and keep their meaning for add_human: the team's nation,
    // and no favourite club. The birth date keeps its default when none is given.
    HEADLESS_GAME::HUMAN_DETAILS details;
    details.nation_id = static_cast<int32_t>(options.nation);
    details.favourite_club_id = static_cast<int32_t>(options.favourite);
    details.club_books = options.club_books;
    if (!options.born.empty() && !CHECKPOINTS::parse_date(options.born, details.born)) {
        std::fprintf(stderr, "headless: the birth date \"%s\" is not a date DD/MM/YYYY\n", options.born.c_str());
        return 2;
    }
    // The files must be in place before the driver loads a world, since it finds the database
    // folder from the program folder. A failed copy ends with 1, not 2: the arguments were in
    // order.
    if (!options.world.empty() && !place_world(options))
        return 1;
    CHECKPOINTS checkpoints;
    if (!options.checkpoints.empty()) {
        std::string error;
        if (!checkpoints.parse(options.checkpoints, error)) {
            std::fprintf(stderr, "headless: %s\n", error.c_str());
            return 2;
        }
        // The extra days join the list before the run, so that playing the checkpoints and
        // checking them later work from the same list.
        if (options.checkpoint_seed >= 0)
            checkpoints.draw_days(static_cast<uint32_t>(options.checkpoint_seed));
    }

    // Set before the clock is started and before the first call of step, which reads it. The first
    // step's time includes building the driver and the watches below.
    show_timings = options.timings;
    begin_step();
    // The folder is made absolute, so the driver's path does not depend on the current folder. The
    // tick start and the rule are fixed here for the whole run.
    HEADLESS_GAME driver(fs::absolute(options.program).string(), static_cast<uint32_t>(options.ticks), rule);
    driver.set_watch_matches(options.watch);
    // A checkpoint's check compares the report's lines too, so a run with checkpoints
    // writes the report, into the program folder's "reports" unless told where.
    if (options.report.empty() && !options.checkpoints.empty())
        options.report = (fs::absolute(options.program) / "reports").string();
    // Built after the folder's default has been filled in, because it takes the folder here. It
    // exists even without one, but the driver is given it only when there is a folder to write to.
    SEASON_REPORT report(options.report);
    if (!options.report.empty())
        driver.set_season_report(&report);
    // This watch and the others below exist whether asked for or not, and only those asked for are
    // handed to the driver. The last return can therefore question all of them for failures
    // without knowing the options.
    DIVISION_WATCH division_watch;
    if (options.divisions)
        driver.set_division_watch(&division_watch);
    PEOPLE_WATCH people_watch;
    if (options.people)
        driver.set_people_watch(&people_watch);
    REMOVAL_REPORTS removal_reports;
    if (options.removal_reports)
        driver.set_removal_reports(&removal_reports);
    // This one also needs the program folder, for the path of the movement trace it is built with.
    JOB_WATCH job_watch((fs::absolute(options.program) / "manager_movement.out").string());
    if (options.jobs)
        driver.set_job_watch(&job_watch);
    // Set before the driver runs, so it holds from the first check on. parse has made sure that
    // -jobs is given with it.
    if (options.vacancies)
        job_watch.allow_vacancies();
    MARKET_WATCH market_watch;
    if (options.market)
        driver.set_market_watch(&market_watch);
    FINANCE_WATCH finance_watch;
    if (options.finances)
        driver.set_finance_watch(&finance_watch);
    INTERNATIONAL_WATCH international_watch;
    if (options.international)
        driver.set_international_watch(&international_watch);
    bool ok = step(driver.start(), "start", driver);
    // A saved game is loaded right after the start, so all the later steps work on it just as on a
    // new one.
    if (ok && !options.load.empty())
        ok = step(driver.load(options.load), "load " + options.load, driver);
    if (ok && options.playable) {
        // This way ends the program here: it prints the codes and leaves without a game. When the
        // world cannot be loaded, the loop gets an empty list and the status is 1.
        ok = step(driver.load_world(), "load world", driver);
        for (const std::string &code : ok ? driver.playable_codes() : std::vector<std::string>())
            std::printf("playable %s\n", code.c_str());
        return ok ? 0 : 1;
    }
    // The game's own preferences for the new game, as its settings would give them.
    if (ok && (options.create || options.automatic)) {
        // Turned off before the game is made, because the preference has to hold when it is
        // created. Without the switch nothing is set, and the preference stays as the program
        // folder has it.
        if (!options.transfers)
            driver.get_game().set_enable_transfers(0);
        if (!options.player_stats)
            driver.get_game().set_simulate_player_stats(0);
    }
    if (ok && options.create) {
        // Loading and creating are reported as two steps, each with its own time. The && keeps the
        // second from running when the world did not load.
        ok = step(driver.load_world(), "load world", driver) &&
             step(driver.create_from_world(parse_groups(options.groups), options.start.empty() ? nullptr : &start),
                  "create", driver);
    }
    if (ok && options.automatic) {
        // The members not set here keep their defaults: no match engine, automatic save "OFF" and
        // no quick start file.
        HEADLESS_GAME::AUTO_SETUP setup;
        setup.foreground = options.foreground;
        setup.background = options.background;
        // Transfers go in here as well as into the preference above, because the set-up file has a
        // line of its own for them.
        setup.transfers = options.transfers;
        ok = step(driver.create_by_auto_setup(setup), "auto setup", driver);
    }
    // The game's automatic save goes to the file it was loaded from: a run writes over that
    // file only when asked to.
    if (ok && driver.get_game().is_game_in_progress())
        driver.get_game().set_auto_save(static_cast<uint8_t>(options.auto_save));
    // Comes before the human manager joins, so that the news his arrival causes is traced as well.
    if (ok && options.news_to_file)
        driver.get_game().set_news_to_file(1);
    // The game has to exist by now, made or loaded. He joins before the edits, the checkpoints and
    // the days, so all of them run with him in charge.
    if (ok && !options.human.empty())
        ok = step(driver.add_human(options.human, static_cast<int32_t>(options.team), details), "human " + options.human,
                  driver);
    // A refused edit leaves the game as it was: the run goes on, and its end tells.
    bool edits_ok = true;
    if (ok && !options.edits.empty())
        edits_ok = step(driver.run_edits(options.edits), "edits " + options.edits, driver);
    if (ok && !options.play_match.empty()) {
        MATCH_PLAY_REQUEST request;
        // parse_pair works with long, while the request takes 32-bit numbers; the limits passed
        // below make the casts lossless.
        long ids[2] = {};
        long seeds[2] = {};
        if (!parse_pair(options.play_match, 0, 2000000000L, ids[0], ids[1]) ||
            !parse_pair(options.seed, 0, 4294967295L, seeds[0], seeds[1])) {
            // Ends the program straight away, so nothing is saved and no summary is printed.
            std::fprintf(stderr, "headless: -play-match and -seed each take two numbers A,B\n");
            return 2;
        }
        request.home_id = static_cast<int32_t>(ids[0]);
        request.away_id = static_cast<int32_t>(ids[1]);
        // The seeds may use the full range up to 4294967295, the largest uint32_t, unlike the team
        // ids.
        request.seed_a = static_cast<uint32_t>(seeds[0]);
        request.seed_b = static_cast<uint32_t>(seeds[1]);
        request.rules = static_cast<int32_t>(options.rules);
        request.repeat = static_cast<int32_t>(options.repeat);
        request.summary = options.summary;
        std::vector<std::string> lines;
        std::string failure;
        const bool played = play_full_match(request, lines, failure);
        // Printed before the result is looked at, so lines already gathered are shown even when
        // the play failed.
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        // The reason lies in the local text and not in the driver, so it is printed here; the line
        // of step that follows marks the step as failed.
        if (!played)
            std::printf("play-match: FAILED: %s\n", failure.c_str());
        ok = step(played, "play-match " + options.play_match, driver);
    }
    // Same order as for -play-match: lines, then the reason for a failure, then the step's own
    // line.
    if (ok && !options.replay.empty()) {
        std::vector<std::string> lines;
        std::string failure;
        const bool played = replay_match_file(options.replay, lines, failure);
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        if (!played)
            std::printf("replay: FAILED: %s\n", failure.c_str());
        ok = step(played, "replay " + options.replay, driver);
    }
    if (ok && !options.match_figures.empty()) {
        MATCH_FIGURES_REQUEST request;
        long share = 0;
        long shares = 0;
        long days = 0;
        // The last comma divides the text: "2,5,30" becomes the pair "2,5" and the days "30". A
        // fourth number would leave three in the first part, which parse_pair refuses.
        const size_t comma = options.match_figures.rfind(',');
        // The comma is tested first, as substr needs its place. N must be at least 1 and K below
        // it, since a fixture is chosen when its number modulo N is K: with K 2 and N 5 those are
        // 2, 7, 12 and so on.
        if (comma == std::string::npos ||
            !parse_pair(options.match_figures.substr(0, comma), 0, 1000, share, shares) || shares < 1 ||
            share >= shares || !parse_number(options.match_figures.substr(comma + 1).c_str(), 0, 3000, days)) {
            std::fprintf(stderr, "headless: -match-figures takes K,N,DAYS with K below N\n");
            return 2;
        }
        request.share = static_cast<int32_t>(share);
        request.shares = static_cast<int32_t>(shares);
        request.days = static_cast<int32_t>(days);
        std::vector<std::string> lines;
        std::string failure;
        const bool played = play_match_figures(request, lines, failure);
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        if (!played)
            std::printf("match-figures: FAILED: %s\n", failure.c_str());
        ok = step(played, "match-figures " + options.match_figures, driver);
    }
    // The checkpoints are played before -days, so the days count from the date of the last
    // checkpoint and not from the start of the game.
    if (ok && checkpoints.get_count() > 0) {
        std::vector<std::string> lines;
        ok = checkpoints.play(driver, fs::absolute(options.program).string(), options.checkpoint_name, lines);
        // What was played up to a failure is printed first, then the step's line with the outcome.
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        ok = step(ok, "checkpoints", driver);
    }
    // The processes whose share of a continue the bench reports.
    PROCESS_METER morale_meter;
    // These sums start at zero and are handed out only now, after the checkpoints, so they cover
    // the continue of -days and not the days played before.
    PROCESS_METER jobs_meter;
    PROCESS_METER training_meter;
    PROCESS_METER fog_meter;
    PROCESS_METER set_up_meter;
    PROCESS_METER play_meter;
    PROCESS_METER results_meter;
    PROCESS_METER national_meter;
    // Without -timings this pointer and those below stay null. The same tests then skip the
    // setting here and the clearing after the continue, and no time is spent on measuring.
    MATCHDAY_MANAGER *match_day = show_timings ? get_matchday_manager() : nullptr;
    if (match_day)
        match_day->set_work_meters(&set_up_meter, &play_meter, &results_meter);
    MORALE_MANAGER *morale = show_timings ? get_morale_manager() : nullptr;
    MANAGER_MANAGER *jobs = show_timings ? get_manager_manager() : nullptr;
    TRAINING_MANAGER *training = show_timings ? get_training_manager() : nullptr;
    FOG_OF_WAR *fog = show_timings ? get_fog_of_war() : nullptr;
    // Reached through the competition manager, which is tested first because it may be missing.
    NATIONAL_TEAMS *national_teams =
        show_timings && get_comp_manager() ? get_comp_manager()->get_national_teams() : nullptr;
    if (national_teams)
        national_teams->set_work_meter(&national_meter);
    if (morale)
        morale->set_work_meter(&morale_meter);
    if (jobs)
        jobs->set_work_meter(&jobs_meter);
    if (training)
        training->set_work_meter(&training_meter);
    if (fog)
        fog->set_work_meter(&fog_meter);
    if (ok && options.days >= 0) {
        const std::string what = "continue " + std::to_string(options.days) + " days";
        // A copy of the running totals, taken before the clock moves. The counts for these days
        // are the difference between it and the totals afterwards, so what the checkpoints did is
        // left out.
        const MARKET_COUNTERS counted = market_counters;
        // The date before the clock moves, which the list of completed moves starts from. Without
        // a game or a database an empty date stands in, so nothing is read through a null pointer.
        const QV_SHORT_DATE first_day(driver.get_game().is_game_in_progress() && get_database()
                                          ? QV_SHORT_DATE(get_database()->get_current_date())
                                          : QV_SHORT_DATE());
        std::vector<double> day_clock;
        // With timings off the list stays empty, and so does the list of weeks made from it.
        if (show_timings)
            driver.set_day_clock(&day_clock);
        // The result is kept and not passed to step directly, because the clock must be taken back
        // and the news lines printed before the step's line.
        const bool continued = driver.continue_days(static_cast<int32_t>(options.days));
        // The list goes out of scope at the end of this block, so the driver must not keep its
        // address.
        driver.set_day_clock(nullptr);
        // Printed even after a failed continue, where the questions closed may show how far it
        // came.
        for (const std::string &line : driver.take_news_lines())
            std::printf("%s\n", line.c_str());
        // Printing the news lines above falls into this step's time, as the step ends here.
        ok = step(continued, what, driver);
        // An average over the days asked for, so 0 days are left out to keep the division defined.
        // morale is null without -timings, which makes it the test for them too.
        if (ok && morale && options.days > 0)
            std::printf("time morale a game day %.6f s, peak %ld kB\n", morale_meter.seconds / options.days,
                        peak_resident_kb());
        // The median of the continue's whole weeks, seven game days from its first.
        std::vector<double> weeks;
        // Takes every seventh entry and its distance from the one seven before. With 15 entries, 7
        // and 14 give two weeks; with 7 or fewer there is no whole week and the line is left out.
        // A rest of less than a week at the end is not counted.
        for (size_t i = 7; i < day_clock.size(); i += 7)
            weeks.push_back(day_clock[i] - day_clock[i - 7]);
        if (ok && !weeks.empty()) {
            std::sort(weeks.begin(), weeks.end());
            // After the sort, the index picks the middle week, or the lower of the two middle
            // ones: of 5 weeks index 2, of 4 weeks index 1. No mean is taken, so the figure is a
            // week that was really measured.
            std::printf("time median game week in %s %.3f s, peak %ld kB\n", what.c_str(),
                        weeks[(weeks.size() - 1) / 2], peak_resident_kb());
        }
        // One line for each meter, also for a manager that is missing: its meter was never started
        // and shows 0. The memory is the process's peak at this moment, not the share of that part
        // of the game.
        if (ok && show_timings)
            for (const auto &[name, meter] :
                 {std::pair{"manager jobs", &jobs_meter}, std::pair{"training", &training_meter},
                  std::pair{"fog of war", &fog_meter}, std::pair{"morale", &morale_meter},
                  std::pair{"match day set-up", &set_up_meter}, std::pair{"match day play", &play_meter},
                  std::pair{"match day results", &results_meter}, std::pair{"national teams", &national_meter}})
                std::printf("time %s in %s %.3f s, peak %ld kB\n", name, what.c_str(), meter->seconds,
                            peak_resident_kb());
        if (ok && options.counters) {
            // The copy from before the continue goes first and the present totals second, with the
            // days to spread them over.
            for (const std::string &line :
                 describe_market_counters(counted, market_counters, static_cast<int32_t>(options.days)))
                std::printf("%s\n", line.c_str());
            std::printf("%s\n", describe_moves_since(first_day).c_str());
        }
    }
    // The meters are locals made after the driver and so are destroyed before it. Taking them back
    // here leaves no manager with a dead pointer, and keeps the work of the steps below out of the
    // sums.
    if (morale)
        morale->set_work_meter(nullptr);
    if (jobs)
        jobs->set_work_meter(nullptr);
    if (training)
        training->set_work_meter(nullptr);
    if (fog)
        fog->set_work_meter(nullptr);
    if (national_teams)
        national_teams->set_work_meter(nullptr);
    if (match_day)
        match_day->set_work_meters(nullptr, nullptr, nullptr);
    // Comes after the days, so the file holds the state at the end of the run. The inbox and the
    // reports below follow it and are not part of what is saved.
    if (ok && !options.save.empty())
        ok = step(driver.save(options.save), "save " + options.save, driver);
    // The null pointer stands for no filter; passing the untouched filter object would turn on the
    // heading's count of listed items.
    if (ok && !options.inbox.empty())
        ok = step(driver.write_inboxes(options.inbox, options.has_news_filter ? &inbox_filter : nullptr),
                  "inbox " + options.inbox, driver);
    if (ok && options.board_report >= 0) {
        std::string text;
        std::string failure;
        // Prints its own result and does not go through step, since its reason is in the local
        // text. A failure still clears ok, so the status is 1 and the checkpoint check is skipped.
        ok = describe_board_report(static_cast<int32_t>(options.board_report), text, failure);
        if (ok)
            std::fputs(text.c_str(), stdout);
        else
            std::printf("board-report %ld: FAILED: %s\n", options.board_report, failure.c_str());
    }
    // Not tied to ok: after a failed step the state reached is still described.
    if (options.describe)
        std::fputs(driver.describe().c_str(), stdout);
    for (const std::string &file : report.get_written())
        std::printf("report %s\n", file.c_str());
    // Files are written while the clock runs, so a failure shows up only now. It clears ok, which
    // makes the status 1 and skips the checkpoint check.
    if (!report.get_failure().empty()) {
        std::printf("report: FAILED: %s\n", report.get_failure().c_str());
        ok = false;
    }
    // The summaries from here on do not look at ok, so a run that stopped early still tells what
    // was found until then. The failures do not clear ok either; the last return asks each watch
    // for them.
    if (options.divisions) {
        for (const std::string &failure : division_watch.get_failures())
            std::printf("divisions: FAILED: %s\n", failure.c_str());
        std::printf("divisions: %d rolls checked (%s), %d failed checks\n", static_cast<int>(division_watch.get_checked()),
                    division_watch.describe_checked().c_str(), static_cast<int>(division_watch.get_failures().size()));
    }
    if (options.people) {
        // The closing look needs a game to read, so it is left out when the run failed before
        // there was one.
        if (driver.get_game().is_game_in_progress())
            people_watch.finish();
        for (const std::string &failure : people_watch.get_failures())
            std::printf("people: FAILED: %s\n", failure.c_str());
        for (const std::string &line : people_watch.get_skipped())
            std::printf("people: %s\n", line.c_str());
        for (const std::string &line : people_watch.describe_figures())
            std::printf("people: %s\n", line.c_str());
        // The totals come last, after the failures, the skipped checks and the figures, so the end
        // of the block sums it up.
        std::printf("people: %d season start days checked, %d youth players made, %d award winners' lines found, "
                    "%d titles checked, %d failed checks\n",
                    static_cast<int>(people_watch.get_days_checked()), static_cast<int>(people_watch.get_players_made()),
                    static_cast<int>(people_watch.get_award_lines_found()),
                    static_cast<int>(people_watch.get_titles_checked()),
                    static_cast<int>(people_watch.get_failures().size()));
    }
    if (options.removal_reports)
        std::printf("%s\n", removal_reports.describe().c_str());
    if (options.jobs) {
        // One more check of the state at the end of the run, which needs a game.
        if (driver.get_game().is_game_in_progress())
            job_watch.check();
        // Needs no game in progress. Both calls stand before the failures are read, so anything
        // they find is listed, counted and seen by the last return.
        job_watch.check_activity();
        for (const std::string &failure : job_watch.get_failures())
            std::printf("jobs: %s\n", failure.c_str());
        std::printf("jobs: %d checks made, %d movements matched, %d failed checks\n",
                    static_cast<int>(job_watch.get_checks()), static_cast<int>(job_watch.get_movements()),
                    static_cast<int>(job_watch.get_failures().size()));
        for (const std::string &line : job_watch.describe_summary())
            std::printf("%s\n", line.c_str());
        // A checkpoint on the day of a Sunday review that sacked: its check plays through
        // the review or loads its outcome.
        for (size_t i = 0; i < checkpoints.get_count(); ++i) {
            QV_SHORT_DATE day;
            const std::string entry = checkpoints.get_entry(i);
            // An entry that is not a date, such as "start", is passed over: parse_date is false
            // and the && keeps the unset day from being used.
            if (CHECKPOINTS::parse_date(entry, day) && job_watch.get_review_sackings_on(day) > 0)
                std::printf("jobs: checkpoint %s is the day of a Sunday review that sacked %d\n", entry.c_str(),
                            static_cast<int>(job_watch.get_review_sackings_on(day)));
        }
    }
    if (options.market) {
        // Called before the summary and the failures are read, so the end of the run is part of
        // both.
        if (driver.get_game().is_game_in_progress())
            market_watch.finish();
        for (const std::string &line : market_watch.describe_summary())
            std::printf("%s\n", line.c_str());
        for (const std::string &failure : market_watch.get_failures())
            std::printf("%s\n", failure.c_str());
        // The count of checks is cast to long long to match the format on every platform, as its
        // own type need not be that wide.
        std::printf("market: %lld checks made on %d days, %d failed\n", static_cast<long long>(market_watch.get_checks()),
                    static_cast<int>(market_watch.get_days_checked()), static_cast<int>(market_watch.get_failures().size()));
    }
    if (options.finances) {
        // Called without a test for a game, unlike the market above, and again before anything is
        // read from the watch.
        finance_watch.finish();
        for (const std::string &line : finance_watch.describe_summary())
            std::printf("%s\n", line.c_str());
        for (const std::string &failure : finance_watch.get_failures())
            std::printf("%s\n", failure.c_str());
        std::printf("finances: %lld checks made on %d days, %d failed\n",
                    static_cast<long long>(finance_watch.get_checks()),
                    static_cast<int>(finance_watch.get_days_checked()),
                    static_cast<int>(finance_watch.get_failures().size()));
    }
    if (options.international) {
        // The cycle is judged here, at the end, so the editions and failures may be read only
        // after this call.
        international_watch.finish();
        for (const std::string &line : international_watch.get_completed())
            std::printf("international: edition %s\n", line.c_str());
        for (const std::string &failure : international_watch.get_failures())
            std::printf("%s\n", failure.c_str());
        std::printf("international: %d days watched, %d editions, %d finals lists, %d ranking updates, "
                    "%d failed checks\n",
                    static_cast<int>(international_watch.get_days_watched()),
                    static_cast<int>(international_watch.get_completed().size()),
                    static_cast<int>(international_watch.get_finals_checked()),
                    static_cast<int>(international_watch.get_ranking_updates()),
                    static_cast<int>(international_watch.get_failures().size()));
    }
    if (options.settled) {
        std::printf("settled %d fixtures\n", static_cast<int>(driver.get_settled_count()));
        // Only the game's own match day asks for officials; a stand-in asks for none.
        if (const OFFICIAL_MANAGER *officials = get_official_manager())
            std::printf("officials given to %d of %d fixtures, %d of kinds given none\n",
                        static_cast<int>(officials->get_assigned_count()), static_cast<int>(officials->get_asked_count()),
                        static_cast<int>(officials->get_unserved_count()));
        // Null when the game's own match day is in use. Under the other rules the count of engine
        // fixtures decides, so the line appears only when the engine really played some. The
        // medians are turned from seconds into milliseconds: 0.0025 s prints as 2.5 ms.
        if (const STAND_IN_MATCH_DAY *match_day = driver.get_match_day(); match_day && match_day->get_engine_count() > 0)
            std::printf(
                "engine %d fixtures %.6f s, simulation %.6f s, median fixture %.6f ms, simulation %.6f ms\n",
                static_cast<int>(match_day->get_engine_count()), match_day->get_engine_seconds(),
                match_day->get_simulation_seconds(), match_day->get_median_engine_seconds() * 1000,
                match_day->get_median_simulation_seconds() * 1000);
    }
    // Left out when anything before has failed, because the files to compare may then be missing
    // or incomplete.
    if (ok && options.check) {
        std::vector<std::string> lines;
        // Each check runs this program afresh.
        std::error_code error;
        // On Linux this link names the running program itself, whatever the current folder or the
        // search path. Where it cannot be read, the error is set and argv[0] is used instead.
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        // A check plays on as the run did: what the run does of its own between checkpoints,
        // its check does too.
        std::vector<std::string> passed = {"-rule", options.rule};
        // An option that changes what the run does between two checkpoints has to be added here,
        // or the check plays a different game and its bytes differ.
        if (options.removal_reports)
            passed.push_back("-removal-reports");
        ok = check_checkpoints(error ? std::string(argv[0]) : self.string(), fs::absolute(options.program).string(),
                               options.checkpoint_name, checkpoints, passed, lines);
        for (const std::string &line : lines)
            std::printf("%s\n", line.c_str());
        ok = step(ok, "check checkpoints", driver);
    }
    // Brings together what did not stop the run: a refused edit and the failed checks of each
    // watch. A run whose every step printed ok still ends with 1 when a single check failed. A new
    // watch has to be added to this list to count.
    return ok && edits_ok && division_watch.get_failures().empty() && people_watch.get_failures().empty() &&
                   job_watch.get_failures().empty() && market_watch.get_failures().empty() &&
                   finance_watch.get_failures().empty() && international_watch.get_failures().empty()
               ? 0
               : 1;
}

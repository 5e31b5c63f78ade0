// A scenario for the scripted player: one step a line, '#' starting a comment line.
//
//   start NAME [ARGUMENT...]   a game program with its own homes, its map and its window;
//                              an argument BW4_NAME=VALUE sets that variable of its own
//                              instead ("BW4_SERVER_PORT=${port:host}" joins host's port)
//   serve NAME                 a console server on a game the headless driver makes
//   use NAME                   the program the following steps act on
//   stop NAME                  ends the program
//   exited NAME                waits for the program to end by itself
//   screen ID                  waits for the screen
//   widget NAME                waits for the widget ("cont", "cont#2": the second listed,
//                              "class:cbox#3": the third check box listed)
//   enabled NAME / disabled NAME
//   text TEXT                  waits for a widget whose text holds the text
//   reads NAME TEXT            waits for the widget's text to hold the text; "${place:N}"
//                              in it stands for any place 1st to Nth ("reads subs
//                              ${place:16} in Kelalminster First Division")
//   reads_not NAME TEXT        waits for the widget's text to lose it ("reads_not date
//                              27.7.2002": the clock has moved past that day)
//   filled NAME                waits for the widget to show a text, whatever it reads
//                              ("filled class:ptbt#11": a list's eleventh row names a man)
//   row_without NAME TEXT...   waits for no other widget on the widget's row to read one
//                              of the texts; with "same:NAME", for every widget of its
//                              class reading what it reads, two at least ("row_without
//                              same:class:pkbt#3 Sus Inj": the man in the side's third
//                              place, whose row in the squad reads that place, is neither
//                              suspended nor injured)
//   click NAME / double NAME / click_text TEXT / drag NAME NAME
//                              (NAME@X,Y: the point at those fractions of its width
//                              and height, "ptch@0.25,0.5"; else its centre)
//   type TEXT                  types the rest of the line
//   key NAME                   presses the key (an X key name: Return, Tab, Escape, F1)
//   close                      asks the current program's window to close, as a window
//                              manager's close button does
//   box [TITLE]                answers the box shown (its title holding the text) with
//                              its default button, and waits for it to go
//   boxes                      answers box after box until none shows for two seconds
//   settle                     the same, but also done when no box shows at all
//   no_box                     fails when a box shows: the program asked nothing the
//                              steps did not expect
//   remember NAME PATTERN      waits for the widget's whole text to match the pattern and
//                              keeps what each "${VAR}" of it stands for; later steps'
//                              texts read "${VAR}" as that text ("remember sect ${given}
//                              ${surname} (${club})", then "text ${surname} bid rejected");
//                              a "${VAR}" already kept stands for its text
//   remember_text PATTERN      the same for the first widget listed whose text matches
//   remember_row NAME MARK PATTERN
//                              the same for the first widget listed with NAME's id or
//                              class whose row holds a widget reading MARK ("!MARK": none
//                              does) and whose text matches: a list's man by his role
//                              ("remember_row class:ptbt GK ${keeper}": the first
//                              goalkeeper listed)
//   capture NAME               writes NAME.png of the screen
//   bound SECONDS              the bound of the waits that follow
//   pause MILLISECONDS         lets the program run (at most 10000)
//   clock start NAME           starts the named clock (again, if it ran before)
//   clock stop NAME TARGET [LABEL...]
//                              stops it and keeps its seconds as a figure of the run,
//                              called LABEL (else NAME), over its TARGET seconds or not
//   repeat COUNT               starts a block played again, at most COUNT times in all,
//   until CONDITION              until the condition holds at its end: CONDITION is a
//                              waiting step (screen, widget, enabled, disabled, text,
//                              reads, reads_not, filled, exited) whose bound is the
//                              until's; blocks may nest
//
// ID is a four-character code or a number. A step that waits may start "within SECONDS"
// to take its own bound; every click, drag and wait waits at most its bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct STEP
{
    int32_t line = 0;
    std::string verb;
    std::vector<std::string> words; // after the verb
    std::string rest;               // the rest of the line after the verb
    double bound_seconds = -1;      // from "within"; -1 takes the current bound
    // A repeat: the most passes, and the index of its until; an until: its repeat's index.
    int32_t count = 0;
    int32_t partner = -1;
};

// The condition an until step names, as a step of its own with the until's line and bound.
STEP until_condition(const STEP &until);

class STEP_FILE
{
public:
    bool read(const std::string &path, std::string &failure);
    bool parse(const std::string &text, std::string &failure);

    std::vector<STEP> steps;
};

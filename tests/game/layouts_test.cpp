// The authored data the user interface reads: every screen and panel layout builds its
// widget tree with the ids its screen looks up, every other XML file reads as properties,
// and the skins load with their parents.
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "game/shared_screen_state.h"
#include "game/widget_classes.h"
#include "game_panels/bars/bw4_menubar_panel.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_screens/game_status_screen.h"
#include "platform/control.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "temp_folder.h"
#include "widgets/boxes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class DATA_CONTROL : public CONTROL
{
public:
    DATA_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

// The ids each layout's code finds, by resource name; a layout adds its row here.
const std::map<std::string, std::vector<uint32_t>> looked_up_ids = {
    {"panels/match debug",
     {0x696E6365u, 0x6C6F6164u, 0x68616C66u, 0x6D696E73u, 0x73656373u, 0x6E616D65u, 0x73716E6Fu, 0x706F736Eu, 0x7474696Du, 0x62706F73u, 0x6462616Cu, 0x64666163u, 0x646C6272u, 0x706D726Bu, 0x636F7070u, 0x63696E70u, 0x64666C67u, 0x63746872u, 0x636E746Cu, 0x6C636E64u, 0x64616374u, 0x6C616374u}}, // 'ince', 'load', 'half', 'mins', 'secs', 'name', 'sqno', 'posn', 'ttim', 'bpos', 'dbal', 'dfac', 'dlbr', 'pmrk', 'copp', 'cinp', 'dflg', 'cthr', 'cntl', 'lcnd', 'dact', 'lact'
    {"panels/dialog", {0x74657874u, 0x65646974u, 0x6F6B2020u, 0x79657320u, 0x6E6F2020u, 0x63616E63u}}, // 'text', 'edit', 'ok  ', 'yes ', 'no  ', 'canc'
    {"panels/file select",
     {0x70727074u, 0x70617468u, 0x70726E74u, 0x6C697374u, 0x6E616D70u, 0x6E616D65u, 0x736C6374u, 0x6F70656Eu,
      0x6E657766u, 0x64656C65u, 0x63616E63u}}, // 'prpt', 'path', 'prnt', 'list', 'namp', 'name', 'slct', 'open', 'newf', 'dele', 'canc'
    {"panels/filter",
     {0x666C696Eu, 0x7469746Cu, 0x736D706Cu, 0x7274626Cu, 0x61646472u, 0x726D6F64u, 0x64656C72u,
      0x73656C72u}},                                        // 'flin', 'titl', 'smpl', 'rtbl', 'addr', 'rmod', 'delr', 'selr'
    {"panels/nation filter", {0x616C6C20u, 0x616C7062u, 0x6E637472u}},    // 'all ', 'alpb', 'nctr'
    {"panels/continent filter", {0x616C6C20u, 0x616C7062u, 0x63637472u}}, // 'all ', 'alpb', 'cctr'
    {"panels/squad filter", {0x73716470u, 0x616C6C73u}}, // 'sqdp', 'alls'
    {"panels/position filter",
     {0x676F616Cu, 0x6465666Eu, 0x6D696466u, 0x6174746Bu, 0x6C656674u, 0x63656E74u,
      0x72676874u}}, // 'goal', 'defn', 'midf', 'attk', 'left', 'cent', 'rght'
    {"panels/hide player filter", {0x6C6E746Cu, 0x756E6176u}}, // 'lntl', 'unav'
    {"panels/news status filter", {0x696E7670u, 0x73746170u}},   // 'invp', 'stap'
    {"panels/news category filter", {0x696E7670u, 0x63617470u}}, // 'invp', 'catp'
    {"panels/news club filter", {0x74656170u, 0x636C6270u}},     // 'teap', 'clbp'
    {"panels/news content filter", {0x6D6D6470u, 0x6D737466u}},  // 'mmdp', 'mstf'
    {"panels/simple news filter", {0x66637472u}},                // 'fctr'
    {"panels/person search filter",
     {0x73667067u, 0x73667061u, 0x73666E67u, 0x73666E61u, 0x74706166u, 0x746E6166u, 0x63706E61u, 0x70706E61u, 0x63706C61u, 0x70706C61u, 0x63706261u, 0x70706261u, 0x63707661u, 0x70766D69u, 0x70766D61u, 0x63707374u, 0x70707374u, 0x6370636Fu, 0x7070636Fu, 0x63707478u, 0x65707478u, 0x63706167u, 0x65616D69u, 0x65616D61u, 0x6370706Fu, 0x6370676Bu, 0x63707377u, 0x63706465u, 0x6370646Du, 0x63706D69u, 0x6370616Du, 0x6370666Fu, 0x63707369u, 0x6370736Cu, 0x63707363u, 0x63707372u, 0x6370696Eu, 0x6370736Fu, 0x63706973u, 0x63706166u, 0x636E6E61u, 0x706E6E61u, 0x636E6C61u, 0x706E6C61u, 0x636E6261u, 0x706E6261u, 0x636E7478u, 0x656E7478u, 0x636E6167u, 0x656E6169u, 0x656E6161u, 0x636E6A6Fu, 0x706E6A6Fu, 0x73667263u, 0x73667363u, 0x73666C63u, 0x6F6B2020u, 0x63616E63u}}, // 'sfpg', 'sfpa', 'sfng', 'sfna', 'tpaf', 'tnaf', 'cpna', 'ppna', 'cpla', 'ppla', 'cpba', 'ppba', 'cpva', 'pvmi', 'pvma', 'cpst', 'ppst', 'cpco', 'ppco', 'cptx', 'eptx', 'cpag', 'eami', 'eama', 'cppo', 'cpgk', 'cpsw', 'cpde', 'cpdm', 'cpmi', 'cpam', 'cpfo', 'cpsi', 'cpsl', 'cpsc', 'cpsr', 'cpin', 'cpso', 'cpis', 'cpaf', 'cnna', 'pnna', 'cnla', 'pnla', 'cnba', 'pnba', 'cntx', 'entx', 'cnag', 'enai', 'enaa', 'cnjo', 'pnjo', 'sfrc', 'sfsc', 'sflc', 'ok  ', 'canc'
    {"panels/fixture info", {0x6E6F6678u, 0x636F6D70u, 0x636F6D77u, 0x76656E70u, 0x76656E77u, 0x73637470u, 0x73637477u, 0x61676770u, 0x61676777u, 0x72756C70u, 0x72756C77u, 0x77656170u, 0x77656177u, 0x686F6D70u, 0x686F6D6Cu, 0x686F6D77u, 0x61776170u, 0x6177616Cu, 0x61776177u, 0x6F646470u, 0x6F646477u, 0x6C75706Eu, 0x6C757764u, 0x736F706Eu, 0x736F7764u, 0x676C706Eu, 0x676C7764u, 0x6174706Eu, 0x61747764u}}, // 'nofx', 'comp', 'comw', 'venp', 'venw', 'sctp', 'sctw', 'aggp', 'aggw', 'rulp', 'rulw', 'weap', 'weaw', 'homp', 'homl', 'homw', 'awap', 'awal', 'awaw', 'oddp', 'oddw', 'lupn', 'luwd', 'sopn', 'sowd', 'glpn', 'glwd', 'atpn', 'atwd'
    {"panels/fixtures", {0x66787462u, 0x66786261u, 0x66787972u, 0x61727266u, 0x63616672u, 0x73686E66u}}, // 'fxtb', 'fxba', 'fxyr', 'arrf', 'cafr', 'shnf'
    {"panels/game date", {0x64617465u, 0x64626F78u}},                                // 'date', 'dbox'
    {"panels/bw3 tab bar", {0x74616273u}}, // 'tabs'
    {"panels/bw4 menu bar",
     {0x67616D64u, 0x76657273u, 0x6D616E67u, 0x6368706Cu, 0x636D7073u, 0x636C6273u, 0x6F707473u, 0x676D6F70u,
      0x686D7774u, 0x70696374u, 0x70726576u, 0x6E657874u, 0x68656C70u, 0x6D74706Cu,
      0x636F6E74u}}, // 'gamd', 'vers', 'mang', 'chpl', 'cmps', 'clbs', 'opts', 'gmop', 'hmwt', 'pict', 'prev', 'next', 'help', 'mtpl', 'cont'
    {"panels/bw4 title bar",
     {0x616C736Fu, 0x73656374u, 0x73756273u, 0x73756262u, 0x75736572u, 0x7465616Du, 0x64617465u, 0x64626F78u,
      0x70696374u, 0x70696332u}}, // 'also', 'sect', 'subs', 'subb', 'user', 'team', 'date', 'dbox', 'pict', 'pic2'
    {"panels/global panels",
     {0x706E6C73u, 0x62776D70u, 0x62777470u, 0x74616231u, 0x74616232u, 0x696E6670u, 0x75726E70u,
      0x70726770u}}, // 'pnls', 'bwmp', 'bwtp', 'tab1', 'tab2', 'infp', 'urnp', 'prgp'
    {"panels/date", {0x6D6E7468u, 0x79656172u, 0x64617920u, 0x736C6374u}}, // 'mnth', 'year', 'day ', 'slct'
    {"panels/editbox", {0x65646974u, 0x6F6B2020u, 0x63616E63u}},            // 'edit', 'ok  ', 'canc'
    // The options are the table's cells, placed once it is shown (the dialog's tests find them).
    {"panels/go on holiday", {0x676F7462u, 0x6F6B2020u, 0x63616E63u}}, // 'gotb', 'ok  ', 'canc'
    {"panels/transfer reason", {0x71756573u, 0x72747774u, 0x69747774u, 0x79657320u}}, // 'ques', 'rtwt', 'itwt', 'yes '
    {"panels/training_schedule", {0x73716E6Du, 0x73636864u}},       // 'sqnm', 'schd'
    {"panels/training_position", {0x706F736Eu, 0x73696465u}},       // 'posn', 'side'
    {"panels/training_coaches", {0x74727462u}},                     // 'trtb'
    {"panels/training_edit", {0x74727462u}},                        // 'trtb'
    {"panels/team_selection", {0x73717462u}},                       // 'sqtb'
    {"panels/player_instructions",
     {0x70697462u, 0x63707373u, 0x63707273u, 0x6374616Bu, 0x636D726Bu, 0x636D656Eu, 0x63647374u, 0x63637266u,
      0x63637261u, 0x63726F62u, 0x6C6F6E73u, 0x66726565u, 0x666F7272u, 0x72757762u, 0x74727462u,
      0x686F7562u}}, // 'pitb', 'cpss', 'cprs', 'ctak', 'cmrk', 'cmen', 'cdst', 'ccrf', 'ccra', 'crob', 'lons', 'free', 'forr', 'ruwb', 'trtb', 'houb'
    {"panels/player_sp_instructions",
     {0x70737462u, 0x6364666Bu, 0x6361666Bu, 0x63646563u, 0x63617463u, 0x6361746Cu,
      0x63617472u}}, // 'pstb', 'cdfk', 'cafk', 'cdec', 'catc', 'catl', 'catr'
    {"panels/team_instructions",
     {0x74696E74u, 0x63747373u, 0x63667073u, 0x6374746Bu, 0x63746D65u, 0x63747072u, 0x63746F66u, 0x63747A6Du,
      0x63746361u, 0x63746D62u}}, // 'tint', 'ctss', 'cfps', 'cttk', 'ctme', 'ctpr', 'ctof', 'ctzm', 'ctca', 'ctmb'
    {"panels/team_sp_instructions",
     {0x74737074u, 0x6370636Cu, 0x63706372u, 0x6370666Cu, 0x63706672u, 0x6370746Cu,
      0x63707472u}}, // 'tspt', 'cpcl', 'cpcr', 'cpfl', 'cpfr', 'cptl', 'cptr'
    {"panels/set_piece_takers", {0x74656869u, 0x73707474u}},             // 'tehi', 'sptt'
    {"panels/information_dialog", {0x696E6474u, 0x69647362u, 0x696E6470u}}, // 'indt', 'idsb', 'indp'
    {"panels/league stage", {}},
    {"panels/infobar",
     {0x61637473u, 0x616C736Fu, 0x70726576u, 0x6E657874u, 0x636F6E74u, 0x7469636Bu, 0x70696374u, 0x706C6179u,
      0x68746163u, 0x61746163u}}, // 'acts', 'also', 'prev', 'next', 'cont', 'tick', 'pict', 'play', 'htac', 'atac'
    {"panels/progress panel", {0x70726F67u}}, // 'prog'
    {"panels/competition fixtures", {0x66787474u, 0x66787462u, 0x62746E73u}}, // 'fxtt', 'fxtb', 'btns'
    {"panels/competition stage", {}},
    {"panels/non player contract", {0x74797077u, 0x77616777u, 0x73746170u, 0x73746177u, 0x65787077u, 0x73717370u, 0x73717377u, 0x626F6E70u, 0x626F6E77u, 0x636C6170u, 0x636C6177u}}, // 'typw', 'wagw', 'stap', 'staw', 'expw', 'sqsp', 'sqsw', 'bonp', 'bonw', 'clap', 'claw'
    {"panels/non player information", {0x6E726370u}}, // 'nrcp'
    {"panels/non player profile", {0x6E706374u, 0x6E706D74u, 0x6E706674u, 0x6E706662u}}, // 'npct', 'npmt', 'npft', 'npfb'
    {"panels/non player records", {0x6E706974u, 0x6E707374u}}, // 'npit', 'npst'
    {"panels/non player transfer", {0x6E616D70u, 0x6E616D77u, 0x646F6277u, 0x636F6277u, 0x76616C70u, 0x76616C77u, 0x61736B70u, 0x61736B77u, 0x61766C77u, 0x6E617470u, 0x6E617477u, 0x6C6E6777u, 0x696E7470u, 0x696E7477u, 0x6F666670u, 0x6F666677u, 0x66757470u, 0x66757477u, 0x73637470u, 0x73637477u, 0x6D696E70u, 0x6D617870u, 0x756E7270u}}, // 'namp', 'namw', 'dobw', 'cobw', 'valp', 'valw', 'askp', 'askw', 'avlw', 'natp', 'natw', 'lngw', 'intp', 'intw', 'offp', 'offw', 'futp', 'futw', 'sctp', 'sctw', 'minp', 'maxp', 'unrp'
    {"panels/player advanced stats", {0x70737474u}}, // 'pstt'
    {"panels/player availability", {0x696E6A77u, 0x636F6E77u, 0x62616E77u, 0x69696E77u}}, // 'injw', 'conw', 'banw', 'iinw'
    {"panels/player contract", {0x74797077u, 0x77616777u, 0x73746170u, 0x73746177u, 0x65787077u, 0x73717370u, 0x73717377u, 0x626F6E70u, 0x626F6E77u, 0x636C6170u, 0x636C6177u}}, // 'typw', 'wagw', 'stap', 'staw', 'expw', 'sqsp', 'sqsw', 'bonp', 'bonw', 'clap', 'claw'
    {"panels/player happiness", {0x67656E77u, 0x736C6970u, 0x736C6977u, 0x6D616A70u, 0x6D616A77u, 0x6D707270u, 0x6D707277u, 0x70657270u, 0x70657277u, 0x64657370u, 0x64657377u}}, // 'genw', 'slip', 'sliw', 'majp', 'majw', 'mprp', 'mprw', 'perp', 'perw', 'desp', 'desw'
    {"panels/player history", {0x70686374u, 0x70686361u, 0x70686974u, 0x7068696Eu, 0x70686174u, 0x70686163u}}, // 'phct', 'phca', 'phit', 'phin', 'phat', 'phac'
    {"panels/player information", {0x70786672u, 0x70636E74u, 0x7061766Cu, 0x70686170u, 0x70617370u}}, // 'pxfr', 'pcnt', 'pavl', 'phap', 'pasp'
    {"panels/player profile", {0x706C6D74u, 0x706C7074u, 0x706C7474u}},                 // 'plmt', 'plpt', 'pltt'
    {"panels/player stats", {0x70737474u, 0x70736C74u}}, // 'pstt', 'pslt'
    {"panels/player transfer", {0x6E616D70u, 0x6E616D77u, 0x646F6277u, 0x636F6277u, 0x76616C70u, 0x76616C77u, 0x61736B70u, 0x61736B77u, 0x6F666F70u, 0x61766C77u, 0x6E617470u, 0x6E617477u, 0x6C6E6777u, 0x696E7470u, 0x696E7477u, 0x6F666670u, 0x6F666677u, 0x66757470u, 0x66757477u, 0x73637470u, 0x73637477u, 0x6D696E70u, 0x6D617870u, 0x756E7270u}}, // 'namp', 'namw', 'dobw', 'cobw', 'valp', 'valw', 'askp', 'askw', 'ofop', 'avlw', 'natp', 'natw', 'lngw', 'intp', 'intw', 'offp', 'offw', 'futp', 'futw', 'sctp', 'sctw', 'minp', 'maxp', 'unrp'
    {"panels/transfers", {0x74736277u, 0x7473766Du, 0x74727474u, 0x74727462u}}, // 'tsbw', 'tsvm', 'trtt', 'trtb'
    {"panels/title bar", {0x73656374u, 0x73756273u, 0x70726576u, 0x6E657874u, 0x61637473u}}, // 'sect', 'subs', 'prev', 'next', 'acts'
    {"panels/finances",
     {0x67656E72u, 0x73756D66u, 0x696E636Fu, 0x65787065u, 0x73616C61u, 0x666E696Eu, 0x666E676Eu, 0x666E6773u,
      0x666E6963u, 0x666E6578u, 0x666E7773u, 0x666E7767u}}, // 'genr', 'sumf', 'inco', 'expe', 'sala', 'fnin', 'fngn', 'fngs', 'fnic', 'fnex', 'fnws', 'fnwg'
    {"panels/key staff", {0x6D737462u, 0x63737462u, 0x7366766Du}}, // 'mstb', 'cstb', 'sfvm'
    {"panels/squad", {0x73716C73u, 0x7373736Du, 0x73716C74u, 0x706B6D6Eu, 0x706B706Eu, 0x73737374u}}, // 'sqls', 'sssm', 'sqlt', 'pkmn', 'pkpn', 'ssst'
    {"panels/picking", {0x706B6278u}},      // 'pkbx'
    {"panels/picking menu", {0x7465616Du}}, // 'team'
    {"panels/unread news", {0x6E657773u}},                 // 'news'
    {"screens/confidence", {0x62646F70u, 0x62646578u, 0x73706F70u, 0x73706578u}}, // 'bdop', 'bdex', 'spop', 'spex'
    {"screens/contract offer",
     {0x72657175u, 0x62776D70u, 0x73717377u, 0x6A6F6277u, 0x77616777u, 0x666C7470u, 0x666C7477u, 0x74647470u, 0x74647477u, 0x636C6E70u, 0x636C6E77u, 0x736F6670u, 0x736F6677u, 0x626E6278u, 0x61706677u, 0x676C6270u, 0x676C6277u, 0x61736270u, 0x61736277u, 0x63736270u, 0x63736277u, 0x636C6278u, 0x61646377u, 0x636C7370u, 0x726D6377u}}, // 'requ', 'bwmp', 'sqsw', 'jobw', 'wagw', 'fltp', 'fltw', 'tdtp', 'tdtw', 'clnp', 'clnw', 'sofp', 'sofw', 'bnbx', 'apfw', 'glbp', 'glbw', 'asbp', 'asbw', 'csbp', 'csbw', 'clbx', 'adcw', 'clsp', 'rmcw'
    {"screens/transfer offer",
     {0x7476616Cu, 0x636F6D6Du, 0x6F666670u, 0x6F667470u, 0x6F667477u, 0x6E656770u, 0x6E656777u, 0x70756270u, 0x70756277u, 0x66656570u, 0x6665656Cu, 0x66656577u, 0x74647470u, 0x74647477u, 0x6C6E7470u, 0x6C6E746Cu, 0x6C6E7477u, 0x6C656E70u, 0x6C6E7777u, 0x6C657977u, 0x6C656C77u, 0x66757470u, 0x66757477u, 0x77616770u, 0x77616777u, 0x636C6270u, 0x636C6277u, 0x6C6F7070u, 0x70696377u, 0x70617477u, 0x63627277u, 0x636C6175u, 0x6E78736Cu, 0x6E787377u, 0x62626B6Cu, 0x62626B77u, 0x66656573u, 0x6D74686Cu, 0x6D746875u, 0x6D746877u, 0x666D6C6Cu, 0x666D6C75u, 0x666D6C77u, 0x66616C6Cu, 0x66616C75u, 0x66616C77u, 0x666D696Cu, 0x666D6975u, 0x666D6977u, 0x666D676Cu, 0x666D6775u, 0x666D6777u, 0x6670726Cu, 0x66707277u, 0x65786368u, 0x61646577u, 0x6578636Cu, 0x726D6577u, 0x64726674u, 0x61646477u, 0x6472666Cu, 0x726D6477u, 0x636C7562u, 0x636C7374u, 0x61646377u, 0x726D6377u}}, // 'tval', 'comm', 'offp', 'oftp', 'oftw', 'negp', 'negw', 'pubp', 'pubw', 'feep', 'feel', 'feew', 'tdtp', 'tdtw', 'lntp', 'lntl', 'lntw', 'lenp', 'lnww', 'leyw', 'lelw', 'futp', 'futw', 'wagp', 'wagw', 'clbp', 'clbw', 'lopp', 'picw', 'patw', 'cbrw', 'clau', 'nxsl', 'nxsw', 'bbkl', 'bbkw', 'fees', 'mthl', 'mthu', 'mthw', 'fmll', 'fmlu', 'fmlw', 'fall', 'falu', 'falw', 'fmil', 'fmiu', 'fmiw', 'fmgl', 'fmgu', 'fmgw', 'fprl', 'fprw', 'exch', 'adew', 'excl', 'rmew', 'drft', 'addw', 'drfl', 'rmdw', 'club', 'clst', 'adcw', 'rmcw'
    {"screens/award",
     {0x6177706Du, 0x7970616Eu, 0x6D70616Eu, 0x7470616Eu, 0x6E70616Eu, 0x79706374u, 0x79706874u, 0x6D706374u,
      0x74706374u, 0x74706974u}}, // 'awpm', 'ypan', 'mpan', 'tpan', 'npan', 'ypct', 'ypht', 'mpct', 'tpct', 'tpit'
    {"screens/club list", {0x636C7462u, 0x6374626Cu, 0x66696C74u, 0x66696C70u, 0x6E746368u, 0x636F6368u}}, // 'cltb', 'ctbl', 'filt', 'filp', 'ntch', 'coch'
    {"screens/community info", {}},
    {"screens/credits",
     {0x63727362u, 0x63726274u, 0x6367616Du, 0x63776C64u, 0x636D6174u, 0x636D6772u, 0x63736372u, 0x636E6574u,
      0x6374686Bu}}, // 'crsb', 'crbt', 'cgam', 'cwld', 'cmat', 'cmgr', 'cscr', 'cnet', 'cthk'
    {"screens/friendly date", {0x6678706Eu}},             // 'fxpn'
    {"screens/int freindly inst", {0x6C656167u, 0x66696E69u}}, // 'leag', 'fini'
    {"screens/hold talks", {0x67726569u, 0x616D616Eu, 0x72657370u, 0x66696E69u, 0x63616E63u}}, // 'grei', 'aman', 'resp', 'fini', 'canc'
    {"screens/player conflict", {0x67726569u, 0x616D616Eu, 0x72657370u, 0x66696E69u, 0x63616E63u}}, // 'grei', 'aman', 'resp', 'fini', 'canc'
    {"screens/set transfer status",
     {0x76616C75u, 0x73717374u, 0x78667374u, 0x61736B70u, 0x61756170u, 0x61616F66u, 0x61616F61u, 0x72616F66u, 0x72616F62u, 0x6C6F7777u, 0x68696777u, 0x6E6F6E65u}}, // 'valu', 'sqst', 'xfst', 'askp', 'auap', 'aaof', 'aaoa', 'raof', 'raob', 'loww', 'higw', 'none'
    {"screens/transfer speculation", {0x616D616Eu, 0x72657370u, 0x66696E69u, 0x63616E63u}}, // 'aman', 'resp', 'fini', 'canc'
    {"screens/game status", {0x636F6E74u, 0x696E6674u, 0x7461626Cu}}, // 'cont', 'inft', 'tabl'
    {"screens/job_info", {0x66696C74u, 0x6A697462u, 0x6C697374u, 0x66696C70u}}, // 'filt', 'jitb', 'list', 'filp'
    {"screens/transfer_info", {0x66696C74u, 0x7472706Eu, 0x74727477u, 0x66696C70u, 0x6D6F6E74u, 0x76777070u}}, // 'filt', 'trpn', 'trtw', 'filp', 'mont', 'vwpp'
    {"screens/hall of fame", {0x686F6662u, 0x686F666Du, 0x686F6670u, 0x686F6674u}}, // 'hofb', 'hofm', 'hofp', 'hoft'
    {"screens/help", {0x68706272u, 0x68706D75u, 0x68706278u, 0x68707462u}}, // 'hpbr', 'hpmu', 'hpbx', 'hptb'
    {"screens/latest scores", {0x6C736278u, 0x6D6C7370u}}, // 'lsbx', 'mlsp'
    {"screens/tactics",
     {0x70746368u, 0x74736570u, 0x74646D62u, 0x706C7462u, 0x74656970u, 0x74737070u, 0x706C6970u, 0x70737070u, 0x666B6C74u, 0x666B7274u, 0x636F6C74u, 0x636F7274u, 0x74696C74u, 0x74697274u, 0x70656E74u, 0x7669656Du, 0x66696C6Du, 0x73686F6Du, 0x6C706C69u, 0x6C707370u, 0x6C746569u, 0x6C747370u}}, // 'ptch', 'tsep', 'tdmb', 'pltb', 'teip', 'tspp', 'plip', 'pspp', 'fklt', 'fkrt', 'colt', 'cort', 'tilt', 'tirt', 'pent', 'viem', 'film', 'shom', 'lpli', 'lpsp', 'ltei', 'ltsp'
    {"screens/todays fixtures", {0x6366706Eu}},            // 'cfpn'
    {"screens/match",
     {0x636D6966u, 0x636D6E74u, 0x636D7063u, 0x74696D65u, 0x68676C73u, 0x61676C73u, 0x6C73356Du, 0x706E6C73u,
      0x6D706974u, 0x6D747470u, 0x6D746374u, 0x68696C67u, 0x626D696Eu, 0x6D747270u, 0x6D747374u, 0x626D7473u,
      0x68666D73u, 0x61666D73u, 0x6D6C7370u, 0x6D6C7470u, 0x6D617A70u,
      0x6D706462u}}, // 'cmif', 'cmnt', 'cmpc', 'time', 'hgls', 'agls', 'ls5m', 'pnls', 'mpit', 'mttp', 'mtct', 'hilg', 'bmin', 'mtrp', 'mtst', 'bmts', 'hfms', 'afms', 'mlsp', 'mltp', 'mazp', 'mpdb'
    {"panels/match controls", {0x706C6179u, 0x68746163u, 0x61746163u, 0x6C6F6164u, 0x696E6365u}}, // 'play', 'htac', 'atac', 'load', 'ince'
    {"panels/match title bar",
     {0x74656131u, 0x74656132u, 0x68706963u, 0x61706963u, 0x68676C73u, 0x61676C73u,
      0x61676773u}}, // 'tea1', 'tea2', 'hpic', 'apic', 'hgls', 'agls', 'aggs'
    {"screens/league positions", {0x6C707462u, 0x746D7462u, 0x6C706762u, 0x67727068u}}, // 'lptb', 'tmtb', 'lpgb', 'grph'
    {"screens/manager options", {0x6F766172u, 0x6173736Du, 0x73657462u, 0x72767462u, 0x64736362u}}, // 'ovar', 'assm', 'setb', 'rvtb', 'dscb'
    {"screens/news",
     {0x696E6478u, 0x66696C70u, 0x66696C74u, 0x73656C61u, 0x6D617264u, 0x64656C65u, 0x73617665u, 0x6E657875u,
      0x6E657872u, 0x6974636Eu, 0x6E776864u, 0x64617465u, 0x74657874u, 0x73746170u, 0x73746174u,
      0x72657370u}}, // 'indx', 'filp', 'filt', 'sela', 'mard', 'dele', 'save', 'nexu', 'nexr', 'itcn', 'nwhd', 'date', 'text', 'stap', 'stat', 'resp'
    {"screens/notes list", {0x6C697374u, 0x64656C65u, 0x756E646Fu, 0x63616E63u, 0x636F6E66u}}, // 'list', 'dele', 'undo', 'canc', 'conf'
    {"screens/notes",
     {0x73646C62u, 0x68697374u, 0x68736674u, 0x64656C65u, 0x6E746474u, 0x6E747874u, 0x6E6F7465u, 0x63727465u,
      0x63617465u, 0x73647470u, 0x726D6474u, 0x72707472u, 0x63726E74u, 0x756E646Fu, 0x63616E63u,
      0x636F6E66u}}, // 'sdlb', 'hist', 'hsft', 'dele', 'ntdt', 'ntxt', 'note', 'crte', 'cate', 'sdtp', 'rmdt', 'rptr', 'crnt', 'undo', 'canc', 'conf'
    {"screens/person compare", {0x70636C74u, 0x70636174u, 0x70637074u, 0x7063636Du}}, // 'pclt', 'pcat', 'pcpt', 'pccm'
    {"panels/person search panel",
     {0x70737462u, 0x70736272u, 0x7073736Du, 0x5053534Du, 0x5053414Du, 0x7073766Du, 0x7073616Du, 0x7073666Du, 0x7073646Du, 0x70736D74u}}, // 'pstb', 'psbr', 'pssm', 'PSSM', 'PSAM', 'psvm', 'psam', 'psfm', 'psdm', 'psmt'
    {"screens/person search",
     {0x706E6C73u, 0x70737368u, 0x7073706Cu, 0x70737374u, 0x70737363u, 0x70736472u, 0x64727061u, 0x64727074u,
      0x646E6377u, 0x646E7077u, 0x646E6D77u, 0x64617577u, 0x64707377u}},
    // 'pnls', 'pssh', 'pspl', 'psst', 'pssc', 'psdr', 'drpa', 'drpt', 'dncw', 'dnpw', 'dnmw', 'dauw', 'dpsw'
    {"screens/preferences",
     {
      0x7461626Cu, 0x64697370u, 0x6C616E67u, 0x63757272u, 0x77616765u, 0x73617665u, 0x74696D65u, 0x6462737Au,
      0x75737270u, 0x70736E64u, 0x746D7073u, 0x62677063u, 0x66756C6Cu, 0x736B696Eu, 0x736B6174u, 0x736B7665u,
      0x736B6465u, 0x6462706Eu, 0x7376706Eu, 0x63616E63u, 0x636F6E66u, 0x73646566u}}, // 'tabl', 'disp', 'lang', 'curr', 'wage', 'save', 'time', 'dbsz', 'usrp', 'psnd', 'tmps', 'bgpc', 'full', 'skin', 'skat', 'skve', 'skde', 'dbpn', 'svpn', 'canc', 'conf', 'sdef'
    {"screens/setup", {0x7461626Cu, 0x72736C67u}},         // 'tabl', 'rslg'
    {"screens/start new game", {0x6C656167u, 0x736E6770u, 0x68656C70u}}, // 'leag', 'sngp', 'help'
    {"screens/training",
     {0x6F766572u, 0x73636864u, 0x636F6163u, 0x76696577u, 0x6F746C74u, 0x74727462u, 0x63637462u, 0x636F636Fu,
      0x746F7462u, 0x66696C74u, 0x66696C70u, 0x73636870u, 0x73736C74u, 0x63736C74u, 0x63736368u, 0x73746C74u,
      0x7363686Du, 0x64656C65u, 0x73637462u, 0x616C7462u, 0x61647469u, 0x61637464u, 0x636F616Cu, 0x7068796Cu,
      0x6E74626Du, 0x6E74616Du, 0x6E747270u, 0x6E747073u, 0x72657374u, 0x70726573u, 0x72707364u, 0x72706564u,
      0x70737364u, 0x70736564u}}, // 'over', 'schd', 'coac', 'view', 'otlt', 'trtb', 'cctb', 'coco', 'totb', 'filt', 'filp', 'schp', 'sslt', 'cslt', 'csch', 'stlt', 'schm', 'dele', 'sctb', 'altb', 'adti', 'actd', 'coal', 'phyl', 'ntbm', 'ntam', 'ntrp', 'ntps', 'rest', 'pres', 'rpsd', 'rped', 'pssd', 'psed'
    {"screens/training debug",
     {0x62617220u, 0x76696577u, 0x61747472u, 0x66696C74u, 0x636F6368u, 0x65646974u, 0x73636864u,
      0x74727462u}}, // 'bar ', 'view', 'attr', 'filt', 'coch', 'edit', 'schd', 'trtb'
    {"screens/team records",
     {0x706E6C73u, 0x636D7073u, 0x72656373u, 0x6C677073u, 0x61747473u, 0x72657375u, 0x73657173u, 0x706C7273u,
      0x74726E73u}}, // 'pnls', 'cmps', 'recs', 'lgps', 'atts', 'resu', 'seqs', 'plrs', 'trns'
};

class AuthoredData : public testing::Test
{
protected:
    AuthoredData()
        : config("XDG_CONFIG_HOME", (temp.path / "config").string().c_str()),
          runtime("XDG_RUNTIME_DIR", temp.path.string().c_str()),
          program("BW4_PROGRAM_FOLDER", fs::path(BW4_DATA_FOLDER).parent_path().string().c_str())
    {
    }
    void SetUp() override
    {
        forget_xml_caching_state();
        register_toolkit_classes();
        register_widget_classes();
    }
    void TearDown() override
    {
        clear_resources();
        forget_xml_caching_state();
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE config;
    SCOPED_VARIABLE runtime;
    SCOPED_VARIABLE program;
    DATA_CONTROL control;
};

std::string resource_name(const fs::path &file)
{
    return fs::relative(file, BW4_DATA_FOLDER).replace_extension().generic_string();
}

} // namespace

TEST(WidgetClasses, AListEmptiedAtAGamesEndHoldsTheGameClassesAgain)
{
    register_widget_classes();
    const CLASS_INFO_LIST *list = CLASS_INFO_LIST::get_list();
    ASSERT_NE(list, nullptr);
    std::vector<PERSISTANT_CLASS_INFO *> before;
    for (int32_t i = 0; i < list->get_count(); ++i)
        before.push_back(list->get(i));
    const uint32_t codes[] = {BW4_MENUBAR_PANEL::class_code, PLAYER_INFORMATION_PANEL::class_code};
    std::vector<const PERSISTANT_CLASS_INFO *> records;
    for (const uint32_t code : codes)
        records.push_back(CLASS_INFO_LIST::find(code, widget_category));
    // A game's kernel ends with the list; the next registration lists the records again,
    // once however often it runs.
    CLASS_INFO_LIST::delete_list();
    register_widget_classes();
    const int32_t listed = CLASS_INFO_LIST::get_list() ? CLASS_INFO_LIST::get_list()->get_count() : 0;
    register_widget_classes();
    for (size_t k = 0; k < records.size(); ++k) {
        ASSERT_NE(records[k], nullptr);
        EXPECT_EQ(CLASS_INFO_LIST::find(codes[k], widget_category), records[k]);
    }
    EXPECT_GT(listed, 60);
    EXPECT_EQ(CLASS_INFO_LIST::get_list()->get_count(), listed);
    CLASS_INFO_LIST::delete_list();
    for (PERSISTANT_CLASS_INFO *record : before)
        CLASS_INFO_LIST::register_class(record);
}

TEST_F(AuthoredData, EveryLayoutBuildsAndEveryOtherFileReads)
{
    scan_base_folders();
    int32_t layouts = 0;
    int32_t others = 0;
    for (const auto &entry : fs::recursive_directory_iterator(BW4_DATA_FOLDER)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        const std::string name = resource_name(entry.path());
        SYMBOL symbol;
        ASSERT_TRUE(SYMBOL::find_symbol(RAW_STRING(name.c_str()), symbol)) << name;
        const bool layout = name.rfind("screens/", 0) == 0 || name.rfind("panels/", 0) == 0;
        if (!layout) {
            PROPERTY_LIST read;
            read_properties(symbol, read);
            EXPECT_GT(read.get_count(), 0) << name;
            ++others;
            continue;
        }
        ++layouts;
        const PROPERTY_LIST *record = parse_layout(symbol);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_TRUE(record->has_property(0x70726F70u)) << name; // 'prop': the root closed
        for (const auto &size : {std::pair<int16_t, int16_t>{800, 600}, {1024, 768}}) {
            PLAIN_BOX root;
            root.set_rectangle(RECTANGLE(0, 0, size.first, size.second));
            build_container_from_record(symbol, &root);
            const auto ids = looked_up_ids.find(name);
            if (ids == looked_up_ids.end())
                continue;
            for (const uint32_t id : ids->second)
                EXPECT_NE(root.find_child(id), nullptr) << name << " " << id;
        }
    }
    // The skins' descriptions and the defaults at least.
    EXPECT_GE(others, 3);
    EXPECT_EQ(layouts, static_cast<int32_t>(looked_up_ids.size()));
    for (const CAPTURED_REPORT &report : get_captured_reports())
        ADD_FAILURE() << report.caption << ": " << report.body;
}

TEST_F(AuthoredData, AFlaggedRebuildOfALayoutScreenLoadsItsLayoutAgain)
{
    scan_base_folders();
    constexpr uint32_t continue_id = 0x636F6E74u; // 'cont'
    {
        GAME_STATUS_SCREEN screen(0, 0);
        screen.rebuild();
        ASSERT_NE(screen.find_child(continue_id), nullptr);
        screen.add_screen_flags(SCREEN::rebuild_flag);
        screen.update();
        EXPECT_NE(screen.find_child(continue_id), nullptr) << "the emptied properties keep the layout's name";
        EXPECT_TRUE(get_client_game_state().game_open);
        SCREEN::delete_global_panels();
    }
    reset_client_state();
    set_client_tracking(false);
}

TEST_F(AuthoredData, TheSkinsLoadWithTheirParentsAndAreListed)
{
    SKIN_MANAGER &skin = *SKIN_MANAGER::get_instance();
    skin.load_skin(RAW_STRING("modern"), true);
    // Modern's own colour, retro's title font, the defaults' sizes.
    EXPECT_EQ(skin.get_selection_colour().get_value(), 0xFF006A70u);
    EXPECT_EQ(skin.get_text_style(SKIN_MANAGER::title_style).font, 14);
    EXPECT_EQ(skin.title_size(0x200), 10);
    EXPECT_EQ(skin.get_default_control_height(), 22);
    skin.load_skin(RAW_STRING("retro"), true);
    EXPECT_EQ(skin.get_selection_colour().get_value(), 0xFF183878u);

    std::vector<std::string> listed;
    for (int32_t i = 0; i < skin.count_skins() && i < 10; ++i) {
        RAW_STRING folder, display, author, description, version;
        skin.get_skin_info(i, folder, display, author, description, version);
        listed.push_back(std::string(display.get_text()) + " " + version.get_text());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Modern 1.00", "Retro 1.00"}));
    EXPECT_TRUE(get_captured_reports().empty());
}

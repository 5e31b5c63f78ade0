// The game's screens, each entered by the file that defines its class: its id, how its client
// window is built and how the game answers its requests. The screen factory looks screens up
// here, so a new screen is made known in its own file and nowhere else.
#pragma once

#include <cstdint>
#include <vector>

class MESSAGE;
class SCREEN;
struct SELECT_SCREEN_INFO;

class SCREEN_REGISTRY
{
public:
    // Builds the screen from the arguments a message carries, or with its defaults when there
    // is no message; may answer none.
    using CLIENT_FACTORY = SCREEN *(*)(MESSAGE *message);
    // Answers a request of code 0 or above, the message positioned after the request code,
    // once the handling every screen shares has run.
    using SERVER_HANDLER = void (*)(MESSAGE &message, SELECT_SCREEN_INFO &request);

    struct ENTRY
    {
        uint32_t screen_id = 0;
        CLIENT_FACTORY make_client = nullptr;
        // Null for a screen whose requests only the shared handling answers.
        SERVER_HANDLER serve = nullptr;
    };

    // A static object of a screen's own file: constructing it enters the screen while the
    // program starts. An id entered twice keeps its first entry and is listed by `clashes`.
    class ENTERED
    {
    public:
        ENTERED(uint32_t screen_id, CLIENT_FACTORY make_client, SERVER_HANDLER serve = nullptr);
    };

    // The entry of a screen id, or null for an id that names no screen.
    static const ENTRY *find(uint32_t screen_id);
    // Every entered screen id, ascending: the list a test walks to open each screen.
    static std::vector<uint32_t> screen_ids();
    // The ids entered more than once, each as often as it was entered again.
    static std::vector<uint32_t> clashes();
};

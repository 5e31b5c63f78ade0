// A stand-in for the game in the restart test. The first copy asks for a restart in
// its first step; the copy started again writes the arguments it received, each
// followed by a zero byte, and ends at its first step. Both note what happened in
// files of the folder BW4_RESTART_OUTPUT names.
#include "platform/control.h"
#include "platform/host/host.h"
#include "platform/program_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string output_folder;
int argument_count = 0;
char **arguments = nullptr;

void append_to(const char *file, const std::string &text)
{
    FILE *out = std::fopen((output_folder + "/" + file).c_str(), "ab");
    if (!out)
        return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

class RESTARTING_CONTROL : public CONTROL
{
public:
    RESTARTING_CONTROL() : CONTROL("Benchwright 4") {}
    ~RESTARTING_CONTROL() override { append_to("first", "destroyed\n"); }
    bool run_step() override
    {
        append_to("first", "step\n");
        restart_program(this);
        append_to("first", "returned\n");
        return false;
    }
};

class RESTARTED_CONTROL : public CONTROL
{
public:
    RESTARTED_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

CONTROL *build_first()
{
    return new RESTARTING_CONTROL;
}

// Reaching the end of the constructor shows that the first copy let go of the lock.
CONTROL *build_second()
{
    CONTROL *control = new RESTARTED_CONTROL;
    std::string text;
    for (int i = 0; i < argument_count; ++i) {
        text += arguments[i];
        text += '\0';
    }
    append_to("second", text);
    return control;
}

} // namespace

int main(int argc, char **argv)
{
    const char *folder = std::getenv("BW4_RESTART_OUTPUT");
    if (!folder || !*folder)
        return 2;
    output_folder = folder;
    argument_count = argc;
    arguments = argv;
    host::set_message_box_sink(host::write_message_box_to_stderr, nullptr);
    const char *generation = std::getenv("BW4_RESTART_GENERATION");
    if (generation && std::strcmp(generation, "2") == 0)
        return run_program_entry(argc, argv, build_second);
    setenv("BW4_RESTART_GENERATION", "2", 1);
    return run_program_entry(argc, argv, build_first);
}

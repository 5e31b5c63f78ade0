// The application object: one per program, the first base of the kernel.
#pragma once

#include <cstdint>

class CONTROL
{
public:
    explicit CONTROL(const char *application_name);
    virtual ~CONTROL();
    CONTROL(const CONTROL &) = delete;
    CONTROL &operator=(const CONTROL &) = delete;

    // One step of the application; false ends the main loop.
    virtual bool run_step() = 0;

    const char *get_application_name() const { return application_name; }

private:
    char application_name[64];
};

// The program's application object, null before it is built and after it is gone.
CONTROL *get_control();

// An environment variable set for the life of the object, then put back as it was.
#pragma once

#include <cstdlib>
#include <string>

class SCOPED_VARIABLE
{
public:
    // A null value unsets the variable.
    SCOPED_VARIABLE(const char *name, const char *value) : name(name)
    {
        const char *old = std::getenv(name);
        had_value = old != nullptr;
        if (old)
            old_value = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    SCOPED_VARIABLE(const char *name, const std::string &value) : SCOPED_VARIABLE(name, value.c_str()) {}
    ~SCOPED_VARIABLE()
    {
        if (had_value)
            setenv(name.c_str(), old_value.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    SCOPED_VARIABLE(const SCOPED_VARIABLE &) = delete;
    SCOPED_VARIABLE &operator=(const SCOPED_VARIABLE &) = delete;

private:
    std::string name;
    std::string old_value;
    bool had_value = false;
};

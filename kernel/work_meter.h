// Something outside the game that measures a process's work, as the headless driver's
// bench does; the game itself never sets one.
#pragma once

class WORK_METER
{
public:
    virtual ~WORK_METER() = default;
    virtual void begin_work() = 0;
    virtual void end_work() = 0;

    // The work of a scope, measured when there is a meter.
    class SCOPE
    {
    public:
        explicit SCOPE(WORK_METER *meter) : meter(meter)
        {
            if (meter)
                meter->begin_work();
        }
        ~SCOPE()
        {
            if (meter)
                meter->end_work();
        }
        SCOPE(const SCOPE &) = delete;
        SCOPE &operator=(const SCOPE &) = delete;

    private:
        WORK_METER *meter;
    };
};

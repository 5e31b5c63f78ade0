// The base of a continent's club seeding into its continental club competitions; a rule
// group's seeding entry point makes the continent's own kind.
#pragma once

#include <cstdint>

class CONTINENT;
class FIXTURE;

class CONTINENTAL_CUP_SEEDING
{
public:
    // The continent of that unique id; none for -1 or an id the world does not hold.
    explicit CONTINENTAL_CUP_SEEDING(int32_t continent_id);
    virtual ~CONTINENTAL_CUP_SEEDING() = default;
    CONTINENTAL_CUP_SEEDING(const CONTINENTAL_CUP_SEEDING &) = delete;
    CONTINENTAL_CUP_SEEDING &operator=(const CONTINENTAL_CUP_SEEDING &) = delete;

    CONTINENT *get_continent() const { return continent; }
    // A played match's coefficient points; kinds that keep no coefficients ignore it.
    virtual void count_result(const FIXTURE &fixture) {}

private:
    CONTINENT *continent = nullptr;
};

// The state of a form screen's fields: the screen keeps the state it opened with and the
// one the user edits, asks whether they differ, and sends either over its link.
#pragma once

class DATA_STREAM;

class SIMPLE_FORM_STATE
{
public:
    SIMPLE_FORM_STATE() = default;
    SIMPLE_FORM_STATE(const SIMPLE_FORM_STATE &) = delete;
    SIMPLE_FORM_STATE &operator=(const SIMPLE_FORM_STATE &) = delete;
    virtual ~SIMPLE_FORM_STATE() = default;

    virtual bool write(DATA_STREAM &stream) const = 0;
    // False as soon as a field cannot be read.
    virtual bool read(DATA_STREAM &stream) = 0;
    // True when every field equals the other state's; a state of another kind differs.
    virtual bool compare(const SIMPLE_FORM_STATE &other) const = 0;
    // Every field of the other state; nothing from a state of another kind.
    virtual void copy(const SIMPLE_FORM_STATE &other) = 0;
};

// A replacement rule-group library for the tests: it exports one of the two entry
// points its built-in namesake has, with a result the built-in one never gives.
extern "C" __attribute__((visibility("default"))) int eng_get_settings()
{
    return 42;
}

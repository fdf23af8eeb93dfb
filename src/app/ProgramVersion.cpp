/*
 * Joins the two build macros into one line of text, newline included.
 */
#include "app/ProgramVersion.h"

#include "GorvaneVersion.h"

std::string ProgramVersion::Text() {
    return std::string("gorvane ") + GORVANE_VERSION + " (commit " + GORVANE_COMMIT + ")\n";
}

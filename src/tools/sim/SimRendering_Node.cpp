/*
 * Leaves fonts uninstalled and refuses screenshots with a message on standard error.
 */
#include <iostream>

#include "tools/sim/SimRendering.h"

void InstallSimFonts() {}

bool InstallSimScreenshots(HeadlessHost& /*host*/) {
    std::cerr << "plimbo-sim: this build draws no pictures (--render needs the desktop build)\n";
    return false;
}

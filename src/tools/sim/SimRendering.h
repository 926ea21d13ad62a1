// What the simulator draws with: the system's fonts (so that labels measure as in the window)
// and the screenshots of --render. The desktop build has both; the WebAssembly build, which
// checks replays under node, has neither: no game state depends on them.
#pragma once

class HeadlessHost;

// Installs the font finder and the label measure; with none, no font is found.
void InstallSimFonts();
// Lets the host write screenshots; false (said on standard error) where it cannot.
bool InstallSimScreenshots(HeadlessHost& host);

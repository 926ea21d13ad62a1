// The one order in which a game's backends go at exit, for every program that runs the game on
// SDL: the scene's objects first (their sounds still reach the audio, their saves the system),
// then the services they reach, then the window and the fonts.
#pragma once

class SdlAudio;
class SdlHost;
class SdlSystem;

void ShutDownBackends(SdlHost& host, SdlAudio& audio, SdlSystem& system);

/*
 * Passes start-up and sign-out to the shared backend, setting the client up before activating it.
 */
#include "services/GameCenter_Android.h"

#include "platform/gameservices.h"

void GameCenter_Android::Initialize() {
    GameServicesBackend& client = Social();
    client.InitializeClient();
    client.SetDebugLogEnabled(false);
    client.Activate();
}

void GameCenter_Android::LogOut() {
    Social().SignOut();
}

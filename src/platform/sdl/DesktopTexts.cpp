/*
 * Chooses between string literals, so the returned pointers stay valid for the whole run and are
 * not freed; any language but Korean gets English.
 */
#include "platform/sdl/DesktopTexts.h"

const char* DesktopTexts::SaveFailed(SystemLanguage language) {
    return language == SystemLanguage::Korean ? "진행 상황을 저장할 수 없습니다"
                                              : "Progress cannot be saved";
}

const char* DesktopTexts::AlreadyRunning(SystemLanguage language) {
    return language == SystemLanguage::Korean
               ? "PLIMBO가 이미 실행 중입니다. 열려 있는 창에서 계속하세요."
               : "PLIMBO is already running. Carry on in the window that is open.";
}

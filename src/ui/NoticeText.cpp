#include "ui/NoticeText.h"

namespace NoticeText {

std::string NoAddress(SystemLanguage language) {
    return language == SystemLanguage::Korean ? "이 버전에는 연결된 페이지가 없어요"
                                              : "This version has no page to open here";
}

}  // namespace NoticeText

#include "ui/popup/PopUp_Request.h"

#include <algorithm>

#include "look/ColorSet.h"
#include "platform/log.h"
#include "platform/system.h"

void PopUp_Request::Initialize_PopUp() {
    const Prompt& p = prompt();
    ColorPanel(_texture_Wall, _texture_Floor);
    for (UISprite* pill : {_texture_Button_Yes, _texture_Button_Later, _texture_Button_No}) {
        pill->color = ColorSet::_Color_TextOrange();
    }
    _label_Title->color = p.titleColor();
    _label_Comment->color = ColorSet::_Color_TextGray();
    for (UILabel* line : _label_Comment_Lines) {
        line->color = ColorSet::_Color_TextGray();
    }
    for (UILabel* name : {_label_ButtonName_Yes, _label_ButtonName_Later, _label_ButtonName_No}) {
        name->color = ColorSet::_Color_TextWhite();
    }
    _label_Title->text = p.title();
    SetComment(p.comment());
    _label_ButtonName_Yes->text = p.yes();
    _label_ButtonName_Later->text = p.later();
    _label_ButtonName_No->text = p.no();
    SetHandler(_button_Yes, [this] { ButtonResponse_Yes(); });
    SetHandler(_button_Later, [this] { ButtonResponse_Later(); });
    SetHandler(_button_No, [this] { ButtonResponse_No(); });
    Initialize_Request();
}

// Line i of the comment on line label i, centred as a block; lines past the last label join
// the last one.
void PopUp_Request::SetComment(const std::string& comment) {
    _label_Comment->text = comment;
    if (_label_Comment_Lines.empty()) {
        return;
    }
    _label_Comment->alpha = 0.0f;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = comment.find('\n', start);
        if (end == std::string::npos || lines.size() + 1 == _label_Comment_Lines.size()) {
            lines.push_back(comment.substr(start));
            break;
        }
        lines.push_back(comment.substr(start, end - start));
        start = end + 1;
    }
    for (std::string& line : lines) {
        std::replace(line.begin(), line.end(), '\n', ' ');
    }
    const float spacing = 1.25f * static_cast<float>(_label_Comment->fontSize);
    const float top = 0.5f * spacing * static_cast<float>(lines.size() - 1);
    for (size_t i = 0; i < _label_Comment_Lines.size(); ++i) {
        UILabel* label = _label_Comment_Lines[i];
        label->gameObject().SetActive(i < lines.size());
        label->text = i < lines.size() ? lines[i] : std::string();
        label->transform().localPosition =
            Vector3(0.0f, top - spacing * static_cast<float>(i), 0.0f);
    }
}

void PopUp_Request::ButtonResponse_Yes() {
    const Prompt& p = prompt();
    OpenAddress(p.address(), p.owner, p.addressName);
    p.setDone(true);
    Close();
}

void PopUp_Request::ButtonResponse_Later() {
    SetExpiryToTomorrow();
    Close();
}

void PopUp_Request::ButtonResponse_No() {
    prompt().setDone(true);
    Close();
}

void PopUp_Request::Close_ByDeviceButton() {
    SetExpiryToTomorrow();
}

void PopUp_Request::SetExpiryToTomorrow() const {
    prompt().setExpiry(DateTime::Now().AddDays(1));
}

void PopUp_Request::OpenAddress(const AppConfig::Text& address, const std::string& owner,
                                const char* name) {
    if (!address.has_value()) {
        Log::Warning(owner + ": no address for " + name);
        return;
    }
    System::OpenURL(*address);
}

#pragma once

#include <functional>

class QObject;
class QWidget;

// Sets texts now and again whenever the language of the program's texts changes (the "Мова /
// Language" menu): texts() runs at once and on every QEvent::LanguageChange the watched widget
// receives, for as long as the owner lives. For objects that are not widgets themselves (the
// menus' actions) and for widgets built in code.
void FollowLanguage(QWidget* watched, QObject* owner, std::function<void()> texts);

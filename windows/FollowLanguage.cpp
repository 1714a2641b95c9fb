#include "windows/FollowLanguage.h"

#include <QEvent>
#include <QWidget>

namespace {

class LanguageFollower : public QObject {
public:
    LanguageFollower(QObject* owner, std::function<void()> texts)
        : QObject(owner), texts_(std::move(texts)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            texts_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> texts_;
};

} // namespace

void FollowLanguage(QWidget* watched, QObject* owner, std::function<void()> texts) {
    texts();
    watched->installEventFilter(new LanguageFollower(owner, std::move(texts)));
}

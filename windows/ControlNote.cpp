#include "windows/ControlNote.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

ControlNote::ControlNote(QWidget* owner)
    : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), window(owner) {
    setObjectName(QStringLiteral("ControlNote"));
    // As the desktop draws its tooltips: their palette, font, frame and margin.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFrameStyle(QFrame::NoFrame);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setIndent(1);
    setAlignment(Qt::AlignLeft);
    setTextFormat(Qt::AutoText);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    hide();
}

ControlNote::~ControlNote() {
    qApp->removeEventFilter(this);
}

void ControlNote::ShowAt(QWidget* shown, const QString& text) {
    Dismiss();
    if (!shown || text.isEmpty())
        return;
    control = shown;
    setText(text);
    // A long explanation wraps, as a long tooltip does.
    setWordWrap(Qt::mightBeRichText(text));
    adjustSize();
    QPoint at = shown->mapToGlobal(QPoint(0, shown->height() + 2));
    if (const QScreen* screen = shown->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - width())));
        if (at.y() + height() > area.bottom())
            at.setY(shown->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
    }
    move(at);
    qApp->installEventFilter(this);
    show();
}

void ControlNote::Dismiss() {
    qApp->removeEventFilter(this);
    hide();
    control.clear();
}

bool ControlNote::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        Dismiss();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (watched == window)
            Dismiss();
        break;
    default:
        break;
    }
    return false;
}

void ControlNote::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    painter.end();
    QLabel::paintEvent(event);
}

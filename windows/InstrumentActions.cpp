/*
 * Connects an instrument's port to the main window through the menu bar. Readings from the port go
 * to Place(), which writes them into the next empty diameter field, and changes of the connection
 * go to StateChanged(); both report through Say() in the bar's corner. Whether a reading can be
 * asked for is worked out by UpdateRequest() from the port's state and settings, so it has to run
 * after either changes. The settings dialog and this class take turns with the port: the
 * connection is closed before the dialog opens and made again after it.
 */
#include "windows/InstrumentActions.h"

#include "windows/FollowLanguage.h"

#include "core/Calculation.h"
#include "texts/CoreTexts.h"
#include "windows/Colours.h"
#include "windows/InstrumentDialog.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"

#include <QAction>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

namespace {

// InstrumentActionsOf() finds the object by this name, so the constructor must set the same one.
const QString kObjectName = QStringLiteral("InstrumentActions");
// The corner's width: what is left of the menu bar after the menus, at most this much.
constexpr int kStatusWidth = 520;

} // namespace

InstrumentActions::InstrumentActions(MainWindow* window, MainMenu* menu)
    : QObject(window), window_(window), port_(new InstrumentPort(this)) {
    setObjectName(kObjectName);
    QMenuBar* bar = menu->MenuBar();
    settingsAction = new QAction(this);
    settingsAction->setObjectName(QStringLiteral("InstrumentSettingsAction"));
    // Inserted before the help menu's entry, so the menus must already be built.
    bar->insertAction(menu->helpMenu->menuAction(), settingsAction);
    connect(settingsAction, &QAction::triggered, this, &InstrumentActions::ShowSettings);

    requestAction = new QAction(this);
    requestAction->setObjectName(QStringLiteral("InstrumentRequestAction"));
    requestAction->setShortcut(QKeySequence(Qt::Key_F2));
    requestAction->setShortcutContext(Qt::WindowShortcut);
    FollowLanguage(window, this, [this] {
        settingsAction->setText(tr("Прилад…"));
        requestAction->setText(tr("Запит показу (F2)"));
        requestAction->setToolTip(tr("Попросити прилад надіслати показ (F2)"));
    });
    // A window shortcut works only through a widget that has the action. The window itself gets
    // it, so F2 does not depend on the button being visible.
    window->addAction(requestAction);
    connect(requestAction, &QAction::triggered, this, &InstrumentActions::Request);

    // The corner of the menu bar: the message, then the request button.
    auto* corner = new QWidget(bar);
    corner->setObjectName(QStringLiteral("InstrumentCorner"));
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 4, 0);
    statusLabel = new QLabel(corner);
    statusLabel->setObjectName(QStringLiteral("InstrumentStatus"));
    statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fixed, because Say() shortens the text to this label's width.
    statusLabel->setFixedWidth(kStatusWidth);
    // In the menu bar a label would take the buttons' text colour; its own is set by Say().
    statusLabel->setForegroundRole(QPalette::WindowText);
    layout->addWidget(statusLabel);
    requestButton = new QToolButton(corner);
    requestButton->setObjectName(QStringLiteral("InstrumentRequestButton"));
    requestButton->setDefaultAction(requestAction);
    requestButton->setAutoRaise(true);
    // Outside the designed tab order, as the menus are; F2 is its key.
    requestButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(requestButton);
    bar->setCornerWidget(corner, Qt::TopRightCorner);

    // Connected before ConnectAtStart() can open the port, so that its first state and reading are
    // not missed.
    connect(port_, &InstrumentPort::readingReceived, this, &InstrumentActions::Place);
    connect(port_, &InstrumentPort::stateChanged, this, &InstrumentActions::StateChanged);
    UpdateRequest();
}

InstrumentActions::~InstrumentActions() = default;

// Only direct children are searched, which is enough because the constructor makes the window the
// parent.
InstrumentActions* InstrumentActionsOf(MainWindow* window) {
    return window ? window->findChild<InstrumentActions*>(kObjectName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Given settings are kept even when their port is empty; an empty port means no instrument, and
// nothing is connected.
void InstrumentActions::ConnectAtStart(const std::optional<InstrumentSettings>& given) {
    if (given)
        SaveInstrumentSettings(*given);
    const InstrumentSettings settings = given ? *given : LoadInstrumentSettings();
    if (!settings.port.isEmpty())
        port_->Connect(settings);
}

void InstrumentActions::ShowSettings() {
    // While the port is off, the kept settings are shown; otherwise those in use, which may be
    // waiting for an unplugged instrument. This and `wasOn` are read before Disconnect(), after
    // which the state no longer tells what was running.
    const InstrumentSettings before = port_->CurrentState() == InstrumentPort::State::Off
                                          ? LoadInstrumentSettings()
                                          : port_->Settings();
    const bool wasOn = port_->CurrentState() != InstrumentPort::State::Off;
    port_->Disconnect();
    InstrumentDialog dialog(before, window_);
    if (dialog.exec() == QDialog::Accepted) {
        SaveInstrumentSettings(dialog.Settings());
        if (dialog.Settings().port.isEmpty())
            Say(InstrumentPort::NotConnectedText(), false);
        else
            port_->Connect(dialog.Settings());
    } else if (wasOn) {
        // Cancel restores the earlier connection, but does not start one that was off.
        port_->Connect(before);
    }
    UpdateRequest();
}

void InstrumentActions::Request() {
    if (!port_->Request()) {
        // The port only says that nothing was sent. If it is connected, the request text is what
        // was lacking; in any other state it is the connection.
        Say(port_->CurrentState() == InstrumentPort::State::Connected
                ? tr("Запит не надіслано: у налаштуваннях приладу немає тексту запиту")
                : tr("Запит не надіслано: прилад не під'єднано"),
            true);
    }
}

// The refusals are checked before anything is touched, so a reading that cannot be placed leaves
// the fields and the focus as they were.
void InstrumentActions::Place(const InstrumentReading& reading) {
    if (!reading.ok) {
        Say(tr("Показ не записано: %1").arg(CoreTexts::Text(reading.refusal)), true);
        return;
    }
    const QString value = QString::fromStdString(WithDecimalComma(reading.value));
    // Typing goes nowhere while another window waits for an answer.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window_) {
        Say(tr("Показ %1 мм не записано: спершу закрийте вікно «%2»")
                .arg(value, modal->windowTitle()),
            true);
        return;
    }
    const auto edits = window_->partEdits();
    QLineEdit* edit = window_->nextEmptyPartEdit();
    if (!edit) {
        Say(tr("Показ %1 мм не записано: поля D1…D10 заповнені").arg(value), true);
        return;
    }
    // Counted from 0 while the fields are named from D1: the third field gives 2 and is reported
    // as D3.
    const auto next = std::find(edits.begin(), edits.end(), edit) - edits.begin();
    edit->setFocus(Qt::OtherFocusReason);
    edit->deselect();
    // insert() keeps the field's undo history, which setText() would clear. It also replaces
    // selected text, hence the deselect() before it.
    edit->insert(value);
    Say(tr("D%1 ← %2 мм").arg(next + 1).arg(value), false);
}

// The whole text stays in `status_` and the tooltip, since the label may show only its beginning.
// The colour is set each time, or a plain message would stay red after a warning.
void InstrumentActions::Say(const QString& text, bool warning) {
    status_ = text;
    statusLabel->setToolTip(text);
    statusLabel->setText(
        statusLabel->fontMetrics().elidedText(text, Qt::ElideRight, statusLabel->width()));
    SetFontColour(statusLabel,
                  warning ? ToQColor(clRed) : window_->palette().color(QPalette::WindowText));
}

// Waiting is the one state shown as a warning.
void InstrumentActions::StateChanged(InstrumentPort::State state, const QString& message) {
    Say(message, state == InstrumentPort::State::Waiting);
    UpdateRequest();
}

// The button is shown while the port is on and has a request text, but the action works only when
// connected. An unplugged instrument thus leaves the button visible and disabled, and F2 off with
// it.
void InstrumentActions::UpdateRequest() {
    const bool asks =
        port_->CurrentState() != InstrumentPort::State::Off && !port_->Settings().request.isEmpty();
    requestButton->setVisible(asks);
    requestAction->setEnabled(asks && port_->CurrentState() == InstrumentPort::State::Connected);
}

#include "windows/MainMenu.h"

#include "texts/Language.h"
#include "windows/FollowLanguage.h"
#include "windows/InputFileSession.h"

#include <QActionGroup>

#include "core/Version.h"
#include "files/InputLists.h"
#include "windows/LimitsDialog.h"
#include "windows/MainWindow.h"
#include "windows/SavePath.h"
#include "windows/VariantsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The licences, as the package's copyright file gives them: the program's own, then those of
// what it carries and links.
QString Licence() {
    return QCoreApplication::translate(
        "MainMenu",
        "<p>Ліцензія: GNU General Public License версії 3 або (на ваш вибір) будь-якої пізнішої "
        "версії (GPL-3.0-or-later). Це вільна програма: її можна поширювати та змінювати на цих "
        "умовах; вона поширюється без будь-яких гарантій. Повний текст ліцензії — у файлі LICENSE "
        "та на <a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">gnu.org</a>.</p>"
        "<p>Вбудовані шрифти Liberation Sans — SIL Open Font License 1.1; бібліотека Qt — "
        "GNU LGPL 3.</p>");
}

} // namespace

MainMenu::MainMenu(MainWindow* window)
    : QObject(window), window_(window), menuBar_(new QMenuBar(window)),
      session_(new InputFileSession(window, this)) {
    setObjectName(QStringLiteral("MainMenu"));
    menuBar_->setObjectName(QStringLiteral("MainMenuBar"));
    // Always inside the window, never a desktop's global menu: the client area counts on it.
    menuBar_->setNativeMenuBar(false);
    BuildMenus();

    // The designed client area moves down as a whole, below the menu bar; the window grows by the
    // menu bar's height and stays fixed in size.
    const int top = menuBar_->sizeHint().height();
    const QSize client = window->size();
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != menuBar_ && !widget->isWindow())
            widget->move(widget->x(), widget->y() + top);
    }
    menuBar_->setGeometry(0, 0, client.width(), top);
    window->setFixedSize(client.width(), client.height() + top);

    window->installEventFilter(this);
}

int MainMenu::ClientTop() const {
    return menuBar_->height();
}

void MainMenu::BuildMenus() {
    fileMenu = menuBar_->addMenu(QString());
    openAction = fileMenu->addAction(QString(), session_, &InputFileSession::Open);
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu = fileMenu->addMenu(QString());
    fileMenu->addSeparator();
    saveAction = fileMenu->addAction(QString(), session_, &InputFileSession::Save);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = fileMenu->addAction(QString(), session_, &InputFileSession::SaveAs);
    // A class's exercise variants, their answer key and class list.
    fileMenu->addSeparator();
    variantsAction = fileMenu->addAction(QString(), this, [this] {
        VariantsDialog dialog(window_);
        dialog.exec();
    });
    // Further entries (AddFileAction) go in before this separator.
    beforeQuit_ = fileMenu->addSeparator();
    quitAction = fileMenu->addAction(QString(), window_, &QWidget::close);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    editMenu = menuBar_->addMenu(QString());
    limitsAction = editMenu->addAction(QString(), this, &MainMenu::ShowLimits);
    limitsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    helpMenu = menuBar_->addMenu(QString());
    helpAction = helpMenu->addAction(QString(), this, &MainMenu::ShowHelp);
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    aboutAction = helpMenu->addAction(QString(), this, &MainMenu::ShowAbout);

    for (QAction* action :
         {openAction, saveAction, saveAsAction, quitAction, limitsAction, helpAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
    }
    BuildLanguageMenu();
    FollowLanguage(window_, this, [this] {
        fileMenu->setTitle(tr("&Файл"));
        openAction->setText(tr("Відкрити…"));
        recentMenu->setTitle(tr("Недавні файли"));
        saveAction->setText(tr("Зберегти…"));
        saveAsAction->setText(tr("Зберегти як…"));
        variantsAction->setText(tr("Варіанти завдань…"));
        quitAction->setText(tr("Вийти"));
        editMenu->setTitle(tr("&Правка"));
        limitsAction->setText(tr("Межі за позначенням…"));
        helpMenu->setTitle(tr("&Довідка"));
        helpAction->setText(tr("Як користуватися"));
        aboutAction->setText(tr("Про програму"));
        CheckLanguage();
    });
    connect(session_, &InputFileSession::recentFilesChanged, this, &MainMenu::FillRecentMenu);
    FillRecentMenu();
}

void MainMenu::BuildLanguageMenu() {
    // Named in both languages, so that it is found whichever is on; each language by its own name.
    languageMenu = new QMenu(QStringLiteral("Мова / Language"), menuBar_);
    languageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    menuBar_->insertMenu(helpMenu->menuAction(), languageMenu);
    auto* group = new QActionGroup(languageMenu);
    ukrainianAction = languageMenu->addAction(QStringLiteral("Українська"));
    englishAction = languageMenu->addAction(QStringLiteral("English"));
    for (const auto& [action, language] : {std::pair{ukrainianAction, Language::Ukrainian},
                                           std::pair{englishAction, Language::English}}) {
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [language = language] {
            KeepLanguage(language);
            if (language != CurrentLanguage())
                SetLanguage(language);
        });
    }
}

void MainMenu::CheckLanguage() {
    ukrainianAction->setChecked(CurrentLanguage() == Language::Ukrainian);
    englishAction->setChecked(CurrentLanguage() == Language::English);
}

void MainMenu::ShowLimits() {
    LimitsDialog dialog(window_);
    if (dialog.exec() != QDialog::Accepted || !dialog.Limits())
        return;
    window_->setDrawingLimits(*dialog.Limits());
}

void MainMenu::AddFileAction(QAction* action) {
    if (!fileActionsAdded_) {
        fileMenu->insertSeparator(beforeQuit_);
        fileActionsAdded_ = true;
    }
    fileMenu->insertAction(beforeQuit_, action);
}

void MainMenu::FillRecentMenu() {
    recentMenu->clear();
    const QStringList recent = InputFileSession::RecentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString& path = recent.at(i);
        QAction* action = recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (session_->MaybeSave())
                session_->OpenFile(path);
        });
    }
    recentMenu->setEnabled(!recent.isEmpty());
}

QString MainMenu::HelpText() {
    return tr(
        "<h3>Як користуватися</h3>"
        "<ol>"
        "<li>Виберіть вид поверхні й уведіть найменший і найбільший діаметри за кресленням "
        "(D нм, D нб).</li>"
        "<li>Уведіть діаметри пробних деталей D1…D5; прапорцями ввімкніть D6…D10, якщо деталей "
        "більше.</li>"
        "<li>Уведіть ціну поділки c вимірювального інструмента, виберіть спосіб регулювання "
        "положення різального інструмента і, де треба, ціну поділки.</li>"
        "<li>Уведіть ім'я виконавця (поле «Ідентифікаційні дані користувача програми») і натисніть "
        "«Розрахувати». Поля з помилкою "
        "зафарбовуються червоним; червоне поле пояснює, що в ньому не так, під вказівником "
        "миші (пояснення першого з них з'являється одразу після розрахунку). Виправте їх і "
        "натисніть ще раз.</li>"
        "<li>«Якість і точність налагоджування» показує дві умови, «Графічне представлення "
        "результатів» — налагодження на кресленні деталі.</li>"
        "</ol>"
        "<p>Числа можна вводити з комою або крапкою. Будь-яка зміна вхідних даних скасовує "
        "показані результати.</p>"
        "<p><b>Файли.</b> «Файл → Зберегти…» записує вхідні дані (з помилковими текстами "
        "включно) у файл <i>.kelvorn.json</i>; «Відкрити…» заповнює ними поля так, ніби їх "
        "уведено з клавіатури.</p>"
        "<p><b>Межі за позначенням.</b> «Правка → Межі за позначенням…» (Ctrl+L) читає межі так, "
        "як їх дає креслення: позначення поля допуску («40 h11», «25 H7», «40 H7») або "
        "відхилення («40 −0,16», «40 +0,021/−0,005», «40 ±0,05»). Під час уведення діалог "
        "показує вал чи отвір, квалітет, обидва відхилення й обидві межі або пояснює, чому "
        "текст не прочитано. «OK» записує D нм і D нб, ніби їх уведено з клавіатури, а для "
        "позначення ще й вибирає вид поверхні: вал — зовнішня, отвір — внутрішня.</p>"
        "<p><b>Протокол.</b> «Файл → Зберегти протокол (PDF)…» і «Друкувати протокол…» "
        "(Ctrl+P) дають протокол налагодження на аркушах A4: виконавця, верстат, деталь і "
        "примітку, вхідні дані, результати, хід розв'язку, обидві умови, рекомендації, графік "
        "із легендою, Cp і Cpk та рядки для підписів оператора й того, хто перевірив. Протокол "
        "можна зберегти лише після розрахунку.</p>"
        "<p><b>Журнал.</b> «Журнал → Записати налагодження» (Ctrl+J) зберігає розрахунок разом "
        "із верстатом, деталлю (обидва обов'язкові) і приміткою; «Записувати кожен розрахунок» "
        "робить це після кожного розрахунку. «Відкрити журнал…» показує записи, новіші зверху, "
        "з фільтрами за верстатом, деталлю, особою, датами, висновком і станом та графік "
        "зміни розмірів. Кнопки внизу вікна: «Відкрити в головному вікні», «Протокол "
        "запису…», «Звіт за період…» (PDF записів за фільтром), «Вивантажити…» (CSV або JSON "
        "Lines), «Виправити…» (верстат, деталь, примітка), «Відкликати…» (із причиною) та "
        "«Історія…» (хто, коли й що змінив). Нічого не видаляється: відкликаний запис "
        "лишається сірим і перекресленим. «Контрольна карта…» будує карти X̄ і S налагоджень "
        "одного верстата й однієї деталі. «Розташування журналу…»: на цьому комп'ютері або на "
        "сервері.</p>"
        "<p><b>Прилад.</b> «Прилад…» задає послідовний порт цифрового штангенциркуля чи "
        "мікрометра, його швидкість і, якщо прилад відповідає лише на запит, текст запиту; "
        "«Перевірити» показує наступний показ. Кожен показ записується в наступне порожнє "
        "поле D1…D10, ніби його введено з клавіатури, а праворуч у рядку меню видно, куди він "
        "потрапив або чому його не прийнято; F2 просить прилад надіслати показ.</p>"
        "<p><b>Без вікон.</b> <code>kelvorn --batch ФАЙЛ…</code> розраховує файли й виводить "
        "результати; <code>--json</code> виводить їх як JSON, <code>--chart ГРАФІК.png</code> "
        "записує графік. Докладніше: <code>kelvorn --help</code>.</p>");
}

QString MainMenu::AboutText() {
    return tr("<h3>%1 %2</h3>"
              "<p>Налагодження токарного верстата за пробними деталями: допуск на "
              "налагодження, налагоджувальний розмір, перевірка якості й точності "
              "налагодження.</p>"
              "%3"
              "<p>Qt %4.</p>")
        .arg(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramVersion), Licence(),
             QString::fromLatin1(qVersion()));
}

void MainMenu::ShowHelp() {
    QDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("HelpDialog"));
    dialog.setWindowTitle(tr("%1. Як користуватися").arg(QString::fromLatin1(kProgramName)));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QTextBrowser(&dialog);
    text->setHtml(HelpText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрити"));
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(520, 420);
    dialog.exec();
}

void MainMenu::ShowAbout() {
    QMessageBox box(QMessageBox::Information, tr("Про програму"), AboutText(), QMessageBox::Ok,
                    window_);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && !session_->MaybeSave()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

MainMenu* MainMenuOf(MainWindow* window) {
    return window ? window->findChild<MainMenu*>(QStringLiteral("MainMenu"),
                                                 Qt::FindDirectChildrenOnly)
                  : nullptr;
}

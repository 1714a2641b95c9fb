#include "windows/JournalWindow.h"
#include "chart/Palette.h"

#include "chart/ChartStyle.h"
#include "texts/Terms.h"
#include "windows/FollowLanguage.h"

#include "windows/ControlChartView.h"

#include "core/InputMessages.h"
#include "core/Numbers.h"
#include "core/Version.h"
#include "documents/PeriodReport.h"
#include "documents/Protocol.h"
#include "journal/JournalExport.h"
#include "windows/JournalAmendments.h"
#include "windows/JournalModel.h"
#include "windows/SavePath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The first choice of every filter list: no condition.
QString AllText() {
    return QCoreApplication::translate("JournalWindow", "усі");
}

QComboBox* FilterList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(12);
    combo->lineEdit()->setPlaceholderText(AllText());
    // Choosing "усі" empties the text (which then shows "усі" in grey), before the filter is
    // applied.
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int index) {
        if (index == 0)
            combo->clearEditText();
    });
    return combo;
}

// Keeps what the user typed while the list's items are replaced.
void FillList(QComboBox* combo, const QStringList& items) {
    const QString text = combo->currentText();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(AllText());
    combo->addItems(items);
    combo->setEditText(text);
}

} // namespace

TrendView::TrendView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrendView"));
    setMinimumHeight(220);
    setAutoFillBackground(true);
    setMouseTracking(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TrendView::SetPoints(std::vector<TrendPoint> points) {
    model_ = MakeTrendModel(std::move(points));
    update();
}

QRectF TrendView::ChartArea() const {
    return QRectF(rect()).adjusted(6, 4, -6, -4);
}

QPoint TrendView::PointPlace(int k) const {
    return TrendChart(model_, ChartArea(), QFontMetricsF(font()), QLocale().decimalPoint())
        .Place(k)
        .toPoint();
}

int TrendView::PointAt(const QPoint& at) const {
    return TrendChart(model_, ChartArea(), QFontMetricsF(font()), QLocale().decimalPoint())
        .PointAt(at, 6);
}

QString TrendView::Tooltip(const TrendPoint& p) {
    const std::string sep = QLocale().decimalPoint().toStdString();
    const auto number = [&](double value) {
        return QString::fromStdString(FormatFixed(value, 3, sep))
            .replace(QLatin1Char('-'), kMinusSign);
    };
    return tr("%1\nВерстат: %2\nДеталь: %3\nD̄ = %4 мм, D налаг = %5 мм, "
              "D̄ − D налаг = %6 мм\nЯкість: %7; точність: %8")
        .arg(p.when.toString(QStringLiteral("dd.MM.yyyy HH:mm")), p.machine, p.part, number(p.dSer),
             number(p.dNalag), number(p.dSer - p.dNalag), QualityWord(p.qualityPass),
             AccuracyWord(p.accuracyPass));
}

bool TrendView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int k = PointAt(help->pos());
        if (k >= 0)
            QToolTip::showText(help->globalPos(), Tooltip(Points()[size_t(k)]), this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const int k = PointAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        setCursor(k >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QWidget::event(event);
}

void TrendView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int k = PointAt(event->position().toPoint());
        if (k >= 0)
            emit RecordClicked(Points()[size_t(k)].id);
    }
    QWidget::mouseReleaseEvent(event);
}

void TrendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TrendChart(model_, ChartArea(), QFontMetricsF(font()), QLocale().decimalPoint()).Paint(painter);
}

JournalWindow::~JournalWindow() {
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

JournalWindow::JournalWindow(Journal* journal, std::function<void(const InputFileData&)> openInputs,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(journal), openInputs_(std::move(openInputs)) {
    setObjectName(QStringLiteral("JournalWindow"));
    resize(1080, 720);

    auto* layout = new QVBoxLayout(this);
    CreateFilters(layout);
    CreateTable(layout);
    CreateButtons(layout);
    // Every text here follows the language of the program, the filters and the records kept.
    FollowLanguage(this, this, [this] { RetranslateUi(); });
    ConnectSignals();
    Refresh();
}

void JournalWindow::CreateFilters(QVBoxLayout* layout) {
    auto* filters = new QGridLayout;
    machine = FilterList(this, QStringLiteral("MachineFilter"));
    part = FilterList(this, QStringLiteral("PartFilter"));
    person = FilterList(this, QStringLiteral("PersonFilter"));
    verdict = new QComboBox(this);
    verdict->setObjectName(QStringLiteral("VerdictFilter"));
    verdict->addItems(QStringList(5, QString()));
    fromOn = new QCheckBox(this);
    toOn = new QCheckBox(this);
    from = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    to = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* date : {from, to}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        date->setEnabled(false);
    }
    machineLabel_ = new QLabel(this);
    partLabel_ = new QLabel(this);
    personLabel_ = new QLabel(this);
    verdictLabel_ = new QLabel(this);
    withdrawalLabel_ = new QLabel(this);
    filters->addWidget(machineLabel_, 0, 0);
    filters->addWidget(machine, 1, 0);
    filters->addWidget(partLabel_, 0, 1);
    filters->addWidget(part, 1, 1);
    filters->addWidget(personLabel_, 0, 2);
    filters->addWidget(person, 1, 2);
    filters->addWidget(fromOn, 0, 3);
    filters->addWidget(from, 1, 3);
    filters->addWidget(toOn, 0, 4);
    filters->addWidget(to, 1, 4);
    filters->addWidget(verdictLabel_, 0, 5);
    filters->addWidget(verdict, 1, 5);
    withdrawal = new QComboBox(this);
    withdrawal->setObjectName(QStringLiteral("WithdrawalFilter"));
    withdrawal->addItems(QStringList(3, QString()));
    filters->addWidget(withdrawalLabel_, 0, 6);
    filters->addWidget(withdrawal, 1, 6);
    count = new QLabel(this);
    count->setObjectName(QStringLiteral("RecordCount"));
    filters->addWidget(count, 1, 7);
    filters->setColumnStretch(7, 1);
    layout->addLayout(filters);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("JournalStatus"));
    status->setWordWrap(true);
    status->setStyleSheet(QStringLiteral("color: rgb(176, 88, 0);"));
    status->hide();
    layout->addWidget(status);
}

void JournalWindow::CreateTable(QVBoxLayout* layout) {
    model_ = new JournalModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("JournalTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {120, 110, 110, 130, 60, 60, 65, 70, 80, 130, 60};
    for (int c = 0; c < JournalModel::ColumnCount; ++c)
        table_->setColumnWidth(c, widths[c]);
    trend_ = new TrendView(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(trend_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
}

void JournalWindow::CreateButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    openButton = new QPushButton(this);
    protocolButton = new QPushButton(this);
    reportButton = new QPushButton(this);
    exportButton = new QPushButton(this);
    closeButton_ = new QPushButton(this);
    for (QPushButton* b : {openButton, protocolButton, reportButton, exportButton})
        buttons->addWidget(b);
    AddControlChartButton(buttons);
    buttons->addSpacing(12);
    correctButton = new QPushButton(this);
    withdrawButton = new QPushButton(this);
    historyButton = new QPushButton(this);
    correctButton->setObjectName(QStringLiteral("CorrectButton"));
    withdrawButton->setObjectName(QStringLiteral("WithdrawButton"));
    historyButton->setObjectName(QStringLiteral("HistoryButton"));
    for (QPushButton* b : {correctButton, withdrawButton, historyButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
}

void JournalWindow::RetranslateUi() {
    setWindowTitle(tr("Журнал налагоджень"));
    for (QComboBox* list : {machine, part, person}) {
        list->lineEdit()->setPlaceholderText(AllText());
        // What the user typed stays.
        const QString typed = list->currentText();
        const QSignalBlocker block(list);
        if (list->count() > 0)
            list->setItemText(0, AllText());
        list->setEditText(typed);
    }
    const QStringList verdicts{AllText(), tr("якісне і точне"), tr("не якісне"),
                               tr("точність не достатня"), tr("з будь-якою вадою")};
    for (int i = 0; i < verdicts.size(); ++i)
        verdict->setItemText(i, verdicts[i]);
    const QStringList states{AllText(), tr("чинні"), tr("відкликані")};
    for (int i = 0; i < states.size(); ++i)
        withdrawal->setItemText(i, states[i]);
    fromOn->setText(tr("Від"));
    toOn->setText(tr("До"));
    machineLabel_->setText(Terms::Text(Term::Machine));
    partLabel_->setText(Terms::Text(Term::Part));
    personLabel_->setText(Terms::Text(Term::Person));
    verdictLabel_->setText(tr("Висновок"));
    withdrawalLabel_->setText(tr("Стан"));
    openButton->setText(tr("Відкрити в головному вікні"));
    protocolButton->setText(tr("Протокол запису…"));
    reportButton->setText(tr("Звіт за період…"));
    exportButton->setText(tr("Вивантажити…"));
    closeButton_->setText(tr("Закрити"));
    correctButton->setText(tr("Виправити…"));
    withdrawButton->setText(tr("Відкликати…"));
    historyButton->setText(tr("Історія…"));
    emit model_->headerDataChanged(Qt::Horizontal, 0, JournalModel::ColumnCount - 1);
    ShowCount();
}

void JournalWindow::ConnectSignals() {
    typing_ = new QTimer(this);
    typing_->setSingleShot(true);
    typing_->setInterval(250);
    connect(typing_, &QTimer::timeout, this, &JournalWindow::ApplyFilter);
    trendLater_ = new QTimer(this);
    trendLater_->setSingleShot(true);
    trendLater_->setInterval(0);
    connect(trendLater_, &QTimer::timeout, this, [this] { trend_->SetPoints(TrendPoints()); });
    for (QComboBox* combo : {machine, part, person}) {
        connect(combo, &QComboBox::editTextChanged, typing_, qOverload<>(&QTimer::start));
        connect(combo, &QComboBox::activated, this, &JournalWindow::ApplyFilter);
    }
    connect(verdict, &QComboBox::currentIndexChanged, this, &JournalWindow::ApplyFilter);
    connect(withdrawal, &QComboBox::currentIndexChanged, this, &JournalWindow::ApplyFilter);
    connect(correctButton, &QPushButton::clicked, this, &JournalWindow::CorrectSelected);
    connect(withdrawButton, &QPushButton::clicked, this, &JournalWindow::WithdrawSelected);
    connect(historyButton, &QPushButton::clicked, this, &JournalWindow::ShowSelectedHistory);
    connect(fromOn, &QCheckBox::toggled, from, &QWidget::setEnabled);
    connect(toOn, &QCheckBox::toggled, to, &QWidget::setEnabled);
    for (QCheckBox* box : {fromOn, toOn})
        connect(box, &QCheckBox::toggled, this, &JournalWindow::ApplyFilter);
    for (QDateEdit* date : {from, to})
        connect(date, &QDateEdit::dateChanged, this, &JournalWindow::ApplyFilter);
    connect(trend_, &TrendView::RecordClicked, this, &JournalWindow::SelectRecord);
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(openButton, &QPushButton::clicked, this, &JournalWindow::OpenSelected);
    connect(protocolButton, &QPushButton::clicked, this, &JournalWindow::SaveProtocol);
    connect(reportButton, &QPushButton::clicked, this, &JournalWindow::SavePeriodReport);
    connect(exportButton, &QPushButton::clicked, this, &JournalWindow::Export);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void JournalWindow::Refresh() {
    if (journal_->Location().kind == JournalLocation::Server) {
        // What waits is sent when the server is connected; otherwise it is reached in the
        // background and the status says so, while the window shows this computer's records.
        const BusyCursor busy;
        journal_->SendPending();
    }
    JournalDatabase& db = journal_->Reader();
    const QString state = journal_->Status();
    status->setText(state);
    status->setVisible(!state.isEmpty());
    if (db.IsReady()) {
        FillList(machine, db.Distinct(QStringLiteral("machine")));
        FillList(part, db.Distinct(QStringLiteral("part")));
        FillList(person, db.Distinct(QStringLiteral("person")));
    }
    model_->SetDatabase(db.IsReady() ? &db : nullptr);
    ApplyFilter();
}

JournalFilter JournalWindow::CurrentFilter() const {
    JournalFilter f;
    f.machine = machine->currentText().trimmed();
    f.part = part->currentText().trimmed();
    f.person = person->currentText().trimmed();
    if (fromOn->isChecked())
        f.fromMs = QDateTime(from->date(), QTime(0, 0)).toMSecsSinceEpoch();
    if (toOn->isChecked())
        f.toMs = QDateTime(to->date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    f.verdict = JournalFilter::Verdict(verdict->currentIndex());
    f.withdrawal = JournalFilter::Withdrawal(withdrawal->currentIndex());
    return f;
}

void JournalWindow::ShowCount() {
    count->setText(Terms::RecordCount(model_->Total()));
}

void JournalWindow::ApplyFilter() {
    typing_->stop();
    model_->SetFilter(CurrentFilter());
    ShowCount();
    trendLater_->start();
    const bool any = model_->rowCount() > 0;
    for (QPushButton* b : {openButton, protocolButton, reportButton, exportButton})
        b->setEnabled(any);
    for (QPushButton* b : {correctButton, withdrawButton, historyButton})
        b->setEnabled(any);
}

std::vector<TrendPoint> JournalWindow::TrendPoints() {
    std::vector<TrendPoint> points;
    JournalDatabase& db = journal_->Reader();
    if (!db.IsReady())
        return points;
    const QList<JournalRecord> records = db.Page(model_->Filter(), kTrendRecords);
    points.reserve(size_t(records.size()));
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        points.push_back(TrendPointOf(*it));
    return points;
}

bool JournalWindow::SelectRecord(const QString& id) {
    for (int row = 0;; ++row) {
        if (row >= model_->rowCount()) {
            if (!model_->canFetchMore({}))
                return false;
            model_->fetchMore({});
            if (row >= model_->rowCount())
                return false;
        }
        if (model_->At(row).id == id) {
            table_->selectRow(row);
            table_->scrollTo(model_->index(row, 0));
            return true;
        }
    }
}

int JournalWindow::SelectedRow() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? (model_->rowCount() > 0 ? 0 : -1) : rows.first().row();
}

void JournalWindow::Warn(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramName), message,
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("JournalMessageBox"));
    box.exec();
}

// The control chart of the current filter, in a window of its own.
void JournalWindow::AddControlChartButton(QHBoxLayout* buttons) {
    controlChartButton = new QPushButton(this);
    controlChartButton->setObjectName(QStringLiteral("ControlChartButton"));
    FollowLanguage(this, controlChartButton,
                   [this] { controlChartButton->setText(tr("Контрольна карта…")); });
    buttons->addWidget(controlChartButton);
    connect(controlChartButton, &QPushButton::clicked, this, [this] { OpenControlChart(); });
}

ControlChartView* JournalWindow::OpenControlChart() {
    auto* view = new ControlChartView(
        journal_, CurrentFilter(),
        [this](const QString& id) {
            const std::optional<JournalRecord> record = journal_->Reader().Find(id);
            if (!record) {
                Warn(tr("Запис не вдається прочитати з журналу."));
                return;
            }
            const InputFileRead read =
                ParseInputFile(record->inputs, Terms::Text(Term::JournalRecord));
            if (!read.ok)
                Warn(read.message);
            else if (openInputs_)
                openInputs_(read.data);
        },
        this);
    view->show();
    return view;
}

void JournalWindow::OpenRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    const std::optional<JournalRecord> record = journal_->Reader().Find(model_->At(row).id);
    if (!record) {
        Warn(tr("Запис не вдається прочитати з журналу."));
        return;
    }
    const InputFileRead read = ParseInputFile(record->inputs, Terms::Text(Term::JournalRecord));
    if (!read.ok) {
        Warn(read.message);
        return;
    }
    if (openInputs_)
        openInputs_(read.data);
}

void JournalWindow::OpenSelected() {
    OpenRow(SelectedRow());
}

bool JournalWindow::WriteRecordProtocol(int row, const QString& path) {
    if (row < 0 || row >= model_->rowCount())
        return false;
    const std::optional<JournalRecord> record = journal_->Reader().Find(model_->At(row).id);
    QString error;
    const Report report =
        record ? RecordReport(*record, QLocale().decimalPoint(), &error) : Report();
    if (!report.complete) {
        Warn(error.isEmpty() ? tr("Запис не вдається прочитати з журналу.") : error);
        return false;
    }
    ProtocolInfo info{record->LocalTime(), QString()};
    info.machine = record->machine;
    info.part = record->part;
    info.note = record->note;
    if (record->withdrawn)
        info.withdrawal = record->withdrawnReason;
    if (!WriteProtocolPdf(report, info, path, &error)) {
        Warn(error);
        return false;
    }
    return true;
}

void JournalWindow::SaveProtocol() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    SaveThroughDialog(this, tr("Протокол запису"), QStringLiteral("RecordProtocolDialog"),
                      ProtocolFileName(), {PdfKind()},
                      [this, row](const QString& path) { return WriteRecordProtocol(row, path); });
}

QString JournalWindow::FilterDescription() const {
    QStringList parts;
    const JournalFilter f = CurrentFilter();
    // A typed text as the report shows it: an overlong one cut to its start and "…".
    const auto shown = [](const QString& text) {
        return QString::fromStdString(
            ShortenedText(text.toStdString(), kDocumentFieldMaxCharacters));
    };
    if (!f.machine.isEmpty())
        parts.append(Terms::MachineNamed(shown(f.machine)));
    if (!f.part.isEmpty())
        parts.append(Terms::PartNamed(shown(f.part)));
    if (!f.person.isEmpty())
        parts.append(tr("особа «%1»").arg(shown(f.person)));
    if (f.verdict != JournalFilter::AnyVerdict)
        parts.append(tr("висновок: %1").arg(verdict->currentText()));
    if (f.withdrawal != JournalFilter::WithWithdrawn)
        parts.append(tr("стан: %1").arg(withdrawal->currentText()));
    return parts.isEmpty() ? tr("без обмежень") : parts.join(QStringLiteral(", "));
}

QString JournalWindow::PeriodDescription(const QList<JournalRecord>& records) const {
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (fromOn->isChecked() && toOn->isChecked())
        return tr("від %1 до %2 включно")
            .arg(from->date().toString(format), to->date().toString(format));
    if (fromOn->isChecked())
        return tr("від %1").arg(from->date().toString(format));
    if (toOn->isChecked())
        return tr("до %1 включно").arg(to->date().toString(format));
    if (records.isEmpty())
        return tr("усі записи");
    // The records are newest first: the span they cover.
    return tr("усі записи (з %1 по %2)")
        .arg(records.last().LocalTime().toString(format),
             records.first().LocalTime().toString(format));
}

bool JournalWindow::WritePeriodReport(const QString& path) {
    JournalDatabase& db = journal_->Reader();
    const JournalFilter filter = CurrentFilter();
    PeriodReportData report;
    report.total = db.Count(filter);
    report.records = db.Page(filter, kTrendRecords);
    report.period = PeriodDescription(report.records);
    report.filter = FilterDescription();
    report.made = QDateTime::currentDateTime();
    report.decimalSeparator = QLocale().decimalPoint();
    for (int c = 0; c < JournalModel::ColumnCount; ++c) {
        report.headers.append(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        if ((c >= JournalModel::DNm && c <= JournalModel::DNalag) || c == JournalModel::Delta)
            report.rightAligned.append(c);
    }
    for (const JournalRecord& r : report.records) {
        std::vector<PeriodReportCell> row;
        for (int c = 0; c < JournalModel::ColumnCount; ++c) {
            PeriodReportCell cell{
                QString::fromStdString(
                    ShortenedText(JournalModel::Text(r, c, report.decimalSeparator).toStdString(),
                                  kDocumentFieldMaxCharacters)),
                Qt::black};
            if (c == JournalModel::Quality || c == JournalModel::Accuracy) {
                const Rgb rgb =
                    VerdictColour(c == JournalModel::Quality ? r.qualityPass : r.accuracyPass);
                cell.colour = QColor(rgb.r, rgb.g, rgb.b);
            }
            row.push_back(cell);
        }
        report.rows.push_back(std::move(row));
    }
    std::vector<PeriodReportSection> sections = PeriodReportSections();
    // The control chart of the filter, when it names one machine and one part.
    if (std::optional<PeriodReportSection> control = ControlChartReportSection(db, filter))
        sections.push_back(std::move(*control));
    QString error;
    if (!WritePeriodReportPdf(path, report, &error, sections)) {
        Warn(error);
        return false;
    }
    return true;
}

void JournalWindow::SavePeriodReport() {
    SaveThroughDialog(this, tr("Звіт за період"), QStringLiteral("PeriodReportDialog"),
                      tr("звіт.pdf"), {PdfKind()},
                      [this](const QString& path) { return WritePeriodReport(path); });
}

bool JournalWindow::ExportTo(const QString& path) {
    QString error;
    if (ExportJournal(journal_->Reader(), CurrentFilter(), path, &error) < 0) {
        Warn(error);
        return false;
    }
    return true;
}

void JournalWindow::Export() {
    SaveThroughDialog(this, tr("Вивантажити записи"), QStringLiteral("ExportDialog"),
                      tr("журнал.csv"),
                      {{tr("Таблиця CSV (*.csv)"), QStringLiteral("csv")},
                       {QStringLiteral("JSON Lines (*.jsonl)"), QStringLiteral("jsonl")}},
                      [this](const QString& path) { return ExportTo(path); });
}

JournalDatabase* JournalWindow::AmendableSelected(JournalRecord* record) {
    const int row = SelectedRow();
    if (row < 0)
        return nullptr;
    QString why;
    JournalDatabase* db = journal_->Amendable(&why);
    if (!db) {
        Warn(why);
        return nullptr;
    }
    const std::optional<JournalRecord> found = db->Find(model_->At(row).id);
    if (!found) {
        Warn(tr("Запис не вдається прочитати з журналу."));
        return nullptr;
    }
    *record = *found;
    return db;
}

void JournalWindow::CorrectSelected() {
    JournalRecord record;
    JournalDatabase* db = AmendableSelected(&record);
    if (db && AskCorrection(this, *db, record))
        Refresh();
}

void JournalWindow::WithdrawSelected() {
    JournalRecord record;
    JournalDatabase* db = AmendableSelected(&record);
    if (!db)
        return;
    if (record.withdrawn) {
        Warn(tr("Запис уже відкликано: %1").arg(record.withdrawnReason));
        return;
    }
    if (AskWithdrawal(this, *db, record))
        Refresh();
}

void JournalWindow::ShowSelectedHistory() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    JournalDatabase& db = journal_->Reader();
    const std::optional<JournalRecord> record = db.Find(model_->At(row).id);
    if (!record) {
        Warn(tr("Запис не вдається прочитати з журналу."));
        return;
    }
    ShowHistory(this, *record, db.History(record->id));
}

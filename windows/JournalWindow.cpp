#include "windows/JournalWindow.h"

#include "core/InputMessages.h"
#include "core/Version.h"
#include "documents/Protocol.h"
#include "journal/JournalExport.h"
#include "windows/JournalAmendments.h"
#include "windows/JournalModel.h"
#include "windows/SavePath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The first choice of every filter list: no condition.
const QString kAll = QStringLiteral("усі");

QComboBox* FilterList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(12);
    combo->lineEdit()->setPlaceholderText(kAll);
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
    combo->addItem(kAll);
    combo->addItems(items);
    combo->setEditText(text);
}

QString Documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

TrendView::TrendView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrendView"));
    setMinimumHeight(220);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TrendView::SetPoints(std::vector<TrendPoint> points) {
    points_ = std::move(points);
    update();
}

void TrendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTrend(painter, QRectF(rect()).adjusted(6, 4, -6, -4), points_, QLocale().decimalPoint());
}

JournalWindow::JournalWindow(Journal* journal, std::function<void(const InputFileData&)> openInputs,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(journal), openInputs_(std::move(openInputs)) {
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(QStringLiteral("Журнал налагоджень"));
    resize(1080, 720);

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QGridLayout;
    machine = FilterList(this, QStringLiteral("MachineFilter"));
    part = FilterList(this, QStringLiteral("PartFilter"));
    person = FilterList(this, QStringLiteral("PersonFilter"));
    verdict = new QComboBox(this);
    verdict->setObjectName(QStringLiteral("VerdictFilter"));
    verdict->addItems({kAll, QStringLiteral("якісне і точне"), QStringLiteral("не якісне"),
                       QStringLiteral("точність не достатня"),
                       QStringLiteral("з будь-якою вадою")});
    fromOn = new QCheckBox(QStringLiteral("Від"), this);
    toOn = new QCheckBox(QStringLiteral("До"), this);
    from = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    to = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* date : {from, to}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        date->setEnabled(false);
    }
    filters->addWidget(new QLabel(QStringLiteral("Верстат"), this), 0, 0);
    filters->addWidget(machine, 1, 0);
    filters->addWidget(new QLabel(QStringLiteral("Деталь"), this), 0, 1);
    filters->addWidget(part, 1, 1);
    filters->addWidget(new QLabel(QStringLiteral("Особа"), this), 0, 2);
    filters->addWidget(person, 1, 2);
    filters->addWidget(fromOn, 0, 3);
    filters->addWidget(from, 1, 3);
    filters->addWidget(toOn, 0, 4);
    filters->addWidget(to, 1, 4);
    filters->addWidget(new QLabel(QStringLiteral("Висновок"), this), 0, 5);
    filters->addWidget(verdict, 1, 5);
    withdrawal = new QComboBox(this);
    withdrawal->setObjectName(QStringLiteral("WithdrawalFilter"));
    withdrawal->addItems({kAll, QStringLiteral("чинні"), QStringLiteral("відкликані")});
    filters->addWidget(new QLabel(QStringLiteral("Стан"), this), 0, 6);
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

    auto* buttons = new QHBoxLayout;
    openButton = new QPushButton(QStringLiteral("Відкрити в головному вікні"), this);
    protocolButton = new QPushButton(QStringLiteral("Протокол запису…"), this);
    reportButton = new QPushButton(QStringLiteral("Звіт за період…"), this);
    exportButton = new QPushButton(QStringLiteral("Вивантажити…"), this);
    auto* close = new QPushButton(QStringLiteral("Закрити"), this);
    for (QPushButton* b : {openButton, protocolButton, reportButton, exportButton})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    correctButton = new QPushButton(QStringLiteral("Виправити…"), this);
    withdrawButton = new QPushButton(QStringLiteral("Відкликати…"), this);
    historyButton = new QPushButton(QStringLiteral("Історія…"), this);
    correctButton->setObjectName(QStringLiteral("CorrectButton"));
    withdrawButton->setObjectName(QStringLiteral("WithdrawButton"));
    historyButton->setObjectName(QStringLiteral("HistoryButton"));
    for (QPushButton* b : {correctButton, withdrawButton, historyButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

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
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(openButton, &QPushButton::clicked, this, &JournalWindow::OpenSelected);
    connect(protocolButton, &QPushButton::clicked, this, &JournalWindow::SaveProtocol);
    connect(reportButton, &QPushButton::clicked, this, &JournalWindow::SavePeriodReport);
    connect(exportButton, &QPushButton::clicked, this, &JournalWindow::Export);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    Refresh();
}

void JournalWindow::Refresh() {
    journal_->SendPending();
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

void JournalWindow::ApplyFilter() {
    typing_->stop();
    model_->SetFilter(CurrentFilter());
    count->setText(QStringLiteral("Записів: %1").arg(model_->Total()));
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
        points.push_back(
            {it->LocalTime(), it->dSer, it->dNalag, it->dNm, it->dNb, it->qualityPass});
    return points;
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

void JournalWindow::OpenRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    const std::optional<JournalRecord> record = journal_->Reader().Find(model_->At(row).id);
    if (!record) {
        Warn(QStringLiteral("Запис не вдається прочитати з журналу."));
        return;
    }
    const InputFileRead read = ParseInputFile(record->inputs, QStringLiteral("запис журналу"));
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
        Warn(error.isEmpty() ? QStringLiteral("Запис не вдається прочитати з журналу.") : error);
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
    const QString path =
        AskSavePath(this, QStringLiteral("Протокол запису"), QStringLiteral("RecordProtocolDialog"),
                    QDir(Documents()).filePath("протокол.pdf"), {PdfKind()});
    if (!path.isEmpty())
        WriteRecordProtocol(row, path);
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
        parts.append(QStringLiteral("верстат «%1»").arg(shown(f.machine)));
    if (!f.part.isEmpty())
        parts.append(QStringLiteral("деталь «%1»").arg(shown(f.part)));
    if (!f.person.isEmpty())
        parts.append(QStringLiteral("особа «%1»").arg(shown(f.person)));
    if (fromOn->isChecked())
        parts.append(QStringLiteral("від %1").arg(from->date().toString("dd.MM.yyyy")));
    if (toOn->isChecked())
        parts.append(QStringLiteral("до %1 включно").arg(to->date().toString("dd.MM.yyyy")));
    if (f.verdict != JournalFilter::AnyVerdict)
        parts.append(QStringLiteral("висновок: %1").arg(verdict->currentText()));
    if (f.withdrawal != JournalFilter::WithWithdrawn)
        parts.append(QStringLiteral("стан: %1").arg(withdrawal->currentText()));
    return parts.isEmpty() ? QStringLiteral("усі записи") : parts.join(QStringLiteral(", "));
}

bool JournalWindow::WritePeriodReport(const QString& path) {
    JournalDatabase& db = journal_->Reader();
    const JournalFilter filter = CurrentFilter();
    const qint64 total = db.Count(filter);
    const QList<JournalRecord> records = db.Page(filter, kTrendRecords);
    std::vector<TrendPoint> points;
    qint64 bothPass = 0;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        points.push_back(
            {it->LocalTime(), it->dSer, it->dNalag, it->dNm, it->dNb, it->qualityPass});
        bothPass += it->qualityPass && it->accuracyPass;
    }
    const QImage chart = TrendPicture(points, QSize(1600, 800), QLocale().decimalPoint());
    const QString separator = QLocale().decimalPoint();
    auto html = [&](int width, bool) {
        QString h = QStringLiteral(
            "<html><body><p style=\"font-size: 15pt; font-weight: bold;\">Звіт про налагодження "
            "за період</p>");
        h += QStringLiteral("<p>Відбір: %1.<br>Записів: %2")
                 .arg(FilterDescription().toHtmlEscaped())
                 .arg(total);
        if (total > records.size())
            h += QStringLiteral(" (у звіті — найновіші %1)").arg(records.size());
        h += QStringLiteral("; з них якісних і точних: %1 з %2.<br>Складено: %3.</p>")
                 .arg(bothPass)
                 .arg(records.size())
                 .arg(QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm"));
        h += QStringLiteral("<p><img src=\"kelvorn:trend\" width=\"%1\"></p>").arg(width);
        h +=
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"
                           "<tr>");
        for (int c = 0; c < JournalModel::ColumnCount; ++c)
            h += QStringLiteral("<th>%1</th>")
                     .arg(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole)
                              .toString()
                              .toHtmlEscaped());
        h += QStringLiteral("</tr>");
        for (const JournalRecord& r : records) {
            h += QStringLiteral("<tr>");
            for (int c = 0; c < JournalModel::ColumnCount; ++c) {
                const QString text = DocumentField(JournalModel::Text(r, c, separator));
                QString colour;
                if (c == JournalModel::Quality || c == JournalModel::Accuracy) {
                    const bool pass = c == JournalModel::Quality ? r.qualityPass : r.accuracyPass;
                    const Rgb rgb = pass ? clGreen : clRed;
                    colour = QStringLiteral(" style=\"color: %1;\"")
                                 .arg(QColor(rgb.r, rgb.g, rgb.b).name());
                }
                h += QStringLiteral("<td%1>%2</td>").arg(colour, text);
            }
            h += QStringLiteral("</tr>");
        }
        return h + QStringLiteral("</table></body></html>");
    };
    QString error;
    if (!WriteDocumentPdf(path, QStringLiteral("Звіт про налагодження за період"), html,
                          {{QStringLiteral("kelvorn:trend"), chart}}, &error)) {
        Warn(error);
        return false;
    }
    return true;
}

void JournalWindow::SavePeriodReport() {
    const QString path =
        AskSavePath(this, QStringLiteral("Звіт за період"), QStringLiteral("PeriodReportDialog"),
                    QDir(Documents()).filePath("звіт.pdf"), {PdfKind()});
    if (!path.isEmpty())
        WritePeriodReport(path);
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
    const QString path =
        AskSavePath(this, QStringLiteral("Вивантажити записи"), QStringLiteral("ExportDialog"),
                    QDir(Documents()).filePath("журнал.csv"),
                    {{QStringLiteral("Таблиця CSV (*.csv)"), QStringLiteral("csv")},
                     {QStringLiteral("JSON Lines (*.jsonl)"), QStringLiteral("jsonl")}});
    if (path.isEmpty())
        return;
    ExportTo(path);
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
        Warn(QStringLiteral("Запис не вдається прочитати з журналу."));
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
        Warn(QStringLiteral("Запис уже відкликано: %1").arg(record.withdrawnReason));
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
        Warn(QStringLiteral("Запис не вдається прочитати з журналу."));
        return;
    }
    ShowHistory(this, *record, db.History(record->id));
}

/*
 * Keeps the main window's inputs tied to one file. What counts as unsaved comes from comparing the
 * window's present inputs with `saved_`, the copy taken at the last opening or saving; the title
 * and the question about saving both rest on that comparison. Opening and saving change the
 * current file and its copy only after the file was read or written, then update the recent files
 * and the title. Open() and OpenInputs() ask through MaybeSave() first, but OpenFile() replaces
 * the inputs without asking, so a caller that may have unsaved changes has to ask before it.
 */
#include "windows/InputFileSession.h"

#include "core/Version.h"
#include "windows/MainWindow.h"
#include "windows/SavePath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

// The limit is applied both when the list is read and when it is written.
constexpr int kRecentFiles = 5;
const QString kRecentKey = QStringLiteral("files/recent");
const QString kFolderKey = QStringLiteral("files/last_folder");
// Made anew for each use. QSettings objects of the same names share their values within the
// program, so what one temporary writes the next one reads.
QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

QString FileFilter() {
    // A free function has no tr() of its own; the class's is used so that the text is translated
    // in its context.
    return InputFileSession::tr("Вхідні дані Kelvorn (*%1);;Усі файли (*)")
        .arg(QString::fromLatin1(kInputFileSuffix));
}

} // namespace

// The title is kept here before UpdateTitle() can replace it, as OpenInputs() puts it back. The
// window must already have its input fields, because WatchInputs() connects only those it finds
// now.
InputFileSession::InputFileSession(MainWindow* window, QObject* parent)
    : QObject(parent), window_(window), designedTitle_(window->windowTitle()) {
    setObjectName(QStringLiteral("InputFileSession"));
    WatchInputs();
}

// Any change of a field recomputes the title's mark. A field added to the window later is not
// connected and would need its own connection to update the title.
void InputFileSession::WatchInputs() {
    const auto update = [this] { UpdateTitle(); };
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, update);
    for (QComboBox* combo : window_->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, update);
    for (QCheckBox* box : window_->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, update);
}

// Values are compared instead of a flag being set, so putting an old value back makes the inputs
// unmodified again.
bool InputFileSession::IsModified() const {
    return !currentFile_.isEmpty() && window_->inputs() != saved_;
}

void InputFileSession::UpdateTitle() {
    if (currentFile_.isEmpty())
        return;
    // Both texts go into one arg() call, so a file name that itself holds "%1" is not filled in.
    // Qt shows its mark at "[*]" while the window is modified, which is why the title is set
    // before the modified state.
    window_->setWindowTitle(
        QStringLiteral("%1 — %2[*]")
            .arg(QString::fromLatin1(kProgramName), QFileInfo(currentFile_).fileName()));
    window_->setWindowModified(IsModified());
}

// True means the caller may replace the inputs: nothing was unsaved, the user discarded it, or it
// was saved. A failed save returns false as Cancel does, so the inputs are not lost.
bool InputFileSession::MaybeSave() {
    if (!IsModified())
        return true;
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProgramName),
                    tr("Зберегти зміни у «%1»?").arg(QFileInfo(currentFile_).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.button(QMessageBox::Save)->setText(tr("Зберегти"));
    box.button(QMessageBox::Discard)->setText(tr("Не зберігати"));
    box.button(QMessageBox::Cancel)->setText(tr("Скасувати"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveFile(currentFile_);
    case QMessageBox::Discard:
        return true;
    // Closing the box without choosing, as with Esc, counts as Cancel.
    default:
        return false;
    }
}

bool InputFileSession::OpenFile(const QString& path) {
    const InputFileRead read = LoadInputFile(path);
    if (!read.ok) {
        // A recent file that is gone leaves the list; one that is only refused stays, to be
        // mended and opened again.
        if (!QFileInfo::exists(path))
            ForgetFile(QFileInfo(path).absoluteFilePath());
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramName), read.message,
                        QMessageBox::Ok, window_);
        box.setObjectName(QStringLiteral("FileRefusedBox"));
        box.exec();
        return false;
    }
    window_->setInputs(read.data);
    currentFile_ = QFileInfo(path).absoluteFilePath();
    // Read back from the window, not copied from `read.data`: should the window hold a value in
    // another form than the file, that alone does not count as a change.
    saved_ = window_->inputs();
    RememberFile(currentFile_);
    UpdateTitle();
    return true;
}

bool InputFileSession::OpenInputs(const InputFileData& data) {
    if (!MaybeSave())
        return false;
    window_->setInputs(data);
    // Without a file UpdateTitle() returns at once, so the modified mark and the title are reset
    // here directly.
    currentFile_.clear();
    saved_ = InputFileData();
    window_->setWindowModified(false);
    window_->setWindowTitle(designedTitle_);
    return true;
}

bool InputFileSession::SaveFile(const QString& path) {
    // Taken once, so that the inputs written and the inputs later compared against are the same.
    const InputFileData data = window_->inputs();
    QString message;
    if (!SaveInputFile(path, data, &message)) {
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kProgramName), message,
                        QMessageBox::Ok, window_);
        box.setObjectName(QStringLiteral("FileRefusedBox"));
        box.exec();
        return false;
    }
    currentFile_ = QFileInfo(path).absoluteFilePath();
    saved_ = data;
    RememberFile(currentFile_);
    UpdateTitle();
    return true;
}

void InputFileSession::Open() {
    if (!MaybeSave())
        return;
    const QString path =
        QFileDialog::getOpenFileName(window_, tr("Відкрити"), StartFolder(), FileFilter());
    if (!path.isEmpty())
        OpenFile(path);
}

void InputFileSession::Save() {
    if (currentFile_.isEmpty())
        SaveAs();
    else
        SaveFile(currentFile_);
}

void InputFileSession::SaveAs() {
    const QString suggested =
        currentFile_.isEmpty()
            ? QDir(StartFolder())
                  .filePath(tr("налагодження") + QString::fromLatin1(kInputFileSuffix))
            : currentFile_;
    QFileDialog dialog(window_, tr("Зберегти як"), QString(), FileFilter());
    dialog.setObjectName(QStringLiteral("SaveAsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without the suffix gets it in the dialog, so that the dialog's own question
    // about replacing a file sees the name that will be written.
    dialog.setDefaultSuffix(QString::fromLatin1(kInputFileSuffix).mid(1));
    // The suggestion is a full path, which sets the dialog's folder as well as the name; the
    // constructor above is therefore given no folder.
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    if (!path.endsWith(QStringLiteral(".json"))) {
        // A name with a suffix of its own ("b.txt"): the file is kept as ours, asked about anew.
        path += QString::fromLatin1(kInputFileSuffix);
        // The dialog asked only about the name it returned. For "b.txt" the file written has the
        // suffix added, and that one may exist without the user having been asked.
        if (QFileInfo::exists(path) && !ConfirmReplace(window_, path))
            return;
    }
    SaveFile(path);
}

// The current file's folder comes first, then the last one used if it still exists, then the home
// folder.
QString InputFileSession::StartFolder() const {
    if (!currentFile_.isEmpty())
        return QFileInfo(currentFile_).absolutePath();
    const QString folder = Settings().value(kFolderKey).toString();
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

QStringList InputFileSession::RecentFiles() {
    return Settings().value(kRecentKey).toStringList().mid(0, kRecentFiles);
}

// The path must be absolute, as its callers pass it, or the same file could be listed twice. With
// a, b, c, d, e kept, remembering c gives c, a, b, d, e, and remembering a new f gives f, a, b, c,
// d.
void InputFileSession::RememberFile(const QString& path) {
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    recent.prepend(path);
    QSettings settings = Settings();
    settings.setValue(kRecentKey, recent.mid(0, kRecentFiles));
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    emit recentFilesChanged();
}

void InputFileSession::ForgetFile(const QString& path) {
    QStringList recent = RecentFiles();
    // A path that was not listed causes neither a write nor a signal.
    if (recent.removeAll(path) == 0)
        return;
    Settings().setValue(kRecentKey, recent);
    emit recentFilesChanged();
}

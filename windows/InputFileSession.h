#pragma once

#include "files/InputFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

class MainWindow;

// The main window's input file: the file its inputs belong to, whether they changed since it was
// opened or saved (shown in the title), opening and saving with their questions and refusals, and
// the recent files kept in the settings.
class InputFileSession : public QObject {
    Q_OBJECT
public:
    InputFileSession(MainWindow* window, QObject* parent);

    // Opens a file into the window's inputs. A refused file is shown in a message box and changes
    // nothing (a file that no longer exists also leaves the recent files); returns whether it was
    // opened.
    bool OpenFile(const QString& path);
    // Puts inputs kept elsewhere (a journal record) into the window as opening a file does, after
    // asking about unsaved changes; the window then has no file. Returns false when the user
    // cancels.
    bool OpenInputs(const InputFileData& data);
    // Saves the inputs into the file and makes it the window's file.
    bool SaveFile(const QString& path);
    QString CurrentFile() const { return currentFile_; }
    // Whether the inputs differ from the window's file as last opened or saved. Without a file
    // nothing counts as unsaved.
    bool IsModified() const;
    // Asks "Зберегти зміни у …?" when there are unsaved changes; false when the user cancels.
    bool MaybeSave();

    // The files last opened or saved, newest first.
    static QStringList RecentFiles();

public slots:
    // "Відкрити…", "Зберегти…" and "Зберегти як…", with their dialogs.
    void Open();
    void Save();
    void SaveAs();

signals:
    void recentFilesChanged();

private:
    void WatchInputs();
    void UpdateTitle();
    void RememberFile(const QString& path);
    void ForgetFile(const QString& path);
    QString StartFolder() const;

    MainWindow* window_;
    QString currentFile_;
    InputFileData saved_;
    QString designedTitle_;
};

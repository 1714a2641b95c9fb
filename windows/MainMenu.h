#pragma once

#include "core/LimitsNotation.h"
#include "files/InputFile.h"
#include "windows/InputFileSession.h"

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class MainWindow;

// The main window's menu bar: the file entries (their work done by the window's InputFileSession),
// the edit, language and help menus and the about box. The menu bar lies above the designed client
// area, which keeps its size and every control its place relative to it: the window grows by the
// menu bar's height.
class MainMenu : public QObject {
    Q_OBJECT
public:
    // Installs the menu bar on the window; call once, after the window's controls exist and before
    // it is shown. The menu belongs to the window.
    explicit MainMenu(MainWindow* window);

    QMenuBar* MenuBar() const { return menuBar_; }
    // Height of the menu bar in pixels: the designed client area starts this far down.
    int ClientTop() const;

    // More "Файл" entries (the protocol's) go here: before "Вийти", in a group of their own.
    void AddFileAction(QAction* action);

    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* limitsAction = nullptr;   // "Межі за позначенням…"
    QAction* variantsAction = nullptr; // "Файл → Варіанти завдань…"
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* recentMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* helpMenu = nullptr;
    // "Мова / Language": Українська or English, switched at once and kept.
    QMenu* languageMenu = nullptr;
    QAction* ukrainianAction = nullptr;
    QAction* englishAction = nullptr;

    // The window's input file: open, save, unsaved changes and recent files.
    InputFileSession* Session() const { return session_; }
    bool OpenFile(const QString& path) { return session_->OpenFile(path); }
    bool OpenInputs(const InputFileData& data) { return session_->OpenInputs(data); }
    bool SaveFile(const QString& path) { return session_->SaveFile(path); }
    QString CurrentFile() const { return session_->CurrentFile(); }
    bool IsModified() const { return session_->IsModified(); }
    bool MaybeSave() { return session_->MaybeSave(); }
    QStringList RecentFiles() const { return InputFileSession::RecentFiles(); }

    // The texts of the help page and of the about box.
    static QString HelpText();
    static QString AboutText();

public slots:
    void Open() { session_->Open(); }
    void Save() { session_->Save(); }
    void SaveAs() { session_->SaveAs(); }
    // Opens "Межі за позначенням"; its OK writes the limits into D нм and D нб.
    void ShowLimits();
    void ShowHelp();
    void ShowAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildLanguageMenu();
    // Ticks the language now on.
    void CheckLanguage();
    void FillRecentMenu();

    MainWindow* window_;
    QMenuBar* menuBar_;
    QAction* beforeQuit_ = nullptr;
    bool fileActionsAdded_ = false;
    InputFileSession* session_;
};

// The menu installed on the window, or nullptr.
MainMenu* MainMenuOf(MainWindow* window);

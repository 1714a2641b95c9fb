#pragma once

#include "core/LimitsNotation.h"
#include "files/InputFile.h"

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class MainWindow;

// The main window's menu bar and its input file: open, save, save as, recent files, help and the
// about box. The menu bar lies above the designed client area, which keeps its size and every
// control its place relative to it: the window grows by the menu bar's height.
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

    // Opens a file into the controls. A refused file is shown in a message box and changes
    // nothing (a file that no longer exists also leaves the recent files); returns whether it was
    // opened.
    bool OpenFile(const QString& path);
    // Puts inputs kept elsewhere (a journal record) into the controls as opening a file does,
    // after asking about unsaved changes; the window then has no file. Returns false when the
    // user cancels.
    bool OpenInputs(const InputFileData& data);
    // Saves the controls into the file and makes it the window's file.
    bool SaveFile(const QString& path);
    QString CurrentFile() const { return currentFile_; }
    // Whether the controls differ from the window's file as last opened or saved. Without a file
    // nothing counts as unsaved.
    bool IsModified() const;
    // Asks "Зберегти зміни у …?" when there are unsaved changes; false when the user cancels.
    bool MaybeSave();

    QStringList RecentFiles() const;

    // The texts of the help page and of the about box.
    static QString HelpText();
    static QString AboutText();

public slots:
    void Open();
    void Save();
    void SaveAs();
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
    void WatchInputs();
    void UpdateTitle();
    void RememberFile(const QString& path);
    void ForgetFile(const QString& path);
    void FillRecentMenu();
    QString StartFolder() const;

    MainWindow* window_;
    QMenuBar* menuBar_;
    QAction* beforeQuit_ = nullptr;
    bool fileActionsAdded_ = false;
    QString currentFile_;
    InputFileData saved_;
    QString designedTitle_;
};

// The menu installed on the window, or nullptr.
MainMenu* MainMenuOf(MainWindow* window);

// What the main window's inputs hold now, as a file keeps them.
InputFileData ReadControls(const MainWindow& window);
// Puts the data into the controls as the user would type and choose it: every change handler
// fires, the optional check boxes follow the number of parts, the division list follows the method,
// and the results are reset.
void FillControls(MainWindow& window, const InputFileData& data);
// Writes a drawing's limits into D нм and D нб as the user would type them, every change handler
// firing and the results reset, and for a tolerance code chooses the surface kind it names (a
// shaft is external, a hole internal).
void ApplyDrawingLimits(MainWindow& window, const DrawingLimits& limits);

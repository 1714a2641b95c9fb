#pragma once

#include "documents/Protocol.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;
class ResultsWindow;

// The protocol's menu entries: "Зберегти протокол (PDF)…" and "Друкувати протокол…" (Ctrl+P, with
// a preview and the platform's print dialog). They act on the report the results window shows and
// are enabled only while it belongs to the inputs on screen (the calculated state).
class ProtocolActions : public QObject {
    Q_OBJECT
public:
    // `inputFile` gives the input file's path, or an empty text when the inputs were typed.
    ProtocolActions(ResultsWindow* resultsWindow, QWidget* parentWindow,
                    std::function<QString()> inputFileName);

    QAction* saveAction;
    QAction* printAction;

    // Writes the protocol to a file; a failure is shown in a message box. Returns whether it was
    // written.
    bool SaveProtocolTo(const QString& path);

public slots:
    void SaveProtocol();
    void PrintProtocol();
    void Update();

private:
    // The protocol's date, input file and, when the run on screen was recorded, its machine, part
    // and note.
    ProtocolInfo Info() const;

    QPointer<ResultsWindow> results;
    QWidget* window;
    std::function<QString()> inputFile;
};

// The yardstick for start-up and memory: a bare Qt Widgets window of the main window's size,
// caption and place, with nothing in it. With --timer it also runs one 10 ms timer, for idle CPU.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kelvorn"));
    window.setFixedSize(1106, 464);
    window.move(142, 126);
    QTimer timer;
    if (app.arguments().contains(QStringLiteral("--timer"))) {
        QObject::connect(&timer, &QTimer::timeout, [] {});
        timer.start(10);
    }
    window.show();
    return app.exec();
}

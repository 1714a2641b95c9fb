#include "app/Application.h"
#include "app/Windows.h"

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    CreateWindows();
    const int code = app.exec();
    DestroyWindows();
    return code;
}

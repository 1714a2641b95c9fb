#include "Windows.h"

#include "Grafika/Grafika.h"
#include "Main/Main.h"
#include "Main/MainMenu.h"
#include "Result/Result.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

void CreateWindows() {
    Form1 = new TForm1;
    // The menu bar above the designed client area; the menu belongs to the window.
    new MainMenu(Form1);
    Form2 = new TForm2;
    Form3 = new TForm3;
    // Closing the chart or the results window only hides it; closing the main window ends the
    // program even while one of them is open.
    Form2->setAttribute(Qt::WA_QuitOnClose, false);
    Form3->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->show();
}

void DestroyWindows() {
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

#include "Main.h"
#include "ui_Main.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(new Ui::TForm1) { ui->setupUi(this); }

TForm1::~TForm1() { delete ui; }

TSetupData SetupData;

int SelectedSurfaceKind() { return -1; }

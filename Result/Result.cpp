#include "Result.h"
#include "ui_Result.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent), ui(new Ui::TForm3) { ui->setupUi(this); }

TForm3::~TForm3() { delete ui; }

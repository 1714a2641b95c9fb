#include "Grafika.h"
#include "ui_Grafika.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(new Ui::TForm2) { ui->setupUi(this); }

TForm2::~TForm2() { delete ui; }

#pragma once

#include <QString>

// The program's shared terms: the captions, symbols and short texts that the command line, the
// documents, the journal and the windows all show, each written once and said in the run's
// language through the catalogue (context "Terms"; the source texts are the program's Ukrainian).
// The designed windows' own labels stay in their forms.
enum class Term {
    DMin,                   // D нм
    DMax,                   // D нб
    DSet,                   // D налаг
    TSet,                   // T налаг
    MeasurementErrorSymbol, // ε вим
    CalculationErrorSymbol, // ε розр
    Tolerance,              // Допуск
    SetUpTolerance,         // Допуск на налагодження
    SetUpSize,              // Налагоджувальний розмір
    StandardDeviation,      // Середньоквадратичне відхилення
    MeasurementError,       // Похибка вимірювання
    CalculationError,       // Похибка розрахунку
    MeanTestPartSize,       // Середній розмір пробних деталей
    SurfaceKind,            // Вид поверхні
    Surface,                // Поверхня
    PositioningMethod, // Спосіб регулювання положення різального інструмента
    DivisionValueC, // Ціна поділки вимірювального інструмента c
    QualityCheck,   // Перевірка якості налагоджування
    SetUpAccuracy,  // Точність налагоджування
    Machine,        // Верстат
    Part,           // Деталь
    Note,           // Примітка
    DateAndTime,    // Дата і час
    Person,         // Особа
    SetUps,         // Налагоджень (a column of counts)
    MedianCp,       // Медіана Cp
    MedianCpk,      // Медіана Cpk
    NelsonRules,    // Нельсона 1–8
    JournalRecord,  // запис журналу (where a stored input file comes from)
};

namespace Terms {

// The term in the run's language.
QString Text(Term term);
// The term's Ukrainian source text, as the catalogue knows it.
const char* Source(Term term);

// "Записів: 12"
QString RecordCount(qint64 count);
// "Сторінка 2 з 5"
QString PageOf(int page, int pages);
// A number of millimetres: "0,05 мм" (the number written beforehand).
QString Millimetres(const QString& number);
// The drawing's limits: "D нм = 39,84 мм, D нб = 40 мм" (the numbers written beforehand).
QString Limits(const QString& dNm, const QString& dNb);
// A positioning method with the dial's division value: "за лімбом, ціна поділки 0,05 мм".
QString MethodWithDivision(const QString& method, const QString& division);
// "Не вдається записати файл «…»."
QString CannotWriteFile(const QString& path);
// "Графік не вдається побудувати: …."
QString ChartNotDrawn(const QString& reason);
// A typed name in a list of what was chosen: "верстат «16К20»", "деталь «Вал»".
QString MachineNamed(const QString& name);
QString PartNamed(const QString& name);

} // namespace Terms

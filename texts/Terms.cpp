#include "texts/Terms.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// In the order of Term.
const char* const kSources[] = {
    QT_TRANSLATE_NOOP("Terms", "D нм"),
    QT_TRANSLATE_NOOP("Terms", "D нб"),
    QT_TRANSLATE_NOOP("Terms", "D налаг"),
    QT_TRANSLATE_NOOP("Terms", "T налаг"),
    QT_TRANSLATE_NOOP("Terms", "ε вим"),
    QT_TRANSLATE_NOOP("Terms", "ε розр"),
    QT_TRANSLATE_NOOP("Terms", "Допуск"),
    QT_TRANSLATE_NOOP("Terms", "Допуск на налагодження"),
    QT_TRANSLATE_NOOP("Terms", "Налагоджувальний розмір"),
    QT_TRANSLATE_NOOP("Terms", "Середньоквадратичне відхилення"),
    QT_TRANSLATE_NOOP("Terms", "Похибка вимірювання"),
    QT_TRANSLATE_NOOP("Terms", "Похибка розрахунку"),
    QT_TRANSLATE_NOOP("Terms", "Середній розмір пробних деталей"),
    QT_TRANSLATE_NOOP("Terms", "Вид поверхні"),
    QT_TRANSLATE_NOOP("Terms", "Поверхня"),
    QT_TRANSLATE_NOOP("Terms", "Спосіб регулювання положення різального інструмента"),
    QT_TRANSLATE_NOOP("Terms", "Ціна поділки вимірювального інструмента c"),
    QT_TRANSLATE_NOOP("Terms", "Перевірка якості налагоджування"),
    QT_TRANSLATE_NOOP("Terms", "Точність налагоджування"),
    QT_TRANSLATE_NOOP("Terms", "Верстат"),
    QT_TRANSLATE_NOOP("Terms", "Деталь"),
    QT_TRANSLATE_NOOP("Terms", "Примітка"),
    QT_TRANSLATE_NOOP("Terms", "Дата і час"),
    QT_TRANSLATE_NOOP("Terms", "Особа"),
    QT_TRANSLATE_NOOP("Terms", "Налагоджень"),
    QT_TRANSLATE_NOOP("Terms", "Медіана Cp"),
    QT_TRANSLATE_NOOP("Terms", "Медіана Cpk"),
    QT_TRANSLATE_NOOP("Terms", "Нельсона 1–8"),
    QT_TRANSLATE_NOOP("Terms", "запис журналу"),
};
static_assert(std::size(kSources) == std::size_t(Term::JournalRecord) + 1,
              "one source text for every term");

QString Translated(const char* source) {
    return QCoreApplication::translate("Terms", source);
}

} // namespace

namespace Terms {

const char* Source(Term term) {
    return kSources[std::size_t(term)];
}

QString Text(Term term) {
    return Translated(Source(term));
}

QString RecordCount(qint64 count) {
    return QCoreApplication::translate("Terms", "Записів: %1").arg(count);
}

QString PageOf(int page, int pages) {
    return QCoreApplication::translate("Terms", "Сторінка %1 з %2").arg(page).arg(pages);
}

QString Millimetres(const QString& number) {
    return QCoreApplication::translate("Terms", "%1 мм").arg(number);
}

QString Limits(const QString& dNm, const QString& dNb) {
    return QCoreApplication::translate("Terms", "D нм = %1 мм, D нб = %2 мм").arg(dNm, dNb);
}

QString MethodWithDivision(const QString& method, const QString& division) {
    return QCoreApplication::translate("Terms", "%1, ціна поділки %2 мм").arg(method, division);
}

QString CannotWriteFile(const QString& path) {
    return QCoreApplication::translate("Terms", "Не вдається записати файл «%1».").arg(path);
}

QString ChartNotDrawn(const QString& reason) {
    return QCoreApplication::translate("Terms", "Графік не вдається побудувати: %1.").arg(reason);
}

QString MachineNamed(const QString& name) {
    return QCoreApplication::translate("Terms", "верстат «%1»").arg(name);
}

QString PartNamed(const QString& name) {
    return QCoreApplication::translate("Terms", "деталь «%1»").arg(name);
}

} // namespace Terms

#include "../support/HeadlessRun.h"

#include "windows/VariantsDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// "Файл → Варіанти завдань…" makes the same files as `kelvorn --variants` with the same options.
class TestVariantsDialog : public QObject {
    Q_OBJECT
private slots:
    void sameFilesAsTheCommandLine();
    void refusals_data();
    void refusals();
};

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestVariantsDialog::sameFilesAsTheCommandLine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VariantsDialog dialog;
    dialog.count->setValue(4);
    dialog.seed->setText(QStringLiteral("31"));
    dialog.codes->setText(QStringLiteral("40 h11; 63 H8"));
    dialog.minParts->setValue(6);
    dialog.maxParts->setValue(9);
    dialog.mix[1]->setValue(2);
    dialog.folder->setText(dir.filePath(QStringLiteral("dialog")));
    QString error;
    QVERIFY2(dialog.Write(&error), qPrintable(error));

    const Run run = Kelvorn(
        {QStringLiteral("--variants"), QStringLiteral("4"), QStringLiteral("--seed"),
         QStringLiteral("31"), QStringLiteral("--codes"), QStringLiteral("40 h11, 63 H8"),
         QStringLiteral("--parts"), QStringLiteral("6-9"), QStringLiteral("--mix"),
         QStringLiteral("1,2,1,1"), QStringLiteral("--out"), dir.filePath(QStringLiteral("cli"))});
    QCOMPARE(run.status, 0);
    const QStringList files = QDir(dir.filePath(QStringLiteral("cli"))).entryList(QDir::Files);
    QCOMPARE(files.size(), 4 * 2 + 3);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("dialog"))).entryList(QDir::Files), files);
    for (const QString& file : files) {
        QVERIFY2(ReadAll(dir.filePath(QStringLiteral("cli/") + file)) ==
                     ReadAll(dir.filePath(QStringLiteral("dialog/") + file)),
                 qPrintable(file));
    }
}

void TestVariantsDialog::refusals_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("seed") << "12a"
                          << "" << true << "насіння";
    QTest::newRow("code") << "5"
                          << "40 h11, 40 ±0,1" << true << "«40 ±0,1»";
    QTest::newRow("no folder") << "5"
                               << "" << false << "Виберіть теку";
}

void TestVariantsDialog::refusals() {
    QFETCH(QString, seed);
    QFETCH(QString, codes);
    QFETCH(bool, folder);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VariantsDialog dialog;
    dialog.count->setValue(3);
    dialog.seed->setText(seed);
    dialog.codes->setText(codes);
    dialog.folder->setText(folder ? dir.filePath(QStringLiteral("out")) : QString());
    QString error;
    QVERIFY(!dialog.Write(&error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
}

QTEST_MAIN(TestVariantsDialog)
#include "test_variants_dialog.moc"

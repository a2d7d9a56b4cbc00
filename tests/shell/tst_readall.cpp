#include "shell/safefile.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A figure of /proc/self/status in bytes ("VmPeak", "VmSize"); -1 when missing.
qint64 memoryFigure(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            const QByteArray kib = line.mid(field.size() + 1).trimmed().split(' ').value(0);
            return kib.toLongLong() * 1024;
        }
    }
    return -1;
}

} // namespace

// SafeFile::ReadAll gives a file whole, up to its limit, holding no more
// memory than the file needs.
class TestReadAll : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void readsUpToTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << 10 << true;
        QTest::newRow("empty, no room") << 0 << 0 << true;
        QTest::newRow("one byte, no room") << 1 << 0 << false;
        QTest::newRow("at the limit, several pieces") << 100000 << 100000 << true;
        QTest::newRow("a byte over the limit") << 100001 << 100000 << false;
        QTest::newRow("far below the limit") << 200000 << (64 << 20) << true;
        QTest::newRow("far over the limit") << 200000 << 1000 << false;
    }

    void readsUpToTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(bool, read);
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char('a' + i % 23);
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(TestSupport::writeFile(file, data));
        QByteArray contents("old");
        QString error;
        QCOMPARE(SafeFile::ReadAll(file, limit, &contents, &error), read);
        if (read) {
            QCOMPARE(contents, data);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(error, SafeFile::TooLargeText(limit));
            QCOMPARE(contents, QByteArray("old"));
        }
    }

    // A file whose size says nothing of what it holds is read as far as it goes.
    void fileThatTellsNoSize()
    {
        const QString file = QStringLiteral("/proc/self/status");
        QCOMPARE(QFileInfo(file).size(), 0);
        QByteArray contents;
        QString error;
        QVERIFY2(SafeFile::ReadAll(file, 1 << 20, &contents, &error), qPrintable(error));
        QVERIFY(contents.startsWith("Name:"));
        QVERIFY(contents.contains("\nVmPeak:"));
        QVERIFY(!SafeFile::ReadAll(file, 16, &contents, &error));
        QCOMPARE(error, SafeFile::TooLargeText(16));
    }

    // Reading a few bytes under a limit of 1 GiB must not reserve the limit:
    // the process's peak of mapped memory stays where it was.
    void allocatesWhatTheFileHolds()
    {
        const qint64 limit = qint64(1) << 30;
        const QString file = dir.filePath(QStringLiteral("small"));
        QVERIFY(TestSupport::writeFile(file, "GridSize = 10\n"));
        const qint64 peakBefore = memoryFigure("VmPeak");
        const qint64 sizeBefore = memoryFigure("VmSize");
        QVERIFY(peakBefore > 0 && sizeBefore > 0);
        // An allocation of the limit would raise the peak by most of it.
        QVERIFY2(peakBefore - sizeBefore < limit / 4, "the peak lies too far above the present size");
        QByteArray contents;
        QString error;
        QVERIFY(SafeFile::ReadAll(file, limit, &contents, &error));
        QCOMPARE(contents, QByteArray("GridSize = 10\n"));
        const qint64 grown = memoryFigure("VmPeak") - peakBefore;
        QVERIFY2(grown < (qint64(16) << 20),
                 qPrintable(QStringLiteral("the peak grew by %1 bytes").arg(grown)));
    }
};

QTEST_GUILESS_MAIN(TestReadAll)
#include "tst_readall.moc"

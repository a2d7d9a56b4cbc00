#include "../codegen/codegentest.h"
#include "testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// `paneforge -g` on a dialog with layouts, without a display: the layout
// statements and the geometry the live layouts give the widgets they hold.
class TestLayoutBatch : public QObject
{
    Q_OBJECT

private slots:
    void generatesLayouts()
    {
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("layouts.dlg"),
                                       TestSupport::readFile(TestSupport::fixture("layout/layouts.dlg"))));
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", dir.path());
        process.setProcessEnvironment(env);
        process.start(PANEFORGE_BINARY, {"-g", "layouts.dlg"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QStringList errors;
        for (const QString& line :
             QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("QStandardPaths:"))
                errors << line;
        QCOMPARE(errors, QStringList());
        const struct
        {
            const char* file;
            const char* golden;
        } expected[] = {{"layoutsdata.cpp", "layout/layouts_data_source.golden"},
                        {"layoutsdata.h", "layout/layouts_data_header.golden"}};
        for (const auto& e : expected)
            QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.filePath(e.file))),
                     TestSupport::readFile(TestSupport::fixture(e.golden)));
    }
};

QTEST_MAIN(TestLayoutBatch)
#include "tst_layoutbatch.moc"

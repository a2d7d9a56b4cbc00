/*
 * Checks the text of Data classes generated for dialogs that hold no widgets. Two tests build a
 * Dialog with dialog(), pass it through generate(), which lets DialogGenerator write a header and
 * a source to disk, and compare both with golden files. The data-driven test skips the generator
 * and has DataClassWriter write the source into a string. The file names are relative, so the
 * first two tests depend on initTestCase() having made the temporary directory current.
 */
#include "codegen/dataclasswriter.h"
#include "codegen/dialoggenerator.h"
#include "codegentest.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

// The Data class files of dialogs without widgets, written whole through
// the generator: base classes, modality, window flags, position and limits.
class TestDataClass : public QObject
{
    Q_OBJECT

    struct Dialog
    {
        DialogCodeSettings settings;
        // A coordinate of -1 stands for no position: the constructor then gets resize() instead of
        // setGeometry(), as the rows of constructorLines_data() show.
        QPoint pos{-1, -1};
        QSize size{400, 300};
        QSize minSize{0, 0};
        QSize maxSize{32767, 32767};
    };

    // Generates the Data files of a dialog without widgets into the current
    // directory; returns the header and source texts with the time masked.
    static QPair<QByteArray, QByteArray> generate(Dialog& d)
    {
        const QList<DlgWidget*> none;
        DataClassWriter writer(none, nullptr);
        writer.SetGeometry(d.pos, d.size, d.minSize, d.maxSize);
        // Files left by an earlier call are removed first, so whatever is read back below was
        // written by this generation.
        QFile::remove(d.settings.dataHeader);
        QFile::remove(d.settings.dataSource);
        // The two callbacks only forward to the writer. They capture it by reference, so it has to
        // outlive the generator, which the order of declaration ensures.
        DialogGenerator generator(
            d.settings, nullptr,
            [&](QTextStream& s, const QString& name, const QString& base, const QString& include) {
                writer.WriteHeader(s, name, base, include);
            },
            [&](QTextStream& s, const QString& header, const QString& name, const QString& base,
                bool isDialog, bool isModal,
                int flags) { writer.WriteSource(s, header, name, base, isDialog, isModal, flags); });
        ScriptedPrompt script;
        // A failed generation gives two empty arrays, which cannot match a golden file that has
        // content.
        if (!generator.GenerateDataFiles())
            return {};
        return {CodegenTest::masked(TestSupport::readFile(d.settings.dataHeader)),
                CodegenTest::masked(TestSupport::readFile(d.settings.dataSource))};
    }

    static Dialog dialog(const QString& dataName, const QString& base, const QString& include, bool isDialog)
    {
        Dialog d;
        // The file names follow from the class name: EmptyData gives emptydata.dlg, emptydata.h
        // and emptydata.cpp.
        d.settings.fileName = dataName.toLower() + ".dlg";
        d.settings.dataName = dataName;
        d.settings.dataHeader = dataName.toLower() + ".h";
        d.settings.dataSource = dataName.toLower() + ".cpp";
        d.settings.baseClassName = base;
        // The include text carries its own delimiters, as in <qdialog.h> or "mypanel.h", so the
        // caller chooses the form.
        d.settings.baseClassHeader = include;
        d.settings.isDialog = isDialog;
        return d;
    }

    QTemporaryDir dir;
    QString previousDir;

private slots:
    void initTestCase()
    {
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }

    // Leaves the temporary directory before dir is destroyed, since some platforms cannot remove a
    // directory that is current.
    void cleanupTestCase() { QDir::setCurrent(previousDir); }

    void emptyModalDialog()
    {
        Dialog d = dialog("EmptyData", "QDialog", "<qdialog.h>", true);
        const auto files = generate(d);
        QCOMPARE(files.first,
                 TestSupport::readFile(TestSupport::fixture("codegen/data_empty_header.golden")));
        QCOMPARE(files.second,
                 TestSupport::readFile(TestSupport::fixture("codegen/data_empty_source.golden")));
    }

    void emptyCustomBaseAtOrigin()
    {
        Dialog d = dialog("PanelData", "MyPanel", "\"mypanel.h\"", false);
        d.settings.windowFlags = 8;
        // The origin is a real position, unlike the default of -1, -1.
        d.pos = QPoint(0, 0);
        d.size = QSize(250, 120);
        d.minSize = QSize(100, 50);
        d.maxSize = QSize(500, 400);
        const auto files = generate(d);
        QCOMPARE(files.first,
                 TestSupport::readFile(TestSupport::fixture("codegen/data_custom_header.golden")));
        QCOMPARE(files.second,
                 TestSupport::readFile(TestSupport::fixture("codegen/data_custom_source.golden")));
    }

    // The constructor's base initialiser and the geometry statement.
    void constructorLines_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("isDialog");
        QTest::addColumn<bool>("isModal");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("inherited");
        QTest::addColumn<QString>("geometry");
        // Each row pairs constructor arguments with the two lines they must produce. Modality
        // appears as TRUE or FALSE only if isDialog is set; otherwise the flags follow the name
        // directly.
        QTest::newRow("modal QDialog")
            << "QDialog" << true << true << 0 << QPoint(-1, -1) << "\tInherited( parent, name, TRUE, 0 )\n"
            << "\tresize( 320,200 );\n";
        QTest::newRow("non-modal QDialog")
            << "QDialog" << true << false << 4 << QPoint(0, 0) << "\tInherited( parent, name, FALSE, 4 )\n"
            << "\tsetGeometry( 0,0, 320,200 );\n";
        QTest::newRow("modal QTabDialog")
            << "QTabDialog" << true << true << 0 << QPoint(30, 40) << "\tInherited( parent, name, TRUE, 0 )\n"
            << "\tsetGeometry( 30,40, 320,200 );\n";
        // One coordinate of -1 is enough to lose the position: here x is -1 and y is 5, and the
        // next row has it the other way round. Both give resize().
        QTest::newRow("QWidget ignores modal")
            << "QWidget" << false << true << 0 << QPoint(-1, 5) << "\tInherited( parent, name, 0 )\n"
            << "\tresize( 320,200 );\n";
        QTest::newRow("QFrame") << "QFrame" << false << false << 16 << QPoint(5, -1)
                                << "\tInherited( parent, name, 16 )\n"
                                << "\tresize( 320,200 );\n";
        QTest::newRow("Custom") << "MyBase" << false << true << 0 << QPoint(7, 0)
                                << "\tInherited( parent, name, 0 )\n"
                                << "\tsetGeometry( 7,0, 320,200 );\n";
    }

    void constructorLines()
    {
        QFETCH(QString, base);
        QFETCH(bool, isDialog);
        QFETCH(bool, isModal);
        QFETCH(int, flags);
        QFETCH(QPoint, pos);
        QFETCH(QString, inherited);
        QFETCH(QString, geometry);
        const QList<DlgWidget*> none;
        DataClassWriter writer(none, nullptr);
        writer.SetGeometry(pos, QSize(320, 200), QSize(0, 0), QSize(32767, 32767));
        QString out;
        QTextStream s(&out);
        writer.WriteSource(s, "d.h", "D", base, isDialog, isModal, flags);
        // QTextStream buffers its output, so out may be incomplete until the flush.
        s.flush();
        // The size limits are written even at their extremes, 0 and 32767, and base reappears in
        // the Inherited macro.
        const QString expected =
            "#include <qpixmap.h>\n#include <qlayout.h>\n#include \"d.h\"\n\n#define Inherited " + base +
            "\n\n\nD::D\n(\n\tQWidget* parent,\n\tconst char* name\n)\n\t:\n" + inherited + "{\n" + geometry +
            "\tsetMinimumSize( 0, 0 );\n\tsetMaximumSize( 32767, 32767 );\n}\n\n\n"
            "D::~D()\n{\n}\n";
        QCOMPARE(out, expected);
    }
};

QTEST_MAIN(TestDataClass)
#include "tst_dataclass.moc"

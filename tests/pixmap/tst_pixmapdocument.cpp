/*
 * Drives the bitmap document inside the test process and checks the files it saves and generates,
 * its signals, its status and its menus. Each test works in a fresh temporary directory that is
 * also the current one, so relative names end up there. A ScriptedPrompt takes the place of the
 * user: answers are queued before the call that will ask, and the requests are recorded for
 * checking afterwards. The two batch tests start the program itself instead and look at its exit
 * code, error text and files.
 */
#include "codegentest.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/pixmapgenerate.h"
#include "pixmap/pixmapwnd.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The bitmap document: its file, its image beside it, its context menus and
// the C++ data arrays it generates.
class TestPixmapDocument : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() round each test function, and again for each data row, so
    // files made by one row cannot reach the next.
    void init();
    void cleanup();

    void nameCaptionAndStatus();
    void menusFollowState();
    void metaObject();
    void savesAndReopensByteForByte();
    void savesEveryNameInOrder();
    void defaultImageName_data();
    void defaultImageName();
    void browseWithoutAnswerAbortsSave();
    void failedImageLoadIsReportedAndNotOverwritten();
    void failedImageWriteIsNotSaved();
    void unstorableNameIsRefused();
    void derivedNames_data();
    void derivedNames();
    void generateDialogStoresNamesAndCancelWritesNothing();
    void generateWritesExactFilesThatDecode();
    void generateReportsUnwritableFile();
    void generateReplacesOnlyGeneratedFiles_data();
    void generateReplacesOnlyGeneratedFiles();
    void generateRefusesEmptyVariableNames_data();
    void generateRefusesEmptyVariableNames();
    void generateRefusesUnusableNames_data();
    void generateRefusesUnusableNames();
    void batchGeneratesBitmap();
    void batchNeverOpensTheDialog();

private:
    // Absolute name inside the test's directory; usable only between init() and cleanup(), while
    // dir points to one.
    QString path(const QString& name) const { return dir->path() + QLatin1Char('/') + name; }
    QTemporaryDir* dir = nullptr;
    QString previousDir;
};

namespace {

QString golden(const QString& name)
{
    return TestSupport::fixture(QStringLiteral("pixmap/") + name);
}

} // namespace

void TestPixmapDocument::init()
{
    dir = new QTemporaryDir;
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

// The process leaves the directory before it is deleted. Otherwise its current directory would no
// longer exist, and the next init() would have no usable previousDir.
void TestPixmapDocument::cleanup()
{
    QDir::setCurrent(previousDir);
    delete dir;
}

void TestPixmapDocument::nameCaptionAndStatus()
{
    Pixmap pixmap(nullptr, QStringLiteral("object"));
    QCOMPARE(pixmap.objectName(), QStringLiteral("object"));
    QCOMPARE(pixmap.GetStatus(), int(StatusNone));
    QCOMPARE(pixmap.GetImageFileName(), QString());
    // Pixmap declares its own Changed signal besides the one in DlgObject, so each gets a spy: a
    // connection made through either must hear the same emissions.
    QSignalSpy changed(&pixmap, &DlgObject::Changed);
    QSignalSpy ownChanged(&pixmap, &Pixmap::Changed);
    // With false the name, the caption and the status change but no signal goes out; with true,
    // below, one does.
    pixmap.SetName(QStringLiteral("art/logo.pix"), false);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(pixmap.GetStatus(), int(StatusChanged));
    QCOMPARE(pixmap.GetWindow()->windowTitle(), QStringLiteral("Paneforge : art/logo.pix"));
    QCOMPARE(pixmap.GetWindow()->windowIconText(), QStringLiteral("Paneforge : art/logo.pix"));
    pixmap.SetName(QStringLiteral("b.pix"), true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ownChanged.size(), 1);

    pixmap.Show();
    QCOMPARE(pixmap.GetStatus(), int(StatusShown));
    QVERIFY(pixmap.GetWindow()->isVisible());
    // Closing the window only hides the document.
    QVERIFY(!pixmap.GetWindow()->close());
    QCOMPARE(pixmap.GetStatus(), int(StatusHidden));
    QVERIFY(!pixmap.GetWindow()->isVisible());

    // Drawing marks the document changed through either signal declaration.
    emit pixmap.GetWindow()->GetPixmapDraw()->Changed();
    QCOMPARE(pixmap.GetStatus(), int(StatusChanged));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(ownChanged.size(), 2);
    QSignalSpy saved(&pixmap, &DlgObject::Saved);
    emit pixmap.Saved(&pixmap);
    QCOMPARE(saved.size(), 1);

    // Filled beforehand so that the check shows the strings being cleared, not merely left alone:
    // a document that has generated nothing reports no files.
    QString sources = "x", headers = "y", moc = "z";
    pixmap.GetGeneratedFiles(sources, headers, moc);
    QVERIFY(sources.isEmpty() && headers.isEmpty() && moc.isEmpty());
}

void TestPixmapDocument::menusFollowState()
{
    // Flattens a menu to its texts, with "-" for a separator, so that order and grouping are
    // compared in one go.
    const auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    Pixmap pixmap(nullptr, QString());
    pixmap.Show();
    // Outside a project a shown document offers Close; inside one, further down, Close gives way
    // to Remove. A hidden document has Show in place of the save and raise entries.
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Save", "Save As...", "Close", "-", "Raise"}));
    pixmap.Hide();
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Show"}));
    const Project* project = reinterpret_cast<const Project*>(&pixmap); // only compared, never used
    pixmap.EnterProject(project);
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Show", "-", "Remove"}));
    pixmap.Show();
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Save", "Save As...", "-", "Raise", "-", "Remove"}));
    // Pairs with EnterProject() above, so the document is not destroyed while it still belongs to
    // an address that is no real project.
    pixmap.LeaveProject(project);
}

// String-based connections and look-ups by name depend on these signatures, so a changed name,
// parameter type or order of declaration fails here.
void TestPixmapDocument::metaObject()
{
    const QMetaObject* meta = &Pixmap::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta->superClass()->className()), QStringLiteral("DlgObject"));
    QStringList slotList, signalList;
    // Starting at methodOffset() leaves out what is inherited from DlgObject and QObject. Whatever
    // is not a signal lands in slotList, so an invokable method added to Pixmap would show up
    // there too.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        (method.methodType() == QMetaMethod::Signal ? signalList : slotList)
            << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(slotList,
             (QStringList{"Load()", "Save()", "Generate(bool)", "Hide()", "Show()", "Raise()",
                          "CPAvailable(bool)", "PixmapChanged()", "RestorePixmap(QString&,QString&)"}));
    QCOMPARE(signalList, (QStringList{"Changed(DlgObject*)", "Closed(DlgObject*)", "Saved(DlgObject*)",
                                      "CPDataSet(DlgObject*)"}));
}

void TestPixmapDocument::savesAndReopensByteForByte()
{
    ScriptedPrompt prompt;
    const QString document = path("logo.pix");
    const QString image = path("logo.bmp");
    {
        // The block ends the first document before the second one loads, so what is compared later
        // can only have come from the files.
        Pixmap pixmap(nullptr, QString());
        pixmap.SetName(document, false);
        PixmapDraw* canvas = pixmap.GetWindow()->GetPixmapDraw();
        // Filling at (0,0) colours the whole 2x2 image red. Growing to 5x3 adds white beside and
        // below it, and the fill at (4,2) spreads over that connected white area and stops at the
        // red: (4,0) and (0,2) turn blue, (1,1) stays red.
        canvas->SetPixmapSize(QSize(2, 2));
        canvas->FillArea(0, 0, Qt::red);
        canvas->SetPixmapSize(QSize(5, 3)); // white columns on the right, a white row below
        canvas->FillArea(4, 2, Qt::blue);
        QSignalSpy saved(&pixmap, &DlgObject::Saved);
        // Answers go by button position: 0 is the first button of the question, which here puts
        // logo.bmp beside logo.pix.
        prompt.buttonAnswers << 0; // Take Default
        QVERIFY(pixmap.Save());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(pixmap.GetStatus(), int(StatusSaved));
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(prompt.requests.at(0).caption, QStringLiteral("Note..."));
        QCOMPARE(prompt.requests.at(0).text,
                 QStringLiteral("This pixmap hasn't got a filename yet.\nThe default would be: ") + image +
                     QStringLiteral("\nYou can choose a new one by pressing Browse..."));
        QCOMPARE(prompt.requests.at(0).buttons, (QStringList{"Take Default", "Browse"}));
        // The second save asks nothing and writes the same files.
        const QByteArray first = TestSupport::readFile(document);
        QVERIFY(pixmap.Save());
        QCOMPARE(prompt.requests.size(), 1);
        QCOMPARE(TestSupport::readFile(document), first);
    }
    const QByteArray documentBytes = TestSupport::readFile(document);
    // The image name is stored as the absolute path that was offered. Names that are not set, such
    // as VarName, get no entry at all.
    QCOMPARE(documentBytes,
             QByteArray("Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {") + image.toUtf8() + "}\n}\n");
    const QByteArray imageBytes = TestSupport::readFile(image);
    QVERIFY(imageBytes.startsWith("BM"));

    Pixmap reopened(nullptr, QString());
    reopened.SetName(document, false);
    QVERIFY(reopened.Load());
    QCOMPARE(reopened.GetStatus(), int(StatusLoaded));
    QVERIFY(reopened.LoadedCompletely());
    const QImage& shown = reopened.GetWindow()->GetPixmapDraw()->GetImage();
    QCOMPARE(shown.size(), QSize(5, 3));
    QCOMPARE(shown.pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(shown.pixel(1, 1), QColor(Qt::red).rgb());
    QCOMPARE(shown.pixel(4, 0), QColor(Qt::blue).rgb());
    QCOMPARE(shown.pixel(0, 2), QColor(Qt::blue).rgb());
    // Loading and saving without an edit must not alter a byte of either file, nor ask for a name,
    // since that came from the document.
    QVERIFY(reopened.Save());
    QCOMPARE(TestSupport::readFile(document), documentBytes);
    QCOMPARE(TestSupport::readFile(image), imageBytes);
    QCOMPARE(prompt.requests.size(), 1);
}

void TestPixmapDocument::savesEveryNameInOrder()
{
    ScriptedPrompt prompt;
    // The entries stand in another order than the one saved, and Other is not a known key. Loading
    // copes with both; saving writes Filename, VarName, VarLengthName, Source and Header in that
    // order and drops Other.
    QVERIFY(TestSupport::writeFile(path("in.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n"
                                                   "\tHeader {logo.h}\n\tOther {x}\n\tSource {logo.cpp}\n"
                                                   "\tVarLengthName {logo_len}\n\tVarName {logo_data}\n"
                                                   "\tFilename {my art.bmp}\n}\n"));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("in.pix"), false);
    QVERIFY(pixmap.Load());
    // A missing image does not make Load() fail: it returns true after a message, and
    // LoadedCompletely() is what tells the difference.
    QCOMPARE(prompt.messageTexts(), QStringList{"Failed to load pixmap my art.bmp"});
    QVERIFY(!pixmap.LoadedCompletely()); // the image is missing: not generated in batch mode...
    pixmap.SetName(path("out.pix"), false);
    // No file is at the image's place, so nothing can be lost and no Replace question comes,
    // unlike in failedImageLoadIsReportedAndNotOverwritten().
    QVERIFY(pixmap.Save());
    QCOMPARE(TestSupport::readFile(path("out.pix")),
             QByteArray("Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {my art.bmp}\n\tVarName {logo_data}\n"
                        "\tVarLengthName {logo_len}\n\tSource {logo.cpp}\n\tHeader {logo.h}\n}\n"));
    QVERIFY(QFileInfo(path("my art.bmp")).isFile()); // ...but saved without asking
}

// A lower-case .pix ending is exchanged for .bmp, so Untitled-3.pix gives Untitled-3.bmp. For
// logo.PIX and for logo the fallback is the fixed NewPixmap.bmp, not a name built from the
// document's.
void TestPixmapDocument::defaultImageName_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("image");
    QTest::newRow("pix") << "Untitled-3.pix"
                         << "Untitled-3.bmp";
    QTest::newRow("upper case") << "logo.PIX"
                                << "NewPixmap.bmp";
    QTest::newRow("no extension") << "logo"
                                  << "NewPixmap.bmp";
}

void TestPixmapDocument::defaultImageName()
{
    QFETCH(QString, document);
    QFETCH(QString, image);
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(document, false);
    prompt.buttonAnswers << 0;
    QVERIFY(pixmap.Save());
    QCOMPARE(pixmap.GetImageFileName(), image);
    QVERIFY(QFileInfo(path(image)).isFile());
}

void TestPixmapDocument::browseWithoutAnswerAbortsSave()
{
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("a.pix"), false);
    QSignalSpy saved(&pixmap, &DlgObject::Saved);
    prompt.buttonAnswers << 1; // Browse
    // An empty answer stands for a file dialog that was cancelled.
    prompt.fileAnswers << QString();
    QVERIFY(!pixmap.Save());
    // Request 0 is the question with Take Default and Browse, 1 the file dialog it led to, 2 the
    // message about the aborted save.
    QCOMPARE(prompt.requests.at(1).kind, PromptRequest::SaveFile);
    QCOMPARE(prompt.requests.at(1).filter, QStringLiteral("*.bmp"));
    QCOMPARE(prompt.requests.at(2).caption, QStringLiteral("Error..."));
    QCOMPARE(prompt.requests.at(2).text, QStringLiteral("No filename for pixmap. Saving aborted"));
    QVERIFY(!QFile::exists(path("a.pix")));
    QCOMPARE(saved.size(), 0);
    // Asked again next time; a browsed name is taken.
    prompt.buttonAnswers << 1;
    // The aborted save must not have stored a name, or this save would go ahead without asking and
    // never take chosen.bmp.
    prompt.fileAnswers << path("chosen.bmp");
    QVERIFY(pixmap.Save());
    QCOMPARE(pixmap.GetImageFileName(), path("chosen.bmp"));
    QVERIFY(QFile::exists(path("chosen.bmp")));
}

void TestPixmapDocument::failedImageLoadIsReportedAndNotOverwritten()
{
    ScriptedPrompt prompt;
    QVERIFY(TestSupport::writeFile(path("bad.bmp"), "not an image"));
    QVERIFY(TestSupport::writeFile(path("bad.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {" +
                                                        path("bad.bmp").toUtf8() + "}\n\tVarName {v}\n}\n"));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("bad.pix"), false);
    QVERIFY(pixmap.Load());
    QCOMPARE(prompt.messageTexts(), QStringList{"Failed to load pixmap " + path("bad.bmp")});
    QCOMPARE(prompt.requests.at(0).caption, QStringLiteral("Error..."));
    QVERIFY(!pixmap.LoadedCompletely());
    QCOMPARE(pixmap.GetVarName(), QStringLiteral("v")); // the other entries are still read
    // The drawing area stays usable at 32 by 32 pixels, so a save could put that image over the
    // file that failed to load. The Replace question below stands in between.
    QCOMPARE(pixmap.GetWindow()->GetPixmapDraw()->GetPixmapSize(), QSize(32, 32));

    prompt.buttonAnswers << 1; // Cancel
    QVERIFY(!pixmap.Save());
    QCOMPARE(prompt.requests.last().buttons, (QStringList{"Replace", "Cancel"}));
    QCOMPARE(TestSupport::readFile(path("bad.bmp")), QByteArray("not an image"));
    prompt.buttonAnswers << 0; // Replace
    QVERIFY(pixmap.Save());
    QVERIFY(TestSupport::readFile(path("bad.bmp")).startsWith("BM"));
}

// Three documents fail to save for different reasons: an image path in a missing directory, a
// document path in a missing directory, and a document path that is itself a directory. Each time
// Save() returns false and the message names the path concerned.
void TestPixmapDocument::failedImageWriteIsNotSaved()
{
    ScriptedPrompt prompt;
    QVERIFY(TestSupport::writeFile(path("old.pix"), "old"));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("old.pix"), false);
    QSignalSpy saved(&pixmap, &DlgObject::Saved);
    prompt.buttonAnswers << 1;
    prompt.fileAnswers << path("missing/dir/x.bmp");
    QVERIFY(!pixmap.Save());
    QCOMPARE(saved.size(), 0);
    QCOMPARE(pixmap.GetStatus(), int(StatusChanged));
    QVERIFY(prompt.messageTexts().last().startsWith("Couldn't write " + path("missing/dir/x.bmp")));
    // The document on disk must not start to name an image that was never written.
    QCOMPARE(TestSupport::readFile(path("old.pix")), QByteArray("old"));

    // An unwritable document file is reported too.
    Pixmap other(nullptr, QString());
    other.SetName(path("missing/y.pix"), false);
    QSignalSpy otherSaved(&other, &DlgObject::Saved);
    prompt.buttonAnswers << 1;
    prompt.fileAnswers << path("y.bmp");
    QVERIFY(!other.Save());
    QVERIFY(prompt.messageTexts().last().startsWith("Couldn't write " + path("missing/y.pix")));
    QCOMPARE(otherSaved.size(), 0);

    // A document file that is no regular file is not replaced, nor is the image written.
    QVERIFY(QDir(dir->path()).mkdir("folder.pix"));
    Pixmap folder(nullptr, QString());
    folder.SetName(path("folder.pix"), false);
    prompt.buttonAnswers << 1;
    prompt.fileAnswers << path("f.bmp");
    QVERIFY(!folder.Save());
    QCOMPARE(prompt.messageTexts().last(),
             "Couldn't write " + path("folder.pix") + ": it is not a regular file");
    QVERIFY(QFileInfo(path("folder.pix")).isDir());
    // The image path itself could have been written, so its absence shows that the bad document
    // path is noticed before an image is left behind.
    QVERIFY(!QFile::exists(path("f.bmp")));
}

// Values in the document stand between braces, as in Filename {x.bmp}, so a '}' inside a name
// would end the value early when it is read back. The name is refused and neither file is left.
void TestPixmapDocument::unstorableNameIsRefused()
{
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("a.pix"), false);
    prompt.buttonAnswers << 1;
    prompt.fileAnswers << path("x}y.bmp");
    QVERIFY(!pixmap.Save());
    QVERIFY(prompt.messageTexts().last().contains("must not contain"));
    QVERIFY(!QFile::exists(path("a.pix")));
    QVERIFY(!QFile::exists(path("x}y.bmp")));
}

void TestPixmapDocument::derivedNames_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("names"); // header, source, data, length
    QTest::newRow("path") << "/work/art/logo.bmp"
                          << QStringList{"logo.h", "logo.cpp", "logo_data", "logo_len"};
    QTest::newRow("two points") << "/work/art/my.logo.bmp"
                                << QStringList{"my.h", "my.cpp", "my_data", "my_len"};
    QTest::newRow("leading point") << "/work/art/.logo.bmp"
                                   << QStringList{".logo.bmp.h", ".logo.bmp.cpp", "_logo_bmp_data",
                                                  "_logo_bmp_len"};
    QTest::newRow("no slash") << "logo.bmp" << QStringList{"logo.h", "logo.cpp", "logo_data", "logo_len"};
    QTest::newRow("not an identifier")
        << "art/3d-logo.bmp" << QStringList{"3d-logo.h", "3d-logo.cpp", "_3d_logo_data", "_3d_logo_len"};
    QTest::newRow("empty") << "" << QStringList{".h", ".cpp", "_data", "_len"};
}

void TestPixmapDocument::derivedNames()
{
    QFETCH(QString, image);
    QFETCH(QStringList, names);
    ScriptedPrompt prompt;
    QVERIFY(TestSupport::writeFile(path("d.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {" +
                                                      image.toUtf8() + "}\n}\n"));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("d.pix"), false);
    // The result is not checked: the images named in the rows need not exist, and only the stored
    // name matters here.
    pixmap.Load();
    // Rejecting the dialog ends Generate() with false, but the names worked out before it opened
    // stay in the document and can be read below.
    prompt.dialogAnswers << [](QDialog*) { return int(QDialog::Rejected); };
    QVERIFY(!pixmap.Generate(false));
    QCOMPARE((QStringList{pixmap.GetHeaderName(), pixmap.GetSourceName(), pixmap.GetVarName(),
                          pixmap.GetVarLengthName()}),
             names);
}

void TestPixmapDocument::generateDialogStoresNamesAndCancelWritesNothing()
{
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("g.pix"), false);
    prompt.buttonAnswers << 1;
    prompt.fileAnswers << path("art/g.bmp");
    // Has to exist before Save(), which fails on a missing directory, as
    // failedImageWriteIsNotSaved() shows.
    QDir(dir->path()).mkdir("art");
    QVERIFY(pixmap.Save());

    // Cancel: derived names stay and are offered again.
    QStringList offered;
    // Reads the edits in the order data variable, length variable, header, source. The image is
    // art/g.bmp, yet g.h and g.cpp are offered: the directory is not carried over.
    prompt.dialogAnswers << [&offered](QDialog* dialog) {
        for (const char* edit : {"LineEdit_3", "LineEdit_4", "LineEdit_2", "LineEdit_1"})
            offered << dialog->findChild<QLineEdit*>(edit)->text();
        return int(QDialog::Rejected);
    };
    const int status = pixmap.GetStatus();
    QVERIFY(!pixmap.Generate());
    QCOMPARE(offered, (QStringList{"g_data", "g_len", "g.h", "g.cpp"}));
    QCOMPARE(pixmap.GetStatus(), status);
    QVERIFY(!QFile::exists(path("g.h")));

    // OK: the names as typed.
    prompt.dialogAnswers << [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("LineEdit_3")->setText("pic");
        dialog->findChild<QLineEdit*>("LineEdit_4")->setText("pic_size");
        dialog->findChild<QLineEdit*>("LineEdit_2")->setText("pic.h");
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("pic.cc");
        return int(QDialog::Accepted);
    };
    QSignalSpy changed(&pixmap, &DlgObject::Changed);
    QVERIFY(pixmap.Generate(false));
    // The typed names are stored without a Changed signal, and the status ends as StatusGenerated
    // rather than StatusChanged.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(pixmap.GetStatus(), int(StatusGenerated));
    // After the banner that marks it as generated.
    const QByteArray pic = TestSupport::readFile(path("pic.cc"));
    QVERIFY(pic.contains("\n\n\t--- Paneforge generated file ---\n\n\tFile: pic.cc\n"));
    // The slash is the end of the banner comment. The include uses the typed header name, and the
    // length constant follows it directly.
    QVERIFY(pic.contains("/\n\n#include \"pic.h\"\nconst unsigned int pic_size = "));
    QString sources, headers, moc = "z";
    pixmap.GetGeneratedFiles(sources, headers, moc);
    QCOMPARE(sources, QStringLiteral("pic.cc"));
    QCOMPARE(headers, QStringLiteral("pic.h"));
    QVERIFY(moc.isEmpty());
    // Forced with names set: no dialog.
    QVERIFY(pixmap.Generate(true));
    // Still the dialog accepted above: the forced run added no message or question after it.
    QCOMPARE(prompt.requests.last().kind, PromptRequest::Exec);
    QCOMPARE(prompt.dialogAnswers.size(), 0);
}

void TestPixmapDocument::generateWritesExactFilesThatDecode()
{
    ScriptedPrompt prompt;
    QVERIFY(QFile::copy(golden("logo.bmp"), path("logo.bmp")));
    QVERIFY(QFile::copy(golden("logo.pix"), path("logo.pix")));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("logo.pix"), false);
    QVERIFY(pixmap.Load());
    QVERIFY(pixmap.Generate(true));
    QVERIFY(prompt.requests.isEmpty());
    QCOMPARE(CodegenTest::masked(TestSupport::readFile(path("logo.h"))),
             TestSupport::readFile(golden("logo.h.golden")));
    const QByteArray source = TestSupport::readFile(path("logo.cpp"));
    QCOMPARE(CodegenTest::masked(source), TestSupport::readFile(golden("logo.cpp.golden")));

    // The array's bytes decode back to the image.
    QByteArray bytes;
    // Takes each two-digit lower-case hex number in the source, so 0x42 becomes the byte 66. The
    // fixed count of 70 below would notice a missing byte or a hex number from elsewhere in the
    // file.
    const QRegularExpression entry(QStringLiteral("0x([0-9a-f]{2})"));
    for (const QRegularExpressionMatch& m : entry.globalMatch(QString::fromUtf8(source)))
        bytes.append(char(m.captured(1).toInt(nullptr, 16)));
    QCOMPARE(bytes.size(), 70);
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes, "BMP"));
    QCOMPARE(decoded.size(), QSize(3, 2));
    // The first column is blue in the upper row and white in the lower one, so an image decoded
    // upside down would fail.
    QCOMPARE(decoded.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(decoded.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(decoded.pixel(0, 1), qRgb(255, 255, 255));
    QCOMPARE(decoded.pixel(2, 1), qRgb(0, 0, 255));
}

void TestPixmapDocument::generateReportsUnwritableFile()
{
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("u.pix"), false);
    prompt.dialogAnswers << [](QDialog* dialog) {
        // Only the source path is bad; the header could be written. It must not be, so that a
        // failed run does not leave a header without its source.
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("no/such/dir/u.cpp");
        dialog->findChild<QLineEdit*>("LineEdit_2")->setText("u.h");
        return int(QDialog::Accepted);
    };
    QVERIFY(!pixmap.Generate(false));
    QVERIFY(prompt.messageTexts().last().startsWith("Couldn't write no/such/dir/u.cpp"));
    QVERIFY(!QFile::exists(path("u.h")));
    QVERIFY(pixmap.GetStatus() != int(StatusGenerated));
}

void TestPixmapDocument::generateReplacesOnlyGeneratedFiles_data()
{
    QTest::addColumn<QString>("foreign");
    QTest::newRow("header") << "logo.h";
    QTest::newRow("source") << "logo.cpp";
}

// The data arrays are regenerated over what generation wrote before (it
// carries the banner), never over another file: that one is named and both
// are left as they are.
void TestPixmapDocument::generateReplacesOnlyGeneratedFiles()
{
    QFETCH(QString, foreign);
    ScriptedPrompt prompt;
    QVERIFY(QFile::copy(golden("logo.bmp"), path("logo.bmp")));
    QVERIFY(QFile::copy(golden("logo.pix"), path("logo.pix")));
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("logo.pix"), false);
    QVERIFY(pixmap.Load());
    QVERIFY(pixmap.Generate(true));
    // The second run meets the output of the first and replaces it without a question, because the
    // banner is there.
    QVERIFY(pixmap.Generate(true));
    QVERIFY(prompt.requests.isEmpty());
    QCOMPARE(CodegenTest::masked(TestSupport::readFile(path("logo.cpp"))),
             TestSupport::readFile(golden("logo.cpp.golden")));

    QVERIFY(TestSupport::writeFile(path(foreign), "// mine\n"));
    // Read after the foreign text is in place, so one of the two is "// mine" and the other
    // generated output. Both must come out of the refused run unchanged.
    const QByteArray header = TestSupport::readFile(path("logo.h"));
    const QByteArray source = TestSupport::readFile(path("logo.cpp"));
    QVERIFY(!pixmap.Generate(true));
    QCOMPARE(prompt.messageTexts(),
             QStringList{"The file " + foreign +
                         " was left as it is: it was not generated by Paneforge (its first lines do not hold "
                         "\"--- Paneforge generated file ---\"). Generating replaces only files it wrote; "
                         "remove or rename the file, or choose another name, and generate again."});
    // The text names the file in the way, while the request's file field points at the document
    // whose generation was refused.
    QCOMPARE(prompt.requests.first().file, path("logo.pix"));
    QCOMPARE(TestSupport::readFile(path("logo.h")), header);
    QCOMPARE(TestSupport::readFile(path("logo.cpp")), source);
}

void TestPixmapDocument::generateRefusesEmptyVariableNames_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    QTest::newRow("data variable") << "LineEdit_3"
                                   << "No data variable name specified: nothing generated";
    QTest::newRow("length variable") << "LineEdit_4"
                                     << "No data length variable name specified: nothing generated";
}

void TestPixmapDocument::generateRefusesEmptyVariableNames()
{
    // Empty names would declare "extern const unsigned int ;".
    QFETCH(QString, edit);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("e.pix"), false);
    prompt.dialogAnswers << [edit](QDialog* dialog) {
        // Both file names are given, so the blanked variable is the only thing wrong. Two blanks
        // count as empty.
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("e.cpp");
        dialog->findChild<QLineEdit*>("LineEdit_2")->setText("e.h");
        dialog->findChild<QLineEdit*>(edit)->setText("  ");
        return int(QDialog::Accepted);
    };
    QVERIFY(!pixmap.Generate(false));
    QCOMPARE(prompt.messageTexts(), QStringList{message});
    QCOMPARE(prompt.requests.last().caption, QStringLiteral("Error..."));
    QVERIFY(!QFile::exists(path("e.h")));
    QVERIFY(!QFile::exists(path("e.cpp")));
    QVERIFY(pixmap.GetStatus() != int(StatusGenerated));
}

// Each row spoils one name in a way that would otherwise show up only when the generated code is
// compiled: a keyword, a blank inside a name, a macro that would be replaced, and a quote that
// would end the file name in the include line early.
void TestPixmapDocument::generateRefusesUnusableNames_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("data variable a keyword")
        << "LineEdit_3"
        << "int"
        << "The data variable name \"int\" is a C++ keyword: nothing generated";
    QTest::newRow("length variable with a blank")
        << "LineEdit_4"
        << "e len"
        << "The data length variable name \"e len\" is no C++ identifier: nothing generated";
    QTest::newRow("length variable a macro")
        << "LineEdit_4"
        << "FALSE"
        << "The data length variable name \"FALSE\" is a macro where the generated code is compiled: "
           "nothing generated";
    QTest::newRow("header with a quote")
        << "LineEdit_2"
        << "e\".h"
        << "The header file name e\".h cannot be included: it must not contain "
           "quotes, angle brackets or control characters. Nothing generated";
}

void TestPixmapDocument::generateRefusesUnusableNames()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    Pixmap pixmap(nullptr, QString());
    pixmap.SetName(path("e.pix"), false);
    prompt.dialogAnswers << [edit, text](QDialog* dialog) {
        // Valid file names go in first and the spoilt text last, because in the header row edit is
        // LineEdit_2 again and has to overwrite e.h.
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("e.cpp");
        dialog->findChild<QLineEdit*>("LineEdit_2")->setText("e.h");
        dialog->findChild<QLineEdit*>(edit)->setText(text);
        return int(QDialog::Accepted);
    };
    QVERIFY(!pixmap.Generate(false));
    QCOMPARE(prompt.messageTexts(), QStringList{message});
    QCOMPARE(prompt.requests.last().caption, QStringLiteral("Error..."));
    // Looks at the whole directory rather than for two fixed names, since a file written under the
    // spoilt header name would escape such a check.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
    QVERIFY(pixmap.GetStatus() != int(StatusGenerated));
}

void TestPixmapDocument::batchGeneratesBitmap()
{
    QVERIFY(QFile::copy(golden("logo.bmp"), path("logo.bmp")));
    QVERIFY(QFile::copy(golden("logo.pix"), path("logo.pix")));
    // A separate process with dir as its working directory; once masked, its files must match the
    // same golden files as those of Generate(true) in generateWritesExactFilesThatDecode().
    const TestSupport::BatchRun run = TestSupport::runBatch(dir->path(), {"-g", "logo.pix"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(CodegenTest::masked(TestSupport::readFile(path("logo.h"))),
             TestSupport::readFile(golden("logo.h.golden")));
    QCOMPARE(CodegenTest::masked(TestSupport::readFile(path("logo.cpp"))),
             TestSupport::readFile(golden("logo.cpp.golden")));
    // Generating touches neither the document nor its image.
    QCOMPARE(TestSupport::readFile(path("logo.pix")), TestSupport::readFile(golden("logo.pix")));
}

void TestPixmapDocument::batchNeverOpensTheDialog()
{
    // No image, no names and nobody to ask: where the interactive Generate(false) would open its
    // dialog, batch mode must fail with a message.
    QVERIFY(TestSupport::writeFile(path("noname.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n}\n"));
    QVERIFY(TestSupport::writeFile(path("broken.bmp"), "garbage"));
    QVERIFY(TestSupport::writeFile(path("broken.pix"),
                                   "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {broken.bmp}\n}\n"));
    TestSupport::BatchRun run = TestSupport::runBatch(dir->path(), {"-g", "noname.pix"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("noname.pix: The pixmap has no names"), qPrintable(run.errors));
    // Without an image name the derived source would be called .cpp, as in the "empty" row of
    // derivedNames_data(), so this shows that no such file was generated.
    QVERIFY(!QFile::exists(path(".cpp")));
    // An image that cannot be read fails the run.
    run = TestSupport::runBatch(dir->path(), {"-g", "broken.pix"});
    // Interactively, Load() accepts such a document after a message. In batch mode the incomplete
    // load has to fail the run, or a calling script would take the missing output for success.
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains("broken.pix: Failed to load pixmap broken.bmp"), qPrintable(run.errors));
    QVERIFY(!QFile::exists(path("broken.cpp")));
    // So does a missing one.
    QVERIFY(TestSupport::writeFile(path("gone.pix"),
                                   "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {gone.bmp}\n}\n"));
    run = TestSupport::runBatch(dir->path(), {"-g", "gone.pix"});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains("gone.pix: Failed to load pixmap gone.bmp"), qPrintable(run.errors));
}

QTEST_MAIN(TestPixmapDocument)
#include "tst_pixmapdocument.moc"

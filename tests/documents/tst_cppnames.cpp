#include "documents/cppnames.h"

#include <QtTest>

// The one check of the names that reach generated code: the form of an
// identifier, the words the code cannot declare, qualified class names and
// the names that stand in an #include.
class TestCppNames : public QObject
{
    Q_OBJECT

private slots:
    void identifiers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("problem");
        const QString keyword = "is a C++ keyword";
        const QString macro = "is a macro where the generated code is compiled";
        const QString noIdentifier = "is no C++ identifier";
        QTest::newRow("plain") << "okButton" << true << QString();
        QTest::newRow("underscore first") << "_x1" << true << QString();
        QTest::newRow("keyword in other case") << "Class" << true << QString();
        QTest::newRow("keyword as a prefix") << "classes" << true << QString();
        QTest::newRow("signal, singular") << "signal" << true << QString();
        QTest::newRow("prefixed name") << "paneforge_class" << true << QString();
        QTest::newRow("class") << "class" << true << keyword;
        QTest::newRow("new") << "new" << true << keyword;
        QTest::newRow("this") << "this" << true << keyword;
        QTest::newRow("int") << "int" << true << keyword;
        QTest::newRow("alternative token") << "and" << true << keyword;
        QTest::newRow("true") << "true" << true << keyword;
        QTest::newRow("nullptr") << "nullptr" << true << keyword;
        QTest::newRow("co_await") << "co_await" << true << keyword;
        QTest::newRow("char8_t") << "char8_t" << true << keyword;
        QTest::newRow("signals") << "signals" << true << macro;
        QTest::newRow("slots") << "slots" << true << macro;
        QTest::newRow("emit") << "emit" << true << macro;
        QTest::newRow("TRUE") << "TRUE" << true << macro;
        QTest::newRow("FALSE") << "FALSE" << true << macro;
        QTest::newRow("NULL") << "NULL" << true << macro;
        QTest::newRow("Inherited") << "Inherited" << true << macro;
        QTest::newRow("empty") << QString() << false << "is empty";
        QTest::newRow("digit first") << "1a" << false << noIdentifier;
        QTest::newRow("blank") << "a b" << false << noIdentifier;
        QTest::newRow("dash") << "a-b" << false << noIdentifier;
        QTest::newRow("letter beyond ASCII") << QString::fromUtf8("gr\xc3\xb6\xc3\x9f"
                                                                  "e")
                                             << false << noIdentifier;
        QTest::newRow("qualified") << "ns::x" << false << noIdentifier;
    }
    void identifiers()
    {
        QFETCH(QString, text);
        QFETCH(bool, form);
        QFETCH(QString, problem);
        QCOMPARE(CppNames::HasIdentifierForm(text), form);
        QCOMPARE(CppNames::IsIdentifier(text), problem.isEmpty());
        QCOMPARE(CppNames::IsReserved(text), form && !problem.isEmpty());
        QCOMPARE(CppNames::NameProblem(text), problem);
    }

    void classNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << "QDialog" << true << QString();
        QTest::newRow("global") << "::QDialog" << true << QString();
        QTest::newRow("qualified") << "ns::inner::Base" << true << QString();
        QTest::newRow("keyword part") << "ns::class" << true << "holds the C++ keyword \"class\"";
        QTest::newRow("keyword first") << "struct::Base" << true << "holds the C++ keyword \"struct\"";
        QTest::newRow("macro part") << "TRUE::Base" << true << "holds the macro \"TRUE\"";
        QTest::newRow("keyword alone") << "class" << true << "holds the C++ keyword \"class\"";
        QTest::newRow("empty") << QString() << false << "is empty";
        QTest::newRow("only the separator") << "::" << false << "is no C++ class name";
        QTest::newRow("open end") << "ns::" << false << "is no C++ class name";
        QTest::newRow("single colon") << "ns:Base" << false << "is no C++ class name";
        QTest::newRow("blank") << "My Base" << false << "is no C++ class name";
    }
    void classNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, form);
        QFETCH(QString, problem);
        QCOMPARE(CppNames::HasClassNameForm(text), form);
        QCOMPARE(CppNames::IsClassName(text), problem.isEmpty());
        QCOMPARE(CppNames::NameProblem(text, true), problem);
    }

    void message()
    {
        QCOMPARE(CppNames::UnusableNameMessage("The variable", "class"),
                 QString("The variable \"class\" is a C++ keyword: the generated code could not use it as a "
                         "name."));
        QCOMPARE(
            CppNames::UnusableNameMessage("The base class", "a::NULL", true),
            QString("The base class \"a::NULL\" holds the macro \"NULL\": the generated code could not use "
                    "it as a name."));
    }

    void includes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << "dlg.h" << true;
        QTest::newRow("path") << "../include/my dlg.h" << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("quote") << "my\"dlg.h" << false;
        QTest::newRow("opening bracket") << "<dlg.h" << false;
        QTest::newRow("closing bracket") << "dlg.h>" << false;
        QTest::newRow("tab") << "dlg\t.h" << false;
        QTest::newRow("line end") << "dlg.h\n" << false;
        QTest::newRow("delete") << "dlg\x7f.h" << false;
        QTest::newRow("C1 control") << QString("dlg") + QChar(0x85) + ".h" << false;
    }
    void includes()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QCOMPARE(CppNames::IsIncludeName(name), fits);
        QCOMPARE(CppNames::IsIncludeText("\"" + name + "\""), fits && !name.isEmpty());
        QCOMPARE(CppNames::IsIncludeText("<" + name + ">"), fits && !name.isEmpty());
    }

    void includeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("system header") << "<qdialog.h>" << true;
        QTest::newRow("own header") << "\"mybase.h\"" << true;
        QTest::newRow("empty quotes") << "\"\"" << false;
        QTest::newRow("empty brackets") << "<>" << false;
        QTest::newRow("no quotes") << "mybase.h" << false;
        QTest::newRow("mixed") << "\"mybase.h>" << false;
        QTest::newRow("quote inside") << "\"my\"base.h\"" << false;
        QTest::newRow("one quote") << "\"" << false;
    }
    void includeTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(CppNames::IsIncludeText(text), fits);
    }
};

QTEST_MAIN(TestCppNames)
#include "tst_cppnames.moc"

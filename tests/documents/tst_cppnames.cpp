#include "documents/cppnames.h"

#include <QFile>
#include <QTemporaryDir>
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
        QTest::newRow("Q_OBJECT") << "Q_OBJECT" << true << macro;
        // Function-like: expanded only where "(" follows, as after a slot's name.
        QTest::newRow("SLOT") << "SLOT" << true << QString();
        QTest::newRow("SIGNAL") << "SIGNAL" << true << QString();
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
        // C++98 reads "??=" as "#": the name would change.
        QTest::newRow("trigraph") << "dlg?\?=.h" << false;
        QTest::newRow("two question marks") << "dlg??.h" << true;
    }
    void includes()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QCOMPARE(CppNames::IsIncludeName(name), fits);
        QCOMPARE(CppNames::IsIncludeText("\"" + name + "\""), fits && !name.isEmpty());
        QCOMPARE(CppNames::IsIncludeText("<" + name + ">"), fits && !name.isEmpty());
    }

    void macroArguments_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no arguments") << "accept()" << QString();
        QTest::newRow("arguments with a comma") << "moved(int,int)" << QString();
        QTest::newRow("blank and hash") << "a b#c()" << QString();
        QTest::newRow("comma")
            << "a,b()"
            << "holds a comma outside parentheses, which would give SIGNAL() or SLOT() two "
               "arguments";
        QTest::newRow("open parenthesis") << "a(b()"
                                          << "holds parentheses that do not pair";
        QTest::newRow("closing parenthesis first") << "a)("
                                                   << "holds parentheses that do not pair";
        QTest::newRow("apostrophe") << "a'b()"
                                    << "holds a quote or a backslash, which SIGNAL() and SLOT() cannot take";
        QTest::newRow("backslash") << "a\\u1()"
                                   << "holds a quote or a backslash, which SIGNAL() and SLOT() cannot take";
        QTest::newRow("line comment") << "a//b()"
                                      << "holds \"//\" or \"/*\", which would start a comment";
        QTest::newRow("block comment") << "a/*b()"
                                       << "holds \"//\" or \"/*\", which would start a comment";
        QTest::newRow("trigraph") << "a?\?)()"
                                  << "holds the trigraph \"?\?)\"";
        QTest::newRow("control") << "a\x01()"
                                 << "holds a control character";
    }
    void macroArguments()
    {
        QFETCH(QString, signature);
        QFETCH(QString, problem);
        QCOMPARE(CppNames::MacroArgumentProblem(signature), problem);
    }

    void fileNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("at");
        QTest::newRow("four names") << QStringList{"a.h", "a.cpp", "adata.h", "adata.cpp"} << QString() << -1;
        QTest::newRow("empty ones left out")
            << QStringList{"", "", "adata.h", "adata.cpp"} << QString() << -1;
        QTest::newRow("two alike")
            << QStringList{"a.h", "a.cpp", "a.h", "adata.cpp"}
            << "The first a.h and the third a.h name one file: one generated file would overwrite the other."
            << 2;
        QTest::newRow("one file by two paths") << QStringList{"a.h", "a.cpp", "adata.h", "sub/../a.cpp"}
                                               << "The second a.cpp and the fourth sub/../a.cpp name one "
                                                  "file: one generated file would overwrite "
                                                  "the other."
                                               << 3;
        QTest::newRow("comment end") << QStringList{"a.h", "a*/b.cpp"}
                                     << "The second a*/b.cpp holds \"*/\", which would end the comment at "
                                        "the top of the generated file."
                                     << 1;
        QTest::newRow("comment start") << QStringList{"a/*b.h"}
                                       << "The first a/*b.h holds \"/*\", which would open a comment inside "
                                          "the comment at the top of the "
                                          "generated file."
                                       << 0;
    }
    void fileNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, problem);
        QFETCH(int, at);
        const char* const what[] = {"the first", "the second", "the third", "the fourth"};
        QList<CppNames::FileName> files;
        for (int i = 0; i < names.size(); ++i)
            files.append({QString::fromLatin1(what[i]), names.at(i)});
        int index = -2;
        QCOMPARE(CppNames::FileNamesProblem(files, &index), problem);
        QCOMPARE(index, at);
    }

    void fileNamesThroughALink()
    {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("a.h")).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(dir.filePath("a.h"), dir.filePath("b.h")));
        QCOMPARE(CppNames::FileNamesProblem(
                     {{"the header", dir.filePath("a.h")}, {"the other", dir.filePath("b.h")}}),
                 "The header " + dir.filePath("a.h") + " and the other " + dir.filePath("b.h") +
                     " name one file: one generated file would overwrite the other.");
    }

    // The checks against the names one dialog's generated code uses. "plain"
    // is a dialog of one label with a variable; "rich" adds a push button
    // with a variable and two connections, a label without one with a font
    // and a bitmap from data, a tab bar with tabs and a box layout, and is
    // placed and has a caption.
    void codeNames_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("widget");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        const QString called = "is a function of the base class that the generated code calls";
        const QString named = "is a class the generated code names";
        const QString guard = "is the include guard of a generated header";
        const QString macro = "is a macro where the generated code is compiled";
        QTest::newRow("connect without connections") << "plain"
                                                     << "variable" << 0 << "connect" << QString();
        QTest::newRow("connect with connections") << "rich"
                                                  << "variable" << 0 << "connect" << called;
        QTest::newRow("resize of a dialog resized") << "plain"
                                                    << "variable" << 0 << "resize" << called;
        QTest::newRow("setGeometry of a dialog resized") << "plain"
                                                         << "variable" << 0 << "setGeometry" << QString();
        QTest::newRow("setGeometry of a dialog placed") << "rich"
                                                        << "variable" << 0 << "setGeometry" << called;
        QTest::newRow("setMaximumSize") << "plain"
                                        << "variable" << 0 << "setMaximumSize" << called;
        QTest::newRow("setCaption without a caption") << "plain"
                                                      << "variable" << 0 << "setCaption" << QString();
        QTest::newRow("setCaption with a caption") << "rich"
                                                   << "variable" << 0 << "setCaption" << called;
        QTest::newRow("name") << "plain"
                              << "variable" << 0 << "name"
                              << "is an argument of the generated constructor";
        QTest::newRow("QFont without a font") << "plain"
                                              << "variable" << 0 << "QFont" << QString();
        QTest::newRow("QFont with a font") << "rich"
                                           << "variable" << 0 << "QFont" << named;
        QTest::newRow("QTab with tabs") << "rich"
                                        << "variable" << 0 << "QTab" << named;
        QTest::newRow("a layout's class") << "rich"
                                          << "variable" << 0 << "QBoxLayout" << named;
        QTest::newRow("the base class") << "plain"
                                        << "variable" << 0 << "QDialog" << named;
        QTest::newRow("QWidget") << "plain"
                                 << "variable" << 0 << "QWidget" << named;
        QTest::newRow("font of another widget's block") << "rich"
                                                        << "variable" << 0 << "font" << QString();
        QTest::newRow("font of its own block") << "rich"
                                               << "variable" << 2 << "font"
                                               << "is a local variable of the widget's generated font block";
        QTest::newRow("its own data name") << "rich"
                                           << "variable" << 2 << "logo_data"
                                           << "is a data name of the widget's bitmap";
        QTest::newRow("a slot of QDialog") << "rich"
                                           << "variable" << 0 << "accept" << QString();
        QTest::newRow("a slot") << "rich"
                                << "variable" << 0 << "apply"
                                << "is a slot of the dialog";
        QTest::newRow("another variable") << "rich"
                                          << "variable" << 0 << "okButton"
                                          << "is the variable of the widget PushButton_1 too";
        QTest::newRow("its own variable") << "rich"
                                          << "variable" << 1 << "okButton" << QString();
        QTest::newRow("another widget's local") << "rich"
                                                << "variable" << 0 << "paneforge_Label_2"
                                                << "is the local variable of the widget Label_2";
        QTest::newRow("a layout's local") << "rich"
                                          << "variable" << 0 << "paneforge_layout_1"
                                          << "is a local variable of the generated layout code";
        QTest::newRow("the data class") << "plain"
                                        << "variable" << 0 << "NamesData"
                                        << "is the name of the data class";
        QTest::newRow("the data header's guard") << "plain"
                                                 << "variable" << 0 << "NamesData_included" << guard;
        QTest::newRow("the class header's guard") << "plain"
                                                  << "variable" << 0 << "Names_included" << guard;
        QTest::newRow("the class") << "plain"
                                   << "variable" << 0 << "Names" << QString();
        QTest::newRow("SLOT as a variable") << "plain"
                                            << "variable" << 0 << "SLOT" << QString();

        QTest::newRow("slot name") << "plain"
                                   << "slot" << -1 << "name" << QString();
        QTest::newRow("slot connect, the first connection") << "plain"
                                                            << "slot" << -1 << "connect" << called;
        QTest::newRow("slot a variable") << "plain"
                                         << "slot" << -1 << "title"
                                         << "is the variable of the widget Label_1";
        QTest::newRow("slot SLOT") << "plain"
                                   << "slot" << -1 << "SLOT" << macro;
        QTest::newRow("slot Q_OBJECT") << "plain"
                                       << "slot" << -1 << "Q_OBJECT" << macro;
        QTest::newRow("slot a widget's class") << "plain"
                                               << "slot" << -1 << "QLabel" << named;
        QTest::newRow("slot font") << "rich"
                                   << "slot" << -1 << "font" << QString();

        QTest::newRow("data pixmap")
            << "rich"
            << "data" << 2 << "pixmap"
            << "the data variable name \"pixmap\" is a local variable of the widget's "
               "generated bitmap block";
        QTest::newRow("data the widget's local")
            << "rich"
            << "data" << 2 << "paneforge_Label_2"
            << "the data variable name \"paneforge_Label_2\" is the widget's local variable";
        QTest::newRow("data the widget's variable")
            << "rich"
            << "data" << 1 << "okButton"
            << "the data variable name \"okButton\" is the widget's variable";
        QTest::newRow("data another widget's variable") << "rich"
                                                        << "data" << 2 << "okButton" << QString();
        QTest::newRow("data a guard") << "rich"
                                      << "data" << 2 << "NamesData_included"
                                      << "the data variable name \"NamesData_included\" " + guard;
        QTest::newRow("data alike")
            << "rich"
            << "data" << 2 << "logo_len"
            << "the data variable and the data length have the same name \"logo_len\"";

        QTest::newRow("local of a layout") << "rich"
                                           << "local" << 2 << "layout_1"
                                           << "is a local variable of the generated layout code";
        QTest::newRow("local of another widget") << "rich"
                                                 << "local" << 0 << "Label_2"
                                                 << "is the local variable of the widget Label_2 too";
        QTest::newRow("local another's variable") << "rich"
                                                  << "local" << 2 << "PushButton_1" << QString();
        QTest::newRow("local no identifier") << "rich"
                                             << "local" << 2 << "my label"
                                             << "is no C++ identifier";
        QTest::newRow("local of no name") << "rich"
                                          << "local" << 2 << "" << QString();

        QTest::newRow("class the data class")
            << "plain"
            << "class" << -1 << "NamesData"
            << "is the data class name too, so the class would derive from itself";
        QTest::newRow("class a widget's class") << "plain"
                                                << "class" << -1 << "QLabel" << named;
        QTest::newRow("class the base") << "plain"
                                        << "class" << -1 << "QDialog" << named;
        QTest::newRow("class the data header's guard") << "plain"
                                                       << "class" << -1 << "NamesData_included" << guard;
        QTest::newRow("class a variable") << "plain"
                                          << "class" << -1 << "title" << QString();

        QTest::newRow("data class the base") << "plain"
                                             << "data class" << -1 << "QDialog"
                                             << "is the name of its base class";
        QTest::newRow("data class a variable") << "plain"
                                               << "data class" << -1 << "title"
                                               << "is the variable of the widget Label_1";
        QTest::newRow("data class a slot") << "rich"
                                           << "data class" << -1 << "apply"
                                           << "is a slot of the dialog";
        QTest::newRow("data class a widget's class") << "plain"
                                                     << "data class" << -1 << "QLabel" << named;
        QTest::newRow("data class the class's guard") << "plain"
                                                      << "data class" << -1 << "Names_included" << guard;
        QTest::newRow("data class a keyword") << "plain"
                                              << "data class" << -1 << "class"
                                              << "is a C++ keyword";
    }
    void codeNames()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, check);
        QFETCH(int, widget);
        QFETCH(QString, name);
        QFETCH(QString, problem);
        CppNames::CodeNames code;
        code.className = "Names";
        code.dataName = "NamesData";
        code.baseClass = "QDialog";
        CppNames::CodeNames::Widget title;
        title.name = "Label_1";
        title.variable = "title";
        title.className = "QLabel";
        title.header = "<qlabel.h>";
        code.widgets << title;
        if (dialog == "rich") {
            code.placed = true;
            code.caption = true;
            CppNames::CodeNames::Widget button;
            button.name = "PushButton_1";
            button.variable = "okButton";
            button.className = "QPushButton";
            button.header = "<qpushbutton.h>";
            button.connections << CppNames::CodeNames::Connection{1, "apply", "clicked()", "apply()"}
                               << CppNames::CodeNames::Connection{1, "accept", "clicked()", "accept()"};
            CppNames::CodeNames::Widget logo;
            logo.name = "Label_2";
            logo.className = "QLabel";
            logo.header = "<qlabel.h>";
            logo.blocks << CppNames::Block::Font << CppNames::Block::Pixmap;
            logo.dataArrays = true;
            logo.dataVarName = "logo_data";
            logo.dataLenName = "logo_len";
            CppNames::CodeNames::Widget tabs;
            tabs.name = "TabBar_1";
            tabs.variable = "tabs";
            tabs.className = "QTabBar";
            tabs.header = "<qtabbar.h>";
            tabs.blocks << CppNames::Block::Tabs;
            code.widgets << button << logo << tabs;
            code.TakeLayoutCode(
                "\tQBoxLayout* paneforge_layout_1 = new QBoxLayout( this, QBoxLayout::TopToBottom, "
                "5, 5, NULL );\n\tpaneforge_layout_1->addStrut( 0 );\n");
            QCOMPARE(code.layoutLocals, QStringList{"paneforge_layout_1"});
        }
        if (check == "variable")
            QCOMPARE(code.VariableProblem(widget, name), problem);
        else if (check == "slot")
            QCOMPARE(code.SlotProblem(name), problem);
        else if (check == "data")
            QCOMPARE(code.DataNamesProblem(widget, name, "logo_len"), problem);
        else if (check == "local")
            QCOMPARE(code.LocalProblem(widget, name), problem);
        else if (check == "class")
            QCOMPARE(code.ClassNameProblem(name), problem);
        else
            QCOMPARE(code.DataNameProblem(name), problem);
        // As the code stands, every name of it is sound.
        QCOMPARE(code.Problem(), QString());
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

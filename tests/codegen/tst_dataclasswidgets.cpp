#include "codegen/dataclasswriter.h"
#include "codegen/dialoggenerator.h"
#include "codegentest.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// The Data class of dialogs with widgets: the widgets are made from the
// widget blocks of a dialog file and generated directly, so these tests
// depend only on the widget model.
class TestDataClassWidgets : public QObject
{
    Q_OBJECT

    struct Surface
    {
        QWidget frame;
        QList<DlgWidget*> widgets;
        ~Surface() { qDeleteAll(widgets); }

        DlgWidget* find(const QString& name) const
        {
            for (DlgWidget* w : widgets)
                if (w->GetName() == name)
                    return w;
            return nullptr;
        }
    };

    // Reads the widget blocks of a dialog file into widgets on a frame, in
    // file order (the z-order).
    static void readWidgets(const QString& file, Surface& surface)
    {
        const QStringList lines = QString::fromUtf8(TestSupport::readFile(file)).split('\n');
        bool inSet = false;
        DlgWidget* current = nullptr;
        for (const QString& line : lines) {
            if (line == "WidgetLayout {") {
                inSet = true;
            } else if (inSet && !current && line.endsWith(" {") && !line.startsWith('\t')) {
                current = CreateDlgWidget(&surface.frame, line.chopped(2));
                QVERIFY2(current, qPrintable(line));
                surface.widgets << current;
            } else if (current && line == "}") {
                current = nullptr;
            } else if (current) {
                const int open = line.indexOf(" {");
                QVERIFY(line.startsWith("\t\t") && open > 0 && line.endsWith('}'));
                const QString key = line.mid(2, open - 2);
                const QString value = line.mid(open + 2).chopped(1);
                QVERIFY2(current->RestoreKeyValue(key, value, true), qPrintable(line));
            }
        }
    }

    static QByteArray header(const DataClassWriter& writer, const QString& base, const QString& include)
    {
        QString out;
        QTextStream s(&out);
        writer.WriteHeader(s, "OptionsData", base, include);
        s.flush();
        return out.toUtf8();
    }

    static QByteArray source(const DataClassWriter& writer, const QString& base, bool isDialog)
    {
        QString out;
        QTextStream s(&out);
        writer.WriteSource(s, "optionsdata.h", "OptionsData", base, isDialog, true, 0);
        s.flush();
        return out.toUtf8();
    }

    // A golden file without its banner (the writer is called without one).
    static QByteArray golden(const QString& name)
    {
        const QByteArray text = TestSupport::readFile(TestSupport::fixture("codegen/" + name));
        const QByteArray end = "*/\n\n";
        return text.mid(text.indexOf(end) + end.size());
    }

private slots:
    void widgetsWithMembersLocalsAndSlots_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("isDialog");
        QTest::addColumn<QString>("goldens");
        // accept() is the QDialog base's; under QWidget it is declared and given a body.
        QTest::newRow("QWidget") << "QWidget"
                                 << "<qwidget.h>" << false << "options_data";
        QTest::newRow("QDialog") << "QDialog"
                                 << "<qdialog.h>" << true << "options_qdialog";
    }

    void widgetsWithMembersLocalsAndSlots()
    {
        QFETCH(QString, base);
        QFETCH(QString, include);
        QFETCH(bool, isDialog);
        QFETCH(QString, goldens);
        Surface surface;
        readWidgets(TestSupport::fixture("codegen/options.dlg"), surface);
        QCOMPARE(surface.widgets.size(), 6);
        DataClassWriter writer(surface.widgets, &surface.frame);
        writer.SetGeometry(QPoint(-1, -1), QSize(280, 140), QSize(0, 0), QSize(32767, 32767));
        QCOMPARE(header(writer, base, include), golden(goldens + "_header.golden"));
        QCOMPARE(source(writer, base, isDialog), golden(goldens + "_source.golden"));
    }

    // Only a base named exactly QDialog has done(int), accept() and reject().
    void onlyQDialogHasTheDialogSlots_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("declared");
        QTest::newRow("QDialog") << "QDialog" << false;
        QTest::newRow("QTabDialog") << "QTabDialog" << true;
        QTest::newRow("qdialog") << "qdialog" << true;
        QTest::newRow("MyDialog") << "MyDialog" << true;
    }

    void onlyQDialogHasTheDialogSlots()
    {
        QFETCH(QString, base);
        QFETCH(bool, declared);
        Surface surface;
        const QString name = "PushButton_9";
        DlgWidget* w = CreateDlgWidget(&surface.frame, PushButton, &name);
        surface.widgets << w;
        for (const char* slot : {"done", "accept", "reject"})
            w->GetConnections() << new SignalConnection(Protected, "clicked", slot,
                                                        slot[0] == 'd' ? "int" : "");
        DataClassWriter writer(surface.widgets, &surface.frame);
        const QString expected =
            declared ? "protected slots:\n\n    virtual void done(int);\n    virtual void accept();\n"
                       "    virtual void reject();\n\nprotected:\n"
                     : "protected slots:\n\n\nprotected:\n";
        QVERIFY(QString::fromUtf8(header(writer, base, "<x.h>")).contains(expected));
        const QString src = QString::fromUtf8(source(writer, base, true));
        QCOMPARE(src.endsWith("void OptionsData::reject()\n{\n}\n"), declared);
        // The connect statements are written in every case.
        QCOMPARE(src.count("\tconnect( paneforge_PushButton_9, SIGNAL(clicked("), 3);
    }

    // A container raised above the widgets placed in it is still created
    // before them, since they name it as their parent.
    void containersAreCreatedBeforeTheirChildren()
    {
        Surface surface;
        surface.frame.resize(300, 200);
        const QString names[] = {"GroupBox_7", "CheckBox_7", "Label_7", "Frame_7", "PushButton_7"};
        const int types[] = {GroupBox, CheckBox, Label, Frame, PushButton};
        for (int i = 0; i < 5; ++i) {
            surface.widgets << CreateDlgWidget(&surface.frame, types[i], &names[i]);
            QVERIFY(surface.widgets.last());
        }
        DlgWidget* group = surface.find("GroupBox_7");
        DlgWidget* check = surface.find("CheckBox_7");
        DlgWidget* frame = surface.find("Frame_7");
        DlgWidget* button = surface.find("PushButton_7");
        group->SetGeometry(QRect(10, 10, 200, 150));
        frame->SetGeometry(QRect(20, 40, 100, 80));
        check->SetGeometry(QRect(30, 20, 60, 20));
        button->SetGeometry(QRect(40, 60, 50, 20));
        group->SetVariable("box");
        // The check box goes into the group box and the button into the
        // frame, which itself goes into the group box.
        check->EnterLayout(group->GetWidget());
        frame->EnterLayout(group->GetWidget());
        button->EnterLayout(frame->GetWidget());
        // Raise the containers above everything: z-order Check, Label, Button, Frame, Group.
        surface.widgets = {check, surface.find("Label_7"), button, frame, group};

        DataClassWriter writer(surface.widgets, &surface.frame);
        QStringList order;
        for (DlgWidget* w : writer.CreationOrder())
            order << w->GetName();
        QCOMPARE(order, QStringList({"GroupBox_7", "CheckBox_7", "Label_7", "Frame_7", "PushButton_7"}));

        const QString text = QString::fromUtf8(source(writer, "QDialog", true));
        const QStringList creations = {
            "\tbox = new QGroupBox( this, \"GroupBox_7\" );\n",
            "\tpaneforge_CheckBox_7 = new QCheckBox( box, \"CheckBox_7\" );\n",
            "\tpaneforge_Label_7 = new QLabel( this, \"Label_7\" );\n",
            "\tpaneforge_Frame_7 = new QFrame( box, \"Frame_7\" );\n",
            "\tpaneforge_PushButton_7 = new QPushButton( paneforge_Frame_7, \"PushButton_7\" );\n",
        };
        int at = 0;
        for (const QString& line : creations) {
            const int found = text.indexOf(line, at);
            QVERIFY2(found >= at, qPrintable(line));
            at = found + 1;
        }
        // Positions are relative to the container.
        QVERIFY(text.contains("\tpaneforge_CheckBox_7->setGeometry( 20, 10, 60, 20 );\n"));
        qDeleteAll(surface.widgets);
        surface.widgets.clear();
    }

    // A widget without variable whose parent is the frame: declared at the
    // start of its group, include in the source only.
    void localPushButton()
    {
        Surface surface;
        const QString name = "PushButton_1";
        surface.widgets << CreateDlgWidget(&surface.frame, PushButton, &name);
        DataClassWriter writer(surface.widgets, &surface.frame);
        const QString src = QString::fromUtf8(source(writer, "QDialog", true));
        QVERIFY(src.contains("#define Inherited QDialog\n\n#include <qpushbutton.h>\n\n"));
        QVERIFY(src.contains("{\n\tQPushButton* paneforge_PushButton_1;\n"
                             "\tpaneforge_PushButton_1 = new QPushButton( this, \"PushButton_1\" );\n"));
        const QString hdr = QString::fromUtf8(header(writer, "QDialog", "<qdialog.h>"));
        QVERIFY(hdr.contains("#include <qdialog.h>\n\nclass"));
        QVERIFY(hdr.contains("protected:\n\n};"));
    }

    // A declared slot that takes a class of the widget that sends it (a list
    // view's QListViewItem and QPoint) brings that widget's header into the
    // Data header, which declares the slot; slots of the base class, and
    // those taking only fundamental types, bring none.
    void slotArgumentTypesAreDeclared()
    {
        Surface surface;
        auto add = [&](int type, const QString& name, const QString& variable,
                       const QList<SignalConnection>& connections) {
            DlgWidget* w = CreateDlgWidget(&surface.frame, type, &name);
            w->SetVariable(variable);
            for (const SignalConnection& c : connections)
                w->GetConnections().append(new SignalConnection(c));
            surface.widgets << w;
        };
        add(SpinBox, "SpinBox_1", QString(),
            {SignalConnection(Protected, "valueChanged", "textSet", "const char*")});
        add(ListView, "ListView_1", QString(),
            {SignalConnection(Protected, "doubleClicked", "openItem", "QListViewItem*"),
             SignalConnection(Public, "rightButtonClicked", "itemMenu", "QListViewItem*,const QPoint&,int")});
        add(PushButton, "PushButton_1", "okButton", {SignalConnection(Public, "clicked", "apply", "")});
        add(ListView, "ListView_2", QString(),
            {SignalConnection(BaseClass, "currentChanged", "setCurrent", "QListViewItem*")});
        DataClassWriter writer(surface.widgets, &surface.frame);
        QCOMPARE(header(writer, "QDialog", "<qdialog.h>"),
                 QByteArray("#ifndef OptionsData_included\n"
                            "#define OptionsData_included\n"
                            "\n"
                            "#include <qdialog.h>\n"
                            "#include <qlistview.h>\n"
                            "#include <qpushbutton.h>\n"
                            "\n"
                            "class OptionsData : public QDialog\n"
                            "{\n"
                            "    Q_OBJECT\n"
                            "\n"
                            "public:\n"
                            "\n"
                            "    OptionsData\n"
                            "    (\n"
                            "        QWidget* parent = NULL,\n"
                            "        const char* name = NULL\n"
                            "    );\n"
                            "\n"
                            "    virtual ~OptionsData();\n"
                            "\n"
                            "public slots:\n"
                            "\n"
                            "    virtual void itemMenu(QListViewItem*,const QPoint&,int);\n"
                            "    virtual void apply();\n"
                            "\n"
                            "protected slots:\n"
                            "\n"
                            "    virtual void textSet(const char*);\n"
                            "    virtual void openItem(QListViewItem*);\n"
                            "\n"
                            "protected:\n"
                            "    QPushButton* okButton;\n"
                            "\n"
                            "};\n"
                            "\n"
                            "#endif // OptionsData_included\n"));
        // The source still includes the headers of its local widgets.
        QVERIFY(
            QString::fromUtf8(source(writer, "QDialog", true))
                .contains("#define Inherited QDialog\n\n#include <qspinbox.h>\n#include <qlistview.h>\n\n"));
    }

    // The base include is written as it comes, also when a member's include
    // text is the same.
    void baseIncludeIsNotMergedWithMemberIncludes()
    {
        Surface surface;
        const QString name = "Frame_1";
        surface.widgets << CreateDlgWidget(&surface.frame, Frame, &name);
        surface.widgets.first()->SetVariable("panel");
        DataClassWriter writer(surface.widgets, &surface.frame);
        QVERIFY(
            header(writer, "QFrame", "<qframe.h>").contains("#include <qframe.h>\n#include <qframe.h>\n\n"));
    }
};

QTEST_MAIN(TestDataClassWidgets)
#include "tst_dataclasswidgets.moc"

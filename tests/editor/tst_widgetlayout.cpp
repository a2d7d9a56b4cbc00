/*
 * Passes dialog-file text through the parser into a widget set, then checks what the set holds and
 * what it writes back. Most tests pair restore, which reads text either as an opened file or as a
 * paste, with save, which returns the set's own text. Each test makes its own editor window, but
 * the counters behind generated names belong to the whole process, so those numbers depend on what
 * ran earlier. Tests therefore check only the prefix of a generated name or read the counter
 * first. One test also fills a set that has no window at all.
 */
#include "editorsupport.h"
#include "scriptedprompt.h"

#include "documents/dlgparser.h"
#include "layout/layoutitem.h"
#include "shell/prompt.h"

#include <QTemporaryDir>
#include <QTextStream>

// Reads dialog-file text into a widget set the way a dialog document does.
static void restore(WidgetLayout* set, const QByteArray& text, bool paste = false)
{
    // The parser takes a path, so the text goes through a temporary file that disappears on
    // return.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("input.dlg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    // Closing writes out the buffered text; the parser opens the file by its path and would
    // otherwise miss it.
    out.close();
    DlgParser parser(file);
    QVERIFY(parser.IsOk());
    // The signal comes while Parse runs, and the set then reads its content from that same parser.
    // Capturing the local parser by reference works because all reading ends before this function
    // returns.
    QObject::connect(&parser, &DlgParser::NewLayout, set, [set, &parser] { set->RestoreContents(&parser); });
    // Paste mode is on for this one read only. It selects the widgets read and replaces names and
    // variables already in use; a plain read does neither to variables nor selection.
    set->SetSelectRestored(paste);
    parser.Parse();
    set->SetSelectRestored(false);
}

// The text starts at the WidgetLayout line. To read it back, a caller has to put the file's header
// line in front.
static QString save(WidgetLayout* set)
{
    QString text;
    QTextStream stream(&text);
    set->SaveContents(stream);
    stream.flush();
    return text;
}

// Builds one widget block, with rect given as "x y width height". The Variable line is left out
// when there is none, and the braces of the surrounding WidgetLayout block are up to the caller.
static QString block(const QString& type, const QString& name, const QString& rect,
                     const QString& variable = QString())
{
    QString text = type + " {\n\t\tRect {" + rect + "}\n\t\tName {" + name + "}\n";
    if (!variable.isEmpty())
        text += "\t\tVariable {" + variable + "}\n";
    return text + "}\n";
}

class TestWidgetLayout : public QObject
{
    Q_OBJECT

private slots:
    void emptySetBlock();
    void widgetSetKeys_data();
    void widgetSetKeys();
    void layoutItemsKeptUnchanged();
    void widgetsInFileOrder();
    void unknownTypeStopsReading();
    void insertionOrder();
    void pasteKeepsPositionsAndFreesNames();
    void pasteMakesVariablesUnique();
    void saveSelection();
    void nameIndexHoldsEveryWidgetOnce_data();
    void nameIndexHoldsEveryWidgetOnce();
};

void TestWidgetLayout::emptySetBlock()
{
    EditorWindow e;
    // These are the values for keys that a file does not give, and the rows of widgetSetKeys count
    // on them. Widget blocks go after the first blank line and layout items after the second, so
    // an empty set has the two together.
    QCOMPARE(save(e.set), QStringLiteral("WidgetLayout {\n"
                                         "InitialPos {-1 -1}\n"
                                         "Size {400 300}\n"
                                         "MinSize {0 0}\n"
                                         "MaxSize {32767 32767}\n"
                                         "Grid {10}\n"
                                         "\n"
                                         "\n"
                                         "}\n"));
}

void TestWidgetLayout::widgetSetKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("saved"); // the five key lines written back
    QTest::newRow("all keys")
        << "InitialPos {30 40}\nSize {320 240}\nMinSize {100 80}\nMaxSize {640 480}\nGrid {20}\n"
        << "InitialPos {30 40}\nSize {320 240}\nMinSize {100 80}\nMaxSize {640 480}\nGrid {20}\n";
    QTest::newRow("grid 0 is no grid")
        << "Grid {0}\n"
        << "InitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {1}\n";
    // Only the width and height of Rect are kept. Its 5 and 6 are dropped, and the position read
    // just before goes back to -1 -1.
    QTest::newRow("rect resets the position")
        << "InitialPos {30 40}\nRect {5 6 200 100}\n"
        << "InitialPos {-1 -1}\nSize {200 100}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n";
    // Keys take effect in the order read, so the same two lines swapped give a different position.
    QTest::newRow("position after rect wins")
        << "Rect {5 6 200 100}\nInitialPos {30 40}\n"
        << "InitialPos {30 40}\nSize {200 100}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n";
    // An unknown key is passed over and the next one still counts, whereas an unknown widget type
    // ends the reading.
    QTest::newRow("unknown key ignored")
        << "Colour {red}\nGrid {5}\n"
        << "InitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {5}\n";
}

void TestWidgetLayout::widgetSetKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, saved);
    EditorWindow e;
    restore(e.set, ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + keys + "\n\n}\n").toUtf8());
    // Has to follow the read, as it works on the size found there.
    e.set->ApplyRestoredSize();
    QCOMPARE(save(e.set), "WidgetLayout {\n" + saved + "\n\n}\n");
    // The frame is held at one size. MinSize and MaxSize are values kept for the file and do not
    // loosen it: with 100 80 and 640 480 the two limits of the frame still agree.
    QCOMPARE(e.frame->minimumSize(), e.frame->maximumSize());
}

// The layout item blocks follow the widget blocks and come back as they were read.
void TestWidgetLayout::layoutItemsKeptUnchanged()
{
    EditorWindow e;
    // The number after the dash is the place in the tree: 1 is the root, 1.1 and 1.2 are its
    // children, hence the child count of 2 below.
    const QString items =
        "Box_Layout-1{\n\tDirection {TopToBottom}\n\tBorder {5}\n\tAutoBorder {5}\n"
        "\tName {}\n\tStrut {0}\n\tStretch {1}\n}\n"
        "Layout_Widget-1.1{\n\tWidget {PushButton_9}\n\tBoxStretch {1}\n\tAlignment {36}\n}\n"
        "Box_Stretch-1.2{\n\tStretch {1}\n}\n";
    const QString head =
        "WidgetLayout {\nInitialPos {-1 -1}\nSize {400 300}\nMinSize {0 0}\nMaxSize {32767 32767}\n"
        "Grid {10}\n\n";
    const QString widget = "PushButton {\n\t\tRect {10 10 100 30}\n\t\tName {PushButton_9}\n}\n";
    restore(e.set, ("Wendlet:v1.2:Dialog:\n" + head + widget + "\n" + items + "}\n").toUtf8());
    QCOMPARE(e.set->GetLayoutHelper().GetRootItem()->childCount(), 2);
    const QString saved = save(e.set);
    // Only the tail is compared, because the widget block is written with more properties than the
    // input gave.
    QVERIFY(saved.endsWith("\n" + items + "}\n"));
    // A second root replaces the tree, as a pasted dialog file does.
    restore(e.set, "Wendlet:v1.2:Dialog:\nWidgetLayout {\nGrid_Layout-1{\n}\n}\n");
    QCOMPARE(e.set->GetLayoutHelper().GetRootItem()->GetType(), int(Grid_Layout));
    QCOMPARE(e.set->GetLayoutHelper().GetRootItem()->childCount(), 0);
    // The button from the first read is still in the set, but it left the layout together with the
    // old tree.
    QVERIFY(!e.model(e.set->FindWidget("PushButton_9")->GetWidget())->IsInLayout());
}

void TestWidgetLayout::widgetsInFileOrder()
{
    EditorWindow e;
    const QString text = "Wendlet:v1.2:Dialog:\nWidgetLayout {\nSize {400 300}\n\n" +
                         block("PushButton", "okButton", "20 30 100 30", "ok") +
                         block("Label", "Title_Label", "10 5 200 20") +
                         block("CheckBox", "boldBox", "20 70 90 20") + "\n}\n";
    restore(e.set, text.toUtf8());
    QCOMPARE(e.set->WidgetCount(), 3);
    // The z-order runs from bottom to top, so the first block in the file is the lowest widget.
    QStringList names;
    for (DlgWidget* w : e.set->GetZOrder())
        names << w->GetName();
    QCOMPARE(names, (QStringList{"okButton", "Title_Label", "boldBox"}));
    QCOMPARE(e.set->FindWidget("okButton")->GetWidget()->geometry(), QRect(20, 30, 100, 30));
    QCOMPARE(e.set->FindWidget("okButton")->GetVariable(), QStringLiteral("ok"));
    QVERIFY(e.set->FindWidget("okButton")->GetWidget()->isVisible());
    // Reading selects nothing and reports no change.
    QVERIFY(e.selected().isEmpty());
    QCOMPARE(e.changed.count(), 0);
    // The screen stacking is the file's order.
    QCOMPARE(e.frame->children().indexOf(e.set->FindWidget("okButton")->GetWidget()) <
                 e.frame->children().indexOf(e.set->FindWidget("boldBox")->GetWidget()),
             true);
}

void TestWidgetLayout::unknownTypeStopsReading()
{
    // Must exist before the read, which raises a message that is collected here instead of waiting
    // for a user.
    ScriptedPrompt prompt;
    EditorWindow e;
    const QString text =
        "Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + block("PushButton", "first", "0 0 50 20") +
        block("nomodule::Fancy", "fancy", "0 30 50 20") + block("Label", "after", "0 60 50 20") + "}\n";
    restore(e.set, text.toUtf8());
    QCOMPARE(e.set->WidgetCount(), 1);
    QVERIFY(e.set->FindWidget("first"));
    QVERIFY(!e.set->FindWidget("after"));
    // The block before the unknown type stays, the one after it is never created, and the user is
    // told once, with the type's name.
    QCOMPARE(prompt.requests.size(), 1);
    QVERIFY(prompt.requests.first().text.contains("nomodule::Fancy"));
}

void TestWidgetLayout::insertionOrder()
{
    EditorWindow e;
    e.add(PushButton);
    e.add(Label);
    QWidget* group = e.add(ButtonGroup);
    QWidget* box = e.add(GroupBox);
    QWidget* top = e.add(LineEdit);
    QCOMPARE(e.set->GetZOrder().size(), 5);
    // The two group types go to the bottom, the later one below the earlier, so that they do not
    // cover other widgets. The rest go on top, which gives GroupBox, ButtonGroup, PushButton,
    // Label, LineEdit.
    QCOMPARE(e.set->GetZOrder().at(0)->GetWidget(), box);
    QCOMPARE(e.set->GetZOrder().at(1)->GetWidget(), group);
    QCOMPARE(e.set->GetZOrder().at(4)->GetWidget(), top);
    // One report of a change for each of the five insertions.
    QCOMPARE(e.changed.count(), 5);
    // A new widget lies alone in the selection, in the top-left corner.
    QCOMPARE(e.selected(), QList<QWidget*>{top});
    QCOMPARE(top->pos(), QPoint(0, 0));
    QVERIFY(top->isVisible());
}

// A copy pasted into its own dialog lies over the original under a free name.
void TestWidgetLayout::pasteKeepsPositionsAndFreesNames()
{
    EditorWindow e;
    restore(e.set,
            ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + block("PushButton", "okButton", "20 30 100 30") +
             block("Label", "Label_40", "200 30 80 20") + "}\n")
                .toUtf8());
    // Fetched before the paste, so that originals and copies can be told apart by pointer
    // afterwards.
    QWidget* original = e.set->FindWidget("okButton")->GetWidget();
    QWidget* label = e.set->FindWidget("Label_40")->GetWidget();
    e.set->ClearSelection();
    // Something is selected beforehand to show that a paste adds to the selection and does not
    // replace it.
    e.set->AddToSelection(label);
    restore(e.set,
            ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + block("PushButton", "okButton", "20 30 100 30") +
             block("Label", "Label_40", "200 30 80 20") + block("Label", "freeName", "5 5 10 10") + "}\n")
                .toUtf8(),
            true);
    QCOMPARE(e.set->WidgetCount(), 5);
    const QList<QWidget*> sel = e.selected();
    QCOMPARE(sel.size(), 4); // the label selected before, and the three pasted widgets
    QCOMPARE(sel.first(), label);
    // Pasted widgets follow the earlier selection in the order of their blocks.
    QWidget* copy = sel.at(1);
    QWidget* labelCopy = sel.at(2);
    QCOMPARE(copy->geometry(), QRect(20, 30, 100, 30));
    QCOMPARE(labelCopy->geometry(), QRect(200, 30, 80, 20));
    // A clashing name is replaced by one made from the widget's type, not by a variation of
    // okButton. Its number comes from the shared counter, so only the prefix is fixed.
    QVERIFY(copy->objectName().startsWith("PushButton_"));
    QVERIFY(labelCopy->objectName().startsWith("Label_"));
    QVERIFY(labelCopy->objectName() != "Label_40");
    // A name that nobody uses is kept as it was pasted.
    QCOMPARE(sel.at(3)->objectName(), QStringLiteral("freeName"));
    QCOMPARE(original->objectName(), QStringLiteral("okButton"));
    QCOMPARE(e.set->FindWidget("okButton")->GetWidget(), original);
    QCOMPARE(e.set->FindWidget(copy->objectName())->GetWidget(), copy);
    QCOMPARE(e.set->FindWidget(labelCopy->objectName())->GetWidget(), labelCopy);
    // Every name in the file is unique, so the saved dialog reads back whole.
    QSet<QString> names;
    for (DlgWidget* w : e.set->GetZOrder())
        names.insert(w->GetName());
    QCOMPARE(names.size(), 5);
    QCOMPARE(e.set->GetScreenFlags(), 3);
}

// Generated code must not declare one member twice.
void TestWidgetLayout::pasteMakesVariablesUnique()
{
    EditorWindow e;
    restore(e.set, ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" +
                    block("PushButton", "okButton", "20 30 100 30", "ok") +
                    block("PushButton", "okButton2", "20 80 100 30", "ok2") + "}\n")
                       .toUtf8());
    const QString pasted = "Wendlet:v1.2:Dialog:\nWidgetLayout {\n" +
                           block("PushButton", "okButton", "20 30 100 30", "ok") +
                           block("PushButton", "other", "20 130 100 30", "other") +
                           block("PushButton", "third", "20 180 100 30", "other") + "}\n";
    restore(e.set, pasted.toUtf8(), true);
    QCOMPARE(e.set->WidgetCount(), 5);
    QStringList variables;
    for (DlgWidget* w : e.set->GetZOrder())
        variables << w->GetVariable();
    // The pasted ok finds ok and ok2 taken and becomes ok3. The first other is free, and the
    // second clashes with the one pasted just before it and becomes other2, so clashes inside the
    // pasted text count too.
    QCOMPARE(variables, (QStringList{"ok", "ok2", "ok3", "other", "other2"}));
    // Reading a file keeps what it says.
    EditorWindow f;
    // The same text without paste mode keeps both widgets on the variable other.
    restore(f.set, pasted.toUtf8());
    QCOMPARE(f.set->FindWidget("third")->GetVariable(), QStringLiteral("other"));
}

void TestWidgetLayout::saveSelection()
{
    EditorWindow e;
    restore(e.set, ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + block("PushButton", "first", "20 30 100 30") +
                    block("Label", "second", "200 30 80 20") + "}\n")
                       .toUtf8());
    DlgWidget* first = e.set->FindWidget("first");
    DlgWidget* second = e.set->FindWidget("second");
    // The expected text is built with each widget's own writer, so the comparison below is about
    // the order and the enclosing block, not about single properties.
    auto blockOf = [](DlgWidget* w) {
        QString text;
        QTextStream s(&text);
        w->SaveProperties(s, true);
        s.flush();
        return text;
    };
    QString text;
    QTextStream stream(&text);
    // With nothing selected the call returns false and leaves the stream untouched.
    QVERIFY(!e.set->SaveSelection(stream));
    stream.flush();
    QVERIFY(text.isEmpty());
    // Selection order, the surface writing nothing.
    e.set->AddToSelection(second->GetWidget());
    e.set->AddToSelection(e.frame);
    e.set->AddToSelection(first->GetWidget());
    QVERIFY(e.set->SaveSelection(stream));
    stream.flush();
    // The label was selected first and is written first, although it lies above the button in the
    // z-order.
    QCOMPARE(text, "WidgetLayout {\n" + blockOf(second) + blockOf(first) + "}\n");
    QVERIFY(blockOf(first).startsWith("PushButton {\n\t\tToggleButton {FALSE}\n"));
    // A cut writes the same and deletes the widgets.
    QString cut;
    QTextStream cutStream(&cut);
    QVERIFY(e.set->CutSelection(cutStream));
    cutStream.flush();
    // Compared with the text saved earlier, because the widgets are gone and can no longer be
    // asked for their blocks.
    QCOMPARE(cut, text);
    QCOMPARE(e.set->WidgetCount(), 0);
    QVERIFY(e.selected().isEmpty());
}

// Rows use %1 and %2 for the next two generated Label names, %3 for the next LineEdit name.
void TestWidgetLayout::nameIndexHoldsEveryWidgetOnce_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QStringList>("names"); // in z-order
    // With the Label counter at 4, the first two blocks become Label_4 and Label_5. The third asks
    // for Label_5, finds it taken and gets a generated LineEdit name.
    QTest::newRow("blocks without a name") << "Label {\n}\nLabel {\n}\nLineEdit {\n\t\tName {%2}\n}\n"
                                           << QStringList{"%1", "%2", "%3"};
    // The last Name key wins, and the first name must not stay behind in the index.
    QTest::newRow("two name keys") << "PushButton {\n\t\tName {first}\n\t\tName {second}\n}\n"
                                   << QStringList{"second"};
    // The label cannot have ok, so it ends up with a generated name.
    QTest::newRow("name of an earlier block") << "PushButton {\n\t\tName {ok}\n}\nLabel {\n\t\tName {ok}\n}\n"
                                              << QStringList{"ok", "%1"};
    // Renaming the label from a to b gives a back, so the button may take it.
    QTest::newRow("a name left by a rename is free")
        << "Label {\n\t\tName {a}\n\t\tName {b}\n}\nPushButton {\n\t\tName {a}\n}\n"
        << QStringList{"b", "a"};
    // The block asks for the name that the label was generated with; a widget must not count as a
    // clash with itself.
    QTest::newRow("rename to its own name") << "Label {\n\t\tName {%1}\n\t\tName {%1}\n}\n"
                                            << QStringList{"%1"};
}

void TestWidgetLayout::nameIndexHoldsEveryWidgetOnce()
{
    QFETCH(QString, blocks);
    QFETCH(QStringList, names);
    // Read before any widget is created, since each generated name moves the counter on.
    const int label = *WidgetTypes::NameCounter(Label);
    const int lineEdit = *WidgetTypes::NameCounter(LineEdit);
    const auto fill = [&](QString text) {
        return text.replace("%1", "Label_" + QString::number(label))
            .replace("%2", "Label_" + QString::number(label + 1))
            .replace("%3", "LineEdit_" + QString::number(lineEdit));
    };
    QStringList expected;
    for (const QString& name : names)
        expected << fill(name);
    const QByteArray text = ("Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + fill(blocks) + "}\n").toUtf8();

    // Held by pointer so that the window can be destroyed within the test, after its widgets have
    // been deleted one by one.
    auto e = std::make_unique<EditorWindow>();
    restore(e->set, text);
    QStringList found;
    for (DlgWidget* w : e->set->GetZOrder()) {
        found << w->GetName();
        // Each name has to lead to this very widget, not merely to some widget.
        QCOMPARE(e->set->FindWidget(w->GetName()), w);
    }
    QCOMPARE(found, expected);
    QStringList all;
    e->set->GetAllWidgets(all);
    // The index lists names sorted, so the expected list is sorted too, but only after the z-order
    // comparison above has used its original order.
    expected.sort();
    QCOMPARE(all, expected);

    // What was read saves, reads back and saves to the same text.
    const QString saved = save(e->set);

    // Read without a window (batch mode, no live widgets), the same names are
    // filed and saved.
    {
        *WidgetTypes::NameCounter(Label) = label;
        *WidgetTypes::NameCounter(LineEdit) = lineEdit;
        // Both null arguments leave the set without a window. The counters had to be put back
        // first, or the unnamed blocks would get later numbers than in the window and the names
        // would differ.
        WidgetLayout model(nullptr, nullptr);
        restore(&model, text);
        QStringList modelNames;
        model.GetAllWidgets(modelNames);
        QCOMPARE(modelNames, all);
        for (DlgWidget* w : model.GetZOrder()) {
            QVERIFY(!w->GetWidget());
            QCOMPARE(model.FindWidget(w->GetName()), w);
        }
        // The window's grid is its own; the widget blocks are the same.
        const QString blocksSaved = save(&model);
        // The first blank line ends the set's own keys, so comparing from there leaves out the
        // differing grid.
        QCOMPARE(blocksSaved.mid(blocksSaved.indexOf("\n\n")), saved.mid(saved.indexOf("\n\n")));
    }
    EditorWindow again;
    restore(again.set, ("Wendlet:v1.2:Dialog:\n" + saved).toUtf8());
    QCOMPARE(save(again.set), saved);

    // Deleting each widget leaves no entry behind.
    while (!e->set->GetZOrder().isEmpty()) {
        // Leaves just the lowest widget selected, so each turn removes one and the loop comes to
        // an end.
        e->set->ClearSelection();
        e->set->AddToSelection(e->set->GetZOrder().first()->GetWidget());
        e->set->DeleteSelectedWidget();
        QStringList left;
        e->set->GetAllWidgets(left);
        // An entry left behind by a deleted widget would make the list longer than the set.
        QCOMPARE(left.size(), e->set->WidgetCount());
        for (const QString& name : left)
            QVERIFY(e->set->FindWidget(name));
    }
    e.reset(); // closing the dialog deletes each widget once
}

QTEST_MAIN(TestWidgetLayout)
#include "tst_widgetlayout.moc"

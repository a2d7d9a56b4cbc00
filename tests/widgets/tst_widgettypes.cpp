/*
 * Checks the widget types by number and by name, and the DlgWidget models that CreateDlgWidget
 * builds for them on a parent frame. Qt Test runs each private slot as a test; a slot ending in
 * _data fills a table, and the slot without that ending runs once per row. The name counters, the
 * page factory and the dialog runner outlive a single test, so a test that needs exact names sets
 * the counter first, and one that installs a hook puts the previous one back. Each model stands
 * beside a live widget that belongs to the frame, and the last test checks that the model survives
 * that widget.
 */
#include "widgettestutil.h"

#include "properties/propertypages.h"
#include "shell/icontable.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

// Every test builds its own frame and models, so the tests share no members. What still passes
// from one to the next is process-wide: the counter of each type and the hooks in PropertyPages.
class TestWidgetTypes : public QObject
{
    Q_OBJECT

private slots:
    void typeTable_data();
    void typeTable();
    void invalidTypes();
    void makeWidgetName();
    void updateNameCounter_data();
    void updateNameCounter();
    void namesInUseAreSkipped();
    void namesFollowRenamesAndDeletion();
    void userCounter();
    void signalLists_data();
    void signalLists();
    void propertyPages_data();
    void propertyPages();
    void editProperties();
    void typePixmap();
    void liveWidgetsTakeNoFocus();
    void layoutState();
    void metaObject();
    void liveWidgetDeletedFirst();
};

// Each row is named after its type number, 0 to 21. These numbers, names and header texts are
// compared exactly, so a type inserted in the middle would shift every row after it.
void TestWidgetTypes::typeTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("icon");

    QTest::newRow("0") << 0 << "Button"
                       << "Button"
                       << "QButton"
                       << "<qbutton.h>" << 0;
    QTest::newRow("1") << 1 << "ButtonGroup"
                       << "Button Group"
                       << "QButtonGroup"
                       << "<qbuttongroup.h>" << 1;
    QTest::newRow("2") << 2 << "CheckBox"
                       << "Check Box"
                       << "QCheckBox"
                       << "<qcheckbox.h>" << 2;
    QTest::newRow("3") << 3 << "ComboBox"
                       << "Combo Box"
                       << "QComboBox"
                       << "<qcombobox.h>" << 3;
    QTest::newRow("4") << 4 << "Frame"
                       << "Frame"
                       << "QFrame"
                       << "<qframe.h>" << 4;
    QTest::newRow("5") << 5 << "GroupBox"
                       << "Group Box"
                       << "QGroupBox"
                       << "<qgroupbox.h>" << 5;
    QTest::newRow("6") << 6 << "LCDNumber"
                       << "LCD Number"
                       << "QLCDNumber"
                       << "<qlcdnumber.h>" << 6;
    QTest::newRow("7") << 7 << "Label"
                       << "Label"
                       << "QLabel"
                       << "<qlabel.h>" << 7;
    QTest::newRow("8") << 8 << "LineEdit"
                       << "Line Edit"
                       << "QLineEdit"
                       << "<qlineedit.h>" << 8;
    QTest::newRow("9") << 9 << "ListBox"
                       << "List Box"
                       << "QListBox"
                       << "<qlistbox.h>" << 9;
    QTest::newRow("10") << 10 << "ListView"
                        << "List View"
                        << "QListView"
                        << "<qlistview.h>" << 10;
    // The icon equals the type number in all rows but this one and the next, where the two are
    // crossed: type 11 has icon 12 and type 12 has icon 11. Code that used the type as an icon
    // index would mix up these two.
    QTest::newRow("11") << 11 << "MenuBar"
                        << "Menu Bar"
                        << "QMenuBar"
                        << "<qmenubar.h>" << 12;
    // The header is spelled with one e fewer than the class name, qmultilinedit.h for
    // QMultiLineEdit, so it can't be derived by putting the class name in lower case.
    QTest::newRow("12") << 12 << "MultiLineEdit"
                        << "Multi Line Edit"
                        << "QMultiLineEdit"
                        << "<qmultilinedit.h>" << 11;
    QTest::newRow("13") << 13 << "ProgressBar"
                        << "Progress Bar"
                        << "QProgressBar"
                        << "<qprogressbar.h>" << 13;
    QTest::newRow("14") << 14 << "PushButton"
                        << "Push Button"
                        << "QPushButton"
                        << "<qpushbutton.h>" << 14;
    QTest::newRow("15") << 15 << "RadioButton"
                        << "Radio Button"
                        << "QRadioButton"
                        << "<qradiobutton.h>" << 15;
    QTest::newRow("16") << 16 << "ScrollBar"
                        << "Scroll Bar"
                        << "QScrollBar"
                        << "<qscrollbar.h>" << 16;
    QTest::newRow("17") << 17 << "ScrollView"
                        << "Scroll View"
                        << "QScrollView"
                        << "<qscrollview.h>" << 17;
    QTest::newRow("18") << 18 << "Slider"
                        << "Slider"
                        << "QSlider"
                        << "<qslider.h>" << 18;
    QTest::newRow("19") << 19 << "SpinBox"
                        << "Spin Box"
                        << "QSpinBox"
                        << "<qspinbox.h>" << 19;
    QTest::newRow("20") << 20 << "TabBar"
                        << "Tab Bar"
                        << "QTabBar"
                        << "<qtabbar.h>" << 20;
    // This class name and header aren't fixed by the type: typeTable restores both into the model
    // before it compares them. The header is expected in quotes, where the other rows have angle
    // brackets.
    QTest::newRow("21") << 21 << "User"
                        << "User Widget"
                        << "MyView"
                        << "\"myview.h\"" << 21;
}

// Takes each row through the lookups in both directions, number to name and name to number, then
// creates the widget once by name and once by number, since CreateDlgWidget accepts either.
void TestWidgetTypes::typeTable()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, className);
    QFETCH(QString, header);
    QFETCH(int, icon);

    QCOMPARE(WidgetTypes::TypeName(type), name);
    QCOMPARE(WidgetTypes::MenuName(type), menu);
    QCOMPARE(WidgetTypes::TypeCode(name), type);
    QCOMPARE(WidgetTypes::IconIndex(type), icon);

    // The frame is declared before the models, so it is destroyed after them.
    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, name));
    QVERIFY(widget);
    QCOMPARE(widget->GetType(), type);
    QCOMPARE(widget->GetWidget()->parentWidget(), &frame);
    QCOMPARE(widget->GetEditingWidget(), &frame);
    // Only the prefix is compared, because the number behind the underscore comes from a counter
    // that earlier rows and tests have already moved.
    QVERIFY(widget->GetName().startsWith(name + "_"));
    // The header is restored as plain myview.h and comes back from GetHeaderFile with the quotes
    // added. The live widget is a QLabel standing in for the class, and it shows the class name as
    // its text.
    if (type == User) {
        widget->RestoreKeyValue("UserClassName", "MyView", true);
        widget->RestoreKeyValue("UserClassHeader", "myview.h", true);
        QCOMPARE(qobject_cast<QLabel*>(widget->GetWidget())->text(), QString("MyView"));
    }
    QCOMPARE(widget->GetWidgetClassName(), className);
    QCOMPARE(widget->GetHeaderFile(), header);
    // The written block opens with the type's name, not its menu text or class: type 14 gives
    // "PushButton {".
    QVERIFY(Block(widget.get()).startsWith(name + " {\n"));

    const QString given = "Given";
    // A name passed by pointer is used as it is, with no number added.
    std::unique_ptr<DlgWidget> named(CreateDlgWidget(&frame, type, &given));
    QCOMPARE(named->GetName(), given);
}

// The valid numbers run from 0 to 21, so 22 and -1 are the nearest ones outside on either side.
// Creation answers with null for these instead of picking some other type.
void TestWidgetTypes::invalidTypes()
{
    QWidget frame;
    QVERIFY(!CreateDlgWidget(&frame, 22));
    QVERIFY(!CreateDlgWidget(&frame, -1));
    // Type names are matched exactly: the wrong case fails, and so does the menu text "Push
    // Button", whose type name is "PushButton".
    QVERIFY(!CreateDlgWidget(&frame, QString("pushbutton")));
    QVERIFY(!CreateDlgWidget(&frame, QString("Push Button")));
    QVERIFY(!CreateDlgWidget(&frame, QString()));
    // A refused creation must leave nothing behind. A live widget made before the type was checked
    // would stay on the frame as a child that no model knows.
    QVERIFY(frame.findChildren<QWidget*>().isEmpty());
    // The two lookups treat an unknown number differently: the icon falls back to 4, the one Frame
    // uses, while the name comes back empty.
    QCOMPARE(WidgetTypes::IconIndex(40), 4);
    QCOMPARE(WidgetTypes::TypeName(22), QString());
}

// A given name wins and leaves the counter alone. Without one the name is the type, an underscore
// and the counter, which then moves on: 3 gives Label_3 and leaves 4.
void TestWidgetTypes::makeWidgetName()
{
    int counter = 3;
    QCOMPARE(MakeWidgetName("Label", "Title", &counter), QString("Title"));
    QCOMPARE(counter, 3);
    QCOMPARE(MakeWidgetName("Label", QString(), &counter), QString("Label_3"));
    QCOMPARE(counter, 4);
}

// The rule behind the rows: the number after the last underscore is n, and the counter becomes n +
// 1 unless it is already higher. It is never lowered, so names handed out earlier don't come round
// again.
void TestWidgetTypes::updateNameCounter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("raises") << "Label_12" << 3 << 13;
    // A counter equal to the number must move too, because 12 is the next number it would hand out
    // and Label_12 already has it.
    QTest::newRow("equal raises") << "Label_12" << 12 << 13;
    QTest::newRow("keeps a higher counter") << "Label_12" << 20 << 20;
    QTest::newRow("one above stays") << "Label_12" << 13 << 13;
    QTest::newRow("no underscore") << "OkButton" << 3 << 3;
    // With n taken as 0, a counter of 0 rises to 1, while in the next row a counter of 1 is
    // already past it and stays.
    QTest::newRow("not a number counts as 0") << "my_label" << 0 << 1;
    QTest::newRow("not a number, counter 1") << "my_label" << 1 << 1;
    // The number is 9, not 5: only the text after the last underscore counts, so the counter goes
    // from 1 to 10.
    QTest::newRow("last underscore") << "a_5_x_9" << 1 << 10;
    // 99999999999 doesn't fit into a 32-bit int, so the name is ignored and the counter keeps its
    // 4 instead of taking a truncated number.
    QTest::newRow("beyond the counter's range") << "Label_99999999999" << 4 << 4;
}

// Works on a local counter, so the counters of the real types stay as they are.
void TestWidgetTypes::updateNameCounter()
{
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, after);
    int counter = before;
    UpdateNameCounter(name, &counter);
    QCOMPARE(counter, after);
}

// With the counter set to 1, the first button takes PushButton_1. Numbers 2 and 3 are then held by
// a label and a check box, so the next button has to step over both and gets 4.
void TestWidgetTypes::namesInUseAreSkipped()
{
    QWidget frame;
    *WidgetTypes::NameCounter(PushButton) = 1;
    std::unique_ptr<DlgWidget> first(CreateDlgWidget(&frame, PushButton));
    QCOMPARE(first->GetName(), QString("PushButton_1"));
    // Names taken by pasted or hand-named widgets are not given out again,
    // also when they sit inside a container of the frame.
    QWidget container(&frame);
    // The label is created on the frame, then renamed and moved into the container through its
    // live widget. The search for used names therefore has to look at object names, at any depth
    // and for widgets of any type.
    std::unique_ptr<DlgWidget> taken(CreateDlgWidget(&frame, Label));
    taken->GetWidget()->setObjectName("PushButton_2");
    taken->GetWidget()->setParent(&container);
    std::unique_ptr<DlgWidget> other(CreateDlgWidget(&frame, CheckBox));
    other->GetWidget()->setObjectName("PushButton_3");
    std::unique_ptr<DlgWidget> next(CreateDlgWidget(&frame, PushButton));
    QCOMPARE(next->GetName(), QString("PushButton_4"));
    // The counter ends one past the name given out, not one past where the search began: it stood
    // at 2, skipped 2 and 3, used 4 and now holds 5.
    QCOMPARE(*WidgetTypes::NameCounter(PushButton), 5);
}

// Only names in use on the same frame count, and a deleted widget's name is free again.
void TestWidgetTypes::namesFollowRenamesAndDeletion()
{
    // Slider_1 is in use on the other frame only, and Slider_2 was held for a moment before the
    // label was renamed to Slider_3. Neither may block, so from a counter of 1 the two sliders get
    // exactly these names.
    QWidget frame;
    QWidget otherFrame;
    std::unique_ptr<DlgWidget> elsewhere(CreateDlgWidget(&otherFrame, Label));
    elsewhere->GetWidget()->setObjectName("Slider_1");
    std::unique_ptr<DlgWidget> renamed(CreateDlgWidget(&frame, Label));
    renamed->GetWidget()->setObjectName("Slider_2");
    // The second rename gives Slider_2 up. A list of names that was only ever added to would still
    // hold it, and the second slider would become Slider_3 or later.
    renamed->GetWidget()->setObjectName("Slider_3");
    *WidgetTypes::NameCounter(Slider) = 1;
    std::unique_ptr<DlgWidget> first(CreateDlgWidget(&frame, Slider));
    std::unique_ptr<DlgWidget> second(CreateDlgWidget(&frame, Slider));
    QCOMPARE(first->GetName(), QString("Slider_1"));
    QCOMPARE(second->GetName(), QString("Slider_2"));
    // Deletes only the live widget while its model lives on. The name must be free from this
    // moment, not only once the model is gone as well.
    delete renamed->GetWidget();
    *WidgetTypes::NameCounter(Slider) = 3;
    std::unique_ptr<DlgWidget> third(CreateDlgWidget(&frame, Slider));
    QCOMPARE(third->GetName(), QString("Slider_3"));
}

// The User type counts like the built-in ones, from User_1 upwards.
void TestWidgetTypes::userCounter()
{
    QWidget frame;
    *WidgetTypes::NameCounter(User) = 1;
    std::unique_ptr<DlgWidget> first(CreateDlgWidget(&frame, User));
    std::unique_ptr<DlgWidget> second(CreateDlgWidget(&frame, User));
    QCOMPARE(first->GetName(), QString("User_1"));
    QCOMPARE(second->GetName(), QString("User_2"));
    // Restoring a name raises the counter of the widget's own type only.
    *WidgetTypes::NameCounter(TabBar) = 2;
    // Creation uses up TabBar_2 and moves the counter to 3. Restoring TabBar_4 then lifts it to 5,
    // so that a tab bar added after a file is read doesn't repeat a name from it.
    std::unique_ptr<DlgWidget> bar(CreateDlgWidget(&frame, TabBar));
    QVERIFY(bar->RestoreKeyValue("Name", "TabBar_4", true));
    QCOMPARE(*WidgetTypes::NameCounter(TabBar), 5);
    QCOMPARE(bar->GetName(), QString("TabBar_4"));
}

// Lists the signatures each type offers, in order, because QStringList compares position by
// position. They are written without spaces after the commas, and a changed space would fail the
// row.
void TestWidgetTypes::signalLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");

    const QStringList button{"pressed()", "released()", "clicked()", "toggled(bool)"};
    // The cast gives the row the int that its column declares; Qt Test rejects a value whose type
    // differs from the column's.
    QTest::newRow("Button") << int(Button) << button;
    QTest::newRow("CheckBox") << int(CheckBox) << button;
    QTest::newRow("PushButton") << int(PushButton) << button;
    QTest::newRow("RadioButton") << int(RadioButton) << button;
    // A group's signals carry an int where a single button's carry nothing, and toggled is
    // missing. GroupBox, in the next row, offers none at all.
    QTest::newRow("ButtonGroup") << int(ButtonGroup)
                                 << QStringList{"pressed(int)", "released(int)", "clicked(int)"};
    QTest::newRow("GroupBox") << int(GroupBox) << QStringList{};
    QTest::newRow("Frame") << int(Frame) << QStringList{};
    QTest::newRow("Label") << int(Label) << QStringList{};
    QTest::newRow("LineEdit") << int(LineEdit) << QStringList{"textChanged(const char*)", "returnPressed()"};
    QTest::newRow("ComboBox") << int(ComboBox)
                              << QStringList{"activated(int)", "activated(const char*)", "highlighted(int)",
                                             "highlighted(const char*)"};
    QTest::newRow("MultiLineEdit") << int(MultiLineEdit) << QStringList{"textChanged()", "returnPressed()"};
    QTest::newRow("ListBox") << int(ListBox)
                             << QStringList{"highlighted(int)", "highlighted(const char*)", "selected(int)",
                                            "selected(const char*)", "selectionChanged()"};
    QTest::newRow("ScrollView") << int(ScrollView) << QStringList{"contentsMoving(int,int)"};
    // ListView starts with the one signal of ScrollView and adds its own behind it.
    QTest::newRow("ListView") << int(ListView)
                              << QStringList{"contentsMoving(int,int)",
                                             "selectionChanged()",
                                             "selectionChanged(QListViewItem*)",
                                             "currentChanged(QListViewItem*)",
                                             "doubleClicked(QListViewItem*)",
                                             "returnPressed(QListViewItem*)",
                                             "rightButtonClicked(QListViewItem*,const QPoint&,int)",
                                             "rightButtonPressed(QListViewItem*,const QPoint&,int)"};
    QTest::newRow("ScrollBar") << int(ScrollBar)
                               << QStringList{"valueChanged(int)", "sliderPressed()", "sliderMoved(int)",
                                              "sliderReleased()",  "nextLine()",      "prevLine()",
                                              "nextPage()",        "prevPage()"};
    // These are the first four signals of ScrollBar; the line and page signals belong to the
    // scroll bar alone.
    QTest::newRow("Slider") << int(Slider)
                            << QStringList{"valueChanged(int)", "sliderPressed()", "sliderMoved(int)",
                                           "sliderReleased()"};
    QTest::newRow("SpinBox") << int(SpinBox) << QStringList{"valueChanged(int)", "valueChanged(const char*)"};
    QTest::newRow("TabBar") << int(TabBar) << QStringList{"selected(int)"};
    QTest::newRow("User") << int(User) << QStringList{};
    QTest::newRow("LCDNumber") << int(LCDNumber) << QStringList{"overflow()"};
    QTest::newRow("ProgressBar") << int(ProgressBar) << QStringList{};
    QTest::newRow("MenuBar") << int(MenuBar) << QStringList{"activated(int)", "highlighted(int)"};
}

// FillSignalList must replace what the list holds, not add to it. The stale entry proves this for
// the first call, and the second call proves that the entries don't double.
void TestWidgetTypes::signalLists()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    QStringList list{"stale"};
    widget->FillSignalList(list);
    QCOMPARE(list, expected);
    widget->FillSignalList(list);
    QCOMPARE(list, expected);
}

// Each row gives the tabs' titles and the object names of the pages, in matching order. A title
// has spaces where the name is the bare type name, as in "Check Box" and "CheckBox".
void TestWidgetTypes::propertyPages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("Button") << int(Button) << QStringList{"Bitmap", "Button"}
                            << QStringList{"Bitmap", "Button"};
    QTest::newRow("CheckBox") << int(CheckBox) << QStringList{"Bitmap", "Check Box"}
                              << QStringList{"Bitmap", "CheckBox"};
    QTest::newRow("PushButton") << int(PushButton) << QStringList{"Bitmap", "Push Button"}
                                << QStringList{"Bitmap", "PushButton"};
    QTest::newRow("RadioButton") << int(RadioButton) << QStringList{"Bitmap", "Radio Button"}
                                 << QStringList{"Bitmap", "RadioButton"};
    QTest::newRow("Frame") << int(Frame) << QStringList{"Bitmap", "Frame"} << QStringList{"Bitmap", "Frame"};
    QTest::newRow("GroupBox") << int(GroupBox) << QStringList{"Bitmap", "Frame", "Group Box"}
                              << QStringList{"Bitmap", "Frame", "GroupBox"};
    QTest::newRow("ButtonGroup") << int(ButtonGroup) << QStringList{"Bitmap", "Frame", "Button Group"}
                                 << QStringList{"Bitmap", "Frame", "ButtonGroup"};
    QTest::newRow("Label") << int(Label) << QStringList{"Bitmap", "Frame", "Label"}
                           << QStringList{"Bitmap", "Frame", "Label"};
    QTest::newRow("LineEdit") << int(LineEdit) << QStringList{"Bitmap", "Line Edit"}
                              << QStringList{"Bitmap", "LineEdit"};
    QTest::newRow("ComboBox") << int(ComboBox) << QStringList{"Bitmap", "Combo Box"}
                              << QStringList{"Bitmap", "ComboBox"};
    QTest::newRow("MultiLineEdit") << int(MultiLineEdit) << QStringList{"Bitmap", "Frame", "Multi Line Edit"}
                                   << QStringList{"Bitmap", "Frame", "MultiLineEdit"};
    QTest::newRow("ListBox") << int(ListBox) << QStringList{"Bitmap", "Frame", "List Box"}
                             << QStringList{"Bitmap", "Frame", "ListBox"};
    QTest::newRow("ScrollView") << int(ScrollView) << QStringList{"Bitmap", "Frame", "Scroll View"}
                                << QStringList{"Bitmap", "Frame", "ScrollView"};
    // The longest chain: the Bitmap and Frame pages, then ScrollView's, then two of its own. The
    // columns page isn't named after a type, so its name and its title are the same text.
    QTest::newRow("ListView") << int(ListView)
                              << QStringList{"Bitmap", "Frame", "Scroll View", "List View",
                                             "List View Columns"}
                              << QStringList{"Bitmap", "Frame", "ScrollView", "ListView",
                                             "List View Columns"};
    QTest::newRow("ScrollBar") << int(ScrollBar) << QStringList{"Bitmap", "Scroll Bar"}
                               << QStringList{"Bitmap", "ScrollBar"};
    QTest::newRow("Slider") << int(Slider) << QStringList{"Bitmap", "Slider"}
                            << QStringList{"Bitmap", "Slider"};
    QTest::newRow("SpinBox") << int(SpinBox) << QStringList{"Bitmap", "Frame", "Spin Box"}
                             << QStringList{"Bitmap", "Frame", "SpinBox"};
    QTest::newRow("TabBar") << int(TabBar) << QStringList{"Bitmap", "Tab Bar"}
                            << QStringList{"Bitmap", "TabBar"};
    // Here title and name differ by more than a space: "User Widget" and "User".
    QTest::newRow("User") << int(User) << QStringList{"Bitmap", "User Widget"}
                          << QStringList{"Bitmap", "User"};
    QTest::newRow("LCDNumber") << int(LCDNumber) << QStringList{"Bitmap", "Frame", "LCD Number"}
                               << QStringList{"Bitmap", "Frame", "LCDNumber"};
    QTest::newRow("ProgressBar") << int(ProgressBar) << QStringList{"Bitmap", "Frame", "Progress Bar"}
                                 << QStringList{"Bitmap", "Frame", "ProgressBar"};
    // MenuBar adds no page of its own and stops after Frame.
    QTest::newRow("MenuBar") << int(MenuBar) << QStringList{"Bitmap", "Frame"}
                             << QStringList{"Bitmap", "Frame"};
}

// Replaces the real pages with plain widgets that record what they were asked for, so the order,
// titles, names and parents can be checked without building any page.
void TestWidgetTypes::propertyPages()
{
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);

    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
    QWidget dialog;

    // Until the pages exist, no page is added.
    {
        // This part relies on no factory being installed, so a test that sets one and leaves it
        // there would break it. Titles must stay empty along with the pages, because the two lists
        // are read side by side.
        QList<QWidget*> pages;
        QStringList pageTitles;
        widget->AddPropertyPages(&dialog, pages, pageTitles);
        QVERIFY(pages.isEmpty());
        QVERIFY(pageTitles.isEmpty());
    }

    QList<DlgWidget*> seenWidgets;
    // The factory gets the parent and the name from AddPropertyPages. Parenting the page to the
    // dialog also settles ownership: the dialog deletes the pages when it goes out of scope.
    auto previous = PropertyPages::SetPageFactory([&](int, DlgWidget* w, QWidget* parent, const char* name) {
        seenWidgets.append(w);
        auto* page = new QWidget(parent);
        page->setObjectName(name);
        return page;
    });
    QList<QWidget*> pages;
    QStringList pageTitles;
    widget->AddPropertyPages(&dialog, pages, pageTitles);
    // The old factory goes back before the first QCOMPARE, because a failing QCOMPARE returns at
    // once. The lambda refers to seenWidgets on this stack and mustn't stay installed after that.
    PropertyPages::SetPageFactory(previous);

    QCOMPARE(pageTitles, titles);
    QStringList pageNames;
    for (QWidget* page : pages) {
        QCOMPARE(page->parentWidget(), &dialog);
        pageNames.append(page->objectName());
    }
    QCOMPARE(pageNames, names);
    // Every page must be made for the widget that was asked, whichever type's part of the chain
    // added it.
    for (DlgWidget* seen : seenWidgets)
        QCOMPARE(seen, widget.get());
}

void TestWidgetTypes::editProperties()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, Label));
    // Without the property dialog editing reports "cancelled".
    QCOMPARE(widget->EditProperties(), 0);

    // Starts as null, so the last comparison also fails if the runner was never called.
    DlgWidget* edited = nullptr;
    // The runner stands in for the dialog and accepts at once. EditProperties must hand its 1 back
    // unchanged and pass the model it was called on.
    auto previous = PropertyPages::SetDialogRunner([&](DlgWidget* w) {
        edited = w;
        return 1;
    });
    QCOMPARE(widget->EditProperties(), 1);
    PropertyPages::SetDialogRunner(previous);
    QCOMPARE(edited, widget.get());
}

// Uses the two types whose icon number differs from their type number, MenuBar with 12 and
// MultiLineEdit with 11, so an index taken straight from the type would fail here. Pixmaps have no
// comparison of their own, hence the images.
void TestWidgetTypes::typePixmap()
{
    QWidget frame;
    std::unique_ptr<DlgWidget> menu(CreateDlgWidget(&frame, MenuBar));
    std::unique_ptr<DlgWidget> edit(CreateDlgWidget(&frame, MultiLineEdit));
    QCOMPARE(menu->GetTypePixmap().toImage(), GetPixmap(12)->toImage());
    QCOMPARE(edit->GetTypePixmap().toImage(), GetPixmap(11)->toImage());
    // Two null images compare equal, so the comparisons above would also pass if no icon had been
    // loaded at all.
    QVERIFY(!menu->GetTypePixmap().isNull());
}

// A live widget is only a picture of the design, so neither it nor its inner children may take the
// keyboard focus.
void TestWidgetTypes::liveWidgetsTakeNoFocus()
{
    QWidget frame;
    for (int type = 0; type < WidgetTypeCount; ++type) {
        std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, type));
        const QList<QWidget*> live = widget->GetLiveWidgets();
        // The list starts with the widget itself, and its children follow.
        QCOMPARE(live.first(), widget->GetWidget());
        for (QWidget* w : live)
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(WidgetTypes::TypeName(type)));
        // The model keeps the focus policy the file and the code carry.
        if (type == LineEdit)
            QCOMPARE(widget->GetFocusPolicy(), 3);
    }
    // Children Qt creates (viewports, scroll bars) are reachable for the editor.
    std::unique_ptr<DlgWidget> view(CreateDlgWidget(&frame, ListView));
    // In a scroll area the mouse events arrive at the viewport and not at the area, so an editor
    // that watched only the outer widget would miss them.
    auto* tree = qobject_cast<QAbstractScrollArea*>(view->GetWidget());
    QVERIFY(view->GetLiveWidgets().contains(tree->viewport()));
}

// Takes a widget into a container and out again. Its place in the dialog must stay the same
// throughout, while the live widget's position is relative to whichever parent it has.
void TestWidgetTypes::layoutState()
{
    QWidget frame;
    frame.resize(300, 300);
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&frame, PushButton));
    widget->RestoreKeyValue("Rect", "50 60 80 20", true);
    // Gives the widget a limit of its own, so that the open size limits checked after LeaveLayout
    // can't simply be ones it had from the start.
    widget->RestoreKeyValue("MaximumSize", "100 40", true);
    QWidget container(&frame);
    container.setGeometry(20, 30, 200, 200);
    QSignalSpy spy(widget.get(), &DlgWidget::LayoutStatusChanged);

    widget->EnterLayout(&container);
    QVERIFY(widget->IsInLayout());
    QCOMPARE(widget->GetWidget()->parentWidget(), &container);
    // The dialog position 50,60 less the container's origin 20,30 gives 30,30, so the widget
    // doesn't move on screen when its parent changes.
    QCOMPARE(widget->GetWidget()->pos(), QPoint(30, 30));
    QCOMPARE(widget->GetDialogPos(), QPoint(50, 60));
    // GetRect answers in dialog coordinates even while the parent is the container, and the size
    // of 80 by 20 is kept.
    QCOMPARE(widget->GetRect(widget->GetWidget()), QRect(50, 60, 80, 20));
    QCOMPARE(spy.count(), 1);

    widget->LeaveLayout();
    QVERIFY(!widget->IsInLayout());
    QCOMPARE(widget->GetWidget()->parentWidget(), &frame);
    QCOMPARE(widget->GetWidget()->pos(), QPoint(50, 60));
    // Outside a layout the live widget has no effective limits: it is not held to the 100 by 40
    // restored above.
    QCOMPARE(widget->GetWidget()->maximumSize(), QSize(32767, 32767));
    QCOMPARE(widget->GetWidget()->minimumSize(), QSize(0, 0));
    QCOMPARE(spy.count(), 2);
    // Entry 1 is the second emission, the one from LeaveLayout. The signal carries the model
    // itself, so one receiver can serve many widgets.
    QCOMPARE(spy.at(1).at(0).value<const DlgWidget*>(), widget.get());
}

// Pins down what DlgWidget declares to Qt: a direct child of QObject with one signal and no other
// slot or invokable method.
void TestWidgetTypes::metaObject()
{
    const QMetaObject& meta = DlgWidget::staticMetaObject;
    QCOMPARE(meta.className(), "DlgWidget");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    // methodCount includes the inherited methods and methodOffset is the number of those, so the
    // difference is what the class adds itself.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    const QMetaMethod signal = meta.method(meta.methodOffset());
    QCOMPARE(signal.methodType(), QMetaMethod::Signal);
    QCOMPARE(signal.methodSignature(), QByteArray("LayoutStatusChanged(const DlgWidget*)"));
}

// Covers the order of destruction opposite to the other tests: the parent goes first and takes the
// live widget with it, while the model remains.
void TestWidgetTypes::liveWidgetDeletedFirst()
{
    // On the heap and without a smart pointer, because the test deletes it by hand before the
    // model.
    auto* frame = new QWidget;
    std::unique_ptr<DlgWidget> widget(CreateDlgWidget(frame, ListView));
    const QString name = widget->GetName();
    QVERIFY(!name.isEmpty());
    delete frame;
    // The model must notice the deletion and answer with null. A plain pointer would still hold
    // the old address here.
    QVERIFY(!widget->GetWidget());
    // The model keeps what the live widget showed.
    QCOMPARE(widget->GetName(), name);
    // Writing the block, producing the properties and restoring a rectangle all have to work from
    // the model's own values now.
    QVERIFY(Block(widget.get()).startsWith("ListView {\n"));
    QVERIFY(!Properties(widget.get(), "\tv->").isEmpty());
    QVERIFY(widget->RestoreKeyValue("Rect", "1 2 3 4", true));
    // These calls get neither a live widget nor a container, and they have to return normally.
    widget->EnterLayout(nullptr);
    widget->LeaveLayout();
    QCOMPARE(widget->EditProperties(), 0);
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included after
// it because a class with Q_OBJECT in a .cpp file has no header from which it could be built in.
QTEST_MAIN(TestWidgetTypes)
#include "tst_widgettypes.moc"

#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The "Generate Source" dialog: which of the class and Data class file pairs
// to write, and under which names.
class GenerateDialog : public QDialog
{
    Q_OBJECT

public:
    GenerateDialog(const QString& dialogFile, const QString& className, const QString& classHeader,
                   const QString& classSource, const QString& dataHeader, const QString& dataSource,
                   QWidget* parent = nullptr, const char* name = nullptr);

    // The names of a ticked group; false (names untouched) when unticked.
    bool GetClassFileNames(QString& header, QString& source) const;
    bool GetDataFileNames(QString& header, QString& source) const;

    // Ticks or unticks a group's check box; its group follows through toggled().
    void SetClassFilesChecked(bool on);
    void SetDataFilesChecked(bool on);

    // The message shown for a combination of empty names (bit 1 class
    // header, 2 class source, 4 data header, 8 data source); empty for 0.
    static QString MissingNamesText(int missing);

    QCheckBox* ClassCheckBox() const { return classCheck; }
    QCheckBox* DataCheckBox() const { return dataCheck; }
    QLineEdit* ClassHeaderEdit() const { return classHeaderEdit; }
    QLineEdit* ClassSourceEdit() const { return classSourceEdit; }
    QLineEdit* DataHeaderEdit() const { return dataHeaderEdit; }
    QLineEdit* DataSourceEdit() const { return dataSourceEdit; }

public slots:
    void GetSourceNames(bool on);
    void GetDataNames(bool on);
    void EndDialog();

private:
    QCheckBox* classCheck;
    QGroupBox* classGroup;
    QLabel* classHeaderLabel;
    QLabel* classSourceLabel;
    QLineEdit* classHeaderEdit;
    QLineEdit* classSourceEdit;
    QCheckBox* dataCheck;
    QGroupBox* dataGroup;
    QLabel* dataHeaderLabel;
    QLabel* dataSourceLabel;
    QLineEdit* dataHeaderEdit;
    QLineEdit* dataSourceEdit;
};

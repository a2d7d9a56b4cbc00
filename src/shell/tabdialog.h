#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

// A dialog of tabbed pages with OK, Apply and Cancel buttons, as the old
// toolkit's tab dialog offered: OK and Apply both report applyButtonPressed()
// (OK then accepts), Cancel reports CancelButtonPressed() and rejects. OK is
// always there; Apply and Cancel appear once they are given a text.
// Pages that can refuse their input (PageCheck) are asked first: while one
// refuses, neither OK nor Apply applies anything.
// The dialog opens at a size at which every page's controls are usable
// (FormFitter::SizeForHints), with the focus on the first field of the
// current page; Tab runs through a page's fields before the buttons.
class TabDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    void AddTab(QWidget* page, const QString& label);
    void setApplyButton(const QString& text = QStringLiteral("Apply"));
    void setCancelButton(const QString& text = QStringLiteral("Cancel"));

    QTabWidget* GetTabWidget() const { return tabs; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetApplyButton() const { return applyButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

    // Asks every page that checks its input, in tab order. A refusal brings
    // its page forward, is shown and focuses its control; false then.
    bool CheckPages();

    void setVisible(bool visible) override;

signals:
    void applyButtonPressed();
    void CancelButtonPressed();

private:
    void FitToPages();
    void FocusFirstField();
    void PutButtonsLast();

    QTabWidget* tabs;
    QPushButton* okButton;
    QPushButton* applyButton;
    QPushButton* cancelButton;
};

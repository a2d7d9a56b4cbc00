/*
 * Shows a size and a colour for editing and hands back what the user left there. The colour has no
 * member of its own: the colour button's palette holds it, set on construction and after a
 * confirmed choice, and GetColor reads it back. The size is not checked here, so GetSize can
 * return zero or negative numbers and the caller must handle them.
 */
#include "pixmap/pixmapoption.h"

#include "selectors/colorselectdialog.h"
#include "shell/prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Leading blanks, an optional sign and the digits that follow; 0 without any.
int leadingInteger(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    // A number beyond int also gives 0: 9999999999 fits the ten-character field, but toInt fails
    // on it.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

PixmapOption::PixmapOption(const QColor& colour, const QSize& size, QWidget* parent, const char* name)
    : PixmapOptionData(parent, name)
{
    setWindowTitle(QStringLiteral("Options"));
    LineEdit_1->setText(QString::number(size.width()));
    LineEdit_2->setText(QString::number(size.height()));
    SetWidgetColor(PushButton_1, colour);
}

PixmapOption::~PixmapOption() = default;

QColor PixmapOption::GetColor() const
{
    return PushButton_1->palette().color(QPalette::Window);
}

QSize PixmapOption::GetSize() const
{
    return QSize(leadingInteger(LineEdit_1->text()), leadingInteger(LineEdit_2->text()));
}

void PixmapOption::ChooseNewColor()
{
    ColorSelectDialog selector(GetColor(), this, nullptr);
    if (Prompt::exec(&selector))
        SetWidgetColor(PushButton_1, selector.GetColor());
}

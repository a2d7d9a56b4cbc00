#include "shell/gridprefpage.h"

#include "config/appconf.h"

#include <QLineEdit>

GridPrefPage::GridPrefPage(AppConfig& config, QWidget* parent, const char* name)
    : GridPrefPageData(parent, name)
{
    LineEdit_1->setText(QString::number(config.ReadEntry(QStringLiteral("GridSize"), 10L)));
}

void GridPrefPage::apply(AppConfig& config)
{
    // A text that is not a number is stored as 0.
    config.WriteEntry(QStringLiteral("GridSize"), LineEdit_1->text().toLong());
}

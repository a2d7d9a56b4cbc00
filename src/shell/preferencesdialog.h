#pragma once

#include "shell/tabdialog.h"

class AppConfig;

// The preferences: the widget-module page and the grid page. Applying hands
// the configuration store to both pages and then writes the user's file.
class PreferencesDialog : public TabDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

public slots:
    void apply();

signals:
    void apply(AppConfig& config);
};

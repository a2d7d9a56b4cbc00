#pragma once

#include "shell/gridprefpagedata.h"

class AppConfig;

// The preferences page of the editor's grid size ("GridSize").
class GridPrefPage : public GridPrefPageData
{
    Q_OBJECT

public:
    GridPrefPage(AppConfig& config, QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    void apply(AppConfig& config);
};

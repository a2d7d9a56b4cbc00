#pragma once

#include "layout/layoutitem.h"

#include <QString>
#include <QTextStream>

// The generated code of a box or grid layout item where it stands: its
// declaration (on the dialog or the carrying widget when outerVar is empty,
// as the top layout), the outer layout's addLayout statement with
// addArguments, then its contents.
template <class Item>
void GenerateNestedLayout(Item& item, QTextStream& stream, const QString& outerVar,
                          const QString& addArguments, const QString& path, const QString& parentVar)
{
    const QString var = LayoutVariable(path);
    const bool top = outerVar.isEmpty();
    item.GenerateDeclaration(stream, var, top, parentVar);
    if (!top)
        stream << '\t' << outerVar << "->addLayout( " << var << ", " << addArguments << " );\n";
    item.GenerateContents(stream, var, path, parentVar);
}

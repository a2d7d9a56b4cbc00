#pragma once

class QString;
class QWidget;

// A page of a tab dialog that can refuse what the user typed. OK and Apply
// ask every such page before any page is applied; the first refusal is
// shown, its page brought forward and its control focused, and nothing is
// applied.
class PageCheck
{
public:
    virtual ~PageCheck() = default;

    // The control that holds input the page cannot take, with the reason in
    // message; null when the page takes everything.
    virtual QWidget* CheckInput(QString& message) const = 0;
};

#pragma once

#include "properties/pageform.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <vector>

// The fields of a page bound to the values of its widget type W: each binding
// shows its value when the page fills and writes it back when it applies, in
// the order the bindings were made. Check finds the first field that holds
// what its binding cannot take, before anything is applied.
template <class W> class PageBindings
{
public:
    // A text field; the text goes unchanged both ways. A text the dialog file
    // cannot hold is refused with a message naming the field (what).
    template <class Get, class Set>
    PageBindings& Text(QLineEdit* field, const QString& what, Get get, Set set)
    {
        add([=](W* w) { PageForm::ShowText(field, std::invoke(get, w)); },
            [=](W* w) {
                if (PageForm::CheckText(field, field->text(), what))
                    std::invoke(set, w, field->text());
            },
            [=](QString& message) { return PageForm::RefuseText(field, field->text(), what, message); });
        return *this;
    }

    // A text field written back only while skip(w) is false; checked always.
    template <class Get, class Set, class Skip>
    PageBindings& TextUnless(QLineEdit* field, const QString& what, Get get, Set set, Skip skip)
    {
        add([=](W* w) { PageForm::ShowText(field, std::invoke(get, w)); },
            [=](W* w) {
                if (!std::invoke(skip, w) && PageForm::CheckText(field, field->text(), what))
                    std::invoke(set, w, field->text());
            },
            [=](QString& message) { return PageForm::RefuseText(field, field->text(), what, message); });
        return *this;
    }

    // A number field; a text that is no number keeps the old value and says so.
    template <class Get, class Set>
    PageBindings& Number(QLineEdit* field, const QString& fieldName, Get get, Set set)
    {
        add([=](W* w) { PageForm::ShowNumber(field, std::invoke(get, w)); },
            [=](W* w) {
                int value = std::invoke(get, w);
                if (PageForm::ReadNumber(field, fieldName, value))
                    std::invoke(set, w, value);
            },
            [=](QString& message) {
                return PageForm::RefuseNumber(field, field->text(), fieldName, message);
            });
        return *this;
    }

    // A check box for a flag.
    template <class Get, class Set> PageBindings& Check(QAbstractButton* box, Get get, Set set)
    {
        add([=](W* w) { box->setChecked(std::invoke(get, w)); },
            [=](W* w) { std::invoke(set, w, box->isChecked()); });
        return *this;
    }

    // An enumerated value shown by radio buttons. Filling checks the button of
    // the value, or fallbackButton (may be null) when none stands for it;
    // applying takes the value of the first checked button in the given order,
    // or fallbackValue when none is checked.
    struct Choice
    {
        QAbstractButton* button;
        int value;
    };
    template <class Get, class Set>
    PageBindings& Radio(std::vector<Choice> shown, QAbstractButton* fallbackButton,
                        std::vector<Choice> tested, int fallbackValue, Get get, Set set)
    {
        add(
            [=](W* w) {
                const int value = std::invoke(get, w);
                QAbstractButton* on = fallbackButton;
                for (const Choice& c : shown)
                    if (c.value == value) {
                        on = c.button;
                        break;
                    }
                if (on)
                    on->setChecked(true);
            },
            [=](W* w) { std::invoke(set, w, Chosen(tested, fallbackValue)); });
        return *this;
    }

    // Anything else a page shows and writes back at its place in the order,
    // with the check of what it takes.
    PageBindings& Custom(std::function<void(W*)> fill, std::function<void(W*)> apply,
                         std::function<QWidget*(QString&)> check = nullptr)
    {
        add(std::move(fill), std::move(apply), std::move(check));
        return *this;
    }

    void Fill(W* w) const
    {
        if (w)
            for (const Binding& b : bindings)
                if (b.fill)
                    b.fill(w);
    }

    void Apply(W* w) const
    {
        if (w)
            for (const Binding& b : bindings)
                if (b.apply)
                    b.apply(w);
    }

    // The first field, in binding order, that holds what its binding cannot
    // take, with the reason in message; null when all take their values.
    QWidget* Check(QString& message) const
    {
        for (const Binding& b : bindings)
            if (b.check)
                if (QWidget* field = b.check(message))
                    return field;
        return nullptr;
    }

    static int Chosen(const std::vector<Choice>& tested, int fallbackValue)
    {
        for (const Choice& c : tested)
            if (c.button->isChecked())
                return c.value;
        return fallbackValue;
    }

private:
    struct Binding
    {
        std::function<void(W*)> fill;
        std::function<void(W*)> apply;
        std::function<QWidget*(QString&)> check;
    };

    void add(std::function<void(W*)> fill, std::function<void(W*)> apply,
             std::function<QWidget*(QString&)> check = nullptr)
    {
        bindings.push_back({std::move(fill), std::move(apply), std::move(check)});
    }

    std::vector<Binding> bindings;
};

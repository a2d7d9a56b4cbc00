#pragma once

#include "properties/pageform.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The fields of a page bound to the values of its widget type W: each binding
// shows its value when the page fills and writes it back when it applies, in
// the order the bindings were made.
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
            });
        return *this;
    }

    // A text field written back only while skip(w) is false.
    template <class Get, class Set, class Skip>
    PageBindings& TextUnless(QLineEdit* field, const QString& what, Get get, Set set, Skip skip)
    {
        add([=](W* w) { PageForm::ShowText(field, std::invoke(get, w)); },
            [=](W* w) {
                if (!std::invoke(skip, w) && PageForm::CheckText(field, field->text(), what))
                    std::invoke(set, w, field->text());
            });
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

    // Anything else a page shows and writes back at its place in the order.
    PageBindings& Custom(std::function<void(W*)> fill, std::function<void(W*)> apply)
    {
        add(std::move(fill), std::move(apply));
        return *this;
    }

    void Fill(W* w) const
    {
        if (w)
            for (const auto& b : bindings)
                if (b.first)
                    b.first(w);
    }

    void Apply(W* w) const
    {
        if (w)
            for (const auto& b : bindings)
                if (b.second)
                    b.second(w);
    }

    static int Chosen(const std::vector<Choice>& tested, int fallbackValue)
    {
        for (const Choice& c : tested)
            if (c.button->isChecked())
                return c.value;
        return fallbackValue;
    }

private:
    void add(std::function<void(W*)> fill, std::function<void(W*)> apply)
    {
        bindings.emplace_back(std::move(fill), std::move(apply));
    }

    std::vector<std::pair<std::function<void(W*)>, std::function<void(W*)>>> bindings;
};

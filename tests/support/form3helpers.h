// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/autolabel.h"
#include "quiz/form3.h"
#include "typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

// Replaces the answer with the text, typed key by key.
inline void answer(TForm3 &form, const QString &text)
{
    form.Edit1->selectAll();
    form.Edit1->del();
    typeText(form.Edit1, text);
}

// What the test window's eight question lines show.
inline QStringList shownLines(const TForm3 &form)
{
    QStringList out;
    for (const AutoLabel *label : form.lines())
        out << label->text();
    return out;
}

// Grades screen after screen with the question buttons, up to the given one (from 1).
inline void goToScreen(TForm3 &form, int screen)
{
    for (int k = 0; k < screen - 1; ++k)
        form.questionButtons()[k]->click();
}

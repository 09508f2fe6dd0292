// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/questions.h"

#include "common/errors.h"
#include "common/messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace questions {
namespace {

Responder &currentResponder()
{
    static Responder responder;
    return responder;
}

} // namespace

Answer ask(QWidget *parent, const QString &text, Default preferred)
{
    if (currentResponder())
        return currentResponder()(text);
    QMessageBox box(QMessageBox::Question, errors::applicationTitle(), text, QMessageBox::NoButton,
                    parent);
    QPushButton *yes = box.addButton(messages::yesAnswer(), QMessageBox::YesRole);
    QPushButton *no = box.addButton(messages::noAnswer(), QMessageBox::NoRole);
    box.setDefaultButton(preferred == Default::Yes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == no ? Answer::No : Answer::None;
}

void setResponder(Responder responder)
{
    currentResponder() = std::move(responder);
}

} // namespace questions

// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/questions.h"

#include "common/errors.h"
#include "common/messages.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace questions {
namespace {

Responder &currentResponder()
{
    static Responder responder;
    return responder;
}

// Escape and closing the box end it with no button clicked, where QMessageBox would click the
// escape button it finds, "Ne" for want of another.
class EscapeMeansNoAnswer final : public QObject
{
public:
    explicit EscapeMeansNoAnswer(QMessageBox &box) : QObject(&box), m_box(box)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_box)
            return false;
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
        if (!escape && event->type() != QEvent::Close)
            return false;
        m_box.reject();
        return true;
    }

private:
    QMessageBox &m_box;
};

} // namespace

Answer ask(QWidget *parent, const QString &text, Default preferred, Escape escape)
{
    if (currentResponder())
        return currentResponder()(text);
    QMessageBox box(QMessageBox::Question, errors::applicationTitle(), text, QMessageBox::NoButton,
                    parent);
    QPushButton *yes = box.addButton(messages::yesAnswer(), QMessageBox::YesRole);
    QPushButton *no = box.addButton(messages::noAnswer(), QMessageBox::NoRole);
    box.setDefaultButton(preferred == Default::Yes ? yes : no);
    box.setEscapeButton(no);
    if (escape == Escape::MeansNoAnswer)
        new EscapeMeansNoAnswer(box);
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

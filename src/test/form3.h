#pragma once

#include <QWidget>

// The knowledge-test window "Prijemni ispit JUL 1990".
class TForm3 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent = nullptr);

    void setMainWindow(QWidget *formStart) { m_formStart = formStart; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_formStart = nullptr;
};

#pragma once

#include <QWidget>

class QPushButton;

// The info window: title, version and supported systems. Not modal.
class TAboutBox : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void setMainWindow(QWidget *formStart) { m_formStart = formStart; }

    void OKButtonClick();

    QPushButton *OKButton = nullptr;

private:
    QWidget *m_formStart = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The info window: title, version and supported systems. Not modal; "OK" returns to the main
// window.
class TAboutBox : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void setMainWindow(QWidget *formStart) { m_formStart = formStart; }

    void OKButtonClick();

    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QLabel *Label1 = nullptr; // "Tehnical surport on : "
    QLabel *Label2 = nullptr; // the support address
    QLabel *Label3 = nullptr; // the maker's line
    QPushButton *OKButton = nullptr;

    // The program's picture, 41 x 33.
    static QPixmap picture();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_formStart = nullptr;
    bool m_placed = false;
};

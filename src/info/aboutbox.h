// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The info window: title, version, the systems it runs on, support, and the licence's notices
// with "Licenca", which shows the licence. Not modal; "OK" returns to the main window.
class TAboutBox : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutBox)

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void setMainWindow(QWidget *formStart) { m_formStart = formStart; }

    void OKButtonClick();
    void LicenceButtonClick();

    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QLabel *Label1 = nullptr; // "Tehnička podrška:"
    QLabel *Label2 = nullptr; // the support address
    QLabel *Label3 = nullptr; // copyright, no warranty, licence
    QPushButton *OKButton = nullptr;
    QPushButton *LicenceButton = nullptr; // "Licenca"
    QDialog *licenceWindow() const { return m_licence; }

    // The program's picture, 41 x 33.
    static QPixmap picture();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The lines as shown in the interface's script.
    static QString versionLine();
    static QString systemsLine();
    static QString licenceLine();
    // The program's licence, as shipped with it.
    static QString licenceText();

    QWidget *m_formStart = nullptr;
    QDialog *m_licence = nullptr;
    bool m_placed = false;
};

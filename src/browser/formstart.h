#pragma once

#include "browser/fontchooser.h"

#include <QMainWindow>

class AutoSize;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TextPanel;

// The main window: the study text in the material panel, the catalog in the menu, and the
// button row. Creating it loads the start text.
class TFormStart : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormStart)

public:
    explicit TFormStart(QWidget *parent = nullptr);
    ~TFormStart() override;

    // The other two windows of the program, which this one opens.
    void setPeers(QWidget *aboutBox, QWidget *testWindow);

    // Replaces the material panel's text with the named content file.
    void showTopic(const QString &fileName);

    // Handlers, named after their control and event.
    void FormCreate();
    void BitBtnIzlazClick();
    void BitBtn5Click();
    void Slova1Click();
    void Jul19901Click();

    TextPanel *Memo1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn4 = nullptr;     // "Help"
    QPushButton *BitBtn5 = nullptr;     // "Info"
    QPushButton *BitBtn1 = nullptr;     // "Beleske", opens the notes
    QPushButton *BitBtnIzlaz = nullptr; // "Izlaz"
    QMenu *PopupMenu2 = nullptr;        // context menu of Memo1
    FontChooser FontDialog1;

    // The client area, sized to its visible controls.
    QWidget *clientArea() const { return m_client; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu(); // formstart_menu.cpp
    QMenu *addMenu(QMenu *parent, const QString &caption, const char *objectName);
    QAction *addAction(QMenu *menu, const QString &caption, const char *objectName);

    QWidget *m_client = nullptr;
    AutoSize *m_autoSize = nullptr;
    QWidget *m_aboutBox = nullptr;
    QWidget *m_testWindow = nullptr;
    bool m_placed = false;
};

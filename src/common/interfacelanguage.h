// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTranslator;
class QWidget;

// The script of the whole interface: every caption, title and message is written once, in
// Latin, and shown in the script chosen; Qt's own dialogs follow through a translator.
// Names of keys, files and addresses stay Latin in either script.
namespace ui {

using transliteration::Script;

class InterfaceLanguage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InterfaceLanguage)

public:
    static InterfaceLanguage &instance();

    Script script() const { return m_script; }
    // Switches every caption bound with follow() and Qt's strings.
    void setScript(Script script);

    // Installs Qt's strings in the current script; once a QCoreApplication exists.
    void installQtTranslation();

    // What a caption bound with bind() sets.
    enum class Caption
    {
        ActionText,
        MenuTitle,
        ButtonText,
        LabelText,
        GroupBoxTitle,
        WindowTitle,
        AccessibleName
    };
    // Shows the Latin text on the object now, in the script, and again after every switch,
    // for as long as the object lives. The object must be of the kind the caption names;
    // caption(), windowTitle() and accessibleName() below see to that.
    void bind(QObject *object, Caption kind, const QString &latin);

signals:
    void scriptChanged(Script script);

private:
    InterfaceLanguage();
    ~InterfaceLanguage() override;

    // One table for every bound caption rather than a connection each: binding the main
    // window's hundred and fifty captions is part of every start.
    struct Binding
    {
        QPointer<QObject> object;
        Caption kind;
        QString latin;
    };
    void apply(const Binding &binding) const;

    std::vector<Binding> m_bindings;
    size_t m_liveAtLastSweep = 0;
    // Read by the notes' writer thread too, for the message of a failed copy.
    std::atomic<Script> m_script = Script::Latin;
    QTranslator *m_latin = nullptr;
    QTranslator *m_cyrillic = nullptr;
    bool m_installed = false;
};

Script script();
void setScript(Script script);

// A text written in Latin as the interface shows it: itself, or in Cyrillic.
QString text(QStringView latin);
QString text(QStringView latin, Script script);
inline QString text(const char *latinUtf8)
{
    return text(QString::fromUtf8(latinUtf8));
}

// Runs apply now and again after every switch of the script, as long as context lives.
void follow(QObject *context, std::function<void()> apply);

// Captions written in Latin that follow the script.
void caption(QAction *action, const QString &latin);
void caption(QMenu *menu, const QString &latin);
void caption(QAbstractButton *button, const QString &latin);
void caption(QLabel *label, const QString &latin);
void caption(QGroupBox *box, const QString &latin);
void windowTitle(QWidget *window, const QString &latin);
void accessibleName(QWidget *widget, const QString &latin);

} // namespace ui

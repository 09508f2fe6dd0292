// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/interfacelanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <algorithm>

namespace ui {
namespace {

QLocale localeOf(Script script)
{
    return QLocale(QLocale::Serbian,
                   script == Script::Cyrillic ? QLocale::CyrillicScript : QLocale::LatinScript,
                   QLocale::Serbia);
}

} // namespace

InterfaceLanguage &InterfaceLanguage::instance()
{
    static InterfaceLanguage language;
    return language;
}

InterfaceLanguage::InterfaceLanguage() = default;

InterfaceLanguage::~InterfaceLanguage() = default;

void InterfaceLanguage::installQtTranslation()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Each loaded the first time its script is shown; owned by the application, so it
    // outlives every window that asks for a string.
    const Script script = m_script;
    QTranslator *&wanted = script == Script::Latin ? m_latin : m_cyrillic;
    QTranslator *other = script == Script::Latin ? m_cyrillic : m_latin;
    if (!wanted) {
        wanted = new QTranslator(app);
        if (!wanted->load(script == Script::Latin ? QStringLiteral(":/i18n/qt_sr_Latn.qm")
                                                  : QStringLiteral(":/i18n/qt_sr_Cyrl.qm")))
            qWarning("The Serbian translation of Qt's dialogs is missing");
    }
    if (other)
        QCoreApplication::removeTranslator(other);
    QCoreApplication::installTranslator(wanted);
    QLocale::setDefault(localeOf(script));
    m_installed = true;
}

void InterfaceLanguage::setScript(Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    if (m_installed)
        installQtTranslation();
    // The bound captions first, so that whoever follows the switch finds them in the script.
    std::erase_if(m_bindings, [](const Binding &b) { return b.object.isNull(); });
    m_liveAtLastSweep = m_bindings.size();
    // By index: a caption set may bind others.
    for (size_t i = 0; i < m_bindings.size(); ++i)
        apply(m_bindings[i]);
    emit scriptChanged(script);
}

void InterfaceLanguage::bind(QObject *object, Caption kind, const QString &latin)
{
    Binding binding{object, kind, latin};
    apply(binding);
    // Windows built and destroyed again leave their captions behind: swept once the table has
    // doubled since the last sweep, so it stays in proportion to the captions alive.
    if (m_bindings.size() >= 2 * std::max<size_t>(m_liveAtLastSweep, 256)) {
        std::erase_if(m_bindings, [](const Binding &b) { return b.object.isNull(); });
        m_liveAtLastSweep = m_bindings.size();
    }
    m_bindings.push_back(std::move(binding));
}

void InterfaceLanguage::apply(const Binding &b) const
{
    QObject *object = b.object.data();
    if (!object)
        return;
    const QString shown = text(b.latin, m_script);
    switch (b.kind) {
    case Caption::ActionText:
        static_cast<QAction *>(object)->setText(shown);
        break;
    case Caption::MenuTitle:
        static_cast<QMenu *>(object)->setTitle(shown);
        break;
    case Caption::ButtonText:
        static_cast<QAbstractButton *>(object)->setText(shown);
        break;
    case Caption::LabelText:
        static_cast<QLabel *>(object)->setText(shown);
        break;
    case Caption::GroupBoxTitle:
        static_cast<QGroupBox *>(object)->setTitle(shown);
        break;
    case Caption::WindowTitle:
        static_cast<QWidget *>(object)->setWindowTitle(shown);
        break;
    case Caption::AccessibleName:
        static_cast<QWidget *>(object)->setAccessibleName(shown);
        break;
    }
}

Script script()
{
    return InterfaceLanguage::instance().script();
}

void setScript(Script script)
{
    InterfaceLanguage::instance().setScript(script);
}

QString text(QStringView latin, Script script)
{
    return transliteration::inScript(latin, script);
}

QString text(QStringView latin)
{
    return text(latin, script());
}

void follow(QObject *context, std::function<void()> apply)
{
    apply();
    QObject::connect(&InterfaceLanguage::instance(), &InterfaceLanguage::scriptChanged, context,
                     [apply = std::move(apply)] { apply(); });
}

void caption(QAction *action, const QString &latin)
{
    InterfaceLanguage::instance().bind(action, InterfaceLanguage::Caption::ActionText, latin);
}

void caption(QMenu *menu, const QString &latin)
{
    InterfaceLanguage::instance().bind(menu, InterfaceLanguage::Caption::MenuTitle, latin);
}

void caption(QAbstractButton *button, const QString &latin)
{
    InterfaceLanguage::instance().bind(button, InterfaceLanguage::Caption::ButtonText, latin);
}

void caption(QLabel *label, const QString &latin)
{
    InterfaceLanguage::instance().bind(label, InterfaceLanguage::Caption::LabelText, latin);
}

void caption(QGroupBox *box, const QString &latin)
{
    InterfaceLanguage::instance().bind(box, InterfaceLanguage::Caption::GroupBoxTitle, latin);
}

void windowTitle(QWidget *window, const QString &latin)
{
    InterfaceLanguage::instance().bind(window, InterfaceLanguage::Caption::WindowTitle, latin);
}

void accessibleName(QWidget *widget, const QString &latin)
{
    InterfaceLanguage::instance().bind(widget, InterfaceLanguage::Caption::AccessibleName, latin);
}

} // namespace ui

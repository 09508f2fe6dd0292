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
#include <QVariant>

namespace ui {
namespace {

constexpr const char *LatinProperty = "varelokLatinCaption";

QLocale localeOf(Script script)
{
    return QLocale(QLocale::Serbian,
                   script == Script::Cyrillic ? QLocale::CyrillicScript : QLocale::LatinScript,
                   QLocale::Serbia);
}

void remember(QObject *object, const QString &latin)
{
    object->setProperty(LatinProperty, latin);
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
    QTranslator *&wanted = m_script == Script::Latin ? m_latin : m_cyrillic;
    QTranslator *other = m_script == Script::Latin ? m_cyrillic : m_latin;
    if (!wanted) {
        wanted = new QTranslator(app);
        if (!wanted->load(m_script == Script::Latin ? QStringLiteral(":/i18n/qt_sr_Latn.qm")
                                                    : QStringLiteral(":/i18n/qt_sr_Cyrl.qm")))
            qWarning("The Serbian translation of Qt's dialogs is missing");
    }
    if (other)
        QCoreApplication::removeTranslator(other);
    QCoreApplication::installTranslator(wanted);
    QLocale::setDefault(localeOf(m_script));
    m_installed = true;
}

void InterfaceLanguage::setScript(Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    if (m_installed)
        installQtTranslation();
    emit scriptChanged(script);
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
    remember(action, latin);
    follow(action, [action, latin] { action->setText(text(latin)); });
}

void caption(QMenu *menu, const QString &latin)
{
    remember(menu, latin);
    remember(menu->menuAction(), latin);
    follow(menu, [menu, latin] { menu->setTitle(text(latin)); });
}

void caption(QAbstractButton *button, const QString &latin)
{
    remember(button, latin);
    follow(button, [button, latin] { button->setText(text(latin)); });
}

void caption(QLabel *label, const QString &latin)
{
    remember(label, latin);
    follow(label, [label, latin] { label->setText(text(latin)); });
}

void caption(QGroupBox *box, const QString &latin)
{
    remember(box, latin);
    follow(box, [box, latin] { box->setTitle(text(latin)); });
}

void windowTitle(QWidget *window, const QString &latin)
{
    remember(window, latin);
    follow(window, [window, latin] { window->setWindowTitle(text(latin)); });
}

void accessibleName(QWidget *widget, const QString &latin)
{
    follow(widget, [widget, latin] { widget->setAccessibleName(text(latin)); });
}

QString latinCaption(const QObject *object)
{
    return object ? object->property(LatinProperty).toString() : QString();
}

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesdocument.h"

#include "notes/notesfile.h"

#include <QFileInfo>

namespace notes {

QString Document::open()
{
    m_opened = true;
    // Until the file is read, saving asks before it replaces the file.
    m_unreadable = true;
    QString text = read(FileName).value_or(QString());
    m_unreadable = false;
    return text;
}

QString Document::savedText()
{
    return read(FileName).value_or(QString());
}

bool Document::replaceNeedsConsent() const
{
    return m_unreadable && QFileInfo(FileName).exists();
}

void Document::save(const QByteArray &bytes)
{
    notes::save(bytes, replaceNeedsConsent());
    m_unreadable = false;
}

} // namespace notes

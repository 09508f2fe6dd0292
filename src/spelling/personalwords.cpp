// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/personalwords.h"

#include "common/errors.h"
#include "common/messages.h"

#include <QFile>
#include <QSaveFile>

const QString PersonalWords::FileName = QStringLiteral("Recnik.txt");

PersonalWords::PersonalWords(QString fileName) : m_fileName(std::move(fileName)) {}

void PersonalWords::load()
{
    m_loaded = true;
    m_unreadable = false;
    m_words.clear();
    QFile file(m_fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        throw AppError(messages::personalWordsUnreadable(m_fileName));
    }
    const QString text = QString::fromUtf8(file.readAll());
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (!line.isEmpty() && !m_words.contains(line))
            m_words << line;
    }
}

void PersonalWords::add(const QString &word)
{
    if (!m_loaded)
        load();
    if (m_unreadable)
        throw AppError(messages::personalWordsKept(m_fileName));
    const QString entry = word.trimmed();
    if (entry.isEmpty() || m_words.contains(entry))
        return;
    QStringList words = m_words;
    words << entry;
    QSaveFile file(m_fileName);
    QByteArray bytes = words.join(u'\n').toUtf8();
    bytes += '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(messages::personalWordsNotSaved(m_fileName));
    m_words = words;
}

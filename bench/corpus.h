// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/contentfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace bench {

// The study texts joined, with CR LF line breaks, as the material for texts of any size.
inline QByteArray corpus(const QString &contentDir)
{
    QByteArray all;
    const QDir dir(contentDir);
    for (const QString &name : dir.entryList({QStringLiteral("*.nuv")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += content::normalizeLineBreaks(file.readAll()) + "\r\n";
    }
    return all;
}

// Exactly size bytes of valid UTF-8 study text: whole lines of the corpus, repeated, then
// spaces up to the size.
inline QByteArray textOfSize(const QByteArray &corpus, qsizetype size)
{
    QByteArray text;
    text.reserve(size + corpus.size());
    while (text.size() < size)
        text += corpus;
    text.truncate(text.lastIndexOf("\r\n", size - 2) + 2);
    text.append(size - text.size(), ' ');
    return text;
}

} // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/textpanel.h"

#include <QFile>
#include <QPlainTextEdit>

namespace bench {

// A plain editor with the panel's font, wrapping, scroll bars, colours and size.
inline void likePanel(QPlainTextEdit &edit, const TextPanel &panel)
{
    edit.setFont(panel.font());
    edit.setLineWrapMode(panel.lineWrapMode());
    edit.setWordWrapMode(panel.wordWrapMode());
    edit.setVerticalScrollBarPolicy(panel.verticalScrollBarPolicy());
    edit.setHorizontalScrollBarPolicy(panel.horizontalScrollBarPolicy());
    edit.setPalette(panel.palette());
    edit.setBackgroundVisible(panel.backgroundVisible());
    edit.resize(panel.size());
}

// Read, decode and show: what any Qt program must do to show a UTF-8 file. setPlainText takes
// CR LF, CR and LF alike. False when the file cannot be read.
inline bool plainShow(QPlainTextEdit &edit, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    edit.setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace bench

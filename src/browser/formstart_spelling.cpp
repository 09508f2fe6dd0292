// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the notes panel, and the status line that says when it cannot be had.
#include "browser/formstart.h"

#include "browser/statusnote.h"
#include "browser/textpanel.h"
#include "common/dictionary.h"
#include "spelling/notesspelling.h"

void TFormStart::buildSpelling()
{
    m_statusNote = new StatusNote(m_client);
    m_notesSpelling = new NotesSpelling(Memo2, spelling::DictionaryStore::shared(), this);
    connect(m_notesSpelling, &NotesSpelling::unavailable, m_statusNote,
            [this](const QString &message) { m_statusNote->say(message); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Content files: the study texts, the start text and the notes file. Plain text, read whole
// from a fixed name relative to the working directory.
namespace content {

// The most a text panel holds, in bytes of file. Larger files are refused before they are read.
inline constexpr qint64 Capacity = qint64(4) * 1024 * 1024;

// Every line break (CR LF, lone CR, lone LF) becomes CR LF.
QByteArray normalizeLineBreaks(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8 (a leading byte order mark is dropped), otherwise
// Windows-1250, the code page older Serbian Latin texts were written in.
QString decode(QByteArrayView bytes);

// The file as a panel shows it: decoded, with CR LF line breaks.
// Throws AppError "Cannot open file <name>" or "Text exceeds memo capacity".
QString load(const QString &fileName);

// Text for a content file: UTF-8 without byte order mark, CR LF line breaks, nothing added
// after the last line.
QByteArray encode(const QString &text);

} // namespace content

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Content files: the study texts, the start text and the notes file. Plain text, read whole
// from a fixed name relative to the working directory.
namespace content {

// The most a text panel holds, in bytes of file. Larger files are refused before they are read.
inline constexpr qint64 Capacity = qint64(4) * 1024 * 1024;

// What a line break becomes: CR LF in files, LF in a text panel.
enum class LineBreak
{
    CrLf,
    Lf
};

// Every line break (CR LF, lone CR, lone LF) becomes the one asked for.
QByteArray normalizeLineBreaks(QByteArrayView bytes, LineBreak to = LineBreak::CrLf);
QString normalizeLineBreaks(QStringView text, LineBreak to);

// Valid UTF-8 is read as such (a leading byte order mark is dropped). Text that is mostly
// UTF-8, with more valid multi-byte sequences than bytes outside one, keeps its sequences as
// UTF-8 and reads only those bytes as Windows-1250, so one stray byte spoils only itself. Any
// other text is wholly Windows-1250, the code page older Serbian Latin texts were written in,
// byte pairs in it that happen to form UTF-8 included.
QString decode(QByteArrayView bytes);

// Which files read() opens. Any: a regular file, also through a link. OwnFileOnly: a regular
// file of the user's own at the name itself, for files the program wrote and that nobody else
// may put in its place.
enum class Trust
{
    Any,
    OwnFileOnly
};

// The file's bytes. Only a regular file is opened, so a FIFO, socket or device of that name
// cannot block the program.
// Throws AppError "Cannot open file <name>" or "Text exceeds memo capacity".
QByteArray read(const QString &fileName, Trust trust = Trust::Any);

// The file as a panel shows it: decoded, with the line breaks asked for. Throws as read().
QString load(const QString &fileName, LineBreak to = LineBreak::CrLf, Trust trust = Trust::Any);

// Text for a content file: UTF-8 without byte order mark, CR LF line breaks, nothing added
// after the last line.
QByteArray encode(const QString &text);

} // namespace content

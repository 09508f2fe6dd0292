// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/contentfile.h"

#include "common/errors.h"
#include "common/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace content {
namespace {

// Windows-1250 bytes 0x80 to 0xFF; undefined positions map to themselves, as Windows does.
constexpr std::array<char16_t, 128> Cp1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The length of the valid UTF-8 sequence at p (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the bytes there are none.
qsizetype utf8SequenceAt(const unsigned char *p, const unsigned char *end, char32_t &code)
{
    const unsigned char b = p[0];
    qsizetype length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    return length;
}

QString decodeCp1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b < 0x80 ? QChar(b) : QChar(Cp1250High[b - 0x80]);
    }
    return text;
}

// Windows-1250 text holds byte pairs that happen to be valid UTF-8 ("Ć“" is C6 93, U+0193),
// but far fewer of them than bytes that are not; UTF-8 text with stray bytes the other way round.
bool mostlyUtf8(QByteArrayView bytes)
{
    qsizetype sequences = 0, stray = 0;
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    while (p != end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t code = 0;
        if (const qsizetype length = utf8SequenceAt(p, end, code)) {
            ++sequences;
            p += length;
        } else {
            ++stray;
            ++p;
        }
    }
    return sequences > stray;
}

// Sequence by sequence: valid UTF-8 as such, any other byte as Windows-1250.
QString decodeMixed(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized); // never more characters than bytes
    QChar *out = text.data();
    auto p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto end = p + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        p += 3;
    while (p != end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = QChar(b);
            ++p;
            continue;
        }
        char32_t code = 0;
        if (const qsizetype length = utf8SequenceAt(p, end, code)) {
            if (QChar::requiresSurrogates(code)) {
                *out++ = QChar(QChar::highSurrogate(code));
                *out++ = QChar(QChar::lowSurrogate(code));
            } else {
                *out++ = QChar(char16_t(code));
            }
            p += length;
        } else {
            *out++ = QChar(Cp1250High[b - 0x80]);
            ++p;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

qsizetype find(QByteArrayView bytes, char c, qsizetype from)
{
    return bytes.indexOf(c, from);
}

qsizetype find(QStringView text, char c, qsizetype from)
{
    return text.indexOf(QLatin1Char(c), from);
}

// Copies the runs between line breaks whole, putting the break asked for between them.
template <typename Out, typename View> Out normalized(View in, LineBreak to)
{
    const QLatin1String lineBreak(to == LineBreak::CrLf ? "\r\n" : "\n");
    Out out;
    out.reserve(in.size() + (to == LineBreak::CrLf ? in.size() / 16 + 2 : 0));
    const qsizetype size = in.size();
    const auto next = [&](char c, qsizetype from) {
        const qsizetype at = find(in, c, from);
        return at < 0 ? size : at;
    };
    qsizetype cr = next('\r', 0);
    qsizetype lf = next('\n', 0);
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype brk = std::min(cr, lf);
        out.append(in.sliced(pos, brk - pos));
        if (brk == size)
            break;
        if constexpr (std::is_same_v<Out, QString>)
            out.append(lineBreak);
        else
            out.append(lineBreak.data(), lineBreak.size());
        pos = brk + 1;
        if (brk == cr && lf == pos) // CR LF is one break
            ++pos;
        if (cr < pos)
            cr = next('\r', pos);
        if (lf < pos)
            lf = next('\n', pos);
    }
    return out;
}

AppError cannotOpen(const QString &fileName)
{
    return AppError(messages::cannotOpen(fileName));
}

// Opens the file only when it is a regular one: checked by name first, so nothing else is
// opened at all, then again on the open handle, in case the name changed hands between.
bool openRegularFile(QFile &file, const QString &fileName, Trust trust)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(fileName);
    const bool own = trust == Trust::OwnFileOnly;
    const auto acceptable = [own](const struct stat &info) {
        return S_ISREG(info.st_mode) && (!own || info.st_uid == ::geteuid());
    };
    struct stat info;
    if ((own ? ::lstat(path.constData(), &info) : ::stat(path.constData(), &info)) != 0 ||
        !acceptable(info))
        return false;
    // Non-blocking, so a FIFO put in its place meanwhile does not wait for a writer.
    const int fd = ::open(path.constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || !acceptable(info) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    // A pipe or device opened by name reads as sequential.
    if (!QFileInfo(fileName).isFile() ||
        (trust == Trust::OwnFileOnly && QFileInfo(fileName).isSymLink()))
        return false;
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.isSequential()) {
        file.close();
        return false;
    }
    return true;
#endif
}

} // namespace

QByteArray normalizeLineBreaks(QByteArrayView bytes, LineBreak to)
{
    return normalized<QByteArray>(bytes, to);
}

QString normalizeLineBreaks(QStringView text, LineBreak to)
{
    return normalized<QString>(text, to);
}

QString decode(QByteArrayView bytes)
{
    // Valid UTF-8, the usual case, goes through Qt's fast decoder, which drops a leading byte
    // order mark as the checking one does. It reads any sequence that is no UTF-8 as U+FFFD, so
    // only a text holding that character is decoded again to tell.
    QString text = QString::fromUtf8(bytes);
    if (!text.contains(QChar::ReplacementCharacter))
        return text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return mostlyUtf8(bytes) ? decodeMixed(bytes) : decodeCp1250(bytes);
}

QByteArray read(const QString &fileName, Trust trust)
{
    QFile file;
    if (!openRegularFile(file, fileName, trust))
        throw cannotOpen(fileName);
    // Check the size first, so an oversized file is never read into memory.
    const qint64 size = file.size();
    if (size > Capacity)
        throw AppError(messages::textTooLarge());
    // A buffer of the file's own size: one of the whole capacity for every topic shown left
    // the heap in pieces, and the program grew by megabytes over a few thousand topics.
    QByteArray bytes(size, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), size);
    bytes.truncate(std::max<qint64>(got, 0));
    // A file that grew meanwhile, or that tells no size (as those under /proc), is read on,
    // up to one byte past the capacity.
    char chunk[16 * 1024];
    while (bytes.size() <= Capacity) {
        const qint64 n =
            file.read(chunk, std::min<qint64>(sizeof chunk, Capacity + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    if (bytes.size() > Capacity)
        throw AppError(messages::textTooLarge());
    if (got < 0 || file.error() != QFileDevice::NoError)
        throw cannotOpen(fileName);
    return bytes;
}

QString load(const QString &fileName, LineBreak to, Trust trust)
{
    return decode(normalizeLineBreaks(read(fileName, trust), to));
}

QByteArray encode(const QString &text)
{
    return normalizeLineBreaks(text.toUtf8());
}

} // namespace content

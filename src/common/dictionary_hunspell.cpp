// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/dictionary.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <mutex>

namespace spelling {
namespace {

// Hunspell counts its dictionaries in a global without a lock, and builds a shared table for the
// first: two made at once on two threads leak one table. Dictionaries are made and freed one at
// a time.
std::mutex &engineLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

struct Dictionary::Engine
{
    Hunspell hunspell;
    // Serbian and English are UTF-8; older dictionaries name an 8-bit code page.
    bool utf8;
    mutable QStringEncoder encoder;
    mutable QStringDecoder decoder;

    Engine(const QByteArray &aff, const QByteArray &dic)
        : hunspell(aff.constData(), dic.constData()),
          utf8(QByteArray::fromStdString(hunspell.get_dict_encoding()).toUpper() == "UTF-8"),
          encoder(hunspell.get_dict_encoding().c_str()),
          decoder(hunspell.get_dict_encoding().c_str())
    {}

    std::string encode(QStringView word) const
    {
        if (utf8)
            return word.toUtf8().toStdString();
        encoder.resetState();
        const QByteArray bytes = encoder.encode(word);
        // A letter the code page lacks cannot be in the dictionary either.
        return encoder.hasError() ? std::string() : bytes.toStdString();
    }

    QString decode(const std::string &word) const
    {
        if (utf8)
            return QString::fromStdString(word);
        decoder.resetState();
        return decoder.decode(QByteArrayView(word.data(), qsizetype(word.size())));
    }
};

Dictionary::Dictionary(std::unique_ptr<Engine> engine, const QString &language)
    : m_engine(std::move(engine)), m_language(language)
{}

Dictionary::~Dictionary()
{
    const std::lock_guard<std::mutex> hold(engineLock());
    m_engine.reset();
}

std::unique_ptr<Dictionary> Dictionary::open(const QString &affFile, const QString &dicFile,
                                             const QString &language)
{
    // Hunspell says nothing when a file is missing: it only knows no words.
    if (!QFile::exists(affFile) || !QFile::exists(dicFile))
        return nullptr;
    std::unique_lock<std::mutex> hold(engineLock());
    auto engine = std::make_unique<Engine>(QFile::encodeName(affFile), QFile::encodeName(dicFile));
    if (!engine->utf8 && (!engine->encoder.isValid() || !engine->decoder.isValid())) {
        engine.reset();
        return nullptr;
    }
    hold.unlock();
    auto dictionary = std::unique_ptr<Dictionary>(new Dictionary(std::move(engine), language));
    QFile aff(affFile);
    if (aff.open(QIODevice::ReadOnly)) {
        const QByteArray rules = aff.readAll();
        dictionary->m_caseFree = !rules.contains("\nKEEPCASE") && !rules.startsWith("KEEPCASE");
    }
    return dictionary;
}

bool Dictionary::knows(const QString &word) const
{
    if (word.isEmpty())
        return false;
    const QString &key = word;
    if (m_caseFree) {
        const QString lower = key.toLower();
        const bool capitals = lower != key && key == key.toUpper();
        const bool capitalised = lower != key && key.mid(1) == lower.mid(1);
        if ((capitals || capitalised) && lookUp(lower))
            return true;
    }
    return lookUp(key);
}

bool Dictionary::lookUp(const QString &word) const
{
    const auto cached = m_known.constFind(word);
    if (cached != m_known.cend())
        return *cached;
    const std::string encoded = m_engine->encode(word);
    const bool known = !encoded.empty() && m_engine->hunspell.spell(encoded);
    // A bound, so a long session of odd words cannot grow it without end.
    if (m_known.size() > 500000)
        m_known.clear();
    m_known.insert(word, known);
    return known;
}

QStringList Dictionary::suggestions(QStringView word, int most) const
{
    QStringList out;
    const std::string encoded = m_engine->encode(word);
    if (encoded.empty())
        return out;
    for (const std::string &s : m_engine->hunspell.suggest(encoded)) {
        if (out.size() >= most)
            break;
        const QString suggestion = m_engine->decode(s);
        if (!suggestion.isEmpty() && !out.contains(suggestion))
            out << suggestion;
    }
    return out;
}

bool isAvailable()
{
    return true;
}

} // namespace spelling

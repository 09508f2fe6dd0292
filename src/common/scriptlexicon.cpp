// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/scriptlexicon.h"

#include "common/transliteration_data.h"

namespace {

const QString Serbian = QStringLiteral("sr_RS");

} // namespace

ScriptLexicon::ScriptLexicon(std::shared_ptr<spelling::Dictionary> serbian,
                             std::vector<std::shared_ptr<spelling::Dictionary>> foreign)
    : m_serbian(std::move(serbian)), m_foreign(std::move(foreign))
{}

QStringList ScriptLexicon::languages(const spelling::DictionaryStore &store)
{
    const QStringList installed = store.installed();
    QStringList chosen;
    if (installed.contains(Serbian))
        chosen << Serbian;
    for (std::u16string_view code : transliteration::data::foreignLanguages()) {
        const QString language = QString::fromUtf16(code.data(), qsizetype(code.size()));
        // The language's own country first (de_DE, fr_FR), English as in the US.
        const QString main =
            language == u"en" ? QStringLiteral("en_US") : language + u'_' + language.toUpper();
        if (installed.contains(main)) {
            chosen << main;
            continue;
        }
        for (const QString &name : installed) {
            if (name == language || name.startsWith(language + u'_')) {
                chosen << name;
                break;
            }
        }
    }
    return chosen;
}

std::unique_ptr<ScriptLexicon> ScriptLexicon::fromStore(spelling::DictionaryStore &store)
{
    const QStringList names = languages(store);
    if (!names.contains(Serbian))
        return nullptr;
    std::shared_ptr<spelling::Dictionary> serbian = store.get(Serbian);
    if (!serbian)
        return nullptr;
    std::vector<std::shared_ptr<spelling::Dictionary>> foreign;
    for (const QString &name : names)
        if (name != Serbian)
            if (std::shared_ptr<spelling::Dictionary> d = store.get(name))
                foreign.push_back(std::move(d));
    return std::make_unique<ScriptLexicon>(std::move(serbian), std::move(foreign));
}

bool ScriptLexicon::isSerbian(const QString &cyrillic)
{
    return m_serbian && m_serbian->knows(cyrillic);
}

bool ScriptLexicon::isForeign(const QString &latin)
{
    return std::any_of(m_foreign.begin(), m_foreign.end(),
                       [&](const auto &d) { return d->knows(latin); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/dictionary.h"
#include "common/transliteration.h"

#include <memory>
#include <vector>

// The lexicon the script switch asks: the Serbian Cyrillic dictionary sr_RS, and the installed
// dictionaries of the languages the texts quote (transliteration::data::foreignLanguages()).
class ScriptLexicon final : public transliteration::Lexicon
{
public:
    ScriptLexicon(std::shared_ptr<spelling::Dictionary> serbian,
                  std::vector<std::shared_ptr<spelling::Dictionary>> foreign);

    // The dictionaries it takes from the store: sr_RS, and one of each foreign language that
    // is installed (en_US before en_GB).
    static QStringList languages(const spelling::DictionaryStore &store);
    // The lexicon of what is installed, waiting for loads still running; nullptr when not
    // even sr_RS is there, since the rules alone do better than a half lexicon.
    static std::unique_ptr<ScriptLexicon> fromStore(spelling::DictionaryStore &store);

    bool isSerbian(const QString &cyrillic) override;
    bool isForeign(const QString &latin) override;

    const std::vector<std::shared_ptr<spelling::Dictionary>> &foreign() const { return m_foreign; }

private:
    std::shared_ptr<spelling::Dictionary> m_serbian;
    std::vector<std::shared_ptr<spelling::Dictionary>> m_foreign;
};

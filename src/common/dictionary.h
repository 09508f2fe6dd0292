// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QDir;

// Hunspell dictionaries, as the desktop installs them (hunspell-sr, hunspell-en-us, ...): a
// language's .aff and .dic files. Loading the Serbian ones takes about half a second each, so
// the store loads them on a thread of their own; looking words up is for the GUI thread only.
namespace spelling {

class Dictionary
{
public:
    // Loads the pair of files; nullptr when they cannot be read or their encoding is unknown.
    static std::unique_ptr<Dictionary> open(const QString &affFile, const QString &dicFile,
                                            const QString &language);
    ~Dictionary();
    Dictionary(const Dictionary &) = delete;
    Dictionary &operator=(const Dictionary &) = delete;

    // The file's base name: "sr_RS", "sr_Latn_RS", "en_US".
    const QString &language() const { return m_language; }

    // Whether the word is one of the language's, in the case forms Hunspell allows: a word
    // known in small letters is also known capitalised and in capitals, not the other way.
    bool knows(const QString &word) const;
    // The dictionary's best guesses for a misspelled word, at most the number given.
    QStringList suggestions(QStringView word, int most) const;

private:
    struct Engine;
    explicit Dictionary(std::unique_ptr<Engine> engine, const QString &language);

    bool lookUp(const QString &word) const;

    std::unique_ptr<Engine> m_engine;
    QString m_language;
    // No word keeps its case (no KEEPCASE in the .aff): a word known in small letters is known
    // in any case, so a capitalised word is first asked in small letters, which the text has
    // likely asked already, and which is quicker.
    bool m_caseFree = false;
    // Texts repeat their words: each is asked once.
    mutable QHash<QString, bool> m_known;
};

// True when the program was built with Hunspell.
bool isAvailable();

// The folders dictionaries are looked for in: those in DICPATH (Hunspell's own variable), the
// desktop's data folders' hunspell/ and myspell/ folders, and dictionaries/ beside the program.
QStringList standardSearchPaths();

// The installed dictionaries, each loaded once, in the background, on first demand.
class DictionaryStore
{
public:
    explicit DictionaryStore(QStringList searchPaths = standardSearchPaths());
    // Waits for loads still running.
    ~DictionaryStore();
    DictionaryStore(const DictionaryStore &) = delete;
    DictionaryStore &operator=(const DictionaryStore &) = delete;

    // The one the program uses.
    static DictionaryStore &shared();

    // Looks in other folders, forgetting what was loaded; for tests and other systems.
    void setSearchPaths(const QStringList &paths);
    const QStringList &searchPaths() const { return m_paths; }

    // The languages whose .aff and .dic files are both there, sorted.
    QStringList installed() const;
    bool isInstalled(const QString &language) const;

    // Starts loading the language the first time it is asked for, and gives the same future
    // after; its result is nullptr when the language is not installed or cannot be read.
    QFuture<std::shared_ptr<Dictionary>> load(const QString &language);
    // The dictionary once it has loaded, waiting for it when it is still loading.
    std::shared_ptr<Dictionary> get(const QString &language);

private:
    // The first search folder that has both of the language's files.
    std::optional<QDir> folderOf(const QString &language) const;
    void joinLoaders();

    QStringList m_paths;
    std::map<QString, QFuture<std::shared_ptr<Dictionary>>> m_loads;
    std::vector<std::thread> m_loaders;
};

} // namespace spelling

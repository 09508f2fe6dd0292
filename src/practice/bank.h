// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/question.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The practice bank: one GIFT file per study text in "vezbe/" beside the texts, the file
// named as its text ("Glagoli.gift" for "Glagoli.nuv").
namespace practice {

inline const QString BankFolder = QStringLiteral("vezbe");

struct BankFile
{
    QString name;     // the base name, "Glagoli"
    QString category; // as its "$CATEGORY:" line gives it
    QList<Question> questions;
};

class Bank
{
public:
    Bank() = default;

    // Reads every "*.gift" file of the folder, in name order. A file that does not read is left
    // out and named among the problems; so is a question whose id another file has already.
    static Bank load(const QString &folder = BankFolder);
    // A bank of files already read, for tests and generated banks.
    static Bank fromFiles(std::vector<BankFile> files);

    const std::vector<BankFile> &files() const { return m_files; }
    const BankFile *file(const QString &name) const;
    const Question *question(const QString &id) const;
    // The base name of the file that holds the question, or an empty string.
    QString fileOf(const QString &id) const;
    qsizetype questionCount() const { return m_index.size(); }
    // Every question's id, file by file in the order of files().
    QStringList questionIds() const;

    // One line for each file or question left out: "vezbe/Glagoli.gift, red 14: nedostaje „}“".
    const QStringList &problems() const { return m_problems; }

private:
    void add(BankFile file, const QString &shownName);

    std::vector<BankFile> m_files;
    QHash<QString, std::pair<qsizetype, qsizetype>> m_index; // id: file, question
    QHash<QString, qsizetype> m_byName;
    QStringList m_problems;
};

} // namespace practice

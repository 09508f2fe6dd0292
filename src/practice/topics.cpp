// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/topics.h"

#include "common/catalog.h"
#include "common/searchfold.h"
#include "practice/bank.h"
#include "practice/giftreader.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace practice {
namespace {

QString baseName(const QString &fileName)
{
    return fileName.endsWith(u".nuv"_s) ? fileName.chopped(4) : fileName;
}

} // namespace

Topics Topics::build(const Bank &bank)
{
    Topics topics;
    QHash<QByteArray, int> byName;
    for (const catalog::Entry &e : catalog::entries()) {
        TopicNode n;
        n.caption = QString::fromUtf8(e.caption);
        n.objectName = e.objectName;
        n.file = e.isLeaf() ? QString::fromLatin1(e.file) : QString();
        n.parent = byName.value(e.parent, -1);
        const int index = int(topics.m_nodes.size());
        if (n.parent >= 0)
            topics.m_nodes[size_t(n.parent)].children << index;
        if (!e.isLeaf())
            byName.insert(e.objectName, index);
        topics.m_nodes.push_back(n);
    }

    // Each node's chain from the top, for matching the categories against.
    const auto chain = [&topics](int index) {
        QList<int> out;
        for (int i = index; i >= 0; i = topics.node(i).parent)
            out.prepend(i);
        return out;
    };
    QSet<int> captioned;
    QHash<QString, QList<int>> leavesOfFile;
    for (int i = 0; i < int(topics.m_nodes.size()); ++i)
        if (!topics.m_nodes[size_t(i)].file.isEmpty())
            leavesOfFile[baseName(topics.m_nodes[size_t(i)].file)] << i;

    for (auto it = leavesOfFile.cbegin(); it != leavesOfFile.cend(); ++it) {
        const BankFile *file = bank.file(it.key());
        if (!file)
            continue;
        for (int leaf : *it) {
            TopicNode &n = topics.m_nodes[size_t(leaf)];
            for (const Question &q : file->questions)
                n.questions << q.id;
        }
        // The category names one of the leaves that share the file: the one whose menu path
        // it spells, folded, the closest.
        const QStringList parts = gift::categoryPath(file->category);
        if (parts.isEmpty())
            continue;
        int best = -1;
        int bestScore = -1;
        for (int leaf : *it) {
            const QList<int> c = chain(leaf);
            if (c.size() != parts.size())
                continue;
            int score = 0;
            for (qsizetype k = 0; k < c.size(); ++k)
                score += searchfold::fold(topics.node(c[k]).caption) == searchfold::fold(parts[k]);
            if (score > bestScore) {
                best = leaf;
                bestScore = score;
            }
        }
        for (int leaf : *it) {
            topics.m_nodes[size_t(leaf)].caption = parts.back();
            captioned.insert(leaf);
        }
        if (best < 0)
            continue;
        const QList<int> c = chain(best);
        for (qsizetype k = 0; k + 1 < c.size(); ++k) {
            if (captioned.contains(c[k]))
                continue;
            topics.m_nodes[size_t(c[k])].caption = parts[k];
            captioned.insert(c[k]);
        }
    }

    // A branch holds what its children hold, each question once: ids are unique in the bank,
    // so a text two leaves show is the only repeat, and it is left out by its file. Children
    // come after their parents in the table, so the last rows are filled first.
    std::vector<QStringList> files(topics.m_nodes.size());
    for (int i = int(topics.m_nodes.size()) - 1; i >= 0; --i) {
        TopicNode &n = topics.m_nodes[size_t(i)];
        if (!n.file.isEmpty()) {
            files[size_t(i)] = {n.file};
            continue;
        }
        for (int child : std::as_const(n.children)) {
            const TopicNode &c = topics.node(child);
            if (c.file.isEmpty()) {
                // A branch below: its own files, less those already here.
                bool overlaps = false;
                for (const QString &f : files[size_t(child)])
                    overlaps |= files[size_t(i)].contains(f);
                if (!overlaps) {
                    n.questions += c.questions;
                    files[size_t(i)] += files[size_t(child)];
                    continue;
                }
                QSet<QString> seen(n.questions.cbegin(), n.questions.cend());
                for (const QString &id : c.questions)
                    if (!seen.contains(id)) {
                        seen.insert(id);
                        n.questions << id;
                    }
                for (const QString &f : files[size_t(child)])
                    if (!files[size_t(i)].contains(f))
                        files[size_t(i)] << f;
            } else if (!files[size_t(i)].contains(c.file)) {
                n.questions += c.questions;
                files[size_t(i)] << c.file;
            }
        }
    }
    for (size_t i = 0; i < files.size(); ++i)
        topics.m_nodes[i].files = files[i];
    return topics;
}

QList<int> Topics::roots() const
{
    QList<int> out;
    for (int i = 0; i < int(m_nodes.size()); ++i)
        if (m_nodes[size_t(i)].parent < 0)
            out << i;
    return out;
}

int Topics::leafFor(const QString &fileName) const
{
    for (int i = 0; i < int(m_nodes.size()); ++i)
        if (m_nodes[size_t(i)].file == fileName)
            return i;
    return -1;
}

QString Topics::path(int index) const
{
    QStringList parts;
    for (int i = index; i >= 0; i = node(i).parent)
        parts.prepend(node(i).caption);
    return parts.join(u" › "_s);
}

} // namespace practice

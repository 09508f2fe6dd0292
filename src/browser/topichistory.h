// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <vector>

// The topics shown, in order, for going back and forward as in a browser: each at the
// paragraph where the learner left it.
class TopicHistory
{
public:
    struct Place
    {
        QString file;
        int paragraph = 0;
        bool operator==(const Place &) const = default;
    };

    // The most places kept; the oldest go first.
    static constexpr std::size_t Capacity = 100;

    // The first topic shown.
    void start(const Place &place);
    // A topic was chosen: the one left keeps the paragraph it was at, the places after it are
    // dropped. Choosing the topic shown again only goes back to its start.
    void show(const QString &file, int leftAt);
    // The place before or after the one shown, which keeps leftAt; nothing at either end.
    std::optional<Place> back(int leftAt);
    std::optional<Place> forward(int leftAt);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_places.size(); }
    Place current() const { return m_places.empty() ? Place{} : m_places[m_current]; }
    std::size_t size() const { return m_places.size(); }

private:
    std::vector<Place> m_places;
    std::size_t m_current = 0;
};

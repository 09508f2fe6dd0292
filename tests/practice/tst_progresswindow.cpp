// SPDX-License-Identifier: GPL-3.0-or-later
#include "isolation.h"
#include "permissions.h"
#include "practice/practicedata.h"
#include "practice/progresscharts.h"
#include "practice/progressfigures.h"
#include "practice/progresswindow.h"
#include "practice/studyday.h"
#include "practicebank.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace practice;
using fsrs::Grade;

namespace {

QTreeWidgetItem *row(QTreeWidget *list, const QString &caption)
{
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->text(0) == caption)
            return *it;
    return nullptr;
}

QVariantList bar(QTreeWidgetItem *item)
{
    return item->data(1, charts::MasteryDelegate::MasteryRole).toList();
}

} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

    Isolation m_isolation;
    QDateTime m_now;
    std::unique_ptr<PracticeData> m_data;

    void grade(const QString &id, Grade g) { m_data->grade(nullptr, id, g, 5000); }

private slots:
    void init()
    {
        m_isolation.begin();
        QVERIFY(copyPracticeBank());
        // A Thursday.
        m_now = QDateTime(QDate(2026, 4, 16), QTime(18, 0));
        m_data = std::make_unique<PracticeData>([this] { return m_now; });
    }
    void cleanup()
    {
        m_data.reset();
        m_isolation.end();
    }

    void figures_data()
    {
        QTest::addColumn<QList<int>>("reps"); // one card per entry; 0: not seen
        QTest::addColumn<QList<double>>("stability");
        QTest::addColumn<QList<int>>("mastery"); // known, learning, new, unseen
        QTest::newRow("none seen")
            << QList<int>{0, 0} << QList<double>{0, 0} << QList<int>{0, 0, 0, 2};
        QTest::newRow("once is new, twice is learning")
            << QList<int>{1, 2, 5} << QList<double>{3, 3, 12} << QList<int>{0, 2, 1, 0};
        QTest::newRow("three weeks is known, even after one answer")
            << QList<int>{1, 4} << QList<double>{21, 20.9} << QList<int>{1, 1, 0, 0};
    }
    void figures()
    {
        QFETCH(QList<int>, reps);
        QFETCH(QList<double>, stability);
        QFETCH(QList<int>, mastery);
        QHash<QString, fsrs::Card> cards;
        QStringList ids;
        for (qsizetype i = 0; i < reps.size(); ++i) {
            ids << u"Q-%1"_s.arg(i);
            if (reps[i] == 0)
                continue;
            fsrs::Card c;
            c.seen = true;
            c.reps = reps[i];
            c.memory = {stability[i], 5};
            cards.insert(ids.back(), c);
        }
        const Mastery m = masteryOf(ids, cards);
        QCOMPARE((QList<int>{m.known, m.learning, m.fresh, m.unseen}), mastery);
    }

    // Reviews count for the study day they belong to, one after midnight for the evening before.
    void perDay()
    {
        const qint64 first = QDate(2026, 4, 1).toJulianDay();
        const auto at = [](int day, int hour) {
            return QDateTime(QDate(2026, 4, day), QTime(hour, 30)).toMSecsSinceEpoch();
        };
        const QList<qint64> moments{at(1, 10), at(1, 23), at(2, 2), at(2, 5), at(3, 9), at(9, 9)};
        QCOMPARE(reviewsPerDay(moments, first, 3), (QList<int>{3, 1, 1}));
        QCOMPARE(weekStart(QDate(2026, 4, 16).toJulianDay()), QDate(2026, 4, 13).toJulianDay());
        QCOMPARE(weekStart(QDate(2026, 4, 13).toJulianDay()), QDate(2026, 4, 13).toJulianDay());
    }

    // The bars, the reviews of today and this week, the days and the test's scores are what the
    // log holds.
    void showsTheLog()
    {
        m_now = m_now.addDays(-10); // Monday of the week before
        grade(u"Glagoli-01"_s, Grade::Good);
        m_now = m_now.addDays(7); // this Monday
        grade(u"Glagoli-01"_s, Grade::Easy);
        grade(u"Glaspro-01"_s, Grade::Again);
        m_data->recordTest(nullptr, 5, 610);
        m_now = m_now.addDays(3); // today
        grade(u"Glaspro-01"_s, Grade::Good);
        grade(u"Metafora-01"_s, Grade::Hard);
        m_data->recordTest(nullptr, 8, 480);

        ProgressWindow w(*m_data);
        w.present();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.summaryLabel->text(),
                 u"Danas: 2 ponavljanja · ove nedelje: 4 · naučeno 1 od 17 pitanja"_s);
        // "Lako" after a week: the memory holds well over three weeks.
        QCOMPARE(bar(row(w.topicList, u"Gramatika"_s)), (QVariantList{1, 1, 0, 9}));
        QCOMPARE(bar(row(w.topicList, u"Glagoli"_s)), (QVariantList{1, 0, 0, 6}));
        QCOMPARE(bar(row(w.topicList, u"Glasovne promene"_s)), (QVariantList{0, 1, 0, 3}));
        QCOMPARE(bar(row(w.topicList, u"Stilske figure"_s)), (QVariantList{0, 0, 1, 5}));
        QCOMPARE(row(w.topicList, u"Gramatika"_s)->text(2), u"1 / 11"_s);
        QList<int> days(ProgressWindow::Days, 0);
        days[ProgressWindow::Days - 11] = 1;
        days[ProgressWindow::Days - 4] = 2;
        days[ProgressWindow::Days - 1] = 2;
        QCOMPARE(w.dayChart->counts(), days);
        QCOMPARE(w.scoreChart->results().size(), 2);
        QCOMPARE(w.scoreChart->results().back().score, 8);
        QVERIFY2(w.scoreChart->accessibleDescription().contains(u"poslednji put 16. 4. 2026. (8 "
                                                                u"od 9, za 8 min 0 s)"_s),
                 qPrintable(w.scoreChart->accessibleDescription()));

        w.setScript(transliteration::Script::Cyrillic);
        QVERIFY(row(w.topicList, u"Граматика"_s));
        QCOMPARE(w.windowTitle(), u"Напредак"_s);
        QVERIFY(w.summaryLabel->text().startsWith(u"Данас: 2 понављања"_s));
    }

    // The log exported at one machine and imported at another gives the other the same bars;
    // the same file again adds nothing.
    void exportAndImport()
    {
        grade(u"Glagoli-01"_s, Grade::Good);
        grade(u"Glagoli-02"_s, Grade::Again);
        m_data->recordTest(nullptr, 6, 700);
        const QString file = m_isolation.dir().filePath(u"napredak.txt"_s);
        ProgressWindow home(*m_data);
        home.setFileChooser([&](QWidget *, ProgressWindow::FilePurpose purpose, const QString &) {
            return purpose == ProgressWindow::FilePurpose::Export ? file : QString();
        });
        home.present();
        home.exportButton->click();
        QCOMPARE(home.statusLabel->text(), u"Napredak je izvezen u „napredak.txt“."_s);

        QDir().mkdir(u"skola"_s);
        PracticeData schoolData([this] { return m_now; }, u"vezbe"_s, u"skola/Vezbe.sqlite"_s);
        ProgressWindow school(schoolData);
        school.setFileChooser([&](QWidget *, ProgressWindow::FilePurpose purpose, const QString &) {
            return purpose == ProgressWindow::FilePurpose::Import ? file : QString();
        });
        school.present();
        QCOMPARE(bar(row(school.topicList, u"Glagoli"_s)), (QVariantList{0, 0, 0, 7}));
        school.importButton->click();
        QCOMPARE(school.statusLabel->text(),
                 u"Uvezeno iz „napredak.txt“: 2 nove ocene i 1 rezultat testa."_s);
        QCOMPARE(bar(row(school.topicList, u"Glagoli"_s)), (QVariantList{0, 0, 2, 5}));
        QCOMPARE(school.scoreChart->results().size(), 1);
        school.importButton->click();
        QCOMPARE(school.statusLabel->text(),
                 u"Iz „napredak.txt“ nema ništa novo: sve je već ovde."_s);
    }

    // Where progress is only shown, nothing can be imported into it.
    void readOnlyProgress()
    {
        grade(u"Glagoli-01"_s, Grade::Good);
        m_data.reset();
        QFile::setPermissions(u"Vezbe.sqlite"_s, QFile::ReadOwner);
        m_data = std::make_unique<PracticeData>([this] { return m_now; });
        ProgressWindow w(*m_data);
        {
            const PermissionsHold hold;
            w.present();
        }
        QVERIFY(w.exportButton->isEnabled());
        QVERIFY(!w.importButton->isEnabled());
        QVERIFY(w.statusLabel->text().contains(u"samo prikazuje"_s));
        QCOMPARE(bar(row(w.topicList, u"Glagoli"_s)), (QVariantList{0, 0, 1, 6}));
        QFile::setPermissions(u"Vezbe.sqlite"_s, QFile::ReadOwner | QFile::WriteOwner);
    }
};

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"

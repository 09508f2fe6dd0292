// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plural.h"

#include <QTest>

class TestPlural : public QObject
{
    Q_OBJECT

private slots:
    void counted_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("topics");
        QTest::addColumn<QString>("hits");
        QTest::newRow("one") << 1 << "1 tema"
                             << "1 pogodak";
        QTest::newRow("two to four") << 3 << "3 teme"
                                     << "3 pogotka";
        QTest::newRow("five") << 5 << "5 tema"
                              << "5 pogodaka";
        QTest::newRow("zero") << 0 << "0 tema"
                              << "0 pogodaka";
        QTest::newRow("eleven is not one") << 11 << "11 tema"
                                           << "11 pogodaka";
        QTest::newRow("twelve to fourteen are not few") << 13 << "13 tema"
                                                        << "13 pogodaka";
        QTest::newRow("twenty-one is one") << 21 << "21 tema"
                                           << "21 pogodak";
        QTest::newRow("twenty-two is few") << 22 << "22 teme"
                                           << "22 pogotka";
        QTest::newRow("hundred and eleven") << 111 << "111 tema"
                                            << "111 pogodaka";
        QTest::newRow("hundred and two") << 102 << "102 teme"
                                         << "102 pogotka";
    }
    void counted()
    {
        QFETCH(int, n);
        QFETCH(QString, topics);
        QFETCH(QString, hits);
        QCOMPARE(plural::counted(n, "tema", "teme", "tema"), topics);
        QCOMPARE(plural::counted(n, "pogodak", "pogotka", "pogodaka"), hits);
    }
};

QTEST_APPLESS_MAIN(TestPlural)
#include "tst_plural.moc"

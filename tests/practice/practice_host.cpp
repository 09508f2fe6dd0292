// SPDX-License-Identifier: GPL-3.0-or-later
// A real process holding the progress store, for tests that must kill it or run beside it.
//   practice_host grade DB   grades one question after another without end, writing
//                            "graded N" once the Nth grade is committed
//   practice_host hold DB    opens the store, writes "open", and keeps it until stdin closes
#include "practice/progressstore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    try {
        practice::ProgressStore store(QString::fromLocal8Bit(argv[2]),
                                      practice::ProgressStore::Access::ReadWrite);
        if (mode == u"hold") {
            std::printf("open\n");
            std::fflush(stdout);
            std::string line;
            while (std::getline(std::cin, line)) {
            }
            return 0;
        }
        // Forty questions graded in turn, a day apart per round, with every grade.
        qint64 at = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toMSecsSinceEpoch();
        for (long n = 1;; ++n) {
            const QString id = QStringLiteral("Host-%1").arg(n % 40, 2, 10, QChar(u'0'));
            const auto grade = practice::fsrs::Grade(1 + n % 4);
            store.record(id, grade, at, 1000 + n % 7);
            std::printf("graded %ld\n", n);
            std::fflush(stdout);
            at += n % 40 == 0 ? 24 * 3600 * 1000 : 1000;
        }
    } catch (const AppError &e) {
        std::printf("error %s\n", e.what());
        return 1;
    }
}

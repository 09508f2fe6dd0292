// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon as PNG files: varelok-icon <out dir> <size>...
#include "common/glyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: varelok-icon <out dir> <size>...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (int i = 2; i < argc; ++i) {
        const int side = QString::fromLatin1(argv[i]).toInt();
        if (side <= 0)
            return 2;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, side > 16);
        painter.scale(side / 16.0, side / 16.0);
        glyphs::paintApplication(painter);
        painter.end();
        if (!image.save(out.filePath(QStringLiteral("varelok-%1.png").arg(side))))
            return 1;
    }
    return 0;
}

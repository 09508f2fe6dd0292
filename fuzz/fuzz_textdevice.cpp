// SPDX-License-Identifier: GPL-3.0-or-later
// The printer text layout with random text, font metrics and page sizes: it always ends,
// draws nothing outside the page, and draws every character of the text once.
#include "check.h"
#include "printing/textdevice.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A page whose characters have widths from a small table, so runs of any text can be measured.
class FakeSurface final : public TextSurface
{
public:
    int widths[16] = {};
    int height = 1;
    int average = 0;
    QSize page;
    QString drawn;
    int pages = 1;

    int runWidth(QStringView run) const override
    {
        int w = 0;
        for (QChar c : run)
            w += widths[c.unicode() % 16];
        return w;
    }
    int charHeight() const override { return height; }
    int averageCharWidth() const override { return average; }
    QSize pageSize() const override { return page; }

    void drawRun(QPoint topLeft, QStringView run) override
    {
        check(!run.isEmpty());
        check(topLeft.x() >= 0 && topLeft.y() >= 0);
        // Only a character that fits on no line may stick out, and only at the left edge.
        const bool lone = run.size() == 1 || (run.size() == 2 && run[0].isHighSurrogate());
        check(topLeft.x() + runWidth(run) <= page.width() || (lone && topLeft.x() == 0));
        check(topLeft.y() + height <= page.height() || topLeft.y() == 0);
        drawn += run;
    }
    void newPage() override { ++pages; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    FakeSurface surface;
    surface.page =
        QSize(input.ConsumeIntegralInRange(1, 3000), input.ConsumeIntegralInRange(1, 4000));
    surface.height = input.ConsumeIntegralInRange(1, 300);
    surface.average = input.ConsumeIntegralInRange(0, 200);
    for (int &w : surface.widths)
        w = input.ConsumeIntegralInRange(0, 300);
    const bool asLines = input.ConsumeBool();
    const std::string raw = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.data()),
                                            qsizetype(raw.size() / 2));

    TextDevice device(surface);
    if (asLines) {
        for (QStringView line : QStringView(text).split(u'\n'))
            device.writeLine(line);
    } else {
        device.write(text);
    }

    QString printable = text;
    printable.remove(u'\t').remove(u'\n').remove(u'\f').remove(u'\r');
    check(surface.drawn == printable);
    return 0;
}

// Where the caption bar draws its buttons, title and icon, from the numbers and pictures of a skin.
#include "skin/CaptionGeometry.h"

#include <QBuffer>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;
using skin::CaptionButton;

namespace {

// Encodes a solid red ARGB image of the given size as PNG bytes, so the skin carries real pictures
// whose sizes become the button sizes.
QByteArray Png(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Sets all six numeric entries to the same number next to five pictures, then reads the result
// back through SkinFileBytes and ReadSkin. The tests therefore go through the same parsing path as
// a skin file.
skin::Skin SkinWith(qint32 number) {
    skin::SkinEntries entries{{u"CLOSE"_s, Png({26, 20})},
                              {u"MAX"_s, Png({24, 20})},
                              {u"RES1"_s, Png({23, 20})},
                              {u"MIN"_s, Png({22, 20})},
                              {u"ONTOP1"_s, Png({20, 20})}};
    for (const QString& name : {u"XOFFSET"_s, u"XOFFSET2"_s, u"YOFFSET"_s, u"FROMRIGHT"_s,
                                u"FROMTOP"_s, u"ICONSPACE"_s}) {
        entries.insert(name, number);
    }
    return skin::ReadSkin(skin::SkinFileBytes(entries));
}

} // namespace

class TestCaptionGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void metricsFollowTheLook() {
        const skin::Skin skin = SkinWith(3);
        const skin::CaptionMetrics normal = skin::CaptionMetricsOf(skin, {});
        QCOMPARE(normal.fromRight, 3);
        QCOMPARE(normal.close, QSize(26, 20));
        QCOMPARE(normal.maximise, QSize(24, 20));
        QCOMPARE(normal.onTop, QSize(20, 20));
        // With the first flag set, maximise takes the RES1 picture's width of 23; with the second
        // flag set, it has no size.
        QCOMPARE(skin::CaptionMetricsOf(skin, {true, false, false}).maximise, QSize(23, 20));
        QVERIFY(skin::CaptionMetricsOf(skin, {false, true, false}).maximise.isEmpty());
    }

    void titlePlaces() {
        const skin::TitlePlaces places = skin::TitlePlacesOf(SkinWith(3));
        // The title's x is the number plus 17 (3 + 17 = 20), and the shadow sits one pixel left of
        // and above the title.
        QCOMPARE(places.title, QPoint(20, 3));
        QCOMPARE(places.shadow, QPoint(19, 2));
        QCOMPARE(places.icon, QPoint(3, 5));
    }

    // Numbers at the ends of their range arrive clamped, so no sum of them overflows (the
    // sanitizer build turns an overflow into a failure).
    void extremeNumbersStayInRange_data() {
        QTest::addColumn<qint32>("number");
        QTest::newRow("lowest") << std::numeric_limits<qint32>::min();
        QTest::newRow("highest") << std::numeric_limits<qint32>::max();
    }
    void extremeNumbersStayInRange() {
        QFETCH(qint32, number);
        const skin::Skin skin = SkinWith(number);
        // Both ends are clamped to plus or minus kMaxNumber, so the lowest qint32 maps to
        // -kMaxNumber.
        const qint32 clamped = number < 0 ? -skin::kMaxNumber : skin::kMaxNumber;
        QCOMPARE(skin::TitlePlacesOf(skin).title, QPoint(clamped + 17, clamped));
        const skin::CaptionMetrics metrics = skin::CaptionMetricsOf(skin, {});
        const skin::CaptionOptions options{1, true, true};
        // The bar widths run from zero to half of the int range. For each one, every button's top
        // must equal the clamped number and its centre must hit that same button.
        for (const int barWidth : {0, 800, std::numeric_limits<int>::max() / 2}) {
            for (const CaptionButton button : {CaptionButton::Close, CaptionButton::Maximise,
                                               CaptionButton::Minimise, CaptionButton::OnTop}) {
                const QRect place = skin::ButtonRect(button, options, metrics, barWidth);
                QCOMPARE(place.top(), clamped);
                QCOMPARE(skin::ButtonAt(place.center(), options, metrics, barWidth), button);
            }
        }
    }
};

QTEST_MAIN(TestCaptionGeometry)
#include "TestCaptionGeometry.moc"

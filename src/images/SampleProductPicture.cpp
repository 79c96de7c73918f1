// The product picture the watermark window tries a watermark on.
#include "images/SampleProductPicture.h"

#include "images/LoadPicture.h"
#include "web/Paths.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace images {

QImage SampleProductPicture() {
    // A mug on a soft ground, drawn rather than shipped so the core needs no resources. Plain
    // areas and strong edges show a trial mark clearly.
    QImage picture(400, 300, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 0, 300);
    ground.setColorAt(0, QColor(236, 240, 245));
    ground.setColorAt(1, QColor(196, 206, 218));
    painter.fillRect(picture.rect(), ground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 160, 175));
    painter.drawEllipse(QRectF(110, 232, 180, 30));
    painter.setBrush(QColor(40, 90, 160));
    painter.drawRoundedRect(QRectF(130, 70, 130, 170), 18, 18);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 90, 160), 16));
    painter.drawArc(QRectF(230, 105, 70, 90), -90 * 16, 180 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(QRectF(145, 125, 110, 50), 6, 6);
    painter.end();
    return picture;
}

QImage RestoredSamplePicture() {
    // The start-up step downloads this sample; without it the built-in one stands in.
    const QImage downloaded = LoadPicture(web::ProgramFile(u"sy_pic1.jpg"_s));
    return downloaded.isNull() ? SampleProductPicture() : downloaded;
}

} // namespace images

// The picture that a picture watermark stamps: the built-in mark or the file the settings name.
#include "images/WatermarkPicture.h"

#include "images/LoadPicture.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <QPainter>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace images {

QImage SampleWatermarkPicture() {
    // A red badge with a white ring; drawn rather than shipped so the core needs no resources.
    QImage picture(80, 32, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(QRect(4, 4, 71, 23));
    painter.fillRect(QRect(12, 13, 55, 6), Qt::white);
    painter.end();
    return picture;
}

bool LoadWatermarkPicture(const WatermarkSettings& settings, QImage& picture) {
    static const std::array<QString, 6> endings{u".jpg"_s, u".JPG"_s, u".gif"_s,
                                                u".GIF"_s, u".bmp"_s, u".BMP"_s};
    const QString& path = settings.picturePath;
    if (settings.mode != WatermarkMode::Picture || web::IsBlank(path) ||
        std::none_of(endings.begin(), endings.end(),
                     [&path](const QString& ending) { return path.endsWith(ending); })) {
        return false;
    }
    QString file = path;
    if (!web::FileExists(file)) {
        // The start-up step downloads this sample mark for a path that went missing.
        file = web::ProgramFile(u"sy_pic2.jpg"_s);
        if (!web::FileExists(file)) {
            return false;
        }
    }
    const QImage loaded = LoadPicture(file);
    if (loaded.isNull()) {
        return false;
    }
    picture = loaded;
    return true;
}

bool IsWatermarkPictureChoice(const QString& name) {
    static const std::array<QString, 6> types{u"jpg"_s, u"JPG"_s, u"gif"_s,
                                              u"GIF"_s, u"bmp"_s, u"BMP"_s};
    return std::any_of(types.begin(), types.end(),
                       [&name](const QString& type) { return name.contains(type); });
}

QImage WatermarkPictureFor(const WatermarkSettings& settings) {
    QImage picture = SampleWatermarkPicture();
    LoadWatermarkPicture(settings, picture);
    return picture;
}

} // namespace images

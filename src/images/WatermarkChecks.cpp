// The checks the watermark fields run on every change.
#include "images/WatermarkChecks.h"

#include "images/WatermarkSettings.h"
#include "web/Numbers.h"

using namespace Qt::StringLiterals;

namespace images {

// Copied first because remove changes the string it is called on.
QString WithoutHashes(const QString& typed) {
    return QString(typed).remove(u'#');
}

QString WatermarkTextProblem(const QString& text) {
    // size() counts UTF-16 code units, so a character outside the basic plane counts as two.
    return text.size() > MaxWatermarkTextLength ? u"水印文字请在20个以内"_s : QString();
}

QString FontSizeProblem(const QString& text) {
    return web::IsWholeNumberWithin(text, 12, 72) ? QString() : u"请输入12至72之间的数字"_s;
}

QString PercentProblem(const QString& text) {
    return web::IsWholeNumberWithin(text, 1, 100) ? QString() : u"请输入1至100之间的数字"_s;
}

} // namespace images

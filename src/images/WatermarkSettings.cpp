// The watermark settings and their file "setsy.txt" in the program folder.
#include "images/WatermarkSettings.h"

#include "images/WatermarkChecks.h"
#include "web/Gbk.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"
#include "web/WholeFile.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace images {

namespace {

const QString SettingsFileName = u"setsy.txt"_s;
// A first field equal to this word selects text mode; any other first field, including
// PictureModeWord, selects picture mode.
const QString TextModeWord = u"文字水印"_s;
const QString PictureModeWord = u"图片水印"_s;

// Transparency and position are reset on loading; the font size is not.
QString PercentOrFifty(const QString& field) {
    // PercentProblem returns an empty text for an acceptable value, so for example "abc" or "0"
    // loads as "50" while "30" stays "30".
    return PercentProblem(field).isEmpty() ? field : u"50"_s;
}

// Only the first line counts; it ends at whichever of CR or LF comes first. For example,
// "a#b\r\nc" gives end 3 and so "a#b"; with neither character the whole input is taken.
QString FirstLine(QByteArrayView bytes) {
    qsizetype end = bytes.size();
    for (const char lineEnd : {'\r', '\n'}) {
        const qsizetype found = bytes.indexOf(lineEnd);
        if (found >= 0 && found < end) {
            end = found;
        }
    }
    return web::FromGbk(bytes.first(end).toByteArray());
}

QString SettingsFile(const QString& folder) {
    return web::JoinPath(folder, SettingsFileName);
}

// The same on loading and on saving, so that what is loaded saves as it was.
QString StoredText(const QString& text) {
    // Each "#" is removed before CleanField, so a saved text cannot add fields to the line, and a
    // loaded text saves back unchanged.
    return web::CleanField(web::SettingsField(text, u'#'));
}

} // namespace

QString KeptWatermarkText(const QString& typed) {
    // Hashes are dropped before the length check, so the limit counts only the characters that are
    // kept.
    const QString text = WithoutHashes(typed);
    return WatermarkTextProblem(text).isEmpty() ? text : QString();
}

WatermarkSettings ReadWatermarkSettings(QByteArrayView bytes) {
    WatermarkSettings settings;
    const QString line = FirstLine(bytes);
    // An empty line returns the defaults, text mode included.
    if (line.isEmpty()) {
        return settings;
    }
    const QStringList fields = line.split(u'#');
    // Field numbers start at 1, so field n is fields.at(n - 1). For example, "文字水印#Hi#20" gives
    // three fields: text "Hi", font size "20", and fields 4 to 10 keep their defaults.
    const auto field = [&fields](qsizetype number, QString& target,
                                 QString (*rule)(const QString&)) {
        if (fields.size() >= number) {
            target = rule(fields.at(number - 1));
        }
    };
    const auto unchanged = [](const QString& text) { return text; };

    // split always returns at least one element, and the line is not empty here, so at(0) exists.
    settings.mode = fields.at(0) == TextModeWord ? WatermarkMode::Text : WatermarkMode::Picture;
    field(2, settings.text, StoredText);
    field(3, settings.fontSize, unchanged);
    field(4, settings.transparency, PercentOrFifty);
    field(5, settings.red, unchanged);
    field(6, settings.green, unchanged);
    field(7, settings.blue, unchanged);
    field(8, settings.left, PercentOrFifty);
    field(9, settings.top, PercentOrFifty);
    field(10, settings.picturePath, unchanged);
    return settings;
}

QByteArray WatermarkSettingsBytes(const WatermarkSettings& settings) {
    QStringList fields{
        settings.mode == WatermarkMode::Text ? TextModeWord : PictureModeWord,
        StoredText(settings.text),
        settings.fontSize,
        settings.transparency,
        settings.red,
        settings.green,
        settings.blue,
        settings.left,
        settings.top,
        settings.picturePath,
    };
    // Fields other than the text are stored as typed and may contain "#"; it is removed so that
    // splitting the joined line gives back exactly ten fields.
    for (QString& field : fields) {
        field = web::SettingsField(field, u'#');
    }
    // The reader stops at the first CR or LF, so this line ending is never read back as part of
    // the picture path.
    return web::ToGbk(fields.join(u'#')) + "\r\n";
}

WatermarkSettings LoadWatermarkSettings(const QString& folder) {
    QFile file(SettingsFile(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing or unreadable file gives the defaults.
        return {};
    }
    return ReadWatermarkSettings(file.readAll());
}

bool SaveWatermarkSettings(const WatermarkSettings& settings, const QString& folder) {
    return web::WriteWholeFile(SettingsFile(folder), WatermarkSettingsBytes(settings));
}

} // namespace images

// The watermark settings file "setsy.txt", and the watermark picture the settings select.
#include "PictureFixtures.h"
#include "images/WatermarkPicture.h"
#include "images/WatermarkSettings.h"
#include "web/Gbk.h"
#include "web/Paths.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using fixtures::SolidPicture;
using images::WatermarkMode;
using images::WatermarkSettings;

namespace {

// Flattens settings in the order the stored line uses, with the mode shown as "text" or "picture",
// so one QCOMPARE covers every field and prints which one differs.
QStringList Fields(const WatermarkSettings& settings) {
    return {settings.mode == WatermarkMode::Text ? u"text"_s : u"picture"_s,
            settings.text,
            settings.fontSize,
            settings.transparency,
            settings.red,
            settings.green,
            settings.blue,
            settings.left,
            settings.top,
            settings.picturePath};
}

// Picture mode with the character inside every field.
WatermarkSettings SettingsHolding(const QString& character) {
    // Each '|' marks where the character goes; passing an empty string gives the values expected
    // once a save has dropped the character, e.g. "2|4" becomes "24".
    const auto field = [&character](QString marked) { return marked.replace(u'|', character); };
    WatermarkSettings settings;
    settings.mode = WatermarkMode::Picture;
    settings.text = field(u"水|印"_s);
    settings.fontSize = field(u"2|4"_s);
    settings.transparency = field(u"7|5"_s);
    settings.red = field(u"1|2"_s);
    settings.green = field(u"3|4"_s);
    settings.blue = field(u"5|6"_s);
    // The character sits at the start of left and at the end of the picture path, so dropping is
    // checked at both ends of a field as well as inside one.
    settings.left = field(u"|1"_s);
    settings.top = field(u"10|0"_s);
    settings.picturePath = field(u"D:\\图|片\\标志.jpg|"_s);
    return settings;
}

} // namespace

class TestWatermarkSettings : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init for every test, so each test starts in an empty folder with no setsy.txt and
    // no sample picture.
    std::unique_ptr<QTemporaryDir> m_folder;

    QString settingsFile() const { return m_folder->filePath(u"setsy.txt"_s); }

    // QVERIFY here returns only from this helper, so a failed write is recorded but the calling
    // test keeps running.
    void writeSettingsFile(const QByteArray& bytes) {
        QVERIFY(testing::WriteBytes(settingsFile(), bytes));
    }

private Q_SLOTS:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Makes the temporary folder the program folder, so ProgramFile puts sy_pic2.jpg where the
        // picture tests write it.
        web::SetProgramFolder(m_folder->path());
    }
    void cleanup() {
        // Cleared before the folder is deleted, so no later test is left pointing at a program
        // folder that no longer exists.
        web::SetProgramFolder(QString());
        m_folder.reset();
    }

    void load_missingFileGivesDefaults() {
        const WatermarkSettings settings = images::LoadWatermarkSettings(m_folder->path());
        QCOMPARE(Fields(settings), (QStringList{u"text"_s, u"Merivo"_s, u"16"_s, u"30"_s, u"255"_s,
                                                u"0"_s, u"0"_s, u"50"_s, u"50"_s, QString()}));
    }

    void save_defaultsLine() {
        QVERIFY(images::SaveWatermarkSettings(WatermarkSettings(), m_folder->path()));
        // The line is GBK-encoded with fields joined by '#' and ends in CRLF; the empty picture
        // path still leaves a trailing '#'.
        QCOMPARE(testing::ReadBytes(settingsFile()),
                 web::ToGbk(u"文字水印#Merivo#16#30#255#0#0#50#50#"_s) + "\r\n");
    }

    void save_roundTrip() {
        WatermarkSettings settings;
        settings.mode = WatermarkMode::Picture;
        settings.text = u"小店水印"_s;
        settings.fontSize = u"24"_s;
        settings.transparency = u"75"_s;
        settings.red = u"12"_s;
        settings.green = u"34"_s;
        settings.blue = u"56"_s;
        settings.left = u"1"_s;
        settings.top = u"100"_s;
        settings.picturePath = u"D:\\图片\\标志.jpg"_s;
        QVERIFY(images::SaveWatermarkSettings(settings, m_folder->path()));
        // Picture mode is stored as the word 图片水印, and the text follows it in GBK.
        QVERIFY(testing::ReadBytes(settingsFile()).startsWith(web::ToGbk(u"图片水印#小店水印#"_s)));
        QCOMPARE(Fields(images::LoadWatermarkSettings(m_folder->path())), Fields(settings));
    }

    void save_cleansTextOnly() {
        WatermarkSettings settings;
        // Only the text is cleaned: the blanks, double quotes and tab go, giving "Merivo", while
        // the font size keeps its blanks.
        settings.text = u" \"Mer\tivo\" "_s;
        settings.fontSize = u" 8 "_s; // as typed, even when the window warned about it
        QVERIFY(images::SaveWatermarkSettings(settings, m_folder->path()));
        QCOMPARE(testing::ReadBytes(settingsFile()),
                 web::ToGbk(u"文字水印#Merivo# 8 #30#255#0#0#50#50#"_s) + "\r\n");
    }

    void save_roundTripDropsSeparatorAndLineBreaks_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("separator") << u"#"_s;
        QTest::newRow("carriage return") << u"\r"_s;
        QTest::newRow("line feed") << u"\n"_s;
        QTest::newRow("CR LF") << u"\r\n"_s;
    }
    void save_roundTripDropsSeparatorAndLineBreaks() {
        QFETCH(QString, character);
        // Saving drops '#', CR and LF from every field, so each field reloads as its value without
        // the character; kept, they would split the line into extra fields or lines.
        QVERIFY(images::SaveWatermarkSettings(SettingsHolding(character), m_folder->path()));
        QCOMPARE(Fields(images::LoadWatermarkSettings(m_folder->path())),
                 Fields(SettingsHolding(QString())));
    }

    void save_replacesTheFile() {
        // The old content is longer than the new line; the exact comparison shows the file is
        // truncated rather than overwritten in place.
        writeSettingsFile("old line that is much longer than the new one\r\nsecond line\r\n");
        QVERIFY(images::SaveWatermarkSettings(WatermarkSettings(), m_folder->path()));
        QCOMPARE(testing::ReadBytes(settingsFile()),
                 web::ToGbk(u"文字水印#Merivo#16#30#255#0#0#50#50#"_s) + "\r\n");
    }

    void save_failureIsReported() {
        // A folder that does not exist makes the save return false.
        QVERIFY(!images::SaveWatermarkSettings(WatermarkSettings(),
                                               m_folder->filePath(u"no/such/folder"_s)));
    }

    void load_percentFields_data() {
        // Transparency, left and top are kept as typed only when the value, once rounded, falls in
        // 1 to 100; otherwise each loads as 50, even transparency, whose default is 30.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("0") << u"0"_s << u"50"_s;
        QTest::newRow("abc") << u"abc"_s << u"50"_s;
        QTest::newRow("empty") << QString() << u"50"_s;
        QTest::newRow("101") << u"101"_s << u"50"_s;
        QTest::newRow("100") << u"100"_s << u"100"_s;
        QTest::newRow("1") << u"1"_s << u"1"_s;
        // Halves round to the even neighbour: 0.5 gives 0 and fails, 1.5 gives 2 and 100.5 gives
        // 100, while 100.6 gives 101 and fails.
        QTest::newRow("0.5 rounds to 0") << u"0.5"_s << u"50"_s;
        QTest::newRow("1.5 rounds to 2, kept as typed") << u"1.5"_s << u"1.5"_s;
        QTest::newRow("100.5 rounds to 100, kept as typed") << u"100.5"_s << u"100.5"_s;
        QTest::newRow("100.6") << u"100.6"_s << u"50"_s;
        // Blanks around a number do not make it invalid, and they are kept.
        QTest::newRow("blanks around") << u" 7 "_s << u" 7 "_s;
    }
    void load_percentFields() {
        QFETCH(QString, value);
        QFETCH(QString, loaded);
        // The same value goes into transparency, left and top, so one row checks all three.
        writeSettingsFile(web::ToGbk(u"文字水印#Merivo#16#"_s + value + u"#255#0#0#"_s + value +
                                     u"#"_s + value + u"#\r\n"_s));
        const WatermarkSettings settings = images::LoadWatermarkSettings(m_folder->path());
        QCOMPARE(settings.transparency, loaded);
        QCOMPARE(settings.left, loaded);
        QCOMPARE(settings.top, loaded);
    }

    void load_otherFieldsTakenUnchanged() {
        // No check applies to font size, colours or picture path, so "big", "999", "x" and "-1"
        // load as stored; this line has no trailing '#', so the path is its last field.
        writeSettingsFile(web::ToGbk(u"文字水印#ab#big#30#999#x#-1#50#50#C:\\a.png\r\n"_s));
        const WatermarkSettings settings = images::LoadWatermarkSettings(m_folder->path());
        QCOMPARE(settings.fontSize, u"big"_s);
        QCOMPARE(settings.red, u"999"_s);
        QCOMPARE(settings.green, u"x"_s);
        QCOMPARE(settings.blue, u"-1"_s);
        QCOMPARE(settings.picturePath, u"C:\\a.png"_s);
    }

    void load_mode_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<WatermarkMode>("mode");
        QTest::newRow("text") << u"文字水印"_s << WatermarkMode::Text;
        QTest::newRow("picture") << u"图片水印"_s << WatermarkMode::Picture;
        // Only the exact word 文字水印 selects text mode; any other first field, whether empty or
        // padded with a blank, selects picture mode.
        QTest::newRow("anything else") << u"text"_s << WatermarkMode::Picture;
        // An empty first field followed by more fields gives picture mode, while a wholly empty
        // line keeps the text-mode defaults, as load_malformedLines shows.
        QTest::newRow("empty first field") << QString() << WatermarkMode::Picture;
        QTest::newRow("blank around the word") << u" 文字水印"_s << WatermarkMode::Picture;
    }
    void load_mode() {
        QFETCH(QString, first);
        QFETCH(WatermarkMode, mode);
        writeSettingsFile(web::ToGbk(first + u"#Merivo#16#30#255#0#0#50#50#\r\n"_s));
        QCOMPARE(images::LoadWatermarkSettings(m_folder->path()).mode, mode);
    }

    void load_text_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("chinese") << u"本店专用"_s << u"本店专用"_s;
        QTest::newRow("20 characters") << QString(20, u'字') << QString(20, u'字');
        // Kept for the text field's check, which refuses it with its message.
        QTest::newRow("21 characters") << QString(21, u'字') << QString(21, u'字');
        QTest::newRow("empty") << QString() << QString();
        // Loading cleans the text as a save does: the quotes, blank, apostrophe and tab go from
        // "\" it's\t", leaving "its".
        QTest::newRow("cleaned as a save cleans it") << u"\" it's\t"_s << u"its"_s;
    }
    void load_text() {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        writeSettingsFile(web::ToGbk(u"文字水印#"_s + stored + u"#16#30#255#0#0#50#50#\r\n"_s));
        QCOMPARE(images::LoadWatermarkSettings(m_folder->path()).text, loaded);
    }

    // What a save writes of a loaded file loads as it was loaded, and saves as it was saved.
    void loadSaveLoad_isFixed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("quote before a blank") << web::ToGbk(u"文字水印#\" it's#16\r\n"_s);
        QTest::newRow("blanks and tabs") << web::ToGbk(u"图片水印# \ta b\t #x# 7 #1#2#3#4#5#p"_s);
        // Bytes that are not valid GBK must still settle after one save.
        QTest::newRow("not GBK") << QByteArray("\x81#\xff\xfe#\x80");
    }
    // Loading then saving must settle after one save: the second save writes the same bytes as the
    // first, and loading those bytes gives back the fields just loaded.
    void loadSaveLoad_isFixed() {
        QFETCH(QByteArray, bytes);
        const WatermarkSettings loaded = images::ReadWatermarkSettings(bytes);
        const QByteArray saved = images::WatermarkSettingsBytes(loaded);
        const WatermarkSettings reloaded = images::ReadWatermarkSettings(saved);
        QCOMPARE(images::WatermarkSettingsBytes(reloaded), saved);
        QCOMPARE(Fields(images::ReadWatermarkSettings(images::WatermarkSettingsBytes(reloaded))),
                 Fields(reloaded));
    }

    void load_malformedLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        // Expected fields start from the defaults and change only what each line supplies.
        const QStringList defaults = Fields(WatermarkSettings());
        QStringList picture = defaults;
        picture[0] = u"picture"_s;
        // An empty file, or a first line that is empty before its CRLF, gives the defaults;
        // anything after the first line is ignored.
        QTest::newRow("empty file") << QByteArray() << defaults;
        QTest::newRow("empty line") << QByteArray("\r\nrest") << defaults;
        QTest::newRow("mode only") << web::ToGbk(u"图片水印\r\n"_s) << picture;
        QStringList three = defaults;
        three[1] = u"abc"_s;
        three[2] = u"20"_s;
        // Fields missing from the end keep their defaults.
        QTest::newRow("three fields") << web::ToGbk(u"文字水印#abc#20"_s) << three;
        QStringList eleven = defaults;
        eleven[9] = u"p.jpg"_s;
        // Fields past the tenth, the picture path, are ignored.
        QTest::newRow("extra fields ignored")
            << web::ToGbk(u"文字水印#Merivo#16#30#255#0#0#50#50#p.jpg#more#fields\r\n"_s) << eleven;
        QStringList second = defaults;
        second[1] = u"one"_s;
        QTest::newRow("only the first line")
            << web::ToGbk(u"文字水印#one\r\n图片水印#two#\r\n"_s) << second;
        // A lone LF ends the first line as CRLF does, and a line with no end at all is still read.
        QTest::newRow("line feed alone")
            << web::ToGbk(u"文字水印#one\n图片水印#two#\n"_s) << second;
        QTest::newRow("no line end") << web::ToGbk(u"文字水印#one"_s) << second;
    }
    void load_malformedLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        writeSettingsFile(bytes);
        QCOMPARE(Fields(images::LoadWatermarkSettings(m_folder->path())), fields);
    }

    void keptWatermarkText() {
        // Each '#' is removed before the 20-character limit applies: 20 x's plus "##" is 22
        // characters but keeps 20, while 21 characters give an empty text.
        QCOMPARE(images::KeptWatermarkText(u"a#b#"_s), u"ab"_s);
        QCOMPARE(images::KeptWatermarkText(QString(20, u'x') + u"##"_s), QString(20, u'x'));
        QCOMPARE(images::KeptWatermarkText(QString(21, u'x')), QString());
    }

    void watermarkPicture_data() {
        QTest::addColumn<WatermarkMode>("mode");
        QTest::addColumn<QString>("pathName"); // in the temporary folder; "" for an empty path
        QTest::addColumn<bool>("pathExists");
        QTest::addColumn<bool>("sampleExists"); // "sy_pic2.jpg" in the program folder
        QTest::addColumn<QString>("shown");     // "path", "sample" or "built-in"

        // The named picture is used only in picture mode with an existing file named .jpg or .GIF;
        // a .png or "Jpg" name is refused even when the file exists, so the case of the name
        // matters.
        QTest::newRow("path") << WatermarkMode::Picture << u"mark.jpg"_s << true << true
                              << u"path"_s;
        QTest::newRow("upper-case GIF")
            << WatermarkMode::Picture << u"mark.GIF"_s << true << false << u"path"_s;
        // The sample replaces the picture only when the named file is missing; text mode, an empty
        // path or a refused name keep the built-in picture even though a sample exists.
        QTest::newRow("missing path, sample")
            << WatermarkMode::Picture << u"mark.bmp"_s << false << true << u"sample"_s;
        QTest::newRow("missing path, no sample")
            << WatermarkMode::Picture << u"mark.bmp"_s << false << false << u"built-in"_s;
        QTest::newRow("text mode")
            << WatermarkMode::Text << u"mark.jpg"_s << true << true << u"built-in"_s;
        QTest::newRow("empty path")
            << WatermarkMode::Picture << QString() << false << true << u"built-in"_s;
        QTest::newRow("png path") << WatermarkMode::Picture << u"mark.png"_s << true << true
                                  << u"built-in"_s;
        QTest::newRow("mixed-case extension")
            << WatermarkMode::Picture << u"mark.Jpg"_s << true << true << u"built-in"_s;
    }
    void watermarkPicture() {
        QFETCH(WatermarkMode, mode);
        QFETCH(QString, pathName);
        QFETCH(bool, pathExists);
        QFETCH(bool, sampleExists);
        QFETCH(QString, shown);

        const QImage ownMark = SolidPicture(7, 5, qRgb(0, 200, 0));
        const QImage sampleMark = SolidPicture(9, 3, qRgb(200, 0, 0));
        WatermarkSettings settings;
        settings.mode = mode;
        // With an empty name the path stays empty, as default settings leave it.
        if (!pathName.isEmpty()) {
            settings.picturePath = m_folder->filePath(pathName);
        }
        if (pathExists) {
            // Always BMP content: the loader goes by content, the rule by the name.
            QVERIFY(ownMark.save(settings.picturePath, "bmp"));
        }
        if (sampleExists) {
            QVERIFY(sampleMark.save(web::ProgramFile(u"sy_pic2.jpg"_s), "bmp"));
        }

        const QImage builtIn = images::SampleWatermarkPicture();
        QImage picture = builtIn;
        // Returns true only when it replaced the picture; in the built-in cases the picture is
        // left unchanged and false is returned.
        const bool replaced = images::LoadWatermarkPicture(settings, picture);
        QCOMPARE(replaced, shown != u"built-in"_s);
        const QImage expected = shown == u"path"_s     ? ownMark
                                : shown == u"sample"_s ? sampleMark
                                                       : builtIn;
        // Compared in RGB32 because a loaded picture need not be in the format the fixture was
        // built in.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected);
        // WatermarkPictureFor must choose the same picture that LoadWatermarkPicture does.
        QCOMPARE(images::WatermarkPictureFor(settings).convertToFormat(QImage::Format_RGB32),
                 expected);
    }

    void watermarkPicture_unreadableFileKeepsPicture() {
        WatermarkSettings settings;
        settings.mode = WatermarkMode::Picture;
        settings.picturePath = m_folder->filePath(u"broken.jpg"_s);
        QVERIFY(testing::WriteBytes(settings.picturePath, "not a picture"));
        QVERIFY(
            SolidPicture(9, 3, qRgb(200, 0, 0)).save(web::ProgramFile(u"sy_pic2.jpg"_s), "bmp"));
        QImage picture = SolidPicture(4, 4, qRgb(1, 2, 3));
        // A file that exists but cannot be decoded makes the call return false and leave the
        // picture alone; the sample written above is not used instead.
        QVERIFY(!images::LoadWatermarkPicture(settings, picture));
        QCOMPARE(picture, SolidPicture(4, 4, qRgb(1, 2, 3)));
    }

    void sampleWatermarkPicture_isSmall() {
        const QImage sample = images::SampleWatermarkPicture();
        QVERIFY(!sample.isNull());
        QVERIFY(sample.width() < 100 && sample.height() < 100);
    }
};

QTEST_MAIN(TestWatermarkSettings)
#include "TestWatermarkSettings.moc"
